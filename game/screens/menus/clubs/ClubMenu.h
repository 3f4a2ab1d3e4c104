// The club information menu (menu family 8192, states 8192..8203): the club hub of seven
// entries and the finance hub of three, the graph and finance pages, the trophy showcase and the
// club settings; four club hub entries prepare the texts of the information pages (family 4096).
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of the family; a state outside 8192..8203 does nothing.
void updateMenu8192();
// graphPointCount := the series' points before its first -1 (its length without one);
// graphScrollMax := the points past one screen when there are more; the two captions kept.
void setGraphSeries(runtime::ByteArray* series, jint captionA, jint captionB);
// dest[k] := the height 0..100 of source[8k] (-1 kept as no data, 0 drawn as 1) against the
// mode's divisor: mode 0 the club's funds, mode 1 the wage budget, mode 2 a round top above the
// largest value, any other the largest value. Sources under 8 entries leave dest unchanged.
void scaleGraphSeries(runtime::ByteArray* dest, runtime::IntArray* source, jint mode);
// The information pages start empty: no text, no lines, no scrolling.
void prepareInfoPage(jint page, jint line);

} // namespace game::menus
