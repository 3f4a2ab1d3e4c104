// The ball: its moves, its flight step, its landing point, the goal box and the rectangle and
// body collisions (see Ball.h).
#include "game/match/model/Ball.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/ScreenRoutines.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "runtime/Log.h"

namespace game::match {

using runtime::idiv;
using runtime::jlong;

namespace {

// kickBallTo's gravity; the rebound's gravity, drag and friction, speed cap and still direction.
constexpr jint kSentGravity = 512;
constexpr jint kReboundGravity = 192;
constexpr jint kReboundDrag = 80;
constexpr jint kReboundFriction = 64;
constexpr jint kReboundSpeedCap = 2560;
constexpr jint kStillDirection = 16;
// The ball's direction components ballDirX and ballDirY carry 8 fractional bits, so 256 is a whole
// unit; a ball at rest gets kStillDirection in both instead of a division by zero.
constexpr jint kDirectionShift = 8;
// Minimum steps and the slow ball's friction.
constexpr jint kMinStep = 16;
constexpr jint kMinStepKick4 = 12;
// Compared with approxDistance(vx, vy): at or below this a non-lofted or bounced ball takes the
// fixed slow friction in place of drag or ground friction.
constexpr jint kSlowBallSpeed = 1024;
constexpr jint kSlowFriction = 32;
constexpr jint kSlowFrictionKick4 = 24;
// A dipping shot past its target keeps 6/10 of its drag and drops with 6/10 more gravity.
constexpr jint kDipNumerator = 6;
constexpr jint kDipDenominator = 10;
// A fall bounces when faster than these.
constexpr jint kRollingBounceSpeed = -256;
// A downward vz must be strictly below these to bounce; a rolling ball bounces from -256, any
// other state only from -768, otherwise it settles at z = 0.
constexpr jint kBounceSpeed = -768;
// How far ahead a ground ball's landing is read from its path, and the path's last entry.
constexpr jint kPathLookAhead = 9;
// predictLanding clamps ballPathIndex + kPathLookAhead to 0..kPathLast before reading the path
// arrays.
constexpr jint kPathLast = 199;
// An airborne prediction that has not landed by then has no gravity to land with.
constexpr jint kPredictionSteps = 4096;
// The goal box: behind the line by more than 256, inside the posts, under the bar.
constexpr jint kGoalBoxNear = 135168;
constexpr jint kGoalBoxFar = 140032;
constexpr jint kGoalHalfWidth = 9728;
constexpr jint kGoalHeight = 12544;
// crossing drops these 8 low bits before multiplying so the products stay in range, then shifts
// them back, so a crossing point is only exact to 256.
constexpr jint kPlaneFineShift = 8;

// Body rectangles by the player's state: half width, height range; reach of a flagged player.
struct BodyBox {
    // halfWidth is measured either side of the player across the plane; low and high are heights
    // above the player's z.
    jint state, halfWidth, low, high;
};
constexpr BodyBox kBodyBoxes[] = {
    {102, 2304, 0, 3840},    {115, 2304, 3840, 7680},  {116, 2304, 7680, 11776}, {100, 2944, 3840, 9216},
    {101, 2944, 3840, 9216}, {103, 4864, 0, 3840},     {104, 4864, 0, 3840},     {105, 4608, 3840, 7680},
    {106, 4608, 3840, 7680}, {113, 4608, 7680, 11776}, {114, 4608, 7680, 11776},
};
// Any state not listed in kBodyBoxes takes this box.
constexpr BodyBox kDefaultBody = {0, 2304, 0, 3840};
// The states with a box of their own lie in this range; most players' states lie outside it.
constexpr jint kFirstBoxState = std::ranges::min(kBodyBoxes, {}, &BodyBox::state).state;
// Derived from the table at compile time, so the range check in ballHitsBody lets states outside
// it skip the table scan.
constexpr jint kLastBoxState = std::ranges::max(kBodyBoxes, {}, &BodyBox::state).state;
// A player with this bit in flags uses kLongReach instead of his reachValue.
constexpr jint kLongReachFlag = 128;
constexpr jint kLongReach = 256;
// Facing 0 or 4 puts the body plane at the player's y with its width along x; any other direction
// puts it at his x with its width along y.
constexpr jint kFacingUp = 0;
constexpr jint kFacingDown = 4;

Actor* theBall() {
    return statics()->ball;
}

bool isRollingOrLofted(const jint state) {
    return state == kBallRolling || state == kBallLofted || state == kBallLoftedHigh;
}

bool isDriven(const jint state) {
    return state == kBallDriven || state == kBallShot;
}

// Past its target along x, in either half.
bool pastTarget(const Actor* ball) {
    // Compares absolute values, so it works for either goal: x = -130000 with aimX = -120000 is
    // past.
    return absInt(ball->x) > absInt(ball->aimX);
}

// Stops v at 0 when friction f (along direction component dir) would carry it past.
jint brake(const jint dir, const jint v, const jint f) {
    // With dir 0 both tests match for any v, so a ball without direction always stops. Example:
    // dir > 0, v = 100, f = 120 gives 0; v = 300 gives 180.
    if (dir >= 0 && v <= f) {
        return 0;
    }
    if (dir <= 0 && v >= f) {
        return 0;
    }
    return v - f;
}

// The interpolated crossing of a free axis from u to next at the plane p (see ballHitsRect).
jint crossing(const jint u, const jint next, const jint c, const jint n, const jint p, const jint d) {
    // Linear interpolation of the free axis at the plane, u + (next - u)(p - c)/(n - c)
    // rearranged. Example: c = 0, n = 512, p = 256, u = 0, next = 1024 gives (0 + 4 * 256) / 512 =
    // 2, shifted back to 512, the midpoint.
    return idiv((u >> kPlaneFineShift) * (n - p) + (next >> kPlaneFineShift) * (p - c), d) << kPlaneFineShift;
}

// One unit off the crossing point towards the value it came from.
jint offCrossing(const jint now, const jint cross) {
    // Leaves the free axis on the side it was on, so the next test does not find the same crossing
    // again.
    return now >= cross ? cross + 1 : cross - 1;
}

} // namespace

void placeBall(const jint x, const jint y) {
    Actor* const ball = theBall();
    if (ball == nullptr) {
        return;
    }
    ball->setX(x);
    ball->setY(y);
    ball->setZ(0);
    ball->setVx(0);
    ball->setVy(0);
    ball->setVz(0);
    // A null ball returns before this, leaving ballState unchanged.
    statics()->ballState = kBallPlaced;
}

jint kickBallTo(const jint x, const jint y, jint t) {
    GameStatics* const s = statics();
    // Nothing arrives in no time: a bad caller gets one tick rather than a division by zero.
    if (t <= 0) {
        t = 1;
    }
    // Widened to jlong before adding to matchTicks.
    s->ballArrivalTick = s->matchTicks + static_cast<jlong>(t);
    Actor* const ball = s->ball;
    if (ball != nullptr) {
        // A constant speed covering the gap in t ticks; ax and ay are zeroed so no friction step
        // is left over. Example: a gap of 10240 over t = 20 gives vx = 512.
        ball->setVx(idiv(x - ball->x, t));
        ball->setVy(idiv(y - ball->y, t));
        ball->gravity = kSentGravity;
        ball->ax = 0;
        ball->ay = 0;
    }
    s->ballState = kBallSent;
    return kBallSent;
}

void ballRebound(const jint axis, const jint factor) {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr) {
        return;
    }
    ball->gravity = kReboundGravity;
    s->airDrag = kReboundDrag;
    s->groundFriction = kReboundFriction;
    // Only the component on the struck axis is reversed; an unknown axis reverses none but still
    // scales.
    if (axis == kPlaneZ) {
        ball->setVz(-ball->vz);
    } else if (axis == kPlaneY) {
        ball->setVy(-ball->vy);
    } else if (axis == kPlaneX) {
        ball->setVx(-ball->vx);
    }
    // factor is in 256ths: 256 keeps the speed, 128 halves it (vx 3000 becomes 1500). Horizontal
    // speed is capped at ±2560; vz is not capped.
    ball->setVx(
        core::clamp(runtime::imul(ball->vx, factor) >> kDirectionShift, -kReboundSpeedCap, kReboundSpeedCap));
    ball->setVy(
        core::clamp(runtime::imul(ball->vy, factor) >> kDirectionShift, -kReboundSpeedCap, kReboundSpeedCap));
    ball->setVz(runtime::imul(ball->vz, factor) >> kDirectionShift);
    // The new direction is the horizontal velocity scaled to length 256, which later friction
    // steps follow.
    const jint speed = core::approxDistance(ball->vx, ball->vy);
    if (speed == 0) {
        s->ballDirX = kStillDirection;
        s->ballDirY = kStillDirection;
    } else {
        s->ballDirX = idiv(ball->vx << kDirectionShift, speed);
        s->ballDirY = idiv(ball->vy << kDirectionShift, speed);
    }
    s->ballState = kBallRebounding;
    s->ballGrounded = 1;
    s->ballBounced = 1;
}

jint minBallStep(const jint v) {
    const GameStatics* const s = statics();
    // An unbounced rolling or lofted ball keeps its raw step, however small.
    if (s->ballBounced == 0 && isRollingOrLofted(s->ballState)) {
        return v;
    }
    const jint m = s->ballState == kBallKick4 ? kMinStepKick4 : kMinStep;
    // Any smaller magnitude is raised to m with its sign kept; zero becomes +m. Example: 5 gives
    // 16, -5 gives -16, 0 gives 16.
    if (v < 0 && v > -m) {
        return -m;
    }
    if (v >= 0 && v < m) {
        return m;
    }
    return v;
}

void ballFriction(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    const GameStatics* const s = statics();
    const jint state = s->ballState;
    jint k = 0;
    const bool slow = core::approxDistance(ball->vx, ball->vy) <= kSlowBallSpeed;
    // The slow friction applies to a slow ball unless it is an unbounced lofted ball or in
    // kBallKick5.
    if (slow && (!(state == kBallLofted || state == kBallLoftedHigh) || s->ballBounced != 0) &&
        state != kBallKick5) {
        k = state == kBallKick4 ? kSlowFrictionKick4 : kSlowFriction;
    } else {
        // In flight the drag is the one ballRebound or the kick set in statics, on the ground the
        // ground friction.
        k = ball->z > 0 ? s->airDrag : s->groundFriction;
        if (isDriven(state) && s->ballDips != 0 && pastTarget(ball)) {
            // A dipping driven ball or shot past its target keeps only 6/10 of the drag or
            // friction.
            k = idiv(k * kDipNumerator, kDipDenominator);
        }
    }
    // The step follows the ball's direction: ballDirX 256 with k 80 gives 80. The minimum is
    // applied before the pitch scaling, so rain can take a step of 16 down to 11.
    jint fx = minBallStep((s->ballDirX * k) >> kDirectionShift);
    jint fy = minBallStep((s->ballDirY * k) >> kDirectionShift);
    // Rain scales the friction by 7/10, snow by 3/4.
    if (s->pitchCondition == core::kRainPitch) {
        fx = idiv(7 * fx, 10);
        fy = idiv(7 * fy, 10);
    } else if (s->pitchCondition == core::kSnowPitch) {
        fx = idiv(3 * fx, 4);
        fy = idiv(3 * fy, 4);
    }
    ball->ax = fx;
    ball->ay = fy;
}

void applyBallFriction(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    const GameStatics* const s = statics();
    // brake stops each component at zero instead of letting friction reverse it.
    ball->setVx(brake(s->ballDirX, ball->vx, ball->ax));
    ball->setVy(brake(s->ballDirY, ball->vy, ball->ay));
}

void ballVerticalStep(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    const jint state = s->ballState;
    // At or below the ground and falling: either a bounce or the ball settles.
    if (ball->vz < 0 && ball->z < 1) {
        const jint bounceBelow = state == kBallRolling ? kRollingBounceSpeed : kBounceSpeed;
        if (ball->vz < bounceBelow) {
            // Restitution: any pitchCondition other than 0 keeps a quarter of the speed, a driven
            // ball or shot a third, others half. Example: vz = -1024 on a dry pitch, lofted,
            // bounces at 512.
            if (s->pitchCondition != 0) {
                ball->setVz(-(ball->vz >> 2));
            } else if (isDriven(state)) {
                ball->setVz(idiv(-ball->vz, 3));
            } else {
                ball->setVz(-(ball->vz >> 1));
            }
            if (state != kBallRolling && state != kBallKick5) {
                // The bounce carries the ball on along its flight.
                ball->setVx(ball->vx + ((s->ballDirX * (ball->vz >> 2)) >> kDirectionShift));
                ball->setVy(ball->vy + ((s->ballDirY * (ball->vz >> 2)) >> kDirectionShift));
                s->ballBounced = 1;
                s->ballGrounded = 1;
            }
        } else {
            ball->setZ(0);
            ball->setVz(0);
            if (state != kBallRolling && state != kBallKick5) {
                s->ballGrounded = 1;
            }
        }
    } else if (ball->z != 0 || ball->vz != 0) {
        if (state == kBallShot && s->ballDips != 0 && ball->vz < 0 && pastTarget(ball)) {
            ball->setVz(ball->vz - idiv(kDipNumerator * ball->gravity, kDipDenominator));
        } else {
            ball->setVz(ball->vz - ball->gravity);
        }
    }
    ballFriction(ball);
    applyBallFriction(ball);
}

void predictLanding(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    // Flies a copy of the flight on the ball itself; position and velocity are saved and restored,
    // but ax, ay and ballGrounded are left as the simulation leaves them.
    if (s->ballState != kBallRolling && (ball->z > 0 || ball->vz != 0)) {
        const jint x = ball->x, y = ball->y, z = ball->z;
        const jint vx = ball->vx, vy = ball->vy, vz = ball->vz;
        // The first step moves the ball without gravity, as the loop's steps apply gravity before
        // moving.
        ball->setX(ball->x + ball->vx);
        ball->setY(ball->y + ball->vy);
        ball->setZ(ball->z + ball->vz);
        // These stand only when the ball is already down after the first step; otherwise
        // ballFriction overwrites them in the loop.
        ball->ax = (s->airDrag * s->ballDirX) >> kDirectionShift;
        ball->ay = (s->airDrag * s->ballDirY) >> kDirectionShift;
        jint steps = 0;
        // The step bound ends the loop when gravity is zero or negative and the ball never comes
        // down.
        while (ball->z > 0 && steps < kPredictionSteps) {
            ball->setVz(ball->vz - ball->gravity);
            ballFriction(ball);
            applyBallFriction(ball);
            ball->setX(ball->x + ball->vx);
            ball->setY(ball->y + ball->vy);
            ball->setZ(ball->z + ball->vz);
            ++steps;
        }
        if (steps == kPredictionSteps) {
            runtime::log("predictLanding: the ball does not come down (gravity %d)", ball->gravity);
        }
        // The landing point goes into aimX and aimY, which updateKeeperTarget and the aimed states
        // read.
        ball->aimX = ball->x;
        ball->aimY = ball->y;
        ball->setX(x);
        ball->setY(y);
        ball->setZ(z);
        ball->setVx(vx);
        ball->setVy(vy);
        ball->setVz(vz);
    } else {
        const runtime::IntArray* const pathX = s->ballPathX;
        const runtime::IntArray* const pathY = s->ballPathY;
        // A rolling or grounded ball reads the point nine entries ahead on its stored path; with a
        // missing or too short path the aim stays as it was.
        const jint k = core::clamp(s->ballPathIndex + kPathLookAhead, 0, kPathLast);
        if (pathX != nullptr && pathY != nullptr && pathX->inBounds(k) && pathY->inBounds(k)) {
            ball->aimX = (*pathX)[k];
            ball->aimY = (*pathY)[k];
        }
    }
    s->ballGrounded = 0;
}

bool isBallInGoal() {
    const Actor* const ball = theBall();
    if (ball == nullptr) {
        return false;
    }
    const jint ax = absInt(ball->x);
    // Either goal by |x|, with strict bounds on each side; the ball must be below the bar.
    return ax > kGoalBoxNear && ax < kGoalBoxFar && ball->y > -kGoalHalfWidth && ball->y < kGoalHalfWidth &&
           ball->z < kGoalHeight;
}

bool ballHitsRect(Actor* const actor, const jint mode, const jint p, const jint a1, const jint a2,
                  const jint b2, const jint b1) {
    if (actor == nullptr) {
        return false;
    }
    const jint nextX = actor->x + actor->vx;
    const jint nextY = actor->y + actor->vy;
    // The next height is clamped at the ground.
    const jint nextZ = actor->z + actor->vz > 0 ? actor->z + actor->vz : 0;
    // The plane's coordinate now and after the step; the two free axes now and after.
    jint place[] = {actor->x, actor->y, actor->z};
    jint* plane = &place[0];
    jint* first = &place[1];
    jint* second = &place[2];
    jint n = nextX, firstNext = nextY, secondNext = nextZ;
    if (mode == kPlaneZ) {
        plane = &place[2];
        first = &place[0];
        second = &place[1];
        n = nextZ;
        firstNext = nextX;
        secondNext = nextY;
    } else if (mode == kPlaneY) {
        plane = &place[1];
        first = &place[0];
        n = nextY;
        firstNext = nextX;
    }
    const jint c = *plane;
    // Both ends strictly on one side means no crossing; touching the plane counts.
    if ((c > p && n > p) || (c < p && n < p)) {
        return false;
    }
    // n equals c only when both lie on the plane, so a divisor of 1 keeps the interpolation
    // defined.
    const jint d = n == c ? 1 : n - c;
    const jint u = crossing(*first, firstNext, c, n, p, d);
    const jint w = crossing(*second, secondNext, c, n, p, d);
    if (u < a1 || u > a2 || w < b1 || w > b2) {
        return false;
    }
    *first = offCrossing(*first, u);
    *second = offCrossing(*second, w);
    *plane = c >= p ? p + 1 : p - 1;
    // The actor ends one unit back on its own side of the plane, near the crossing point.
    actor->setPlace(place[0], place[1], place[2]);
    return true;
}

bool CPlayer::ballHitsBody() {
    GameStatics* const s = statics();
    BodyBox box = kDefaultBody;
    // The last matching table entry wins; without one the default box stands.
    if (state >= kFirstBoxState && state <= kLastBoxState) {
        for (const BodyBox& entry : kBodyBoxes) {
            if (entry.state == state) {
                box = entry;
            }
        }
    }
    const jint reach = (flags & kLongReachFlag) != 0 ? kLongReach : reachValue;
    // A negative reach narrows the box's width but never raises or lowers its heights.
    const jint reachUp = reach > 0 ? reach : 0;
    // The floor is lowered by the reach but not below the player's z. Example: default box, reach
    // 0, z 0: width ±2304 about the centre, height 0..3840.
    const jint low = z + (box.low - reachUp > 0 ? box.low - reachUp : 0);
    const jint high = z + box.high + reachUp;
    const bool alongY = direction == kFacingUp || direction == kFacingDown;
    const jint centre = alongY ? x : y;
    const jint plane = alongY ? y : x;
    // The box is kept in statics as plane, width range and height range after the call.
    s->lastBodyBox[0] = plane;
    s->lastBodyBox[1] = centre - box.halfWidth - reach;
    s->lastBodyBox[2] = centre + box.halfWidth + reach;
    s->lastBodyBox[3] = low;
    s->lastBodyBox[4] = high;
    // high goes before low, matching ballHitsRect's b2, b1 order.
    return ballHitsRect(s->ball, alongY ? kPlaneY : kPlaneX, plane, s->lastBodyBox[1], s->lastBodyBox[2],
                        high, low);
}

} // namespace game::match
