// The message box and the hint pop-up on the generated sample data, in the game booted under the
// headless host: the first-run question, the main menu's quit question with its arrow at rest
// and then slid onto the first button held down, the new-career menu once its hint pop-up has
// opened, and the manager profile's rows; compared pixel for pixel with their golden frames in
// tests/fixtures/management/.
//
// After a deliberate change of what these painters draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleMessageBox*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/screens/management/frame/SmallPanels.h"
#include "game/sprites/ASpriteInstance.h"
#include "headless/FrontEndScript.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::management::sample_message_box_test {
namespace {

using Script = testing::FrontEndScript;

class SampleMessageBoxTest : public testing::SampleGameHarness {
protected:
    Script script{harness};
};

// One run (a boot costs more than the frames): the first-run question, the quit question
// answered "no" after a touch slid its arrow to the first button and back, then the new-career
// menu's hint and the manager profile.
TEST_F(SampleMessageBoxTest, TheQuestionsTheHintAndTheManagerProfile) {
    ASSERT_TRUE(runToFirstRunQuestion());
    script.frames(3);
    testing::expectBackBufferGolden("management/first_run_question.png");

    ASSERT_TRUE(script.runToMainMenu()) << script.failure();
    ASSERT_TRUE(script.openQuitQuestion()) << script.failure();
    script.frames(4);
    EXPECT_EQ(statics()->menuChoice, 1);
    EXPECT_FALSE(statics()->menuChoiceMoving);
    testing::expectBackBufferGolden("management/quit_question.png");

    script.pressFirstPopupButton();
    script.frames(8);
    EXPECT_EQ(statics()->menuChoice, 0);
    EXPECT_EQ(statics()->menuChoiceShown, 0) << "the arrow has slid onto the first button";
    EXPECT_EQ(statics()->menuCursorX, 150);
    testing::expectBackBufferGolden("management/quit_question_pressed.png");
    script.releaseOnSecondPopupButton();
    EXPECT_EQ(statics()->secondPopupActive, 0) << "the second button answers no";
    ASSERT_EQ(statics()->menuState, Script::kMainMenu);

    // Back up to the first page of the main menu, whose first row opens the career pop-up.
    for (int i = 0; i < 10 && statics()->menuSelection != 0; ++i) {
        script.pressKey(SDLK_UP);
    }
    ASSERT_EQ(statics()->menuSelection, 0);
    script.frames(2);
    ASSERT_TRUE(script.openCareerPopup()) << script.failure();
    script.tapFirstPopupButton();
    ASSERT_TRUE(script.runUntilState(Script::kCareerMenu));
    // Without input the hint opens after four seconds; its opening animation then ends.
    const auto open = [] {
        const sprites::ASpriteInstance* const popup = statics()->hintSprite;
        return statics()->hintMode == kHintModeOpen && popup != nullptr && popup->anim == kHintOpen;
    };
    for (int i = 0; i < 200 && !open(); ++i) {
        script.frames(1);
    }
    ASSERT_TRUE(open());
    script.frames(2);
    testing::expectBackBufferGolden("management/hint_open.png");

    script.pressKey(SDLK_RETURN);
    ASSERT_TRUE(script.runUntilState(Script::kProfile));
    script.frames(3);
    testing::expectBackBufferGolden("management/manager_profile.png");
}

} // namespace
} // namespace game::management::sample_message_box_test
