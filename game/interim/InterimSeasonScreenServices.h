// Stand-in for the information screens' season logic until it is built. Every operation does the
// least its call asks: no effect, or a neutral answer named as such.
#pragma once

#include "game/core/services/SeasonScreenServices.h"

namespace game::interim {

class InterimSeasonScreenServices : public core::SeasonScreenServices {
public:
    // Forwards to the season logic (game/season/MatchResults).
    runtime::jint simulateFixture(runtime::jint home, runtime::jint away, runtime::jboolean played,
                                  runtime::jboolean homeBonus, runtime::jboolean drawAllowed,
                                  runtime::jboolean recordStats, runtime::jint kind,
                                  runtime::jboolean mayNote) override;
    // Forwards to the season logic (game/season/CompetitionDays).
    void setupCompetitionDay(runtime::jint kind, runtime::jint arg) override;
    // Forwards to the season logic (game/season/CompetitionDays).
    void prepareLeague(runtime::jint league, runtime::jboolean fresh,
                       runtime::jboolean skipDaySetup) override;
    // Forwards to the season logic (game/season/CompetitionDays).
    void loadLeagueData(runtime::jint league, runtime::jboolean fresh,
                        runtime::jboolean skipDaySetup) override;
    // Forwards to the season logic (game/season/LeagueRounds).
    void buildLeagueDayFixtures(runtime::jint dayOffset, runtime::jboolean prepareOpponent) override;
    // Forwards to the season logic (game/season/CompetitionFixtures).
    void updateCompetitionStrengths() override;
    // Forwards to the match sides (game/screens/info/TeamSide).
    void prepareTeamSide(runtime::jint side, runtime::jint team, runtime::jint mode) override;
    // Forwards to the season logic (game/season/CompetitionStates).
    void selectLeagueState(runtime::jboolean isCup, runtime::jint index, runtime::jboolean save) override;
    // Forwards to the season logic (game/season/CompetitionStates).
    void saveCompetitionState370(runtime::jint k) override;
    // Forwards to the season logic (game/season/CompetitionStates).
    void storeRoundFixtures(runtime::jint kind, runtime::jboolean save, runtime::jint round) override;
    // Neutral: 0 (the player will not talk).
    runtime::jint transferInterest(runtime::jint player, runtime::jint teamA, runtime::jint teamB,
                                   runtime::jint round) override;
    // Forwards to the name labels (game/screens/info/NameLabels).
    runtime::String* getPlayerLabel(runtime::jint player) override;

private:
    bool interestLogged = false;
};

} // namespace game::interim
