// The record databases: connections, the process's transaction, and the rows of stores and records.
#include "platform/RecordDatabase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/Files.h"
#include "runtime/Log.h"

namespace platform {

namespace {

std::uint32_t bigEndianWord(const unsigned char* const bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

bool readAt(const int file, void* const buffer, const std::size_t length, const off_t offset) {
    return pread(file, buffer, length, offset) == static_cast<ssize_t>(length);
}

// Closes a descriptor however the reader ends.
struct FileCloser {
    int file;
    ~FileCloser() {
        if (file >= 0) {
            close(file);
        }
    }
};

// The file an import of an older build's career is written to before it takes the database's name.
constexpr std::string_view kImportName = "rms_stores-import.db";

// How many connections stay open while no transaction needs them.
constexpr std::size_t kKeptConnections = 4;
constexpr int kBusyTimeoutMilliseconds = 5000;
// A read waits this long at most for another program's lock, once per read transaction.
constexpr int kReadBusyMilliseconds = 1000;

constexpr const char* kCreateTables = "CREATE TABLE IF NOT EXISTS stores("
                                      " name TEXT PRIMARY KEY NOT NULL,"
                                      " last_id INTEGER NOT NULL);"
                                      "CREATE TABLE IF NOT EXISTS records("
                                      " store TEXT NOT NULL,"
                                      " id INTEGER NOT NULL,"
                                      " bytes BLOB NOT NULL,"
                                      " UNIQUE(store, id));"
                                      "CREATE TABLE IF NOT EXISTS checksums("
                                      " store TEXT PRIMARY KEY NOT NULL,"
                                      " crc INTEGER NOT NULL);"
                                      "CREATE TABLE IF NOT EXISTS career("
                                      " identity INTEGER NOT NULL,"
                                      " saves INTEGER NOT NULL DEFAULT 0);";
// Ids are positive 32-bit values; a row outside them is damage and never listed.
constexpr const char* kSelectStore = "SELECT max(0, min(last_id, 2147483647)) FROM stores WHERE name = ?1";
constexpr const char* kSelectIds =
    "SELECT id FROM records WHERE store = ?1 AND id BETWEEN 1 AND 2147483647 ORDER BY id";
constexpr const char* kInsertStore = "INSERT OR IGNORE INTO stores(name, last_id) VALUES(?1, 0)";
constexpr const char* kUpdateLastId = "UPDATE stores SET last_id = ?2 WHERE name = ?1 AND last_id IS NOT ?2";
constexpr const char* kSelectSize = "SELECT length(bytes) FROM records WHERE store = ?1 AND id = ?2";
constexpr const char* kSelectBytes = "SELECT bytes FROM records WHERE store = ?1 AND id = ?2";
constexpr const char* kUpsertRecord = "INSERT INTO records(store, id, bytes) VALUES(?1, ?2, ?3)"
                                      " ON CONFLICT(store, id) DO UPDATE SET bytes = excluded.bytes"
                                      " WHERE bytes IS NOT excluded.bytes";
constexpr const char* kDeleteRecord = "DELETE FROM records WHERE store = ?1 AND id = ?2";
constexpr const char* kSelectRawLastId = "SELECT last_id FROM stores WHERE name = ?1";
constexpr const char* kSelectRecords = "SELECT id, bytes FROM records WHERE store = ?1 ORDER BY id";
constexpr const char* kSelectChecksum = "SELECT crc FROM checksums WHERE store = ?1";
// Changes with every commit of another connection to the file, not with this connection's own.
constexpr const char* kDataVersion = "PRAGMA data_version";
constexpr const char* kUpsertChecksum = "INSERT INTO checksums(store, crc) VALUES(?1, ?2)"
                                        " ON CONFLICT(store) DO UPDATE SET crc = excluded.crc"
                                        " WHERE crc IS NOT excluded.crc";

struct Database {
    std::string path;
    sqlite3* handle = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    bool inTransaction = false;         // BEGIN was run for the open process transaction
    bool inRead = false;                // BEGIN (deferred) was run for the open read transaction
    int layout = 0;                     // PRAGMA user_version as last read
    std::set<std::string> touched;      // stores written in the open transaction
    std::int64_t savesAfterCommit = -1; // the commit count the open transaction's commit makes
    std::string identity;               // the career's identity as the open transaction seals it
    int changesAtBegin = 0;             // sqlite3_total_changes when it was
    std::uint64_t lastUse = 0;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
    // The stores whose rows matched their checksum (the value) while no other connection had
    // committed since data version verifiedVersion: this connection's own commits keep them
    // matching, as each commit seals the checksums of the stores it wrote (sealed, until then).
    std::map<std::string, std::uint32_t, std::less<>> verified;
    std::int64_t verifiedVersion = -1;
    std::map<std::string, std::uint32_t, std::less<>> sealed;

    ~Database() {
        for (auto& [sql, statement] : statements) {
            sqlite3_finalize(statement);
        }
        if (handle != nullptr) {
            sqlite3_close_v2(handle);
        }
    }
};

std::vector<std::unique_ptr<Database>> databases;
std::set<std::string> checkedPaths; // databases whose integrity_check passed in this process
std::uint64_t useClock = 0;
int transactionDepth = 0;
bool transactionFailed = false;
int readDepth = 0;
bool readFailed = false; // a read of the open read transaction failed (problem set)
bool commitWithError = false;
std::uint64_t rollbacks = 0;
RecordProblem problem = RecordProblem::None;
std::uint64_t problemCount = 0;
std::function<void(const std::string&)> commitObserver;
std::string problemText;
std::string problemReason;
std::string problemStore;

// A read transaction is in charge of the reads (no write transaction is open).
bool readingOnly() {
    return readDepth > 0 && transactionDepth == 0;
}

RecordProblem classify(const int code, const int systemError) {
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return RecordProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return RecordProblem::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    // A table or column missing or renamed, or a schema the library cannot take (its format byte
    // changed): the statements of this game are fixed, so their failure is the file's structure.
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
        return RecordProblem::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return RecordProblem::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (systemError == ENOSPC || systemError == EDQUOT) {
            return RecordProblem::DiskFull;
        }
        if (systemError == EROFS || systemError == EACCES || systemError == EPERM) {
            return RecordProblem::ReadOnly;
        }
        return RecordProblem::Other;
    case SQLITE_AUTH:
        return RecordProblem::ReadOnly;
    default:
        return RecordProblem::Other;
    }
}

// The player's words for a kind of problem.
const char* reasonOf(const RecordProblem kind) {
    switch (kind) {
    case RecordProblem::DiskFull:
        return "the disk is full";
    case RecordProblem::ReadOnly:
        return "its file or folder may not be written";
    case RecordProblem::Busy:
        return "another program is using it";
    case RecordProblem::Damaged:
        return "it is damaged";
    case RecordProblem::None:
    case RecordProblem::Other:
        break;
    }
    return "the disk reported an error";
}

// Sets the problem: text for the log, reason (the kind's words when empty) for the player, and
// the store it is about (empty: the whole database).
void setProblem(const RecordProblem kind, std::string text, std::string reason = {}, std::string store = {}) {
    ++problemCount;
    problem = kind;
    problemText = std::move(text);
    problemReason = reason.empty() ? reasonOf(kind) : std::move(reason);
    problemStore = std::move(store);
    runtime::log("record stores: %s", problemText.c_str());
}

void reportFailure(const Database& database, const char* what, const int code) {
    const int systemError = sqlite3_system_errno(database.handle);
    std::string text =
        std::string("cannot ") + what + " " + database.path + ": " + sqlite3_errmsg(database.handle);
    if (systemError != 0) {
        text += std::string(" (") + std::strerror(systemError) + ")";
    }
    const RecordProblem kind = classify(code, systemError);
    const char* reason = nullptr;
    if ((code & 0xFF) == SQLITE_NOTADB) {
        reason = "it is not a saved career's file";
    } else if ((code & 0xFF) == SQLITE_CORRUPT) {
        reason = "its pages are damaged";
    } else if (kind == RecordProblem::Damaged) {
        reason = "its tables are damaged";
    } else if (systemError == EACCES || systemError == EPERM) {
        // Permissions keep a file from being read as much as from being written.
        reason = "its file or folder may not be read or written";
    }
    setProblem(kind, std::move(text), reason != nullptr ? reason : "");
}

std::string folderOf(const std::string_view handsetIndexPath) {
    const std::size_t separator = handsetIndexPath.rfind('\\');
    return std::string(separator == std::string_view::npos ? std::string_view()
                                                           : handsetIndexPath.substr(0, separator));
}

std::string storeNameOf(const std::string_view handsetIndexPath) {
    const std::size_t separator = handsetIndexPath.rfind('\\');
    std::string name(separator == std::string_view::npos ? handsetIndexPath
                                                         : handsetIndexPath.substr(separator + 1));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

bool fileIdentity(const std::string& path, dev_t& device, ino_t& inode) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    device = status.st_dev;
    inode = status.st_ino;
    return true;
}

void closeDatabase(const std::size_t index) {
    databases.erase(databases.begin() + static_cast<std::ptrdiff_t>(index));
}

// Runs sql that returns at most one text or integer row; false (reported) on failure.
bool runSql(Database& database, const char* sql, const char* what) {
    const int code = sqlite3_exec(database.handle, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        reportFailure(database, what, code);
        return false;
    }
    return true;
}

// The first column of the first row of sql as text; nullopt (reported) on failure.
std::optional<std::string> queryText(Database& database, const char* sql, const char* what) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database.handle, sql, -1, &statement, nullptr);
    std::optional<std::string> result;
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text != nullptr ? text : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            result = "";
            code = SQLITE_OK;
        }
    }
    if (code != SQLITE_OK) {
        reportFailure(database, what, code);
    }
    sqlite3_finalize(statement);
    return result;
}

// What stands in the place of the database file at path or one of its companions when that is
// not a regular file (a folder, a pipe, a device); empty when each is a regular file or missing.
std::string irregularFileFault(const std::string& path) {
    struct Companion {
        const char* suffix;
        const char* what;
    };
    constexpr Companion kCompanions[] = {
        {"", "its file"},
        {"-wal", "its write-ahead log"},
        {"-shm", "its shared-memory file"},
        {"-journal", "its journal"},
    };
    for (const Companion& companion : kCompanions) {
        if (const std::string kind = irregularFileAt(path + companion.suffix); !kind.empty()) {
            return kind + " stands in the place of " + companion.what;
        }
    }
    return {};
}

std::optional<std::vector<std::uint8_t>> fileBytes(const std::string& path, std::int64_t limit);

// The count of saves kept beside the database in a file of its own, "<identity> <saves>", written
// after each commit: a copy of the database with its log, put back, takes its own count back with
// it, but not this one. Not synced: after a power cut it may lag the database, never lead it.
constexpr std::string_view kSaveCountSuffix = "-saves";
constexpr std::int64_t kSaveCountFileLimit = 64;

struct SaveCount {
    std::string identity;
    std::int64_t saves = 0;
};

// The count beside the database at path; nullopt when there is none or it is not in its form
// (which only weakens the check: the count is written again with the next save).
std::optional<SaveCount> readSaveCount(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        fileBytes(path + std::string(kSaveCountSuffix), kSaveCountFileLimit);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string text(bytes->begin(), bytes->end());
    SaveCount count;
    char* end = nullptr;
    const long long identity = std::strtoll(text.c_str(), &end, 10);
    const long long saves = *end == ' ' ? std::strtoll(end + 1, &end, 10) : -1;
    if (identity <= 0 || saves <= 0 || *end != '\n' || end[1] != '\0') {
        return std::nullopt;
    }
    count.identity = std::to_string(identity);
    count.saves = saves;
    return count;
}

// Puts the count after a commit that made it; a failure is logged only (the save is in the
// database, and a count that lags only weakens the check).
void writeSaveCount(const std::string& path, const std::string& identity, const std::int64_t saves) {
    const std::string target = path + std::string(kSaveCountSuffix);
    const std::string written = target + ".new";
    const std::string text = identity + " " + std::to_string(saves) + "\n";
    const int file =
        open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status {};
    const bool regular = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const bool done = regular && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Not a regular file in its place (a pipe, a device): "invalid argument".
    const int error = done ? 0 : file >= 0 && !regular ? EINVAL : errno;
    if (file >= 0) {
        close(file);
    }
    if (!done || std::rename(written.c_str(), target.c_str()) != 0) {
        if (regular) {
            unlink(written.c_str());
        }
        runtime::log("record stores: cannot write the count of saves %s: %s", target.c_str(),
                     std::strerror(error != 0 ? error : errno));
    }
}

// Why the database at path, whose identity and count of saves are given, may not be loaded: an
// older copy of the career than the count beside it says was saved last. Empty when it may.
std::string olderCopyFault(const std::string& path, const std::string& identity, const std::int64_t saves) {
    const std::optional<SaveCount> count = readSaveCount(path);
    if (!count || count->identity != identity || saves >= count->saves) {
        return {};
    }
    return "it is an older copy of the saved career, save " + std::to_string(saves) + " of " +
           std::to_string(count->saves);
}

// Opens the database file at path: its companions, its layout, its pages (once per process) and
// its identity checked before anything is written to it. Nothing is written but the journal mode;
// the tables are made with the first write (upgradeLayout).
std::unique_ptr<Database> openDatabase(const std::string& path, const bool create) {
    // A pipe would hang the first read, a folder or a device is no career: none is opened.
    const std::string irregular = irregularFileFault(path);
    if (!irregular.empty()) {
        setProblem(RecordProblem::Damaged, path + ": " + irregular + "; it is left as it is", irregular);
        return nullptr;
    }
    // SQLite applies a log or journal it finds beside the file without asking whose it is.
    const std::string foreign = foreignCompanionFault(path);
    if (!foreign.empty()) {
        setProblem(RecordProblem::Damaged, path + ": " + foreign + "; it is left as it is", foreign);
        return nullptr;
    }
    auto database = std::make_unique<Database>();
    database->path = path;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(path.c_str(), &database->handle, flags, nullptr);
    if (code != SQLITE_OK) {
        if (database->handle != nullptr) {
            reportFailure(*database, "open", code);
        } else {
            setProblem(RecordProblem::Other, "cannot open " + path + ": out of memory");
        }
        return nullptr;
    }
    sqlite3_extended_result_codes(database->handle, 1);
    // A file refused by the checks below keeps its log as it lies: no checkpoint at the close.
    sqlite3_db_config(database->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database->handle, readingOnly() ? kReadBusyMilliseconds : kBusyTimeoutMilliseconds);
    const std::optional<std::string> layout = queryText(*database, "PRAGMA user_version", "read");
    if (!layout) {
        return nullptr;
    }
    database->layout = std::atoi(layout->c_str());
    if (database->layout > kRecordDatabaseLayout) {
        setProblem(RecordProblem::Damaged,
                   path + " was written by a newer version of the game (layout " + *layout +
                       ", this version knows " + std::to_string(kRecordDatabaseLayout) +
                       "); it is left as it is",
                   "it was saved by a newer version of the game");
        return nullptr;
    }
    if (checkedPaths.count(path) == 0) {
        // The whole check: the quick one does not compare an index with its table, and a key
        // changed in a row alone leaves the index whole.
        const std::optional<std::string> check = queryText(*database, "PRAGMA integrity_check", "check");
        if (!check) {
            return nullptr;
        }
        if (*check != "ok") {
            setProblem(RecordProblem::Damaged, path + " fails its check: " + *check + "; it is left as it is",
                       "it fails its check");
            return nullptr;
        }
        checkedPaths.insert(path);
    }
    if (database->layout >= 2) {
        // The header and the row are written together: a file whose two differ holds pages of
        // two careers.
        const std::optional<std::string> header = queryText(*database, "PRAGMA application_id", "read");
        const std::optional<std::string> row =
            header ? queryText(*database, "SELECT identity FROM career LIMIT 1", "read") : std::nullopt;
        if (!row) {
            return nullptr;
        }
        if (*row != *header) {
            setProblem(RecordProblem::Damaged,
                       path + " holds the identity " + *row + " in its rows and " + *header +
                           " in its header; it is left as it is",
                       "it holds parts of another career");
            return nullptr;
        }
        // A copy of the file with its log, put back, holds a whole save: only the count beside it
        // tells it from the last one.
        const std::optional<std::string> saves =
            queryText(*database, "SELECT saves FROM career LIMIT 1", "read");
        if (!saves) {
            return nullptr;
        }
        if (const std::string older = olderCopyFault(path, *row, std::atoll(saves->c_str()));
            !older.empty()) {
            setProblem(RecordProblem::Damaged,
                       path + ": " + older + " (" + path + std::string(kSaveCountSuffix) +
                           "); it is left as it is",
                       older);
            return nullptr;
        }
    }
    // Only a file that passed its checks is changed, by the journal mode, and its log
    // checkpointed when it closes.
    sqlite3_db_config(database->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    const std::optional<std::string> journal = queryText(*database, "PRAGMA journal_mode=WAL", "open");
    if (!journal || !runSql(*database, "PRAGMA synchronous=FULL", "open")) {
        return nullptr;
    }
    fileIdentity(path, database->device, database->inode);
    return database;
}

// Brings the database to this build's layout inside the open write transaction: its tables, the
// career's identity (made once, at random) and the layout number. False (reported) when it cannot.
bool upgradeLayout(Database& database) {
    const std::optional<std::string> layout = queryText(database, "PRAGMA user_version", "read");
    if (!layout) {
        return false;
    }
    database.layout = std::atoi(layout->c_str());
    if (database.layout >= kRecordDatabaseLayout) {
        return true;
    }
    std::random_device random;
    std::uint32_t identity = 0;
    while (identity == 0) {
        identity = random() & 0x7FFFFFFFU;
    }
    const std::string sql = std::string(kCreateTables) + "INSERT INTO career(identity) SELECT " +
                            std::to_string(identity) + " WHERE NOT EXISTS (SELECT 1 FROM career);" +
                            "PRAGMA user_version=" + std::to_string(kRecordDatabaseLayout) + ";";
    if (!runSql(database, sql.c_str(), "write")) {
        return false;
    }
    // The stores of a save made before checksums take theirs now, with the upgrade's commit.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database.handle,
                                  "SELECT name FROM stores WHERE name NOT IN (SELECT store FROM checksums)",
                                  -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        database.touched.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) {
        reportFailure(database, "write", code);
        return false;
    }
    database.layout = kRecordDatabaseLayout;
    return true;
}

// A name's ASCII letters in lower case.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The file's bytes, when it is a regular file of at most limit bytes; nullopt otherwise (it is
// then not read at all).
std::optional<std::vector<std::uint8_t>> fileBytes(const std::string& path, const std::int64_t limit) {
    // Never blocks: a pipe put in a record file's place is not waited on.
    const FileCloser file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    if (file.file < 0 || fstat(file.file, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > limit) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(file.file, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return std::nullopt; // cut short or unreadable: not the record it claims to be
        }
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

// A name of the older layout's files: "rms_<store>.rms" (an index), "rms_<store>.rms_r<id>.rms"
// (a record), or one of those with a temporary ending (a write that was cut short).
bool oldLayoutFile(const std::string& lowerName) {
    const bool ending = lowerName.size() > 4 && lowerName.compare(lowerName.size() - 4, 4, ".rms") == 0;
    return lowerName.rfind("rms_", 0) == 0 && (ending || lowerName.find(".rms.") != std::string::npos) &&
           lowerName.rfind(kRecordDatabaseName, 0) != 0 && lowerName.rfind(kImportName, 0) != 0;
}

// The stores of the older layout's files in folder: by store key ("rms_<store>.rms"), the index
// file's name (empty when there is none) and the record files' names by id.
struct OldStore {
    std::string index;
    std::map<std::int32_t, std::string> records;
};

std::map<std::string, OldStore> oldStoresOf(const std::vector<std::string>& names) {
    std::map<std::string, OldStore> stores;
    for (const std::string& name : names) {
        const std::string lower = lowerCase(name);
        if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".rms") != 0) {
            continue; // a temporary file
        }
        const std::size_t record = lower.find(".rms_r");
        if (record == std::string::npos) {
            stores[lower].index = name;
            continue;
        }
        const std::string digits = lower.substr(record + 6, lower.size() - 4 - record - 6);
        if (digits.empty() || digits.size() > 10 ||
            !std::all_of(digits.begin(), digits.end(), [](const char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const long long id = std::stoll(digits);
        if (id >= 1 && id <= 0x7FFFFFFF) {
            stores[lower.substr(0, record + 4)].records[static_cast<std::int32_t>(id)] = name;
        }
    }
    return stores;
}

// The ids an index lists, when it is whole (its last id, its count and exactly that many ids,
// each at least 1); nullopt when it is damaged or missing.
std::optional<std::vector<std::int32_t>> indexIds(const std::vector<std::uint8_t>& index,
                                                  std::int64_t& lastId) {
    const auto word = [&](const std::size_t at) {
        return static_cast<std::int32_t>(bigEndianWord(index.data() + at));
    };
    if (index.size() < 8) {
        return std::nullopt;
    }
    lastId = std::max(word(0), 0);
    const std::int64_t count = word(4);
    if (count < 0 || static_cast<std::int64_t>(index.size()) != 8 + 4 * count) {
        return std::nullopt;
    }
    std::vector<std::int32_t> ids;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t id = word(static_cast<std::size_t>(8 + 4 * i));
        if (id < 1) {
            return std::nullopt;
        }
        ids.push_back(id);
    }
    return ids;
}

// The store listings and records of the older layout's index and record files in folder, with
// each store's checksum, into the database being made; false (problem set) when a write failed.
// A whole index brings the records it lists; a damaged or missing one every record file found,
// as the older build mended such an index. A record file larger than kOldRecordFileLimit is left
// out (logged) without being read.
bool copyOldStores(sqlite3* const handle, const std::string& folder, const std::vector<std::string>& names) {
    const auto run = [&](const char* sql, const std::string& store, const std::int64_t number,
                         const std::vector<std::uint8_t>* bytes) {
        sqlite3_stmt* statement = nullptr;
        bool done = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK;
        if (done) {
            sqlite3_bind_text(statement, 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(statement, 2, number);
            if (bytes != nullptr) {
                done = sqlite3_bind_blob64(statement, 3,
                                           bytes->empty() ? "" : static_cast<const void*>(bytes->data()),
                                           bytes->size(), SQLITE_TRANSIENT) == SQLITE_OK;
            }
            done = done && sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        return done;
    };
    for (const auto& [key, old] : oldStoresOf(names)) {
        std::int64_t lastId = 0;
        const std::optional<std::vector<std::uint8_t>> index =
            old.index.empty() ? std::nullopt : fileBytes(folder + "/" + old.index, kOldRecordFileLimit);
        std::optional<std::vector<std::int32_t>> listed = index ? indexIds(*index, lastId) : std::nullopt;
        if (!listed) {
            runtime::log(
                "record stores: the index of %s is damaged or missing; every record file of it is imported",
                key.c_str());
            listed.emplace();
            for (const auto& [id, name] : old.records) {
                listed->push_back(id);
            }
        }
        StoreChecksum checksum(0);
        std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> records;
        for (const std::int32_t id : *listed) {
            const auto file = old.records.find(id);
            if (file == old.records.end()) {
                continue;
            }
            std::optional<std::vector<std::uint8_t>> bytes =
                fileBytes(folder + "/" + file->second, kOldRecordFileLimit);
            if (!bytes) {
                runtime::log(
                    "record stores: %s cannot be read whole or holds more than %lld bytes; it is left out",
                    file->second.c_str(), static_cast<long long>(kOldRecordFileLimit));
                continue;
            }
            lastId = std::max<std::int64_t>(lastId, id);
            records.emplace_back(id, std::move(*bytes));
        }
        std::sort(records.begin(), records.end());
        records.erase(std::unique(records.begin(), records.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      records.end());
        checksum = StoreChecksum(lastId);
        for (const auto& [id, bytes] : records) {
            if (!run("INSERT OR REPLACE INTO records(store, id, bytes) VALUES(?1, ?2, ?3)", key, id,
                     &bytes)) {
                return false;
            }
            checksum.add(id, bytes.data(), static_cast<std::int64_t>(bytes.size()));
        }
        if (!run("INSERT OR REPLACE INTO stores(name, last_id) VALUES(?1, ?2)", key, lastId, nullptr) ||
            !run("INSERT OR REPLACE INTO checksums(store, crc) VALUES(?1, ?2)", key, checksum.value(),
                 nullptr)) {
            return false;
        }
    }
    return true;
}

// The date and time for the names of files set aside.
std::string stampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Removes the file at path with its companions.
void removeWithCompanions(const std::string& path) {
    for (const char* const suffix : {"", "-wal", "-shm", "-journal"}) {
        std::remove((path + suffix).c_str());
    }
}

std::function<void()> fileStepObserver;

// Tells the test observing the steps of an import that one comes.
void fileStep() {
    if (fileStepObserver) {
        fileStepObserver();
    }
}

// Flushes the file or folder at path to the disk; false when that failed.
bool syncPath(const std::string& path) {
    fileStep();
    const FileCloser file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    return file.file >= 0 && fsync(file.file) == 0;
}

// The folders whose import was tried in this run: a failed one is not tried again at every read.
std::set<std::string> importsTried;

// A career saved by an older build, as index and record files in the database's folder, goes
// into a new database in one transaction, bytes as they are, written beside (kImportName) and
// renamed to the database's name once it has committed and reached the disk; the old files then
// move into a dated folder whose name keeps "rms_". An import cut short leaves no database and
// the old files in place, so the next start imports them again; a database file left empty by
// one counts as none. True when there was something to import and it was imported; false when
// there was none, it was tried in this run already, or it failed (problem set; the old files
// stay).
bool importOldStores(const std::string& path) {
    const std::string folder = path.substr(0, path.size() - kRecordDatabaseName.size() - 1);
    if (!importsTried.insert(folder).second) {
        return false;
    }
    std::vector<std::string> names;
    if (DIR* const directory = opendir(folder.c_str())) {
        while (const dirent* const entry = readdir(directory)) {
            const std::string name = entry->d_name;
            struct stat status {};
            if (oldLayoutFile(lowerCase(name)) && stat((folder + "/" + name).c_str(), &status) == 0 &&
                S_ISREG(status.st_mode)) {
                names.push_back(name);
            }
        }
        closedir(directory);
    }
    if (names.empty()) {
        return false;
    }
    const std::string beside = folder + "/" + std::string(kImportName);
    removeWithCompanions(beside); // what an import cut short left
    std::random_device random;
    std::uint32_t identity = 0;
    while (identity == 0) {
        identity = random() & 0x7FFFFFFFU;
    }
    sqlite3* handle = nullptr;
    // Made in WAL mode, as the game keeps it: its first opening under the database's name then
    // writes nothing, so no kill there leaves a journal beside it.
    const std::string sql = std::string("PRAGMA journal_mode=WAL;BEGIN IMMEDIATE;") + kCreateTables +
                            "INSERT INTO career(identity) VALUES(" + std::to_string(identity) + ");" +
                            "PRAGMA application_id=" + std::to_string(identity) + ";" +
                            "PRAGMA user_version=" + std::to_string(kRecordDatabaseLayout) + ";";
    bool imported = sqlite3_open_v2(beside.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                    nullptr) == SQLITE_OK &&
                    sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    copyOldStores(handle, folder, names) &&
                    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::string why = handle != nullptr ? sqlite3_errmsg(handle) : "out of memory";
    imported = sqlite3_close(handle) == SQLITE_OK && imported;
    // The last connection's close takes the log into the file: only the file is renamed.
    struct stat logStatus {};
    if (imported && stat((beside + "-wal").c_str(), &logStatus) == 0) {
        why = "its log was not taken into its file";
        imported = false;
    }
    if (imported && (!syncPath(beside) || (fileStep(), std::rename(beside.c_str(), path.c_str())) != 0 ||
                     !syncPath(folder))) {
        why = std::strerror(errno);
        imported = false;
    }
    if (!imported) {
        setProblem(RecordProblem::Other, "cannot import the saved data of " + folder + ": " + why);
        removeWithCompanions(beside);
        return false;
    }
    const std::string aside = folder + "/rms_imported-" + stampNow();
    fileStep();
    mkdir(aside.c_str(), 0777);
    for (const std::string& name : names) {
        fileStep();
        std::rename((folder + "/" + name).c_str(), (aside + "/" + name).c_str());
    }
    runtime::log("record stores: %zu files of an older build imported into %s; they are kept in %s",
                 names.size(), path.c_str(), aside.c_str());
    return true;
}

// Keeps at most kKeptConnections open: the least recently used one that no transaction needs goes.
void trimConnections() {
    while (databases.size() > kKeptConnections) {
        std::size_t oldest = databases.size();
        for (std::size_t i = 0; i < databases.size(); ++i) {
            if (!databases[i]->inTransaction && !databases[i]->inRead &&
                (oldest == databases.size() || databases[i]->lastUse < databases[oldest]->lastUse)) {
                oldest = i;
            }
        }
        if (oldest == databases.size()) {
            return;
        }
        closeDatabase(oldest);
    }
}

// The database of the folder of handsetIndexPath, in the open transaction when there is one; null
// when it does not exist (and create is false) or cannot be opened (problem set).
Database* databaseFor(const std::string_view handsetIndexPath, const bool create) {
    if (readingOnly() && readFailed) {
        return nullptr;
    }
    const std::string path = recordDatabasePath(handsetIndexPath);
    Database* database = nullptr;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        if (databases[i]->path != path) {
            continue;
        }
        dev_t device = 0;
        ino_t inode = 0;
        // A file removed or put in place from outside since it was opened is opened afresh.
        if (!databases[i]->inTransaction && !databases[i]->inRead &&
            (!fileIdentity(path, device, inode) || device != databases[i]->device ||
             inode != databases[i]->inode)) {
            checkedPaths.erase(path);
            closeDatabase(i);
            break;
        }
        database = databases[i].get();
        break;
    }
    if (database == nullptr) {
        struct stat status {};
        const bool exists = stat(path.c_str(), &status) == 0;
        // An empty file is what an import of an earlier build left when it was cut short.
        const bool imported =
            (!exists || (S_ISREG(status.st_mode) && status.st_size == 0)) && importOldStores(path);
        if (!exists && !imported && !create) {
            return nullptr;
        }
        std::unique_ptr<Database> opened = openDatabase(path, create);
        if (opened == nullptr) {
            readFailed = readingOnly();
            return nullptr;
        }
        database = opened.get();
        databases.push_back(std::move(opened));
    }
    database->lastUse = ++useClock;
    if (transactionDepth > 0 && !database->inTransaction) {
        if (database->inRead) {
            // A write inside a read: the read's view ends here.
            sqlite3_exec(database->handle, "COMMIT", nullptr, nullptr, nullptr);
            database->inRead = false;
        }
        sqlite3_busy_timeout(database->handle, kBusyTimeoutMilliseconds);
        const int code = sqlite3_exec(database->handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            reportFailure(*database, "write", code);
            transactionFailed = true;
            return nullptr;
        }
        database->inTransaction = true;
        database->changesAtBegin = sqlite3_total_changes(database->handle);
        if (!upgradeLayout(*database)) {
            transactionFailed = true;
            return nullptr;
        }
    } else if (readingOnly() && !database->inRead) {
        // The view is taken by the first read; a lock another program holds is waited for once.
        sqlite3_busy_timeout(database->handle, kReadBusyMilliseconds);
        int code = sqlite3_exec(database->handle, "BEGIN", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_exec(database->handle, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                                nullptr);
        }
        if (code != SQLITE_OK) {
            reportFailure(*database, "read", code);
            if (sqlite3_get_autocommit(database->handle) == 0) {
                sqlite3_exec(database->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            readFailed = true;
            return nullptr;
        }
        database->inRead = true;
    }
    trimConnections();
    return database;
}

// A prepared statement of the database with the store's name bound as parameter 1.
sqlite3_stmt* statementFor(Database& database, const char* sql, const std::string& store) {
    sqlite3_stmt*& statement = database.statements[sql];
    if (statement == nullptr) {
        const int code =
            sqlite3_prepare_v3(database.handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) {
            reportFailure(database, "read", code);
            statement = nullptr;
            return nullptr;
        }
    }
    sqlite3_bind_text(statement, 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
    return statement;
}

// The store's checksum as its rows stand in the database's view; nullopt (reported) when they
// cannot be read.
std::optional<std::uint32_t> computeChecksum(Database& database, const std::string& store) {
    sqlite3_stmt* statement = statementFor(database, kSelectRawLastId, store);
    if (statement == nullptr) {
        return std::nullopt;
    }
    int code = sqlite3_step(statement);
    const std::int64_t lastId = code == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_reset(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        reportFailure(database, "read", code);
        return std::nullopt;
    }
    StoreChecksum checksum(lastId);
    statement = statementFor(database, kSelectRecords, store);
    if (statement == nullptr) {
        return std::nullopt;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        checksum.add(sqlite3_column_int64(statement, 0),
                     static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 1)),
                     sqlite3_column_bytes(statement, 1));
    }
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
        reportFailure(database, "read", code);
        return std::nullopt;
    }
    return checksum.value();
}

// The database's data version as this connection sees it; nullopt when it cannot be read.
std::optional<std::int64_t> dataVersion(Database& database) {
    sqlite3_stmt*& statement = database.statements[kDataVersion];
    if (statement == nullptr &&
        sqlite3_prepare_v3(database.handle, kDataVersion, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        statement = nullptr;
        return std::nullopt;
    }
    const int code = sqlite3_step(statement);
    const std::optional<std::int64_t> version =
        code == SQLITE_ROW ? std::optional<std::int64_t>(sqlite3_column_int64(statement, 0)) : std::nullopt;
    sqlite3_reset(statement);
    return version;
}

// True when the store has no checksum (a store of an older save) or its rows match it; false
// (problem set: damaged, or the failed read) otherwise. The rows are read again only when another
// connection has committed since they last matched, or the checksum is not the one they matched:
// a season opens each store many times a day.
bool checksumMatches(Database& database, const std::string& store) {
    if (database.layout < 2 || (database.inTransaction && database.touched.count(store) != 0)) {
        return true; // no checksums yet, or this transaction's rows, whose checksum it writes last
    }
    sqlite3_stmt* const statement = statementFor(database, kSelectChecksum, store);
    if (statement == nullptr) {
        return false;
    }
    const int code = sqlite3_step(statement);
    const std::int64_t expected = code == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_reset(statement);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) {
            reportFailure(database, "read", code);
            return false;
        }
        // Every save of this layout writes a checksum with each store (and the layout's upgrade
        // one for each store it found): a store without one was changed from outside.
        setProblem(RecordProblem::Damaged,
                   "store " + store + " of " + database.path + " has no checksum; it is left as it is",
                   "its checksum is missing", store);
        return false;
    }
    const std::optional<std::int64_t> version = dataVersion(database);
    if (version && *version != database.verifiedVersion) {
        database.verified.clear();
        database.verifiedVersion = *version;
    }
    if (const auto known = database.verified.find(store);
        version && known != database.verified.end() && known->second == expected) {
        return true;
    }
    const std::optional<std::uint32_t> actual = computeChecksum(database, store);
    if (!actual) {
        return false;
    }
    if (static_cast<std::int64_t>(*actual) != expected) {
        setProblem(RecordProblem::Damaged,
                   "store " + store + " of " + database.path +
                       " does not match its checksum; it is left as it is",
                   "its bytes do not match their checksum", store);
        return false;
    }
    if (version) {
        database.verified.insert_or_assign(store, *actual);
    }
    return true;
}

// The last step of a write transaction before its commit: the checksum of every store it wrote
// and, when it changed anything, the career's identity written into the file header again, so
// that page 1 goes into the log with every commit and a log is known by whose it is. False
// (reported) when it cannot.
bool sealDatabase(Database& database) {
    for (const std::string& store : database.touched) {
        const std::optional<std::uint32_t> checksum = computeChecksum(database, store);
        if (!checksum) {
            return false;
        }
        sqlite3_stmt* const statement = statementFor(database, kUpsertChecksum, store);
        if (statement == nullptr) {
            return false;
        }
        sqlite3_bind_int64(statement, 2, *checksum);
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) {
            reportFailure(database, "write", code);
            return false;
        }
        database.sealed.insert_or_assign(store, *checksum);
    }
    database.touched.clear();
    database.savesAfterCommit = -1;
    if (sqlite3_total_changes(database.handle) == database.changesAtBegin) {
        return true;
    }
    if (!runSql(database, "UPDATE career SET saves = saves + 1", "write")) {
        return false;
    }
    const std::optional<std::string> saves = queryText(database, "SELECT saves FROM career LIMIT 1", "read");
    const std::optional<std::string> identity =
        saves ? queryText(database, "SELECT identity FROM career LIMIT 1", "read") : std::nullopt;
    if (!identity) {
        return false;
    }
    if (identity->empty()) {
        return true;
    }
    database.savesAfterCommit = std::atoll(saves->c_str());
    database.identity = *identity;
    const std::string sql = "PRAGMA application_id=" + *identity;
    return runSql(database, sql.c_str(), "write");
}

// Steps the statement to its end; false (reported, the transaction failed) on an error.
bool runWrite(Database& database, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        reportFailure(database, "write", code);
        transactionFailed = true;
        return false;
    }
    return true;
}

// The database for a write in its own transaction when none is open; null when the transaction
// failed already or the database cannot be opened (problem set).
class WriteScope {
public:
    explicit WriteScope(const std::string_view handsetIndexPath) {
        beginRecordTransaction();
        if (transactionFailed) {
            return;
        }
        database = databaseFor(handsetIndexPath, true);
        if (database == nullptr) {
            transactionFailed = true;
        }
    }
    ~WriteScope() { endRecordTransaction(true); }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    Database* database = nullptr;
};

struct Blob {
    const std::uint8_t* bytes;
    std::int64_t length;
};

// Runs the write sql with the store's name (parameter 1), number (parameter 2, when given) and
// blob (parameter 3, when given), in the open transaction or one of its own; false (problem set)
// when it cannot.
bool writeStoreRow(const std::string_view handsetIndexPath, const char* const sql,
                   const std::optional<std::int64_t> number, const Blob* const blob = nullptr) {
    WriteScope scope(handsetIndexPath);
    if (scope.database == nullptr) {
        return false;
    }
    const std::string store = storeNameOf(handsetIndexPath);
    sqlite3_stmt* const statement = statementFor(*scope.database, sql, store);
    if (statement == nullptr) {
        return false;
    }
    if (number) {
        sqlite3_bind_int64(statement, 2, *number);
    }
    if (blob != nullptr) {
        // The statement is reset and its bindings cleared before this returns.
        sqlite3_bind_blob64(statement, 3, blob->bytes, static_cast<sqlite3_uint64>(blob->length),
                            SQLITE_STATIC);
    }
    if (!runWrite(*scope.database, statement)) {
        return false;
    }
    // A write that changed no row (the same bytes again, an id already there) leaves the rows
    // and so their checksum as they were: only a store whose rows changed is sealed afresh.
    if (sqlite3_changes(scope.database->handle) > 0) {
        scope.database->touched.insert(store);
    }
    return true;
}

// Runs the read sql with the store's name and id; take gives the result from its row. -1 when
// there is no row or it cannot be read (problem set).
std::int64_t readRecordRow(const std::string_view handsetIndexPath, const char* const sql,
                           const std::int32_t id, const std::function<std::int64_t(sqlite3_stmt*)>& take) {
    Database* const database = databaseFor(handsetIndexPath, false);
    if (database == nullptr || database->layout == 0) {
        return -1; // a file without tables holds no records
    }
    sqlite3_stmt* const statement = statementFor(*database, sql, storeNameOf(handsetIndexPath));
    if (statement == nullptr) {
        return -1;
    }
    sqlite3_bind_int64(statement, 2, id);
    const int code = sqlite3_step(statement);
    const std::int64_t result = code == SQLITE_ROW ? take(statement) : -1;
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        reportFailure(*database, "read", code);
    }
    sqlite3_reset(statement);
    return result;
}

} // namespace

std::uint64_t recordProblemCount() {
    return problemCount;
}

RecordProblem lastRecordProblem() {
    return problem;
}

const std::string& lastRecordProblemText() {
    return problemText;
}

const std::string& lastRecordProblemReason() {
    return problemReason;
}

const std::string& lastRecordProblemStore() {
    return problemStore;
}

StoreChecksum::StoreChecksum(const std::int64_t lastId)
    : crc(static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0))) {
    addNumber(lastId);
}

void StoreChecksum::addNumber(const std::int64_t number) {
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(number) >> (56 - 8 * i));
    }
    crc = static_cast<std::uint32_t>(crc32(crc, bytes, sizeof bytes));
}

void StoreChecksum::add(const std::int64_t id, const std::uint8_t* const bytes, const std::int64_t length) {
    addNumber(id);
    addNumber(length);
    if (bytes != nullptr && length > 0) {
        crc = static_cast<std::uint32_t>(crc32_z(crc, bytes, static_cast<z_size_t>(length)));
    }
}

namespace {

constexpr unsigned char kDatabaseMagic[16] = "SQLite format 3";
constexpr unsigned char kJournalMagic[8] = {0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
constexpr std::uint32_t kLogMagic = 0x377F0682; // and 0x377F0683: the log's checksum byte order
constexpr std::size_t kFrameHeader = 24;
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kApplicationIdAt = 68;

} // namespace

std::string foreignCompanionFault(const std::string& path) {
    unsigned char header[100];
    {
        const FileCloser file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
        if (file.file < 0 || !readAt(file.file, header, sizeof header, 0) ||
            std::memcmp(header, kDatabaseMagic, sizeof kDatabaseMagic) != 0) {
            return {};
        }
    }
    // This game's files are always in WAL mode: a journal with a header beside one is another's.
    const bool logMode = header[18] == 2 && header[19] == 2;
    if (logMode) {
        const FileCloser journal{open((path + "-journal").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
        unsigned char magic[sizeof kJournalMagic];
        if (journal.file >= 0 && readAt(journal.file, magic, sizeof magic, 0) &&
            std::memcmp(magic, kJournalMagic, sizeof magic) == 0) {
            return "a rollback journal of another database lies beside it";
        }
    }
    const std::uint32_t identity = bigEndianWord(header + kApplicationIdAt);
    if (identity == 0) {
        return {}; // no identity yet (an older layout, or none checkpointed)
    }
    const FileCloser log{open((path + "-wal").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    unsigned char logHeader[kLogHeader];
    struct stat status {};
    if (log.file < 0 || fstat(log.file, &status) != 0 || !readAt(log.file, logHeader, sizeof logHeader, 0) ||
        (bigEndianWord(logHeader) & ~1U) != kLogMagic) {
        return {};
    }
    const std::uint32_t pageSize = bigEndianWord(logHeader + 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        return {};
    }
    // Every commit of this game writes page 1 with the identity; a frame of page 1 with another
    // is a frame of another database. Frames whose salts differ from the header's are older than
    // the log's last restart and are never applied.
    for (off_t at = kLogHeader; at + static_cast<off_t>(kFrameHeader + pageSize) <= status.st_size;
         at += static_cast<off_t>(kFrameHeader + pageSize)) {
        unsigned char frame[kFrameHeader];
        if (!readAt(log.file, frame, sizeof frame, at) || std::memcmp(frame + 8, logHeader + 16, 8) != 0) {
            break;
        }
        unsigned char page[100];
        if (bigEndianWord(frame) == 1 &&
            (!readAt(log.file, page, sizeof page, at + static_cast<off_t>(kFrameHeader)) ||
             bigEndianWord(page + kApplicationIdAt) != identity)) {
            return "its write-ahead log belongs to another career";
        }
    }
    return {};
}

std::string recordDatabasePath(const std::string_view handsetIndexPath) {
    return toPosixPath(folderOf(handsetIndexPath) + "\\" + std::string(kRecordDatabaseName));
}

std::optional<StoreListing> readStoreListing(const std::string_view handsetIndexPath) {
    Database* const database = databaseFor(handsetIndexPath, false);
    if (database == nullptr || database->layout == 0) {
        return std::nullopt; // a file without tables holds no stores
    }
    const std::string store = storeNameOf(handsetIndexPath);
    sqlite3_stmt* statement = statementFor(*database, kSelectStore, store);
    if (statement == nullptr) {
        return std::nullopt;
    }
    StoreListing listing;
    int code = sqlite3_step(statement);
    const bool exists = code == SQLITE_ROW;
    if (exists) {
        listing.lastId = static_cast<std::int32_t>(sqlite3_column_int64(statement, 0));
    }
    sqlite3_reset(statement);
    if (!exists) {
        if (code != SQLITE_DONE) {
            reportFailure(*database, "read", code);
        }
        return std::nullopt;
    }
    statement = statementFor(*database, kSelectIds, store);
    if (statement == nullptr) {
        return std::nullopt;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        listing.ids.push_back(static_cast<std::int32_t>(sqlite3_column_int64(statement, 0)));
    }
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
        reportFailure(*database, "read", code);
        return std::nullopt;
    }
    if (!checksumMatches(*database, store)) {
        return std::nullopt;
    }
    return listing;
}

std::optional<StoreListing> findStore(const std::string_view handsetIndexPath, bool& failed) {
    const RecordProblem before = problem;
    problem = RecordProblem::None;
    std::optional<StoreListing> listing = readStoreListing(handsetIndexPath);
    failed = problem != RecordProblem::None;
    if (!failed) {
        problem = before;
    }
    return listing;
}

bool storeExists(const std::string_view handsetIndexPath, bool& failed) {
    return findStore(handsetIndexPath, failed).has_value();
}

bool createStore(const std::string_view handsetIndexPath) {
    return writeStoreRow(handsetIndexPath, kInsertStore, std::nullopt);
}

bool setStoreLastId(const std::string_view handsetIndexPath, const std::int32_t lastId) {
    return writeStoreRow(handsetIndexPath, kUpdateLastId, lastId);
}

std::int64_t recordSize(const std::string_view handsetIndexPath, const std::int32_t id) {
    return readRecordRow(handsetIndexPath, kSelectSize, id,
                         [](sqlite3_stmt* const statement) { return sqlite3_column_int64(statement, 0); });
}

std::int64_t readRecord(const std::string_view handsetIndexPath, const std::int32_t id,
                        std::uint8_t* const destination, const std::int64_t capacity) {
    return readRecordRow(handsetIndexPath, kSelectBytes, id,
                         [&](sqlite3_stmt* const statement) -> std::int64_t {
                             const void* const bytes = sqlite3_column_blob(statement, 0);
                             const std::int64_t size = sqlite3_column_bytes(statement, 0);
                             if (size > capacity) {
                                 return -2;
                             }
                             if (size > 0) {
                                 std::memcpy(destination, bytes, static_cast<std::size_t>(size));
                             }
                             return size;
                         });
}

bool writeRecord(const std::string_view handsetIndexPath, const std::int32_t id,
                 const std::uint8_t* const bytes, const std::int64_t length) {
    static const std::uint8_t kNothing = 0;
    const Blob blob{length > 0 ? bytes : &kNothing, std::max<std::int64_t>(length, 0)};
    return writeStoreRow(handsetIndexPath, kUpsertRecord, id, &blob);
}

bool deleteRecordRow(const std::string_view handsetIndexPath, const std::int32_t id) {
    return writeStoreRow(handsetIndexPath, kDeleteRecord, id);
}

void beginRecordReadTransaction() {
    if (readDepth++ == 0) {
        readFailed = false;
    }
}

void endRecordReadTransaction() {
    if (readDepth == 0 || --readDepth > 0) {
        return;
    }
    readFailed = false;
    for (const std::unique_ptr<Database>& database : databases) {
        if (database->inRead) {
            database->inRead = false;
            sqlite3_exec(database->handle, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(database->handle, kBusyTimeoutMilliseconds);
        }
    }
    trimConnections();
}

void beginRecordTransaction() {
    if (transactionDepth == 0) {
        transactionFailed = false;
    }
    ++transactionDepth;
}

namespace {

// Whether the failed commit that would have made the commit count saves is in the file at path as
// the next start finds it: the connection closes (SQLite keeps or drops the commit's log then)
// and a fresh one reads the count.
bool commitReachedFile(const std::string& path, const std::int64_t saves) {
    for (std::size_t i = 0; i < databases.size(); ++i) {
        if (databases[i]->path == path) {
            closeDatabase(i);
            break;
        }
    }
    sqlite3* handle = nullptr;
    std::int64_t found = -1;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT saves FROM career LIMIT 1", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            found = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(handle);
    return found == saves;
}

} // namespace

bool lastCommitMetAnError() {
    return commitWithError;
}

bool endRecordTransaction(const bool commit) {
    if (transactionDepth == 0) {
        return false;
    }
    if (!commit) {
        transactionFailed = true;
    }
    if (--transactionDepth > 0) {
        return !transactionFailed;
    }
    bool rolledBack = false;
    commitWithError = false;
    std::size_t written = 0;
    for (const std::unique_ptr<Database>& database : databases) {
        if (database->inTransaction && !transactionFailed && !sealDatabase(*database)) {
            transactionFailed = true;
        }
        written += database->inTransaction ? 1 : 0;
    }
    // A commit that failed after its seal (its sync, say) may be in the file all the same.
    std::string unsurePath;
    std::int64_t unsureSaves = -1;
    for (const std::unique_ptr<Database>& database : databases) {
        if (!database->inTransaction) {
            continue;
        }
        database->inTransaction = false;
        database->touched.clear();
        std::map<std::string, std::uint32_t, std::less<>> sealed;
        sealed.swap(database->sealed);
        if (!transactionFailed) {
            const int changesBefore = sqlite3_total_changes(database->handle);
            const int code = sqlite3_exec(database->handle, "COMMIT", nullptr, nullptr, nullptr);
            if (code == SQLITE_OK) {
                // The stores it wrote match the checksums it sealed them with.
                for (auto& [store, checksum] : sealed) {
                    database->verified.insert_or_assign(store, checksum);
                }
                if (commitObserver && database->changesAtBegin != changesBefore) {
                    commitObserver(database->path);
                }
                if (database->savesAfterCommit > 0) {
                    writeSaveCount(database->path, database->identity, database->savesAfterCommit);
                }
                continue;
            }
            reportFailure(*database, "write", code);
            transactionFailed = true;
            if (written == 1 && database->savesAfterCommit > 0) {
                unsurePath = database->path;
                unsureSaves = database->savesAfterCommit;
            }
        }
        if (sqlite3_get_autocommit(database->handle) == 0) {
            sqlite3_exec(database->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // The layout may have been raised by the transaction that was just undone.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database->handle, "PRAGMA user_version", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            database->layout = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
        rolledBack = true;
    }
    if (!unsurePath.empty() && commitReachedFile(unsurePath, unsureSaves)) {
        runtime::log("record stores: the commit of %s reported an error but is in the file; it is kept",
                     unsurePath.c_str());
        transactionFailed = false;
        rolledBack = false;
        commitWithError = true;
    }
    if (transactionFailed) {
        rolledBack = true;
    }
    if (rolledBack) {
        ++rollbacks;
    }
    const bool committed = !transactionFailed;
    transactionFailed = false;
    trimConnections();
    return committed;
}

void failRecordTransaction() {
    if (transactionDepth > 0) {
        transactionFailed = true;
    }
}

bool recordTransactionOpen() {
    return transactionDepth > 0;
}

std::uint64_t recordRollbacks() {
    return rollbacks;
}

bool setRecordDatabaseAside(const std::string_view handsetIndexPath) {
    const std::string path = recordDatabasePath(handsetIndexPath);
    for (std::size_t i = 0; i < databases.size(); ++i) {
        if (databases[i]->path == path) {
            if (databases[i]->inTransaction || databases[i]->inRead) {
                setProblem(RecordProblem::Other, "cannot set " + path + " aside: it is being written");
                return false;
            }
            closeDatabase(i);
            break;
        }
    }
    checkedPaths.erase(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return true;
    }
    const std::string folder = path.substr(0, path.size() - kRecordDatabaseName.size());
    // A name no file has yet: a second file set aside within the same second keeps the first.
    const std::string stamp = "rms_stores-set-aside-" + stampNow();
    std::string aside = folder + stamp + ".db";
    for (int n = 2; lstat(aside.c_str(), &status) == 0 || lstat((aside + "-wal").c_str(), &status) == 0;
         ++n) {
        aside = folder + stamp + "-" + std::to_string(n) + ".db";
    }
    for (const char* const suffix : {"-wal", "-shm", ""}) {
        const std::string from = path + suffix;
        if (stat(from.c_str(), &status) == 0 && std::rename(from.c_str(), (aside + suffix).c_str()) != 0) {
            setProblem(RecordProblem::Other, "cannot set " + from + " aside: " + std::strerror(errno));
            return false;
        }
    }
    runtime::log("record stores: %s is set aside as %s", path.c_str(), aside.c_str());
    return true;
}

namespace {

// The kept stores' names as SQL literals, for NOT IN (...).
std::string keptList(const std::vector<std::string>& kept) {
    std::string list;
    for (const std::string& path : kept) {
        const std::string name = storeNameOf(path);
        std::string quoted = "'";
        for (const char c : name) {
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        }
        list += (list.empty() ? "" : ",") + quoted + "'";
    }
    return list.empty() ? "''" : list;
}

} // namespace

bool removeStoresExcept(const std::string_view handsetIndexPath, const std::vector<std::string>& kept) {
    struct stat status {};
    if (stat(recordDatabasePath(handsetIndexPath).c_str(), &status) != 0) {
        return true;
    }
    WriteScope scope(handsetIndexPath);
    if (scope.database == nullptr) {
        return false;
    }
    const std::string list = keptList(kept);
    const std::string sql = "DELETE FROM records WHERE store NOT IN (" + list + ");" +
                            "DELETE FROM checksums WHERE store NOT IN (" + list + ");" +
                            "DELETE FROM stores WHERE name NOT IN (" + list + ");";
    if (!runSql(*scope.database, sql.c_str(), "write")) {
        transactionFailed = true;
        return false;
    }
    return true;
}

bool holdsStoresBesides(const std::string_view handsetIndexPath, const std::vector<std::string>& kept,
                        bool& failed) {
    const RecordProblem before = problem;
    problem = RecordProblem::None;
    Database* const database = databaseFor(handsetIndexPath, false);
    bool holds = false;
    if (database != nullptr && database->layout != 0) {
        const std::string sql = "SELECT count(*) FROM stores WHERE name NOT IN (" + keptList(kept) + ")";
        const std::optional<std::string> count = queryText(*database, sql.c_str(), "read");
        holds = count && *count != "0";
    }
    failed = problem != RecordProblem::None;
    if (!failed) {
        problem = before;
    }
    return holds;
}

void setRecordFileStepObserver(std::function<void()> observer) {
    fileStepObserver = std::move(observer);
}

void setRecordCommitObserver(std::function<void(const std::string& databasePath)> observer) {
    commitObserver = std::move(observer);
}

void closeRecordDatabases() {
    importsTried.clear();
    // A file changed from outside meanwhile is checked again when it is next opened.
    checkedPaths.clear();
    for (std::size_t i = databases.size(); i > 0; --i) {
        if (!databases[i - 1]->inTransaction && !databases[i - 1]->inRead) {
            closeDatabase(i - 1);
        }
    }
}

} // namespace platform
