// The user's matches played through by the engine from the pre-match menu, as a player who takes
// its second row plays them, and the rest of each of his match days played with them: after sixty
// days every club of the user's league has played as many league matches as the user, give or take
// one, and every league's table adds up, read from the saved career (continued from its stores by
// a fresh driver). A club of a first division and one of a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/SavedTables.h"
#include "tests/support/StressMode.h"

namespace game::headless::played_rounds {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr std::uint64_t kDays = 60;
// Under the sanitizers a shorter stretch (the first league rounds).
constexpr std::uint64_t kCheckedDays = 30;

struct Career {
    jint team;
    const char* name;
};

TEST(PlayedRoundsTest, EveryClubOfTheUsersLeaguePlaysItsRoundsWithHim) {
    runtime::LogCapture log;
    TARNWICK_SKIP_IN_STRESSED_RUN();
    const testing_support::StressMode paused(false);
    for (const Career& career :
         {Career{3, "a first division's club"}, Career{30, "a second division's club"}}) {
        SCOPED_TRACE(career.name);
        testing_support::TemporaryRoot folder;
        const std::uint64_t days = testing_support::kSanitizedBuild ? kCheckedDays : kDays;
        {
            SeasonDriver driver(
                {.seed = kSeed, .team = career.team, .dayLimit = days, .programsFolder = folder.path()});
            const SeasonResult played = driver.play();
            ASSERT_EQ(played.stop, SeasonStop::DayLimit) << describeStop(played);
            ASSERT_FALSE(played.bookings.empty()) << "the user played";
        }
        SeasonDriver reader({.seed = kSeed, .team = career.team, .programsFolder = folder.path()});
        ASSERT_TRUE(reader.continueCareer()) << reader.failure();
        const GameStatics* const s = statics();
        const std::vector<LeagueTable> tables = savedLeagueTables();
        ASSERT_EQ(tables.size(), static_cast<std::size_t>(kTableLeagues));
        const LeagueTable& own = tables[static_cast<std::size_t>(s->userLeague)];
        jint userMatches = -1;
        for (const TableRow& row : own.rows) {
            userMatches = row.club == s->userTeam ? row.played() : userMatches;
        }
        ASSERT_GT(userMatches, 2) << "the user's club in its league's table";
        EXPECT_EQ(clubsOffTheirMatches(own, userMatches, 1), std::vector<std::string>{});
        for (const LeagueTable& table : tables) {
            EXPECT_EQ(tableFaults(table), std::vector<std::string>{});
        }
        for (const std::string& line : log.lines) {
            EXPECT_EQ(line.find("no fixture -1 in the round"), std::string::npos) << line;
            EXPECT_EQ(line.find("is not drawn"), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace game::headless::played_rounds
