// The season logic services and their slot (see SeasonLogicServices.h).
#include "game/screens/info/SeasonLogicServices.h"

#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/info/career/TeamSide.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/CompetitionDays.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueRounds.h"
#include "game/season/MatchResults.h"
#include "runtime/Service.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// All eight arguments pass to season::simulateFixture in declared order. Five of them are jboolean
// flags, so swapping two adjacent flags would compile unnoticed.
jint SeasonLogicServices::simulateFixture(const jint home, const jint away, const jboolean played,
                                          const jboolean homeBonus, const jboolean drawAllowed,
                                          const jboolean recordStats, const jint kind,
                                          const jboolean mayNote) {
    return season::simulateFixture(home, away, played, homeBonus, drawAllowed, recordStats, kind, mayNote);
}

void SeasonLogicServices::setupCompetitionDay(const jint kind, const jint arg) {
    season::setupCompetitionDay(kind, arg);
}

// prepareLeague and loadLeagueData take the same three arguments. settleSeasonResults calls
// season::loadLeagueData directly, with fresh 1 and skipDaySetup 0, for every league except the
// closing one.
void SeasonLogicServices::prepareLeague(const jint league, const jboolean fresh,
                                        const jboolean skipDaySetup) {
    season::prepareLeague(league, fresh, skipDaySetup);
}

void SeasonLogicServices::loadLeagueData(const jint league, const jboolean fresh,
                                         const jboolean skipDaySetup) {
    season::loadLeagueData(league, fresh, skipDaySetup);
}

void SeasonLogicServices::buildLeagueDayFixtures(const jint dayOffset, const jboolean prepareOpponent) {
    season::buildLeagueDayFixtures(dayOffset, prepareOpponent);
}

void SeasonLogicServices::updateCompetitionStrengths() {
    season::updateCompetitionStrengths();
}

// prepareTeamSide, transferInterest and getPlayerLabel forward to game::info routines. The rest of
// this class reaches game::season.
void SeasonLogicServices::prepareTeamSide(const jint side, const jint team, const jint mode) {
    info::prepareTeamSide(side, team, mode);
}

// settleSeasonResults calls this routine with isCup 0 once per league and isCup 1 once per
// country, save 0 both times, after storing that league or country in secondLeague.
void SeasonLogicServices::selectLeagueState(const jboolean isCup, const jint index, const jboolean save) {
    season::selectLeagueState(isCup, index, save);
}

void SeasonLogicServices::saveCompetitionState370(const jint k) {
    season::saveCompetitionState370(k);
}

void SeasonLogicServices::storeRoundFixtures(const jint kind, const jboolean save, const jint round) {
    season::storeRoundFixtures(kind, save, round);
}

// round passes unchanged in the fourth position.
jint SeasonLogicServices::transferInterest(const jint player, const jint teamA, const jint teamB,
                                           const jint round) {
    return info::transferInterest(player, teamA, teamB, round);
}

runtime::String* SeasonLogicServices::getPlayerLabel(const jint player) {
    return info::getPlayerLabel(player);
}

} // namespace game::info

namespace game::core {

SeasonScreenServices& seasonScreenServices() {
    return runtime::serviceSlot<SeasonScreenServices, info::SeasonLogicServices>().get();
}

// This shares one slot specialization with seasonScreenServices; both functions must name
// SeasonScreenServices and SeasonLogicServices.
SeasonScreenServices* installSeasonScreenServices(SeasonScreenServices* const service) {
    return runtime::serviceSlot<SeasonScreenServices, info::SeasonLogicServices>().install(service);
}

} // namespace game::core
