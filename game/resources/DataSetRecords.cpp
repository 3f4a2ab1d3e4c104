// The data sets whose records have a layout of their own: the team sheet, the composite record,
// the manager profile, the inbox and the state record.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ClubDatabaseServices.h"
#include "game/resources/DataSetStore.h"
#include "game/resources/DataSets.h"
#include "profile/RecordStore.h"
#include "profile/Thread.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::resources {

using namespace game::club;
using namespace game::core;

using runtime::ByteArray;
using runtime::IntArray;
using runtime::jbyte;
using runtime::jchar;
using runtime::ObjectArray;
using runtime::String;

namespace {

using namespace datasets;

// Index in the constant pool of the text that dateText appends after the digits.
constexpr jint kEmptyTextConstant = 1;
// Index in the constant pool of the text that dateText puts before a one-digit value.
constexpr jint kLeadingZeroConstant = 13;
// The team sheet opens its store for any application, read-only.
constexpr jint kAuthModeAny = 1;

constexpr jint kByteMask = 0xFF;
constexpr jint kNibbleMask = 0x0F;
constexpr jint kBitsPerByte = 8;
constexpr jint kIntBytes = 4;
// Clears the top bit of a squad slot's 16-bit player id, so bytes 80 2A and 00 2A both name player
// 42.
constexpr jint kPlayerIdMask = 0x7FFF;

// The team sheet's head: the team's name (a length byte, 20 characters), its code, its kit bytes,
// the two nibbles of its sheet byte, and the tactics block of selectionTable.
constexpr jint kSheetNameChars = 20;
constexpr jint kSheetName = 1;
constexpr jint kSheetCode = 21;
constexpr jint kSheetKit = 24;
constexpr jint kSheetHighNibble = 28;
constexpr jint kSheetLowNibble = 29;
constexpr jint kSheetTactics = 31;
// The 110 tactics bytes are copied from selectionTable bytes 604 to 713 into sheet bytes 31 to
// 140.
constexpr jint kTacticsFirst = 604;
constexpr jint kTacticsBytes = 110;
// A squad slot: its selectionTable entry's first two bytes, the record's skills and flags, the
// height and weight, the position mask, the appearance code, the slot, the age and the name.
constexpr jint kSlotEntries = 108;
// The selectionTable entry of squad slot i starts at byte 108 + 16 * i, so slot 2 starts at 140.
// Only its first two bytes reach the sheet.
constexpr jint kSlotEntryBytes = 16;
constexpr jint kSlotSkills = 2;
constexpr jint kRecordSkills = 4;
constexpr jint kRecordSkillBytes = 9;
constexpr jint kSlotBody = 11;
constexpr jint kSlotPositionMask = 13;
constexpr jint kSlotAppearance = 17;
constexpr jint kSlotNumber = 18;
constexpr jint kSlotAge = 19;
constexpr jint kSlotNameLength = 20;
constexpr jint kSlotName = 21;

// The manager profile: two length bytes (twice the number of characters), the characters of both
// name parts as two bytes each, then four signed bytes. 27 characters fill the 60 bytes.
constexpr jint kProfileNameChars = (kManagerProfileBytes - 2 - 4) / 2;
// The stored birth-year byte is an offset from this year. A byte of 40 becomes the year text for
// 1987.
constexpr jint kProfileFirstYear = 1947;

// The state record: five counters and a word, big-endian, then the fields at computed positions.
constexpr jint kStateCounters = 5;
// The five counters fill bytes 0 to 19 as big-endian ints, so the word follows at byte 20. The
// first array starts at byte 24.
constexpr jint kStateWordAt = 20;
constexpr jint kFirstStateArrayAt = 24;

// Shorthand for the running block's statics, which every function below reads and writes.
GameStatics* s() {
    return statics();
}

// object as an array of class Id, or null.
template <typename Array> Array* arrayOf(runtime::Object* const object) {
    // Only an exact class-id match is accepted. Null, or an object of any other class, gives null,
    // so callers can skip such entries.
    return object != nullptr && object->classId == Array::kClassId ? static_cast<Array*>(object) : nullptr;
}

// Bounds-checked stores and loads of a record's bytes.
void putByte(ByteArray* const record, const jint at, const jint value) {
    // A store outside the record is dropped without notice. The record itself must not be null
    // here.
    if (record->inBounds(at)) {
        (*record)[at] = runtime::i2b(value);
    }
}
jint byteAt(ByteArray* const record, const jint at) {
    // Reads sign-extend the stored byte, so callers mask with 0xFF when they want 0 to 255. A null
    // record, or a position out of range, reads as 0.
    return record != nullptr && record->inBounds(at) ? (*record)[at] : 0;
}
void putIntBE(ByteArray* const record, const jint at, const jint value) {
    for (jint k = 0; k < kIntBytes; ++k) {
        // Writes the most significant byte first. 0x0102032C becomes 01 02 03 2C. The i2b call
        // keeps only the low eight bits of each shifted value.
        putByte(record, at + k, value >> (kBitsPerByte * (kIntBytes - 1 - k)));
    }
}
jint intBEAt(ByteArray* const record, const jint at) {
    // The value is gathered in an unsigned int so that shifting into the top bit stays defined.
    // Bytes 00 00 01 2C give 300, and missing bytes count as 0.
    std::uint32_t value = 0;
    for (jint k = 0; k < kIntBytes; ++k) {
        value = (value << kBitsPerByte) | static_cast<std::uint32_t>(byteAt(record, at + k) & kByteMask);
    }
    return static_cast<jint>(value);
}
void putIntLE(ByteArray* const record, const jint at, const jint value) {
    for (jint k = 0; k < kIntBytes; ++k) {
        // Writes the least significant byte first, so 300 is stored as 2C 01 00 00.
        putByte(record, at + k, value >> (kBitsPerByte * k));
    }
}
jint intLEAt(ByteArray* const record, const jint at) {
    std::uint32_t value = 0;
    // Walks from the last byte down, so the byte at at + 3 ends up most significant. 2C 01 00 00
    // reads back as 300.
    for (jint k = kIntBytes - 1; k >= 0; --k) {
        value = (value << kBitsPerByte) | static_cast<std::uint32_t>(byteAt(record, at + k) & kByteMask);
    }
    return static_cast<jint>(value);
}

// Copies array element by element into stateRecord from position, or back (sign-extending a
// byte into a wider element); elements that would lie outside the record are not copied.
template <typename Array>
void copyWithStateRecord(Array* const array, const jint position, const bool toRecord) {
    ByteArray* record = s()->stateRecord;
    // Does nothing when either array is null. Elements before the first out-of-range position are
    // still copied.
    for (jint i = 0; array != nullptr && record != nullptr && i < array->length; ++i) {
        if (!record->inBounds(position + i)) {
            return;
        }
        if (toRecord) {
            (*record)[position + i] = runtime::i2b((*array)[i]);
        } else {
            (*array)[i] = (*record)[position + i];
        }
    }
}

// ---- The team sheet ----

// Writes the head and the squad slots into teamSheet; false (logged) when the team, the user's
// team or the tables they need are missing.
bool buildTeamSheet() {
    // The sheet's head describes the team at teamListIndex in leagueTeamOrder. The squad slots,
    // however, come from userTeam's record in teamRecords.
    GameStatics* block = s();
    ByteArray* sheet = block->teamSheet;
    ByteArray* info = block->teamInfoRecords;
    ByteArray* setup = block->selectionTable;
    ByteArray* teams = block->teamRecords;
    const runtime::ShortArray* order = block->leagueTeamOrder;
    if (order == nullptr || !order->inBounds(block->teamListIndex)) {
        runtime::log("team sheet: no team at list place %d", block->teamListIndex);
        return false;
    }
    const jint team = (*order)[block->teamListIndex];
    const jint user = block->userTeam;
    // These length checks allow the unchecked reads of info, setup and teams below. Every kit,
    // nibble, slot-entry and two-byte player-id index stays under the lengths tested here.
    if (info == nullptr || info->length < teamInfoBytes(block->teamCount) || setup == nullptr ||
        teams == nullptr || team < 0 || team >= block->teamCount || user < 0 || user >= block->teamCount ||
        setup->length < kSlotEntries + kSlotEntryBytes * kSquadSlots ||
        teams->length < kTeamRecordBytes * block->teamCount) {
        runtime::log("team sheet: team %d or the user's team %d is not in the database", team, user);
        return false;
    }
    String* name = club::nameOf(team, club::kTeamName);
    // The length byte holds the full name length, even when only the first 20 characters are
    // copied. Each character keeps just its low byte.
    putByte(sheet, 0, name->length());
    for (jint c = 0; c < std::min(name->length(), kSheetNameChars); ++c) {
        putByte(sheet, kSheetName + c, name->charAt(c));
    }
    // A team without a code string leaves the code bytes of the sheet as they were.
    String* code = block->teamCodes != nullptr && block->teamCodes->inBounds(team)
                       ? arrayOf<String>((*block->teamCodes)[team])
                       : nullptr;
    for (jint c = 0; code != nullptr && c < std::min(code->length(), kTeamCodeLength); ++c) {
        putByte(sheet, kSheetCode + c, code->charAt(c));
    }
    for (jint k = 0; k < kTeamKitLength; ++k) {
        putByte(sheet, kSheetKit + k, (*info)[kTeamKitBase + kTeamStride * team + k]);
    }
    // The sheet byte is split into two values. 0x5A gives 5 at byte 28 and 10 at byte 29. The
    // masks also undo the sign extension of bytes above 0x7F.
    const jint nibbles = (*info)[kTeamSheetNibbleBase + kTeamStride * team];
    putByte(sheet, kSheetHighNibble, (nibbles >> 4) & kNibbleMask);
    putByte(sheet, kSheetLowNibble, nibbles & kNibbleMask);
    // byteAt lets a short selectionTable yield zeros instead of failing. The length check above
    // does not cover offset 604.
    for (jint k = 0; k < kTacticsBytes; ++k) {
        putByte(sheet, kSheetTactics + k, byteAt(setup, kTacticsFirst + k));
    }
    // Squad slots follow the head back to back. Each advances by the empty-slot or player-slot
    // size, so the position of any slot depends on the ones before it.
    jint at = kTeamSheetHeadBytes;
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        // The id is read high byte first and cast to a signed 16-bit value. FF FF therefore
        // becomes -1, the marker for an empty slot.
        const jint id =
            static_cast<runtime::jshort>((((*teams)[kTeamRecordBytes * user + 2 * slot] & kByteMask) << 8) |
                                         ((*teams)[kTeamRecordBytes * user + 2 * slot + 1] & kByteMask));
        const jint player = id & kPlayerIdMask;
        // Both player tables must be long enough to hold the whole record of this player before
        // any byte of it is read.
        const bool known = id != -1 && player < block->playerCount && block->playerRecords != nullptr &&
                           block->playerRecords->length >= kPlayerRecordBytes * (player + 1) &&
                           block->playerInfoRecords != nullptr &&
                           block->playerInfoRecords->length >= kPlayerInfoBytes * (player + 1);
        if (!known) {
            // An empty slot (id -1) is expected and not logged. Only an id pointing outside the
            // database is logged.
            if (id != -1) {
                runtime::log("team sheet: slot %d holds player %d, who is not in the database", slot, player);
            }
            // An empty slot is marked FF FF. The rest of its bytes keep whatever the sheet held
            // before.
            putByte(sheet, at, kByteMask);
            putByte(sheet, at + 1, kByteMask);
            at += kTeamSheetEmptySlotBytes;
            continue;
        }
        putByte(sheet, at, (*setup)[kSlotEntries + kSlotEntryBytes * slot]);
        putByte(sheet, at + 1, (*setup)[kSlotEntries + kSlotEntryBytes * slot + 1]);
        // Player slot layout: bytes 0 and 1 from the slot entry, 2 to 10 the nine skills from
        // record offset 4, 11 and 12 height and weight, 13 to 16 the position mask, 17 appearance,
        // 18 the slot number, 19 age, 20 the name length, 21 on the name.
        for (jint k = 0; k < kRecordSkillBytes; ++k) {
            putByte(sheet, at + kSlotSkills + k,
                    (*block->playerRecords)[kPlayerRecordBytes * player + kRecordSkills + k]);
        }
        ByteArray* playerInfo = block->playerInfoRecords;
        const jint e = kPlayerInfoBytes * player;
        putByte(sheet, at + kSlotBody, (*playerInfo)[e + kPlayerHeight]);
        putByte(sheet, at + kSlotBody + 1, (*playerInfo)[e + kPlayerWeight]);
        for (jint k = 0; k < kIntBytes; ++k) {
            putByte(sheet, at + kSlotPositionMask + k, (*playerInfo)[e + kPlayerPositionMask + k]);
        }
        putByte(sheet, at + kSlotAppearance, (*playerInfo)[e + kPlayerAppearance]);
        putByte(sheet, at + kSlotNumber, slot);
        putByte(sheet, at + kSlotAge, clubDatabaseServices().getPlayerAge(player));
        String* playerName = club::nameOf(player, club::kPlayerName);
        putByte(sheet, at + kSlotNameLength, playerName->length());
        for (jint c = 0; c < std::min(playerName->length(), kSheetNameChars); ++c) {
            putByte(sheet, at + kSlotName + c, playerName->charAt(c));
        }
        at += kTeamSheetPlayerSlotBytes;
    }
    return true;
}

// ---- The composite record ----

// Calls visit(bytes) for every byte array of compositeGrid, in index order.
template <typename Visit> void forEachGridRow(Visit visit) {
    // compositeGrid is an array of arrays of byte arrays. Entries of any other class are skipped,
    // both here and wherever the grid is measured or copied, so length and copy stay in step.
    ObjectArray* grid = s()->compositeGrid;
    for (jint i = 0; grid != nullptr && i < grid->length; ++i) {
        ObjectArray* rows = arrayOf<ObjectArray>((*grid)[i]);
        for (jint j = 0; rows != nullptr && j < rows->length; ++j) {
            if (ByteArray* bytes = arrayOf<ByteArray>((*rows)[j])) {
                visit(bytes);
            }
        }
    }
}

// The length must follow copyComposite's order exactly. 10 bytes, 3 pairs, 50 grid bytes and 2
// ints give 10 + 24 + 50 + 2 + 8 = 94.
jint compositeLength() {
    GameStatics* block = s();
    jint gridBytes = 0;
    forEachGridRow([&](ByteArray* bytes) { gridBytes += bytes->length; });
    const jint bytes = block->compositeBytes != nullptr ? block->compositeBytes->length : 0;
    const jint pairs = block->compositePairs != nullptr ? block->compositePairs->length : 0;
    const jint ints = block->compositeInts != nullptr ? block->compositeInts->length : 0;
    return bytes + 2 * kIntBytes * pairs + gridBytes + 2 + kIntBytes * ints;
}

// Copies between the composite tables and record in either direction, in the record's order.
void copyComposite(ByteArray* const record, const bool toRecord) {
    // Record order: compositeBytes, the first word of every pair, the second word of every pair,
    // the grid rows, the two flags, then the ints. All words are little-endian.
    GameStatics* block = s();
    jint at = 0;
    // The position advances for every byte in both directions. When reading, a short record yields
    // zeros for the missing bytes.
    auto copyBytes = [&](ByteArray* bytes) {
        for (jint k = 0; k < bytes->length; ++k, ++at) {
            if (toRecord) {
                putByte(record, at, (*bytes)[k]);
            } else {
                (*bytes)[k] = runtime::i2b(byteAt(record, at));
            }
        }
    };
    if (block->compositeBytes != nullptr) {
        copyBytes(block->compositeBytes);
    }
    ObjectArray* pairs = block->compositePairs;
    // Each pair is visited twice: all first words come first, then all second words. A missing or
    // short pair still takes its four bytes, so later fields keep their positions; it is written
    // as 0 and skipped on reading.
    for (jint word = 0; word < 2; ++word) {
        for (jint i = 0; pairs != nullptr && i < pairs->length; ++i, at += kIntBytes) {
            IntArray* pair = arrayOf<IntArray>((*pairs)[i]);
            const bool present = pair != nullptr && pair->inBounds(word);
            if (toRecord) {
                putIntLE(record, at, present ? (*pair)[word] : 0);
            } else if (present) {
                (*pair)[word] = intLEAt(record, at);
            }
        }
    }
    forEachGridRow(copyBytes);
    if (toRecord) {
        putByte(record, at, block->compositeFlag0);
        putByte(record, at + 1, block->compositeFlag1);
    } else {
        block->compositeFlag0 = runtime::i2b(byteAt(record, at));
        block->compositeFlag1 = runtime::i2b(byteAt(record, at + 1));
    }
    at += 2;
    IntArray* ints = block->compositeInts;
    for (jint i = 0; ints != nullptr && i < ints->length; ++i, at += kIntBytes) {
        if (toRecord) {
            putIntLE(record, at, (*ints)[i]);
        } else {
            (*ints)[i] = intLEAt(record, at);
        }
    }
}

// ---- The manager profile ----

String* nameAt(const jint part) {
    // Part 0 is the first name and part 1 the second. A missing entry, or one that is not a
    // String, counts as an empty name.
    ObjectArray* names = s()->managerName;
    return names != nullptr && names->inBounds(part) ? arrayOf<String>((*names)[part]) : nullptr;
}

void packManagerProfile() {
    GameStatics* block = s();
    ByteArray* record = block->managerProfileRecord;
    String* first = nameAt(0);
    String* second = nameAt(1);
    const jint firstLength = first != nullptr ? first->length() : 0;
    const jint secondLength = second != nullptr ? second->length() : 0;
    // The first name keeps up to 27 characters, and the second gets whatever room is left. With 20
    // and 10 characters, 20 and 7 are kept and the log reports 30 with 27 fitting.
    const jint kept = std::min(firstLength, kProfileNameChars);
    const jint keptSecond = std::min(secondLength, kProfileNameChars - kept);
    if (kept < firstLength || keptSecond < secondLength) {
        runtime::logOnce("manager profile: the name has %d characters, %d fit", firstLength + secondLength,
                     kProfileNameChars);
    }
    // The length bytes hold twice the kept counts, 40 and 14 in that example, matching the two
    // bytes per character.
    putByte(record, 0, 2 * kept);
    putByte(record, 1, 2 * keptSecond);
    jint at = 2;
    // A null part is never read, because its count is then 0.
    for (const auto& [part, count] : {std::pair{first, kept}, std::pair{second, keptSecond}}) {
        for (jint c = 0; c < count; ++c, at += 2) {
            putByte(record, at, part->charAt(c) >> kBitsPerByte);
            putByte(record, at + 1, part->charAt(c));
        }
    }
    // The four trailing bytes follow the names directly, so they move with the name lengths. With
    // 20 + 7 characters they sit at bytes 56 to 59.
    putByte(record, at, block->managerBirthYear);
    putByte(record, at + 1, block->profileMonth);
    putByte(record, at + 2, block->profileDay);
    putByte(record, at + 3, block->profileTextIndex);
}

// A String of count characters stored two bytes each, high byte first, from at.
String* profileName(ByteArray* const record, const jint at, const jint count) {
    // Positions past the record read as 0, so a short record gives NUL characters rather than
    // failing.
    std::vector<jchar> units(static_cast<std::size_t>(count));
    for (jint c = 0; c < count; ++c) {
        units[static_cast<std::size_t>(c)] = static_cast<jchar>(
            ((byteAt(record, at + 2 * c) & kByteMask) << 8) | (byteAt(record, at + 2 * c + 1) & kByteMask));
    }
    String* text = runtime::newObject<String>();
    text->initUnits(units.data(), count);
    return text;
}

// value in decimal followed by constant string 1; with twoDigits, a single digit gets constant
// string 13 in front.
String* dateText(const jint value, const bool twoDigits) {
    String* digits = String::valueOfInt(value);
    auto* text = runtime::newObject<runtime::StringBuffer>();
    text->init(kIntBytes);
    // Only one-digit values get the leading constant. 5 does, 12 does not.
    if (twoDigits && digits->length() == 1) {
        text->append(runtime::getConstantString(kLeadingZeroConstant));
    }
    text->append(digits);
    text->append(runtime::getConstantString(kEmptyTextConstant));
    return text->toString();
}

void unpackManagerProfile() {
    GameStatics* block = s();
    ByteArray* record = block->managerProfileRecord;
    // Halving drops an odd bit, so a stored 41 reads as 20 characters.
    jint first = (byteAt(record, 0) & kByteMask) / 2;
    jint second = (byteAt(record, 1) & kByteMask) / 2;
    // Lengths that together exceed 27 are cut the way packManagerProfile cuts them. Stored 40 and
    // 30 give 20 and 15, which become 20 and 7.
    if (first + second > kProfileNameChars) {
        runtime::log("manager profile: stored name lengths %d and %d exceed %d characters; cut", first,
                     second, kProfileNameChars);
        first = std::min(first, kProfileNameChars);
        second = kProfileNameChars - first;
    }
    // The two-element name array is created on first use, so a load works before any name was set.
    if (block->managerName == nullptr) {
        block->managerName = runtime::newObjectArray(2);
    }
    String* firstName = profileName(record, 2, first);
    (*block->managerName)[0] = firstName;
    String* secondName = profileName(record, 2 + 2 * first, second);
    (*block->managerName)[1] = secondName;
    // Same position rule as packManagerProfile: right after both names' characters.
    const jint at = 2 + 2 * (first + second);
    // The fields come from signed bytes, so a stored byte of 128 or more reads as negative.
    block->managerBirthYear = byteAt(record, at);
    block->profileMonth = byteAt(record, at + 1);
    block->profileDay = byteAt(record, at + 2);
    block->profileTextIndex = byteAt(record, at + 3);
    block->profileYearText = dateText(kProfileFirstYear + block->managerBirthYear, false);
    // Month and day are stored counting from 0 and shown counting from 1. A stored month of 0
    // shows as 1 with the leading constant in front.
    block->profileMonthText = dateText(block->profileMonth + 1, true);
    block->profileDayText = dateText(block->profileDay + 1, true);
    IntArray* ids = block->profileTextIds;
    // The stored index picks an entry of profileTextIds. Without a valid entry the text name is
    // cleared.
    if (ids != nullptr && ids->inBounds(block->profileTextIndex)) {
        block->profileTextName = core::getText((*ids)[block->profileTextIndex]);
    } else {
        runtime::log("manager profile: no profile text %d", block->profileTextIndex);
        block->profileTextName = nullptr;
    }
}

// ---- The inbox ----

void packInbox(ByteArray* const record) {
    GameStatics* block = s();
    ObjectArray* ring = block->inboxRing;
    // Messages are taken from the ring in order from inboxStart. Places wrap modulo
    // kInboxMessages, and a negative remainder from irem is brought back into range.
    const jint count = std::clamp(block->inboxCount, 0, kInboxMessages);
    jint written = 0;
    for (jint i = 0; ring != nullptr && i < count; ++i) {
        jint place = runtime::irem(block->inboxStart + i, kInboxMessages);
        if (place < 0) {
            place += kInboxMessages;
        }
        ByteArray* message = ring->inBounds(place) ? arrayOf<ByteArray>((*ring)[place]) : nullptr;
        // Missing or short messages are skipped without a gap, as are messages whose first byte is
        // 0. The record therefore holds only real messages, packed from byte 1 on.
        if (message == nullptr || message->length < kInboxMessageBytes || (*message)[0] == 0) {
            continue;
        }
        for (jint k = 0; k < kInboxMessageBytes; ++k) {
            putByte(record, 1 + kInboxMessageBytes * written + k, (*message)[k]);
        }
        ++written;
    }
    // The count byte is written last, after the number of messages actually copied is known.
    putByte(record, 0, written);
}

// Every pool record free (0xFF), as the main menu leaves them.
void freeInboxPool() {
    // Filling with 0xFF marks each pool record free.
    ObjectArray* const pool = s()->inboxPool;
    for (jint i = 0; pool != nullptr && i < pool->length; ++i) {
        if (ByteArray* message = arrayOf<ByteArray>((*pool)[i])) {
            std::fill_n(message->data(), message->length, runtime::i2b(kByteMask));
        }
    }
}

void unpackInbox(ByteArray* const record) {
    GameStatics* block = s();
    // The count byte is read unsigned and capped at the ring size. Positions past the record read
    // as 0.
    const jint stored = byteAt(record, 0) & kByteMask;
    const jint count = std::min(stored, kInboxMessages);
    if (stored > count) {
        runtime::log("inbox: the store counts %d messages, at most %d fit; %d are read", stored,
                     kInboxMessages, count);
    }
    // The ring is emptied before the stored messages are added back through storeRecentRecord, in
    // stored order.
    block->inboxStart = 0;
    block->inboxWrite = 0;
    block->inboxCount = 0;
    freeInboxPool();
    ObjectArray* pool = block->inboxPool;
    for (jint i = 0; i < count; ++i) {
        // Message i is staged in pool record i before it is handed over. The first missing or
        // short pool record ends the load, and the messages already added stay.
        ByteArray* message = pool != nullptr && pool->inBounds(i) ? arrayOf<ByteArray>((*pool)[i]) : nullptr;
        if (message == nullptr || message->length < kInboxMessageBytes) {
            runtime::log("inbox: no pool record %d to read a message into", i);
            break;
        }
        for (jint k = 0; k < kInboxMessageBytes; ++k) {
            (*message)[k] = runtime::i2b(byteAt(record, 1 + kInboxMessageBytes * i + k));
        }
        clubDatabaseServices().storeRecentRecord(message);
    }
    // The ring holds its own copies. A new message starts from a free pool record, so the pool is
    // left free as the main menu leaves it: after a load of a full ring no record would be free and
    // every new message would start from the last loaded one, keeping its bytes where its type
    // writes none, unlike the game that was never reloaded.
    freeInboxPool();
}

// ---- The state record: its fields after the first six words ----

// An int array stored one byte per element, and where.
struct ArrayField {
    // Pointer to the statics member that holds the array.
    runtime::StaticRef<IntArray> CStateStatics::*array;
    // Pointer to the statics member that holds the byte position, since the positions are computed
    // at run time rather than fixed here.
    jint CStateStatics::*position; // null: the first one, at byte 24
};
// The seven int arrays, in the order of their positions.
const ArrayField kStateArrays[] = {
    {&CStateStatics::ones6A, nullptr},
    {&CStateStatics::ones5A, &CStateStatics::stateRecordField2},
    {&CStateStatics::ones6B, &CStateStatics::stateRecordField3},
    {&CStateStatics::ones4A, &CStateStatics::stateRecordField4},
    {&CStateStatics::ones7, &CStateStatics::stateRecordField5},
    {&CStateStatics::ones4B, &CStateStatics::stateRecordField6},
    {&CStateStatics::ones8, &CStateStatics::stateRecordField7},
};
// Ints stored big-endian, and where.
struct IntField {
    // Pointer to the statics member that holds the int value.
    jint CStateStatics::*value;
    // Pointer to the statics member that holds the int's byte position in stateRecord.
    jint CStateStatics::*position;
};
// Each int takes four bytes, big-endian, at the position held in its paired field.
const IntField kStateInts[] = {
    {&CStateStatics::stateIntA, &CStateStatics::stateRecordField8},
    {&CStateStatics::stateIntB, &CStateStatics::stateRecordField9},
    {&CStateStatics::userClubLevel, &CStateStatics::stateRecordField12},
    {&CStateStatics::stateIntD, &CStateStatics::stateRecordField13},
    {&CStateStatics::stateIntE, &CStateStatics::stateRecordField14},
    {&CStateStatics::stateIntF, &CStateStatics::stateRecordField15},
};

void ensureStateCounters() {
    // The counters are created on first use, so packing and unpacking can index all five without a
    // null check.
    if (s()->stateCounters == nullptr) {
        s()->stateCounters = runtime::newIntArray(kStateCounters);
    }
}

// Copies every field after the first six words in either direction.
void copyStateFields(const bool toRecord) {
    CStateStatics& state = *s();
    for (const ArrayField& field : kStateArrays) {
        // Every position but the first comes from the statics, so the layout follows whatever
        // those fields hold at the time of the call.
        const jint position = field.position != nullptr ? state.*field.position : kFirstStateArrayAt;
        // Each int element is stored as one byte. Values outside the byte range keep only their
        // low byte, and read back sign-extended.
        copyIntsWithStateRecord((state.*field.array).get(), position, toRecord);
    }
    ByteArray* record = s()->stateRecord;
    for (const IntField& field : kStateInts) {
        if (toRecord) {
            putIntBE(record, state.*field.position, state.*field.value);
        } else {
            state.*field.value = intBEAt(record, state.*field.position);
        }
    }
    copyBytesWithStateRecord(state.orderTable, state.stateRecordField10, toRecord);
    copyBytesWithStateRecord(state.orderMarks, state.stateRecordField11, toRecord);
    if (toRecord) {
        // stateIntG is stored as its low byte only and read back sign-extended.
        putByte(record, state.stateRecordField17, state.stateIntG);
    } else {
        state.stateIntG = byteAt(record, state.stateRecordField17);
    }
}

} // namespace

// Returns 0 on any failure. Otherwise it returns save itself, so a call without save also returns
// 0 after it succeeds.
jboolean exportTeamSheet(const jboolean save) {
    GameStatics* block = s();
    String* name = runtime::getConstantString(kTeamSheetStore);
    datasets::Store* store = datasets::Store::openRecordStore(name, 1, kAuthModeAny, 0);
    if (datasets::failed()) {
        return 0;
    }
    // The sheet is allocated once and reused, so bytes that buildTeamSheet does not write keep
    // their earlier values.
    if (block->teamSheet == nullptr) {
        block->teamSheet = runtime::newByteArray(kTeamSheetBytes);
    }
    ByteArray* sheet = block->teamSheet;
    // With save, the sheet is rebuilt and written. Without it nothing is read: a store that lacks
    // the record gets the current sheet bytes, so that the record exists.
    if (save != 0) {
        if (!buildTeamSheet() || !datasets::writeRecord(store, sheet, sheet->length)) {
            return 0;
        }
    } else if (store->contains(datasets::kDataSetRecord) == 0 &&
               !datasets::writeRecord(store, sheet, sheet->length)) {
        return 0;
    }
    store->writeIndexIfChanged();
    if (datasets::failed()) {
        return 0;
    }
    // The thread yields once after each successful store access.
    profile::Thread::yield();
    return save;
}

bool persistCompositeRecord(const jboolean save) {
    // The record is packed from the current tables even on a load. If persistTable does not report
    // Read, the tables are left untouched.
    ByteArray* record = runtime::newByteArray(compositeLength());
    copyComposite(record, true);
    const Outcome outcome = datasets::persistTable(
        runtime::getConstantString(kCompositeStore), save != 0, [record] { return record; }, record->length);
    if (outcome == Outcome::Read) {
        copyComposite(record, false);
    }
    return outcome != Outcome::Failed;
}

bool persistManagerProfile(const jboolean save, const jboolean keep) {
    GameStatics* block = s();
    // The 60-byte record is allocated once and shared by pack, unpack and the store calls.
    if (block->managerProfileRecord == nullptr) {
        block->managerProfileRecord = runtime::newByteArray(kManagerProfileBytes);
    }
    String* name = runtime::getConstantString(kProfileStore);
    auto table = [] { return s()->managerProfileRecord.get(); };
    // With save, the current profile is packed first. Without save or keep, the record is loaded
    // and unpacked only when persistTable reports Read.
    if (save != 0) {
        packManagerProfile();
    } else if (keep != 0) {
        // Nothing is read; a store without a record still gets the profile as it stands.
        datasets::Store* store = datasets::openStore(name);
        if (store == nullptr || (store->contains(datasets::kDataSetRecord) == 0 &&
                                 !datasets::writeRecord(store, table(), kManagerProfileBytes))) {
            return false;
        }
        store->writeIndexIfChanged();
        return !datasets::failed();
    }
    // The table callback reads the record from the statics at call time rather than capturing it.
    const Outcome outcome = datasets::persistTable(name, save != 0, table, kManagerProfileBytes);
    if (outcome == Outcome::Read) {
        unpackManagerProfile();
    }
    return outcome != Outcome::Failed;
}

bool persistInbox(const jboolean save) {
    // Each call uses a new record. On save, packInbox fills it first, and bytes past the last
    // message are left as allocated.
    ByteArray* record = runtime::newByteArray(kInboxRecordBytes);
    if (save != 0) {
        packInbox(record);
    }
    const Outcome outcome = datasets::persistTable(
        s()->inboxStoreName, save != 0, [record] { return record; }, kInboxRecordBytes);
    if (outcome == Outcome::Read) {
        unpackInbox(record);
    }
    return outcome != Outcome::Failed;
}

void packStateRecord() {
    GameStatics* block = s();
    // An existing record is reused even if stateRecordLength has changed since it was made.
    if (block->stateRecord == nullptr) {
        block->stateRecord = runtime::newByteArray(block->stateRecordLength);
    }
    ensureStateCounters();
    ByteArray* record = block->stateRecord;
    // Counter i is stored at byte 4 * i, so the five counters fill bytes 0 to 19.
    for (jint i = 0; i < kStateCounters; ++i) {
        putIntBE(record, kIntBytes * i, (*block->stateCounters)[i]);
    }
    putIntBE(record, kStateWordAt, block->stateWord);
    copyStateFields(true);
}

void unpackStateRecord() {
    GameStatics* block = s();
    ensureStateCounters();
    // No record is created here. With a null stateRecord every counter, the word and each int
    // field read as 0, while the arrays keep their values.
    ByteArray* record = block->stateRecord;
    for (jint i = 0; i < kStateCounters; ++i) {
        (*block->stateCounters)[i] = intBEAt(record, kIntBytes * i);
    }
    block->stateWord = intBEAt(record, kStateWordAt);
    copyStateFields(false);
}

// Exposes the byte-array copy with the runtime's jboolean flag: nonzero copies into stateRecord,
// zero copies back out.
void copyBytesWithStateRecord(ByteArray* const array, const jint position, const jboolean toRecord) {
    copyWithStateRecord(array, position, toRecord != 0);
}

// Same as copyBytesWithStateRecord for int arrays. Each element takes one byte, and reads
// sign-extend it.
void copyIntsWithStateRecord(IntArray* const array, const jint position, const jboolean toRecord) {
    copyWithStateRecord(array, position, toRecord != 0);
}

} // namespace game::resources
