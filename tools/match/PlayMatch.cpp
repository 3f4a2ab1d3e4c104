// One match of the sample data played headless and its result printed: the clubs and the score,
// the goals, the main statistics, the engine ticks and frames, and the wall time; --trace adds
// the driver's trace, one line a frame; --pitch=1 plays in snow, 2 in rain. Two runs with the
// same arguments print the same lines but the wall time; --tally adds one line of counts that
// the believability figures are measured from over many fixtures. Usage and exit codes: kUsage
// below and tools/README.md.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/match/CPlayer.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/model/MatchRecords.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Log.h"
#include "tools/CommandLine.h"

namespace {

namespace cli = tools::command_line;
using cli::Argument;
using game::headless::MatchSettings;
using runtime::jint;

constexpr char kProgram[] = "tarnwick_match";
constexpr int kUnknownClub = 3;
constexpr int kLoadFailed = 4;
constexpr jint kFirstKind = 1;
constexpr jint kLastKind = 5;
constexpr jint kLastPitchCondition = game::core::kRainPitch;
constexpr jint kTopSpeed = 3;

constexpr char kUsage[] =
    "usage: tarnwick_match [--seed=N] [--home=CLUB] [--away=CLUB] [--kind=1..5] [--pitch=0..2] [--watched]\n"
    "                      [--speed=0..3] [--trace] [--tally] [--root=DIR]\n"
    "Plays one match of a game data set headless and prints the result: the clubs and the score, the\n"
    "goals, the main statistics of both clubs, the engine ticks and frames and the wall time.\n"
    "  --seed=N      the game's generator before the match (default 1)\n"
    "  --home=CLUB   the club at home, a club number of the database (default 0)\n"
    "  --away=CLUB   the visiting club (default 1)\n"
    "  --kind=1..5   the kind of competition the match is played in, 1 the league (default 1)\n"
    "  --pitch=0..2  0 dry, 1 snow, 2 rain (default 0)\n"
    "  --watched     play it as the game plays a match the user follows, frame by frame with his side\n"
    "                left to him (default: played through, both sides managed by the computer)\n"
    "  --speed=0..3  the watching speed of --watched: 0 one engine tick a frame (default) .. 3 eight\n"
    "  --trace       also one line a frame: frame, engine ticks, hash of the frame records, generator\n"
    "  --tally       also one line of counts, home then away where two: \"tally: ratings R R on-target N N\n"
    "                goals-on-target N N replaced N corners N goal-kicks N throw-ins N own-goals N\" (the team\n"
    "                ratings, the shots on target, the goals among them, the players to be replaced after a\n"
    "                foul, the restarts given, the own goals; all in normal and extra time)\n"
    "  --root=DIR    the programs folder of the data set, which holds Brenvale/Tarnwick/data.bar\n"
    "                (default: the build's sample set)\n"
    "  --help, --version\n"
    "An option's value may also follow it as the next word (--seed 7).\n"
    "Exit status: 0 after a match; 2 for a command line that is not one (or a club playing itself);\n"
    "3 for a club that is not in the database; 4 when the game or the match cannot be loaded.\n";

struct Options {
    MatchSettings settings;
    bool trace = false;
    bool tally = false;
    std::filesystem::path root = TARNWICK_SAMPLE_ROOT;
};

enum class Parse { Run, Answered, Refused };

// The command line into options; Answered after --help or --version, Refused (with its line)
// for a command line that is not one.
Parse parseArguments(const int argc, char** argv, Options& options, int& status) {
    const std::vector<cli::OptionSpec> specs = {
        {"--seed", true},     {"--home", true},  {"--away", true},   {"--kind", true},   {"--pitch", true},
        {"--watched", false}, {"--speed", true}, {"--trace", false}, {"--tally", false}, {"--root", true}};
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
        if (argument.kind != Argument::Kind::Option) {
            status = cli::refuse(kProgram, argument);
            return Parse::Refused;
        }
        const std::string_view name = argument.name;
        const std::string& value = argument.value;
        MatchSettings& settings = options.settings;
        bool good = true;
        const char* expected = "";
        if (name == "--trace") {
            options.trace = true;
        } else if (name == "--tally") {
            options.tally = true;
        } else if (name == "--watched") {
            settings.skipping = false;
        } else if (name == "--seed") {
            good = cli::parseNumber<runtime::jlong>(value, INT64_MIN, INT64_MAX, settings.seed);
            expected = "a whole number";
        } else if (name == "--home" || name == "--away") {
            good =
                cli::parseNumber<jint>(value, 0, INT32_MAX, name == "--home" ? settings.home : settings.away);
            expected = "a club number, 0 or more";
        } else if (name == "--kind") {
            good = cli::parseNumber<jint>(value, kFirstKind, kLastKind, settings.competitionType);
            expected = "1 to 5";
        } else if (name == "--speed") {
            good = cli::parseNumber<jint>(value, 0, kTopSpeed, settings.speedLevel);
            expected = "0 to 3";
        } else if (name == "--pitch") {
            good = cli::parseNumber<jint>(value, 0, kLastPitchCondition, settings.pitchCondition);
            expected = "0 dry, 1 snow or 2 rain";
        } else if (name == "--root") {
            options.root = value;
        }
        if (!good) {
            status = cli::refuseValue(kProgram, argument, expected);
            return Parse::Refused;
        }
    }
    if (options.settings.home == options.settings.away) {
        status = cli::refuse(kProgram, "a club cannot play itself (club " +
                                           std::to_string(options.settings.home) + ")");
        return Parse::Refused;
    }
    return Parse::Run;
}

int playMatch(const Options& options);

// The counts of --tally, watched tick by tick: a goal whose tick also counts a shot on target for
// the scorers is one of the shots on target (an own goal is not).
class Tally {
public:
    void tick() {
        const game::GameStatics* s = game::statics();
        const game::match::CTeam* teams[2] = {game::match::matchTeam(0), game::match::matchTeam(1)};
        if (teams[0] == nullptr || teams[1] == nullptr || s->matchPeriod < 1 ||
            s->matchPeriod > kLastPeriodOfPlay) {
            return;
        }
        for (jint t = 0; t < 2; ++t) {
            ratings_[t] = teams[t]->teamRating;
            const jint onTarget = stat(s, t, game::match::kStatShotsOnTarget);
            if (teams[t]->goals > goals_[t] && onTarget > onTarget_[t]) {
                ++goalsOnTarget_[t];
            }
            goals_[t] = teams[t]->goals;
            onTarget_[t] = onTarget;
        }
        ownGoals_ = ownGoals(s);
        const bool toReplace = s->playerToReplace.get() != nullptr;
        replaced_ += toReplace && !toReplaceSeen_ ? 1 : 0;
        toReplaceSeen_ = toReplace;
        if (s->matchPhase != phaseSeen_) {
            corners_ += s->matchPhase == kCorner ? 1 : 0;
            goalKicks_ += s->matchPhase == kGoalKick ? 1 : 0;
            throwIns_ += s->matchPhase == kThrowIn ? 1 : 0;
            phaseSeen_ = s->matchPhase;
        }
    }

    std::string line() const {
        char text[256];
        std::snprintf(
            text, sizeof text,
            "tally: ratings %d %d on-target %d %d goals-on-target %d %d replaced %d corners %d goal-kicks %d "
            "throw-ins %d own-goals %d\n",
            ratings_[0], ratings_[1], onTarget_[0], onTarget_[1], goalsOnTarget_[0], goalsOnTarget_[1],
            replaced_, corners_, goalKicks_, throwIns_, ownGoals_);
        return text;
    }

private:
    static constexpr jint kLastPeriodOfPlay = 4;
    static constexpr jint kThrowIn = 3;
    static constexpr jint kGoalKick = 4;
    static constexpr jint kCorner = 5;

    static jint stat(const game::GameStatics* s, const jint team, const jint entry) {
        const runtime::ObjectArray* const stats = s->matchStats;
        if (stats == nullptr || !stats->inBounds(team)) {
            return 0;
        }
        const auto* const row = static_cast<const runtime::ShortArray*>((*stats)[team]);
        return row != nullptr && row->inBounds(entry) ? (*row)[entry] : 0;
    }

    // The goals so far whose record credits a player of the side that conceded.
    static jint ownGoals(const game::GameStatics* s) {
        const runtime::ByteArray* const records = s->goalRecords;
        const jint goals = game::match::matchTeam(0)->goals + game::match::matchTeam(1)->goals;
        jint own = 0;
        for (jint n = 0; n < goals && n < game::match::kGoalRecordCount && records != nullptr; ++n) {
            const jint at = n * game::match::kGoalRecordBytes;
            own += records->inBounds(at + 2) && (*records)[at] != (*records)[at + 2] ? 1 : 0;
        }
        return own;
    }

    jint ratings_[2] = {};
    jint goals_[2] = {};
    jint onTarget_[2] = {};
    jint goalsOnTarget_[2] = {};
    jint replaced_ = 0;
    bool toReplaceSeen_ = false;
    jint phaseSeen_ = -1;
    jint corners_ = 0;
    jint goalKicks_ = 0;
    jint throwIns_ = 0;
    jint ownGoals_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    int status = 0;
    if (parseArguments(argc, argv, options, status) != Parse::Run) {
        return status;
    }
    try {
        return playMatch(options);
    } catch (const std::exception& error) {
        // The temporary programs folder, say, that cannot be made.
        std::fprintf(stderr, "%s: the game cannot be started: %s\n", kProgram, error.what());
        return kLoadFailed;
    }
}

namespace {

int playMatch(const Options& options) {
    // The game's log goes to standard error: standard output holds the result alone.
    runtime::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Game data that does not fit is refused here, as the game's start refuses it.
    if (const std::string problem = game::headless::dataSetProblem(options.root); !problem.empty()) {
        std::fprintf(stderr, "tarnwick_match: the game data in %s cannot be used: %s\n", options.root.c_str(),
                     problem.c_str());
        return kLoadFailed;
    }
    // Nobody sees a frame of this program: its frames store no pixels (every drawing call still
    // checks its arguments and logs its faults), from the start-up to the final whistle.
    game::headless::HeadlessGame game(options.root, true);
    if (!game.ready()) {
        std::fprintf(stderr, "tarnwick_match: the game cannot be started on the sample data in %s\n",
                     options.root.c_str());
        return kLoadFailed;
    }
    // The start-up's loading has read the database; the match day prepares both sides itself, so
    // they are prepared here only when that loading left the database unread.
    if (game::statics()->teamRecords == nullptr) {
        game::headless::prepareMatchSides();
    }
    for (const jint club : {options.settings.home, options.settings.away}) {
        if (!game::headless::isDatabaseClub(club)) {
            std::fprintf(stderr, "tarnwick_match: club %d is not in the database\n", club);
            return kUnknownClub;
        }
    }
    Tally tally;
    MatchSettings settings = options.settings;
    settings.hashRecords = options.trace;
    settings.framesUnread = true;
    if (options.tally) {
        settings.onTick = [&tally] { tally.tick(); };
    }
    const auto start = std::chrono::steady_clock::now();
    const game::headless::MatchResult result = game::headless::playHeadlessMatch(settings);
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
    if (options.tally) {
        std::fputs(tally.line().c_str(), stdout);
    }
    std::printf("wall time %.3f s\n", wall.count());
    return 0;
}

} // namespace
