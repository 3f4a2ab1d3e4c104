// Competition leaderboards (see Leaderboards.h).
#include "game/season/Leaderboards.h"

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// Leaderboards are built for this many statistics, one list each, and each list row holds this
// many shorts.
constexpr jint kLists = 3;
constexpr jint kEntryShorts = 3;
constexpr jint kSquadSlots = 30;
constexpr jint kTeamRecordBytes = 64;
// This is the top bit of a squad entry. An empty slot stored as -1 also has this bit set, so one
// test rejects both empty and flagged slots.
constexpr jint kFlaggedSlot = 0x8000;
// The statistics block starts at byte 19; list k reads byte statOffset + 3k + 19.
constexpr jint kStatisticsStart = 19;
constexpr jint kStatisticStride = 3;

} // namespace

jint squadPlayer(const jint team, const jint squadSlot) {
    GameStatics* const s = statics();
    const runtime::ByteArray* const teams = s->teamRecords;
    // Each squad slot is a two-byte entry in the team's record. For example, team 2, slot 5 reads
    // bytes 138-139. The bounds test comes after this sum but before any read.
    const jint at = team * kTeamRecordBytes + 2 * squadSlot;
    if (team < 0 || squadSlot < 0 || squadSlot >= kSquadSlots || !holds(teams, at, 2)) {
        return -1;
    }
    const jint player = readShortBE(teams, at);
    return (player & kFlaggedSlot) != 0 ? -1 : player;
}

void buildLeaderboards(const jint statOffset) {
    GameStatics* const s = statics();
    // Arrays that are already long enough are reused. Each of their first three entries is
    // replaced below.
    if (s->leaderboards == nullptr || s->leaderboards->length < kLists) {
        s->leaderboards = runtime::newObjectArray(kLists);
    }
    if (s->leaderboardCounts == nullptr || s->leaderboardCounts->length < kLists) {
        s->leaderboardCounts = runtime::newShortArray(kLists);
    }
    const jint dimensions[] = {kLeaderboardRows, kEntryShorts};
    for (jint k = 0; k < kLists; ++k) {
        // Each list starts as a fresh 10 x 3 array of zeros. Because insertSorted only admits keys
        // above the last ranked row's key, only positive statistic values ever enter.
        runtime::ObjectArray* const list = runtime::newMultiArray("[[S", dimensions, 2);
        // One entry buffer serves the whole list. insertSorted copies its shorts into the list's
        // rows, so rewriting it on the next slot leaves placed rows unchanged.
        runtime::ShortArray* const entry = runtime::newShortArray(kEntryShorts);
        // For example, statOffset 1 and k = 2 give byte 1 + 6 + 19 = 26.
        const jint statByte = statOffset + kStatisticStride * k + kStatisticsStart;
        // j visits every squad slot of every competition position. j / 30 is the position and j %
        // 30 is the squad slot.
        for (jint j = 0; j < kSquadSlots * s->competitionSize; ++j) {
            const jint slot = j / kSquadSlots;
            const runtime::ShortArray* const teams = s->competitionTeams;
            const jint team = teams != nullptr && teams->inBounds(slot) ? (*teams)[slot] : -1;
            const jint player = squadPlayer(team, j % kSquadSlots);
            const runtime::ByteArray* const players = s->playerRecords;
            const jint at = player * kPlayerRecordBytes + statByte;
            if (player < 0 || statByte < 0 || statByte >= kPlayerRecordBytes || !holds(players, at, 1)) {
                continue;
            }
            (*entry)[0] = (*players)[at];
            (*entry)[1] = static_cast<runtime::jshort>(player);
            (*entry)[2] = static_cast<runtime::jshort>(slot);
            // Only rows 0-5 are ranked. Rows 6-9 stay zero.
            insertSorted(list, entry, kLeaderboardRanked);
        }
        (*s->leaderboards)[k] = list;
        jint count = 0;
        // Ranked rows hold only positive keys and fill from the top, so this counts the filled
        // rows and stops at the first zero row.
        while (count < kLeaderboardRanked && (*static_cast<runtime::ShortArray*>((*list)[count]))[0] > 0) {
            ++count;
        }
        (*s->leaderboardCounts)[k] = static_cast<runtime::jshort>(count);
    }
}

} // namespace game::season
