// The season logic services and their slot (see SeasonLogicServices.h).
#include "game/screens/info/SeasonLogicServices.h"

#include "game/screens/info/NameLabels.h"
#include "game/screens/info/TeamSide.h"
#include "game/screens/info/Transfers.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueRounds.h"
#include "game/season/MatchResults.h"
#include "runtime/Log.h"
#include "runtime/Service.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

namespace {

// Logs the first call of an operation that has no effect yet.
void logFirstCall(bool& logged, const char* const operation) {
    if (!logged) {
        logged = true;
        runtime::log("%s: not built yet, no effect", operation);
    }
}

} // namespace

jint SeasonLogicServices::simulateFixture(const jint home, const jint away, const jboolean played,
                                          const jboolean homeBonus, const jboolean drawAllowed,
                                          const jboolean recordStats, const jint kind,
                                          const jboolean mayNote) {
    return season::simulateFixture(home, away, played, homeBonus, drawAllowed, recordStats, kind, mayNote);
}

void SeasonLogicServices::setupCompetitionDay(jint /*kind*/, jint /*arg*/) {
    logFirstCall(dayLogged, "setupCompetitionDay");
}

void SeasonLogicServices::prepareLeague(jint /*league*/, jboolean /*fresh*/, jboolean /*skipDaySetup*/) {
    logFirstCall(prepareLogged, "prepareLeague");
}

void SeasonLogicServices::loadLeagueData(jint /*league*/, jboolean /*fresh*/, jboolean /*skipDaySetup*/) {
    logFirstCall(loadLogged, "loadLeagueData");
}

void SeasonLogicServices::buildLeagueDayFixtures(const jint dayOffset, const jboolean prepareOpponent) {
    season::buildLeagueDayFixtures(dayOffset, prepareOpponent);
}

void SeasonLogicServices::updateCompetitionStrengths() {
    season::updateCompetitionStrengths();
}

void SeasonLogicServices::prepareTeamSide(const jint side, const jint team, const jint mode) {
    info::prepareTeamSide(side, team, mode);
}

void SeasonLogicServices::selectLeagueState(const jboolean isCup, const jint index, const jboolean save) {
    season::selectLeagueState(isCup, index, save);
}

void SeasonLogicServices::saveCompetitionState370(const jint k) {
    season::saveCompetitionState370(k);
}

void SeasonLogicServices::storeRoundFixtures(const jint kind, const jboolean save, const jint round) {
    season::storeRoundFixtures(kind, save, round);
}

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

SeasonScreenServices* installSeasonScreenServices(SeasonScreenServices* const service) {
    return runtime::serviceSlot<SeasonScreenServices, info::SeasonLogicServices>().install(service);
}

} // namespace game::core
