// Small texts and shapes of the management screens: the label text of a playing position (a
// formation slot, -1 the goalkeeper's place), a club's strength band, the scaled amounts of the
// value selectors and the graphs' value axis, and the two shapes of the results board (the cut-corner panel and the badge
// cell's outline).
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace profile {
struct Graphics;
}

namespace game::management {

using runtime::jint;

// The label text id (807-820) of position code: -1 807, 0 809, 1-3 808, 4 810, 5 811, 6-8 813,
// 9 812, 10 815, 11-13 814, 14 816, 15 818, 16-18 817, 19 819, any other 820.
jint positionTextId(jint code);
// The text of the club's strength band (getTeamStrength of every player): below 70 text 543,
// below 75 276, below 83 277, below 92 278, else 1102.
runtime::String* getRatingBandText(jint club);
// amount x unit x 10 (shifted right by 8 bits in mode 1) in thousands: rounded half up from 1000
// on, below it constant string 194 and three digits without trailing zeros; constant string 13
// for an amount or a scaled value of 0.
runtime::String* formatScaledAmount(jint amount, jint unit, jint mode);
// The whole number formatScaledAmount writes (0 for a zero value); -1 when it writes a fraction of
// a thousand.
jint scaledAmountWhole(jint amount, jint unit, jint mode);
// The black 43 x 29 outline around the 42 x 28 cell at (x, y), clipped to the cell and its border;
// the clip is left set to it.
void paintCellOutline(profile::Graphics* g, jint unused, jint x, jint y);
// On currentGraphics: the w x h panel at (x, y) in fillColour with its top-left corner cut by cut
// pixels, a 2-pixel outline (black for style 2, else green) and with style 1 a shadow; the clip is
// the whole screen before and after.
void paintCutCornerPanel(jint x, jint y, jint w, jint h, jint cut, jint fillColour, jint style);

} // namespace game::management
