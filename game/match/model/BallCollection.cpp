// Whether a player can collect the ball now (CPlayer::canCollectBall, CPlayer.h): who touched it
// last, who it was passed to, how near he stands to the ball and its planned path, and its
// height; one branch starts his pending reaction instead. Then the collection itself
// (CPlayer::collectBall): the credits it settles and the way he takes the ball.
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/model/Ball.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/model/Possession.h"

namespace game::match {

namespace {

constexpr jint kOpenPlay = 0;
constexpr jint kGoalLineX = 135168;
constexpr jint kTouchLockout = 3;
constexpr jint kWallDraw = 3;
constexpr jint kPathLast = 199;
constexpr jint kPathTolerance = 1280;
// The near test: how far off a player goes for the ball (further with the lunge flag), where he
// collects it at once, and the height above which he must reach for it.
constexpr jint kLungeRange = 20480;
constexpr jint kNearRange = kLooseBallReach;
constexpr jint kCollectRange = 1793;
constexpr jint kFootHeight = 6657;
// The reach test: the ball's ceiling, the jump at the ball and the heights a reaction meets.
constexpr jint kReachCeiling = 20480;
constexpr jint kJumpReaction = 4;
constexpr jint kNoReaction = -1;
constexpr jint kReachLow = 5121;
constexpr jint kReachHigh = 8960;
constexpr jint kReachAhead = 2;
// The collection: how near an opposing receiver falls, his fall and its ticks, the statistics it
// credits (a ball arriving from someone else above kHeadingHeight is headed).
constexpr jint kKnockOverReach = 6400;
constexpr jint kReceiverFall = 16;
constexpr jint kReceiverFallTicks = 20;
constexpr jint kStatPassesArrived = 9;
constexpr jint kStatTacklesWon = 10;
constexpr jint kDirectionMask = 7;
constexpr jint kHalfTurn = 4;
constexpr jint kRunOnMode = 7;
constexpr jint kGoToOrder = 1;

jint pathEntry(const runtime::IntArray* path, const jint i) {
    const jint at = core::clamp(i, 0, kPathLast);
    return path != nullptr && path->inBounds(at) ? (*path)[at] : 0;
}

bool sameTeam(const CPlayer* a, const CPlayer* b) {
    return a->team != nullptr && b->team != nullptr && a->team->teamIndex == b->team->teamIndex;
}

// Steps 1 to 3 of the collection by p: an opposing receiver near him falls, a challenge of p's
// side is credited (the last challenger is cleared either way), and a pass from a team-mate.
void settleArrival(CPlayer* p, const jint t) {
    GameStatics* const s = statics();
    CPlayer* const r = s->receivingPlayer;
    if (r != nullptr && !sameTeam(r, p) && core::approxDistance(r->x - p->x, r->y - p->y) < kKnockOverReach) {
        r->setState(kReceiverFall);
        r->recover(kReceiverFallTicks);
    }
    CPlayer* const tackler = s->lastTackler;
    if (tackler != nullptr && sameTeam(tackler, p)) {
        tackler->matchStatA += 1;
        countMatchStat(t, kStatTacklesWon);
    }
    s->lastTackler = nullptr;
    CPlayer* const last = s->lastTouchPlayer;
    const jint bs = s->ballState;
    if (last != nullptr && last != p && sameTeam(last, p) &&
        (bs == kBallRolling || bs == kBallLofted || bs == kBallLoftedHigh)) {
        s->assistPlayer = last;
        last->matchStatC += 1;
        countMatchStat(t, kStatPassesArrived);
        if (matchStat(t, kStatBallsPlayed) <= matchStat(t, kStatPassesArrived)) {
            countMatchStat(t, kStatBallsPlayed);
        }
    }
}

} // namespace

bool CPlayer::canCollectUnheldBall() {
    GameStatics* const s = statics();
    // Most who ask are far from the ball and do not lunge: their answer is no whatever the tests
    // below say, and they are left out at once unless the wall's draw is taken on the way.
    if (lungeFlag == 0 && distanceToBall >= kNearRange && (s->wallSize == 0 || s->ballState != kBallShot)) {
        return false;
    }
    const Actor* const ball = s->ball;
    // A ball in the goal, past the line by more than the ball's margin, is a goal once it has lain
    // there its few ticks: nobody takes it out of the net in between (a defender who did was
    // credited with an own goal). One within the margin is still in play.
    if (isBallInGoal() && absInt(ball->x) - s->ballMargin > kGoalLineX) {
        return false;
    }
    const CPlayer* const last = s->lastTouchPlayer;
    if (s->touchTicks < kTouchLockout && last != nullptr && (last->team != team || last == this)) {
        return false;
    }
    const CPlayer* const receiver = s->receivingPlayer;
    if (receiver != nullptr && receiver != this && receiver->team == team) {
        return false;
    }
    if (s->wallSize != 0 && s->ballState == kBallShot && core::randomRange(0, kWallDraw) == 0 &&
        team->teamIndex != s->phaseTeam && slot >= CTeam::kOnPitch - s->wallSize) {
        return false;
    }
    if (s->matchPhase != kOpenPlay) {
        return false;
    }
    const jint d = distanceToBall;
    const jint z = ball->z;
    const jint i = core::clamp(s->ballPathIndex, 0, kPathLast);
    const bool lunging = lungeFlag != 0;
    if (d < (lunging ? kLungeRange : kNearRange)) {
        if (d < kCollectRange && z < kFootHeight) {
            return true;
        }
        if (z >= kFootHeight && pathEntry(s->ballPathZ, i) >= kFootHeight) {
            if (!lunging) {
                return false;
            }
        } else {
            if (isNearBallPath(x, y, 0)) {
                return true;
            }
            const jint nextX = x + vx;
            const jint nextY = y + vy;
            if (s->ballState != kBallRolling || last == nullptr || last->team != team ||
                !isNearBallPath(nextX, nextY, 0)) {
                return false;
            }
            return isPointNearSegment(pathEntry(s->ballPathX, i), pathEntry(s->ballPathY, i), x, y, nextX,
                                      nextY, kPathTolerance);
        }
    } else if (!lunging) {
        return false;
    }
    // The reach test: a ball in the air that a reaction may meet.
    if (receiver == this || z >= kReachCeiling) {
        return false;
    }
    if (followUp == kJumpReaction && slot != kKeeperSlot && team->passFlag != 0 && s->ballBounced == 0 &&
        isNearBallPath(team->runFaceX, team->runFaceY, core::clamp(team->runSteps - 1, 0, kPathLast))) {
        performPendingReaction();
        return false;
    }
    if (arrived == 0 || reactionReady == 0 ||
        !(s->ballState == kBallLofted || s->ballState == kBallLoftedHigh) ||
        !isNearBallPath(x, y, kReachAhead)) {
        return false;
    }
    reactionReady = 0;
    const jint h = pathEntry(s->ballPathZ, s->ballPathIndex + kReachAhead);
    if (h < kReachLow || h >= kReachHigh || followUp == kNoReaction) {
        return false;
    }
    team->runKind = 0;
    performPendingReaction();
    return false;
}

void CPlayer::collectBall() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr || team == nullptr) {
        return;
    }
    settleArrival(this, team->teamIndex);
    if (performPendingReaction()) {
        return;
    }
    if (followUpDirection != -1 && followUpDirection != direction) {
        wantedDirection = followUpDirection;
        takePossession();
        if (isNeighbourDirection((defaultDirection - kHalfTurn) & kDirectionMask, wantedDirection)) {
            // Back the way he faces by default: he runs on with the ball instead of turning.
            direction = wantedDirection;
            dropPossession();
            takeBall();
            orderMode = kRunOnMode;
            order = kGoToOrder;
        } else {
            turnStep();
            order = 0;
        }
        return;
    }
    if ((s->ballState == kBallLofted || s->ballState == kBallLoftedHigh) && s->ballBounced == 0) {
        direction = (directionFromVector(ball->vx, ball->vy) + kHalfTurn) & kDirectionMask;
        wantedDirection = direction;
    }
    if (s->lastTouchPlayer.get() != this && ball->z > kHeadingHeight && s->ballState != kBallKick4 &&
        s->ballState != kBallKick5) {
        playHeader();
    } else {
        receivePass();
    }
}

} // namespace game::match
