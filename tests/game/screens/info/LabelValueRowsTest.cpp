// The label-value row (the label whole, the value box beside it or shifted under it, wrapping at
// x 452) and the yes/no dialog step over frames of touches and keys: the focus move and its latch,
// the answer on a release, the confirm key held back by a pending or latched touch, and the
// one-button form.
#include "game/screens/info/pages/LabelValueRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/services/ManagementServices.h"
#include "runtime/String.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/TextFixture.h"

namespace game::info {

namespace {

using runtime::jint;
using testing::DrawnLine;

constexpr jint kButtonRow = 400;
constexpr jint kOnYes = 150;
constexpr jint kOnNo = 330;
constexpr jint kOnSingle = 240;

class LabelValueRowsTest : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        statics()->fontLineHeights = runtime::newByteArray(1);
        (*statics()->fontLineHeights)[0] = 22;
        statics()->touchListRow = kButtonRow;
        statics()->topState = 4;
    }
    static runtime::String* str(const char* text) { return runtime::newStringFromCString(text); }
    // The frame's input: a touch held and/or released at x on the button row, the confirm key.
    static void input(const bool held, const bool released, const jint x, const bool fire) {
        GameStatics* const block = statics();
        block->touchDown = held ? 1 : 0;
        block->touchPressedNow = held ? 1 : 0;
        block->touchReleased = released ? 1 : 0;
        block->pointerPressX = held ? x : -100;
        block->pointerPressY = kButtonRow + 40;
        block->pointerReleaseX = released ? x : -100;
        block->pointerReleaseY = kButtonRow + 40;
        block->pressedKeys = fire ? core::kKeyFire : 0;
        block->frameKeys = block->pressedKeys;
    }

    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};

private:
    runtime::ScopedService<core::ManagementServices> painterScope{&core::installManagementServices, painter};
};

TEST_F(LabelValueRowsTest, TheLabelIsDrawnWholeAndTheValueBesideOrUnderIt) {
    // Glyphs are 9 wide, 1 apart: "AB" measures 19.
    drawLabelValueRow(str("AB"), str("CD"), 30, 100, 0);
    EXPECT_EQ(recorder.take(),
              (std::vector<DrawnLine>{{"AB", 30, 100, 1, 0, 0}, {"CD", 30 + 19 + 24, 100, 1, 0, 1}}));
    drawLabelValueRow(str("AB"), str("CD"), 30, 100, 1);
    EXPECT_EQ(recorder.take(), (std::vector<DrawnLine>{{"AB", 30, 100, 1, 0, 0},
                                                       {"CD", 30 + 19 + 24 - 20, 100 + 22, 1, 0, 1}}));
    // A missing label draws nothing and takes no room.
    drawLabelValueRow(nullptr, str("CD"), 30, 100, 0);
    EXPECT_EQ(recorder.take(), (std::vector<DrawnLine>{{"CD", 54, 100, 1, 0, 1}}));
}

TEST_F(LabelValueRowsTest, AValuePastTheRightEdgeWrapsUnderItsFirstLine) {
    // From x 73 to 452 there is room for 37 glyphs: three words of 15 make two lines.
    drawLabelValueRow(str("AB"), str("AAAAAAAAAAAAAAA BBBBBBBBBBBBBBB CCCCCCCCCCCCCCC"), 30, 100, 0);
    const std::vector<DrawnLine> lines = recorder.take();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].x, 73);
    EXPECT_EQ(lines[2].x, 73);
    EXPECT_EQ(lines[1].y, 100);
    EXPECT_GT(lines[2].y, lines[1].y);
    EXPECT_EQ(lines[2].text.substr(0, 1), "C");
}

// One frame of input for the dialog step.
struct Frame {
    const char* name;
    bool held;     // a touch is held at x on the button row
    bool released; // a touch was released at x on the button row
    jint x;
    bool fire;        // the confirm key was pressed
    bool latchBefore; // menuChoiceMoving as the frame starts
    jint answer;
    jint focus;        // menuChoice after the frame
    bool latchAfter;   // menuChoiceMoving after the frame
    bool confirmAfter; // questionTouched after the frame
};

TEST_F(LabelValueRowsTest, TheDialogStepOverFramesOfTouchesAndKeys) {
    struct Script {
        const char* name;
        jint focus; // menuChoice as the dialog opens
        std::vector<Frame> frames;
    };
    const Script scripts[] = {
        {"a touch on the focused button answers on its release",
         0,
         {{"press", true, false, kOnYes, false, false, kDialogNoAnswer, 0, false, false},
          {"release", false, true, kOnYes, false, false, kDialogYes, 0, false, false}}},
        {"a touch on the other button moves the focus and waits for the latch",
         0,
         {{"press", true, false, kOnNo, false, false, kDialogNoAnswer, 1, true, false},
          {"release while latched", false, true, kOnNo, false, true, kDialogNoAnswer, 1, true, true},
          {"latch cleared", false, false, 0, false, false, kDialogNo, 1, false, false}}},
        {"a further touch while a release waits on the latch is ignored",
         1,
         {{"release on yes", false, true, kOnYes, false, false, kDialogNoAnswer, 0, true, true},
          {"touch on no meanwhile", true, false, kOnNo, false, true, kDialogNoAnswer, 0, true, true},
          {"latch cleared", false, false, 0, false, false, kDialogYes, 0, false, false}}},
        {"the confirm key answers the focused button",
         1,
         {{"fire", false, false, 0, true, false, kDialogNo, 1, false, false}}},
        {"the confirm key is ignored while latched",
         0,
         {{"fire latched", false, false, 0, true, true, kDialogNoAnswer, 0, true, false}}},
        {"the confirm key is ignored while a touch is pending",
         0,
         {{"fire with a touch held elsewhere", true, false, 20, true, false, kDialogNoAnswer, 0, false,
           false},
          {"fire with a release elsewhere", false, true, 20, true, false, kDialogNoAnswer, 0, false, false}}},
    };
    GameStatics* const block = statics();
    for (const Script& script : scripts) {
        block->menuChoice = script.focus;
        block->menuChoiceMoving = 0;
        block->questionTouched = 0;
        for (const Frame& frame : script.frames) {
            const std::string where = std::string(script.name) + ": " + frame.name;
            input(frame.held, frame.released, frame.x, frame.fire);
            block->menuChoiceMoving = frame.latchBefore ? 1 : 0;
            block->leftSoftKeyTaken = 0;
            block->rightSoftKeyTaken = 1;
            EXPECT_EQ(yesNoDialogStep(str("Q"), 1), frame.answer) << where;
            EXPECT_EQ(block->menuChoice, frame.focus) << where;
            EXPECT_EQ(block->menuChoiceMoving != 0, frame.latchAfter) << where;
            EXPECT_EQ(block->questionTouched != 0, frame.confirmAfter) << where;
            if (frame.fire && frame.answer != kDialogNoAnswer) {
                EXPECT_EQ(block->leftSoftKeyTaken, 1) << where;
                EXPECT_EQ(block->rightSoftKeyTaken, 0) << where;
            }
        }
    }
    EXPECT_EQ(calls.take().front(), "paintMessageBox Q 0,0,-1,2,1");
}

TEST_F(LabelValueRowsTest, TheOneButtonFormClosesOnTheKeyOrAReleaseInItsButton) {
    struct Case {
        const char* name;
        bool held;
        bool released;
        jint x;
        bool fire;
        jint answer;
    };
    const Case cases[] = {
        {"nothing", false, false, 0, false, kDialogNoAnswer},
        {"held in the button", true, false, kOnSingle, false, kDialogNoAnswer},
        {"released in the button", false, true, kOnSingle, false, kDialogYes},
        {"released outside it", false, true, kOnYes, false, kDialogNoAnswer},
        {"the confirm key", false, false, 0, true, kDialogYes},
    };
    for (const Case& c : cases) {
        input(c.held, c.released, c.x, c.fire);
        EXPECT_EQ(yesNoDialogStep(str("N"), 0), c.answer) << c.name;
    }
    EXPECT_EQ(calls.take().front(), "paintMessageBox N 0,0,-1,1,0");
}

} // namespace

} // namespace game::info
