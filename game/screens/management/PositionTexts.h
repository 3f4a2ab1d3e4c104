// The label texts of playing positions: the text id of a position code (a formation slot, -1 the
// goalkeeper's place) that the line-up panels and the tactics editor show; amounts in thousands
// for the value axis of the graphs.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jint;

// The label text id (807-820) of position code: -1 807, 0 809, 1-3 808, 4 810, 5 811, 6-8 813,
// 9 812, 10 815, 11-13 814, 14 816, 15 818, 16-18 817, 19 819, any other 820.
jint positionTextId(jint code);
// amount x unit x 10 (shifted right by 8 with mode 1) in thousands, rounded half up: "0" for an
// amount of 0; below a thousand "0." and the thousandths without trailing zeros ("0.25").
runtime::String* formatScaledAmount(jint amount, jint unit, jint mode);
// The whole number formatScaledAmount writes; -1 when it writes a fraction of a thousand.
jint scaledAmountWhole(jint amount, jint unit, jint mode);

} // namespace game::management
