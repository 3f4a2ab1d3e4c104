// Label-value rows and the yes/no dialog step (see LabelValueRows.h).
#include "game/screens/info/pages/LabelValueRows.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/services/ManagementServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "runtime/Exceptions.h"
#include "runtime/String.h"

namespace game::info {

namespace {

constexpr jint kAnchorLeftTop = 1;
constexpr jint kTwoButtons = 2;
constexpr jint kOneButton = 1;

// The first entry of the font line-height table, or 0 when the table is missing or empty; a
// shifted row's value is lowered by this much.
jint fontZeroLineHeight() {
    const runtime::ByteArray* const heights = statics()->fontLineHeights;
    return heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
}

// The one-button form paints the box with a single button and never answers kDialogNo: the confirm
// key or a touch released inside the 92 x 80 area at x 194 on the button row answers kDialogYes,
// anything else kDialogNoAnswer.
jint oneButtonStep(runtime::String* const question) {
    GameStatics* const block = statics();
    core::managementServices().paintMessageBox(question, 0, 0, -1, kOneButton, 0);
    // When painting leaves an exception pending, the frame gives no answer and reads no input.
    if (runtime::exceptionPending()) {
        return kDialogNoAnswer;
    }
    if (core::isKeyPressed(core::kKeyFire)) {
        return kDialogYes;
    }
    const bool released =
        block->touchReleased != 0 &&
        pointerInRectWithSound(kDialogSingleX, block->touchListRow, kDialogButtonWidth, kDialogButtonHeight);
    return released ? kDialogYes : kDialogNoAnswer;
}

} // namespace

void drawLabelValueRow(runtime::String* const label, runtime::String* const value, const jint x, const jint y,
                       const jboolean shifted) {
    if (label != nullptr) {
        sprites::drawFontLine(label, 0, label->length(), x, y, kAnchorLeftTop, 0, 0);
    }
    // Worked example: a label 100 pixels wide at x 30 puts the value at x 30 + 100 + 24 = 154;
    // shifted, it moves to x 134 and one font-0 line lower.
    const jint valueY = shifted ? y + fontZeroLineHeight() : y;
    const jint valueX =
        x + sprites::getStringWidth(label, 0) + kLabelValueGap - (shifted ? kShiftedValueBack : 0);
    sprites::drawTextBox(value, valueX, valueY, kLabelValueLineHeight, 0, kAnchorLeftTop, 1, -1, 0, 0,
                         sprites::kDefaultRightEdge, 1);
}

jint yesNoDialogStep(runtime::String* const question, const jboolean twoButtons) {
    if (!twoButtons) {
        return oneButtonStep(question);
    }
    GameStatics* const block = statics();
    core::managementServices().paintMessageBox(question, 0, 0, -1, kTwoButtons, 1);
    if (runtime::exceptionPending()) {
        return kDialogNoAnswer;
    }
    // Which of the two button areas the pointer is over, kept in touchListHit for the steps below
    // and for other code that reads the block.
    block->touchListHit = pickOfTwoAreas(kDialogYesX, kDialogButtonWidth, kDialogNoX, kDialogButtonWidth,
                                         block->touchListRow, kDialogButtonHeight);
    // A release already taken waits for the highlight: a further touch is ignored meanwhile.
    if (block->questionTouched != 0 && block->menuChoiceMoving != 0) {
        block->touchListHit = -1;
    } else if (block->touchListHit >= 0) {
        // A touch on the button without focus moves menuChoice there and latches menuChoiceMoving;
        // while the latch holds, neither the confirm key nor a release can answer.
        if (block->touchListHit != block->menuChoice && block->menuChoiceMoving == 0) {
            block->menuChoice = block->touchListHit;
            block->menuChoiceMoving = 1;
        }
        // A release is only recorded here; it answers on a later frame, once menuChoiceMoving is
        // 0, with whatever button menuChoice then holds.
        if (block->touchReleased != 0) {
            block->questionTouched = 1;
        }
    }
    // isKeyPressed already hides the keys while a touch is held or released this frame.
    const bool confirmKey = block->menuChoiceMoving == 0 && core::isKeyPressed(core::kKeyFire);
    if (confirmKey) {
        // Marks the left soft key as the one taken by this answer and clears the right.
        block->leftSoftKeyTaken = 1;
        block->rightSoftKeyTaken = 0;
    }
    const bool confirmTouch = block->questionTouched != 0 && block->menuChoiceMoving == 0;
    if (!confirmKey && !confirmTouch) {
        return kDialogNoAnswer;
    }
    // Cleared so that the next question does not answer at once on this release.
    block->questionTouched = 0;
    // menuChoice 0 answers kDialogYes; any other value answers kDialogNo.
    return block->menuChoice == 0 ? kDialogYes : kDialogNo;
}

} // namespace game::info
