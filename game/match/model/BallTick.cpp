// The ball's tick (see BallTick.h).
#include "game/match/model/BallTick.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallRuns.h"

namespace game::match {

namespace {

// The path tables' last entry, and how far ahead the ground pass looks.
constexpr jint kPathLast = 199;
constexpr jint kLookAhead = 9;
constexpr jint kBounceTicks = 10;
constexpr jint kOffPath = 1280;
// The rain's pitch keeps four ball marks of {x, y, frame}.
constexpr jint kMarks = 4;
constexpr jint kMarkInts = 3;
constexpr jint kFirstStateAbove = 11;
constexpr jint kOpenPlay = 0;
constexpr jint kFirstOutfield = 1;
// A glance's pace and direction in 256ths.
constexpr jint kGlanceShift = 8;

jint pathAt(const runtime::IntArray* path, const jint i) {
    return path != nullptr && path->inBounds(i) ? (*path)[i] : 0;
}

bool flagAt(const runtime::BoolArray* flags, const jint i) {
    return flags != nullptr && flags->inBounds(i) && (*flags)[i] != 0;
}

// The path entry i (0..199) of the tables.
jint entry(const jint i) {
    return std::clamp(i, 0, kPathLast);
}

void leaveMark(const Actor* ball) {
    GameStatics* const s = statics();
    if (s->pitchCondition != core::kRainPitch || (ball->vx == 0 && ball->vy == 0) || ball->z != 0) {
        return;
    }
    projectToScreen(ball->x, ball->y, 0);
    const jint m = core::floorMod(s->ballMarkNext, kMarks);
    s->ballMarks[m * kMarkInts] = s->projectedX;
    s->ballMarks[m * kMarkInts + 1] = s->projectedY;
    s->ballMarks[m * kMarkInts + 2] = 0;
    s->ballMarkNext = (m + 1) % kMarks;
}

// A ground pass that has bounced for ten ticks is grounded when its path strays from its target.
void watchGroundPass(const Actor* ball) {
    GameStatics* const s = statics();
    if (s->ballBounced != 0) {
        s->bounceTicks += 1;
    }
    if (s->ballGrounded == 0 && s->bounceTicks >= kBounceTicks) {
        const jint i = entry(s->ballPathIndex + kLookAhead);
        if (core::approxDistance(ball->aimX - pathAt(s->ballPathX, i), ball->aimY - pathAt(s->ballPathY, i)) >
            kOffPath) {
            s->ballGrounded = 1;
        }
        s->bounceTicks = 0;
    }
}

// A kicked ball an outfield body stops: a shot all along its flight; a pass along the ground or a
// lofted one only before kPassBlockTicks (MatchTuning.h), farther on it is the players who go for
// it who meet it. Never a ball already rebounding off something, nor one carried, poked or placed.
bool isBlockable(const jint state, const jint ticksOffTheFoot) {
    if (state == kBallDriven || state == kBallShot) {
        return true;
    }
    const bool pass = state == kBallRolling || state == kBallLofted || state == kBallLoftedHigh;
    return pass && ticksOffTheFoot < kPassBlockTicks;
}

// A ball on its way to the blocker's goal line, met by him in his own third, glances off him and
// goes on past the goal (kBlockGlance..., MatchTuning.h): most real corners follow such a block.
// The rebound of the body alone sends every blocked ball back the way it came, slowed to a fifth.
bool glancesBehind(const CPlayer* p, const Actor* ball) {
    const CTeam* const team = p->team;
    return team != nullptr && team->orientX(p->x) < -kBlockGlanceThirdX && team->orientX(ball->vx) < 0 &&
           core::randomRange(0, kBlockGlanceDraw) < kBlockGlanceChance;
}

// The glance: the ball keeps part of its pace towards a point beyond the goal line, wide of the
// post on the ball's side, a little in the air; its flight is planned again.
void glanceBehind(const CPlayer* p, Actor* ball) {
    GameStatics* const s = statics();
    const jint speed = core::approxDistance(ball->vx, ball->vy);
    ballRebound(kPlaneX, kBlockGlanceFactor);
    jint toX = 0;
    jint toY = 0;
    p->team->choosePointBehindGoal(ball->y, toX, toY);
    toX -= p->x;
    toY -= p->y;
    const jint pace = std::clamp((speed * kBlockGlanceFactor) >> kGlanceShift, 1, kBlockGlanceSpeedCap);
    const jint d = std::max(core::approxDistance(toX, toY), 1);
    ball->setVx(static_cast<jint>(static_cast<runtime::jlong>(toX) * pace / d));
    ball->setVy(static_cast<jint>(static_cast<runtime::jlong>(toY) * pace / d));
    ball->setVz(core::randomRange(pace >> 2, pace >> 1));
    s->ballDirX = static_cast<jint>((static_cast<runtime::jlong>(ball->vx) << kGlanceShift) / pace);
    s->ballDirY = static_cast<jint>((static_cast<runtime::jlong>(ball->vy) << kGlanceShift) / pace);
    ball->setX(p->x);
    ball->setY(p->y);
    planBallPath(-1, 0);
}

// In open play the first outfield opponent of the kicker whose body a kicked ball's next step
// meets stops it: it rebounds off him (or glances on behind his goal), and he is the last to have
// touched it. As with collecting it, the ball must have left the kicker's foot for
// kBlockAfterTicks first (MatchTuning.h).
void ballHitsOutfieldBodies() {
    GameStatics* const s = statics();
    const CPlayer* const kicker = s->lastTouchPlayer;
    if (s->matchPhase != kOpenPlay || s->ballHolder != nullptr || kicker == nullptr ||
        !isBlockable(s->ballState, s->touchTicks) || s->touchTicks < kBlockAfterTicks) {
        return;
    }
    const CTeam* const side = kicker->opponents;
    if (side == nullptr) {
        return;
    }
    for (jint i = kFirstOutfield; i < CTeam::kOnPitch; ++i) {
        CPlayer* const p = teamPlayer(side, i);
        if (p == nullptr || p->outOfPlay != 0 || !p->ballHitsBody()) {
            continue;
        }
        if (Actor* const ball = s->ball; ball != nullptr && glancesBehind(p, ball)) {
            glanceBehind(p, ball);
        } else {
            p->deflectBall();
        }
        p->takePossession();
        p->dropPossession();
        return;
    }
}

void followPath(Actor* ball) {
    GameStatics* const s = statics();
    if (s->ballSortsAbove == 0) {
        const jint i = entry(s->ballPathIndex);
        ball->setVx(pathAt(s->ballPathX, i) - ball->x);
        ball->setVy(pathAt(s->ballPathY, i) - ball->y);
        ball->setVz(pathAt(s->ballPathZ, i) - ball->z);
        s->ballBounced =
            static_cast<runtime::jbyte>(s->ballBounced | (flagAt(s->ballPathBounced, i) ? 1 : 0));
        s->ballGrounded =
            static_cast<runtime::jbyte>(s->ballGrounded | (flagAt(s->ballPathGrounded, i) ? 1 : 0));
    }
    ballHitsGoalFrame(ball);
    ballHitsBoards(ball);
    ballHitsOutfieldBodies();
    // A ball rolling along the ground lands nowhere new: its landing point follows it along its
    // path every tick, so that the keeper and the players read where it is going, not where it
    // first came down.
    if (s->ballGrounded != 0 || (ball->z == 0 && ball->vz == 0)) {
        predictLanding(ball);
    }
}

// One axis of a ball sent over a time: braked by b until it would turn back, then still.
jint brake(const jint v, const jint b) {
    return static_cast<runtime::jlong>(v - b) * b >= 0 ? v - b : 0;
}

void updateTrail(const Actor* ball) {
    GameStatics* const s = statics();
    if (ball->vx == 0 && ball->vy == 0 && ball->vz == 0) {
        s->ballTrailOn = 0;
        return;
    }
    s->ballTrailOn = 1;
    runtime::IntArray* const trail = s->ballTrail;
    const jint n = s->ballTrailLength;
    const bool shot = s->ballState == kBallDriven || s->ballState == kBallShot;
    const jint d = shot ? n + 1 : n / 2 + 1;
    for (jint k = 1; k <= n && trail != nullptr; ++k) {
        const jint at = (k - 1) * s->ballTrailStride;
        if (at < 0 || !trail->inBounds(at + 2)) {
            break;
        }
        (*trail)[at] = ball->x - runtime::idiv(ball->x - ball->prevX, d) * k;
        (*trail)[at + 1] = ball->y - runtime::idiv(ball->y - ball->prevY, d) * k;
        (*trail)[at + 2] = ball->z - runtime::idiv(ball->z - ball->prevZ, d) * k;
    }
}

} // namespace

void ballTick(Actor* const ball) {
    if (ball == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    leaveMark(ball);
    const jint state = s->ballState;
    switch (state) {
    case kBallRolling:
        watchGroundPass(ball);
        followPath(ball);
        break;
    case kBallLofted:
    case kBallDriven:
    case kBallRebounding:
    case kBallKick4:
    case kBallKick5:
    case kBallShot:
    case kBallLoftedHigh:
        followPath(ball);
        break;
    case kBallPlaced:
        ball->aimX = ball->x;
        ball->aimY = ball->y;
        return;
    case kBallSent:
        ball->setVx(brake(ball->vx, ball->ax));
        ball->setVy(brake(ball->vy, ball->ay));
        ball->setVz(ball->z < 1 ? 0 : ball->vz - ball->gravity);
        break;
    default:
        if (state < kFirstStateAbove) {
            return;
        }
        updateTrail(ball);
        return;
    }
    if (ball->vx == 0 && ball->vy == 0 && ball->vz == 0) {
        ball->setZ(0);
        s->ballState = kBallPlaced;
    }
    updateTrail(ball);
}

} // namespace game::match
