// A new career takes nothing of the career its folder held but the settings: with the same seed
// and club it is the same career, day by day and store by store, whether the folder was clean,
// held a career played with another club, or held a career whose file is damaged.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "platform/RecordDatabase.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

constexpr std::uint32_t kNewCareerSeed = 1977;
constexpr jint kNewCareerTeam = 3;
constexpr std::uint64_t kNewCareerDays = 8;

using NewCareerFiles = std::map<std::string, testing_support::StoreRows::Bytes>;

std::filesystem::path newCareerGameFolder(const std::filesystem::path& programs) {
    return programs / "Brenvale" / "Tarnwick";
}

struct PlayedCareer {
    std::vector<DayRecord> trace;
    NewCareerFiles stores;
};

// A new career of seed and team played for kNewCareerDays days with dice in the programs folder.
PlayedCareer playNewCareer(const std::filesystem::path& programs, const std::uint32_t seed, const jint team) {
    SeasonDriver driver({.seed = seed,
                         .team = team,
                         .dayLimit = kNewCareerDays,
                         .settleByDice = true,
                         .framesUnread = true,
                         .programsFolder = programs});
    const SeasonResult result = driver.play();
    EXPECT_EQ(result.stop, SeasonStop::DayLimit) << describeStop(result);
    return {result.trace, testing_support::StoreRows(newCareerGameFolder(programs)).everything()};
}

// The files set aside in the game folder.
std::vector<std::string> setAsideFiles(const std::filesystem::path& programs) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(newCareerGameFolder(programs))) {
        const std::string name = entry.path().filename().string();
        if (name.find("set-aside") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(NewCareerTest, ANewCareerIsTheSameWhateverTheFolderHeld) {
    runtime::LogCapture log;
    TARNWICK_UNSTRESSED_CASE();
    testing_support::TemporaryRoot clean;
    const PlayedCareer reference = playNewCareer(clean.path(), kNewCareerSeed, kNewCareerTeam);
    ASSERT_EQ(reference.trace.size(), kNewCareerDays);

    testing_support::TemporaryRoot kept;
    const PlayedCareer former = playNewCareer(kept.path(), 4242, 40);
    ASSERT_NE(former.stores, reference.stores);
    {
        SCOPED_TRACE("after a played career");
        const PlayedCareer next = playNewCareer(kept.path(), kNewCareerSeed, kNewCareerTeam);
        EXPECT_EQ(next.trace, reference.trace);
        EXPECT_EQ(next.stores, reference.stores);
        EXPECT_TRUE(setAsideFiles(kept.path()).empty()) << "a whole career is written over, not set aside";
    }
    struct FolderDamage {
        const char* what;
        const char* sql;
    };
    const FolderDamage damages[] = {
        {"a table renamed", "ALTER TABLE records RENAME TO old_records"},
        {"a column renamed", "ALTER TABLE stores RENAME COLUMN last_id TO last"},
        {"the checksums dropped", "DROP TABLE checksums"},
    };
    for (const FolderDamage& damage : damages) {
        SCOPED_TRACE(std::string("after a damaged career: ") + damage.what);
        platform::closeRecordDatabases();
        const std::size_t asideBefore = setAsideFiles(kept.path()).size();
        sqlite3* handle = nullptr;
        ASSERT_EQ(
            sqlite3_open((newCareerGameFolder(kept.path()) / platform::kRecordDatabaseName).c_str(), &handle),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle, damage.sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle);
        sqlite3_close(handle);
        const PlayedCareer next = playNewCareer(kept.path(), kNewCareerSeed, kNewCareerTeam);
        EXPECT_EQ(next.trace, reference.trace);
        EXPECT_EQ(next.stores, reference.stores) << "and the new career saves";
        EXPECT_EQ(setAsideFiles(kept.path()).size(), asideBefore + 1) << "the damaged file is set aside";
    }
}

} // namespace
} // namespace game::headless
