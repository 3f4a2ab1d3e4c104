// The squad views of the team-sheet screens: the squad table (one row per squad place with its
// selection frame, status icons, position label and name) and the card that compares the selected
// player with the one under the cursor. Neither reads keys beyond restarting the name scroll.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// Draws rowCount rows of side's squad list from rowOffset: side 0 the user's club, 1 viewedTeam,
// -1 the player search results in squadList (an entry of -1 ends them). With mode set the user's
// barred players carry the choice mark. Sets the warning flags squadWarningPending and
// squadWarningShown; up or down restarts the selected name's scroll.
void paintSquadTable(jint side, jint rowCount, jint mode);
// Draws the card of the selected row's player of side's list and, when squadMarkedRow is not -1,
// of the marked row's player beside him: status icon, condition percentage, rating and positions.
void paintDetailScreen(jint side);

} // namespace game::management
