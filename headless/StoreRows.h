// The rows of a folder's record database as tests see them: reading a store's records and ids,
// and damaging them (a record cut, changed, removed; a store removed) the way a broken disk or an
// older build would leave them. A store is named as the game names it ("teams"); the database's
// key is "rms_" + the lower-cased name + ".rms".
//
// The test opens a connection of its own; the game's connection sees the change with its next
// read. Stores the game holds open keep the ids they read, so damage a store before the game
// opens it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/RecordDatabase.h"

namespace testing_support {

class StoreRows {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit StoreRows(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The database file (and, with suffix "-wal" or "-shm", its companions).
    std::filesystem::path databaseFile(const std::string& suffix = "") const {
        return folder_ / (std::string(platform::kRecordDatabaseName) + suffix);
    }
    bool databaseExists() const { return std::filesystem::exists(databaseFile()); }

    // The key of a store in the database.
    static std::string key(const std::string& store) {
        std::string lower = store;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return "rms_" + lower + ".rms";
    }

    bool hasStore(const std::string& store) const {
        return databaseExists() && !query("SELECT 1 FROM stores WHERE name = ?1", key(store)).empty();
    }
    // The record's bytes; nullopt when it has no row.
    std::optional<Bytes> record(const std::string& store, const std::int32_t id = 1) const {
        if (!databaseExists()) {
            return std::nullopt;
        }
        const std::vector<Bytes> rows =
            query("SELECT bytes FROM records WHERE store = ?1 AND id = ?2", key(store), id);
        if (rows.empty()) {
            return std::nullopt;
        }
        return rows.front();
    }
    bool hasRecord(const std::string& store, const std::int32_t id = 1) const {
        return record(store, id).has_value();
    }
    // The record's bytes, empty when it has no row.
    Bytes bytes(const std::string& store, const std::int32_t id = 1) const {
        return record(store, id).value_or(Bytes{});
    }
    std::vector<std::int32_t> ids(const std::string& store) const {
        std::vector<std::int32_t> result;
        for (const Bytes& row : query("SELECT id FROM records WHERE store = ?1 ORDER BY id", key(store))) {
            result.push_back(static_cast<std::int32_t>(std::stoll(std::string(row.begin(), row.end()))));
        }
        return result;
    }
    std::int32_t lastId(const std::string& store) const {
        const std::vector<Bytes> rows = query("SELECT last_id FROM stores WHERE name = ?1", key(store));
        return rows.empty()
                   ? -1
                   : static_cast<std::int32_t>(std::stoll(std::string(rows[0].begin(), rows[0].end())));
    }
    // The names (keys) of every store, sorted.
    std::vector<std::string> stores() const {
        std::vector<std::string> names;
        if (!databaseExists()) {
            return names;
        }
        for (const Bytes& row : query("SELECT name FROM stores ORDER BY name", "")) {
            names.emplace_back(row.begin(), row.end());
        }
        return names;
    }

    // The store's index path in the handset's form, as the game names it.
    std::string handsetPath(const std::string& store) const {
        std::string path = folder_.string();
        for (char& c : path) {
            if (c == '/') {
                c = '\\';
            }
        }
        return path + "\\" + key(store);
    }
    // Makes the store (and the database) when missing, as the game does.
    void createStore(const std::string& store) const {
        if (!platform::createStore(handsetPath(store))) {
            throw std::runtime_error("cannot create store " + store);
        }
    }

    // Puts bytes in the record's row (the store is made when missing, its last id raised to id).
    // These changes are the game's own: the store's checksum is made again with them, so that
    // what the load's own checks find is seen. damageRecord keeps the old one.
    void setRecord(const std::string& store, const std::int32_t id, const Bytes& bytes) const {
        createStore(store);
        execute("UPDATE stores SET last_id = max(last_id, ?2) WHERE name = ?1", key(store), id);
        execute(
            "INSERT INTO records(store, id, bytes) VALUES(?1, ?2, ?3) ON CONFLICT(store, id) DO UPDATE SET "
            "bytes = excluded.bytes",
            key(store), id, &bytes);
        resealChecksum(store);
    }
    void removeRecord(const std::string& store, const std::int32_t id = 1) const {
        if (!databaseExists()) {
            return;
        }
        execute("DELETE FROM records WHERE store = ?1 AND id = ?2", key(store), id);
        resealChecksum(store);
    }
    void setLastId(const std::string& store, const std::int32_t id) const {
        execute("UPDATE stores SET last_id = ?2 WHERE name = ?1", key(store), id);
        resealChecksum(store);
    }
    // The store and its records, gone.
    void removeStore(const std::string& store) const {
        if (!databaseExists()) {
            return;
        }
        execute("DELETE FROM records WHERE store = ?1", key(store));
        execute("DELETE FROM stores WHERE name = ?1", key(store));
        resealChecksum(store);
    }
    // Changes the record's bytes in place as a broken disk would: the store's checksum stays.
    template <typename Change>
    void damageRecord(const std::string& store, const std::int32_t id, Change change) const {
        Bytes bytes = this->bytes(store, id);
        change(bytes);
        execute("UPDATE records SET bytes = ?3 WHERE store = ?1 AND id = ?2", key(store), id, &bytes);
    }
    // The store's checksum; nullopt when it has none.
    std::optional<std::int64_t> checksum(const std::string& store) const {
        if (!hasTable("checksums")) {
            return std::nullopt;
        }
        const std::vector<Bytes> rows = query("SELECT crc FROM checksums WHERE store = ?1", key(store));
        if (rows.empty()) {
            return std::nullopt;
        }
        return std::stoll(std::string(rows[0].begin(), rows[0].end()));
    }
    // Changes the record's bytes through change (a record without a row starts empty).
    template <typename Change>
    void changeRecord(const std::string& store, const std::int32_t id, Change change) const {
        Bytes bytes = this->bytes(store, id);
        change(bytes);
        setRecord(store, id, bytes);
    }

    // FNV-1a 64 over every store's key, last id and records (key, id, bytes) in order: two
    // databases hold the same save when their hashes are equal. The empty folder's is that of
    // no rows.
    std::uint64_t hash() const {
        std::uint64_t value = 0xCBF29CE484222325ULL;
        const auto add = [&value](const Bytes& bytes) {
            for (const std::uint8_t byte : bytes) {
                value = (value ^ byte) * 0x100000001B3ULL;
            }
            value = (value ^ 0xFF) * 0x100000001B3ULL;
        };
        if (!databaseExists()) {
            return value;
        }
        for (const Bytes& row : query("SELECT name || ':' || last_id FROM stores ORDER BY name", "")) {
            add(row);
        }
        for (const auto& [key, bytes] : everything()) {
            add(Bytes(key.begin(), key.end()));
            add(bytes);
        }
        return value;
    }

    // Every record of every store by "key:id", for comparing two whole saves.
    std::map<std::string, Bytes> everything() const {
        std::map<std::string, Bytes> records;
        if (!databaseExists()) {
            return records;
        }
        for (const Bytes& name : query("SELECT store || ':' || id FROM records", "")) {
            const std::string key(name.begin(), name.end());
            records[key] = query("SELECT bytes FROM records WHERE store || ':' || id = ?1", key).at(0);
        }
        return records;
    }

private:
    bool hasTable(const std::string& table) const {
        return databaseExists() &&
               !query("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", table).empty();
    }
    // The store's checksum made again from its rows, as a save of the game would (none for a
    // store that is gone).
    void resealChecksum(const std::string& store) const {
        if (!hasTable("checksums")) {
            return;
        }
        execute("DELETE FROM checksums WHERE store = ?1", key(store));
        if (!hasStore(store)) {
            return;
        }
        platform::StoreChecksum checksum(lastId(store));
        for (const std::int32_t id : ids(store)) {
            const Bytes row = bytes(store, id);
            checksum.add(id, row.data(), static_cast<std::int64_t>(row.size()));
        }
        execute("INSERT INTO checksums(store, crc) VALUES(?1, ?2)", key(store), checksum.value());
    }

    struct Connection {
        sqlite3* handle = nullptr;
        ~Connection() { sqlite3_close_v2(handle); }
    };

    void open(Connection& connection) const {
        if (sqlite3_open_v2(databaseFile().c_str(), &connection.handle, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            throw std::runtime_error("cannot open " + databaseFile().string());
        }
        sqlite3_busy_timeout(connection.handle, 5000);
    }

    static void bind(sqlite3_stmt* statement, const std::string& text,
                     const std::optional<std::int64_t> number, const Bytes* blob) {
        sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        if (number) {
            sqlite3_bind_int64(statement, 2, *number);
        }
        if (blob != nullptr) {
            sqlite3_bind_blob64(statement, 3, blob->empty() ? "" : static_cast<const void*>(blob->data()),
                                blob->size(), SQLITE_TRANSIENT);
        }
    }

    std::vector<Bytes> run(const char* sql, const std::string& text, const std::optional<std::int64_t> number,
                           const Bytes* blob) const {
        Connection connection;
        open(connection);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
            // A database made by a save that failed before it wrote anything holds no tables.
            if (std::string(sqlite3_errmsg(connection.handle)).rfind("no such table", 0) == 0) {
                return {};
            }
            throw std::runtime_error(std::string("bad statement: ") + sqlite3_errmsg(connection.handle));
        }
        if (sqlite3_bind_parameter_count(statement) > 0) {
            bind(statement, text, number, blob);
        }
        std::vector<Bytes> rows;
        int code = 0;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
            rows.emplace_back(data, data + sqlite3_column_bytes(statement, 0));
        }
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) {
            throw std::runtime_error(std::string("statement failed: ") + sqlite3_errmsg(connection.handle));
        }
        return rows;
    }
    std::vector<Bytes> query(const char* sql, const std::string& text,
                             const std::optional<std::int64_t> number = std::nullopt) const {
        return run(sql, text, number, nullptr);
    }
    void execute(const char* sql, const std::string& text,
                 const std::optional<std::int64_t> number = std::nullopt, const Bytes* blob = nullptr) const {
        run(sql, text, number, blob);
    }

    std::filesystem::path folder_;
};

} // namespace testing_support
