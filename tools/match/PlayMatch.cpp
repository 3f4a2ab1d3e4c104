// One match of the sample data played headless and its result printed: the clubs and the score,
// the goals, the main statistics, the engine ticks and frames, and the wall time; --trace adds
// the driver's trace, one line a frame; --pitch=1 plays in snow, 2 in rain. Two runs with the
// same arguments print the same lines but the wall time.
//
//   tarnwick_match [--seed=N] [--home=CLUB] [--away=CLUB] [--kind=1..5] [--pitch=0..2] [--trace]
//                  [--root=DIR]
//
// Exit status: 0 after a match, 2 for a bad argument, 3 for a club that is not in the database,
// 4 when the game or the match cannot be loaded.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/PitchCondition.h"
#include "game/resources/ArchiveResource.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Log.h"

namespace {

using game::testing::MatchSettings;
using runtime::jint;

constexpr int kBadArgument = 2;
constexpr int kUnknownClub = 3;
constexpr int kLoadFailed = 4;
constexpr jint kFirstKind = 1;
constexpr jint kLastKind = 5;
constexpr jint kLastPitchCondition = game::core::kRainPitch;

struct Options {
    MatchSettings settings;
    bool trace = false;
    std::filesystem::path root = TARNWICK_SAMPLE_ROOT;
};

void usage() {
    std::fprintf(stderr, "usage: tarnwick_match [--seed=N] [--home=CLUB] [--away=CLUB] [--kind=1..5] "
                         "[--pitch=0..2] [--trace] [--root=DIR]\n");
}

// The whole of text as a decimal number within lo..hi.
template <typename T> bool parseNumber(const std::string_view text, const T lo, const T hi, T& value) {
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < lo || parsed > hi) {
        return false;
    }
    value = parsed;
    return true;
}

// False (with a message) for an argument that is not one of the options or whose value is bad.
bool parseArguments(const int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : argument.substr(equals + 1);
        bool good = equals != std::string_view::npos;
        if (name == "--trace" && equals == std::string_view::npos) {
            options.trace = true;
            good = true;
        } else if (name == "--seed") {
            good = good && parseNumber<runtime::jlong>(value, INT64_MIN, INT64_MAX, options.settings.seed);
        } else if (name == "--home") {
            good = good && parseNumber<jint>(value, 0, INT32_MAX, options.settings.home);
        } else if (name == "--away") {
            good = good && parseNumber<jint>(value, 0, INT32_MAX, options.settings.away);
        } else if (name == "--kind") {
            good = good && parseNumber<jint>(value, kFirstKind, kLastKind, options.settings.competitionType);
        } else if (name == "--pitch") {
            good = good && parseNumber<jint>(value, 0, kLastPitchCondition, options.settings.pitchCondition);
        } else if (name == "--root") {
            good = good && !value.empty();
            options.root = std::string(value);
        } else {
            good = false;
        }
        if (!good) {
            std::fprintf(stderr, "tarnwick_match: bad argument '%s'\n", argv[i]);
            usage();
            return false;
        }
    }
    if (options.settings.home == options.settings.away) {
        std::fprintf(stderr, "tarnwick_match: a club cannot play itself (club %d)\n", options.settings.home);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArguments(argc, argv, options)) {
        return kBadArgument;
    }
    // The game's log goes to standard error: standard output holds the result alone.
    runtime::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Game data that does not fit is refused here, as the game's start refuses it.
    if (const std::string problem = game::resources::findArchiveFileProblem(
            (options.root / "Brenvale" / "Tarnwick" / "data.bar").string());
        !problem.empty()) {
        std::fprintf(stderr, "tarnwick_match: the game data in %s cannot be used: %s\n", options.root.c_str(),
                     problem.c_str());
        return kLoadFailed;
    }
    game::testing::HeadlessGame game(options.root);
    if (!game.ready()) {
        std::fprintf(stderr, "tarnwick_match: the game cannot be started on the sample data in %s\n",
                     options.root.c_str());
        return kLoadFailed;
    }
    game::testing::prepareMatchSides();
    for (const jint club : {options.settings.home, options.settings.away}) {
        if (!game::testing::isDatabaseClub(club)) {
            std::fprintf(stderr, "tarnwick_match: club %d is not in the database\n", club);
            return kUnknownClub;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const game::testing::MatchResult result = game::testing::playHeadlessMatch(options.settings);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!result.loaded || !result.loadLog.empty()) {
        std::fprintf(stderr, "tarnwick_match: the match cannot be loaded%s%s\n",
                     result.loadLog.empty() ? "" : ": ",
                     result.loadLog.empty() ? "" : result.loadLog.front().c_str());
        return kLoadFailed;
    }
    std::fputs(result.report().c_str(), stdout);
    if (options.trace) {
        std::fputs(result.traceText().c_str(), stdout);
    }
    std::printf("wall time %.3f s\n", wall.count());
    return 0;
}
