// The label text of a playing position: the goalkeeper, then the twenty formation slots by line
// and side, as the line-up panels and the tactics pages show them.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// The text id (807-820) of position code (the player's formation slot, -1 the goalkeeper); 820
// for a code outside -1..19.
jint positionTextId(jint code);

} // namespace game::management
