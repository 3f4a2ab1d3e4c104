// Small routines shared by the information screens and the season code (see
// ScreenDataRoutines.h).
#include "game/season/ScreenDataRoutines.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/season/Leaderboards.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/Numbers.h"
#include "runtime/StreamsPrint.h"
#include "runtime/StringBuffer.h"

namespace game::season {

using namespace game::core;

namespace {

constexpr jint kNoTeam = -1;
// The arrow areas: 80 x 80, from 29 above the row.
constexpr jint kArrowSize = 80;
// kArrowAbove and kArrowSize are shared by pickArrowTouch and updateNumberEntry, so both place
// their touch squares from the row's y in the same way.
constexpr jint kArrowAbove = 29;
// The number entry: centre x by menu state, the arrows' offsets from it, the step keys.
constexpr jint kEntryCentreX = 380;
constexpr jint kEntryCentreXWide = 360;
constexpr jint kEntryCentreXNarrow = 352;
// These are compared with menuState in updateNumberEntry to pick the entry's centre x. Any other
// state uses kEntryCentreX.
constexpr jint kWideEntryState = 0x10000E;
constexpr jint kNarrowEntryStateA = 0x100007;
constexpr jint kNarrowEntryStateB = 0x10000C;
// The up arrow sits at x + selectorWidth / 2 - 36 and the down arrow at x - selectorWidth / 2 -
// 56. For example, with x 380 and width 100 the up square starts at 394 and the down square at
// 274.
constexpr jint kUpArrowOffset = -36;
constexpr jint kDownArrowOffset = -56;
// These masks go to isKeyHeld. A held key steps the value exactly as a touch on the matching arrow
// does.
constexpr jint kUpKeys = 0x8004;
constexpr jint kDownKeys = 0x20040;
// The fact sets: the history logs constant string 154 when full.
constexpr jint kHistoryFullMessage = 154;
// The money counters book in these menu states, and on the user's home days.
constexpr jint kFinanceState = 524;
// With kFinanceState, these are the only menu states in which recordMoneyFlow books while
// userAtHome is clear.
constexpr jint kUpgradeState = 8199;
// The line-up settings in the selection table.
constexpr jint kLineupValuesA = 796;
// The A values are the four bytes from 796, and the B block starts right after them at 800, of
// which only three bytes are read. The holds check in loadLineupSettings therefore spans seven
// bytes from 796.
constexpr jint kLineupCountA = 4;
constexpr jint kLineupValuesB = 800;
constexpr jint kLineupFirstB = 3;
// Match events: 6 bytes each, the kind in byte 0, the key in byte 1.
constexpr jint kEventBytes = 6;
// Only keys 0 to 17 are counted, and this is also the size of the counts array in mostCommonKey.
constexpr jint kEventKeys = 18;
// The news templates: 135 records of nameTableStride bytes; the value and kind bytes follow the
// key, just before the name reference.
constexpr jint kNewsTemplates = 135;
// These competition values are what kindSuits compares with competitionType.
constexpr jint kLeagueCompetition = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
constexpr jint kFriendly = 5;
// The squad view's slot orders hold 30 rows; the statistics pages show three lists a
// competition.
constexpr jint kSlotRows = 30;
// loadStatsPage only acts for kind 4. It maps a page to page / 3, capped at competition 2.
constexpr jint kStatisticsKind = 4;
constexpr jint kListsPerCompetition = 3;
constexpr jint kLastCompetition = 2;
// The season options: their reset values, the five ticket rows, the club upgrade table (two
// bytes a club) and the order table with its marks.
constexpr jint kOptionA = 1;
constexpr jint kOptionB = 15;
constexpr jint kOptionC = 1000;
constexpr jint kTicketRows = 5;
constexpr jint kClubUpgradeBytes = 520;
// resetOrderTable fills up to 16 order entries with the identity and sets every mark byte to
// kUnmarked.
constexpr jint kOrderEntries = 16;
constexpr jint kOrderMarks = 32;
constexpr runtime::jbyte kUnmarked = -1;
// The seven option flag arrays of the static set-up (saved with the state record, in this
// order) and their lengths; a reset sets every flag.
struct FlagArray {
    // This is a pointer to a member, so one loop in resetSeasonOptions can allocate and fill each
    // flag array on the same GameStatics.
    runtime::StaticRef<runtime::IntArray> GameStatics::*array;
    jint length;
};
// resetSeasonOptions allocates a null array at the length listed here. An array that already
// exists keeps its own length and is filled whole.
constexpr FlagArray kOptionFlags[] = {
    {&GameStatics::ones6A, 6}, {&GameStatics::ones5A, 5}, {&GameStatics::ones6B, 6},
    {&GameStatics::ones4A, 4}, {&GameStatics::ones7, 7},  {&GameStatics::ones4B, 4},
    {&GameStatics::ones8, 8},
};

// This returns null for a missing table or an index out of range. Callers read null as a missing
// row, and pushSnapshot reads it as a full stack.
runtime::ByteArray* rowOf(const runtime::ObjectArray* rows, const jint i) {
    return rows != nullptr && rows->inBounds(i) ? static_cast<runtime::ByteArray*>((*rows)[i]) : nullptr;
}

// Only the shorter of the two lengths is copied. A longer source is cut off, and a shorter one
// leaves the tail of to as it was.
void copyBytes(const runtime::ByteArray* from, runtime::ByteArray* to) {
    if (from == nullptr || to == nullptr) {
        runtime::log("fact sets: a fact set is missing");
        return;
    }
    std::copy_n(from->data(), std::min(from->length, to->length), to->data());
}

// A missing or empty buffer reads as 0. Otherwise the value is the integer parsed from the
// buffer's text, which updateNumberEntry writes.
jint entryValue(GameStatics* const s) {
    runtime::StringBuffer* const buffer = s->entryBuffer;
    if (buffer == nullptr || buffer->length() == 0) {
        return 0;
    }
    return runtime::Integer::parseInt(buffer->toString());
}

// Whether a template of kind suits the competition being played.
bool kindSuits(const jint kind, const jint competition) {
    // Kind 1 suits every competition, and any unknown kind suits none. For example, a kind 3
    // template is rejected only in a friendly (competition 5).
    switch (kind) {
    case 1:
        return true;
    case 2:
        return competition == kLeagueCompetition;
    case 3:
        return competition != kFriendly;
    case 4:
        return competition == kNationalCup || competition == kContinentalCup;
    default:
        return false;
    }
}

} // namespace

// Setting both named flags to 1 lets setMessageLinks fill the links again after a reset.
void resetMessageLinks() {
    GameStatics* const s = statics();
    s->messageOwnTeam = kNoTeam;
    s->messageOtherTeam = kNoTeam;
    s->messageOwnTeamNamed = 1;
    s->messageOtherTeamNamed = 1;
    s->teamViewMode = 0;
}

// The first value stored wins. Later calls leave a link alone until resetMessageLinks puts it back
// to -1, and other == -1 is never stored.
void setMessageLinks(const jint own, const jint other) {
    GameStatics* const s = statics();
    if (s->messageOwnTeam == kNoTeam && s->messageOwnTeamNamed) {
        s->messageOwnTeam = own;
    }
    if (s->messageOtherTeam == kNoTeam && other != kNoTeam && s->messageOtherTeamNamed) {
        s->messageOtherTeam = other;
    }
}

// When a is not userTeam, b is passed as own whether or not b is the user's club.
void setMessageLinksFor(const jint a, const jint b) {
    if (a == statics()->userTeam) {
        setMessageLinks(a, b);
    } else {
        setMessageLinks(b, a);
    }
}

// A match is used up: clearing touchedActionButton means a second call for the same touch returns
// 0.
jboolean consumeActionButton(const jint n) {
    GameStatics* const s = statics();
    if (s->touchedActionButton != n) {
        return 0;
    }
    s->touchedActionButton = -1;
    return 1;
}

jint pickArrowTouch(const jint leftX, const jint rightX, const jint y, const jint value, const jint count,
                    const jboolean mark) {
    GameStatics* const s = statics();
    // While touchRepeatCounter is non-zero, touches are ignored. The count < 1 check also keeps
    // floorMod away from a zero divisor.
    if (s->touchRepeatCounter != 0 || count < 1) {
        return value;
    }
    jint result = value;
    if (pointerInRect(leftX, y - kArrowAbove, kArrowSize, kArrowSize)) {
        // Adding count before floorMod wraps at both ends. With count 5, left from 0 gives 4 and
        // right from 4 gives 0.
        result = floorMod(value - 1 + count, count);
    } else if (pointerInRect(rightX, y - kArrowAbove, kArrowSize, kArrowSize)) {
        result = floorMod(value + 1 + count, count);
    } else {
        return value;
    }
    // The redraw is requested whenever an arrow is hit, even when count 1 leaves the value
    // unchanged.
    if (mark) {
        s->redrawAll = 1;
    }
    return result;
}

jint stepIndexFor(const jint value, const jboolean up) {
    const runtime::ShortArray* const thresholds = statics()->numberThresholds;
    // numberThresholds holds values in tenths: threshold t stands for the value t * 10.
    if (thresholds == nullptr || thresholds->length == 0) {
        return 0;
    }
    const jint last = thresholds->length - 1;
    // An exact threshold picks the larger step going up and its own going down. With thresholds
    // {10, 50, 100} and value 500, index 1 matches, so up gives 2 and down gives 1.
    if (value % 10 == 0) {
        for (jint i = 0; i <= last; ++i) {
            if ((*thresholds)[i] == value / 10) {
                return up && i + 1 <= last ? i + 1 : i;
            }
        }
    }
    // Otherwise the band is chosen from the previous threshold * 10 up to this one's. With the
    // same table, 250 falls in 100 to 499, giving index 1. Values at or above 1000, and values
    // below 0, fall through to the last index.
    for (jint i = 0; i <= last; ++i) {
        const jint low = i == 0 ? 0 : (*thresholds)[i - 1] * 10;
        if (low <= value && value < (*thresholds)[i] * 10) {
            return i;
        }
    }
    return last;
}

void updateNumberEntry(const jint mode, const jint y) {
    GameStatics* const s = statics();
    // numberEntryActive is 0 only while the field is open (mode 0 and not locked), and 1 in every
    // other case.
    const bool open = mode == 0 && !s->numberEntryLocked;
    s->numberEntryActive = open ? 0 : 1;
    if (!open) {
        return;
    }
    jint value = entryValue(s);
    const jint state = s->menuState;
    const jint x = state == kWideEntryState                                     ? kEntryCentreXWide
                   : state == kNarrowEntryStateA || state == kNarrowEntryStateB ? kEntryCentreXNarrow
                                                                                : kEntryCentreX;
    // With no key held and no press, the value and the buffer are left untouched.
    if (s->heldKeys == 0 && s->pointerPressX < 1) {
        return;
    }
    const runtime::ShortArray* const steps = s->numberSteps;
    if (steps == nullptr || steps->length == 0) {
        runtime::log("updateNumberEntry: no step table");
        return;
    }
    const jint width = s->selectorWidth;
    jint i = 0;
    if (isKeyHeld(kUpKeys) ||
        pointerInRect(x + width / 2 + kUpArrowOffset, y - kArrowAbove, kArrowSize, kArrowSize)) {
        // The index is clamped to the step table, since numberThresholds may hold more entries
        // than numberSteps.
        i = std::min(stepIndexFor(value, 1), steps->length - 1);
        value += (*steps)[i];
        // Stepping past either end wraps rather than clamping: above entryLimit it goes to 0, and
        // below 0 it goes to entryLimit.
        if (value > s->entryLimit) {
            value = 0;
        }
    } else if (isKeyHeld(kDownKeys) ||
               pointerInRect(x - width / 2 + kDownArrowOffset, y - kArrowAbove, kArrowSize, kArrowSize)) {
        i = std::min(stepIndexFor(value, 0), steps->length - 1);
        value -= (*steps)[i];
        if (value < 0) {
            value = s->entryLimit;
        }
    } else {
        return;
    }
    // The buffer is rewritten only after a step. It then holds the new value as decimal text,
    // which entryValue parses on the next call.
    s->numberStepIndex = i;
    if (s->entryBuffer == nullptr) {
        s->entryBuffer = runtime::newStringBuffer();
    }
    s->entryBuffer->setLength(0);
    s->entryBuffer->appendInt(value);
}

void pushSnapshot() {
    GameStatics* const s = statics();
    // snapshotDepth is the next free row of snapshotStack, so the stack is full once no row exists
    // at that index.
    runtime::ByteArray* const top = rowOf(s->snapshotStack, s->snapshotDepth);
    if (top == nullptr) {
        runtime::log("pushSnapshot: the fact-set stack is full at %d; the fact set is dropped",
                     s->snapshotDepth);
        return;
    }
    // The copy is made before the increment, so snapshotDepth always counts stored rows.
    copyBytes(s->snapshotCurrent, top);
    s->snapshotDepth += 1;
}

void peekSnapshot() {
    GameStatics* const s = statics();
    if (s->snapshotDepth <= 0) {
        return;
    }
    // The top row is restored into snapshotCurrent but stays on the stack. Call popSnapshot
    // afterwards to discard it.
    copyBytes(rowOf(s->snapshotStack, s->snapshotDepth - 1), s->snapshotCurrent);
}

void popSnapshot() {
    GameStatics* const s = statics();
    // Popping only lowers the depth: snapshotCurrent and the row's bytes stay as they are.
    if (s->snapshotDepth > 0) {
        s->snapshotDepth -= 1;
    }
}

void rememberSnapshot() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const current = s->snapshotCurrent;
    runtime::ObjectArray* const history = s->snapshotHistory;
    if (current == nullptr || history == nullptr) {
        runtime::log("rememberSnapshot: no fact sets");
        return;
    }
    // When the history is full, the message is printed and nothing is kept.
    if (s->snapshotHistoryCount >= history->length) {
        if (runtime::java_io_PrintStream* const out = s->systemOut) {
            out->println(runtime::getConstantString(kHistoryFullMessage));
        }
        return;
    }
    for (jint k = 0; k < s->snapshotHistoryCount; ++k) {
        const runtime::ByteArray* const kept = rowOf(history, k);
        // All bytes but the last are compared, so a fact set that differs from a kept one only in
        // its final byte counts as a duplicate and is not stored.
        if (kept != nullptr && kept->length == current->length &&
            std::equal(current->data(), current->data() + current->length - 1, kept->data())) {
            return;
        }
    }
    copyBytes(current, rowOf(history, s->snapshotHistoryCount));
    s->snapshotHistoryCount += 1;
}

void recordMoneyFlow(const jint amount) {
    GameStatics* const s = statics();
    // Outside those states and home days the amount is dropped, not deferred.
    if (!s->userAtHome && s->menuState != kFinanceState && s->menuState != kUpgradeState) {
        return;
    }
    if (amount > 0) {
        s->transferIncome += amount;
        // transferBudget follows income alone, not income minus spending. For example, +500 gives
        // income 500 and budget 500, and -200 then gives spent 200 with the budget still 500.
        s->transferBudget = s->transferIncome;
    } else if (amount < 0) {
        // Subtracting a negative amount adds its size, so transferSpent grows as a positive total.
        s->transferSpent -= amount;
    }
}

void loadLineupSettings() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const table = s->selectionTable;
    // A negative lineupLength is refused because it sizes the B array.
    if (!holds(table, kLineupValuesA, kLineupCountA + kLineupFirstB) || s->lineupLength < 0) {
        runtime::log("loadLineupSettings: no line-up settings");
        return;
    }
    runtime::IntArray* const a = runtime::newIntArray(kLineupCountA);
    for (jint i = 0; i < kLineupCountA; ++i) {
        (*a)[i] = (*s->selectionTable)[kLineupValuesA + i];
    }
    s->lineupValuesA = a;
    runtime::IntArray* const b = runtime::newIntArray(s->lineupLength);
    // Only min(3, lineupLength) B entries are copied from the table.
    for (jint i = 0; i < kLineupFirstB && i < b->length; ++i) {
        (*b)[i] = (*s->selectionTable)[kLineupValuesB + i];
    }
    s->lineupValuesB = b;
    // The counts are set after both arrays, matching their lengths: 4, and lineupLength.
    s->lineupCountA = kLineupCountA;
    s->lineupCountB = s->lineupLength;
}

jint mostCommonKey() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const events = s->eventEntries;
    std::array<jint, kEventKeys> counts{};
    jint best = -1;
    jint bestCount = 0;
    // The scan stops at eventCount or at the first entry whose six bytes fall outside
    // eventEntries, whichever comes first.
    for (jint e = 0; e < s->eventCount && holds(events, e * kEventBytes, kEventBytes); ++e) {
        // Only entries of kind 0 are counted.
        if ((*events)[e * kEventBytes] != 0) {
            continue;
        }
        const jint key = (*events)[e * kEventBytes + 1];
        if (key < 0 || key >= kEventKeys) {
            continue;
        }
        const jint count = ++counts[static_cast<std::size_t>(key)];
        // The comparison is strict, so a key that reaches a count later does not displace the
        // first key to reach it. For keys 3, 5, 5, 3, key 5 reaches 2 first and is returned.
        if (count > bestCount) {
            bestCount = count;
            best = key;
        }
    }
    // A key seen only once is not enough: the result is -1 unless some key occurs at least twice.
    return bestCount >= 2 ? best : -1;
}

runtime::IntArray* matchRecordsByKey(const runtime::ObjectArray* const keys) {
    GameStatics* const s = statics();
    const jint count = keys != nullptr ? keys->length : 0;
    // The result is prefilled with -1, so keys that are skipped or unmatched, and a failed table
    // check, leave -1 pairs.
    runtime::IntArray* const matches = runtime::newIntArray(2 * count);
    std::fill_n(matches->data(), matches->length, -1);
    const jint stride = s->nameTableStride;
    // Each template holds the key bytes, then the value byte, then the kind byte, then the name
    // reference at nameRefOffset.
    const jint keyBytes = s->nameRefOffset - 2;
    const runtime::ByteArray* const templates = s->nameTableStrided;
    if (stride <= 0 || keyBytes <= 0 || keyBytes + 2 > stride ||
        !holds(templates, 0, kNewsTemplates * stride)) {
        runtime::log("matchRecordsByKey: no news templates");
        return matches;
    }
    for (jint k = 0; k < count; ++k) {
        const auto* const key = static_cast<const runtime::ByteArray*>((*keys)[k]);
        // A null key or one shorter than the template key is skipped, and its pair stays -1.
        if (key == nullptr || key->length < keyBytes) {
            continue;
        }
        jint first = -1;
        std::vector<jint> further;
        for (jint r = 0; r < kNewsTemplates; ++r) {
            const jint at = r * stride;
            if (!std::equal(key->data(), key->data() + keyBytes, templates->data() + at) ||
                !kindSuits((*templates)[at + keyBytes + 1], s->competitionType)) {
                continue;
            }
            if (first < 0) {
                first = r;
            } else {
                further.push_back(r);
            }
        }
        if (first < 0) {
            continue;
        }
        // The value comes from the first match only when it is the sole match. Otherwise it comes
        // from one of the later matches chosen at random. For matches at 4, 9 and 20, the pair is
        // 4 and the value byte of 9 or 20.
        jint valueFrom = first;
        if (!further.empty()) {
            valueFrom =
                further[static_cast<std::size_t>(randomRange(0, static_cast<jint>(further.size()) - 1))];
        }
        (*matches)[2 * k] = first;
        (*matches)[2 * k + 1] = (*templates)[valueFrom * stride + keyBytes] & 0xFF;
    }
    return matches;
}

// Only row 0 of each order array is reset, at most its first 30 bytes.
void resetSquadView() {
    GameStatics* const s = statics();
    s->teamViewMode = 0;
    for (const runtime::ObjectArray* const orders :
         {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        runtime::ByteArray* const order = rowOf(orders, 0);
        for (jint i = 0; order != nullptr && i < order->length && i < kSlotRows; ++i) {
            (*order)[i] = static_cast<runtime::jbyte>(i);
        }
    }
    s->rowOffset = 0;
}

void loadStatsPage(const jint kind, const jint page) {
    if (kind != kStatisticsKind || page < 0) {
        return;
    }
    // For example, page 4 builds competition 1, and pages 7 and beyond all build competition 2.
    buildLeaderboards(std::min(page / kListsPerCompetition, kLastCompetition));
}

void resetSeasonOptions() {
    GameStatics* const s = statics();
    // The labels are allocated only when missing. An existing array keeps its length and is filled
    // whole with optionBase.
    if (s->ticketPriceLabels == nullptr) {
        s->ticketPriceLabels = runtime::newIntArray(kTicketRows);
    }
    runtime::IntArray* const labels = s->ticketPriceLabels;
    std::fill_n(labels->data(), labels->length, s->optionBase);
    s->optionA = kOptionA;
    s->optionB = kOptionB;
    s->optionC = kOptionC;
    s->upgradeCost = kFirstUpgradeCost;
    s->upgradeSizeSquared = 0;
    s->transferIncome = 0;
    s->transferSpent = 0;
    s->transferBudget = 0;
    for (const FlagArray& flags : kOptionFlags) {
        if (s->*flags.array == nullptr) {
            s->*flags.array = runtime::newIntArray(flags.length);
        }
        runtime::IntArray* const array = s->*flags.array;
        std::fill_n(array->data(), array->length, 1);
    }
    if (s->teamByteTable == nullptr) {
        s->teamByteTable = runtime::newByteArray(kClubUpgradeBytes);
    }
    runtime::ByteArray* const upgrades = s->teamByteTable;
    // The whole teamByteTable is zeroed, whatever its length.
    std::fill_n(upgrades->data(), upgrades->length, runtime::jbyte{0});
    // The order table is reset last, as part of every season-options reset.
    resetOrderTable();
}

void resetOrderTable() {
    GameStatics* const s = statics();
    if (s->orderMarks == nullptr) {
        s->orderMarks = runtime::newByteArray(kOrderMarks);
    }
    runtime::ByteArray* const marks = s->orderMarks;
    std::fill_n(marks->data(), marks->length, kUnmarked);
    if (s->orderTable == nullptr) {
        s->orderTable = runtime::newByteArray(kOrderEntries);
    }
    runtime::ByteArray* const order = s->orderTable;
    // At most 16 entries get the identity, and any longer tail is left as it was.
    for (jint i = 0; i < order->length && i < kOrderEntries; ++i) {
        (*order)[i] = static_cast<runtime::jbyte>(i);
    }
}

} // namespace game::season
