// The match side set-up (see MatchSide.h).
#include "game/match/team/MatchSide.h"

#include <algorithm>

#include "game/club/DatabaseLookups.h"
#include "game/core/WriteBuffer.h"
#include "game/core/services/MatchServices.h"
#include "game/match/MatchView.h"
#include "game/match/team/LineupChoice.h"
#include "game/match/team/LineupTables.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"

namespace game::match {

using namespace game::club;
using namespace game::core;

namespace {

using runtime::ByteArray;
using runtime::IntArray;
using runtime::jbyte;

// At most this many unavailable squad numbers are remembered for the tail of the written-back
// squad; any beyond the tenth are not kept and their places are written as empty slots.
constexpr jint kFlaggedKept = 10;
// Upper bound on the players started and given a slot number, however many of the squad are
// available.
constexpr jint kMaxStarted = 18;
// Player records (37 bytes) and player information records (28 bytes).
constexpr jint kPlayerRecordBytes = 37;
constexpr jint kInfoRecordBytes = 28;
// Keeps the low seven bits of each copied rating byte, dropping the top bit.
constexpr jint kSkillBits = 0x7F;
constexpr jint kNibble = 0x0F;
// The score byte is 99 minus the source byte, so a source byte of 20 gives 79.
constexpr jint kTopScore = 99;
// selectionTable: the 3-byte blocks of the thirty line-up positions.
constexpr jint kBlocksStart = 18;
constexpr jint kBlockBytes = 3;
// One 3-byte block per squad position, copied out and written back as a whole by setUpMatchSide.
constexpr jint kBlocksLength = kSquadSlots * kBlockBytes;

// Match record byte <- player record byte, masked to the skill bits.
constexpr jint kSkillBytes[][2] = {{0, 6}, {1, 9}, {2, 4}, {3, 5}, {14, 7}, {15, 8}, {16, 10}, {17, 11}};
constexpr jint kStatusByte = 4;     // player record byte 14's high nibble
constexpr jint kBonusBytes = 6;     // 6-7 <- player record 12-13
constexpr jint kMaskBytes = 8;      // 8-11 <- information record 11-14
constexpr jint kSlotByte = 12;      // the squad slot
constexpr jint kPlaceByte = 13;     // <- information record 23
constexpr jint kLowNibbleByte = 18; // player record byte 14's low nibble
constexpr jint kScoreByte = 19;     // 99 - player record byte 15
constexpr jint kInfoPairBytes = 20; // 20-21 <- information record 24-25
constexpr jint kNibbleSource = 14;
constexpr jint kScoreSource = 15;
constexpr jint kBonusSource = 12;
constexpr jint kMaskSource = 11;
constexpr jint kPlaceSource = 23;
constexpr jint kInfoPairSource = 24;

// Fills match record `index` of the side from player `number`'s records: the rating bytes, and
// with `whole` the slot, place and information bytes too. Missing records leave their bytes 0.
void fillMatchRecord(const jint side, const jint index, const jint number, const jint slot,
                     const bool whole) {
    GameStatics* const s = statics();
    ByteArray* const records = s->listRowRecords;
    // Match records of both sides share listRowRecords: side 1's block starts kMatchRecordsPerTeam
    // records after side 0's.
    const jint at = (side * kMatchRecordsPerTeam + index) * kMatchRecordBytes;
    // A record that does not fit the array is skipped entirely; nothing is written for it.
    if (!holds(records, at, kMatchRecordBytes)) {
        runtime::log("setUpMatchSide: side %d has no match record %d", side, index);
        return;
    }
    const auto put = [&](const jint b, const jint value) { (*records)[at + b] = runtime::i2b(value); };
    const ByteArray* const d = s->playerRecords;
    const jint dAt = number * kPlayerRecordBytes;
    // Without a player record the rating, status, bonus, nibble and score bytes are not written
    // and keep their earlier contents; only the information bytes fall back to 0.
    if (holds(d, dAt, kPlayerRecordBytes)) {
        for (const auto& [to, from] : kSkillBytes) {
            put(to, (*d)[dAt + from] & kSkillBits);
        }
        // The source byte is signed, so the shift can sign-extend; the nibble mask undoes that:
        // byte 0xA5 gives status 10 here and low nibble 5 below.
        put(kStatusByte, ((*d)[dAt + kNibbleSource] >> 4) & kNibble);
        put(kBonusBytes, (*d)[dAt + kBonusSource]);
        put(kBonusBytes + 1, (*d)[dAt + kBonusSource + 1]);
        put(kLowNibbleByte, (*d)[dAt + kNibbleSource] & kNibble);
        put(kScoreByte, kTopScore - (*d)[dAt + kScoreSource]);
    } else {
        runtime::log("setUpMatchSide: player %d has no player record", number);
    }
    const ByteArray* const n = s->playerInfoRecords;
    const jint nAt = number * kInfoRecordBytes;
    const bool hasInfo = holds(n, nAt, kInfoRecordBytes);
    if (!hasInfo) {
        runtime::log("setUpMatchSide: player %d has no information record", number);
    }
    // Bytes 8-11 are written on both passes, as 0 when there is no information record.
    for (jint i = 0; i < 4; ++i) {
        put(kMaskBytes + i, hasInfo ? (*n)[nAt + kMaskSource + i] : 0);
    }
    // The first pass of setUpMatchSide calls with whole false, before chooseLineup; the second
    // pass fills the slot, place and pair bytes too.
    if (!whole) {
        return;
    }
    put(kSlotByte, slot);
    put(kPlaceByte, hasInfo ? (*n)[nAt + kPlaceSource] : 0);
    put(kInfoPairBytes, hasInfo ? (*n)[nAt + kInfoPairSource] : 0);
    put(kInfoPairBytes + 1, hasInfo ? (*n)[nAt + kInfoPairSource + 1] : 0);
}

// The squad slot the side's position s reads: s itself, or the user's own slot order.
jint slotOf(const jint side, const jint s) {
    GameStatics* const st = statics();
    // Side 1, or a kept line-up, reads squad slots in their stored order.
    if (side == 1 || st->keepLineup != 0) {
        return s;
    }
    // The user's order is always read from row 0; a missing row or out-of-range position gives -1.
    const ByteArray* const order = sideRow(st->squadSlotOfPlayer, 0);
    return order != nullptr && order->inBounds(s) ? (*order)[s] : -1;
}

// Writes value at position p in the side's rows of all three line-up tables, skipping any row that
// is missing or too short.
void setTables(const jint side, const jint p, const jint value) {
    GameStatics* const s = statics();
    for (runtime::ObjectArray* table :
         {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        ByteArray* const row = sideRow(table, side);
        if (row != nullptr && row->inBounds(p)) {
            (*row)[p] = runtime::i2b(value);
        }
    }
}

} // namespace

void setUpMatchSide(const jint side, const jint team) {
    GameStatics* const s = statics();
    // Rejects a bad side or a team without a full team record before anything is changed.
    IntArray* const counts = s->matchSquadCount;
    if (side < 0 || side >= kLineupSides || counts == nullptr || !counts->inBounds(side) ||
        !holds(s->teamRecords, team * kTeamRecordBytes, kTeamRecordBytes) || team < 0) {
        runtime::log("setUpMatchSide: no side %d or team %d", side, team);
        return;
    }
    // Flagged players, kept for the end of the written-back squad.
    jint flagged[kFlaggedKept];
    std::fill(std::begin(flagged), std::end(flagged), -1);
    jint flaggedCount = 0;
    // Collects non-empty but unavailable squad numbers, in slot order, to be written after the
    // available ones.
    for (jint k = 0; k < kSquadSlots; ++k) {
        const jint number = squadNumber(team, k);
        if (number != kEmptySquadSlot && !isAvailableNumber(number) && flaggedCount < kFlaggedKept) {
            flagged[flaggedCount++] = number;
        }
    }
    (*counts)[side] = 0;
    // places (also published as matchSlotList) maps each line-up position to an index into
    // numbers, -1 for none.
    IntArray* const places = runtime::newIntArray(kSquadSlots);
    s->matchSlotList = places;
    std::fill_n(places->data(), kSquadSlots, -1);
    jint numbers[kSquadSlots] = {};
    // Unchosen, places lists the available slots in order: with slot 1 unavailable and 0 and 2
    // available, places starts {0, 2, -1} and the count is 2; chosen, numbers and the match
    // records are compacted first and chooseLineup runs on them.
    const bool chosen = side == 1 || s->rebuildSide != 0;
    if (!chosen) {
        for (jint k = 0; k < kSquadSlots; ++k) {
            numbers[k] = squadNumber(team, k);
            if (isAvailableNumber(numbers[k])) {
                (*places)[(*counts)[side]++] = k;
            }
        }
    } else {
        for (jint p = 0; p < kSquadSlots; ++p) {
            const jint number = squadNumber(team, slotOf(side, p));
            if (isAvailableNumber(number)) {
                const jint index = (*counts)[side]++;
                numbers[index] = number;
                fillMatchRecord(side, index, number, p, false);
            }
        }
        chooseLineup(side);
    }

    // Write the squad back in line-up order; the position blocks and values move with it.
    s->writeBuffer = s->teamRecords;
    s->writePos = team * kTeamRecordBytes;
    ByteArray* const table = s->selectionTable;
    // The blocks and values are copied out first because the loop below writes into the same
    // storage; reading in place would pick up blocks already moved.
    const bool hasBlocks = holds(table, kBlocksStart, kBlocksLength);
    jbyte blocks[kBlocksLength] = {};
    if (hasBlocks) {
        std::copy_n(table->data() + kBlocksStart, kBlocksLength, blocks);
    }
    IntArray* const values = s->slotValues;
    const bool hasValues = holds(values, 0, kSquadSlots);
    jint savedValues[kSquadSlots] = {};
    if (hasValues) {
        std::copy_n(values->data(), kSquadSlots, savedValues);
    }
    const bool keep = s->keepLineup != 0;
    const ByteArray* const lineup = sideRow(s->lineup, side);
    // With a kept line-up each position takes the saved value of the line-up entry holding the
    // same index, so values follow their players.
    if (keep && hasValues && lineup != nullptr) {
        for (jint p = 0; p < kSquadSlots; ++p) {
            const jint e = (*places)[p];
            for (jint t = 0; e != -1 && t < std::min(kSquadSlots, lineup->length); ++t) {
                if ((*lineup)[t] == e) {
                    (*values)[p] = savedValues[t];
                    break;
                }
            }
        }
    }
    jint flaggedWritten = 0;
    // For the example above, with one flagged number X, this writes numbers[0], numbers[2], X and
    // then empty slots for the rest.
    for (jint p = 0; p < kSquadSlots; ++p) {
        const jint e = (*places)[p];
        if (e >= 0 && e < kSquadSlots) {
            if (side == 0 && hasBlocks) {
                std::copy_n(blocks + kBlockBytes * e, kBlockBytes,
                            table->data() + kBlocksStart + kBlockBytes * p);
            }
            if (keep) {
                setTables(side, p, e);
            } else {
                writeShortBE(numbers[e]);
            }
        } else if (keep) {
            // A kept line-up maps an empty place to itself in all three tables.
            setTables(side, p, p);
        } else {
            writeShortBE(flaggedWritten < flaggedCount ? flagged[flaggedWritten++] : kEmptySquadSlot);
        }
    }
    s->writeBuffer = nullptr;
    s->writePos = 0;

    // The match records, names and players of the available squad.
    const jint toStart = std::min((*counts)[side], kMaxStarted);
    match::CTeam* const sideTeam = matchTeam(side);
    if (sideTeam != nullptr) {
        // A team prepared for a match may change its formation once in it.
        sideTeam->formationChangeAllowed = 1;
    }
    runtime::ObjectArray* const names = s->matchPlayerNames;
    auto* const sideNames = names != nullptr && names->inBounds(side)
                                ? static_cast<runtime::ObjectArray*>((*names)[side])
                                : nullptr;
    jint found = 0;
    jint started = 0;
    for (jint p = 0; p < kSquadSlots; ++p) {
        const jint number = squadNumber(team, slotOf(side, p));
        if (!isAvailableNumber(number)) {
            continue;
        }
        // Chosen sides use compact indices; otherwise the index is the line-up position, leaving
        // gaps where players are unavailable.
        const jint index = chosen ? found : p;
        ++found;
        fillMatchRecord(side, index, number, p, true);
        runtime::String* const name = nameOf(number, kPlayerName);
        if (sideNames != nullptr && sideNames->inBounds(index)) {
            (*sideNames)[index] = name;
        }
        match::CPlayer* const player = teamPlayer(sideTeam, index);
        // Slot numbers are only given to indices below kMaxStarted.
        if (index < kMaxStarted && player != nullptr) {
            player->slot = index;
        }
        // Starting goes by player index 0, 1, 2 and so on, independent of which index was just
        // filled.
        if (started < toStart) {
            match::CPlayer* const next = teamPlayer(sideTeam, started);
            if (next != nullptr) {
                matchServices().startPlayer(next, kSideSetUpStart);
            }
            ++started;
        }
    }
}

// With all set every role is re-chosen; otherwise only the roles held by slot are, so if slot 3
// holds only roleSlotB, only B is looked up again.
void updateTeamRoles(const jint side, const jboolean all, const jint slot) {
    runtime::ObjectArray* const teams = statics()->matchTeams;
    match::CTeam* team = nullptr;
    // A side outside both line-up sides, or a missing team, is logged and leaves all roles
    // unchanged.
    if (teams != nullptr && side >= 0 && side < kLineupSides && teams->inBounds(side)) {
        team = static_cast<match::CTeam*>((*teams)[side]);
    }
    if (team == nullptr) {
        runtime::log("updateTeamRoles: no match team on side %d", side);
        return;
    }
    // The roles and the findBestPlayer kind that chooses each.
    jint* const roles[] = {&team->roleSlotA, &team->roleSlotB, &team->roleSlotC, &team->roleSlotD};
    const jint kinds[] = {kBestPlayerKind0, kBestPlayerKind1, kBestPlayerKind2, kBestPlayerKind3};
    for (jint r = 0; r < 4; ++r) {
        if (all != 0 || *roles[r] == slot) {
            *roles[r] = findBestPlayer(team, kinds[r]);
        }
    }
}

} // namespace game::match
