// The command-line match program run as a process of its own on the generated sample data: its
// result is the driver's in this process, two runs print the same lines but the wall time, and a
// bad argument or an unknown club ends it with a message and a non-zero status.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless/HeadlessMatch.h"
#include "headless/TemporaryRoot.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::testing {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs the program with arguments (a shell word list), its standard error into a file of the
// run's own; the collector's stress mode is not handed on (a whole match under it takes minutes).
// A program that waits for ever ends the test (status 124) instead of hanging it.
ProgramRun runProgram(const std::string& arguments) {
    static int runs = 0;
    const std::string errPath = ::testing::TempDir() + "tarnwick_match_err_" + std::to_string(getpid()) +
                                "_" + std::to_string(++runs) + ".txt";
    const std::string command =
        "timeout -k 10 300 env -u TARNWICK_GC_STRESS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
        std::string(TARNWICK_MATCH_PROGRAM) + "' " + arguments + " 2>'" + errPath + "'";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.out += buffer.data();
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errPath.c_str(), "r")) {
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), err) != nullptr) {
            run.err += buffer.data();
        }
        std::fclose(err);
    }
    std::remove(errPath.c_str());
    return run;
}

// The output without its last line, the wall time.
std::string withoutWallTime(const std::string& out) {
    const std::size_t last = out.rfind("wall time ");
    return last == std::string::npos ? out : out.substr(0, last);
}

// Whole matches in a second process: the optimised build plays them; the sanitizer build checks
// the program's start and its error exits alone.
constexpr bool kWholeMatchesInAnotherProcess =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

class MatchProgramTest : public SampleGameHarness {};

TEST_F(MatchProgramTest, PrintsTheResultAndTraceTheDriverGivesInThisProcess) {
    if (runtime::gcStress() || !kWholeMatchesInAnotherProcess) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    const ProgramRun first = runProgram("--trace");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(runToFirstRunQuestion());
    const MatchResult result = playHeadlessMatch(MatchSettings{});
    EXPECT_EQ(withoutWallTime(first.out), result.report() + result.traceText());
    EXPECT_NE(first.out.find("wall time "), std::string::npos);
}

TEST(MatchProgram, TwoRunsPrintTheSameLinesButTheWallTime) {
    if (!kWholeMatchesInAnotherProcess) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    const std::string arguments = "--seed=5 --home=4 --away=6 --pitch=1";
    const ProgramRun first = runProgram(arguments);
    const ProgramRun second = runProgram(arguments);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(withoutWallTime(first.out), withoutWallTime(second.out));
    EXPECT_NE(withoutWallTime(first.out).find(" - "), std::string::npos) << first.out;
}

// The tally's counts agree with the result it ends: the corners are the clubs' own, the goals
// among the shots on target are no more than the goals scored, nor than the shots on target.
TEST(MatchProgram, TheTallyAgreesWithTheResult) {
    if (!kWholeMatchesInAnotherProcess) {
        GTEST_SKIP() << "whole matches: the optimised build plays them";
    }
    const ProgramRun run = runProgram("--seed=5 --home=4 --away=6 --tally");
    ASSERT_EQ(run.status, 0) << run.err;
    jint goals[2] = {};
    if (const std::size_t dash = run.out.find(" - "); dash != std::string::npos) {
        goals[0] = std::atoi(run.out.c_str() + run.out.rfind(' ', dash - 1) + 1);
        goals[1] = std::atoi(run.out.c_str() + dash + 3);
    }
    jint corners = 0;
    for (std::size_t at = run.out.find(", corners "); at != std::string::npos;
         at = run.out.find(", corners ", at + 1)) {
        corners += std::atoi(run.out.c_str() + at + 10);
    }
    const std::size_t line = run.out.find("\ntally: ");
    ASSERT_NE(line, std::string::npos) << run.out;
    jint ratings[2], onTarget[2], scored[2], replaced, tallied, goalKicks, throwIns;
    ASSERT_EQ(std::sscanf(run.out.c_str() + line + 1,
                          "tally: ratings %d %d on-target %d %d goals-on-target %d %d replaced %d corners %d "
                          "goal-kicks %d throw-ins %d",
                          &ratings[0], &ratings[1], &onTarget[0], &onTarget[1], &scored[0], &scored[1],
                          &replaced, &tallied, &goalKicks, &throwIns),
              10)
        << run.out;
    EXPECT_EQ(tallied, corners);
    for (jint t = 0; t < 2; ++t) {
        EXPECT_GT(ratings[t], 0);
        EXPECT_LE(scored[t], goals[t]);
        EXPECT_LE(scored[t], onTarget[t]);
    }
    EXPECT_GT(goalKicks + throwIns, 0);
    EXPECT_GE(replaced, 0);
}

TEST(MatchProgram, ABadArgumentOrAnUnknownClubEndsWithAMessageAndAStatus) {
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"--seed=one", 2, "bad value 'one' for --seed"},
        {"--kind=6", 2, "bad value '6' for --kind"},
        {"--pitch=-1", 2, "bad value '-1' for --pitch"},
        {"--home=2 --away=2", 2, "cannot play itself"},
        {"--colour=red", 2, "unknown option '--colour=red'"},
        {"--trace=1", 2, "the option --trace takes no value"},
        {"--watched --speed=4", 2, "bad value '4' for --speed"},
        {"--away=9999", 3, "club 9999 is not in the database"},
        {"--root=/nonexistent", 4, "cannot be used: data.bar is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos)
            << "status " << run.status << ", standard error:\n"
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Game data that does not fit ends the program with its message and status 4, never a stack trace.
TEST(MatchProgram, DamagedGameDataEndsWithItsMessage) {
    testing_support::TemporaryRoot root;
    root.write("Brenvale/Tarnwick/data.bar", std::vector<unsigned char>{0, 13, 0});
    const ProgramRun run = runProgram("--root=" + root.path().string());
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("cannot be used: data.bar is damaged: its directory is cut short"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line, no stack trace:\n"
                                                                   << run.err;
    // A pipe in its place is never opened: no wait for a writer.
    std::filesystem::remove(root.path() / "Brenvale/Tarnwick/data.bar");
    ASSERT_EQ(mkfifo((root.path() / "Brenvale/Tarnwick/data.bar").c_str(), 0600), 0);
    const ProgramRun piped = runProgram("--root=" + root.path().string());
    EXPECT_EQ(piped.status, 4);
    EXPECT_NE(piped.err.find("cannot be used: data.bar is a pipe, not the game's data file"),
              std::string::npos)
        << piped.err;
}

} // namespace
} // namespace game::testing
