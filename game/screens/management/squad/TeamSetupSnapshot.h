// The team set-up snapshot: the user's whole set-up (squad order, formation, team tactics and each
// player's instructions) copied into one byte record when a squad or tactics screen opens, so
// that a later snapshot tells whether anything changed and the saved one can be written back
// section by section to discard the changes.
//
// The record, one byte a value: 0-29 the user's row of lineupAtKickOff; 30 formationIndex; 31-52
// each of the eleven players' formation slot and role; 53-57 mentality, tactic1, teamInstruction,
// tactic3, tactic4; 58 tactic8Clear as 1 or 0; 59-66 tactic5, tactic6, tactic7, the four role
// slots and tacticH; 67-198 each player's twelve instructions in the saved tactics' order, the
// eleventh the team's one groupSetting.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game {
struct GameStatics;
}

namespace game::match {
struct CPlayer;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

inline constexpr jint kSetupSnapshotBytes = 199;
// The sections checkSquadSlotChanges writes back.
inline constexpr jint kSquadOrderSection = 0;
inline constexpr jint kFormationSection = 1;
inline constexpr jint kNothingSection = 2;
inline constexpr jint kTeamTacticsSection = 3;
inline constexpr jint kInstructionsSection = 4;
// Where the sections lie in the record.
inline constexpr jint kSnapshotFormationByte = 30;
inline constexpr jint kSnapshotTeamTactics = 53;
inline constexpr jint kSnapshotInstructions = 67;
inline constexpr jint kInstructionsPerPlayer = 12;
// The eleventh instruction is one value for the whole team (groupSetting).
inline constexpr jint kSharedInstruction = 10;

// The player field of instruction i (0..11) in the record's and the saved tactics' order; null
// for the shared one and outside 0..11.
jint match::CPlayer::*instructionField(jint i);

// The snapshot statics as the static set-up leaves them: savedSetup, currentSetup and
// squadOrderCopy made at their sizes, no snapshot taken.
void initSetupSnapshot(GameStatics* block);
// Fills record (at least kSetupSnapshotBytes long) from the live set-up, copies the user's row of
// squadSlotOfPlayer into squadOrderCopy and sets tacticsSnapshotTaken. A null record (a caller's
// record never made) is logged once and the snapshot goes into savedSetup.
void copySquadSlots(runtime::ByteArray* record);
// Takes a fresh snapshot into currentSetup (squadOrderCopy is left alone) and answers whether it
// equals savedSetup in every byte; true while no snapshot is taken.
jboolean squadSlotsUnchanged();
// Writes section 0-4 of savedSetup back into the live set-up; another section does nothing.
void checkSquadSlotChanges(jint section);
// The user's match team takes formationIndex again, then side 0 is laid out anew from the club.
void updateLineupAfterFormation();

} // namespace game::management
