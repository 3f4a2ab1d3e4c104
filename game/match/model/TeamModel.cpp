// The team model: binding the players, the tactic fields and position defaults, formation slots,
// the zone grid, the per-tick reset, command queues, shoot-out takers, kick-off columns and the
// boost.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/ShapeInputs.h"
#include "game/match/MatchTuning.h"
#include "game/match/PlanTables.h"
#include "game/match/model/TacticTable.h"
#include "game/match/model/TacticTableFormat.h"
#include "game/match/model/ZoneGridRow.h"
#include "runtime/Log.h"

namespace game::match {

using runtime::BoolArray;
using runtime::ByteArray;
using runtime::IntArray;

std::uint32_t zoneGridRowWritten = 0;

namespace {
constexpr jint kKeeperTask = 14;
constexpr jint kNoPossession = -1;
// Formation slots: a 5 x 5 grid, slot = row x 5 + column; rows are 6 cells apart from -10.
constexpr jint kFormationColumns = 5;
constexpr jint kFormationSlots = 25;
constexpr jint kCentreColumn = 2;
constexpr jint kRowCells = 6;
constexpr jint kBackRowCell = -10;
constexpr jint kColumnCells = 4;
constexpr jint kSpreadColumnY[kFormationColumns] = {-8, -3, 0, 3, 8};
// The zone grid: 33 x 21 cells, x-major, index = cx x 21 + cy + 346.
constexpr jint kGridColumnCells = 21;
constexpr jint kGridCentre = 346;
// A corner kick (matchPhase 5) draws the defenders' zone targets in by a quarter.
constexpr jint kCornerPhase = 5;
constexpr jint kAttackerRole = 3;
// Zone claims: radius around the target by situation, and around an opponent.
constexpr jint kRestartRadius = 0;
constexpr jint kAttackingRadius = 2;
constexpr jint kDefendingRadius = 1;
constexpr jint kOpponentRadius = 1;
// Command queues: 16 ints a player; an empty queue's current command has kind -1.
constexpr jint kQueueInts = CTeam::kQueueEntries * CTeam::kCommandInts;
constexpr jint kNoCommand = -1;
// Shoot-out: the slot returned when nobody is on the pitch.
constexpr jint kNoTaker = 11;
// Kick-off line: an advancing player of the kicking team stands further up.
constexpr jint kAdvanceAlways = 2;
constexpr jint kKickOffAdvanceOffset = 16;
constexpr jint kKickOffOffset = 10;
constexpr jint kKickOffBack = 10;
constexpr jint kKickOffCentreLimit = -1;
constexpr jint kKickOffCentreColumn = -3;
constexpr jint kKickOffCentreRows = 6;
constexpr jint kKickOffWideColumn = 0;
// The boost starts at this count and ends below it.
constexpr jint kBoostThreshold = 101;
constexpr jint kBoostStartEvent = -5;
constexpr jint kBoostEndEvent = -6;

bool onPitch(const CPlayer* const player) {
    return player != nullptr && player->outOfPlay == 0;
}

jint gridIndex(const jint cx, const jint cy) {
    return cx * kGridColumnCells + cy + kGridCentre;
}

// Stores value in n bytes of each of `columns` grid columns from p, and of the row buffer when
// there is one, as memset does: the short runs of the zone squares by two overlapping fixed-width
// stores instead of a library call, the word made and its width chosen once for the square.
template <typename Word>
void fillColumnsWith(jbyte* p, jbyte* const row, const jbyte value, const size_t n, const jint columns) {
    // Built as a value, not by memset into a local whose memory the byte stores could alias.
    const auto word = static_cast<Word>(static_cast<Word>(static_cast<std::uint8_t>(value)) *
                                        static_cast<Word>(0x0101010101010101ULL));
    if (row != nullptr) {
        std::memcpy(row, &word, sizeof word);
        std::memcpy(row + n - sizeof word, &word, sizeof word);
    }
    for (jint c = 0; c < columns; ++c, p += kGridColumnCells) {
        std::memcpy(p, &word, sizeof word);
        std::memcpy(p + n - sizeof word, &word, sizeof word);
    }
}

void fillColumns(jbyte* p, jbyte* const row, const jbyte value, const size_t n, const jint columns) {
    if (n >= 16) {
        if (row != nullptr) {
            std::memset(row, value, n);
        }
        for (jint c = 0; c < columns; ++c, p += kGridColumnCells) {
            std::memset(p, value, n);
        }
    } else if (n >= 8) {
        fillColumnsWith<std::uint64_t>(p, row, value, n, columns);
    } else if (n >= 4) {
        fillColumnsWith<std::uint32_t>(p, row, value, n, columns);
    } else if (n >= 2) {
        fillColumnsWith<std::uint16_t>(p, row, value, n, columns);
    } else if (n == 1) {
        fillColumnsWith<std::uint8_t>(p, row, value, n, columns);
    }
}

// fillColumns for a whole square of half side r (1 or 2: the claims of the placings), with the row
// buffer: its size known, the stores are laid out without a loop or a choice of width.
template <jint r>
void fillSquare(jbyte* const p, jbyte* const row, const jbyte value) {
    constexpr auto n = static_cast<size_t>(2 * r + 1);
    using Word = std::conditional_t<(n >= 4), std::uint32_t, std::uint16_t>;
    static_assert(n >= sizeof(Word) && n <= 2 * sizeof(Word));
    fillColumnsWith<Word>(p, row, value, n, static_cast<jint>(n));
}

// CTeam::markZoneGrid, inlined where the placings claim their cells.
[[gnu::always_inline]] inline void markSquare(CTeam* const team, const jint cx, const jint cy, const jint r,
                                              const jint v) {
#ifndef NDEBUG
    if (team->zoneClaims.uncleared) {
        runtime::log("CTeam::markZoneGrid: the zone grid's clear was left for later");
        std::abort();
    }
#endif
    ByteArray* const grid = team->zoneGrid;
    ByteArray* const row = statics()->zoneGridRow;
    const jint x0 = std::max(cx - r, -CTeam::kCellMaxX);
    const jint x1 = std::min(cx + r, CTeam::kCellMaxX);
    const jint y0 = std::max(cy - r, -CTeam::kCellMaxY);
    const jint y1 = std::min(cy + r, CTeam::kCellMaxY);
    if (grid == nullptr || grid->length < CTeam::kZoneGridLength || x0 > x1 || y0 > y1) {
        return;
    }
    const jbyte value = runtime::i2b(v);
    // Each x's cells lie side by side, so the square is a block store a column; through raw
    // element pointers (nothing here allocates), as byte stores through the arrays reload them.
    const auto height = static_cast<size_t>(y1 - y0 + 1);
    const jint width = x1 - x0 + 1;
    // The row buffer holds one row of the square as every x of the grid receives it.
    jbyte* const rowBytes =
        row != nullptr && row->length >= kGridColumnCells ? row->data() + y0 + CTeam::kCellMaxY : nullptr;
    if (rowBytes != nullptr) {
        zoneGridRowWritten |= ((std::uint32_t{1} << height) - 1) << (y0 + CTeam::kCellMaxY);
    }
    team->zoneClaims.add(cx, cy, r, v);
    jbyte* const corner = grid->data() + gridIndex(x0, y0);
    // Most squares are the placings' own, whole on the pitch.
    const bool whole = rowBytes != nullptr && static_cast<jint>(height) == 2 * r + 1 && width == 2 * r + 1;
    if (whole && r == 2) {
        fillSquare<2>(corner, rowBytes, value);
    } else if (whole && r == 1) {
        fillSquare<1>(corner, rowBytes, value);
    } else {
        fillColumns(corner, rowBytes, value, height, width);
    }
}

} // namespace

void CTeam::assignPlayers(const jint index) {
    teamIndex = index;
    opponent = matchTeam(1 - index);
    goalkeeper = teamPlayer(this, CPlayer::kKeeperSlot);
    if (goalkeeper != nullptr) {
        goalkeeper->task = kKeeperTask;
    }
    for (jint i = 0; i < kPlayers; ++i) {
        CPlayer* const player = teamPlayer(this, i);
        if (player == nullptr) {
            continue;
        }
        player->team = this;
        player->opponents = opponent;
        player->slot = i;
    }
}

void CTeam::applyTactic() {
    // The table comes with the first match's load, whose set-up applies it: a formation set
    // before then (the career's loading sets every club's) has nothing to apply and nothing to say.
    if (statics()->tacticTable == nullptr) {
        return;
    }
    const jint row = tacticRowOffset(formationIndex);
    if (row < 0) {
        runtime::logOnce("CTeam::applyTactic: no tactic row %d; the tactic fields stay", formationIndex);
        return;
    }
    const ByteArray& table = *statics()->tacticTable;
    mentalityInUse = table[row + kTacticMentality];
    mentality = table[row + kTacticMentality];
    tactic1 = table[row + kTactic1];
    teamInstruction = table[row + kTacticTeamInstruction];
    tactic3 = table[row + kTactic3];
    tactic4 = table[row + kTactic4];
    tactic5 = table[row + kTactic5];
    tactic6 = table[row + kTactic6];
    tactic7 = table[row + kTactic7];
    tactic8Clear = table[row + kTacticSwitch] == 0 ? 1 : 0;
}

void CTeam::applyPositionDefaults() {
    GameStatics* const s = statics();
    if (s->tacticTable == nullptr) {
        return; // not loaded yet, as above
    }
    std::string missing; // the positions without defaults, for one line a run
    noteShapeInputChange(); // the advance settings
    for (jint i = 0; i < kOnPitch; ++i) {
        CPlayer* const p = teamPlayer(this, i);
        if (p == nullptr) {
            continue;
        }
        const jint group = positionGroupOffset(tacticGroupOf(p->formationSlot));
        if (group < 0) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(p->formationSlot);
            continue;
        }
        const ByteArray& table = *s->tacticTable;
        p->runStyle = table[group + kGroupRunStyle];
        p->shiftInstruction = table[group + kGroupShift];
        p->instruction3 = table[group + kGroupInstruction3];
        p->styleSetting = table[group + kGroupStyle];
        p->advanceSetting = table[group + kGroupAdvance];
        p->dribbleInstruction = table[group + kGroupDribble];
        p->shootInstruction = table[group + kGroupShoot];
        p->throughBallInstruction = table[group + kGroupThroughBall];
        p->settingA = table[group + kGroupSettingA];
        p->spareInstruction = table[group + kGroupInstruction9];
        s->groupSetting = table[group + kGroupSetting];
        p->settingB = table[group + kGroupSettingB];
    }
    if (!missing.empty()) {
        runtime::logOnce("CTeam::applyPositionDefaults: no defaults for positions %s; their players keep "
                         "their own settings",
                         missing.c_str());
    }
}

void CTeam::slotToFormationPoint(IntArray* const out, const jint slot,
                                 const BoolArray* const rowsWithCentre) const {
    if (out == nullptr || out->length < 2 || slot < 0 || slot >= kFormationSlots) {
        runtime::log("CTeam::slotToFormationPoint: no point for slot %d", slot);
        return;
    }
    const jint row = slot / kFormationColumns;
    const jint column = slot % kFormationColumns;
    const bool centred =
        column == kCentreColumn ||
        (rowsWithCentre != nullptr && rowsWithCentre->inBounds(row) && (*rowsWithCentre)[row] != 0);
    (*out)[0] = row * kRowCells + kBackRowCell;
    (*out)[1] = centred ? (column - kCentreColumn) * kColumnCells : kSpreadColumnY[column];
}

BoolArray* CTeam::getRowsWithCentre() const {
    BoolArray* const rows = runtime::newBoolArray(kFormationRows);
    for (jint i = 1; i < kOnPitch; ++i) {
        const CPlayer* const p = teamPlayer(this, i);
        if (p == nullptr || p->formationSlot < 0 || p->formationSlot % kFormationColumns != kCentreColumn) {
            continue;
        }
        const jint row = p->formationSlot / kFormationColumns;
        if (rows->inBounds(row)) {
            (*rows)[row] = 1;
        }
    }
    return rows;
}

void CTeam::updatePlayerCells() {
    // The player array and the side are read once: the stores to each player's cell would make
    // every player read them again. Both teams ask on every open-play tick.
    const TeamSquad squad(this);
    const bool ahead = sideFlag != 0;
    const jint last = squad.last();
    for (jint i = 0; i <= last; ++i) {
        CPlayer* const p = squad.player(i);
        if (!onPitch(p)) {
            continue;
        }
        p->cellX = cellOf(p->x, ahead);
        p->cellY = cellOf(p->y, ahead);
    }
}

void CTeam::markZoneGrid(const jint cx, const jint cy, const jint r, const jint v) {
    markSquare(this, cx, cy, r, v);
}

void CTeam::setPlayerZoneTarget(const jint i, jint cx, jint cy) {
    CPlayer* const p = teamPlayer(this, i);
    if (p == nullptr) {
        return;
    }
    const GameStatics* const s = statics();
    if (s->matchPhase == kCornerPhase && possession == kNoPossession) {
        if (p->role == kAttackerRole) {
            cx = (((cx + CTeam::kCellMaxX) * 3) >> 2) - CTeam::kCellMaxX;
        }
        cy = (cy * 3) >> 2;
    }
    p->taskCellX = cx;
    p->taskCellY = cy;
    jint radius = possession != kNoPossession ? kAttackingRadius : kDefendingRadius;
    if (s->phaseStep == 0 && s->matchPhase != 0) {
        radius = kRestartRadius;
    }
    markSquare(this, cx, cy, radius, teamIndex + 1);
}

void CTeam::resetTick(CTeam* const opponentTeam) {
    GameStatics* const s = statics();
    const jint distribution = (2 - tactic6) * 4;
    if (kKeeperDistributionCounter < distribution && keeperDistribution == -1) {
        keeperDistribution = distribution;
    }
    pressureLevel = 0;
    eventCount = 0;
    lastEvent = -1;
    s->holderOpponentCount = 0;
    clearPlanTables();
    for (jint k = 0; table20 != nullptr && k < table20->length; ++k) {
        (*table20)[k] = 0;
    }
    for (BoolArray* const flags : {flags8a, flags8b, flags8c}) {
        for (jint k = 0; flags != nullptr && k < flags->length; ++k) {
            (*flags)[k] = 0;
        }
    }
    if (s->zoneGridFrozen != 0 || zoneGrid == nullptr) {
        return;
    }
    clearZoneGrid();
    for (jint j = 0; j < kOnPitch; ++j) {
        const CPlayer* const p = teamPlayer(opponentTeam, j);
        if (onPitch(p)) {
            markZoneGrid(toCell(p->x), toCell(p->y), kOpponentRadius, 2 - teamIndex);
        }
    }
}

void CTeam::clearZoneGrid() {
    ByteArray* const grid = zoneGrid;
    if (grid == nullptr || grid->length <= 0) {
        return;
    }
    // Two block copies: a byte loop reloads the arrays after every store (bytes alias anything),
    // and the grid is cleared at least twice a tick. Nothing here allocates.
    const ByteArray* const empty = statics()->emptyZoneGrid;
    const jint copied = empty != nullptr ? std::min(grid->length, empty->length) : 0;
    if (copied > 0) {
        std::memmove(grid->data(), empty->data(), static_cast<size_t>(copied));
    }
    if (copied < grid->length) {
        std::memset(grid->data() + copied, 0, static_cast<size_t>(grid->length - copied));
    }
    zoneClaims.clear();
}

void CTeam::clearCommandQueues() {
    for (IntArray* const table : {queueLengths, commandQueues}) {
        for (jint k = 0; table != nullptr && k < table->length; ++k) {
            (*table)[k] = 0;
        }
    }
    refusedCommandLogged = 0;
}

void CTeam::queueCommand(const jint i, const jint kind, const jint a, const jint b, const jint c) {
    IntArray* const lengths = queueLengths;
    IntArray* const queues = commandQueues;
    if (lengths == nullptr || queues == nullptr || i < 0 || i >= kOnPitch || !lengths->inBounds(i) ||
        (i + 1) * kQueueInts > queues->length) {
        runtime::log("CTeam::queueCommand: no queue for player %d; command %d dropped", i, kind);
        return;
    }
    jint length = (*lengths)[i];
    if (length <= 0) {
        (*queues)[i * kQueueInts] = kNoCommand;
        length = 1;
        (*lengths)[i] = length;
    }
    if (length >= kQueueEntries) {
        // Three commands already wait: a fourth would run into the next player's queue.
        if ((refusedCommandLogged & (1 << i)) == 0) {
            refusedCommandLogged |= 1 << i;
            runtime::log("CTeam::queueCommand: team %d player %d's queue is full; command %d dropped",
                         teamIndex, i, kind);
        }
        return;
    }
    const jint at = i * kQueueInts + length * kCommandInts;
    (*queues)[at] = kind;
    (*queues)[at + 1] = a;
    (*queues)[at + 2] = b;
    (*queues)[at + 3] = c;
    (*lengths)[i] = length + 1;
}

void CTeam::updateBoost() {
    if (boosted == 0 && boostCounter >= kBoostThreshold) {
        boosted = 1;
        forwardToPlayers(kBoostStartEvent);
    } else if (boosted == 1 && boostCounter < kBoostThreshold) {
        boosted = 0;
        forwardToPlayers(kBoostEndEvent);
    }
    boostCounter -= 1;
}

jint CPlayer::kickOffCellX() const {
    const jint hx = homeCellX;
    const jint hy = homeCellY;
    jint v = hx;
    if (slot != kKeeperSlot) {
        const bool advancing =
            team != nullptr && statics()->phaseTeam == team->teamIndex && advanceSetting == kAdvanceAlways;
        v = (hx + (advancing ? kKickOffAdvanceOffset : kKickOffOffset)) / 2 - kKickOffBack;
    }
    jint column = std::min(v, kKickOffCentreColumn);
    if (v >= kKickOffCentreLimit) {
        column =
            hy >= -kKickOffCentreRows && hy <= kKickOffCentreRows ? kKickOffCentreColumn : kKickOffWideColumn;
    }
    return team != nullptr ? team->fromCell(column) : column << CTeam::kCellShift;
}

jint nextPenaltyTaker(const jint teamIndex) {
    const CTeam* const team = matchTeam(teamIndex);
    jint n = 0;
    for (jint i = 0; i < CTeam::kOnPitch; ++i) {
        n += onPitch(teamPlayer(team, i)) ? 1 : 0;
    }
    // Nobody on the pitch: checked before the remainder, which would divide by 0.
    if (n == 0) {
        return kNoTaker;
    }
    // Wraps round however many kicks were taken (a plain remainder turns negative after 4n).
    jint k = core::floorMod(2 * n - (statics()->shootoutKicks >> 1) - 1, n);
    for (jint i = 0; i < CTeam::kOnPitch; ++i) {
        if (onPitch(teamPlayer(team, i)) && k-- == 0) {
            return i;
        }
    }
    return kNoTaker;
}

void CTeam::emptyQueue(const jint i) {
    IntArray* const lengths = queueLengths;
    if (lengths != nullptr && lengths->inBounds(i)) {
        (*lengths)[i] = 0;
    }
}

jint CTeam::queuedKind(const jint i, const jint k) const {
    const IntArray* const queues = commandQueues;
    if (queues == nullptr || k < 0 || k >= queueLength(i) || k >= kQueueEntries ||
        (i + 1) * kQueueInts > queues->length) {
        return -1;
    }
    return (*queues)[i * kQueueInts + k * kCommandInts];
}

jint findNextFreePlayer(const jint teamIndex, const jint from, const jint to, const jint step) {
    const CTeam* const team = matchTeam(teamIndex);
    // An index outside the player array (a step that never reaches `to`) ends the search.
    for (jint i = from; i != to && i >= 0 && i < CTeam::kPlayers && step != 0; i += step) {
        if (onPitch(teamPlayer(team, i))) {
            return i;
        }
    }
    return -1;
}

} // namespace game::match
