// The club information pages (menu family 4096, states 4097..4100): the club profile text, the
// season history, the club ranking and the two-page club records, each opened from the club hub
// with its texts prepared, and each leaving back to it.
#pragma once

namespace game::menus {

// One frame of the family; 4096 and 4101..4127 neither paint nor take keys.
void updateMenu4096();

} // namespace game::menus
