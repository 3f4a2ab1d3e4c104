// The new-career reset on the sample data: every field's value after it, the first season's pairs
// and cup winners in their countries, the continental draw it ends with; and the club chooser's
// thirds of every league (band sizes, ties in league order, each league's bands a partition); the
// settlement's continental order ending at the last entry of its table.
#include "game/screens/info/career/CareerReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/screens/info/career/ClubThirds.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"

namespace game::info::career_reset_test {
namespace {

using runtime::jbyte;
using runtime::jshort;

constexpr jint kSampleTeam = 3;

GameStatics* s() {
    return statics();
}

// Every entry of the array equals value.
template <typename Array> bool allEqual(const Array* const array, const jint value) {
    // Returns false for a null array, so a field the reset should have allocated fails its case
    // instead of crashing the test. A non-null empty array passes, because all_of over an empty
    // range is true.
    return array != nullptr &&
           std::all_of(array->data(), array->data() + array->length, [&](auto v) { return v == value; });
}

// Entries from..to-1 of the array all equal value.
bool allEqualFrom(const runtime::ShortArray* const array, const jint from, const jint to, const jint value) {
    // Has no null check, so the caller must pass an existing array, and from..to must lie inside
    // it; an empty range (from == to) gives true.
    return std::all_of(array->data() + from, array->data() + to, [&](const jshort v) { return v == value; });
}

// Each test starts from a freshly loaded new game for kSampleTeam, so the sample layout and league
// tables are in place before any reset or settlement runs.
class CareerResetTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        loadNewGame(kSampleTeam);
    }
    // Gives every field the reset writes a value other than its reset value.
    static void disturb() {
        // Each value here differs from what EveryFieldTakesItsNewCareerValue expects after
        // resetCareer, so a field the reset skipped shows up as a failing case: for example
        // seasonYear 2013 against 2009, careerFlagA 0 against 1, careerFlagF 0 against 1.
        GameStatics* const b = s();
        b->userTeam = 7;
        b->careerFlagA = 0;
        b->monthIndex = 4;
        b->matchDayIndex = 3;
        b->seasonYear = 2013;
        b->dayStarted = 1;
        b->roundFlagLeague = b->roundFlagCup = b->roundFlagContinental = 1;
        b->earlyCupFlag0 = b->earlyCupFlag1 = b->earlyCupFlag2 = 1;
        b->userInCup = 0;
        std::fill_n(b->leagueTeamOrder->data(), b->leagueTeamOrder->length, jshort{5});
        std::fill_n(b->groupTableA->data(), b->groupTableA->length, jshort{9});
        std::fill_n(b->groupTableB->data(), b->groupTableB->length, jshort{9});
        std::fill_n(b->calendarMarks->data(), b->calendarMarks->length, jshort{9});
        // Fixture entries are set to 0 because the reset must leave every entry at -1, and 0 is a
        // value that check rejects.
        std::fill_n(b->fixtureTable->data(), b->fixtureTable->length, jshort{0});
        b->infoValueIndex = 4;
        b->careerShortC = 4;
        b->userLeagueExpectation = b->userCupExpectation = b->userContinentalExpectation = 3;
        b->userFundsIn = b->userFundsOut = b->userFundsBase = b->userWageTotal = 1000;
        std::fill_n(b->stateRecordUsed->data(), b->stateRecordUsed->length, jbyte{1});
        std::fill_n(b->seasonPositionSeries->data(), b->seasonPositionSeries->length, jbyte{2});
        std::fill_n(b->leaguePositionHistory->data(), b->leaguePositionHistory->length, jbyte{2});
        std::fill_n(b->cupStatus->data(), b->cupStatus->length, jbyte{2});
        std::fill_n(b->teamRanking->data(), b->teamRanking->length, jshort{2});
        std::fill_n(b->userBalance->data(), b->userBalance->length, 2);
        // Both arrays are nulled so that the cases for them pass only if the reset allocates them
        // again, each with length 3.
        b->cupRoundReached = nullptr;
        b->resultRound = nullptr;
        b->careerFlagB = b->careerFlagC = b->careerFlagD = b->careerFlagE = 1;
        b->careerFlagF = 0;
        b->pendingTeam = 12;
        b->upgradesBought = b->upgradeLevelB = b->careerIntD = 2;
        b->winStreak = b->unbeatenStreak = b->lossStreak = b->winlessStreak = 2;
        // A value below the 0..16 range that the first-round case demands, so an untouched
        // currentRound fails.
        b->currentRound = -5;
        // An earlier career's guide, three steps on (a save loaded at start-up brings it).
        b->guideStep = 3;
        // The badges of an earlier career's last fixture.
        b->badgeStrip = core::createMutableImage(42, 56);
    }
};

TEST_F(CareerResetTest, EveryFieldTakesItsNewCareerValue) {
    // disturb must run before resetCareer; otherwise the new game's own values could already match
    // and the cases would prove nothing about the reset.
    disturb();
    resetCareer();
    GameStatics* const b = s();
    struct Case {
        const char* field;
        std::function<bool()> holds;
    };
    // Each case is a predicate over b, captured by reference, labelled with the field it checks;
    // userTeam and pendingTeam are masked with 0xFFFF, so a 16-bit -1 and 65535 both pass.
    const Case cases[] = {
        {"userTeam 65535", [&] { return (b->userTeam & 0xFFFF) == 0xFFFF; }},
        {"cupEntryFlag", [&] { return b->cupEntryFlag == 1; }},
        {"careerFlagA 1", [&] { return b->careerFlagA == 1; }},
        {"month and day 0", [&] { return b->monthIndex == 0 && b->matchDayIndex == 0; }},
        {"seasonYear 2009", [&] { return b->seasonYear == 2009; }},
        {"day not started", [&] { return b->dayStarted == 0; }},
        {"no competition started",
         [&] { return !b->roundFlagLeague && !b->roundFlagCup && !b->roundFlagContinental; }},
        {"pairing rounds open", [&] { return !b->earlyCupFlag0 && !b->earlyCupFlag1 && !b->earlyCupFlag2; }},
        {"in the continental cup", [&] { return b->userInCup == 1; }},
        {"league order identity",
         [&] {
             // The identity check: entry i must equal i for every index, for example entry 5 holds
             // 5, undoing the 5s that disturb wrote.
             for (jint i = 0; i < b->leagueTeamOrder->length; ++i) {
                 if ((*b->leagueTeamOrder)[i] != i) {
                     return false;
                 }
             }
             return true;
         }},
        {"pairing clubs 65535",
         [&] { return allEqual(b->groupTableA.get(), -1) && allEqual(b->groupTableB.get(), -1); }},
        {"calendar marks 0", [&] { return allEqual(b->calendarMarks.get(), 0); }},
        {"no fixture badges of the earlier career", [&] { return b->badgeStrip == nullptr; }},
        {"no friendly but two",
         [&] {
             const auto* const f = b->fixtureTable.get();
             // Counting -1 and comparing with the length requires every fixture entry to be -1,
             // with none left at disturb's 0.
             return std::count(f->data(), f->data() + f->length, jshort{-1}) == f->length;
         }},
        {"bonus and careerShortC 0", [&] { return b->infoValueIndex == 0 && b->careerShortC == 0; }},
        {"expectations 0",
         [&] {
             return b->userLeagueExpectation == 0 && b->userCupExpectation == 0 &&
                    b->userContinentalExpectation == 0;
         }},
        {"season money 0",
         [&] {
             return b->userFundsIn == 0 && b->userFundsOut == 0 && b->userFundsBase == 0 &&
                    b->userWageTotal == 0;
         }},
        {"no state slot used", [&] { return allEqual(b->stateRecordUsed.get(), 0); }},
        {"position series 255", [&] { return allEqual(b->seasonPositionSeries.get(), -1); }},
        {"history 255",
         [&] {
             return allEqual(b->leaguePositionHistory.get(), -1) &&
                    allEqual(b->nationalCupHistory.get(), -1) &&
                    allEqual(b->continentalCupHistory.get(), -1) && allEqual(b->otherFinalHistory.get(), -1);
         }},
        {"history seasons 0", [&] { return b->seasonYearOffset == 0; }},
        {"knockout rounds made, 255",
         [&] {
             // The null check comes first, so the length and contents are read only from an array
             // the reset actually created.
             return b->cupRoundReached != nullptr && b->cupRoundReached->length == 3 &&
                    allEqual(b->cupRoundReached.get(), -1);
         }},
        {"result rounds made", [&] { return b->resultRound != nullptr && b->resultRound->length == 3; }},
        {"season results 255", [&] { return allEqual(b->cupStatus.get(), -1); }},
        {"ranking 65535", [&] { return allEqual(b->teamRanking.get(), -1); }},
        {"finance series -1",
         [&] {
             return allEqual(b->userBalance.get(), -1) && allEqual(b->userFundsSummary.get(), -1) &&
                    allEqual(b->userProjection.get(), -1);
         }},
        {"guide starts at entry 7, from its first step",
         [&] {
             // Only the first nine bytes of progressFlags are compared, and guideStep must return
             // to 0 from the 3 that disturb set.
             const std::vector<jbyte> want{8, 8, 0, 0, 0, 0, 3, 0, 0};
             return std::equal(want.begin(), want.end(), b->progressFlags->data()) && b->guideStep == 0;
         }},
        {"career flags B-E 0, F 1",
         [&] {
             return b->careerFlagB == 0 && b->careerFlagC == 0 && b->careerFlagD == 0 &&
                    b->careerFlagE == 0 && b->careerFlagF == 1;
         }},
        {"no pending team", [&] { return (b->pendingTeam & 0xFFFF) == 0xFFFF; }},
        {"upgrades and careerIntD 0",
         [&] { return b->upgradesBought == 0 && b->upgradeLevelB == 0 && b->careerIntD == 0; }},
        {"streaks 0",
         [&] {
             return b->winStreak == 0 && b->unbeatenStreak == 0 && b->lossStreak == 0 &&
                    b->winlessStreak == 0;
         }},
        {"first round 0..16", [&] { return b->currentRound >= 0 && b->currentRound <= 16; }},
        {"pairs of the first season",
         [&] {
             // The four-iterator std::equal also compares lengths, so countryPairTeams must have
             // exactly as many entries as kFirstSeasonPairs, not just a matching prefix.
             return std::equal(std::begin(kFirstSeasonPairs), std::end(kFirstSeasonPairs),
                               b->countryPairTeams->data(),
                               b->countryPairTeams->data() + b->countryPairTeams->length);
         }},
        {"continental holders", [&] { return (*b->cupResults)[128] == 0 && (*b->cupResults)[129] == 1; }},
    };
    // EXPECT rather than ASSERT, so every field that failed is reported in one run, each labelled
    // by its case name.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds()) << c.field;
    }
}

// The first season's pairs and cup winners belong to their countries in the sample layout, and
// the continental draw the reset ends with holds 32 different clubs.
TEST_F(CareerResetTest, TheFirstSeasonsClubsLieInTheirCountries) {
    resetCareer();
    GameStatics* const b = s();
    for (jint c = 0; c < 8; ++c) {
        for (jint k = 0; k < 2; ++k) {
            // Two pair entries per country: entries 2c and 2c+1 belong to country c, for example
            // entries 6 and 7 to country 3.
            EXPECT_EQ(season::countryOfTeam((*b->countryPairTeams)[2 * c + k]), c)
                << "pair entry " << 2 * c + k;
        }
    }
    for (jint c = 0; c < 6; ++c) {
        // cupResults has a stride of 16 per country: entry 16c holds country c's cup winner, for
        // countries 0 to 5 only.
        EXPECT_EQ(season::countryOfTeam((*b->cupResults)[16 * c]), c) << "cup winner of country " << c;
    }
    std::set<jint> continental;
    // Entries 128 to 159 of layoutRows are the continental draw; a set of size 32 means no club
    // appears twice in it.
    for (jint i = 128; i < 160; ++i) {
        continental.insert((*b->layoutRows)[i]);
    }
    EXPECT_EQ(continental.size(), 32U);
    for (jint c = 0; c < 8; ++c) {
        std::set<jint> cup;
        for (jint i = 0; i < 16; ++i) {
            // Rows 16c to 16c+15 are country c's cup list; each club must belong to c, and a set
            // size of 16 means none repeats.
            cup.insert((*b->layoutRows)[16 * c + i]);
            EXPECT_EQ(season::countryOfTeam((*b->layoutRows)[16 * c + i]), c) << "cup list of country " << c;
        }
        EXPECT_EQ(cup.size(), 16U) << "cup list of country " << c;
    }
}

TEST_F(CareerResetTest, TheContinentalOrderEndsAtTheTablesLastEntry) {
    // Captures log lines so the overflow messages for the clubs that found no place can be checked
    // after settlement.
    runtime::LogCapture log;
    GameStatics* const b = s();
    // A continental record whose bracket reached no stage: none of its 32 clubs is collected in
    // entries 128-143, so all 32 are left to follow from entry 144 on.
    b->roundFlagContinental = 1;
    b->competitionSize = 32;
    // The 32 clubs are numbered 100 to 131, so their positions in cupResults can be read straight
    // off their numbers.
    for (jint i = 0; i < 32; ++i) {
        (*b->competitionTeams)[i] = static_cast<jshort>(100 + i);
    }
    std::fill_n(b->cupBracket->data(), b->cupBracket->length, jbyte{-1});
    // Saves the state built above, so settleSeasonResults finds this continental record when it
    // runs.
    season::saveCompetitionState370(3);
    b->previousUserDivision = season::leagueOfTeam(kSampleTeam);
    // With length 160, index 159 is the last entry, so entries 144 to 159 give room for exactly 16
    // clubs.
    ASSERT_EQ(b->cupResults->length, 160);
    settleSeasonResults();
    // No stage was reached, so nothing is written to entries 128 to 143 and they keep -1.
    EXPECT_TRUE(allEqualFrom(b->cupResults, 128, 144, -1));
    for (jint i = 0; i < 16; ++i) {
        // The clubs fill from entry 144 in order: 100 goes to 144, and so on up to 115 at 159,
        // where the table ends.
        EXPECT_EQ((*b->cupResults)[144 + i], 100 + i) << "entry " << 144 + i;
    }
    // The other 32 - 16 = 16 clubs, 116 to 131, have no entry left, and each must be logged by
    // number.
    for (jint club = 116; club < 132; ++club) {
        EXPECT_TRUE(log.contains("settleSeasonResults: continental club " + std::to_string(club) +
                                 " has no place left in cupResults"))
            << club;
    }
}

TEST(ClubThirdsBandsTest, BandSizesFollowTheRemainder) {
    struct Case {
        jint clubs;
        BandSizes want;
    };
    // The expected sizes follow one rule: each band gets n/3; a remainder of 1 goes to the middle
    // band (16 → 5,6,5), and a remainder of 2 gives one extra each to top and bottom (20 → 7,6,7;
    // 2 → 1,0,1).
    for (const Case& c : {Case{20, {7, 6, 7}}, Case{18, {6, 6, 6}}, Case{16, {5, 6, 5}}, Case{2, {1, 0, 1}},
                          Case{0, {0, 0, 0}}}) {
        const BandSizes got = bandSizesOf(c.clubs);
        EXPECT_EQ(got.top, c.want.top) << c.clubs;
        EXPECT_EQ(got.middle, c.want.middle) << c.clubs;
        EXPECT_EQ(got.bottom, c.want.bottom) << c.clubs;
    }
}

// Each league's three bands on the sample layout: their sizes, a partition of its clubs, every
// club of a higher band at least as strong as every club of a lower one, equal strengths in
// league order.
TEST_F(CareerResetTest, TheThirdsSplitEveryLeagueByStrength) {
    resetCareer();
    // The lists are built after resetCareer, so they rest on the league layout and rank values the
    // reset leaves.
    buildPreparedClubLists();
    GameStatics* const b = s();
    ASSERT_NE(b->preparedTopThird.get(), nullptr);
    ASSERT_NE(b->clubMarksBytes.get(), nullptr);
    // One mark byte per entry of leagueTeamOrder, and all of them must be zero after the build.
    EXPECT_EQ(b->clubMarksBytes->length, b->leagueTeamOrder->length);
    EXPECT_TRUE(allEqual(b->clubMarksBytes.get(), 0));
    for (jint league = 0; league < 13; ++league) {
        // Band entries are club indexes 0..n-1 within the league; first is the offset added to
        // reach the same club in teamRankValues.
        const jint n = (*b->leagueSizes)[league];
        const jint first = (*b->leagueStarts)[league];
        const BandSizes sizes = bandSizesOf(n);
        runtime::ObjectArray* const lists[] = {b->preparedTopThird, b->preparedMiddleThird,
                                               b->preparedBottomThird};
        const jint want[] = {sizes.top, sizes.middle, sizes.bottom};
        std::vector<jint> ranked; // the clubs band after band
        for (jint band = 0; band < 3; ++band) {
            const auto* const list = static_cast<runtime::IntArray*>((*lists[band])[league]);
            ASSERT_EQ(list->length, want[band]) << "league " << league << " band " << band;
            // Each band is stored in league (index) order, not strength order, so the strength
            // checks below work on the concatenated list.
            EXPECT_TRUE(std::is_sorted(list->data(), list->data() + list->length)) << "league order";
            ranked.insert(ranked.end(), list->data(), list->data() + list->length);
        }
        std::vector<jint> all = ranked;
        std::sort(all.begin(), all.end());
        std::vector<jint> clubs(static_cast<std::size_t>(n));
        for (jint k = 0; k < n; ++k) {
            clubs[static_cast<std::size_t>(k)] = k;
        }
        // The sorted concatenation equals 0..n-1, so every club lies in exactly one band, with
        // none missing or duplicated.
        EXPECT_EQ(all, clubs) << "league " << league << ": the bands are not a partition";
        // Band boundaries: the weakest of a band is not weaker than the strongest of the next.
        auto strength = [&](const jint k) { return (*b->teamRankValues)[first + k] & 0xFF; };
        for (std::size_t i = 0; i + 1 < ranked.size(); ++i) {
            const bool boundary = i + 1 == static_cast<std::size_t>(sizes.top) ||
                                  i + 1 == static_cast<std::size_t>(sizes.top + sizes.middle);
            if (boundary) {
                jint weakest = 255;
                for (std::size_t j = 0; j <= i; ++j) {
                    // Everything ranked up to the boundary is compared with everything after it,
                    // so the bottom band is also checked against the top band, not only against
                    // its neighbour.
                    weakest = std::min(weakest, strength(ranked[j]));
                }
                jint strongest = 0;
                for (std::size_t j = i + 1; j < ranked.size(); ++j) {
                    strongest = std::max(strongest, strength(ranked[j]));
                }
                EXPECT_GE(weakest, strongest) << "league " << league;
            }
        }
    }

    // Clubs of equal strength rank in league order: a stronger club first, then the equal ones by
    // index.
    {
        const jint league = 1;
        const jint n = (*b->leagueSizes)[league];
        const jint first = (*b->leagueStarts)[league];
        std::fill_n(b->teamRankValues->data() + first, n, jbyte{70});
        (*b->teamRankValues)[first + n - 1] = 90; // the last club is the strongest
        // Rebuilds the bands of this league only, from the rank values just written.
        fillLeagueThirds(league);
        const BandSizes sizes = bandSizesOf(n);
        std::vector<jint> want;
        want.push_back(n - 1);
        for (jint k = 0; k < n - 1; ++k) {
            // The expected strength order puts the 90 club first, then the equal clubs by index 0
            // to n-2.
            want.push_back(k);
        }
        std::vector<jint> got;
        for (runtime::ObjectArray* const bands :
             {b->preparedTopThird.get(), b->preparedMiddleThird.get(), b->preparedBottomThird.get()}) {
            const auto* const list = static_cast<runtime::IntArray*>((*bands)[league]);
            std::vector<jint> band(list->data(), list->data() + list->length);
            got.insert(got.end(), band.begin(), band.end());
        }
        // The top band in league order holds clubs 0.. top - 2 and the strongest.
        std::vector<jint> top(want.begin(), want.begin() + sizes.top);
        // The top band is stored in league order, so its expected contents are the first top
        // entries of want, sorted; with n = 20 that is {0..5, 19}.
        std::sort(top.begin(), top.end());
        EXPECT_EQ(std::vector<jint>(got.begin(), got.begin() + sizes.top), top);
        // The remaining bands are all ties, so they follow index order straight from want: with n
        // = 20, clubs 6 to 11, then 12 to 18.
        EXPECT_EQ(std::vector<jint>(got.begin() + sizes.top, got.end()),
                  std::vector<jint>(want.begin() + sizes.top, want.end()));
    }
}

} // namespace
} // namespace game::info::career_reset_test
