// The clubs' stars by strength rank and the verdict on the user's season: the tables of both
// rules, and the stars of every sample club and the user's expectation they set.
#include "game/screens/info/career/ClubStars.h"

#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/season/LeagueTables.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info::club_stars_test {
namespace {

TEST(ClubStarsRuleTest, StarsFollowTheRankAndTheDivision) {
    struct Case {
        jint league;
        jint rank;
        bool lastPlaces;
        jint stars;
    };
    const Case cases[] = {
        {0, 1, false, 5},
        {0, 3, false, 5},
        {0, 4, false, 4},
        {0, 6, false, 4},
        {0, 7, false, 3},
        {0, 9, false, 3},
        {0, 10, false, 2},
        {0, 14, false, 2},
        {0, 15, false, 1},
        {0, 32, false, 1},
        // The last three clubs by index lose half their stars above 2.
        {0, 1, true, 3},
        {0, 4, true, 2},
        {0, 7, true, 2},
        {0, 10, true, 2},
        {0, 32, true, 1},
        // A league of one country of its own is a first division.
        {11, 2, false, 5},
        {10, 5, true, 2},
        // Second divisions: never 5 stars, no last-places rule.
        {1, 1, false, 4},
        {1, 6, true, 4},
        {3, 7, false, 3},
        {5, 10, false, 2},
        {9, 15, false, 1},
        {9, 32, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(starsForRank(c.league, c.rank, c.lastPlaces ? 1 : 0), c.stars)
            << "league " << c.league << " rank " << c.rank << " last places " << c.lastPlaces;
    }
}

TEST(SeasonVerdictRuleTest, OnlyACompetitionWonIsATitle) {
    struct Case {
        const char* name;
        jint league; // cupStatus bytes 0-3
        jint national;
        jint continental;
        jint pair;
        jint titles;
    };
    const Case cases[] = {
        {"nothing played yet", -1, -1, -1, -1, 0},
        {"ninth, out in the continental groups and a cup round reached", 8, 5, 3, -1, 0},
        {"not entered anywhere", 8, -2, -2, -1, 0},
        {"finals lost", 4, 6, 6, -1, 0},
        {"the league and both cups", 0, 7, 7, -1, 3},
        {"a cup and the country pair's match", 3, 7, -1, 1, 2},
        {"the continental cup only", 5, 3, 7, -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seasonTitles(c.league, c.national, c.continental, c.pair), c.titles) << c.name;
    }
}

TEST(SeasonVerdictRuleTest, VerdictsByRankPositionAndTitles) {
    constexpr jint kKeep = 42; // the previous verdict
    struct Case {
        const char* name;
        jint league;
        jint rank;
        jint position;
        jint titles;
        jint verdict;
    };
    const Case cases[] = {
        {"weak club relegated", 0, 6, 18, 0, 6},
        {"strongest club far down", 0, 1, 7, 0, 5},
        {"strong club relegated", 0, 2, 17, 0, 4},
        {"weak club mid-table", 0, 18, 8, 0, 7},
        {"weak club near the top", 0, 10, 2, 0, 8},
        {"no rule", 0, 3, 3, 0, kKeep},
        {"one title for a weak club", 0, 6, 12, 1, 9},
        {"one title for a strong club keeps the league verdict", 0, 2, 17, 1, 4},
        {"two titles over the league verdict", 0, 8, 18, 2, 10},
        {"two titles", 0, 1, 1, 2, 10},
        {"three titles", 0, 1, 1, 3, 11},
        {"four titles", 0, 2, 1, 4, 11},
        {"second division: strong club down", 1, 5, 17, 0, 1},
        {"second division: strongest club not promoted", 1, 1, 4, 0, 2},
        {"second division: weak club promoted", 1, 14, 3, 0, 3},
        {"second division: titles do not count", 1, 3, 5, 3, kKeep},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seasonVerdictOf(c.league, c.rank, c.position, c.titles, 20, kKeep), c.verdict) << c.name;
    }
}

class ClubStarsTest : public testing::SampleGameHarness {};

// Every club of the sample leagues gets 1-5 stars (second divisions at most 4), the last three of
// a first division at most 3, and the user's expectation is its club's stars.
TEST_F(ClubStarsTest, EveryClubHasItsStars) {
    loadNewGame(3);
    GameStatics* const s = statics();
    for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
        (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
    }
    s->clubStars = nullptr;
    computeAllClubStars();
    ASSERT_NE(s->clubStars.get(), nullptr);
    for (jint league = 0; league < 13; ++league) {
        const jint first = (*s->leagueStarts)[league];
        const jint n = (*s->leagueSizes)[league];
        for (jint club = first; club < first + n; ++club) {
            const jint stars = (*s->clubStars)[club];
            EXPECT_EQ(stars, getClubStars(club));
            EXPECT_GE(stars, 1) << club;
            EXPECT_LE(stars, league < 10 && league % 2 == 1 ? 4 : 5) << club;
            if ((league >= 10 || league % 2 == 0) && club >= first + n - 3) {
                EXPECT_LE(stars, 3) << club;
            }
        }
    }
    EXPECT_EQ(s->userLeagueExpectation, (*s->clubStars)[3]);
}

} // namespace
} // namespace game::info::club_stars_test
