// The team set-up snapshot (see TeamSetupSnapshot.h).
#include "game/screens/management/squad/TeamSetupSnapshot.h"

#include "game/core/GameStatics.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/match/ShapeInputs.h"
#include "game/match/team/LineupSwap.h"
#include "runtime/Log.h"

namespace game::management {

namespace {

using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;

// The first 30 bytes of a snapshot are the user's row of lineupAtKickOff, and 30 is also the width
// of every squad-order row copied or compared here.
constexpr jint kSquadSlots = 30;
constexpr jint kOnPitch = 11;
constexpr jint kUserSide = 0;
// Each of the 11 on-pitch players takes a pair of bytes from here, formationSlot then role, so the
// pairs fill bytes 31 to 52.
constexpr jint kPositionBytes = 31;
constexpr jint kSwitchByte = 58;
// The bench end swapLineupPositions takes for a restored order.
constexpr jint kRestoreBenchEnd = 10;
// The saved order is searched in groups of six.
constexpr jint kSearchGroup = 6;

// The team settings in record order; bytes 53-57 and 59-66 (58 is the switch).
jint CTeam::*const kTacticsBefore[] = {&CTeam::mentality, &CTeam::tactic1, &CTeam::teamInstruction,
                                       &CTeam::tactic3, &CTeam::tactic4};
// Five settings before the switch byte plus the switch plus these eight gives the 14 bytes 53 to
// 66, and fillSnapshot and restoreTeamTactics must walk them in this same order.
jint CTeam::*const kTacticsAfter[] = {&CTeam::tactic5,   &CTeam::tactic6,   &CTeam::tactic7,
                                      &CTeam::roleSlotA, &CTeam::roleSlotB, &CTeam::roleSlotC,
                                      &CTeam::roleSlotD, &CTeam::tacticH};
// A player's instructions in the saved tactics' order; the eleventh is the team's groupSetting.
jint CPlayer::*const kInstructions[kInstructionsPerPlayer] = {
    &CPlayer::runStyle,
    &CPlayer::shiftInstruction,
    &CPlayer::instruction3,
    &CPlayer::styleSetting,
    &CPlayer::advanceSetting,
    &CPlayer::dribbleInstruction,
    &CPlayer::shootInstruction,
    &CPlayer::throughBallInstruction,
    &CPlayer::settingA,
    &CPlayer::spareInstruction,
    nullptr,
    &CPlayer::settingB,
};

GameStatics* s() {
    return statics();
}

// Can be null; every caller here checks for that before touching the team's fields, except
// restoreInstructions, which passes it straight to teamPlayer.
CTeam* userTeam() {
    return match::matchTeam(kUserSide);
}

// The user's row of a byte[2][30] table; null when missing.
ByteArray* userRow(runtime::ObjectArray* const table) {
    // A missing table or one without row 0 gives null, which rowByte then reads as all zeros.
    if (table == nullptr || !table->inBounds(kUserSide)) {
        return nullptr;
    }
    return static_cast<ByteArray*>((*table)[kUserSide]);
}

// Reads 0 for a null row or an index outside it, so a short or missing table still yields a full
// 30-byte order.
jint rowByte(const ByteArray* const row, const jint i) {
    return row != nullptr && row->inBounds(i) ? (*row)[i] : 0;
}

// A record longer than kSetupSnapshotBytes is accepted; only a shorter one is rejected.
bool holdsRecord(const ByteArray* const record) {
    return record != nullptr && record->length >= kSetupSnapshotBytes;
}

// record := the live set-up (the parts that are missing stay 0).
void fillSnapshot(ByteArray* const record) {
    GameStatics* const block = s();
    auto& bytes = *record;
    const ByteArray* const order = userRow(block->lineupAtKickOff);
    for (jint i = 0; i < kSquadSlots; ++i) {
        bytes[i] = runtime::i2b(rowByte(order, i));
    }
    bytes[kSnapshotFormationByte] = block->formationIndex;
    CTeam* const team = userTeam();
    // The early return leaves every byte after the squad order and the formation byte as the
    // record already held it.
    if (team == nullptr) {
        runtime::log("copySquadSlots: no match team of the user; only the squad order is taken");
        return;
    }
    for (jint k = 0; k < kOnPitch; ++k) {
        const CPlayer* const player = match::teamPlayer(team, k);
        // Player k's pair lands at 31+2k and 32+2k, so k=3 writes bytes 37 and 38; an empty slot
        // writes 0 for both.
        bytes[kPositionBytes + 2 * k] = runtime::i2b(player != nullptr ? player->formationSlot : 0);
        bytes[kPositionBytes + 2 * k + 1] = runtime::i2b(player != nullptr ? player->role : 0);
    }
    jint at = kSnapshotTeamTactics;
    for (jint CTeam::*const field : kTacticsBefore) {
        bytes[at++] = runtime::i2b(team->*field);
    }
    // Any nonzero tactic8Clear is stored as 1, so two snapshots compare equal whatever nonzero
    // value the flag held.
    bytes[at++] = team->tactic8Clear != 0 ? 1 : 0;
    for (jint CTeam::*const field : kTacticsAfter) {
        bytes[at++] = runtime::i2b(team->*field);
    }
    for (jint k = 0; k < kOnPitch; ++k) {
        const CPlayer* const player = match::teamPlayer(team, k);
        for (jint i = 0; i < kInstructionsPerPlayer; ++i) {
            jint value = 0;
            // The shared slot has a null entry in kInstructions, so it takes the team-wide
            // groupSetting instead; each of the 11 player blocks carries its own copy.
            if (i == kSharedInstruction) {
                value = block->groupSetting;
            } else if (player != nullptr) {
                value = player->*kInstructions[i];
            }
            bytes[kSnapshotInstructions + kInstructionsPerPlayer * k + i] = runtime::i2b(value);
        }
    }
}

// The position of value in the saved order, searched group by group; -1 when no group holds it.
jint savedPositionOf(const ByteArray& saved, const jint value) {
    // Looks at 0-5, then 6-11, and so on to 24-29; the five groups cover all 30 entries, and the
    // first match wins.
    for (jint g = 0; g < kSquadSlots; g += kSearchGroup) {
        for (jint k = 0; k < kSearchGroup; ++k) {
            if (saved[g + k] == value) {
                return g + k;
            }
        }
    }
    return -1;
}

void copyInto(ByteArray* const row, const ByteArray& source, const jint count) {
    // Stops at count or at the end of either array, whichever comes first; a null row copies
    // nothing.
    for (jint i = 0; row != nullptr && i < count && row->inBounds(i) && source.inBounds(i); ++i) {
        (*row)[i] = source[i];
    }
}

void restoreSquadOrder(const ByteArray& saved) {
    GameStatics* const block = s();
    for (jint i = 0; i < kSquadSlots; ++i) {
        // The row is read again for every i because each swap below changes it. If saved[2] is 7
        // and current[2] is 9 while 9 sits at saved[5], positions 2 and 5 are swapped.
        const jint current = rowByte(userRow(block->squadSlotOfPlayer), i);
        if (saved[i] == current) {
            continue;
        }
        const jint p = savedPositionOf(saved, current);
        if (p >= 0 && p < kSquadSlots) {
            match::swapLineupPositions(kUserSide, i, p, kRestoreBenchEnd);
        }
    }
    // After the swaps, the kick-off row is overwritten with the saved order and the slot row with
    // the copy taken with the snapshot. The plain lineup row is only written while no match is
    // running.
    copyInto(userRow(block->lineupAtKickOff), saved, kSquadSlots);
    if (block->squadOrderCopy != nullptr) {
        copyInto(userRow(block->squadSlotOfPlayer), *block->squadOrderCopy, kSquadSlots);
    }
    if (block->matchRunningFlag == 0) {
        copyInto(userRow(block->lineup), saved, kSquadSlots);
    }
    match::recordSubstitutions();
}

void restoreFormation(const ByteArray& saved) {
    GameStatics* const block = s();
    // The index is only written when it differs, but updateLineupAfterFormation runs either way,
    // so the team's formation and side set-up are redone even when nothing changed.
    if (saved[kSnapshotFormationByte] != block->formationIndex) {
        block->formationIndex = saved[kSnapshotFormationByte];
    }
    updateLineupAfterFormation();
}

void restoreTeamTactics(const ByteArray& saved) {
    CTeam* const team = userTeam();
    if (team == nullptr) {
        return;
    }
    jint at = kSnapshotTeamTactics;
    for (jint CTeam::*const field : kTacticsBefore) {
        team->*field = saved[at++];
    }
    // The switch byte comes back as exactly 0 or 1, mirroring how fillSnapshot stored it.
    team->tactic8Clear = saved[at++] != 0 ? 1 : 0;
    for (jint CTeam::*const field : kTacticsAfter) {
        team->*field = saved[at++];
    }
}

void restoreInstructions(const ByteArray& saved) {
    CTeam* const team = userTeam();
    for (jint k = 0; k < kOnPitch; ++k) {
        CPlayer* const player = match::teamPlayer(team, k);
        for (jint i = 0; i < kInstructionsPerPlayer; ++i) {
            const jint value = saved[kSnapshotInstructions + kInstructionsPerPlayer * k + i];
            if (i == kSharedInstruction) {
                // groupSetting is set again from every player's block, so player 10's copy is the
                // one that stays.
                s()->groupSetting = value;
            } else if (player != nullptr) {
                player->*kInstructions[i] = value;
            }
        }
    }
    match::noteShapeInputChange(); // the advance and shift instructions are among them
}

} // namespace

jint CPlayer::*instructionField(const jint i) {
    // Returns null both for an index out of range and for the shared slot, so callers must check
    // before dereferencing.
    return i >= 0 && i < kInstructionsPerPlayer ? kInstructions[i] : nullptr;
}

void initSetupSnapshot(GameStatics* const block) {
    block->savedSetup = runtime::newByteArray(kSetupSnapshotBytes);
    block->currentSetup = runtime::newByteArray(kSetupSnapshotBytes);
    block->squadOrderCopy = runtime::newByteArray(kSquadSlots);
    // Records are allocated but hold no set-up yet, so squadSlotsUnchanged reports no change until
    // copySquadSlots runs.
    block->tacticsSnapshotTaken = 0;
}

void copySquadSlots(ByteArray* record) {
    GameStatics* const block = s();
    // A record that is too small is not filled. The snapshot goes into savedSetup instead,
    // allocated here if needed, and the log line is written only once per process.
    if (!holdsRecord(record)) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            runtime::log(
                "copySquadSlots: the caller's record holds %d bytes; the snapshot goes into savedSetup",
                record != nullptr ? record->length : -1);
        }
        if (!holdsRecord(block->savedSetup)) {
            block->savedSetup = runtime::newByteArray(kSetupSnapshotBytes);
        }
        record = block->savedSetup;
    }
    fillSnapshot(record);
    if (block->squadOrderCopy == nullptr) {
        block->squadOrderCopy = runtime::newByteArray(kSquadSlots);
    }
    // Keeps the user's squadSlotOfPlayer row beside the snapshot, since restoreSquadOrder copies
    // it back as is.
    const ByteArray* const order = userRow(block->squadSlotOfPlayer);
    for (jint i = 0; i < kSquadSlots; ++i) {
        (*block->squadOrderCopy)[i] = runtime::i2b(rowByte(order, i));
    }
    block->tacticsSnapshotTaken = 1;
}

jboolean squadSlotsUnchanged() {
    GameStatics* const block = s();
    // Without a snapshot there is nothing the set-up could have changed from.
    if (block->tacticsSnapshotTaken == 0 || !holdsRecord(block->savedSetup)) {
        return 1;
    }
    if (!holdsRecord(block->currentSetup)) {
        block->currentSetup = runtime::newByteArray(kSetupSnapshotBytes);
    }
    // The live set-up is rebuilt into currentSetup in the same layout, so a byte-for-byte
    // comparison over the shorter length finds any difference; squadOrderCopy itself is not
    // compared.
    fillSnapshot(block->currentSetup);
    const ByteArray& saved = *block->savedSetup;
    const ByteArray& current = *block->currentSetup;
    for (jint i = 0; i < saved.length && i < current.length; ++i) {
        if (saved[i] != current[i]) {
            return 0;
        }
    }
    return 1;
}

void checkSquadSlotChanges(const jint section) {
    ByteArray* const saved = s()->savedSetup;
    if (!holdsRecord(saved)) {
        runtime::log("checkSquadSlotChanges: no snapshot to restore section %d from", section);
        return;
    }
    // Each section restores only its own bytes of the snapshot; an unknown section number does
    // nothing.
    switch (section) {
    case kSquadOrderSection:
        restoreSquadOrder(*saved);
        break;
    case kFormationSection:
        restoreFormation(*saved);
        break;
    case kTeamTacticsSection:
        restoreTeamTactics(*saved);
        break;
    case kInstructionsSection:
        restoreInstructions(*saved);
        break;
    default:
        break;
    }
}

void updateLineupAfterFormation() {
    GameStatics* const block = s();
    // The formation goes to the match team only when one exists, but the user side is prepared
    // from block->userTeam either way.
    if (CTeam* const team = userTeam()) {
        team->setFormation(block->formationIndex);
    }
    core::seasonScreenServices().prepareTeamSide(kUserSide, block->userTeam, 0);
}

} // namespace game::management
