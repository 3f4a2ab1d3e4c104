// The day set-up of the competitions and the opening of a league: before a match day of any
// competition is shown or played, the working set (competitionTeams, competitionTable,
// competitionSize, competitionRound, cupSecondLeg, cupReturnLeg, userCompetitionSlot) is made to
// hold that competition, the state it has reached and the user's position; opening a league also
// builds its round-robin schedule.
//
// Kinds: 1 a league, 2 the national cup, 3 the continental cup, 4 the match of a listed pair of
// clubs (countryPairTeams), 5 the user's friendly.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// Sets up the working set for a day of competition `kind`: arg is the league for kind 1, the
// round for kinds 2 and 3 and the pair for kind 4 (unused for kind 5). A league resumes or starts
// record 1 when resumeLeagueState asks (and the club chooser shows no details), otherwise takes
// league arg's clubs; the national cup lays out its pairing rounds 0-2 (two-division countries),
// draws its last 16 at round 3 and resumes record 2 for the knock-out rounds; the continental
// cup starts from its 32 clubs at round 0 and resumes record 3 after; kind 4 and 5 put their two
// clubs in place. Every kind but 2 ends by rating the clubs.
void setupCompetitionDay(jint kind, jint arg);
// The league's club count (scheduleTeamCount, competitionSize; userLeagueSize for the user's
// league) and, unless chooserDetailFlag keeps it, scheduleRoundCount; unless skipDaySetup, the
// league's day set-up, resuming its record when it exists and fresh is clear.
void prepareLeague(jint league, jboolean fresh, jboolean skipDaySetup);
// prepareLeague, then the league's round-robin schedule (fixtureSchedule: n rows of n - 1 rounds,
// the opponent in bits 0-5 and bit 6 set where the opponent plays at home) by the circle method
// with the last club fixed, and a new pageRowMarkers of n entries. A league of fewer than two or
// of an odd number of clubs gets an empty schedule (logged).
void loadLeagueData(jint league, jboolean fresh, jboolean skipDaySetup);
// The round-robin schedule of a league of n clubs (n even, at least 2), as loadLeagueData lays it.
runtime::ByteArray* buildLeagueSchedule(jint n);
// The open league's schedule (scheduleTeamCount rows of scheduleRoundCount rounds): the one in
// fixtureSchedule when it has that size, else made again for the club count and kept there (with
// a new pageRowMarkers of one entry a club, as loadLeagueData makes it); null when no schedule
// has that size (an odd club count, or rounds kept by the club chooser).
const runtime::ByteArray* openLeagueSchedule();

} // namespace game::season
