// The squad settings load (see SquadSettings.h).
#include "game/screens/menus/squad/SquadSettings.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/Sound.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"

namespace game::menus {

namespace {

using runtime::jint;

// Byte offsets in selectionTable: flag A at 16, flag B at 17, then 30 slots of 3 settings from 18,
// so kSettingsEnd is 18 + 30 * 3 = 108, where the 16-byte squad entries begin.
constexpr jint kFlagA = 16;
constexpr jint kFlagB = 17;
constexpr jint kSettings = 18;
constexpr jint kSlots = 30;
constexpr jint kSettingsPerSlot = 3;
constexpr jint kSettingsEnd = kSettings + kSlots * kSettingsPerSlot;
// Entry e spans bytes 108 + 16 e to 123 + 16 e, with its id in the first two bytes big-endian and
// its value at byte 15. Entry 29 ends at 587, well inside the 804-byte minimum whose last byte,
// 803, is the filled marker.
constexpr jint kEntries = 108;
constexpr jint kEntryBytes = 16;
constexpr jint kEntryValue = 15;
constexpr jint kFilledMarker = 803;
constexpr jint kTableBytes = 804;
constexpr jint kHighestSetting = 13;
constexpr jint kDefaultSetting = 11;
constexpr jint kCounterStep = 2;
// Entry ids read unsigned, so an empty slot (-1) matches none.
constexpr jint kUnsignedShort = 0xFFFF;
// The console line of a repaired setting.
constexpr jint kRepairConstant = 157;
constexpr runtime::HandlerEntry kConsoleHandlers[] = {{runtime::kException, 0, 1}, {}};

// True only when all 90 setting bytes and byte 803 are zero, which load takes as a table that was
// never written.
bool neverFilled(const runtime::ByteArray& table) {
    for (jint i = kSettings; i < kSettingsEnd; ++i) {
        if (table[i] != 0) {
            return false;
        }
    }
    return table[kFilledMarker] == 0;
}

// The byte-15 value of the first squad entry holding player, 0 when none does.
jint entryValueOf(const runtime::ByteArray& table, const jint player) {
    // Example: entry 2 starts at 108 + 32 = 140, so its id is bytes 140 and 141 and its value is
    // byte 155; the value comes back as a signed byte.
    for (jint e = 0; e < kSlots; ++e) {
        const jint at = kEntries + e * kEntryBytes;
        if ((core::readShortBE(&table, at) & kUnsignedShort) == player) {
            return table[at + kEntryValue];
        }
    }
    return 0;
}

} // namespace

void loadSquadSettings() {
    GameStatics* const s = statics();
    runtime::ByteArray* const table = s->selectionTable;
    // A missing or short table leaves every static untouched, so the tables from an earlier load
    // stay in use.
    if (table == nullptr || table->length < kTableBytes) {
        runtime::log("loadSquadSettings: the club plan holds %d of its %d bytes; nothing is loaded",
                     table != nullptr ? table->length : 0, kTableBytes);
        return;
    }
    if (neverFilled(*table)) {
        (*table)[kFlagA] = 0;
        (*table)[kFlagB] = 1;
        for (jint i = kSettings; i < kSettingsEnd; ++i) {
            (*table)[i] = kDefaultSetting;
        }
    }
    // Only a byte of exactly 1 sets a flag; any other value reads as off.
    s->settingsFlagA = (*table)[kFlagA] == 1;
    s->settingsFlagB = (*table)[kFlagB] == 1;
    // Each load makes a fresh 30-row array. Row r copies bytes 18 + 3r to 20 + 3r; for example,
    // row 4 copies bytes 30 to 32.
    runtime::ObjectArray* const rows = runtime::newObjectArray(kSlots);
    s->slotSettings = rows;
    s->slotSettingsCounter = 0;
    for (jint r = 0; r < kSlots; ++r) {
        runtime::ByteArray* const row = runtime::newByteArray(kSettingsPerSlot);
        (*s->slotSettings)[r] = row;
        for (jint k = 0; k < kSettingsPerSlot; ++k) {
            const jint at = kSettings + kSettingsPerSlot * r + k;
            jint value = (*s->selectionTable)[at];
            // A stored byte of 128 or more reads as negative here, so it is repaired the same way
            // as one above 13.
            if (value < 0 || value > kHighestSetting) {
                core::printConstantLine(kRepairConstant, value, true);
                // If printing the line leaves an exception with no handler, the load stops at this
                // setting. Later rows are not made, slotSettingsCounter stays at 2 per finished
                // row, and squadPlayerValues keeps its old array.
                if (runtime::checkException(0) != 0 && runtime::findHandler(kConsoleHandlers) < 0) {
                    return;
                }
                value = kDefaultSetting;
                (*s->selectionTable)[at] = static_cast<runtime::jbyte>(value);
            }
            (*row)[k] = static_cast<runtime::jbyte>(value);
        }
        // The counter goes up by two for each finished row, so a full load leaves it at 60.
        s->slotSettingsCounter += kCounterStep;
    }
    s->squadPlayerValues = runtime::newShortArray(kSlots);
    // With no user club, the new array is not filled from the entries.
    if (club::isNoClub(s->userTeam)) {
        return;
    }
    for (jint slot = 0; slot < kSlots; ++slot) {
        const jint player = club::getTeamPlayerId(s->userTeam, slot);
        (*s->squadPlayerValues)[slot] = runtime::i2s(entryValueOf(*s->selectionTable, player));
    }
}

void saveSquadSettings() {
    GameStatics* const s = statics();
    runtime::ByteArray* const table = s->selectionTable;
    if (table == nullptr || table->length < kTableBytes) {
        runtime::log("saveSquadSettings: the club plan holds %d of its %d bytes; nothing is saved",
                     table != nullptr ? table->length : 0, kTableBytes);
        return;
    }
    (*table)[kFlagA] = static_cast<runtime::jbyte>(s->settingsFlagA != 0 ? 1 : 0);
    (*table)[kFlagB] = static_cast<runtime::jbyte>(s->settingsFlagB != 0 ? 1 : 0);
    // Stays true only if every one of the 90 written settings is 11. A missing row, or an index
    // outside a row, is written as 11 and so counts as default.
    bool allDefault = true;
    const runtime::ObjectArray* const rows = s->slotSettings;
    for (jint r = 0; r < kSlots; ++r) {
        const auto* const row = rows != nullptr && rows->inBounds(r)
                                    ? static_cast<const runtime::ByteArray*>((*rows)[r])
                                    : nullptr;
        for (jint k = 0; k < kSettingsPerSlot; ++k) {
            const jint value = row != nullptr && row->inBounds(k) ? (*row)[k] : kDefaultSetting;
            (*table)[kSettings + kSettingsPerSlot * r + k] = static_cast<runtime::jbyte>(value);
            allDefault = allDefault && value == kDefaultSetting;
        }
    }
    // Slots are walked up to the shorter of 30 and the values array. Each slot's value goes to the
    // first entry whose id matches that slot's player, which is the same entry entryValueOf reads.
    const runtime::ShortArray* const values = s->squadPlayerValues;
    if (values != nullptr && !club::isNoClub(s->userTeam)) {
        for (jint slot = 0; slot < kSlots && slot < values->length; ++slot) {
            const jint player = club::getTeamPlayerId(s->userTeam, slot);
            // A member without an entry of his own keeps his value unsaved: writing it anywhere
            // else would change another member's entry.
            for (jint e = 0; e < kSlots; ++e) {
                const jint at = kEntries + e * kEntryBytes;
                if ((core::readShortBE(table, at) & kUnsignedShort) == player) {
                    (*table)[at + kEntryValue] = static_cast<runtime::jbyte>((*values)[slot]);
                    break;
                }
            }
        }
    }
    (*table)[kFilledMarker] = static_cast<runtime::jbyte>(allDefault ? 1 : 0);
}

} // namespace game::menus
