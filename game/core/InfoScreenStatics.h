// The statics of the information screens' season logic that no other group declares: the open
// competition's search fields (the user's fixture, the backup of the round, the knock-out draw's
// clubs, the league ranking, the user's group place, the last competition entered).
// The working set itself (competitionTeams, competitionTable, cupBracket, roundFixtures, ...) is
// the framework's, declared with the device's statics.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"

namespace game {

struct InfoScreenStatics {
    // The open competition.
    runtime::jint competitionIntA;                             // 302-byte slot byte 2 (the season code's)
    runtime::jint userFixture;                                 // the user's fixture in roundFixtures; -1 none
    runtime::jint savedHomeIndex;                              // userCompetitionSlot kept across a search
    runtime::StaticRef<runtime::ByteArray> roundResultsBackup; // roundFixtures kept while a search
                                                               // overwrites them (byte[64], made on
                                                               // first use)
    runtime::StaticRef<runtime::ShortArray> cupClubs;          // clubs of a knock-out draw (short[32],
                                                               // made on first use)
    runtime::jint cupClubCount;                                // entries of cupClubs in the draw
    runtime::StaticRef<runtime::ShortArray> leagueRanking;     // club in bits 0-9, rank above (short[32])
    runtime::StaticRef<runtime::ByteArray> leagueStrengths;    // strength per leagueRanking entry (byte[32])
    runtime::jint userGroupRank;                               // the user's place 1..4 in its group
    runtime::jboolean qualificationFlags[4];                   // the group stage's places are settled
    runtime::jint previousTableCompetition;                    // the competition last entered (1..5)
    runtime::jint previousTableStage;                          // its stage when it was entered

};

} // namespace game
