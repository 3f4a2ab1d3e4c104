// The command lines of every program and script, each run as a process of its own in a scratch
// folder: --help and --version, an unknown option, a bad value, relative and absolute paths, a
// file where a folder is expected, a folder that cannot be made or written, a second run on a
// kept folder. Each ends with its documented exit status and message; none aborts or prints a
// stack trace, and a refused command line is one line on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "tests/support/StressMode.h"

namespace tools::command_lines_test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool exited = false; // ended by exit, not by a signal
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::string text;
    if (std::FILE* const file = std::fopen(path.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file)) {
            text.append(buffer.data(), n);
        }
        std::fclose(file);
    }
    return text;
}

// Runs command line (already quoted for the shell) in folder, on SDL's dummy drivers unless the
// environment words say otherwise; the collector's stress mode is not handed on.
Outcome run(const fs::path& folder, const std::string& environment, const std::string& line) {
    const fs::path errFile = folder / ".stderr";
    const std::string command =
        "cd '" + folder.string() +
        "' && env -u TARNWICK_GC_STRESS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " " +
        line + " 2>'" + errFile.string() + "' </dev/null";
    Outcome outcome;
    FILE* const pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        outcome.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.err = readFile(errFile);
    fs::remove(errFile);
    return outcome;
}

// Replaces every {name} in text.
std::string expand(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

enum Stream { kOut, kErr };

struct Case {
    const char* program;   // a key of the programs below
    const char* arguments; // shell words; {sample}, {work}, {file} are filled in
    const char* environment;
    int status;
    Stream stream;
    const char* message; // found in that stream ({version} filled in)
    bool plays = false;  // starts the game: the optimised build runs it
};

constexpr char kFile[] = "plain-file";
// Below /proc nothing can be made, whoever runs the test.
constexpr char kUnmakeable[] = "/proc/tarnwick-none/folder";

class CommandLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string bytes = readFile(fs::path(TARNWICK_SAMPLE_ROOT) / "Brenvale/Tarnwick/data.bar");
        // The game's own programs folder, a copy of the sample's data.bar in it.
        work.write("programs/Brenvale/Tarnwick/data.bar",
                   std::vector<unsigned char>(bytes.begin(), bytes.end()));
        work.write(kFile, "not a folder\n");
    }

    void check(const Case& c) {
        const std::string source = TARNWICK_SOURCE_DIR;
        const std::vector<std::pair<std::string, std::string>> programs = {
            {"Tarnwick", TARNWICK_PROGRAM},
            {"tarnwick_match", TARNWICK_MATCH_PROGRAM},
            {"tarnwick_season", TARNWICK_SEASON_COMMAND},
            {"tarnwick_datagen", TARNWICK_DATAGEN_PROGRAM},
            {"tarnwick_screen_lint", TARNWICK_SCREEN_LINT_PROGRAM},
            {"tarnwick_check_layers", TARNWICK_CHECK_LAYERS_PROGRAM},
#ifdef TARNWICK_FUZZ_REPLAY_PROGRAM
            {"fuzz_replay", TARNWICK_FUZZ_REPLAY_PROGRAM},
#endif
#ifdef TARNWICK_BENCH_SEASON_PROGRAM
            {"bench_season", TARNWICK_BENCH_SEASON_PROGRAM},
#endif
        };
        std::string program = "bash '" + source + "/scripts/" + c.program + "'";
        for (const auto& [name, path] : programs) {
            if (name == c.program) {
                program = "'" + path + "'";
            }
        }
        const std::vector<std::pair<std::string, std::string>> values = {
            {"{sample}", fs::relative(TARNWICK_SAMPLE_ROOT, work.path()).string()},
            {"{work}", work.path().string()},
            {"{file}", kFile},
            {"{unmakeable}", kUnmakeable},
            {"{version}", TARNWICK_VERSION},
        };
        const std::string arguments = expand(c.arguments, values);
        SCOPED_TRACE(std::string(c.program) + " " + arguments + " [" + c.environment + "]");
        const Outcome outcome = run(work.path(), expand(c.environment, values), program + " " + arguments);
        ASSERT_TRUE(outcome.exited) << "ended by a signal\n" << outcome.err;
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        const std::string& stream = c.stream == kOut ? outcome.out : outcome.err;
        EXPECT_NE(stream.find(expand(c.message, values)), std::string::npos)
            << "standard " << (c.stream == kOut ? "output" : "error") << ":\n"
            << stream;
        for (const char* trace : {"stacktrace:", "terminate called", "Aborted", "what():"}) {
            EXPECT_EQ(outcome.err.find(trace), std::string::npos) << outcome.err;
            EXPECT_EQ(outcome.out.find(trace), std::string::npos) << outcome.out;
        }
        // Nothing a terminal would take for a command: no control character but the line feed
        // and the tab (a damaged input is never echoed as it is).
        for (const std::string* stream : {&outcome.out, &outcome.err}) {
            EXPECT_TRUE(std::none_of(stream->begin(), stream->end(), [](const char c) {
                return (c >= 0 && c < 0x20 && c != '\n' && c != '\t') || c == 0x7f;
            })) << *stream;
        }
        if (c.status == 2) {
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1)
                << "a refused command line is one line:\n"
                << outcome.err;
            EXPECT_EQ(outcome.out, "");
        }
    }

    void checkAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            if (c.plays && testing_support::kSanitizedBuild) {
                continue;
            }
            check(c);
        }
    }

    testing_support::TemporaryRoot work;
};

TEST_F(CommandLinesTest, TheGame) {
    checkAll({
        {"Tarnwick", "--help", "", 0, kOut, "usage: Tarnwick"},
        {"Tarnwick", "--version", "", 0, kOut, "Tarnwick {version}\n"},
        {"Tarnwick", "--bogus", "", 2, kErr, "Tarnwick: unknown option '--bogus'"},
        {"Tarnwick", "--help=1", "", 2, kErr, "the option --help takes no value"},
        {"Tarnwick", "extra", "", 2, kErr, "unexpected argument 'extra'"},
        // Relative, then absolute: the second run plays again in the folder the first kept.
        {"Tarnwick", "", "TARNWICK_ROOT=programs TARNWICK_FRAME_LIMIT=3", 0, kErr, "", true},
        {"Tarnwick", "", "TARNWICK_ROOT={work}/programs TARNWICK_FRAME_LIMIT=3", 0, kErr, "", true},
        {"Tarnwick", "", "TARNWICK_ROOT=programs TARNWICK_FRAME_LIMIT=ten", 2, kErr,
         "Tarnwick: TARNWICK_FRAME_LIMIT=ten is not a frame count"},
        {"Tarnwick", "", "TARNWICK_ROOT={file}", 1, kErr, "it is not a folder"},
        {"Tarnwick", "", "TARNWICK_ROOT=", 1, kErr, "TARNWICK_ROOT is set but empty"},
        {"Tarnwick", "", "TARNWICK_ROOT={unmakeable}", 1, kErr, "which cannot be used"},
        // A display that cannot be opened, and no text-mode fallback in its place.
        {"Tarnwick", "", "TARNWICK_ROOT=programs SDL_VIDEODRIVER= DISPLAY=:4271", 1, kErr,
         "the display DISPLAY=:4271 cannot be opened"},
    });
}

TEST_F(CommandLinesTest, TheMatchCommand) {
    checkAll({
        {"tarnwick_match", "--help", "", 0, kOut, "usage: tarnwick_match"},
        {"tarnwick_match", "--version", "", 0, kOut, "tarnwick_match {version}\n"},
        {"tarnwick_match", "--bogus", "", 2, kErr, "tarnwick_match: unknown option '--bogus'"},
        {"tarnwick_match", "--seed=x", "", 2, kErr, "bad value 'x' for --seed"},
        {"tarnwick_match", "--kind", "", 2, kErr, "the option --kind needs a value"},
        // The README's match, on a relative path to the sample set.
        {"tarnwick_match", "--root={sample} --seed=1 --home=3 --away=4", "", 0, kOut, "ticks ", true},
        {"tarnwick_match", "--root {work}/{sample} --seed 3", "", 0, kOut, "ticks ", true},
        // Played as the game plays a match the user follows.
        {"tarnwick_match", "--root={sample} --seed=2 --watched", "", 0, kOut, "ticks ", true},
        {"tarnwick_match", "--root={file}", "", 4, kErr, "cannot be used"},
        {"tarnwick_match", "", "TMPDIR={unmakeable}", 4, kErr, "tarnwick_match: the game cannot be started"},
    });
}

TEST_F(CommandLinesTest, TheSeasonCommand) {
    checkAll({
        {"tarnwick_season", "--help", "", 0, kOut, "usage: tarnwick_season"},
        {"tarnwick_season", "--version", "", 0, kOut, "tarnwick_season {version}\n"},
        {"tarnwick_season", "--bogus", "", 2, kErr, "tarnwick_season: unknown option '--bogus'"},
        {"tarnwick_season", "--days x", "", 2, kErr, "bad value 'x' for --days"},
        {"tarnwick_season", "--seasons=11", "", 2, kErr, "bad value '11' for --seasons"},
        {"tarnwick_season", "--folder", "", 2, kErr, "the option --folder needs a value"},
        {"tarnwick_season", "seven", "", 2, kErr, "bad seed 'seven'"},
        {"tarnwick_season", "1 260", "", 2, kErr, "bad team '260'"},
        {"tarnwick_season", "1 2 3", "", 2, kErr, "unexpected argument '3'"},
        // The README's command, relative paths; then again on the folder it kept; then absolute.
        {"tarnwick_season", "--root {sample} --folder career --days 3 1977 3", "", 0, kOut, "stop day limit",
         true},
        {"tarnwick_season", "--root {sample} --folder career --days 3 1977 3", "", 0, kOut, "stop day limit",
         true},
        {"tarnwick_season", "--root={work}/{sample} --folder={work}/other --days=2 --save-hashes hashes", "",
         0, kOut, "days 2\n", true},
        {"tarnwick_season", "--folder {file} --days 1", "", 4, kErr,
         "tarnwick_season: --folder plain-file cannot be used: it is not a folder"},
        {"tarnwick_season", "--folder {unmakeable} --days 1", "", 4, kErr,
         "cannot be used: it cannot be made"},
        {"tarnwick_season", "--save-hashes {unmakeable} --days 1", "", 4, kErr,
         "--save-hashes /proc/tarnwick-none/folder cannot be written"},
        {"tarnwick_season", "--root {file} --days 1", "", 4, kErr,
         "the game data in plain-file cannot be used"},
        {"tarnwick_season", "--days 1", "TMPDIR={unmakeable}", 4, kErr,
         "tarnwick_season: the game cannot be started"},
    });
}

// A fresh folder holds no saved career: its absence is no error to log.
TEST_F(CommandLinesTest, AFreshFolderLogsNoSavedCareerProblem) {
    if (testing_support::kSanitizedBuild) {
        GTEST_SKIP() << "the optimised build plays it";
    }
    const Outcome outcome =
        run(work.path(), "", std::string("'") + TARNWICK_SEASON_COMMAND + "' --folder fresh --days 1 1977 3");
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("saved career"), std::string::npos) << outcome.err;
}

TEST_F(CommandLinesTest, TheDataGenerator) {
    checkAll({
        {"tarnwick_datagen", "--help", "", 0, kOut, "usage: tarnwick_datagen"},
        {"tarnwick_datagen", "--version", "", 0, kOut, "tarnwick_datagen {version}\n"},
        {"tarnwick_datagen", "--bogus", "", 2, kErr, "tarnwick_datagen: unknown option '--bogus'"},
        {"tarnwick_datagen", "", "", 2, kErr, "the folder ROOT to write into is missing"},
        {"tarnwick_datagen", "--texts=all", "", 2, kErr, "the option --texts takes no value"},
        {"tarnwick_datagen", "set extra", "", 2, kErr, "unexpected argument 'extra'"},
        {"tarnwick_datagen", "set", "", 0, kErr, ""},
        {"tarnwick_datagen", "set", "", 0, kErr, ""},
        {"tarnwick_datagen", "{work}/other-set", "", 0, kErr, ""},
        {"tarnwick_datagen", "{file}", "", 1, kErr, "tarnwick_datagen: plain-file is not a folder"},
        {"tarnwick_datagen", "{unmakeable}", "", 1, kErr, "cannot be made"},
    });
    for (const char* folder : {"set", "other-set"}) {
        EXPECT_TRUE(fs::is_regular_file(work.path() / folder / "Brenvale/Tarnwick/data.bar")) << folder;
    }
    EXPECT_FALSE(fs::exists(work.path() / "--bogus"));
}

// The developer's programs: the screen lint, the layering check, the fuzz replay and the season
// benchmark (in the trees that build them).
TEST_F(CommandLinesTest, TheDevelopersPrograms) {
    // A file of every byte value, which the lint must refuse without echoing it.
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 512; ++i) {
        bytes.push_back(static_cast<unsigned char>((i * 37) & 0xFF));
    }
    work.write("noise.bin", bytes);
    std::vector<Case> cases = {
        {"tarnwick_screen_lint", "--help", "", 0, kOut, "usage: tarnwick_screen_lint"},
        {"tarnwick_screen_lint", "--version", "", 0, kOut, "tarnwick_screen_lint {version}\n"},
        {"tarnwick_screen_lint", "--bogus", "", 2, kErr, "tarnwick_screen_lint: unknown option '--bogus'"},
        {"tarnwick_screen_lint", "", "", 2, kErr, "tarnwick_screen_lint: a trace file is needed"},
        {"tarnwick_screen_lint", "programs", "", 2, kErr, "programs cannot be read: it is a folder"},
        {"tarnwick_screen_lint", "missing.trace", "", 2, kErr, "missing.trace cannot be read"},
        {"tarnwick_screen_lint", "noise.bin", "", 2, kErr, "noise.bin is no screen trace: line 1: "},
        {"tarnwick_check_layers", "--help", "", 0, kOut, "usage: tarnwick_check_layers"},
        {"tarnwick_check_layers", "--version", "", 0, kOut, "tarnwick_check_layers {version}\n"},
        {"tarnwick_check_layers", "--bogus", "", 2, kErr, "tarnwick_check_layers: unknown option '--bogus'"},
        {"tarnwick_check_layers", "", "", 2, kErr, "tarnwick_check_layers: the source tree ROOT is missing"},
        {"tarnwick_check_layers", "programs", "", 2, kErr, "cannot read programs/tools/layers.txt"},
    };
#ifdef TARNWICK_FUZZ_REPLAY_PROGRAM
    const std::vector<Case> replay = {
        {"fuzz_replay", "--help", "", 0, kOut, "usage: fuzz_replay TARGET FOLDER"},
        {"fuzz_replay", "--version", "", 0, kOut, "fuzz_replay {version}\n"},
        {"fuzz_replay", "--bogus", "", 2, kErr, "fuzz_replay: unknown option '--bogus'"},
        {"fuzz_replay", "", "", 2, kErr, "fuzz_replay: the fuzz TARGET is missing"},
        {"fuzz_replay", "nothing", "", 2, kErr, "fuzz_replay: unknown target 'nothing' (targets: "},
        {"fuzz_replay", "png programs", "", 1, kErr, "no inputs in the folders given"},
    };
    cases.insert(cases.end(), replay.begin(), replay.end());
#endif
#ifdef TARNWICK_BENCH_SEASON_PROGRAM
    const std::vector<Case> bench = {
        {"bench_season", "--help", "", 0, kOut, "usage: bench_season"},
        {"bench_season", "--version", "", 0, kOut, "bench_season {version}\n"},
        {"bench_season", "--bogus", "", 2, kErr, "bench_season: unknown option '--bogus'"},
        {"bench_season", "extra", "", 2, kErr, "bench_season: unexpected argument 'extra'"},
    };
    cases.insert(cases.end(), bench.begin(), bench.end());
#endif
    checkAll(cases);
}

// The scripts answer before they install, build or run anything.
TEST_F(CommandLinesTest, TheScripts) {
    std::vector<Case> cases;
    for (const char* script : {"kill-test.sh", "match.sh", "run.sh", "build.sh", "test.sh",
                               "slowest-cases.sh", "record-hand-played.sh", "install-deps.sh"}) {
        cases.push_back({script, "--help", "", 0, kOut, "usage: scripts/"});
        cases.push_back({script, "--version", "", 0, kOut, " {version}\n"});
    }
    const std::vector<Case> refusals = {
        {"kill-test.sh", "--bogus", "", 2, kErr, "kill-test.sh: unknown option '--bogus'"},
        {"kill-test.sh", "abc", "", 2, kErr, "bad value 'abc' for ROUNDS"},
        {"kill-test.sh", "0", "", 2, kErr, "bad value '0' for ROUNDS"},
        {"kill-test.sh", "5 x", "", 2, kErr, "bad value 'x' for DAYS"},
        {"kill-test.sh", "5 1 9", "", 2, kErr, "unexpected argument '9'"},
        {"run.sh", "extra", "", 2, kErr, "run.sh: unexpected argument 'extra'"},
        {"run.sh", "--bogus", "", 2, kErr, "run.sh: unknown option '--bogus'"},
        {"test.sh", "--bogus", "", 2, kErr, "test.sh: unknown option '--bogus'"},
        {"kill-test.sh", "99999999999999999999", "", 2, kErr, "bad value '99999999999999999999' for ROUNDS"},
        {"kill-test.sh", "100001", "", 2, kErr,
         "bad value '100001' for ROUNDS (a whole number, 1 to 100000)"},
        {"build.sh", "", "", 2, kErr, "the build tree DIR is missing"},
        // An option where the folder goes would name a build tree in the source folder after it.
        {"build.sh", "--bogus", "", 2, kErr,
         "build.sh: the build tree DIR is missing: '--bogus' is an option"},
        {"build.sh", "-DCMAKE_BUILD_TYPE=Debug", "", 2, kErr, "'-DCMAKE_BUILD_TYPE=Debug' is an option"},
        {"build.sh", "--target", "", 2, kErr, "build.sh: the option --target needs a value"},
        {"slowest-cases.sh", "", "", 2, kErr, "the report folder DIR is missing"},
        {"slowest-cases.sh", "missing", "", 1, kErr,
         "slowest-cases.sh: the report folder missing is no folder"},
        {"slowest-cases.sh", "programs", "", 0, kOut, ""},
        // The recording needs a window: the dummy driver is refused before anything is built.
        {"record-hand-played.sh", "", "", 1, kErr, "SDL_VIDEODRIVER=dummy opens no window to play in"},
        {"slowest-cases.sh", "--failed", "", 2, kErr, "the report folder DIR is missing"},
        {"slowest-cases.sh", ". many", "", 2, kErr, "bad value 'many' for COUNT"},
        {"record-hand-played.sh", "a b", "", 2, kErr, "unexpected argument 'b'"},
        {"install-deps.sh", "now", "", 2, kErr, "unexpected argument 'now'"},
    };
    cases.insert(cases.end(), refusals.begin(), refusals.end());
    checkAll(cases);
    for (const char* folder : {"--bogus", "-DCMAKE_BUILD_TYPE=Debug"}) {
        EXPECT_FALSE(fs::exists(fs::path(TARNWICK_SOURCE_DIR) / folder)) << folder;
    }
}

// Every program and script that README.md and tools/README.md show is in tools/README.md's list
// and answers --help and --version (the cases above), the test programs aside.
TEST_F(CommandLinesTest, TheReadmesListEveryCommandTheyShow) {
    const std::string source = TARNWICK_SOURCE_DIR;
    const std::string readme = readFile(source + "/README.md");
    const std::string tools = readFile(source + "/tools/README.md");
    const std::string list = tools.substr(0, tools.find("\n## "));
    for (const char* command :
         {"build/release/app/Tarnwick", "build/release/tools/tarnwick_match",
          "build/release/tools/tarnwick_season", "build/release/tools/tarnwick_datagen",
          "build/release/tools/tarnwick_screen_lint", "build/release/tools/tarnwick_check_layers",
          "build/release/bench/bench_season", "build/release/fuzz/fuzz_replay", "scripts/*.sh"}) {
        EXPECT_NE(list.find(std::string("`") + command + "`"), std::string::npos)
            << command << " is not in tools/README.md's list";
    }
    // Every script of scripts/ but the options every script sources.
    for (const auto& entry : fs::directory_iterator(source + "/scripts")) {
        const std::string name = entry.path().filename().string();
        if (name == "options.sh") {
            continue;
        }
        EXPECT_NE(tools.find("`scripts/" + name + "`"), std::string::npos)
            << name << " is not in tools/README.md";
        EXPECT_EQ(fs::status(entry.path()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec)
            << name << " is not executable";
    }
    EXPECT_NE(readme.find("tools/README.md#commands"), std::string::npos);
}

} // namespace
} // namespace tools::command_lines_test
