// The hint pop-up's state machine over an animation whose end the test sets, and the small
// painters over the recording double: the option row's arrows, the text entry's caret, the
// button row's frames and start, the icon grid's cells, cursor and keys, the training choice it
// stores, the title box and the caption.
#include "game/screens/management/frame/SmallPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/KeyMasks.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextLayout.h"
#include "runtime/String.h"
#include "runtime/System.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/game/support/AnimationSprites.h"
#include "tools/SpriteWriter.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;
using runtime::String;

// Every text argument in these tests is built here as a runtime String from a C string.
String* str(const char* text) {
    return runtime::newStringFromCString(text);
}

// Each test gets a clock it controls through `now`, so the times stored by the hint pop-up and the
// caret's settle check can be compared with exact values.
class SmallPanelsTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        // The lambda captures the fixture, so TearDown must clear the clock before the fixture is
        // destroyed, or a later call to the clock would read through a dangling pointer.
        runtime::System::setClock([this] { return now; });
        block()->menuState = 32;
    }
    void TearDown() override {
        runtime::System::setClock(nullptr);
        ManagementBench::TearDown();
    }
    // The starting time; the caret cases measure their key times back from it (now - 500, now -
    // 1201).
    runtime::jlong now = 100000;
};

TEST_F(SmallPanelsTest, TheHintPopupOpensShowsItsTextAndCloses) {
    GameStatics* const s = block();
    auto* const popup = runtime::newObject<sprites::ASpriteInstance>(
        testing::spriteWithAnimations(std::vector<int>(14, 3), 20), 0, 0);
    s->hintSprite = popup;

    // A null hint, an empty one and a whitespace-only one are all treated as blank: the step
    // request stays 0 and the recorder stays empty.
    for (String* const blank : {static_cast<String*>(nullptr), str(""), str("   ")}) {
        s->hintStepRequested = 0;
        updateHintPopup(blank);
        EXPECT_FALSE(s->hintStepRequested) << "a blank hint never runs the pop-up";
        EXPECT_TRUE(recorder.take().empty());
    }
    // hintBlock and the first overlay flag each keep the pop-up from requesting its step; each is
    // reset before the next check.
    s->hintBlock = 1;
    updateHintPopup(str("Hint"));
    EXPECT_FALSE(s->hintStepRequested) << "blocked";
    s->hintBlock = 0;
    (*s->overlayFlags)[0] = 1;
    updateHintPopup(str("Hint"));
    EXPECT_FALSE(s->hintStepRequested) << "under the first overlay";
    (*s->overlayFlags)[0] = 0;

    // A pop-up that never opened (the state starts at "open" on no animation) waits to show,
    // from now, and paints nothing.
    s->hintMode = kHintModeOpen;
    updateHintPopup(str("Hint"));
    // The pop-up falls back to closed and stamps hintTime with the clock, here 100000.
    EXPECT_EQ(s->hintMode, kHintModeClosed);
    EXPECT_EQ(s->hintTime, now);
    EXPECT_TRUE(recorder.take().empty());

    // Opening: the animation has not ended yet, then it has.
    popup->setAnim(kHintOpening, 0);
    s->hintMode = kHintModeOpening;
    // Starting the counter at 4 makes each finished transition visible: opening to open gives 5,
    // closing to closed gives 6.
    s->hintChanges = 4;
    updateHintPopup(str("Hint"));
    EXPECT_TRUE(s->hintStepRequested);
    EXPECT_EQ(s->hintMode, kHintModeOpening);
    // While the animation runs, only the sprite instance is painted at its position, and the mode
    // does not change.
    EXPECT_EQ(recorder.take(), (Calls{"instance @0,0"}));
    // `ended` is set by the test to stand for the end of the animation; on the next update the
    // mode moves on and the new clock value 123456 is stored.
    popup->ended = 1;
    now = 123456;
    updateHintPopup(str("Hint"));
    EXPECT_EQ(s->hintMode, kHintModeOpen);
    EXPECT_EQ(popup->anim, kHintOpen);
    EXPECT_EQ(s->hintTime, 123456);
    EXPECT_EQ(s->hintChanges, 5);
    // The box text holds the four characters of "Hint"; hintPopupDrawingText is back to false once
    // the paint has returned.
    EXPECT_EQ(s->hintBoxText.get()->length(), 4) << "the open pop-up draws its text";
    EXPECT_FALSE(s->hintPopupDrawingText);

    // Closing: the framework's hint step put it on animation 13.
    popup->setAnim(kHintClosing, 0);
    s->hintMode = kHintModeClosing;
    popup->ended = 0;
    // Clears the calls made while the open pop-up drew its text, so the closing frame is checked
    // on its own.
    recorder.calls.clear();
    updateHintPopup(str("Hint"));
    EXPECT_EQ(s->hintMode, kHintModeClosing);
    EXPECT_EQ(recorder.take(), (Calls{"instance @0,0"}));
    popup->ended = 1;
    now = 200000;
    updateHintPopup(str("Hint"));
    EXPECT_EQ(s->hintMode, kHintModeClosed);
    EXPECT_EQ(s->hintTime, 200000);
    EXPECT_EQ(s->hintChanges, 6);
    // At the closing animation's end the mode returns to closed with the time 200000, and the
    // counter goes from 5 to 6.
    EXPECT_TRUE(recorder.take().empty()) << "closed: nothing painted";
    // Once closed, the pop-up keeps requesting its step each frame but paints nothing and does not
    // count another change.
    for (int frame = 0; frame < 3; ++frame) {
        s->hintStepRequested = 0;
        updateHintPopup(str("Hint"));
        EXPECT_TRUE(s->hintStepRequested) << "it still runs every frame";
        EXPECT_TRUE(recorder.take().empty());
        EXPECT_EQ(s->hintChanges, 6);
    }
}

TEST_F(SmallPanelsTest, TheOptionRowPutsItsArrowsAroundTheValue) {
    installFont(9, 0); // nine characters measure 81
    // Each case gives the value, the selectorWidth it should leave and the two arrow calls
    // expected around it.
    struct Case {
        const char* value;
        jint width;
        std::string leftArrow;
        std::string rightArrow;
    };
    // Width 0: the arrows stand 20 pixels apart around the value's centre.
    for (const Case& c : {Case{"", 0, "arrow module 9 @224,298", "arrow module 8 @244,298"},
                          Case{"ABCDEFGHI", 81, "arrow module 9 @184,298", "arrow module 8 @284,298"}}) {
        // Label at x 20, the value centred on 240, row y 300. With these flags arrows are drawn,
        // the palette is 1 and there is no drop. Each arrow moves out by half the value's width:
        // for width 81, 224 - 40 = 184 and 244 + 40 = 284. The arrows sit 2 pixels above the text
        // row, at y 298.
        paintOptionRow(str("Label"), str(c.value), 20, 300, 240, 1, 0, 1);
        EXPECT_EQ(block()->selectorWidth, c.width) << c.value;
        EXPECT_EQ(recorder.take(), (Calls{"text 'Label' @20,300 a1 p1", c.leftArrow, c.rightArrow,
                                          "text '" + std::string(c.value) + "' @240,300 a2 p1"}))
            << c.value;
    }
    // With the flags reversed there are no arrows, the palette is 0 and the value moves down one
    // font height, from y 300 to 318.
    paintOptionRow(str("Label"), str("Off"), 20, 300, 240, 0, 1, 0);
    EXPECT_EQ(recorder.take(), (Calls{"text 'Label' @20,300 a1 p0", "text 'Off' @240,318 a2 p0"}))
        << "one font height lower with dropByFont";
    // Only a call that draws arrows updates selectorWidth, so the 81 from the last case is still
    // there.
    EXPECT_EQ(block()->selectorWidth, 81) << "without arrows the width stays";
}

TEST_F(SmallPanelsTest, TheTextEntryCaretStandsUnderItsPlaceAndBlinksOnceSettled) {
    installFont();
    GameStatics* const s = block();
    const std::uint16_t red = rgb565(0xFF0000);
    const auto first = [](const runtime::ByteArray* const bytes) -> jint {
        return bytes != nullptr && bytes->length > 0 ? (*bytes)[0] : 0;
    };
    // The caret's row is the glyph height below the text's y: the first line height minus the
    // first leading, 14 for this font.
    const jint glyph = first(s->fontLineHeights) - first(s->fontLeading);
    const jint spacing = first(s->fontSpacing);
    // The caret's row of pixels, from x 0 to 200, as a string of '#' (red) and '.'.
    const auto caretRow = [&](const jint y) {
        std::string row;
        for (jint x = 0; x < 200; ++x) {
            row += pixel(x, y) == red ? '#' : '.';
        }
        return row;
    };
    const auto clear = [&] {
        graphics->setColor(0);
        graphics->fillRect(0, 0, kScreenWidth, kScreenHeight);
    };
    String* const name = str("ABC");
    // "AB" plus one spacing is where 'C' starts. With the asserted numbers, the typing caret runs
    // from x 64 to 69 on rows 114 and 115, under the 'C' and 6 pixels wide.
    const jint widthAB = sprites::getStringWidth(str("AB"), 0) + spacing;
    const jint widthC = sprites::getStringWidth(str("C"), 0);
    const jint widthABC = sprites::getStringWidth(name, 0) + spacing;
    ASSERT_EQ(glyph, 14);
    ASSERT_EQ(widthAB, 14);
    ASSERT_EQ(widthC, 6);

    // Typing: the caret stands under the last character.
    s->entryKeyTime = now - 500;
    s->entryDone = 0;
    clear();
    paintTextEntryRow(str(""), name, 10, 100, 50, 0, 0, 0);
    std::string row = caretRow(100 + glyph);
    EXPECT_EQ(row.find('#'), static_cast<std::size_t>(50 + widthAB));
    EXPECT_EQ(row.rfind('#'), static_cast<std::size_t>(50 + widthAB + widthC - 1));
    EXPECT_EQ(pixel(50 + widthAB, 100 + glyph + 1), red) << "two pixels high";
    EXPECT_NE(pixel(50 + widthAB, 100 + glyph + 2), red);

    // Settled (or done): after the last character, 8 long, shown while framesInState % 9 <= 5.
    struct Case {
        runtime::jlong sinceKey;
        bool done;
        jint frames;
        bool shown;
    };
    // Worked blink values: frames 14 gives 14 % 9 = 5, so the caret shows; 6 and 8 are above 5, so
    // it hides. A done entry blinks the same way even with a key at this very moment.
    const Case cases[] = {{1201, false, 0, true},  {1201, false, 5, true}, {1201, false, 6, false},
                          {1201, false, 14, true}, {0, true, 3, true},     {0, true, 8, false}};
    for (const Case& c : cases) {
        s->entryKeyTime = now - c.sinceKey;
        s->entryDone = c.done;
        s->framesInState = c.frames;
        clear();
        paintTextEntryRow(str(""), name, 10, 100, 50, 0, 0, 0);
        row = caretRow(100 + glyph);
        if (c.shown) {
            // A settled caret starts after all of "ABC" plus spacing and is 8 pixels long, so its
            // last red x is start + 7.
            EXPECT_EQ(row.find('#'), static_cast<std::size_t>(50 + widthABC)) << c.frames;
            EXPECT_EQ(row.rfind('#'), static_cast<std::size_t>(50 + widthABC + 7)) << c.frames;
        } else {
            EXPECT_EQ(row.find('#'), std::string::npos) << c.frames;
        }
    }
    // Ten characters fill the field: no caret.
    s->framesInState = 0;
    clear();
    // "ABCDEFGHIJ" fills the field, so no caret is drawn at any x on the row.
    paintTextEntryRow(str(""), str("ABCDEFGHIJ"), 10, 100, 50, 0, 0, 0);
    EXPECT_EQ(caretRow(100 + glyph).find('#'), std::string::npos);
    // After the label: the text starts 24 past the label's end.
    recorder.calls.clear();
    // With the last flag set, the text goes after the label: x = 10 + the label's width + 24, on
    // the same row and palette.
    paintTextEntryRow(str("Name"), name, 10, 100, 50, 0, 0, 1);
    const jint labelWidth = sprites::getTextWidth(str("Name"), 0);
    EXPECT_EQ(recorder.take(), (Calls{"text 'Name' @10,100 a1 p0",
                                      "text 'ABC' @" + std::to_string(labelWidth + 10 + 24) + ",100 a1 p0"}));
}

TEST_F(SmallPanelsTest, TheButtonRowChoosesItsCellsByTextWidthAndStaysOnTheScreen) {
    struct Cell {
        jint textWidth;
        jint frame;
        jint width;
    };
    // Text widths choose between three cells: up to 58 gives frame 53 (62 wide), 59 to 98 gives
    // frame 55 (102 wide), and 99 gives frame 57 (140 wide).
    for (const Cell& c : {Cell{58, 53, 62}, Cell{59, 55, 102}, Cell{98, 55, 102}, Cell{99, 57, 140}}) {
        const ButtonCell cell = buttonCellFor(c.textWidth);
        EXPECT_EQ(cell.frame, c.frame) << c.textWidth;
        EXPECT_EQ(cell.width, c.width) << c.textWidth;
    }
    struct Row {
        jint total;
        jint start;
    };
    // A 62-wide row is centred: (480 - 62) / 2 = 209. From 262 on, the start is 370 minus the
    // total (108, 66), so the row never reaches past x 370. Totals of 370 or more start at 0.
    for (const Row& r : {Row{62, 209}, Row{260, 110}, Row{262, 108}, Row{370, 0}, Row{304, 66},
                         Row{140 + 140 + 102 + 40, 0}, Row{3 * 140 + 40, 0}}) {
        EXPECT_EQ(buttonRowStart(r.total), r.start) << r.total;
    }

    runtime::IntArray* const ids = runtime::newIntArray(2);
    (*ids)[0] = 368;
    (*ids)[1] = 367;
    const ButtonCell first = buttonCellFor(sprites::getTextWidth(core::getText(368), 0));
    const ButtonCell second = buttonCellFor(sprites::getTextWidth(core::getText(367), 0));
    // The total includes a 20-pixel gap between the two buttons, which is also what places the
    // second button at x0 + first.width + 20.
    const jint x0 = buttonRowStart(first.width + second.width + 20);
    const jint x1 = x0 + first.width + 20;
    // The third argument 0 marks the first button: it gets frame + 1 and palette 1, while the
    // second uses its plain frame and palette 0. With no input the row returns -1. Captions are
    // centred in their cells, 14 below the cells' y of 640.
    EXPECT_EQ(paintButtonRow(0, ids, 0), -1);
    EXPECT_EQ(
        recorder.take(),
        (Calls{"interface " + std::to_string(first.frame + 1) + " @" + std::to_string(x0) + ",640",
               "text '" + textOf(368) + "' @" + std::to_string(x0 + first.width / 2) + ",654 a18 p1",
               "interface " + std::to_string(second.frame) + " @" + std::to_string(x1) + ",640",
               "text '" + textOf(367) + "' @" + std::to_string(x1 + second.width / 2) + ",654 a18 p0"}));
    // A press inside the second button returns its index 1 and draws that button with frame + 1,
    // even though the third argument is -1.
    pressAt(x1 + 1, 650);
    EXPECT_EQ(paintButtonRow(0, ids, -1), 1);
    const Calls pressed = recorder.take();
    EXPECT_EQ(pressed[2],
              "interface " + std::to_string(second.frame + 1) + " @" + std::to_string(x1) + ",640");
    // A release exactly on x1, the second button's left edge, picks nothing.
    releaseAt(x1, 650);
    EXPECT_EQ(paintButtonRow(0, ids, -1), -1) << "the edge is outside";
    // Vertically, y 673 still lies inside the first button and 674 lies outside it.
    releaseAt(x0 + 5, 673);
    EXPECT_EQ(paintButtonRow(0, ids, -1), 0);
    releaseAt(x0 + 5, 674);
    EXPECT_EQ(paintButtonRow(0, ids, -1), -1);
    recorder.calls.clear();
}

TEST_F(SmallPanelsTest, TheIconGridDrawsItsCellsAndMovesItsCursor) {
    GameStatics* const s = block();
    // The icon sprite is pointed at the overlay sprite, so the cells' icons show up in the
    // recorder as "overlay module" calls.
    s->categoryIconSprite = s->matchOverlaySprite;
    std::vector<std::uint8_t> flags(13, 1);
    // The value 0xFF locks cell 3: its frame becomes interface 66 instead of 67. The other cells
    // carry 1.
    flags[3] = 0xFF;
    s->gridLockFlags = testing_support::byteArrayOf(flags);
    s->gridCursor = 8;
    paintIconGrid();
    const Calls calls = recorder.take();
    EXPECT_EQ(calls[0], "interface 65 @0,0");
    EXPECT_EQ(calls[1], textCall(941, 240, 128, 2, 0));
    EXPECT_EQ(calls[2], "interface 67 @44,168");
    EXPECT_EQ(calls[3], "overlay module 0 @44,168");
    EXPECT_EQ(calls[8], "interface 66 @248,168") << "cell 3 is locked";
    EXPECT_EQ(calls[10], "overlay module 15 @248,168");
    // The last cell, 11, sits at x 5 * 68 + 44 = 384 and y (11 / 6 + 2) * 84 = 252.
    EXPECT_EQ(calls.back(), "overlay module 11 @384,252");
    EXPECT_EQ(s->gridShownChoice, 8);
    const std::uint16_t yellow = rgb565(0xFFFF00);
    // Cell 8's origin is (180, 252). The yellow outline reaches from one pixel up-left of it,
    // (179, 251), to (235, 327), which is 56 right and 76 down from there.
    EXPECT_EQ(pixel(2 * 68 + 43, 84 + 167), yellow) << "cursor outline of cell 8";
    EXPECT_EQ(pixel(2 * 68 + 43 + 56, 84 + 167 + 76), yellow);

    // The cell rectangles: a touch strictly inside picks it.
    for (jint cell = 0; cell < 12; ++cell) {
        // Six columns 68 apart from x 44, and rows 84 apart starting at y 168. A touch at x + 1
        // both returns the cell and moves the cursor to it; a touch on the left edge x returns -1.
        const jint x = (cell % 6) * 68 + 44;
        const jint y = (cell / 6 + 2) * 84;
        pressAt(x + 1, y + 81);
        EXPECT_EQ(paintIconGrid(), cell);
        EXPECT_EQ(s->gridCursor, cell);
        pressAt(x, y + 40);
        EXPECT_EQ(paintIconGrid(), -1) << "the edge is outside";
    }
    recorder.calls.clear();

    struct Step {
        jint from;
        jint key;
        jint to;
    };
    // Left on 0 and right on 11 stay put. Right on 5 goes on to 6 and left on 6 comes back to 5,
    // so horizontal moves cross the row boundary. Down from 9 and up from 3 stay put. With both
    // left and right held on 11, the cursor ends on 10.
    const Step steps[] = {
        {0, core::kKeyLeft, 0}, {11, core::kKeyRight, 11}, {5, core::kKeyRight, 6},
        {6, core::kKeyLeft, 5}, {3, core::kKeyDown, 9},    {9, core::kKeyDown, 9},
        {9, core::kKeyUp, 3},   {3, core::kKeyUp, 3},      {11, core::kKeyRight | core::kKeyLeft, 10}};
    for (const Step& step : steps) {
        s->gridCursor = step.from;
        keys(step.key);
        paintIconGrid();
        EXPECT_EQ(s->gridCursor, step.to) << step.from << " key " << step.key;
    }
    s->gridCursor = 4;
    keys(core::kKeyRight);
    // While a box's arrow is sliding, the right key is ignored and the cursor stays on 4.
    s->menuChoiceMoving = 1;
    paintIconGrid();
    EXPECT_EQ(s->gridCursor, 4) << "no keys while a box's arrow slides";
    s->menuChoiceMoving = 0;
    recorder.calls.clear();
}

TEST_F(SmallPanelsTest, TheTrainingChoicePanelStoresAConfirmedOfferedCell) {
    GameStatics* const s = block();
    std::vector<std::uint8_t> flags(13, 1);
    flags[3] = 0xFF;
    s->gridLockFlags = testing_support::byteArrayOf(flags);
    // Row 1's settings start as 11, 11, 11. The test watches byte 1 and counts any value other
    // than 11 as stored.
    s->slotSettings = runtime::newObjectArray(2);
    (*s->slotSettings)[1] = testing_support::byteArrayOf({11, 11, 11});
    s->selectedRow = 1;
    s->trainingColumn = 3;
    struct Case {
        std::string input;
        jint cursor;
        bool stored;
    };
    // Fire confirms cell 5 but not the locked cell 3. A release on cell 7 confirms it, but a
    // release on locked cell 3 does not, and neither does a plain press on cell 7.
    const Case cases[] = {{"none", 5, false},  {"fire", 5, true},           {"fire", 3, false},
                          {"cell 7", 0, true}, {"locked cell 3", 0, false}, {"press cell 7", 0, false}};
    for (const Case& c : cases) {
        (*static_cast<runtime::ByteArray*>((*s->slotSettings)[1]))[1] = 11;
        s->trainingChoicePopup = 1;
        s->setupChanged = 0;
        s->gridCursor = c.cursor;
        noInput();
        if (c.input == "fire") {
            keys(core::kKeyFire);
        } else if (c.input == "cell 7") {
            // (122, 262) falls in column 1 and the second row of the grid, which is cell 7.
            releaseAt(68 + 44 + 10, 252 + 10);
        } else if (c.input == "locked cell 3") {
            releaseAt(3 * 68 + 44 + 10, 168 + 10);
        } else if (c.input == "press cell 7") {
            pressAt(68 + 44 + 10, 252 + 10);
        }
        paintFramedPanel();
        const jint stored = (*static_cast<runtime::ByteArray*>((*s->slotSettings)[1]))[1];
        // A stored choice closes the pop-up, sets setupChanged and writes the grid cursor's value.
        // When nothing is stored, all three stay as they were.
        EXPECT_EQ(stored != 11, c.stored) << c.input;
        EXPECT_EQ(s->trainingChoicePopup == 0, c.stored) << c.input;
        EXPECT_EQ(s->setupChanged != 0, c.stored) << c.input;
        if (c.stored) {
            EXPECT_EQ(stored, s->gridCursor) << c.input;
        }
    }
    recorder.calls.clear();
}

TEST_F(SmallPanelsTest, TheTitleBoxAndTheCaption) {
    paintTitleText(0, -16, 1);
    // The title frame goes at 48,172, and caption text 778 at 56,188 with palette 1, 8 to the
    // right and 16 below the frame.
    EXPECT_EQ(recorder.take(), (Calls{"interface 15 @48,172", textCall(778, 56, 188, 1, 1)}));
}

// The club profile's notes: wrapped between x 30 and 450 from y 110; a text of up to thirteen
// 18-pixel lines stands in the box, a longer one rolls up through it and never above its top.
TEST_F(SmallPanelsTest, TheCaptionKeepsTheNotesInsideItsBox) {
    installFont();
    GameStatics* const s = block();
    // Scans the whole 480 by 800 screen for non-zero pixels and returns top, bottom, left and
    // right. A bottom of -1 means nothing is lit.
    const auto litBounds = [this] {
        jint top = 800, bottom = -1, left = 480, right = -1;
        for (jint y = 0; y < 800; ++y) {
            for (jint x = 0; x < 480; ++x) {
                if (pixel(x, y) != 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::vector<jint>{top, bottom, left, right};
    };
    const auto clearScreen = [this] {
        graphics->setColor(0);
        graphics->fillRect(0, 0, 480, 800);
    };
    s->infoPageText = nullptr;
    paintCaption();
    EXPECT_EQ(litBounds()[1], -1) << "no notes, nothing drawn";
    // Sixty words fit in the box and stand still; three hundred roll through it.
    for (const int words : {60, 300}) {
        SCOPED_TRACE(std::to_string(words) + " words");
        std::string notes;
        for (int word = 0; word < words; ++word) {
            notes += "NOTES ";
        }
        s->infoPageText = str(notes.c_str());
        // The screen is cleared before each frame so that the bounds belong to that frame alone. A
        // frame with nothing lit is skipped.
        for (int frame = 0; frame < 40; ++frame) {
            clearScreen();
            paintCaption();
            const std::vector<jint> bounds = litBounds();
            if (bounds[1] < 0) {
                continue;
            }
            EXPECT_GE(bounds[0], 110);
            if (words == 60) {
                // Only the short text must end above 110 + 13 * 18 = 344; the rolling text is only
                // held to the top edge and the side edges.
                EXPECT_LT(bounds[1], 110 + 13 * 18);
            }
            EXPECT_GE(bounds[2], 30);
            EXPECT_LE(bounds[3], 450);
        }
        clearScreen();
        paintCaption();
        // The lit width must be more than 300 of the 420 pixels between x 30 and 450.
        EXPECT_GT(litBounds()[3] - litBounds()[2], 300) << "the lines fill the box's width";
    }
}

} // namespace
} // namespace game::management
