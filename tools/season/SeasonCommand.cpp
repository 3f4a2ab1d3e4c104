// tarnwick_season [--root DIR] [--folder DIR] [--days N] [--seasons N] [--save-hashes FILE]
// [seed [team]]: plays a new career's whole season (or its first N days) headless and prints the
// trace of its days, the frame and day counts, the final menu state and the wall time. --seasons
// plays that many seasons in a row, each to the next one's first day (the days of each numbered
// from 1, the counts of all of them). --root names the sample data
// set to play on (the build's own by default), --folder the programs folder to play in, which is
// kept (a temporary one by default); --save-hashes appends, after every commit that changes the
// game folder's record database, the hash of all its rows (headless/StoreRows.h) as a hex
// line to FILE. The game's own log lines go to standard error. Exits 0 when the next season (or
// the day limit) was reached, 1 when the run failed, 2 on a bad command line and 4 when the game
// did not start (game data that cannot be used, or a folder another copy plays in).
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/resources/ArchiveResource.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "platform/RecordDatabase.h"
#include "runtime/Log.h"

namespace {

constexpr char kUsage[] =
    "usage: %s [--root DIR] [--folder DIR] [--days N] [--seasons N] [--save-hashes FILE] [seed [team]]"
    "  (seed 0..4294967295, team 0..259, seasons 1..10)\n";
constexpr unsigned long long kMostSeasons = 10;

// A whole decimal number within [0, limit]; false for anything else.
bool parseNumber(const char* text, const unsigned long long limit, unsigned long long& value) {
    if (text == nullptr || *text < '0' || *text > '9') {
        return false;
    }
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *end == '\0' && value <= limit;
}

struct Command {
    game::headless::SeasonOptions options;
    std::string hashFile;
    unsigned long long seasons = 1;
};

// The command line into command; false when it is not one.
bool parseCommand(const int argc, char** const argv, Command& command) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool named = word == "--root" || word == "--folder" || word == "--days" ||
                           word == "--seasons" || word == "--save-hashes";
        if (named) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return false;
            }
            const char* const value = argv[++i];
            unsigned long long days = 0;
            if (word == "--root") {
                command.options.sampleRoot = value;
            } else if (word == "--folder") {
                command.options.programsFolder = value;
            } else if (word == "--save-hashes") {
                command.hashFile = value;
            } else if (word == "--seasons") {
                if (!parseNumber(value, kMostSeasons, command.seasons) || command.seasons == 0) {
                    return false;
                }
            } else if (parseNumber(value, 100000, days)) {
                command.options.dayLimit = days;
            } else {
                return false;
            }
            continue;
        }
        unsigned long long value = 0;
        if (positional == 0 && parseNumber(argv[i], 0xFFFFFFFFu, value)) {
            command.options.seed = static_cast<std::uint32_t>(value);
        } else if (positional == 1 && parseNumber(argv[i], 259, value)) {
            command.options.team = static_cast<runtime::jint>(value);
        } else {
            return false;
        }
        ++positional;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Command command;
    if (!parseCommand(argc, argv, command)) {
        std::fprintf(stderr, kUsage, argv[0]);
        return 2;
    }
    const game::headless::SeasonOptions& options = command.options;
    runtime::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Game data that does not fit is refused before anything is played or written.
    if (!options.sampleRoot.empty()) {
        if (const std::string problem = game::resources::findArchiveFileProblem(
                (options.sampleRoot / "Brenvale" / "Tarnwick" / "data.bar").string());
            !problem.empty()) {
            std::fprintf(stderr, "%s: the game data in %s cannot be used: %s\n", argv[0],
                         options.sampleRoot.c_str(), problem.c_str());
            return 4;
        }
    }
    if (!options.programsFolder.empty()) {
        std::filesystem::create_directories(options.programsFolder);
    }

    const auto start = std::chrono::steady_clock::now();
    game::headless::SeasonResult result; // the last season's, with the counts of all of them
    std::vector<game::headless::DayRecord> trace;
    {
        game::headless::SeasonDriver driver(options);
        // The states between frames: a save is one transaction, so a kill at any instant must
        // leave one of them.
        bool changed = true; // what the start-up wrote
        if (!command.hashFile.empty()) {
            const std::filesystem::path gameFolder = driver.programsFolder() / "Brenvale" / "Tarnwick";
            platform::setRecordCommitObserver([&changed](const std::string&) { changed = true; });
            driver.harness().afterEachFrame([&changed, gameFolder, file = command.hashFile](std::uint64_t) {
                if (!changed) {
                    return;
                }
                changed = false;
                if (std::FILE* const out = std::fopen(file.c_str(), "a")) {
                    std::fprintf(out, "%016" PRIx64 "\n", testing_support::StoreRows(gameFolder).hash());
                    std::fclose(out);
                }
            });
        }
        if (!driver.failure().empty()) {
            std::fprintf(stderr, "%s: the game did not start on %s: %s\n", argv[0],
                         options.sampleRoot.empty() ? "the build's sample data" : options.sampleRoot.c_str(),
                         driver.failure().c_str());
            return 4;
        }
        std::uint64_t frames = 0;
        std::uint64_t advanceFrames = 0;
        std::uint64_t days = 0;
        std::int64_t generatorSteps = 0;
        for (unsigned long long season = 0; season < command.seasons; ++season) {
            result = driver.play();
            trace.insert(trace.end(), result.trace.begin(), result.trace.end());
            frames += result.frames;
            advanceFrames += result.advanceFrames;
            days += result.days;
            generatorSteps += result.generatorSteps;
            if (result.stop != game::headless::SeasonStop::NextSeason) {
                break;
            }
        }
        result.frames = frames;
        result.advanceFrames = advanceFrames;
        result.days = days;
        result.generatorSteps = generatorSteps;
        platform::setRecordCommitObserver({});
        driver.harness().afterEachFrame({});
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    std::printf("seed %u team %d\n", options.seed, options.team);
    for (const game::headless::DayRecord& day : trace) {
        std::printf("%s\n", game::headless::formatDay(day).c_str());
    }
    std::printf("frames %" PRIu64 "\n", result.frames);
    std::printf("day-advance frames %" PRIu64 "\n", result.advanceFrames);
    std::printf("days %" PRIu64 "\n", result.days);
    std::printf("final state %d (%d-%02d-%d)\n", result.finalState, result.finalYear, result.finalMonth,
                result.finalMatchDay);
    std::printf("generator steps %" PRId64 "\n", result.generatorSteps);
    std::printf("stop %s\n", game::headless::describeStop(result).c_str());
    std::printf("wall time %.3f s\n", wall.count());
    const bool reached = result.stop == game::headless::SeasonStop::NextSeason ||
                         (options.dayLimit > 0 && result.stop == game::headless::SeasonStop::DayLimit);
    return reached ? 0 : 1;
}
