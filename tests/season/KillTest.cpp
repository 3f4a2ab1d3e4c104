// A career killed at any instant keeps one whole save: the headless season command plays the first
// days of a new career with daily saves into a folder of its own and is killed with SIGKILL at a
// random moment; the folder's database must then be byte for byte one of the states the same run,
// uninterrupted, committed (the hashes its --save-hashes wrote), and pass its own check.
//
// The optimised build runs TARNWICK_KILL_ROUNDS rounds (20 by default) of TARNWICK_KILL_DAYS days
// (10; 0 for the whole season); scripts/kill-test.sh runs 200 rounds of whole seasons.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "tests/support/StressMode.h"

namespace game::headless::kill_test {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr int kTeam = 3;

int environmentNumber(const char* name, const int fallback) {
    const char* const text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Starts the season command on folder (without the collector's stress mode); its process id.
pid_t startSeason(const std::filesystem::path& folder, const int days, const std::string& hashFile) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    unsetenv("TARNWICK_GC_STRESS");
    const std::string daysText = std::to_string(days);
    const std::string seed = std::to_string(kSeed);
    const std::string team = std::to_string(kTeam);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    if (hashFile.empty()) {
        execl(TARNWICK_SEASON_COMMAND, TARNWICK_SEASON_COMMAND, "--dice", "--folder", folder.c_str(),
              "--days", daysText.c_str(), seed.c_str(), team.c_str(), static_cast<char*>(nullptr));
    } else {
        execl(TARNWICK_SEASON_COMMAND, TARNWICK_SEASON_COMMAND, "--dice", "--folder", folder.c_str(),
              "--days", daysText.c_str(), "--save-hashes", hashFile.c_str(), seed.c_str(), team.c_str(),
              static_cast<char*>(nullptr));
    }
    _exit(127);
}

std::string hex(const std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The database's own check of its pages.
std::string quickCheck(const std::filesystem::path& database) {
    if (!std::filesystem::exists(database)) {
        return "ok";
    }
    sqlite3* handle = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(handle);
    return result;
}

TEST(KillTest, AKilledSeasonLeavesOneWholeSaveOfTheUninterruptedRun) {
    if (testing_support::kSanitizedBuild) {
        GTEST_SKIP() << "the optimised build runs it";
    }
    TARNWICK_UNSTRESSED_CASE();
    const int rounds = environmentNumber("TARNWICK_KILL_ROUNDS", 20);
    const int days = environmentNumber("TARNWICK_KILL_DAYS", 10);
    testing_support::TemporaryRoot scratch;

    // The uninterrupted run: every state it committed.
    const std::filesystem::path reference = scratch.path() / "reference";
    const std::string hashFile = (scratch.path() / "hashes").string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = startSeason(reference, days, hashFile);
    int status = 0;
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the uninterrupted run, status " << status;
    const auto wall = std::chrono::steady_clock::now() - start;
    std::set<std::string> committed = {hex(testing_support::StoreRows(scratch.path() / "none").hash())};
    std::ifstream hashes(hashFile);
    for (std::string line; std::getline(hashes, line);) {
        committed.insert(line);
    }
    ASSERT_GT(committed.size(), static_cast<std::size_t>(days)) << "a save a day";
    const testing_support::StoreRows finished(reference / "Brenvale" / "Tarnwick");
    ASSERT_EQ(committed.count(hex(finished.hash())), 1u) << "the run's last save is among its commits";

    std::mt19937 random(20261212);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(wall).count();
    std::set<std::string> seen;
    int run = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        ++run;
        const std::filesystem::path folder = scratch.path() / ("round" + std::to_string(round));
        const pid_t child = startSeason(folder, days, "");
        std::this_thread::sleep_for(
            std::chrono::microseconds(random() % static_cast<std::uint64_t>(longest)));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const testing_support::StoreRows rows(folder / "Brenvale" / "Tarnwick");
        EXPECT_EQ(quickCheck(rows.databaseFile()), "ok") << "round " << round;
        const std::string state = hex(rows.hash());
        EXPECT_EQ(committed.count(state), 1u)
            << "round " << round << ": the folder holds no whole save of the run";
        seen.insert(state);
        std::filesystem::remove_all(folder);
    }
    RecordProperty("distinct_states", static_cast<int>(seen.size()));
    std::printf("kill test: %d of %d rounds run (%d distinct saves met)\n", run, rounds,
                static_cast<int>(seen.size()));
}

} // namespace
} // namespace game::headless::kill_test
