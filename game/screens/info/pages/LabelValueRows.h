// The two small pieces the club pages share: a row of label and wrapped value, and the per-frame
// step of a yes/no (or one-button) question in a pop-up, answered by the confirm key or a touch
// released on a button.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Answers of the dialog step.
inline constexpr jint kDialogNoAnswer = -1;
inline constexpr jint kDialogYes = 0;
inline constexpr jint kDialogNo = 1;

// The dialog's button areas: two 92 x 80 areas at x 104 and 286 on the button row, or one at 194.
inline constexpr jint kDialogYesX = 104;
inline constexpr jint kDialogNoX = 286;
inline constexpr jint kDialogSingleX = 194;
inline constexpr jint kDialogButtonWidth = 92;
inline constexpr jint kDialogButtonHeight = 80;

// Gap between the label and its value; a shifted row's value sits one font-0 line lower and this
// much further left.
inline constexpr jint kLabelValueGap = 24;
inline constexpr jint kShiftedValueBack = 20;
inline constexpr jint kLabelValueLineHeight = 18;

// Draws label in font 0 at (x, y), anchor left-top, then value as a text box of 18-pixel lines to
// its right up to x 452 (shifted: one font-0 line lower and 20 pixels further left). A null label
// draws nothing and measures 0.
void drawLabelValueRow(runtime::String* label, runtime::String* value, jint x, jint y, jboolean shifted);

// One frame of a question pop-up: paints it, moves the focus (menuChoice) to a touched button,
// latching the touch (menuChoiceMoving) until the highlight has moved, and answers on the confirm
// key (ignored while a touch is pending or latched) or on a release once no touch is latched.
// The one-button form answers kDialogYes on the confirm key or a release inside its button.
// Returns kDialogNoAnswer, kDialogYes or kDialogNo.
jint yesNoDialogStep(runtime::String* question, jboolean twoButtons);

} // namespace game::info
