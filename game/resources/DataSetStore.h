// The record-store steps every persisting routine of DataSets.h shares: opening a store, catching
// what it raises, and writing or reading a table as record 1.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace profile {
struct javax_microedition_rms_RecordStore;
}

namespace game::resources::datasets {

using runtime::jint;
using Store = profile::javax_microedition_rms_RecordStore;

// The record every data set lives in.
inline constexpr jint kDataSetRecord = 1;
// The part a load names when the whole file of the saved career fails, not one store of it.
inline constexpr std::string_view kCareerFilePart = "the saved career's file";

// Constant strings that name the stores.
inline constexpr jint kTripletStore = 80;
inline constexpr jint kTeamStore = 81;
inline constexpr jint kPlayerStore = 82;
inline constexpr jint kTransferStore = 83;
inline constexpr jint kTeamSheetStore = 84;
inline constexpr jint kTable4608Store = 130;
inline constexpr jint kTable6342Store = 144;
inline constexpr jint kCompositeStore = 155;
inline constexpr jint kSetupStore = 156;
inline constexpr jint kStateStore = 178;
inline constexpr jint kTeamByteStore = 179;
inline constexpr jint kProfileStore = 180;

// What persistTable did.
enum class Outcome {
    Saved,    // the table was written as record 1
    Read,     // record 1 was read into the table
    FirstRun, // the defaults were built and stored as record 1
    Failed,   // a record store operation failed; the rest was skipped
    Checked,  // a LoadCheck is open: record 1 was checked, nothing was read into the game
};

// The store's name as plain text, for log lines.
std::string storeText(runtime::String* name);
// True when an exception is pending; one of the java_lang_Exception family is caught (cleared).
bool failed();
// Opens (creating) the store called name; null after a failure.
Store* openStore(runtime::String* name);
// Writes table[0..length) as record 1 (adding it to a store without one, or restoring it into a
// store that handed it out and lost it); false after a failure.
bool writeRecord(Store* store, runtime::ByteArray* table, jint length);

// While one is open, writeRecord writes nothing and appends the record's bytes to it instead, so
// that a save can be taken as bytes with every store left as it was. A capture opened inside
// another takes the records until it closes.
class RecordCapture {
public:
    RecordCapture();
    ~RecordCapture();
    RecordCapture(const RecordCapture&) = delete;
    RecordCapture& operator=(const RecordCapture&) = delete;

    std::vector<std::uint8_t> bytes; // the records written since it was opened, in order

private:
    RecordCapture* previous = nullptr;
};

// True while a RecordCapture is open: a store's writes then go to it.
bool capturingRecords();

// While one is open, a load (persistTable with save false, and the main store's) checks record 1
// of each store and changes nothing: no store is created or written, no table is read into the
// game. What it finds is counted here; the first fault is kept, naming the store.
class LoadCheck {
public:
    LoadCheck();
    ~LoadCheck();
    LoadCheck(const LoadCheck&) = delete;
    LoadCheck& operator=(const LoadCheck&) = delete;

    // Notes a fault of the store called name (the first one is kept).
    void fault(runtime::String* name, const std::string& what);
    // Notes a fault of the part called part (a store, or the saved career's file).
    void fault(const std::string& part, const std::string& what);
    // Notes the record stores' last failure while the store called name was read: damage is a
    // fault (of the store when it is about that store, else of the whole file, which ends the
    // check); anything else (a lock, a full disk, an error of the disk) makes the career
    // unreadable for now, which ends the check too.
    void readFailed(runtime::String* name);
    // True once the check has nothing more to learn: the later stores are not read.
    bool ended() const { return !unreadable.empty() || wholeFileDamaged; }

    int present = 0;                  // stores that hold record 1
    std::vector<std::string> missing; // stores that do not exist or hold no record 1
    std::string problem;              // the first fault: "part: what is wrong"; empty when none
    std::string unreadable;           // why the career cannot be read now; empty when it could
    bool wholeFileDamaged = false;
    bool storageDamaged = false; // the record stores refused a read as damaged (file or checksum)

private:
    LoadCheck* previous = nullptr;
};

// The open LoadCheck, or null.
LoadCheck* loadCheck();

// A check of a record's values: null when they can be, else what is wrong.
using Validate = std::function<const char*(runtime::ByteArray* record)>;

// The table of a data set, fetched after its defaults are built (they may create it).
using TableOf = std::function<runtime::ByteArray*()>;
// Builds a table's first-run contents; empty when the table as it stands is the first run's.
using Defaults = std::function<void()>;

// The common steps on record 1 of the store called name for table[0..length): saving writes it;
// loading reads it when it holds exactly length bytes, and otherwise (no record, or one of
// another length, which is logged) builds the defaults and stores them. The index is written at
// the end only when it changed. A table shorter than length is logged and nothing is stored. keep, when
// given, receives the open store.
Outcome persistTable(runtime::String* name, bool save, const TableOf& table, jint length,
                     const Defaults& defaults = {}, Store** keep = nullptr, const Validate& validate = {});
// The LoadCheck step of persistTable for the store called name: its record 1 exists with exactly
// length bytes and passes validate. Checked, or Failed when the store could not be read.
Outcome checkTable(runtime::String* name, jint length, const Validate& validate = {});

} // namespace game::resources::datasets
