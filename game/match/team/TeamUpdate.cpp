// The team frame: the planner the phase asks for, the per-player pass that turns each player's
// task into queued commands {kind, a, b, c}, and the retirement of finished commands. A decision
// never acts on a player directly; CTeam::startCommand (PlayerCommands.cpp) carries the commands
// out. Every random draw is taken into a local before it is used, so the draws keep their order.
#include "game/match/team/TeamUpdate.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/ShapeInputs.h"
#include "game/match/TeamLogicCalls.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallRuns.h"
#include "game/match/model/MatchRecords.h"
#include "game/match/model/PlayerMotion.h"
#include "game/match/team/CommandKinds.h"
#include "game/match/team/LineupSwap.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

using namespace command;

// Match phases.
constexpr jint kOpenPlay = 0;
constexpr jint kGoalPhase = 1;
constexpr jint kThrowInPhase = 4;
constexpr jint kPenaltyPhase = 8;
constexpr jint kPeriodOverPhase = 9;
constexpr jint kCeremonyPhase = 16;
constexpr jint kFirstRestartPhase = 3;
constexpr jint kLastRestartPhase = 8;
// The phase step at which the restart planner runs, the one the set-piece planner leaves alone
// and the one at which the players face the restart's focus actor.
constexpr jint kPlanningStep = 0;
constexpr jint kHeldStep = 12;
constexpr jint kFacingStep = 1;

constexpr jint kKeeperSlot = CPlayer::kKeeperSlot;
constexpr jint kLastSlot = CTeam::kOnPitch - 1;
constexpr jint kQueueInts = CTeam::kQueueEntries * CTeam::kCommandInts;
constexpr jint kHasBall = 1;
constexpr jint kNobodyHasBall = -1;
// A second card sends a player off.
constexpr jint kSentOffBookings = 2;

// Targets stay on the pitch.
constexpr jint kMaxTargetX = 135168;
constexpr jint kMaxTargetY = 86016;
// A MOVE runs (pace 1) to a target 12801 or more away, else goes at the default pace.
constexpr jint kNearTarget = 12801;

// The stoppage walk-back waits 5..15 ticks on the shape cell.
constexpr jint kWalkBackWaitMin = 5;
constexpr jint kWalkBackWaitMax = 15;
// The pass-state pair that sends its player past the offside line.
constexpr jint kPassStateRun = 5;
constexpr jint kPassStateRunStep = 3;
// The first attacker runs on to cell 16.
constexpr jint kAttackCell = 16;

// Formation duty: the support move close to the ball, and the ticks it may happen on (bits 1-3
// of matchTicks clear).
constexpr jint kSupportDistance = 16384;
constexpr jlong kTickBits = 0xE;

// Marking: the distance (x 256) beyond which the marker only keeps his mark point, how near that
// point he stays put, and the shot a marked player being in action 4 calls for.
constexpr jint kFarFromBall = 100;
constexpr jint kMarkPointSlack = 5120;
constexpr jint kShootingAction = 4;
constexpr jint kStyleAsTeam = 5;
constexpr jint kRunningStyle = 0;
// The zones of the marked player's cell that set the goal-side mode.
constexpr jint kCentralZone = 2;
constexpr jint kFirstDeepZone = 4;

// Screening an opponent: the screen point lies 8192 in front of him; the screener holds within
// 3840 of him; a re-placed target that moved 7681 or more counts as new orders.
constexpr jint kScreenDistance = 8192;
constexpr jint kScreenHold = 3840;
constexpr jint kScreenMoved = 7681;

// Ball decision: shot aims at the goal line (136448 when the ball is already near it), the
// shot power range, the follow-up distance and the kinds of plan.
constexpr jint kPlanHold = 1;
constexpr jint kPlanLongBall = 3;
constexpr jint kPlanPass = 4;
constexpr jint kPlanDribble = 5;
constexpr jint kPlanShot = 10000;
constexpr jint kShotAimX = 135168;
constexpr jint kShotAimFarX = 136448;
constexpr jint kBallNearGoalLine = 132608;
constexpr jint kShotPowerMax = 17664;
constexpr jint kFollowUpDistance = 92160;
constexpr jint kFacingForward = 2;
// The ball states of a pass and a long ball, which a team-mate's touch hands on at once.
constexpr jint kBallPassState = 1;
constexpr jint kBallLongState = 10;
// Dribbling: the counter starts at 5 and runs down only below 6.
constexpr jint kDribbleCounterStart = 5;
constexpr jint kDribbleCounterLimit = 6;
// Off-ball play: the flag bit that keeps a player from waiting for a loose ball.
constexpr jint kNoWaitFlag = 32;

// Team actions.
constexpr jint kStyleRun = 1;
constexpr jint kStyleSlide = 2;
constexpr jint kStyleRepeatA = 3;
constexpr jint kStyleRepeatB = 4;
constexpr jint kStyleHold = 5;
constexpr jint kCentreBand = 160;
constexpr jint kTouchCell = 8;
constexpr jint kCelebrationWaitMin = 10;
constexpr jint kCelebrationWaitMax = 20;
constexpr jint kKeeperCatchAction = 8;
constexpr jint kKeeperScriptAction = 11;
constexpr jint kActionWithPoint = 14;
constexpr jint kActionFaceFocus = 17;
constexpr jint kActionOnSpot = 16;

// PERFORM actions.
constexpr jint kPerformRun = 1;
constexpr jint kPerformCheer = 2;
constexpr jint kPerformSlide = 3;
constexpr jint kPerformKneel = 4;
constexpr jint kPerformReactA = 5;
constexpr jint kPerformReactB = 6;
constexpr jint kPerformDejected = 8;
constexpr jint kPerformGesture = 11;
constexpr jint kPerformRepeatA = 12;
constexpr jint kPerformRepeatB = 13;
constexpr jint kPerformRepeatHold = 16;
constexpr jint kPerformHold = 18;
constexpr jint kPerformTurn = 19;
constexpr jint kPerformWalk = 20;
constexpr jint kPerformFreeKick = 21;
constexpr jint kPerformReactC = 22;
constexpr jint kNoArgument = -1;

// The reaction choice: a first draw below 3, then a second below 8.
constexpr jint kReactionFirst = 3;
constexpr jint kReactionSecond = 8;

// Reactions (task 22), end of match (24), line-up (25, 27), kick-off gestures (28-30) and the
// shoot-out kicks (31, 32).
constexpr jint kReactionWaitMin = 15;
constexpr jint kReactionWaitMax = 35;
constexpr jint kEndWaitMin = 15;
constexpr jint kEndWaitMax = 45;
constexpr jint kWalkOffTurnY = -86016;
constexpr jint kLineUpWaitMin = 6;
constexpr jint kLineUpWaitMax = 7;
constexpr jint kLineUpWaitBase = 55;
constexpr jint kTunnelXFirst = 496;
constexpr jint kTunnelXSecond = 508;
constexpr jint kTunnelYFirst = -158;
constexpr jint kTunnelYSecond = -154;
constexpr jint kTunnelOffsetFirst = -10;
constexpr jint kLineUpY = -75776;
constexpr jint kPitchEntryY = -91136;
constexpr jint kLineUpStep = 10;
constexpr jint kLineUpSlots = 12;
constexpr jint kLineUpHold = 500;
constexpr jint kBenchSpacing = 2560;
constexpr jint kBenchEntryY = -73216;
constexpr jint kBenchHoldBase = 400;
constexpr jint kBenchHoldSpread = 10;
constexpr jint kBenchHoldExtra = 160;
constexpr jint kStandPointSlack = 1024;
constexpr jint kKickOffWait = 12;
constexpr jint kKickOffFacingOwn = 6;
constexpr jint kKickOffFacingOther = 2;
constexpr jint kWalkOffX = -7680;
constexpr jint kShootOutWait = 3;
constexpr jint kFreeKickActionA = 1;
constexpr jint kFreeKickActionB = 10;
constexpr jint kFreeKickFacingSet = 2;
constexpr jint kFreeKickFacingClear = 6;

bool onPitch(const CPlayer* const p) {
    return p != nullptr && p->outOfPlay == 0;
}

jint directionTo(const CPlayer* p, const jint x, const jint y) {
    return directionFromVector(x - p->x, y - p->y);
}

jint directionTo(const CPlayer* p, const Actor* a) {
    return a != nullptr ? directionTo(p, a->x, a->y) : kDefaultFacing;
}

// The turn from a to b brought into -3..4.
jint turnBetween(const jint a, const jint b) {
    jint t = b - a;
    if (t > 4) {
        t -= 8;
    } else if (t < -3) {
        t += 8;
    }
    return t;
}

bool newOrdersFor(const CTeam* team, const jint i) {
    return team->newOrders != nullptr && team->newOrders->inBounds(i) && (*team->newOrders)[i] != 0;
}

void setNewOrders(CTeam* team, const jint i, const jboolean value) {
    if (team->newOrders != nullptr && team->newOrders->inBounds(i)) {
        (*team->newOrders)[i] = value;
    }
}

// The player's own team, the opposing team's player in `slot`, the ball player.
CPlayer* opposingPlayer(const CTeam* team, const jint slot) {
    return teamPlayer(team->opponent, slot);
}

CPlayer* ballPlayerNow() {
    const GameStatics* const s = statics();
    return s->ballHolder != nullptr ? s->ballHolder.get() : s->receivingPlayer.get();
}

// The pass of one player: the team, the player, his slot and whether his orders are fresh.
struct Turn {
    CTeam* team;
    CPlayer* p;
    jint i;
    bool fresh;
    CPlayer* ballPlayer;

    void push(const jint kind, const jint a, const jint b, const jint c) const {
        team->queueCommand(i, kind, a, b, c);
    }
    void empty() const { team->emptyQueue(i); }
    bool queueEmpty() const { return team->queueLength(i) == 0; }
    void move(const jint x, const jint y, const jint pace) const { push(kMove, x, y, pace); }
    void face(const jint d) const { push(kFace, 0, 0, d); }
    void wait(const jint ticks) const { push(kWait, 0, 0, ticks); }
    void end() const { push(kEnd, 0, 0, 0); }
    void perform(const jint action, const jint a = kNoArgument, const jint b = kNoArgument) const {
        push(kPerform, a, b, action);
    }
    // -1 (default pace) near the point, 1 (run) from 12801 away.
    jint paceTo(const jint x, const jint y) const {
        return core::approxDistance(x - p->x, y - p->y) < kNearTarget ? kDefaultPace : kRun;
    }
    void moveToTarget(const jint pace) const { move(p->aimX, p->aimY, pace); }
    // MOVE to cell (cx, cy) of the team's view, both coordinates scattered, at the pace its
    // distance asks.
    void moveToCellJittered(const jint cx, const jint cy) const {
        const jint x = team->fromCellJittered(cx);
        const jint y = team->fromCellJittered(cy);
        move(x, y, paceTo(x, y));
    }
};

// A random reaction: PERFORM 5 on a draw below 3, else PERFORM 22 on a second draw below 8, else
// PERFORM 6.
void reactionChoice(const Turn& t) {
    if (core::randomRange(0, 9) < kReactionFirst) {
        t.perform(kPerformReactA);
        return;
    }
    t.perform(core::randomRange(0, 9) < kReactionSecond ? kPerformReactC : kPerformReactB);
}

// The player's target from his task cell, scattered.
void targetFromTaskCell(const CTeam* team, CPlayer* p) {
    const jint x = team->fromCellJittered(p->taskCellX);
    const jint y = team->fromCellJittered(p->taskCellY);
    p->aimX = x;
    p->aimY = y;
}

void copyTaskCellToOrderCell(CPlayer* p) {
    p->currentCellX = p->taskCellX;
    p->currentCellY = p->taskCellY;
}

// Whether v is one of values, each -1..62: one bit test, asked of every player every tick. The
// set is made at compile time; a value outside the range is in no set.
class TaskSet {
public:
    consteval TaskSet(std::initializer_list<jint> values) {
        for (const jint w : values) {
            bits |= std::uint64_t{1} << (w + 1);
        }
    }
    constexpr bool has(const jint v) const {
        const std::uint32_t bit = static_cast<std::uint32_t>(v) + 1u;
        return bit < 64 && ((bits >> bit) & 1) != 0;
    }
    // The values of both sets.
    consteval TaskSet operator|(const TaskSet other) const {
        TaskSet both = *this;
        both.bits |= other.bits;
        return both;
    }

private:
    std::uint64_t bits = 0;
};

bool isOneOf(const jint v, const TaskSet values) {
    return values.has(v);
}

// The planned tasks whose new orders are taken up in every phase.
constexpr TaskSet kOrderTasks{1, 2, 3, 4, 5, 7, 8, 34};

// Targets stay on the pitch; one already on it (nearly every one) is not written again.
void keepTargetOnPitch(CPlayer* const p) {
    const jint x = p->aimX;
    const jint y = p->aimY;
    // -max..max in one unsigned compare each (the sum wraps for anything outside).
    constexpr auto kSpanX = static_cast<std::uint32_t>(2 * kMaxTargetX);
    constexpr auto kSpanY = static_cast<std::uint32_t>(2 * kMaxTargetY);
    const bool offX = static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(kMaxTargetX) > kSpanX;
    const bool offY = static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(kMaxTargetY) > kSpanY;
    if (offX | offY) [[unlikely]] {
        p->aimX = core::clamp(x, -kMaxTargetX, kMaxTargetX);
        p->aimY = core::clamp(y, -kMaxTargetY, kMaxTargetY);
    }
}

// Step 2: while a keeper holds the ball or a throw-in is set up, every outfield player with an
// empty queue walks back to his scattered shape cell, faces his default direction and waits.
bool stoppageWalkBack(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (t.i == kKeeperSlot || (s->keeperHoldsBall == 0 && s->matchPhase != kThrowInPhase) ||
        s->matchPeriod == kShootOut) {
        return false;
    }
    if (s->pendingSubstitution == team->teamIndex) {
        // The player the waiting substitution takes off walks off instead (the match flow moves him).
        jint off = -1;
        jint on = -1;
        if (waitingSubstitution(team->teamIndex, off, on) && off == p->slot) {
            return false;
        }
    }
    if (newOrdersFor(team, t.i)) {
        t.empty();
        setNewOrders(team, t.i, 0);
    }
    if (!t.queueEmpty()) {
        return true;
    }
    const jint x = team->fromCellJittered(p->shapeCellX);
    const jint y = team->fromCellJittered(p->shapeCellY);
    p->aimX = x;
    p->aimY = y;
    p->task = p->plannedTask;
    t.moveToTarget(kRun);
    t.face(p->defaultDirection);
    t.wait(core::randomRange(kWalkBackWaitMin, kWalkBackWaitMax));
    return true;
}

// Step 3: the player of a pass-state pair 5 / 3 runs to just past the offside line.
bool passStateRun(const Turn& t) {
    const GameStatics* const s = statics();
    const CPlayer* const runner = s->passStatePlayer;
    if (s->passState[0] != kPassStateRun || s->passState[1] != kPassStateRunStep || runner == nullptr ||
        runner->team != t.team || runner->slot != t.i) {
        return false;
    }
    t.empty();
    const jint x = t.team->fromCellJittered(t.team->offsideLineCell + 1);
    t.move(x, runner->y, kRun);
    return true;
}

// Step 4: the team's first attacker runs on while his team keeps the ball.
bool firstAttackerRun(const Turn& t) {
    GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    const jint side = team->teamIndex;
    if (side < 0 || side > 1 || s->firstAttacker[side].get() != p || p->controlled != 0) {
        return false;
    }
    if (team->possession == kHasBall && p->runForward != 0) {
        t.empty();
        const jint x = team->fromCellJittered(kAttackCell);
        t.move(x, p->y, kRun);
        p->runForward = 0;
        p->task = task::kForwardRun;
        return true;
    }
    if (team->possession == kHasBall && !t.queueEmpty()) {
        return true;
    }
    s->firstAttacker[side] = nullptr;
    return false;
}

// Step 5: new orders taken up; true when they are fresh.
bool takeNewOrders(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    const jint i = t.i;
    if (i == kKeeperSlot && newOrdersFor(team, i) && (s->matchPhase == kOpenPlay || s->phaseStep != kPlanningStep)) {
        p->task = p->plannedTask;
        setNewOrders(team, i, 0);
        return true;
    }
    if (!kOrderTasks.has(p->plannedTask) && s->matchPhase == kOpenPlay) {
        if (!newOrdersFor(team, i)) {
            return false;
        }
        if (isOneOf(p->task, {-1, 1, 2, 3, 4, 5, 7, 8})) {
            t.empty();
            p->task = p->plannedTask;
        }
        if (!team->keepsFormation(i)) {
            // The flag stays for a later frame.
            return false;
        }
        p->task = p->plannedTask;
        copyTaskCellToOrderCell(p);
        targetFromTaskCell(team, p);
        setNewOrders(team, i, 0);
        return true;
    }
    p->task = p->plannedTask;
    if (!newOrdersFor(team, i)) {
        return false;
    }
    if (p->task == task::kInPlay) {
        t.empty();
        t.moveToTarget(kRun);
    } else if (p->task != 34) {
        copyTaskCellToOrderCell(p);
        if (s->holdTargets == 0) {
            targetFromTaskCell(team, p);
        }
    }
    if (p->plannedTask == task::kMarking) {
        p->currentTaskPlayer = p->taskPlayer;
        if (CPlayer* const o = opposingPlayer(team, p->taskPlayer)) {
            o->markIntB = p->slot;
        }
    } else if (p->plannedTask == task::kClosingDown) {
        if (CPlayer* const o = opposingPlayer(team, p->markedSlot)) {
            o->markIntC = o->markIntB;
        }
    }
    setNewOrders(team, i, 0);
    return true;
}

// Tasks 0, 2, 3, 4 and 10: formation duty, with the offside step-back and the support move on
// the ticks whose bits 1-3 are clear.
void formationTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (s->matchPhase == kPenaltyPhase) {
        t.empty();
        p->stop(0);
        return;
    }
    if (t.fresh) {
        t.empty();
        t.moveToTarget(t.paceTo(p->aimX, p->aimY));
        t.face(kDefaultFacing);
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    const CPlayer* const bp = t.ballPlayer;
    if (bp == nullptr) {
        t.face(kDefaultFacing);
        return;
    }
    if (team->possession != kHasBall) {
        return;
    }
    const bool onBeat = (s->matchTicks & kTickBits) == 0;
    const jint cx = team->toCell(p->x);
    const jint cy = team->toCell(p->y);
    if (cx > team->offsideLineCell && onBeat) {
        if (team->isCellOnPitch(team->offsideLineCell - 1, cy)) {
            t.moveToCellJittered(team->offsideLineCell - 1, cy);
            t.face(kDefaultFacing);
        }
        return;
    }
    if (p->distanceToBall > kSupportDistance || !onBeat || p->cellX < 1) {
        return;
    }
    const jint turn = bp->isOnSideOf(p->x, p->y, bp->direction) ? 2 : -2;
    const jint d = (team->orientDirection(bp->direction) + turn) & 7;
    const jint sx = cx + directionStepX(d);
    const jint sy = cy + directionStepY(d);
    if (team->isCellOnPitch(sx, sy)) {
        t.moveToCellJittered(sx, sy);
        t.face(kDefaultFacing);
    }
}

// The shot at the goal: FACE forward (or, already facing forward, the aim) when the aim lies two
// or more steps off the facing, else SHOOT (m below 2) or the follow-up shot.
void shotPlan(const Turn& t, const jint m) {
    const GameStatics* const s = statics();
    const CTeam* const team = t.team;
    const CPlayer* const p = t.p;
    const jint ballX = s->ball != nullptr ? s->ball->x : 0;
    const jint reach = absInt(ballX) > kBallNearGoalLine ? kShotAimFarX : kShotAimX;
    const jint aimX = team->sideFlag != 0 ? reach : -reach;
    const jint aim = directionFromVector(aimX - p->x, -p->y);
    const jint dd = aim - p->direction;
    if (dd > 1 || dd < -1) {
        t.empty();
        // Wide by the goal line the goal lies across him: facing forward leaves the aim as far
        // off as before and he would stand there for ever, so he turns to the aim itself.
        const jint forward = team->orientDirection(kFacingForward);
        t.face(p->direction == forward ? aim : forward);
        return;
    }
    if (m < 2) {
        t.push(kShoot, 0, 0, core::randomRange(0, kShotPowerMax));
        return;
    }
    t.push(kFollowUpShot, 0, 0, 0);
    t.end();
}

// The ball plan drawn for p: {kind, x, y} of the ballPlans slot the choice returns (kind 0, no
// plan, when the slot is missing), and the LONG BALL argument: kClearance for a clearance.
struct BallPlan {
    jint kind = 0;
    jint x = 0;
    jint y = 0;
    jint longBallArg = 0;
};

BallPlan drawBallPlan(CTeam* team, CPlayer* p) {
    const jint k = team->chooseBallPlan(p);
    const runtime::ObjectArray* const plans = statics()->ballPlans;
    const auto* const row =
        plans != nullptr && plans->inBounds(k) ? static_cast<const runtime::IntArray*>((*plans)[k]) : nullptr;
    if (row == nullptr || row->length < 4) {
        return {};
    }
    return {(*row)[0], (*row)[2], (*row)[3], team->longBallClears != 0 ? kClearance : 0};
}

// The dribble run's state made ready for p's decisions: no run under way, none forced. A ball
// decision starts every run afresh; a carrier keeps his own from one decision to the next, but
// not one a team-mate or an opponent left: a run forced on him in another player's direction
// (often backwards for his side) never reaches its target and never finds its way ahead closed,
// and he would dribble to and fro on the spot with it.
jint runCarrierOf(const CTeam* team, const CPlayer* p) {
    return team->teamIndex * CTeam::kOnPitch + p->slot;
}

void startDribbleRun(const CTeam* team, const CPlayer* p) {
    GameStatics* const s = statics();
    s->dribbleRunReady = 1;
    s->dribbleMoveDirection = -1;
    s->dribbleRunForced = 0;
    s->dribbleRunActive = 0;
    s->dribbleRunCarrier = runCarrierOf(team, p);
}

// Ball decision of task 1: the plan drawn and the commands that carry it out, with END entries
// that hold the queue until the player is ready and follow-up commands for a first-time play.
void ballDecision(const Turn& t) {
    GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (!t.queueEmpty()) {
        return;
    }
    // The team's last plan stays: the tempo of a dribbler who keeps going and the hold counter
    // read it across decisions.
    team->deciding = -1;
    team->keeperDistribution = -1;
    startDribbleRun(team, p);
    const BallPlan plan = drawBallPlan(team, p);
    const jint kind = plan.kind;
    const jint x = plan.x;
    const jint y = plan.y;
    const jint d = core::approxDistance(x - p->x, y - p->y);
    t.empty();
    enum class Step { FollowUp, Turn, Play };
    jint m = 0;
    Step next = Step::Play;
    if (kind == kPlanHold) {
        t.end();
    } else {
        const jint r = core::randomRange(0, 9);
        const CPlayer* const last = s->lastTouchPlayer;
        if ((s->ballState == kBallPassState || s->ballState == kBallLongState) && last != nullptr &&
            last->slot != kKeeperSlot) {
            next = Step::FollowUp;
        } else if (r <= 4) {
            t.end();
        } else if (r <= 7) {
            if (directionTo(p, x, y) == p->direction) {
                t.end();
            } else {
                next = Step::Turn;
            }
        } else {
            next = Step::FollowUp;
        }
    }
    if (next == Step::FollowUp) {
        m = 2;
        const bool far = d > kFollowUpDistance;
        if (kind == kPlanDribble || ((kind == kPlanLongBall || kind == kPlanPass || kind == kPlanShot) && far)) {
            next = Step::Turn;
        }
    }
    if (next == Step::Turn) {
        m = 1;
        if (kind == kPlanShot) {
            t.push(kFollowUpTurn, team->sideFlag != 0 ? kShotAimX : -kShotAimX, 0, 0);
        } else {
            t.push(kFollowUpTurn, x, y, 0);
        }
        t.end();
    }
    switch (kind) {
    case kPlanPass:
    case kPlanLongBall:
        if (m == 2) {
            t.push(kFollowUpPass, x, y, 0);
            t.end();
        } else {
            t.push(kind == kPlanPass ? kPass : kLongBall, x, y, kind == kPlanPass ? 0 : plan.longBallArg);
        }
        break;
    case kPlanHold:
        t.empty();
        t.face(team->holdDirection);
        break;
    case kPlanDribble:
        t.move(x, y, kDefaultPace);
        break;
    case kPlanShot:
        shotPlan(t, m);
        break;
    default:
        break;
    }
}

// Off-ball play of task 1: a fresh target, the timed run onto a ball in flight, or a run at a
// ball nobody else is coming for.
void offBallPlay(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (t.fresh) {
        t.empty();
        if (team->runActive != 0) {
            const jint d = directionTo(p, team->runFaceX, team->runFaceY);
            if (turnBetween(p->direction, d) != 0) {
                t.face(d);
            }
            return;
        }
        const CPlayer* const last = s->lastTouchPlayer;
        if (team->possession == kNobodyHasBall && p->controlled != 0 && s->receivingPlayer == nullptr &&
            last != nullptr && (p->flags & kNoWaitFlag) == 0 &&
            (s->ballState == 0 || last->slot == kKeeperSlot)) {
            t.wait(p->reactionTime / 2);
        }
        t.moveToTarget(kRun);
        return;
    }
    if (team->runActive != 0) {
        if (!t.queueEmpty()) {
            team->runStepBudget -= 1;
            return;
        }
        // runStepBudget holds the frames left of the run, runSteps its margin.
        jint n = stepsToReach(p->runSpeed, p->x, p->y, team->runTargetX, team->runTargetY) + team->runSteps;
        jint flag = kDefaultPace;
        if (n > team->runStepBudget) {
            n = stepsToReach(p->sprintSpeed, p->x, p->y, team->runTargetX, team->runTargetY) + team->runSteps;
            flag = 0;
        }
        if (n < team->runStepBudget) {
            team->runStepBudget -= 1;
            // The player idles this frame: an empty current command keeps the queue open.
            runtime::IntArray* const queues = team->commandQueues;
            runtime::IntArray* const lengths = team->queueLengths;
            if (queues != nullptr && lengths != nullptr && (t.i + 1) * kQueueInts <= queues->length &&
                lengths->inBounds(t.i)) {
                (*queues)[t.i * kQueueInts] = kNone;
                (*lengths)[t.i] = 1;
            }
            return;
        }
        t.empty();
        if (n != team->runStepBudget) {
            const Actor* const ball = s->ball;
            t.move(ball != nullptr ? ball->aimX : p->x, ball != nullptr ? ball->aimY : p->y, kRun);
            team->runActive = 0;
            team->runKind = 0;
        } else {
            t.move(team->runTargetX, team->runTargetY, flag);
        }
        const CTeam* const other = team->opponent;
        if (s->phaseTeam == team->teamIndex && other != nullptr && other->isInPenaltyArea(p->x, p->y)) {
            t.push(kFollowUpShot, 0, 0, 0);
        }
        t.end();
        return;
    }
    const CPlayer* const receiver = s->receivingPlayer;
    const Actor* const ball = s->ball;
    const bool ballMoving = ball != nullptr && (ball->vx != 0 || ball->vy != 0);
    if (receiver != p && (receiver == nullptr || receiver->team == team) && ballMoving && s->ballBounced == 0) {
        return;
    }
    if (ball == nullptr) {
        return;
    }
    t.empty();
    if (receiver == p && ballMoving && s->ballBounced == 0) {
        // The pass is meant for him: he runs to meet it where its path first comes within his
        // reach, else to where it is aimed, rather than after the ball itself (a chase that ends
        // behind the ball, where an opponent nearer its path takes it).
        const BallInterception meet = interceptBallPath(p, sprintSpeedOf(p));
        const bool meets = meet.t != kNoInterception;
        t.move(meets ? meet.x : ball->aimX, meets ? meet.y : ball->aimY, kRun);
        return;
    }
    if (receiver != nullptr && ballMoving && s->ballBounced == 0 &&
        (s->ballState == kBallLofted || s->ballState == kBallLoftedHigh)) {
        // Their ball in the air: he goes up for it where it comes down to heading height, where
        // their man meets it, rather than running on under it after the ball itself (he would
        // arrive behind it, and never within a header's reach of their man).
        const BallInterception meet = interceptBallPath(p, sprintSpeedOf(p), kHeadingHeight + 1);
        if (meet.t != kNoInterception) {
            t.move(meet.x, meet.y, kRun);
            return;
        }
    }
    t.move(ball->x, ball->y, kRun);
}

// Task 5: the ball carrier's next plan once his last move is done.
void ballCarrierTask(const Turn& t) {
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (!t.queueEmpty() &&
        (team->queueLength(t.i) != 1 || team->queuedKind(t.i, 0) != kMove || !p->isReadyForOrder())) {
        return;
    }
    if (statics()->dribbleRunCarrier != runCarrierOf(team, p)) {
        startDribbleRun(team, p);
    }
    const BallPlan plan = drawBallPlan(team, p);
    const jint kind = plan.kind;
    const jint x = plan.x;
    const jint y = plan.y;
    if (kind == kPlanDribble) {
        if (team->toCell(p->x) < team->offsideLineCell - 1 && team->dribbleCounter < kDribbleCounterLimit) {
            team->dribbleCounter -= 1;
        } else {
            team->dribbleCounter = kDribbleCounterStart;
        }
    } else {
        team->dribbleCounter = kDribbleCounterStart + (kind == kPlanHold ? 1 : 0);
    }
    switch (kind) {
    case kPlanDribble:
        if (team->command5Param != -1 && (p->action == 0 || p->action == 1)) {
            t.push(kRestartKick, 0, 0, team->command5Param);
        } else {
            t.move(x, y, kDefaultPace);
        }
        break;
    case kPlanShot:
        shotPlan(t, 0);
        break;
    case kPlanPass:
        t.push(kPass, x, y, 0);
        break;
    case kPlanHold:
        t.empty();
        t.face(team->holdDirection);
        break;
    case kPlanLongBall:
        t.push(kLongBall, x, y, plan.longBallArg);
        break;
    default:
        break;
    }
}

// Task 7: closing down the marked opponent in open play, to a tackle when he shoots or stands in
// the penalty area.
void closingDownTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (s->matchPhase != kOpenPlay) {
        return;
    }
    const jint current = team->queuedKind(t.i, 0);
    const jint waiting = team->queuedKind(t.i, 1);
    const bool tackling = current == kTackle || current == kSecondTackle || waiting == kTackle || waiting == kSecondTackle;
    if (!tackling) {
        if (current == kMove && p->isReadyForOrder() && !t.queueEmpty()) {
            t.face(kDefaultFacing);
        } else {
            // The two tackle fields of the team model have no slot of their own; emptying the
            // queue is what ends a tackle here.
            t.empty();
        }
    }
    if (team->possession == kNobodyHasBall && team->tryWinBall(t.i)) {
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    CPlayer* const o = opposingPlayer(team, p->markedSlot);
    if (o == nullptr) {
        return;
    }
    if (p->distanceToBall / 256 > kFarFromBall) {
        team->markPointTowardsGoal(p->markedSlot, s->markDistance);
        const jint mx = s->markPointX;
        const jint my = s->markPointY;
        if (core::approxDistance(mx - p->x, my - p->y) <= kMarkPointSlack && o->action != 0) {
            return;
        }
        const jint style = p->runStyle == kStyleAsTeam ? team->mentalityInUse : p->runStyle;
        t.move(mx, my, style == kRunningStyle ? kRun : kDefaultPace);
        return;
    }
    bool run = team->markingRun(p, o);
    const CPlayer* const bp = t.ballPlayer;
    if (bp != nullptr && bp->cellX <= p->cellX) {
        run = true;
    }
    t.move(s->markPointX, s->markPointY, run ? 0 : kDefaultPace);
    if (team->isInPenaltyArea(o->x, o->y)) {
        t.empty();
        if (o->action == kShootingAction) {
            t.push(kTackle, 0, 0, 0);
        } else {
            team->closeDown(t.i);
        }
    } else if (o->action == kShootingAction) {
        t.empty();
        t.push(kTackle, 0, 0, 0);
    }
}

// Task 8: marking at a set piece, goal side of the man or near the post.
void setPieceMarkingTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    t.empty();
    const jint marked = p->currentTaskPlayer;
    const CPlayer* const o = opposingPlayer(team, marked);
    const CPlayer* const bp = t.ballPlayer;
    if (p->nearPostFlag != 0 && bp != nullptr && bp->slot == marked) {
        team->markPointTowardsCell(p->shapeCellX, p->shapeCellY, marked);
    } else {
        // The marked man's cell as this team sees it.
        const jint zone = o != nullptr ? team->zoneOfCell(team->toCell(o->x), team->toCell(o->y)) : kCentralZone;
        const jint mode = zone == kCentralZone ? 0 : zone < kFirstDeepZone ? 1 : 2;
        team->markPointGoalSide(marked, mode);
    }
    bool run = bp != nullptr && bp == s->receivingPlayer.get();
    if (bp != nullptr && bp->cellX <= p->cellX) {
        run = true;
    }
    t.move(s->markPointX, s->markPointY, run ? kRun : kDefaultPace);
    t.face(kDefaultFacing);
}

// Task 13, queue empty: the screened opponent's target is placed again through his own team,
// kept on the pitch, and his team gets new orders for him when it moved far or his cell changed.
void replaceScreenedOpponent(CPlayer* o) {
    CTeam* const other = o->team;
    if (other == nullptr) {
        return;
    }
    const jint oldCellX = o->taskCellX;
    const jint oldCellY = o->taskCellY;
    other->tryPlacePlayer(o->slot, o->currentCellX, o->currentCellY, 0);
    if (o->taskCellX != oldCellX || o->taskCellY != oldCellY) {
        setNewOrders(other, o->slot, 1);
        return;
    }
    const jint x = core::clamp(other->fromCell(o->taskCellX), -kMaxTargetX, kMaxTargetX);
    const jint y = core::clamp(other->fromCell(o->taskCellY), -kMaxTargetY, kMaxTargetY);
    const bool moved = core::approxDistance(x - o->aimX, y - o->aimY) >= kScreenMoved;
    o->aimX = x;
    o->aimY = y;
    if (moved) {
        setNewOrders(other, o->slot, 1);
    }
}

void screenTask(const Turn& t) {
    const GameStatics* const s = statics();
    CPlayer* const p = t.p;
    CPlayer* const o = opposingPlayer(t.team, p->taskPlayer);
    if (o == nullptr) {
        return;
    }
    core::directionToVector(kScreenDistance, (o->direction - 4) & 7);
    const jint sx = o->x + s->vectorX;
    const jint sy = o->y + s->vectorY;
    if (!t.fresh) {
        if (!t.queueEmpty()) {
            return;
        }
        replaceScreenedOpponent(o);
        if (core::approxDistance(o->x - p->x, o->y - p->y) <= kScreenHold) {
            return;
        }
    }
    t.empty();
    t.move(sx, sy, 0);
    t.face(p->defaultDirection);
}

// The first line of the team actions: a player beyond a goal line comes back onto it, the others
// wait a moment.
void teamActionStart(const Turn& t) {
    const CPlayer* const p = t.p;
    t.empty();
    if (p->x > kMaxTargetX) {
        t.move(kMaxTargetX, p->y, 0);
    } else if (p->x < -kMaxTargetX) {
        t.move(-kMaxTargetX, p->y, 0);
    } else {
        t.wait(core::randomRange(kCelebrationWaitMin, kCelebrationWaitMax));
    }
}

// Task 20: the scorer's celebration.
void celebrationLeadTask(const Turn& t) {
    GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (t.fresh) {
        teamActionStart(t);
        if (absInt(p->aimY) / 256 < kCentreBand) {
            const bool low = core::randomRange(0, 1) == 1;
            p->aimY = team->fromCellJittered(low ? -kTouchCell : kTouchCell);
        }
        const jint style = team->celebrationStyle;
        if (style == kStyleHold) {
            t.perform(kPerformRun, p->aimX, p->aimY);
        } else {
            t.moveToTarget(kRun);
            if (style == kStyleRun) {
                t.perform(kPerformSlide);
            } else if (style == kStyleSlide) {
                t.perform(kPerformKneel);
            }
        }
        if (t.i == kKeeperSlot && p->action == kKeeperCatchAction) {
            p->order = kKeeperScriptAction;
            p->action = kKeeperScriptAction;
        }
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    if (team->celebrationRepeats >= 1) {
        switch (team->celebrationStyle) {
        case kStyleRepeatA:
            t.perform(kPerformRepeatA);
            break;
        case kStyleRepeatB:
            t.perform(kPerformRepeatB);
            break;
        case kStyleHold:
            t.perform(kPerformRepeatHold);
            break;
        default:
            break;
        }
        team->celebrationRepeats -= 1;
        return;
    }
    const jint bit = 1 << (team->teamIndex & 1);
    if (s->teamActionMasks[1] == 0 && (s->teamActionMasks[0] & bit) == 0) {
        s->teamActionMasks[0] |= bit;
        s->teamActionMasks[1] = s->teamActionMasks[0];
    }
    t.perform(team->celebrationAction);
    if (team->celebrationAction == kActionWithPoint) {
        p->wantedDirection = directionTo(p, team->celebrationX, team->celebrationY);
    }
    if (s->matchPhase == kPeriodOverPhase && s->focusActor != nullptr) {
        p->wantedDirection = directionTo(p, s->focusActor.get());
    }
}

// Task 21: the team-mates joining the celebration.
void celebrationJoinTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (t.fresh) {
        teamActionStart(t);
        t.moveToTarget(kDefaultPace);
        if (team->celebrationStyle == kStyleRun) {
            t.perform(kPerformSlide);
        } else if (team->celebrationStyle == kStyleSlide) {
            t.perform(kPerformKneel);
        }
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    const CPlayer* const last = s->lastTouchPlayer;
    if (last != nullptr && last->team == team) {
        p->wantedDirection = team->celebrationAction == kActionWithPoint
                                 ? directionTo(p, team->celebrationX, team->celebrationY)
                                 : directionTo(p, last->x, last->y);
    }
    if (team->celebrationAction == kActionFaceFocus || s->matchPhase == kPeriodOverPhase) {
        t.perform(kPerformCheer);
        if (s->focusActor != nullptr) {
            p->wantedDirection = directionTo(p, s->focusActor.get());
        }
    } else if (team->celebrationAction == kActionOnSpot) {
        t.perform(kPerformCheer);
    } else {
        t.perform(team->celebrationAction);
    }
}

// Task 22: the reaction of the side that conceded or lost.
void reactionTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    if (!t.fresh) {
        return;
    }
    t.empty();
    if (s->phaseStep == kFacingStep) {
        t.face(directionTo(p, s->restartFocusActor.get()));
    } else {
        t.wait(core::randomRange(kReactionWaitMin, kReactionWaitMax));
    }
    // This draw only moves the generator on.
    (void)core::randomRange(0, 9);
    const jint dejected = core::randomRange(0, 3);
    if (dejected > 0 && s->matchPhase != kGoalPhase && s->matchPhase != kPeriodOverPhase && t.i != kKeeperSlot) {
        t.perform(kPerformDejected);
    } else {
        reactionChoice(t);
    }
    if (s->matchPhase != kGoalPhase) {
        return;
    }
    if (t.i != kKeeperSlot) {
        t.move(team->fromCell(p->deepCellX), p->y, kDefaultPace);
    } else if (team->updateKeeperTarget()) {
        t.moveToTarget(kDefaultPace);
    }
}

// Task 24: the end of a period.
void walkOffTask(const Turn& t) {
    const GameStatics* const s = statics();
    const CTeam* const team = t.team;
    if (!t.fresh) {
        return;
    }
    t.empty();
    t.wait(core::randomRange(kEndWaitMin, kEndWaitMax));
    const jint theirs = team->opponent != nullptr ? team->opponent->goals : 0;
    if (isMatchOver()) {
        if (team->goals > theirs) {
            t.perform(s->matchPeriod == kShootOut ? kPerformSlide : kPerformCheer);
        } else if (team->goals < theirs) {
            reactionChoice(t);
        }
    }
    if (team->goals >= theirs) {
        t.moveToTarget(kDefaultPace);
    } else {
        t.perform(kPerformTurn, 0, kWalkOffTurnY);
    }
}

// The point a player lines up on for the kick-off.
void standPoint(const CTeam* team, const CPlayer* p, jint& x, jint& y) {
    x = p->kickOffCellX();
    y = team->fromCell(p->homeCellY);
}

// Task 25: walking out and lining up.
void lineUpTask(const Turn& t) {
    const GameStatics* const s = statics();
    const CTeam* const team = t.team;
    const CPlayer* const p = t.p;
    const bool first = team->teamIndex == s->lineupTeam;
    const jint sign = first ? -1 : 1;
    if (t.fresh) {
        t.empty();
        t.wait(core::randomRange(kLineUpWaitMin, kLineUpWaitMax) * t.i + kLineUpWaitBase);
        if (s->lineupFlag != 0) {
            t.move((first ? kTunnelXFirst : kTunnelXSecond) * 256, (first ? kTunnelYFirst : kTunnelYSecond) * 2 * 256,
                   kDefaultPace);
        } else {
            t.move((first ? kTunnelOffsetFirst : 0) * 256, kPitchEntryY, kDefaultPace);
        }
        t.move(kLineUpStep * sign * 256, kLineUpY, kDefaultPace);
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    t.move((kLineUpSlots - p->slot) * kLineUpStep * sign * 256, kLineUpY, kDefaultPace);
    jint x = 0;
    jint y = 0;
    standPoint(team, p, x, y);
    t.face(directionTo(p, x, y));
    t.perform(kPerformHold, kNoArgument, kLineUpHold);
}

// Task 27: the bench side of the line-up, and back to the stand point.
void benchTask(const Turn& t) {
    const GameStatics* const s = statics();
    const CTeam* const team = t.team;
    const CPlayer* const p = t.p;
    if (t.fresh) {
        t.empty();
        if (s->lineupFlag != 0) {
            if (team->teamIndex != s->lineupTeam) {
                t.move(0, kBenchEntryY, kDefaultPace);
                t.move((kLineUpSlots - p->slot) * kBenchSpacing, kLineUpY, kDefaultPace);
            } else {
                t.move((p->slot - kLineUpSlots) * kBenchSpacing, kLineUpY, kDefaultPace);
            }
        }
        const jint hold = core::randomRange(-kBenchHoldSpread, kBenchHoldSpread) + kBenchHoldBase +
                          (s->lineupFlag == 0 ? kBenchHoldExtra : 0);
        t.perform(kPerformHold, kNoArgument, hold);
        return;
    }
    if (!t.queueEmpty()) {
        return;
    }
    jint x = 0;
    jint y = 0;
    standPoint(team, p, x, y);
    if (core::approxDistance(x - p->x, y - p->y) <= kStandPointSlack) {
        return;
    }
    t.face(directionTo(p, x, y));
    t.move(x, y, kDefaultPace);
    t.face(directionFromVector(-x, -y));
}

// Task 33: the free-kick taker's set-up.
void freeKickTakerTask(const Turn& t) {
    const GameStatics* const s = statics();
    const CTeam* const team = t.team;
    const CPlayer* const p = t.p;
    if (!t.fresh) {
        return;
    }
    t.empty();
    if (s->phaseStep == kFacingStep) {
        t.face(directionTo(p, s->restartFocusActor.get()));
    } else {
        t.wait(0);
    }
    const CTeam* const taking = matchTeam(s->phaseTeam);
    const CPlayer* const phasePlayer = taking != nullptr ? teamPlayer(taking, s->phasePlayerSlot) : nullptr;
    const jint facing = team->sideFlag != 0 ? kFreeKickFacingSet : kFreeKickFacingClear;
    if (p == phasePlayer && (p->action == kFreeKickActionA || p->action == kFreeKickActionB) &&
        isNearDirection(facing, p->direction)) {
        t.perform(kPerformFreeKick);
    } else {
        t.perform(kPerformReactA);
    }
}

// What dispatchTask makes of a task: nothing (-1, 6, 14 to 18, 23), something only with fresh
// orders, formation duty (0, 2, 3, 4, 10), or something on every visit (the rest; a task outside
// -1..62 reaches its default, which does nothing). One table read a visit.
enum class TaskClass : std::uint8_t { Quiet, FreshOnly, Formation, Acts };

constexpr TaskSet kQuietTasks{-1, 6, 14, 15, 16, 17, 18, 23};
constexpr TaskSet kFreshOnlyTasks{9, 11, 12, 22, 24, 26, 31, 32, 33};
constexpr TaskSet kFormationTasks{0, 2, 3, 4, 10};

class TaskClasses {
public:
    consteval TaskClasses() {
        for (jint v = -1; v + 1 < static_cast<jint>(kCount); ++v) {
            classes_[v + 1] = kQuietTasks.has(v)       ? TaskClass::Quiet
                              : kFreshOnlyTasks.has(v) ? TaskClass::FreshOnly
                              : kFormationTasks.has(v) ? TaskClass::Formation
                                                       : TaskClass::Acts;
        }
    }
    TaskClass of(const jint task) const {
        const std::uint32_t k = static_cast<std::uint32_t>(task) + 1u;
        return k < kCount ? classes_[k] : TaskClass::Acts;
    }

private:
    static constexpr std::uint32_t kCount = 64;
    TaskClass classes_[kCount] = {};
};

constexpr TaskClasses kTaskClasses;

void dispatchTask(const Turn& t) {
    const GameStatics* const s = statics();
    CTeam* const team = t.team;
    CPlayer* const p = t.p;
    switch (p->task) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 10:
        formationTask(t);
        break;
    case task::kInPlay:
        if (team->runActive == 0 && p->canCollectBall()) {
            ballDecision(t);
        } else {
            offBallPlay(t);
        }
        break;
    case task::kBallCarrier:
        ballCarrierTask(t);
        break;
    case task::kClosingDown:
        closingDownTask(t);
        break;
    case task::kMarking:
        setPieceMarkingTask(t);
        break;
    case 9:
        if (t.fresh) {
            t.empty();
        }
        break;
    case 11:
        if (t.fresh) {
            t.empty();
            t.face(kDefaultFacing);
        }
        break;
    case 12:
        if (t.fresh) {
            t.empty();
            t.wait(core::randomRange(15, 25));
            t.moveToTarget(kDefaultPace);
        }
        break;
    case 13:
        screenTask(t);
        break;
    case task::kStandBy:
        if (t.fresh) {
            t.empty();
            t.face(kDefaultFacing);
        }
        p->waitFor(0);
        break;
    case task::kCelebrationLead:
        celebrationLeadTask(t);
        break;
    case task::kCelebrationJoin:
        celebrationJoinTask(t);
        break;
    case task::kReaction:
        reactionTask(t);
        break;
    case task::kWalkOff:
        walkOffTask(t);
        break;
    case 25:
        lineUpTask(t);
        break;
    case task::kSetPieceGesture:
        if (t.fresh) {
            t.empty();
            t.perform(kPerformGesture);
        }
        break;
    case 27:
        benchTask(t);
        break;
    case 28:
        t.empty();
        t.wait(kKickOffWait);
        t.perform(kPerformTurn, s->kickOffTeam == team->teamIndex ? kKickOffFacingOwn : kKickOffFacingOther,
                  p->kickOffCellX());
        break;
    case 29:
        t.empty();
        t.perform(kPerformTurn, 0, kPitchEntryY);
        break;
    case 30:
        t.empty();
        p->firstActionFlag = 0;
        t.perform(kPerformWalk, kWalkOffX, kPitchEntryY);
        t.perform(kPerformReactA);
        break;
    case task::kShootOutGoal:
        if (t.fresh) {
            t.empty();
            t.wait(kShootOutWait);
            t.perform(kPerformCheer);
            t.move(0, 0, kDefaultPace);
        }
        break;
    case task::kShootOutMiss:
        if (t.fresh) {
            t.empty();
            t.wait(kShootOutWait);
            reactionChoice(t);
        }
        break;
    case task::kFreeKickTaker:
        freeKickTakerTask(t);
        break;
    default:
        // Tasks 6, 14 to 18, 23 and any above 33 queue nothing here.
        break;
    }
}

// queuedKind(i, 0) of a player whose queue is known to hold a command, without asking its length
// again: asked of every player with a queue on every tick.
jint firstQueuedKind(const CTeam* const team, const jint i) {
    const runtime::IntArray* const queues = team->commandQueues;
    if (queues == nullptr || i < 0 || (i + 1) * kQueueInts > queues->length) {
        return -1;
    }
    return (*queues)[i * kQueueInts];
}

// A team's command counts and queues are made with the team for its kOnPitch players and never
// replaced: a pass over the players asks once whether they cover every slot (kCovered), then
// reads them by slot (0..10) with no test of its own; a team without them is read through the
// accessors that test every read.
bool coversEverySlot(const CTeam* const team) {
    const runtime::IntArray* const lengths = team->queueLengths;
    const runtime::IntArray* const queues = team->commandQueues;
    return lengths != nullptr && queues != nullptr && lengths->length >= CTeam::kOnPitch &&
           queues->length >= CTeam::kOnPitch * kQueueInts;
}

template <bool kCovered> class SlotTables {
public:
    explicit SlotTables(CTeam* const team) : team_(team) {}
    jint length(const jint i) const {
        if constexpr (kCovered) {
            return (*team_->queueLengths)[i];
        } else {
            return team_->queueLength(i);
        }
    }
    // Player p's front command retired, his queue `length` > 0 long.
    void retire(CPlayer* const p, const jint i, const jint length) const {
        if constexpr (kCovered) {
            retireReadyCommandOf(team_, p, i, length);
        } else {
            retireReadyCommand(team_, i);
        }
    }
    // The kind of the current command of a player whose queue holds one.
    jint firstKind(const jint i) const {
        if constexpr (kCovered) {
            return (*team_->commandQueues)[i * kQueueInts];
        } else {
            return firstQueuedKind(team_, i);
        }
    }

private:
    CTeam* team_;
};

// Step 7: the finished command of each player on the pitch retired and the next one started; a
// player with nothing queued stands (in open play and the ceremony facing his default
// direction).
template <bool kCovered> void retireCommandsOf(CTeam* team) {
    const GameStatics* const s = statics();
    const TeamSquad squad(team);
    const SlotTables<kCovered> slots(team);
    for (jint i = squad.last(); i >= 0; --i) {
        CPlayer* const p = squad.player(i);
        if (!onPitch(p) || p->task == task::kNone) {
            continue;
        }
        const jint length = slots.length(i);
        if (length > 0) {
            // The queue's own answer first: an empty current command retires without asking the
            // player.
            if (slots.firstKind(i) != kNone && !p->isReadyForOrder()) {
                continue;
            }
            if (length > 1 && p->assignment == 0) {
                const CPlayer* const marked = opposingPlayer(team, p->markSlot);
                if (marked != s->ballHolder.get() && marked != s->receivingPlayer.get()) {
                    p->updateSupportSign();
                }
            }
            slots.retire(p, i, length);
            continue;
        }
        p->stop(0);
        if ((s->matchPhase == kOpenPlay || s->matchPhase == kCeremonyPhase) && p->direction != p->defaultDirection) {
            p->face(kDefaultFacing);
        }
    }
}

void retireCommands(CTeam* team) {
    if (coversEverySlot(team)) {
        retireCommandsOf<true>(team);
    } else {
        retireCommandsOf<false>(team);
    }
}

// Where each match side last looked for sent-off players: the team that looked (its address as a
// number, never a reference) and the count of shape-input changes then.
struct SendOffLook {
    std::uintptr_t owner = 0;
    std::uint32_t changes = 0;
};
SendOffLook sendOffLooks[2];

bool onPitchSentOff(const CPlayer* const p) {
    return onPitch(p) && p->bookings >= kSentOffBookings;
}

// A player sent off with his second card leaves play on his team's next frame, his queue emptied.
// Only a second card (sendOffPlayer), a player coming back on or a change of who stands in a slot
// can put such a player on the pitch, and each counts as a change of the shape's inputs: with none
// since the team last looked, nobody is to be taken off and the squad is not walked.
void takeOffSentOffPlayers(CTeam* team) {
    const TeamSquad squad(team);
    const jint last = squad.last();
    const jint side = team->teamIndex;
    SendOffLook* const look = side == 0 || side == 1 ? &sendOffLooks[side] : nullptr;
    const auto owner = reinterpret_cast<std::uintptr_t>(team);
    if (look != nullptr && look->owner == owner && look->changes == shapeInputChanges) {
#if TARNWICK_CHECKED
        // A writer that put a booked-off player back with no change counted shows here.
        for (jint i = 0; i <= last; ++i) {
            if (onPitchSentOff(squad.player(i))) {
                runtime::log("takeOffSentOffPlayers: player %d was sent off with no change counted", i);
                std::abort();
            }
        }
#endif
        return;
    }
    for (jint i = 0; i <= last; ++i) {
        CPlayer* const p = squad.player(i);
        if (onPitchSentOff(p)) {
            p->setOutOfPlay(1);
            team->emptyQueue(i);
        }
    }
    if (look != nullptr) {
        // Read after the walk: taking a player off counts a change itself.
        look->owner = owner;
        look->changes = shapeInputChanges;
    }
}

// The tasks whose visit, without fresh orders, queues nothing.
constexpr TaskSet kIdleTasks = kQuietTasks | kFreshOnlyTasks;

// Whether the visit of outfield player p (slot i, on the pitch) does nothing at all: no
// stoppage walk-back and no pass-state run under way, he is not the side's first attacker, has
// no new orders, a planned task he would take up is already his, his target is on the pitch, and
// his task, unfresh, queues nothing. The match state is read afresh (an earlier player's commands
// can change it); `flags` and `counts` are the team's order flags and command counts, known to
// cover every slot. Most visits are these: the questions that most often fail come first.
bool idleVisit(const GameStatics* const s, const CTeam* const team, const CPlayer* const p, const jint i,
               const runtime::BoolArray& flags, const runtime::IntArray& counts,
               const CPlayer* const ballPlayer) {
    constexpr auto kSpanX = static_cast<std::uint32_t>(2 * kMaxTargetX);
    constexpr auto kSpanY = static_cast<std::uint32_t>(2 * kMaxTargetY);
    const jint phase = s->matchPhase;
    if (s->keeperHoldsBall != 0 || phase == kThrowInPhase || s->passState[0] == kPassStateRun ||
        flags[i] != 0 ||
        static_cast<std::uint32_t>(p->aimX) + static_cast<std::uint32_t>(kMaxTargetX) > kSpanX ||
        static_cast<std::uint32_t>(p->aimY) + static_cast<std::uint32_t>(kMaxTargetY) > kSpanY) {
        return false;
    }
    const jint task = p->task;
    const jint planned = p->plannedTask;
    if (task != planned && (phase != kOpenPlay || kOrderTasks.has(planned))) {
        return false;
    }
    const jint side = team->teamIndex;
    if ((side == 0 || side == 1) && s->firstAttacker[side].get() == p) {
        return false;
    }
    if (kFormationTasks.has(task)) {
        return phase != kPenaltyPhase &&
               (counts[i] != 0 || (ballPlayer != nullptr &&
                                   (team->possession != kHasBall || (s->matchTicks & kTickBits) != 0)));
    }
    return kIdleTasks.has(task);
}

#if TARNWICK_CHECKED
// The full visit's own tests in their order, read afresh: true when it would enter no step,
// change no field and queue nothing. Every visit the pass finds idle must pass them.
bool fullVisitIdle(const CTeam* const team, const CPlayer* const p, const jint i,
                   const CPlayer* const ballPlayer) {
    const GameStatics* const s = statics();
    const jint side = team->teamIndex;
    if ((i != kKeeperSlot && (s->keeperHoldsBall != 0 || s->matchPhase == kThrowInPhase)) ||
        s->passState[0] == kPassStateRun || ((side == 0 || side == 1) && s->firstAttacker[side].get() == p) ||
        newOrdersFor(team, i)) {
        return false;
    }
    if ((kOrderTasks.has(p->plannedTask) || s->matchPhase != kOpenPlay) && p->task != p->plannedTask) {
        return false;
    }
    if (p->aimX != core::clamp(p->aimX, -kMaxTargetX, kMaxTargetX) ||
        p->aimY != core::clamp(p->aimY, -kMaxTargetY, kMaxTargetY)) {
        return false;
    }
    if (i == kKeeperSlot &&
        (s->matchPhase == kOpenPlay || (s->phaseStep != kPlanningStep && s->phaseStep != kHeldStep))) {
        return false;
    }
    switch (kTaskClasses.of(p->task)) {
    case TaskClass::Quiet:
    case TaskClass::FreshOnly:
        return true;
    case TaskClass::Formation:
        return s->matchPhase != kPenaltyPhase &&
               (team->queueLength(i) != 0 || (ballPlayer != nullptr && (team->possession != kHasBall ||
                                                                        (s->matchTicks & kTickBits) != 0)));
    case TaskClass::Acts:
        break;
    }
    return false;
}
#endif

} // namespace

void simulateMatchPlayers(CTeam* const team) {
    if (team == nullptr) {
        return;
    }
    const GameStatics* const s = statics();
    CPlayer* const ballPlayer = ballPlayerNow();
    const TeamSquad squad(team);
    const jint side = team->teamIndex;
    const bool matchSide = side == 0 || side == 1;
    // The orders flags and the command counts are made kOnPitch long with the team and never
    // replaced: one test for the pass.
    const runtime::BoolArray* const orders = team->newOrders;
    const bool ordersCover = orders != nullptr && orders->length >= CTeam::kOnPitch;
    const runtime::IntArray* const counts = team->queueLengths;
    const bool covered = ordersCover && counts != nullptr && counts->length >= CTeam::kOnPitch;
    for (jint i = squad.last(); i >= 0; --i) {
        CPlayer* const p = squad.player(i);
        if (!onPitch(p)) {
            continue;
        }
        if (covered && i != kKeeperSlot && idleVisit(s, team, p, i, *orders, *counts, ballPlayer)) {
#if TARNWICK_CHECKED
            if (!fullVisitIdle(team, p, i, ballPlayer)) {
                runtime::log("simulateMatchPlayers: team %d player %d passed over with work to do",
                             team->teamIndex, i);
                std::abort();
            }
#endif
            continue;
        }
        // Most players on most ticks take none of the three runs and have no new orders: each
        // step is entered only when the state it starts from holds (it asks again itself), and
        // the match state is read afresh for every player, as a player's commands can change it.
        // A turn is made only for a step that is entered, so the common path keeps it in registers.
        if (i != kKeeperSlot && (s->keeperHoldsBall != 0 || s->matchPhase == kThrowInPhase) &&
            stoppageWalkBack(Turn{team, p, i, false, ballPlayer})) {
            continue;
        }
        if (s->passState[0] == kPassStateRun && passStateRun(Turn{team, p, i, false, ballPlayer})) {
            continue;
        }
        if (matchSide && s->firstAttacker[side].get() == p &&
            firstAttackerRun(Turn{team, p, i, false, ballPlayer})) {
            continue;
        }
        bool fresh = false;
        if (ordersCover ? (*orders)[i] != 0 : newOrdersFor(team, i)) {
            fresh = takeNewOrders(Turn{team, p, i, false, ballPlayer});
        } else if (kOrderTasks.has(p->plannedTask) || s->matchPhase != kOpenPlay) {
            // takeNewOrders without orders: the planned task taken up, nothing fresh.
            p->task = p->plannedTask;
        }
        keepTargetOnPitch(p);
        if (i == kKeeperSlot &&
            (s->matchPhase == kOpenPlay || (s->phaseStep != kPlanningStep && s->phaseStep != kHeldStep))) {
            team->goalkeeperFrame(p, p->distanceToBall);
            continue;
        }
        switch (kTaskClasses.of(p->task)) {
        case TaskClass::Quiet:
            continue;
        case TaskClass::FreshOnly:
            if (!fresh) {
                continue;
            }
            break;
        case TaskClass::Formation:
            // Formation duty outside a penalty does nothing with commands still queued, or with
            // none while a player has the ball and the team either has not or is off the beat
            // of its support moves.
            if (!fresh && s->matchPhase != kPenaltyPhase &&
                (team->queueLength(i) != 0 ||
                 (ballPlayer != nullptr && (team->possession != kHasBall || (s->matchTicks & kTickBits) != 0)))) {
                continue;
            }
            break;
        case TaskClass::Acts:
            break;
        }
        dispatchTask(Turn{team, p, i, fresh, ballPlayer});
    }
}

void CTeam::update() {
    GameStatics* const s = statics();
    takeOffSentOffPlayers(this);
    if (runActive != 0 && s->ballBounced != 0) {
        runActive = 0;
    }
    updateBoost();
    if (s->zoneGridFrozen != 0 && planningNeeded == 0) {
        planningNeeded = 1;
    }
    if (s->keeperHoldsBall == 0 && s->matchPhase == kOpenPlay) {
        planningNeeded = 1;
    }
    const jint phase = s->matchPhase;
    if (planningNeeded != 0) {
        if (phase == kOpenPlay) {
            planOpenPlay();
            if (this == matchTeam(1) || s->matchDayMode != 0) {
                manageInMatch();
            }
            cellsRefreshed = 1;
        } else if (phase == kGoalPhase || phase == kPeriodOverPhase) {
            if (s->phaseStep == kPlanningStep) {
                planRestart();
            }
        } else if (phase >= kFirstRestartPhase && phase <= kLastRestartPhase) {
            if (s->phaseStep == kPlanningStep) {
                planRestart();
            } else if (s->phaseStep != kHeldStep) {
                planPhase();
                cellsRefreshed = 1;
            }
        }
    } else if (cellsRefreshed != 0) {
        updatePlayerCells();
        refreshOrders(1);
        cellsRefreshed = 0;
    } else if (phase == kOpenPlay) {
        clearZoneGrid();
        cellsRefreshed = 1;
    }
    simulateMatchPlayers(this);
    retireCommands(this);
}

void handToTeamLogic(CPlayer* const player) {
    // The team plans the player's next move on its next frame (in open play it plans every frame).
    if (player != nullptr && player->team != nullptr) {
        player->team->planningNeeded = 1;
    }
}

void sendOffPlayer(CPlayer* const player) {
    // His team takes him out of play on its next frame and plans without him. Counted as a change
    // of the shape's inputs (he is about to leave), which is what sends that frame looking for him.
    noteShapeInputChange();
    if (player != nullptr && player->team != nullptr) {
        player->team->planningNeeded = 1;
    }
}

void resetTeamLogic() {
    GameStatics* const s = statics();
    s->pendingSubstitution = -1;
    s->holdTargets = 0;
    s->teamActionMasks[0] = 0;
    s->teamActionMasks[1] = 0;
    s->passState[0] = 0;
    s->passState[1] = 0;
}

} // namespace game::match
