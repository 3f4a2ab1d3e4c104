// The settlement of a finished season (see SeasonSettlement.h).
#include "game/club/SeasonSettlement.h"

#include <algorithm>
#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerCondition.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/Log.h"

namespace game::club {

using namespace game::core;

namespace {

// Division indices run 0..12 over the 260 teams; every per-team table allocated here
// (ensureTeamTable) has one byte per team.
constexpr jint kTeams = 260;
constexpr jint kDivisions = 13;
// Divisions 0..9 form the two-division countries: even indices are upper divisions, odd ones
// lower, so country c owns 2c and 2c + 1.
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kTwoDivisionCountries = 5;
constexpr jint kSingleDivisionCupOffset = 5; // division d of 10..12 plays national cup d - 5
// Each national cup owns 16 consecutive entries of cupResults; the continental cup (index 8)
// starts at 8 * 16 = 128 and owns 32.
constexpr jint kCupEntries = 16;
constexpr jint kContinentalCup = 8;
constexpr jint kContinentalEntries = 32;
// The number of teams exchanged between an upper division and the lower division of its country
// each season.
constexpr jint kSwappedTeams = 3;
constexpr jint kNoTeam = -1;

// Results and prizes by the index a team holds in a cup's finishing order: winner, final,
// semi-final (2-3), quarter-final (4-7), earlier (8-15), earliest (16-31, the continental cup).
constexpr jint kNationalResults[] = {5, 4, 3, 2, 1};
// Indexed by resultBand: the winner takes 500 tens, the beaten finalist 300, semi-finalists 200,
// quarter-finalists 100, anyone earlier nothing.
constexpr jint kNationalPrizes[] = {500, 300, 200, 100, 0};
constexpr jint kContinentalResults[] = {5, 4, 3, 2, 1, 0};
constexpr jint kContinentalPrizes[] = {3000, 1600, 1200, 800, 400, 200};

// League outcomes: 10 marks an upper-division team that is not in its division, 14 a lower
// division's promoted three; each counts as another class against the expectation.
constexpr jint kOutcomeAbsent = 10;
constexpr jint kOutcomePromoted = 14;
constexpr jint kOutcomeChampion = 5;
// A promoted team's result is compared with its expectation as if it were 4; a team missing from
// its upper division counts as 0.
constexpr jint kPromotedCountsAs = 4;
constexpr jint kAbsentCountsAs = 0;

// The wage budget never exceeds this cap, and a floor never lifts it past the 16-bit field's top
// (kBudgetFieldMax).
constexpr jint kBudgetCap = 65000;
constexpr jint kFloorMarginLow = 100;
constexpr jint kFloorMarginHigh = 500;
constexpr jint kBudgetFieldMax = 0xFFFF;

// The user's money at the season's end decides which season-end payments he receives.
constexpr jint kFullPaymentLimit = 550000;
// Between the two limits the user gets kFixedPayment for both sponsorship and prizes; from this
// limit on, nothing.
constexpr jint kNoPaymentFrom = 600000;
constexpr jint kFixedPayment = 10000;

constexpr jint kFlagRatingLimit = 95;
constexpr jint kVeteranAge = 30;
constexpr jint kSkillMax = 99;
// Byte offsets in the player information record, read through infoByte when veterans decline.
constexpr jint kHeight = 24;
constexpr jint kWeight = 25;
constexpr jint kKeeperMask = 1;
// Ground values below 60 are counted 256 higher before squaring (groundSizeSquared).
constexpr jint kSmallGroundLimit = 60;
constexpr jint kSmallGroundAdd = 256;
// Every history byte is reset to this value when the user changes club.
constexpr jint kHistoryEmpty = 0xFF;
constexpr jint kHistoryYearBias = 39; // seasonYear + 39 keeps seasonYear - 2009 in its low byte

// Shorthand for the shared game state that every routine below reads and writes.
GameStatics* s() {
    return statics();
}

// Only odd indices below 10 are lower divisions; the single divisions 10..12 count as upper ones.
bool isLowerDivision(const jint division) {
    return division < kTwoDivisionLeagues && (division & 1) != 0;
}

// Both divisions of a country share a cup: divisions 2 and 3 play cup 1, single division 11 plays
// cup 6.
jint nationalCupOf(const jint division) {
    return division < kTwoDivisionLeagues ? division / 2 : division - kSingleDivisionCupOffset;
}

// Index of a cup index in the result tables: 0, 1, 2-3, 4-7, 8-15, 16-31.
jint resultBand(const jint index) {
    // Counts how many powers of two (1, 2, 4, 8, 16) do not exceed index: index 5 passes 1, 2 and
    // 4, giving band 3; index 0 passes none, giving 0.
    jint band = 0;
    for (jint limit = 1; index >= limit; limit <<= 1) {
        ++band;
    }
    return band;
}

// Returns the signed byte, so callers mask with 0xFF where an unsigned value is wanted; a missing
// table or index reads as 0.
jint byteAt(const runtime::ByteArray* const table, const jint index) {
    return table != nullptr && table->inBounds(index) ? (*table)[index] : 0;
}

// Allocates the per-team table on first use; later calls reuse the one already stored in the
// shared state.
runtime::ByteArray* ensureTeamTable(StaticRef<runtime::ByteArray>& table) {
    if (table == nullptr) {
        table = runtime::newByteArray(kTeams);
    }
    return table;
}

// One 32-entry buffer, sized for the continental cup, shared by both cup lookups; each lookup
// overwrites it.
runtime::ShortArray* cupScratch() {
    if (s()->cupResultScratch == nullptr) {
        s()->cupResultScratch = runtime::newShortArray(kContinentalEntries);
    }
    return s()->cupResultScratch;
}

// The index of team among the first count entries of the scratch; -1 when absent.
jint scratchIndexOf(const jint team, const jint count) {
    const runtime::ShortArray* const scratch = cupScratch();
    for (jint i = 0; i < count; ++i) {
        if ((*scratch)[i] == team) {
            return i;
        }
    }
    return -1;
}

// Returns the byte offset of the player's record, or -1 after logging when there are no records or
// the record would run past their end.
jint playerRecordAt(const jint player, const char* const caller) {
    const runtime::ByteArray* const records = s()->playerRecords;
    const jint at = player * kPlayerRecordBytes;
    if (records == nullptr || player < 0 || !holds(records, at, kPlayerRecordBytes)) {
        runtime::log("%s: player %d has no record", caller, player);
        return -1;
    }
    return at;
}

// Unsigned byte of the player's information record, 0 when the table or index is missing.
jint infoByte(const jint player, const jint index) {
    const runtime::ByteArray* const info = s()->playerInfoRecords;
    const jint at = player * kPlayerInfoBytes + index;
    return info != nullptr && info->inBounds(at) ? (*info)[at] & 0xFF : 0;
}

// Same contract as playerRecordAt for team records: the offset, or -1 after a log line.
jint teamRecordAt(const jint team, const char* const caller) {
    const runtime::ByteArray* const records = s()->teamRecords;
    if (records == nullptr || team < 0 || !holds(records, team * kTeamRecordBytes, kTeamRecordBytes)) {
        runtime::log("%s: team %d has no record", caller, team);
        return -1;
    }
    return team * kTeamRecordBytes;
}

// The strength class against which a result is measured: the number of thresholds the rank does
// not exceed, over base.
jint strengthClass(const runtime::ByteArray* const thresholds, const jint rank, const jint first,
                   const jint base) {
    // Example: thresholds {3, 5, 10}, rank 4, first 1, base 1: rank 4 is within 5 and within 10,
    // giving class 3. Entries before first are not counted.
    jint cls = base;
    for (jint i = first; thresholds != nullptr && i < thresholds->length; ++i) {
        if (rank <= ((*thresholds)[i] & 0xFF)) {
            ++cls;
        }
    }
    return cls;
}

// The change the difference d between result and expectation makes, from the four rules
// d < -2, d = -2, d = 1 and d >= 2.
jint expectationChange(const jint d, const jint muchWorse, const jint worse, const jint better,
                       const jint muchBetter) {
    // Differences of -1 and 0 change nothing; since only d == 1 pays better, d of 2 or more pays
    // muchBetter.
    if (d < -2) {
        return muchWorse;
    }
    if (d == -2) {
        return worse;
    }
    if (d == 1) {
        return better;
    }
    return d >= 2 ? muchBetter : 0;
}

// The sponsorship of a team of strength R, in tens of money units.
jint sponsorshipBonus(const jint strength) {
    // Strength 70 gives 500, 75 gives 1000, 76 jumps to 2000 and 80 gives 10000.
    if (strength <= 66) {
        return 100;
    }
    if (strength <= 75) {
        return (strength - 65) * 100;
    }
    return (strength - 75) * 2000;
}

} // namespace

// leagueTeamOrder holds the divisions back to back in index order, so a division's part starts
// after the sizes of all earlier ones: with 20 teams each, division 2 starts at index 40.
jint getDivisionPosition(const jint team, const jint division) {
    const runtime::ShortArray* const order = s()->leagueTeamOrder;
    const runtime::IntArray* const sizes = s()->leagueSizes;
    if (order == nullptr || sizes == nullptr || division < 0 || division >= sizes->length) {
        runtime::log("getDivisionPosition: no division %d", division);
        return 0;
    }
    jint first = 0;
    for (jint k = 0; k < division; ++k) {
        first += (*sizes)[k];
    }
    // The bounds check on order stops the scan early when leagueSizes claims more entries than the
    // table holds.
    for (jint i = 0; i < (*sizes)[division] && order->inBounds(first + i); ++i) {
        if ((*order)[first + i] == team) {
            return i + 1;
        }
    }
    return 0;
}

// The unit is 50 tens in an upper division and 5 in a lower one.
jint getLeaguePrize(const jint team) {
    const jint division = season::leagueOfTeam(team);
    const jint p = getDivisionPosition(team, division);
    const jint unit = isLowerDivision(division) ? 5 : 50;
    // First place pays 30 units (1500 in an upper division); positions 2..17 pay 19 - p units (2
    // gives 850, 17 gives 100), and any lower place pays one unit.
    if (p <= 1) {
        return unit * 30;
    }
    return p <= 17 ? (19 - p) * unit : unit;
}

jint getLeagueOutcome(const jint team) {
    const jint division = season::leagueOfTeam(team);
    const jint p = getDivisionPosition(team, division);
    // In a lower division the top three (position 0 included) are promoted; the other places fall
    // through to the same scale as an upper division from position 4 on.
    if (isLowerDivision(division)) {
        if (p <= 3) {
            return kOutcomePromoted;
        }
    } else if (p == 0) {
        return kOutcomeAbsent;
    } else if (p == 1) {
        return kOutcomeChampion;
    } else if (p <= 3) {
        return 4;
    }
    if (p <= 6) {
        return 3;
    }
    // Positions 4..6 give 3, 7..10 give 2, and any lower place gives 1.
    return p <= 10 ? 2 : 1;
}

void copyCupResults(runtime::ShortArray* const buffer, const jint cup, const jboolean store) {
    runtime::ShortArray* const results = s()->cupResults;
    // Cups 0..7 copy 16 entries, cup 8 copies 32, both starting at cup * 16 in cupResults.
    const jint count = cup == kContinentalCup ? kContinentalEntries : kCupEntries;
    const jint first = cup * kCupEntries;
    // Any out-of-range cup, missing table, too-short buffer or block running past cupResults only
    // logs; buffer and cupResults are left untouched.
    if (buffer == nullptr || results == nullptr || cup < 0 || cup > kContinentalCup ||
        !holds(results, first, count) || buffer->length < count) {
        runtime::log("copyCupResults: cup %d cannot be copied", cup);
        return;
    }
    for (jint i = 0; i < count; ++i) {
        if (store) {
            (*results)[first + i] = (*buffer)[i];
        } else {
            (*buffer)[i] = (*results)[first + i];
        }
    }
}

jint getNationalCupResult(const jint team, const jboolean asPrize) {
    runtime::ShortArray* const scratch = cupScratch();
    // The scratch is filled with -1 first, so if the copy is refused no team can match an entry
    // left by an earlier call.
    std::fill_n(scratch->data(), scratch->length, static_cast<runtime::jshort>(kNoTeam));
    copyCupResults(scratch, nationalCupOf(season::leagueOfTeam(team)), false);
    // A team that is not among the 16 entries of its cup gets result and prize 0.
    const jint index = scratchIndexOf(team, kCupEntries);
    if (index < 0) {
        return 0;
    }
    const jint band = resultBand(index);
    return asPrize ? kNationalPrizes[band] : kNationalResults[band];
}

jint getContinentalCupResult(const jint team, const jboolean asPrize) {
    // Here the whole 32-entry scratch is replaced by the copy, so no clearing precedes it.
    copyCupResults(cupScratch(), kContinentalCup, false);
    const jint index = scratchIndexOf(team, kContinentalEntries);
    if (index < 0) {
        return 0;
    }
    const jint band = resultBand(index);
    return asPrize ? kContinentalPrizes[band] : kContinentalResults[band];
}

jint cupStrengthClass(const jint team) {
    // The group rank is read unsigned; the first threshold byte decides the base: a rank above it
    // starts at class 1, any other at 2, and counting then starts at the second threshold.
    const jint k = byteAt(s()->teamGroupRanks, team) & 0xFF;
    const runtime::ByteArray* const thresholds = s()->cupExpectationThresholds;
    const jint first = thresholds != nullptr && thresholds->length > 0 ? (*thresholds)[0] & 0xFF : 0;
    return strengthClass(thresholds, k, 1, k > first ? 1 : 2);
}

jint continentalStrengthClass(const jint team) {
    const runtime::ShortArray* const ranks = s()->teamRanks;
    // A team with no entry in teamRanks is measured as rank 0, which does not exceed any
    // threshold.
    const jint r = ranks != nullptr && ranks->inBounds(team) ? (*ranks)[team] : 0;
    return strengthClass(s()->continentalExpectationThresholds, r, 0, 0);
}

jint groundSizeSquared(const jint team) {
    // Example: a value of 50 becomes 306 and gives 93636; a value of 60 gives 3600.
    jint v = getTeamStadiumValue(team);
    if (v < kSmallGroundLimit) {
        v += kSmallGroundAdd;
    }
    return v * v;
}

void computeCupExpectations() {
    runtime::ByteArray* const expectations = ensureTeamTable(s()->cupExpectations);
    for (jint t = 0; t < kTeams; ++t) {
        // The expectation lies halfway from the cup result currently stored in cupResults toward
        // the strength class, rounded down by the shift: result 1 and class 4 give 2; result 5 and
        // class 2 give 5 + (-3 >> 1) = 3.
        const jint c = getNationalCupResult(t, false);
        const jint cls = cupStrengthClass(t);
        (*expectations)[t] = runtime::i2b(c + ((cls - c) >> 1));
    }
    // The user's value is copied only when userTeam is a valid team index.
    if (s()->userTeam >= 0 && s()->userTeam < kTeams) {
        s()->userCupExpectation = (*expectations)[s()->userTeam];
    }
}

void computeContinentalExpectations() {
    runtime::ByteArray* const expectations = ensureTeamTable(s()->continentalExpectations);
    for (jint t = 0; t < kTeams; ++t) {
        // Same halfway rule as computeCupExpectations, using the continental result and class.
        const jint c = getContinentalCupResult(t, false);
        const jint cls = continentalStrengthClass(t);
        (*expectations)[t] = runtime::i2b(c + ((cls - c) >> 1));
    }
    if (s()->userTeam >= 0 && s()->userTeam < kTeams) {
        s()->userContinentalExpectation = (*expectations)[s()->userTeam];
    }
}

void updateWageBudget(const jint team) {
    // Every adjustment below is a share of the budget at entry (p), so their order does not
    // compound.
    const jint p = getTeamField60(team);
    jint budget = p;

    // A missing upper-division team loses a third and is then compared as outcome 0; a promoted
    // team gains half and is compared as 4. Example: p 10000, champion, clubStars 3: +1000 for the
    // title, and d = 2 gives +2000.
    jint outcome = getLeagueOutcome(team);
    if (outcome == kOutcomeAbsent) {
        budget -= p / 3;
        outcome = kAbsentCountsAs;
    }
    if (outcome == kOutcomePromoted) {
        budget += p >> 1;
        outcome = kPromotedCountsAs;
    }
    if (outcome == kOutcomeChampion) {
        budget += p / 10;
    }
    budget += expectationChange(outcome - byteAt(s()->clubStars, team), (-2 * p) / 10, -(p / 10), p / 10,
                                2 * p / 10);

    // Winning the national cup adds 5% of p, and the difference from cupExpectations adds or
    // removes up to 10%.
    const jint cup = getNationalCupResult(team, false);
    if (cup == 5) {
        budget += p * 5 / 100;
    }
    budget +=
        expectationChange(cup - byteAt(s()->cupExpectations, team), -(p / 10), -(p / 20), p / 20, p / 10);

    const jint continental = getContinentalCupResult(team, false);
    // The continental cup weighs three times as much: 15% for winning and up to 30% against
    // continentalExpectations.
    if (continental == 5) {
        budget += p * 15 / 100;
    }
    budget += expectationChange(continental - byteAt(s()->continentalExpectations, team), (-3 * p) / 10,
                                (-15 * p) / 100, p * 15 / 100, 3 * p / 10);

    budget = std::min(budget, kBudgetCap);
    // The floor compares with userWageTotal for every team it updates, and the margin comes from
    // randomRange(100, 500).
    if (budget < s()->userWageTotal) {
        // Held within the 16-bit field: a wage total near its top must not wrap the budget to 0.
        budget =
            std::min(kBudgetFieldMax, s()->userWageTotal + randomRange(kFloorMarginLow, kFloorMarginHigh));
    }
    setTeamField60(team, budget);
}

void settleSeasonFinances(const jint team) {
    // Computed in 32 bits: a strong club's bonus no longer wraps to a loss.
    const jint bonus = sponsorshipBonus(getTeamStrength(team, false));
    // Both cup prizes and the league prize are in tens, the same unit as a computer team's funds
    // field.
    const jint prizes =
        getContinentalCupResult(team, true) + getNationalCupResult(team, true) + getLeaguePrize(team);
    GameStatics* const block = s();
    if (team != block->userTeam) {
        const jint at = teamRecordAt(team, "settleSeasonFinances");
        if (at < 0) {
            return;
        }
        // The field holds 16 bits: a sum beyond them is held at its bounds, not wrapped.
        const jint funds = std::clamp(readShortBE(block->teamRecords, at + team::kFunds) + prizes + bonus,
                                      static_cast<jint>(INT16_MIN), static_cast<jint>(INT16_MAX));
        (*block->teamRecords)[at + team::kFunds] = runtime::i2b(funds >> 8);
        (*block->teamRecords)[at + team::kFunds + 1] = runtime::i2b(funds);
        return;
    }
    // From here on only the user's team: its figures go into the season-end fields instead of a
    // record.
    block->seasonEndFunds = getTeamFunds(team);
    if (block->seasonEndFunds <= kFullPaymentLimit) {
        // With funds at or below 550000, sponsorship is the bonus's magnitude and prizes are
        // converted from tens by multiplying by 10.
        block->sponsorIncome = bonus < 0 ? -bonus : bonus;
        // A user who leaves for another club takes none of this club's prizes with him.
        block->prizeIncome = block->pendingTeam == kNoTeam ? prizes * team::kFundsUnit : 0;
    } else if (block->seasonEndFunds >= kNoPaymentFrom) {
        block->sponsorIncome = 0;
        block->prizeIncome = 0;
    } else {
        block->sponsorIncome = kFixedPayment;
        block->prizeIncome = kFixedPayment;
    }
    // The user's base is rebuilt from the season-end money and both incomes, and the month's in
    // and out counters restart at 0.
    block->userFundsBase = block->prizeIncome + block->seasonEndFunds + block->sponsorIncome;
    block->userFundsIn = 0;
    block->userFundsOut = 0;
}

void payMonthlyWages() {
    GameStatics* const block = s();
    for (jint team = 0; team < kTeams; ++team) {
        if (team == block->userTeam) {
            // The user's club pays only its stored wage total; its squad is not summed here.
            block->userFundsOut += block->userWageTotal;
            continue;
        }
        const jint at = teamRecordAt(team, "payMonthlyWages");
        if (at < 0) {
            continue;
        }
        jint wages = 0;
        // Empty slots give a negative id and are skipped; each filled slot adds the player's wage
        // field.
        for (jint slot = 0; slot < kSquadSlots; ++slot) {
            const jint player = getTeamPlayerId(team, slot);
            if (player >= 0) {
                wages += getPlayerField2(player);
            }
        }
        // The field counts tens; the wages are rounded to them.
        const jint tens = (wages + team::kFundsUnit / 2) / team::kFundsUnit;
        const jint funds = std::clamp(readShortBE(block->teamRecords, at + team::kFunds) - tens,
                                      static_cast<jint>(INT16_MIN), static_cast<jint>(INT16_MAX));
        (*block->teamRecords)[at + team::kFunds] = runtime::i2b(funds >> 8);
        (*block->teamRecords)[at + team::kFunds + 1] = runtime::i2b(funds);
    }
}

void applyPromotionRelegation(const jboolean trackUser) {
    GameStatics* const block = s();
    runtime::ShortArray* const order = block->leagueTeamOrder;
    const runtime::IntArray* const starts = block->leagueStarts;
    // leagueStarts must cover indices up to 9, the last lower division.
    if (order == nullptr || starts == nullptr || starts->length < kTwoDivisionLeagues) {
        runtime::log("applyPromotionRelegation: the league tables are missing");
        return;
    }
    for (jint c = 0; c < kTwoDivisionCountries; ++c) {
        // b is the start of the lower division; the upper division's bottom three are taken as the
        // three entries just before it, so the two divisions must lie next to each other in the
        // order.
        const jint b = (*starts)[2 * c + 1];
        if (!holds(order, b - kSwappedTeams, 2 * kSwappedTeams)) {
            runtime::log("applyPromotionRelegation: division %d starts outside the table", 2 * c + 1);
            continue;
        }
        for (jint k = 0; k < kSwappedTeams; ++k) {
            // The k-th place of the lower division swaps with the k-th of the upper division's
            // last three: with 20 upper teams, the lower champion takes place 18.
            const runtime::jshort promoted = (*order)[b + k];
            const runtime::jshort relegated = (*order)[b - kSwappedTeams + k];
            (*order)[b + k] = relegated;
            (*order)[b - kSwappedTeams + k] = promoted;
            // A promoted user moves from division 2c + 1 to 2c, hence the decrement; a relegated
            // user moves the other way.
            if (trackUser && promoted == block->userTeam) {
                --block->userLeague;
            } else if (trackUser && relegated == block->userTeam) {
                ++block->userLeague;
            }
        }
    }
}

void applyTeamChange() {
    GameStatics* const block = s();
    // previousUserDivision must be saved before userLeague is recomputed from the new team.
    block->userTeam = block->pendingTeam;
    block->previousUserDivision = block->userLeague;
    block->matchDayMarker = false;
    block->userLeague = season::leagueOfTeam(block->userTeam);
    for (runtime::ByteArray* const history :
         {block->leaguePositionHistory.get(), block->nationalCupHistory.get(),
          block->continentalCupHistory.get(), block->otherFinalHistory.get()}) {
        if (history != nullptr) {
            std::fill_n(history->data(), history->length, runtime::i2b(kHistoryEmpty));
        }
    }
    // The byte keeps only the low 8 bits of the sum.
    block->seasonYearOffset = runtime::i2b(block->seasonYear + kHistoryYearBias);
    // Runs last because it reads the userTeam just set.
    resetUserSeasonValues();
}

void resetUserSeasonValues() {
    GameStatics* const block = s();
    // The new club's transfer money starts from nothing; its next ground upgrade from the first
    // price.
    block->transferIncome = 0;
    block->transferSpent = 0;
    block->transferBudget = 0;
    // The upgrade price starts again at the first step for the new club.
    block->upgradeCost = season::kFirstUpgradeCost;
    const jint team = block->userTeam;
    const runtime::ByteArray* const table = block->teamByteTable;
    // The team byte table holds two bytes per team, the setting read here being the first; a team
    // without its pair only logs, leaving the transfer counters and upgrade price already reset.
    if (table == nullptr || team < 0 || !holds(table, 2 * team, 2)) {
        runtime::log("resetUserSeasonValues: team %d has no entry in the team byte table", team);
        return;
    }
    // The setting is the new club's own, as its entry holds it (currentTeamByte is still the old
    // club's): the next save writes currentTeamByte back into the new club's entry.
    block->userTeamSetting = runtime::i2b(getTeamByte(team, 0));
    block->currentTeamByte = block->userTeamSetting;
    block->upgradeSizeSquared = groundSizeSquared(team);
}

void declineVeteranAttributes() {
    static constexpr jint kDeclined[] = {6, 10, 8, 7};
    GameStatics* const block = s();
    // Only the first playerCount - kFreePlayers players are aged; a player of 30 or younger, or
    // one without a record, is skipped.
    for (jint p = 0; p < block->playerCount - kFreePlayers; ++p) {
        const jint age = getPlayerAge(p);
        const jint at = age > kVeteranAge ? playerRecordAt(p, "declineVeteranAttributes") : -1;
        if (at < 0) {
            continue;
        }
        runtime::ByteArray* const records = block->playerRecords;
        const jint a = (*records)[at + 8] & player::kSkillMask;
        // q is computed once from byte 8 before any skill changes and is 0 unless 3a - height +
        // weight - 20 reaches 400: a = 80, height 180, weight 75 give 115 >> 2 = 28, and 28 / 100
        // = 0.
        const jint q = ((3 * a - infoByte(p, kHeight) + infoByte(p, kWeight) - 20) >> 2) / 100;
        for (const jint index : kDeclined) {
            const jint old = (*records)[at + index];
            // Within 0..99 as the weekly development keeps skills; bit 7 is a mark of its own.
            const jint skill = std::clamp((old & player::kSkillMask) + q - age / 2 + 14, 0, kSkillMax);
            (*records)[at + index] = runtime::i2b((old & player::kBidMark) | skill);
        }
    }
}

void updateSkillFlags() {
    GameStatics* const block = s();
    for (jint p = 0; p < block->playerCount; ++p) {
        const jint at = playerRecordAt(p, "updateSkillFlags");
        if (at < 0) {
            return;
        }
        const runtime::ByteArray* const records = block->playerRecords;
        // Nine flags: bits 0..7 in byte 12 and bit 8 in bit 0 of byte 13; the other bits of byte
        // 13 are kept on the write below.
        const jint flags = (((*records)[at + player::kSkillFlags] & 0xFF) |
                            (((*records)[at + player::kSkillFlags + 1] & 1) << 8));
        if (flags == 0 || getPlayerAge(p) <= kVeteranAge) {
            continue;
        }
        jint rating[kSkillFlagCount];
        // Ratings are computed for goalkeepers when the value readRecord28Int returns equals 1.
        skillFlagRatings(p, readRecord28Int(p) == kKeeperMask, rating);
        jint kept = flags;
        for (jint k = 0; k < kSkillFlagCount; ++k) {
            // A set flag is cleared when its rating is below 95; flags already clear stay clear,
            // so this never sets a flag.
            if ((kept & (1 << k)) != 0 && rating[k] < kFlagRatingLimit) {
                kept &= ~(1 << k);
            }
        }
        runtime::ByteArray* const out = block->playerRecords;
        (*out)[at + player::kSkillFlags] = runtime::i2b(kept);
        (*out)[at + player::kSkillFlags + 1] =
            runtime::i2b(((*out)[at + player::kSkillFlags + 1] & ~1) | (kept >> 8));
    }
}

} // namespace game::club
