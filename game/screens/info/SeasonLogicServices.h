// The information screens' season logic as the framework's season code reaches it: the matches of
// a competition, its set-up, schedule and saved states, the team sides, the player's willingness
// to move and his label.
#pragma once

#include "game/core/services/SeasonScreenServices.h"

namespace game::info {

class SeasonLogicServices : public core::SeasonScreenServices {
public:
    // The season logic's simulateFixture (game/season/MatchResults).
    runtime::jint simulateFixture(runtime::jint home, runtime::jint away, runtime::jboolean played,
                                  runtime::jboolean homeBonus, runtime::jboolean drawAllowed,
                                  runtime::jboolean recordStats, runtime::jint kind,
                                  runtime::jboolean mayNote) override;
    // The competition days' setupCompetitionDay (game/season/CompetitionDays).
    void setupCompetitionDay(runtime::jint kind, runtime::jint arg) override;
    // The league set-up's prepareLeague (game/season/CompetitionDays).
    void prepareLeague(runtime::jint league, runtime::jboolean fresh,
                       runtime::jboolean skipDaySetup) override;
    // The league schedule's loadLeagueData (game/season/CompetitionDays).
    void loadLeagueData(runtime::jint league, runtime::jboolean fresh,
                        runtime::jboolean skipDaySetup) override;
    // The season logic's buildLeagueDayFixtures (game/season/LeagueRounds).
    void buildLeagueDayFixtures(runtime::jint dayOffset, runtime::jboolean prepareOpponent) override;
    // The season logic's updateCompetitionStrengths (game/season/CompetitionFixtures).
    void updateCompetitionStrengths() override;
    // The match sides' prepareTeamSide (TeamSide).
    void prepareTeamSide(runtime::jint side, runtime::jint team, runtime::jint mode) override;
    // The saved competition states (game/season/CompetitionStates).
    void selectLeagueState(runtime::jboolean isCup, runtime::jint index, runtime::jboolean save) override;
    void saveCompetitionState370(runtime::jint k) override;
    void storeRoundFixtures(runtime::jint kind, runtime::jboolean save, runtime::jint round) override;
    // The transfers' transferInterest, with round the contract's years (Transfers).
    runtime::jint transferInterest(runtime::jint player, runtime::jint teamA, runtime::jint teamB,
                                   runtime::jint round) override;
    // The name labels' getPlayerLabel (NameLabels).
    runtime::String* getPlayerLabel(runtime::jint player) override;
};

} // namespace game::info
