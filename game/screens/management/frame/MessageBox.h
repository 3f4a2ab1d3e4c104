// The message box that every screen asks its questions and shows its notices with (a framed
// text, up to three buttons, a title and an arrow that slides onto the chosen button), the notice
// of menu state 513, one text row of a list with its selection marker, and the squad lists'
// panel with its shaded substitute and reserve rows.
//
// The box's state is the framework's: the choice menuChoice (0..2), the button the arrow rests on
// menuChoiceShown, the slide menuChoiceMoving (the keys are frozen meanwhile), the arrow's x
// menuCursorX and y offset menuCursorY, the mode menuItemCount and the y of the button row minus
// 19 touchListRow, which the callers' touch tests read. A change of the top-level state resets
// them.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// Modes of the box: two buttons, three (the third "cancel" or text 589), no button; every other
// mode shows one.
inline constexpr jint kTwoButtonBox = 2;
inline constexpr jint kThreeButtonBox = 3;
inline constexpr jint kThreeButtonAltBox = 4;
inline constexpr jint kNoButtonBox = 99;
inline constexpr jint kOneButtonBox = 1;
// The buttons' touch areas, which the callers' touch tests use: 92 x 80 from the button row, at
// x 194 for one button, 104 and 286 for two.
inline constexpr jint kBoxButtonWidth = 92;
inline constexpr jint kBoxButtonHeight = 80;
inline constexpr jint kBoxOneButtonX = 194;
inline constexpr jint kBoxFirstButtonX = 104;
inline constexpr jint kBoxSecondButtonX = 286;
// Bits of messageBoxNullLabels.
inline constexpr jint kLeftLabelBit = 1;
inline constexpr jint kRightLabelBit = 2;
// The arrow slides this far a frame for each button between it and the choice.
inline constexpr jint kArrowStep = 48;

// Paints the box for text at yOffset in mode and takes the left and right keys for the choice;
// the second, fourth and sixth arguments have no effect.
void paintMessageBox(runtime::String* text, jint unusedA, jint yOffset, jint unusedB, jint mode,
                     jint unusedC);
// The text's y relative to yOffset for a text of lines lines in layout (0 or 2).
jint messageBoxTextY(jint lines, jint layout);
// The x the arrow rests at for choice in mode.
jint messageBoxArrowTarget(jint mode, jint choice);
// One step of the arrow's slide towards the chosen button, while it slides.
void slideMessageBoxArrow();
// Ends a slide of the arrow at once when no box was painted this frame: a box closed by a touch
// mid-slide is painted no more, and the keys stay frozen while the arrow slides.
void settleMessageBoxArrow();
// The notice (text 501) of menu state 513 while noticePending is set; fire or a touch released
// on its button clears noticePending.
void updateNoticeBox();
// One list row: text at (x, y), highlighted and marked when selected; the formation row (text
// 530) shows the user's formation code.
void paintListRow(runtime::String* text, jint x, jint y, jboolean selected);
// The squad lists' background and panel (frame 128 when wideFrame, else 76) and, with shade, the
// substitute and reserve rows of squadKind's squad filled (7 pixels from the left edge when
// narrow, else 20).
void paintSquadListPanel(jboolean wideFrame, jboolean narrow, jint squadKind, jboolean shade,
                         jint backgroundKind);

} // namespace game::management
