// Kicks and headers: the set-up of a pass, a lofted pass or a shot (the approach during restarts,
// the throw-in, the set-piece run-up, the header and the diving header, the kick pose by the
// turn), its contact frame and the launch, and the first-time strike.
#include "game/match/model/KicksHeaders.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Sound.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallKick.h"
#include "game/match/model/BallPath.h"
#include "game/match/model/PlayerMotion.h"
#include "game/match/model/Possession.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"

namespace game::match {

using core::approxDistance;
using core::randomRange;

namespace {

constexpr jint kDirectionMask = 7;
constexpr jint kOpenPlay = 0;
constexpr jint kThrowInPhase = 3;
constexpr jint kByteMask = 0xFF;
// Actions (and orders) of the kicks.
constexpr jint kGroundPass = 2;
// The kick-offs' match phases: after a goal and at a period's start.
constexpr jint kKickOffAfterGoalPhase = 1;
constexpr jint kPeriodKickOffPhase = 2;
constexpr jint kLoftedPass = 3;
constexpr jint kShot = 4;
constexpr jint kMovingAction = 1;
// Ball kick kinds.
constexpr jint kKickGround = 0;
constexpr jint kKickLofted = 1;
constexpr jint kKickShot = 2;
// The approach during a restart, and how high a ball is still out of reach.
constexpr jint kApproachReach = 1280;
constexpr jint kTooHigh = 5121;
constexpr jint kDivingHeight = 7169;
// States of the kick.
constexpr jint kRunning = 1;
constexpr jint kFollowingBall = 24;
constexpr jint kThrowIn = 46;
constexpr jint kShortRunUp = 15;
constexpr jint kLongRunUp = 50;
constexpr jint kHeader = 13;
constexpr jint kDivingHeader = 47;
// The set-piece run-up: its target's reach, the run vector's share and the braking share.
constexpr jint kRunUpReach = 30720;
constexpr jint kShortRunShare = 6;
constexpr jint kLongRunShare = 8;
constexpr jint kRunBrakeShare = 5;
constexpr jint kLoftedOrderHeight = 5120;
// The header's reach for a ground pass and for the others, pulled in by sixteenths.
constexpr jint kHeaderPassReach = 49152;
constexpr jint kHeaderReach = 25600;
constexpr jint kSixteenthShift = 4;
constexpr jint kJumpReach = 8192;
// A header won by the jumping opponent away from his own half goes on this far towards his goal.
constexpr jint kHeaderOnAhead = 12288;
constexpr jint kRunMoveHeader = 4;
// The pose table's flags: the carrier's stage of a cross from the box.
constexpr jint kCrossStage = 12;
constexpr jint kVolleyDraw = 2;
// A ground pass to a team-mate: the receiver slots and how near the target he waits.
constexpr jint kLastReceiverSlot = 10;
constexpr jint kWaitNear = 1281;
// The throw-in's reach across.
constexpr jint kThrowInMaxY = 86015;
constexpr jint kStrikePassPower = 60;
// A pass that has run past its receiver by more than this is nobody's (releaseOverrunPass).
constexpr jint kOverrunReach = 8192;
// The strike's contact frame, and the run-up's.
constexpr jint kStrikeFrame = 1;
constexpr jint kStrikeRunUpFrame = 2;
// Sounds.
constexpr jint kShotSound = 13;
constexpr jint kStrikeSound = 9;
// The event display's notes and how many updates it keeps one.
constexpr jint kNoteShot = 1;
constexpr jint kNotePass = 2;
constexpr jint kNoteUpdates = 4;

bool ballInFlight(const jint state) {
    return (state >= kBallLofted && state <= kBallKick5) || state == kBallShot || state == kBallLoftedHigh;
}

// The planned height of the ball at this tick's path entry; 0 past the table.
jint pathHeight() {
    const GameStatics* const s = statics();
    const runtime::IntArray* const z = s->ballPathZ;
    return z != nullptr && z->inBounds(s->ballPathIndex) ? (*z)[s->ballPathIndex] : 0;
}

// The kick target (kickTargetX, kickTargetY), if farther than reach from the player, pulled in to
// reach along the same line. The scaling works in sixteenths of the reach so that reach times a
// pitch-long offset stays within 32 bits (a full reach would wrap for targets 70,000 away).
void pullInTarget(CPlayer* p, const jint reach) {
    const jint dx = p->kickTargetX - p->x;
    const jint dy = p->kickTargetY - p->y;
    if (approxDistance(dx, dy) <= reach) {
        return;
    }
    GameStatics* const s = statics();
    core::scaleVectorTo(reach >> kSixteenthShift, dx, dy);
    p->kickTargetX = p->x + (s->vectorX << kSixteenthShift);
    p->kickTargetY = p->y + (s->vectorY << kSixteenthShift);
}

void copyKickFields(CPlayer* p) {
    p->kickTargetX = p->targetX;
    p->kickTargetY = p->targetY;
    p->kickMode = p->orderMode;
}

// The nearest opponent within reach of a header jumps with him: he faces the header (from the
// header's facing, turned by a draw), his motion halved, and may win the header.
void opponentJumps(const CPlayer* p) {
    CTeam* const other = p->opponents;
    if (other == nullptr) {
        return;
    }
    CPlayer* const o = teamPlayer(other, other->findNearestPlayerTo(p->x, p->y, 0));
    if (o == nullptr || approxDistance(o->x - p->x, o->y - p->y) > kJumpReach) {
        return;
    }
    o->direction = (p->direction + kDirectionMask / 2 + 1 + randomRange(-1, 1)) & kDirectionMask;
    o->wantedDirection = o->direction;
    o->setVx(o->vx / 2);
    o->setVy(o->vy / 2);
    o->setState(kHeader);
    winsHeaderDuel(o);
}

// Step 6: the set-piece run-up towards the ball.
void runUp(CPlayer* p, CTeam* team, const jint kind) {
    GameStatics* const s = statics();
    p->wantedDirection = p->direction;
    if (p->isBehind(p->kickTargetX, p->kickTargetY)) {
        if (kind == kGroundPass) {
            p->passLaneOpen(team->orientDirection(2), 0);
            p->targetX = s->candidateX;
            p->targetY = s->candidateY;
        } else {
            p->choosePassTarget();
            p->targetX = s->passTargetX;
            p->targetY = s->passTargetY;
            p->order = kLoftedPass;
            p->orderMode = kLoftedOrderHeight;
            p->action = kLoftedPass;
        }
        copyKickFields(p);
    }
    pullInTarget(p, kRunUpReach);
    const jint rx = team->runFaceX - team->runTargetX;
    const jint ry = team->runFaceY - team->runTargetY;
    const bool shortRun = team->runFlag == 1;
    const jint length = approxDistance(rx, ry) / (shortRun ? kShortRunShare : kLongRunShare);
    const jint speed = std::min(p->sprintSpeed, length);
    const jint back = (p->direction + kDirectionMask / 2 + 1) & kDirectionMask;
    s->vectorX = 0;
    s->vectorY = 0;
    if (rx == 0 && ry == 0 ? false : isNeighbourDirection(back, directionFromVector(rx, ry))) {
        core::directionToVector(speed, p->direction);
    } else {
        core::scaleVectorTo(speed, rx, ry);
    }
    p->setVx(s->vectorX);
    p->setVy(s->vectorY);
    p->ax = -(p->vx / kRunBrakeShare);
    p->ay = -(p->vy / kRunBrakeShare);
    team->runFlag = 0;
    p->setState(shortRun ? kShortRunUp : kLongRunUp);
}

// Step 9: the kick pose by the turn to the target.
void pickPose(CPlayer* p, const jint kind) {
    const GameStatics* const s = statics();
    const jint t =
        turnBetween(p->direction, directionFromVector(p->kickTargetX - p->x, p->kickTargetY - p->y));
    bool stage = false;
    bool volley = false;
    if (kind == kLoftedPass && p->team != nullptr) {
        const bool inZone = p->team->isInShootingZone(p->x, p->y);
        stage = s->carrierStage == kCrossStage && inZone;
        volley = s->carrierStage != kCrossStage && inZone && randomRange(0, 2) == kVolleyDraw &&
                 p->volleyFlag != 0;
    }
    const bool shot = kind == kShot;
    jint pose;
    if (t <= -2) {
        pose = shot || stage ? 25 : volley ? 111 : 19;
        p->direction = (p->direction - 2) & kDirectionMask;
    } else if (t <= 1) {
        pose = kind == kGroundPass ? 11 : kind == kLoftedPass ? 12 : 18;
    } else if (t <= 3) {
        pose = shot || stage ? 26 : volley ? 112 : 20;
        p->direction = (p->direction + 2) & kDirectionMask;
    } else {
        pose = shot || stage ? 28 : 22;
        p->direction = p->wantedDirection;
    }
    p->setState(pose);
}

// The event display's note of a shot, or of a pass while the team's shot flag is clear.
void noteKick(const CPlayer* p, const jint kind) {
    GameStatics* const s = statics();
    CTeam* const team = p->team;
    if (team == nullptr || (kind != kShot && kind != kGroundPass)) {
        return;
    }
    if (kind == kShot) {
        team->shotFlag = 1;
    } else if (team->shotFlag != 0) {
        return;
    }
    s->eventNoteKind = kind == kShot ? kNoteShot : kNotePass;
    s->eventNoteTeam = team->teamIndex;
    s->eventNoteTicks = kNoteUpdates;
}

// The duration in ticks of the actor's current animation frame; 1 without the records.
jint currentFrameDuration(const Actor* a) {
    const sprites::ASprite* const s = a->sprite;
    if (s == nullptr || a->anim < 0 || a->anim >= s->animationCount() || s->animFrames == nullptr ||
        s->animFrameStride <= 0) {
        return 1;
    }
    const jint r =
        ((*s->animFirstFrame)[a->anim] + a->frame) * s->animFrameStride + sprites::kAnimFrameDurationByte;
    return s->animFrames->inBounds(r) ? std::max(1, (*s->animFrames)[r] & kByteMask) : 1;
}

// Whether a pass to (tx, ty) misses: the weaker side's and the poorer passer's more often, a
// forward one more often than one square or back.
bool passMisses(const CPlayer* p, const jint tx, const jint ty) {
    const CTeam* const team = p->team;
    const jint level = std::clamp(team != nullptr ? team->teamLevel : kTeamLevelDefault, 0, kTeamLevelWorst);
    const jint d = team != nullptr ? team->orientDirection(directionFromVector(tx - p->x, ty - p->y))
                                   : directionFromVector(tx - p->x, ty - p->y);
    const bool forward = d >= 1 && d <= 3;
    const jint threshold = (kPassLevelBase - level) * kPassLevelStep - p->shotPower * kPassPowerStep +
                           (forward ? -kPassDirectionBonus : kPassDirectionBonus);
    return randomRange(0, 100) > threshold;
}

// Moves a missed pass's target by up to twice the error size e on each axis. A miss into the
// passer's own penalty area goes long, not short towards his own goal: played short there it ran
// on into the net past a keeper who leaves a team-mate's pass to its receiver.
void missTarget(const CPlayer* p, const jint e, jint& tx, jint& ty) {
    const CTeam* const team = p->team;
    const jint ex = randomRange(-2 * e, 2 * e);
    tx += ex;
    ty += randomRange(-2 * e, 2 * e);
    if (team != nullptr && team->orientX(ex) < 0 && team->isInPenaltyArea(tx, ty)) {
        tx -= 2 * ex;
    }
}

// The ground pass's target, played exactly or off by up to twice the error size.
void aimGroundPass(const CPlayer* p, jint& tx, jint& ty) {
    if (passMisses(p, tx, ty)) {
        missTarget(p, kPassErrorBase + kPassErrorPerPower * p->shotPower, tx, ty);
    }
}

// A lofted pass's landing point: kicked with the foot it misses as a ground pass does, by its own
// error size, so that a cross or a long ball is sometimes over-hit past the goal line or a
// touchline. A header goes where it is aimed.
void aimLoftedPass(const CPlayer* p, jint& tx, jint& ty) {
    if (p->state != kHeader && p->state != kDivingHeader && passMisses(p, tx, ty)) {
        missTarget(p, kLoftErrorBase + kLoftErrorPerPower * p->shotPower, tx, ty);
    }
}

// The kind of a first-time strike by its pose: the shot poses shoot, the lofted and volley poses
// loft the ball, any other pose plays it along the ground.
jint strikeKind(const jint pose) {
    switch (pose) {
    case 18:
    case 25:
    case 26:
    case 28:
        return kShot;
    case 12:
    case 111:
    case 112:
        return kLoftedPass;
    default:
        return kGroundPass;
    }
}

} // namespace

namespace {

// Entry `entry` of matchStats[teamIndex]'s row, or null for a missing row or entry.
runtime::jshort* matchStatEntry(const jint teamIndex, const jint entry) {
    const runtime::ObjectArray* const stats = statics()->matchStats;
    if (stats == nullptr || !stats->inBounds(teamIndex)) {
        return nullptr;
    }
    auto* const row = static_cast<runtime::ShortArray*>((*stats)[teamIndex]);
    return row != nullptr && row->inBounds(entry) ? &(*row)[entry] : nullptr;
}

} // namespace

void countMatchStat(const jint teamIndex, const jint entry) {
    if (runtime::jshort* const e = matchStatEntry(teamIndex, entry); e != nullptr) {
        *e = static_cast<runtime::jshort>(*e + 1);
    }
}

jint matchStat(const jint teamIndex, const jint entry) {
    const runtime::jshort* const e = matchStatEntry(teamIndex, entry);
    return e != nullptr ? *e : 0;
}

jint sideOf(const CPlayer* player) {
    return player != nullptr && player->team != nullptr ? player->team->teamIndex : -1;
}

namespace {

// Who a pass is meant for, named as the ball leaves the kicker's foot (receivingPlayer). A pass
// is a ground or lofted pass, a through ball, a cross, a throw-in or a restart played to a
// team-mate, and names:
// - the team-mate whose point the pass target was taken from (setPassTarget's first attacker);
// - else the slot the pass choice named (a ground pass's kickMode 0..10, namedSlot here);
// - else the team-mate nearest the target point.
// A clearance (the long ball out of the own box to a touch-line point, passReceiverSlot
// kNoReceiver) names nobody, and shots never come here: neither is meant for anyone, so no
// team-mate waits for them and no opponent marks a receiver. The name is cleared where a player
// takes the ball and where play stops.
void namePassReceiver(CPlayer* kicker, const jint namedSlot) {
    GameStatics* const s = statics();
    CTeam* const team = kicker->team;
    const jint pointed = kicker->passReceiverSlot;
    kicker->passReceiverSlot = -1;
    if (team == nullptr || pointed == CPlayer::kNoReceiver) {
        s->receivingPlayer = nullptr;
        return;
    }
    auto mate = [&](const jint slot) -> CPlayer* {
        CPlayer* const p = slot >= 0 && slot < CTeam::kOnPitch ? teamPlayer(team, slot) : nullptr;
        return p != nullptr && p != kicker && p->outOfPlay == 0 ? p : nullptr;
    };
    CPlayer* receiver = mate(pointed);
    if (receiver == nullptr) {
        receiver = mate(namedSlot);
    }
    if (receiver == nullptr) {
        jint best = -1;
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            const CPlayer* const p = mate(i);
            if (p == nullptr) {
                continue;
            }
            const jint d = approxDistance(kicker->kickTargetX - p->x, kicker->kickTargetY - p->y);
            if (receiver == nullptr || d < best) {
                receiver = mate(i);
                best = d;
            }
        }
    }
    s->receivingPlayer = receiver;
}

} // namespace

void releaseOverrunPass() {
    GameStatics* const s = statics();
    const CPlayer* const receiver = s->receivingPlayer;
    const Actor* const ball = s->ball;
    if (receiver == nullptr || ball == nullptr || s->ballHolder != nullptr || s->matchPhase != kOpenPlay ||
        approxDistance(receiver->x - ball->x, receiver->y - ball->y) <= kOverrunReach) {
        return;
    }
    bool past = false;
    if (s->ballState == kBallRolling) {
        // Beyond the point it was played to and moving away from it.
        const runtime::jlong along = static_cast<runtime::jlong>(ball->x - ball->aimX) * ball->vx +
                                     static_cast<runtime::jlong>(ball->y - ball->aimY) * ball->vy;
        past = along > 0;
    } else if (s->ballState == kBallLofted || s->ballState == kBallLoftedHigh || s->ballState == kBallRebounding) {
        past = s->ballBounced != 0;
    }
    if (past) {
        s->receivingPlayer = nullptr;
    }
}

jint kickContactFrame(const jint state) {
    switch (state) {
    case 12:
    case 18:
    case 19:
    case 20:
    case 25:
    case 26:
    case 46:
        return 3;
    case 13:
    case 15:
    case 47:
    case 50:
        return 2;
    case 21:
    case 22:
        return 4;
    case 28:
        return 5;
    case 11:
    case 111:
    case 112:
        return kOtherPoseContactFrame;
    default:
        return -1;
    }
}

bool atContactTick(const CPlayer* player, const jint contactFrame) {
    if (contactFrame < 0) {
        return false;
    }
    if (player->frame >= contactFrame) {
        return true;
    }
    return player->frame == contactFrame - 1 && player->frameTimer + 1 >= currentFrameDuration(player);
}

bool winsHeaderDuel(CPlayer* o) {
    const GameStatics* const s = statics();
    CTeam* const team = o->team;
    if (team == nullptr || s->ball == nullptr || o->slot == CPlayer::kKeeperSlot ||
        randomRange(0, kHeaderDuelDraw) >= kHeaderDuelWins) {
        return false;
    }
    // In his own area under a cross he heads it behind now and then (kHeaderBehind...).
    const bool behind = team->isInPenaltyArea(o->x, o->y) && randomRange(0, kHeaderBehindDraw) < kHeaderBehindChance;
    if (behind) {
        team->choosePointBehindGoal(s->ball->y, o->targetX, o->targetY);
    } else if (team->orientX(o->x) < 0) {
        team->chooseClearance(o, o->targetX, o->targetY);
    } else {
        o->targetX = s->ball->x + team->orientX(kHeaderOnAhead);
        o->targetY = s->ball->y;
    }
    o->orderMode = kLoftedOrderHeight;
    o->order = kLoftedPass;
    copyKickFields(o);
    o->action = kLoftedPass;
    o->kickBallHeight = s->ball->z;
    o->passReceiverSlot = CPlayer::kNoReceiver;
    o->takePossession();
    if (!behind) {
        pullInTarget(o, kHeaderReach);
    }
    o->setState(kHeader);
    return true;
}

void CPlayer::kick(const jint kind, const jboolean fromSetPiece) {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr || team == nullptr) {
        return;
    }
    noteKick(this, kind);
    if (fromSetPiece == 0 && s->matchPhase != kOpenPlay) {
        moving = 0;
        if (approxDistance(ball->x - x, ball->y - y) > kApproachReach) {
            screenVectorTowards(runSpeed, ball->x - x, ball->y - y, 0);
            setVx(s->vectorX);
            setVy(s->vectorY);
            setState(kRunning);
            return;
        }
        setVx(0);
        setVy(0);
    }
    if (s->ballHiddenB != 0 && s->matchPhase == kThrowInPhase && s->restartActor.get() == this) {
        copyKickFields(this);
        action = kind;
        direction = directionFromVector(kickTargetX - x, kickTargetY - y);
        setState(kThrowIn);
        return;
    }
    if (fromSetPiece == 0 && ball->z - ball->vz >= kTooHigh) {
        s->vectorX = 0;
        s->vectorY = 0;
        core::scaleVectorTo(sideSpeed, ball->vx, ball->vy);
        setVx(s->vectorX);
        setVy(s->vectorY);
        setState(kFollowingBall);
        return;
    }
    copyKickFields(this);
    action = kind;
    kickBallHeight = ball->z;
    if (fromSetPiece != 0 && team->runFlag != 0) {
        runUp(this, team, kind);
        return;
    }
    const bool runMove = team->runActive != 0 && team->runKind == kRunMoveHeader;
    const bool lofted = s->ballState == kBallLofted || s->ballState == kBallLoftedHigh;
    if (lofted && (runMove || (isNearBallPath(x, y, 2) && pathHeight() >= kTooHigh))) {
        takePossession();
        pullInTarget(this, kind == kGroundPass ? kHeaderPassReach : kHeaderReach);
        setState(kHeader);
        opponentJumps(this);
    } else if (ballInFlight(s->ballState) && (runMove || pathHeight() >= kDivingHeight)) {
        takePossession();
        const jint from = directionFromVector(x - kickTargetX, y - kickTargetY);
        direction = from == 0 || from == 7 ? 0 : from <= 2 ? 2 : from <= 4 ? 4 : 6;
        pullInTarget(this, kHeaderReach);
        setState(kDivingHeader);
        opponentJumps(this);
    } else {
        takePossession();
        pickPose(this, kind);
    }
    wantedDirection = direction;
    if (kind == kGroundPass && kickMode >= 0 && kickMode <= kLastReceiverSlot) {
        CPlayer* const mate = teamPlayer(team, kickMode);
        if (mate != nullptr && mate != this && mate->action == kMovingAction &&
            approxDistance(mate->x - kickTargetX, mate->y - kickTargetY) < kWaitNear) {
            mate->idle();
        }
    }
}

void CPlayer::kickContact() {
    GameStatics* const s = statics();
    if (s->ballHolder.get() != this || !atContactTick(this, kickContactFrame(state))) {
        return;
    }
    const jint t = sideOf(this);
    dropPossession();
    if (state == kThrowIn) {
        kickBall(kKickGround, kickTargetX, std::clamp(kickTargetY, -kThrowInMaxY, kThrowInMaxY), 0, -1, -1);
        namePassReceiver(this, kickMode);
        countMatchStat(t, kStatBallsPlayed);
        return;
    }
    if (action == kGroundPass) {
        jint tx = kickTargetX;
        jint ty = kickTargetY;
        aimGroundPass(this, tx, ty);
        kickBall(kKickGround, tx, ty, 0, -1, -1);
        namePassReceiver(this, kickMode);
    } else if (action == kLoftedPass) {
        jint tx = kickTargetX;
        jint ty = kickTargetY;
        aimLoftedPass(this, tx, ty);
        kickBall(kKickLofted, tx, ty, kickMode, -1, -1);
        namePassReceiver(this, -1);
    } else if (action == kShot) {
        kickShot(this);
        passReceiverSlot = -1;
        core::playSound(kShotSound);
    } else {
        return;
    }
    // The kick-off's tap is played with the shot's kick but is no shot: a ball played.
    const bool kickOff = s->matchPhase == kKickOffAfterGoalPhase || s->matchPhase == kPeriodKickOffPhase;
    countMatchStat(t, action == kShot && !kickOff ? kStatShots : kStatBallsPlayed);
}

void CPlayer::strikeContact() {
    const jint contact = state == kShortRunUp ? kStrikeRunUpFrame : kStrikeFrame;
    if (hasBall == 0 || frame < contact) {
        return;
    }
    const jint t = sideOf(this);
    takePossession();
    dropPossession();
    // A clearance is struck from a shot's pose but is a lofted ball, counted as a ball played.
    const jint kind = strikeClears != 0 ? kLoftedPass : strikeKind(state);
    strikeClears = 0;
    if (kind == kGroundPass) {
        kickPower() = kStrikePassPower;
        kickBall(kKickGround, kickTargetX, kickTargetY, 0, -1, -1);
        namePassReceiver(this, kickMode);
    } else if (kind == kLoftedPass) {
        kickBall(kKickLofted, kickTargetX, kickTargetY, kickMode, -1, -1);
        namePassReceiver(this, -1);
    } else {
        kickPower() = shotPower;
        kickBall(kKickShot, kickTargetX, kickTargetY, kickMode, -1, -1);
        passReceiverSlot = -1;
    }
    countMatchStat(t, kind == kShot ? kStatShots : kStatBallsPlayed);
    core::playSound(kStrikeSound);
}

} // namespace game::match
