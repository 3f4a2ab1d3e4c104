// One engine tick (see MatchTick.h).
#include "game/match/flow/MatchTick.h"

#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/TickSteps.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/model/PossessionLines.h"
#include "runtime/Exceptions.h"

namespace game::match {

namespace {

constexpr jint kTeams = 2;
constexpr jint kSidelineFigures = 2;

// Step 7: the two figures beside the touchline.
bool tickSidelineFigures(GameStatics* s) {
    // The figures are optional: a null array, an index out of range or an empty entry is skipped,
    // and the first pending exception stops the loop before the next figure runs.
    runtime::ObjectArray* figures = s->sidelineActors;
    for (jint i = 0; figures != nullptr && i < kSidelineFigures; ++i) {
        if (!figures->inBounds(i) || (*figures)[i] == nullptr) {
            continue;
        }
        updatePlayerTick(static_cast<CPlayer*>((*figures)[i]));
        if (runtime::exceptionPending()) {
            return false;
        }
    }
    return true;
}

// Steps 4-7, which a per-phase update that ends the tick leaves out.
bool updateTeamsAndPlayers(GameStatics* s) {
    updatePossession();
    // The teams update in side order, 0 before 1; an exception pending from side 0 leaves side 1
    // out.
    for (jint t = 0; t < kTeams && !runtime::exceptionPending(); ++t) {
        if (CTeam* team = matchTeam(t); team != nullptr) {
            team->update();
        }
    }
    // A pending exception, or a failed pass over the players, returns before the holder's ball is
    // carried, so the sideline figures and ballTick are left out too.
    if (runtime::exceptionPending() || !tickPlayersOnPitch()) {
        return false;
    }
    carryHolderBall();
    return !runtime::exceptionPending() && tickSidelineFigures(s);
}

} // namespace

void updateMatch() {
    GameStatics* s = statics();
    if (!moveActors()) {
        return;
    }
    releaseOverrunPass();
    resolveDuels();
    if (runtime::exceptionPending()) {
        return;
    }
    const bool phaseEndsTick = updatePhase();
    if (runtime::exceptionPending()) {
        return;
    }
    // When the phase update ends the tick, steps 4-7 are left out but the ball still gets its
    // tick.
    if (!phaseEndsTick && !updateTeamsAndPlayers(s)) {
        return;
    }
    ballTick(s->ball);
}

void advanceOrderEndTimes() {
    // Pushing each on-pitch player's orderEndTime back one tick delays the point where matchTicks
    // reaches it and the common order step makes him stand; empty slots are skipped.
    for (jint t = 0; t < kTeams; ++t) {
        const CTeam* team = matchTeam(t);
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            if (CPlayer* p = teamPlayer(team, i); p != nullptr) {
                ++p->orderEndTime;
            }
        }
    }
}

} // namespace game::match
