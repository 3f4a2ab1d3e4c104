// The message box over the recording double: its layout and text y by line count, the tall
// layout's shift, the buttons, labels and palettes of every mode and of state 264, the title by
// mode and state, the arrow's slide onto each button with the keys ignored meanwhile and no wrap
// at either end, and the screen's scrolling text box left as it was. Then the notice of state
// 513, the list row's markers and formation code, and the squad panel's shaded rows.
#include "game/screens/management/frame/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/KeyMasks.h"
#include "game/screens/management/frame/MenuFrame.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/Service.h"
#include "runtime/String.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/game/support/AnimationSprites.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;
using runtime::String;

// Records the y of each line the text boxes draw.
class LineRecorder final : public sprites::TextLineDrawer {
public:
    // Keeps only the y of each drawn line; the layout test compares the first of them.
    void drawSubString(profile::Graphics* /*g*/, String* /*text*/, const jint /*start*/, const jint /*end*/,
                       const jint /*x*/, const jint y, const jint /*anchor*/, const jint /*font*/,
                       const jint /*palette*/) override {
        ys.push_back(y);
    }
    std::vector<jint> ys;
};

// A text of n lines ("L1^L2^..."), narrow enough never to wrap.
String* linesText(const int n) {
    // Joins the lines with '^'; n = 3 gives "L1^L2^L3".
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += (i > 1 ? "^" : "") + std::string("L") + std::to_string(i);
    }
    return runtime::newStringFromCString(text.c_str());
}

class MessageBoxTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        // The arrow: any animated instance (the recorder shows where it is painted).
        block()->messageBoxArrowInstance = runtime::newObject<sprites::ASpriteInstance>(
            testing::spriteWithAnimations(std::vector<int>(17, 2), 20), 0, 0);
        // The recorder logs the instance as "instance @x,y", so the tests read the arrow's place
        // from that call.
        block()->messageBoxArrowInstance->setAnim(16);
        block()->menuState = 32;
        // The box draws its buttons around this y: button frames at 360, labels at 372 and the
        // arrow at 392.
        block()->menuCursorY = 372; // as every change of the top-level state leaves it
    }
    // The box of a one-line text in mode, with its calls.
    Calls box(const jint mode, const jint yOffset = 0) {
        recorder.calls.clear();
        paintMessageBox(runtime::newStringFromCString("Sure?"), 0, yOffset, -1, mode, 1);
        return recorder.take();
    }
    static std::string frame(const jint frame, const jint x, const jint y) {
        return "interface " + std::to_string(frame) + " @" + std::to_string(x) + "," + std::to_string(y);
    }
    static std::string arrowAt(const jint x, const jint y) {
        return "instance @" + std::to_string(x) + "," + std::to_string(y);
    }
    static std::string text(const std::string& s, const jint x, const jint y, const jint palette) {
        return "text '" + s + "' @" + std::to_string(x) + "," + std::to_string(y) + " a2 p" +
               std::to_string(palette);
    }
    // Arrow resting on choice with the arrow's x where it rests.
    void restOn(const jint choice, const jint x) {
        // Equal chosen and shown choices with the moving flag clear put the arrow at rest, so a
        // paint draws it at x without sliding.
        block()->menuChoice = choice;
        block()->menuChoiceShown = choice;
        block()->menuChoiceMoving = 0;
        block()->menuCursorX = x;
    }
};

// Up to four lines use frame 15 at y 188; five or more use the taller frame 17 at y 151. At
// yOffset -10 the tall frame and text move up 10. At -11 the frame is at 188 - 11 = 177 and the
// first line at 313 - 11, with no 37 taken off.
TEST_F(MessageBoxTest, TheLayoutAndTheTextYFollowTheLineCount) {
    LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> scope{&sprites::installTextLineDrawer, lines};
    struct Case {
        int lines;
        jint yOffset;
        std::string frame;
        jint firstLineY; // -1: no line drawn
    };
    const Case cases[] = {
        {0, 0, frame(15, 48, 188), -1},         {4, 0, frame(15, 48, 188), 250},
        {5, 0, frame(17, 48, 151), 313 - 37},   {5, -10, frame(17, 48, 141), 313 - 47},
        {5, -11, frame(17, 48, 177), 313 - 11}, {9, 0, frame(17, 48, 151), 277 - 37},
        {10, 0, frame(17, 48, 151), 250 - 37},
    };
    for (const Case& c : cases) {
        lines.ys.clear();
        recorder.calls.clear();
        block()->lastBoxText = nullptr;
        block()->menuDrawn = 1; // the box's scroll starts over
        paintMessageBox(c.lines == 0 ? nullptr : linesText(c.lines), 0, c.yOffset, -1, 99, 1);
        const Calls calls = recorder.take();
        ASSERT_FALSE(calls.empty()) << c.lines;
        EXPECT_EQ(calls[0], c.frame) << c.lines << " lines at " << c.yOffset;
        if (c.firstLineY < 0) {
            EXPECT_TRUE(lines.ys.empty()) << c.lines;
        } else {
            ASSERT_FALSE(lines.ys.empty()) << c.lines;
            EXPECT_EQ(lines.ys[0], c.firstLineY) << c.lines << " lines at " << c.yOffset;
        }
    }
    // Below five lines the text y falls by 9 per line: 286, 277 for one line, 250 for four. The
    // tall layout gives 313 for five, 277 for nine and 250 for ten.
    const std::pair<int, jint> textY[] = {{0, 286}, {1, 277}, {4, 250}, {5, 313}, {9, 277}, {10, 250}};
    for (const auto& [n, y] : textY) {
        EXPECT_EQ(messageBoxTextY(n, n > 4 ? 2 : 0), y) << n;
    }
    recorder.calls.clear();
    paintMessageBox(linesText(1), 0, 0, -1, 99, 1);
    EXPECT_EQ(recorder.take()[1], "text 'L1' @240,276 a2 p0") << "one line is centred";
}

TEST_F(MessageBoxTest, EachModeShowsItsButtonsLabelsAndPalettes) {
    const std::string yes = textOf(368);
    const std::string no = textOf(367);
    const std::string cancel = textOf(358);
    const std::string ok = textOf(228);
    const std::string question = textOf(742);
    const std::string plain = textOf(745);

    restOn(1, 334);
    // Two buttons: frames at x 104 and 286, labels at 150 and 334. The chosen label (choice 1, No)
    // has palette 1, and the arrow stands 20 below it at (334,392).
    EXPECT_EQ(box(2), (Calls{frame(15, 48, 188), frame(112, 104, 360), text(yes, 150, 372, 0),
                             frame(112, 286, 360), text(no, 334, 372, 1), arrowAt(334, 392),
                             text("Sure?", 240, 276, 0), text(question, 240, 203, 1)}));
    // A two-button box also sets the touch row to 341 and the menu's item count to 2.
    EXPECT_EQ(block()->touchListRow, 341);
    EXPECT_EQ(block()->menuItemCount, 2);

    // In state 264, confirm steps 0 and 1 replace the second button with frame 113 and a Cancel
    // label; step 2 keeps the plain No button.
    block()->menuState = 264;
    for (const jint step : {0, 1, 2}) {
        block()->confirmStep = step;
        const Calls calls = box(2);
        const bool variant = step != 2;
        EXPECT_EQ(calls[3], variant ? frame(113, 334, 360) : frame(112, 286, 360)) << step;
        EXPECT_EQ(calls[4], text(variant ? cancel : no, 334, 372, 1)) << step;
    }
    block()->menuState = 32;

    restOn(2, 331);
    // Three buttons: two frame 112 buttons at 66 and 166 and a frame 113 button at 330. The rest x
    // for choice 2 is 331, one right of its label.
    EXPECT_EQ(box(3),
              (Calls{frame(15, 48, 188), frame(112, 66, 360), frame(112, 166, 360), frame(113, 330, 360),
                     text(yes, 112, 372, 0), text(no, 212, 372, 0), text(cancel, 330, 372, 1),
                     arrowAt(331, 392), text("Sure?", 240, 276, 0), text(plain, 240, 203, 1)}));
    restOn(0, 112);
    // Mode 4 uses the three-button layout with the question title; choice 0 lights Yes at 112 and
    // puts the arrow at (112,392).
    const Calls four = box(4);
    EXPECT_EQ(four[4], text(yes, 112, 372, 1));
    // The quit question's third answer stays: Cancel, as on the other three-button box.
    EXPECT_EQ(four[6], text(cancel, 330, 372, 0));
    EXPECT_EQ(four[7], arrowAt(112, 392));
    EXPECT_EQ(four.back(), text(question, 240, 203, 1));

    // Mode 99 draws no button, only the frame, the text and the plain title.
    EXPECT_EQ(box(99), (Calls{frame(15, 48, 188), text("Sure?", 240, 276, 0), text(plain, 240, 203, 1)}));

    for (const jint frameCount : {0, 4, 5, 8}) {
        block()->frameCount = frameCount;
        // An offset of -20 moves every part up 20 (188 to 168, 360 to 340, 276 to 256, 203 to
        // 183). The OK label has palette 3 on frames 0 and 4 and palette 1 on frames 5 and 8.
        EXPECT_EQ(box(1, -20),
                  (Calls{frame(15, 48, 168), frame(112, 194, 340), text(ok, 240, 352, frameCount < 5 ? 3 : 1),
                         text("Sure?", 240, 256, 0), text(plain, 240, 183, 1)}))
            << frameCount;
    }
    recorder.calls.clear();
    paintMessageBox(linesText(9), 0, 0, -1, 1, 1);
    const Calls nine = recorder.take();
    // For nine lines the OK button is at 458 - 37 + 8 = 429, with its label 12 lower at 441, as
    // 360 and 372 are in the short box.
    EXPECT_EQ(nine[1], frame(112, 194, 458 - 37 + 8)) << "nine lines drop the one button";
    EXPECT_EQ(nine[2], text(ok, 240, 470 - 37 + 8, 1));
}

TEST_F(MessageBoxTest, TheTitleFollowsTheModeAndTheState) {
    struct Case {
        jint mode;
        jint state;
        bool secondOverlay;
        bool altTitle;
        jint notice;
        jint title; // -1: none
    };
    // Mode 5 shows the title text id set below (50); modes 2 and 4 show text 742, which becomes
    // 914 in state 256 with the second overlay open. Modes 1 and 3 show text 745. Mode 1 shows 743
    // with the alternative title and notice 1, 744 in state 513 with notice 1, and 745 with notice
    // 2. State 0x10002 has no title.
    const Case cases[] = {
        {5, 32, false, false, 0, 50},      {2, 32, false, false, 0, 742},    {4, 32, false, false, 0, 742},
        {2, 256, true, false, 0, 914},     {2, 256, false, false, 0, 742},   {4, 256, true, false, 0, 914},
        {1, 32, false, false, 0, 745},     {3, 32, false, false, 0, 745},    {1, 32, false, true, 1, 743},
        {1, 513, false, false, 1, 744},    {1, 513, false, false, 2, 745},   {1, 32, false, false, 1, 745},
        {2, 0x10002, false, false, 0, -1}, {1, 0x10002, false, true, 0, -1},
    };
    for (const Case& c : cases) {
        block()->menuState = c.state;
        (*block()->overlayFlags)[1] = c.secondOverlay;
        block()->messageBoxAltTitle = c.altTitle;
        block()->noticePending = static_cast<runtime::jbyte>(c.notice);
        block()->messageBoxTitleText = 50;
        restOn(1, 334);
        const Calls calls = box(c.mode);
        const std::string last = calls.back();
        // With no title, the message text is the last call.
        if (c.title < 0) {
            EXPECT_EQ(last, text("Sure?", 240, 276, 0)) << c.mode << " in " << c.state;
        } else {
            EXPECT_EQ(last, text(textOf(c.title), 240, 203, 1)) << c.mode << " in " << c.state;
        }
    }
    (*block()->overlayFlags)[1] = 0;
}

TEST_F(MessageBoxTest, TheArrowSlidesOntoTheChosenButtonWithTheKeysIgnoredMeanwhile) {
    struct Case {
        jint mode;
        jint from;
        jint to;
        std::vector<jint> xs; // the arrow's x after each frame, the last at rest
    };
    // Each list gives the arrow's x after each paint. In mode 2 from 1 to 0 the arrow moves 48 a
    // frame, 334 to 286, 238 and 190, then stops at 150, where 142 would pass it. The rest x
    // values are 150 and 334 in mode 2, 113, 210 and 331 in mode 3, and 112, 212 and 330 in mode
    // 4.
    const Case cases[] = {
        {2, 1, 0, {286, 238, 190, 150}}, {2, 0, 1, {198, 246, 294, 334}}, {3, 1, 2, {258, 306, 331}},
        {3, 1, 0, {162, 114, 113}},      {3, 2, 1, {283, 210}},           {3, 0, 2, {209, 305, 331}},
        {4, 1, 2, {260, 308, 330}},      {4, 2, 0, {234, 138, 112}},      {4, 0, 1, {160, 212}},
    };
    for (const Case& c : cases) {
        restOn(c.from, messageBoxArrowTarget(c.mode, c.from));
        block()->menuChoice = c.to;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            // Left and right are both held on every frame of the slide, yet the chosen button must
            // not change.
            keys(core::kKeyLeft | core::kKeyRight);
            box(c.mode);
            EXPECT_EQ(block()->menuCursorX, c.xs[i])
                << c.mode << ": " << c.from << " to " << c.to << " frame " << i;
            EXPECT_EQ(block()->menuChoice, c.to) << "keys are ignored while the arrow slides";
        }
        EXPECT_EQ(block()->menuChoiceShown, c.to);
        // After the last step a paint with no input clears the moving flag.
        noInput();
        box(c.mode);
        EXPECT_FALSE(block()->menuChoiceMoving) << c.mode << ": " << c.from << " to " << c.to;
    }

    // While it slides in mode 2 no label is highlighted.
    restOn(1, 334);
    block()->menuChoice = 0;
    // The arrow's shown choice (1) differs from the chosen one (0), so this paint counts as
    // sliding and both labels have palette 0.
    const Calls sliding = box(2);
    EXPECT_EQ(sliding[2], text(textOf(368), 150, 372, 0));
    EXPECT_EQ(sliding[4], text(textOf(367), 334, 372, 0));

    // No wrap at either end.
    struct Step {
        jint mode;
        jint choice;
        jint key;
        jint after;
    };
    // Choices stop at the first and last button: right from the last or left from the first leaves
    // the choice as it was. Modes 1 and 99 ignore left and right.
    const Step steps[] = {{2, 1, core::kKeyRight, 1}, {2, 0, core::kKeyLeft, 0},  {2, 1, core::kKeyLeft, 0},
                          {3, 2, core::kKeyRight, 2}, {3, 0, core::kKeyLeft, 0},  {4, 1, core::kKeyRight, 2},
                          {1, 1, core::kKeyLeft, 1},  {99, 1, core::kKeyRight, 1}};
    for (const Step& s : steps) {
        restOn(s.choice, messageBoxArrowTarget(s.mode, s.choice));
        keys(s.key);
        box(s.mode);
        EXPECT_EQ(block()->menuChoice, s.after) << s.mode << " from " << s.choice;
    }
}

TEST_F(MessageBoxTest, AChoiceThatReturnsToTheArrowEndsTheSlide) {
    // The cursor at 300 is only 34 from 334, the rest x for choice 1 in mode 2, so the next paint
    // puts it there in one step, and the paint after clears the flag.
    restOn(1, 300);
    block()->menuChoiceMoving = 1; // a caller started a slide, then chose the button again
    box(2);
    EXPECT_EQ(block()->menuCursorX, 334);
    box(2);
    EXPECT_FALSE(block()->menuChoiceMoving);
    restOn(1, 334);
    box(3);
    EXPECT_EQ(block()->menuCursorX, 210) << "an arrow at rest stands on its button";
}

TEST_F(MessageBoxTest, TheBoxEmptiesTheSoftKeyLabelsAndTheDefaultOnesComeBackAfterIt) {
    GameStatics* const s = block();
    String* const hire = runtime::newStringFromCString("Hire");
    struct Case {
        String* left;
        bool leftBack; // the left label is the default again after the box
        bool boxThisFrame;
    };
    // The box sets both labels to empty texts. The next soft-key paint gives the default left
    // label back (null) only if the left label was null before the box and no box was drawn this
    // frame. The right label is given back whenever no box was drawn this frame.
    for (const Case& c : {Case{nullptr, true, false}, Case{hire, false, false}, Case{nullptr, false, true}}) {
        s->softKeyLeftLabel = c.left;
        s->softKeyRightLabel = nullptr;
        box(1);
        EXPECT_EQ(testing_support::textOf(s->softKeyLeftLabel.get()), "");
        EXPECT_EQ(testing_support::textOf(s->softKeyRightLabel.get()), "");
        // menuDrawn 0 here stands for a box painted this frame.
        s->menuDrawn = c.boxThisFrame ? 0 : 1;
        paintSoftKeys(1, 1);
        recorder.calls.clear();
        EXPECT_EQ(s->softKeyLeftLabel.get() == nullptr, c.leftBack);
        EXPECT_EQ(s->softKeyRightLabel.get() == nullptr, !c.boxThisFrame);
    }
    s->menuDrawn = 1;
    paintSoftKeys(1, 1);
    recorder.calls.clear();
    EXPECT_EQ(s->softKeyLeftLabel.get(), nullptr) << "given back once no box is painted";
}

TEST_F(MessageBoxTest, TheBoxLeavesTheScreensScrollingTextBoxAsItWas) {
    GameStatics* const s = block();
    s->scrollOffset = 5;
    s->scrollPause = 7;
    s->scrollRestart = 0;
    s->menuDrawn = 1;
    String* const text = linesText(12);
    // The first frame starts with menuDrawn set and each later one with it cleared, so the box's
    // scroll restarts once and then runs on while the screen's own scroll values stay 5, 7 and 0.
    for (int frame = 0; frame < 30; ++frame) {
        ++s->menuFrames;
        paintMessageBox(text, 0, 0, -1, 1, 1);
        s->menuDrawn = 0;
        EXPECT_EQ(s->scrollOffset, 5);
        EXPECT_EQ(s->scrollPause, 7);
        EXPECT_EQ(s->scrollRestart, 0);
    }
    EXPECT_GT(s->messageBoxScrollOffset, -37)
        << "the box's own copy, restarted at the tall box's offset, ran on";
    // After the paint the box is no longer drawing text and the menu counts as handled.
    EXPECT_FALSE(s->messageBoxDrawingText);
    EXPECT_TRUE(s->menuHandled);
}

TEST_F(MessageBoxTest, TheNoticeOfState513ClosesOnFireOrItsButton) {
    struct Case {
        jint state;
        std::string input;
        bool open;
    };
    // In state 513 the notice closes on fire or on a release over its button at (240,400); a
    // release at (100,400) leaves it open. In state 512 fire does nothing and nothing is drawn.
    const Case cases[] = {{513, "none", true},
                          {513, "fire", false},
                          {513, "button", false},
                          {513, "beside", true},
                          {512, "fire", true}};
    for (const Case& c : cases) {
        block()->menuState = c.state;
        block()->noticePending = 1;
        restOn(1, 334);
        noInput();
        if (c.input == "fire") {
            keys(core::kKeyFire);
        } else if (c.input == "button") {
            releaseAt(240, 400);
        } else if (c.input == "beside") {
            releaseAt(100, 400);
        }
        recorder.calls.clear();
        updateNoticeBox();
        EXPECT_EQ(block()->noticePending != 0, c.open) << c.state << " " << c.input;
        // Only state 513 draws the notice.
        EXPECT_EQ(!recorder.take().empty(), c.state == 513) << c.state;
    }
}

TEST_F(MessageBoxTest, AListRowMarksTheSelectedRowAndShowsTheFormationCode) {
    struct Case {
        bool arrows;
        jint blink;
        jint state;
        std::string marker; // "" none
    };
    // With arrows, a selected row gets arrow module 8, 10 left of the text (x 90) in state 32 and
    // at x 40 in states 37 and 0x80008. Without arrows it gets frame 79 at (12,193) when the blink
    // value is 0, 1 or -3, and nothing at 2 or 7.
    const Case cases[] = {{true, 0, 32, "arrow module 8 @90,200"},
                          {true, 0, 37, "arrow module 8 @40,200"},
                          {true, 0, 0x80008, "arrow module 8 @40,200"},
                          {false, 0, 32, frame(79, 12, 193)},
                          {false, 1, 32, frame(79, 12, 193)},
                          {false, 2, 32, ""},
                          {false, 7, 32, ""},
                          {false, -3, 32, frame(79, 12, 193)}};
    for (const Case& c : cases) {
        block()->rowMarkerArrows = c.arrows;
        block()->rowMarkerBlink = c.blink;
        block()->menuState = c.state;
        paintListRow(runtime::newStringFromCString("Row"), 100, 200, 1);
        Calls expected;
        if (!c.marker.empty()) {
            expected.push_back(c.marker);
        }
        expected.push_back("text 'Row' @100,200 a1 p1");
        EXPECT_EQ(recorder.take(), expected) << c.arrows << " " << c.blink << " " << c.state;
    }
    // An unselected row has no marker and its text has palette 0.
    paintListRow(runtime::newStringFromCString("Row"), 100, 200, 0);
    EXPECT_EQ(recorder.take(), (Calls{"text 'Row' @100,200 a1 p0"}));

    // Record 1 of the formation table: bytes 1-4 are the code's digits.
    std::vector<std::uint8_t> records(2 * 67, 0);
    // Records are 67 bytes long, so record 1 starts at byte 67; its digits 4, 3, 2 and 1 show as
    // "4-3-2 1" between constant strings 43 and 7.
    records[67 + 1] = '4';
    records[67 + 2] = '3';
    records[67 + 3] = '2';
    records[67 + 4] = '1';
    block()->formationTable = testing_support::byteArrayOf(records);
    block()->formationTableLength = 2 * 67;
    const std::string row = textOf(530);
    const std::string code = testing_support::textOf(runtime::getConstantString(43)) + "4-3-2 1" +
                             testing_support::textOf(runtime::getConstantString(7));
    struct Formation {
        runtime::jbyte index;
        std::string shown;
    };
    // Index 1 adds the code to row text 530. Index -1 and index 2, past the two records, show the
    // row text alone.
    for (const Formation& f : {Formation{1, row + code}, Formation{-1, row}, Formation{2, row}}) {
        block()->formationIndex = f.index;
        paintListRow(core::getText(530), 30, 40, 0);
        EXPECT_EQ(recorder.take(), (Calls{"text '" + f.shown + "' @30,40 a1 p0"})) << int{f.index};
    }
}

TEST_F(MessageBoxTest, TheSquadPanelShadesSubstituteAndReserveRows) {
    const std::uint16_t substitute = rgb565(0x4242A2);
    const std::uint16_t reserve = rgb565(0x2D2872);
    struct Case {
        jint state;
        jint players;
        std::vector<jint> substitutes; // visible rows 8..18
        std::vector<jint> reserves;
    };
    // With eight rows scrolled off, rows 8 to 18 are visible. Rows 11 up to the player count, at
    // most row 17, have the substitute shade, and row 18 has the reserve shade when there are more
    // than 18 players. State 0x800007 shows no reserve shade.
    const Case cases[] = {
        {32, 11, {}, {}},
        {32, 17, {11, 12, 13, 14, 15, 16}, {}},
        {32, 18, {11, 12, 13, 14, 15, 16, 17}, {}},
        {32, 22, {11, 12, 13, 14, 15, 16, 17}, {18}},
        {0x800007, 22, {11, 12, 13, 14, 15, 16, 17}, {}},
    };
    block()->matchSquadCount = runtime::newIntArray(2);
    block()->rowOffset = 8;
    for (const Case& c : cases) {
        // The screen is cleared to black so unshaded rows read 0.
        graphics->setColor(0);
        graphics->fillRect(0, 0, kScreenWidth, kScreenHeight);
        block()->menuState = c.state;
        (*block()->matchSquadCount)[1] = c.players;
        paintSquadListPanel(0, 1, 1, 1, 3);
        for (jint row = 8; row <= 18; ++row) {
            // Rows are 34 high from y 124, and each is sampled at its middle: row 10 is read at
            // 124 + 2 * 34 + 17 = 209.
            const jint y = 124 + (row - 8) * 34 + 17;
            std::uint16_t expected = 0;
            for (const jint r : c.substitutes) {
                expected = r == row ? substitute : expected;
            }
            for (const jint r : c.reserves) {
                expected = r == row ? reserve : expected;
            }
            EXPECT_EQ(pixel(100, y), expected) << c.players << " players, row " << row;
            // The shade covers x 7 to 180; pixels at 6 and 181 stay black.
            EXPECT_EQ(pixel(7, y), expected) << "narrow rows start at 7";
            EXPECT_EQ(pixel(180, y), expected);
            EXPECT_EQ(pixel(6, y), 0);
            EXPECT_EQ(pixel(181, y), 0);
        }
    }
    recorder.calls.clear();
    block()->menuState = 32;
    // Outside state 260 the panel adds interface frame 128 over the base. In state 260 only the
    // base is drawn, with interface frame 4 at y 60.
    paintSquadListPanel(1, 0, -1, 1, 3);
    EXPECT_EQ(recorder.take(), (Calls{"background 0 @0,0", "interface 4 @0,0", "interface 128 @0,0"}));
    block()->menuState = 260;
    paintSquadListPanel(0, 0, -1, 1, 3);
    EXPECT_EQ(recorder.take(), (Calls{"background 0 @0,0", "interface 4 @0,60"})) << "no panel in state 260";
}

} // namespace
} // namespace game::management
