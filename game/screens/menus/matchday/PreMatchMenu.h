// The pre-match menu (menu family 256): the hub before the user's next fixture, its team screens,
// the squad checks and their warning, the fixture start and the result pages of a fixture settled
// without the live match; and the hub steps and the line-up commit that the team hub shares.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jboolean;
using runtime::jint;

// One frame of the current state of family 256 (states 256..265).
void updateMenu256();
// squadCanField := at least 11 of the user's filled squad slots hold a member who is neither
// suspended in competitionType (1..3) nor unfit (player record byte 14 above 0x4F).
void checkSquadAvailability();
// True, with squadWarningKind := 0, when a starter's match record status (byte 4) exceeds 4.
jboolean hasUnfitStarter();
// True, with squadWarningKind := 1, when a starter's club plan entry is suspended in competition
// (1..3).
jboolean hasSuspendedStarter(jint competition);
// True, with squadWarningKind := 2, when two starters' tiredness (match record byte 19) exceeds 25.
jboolean hasTiredStarters();

// The hub steps both hubs share: the backdrop with the transition figure drawn and advanced, and
// the right soft key back to the club home screen (while no delay runs; true when taken).
void paintHubBackdrop();
jboolean leaveHubToHome();
// Commits the line-up order of the user's squad screen: the team record's squad slots in line-up
// order, the three order tables back to the identity and the match side set up again.
void commitLineupOrder();

} // namespace game::menus
