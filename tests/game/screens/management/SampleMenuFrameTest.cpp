// The menu frame on the generated sample data, in the game booted under the headless host: the
// help page reached from the main menu, its header bar and title without a date or badge, and its
// soft keys, compared pixel for pixel with tests/fixtures/management/help.png.
//
// After a deliberate change of what the frame draws, rewrite the golden with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleMenuFrame*'
// and look at the rewritten image before committing it.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "headless/FrontEndScript.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::management::sample_menu_frame_test {
namespace {

using Script = testing::FrontEndScript;

class SampleMenuFrameTest : public testing::SampleGameHarness {
protected:
    Script script{harness};
};

TEST_F(SampleMenuFrameTest, TheHelpPage) {
    ASSERT_TRUE(runToFirstRunQuestion());
    ASSERT_TRUE(script.runToMainMenu()) << script.failure();
    ASSERT_TRUE(script.openHelp()) << script.failure();
    script.frames(2);
    testing::expectBackBufferGolden("management/help.png");
}

} // namespace
} // namespace game::management::sample_menu_frame_test
