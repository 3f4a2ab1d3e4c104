// A player's motion: the screen-proportioned move vectors, one frame of a move to the target
// (arrival, speed and pose by order mode, the acceleration ramp, the facing), braking, the slide
// of a recovery and a step of a turn.
#include "game/match/model/PlayerMotion.h"

#include <cstdint>
#include <cstdlib>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/MatchView.h"
#include "game/match/TeamLogicCalls.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

constexpr jint kScreenUnit = 480;
constexpr jint kFixedShift = 8;
constexpr jint kDirectionMask = 7;
constexpr jint kHalfTurn = 4;
// Order modes of order 1.
constexpr jint kWalk = 0;
constexpr jint kSideStep = 1;
constexpr jint kBackPedal = 2;
constexpr jint kRunOn = 3;
constexpr jint kSideAlong = 4;
constexpr jint kBackAlong = 5;
constexpr jint kCloseDown = 7;
constexpr jint kSprint = 8;
constexpr jint kGoTo = 1;
constexpr jint kMovingAction = 1;
constexpr jint kRecoveringAction = 9;
// States of the moves.
constexpr jint kRunning = 1;
constexpr jint kSideStepping = 23;
constexpr jint kBackPedalling = 24;
constexpr jint kSprinting = 32;
constexpr jint kFallSoft = 16;
constexpr jint kFallHard = 17;
constexpr jint kTurnRight = 4;
constexpr jint kTurnLeft = 5;
constexpr jint kTurnLeftWithBall = 8;
constexpr jint kTurnRightWithBall = 9;
// Arrival: the radius of a plain walk, and that of a move at speed s, s / 2 + 256.
constexpr jint kWalkArrival = 512;
constexpr jint kArrivalMargin = 256;
// Tasks of the team logic that arrival reads.
constexpr jint kTaskHoldA = 5;
constexpr jint kTaskMark = 7;
constexpr jint kTaskHoldB = 8;
// The ball runs on to its target while rolling in these states only, and a run on to it is
// hurried from this far.
constexpr jint kBallRolling = 0;
constexpr jint kBallKick5 = 5;
constexpr jint kHurryFrom = 12801;
// A forced run turns into a sprint after this many frames.
constexpr jint kForcedRunFrames = 3;
constexpr jint kSprintPace = 1;
constexpr jint kFitnessLimit = 90;
// Mode 3: a run-on point within this turn is headed for; a carrier this deep halves the speed.
constexpr jint kRunOnTurn = 2;
constexpr jint kCarrierModeHalving = 4;
constexpr jint kCarrierStageHalving = 4;
constexpr jint kRestartPhase9 = 9;
// The ramp does not start in these phases; its length grows with accelRating.
constexpr jint kPresentationPhase = 15;
constexpr jint kCelebrationPhase = 17;
constexpr jint kAccelBandA = 2;
constexpr jint kAccelBandB = 4;
// Slide braking of a fall: the slide stops in 9 frames after a hard fall, 20 after a soft one.
constexpr jint kHardFallBrakeFrames = 9;
constexpr jint kSoftFallBrakeFrames = 20;

// Whether the next step moves the player away from the target (summed over both axes), the
// target (dx, dy) away, before = |dx| + |dy|.
bool stepsAway(const CPlayer* p, const jlong dx, const jlong dy, const jlong before) {
    const jlong after = std::abs(dx - p->vx) + std::abs(dy - p->vy);
    return after > before;
}

bool stepsAway(const CPlayer* p) {
    const jlong dx = static_cast<jlong>(p->targetX) - p->x;
    const jlong dy = static_cast<jlong>(p->targetY) - p->y;
    return stepsAway(p, dx, dy, std::abs(dx) + std::abs(dy));
}

// approxDistance(dx, dy) of a way (dx, dy) narrowed to ints from one whose magnitudes, which the
// arrival test takes anyway, are sizeX and sizeY: a magnitude below 2^31 is that of the narrowed
// int, so the octagonal length is worked out from the magnitudes; only a way past the int range
// (never one on the pitch) is measured again.
jint approxDistanceOfWide(const jint dx, const jint dy, const jlong sizeX, const jlong sizeY) {
    constexpr jlong kIntMagnitudes = jlong{1} << 31;
    if ((sizeX | sizeY) < kIntMagnitudes) {
        return core::detail::octagonalNorm(static_cast<jint>(sizeX), static_cast<jint>(sizeY));
    }
    return core::approxDistance(dx, dy);
}

// The point a controlled player runs on to: the ball's own while it is grounded, else its aim.
void ballRunPoint(jint& px, jint& py) {
    const GameStatics* const s = statics();
    const Actor* const ball = s->ball;
    if (ball == nullptr) {
        px = 0;
        py = 0;
        return;
    }
    px = s->ballGrounded != 0 ? ball->x : ball->aimX;
    py = s->ballGrounded != 0 ? ball->y : ball->aimY;
}

// What an arriving player does; false when the step ends there (no action and no order).
bool arrive(CPlayer* p) {
    GameStatics* const s = statics();
    p->forcedRunFrames = 0;
    if (p == s->receivingPlayer.get()) {
        p->orderMode = kWalk;
        p->paceKind = 0;
        p->forcedRun = 0;
    } else if (p->task == kTaskHoldB || p->task == kTaskHoldA) {
        p->stop(0);
    } else if (p->task == kTaskMark && s->ballHolder.get() != nullptr) {
        p->idle();
    } else if (p->controlled != 0 && s->ballHolder.get() == nullptr && s->ballState != kBallRolling &&
               s->ballState != kBallKick5) {
        jint px = 0;
        jint py = 0;
        ballRunPoint(px, py);
        const jint dist = core::approxDistance(px - p->x, py - p->y);
        if (dist <= p->arrivalRadius || p->team == nullptr || p->team->runKind == 0) {
            p->idle();
        } else {
            p->runTo(px, py, dist >= kHurryFrom ? 1 : 0);
        }
    } else {
        p->idle();
    }
    return p->action != 0 || p->order != 0;
}

// The move a frame of order 1 makes: its speed (-1 for none), pose, and either a point to head
// for or a direction to move along.
struct Move {
    jint speed = -1;
    jint pose = 0;
    bool towards = true;
    jint px = 0;
    jint py = 0;
    jint dir = 0;
};

// Mode 3: the run on with the ball.
void runOnMove(CPlayer* p, Move& move) {
    GameStatics* const s = statics();
    move.speed = p->hasBall != 0 ? p->ballRunSpeed : p->runSpeed;
    move.pose = kRunning;
    const CPlayer* const carrier = s->ballHolder;
    move.towards = false;
    move.dir = p->direction;
    if (carrier != nullptr) {
        noteCarrierSlot(p, carrier->slot);
        if (p->team != nullptr && carrier->team != p->team) {
            const jint d = directionFromVector(p->team->runTargetX - p->x, p->team->runTargetY - p->y);
            const jint t = turnBetween(p->direction, d);
            if (t > -kRunOnTurn && t < kRunOnTurn) {
                p->direction = d;
                p->wantedDirection = d;
                move.towards = true;
                move.px = p->team->runTargetX;
                move.py = p->team->runTargetY;
            }
        }
    } else if (p->direction == p->defaultDirection && s->ball.get() != nullptr) {
        move.towards = true;
        move.px = s->ball->x;
        move.py = s->ball->y;
    }
    if (s->carrierMode == kCarrierModeHalving && s->carrierStage >= kCarrierStageHalving) {
        move.speed /= 2;
    }
}

// The move of this frame by orderMode; false when the frame's step ends here (the player was
// handed on, or turned).
bool chooseMove(CPlayer* p, Move& move) {
    GameStatics* const s = statics();
    move.px = p->targetX;
    move.py = p->targetY;
    // The runs and sprints, most frames' moves, are told apart before the rest: a jump table over
    // the modes mispredicts about one frame in three.
    const jint mode = p->orderMode;
    if (mode == kSprint) {
        move.speed = sprintSpeedOf(p);
        move.pose = kSprinting;
        return true;
    }
    if (mode == kWalk) {
        move.speed = p->hasBall != 0 ? p->ballRunSpeed : p->runSpeed;
        move.pose = kRunning;
        return true;
    }
    switch (mode) {
    case kSideStep:
    case kBackPedal:
    case kSideAlong:
    case kBackAlong:
        if (p->hasBall != 0) {
            p->idle();
            return false;
        }
        if (p->orderMode == kSideAlong || p->orderMode == kBackAlong) {
            move.speed = p->sideSpeed;
            move.towards = false;
            move.dir = p->targetX;
        } else {
            move.speed = p->slot == CPlayer::kKeeperSlot ? p->runSpeed : p->sideSpeed;
        }
        move.pose = p->orderMode == kSideStep || p->orderMode == kSideAlong ? kSideStepping : kBackPedalling;
        return true;
    case kRunOn:
        runOnMove(p, move);
        return true;
    case kCloseDown:
        if (p->direction == p->defaultDirection) {
            move.speed = sprintSpeedOf(p);
            move.pose = kSprinting;
            return true;
        }
        if (p != s->receivingPlayer.get()) {
            move.speed = sprintSpeedOf(p);
            move.pose = kSprinting;
            move.towards = false;
            move.dir = p->direction;
            return true;
        }
        if (turnBetween(p->direction, p->defaultDirection) == kHalfTurn && s->matchPhase == kRestartPhase9) {
            turnAboutInPhase9(p);
            p->idle();
            return false;
        }
        // The turn is this frame's move.
        p->wantedDirection = p->defaultDirection;
        p->turnStep();
        p->forcedRun = 0;
        return false;
    default:
        return true;
    }
}

// The acceleration ramp: a player getting going reaches his cruise velocity in N steps.
void applyRamp(CPlayer* p, const GameStatics* s, const bool standing) {
    if (standing && s->matchPhase != kPresentationPhase && s->matchPhase != kCelebrationPhase) {
        p->rampOn = 1;
        p->rampStep = 1;
        p->rampFrame = 0;
        if (p->state == kRunning || p->state == kSprinting) {
            p->rampFramesPerStep = 1;
        }
    } else if (p->rampOn != 0) {
        p->rampFrame += 1;
        // A step of no frames would never come round; it counts as one.
        if (p->rampFrame >= p->rampFramesPerStep) {
            p->rampFrame = 0;
            p->rampStep += 1;
        }
    }
    if (p->rampOn == 0) {
        return;
    }
    const jint n = kMatchAccelFrames + (p->accelRating < kAccelBandA   ? 0
                                        : p->accelRating < kAccelBandB ? 1
                                                                       : 2);
    if (p->rampStep >= n) {
        p->rampOn = 0;
        return;
    }
    p->setRunMotion(p->cruiseVx * p->rampStep / n, p->cruiseVy * p->rampStep / n);
    if (p->vx == p->cruiseVx && p->vy == p->cruiseVy) {
        p->rampOn = 0;
    }
}

} // namespace

jint sprintSpeedOf(const CPlayer* p) {
    const bool carrier = p->hasBall != 0 || p == statics()->receivingPlayer.get();
    if (p->fatigue > kFitnessLimit) {
        return carrier ? p->ballRunSpeed : p->runSpeed;
    }
    return carrier ? p->ballSprintSpeed : p->sprintSpeed;
}

namespace {

// The last rescalings, by a hash of what they were given: a running player gives the same vector,
// speed and radius tick after tick, and rescaleToScreen reads nothing else. All zero at first,
// which is the zero vector's own answer. Plain ints, no references.
struct Rescaling {
    std::uint64_t vector;  // mx, my
    std::uint64_t lengths; // speed, radius
    jint vx, vy, scaledRadius, unused;
};
constexpr std::uint32_t kRescalings = 256;
Rescaling rescalings[kRescalings];

std::uint64_t pair(const jint a, const jint b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
}

// rescaleToScreen of the vector (mx, my) worked out: (vx, vy) and the scaled radius returned.
jint rescaleWorkedOut(const jint speed, const jint mx, const jint my, const jint radius, jint& vx, jint& vy) {
    // Divided by the screen-proportioned length, not the octagonal one: the octagonal length would
    // make every move s * 480 / 256 long on the pitch, nearly twice the pace stepsToReach counts
    // runs with and the pass choice aims at.
    const jint length = core::approxPitchDistance(mx, my);
    vx = 0;
    vy = 0;
    if (length == 0) {
        return 0;
    }
    const jlong scale = speed * kScreenUnit >> kFixedShift;
    vx = static_cast<jint>(mx * scale / length);
    vy = static_cast<jint>(my * scale / length);
    return static_cast<jint>(static_cast<jlong>(radius) * scale / length);
}

// rescaleToScreen of the vector (mx, my).
jint rescaleVectorToScreen(GameStatics* const s, const jint speed, const jint mx, const jint my,
                           const jint radius) {
    const std::uint64_t vector = pair(mx, my);
    const std::uint64_t lengths = pair(speed, radius);
    const std::uint64_t h = (vector * 0x9E3779B97F4A7C15u) ^ (lengths * 0xC2B2AE3D27D4EB4Fu);
    Rescaling& kept = rescalings[(h >> 56) & (kRescalings - 1)];
    if (kept.vector == vector && kept.lengths == lengths) {
        s->vectorX = kept.vx;
        s->vectorY = kept.vy;
        return kept.scaledRadius;
    }
    jint vx = 0;
    jint vy = 0;
    const jint scaledRadius = rescaleWorkedOut(speed, mx, my, radius, vx, vy);
    kept = {vector, lengths, vx, vy, scaledRadius, 0};
    s->vectorX = vx;
    s->vectorY = vy;
    return scaledRadius;
}

// runVectorTowards when the player's last rescaling was of another vector: out of line, so that
// the step keeps nothing live for it on the three ticks in four that reuse the last one.
[[gnu::noinline]] jint rescaleRun(CPlayer* p, GameStatics* const s, const jint speed, const jint mx, const jint my,
                                  const jint radius) {
    jint vx = 0;
    jint vy = 0;
    const jint scaledRadius = rescaleWorkedOut(speed, mx, my, radius, vx, vy);
    s->vectorX = vx;
    s->vectorY = vy;
    p->runScaling = {mx, my, speed, radius, vx, vy, scaledRadius};
    return scaledRadius;
}

// screenVectorTowards for a player's run to (dx, dy) away, the rescaling looked up on the player
// first: three steps in four scale to the vector of his last one. The answer goes to vectorX and
// vectorY as ever, and to the player's velocity and cruise velocity; the scaled radius is returned.
// The octagonal length of (dx, dy), approxDistance's, comes from the caller: the arrival test has
// measured it already on most ticks.
jint runVectorTowards(CPlayer* p, GameStatics* const s, const jint speed, const jint dx, const jint dy,
                      const jint length, const jint radius) {
    jint mx = 0;
    jint my = 0;
    core::scaledVectorMeasured(speed, dx, dy, length, mx, my);
    const CPlayer::RunScaling& kept = p->runScaling;
    const jint scaledRadius = mx == kept.mx && my == kept.my && speed == kept.speed && radius == kept.radius
                                  ? kept.scaledRadius
                                  : rescaleRun(p, s, speed, mx, my, radius);
    s->vectorX = kept.vx;
    s->vectorY = kept.vy;
    p->setRunMotion(kept.vx, kept.vy);
    p->cruiseVx = kept.vx;
    p->cruiseVy = kept.vy;
    return scaledRadius;
}

} // namespace

jint rescaleToScreen(const jint speed, const jint radius) {
    GameStatics* const s = statics();
    return rescaleVectorToScreen(s, speed, s->vectorX, s->vectorY, radius);
}

void screenVectorAlong(const jint speed, const jint dir) {
    GameStatics* const s = statics();
    s->vectorX = 0;
    s->vectorY = 0;
    core::directionToVector(speed, dir);
    rescaleToScreen(speed, 0);
}

jint screenVectorTowards(const jint speed, const jint dx, const jint dy, const jint radius) {
    // The scaled pair stays in locals: the rescaling sets vectorX and vectorY either way.
    jint mx = 0;
    jint my = 0;
    core::scaledVector(speed, dx, dy, mx, my);
    return rescaleVectorToScreen(statics(), speed, mx, my, radius);
}

void CPlayer::applyBraking() {
    // A still axis stays still: braking only ever brings a motion to rest.
    if (vx != 0) {
        setVx((vx > 0 && vx + ax < 0) || (vx < 0 && vx + ax > 0) ? 0 : vx + ax);
    }
    if (vy != 0) {
        setVy((vy > 0 && vy + ay < 0) || (vy < 0 && vy + ay > 0) ? 0 : vy + ay);
    }
}

void CPlayer::stepTowardsTarget() {
    GameStatics* const s = statics();
    const bool standing = (vx | vy) == 0;
    if (orderMode == kWalk && forcedRun != 0) {
        forcedRunFrames += 1;
        if (forcedRunFrames > kForcedRunFrames) {
            orderMode = kSprint;
            paceKind = kSprintPace;
            moving = 1;
            forcedRunFrames = 0;
        }
    }
    // The distance to the target the arrival test measures, kept for the run vector: with no
    // arrival between, the modes it is measured in head for the target from where he stands.
    jint measuredDx = 0;
    jint measuredDy = 0;
    jint measured = -1;
    if (orderMode == kWalk || orderMode == kSideStep || orderMode == kBackPedal || orderMode == kSprint) {
        if (action != kMovingAction) {
            arrivalRadius = kWalkArrival;
        }
        const jlong wideDx = static_cast<jlong>(targetX) - x;
        const jlong wideDy = static_cast<jlong>(targetY) - y;
        const jlong sizeX = std::abs(wideDx);
        const jlong sizeY = std::abs(wideDy);
        measuredDx = static_cast<jint>(wideDx);
        measuredDy = static_cast<jint>(wideDy);
        measured = approxDistanceOfWide(measuredDx, measuredDy, sizeX, sizeY);
        if (measured <= arrivalRadius) {
            setX(targetX);
            setY(targetY);
            arrived = 1;
        } else if (stepsAway(this, wideDx, wideDy, sizeX + sizeY)) {
            arrived = 1;
        }
    } else if (orderMode == kCloseDown && hasBall != 0 && stepsAway(this)) {
        // A holder sent on a closing-down run (the turn with the ball) whose next step would carry
        // him past his target is there: else he ran past it and back, a step each way, for ever.
        arrived = 1;
    }
    if (arrived != 0) {
        // An arrival may give a new order, target or place.
        measured = -1;
        if (!arrive(this)) {
            return;
        }
    }
    Move move;
    if (!chooseMove(this, move)) {
        return;
    }
    if (move.speed >= 0) {
        // The pose is set once the velocity is known (the pose reads neither it nor the
        // target), so that little of the step lives across the call; the ramp reads the pose.
        arrivalRadius = move.speed / 2 + kArrivalMargin;
        if (move.towards) {
            const jint dx = move.px - x;
            const jint dy = move.py - y;
#ifndef NDEBUG
            if (measured >= 0 && (dx != measuredDx || dy != measuredDy)) {
                runtime::log("stepTowardsTarget: player %d heads for (%d, %d) away, measured (%d, %d)",
                             actorIndex, dx, dy, measuredDx, measuredDy);
                std::abort();
            }
#endif
            const jint length = measured >= 0 ? measured : core::approxDistance(dx, dy);
            arrivalRadius = runVectorTowards(this, s, move.speed, dx, dy, length, arrivalRadius);
        } else {
            s->vectorX = 0;
            s->vectorY = 0;
            core::directionToVector(move.speed, move.dir);
            arrivalRadius = rescaleToScreen(move.speed, arrivalRadius);
            setRunMotion(s->vectorX, s->vectorY);
            cruiseVx = vx;
            cruiseVy = vy;
        }
        setState(move.pose);
    }
    applyRamp(this, s, standing);
    // The phase first: in open play, most steps, the facing is left as it is.
    if (s->matchPhase != 0 && (vx | vy) != 0 &&
        (orderMode == kWalk || orderMode == kRunOn || orderMode == kCloseDown || orderMode == kSprint)) {
        const jint d = directionFromVector(vx, vy);
        if (d != direction) {
            direction = d;
            setState(state);
        }
    }
    action = kMovingAction;
    order = kGoTo;
    if (hasBall != 0) {
        handToTeamLogic(this);
    }
}

void CPlayer::recover(const jint ticks) {
    recoverEndTime = statics()->matchTicks + static_cast<jlong>(ticks);
    if (state == kFallSoft || state == kFallHard) {
        screenVectorAlong(runSpeed, direction);
        setVx(statics()->vectorX);
        setVy(statics()->vectorY);
        const jint n = state == kFallHard ? kHardFallBrakeFrames : kSoftFallBrakeFrames;
        ax = -(vx / n);
        ay = -(vy / n);
    } else {
        setVx(0);
        setVy(0);
        ax = 0;
        ay = 0;
    }
    direction = defaultDirection;
    wantedDirection = defaultDirection;
    action = kRecoveringAction;
    order = 0;
    if (animFinished != 0) {
        setVx(0);
        setVy(0);
        ax = 0;
        ay = 0;
        setState(0);
    }
}

void CPlayer::turnStep() {
    const jint t = turnBetween(direction, wantedDirection);
    if (t == 0) {
        return;
    }
    if (hasBall != 0 && moving != 0) {
        // The row of this turn, from the facing before the step.
        const runtime::IntArray* const table = statics()->turnTable;
        const jint row = direction * kTurnTableRowStride + wantedDirection;
        if (table != nullptr && row >= 0 && row < table->length / kTurnTableRowLength &&
            stepTable != nullptr) {
            for (jint i = 0; i < kTurnTableRowLength && i < stepTable->length; ++i) {
                (*stepTable)[i] = (*table)[row * kTurnTableRowLength + i];
            }
        }
    }
    const bool clockwise = t > 0;
    direction = (direction + (clockwise ? 1 : -1)) & kDirectionMask;
    if (!((t == 1 || t == -1) && controlled != 0)) {
        setVx(0);
        setVy(0);
    }
    if (hasBall != 0) {
        setState(clockwise ? kTurnRightWithBall : kTurnLeftWithBall);
    } else {
        setState(clockwise ? kTurnRight : kTurnLeft);
    }
}

} // namespace game::match
