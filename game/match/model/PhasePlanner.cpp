// The phase planner: at the start of each match phase a team hands out its players' planned tasks
// and task cells (the wall, the taker and his supporters, markers, box runners, the rest by the
// team shape); and the points at which a marker stands and a player closing down meets his man.
#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchView.h"
#include "runtime/Log.h"

namespace game::match {

using core::approxDistance;
using core::directionToVector;
using core::randomRange;

namespace {

constexpr jint kThrowInPhase = 3;
constexpr jint kGoalKickPhase = 4;
constexpr jint kCornerPhase = 5;
constexpr jint kFreeKickPhase = 6;
constexpr jint kDirectFreeKickPhase = 7;
constexpr jint kPenaltyPhase = 8;
constexpr jint kShootOutPeriod = 5;
constexpr jint kHasBall = 1;
constexpr jint kNoBall = -1;
constexpr jint kFirstOutfield = 1;
constexpr jint kLastOnPitch = 10;
// Planned tasks.
constexpr jint kNoTask = 0;
constexpr jint kBoxRunTask = 4;
constexpr jint kMarkTask = 8;
constexpr jint kTakerTask = 9;
constexpr jint kSupportTask = 10;
constexpr jint kWallTask = 11;
constexpr jint kHoldTask = 12;
constexpr jint kFreeKickTask = 22;
constexpr jint kCautiousKickTask = 28;
constexpr jint kLastChanceKickTask = 29;
constexpr jint kStandAsideTask = -1;
// Phase steps: the kicker's turn; the opponent answers supporters below step 4; the wall forms
// from step 5; the players hold at steps 3 and 4.
constexpr jint kKickerStep = 1;
constexpr jint kHoldStepFirst = 3;
constexpr jint kHoldStepLast = 4;
constexpr jint kAnswerBeforeStep = 4;
constexpr jint kWallFromStep = 5;
// Claims in the zone grid: around a free kick, a wall player, any other restart.
constexpr jint kFreeKickRadius = 4;
constexpr jint kWallRadius = 2;
constexpr jint kRestartRadius = 1;
// The penalty area's cells at the end where a penalty is taken.
constexpr jint kBoxCellNear = 11;
constexpr jint kBoxCellFar = 16;
constexpr jint kBoxCellWidth = 6;
constexpr jint kGridRowCells = 21;
constexpr jint kGridCentre = 346;
// Supporters stay within these cells.
constexpr jint kSupportMaxX = 14;
constexpr jint kSupportMaxY = 8;
constexpr jint kThrowInSpread = 2;
// Marking: opponents from cell 8 on (their view) get a marker.
constexpr jint kDangerCell = 8;
// Box runners: five, the last on the box's centre line at this x (cell 11).
constexpr jint kBoxRunners = 5;
constexpr jint kLastRowCell = 16;
constexpr jint kDeepestRunCell = 15;
constexpr jint kBoxCentreX = 91648;
// Yellow and red bookings.
constexpr jint kOneBooking = 1;
constexpr jint kSentOffBookings = 2;
// Marking points: the goal line x, the goal the opponent attacks, the steps.
constexpr jint kGoalLineX = 133120;
constexpr jint kAttackedGoalX = 135168;
constexpr jint kCellStepShift = 5;
constexpr jint kGoalSideStep = 1280;
constexpr jint kTowardsCellStep = 12800;
// interceptPoint: ticks ahead, the still man's step and the side step.
constexpr jint kTicksAcross = 7;
constexpr jint kTicksAhead = 5;
constexpr jint kStillStep = 2048;
constexpr jint kStillHoldingStep = 4096;
constexpr jint kSideStep = 2048;
constexpr jint kFrontStep = 1280;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay == 0;
}

void setNewOrders(CTeam* const team, const jint i, const jboolean value) {
    if (team != nullptr && team->newOrders != nullptr && team->newOrders->inBounds(i)) {
        (*team->newOrders)[i] = value;
    }
}

} // namespace

// Steps run in a fixed order and later steps overwrite earlier plannedTask values: wall, then
// taker and supporters or markers, the fouler, box runners, shoot-out stand-asides, and last the
// shape cells for whoever still has no task. Player cells are refreshed before the ball cells are
// read, and the team shape is skipped on a goal kick.
void CTeam::planPhase() {
    GameStatics* const s = statics();
    updatePlayerCells();
    planningNeeded = 0;
    ballCellX = toCell(s->phaseX);
    ballCellY = toCell(s->phaseY);
    const jint phase = s->matchPhase;
    if (phase != kGoalKickPhase) {
        computeShape(ballCellX, ballCellY);
    }
    placeGoalkeeper();
    clearZoneGrid();
    // Each cell is ORed with this bit, so both teams' claims can share one grid; teamIndex 0
    // claims with 1 and teamIndex 1 with 2.
    const jint claim = teamIndex + 1;
    if (phase == kFreeKickPhase || phase == kDirectFreeKickPhase) {
        markZoneGrid(ballCellX, ballCellY, kFreeKickRadius, claim);
    } else if (phase == kPenaltyPhase) {
        const bool taking = s->phaseTeam == teamIndex;
        // The taking team claims cell columns 11..16 and the other team -16..-11, across rows
        // -6..6. For example, cx 11 and cy -6 give index 11*21 - 6 + 346 = 571.
        const jint x0 = taking ? kBoxCellNear : -kBoxCellFar;
        const jint x1 = taking ? kBoxCellFar : -kBoxCellNear;
        zoneClaims.forget();
        for (jint cx = x0; cx <= x1 && zoneGrid != nullptr; ++cx) {
            for (jint cy = -kBoxCellWidth; cy <= kBoxCellWidth; ++cy) {
                const jint at = cx * kGridRowCells + cy + kGridCentre;
                if (zoneGrid->inBounds(at)) {
                    (*zoneGrid)[at] = runtime::i2b((*zoneGrid)[at] | claim);
                }
            }
        }
    } else {
        markZoneGrid(ballCellX, ballCellY, kRestartRadius, claim);
    }
    // Slot 0 is reset too, so the goalkeeper keeps no task from the last phase unless a later step
    // sets one.
    for (jint i = 0; i <= kLastOnPitch; ++i) {
        if (CPlayer* const p = teamPlayer(this, i)) {
            p->plannedTask = kNoTask;
        }
    }

    // The wall: counted down from slot 10 among the players still on the pitch; when fewer are
    // left than the wall asks for, all of them stand in it.
    if ((phase == kFreeKickPhase || phase == kDirectFreeKickPhase) && s->phaseStep >= kWallFromStep &&
        possession == kNoBall) {
        // The wall is counted from slot 10 down to 1, so the keeper is never in it. Off-pitch
        // players are skipped without using up a place. A wallSize of 0 or less builds no wall.
        jint left = s->wallSize;
        for (jint i = kLastOnPitch; i >= kFirstOutfield && left > 0; --i) {
            CPlayer* const p = teamPlayer(this, i);
            if (!onPitch(p)) {
                continue;
            }
            p->plannedTask = kWallTask;
            markZoneGrid(toCell(p->x), toCell(p->y), kWallRadius, claim);
            --left;
        }
    }

    CPlayer* const taker = s->restartActor;
    // On the kicker's step no taker, supporter or marker is chosen.
    if (s->phaseStep != kKickerStep) {
        if (s->phaseTeam == teamIndex && taker != nullptr) {
            taker->plannedTask = kTakerTask;
        }
        // The else branch also runs for the team with the ball during a penalty, so that team
        // marks as well.
        if (possession == kHasBall && phase != kPenaltyPhase) {
            if (taker == nullptr) {
                runtime::log("planPhase: no restart taker to support");
            } else {
                const jint d0 = orientDirection(taker->direction);
                // A throw-in asks for three supporters in directions d0-2, d0-1 and d0, wrapped to
                // 0..7. For example, d0 = 1 gives 7, 0 and 1. Other restarts ask for one supporter
                // in direction d0.
                const jint count = phase == kThrowInPhase ? kThrowInSpread + 1 : 1;
                for (jint n = count - 1; n >= 0; --n) {
                    const jint d = (d0 - n) & 7;
                    // The ball cell plus one step is clamped to at most 14 columns and 8 rows
                    // either way.
                    const jint cx = std::clamp(ballCellX + directionStepX(d), -kSupportMaxX, kSupportMaxX);
                    const jint cy = std::clamp(ballCellY + directionStepY(d), -kSupportMaxY, kSupportMaxY);
                    const jint k = findPlayerForCell(cx, cy, 1);
                    CPlayer* const supporter = teamPlayer(this, k);
                    if (supporter == nullptr) {
                        continue;
                    }
                    supporter->plannedTask = kSupportTask;
                    tryPlacePlayer(k, cx, cy, 0);
                    // The opponent's answer takes the supporter's cell negated, turning it into
                    // the opponent's own view of the pitch. Its orders are flagged here directly
                    // because the opponent's own pass does not run for it.
                    if (s->phaseStep < kAnswerBeforeStep && opponent != nullptr) {
                        const jint j = opponent->findPlayerForCell(cx, cy, 1);
                        if (CPlayer* const answer = teamPlayer(opponent, j)) {
                            answer->taskCellX = -supporter->taskCellX;
                            answer->taskCellY = -supporter->taskCellY;
                            answer->plannedTask = kSupportTask;
                            setNewOrders(opponent, j, 1);
                        }
                    }
                }
            }
        } else {
            // Only opponents in slots 1..10 at cell x 8 or beyond are marked; the taker is
            // skipped. The marker is whoever findPlayerForCell picks for the goal-side point, and
            // taskPlayer records the marked slot.
            for (jint i = kLastOnPitch; i >= kFirstOutfield; --i) {
                const CPlayer* const o = teamPlayer(opponent, i);
                if (!onPitch(o) || o == taker || o->cellX < kDangerCell) {
                    continue;
                }
                markPointGoalSide(i, 0);
                const jint cx = toCell(s->markPointX);
                const jint cy = toCell(s->markPointY);
                const jint k = findPlayerForCell(cx, cy, 1);
                if (CPlayer* const marker = teamPlayer(this, k)) {
                    marker->plannedTask = kMarkTask;
                    marker->taskPlayer = i;
                    tryPlacePlayer(k, cx, cy, 0);
                }
            }
        }
    }

    CPlayer* const fouler = s->foulPlayer;
    // The fouler's task is chosen only on the kicker's step, and only by the fouler's own team.
    if (s->phaseStep == kKickerStep && fouler != nullptr && fouler->team == this) {
        if (phase == kDirectFreeKickPhase) {
            // Two bookings give the last-chance task. Any count other than one, or a foul by the
            // team that has the restart, gives the free kick task. Only a single booking on the
            // other team gives the cautious task.
            fouler->plannedTask = fouler->bookings == kSentOffBookings ? kLastChanceKickTask
                                  : fouler->bookings != kOneBooking || s->phaseTeam == teamIndex
                                      ? kFreeKickTask
                                      : kCautiousKickTask;
        } else if (phase == kPenaltyPhase && s->matchPeriod != kShootOutPeriod) {
            fouler->plannedTask = kFreeKickTask;
        }
    }

    // The box runners are placed at a corner, or at a direct free kick whose ball cell x is 1 or
    // more, and only by the team with the ball.
    if ((phase == kCornerPhase || (phase == kDirectFreeKickPhase && ballCellX >= 1)) &&
        possession == kHasBall) {
        for (jint n = 0; n < kBoxRunners; ++n) {
            // Once offsideLineCell + 1 reaches 16, every runner is sent to cell 15. Otherwise the
            // column is drawn between the larger of the line and the ball cell, and the line plus
            // one. For example, a line at 12 and a ball cell of 5 draw from 12 to 13.
            s->planCellX = offsideLineCell + 1 >= kLastRowCell
                               ? kDeepestRunCell
                               : randomRange(std::max(offsideLineCell, ballCellX), offsideLineCell + 1);
            s->planCellY = randomRange(-1, 1);
            const jint k = findPlayerForCell(s->planCellX, s->planCellY, 1);
            CPlayer* const runner = teamPlayer(this, k);
            if (runner == nullptr) {
                continue;
            }
            runner->plannedTask = kBoxRunTask;
            // The first four runners go to their drawn cells. The fifth is sent to the column of
            // the box centre, oriented for this team's end.
            if (n < kBoxRunners - 1) {
                tryPlacePlayer(k, s->planCellX, s->planCellY, 0);
            } else {
                setPlayerZoneTarget(k, toCell(orientX(kBoxCentreX)), 0);
            }
        }
    }

    // In the shoot-out period only the taker and the taking team's keeper keep their tasks.
    // Everyone else in slots 0..10, including this team's keeper when it is not taking, gets -1.
    // Because -1 is not kNoTask, the last loop chooses no shape cell for them.
    if (s->matchPeriod == kShootOutPeriod) {
        const CTeam* const taking = s->phaseTeamObject;
        const CPlayer* const takingKeeper =
            taking != nullptr ? teamPlayer(taking, CPlayer::kKeeperSlot) : nullptr;
        for (jint i = 0; i <= kLastOnPitch; ++i) {
            CPlayer* const p = teamPlayer(this, i);
            if (p != nullptr && p != taker && p != takingKeeper) {
                p->plannedTask = kStandAsideTask;
            }
        }
    }

    // The keeper is left out here; placeGoalkeeper has already placed him.
    for (jint i = kFirstOutfield; i <= kLastOnPitch; ++i) {
        CPlayer* const p = teamPlayer(this, i);
        // Players sent off have no shape cell to go to; their orders stay as they are.
        if (!onPitch(p)) {
            continue;
        }
        if (p->plannedTask == kNoTask) {
            choosePlayerCell(i);
            if (s->phaseStep == kHoldStepFirst || s->phaseStep == kHoldStepLast) {
                p->plannedTask = kHoldTask;
            }
        }
        // Orders are flagged on any task change. With an unchanged task, a marker is re-flagged
        // only if his target changed, and other players only if their cell changed. An unchanged
        // wall player's flag is left as it was.
        if (p->task != p->plannedTask) {
            setNewOrders(this, i, 1);
        } else if (p->task == kMarkTask) {
            setNewOrders(this, i, p->taskPlayer != p->currentTaskPlayer ? 1 : 0);
        } else if (p->task != kWallTask) {
            setNewOrders(this, i, p->taskCellX != p->currentCellX || p->taskCellY != p->currentCellY ? 1 : 0);
        }
    }
}

// The result goes to markPointX/Y. If the opponent is missing, those fields keep whatever they
// held before.
void CTeam::markPointGoalSide(const jint i, const jint cells) const {
    GameStatics* const s = statics();
    const CPlayer* const o = teamPlayer(opponent, i);
    if (o == nullptr) {
        return;
    }
    s->markPointX = o->x;
    s->markPointY = o->y;
    // The direction runs from the opponent towards the centre of the goal he attacks, at y 0.
    const jint goalX = opponent->sideFlag != 0 ? kAttackedGoalX : -kAttackedGoalX;
    jint d = directionFromVector(goalX - o->x, -o->y);
    const CPlayer* const own = teamPlayer(this, i);
    const bool onBall = o == s->receivingPlayer.get() || o == s->ballHolder.get();
    // When the opponent has or is receiving the ball, and the own player in the same slot faces
    // direction 1..3, the opponent's own facing is used instead.
    if (onBall && own != nullptr && own->direction >= 1 && own->direction <= 3) {
        d = o->direction;
    }
    if (cells != 0) {
        // A nonzero cells value moves cells*32 steps along the line to this team's goal line; for
        // example, 3 cells give 96. Otherwise the point is a fixed 1280 step along d.
        setMoveTarget(cells << kCellStepShift, sideFlag != 0 ? -kGoalLineX : kGoalLineX, 0, s->markPointX,
                      s->markPointY);
        s->markPointX = s->linePointX;
        s->markPointY = s->linePointY;
    } else {
        directionToVector(kGoalSideStep, d);
        s->markPointX += s->vectorX;
        s->markPointY += s->vectorY;
    }
}

void CTeam::markPointTowardsGoal(const jint i, const jint steps) const {
    GameStatics* const s = statics();
    const CPlayer* const o = teamPlayer(opponent, i);
    if (o == nullptr) {
        return;
    }
    // steps is passed to setMoveTarget unscaled, unlike markPointGoalSide, and the result is read
    // back from linePointX/Y.
    setMoveTarget(steps, sideFlag != 0 ? -kGoalLineX : kGoalLineX, 0, o->x, o->y);
    s->markPointX = s->linePointX;
    s->markPointY = s->linePointY;
}

void CTeam::markPointTowardsCell(const jint cx, const jint cy, const jint i) const {
    GameStatics* const s = statics();
    const CPlayer* const o = teamPlayer(opponent, i);
    if (o == nullptr) {
        return;
    }
    // The 12800 offset points from cell (cx, cy) towards the ball cell and is added to the
    // opponent's position.
    directionToVector(kTowardsCellStep, directionFromVector(ballCellX - cx, ballCellY - cy));
    s->markPointX = o->x + s->vectorX;
    s->markPointY = o->y + s->vectorY;
}

void CTeam::interceptPoint(const jint i, const jint j) const {
    GameStatics* const s = statics();
    const CPlayer* const p = teamPlayer(this, i);
    const CPlayer* const o = teamPlayer(matchTeam(1 - teamIndex), j);
    if (p == nullptr || o == nullptr) {
        return;
    }
    // r compares o's facing with the reverse of p's facing, wrapped into -3..4. For example, p
    // facing 1 reverses to 5, so o facing 6 gives r = 1 and a look-ahead of 5 ticks. Larger turns
    // look 7 ticks ahead.
    jint r = o->direction - ((p->direction - 4) & 7);
    if (r > 4) {
        r -= 8;
    } else if (r < -3) {
        r += 8;
    }
    const jint distance = approxDistance(p->x - o->x, p->y - o->y);
    const jint speed = approxDistance(o->vx, o->vy);
    jint k = r < -1 || r > 1 ? kTicksAcross : kTicksAhead;
    // If the look-ahead would carry o beyond the present gap, k is cut to the ticks needed to
    // close it. The product can only exceed distance when speed is positive, so the division
    // cannot be by zero. For example, distance 10000 and speed 2000 cut k from 7 to 6.
    if (runtime::imul(k, speed) > distance) {
        k = distance / speed + 1;
    }
    if (o == s->receivingPlayer.get()) {
        k *= 2;
    }
    // If the stored point already equals o's position k-1 ticks ahead, the previous intercept
    // point is kept unchanged.
    if (s->interceptX == o->x + runtime::imul(k - 1, o->vx) &&
        s->interceptY == o->y + runtime::imul(k - 1, o->vy)) {
        return;
    }
    jint x = o->x + runtime::imul(k, o->vx);
    jint y = o->y + runtime::imul(k, o->vy);
    // A still opponent gives no lead from velocity, so the point is pushed 2048 along his facing,
    // or 4096 if he is holding.
    if (o->vx == 0 && o->vy == 0) {
        directionToVector(o->holding != 0 ? kStillHoldingStep : kStillStep, o->direction);
        x += s->vectorX;
        y += s->vectorY;
    }
    // For neighbouring facings, the point is shifted 2048 to either side of o, two directions
    // either way, and the side nearer to p is taken. Otherwise it is moved 1280 in front of o.
    if (isNeighbourDirection(p->direction, o->direction)) {
        directionToVector(kSideStep, (o->direction + 2) & 7);
        const jint ax = x + s->vectorX;
        const jint ay = y + s->vectorY;
        directionToVector(kSideStep, (o->direction - 2) & 7);
        const jint bx = x + s->vectorX;
        const jint by = y + s->vectorY;
        const bool firstNearer = approxDistance(ax - p->x, ay - p->y) < approxDistance(bx - p->x, by - p->y);
        x = firstNearer ? ax : bx;
        y = firstNearer ? ay : by;
    } else {
        directionToVector(kFrontStep, o->direction);
        x += s->vectorX;
        y += s->vectorY;
    }
    s->interceptX = x;
    s->interceptY = y;
}

} // namespace game::match
