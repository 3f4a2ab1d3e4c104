// The record databases: connections, the process's transaction, and the rows of stores and records.
#include "platform/RecordDatabase.h"

#include <dirent.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/Files.h"
#include "runtime/Log.h"

namespace platform {

namespace {

// How many connections stay open while no transaction needs them.
constexpr std::size_t kKeptConnections = 4;
constexpr int kBusyTimeoutMilliseconds = 5000;

constexpr const char* kCreateTables = "CREATE TABLE IF NOT EXISTS stores("
                                      " name TEXT PRIMARY KEY NOT NULL,"
                                      " last_id INTEGER NOT NULL);"
                                      "CREATE TABLE IF NOT EXISTS records("
                                      " store TEXT NOT NULL,"
                                      " id INTEGER NOT NULL,"
                                      " bytes BLOB NOT NULL,"
                                      " UNIQUE(store, id));";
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

struct Database {
    std::string path;
    sqlite3* handle = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    bool inTransaction = false; // BEGIN was run for the open process transaction
    int changesAtBegin = 0;     // sqlite3_total_changes when it was
    std::uint64_t lastUse = 0;
    std::unordered_map<const char*, sqlite3_stmt*> statements;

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
std::set<std::string> checkedPaths; // databases whose quick_check passed in this process
std::uint64_t useClock = 0;
int transactionDepth = 0;
bool transactionFailed = false;
std::uint64_t rollbacks = 0;
RecordProblem problem = RecordProblem::None;
std::function<void(const std::string&)> commitObserver;
std::string problemText;

RecordProblem classify(const int code, const int systemError) {
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return RecordProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return RecordProblem::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return RecordProblem::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (systemError == ENOSPC || systemError == EDQUOT) {
            return RecordProblem::DiskFull;
        }
        if (systemError == EROFS || systemError == EACCES || systemError == EPERM) {
            return RecordProblem::ReadOnly;
        }
        return RecordProblem::Other;
    default:
        return RecordProblem::Other;
    }
}

void setProblem(const RecordProblem kind, std::string text) {
    problem = kind;
    problemText = std::move(text);
    runtime::log("record stores: %s", problemText.c_str());
}

void reportFailure(const Database& database, const char* what, const int code) {
    const int systemError = sqlite3_system_errno(database.handle);
    std::string text =
        std::string("cannot ") + what + " " + database.path + ": " + sqlite3_errmsg(database.handle);
    if (systemError != 0) {
        text += std::string(" (") + std::strerror(systemError) + ")";
    }
    setProblem(classify(code, systemError), std::move(text));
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

// Opens the database file at path: its layout and its pages checked (once per process) before
// anything is written to it, its tables made when it is new.
std::unique_ptr<Database> openDatabase(const std::string& path, const bool create) {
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
    sqlite3_busy_timeout(database->handle, kBusyTimeoutMilliseconds);
    const std::optional<std::string> layout = queryText(*database, "PRAGMA user_version", "read");
    if (!layout) {
        return nullptr;
    }
    if (std::atoi(layout->c_str()) > kRecordDatabaseLayout) {
        setProblem(RecordProblem::Damaged, path + " was written by a newer version of the game (layout " +
                                               *layout + ", this version knows " +
                                               std::to_string(kRecordDatabaseLayout) +
                                               "); it is left as it is");
        return nullptr;
    }
    if (checkedPaths.count(path) == 0) {
        const std::optional<std::string> check = queryText(*database, "PRAGMA quick_check", "check");
        if (!check) {
            return nullptr;
        }
        if (*check != "ok") {
            setProblem(RecordProblem::Damaged,
                       path + " fails its check: " + *check + "; it is left as it is");
            return nullptr;
        }
        checkedPaths.insert(path);
    }
    // Only a file that passed its checks is changed, by the journal mode among others.
    const std::optional<std::string> journal = queryText(*database, "PRAGMA journal_mode=WAL", "open");
    if (!journal || !runSql(*database, "PRAGMA synchronous=FULL", "open")) {
        return nullptr;
    }
    if (std::atoi(layout->c_str()) < kRecordDatabaseLayout) {
        const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateTables +
                                "PRAGMA user_version=" + std::to_string(kRecordDatabaseLayout) + ";COMMIT;";
        if (!runSql(*database, sql.c_str(), "write")) {
            sqlite3_exec(database->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return nullptr;
        }
    }
    fileIdentity(path, database->device, database->inode);
    return database;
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

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::FILE* const file = std::fopen(path.c_str(), "rb")) {
        std::uint8_t buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        std::fclose(file);
    }
    return bytes;
}

// A name of the older layout's files: "rms_<store>.rms" (an index), "rms_<store>.rms_r<id>.rms"
// (a record), or one of those with a temporary ending (a write that was cut short).
bool oldLayoutFile(const std::string& lowerName) {
    const bool ending = lowerName.size() > 4 && lowerName.compare(lowerName.size() - 4, 4, ".rms") == 0;
    return lowerName.rfind("rms_", 0) == 0 && (ending || lowerName.find(".rms.") != std::string::npos) &&
           lowerName.rfind(kRecordDatabaseName, 0) != 0;
}

// The store listings and records of the older layout's index and record files in folder, into
// the database being made; false (problem set) when a write failed.
bool copyOldStores(sqlite3* const handle, const std::string& folder, const std::vector<std::string>& names) {
    std::unordered_map<std::string, std::string> byLowerName;
    for (const std::string& name : names) {
        byLowerName.emplace(lowerCase(name), name);
    }
    const auto run = [&](const char* sql, const std::string& store, const std::int64_t number,
                         const std::vector<std::uint8_t>* bytes) {
        sqlite3_stmt* statement = nullptr;
        bool done = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK;
        if (done) {
            sqlite3_bind_text(statement, 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(statement, 2, number);
            if (bytes != nullptr) {
                sqlite3_bind_blob64(statement, 3,
                                    bytes->empty() ? "" : static_cast<const void*>(bytes->data()),
                                    bytes->size(), SQLITE_TRANSIENT);
            }
            done = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        return done;
    };
    for (const auto& [lower, name] : byLowerName) {
        if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".rms") != 0 ||
            lower.find(".rms_r") != std::string::npos) {
            continue;
        }
        // The index: the last id, the count, the ids; what a damaged one still holds is kept.
        const std::vector<std::uint8_t> index = fileBytes(folder + "/" + name);
        const auto word = [&](const std::size_t at) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(index[at]) << 24 |
                                             index[at + 1] << 16 | index[at + 2] << 8 | index[at + 3]);
        };
        std::int64_t lastId = index.size() >= 4 ? std::max(word(0), 0) : 0;
        const std::int64_t count = index.size() >= 8 ? word(4) : 0;
        for (std::int64_t i = 0; i < count && 12 + 4 * i <= static_cast<std::int64_t>(index.size()); ++i) {
            const std::int32_t id = word(static_cast<std::size_t>(8 + 4 * i));
            const auto record = byLowerName.find(lower + "_r" + std::to_string(id) + ".rms");
            if (id < 1 || record == byLowerName.end()) {
                continue;
            }
            const std::vector<std::uint8_t> bytes = fileBytes(folder + "/" + record->second);
            if (!run("INSERT OR REPLACE INTO records(store, id, bytes) VALUES(?1, ?2, ?3)", lower, id,
                     &bytes)) {
                return false;
            }
            lastId = std::max<std::int64_t>(lastId, id);
        }
        if (!run("INSERT OR REPLACE INTO stores(name, last_id) VALUES(?1, ?2)", lower, lastId, nullptr)) {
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

// A career saved by an older build, as index and record files in the database's folder, goes
// into a new database at path in one transaction, bytes as they are; the old files then move
// into a dated folder whose name keeps "rms_". True when there was something to import and it
// was imported; false when there was none or the import failed (problem set; nothing is left
// of the new database and the old files stay).
bool importOldStores(const std::string& path) {
    const std::string folder = path.substr(0, path.size() - kRecordDatabaseName.size() - 1);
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
    sqlite3* handle = nullptr;
    const std::string sql = std::string("PRAGMA journal_mode=WAL;BEGIN IMMEDIATE;") + kCreateTables +
                            "PRAGMA user_version=" + std::to_string(kRecordDatabaseLayout) + ";";
    bool imported = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                    nullptr) == SQLITE_OK &&
                    sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    copyOldStores(handle, folder, names) &&
                    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!imported) {
        setProblem(RecordProblem::Other, "cannot import the saved data of " + folder + ": " +
                                             (handle != nullptr ? sqlite3_errmsg(handle) : "out of memory"));
    }
    sqlite3_close_v2(handle);
    if (!imported) {
        for (const char* const suffix : {"", "-wal", "-shm"}) {
            std::remove((path + suffix).c_str());
        }
        return false;
    }
    const std::string aside = folder + "/rms_imported-" + stampNow();
    mkdir(aside.c_str(), 0777);
    for (const std::string& name : names) {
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
            if (!databases[i]->inTransaction &&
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
    const std::string path = recordDatabasePath(handsetIndexPath);
    Database* database = nullptr;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        if (databases[i]->path != path) {
            continue;
        }
        dev_t device = 0;
        ino_t inode = 0;
        // A file removed or put in place from outside since it was opened is opened afresh.
        if (!databases[i]->inTransaction &&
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
        dev_t device = 0;
        ino_t inode = 0;
        if (!fileIdentity(path, device, inode) && !importOldStores(path) && !create) {
            return nullptr;
        }
        std::unique_ptr<Database> opened = openDatabase(path, create);
        if (opened == nullptr) {
            return nullptr;
        }
        database = opened.get();
        databases.push_back(std::move(opened));
    }
    database->lastUse = ++useClock;
    if (transactionDepth > 0 && !database->inTransaction) {
        const int code = sqlite3_exec(database->handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            reportFailure(*database, "write", code);
            transactionFailed = true;
            return nullptr;
        }
        database->inTransaction = true;
        database->changesAtBegin = sqlite3_total_changes(database->handle);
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
    sqlite3_stmt* const statement = statementFor(*scope.database, sql, storeNameOf(handsetIndexPath));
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
    return runWrite(*scope.database, statement);
}

// Runs the read sql with the store's name and id; take gives the result from its row. -1 when
// there is no row or it cannot be read (problem set).
std::int64_t readRecordRow(const std::string_view handsetIndexPath, const char* const sql,
                           const std::int32_t id, const std::function<std::int64_t(sqlite3_stmt*)>& take) {
    Database* const database = databaseFor(handsetIndexPath, false);
    if (database == nullptr) {
        return -1;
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

RecordProblem lastRecordProblem() {
    return problem;
}

const std::string& lastRecordProblemText() {
    return problemText;
}

std::string recordDatabasePath(const std::string_view handsetIndexPath) {
    return toPosixPath(folderOf(handsetIndexPath) + "\\" + std::string(kRecordDatabaseName));
}

std::optional<StoreListing> readStoreListing(const std::string_view handsetIndexPath) {
    Database* const database = databaseFor(handsetIndexPath, false);
    if (database == nullptr) {
        return std::nullopt;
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
    return listing;
}

bool storeExists(const std::string_view handsetIndexPath, bool& failed) {
    const RecordProblem before = problem;
    problem = RecordProblem::None;
    const bool exists = readStoreListing(handsetIndexPath).has_value();
    failed = problem != RecordProblem::None;
    if (!failed) {
        problem = before;
    }
    return exists;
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

void beginRecordTransaction() {
    if (transactionDepth == 0) {
        transactionFailed = false;
    }
    ++transactionDepth;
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
    for (const std::unique_ptr<Database>& database : databases) {
        if (!database->inTransaction) {
            continue;
        }
        database->inTransaction = false;
        if (!transactionFailed) {
            const int changesBefore = sqlite3_total_changes(database->handle);
            const int code = sqlite3_exec(database->handle, "COMMIT", nullptr, nullptr, nullptr);
            if (code == SQLITE_OK) {
                if (commitObserver && database->changesAtBegin != changesBefore) {
                    commitObserver(database->path);
                }
                continue;
            }
            reportFailure(*database, "write", code);
            transactionFailed = true;
        }
        if (sqlite3_get_autocommit(database->handle) == 0) {
            sqlite3_exec(database->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        rolledBack = true;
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
            if (databases[i]->inTransaction) {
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
    const std::string aside = folder + "rms_stores-set-aside-" + stampNow() + ".db";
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

void setRecordCommitObserver(std::function<void(const std::string& databasePath)> observer) {
    commitObserver = std::move(observer);
}

void closeRecordDatabases() {
    for (std::size_t i = databases.size(); i > 0; --i) {
        if (!databases[i - 1]->inTransaction) {
            closeDatabase(i - 1);
        }
    }
}

} // namespace platform
