// Small painters many screens share: the animated hint pop-up at the foot of the screen, the
// option row (a label and a value between two arrows), the text-entry row with its caret, the
// title box, the centred row of text buttons, the grid of twelve category icons (and the training
// screen's choice panel over it) and the caption text box of the club profile pages.
//
// The hint pop-up's state is the framework's (hintSprite, hintMode, hintTime, hintChanges,
// hintBlock, hintStepRequested); the framework's hint step (stepIdleAnimation) opens it after a
// while without input and closes it on input, and this painter ends each of its animations.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The pop-up's animations, and hintMode's values as the pop-up reads them.
inline constexpr jint kHintOpening = 11;
inline constexpr jint kHintOpen = 12;
inline constexpr jint kHintClosing = 13;
inline constexpr jint kHintModeOpening = -2;
inline constexpr jint kHintModeOpen = 0;
inline constexpr jint kHintModeClosing = -1;
inline constexpr jint kHintModeClosed = 1;
// The text-entry row's places, and how long after a key the caret settles.
inline constexpr jint kEntryPlaces = 10;
inline constexpr runtime::jlong kCaretSettleMilliseconds = 1200;

// Runs and paints the hint pop-up with hint; nothing while hintBlock is positive, the first
// overlay is open, or the hint is null or blank.
void updateHintPopup(runtime::String* hint);
// label at (x, y) and value centred at valueX (one font height lower with dropByFont), between
// the two arrows with arrows set (which stores the value's width in selectorWidth).
void paintOptionRow(runtime::String* label, runtime::String* value, jint x, jint y, jint valueX,
                    jboolean arrows, jboolean dropByFont, jboolean highlighted);
// label and arrows as paintOptionRow's, and text from the label's end + 24 (caretAfterLabel) or
// from valueX, with a red caret under its place while it holds fewer than ten characters.
void paintTextEntryRow(runtime::String* label, runtime::String* text, jint x, jint y, jint valueX,
                       jboolean arrows, jboolean dropByFont, jboolean caretAfterLabel);
// The title box (frame 15) and text 778, yOffset lower; the other arguments have no effect.
void paintTitleText(jint unusedA, jint yOffset, jint unusedB);
// A button-row cell: its frame of menuSprite (the pressed one is the next) and its width.
struct ButtonCell {
    jint frame;
    jint width;
};
// The cell of a label textWidth pixels wide.
ButtonCell buttonCellFor(jint textWidth);
// The first cell's x of a button row of total width total.
jint buttonRowStart(jint total);
// A centred row of buttons labelled with textIds, the highlighted one and any touched one shown
// pressed; returns the last touched button, or -1.
jint paintButtonRow(jint unusedA, runtime::IntArray* textIds, jint highlighted);
// The grid of twelve category icons over gridLockFlags with its cursor gridCursor, which the
// keys and touches move; returns the cell a touch lies on, or -1.
jint paintIconGrid();
// The training screen's choice panel: the icon grid, and on fire, or a touch released on an
// offered cell, the cell stored as the selected member's choice of the open column; closes the
// panel and marks the settings changed when the choice changed.
void paintFramedPanel();
// The club profile pages' notes text (infoPageText) in a 13-line self-scrolling box.
void paintCaption();

} // namespace game::management
