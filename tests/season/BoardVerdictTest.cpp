// The board's strength ranking on the sample data, as a new career starts: each league's clubs
// are told apart (the sample's clubs spread from strong to weak), so the board judges a club by
// where it stands. A club in the middle of its league that finishes mid-table keeps its job in
// every kind of league; the strongest club of a second division that is not promoted does not
// (the board expected promotion), and the weakest of a first division that stays up is praised.
// And every club starts within its wage budget, so that its manager can keep his players on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/screens/info/career/ClubStars.h"
#include "game/season/CompetitionFixtures.h"
#include "headless/SeasonDriver.h"
#include "tests/support/StressMode.h"

namespace game::headless::board_verdict {
namespace {

constexpr jint kLeagues = 13;
constexpr jint kRankShift = 10;
// Verdicts whose board dismisses the manager (4 with a job offered elsewhere).
constexpr jint kDismissals[] = {1, 2, 4};

// The strength ranks (1 the strongest) of a league's clubs, in the league's order.
std::vector<jint> ranksOf(const jint league) {
    std::vector<jint> ranks;
    const runtime::ShortArray* const ranking = season::rankLeagueClubs(league);
    for (jint i = 0; i < (*statics()->leagueSizes)[league]; ++i) {
        ranks.push_back(((*ranking)[i] & 0xFFFF) >> kRankShift);
    }
    return ranks;
}

bool dismissal(const jint verdict) {
    return std::find(std::begin(kDismissals), std::end(kDismissals), verdict) != std::end(kDismissals);
}

class BoardVerdictTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const testing_support::StressMode paused(false);
        driver = new SeasonDriver({.seed = 2010, .team = 0});
        started = driver->startCareer();
    }
    static void TearDownTestSuite() {
        delete driver;
        driver = nullptr;
    }
    static SeasonDriver* driver;
    static bool started;
};
SeasonDriver* BoardVerdictTest::driver = nullptr;
bool BoardVerdictTest::started = false;

TEST_F(BoardVerdictTest, EveryLeaguesClubsAreToldApartFromStrongToWeak) {
    ASSERT_TRUE(started) << driver->failure();
    for (jint league = 0; league < kLeagues; ++league) {
        SCOPED_TRACE("league " + std::to_string(league));
        const std::vector<jint> ranks = ranksOf(league);
        const jint size = static_cast<jint>(ranks.size());
        // A few clubs may share a place, as in any ranking; not a whole league.
        EXPECT_LE(std::count(ranks.begin(), ranks.end(), 1), 3) << "clubs ranked first";
        EXPECT_GE(*std::max_element(ranks.begin(), ranks.end()), size - 3) << "the weakest club's rank";
    }
}

TEST_F(BoardVerdictTest, AMidTableClubKeepsItsJobAndTheFavouritesAreJudged) {
    ASSERT_TRUE(started) << driver->failure();
    // Leagues 0 and 1 (country 0's first and second division) and 10 (a single division).
    struct Case {
        jint league;
        const char* what;
    };
    for (const Case c :
         {Case{0, "first division"}, Case{1, "second division"}, Case{10, "single division"}}) {
        SCOPED_TRACE(c.what);
        std::vector<jint> ranks = ranksOf(c.league);
        const jint size = static_cast<jint>(ranks.size());
        std::sort(ranks.begin(), ranks.end());
        const jint middle = ranks[static_cast<std::size_t>(size / 2)];
        EXPECT_GT(middle, 3) << "the middle club is no favourite";
        EXPECT_LT(middle, size - 3) << "nor an outsider";
        const jint verdict = info::seasonVerdictOf(c.league, middle, size / 2, 0, size, 0);
        EXPECT_FALSE(dismissal(verdict)) << "verdict " << verdict << " for rank " << middle;
    }
    // The second division's favourite not promoted is dismissed; the first division's weakest
    // club that stays up in mid-table is praised for it (verdict 7).
    const std::vector<jint> second = ranksOf(1);
    EXPECT_EQ(info::seasonVerdictOf(1, 1, 8, 0, static_cast<jint>(second.size()), 0), 2);
    const std::vector<jint> first = ranksOf(0);
    const jint weakest = *std::max_element(first.begin(), first.end());
    EXPECT_EQ(info::seasonVerdictOf(0, weakest, 9, 0, static_cast<jint>(first.size()), 0), 7);
}

TEST_F(BoardVerdictTest, EveryClubStartsWithinItsWageBudget) {
    ASSERT_TRUE(started) << driver->failure();
    GameStatics* const s = statics();
    std::vector<jint> wages(static_cast<std::size_t>(s->teamCount), 0);
    for (jint p = 0; p < s->playerCount; ++p) {
        const jint team = club::getPlayerField17(p);
        if (team >= 0 && team < s->teamCount) {
            wages[static_cast<std::size_t>(team)] += club::getPlayerField2(p);
        }
    }
    std::vector<std::string> over;
    for (jint team = 0; team < s->teamCount; ++team) {
        const jint bill = wages[static_cast<std::size_t>(team)];
        if (bill >= club::getTeamField60(team)) {
            over.push_back("club " + std::to_string(team) + ": wages " + std::to_string(bill) +
                           " of a budget of " + std::to_string(club::getTeamField60(team)));
        }
    }
    EXPECT_EQ(over, std::vector<std::string>{});
}

} // namespace
} // namespace game::headless::board_verdict
