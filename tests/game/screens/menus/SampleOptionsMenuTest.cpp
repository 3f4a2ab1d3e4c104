// The options and save menu on the generated sample data, in the game booted under the headless
// host: a new career's first day, the menu opened, and its first frame compared pixel for pixel
// with tests/fixtures/menus/options_menu.png; then a save through its rows writes the game's
// stores into the programs folder and shows the saved notice.
//
// The list rows, value boxes and pop-ups are the management screens' painters, which paint
// nothing yet: the golden frame holds what the menu draws itself (the backdrop and the separator
// lines).
//
// After a deliberate change of what the menu draws, rewrite the golden with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleOptionsMenu*'
// and look at the rewritten image before committing it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DataSets.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "headless/StoreRows.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus::sample_options_menu_test {
namespace {

using runtime::jint;

constexpr jint kSampleUserTeam = 3;
constexpr jint kOptions = 16384;

class SampleOptionsMenuTest : public testing::SampleGameHarness {
protected:
    // The menu opened on the new career's first day, its first frame drawn over a cleared screen
    // (the menu has no backdrop of its own to paint yet).
    void openOptions() {
        startCareer(kSampleUserTeam);
        GameStatics* const s = statics();
        s->currentGraphics = s->backBufferGraphics;
        core::clearScreen(0);
        core::menuStateServices().setMenuState(kOptions);
        harness.runFrames(1);
    }
};

TEST_F(SampleOptionsMenuTest, TheOptionsMenusFirstFrame) {
    openOptions();
    ASSERT_EQ(statics()->menuState, kOptions);
    testing::expectBackBufferGolden("menus/options_menu.png");
}

TEST_F(SampleOptionsMenuTest, ASaveFromTheMenuWritesTheStoresAndShowsTheNotice) {
    openOptions();
    GameStatics* const s = statics();
    // A tap on the first row highlights and confirms it; the question opens after the hub's delay.
    harness.runFrames(3);
    harness.tap(harness.framesRun(), 240, 110);
    for (int frame = 0; frame < 12 && s->popupActive == 0; ++frame) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->popupActive, 1);
    // The keys wait while the question's arrow slides onto its first choice (from the frame that
    // first paints the question).
    harness.runFrames(1);
    for (int frame = 0; frame < 12 && s->menuChoiceMoving != 0; ++frame) {
        harness.runFrames(1);
    }
    harness.key(harness.framesRun(), SDLK_RETURN);
    for (int frame = 0; frame < 4 && s->noticeActive == 0; ++frame) {
        harness.runFrames(1);
    }
    EXPECT_EQ(s->noticeActive, 1);
    EXPECT_EQ(s->justSaved, 1);
    EXPECT_TRUE(testing_support::StoreRows(root->path() / "Brenvale" / "Tarnwick").hasRecord("gamesave"));
}

} // namespace
} // namespace game::menus::sample_options_menu_test

namespace game::menus::sample_options_menu_test {
namespace {

// The currency a player chooses is the one he reads: each currency's name (the options' value)
// goes with the glyph every amount draws ('$' in a text is the currency glyph: the glyph at
// '$' - 2 + the currency's index in the font's character map), and the choice, kept in the
// settings store, is the currency named, drawn and converted to after a relaunch.
TEST_F(SampleOptionsMenuTest, TheCurrencyChosenIsTheOneNamedDrawnAndKept) {
    startCareer(kSampleUserTeam);
    GameStatics* const s = statics();
    const runtime::String* const map = runtime::getConstantString(123);
    std::u16string glyphs;
    for (jint i = 0; i < map->length(); ++i) {
        glyphs += static_cast<char16_t>(map->charAt(i));
    }
    const std::size_t dollarSign = glyphs.find(u'$');
    ASSERT_NE(dollarSign, std::u16string::npos);
    ASSERT_GE(dollarSign, 2u);
    const std::pair<char16_t, const char*> expected[] = {
        {u'\u20AC', "Euro"}, {u'\u00A3', "Pound"}, {u'$', "Dollar"}};
    for (jint currency = 0; currency < 3; ++currency) {
        const char16_t glyph = glyphs[dollarSign - 2 + static_cast<std::size_t>(currency)];
        EXPECT_EQ(glyph, expected[currency].first) << "currency " << currency;
        EXPECT_EQ(testing_support::textOf(core::getText((*s->currencyTexts)[currency])),
                  expected[currency].second)
            << "the name of currency " << currency << " is not that of its glyph";
    }
    // The dollar chosen and saved with the settings; the next launch reads the settings back.
    // A career's options take the change on the frame after the key (their row calls it each frame).
    setCurrency(2);
    setCurrency(2);
    ASSERT_EQ(s->ratioNumeratorIndex, 2);
    ASSERT_TRUE(resources::persistThreeStatics(1));
    s->ratioNumeratorIndex = 0;
    s->currencyFrameBase = 0;
    ASSERT_TRUE(resources::persistThreeStatics(0));
    EXPECT_EQ(s->currencyFrameBase, 2) << "the dollar's glyph";
    EXPECT_EQ(s->ratioNumeratorIndex, 2) << "the dollar named and converted to, not the euro";
}

} // namespace
} // namespace game::menus::sample_options_menu_test
