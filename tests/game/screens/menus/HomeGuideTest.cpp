// The first-season guide on the home screen of a new career, as a player meets it on the sample
// data under the headless host: the guide keeps its order, and its hint says which entry it leads
// to; the left soft key is labelled only where it goes on to the next day.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "headless/FrontEndScript.h"
#include "profile/ScreenTrace.h"
#include "tests/game/support/DrawnTexts.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus {
namespace home_guide_test {

using runtime::jint;

constexpr jint kTeam = 3;
constexpr jint kHome = 134;
constexpr jint kAdvance = 136;
constexpr jint kClubEntry = 7;
constexpr jint kLeagueEntry = 8;
constexpr jint kLeagueGuideStep = 5;
// The list's new-item marker: its place at the rows' right end, and its size (16 x 16).
constexpr jint kMarkerX = 403;
constexpr jint kMarkerSize = 16;
constexpr int kEntries = 10;
constexpr jint kNoticePending = 2; // an entry's progress bit: its notice waits
// Frames for the cursor's glide and the hint's pop-up.
constexpr int kSettleFrames = 40;
// A key closes the hint; it opens again after four seconds without one.
constexpr int kHintAgainFrames = 120;

class HomeGuideTest : public testing::SampleGameHarness {
protected:
    void frames(const int n) { script.frames(n); }
    // A new career through the front end, to its first home screen: the guide at its first step.
    void newCareerAtHome() {
        ASSERT_TRUE(runToFirstRunQuestion());
        ASSERT_TRUE(script.runToMainMenu()) << script.failure();
        ASSERT_TRUE(script.openCareerPopup()) << script.failure();
        ASSERT_TRUE(script.newCareer(kTeam)) << script.failure();
        ASSERT_TRUE(script.toHome()) << script.failure();
        frames(kSettleFrames);
        ASSERT_EQ(statics()->guideStep, 0);
    }

    testing::FrontEndScript script{harness};
};

// The cursor stands on an entry the guide has not opened: the hint names the guide's entry, the
// fire key takes the cursor there, and there the hint is that entry's own.
TEST_F(HomeGuideTest, TheHintNamesTheEntryTheGuideLeadsTo) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    ASSERT_NE(s->menuSelection, kClubEntry);
    testing::DrawnTexts drawn;
    frames(kSettleFrames);
    EXPECT_TRUE(drawn.shows("Follow the guide: Club")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Next day")) << "the left soft key goes to the guide's entry:\n"
                                          << drawn.listed();

    script.pressKey(SDLK_RETURN);
    frames(kSettleFrames);
    EXPECT_EQ(s->menuState, kHome) << "an entry the guide has not opened opens nothing";
    EXPECT_EQ(s->menuSelection, kClubEntry) << "the cursor goes to the guide's entry";
    drawn.forget();
    frames(kHintAgainFrames);
    EXPECT_TRUE(drawn.shows("Start here")) << "the club entry's own guide text:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Follow the guide")) << drawn.listed();
}

// The hint's text stands clear of its pop-up's frame: its first letter at least 8 pixels inside
// the frame's left edge (it stood 2 pixels from it, against the frame's gold line).
TEST_F(HomeGuideTest, TheHintsTextHasAMarginInsideItsFrame) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    // The last frame that drew the hint's text.
    const auto hintIn = [](const profile::TraceFrame& f) -> const profile::TraceItem* {
        for (const profile::TraceItem& item : f.items) {
            if (item.kind == profile::TraceItem::Kind::Text && item.onScreen &&
                item.chars.rfind("Follow the guide", 0) == 0) {
                return &item;
            }
        }
        return nullptr;
    };
    profile::TraceFrame last;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            if (hintIn(f) != nullptr) {
                last = f;
            }
        },
        false);
    frames(kHintAgainFrames);
    profile::screenTrace().stop();
    const profile::TraceItem* const hint = hintIn(last);
    ASSERT_NE(hint, nullptr) << "no hint on the home";
    // The pop-up: the smallest sprite frame that holds the hint's text.
    const profile::TraceItem* frame = nullptr;
    for (const profile::TraceItem& item : last.items) {
        if (item.kind == profile::TraceItem::Kind::Sprite && item.onScreen &&
            item.rect.contains(hint->rect) &&
            (frame == nullptr || item.rect.w * item.rect.h < frame->rect.w * frame->rect.h)) {
            frame = &item;
        }
    }
    ASSERT_NE(frame, nullptr) << "the hint stands in no frame";
    EXPECT_GE(hint->rect.x - frame->rect.x, 8)
        << "text at x " << hint->rect.x << ", frame at x " << frame->rect.x;
    EXPECT_GE(frame->rect.right() - hint->rect.right(), 8) << "the text reaches the frame's right edge";
}

// The home list marks the entry whose notice waits with the small new-item marker at the row's
// right end, never with the home picture the marker sprite also holds (a strip of the stadium
// over the rows' right ends).
TEST_F(HomeGuideTest, TheListMarksTheGuidesEntryWithTheMarkerNotAStripOfThePicture) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<profile::TraceRect> markers;
    profile::screenTrace().start(
        [&markers](const profile::TraceFrame& f) {
            for (const profile::TraceItem& item : f.items) {
                if (item.kind == profile::TraceItem::Kind::Sprite && item.onScreen &&
                    item.rect.x == kMarkerX) {
                    markers.push_back(item.rect);
                }
            }
        },
        false);
    // The right soft key opens the list (a first key may only close the guide's hint).
    for (int press = 0; press < 2 && statics()->homeEntriesShown == 0; ++press) {
        script.pressKey(SDLK_F2);
        frames(kSettleFrames);
    }
    EXPECT_NE(statics()->homeEntriesShown, 0) << "the list did not open";
    // Down to the guide's entry, on the list's second page, whose notice waits.
    for (int press = 0; press < kEntries && statics()->menuSelection != kClubEntry; ++press) {
        script.pressKey(SDLK_DOWN);
        frames(kSettleFrames / 4);
    }
    frames(kSettleFrames);
    profile::screenTrace().stop();
    ASSERT_EQ(statics()->menuState, kHome);
    ASSERT_NE((*statics()->progressFlags)[kClubEntry - 1] & kNoticePending, 0) << "no marker is due";
    // The marker is a module (the trace holds frames only): any frame at its place is too much
    // unless it is no bigger than the marker.
    for (const profile::TraceRect& r : markers) {
        EXPECT_LE(r.w, kMarkerSize) << "at y " << r.y;
        EXPECT_LE(r.h, kMarkerSize) << "at y " << r.y;
    }
}

// Between the guide's two halves (after the first match, its second half leads through the
// league, transfers, training and money entries) the left soft key goes nowhere: it has no
// label, the day does not go on, and the hint says where the guide leads.
TEST_F(HomeGuideTest, TheLeftSoftKeyHasNoLabelWhileTheGuideHoldsIt) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    // The guide's first half done: its first entries open, the league's notice waiting.
    for (const jint entry : {1, 2, 3, 7, 9}) {
        (*s->progressFlags)[entry - 1] = 1;
    }
    (*s->progressFlags)[kLeagueEntry - 1] = 1 | 2;
    s->guideStep = kLeagueGuideStep;
    testing::DrawnTexts drawn;
    frames(kSettleFrames);
    EXPECT_TRUE(drawn.shows("Follow the guide: League")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Next day")) << drawn.listed();
    script.pressKey(SDLK_F1);
    frames(4);
    EXPECT_NE(s->menuState, kAdvance) << "the left soft key counts as not pressed";
    // Once the guide is done, the key goes on to the next day, and says so.
    (*s->progressFlags)[kLeagueEntry - 1] = 1;
    drawn.forget();
    frames(4);
    EXPECT_TRUE(drawn.shows("Next day")) << drawn.listed();
}

// The guide's notice over the home takes the keys until its OK: while it is open the home's soft
// keys (the list view's key, the next day's) are not drawn, since they do nothing then.
TEST_F(HomeGuideTest, TheHomesSoftKeysAreNotDrawnWhileTheGuidesNoticeIsOpen) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    testing::DrawnTexts drawn;
    frames(kSettleFrames);
    ASSERT_TRUE(drawn.shows("View")) << "the list view's key, before the notice:\n" << drawn.listed();
    // Fire takes the cursor to the guide's entry, and there opens its notice.
    for (int k = 0; k < 2 && s->noticeActive == 0; ++k) {
        script.pressKey(SDLK_RETURN);
        frames(kSettleFrames);
    }
    ASSERT_NE(s->noticeActive, 0);
    ASSERT_EQ(s->menuState, kHome);
    drawn.forget();
    frames(10);
    EXPECT_FALSE(drawn.shows("View")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Next day")) << drawn.listed();
}

// The hint's pop-up shows its text from the frame its opening box stands at its full size: no
// empty box stands at the foot of the list view before the hint's words.
TEST_F(HomeGuideTest, TheHintsTextComesWithItsFullSizedBox) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    // Each frame: whether the pop-up's box is drawn at its full height (62), and whether a text
    // stands in it.
    bool fullBox = false;
    bool text = false;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& frame) {
            fullBox = false;
            text = false;
            for (const profile::TraceItem& item : frame.items) {
                if (!item.onScreen || item.rect.y < 690 || item.rect.bottom() > 766) {
                    continue;
                }
                fullBox = fullBox || (item.kind == profile::TraceItem::Kind::Sprite && item.rect.w > 400 &&
                                      item.rect.h >= 60);
                text = text || item.kind == profile::TraceItem::Kind::Text;
            }
        },
        false);
    script.pressKey(SDLK_F2); // the list view, whose hint opens after a while without a key
    // (The key closed the hint open before: a closing box shrinks without its words.)
    constexpr jint kOpening = -2;
    constexpr jint kOpen = 0;
    int boxFrames = 0;
    for (int k = 0; k < 200; ++k) {
        frames(1);
        const jint mode = statics()->hintMode;
        if (fullBox && (mode == kOpening || mode == kOpen)) {
            ++boxFrames;
            EXPECT_TRUE(text) << "frame " << k << ": the box without its text";
        }
    }
    profile::screenTrace().stop();
    EXPECT_GT(boxFrames, 0) << "the hint opened";
}

} // namespace home_guide_test
} // namespace game::menus
