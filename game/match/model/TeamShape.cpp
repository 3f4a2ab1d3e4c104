// The team's shape off the ball: each outfield player's shape cell from his home cell and the
// reference cell, the cell he is sent to within his zone box, the goalkeeper's place, the
// refresh of the players' orders, the opponents' front line and a jittered cell point.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/ShapeInputs.h"
#include "game/match/model/ZoneGridRow.h"
#include "runtime/Log.h"

namespace game::match {

using core::approxDistance;
using runtime::IntArray;

namespace {

constexpr jint kOpenPlay = 0;
constexpr jint kGoalKickPhase = 4;
constexpr jint kCornerPhase = 5;
constexpr jint kFreeKickPhase = 6;
constexpr jint kDirectFreeKickPhase = 7;
constexpr jint kPenaltyPhase = 8;
constexpr jint kHasBall = 1;
constexpr jint kNoBall = -1;
constexpr jint kFirstOutfield = 1;
constexpr jint kLastOnPitch = 10;
constexpr jint kDefenderRole = 1;
constexpr jint kMidfielderRole = 2;
constexpr jint kAttackerRole = 3;
// computeShape with the ball: the reference cell's x beyond +-9 spreads the shape by a half,
// nearer by (13 - |bx| / 4) / 20; a forward run adds 3 once and 5 while it lasts.
constexpr jint kFarBall = 9;
constexpr jint kFarSpread = 1;
constexpr jint kFarSpreadOver = 2;
constexpr jint kNearSpreadBase = 13;
constexpr jint kNearSpreadOver = 20;
constexpr jint kShapeAhead = 2;
constexpr jint kShapeBehind = 10;
constexpr jint kMaxShapeX = 15;
constexpr jint kRunStart = 3;
constexpr jint kRunOn = 5;
constexpr jint kAdvanceNever = 0;
constexpr jint kAdvanceAlways = 2;
constexpr jint kNeutralSetting = 5;
// Central defenders (formation slots 1..3) stay this far behind the opponents' front line.
constexpr jint kCentralFirst = 1;
constexpr jint kCentralLast = 3;
constexpr jint kLimitAhead = -5;
constexpr jint kLimitMiddle = -3;
constexpr jint kLimitDeep = -1;
constexpr jint kMiddleFrom = -7;
constexpr jint kEdgeX = 14;
constexpr jint kWideShapeX = 11;
// At a restart the team without the ball stands back from; its own goal at -4.
constexpr jint kRestartBack = -4;
// Without the ball: the shape sits k cells further back by the opponents' front p.
constexpr jint kBackSpread = 12;
constexpr jint kBackSpreadOver = 20;
constexpr jint kFrontAhead = 4;
constexpr jint kFrontDeep = 8;
constexpr jint kDeepFront = 8;
constexpr jint kMidFront = 11;
constexpr jint kDeepShapeX = -11;
// choosePlayerCell: the pull of the zone box and the caps on x.
constexpr jint kBoxBytes = 4;
constexpr jint kFarPull = 12;
constexpr jint kMidPull = 6;
constexpr jint kClosePull = 5;
constexpr jint kDeepBallX = -11;
constexpr jint kDropBack = 3;
constexpr jint kOwnHalfBallX = -4;
constexpr jint kCapFromX = 9;
constexpr jint kCapDeep = 8;
constexpr jint kMidBallX = 4;
constexpr jint kCapMid = 12;
constexpr jint kLateralY = 6;
constexpr jint kBackOffBall = 4;
// The goalkeeper: his x from the centre (pitch units), behind the line at a penalty; task 18.
constexpr jint kKeeperLineX = 133120;
constexpr jint kKeeperPenaltyX = 135168;
constexpr jint kKeeperTask = 18;
// Tasks whose orders stay while they run; marking compares the marked slot.
constexpr jint kRunTask = 1;
constexpr jint kTask5 = 5;
constexpr jint kCloseDownTask = 7;
constexpr jint kMarkTask = 8;
// The opponents' front line is never deeper than their goal line.
constexpr jint kFrontFloor = -16;
// fromCellJittered: a cell is 32 fine steps of 256 units; scatter up to half a cell.
constexpr jint kFineSteps = 32;
constexpr jint kFineShift = 8;
constexpr jint kJitter = 16;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay == 0;
}

bool isRestartFreeKick(const jint phase) {
    return phase == kFreeKickPhase || phase == kDirectFreeKickPhase;
}

// Byte k of player i's zone box: the team's own boxes, or the formation's defending row. Inlined
// into the cell choice, which asks twice for every player it places.
[[gnu::always_inline]] inline jint boxValue(const CTeam* const team, const bool defending, const jint at) {
    if (!defending) {
        const runtime::ByteArray* const boxes = team->zoneBoxes;
        return boxes != nullptr && boxes->inBounds(at) ? (*boxes)[at] : 0;
    }
    const runtime::ObjectArray* const rows = statics()->defendZoneBoxes;
    if (rows == nullptr || !rows->inBounds(team->formationIndex)) {
        return 0;
    }
    const IntArray* const row = static_cast<IntArray*>((*rows)[team->formationIndex]);
    return row != nullptr && row->inBounds(at) ? (*row)[at] : 0;
}

// The opponents' front lines: the largest current cell x and, when asked, shape cell x of their
// outfield players, never below their goal line. The shape asks for both each time it is worked
// out without the ball, several times a tick, so one pass over the squad gives both; its length
// is checked once.
struct Fronts {
    jint cell = kFrontFloor;
    jint shape = kFrontFloor;
};

template <bool withShape> Fronts opponentsFronts(const CTeam* const them) {
    const runtime::ObjectArray* const squad = them != nullptr ? them->players : nullptr;
    Fronts front;
    if (squad == nullptr) {
        return front;
    }
    // A full squad, the match's case, needs no check a player.
    const bool full = squad->length > kLastOnPitch;
    for (jint j = kFirstOutfield; j <= kLastOnPitch; ++j) {
        const CPlayer* const o =
            full || squad->inBounds(j) ? static_cast<const CPlayer*>((*squad)[j]) : nullptr;
        if (o != nullptr) {
            front.cell = std::max(front.cell, o->cellX);
            if constexpr (withShape) {
                front.shape = std::max(front.shape, o->shapeCellX);
            }
        }
    }
    return front;
}

} // namespace

jint CTeam::opponentFrontCell() const {
    return opponentsFronts<false>(opponent).cell;
}

jint CTeam::opponentFrontShape() const {
    return opponentsFronts<true>(opponent).shape;
}

jint CTeam::fromCellJittered(const jint c) const {
    return orientX(
        runtime::imul(runtime::imul(c, kFineSteps) + core::randomRange(-kJitter, kJitter), 1 << kFineShift));
}

namespace {

// The shape is worked out twice a tick for the second team and once for the first, and between
// two of them the ball's cell, the opponents' front lines and every player's own inputs mostly
// stay. What the shape reads is kept with what it gave, a team at a time; the same inputs again
// give the same cells without the sums. A new attack's draw is never replayed. The team's inputs
// are compared first; a player's are compared where they lie, with no copy made of them, and his
// cells are written back as he passes (a later player who differs has every cell worked out
// afresh, so an early write-back does no harm). When no writer of the players' inputs has bumped
// the change count since, they are the ones kept and so are the cells the shape wrote (nothing
// else writes them): the team's inputs alone decide.
struct ShapeInputs {
    jint bx;
    jint by;
    jint phase;
    jint keeperHolds;
    jint possession;
    jint defensiveSetting;
    jint attackingSetting;
    jint clearAttackers;
    jint opponentFront;
    jint shapeFront;
    jint last;
};

// What the shape reads of one player; off the pitch only that.
struct ShapePlayer {
    jint onPitch;
    jint homeCellX;
    jint homeCellY;
    jint advanceNow;
    jint advanceSetting;
    jint formationSlot;
    jint role;
    jint cellX;
    jint cellY;
};

struct ShapeMemo {
    bool valid = false;
    std::uint32_t changes = 0; // shapeInputChanges when the players' inputs were kept
    // Which team kept them: its address as a number, only ever compared. A team made since at the
    // same address has bumped the count in the making.
    std::uintptr_t owner = 0;
    ShapeInputs inputs;
    ShapePlayer players[kLastOnPitch];
};

ShapeMemo shapeMemo[2];

// Whether the player's inputs are those kept (the cells aside).
bool sameShapeInputs(const ShapePlayer& kept, const CPlayer* const p) {
    if (!onPitch(p)) {
        return kept.onPitch == 0;
    }
    return kept.onPitch != 0 && kept.homeCellX == p->homeCellX && kept.homeCellY == p->homeCellY &&
           kept.advanceNow == p->advanceNow && kept.advanceSetting == p->advanceSetting &&
           kept.formationSlot == p->formationSlot && kept.role == p->role;
}

} // namespace

void CTeam::computeShape(jint bx, const jint by) {
    GameStatics* const s = statics();
    const jint phase = s->matchPhase;
    const bool keeperHolds = s->keeperHoldsBall != 0;
    const bool freeKick = isRestartFreeKick(phase);
    const bool withBall = possession == kHasBall;
    if (freeKick || keeperHolds) {
        if (withBall && bx < 0) {
            bx = 0;
        } else if (possession == kNoBall && bx > kRestartBack) {
            bx = kRestartBack;
        }
    }
    // Everything but the player's own fields is the same for the ten: the team's settings, the
    // phase and the opponents' front lines (the opponents stand still meanwhile) are read once,
    // as the byte stores to the players below would make each read again a player at a time.
    const Fronts fronts = withBall ? opponentsFronts<false>(opponent) : opponentsFronts<true>(opponent);
    const jint opponentFront = fronts.cell;
    const jint shapeFront = withBall ? 0 : fronts.shape;
    const bool newAttack = s->newAttack != 0;
    const runtime::ObjectArray* const squad = players;
    const jint last = squad != nullptr ? std::min(kLastOnPitch, squad->length - 1) : 0;

    // Every byte of the inputs is set: they are compared as bytes. The reference cell is kept as
    // the shape reads it: its y only by quarters, and without the ball its x only as below 1,
    // below 8 or beyond (a ball moving within these gives the same shape).
    const jint keptX = withBall ? bx : (bx >= 1 ? 1 : 0) + (bx >= kDeepFront ? 2 : 0);
    const ShapeInputs in{keptX,
                         by >> 2,
                         phase,
                         keeperHolds ? 1 : 0,
                         possession,
                         defensiveSetting,
                         attackingSetting,
                         tactic8Clear != 0 ? 1 : 0,
                         opponentFront,
                         shapeFront,
                         last};
    static_assert(sizeof(ShapeInputs) == 11 * sizeof(jint));
    ShapeMemo* const memo = teamIndex == 0 || teamIndex == 1 ? &shapeMemo[teamIndex] : nullptr;
    // A debug build works a replayed shape out all the same and stops if the cells differ.
    [[maybe_unused]] bool replayed = false;
    const std::uint32_t changes = shapeInputChanges;
    if (memo != nullptr && memo->valid && !newAttack && std::memcmp(&memo->inputs, &in, sizeof in) == 0) {
        if (memo->changes == changes && memo->owner == reinterpret_cast<std::uintptr_t>(this)) {
#if TARNWICK_CHECKED
            // A writer that forgot to bump the count shows here.
            for (jint i = kFirstOutfield; i <= last; ++i) {
                const CPlayer* const p = static_cast<const CPlayer*>((*squad)[i]);
                const ShapePlayer& kept = memo->players[i - kFirstOutfield];
                if (!sameShapeInputs(kept, p) ||
                    (kept.onPitch != 0 && (p->shapeCellX != kept.cellX || p->shapeCellY != kept.cellY))) {
                    runtime::log("computeShape: player %d's inputs changed with no change counted", i);
                    std::abort();
                }
            }
#else
            s->newAttack = 0;
            return;
#endif
        }
        bool same = true;
        bool moved = false;
        for (jint i = kFirstOutfield; i <= last && same; ++i) {
            CPlayer* const p = static_cast<CPlayer*>((*squad)[i]);
            const ShapePlayer& kept = memo->players[i - kFirstOutfield];
            same = sameShapeInputs(kept, p);
            if (same && kept.onPitch != 0) {
                moved |= (p->shapeCellX != kept.cellX) | (p->shapeCellY != kept.cellY);
                p->shapeCellX = kept.cellX;
                p->shapeCellY = kept.cellY;
            }
        }
        if (moved) {
            noteShapeCellChange(teamIndex);
        }
#ifdef NDEBUG
        if (same) {
            s->newAttack = 0;
            return;
        }
#else
        replayed = same;
#endif
    }

    const jint baseA = (defensiveSetting - kNeutralSetting) >> 1;
    const jint e = attackingSetting - kNeutralSetting;
    const bool clearAttackers = tactic8Clear != 0;
    const bool narrow = phase == kCornerPhase || freeKick;
    // With the ball: the spread by the reference cell, and whether the central defenders hold
    // their line behind the opponents' front.
    const bool far = bx < -kFarBall || bx > kFarBall;
    const jint m = far ? kFarSpread : kNearSpreadBase - absInt(bx) / 4;
    const bool holdLine = phase != kGoalKickPhase && !freeKick && !keeperHolds;
    // Without it: the front line the shape sits back from, and how far back.
    jint front = 0;
    jint k = 0;
    bool restartBack = false;
    if (!withBall) {
        front =
            bx < kDeepFront ? std::min(shapeFront, opponentFront + (e >> 1) + kFrontAhead) : opponentFront;
        k = front <= 0 ? 3 : front <= kFrontDeep ? 2 : front <= kMidFront ? 1 : 0;
        restartBack = keeperHolds || phase == kCornerPhase || (bx >= 1 && freeKick);
    }
    // Whether a shape cell changed: the orders' memo is keyed by their count.
    bool moved = false;
    for (jint i = kFirstOutfield; i <= last; ++i) {
        CPlayer* const p = static_cast<CPlayer*>((*squad)[i]);
        if (!onPitch(p)) {
            if (memo != nullptr) {
                memo->players[i - kFirstOutfield].onPitch = 0;
            }
            continue;
        }
        const jint hx = p->homeCellX;
        const jint hy = p->homeCellY;
        if (memo != nullptr) {
            // Read before a new attack's draw changes the advance; such a memo is not kept.
            ShapePlayer& kept = memo->players[i - kFirstOutfield];
            kept.onPitch = 1;
            kept.homeCellX = hx;
            kept.homeCellY = hy;
            kept.advanceNow = p->advanceNow;
            kept.advanceSetting = p->advanceSetting;
            kept.formationSlot = p->formationSlot;
            kept.role = p->role;
        }
        jint x = 0;
        jint y = 0;
        if (withBall) {
            jint a = baseA;
            // Each divisor a constant of its own, so neither division is a hardware divide.
            auto spread = [far](const jint v) { return far ? v / kFarSpreadOver : v / kNearSpreadOver; };
            x = bx >= 0 ? bx + spread((hx - kShapeAhead) * m)
                        : std::max(bx, -kShapeBehind) + spread((hx + kShapeBehind) * m);
            if (x >= kMaxShapeX + 1) {
                x = kMaxShapeX;
            }
            // The draw's writes need no count: a new attack's memo is never kept, and the other
            // team's memo reads none of these players.
            if (newAttack) {
                if (p->advanceSetting == kAdvanceNever) {
                    p->advanceNow = 0;
                } else if (p->advanceSetting == kAdvanceAlways) {
                    p->advanceNow = 1;
                } else if (p->advanceSetting == 1) {
                    p->advanceNow = core::randomRange(0, 1) == 0 ? 1 : 0;
                }
                if (p->advanceNow != 0) {
                    a += kRunStart;
                    p->advanceNow = 0;
                }
            }
            if (p->advanceNow != 0 || p->advanceSetting == kAdvanceAlways) {
                a += kRunOn;
            }
            x += a;
            const bool central = p->formationSlot >= kCentralFirst && p->formationSlot <= kCentralLast;
            if (central && holdLine) {
                const jint o = opponentFront;
                const jint limit = x >= 0             ? kLimitAhead - o
                                   : x >= kMiddleFrom ? kLimitMiddle - o
                                                      : kLimitDeep - o;
                x = std::min(x, limit);
            }
            if (x > kEdgeX) {
                x = kEdgeX;
                y = hy / 2;
            } else if (x < -kEdgeX) {
                x = -kEdgeX;
                y = (hy * 7) >> 3;
            } else if (x <= kWideShapeX) {
                y = (hy * 7) >> 3;
            } else {
                y = hy / 2;
            }
            y += by >> 2;
        } else {
            x = ((hx + kShapeBehind) * kBackSpread) / kBackSpreadOver - front - k;
            if (restartBack) {
                x += kRestartBack;
            }
            y = (x < kDeepShapeX ? hy >> 1 : (hy * 3) >> 2) + (by >> 2);
        }
        if (narrow) {
            y = (y * 3) >> 2;
        }
        if (clearAttackers && p->role == kAttackerRole && x < 0) {
            x = 0;
        }
        moved |= (p->shapeCellX != x) | (p->shapeCellY != y);
        p->shapeCellX = x;
        p->shapeCellY = y;
#ifndef NDEBUG
        if (replayed && (memo->players[i - kFirstOutfield].cellX != x || memo->players[i - kFirstOutfield].cellY != y)) {
            runtime::log("computeShape: player %d's replayed shape cell differs from the one worked out", i);
            std::abort();
        }
#endif
        if (memo != nullptr) {
            memo->players[i - kFirstOutfield].cellX = x;
            memo->players[i - kFirstOutfield].cellY = y;
        }
    }
    if (moved) {
        noteShapeCellChange(teamIndex);
    }
    if (memo != nullptr) {
        // A new attack's draws and the advances they wrote are not what the inputs held.
        memo->valid = !newAttack;
        memo->inputs = in;
        memo->changes = changes;
        memo->owner = reinterpret_cast<std::uintptr_t>(this);
    }
    s->newAttack = 0;
}

namespace {

// The cell player i is sent to, before the search for a free one near it; false without him.
// Inlined into the cell choice and into the orders' refresh, which replays the search's answer
// when the cell and everything the search reads are those of the kept placing.
[[gnu::always_inline]] inline bool candidateCell(const CTeam* const team, const jint i, jint& cellX, jint& cellY) {
    const CPlayer* const p = teamPlayer(team, i);
    if (p == nullptr || i < kFirstOutfield || i > kLastOnPitch) {
        return false;
    }
    const GameStatics* const s = statics();
    const jint possession = team->possession;
    jint x = p->shapeCellX;
    jint y = p->shapeCellY;
    const jint rx = team->ballCellX;
    const jint ry = team->ballCellY;
    const jint d = directionFromVector(rx - x, ry - y);
    const bool inZone = possession == kHasBall && team->isCellOnPitch(rx, ry) && team->isPointInPlayerZone(i, rx, ry);
    if (!inZone) {
        const bool defending = possession == kNoBall;
        jint ex = boxValue(team, defending, i * kBoxBytes + (d > 3 ? 0 : 1));
        jint ey = boxValue(team, defending, i * kBoxBytes + (d < 2 || d > 6 ? 2 : 3));
        const jint sx = directionStepX(d);
        const jint sy = directionStepY(d);
        if (!defending) {
            x += sx * ex;
            y += sy * ey;
        } else {
            const jint far = approxDistance(x - rx, y - ry);
            bool close = team->isPlayerNearCell(i, rx, ry);
            if (!close) {
                if (far >= kFarPull) {
                    ex -= 2;
                } else if (far >= kMidPull) {
                    ex -= 1;
                } else if (far < kClosePull) {
                    close = true;
                }
            }
            ex = ex < 0 ? 1 : ex;
            ey = ey < 0 ? 1 : ey;
            if (close) {
                // The box cell nearest to the reference cell; the first of equals stays.
                jint best = far;
                jint bestX = x;
                jint bestY = y;
                for (jint u = 0; u < ex; ++u) {
                    for (jint v = 0; v < ey; ++v) {
                        const jint cx = x + u * sx;
                        const jint cy = y + v * sy;
                        const jint distance = approxDistance(cx - rx, cy - ry);
                        if (distance < best) {
                            best = distance;
                            bestX = cx;
                            bestY = cy;
                        }
                    }
                }
                x = bestX;
                y = bestY;
            } else {
                x += ex * sx;
                y += ey * sy;
            }
            const jint line = p->linePosition;
            if (rx <= kDeepBallX && p->role == kMidfielderRole && (line == 2 || line == 3 || line == 5)) {
                x -= kDropBack;
            }
        }
    }
    if (possession != kNoBall) {
        if (rx < kOwnHalfBallX && x >= kCapFromX) {
            x = kCapDeep;
        } else if (rx < kMidBallX) {
            x = std::min(x, kCapMid);
        }
    }
    if (s->matchPhase == kOpenPlay && possession == kHasBall) {
        const bool lateral = (p->shapeCellY >= kLateralY && team->lateralFlag == 1) ||
                             (p->shapeCellY <= -kLateralY && team->lateralFlag == 0);
        if (p->role != kDefenderRole && x >= rx - kBackOffBall && lateral) {
            y = p->shapeCellY;
        }
        if (p->role == kAttackerRole) {
            x = std::min(x, team->offsideLineCell - 1);
        }
    }
    if (possession == kNoBall && (s->keeperHoldsBall != 0 || s->matchPhase == kGoalKickPhase)) {
        const CPlayer* const first =
            teamPlayer(team->opponent, findNextFreePlayer(1 - team->teamIndex, 2, 10, 1));
        if (first != nullptr && x >= -first->taskCellX) {
            x = -first->taskCellX - 1;
        }
    }
    cellX = x;
    cellY = y;
    return true;
}

} // namespace

void CTeam::choosePlayerCell(const jint i) {
    jint x = 0;
    jint y = 0;
    if (candidateCell(this, i, x, y) && !tryPlacePlayer(i, x, y, 1) && statics()->matchPhase != kOpenPlay) {
        tryPlacePlayer(i, x, y, 0);
    }
}

void CTeam::placeGoalkeeper() {
    const GameStatics* const s = statics();
    if (newOrders != nullptr && newOrders->length > 0) {
        (*newOrders)[0] = 1;
    }
    CPlayer* const keeper = teamPlayer(this, CPlayer::kKeeperSlot);
    if (keeper == nullptr) {
        return;
    }
    if (s->phaseTeam != teamIndex) {
        // His own goal lies at -x in the team's view.
        keeper->targetX = orientX(-(s->matchPhase == kPenaltyPhase ? kKeeperPenaltyX : kKeeperLineX));
        keeper->targetY = 0;
    } else {
        updateKeeperTarget();
    }
    keeper->plannedTask = kKeeperTask;
}

namespace {

// Open play's placing of the players without a task reads only what OrdersInputs and OrdersPlayer
// hold and writes only what OrdersOutputs and OrdersPlayer hold, and it runs every tick for both
// teams while most ticks change none of its inputs (the shape moves with the ball's cell, not with
// the ball). Each team's last inputs and what they gave are kept; the same inputs again give the
// same cells without the placing. The team's inputs are compared first, then each player's where
// they lie, his cell written back as he passes (should a later player differ, every player is
// placed afresh, and the placing reads none of the cells written back). Whether each player's
// orders are new is worked out afresh every time: it reads the orders the players carry out,
// which change far more often than their places.
//
// Two inputs are known without reading them: the zone grid, whose writers record their claims
// (the same claims since the same clearing, the same grid), and the direction steps and the
// defending boxes, tables the start-up set-up fills and nothing writes after it. A debug build
// reads both all the same and stops when what it reads disagrees.
constexpr jint kRowCells = 21;
constexpr jint kBoxTableBytes = 44;
constexpr jint kDirectionSteps = 10;
constexpr jint kOutfielders = kLastOnPitch - kFirstOutfield + 1;

struct OrdersInputs {
    jint teamIndex;
    jint possession;
    jint ballCellX;
    jint ballCellY;
    jint offsideLineCell;
    jint lateralFlag;
    jint tactic1;
    jint formationIndex;
    jint phaseStep;
    jint newOrdersLength;
    jint intPerPlayerLength;
    jint rowLength;
    jint boxesLength;
    jint defendLength;
    jbyte boxes[kBoxTableBytes];
};
// Compared as bytes, so without padding, whose bytes nothing sets.
static_assert(sizeof(OrdersInputs) == 14 * sizeof(jint) + kBoxTableBytes);

// What the placing reads of one player (of one off the pitch or with a task, only that) and the
// cell it gave him.
struct OrdersPlayer {
    jint state; // 0 no player, 1 off the pitch, 2 on it
    jint plannedTask;
    jint shapeCellX;
    jint shapeCellY;
    jint linePosition;
    jint role;
    jint homeCellX;
    jint homeCellY;
    jint shiftInstruction;
    bool placed;
    // The cell the placing started its search from, and the one it gave.
    jint candidateX;
    jint candidateY;
    jint taskCellX;
    jint taskCellY;
};

// The tables read without a look: the direction steps and the formation's defending boxes.
struct OrdersTables {
    jint directionSteps[kDirectionSteps];
    jint defendBoxes[kBoxTableBytes];
};

struct OrdersOutputs {
    // The row buffer's bytes the placing wrote (bit k: byte k), the row it left, and the bytes it
    // wrote as masks of the three words the replay writes back.
    std::uint32_t rowWritten;
    jbyte row[kRowCells];
    std::uint64_t rowMasks[3];
    jbyte grid[CTeam::kZoneGridLength];
    ZoneGridClaims claims;
};

struct OrdersMemo {
    bool valid = false;
    // The counts of the changes to the players' inputs and shape cells when they were kept, and
    // the team that kept them (its address, only ever compared): while both counts stay, of each
    // player only the planned task, which the planner writes every tick, needs a look.
    std::uint32_t shapeInputs = 0;
    std::uint32_t shapeCells = 0;
    std::uintptr_t owner = 0;
    OrdersInputs inputs;
    OrdersPlayer players[kOutfielders];
    // The zone grid as the refresh found it, the largest of its inputs, and the claims that made it.
    // The bytes are kept only when the claims are not known (a debug build keeps them all the same,
    // to check the claims against them).
    bool gridKept = false;
    jbyte grid[CTeam::kZoneGridLength];
    ZoneGridClaims claims;
    OrdersOutputs outputs;
    // The grid's stamp when it held the outputs' grid (0: never).
    std::uint64_t outputsStamp = 0;
#ifndef NDEBUG
    OrdersTables tables;
#endif
};

OrdersMemo ordersMemo[2];

const IntArray* defendBoxRow(const CTeam* const team) {
    const runtime::ObjectArray* const rows = statics()->defendZoneBoxes;
    return rows != nullptr && rows->inBounds(team->formationIndex)
               ? static_cast<IntArray*>((*rows)[team->formationIndex])
               : nullptr;
}

#ifndef NDEBUG
// Nothing here allocates: the tables are copied straight from their storage.
void readOrdersTables(const CTeam* const team, OrdersTables& t) {
    const IntArray* const defend = defendBoxRow(team);
    const jint defendCopied = defend != nullptr ? std::clamp(defend->length, 0, kBoxTableBytes) : 0;
    if (defendCopied > 0) {
        std::memcpy(t.defendBoxes, defend->data(), static_cast<size_t>(defendCopied) * sizeof(jint));
    }
    std::fill(t.defendBoxes + defendCopied, t.defendBoxes + kBoxTableBytes, 0);
    std::memcpy(t.directionSteps, statics()->directionSteps->data(), sizeof t.directionSteps);
}
#endif

// The inputs of the refresh but the grid and the set-up's tables, every byte set (the memo
// compares them as bytes); false when the refresh is not one the memo may replay: outside open
// play, with the keeper holding the ball, or with a table missing or shaped otherwise than the
// game makes it.
bool readOrdersInputs(const CTeam* const team, OrdersInputs& in) {
    const GameStatics* const s = statics();
    const runtime::ByteArray* const grid = team->zoneGrid;
    const runtime::ByteArray* const boxes = team->zoneBoxes;
    const runtime::IntArray* const steps = s->directionSteps;
    if (s->matchPhase != kOpenPlay || s->keeperHoldsBall != 0 || team->teamIndex < 0 || team->teamIndex > 1 ||
        grid == nullptr || grid->length != CTeam::kZoneGridLength || boxes == nullptr ||
        boxes->length < kBoxTableBytes || steps == nullptr || steps->length < kDirectionSteps) {
        return false;
    }
    in.teamIndex = team->teamIndex;
    in.possession = team->possession;
    in.ballCellX = team->ballCellX;
    in.ballCellY = team->ballCellY;
    // Without the ball the placing reads neither the offside line nor the lateral flag (the line
    // moves with the opponents' defence while the team waits for the ball).
    const bool defending = team->possession == kNoBall;
    in.offsideLineCell = defending ? 0 : team->offsideLineCell;
    in.lateralFlag = defending ? 0 : team->lateralFlag;
    in.tactic1 = team->tactic1;
    in.formationIndex = team->formationIndex;
    in.phaseStep = s->phaseStep;
    in.newOrdersLength = team->newOrders != nullptr ? team->newOrders->length : -1;
    in.intPerPlayerLength = team->intPerPlayer != nullptr ? team->intPerPlayer->length : -1;
    in.rowLength = s->zoneGridRow != nullptr ? s->zoneGridRow->length : -1;
    in.boxesLength = boxes->length;
    const IntArray* const defend = defendBoxRow(team);
    in.defendLength = defend != nullptr ? defend->length : -1;
    std::memcpy(in.boxes, boxes->data(), kBoxTableBytes);
    return true;
}

// Whether the inputs the search for a free cell reads (the possession, the offside line, the
// team's boxes, the phase's step, the tables' lengths) are those kept: all but the ball's cell and
// the lateral flag, which only the cell the search starts from reads.
bool sameSearchInputs(OrdersInputs a, OrdersInputs b) {
    a.ballCellX = b.ballCellX;
    a.ballCellY = b.ballCellY;
    a.lateralFlag = b.lateralFlag;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

jint playerState(const CPlayer* const p) {
    return p == nullptr ? 0 : p->outOfPlay != 0 ? 1 : 2;
}

// A player off the pitch or with a task is not placed: nothing else of his is read.
void readOrdersPlayer(const CPlayer* const p, OrdersPlayer& k) {
    k.state = playerState(p);
    k.plannedTask = k.state == 2 ? p->plannedTask : 0;
    if (k.state != 2 || k.plannedTask != 0) {
        return;
    }
    k.shapeCellX = p->shapeCellX;
    k.shapeCellY = p->shapeCellY;
    k.linePosition = p->linePosition;
    k.role = p->role;
    k.homeCellX = p->homeCellX;
    k.homeCellY = p->homeCellY;
    k.shiftInstruction = p->shiftInstruction;
}

// Whether what the cell a placed player is sent to reads of him is as kept (both placed).
bool sameSendInputs(const OrdersPlayer& a, const OrdersPlayer& b) {
    return a.shapeCellX == b.shapeCellX && a.shapeCellY == b.shapeCellY && a.linePosition == b.linePosition &&
           a.role == b.role && a.homeCellX == b.homeCellX && a.homeCellY == b.homeCellY &&
           a.shiftInstruction == b.shiftInstruction;
}

// Whether the player's planned task is the one kept, given that nothing else he reads changed.
bool samePlannedTask(const OrdersPlayer& k, const CPlayer* const p) {
    return k.state != 2 || k.plannedTask == p->plannedTask;
}

bool sameOrdersPlayer(const OrdersPlayer& k, const CPlayer* const p) {
    if (k.state != playerState(p)) {
        return false;
    }
    if (k.state != 2) {
        return true;
    }
    if (k.plannedTask != p->plannedTask) {
        return false;
    }
    return k.plannedTask != 0 ||
           (k.shapeCellX == p->shapeCellX && k.shapeCellY == p->shapeCellY && k.linePosition == p->linePosition &&
            k.role == p->role && k.homeCellX == p->homeCellX && k.homeCellY == p->homeCellY &&
            k.shiftInstruction == p->shiftInstruction);
}

// Whether the grid is the one the memo found: by the claims that made both when they are known.
bool sameGrid(const OrdersMemo& memo, const CTeam* const team) {
    // Without the kept bytes a grid whose claims are not known is taken for another (a miss).
    const bool same = team->zoneClaims.known() && memo.claims.known()
                          ? team->zoneClaims.sameAs(memo.claims)
                          : memo.gridKept &&
                                std::memcmp(memo.grid, team->zoneGrid->data(), CTeam::kZoneGridLength) == 0;
#ifndef NDEBUG
    // Claims that differ may still make the same bytes (a miss, which only costs the placing);
    // claims that match must.
    if (same && std::memcmp(memo.grid, team->zoneGrid->data(), CTeam::kZoneGridLength) != 0) {
        runtime::log("refreshOrders: the zone grid's claims say it is the same, its bytes differ");
        std::abort();
    }
#endif
    return same;
}

// Gives player i the kept run placed his kept cell if his inputs are as kept (with the counts
// unchanged, only his planned task needs a look); false if they are not.
template <bool counted> bool replayCell(CPlayer* const p, const OrdersPlayer& kept, [[maybe_unused]] const jint i) {
    if (counted ? !samePlannedTask(kept, p) : !sameOrdersPlayer(kept, p)) {
        return false;
    }
#if TARNWICK_CHECKED
    if (counted && !sameOrdersPlayer(kept, p)) {
        runtime::log("refreshOrders: player %d's inputs changed with no change counted", i);
        std::abort();
    }
#endif
    if (kept.placed) {
        p->taskCellX = kept.taskCellX;
        p->taskCellY = kept.taskCellY;
    }
    return true;
}

// Gives each player the kept run placed his kept cell as long as every player's inputs are as
// kept; false at the first who differs. Out of line: inlined into the refresh, its unrolled loop
// works the memo's address out again for every player. The squad's storage is read once (nothing
// here allocates), as the stores to the players would have it read again for each.
template <bool counted> [[gnu::noinline]] bool replayCells(CTeam* const team, const OrdersPlayer* const players) {
    const runtime::ObjectArray* const squad = team->players;
    if (squad != nullptr && squad->length >= CTeam::kPlayers) {
        runtime::Object* const* const slots = squad->data();
        for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
            if (!replayCell<counted>(static_cast<CPlayer*>(slots[i]), players[i - kFirstOutfield], i)) {
                return false;
            }
        }
        return true;
    }
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        if (!replayCell<counted>(teamPlayer(team, i), players[i - kFirstOutfield], i)) {
            return false;
        }
    }
    return true;
}

#ifndef NDEBUG
// Whether two memos hold the same placing: the same cells, grid, claims and row.
bool sameOrdersOutputs(const OrdersMemo& a, const OrdersMemo& b) {
    for (jint k = 0; k < kOutfielders; ++k) {
        const OrdersPlayer& x = a.players[k];
        const OrdersPlayer& y = b.players[k];
        if (x.placed != y.placed || (x.placed && (x.taskCellX != y.taskCellX || x.taskCellY != y.taskCellY))) {
            return false;
        }
    }
    const OrdersOutputs& x = a.outputs;
    const OrdersOutputs& y = b.outputs;
    // The claims are a record of the grid, not a result: one run may know them where the other,
    // given the same bytes, does not.
    return std::memcmp(x.grid, y.grid, CTeam::kZoneGridLength) == 0 &&
           (!x.claims.known() || !y.claims.known() || x.claims.sameAs(y.claims)) && x.rowWritten == y.rowWritten &&
           std::all_of(x.row, x.row + kRowCells, [&](const jbyte& b) {
               const auto k = static_cast<jint>(&b - x.row);
               return (x.rowWritten >> k & 1) == 0 || b == y.row[k];
           });
}
#endif

// The row buffer is written back a word at a time: bytes 0, 8 and 13 on (the last word overlaps
// the one before it, whose bytes it writes again as they now are).
constexpr jint kRowWords[3] = {0, 8, kRowCells - 8};
static_assert(kRowCells > 16 && kRowCells <= 24);

// The word whose byte k is all ones where bit k of the eight is set, as memory holds it.
std::uint64_t byteMask(const std::uint32_t bits) {
    if constexpr (std::endian::native == std::endian::little) {
        // Each byte k keeps bit k of a copy of the eight; adding 0x7f to a byte sets its top bit
        // when it was not 0, and no byte carries into the next.
        const std::uint64_t picked = (bits & 0xffU) * 0x0101010101010101ULL & 0x8040201008040201ULL;
        return ((picked + 0x7f7f7f7f7f7f7f7fULL) & 0x8080808080808080ULL) >> 7 & 0x0101010101010101ULL;
    } else {
        jbyte bytes[8];
        for (jint k = 0; k < 8; ++k) {
            bytes[k] = (bits >> k & 1) != 0 ? jbyte{1} : jbyte{0};
        }
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
}

// Keeps the row the placing left and which bytes of it the placing wrote.
void keepRow(OrdersOutputs& out, const jbyte* const row) {
    std::memcpy(out.row, row, kRowCells);
    for (jint w = 0; w < 3; ++w) {
        out.rowMasks[w] = byteMask(out.rowWritten >> kRowWords[w]) * 0xff;
    }
}

// Writes back the row buffer's bytes the kept placing wrote; the others stay as they are.
[[maybe_unused]] void replayRow(jbyte* const row, const OrdersOutputs& out) {
    for (jint w = 0; w < 3; ++w) {
        std::uint64_t now;
        std::uint64_t kept;
        std::memcpy(&now, row + kRowWords[w], sizeof now);
        std::memcpy(&kept, out.row + kRowWords[w], sizeof kept);
        now = (now & ~out.rowMasks[w]) | (kept & out.rowMasks[w]);
        std::memcpy(row + kRowWords[w], &now, sizeof now);
    }
}

// Whether the refresh places player i: on the pitch, with a slot in the new-orders table and
// without a planned task.
bool placedByRefresh(const CTeam* const team, const jint i) {
    const CPlayer* const p = teamPlayer(team, i);
    return onPitch(p) && team->newOrders != nullptr && team->newOrders->inBounds(i) && p->plannedTask == 0;
}

// Every outfield player without a planned task is placed afresh. A placing writes only the
// player's own cell, the zone grid and its row, and reads no one's orders, so the placing of all
// may go before the orders of all.
void placePlayers(CTeam* const team) {
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        if (placedByRefresh(team, i)) {
            team->choosePlayerCell(i);
        }
    }
}

// Whether player p's orders are new: his task or its cell or player differs from the one he
// carries out.
[[gnu::always_inline]] inline bool ordersAreNew(const CPlayer* const p) {
    const jint task = p->task;
    if (task != p->plannedTask) {
        return true;
    }
    if (p->taskCellX == p->currentCellX && p->taskCellY == p->currentCellY) {
        // Most players, asked first: with the cell as it is, only a marker's player counts.
        return task == kMarkTask && p->taskPlayer != p->currentTaskPlayer;
    }
    if (task == kRunTask || task == kTask5 || task == kCloseDownTask) {
        return false;
    }
    return task != kMarkTask || p->taskPlayer != p->currentTaskPlayer;
}

// Each player's orders are new when his task or its cell or player differs from the one he
// carries out.
void refreshNewOrders(CTeam* const team) {
    // The tables are read once (nothing here allocates): each byte store would reload them.
    const runtime::ObjectArray* const squad = team->players;
    runtime::BoolArray* const orders = team->newOrders;
    IntArray* const holds = team->intPerPlayer;
    if (squad == nullptr || orders == nullptr) {
        return;
    }
    // The slots past a shorter table are never visited, so no slot asks for its bounds.
    const jint last = std::min({kLastOnPitch, squad->length - 1, orders->length - 1});
    const bool holdsAll = holds != nullptr && holds->length > last;
    // The storage too: a byte store may alias anything, so an array's storage would be read
    // again after each flag.
    runtime::Object* const* const players = squad->data();
    jboolean* const flags = orders->data();
    for (jint i = kFirstOutfield; i <= last; ++i) {
        const CPlayer* const p = static_cast<const CPlayer*>(players[i]);
        if (!onPitch(p)) {
            continue;
        }
        const jboolean fresh = ordersAreNew(p) ? 1 : 0;
        flags[i] = fresh;
        if (fresh != 0 && (holdsAll || (holds != nullptr && holds->inBounds(i)))) {
            (*holds)[i] = 0;
        }
    }
}

// The replay of a memo whose counts are unchanged, with each player's new orders worked out in
// the same pass over the players (his own fields alone decide them). Should a later player differ,
// the refresh places them all and works every flag out again, so the flags may be written as it
// goes; only the holds the new orders clear wait for the end. False at the first who differs.
[[gnu::noinline]] bool replayCountedOrders(CTeam* const team, const OrdersPlayer* const kept) {
    const runtime::ObjectArray* const squad = team->players;
    runtime::BoolArray* const orders = team->newOrders;
    if (squad == nullptr || squad->length < CTeam::kPlayers || orders == nullptr || orders->length <= kLastOnPitch) {
        if (!replayCells<true>(team, kept)) {
            return false;
        }
        refreshNewOrders(team);
        return true;
    }
    // Nothing here allocates: the storage is read once.
    runtime::Object* const* const players = squad->data();
    jboolean* const flags = orders->data();
    std::uint32_t fresh = 0;
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        CPlayer* const p = static_cast<CPlayer*>(players[i]);
        if (!replayCell<true>(p, kept[i - kFirstOutfield], i)) {
            return false;
        }
        if (onPitch(p)) {
            const bool isNew = ordersAreNew(p);
            flags[i] = isNew ? 1 : 0;
            fresh |= static_cast<std::uint32_t>(isNew) << i;
        }
    }
    if (IntArray* const holds = team->intPerPlayer) {
        for (; fresh != 0; fresh &= fresh - 1) {
            const auto i = static_cast<jint>(std::countr_zero(fresh));
            if (holds->inBounds(i)) {
                (*holds)[i] = 0;
            }
        }
    }
    return true;
}

void placeAndRefreshOrders(CTeam* const team) {
    placePlayers(team);
    refreshNewOrders(team);
}

} // namespace

void CTeam::refreshOrders(const jint /*first*/) {
    OrdersInputs inputs;
    if (!readOrdersInputs(this, inputs)) {
        settleZoneGrid(*this);
        ordersMemo[0].valid = false;
        ordersMemo[1].valid = false;
        placeAndRefreshOrders(this);
        return;
    }
    OrdersMemo& memo = ordersMemo[inputs.teamIndex];
#ifndef NDEBUG
    // A debug build places the players all the same instead of replaying what the memo kept, and
    // stops if the two differ.
    std::optional<OrdersMemo> replayed;
    if (memo.valid && zoneClaims.stamp != 0 && memo.outputsStamp == zoneClaims.stamp &&
        std::memcmp(zoneGrid->data(), memo.outputs.grid, kZoneGridLength) != 0) {
        runtime::log("refreshOrders: the zone grid's bytes changed while its stamp stayed");
        std::abort();
    }
    if (memo.valid && zoneClaims.stamp != 0 && memo.outputsStamp == zoneClaims.stamp &&
        memo.outputs.claims.count > 0 &&
        std::memcmp(zoneClaims.claims, memo.outputs.claims.claims,
                    sizeof zoneClaims.claims[0] * static_cast<size_t>(memo.outputs.claims.count)) != 0) {
        runtime::log("refreshOrders: the zone grid's claims changed while its stamp stayed");
        std::abort();
    }
    settleZoneGrid(*this);
#endif
    if (zoneClaims.uncleared && !memo.claims.known()) {
        clearZoneGrid(); // the grids are compared by their bytes
    }
    // Nothing wrote the grid since it held the kept run's grid: a replay need not copy it back,
    // nor the clear before it have been made.
    [[maybe_unused]] const bool holdsOutputs =
        memo.valid && zoneClaims.stamp != 0 && memo.outputsStamp == zoneClaims.stamp;
    if (memo.valid && std::memcmp(&memo.inputs, &inputs, sizeof inputs) == 0 && sameGrid(memo, this)) {
#ifndef NDEBUG
        OrdersTables tables;
        readOrdersTables(this, tables);
        if (std::memcmp(&tables, &memo.tables, sizeof tables) != 0) {
            runtime::log("refreshOrders: the direction steps or the defending boxes changed after the set-up");
            std::abort();
        }
#endif
        const bool counted = memo.shapeInputs == shapeInputChanges &&
                             memo.shapeCells == shapeCellChanges[inputs.teamIndex] &&
                             memo.owner == reinterpret_cast<std::uintptr_t>(this);
        // A counted replay works the new orders out as it goes.
        const bool same = counted ? replayCountedOrders(this, memo.players) : replayCells<false>(this, memo.players);
#ifdef NDEBUG
        if (same) {
            const OrdersOutputs& out = memo.outputs;
            if (!holdsOutputs) {
                std::memcpy(zoneGrid->data(), out.grid, kZoneGridLength);
                zoneClaims.giveStamp();
                memo.outputsStamp = zoneClaims.stamp;
                zoneClaims = out.claims;
            } else {
                // The record still holds the claims it held with the stamp (a later clear only set
                // its count to 0, and any claim would have taken the stamp away).
                zoneClaims.count = out.claims.count;
            }
            zoneClaims.uncleared = false;
            if (out.rowWritten != 0) {
                replayRow(statics()->zoneGridRow->data(), out);
            }
            if (!counted) {
                refreshNewOrders(this);
            }
            return;
        }
#else
        if (same) {
            replayed = memo;
        }
#endif
    }
    settleZoneGrid(*this);
    // A player the kept run placed from the same cell, on the same grid and with the same inputs
    // to the search, is given the cell it found without the search. The grid stays the one the
    // kept run had as long as every player before him was given the cell he was given then.
    const bool ownMemo = memo.valid && memo.owner == reinterpret_cast<std::uintptr_t>(this);
    bool sameSoFar = ownMemo && sameSearchInputs(memo.inputs, inputs) && sameGrid(memo, this);
    // The cell a player is sent to before the search reads none of the grid, only the team's
    // inputs and his own: with the team's all as kept (a miss that a player's planned task or
    // shape cell made, nearly half of them), a player whose own are as kept is sent where he was.
    const bool sameTeamInputs = ownMemo && std::memcmp(&memo.inputs, &inputs, sizeof inputs) == 0;
    OrdersPlayer before[kOutfielders] = {};
    if (sameSoFar || sameTeamInputs) {
        std::copy(memo.players, memo.players + kOutfielders, before);
    }
    memo.shapeInputs = shapeInputChanges;
    memo.shapeCells = shapeCellChanges[inputs.teamIndex];
    memo.owner = reinterpret_cast<std::uintptr_t>(this);
    memo.inputs = inputs;
    memo.claims = zoneClaims;
#ifdef NDEBUG
    memo.gridKept = !memo.claims.known();
#else
    memo.gridKept = true;
#endif
    if (memo.gridKept) {
        std::memcpy(memo.grid, zoneGrid->data(), kZoneGridLength);
    }
#ifndef NDEBUG
    readOrdersTables(this, memo.tables);
#endif
    zoneGridRowWritten = 0;
    OrdersOutputs& out = memo.outputs;
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        OrdersPlayer& kept = memo.players[i - kFirstOutfield];
        readOrdersPlayer(teamPlayer(this, i), kept);
        kept.placed = placedByRefresh(this, i);
    }
    // placePlayers, in open play: each player's cell choice is his start cell and the search.
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        OrdersPlayer& kept = memo.players[i - kFirstOutfield];
        const OrdersPlayer& then = before[i - kFirstOutfield];
        if (!kept.placed) {
            sameSoFar = sameSoFar && !then.placed;
            continue;
        }
        const bool sentAsThen = sameTeamInputs && then.placed && sameSendInputs(then, kept);
        bool sent = true;
#ifdef NDEBUG
        if (sentAsThen) {
            kept.candidateX = then.candidateX;
            kept.candidateY = then.candidateY;
        } else {
            sent = candidateCell(this, i, kept.candidateX, kept.candidateY);
        }
#else
        // A debug build works the cell out all the same and stops if it is not the one kept.
        sent = candidateCell(this, i, kept.candidateX, kept.candidateY);
        if (sent && sentAsThen && (kept.candidateX != then.candidateX || kept.candidateY != then.candidateY)) {
            runtime::log("refreshOrders: player %d is sent to another cell with the same inputs", i);
            std::abort();
        }
#endif
        if (!sent) {
            sameSoFar = sameSoFar && !then.placed;
            continue;
        }
        CPlayer* const p = teamPlayer(this, i);
        const bool replay = sameSoFar && then.placed && then.candidateX == kept.candidateX &&
                            then.candidateY == kept.candidateY && then.homeCellX == kept.homeCellX &&
                            then.homeCellY == kept.homeCellY;
#ifdef NDEBUG
        if (replay) {
            setPlayerZoneTarget(i, then.taskCellX, then.taskCellY);
        } else {
            tryPlacePlayer(i, kept.candidateX, kept.candidateY, 1);
        }
#else
        // A debug build searches all the same and stops if the cells differ.
        tryPlacePlayer(i, kept.candidateX, kept.candidateY, 1);
        if (replay && (p->taskCellX != then.taskCellX || p->taskCellY != then.taskCellY)) {
            runtime::log("refreshOrders: player %d's replayed cell differs from the one searched for", i);
            std::abort();
        }
#endif
        kept.taskCellX = p->taskCellX;
        kept.taskCellY = p->taskCellY;
        sameSoFar = sameSoFar && then.placed && then.taskCellX == kept.taskCellX && then.taskCellY == kept.taskCellY;
    }
    std::memcpy(out.grid, zoneGrid->data(), kZoneGridLength);
    out.claims = zoneClaims;
    zoneClaims.giveStamp();
    memo.outputsStamp = zoneClaims.stamp;
    out.rowWritten = zoneGridRowWritten;
    if (out.rowWritten != 0) {
        keepRow(out, statics()->zoneGridRow->data());
    }
    memo.valid = true;
#ifndef NDEBUG
    if (replayed && !sameOrdersOutputs(*replayed, memo)) {
        runtime::log("refreshOrders: the replayed placing differs from the one worked out");
        std::abort();
    }
#endif
    refreshNewOrders(this);
}

} // namespace game::match
