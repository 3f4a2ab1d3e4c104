// The information screens' texts and input helpers on the generated sample data, in the game
// booted under the headless host: every coach, scout and news-template record of the data set
// has a name (and the coach and scout records a two-letter code), every player's value reads as
// a money text without a minus sign in each display currency, and the main menu's highlight moves
// by the up and down keys. Beside them the check that the input helpers and the money text are
// answered through the information screens' slot, with no stand-in logged.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerValue.h"
#include "game/core/GameStatics.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "headless/FrontEndScript.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/CaseSize.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::info::sample_information_texts_test {
namespace {

using runtime::jint;
using testing_support::textOf;

constexpr jint kTeam = 5;

class SampleInformationTextsTest : public testing::SampleGameHarness {
protected:
    static GameStatics* s() { return statics(); }
};

// One new game for both checks: the loading is most of their time.
TEST_F(SampleInformationTextsTest, EveryRecordHasANameAndEveryPlayersValueReadsWithoutAMinusSign) {
    loadNewGame(kTeam);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const block = s();
    ASSERT_NE(block->setUpRecords.get(), nullptr);
    for (jint i = 0; i < club::kCoachCount; ++i) {
        EXPECT_FALSE(textOf(getRecord18Name(i)).empty()) << "coach " << i;
        EXPECT_EQ(textOf(getRecord18Code(i)).size(), 2u) << "coach " << i;
    }
    for (jint i = 0; i < club::kScoutCount; ++i) {
        EXPECT_FALSE(textOf(club::extraName(i)).empty()) << "scout " << i;
        EXPECT_EQ(textOf(getRecord10Code(i)).size(), 2u) << "scout " << i;
    }
    for (jint i = 0; i < club::kNewsTemplateCount; ++i) {
        EXPECT_FALSE(textOf(getStridedRecordName(i)).empty()) << "template " << i;
    }

    block->menuState = 0;
    block->ratioDenominatorIndex = 0;
    const std::string minus = textOf(runtime::getConstantString(24));
    // Under the sanitizers a sample of the players; of them, a sparser one collecting at every
    // allocation.
    constexpr testing_support::CaseSize kPlayerStep{1, 7, 211};
    const jint step = testing_support::sizeForThisBuild("player step", kPlayerStep);
    ASSERT_GT(block->playerCount, 0);
    for (jint currency = 0; currency < block->ratioTable->length; ++currency) {
        block->ratioNumeratorIndex = currency;
        for (jint p = 0; p < block->playerCount; p += step) {
            const testing_support::StressMode mode(testing_support::stressedItem(kPlayerStep, p));
            const std::string text = textOf(formatMoney(club::getPlayerValue(p, 1)));
            ASSERT_EQ(text.find(minus), std::string::npos)
                << "player " << p << " in currency " << currency << ": " << text;
        }
    }
}

TEST_F(SampleInformationTextsTest, TheMainMenusHighlightMovesByTheUpAndDownKeys) {
    ASSERT_TRUE(runToFirstRunQuestion());
    testing::FrontEndScript script{harness};
    ASSERT_TRUE(script.runToMainMenu()) << script.failure();
    script.frames(30);
    // A first run has no career yet (the new-career reset leaves no club): the main menu opens on
    // its first item.
    ASSERT_EQ(s()->menuSelection, 0) << "the main menu opens on its first item";
    script.pressKey(SDLK_UP);
    script.frames(10);
    ASSERT_EQ(s()->menuSelection, 0);
    script.pressKey(SDLK_UP);
    script.frames(10);
    EXPECT_EQ(s()->menuSelection, 0) << "up on the first item stays there";
    script.pressKey(SDLK_DOWN);
    script.frames(10);
    EXPECT_GT(s()->menuSelection, 0) << "down moves the highlight off the first item";
    script.pressKey(SDLK_UP);
    script.frames(10);
    EXPECT_EQ(s()->menuSelection, 0) << "up moves it back onto item 0";
    script.pressKey(SDLK_RETURN);
    for (int i = 0; i < 60 && s()->popupActive == 0; ++i) {
        script.frames(1);
    }
    EXPECT_EQ(s()->popupActive, 1) << "fire on item 0 opens the career pop-up";
}

class InformationScreenSlotTest : public testing_support::GameRuntimeTest {};

TEST_F(InformationScreenSlotTest, TheInputHelpersAndTheMoneyTextAnswerThroughTheSlot) {
    core::InformationScreenServices& slot = core::informationScreenServices();
    GameStatics* const block = game::statics();
    block->pressedKeys = 0x40;
    EXPECT_EQ(slot.cycleValueByKeys(0x40, 0x4, 0, 11, 0), 10);
    EXPECT_EQ(slot.stepValueByKeys(0x40, 0x4, 3, 5, 0), 2);
    block->pressedKeys = 0;
    block->touchReleased = 1;
    block->pointerReleaseX = 100;
    block->pointerReleaseY = 300;
    EXPECT_EQ(slot.listRowAtPointer(12, 190, 456, 80, 80, 3, -1, 0, 0), 1);
    EXPECT_EQ(slot.listRowAtPointerSimple(12, 190, 456, 80, 80, 3, 0), 1);
    EXPECT_EQ(slot.pickOfThreeAreas(90, 92, 286, 92, 20, 60, 260, 80), 0);
    block->pointerReleaseX = 230;
    block->pointerReleaseY = 600;
    EXPECT_EQ(slot.isActionButtonTouched(4, 4), 1);
    block->menuState = 0;
    EXPECT_EQ(textOf(slot.formatMoney(12345)), textOf(formatMoney(12345)));
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("interim:"), std::string::npos) << line;
    }
}

} // namespace
} // namespace game::info::sample_information_texts_test
