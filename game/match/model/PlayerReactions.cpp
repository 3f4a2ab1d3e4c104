// Player reactions to the ball: the header of a dropping ball, the reaction prepared for an
// arriving ball and the start of a sliding challenge (CPlayer's, CPlayer.h).
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/model/Areas.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallKick.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/model/PlayerMotion.h"

namespace game::match {

namespace {

using core::approxDistance;
using core::randomRange;

// Kick kinds of CPlayer::kick: a ground pass, a lofted ball, a shot.
constexpr jint kPassKick = 2;
constexpr jint kLoftedKick = 3;
constexpr jint kShotKick = 4;
// The header: how near an opponent contests it, the shot's height range, how far ahead a header
// on is aimed, the run kind of a set move's header at goal, the poses, and how far the ball is
// knocked on.
constexpr jint kContestReach = 7680;
constexpr jint kHeaderShotHeight = 17664;
constexpr jint kHeaderAhead = 12288;
constexpr jint kRunKindHeaderShot = 4;
constexpr jint kHeaderPose = 150;
constexpr jint kStandingHeaderPose = 10;
constexpr jint kKnockOn = 1536;
// Reactions: the kinds, the run's arrival radius, the power levels a jump at the ball shoots from.
constexpr jint kPassReaction = 2;
constexpr jint kRunReaction = 3;
constexpr jint kJumpReaction = 4;
constexpr jint kRunArrival = 5120;
constexpr jint kPowerLevels = 3;
// The sliding challenge: its speed on a wet and a dry pitch, the braking share, the states that
// are already a slide, the statistic it counts, the flag's odds and how near the ball the target
// must be for the flag.
constexpr jint kWetSlideSpeed = 768;
constexpr jint kDrySlideSpeed = 512;
constexpr jint kSlideBrakeShare = 20;
constexpr jint kStumbling = 15;
constexpr jint kSlideChallengePose = 90;
constexpr jint kSlideAction = 6;
// Standing or moving: the actions in which an opponent goes up for a contested header.
constexpr jint kMovingAction = 1;
constexpr jint kFlagBase = 5;
constexpr jint kFlagStep = 10;
constexpr jint kFlagDeep = 10;
constexpr jint kDeepCellX = -8;
constexpr jint kCentralCellY = 5;
constexpr jint kFlagMax = 99;
constexpr jint kTargetNearBall = 2560;

// The header counts as facing the goal: the direction d from the order target to the player
// points the team's way (beyond 4 with the side flag, 1..3 without).
bool headerFacesGoal(const CPlayer* p) {
    const jint d = directionFromVector(p->x - p->targetX, p->y - p->targetY);
    return p->team->sideFlag != 0 ? d > 4 : d >= 1 && d <= 3;
}

// The contested header: the opponent may win it; else a shot at goal from the goal area or the
// shooting zone, else a header on ahead of the ball. True when one was played.
bool contestHeader(CPlayer* p) {
    GameStatics* const s = statics();
    CTeam* const team = p->team;
    CPlayer* const o = findNearestToBall(1 - team->teamIndex, 0);
    if (o == nullptr || approxDistance(p->x - o->x, p->y - o->y) >= kContestReach) {
        return false;
    }
    // The opponent who goes up with him may win the ball in the air and head it away; one in a
    // challenge, a fall or another kick does not go up.
    if (o->action <= kMovingAction && winsHeaderDuel(o)) {
        return true;
    }
    team->runActive = 1;
    const bool facesGoal = headerFacesGoal(p);
    if (p->opponents != nullptr && p->opponents->isInGoalArea(p->x, p->y) && facesGoal) {
        p->requestShot(randomRange(0, kHeaderShotHeight));
        team->runKind = kRunKindHeaderShot;
        p->kick(kShotKick, 1);
        return true;
    }
    team->runKind = 0;
    if (team->isInShootingZone(p->x, p->y)) {
        p->requestShot(randomRange(0, kHeaderShotHeight));
        p->kick(kShotKick, 1);
        return true;
    }
    p->targetX = s->ball->x + (team->sideFlag != 0 ? kHeaderAhead : -kHeaderAhead);
    p->kick(kPassKick, 1);
    countMatchStat(team->teamIndex, kStatBallsPlayed);
    return true;
}

} // namespace

void CPlayer::playHeader() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr || team == nullptr) {
        return;
    }
    idle();
    const bool falling = ball->vz < 0 && slot != kKeeperSlot;
    if (falling && contestHeader(this)) {
        return;
    }
    setState(falling ? kHeaderPose : kStandingHeaderPose);
    takePossession();
    if (s->ballHolder.get() == this && slot != kKeeperSlot) {
        s->lastHeaderPlayer = this;
    }
    // He lets the ball go at once; a header is no carry, so the last outfield carrier stays.
    CPlayer* const carrier = s->lastOutfieldCarrier;
    dropPossession();
    s->lastOutfieldCarrier = carrier;
    s->vectorX = 0;
    s->vectorY = 0;
    core::directionToVector(kKnockOn, direction);
    ball->setX(x);
    ball->setY(y);
    kickBall(kBallKick5, x + s->vectorX, y + s->vectorY, 0, -1, -1);
}

void CPlayer::prepareReaction(const jint kind, const jint x, const jint y) {
    followUp = kind;
    followUpX = x;
    followUpY = y;
    lungeFlag = 1;
    reactionReady = 1;
}

void CPlayer::dropReaction() {
    followUp = -1;
    lungeFlag = 0;
    reactionReady = 0;
}

bool CPlayer::performPendingReaction() {
    GameStatics* const s = statics();
    switch (followUp) {
    case kPassReaction:
        reactionReady = 0;
        setPassTarget(followUpX, followUpY, -1);
        kick(kPassKick, 1);
        return true;
    case kRunReaction:
        reactionReady = 0;
        targetX = followUpX;
        targetY = followUpY;
        arrivalRadius = kRunArrival;
        kick(kLoftedKick, 1);
        return true;
    case kJumpReaction: {
        reactionReady = 0;
        const jint p = s->setPiecePowerLevel;
        requestShot(p >= kPowerLevels ? (p - randomRange(0, kPowerLevels)) * kHeaderShotHeight / kPowerLevels : 0);
        kick(order == kShotKick ? kShotKick : kLoftedKick, 1);
        return true;
    }
    default:
        if ((s->ballState == kBallLofted || s->ballState == kBallLoftedHigh) && s->ball != nullptr) {
            rememberedBallZ = s->ball->z;
        }
        return false;
    }
}

void CPlayer::startSlideChallenge() {
    GameStatics* const s = statics();
    CPlayer* const t = s->ballHolder != nullptr ? s->ballHolder.get() : s->receivingPlayer.get();
    if (t == nullptr || team == nullptr) {
        order = 0;
        return;
    }
    if (t->team == team || state == kStumbling || state == kSlideChallengePose) {
        order = 0;
        return;
    }
    direction = defaultDirection;
    screenVectorAlong(s->pitchCondition != 0 ? kWetSlideSpeed : kDrySlideSpeed, direction);
    setVx(s->vectorX);
    setVy(s->vectorY);
    // A player who was standing goes in at half the pace.
    if (action == 0) {
        setVx(vx >> 1);
        setVy(vy >> 1);
    }
    ax = -(vx / kSlideBrakeShare);
    ay = -(vy / kSlideBrakeShare);
    setState(kSlideChallengePose);
    // The slide's own step runs it on from the next tick, braking it and testing the contact.
    action = kSlideAction;
    addEffort(1);
    bool flag = false;
    if (t->action != 0) {
        jint c = (t->handicapLevel - duelRating + kFlagBase) * kFlagStep;
        const jint cx = team->toCell(t->x);
        const jint cy = team->toCell(t->y);
        if (cx < kDeepCellX && cy > -kCentralCellY && cy < kCentralCellY) {
            c += kFlagDeep;
        }
        flag = randomRange(0, kFlagMax) > c;
    }
    if (t->distanceToBall >= kTargetNearBall) {
        flag = false;
    }
    s->tackleFlag = flag ? 1 : 0;
    slideChallenge();
}

} // namespace game::match
