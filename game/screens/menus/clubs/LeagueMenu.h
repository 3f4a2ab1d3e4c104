// The league menu (menu family 2048): the league hub of six entries that opens the league
// screens, the scrolling league table, and the fixture calendar of the user's league with its
// way into a played match's report or a coming match's pre-match screen.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of the family; states other than 2051, 2053 and 2055 only paint the soft keys.
void updateMenu2048();
// One frame of the fixture calendar (state 2051): eight cells of a month, months 0..11.
void updateFixtureCalendar();
// Back to the club home screen (state 134) with the league view refreshed: the division's
// table, the month's fixtures, the user's fixture and next match day, the user's table slot.
void returnToGameHub();

} // namespace game::menus
