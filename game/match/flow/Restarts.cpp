// The per-phase update (updatePhase, TickSteps.h): the phase bookkeeping, the restarts of phases 1
// to 8 as a machine of steps, the penalty shoot-out's judging, the end of a period in phase 9
// (PeriodEnd.cpp) and the 3-0 award when a team has too few players left.
//
// The placing and playing steps 2, 4 and 11, and the rest of step 12, are this file's own design.
// They count ticks only, so that a restart never waits for a key that cannot come:
// - Step 4 (kick-offs, throw-ins, goal kicks, corners, shoot-out kicks). On its first tick the ball
//   is placed still at the restart point, both teams stand on their shape for it (in the
//   shoot-out only the keeper facing the kick, on his line), and the taker is chosen and put
//   1024 units behind the ball facing the play: the goalkeeper for a goal kick, the shoot-out's
//   next taker in the shoot-out, else the taking team's first player on the pitch from slot 10
//   down. It returns true on every tick; at its 20th tick it goes to step 2.
// - Step 1, the set-piece choice of free kicks and penalties, places the ball, the teams and the
//   taker as step 4's first tick does when it ends towards step 2; for a match penalty the
//   outfield players stand outside the area, on the halfway side of the spot and 24576 from it.
// - Step 2 goes at once to step 5 with phaseTicks 10000.
// - Step 11 (the kick). The first team's restarts in a watched match (not kick-offs) go to the
//   aiming step 6 first and come back through steps 10 and 7. The kick itself: the taker plays the
//   ball from the restart point and becomes the last to touch it; the phase becomes 0 (play) with
//   the same team. Targets: a kick-off and a throw-in go along the ground to the nearest team-mate;
//   a corner is lofted to the team-mate nearest a point before the goal (kCornerTargetX); a goal
//   kick or free kick is lofted to the team-mate nearest the halfway line (for a free kick the
//   point 32768 further on); a penalty is a shot at the goal's centre or 6144 either side of it,
//   by one draw of randomRange(0, 2) (0 left, 1 centre, 2 right as the taker sees it), the only
//   draw of these steps. A kick aimed by keys goes to the aimed point when it lies at least 2048
//   from the ball, lofted from power 8, else as the computer would play it. A shoot-out kick is
//   judged 60 ticks after it is taken.
// - Step 12. On its first tick the two touchline figures walk on and the waiting change's substitute
//   (else the first on the bench) stands by (one draw of randomRange(0, 9), as the scene asks); at
//   tick 75 the waiting changes are made (makeWaitingSubstitutions), pendingSubstitution := -1
//   and the set-piece choice opens.
#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TopStates.h"
#include "game/core/services/MenuServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchTuning.h"
#include "game/match/Geometry.h"
#include "game/match/MatchView.h"
#include "game/match/TickSteps.h"
#include "game/match/flow/MatchFlow.h"
#include "game/match/flow/PhaseSteps.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallKick.h"
#include "game/match/model/MatchRecords.h"
#include "game/match/model/Possession.h"
#include "game/match/team/LineupSwap.h"
#include "runtime/Exceptions.h"

namespace game::match {

namespace {

using runtime::jlong;

constexpr jint kTeams = 2;
// Phases (matchPhase).
constexpr jint kPhasePlay = 0;
constexpr jint kKickOffAfterGoal = 1;
constexpr jint kPeriodKickOff = 2;
constexpr jint kThrowIn = 3;
constexpr jint kGoalKick = 4;
constexpr jint kCorner = 5;
constexpr jint kFreeKickA = 6;
constexpr jint kFreeKickB = 7;
constexpr jint kPenalty = 8;
constexpr jint kPeriodOver = 9;
// Steps (phaseStep).
constexpr jint kStepWait = 0;
constexpr jint kStepChoice = 1;
constexpr jint kStepReady = 2;
constexpr jint kStepLineUp = 3;
constexpr jint kStepPlace = 4;
constexpr jint kStepReplace = 5;
constexpr jint kStepAim = 6;
constexpr jint kStepKickReady = 7;
constexpr jint kStepPlanned = 8;
constexpr jint kStepPlannedNext = 9;
constexpr jint kStepPower = 10;
constexpr jint kStepKick = 11;
constexpr jint kStepSubstitution = 12;
// Step 0's waits and the tick it jumps to.
constexpr jint kSetPieceWait = 50;
constexpr jint kGoalKickOffWait = 150;
constexpr jint kGoalKickOffTouchFrom = 10;
constexpr jint kGoalSceneCap = 300;
constexpr jint kOtherWait = 25;
constexpr jint kGoOn = 200;
// Step 1: the choice ends at 37; the 3-0 award is checked at 16.
constexpr jint kChoiceEnd = 37;
constexpr jint kAwardCheckTick = 16;
// Step 3 waits for tick 50.
constexpr jint kLineUpEnd = 50;
// Step 4 places for 20 ticks.
constexpr jint kPlaceTicks = 20;
// Step 5 counts from 10000: the penalty camera at 10025, the end above 10065 or 10055.
constexpr jint kReplaceStart = 10000;
constexpr jint kPenaltyCameraTick = 10025;
constexpr jint kLongReplaceEnd = 10065;
constexpr jint kShortReplaceEnd = 10055;
constexpr jint kPenaltyViewLeftX = 645;
constexpr jint kPenaltyViewLeftY = 1130;
constexpr jint kPenaltyViewRightX = 2127;
constexpr jint kPenaltyViewRightY = 626;
constexpr jint kCameraSpeed = 12;
constexpr jint kNoShift = 8;
// The substitution screen of the match-day menu.
constexpr jint kSubstitutionMenuState = 0x800007;
// Step 6: the aim's least screen point, the power mode and the power reference's unit.
constexpr jint kAimMinX = 240;
constexpr jint kAimMinY = 400;
constexpr jint kAimShift = 8;
constexpr jint kPowerModeShot = 2;
constexpr jint kPowerModeKeeper = 3;
constexpr jint kPowerUnit = 15360;
constexpr jint kFreeKickShotPhase = kFreeKickB;
// Step 10: keys, power steps and the wait without a key.
constexpr jint kPowerKey = 0x200;
constexpr jint kKeeperPowerKey = 0x400;
constexpr jint kPowerStep = 2;
constexpr jint kPowerMax = 12;
constexpr jint kPowerMin = 2;
constexpr jint kPowerWait = 150;
constexpr jint kLoftedPower = 8;
// Step 12: the touchline figures, the substitute's two stands, the choice at 75.
constexpr jint kFigureAX = -5120;
constexpr jint kFigureBX = 0;
constexpr jint kFigureY = -93184;
constexpr jint kFigureAnimA = 8;
constexpr jint kFigureAnimB = 10;
constexpr jint kSubstituteDraw = 9;
constexpr jint kSubstituteFarFrom = 5;
constexpr jint kSubstituteFarX = -17920;
constexpr jint kSubstituteFarY = -57856;
constexpr jint kSubstituteNearX = 2560;
constexpr jint kSubstituteNearY = -73216;
constexpr jint kSubstitutionChoiceTick = 75;
constexpr jint kBenchFirst = 11;
// The shoot-out: results kept, sudden death from kick 10, the judging delay, the spot.
constexpr jint kShootoutSlots = 10;
constexpr jint kShootoutJudgeTicks = 60;
constexpr jint kPenaltySpotX = 106496;
constexpr jint kMatchOverMarker = 106;
// The 3-0 award.
constexpr jint kAwardBookings = 1;
constexpr jint kAwardPlayersOff = 3;
constexpr jint kAwardGoals = 3;
// Placing: the taker stands behind the ball; kick targets.
constexpr jint kTakerGap = 1024;
constexpr jint kGoalLineX = 135168;
constexpr jint kGoalMouthX = 138000;
constexpr jint kPenaltySideY = 6144;
constexpr jint kFreeKickAdvance = 32768;
constexpr jint kAimedKickMinDistance = 2048;
constexpr jint kPlaceGap = 0;
// A match penalty: everyone but the taker and the defending keeper waits outside the area, on
// the halfway side of the spot and a restart's clearance from it. The area's line is outside.
constexpr jint kPenaltyAreaLineX = 91648;
constexpr jint kPenaltyClearance = 24576;
// Where the keeper facing a penalty stands: his goal line.
constexpr jint kPenaltyKeeperX = 135168;
// The touchlines: a throw-in's point lies just beyond one.
constexpr jint kTouchLineY = 86016;

// Keys count only for the first team's restarts in a watched match; every other restart is the
// computer's.
bool isPlayersRestart(const GameStatics* s) {
    return s->phaseTeam == 0 && s->matchDayMode == 0;
}

bool isFreeKick(const jint phase) {
    return phase == kFreeKickA || phase == kFreeKickB;
}

bool inShootout(const GameStatics* s) {
    return s->matchPeriod == kShootOut;
}

// A match penalty (not a shoot-out kick) or a free kick: the restarts with a set-piece choice.
bool hasChoice(const GameStatics* s) {
    return isFreeKick(s->matchPhase) || (s->matchPhase == kPenalty && !inShootout(s));
}

void enterStep(GameStatics* s, const jint step) {
    s->phaseStep = step;
    s->phaseTicks = 0;
}

void clearAim(GameStatics* s) {
    s->restartAimX = 0;
    s->restartAimY = 0;
    s->kickPowerLevel = 0;
}

// The set-piece choice: step 1 from tick 0.
void openChoice(GameStatics* s) {
    s->restartChoicePending = 1;
    enterStep(s, kStepChoice);
}

// The step after the choice or the line-up: the substitution scene while one waits.
jint afterChoice(const GameStatics* s, const jint otherwise) {
    return s->pendingSubstitution != -1 ? kStepSubstitution : otherwise;
}

// The 3-0 award: a team with a twice-booked fouler and more than three players off loses 0-3.
bool awardMatch(GameStatics* s) {
    CPlayer* const fouler = s->foulPlayer;
    if (fouler == nullptr || fouler->team == nullptr || fouler->bookings <= kAwardBookings) {
        return false;
    }
    const CTeam* const team = fouler->team;
    jint off = 0;
    for (jint i = 0; i < CTeam::kOnPitch; ++i) {
        if (const CPlayer* const p = teamPlayer(team, i); p != nullptr && p->outOfPlay != 0) {
            ++off;
        }
    }
    if (off <= kAwardPlayersOff) {
        return false;
    }
    if (CTeam* const losers = matchTeam(team->teamIndex)) {
        losers->goals = 0;
    }
    if (CTeam* const winners = matchTeam(1 - team->teamIndex)) {
        winners->goals = kAwardGoals;
    }
    s->matchPeriod = kDecidedByAward;
    const Actor* const ball = s->ball;
    setMatchPhase(kPeriodOver, s->kickOffTeam, ball != nullptr ? ball->x : 0, ball != nullptr ? ball->y : 0);
    fouler->bookings = 0;
    return true;
}

// The restart's taker for the phase's team.
CPlayer* chooseTaker(const GameStatics* s) {
    const jint t = s->phaseTeam;
    const CTeam* const team = matchTeam(t);
    if (s->matchPhase == kGoalKick) {
        return teamPlayer(team, CPlayer::kKeeperSlot);
    }
    if (inShootout(s)) {
        return teamPlayer(team, nextPenaltyTaker(t));
    }
    const jint slot = findNextFreePlayer(t, CTeam::kOnPitch - 1, -1, -1);
    return slot >= 0 ? teamPlayer(team, slot) : teamPlayer(team, CPlayer::kKeeperSlot);
}

// The team shape stands defenders (and attackers) of a penalty's end between the spot and the
// goal, where the kick met their bodies: every outfield player but the taker is put outside the
// area on the halfway side of the spot, and held there until the kick (the markers walked back
// into the area behind the spot while the taker waited). One put back stops where he is put.
void holdOutsidePenaltyArea(const GameStatics* s) {
    const jint end = s->phaseX >= 0 ? 1 : -1;
    const CPlayer* const taker = s->restartActor;
    for (jint t = 0; t < kTeams; ++t) {
        const CTeam* const team = matchTeam(t);
        for (jint i = 1; team != nullptr && i < CTeam::kOnPitch; ++i) {
            CPlayer* const p = teamPlayer(team, i);
            if (p == nullptr || p->outOfPlay != 0 || p == taker) {
                continue;
            }
            jint depth = std::min(end * p->x, kPenaltyAreaLineX);
            for (jint d = core::approxDistance(end * depth - s->phaseX, p->y - s->phaseY); d < kPenaltyClearance;
                 d = core::approxDistance(end * depth - s->phaseX, p->y - s->phaseY)) {
                depth -= kPenaltyClearance - d;
            }
            if (end * depth != p->x) {
                p->setX(end * depth);
                p->stop(0);
            }
        }
    }
}

void clearPenaltyArea(GameStatics* s) {
    // Nobody takes it yet: the taker is placed after everyone else.
    s->restartActor = nullptr;
    holdOutsidePenaltyArea(s);
    const jint end = s->phaseX >= 0 ? 1 : -1;
    // The keeper facing the kick stands on his line's centre facing the spot: left to walk there
    // from where play had left him, he stood as far as 9,000 off it when the kick was struck.
    const CTeam* const facing =
        s->phaseTeam == 0 || s->phaseTeam == 1 ? matchTeam(1 - s->phaseTeam) : nullptr;
    if (CPlayer* const keeper = teamPlayer(facing, CPlayer::kKeeperSlot);
        keeper != nullptr && keeper->outOfPlay == 0) {
        keeper->setX(end * kPenaltyKeeperX);
        keeper->setY(0);
        keeper->direction = directionFromVector(s->phaseX - keeper->x, s->phaseY - keeper->y);
        keeper->wantedDirection = keeper->direction;
        // Standing: a dive begun at a ball on its way before the set-up would slide him on off
        // the line's centre.
        keeper->stop(1);
    }
}

// The ball still at the restart point and the taker behind it.
void placeTaker(GameStatics* s) {
    placeBall(s->phaseX, s->phaseY);
    CPlayer* const taker = chooseTaker(s);
    s->restartActor = taker;
    if (taker == nullptr) {
        return;
    }
    const CTeam* const team = taker->team;
    const jint forward = team != nullptr && team->sideFlag == 0 ? -1 : 1;
    taker->setX(s->phaseX - forward * kTakerGap);
    taker->setY(s->phaseY);
    taker->setOutOfPlay(0);
    taker->stop(1);
}

void placeForRestart(GameStatics* s) {
    if (inShootout(s)) {
        placePlayersAtTargets(kPlaceGap);
    } else {
        placeTeamsForRestart();
        if (s->matchPhase == kPenalty) {
            clearPenaltyArea(s);
        }
        // A kick-off lines both teams up in their own halves, each keeper in his goal.
        if (!runtime::exceptionPending() &&
            (s->matchPhase == kKickOffAfterGoal || s->matchPhase == kPeriodKickOff)) {
            placePlayersForKickOff();
        }
    }
    if (!runtime::exceptionPending()) {
        placeTaker(s);
    }
}

// The taker's team-mate (outfield, on the pitch) nearest to (x, y); null when none.
CPlayer* nearestTeamMate(const CPlayer* taker, const jint x, const jint y) {
    CPlayer* best = nullptr;
    jint bestDistance = 0;
    for (jint i = 1; taker != nullptr && i < CTeam::kOnPitch; ++i) {
        CPlayer* const p = teamPlayer(taker->team, i);
        if (p == nullptr || p == taker || p->outOfPlay != 0) {
            continue;
        }
        const jint d = core::approxDistance(p->x - x, p->y - y);
        if (best == nullptr || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

struct Kick {
    jint kind, x, y;
};

// How the computer plays the restart from the restart point.
Kick computerKick(const GameStatics* s, const CPlayer* taker) {
    const CTeam* const team = taker != nullptr ? taker->team : matchTeam(s->phaseTeam);
    const jint forward = team != nullptr && team->sideFlag == 0 ? -1 : 1;
    const jint phase = s->matchPhase;
    if (phase == kPenalty) {
        const jint side = core::randomRange(0, 2) - 1;
        return {kBallShot, forward * kGoalMouthX, forward * side * kPenaltySideY};
    }
    jint px = s->phaseX;
    jint py = s->phaseY;
    jint kind = kBallLofted;
    if (phase == kCorner) {
        px = forward * kCornerTargetX;
        py = 0;
    } else if (phase == kGoalKick) {
        px = 0;
    } else if (isFreeKick(phase)) {
        px += forward * kFreeKickAdvance;
    } else {
        kind = kBallRolling;
    }
    const CPlayer* const mate = nearestTeamMate(taker, px, py);
    return mate != nullptr ? Kick{kind, mate->x, mate->y} : Kick{kind, px, py};
}

bool aimsByKeys(const GameStatics* s) {
    return isPlayersRestart(s) && s->matchPhase != kKickOffAfterGoal && s->matchPhase != kPeriodKickOff;
}

// Step 11's kick: the taker plays the ball and play goes on.
void playRestartKick(GameStatics* s) {
    CPlayer* const taker = s->restartActor;
    if (Actor* const ball = s->ball; ball != nullptr && s->matchPhase == kThrowIn) {
        // The throw-in's point lies beyond the touchline. Thrown from there, a ball that does not
        // cross the line within a tick is out again and goes back as the other side's throw-in, so
        // it leaves the taker's hands on the line.
        ball->setY(core::clamp(ball->y, -kTouchLineY, kTouchLineY));
    }
    Kick kick = computerKick(s, taker);
    if (s->restartAimed != 0) {
        const Actor* const ball = s->ball;
        const jint bx = ball != nullptr ? ball->x : s->phaseX;
        const jint by = ball != nullptr ? ball->y : s->phaseY;
        if (core::approxDistance(s->restartAimX - bx, s->restartAimY - by) >= kAimedKickMinDistance) {
            kick = {s->kickPowerLevel >= kLoftedPower ? kBallLofted : kBallRolling, s->restartAimX, s->restartAimY};
        }
    }
    // The ball leaves whoever holds it, the taker or not: a holder left marked with the ball
    // would never again go for a loose ball or a pass.
    if (CPlayer* const holder = s->ballHolder; holder != nullptr) {
        holder->hasBall = 0;
    }
    s->ballHolder = nullptr;
    if (taker != nullptr) {
        taker->hasBall = 0;
        s->lastTouchPlayer = taker;
    }
    // The kick releases the ball as any other: for three ticks nobody of the other side and not
    // the taker himself, who stands beside it, may collect it. Without this the taker took his
    // own restart straight back and ran it off the pitch.
    s->touchTicks = 0;
    kickBall(kick.kind, kick.x, kick.y, 0, 0, 0);
    if (runtime::exceptionPending()) {
        return;
    }
    if (inShootout(s)) {
        s->shootoutGoal = 0;
        s->shootoutCheckTime = s->matchTicks + kShootoutJudgeTicks;
    }
    s->restartChoicePending = 0;
    s->restartAimed = 0;
    s->powerMode = 0;
    setMatchPhase(kPhasePlay, s->phaseTeam, s->phaseX, s->phaseY);
}

// Step 0: the wait before the restart may begin.
void waitStep(GameStatics* s) {
    const jint phase = s->matchPhase;
    bool go;
    if (hasChoice(s)) {
        go = s->phaseTicks >= kSetPieceWait;
        if (go && phase == kPenalty) {
            s->playerToReplace = nullptr;
        }
    } else if (phase == kKickOffAfterGoal) {
        // The goal scene holds the kick-off, never beyond the cap.
        const bool held = s->matchViewLock != 0 && s->phaseTicks < kGoalSceneCap;
        go = (s->phaseTicks >= kGoalKickOffTouchFrom && touchedUnderPitch()) ||
             (s->phaseTicks >= kGoalKickOffWait && !held);
    } else {
        go = s->phaseTicks >= kOtherWait;
    }
    if (!go) {
        return;
    }
    // The scene of the goal or near miss that led to this restart is over once its wait is: the
    // speed the player chose applies again. Left set, it held the match at its slowest speed, with
    // the speed keys dead, until the event panel was cycled through.
    s->matchViewLock = 0;
    s->phaseTicks = kGoOn;
    if (hasChoice(s)) {
        // A choice already pending is taken up again, never left waiting for ever.
        openChoice(s);
        return;
    }
    // A choice left pending by a restart that was cut short belongs to no restart now.
    s->restartChoicePending = 0;
    if (phase == kKickOffAfterGoal || phase == kPeriodKickOff) {
        enterStep(s, afterChoice(s, kStepPlace));
    } else {
        clearAim(s);
        enterStep(s, kStepLineUp);
    }
}

// Step 1: the set-piece choice.
bool choiceStep(GameStatics* s) {
    if (s->phaseTicks < kChoiceEnd && isPlayersRestart(s) &&
        (core::isKeyPressed(core::kKeyRightSoft) || touchedUnderPitch())) {
        s->phaseTicks = kChoiceEnd;
        clearAim(s);
    }
    if (s->phaseTicks == kAwardCheckTick && awardMatch(s)) {
        return true;
    }
    if (s->phaseTicks >= kChoiceEnd) {
        s->restartChoicePending = 0;
        const jint next = afterChoice(s, kStepReady);
        if (next == kStepReady) {
            placeForRestart(s);
        }
        enterStep(s, next);
    }
    return false;
}

// Step 3: the line-up before the placing.
void lineUpStep(GameStatics* s) {
    const jint phase = s->matchPhase;
    if (phase == kThrowIn || phase == kGoalKick || phase == kCorner || (phase == kPenalty && inShootout(s))) {
        s->phaseTicks = kLineUpEnd;
    }
    if (s->phaseTicks >= kLineUpEnd) {
        enterStep(s, afterChoice(s, kStepPlace));
    }
}

// Whether the user's side has a substitution left to replace a player with.
bool userChangeLeft(const GameStatics* s) {
    const runtime::ByteArray* const limits = s->substitutionLimit;
    return limits != nullptr && limits->inBounds(0) && (*limits)[0] > 0;
}

// Step 5: the replacement of a player who has to go off, the penalty camera, then the kick.
void replaceStep(GameStatics* s) {
    CPlayer* const leaving = s->playerToReplace;
    if (s->phaseTicks == kReplaceStart + 1 && leaving != nullptr && s->matchDayMode == 0) {
        if (leaving->team != nullptr && leaving->team->teamIndex == 1) {
            // The management finds him through playerToReplace: cleared first, he was never
            // replaced and played on unfit to the end.
            leaving->team->manageInMatch();
            leaving->unfit = 1;
            s->playerToReplace = nullptr;
        } else if (!userChangeLeft(s)) {
            // With no change left the line-up could only show him: he plays on unfit, unasked.
            leaving->unfit = 1;
            s->playerToReplace = nullptr;
        } else {
            s->calledOffPlayer = leaving;
            s->playerToReplace = nullptr;
            core::setTopState(core::kTopStateMenus);
            core::menuStateServices().setMenuState(kSubstitutionMenuState);
            if (runtime::exceptionPending()) {
                return;
            }
            s->matchInterrupted = 1;
            core::menuServices().updateEventList(s->eventList);
        }
        if (runtime::exceptionPending()) {
            return;
        }
    }
    const bool penalty = s->matchPhase == kPenalty;
    if (penalty && s->phaseTicks == kPenaltyCameraTick) {
        const CTeam* const kicking = s->phaseTeamObject;
        const bool right = kicking != nullptr && kicking->sideFlag != 0;
        moveCameraTo(0, right ? kPenaltyViewRightX : kPenaltyViewLeftX, right ? kPenaltyViewRightY : kPenaltyViewLeftY,
                     kCameraSpeed, kNoShift);
    }
    const jint end = penalty || s->matchPhase == kThrowIn ? kLongReplaceEnd : kShortReplaceEnd;
    if (s->phaseTicks > end || (!penalty && isPlayersRestart(s) && core::isKeyPressed(core::kKeyRightSoft))) {
        setPhaseStep(kStepKick);
        s->phaseTicks = 0;
    }
}

// Step 6: the aim starts at the taker's screen point; the power's reference from its distance.
void aimStep(GameStatics* s) {
    const CPlayer* const taker = s->restartActor;
    const Actor* const ball = s->ball;
    projectToScreen(taker != nullptr ? taker->x : s->phaseX, taker != nullptr ? taker->y : s->phaseY, 0);
    const jint sx = s->projectedX < kAimMinX ? kAimMinX : s->projectedX;
    const jint sy = s->projectedY < kAimMinY ? kAimMinY : s->projectedY;
    moveCameraTo(0, sx, sy, kCameraSpeed, kNoShift);
    screenToPitch(sx, sy);
    s->restartAimX = s->projectedX << kAimShift;
    s->restartAimY = s->projectedY << kAimShift;
    s->powerMode = 0;
    if (s->matchPhase != kThrowIn) {
        s->powerMode = kPowerModeShot;
        s->kickPowerLevel = 0;
        const jint bx = ball != nullptr ? ball->x : s->phaseX;
        const jint by = ball != nullptr ? ball->y : s->phaseY;
        s->powerReference = core::approxDistance(s->restartAimX - bx, s->restartAimY - by) / kPowerUnit;
    }
    const CPlayer* const holder = s->ballHolder;
    s->phaseKickerReady = (s->matchPhase == kFreeKickShotPhase || s->matchPhase == kPenalty) && holder != nullptr &&
                          holder->chooseShotWindow();
    s->powerStepStart = s->matchTicks;
    enterStep(s, kStepPower);
}

// Step 10: the power rises while its key is held; the kick follows its release, the top power,
// or 150 ticks without a key.
void powerStep(GameStatics* s) {
    bool held = false;
    if (s->powerMode == kPowerModeShot) {
        held = core::isKeyHeld(kPowerKey) || core::isKeyHeld(kKeeperPowerKey);
    } else if (s->powerMode == kPowerModeKeeper) {
        held = core::isKeyHeld(kKeeperPowerKey);
    }
    bool kick = false;
    if (held) {
        s->powerStepStart = -1;
        if (s->kickPowerLevel < kPowerMax) {
            s->kickPowerLevel = s->kickPowerLevel + kPowerStep > kPowerMax ? kPowerMax : s->kickPowerLevel + kPowerStep;
        } else {
            kick = true;
        }
    } else if (s->powerStepStart < 0) {
        kick = true; // released
    } else if (s->phaseTicks >= kPowerWait) {
        const jint ref = s->powerReference;
        s->kickPowerLevel = ref < kPowerMin ? kPowerMin : (ref > kPowerMax ? kPowerMax : ref);
        kick = true;
    }
    if (kick) {
        s->restartAimed = 1;
        setPhaseStep(kStepKickReady);
        s->phaseTicks = 0;
    }
}

// Step 12: the substitution scene.
void substitutionStep(GameStatics* s) {
    if (s->phaseTicks == 1) {
        runtime::ObjectArray* const figures = s->sidelineActors;
        Actor* pair[2] = {nullptr, nullptr};
        for (jint i = 0; figures != nullptr && i < 2; ++i) {
            pair[i] = figures->inBounds(i) ? static_cast<Actor*>((*figures)[i]) : nullptr;
        }
        const jint xs[2] = {kFigureAX, kFigureBX};
        const jint anims[2] = {kFigureAnimA, kFigureAnimB};
        for (jint i = 0; i < 2; ++i) {
            if (pair[i] != nullptr) {
                pair[i]->setX(xs[i]);
                pair[i]->setY(kFigureY);
                pair[i]->setAnimation(anims[i], 1);
            }
        }
        startCameraFollowActor(0, pair[1], 0);
        const jint draw = core::randomRange(0, kSubstituteDraw);
        // The player coming on: the waiting change's, else the first on the bench.
        jint off = -1;
        jint on = -1;
        if (!waitingSubstitution(s->pendingSubstitution, off, on) || on < kBenchFirst) {
            on = kBenchFirst;
        }
        if (CPlayer* const sub = teamPlayer(matchTeam(s->pendingSubstitution), on)) {
            sub->setX(draw >= kSubstituteFarFrom ? kSubstituteFarX : kSubstituteNearX);
            sub->setY(draw >= kSubstituteFarFrom ? kSubstituteFarY : kSubstituteNearY);
        }
        return;
    }
    if (s->phaseTicks >= kSubstitutionChoiceTick) {
        // The substitution has been shown: the players trade places, and without clearing it the
        // choice would come back to it.
        makeWaitingSubstitutions(s->pendingSubstitution);
        s->pendingSubstitution = -1;
        openChoice(s);
    }
}

// A match penalty's steps from its placing to the kick.
bool penaltyPlaced(const GameStatics* s) {
    const jint step = s->phaseStep;
    return s->matchPhase == kPenalty && !inShootout(s) &&
           (step == kStepReplace || step == kStepAim || step == kStepKickReady || step == kStepPlanned ||
            step == kStepPlannedNext || step == kStepPower || step == kStepKick);
}

bool updateRestart(GameStatics* s) {
    if (penaltyPlaced(s)) {
        holdOutsidePenaltyArea(s);
    }
    switch (s->phaseStep) {
    case kStepWait:
        waitStep(s);
        return false;
    case kStepChoice:
        return choiceStep(s);
    case kStepReady:
        enterStep(s, kStepReplace);
        s->phaseTicks = kReplaceStart;
        return false;
    case kStepLineUp:
        lineUpStep(s);
        return false;
    case kStepPlace:
        if (s->phaseTicks == 1) {
            placeForRestart(s);
        }
        if (s->phaseTicks >= kPlaceTicks) {
            enterStep(s, kStepReady);
            return true;
        }
        return true;
    case kStepReplace:
        replaceStep(s);
        return false;
    case kStepAim:
        aimStep(s);
        return false;
    case kStepKickReady:
        // The taker was put at the ball by the placing steps: the set piece is ready.
        setPhaseStep(kStepKick);
        s->phaseTicks = 0;
        return true;
    case kStepPlanned:
        setPhaseStep(kStepPlannedNext);
        return false;
    case kStepPower:
        powerStep(s);
        return true;
    case kStepKick:
        if (aimsByKeys(s) && s->restartAimed == 0) {
            enterStep(s, kStepAim);
            return false;
        }
        playRestartKick(s);
        return false;
    case kStepSubstitution:
        substitutionStep(s);
        return false;
    default:
        return false;
    }
}

// The shoot-out's fill rule before kick 10: entries n+1..9 alternate the current result and its
// opposite; then whether the scored entries decide it for the team of kick n. Entry j is that
// team's kick when it has n's parity: the kicks alternate from whichever side took the first, so
// the parity of j alone (team j mod 2) holds only when the first side opened the shoot-out.
bool decidedEarly(runtime::jbyte* results, const jint n) {
    const runtime::jbyte current = results[n];
    for (jint j = n + 1; j < kShootoutSlots; ++j) {
        results[j] = static_cast<runtime::jbyte>((j - n) % 2 == 1 ? current : 1 - current);
    }
    jint a = 0;
    jint b = 0;
    for (jint j = 0; j < kShootoutSlots; ++j) {
        if (results[j] != 0) {
            ((j - n) % 2 == 0 ? a : b) += 1;
        }
    }
    return (current == 0 && a < b) || (current != 0 && a > b);
}

void judgeShootoutKick(GameStatics* s) {
    if (s->matchTicks <= s->shootoutCheckTime) {
        return;
    }
    const jint n = s->shootoutKicks;
    if (s->shootoutGoal != 0) {
        if (CTeam* const kicking = matchTeam(s->kickOffTeam)) {
            ++kicking->goals;
        }
        recordGoal(s->kickOffTeam);
        if (runtime::exceptionPending()) {
            return;
        }
    }
    runtime::jbyte* const results = s->shootoutResults;
    results[n % kShootoutSlots] = s->shootoutGoal != 0 ? 1 : 0;
    bool decided;
    if (n >= kShootoutSlots) {
        decided = n % 2 == 1 && results[n % kShootoutSlots] != results[(n - 1) % kShootoutSlots];
    } else {
        decided = decidedEarly(results, n);
    }
    const Actor* const ball = s->ball;
    if (decided) {
        ++s->shootoutKicks;
        setMatchPhase(kPeriodOver, s->kickOffTeam, ball != nullptr ? ball->x : 0, ball != nullptr ? ball->y : 0);
        s->matchEndMarker = kMatchOverMarker;
        return;
    }
    s->kickOffTeam = 1 - s->kickOffTeam;
    swapEnds();
    setMatchPhase(kPenalty, s->kickOffTeam, kPenaltySpotX, 0);
    ++s->shootoutKicks;
}

} // namespace

void swapEnds() {
    for (jint t = 0; t < kTeams; ++t) {
        if (CTeam* const team = matchTeam(t)) {
            team->sideFlag = static_cast<runtime::jbyte>(team->sideFlag != 0 ? 0 : 1);
        }
    }
}

bool updatePhase() {
    GameStatics* const s = statics();
    s->matchPhaseChanged = s->matchPhase != s->lastMatchPhase || s->phaseStep != s->lastPhaseStep;
    ++s->phaseTicks;
    s->lastMatchPhase = s->matchPhase;
    s->lastPhaseStep = s->phaseStep;
    const jint phase = s->matchPhase;
    if (phase == kPhasePlay) {
        if (inShootout(s)) {
            judgeShootoutKick(s);
        }
        return false;
    }
    if (phase >= kKickOffAfterGoal && phase <= kPenalty) {
        return updateRestart(s);
    }
    if (phase == kPeriodOver) {
        updatePeriodOver();
    }
    return false;
}

} // namespace game::match
