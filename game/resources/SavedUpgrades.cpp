// The club's upgrades in the saved career (see SavedUpgrades.h).
#include "game/resources/SavedUpgrades.h"

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/resources/DataSetStore.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::resources {

namespace {

using runtime::jint;

// Record: three 32-bit big-endian figures.
constexpr jint kBoughtAt = 0;
constexpr jint kCostAt = 4;
constexpr jint kLevelAt = 8;
constexpr jint kRecordBytes = 12;

void putIntBE(runtime::ByteArray* const record, const jint at, const jint value) {
    for (jint i = 0; i < 4; ++i) {
        (*record)[at + i] = static_cast<runtime::jbyte>(value >> (8 * (3 - i)));
    }
}

// Both saved records hold three 32-bit big-endian figures, made at first use in their slot.
constexpr jint kFigureBytes = 4;
runtime::ByteArray* figureRecord(runtime::StaticRef<runtime::ByteArray>& slot) {
    if (slot == nullptr) {
        slot = runtime::newByteArray(3 * kFigureBytes);
    }
    return slot;
}

void packFigures(runtime::ByteArray* const record, const jint first, const jint second, const jint third) {
    putIntBE(record, 0, first);
    putIntBE(record, kFigureBytes, second);
    putIntBE(record, 2 * kFigureBytes, third);
}

runtime::ByteArray* record() {
    return figureRecord(statics()->upgradeRecord);
}

void pack(const jint bought, const jint cost, const jint level) {
    static_assert(kBoughtAt == 0 && kCostAt == kFigureBytes && kLevelAt == 2 * kFigureBytes);
    packFigures(record(), bought, cost, level);
}

// The figures a career starts with.
void packReset() {
    pack(0, season::kFirstUpgradeCost, 0);
}

void unpack() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const table = record();
    const jint bought = core::readIntBE(table, kBoughtAt);
    const jint cost = core::readIntBE(table, kCostAt);
    const jint level = core::readIntBE(table, kLevelAt);
    if (bought < 0 || cost <= 0 || level < 0) {
        runtime::log("saved upgrades: %d bought, price %d, level %d cannot be; a new career's are taken",
                     bought, cost, level);
        packReset();
        unpack();
        return;
    }
    s->upgradesBought = bought;
    s->upgradeCost = cost;
    s->upgradeLevelB = level;
}

// The ground fund's record: the gate money taken, the money spent on upgrades and the fund's
// budget (the gate money again), 32-bit big-endian each.
constexpr jint kFundIncomeAt = 0;
constexpr jint kFundSpentAt = 4;
constexpr jint kFundBudgetAt = 8;
constexpr jint kFundRecordBytes = 12;

runtime::ByteArray* fundTable() {
    return figureRecord(statics()->fundRecord);
}

void packFund(const jint income, const jint spent, const jint budget) {
    static_assert(kFundIncomeAt == 0 && kFundSpentAt == kFigureBytes && kFundBudgetAt == 2 * kFigureBytes);
    packFigures(fundTable(), income, spent, budget);
}

// A career saved before the fund was kept starts it empty, as the loads of that time did.
void packFundReset() {
    packFund(0, 0, 0);
}

void unpackFund() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const table = fundTable();
    s->transferIncome = core::readIntBE(table, kFundIncomeAt);
    s->transferSpent = core::readIntBE(table, kFundSpentAt);
    s->transferBudget = core::readIntBE(table, kFundBudgetAt);
}

// A store that older saves lack: its check counts it neither present nor missing.
bool checkOptionalStore(runtime::String* const name, const jint bytes) {
    datasets::LoadCheck* const check = datasets::loadCheck();
    const std::size_t missingBefore = check->missing.size();
    const datasets::Outcome outcome = datasets::checkTable(name, bytes);
    if (check->missing.size() > missingBefore) {
        check->missing.pop_back();
    }
    return outcome != datasets::Outcome::Failed;
}

} // namespace

bool persistGroundFund(const jboolean save) {
    runtime::String* const name = runtime::newStringFromCString(kGroundFundStoreName);
    if (datasets::loadCheck() != nullptr && save == 0) {
        return checkOptionalStore(name, kFundRecordBytes);
    }
    if (save != 0) {
        const GameStatics* const s = statics();
        packFund(s->transferIncome, s->transferSpent, s->transferBudget);
    }
    const datasets::Outcome outcome = datasets::persistTable(
        name, save != 0, [] { return fundTable(); }, kFundRecordBytes, &packFundReset);
    if (outcome == datasets::Outcome::Read || outcome == datasets::Outcome::FirstRun) {
        unpackFund();
    }
    return outcome != datasets::Outcome::Failed;
}

bool persistUpgrades(const jboolean save) {
    runtime::String* const name = runtime::newStringFromCString(kUpgradeStoreName);
    if (datasets::loadCheck() != nullptr && save == 0) {
        // An older save without the store is whole: its figures are a new career's.
        return checkOptionalStore(name, kRecordBytes);
    }
    if (save != 0) {
        const GameStatics* const s = statics();
        pack(s->upgradesBought, s->upgradeCost, s->upgradeLevelB);
    }
    const datasets::Outcome outcome = datasets::persistTable(
        name, save != 0, [] { return record(); }, kRecordBytes, &packReset);
    if (outcome == datasets::Outcome::Read || outcome == datasets::Outcome::FirstRun) {
        unpack();
    }
    return outcome != datasets::Outcome::Failed;
}

} // namespace game::resources
