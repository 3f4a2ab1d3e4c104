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

#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/services/MenuStateServices.h"
#include "headless/StoreRows.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"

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
