// The rounds of a league laid out in the open competition: a league day's fixtures from the
// round-robin schedule, and the pairing rounds of a country's two divisions (the early national
// cup: kind 0 the lower division's clubs from its entry limit on, kind 1 the top division's clubs
// with the lower division's leading clubs and the winners of kind 0, kind 2 the sixteen winners
// of kind 1), paired first against last.
//
// Both find the user's fixture, opponent (userOpponentSlot) and venue (userAtHome, only ever set
// here) and can have the opponent's club prepared in match side 1.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// The fixtures of league round `round` of the season (0 .. 2 x scheduleRoundCount - 1): round 0
// clears the standings and rates the clubs first; competitionRound := round; roundFixtures gets
// each pair of schedule column (currentRound + round) mod scheduleRoundCount once, from its lower
// position (byte 1 keeps the schedule's venue bit), walking at most the schedule's rows; the
// user's opponent and venue; the opponent's side when prepareOpponent is set. Returns
// findUserFixture's answer.
jint buildLeagueDayFixtures(jint round, jboolean prepareOpponent);
// The pairing round of kind 0, 1 or 2 of the user's league pair into the open competition (see
// above; groupTableA holds kind 0's clubs, groupTableB kind 1's): competitionRound := kind,
// resultCount := 0, the user's position unless earlyCupFlag0-2 says the user is out, userFixture,
// the strengths; unless keepFixtures, fixtures (i, count - 1 - i) with the user's opponent. A
// round of more than 32 clubs is cut to 32 (logged). Nothing for leagues from 16 on or a league
// without a lower division in the tables.
void setupPairRound(jint kind, jboolean keepFixtures);

} // namespace game::season
