// The promotion screen's life cycle and input over the sample pack: loading, paging, the list
// window, select and back, touch, and opening a link through the platform request; and its
// painters' arithmetic (text painter, loading bar, arrows, link button, hanging bar).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/promotion/IGP.h"
#include "game/promotion/IGPServices.h"
#include "game/promotion/PromotionPack.h"
#include "game/promotion/PromotionPainters.h"
#include "game/promotion/PromotionScreen.h"
#include "headless/TemporaryRoot.h"
#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "profile/PlatformRequest.h"
#include "runtime/System.h"
#include "tests/game/promotion/PromotionTestSupport.h"
#include "tools/SamplePromotion.h"

namespace game::testing {
using namespace game::promotion;

namespace {

using runtime::String;

// The screen size in pixels. It is used both for the geometry passed to initialize and for the
// RGB565 image the tests paint into; (240, 400) is its centre.
constexpr int kWidth = 480;
constexpr int kHeight = 800;

// The properties of the promotion-on set, with more members in list 1 when asked.
void setScreenProperties() {
    // These are the values PropertyMidlet returns. Tests erase keys from this map to disable pages
    // before the configuration is loaded.
    auto& p = PropertyMidlet::values();
    p["Promo-Products"] = "P1=http://example.invalid/p1";
    p["Promo-Template"] = "http://example.invalid/?g=%ID%";
    p["Promo-Shared"] = "http://example.invalid/more?id=%ID%";
    p["Promo-List"] = "L1=l1;L2=l2;M11=m11";
    p["Promo-Featured"] = "L3=featured";
    p["Promo-Page-1"] = "M0=m0;M1=m1;M2=m2;M3=m3;M4=m4;M5=m5;M6=m6;M7=m7;M8=m8;M9=m9;M10=m10";
    p["Promo-Page-2"] = "L2=l2";
    p["Promo-Page-4"] = "http://example.invalid/offer";
    p["Promo-Closing"] = "http://example.invalid/thanks";
    p["Promo-Direct"] = "http://example.invalid/direct";
}

// Packs 0xRRGGBB into 16-bit 5-6-5 by keeping the top 5 bits of red (>> 8 into bits 15-11), the
// top 6 bits of green (>> 5 into bits 10-5) and the top 5 bits of blue (>> 3 into bits 4-0). For
// example, 0xFFFFFF gives 0xF800 | 0x07E0 | 0x001F = 0xFFFF.
std::uint16_t rgb565(const int rgb) {
    return static_cast<std::uint16_t>(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
}

class PromotionScreenTest : public PromotionFixture {
protected:
    // The system clock hook returns the fixture's now, so a test moves time by assigning now. The
    // MIDlet and properties come before the pack and geometry. Launcher and clock are swapped in
    // with the old ones kept, and the game-end hook only counts endings.
    void SetUp() override {
        PromotionFixture::SetUp();
        runtime::System::setClock([this] { return now; });
        statics()->promoMidlet = runtime::newObject<PropertyMidlet>();
        setScreenProperties();
        usePack(tools::promotionOnConfiguration());
        initialize(kWidth, kHeight); // no canvas: the geometry alone
        // The directory path under the temporary root has to exist before the screen stores its
        // visited marker.
        std::filesystem::create_directories(root.path() / "Brenvale" / "Tarnwick");
        screen = runtime::newObject<profile::Image>();
        screen->initBuffer(kWidth, kHeight, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
        graphics = screen->getGraphics();
        statics()->currentGraphics = graphics; // a root for the screen and its image
        previousLauncher = platform::installProcessLauncher(&launcher);
        previousClock = platform::installClock(&clock); // the link's 200 ms pass at once
        profile::setGameEndHook([this] { ++endings; });
    }
    // Puts back each global that SetUp replaced, so later tests see the previous launcher, clocks
    // and no end hook.
    void TearDown() override {
        profile::setGameEndHook(nullptr);
        platform::installProcessLauncher(previousLauncher);
        platform::installClock(previousClock);
        runtime::System::setClock(nullptr);
        PromotionFixture::TearDown();
    }
    // Replaces the data resource. It only takes effect if called before loadConfiguration, which
    // is why the list test calls it before openLoaded.
    void usePack(const tools::PromotionConfiguration& configuration) {
        putResource(sampleText(0), tools::samplePromotionData(configuration));
    }
    // A configuration whose first list has twelve members (M0 .. M10 and the last, M11).
    static tools::PromotionConfiguration longListConfiguration() {
        tools::PromotionConfiguration c = tools::promotionOnConfiguration();
        // Replaces the pack's first list with M0 .. M11.
        c.lists[0].clear();
        for (int k = 0; k < 12; ++k) {
            c.lists[0].push_back("M" + std::to_string(k));
        }
        return c;
    }
    // Reads the configuration, opens the screen and runs its loading to the first page.
    void openLoaded() {
        ASSERT_TRUE(loadConfiguration());
        open(string("LOADING"), 0);
        // Stops as soon as the state leaves loading. The 40-frame cap keeps a loading that never
        // ends from looping forever, and the ASSERT below then reports it.
        for (int frame = 0; frame < 40 && statics()->promotionState == kStateLoading; ++frame) {
            update(0);
        }
        ASSERT_EQ(statics()->promotionState, kStatePages);
    }
    // Every key press in these tests expects update to return false, meaning the screen has not
    // finished.
    void press(const jint code) { EXPECT_FALSE(update(code)); }
    // Reads the raw 16-bit pixel, so checks compare against rgb565 of a colour.
    std::uint16_t pixel(const int x, const int y) const { return screen->row16(y)[x]; }

    runtime::jlong now = 600;
    profile::Image* screen = nullptr;
    profile::Graphics* graphics = nullptr;
    platform::ScriptedProcessLauncher launcher;
    platform::ProcessLauncher* previousLauncher = nullptr;
    platform::VirtualClock clock;
    platform::Clock* previousClock = nullptr;
    int endings = 0;
    testing_support::TemporaryRoot root; // the visited marker's store
};

TEST_F(PromotionScreenTest, LoadingRunsOneStepAFrameThenShowsTheFirstEnabledPage) {
    ASSERT_TRUE(loadConfiguration());
    open(string("LOADING"), 0);
    GameStatics* s = statics();
    // There is one loading step per page plus four, and the counter starts at -1 before the first
    // step.
    EXPECT_EQ(s->loadStepCount, s->promoPageCount + 4);
    EXPECT_EQ(s->loadStep, -1);
    // The first update keeps the opening's (empty) code: a frame's key does not reach the pages.
    int frames = 0;
    // The first frame passes Back, but lastKeyCode stays 0, so the opening frame ignores the key.
    update(kActionBack);
    ++frames;
    EXPECT_EQ(s->lastKeyCode, 0);
    while (s->promotionState == kStateLoading && frames < 40) {
        update(kActionBack);
        ++frames;
    }
    // Steps -1 .. count - 1, then the frame that prepares the page.
    EXPECT_EQ(frames, s->loadStepCount + 2);
    EXPECT_EQ(s->currentPage, 0);
    // Loading ends by closing the pack, which leaves the entry count at 0. Opening the screen also
    // records the visit.
    EXPECT_EQ(s->promoEntryCount, 0) << "the pack is closed after loading";
    EXPECT_TRUE(wasVisited());
}

TEST_F(PromotionScreenTest, PagesWrapOverTheDisabledPagesInBothDirections) {
    // Only the product page (0) and the fourth page (4) are enabled.
    auto& p = PropertyMidlet::values();
    // With the shared and closing properties gone, only pages 0 and 4 remain, as
    // countPromotionEntries confirms.
    p.erase("Promo-Shared");
    p.erase("Promo-Closing");
    openLoaded();
    GameStatics* s = statics();
    ASSERT_EQ(countPromotionEntries(), 2);
    const struct {
        jint code;
        jint page;
    } steps[] = {
        {kActionNextPage, 4}, {kActionNextPage, 0}, {kActionPreviousPage, 4}, {kActionPreviousPage, 0}};
    for (const auto& step : steps) {
        press(step.code);
        EXPECT_EQ(s->currentPage, step.page) << "code " << step.code;
    }
    EXPECT_TRUE(s->promoLeftArrowFlash);
}

TEST_F(PromotionScreenTest, WithOneEnabledPageThePageKeysDoNothing) {
    auto& p = PropertyMidlet::values();
    p.erase("Promo-Shared");
    p.erase("Promo-Closing");
    p.erase("Promo-Page-4");
    openLoaded();
    // With a single enabled page, both page keys leave the screen on page 0.
    ASSERT_EQ(countPromotionEntries(), 1);
    for (const jint code : {kActionNextPage, kActionPreviousPage}) {
        press(code);
        EXPECT_EQ(statics()->currentPage, 0);
    }
}

TEST_F(PromotionScreenTest, TheListWindowFollowsTheSelection) {
    usePack(longListConfiguration());
    openLoaded();
    GameStatics* s = statics();
    // Pages forward until one shows a list.
    while (s->promoListMode == 0) {
        press(kActionNextPage);
    }
    ASSERT_EQ(s->promoListRowCount, 12);
    paint(graphics);
    // The visible row count is known only after a paint lays the list out.
    const jint visible = s->promoListVisibleRows;
    ASSERT_GE(visible, 3);
    ASSERT_LT(visible, 12);
    // Rows hidden below only: the down arrow (pointing down, white inside) and no up arrow.
    EXPECT_EQ(pixel(s->promoDownArrowX, s->promoDownArrowY - 3), rgb565(kWhite));
    EXPECT_EQ(pixel(s->promoUpArrowX, s->promoUpArrowY + 3), rgb565(kBlack));
    press(kActionListUp);
    EXPECT_EQ(s->promoListSelected, 0) << "up at the first row";
    // Traced with 5 visible rows. Four downs select 4 with the window at 0. One more selects 5 and
    // scrolls the window to 1. Six more reach 11 with the window at 7. Down at the last row
    // changes nothing. Four ups reach 7, still in the window. One more selects 6 and pulls the
    // window up to 6.
    const struct {
        jint code;
        int times;
        jint selected;
        jint first;
    } moves[] = {
        {kActionListDown, visible - 1, visible - 1, 0},
        {kActionListDown, 1, visible, 1},
        {kActionListDown, 11 - visible, 11, 12 - visible},
        {kActionListDown, 1, 11, 12 - visible}, // down at the last row
        {kActionListUp, visible - 1, 12 - visible, 12 - visible},
        {kActionListUp, 1, 11 - visible, 11 - visible},
    };
    for (const auto& m : moves) {
        for (int k = 0; k < m.times; ++k) {
            press(m.code);
        }
        EXPECT_EQ(s->promoListSelected, m.selected);
        EXPECT_EQ(s->promoListFirstVisible, m.first);
    }
    paint(graphics);
    EXPECT_EQ(pixel(s->promoUpArrowX, s->promoUpArrowY + 3), rgb565(kWhite)) << "rows hidden above";
    EXPECT_EQ(pixel(s->promoDownArrowX, s->promoDownArrowY - 3), rgb565(kWhite)) << "and below";
    // The selection frame around the selected row.
    const jint frameTop =
        s->promoListTop + (s->promoListSelected - s->promoListFirstVisible) * s->promoListRowHeight;
    EXPECT_EQ(pixel(s->promoListX, frameTop + 5), rgb565(kSelectionFrame));
    // Select opens the selected row's link.
    press(kActionSelect);
    EXPECT_EQ(s->promotionState, kStateOpenLink);
    // The frame after select builds pendingLink. The selected row is 11 - visible, so the link
    // ends in that member's value.
    press(0);
    EXPECT_EQ(text(s->pendingLink), "http://example.invalid/?g=m" + std::to_string(11 - visible));
}

TEST_F(PromotionScreenTest, SelectOnAPageWithoutALinkDoesNothing) {
    openLoaded();
    GameStatics* s = statics();
    (*s->promoLinks)[0] = nullptr;
    press(kActionSelect);
    press(0);
    EXPECT_EQ(s->promotionState, kStatePages);
    EXPECT_EQ(s->pendingLink.get(), nullptr);
    paint(graphics);
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(PromotionScreenTest, BackFinishesAndReleasesTheData) {
    openLoaded();
    GameStatics* s = statics();
    press(kActionBack);
    EXPECT_EQ(s->promotionState, kStateFinished);
    // The update after Back reports the end and releases the images, texts and touch readiness.
    EXPECT_TRUE(update(0));
    EXPECT_EQ(s->promoImages.get(), nullptr);
    EXPECT_EQ(s->promoTexts.get(), nullptr);
    EXPECT_FALSE(s->promoTouchReady);
}

TEST_F(PromotionScreenTest, ATouchReleasesCodeIsUsedOnceInPlaceOfTheKey) {
    openLoaded();
    GameStatics* s = statics();
    paint(graphics); // lays the page out: the side arrows' band
    // The side-arrow band exists only after the paint above, so the hit test at the right edge
    // gives next-page.
    ASSERT_EQ(promotionActionAt(kWidth - 5, kHeight / 2), kActionNextPage);
    pointerPressed(kWidth - 5, kHeight / 2);
    EXPECT_EQ(s->promoTouchHeldCode, kActionNextPage);
    pointerReleased(kWidth - 5, kHeight / 2);
    EXPECT_EQ(s->promoTouchHeldCode, 0);
    // The released touch code replaces the Back key passed here. The following update with 0 does
    // not replay it.
    EXPECT_FALSE(update(kActionBack)) << "the release's code, not the key's";
    EXPECT_EQ(s->currentPage, 1);
    EXPECT_FALSE(update(0));
    EXPECT_EQ(s->currentPage, 1) << "the code is used once";
}

TEST_F(PromotionScreenTest, UpdateAnswersAtOnceWithoutPromotionContent) {
    // With no properties, promotion is unavailable: update ends at once, and the centre pixel
    // keeps the buffer's initial 0.
    PropertyMidlet::values().clear();
    ASSERT_TRUE(loadConfiguration());
    ASSERT_FALSE(statics()->promotionAvailable);
    open(string("LOADING"), 0);
    EXPECT_TRUE(update(0));
    paint(graphics);
    EXPECT_EQ(pixel(240, 400), 0) << "nothing is drawn";
}

TEST_F(PromotionScreenTest, TheLanguageGoesAfterTheMarkerOrAtTheEnd) {
    const struct {
        const char* link;
        const char* expected;
    } cases[] = {
        {"http://x/?lang=XX&a=1", "http://x/?lang=EN&a=1"},
        {"http://x/?lang=XX", "http://x/?lang=EN"},
        {"http://x/?lang=X", "http://x/?lang=EN"},
        {"http://x/?lang=", "http://x/?lang=EN"},
        {"http://x/", "http://x/lang=EN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(insertLanguage(string(c.link), string("EN"))), c.expected) << c.link;
    }
}

TEST_F(PromotionScreenTest, OpeningALinkHandsItToTheBrowserAndEndsTheGame) {
    // A template with the numbering marker asks for the language in links.
    PropertyMidlet::values()["Promo-Template"] = "http://example.invalid/?g=%ID%&n=%N%";
    openLoaded();
    GameStatics* s = statics();
    press(kActionSelect);
    press(0);
    const std::string link = text(s->pendingLink);
    // "lang=EN" is 7 characters, so rfind at size - 7 means the link ends with it.
    EXPECT_EQ(link.rfind("lang=EN"), link.size() - 7) << link;
    // Opening happens on paint: the pending link is cleared, xdg-open is started with the link,
    // the end hook runs once, and the state returns to pages.
    paint(graphics);
    EXPECT_EQ(s->pendingLink.get(), nullptr);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0], (std::vector<std::string>{"xdg-open", link}));
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(s->promotionState, kStatePages);

    // A browser that does not start: the screen still goes on to end the game (Host::quit).
    profile::setGameEndHook([this] { ++endings; });
    launcher.result = false;
    press(kActionSelect);
    press(0);
    paint(graphics);
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(s->promotionState, kStatePages);

    // An empty link is never opened.
    s->pendingLink = string("");
    paint(graphics);
    EXPECT_EQ(launcher.started.size(), 2u);
}

TEST_F(PromotionScreenTest, EnterWithADirectLinkOpensItAtTheNextPaint) {
    ASSERT_TRUE(loadConfiguration());
    ASSERT_TRUE(isLinkAvailable());
    enter();
    GameStatics* s = statics();
    EXPECT_EQ(s->promotionState, kStateLinkMode);
    // In link mode, update waits; the paint then opens the direct link, and the following update
    // reports the end.
    EXPECT_FALSE(update(0));
    paint(graphics);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0][1], "http://example.invalid/direct");
    EXPECT_EQ(s->promotionState, kStateFinished);
    EXPECT_TRUE(update(0));

    // Without a direct link, link mode ends at once.
    PropertyMidlet::values().erase("Promo-Direct");
    // Without the direct property no link is available, so the update after enter ends at once.
    EXPECT_FALSE(isLinkAvailable());
    enter();
    EXPECT_TRUE(update(0));
}

TEST_F(PromotionScreenTest, TheTextPainterMeasuresLinesAndAnchors) {
    openLoaded();
    GameStatics* s = statics();
    const int line = tools::kPromotionLineHeight;
    const int glyph = tools::kPromotionGlyphWidth;
    const struct {
        const char* text;
        int lines;
        int width;
    } cases[] = {
        {"AB", 1, 2 * glyph},
        {"AB\nABCD", 2, 4 * glyph},
        {"A\\\nB", 1, 2 * glyph}, // an escaped line feed stays in the line
        {"A\x01"
         "B\x00",
         1, 2 * glyph},
        {"A\nB\nC\nD\nE\nF\nG\nH\nI\nK\nLLL\nMMM", 10, glyph}, // ten lines at most
    };
    // The extra entry is not a kind-4 page, so lines are stacked with no gap.
    s->currentPage = s->promoExtraEntry; // not a kind-4 page: no gap between lines
    for (const auto& c : cases) {
        s->promoMeasureOnly = 1;
        drawText(string(c.text), graphics, kWidth, 0, 0, 0, kFontNormal);
        EXPECT_FALSE(s->promoMeasureOnly) << "measuring clears itself";
        EXPECT_EQ(s->promoTextHeight, c.lines * line) << c.text;
        EXPECT_EQ(s->promoTextWidth, c.width) << c.text;
    }
    // Kind-4 pages (the product pages) put 2 pixels between lines.
    s->currentPage = 0;
    s->promoMeasureOnly = 1;
    drawText(string("AB\nABCD"), graphics, kWidth, 0, 0, 0, kFontNormal);
    // Two lines on page 0 get one 2-pixel gap.
    EXPECT_EQ(s->promoTextHeight, 2 * line + 2);
    // Drawn centred on (240, 400) both ways: the ink lies around the centre.
    graphics->setColor(0xFFFFFF);
    graphics->fillRect(0, 0, kWidth, kHeight);
    // "AAAA" is four glyphs wide, so centred at x 240 its ink starts at 240 - 2 * glyph. The top
    // is 400 - line / 2, and three rows lower lies the first A's left stroke. One pixel further
    // left stays white.
    drawText(string("AAAA"), graphics, kWidth, 240, 400, kAnchorHCenter | kAnchorVCenter, kFontRed);
    EXPECT_EQ(pixel(240 - 2 * glyph, 400 - line / 2 + 3), rgb565(kRed)) << "the left stroke of the first A";
    EXPECT_EQ(pixel(240 - 2 * glyph - 1, 400), rgb565(0xFFFFFF));
}

TEST_F(PromotionScreenTest, TheLoadingBarFillsWithTheSteps) {
    graphics->setColor(0);
    graphics->fillRect(0, 0, kWidth, kHeight);
    const struct {
        int step;
        int fillWidth;
    } cases[] = {{0, 1}, {5, 179}, {10, 357}, {12, 357}};
    for (const auto& c : cases) {
        graphics->setColor(0);
        graphics->fillRect(0, 0, kWidth, kHeight);
        paintLoadingBar(graphics, 400, 360, c.step, 10);
        // The frame is checked at x 60, which is (480 - 360) / 2, and the fill at x 62.
        EXPECT_EQ(pixel(60, 400), rgb565(0xFFFFFF)) << "the frame";
        EXPECT_EQ(pixel(62, 402), rgb565(kRed));
        EXPECT_EQ(pixel(62 + c.fillWidth - 1, 404), rgb565(kRed)) << c.step;
        EXPECT_EQ(pixel(62 + c.fillWidth, 404), 0) << c.step;
    }
}

TEST_F(PromotionScreenTest, TheLinkButtonBlinksUnlessTouched) {
    openLoaded();
    GameStatics* s = statics();
    const struct {
        runtime::jlong time;
        jint held;
        bool drawn;
        int colour;
    } cases[] = {
        {1600, 0, true, kClosingButton},
        {1400, 0, false, 0},
        {1400, kActionOpenLink, true, kTouchedFill},
        {1500, 0, false, 0},
    };
    for (const auto& c : cases) {
        now = c.time;
        s->promoTouchHeldCode = c.held;
        paint(graphics);
        const int x = s->promoTextAreaX + 2;
        const int y = s->promoTextAreaY + 1;
        if (c.drawn) {
            EXPECT_EQ(pixel(x, y), rgb565(c.colour)) << c.time;
        } else {
            EXPECT_NE(pixel(x, y), rgb565(kClosingButton)) << c.time;
        }
    }
    // The last case is untouched, so the pixel just outside the area stays black.
    EXPECT_EQ(pixel(s->promoTextAreaX - 2, s->promoTextAreaY - 2), rgb565(kBlack))
        << "frames only while touched";
}

TEST_F(PromotionScreenTest, ThePageArrowsBounceAndFlashForFourFrames) {
    openLoaded();
    GameStatics* s = statics();
    const int w = 24; // the sample arrow's width
    for (const runtime::jlong time : {0, 80, 320, 400, 640}) {
        now = time;
        paint(graphics);
        // The bounce offset is |((t / 80) % 8) - 4|: 0 gives 4, 80 gives 3, 320 gives 0, 400 gives
        // 1, and 640 gives 4 again.
        const int b = std::abs(static_cast<int>((time / 80) % 8) - 4);
        // The left arrow's right edge stands at w + b + 1.
        EXPECT_NE(pixel(w + b, kHeight / 2), rgb565(kBlack)) << time;
        EXPECT_EQ(pixel(w + b + 1, kHeight / 2), rgb565(kBlack)) << time;
    }
    press(kActionNextPage);
    for (int frame = 1; frame <= 5; ++frame) {
        paint(graphics);
        // After a page change, the right arrow flashes for four paints and is off by the fifth.
        EXPECT_EQ(s->promoRightArrowFlash != 0, frame <= 4) << frame;
    }
}

TEST_F(PromotionScreenTest, TheHangingBarFollowsTheFeaturedImagesWidth) {
    openLoaded();
    GameStatics* s = statics();
    const struct {
        int width;
        int colour; // -1: no bar
        int barWidth;
        int height;
        int offset;
    } cases[] = {{240, 0xCCCCCC, 3, 54, 20},
                 {200, 0xD7D7D7, 2, 37, 14},
                 {120, 0xDCB9B8, 1, 26, 11},
                 {100, -1, 0, 0, 0}};
    // The extra entry's page is prepared once, and each case then swaps only its image before
    // painting.
    s->currentPage = s->promoExtraEntry;
    preparePage();
    for (const auto& c : cases) {
        auto* image = runtime::newObject<profile::Image>();
        image->initBuffer(c.width, 40, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
        (*s->promoPageImages)[s->promoExtraEntry] = image;
        now = 0;
        paint(graphics);
        // 56 * 3 / 5 is 33 in integer arithmetic, so the bar starts 33 pixels below the top
        // margin.
        const int top = s->promoTopMargin + 56 * 3 / 5; // below the title image
        if (c.colour < 0) {
            // A 100-pixel image gets no bar, so the image starts right at top.
            EXPECT_EQ(s->promoPageImageY, top) << "the image starts right at y";
            continue;
        }
        // The bar's last row lies below the title image.
        EXPECT_EQ(pixel(kWidth / 2 + c.offset, top + c.height - 1), rgb565(c.colour)) << c.width;
        EXPECT_EQ(pixel(kWidth / 2 + c.offset - 1, top + c.height - 1), rgb565(kBlack)) << c.width;
        EXPECT_EQ(s->promoPageImageY, top + c.height) << c.width;
    }
}

TEST_F(PromotionScreenTest, TheMenuImageBlinksUntilTheScreenWasVisited) {
    ASSERT_TRUE(loadConfiguration());
    auto* image = runtime::newObject<profile::Image>();
    image->initBuffer(10, 10, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
    profile::Graphics* ink = image->getGraphics();
    ink->setColor(0xFF0000);
    ink->fillRect(0, 0, 10, 10);
    const struct {
        runtime::jlong time;
        bool shown;
    } frames[] = {{0, true}, {700, true}, {900, false}, {1500, false}, {1800, true}};
    for (const auto& f : frames) {
        now = f.time;
        graphics->setColor(0);
        graphics->fillRect(0, 0, 20, 20);
        drawImage(graphics, image, 0, 0, kAnchorTop | kAnchorLeft);
        EXPECT_EQ(pixel(5, 5) == rgb565(0xFF0000), f.shown) << f.time;
    }
    // Opening the screen marks it visited. After that the image is never drawn, even at 1800 ms
    // when it showed before.
    open(string("LOADING"), 0);
    for (const runtime::jlong time : {1800, 2700, 3600}) {
        now = time;
        graphics->setColor(0);
        graphics->fillRect(0, 0, 20, 20);
        drawImage(graphics, image, 0, 0, kAnchorTop | kAnchorLeft);
        EXPECT_EQ(pixel(5, 5), 0) << "visited: " << time;
    }
}

TEST_F(PromotionScreenTest, TheSlotsAnswerThePromotionScreenWithNothingInstalled) {
    // Even with nothing installed, both core slots return objects of the IGP service types.
    EXPECT_NE(dynamic_cast<IGPScreenServices*>(&core::promotionScreenServices()), nullptr);
    EXPECT_NE(dynamic_cast<IGPTouchServices*>(&core::promotionServices()), nullptr);
}

} // namespace
} // namespace game::testing
