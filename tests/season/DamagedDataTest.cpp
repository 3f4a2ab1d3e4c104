// Game data that does not fit is refused before a saved career is touched: a career saved by the
// headless season command lies next to damaged game data, and both the season command and the
// program itself end with their cannot-start message naming the damaged entry, leaving every
// file of the career byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "headless/TemporaryRoot.h"
#include "tests/support/CommandOutcome.h"
#include "tests/support/DamagedArchive.h"

namespace game::headless::damaged_data_test {
namespace {

namespace fs = std::filesystem;
using testing_support::PackEntries;

using Outcome = testing_support::CommandOutcome;

// Runs command (standard output and standard error together) without the collector's stress
// mode, which only slows the child down here.
Outcome run(const std::string& command) {
    return testing_support::runCommand("env -u TARNWICK_GC_STRESS " + command + " 2>&1");
}

// Every file below folder but data.bar, by its path below folder, with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "data.bar") {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

TEST(DamagedDataTest, ASavedCareerNextToDamagedGameDataStaysByteForByte) {
    testing_support::TemporaryRoot scratch;
    const fs::path career = scratch.path() / "career";
    const std::string season = std::string("'") + TARNWICK_SEASON_COMMAND + "'";
    const Outcome saved = run(season + " --folder '" + career.string() + "' --days 2 1977 3");
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    const std::map<std::string, std::string> before = filesOf(career);
    ASSERT_NE(before.count("Brenvale/Tarnwick/rms_stores.db"), 0u) << "the career's database";

    struct Case {
        const char* name;
        tools::Bytes archive;
        const char* said;
    };
    const Case cases[] = {
        {"a text count of -5",
         testing_support::sampleWithPack(
             "text", [](PackEntries& e) { testing_support::patchLittleEndian(e[0].content, 0, 0xFFFFFFFB); }),
         "its text container: its count -5 does not fit"},
        {"the font cut",
         testing_support::sampleWithPack("2", [](PackEntries& e) { e[11].content.resize(20); }),
         "its font sprite: its glyphs are cut off"},
        {"a menu pack of 17 entries",
         testing_support::sampleWithPack("menu", [](PackEntries& e) { e.resize(17); }),
         "its pack menu holds 17 entries"},
        {"the tactic table cut",
         testing_support::sampleWithPack("matchdata", [](PackEntries& e) { e[0].content.resize(9); }),
         "its pack matchdata: the tactic table holds 9 bytes"},
        {"a pitch tile map cut",
         testing_support::sampleWithPack("pitch", [](PackEntries& e) { e[12].content.resize(1); }),
         "its pack pitch: the tile map of entry 12 holds 1 bytes"},
        {"the database's team table cut",
         testing_support::sampleWithPack("db", [](PackEntries& e) { e[0].content.resize(200); }),
         "its database db: the team table holds 200 bytes"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.archive.empty()) << c.name;
        const std::vector<unsigned char> bytes(c.archive.begin(), c.archive.end());
        // The season command on damaged sample data, playing in the career's folder.
        scratch.write("data/Brenvale/Tarnwick/data.bar", bytes);
        const Outcome refused = run(season + " --root '" + (scratch.path() / "data").string() +
                                    "' --folder '" + career.string() + "' --days 2 1977 3");
        EXPECT_EQ(refused.exitCode, 4) << c.name << "\n" << refused.output;
        EXPECT_NE(refused.output.find(c.said), std::string::npos) << c.name << "\n" << refused.output;
        EXPECT_EQ(filesOf(career) == before, true) << c.name << ": the season command changed the career";
        // The program with the damaged data.bar in the career's game folder (where the season
        // command linked the build's own: the link goes, so the build's data stays whole).
        fs::remove(career / "Brenvale" / "Tarnwick" / "data.bar");
        scratch.write("career/Brenvale/Tarnwick/data.bar", bytes);
        const Outcome program =
            run("timeout -k 10 120 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "
                "SDL_AUDIODRIVER=dummy TARNWICK_FRAME_LIMIT=60 TARNWICK_ROOT='" +
                career.string() + "' '" + TARNWICK_PROGRAM + "'");
        EXPECT_EQ(program.exitCode, 1) << c.name << "\n" << program.output;
        EXPECT_NE(program.output.find(std::string("The game cannot start: data.bar is damaged: ") + c.said),
                  std::string::npos)
            << c.name << "\n"
            << program.output;
        EXPECT_EQ(filesOf(career) == before, true) << c.name << ": the program changed the career";
    }
}

} // namespace
} // namespace game::headless::damaged_data_test
