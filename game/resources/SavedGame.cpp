// The saved game's main store and the pass over all of the game's stores (see SavedGame.h).
#include "game/resources/SavedGame.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/resources/DataSetStore.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedTactics.h"
#include "game/resources/SavedUpgrades.h"
#include "game/season/DaySchedule.h"
#include "game/season/SaveRecord.h"
#include "profile/RecordStore.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace game::resources {

namespace {

using datasets::Store;
using runtime::jint;

constexpr jint kEveryDay = 0;
constexpr jint kOddDays = 1;
constexpr jint kLastDayOfWeek = 2;
constexpr jint kDaysPerWeek = 8;

GameStatics* s() {
    return statics();
}

std::string lastProblem;
jint loadProblem = kSaveProblemNone;
// The last check met damage the record stores themselves refuse (the file, or a store's
// checksum): such a file refuses the writes of a new career too.
bool storageDamaged = false;

enum class CareerCheck { Whole, Nothing, Damaged, Unreadable };

// What becomes of a problem the check finds: told in the log as the saved career's, or only
// returned (a new career's start, which asks whether the file itself is damaged: on a fresh
// folder the first start's game record stands alone, and that is no damage to report).
enum class CheckLog { Problems, Quiet };

CareerCheck checkSavedCareer(CheckLog logging = CheckLog::Problems);

// Closes the main store and drops the record buffer however the routine ends.
class MainStoreGuard {
public:
    MainStoreGuard() = default;
    MainStoreGuard(const MainStoreGuard&) = delete;
    MainStoreGuard& operator=(const MainStoreGuard&) = delete;
    ~MainStoreGuard() {
        s()->saveRecordBuffer = nullptr;
        close();
    }
    // Closes the store (its index is written then); false when that failed.
    bool close() {
        if (store == nullptr) {
            return true;
        }
        if (datasets::capturingRecords()) {
            // Closing writes the index; a save taken as bytes writes nothing.
            store = nullptr;
            return true;
        }
        if (!loading) {
            // A load writes no index: the one it read is the file's, and a write it made (a first
            // start's record) wrote its own.
            store->closeRecordStore();
        }
        store = nullptr;
        return !datasets::failed();
    }
    Store* store = nullptr;
    bool loading = false;
};

// A new game's record, from the new-game set-up, as record 1; false when it was not written.
bool writeNewGameRecord(Store* const store) {
    core::infoScreenServices().resetCareer();
    if (datasets::failed()) {
        return false;
    }
    season::packSaveRecord();
    return datasets::writeRecord(store, s()->saveRecordBuffer, season::kSaveRecordSize);
}

// The main record of the statics as the run started (startSaveRecordKept says it is this run's).
std::vector<std::uint8_t> startRecord;

// Keeps the main record of the statics as they stand, the first time in the run, in the record
// buffer (which the caller fills afterwards): no more is allocated than the read allocates anyway.
void keepStartRecord() {
    if (s()->startSaveRecordKept != 0 || s()->saveRecordBuffer == nullptr) {
        return;
    }
    season::packSaveRecord();
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(s()->saveRecordBuffer->data());
    startRecord.assign(bytes, bytes + season::kSaveRecordSize);
    s()->startSaveRecordKept = 1;
}

// The main store's work on the open store of the guard; false after a failure.
bool useMainStore(MainStoreGuard& guard, runtime::String* const name, const jboolean save) {
    s()->saveRecordBuffer = runtime::newByteArray(season::kSaveRecordSize);
    if (save == 0) {
        keepStartRecord();
    }
    if (save != 0) {
        season::packSaveRecord();
        return datasets::writeRecord(guard.store, s()->saveRecordBuffer, season::kSaveRecordSize);
    }
    if (guard.store->contains(datasets::kDataSetRecord) == 0) {
        // A first start, or a new career's last step: the new game's record is the first one.
        // Beside the other parts of a career it is damage, and that career is kept.
        if (!s()->newCareerStores) {
            switch (checkSavedCareer()) {
            case CareerCheck::Damaged:
                s()->savedCareerDamaged = true;
                loadProblem = s()->saveProblem = kSaveProblemCareerDamaged;
                return false;
            case CareerCheck::Unreadable:
                loadProblem = s()->saveProblem = kSaveProblemCareerUnreadable;
                return false;
            case CareerCheck::Whole:
            case CareerCheck::Nothing:
                break;
            }
        }
        // A first start (no new career begun): the folder is as a first start leaves it.
        s()->firstStartRecordOnly = s()->newCareerStores ? 0 : 1;
        s()->newCareerStores = false;
        return writeNewGameRecord(guard.store);
    }
    // A record that cannot be the game's is kept as it is, for the player to decide.
    const jint size = guard.store->getRecordSize(datasets::kDataSetRecord);
    if (datasets::failed()) {
        return false;
    }
    if (size != season::kSaveRecordSize) {
        runtime::log("saved game: record %d of store %s holds %d bytes, not %d; it is kept and not loaded",
                     datasets::kDataSetRecord, datasets::storeText(name).c_str(), size,
                     season::kSaveRecordSize);
        return false;
    }
    guard.store->getRecord(datasets::kDataSetRecord, s()->saveRecordBuffer, 0);
    if (datasets::failed()) {
        return false;
    }
    if (const char* const fault = season::saveRecordFault(*s()->saveRecordBuffer)) {
        runtime::log("saved game: store %s cannot be loaded (%s); it is kept and not loaded",
                     datasets::storeText(name).c_str(), fault);
        return false;
    }
    season::unpackSaveRecord();
    return true;
}

// The title's read of the main store failed at its opening: the player is told why, as a load
// would tell it (damage of the file, or a career that cannot be read now).
void noteUnopenedMainStore() {
    const std::string reason = profile::lastRecordStoreProblemReason();
    if (profile::lastRecordStoreProblem() == profile::RecordStoreProblem::Damaged) {
        s()->savedCareerDamaged = true;
        lastProblem = std::string(datasets::kCareerFilePart) + ": " + reason;
        loadProblem = s()->saveProblem = kSaveProblemCareerDamaged;
    } else {
        lastProblem = reason.empty() ? "the disk reported an error" : reason;
        loadProblem = s()->saveProblem = kSaveProblemCareerUnreadable;
    }
    runtime::log("saved game: the main store cannot be opened (%s); the saved career is kept",
                 lastProblem.c_str());
}

// The main store opened and saved or loaded.
bool useMainStoreOf(const jboolean save) {
    MainStoreGuard guard;
    guard.loading = save == 0;
    runtime::String* const name = s()->gameRecordStoreName;
    guard.store = datasets::openStore(name);
    if (guard.store == nullptr) {
        if (save == 0 && name != nullptr) {
            noteUnopenedMainStore();
        }
        return false;
    }
    const bool done = useMainStore(guard, name, save);
    return guard.close() && done;
}

const char* saveRecordFault(runtime::ByteArray* const record) {
    return season::saveRecordFault(*record);
}

// The store that ties a save to the game data it was played on: the database's team and player
// counts and a hash of its tables.
constexpr char kDataFitStore[] = "gamedata";
constexpr jint kDataFitBytes = 16;

std::uint64_t hashTable(std::uint64_t hash, const runtime::ByteArray* const table) {
    constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    for (jint i = 0; table != nullptr && i < table->length; ++i) {
        hash = (hash ^ static_cast<std::uint8_t>((*table)[i])) * kPrime;
    }
    return hash;
}

// The hash of the game data's tables (team and player information, names), kept with a copy of
// the bytes it was taken of: every save asks for it, and an ask whose tables hold the bytes of the
// last compares them, far cheaper than hashing them byte by byte. Nothing here allocates on the
// heaps.
std::uint64_t gameDataHash() {
    struct Taken {
        std::vector<runtime::jbyte> tables[3];
        std::uint64_t hash = 0;
        bool known = false;
    };
    static Taken taken;
    const GameStatics* const block = s();
    const runtime::ByteArray* const tables[] = {block->teamInfoRecords, block->playerInfoRecords,
                                                block->nameBytes};
    const auto bytesOf = [](const runtime::ByteArray* const table) {
        return table != nullptr
                   ? std::span<const runtime::jbyte>(table->data(), static_cast<std::size_t>(table->length))
                   : std::span<const runtime::jbyte>();
    };
    bool same = taken.known;
    for (std::size_t t = 0; same && t < std::size(tables); ++t) {
        same = std::ranges::equal(bytesOf(tables[t]), taken.tables[t]);
    }
    if (!same) {
        taken.hash = 0xCBF29CE484222325ULL;
        for (std::size_t t = 0; t < std::size(tables); ++t) {
            taken.hash = hashTable(taken.hash, tables[t]);
            const std::span<const runtime::jbyte> bytes = bytesOf(tables[t]);
            taken.tables[t].assign(bytes.begin(), bytes.end());
        }
        taken.known = true;
    }
    return taken.hash;
}

// The fit record of the game data in use.
runtime::ByteArray* dataFitRecord() {
    GameStatics* const block = s();
    const std::uint64_t hash = gameDataHash();
    runtime::ByteArray* const record = runtime::newByteArray(kDataFitBytes);
    const std::uint64_t values[] = {static_cast<std::uint32_t>(block->teamCount),
                                    static_cast<std::uint32_t>(block->playerCount)};
    for (jint i = 0; i < 4; ++i) {
        (*record)[i] = static_cast<runtime::jbyte>(values[0] >> (24 - 8 * i));
        (*record)[4 + i] = static_cast<runtime::jbyte>(values[1] >> (24 - 8 * i));
    }
    for (jint i = 0; i < 8; ++i) {
        (*record)[8 + i] = static_cast<runtime::jbyte>(hash >> (56 - 8 * i));
    }
    return record;
}

// Writes the fit record with a save; false when it failed.
bool saveDataFit() {
    if (datasets::capturingRecords()) {
        return true;
    }
    Store* const store = datasets::openStore(runtime::newStringFromCString(kDataFitStore));
    runtime::ByteArray* const record = dataFitRecord();
    if (store == nullptr || !datasets::writeRecord(store, record, record->length)) {
        return false;
    }
    store->writeIndexIfChanged();
    return !datasets::failed();
}

// Under the open LoadCheck: a save that keeps a fit record must fit the game data in use. A save
// without one (from before it was kept) is taken as it is.
void checkDataFit() {
    runtime::ByteArray* const expected = dataFitRecord();
    datasets::checkTable(runtime::newStringFromCString(kDataFitStore), expected->length,
                         [expected](runtime::ByteArray* const record) -> const char* {
                             for (jint i = 0; i < record->length; ++i) {
                                 if ((*record)[i] != (*expected)[i]) {
                                     return "the career was saved with other game data";
                                 }
                             }
                             return nullptr;
                         });
}

// The stores of a save, in their order.
using PersistStore = bool (*)(jboolean save);
constexpr PersistStore kSavedStores[] = {
    &persistCompositeRecord, &persistStateRecord,
    &saveOrLoadGameRecord,   &persistTeamByteTable,
    &persistTable4608,       &persistTable1110,
    &persistTable6342,       [](const jboolean save) { return persistManagerProfile(save, 0); },
    &persistTeamRecords,     &persistSetupRecord,
    &persistPlayerRecords,   &persistThreeByteTable,
    &persistInbox,           &persistEightByteTable,
    &persistUpgrades,        &persistGroundFund,
};

// Every store of the save in one direction; true when every one was written (or read). Every
// store is tried, whatever came of the ones before.
bool persistEveryStore(const jboolean save) {
    bool every = true;
    for (const PersistStore persist : kSavedStores) {
        every = persist(save) && every;
    }
    return every;
}

// Checks every store of the saved career before anything is read into the game, writing
// nothing: one view of every store, in a read transaction (the caller's, when it has one).
CareerCheck checkSavedCareer(const CheckLog logging) {
    datasets::LoadCheck check;
    {
        profile::RecordStoreReadTransaction transaction;
        persistEveryStore(0);
        const int present = check.present;
        const std::vector<std::string> missing = check.missing;
        if (!check.ended()) {
            checkDataFit();
        }
        check.present = present;
        check.missing = missing;
    }
    storageDamaged = check.storageDamaged;
    if (!check.unreadable.empty()) {
        lastProblem = check.unreadable;
        if (logging == CheckLog::Problems) {
            runtime::log("saved game: the saved career cannot be read now (%s); it is kept as it is",
                         lastProblem.c_str());
        }
        return CareerCheck::Unreadable;
    }
    if (check.problem.empty() && check.present == 0) {
        return CareerCheck::Nothing;
    }
    if (check.problem.empty() && !check.missing.empty()) {
        check.problem = check.missing.front() + ": the store is missing";
    }
    if (check.problem.empty()) {
        return CareerCheck::Whole;
    }
    lastProblem = check.problem;
    if (logging == CheckLog::Problems) {
        runtime::log("saved game: the saved career cannot be loaded (%s); it is kept as it is",
                     lastProblem.c_str());
    }
    return CareerCheck::Damaged;
}

// The kind of the record stores' last failure.
SaveProblem currentSaveProblem() {
    switch (profile::lastRecordStoreProblem()) {
    case profile::RecordStoreProblem::DiskFull:
        return kSaveProblemDiskFull;
    case profile::RecordStoreProblem::ReadOnly:
        return kSaveProblemReadOnly;
    case profile::RecordStoreProblem::Damaged:
        return kSaveProblemDamaged;
    case profile::RecordStoreProblem::Busy:
        return kSaveProblemBusy;
    case profile::RecordStoreProblem::None:
    case profile::RecordStoreProblem::Other:
        break;
    }
    return kSaveProblemOther;
}

} // namespace

const std::string& lastSaveProblem() {
    return lastProblem;
}

jint lastLoadProblem() {
    return loadProblem;
}

namespace {

// Removes every store of the saved career but the settings'; false when there was nothing to
// remove or it could not be (a career that cannot be read now is left as it is).
bool removeFormerCareer() {
    bool failed = false;
    if (!profile::RecordStore::holdsStoresBesides(s()->gameRecordStoreName, s()->threeStaticsStoreName,
                                                  failed) ||
        failed) {
        return false;
    }
    profile::RecordStoreTransaction transaction;
    return profile::RecordStore::removeStoresExcept(s()->gameRecordStoreName, s()->threeStaticsStoreName) &&
           transaction.commit();
}

// The folder holds nothing of a career now: the new career goes on from where a first start's
// does, the main record's statics as the run started and the first record the title's read of an
// empty folder writes.
void startAsAFirstStart() {
    if (s()->startSaveRecordKept != 0) {
        s()->saveRecordBuffer = runtime::newByteArray(season::kSaveRecordSize);
        // No allocation until the record is copied: the buffer's bytes stay put.
        std::copy(startRecord.begin(), startRecord.end(),
                  reinterpret_cast<std::uint8_t*>(s()->saveRecordBuffer->data()));
        season::unpackSaveRecord();
        s()->saveRecordBuffer = nullptr;
    }
    useMainStoreOf(0);
    s()->newCareerStores = true;
    s()->firstStartRecordOnly = 0;
}

} // namespace

void setDamagedCareerAside() {
    s()->newCareerStores = true;
    if (!s()->savedCareerDamaged) {
        // Whether or not a load was tried: a file the record stores refuse as damaged would refuse
        // every save of the new career. A career whose parts are merely wrong is written over.
        s()->savedCareerDamaged = checkSavedCareer(CheckLog::Quiet) == CareerCheck::Damaged && storageDamaged;
    }
    if (!s()->savedCareerDamaged) {
        return;
    }
    s()->savedCareerDamaged = false;
    runtime::log("saved game: the saved career is damaged (%s); the new career sets it aside",
                 lastProblem.c_str());
    if (profile::RecordStore::setDatabaseAside(s()->gameRecordStoreName)) {
        // The settings are the player's, not the career's: they go into the new file.
        persistThreeStatics(1);
    }
}

void clearFolderForNewCareer() {
    const bool asAFirstStartLeftIt = s()->firstStartRecordOnly != 0;
    s()->firstStartRecordOnly = 0;
    if (asAFirstStartLeftIt && !s()->savedCareerDamaged) {
        return;
    }
    if (!s()->savedCareerDamaged) {
        s()->savedCareerDamaged = checkSavedCareer() == CareerCheck::Damaged && storageDamaged;
    }
    bool cleared = false;
    if (s()->savedCareerDamaged) {
        setDamagedCareerAside();
        bool failed = false;
        cleared = !profile::RecordStore::holdsStoresBesides(s()->gameRecordStoreName,
                                                            s()->threeStaticsStoreName, failed) &&
                  !failed;
    } else {
        // Nothing of a former career reaches the new one: not its records, not its messages.
        cleared = removeFormerCareer();
    }
    if (cleared) {
        startAsAFirstStart();
    }
}

std::string saveProblemText(const jint problem) {
    switch (problem) {
    case kSaveProblemNone:
        return "";
    case kSaveProblemCareerDamaged:
        return "The saved career cannot be loaded, it is damaged (" + lastProblem +
               "). It is kept as it is; starting a new career sets it aside.";
    case kSaveProblemCareerUnreadable:
        return "The saved career cannot be read right now: " + lastProblem;
    case kSaveProblemSavedWithError:
        return "The game was saved, but the disk reported an error while saving it: it may be failing.";
    case kSaveProblemBusy:
        return "The game could not be saved: another program is using its saved data. The previous save is "
               "kept.";
    case kSaveProblemDiskFull:
        return "The game could not be saved: the disk is full. The previous save is kept.";
    case kSaveProblemReadOnly:
        return "The game could not be saved: its folder cannot be written. The previous save is kept.";
    case kSaveProblemDamaged:
        return "The game could not be saved: the saved data is damaged. The previous save is kept.";
    default:
        return "The game could not be saved: the disk reported an error. The previous save is kept.";
    }
}

bool saveOrLoadGameRecord(const jboolean save) {
    if (save == 0 && datasets::loadCheck() != nullptr) {
        return datasets::checkTable(s()->gameRecordStoreName, season::kSaveRecordSize, &saveRecordFault) !=
               datasets::Outcome::Failed;
    }
    if (save == 0) {
        // A read waits for another program's lock only as long as a load does.
        profile::RecordStoreReadTransaction view;
        return useMainStoreOf(save);
    }
    return useMainStoreOf(save);
}

namespace {

// The load of saveOrLoadGame.
bool loadGame() {
    // One view of the saved career for the check and the load, and nothing written: a lock
    // another program holds on the file does not stop a read.
    profile::RecordStoreReadTransaction view;
    // A load reads first and decides after: nothing of a career it cannot read is taken, and
    // with no saved career there is nothing to read.
    switch (checkSavedCareer()) {
    case CareerCheck::Damaged:
        s()->savedCareerDamaged = true;
        loadProblem = kSaveProblemCareerDamaged;
        return false;
    case CareerCheck::Unreadable:
        // Not damage: the career stays the one offered and is never set aside for it.
        s()->savedCareerDamaged = false;
        loadProblem = kSaveProblemCareerUnreadable;
        return false;
    case CareerCheck::Nothing:
        lastProblem.clear();
        loadProblem = kSaveProblemNone;
        return true;
    case CareerCheck::Whole:
        break;
    }
    s()->savedCareerDamaged = false;
    s()->newCareerStores = false;
    lastProblem.clear();
    loadProblem = kSaveProblemNone;
    s()->fixturesReady = 0;
    const bool every = persistEveryStore(0);
    applySavedTactics();
    runtime::ObjectArray* const teams = s()->matchTeams;
    if (auto* const team =
            teams != nullptr && teams->length > 0 ? static_cast<match::CTeam*>((*teams)[0]) : nullptr) {
        team->setFormation(s()->formationIndex);
    }
    reapplySavedTactics();
    core::seasonScreenServices().prepareTeamSide(0, s()->userTeam, 0);
    // The month's fixture list is not saved: it is built here rather than by the first day's
    // fixture step, which comes after the steps that need it (the other competitions, the
    // calendar step, transfers and scouting). That day then runs whole, as the day the game
    // that was never reloaded plays. Quietly: the flags a build sets are saved with the game.
    season::buildDaySchedule(s()->monthIndex, s()->userLeague, 0, 1);
    s()->fixturesReady = 1;
    return every;
}

} // namespace

bool saveOrLoadGame(const jboolean save) {
    if (save == 0) {
        return loadGame();
    }
    // The stores are one save: all of them are written, or none (a failure rolls every store back
    // to the previous save).
    profile::RecordStoreTransaction transaction;
    bool every = persistEveryStore(save);
    every = saveDataFit() && every;
    if (every) {
        every = transaction.commit();
    } else {
        transaction.rollBack();
    }
    s()->saveProblem = !every                                       ? currentSaveProblem()
                       : profile::lastRecordStoreCommitMetAnError() ? kSaveProblemSavedWithError
                                                                    : kSaveProblemNone;
    if (!every) {
        runtime::log("saved game: the game was not saved, the previous save is kept (%s)",
                     profile::lastRecordStoreProblemText().c_str());
    }
    return every;
}

CareerWrite::~CareerWrite() {
    const bool written =
        runtime::getPendingException() == nullptr ? transaction.commit() : (transaction.rollBack(), false);
    if (!written || profile::recordStoreProblemCount() != problemsBefore) {
        // Never played on silently: the player learns that the career is not being saved, and why.
        s()->saveProblem = currentSaveProblem();
        runtime::log("saved game: the new career's stores were not written (%s)",
                     profile::lastRecordStoreProblemText().c_str());
    }
}

std::vector<std::uint8_t> savedGameBytes() {
    datasets::RecordCapture capture;
    saveOrLoadGame(1);
    return std::move(capture.bytes);
}

void autoSave() {
    const jint mode = s()->autoSaveMode;
    const jint day = s()->matchDayIndex;
    if (mode == kEveryDay || (mode == kOddDays && (day & 1) != 0) ||
        (mode == kLastDayOfWeek && day % kDaysPerWeek == kDaysPerWeek - 1)) {
        saveOrLoadGame(1);
    }
}

} // namespace game::resources
