// The results of the matches nobody plays on the pitch: the outcome and score drawn from the two
// clubs' strengths, booked into the standings rows (goal difference and goals) and the round's
// fixtures, the players' goals, assists, ratings and after-match values, and the decision of a
// knock-out tie; and the booking of the user's own played match into the same tables.
//
// Positions are indices into competitionTeams. Player statistics lie at kind + 19 (goals),
// kind + 22 (assists), kind + 25 (average rating in tenths) and kind + 28 (matches) of the
// 37-byte player record, kind being the statistics index: 0 league, 1 national cup, 2
// continental cup (-1 and 3 mark single matches that hand out no match events).
#pragma once

#include <array>

#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// Entries of a match squad: 0 the keeper, 0-10 the line-up, 11-13 the substitutes.
inline constexpr jint kMatchSquadEntries = 14;
inline constexpr jint kFirstSubstitute = 11;
// An entry of a match squad that holds no player.
inline constexpr jint kUnusedEntry = -1;

// The players a club sends into a simulated match and the club they belong to.
struct MatchSquad {
    jint club = -1;
    jint count = 0; // entries in use, from entry 0 on
    std::array<jint, kMatchSquadEntries> entries{};
};

// The result of one match between positions home and away (see SeasonScreenServices.h for the
// code). The user's fixture with played clear only sets resultSkipFlag (the match still waits)
// and answers 3 when the user is at home, else 1; with played set it books the two match sides'
// goals into the user's fixture (userFixture) and calendarMarks, and answers the user's outcome
// (competitionValueA) with the tie's decision (ownResultCode). Any other fixture is drawn:
// outcome, loser's goals and margin by the strength gap (homeBonus adds 4 to the home club's),
// a winner forced where a level score may not stand or a second leg mirrors the first,
// match events for both squads unless kind is -1 or 3, the rows' goal bytes, the fixture at
// resultCount (the user's fixture kept free), the featured fixture, and in a knock-out second
// leg the tie's decision (3 home club through, 1 away club through) with the losers' cup
// ratings lowered. The cups' two-legged steps are told by the season's step of the event
// (competitionStep: the continental cup's 6-11, the national cup's from 3), not by the open
// competition's stage.
jint simulateFixture(jint home, jint away, jboolean played, jboolean homeBonus, jboolean drawAllowed,
                     jboolean recordStats, jint kind, jboolean mayNote);
// The goals of match side `side` (0 or 1) in the match played last; 0 (logged) without the side.
jint matchSideGoals(jint side);
// The first 14 players of the club's squad slots 0-29 that are filled and not flagged, each
// once; the entries after them are kUnusedEntry.
MatchSquad listSquadForMatch(jint club);
// Goals, assists, ratings and after-match values (byte 15) for a squad of the given outcome (3
// won, 2 drawn, 1 lost) and goals; the statistics of kind are booked when recordStats is set and
// a noted player may go to pendingShorts5 when mayNote is set. Unused entries get nothing; each
// goal and assist takes at most 1000 draws, and when one does not land it and the rest are not
// handed out. The club's resting players (squad slots 14-29, and the slot of every entry that
// did not play) have their average rating drawn towards 6. With statsOnly only the statistics are
// booked: no after-match values, no resting.
void assignMatchEvents(jint outcome, jint goals, jboolean recordStats, const MatchSquad& squad, jint kind,
                       jboolean mayNote, jboolean statsOnly = 0);

} // namespace game::season
