// The transfer and staff menu (see TransferMenu.h).
#include "game/screens/menus/clubs/TransferMenu.h"

#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/ChanceRules.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::menus {

using core::formatWithValue;
using core::formatWithTwoValues;

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// Menu states.
constexpr jint kScoutSlotsState = 1027;
// The states from 1027 to 1038 are the ones updateMenu1024 dispatches. The 0x80000 and 0x100000
// states belong to other menu families, which these screens open or return to.
constexpr jint kHireState = 1029;
constexpr jint kInboxState = core::kMenuTransferInbox;
constexpr jint kDealListState = 1031;
constexpr jint kRecordsState = 1032;
constexpr jint kStaffListState = 1033;
constexpr jint kPlayerListState = 1035;
constexpr jint kSearchState = 1036;
constexpr jint kHubState = core::kMenuTransferHub;
constexpr jint kChooseScoutState = 1038;
constexpr jint kHomeState = core::kMenuHome;
constexpr jint kScoutTaskState = 0x80000;
constexpr jint kScoutTaskForPlayer = 0x80007;
constexpr jint kSquadListScreen = 0x100003;
constexpr jint kPlayerScreen = 0x100006;
constexpr jint kContractEntry = 0x100007;
constexpr jint kTransferOffer = 0x100008;
constexpr jint kSearchEntryReturn = 0x10000A;
constexpr jint kSearchResults = 0x100010;
constexpr jint kTransferMessages = 0x100016;

// Keys.
using core::kKeyDigitOne;
using core::kKeyZero;
using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyFire;
constexpr jint kKeyStaff = kKeyZero;
using core::kKeyBack;
using core::kKeySelect;
// Each step mask joins an arrow key with one more key bit, the digit-one mask shifted by 3 or 5.
// stepSelector tests the whole mask as one value.
constexpr jint kKeyStepDown = kKeyLeft | (kKeyDigitOne << 3);
constexpr jint kKeyStepUp = kKeyRight | (kKeyDigitOne << 5);

// The hub.
constexpr jint kHubEntries = 8;
// The hint of hub entry i is text 1040 + i, as updateHub shows. Entry 5 is the selection set when
// the hub or the search form goes back home.
constexpr jint kHubLayout = 7;
constexpr jint kHubFirstText = 111;
constexpr jint kHubFirstHint = 1040;
constexpr jint kHomeEntry = 5;
constexpr jint kBackAnimation = 10;
constexpr jint kHomeAnimationKind = 5;

// The scout slots of the club plan: two of six bytes (number, task counter, task).
constexpr jint kScoutSlot[] = {592, 598};
// Byte 0 of a slot is the staff number, -1 when the slot is empty. Byte 1 is compared with
// kFreeTask to tell a free scout from a busy one.
constexpr jint kScoutSlotBytes = 6;
constexpr jint kFreeTask = 255;
// Staff records in extraNameTable are 10 bytes long. Byte 3 holds the wage that the hire question
// multiplies by 12 and hireScout adds to userWageTotal.
constexpr jint kStaffRecordBytes = 10;
constexpr jint kStaffWageByte = 3;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kSelectLabel = 169; // "Select"
constexpr jint kJoin = 124;
constexpr jint kEllipsis = 94;
constexpr jint kBusyScout = 289;
constexpr jint kNoWageRoom = 291;
constexpr jint kSlotsFull = 293;
constexpr jint kHireQuestion = 294;
constexpr jint kHireWages = 761;
constexpr jint kHired = 500;
constexpr jint kBack = 171;
constexpr jint kHire = 952;
constexpr jint kNameMarker = 198;
constexpr jint kWageMarker = 199;
constexpr jint kRoomMarker = 200;
constexpr jint kWhatMarker = 201;
constexpr jint kWhoMarker = 202;
constexpr jint kScoutWord = 81;

constexpr jint kOneButton = management::kOneButtonBox;
constexpr jint kTwoButtons = management::kTwoButtonBox;
// The two-button answer that does not hire. closeHirePopup leaves menuChoice on it whichever
// answer closed the box.
constexpr jint kNo = 1;

// Team fields are 16-bit and 0xFFFF marks no team. teamName shows text 408 for it, and openDealFor
// sends a player with no team to the transfer offer instead of the contract entry.
constexpr jint kNoTeam = 0xFFFF;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

String* text(const jint id) {
    return core::getText(id);
}

// Only the first squadListCount entries count; past them it returns -1. Callers mask the result
// with 0xFFFF, so -1 turns into 0xFFFF, the no-team value.
jint listEntry(const jint i) {
    const GameStatics* const block = s();
    if (block->squadList == nullptr || i < 0 || i >= block->squadListCount || !block->squadList->inBounds(i)) {
        return -1;
    }
    return (*block->squadList)[i];
}

// Plan bytes are signed, so an empty slot byte 0xFF reads -1, the same as an index outside the
// table. For this reason filledScoutSlots counts bytes that are not -1, and sendScoutToTask masks
// with 0xFF before it compares with 255.
jint planByte(const jint at) {
    const ByteArray* const plan = s()->selectionTable;
    return plan != nullptr && plan->inBounds(at) ? (*plan)[at] : -1;
}

// The scout slot (0 or 1) that holds staff number `staff`, -1 when none does.
jint slotOfScout(const jint staff) {
    // Only the two slots in kScoutSlot are searched. A staff number found in neither slot gives
    // -1.
    for (jint slot = 0; slot < 2; ++slot) {
        if (planByte(kScoutSlot[slot]) == staff) {
            return slot;
        }
    }
    return -1;
}

// Returns 0 for a negative staff number or a record outside the table. For example, staff 4 reads
// byte 4 * 10 + 3 = 43.
jint staffWage(const jint staff) {
    const ByteArray* const records = s()->extraNameTable;
    const jint at = staff * kStaffRecordBytes + kStaffWageByte;
    return records != nullptr && staff >= 0 && records->inBounds(at) ? (*records)[at] : 0;
}

// A confirmed row: `mask`, or a release on the highlighted row when that row was touched last.
// A release on another row only remembers it (the frame ends: -1).
jint rowConfirmed(const jint mask, const jint cursor) {
    // Worked case with touch: the cursor and lastTouchedRow are both 2, and a release lands on row
    // 5. lastTouchedRow becomes 5 and the frame returns -1. A later release on row 5 confirms once
    // the cursor also reads 5.
    GameStatics* const block = s();
    if (core::isKeyPressed(mask)) {
        return 1;
    }
    if (block->touchReleased == 0 || block->touchListHit < 0) {
        return 0;
    }
    if (cursor == block->lastTouchedRow) {
        return 1;
    }
    block->lastTouchedRow = block->touchListHit;
    return -1;
}

// The selected row of a scout list counted from its window, as its touched row is.
jint windowRow() {
    // menuSelection counts from the top of the whole list, and rowScroll counts the rows scrolled
    // past. Selection 7 with 5 rows scrolled gives 2, which is the window-relative row that
    // touchListHit and lastTouchedRow use.
    return s()->menuSelection - s()->rowScroll;
}

// Takes the chosen scout to its task screen, or opens the busy notice when it has a task.
void sendScoutToTask(const jint staff, const jint taskState) {
    GameStatics* const block = s();
    // The entry is recorded before the slot test. A staff number that is in no slot still leaves
    // chosenListEntry set, and then the call does nothing else.
    block->chosenListEntry = staff;
    const jint slot = slotOfScout(staff);
    if (slot < 0) {
        return;
    }
    // Slot 0 sets the flag to 1 and slot 1 sets it to 0. The task screen reads which slot the
    // scout came from through this flag.
    block->firstStaffSlotChosen = slot == 0 ? 1 : 0;
    // The byte is masked because the signed read of 0xFF is -1, which would never equal 255.
    if ((planByte(kScoutSlot[slot] + 1) & 0xFF) == kFreeTask) {
        setMenuState(taskState);
    } else {
        // The busy notice is not painted here. scoutListFrame shows it on the following frames
        // until closeMask closes it.
        block->popupActive = 1;
    }
}

// One frame of a scouts' list with its busy notice (closed by closeMask): -1 while the notice or
// a release on another row takes the frame, 1 when a row is confirmed by confirmMask (or, with
// touch, a release on the highlighted row), else 0.
jint scoutListFrame(const jint closeMask, const jint confirmMask, const bool withTouch) {
    GameStatics* const block = s();
    // The list is updated every frame, before the notice, so it keeps running under an open busy
    // notice. Its result only decides whether a row can be chosen.
    const bool choosable = core::informationScreenServices().updatePlayerSearchList(1) != 0;
    if (block->popupActive != 0) {
        if (oneButtonNoticeWith(text(kBusyScout), closeMask)) {
            block->popupActive = 0;
        }
        return -1;
    }
    if (!choosable) {
        return 0;
    }
    // Without touch, only the confirm key counts. With touch, rowConfirmed also accepts a second
    // release on the highlighted row.
    return withTouch ? rowConfirmed(confirmMask, windowRow()) : core::isKeyPressed(confirmMask) ? 1 : 0;
}

void updateScoutSlots() {
    GameStatics* const block = s();
    const jint confirmed = scoutListFrame(kKeyFire, kKeyFire, true);
    if (confirmed < 0) {
        return;
    }
    if (confirmed > 0) {
        // menuSelection indexes the whole list, not the window, which is why listEntry gets it
        // unshifted.
        sendScoutToTask(listEntry(block->menuSelection), kScoutTaskState);
        return;
    }
    // Back leaves only when the list has entries. On return, the hub highlights entry 7, the entry
    // that actOnHubEntry maps to this screen.
    if (block->squadListCount > 0 && core::isKeyPressed(kKeyBack)) {
        setMenuState(kHubState);
        block->menuSelection = 7;
    }
}

void updateChooseScout() {
    GameStatics* const block = s();
    const jint confirmed = scoutListFrame(kKeySelect, kKeySelect, false);
    if (confirmed < 0) {
        return;
    }
    if (confirmed > 0) {
        sendScoutToTask(listEntry(block->menuSelection), kScoutTaskForPlayer);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        // A search that was reached through the search-entry return state comes back to the search
        // form. Any other caller gets its own previous state back.
        setMenuState(block->previousMenuState == kSearchEntryReturn ? kSearchState : block->previousMenuState);
    }
}

// Counts 0, 1 or 2. A slot outside selectionTable also reads -1 and so counts as empty.
jint filledScoutSlots() {
    jint filled = 0;
    for (const jint slot : kScoutSlot) {
        if (planByte(slot) != -1) {
            ++filled;
        }
    }
    return filled;
}

// A hired scout takes the first empty slot with no task (bytes 1..5 all 0xFF), so nothing of a
// dismissed scout's task carries over to him.
void hireScout(const jint staff) {
    // A slot is taken only when all six of its bytes lie in the table and byte 0 is -1. The first
    // slot that passes gets the scout, and the call returns at once.
    GameStatics* const block = s();
    ByteArray* const plan = block->selectionTable;
    for (const jint slot : kScoutSlot) {
        if (plan == nullptr || !plan->inBounds(slot + kScoutSlotBytes - 1) || (*plan)[slot] != -1) {
            continue;
        }
        (*plan)[slot] = static_cast<jbyte>(staff);
        for (jint b = 1; b < kScoutSlotBytes; ++b) {
            (*plan)[slot + b] = static_cast<jbyte>(0xFF);
        }
        // The hired scout's wage is added to the running wage total. The pending flag makes
        // updateHireScouts show the hired notice on the next frames.
        block->userWageTotal += staffWage(staff);
        block->staffMessagePending = 1;
        return;
    }
    // When both slots are filled, nothing changes except this log line.
    runtime::log("updateMenu1024: no free scout slot for staff %d; nothing hired", staff);
}

void closeHirePopup() {
    s()->popupActive = 0;
    s()->menuChoice = kNo;
}

void updateHirePopup() {
    // The checks run in a fixed order: full slots first, then wage room, then the question. Only
    // one notice shows per frame, and staffHiredCount is the count taken when the row was
    // confirmed.
    GameStatics* const block = s();
    const jint staff = block->chosenListEntry;
    if (block->staffHiredCount >= 2) {
        if (oneButtonNoticeWith(text(kSlotsFull), kKeyFire)) {
            closeHirePopup();
        }
        return;
    }
    const jint wage = staffWage(staff);
    const jint room = club::getTeamWageRoom(block->userTeam);
    // The room must be strictly greater than the wage. With room 50 and wage 50 the notice refuses
    // the hire.
    if (room <= wage) {
        if (oneButtonNoticeWith(text(kNoWageRoom), kKeyFire)) {
            closeHirePopup();
        }
        return;
    }
    core::InformationScreenServices& money = core::informationScreenServices();
    // The question names the chosen record. The wage line gives yearly figures, so a wage of 3
    // with room 20 shows 36 and 240 through formatMoney.
    String* const question = formatWithValue(text(kHireQuestion), constant(kNameMarker), block->selectedRecordName);
    String* const wages = formatWithTwoValues(text(kHireWages), constant(kWageMarker), money.formatMoney(wage * 12),
                                              constant(kRoomMarker), money.formatMoney(room * 12));
    core::managementServices().paintMessageBoxSimple(joinTexts({question, constant(kJoin), wages}), -1,
                                                     kTwoButtons, 1);
    // A negative answer means no button yet, and the box stays open. 0 hires, and any other answer
    // only closes the box.
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return;
    }
    closeHirePopup();
    if (answer == 0) {
        hireScout(staff);
    }
}

// The priority runs: the hired notice, then the hire box, then the list. Each earlier stage
// returns, so the list takes no input while either box is open.
void updateHireScouts() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = text(kHire);
    block->softKeyRightLabel = text(kBack);
    const bool choosable = core::informationScreenServices().updatePlayerSearchList(1) != 0;
    // Closing the hired notice puts the cursor back on row 0, clears staffOffersNew and calls
    // core::buildPickList.
    if (block->staffMessagePending != 0) {
        String* const message = formatWithTwoValues(text(kHired), constant(kWhatMarker), text(kScoutWord),
                                                    constant(kWhoMarker), club::extraName(block->chosenListEntry));
        if (oneButtonNoticeWith(message, kKeyFire)) {
            block->staffMessagePending = 0;
            block->menuSelection = 0;
            block->staffOffersNew = 0;
            core::buildPickList();
        }
        return;
    }
    if (block->popupActive != 0) {
        updateHirePopup();
        return;
    }
    if (choosable) {
        const jint confirmed = rowConfirmed(kKeyFire, windowRow());
        if (confirmed < 0) {
            return;
        }
        if (confirmed > 0) {
            block->chosenListEntry = listEntry(block->menuSelection);
            block->popupActive = 1;
            // The filled-slot count is taken when the row is confirmed. updateHirePopup compares
            // it with 2 to choose the slots-full notice.
            block->staffHiredCount = filledScoutSlots();
            return;
        }
    }
    if (block->squadListCount > 0 && core::isKeyPressed(kKeyBack)) {
        setMenuState(kHubState);
        // Entry 6 of the hub is this hire screen, so the cursor comes back to it.
        block->menuSelection = 6;
    }
}

void updateInboxPage() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = constant(kEmpty);
    block->softKeyRightLabel = text(kBack);
    // A pop-up that takes the right soft key this frame to close keeps the page.
    const bool popupOpen = info::inboxPopupOpen() != 0;
    // popupOpen was read before this call because the call itself can close the pop-up on the same
    // key press.
    core::informationScreenServices().updateInboxScreen(1);
    if (!popupOpen && core::isKeyPressed(kKeyBack)) {
        findPendingInboxMessage();
        // The player has seen the inbox: a message still waiting no longer stops the home's
        // continue or the day's start; the day's end looks for it again.
        block->pendingMessageFound = 0;
        startBackdropAnimation(kBackAnimation);
        setMenuState(kHomeState);
    }
}

// The notice a hub page shows for an empty list closes on its OK, by fire or touch, and on the
// back key, which leaves the page as it does with a list.
bool emptyListNoticeClosed(String* const words) {
    // The OR is short-circuited. When the notice closes on its own button, the back key is not
    // tested in that frame.
    return oneButtonNoticeWith(words, kKeyFire) || core::isKeyPressed(kKeyBack);
}

// The two player lists run the squad table; it holds the input while it took the frame.
void updateStaffPlayerList() {
    GameStatics* const block = s();
    core::managementServices().paintScreenBase(0, 0);
    // With an empty list the notice replaces the table. Closing it also marks the right soft key
    // as taken in that frame.
    if (block->squadListCount <= 0) {
        block->redrawAll = 1;
        if (emptyListNoticeClosed(text(493))) {
            block->rightSoftKeyTaken = 1;
            setMenuState(kHubState);
        }
        return;
    }
    // The squad table runs before the pending notice is checked, so it is still drawn under the
    // notice. Its result only matters once the notice is gone.
    const bool holds = updateSquadTable() != 0;
    if (block->noStaffMessagePending != 0) {
        if (oneButtonNoticeWith(nullptr, kKeyFire)) {
            block->noStaffMessagePending = 0;
        }
        return;
    }
    if (holds) {
        return;
    }
    const jint confirmed = rowConfirmed(kKeyFire, block->selectedRow);
    if (confirmed < 0) {
        return;
    }
    if (confirmed > 0) {
        block->chosenPlayer = listEntry(block->selectedRow);
        // Each list that opens the player screen records its own origin: 8 here, 7 for the found
        // players and 6 for a deal.
        block->playerScreenOrigin = 8;
        setMenuState(kPlayerScreen);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kHubState);
        return;
    }
    // The staff key or the action button hands the selected player to a scout. This needs at least
    // one filled scout slot; otherwise the no-staff notice opens.
    if (core::isKeyPressed(kKeyStaff) ||
        core::informationScreenServices().isActionButtonTouched(block->actionButtonSet, 1) != 0) {
        if (filledScoutSlots() > 0) {
            block->chosenPlayer = listEntry(block->selectedRow);
            core::seasonScreenServices().prepareTeamSide(0, block->userTeam, 0);
            setMenuState(kChooseScoutState);
        } else {
            block->noStaffMessagePending = 1;
        }
    }
}

void updateFoundPlayerList() {
    GameStatics* const block = s();
    core::managementServices().paintScreenBase(0, 0);
    if (block->squadListCount <= 0) {
        if (emptyListNoticeClosed(text(494))) {
            setMenuState(kHubState);
            block->menuSelection = 4;
        }
        return;
    }
    if (updateSquadTable() != 0) {
        return;
    }
    const jint confirmed = rowConfirmed(kKeySelect, block->selectedRow);
    if (confirmed < 0) {
        return;
    }
    if (confirmed > 0) {
        block->chosenPlayer = listEntry(block->selectedRow);
        block->playerScreenOrigin = 7;
        setMenuState(kPlayerScreen);
        return;
    }
    // Back is ignored while the second pop-up is active, and also when applyPendingMenuState
    // switches to a pending state. Only when both are clear does the list scroll reset and the hub
    // open on entry 4.
    if (block->secondPopupActive == 0 && core::isKeyPressed(kKeyBack) &&
        !core::menuStateServices().applyPendingMenuState()) {
        block->rowScroll = 0;
        setMenuState(kHubState);
        block->menuSelection = 4;
    }
}

// Hub entries 0 to 7 map to the screens in order. Entry 1 restarts the records at page 0, entry 3
// flags the squad screen as opened from the hub, and entry 5 empties the search name buffer.
void actOnHubEntry(const jint entry) {
    GameStatics* const block = s();
    switch (entry) {
    case 0:
        setMenuState(kDealListState);
        return;
    case 1:
        block->listPage = 0;
        setMenuState(kRecordsState);
        return;
    case 2:
        setMenuState(kStaffListState);
        return;
    case 3:
        block->openedFromHub = 1;
        block->screenStartRow = 0;
        setMenuState(kSquadListScreen);
        return;
    case 4:
        setMenuState(kPlayerListState);
        block->selectedRow = 0;
        return;
    case 5:
        setMenuState(kSearchState);
        if (runtime::StringBuffer* const name = block->entryBuffer) {
            name->setLength(0);
        }
        return;
    case 6:
        setMenuState(kHireState);
        return;
    case 7:
        setMenuState(kScoutSlotsState);
        return;
    default:
        return;
    }
}

void updateHub() {
    GameStatics* const block = s();
    paintAnimatedBackdrop();
    paintHubList(kHubFirstText, kHubEntries, block->hubEntryMarks);
    paintHubHint(block->menuSelection >= 0 ? kHubFirstHint + block->menuSelection : -1);
    // The cursor is saved before runHubChoice, which can move it. The back branch compares this
    // saved value with the home entry.
    const jint cursorBefore = block->menuSelection;
    // The left soft key opens the highlighted entry as fire does, so it is labelled while one is.
    block->softKeyLeftLabel = cursorBefore >= 0 ? text(kSelectLabel) : constant(kEmpty);
    // Its right key goes home: labelled here, since a question on a screen opened from the hub
    // empties the labels it finds, and the hub's Back stayed empty after it.
    block->softKeyRightLabel = text(kBack);
    // kNoHubAction means nothing was chosen in this frame. Any other value is an entry index for
    // actOnHubEntry.
    const jint entry = runHubChoice(kHubEntries, kHubLayout, kKeySelect, block->hubEntryMarks, true);
    if (entry != kNoHubAction) {
        block->softKeyLeftLabel = nullptr; // the screen opened draws its own
        block->softKeyRightLabel = nullptr;
        actOnHubEntry(entry);
        return;
    }
    // While hubDelay is still 1 or more, the back key is ignored.
    if (block->hubDelay < 1 && core::isKeyPressed(kKeyBack)) {
        block->softKeyLeftLabel = nullptr;
        block->softKeyRightLabel = nullptr;
        startBackdropAnimation(kBackAnimation);
        setMenuState(kHomeState);
        block->menuSelection = kHomeEntry;
        // The home menu animation starts only when the hub cursor was not already on entry 5.
        if (cursorBefore != kHomeEntry) {
            setMenuAnimation(kHomeAnimationKind, 1);
        }
    }
}

} // namespace

// Dispatches one frame of the transfer menu family by menuState. A state outside the ten listed
// does nothing.
void updateMenu1024() {
    GameStatics* const block = s();
    switch (block->menuState) {
    case kScoutSlotsState:
        updateScoutSlots();
        return;
    case kHireState:
        updateHireScouts();
        return;
    case kInboxState:
        updateInboxPage();
        return;
    case kDealListState:
        // The deal list paints the plain screen base. The records and the search form paint panel
        // backdrop 4 instead.
        core::managementServices().paintScreenBase(0, 0);
        paintDealList();
        return;
    case kRecordsState:
        paintPanelBackdrop(4);
        paintTransferRecords();
        return;
    case kStaffListState:
        updateStaffPlayerList();
        return;
    case kPlayerListState:
        updateFoundPlayerList();
        return;
    case kSearchState:
        paintPanelBackdrop(4);
        updatePlayerSearch();
        return;
    case kHubState:
        updateHub();
        return;
    case kChooseScoutState:
        updateChooseScout();
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The deal list.

namespace {

// Seven deals fit on a page. Row i sits at y 160 + 40 * i, and touch rows use the same pitch.
constexpr jint kDealRows = 7;
constexpr jint kDealRowY = 160;
constexpr jint kDealRowPitch = 40;
// In player byte 31, bits 4 to 6 hold the deal status, bit 7 picks the status icon, and bits 2 and
// 3 are tested when no status is set.
constexpr jint kStatusByte = 31;
constexpr jint kIconX = 420;
constexpr jint kIconSize = 24;
constexpr jint kPageTextY = 650;
constexpr jint kArrowSquareY = 614;
constexpr jint kPreviousSquareX = 162;
constexpr jint kNextSquareX = 262;
constexpr jint kArrowSquareW = 56;
constexpr jint kArrowSquareH = 72;
constexpr jint kPlayerHeader = 951;
constexpr jint kStatusHeader = 504; // "Status"

// For example, a status byte 0x35 gives (0x35 >> 4) & 7 = 3.
jint dealStatus(const jint player) {
    return (club::playerByte(player, kStatusByte) >> 4) & 7;
}

jint playerTeam(const jint player) {
    return club::getPlayerField17(player) & 0xFFFF;
}

// A deal the user can still act on: an offer received (2), or a bid out for another club's player (3).
bool dealOpen(const jint player) {
    const jint status = dealStatus(player);
    return status == 2 || (status == 3 && playerTeam(player) != s()->userTeam);
}

// The low 16 bits of the entry are the player. An entry with the sign bit set and status 3 shows
// text 996 instead of 514.
jint dealStatusText(const jint entry) {
    const jint player = entry & 0xFFFF;
    const jint statusByte = club::playerByte(player, kStatusByte);
    switch ((statusByte >> 4) & 7) {
    case 1:
        return 512;
    case 2:
        return 513;
    case 3:
        return entry < 0 ? 996 : 514;
    case 4:
        return 515;
    default:
        // Statuses 0, 5, 6 and 7 show text 515 only when bit 2 or 3 is set. Otherwise they return
        // -1, and paintDealList then draws no status text.
        return (statusByte & 0x0C) != 0 ? 515 : -1;
    }
}

void paintStatusIcon(const jint player, const jint y) {
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    profile::Image* const icons = block->menuPackResource;
    if (g == nullptr || icons == nullptr) {
        return;
    }
    // The icon strip is drawn shifted up by whole 24-pixel cells, and the clip shows one cell.
    // With shift 8, the image starts at y - 192, so the 24-pixel window shows its rows 192 to 215.
    const jint shift = (club::playerByte(player, kStatusByte) & 0x80) != 0 ? 8 : 9;
    g->setClip(kIconX, y, kIconSize, kIconSize);
    g->drawImage(icons, kIconX, y - kIconSize * shift, 0);
    // The clip is set back to the full 480 by 800 screen so that later drawing is not cut to the
    // icon.
    g->setClip(0, 0, 480, 800);
}


// The inbox walk of a chosen deal: the user's open messages about the player decide the screen.
void openDealFor(const jint player) {
    // Walks the ring of messages. It looks only at offer-type messages of full length where the
    // user's team is one of the two parties (offset 1 or 23) and the player at offset 3 is the
    // chosen one.
    GameStatics* const block = s();
    const jint messages = season::ringMessageCount();
    bool hit = false;
    for (jint i = 0; i < messages && !hit; ++i) {
        const ByteArray* const message = season::messageAt(i);
        if (message == nullptr || message->length < season::kMessageBytes || !season::isOfferType((*message)[0])) {
            continue;
        }
        const bool user = (core::readShortBE(message, 1) & 0xFFFF) == block->userTeam ||
                          (core::readShortBE(message, 23) & 0xFFFF) == block->userTeam;
        if (!user || (core::readShortBE(message, 3) & 0xFFFF) != player) {
            continue;
        }
        const jint status = dealStatus(player);
        // A received offer (status 2) opens the transfer messages at the first matching message.
        if (status == 2) {
            setMenuState(kTransferMessages);
            return;
        }
        // A bid for another club's player stops the walk. The player screen then opens as a
        // contract entry, or as a transfer offer when the player has no team.
        hit = status == 3 && playerTeam(player) != block->userTeam;
    }
    // When no message matches, the deal stays on the list and nothing opens.
    if (!hit) {
        return;
    }
    block->playerScreenOrigin = 6;
    setMenuState(playerTeam(player) < kNoTeam ? kContractEntry : kTransferOffer);
}

// Turns the page by key or by the release of a held arrow square; true when it turned.
bool turnDealPage(const jint pages) {
    // Keys turn the page at once. A press inside an arrow square sets its gesture flag while held
    // and turns the page only on release.
    GameStatics* const block = s();
    jint step = 0;
    if (core::isKeyPressed(kKeyLeft)) {
        step = -1;
    } else if (core::isKeyPressed(kKeyRight)) {
        step = 1;
    } else if (pointerPressedInRect(kPreviousSquareX, kArrowSquareY, kArrowSquareW, kArrowSquareH) != 0) {
        block->touchGestureFlags[0] = 1;
        step = block->touchReleased != 0 ? -1 : 0;
    } else if (pointerPressedInRect(kNextSquareX, kArrowSquareY, kArrowSquareW, kArrowSquareH) != 0) {
        block->touchGestureFlags[1] = 1;
        step = block->touchReleased != 0 ? 1 : 0;
    }
    if (step == 0) {
        return false;
    }
    // Pages wrap. With 3 pages, stepping back from page 0 gives (0 - 1 + 3) % 3 = 2, and the
    // selection moves to that page's first row.
    block->listPage = (block->listPage + step + pages) % pages;
    block->selectedRow = block->listPage * kDealRows;
    block->redrawAll = 1;
    return true;
}

} // namespace

void paintDealList() {
    GameStatics* const block = s();
    core::ManagementServices& painter = core::managementServices();
    drawMenuText(text(kPlayerHeader), 26, 120, 1);
    drawMenuText(text(kStatusHeader), 210, 120, 1);
    const jint count = block->squadListCount;
    if (count <= 0) {
        // With no deals, a one-button box with text 511 shows. Closing it returns to whatever
        // state opened the list.
        painter.paintMessageBox(text(511), 0, 0, -1, kOneButton, 1);
        if (emptyListNoticeClosed(nullptr)) {
            setMenuState(block->previousMenuState);
        }
        return;
    }
    // The page count is rounded up, so 15 deals make (15 + 6) / 7 = 3 pages.
    const jint pages = (count + kDealRows - 1) / kDealRows;
    if (block->selectedRow < 0 || block->selectedRow >= count) {
        block->selectedRow = 0;
    }
    // The page is derived from the selected row every frame, so moving the cursor past a page's
    // last row turns the page.
    block->listPage = block->selectedRow / kDealRows;
    if (pages > 1) {
        drawMenuText(pageLabel(block->listPage, pages), 240, kPageTextY, 2);
        sprites::drawValueArrows(240, kPageTextY, 100, 1);
    }
    block->softKeyRightLabel = text(kBack);
    // The Select label and the highlight bar appear only for a deal still open to the user.
    // Choosing a row still calls openDealFor, which decides what opens.
    block->softKeyLeftLabel = dealOpen(listEntry(block->selectedRow) & 0xFFFF) ? text(kSelectLabel) : constant(kEmpty);
    for (jint i = 0; i < kDealRows; ++i) {
        const jint k = block->listPage * kDealRows + i;
        if (k >= count) {
            break;
        }
        const jint entry = listEntry(k);
        const jint player = entry & 0xFFFF;
        const jint y = kDealRowY + kDealRowPitch * i;
        if (k == block->selectedRow && dealOpen(player)) {
            painter.paintListRows(constant(kEmpty), 12, y, 1);
        }
        drawMenuText(core::seasonScreenServices().getPlayerLabel(player), 26, y, 1);
        const jint status = dealStatusText(entry);
        if (status >= 0) {
            drawMenuText(text(status), 210, y, 1);
        }
        paintStatusIcon(player, y);
    }
    painter.updateHintPopup(text(984));
    block->touchListHit =
        core::informationScreenServices().listRowAtPointer(12, 153, 456, 32, kDealRowPitch, kDealRows, -1, 0, 1);
    // A touched row counts only if it holds a deal on this page. The row index is relative to the
    // page and is turned into a list index here.
    if (block->touchListHit >= 0 && block->listPage * kDealRows + block->touchListHit < count) {
        block->selectedRow = block->listPage * kDealRows + block->touchListHit;
    }
    // A page turn ends the frame, so the same press cannot also move the cursor or choose a row.
    if (turnDealPage(pages)) {
        return;
    }
    if (core::isKeyPressed(kKeyUp)) {
        // The cursor wraps. Up from row 0 of 15 goes to row 14 on page 2.
        block->selectedRow = (block->selectedRow + count - 1) % count;
        block->listPage = block->selectedRow / kDealRows;
    } else if (core::isKeyPressed(kKeyDown)) {
        block->selectedRow = (block->selectedRow + 1) % count;
        block->listPage = block->selectedRow / kDealRows;
    }
    // Select or a release on a row opens the deal of the selected row. The touch branch has
    // already moved the selection to the touched row above.
    if (core::isKeyPressed(kKeySelect) || (block->touchReleased != 0 && block->touchListHit >= 0)) {
        const jint player = listEntry(block->selectedRow) & 0xFFFF;
        block->chosenPlayer = player;
        runtime::log("paintDealList: player %d chosen", player);
        openDealFor(player);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kHubState);
    }
}

// ---------------------------------------------------------------------------------------------
// The transfer records.

namespace {

// Each record is 8 bytes after a count byte. It holds big-endian shorts: at 0 the player (bit 15
// marks a loan), at 2 and 4 two teams, and at 6 the fee.
constexpr jint kRecordsPerPage = 6;
constexpr jint kRecordBytes = 8;
constexpr jint kRecordRowY = 160;
constexpr jint kRecordRowPitch = 60;
constexpr jint kRecordRowsEnd = 520;
constexpr jint kLoanBit = 0x8000;

// Takes the smaller of the stored count and the records that fit. A 41-byte table fits (41 - 1) /
// 8 = 5 records, so a stored 7 reads as 5.
jint recordCount() {
    const GameStatics* const block = s();
    const ByteArray* const table = block->transferHistory;
    if (table == nullptr || table->length < 1) {
        return 0;
    }
    const jint stored = (*table)[0] & 0xFF;
    const jint fits = (table->length - 1) / kRecordBytes;
    return stored < fits ? stored : fits;
}

jint recordField(const jint record, const jint at) {
    return core::readShortBE(s()->transferHistory, 1 + record * kRecordBytes + at);
}

String* teamName(const jint team) {
    return team == kNoTeam ? text(408) : resources::getTeamNameFromTable(team);
}

// The player's name, cut to 8 characters and an ellipsis when longer than 9.
String* shortName(const jint player) {
    // A name longer than 9 characters keeps its first 8 plus the ellipsis, so 12 characters become
    // 8 plus the ellipsis. A 9-character name stays whole.
    String* name = core::seasonScreenServices().getPlayerLabel(player);
    if (name != nullptr && name->length() > 9) {
        name = joinTexts({name->substring(0, 8), constant(kEllipsis)});
    }
    return name;
}

void paintRecordHeaders() {
    drawMenuText(text(951), 30, 120, 1);
    drawMenuText(text(76), 220, 120, 1);
    const jint w1 = sprites::getStringWidth(text(612), 0);
    const jint w2 = sprites::getStringWidth(joinTexts({text(507), constant(kJoin)}), 0);
    String* const fees = text(508);
    const jint width = sprites::getStringWidth(fees, 0);
    // The fees heading scrolls as a ticker in a box from w2 + 176 to w1 + 438 when it is too wide.
    // Otherwise it is drawn anchored at w1 + 438.
    if (width + w2 > w1 + 262) {
        sprites::drawTicker(fees, w2 + 176, 120, w1 - w2 + 262, 16, 0, 0, 1);
    } else {
        drawMenuText(fees, w1 + 438, 120, 4);
    }
}

} // namespace

void paintTransferRecords() {
    GameStatics* const block = s();
    const jint count = recordCount();
    if (count <= 0) {
        core::managementServices().paintMessageBox(text(509), 0, 0, -1, kOneButton, 1);
        if (emptyListNoticeClosed(nullptr)) {
            setMenuState(block->previousMenuState);
            block->menuSelection = 1;
        }
        return;
    }
    // The page count is rounded up, so 13 records give (13 - 1) / 6 + 1 = 3 pages. A page stored
    // from an earlier list that is now out of range falls back to 0.
    const jint pages = (count - 1) / kRecordsPerPage + 1;
    if (block->listPage < 0 || block->listPage >= pages) {
        block->listPage = 0;
    }
    paintRecordHeaders();
    // The rows stop before y 520. From 160 with a pitch of 60 that allows i from 0 to 5, the six
    // records of one page.
    for (jint i = 0; kRecordRowY + kRecordRowPitch * i < kRecordRowsEnd; ++i) {
        const jint record = block->listPage * kRecordsPerPage + i;
        if (record >= count) {
            break;
        }
        const jint y = kRecordRowY + kRecordRowPitch * i;
        // The player short keeps bit 15 as the loan flag. The name uses only the low 15 bits.
        const jint player = recordField(record, 0) & 0xFFFF;
        drawMenuText(shortName(player & 0x7FFF), 30, y, 1);
        drawMenuText(teamName(recordField(record, 2) & 0xFFFF), 220, y, 1);
        drawMenuText(teamName(recordField(record, 4) & 0xFFFF), 220, y + 30, 1);
        // A loan shows text 407 instead of a fee. Any other fee is multiplied by 10, passed
        // through computeRoundedRatio and formatThousands, and joined after the empty constant.
        String* const fee = (player & kLoanBit) != 0
                                ? text(407)
                                : joinTexts({constant(kEmpty), formatThousands(computeRoundedRatio(
                                                                   recordField(record, 6) * 10))});
        drawMenuText(fee, 448, y, 4);
        if (block->interfaceSprite != nullptr && block->currentGraphics != nullptr) {
            block->interfaceSprite->paintFrame(block->currentGraphics, 19, 176, y, 0, 0, 0);
        }
    }
    if (pages > 1) {
        drawMenuText(pageLabel(block->listPage, pages), 240, kPageTextY, 2);
        // Keys and the arrow buttons each may turn the page, one after the other in the same
        // frame. This happens only when there is more than one page.
        block->listPage =
            core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, block->listPage, pages, 1);
        block->listPage = testArrowButtonsTouch(140, 260, 634, block->listPage, pages, 1, 1);
        sprites::drawValueArrows(240, kPageTextY, 100, 1);
        core::managementServices().updateHintPopup(text(985));
    }
    // Back returns to the hub with entry 1, the records entry, highlighted.
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kHubState);
        block->menuSelection = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// The player search form.

namespace {

// The form has 12 rows 36 pixels apart from y 122. Row 0 is the name, and the other rows are
// selectors or text rows.
constexpr jint kSearchRows = 12;
constexpr jint kSearchRowPitch = 36;
// Age indexes 0 to 25 are shown as ages 15 to 40. Skill runs from 40 to 100 in steps of 5, which
// gives (100 - 40) / 5 + 1 = 13 values.
constexpr jint kAgeShown = 15;
constexpr jint kAges = 26;
constexpr jint kSkillLowest = 40;
constexpr jint kSkillHighest = 100;
constexpr jint kSkillStep = 5;
constexpr jint kSkillValues = (kSkillHighest - kSkillLowest) / kSkillStep + 1;
constexpr jint kNameRow = 0;
constexpr jint kRatingLow = 13;  // constant strings of the rating rows
constexpr jint kRatingHigh = 221;
constexpr jint kAnyText = 705; // "ANY", the first value of the position and status rows
constexpr jint kArrowSquare = 80;
constexpr jint kLastLetter = 25;
// Keypad keys 0 to 25 type the letters A to Z, -2 deletes, -3 closes the entry, and any other
// negative value does nothing.
constexpr jint kDeleteKey = -2;
constexpr jint kDoneKey = -3;

// loadingTextTable holds each row's current text. A missing table, row or text reads as the empty
// constant.
String* rowText(const jint row) {
    const runtime::ObjectArray* const rows = s()->loadingTextTable;
    if (rows == nullptr || !rows->inBounds(row)) {
        return constant(kEmpty);
    }
    auto* const value = static_cast<String*>((*rows)[row]);
    return value != nullptr ? value : constant(kEmpty);
}

void setRowText(const jint row, String* const value) {
    runtime::ObjectArray* const rows = s()->loadingTextTable;
    if (rows != nullptr && rows->inBounds(row)) {
        (*rows)[row] = value;
    }
}

void setRowNumber(const jint row, const jint value) {
    setRowText(row, String::valueOfInt(value));
}

jint tableText(const runtime::IntArray* const table, const jint i) {
    return table != nullptr && table->inBounds(i) ? (*table)[i] : 0;
}

// Copies the row's text into entryBuffer, replacing what the buffer held, and creates the buffer
// on first use.
void takeRowIntoName(const jint row) {
    GameStatics* const block = s();
    if (block->entryBuffer == nullptr) {
        block->entryBuffer = runtime::newStringBuffer();
    }
    String* const value = rowText(row);
    block->entryBuffer->setLength(0);
    block->entryBuffer->append(value);
}

// The upper bounds and rows 2, 10 and 11 count only when their criterion's mode is 2. Cursor moves
// and touches skip the rows that do not count.
bool rowUsed(const jint row) {
    const GameStatics* const block = s();
    switch (row) {
    case 2:
    case 3:
        return block->searchAgeMode == 2;
    case 7:
        return block->searchRatingMode == 2;
    case 10:
    case 11:
        return block->searchSkillMode == 2;
    default:
        return true;
    }
}

// The value of a selector row as an index 0..count-1, and its count (0: the row has no values).
jint selectorCount(const jint row) {
    // Rows 1, 5 and 9 pick a mode from texts874, and the other selector rows use their own tables
    // or ranges. Rows 0, 6 and 7 return 0, so they show no arrows and stepSelector leaves them
    // alone.
    const GameStatics* const block = s();
    switch (row) {
    case 1:
    case 5:
    case 9:
        return block->texts874 != nullptr ? block->texts874->length : 0;
    case 2:
    case 3:
        return kAges;
    case 4:
        return block->searchPositionTexts != nullptr ? block->searchPositionTexts->length : 0;
    case 8:
        return block->texts705 != nullptr ? block->texts705->length : 0;
    case 10:
    case 11:
        return kSkillValues;
    default:
        return 0;
    }
}

// Skill rows turn the stored value back into an index, so 65 gives (65 - 40) / 5 = 5.
jint selectorIndex(const jint row) {
    const GameStatics* const block = s();
    switch (row) {
    case 1:
        return block->searchAgeMode;
    case 2:
        return block->searchAgeLow;
    case 3:
        return block->searchAgeHigh;
    case 4:
        return block->searchPosition;
    case 5:
        return block->searchRatingMode;
    case 8:
        return block->searchValueOption;
    case 9:
        return block->searchSkillMode;
    case 10:
        return (block->searchSkillLow - kSkillLowest) / kSkillStep;
    case 11:
        return (block->searchSkillHigh - kSkillLowest) / kSkillStep;
    default:
        return 0;
    }
}

// Stores index v of row `row` with what the row's option sets elsewhere, and the row's text.
void setSelector(const jint row, const jint v) {
    GameStatics* const block = s();
    switch (row) {
    case 1:
        // Picking an age mode resets the bounds. Mode 1 sets the low index to 25 (shown as 40) and
        // any other mode sets it to 0 (shown as 15). Mode 2 also sets the high index to 25.
        block->searchAgeMode = v;
        setRowText(1, text(tableText(block->texts874, v)));
        block->searchAgeLow = v == 1 ? 25 : 0;
        setRowNumber(2, block->searchAgeLow + kAgeShown);
        if (v == 2) {
            block->searchAgeHigh = 25;
            setRowNumber(3, block->searchAgeHigh + kAgeShown);
        }
        return;
    case 2:
        block->searchAgeLow = v;
        setRowNumber(2, v + kAgeShown);
        return;
    case 3:
        block->searchAgeHigh = v;
        setRowNumber(3, v + kAgeShown);
        return;
    case 4:
        block->searchPosition = v;
        setRowText(4, text(tableText(block->searchPositionTexts, v)));
        return;
    case 5:
        block->searchRatingMode = v;
        setRowText(5, text(tableText(block->texts874, v)));
        // Rating mode 1 puts the high constant in row 6 and other modes put the low one there.
        // Mode 2 also fills row 7 with the high constant.
        setRowText(6, constant(v == 1 ? kRatingHigh : kRatingLow));
        if (v == 2) {
            setRowText(7, constant(kRatingHigh));
        }
        return;
    case 8:
        block->searchValueOption = v;
        // The value option also sets searchValueLimit from order40123 at the same index.
        block->searchValueLimit = tableText(block->order40123, v);
        setRowText(8, text(tableText(block->texts705, v)));
        return;
    case 9:
        block->searchSkillMode = v;
        setRowText(9, text(tableText(block->texts874, v)));
        // Skill mode 1 starts the low bound at 100 and other modes start it at 40. Mode 2 also
        // sets the high bound to 100.
        block->searchSkillLow = v == 1 ? kSkillHighest : kSkillLowest;
        setRowNumber(10, block->searchSkillLow);
        if (v == 2) {
            block->searchSkillHigh = kSkillHighest;
            setRowNumber(11, block->searchSkillHigh);
        }
        return;
    case 10:
        block->searchSkillLow = kSkillLowest + kSkillStep * v;
        setRowNumber(10, block->searchSkillLow);
        return;
    case 11:
        block->searchSkillHigh = kSkillLowest + kSkillStep * v;
        setRowNumber(11, block->searchSkillHigh);
        return;
    default:
        return;
    }
}

// What a row shows: nothing for the upper bound of a criterion that is not a range (the search
// ignores it), "any" for an asking-price bound too short to count as one.
String* shownRowText(const jint row) {
    const GameStatics* const block = s();
    switch (row) {
    case 3:
        return block->searchAgeMode == 2 ? rowText(row) : constant(kEmpty);
    case 7:
        if (block->searchRatingMode != 2) {
            return constant(kEmpty);
        }
        [[fallthrough]];
    case 6:
        // A one-character rating text shows the "ANY" text instead. Row 7 reaches this case only
        // when the rating mode is 2.
        return rowText(row)->length() > 1 ? rowText(row) : text(kAnyText);
    case 11:
        return block->searchSkillMode == 2 ? rowText(row) : constant(kEmpty);
    default:
        return rowText(row);
    }
}

void paintSearchForm() {
    GameStatics* const block = s();
    core::ManagementServices& painter = core::managementServices();
    for (jint row = 0; row < kSearchRows; ++row) {
        const jint y = 122 + kSearchRowPitch * row;
        // A row gets its arrow flag only when it is a selector with values and is in use. The
        // cursor row is drawn highlighted.
        painter.paintOptionRow(text(tableText(block->searchRowTexts, row)), shownRowText(row), 30, y, 342,
                               row > kNameRow && selectorCount(row) > 0 && rowUsed(row) ? 1 : 0, 0,
                               row == block->menuSelection ? 1 : 0);
    }
    // The name row has its own hint, 988. Every other row shows 904.
    painter.updateHintPopup(text(block->menuSelection == kNameRow ? 988 : 904));
}

// One frame of the open name entry: the keypad's key edits the name; its last key closes it.
void updateNameEntry() {
    GameStatics* const block = s();
    sprites::drawKeypad(30, 202, 60, 60, 4, 7, 28);
    if (block->entryBuffer == nullptr) {
        block->entryBuffer = runtime::newStringBuffer();
    }
    // keypadKey is read once per frame. For example, key 2 appends 'C', and delete on an empty
    // name changes nothing.
    const jint key = block->keypadKey;
    runtime::StringBuffer* const name = block->entryBuffer;
    if (key >= 0 && key <= kLastLetter) {
        name->appendChar(static_cast<runtime::jchar>('A' + key));
    } else if (key == kDeleteKey && name->length() > 0) {
        name->setLength(name->length() - 1);
    }
    if (key >= 0 || key == kDeleteKey) {
        setRowText(kNameRow, name->toString());
        block->redrawAll = 1;
    }
    // Done and Back both close the keypad. The name typed so far stays in row 0.
    if (key == kDoneKey || core::isKeyPressed(kKeyBack)) {
        block->searchNameEditing = 0;
        block->redrawAll = 1;
    }
}

// Moves the row cursor by `step`, past the rows the chosen modes leave unused.
void moveSearchRow(const jint step) {
    // Moves the cursor in steps, wrapping, and stops at the first row in use. With the age mode
    // not 2, moving down from row 1 skips rows 2 and 3 and lands on row 4. At most 12 tries are
    // made.
    GameStatics* const block = s();
    jint row = block->menuSelection;
    for (jint tries = 0; tries < kSearchRows; ++tries) {
        row = (row + step + kSearchRows) % kSearchRows;
        if (rowUsed(row)) {
            break;
        }
    }
    block->menuSelection = row;
    block->redrawAll = 1;
}

void stepSelector(const jint row) {
    GameStatics* const block = s();
    const jint count = selectorCount(row);
    if (row == kNameRow || count <= 0 || !rowUsed(row)) {
        return;
    }
    const jint value = selectorIndex(row);
    jint next = value;
    // The step keys wrap: down from index 0 of 13 goes to 12.
    if (core::isKeyPressed(kKeyStepDown)) {
        next = (value + count - 1) % count;
    } else if (core::isKeyPressed(kKeyStepUp)) {
        next = (value + 1) % count;
    } else {
        // The touch arrows frame the value text. A text narrower than 80 uses fixed squares at 286
        // and 364. A text 120 wide puts them at 302 - 60 = 242 and 320 + 60 = 380, at y row * 36 +
        // 101.
        const jint w = sprites::getStringWidth(rowText(row), 0);
        const bool narrow = w < kArrowSquare;
        const jint leftX = narrow ? 286 : 302 - w / 2;
        const jint rightX = narrow ? 364 : 320 + w / 2;
        next = testArrowButtonsTouch(leftX, rightX, row * kSearchRowPitch + 101, value, count, 1, 0);
    }
    if (next != value) {
        setSelector(row, next);
        block->redrawAll = 1;
    }
}

} // namespace

// A cursor out of range from another screen restarts on the name row. While the keypad is open it
// takes the whole frame after the form is painted.
void updatePlayerSearch() {
    GameStatics* const block = s();
    if (block->menuSelection < 0 || block->menuSelection >= kSearchRows) {
        block->menuSelection = kNameRow;
    }
    paintSearchForm();
    if (block->searchNameEditing != 0) {
        updateNameEntry();
        return;
    }
    const jint row = block->menuSelection;
    // On a redraw with the cursor on one of the text rows (the name or a rating row), that row's
    // text is copied into entryBuffer.
    if (block->redrawAll != 0 && (row == kNameRow || row == 6 || row == 7)) {
        takeRowIntoName(row);
    }
    block->touchListHit = core::informationScreenServices().listRowAtPointer(12, 122, 456, kSearchRowPitch,
                                                                             kSearchRowPitch, kSearchRows, -1, 0, 1);
    if (block->touchListHit >= 0 && rowUsed(block->touchListHit)) {
        block->menuSelection = block->touchListHit;
        // A release on the name row opens the keypad. The cell and key are reset to -1, which
        // updateNameEntry ignores, so no earlier key is typed.
        if (block->touchListHit == kNameRow && block->touchReleased != 0) {
            block->searchNameEditing = 1;
            block->keypadCell = -1;
            block->keypadKey = -1;
            return;
        }
    }
    if (core::isKeyPressed(kKeyUp)) {
        moveSearchRow(-1);
        return;
    }
    if (core::isKeyPressed(kKeyDown)) {
        moveSearchRow(1);
        return;
    }
    stepSelector(block->menuSelection);
    // Select stores the name in entryBuffer, clears both soft-key labels and opens the search
    // results.
    if (core::isKeyPressed(kKeySelect)) {
        takeRowIntoName(kNameRow);
        block->softKeyLeftLabel = constant(kEmpty);
        block->softKeyRightLabel = constant(kEmpty);
        setMenuState(kSearchResults);
        return;
    }
    // Back also stores the name and resets only searchSkillMode to 0. The hub then opens with
    // entry 5 highlighted.
    if (core::isKeyPressed(kKeyBack)) {
        takeRowIntoName(kNameRow);
        block->searchSkillMode = 0;
        setMenuState(kHubState);
        block->menuSelection = kHomeEntry;
    }
}

} // namespace game::menus
