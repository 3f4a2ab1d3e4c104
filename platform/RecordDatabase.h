// The record stores of one folder as rows of one SQLite database there.
//
// A folder's stores live in the file kRecordDatabaseName (with its "-wal" and "-shm" files), whose
// name carries "rms_" so that the installer keeps it with the player's saved data. A store is a
// row of `stores` (its name and the last record id handed out) and its records are rows of
// `records`. A store's name is its index file name, lower-cased: the handset's file system
// ignored letter case.
//
// The process holds one connection per database (a few at most; the least recently used one
// closes when no transaction needs it), in WAL mode with synchronous=FULL, so a commit that
// returned success survives a power cut. Every write belongs to a transaction: the outermost
// RecordTransaction of the process, begun on each database as it is first touched and committed
// when that scope ends. A write that fails marks the transaction failed: every later write of it
// is refused and its end rolls every database back, so a folder holds the whole previous save or
// the whole new one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The database file's name in a folder.
inline constexpr std::string_view kRecordDatabaseName = "rms_stores.db";
// The layout this build writes (PRAGMA user_version). Layout 2 adds a checksum per store and the
// career's identity (a row, and the file header's application id); layout 1 files are read as
// they are and take both with their first write.
inline constexpr int kRecordDatabaseLayout = 2;
// The largest record file of the older layout that is imported: no store the game writes comes
// near it, so a larger one is damage and is left out of the import (and never read whole).
inline constexpr std::int64_t kOldRecordFileLimit = 4 << 20;

// What went wrong with the last failed operation, for a message to the player.
enum class RecordProblem {
    None,
    DiskFull, // no room left on the disk
    ReadOnly, // the folder or the file cannot be written
    Busy,     // another program holds the database locked
    Damaged,  // the file is no database, fails its check or its checksums, belongs to another
              // career, or has a newer layout
    Other,    // the disk reported an error
};

// How many failures were met in this process: a caller learns whether any came while it worked.
std::uint64_t recordProblemCount();
// The last failure: its kind and a line for the log (with the path and SQLite's words; empty
// before any failure).
RecordProblem lastRecordProblem();
const std::string& lastRecordProblemText();
// The last failure in a few plain words for the player ("the disk is full"), without a path.
const std::string& lastRecordProblemReason();
// The store (its key, "rms_<name>.rms") the last failure is about; empty when it is about the
// whole database.
const std::string& lastRecordProblemStore();

// CRC-32 (zlib's) of a store as the database keeps it: its last id, then each record's id,
// length and bytes in the order of their ids. A save writes it with the store's rows; a read
// refuses a store that does not match it.
class StoreChecksum {
public:
    explicit StoreChecksum(std::int64_t lastId);
    void add(std::int64_t id, const std::uint8_t* bytes, std::int64_t length);
    std::uint32_t value() const { return crc; }

private:
    void addNumber(std::int64_t number);
    std::uint32_t crc;
};

// Why the database file at path may not be opened as it lies: a write-ahead log or a rollback
// journal beside it that belongs to another database (SQLite would apply it silently). Empty
// when there is nothing against it. Reads only the headers and the frames of page 1.
std::string foreignCompanionFault(const std::string& path);

// A store as the database lists it.
struct StoreListing {
    std::int32_t lastId = 0;       // the last id handed out
    std::vector<std::int32_t> ids; // the ids of its records, ascending
};

// The listing of the store at handsetIndexPath; nullopt when the database or the store does not
// exist, or (with a problem set) when the database cannot be read.
std::optional<StoreListing> readStoreListing(std::string_view handsetIndexPath);
// True when the store exists (its database opened and lists it). failed is set when the
// database could not be read.
bool storeExists(std::string_view handsetIndexPath, bool& failed);
// The same look-up with the listing it reads: nullopt when the store is not there; failed is set
// when the database could not be read.
std::optional<StoreListing> findStore(std::string_view handsetIndexPath, bool& failed);
// Creates the store (and the database) when missing; false (problem set) when it cannot.
bool createStore(std::string_view handsetIndexPath);
// Sets the store's last id handed out; false (problem set) when it cannot.
bool setStoreLastId(std::string_view handsetIndexPath, std::int32_t lastId);

// The record's length; -1 when it has no row (or the database cannot be read, problem set).
std::int64_t recordSize(std::string_view handsetIndexPath, std::int32_t id);
// Copies the record into destination when it fits capacity and returns its length; -1 when it has
// no row or cannot be read, -2 when it does not fit (nothing copied).
std::int64_t readRecord(std::string_view handsetIndexPath, std::int32_t id, std::uint8_t* destination,
                        std::int64_t capacity);
// Puts the record's bytes in its row (made when missing). A row that holds these bytes already
// is not written. False (problem set) when it cannot.
bool writeRecord(std::string_view handsetIndexPath, std::int32_t id, const std::uint8_t* bytes,
                 std::int64_t length);
// Removes the record's row; false (problem set) when it cannot.
bool deleteRecordRow(std::string_view handsetIndexPath, std::int32_t id);

// A read transaction: every database read while it is open is read in one view, taken with a
// bounded wait for a lock another program holds; once a read failed, every later read of it
// fails at once with the same problem (no second wait, no second log line). Inside a write
// transaction it changes nothing.
void beginRecordReadTransaction();
void endRecordReadTransaction();

// Opens the process's transaction, or nests in the open one.
void beginRecordTransaction();
// Ends one level. The outermost end commits every database the transaction touched, unless it
// failed or commit is false, then rolls every one back. True when it committed (for a nested
// level: when the transaction has not failed so far).
bool endRecordTransaction(bool commit);
// True when the last outermost end committed although its commit reported an error (its sync,
// say): the database was closed and read afresh, and held the commit, as the next start will.
// The problem is set then, for a message that the save is kept on a disk that reported an error.
bool lastCommitMetAnError();
// Marks the open transaction failed: its end rolls back and no write is taken before then.
void failRecordTransaction();
// True while a transaction is open.
bool recordTransactionOpen();
// Counts the roll-backs of this process: a store that read its ids before one reads them again.
std::uint64_t recordRollbacks();

// For tests: called after every commit that changed a database, with the database's path (null:
// none).
void setRecordCommitObserver(std::function<void(const std::string& databasePath)> observer);

// For tests: called before each step of an import of an older build's files that changes the
// folder outside the database (a rename, a folder made, a sync of a file or of the folder), so
// that a test can take what a kill at that step would leave (null: none).
void setRecordFileStepObserver(std::function<void()> observer);

// Closes every connection that no transaction needs (the WAL is then checkpointed into the file),
// so that the files may be copied, changed or removed from outside; an import of an older
// build's files that failed is tried again after it, and each file's check is run again when it
// is next opened (as at the next start).
void closeRecordDatabases();

// Renames the database of the folder of handsetIndexPath, with its "-wal" and "-shm" files, aside
// as "rms_stores-set-aside-<date and time>.db" (its connection closes first); true when there was
// none or it was renamed, false (logged) when it could not be.
bool setRecordDatabaseAside(std::string_view handsetIndexPath);

// Removes every store of the database of the folder of handsetIndexPath (its row, records and
// checksum) but the stores whose index paths are kept, in the open
// transaction or one of its own; true when there was no database or it was done, false (problem
// set) when it could not be.
bool removeStoresExcept(std::string_view handsetIndexPath, const std::vector<std::string>& kept);
// True when the database of the folder of handsetIndexPath lists a store not in kept; false
// when it lists none or cannot be read (failed set then).
bool holdsStoresBesides(std::string_view handsetIndexPath, const std::vector<std::string>& kept,
                        bool& failed);

// The POSIX path of the database of the folder of handsetIndexPath.
std::string recordDatabasePath(std::string_view handsetIndexPath);

} // namespace platform
