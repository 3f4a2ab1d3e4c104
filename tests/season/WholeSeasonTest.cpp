// A new career's whole season, headless on the sample data with a pinned seed and club: the driver
// plays every day of the season to its statistics, no user match enters the match start, and a
// second run, in this process and in a process of the headless command, gives the same trace of
// days.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/SeasonDriver.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kStatistics = 69;

// What the season showed on the way, frame by frame.
struct SeasonWatch {
    bool matchStarted = false; // a frame ended in the match start
};

// Plays the season to its end, watching it.
SeasonResult playSeason(SeasonWatch& end) {
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .stopAtSeasonEnd = true});
    driver.afterFrame = [&end](jint) {
        end.matchStarted = end.matchStarted || statics()->topState == core::kTopStateMatchStart;
    };
    return driver.play();
}

std::vector<std::string> traceLines(const SeasonResult& result) {
    std::vector<std::string> lines;
    for (const DayRecord& day : result.trace) {
        lines.push_back(formatDay(day));
    }
    return lines;
}

// The trace lines the headless command prints for the season, run in a process of its own (the
// collector's stress mode left off there: the season itself runs with it paused here too).
std::vector<std::string> commandTrace(std::string& summary) {
    const std::string command = "env -u TARNWICK_GC_STRESS " + std::string(TARNWICK_SEASON_COMMAND) + " " +
                                std::to_string(kSeed) + " " + std::to_string(kTeam) + " 2>/dev/null";
    std::vector<std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) {
        return lines;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        std::string line(buffer.data());
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        if (line.rfind("day ", 0) == 0) {
            lines.push_back(line);
        } else {
            summary += line + "\n";
        }
    }
    return lines;
}

TEST(WholeSeasonTest, ANewCareersSeasonReachesItsEndTheSameWayTwice) {
    runtime::LogCapture log;
    // A season is thousands of frames: collecting at every allocation it would take hours. The
    // first days run in the run's mode in the case below.
    const testing_support::StressMode paused(false);
    SeasonWatch end;
    const SeasonResult first = playSeason(end);
    ASSERT_EQ(first.stop, SeasonStop::SeasonEnd) << describeStop(first);
    EXPECT_FALSE(end.matchStarted) << "the user's matches are settled without the match start";
    // The season's last day ends in its statistics, in the new year.
    EXPECT_EQ(first.finalState, kStatistics);
    EXPECT_EQ(first.finalYear, 2010);
    EXPECT_EQ(first.finalMonth, 11);
    EXPECT_EQ(first.finalMatchDay, 7);
    // Every day of the season is in the trace, in order, the last one ending in the statistics.
    ASSERT_GE(first.days, 96u);
    ASSERT_EQ(first.trace.size(), first.days);
    EXPECT_EQ(first.trace.back().state, kStatistics);
    for (std::size_t d = 0; d < first.trace.size(); ++d) {
        EXPECT_EQ(first.trace[d].day, d + 1);
    }
    EXPECT_GT(first.generatorSteps, 0);

    SeasonWatch again;
    const SeasonResult second = playSeason(again);
    EXPECT_EQ(second.stop, SeasonStop::SeasonEnd) << describeStop(second);
    EXPECT_EQ(traceLines(second), traceLines(first));
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.generatorSteps, first.generatorSteps);

    std::string summary;
    EXPECT_EQ(commandTrace(summary), traceLines(first)) << summary;
    EXPECT_NE(summary.find("days " + std::to_string(first.days) + "\n"), std::string::npos) << summary;
}

TEST(WholeSeasonTest, TheFirstDaysAreTracedInTheRunsModeAndHashWhatASaveWrites) {
    runtime::LogCapture log;
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .dayLimit = 2});
    const SeasonResult result = driver.play();
    ASSERT_EQ(result.stop, SeasonStop::DayLimit) << describeStop(result);
    ASSERT_EQ(result.trace.size(), 2u);
    EXPECT_EQ(result.trace[0].day, 1u);
    EXPECT_EQ(result.trace[1].day, 2u);
    EXPECT_NE(result.trace[0].hash, result.trace[1].hash) << "a day changes the saved state";
    EXPECT_EQ(result.trace[1].hash, savedStateHash()) << "taking the hash changes nothing";
    EXPECT_LE(result.advanceFrames, result.frames);
}

} // namespace
} // namespace game::headless
