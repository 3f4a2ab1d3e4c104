// The interim season logic of the information screens (see InterimSeasonScreenServices.h).
#include "game/interim/InterimSeasonScreenServices.h"

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/screens/info/NameLabels.h"
#include "game/screens/info/TeamSide.h"
#include "game/season/CompetitionDays.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueRounds.h"
#include "game/season/MatchResults.h"

namespace game::interim {

using runtime::jboolean;
using runtime::jint;

// Forwards the season services of the information screens to the season functions and, for team
// sides and player labels, to the info screens, keeping no state of its own. Each method passes
// its arguments in order and, where the target returns a value, hands that result back unchanged.
// transferInterest is the exception: it ignores all four arguments, passes interestLogged and its
// own name to logFirstCall, and returns 0.
jint InterimSeasonScreenServices::simulateFixture(const jint home, const jint away, const jboolean played,
                                                  const jboolean homeBonus, const jboolean drawAllowed,
                                                  const jboolean recordStats, const jint kind,
                                                  const jboolean mayNote) {
    return season::simulateFixture(home, away, played, homeBonus, drawAllowed, recordStats, kind, mayNote);
}

void InterimSeasonScreenServices::setupCompetitionDay(const jint kind, const jint arg) {
    season::setupCompetitionDay(kind, arg);
}

// prepareLeague and loadLeagueData take the same three arguments and send them to season functions
// of matching names, and skipDaySetup is not acted on here.
void InterimSeasonScreenServices::prepareLeague(const jint league, const jboolean fresh,
                                                const jboolean skipDaySetup) {
    season::prepareLeague(league, fresh, skipDaySetup);
}

void InterimSeasonScreenServices::loadLeagueData(const jint league, const jboolean fresh,
                                                 const jboolean skipDaySetup) {
    season::loadLeagueData(league, fresh, skipDaySetup);
}

void InterimSeasonScreenServices::buildLeagueDayFixtures(const jint dayOffset,
                                                         const jboolean prepareOpponent) {
    season::buildLeagueDayFixtures(dayOffset, prepareOpponent);
}

void InterimSeasonScreenServices::updateCompetitionStrengths() {
    season::updateCompetitionStrengths();
}

// The team side comes from the info screens, not from the season code.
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

// Every query answers 0, whatever the player, teams or round, so callers see no interest in any
// transfer.
jint InterimSeasonScreenServices::transferInterest(jint /*player*/, jint /*teamA*/, jint /*teamB*/,
                                                   jint /*round*/) {
    logFirstCall(interestLogged, "transferInterest");
    return 0;
}

// The label pointer is returned exactly as the info screens give it, and a null result is not
// replaced.
runtime::String* InterimSeasonScreenServices::getPlayerLabel(const jint player) {
    return info::getPlayerLabel(player);
}

} // namespace game::interim
