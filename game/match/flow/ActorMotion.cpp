// Actor motion, out of play and goals: updateActorMotion (declared in TickSteps.h) moves each actor
// by its velocity, keeps players on the pitch, and for the ball decides between play, a throw-in,
// a goal kick, a corner and a goal, with the score trackers and the goal or near-miss replay.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Sound.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/MatchView.h"
#include "game/match/TeamLogicCalls.h"
#include "game/match/TickSteps.h"
#include "game/match/flow/MatchFlow.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallKick.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/model/MatchRecords.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

constexpr jint kTeams = 2;
constexpr jint kPhasePlay = 0;
constexpr jint kPhaseKickOffAfterGoal = 1;
constexpr jint kPhaseThrowIn = 3;
constexpr jint kPhaseGoalKick = 4;
constexpr jint kPhaseCorner = 5;
// Players may be pushed back onto the pitch in play and while a throw-in is being taken.
constexpr jint kThrowInStep = 3;
// Actors of these kinds never move here.
constexpr jint kBenchKindA = 9;
constexpr jint kBenchKindB = 10;
constexpr jint kBallKind = 2;
// The pitch: goal lines and touchlines.
constexpr jint kGoalLineX = 135168;
constexpr jint kTouchLineY = 86016;
// The goal box behind each goal line.
constexpr jint kGoalBoxBackX = 141824;
constexpr jint kGoalBoxHalfWidth = 9728;
constexpr jint kGoalBoxHeight = 12544;
// Ticks in the box for a goal, in play and in a shoot-out; ticks outside it for a restart.
constexpr jint kGoalTicks = 5;
constexpr jint kShootoutGoalTicks = 2;
constexpr jint kOutTicks = -2;
// The last entry of the ball's flight path (the path holds 190 points).
constexpr jint kLastPathEntry = 189;
// A player leaving the pitch with the ball pushes it this far along his run.
constexpr jint kLeavingPush = 5120;
// Restart points.
constexpr jint kCornerX = 134400;
constexpr jint kCornerY = 85248;
constexpr jint kGoalKickX = 121856;
constexpr jint kGoalKickY = 10240;
constexpr jint kThrowInPlusY = 87552;
constexpr jint kThrowInMinusY = -87040;
constexpr jint kKickOffY = 1536;
// A shot wide by less than this is a near miss (replayed).
constexpr jint kNearMissY = 17408;
// The camera's pan to a restart point: pixels a tick, no shift.
constexpr jint kRestartPanSpeed = 12;
constexpr jint kNoShift = 8;
// Goal statistics (entries 0 and 1 of matchStats) count goals from these ball states.
constexpr jint kGoalStatA = 0;
constexpr jint kGoalStatB = 1;
// Sounds of a goal kick while teamOrderFlag is set.
constexpr jint kSoundBehindByOne = 2;
constexpr jint kSoundLevelOrAhead = 0;
constexpr jint kAfterGoalValue = 500;
constexpr jint kClockPanelMode = 0;
// Team events of the lead-swing tracker.
constexpr jint kEventLeadGrows = -8;
constexpr jint kEventLeadShrinks = -7;

// A row of the lead-swing tracker: in `state`, a goal of team k with goals difference d (k's goals
// less the other's) above `above` sends `event` to team k and moves to `next`.
struct LeadSwingRow {
    jint state, k, above, event, next;
};
constexpr LeadSwingRow kLeadSwingRows[] = {
    {1, 0, 2, kEventLeadGrows, 2},   {1, 1, -1, kEventLeadShrinks, 0}, {2, 0, 4, kEventLeadGrows, 3},
    {2, 1, -3, kEventLeadShrinks, 1}, {3, 1, -5, kEventLeadShrinks, 2}, {4, 1, 2, kEventLeadGrows, 5},
    {4, 0, -1, kEventLeadShrinks, 0}, {5, 1, 4, kEventLeadGrows, 6},   {5, 0, -3, kEventLeadShrinks, 4},
    {6, 0, -5, kEventLeadShrinks, 5},
};
constexpr jint kBigLead = 1;
constexpr jint kFirstTeamLeadsBig = 1;
constexpr jint kSecondTeamLeadsBig = 4;

bool onPitch(const jint x, const jint y) {
    return x >= -kGoalLineX && x <= kGoalLineX && y >= -kTouchLineY && y <= kTouchLineY;
}

jint clamp(const jint v, const jint lo, const jint hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

jint pathEntry(const runtime::IntArray* path, const jint i, const jint fallback) {
    return path != nullptr && path->inBounds(i) ? (*path)[i] : fallback;
}

// keepPlayerOnPitch for a player who has just left the pitch: out of line, so that the motion of
// every actor every tick saves no registers for it.
[[gnu::noinline]] void putBackOnPitch(GameStatics* s, Actor* actor) {
    const jint d = directionFromVector(actor->x - actor->prevX, actor->y - actor->prevY);
    actor->setX(clamp(actor->x, -kGoalLineX, kGoalLineX));
    actor->setY(clamp(actor->y, -kTouchLineY, kTouchLineY));
    if (runtime::instanceOf(actor, runtime::kCPlayer) == 0) {
        return;
    }
    auto* const player = static_cast<CPlayer*>(actor);
    const Actor* const ball = s->ball;
    if ((player->hasBall != 0 || s->ballHolder.get() == player) && ball != nullptr) {
        player->dropPossession();
        core::directionToVector(kLeavingPush, d);
        kickBall(kBallRolling, ball->x + s->vectorX, ball->y + s->vectorY, 0, 0, 0);
        if (runtime::exceptionPending()) {
            return;
        }
    }
    player->idle();
}

// Whether players are kept on the pitch: in open play and at a throw-in.
bool keepsPlayersOnPitch(const GameStatics* s) {
    return s->matchPhase == kPhasePlay || s->phaseStep == kThrowInStep;
}

// The motion of an actor other than the ball and the bench figures (its previous point already
// noted): a player who has just left the pitch, while keepOn, is put back on its edge; one with the
// ball lets it go along his run. True when he was put back (a call that may change the match).
[[gnu::always_inline]] inline bool moveBody(GameStatics* s, Actor* actor, const bool keepOn) {
    // Most bodies stand (two in three: the bench, the nets, players at their places): a standing
    // body cannot have just left the pitch.
    if ((actor->vx | actor->vy | actor->vz) == 0) {
        if (actor->z < 0) {
            actor->setZ(0);
        }
        return false;
    }
    const jint z = actor->z + actor->vz;
    actor->setPlace(actor->x + actor->vx, actor->y + actor->vy, z < 0 ? 0 : z);
    if (!keepOn || onPitch(actor->x, actor->y) || !onPitch(actor->prevX, actor->prevY)) {
        return false;
    }
    putBackOnPitch(s, actor);
    return true;
}

void addGoalStats(GameStatics* s, const jint k) {
    const runtime::ObjectArray* const stats = s->matchStats;
    if (stats == nullptr || !stats->inBounds(k)) {
        return;
    }
    auto* const row = static_cast<runtime::ShortArray*>((*stats)[k]);
    for (const jint entry : {kGoalStatA, kGoalStatB}) {
        if (row != nullptr && row->inBounds(entry)) {
            (*row)[entry] = static_cast<runtime::jshort>((*row)[entry] + 1);
        }
    }
}

// The ball last played by an outfield player of the side that concedes (its keeper's touch is a
// save that failed, not an own goal).
bool isOwnGoal(const GameStatics* s, const jint k) {
    const CPlayer* const toucher = s->ballHolder.get() != nullptr ? s->ballHolder.get() : s->lastTouchPlayer.get();
    return toucher != nullptr && toucher->team != nullptr && toucher->team->teamIndex != k &&
           toucher->slot != CPlayer::kKeeperSlot;
}

void countGoalOnTarget(GameStatics* s, const jint k) {
    countMatchStat(k, kStatShotsOnTarget);
    const runtime::ObjectArray* const stats = s->matchStats;
    if (stats == nullptr || !stats->inBounds(k)) {
        return;
    }
    auto* const row = static_cast<runtime::ShortArray*>((*stats)[k]);
    if (row != nullptr && row->inBounds(kStatShotsOnTarget) && (*row)[kStatShots] < (*row)[kStatShotsOnTarget]) {
        (*row)[kStatShots] = (*row)[kStatShotsOnTarget];
    }
}

void updateLeadSwing(GameStatics* s, CTeam* scorer, const jint k, const jint d) {
    const jint state = s->leadSwingState;
    if (state == 0) {
        if (scorer != nullptr) {
            scorer->forwardToPlayers(kEventLeadGrows);
        }
        s->leadSwingState = d > kBigLead ? (k == 0 ? kFirstTeamLeadsBig : kSecondTeamLeadsBig) : 0;
        return;
    }
    for (const LeadSwingRow& row : kLeadSwingRows) {
        if (row.state == state && row.k == k && d > row.above) {
            if (scorer != nullptr) {
                scorer->forwardToPlayers(row.event);
            }
            s->leadSwingState = row.next;
            return;
        }
    }
}

void updateLeadState(GameStatics* s, CTeam* scorer, CTeam* other, const jint k, const bool level) {
    const jint before = s->leadState;
    if (before == 0) {
        s->leadState = k == 0 ? 1 : 2;
    } else if ((before == 1 && k == 1 && level) || (before == 2 && k == 0 && level)) {
        s->leadState = 0;
    }
    if (s->leadState != before) {
        reactToLeadChange(scorer, 1);
        reactToLeadChange(other, 0);
    }
}

void scoreGoal(GameStatics* s, const Actor* ball) {
    const jint k = ball->x > 0 ? s->kickOffTeam : 1 - s->kickOffTeam;
    setMatchPhase(kPhaseKickOffAfterGoal, 1 - k, 0, kKickOffY);
    if (runtime::exceptionPending()) {
        return;
    }
    CTeam* const scorer = matchTeam(k);
    CTeam* const other = matchTeam(1 - k);
    if (scorer != nullptr) {
        ++scorer->goals;
    }
    if (s->ballState == kBallRolling || s->ballState == kBallLofted || s->ballState == kBallLoftedHigh) {
        addGoalStats(s, k);
    } else if (!isOwnGoal(s, k)) {
        // A shot that goes in was on target (a saved one is counted at the save), and so was a
        // ball that went in off the frame, a body or the keeper: the panel never shows more goals
        // than shots on target, nor more shots on target than shots. An own goal is no shot.
        countGoalOnTarget(s, k);
    }
    const jint d = sideGoals(k) - sideGoals(1 - k);
    updateLeadSwing(s, scorer, k, d);
    updateLeadState(s, scorer, other, k, d == 0);
    if (scorer != nullptr) {
        scorer->afterGoalValue = kAfterGoalValue;
    }
    if (other != nullptr) {
        other->afterGoalValue = 0;
    }
    core::managementServices().paintClockPanel(kClockPanelMode);
    recordGoal(k);
    if (runtime::exceptionPending()) {
        return;
    }
    if (s->matchDayMode == 0) {
        startGoalReplay();
    }
}

// The view's camera pans to the restart point.
void panToRestart(const jint x, const jint y) {
    projectToScreen(x, y, 0);
    const GameStatics* const s = statics();
    moveCameraTo(0, s->projectedX, s->projectedY, kRestartPanSpeed, kNoShift);
}

// Out for two ticks outside the goal box: the restart for the team that did not put it out.
void giveRestart(GameStatics* s, const Actor* ball) {
    CPlayer* const p = s->ballHolder != nullptr ? s->ballHolder.get() : s->lastTouchPlayer.get();
    s->lastOutPlayer = p;
    // Nobody has touched the ball since the restart: the team that took it is blamed.
    const CTeam* blamedTeam = p != nullptr && p->team != nullptr ? p->team : matchTeam(s->phaseTeam);
    const jint blamed = blamedTeam != nullptr ? blamedTeam->teamIndex : s->phaseTeam;
    const jint other = 1 - blamed;
    const bool attacksMinusX = blamedTeam == nullptr || blamedTeam->sideFlag == 0;
    if (ball->x > kGoalLineX || ball->x < -kGoalLineX) {
        const bool overOwnLine = attacksMinusX ? ball->x > kGoalLineX : ball->x < -kGoalLineX;
        if (overOwnLine) {
            const jint x = attacksMinusX ? kCornerX : -kCornerX;
            const jint y = ball->y > 0 ? kCornerY : -kCornerY;
            setMatchPhase(kPhaseCorner, other, x, y);
            panToRestart(x, y);
            return;
        }
        const jint state = s->ballState;
        if ((state == kBallDriven || state == kBallRebounding || state == kBallShot) &&
            absInt(ball->y) < kNearMissY && s->matchDayMode == 0) {
            startGoalReplay();
        }
        if (s->teamOrderFlag != 0) {
            const jint lead = sideGoals(0) - sideGoals(1);
            if (lead == -1 || lead >= 0) {
                core::playSound(lead == -1 ? kSoundBehindByOne : kSoundLevelOrAhead);
            }
        }
        setMatchPhase(kPhaseGoalKick, other, attacksMinusX ? -kGoalKickX : kGoalKickX,
                      ball->y > 0 ? kGoalKickY : -kGoalKickY);
        return;
    }
    const jint y = ball->y > 0 ? kThrowInPlusY : kThrowInMinusY;
    setMatchPhase(kPhaseThrowIn, other, ball->x, y);
    panToRestart(ball->x, y);
}

bool isOut(const Actor* ball, const jint m) {
    return ball->x - m > kGoalLineX || ball->x + m < -kGoalLineX || ball->y - m > kTouchLineY ||
           ball->y + m < -kTouchLineY;
}

bool inGoalBox(const Actor* ball) {
    const jint ax = absInt(ball->x);
    return ax > kGoalLineX && ax < kGoalBoxBackX && ball->y > -kGoalBoxHalfWidth &&
           ball->y < kGoalBoxHalfWidth && ball->z < kGoalBoxHeight;
}

void moveBall(GameStatics* s, Actor* ball) {
    if (s->ballState == kBallPlaced || s->ballState == kBallSent) {
        ball->setPlace(ball->x + ball->vx, ball->y + ball->vy, ball->z + ball->vz);
    } else {
        const jint i = s->ballPathIndex;
        ball->setPlace(pathEntry(s->ballPathX, i, ball->x), pathEntry(s->ballPathY, i, ball->y),
                       pathEntry(s->ballPathZ, i, ball->z));
        if (i < kLastPathEntry) {
            s->ballPathIndex = i + 1;
        }
    }
    if (ball->z < 0) {
        ball->setZ(0);
    }
}

// Out of line: updateActorMotion runs for every actor every tick and this for the ball alone.
[[gnu::noinline]] void updateBall(GameStatics* s, Actor* ball) {
    moveBall(s, ball);
    if (s->matchPhase != kPhasePlay) {
        s->goalTicks = 0;
        return;
    }
    if (!isOut(ball, s->ballMargin)) {
        s->goalTicks = 0;
        return;
    }
    if (inGoalBox(ball)) {
        s->goalTicks = (s->goalTicks < 0 ? 0 : s->goalTicks) + 1;
    } else {
        s->goalTicks = (s->goalTicks > 0 ? 0 : s->goalTicks) - 1;
    }
    if (s->matchPeriod == kShootOut) {
        // Misses are judged by the shoot-out itself.
        if (s->goalTicks >= kShootoutGoalTicks) {
            s->shootoutGoal = 1;
        }
        return;
    }
    if (s->goalTicks >= kGoalTicks) {
        scoreGoal(s, ball);
    } else if (s->goalTicks <= kOutTicks) {
        giveRestart(s, ball);
    }
}

} // namespace

void startGoalReplay() {
    GameStatics* const s = statics();
    s->matchViewLock = 1;
    s->backgroundForceRedraw = 1;
    s->matchSpeedBase = 1;
    s->highlightsStart = s->ringReadPos;
    s->highlightsEnd = s->ringWritePos;
    const runtime::ShortArray* const ring = s->replayRing;
    if (ring == nullptr) {
        return;
    }
    if (s->highlightsRing == nullptr || s->highlightsRing->length != ring->length) {
        runtime::ShortArray* const copy = runtime::newShortArray(ring->length);
        if (copy == nullptr || runtime::exceptionPending()) {
            return;
        }
        s->highlightsRing = copy;
    }
    // Both rings are read through the statics after the allocation above, so no element pointer
    // is held across it.
    const runtime::ShortArray* const from = s->replayRing;
    runtime::ShortArray* const to = s->highlightsRing;
    for (jint i = 0; i < from->length; ++i) {
        (*to)[i] = (*from)[i];
    }
}

namespace {

// One actor's motion for the tick after its previous point is noted: the bench figures stand,
// the ball flies, a player moves (see moveBody). ball and keepOn are the match's as the caller
// last read them. True after a call that may change the match (the ball's, or a player put back).
bool moveNoted(GameStatics* s, Actor* actor, const Actor* ball, const bool keepOn) {
    if (actor->kind == kBenchKindA || actor->kind == kBenchKindB) {
        return false;
    }
    if (actor->kind == kBallKind || actor == ball) {
        updateBall(s, actor);
        return true;
    }
    return moveBody(s, actor, keepOn);
}

void notePreviousPoint(Actor* actor) {
    actor->prevX = actor->x;
    actor->prevY = actor->y;
    actor->prevZ = actor->z;
}

} // namespace

void updateActorMotion(Actor* const actor) {
    if (actor == nullptr) {
        return;
    }
    GameStatics* const s = statics();
    notePreviousPoint(actor);
    moveNoted(s, actor, s->ball.get(), keepsPlayersOnPitch(s));
}

namespace {

// Whether the pass would do something for this actor, not the ball: it moves, or lies below the
// ground.
bool hasMotion(const Actor* actor) {
    return (actor->vx | actor->vy | actor->vz) != 0 || actor->z < 0;
}

// The pass's visit to one actor (as moveNoted, whose answer it gives), hidden and empty slots
// passed over. Most actors stand above the ground (the bench, the nets, the substitutes, players
// at their places): for them, whatever their kind, the ball's aside, the pass does nothing. Their
// previous point is not noted either: it is read only by the motion of an actor that moves on the
// tick it was noted, and by the ball's step.
bool visit(GameStatics* s, Actor* actor, const Actor* ball, const bool keepOn) {
    if (actor == nullptr || actor->placement != 0 ||
        (!hasMotion(actor) && actor != ball && actor->kind != kBallKind)) {
        return false;
    }
    notePreviousPoint(actor);
    return moveNoted(s, actor, ball, keepOn);
}

// updateActorMotion for actors from index `from` down to 0: what it reads of the match (the ball,
// the phase) is read once, and again after each call that may change it.
bool moveFrom(GameStatics* s, runtime::ObjectArray* actors, const jint from, const Actor* ball, bool keepOn) {
    // The storage is read again after each call, which may allocate; nothing else in the loop does.
    runtime::Object* const* slots = actors->data();
    for (jint i = from; i >= 0; --i) {
        // Only a call (the ball's, a player put back) can leave an exception pending.
        if (visit(s, static_cast<Actor*>(slots[i]), ball, keepOn)) {
            if (runtime::exceptionPending()) {
                return false;
            }
            ball = s->ball;
            keepOn = keepsPlayersOnPitch(s);
            slots = actors->data();
        }
    }
    return true;
}

// The pass's note of the actor table, made for one table, ball and length and the actors there
// were. The pass visits only the slots of Actor::movingActors (the actors that may move) and the
// ball's, the last index first: what it would do for any other (standing above the ground, not the
// ball) is nothing. The mask is kept by actorIndex, so the note says whether each actor's index is
// its slot; a table where one is not is left to the whole pass. Of the slots, the bodies (neither
// the ball nor a bench figure: the players, the touchline figures, the scenery) are noted by
// address: while its slot still holds it, a body's visit need not ask again for its kind or
// whether it is the ball (an actor's kind is set as it is made, and a new actor makes the note
// again). Plain ints: the table and the ball are only compared by address.
constexpr jint kNoted = 64;
constexpr std::uintptr_t kNoBody = 1;
struct MotionTable {
    std::uintptr_t actors = 0;
    std::uintptr_t ball = 0;
    std::uint32_t made = 0;
    jint count = -1;
    bool indexed = false;
    std::uint64_t slots = 0;  // the table's slots, 0..count - 1
    std::uint64_t always = 0; // the ball's slot: visited on every pass
    std::uintptr_t body[kNoted] = {};
};
MotionTable table;

constexpr std::uint64_t slotBit(const jint i) {
    return std::uint64_t{1} << i;
}

bool isBody(const Actor* actor, const Actor* ball) {
    return actor != ball && actor->kind != kBallKind && actor->kind != kBenchKindA &&
           actor->kind != kBenchKindB;
}

bool mayMove(const Actor* actor, const Actor* ball) {
    return hasMotion(actor) || actor == ball || actor->kind == kBallKind;
}

void noteTable(runtime::ObjectArray* actors, const jint count, const Actor* ball) {
    table.actors = reinterpret_cast<std::uintptr_t>(actors);
    table.ball = reinterpret_cast<std::uintptr_t>(ball);
    table.made = Actor::made;
    table.count = count;
    table.indexed = true;
    table.slots = count == kNoted ? ~std::uint64_t{0} : slotBit(count) - 1;
    table.always = 0;
    for (jint i = 0; i < count; ++i) {
        auto* const actor = static_cast<Actor*>((*actors)[i]);
        table.body[i] =
            actor != nullptr && isBody(actor, ball) ? reinterpret_cast<std::uintptr_t>(actor) : kNoBody;
        if (actor == nullptr) {
            continue;
        }
        table.indexed = table.indexed && actor->actorIndex == i;
        if (actor == ball || actor->kind == kBallKind) {
            table.always |= slotBit(i);
        }
        // An actor given motion while its index was another is marked afresh.
        actor->noteMoving(hasMotion(actor));
    }
}

// A body's visit (as visit, whose answer it gives): a body standing above the ground is passed
// over, and leaves the mask; one with motion is moved.
bool visitBody(GameStatics* s, Actor* body, const jint i, const bool keepOn) {
#if TARNWICK_CHECKED
    if (!isBody(body, s->ball)) {
        runtime::log("moveActors: actor %d, noted as a body, is of kind %d or the ball", body->actorIndex,
                     body->kind);
        std::abort();
    }
#endif
    if (!hasMotion(body)) {
        Actor::movingActors &= ~slotBit(i);
        return false;
    }
    if (body->placement != 0) {
        return false;
    }
    notePreviousPoint(body);
    return moveBody(s, body, keepOn);
}

#if TARNWICK_CHECKED
// Every actor of the table sits at its own index, and every one that may move is in the mask.
void checkMask(runtime::Object* const* slots, const Actor* ball) {
    for (jint i = 0; i < table.count; ++i) {
        const auto* const actor = static_cast<const Actor*>(slots[i]);
        if (actor == nullptr) {
            continue;
        }
        if (actor->actorIndex != i ||
            (mayMove(actor, ball) && ((Actor::movingActors | table.always) & slotBit(i)) == 0)) {
            runtime::log("moveActors: actor %d in slot %d, kind %d, motion (%d, %d, %d) at height %d, is not "
                         "in the mask",
                         actor->actorIndex, i, actor->kind, static_cast<jint>(actor->vx),
                         static_cast<jint>(actor->vy), static_cast<jint>(actor->vz),
                         static_cast<jint>(actor->z));
            std::abort();
        }
    }
}
#endif

} // namespace

// updateActorMotion for every actor, the last index first.
bool moveActors() {
    GameStatics* const s = statics();
    runtime::ObjectArray* const actors = s->matchActors;
    if (actors == nullptr) {
        return true;
    }
    const Actor* ball = s->ball;
    bool keepOn = keepsPlayersOnPitch(s);
    // The indices past the array are left out at once (its length never changes).
    const jint count = std::min(s->matchActorCount, actors->length);
    if (count <= 0) {
        return true;
    }
    if (count > kNoted) {
        return moveFrom(s, actors, count - 1, ball, keepOn);
    }
    if (table.count != count || table.made != Actor::made ||
        table.actors != reinterpret_cast<std::uintptr_t>(actors) ||
        table.ball != reinterpret_cast<std::uintptr_t>(ball)) {
        noteTable(actors, count, ball);
    }
    if (!table.indexed) {
        return moveFrom(s, actors, count - 1, ball, keepOn);
    }
    runtime::Object* const* slots = actors->data();
#if TARNWICK_CHECKED
    checkMask(slots, ball);
#endif
    // Only the slots in the mask need the pass, until a call (which may change anything) hands the
    // rest of the table to the whole pass.
    std::uint64_t pending = (Actor::movingActors | table.always) & table.slots;
    while (pending != 0) {
        const jint i = 63 - std::countl_zero(pending);
        pending &= ~slotBit(i);
        auto* const actor = static_cast<Actor*>(slots[i]);
        bool called = false;
        if (reinterpret_cast<std::uintptr_t>(actor) == table.body[i]) {
            called = visitBody(s, actor, i, keepOn);
        } else {
            called = visit(s, actor, ball, keepOn);
            if (!called && (actor == nullptr || !mayMove(actor, ball))) {
                Actor::movingActors &= ~slotBit(i);
            }
        }
        if (called) {
            if (runtime::exceptionPending()) {
                return false;
            }
            return moveFrom(s, actors, i - 1, s->ball, keepsPlayersOnPitch(s));
        }
    }
    return true;
}

} // namespace game::match
