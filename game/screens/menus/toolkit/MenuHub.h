// What the club's hubs share: the menu backdrop with its running animation, the panel page
// background, the hubs' tab list with its delayed choice, and the one-button notice closed by a
// chosen key.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::menus {

using runtime::jint;

// No hub entry acts this frame.
inline constexpr jint kNoHubAction = -2;

// Frame 0 of the menu backdrop, then the transition animation at its place, advanced one step.
void paintAnimatedBackdrop();
// Frame 0 of the menu backdrop and frame `panelFrame` of the menu elements at (0, 0).
void paintPanelBackdrop(jint panelFrame);
// Starts animation `animation` of the transition sprite.
void startBackdropAnimation(jint animation);

// The hub's choice step, after its list is painted: hubDelay counts down while positive; with
// cursorKeys the cursor moves with keys 1 and 16 over `count` entries (wrapping); a touch on one of the
// `count` rows at x 12, 456 wide, from the layout's first row (listRowTops[layout], pitch
// listRowPitches[layout]) highlights it; `confirmMask` or a released touch on a row arms the
// delay (8 frames) when idle. When the delay runs out: hubDelay -1, hubChosenEntry := the cursor
// (when >= 0), the entry's mark in `marks` cleared, and the cursor returned (it may be -1).
// kNoHubAction on every other frame.
jint runHubChoice(jint count, jint layout, jint confirmMask, runtime::IntArray* marks, bool cursorKeys);
// The hub's tab list: texts firstText.. for `count` entries with their new-item marks.
void paintHubList(jint firstText, jint count, runtime::IntArray* marks);
// The hint line "text + constant string 125 + text 967" (text 967 alone for text -1).
void paintHubHint(jint text);

// value in the sprite font at (x, y) with anchor (nothing for null).
void drawMenuText(runtime::String* value, jint x, jint y, jint anchor);
// "page + 1, constant string 97, pages": the page label of a paged screen.
runtime::String* pageLabel(jint page, jint pages);

// The one-button notice with `text`: painted (unless null: painted elsewhere), and true when
// closed this frame by `closeMask` or a release on its button (194, touchListRow, 92, 80).
bool oneButtonNoticeWith(runtime::String* text, jint closeMask);
// While a failed save has not been shown (saveProblem set): paints its notice, clears it when
// the player closes it with fire or its button, and returns true (the frame is the notice's).
bool showSaveProblem();

} // namespace game::menus
