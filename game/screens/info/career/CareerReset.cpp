// The new-career reset, the cup draw of a season and the season's settlement (see CareerReset.h).
#include "game/screens/info/career/CareerReset.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/season/CompetitionDays.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"

namespace game::info {

namespace {

using runtime::jbyte;
using runtime::jshort;

constexpr jint kLeagues = 13;
constexpr jint kCountries = 8;
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kCupEntrants = 16;
constexpr jint kContinentalEntrants = 32;
constexpr jint kContinentalRow = 128;    // layoutRows / cupResults: the continental 32
constexpr jint kContinentalAppend = 144; // cupResults: the clubs out before the last 16
constexpr jint kCupResultsEnd = 160;
constexpr jint kSingleLeagueSlot = 16; // userCompetitionSlot from here: no national cup
constexpr jint kFirstYear = 2009;
constexpr jint kYearByteOffset = 39;
constexpr jint kFirstRoundLimit = 16;
constexpr jint kCompetitionKinds = 3;
constexpr jint kNoClub = -1;      // 65535 as a short
constexpr jbyte kNothingYet = -1; // 255 as a byte
// The home screen's guide: entry 7 open with its notice waiting, the special notice on entries
// 1 and 2.
constexpr jint kGuideEntries = 9;
constexpr jint kFirstGuideEntry = 6;
constexpr jbyte kOpenWithNotice = 3;
constexpr jbyte kSpecialNotice = 8;
constexpr jint kWorkListLength = 32;

GameStatics* s() {
    return statics();
}

template <typename Array, typename Value> void fillAll(Array* const array, const Value value) {
    if (array != nullptr) {
        std::fill_n(array->data(), array->length, value);
    }
}

runtime::ByteArray* byteTableOf(runtime::StaticRef<runtime::ByteArray>& table, const jint length) {
    if (table == nullptr) {
        table = runtime::newByteArray(length);
    }
    return table;
}

void setShort(runtime::ShortArray* const array, const jint at, const jint value) {
    if (array == nullptr || !array->inBounds(at)) {
        runtime::log("resetCareer: entry %d lies outside its table", at);
        return;
    }
    (*array)[at] = runtime::i2s(value);
}

// The first of the reset's two tables: the calendar, the competitions' flags, the leagues' order,
// the pairs and the cup winners the first season starts from.
void resetCompetitions() {
    GameStatics* const b = s();
    b->cupEntryFlag = 1;
    if (b->userLeague >= kTwoDivisionLeagues && b->userCompetitionSlot >= kSingleLeagueSlot) {
        b->cupEntryFlag = 0;
    }
    b->userTeam = static_cast<jshort>(kNoClub);
    b->careerFlagA = 1;
    b->monthIndex = 0;
    b->matchDayIndex = 0;
    b->seasonYear = kFirstYear;
    b->dayStarted = 0;
    b->roundFlagContinental = 0;
    b->roundFlagCup = 0;
    b->roundFlagLeague = 0;
    b->earlyCupFlag0 = 0;
    b->earlyCupFlag1 = 0;
    b->earlyCupFlag2 = 0;
    b->userInCup = 1;
    if (runtime::ShortArray* const order = b->leagueTeamOrder) {
        for (jint i = 0; i < order->length; ++i) {
            (*order)[i] = runtime::i2s(i);
        }
    }
    fillAll(b->groupTableA.get(), static_cast<jshort>(kNoClub));
    fillAll(b->groupTableB.get(), static_cast<jshort>(kNoClub));
    b->countryPairTeams = runtime::newShortArray(std::size(kFirstSeasonPairs));
    for (jint i = 0; i < static_cast<jint>(std::size(kFirstSeasonPairs)); ++i) {
        (*b->countryPairTeams)[i] = runtime::i2s(kFirstSeasonPairs[i]);
    }
    fillAll(b->calendarMarks.get(), jshort{0});
    fillAll(b->fixtureTable.get(), static_cast<jshort>(kNoClub));
    fillAll(b->careerShortsA.get(), jshort{0});
    fillAll(b->careerShortsB.get(), static_cast<jshort>(kNoClub));
    fillAll(b->careerBytesA.get(), jbyte{0});
    b->infoValueIndex = 0;
    b->careerShortC = 0;
    for (jint country = 0; country < static_cast<jint>(std::size(kFirstSeasonCupWinners)); ++country) {
        setShort(b->cupResults, kCupEntrants * country, kFirstSeasonCupWinners[country]);
    }
    setShort(b->cupResults, kContinentalRow, 0);
    setShort(b->cupResults, kContinentalRow + 1, 1);
}

// The second table: the user's season figures, histories and streaks, the guide's start.
void resetUserRecord() {
    GameStatics* const b = s();
    b->userLeagueExpectation = 0;
    b->userCupExpectation = 0;
    b->userContinentalExpectation = 0;
    b->userFundsIn = 0;
    b->userFundsOut = 0;
    b->userFundsBase = 0;
    b->userWageTotal = 0;
    fillAll(b->stateRecordUsed.get(), jbyte{0});
    fillAll(b->seasonPositionSeries.get(), kNothingYet);
    fillAll(b->leaguePositionHistory.get(), kNothingYet);
    fillAll(b->nationalCupHistory.get(), kNothingYet);
    fillAll(b->continentalCupHistory.get(), kNothingYet);
    fillAll(b->otherFinalHistory.get(), kNothingYet);
    b->seasonYearOffset = runtime::i2b(b->seasonYear + kYearByteOffset);
    fillAll(byteTableOf(b->cupRoundReached, kCompetitionKinds), kNothingYet);
    byteTableOf(b->resultRound, kCompetitionKinds);
    fillAll(b->cupStatus.get(), kNothingYet);
    fillAll(b->teamRanking.get(), static_cast<jshort>(kNoClub));
    fillAll(b->userBalance.get(), jint{-1});
    fillAll(b->userFundsSummary.get(), jint{-1});
    fillAll(b->userProjection.get(), jint{-1});
    runtime::ByteArray* const guide = b->progressFlags;
    if (guide != nullptr && guide->length >= kGuideEntries) {
        fillAll(guide, jbyte{0});
        (*guide)[kFirstGuideEntry] = kOpenWithNotice;
        (*guide)[0] = kSpecialNotice;
        (*guide)[1] = kSpecialNotice;
        // The guide starts again with its flags: a step of an earlier career (loaded with its
        // save) would lead to entries the fresh flags keep shut, and the home screen would take
        // no input.
        b->guideStep = 0;
    } else {
        runtime::log("resetCareer: the guide flags are missing; the first-season guide cannot begin");
    }
    // No header of the new career shows the badges of the last one's fixture: the first that
    // needs them draws its own fixture's strip.
    b->badgeStrip = nullptr;
    b->careerFlagB = 0;
    b->pendingTeam = static_cast<jshort>(kNoClub);
    b->careerFlagC = 0;
    b->careerFlagD = 0;
    b->careerFlagE = 0;
    b->careerFlagF = 1;
    b->upgradesBought = 0;
    // A new career's upgrades start again from the first price.
    b->upgradeCost = season::kFirstUpgradeCost;
    b->winStreak = 0;
    b->unbeatenStreak = 0;
    b->lossStreak = 0;
    b->winlessStreak = 0;
    b->currentRound = core::randomRange(0, kFirstRoundLimit);
    fillAll(b->careerBytesB.get(), jbyte{0});
    b->careerIntD = 0;
    b->upgradeLevelB = 0;
}

// The country whose pair a league writes: leagues 0-9 two to a country, 10-12 one each.
jint countryOf(const jint league) {
    return season::countryOfLeague(league);
}

jint shortAt(const runtime::ShortArray* const array, const jint at) {
    return array != nullptr && array->inBounds(at) ? (*array)[at] : kNoClub;
}

// ranked := the open competition's clubs in table order (count of them).
void rankOpenCompetition(runtime::ShortArray* const ranked, const jint count) {
    runtime::ByteArray* const order = season::sortStandings(count, 0, 0);
    const runtime::ShortArray* const teams = s()->competitionTeams;
    for (jint k = 0; k < count && k < ranked->length; ++k) {
        (*ranked)[k] = runtime::i2s(shortAt(teams, (*order)[k]));
    }
}

void setPair(const jint country, const jint champion, const jint second) {
    runtime::ShortArray* const pairs = s()->countryPairTeams;
    setShort(pairs, 2 * country, champion);
    setShort(pairs, 2 * country + 1, second);
}

// The cup winner (cupResults[16c]) replaces the runner-up unless the champion won the cup too.
void pairCupWinner(const jint country) {
    const jint winner = shortAt(s()->cupResults, kCupEntrants * country);
    if (winner != shortAt(s()->countryPairTeams, 2 * country)) {
        setShort(s()->countryPairTeams, 2 * country + 1, winner);
    }
}

// cupResults 144-159: the continental clubs not among the 16 collected from the bracket, in
// position order; at most up to entry 159.
void appendContinentalClubs() {
    runtime::ShortArray* const results = s()->cupResults;
    const runtime::ShortArray* const teams = s()->competitionTeams;
    if (results == nullptr || results->length < kCupResultsEnd) {
        runtime::log("settleSeasonResults: cupResults cannot hold the continental order");
        return;
    }
    std::fill_n(results->data() + kContinentalAppend, kCupResultsEnd - kContinentalAppend,
                static_cast<jshort>(kNoClub));
    jint next = kContinentalAppend;
    for (jint position = 0; position < kContinentalEntrants; ++position) {
        const jshort club = static_cast<jshort>(shortAt(teams, position));
        bool listed = false;
        for (jint at = kContinentalRow; at < next && !listed; ++at) {
            listed = (*results)[at] == club;
        }
        if (listed) {
            continue;
        }
        if (next >= kCupResultsEnd) {
            runtime::log("settleSeasonResults: continental club %d has no place left in cupResults",
                         club & 0xFFFF);
            continue;
        }
        (*results)[next++] = club;
    }
}

} // namespace

void resetCareer() {
    resetCompetitions();
    setupContinentalDraw();
    resetUserRecord();
}

void setupContinentalDraw() {
    runtime::ShortArray* const list = runtime::newShortArray(kWorkListLength);
    for (jint slot = 0; slot < kCountries; ++slot) {
        season::setupCompetitionList(list, slot);
    }
    runtime::ShortArray* const rows = s()->layoutRows;
    if (rows == nullptr || rows->length < kContinentalRow + kContinentalEntrants) {
        runtime::log("setupContinentalDraw: layoutRows cannot hold the continental row");
        return;
    }
    for (jint i = 0; i < kContinentalEntrants; ++i) {
        (*rows)[kContinentalRow + i] = runtime::i2s(i);
    }
    season::drawContinentalGroups(list);
}

void settleSeasonResults() {
    GameStatics* const b = s();
    const jint closing = b->previousUserDivision;
    if (closing < 0 || closing >= kLeagues) {
        runtime::log("settleSeasonResults: no league %d to close", closing);
        return;
    }
    runtime::ShortArray* const ranked = runtime::newShortArray(kContinentalEntrants);
    const jint closingCountry = countryOf(closing);

    // The user's league, national cup and continental cup from their records.
    season::openCompetition(0, 1);
    rankOpenCompetition(ranked, b->competitionSize);
    setPair(closingCountry, (*ranked)[0], (*ranked)[1]);
    season::copyLeagueTeams(ranked, closing, 1);
    season::openCompetition(0, 2);
    season::collectGroupClubs(kCupEntrants * closingCountry);
    pairCupWinner(closingCountry);
    season::openCompetition(0, 3);
    season::collectGroupClubs(kContinentalRow);
    appendContinentalClubs();
    b->viewingOwnLeague = 0;

    // The other leagues from their saved slots; a lower league keeps its order only.
    for (jint league = 0; league < kLeagues; ++league) {
        if (league == closing) {
            continue;
        }
        season::loadLeagueData(league, 1, 0);
        season::selectLeagueState(0, league, 0);
        b->secondLeague = league;
        rankOpenCompetition(ranked, b->competitionSize);
        if (league >= kTwoDivisionLeagues || league % 2 == 0) {
            setPair(countryOf(league), (*ranked)[0], (*ranked)[1]);
        }
        season::copyLeagueTeams(ranked, league, 1);
    }
    // The other countries' cups from their saved slots.
    for (jint country = 0; country < kCountries; ++country) {
        if (country == closingCountry) {
            continue;
        }
        b->secondLeague = country;
        runtime::ShortArray* const teams = b->competitionTeams;
        for (jint i = 0; i < kCupEntrants && teams != nullptr && i < teams->length; ++i) {
            (*teams)[i] = runtime::i2s(shortAt(b->layoutRows, kCupEntrants * country + i));
        }
        season::selectLeagueState(1, country, 0);
        season::collectGroupClubs(kCupEntrants * country);
        pairCupWinner(country);
    }
}

} // namespace game::info
