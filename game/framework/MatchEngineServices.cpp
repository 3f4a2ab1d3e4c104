// The match engine's services and the MatchServices slot (see MatchEngineServices.h).
#include "game/framework/MatchEngineServices.h"

#include "game/core/GameStatics.h"
#include "game/framework/MatchLoad.h"
#include "game/match/CPlayer.h"
#include "game/match/flow/MatchClock.h"
#include "game/match/flow/MatchTick.h"
#include "game/match/view/FrameRecorder.h"
#include "game/match/view/MatchFramePainter.h"
#include "game/match/view/MatchPanelViews.h"
#include "game/match/view/MatchPlayback.h"
#include "game/match/view/MatchScreens.h"
#include "game/match/view/MatchSetUp.h"
#include "game/match/view/MatchViewRecording.h"
#include "runtime/Object.h"
#include "runtime/Service.h"

namespace game::framework {

// The four match-load operations go to the framework's MatchLoad routines; the match clock, tick
// and view operations after them go to the match code.
void MatchEngineServices::startMatch() {
    framework::startMatch();
}

void MatchEngineServices::loadMatchScreen() {
    framework::loadMatchScreen();
}

void MatchEngineServices::enterMatch() {
    framework::enterMatch();
}

void MatchEngineServices::releaseScreenResources(const runtime::jint mode) {
    framework::releaseScreenResources(mode);
}

void MatchEngineServices::updateMatchClock() {
    match::updateMatchClock();
}

void MatchEngineServices::updateMatch() {
    match::updateMatch();
}

void MatchEngineServices::advanceOrderEndTimes() {
    match::advanceOrderEndTimes();
}

// A null team is ignored, so callers need not test for one.
void MatchEngineServices::updateMentality(match::CTeam* const team) {
    if (team != nullptr) {
        team->updateMentality();
    }
}

void MatchEngineServices::copyShownScore() {
    match::copyShownScore();
}

void MatchEngineServices::paintMatchIntro() {
    match::paintMatchIntro();
}

void MatchEngineServices::paintLoadingProgress() {
    match::paintLoadingProgress();
}

// Paints onto statics()->currentGraphics, which beginFrame points at the back buffer's graphics
// for the length of a frame.
void MatchEngineServices::paintMatchView() {
    match::paintMatchView(statics()->currentGraphics);
}

void MatchEngineServices::updateMatchPlayback() {
    match::updateMatchPlayback();
}

// The overlay operation is the live match frame's painting.
void MatchEngineServices::paintMatchOverlay() {
    match::paintLiveMatchFrame();
}

void MatchEngineServices::updateMatchExit() {
    match::updateMatchExit();
}

void MatchEngineServices::updateAddedTimeBoard() {
    match::updateAddedTimeBoard();
}

void MatchEngineServices::endSkippedPeriod() {
    match::endSkippedPeriod();
}

void MatchEngineServices::setViewRefresh() {
    match::setViewRefresh();
}

void MatchEngineServices::copyViewRefresh() {
    match::copyViewRefresh();
}

// A null object, or one that is no actor, gives 0, the same value a placement of 0 would give.
runtime::jint MatchEngineServices::actorState(runtime::Object* const actor) {
    // The ball is a plain actor: its placement is the state the frame tests.
    if (actor == nullptr || !runtime::instanceOf(actor, runtime::kActor)) {
        return 0;
    }
    // The cast rests on the instanceOf check above.
    return static_cast<match::Actor*>(actor)->placement;
}

void MatchEngineServices::applyEvent(match::CPlayer* const player, const runtime::jint code) {
    // As with updateMentality, a null player does nothing.
    if (player != nullptr) {
        player->applyEvent(code);
    }
}

void MatchEngineServices::startPlayer(match::CPlayer* const player, const runtime::jint /*mode*/) {
    // The mode tells the first players of a side from later ones; the start-up is the same.
    if (player != nullptr) {
        // The only start-up work is loading the player's match ratings.
        player->loadMatchRatings();
    }
}

} // namespace game::framework

namespace game::core {

// Both functions name the same slot type, MatchServices with MatchEngineServices as its default,
// so a service installed here is the one the frame entry's matchServices calls reach.
MatchServices& matchServices() {
    return runtime::serviceSlot<MatchServices, framework::MatchEngineServices>().get();
}

MatchServices* installMatchServices(MatchServices* const service) {
    return runtime::serviceSlot<MatchServices, framework::MatchEngineServices>().install(service);
}

} // namespace game::core
