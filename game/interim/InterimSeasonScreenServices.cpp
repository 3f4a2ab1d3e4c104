// The interim season logic of the information screens (see InterimSeasonScreenServices.h).
#include "game/interim/InterimSeasonScreenServices.h"

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/screens/info/NameLabels.h"
#include "game/screens/info/TeamSide.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"

namespace game::interim {

using runtime::jboolean;
using runtime::jint;

namespace {
// A draw with no tie decided: the neutral result of a match nobody plays yet.
constexpr jint kNeutralResult = 2;
} // namespace

jint InterimSeasonScreenServices::simulateFixture(jint /*home*/, jint /*away*/, jboolean /*played*/,
                                                  jboolean /*homeBonus*/, jboolean /*drawAllowed*/,
                                                  jboolean /*recordStats*/, jint /*kind*/,
                                                  jboolean /*mayNote*/) {
    logFirstCall(fixtureLogged, "simulateFixture (beyond a neutral draw)");
    GameStatics* const s = statics();
    s->resultSkipFlag = 0;
    s->resultCount += 1;
    return kNeutralResult;
}

void InterimSeasonScreenServices::setupCompetitionDay(jint /*kind*/, jint /*arg*/) {
    logFirstCall(dayLogged, "setupCompetitionDay");
}

void InterimSeasonScreenServices::prepareLeague(jint /*league*/, jboolean /*fresh*/,
                                                jboolean /*skipDaySetup*/) {
    logFirstCall(prepareLogged, "prepareLeague");
}

void InterimSeasonScreenServices::loadLeagueData(jint /*league*/, jboolean /*fresh*/,
                                                 jboolean /*skipDaySetup*/) {
    logFirstCall(loadLogged, "loadLeagueData");
}

void InterimSeasonScreenServices::buildLeagueDayFixtures(jint /*dayOffset*/, jboolean /*prepareOpponent*/) {
    logFirstCall(fixturesLogged, "buildLeagueDayFixtures");
}

void InterimSeasonScreenServices::updateCompetitionStrengths() {
    season::updateCompetitionStrengths();
}

void InterimSeasonScreenServices::prepareTeamSide(const jint side, const jint team, const jint mode) {
    info::prepareTeamSide(side, team, mode);
}

void InterimSeasonScreenServices::selectLeagueState(const jboolean isCup, const jint index,
                                                    const jboolean save) {
    season::selectLeagueState(isCup, index, save);
}

void InterimSeasonScreenServices::saveCompetitionState370(const jint k) {
    season::saveCompetitionState370(k);
}

void InterimSeasonScreenServices::storeRoundFixtures(const jint kind, const jboolean save, const jint round) {
    season::storeRoundFixtures(kind, save, round);
}

jint InterimSeasonScreenServices::transferInterest(jint /*player*/, jint /*teamA*/, jint /*teamB*/,
                                                   jint /*round*/) {
    logFirstCall(interestLogged, "transferInterest");
    return 0;
}

runtime::String* InterimSeasonScreenServices::getPlayerLabel(const jint player) {
    return info::getPlayerLabel(player);
}

} // namespace game::interim
