// Touch areas of the management screens: a rectangle test that may ignore the touch lock, the
// arrow areas that page through long lists, and the action bar's buttons. They read the touch of the frame
// (the press point while a touch is held, else the release point) and never change it; a point on a
// rectangle's edge is outside. The left soft-key zone's test is the input's (core::pointerInLeftSoftKey).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The two arrow areas reach from x to x + 80 and from 29 above to 51 below their y.
inline constexpr jint kArrowAreaWidth = 80;
inline constexpr jint kArrowAreaAbove = 29;
inline constexpr jint kArrowAreaBelow = 51;

// Whether the touch point lies strictly inside (x, y, w, h); the touch lock (touchRepeatCounter)
// answers false only when honourBlock is set.
jboolean pointerInRectPressOrRelease(jint x, jint y, jint w, jint h, jboolean honourBlock);
// value after a touch released on the up area (yUp) or the down area (yDown) at x: up by page,
// not below 0, when value >= 1; down by page only while value < count - page. markDirty asks
// for a full redraw. Unchanged while touch is locked.
jint touchPageScroll(jint x, jint yUp, jint yDown, jint value, jint count, jboolean markDirty, jint page);
// The first row of a paged table after a touch released on the same two areas. Plain mode moves
// by page like touchPageScroll (up below 0 gives 0); skip mode (1) moves row by row, page times,
// over the rows pageRowMarkers marks 255, up to row 0, and down only while the scan stays before
// the markers' end and 2 x count. A move sets pageScrollEdge: 1 at row 0, 2 when no further page
// follows, else 3. Unchanged while touch is locked.
jint pageByArrowTouch(jint x, jint yUp, jint yDown, jint value, jint count, jboolean markDirty, jint page,
                      jint skipMode);
// Paints the action bar for actionButtonSet and stores in touchedActionButton the last of its
// buttons (bit number 0..3) that a touch was released on; leaves it as it was otherwise.
void updateActionBar();

} // namespace game::management
