// The other fixtures of a competition day: once the user's match of the day is booked (or the day
// has none), every other fixture of the competition played that day (competitionType, at
// playedStep) is decided by simulation, and the early national-cup pairing rounds of a league
// pair pass their winners on to the next pairing round or into the national cup's 16 clubs.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// The winners list's entry for a pairing that sent no club on.
inline constexpr runtime::jshort kNoWinner = -1;

// Decides the day's other fixtures of competitionType: the continental and national cups' round
// (their records packed and the round's fixtures stored when storeResults is set), the pairing
// rounds 0-2 of the national cup, the league day (its record packed and the fixtures stored when
// storeResults is set), and the kind-4 pair's match when the user is not in it. storeResults
// also clears roundFixtures first; the results display follows a random fixture when it is on.
void playOtherFixtures(jboolean storeResults);
// Plays every pairing (i, n - 1 - i) of pairing round `kind` (0, 1 or 2) of the open
// competition, books the standings rows and passes the winners (kNoWinner for none) to
// groupTableA, groupTableB or groupTableC, the user's own pairing taking the winner of its booked
// match; after round 1 (when the top division enters whole) and after round 2 the national cup's
// 16 clubs are completed from the top division and the winners. Nothing from league 16 on.
void playPairRound(jint kind, jboolean storeResults);

} // namespace game::season
