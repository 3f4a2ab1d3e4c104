// The club plan's tactics block (see SavedTactics.h).
#include "game/resources/SavedTactics.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/ShapeInputs.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"

namespace game::resources {

namespace {

using G = GameStatics;
using match::CPlayer;
using match::CTeam;
using runtime::jbyte;

// The sections, by the tactics editor state that writes them.
constexpr jint kFormationState = 514;
// The section a byte belongs to: writeTacticsToRecord writes only the bytes whose section equals
// the state it is given, while applySavedTactics reads every byte whatever its section.
constexpr jint kTeamSettingsState = 515;
constexpr jint kInstructionsState = 516;
constexpr jint kPlacesState = 518;

// Absolute offsets in selectionTable. The places take 11 pairs (605..626), the 13 team settings
// follow at 627..639, and 11 players of 12 instruction bytes take 640..771, which is 604 + 168 -
// 1, the block's last byte.
constexpr jint kPlaces = 605;
constexpr jint kTeamSettings = 627;
constexpr jint kInstructions = 640;
constexpr jint kInstructionBytes = 12;
constexpr jint kOnPitch = 11;
// placesValid accepts slots 0..24 only.
constexpr jint kFormationSlots = 25;
// isFormation requires (index + 1) * 67 bytes in formationTable; a 670-byte table holds formations
// 0..9.
constexpr jint kFormationRecordBytes = 67;
constexpr jint kTeamInstructionOptions = 4;
// The goalkeeper's formation point.
constexpr jint kKeeperCellX = -16;
constexpr jint kKeeperCellY = 0;

// Where a byte of the block lives: a static, a field of the team, a field of player `player`, or
// the shadow (no field holds it).
using TacticsField = std::variant<std::monostate, jbyte G::*, jint G::*, jint CTeam::*, jbyte CTeam::*,
                                  jint CPlayer::*, jboolean CPlayer::*>;

// flag is applied only when writing; modFour and placeSlot are applied only when reading.
enum class Rule {
    asIs,
    flag,      // written 1 or 0
    modFour,   // read back mod 4 (the team instruction has four options)
    placeSlot, // a formation slot: read back only when the block's places are valid
};

// offset is absolute in selectionTable; a shadow byte is found at offset - kTacticsBlock.
struct TacticsByte {
    jint offset;
    jint section; // the state that writes it
    TacticsField field;
    // The index passed to match::teamPlayer; -1 for a byte that needs no player.
    jint player; // the player of a player field; -1 otherwise
    Rule rule;
};

// The team settings in their byte order: the tactic table's row (mentality, tactics 1-3), the
// switch, tactics 4-7, the three set-piece takers and one setting no team field holds.
const TacticsField kTeamSettingFields[] = {
    &CTeam::mentality, &CTeam::tactic1,   &CTeam::teamInstruction, &CTeam::tactic3, &CTeam::tactic8Clear,
    &CTeam::tactic4,   &CTeam::tactic5,   &CTeam::tactic6,         &CTeam::tactic7, &CTeam::roleSlotA,
    &CTeam::roleSlotB, &CTeam::roleSlotC, std::monostate{},
};
// A player's twelve instructions, the eleventh one value for the whole team.
const TacticsField kInstructionFields[] = {
    &CPlayer::runStyle,         &CPlayer::shiftInstruction,
    &CPlayer::instruction3,     &CPlayer::styleSetting,
    &CPlayer::advanceSetting,   &CPlayer::dribbleInstruction,
    &CPlayer::shootInstruction, &CPlayer::throughBallInstruction,
    &CPlayer::settingA,         &CPlayer::spareInstruction,
    &G::groupSetting,           &CPlayer::settingB,
};

// Built once on first use. It holds 1 + 22 + 13 + 132 = 168 entries, one for each byte of the
// block in offset order, so the writer and the reader see the same pairing.
const std::vector<TacticsByte>& tacticsTable() {
    static const std::vector<TacticsByte> table = [] {
        std::vector<TacticsByte> bytes;
        bytes.push_back({kTacticsBlock, kFormationState, &G::formationIndex, -1, Rule::asIs});
        for (jint k = 0; k < kOnPitch; ++k) {
            bytes.push_back({kPlaces + 2 * k, kPlacesState, &CPlayer::formationSlot, k, Rule::placeSlot});
            // The second byte of each place pair has no field; its value lives only in the shadow.
            bytes.push_back({kPlaces + 2 * k + 1, kPlacesState, std::monostate{}, k, Rule::asIs});
        }
        jint offset = kTeamSettings;
        for (const TacticsField& field : kTeamSettingFields) {
            // The rule follows the position in kTeamSettingFields: offset 631, the fifth field, is
            // stored as a flag, and offset 629, the team instruction, is read back mod 4.
            const Rule rule = offset == kTeamSettings + 4   ? Rule::flag
                              : offset == kTeamSettings + 2 ? Rule::modFour
                                                            : Rule::asIs;
            // The offset advances after each push, so the 13 fields land on 627..639.
            bytes.push_back({offset++, kTeamSettingsState, field, -1, rule});
        }
        for (jint k = 0; k < kOnPitch; ++k) {
            for (jint i = 0; i < kInstructionBytes; ++i) {
                const TacticsField& field = kInstructionFields[i];
                // Only an int field of CPlayer takes player k. The eleventh instruction is a
                // static and gets -1, so bytes 650, 662, ... 770 of all eleven players read and
                // write the same groupSetting.
                const bool perPlayer = std::holds_alternative<jint CPlayer::*>(field);
                bytes.push_back({kInstructions + kInstructionBytes * k + i, kInstructionsState, field,
                                 perPlayer ? k : -1, Rule::asIs});
            }
        }
        return bytes;
    }();
    return table;
}

// The user's team is element 0 of matchTeams; null when the array is missing or empty.
CTeam* userMatchTeam() {
    runtime::ObjectArray* const teams = statics()->matchTeams;
    return teams != nullptr && teams->length > 0 ? static_cast<CTeam*>((*teams)[0]) : nullptr;
}

// Allocated on first use at the block's full size and kept in the statics, so bytes without a
// field survive between a write and a later read.
runtime::ByteArray* shadow() {
    GameStatics* const s = statics();
    if (s->tacticsShadow == nullptr) {
        s->tacticsShadow = runtime::newByteArray(kTacticsBlockBytes);
    }
    return s->tacticsShadow;
}

// The value the block keeps for a byte; false when its team or player is missing.
bool valueOf(const TacticsByte& b, CTeam* const team, jint& value) {
    // A player is looked up only for a byte that names one and when there is a team.
    CPlayer* const player = b.player >= 0 && team != nullptr ? match::teamPlayer(team, b.player) : nullptr;
    return std::visit(
        [&](const auto& member) -> bool {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::monostate>) {
                // For example, player 3's second place byte, offset 612, is shadow index 8.
                value = (*shadow())[b.offset - kTacticsBlock];
                return true;
            } else if constexpr (std::is_same_v<M, jbyte G::*> || std::is_same_v<M, jint G::*>) {
                value = statics()->*member;
                return true;
            } else if constexpr (std::is_same_v<M, jint CTeam::*> || std::is_same_v<M, jbyte CTeam::*>) {
                if (team == nullptr) {
                    return false;
                }
                value = team->*member;
                return true;
            } else {
                if (player == nullptr) {
                    return false;
                }
                value = player->*member;
                return true;
            }
        },
        b.field);
}

// Writes silently do nothing when the byte's team or player is missing; byte-typed targets are
// narrowed with i2b.
void store(const TacticsByte& b, CTeam* const team, const jint value) {
    CPlayer* const player = b.player >= 0 && team != nullptr ? match::teamPlayer(team, b.player) : nullptr;
    std::visit(
        [&](const auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::monostate>) {
                (*shadow())[b.offset - kTacticsBlock] = runtime::i2b(value);
            } else if constexpr (std::is_same_v<M, jbyte G::*>) {
                statics()->*member = runtime::i2b(value);
            } else if constexpr (std::is_same_v<M, jint G::*>) {
                statics()->*member = value;
            } else if constexpr (std::is_same_v<M, jint CTeam::*>) {
                if (team != nullptr) {
                    team->*member = value;
                }
            } else if constexpr (std::is_same_v<M, jbyte CTeam::*>) {
                if (team != nullptr) {
                    team->*member = runtime::i2b(value);
                }
            } else if constexpr (std::is_same_v<M, jint CPlayer::*>) {
                if (player != nullptr) {
                    player->*member = value;
                }
            } else {
                if (player != nullptr) {
                    player->*member = runtime::i2b(value);
                }
            }
        },
        b.field);
}

// The club plan must reach at least 772 bytes (604 + 168) before either direction touches it; a
// shorter or missing plan is logged and nothing is done.
bool tableHolds(const runtime::ByteArray* const table) {
    if (table == nullptr || table->length < kTacticsBlock + kTacticsBlockBytes) {
        runtime::log("saved tactics: the club plan holds %d bytes, the tactics end at %d",
                     table != nullptr ? table->length : 0, kTacticsBlock + kTacticsBlockBytes);
        return false;
    }
    return true;
}

// True when the index is non-negative and its full 67-byte record fits in formationTable.
bool isFormation(const jint index) {
    const runtime::ByteArray* const formations = statics()->formationTable;
    return index >= 0 && formations != nullptr && (index + 1) * kFormationRecordBytes <= formations->length;
}

// The block's formation and places can be taken: a formation of the table, every slot 0..24.
bool placesValid(const runtime::ByteArray& table) {
    const jint formation = table[kTacticsBlock];
    if (!isFormation(formation)) {
        runtime::log("saved tactics: formation %d is not in the formation table; the team keeps its own",
                     formation);
        return false;
    }
    // Starts at 1: the goalkeeper's slot is not checked.
    for (jint k = 1; k < kOnPitch; ++k) {
        const jint slot = table[kPlaces + 2 * k];
        if (slot < 0 || slot >= kFormationSlots) {
            runtime::log("saved tactics: player %d has formation slot %d; the team keeps its own places", k,
                         slot);
            return false;
        }
    }
    return true;
}

// Players 1..10 take the formation points of their slots; the goalkeeper his own.
void placePlayers(CTeam* const team) {
    // The rows are taken once and the change is noted before any player moves.
    runtime::BoolArray* const rows = team->getRowsWithCentre();
    runtime::IntArray* const point = runtime::newIntArray(2);
    match::noteShapeInputChange();
    for (jint k = 0; k < kOnPitch; ++k) {
        CPlayer* const player = match::teamPlayer(team, k);
        if (player == nullptr) {
            continue;
        }
        if (k == 0) {
            player->homeCellX = kKeeperCellX;
            player->homeCellY = kKeeperCellY;
            continue;
        }
        // slotToFormationPoint fills point with x at index 0 and y at index 1.
        team->slotToFormationPoint(point, player->formationSlot, rows);
        player->homeCellX = (*point)[0];
        player->homeCellY = (*point)[1];
    }
}

} // namespace

// A byte whose team or player is missing keeps what the record already holds. Flag bytes are
// normalised, so a stored 5 is written as 1.
void writeTacticsToRecord(const jint menuState) {
    runtime::ByteArray* const table = statics()->selectionTable;
    if (!tableHolds(table)) {
        return;
    }
    CTeam* const team = userMatchTeam();
    for (const TacticsByte& b : tacticsTable()) {
        jint value = 0;
        if (b.section != menuState || !valueOf(b, team, value)) {
            continue;
        }
        if (b.rule == Rule::flag) {
            value = value != 0 ? 1 : 0;
        }
        (*statics()->selectionTable)[b.offset] = runtime::i2b(value);
    }
}

// It reads every byte whatever its section. The formation byte and the place slots depend on
// placesValid, which is checked once before the walk.
void applySavedTactics() {
    GameStatics* const s = statics();
    runtime::ByteArray* const table = s->selectionTable;
    if (!tableHolds(table)) {
        return;
    }
    CTeam* const team = userMatchTeam();
    if (team == nullptr) {
        runtime::log("saved tactics: no match team to take them");
    }
    // Decided once, so every placeSlot byte and the formation byte are skipped or replaced
    // together and never half applied.
    const bool places = placesValid(*table);
    for (const TacticsByte& b : tacticsTable()) {
        jint value = (*s->selectionTable)[b.offset];
        if (b.rule == Rule::placeSlot && !places) {
            continue;
        }
        // With invalid places, G::formationIndex takes the team's own formation if the table holds
        // it, else 0, rather than the saved byte.
        if (b.offset == kTacticsBlock && !places) {
            // The team's own formation stays the user's.
            value = team != nullptr && isFormation(team->formationIndex) ? team->formationIndex : 0;
        }
        // For example, a stored 6 is read back as 2.
        if (b.rule == Rule::modFour) {
            value = runtime::irem(value, kTeamInstructionOptions);
        }
        store(b, team, value);
    }
    match::noteShapeInputChange(); // the advance and shift instructions
    // Players are placed only when the slots were taken and a team exists.
    if (team != nullptr && places) {
        placePlayers(team);
    }
}

// It runs only when the block's formation byte equals the current formationIndex. When the block
// holds 3 and formation 3 was just taken, the saved set-up is applied; when it holds 5, the
// defaults stay.
void reapplySavedTactics() {
    const GameStatics* const s = statics();
    const runtime::ByteArray* const table = s->selectionTable;
    if (table == nullptr || table->length < kTacticsBlock + kTacticsBlockBytes ||
        (*table)[kTacticsBlock] != s->formationIndex) {
        return;
    }
    applySavedTactics();
}

} // namespace game::resources
