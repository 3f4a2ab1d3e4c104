// A new career's first season played through every competition, headless on the sample data with a
// pinned seed, up to the season's statistics (before the turnover): every league's table adds up
// and every pair of a league met once at each ground, every national cup and the continental cup
// end with one winner out of their final, the user's continental progress is recorded from his
// last continental match, the user's league streaks and positions follow the
// results booked for him, every match of the user was booked by recordMatchResult, the league's
// last round reached the season's end of the result bookkeeping, and no interim stand-in of the
// season logic built so far was called. Another seed plays another season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/LeagueTables.h"
#include "headless/SeasonDriver.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/LeagueMatchLog.h"
#include "tests/support/StressMode.h"

namespace game::headless::competitions {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kLeagues = 13;
constexpr jint kCountries = 8;
constexpr jint kLeagueEvent = 1;
constexpr jint kNationalCupRecord = 2;
constexpr jint kContinentalRecord = 3;
constexpr jint kCupTeams = 16;
constexpr jint kContinentalTeams = 32;
// The final's two places and the winner's in cupBracket.
constexpr jint kFinalists = 28;
constexpr jint kWinner = 30;
// The continental steps: the last group matchday and the final; the progress entry of cupStatus.
constexpr jint kLastGroupStep = 5;
constexpr jint kFirstKnockoutStep = 6;
constexpr jint kContinentalFinalStep = 12;
constexpr jint kContinentalProgress = 2;
// Days enough for two seeds to part.
constexpr std::uint64_t kFirstDays = 4;

struct Row {
    jint points, wins, draws, losses, goalDifference;
};

Row rowAt(const jint position) {
    const runtime::ByteArray* const row = season::standingsRow(position);
    const auto byte = [row](const jint at) { return (*row)[at] & 0xFF; };
    const jint difference = static_cast<runtime::jshort>((byte(5) << 8) | byte(6));
    return {byte(1), byte(2), byte(3), byte(4), difference};
}

// The league's table adds up: every club played 2(n - 1) matches, points are 3 a win and 1 a
// draw, and the goal differences sum to 0.
void expectTableAddsUp(const jint league, const jint n) {
    SCOPED_TRACE("league " + std::to_string(league));
    jint differences = 0;
    for (jint p = 0; p < n; ++p) {
        const Row r = rowAt(p);
        EXPECT_EQ(r.wins + r.draws + r.losses, 2 * (n - 1)) << "position " << p;
        EXPECT_EQ(r.points, 3 * r.wins + r.draws) << "position " << p;
        differences += r.goalDifference;
    }
    EXPECT_EQ(differences, 0);
}

// The cup in the working set ended with one winner, one of its two finalists.
void expectOneWinner(const std::string& cup) {
    const runtime::ByteArray* const bracket = statics()->cupBracket;
    const jint winner = (*bracket)[kWinner];
    EXPECT_GE(winner, 0) << cup;
    EXPECT_TRUE(winner == (*bracket)[kFinalists] || winner == (*bracket)[kFinalists + 1]) << cup;
}

// A season played to its statistics (or a number of days), the game kept up for the checks.
struct PlayedSeason {
    PlayedSeason(const std::uint32_t seed, const std::uint64_t dayLimit)
        : driver({.seed = seed,
                  .team = kTeam,
                  .dayLimit = dayLimit,
                  .stopAtSeasonEnd = true,
                  .settleByDice = true,
                  .framesUnread = true}),
          result(driver.play()), leagueMatches(fixtures.matches) {}

    runtime::LogCapture log;
    LeagueMatchLog fixtures;
    SeasonDriver driver;
    SeasonResult result;
    std::vector<std::pair<jint, jint>> leagueMatches;
};

TEST(CompetitionSeasonTest, EveryCompetitionIsPlayedThroughAndAddsUp) {
    // A season is thousands of frames: collecting at every allocation it would take hours.
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    PlayedSeason season(kSeed, 0);
    ASSERT_EQ(season.result.stop, SeasonStop::SeasonEnd) << describeStop(season.result);
    GameStatics* const s = statics();
    const jint userLeague = s->userLeague;

    // Every match of the user was booked once, on the day of its event. The season's closing
    // days can leave the day advance at their calendar step before the day's fixture is looked
    // up: such a day still shows the day before's event and books nothing.
    std::vector<Booking> league;
    for (const DayRecord& day : season.result.trace) {
        const auto booked = std::count_if(season.result.bookings.begin(), season.result.bookings.end(),
                                          [&day](const Booking& b) { return b.day == day.day; });
        EXPECT_LE(booked, 1) << formatDay(day);
        if (booked == 0 && day.competition != 0) {
            EXPECT_EQ(day.month, 11) << "an event without its booking: " << formatDay(day);
        }
    }
    for (const Booking& b : season.result.bookings) {
        ASSERT_GE(b.day, 1u);
        ASSERT_LE(b.day, season.result.trace.size());
        EXPECT_EQ(season.result.trace[b.day - 1].competition, b.competition)
            << formatDay(season.result.trace[b.day - 1]);
        EXPECT_EQ(season.result.trace[b.day - 1].result, b.result);
        if (b.competition == kLeagueEvent) {
            league.push_back(b);
        }
    }
    const jint userSize = (*s->leagueSizes)[userLeague];
    ASSERT_EQ(static_cast<jint>(league.size()), 2 * (userSize - 1));

    // The streaks follow the booked league results.
    jint win = 0, unbeaten = 0, loss = 0, winless = 0;
    for (const Booking& b : league) {
        win = b.result == 3 ? win + 1 : 0;
        unbeaten = b.result != 1 ? unbeaten + 1 : 0;
        loss = b.result == 1 ? loss + 1 : 0;
        winless = b.result != 3 ? winless + 1 : 0;
        EXPECT_EQ(std::vector<jint>(b.streaks, b.streaks + 4),
                  (std::vector<jint>{win, unbeaten, loss, winless}))
            << "after the league match of step " << b.step;
    }

    // Each pair of a league met twice, once at each ground.
    std::map<std::pair<jint, jint>, jint> meetings;
    for (const auto& match : season.leagueMatches) {
        ++meetings[match];
    }
    jint start = 0;
    for (jint l = 0; l < kLeagues; ++l) {
        const jint n = (*s->leagueSizes)[l];
        for (jint a = start; a < start + n; ++a) {
            for (jint b = start; b < start + n; ++b) {
                if (a != b) {
                    EXPECT_EQ(meetings[std::make_pair(a, b)], 1)
                        << "league " << l << ": " << a << " at home to " << b;
                }
            }
        }
        start += n;
    }
    EXPECT_EQ(static_cast<jint>(season.leagueMatches.size()), static_cast<jint>(meetings.size()));

    // The user's league (record 1) and every other league (its slot) add up; the user's last
    // position is its place in the final table.
    season::loadCompetitionRecord(1);
    expectTableAddsUp(userLeague, userSize);
    const runtime::ByteArray* const order = season::sortStandings(userSize, 0, 0);
    const jint lastRound = 2 * userSize - 3;
    EXPECT_EQ((*s->seasonPositionSeries)[lastRound],
              std::find(order->data(), order->data() + userSize, s->userCompetitionSlot) - order->data());
    // The last league round booked closed the league season: the season's final place is in the
    // history (the first season, 2010 at its end, at entry 0).
    EXPECT_EQ((*s->leaguePositionHistory)[s->seasonYear - s->seasonYearOffset - 2010],
              (*s->seasonPositionSeries)[lastRound] + 1);
    for (jint r = 0; r <= lastRound; ++r) {
        EXPECT_LT((*s->seasonPositionSeries)[r] & 0xFF, userSize) << "after round " << r;
    }
    for (jint l = 0; l < kLeagues; ++l) {
        if (l != userLeague) {
            core::seasonScreenServices().selectLeagueState(0, l, 0);
            expectTableAddsUp(l, (*s->leagueSizes)[l]);
        }
    }

    // The national cups and the continental cup have their winners.
    const jint userCountry = userLeague < 10 ? userLeague / 2 : userLeague - 5;
    for (jint c = 0; c < kCountries; ++c) {
        if (c == userCountry) {
            season::loadCompetitionRecord(kNationalCupRecord);
            EXPECT_EQ(s->competitionSize, kCupTeams);
        } else {
            core::seasonScreenServices().selectLeagueState(1, c, 0);
        }
        expectOneWinner("the national cup of country " + std::to_string(c));
    }
    season::loadCompetitionRecord(kContinentalRecord);
    EXPECT_EQ(s->competitionSize, kContinentalTeams);
    expectOneWinner("the continental cup");

    // The user's continental progress (cupStatus entry 2) follows his last continental match: out
    // in a knock-out round, the stage of that step, p(step) = ((step - 6) >> 1) + 3; the final won,
    // one more. Out in the groups, -1: the knock-out draw, after the last group matchday's booking
    // wrote the last 16 as reached, takes his club out and records where.
    jint lastContinentalStep = -1;
    for (const Booking& b : season.result.bookings) {
        if (b.competition == kContinentalRecord) {
            lastContinentalStep = std::max(lastContinentalStep, b.step);
        }
    }
    ASSERT_GE(lastContinentalStep, kLastGroupStep) << "the user's club plays the continental groups";
    const jint progress = (*s->cupStatus)[kContinentalProgress];
    const auto stageOf = [](const jint step) { return ((step - kFirstKnockoutStep) >> 1) + 3; };
    if (lastContinentalStep == kLastGroupStep) {
        EXPECT_EQ(s->userInCup, 0) << "out in the groups";
        EXPECT_EQ(progress, -1);
    } else if (s->userInCup != 0) {
        EXPECT_EQ(lastContinentalStep, kContinentalFinalStep) << "still in the cup at the season's end";
        EXPECT_EQ(progress, stageOf(kContinentalFinalStep) + 1) << "the final won";
    } else {
        EXPECT_EQ(progress, stageOf(lastContinentalStep)) << "out at step " << lastContinentalStep;
    }

    // The bookkeeping knew the league's round every time, and nothing of the competitions stood in.
    for (const std::string& line : season.log.lines) {
        EXPECT_EQ(line.find("resultRound is missing"), std::string::npos) << line;
        for (const char* const stand :
             {"setupCompetitionDay", "prepareLeague", "loadLeagueData", "recordMatchResult",
              "playOtherFixtures", "simulateFixture", "buildLeagueDayFixtures"}) {
            EXPECT_NE(line.rfind(std::string("interim: ") + stand, 0), 0u) << line;
        }
    }
}

TEST(CompetitionSeasonTest, AnotherSeedPlaysAnotherSeason) {
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    std::vector<DayRecord> first;
    {
        const PlayedSeason season(kSeed, kFirstDays);
        first = season.result.trace;
    }
    const PlayedSeason other(kSeed + 1, kFirstDays);
    ASSERT_EQ(first.size(), kFirstDays);
    ASSERT_EQ(other.result.trace.size(), kFirstDays);
    jint differentDays = 0;
    for (std::size_t d = 0; d < first.size(); ++d) {
        differentDays += first[d] == other.result.trace[d] ? 0 : 1;
    }
    EXPECT_GT(differentDays, 0);
}

} // namespace
} // namespace game::headless::competitions
