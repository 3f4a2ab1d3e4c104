// Fuzz target "record_store": a store's database as a damaged disk or a killed program could
// leave it. Byte 0 picks the damage: none, the database file cut, bytes of it changed, the file
// replaced by the input (not a database), the input left behind as its journal ("-wal"), one
// byte of a record changed in place (its checksum kept), the file header's identity changed, or
// the write-ahead log of another career left beside it. Bytes 1-2 (big-endian) give where the cut
// or the changes go (for a record byte: which byte of the records, for the identity: the new
// one); the rest is framed pieces (24-bit lengths): the records the store is made with, and for
// the changes and the journal the bytes put in.
//
// The store is made and closed, the damage done, and the store opened as the game opens it. A
// database that cannot be read raises RecordStoreException and is left byte for byte as it was.
// One that opens lists ids no larger than its last id; every listed record reads whole into a
// buffer of its size and never into a smaller one; an added record gets a fresh id and reads back;
// and the store reopens as it was written. Undamaged, every record reads as it was made. A changed
// record byte, another identity and another career's log are always refused (the checksum and
// identity checks), leaving the file as it was.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "fuzz/FuzzRuntime.h"
#include "platform/RecordDatabase.h"
#include "profile/Files.h"
#include "profile/RecordStore.h"
#include "runtime/Application.h"
#include "runtime/Exceptions.h"
#include "runtime/NumberWrappers.h"
#include "runtime/String.h"
#include "runtime/Throwable.h"
#include "runtime/Vector.h"

namespace fuzz_record_store {
namespace {

using profile::RecordStore;
using runtime::ByteArray;
using runtime::jint;
using Bytes = std::vector<std::uint8_t>;

enum Damage { kNone, kCut, kChanged, kNotADatabase, kJournal, kRecordByte, kIdentity, kForeignLog, kDamages };

constexpr std::size_t kRecords = 4;
constexpr std::size_t kHeaderBytes = 3;
// Reading a record costs a few statements; the first ones show all there is to see.
constexpr std::size_t kRecordsRead = 16;
constexpr char kStoreName[] = "fz";
constexpr std::uint8_t kAdded[] = {'n', 'e', 'w'};

std::vector<jint> listedIds(RecordStore* store) {
    std::vector<jint> ids;
    for (jint i = 0; i < store->recordIds->size(); ++i) {
        ids.push_back(static_cast<runtime::java_lang_Integer*>(store->recordIds->elementAt(i))->value);
    }
    return ids;
}

jint takePendingException() {
    runtime::Object* pending = runtime::getPendingException();
    fuzzing::application().pendingException = nullptr;
    return pending != nullptr ? pending->classId : -1;
}

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads record id whole, with room before it; expected is checked when given.
void readRecord(RecordStore* store, const jint id, const Bytes* expected) {
    const jint size = store->getRecordSize(id);
    if (takePendingException() >= 0) {
        fuzzing::fail("listed record %d raised on getRecordSize", id);
    }
    ByteArray* buffer = runtime::newByteArray(size + 2);
    const jint read = store->getRecord(id, buffer, 2);
    if (takePendingException() >= 0 || read != size) {
        fuzzing::fail("record %d of %d bytes reads %d", id, size, read);
    }
    if (expected != nullptr && (expected->size() != static_cast<std::size_t>(size) ||
                                !std::equal(expected->begin(), expected->end(),
                                            reinterpret_cast<const std::uint8_t*>(buffer->data()) + 2))) {
        fuzzing::fail("record %d does not read as it was written", id);
    }
    if (size > 0 && store->getRecord(id, runtime::newByteArray(size - 1), 0) != 0) {
        fuzzing::fail("record %d was read into a buffer too small for it", id);
    }
    takePendingException();
}

// Flips a bit of byte `where` (modulo their length) of the records' bytes, in store and id
// order, leaving the store's checksum as it was; true when there was a byte to change.
bool changeRecordByte(const std::string& path, const std::size_t where) {
    sqlite3* handle = nullptr;
    bool changed = false;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        std::vector<std::pair<std::int64_t, Bytes>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT rowid, bytes FROM records ORDER BY store, id", -1, &statement,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 1));
                rows.emplace_back(sqlite3_column_int64(statement, 0),
                                  Bytes(bytes, bytes + sqlite3_column_bytes(statement, 1)));
            }
        }
        sqlite3_finalize(statement);
        std::size_t total = 0;
        for (const auto& row : rows) {
            total += row.second.size();
        }
        std::size_t at = total > 0 ? where % total : 0;
        for (auto& [rowid, bytes] : rows) {
            if (total == 0 || changed) {
                break;
            }
            if (at >= bytes.size()) {
                at -= bytes.size();
                continue;
            }
            bytes[at] ^= 0x01;
            statement = nullptr;
            changed = sqlite3_prepare_v2(handle, "UPDATE records SET bytes = ?1 WHERE rowid = ?2", -1,
                                         &statement, nullptr) == SQLITE_OK &&
                      sqlite3_bind_blob64(statement, 1, bytes.data(), bytes.size(), SQLITE_TRANSIENT) ==
                          SQLITE_OK &&
                      sqlite3_bind_int64(statement, 2, rowid) == SQLITE_OK &&
                      sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close_v2(handle);
    return changed;
}

// Puts identity into the file header in place of the career's own; true when it differs from it.
bool changeIdentity(const std::string& path, const std::int64_t identity) {
    sqlite3* handle = nullptr;
    bool changed = false;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        std::int64_t own = identity;
        if (sqlite3_prepare_v2(handle, "SELECT identity FROM career", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            own = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        changed = own != identity &&
                  sqlite3_exec(handle, ("PRAGMA application_id=" + std::to_string(identity)).c_str(), nullptr,
                               nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close_v2(handle);
    return changed;
}

// The write-ahead log of a copy of the database that another career took over: its identity
// and a record changed, the log left as a kill would leave it, then put beside the database.
bool putForeignLog(const std::string& database) {
    const std::string other = database + ".other";
    std::error_code ignored;
    std::filesystem::copy_file(database, other, std::filesystem::copy_options::overwrite_existing, ignored);
    sqlite3* handle = nullptr;
    bool done =
        sqlite3_open_v2(other.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(handle,
                     "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                     "BEGIN; UPDATE career SET identity = identity + 1; UPDATE records SET bytes = x'00';"
                     "COMMIT;",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* statement = nullptr;
    std::string identity;
    if (done &&
        sqlite3_prepare_v2(handle, "SELECT identity FROM career", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        identity = std::to_string(sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
    done = done && !identity.empty() &&
           sqlite3_exec(handle, ("PRAGMA application_id=" + identity).c_str(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    if (done) {
        std::filesystem::copy_file(other + "-wal", database + "-wal",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        done = !ignored;
    }
    sqlite3_close_v2(handle);
    for (const char* const suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(other + suffix, ignored);
    }
    return done;
}

// Does the damage; true when it surely changed what the store holds (a changed record byte, another
// identity, another career's log), which must then be refused.
bool damage(const std::string& database, const Damage kind, const std::size_t where,
            const std::vector<Bytes>& pieces) {
    Bytes file = fileBytes(database);
    const Bytes extra = pieces.size() > kRecords ? pieces[kRecords] : Bytes{};
    switch (kind) {
    case kCut:
        file.resize(std::min(file.size(), where));
        break;
    case kChanged:
        for (std::size_t i = 0; i < extra.size() && !file.empty(); ++i) {
            file[(where + i * 61) % file.size()] ^= extra[i] | 1;
        }
        break;
    case kNotADatabase:
        file = extra;
        break;
    case kJournal:
        writeFile(database + "-wal", extra);
        return false;
    case kRecordByte:
        return changeRecordByte(database, where);
    case kIdentity:
        return changeIdentity(database, static_cast<std::int64_t>(where) + 1);
    case kForeignLog:
        return putForeignLog(database);
    default:
        return false;
    }
    writeFile(database, file);
    return false;
}

void fuzzRecordStore(const std::uint8_t* data, const std::size_t size) {
    std::error_code ignored;
    platform::closeRecordDatabases();
    std::filesystem::remove_all(std::filesystem::path(fuzzing::programsFolder()) / "Brenvale", ignored);
    if (size < kHeaderBytes) {
        return;
    }
    const auto kind = static_cast<Damage>(data[0] % kDamages);
    const std::size_t where = static_cast<std::size_t>(data[1]) << 8 | data[2];
    std::size_t at = kHeaderBytes;
    const std::vector<Bytes> pieces = fuzzing::framedPieces(data, size, at, kRecords + 1);
    std::filesystem::create_directories(std::filesystem::path(fuzzing::programsFolder()) / "Brenvale" /
                                        "Tarnwick");

    // The store as the game wrote it: its records, the first of two deleted.
    runtime::String* name = runtime::newStringFromCString(kStoreName);
    RecordStore* made = RecordStore::openRecordStore(name, 1);
    std::vector<Bytes> written;
    for (std::size_t i = 0; i < std::min(pieces.size(), kRecords); ++i) {
        made->addRecord(fuzzing::byteArrayOf(pieces[i].data(), pieces[i].size()), 0,
                        static_cast<jint>(pieces[i].size()));
        written.push_back(pieces[i]);
    }
    if (written.size() >= 2) {
        made->deleteRecord(1);
    }
    made->closeRecordStore();
    if (takePendingException() >= 0) {
        fuzzing::fail("the store could not be made");
    }
    const std::string database = platform::recordDatabasePath(profile::narrowPath(made->path));
    platform::closeRecordDatabases();
    const bool mustRefuse = damage(database, kind, where, pieces);
    const Bytes damaged = fileBytes(database);

    RecordStore* store = RecordStore::openRecordStore(name, 0);
    const jint raised = takePendingException();
    if (mustRefuse && (store != nullptr || raised != runtime::kRecordStoreException ||
                       platform::lastRecordProblem() != platform::RecordProblem::Damaged)) {
        fuzzing::fail("a store of changed bytes, another identity or another career's log was not refused as "
                      "damaged (damage %d)",
                      static_cast<int>(kind));
    }
    if (store == nullptr) {
        if (raised != runtime::kRecordStoreException && raised != runtime::kRecordStoreNotFoundException) {
            fuzzing::fail("a store did not open and raised %d", raised);
        }
        if (kind == kNone) {
            fuzzing::fail("an undamaged store did not open");
        }
        platform::closeRecordDatabases();
        if (raised == runtime::kRecordStoreException && fileBytes(database) != damaged) {
            fuzzing::fail("a database that could not be read was changed");
        }
        return;
    }

    const std::vector<jint> ids = listedIds(store);
    for (const jint id : ids) {
        if (id < 1 || id > store->nextRecordId) {
            fuzzing::fail("listed id %d lies outside 1..%d", id, store->nextRecordId);
        }
    }
    store->getSize();
    takePendingException();
    for (std::size_t i = 0; i < std::min(ids.size(), kRecordsRead); ++i) {
        const jint id = ids[i];
        const bool known = kind == kNone && id >= 1 && static_cast<std::size_t>(id) <= written.size();
        readRecord(store, id, known ? &written[static_cast<std::size_t>(id - 1)] : nullptr);
    }

    // One record added and the first listed one deleted, then the store read again.
    const jint lastBefore = store->nextRecordId;
    const bool idsLeft = lastBefore != std::numeric_limits<jint>::max();
    const jint addedId =
        store->addRecord(fuzzing::byteArrayOf(kAdded, sizeof kAdded), 0, static_cast<jint>(sizeof kAdded));
    const jint addRaised = takePendingException();
    if (addRaised == runtime::kRecordStoreException) {
        // The disk said no: the store stays as it was.
        if (listedIds(store) != ids || store->nextRecordId != lastBefore) {
            fuzzing::fail("a failed add changed the store");
        }
        return;
    }
    std::vector<jint> expectedIds = ids;
    if (idsLeft) {
        if (addRaised >= 0 || addedId != lastBefore + 1) {
            fuzzing::fail("record id %d was handed out after %d (raised %d)", addedId, lastBefore, addRaised);
        }
        expectedIds.push_back(addedId);
        const Bytes addedBytes(std::begin(kAdded), std::end(kAdded));
        readRecord(store, addedId, &addedBytes);
    } else if (addRaised != runtime::kRecordStoreFullException) {
        fuzzing::fail("a store without ids left raised %d, not RecordStoreFullException", addRaised);
    }
    if (!ids.empty()) {
        store->deleteRecord(ids.front());
        if (takePendingException() >= 0) {
            return;
        }
        expectedIds.erase(expectedIds.begin());
    }
    store->closeRecordStore();
    takePendingException();
    const jint lastId = store->nextRecordId;
    RecordStore* again = RecordStore::openRecordStore(name, 0);
    if (takePendingException() >= 0 || again == nullptr || listedIds(again) != expectedIds ||
        again->nextRecordId != lastId) {
        fuzzing::fail("the store does not read back as it was written");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    return fuzzing::runInput(data, size, &fuzzRecordStore);
}

} // namespace fuzz_record_store
