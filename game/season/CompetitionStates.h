// The saved states of the competitions: one competition is open at a time in the working set
// (competitionTeams, competitionTable, cupBracket, competitionSize, ...); the league, the national
// cup and the continental cup of the user keep theirs in the 370-byte records of
// competitionRecords (records 1-3), the background leagues and national cups in the 302-byte
// slots of stateRecords302 (slots 0-12 the leagues, 13-20 the cups). Also the store of the
// rounds' fixtures (fixtureStore: 72 slots of 64 bytes).
//
// The per-kind flags roundFlagLeague, roundFlagCup and roundFlagContinental (saved) tell that
// record 1, 2 or 3 holds this season's state; stateRecordUsed[slot] is 1 once a slot holds one.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// Slots of stateRecords302: the leagues, then the national cups from here.
inline constexpr jint kCupStateSlots = 13;
inline constexpr jint kStateSlots = 21;
// Fixture store: slots of one round's fixtures.
inline constexpr jint kFixtureSlotBytes = 64;
inline constexpr jint kFixtureSlots = 72;

// Packs the working set into record k (1-3) of competitionRecords.
void saveCompetitionState370(jint k);
// Packs the working set's background part into slot of stateRecords302.
void saveLeagueState(jint slot);
// Unpacks slot of stateRecords302 into the working set.
void loadLeagueState(jint slot);
// Slot index (+ 13 for a cup). save: marks the slot used and packs it. Load: a slot never used
// starts with cleared standings, competitionIntA 0, backgroundPosition -1, 16 teams and the
// 16-team pairing (packed), then the slot is unpacked and competitionSize becomes 16 for a cup,
// else leagueSizes[index].
void selectLeagueState(jboolean isCup, jint index, jboolean save);
// save: packs the working set into the kind's record; the first time for kinds 1 and 3 the
// kind's flag is set too, and the first national-cup save from round 3 on only sets its flag.
// Load: unpacks the kind's record when its flag is set, else starts it (standings cleared; kind
// 1 the user's league with scheduleTeamCount teams, kind 2 the user's country's cup list with
// 16, kind 3 the continental list with 32) and packs it. Kinds other than 1-3 have no record.
void openCompetition(jboolean save, jint kind);
// After a match of competitionType (kinds 1-3): packs its record, marks the competition played
// (eventDoneByType; the league also sets leagueStarted) and stores the round's fixtures; for
// every kind remembers it in previousTableCompetition and previousTableStage.
void enterCompetition();
// Copies roundFixtures to (save) or from the fixture store's slot of the kind's round: round +
// 13 for kind 1, + 61 for kind 2, + 0 for kind 3, + 24 for kind 4, slot 0 for any other kind.
// A slot outside the store is logged and nothing is copied. Returns 64.
jint storeRoundFixtures(jint kind, jboolean save, jint round);

} // namespace game::season
