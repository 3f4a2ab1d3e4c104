// The sample club database: its shape, its seed, and the generator's check of a pack read back.
#include "tools/SampleDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/club/DatabaseFormat.h"

namespace tools {
namespace {

using namespace game::club;

// The problems the check finds in a database pack of these entries.
std::vector<std::string> problemsOf(const std::vector<PackEntry>& entries) {
    // The entries go through the same part-building, packing and archive steps as a real pack, so
    // the check reads them back as the game would; a directory that fails to read fails the test,
    // but the check still runs on whatever was read.
    const Bytes archive = buildArchive(packArchiveEntries("db", buildPackParts(entries), ""));
    std::vector<DirectoryEntry> directory;
    std::string problem;
    EXPECT_TRUE(readArchiveDirectory(archive, directory, problem)) << problem;
    std::vector<std::string> problems;
    checkSampleDatabasePack(archive, directory, problems);
    return problems;
}

// Returns the content by reference so a case can change an entry's bytes in place; number must be
// below the entry count, since the index is not checked.
Bytes& entry(std::vector<PackEntry>& entries, const std::int32_t number) {
    return entries[static_cast<std::size_t>(number)].content;
}

TEST(SampleDatabase, TheSamplePackPassesItsCheckAndHasTheGamesShape) {
    const SampleDatabase& database = sampleDatabase();
    EXPECT_TRUE(problemsOf(database.entries).empty());
    // An assert, so a pack with the wrong entry count stops here before the fixed entry indexes
    // below read past the end.
    ASSERT_EQ(database.entries.size(), static_cast<std::size_t>(kDatabaseEntryCount));
    EXPECT_EQ(database.teams.size(), 260u);
    EXPECT_EQ(database.players.size(), 5500u);
    EXPECT_EQ(database.entries[kTeamInfoEntry].content.size(), 7092u);
    // 5500 players of 28 bytes each gives 5500 × 28 = 154000, the record size the keeper scan
    // below relies on.
    EXPECT_EQ(database.entries[kPlayerInfoEntry].content.size(), 154000u);
    EXPECT_EQ(database.entries[kFormationEntry].content.size(), 24u * 67);
    EXPECT_EQ(database.entries[kFormationSlotsEntry].content.size(), 240u);
    // Only a lower bound, since the names follow the 36 records of 18 bytes.
    EXPECT_EQ(database.entries[kCoachEntry].content.size() >= 36u * 18, true);
    EXPECT_EQ(database.entries[kDevelopmentEntry].content.size(), 150u);
    EXPECT_EQ(database.entries[kReservedEntry].content.size(), 1u);
    std::set<std::string> names;
    for (const SampleTeam& team : database.teams) {
        EXPECT_LE(team.name.size(), 16u);
        EXPECT_LE(team.shortName.size(), 10u);
        EXPECT_EQ(team.code.size(), 3u);
        names.insert(team.name);
    }
    // The set drops repeats, so any two clubs sharing a name leave fewer than 260.
    EXPECT_EQ(names.size(), 260u) << "every club has a name of its own";
    // Each team has three goalkeepers (a position mask of exactly 1) among its 21 players.
    const Bytes& info = database.entries[kPlayerInfoEntry].content;
    // Only the first and last team are scanned, which bounds both ends of the player table.
    for (const std::size_t team : {0u, 259u}) {
        int keepers = 0;
        // Players lie team by team, 21 to a team, so team 259 owns players 21 × 259 = 5439 through
        // 5459.
        for (std::size_t p = 21 * team; p < 21 * team + 21; ++p) {
            // The mask is the four bytes from offset 11 of a player's record, read big-endian;
            // team 1's first player, number 21, has it at 28 × 21 + 11 = 599.
            const std::size_t mask = 28 * p + 11;
            keepers +=
                info[mask] == 0 && info[mask + 1] == 0 && info[mask + 2] == 0 && info[mask + 3] == 1 ? 1 : 0;
        }
        EXPECT_EQ(keepers, 3) << team;
    }
}

// The names of a staff table's records (name offsets counted from the end of its records).
std::vector<std::string> staffNames(const Bytes& table, const std::int32_t count,
                                    const std::int32_t recordBytes) {
    std::vector<std::string> names;
    // Names start right after the last record, so every offset is added to count × recordBytes.
    const std::size_t end = static_cast<std::size_t>(count * recordBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t r = static_cast<std::size_t>(i * recordBytes);
        // The first two bytes of a record are a big-endian offset and the third the name's length;
        // with 10 records of 18 bytes, offset bytes 0x01 0x02 put the name at 180 + 258 = 438.
        const std::size_t offset = end + static_cast<std::size_t>((table[r] << 8) | table[r + 1]);
        names.emplace_back(table.begin() + static_cast<std::ptrdiff_t>(offset),
                           table.begin() + static_cast<std::ptrdiff_t>(offset + table[r + 2]));
    }
    return names;
}

// A player tells the coaches and scouts on the hiring lists apart by their names: two scouts were
// both called Ugo Illing.
TEST(SampleDatabase, EveryStaffMemberHasANameOfHisOwn) {
    const SampleDatabase& database = sampleDatabase();
    std::vector<std::string> staff =
        staffNames(database.entries[kCoachEntry].content, kCoachCount, kCoachRecordBytes);
    const std::vector<std::string> scouts =
        staffNames(database.entries[kScoutEntry].content, kScoutCount, kScoutRecordBytes);
    // Coaches and scouts share one list, so a coach and a scout with the same name also fail.
    staff.insert(staff.end(), scouts.begin(), scouts.end());
    std::set<std::string> seen;
    for (const std::string& name : staff) {
        EXPECT_FALSE(name.empty());
        // insert reports false when the name is already there, which flags the second holder.
        EXPECT_TRUE(seen.insert(name).second) << name << " names two staff members";
    }
}

TEST(SampleDatabase, TheSameSeedGivesTheSameBytes) {
    // Compiling again from the same seed has to give the cached sample's bytes, entry by entry.
    const SampleDatabase again = compileSampleDatabase(kSampleDatabaseSeed);
    const SampleDatabase other = compileSampleDatabase(kSampleDatabaseSeed + 1);
    for (std::size_t i = 0; i < again.entries.size(); ++i) {
        EXPECT_EQ(again.entries[i].content, sampleDatabase().entries[i].content) << "entry " << i;
    }
    // Another seed must change the players yet still pass the check, so the check does not depend
    // on one seed's data.
    EXPECT_NE(other.entries[kPlayerInfoEntry].content, sampleDatabase().entries[kPlayerInfoEntry].content);
    EXPECT_TRUE(problemsOf(other.entries).empty());
}

TEST(SampleDatabase, TheCheckNamesWhatTheGameCouldNotUse) {
    struct Case {
        const char* what;
        std::function<void(std::vector<PackEntry>&)> change;
        const char* problem;
    };
    // The check lists every problem it finds and a case only needs its own to be among them, so
    // one change can serve two cases.
    const Case cases[] = {
        {"a league one team too big", [](auto& e) { entry(e, 0)[4] = 21; },
         "database: 261 teams, the game needs 260"},
        {"a league of an odd size", [](auto& e) { entry(e, 0)[4] = 21; },
         "database: league 0 has 21 teams; a league schedule needs an even number of at least 2"},
        {"a wrong badge id", [](auto& e) { entry(e, 0)[5 * 2 + 3] = 87; },
         "database: league 2 has the wrong badge id"},
        {"a formation beyond the table", [](auto& e) { entry(e, 0)[80 + 27 * 5] = 24; },
         "database: team 5 has no formation"},
        {"a youth of 18", [](auto& e) { entry(e, 1)[28 * 5499 + 6] = 17 << 1; },
         "database: player 5499 without a team is not under 18"},
        {"a nationality no text names", [](auto& e) { entry(e, 1)[28 * 3 + 5] = 2; },
         "database: player 3 has a nationality no text names"},
        {"seven defenders", [](auto& e) { entry(e, 8)[67 * 4 + 1] = '7'; },
         "database: formation 4 has invalid lines or slots"},
        {"two players in one slot", [](auto& e) { entry(e, 9)[10 * 6 + 1] = entry(e, 9)[10 * 6]; },
         "database: formation 6 has invalid lines or slots"},
        {"eleven entries", [](auto& e) { e.pop_back(); }, "database: 11 entries, the game reads 12"},
        {"short players", [](auto& e) { entry(e, 1).resize(28 * 5499); },
         "database: player information for 5499 players, the game reads 5500"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the sample, so no change carries over into the
        // next case.
        std::vector<PackEntry> entries = sampleDatabase().entries;
        c.change(entries);
        const std::vector<std::string> problems = problemsOf(entries);
        // On failure the message shows the first problem found, or "no problem" when the list is
        // empty.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.what << ": " << (problems.empty() ? "no problem" : problems.front());
    }
}

} // namespace
} // namespace tools
