// The promotion pack: the configuration read from entry 0 and the application properties, the
// loading steps over the sample pack, the recoloured font images, the featured text, the release
// of what was loaded and the visited marker; and the same over the booted game's own archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/promotion/IGP.h"
#include "game/promotion/PromotionPack.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/System.h"
#include "tests/game/promotion/PromotionTestSupport.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/profile/PixelTestSupport.h"
#include "tests/runtime/CollectorTestSupport.h"
#include "tools/SamplePromotion.h"

namespace game::testing {
using namespace game::promotion;

namespace {

using runtime::ObjectArray;
using runtime::String;

// Stands for the text the profile gives for an absent property. The per-page test lists it as a
// value and tells it from the other values by comparing the pointer itself, so the table entry
// must hold exactly this array.
constexpr char kMissing[] = "PROPERTY VALUE EMPTY";
// Becomes promoScreenWidth in SetUp. The featured-text test relies on it: 480 less twice (24 + 8)
// gives the 416-pixel page text width.
constexpr int kScreenWidth = 480;

// The properties that enable every page of the promotion-on set.
void setEveryPageProperties() {
    // Writes into the map that PropertyMidlet::values() returns, and the promotion code reads it
    // through statics()->promoMidlet. Entries stay until the map is cleared, as the per-page test
    // does before each round.
    auto& p = PropertyMidlet::values();
    p["Promo-Products"] = "P1=http://example.invalid/p1";
    p["Promo-Template"] = "http://example.invalid/?g=%ID%";
    p["Promo-Shared"] = "http://example.invalid/more?id=%ID%";
    // The list names L1, L2 and L3 are the ones entry 0 lists in promoEntryLists. The fourth and
    // closing pages take a bare link with no name prefix, as the format column of the per-page
    // table shows.
    p["Promo-List"] = "L1=l1;L2=l2";
    p["Promo-Featured"] = "L3=featured";
    p["Promo-Page-1"] = "L1=l1";
    p["Promo-Page-2"] = "L2=l2";
    p["Promo-Page-4"] = "http://example.invalid/offer";
    p["Promo-Closing"] = "http://example.invalid/thanks";
}

// A null array gives an empty vector. A null element becomes "<null>", so a missing text shows up
// in the failure message instead of being dereferenced.
std::vector<std::string> textsOf(ObjectArray* list) {
    std::vector<std::string> out;
    for (int i = 0; list != nullptr && i < list->length; ++i) {
        auto* s = static_cast<String*>((*list)[i]);
        out.push_back(s == nullptr ? "<null>" : testing_support::textOf(s));
    }
    return out;
}

// Gives one value per page of the page row, in row order. The first is the product page; with
// switch 1 on, the sixth is the closing page. A null array gives an empty vector.
std::vector<int> enabledPages() {
    std::vector<int> out;
    runtime::ByteArray* available = statics()->promoEntryAvailable;
    for (int i = 0; available != nullptr && i < available->length; ++i) {
        out.push_back((*available)[i]);
    }
    return out;
}

// Checks bounds through inBounds, so a test can ask for any slot of a table that is null, short or
// not yet allocated and simply gets nullptr.
profile::Image* imageAt(ObjectArray* table, const int slot) {
    return table != nullptr && table->inBounds(slot) ? static_cast<profile::Image*>((*table)[slot]) : nullptr;
}

// Each test starts with a fresh property midlet, a 480-pixel screen and the sample pack in the
// default configuration, stored under the resource name sampleText(0).
class PromotionPackTest : public PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        statics()->promoMidlet = runtime::newObject<PropertyMidlet>();
        statics()->promoScreenWidth = kScreenWidth;
        usePack(tools::samplePromotionData());
    }
    // Replaces the resource. loadConfiguration reads whatever the resource holds when it is
    // called, so a test can swap packs between calls.
    void usePack(const tools::Bytes& pack) { putResource(sampleText(0), pack); }
    // The promotion-on set: every property, and switch 1 on when closing.
    void usePromotionOn(const bool closing = true) {
        setEveryPageProperties();
        usePack(tools::samplePromotionData(closing ? tools::promotionOnConfiguration()
                                                   : tools::samplePromotionConfiguration()));
    }
    // Loads the configuration and runs every loading step.
    static void loadAll() {
        ASSERT_TRUE(loadConfiguration());
        // Step -1 comes first and allocates the tables, as the step checks below show. The loop
        // includes lastLoadStep itself, which is the step that closes the pack.
        for (int step = -1; step <= lastLoadStep(); ++step) {
            loadStep(step);
        }
    }
};

TEST_F(PromotionPackTest, TheConfigurationReadsEntryZeroInItsOrder) {
    ASSERT_TRUE(loadConfiguration());
    GameStatics* s = statics();
    // Entry 0 starts with a version that must match the code's own version.
    EXPECT_EQ(text(s->promoDataVersion), text(s->promoCodeVersion));
    EXPECT_EQ(textsOf(s->promoLanguages), std::vector<std::string>{"EN"});
    EXPECT_EQ(textsOf(s->promoProducts), std::vector<std::string>{"P1"});
    ASSERT_NE(s->promoEntryLists.get(), nullptr);
    EXPECT_EQ(textsOf(static_cast<ObjectArray*>((*s->promoEntryLists)[0])), std::vector<std::string>{"L1"});
    EXPECT_EQ(textsOf(static_cast<ObjectArray*>((*s->promoEntryLists)[1])), std::vector<std::string>{"L2"});
    EXPECT_EQ(textsOf(static_cast<ObjectArray*>((*s->promoEntryLists)[2])), std::vector<std::string>{"L3"});
    EXPECT_EQ(s->promoSwitches->length, kPromotionSwitchCount);
    EXPECT_EQ(s->promoGlyphFormat, 0);
    // One product: the featured page 1, list pages 2 and 3, the fourth page 4.
    EXPECT_EQ(s->promoPageCount, 5);
    EXPECT_EQ(s->promoExtraEntry, 1);
    EXPECT_EQ(s->promoListBase, 2);
    // Pages 0 to 4 load at steps 4 to 8, so the last step is the page count plus 3. For example, 5
    // pages give step 8, and the closing page's sixth page gives step 9.
    EXPECT_EQ(lastLoadStep(), 8);
    // The sample's app properties are all "0": nothing is enabled.
    EXPECT_EQ(s->promoAvailableCount, 0);
    EXPECT_FALSE(s->promotionAvailable);
}

TEST_F(PromotionPackTest, AWideFontVersionSwitchesToSixByteGlyphRecords) {
    // Only the font version differs from the sample configuration. The pack holds entry 0 alone,
    // which is enough for loadConfiguration.
    tools::PromotionConfiguration wide = tools::samplePromotionConfiguration();
    wide.fontVersion = sampleText(26);
    usePack(tools::buildPromotionFile({tools::promotionConfigurationEntry(wide)}));
    ASSERT_TRUE(loadConfiguration());
    EXPECT_EQ(statics()->promoGlyphFormat, 1);
    EXPECT_EQ(statics()->promoGlyphField2, 4);
}

TEST_F(PromotionPackTest, AMissingPackOrACutEntryZeroLeavesThePromotionOff) {
    setEveryPageProperties();
    // With the resource gone, loadConfiguration fails, even though every page property was set
    // just above.
    removeResource(sampleText(0));
    EXPECT_FALSE(loadConfiguration());
    EXPECT_FALSE(statics()->promotionAvailable);

    // The bare bytes of entry 0, later wrapped into a one-entry pack by buildPromotionFile.
    const tools::Bytes whole = tools::promotionConfigurationEntry(tools::samplePromotionConfiguration());
    // Cut inside each part: the skipped value, the version, the languages, the products, the
    // lists, the switches and the font version.
    for (const std::size_t keep : {1, 4, 9, 15, 21, 31, 40, static_cast<int>(whole.size()) - 1}) {
        SCOPED_TRACE(keep);
        usePack(tools::buildPromotionFile(
            {tools::Bytes(whole.begin(), whole.begin() + static_cast<long>(keep))}));
        EXPECT_FALSE(loadConfiguration());
        EXPECT_FALSE(statics()->promotionAvailable);
    }
    // The whole entry with the properties set at the start of the test turns the promotion on.
    // This shows that the failures above came from the cuts alone.
    usePack(tools::buildPromotionFile({whole}));
    EXPECT_TRUE(loadConfiguration());
    EXPECT_TRUE(statics()->promotionAvailable);
}

// Each page with its property (a missing one, the profile's text for it, the off words, a link).
TEST_F(PromotionPackTest, EachPageIsEnabledByItsOwnProperty) {
    // Index is the page's place in the six-value row that the promotion-on configuration gives:
    // one product, with switch 1 adding the closing page.
    const struct {
        const char* page;
        const char* property;
        const char* format; // the property's value around %s
        int index;          // in the page row of one product with switch 1
    } pages[] = {
        {"product", "Promo-Products", "P1=%s", 0}, {"featured", "Promo-Featured", "L3=%s", 1},
        {"list 1", "Promo-List", "L1=%s", 2},      {"list 2", "Promo-List", "L2=%s", 3},
        {"fourth", "Promo-Page-4", "%s", 4},       {"closing", "Promo-Closing", "%s", 5},
    };
    // The off values leave a page disabled, and only a real link enables it. Each page is tried
    // with each value: 6 × 6 = 36 rounds.
    const struct {
        const char* value; // null: the property is absent
        bool enabled;
    } values[] = {
        {nullptr, false}, {kMissing, false}, {"0", false},
        {"OFF", false},   {"none", false},   {"http://example.invalid/x", true},
    };
    for (const auto& page : pages) {
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(page.page) + " " + (value.value != nullptr ? value.value : "(absent)"));
            // Resets the statics, the midlet and the property map each round, so one round's
            // enabled pages and counts cannot carry into the next.
            promotion::igpStaticInit(statics());
            statics()->promoMidlet = runtime::newObject<PropertyMidlet>();
            PropertyMidlet::values().clear();
            auto& p = PropertyMidlet::values();
            // The template and shared links are set in every round, because without them no page
            // enables at all (see the next test).
            p["Promo-Template"] = "http://example.invalid/?g=%ID%";
            p["Promo-Shared"] = "http://example.invalid/more?id=%ID%";
            // Compares pointers: only the kMissing entry of the table takes this branch, and it is
            // stored as is, with no ID prefix.
            if (value.value == kMissing) {
                p[page.property] = kMissing;
            } else if (value.value != nullptr) {
                char buffer[96];
                std::snprintf(buffer, sizeof buffer, page.format, value.value);
                p[page.property] = buffer;
            }
            usePack(tools::samplePromotionData(tools::promotionOnConfiguration()));
            ASSERT_TRUE(loadConfiguration());
            // Every page other than the one under test has no property, so only this page's index
            // can be 1.
            std::vector<int> expected(6, 0);
            expected[static_cast<std::size_t>(page.index)] = value.enabled ? 1 : 0;
            EXPECT_EQ(enabledPages(), expected);
            // promotionAvailable follows whether at least one page is enabled; here that can only
            // be this round's page.
            EXPECT_EQ(statics()->promotionAvailable != 0, value.enabled);
        }
    }
}

// A property the descriptor lacks reads as the profile's text, which must not stand for a link.
TEST_F(PromotionPackTest, MissingTemplateOrSharedLinkPropertiesEnableNothing) {
    // The three content properties are present, but the template and shared link are absent. Then
    // not one entry counts as available, and the shared link reads as empty.
    auto& p = PropertyMidlet::values();
    p["Promo-Products"] = "P1=http://example.invalid/p1";
    p["Promo-Featured"] = "L3=featured";
    p["Promo-List"] = "L1=l1;L2=l2";
    ASSERT_TRUE(loadConfiguration());
    EXPECT_EQ(statics()->promoAvailableCount, 0);
    EXPECT_EQ(text(statics()->promoSharedLink), "");
}

TEST_F(PromotionPackTest, SwitchesOneAndTwoHaveTheirOwnEffects) {
    const struct {
        const char* name;
        std::uint16_t switch1;
        std::uint16_t switch2;
        int pages;
        std::vector<int> enabled;
        int flagNumber;
    } cases[] = {
        {"none", 0, 0, 5, {1, 1, 1, 1, 1}, -1},
        {"closing page", 1, 0, 6, {1, 1, 1, 1, 1, 1}, -1},
        {"no list links", 0, 1, 5, {1, 0, 0, 0, 1}, 8},
        {"both", 1, 1, 6, {1, 0, 0, 0, 1, 1}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        promotion::igpStaticInit(statics());
        statics()->promoMidlet = runtime::newObject<PropertyMidlet>();
        setEveryPageProperties();
        tools::PromotionConfiguration configuration = tools::samplePromotionConfiguration();
        configuration.switches[0] = c.switch1;
        configuration.switches[1] = c.switch2;
        usePack(tools::samplePromotionData(configuration));
        ASSERT_TRUE(loadConfiguration());
        EXPECT_EQ(statics()->promoPageCount, c.pages);
        EXPECT_EQ(enabledPages(), c.enabled);
        // countPromotionEntries must agree with the count loadConfiguration stored, and both must
        // equal the number of 1s in the expected row.
        EXPECT_EQ(statics()->promoAvailableCount, countPromotionEntries());
        EXPECT_EQ(statics()->promoAvailableCount,
                  static_cast<int>(std::count(c.enabled.begin(), c.enabled.end(), 1)));
        EXPECT_EQ((*statics()->promoLinksOff)[0] != 0, c.switch2 == 1);
        EXPECT_EQ((*statics()->promoFlagNumbers)[0], c.flagNumber);
    }
}

TEST_F(PromotionPackTest, TheLoadingStepsReadEveryEntryAndTheLastClosesThePack) {
    usePromotionOn();
    // Commands are turned on before loading; step 1 is then checked for the OK and BACK commands
    // it builds.
    statics()->useCommands = 1;
    ASSERT_TRUE(loadConfiguration());
    GameStatics* s = statics();
    ASSERT_EQ(lastLoadStep(), 9);
    for (int step = -1; step <= lastLoadStep(); ++step) {
        SCOPED_TRACE(step);
        loadStep(step);
        // promoEntryCount stays non-zero while the pack is open, on every step but the last. Only
        // the last step drops it to zero.
        EXPECT_EQ(s->promoEntryCount != 0, step < lastLoadStep()) << "the pack is open";
        switch (step) {
        case -1:
            // Step -1 allocates 14 shared image slots and one page image slot per page (6 here).
            // Each list icon array gets one slot.
            EXPECT_EQ(s->promoImages->length, 14);
            EXPECT_EQ(s->promoPageImages->length, 6);
            EXPECT_EQ(static_cast<ObjectArray*>((*s->promoListIcons)[0])->length, 1);
            break;
        case 1: {
            const std::vector<std::string> expected = tools::samplePromotionTexts();
            EXPECT_EQ(textsOf(s->promoTexts), expected);
            EXPECT_EQ(text(promotionText(fixedTextSlot(1))), "GET IT NOW");
            EXPECT_EQ(text(promotionText(s->promoLastTextSlot0)), "GAME L1");
            EXPECT_EQ(text(promotionText(s->promoExtraTextSlot)), "THANK YOU FOR PLAYING");
            auto* left = static_cast<runtime::Command*>((*s->promoCommands)[0]);
            auto* right = static_cast<runtime::Command*>((*s->promoCommands)[1]);
            EXPECT_EQ(text(left->label), "OK");
            EXPECT_EQ(left->commandType, 4);
            EXPECT_EQ(text(right->label), "BACK");
            EXPECT_EQ(right->commandType, 2);
            break;
        }
        case 2:
            for (int k = 0; k < 3; ++k) {
                EXPECT_NE(imageAt(s->promoFontImages, k), nullptr) << k;
            }
            // The font step sets the line height and glyph widths. 'a' has width 0, which matches
            // expandText upper-casing everything before it is drawn.
            EXPECT_EQ(s->promoLineHeight, tools::kPromotionLineHeight);
            EXPECT_EQ(glyphField('A', kGlyphWidth), tools::kPromotionGlyphWidth);
            EXPECT_EQ(glyphField('a', kGlyphWidth), 0);
            break;
        case 3:
            for (int slot = 0; slot < 14; ++slot) {
                // Step 3 fills shared slots 4 to 10, 12 and 13. Slots 0 to 3 and 11 stay null
                // after it. The same step prepares the featured text with its line break.
                EXPECT_EQ(imageAt(s->promoImages, slot) != nullptr, (slot >= 4 && slot <= 10) || slot >= 12)
                    << slot;
            }
            EXPECT_EQ(text(s->promoFeaturedText), "NEW SEASON - EVERY CLUB\nEVERY PLAYER");
            break;
        case 4:
            EXPECT_NE(imageAt(s->promoPageImages, 0), nullptr);
            break;
        case 5:
            // Step 5 loads the featured page's 240-pixel-wide image together with the badge.
            EXPECT_EQ(imageAt(s->promoPageImages, 1)->getWidth(), 240);
            EXPECT_NE(s->promoBadgeImage.get(), nullptr);
            break;
        case 6:
        case 7:
            // Steps 6 and 7 load the title and first icon of list 0 and list 1, in that order.
            EXPECT_NE(imageAt(s->promoListTitles, step - 6), nullptr);
            EXPECT_NE(imageAt(static_cast<ObjectArray*>((*s->promoListIcons)[step - 6]), 0), nullptr);
            break;
        case 8:
            EXPECT_NE(imageAt(s->promoPageImages, 4), nullptr);
            EXPECT_EQ(s->promoExtraImage.get(), nullptr) << "no extra image for EN";
            break;
        case 9:
            EXPECT_NE(imageAt(s->promoPageImages, 5), nullptr);
            break;
        default:
            break;
        }
    }
}

TEST_F(PromotionPackTest, TheLastStepClosesThePackWhateverItsNumber) {
    // Without the closing page the last step is the fourth page's.
    usePromotionOn(false);
    ASSERT_TRUE(loadConfiguration());
    ASSERT_EQ(lastLoadStep(), 8);
    for (int step = -1; step <= 8; ++step) {
        loadStep(step);
    }
    EXPECT_EQ(statics()->promoEntryCount, 0);
    EXPECT_EQ(statics()->promoEntryOffsets.get(), nullptr);
    EXPECT_NE(imageAt(statics()->promoPageImages, 4), nullptr);
}

// An entry whose picture runs past its end loses that entry's data only.
TEST_F(PromotionPackTest, AReadPastAnEntrysEndDropsThatEntrysDataOnly) {
    setEveryPageProperties();
    const tools::PromotionConfiguration configuration = tools::promotionOnConfiguration();
    // Entry 0 comes first, then the content entries. By the checks, entry n holds what loading
    // step n reads: entry 3 the shared images, entry 5 the featured page image and badge.
    std::vector<tools::Bytes> entries = {tools::promotionConfigurationEntry(configuration)};
    for (tools::Bytes& entry : tools::promotionContentEntries(configuration)) {
        entries.push_back(std::move(entry));
    }
    entries[3].resize(entries[3].size() - 10); // the shared images' last one is cut
    entries[5][0] = 0xFF;                      // the featured image claims 0xFFFF bytes
    entries[5][1] = 0xFF;
    usePack(tools::buildPromotionFile(entries));
    // The shared slots of the cut entry, the featured page image and the badge come out null. The
    // product page, fourth page and normal font still load, and the pack still closes.
    loadAll();
    GameStatics* s = statics();
    for (const int slot : {4, 5, 10, 12, 13}) {
        EXPECT_EQ(imageAt(s->promoImages, slot), nullptr) << slot;
    }
    EXPECT_EQ(imageAt(s->promoPageImages, 1), nullptr);
    EXPECT_EQ(s->promoBadgeImage.get(), nullptr);
    EXPECT_NE(imageAt(s->promoPageImages, 0), nullptr);
    EXPECT_NE(imageAt(s->promoPageImages, 4), nullptr);
    EXPECT_NE(imageAt(s->promoFontImages, kFontNormal), nullptr);
    EXPECT_EQ(s->promoEntryCount, 0);
}

// A 1 x 1 palette PNG whose one pixel has palette entry `index`.
tools::Bytes palettePng(const std::vector<std::uint8_t>& palette, const std::uint8_t index) {
    // The palette holds RGB triplets, and rows holds one palette index per pixel.
    profile::test::PngSpec spec;
    spec.colourType = PNG_COLOR_TYPE_PALETTE;
    spec.rows = {{index}};
    spec.palette = palette;
    return profile::test::encodePng(spec);
}

runtime::ByteArray* byteArrayOf(const tools::Bytes& bytes) {
    runtime::ByteArray* array = runtime::newByteArray(static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        (*array)[static_cast<int>(i)] = static_cast<runtime::jbyte>(bytes[i]);
    }
    return array;
}

std::uint16_t firstPixel(profile::Image* image) {
    return image->row16(0)[0];
}

TEST_F(PromotionPackTest, TwoRecolouringsOfOneFontGiveTwoValidImagesOfTheirColours) {
    // Two palette entries, black and 0x202020, and the one pixel uses entry 1, the entry the call
    // recolours.
    runtime::ByteArray* png = byteArrayOf(palettePng({0, 0, 0, 0x20, 0x20, 0x20}, 1));
    profile::Image* accent = createRecolouredImage(png, 0, png->length, 1, 0x00B4EF);
    ASSERT_NE(accent, nullptr);
    // The accent 0x00B4EF in RGB565 is red 0x00>>3 = 0, green 0xB4>>2 = 45, blue 0xEF>>3 = 29.
    // That gives (45<<5)|29 = 0x05BD.
    EXPECT_EQ(firstPixel(accent), 0x05BD);
    // The caller's bytes now carry the accent, with the chunk's CRC recomputed.
    const tools::Bytes after(png->data(), png->data() + png->length);
    // The search uses the four letters without the string's terminating zero. The chunk data
    // starts 4 bytes after the type, and entry 1 starts 3 bytes into the data, hence plte+7 to
    // plte+10.
    const auto plte = std::search(after.begin(), after.end(), std::begin("PLTE"), std::end("PLTE") - 1);
    ASSERT_NE(plte, after.end());
    EXPECT_EQ(std::vector<int>(plte + 7, plte + 10), (std::vector<int>{0x00, 0xB4, 0xEF}));
    // The rewritten bytes are recoloured again, to red: 0xFF>>3 = 31, and 31<<11 = 0xF800.
    profile::Image* red = createRecolouredImage(png, 0, png->length, 1, 0xFF0000);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(firstPixel(red), 0xF800);
    // The first image was decoded before the second rewrite, so changing the caller's bytes again
    // does not touch its pixels.
    EXPECT_EQ(firstPixel(accent), 0x05BD) << "the first image keeps its colour";
}

TEST_F(PromotionPackTest, APngWithoutAPaletteEntryToRecolourIsDecodedUnchanged) {
    profile::test::PngSpec rgb;
    rgb.rows = {{0x10, 0x20, 0x30}};
    // Neither PNG has a palette entry at index 1: one has no palette at all, and the other has a
    // single entry. The bytes must stay as they were, and the pixel must not turn red.
    const struct {
        const char* name;
        tools::Bytes png;
    } cases[] = {
        {"no PLTE", profile::test::encodePng(rgb)},
        {"a one-entry PLTE", palettePng({0x00, 0xFF, 0x00}, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::ByteArray* png = byteArrayOf(c.png);
        profile::Image* image = createRecolouredImage(png, 0, png->length, 1, 0xFF0000);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(tools::Bytes(png->data(), png->data() + png->length), c.png);
        EXPECT_NE(firstPixel(image), 0xF800);
    }
}

// Runs steps -1 to 3: the font from step 2 gives the glyph widths for line fitting, and step 3
// makes the featured text.
class PromotionTextTest : public PromotionPackTest {
protected:
    void SetUp() override {
        PromotionPackTest::SetUp();
        ASSERT_TRUE(loadConfiguration());
        for (int step = -1; step <= 3; ++step) {
            loadStep(step);
        }
    }
};

TEST_F(PromotionTextTest, TheFeaturedTextIsPreparedForTheBitmapFont) {
    // The page's text width: 480 less twice (the 24-pixel arrow + 8) = 416, 34 glyphs of 12.
    ASSERT_EQ(pageTextWidth(), 416);
    // Three words and two blanks make 32 glyphs, 384 pixels, which fit. Adding the fourth word
    // would make 43 glyphs, 516 pixels, so the line breaks at the last blank.
    const std::string longWords = "AAAAAAAAAA BBBBBBBBBB CCCCCCCCCC DDDDDDDDDD";
    const std::string wide(40, 'W');
    const struct {
        const char* name;
        std::u16string input;
        const char* expected; // null: dropped
    } cases[] = {
        {"upper-cased", u"play now", "PLAY NOW"},
        {"kept characters", u"A{B}\u0082C\u00E9D\u001FE z",
         "AB\x82"
         "CDE Z"},
        {"line feed and escapes", u"ONE\nTWO\\nTHREE", "ONE\nTWO\nTHREE"},
        {"escape in capitals", u"ONE\\NTWO", "ONE\nTWO"},
        {"three lines kept", u"1\n2\n3\n4\n5", "1\n2\n3"},
        {"split at the last blank", std::u16string(longWords.begin(), longWords.end()),
         "AAAAAAAAAA BBBBBBBBBB CCCCCCCCCC\nDDDDDDDDDD"},
        {"a word too wide is cut", std::u16string(wide.begin(), wide.end()), nullptr},
        {"splits count towards the lines", u"X\n" + std::u16string(wide.begin(), wide.end()) + u"\nY",
         nullptr},
        {"empty", u"", nullptr},
        {"the no-link word", u"none", nullptr},
        {"the off text", u" 0 ", nullptr},
    };
    // 416 / 12 allows 34 glyphs, so a 40-glyph word becomes 33 letters plus a hyphen, then the
    // remaining 7 letters on the next line.
    const std::string cut = std::string(33, 'W') + "-\n" + std::string(7, 'W');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* input = runtime::newObject<String>();
        // char16_t and jchar are both 16-bit code units, so the test's literal is passed unit for
        // unit.
        input->initUnits(reinterpret_cast<const runtime::jchar*>(c.input.data()),
                         static_cast<int>(c.input.size()));
        String* result = expandText(input);
        std::string expected = c.expected != nullptr ? c.expected : "";
        // These two cases build their expected text here, replacing the null from the table. An
        // empty expected text means expandText must return null.
        if (std::string(c.name) == "a word too wide is cut") {
            expected = cut;
        } else if (std::string(c.name) == "splits count towards the lines") {
            expected = "X\n" + std::string(33, 'W') + "-\n" + std::string(7, 'W');
        }
        if (expected.empty()) {
            EXPECT_EQ(result, nullptr);
        } else {
            ASSERT_NE(result, nullptr);
            std::string got;
            for (int i = 0; i < result->length(); ++i) {
                got.push_back(static_cast<char>(result->charAt(i)));
            }
            EXPECT_EQ(got, expected);
        }
    }
}

// The objects of a loaded screen, as hidden addresses.
[[gnu::noinline]] std::vector<std::uintptr_t> loadedObjects() {
    GameStatics* s = statics();
    std::vector<std::uintptr_t> hidden;
    for (runtime::Object* object : {static_cast<runtime::Object*>(s->promoImages.get()),
                                    static_cast<runtime::Object*>(s->promoFontImages.get()),
                                    static_cast<runtime::Object*>(s->promoGlyphTable.get()),
                                    static_cast<runtime::Object*>(s->promoTexts.get()),
                                    static_cast<runtime::Object*>(s->promoPageImages.get()),
                                    static_cast<runtime::Object*>(s->promoListIcons.get()),
                                    static_cast<runtime::Object*>(s->promoBadgeImage.get()),
                                    static_cast<runtime::Object*>(s->promoFeaturedText.get()),
                                    (*s->promoImages)[kLeftArrow], (*s->promoFontImages)[kFontRed]}) {
        EXPECT_NE(object, nullptr);
        hidden.push_back(runtime::gctest::hide(object));
    }
    return hidden;
}

[[gnu::noinline]] void loadEverything() {
    ASSERT_TRUE(loadConfiguration());
    for (int step = -1; step <= lastLoadStep(); ++step) {
        loadStep(step);
    }
}

TEST_F(PromotionPackTest, ReleasingEverythingLeavesNothingOfTheScreenHeld) {
    // Addresses are compared, so nothing may collect in between.
    const bool stress = runtime::gcStress();
    runtime::setGcStress(false);
    usePromotionOn();
    loadEverything();
    const std::vector<std::uintptr_t> hidden = loadedObjects();
    // Argument 1 releases the whole screen: the shared images, the texts and the featured text go
    // too, unlike the page-only release tested next.
    releasePageData(1);
    GameStatics* s = statics();
    EXPECT_EQ(s->promoImages.get(), nullptr);
    EXPECT_EQ(s->promoTexts.get(), nullptr);
    EXPECT_EQ(s->promoFeaturedText.get(), nullptr);
    runtime::clearDeadStack();
    application.getObjectManager()->gc(0);
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        // After a full collection, no hidden address may still be listed by the object manager, so
        // nothing else was holding the released objects.
        EXPECT_FALSE(runtime::gctest::isListed(application.getObjectManager(), hidden[i])) << i;
    }
    // The catalogue stays for the next opening.
    EXPECT_EQ(s->promoAvailableCount, 6);
    EXPECT_NE(s->promoLinks.get(), nullptr);
    runtime::setGcStress(stress);
}

TEST_F(PromotionPackTest, ReleasingThePageDataKeepsTheFontAndTexts) {
    usePromotionOn();
    loadAll();
    // Argument 0 drops only the page images, the badge and the list icons, and keeps the font,
    // texts and shared images for the next pages.
    releasePageData(0);
    GameStatics* s = statics();
    EXPECT_EQ(s->promoPageImages.get(), nullptr);
    EXPECT_EQ(s->promoBadgeImage.get(), nullptr);
    EXPECT_EQ(s->promoListIcons.get(), nullptr);
    EXPECT_NE(s->promoFontImages.get(), nullptr);
    EXPECT_NE(s->promoTexts.get(), nullptr);
    EXPECT_NE(s->promoImages.get(), nullptr);
}

TEST_F(PromotionPackTest, TheVisitedMarkerOutlivesTheRun) {
    testing_support::TemporaryRoot root;
    std::filesystem::create_directories(root.path() / "Brenvale" / "Tarnwick");
    const testing_support::StoreRows rows(root.path() / "Brenvale" / "Tarnwick");
    // The first call looks up the store and keeps its answer in promoVisitKnown and promoVisited.
    EXPECT_FALSE(wasVisited());
    // The answer is kept: a marker made behind its back is not seen in this run.
    rows.createStore("promoseen");
    EXPECT_FALSE(wasVisited());
    rows.removeStore("promoseen");
    // Marking sets the kept answer and creates the store, so both the current run and later runs
    // see the visit.
    markVisited();
    EXPECT_TRUE(wasVisited());
    EXPECT_TRUE(rows.hasStore("promoseen"));
    // A fresh run over the same folder knows nothing yet and finds the store.
    statics()->promoVisitKnown = 0;
    statics()->promoVisited = 0;
    EXPECT_TRUE(wasVisited());
}

// The game booted on the sample archives reads its configuration through its own archive opener.
class PromotionOnSampleGameTest : public SampleGameHarness {};

TEST_F(PromotionOnSampleGameTest, TheSampleArchiveLeavesThePromotionOff) {
    ASSERT_TRUE(runStartupLoading());
    GameStatics* s = statics();
    EXPECT_FALSE(s->promotionEntriesOffered);
    // Points the promotion at the game's own midlet, so the properties come from the booted game
    // and not from the test map.
    s->promoMidlet = s->midlet.get();
    ASSERT_TRUE(loadConfiguration());
    EXPECT_FALSE(s->promotionAvailable);
    EXPECT_EQ(s->promoAvailableCount, 0);
}

class PromotionOnArchiveTest : public SampleGameHarness {
protected:
    void SetUp() override {
        sampleArchive = "data-promo.bar";
        SampleGameHarness::SetUp();
    }
};

// With the promotion-on archive, all six pages enable. The full load ends with the pack closed and
// no runtime exception pending.
TEST_F(PromotionOnArchiveTest, ThePromotionOnArchiveEnablesEveryPageAndLoadsWhole) {
    ASSERT_TRUE(runStartupLoading());
    GameStatics* s = statics();
    s->promoMidlet = s->midlet.get();
    s->promoScreenWidth = kScreenWidth;
    ASSERT_TRUE(loadConfiguration());
    EXPECT_TRUE(s->promotionAvailable);
    EXPECT_EQ(enabledPages(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    for (int step = -1; step <= lastLoadStep(); ++step) {
        loadStep(step);
    }
    EXPECT_EQ(lastLoadStep(), 9);
    EXPECT_NE(imageAt(s->promoPageImages, 5), nullptr) << "the closing page's image";
    EXPECT_NE(s->promoFeaturedText.get(), nullptr);
    EXPECT_EQ(s->promoEntryCount, 0);
    EXPECT_FALSE(runtime::exceptionPending());
}

} // namespace
} // namespace game::testing
