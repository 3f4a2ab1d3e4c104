// The history graph: a line graph of one series, eight points a page, with the league-position
// axis (labelled form) or the money axis, the time axis, the frame, and the page selector under
// it, paged by the left and right keys and the touch arrows.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// Points a page.
inline constexpr jint graphPageLength = 8;

// The pages of the selector: 12 points in kind 1, else 2 x scale - 2, eight to a page.
jint graphPageCount(jint scale, jint kind);
// The colour of the line from previous to value: green when it climbs on the screen (a strictly
// smaller value), else red.
jint graphSegmentColour(jint previous, jint value);
// The y of a point of value on a graph of scale.
jint graphPointY(jint scale, jint value);
// The money axis' unit for kind: 1 from seasonBudget, 0 from the user's club, 2 the argument.
jint graphMoneyUnit(jint scale, jint unit, jint kind);
// Draws page graphScroll of values (graphPointCount of them) and steps the page by keys and touch.
// scale is the largest value; labelled draws the league-position axis, otherwise the money axis
// with the unit of kind (unit is kind 2's).
void paintHistoryGraph(const runtime::IntArray* values, jint scale, jboolean labelled, jint unit, jint kind);
// The club hub's form: a byte series (-1 for none) with the money axis.
void paintValueSelector(const runtime::ByteArray* series, jint height, jint unused, jint scale, jint mode);

} // namespace game::management
