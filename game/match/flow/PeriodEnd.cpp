// The end of a period and of the match (see MatchFlow.h): phase 9's ticks, endPeriod and
// finishMatch.
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/Sound.h"
#include "game/core/TopStates.h"
#include "game/core/services/MatchServices.h"
#include "game/match/BallCalls.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchView.h"
#include "game/match/flow/MatchClock.h"
#include "game/match/flow/MatchFlow.h"
#include "game/match/flow/MatchStatistics.h"
#include "game/match/model/Ball.h"
#include "game/match/model/MatchRecords.h"
#include "game/match/team/LineupSwap.h"
#include "game/match/team/LineupTables.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::match {

namespace {

constexpr jint kPhaseKickOff = 2;
constexpr jint kPhasePenalty = 8;
// Phase 9: the camera's point, the release from tick 5, the end at 300 or on a touch from 30.
constexpr jint kCentreViewX = 931;
constexpr jint kCentreViewY = 405;
constexpr jint kCameraSpeed = 12;
constexpr jint kNoShift = 8;
constexpr jint kReleaseTick = 5;
constexpr jint kPeriodOverTicks = 300;
constexpr jint kTouchFromTick = 30;
// The touch area under the pitch that ends waits and the set-piece choice.
constexpr jint kAreaX = 0;
constexpr jint kAreaY = 542;
constexpr jint kAreaW = 110;
constexpr jint kAreaH = 42;
constexpr jint kKickOffY = 1536;
constexpr jint kPenaltySpotX = 106496;
constexpr jint kMatchOverMarker = 106;
constexpr jint kSoundFinalWhistle = 2;
constexpr jint kSoundWon = 24;
constexpr jint kSoundLost = 16;

} // namespace

void updatePeriodOver() {
    GameStatics* const s = statics();
    if (s->phaseStep != 0) {
        return;
    }
    const Actor* const ball = s->ball;
    if (ball != nullptr && ball->vx == 0 && ball->vy == 0) {
        moveCameraTo(0, kCentreViewX, kCentreViewY, kCameraSpeed, kNoShift);
    }
    if (s->phaseTicks >= kReleaseTick && s->ballHolder != nullptr) {
        s->ballHolder->dropPossession();
        if (ball != nullptr) {
            placeBall(ball->x, ball->y);
        }
    }
    const bool touched = s->phaseTicks >= kTouchFromTick && touchedUnderPitch();
    if (s->phaseTicks >= kPeriodOverTicks || s->matchDayMode != 0 || touched) {
        endPeriod();
    }
}

bool touchedUnderPitch() {
    return statics()->touchReleased != 0 && core::pointerInRect(kAreaX, kAreaY, kAreaW, kAreaH);
}

void endPeriod() {
    GameStatics* const s = statics();
    if (isMatchOver()) {
        finishMatch();
        if (runtime::exceptionPending()) {
            return;
        }
        // The result's pages show the whole match: every goal counted, the substitutes who came
        // on in either half (the interval's lists cover the first half only) and the marks of the
        // whole match, in a match played through unseen too (it has no interval); a change that
        // the final whistle left waiting never happened.
        for (jint t = 0; t < kLineupSides; ++t) {
            withdrawWaitingSubstitutions(t);
        }
        finishMatchRecords();
        if (runtime::exceptionPending()) {
            return;
        }
        s->matchEndMarker = kMatchOverMarker;
        core::playSound(kSoundFinalWhistle);
        core::playSound(firstTeamGoesThrough() ? kSoundWon : kSoundLost);
        return;
    }
    if (s->matchPeriod == kExtraTimeSecond) {
        // Still level after extra time: penalties, the first team first, both at the +x goal.
        s->matchPeriod = kShootOut;
        s->shootoutKicks = 0;
        s->shootoutGoal = 0;
        for (runtime::jbyte& result : s->shootoutResults) {
            result = 0;
        }
        s->kickOffTeam = 0;
        if (CTeam* const first = matchTeam(0)) {
            first->sideFlag = 1;
        }
        if (CTeam* const second = matchTeam(1)) {
            second->sideFlag = 0;
        }
        setMatchPhase(kPhasePenalty, 0, kPenaltySpotX, 0);
        return;
    }
    s->kickOffTeam = 1 - s->kickOffTeam;
    s->otherKickOffTeam = 1 - s->kickOffTeam;
    swapEnds();
    setMatchPhase(kPhaseKickOff, s->kickOffTeam, 0, kKickOffY);
    if (runtime::exceptionPending()) {
        return;
    }
    startNextPeriod();
}

void finishMatch() {
    GameStatics* const s = statics();
    s->matchLiveFlag = 0; // the final whistle
    core::setTopState(core::kTopStateSecondLoading);
    if (runtime::exceptionPending()) {
        return;
    }
    if (s->currentGraphics != nullptr) {
        core::matchServices().paintMatchView();
        if (runtime::exceptionPending()) {
            return;
        }
    }
    // What the phase setter clears at the end of a period.
    s->periodEndCounters[0] = 0;
    s->periodEndCounters[1] = 0;
}

void prepareMatchFlow() {
    GameStatics* const s = statics();
    s->goalTicks = 0;
    s->lastOutPlayer = nullptr;
    s->leadSwingState = 0;
    s->leadState = 0;
    s->shootoutGoal = 0;
    s->shootoutKicks = 0;
    s->shootoutCheckTime = 0;
    for (runtime::jbyte& result : s->shootoutResults) {
        result = 0;
    }
    s->restartChoicePending = 0;
    s->restartAimed = 0;
    s->powerMode = 0;
    s->pendingSubstitution = -1;
    s->clockSecondShown = 0;
    checkMatchLength();
}

} // namespace game::match
