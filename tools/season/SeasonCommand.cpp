// tarnwick_season [--root DIR] [--folder DIR] [--days N] [--seasons N] [--save-hashes FILE] [--dice]
// [seed [team]]: plays a new career's whole season (or its first N days) headless and prints the
// trace of its days, the frame and day counts, the final menu state and the wall time. --seasons
// plays that many seasons in a row, each to the next one's first day (the days of each numbered
// from 1, the counts of all of them). --root names the data set to play on (the build's sample
// set by default), --folder the programs folder to play in, which is kept (a temporary one by
// default); --save-hashes appends, after every commit that changes the game folder's record
// database, the hash of all its rows (headless/StoreRows.h) as a hex line to FILE. The game's own
// log lines go to standard error. The user's matches are played through unseen by the match
// engine, or with --dice settled by the scripted player's dice (a quick run). Usage and exit codes: kUsage
// below and tools/README.md.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "headless/HeadlessMatch.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "platform/RecordDatabase.h"
#include "runtime/Log.h"
#include "tools/CommandLine.h"

namespace {

namespace cli = tools::command_line;
using cli::Argument;

constexpr char kProgram[] = "tarnwick_season";
constexpr int kRunFailed = 1;
constexpr int kCannotStart = 4;
constexpr unsigned long long kMostSeasons = 10;
constexpr unsigned long long kMostDays = 100000;
constexpr unsigned long long kLastTeam = 259;

constexpr char kUsage[] =
    "usage: tarnwick_season [--root DIR] [--folder DIR] [--days N] [--seasons N] [--save-hashes FILE]\n"
    "                       [--dice] [SEED [TEAM]]\n"
    "Starts a new career for club TEAM (0..259, default 3) with the game's generator seeded with SEED\n"
    "(0..4294967295, default 0) and plays its season headless, a scripted player answering the\n"
    "screens; the user's matches are played unseen, as the pre-match menu's second row plays them.\n"
    "Prints one line a day, the frame and day counts, the final menu state and the wall time.\n"
    "  --root DIR          the programs folder of the data set, which holds Brenvale/Tarnwick/data.bar\n"
    "                      (default: the build's sample set)\n"
    "  --folder DIR        the programs folder to play in, made when missing and kept afterwards (a\n"
    "                      career already there is replaced); default: a temporary folder\n"
    "  --days N            stop after N days (1..100000; 0, the default, plays the whole season)\n"
    "  --seasons N         play N seasons in a row (1..10, default 1)\n"
    "  --save-hashes FILE  append a hash of the saved data to FILE after every save\n"
    "  --dice              settle the user's matches unseen without playing them, each side's goals\n"
    "                      drawn by the player's own dice (a quick run)\n"
    "  --help, --version\n"
    "An option's value may also be joined to it with '=' (--days=10).\n"
    "Exit status: 0 when the next season (or the day limit) was reached; 1 when the run failed;\n"
    "2 for a command line that is not one; 4 when the run cannot start (game data that cannot be\n"
    "used, a folder or file that cannot be made or written, a folder another copy plays in).\n";

struct Command {
    game::headless::SeasonOptions options;
    std::string hashFile;
    unsigned long long seasons = 1;
};

enum class Parse { Run, Answered, Refused };

// The command line into command; Answered after --help or --version, Refused (with its line) for
// a command line that is not one.
Parse parseCommand(const int argc, char** const argv, Command& command, int& status) {
    const std::vector<cli::OptionSpec> specs = {{"--root", true},        {"--folder", true},
                                                {"--days", true},        {"--seasons", true},
                                                {"--save-hashes", true}, {"--dice", false}};
    int positional = 0;
    for (const Argument& argument : cli::readArguments(argc, argv, specs)) {
        if (argument.kind == Argument::Kind::Help) {
            std::fputs(kUsage, stdout);
            status = 0;
            return Parse::Answered;
        }
        if (argument.kind == Argument::Kind::Version) {
            status = cli::printVersion(kProgram);
            return Parse::Answered;
        }
        unsigned long long number = 0;
        if (argument.kind == Argument::Kind::Word) {
            if (positional == 0 && cli::parseNumber(argument.name, 0ULL, 0xFFFFFFFFULL, number)) {
                command.options.seed = static_cast<std::uint32_t>(number);
            } else if (positional == 1 && cli::parseNumber(argument.name, 0ULL, kLastTeam, number)) {
                command.options.team = static_cast<runtime::jint>(number);
            } else {
                status =
                    cli::refuse(kProgram, positional == 0 ? "bad seed '" + argument.name + "' (0..4294967295)"
                                          : positional == 1 ? "bad team '" + argument.name + "' (0..259)"
                                                            : "unexpected argument '" + argument.name + "'");
                return Parse::Refused;
            }
            ++positional;
            continue;
        }
        if (argument.kind != Argument::Kind::Option) {
            status = cli::refuse(kProgram, argument);
            return Parse::Refused;
        }
        const std::string& value = argument.value;
        if (argument.name == "--dice") {
            command.options.settleByDice = true;
        } else if (argument.name == "--root") {
            command.options.sampleRoot = value;
        } else if (argument.name == "--folder") {
            command.options.programsFolder = value;
        } else if (argument.name == "--save-hashes") {
            command.hashFile = value;
        } else if (argument.name == "--seasons") {
            if (!cli::parseNumber(value, 1ULL, kMostSeasons, command.seasons)) {
                status = cli::refuseValue(kProgram, argument, "1..10");
                return Parse::Refused;
            }
        } else if (cli::parseNumber(value, 0ULL, kMostDays, number)) {
            command.options.dayLimit = number;
        } else {
            status = cli::refuseValue(kProgram, argument, "0..100000");
            return Parse::Refused;
        }
    }
    return Parse::Run;
}

// Why the programs folder cannot be played in (made when missing), or the empty text.
std::string folderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        return "it is not a folder";
    }
    if (!std::filesystem::create_directories(folder, error) && error) {
        return "it cannot be made (" + error.message() + ")";
    }
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        return "it cannot be written (" + std::string(std::strerror(errno)) + ")";
    }
    return {};
}

int playSeasons(const Command& command);

} // namespace

int main(int argc, char** argv) {
    Command command;
    int status = 0;
    if (parseCommand(argc, argv, command, status) != Parse::Run) {
        return status;
    }
    try {
        return playSeasons(command);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: the run cannot go on: %s\n", kProgram, error.what());
        return kRunFailed;
    }
}

namespace {

int playSeasons(const Command& command) {
    game::headless::SeasonOptions options = command.options;
    // Nobody sees the frames of a run: the game's drawing stores no pixel.
    options.framesUnread = true;
    runtime::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Game data that does not fit is refused before anything is played or written.
    if (!options.sampleRoot.empty()) {
        options.sampleRoot = std::filesystem::absolute(options.sampleRoot);
        const std::string problem = game::headless::dataSetProblem(options.sampleRoot);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: the game data in %s cannot be used: %s\n", kProgram,
                         command.options.sampleRoot.c_str(), problem.c_str());
            return kCannotStart;
        }
    }
    if (!options.programsFolder.empty()) {
        if (const std::string problem = folderProblem(options.programsFolder); !problem.empty()) {
            std::fprintf(stderr, "%s: --folder %s cannot be used: %s\n", kProgram,
                         options.programsFolder.c_str(), problem.c_str());
            return kCannotStart;
        }
        options.programsFolder = std::filesystem::absolute(options.programsFolder);
    }
    if (!command.hashFile.empty()) {
        std::FILE* const out = std::fopen(command.hashFile.c_str(), "a");
        if (out == nullptr) {
            std::fprintf(stderr, "%s: --save-hashes %s cannot be written: %s\n", kProgram,
                         command.hashFile.c_str(), std::strerror(errno));
            return kCannotStart;
        }
        std::fclose(out);
    }

    const auto start = std::chrono::steady_clock::now();
    game::headless::SeasonResult result; // the last season's, with the counts of all of them
    bool failedHashes = false;
    std::vector<game::headless::DayRecord> trace;
    // The states between frames: a save is one transaction, so a kill at any instant must leave
    // one of them. The observers outlive the driver, whose end may still commit.
    bool changed = true; // what the start-up wrote
    std::string hashProblem;
    {
        // A temporary programs folder that cannot be made (a TMPDIR that is missing) is a run that
        // cannot start.
        std::optional<game::headless::SeasonDriver> driver;
        try {
            driver.emplace(options);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: the game cannot be started: %s\n", kProgram, error.what());
            return kCannotStart;
        }
        if (!command.hashFile.empty()) {
            const std::filesystem::path gameFolder = driver->programsFolder() / "Brenvale" / "Tarnwick";
            platform::setRecordCommitObserver([&changed](const std::string&) { changed = true; });
            driver->harness().afterEachFrame([&changed, &hashProblem, gameFolder,
                                              file = command.hashFile](std::uint64_t) {
                if (!changed || !hashProblem.empty()) {
                    return;
                }
                changed = false;
                std::FILE* const out = std::fopen(file.c_str(), "a");
                const bool written =
                    out != nullptr &&
                    std::fprintf(out, "%016" PRIx64 "\n", testing_support::StoreRows(gameFolder).hash()) > 0;
                if ((out != nullptr && std::fclose(out) != 0) || !written) {
                    hashProblem = "--save-hashes " + file + " cannot be written: " + std::strerror(errno);
                }
            });
        }
        if (!driver->failure().empty()) {
            std::fprintf(stderr, "%s: the game did not start on %s: %s\n", kProgram,
                         options.sampleRoot.empty() ? "the build's sample data" : options.sampleRoot.c_str(),
                         driver->failure().c_str());
            platform::setRecordCommitObserver({});
            return kCannotStart;
        }
        std::uint64_t frames = 0;
        std::uint64_t advanceFrames = 0;
        std::uint64_t days = 0;
        std::int64_t generatorSteps = 0;
        for (unsigned long long season = 0; season < command.seasons; ++season) {
            result = driver->play();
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
        driver->harness().afterEachFrame({});
        if (!hashProblem.empty()) {
            std::fprintf(stderr, "%s: %s\n", kProgram, hashProblem.c_str());
            failedHashes = true;
        }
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
    return reached && !failedHashes ? 0 : kRunFailed;
}

} // namespace
