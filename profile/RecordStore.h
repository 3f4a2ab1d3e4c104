// javax_microedition_rms_RecordStore (100): the profile's record stores, kept as rows of the one
// record database of their folder (platform/RecordDatabase.h), so that the stores of a save commit
// together.
//
// A store is named by its index path: the game folder, "\", "rms_", the store name and ".rms"
// (constant strings 72, 73, 74); the folder holds the database and the file name is the store's
// key there. Every file of the database carries "rms_", which the installer spares when the player
// keeps the saved data.
//
// Saved data is never lost: each operation is one transaction of the database, or part of the
// RecordStoreTransaction that is open, and a write that fails raises RecordStoreException and
// leaves the database as it was before that transaction. A record whose bytes did not change is
// not written again, so a save that changes nothing costs no disk flush.
#pragma once

#include <cstdint>
#include <string>

#include "profile/Files.h"
#include "runtime/JavaTypes.h"
#include "runtime/Object.h"

namespace runtime {
struct java_util_Vector;
struct java_io_DataOutputStream;
} // namespace runtime
namespace platform {
struct StoreListing;
}

namespace profile {

struct javax_microedition_rms_RecordStore : runtime::Object {
    static constexpr jint kClassId = runtime::kRecordStore;
    static constexpr jint kSizeAvailable = 0x7FFFFFFF;

    // RecordStore::init: the store named indexPath, reading its ids and last id when it exists.
    javax_microedition_rms_RecordStore(String* indexPath, runtime::jboolean exists, jint id = kClassId);
    // The same with the store's listing read already (null: the store is not there).
    javax_microedition_rms_RecordStore(String* indexPath, const platform::StoreListing* listing,
                                       jint id = kClassId);

    // The game's own stores, in the game folder (authmode and writable are ignored). A missing
    // store without createIfNecessary raises RecordStoreNotFoundException (message: the path); a
    // database that cannot be read raises RecordStoreException (message: what is wrong). A new
    // store is written only with its first write.
    static javax_microedition_rms_RecordStore* openRecordStore(String* name,
                                                               runtime::jboolean createIfNecessary,
                                                               jint authmode, runtime::jboolean writable);
    static javax_microedition_rms_RecordStore* openRecordStore(String* name,
                                                               runtime::jboolean createIfNecessary);
    // A store of another suite below the programs folder when vendor and suite are given and
    // neither is one character long; otherwise a store of the game's own.
    static javax_microedition_rms_RecordStore* openRecordStoreFor(String* name, String* vendor, String* suite,
                                                                  runtime::jboolean createIfNecessary);
    // The index path openRecordStoreFor uses; the characters / : * ? < > | of the name, vendor
    // and suite become '_'.
    static String* indexPathFor(String* name, String* vendor, String* suite);
    // Sets the database that holds the store called name aside (renamed with the date), so that
    // what is written next starts a new one; false when it could not be.
    static bool setDatabaseAside(String* name);
    // Removes every store of the database that holds the store called name but the store called
    // kept; false when it could not be (the open transaction failed then).
    static bool removeStoresExcept(String* name, String* kept);
    // True when the database that holds the store called name lists a store other than the one
    // called kept; failed is set when it could not be read.
    static bool holdsStoresBesides(String* name, String* kept, bool& failed);
    // A new file stream on path, or null.
    static FileInputStream* openFileInputStream(String* path);
    // 1 when the file at path opens for reading.
    static jint fileExists(String* path);

    // Own slot: the sum of the listed records' sizes.
    virtual jint getSize();

    // 1 when id is listed in recordIds.
    jint contains(jint recordId);
    // The record's length; an unlisted id raises InvalidRecordIDException (message: the id).
    jint getRecordSize(jint recordId);
    // Copies the record into buffer at offset and returns its length: 0 (nothing written) when
    // the row is missing or the record does not fit. An unlisted id raises.
    jint getRecord(jint recordId, ByteArray* buffer, jint offset);
    // Stores data[offset .. offset+length) as a new record and returns its id (ids start at 1
    // and are never reused).
    jint addRecord(ByteArray* data, jint offset, jint length);
    // Replaces a listed record's bytes; an unlisted id raises.
    void setRecord(jint recordId, ByteArray* data, jint offset, jint length);
    // Unlists the record and deletes its row; an unknown id does nothing.
    void deleteRecord(jint recordId);
    // Writes the store's row (it then exists) with its last id; RecordStoreException (constant
    // string 75) when it cannot.
    void writeIndex();
    // writeIndex unless the database holds the store's row as it is, so finishing with an
    // unchanged store writes nothing.
    void writeIndexIfChanged();
    // Lists again record recordId, an id handed out before and listed no more, with the bytes
    // data[offset .. offset+length), for a table that lives in a fixed record and lost it. An id
    // that is listed, not positive or never handed out raises InvalidRecordIDException; a write
    // that fails raises RecordStoreException and leaves the store as it was.
    void restoreRecord(jint recordId, ByteArray* data, jint offset, jint length);
    // The index fields to out, then closes out; stops at the first exception.
    void writeIndexTo(runtime::java_io_DataOutputStream* out);
    // The store's close: writes the index. The store stays usable.
    void closeRecordStore();
    // Always 0x7FFFFFFF.
    jint getSizeAvailable();

    // Raw read of a record's row into buffer at offset, without the id check: its length, or 0
    // when it is missing, does not fit or cannot be read. Nothing raises.
    jint readRecordFile(jint recordId, ByteArray* buffer, jint offset);
    // Raw write of a record's row (null data gives an empty record), without the id check and
    // without changing the store's list in memory: 1 when the new bytes are in place, 0 (logged)
    // when the old row was kept. Nothing raises.
    jint writeRecordFile(jint recordId, ByteArray* data, jint offset, jint length);

    String* path = nullptr;                         // the index path: the store's folder and key
    runtime::java_util_Vector* recordIds = nullptr; // java_lang_Integer ids, in file order
    jint nextRecordId = 0;                          // the last id handed out (0 for a new store)
    jint open = 0;

    // Reads the ids and last id from the database again when a transaction was rolled back since
    // they were read.
    void refresh();

private:
    // Reads the ids and last id from the database; false when the store is not there.
    bool reload();
    // Takes the ids and last id of a listing read (null: the store is not there, false).
    bool adopt(const platform::StoreListing* listing);
    // Makes the store's row hold the larger of lastId and nextRecordId; false when it cannot.
    bool writeRow(jint lastId);
    // Lists the store among those the open transaction changed, to be read again on a roll-back.
    void noteChange();

    // True while the database holds the store's row as it is.
    bool indexCurrent = false;
    // The roll-back count of the record databases when the ids were read.
    std::uint64_t listedAt = 0;
};
using RecordStore = javax_microedition_rms_RecordStore;

// Why the last record-store operation failed, for a message to the player.
enum class RecordStoreProblem {
    None,
    DiskFull, // no room left on the disk
    ReadOnly, // the folder or the saved data cannot be written
    Busy,     // another program holds the saved data locked
    Damaged,  // the saved data is damaged
    Other,    // the disk reported an error
};
RecordStoreProblem lastRecordStoreProblem();
// How many record-store failures this process met (a caller compares two counts).
std::uint64_t recordStoreProblemCount();
// The last failure as a line for the log (empty before any).
std::string lastRecordStoreProblemText();
// The last failure in a few plain words for the player, without a path.
std::string lastRecordStoreProblemReason();
// True when the last transaction committed although its commit reported an error of the disk:
// the save is in the file (read afresh to know), on a disk that may be failing.
bool lastRecordStoreCommitMetAnError();
// True when the last failure is about one store (its checksum) rather than the whole saved data.
bool lastRecordStoreProblemIsOneStore();

// The stores' reads while one lives see one state of the saved data and write nothing (a read
// transaction: see platform/RecordDatabase.h). Inside a RecordStoreTransaction it changes nothing.
class RecordStoreReadTransaction {
public:
    RecordStoreReadTransaction();
    ~RecordStoreReadTransaction();
    RecordStoreReadTransaction(const RecordStoreReadTransaction&) = delete;
    RecordStoreReadTransaction& operator=(const RecordStoreReadTransaction&) = delete;
};

// The stores' writes while one lives are one transaction: they commit together when the
// outermost one ends, or none of them does. A write that fails, rollBack, or an exception pending
// at the end rolls every store back to where it was when the outermost one began; the open
// stores then read their ids again. Nested ones join the outermost.
class RecordStoreTransaction {
public:
    RecordStoreTransaction();
    // Ends the transaction unless commit or rollBack did.
    ~RecordStoreTransaction();
    RecordStoreTransaction(const RecordStoreTransaction&) = delete;
    RecordStoreTransaction& operator=(const RecordStoreTransaction&) = delete;

    // Ends it now: true when its writes were committed (nested: when nothing has failed so far).
    bool commit();
    // commit, raising RecordStoreException (constant string 75) when it fails.
    bool commitOrRaise();
    // Ends it now and rolls the whole transaction back.
    void rollBack();

private:
    bool ended = false;
};

} // namespace profile
