// Key and touch operations of the screens: the value steppers and the page scroll by keys, the
// soft-key test, the list-row, rectangle, action-bar and touch-area tests, the two- and
// three-button pickers, the stadium's price rows and a row of one icon module. Menu handlers,
// screens and the frame entry call them once per frame.
//
// The touch point is the press point while a touch is held, else the release point in the frame
// of a release; with neither there is no touch. Inside means strictly inside. While
// touchRepeatCounter is non-zero the touch tests answer as if nothing was touched (the list rows
// and the touch areas excepted). Sound 7 clicks a release on a button or the left soft key,
// sound 6 one on the second button or the right soft key. markDirty asks for a full redraw
// (redrawAll) when the answer changes the screen.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct ByteArray;
}

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// pageScrollEdge after a page scroll: the first page is shown, the last, or neither.
inline constexpr jint kFirstPageShown = 1;
inline constexpr jint kLastPageShown = 2;
inline constexpr jint kMiddlePageShown = 3;

// value - 1 when keyDown is pressed (it wins over keyUp), value + 1 when keyUp is, wrapping
// within 0..count-1; unchanged (and nothing marked) without either key or values to step.
jint cycleValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty);
// value - 1 when keyDown is pressed and value >= 1, else value + 1 when keyUp is pressed and
// value < count - 1; never wraps. markDirty marks the redraw even when nothing moved.
jint stepValueByKeys(jint keyDown, jint keyUp, jint value, jint count, jboolean markDirty);
// The first line of a paged table of count lines after keyUp or keyDown moved it by page
// lines; mode 1 steps over the lines pageRowMarkers marks 255 (a missing array has no lines).
// Sets pageScrollEdge.
jint scrollPageByKeys(jint keyUp, jint keyDown, jint first, jint count, jboolean markDirty, jint mode,
                      jint page);
// The paged table's walks over the lines markers marks 255 (null: no lines marked), shared by
// the key and touch scrolls. Forward: page lines on from first, stepping over marked ones, the
// line after them; -1 when the walk reaches the markers' end or line 2 x count.
jint walkPageForward(const runtime::ByteArray* markers, jint first, jint count, jint page);
// Back: page lines before first, stepping over marked ones; 0 at the top.
jint walkPageBack(const runtime::ByteArray* markers, jint first, jint page);
// The row (0..rowCount-1) under the touch point of a list whose rows start rowStep apart from y,
// rowHeight high, in the band x..x + w; row specialRow and every row after it lie specialOffset
// lower. -1 for none. A hit marks the redraw and a release on it clicks.
jint listRowAtPointer(jint x, jint y, jint w, jint rowHeight, jint rowStep, jint rowCount, jint specialRow,
                      jint specialOffset, jboolean markDirty);
// listRowAtPointer without a shifted row.
jint listRowAtPointerSimple(jint x, jint y, jint w, jint rowHeight, jint rowStep, jint rowCount,
                            jboolean markDirty);
// Whether a touch was released on the action bar's button buttonBit (1, 2, 4 or 8) of the bar
// that shows buttonSet; clicks. A held touch, or a button the bar does not show, answers false.
jboolean isActionButtonTouched(jint buttonSet, jint buttonBit);
// pickOfTwoAreas, then 2 for the third area (xThird, y, wThird, h) (a release clicks sound 6).
jint pickOfThreeAreas(jint xA, jint wA, jint xB, jint wB, jint xThird, jint wThird, jint y, jint h);
// The first of the nine rectangles of touchAreaTable that holds the touch point, -1 none. A hit
// marks the redraw and a release on it clicks.
jint touchAreaAtPointer(jboolean markDirty);
// One frame of the stadium section's row: rows 0-4 step their ticket price by the left and right
// keys and the value arrows; row 5 labels the left soft key; other rows do nothing.
void updateStadiumRow(jint row);
// count copies of the small icon module in a row at y, rightwards from x or leftwards from x - 28,
// 28 pixels apart.
void paintModuleRow(jint count, jint x, jint y, jboolean rightwards);

// isKeyPressed with click sounds: for the left soft-key masks (0x2000, 0x2100) a touch released
// in the left soft-key zone answers true with sound 7, for 0x1000 one released in the right zone
// with sound 6. Otherwise any touch held or released this frame answers false; else the answer
// is whether a key of mask was pressed in this frame, and in the menus such a press clicks
// (6 for the right soft key, 8 for a direction, 7 for select). A key answer records which soft
// key was taken.
bool isKeyPressedWithSound(jint mask);
// Whether the touch point lies inside (x, y, w, h); a release there clicks sound 7.
bool pointerInRectWithSound(jint x, jint y, jint w, jint h);
// 0 when the touch point lies inside (xA, y, wA, h) (a release clicks sound 7), 1 when inside
// (xB, y, wB, h) (a release clicks sound 6), -1 otherwise.
jint pickOfTwoAreas(jint xA, jint wA, jint xB, jint wB, jint y, jint h);

} // namespace game::info
