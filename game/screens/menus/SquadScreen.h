// The squad screen of the pre-match menu and the team hub: the user's squad (side 0) or the
// opponent's (side 1) in line-up order.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

// One frame of the squad screen of `side`; non-zero on the frame it is left.
runtime::jint updateSquadScreen(runtime::jint side);

} // namespace game::menus
