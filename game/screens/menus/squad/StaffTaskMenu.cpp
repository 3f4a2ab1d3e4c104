// The staff task menu (see StaffTaskMenu.h).
#include "game/screens/menus/squad/StaffTaskMenu.h"

#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

using core::formatWithValue;

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// The sub-screen is the low five bits of menuState. For example, 524288 & 31 is 0 (the scout
// menu), 524289 & 31 is 1 (the squad table), 524295 & 31 is 7 (the result) and 524297 & 31 is 9
// (the settings).
constexpr jint kSubScreenBits = 31;
constexpr jint kStateMenu = 524288;
constexpr jint kStateSquadTable = 524289;
constexpr jint kStateResult = 524295;
constexpr jint kStateSettings = 524297;
// This state is not one of this menu's sub-screens. showResult only meets it as previousMenuState,
// and it then makes the assignment to chosenPlayer.
constexpr jint kStateStaffPlayer = 1038;   // a scout was chosen for chosenPlayer
constexpr jint kStateStaffList = 1027;     // family 1024: the staff list
constexpr jint kStateTransferHub = core::kMenuTransferHub;   // family 1024: the hub
constexpr jint kStateOtherSquad = 1048580; // the squad menu's other club
// When playerScreenOrigin holds this value, leaving the result goes back to kStateOtherSquad and
// clears the origin. Any other origin goes to the transfer hub.
constexpr jint kOriginSquadMenu = 9;

using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyFire;
using core::kKeyBack;
using core::kKeySelect;

// Rows: x 66 from y 160, 60 apart; the touch band over them.
constexpr jint kRowX = 66;
constexpr jint kFirstRowY = 160;
// The touch band uses the same 60-pixel pitch as the drawn rows, so touched row n lines up with
// the row drawn at 160 + 60n.
constexpr jint kRowPitch = 60;
constexpr jint kRowWidth = 360;
constexpr jint kTouchX = 12;
constexpr jint kTouchY = 139;
constexpr jint kTouchWidth = 456;
// Scout menu rows: 0 is the task and 1 is the dismissal. The settings rows are 0 duration, 1
// region and 2 position, as settingOfRow maps them.
constexpr jint kMenuRows = 2;
constexpr jint kSettingsRows = 3;
// Both arrow x positions are pushed outward by half of selectorWidth when updateTaskSettings calls
// touchArrowSelect.
constexpr jint kArrowLeftX = 342;
constexpr jint kArrowRightX = 360;
// The duration index runs 0..5 and shows as 1..6 units. It is stored as (index + 1) * kWeekFrames,
// so index 2 stores 24.
constexpr jint kDurations = 6;
constexpr jint kRegions = 9;
constexpr jint kWeekFrames = 8; // the stored time of one shown unit

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kJoin = 124;
constexpr jint kNameMarker = 220;
constexpr jint kTaskRow = 481;
constexpr jint kDismissRow = 482;
constexpr jint kDismissQuestion = 483;
constexpr jint kDurationLabel = 484;
// Index 0 uses this singular text and every other index uses kUnits, so the display reads "1" +
// join + text 485 or, for example, "3" + join + text 400.
constexpr jint kOneUnit = 485;
constexpr jint kUnits = 400;
constexpr jint kRegionLabel = 486;
constexpr jint kPositionLabel = 487;
constexpr jint kDismissed = 488;
constexpr jint kTaskSet = 489;
constexpr jint kSettingsHint = 990;
constexpr jint kPlayerTaskSet = 1015;

// Result message box.
constexpr jint kResultX = 60;
constexpr jint kResultY = 200;
constexpr jint kResultLineHeight = 18;
constexpr jint kResultRightEdge = 420;
constexpr jint kCentredText = 1;

// Slot bytes; a task state of 255 is no task.
constexpr jint kSlotNumber = 0;
// Offsets inside one scout slot: the staff number, the task kind, the time, two task arguments and
// the total time. chosenSlot only accepts a slot whose byte at offset kSlotTotal is in range.
constexpr jint kSlotTask = 1;
constexpr jint kSlotTime = 2;
constexpr jint kSlotFirst = 3;
constexpr jint kSlotSecond = 4;
constexpr jint kSlotTotal = 5;
constexpr jint kGeneralTask = 0;
constexpr jint kPlayerTask = 1;
// Free is written as (jbyte)0xFF, which reads back as -1. Compares therefore mask the byte with &
// 0xFF first.
constexpr jint kFree = 0xFF;
constexpr jint kPoolPlaces = 3;
constexpr jint kSlots = 2;

// Player record byte 4 bit 7: a report on him is requested.
constexpr jint kRequestedByte = 4;
constexpr jint kRequestedBit = 0x80;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

core::InformationScreenServices& input() {
    return core::informationScreenServices();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Start of a scout slot inside selectionTable. Slot 1 lies kScoutSlotBytes after slot 0.
jint slotAt(const jint slot) {
    return club::clubPlan::kScoutSlots + club::clubPlan::kScoutSlotBytes * slot;
}

// The slot (0 or 1) whose staff number is chosenListEntry, -1 when neither holds him.
jint chosenSlot(const GameStatics* const s) {
    const ByteArray* const plan = s->selectionTable;
    // Slot 0 is checked before slot 1, so the first slot holding the number wins. A missing plan
    // matches nothing and gives -1.
    for (jint slot = 0; slot < kSlots; ++slot) {
        const jint at = slotAt(slot);
        if (plan != nullptr && plan->inBounds(at + kSlotTotal) && (*plan)[at + kSlotNumber] == s->chosenListEntry) {
            return slot;
        }
    }
    return -1;
}

// Returns the request rows of one slot from staffTaskRows, or null when the table is missing or
// too short. Every caller checks for null.
runtime::ObjectArray* requestRows(const GameStatics* const s, const jint slot) {
    const runtime::ObjectArray* const queues = s->staffTaskRows;
    if (queues == nullptr || !queues->inBounds(slot)) {
        return nullptr;
    }
    return static_cast<runtime::ObjectArray*>((*queues)[slot]);
}

ByteArray* requestRow(const runtime::ObjectArray* const rows, const jint i) {
    return rows != nullptr && rows->inBounds(i) ? static_cast<ByteArray*>((*rows)[i]) : nullptr;
}

// Slot 1's request rows over slot 0's (as many as slot 0 has), then every byte of slot 1's rows
// free.
void moveRequestRows(const GameStatics* const s, const bool ontoSlotZero) {
    // Both requestRows and requestRow tolerate null, so a missing slot-1 queue copies nothing and
    // clears nothing.
    const runtime::ObjectArray* const from = requestRows(s, 1);
    if (ontoSlotZero) {
        const runtime::ObjectArray* const to = requestRows(s, 0);
        // Rows are copied index by index, up to the shorter of the two rows. Slot 0 rows with no
        // slot 1 counterpart keep their old bytes.
        for (jint i = 0; to != nullptr && i < to->length; ++i) {
            ByteArray* const target = requestRow(to, i);
            const ByteArray* const source = requestRow(from, i);
            for (jint b = 0; target != nullptr && source != nullptr && b < target->length && b < source->length;
                 ++b) {
                (*target)[b] = (*source)[b];
            }
        }
    }
    // Slot 1's rows are cleared in both cases. Dismissing the slot 1 scout drops his requests, and
    // dismissing the slot 0 scout clears them once they are copied.
    for (jint i = 0; from != nullptr && i < from->length; ++i) {
        ByteArray* const row = requestRow(from, i);
        for (jint b = 0; row != nullptr && b < row->length; ++b) {
            (*row)[b] = static_cast<jbyte>(kFree);
        }
    }
}

// The scout leaves: his slot freed, his number back in the pool (dropped when the pool is full),
// slot 1's requests moved up when slot 0 was his. False when no slot holds him.
bool dismissScout(GameStatics* const s) {
    const jint slot = chosenSlot(s);
    if (slot < 0) {
        runtime::log("updateMenu524288: staff member %d holds no slot; nobody dismissed", s->chosenListEntry);
        return false;
    }
    ByteArray* const plan = s->selectionTable;
    // Every slot byte becomes 0xFF, so the task byte reads as no task (255).
    for (jint b = 0; b < club::clubPlan::kScoutSlotBytes; ++b) {
        (*plan)[slotAt(slot) + b] = static_cast<jbyte>(kFree);
    }
    bool pooled = false;
    // The first of the three pool places that reads 255 gets the number. For example, with places
    // 4, -1, -1 the number goes into the second place.
    for (jint k = 0; k < kPoolPlaces && plan->inBounds(club::clubPlan::kFreeScouts + k); ++k) {
        const jint at = club::clubPlan::kFreeScouts + k;
        if (((*plan)[at] & 0xFF) == kFree) {
            (*plan)[at] = static_cast<jbyte>(s->chosenListEntry);
            pooled = true;
            break;
        }
    }
    if (!pooled) {
        runtime::log("updateMenu524288: the pool of free staff is full; number %d dropped", s->chosenListEntry);
    }
    // Only the request rows move up. This call runs after the slot bytes are freed and the number
    // is pooled.
    moveRequestRows(s, slot == 0);
    return true;
}

void updateScoutMenu(GameStatics* const s) {
    core::ManagementServices& painter = core::managementServices();
    painter.paintListRows(core::getText(kTaskRow), kRowX, kFirstRowY, s->menuSelection == 0 ? 1 : 0);
    painter.paintListRows(core::getText(kDismissRow), kRowX, kFirstRowY + kRowPitch, s->menuSelection == 1 ? 1 : 0);
    // While the question is open it owns the frame: rows are drawn but no key or touch moves the
    // selection.
    if (s->popupActive != 0) {
        painter.paintMessageBoxSimple(core::getText(kDismissQuestion), -1, 2, 1);
        // A negative answer means the question has not been answered yet. Answer 0 is the first
        // button, which confirms the dismissal.
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer < 0) {
            return;
        }
        // Either answer closes the question, so the menu does not open on it again.
        s->popupActive = 0;
        // The result screen opens only if a slot really held the scout. Otherwise the menu stays,
        // with the question closed.
        if (answer == 0 && dismissScout(s)) {
            setMenuState(kStateResult);
        }
        return;
    }
    s->menuSelection = input().cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, kMenuRows, 1);
    const jint touched = input().listRowAtPointerSimple(kTouchX, kTouchY, kTouchWidth, kRowPitch, kRowPitch,
                                                        kMenuRows, 1);
    s->touchListHit = touched;
    // A touch on a row other than the highlighted one only moves the highlight this frame. The
    // next release on it then acts.
    if (touched >= 0 && touched != s->menuSelection) {
        s->menuSelection = touched;
        return;
    }
    if (core::isKeyPressed(kKeyFire) || (touched >= 0 && s->touchReleased != 0)) {
        if (s->menuSelection == 0) {
            // Each visit to the settings starts from the first duration, region and position, not
            // from the values of the slot's current task.
            s->searchPosition = 0;
            s->taskFirstOption = 0;
            s->taskDurationIndex = 0;
            setMenuState(kStateSettings);
        } else if (s->menuSelection == 1) {
            s->popupActive = 1;
        }
        return;
    }
    // Back returns to the staff list without changing the slot.
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kStateStaffList);
    }
}

jint positionCount(const GameStatics* const s) {
    // When there are no position texts the count is 1, so cycling and the touch arrows always wrap
    // over at least one value.
    return s->searchPositionTexts != nullptr ? s->searchPositionTexts->length : 1;
}

// Returns a reference, so callers change the setting in place. Any row other than 0 or 1 maps to
// searchPosition.
jint& settingOfRow(GameStatics* const s, const jint row) {
    switch (row) {
    case 0:
        return s->taskDurationIndex;
    case 1:
        return s->taskFirstOption;
    default:
        return s->searchPosition;
    }
}

jint countOfRow(const GameStatics* const s, const jint row) {
    switch (row) {
    case 0:
        return kDurations;
    case 1:
        return kRegions;
    default:
        return positionCount(s);
    }
}

void storeGeneralTask(GameStatics* const s) {
    // A scout with no slot stores nothing, but updateTaskSettings still opens the result screen.
    const jint slot = chosenSlot(s);
    if (slot < 0) {
        runtime::log("updateMenu524288: staff member %d holds no slot; no task stored", s->chosenListEntry);
        return;
    }
    ByteArray* const plan = s->selectionTable;
    const jint at = slotAt(slot);
    // For example, index 5 gives 6 * 8 = 48. Time and total both start at that value.
    const auto time = static_cast<jbyte>((s->taskDurationIndex + 1) * kWeekFrames);
    (*plan)[at + kSlotTask] = static_cast<jbyte>(kGeneralTask);
    (*plan)[at + kSlotTime] = time;
    (*plan)[at + kSlotTotal] = time;
    (*plan)[at + kSlotFirst] = static_cast<jbyte>(s->taskFirstOption);
    (*plan)[at + kSlotSecond] = static_cast<jbyte>(s->searchPosition);
}

void updateTaskSettings(GameStatics* const s) {
    core::ManagementServices& painter = core::managementServices();
    String* const duration =
        joinTexts({String::valueOfInt(s->taskDurationIndex + 1), constant(kJoin),
                   core::getText(s->taskDurationIndex == 0 ? kOneUnit : kUnits)});
    painter.paintOptionRow(core::getText(kDurationLabel), duration, kRowX, kFirstRowY, kRowWidth,
                           s->menuSelection == 0 ? 1 : 0, 0, s->menuSelection == 0 ? 1 : 0);
    painter.paintOptionRow(core::getText(kRegionLabel), textOfTableEntry(s->regionTexts, s->taskFirstOption, "updateMenu524288: region"),
                           kRowX, kFirstRowY + kRowPitch, kRowWidth, s->menuSelection == 1 ? 1 : 0, 0,
                           s->menuSelection == 1 ? 1 : 0);
    painter.paintOptionRow(core::getText(kPositionLabel),
                           textOfTableEntry(s->searchPositionTexts, s->searchPosition, "updateMenu524288: position"), kRowX,
                           kFirstRowY + 2 * kRowPitch, kRowWidth, s->menuSelection == 2 ? 1 : 0, 0,
                           s->menuSelection == 2 ? 1 : 0);
    painter.updateHintPopup(core::getText(kSettingsHint));
    const jint touched = input().listRowAtPointerSimple(kTouchX, kTouchY, kTouchWidth, kRowPitch, kRowPitch,
                                                        kSettingsRows, 1);
    // A touch only picks the row. The value changes through the arrows or the left and right keys
    // below.
    if (touched >= 0) {
        s->menuSelection = touched;
    }
    if (s->menuSelection >= 0 && s->menuSelection < kSettingsRows) {
        const jint row = s->menuSelection;
        const jint half = s->selectorWidth >> 1;
        jint& value = settingOfRow(s, row);
        // The touch arrows are handled before the keys, so on the same frame a key change is
        // applied on top of the value the arrows already set.
        value = core::touchArrowSelect(kArrowLeftX - half, kArrowRightX + half, kFirstRowY + kRowPitch * row, value,
                                       countOfRow(s, row), true);
    }
    // Up and down wrap over the three rows. Left and right then wrap the chosen row's value within
    // countOfRow, for example 5 + 1 becomes 0 for the duration.
    s->menuSelection = input().cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, kSettingsRows, 1);
    if (s->menuSelection >= 0 && s->menuSelection < kSettingsRows) {
        jint& value = settingOfRow(s, s->menuSelection);
        value = input().cycleValueByKeys(kKeyLeft, kKeyRight, value, countOfRow(s, s->menuSelection), 1);
    }
    // Select stores the task before the state changes. showResult picks its text from the state it
    // was entered from.
    if (core::isKeyPressed(kKeySelect)) {
        storeGeneralTask(s);
        setMenuState(kStateResult);
        return;
    }
    // Back leaves for the scout menu and stores nothing. The next visit resets the three values
    // again.
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kStateMenu);
    }
}

// The chosen scout is sent to chosenPlayer: the slot and its current request row name him, and
// his record is marked as asked about. Running it again changes nothing.
void assignToPlayer(GameStatics* const s) {
    const jint slot = chosenSlot(s);
    if (slot < 0) {
        runtime::log("updateMenu524288: staff member %d holds no slot; no report requested", s->chosenListEntry);
        return;
    }
    // The player number is split into a high and a low byte. For example, 300 is stored as 1 and
    // 44.
    const jint player = s->chosenPlayer;
    ByteArray* const plan = s->selectionTable;
    const jint at = slotAt(slot);
    (*plan)[at + kSlotTask] = static_cast<jbyte>(kPlayerTask);
    (*plan)[at + kSlotFirst] = static_cast<jbyte>(player >> 8);
    (*plan)[at + kSlotSecond] = static_cast<jbyte>(player);
    // Only the row at staffRowIndex[slot] is rewritten. Its time bytes are left as they are.
    ByteArray* const row = requestRow(requestRows(s, slot), s->staffRowIndex[slot]);
    if (row != nullptr && row->length > kSlotSecond) {
        (*row)[kSlotTask] = static_cast<jbyte>(kPlayerTask);
        (*row)[kSlotFirst] = static_cast<jbyte>(player >> 8);
        (*row)[kSlotSecond] = static_cast<jbyte>(player);
    } else {
        runtime::log("updateMenu524288: slot %d has no request row %d", slot, s->staffRowIndex[slot]);
    }
    // The slot and its row are set even when the player cannot be marked.
    if (s->playerRecords == nullptr || player < 0 || player >= s->playerCount) {
        runtime::log("updateMenu524288: no player %d to mark", player);
        return;
    }
    // OR-ing in the bit keeps the byte's other bits and makes a repeated call write the same
    // value.
    const jint marked = (*s->playerRecords)[player * season::kPlayerRecordBytes + kRequestedByte] | kRequestedBit;
    season::setPlayerRecordByte(player, static_cast<jbyte>(marked), kRequestedByte, 0);
}

String* withStaffName(const GameStatics* const s, const jint text) {
    // Replaces constant string 220 in the text with extraName of chosenListEntry.
    return formatWithValue(core::getText(text), constant(kNameMarker), club::extraName(s->chosenListEntry));
}

void showResult(GameStatics* const s) {
    String* text = nullptr;
    // showResult runs every frame, so in the kStateStaffPlayer case assignToPlayer runs again on
    // each one. Because repeating it changes nothing, this does no harm.
    switch (s->previousMenuState) {
    case kStateMenu:
        text = core::getText(kDismissed);
        break;
    case kStateStaffPlayer:
        assignToPlayer(s);
        text = withStaffName(s, kPlayerTaskSet);
        break;
    case kStateSettings:
        text = withStaffName(s, kTaskSet);
        break;
    default:
        text = constant(kEmpty);
        break;
    }
    sprites::drawTextBox(text, kResultX, kResultY, kResultLineHeight, 0, kCentredText, 0, -1, 0, 0,
                         kResultRightEdge, 1);
    // Only the back key leaves the result. The message stays on screen until then.
    if (!core::isKeyPressed(kKeyBack)) {
        return;
    }
    if (s->playerScreenOrigin == kOriginSquadMenu) {
        s->playerScreenOrigin = 0;
        setMenuState(kStateOtherSquad);
    } else {
        setMenuState(kStateTransferHub);
    }
}

} // namespace

void updateMenu524288() {
    GameStatics* const s = statics();
    // The full redraw is requested every frame, before the screen base is painted.
    s->redrawAll = 1;
    core::managementServices().paintScreenBase(0, 0);
    // Sub-screens are matched on the low bits only, so other states whose low bits are 0, 1, 7 or
    // 9 would also land in these cases.
    switch (s->menuState & kSubScreenBits) {
    case kStateMenu & kSubScreenBits:
        updateScoutMenu(s);
        break;
    case kStateSquadTable & kSubScreenBits:
        s->redrawAll = 1;
        updateSquadTable();
        break;
    case kStateResult & kSubScreenBits:
        showResult(s);
        break;
    case kStateSettings & kSubScreenBits:
        updateTaskSettings(s);
        break;
    default:
        break;
    }
}

} // namespace game::menus
