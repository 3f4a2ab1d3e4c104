// The league screens (menu family 0x400000): the competition overview, three table screens, the
// match report and the competition rules text that the league hub and the fixture calendar open.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::menus {

using runtime::jint;

// One frame of the family; states outside 0x400000..0x400005 only test the back key.
void updateMenu4194304();
// The rules text of competition kind `kind` with the highlighted entry `entry`: text 40 + t by
// the kind's text type t, or for the league kind text 45 (text 42 past entry 18) with the team
// count the entry stands for.
runtime::String* leagueRulesText(jint kind, jint entry);
// userCompetitionSlot := the first of the 32 slots of competitionTeams that holds the user's
// team, -1 when none does.
void findUserCompetitionSlot();
// The league whose table the screens show: the user's, or the viewed one; the two halves of a
// country's first leagues share the even index.
jint shownLeague();

} // namespace game::menus
