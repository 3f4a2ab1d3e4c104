// The staff task menu (family 0x80000): a scout's menu (a task or his dismissal), the settings of
// a general task, the result message and the squad table from which a player is chosen. The two
// scout slots live in the club plan at bytes 592 and 598, the pool of free scout numbers at
// 793..795.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of family 0x80000: the scout's menu (524288), the squad table (524289), the result
// (524295) or the task settings (524297); other sub-screens draw only the soft-key bar.
void updateMenu524288();

} // namespace game::menus
