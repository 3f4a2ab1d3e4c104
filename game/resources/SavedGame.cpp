// The saved game's main store and the pass over all of the game's stores (see SavedGame.h).
#include "game/resources/SavedGame.h"

#include <utility>

#include "game/core/GameStatics.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/resources/DataSetStore.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedTactics.h"
#include "game/season/DaySchedule.h"
#include "game/season/SaveRecord.h"
#include "profile/RecordStore.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"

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
        store->closeRecordStore();
        store = nullptr;
        return !datasets::failed();
    }
    Store* store = nullptr;
};

// Deletes every record of the store, the last first.
void deleteAllRecords(Store* const store) {
    for (jint id = store->nextRecordId; id >= datasets::kDataSetRecord; --id) {
        store->deleteRecord(id);
    }
}

// A new game's record, from the new-game set-up, as record 1; false when it was not written.
bool writeNewGameRecord(Store* const store) {
    core::infoScreenServices().resetCareer();
    if (datasets::failed()) {
        return false;
    }
    season::packSaveRecord();
    return datasets::writeRecord(store, s()->saveRecordBuffer, season::kSaveRecordSize);
}

// The main store's work on the open store of the guard; false after a failure.
bool useMainStore(MainStoreGuard& guard, runtime::String* const name, const jboolean save) {
    s()->saveRecordBuffer = runtime::newByteArray(season::kSaveRecordSize);
    if (save != 0) {
        season::packSaveRecord();
        return datasets::writeRecord(guard.store, s()->saveRecordBuffer, season::kSaveRecordSize);
    }
    if (guard.store->contains(datasets::kDataSetRecord) != 0) {
        const jint size = guard.store->getRecordSize(datasets::kDataSetRecord);
        if (datasets::failed()) {
            return false;
        }
        if (size != season::kSaveRecordSize) {
            runtime::log("saved game: record %d of store %s holds %d bytes, not %d; a new game replaces it",
                         datasets::kDataSetRecord, datasets::storeText(name).c_str(), size,
                         season::kSaveRecordSize);
            Store* const emptied = guard.store;
            if (!guard.close()) {
                return false;
            }
            deleteAllRecords(emptied);
            if (datasets::failed()) {
                return false;
            }
            guard.store = datasets::openStore(name);
            if (guard.store == nullptr) {
                return false;
            }
        }
    }
    if (guard.store->contains(datasets::kDataSetRecord) == 0) {
        return writeNewGameRecord(guard.store);
    }
    guard.store->getRecord(datasets::kDataSetRecord, s()->saveRecordBuffer, 0);
    if (datasets::failed()) {
        return false;
    }
    if (const char* const fault = season::saveRecordFault(*s()->saveRecordBuffer)) {
        runtime::log("saved game: store %s cannot be loaded (%s); a new game replaces it",
                     datasets::storeText(name).c_str(), fault);
        return writeNewGameRecord(guard.store);
    }
    season::unpackSaveRecord();
    return true;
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
    case profile::RecordStoreProblem::None:
    case profile::RecordStoreProblem::Other:
        break;
    }
    return kSaveProblemOther;
}

} // namespace

const char* saveProblemText(const jint problem) {
    switch (problem) {
    case kSaveProblemNone:
        return "";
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
    MainStoreGuard guard;
    runtime::String* const name = s()->gameRecordStoreName;
    guard.store = datasets::openStore(name);
    if (guard.store == nullptr) {
        return false;
    }
    const bool done = useMainStore(guard, name, save);
    return guard.close() && done;
}

bool saveOrLoadGame(const jboolean save) {
    if (save == 0) {
        s()->fixturesReady = 0;
    }
    // The stores are one save: all of them are written, or none (a failure rolls every store back
    // to the previous save). Every store is tried, whatever came of the ones before.
    profile::RecordStoreTransaction transaction;
    bool every = persistCompositeRecord(save);
    every = persistStateRecord(save) && every;
    every = saveOrLoadGameRecord(save) && every;
    every = persistTeamByteTable(save) && every;
    every = persistTable4608(save) && every;
    every = persistTable1110(save) && every;
    every = persistTable6342(save) && every;
    every = persistManagerProfile(save, 0) && every;
    every = persistTeamRecords(save) && every;
    every = persistSetupRecord(save) && every;
    every = persistPlayerRecords(save) && every;
    every = persistThreeByteTable(save) && every;
    every = persistInbox(save) && every;
    every = persistEightByteTable(save) && every;
    if (every) {
        every = transaction.commit();
    } else {
        transaction.rollBack();
    }
    if (save != 0) {
        s()->saveProblem = every ? kSaveProblemNone : currentSaveProblem();
        if (!every) {
            runtime::log("saved game: the game was not saved, the previous save is kept (%s)",
                         profile::lastRecordStoreProblemText().c_str());
        }
        return every;
    }
    applySavedTactics();
    runtime::ObjectArray* const teams = s()->matchTeams;
    if (auto* const team =
            teams != nullptr && teams->length > 0 ? static_cast<match::CTeam*>((*teams)[0]) : nullptr) {
        team->setFormation(s()->formationIndex);
    }
    core::seasonScreenServices().prepareTeamSide(0, s()->userTeam, 0);
    // The month's fixture list is not saved: it is built here rather than by the first day's
    // fixture step, which comes after the steps that need it (the other competitions, the
    // calendar step, transfers and scouting). That day then runs whole, as the day the game
    // that was never reloaded plays. Quietly: the flags a build sets are saved with the game.
    season::buildDaySchedule(s()->monthIndex, s()->userLeague, 0, 1);
    s()->fixturesReady = 1;
    return every;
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
