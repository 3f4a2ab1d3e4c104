// The saved game: the first load creates every store, a save survives a load byte for byte and
// can be taken as bytes without writing, the main record of the wrong size or with values outside
// their tables is replaced while the table stores load, saving fills stores that lack record 1,
// a save that fails at any write leaves the previous save whole and says so, a save writes only
// the records whose bytes change (or that were changed on disk), the autosave setting, and the
// new-game records that the framework's side of the data sets writes.
#include "game/resources/SavedGame.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/club/RecordLayout.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/framework/FrameworkRoutines.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/season/SaveRecord.h"
#include "platform/RecordDatabase.h"
#include "runtime/Collector.h"
#include "tests/game/resources/DatabaseFixture.h"
#include "tests/support/CaseSize.h"
#include "tests/support/FailingVfs.h"
#include "tests/support/StressMode.h"

namespace game::sprites::testing {
namespace {

using namespace game::resources;

GameStatics* savedGameStatics() {
    return statics();
}

// The fifteen stores and their record lengths.
std::vector<std::pair<std::string, std::size_t>> savedGameStores() {
    GameStatics* const s = savedGameStatics();
    return {
        {"composite", 0}, // its length follows its tables
        {"history", 141},
        {"gamesave", 5736},
        {"teambytes", 520},
        {"results", 4608},
        {testing_support::textOf(s->table1110StoreName), 1110},
        {"stats", 6342},
        {"profile", 60},
        {"teams", 64 * static_cast<std::size_t>(s->teamCount)},
        {"clubplan", 804},
        {"players", 37 * static_cast<std::size_t>(s->playerCount)},
        {"triplets", 3 * static_cast<std::size_t>(s->tripletCount)},
        {"inbox", 2728},
        {"transfers", 401},
        {"upgrades", 12},
        {"groundfund", 12},
    };
}

void fillPattern(runtime::ByteArray* const table, const jint seed) {
    for (jint i = 0; i < table->length; ++i) {
        (*table)[i] = static_cast<runtime::jbyte>(i * 29 + seed);
    }
}

// The pattern in the team records, whose squad slots still name players of the database (a load
// refuses team records that list others).
void fillTeamRecords(runtime::ByteArray* const table, const jint seed) {
    fillPattern(table, seed);
    const jint players = savedGameStatics()->playerCount;
    for (jint at = 0; at + 64 <= table->length; at += 64) {
        for (jint slot = 0; slot < club::kSquadSlots; ++slot) {
            const jint player = (at / 64 * 7 + slot * 3 + seed) % players;
            (*table)[at + 2 * slot] = static_cast<runtime::jbyte>(player >> 8);
            (*table)[at + 2 * slot + 1] = static_cast<runtime::jbyte>(player);
        }
    }
}

// The pattern in the player records, whose teams are still teams of the database (a load refuses
// player records of others).
void fillPlayerRecords(runtime::ByteArray* const table, const jint seed) {
    fillPattern(table, seed);
    const jint teams = savedGameStatics()->teamCount;
    for (jint at = 0; at + club::kPlayerRecordBytes <= table->length; at += club::kPlayerRecordBytes) {
        const jint team = (at / club::kPlayerRecordBytes + seed) % teams;
        (*table)[at + club::player::kTeam] = static_cast<runtime::jbyte>(team >> 8);
        (*table)[at + club::player::kTeam + 1] = static_cast<runtime::jbyte>(team);
    }
}

// The pattern in the competition records, whose sizes, user slots and teams stay in range (a
// load refuses records that do not).
void fillCompetitionRecords(runtime::ByteArray* const table, const jint seed) {
    fillPattern(table, seed);
    constexpr jint kRecordBytes = 370;
    constexpr jint kSizeByte = 2;
    constexpr jint kUserSlotByte = 1;
    constexpr jint kTeamsOffset = 292;
    constexpr jint kSlots = 32;
    const jint teams = savedGameStatics()->teamCount;
    for (jint at = 0; at + kRecordBytes <= table->length; at += kRecordBytes) {
        (*table)[at + kSizeByte] = static_cast<runtime::jbyte>((at / kRecordBytes + seed) % (kSlots + 1));
        (*table)[at + kUserSlotByte] = static_cast<runtime::jbyte>((at / kRecordBytes + seed) % kSlots);
        for (jint slot = 0; slot < kSlots; ++slot) {
            const jint team = (slot * 11 + seed) % teams;
            (*table)[at + kTeamsOffset + 2 * slot] = static_cast<runtime::jbyte>(team >> 8);
            (*table)[at + kTeamsOffset + 2 * slot + 1] = static_cast<runtime::jbyte>(team);
        }
    }
}

class SavedGameTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        loadDatabaseTables();
        ASSERT_EQ(application.pendingException, nullptr);
        s = savedGameStatics();
        s->tripletCount = 4;
        s->tripletTable = runtime::newByteArray(12);
        s->profileTextIds = runtime::newIntArray(2);
        (*s->profileTextIds)[0] = 689;
        (*s->profileTextIds)[1] = 545;
        infoScreens.onCareerReset = [this] {
            s->userTeam = 17;
            s->seasonYear = 2011;
        };
    }
    std::map<std::string, Bytes> storedRecords() const {
        std::map<std::string, Bytes> records;
        for (const auto& [store, length] : savedGameStores()) {
            records[store] = recordBytes(store);
        }
        return records;
    }
    // The record the statics pack into now.
    Bytes packedStatics() const {
        s->saveRecordBuffer = runtime::newByteArray(season::kSaveRecordSize);
        season::packSaveRecord();
        Bytes packed = testing_support::bytesOf(s->saveRecordBuffer);
        s->saveRecordBuffer = nullptr;
        return packed;
    }
    // A record of every row set to a value of its own (flags set, the day without its carry, a
    // team of the database), unpacked into the statics.
    void setEveryRecordField() const {
        s->saveRecordBuffer = runtime::newByteArray(season::kSaveRecordSize);
        runtime::ByteArray& record = *s->saveRecordBuffer;
        for (jint i = 0; i < record.length; ++i) {
            record[i] = static_cast<runtime::jbyte>(i * 73 + 11);
        }
        for (const season::SaveRecordRow& row : season::saveRecordLayout()) {
            if (row.encoding == season::SaveEncoding::flag) {
                record[row.offset] = 1;
            }
        }
        const std::vector<std::pair<jint, jint>> inRange = {
            {0, 43}, {1, 4}, {2, 9}, {4, 0}, {5, 200}, {2282, 3}, {2993, 12}, {2429, 5}, {5735, 4}};
        for (const auto& [offset, value] : inRange) {
            record[offset] = static_cast<runtime::jbyte>(value);
        }
        s->dayFixtureReady = 1;
        season::unpackSaveRecord();
        s->saveRecordBuffer = nullptr;
    }
    // A new career's stores as the new game's create step makes them, then loaded.
    void startCareer() {
        createRecordStores();
        ASSERT_TRUE(saveOrLoadGame(0));
    }
    // A career saved in a folder emptied first, the connection closed: every page in the file.
    void saveCareerInAnEmptyFolder() {
        platform::closeRecordDatabases();
        for (const auto& entry : std::filesystem::directory_iterator(rows().databaseFile().parent_path())) {
            std::filesystem::remove_all(entry.path());
        }
        startCareer();
        setEveryRecordField();
        ASSERT_TRUE(saveOrLoadGame(1));
        platform::closeRecordDatabases();
    }
    // A new career as the next start begins it, on a fresh runtime: it saves and loads.
    void startNewCareerAfterRestart() {
        restartRuntime();
        s = savedGameStatics();
        loadDatabaseTables();
        createRecordStores();
        ASSERT_TRUE(saveOrLoadGame(1)) << saveProblemText(s->saveProblem);
        EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    }

    GameStatics* s = nullptr;
};

// With no saved career a load reads and writes nothing; the new game's create step makes every
// store, and a load then reads them.
TEST_F(SavedGameTest, ALoadWithoutASavedCareerWritesNothingAndTheCreateStepMakesEveryStore) {
    s->userTeam = 4;
    EXPECT_TRUE(saveOrLoadGame(0));
    EXPECT_EQ(application.pendingException, nullptr);
    EXPECT_TRUE(rows().stores().empty());
    EXPECT_EQ(infoScreens.careerResets, 0);
    EXPECT_EQ(s->userTeam, 4);
    startCareer();
    for (const auto& [store, length] : savedGameStores()) {
        ASSERT_TRUE(hasRecord(store)) << store;
        if (length != 0) {
            EXPECT_EQ(recordBytes(store).size(), length) << store;
        }
    }
    EXPECT_EQ(infoScreens.careerResets, 1);
    EXPECT_EQ(s->userTeam, 17);
    EXPECT_EQ(recordBytes("gamesave"), packedStatics());
    EXPECT_EQ(s->saveRecordBuffer.get(), nullptr);
    EXPECT_EQ(s->fixturesReady, 1) << "the load builds the month's fixtures";
}

TEST_F(SavedGameTest, ASaveComesBackFromALoadByteForByte) {
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    fillPlayerRecords(s->playerRecords, 5);
    fillPattern(s->selectionTable, 7);
    fillPattern(s->tripletTable, 9);
    fillPattern(s->fixtureStore, 11);
    fillCompetitionRecords(s->competitionRecords, 13);
    fillPattern(s->stateRecords302, 15);
    fillPattern(s->teamByteTable, 17);
    // A load sets up the user's side, which keeps his squad in line-up order: the records start so.
    core::seasonScreenServices().prepareTeamSide(0, s->userTeam, 0);
    const Bytes statics = packedStatics();
    saveOrLoadGame(1);
    const std::map<std::string, Bytes> saved = storedRecords();
    EXPECT_EQ(saved.at("gamesave"), statics);

    // Everything changes before the load brings it back.
    s->userTeam = 3;
    s->seasonYear = 2030;
    fillTeamRecords(s->teamRecords, 100);
    fillPattern(s->selectionTable, 101);
    s->fixturesReady = 0;
    saveOrLoadGame(0);
    EXPECT_EQ(s->fixturesReady, 1) << "the load builds the month's fixtures";
    EXPECT_EQ(packedStatics(), statics) << "every static of the record is back";
    saveOrLoadGame(1);
    EXPECT_EQ(storedRecords(), saved);
    EXPECT_EQ(application.pendingException, nullptr);
}

TEST_F(SavedGameTest, TheSavedBytesAreWhatASaveWritesAndNoStoreChanges) {
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    fillPlayerRecords(s->playerRecords, 5);
    fillPattern(s->stateRecords302, 15);
    const std::map<std::string, Bytes> before = storedRecords();
    Bytes taken;
    {
        testing_support::FailingVfs vfs;
        taken = savedGameBytes();
        EXPECT_EQ(vfs.writes(), 0) << "taking the bytes writes nothing";
    }
    EXPECT_EQ(storedRecords(), before) << "taking the bytes writes no store";
    saveOrLoadGame(1);
    Bytes written;
    for (const auto& [store, length] : savedGameStores()) {
        const Bytes record = recordBytes(store);
        written.insert(written.end(), record.begin(), record.end());
    }
    EXPECT_EQ(taken, written);
    EXPECT_EQ(savedGameBytes(), taken) << "a second take with nothing changed";
    EXPECT_EQ(application.pendingException, nullptr);
}

// A save writes only the records whose bytes change: a save that changes nothing writes nothing,
// a changed table's record is written, and a record changed on disk behind the game's back is
// written again even though the game's table did not change.
TEST_F(SavedGameTest, ASaveWritesOnlyTheRecordsWhoseBytesChangeOrThatWereChangedOnDisk) {
    const auto damage = [&](const std::string& store) {
        rows().changeRecord(
            store, 1, [](testing_support::StoreRows::Bytes& bytes) { bytes[bytes.size() / 2] ^= 0x5A; });
    };
    startCareer();
    fillPlayerRecords(s->playerRecords, 5);
    ASSERT_TRUE(saveOrLoadGame(1));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string rewritten; // the store written again, none when empty
    };
    const Case cases[] = {
        {"nothing changed", [] {}, ""},
        {"a table changed", [&] { fillTeamRecords(s->teamRecords, 9); }, "teams"},
        {"a record damaged on disk", [&] { damage("stats"); }, "stats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const Bytes taken = savedGameBytes();
        const std::map<std::string, Bytes> before = storedRecords();
        testing_support::FailingVfs vfs;
        ASSERT_TRUE(saveOrLoadGame(1));
        EXPECT_EQ(vfs.writes() == 0, c.rewritten.empty()) << "a save that changes nothing writes nothing";
        const std::map<std::string, Bytes> after = storedRecords();
        for (const auto& [store, bytes] : before) {
            EXPECT_EQ(after.at(store) == bytes, store != c.rewritten) << store;
        }
        Bytes written;
        for (const auto& [store, length] : savedGameStores()) {
            const Bytes record = recordBytes(store);
            written.insert(written.end(), record.begin(), record.end());
        }
        EXPECT_EQ(written, taken) << "every store holds what the save meant to write";
    }
}

// A saved career that cannot be the game's is kept and not loaded: the load returns false,
// names the store and what is wrong, writes nothing and leaves the statics as they were.
TEST_F(SavedGameTest, ADamagedSavedCareerIsKeptAndNotLoaded) {
    using Row = testing_support::StoreRows::Bytes;
    using Change = std::function<void(const testing_support::StoreRows&)>;
    struct Case {
        const char* what;
        Change damage;
        const char* named; // the start of lastSaveProblem
    };
    const auto resize = [](const std::string& store, const int delta) -> Change {
        return [store, delta](const testing_support::StoreRows& rows) {
            rows.changeRecord(store, 1, [delta](Row& bytes) {
                bytes.resize(static_cast<std::size_t>(static_cast<int>(bytes.size()) + delta), 7);
            });
        };
    };
    const Case cases[] = {
        {"the main record cut", resize("gamesave", -1), "gamesave: holds 5735 bytes"},
        {"the main record longer", resize("gamesave", 1), "gamesave: holds 5737 bytes"},
        {"the team records cut", resize("teams", -64), "teams: holds"},
        {"the player records longer", resize("players", 37), "players: holds"},
        {"the results emptied",
         [](const testing_support::StoreRows& rows) { rows.setRecord("results", 1, {}); },
         "results: holds 0 bytes"},
        {"the player records missing",
         [](const testing_support::StoreRows& rows) { rows.removeRecord("players"); },
         "players: the store is missing"},
        {"the inbox store removed", [](const testing_support::StoreRows& rows) { rows.removeStore("inbox"); },
         "inbox: the store is missing"},
        {"a user team outside the database",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("gamesave", 1, [](Row& bytes) {
                 bytes[4] = 0x01; // team 300
                 bytes[5] = 0x2C;
             });
         },
         "gamesave: the user's team is not a team of the database"},
        {"a squad slot outside the players",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("teams", 1, [](Row& bytes) {
                 bytes[2] = 0x7F;
                 bytes[3] = 0x00;
             });
         },
         "teams: lists a player that is not a player of the database"},
        {"an all-zero main record",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("gamesave", 1, [](Row& bytes) { std::fill(bytes.begin(), bytes.end(), 0); });
         },
         "gamesave: the date lies outside a season"},
        {"a date past the season's last month",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("gamesave", 1, [](Row& bytes) { bytes[0] = 97; });
         },
         "gamesave: the date lies outside a season"},
        {"a player of a team outside the database",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("players", 1, [](Row& bytes) {
                 bytes[37 * 4 + 17] = 0x01; // player 4 of team 300
                 bytes[37 * 4 + 18] = 0x2C;
             });
         },
         "players: a player's team is not a team of the database"},
        {"a competition of 33 teams",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("season", 1, [](Row& bytes) { bytes[2] = 33; });
         },
         "season: a competition's size lies outside its slots"},
        {"the user in competition slot 32",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("season", 1, [](Row& bytes) { bytes[370 + 1] = 32; });
         },
         "season: the user's competition slot lies outside its slots"},
        {"a competition team outside the database",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("season", 1, [](Row& bytes) {
                 bytes[740 + 292 + 6] = 0x01; // slot 3 of the third record: team 260
                 bytes[740 + 292 + 7] = 0x04;
             });
         },
         "season: a competition lists a team that is not a team of the database"},
        {"a loaned squad slot outside the players",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("teams", 1, [](Row& bytes) {
                 bytes[2] = 0xFF; // the flag bit on player 32512
                 bytes[3] = 0x00 + 1;
             });
         },
         "teams: lists a player that is not a player of the database"},
        {"a save of other game data",
         [](const testing_support::StoreRows& rows) {
             rows.changeRecord("gamedata", 1, [](Row& bytes) { bytes[12] ^= 1; });
         },
         "gamedata: the career was saved with other game data"},
    };
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::map<std::string, Row> saved = rows().everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing_support::StoreRows stores = rows();
        c.damage(stores);
        const std::map<std::string, Row> damaged = stores.everything();
        s->userTeam = 5;
        fillTeamRecords(s->teamRecords, 40);
        const Bytes statics = packedStatics();
        const Bytes teams = testing_support::bytesOf(s->teamRecords);
        s->fixturesReady = 1;
        {
            testing_support::FailingVfs vfs;
            EXPECT_FALSE(saveOrLoadGame(0));
            EXPECT_EQ(vfs.writes(), 0) << "the load writes nothing";
        }
        EXPECT_EQ(lastSaveProblem().rfind(c.named, 0), 0u) << lastSaveProblem();
        EXPECT_EQ(stores.everything(), damaged);
        EXPECT_EQ(packedStatics(), statics) << "the statics are as they were";
        EXPECT_EQ(testing_support::bytesOf(s->teamRecords), teams);
        EXPECT_EQ(s->fixturesReady, 1);
        EXPECT_EQ(application.pendingException, nullptr);
        // The save as it was loads again.
        for (const auto& [key, bytes] : saved) {
            const std::size_t colon = key.find(':');
            const std::string store = key.substr(4, colon - 8); // "rms_" name ".rms"
            stores.setRecord(store, std::stoi(key.substr(colon + 1)), bytes);
        }
        ASSERT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    }
}

// Values a save does hold load: a loaned player (the flag bit on his id), the marker the loan
// ending passes over, a player without a team, the season's last day, and a full competition
// without the user and with an empty slot.
TEST_F(SavedGameTest, ValuesASaveHoldsPassTheLoadsChecks) {
    using Row = testing_support::StoreRows::Bytes;
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    ASSERT_TRUE(saveOrLoadGame(1));
    const testing_support::StoreRows stores = rows();
    stores.changeRecord("teams", 1, [](Row& bytes) {
        bytes[0] = 0x80; // player 5, loaned
        bytes[1] = 0x05;
        bytes[2] = 0xFF;
        bytes[3] = 0x00;
    });
    stores.changeRecord("players", 1, [](Row& bytes) { bytes[17] = bytes[18] = 0xFF; });
    stores.changeRecord("gamesave", 1, [](Row& bytes) { bytes[0] = 96; });
    stores.changeRecord("season", 1, [](Row& bytes) {
        bytes[1] = 0xFF;                // the user plays in no slot
        bytes[2] = 32;                  // every slot taken
        bytes[292] = bytes[293] = 0xFF; // no team in slot 0
        bytes[294] = 0x01;              // the last team of the database
        bytes[295] = 0x03;
    });
    EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    EXPECT_EQ(s->monthIndex, 11);
    EXPECT_EQ(s->matchDayIndex, 7);
}

// A damaged career stays in place until a new career starts: its database is then set aside
// under a name that keeps "rms_", and the new career's stores are made afresh.
TEST_F(SavedGameTest, ANewCareerSetsADamagedCareerAside) {
    startCareer();
    ASSERT_TRUE(saveOrLoadGame(1));
    rows().removeRecord("players");
    EXPECT_FALSE(saveOrLoadGame(0));
    const auto before = rows().everything();
    EXPECT_FALSE(saveOrLoadGame(0)) << "still damaged, still there";
    EXPECT_EQ(rows().everything(), before);
    createRecordStores();
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(rows().databaseFile().parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.find("set-aside") != std::string::npos) {
            aside.push_back(name);
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind("rms_", 0), 0u);
    EXPECT_TRUE(hasRecord("players")) << "the new career's stores";
    EXPECT_TRUE(saveOrLoadGame(0));
}

// The title screen's read of the main record keeps a record it cannot load.
TEST_F(SavedGameTest, AMainRecordWithValuesOutsideTheirTablesIsKept) {
    startCareer();
    Bytes record = recordBytes("gamesave");
    record[4] = 0x01; // team 300
    record[5] = 0x2C;
    writeStore("gamesave", record);
    log.lines.clear();
    s->userTeam = 4;
    EXPECT_FALSE(saveOrLoadGameRecord(0));
    EXPECT_TRUE(logMentions("saved game: store gamesave cannot be loaded (the user's team is not a team of "
                            "the database); it is kept and not loaded"));
    EXPECT_EQ(s->userTeam, 4);
    EXPECT_EQ(recordBytes("gamesave"), record);
}

// A career saved by an older build, as one index file and one file per record, is imported
// whole into the database, bytes as they are, and loads and saves on as the same career; its
// files move into a dated folder that keeps "rms_". Where a database is already, it wins and the
// old files stay where they are.
TEST_F(SavedGameTest, ACareerOfTheOlderFileLayoutIsImportedAndPlaysOn) {
    using Row = testing_support::StoreRows::Bytes;
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::map<std::string, Row> saved = rows().everything();
    const Bytes statics = packedStatics();
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    // The older layout, as the test writes it: "rms_<store>.rms" lists the last id, the count and
    // the ids (big-endian); "rms_<store>.rms_r<id>.rms" holds a record.
    const auto writeOldLayout = [&] {
        std::map<std::string, std::vector<std::int32_t>> ids;
        for (const auto& [key, bytes] : saved) {
            const std::size_t colon = key.find(':');
            const std::int32_t id = std::stoi(key.substr(colon + 1));
            ids[key.substr(0, colon)].push_back(id);
            root.write("Brenvale/Tarnwick/" + key.substr(0, colon) + "_r" + std::to_string(id) + ".rms",
                       Bytes(bytes.begin(), bytes.end()));
        }
        for (const auto& [store, list] : ids) {
            Bytes index;
            for (const std::int32_t value : {list.back(), static_cast<std::int32_t>(list.size())}) {
                for (int shift = 24; shift >= 0; shift -= 8) {
                    index.push_back(static_cast<std::uint8_t>(value >> shift));
                }
            }
            for (const std::int32_t value : list) {
                for (int shift = 24; shift >= 0; shift -= 8) {
                    index.push_back(static_cast<std::uint8_t>(value >> shift));
                }
            }
            root.write("Brenvale/Tarnwick/" + store, index);
        }
    };
    const auto oldFiles = [&] {
        std::size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            n += entry.is_regular_file() && entry.path().extension() == ".rms" ? 1 : 0;
        }
        return n;
    };
    platform::closeRecordDatabases();
    for (const char* const suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(rows().databaseFile(suffix));
    }
    writeOldLayout();
    const std::size_t written = oldFiles();
    ASSERT_GT(written, 28u);

    s->userTeam = 5;
    ASSERT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    EXPECT_EQ(packedStatics(), statics);
    EXPECT_EQ(rows().everything(), saved) << "imported bytes as they were";
    EXPECT_EQ(oldFiles(), 0u);
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory()) {
            EXPECT_EQ(entry.path().filename().string().rfind("rms_imported-", 0), 0u);
            kept += static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(entry.path()),
                                                           std::filesystem::directory_iterator()));
        }
    }
    EXPECT_EQ(kept, written);
    ASSERT_TRUE(saveOrLoadGame(1));
    EXPECT_EQ(rows().everything(), saved) << "the imported career saves on as the same one";

    // Old files beside a database: the database wins, the files stay.
    writeOldLayout();
    rows().changeRecord("history", 1, [](Row& bytes) { bytes[0] ^= 1; });
    const auto withDatabase = rows().everything();
    ASSERT_TRUE(saveOrLoadGame(0));
    EXPECT_EQ(rows().everything(), withDatabase);
    EXPECT_EQ(oldFiles(), written);
}

// An import cut short at any of its writes (a crash, a full disk) leaves the old files as the
// career and no database, and the next start imports them whole; so does what an import cut
// short by a kill leaves (its file beside, or an empty database file of an earlier build). An
// index that is damaged imports the record files found; a record file larger than any store is
// left out, and its store then fails the load's checks.
TEST_F(SavedGameTest, AnImportCutShortIsTriedAgainAtTheNextStart) {
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::map<std::string, testing_support::StoreRows::Bytes> saved = rows().everything();
    const Bytes statics = packedStatics();
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    const auto word = [](Bytes& bytes, const std::int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    // A fresh folder holding the career in the older layout; index, when given, changes the
    // index of a store.
    const auto oldLayout = [&](const std::function<void(const std::string&, Bytes&)>& index = {}) {
        platform::closeRecordDatabases();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove_all(entry.path());
        }
        std::map<std::string, std::vector<std::int32_t>> ids;
        for (const auto& [key, bytes] : saved) {
            const std::size_t colon = key.find(':');
            const std::int32_t id = std::stoi(key.substr(colon + 1));
            ids[key.substr(0, colon)].push_back(id);
            root.write("Brenvale/Tarnwick/" + key.substr(0, colon) + "_r" + std::to_string(id) + ".rms",
                       Bytes(bytes.begin(), bytes.end()));
        }
        for (const auto& [store, list] : ids) {
            Bytes bytes;
            word(bytes, list.back());
            word(bytes, static_cast<std::int32_t>(list.size()));
            for (const std::int32_t id : list) {
                word(bytes, id);
            }
            if (index) {
                index(store, bytes);
            }
            root.write("Brenvale/Tarnwick/" + store, bytes);
        }
    };
    const auto loadsWhole = [&] {
        s->userTeam = 5;
        EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
        EXPECT_EQ(packedStatics(), statics);
        EXPECT_EQ(rows().everything(), saved);
    };
    int writes = 0;
    {
        oldLayout();
        testing_support::FailingVfs vfs;
        loadsWhole();
        writes = vfs.writes();
    }
    ASSERT_GT(writes, 3);
    // Collecting at every allocation, a few cuts show the collector's side; the rest run paused.
    testing_support::SparseStress stressed(writes / 3);
    const int stride = std::max(writes / 16, 1);
    for (int k = 1; k <= writes; k += stride) {
        const testing_support::StressMode mode(stressed(k));
        SCOPED_TRACE("cut at write " + std::to_string(k));
        oldLayout();
        {
            testing_support::FailingVfs vfs;
            vfs.failFrom(k, SQLITE_IOERR_WRITE);
            s->userTeam = 5;
            if (!saveOrLoadGame(0)) {
                EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerUnreadable);
            }
            vfs.disarm();
            // Cut in the import: no database; cut after it (the file's first opening): the whole
            // career in it.
            if (rows().databaseExists()) {
                EXPECT_EQ(rows().everything(), saved);
            }
        }
        platform::closeRecordDatabases(); // the next start
        loadsWhole();
    }
    {
        // A kill at each write, sync and truncation of the first start, and at each rename or
        // sync of the import outside the database: what the kill leaves is taken as the call
        // comes (every earlier one on the disk), then a fresh start on it loads the career whole.
        using Folder = std::map<std::filesystem::path, Bytes>;
        // The folder's files and folders; the bytes of what an import cut short leaves beside
        // only when asked, since the next start removes those files before it reads anything.
        // An old file's bytes are read again only when its size or time changed (the import
        // never writes one); the database's files every time.
        std::map<std::filesystem::path, std::pair<std::filesystem::file_time_type, Bytes>> read;
        const auto take = [&folder, &read](const bool besideBytes) {
            Folder files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                const std::filesystem::path name = std::filesystem::relative(entry.path(), folder);
                if (entry.is_directory()) {
                    files[name / ""] = {};
                } else if (entry.is_regular_file() &&
                           (besideBytes || name.string().rfind("rms_stores-import.db", 0) != 0)) {
                    auto& [time, bytes] = read[name];
                    if (name.string().find("rms_stores") != std::string::npos ||
                        entry.last_write_time() != time || entry.file_size() != bytes.size()) {
                        std::ifstream in(entry.path(), std::ios::binary);
                        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                        time = entry.last_write_time();
                    }
                    files[name] = bytes;
                } else {
                    files[name] = {};
                }
            }
            return files;
        };
        std::vector<Folder> kills;
        oldLayout();
        {
            testing_support::FailingVfs vfs;
            // Two kills that leave the same folder are one case (the files beside by their names).
            std::set<Folder> seen;
            const auto kill = [&] {
                if (seen.insert(take(false)).second) {
                    kills.push_back(take(true));
                }
            };
            vfs.skipSyncs();
            vfs.beforeEachWrite(kill);
            platform::setRecordFileStepObserver(kill);
            loadsWhole();
            platform::setRecordFileStepObserver(nullptr);
        }
        ASSERT_GT(kills.size(), 20u);
        int refused = 0;
        testing_support::FailingVfs vfs;
        vfs.skipSyncs(); // a kill, not a power cut: what was written is on the disk
        // Collecting at every allocation, a few kills show the collector's side; the rest run paused.
        testing_support::SparseStress stressed(9);
        for (std::size_t k = 0; k < kills.size(); ++k) {
            const testing_support::StressMode mode(stressed(static_cast<int>(k)));
            SCOPED_TRACE("killed at call " + std::to_string(k + 1) + " of " + std::to_string(kills.size()));
            platform::closeRecordDatabases();
            std::filesystem::remove_all(folder);
            for (const auto& [name, bytes] : kills[k]) {
                std::filesystem::create_directories((folder / name).parent_path());
                if (!name.filename().empty()) {
                    std::ofstream out(folder / name, std::ios::binary);
                    out.write(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<std::streamsize>(bytes.size()));
                }
            }
            s->userTeam = 5;
            refused += saveOrLoadGame(0) ? 0 : 1;
            EXPECT_EQ(lastSaveProblem(), "");
            EXPECT_EQ(packedStatics(), statics);
            EXPECT_EQ(rows().everything(), saved);
        }
        EXPECT_EQ(refused, 0);
    }
    {
        SCOPED_TRACE("what a kill leaves");
        oldLayout();
        root.write("Brenvale/Tarnwick/rms_stores-import.db", Bytes(5000, 0x5A));
        root.write("Brenvale/Tarnwick/rms_stores.db", Bytes());
        loadsWhole();
    }
    {
        SCOPED_TRACE("a damaged index");
        oldLayout([](const std::string& store, Bytes& index) {
            if (store == "rms_players.rms") {
                index[7] = 9; // nine ids listed, one there
            }
        });
        loadsWhole();
    }
    {
        SCOPED_TRACE("a record file larger than any store");
        oldLayout();
        std::filesystem::resize_file(folder / "rms_history.rms_r1.rms", platform::kOldRecordFileLimit + 1);
        EXPECT_FALSE(saveOrLoadGame(0));
        EXPECT_EQ(lastSaveProblem(), "history: the store is missing");
    }
}

TEST_F(SavedGameTest, TheLastDayCarryLoadsAsTheLastDay) {
    startCareer();
    s->monthIndex = 11;
    s->matchDayIndex = 7;
    s->dayFixtureReady = 0;
    saveOrLoadGameRecord(1);
    EXPECT_EQ(recordBytes("gamesave")[0], 96);
    s->monthIndex = 0;
    s->matchDayIndex = 0;
    saveOrLoadGameRecord(0);
    EXPECT_EQ(s->monthIndex, 11);
    EXPECT_EQ(s->matchDayIndex, 7);
    EXPECT_EQ(recordBytes("gamesave")[0], 96) << "the record keeps its packing";
}

TEST_F(SavedGameTest, SavingIntoStoresWithoutRecordOneWritesEveryStore) {
    EXPECT_TRUE(saveOrLoadGame(1));
    EXPECT_EQ(application.pendingException, nullptr);
    for (const auto& [store, length] : savedGameStores()) {
        EXPECT_TRUE(hasRecord(store)) << store;
    }
    EXPECT_EQ(infoScreens.careerResets, 0) << "a save packs the statics as they are";
}

// A save is all or nothing: whichever write of it fails, and however (a full disk, a read-only
// folder, a broken disk), the save reports it and every store holds the previous save; with the
// disk back, the next save writes the whole new one.
TEST_F(SavedGameTest, ASaveThatFailsAtAnyWriteLeavesThePreviousSaveWhole) {
    startCareer();
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::map<std::string, Bytes> previous = storedRecords();
    const auto change = [&](const jint seed) {
        fillTeamRecords(s->teamRecords, seed);
        fillPlayerRecords(s->playerRecords, seed + 1);
        fillPattern(s->stateRecords302, seed + 2);
        s->seasonYear = 2010 + seed % 5;
    };
    int writes = 0;
    {
        // How many writes a save makes: the first of them counts the journal's start too.
        const auto kept = storedRecords();
        change(1);
        testing_support::FailingVfs vfs;
        ASSERT_TRUE(saveOrLoadGame(1));
        writes = vfs.writes();
        // Put the previous save back for the failing rounds.
        for (const auto& [store, bytes] : kept) {
            rows().setRecord(store, 1, testing_support::StoreRows::Bytes(bytes.begin(), bytes.end()));
        }
    }
    ASSERT_GT(writes, 2);
    ASSERT_EQ(storedRecords(), previous);
    struct Failure {
        int code;
        jint problem; // what the player is told
    };
    const Failure failures[] = {
        {SQLITE_FULL, kSaveProblemDiskFull},
        {SQLITE_READONLY, kSaveProblemReadOnly},
        {SQLITE_IOERR_WRITE, kSaveProblemOther},
    };
    for (const Failure& failure : failures) {
        // Every write fails once as a full disk; the other kinds at a stride that still meets the
        // first and the last write (the commit's sync). Collecting at every allocation, a few
        // writes of each kind show the collector's side: the rest run with the mode paused.
        testing_support::SparseStress stressed(writes / 4);
        const int stride = failure.code == SQLITE_FULL ? 1 : 5;
        for (int k = 1; k <= writes; k = k == writes || k + stride <= writes ? k + stride : writes) {
            const testing_support::StressMode mode(stressed(k));
            change(k + 7);
            testing_support::FailingVfs vfs;
            vfs.failFrom(k, failure.code);
            EXPECT_FALSE(saveOrLoadGame(1)) << failure.code << " at write " << k;
            EXPECT_EQ(application.pendingException, nullptr);
            EXPECT_EQ(s->saveProblem, failure.problem) << failure.code << " at write " << k;
            vfs.disarm();
            EXPECT_EQ(storedRecords(), previous) << failure.code << " at write " << k;
        }
    }
    change(3);
    const Bytes taken = savedGameBytes();
    EXPECT_TRUE(saveOrLoadGame(1)) << "with nothing in the way";
    EXPECT_EQ(s->saveProblem, kSaveProblemNone);
    Bytes written;
    for (const auto& [store, length] : savedGameStores()) {
        const Bytes record = recordBytes(store);
        written.insert(written.end(), record.begin(), record.end());
    }
    EXPECT_EQ(written, taken);
    EXPECT_TRUE(saveOrLoadGame(0)) << "and read back";
}

// The database's files as they lie (the connections closed first), by name.
std::map<std::string, Bytes> careerFiles(const std::filesystem::path& folder) {
    platform::closeRecordDatabases();
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // An empty log and the shared memory file hold nothing of the career.
        if (name.rfind("rms_", 0) == 0 && entry.is_regular_file() && name.find("-shm") == std::string::npos &&
            !(name.find("-wal") != std::string::npos && entry.file_size() == 0)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// The bytes of the files set aside in folder.
std::vector<Bytes> filesSetAside(const std::filesystem::path& folder) {
    std::vector<Bytes> aside;
    for (const auto& [name, bytes] : careerFiles(folder)) {
        if (name.find("set-aside") != std::string::npos) {
            aside.push_back(bytes);
        }
    }
    return aside;
}

// A career the game cannot read now (its file cannot be opened or read, no room for the shared
// memory file, another program holding the file locked) is not damaged: the player is told so,
// nothing is written, a new career started meanwhile does not set it aside, and once the cause is
// gone the same career loads.
TEST_F(SavedGameTest, ACareerThatCannotBeReadNowIsKeptAndOfferedAgain) {
    struct Case {
        const char* what;
        std::function<void(testing_support::FailingVfs&)> arm;
        bool exclusiveLock; // another program holds the file in exclusive locking mode
        const char* reason;
    };
    const Case cases[] = {
        {"a file that cannot be opened for writing",
         [](testing_support::FailingVfs& vfs) { vfs.failOpens(SQLITE_READONLY); }, false,
         "its file or folder may not be written"},
        {"no room for the shared memory file",
         [](testing_support::FailingVfs& vfs) { vfs.failSharedMemory(SQLITE_FULL); }, false,
         "the disk is full"},
        {"a disk that cannot read its sectors",
         [](testing_support::FailingVfs& vfs) { vfs.failReads(SQLITE_IOERR_READ); }, false,
         "the disk reported an error"},
        {"a file the player may not read (mode 000)",
         [](testing_support::FailingVfs& vfs) { vfs.failOpens(SQLITE_CANTOPEN, EACCES); }, false,
         "its file or folder may not be read or written"},
        {"another program's exclusive lock", [](testing_support::FailingVfs&) {}, true,
         "another program is using it"},
    };
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    const std::map<std::string, Bytes> files = careerFiles(folder);
    const Bytes statics = packedStatics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->userTeam = 5;
        const Bytes changed = packedStatics();
        {
            sqlite3* other = nullptr;
            if (c.exclusiveLock) {
                platform::closeRecordDatabases();
                ASSERT_EQ(sqlite3_open(rows().databaseFile().c_str(), &other), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                                       nullptr, nullptr),
                          SQLITE_OK);
            }
            testing_support::FailingVfs vfs;
            c.arm(vfs);
            log.lines.clear();
            EXPECT_FALSE(saveOrLoadGame(0));
            EXPECT_EQ(
                std::count_if(log.lines.begin(), log.lines.end(),
                              [](const std::string& line) { return line.rfind("record stores:", 0) == 0; }),
                1)
                << "the detail is logged once per load";
            EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerUnreadable) << lastSaveProblem();
            EXPECT_EQ(saveProblemText(lastLoadProblem()),
                      std::string("The saved career cannot be read right now: ") + c.reason);
            EXPECT_EQ(packedStatics(), changed) << "nothing of it is taken";
            // The title's read of the main record tells the same.
            s->saveProblem = kSaveProblemNone;
            EXPECT_FALSE(saveOrLoadGameRecord(0));
            EXPECT_EQ(s->saveProblem, kSaveProblemCareerUnreadable);
            EXPECT_EQ(lastSaveProblem(), c.reason);
            s->saveProblem = kSaveProblemNone;
            // A new career's first step, while it still cannot be read.
            setDamagedCareerAside();
            EXPECT_EQ(vfs.writes(), 0);
            vfs.disarm();
            sqlite3_close(other);
        }
        EXPECT_EQ(careerFiles(folder), files) << "kept byte for byte, nothing set aside";
        ASSERT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
        EXPECT_EQ(packedStatics(), statics);
    }
}

// Another program writing the file does not stop a load: it reads the last commit.
TEST_F(SavedGameTest, ALoadReadsWhileAnotherProgramWrites) {
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    const Bytes statics = packedStatics();
    s->userTeam = 5;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(rows().databaseFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM records;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    EXPECT_EQ(packedStatics(), statics);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A save keeps a checksum of every store, so a change of one byte of any store's record is
// refused as damage of that store, whatever the byte's value means to the game; the career is
// kept byte for byte, and with the byte back it loads.
TEST_F(SavedGameTest, AOneByteChangeOfAnyStoreIsRefused) {
    startCareer();
    setEveryRecordField();
    fillTeamRecords(s->teamRecords, 3);
    ASSERT_TRUE(saveOrLoadGame(1));
    std::vector<std::pair<std::string, std::size_t>> stores = savedGameStores();
    stores.emplace_back("gamedata", 16);
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    for (const auto& [store, length] : stores) {
        ASSERT_TRUE(rows().checksum(store).has_value()) << store;
        const Bytes record = recordBytes(store);
        ASSERT_FALSE(record.empty()) << store;
        for (const std::size_t at : {record.size() / 2}) {
            SCOPED_TRACE(store + " byte " + std::to_string(at));
            rows().damageRecord(store, 1,
                                [at](testing_support::StoreRows::Bytes& bytes) { bytes[at] ^= 0x01; });
            const std::map<std::string, Bytes> damaged = careerFiles(folder);
            EXPECT_FALSE(saveOrLoadGame(0));
            EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
            EXPECT_EQ(lastSaveProblem(), store + ": its bytes do not match their checksum");
            EXPECT_EQ(careerFiles(folder), damaged);
            rows().damageRecord(store, 1,
                                [at](testing_support::StoreRows::Bytes& bytes) { bytes[at] ^= 0x01; });
        }
    }
    EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
}

// A career saved on the game data's tables is refused once one byte of them differs, however often
// it was saved and loaded on them before, and loads again with the byte back.
TEST_F(SavedGameTest, ACareerIsRefusedOnGameDataThatDiffersByOneByte) {
    startCareer();
    ASSERT_TRUE(saveOrLoadGame(1));
    ASSERT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    for (runtime::ByteArray* const table :
         {s->teamInfoRecords.get(), s->playerInfoRecords.get(), s->nameBytes.get()}) {
        ASSERT_NE(table, nullptr);
        const jint at = table->length - 1;
        (*table)[at] ^= 0x01;
        EXPECT_FALSE(saveOrLoadGame(0));
        EXPECT_EQ(lastSaveProblem(), "gamedata: the career was saved with other game data");
        (*table)[at] ^= 0x01;
        EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    }
}

// A new career beside a file the record stores refuse saves: the file is set aside at the new
// career's first step whether or not a load was tried, and kept as it was.
TEST_F(SavedGameTest, ANewCareerBesideADamagedFileSetsItAsideAndSaves) {
    struct Case {
        const char* what;
        std::function<void(const testing_support::StoreRows&)> damage;
    };
    const Case cases[] = {
        {"a store whose bytes changed",
         [](const testing_support::StoreRows& rows) {
             rows.damageRecord("players", 1,
                               [](testing_support::StoreRows::Bytes& bytes) { bytes[3] ^= 0x40; });
         }},
        {"a file that is not a database",
         [](const testing_support::StoreRows& rows) {
             platform::closeRecordDatabases();
             std::fstream file(rows.databaseFile(), std::ios::in | std::ios::out | std::ios::binary);
             file.write("not a career file", 17);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = rows().databaseFile().parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove_all(entry.path());
        }
        startCareer();
        ASSERT_TRUE(saveOrLoadGame(1));
        c.damage(rows());
        const Bytes damaged = careerFiles(folder).at(std::string(platform::kRecordDatabaseName));
        startNewCareerAfterRestart();
        const std::vector<Bytes> aside = filesSetAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], damaged);
    }
}

// Runs sql on the database file at file with a connection of its own.
void runOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}

// Changes the file's bytes through change.
void changeFile(const std::filesystem::path& file, const std::function<void(Bytes&)>& change) {
    Bytes bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    change(bytes);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file whose structure is damaged is told as damaged, never as a career that cannot be read
// now: a table or column gone or renamed, the schema's format changed, a store's checksum row
// gone (or every one of them), a row whose key changed while its index stayed whole. The file is
// kept as it is, and a new career sets it aside whole and saves.
TEST_F(SavedGameTest, ADamagedStructureIsToldAsDamagedAndANewCareerSetsItAside) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
        const char* told; // lastSaveProblem
    };
    const auto sql = [](const char* statement) {
        return [statement](const std::filesystem::path& file) { runOnFile(file, statement); };
    };
    const char* const tables = "the saved career's file: its tables are damaged";
    const Case cases[] = {
        {"the records dropped", sql("DROP TABLE records"), tables},
        {"the stores renamed", sql("ALTER TABLE stores RENAME TO shops"), tables},
        {"a column renamed", sql("ALTER TABLE records RENAME COLUMN bytes TO data"), tables},
        {"the checksums dropped", sql("DROP TABLE checksums"), tables},
        {"the schema's format changed",
         [](const std::filesystem::path& file) { changeFile(file, [](Bytes& bytes) { bytes[47] = 9; }); },
         tables},
        {"every checksum row deleted", sql("DELETE FROM checksums"), "composite: its checksum is missing"},
        {"a record changed and its checksum row deleted",
         sql("UPDATE records SET bytes = zeroblob(length(bytes)) WHERE store = 'rms_players.rms';"
             "DELETE FROM checksums WHERE store = 'rms_players.rms'"),
         "players: its checksum is missing"},
        {"a row's key changed, its index whole",
         [](const std::filesystem::path& file) {
             // The table's row of the team bytes (its header: the name's type, id 1, a blob of
             // 520 bytes), not the index's, which keeps the name as it was.
             changeFile(file, [](Bytes& bytes) {
                 const std::string name = "rms_teambytes.rms";
                 const Bytes row = {0x2F, 0x09, 0x88, 0x1C};
                 for (std::size_t at = row.size(); at + name.size() <= bytes.size(); ++at) {
                     if (std::equal(name.begin(), name.end(),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at)) &&
                         std::equal(row.begin(), row.end(),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at - row.size()))) {
                         bytes[at + 4] = 'x';
                         return;
                     }
                 }
                 FAIL() << "no row of the team bytes";
             });
         },
         "the saved career's file: it fails its check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = rows().databaseFile().parent_path();
        saveCareerInAnEmptyFolder();
        c.damage(rows().databaseFile());
        const std::map<std::string, Bytes> damaged = careerFiles(folder);
        EXPECT_FALSE(saveOrLoadGame(0));
        EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
        EXPECT_EQ(lastSaveProblem(), c.told);
        EXPECT_EQ(careerFiles(folder), damaged) << "kept as it is";
        // A new career, as the next start would begin it.
        startNewCareerAfterRestart();
        const std::vector<Bytes> aside = filesSetAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], damaged.at(std::string(platform::kRecordDatabaseName)));
    }
}

// What is no regular file in the place of the saved career's file or a companion of it (a pipe, a
// device, a folder) is never opened for reading: the load tells at once what stands there, and a
// new career sets it aside and saves.
TEST_F(SavedGameTest, WhatIsNoFileInTheCareersPlaceIsToldAndSetAside) {
    struct Case {
        const char* what;
        const char* suffix;
        std::function<void(const std::filesystem::path&)> make;
        const char* told;
    };
    const Case cases[] = {
        {"a pipe", "", [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
         "the saved career's file: a pipe stands in the place of its file"},
        {"a device", "",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/null", at); },
         "the saved career's file: a device stands in the place of its file"},
        {"a folder", "", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
         "the saved career's file: a folder stands in the place of its file"},
        {"a folder as its log", "-wal",
         [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
         "the saved career's file: a folder stands in the place of its write-ahead log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = rows().databaseFile().parent_path();
        saveCareerInAnEmptyFolder();
        const std::filesystem::path at = rows().databaseFile(c.suffix);
        std::filesystem::remove(at);
        c.make(at);
        EXPECT_FALSE(saveOrLoadGame(0));
        EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
        EXPECT_EQ(lastSaveProblem(), c.told);
        createRecordStores();
        ASSERT_TRUE(saveOrLoadGame(1)) << saveProblemText(s->saveProblem);
        EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
        EXPECT_TRUE(std::filesystem::is_regular_file(rows().databaseFile()));
        std::size_t aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            aside += entry.path().filename().string().find("set-aside") != std::string::npos ? 1 : 0;
        }
        EXPECT_GE(aside, 1u) << "what stood there is set aside";
    }
}

// A new career whose first stores cannot be written is not played on silently: the player is
// told why, as after a failed save, and again when the cause changes.
TEST_F(SavedGameTest, ANewCareerThatCannotBeSavedIsTold) {
    struct Failure {
        int code;
        jint told;
    };
    for (const Failure failure :
         {Failure{SQLITE_FULL, kSaveProblemDiskFull}, Failure{SQLITE_READONLY, kSaveProblemReadOnly}}) {
        SCOPED_TRACE(failure.code);
        s->saveProblem = kSaveProblemNone;
        testing_support::FailingVfs vfs;
        vfs.failFrom(1, failure.code);
        createRecordStores();
        EXPECT_EQ(s->saveProblem, failure.told) << saveProblemText(s->saveProblem);
        EXPECT_FALSE(rows().databaseExists() && hasRecord("gamesave"));
    }
}

// A write-ahead log of another career lying beside a career's file is never applied: the load
// refuses it as damage of the file, and the file and the log are kept as they are.
TEST_F(SavedGameTest, ALogOfAnotherCareerIsRefusedAndKept) {
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    platform::closeRecordDatabases(); // the identity reaches the file itself
    const std::filesystem::path otherFolder = folder / "rms_other";
    std::filesystem::create_directories(otherFolder);
    std::filesystem::copy_file(rows().databaseFile(), otherFolder / platform::kRecordDatabaseName);
    // Another career: the copy given its own identity, then changed with its log kept open.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((otherFolder / platform::kRecordDatabaseName).c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  handle,
                  "PRAGMA journal_mode=WAL; UPDATE career SET identity = 4242; PRAGMA application_id=4242;"
                  "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0;"
                  "BEGIN; UPDATE records SET bytes = zeroblob(length(bytes)) WHERE store = 'rms_teams.rms';"
                  "PRAGMA application_id=4242; COMMIT;",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::filesystem::copy_file(otherFolder / (std::string(platform::kRecordDatabaseName) + "-wal"),
                               folder / (std::string(platform::kRecordDatabaseName) + "-wal"));
    sqlite3_close(handle);
    std::filesystem::remove_all(otherFolder);
    const std::map<std::string, Bytes> files = careerFiles(folder);
    ASSERT_EQ(files.count(std::string(platform::kRecordDatabaseName) + "-wal"), 1u);
    log.lines.clear();
    EXPECT_FALSE(saveOrLoadGame(0));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.rfind("record stores:", 0) == 0; }),
              1)
        << "the detail is logged once per load";
    EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
    EXPECT_EQ(lastSaveProblem(), "the saved career's file: its write-ahead log belongs to another career");
    EXPECT_EQ(careerFiles(folder), files);
}

// The files of the career as they lie, taken while the game runs (its log holds the last saves),
// and put back in their place: what a copy of the folder made earlier leaves, or what a kill
// leaves.
using FolderCopy = std::map<std::string, std::optional<Bytes>>;
FolderCopy copyCareer(const testing_support::StoreRows& rows, const std::vector<std::string>& suffixes) {
    FolderCopy copy;
    for (const std::string& suffix : suffixes) {
        const std::filesystem::path file = rows.databaseFile(suffix);
        std::optional<Bytes>& bytes = copy[suffix];
        if (std::filesystem::exists(file)) {
            std::ifstream in(file, std::ios::binary);
            bytes = Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return copy;
}
void putBack(const testing_support::StoreRows& rows, const FolderCopy& copy) {
    platform::closeRecordDatabases();
    std::filesystem::remove(rows.databaseFile("-shm"));
    for (const auto& [suffix, bytes] : copy) {
        std::filesystem::remove(rows.databaseFile(suffix));
        if (bytes) {
            std::ofstream out(rows.databaseFile(suffix), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<std::streamsize>(bytes->size()));
        }
    }
}

// An older copy of the career, its file and its own log put back in place of the later save, is
// a whole save of the same career: the count of saves kept beside it tells it, and it is refused,
// kept as it is, and set aside by a new career. A kill between a save's commit and the count's
// writing leaves a career one save ahead of its count, which loads; so does a career with no
// count beside it (saved before there was one), which takes one with its next save.
TEST_F(SavedGameTest, AnOlderCopyOfTheCareerIsRefusedAndKept) {
    const std::string count = "-saves";
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    const FolderCopy older = copyCareer(rows(), {"", "-wal"});
    ASSERT_TRUE(older.at("-wal").has_value() && !older.at("-wal")->empty()) << "the save is in the log";
    s->seasonYear = 2030;
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::map<std::string, Bytes> later = storedRecords();

    putBack(rows(), older);
    const std::map<std::string, Bytes> kept = careerFiles(rows().databaseFile().parent_path());
    EXPECT_FALSE(saveOrLoadGame(0));
    EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
    EXPECT_EQ(
        lastSaveProblem().rfind("the saved career's file: it is an older copy of the saved career, save ", 0),
        0u)
        << lastSaveProblem();
    EXPECT_NE(saveProblemText(kSaveProblemCareerDamaged).find("an older copy of the saved career"),
              std::string::npos);
    EXPECT_EQ(careerFiles(rows().databaseFile().parent_path()), kept) << "nothing is written to it";
    EXPECT_FALSE(saveOrLoadGameRecord(0)) << "the title's read refuses it too";

    // A new career sets it aside whole and saves.
    startNewCareerAfterRestart();
    const std::vector<Bytes> aside = filesSetAside(rows().databaseFile().parent_path());
    EXPECT_NE(std::find(aside.begin(), aside.end(), *older.at("")), aside.end());

    // Killed between the commit and the count: the database is one save ahead, and loads.
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    FolderCopy killed;
    platform::setRecordCommitObserver([&](const std::string&) {
        killed = copyCareer(rows(), {"", "-wal", count});
    });
    s->seasonYear = 2031;
    ASSERT_TRUE(saveOrLoadGame(1));
    platform::setRecordCommitObserver(nullptr);
    const std::map<std::string, Bytes> saved = storedRecords();
    ASSERT_TRUE(killed.at(count).has_value());
    EXPECT_NE(killed.at(count), copyCareer(rows(), {count}).at(count))
        << "the count is written after the commit";
    putBack(rows(), killed);
    EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    EXPECT_EQ(storedRecords(), saved);
    EXPECT_NE(storedRecords(), later);

    // No count beside it: it loads, and its next save writes one.
    platform::closeRecordDatabases();
    std::filesystem::remove(rows().databaseFile(count));
    EXPECT_TRUE(saveOrLoadGame(0)) << lastSaveProblem();
    s->seasonYear = 2032;
    ASSERT_TRUE(saveOrLoadGame(1));
    EXPECT_TRUE(std::filesystem::is_regular_file(rows().databaseFile(count)));
}

// A career whose main record is missing is damaged: the title's read of it writes no new-game
// record into it, the player is told, and the career is kept until a new career sets it aside.
TEST_F(SavedGameTest, ACareerWithoutItsMainRecordIsDamagedAndKept) {
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    for (const bool storeToo : {false, true}) {
        SCOPED_TRACE(storeToo ? "the main store removed" : "the main record removed");
        if (storeToo) {
            rows().removeStore("gamesave");
        } else {
            rows().removeRecord("gamesave");
        }
        const std::map<std::string, Bytes> kept = careerFiles(rows().databaseFile().parent_path());
        EXPECT_FALSE(saveOrLoadGameRecord(0));
        EXPECT_EQ(s->saveProblem, kSaveProblemCareerDamaged);
        EXPECT_EQ(lastSaveProblem(), "gamesave: the store is missing");
        EXPECT_EQ(careerFiles(rows().databaseFile().parent_path()), kept);
        EXPECT_FALSE(saveOrLoadGame(0));
        EXPECT_EQ(lastLoadProblem(), kSaveProblemCareerDamaged);
        // Put it back for the next round.
        s->saveProblem = kSaveProblemNone;
        startCareer();
        setEveryRecordField();
        ASSERT_TRUE(saveOrLoadGame(1));
    }
}

// A save whose last writes (the commit's sync among them) fail is told as the next start finds it,
// whether that start comes after a normal end or a kill right after the save: "not saved" when
// the previous save loads, saved (with the disk's error) when the new one does.
TEST_F(SavedGameTest, ASaveWhoseCommitFailsIsToldAsTheNextStartFindsIt) {
    startCareer();
    setEveryRecordField();
    ASSERT_TRUE(saveOrLoadGame(1));
    const std::filesystem::path folder = rows().databaseFile().parent_path();
    const std::filesystem::path killed = folder / "rms_killed";
    int writes = 0;
    for (const bool once : {true, false}) {
        for (int back = 0; back < 3; ++back) {
            SCOPED_TRACE(std::string(once ? "one failing write" : "every write failing from") + ", " +
                         std::to_string(back) + " before the last");
            const std::map<std::string, Bytes> previous = storedRecords();
            s->seasonYear = 2001 + back + (once ? 0 : 5);
            fillPattern(s->stateRecords302, back + (once ? 10 : 20));
            const Bytes statics = packedStatics();
            bool saved = false;
            {
                testing_support::FailingVfs vfs;
                if (writes > 0) {
                    if (once) {
                        vfs.failOnce(writes - back, SQLITE_IOERR_FSYNC);
                    } else {
                        vfs.failFrom(writes - back, SQLITE_IOERR_FSYNC);
                    }
                }
                saved = saveOrLoadGame(1);
                if (writes == 0) {
                    writes = vfs.writes(); // a clean save's writes, for the rounds that follow
                    ASSERT_TRUE(saved);
                    continue;
                }
                // What a kill right now would leave.
                std::filesystem::remove_all(killed);
                std::filesystem::create_directory(killed);
                for (const char* const suffix : {"", "-wal"}) {
                    if (std::filesystem::exists(rows().databaseFile(suffix))) {
                        std::filesystem::copy_file(rows().databaseFile(suffix),
                                                   killed /
                                                       (std::string(platform::kRecordDatabaseName) + suffix));
                    }
                }
                vfs.disarm();
            }
            const std::map<std::string, Bytes> expected = saved ? storedRecords() : previous;
            if (saved) {
                EXPECT_TRUE(s->saveProblem == kSaveProblemNone ||
                            s->saveProblem == kSaveProblemSavedWithError);
            } else {
                EXPECT_EQ(storedRecords(), previous);
            }
            const testing_support::StoreRows afterKill(killed);
            for (const auto& [store, bytes] : expected) {
                EXPECT_EQ(afterKill.bytes(store),
                          testing_support::StoreRows::Bytes(bytes.begin(), bytes.end()))
                    << store << (saved ? ": told saved" : ": told not saved");
            }
            std::filesystem::remove_all(killed);
            ASSERT_TRUE(saveOrLoadGame(1)); // the next round starts from a save of its own
        }
    }
}

TEST_F(SavedGameTest, AMainStoreThatCannotBeOpenedLeavesTheGameGoing) {
    s->gameRecordStoreName = nullptr;
    s->userTeam = 4;
    EXPECT_FALSE(saveOrLoadGameRecord(0));
    EXPECT_FALSE(saveOrLoadGameRecord(1));
    EXPECT_EQ(application.pendingException, nullptr);
    EXPECT_EQ(s->userTeam, 4);
    EXPECT_EQ(s->saveRecordBuffer.get(), nullptr);
}

TEST_F(SavedGameTest, AutosaveSavesAsItsModeAsks) {
    // Per mode, the match days 0..7 after which a save happens.
    const std::map<jint, std::vector<bool>> saves = {
        {0, {true, true, true, true, true, true, true, true}},
        {1, {false, true, false, true, false, true, false, true}},
        {2, {false, false, false, false, false, false, false, true}},
        {3, {false, false, false, false, false, false, false, false}},
    };
    for (const auto& [mode, days] : saves) {
        for (jint day = 0; day < 8; ++day) {
            rows().removeStore("gamesave");
            s->autoSaveMode = static_cast<runtime::jbyte>(mode);
            s->matchDayIndex = day;
            autoSave();
            EXPECT_EQ(hasRecord("gamesave"), days[static_cast<std::size_t>(day)])
                << "mode " << mode << " day " << day;
        }
    }
}

// The framework's side of the data sets as the game installs it: a new game's saved game is the
// new-game statics packed, and the club plan's first run leaves byte 803 clear.
class NewGameRecordsTest : public SavedGameTest {
protected:
    framework::FrameworkRoutines realFramework;
    runtime::ScopedService<FrameworkServices> realScope{&installFrameworkServices, realFramework};
};

TEST_F(NewGameRecordsTest, ANewGamesRecordsUnpackToItsStatics) {
    s->userTeam = 5;
    createRecordStores();
    resetDataSets();
    EXPECT_EQ(application.pendingException, nullptr);
    EXPECT_FALSE(logMentions("loadGameDatabase"));
    EXPECT_FALSE(logMentions("resetSetupRecord"));
    const Bytes record = recordBytes("gamesave");
    EXPECT_EQ(record, packedStatics());
    EXPECT_EQ((record[4] << 8) | record[5], 17);
    const Bytes plan = recordBytes("clubplan");
    ASSERT_EQ(plan.size(), 804u);
    EXPECT_EQ(plan[803], 0) << "the squad settings take it as never filled";
    s->userTeam = 2;
    saveOrLoadGameRecord(0);
    EXPECT_EQ(s->userTeam, 17);
}

} // namespace
} // namespace game::sprites::testing
