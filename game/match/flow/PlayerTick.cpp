// One tick of a player (updatePlayerTick, TickSteps.h): his trail, the ball-watch case, the
// possession counters, his marking run, the pass-table check, and the step of his action and, for
// a free or moving player, of his order.
//
// Design note on the two steps the rules leave open. Both are pinned by the whole-match trace,
// so change them only deliberately.
// - The pass-table check (a player with the pass-receive flag who holds the ball in states
//   158..161): the team's pass table is its table19, one int per slot. A negative entry sets his
//   ready flag. Any other entry names the team-mate (slot 0..10, on the pitch, not himself) the
//   pass goes to: the pass order is completed towards that player with setPassTarget(his x, his
//   y, -1) and kick(2, false), and the entry is set back to -1 so that the pass is ordered once.
//   An entry that names nobody is only set back. No draw is made.
// - The goalkeeper's reaction ends the handler of actions 0 and 1. It runs only for the keeper
//   (slot 0) inside his own penalty area who, after his steps, still stands free (action 0, order
//   0) in open play while an opponent holds the ball and the keeper does not face him. Then, in
//   this order:
//   1. randomRange(0, 7) below his handlingLevel: he is slow to read the play; nothing more.
//   2. randomRange(0, 3) equal to 0: he keeps his stance this tick; nothing more.
//   3. randomRange(0, 1) equal to 1: he faces the holder at once (direction and wantedDirection,
//      his standing pose set again); else he starts a turn towards him (wantedDirection only; the
//      pending-turn step turns him on the next ticks).
//   4. Only when he faced the holder at once and the holder is within 20480: randomRange(0, 2)
//      equal to 0 sets him on his line between the ball and the centre of his goal
//      (walkTo the point 4096 off his goal line at the ball's y, held to the posts).
//   So a tick draws two, three or four numbers, in the order above, or none outside the case.
#include <algorithm>
#include <cstdlib>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/TickSteps.h"
#include "game/match/model/Ball.h"
#include "game/match/model/PitchMarks.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

using core::approxDistance;
using core::randomRange;

constexpr jint kSidelineAnimation = 258;
constexpr jint kOpenPlay = 0;
// The ball-watch case: how near and how low the ball must be for him to note it, and his pose
// for a high ball.
constexpr jint kWatchNear = 12800;
constexpr jint kWatchLow = 2560;
constexpr jint kWatchHighPose = 13;
// The marking run: how far off the marked opponent must be for a hurried run.
constexpr jint kHurryDistance = 2048;
// The pass-table check's states and the ground pass.
constexpr jint kFirstPassState = 158;
constexpr jint kLastPassState = 161;
constexpr jint kPassKick = 2;
constexpr jint kLoftedKick = 3;
// Actions.
constexpr jint kFreeAction = 0;
constexpr jint kMovingAction = 1;
constexpr jint kShotAction = 4;
constexpr jint kTackleAction = 5;
constexpr jint kSlideAction = 6;
constexpr jint kSaveAction = 7;
constexpr jint kStrikeAction = 8;
constexpr jint kRecoveringAction = 9;
constexpr jint kTurnAction = 10;
constexpr jint kHeldAction = 11;
constexpr jint kGettingUpAction = 12;
constexpr jint kFollowAction = 13;
constexpr jint kLastAction = 14;
// Orders.
constexpr jint kStandOrder = 0;
constexpr jint kGoToOrder = 1;
constexpr jint kLastKickOrder = 4;
constexpr jint kTackleOrder = 5;
constexpr jint kSlideOrder = 6;
constexpr jint kSaveOrder = 7;
constexpr jint kCatchOrder = 8;
constexpr jint kScriptOrder = 11;
constexpr jint kFollowOrder = 13;
// The turn step of action 10 runs in states 2..7.
constexpr jint kFirstTurnState = 2;
constexpr jint kLastTurnState = 7;
// The keeper's reaction: the draws' upper bounds, how near the holder must be for him to set
// himself on his line, and that point's distance from the goal line and reach across.
constexpr jint kReadDraw = 7;
constexpr jint kStanceDraw = 3;
constexpr jint kFaceDraw = 1;
constexpr jint kLineDraw = 2;
constexpr jint kLineReach = 20480;
constexpr jint kGoalLineX = 135168;
constexpr jint kOffLine = 4096;
constexpr jint kPostY = 14336;

// What the pass over the players reads once a tick rather than once a player: the statics (whose
// fields are still read where they are used, as a player's step may change them), and whether
// the pitch takes marks, which only the match's loading sets.
struct TickScope {
    GameStatics* statics;
    bool marksPitch;
};

TickScope tickScope() {
    GameStatics* const s = statics();
    return {s, pitchTakesSeenMarks(s)};
}

// The pose may be broken off: it loops, or it has run out.
bool interruptible(const CPlayer* p) {
    return p->animLoops != 0 || p->animFinished != 0;
}

void setSlotFlag(CTeam* team, const jint slot) {
    if (team != nullptr && team->flagPerPlayer != nullptr && team->flagPerPlayer->inBounds(slot)) {
        (*team->flagPerPlayer)[slot] = 1;
    }
}

// Step 4: a player who only watches the ball. True when he is such a player (the tick ends).
bool watchesBall(CPlayer* p, const GameStatics* const s) {
    const Actor* const ball = s->ball;
    if (p->watchBall == 0 || ball == nullptr) {
        return false;
    }
    const jint d = directionFromVector(ball->x - p->x, ball->y - p->y);
    if (d != p->direction) {
        p->direction = d;
        p->wantedDirection = d;
        p->setState(p->state);
    }
    if (p->distanceToBall < kWatchNear && ball->z <= kWatchLow) {
        setSlotFlag(p->team, p->slot);
        p->aimX = 0;
        p->aimY = 0;
    }
    if (ball->z > kWatchLow) {
        p->setState(kWatchHighPose);
    }
    if (p->state == kWatchHighPose && p->readyFlag != 0) {
        setSlotFlag(p->team, p->slot);
    }
    return true;
}

// Step 5: the possession counters.
void countPossession(const CPlayer* p, GameStatics* const s) {
    if (p->hasBall != 0) {
        s->holdTicks += 1;
    } else if (s->lastTouchPlayer.get() == p) {
        s->touchTicks += 1;
    }
}

// Step 6: the marking run onto the point the team logic computes against his opponent.
void markOpponent(CPlayer* p, const GameStatics* const s) {
    if (p->assignment != 0 || p->team == nullptr) {
        return;
    }
    const CPlayer* const o = teamPlayer(p->opponents, p->markSlot);
    if (o == nullptr || o->outOfPlay != 0) {
        return;
    }
    p->team->interceptPoint(p->slot, p->markSlot);
    const jint ix = s->interceptX;
    const jint iy = s->interceptY;
    if (approxDistance(ix - p->x, iy - p->y) < p->arrivalRadius) {
        p->stop(0);
        p->direction = o->direction;
        p->wantedDirection = o->direction;
        return;
    }
    const bool hurry = approxDistance(o->x - p->x, o->y - p->y) >= kHurryDistance &&
                       isNeighbourDirection(o->direction, directionFromVector(ix - p->x, iy - p->y));
    p->runTo(ix, iy, hurry ? 1 : 0);
}

// Step 7: the pass-table check (see the design note).
void checkPassTable(CPlayer* p) {
    if (p->passReceive == 0 || p->hasBall == 0 || p->state < kFirstPassState || p->state > kLastPassState ||
        p->team == nullptr) {
        return;
    }
    runtime::IntArray* const table = p->team->table19;
    if (table == nullptr || !table->inBounds(p->slot)) {
        return;
    }
    const jint entry = (*table)[p->slot];
    if (entry < 0) {
        p->readyFlag = 1;
        return;
    }
    (*table)[p->slot] = -1;
    const CPlayer* const mate = entry < CTeam::kOnPitch ? teamPlayer(p->team, entry) : nullptr;
    if (mate == nullptr || mate == p || mate->outOfPlay != 0) {
        runtime::log("updatePlayerTick: player %d's pass-table entry %d names no team-mate on the pitch; no pass",
                     p->slot, entry);
        return;
    }
    p->setPassTarget(mate->x, mate->y, -1);
    p->kick(kPassKick, 0);
}

// The strike or the collection for a player goForLooseBall did not turn away. Kept out of line:
// few get this far, and goForLooseBall's own test then stays small enough to sit in its callers.
[[gnu::noinline]] bool playLooseBall(CPlayer* p) {
    if (p->canStrikeLooseBall()) {
        p->strikeLooseBall();
        return true;
    }
    if (p->canCollectBall()) {
        p->collectBall();
        return true;
    }
    return false;
}

// A loose ball within his reach: a first-time strike, else the collection. True when one ran.
bool goForLooseBall(CPlayer* p, const GameStatics* const s) {
    // Most who ask are turned away at once, before any draw: with the ball held and no wall, where
    // neither can start and the collection's test changes nothing; or far from a loose ball and
    // not lunging (a shot at a wall aside).
    if (s->ballHolder != nullptr ? s->wallSize == 0
                                 : p->lungeFlag == 0 && p->distanceToBall >= kLooseBallReach &&
                                       (s->wallSize == 0 || s->ballState != kBallShot)) {
        return false;
    }
    return playLooseBall(p);
}

// Step 9: the step of his order. The run and the stand, nearly every step, are asked first: a
// jump through the switch's table costs more and mispredicts.
void orderStep(CPlayer* p, const GameStatics* const s) {
    if (p->order == kGoToOrder) {
        p->stepTowardsTarget();
        return;
    }
    if (p->order == kStandOrder) {
        p->idle();
        return;
    }
    switch (p->order) {
    case kPassKick:
    case kLoftedKick:
    case kLastKickOrder:
        p->kick(p->order, 0);
        break;
    case kTackleOrder:
        p->tackle();
        break;
    case kSlideOrder:
        p->startSlideChallenge();
        break;
    case kCatchOrder:
        p->keeperCatch();
        break;
    case kScriptOrder:
        p->runScript();
        break;
    case kFollowOrder:
        p->follow();
        break;
    default:
        // The common order step (orders 7, 9, 10 and 12): he holds his order until its time
        // runs out, then stands.
        if (s->matchTicks >= p->orderEndTime) {
            p->idle();
        }
        break;
    }
}

// The keeper's reaction that ends the handler of actions 0 and 1 (see the design note).
void keeperReaction(CPlayer* p, const GameStatics* const s) {
    const CPlayer* const holder = s->ballHolder;
    const Actor* const ball = s->ball;
    if (p->slot != CPlayer::kKeeperSlot || p->team == nullptr || p->action != kFreeAction ||
        p->order != kStandOrder || s->matchPhase != kOpenPlay || holder == nullptr || holder->team == p->team ||
        ball == nullptr || !p->team->isInPenaltyArea(p->x, p->y)) {
        return;
    }
    const jint d = directionFromVector(holder->x - p->x, holder->y - p->y);
    if (d == p->direction) {
        return;
    }
    if (randomRange(0, kReadDraw) < p->handlingLevel || randomRange(0, kStanceDraw) == 0) {
        return;
    }
    if (randomRange(0, kFaceDraw) != 1) {
        p->wantedDirection = d;
        return;
    }
    p->direction = d;
    p->wantedDirection = d;
    p->setState(p->state);
    if (approxDistance(holder->x - p->x, holder->y - p->y) < kLineReach && randomRange(0, kLineDraw) == 0) {
        const jint lineX = p->team->orientX(-kGoalLineX + kOffLine);
        p->walkTo(lineX, std::clamp<jint>(ball->y, -kPostY, kPostY));
    }
}

// Actions 0 and 1: a free or moving player whose pose may be broken off.
void freeOrMovingStep(CPlayer* p, const GameStatics* const s) {
    if (interruptible(p)) {
        if (p->order == kSaveOrder) {
            p->save(0);
        } else if (p->canChallengeCarrier(s) && (p->order == kTackleOrder || p->order == kSlideOrder ||
                                                p->goesInToChallenge() || p->meetsTackleChanceInArea())) {
            // No team plan orders the keeper to tackle: his chance in his area is the tackle, a
            // save from it at the holder's feet.
            if (p->order == kTackleOrder || p->slot == CPlayer::kKeeperSlot) {
                p->tackle();
            } else if (p->order == kSlideOrder) {
                p->startSlideChallenge();
            } else {
                p->startChallenge();
            }
        } else if (p->wantedDirection != p->direction) {
            if (!goForLooseBall(p, s)) {
                p->turnStep();
            }
        } else {
            orderStep(p, s);
            if ((p->action == kFreeAction || p->action == kMovingAction) && p->hasBall == 0) {
                goForLooseBall(p, s);
            }
        }
    }
    keeperReaction(p, s);
}

// The end of an action whose pose has run out: the recovery before his next order. A player who
// came out of it with the ball (a standing challenge that won it) plays on from a stand instead;
// left in the action he would hold the ball for ever.
void endAction(CPlayer* p, const jint ticks, const GameStatics* const s) {
    if (p->animFinished == 0) {
        return;
    }
    if (s->ballHolder.get() != p) {
        p->recover(ticks);
    } else if (p->action == kTackleAction) {
        p->idle();
    }
}

// The free and the moving player, nearly every step, are asked first, as in orderStep.
void actionStep(CPlayer* p, const GameStatics* const s) {
    if (p->action == kFreeAction || p->action == kMovingAction) {
        freeOrMovingStep(p, s);
        return;
    }
    switch (p->action) {
    case kPassKick:
    case kLoftedKick:
    case kShotAction:
        p->kickContact();
        endAction(p, p->reactionTime >> 1, s);
        break;
    case kTackleAction:
        p->challenge();
        endAction(p, p->reactionTime + 2, s);
        break;
    case kSlideAction:
        p->slideChallenge();
        endAction(p, p->reactionTime + 2, s);
        break;
    case kSaveAction:
        p->updateSave();
        break;
    case kStrikeAction:
        // A goalkeeper with the ball in his hands keeps it until the team logic has him throw.
        if (p->slot == CPlayer::kKeeperSlot && s->keeperHoldsBall != 0 && p->hasBall != 0) {
            break;
        }
        p->strikeContact();
        endAction(p, p->reactionTime >> 1, s);
        break;
    case kRecoveringAction:
        p->applyBraking();
        if (s->matchTicks >= p->recoverEndTime) {
            p->getUp();
        }
        break;
    case kTurnAction:
        if (p->state >= kFirstTurnState && p->state <= kLastTurnState) {
            goForLooseBall(p, s);
        }
        if (p->action == kTurnAction && interruptible(p)) {
            p->idle();
        }
        break;
    case kHeldAction:
    case kGettingUpAction:
        if (interruptible(p)) {
            p->idle();
        }
        break;
    case kFollowAction:
        if (p->order == kFollowOrder) {
            p->follow();
        } else {
            p->stepTowardsTarget();
        }
        break;
    case kLastAction:
        p->dropPossession();
        if (interruptible(p)) {
            p->idle();
        }
        break;
    default:
        break;
    }
}

// One player's tick (updatePlayerTick) under the tick's scope.
[[gnu::noinline]] void tickPlayer(CPlayer* player, const TickScope& scope) {
    if (player->outOfPlay != 0) {
        return;
    }
    GameStatics* const s = scope.statics;
    updatePlayerTrail(player, scope.marksPitch);
    if (player->team == nullptr && isSidelineFigure(player)) {
        player->animLoops = 1;
        player->setAnimation(kSidelineAnimation, 0);
        return;
    }
    if (watchesBall(player, s)) {
        return;
    }
    countPossession(player, s);
    markOpponent(player, s);
    checkPassTable(player);
    actionStep(player, s);
}

// In a checked build: the player's noted needs name every rare step of his tick that may act.
void checkTickNeeds([[maybe_unused]] const CPlayer* const player) {
#if TARNWICK_CHECKED
    const jint missed = player->currentTickNeeds() & ~player->tickNeeds;
    if (missed != 0) {
        runtime::log("tickPlayersOnPitch: player %d of slot %d needs steps %d his noted needs %d leave out",
                     player->actorIndex, player->slot, missed, player->tickNeeds);
        std::abort();
    }
#endif
}

// A player's tick within the pass: one whose noted needs name none of the rare steps, on a
// pitch that takes no marks (kMarks, the scope's, known for the whole pass), has only the
// possession counters and his action's step to run.
template <bool kMarks>
void tickPitchPlayer(CPlayer* player, const TickScope& scope) {
    if (player->outOfPlay != 0) {
        return;
    }
    if (kMarks || player->tickNeeds != 0 || player->team == nullptr) [[unlikely]] {
        tickPlayer(player, scope);
        return;
    }
    checkTickNeeds(player);
    GameStatics* const s = scope.statics;
    countPossession(player, s);
    actionStep(player, s);
}

} // namespace

void updatePlayerTick(CPlayer* player) {
    if (player != nullptr) {
        tickPlayer(player, tickScope());
    }
}

// The pass has the common tick inline (flattened): 22 calls a tick spared, and with them the
// registers each saved and restored. Nothing reads touchedBall before the next tick's pass, so
// each player's is cleared right after his own tick.
[[gnu::flatten]] bool tickPlayersOnPitch() {
    const TickScope scope = tickScope();
    // The two sides and their players' arrays are made once, at start-up: looked up once a tick,
    // not twice a slot.
    const TeamSquad home(matchTeam(0));
    const TeamSquad away(matchTeam(1));
    const jint lastHome = home.last();
    const jint lastAway = away.last();
    // Slot by slot, the first side's player before the other's; the two sides are written out
    // rather than looped over, which spares a turn of the loop a player. Whether the pitch takes
    // marks is asked once, for the pass.
    const auto pass = [&]<bool kMarks>() {
        const auto tick = [&scope](CPlayer* const p) {
            if (p == nullptr) {
                return true;
            }
            tickPitchPlayer<kMarks>(p, scope);
            if (runtime::exceptionPending()) {
                return false;
            }
            p->touchedBall = 0;
            return true;
        };
        for (jint i = CTeam::kOnPitch - 1; i >= 0; --i) {
            if (!tick(i <= lastHome ? home.player(i) : nullptr) || !tick(i <= lastAway ? away.player(i) : nullptr)) {
                return false;
            }
        }
        return true;
    };
    return scope.marksPitch ? pass.template operator()<true>() : pass.template operator()<false>();
}

} // namespace game::match
