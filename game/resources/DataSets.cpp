// The persisting routines of the plain tables, their shared record-store steps, the first-run
// tables and resetDataSets. The records with a layout of their own are in DataSetRecords.cpp.
#include "game/resources/DataSets.h"

#include <algorithm>
#include <string_view>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/club/ValueLabel.h"
#include "game/core/GameStatics.h"
#include "game/core/WriteBuffer.h"
#include "game/core/services/FrameworkServices.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/resources/DataSetStore.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/season/CompetitionStateLayout.h"
#include "game/season/SaveRecord.h"
#include "game/sprites/SharedRoutines.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/Random.h"
#include "runtime/String.h"

namespace game::resources {

using namespace game::sprites;
using namespace game::club;
using namespace game::season;
using namespace game::core;

using runtime::ByteArray;
using runtime::String;

namespace datasets {

std::string storeText(String* const name) {
    std::string text;
    for (jint i = 0; name != nullptr && i < name->length(); ++i) {
        text += static_cast<char>(name->charAt(i));
    }
    return text;
}

bool failed() {
    if (runtime::getPendingException() == nullptr) {
        return false;
    }
    runtime::catchException(runtime::kException);
    return true;
}

Store* openStore(String* const name) {
    if (name == nullptr) {
        runtime::log("data sets: a store without a name is not opened");
        return nullptr;
    }
    Store* store = Store::openRecordStore(name, 1);
    return failed() ? nullptr : store;
}

namespace {

RecordCapture* openCapture = nullptr;
LoadCheck* openCheck = nullptr;

} // namespace

LoadCheck::LoadCheck() : previous(openCheck) {
    openCheck = this;
}

LoadCheck::~LoadCheck() {
    openCheck = previous;
}

void LoadCheck::fault(String* const name, const std::string& what) {
    fault(storeText(name), what);
}

void LoadCheck::fault(const std::string& part, const std::string& what) {
    runtime::log("saved career: %s: %s", part.c_str(), what.c_str());
    if (problem.empty()) {
        problem = part + ": " + what;
    }
}

void LoadCheck::readFailed(String* const name) {
    const std::string reason = profile::lastRecordStoreProblemReason();
    if (profile::lastRecordStoreProblem() == profile::RecordStoreProblem::Damaged) {
        storageDamaged = true;
        if (profile::lastRecordStoreProblemIsOneStore()) {
            fault(name, reason);
        } else {
            fault(std::string(kCareerFilePart), reason);
            wholeFileDamaged = true;
        }
        return;
    }
    unreadable = reason.empty() ? "the disk reported an error" : reason;
    runtime::log("saved career: cannot be read now (store %s: %s)", storeText(name).c_str(),
                 profile::lastRecordStoreProblemText().c_str());
}

LoadCheck* loadCheck() {
    return openCheck;
}

Outcome checkTable(String* const name, const jint length, const Validate& validate) {
    if (name == nullptr) {
        return Outcome::Failed;
    }
    if (openCheck->ended()) {
        return Outcome::Failed;
    }
    Store* const store = Store::openRecordStore(name, 0);
    if (runtime::catchException(runtime::kRecordStoreNotFoundException)) {
        openCheck->missing.push_back(storeText(name));
        return Outcome::Checked;
    }
    if (failed() || store == nullptr) {
        openCheck->readFailed(name);
        return Outcome::Failed;
    }
    if (store->contains(kDataSetRecord) == 0) {
        openCheck->missing.push_back(storeText(name));
        return Outcome::Checked;
    }
    ++openCheck->present;
    const jint size = store->getRecordSize(kDataSetRecord);
    if (failed()) {
        openCheck->readFailed(name);
        return Outcome::Failed;
    }
    if (size != length) {
        openCheck->fault(name, "holds " + std::to_string(size) + " bytes, the game needs " +
                                   std::to_string(length));
        return Outcome::Checked;
    }
    if (validate) {
        ByteArray* const record = runtime::newByteArray(length);
        store->getRecord(kDataSetRecord, record, 0);
        if (failed()) {
            openCheck->readFailed(name);
            return Outcome::Failed;
        }
        if (const char* const what = validate(record)) {
            openCheck->fault(name, what);
        }
    }
    return Outcome::Checked;
}

RecordCapture::RecordCapture() : previous(openCapture) {
    openCapture = this;
}

RecordCapture::~RecordCapture() {
    openCapture = previous;
}

bool capturingRecords() {
    return openCapture != nullptr;
}

bool writeRecord(Store* const store, ByteArray* const table, const jint length) {
    if (openCapture != nullptr) {
        const jint n = std::min(length, table->length);
        const auto* const first = reinterpret_cast<const std::uint8_t*>(table->data());
        openCapture->bytes.insert(openCapture->bytes.end(), first, first + std::max(n, 0));
        return true;
    }
    if (store->contains(kDataSetRecord) != 0) {
        store->setRecord(kDataSetRecord, table, 0, length);
    } else if (store->nextRecordId >= kDataSetRecord) {
        // Record 1 was handed out and lost: a new record would get another id and never be read,
        // one more file at every start. The table goes back into record 1.
        runtime::log("store %s: record %d is gone (its last id is %d); it is made again",
                     storeText(store->path).c_str(), kDataSetRecord, store->nextRecordId);
        store->restoreRecord(kDataSetRecord, table, 0, length);
    } else {
        store->addRecord(table, 0, length);
    }
    return !failed();
}

namespace {

// Builds the defaults and stores them as record 1; false after a failure.
bool storeFirstRun(Store* const store, const TableOf& table, const jint length, const Defaults& defaults) {
    if (defaults) {
        defaults();
    }
    ByteArray* built = table();
    if (built == nullptr || built->length < length) {
        runtime::log("store %s: the first-run table holds %d bytes, the record needs %d",
                     storeText(store->path).c_str(), built != nullptr ? built->length : -1, length);
        return false;
    }
    return writeRecord(store, built, length);
}

} // namespace

Outcome persistTable(String* const name, const bool save, const TableOf& table, const jint length,
                     const Defaults& defaults, Store** const keep, const Validate& validate) {
    if (!save && openCheck != nullptr) {
        return checkTable(name, length, validate);
    }
    Store* store = openStore(name);
    if (store == nullptr) {
        return Outcome::Failed;
    }
    if (keep != nullptr) {
        *keep = store;
    }
    Outcome outcome = Outcome::Failed;
    ByteArray* current = table();
    if (save) {
        if (current == nullptr || current->length < length) {
            runtime::log("store %s: the table holds %d bytes, the record needs %d; nothing is saved",
                         storeText(name).c_str(), current != nullptr ? current->length : -1, length);
            return Outcome::Failed;
        }
        if (!writeRecord(store, current, length)) {
            return Outcome::Failed;
        }
        outcome = Outcome::Saved;
    } else if (store->contains(kDataSetRecord) == 0) {
        if (!storeFirstRun(store, table, length, defaults)) {
            return Outcome::Failed;
        }
        outcome = Outcome::FirstRun;
    } else {
        const jint size = store->getRecordSize(kDataSetRecord);
        if (failed()) {
            return Outcome::Failed;
        }
        if (size != length || current == nullptr || current->length < length) {
            runtime::log(
                "store %s: record %d holds %d bytes, the table needs %d; it is treated as a first run",
                storeText(name).c_str(), kDataSetRecord, size, length);
            if (!storeFirstRun(store, table, length, defaults)) {
                return Outcome::Failed;
            }
            outcome = Outcome::FirstRun;
        } else {
            store->getRecord(kDataSetRecord, current, 0);
            if (failed()) {
                return Outcome::Failed;
            }
            outcome = Outcome::Read;
        }
    }
    // Finishing with the store writes its index only when it changed: a start that only reads
    // costs no write, so a full disk does not keep the settings from being used. A save taken as
    // bytes writes nothing.
    if (!capturingRecords()) {
        store->writeIndexIfChanged();
    }
    return failed() ? Outcome::Failed : outcome;
}

} // namespace datasets

namespace {

using namespace datasets;

// selectionTable byte that holds the user's formation.
constexpr jint kFormationIndexByte = 604;
constexpr jint kUnusedByte = 0xFF;
constexpr jint kEmptySlot = -1;
// A squad slot value that is neither a player nor none, which the loan ending passes over.
constexpr jint kMarkedSlot = 0xFF00;
constexpr jint kByteMask = 0xFF;

String* constantString(const jint n) {
    return runtime::getConstantString(n);
}

GameStatics* s() {
    return statics();
}

// Makes field a zeroed array of length bytes when it is missing.
void ensureTable(runtime::StaticRef<ByteArray>& field, const jint length) {
    if (field == nullptr) {
        field = runtime::newByteArray(length);
    }
}

// The settings' last byte: the first-run sound question's answer, so that it is asked once in a
// programs folder.
constexpr jint kSoundAnswerByte = 3;
constexpr jint kSoundNotAsked = 0;
constexpr jint kSoundAnsweredOn = 1;
constexpr jint kSoundAnsweredOff = 2;
// soundVolumeStep of sound on and off.
constexpr jint kAllSound = 0;
constexpr jint kNoSound = 3;

void buildThreeStatics() {
    ensureTable(s()->threeStatics, kSettingsBytes);
    ByteArray* table = s()->threeStatics;
    (*table)[0] = s()->autoSaveMode;
    (*table)[1] = runtime::i2b(s()->currencyFrameBase);
    (*table)[2] = runtime::i2b(s()->displayOption);
    (*table)[kSoundAnswerByte] = static_cast<runtime::jbyte>(s()->soundQuestionAnswered == 0 ? kSoundNotAsked
                                                             : s()->soundEnabled != 0 ? kSoundAnsweredOn
                                                                                      : kSoundAnsweredOff);
}

// An older build's settings record (three bytes, no sound answer) read into threeStatics, its
// answer byte left at none; false when the store holds no such record. Nothing is written: the
// first save of the settings (the question's answer) writes the whole record.
bool readOlderSettings() {
    datasets::Store* const store = datasets::openStore(s()->threeStaticsStoreName);
    if (store == nullptr || store->contains(datasets::kDataSetRecord) == 0) {
        return false;
    }
    const jint size = store->getRecordSize(datasets::kDataSetRecord);
    if (datasets::failed() || size != kOlderSettingsBytes) {
        return false;
    }
    ensureTable(s()->threeStatics, kSettingsBytes);
    ByteArray* const table = s()->threeStatics;
    (*table)[kSoundAnswerByte] = kSoundNotAsked;
    store->getRecord(datasets::kDataSetRecord, table, 0);
    if (datasets::failed()) {
        return false;
    }
    runtime::log("store %s: settings of an older build, without the sound question's answer: it is asked",
                 datasets::storeText(s()->threeStaticsStoreName).c_str());
    return true;
}

// One step of resetDataSets: when the store called name holds record 1, table() (after make)
// replaces it; false when a step failed, which ends the sequence.
bool resetStore(String* const name, void (*make)(), const datasets::TableOf& table, const jint length) {
    datasets::Store* store = datasets::openStore(name);
    if (store == nullptr) {
        return false;
    }
    if (store->contains(datasets::kDataSetRecord) == 0) {
        return true;
    }
    if (make != nullptr) {
        make();
    }
    ByteArray* fresh = table();
    if (fresh == nullptr || fresh->length < length) {
        runtime::log("store %s: no table of %d bytes to start a new game with",
                     datasets::storeText(name).c_str(), length);
        return false;
    }
    store->setRecord(datasets::kDataSetRecord, fresh, 0, length);
    if (datasets::failed()) {
        return false;
    }
    store->writeIndex();
    return !datasets::failed();
}

} // namespace

void buildDefaultTeamRecords() {
    GameStatics* block = s();
    ByteArray* records = block->teamRecords;
    ByteArray* info = block->teamInfoRecords;
    if (records == nullptr || info == nullptr) {
        runtime::log("database: no team records to fill");
        return;
    }
    const jint teams = std::min(block->teamCount, records->length / kTeamRecordBytes);
    if (info->length < teamInfoBytes(teams)) {
        runtime::log("database: the team information table holds %d bytes, %d teams need %d", info->length,
                     teams, teamInfoBytes(teams));
        return;
    }
    block->writeBuffer = records;
    block->writePos = 0;
    for (jint t = 0; t < teams; ++t) {
        for (jint slot = 0; slot < kSquadSlots; ++slot) {
            core::writeShortBE(slot < kPlayersPerTeam ? kPlayersPerTeam * t + slot : kEmptySlot);
        }
        for (jint k = 0; k < kTeamValuesLength; ++k) {
            core::queueByte((*info)[kTeamValuesBase + kTeamStride * t + k]);
        }
    }
}

void buildDefaultEightByteTable() {
    ensureTable(s()->transferHistory, kTransferTableBytes);
    ByteArray* table = s()->transferHistory;
    (*table)[0] = 0;
    std::fill_n(table->data() + 1, std::min(table->length, kTransferTableBytes) - 1,
                runtime::i2b(kUnusedByte));
}

bool persistThreeByteTable(const jboolean save) {
    // The table is made first, so that a stored record has somewhere to be read into.
    const jint length = std::max(0, kTripletEntryBytes * s()->tripletCount);
    ensureTable(s()->tripletTable, length);
    return datasets::persistTable(
               constantString(kTripletStore), save != 0, [] { return s()->tripletTable.get(); }, length,
               &clearThreeByteTable) != Outcome::Failed;
}

namespace {

jint unsignedShortAt(const ByteArray* const bytes, const jint at) {
    return ((*bytes)[at] & kByteMask) << 8 | ((*bytes)[at + 1] & kByteMask);
}

// A team record's squad slots hold players of the database (a loaned one with the flag bit set),
// none, or the marker the loan ending skips.
const char* teamRecordsFault(ByteArray* const records) {
    const jint players = s()->playerCount;
    for (jint at = 0; at + kTeamRecordBytes <= records->length; at += kTeamRecordBytes) {
        for (jint slot = 0; slot < kSquadSlots; ++slot) {
            const jint value = unsignedShortAt(records, at + 2 * slot);
            if (value != club::kNoId && value != kMarkedSlot && (value & ~club::kFlaggedSlotBit) >= players) {
                return "lists a player that is not a player of the database";
            }
        }
    }
    return nullptr;
}

// A player record's team is a team of the database or none.
const char* playerRecordsFault(ByteArray* const records) {
    const jint teams = s()->teamCount;
    for (jint at = 0; at + kPlayerRecordBytes <= records->length; at += kPlayerRecordBytes) {
        const jint team = unsignedShortAt(records, at + club::player::kTeam);
        if (team != club::kNoId && team >= teams) {
            return "a player's team is not a team of the database";
        }
    }
    return nullptr;
}

// The row of a competition record called name.
const season::StateRecordRow& competitionRow(const char* const name) {
    for (const season::StateRecordRow& row : season::competitionRecordLayout()) {
        if (std::string_view(row.name) == name) {
            return row;
        }
    }
    return season::competitionRecordLayout().front();
}

// Each competition record's size and the user's slot lie in its slots, and the teams it lists
// are teams of the database or none.
const char* competitionRecordsFault(ByteArray* const records) {
    const season::StateRecordRow& size = competitionRow("competitionSize");
    const season::StateRecordRow& user = competitionRow("userCompetitionSlot");
    const season::StateRecordRow& teams = competitionRow("competitionTeams");
    const jint slots = teams.width / 2;
    const jint teamCount = s()->teamCount;
    for (jint at = 0; at + season::kCompetitionRecordBytes <= records->length;
         at += season::kCompetitionRecordBytes) {
        const jint entrants = (*records)[at + size.offset];
        if (entrants < 0 || entrants > slots) {
            return "a competition's size lies outside its slots";
        }
        const jint userSlot = (*records)[at + user.offset];
        if (userSlot < -1 || userSlot >= slots) {
            return "the user's competition slot lies outside its slots";
        }
        for (jint slot = 0; slot < slots; ++slot) {
            const jint team = runtime::i2s(unsignedShortAt(records, at + teams.offset + 2 * slot));
            if (team != -1 && (team < 0 || team >= teamCount)) {
                return "a competition lists a team that is not a team of the database";
            }
        }
    }
    return nullptr;
}

} // namespace

bool persistTeamRecords(const jboolean save) {
    return datasets::persistTable(
               constantString(kTeamStore), save != 0, [] { return s()->teamRecords.get(); },
               kTeamRecordBytes * s()->teamCount, &buildDefaultTeamRecords, nullptr,
               &teamRecordsFault) != Outcome::Failed;
}

bool persistPlayerRecords(const jboolean save) {
    return datasets::persistTable(
               constantString(kPlayerStore), save != 0, [] { return s()->playerRecords.get(); },
               kPlayerRecordBytes * s()->playerCount, &buildDefaultPlayerRecords, nullptr,
               &playerRecordsFault) != Outcome::Failed;
}

bool persistEightByteTable(const jboolean save) {
    datasets::Store* store = nullptr;
    const Outcome outcome = datasets::persistTable(
        constantString(kTransferStore), save != 0, [] { return s()->transferHistory.get(); },
        kTransferTableBytes, &buildDefaultEightByteTable, &store);
    if (outcome == Outcome::Checked) {
        return true;
    }
    s()->eightByteTableStore = store;
    // The count follows the table whether it was read or built afresh.
    if (outcome != Outcome::Read && outcome != Outcome::FirstRun) {
        return outcome != Outcome::Failed;
    }
    const jint count = (*s()->transferHistory)[0] & kByteMask;
    if (count > kTransferEntries) {
        runtime::log("store %s: %d transfer entries, at most %d fit; %d are used",
                     datasets::storeText(constantString(kTransferStore)).c_str(), count, kTransferEntries,
                     kTransferEntries);
    }
    s()->transferHistoryCount = std::min(count, kTransferEntries);
    return true;
}

bool persistThreeStatics(const jboolean save) {
    if (save != 0) {
        buildThreeStatics();
    }
    if (save == 0 && readOlderSettings()) {
        // Read as a record of its own (below).
    } else {
        const Outcome outcome = datasets::persistTable(
            s()->threeStaticsStoreName, save != 0,
            [] {
                ensureTable(s()->threeStatics, kSettingsBytes);
                return s()->threeStatics.get();
            },
            kSettingsBytes, &buildThreeStatics);
        if (outcome != Outcome::Read) {
            return outcome != Outcome::Failed;
        }
    }
    ByteArray* table = s()->threeStatics;
    s()->autoSaveMode = (*table)[0];
    s()->currencyFrameBase = (*table)[1];
    // The currency shown is the one chosen (the options keep the glyph base and the currency
    // equal): left at the first, the relaunched game named euro over the chosen glyph and
    // converted every amount into euro.
    const runtime::IntArray* const rates = s()->ratioTable;
    if (rates != nullptr && rates->inBounds(s()->currencyFrameBase)) {
        s()->ratioNumeratorIndex = s()->currencyFrameBase;
    }
    s()->displayOption = (*table)[2];
    const jint answer = (*table)[kSoundAnswerByte];
    if (answer == kSoundAnsweredOn || answer == kSoundAnsweredOff) {
        s()->soundQuestionAnswered = 1;
        s()->soundEnabled = answer == kSoundAnsweredOn ? 1 : 0;
        s()->soundVolumeStep = answer == kSoundAnsweredOn ? kAllSound : kNoSound;
    } else {
        // None yet, or a value no build writes: the question is asked.
        s()->soundQuestionAnswered = 0;
    }
    return true;
}

bool persistTable4608(const jboolean save) {
    ensureTable(s()->fixtureStore, kTable4608Bytes);
    return datasets::persistTable(
               constantString(kTable4608Store), save != 0, [] { return s()->fixtureStore.get(); },
               kTable4608Bytes) != Outcome::Failed;
}

bool persistTable1110(const jboolean save) {
    ensureTable(s()->competitionRecords, kTable1110Bytes);
    return datasets::persistTable(
               s()->table1110StoreName, save != 0, [] { return s()->competitionRecords.get(); },
               s()->competitionRecords->length, {}, nullptr, &competitionRecordsFault) != Outcome::Failed;
}

bool persistTable6342(const jboolean save) {
    ensureTable(s()->stateRecords302, kTable6342Bytes);
    return datasets::persistTable(
               constantString(kTable6342Store), save != 0, [] { return s()->stateRecords302.get(); },
               s()->stateRecords302->length) != Outcome::Failed;
}

bool persistSetupRecord(const jboolean save) {
    ensureTable(s()->selectionTable, kSetupRecordBytes);
    const Outcome outcome = datasets::persistTable(
        constantString(kSetupStore), save != 0, [] { return s()->selectionTable.get(); }, kSetupRecordBytes,
        [] { frameworkServices().resetSetupRecord(1); });
    if (outcome == Outcome::Read) {
        s()->formationIndex = (*s()->selectionTable)[kFormationIndexByte];
        club::restoreCoachCandidates();
    }
    return outcome != Outcome::Failed;
}

bool persistTeamByteTable(const jboolean save) {
    ensureTable(s()->teamByteTable, kTeamByteTableBytes);
    const jint place = 2 * s()->userTeam;
    const bool userPlace = s()->teamByteTable->inBounds(place);
    if (save != 0 && userPlace) {
        (*s()->teamByteTable)[place] = s()->currentTeamByte;
    }
    const Outcome outcome = datasets::persistTable(
        constantString(kTeamByteStore), save != 0, [] { return s()->teamByteTable.get(); },
        kTeamByteTableBytes);
    if (outcome == Outcome::Read && userPlace) {
        s()->currentTeamByte = (*s()->teamByteTable)[place];
    }
    return outcome != Outcome::Failed;
}

bool persistStateRecord(const jboolean save) {
    ensureTable(s()->stateRecord, s()->stateRecordLength);
    if (save != 0) {
        packStateRecord();
    }
    const Outcome outcome = datasets::persistTable(
        constantString(kStateStore), save != 0, [] { return s()->stateRecord.get(); },
        s()->stateRecord->length);
    if (outcome == Outcome::Read) {
        unpackStateRecord();
    }
    return outcome != Outcome::Failed;
}

namespace {

// A new game's first saved-game record, packed from the statics after the new-game set-up.
void addFirstSavedGame() {
    datasets::persistTable(
        s()->gameRecordStoreName, false, [] { return s()->saveRecordBuffer.get(); }, kSavedGameBytes,
        [] {
            // The reset draws from the game's generator; the first run's other stores (the
            // players' generated statuses) are made from the generator as it was, whatever the
            // saved game's first record holds.
            runtime::java_util_Random* const generator = s()->gameRandom;
            const runtime::jlong seed = generator != nullptr ? generator->seed : 0;
            infoScreenServices().resetCareer();
            if (runtime::java_util_Random* const after = s()->gameRandom; after != nullptr) {
                after->seed = seed;
            }
            s()->saveRecordBuffer = runtime::newByteArray(kSavedGameBytes);
            season::packSaveRecord();
        });
    s()->saveRecordBuffer = nullptr;
}

// The game's stores, in the order a new game rewrites them: the store's name; for resetDataSets
// what makes the new table (nothing: the table as it stands), the table and the record's length;
// for createRecordStores what stores the first record of an empty store.
struct GameStore {
    String* (*name)();
    void (*make)();
    ByteArray* (*table)();
    jint (*length)();
    void (*firstRun)();
};
constexpr GameStore kGameStores[] = {
    {[] { return constantString(kStateStore); },
     [] { s()->stateRecord = runtime::newByteArray(s()->stateRecordLength); },
     [] { return s()->stateRecord.get(); }, [] { return s()->stateRecordLength; },
     [] { persistStateRecord(0); }},
    {[] { return constantString(kTeamByteStore); },
     [] { s()->teamByteTable = runtime::newByteArray(kTeamByteTableBytes); },
     [] { return s()->teamByteTable.get(); }, [] { return kTeamByteTableBytes; },
     [] { persistTeamByteTable(0); }},
    {[] { return s()->gameRecordStoreName.get(); },
     [] {
         infoScreenServices().resetCareer();
         s()->saveRecordBuffer = runtime::newByteArray(kSavedGameBytes);
         frameworkServices().loadGameDatabase();
     },
     [] { return s()->saveRecordBuffer.get(); }, [] { return kSavedGameBytes; }, &addFirstSavedGame},
    {[] { return s()->table1110StoreName.get(); },
     [] { s()->competitionRecords = runtime::newByteArray(kTable1110Bytes); },
     [] { return s()->competitionRecords.get(); }, [] { return kTable1110Bytes; },
     [] { persistTable1110(0); }},
    {[] { return constantString(kTable4608Store); },
     [] { s()->fixtureStore = runtime::newByteArray(kTable4608Bytes); },
     [] { return s()->fixtureStore.get(); }, [] { return kTable4608Bytes; }, [] { persistTable4608(0); }},
    {[] { return constantString(kTable6342Store); },
     [] { s()->stateRecords302 = runtime::newByteArray(kTable6342Bytes); },
     [] { return s()->stateRecords302.get(); }, [] { return kTable6342Bytes; }, [] { persistTable6342(0); }},
    {[] { return constantString(kSetupStore); },
     [] {
         // The table keeps its room beyond the record for the random picks.
         const jint length = s()->selectionTable != nullptr ? s()->selectionTable->length : 0;
         s()->selectionTable = runtime::newByteArray(std::max(length, kSetupRecordBytes));
     },
     [] { return s()->selectionTable.get(); }, [] { return kSetupRecordBytes; },
     [] { persistSetupRecord(0); }},
    {[] { return constantString(kTeamStore); }, nullptr, [] { return s()->teamRecords.get(); },
     [] { return kTeamRecordBytes * s()->teamCount; }, [] { persistTeamRecords(0); }},
    {[] { return constantString(kPlayerStore); }, nullptr, [] { return s()->playerRecords.get(); },
     [] { return kPlayerRecordBytes * s()->playerCount; }, [] { persistPlayerRecords(0); }},
    {[] { return s()->inboxStoreName.get(); }, nullptr,
     [] { return runtime::newByteArray(kInboxRecordBytes); }, [] { return kInboxRecordBytes; },
     [] { persistInbox(0); }},
    {[] { return constantString(kTripletStore); }, &clearThreeByteTable,
     [] { return s()->tripletTable.get(); }, [] { return kTripletEntryBytes * s()->tripletCount; },
     [] { persistThreeByteTable(0); }},
    {[] { return constantString(kProfileStore); }, nullptr,
     [] { return runtime::newByteArray(kManagerProfileBytes); }, [] { return kManagerProfileBytes; },
     [] { persistManagerProfile(0, 0); }},
    {[] { return constantString(kTransferStore); },
     [] { s()->transferHistory = runtime::newByteArray(kTransferTableBytes); },
     [] { return s()->transferHistory.get(); }, [] { return kTransferTableBytes; },
     [] { persistEightByteTable(0); }},
};

// True when the store called name opens and holds no record 1 (a store that cannot be opened is
// left alone).
bool needsFirstRecord(String* const name) {
    datasets::Store* const store = datasets::openStore(name);
    return store != nullptr && store->contains(datasets::kDataSetRecord) == 0;
}

} // namespace

void resetDataSets() {
    setDamagedCareerAside();
    // A new game's records replace the old ones all together, or not at all.
    profile::RecordStoreTransaction transaction;
    for (const GameStore& store : kGameStores) {
        if (!resetStore(store.name(), store.make, store.table, store.length())) {
            transaction.rollBack();
            break;
        }
    }
    s()->saveRecordBuffer = nullptr;
}

void createRecordStores() {
    setDamagedCareerAside();
    CareerWrite transaction;
    for (const GameStore& store : kGameStores) {
        if (needsFirstRecord(store.name())) {
            store.firstRun();
        }
    }
    // The composite record too, from the statics as they stand: a load finds every store of a
    // career, or none.
    if (needsFirstRecord(constantString(kCompositeStore))) {
        persistCompositeRecord(0);
    }
}

} // namespace game::resources
