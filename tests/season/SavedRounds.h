// A played career saved some weeks into its season, read back by a fresh driver: every club of the
// user's league has played as many league matches as the user, give or take one (the rest of each
// of his match days was played with his match), and every league's table adds up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/core/GameStatics.h"
#include "headless/SeasonDriver.h"
#include "tests/season/SavedTables.h"

namespace game::headless {

// The days into a season at which a played career's saved tables are read back.
inline constexpr std::uint64_t kSavedRoundsDays = 60;

// A copy of a programs folder as it stands between two frames (the record stores with their
// journals), removed with the copy.
class FolderCopy {
public:
    explicit FolderCopy(const std::filesystem::path& from) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-copy-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        path_ = pattern;
        std::error_code error;
        std::filesystem::copy(from, path_, std::filesystem::copy_options::recursive, error);
        copied_ = !error;
    }
    ~FolderCopy() {
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    FolderCopy(const FolderCopy&) = delete;
    FolderCopy& operator=(const FolderCopy&) = delete;

    bool copied() const { return copied_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool copied_ = false;
};

inline void expectSavedRoundsPlayedWithTheUser(const std::filesystem::path& folder, const std::uint32_t seed,
                                               const jint team) {
    SeasonDriver reader({.seed = seed, .team = team, .programsFolder = folder});
    ASSERT_TRUE(reader.continueCareer()) << reader.failure();
    const GameStatics* const s = statics();
    ASSERT_EQ(s->userTeam, team);
    const std::vector<LeagueTable> tables = savedLeagueTables();
    ASSERT_EQ(tables.size(), static_cast<std::size_t>(kTableLeagues));
    const LeagueTable& own = tables[static_cast<std::size_t>(s->userLeague)];
    jint userMatches = -1;
    for (const TableRow& row : own.rows) {
        userMatches = row.club == s->userTeam ? row.played() : userMatches;
    }
    ASSERT_GT(userMatches, 2) << "the user's club in its league's table";
    EXPECT_EQ(clubsOffTheirMatches(own, userMatches, 1), std::vector<std::string>{});
    for (const LeagueTable& table : tables) {
        EXPECT_EQ(tableFaults(table), std::vector<std::string>{});
    }
}

} // namespace game::headless
