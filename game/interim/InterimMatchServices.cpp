// The interim match engine services (see InterimMatchServices.h).
#include "game/interim/InterimMatchServices.h"

#include "game/core/GameStatics.h"
#include "game/framework/MatchLoad.h"
#include "game/interim/InterimLog.h"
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

namespace game::interim {

using namespace game::core;

namespace {
// Maps the core MatchServices interface onto the match load in framework and onto the match engine
// and view in match, keeping no state of its own. Most methods forward with no arguments.
// paintMatchView supplies the frame's Graphics from the statics, and the per-team and per-player
// calls skip a null pointer. actorState reads an actor's placement directly, and noMatchEngine
// only passes a description to logFirstCall.
void noMatchEngine() {
    logFirstCall("the match engine's steps, painters and fields (no effect)");
}
} // namespace

void InterimMatchServices::startMatch() {
    framework::startMatch();
}

void InterimMatchServices::loadMatchScreen() {
    framework::loadMatchScreen();
}

void InterimMatchServices::paintMatchIntro() {
    match::paintMatchIntro();
}

void InterimMatchServices::paintLoadingProgress() {
    match::paintLoadingProgress();
}

void InterimMatchServices::updateMatchClock() {
    match::updateMatchClock();
}

void InterimMatchServices::updateMatch() {
    match::updateMatch();
}

// The view painter needs a Graphics, which is read from statics()->currentGraphics at call time,
// so it paints to whichever context is current when called.
void InterimMatchServices::paintMatchView() {
    match::paintMatchView(statics()->currentGraphics);
}

void InterimMatchServices::updateMatchPlayback() {
    match::updateMatchPlayback();
}

void InterimMatchServices::paintMatchOverlay() {
    match::paintLiveMatchFrame();
}

void InterimMatchServices::updateMatchExit() {
    match::updateMatchExit();
}

void InterimMatchServices::updateAddedTimeBoard() {
    match::updateAddedTimeBoard();
}

void InterimMatchServices::endSkippedPeriod() {
    match::endSkippedPeriod();
}

// A null team is ignored rather than dereferenced.
void InterimMatchServices::updateMentality(match::CTeam* const team) {
    if (team != nullptr) {
        team->updateMentality();
    }
}

void InterimMatchServices::advanceOrderEndTimes() {
    match::advanceOrderEndTimes();
}

void InterimMatchServices::setViewRefresh() {
    match::setViewRefresh();
}

void InterimMatchServices::copyViewRefresh() {
    match::copyViewRefresh();
}

void InterimMatchServices::copyShownScore() {
    match::copyShownScore();
}

// A null pointer and any object that is not an actor both give 0, so 0 stands both for no actor
// and for an actor whose placement is 0.
runtime::jint InterimMatchServices::actorState(runtime::Object* const actor) {
    // The ball is a plain actor: its placement is the state the frame tests.
    if (actor == nullptr || !runtime::instanceOf(actor, runtime::kActor)) {
        return 0;
    }
    return static_cast<match::Actor*>(actor)->placement;
}

// A null player is skipped, and code goes to the player as given.
void InterimMatchServices::applyEvent(match::CPlayer* const player, const runtime::jint code) {
    if (player != nullptr) {
        player->applyEvent(code);
    }
}

// A null player is skipped, so no ratings are loaded for it.
void InterimMatchServices::startPlayer(match::CPlayer* const player, const runtime::jint /*mode*/) {
    // The mode tells the first players of a side from later ones; the start-up is the same.
    if (player != nullptr) {
        player->loadMatchRatings();
    }
}

void InterimMatchServices::enterMatch() {
    framework::enterMatch();
}

} // namespace game::interim
