// The training screen (menu family 0x10000, the staff hub's state 521): the squad five members a
// page with each member's name, value 0..8 and three training choices, the profile, value and
// choice panels, and the list of training types one choice may take.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of the training screen with its soft keys: the left one saves the settings, the
// right one closes an open panel.
void updateMenu65536();
// Draws the list and handles its keys and touch.
void updateTrainingScreen();
// gridLockFlags := for each type 0..10, 1 when a hired coach enables it (selectionTable byte i)
// and no other choice column of the member holds it (the selected column's own type stays
// offered), else -1; [11] := 1, [12] := the number offered. gridCursor := the first offered type,
// 11 when none.
void buildTrainingChoiceList(jint member);

} // namespace game::menus
