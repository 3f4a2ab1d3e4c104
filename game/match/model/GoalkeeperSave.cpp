// The goalkeeper's save while it lasts (hold or parry on contact, the ball in his hands, the end
// of the dive's slide and of the save) and the deflection of the ball off any player (CPlayer's,
// CPlayer.h).
#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/Geometry.h"
#include "game/match/model/Ball.h"
#include "game/match/model/KicksHeaders.h"

namespace game::match {

namespace {

using core::approxDistance;
using core::randomRange;
using runtime::idiv;
using runtime::imul;

constexpr jint kDirectionMask = 7;
constexpr jint kSaveAction = 7;
// A save started from a tackle has a saveMode below this.
constexpr jint kTackleSaveBelow = -1;
// Save states: the catches, the dives (by pair) and the state after a dive.
constexpr jint kGather = 102;
constexpr jint kCatchChest = 115;
constexpr jint kCatchHigh = 116;
constexpr jint kAfterDive = 107;
// The tackle save's challenge frames and the frames on which a dive's slide stops.
constexpr jint kTackleSaveFrames = 4;
constexpr jint kShortSlideFrame = 4;
constexpr jint kLongSlideFrame = 7;
// The hold and parry: the excess for a keeper nearest to a central ball, the excess steps and
// their cap, the draws on a wet and a dry pitch.
constexpr jint kHandlingStep = 384;
constexpr jint kCentralReach = 4352;
constexpr jint kExcessStep = 512;
constexpr jint kExcessCap = 2;
constexpr jint kWetDraw = 3;
constexpr jint kDryDraw = 4;
// The hold's sound request: the first team's keeper, the second's.
constexpr jint kHoldSoundFirstTeam = 2;
constexpr jint kHoldSoundSecondTeam = 0;
// The aim's central band (aimY >> 8 within it).
constexpr jint kCentralBand = 19;
constexpr jint kByteShift = 8;
// The deflection: an outfield player's factor, a keeper's range, the sideways spread of a wide
// parry and the lift of a central one.
constexpr jint kOutfieldFactor = 48;
constexpr jint kKeeperFactorLow = 32;
constexpr jint kKeeperFactorHigh = 80;
constexpr jint kWideLow = 8;
constexpr jint kWideHigh = 10;
constexpr jint kLiftLow = 6;
constexpr jint kLiftHigh = 8;
constexpr jint kPushBack = -4;
constexpr jint kPushOn = 2;

bool inRange(const jint v, const jint lo, const jint hi) {
    return v >= lo && v <= hi;
}

bool isFirstDiveGroup(const jint state) {
    return state == 101 || state == 104 || state == 106 || state == 113;
}

bool isSecondDiveGroup(const jint state) {
    return state == 100 || state == 103 || state == 105 || state == 114;
}

// The ball's aim across the goal, in units of 256 (arithmetic shift).
jint aimBand(const Actor* ball) {
    return ball->aimY >> kByteShift;
}

// A dive whose group disagrees with the side of the ball's aim.
bool isCrossedDive(const CPlayer* g, const Actor* ball) {
    const jint t = aimBand(ball);
    const bool side = g->team != nullptr && g->team->sideFlag != 0;
    if (t > kCentralBand) {
        return side ? isFirstDiveGroup(g->state) : isSecondDiveGroup(g->state);
    }
    if (t < -kCentralBand) {
        return side ? isSecondDiveGroup(g->state) : isFirstDiveGroup(g->state);
    }
    return false;
}

// Whether the keeper G parries the ball that hit him (else he holds it); may draw once.
bool parries(const CPlayer* g, const Actor* ball) {
    GameStatics* const s = statics();
    const CPlayer* const carrier = s->lastOutfieldCarrier;
    if (carrier != nullptr && carrier->team != nullptr && g->team != nullptr &&
        carrier->team->teamIndex == g->team->teamIndex) {
        return false;
    }
    const jint v = approxDistance(ball->vx, ball->vy);
    jint q = v - g->reachValue;
    if (g->team != nullptr && g->team->isKeeperNearestToCentralBall()) {
        q = v + kHandlingStep * g->handlingLevel - kCentralReach;
    }
    if (q <= 0) {
        return false;
    }
    if (isCrossedDive(g, ball)) {
        return true;
    }
    const jint k = std::min(q / kExcessStep, kExcessCap);
    const jint r = randomRange(0, s->pitchCondition != 0 ? kWetDraw : kDryDraw);
    const bool isCatch = g->state == kGather || g->state == kCatchChest || g->state == kCatchHigh;
    return r < k + (isCatch ? 1 : 2);
}

// The hold's one-shot sound request, into the record being built.
void requestHoldSound(const CPlayer* g) {
    GameStatics* const s = statics();
    runtime::ShortArray* const record = s->frameRecord;
    if (record == nullptr || !record->inBounds(frame::kSoundRequestWord)) {
        return;
    }
    const CTeam* const first = matchTeam(0);
    (*record)[frame::kSoundRequestWord] =
        static_cast<runtime::jshort>(first != nullptr && g->team == first ? kHoldSoundFirstTeam : kHoldSoundSecondTeam);
}

// A shot of the other side that the keeper stops was on target when it was going in, between the
// posts and under the bar (its kick credited the shooter then): the keeper also goes for shots
// that pass wide of his posts, and one he reaches on its way wide is no shot on target.
void countSavedShot(const CPlayer* g) {
    const GameStatics* const s = statics();
    const CPlayer* const shooter = s->lastTouchPlayer;
    if ((s->ballState == kBallDriven || s->ballState == kBallShot) && shooter != nullptr &&
        shooter->team != nullptr && g->team != nullptr && shooter->team != g->team &&
        s->creditedPlayer.get() == shooter) {
        countMatchStat(shooter->team->teamIndex, kStatShotsOnTarget);
    }
}

// Step 2: the ball meets the keeper during the save.
void saveContact(CPlayer* g) {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (s->saveMode < kTackleSaveBelow) {
        if ((g->state == 103 || g->state == 104) && g->frame < kTackleSaveFrames) {
            g->challenge();
        }
        return;
    }
    if (s->ballHolder != nullptr || !g->ballHitsBody()) {
        return;
    }
    countSavedShot(g);
    if (parries(g, ball)) {
        g->deflectBall();
        g->takePossession();
        g->dropPossession();
    } else {
        requestHoldSound(g);
        ball->setX(g->x);
        ball->setY(g->y);
        g->takePossession();
    }
    g->matchStatD += 1;
}

// The facing after a dive's animation, by its state (the table of the save's end).
jint facingAfterDive(const CPlayer* g) {
    const GameStatics* const s = statics();
    const bool left = g->x <= 0;
    switch (g->state) {
    case 100:
    case 105:
    case 114:
        return left ? 2 : 0;
    case 101:
    case 106:
    case 113:
        return left ? 0 : 2;
    case 103:
        return (((g->direction - 1) & 6) + 3) & kDirectionMask;
    case 104: {
        const CPlayer* const p = s->lastTouchPlayer;
        if (p == nullptr) {
            return g->direction;
        }
        jint d = directionFromVector(p->x - g->x, p->y - g->y);
        if (d == 6 && g->team != nullptr && g->team->sideFlag == 0) {
            d = 7;
        }
        return (((d - 1) & 6) + 7) & kDirectionMask;
    }
    default:
        return g->direction;
    }
}

// Step 5: the save's animation has run out.
void endSave(CPlayer* g) {
    const jint st = g->state;
    if (inRange(st, 100, 106) || st == 113 || st == 114) {
        g->setVx(0);
        g->setVy(0);
        g->direction = facingAfterDive(g);
        g->wantedDirection = g->direction;
        g->setState(kAfterDive);
    } else if (st == kCatchChest || st == kCatchHigh) {
        g->direction = g->x <= 0 ? 2 : 0;
        g->wantedDirection = g->direction;
        if (g->hasBall != 0) {
            g->keeperCatch();
        } else {
            g->recover(g->reactionTime >> 2);
        }
    } else if (st == kAfterDive) {
        if (g->hasBall != 0) {
            g->keeperCatch();
        } else {
            g->idle();
        }
    } else {
        g->recover(g->reactionTime >> 1);
    }
}

} // namespace

void CPlayer::updateSave() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    animLoops = 1;
    if (ball != nullptr && (inRange(state, 100, 106) || inRange(state, 113, 116))) {
        saveContact(this);
    }
    if (hasBall != 0 && ball != nullptr) {
        // The ball is in his hands: it slides on with him to the end of his dive, not left in
        // the air where he caught it (out of his reach, that lost him the catch).
        placeBall(x, y);
        s->keeperHoldsBall = 1;
    }
    if ((frame == kShortSlideFrame && (state == 103 || state == 104)) ||
        (frame == kLongSlideFrame && (state == 100 || state == 101 || state == 113 || state == 114))) {
        setVx(0);
        setVy(0);
    }
    if (animFinished != 0) {
        endSave(this);
    }
}

void CPlayer::deflectBall() {
    GameStatics* const s = statics();
    Actor* const ball = s->ball;
    if (ball == nullptr) {
        return;
    }
    const bool keeper = slot == kKeeperSlot;
    const jint f = keeper ? randomRange(kKeeperFactorLow, kKeeperFactorHigh) : kOutfieldFactor;
    // The first two cases, and a central parry of the low dives, lift the ball by its speed.
    bool liftBySpeed = true;
    if (direction == 0 || direction == 4) {
        ballRebound(kPlaneY, f);
        ball->setVy(randomRange(-ball->vy, ball->vy));
    } else if (!keeper || action != kSaveAction || state == kGather) {
        ballRebound(kPlaneX, f);
        ball->setVy(randomRange(-ball->vy, ball->vy));
    } else {
        const bool lowDive = state == 103 || state == 104;
        if (!lowDive && ball->vz < 0) {
            ballRebound(kPlaneZ, f);
        } else {
            ballRebound(kPlaneX, f);
            ball->setVx(-ball->vx);
        }
        const jint t = aimBand(ball);
        if (t >= -kCentralBand && t <= kCentralBand) {
            if (lowDive) {
                ball->setVx(-ball->vx);
                ball->setVy(randomRange(-ball->vy, ball->vy));
            } else {
                liftBySpeed = false;
                ball->setVx(randomRange(0, 1) == 1 ? imul(kPushBack, ball->vx) : imul(kPushOn, ball->vx));
                ball->setVz(randomRange(kLiftLow, kLiftHigh) << kByteShift);
            }
        } else {
            liftBySpeed = false;
            const bool sideSet = team != nullptr && team->sideFlag != 0;
            const bool negative = (isSecondDiveGroup(state) && !sideSet) || (isFirstDiveGroup(state) && sideSet) ||
                                  ((state == kCatchChest || state == kCatchHigh) && ball->vy <= 0);
            const jint spread = randomRange(kWideLow, kWideHigh) << kByteShift;
            ball->setVy(negative ? -spread : spread);
        }
    }
    s->ballDirX = 0;
    s->ballDirY = 0;
    const jint d = approxDistance(ball->vx, ball->vy);
    if (d != 0) {
        s->ballDirX = idiv(ball->vx << kByteShift, d);
        s->ballDirY = idiv(ball->vy << kByteShift, d);
    }
    if (liftBySpeed) {
        ball->setVz(randomRange(d >> 1, d));
    }
    ball->setX(x);
    ball->setY(y);
    planBallPath(-1, 0);
}

} // namespace game::match
