// League days and pairing rounds: a 20-club schedule laid out round by round against the
// matchdays' own pairings (every start round of the season, the user's opponent and venue, the
// second half repeating the first), the standings cleared only on the season's first league day,
// a malformed schedule; and the pairing rounds of every league pair of the sample layout with
// their counts, first-against-last pairs, the user's fixture and the user-out flags.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/season/LeagueRounds.h"
#include "game/season/LeagueTables.h"
#include "tests/game/support/SeasonFixture.h"

namespace game::season {
namespace {

constexpr jint kDayClubs = 20;
constexpr jint kDayRounds = kDayClubs - 1;
constexpr jint kFirstDayClub = 100;

class LeagueRoundsTest : public game::testing::SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        buildSchedule(kDayClubs);
        std::vector<jint> clubs;
        for (jint i = 0; i < kDayClubs; ++i) {
            clubs.push_back(kFirstDayClub + i);
        }
        setCompetitionTeams(clubs);
        statics()->competitionSize = kDayClubs;
    }
    // The fixtures laid out: (home byte, away byte) of each filled fixture.
    std::vector<std::pair<jint, jint>> fixtures() const {
        std::vector<std::pair<jint, jint>> list;
        const runtime::ByteArray* const round = statics()->roundFixtures;
        for (jint f = 0; f < 16; ++f) {
            if ((*round)[4 * f] != -1) {
                list.emplace_back((*round)[4 * f], (*round)[4 * f + 1]);
            }
        }
        return list;
    }
};

TEST_F(LeagueRoundsTest, EveryRoundListsTheMatchdaysPairsOnceWithTheUsersOpponentAndVenue) {
    GameStatics* const s = statics();
    for (jint start = 0; start < kDayRounds; ++start) {
        s->currentRound = start;
        std::set<std::pair<jint, jint>> season;
        for (jint round = 0; round < 2 * kDayRounds; ++round) {
            SCOPED_TRACE(::testing::Message() << "start " << start << " round " << round);
            const jint user = (start + round) % kDayClubs;
            s->userCompetitionSlot = user;
            s->userAtHome = 0;
            s->userOpponentSlot = -1;
            buildLeagueDayFixtures(round, 0);
            EXPECT_EQ(s->competitionRound, round);
            const auto laidOut = fixtures();
            ASSERT_EQ(laidOut.size(), static_cast<std::size_t>(kDayClubs / 2));
            buildRoundPairings(round % kDayRounds, 0);
            std::set<jint> seen;
            for (const auto& [home, away] : laidOut) {
                const jint other = away & kOpponentMask;
                EXPECT_LT(home, other);
                EXPECT_EQ((*s->roundPairings)[home], away) << "the matchday pairs " << home;
                EXPECT_TRUE(seen.insert(home).second && seen.insert(other).second) << "a club twice";
                season.insert({home, other});
            }
            // The user's fixture, opponent and venue (a set venue bit: the row's club away).
            ASSERT_GE(s->userFixture, 0);
            const auto& [home, away] = laidOut[static_cast<std::size_t>(s->userFixture)];
            const bool userListed = home == user;
            EXPECT_EQ(s->userOpponentSlot, userListed ? away & kOpponentMask : home);
            EXPECT_EQ(s->userAtHome != 0, userListed == ((away & kVenueBit) == 0));
        }
        // Each pair met in both halves of the season, in the same rounds.
        EXPECT_EQ(season.size(), static_cast<std::size_t>(kDayClubs * kDayRounds / 2));
    }
    s->currentRound = 5;
    buildLeagueDayFixtures(0, 0);
    const auto first = fixtures();
    buildLeagueDayFixtures(kDayRounds, 0);
    EXPECT_EQ(fixtures(), first) << "round 19 repeats round 0";
}

TEST_F(LeagueRoundsTest, OnlyTheSeasonsFirstLeagueDayClearsTheStandingsAndTheOpponentIsPrepared) {
    GameStatics* const s = statics();
    s->userCompetitionSlot = 4;
    (*row(3))[standings::kPoints] = 9;
    buildLeagueDayFixtures(1, 1);
    EXPECT_EQ(points(3), 9);
    const std::string prepared =
        "prepareTeamSide 1 " + std::to_string(kFirstDayClub + s->userOpponentSlot) + " 0";
    ASSERT_FALSE(screens.setUpCalls.empty());
    EXPECT_EQ(screens.setUpCalls.back(), prepared);
    buildLeagueDayFixtures(0, 0);
    EXPECT_EQ(points(3), 0);
    EXPECT_EQ(screens.setUpCalls.back(), prepared) << "no preparation asked";
}

TEST_F(LeagueRoundsTest, AScheduleWithoutPairsEndsTheWalkAtItsLastRow) {
    GameStatics* const s = statics();
    std::fill_n(s->fixtureSchedule->data(), kDayClubs * kDayRounds, runtime::jbyte{0});
    s->userCompetitionSlot = 2;
    EXPECT_EQ(buildLeagueDayFixtures(3, 0), -1);
    EXPECT_TRUE(fixtures().empty());
}

// The sample layout's league sizes.
constexpr jint kSampleSizes[13] = {20, 24, 20, 22, 20, 22, 20, 20, 18, 18, 16, 20, 20};

class PairRoundTest : public game::testing::SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        GameStatics* const s = statics();
        jint start = 0;
        for (jint league = 0; league < 13; ++league) {
            (*s->leagueSizes)[league] = kSampleSizes[league];
            (*s->leagueStarts)[league] = start;
            start += kSampleSizes[league];
        }
        for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
            (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
        }
        s->earlyCupFlag0 = 0;
        s->earlyCupFlag1 = 0;
        s->earlyCupFlag2 = 0;
    }
    static jint firstClubOf(const jint league) { return (*game::statics()->leagueStarts)[league]; }
};

TEST_F(PairRoundTest, EveryLeaguePairsRoundsHaveTheirCountsAndPairFirstAgainstLast) {
    GameStatics* const s = statics();
    const jint kind0[] = {8, 4, 4, 20, 16};
    const jint kind1[] = {32, 32, 32, 28, 24};
    for (jint pair = 0; pair < 5; ++pair) {
        const jint top = 2 * pair;
        const jint low = top + 1;
        for (jint kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(::testing::Message() << "leagues " << top << "/" << low << " kind " << kind);
            // The user's club: the lower division's last club, which plays kind 0 and (as a winner
            // kept at the front of groupTableA's first half only when it won) not always kind 1.
            s->userTeam = static_cast<runtime::jshort>(firstClubOf(top));
            s->userLeague = low;
            setupPairRound(kind, 0);
            const jint count = kind == 0 ? kind0[pair] : kind == 1 ? kind1[pair] : 16;
            EXPECT_EQ(s->competitionSize, count);
            EXPECT_EQ(s->competitionRound, kind);
            EXPECT_EQ(s->resultCount, 0);
            const runtime::ByteArray* const round = s->roundFixtures;
            for (jint f = 0; f < 16; ++f) {
                if (f < count / 2) {
                    EXPECT_EQ((*round)[4 * f], f);
                    EXPECT_EQ((*round)[4 * f + 1], count - 1 - f);
                } else {
                    EXPECT_EQ((*round)[4 * f], -1);
                }
            }
            if (kind == 0) {
                // The lower division's clubs from its entry limit on.
                const jint a0 = (*s->cupEntryLimits)[3 * low];
                for (jint i = 0; i < count; ++i) {
                    EXPECT_EQ((*s->competitionTeams)[i], firstClubOf(low) + a0 + i);
                }
            } else if (kind == 1) {
                // The top division from its limit on, then the lower division's first clubs.
                const jint b1 = (*s->cupEntryLimits)[3 * top + 1];
                EXPECT_EQ((*s->competitionTeams)[0], firstClubOf(top) + b1);
                EXPECT_EQ((*s->competitionTeams)[kSampleSizes[top] - b1], firstClubOf(low));
            }
        }
    }
}

TEST_F(PairRoundTest, TheUserAtSixOfEightPlaysAwayAgainstOne) {
    GameStatics* const s = statics();
    s->userLeague = 0;
    s->userTeam = static_cast<runtime::jshort>(firstClubOf(1) + 16 + 6);
    setupPairRound(0, 0);
    EXPECT_EQ(s->competitionSize, 8);
    EXPECT_EQ(s->userCompetitionSlot, 6);
    EXPECT_EQ(s->userFixture, 1);
    EXPECT_EQ(s->userOpponentSlot, 1);
    EXPECT_FALSE(s->userAtHome);
    ASSERT_FALSE(screens.setUpCalls.empty());
    EXPECT_EQ(screens.setUpCalls.back(), "prepareTeamSide 1 " + std::to_string(firstClubOf(1) + 17) + " 0");

    // At 1 the user is at home against 6.
    s->userTeam = static_cast<runtime::jshort>(firstClubOf(1) + 16 + 1);
    setupPairRound(0, 0);
    EXPECT_EQ(s->userFixture, 1);
    EXPECT_EQ(s->userOpponentSlot, 6);
    EXPECT_TRUE(s->userAtHome);

    // A club of the division that does not play kind 0 has no place in it.
    s->userTeam = static_cast<runtime::jshort>(firstClubOf(1) + 10);
    setupPairRound(0, 0);
    EXPECT_EQ(s->userCompetitionSlot, -1);
    EXPECT_EQ(s->userFixture, -1);
}

TEST_F(PairRoundTest, AUserOutOfTheRoundHasNeitherPlaceNorOpponent) {
    GameStatics* const s = statics();
    s->userLeague = 1;
    s->userTeam = static_cast<runtime::jshort>(firstClubOf(1) + 16 + 6);
    struct Flag {
        jint kind;
        runtime::jboolean GameStatics::*flag;
    };
    for (const Flag& f : {Flag{0, &GameStatics::earlyCupFlag0}, Flag{1, &GameStatics::earlyCupFlag1},
                          Flag{2, &GameStatics::earlyCupFlag2}}) {
        SCOPED_TRACE(f.kind);
        s->*f.flag = 1;
        // The user's club takes part in every kind: kind 1 and 2 get it among the winners.
        (*s->groupTableA)[0] = s->userTeam;
        (*s->groupTableB)[0] = s->userTeam;
        const std::size_t calls = screens.setUpCalls.size();
        setupPairRound(f.kind, 0);
        EXPECT_EQ(s->userCompetitionSlot, -1);
        EXPECT_EQ(s->userOpponentSlot, -1);
        EXPECT_EQ(s->userFixture, -1);
        EXPECT_EQ(screens.setUpCalls.size(), calls) << "no opponent prepared";
        s->*f.flag = 0;
        setupPairRound(f.kind, 0);
        EXPECT_NE(s->userCompetitionSlot, -1);
    }
}

TEST_F(PairRoundTest, KeepingTheFixturesLeavesTheRoundAsItWas) {
    GameStatics* const s = statics();
    s->userLeague = 2;
    std::fill_n(s->roundFixtures->data(), 64, runtime::jbyte{7});
    setupPairRound(2, 1);
    EXPECT_EQ(s->competitionSize, 16);
    EXPECT_EQ((*s->roundFixtures)[0], 7);
    // A league without a lower division in the tables plays no pairing round.
    s->userLeague = 12;
    s->competitionSize = 5;
    setupPairRound(0, 0);
    EXPECT_EQ(s->competitionSize, 5);
}

} // namespace
} // namespace game::season
