// Record stores on the record database: paths, the store's row, raw record rows, the record
// operations, transactions and what a failing disk does to them.
#include "profile/RecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/Collector.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/StreamsByteArray.h"
#include "runtime/StreamsData.h"
#include "runtime/System.h"
#include "tests/profile/RecordStoreTestSupport.h"
#include "tests/support/FailingVfs.h"

namespace profile {
namespace {

using runtime::newObject;
using runtime::newStringFromCString;
using testing_support::byteArrayOf;
using testing_support::bytesOf;

// Fixture for the record store tests, adding the handset form of the programs folder, the game's
// own folder under it, and index paths built from a name with an optional vendor and suite.
class RecordStoreTest : public RecordStoreFixture {
protected:
    // The handset form of the programs folder.
    std::string programs() const { return text(getProgramsFolder()); }
    // Every store opened without a usable vendor and suite lands here, so a default index path
    // reads, for example, the programs folder followed by "\Brenvale\Tarnwick\rms_teams.rms".
    std::string game() const { return programs() + "\\Brenvale\\Tarnwick"; }

    // A null C string stays a null String, so indexPathFor sees a missing vendor or suite rather
    // than an empty one; the cases below expect different paths for the two.
    static String* stringOrNull(const char* value) {
        return value != nullptr ? newStringFromCString(value) : nullptr;
    }
    std::string indexPath(const char* name, const char* vendor = nullptr, const char* suite = nullptr) {
        return text(RecordStore::indexPathFor(stringOrNull(name), stringOrNull(vendor), stringOrNull(suite)));
    }
    // Everything after the last backslash; with no backslash rfind gives npos, and npos + 1 wraps
    // to 0, so the whole path comes back.
    static std::string fileName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

    static int openDescriptors() {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                              std::filesystem::directory_iterator()));
    }
};

// Together the cases show the rule: the vendor form is taken only when vendor and suite are both
// given and neither is one character long; the characters / : * ? < > | become '_' in the name and
// in both folder parts.
TEST_F(RecordStoreTest, IndexPathsTakeTheShortOrTheVendorForm) {
    struct Case {
        const char* name;
        const char* vendor;
        const char* suite;
        std::string expected; // after the programs folder
    };
    // A single-character or missing vendor or suite falls back to the game's folder, while two
    // empty texts are kept as empty folder names, which gives three backslashes in a row before
    // the file name.
    const Case cases[] = {
        {"teams", nullptr, nullptr, "\\Brenvale\\Tarnwick\\rms_teams.rms"},
        {"teams", "Acme", "Suite", "\\Acme\\Suite\\rms_teams.rms"},
        {"teams", "A", "Suite", "\\Brenvale\\Tarnwick\\rms_teams.rms"},
        {"teams", "Acme", "S", "\\Brenvale\\Tarnwick\\rms_teams.rms"},
        {"teams", "Acme", nullptr, "\\Brenvale\\Tarnwick\\rms_teams.rms"},
        {"teams", nullptr, "Suite", "\\Brenvale\\Tarnwick\\rms_teams.rms"},
        {"teams", "", "", "\\\\\\rms_teams.rms"}, // empty texts are not one character long
        {"a/b:c*d?e<f>g|h", nullptr, nullptr, "\\Brenvale\\Tarnwick\\rms_a_b_c_d_e_f_g_h.rms"},
        {"n", "x:y", "p?q", "\\x_y\\p_q\\rms_n.rms"},
    };
    for (const Case& c : cases) {
        const std::string path = indexPath(c.name, c.vendor, c.suite);
        EXPECT_EQ(path, programs() + c.expected) << c.name;
        // Both path forms keep the rms_ prefix on the file name itself.
        EXPECT_NE(fileName(path).find("rms_"), std::string::npos) << path;
    }
    // ':' and '?' both map to '_', so these two names give the same path, rms_a_b.rms.
    EXPECT_EQ(indexPath("a:b"), indexPath("a?b")); // one store for both names
}

// A store opened fresh with create holds no ids and has not yet handed one out.
TEST_F(RecordStoreTest, TheGameAlwaysOpensItsStoresInItsOwnFolder) {
    RecordStore* store = open("teams");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->classId, runtime::kRecordStore);
    EXPECT_EQ(text(store->path), game() + "\\rms_teams.rms");
    EXPECT_EQ(store->open, 1);
    EXPECT_EQ(store->nextRecordId, 0);
    // An empty list still starts with room for ten ids.
    EXPECT_EQ(store->recordIds->capacity(), 10);
    // The free space reported is the largest jint.
    EXPECT_EQ(store->getSizeAvailable(), 0x7FFFFFFF);
}

// Only the store's name is mapped; the folder above it keeps ':' and '*' as this machine spells
// them.
TEST_F(RecordStoreTest, AFolderOfThisMachineKeepsItsOwnCharacters) {
    const std::filesystem::path odd = root.path() / "saves:one*";
    std::filesystem::create_directories(odd / "Brenvale" / "Tarnwick");
    setenv("TARNWICK_ROOT", odd.c_str(), 1); // the root object restores it
    RecordStore* store = open("x:y");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(store->path), programs() + "\\Brenvale\\Tarnwick\\rms_x_y.rms");
    // The programs folder itself still carries the characters a store name would lose.
    EXPECT_NE(programs().find("saves:one*"), std::string::npos);
    EXPECT_EQ(add(store, {1, 2}), 1);
    // The record is read straight from the database in the odd folder, under the mapped name x_y.
    EXPECT_EQ(testing_support::StoreRows(odd / "Brenvale" / "Tarnwick").bytes("x_y"), (Bytes{1, 2}));
}

// Every store of the sample set lives in the game folder's database, whose files all carry "rms_",
// so the installer spares them when the player keeps the saved data.
TEST_F(RecordStoreTest, EverySampleStoreFileCarriesTheInstallersMark) {
    // Sixteen constant-pool indexes, each naming one store of the sample set, opened with create
    // on.
    for (const jint storeName : {52, 80, 81, 82, 83, 84, 130, 144, 155, 156, 159, 160, 161, 178, 179, 180}) {
        RecordStore* store = RecordStore::openRecordStore(runtime::getConstantString(storeName), 1);
        ASSERT_NE(store, nullptr) << storeName;
        const std::string index = text(store->path);
        EXPECT_EQ(index.substr(0, game().size()), game()) << storeName;
        EXPECT_EQ(fileName(index).substr(0, 4), "rms_") << index;
        // Each store is fresh, so its first record gets id 1; the add also makes it write its row.
        EXPECT_EQ(add(store, {static_cast<std::uint8_t>(storeName)}), 1);
    }
    // Sixteen distinct store rows, so no two sample names map to one store.
    EXPECT_EQ(rows().stores().size(), 16u);
    std::size_t files = 0;
    // Every file in the game folder, not only the main database file, must begin with the
    // installer's prefix.
    for (const auto& entry : std::filesystem::directory_iterator(gameFolder())) {
        EXPECT_EQ(entry.path().filename().string().substr(0, 4), "rms_") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 1u);
    EXPECT_EQ(sampleText(72), "\\"); // '/' would become '_'
}

// The handset's file system ignored letter case: so does a store's name.
TEST_F(RecordStoreTest, AStoresNameIgnoresLetterCase) {
    // The name is folded to lower case before it becomes the store's row: "Mixed" is stored as
    // rms_mixed.rms.
    RecordStore* mixed = open("Mixed");
    EXPECT_EQ(add(mixed, {9}), 1);
    EXPECT_EQ(rows().stores(), std::vector<std::string>{"rms_mixed.rms"});
    // Opening under another casing without create finds the same store instead of raising
    // not-found.
    RecordStore* lower = open("mIXED", false);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(recordOf(lower, 1), Bytes{9});
}

// A programs folder whose name has capitals, with a folder beside it that differs only in case:
// the index and its records all go to the folder the programs folder names, and nothing else.
TEST_F(RecordStoreTest, RecordsNeverLandInAFolderThatDiffersOnlyInCase) {
    struct Case {
        const char* name;
        const char* sibling; // made beside the programs folder before the store opens
    };
    const Case cases[] = {
        {"an empty sibling", "saves"},
        {"a sibling with its own game folder", "saves/Brenvale/Tarnwick"},
        {"a lower-case game folder in the sibling", "saves/brenvale/tarnwick"},
    };
    // Each case rebuilds both spellings of the folder from nothing, so no file from an earlier
    // case can be counted as stray.
    for (const Case& c : cases) {
        const std::filesystem::path programsFolder = root.path() / "Saves";
        std::filesystem::remove_all(root.path() / "Saves");
        std::filesystem::remove_all(root.path() / "saves");
        std::filesystem::create_directories(programsFolder / "Brenvale" / "Tarnwick");
        std::filesystem::create_directories(root.path() / c.sibling);
        setenv("TARNWICK_ROOT", programsFolder.c_str(), 1); // the root object restores it

        RecordStore* store = open("Career");
        ASSERT_NE(store, nullptr) << c.name;
        EXPECT_EQ(add(store, {1, 2}), 1) << c.name;
        // No exception is left pending by the open or the add.
        EXPECT_EQ(takePending().first, 0) << c.name;
        const std::filesystem::path folder = programsFolder / "Brenvale" / "Tarnwick";
        // The record and the last id are read straight from the database in the folder the
        // programs folder names.
        EXPECT_EQ(testing_support::StoreRows(folder).bytes("career"), (Bytes{1, 2})) << c.name;
        EXPECT_EQ(testing_support::StoreRows(folder).lastId("career"), 1) << c.name;
        RecordStore* reopened = open("Career", false);
        ASSERT_NE(reopened, nullptr) << c.name;
        EXPECT_EQ(recordOf(reopened, 1), (Bytes{1, 2})) << c.name;
        std::size_t strayFiles = 0;
        // Any regular file anywhere under the lower-case sibling means part of the store went to
        // the wrong folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path() / "saves")) {
            strayFiles += entry.is_regular_file() ? 1 : 0;
        }
        EXPECT_EQ(strayFiles, 0u) << c.name;
    }
}

TEST_F(RecordStoreTest, AMissingStoreWithoutCreateRaisesWithItsPath) {
    // Without create the open returns null and leaves RecordStoreNotFoundException pending, with
    // the full index path as its message.
    EXPECT_EQ(open("absent", false), nullptr);
    const auto pending = takePending();
    EXPECT_EQ(pending.first, runtime::kRecordStoreNotFoundException);
    EXPECT_EQ(pending.second, game() + "\\rms_absent.rms");
    // Creating one writes nothing until the store changes or closes.
    RecordStore* created = open("absent", true);
    ASSERT_NE(created, nullptr);
    // The open with create leaves the game folder empty: no database file exists yet.
    EXPECT_TRUE(std::filesystem::is_empty(gameFolder()));
    // Closing is what writes the store's row, with last id 0 since nothing was added.
    created->closeRecordStore();
    EXPECT_TRUE(rows().hasStore("absent"));
    EXPECT_EQ(rows().lastId("absent"), 0);
    // The store now exists, so an open without create succeeds and raises nothing.
    EXPECT_NE(open("absent", false), nullptr);
    EXPECT_EQ(takePending().first, 0);
}

// A last id below a listed id or below zero would hand out an id again: it is raised.
TEST_F(RecordStoreTest, ALastIdThatCannotBeIsRaisedToTheIdsItMustCover) {
    struct Case {
        const char* what;
        jint storedLastId;
        std::vector<jint> ids;
        jint lastId;
    };
    // The last id expected is the largest of the stored last id, the largest listed id and zero:
    // max(2, 7) gives 7, and max(-5, 0) gives 0.
    const Case cases[] = {
        {"empty store", 0, {}, 0},
        {"three ids", 9, {2, 4, 9}, 9},
        {"an id beyond the last", 2, {1, 7}, 7},
        {"a negative last id", -5, {}, 0},
    };
    for (const Case& c : cases) {
        // The case's index in the array names its store, damaged0 to damaged3, so the cases never
        // share rows.
        const std::string name = std::string("damaged") + std::to_string(&c - cases);
        // The rows are written straight into the database, past RecordStore, to set up last ids
        // that the store itself would never write.
        rows().createStore(name);
        for (const jint id : c.ids) {
            rows().setRecord(name, id, {1});
        }
        rows().setLastId(name, c.storedLastId);
        RecordStore* store = open(name, false);
        ASSERT_NE(store, nullptr) << c.what;
        // Raising the last id at open is silent: no exception is pending.
        EXPECT_EQ(takePending().first, 0) << c.what;
        EXPECT_EQ(store->nextRecordId, c.lastId) << c.what;
        EXPECT_EQ(idsOf(store), c.ids) << c.what;
    }
}

TEST_F(RecordStoreTest, RawReadsNeverWritePastTheBuffer) {
    RecordStore* store = open("raw");
    // Record 3 exists only as a raw row of ten 0x5A bytes; it is never added through the store, so
    // the store's list does not hold it.
    rows().setRecord("raw", 3, Bytes(10, 0x5A));
    struct Case {
        jint id, bufferSize, offset, result;
    };
    // A read succeeds only when offset plus record length fits the buffer: 2 + 10 = 12 fits a
    // 12-byte buffer, 3 + 10 = 13 does not; a negative offset, an offset past the end or an id
    // with no row returns 0.
    const Case cases[] = {
        {3, 12, 2, 10},                                                              // fits exactly
        {3, 12, 3, 0},  {3, 9, 0, 0}, {3, 12, -1, 0}, {3, 12, 13, 0}, {4, 12, 0, 0}, // never written
    };
    for (const Case& c : cases) {
        // The 0xEE filler shows any byte written outside the reported range.
        runtime::ByteArray* buffer = byteArrayOf(Bytes(static_cast<std::size_t>(c.bufferSize), 0xEE));
        EXPECT_EQ(store->readRecordFile(c.id, buffer, c.offset), c.result) << c.id << "@" << c.offset;
        Bytes expected(static_cast<std::size_t>(c.bufferSize), 0xEE);
        if (c.result > 0) {
            std::fill(expected.begin() + c.offset, expected.begin() + c.offset + c.result, 0x5A);
        }
        EXPECT_EQ(bytesOf(buffer), expected) << c.id << "@" << c.offset;
    }
    // A null buffer also returns 0.
    EXPECT_EQ(store->readRecordFile(3, nullptr, 0), 0);
    // A refused read is only logged; it raises nothing.
    EXPECT_TRUE(logged("RecordStore: record 3 does not fit the buffer at offset 3"));
    EXPECT_EQ(takePending().first, 0);
    // The raw read does not ask the store's list.
    EXPECT_EQ(store->getRecord(3, byteArrayOf(Bytes(12)), 0), 0);
    EXPECT_EQ(takePending(), std::make_pair(jint{runtime::kInvalidRecordIDException}, std::string("3")));
}

TEST_F(RecordStoreTest, RawWritesReplaceTheRowAndLeaveTheListAlone) {
    RecordStore* store = open("raw");
    // Length 2 from offset 1 writes {2, 3}; a result of 1 means the row was written.
    EXPECT_EQ(store->writeRecordFile(2, byteArrayOf({1, 2, 3, 4}), 1, 2), 1);
    EXPECT_EQ(rows().record("raw", 2), (Bytes{2, 3}));
    // A null array writes an empty row whatever length is asked, and still reports 1.
    EXPECT_EQ(store->writeRecordFile(2, nullptr, 0, 5), 1);
    EXPECT_EQ(rows().record("raw", 2), Bytes{});
    EXPECT_EQ(idsOf(store), std::vector<jint>{});
    EXPECT_EQ(store->nextRecordId, 0);
    // Raw writes create no store row, so the list, the last id and the store's row all stay
    // untouched.
    EXPECT_FALSE(rows().hasStore("raw"));
    // A range outside the data keeps the old record instead of emptying it.
    rows().setRecord("raw", 5, {7, 7});
    // Offset 2 plus length 2 is 4, past the 3 bytes given, so nothing is written and 0 comes back.
    EXPECT_EQ(store->writeRecordFile(5, byteArrayOf({1, 2, 3}), 2, 2), 0);
    EXPECT_EQ(rows().record("raw", 5), (Bytes{7, 7}));
    EXPECT_TRUE(logged("RecordStore: record 5 not written: bad range 2+2"));
    EXPECT_EQ(takePending().first, 0);
}

TEST_F(RecordStoreTest, IdsStartAtOneAndAreNeverReused) {
    RecordStore* store = open("ids");
    EXPECT_EQ(add(store, {1}), 1);
    // Deleting id 1 does not free it: the next add gets 2.
    store->deleteRecord(1);
    EXPECT_EQ(add(store, {2}), 2);
    EXPECT_EQ(add(store, {3}), 3);
    store->deleteRecord(3);
    RecordStore* reopened = open("ids", false);
    // The reopened store keeps last id 3 although record 3 was deleted, so the next add gets 4,
    // not 3.
    EXPECT_EQ(reopened->nextRecordId, 3);
    EXPECT_EQ(idsOf(reopened), std::vector<jint>{2});
    EXPECT_EQ(add(reopened, {4}), 4);
    EXPECT_EQ(takePending().first, 0);
}

TEST_F(RecordStoreTest, AStoreWhoseLastIdIsTheLargestIsFull) {
    // A raw row for id 3 plus a last id at the jint maximum leaves no id to hand out.
    rows().setRecord("exhausted", 3, {});
    rows().setLastId("exhausted", std::numeric_limits<jint>::max());
    RecordStore* store = open("exhausted", false);
    // The add returns 0, raises RecordStoreFullException and keeps the list as it was.
    EXPECT_EQ(add(store, {1}), 0);
    EXPECT_EQ(takePending().first, runtime::kRecordStoreFullException);
    EXPECT_EQ(idsOf(store), std::vector<jint>{3});
}

TEST_F(RecordStoreTest, EveryChangeIsInTheDatabaseAtOnce) {
    RecordStore* store = open("index");
    // An empty record still takes an id.
    add(store, {});
    add(store, {1, 2, 3});
    add(store, Bytes(300, 9));
    // The rows are read straight from the database right after each call, with the store still
    // open.
    EXPECT_EQ(rows().ids("index"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(rows().lastId("index"), 3);
    store->deleteRecord(2);
    EXPECT_EQ(rows().ids("index"), (std::vector<std::int32_t>{1, 3}));
    EXPECT_FALSE(rows().hasRecord("index", 2));
    set(store, 3, {5});
    EXPECT_EQ(rows().record("index", 3), Bytes{5});
    // Replacing a record leaves the last id where it was.
    EXPECT_EQ(rows().lastId("index"), 3);

    RecordStore* reopened = open("index", false);
    EXPECT_EQ(idsOf(reopened), (std::vector<jint>{1, 3}));
    EXPECT_EQ(recordOf(reopened, 1), Bytes{});
    EXPECT_EQ(recordOf(reopened, 3), Bytes{5});
    EXPECT_EQ(reopened->getRecordSize(3), 1);
    // The total size is record 1's zero bytes plus record 3's one byte.
    EXPECT_EQ(reopened->getSize(), 1);
    // Deleting what is not there changes nothing and raises nothing.
    store->deleteRecord(2);
    store->deleteRecord(99);
    EXPECT_EQ(takePending().first, 0);
    EXPECT_EQ(rows().ids("index"), (std::vector<std::int32_t>{1, 3}));
}

// A store whose bytes matched their checksum at one open is checked again at the next when
// another connection has changed the file since, however often this one wrote meanwhile.
TEST_F(RecordStoreTest, AStoreChangedFromOutsideSinceItsLastOpenIsCheckedAgain) {
    RecordStore* store = open("index");
    add(store, {1, 2, 3});
    add(store, {4});
    // A successful open records that the store matched its checksum.
    ASSERT_NE(open("index", false), nullptr);
    const auto flipFirstByte = [](testing_support::StoreRows::Bytes& bytes) { bytes[0] ^= 0x01; };
    // damageRecord flips a byte of record 1 and leaves the checksum as it was, so the next open
    // finds a mismatch.
    rows().damageRecord("index", 1, flipFirstByte);
    EXPECT_EQ(open("index", false), nullptr);
    EXPECT_EQ(takePending().first, runtime::kRecordStoreException);
    // The refusal names the store as damaged.
    EXPECT_EQ(lastRecordStoreProblem(), RecordStoreProblem::Damaged);
    // The byte back: the rows match again.
    rows().damageRecord("index", 1, flipFirstByte);
    store = open("index", false);
    ASSERT_NE(store, nullptr);
    // This connection's own writes keep the store matching; a change from outside after them is
    // found all the same.
    set(store, 2, {7, 7});
    // The reopen after this connection's own write still matches, so the damage after it is what
    // the next open must catch.
    ASSERT_NE(open("index", false), nullptr);
    rows().damageRecord("index", 2, flipFirstByte);
    EXPECT_EQ(open("index", false), nullptr);
    EXPECT_EQ(takePending().first, runtime::kRecordStoreException);
    // A change from outside that reseals the checksum is a store that matches.
    rows().setRecord("index", 2, {8});
    store = open("index", false);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(recordOf(store, 2), Bytes{8});
}

TEST_F(RecordStoreTest, ARestoredRecordIsListedFirstUnderItsOldId) {
    RecordStore* store = open("restore");
    add(store, {1});
    add(store, {2});
    store->deleteRecord(1);
    // Id 0 is never valid, 2 is still listed and 3 lies past the last id 2, so all three are
    // refused.
    for (const jint refused : {0, 2, 3}) {
        store->restoreRecord(refused, byteArrayOf({9}), 0, 1);
        EXPECT_EQ(takePending().first, runtime::kInvalidRecordIDException) << refused;
    }
    // Id 1 was deleted and lies at or below the last id, so it can be restored.
    store->restoreRecord(1, byteArrayOf({7, 7}), 0, 2);
    EXPECT_EQ(takePending().first, 0);
    EXPECT_EQ(idsOf(store), (std::vector<jint>{1, 2}));
    // Restoring gives back an old id; it hands out no new one.
    EXPECT_EQ(store->nextRecordId, 2);
    RecordStore* reopened = open("restore", false);
    EXPECT_EQ(idsOf(reopened), (std::vector<jint>{1, 2}));
    EXPECT_EQ(recordOf(reopened, 1), (Bytes{7, 7}));
}

TEST_F(RecordStoreTest, AShorterRecordLeavesExactlyTheNewLength) {
    RecordStore* store = open("shorter");
    const jint id = add(store, Bytes(100, 1));
    set(store, id, {7, 8});
    // The row holds exactly the two new bytes, with nothing left over from the old hundred.
    EXPECT_EQ(rows().record("shorter", id), (Bytes{7, 8}));
    EXPECT_EQ(store->getRecordSize(id), 2);
    EXPECT_EQ(recordOf(store, id), (Bytes{7, 8}));
    // A null array with length 0 empties the record and keeps it listed.
    store->setRecord(id, nullptr, 0, 0);
    EXPECT_EQ(store->getRecordSize(id), 0);
}

TEST_F(RecordStoreTest, UnknownIdsRaiseInvalidRecordIdWithTheId) {
    RecordStore* store = open("unknown");
    add(store, {1});
    const auto invalid = [](const jint id) {
        return std::make_pair(jint{runtime::kInvalidRecordIDException}, std::to_string(id));
    };
    // Each unknown id returns 0 and raises InvalidRecordIDException with the id as its message.
    EXPECT_EQ(store->getRecordSize(2), 0);
    EXPECT_EQ(takePending(), invalid(2));
    EXPECT_EQ(store->getRecord(-4, runtime::newByteArray(4), 0), 0);
    EXPECT_EQ(takePending(), invalid(-4));
    set(store, 0, {1});
    EXPECT_EQ(takePending(), invalid(0));
    // The refused set writes no row for id 0.
    EXPECT_FALSE(rows().hasRecord("unknown", 0));
}

TEST_F(RecordStoreTest, SizesOfListedRecordsAddUp) {
    RecordStore* store = open("sizes");
    add(store, Bytes(10));
    add(store, Bytes(32));
    add(store, Bytes(0));
    // The sizes add up to 10 + 32 + 0 = 42.
    EXPECT_EQ(store->getSize(), 42);
    // A listed record whose row went missing counts as empty.
    rows().removeRecord("sizes", 2);
    EXPECT_EQ(store->getRecordSize(2), 0);
    EXPECT_TRUE(logged("RecordStore: listed record 2 has no row"));
    // Record 2 now counts as empty, so only the 10 bytes of record 1 remain, and none of this
    // raises anything.
    EXPECT_EQ(store->getSize(), 10);
    EXPECT_EQ(recordOf(store, 2), Bytes{});
    EXPECT_EQ(takePending().first, 0);
}

TEST_F(RecordStoreTest, WriteIndexToWritesTheFieldsAndCloses) {
    rows().setRecord("fields", 16, {});
    rows().setRecord("fields", 3, {});
    // A negative id is never listed when the store opens.
    rows().setRecord("fields", -3, {}); // damage: never listed
    rows().setLastId("fields", 17);
    RecordStore* store = open("fields", false);
    auto* bytes = newObject<runtime::java_io_ByteArrayOutputStream>();
    store->writeIndexTo(newObject<runtime::java_io_DataOutputStream>(bytes));
    // The output stream is closed once the index is written.
    EXPECT_EQ(bytes->isClosed, 1);
    // Each field is a big-endian int: the last id 17, the count 2, then the listed ids 3 and 16 in
    // ascending order; -3 neither counts nor appears.
    EXPECT_EQ(bytesOf(bytes->toByteArray()), bigEndian({17, 2, 3, 16}));
}

// A write that fails, whatever the disk says, raises RecordStoreException with its message and
// leaves the store, in memory and in the database, as it was; the store works again once the disk
// does.
TEST_F(RecordStoreTest, AFailedWriteRaisesAndLeavesTheStoreAsItWas) {
    struct Failure {
        int code;
        RecordStoreProblem problem;
    };
    // Each disk code maps to its own problem: full, a write I/O error as Other, and read-only.
    const Failure failures[] = {
        {SQLITE_FULL, RecordStoreProblem::DiskFull},
        {SQLITE_IOERR_WRITE, RecordStoreProblem::Other},
        {SQLITE_READONLY, RecordStoreProblem::ReadOnly},
    };
    struct Operation {
        const char* what;
        void (*run)(RecordStore*);
    };
    // Each operation would change the store: add takes id 4, set replaces record 2, delete drops
    // record 1, restore brings back the deleted id 3.
    const Operation operations[] = {
        {"add",
         [](RecordStore* store) {
             add(store, {4, 4});
         }},
        {"set",
         [](RecordStore* store) {
             set(store, 2, {9, 9, 9});
         }},
        {"delete", [](RecordStore* store) { store->deleteRecord(1); }},
        {"restore", [](RecordStore* store) { store->restoreRecord(3, byteArrayOf({3}), 0, 1); }},
    };
    // The round number gives each of the 3 × 4 pairs its own store.
    int round = 0;
    for (const Failure& failure : failures) {
        for (const Operation& operation : operations) {
            const std::string name = "failing" + std::to_string(++round);
            RecordStore* store = open(name);
            // Every store starts the same way: ids 1 and 2 listed, id 3 deleted, last id 3.
            add(store, {1});
            add(store, {2});
            add(store, {3});
            store->deleteRecord(3);
            // Snapshot of every row, taken before the failing disk is armed.
            const auto before = rows().everything();
            testing_support::FailingVfs vfs;
            vfs.failFrom(1, failure.code);
            operation.run(store);
            // Every code and operation raises RecordStoreException with the same message, the
            // sample text at 75.
            EXPECT_EQ(takePending(), std::make_pair(jint{runtime::kRecordStoreException}, sampleText(75)))
                << operation.what << " " << failure.code;
            EXPECT_EQ(lastRecordStoreProblem(), failure.problem) << operation.what << " " << failure.code;
            EXPECT_EQ(idsOf(store), (std::vector<jint>{1, 2})) << operation.what << " " << failure.code;
            // A failed add does not use up id 4 in memory.
            EXPECT_EQ(store->nextRecordId, 3) << operation.what << " " << failure.code;
            EXPECT_EQ(recordOf(store, 2), Bytes{2}) << operation.what << " " << failure.code;
            vfs.disarm();
            EXPECT_EQ(rows().everything(), before) << operation.what << " " << failure.code;
            // Once the disk works again the next add gets id 4, so the failed add took nothing
            // from the database either.
            EXPECT_EQ(add(store, {5}), 4) << operation.what << " " << failure.code;
            EXPECT_EQ(takePending().first, 0) << operation.what << " " << failure.code;
        }
    }
}

// The writes of a transaction commit together or not at all, over every store they touch; a store
// open through a roll-back reads its ids again.
TEST_F(RecordStoreTest, ATransactionCommitsItsStoresTogetherOrNotAtAll) {
    RecordStore* first = open("first");
    RecordStore* second = open("second");
    add(first, {1});
    add(second, {2});
    const auto before = rows().everything();
    {
        // Both stores change inside one transaction, second through an add and a delete.
        RecordStoreTransaction transaction;
        set(first, 1, {7});
        add(second, {8});
        second->deleteRecord(1);
        {
            RecordStoreTransaction nested;
            add(first, {9});
            EXPECT_TRUE(nested.commit()); // joins the outer one
        }
        // Rolling back the outer transaction undoes the nested add together with everything else.
        transaction.rollBack();
    }
    EXPECT_EQ(rows().everything(), before);
    EXPECT_EQ(idsOf(first), std::vector<jint>{1});
    // The nested add of id 2 is undone in memory as well, so the last id is 1 again.
    EXPECT_EQ(first->nextRecordId, 1);
    // The second store's list is read again: its deleted id 1 is back and the added id 2 is gone.
    EXPECT_EQ(idsOf(second), std::vector<jint>{1});
    EXPECT_EQ(recordOf(first, 1), Bytes{1});

    testing_support::FailingVfs vfs;
    {
        RecordStoreTransaction transaction;
        set(first, 1, {7});
        // Inside the transaction the add already hands out id 2.
        EXPECT_EQ(add(second, {8}), 2);
        vfs.failFrom(1, SQLITE_FULL); // the commit itself fails
        // The failed commit reports false, and the database and lists go back as after a
        // roll-back.
        EXPECT_FALSE(transaction.commit());
    }
    vfs.disarm();
    EXPECT_EQ(rows().everything(), before);
    EXPECT_EQ(idsOf(second), std::vector<jint>{1});
    EXPECT_EQ(lastRecordStoreProblem(), RecordStoreProblem::DiskFull);

    {
        RecordStoreTransaction transaction;
        set(first, 1, {7});
        EXPECT_EQ(add(second, {8}), 2);
        EXPECT_TRUE(transaction.commit());
    }
    // A successful commit writes both stores together.
    EXPECT_EQ(rows().bytes("first"), Bytes{7});
    EXPECT_EQ(rows().ids("second"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(takePending().first, 0);
}

// A record whose bytes did not change is not written again: a save that changes nothing syncs
// nothing.
TEST_F(RecordStoreTest, UnchangedBytesCostNoWrite) {
    RecordStore* store = open("same");
    add(store, Bytes(5000, 3));
    // The unarmed failing disk only counts writes and syncs.
    testing_support::FailingVfs vfs;
    {
        // Replacing a record with identical bytes and closing the store, both inside one
        // transaction.
        RecordStoreTransaction transaction;
        set(store, 1, Bytes(5000, 3));
        store->closeRecordStore();
        EXPECT_TRUE(transaction.commit());
    }
    EXPECT_EQ(vfs.writes(), 0);
    // A change costs one sync (the first after the journal starts afresh syncs its header too).
    for (const std::uint8_t value : {4, 5}) {
        // The count is taken before each transaction, so each bound covers only that one commit.
        const int syncs = vfs.syncs();
        RecordStoreTransaction transaction;
        set(store, 1, Bytes(5000, value));
        EXPECT_TRUE(transaction.commit());
        EXPECT_LE(vfs.syncs() - syncs, value == 4 ? 2 : 1);
    }
}

// A database that is no database, or of a layout newer than this build knows, is refused and
// left as it is.
TEST_F(RecordStoreTest, ADatabaseThatCannotBeReadIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"not a database", [&] { writeBytes(rows().databaseFile(), Bytes(4096, 0x41)); }},
        {"a newer layout",
         [&] {
             // The store is created first, then every connection is closed so the raw handle can
             // raise the layout number past what this build knows.
             rows().createStore("career");
             platform::closeRecordDatabases();
             sqlite3* handle = nullptr;
             sqlite3_open(rows().databaseFile().c_str(), &handle);
             sqlite3_exec(handle, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
             sqlite3_close(handle);
         }},
    };
    for (const Case& c : cases) {
        // Connections close before the folder is wiped, so each case starts from an empty folder
        // with no handle on an old file.
        platform::closeRecordDatabases();
        std::filesystem::remove_all(gameFolder());
        std::filesystem::create_directories(gameFolder());
        c.damage();
        platform::closeRecordDatabases();
        // Connections are closed again before the file is read, so the bytes compared later are
        // the file as it lies on disk.
        const Bytes file = readBytes(rows().databaseFile());
        // Even with create on, the open is refused and raises RecordStoreException.
        EXPECT_EQ(open("career"), nullptr) << c.what;
        EXPECT_EQ(takePending().first, runtime::kRecordStoreException) << c.what;
        EXPECT_EQ(lastRecordStoreProblem(), RecordStoreProblem::Damaged) << c.what;
        platform::closeRecordDatabases();
        // The refused file is left byte for byte as it was: it is not repaired or replaced.
        EXPECT_EQ(readBytes(rows().databaseFile()), file) << c.what;
    }
}

// Kept out of line, so that whatever it makes while adding twelve records, ids 1 to 12, lies in a
// frame that has already returned when the test clears the dead stack and collects.
[[gnu::noinline]] RecordStore* storeWithRecords() {
    RecordStore* store = RecordStore::openRecordStore(newStringFromCString("kept"), 1);
    for (std::uint8_t i = 1; i <= 12; ++i) {
        store->addRecord(byteArrayOf({i}), 0, 1);
    }
    return store;
}

// After a collection the store keeps its path, all twelve ids and their bytes, and still hands out
// the next id, 13.
TEST_F(RecordStoreTest, ACollectionKeepsThePathAndTheIds) {
    RecordStore* store = storeWithRecords();
    runtime::clearDeadStack();
    runtime::System::gc();
    EXPECT_EQ(text(store->path), game() + "\\rms_kept.rms");
    ASSERT_EQ(store->recordIds->size(), 12);
    EXPECT_EQ(recordOf(store, 12), Bytes{12});
    EXPECT_EQ(add(store, {13}), 13);
}

} // namespace
} // namespace profile
