// The interim season logic of the information screens (see InterimSeasonScreenServices.h).
#include "game/interim/InterimSeasonScreenServices.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/interim/InterimLog.h"
#include "game/match/CPlayer.h"
#include "game/match/team/LineupTables.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/info/NameLabels.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"

namespace game::interim {

using namespace game::club;

using runtime::jboolean;
using runtime::jint;

namespace {
// The club table: 27 bytes a team; a club's own formation at byte 80 + 27 x team.
constexpr jint kClubRecordBytes = 27;
constexpr jint kClubFormationByte = 80;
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

void InterimSeasonScreenServices::prepareTeamSide(const jint side, const jint team, jint /*mode*/) {
    logFirstCall(sideLogged, "prepareTeamSide (the least of it: a match load's sides, the user's squad count)");
    GameStatics* const s = statics();
    if (side != 0 && side != 1) {
        return;
    }
    if (s->topState != core::kTopStateMatchStart) {
        // The day advance counts the user's squad from his side; the rest of the side, and the
        // other callers' opponents, change nothing yet.
        runtime::IntArray* const counts = s->matchSquadCount;
        if (side == 0 && counts != nullptr && counts->inBounds(0)) {
            jint players = 0;
            for (jint slot = 0; slot < match::kSquadSlots; ++slot) {
                players += match::isAvailableNumber(match::squadNumber(team, slot)) ? 1 : 0;
            }
            (*counts)[0] = players;
        }
        return;
    }
    // A match cannot load a side that was never set up.
    if (side == 1) {
        const runtime::ByteArray* const clubs = s->teamInfoRecords;
        const jint at = team * kClubRecordBytes + kClubFormationByte;
        if (s->secondTeam != nullptr && clubs != nullptr && team >= 0 && clubs->inBounds(at)) {
            s->secondTeam->setFormation((*clubs)[at] & 0xFF);
        }
    }
    match::setUpMatchSide(side, team);
}

void InterimSeasonScreenServices::selectLeagueState(const jboolean isCup, const jint index, const jboolean save) {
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
