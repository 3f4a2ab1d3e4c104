// The match engine's services: every operation the frame asks of the match goes to the routine
// that does it (the match load and entry of this folder, the engine's flow, team, player and
// view routines). It is the default of the MatchServices slot; tests derive from it to watch one
// operation and keep the others real.
#pragma once

#include "game/core/services/MatchServices.h"

namespace game::framework {

class MatchEngineServices : public core::MatchServices {
public:
    // The match load, the loading screen, the match entry and the release of a match screen's
    // resources (MatchLoad.h).
    void startMatch() override;
    void loadMatchScreen() override;
    void enterMatch() override;
    void releaseScreenResources(runtime::jint mode) override;
    // The engine: the clock, one tick, the players' order timers while the match waits, the first
    // team's mentality keys and the shown score.
    void updateMatchClock() override;
    void updateMatch() override;
    void advanceOrderEndTimes() override;
    void updateMentality(match::CTeam* team) override;
    void copyShownScore() override;
    // The view: the pre-match screen, the loader's progress, the tick's record (with the frame's
    // Graphics), playback, the frame painter, the panel view, the added-time board, the skipped
    // period's end and the refresh flag with its shown copy.
    void paintMatchIntro() override;
    void paintLoadingProgress() override;
    void paintMatchView() override;
    void updateMatchPlayback() override;
    void paintMatchOverlay() override;
    void updateMatchExit() override;
    void updateAddedTimeBoard() override;
    void endSkippedPeriod() override;
    void setViewRefresh() override;
    void copyViewRefresh() override;
    // An actor's placement (3 hidden); 0 for anything that is not an actor.
    runtime::jint actorState(runtime::Object* actor) override;
    // The player: CPlayer::applyEvent, and CPlayer::loadMatchRatings as his start-up.
    void applyEvent(match::CPlayer* player, runtime::jint code) override;
    void startPlayer(match::CPlayer* player, runtime::jint mode) override;
};

} // namespace game::framework
