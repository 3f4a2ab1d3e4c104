// The label texts of playing positions: the text id of a position code (a formation slot, -1 the
// goalkeeper's place) that the line-up panels and the tactics editor show.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// The label text id (807-820) of position code: -1 807, 0 809, 1-3 808, 4 810, 5 811, 6-8 813,
// 9 812, 10 815, 11-13 814, 14 816, 15 818, 16-18 817, 19 819, any other 820.
jint positionTextId(jint code);

} // namespace game::management
