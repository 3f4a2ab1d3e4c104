// The squad menu (see SquadMenu.h).
#include "game/screens/menus/squad/SquadMenu.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RecordLayout.h"
#include "game/club/SquadLists.h"
#include "game/core/DateText.h"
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
#include "game/match/team/MatchSide.h"
#include "game/resources/DatabaseTables.h"
#include "game/core/PositionText.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// The squad menu's own states are this base plus a small offset; updateSquadMenu switches on the
// full numbers, and any other state reaching it falls to the default branch and does nothing.
constexpr jint kFamily = 0x100000;
constexpr jint kStateChooser = kFamily + 3;
constexpr jint kStateOtherSquad = kFamily + 4;
constexpr jint kStatePlayer = kFamily + 6;
constexpr jint kStateBid = kFamily + 7;
constexpr jint kStateContract = kFamily + 8;
constexpr jint kStateAnswer = kFamily + 9;
constexpr jint kStateOwnList = kFamily + 10;
constexpr jint kStateBidB = kFamily + 12;
constexpr jint kStateContractB = kFamily + 13;
constexpr jint kStateCounterOffer = kFamily + 14;
constexpr jint kStateSearchWait = kFamily + 16;
constexpr jint kStateSortWait = kFamily + 17;
constexpr jint kStateSearchResults = kFamily + 18;
constexpr jint kStateTeamSheet = kFamily + 22;
// States that ask for a full redraw each frame.
constexpr jint kRedrawStates[] = {kFamily + 1, kStatePlayer, kStateBid, kStateContract,
                                  kStateBidB,  kStateContractB, kStateCounterOffer};

// paintPlayerDetails compares menuState with this number: in this state the action button asks to
// release the player through confirmReleasePlayer instead of leading to a bid or a contract.
constexpr jint kStateDayPlayer = 129; // the day advance's player screen: the action releases him
constexpr jint kStateMessages = core::kMenuInbox;
constexpr jint kStateTransfers = 1036;
constexpr jint kStateTransferHub = core::kMenuTransferHub;
constexpr jint kStateStaffPlayer = 1038;
constexpr jint kStateDeals = 1031;
// The answer screen's way back by playerScreenOrigin.
constexpr struct {
    jint origin;
    jint state;
} kAnswerReturns[] = {{1, kStateOtherSquad}, {3, 1030}, {4, kStateMessages},
                      {6, kStateDeals},      {7, 1035}, {8, 1033}};

// These values are written to playerScreenOrigin before the player screen opens, and the answer
// screen and the staff task read them back to find their way out.
constexpr jint kOriginOtherSquad = 1;
constexpr jint kOriginOwnList = 2;
constexpr jint kOriginNoTeamOffer = 5;
constexpr jint kOriginScoutFinds = 7;
constexpr jint kOriginStaffTask = 9;

using core::buildPositionText;
using core::kKeyFire;
using core::kKeyBack;
using core::kKeyLeftSoft;
using core::kKeySelect;
using core::kKeyZero;
// This mask of the select and back keys lets updateOwnList leave an empty grid on either key.
constexpr jint kKeyAnySoftOrFire = kKeySelect | kKeyBack;
constexpr jint kKeyStaff = kKeyZero;
// This is the index of the staff button in actionButtonSet, checked together with the zero key by
// staffKeyPressed.
constexpr jint kStaffButton = 1;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kNoContract = 224;
constexpr jint kActionLabel = 170;
constexpr jint kBackLabel = 171;
constexpr jint kHint = 315;
constexpr jint kBirthDateLabel = 336;
constexpr jint kNoStatus = 383;
constexpr jint kPositionLabel = 397;
constexpr jint kAgeLabel = 403;
constexpr jint kStatusBit0 = 406;
constexpr jint kStatusBit1 = 407;
constexpr jint kNoTeamStatus = 408;
constexpr jint kOwnOrBarred = 409;
constexpr jint kLocked = 410;
constexpr jint kValueLabel = 411;
constexpr jint kReleaseQuestion = 425;
constexpr jint kSwitchView = 433;
constexpr jint kAnswerTitle = 490;
constexpr jint kAnswerOffered = 491;
constexpr jint kAnswerOther = 492;
constexpr jint kEmptyList = 493;
constexpr jint kSearching = 495;
constexpr jint kSorting = 496;
constexpr jint kStatusLabel = 504;
constexpr jint kTeamLabel = 516;
constexpr jint kWageLabel = 517;
constexpr jint kContractLabel = 518;
constexpr jint kActionText = 519;
constexpr jint kClosedPhase = 520;
constexpr jint kLeaveQuestion = 521;
// The reason a full squad bids for no one (the bid screen gives the same); 639 is a news template
// ("#PL has joined #T2") and read as a signing.
constexpr jint kSquadFull = 1106;
// updateOwnList paints this notice in the table view while noStaffMessagePending is set.
constexpr jint kNoStaff = 880;

// The player screen.
constexpr jint kCentreX = 240;
constexpr jint kNameY = 96;
constexpr jint kLabelX = 30;
// The values end at the panel's right edge, so that a club's name or a status has room.
constexpr jint kValueX = 450;
// The eight detail rows start here and step by kRowPitch, so the last row sits at 150 + 7 x 30 =
// 360, above the action button at y 400.
constexpr jint kFirstRowY = 150;
constexpr jint kRowPitch = 30;
constexpr jint kActionTextY = 480;
constexpr jint kActionTextLineHeight = 22;
constexpr jint kActionTextRightEdge = 452;
// This interface sprite frame is the action button; paintDetails draws it at (kCentreX,
// kActionButtonY) only while playerActionAllowed is set.
constexpr jint kActionFrame = 113;
constexpr jint kActionButtonY = 400;
// The label stands in the middle of the 36-pixel button (on the button's top edge, its upper part
// stood over the rows' panel, cut).
constexpr jint kActionLabelY = kActionButtonY + 11;
// The rectangle is x, y, width, height: it spans 174..306 across, centred on kCentreX 240, and
// 381..461 down, around the painted button.
constexpr jint kActionRect[] = {174, 381, 132, 80};
// When both status bits 0 and 1 are set, the text alternates every half period: menuFrames % 20
// below 10 shows kStatusBit1, and 10..19 shows kStatusBit0.
constexpr jint kBlinkFrames = 20;
// formatPackedDate adds the packed year field to this base for birth dates; contract ends use
// kContractBase, so a year field of 5 reads as 2005.
constexpr jint kDayAdvanceBirthBase = 1960;
constexpr jint kContractBase = 2000;
constexpr jint kAnswerNameY = 200;
constexpr jint kAnswerTitleY = 160;
constexpr jint kAnswerTextY = 390;
constexpr jint kSearchingY = 260;
constexpr jint kSortingY = 300;
// These alignment flags and the two styles below are the arguments drawMenuText receives in this
// file.
constexpr jint kLeftAligned = 1;
constexpr jint kCentred = 2;
constexpr jint kRightAligned = 4;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
// releasedOnOkButton tests this rectangle with its top at touchListRow.
constexpr jint kOkButton[] = {194, 92, 80}; // x, width, height; y is touchListRow

// Player record bytes.
constexpr jint kContractEnd = 0;
// The wage is a big-endian short at this byte; paintDetails multiplies it by kMonthsPerYear, so a
// stored 1500 shows as 18000.
constexpr jint kWage = 2;
// The team is a big-endian short; teamOf masks it to 16 bits and maps kNoTeam (0xFFFF) to -1.
constexpr jint kTeam = 17;
// In the status byte, bits 0 and 1 choose the two status texts, bit 2 shows kOwnOrBarred and bit 3
// kLocked; bits 2 and 3 also shut the action.
constexpr jint kStatus = 31;
// The market value is a big-endian int at this byte, shown through formatMoney.
constexpr jint kValue = 33;
constexpr jint kNoTeam = 0xFFFF;
constexpr jint kMonthsPerYear = 12;
// Bids and contract offers proceed only when monthIndex is one of these values; otherwise
// playerWithTeamInput raises the closed-phase notice.
constexpr jint kOpenMonths[] = {0, 1, 6};

// The table view's sprites and its pages; the grid's 11-row pages.
constexpr jint kBackgroundFrame = 0;
// The table view's frame is kTableFrame + sortColumn, one frame for each sort column.
constexpr jint kTableFrame = 8;
constexpr jint kTableRows = kSquadTableRows;
// The grid pages by 11 rows while the table pages by kTableRows; switchView converts the position
// from one paging to the other.
constexpr jint kGridRows = 11;
// After a search, only the first six bytes of squadSortFlags are cleared, limited to the array's
// length.
constexpr jint kSortFlags = 6;
// This is the size of teamChoiceList, which updateChooser allocates on its first frame and keeps
// afterwards.
constexpr jint kChooserClubs = 32;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

core::InformationScreenServices& input() {
    return core::informationScreenServices();
}

core::ManagementServices& painter() {
    return core::managementServices();
}

// Callers check the id here before they read playerRecords at recordAt(p, ...), so an id of -1
// from an empty row or slot stops at this check.
bool isPlayer(const GameStatics* const s, const jint p) {
    return s->playerRecords != nullptr && p >= 0 && p < s->playerCount;
}

// This is the byte offset of field b in player p's record; for example, player 3's team is at 3 x
// kPlayerRecordBytes + 17.
jint recordAt(const jint p, const jint b) {
    return p * season::kPlayerRecordBytes + b;
}

// The squadList entry at index, -1 outside the list.
jint listEntry(const GameStatics* const s, const jint index) {
    // The index is checked against both squadListCount and the array's length, because the count
    // can be smaller than the array.
    if (s->squadList == nullptr || index < 0 || index >= s->squadListCount || index >= s->squadList->length) {
        return -1;
    }
    return (*s->squadList)[index];
}

bool releasedOnOkButton(const GameStatics* const s) {
    return s->touchReleased != 0 && core::pointerInRect(kOkButton[0], s->touchListRow, kOkButton[1], kOkButton[2]);
}

// Callers paint this every frame and close it with noticeClosedByFire or oneButtonNoticeClosed,
// clearing the flag that keeps it up.
void oneButtonNotice(const jint text) {
    painter().paintMessageBox(core::getText(text), 0, 0, -1, 1, 1);
}

// Closed by fire or a release on the notice's button.
bool noticeClosedByFire(const GameStatics* const s) {
    return core::isKeyPressed(kKeyFire) || releasedOnOkButton(s);
}

// The two scout slots sit kScoutSlotBytes apart from kScoutSlots in selectionTable; a slot counts
// as empty when its byte is -1, or when the table is missing or the index falls outside it.
bool staffSlotsEmpty(const GameStatics* const s) {
    const ByteArray* const plan = s->selectionTable;
    for (jint slot = 0; slot < 2; ++slot) {
        const jint at = club::clubPlan::kScoutSlots + club::clubPlan::kScoutSlotBytes * slot;
        if (plan != nullptr && plan->inBounds(at) && (*plan)[at] != -1) {
            return false;
        }
    }
    return true;
}

bool staffKeyPressed(const GameStatics* const s) {
    return core::isKeyPressed(kKeyStaff) || input().isActionButtonTouched(s->actionButtonSet, kStaffButton);
}

// A first touch on a row (released, not taken by the view) only records it.
bool firstTouch(GameStatics* const s, const bool consumed) {
    // This pairs with secondTouch: a release on a new row records that row and ends the caller's
    // frame, and a later release on the same row opens it. For example, with lastTouchedRow 2, a
    // release on row 4 only records 4, and the next release on row 4 opens that player.
    if (s->touchListHit >= 0 && s->touchListHit != s->lastTouchedRow && s->touchReleased != 0 && !consumed) {
        s->lastTouchedRow = s->touchListHit;
        return true;
    }
    return false;
}

bool secondTouch(const GameStatics* const s) {
    return s->touchReleased != 0 && s->touchListHit >= 0 && s->touchListHit == s->lastTouchedRow;
}

// The squad slot shown in list row `row` of match side 1 (the viewed club), -1 for none.
jint viewedSlotOfRow(const GameStatics* const s, const jint row) {
    // lineup holds one byte array per match side; entry 1 is the viewed club that updateChooser
    // set up with setUpMatchSide(1, team).
    const runtime::ObjectArray* const sides = s->lineup;
    const auto* const rows = sides != nullptr && sides->inBounds(1) ? static_cast<const ByteArray*>((*sides)[1]) : nullptr;
    if (rows == nullptr || !rows->inBounds(row)) {
        return -1;
    }
    // The mask reads the signed byte as a slot number from 0 to 255.
    return (*rows)[row] & 0xFF;
}

void openViewedPlayer(GameStatics* const s) {
    const jint slot = viewedSlotOfRow(s, s->selectedRow);
    const jint p = slot >= 0 ? club::getTeamPlayerId(s->viewedTeam, slot) : -1;
    if (!isPlayer(s, p)) {
        runtime::log("updateSquadMenu: no player in row %d of team %d; the player screen stays shut", s->selectedRow,
                     s->viewedTeam);
        return;
    }
    // Origin 1 makes the answer screen return to kStateOtherSquad through kAnswerReturns.
    s->playerScreenOrigin = kOriginOtherSquad;
    s->chosenPlayer = p;
    setMenuState(kStatePlayer);
}

void setLabels(GameStatics* const s, const jint left, const jint right) {
    // kEmpty is taken as a constant-pool string rather than a text id, so the left soft key shows
    // that string instead of text 1.
    s->softKeyLeftLabel = left == kEmpty ? constant(kEmpty) : core::getText(left);
    s->softKeyRightLabel = core::getText(right);
}

// The club under the chooser's cursor, -1 for none.
jint highlightedClub(const GameStatics* const s) {
    const runtime::ShortArray* const clubs = s->teamChoiceList;
    if (clubs == nullptr || !clubs->inBounds(s->chosenClubSlot)) {
        return -1;
    }
    return (*clubs)[s->chosenClubSlot];
}

// chooserLevel steers each frame: 3, which the other squad's back key sets, becomes 1; 2 becomes 0
// and ends the frame after the chooser update; only level 1 lets a club open. The back key at any
// level resets the cursor and goes to the transfer hub.
void updateChooser(GameStatics* const s) {
    if (s->teamChoiceList == nullptr) {
        // The list is allocated lazily on the first frame and kept after that; updateClubChooser
        // fills it.
        s->teamChoiceList = runtime::newShortArray(kChooserClubs);
    }
    const bool open = s->chooserLevel == 1;
    jint team = highlightedClub(s);
    // With no club under the cursor, or the user's own club at level 1, the keys show only back,
    // because those clubs cannot be opened.
    if (team < 0 || (team == s->userTeam && open)) {
        setLabels(s, kEmpty, kBackLabel);
    }
    // This sum is nonzero while any of the three popups is open.
    s->chooserPopupOpen = s->popupActive + s->secondPopupActive + s->noticeActive;
    painter().updateClubChooser(s->teamChoiceList);
    if (s->chooserLevel == 3) {
        s->chooserLevel = 1;
    } else if (s->chooserLevel == 2) {
        s->chooserLevel = 0;
        return;
    }
    // The club is read again after updateClubChooser, which may have moved the cursor on this
    // frame.
    team = highlightedClub(s);
    if (team >= 0 && team != s->userTeam && s->chooserLevel == 1 &&
        (core::isKeyPressed(kKeySelect) || s->chooserTouchOnCursor != 0)) {
        // The second touch on the badge opens the squad once: left set, it opened the squad
        // again on the frame the back key returned to the grid.
        s->chooserTouchOnCursor = 0;
        s->viewedTeam = team;
        // Side 1 must be set up before the squad list is built and the screen opens, because
        // viewedSlotOfRow reads side 1's lineup.
        match::setUpMatchSide(1, team);
        listTeamSquad(team);
        setMenuState(kStateOtherSquad);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        s->chooserLevel = 0;
        s->chosenClubSlot = 0;
        setMenuState(kStateTransferHub);
    }
}

// The staff key: the notice when no scout is in service, else the chosen player goes to the
// staff task menu. True when pressed.
bool handleStaffKey(GameStatics* const s, const jint player, const bool fromOtherClub) {
    // This returns true whenever the staff key is pressed, even when nothing more happens, so the
    // caller ends its frame and the same press does not also open a row.
    if (!staffKeyPressed(s)) {
        return false;
    }
    if (staffSlotsEmpty(s)) {
        // The caller keeps the no-staff notice until fire or the OK button closes it.
        s->noStaffMessagePending = 1;
        return true;
    }
    if (!isPlayer(s, player)) {
        runtime::log("updateSquadMenu: no player at row %d for the staff", s->selectedRow);
        return true;
    }
    s->chosenPlayer = player;
    // Side 0 is set to the user's club before the staff task menu opens.
    match::setUpMatchSide(0, s->userTeam);
    // Only the other club's squad records the staff origin; the own list keeps whatever origin was
    // there.
    if (fromOtherClub) {
        s->playerScreenOrigin = kOriginStaffTask;
    }
    setMenuState(kStateStaffPlayer);
    return true;
}

void updateOtherSquad(GameStatics* const s) {
    // updateSquadScreen(1) reports whether it took the touch itself; if it changed menuState, the
    // rest of this frame is skipped.
    const bool consumed = updateSquadScreen(1) != 0;
    if (s->menuState != kStateOtherSquad) {
        return;
    }
    if (s->pendingMenuState != 0) {
        // While a return is pending the rows only open the player.
        if (firstTouch(s, false)) {
            return;
        }
        if (core::isKeyPressed(kKeyFire) || secondTouch(s)) {
            openViewedPlayer(s);
            return;
        }
    }
    // The staff task takes the player of the selected row, or -1 for an empty row, which
    // handleStaffKey logs.
    const jint slot = viewedSlotOfRow(s, s->selectedRow);
    if (handleStaffKey(s, slot >= 0 ? club::getTeamPlayerId(s->viewedTeam, slot) : -1, true)) {
        return;
    }
    if (s->noStaffMessagePending != 0) {
        if (noticeClosedByFire(s)) {
            s->noStaffMessagePending = 0;
        }
        return;
    }
    if (firstTouch(s, consumed)) {
        return;
    }
    // A touch the screen's question took is no touch on a row: its button left touchListHit at
    // the button's index, and Yes (0) on the shortlist question opened the first row's player.
    if (core::isKeyPressed(kKeySelect) || (!consumed && secondTouch(s))) {
        openViewedPlayer(s);
        return;
    }
    // A pending return is applied first; only without one does back go to the chooser, with level
    // 3 so that updateChooser activates the grid again.
    if (core::isKeyPressed(kKeyBack) && !core::menuStateServices().applyPendingMenuState()) {
        setMenuState(kStateChooser);
        s->chooserLevel = 3;
    }
}

void paintTableBackground(GameStatics* const s) {
    profile::Graphics* const g = s->currentGraphics;
    if (g != nullptr && s->backgroundSprite != nullptr) {
        s->backgroundSprite->paintFrame(g, kBackgroundFrame, 0, 0, 0, 0, 0);
    }
    if (g != nullptr && s->interfaceSprite != nullptr) {
        s->interfaceSprite->paintFrame(g, kTableFrame + s->sortColumn, 0, 0, 0, 0, 0);
    }
}

// The left soft key switches between the table and the grid, keeping the chosen player in view.
void switchView(GameStatics* const s) {
    // Going from table to grid, the selected row is the table's scroll plus its cursor, and the
    // grid's page starts at the row rounded down to a multiple of 11; for example, row 14 gives
    // rowOffset 11.
    if (s->squadViewMode == 0) {
        s->selectedRow = s->rowScroll + (s->menuSelection < 0 ? 0 : s->menuSelection);
        s->rowOffset = s->selectedRow - s->selectedRow % kGridRows;
        s->squadViewMode = 1;
    } else {
        // Going from grid to table, the row is split into the table's page start, the cursor
        // within that page and the page number; a row of -1 counts as row 0.
        const jint row = s->selectedRow < 0 ? 0 : s->selectedRow;
        s->rowScroll = row - row % kTableRows;
        s->menuSelection = row % kTableRows;
        s->listPage = s->rowScroll / kTableRows;
        s->squadViewMode = 0;
    }
}

// The grid (squadViewMode 1) and the table each run their own update first; the empty table shows
// only the empty-list notice, and that notice leads to the transfers state.
void updateOwnList(GameStatics* const s) {
    bool consumed = false;
    if (s->squadViewMode == 1) {
        setLabels(s, kSwitchView, kBackLabel);
        consumed = updateSquadScreen(-1) != 0;
        if (s->menuState != kStateOwnList) {
            return;
        }
        if (handleStaffKey(s, listEntry(s, s->selectedRow), false)) {
            return;
        }
        if (s->noStaffMessagePending != 0) {
            if (noticeClosedByFire(s)) {
                s->noStaffMessagePending = 0;
            }
            return;
        }
    } else if (s->squadListCount == 0) {
        paintTableBackground(s);
        oneButtonNotice(kEmptyList);
        if (noticeClosedByFire(s)) {
            // rightSoftKeyTaken is set together with the state change on the frame the notice
            // closes.
            s->rightSoftKeyTaken = 1;
            setMenuState(kStateTransfers);
        }
        return;
    } else {
        setLabels(s, kSwitchView, kBackLabel);
        // A nonzero result from updateSquadTable means it took this frame's keys, so the shared
        // handling below is skipped.
        const jint taken = updateSquadTable();
        if (s->noStaffMessagePending != 0) {
            oneButtonNotice(kNoStaff);
            if (noticeClosedByFire(s)) {
                s->noStaffMessagePending = 0;
            }
            return;
        }
        // The table answers its own select and back keys.
        if (taken != 0 || s->menuState != kStateOwnList) {
            return;
        }
    }
    // Only the grid reaches this point with an empty list; either soft key leaves it for the
    // transfers state.
    if (s->squadListCount == 0 && core::isKeyPressed(kKeyAnySoftOrFire)) {
        setMenuState(kStateTransfers);
        return;
    }
    // A touch the grid screen took does not count as the left soft key, so it cannot switch the
    // view on the same frame.
    if (!consumed && core::isKeyPressed(kKeyLeftSoft)) {
        switchView(s);
        return;
    }
    if (firstTouch(s, consumed)) {
        return;
    }
    if (core::isKeyPressed(kKeyFire) || secondTouch(s)) {
        const jint p = listEntry(s, s->selectedRow);
        if (!isPlayer(s, p)) {
            runtime::log("updateSquadMenu: no player at list row %d; the player screen stays shut", s->selectedRow);
            return;
        }
        // Origin 2 has no entry in kAnswerReturns, so the answer screen returns to kStateOwnList.
        s->playerScreenOrigin = kOriginOwnList;
        s->chosenPlayer = p;
        setMenuState(kStatePlayer);
        return;
    }
    // Back waits while the second popup is up; the grid returns to the table, and the table goes
    // to the transfer hub.
    if (s->secondPopupActive == 0 && core::isKeyPressed(kKeyBack)) {
        if (s->squadViewMode == 1) {
            switchView(s);
        } else {
            setMenuState(kStateTransferHub);
        }
    }
}

void updateAnswer(GameStatics* const s) {
    drawMenuText(core::getText(kAnswerTitle), kCentreX, kAnswerTitleY, kCentred, kPlain);
    drawMenuText(core::seasonScreenServices().getPlayerLabel(s->chosenPlayer), kCentreX, kAnswerNameY, kCentred,
             kHighlighted);
    // The text says the player was offered when the screen came straight from the player screen or
    // a no-team offer set origin 5.
    const bool offered = s->previousMenuState == kStatePlayer || s->playerScreenOrigin == kOriginNoTeamOffer;
    drawMenuText(core::getText(offered ? kAnswerOffered : kAnswerOther), kCentreX, kAnswerTextY, kCentred, kPlain);
    if (!core::isKeyPressed(kKeySelect)) {
        return;
    }
    // After select, a pending menu return wins over the origin table; the origin is cleared either
    // way.
    if (!core::menuStateServices().applyPendingMenuState()) {
        jint next = kStateOwnList;
        for (const auto& way : kAnswerReturns) {
            if (way.origin == s->playerScreenOrigin) {
                next = way.state;
            }
        }
        setMenuState(next);
    }
    s->playerScreenOrigin = 0;
}

void updateWait(GameStatics* const s, const bool search) {
    drawMenuText(core::getText(search ? kSearching : kSorting), kCentreX, search ? kSearchingY : kSortingY, kCentred,
             kPlain);
    // menuFrames counts the frames before this one.
    if (s->menuFrames + 1 < kWaitScreenFrames) {
        return;
    }
    if (search) {
        // The search replaces the list, so the sort flags are cleared and the own-list view opens
        // on the results.
        input().runPlayerSearch();
        if (runtime::ByteArray* const flags = s->squadSortFlags) {
            for (jint i = 0; i < kSortFlags && i < flags->length; ++i) {
                (*flags)[i] = 0;
            }
        }
        setMenuState(kStateOwnList);
        return;
    }
    // The list is sorted by the current column, and the menu returns to the state that started the
    // sort.
    club::sortSquadList(s->sortColumn, 0);
    setMenuState(s->previousMenuState);
}

void updateSearchResults(GameStatics* const s) {
    if (s->squadListCount == 0) {
        oneButtonNotice(kEmptyList);
        if (core::isKeyPressed(kKeySelect) || releasedOnOkButton(s)) {
            s->rightSoftKeyTaken = 1;
            setMenuState(kStateTransferHub);
        }
        return;
    }
    const bool consumed = updateSquadScreen(-1) != 0;
    if (s->menuState != kStateSearchResults) {
        return;
    }
    // Here a single released touch on a row opens its player; this screen does not use the
    // first-touch and second-touch pair.
    if (core::isKeyPressed(kKeySelect) || (s->touchReleased != 0 && s->touchListHit >= 0 && !consumed)) {
        const jint p = listEntry(s, s->selectedRow);
        if (!isPlayer(s, p)) {
            runtime::log("updateSquadMenu: no player at result row %d", s->selectedRow);
            return;
        }
        s->chosenPlayer = p;
        setMenuState(kStatePlayer);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kStateTransferHub);
    }
}

// The player's team, -1 for none.
jint teamOf(const GameStatics* const s, const jint p) {
    const jint team = core::readShortBE(s->playerRecords, recordAt(p, kTeam)) & 0xFFFF;
    return team == kNoTeam ? -1 : team;
}

// The status text of the player screen; clears playerActionAllowed when the action is shut.
jint statusText(GameStatics* const s, const jint p, const jint team) {
    // Example: status bits 9 first pick kStatusBit0 from bit 0, then bit 3 replaces it with
    // kLocked and shuts the action; with no bits set and another club, the text is kNoStatus.
    const jint bits = (*s->playerRecords)[recordAt(p, kStatus)];
    jint text = -1;
    // Both bits set makes the text blink between the two status texts with period kBlinkFrames.
    if ((bits & 3) == 3) {
        text = s->menuFrames % kBlinkFrames < kBlinkFrames / 2 ? kStatusBit1 : kStatusBit0;
    } else if ((bits & 2) != 0) {
        text = kStatusBit1;
    } else if ((bits & 1) != 0) {
        text = kStatusBit0;
    }
    if ((bits & 8) != 0) {
        text = kLocked;
        s->playerActionAllowed = 0;
    } else if ((bits & 4) != 0 || team == s->userTeam) {
        text = kOwnOrBarred;
        s->playerActionAllowed = 0;
    }
    if (text < 0) {
        text = kNoStatus;
    }
    // A player without a club shows kNoTeamStatus; the checks above still run first, so they may
    // already have shut the action.
    return team < 0 ? kNoTeamStatus : text;
}

void paintDetails(GameStatics* const s, const jint p, const jint team) {
    drawMenuText(core::seasonScreenServices().getPlayerLabel(p), kCentreX, kNameY, kCentred, kPlain);
    const jint contract = core::readShortBE(s->playerRecords, recordAt(p, kContractEnd));
    // A player without a club shows a wage of 0.
    const jint wage = team < 0 ? 0 : core::readShortBE(s->playerRecords, recordAt(p, kWage)) * kMonthsPerYear;
    // statusText must run before the playerActionAllowed check below, because it is what clears
    // the flag for this frame.
    const jint status = statusText(s, p, team);
    const struct {
        jint label;
        String* value;
    } rows[] = {
        {kTeamLabel, resources::getTeamDisplayName(team)},
        {kBirthDateLabel, formatPackedDate(club::getPlayerBirthDate(p), kDayAdvanceBirthBase)},
        {kAgeLabel, String::valueOfInt(club::getPlayerAge(p))},
        {kPositionLabel, buildPositionText(club::readRecord28Int(p))},
        {kWageLabel, input().formatMoney(wage)},
        {kContractLabel, contract == -1 ? constant(kNoContract) : formatPackedDate(contract, kContractBase)},
        {kValueLabel, input().formatMoney(core::readIntBE(s->playerRecords, recordAt(p, kValue)))},
        {kStatusLabel, core::getText(status)},
    };
    jint y = kFirstRowY;
    for (const auto& row : rows) {
        drawMenuText(core::getText(row.label), kLabelX, y, kLeftAligned, kPlain);
        drawMenuText(row.value, kValueX, y, kRightAligned, kPlain);
        y += kRowPitch;
    }
    // With the action shut, neither the action text, the button nor the hint popup is painted.
    if (s->playerActionAllowed == 0) {
        return;
    }
    sprites::drawTextBox(core::getText(kActionText), kCentreX, kActionTextY, kActionTextLineHeight, 0, kCentred, 0, -1,
                         0, 0, kActionTextRightEdge, 1);
    if (s->currentGraphics != nullptr && s->interfaceSprite != nullptr) {
        s->interfaceSprite->paintFrame(s->currentGraphics, kActionFrame, kCentreX, kActionButtonY, 0, 0, 0);
    }
    drawMenuText(core::getText(kActionLabel), kCentreX, kActionLabelY, kCentred, kPlain);
    painter().updateHintPopup(core::getText(kHint));
}

// Select, or a release inside kActionRect, triggers the action only while paintDetails left
// playerActionAllowed set on this frame.
bool actionTaken(const GameStatics* const s) {
    if (s->playerActionAllowed == 0) {
        return false;
    }
    return core::isKeyPressed(kKeySelect) ||
           (s->touchReleased != 0 && core::pointerInRect(kActionRect[0], kActionRect[1], kActionRect[2], kActionRect[3]));
}

bool inOpenMonth(const GameStatics* const s) {
    for (const jint month : kOpenMonths) {
        if (s->monthIndex == month) {
            return true;
        }
    }
    return false;
}

// This counts the slots from 0 to kSquadSlots - 1 whose player id is not -1; playerWithTeamInput
// compares the count with kFullSquadSlots.
jint filledSquadSlots(const jint team) {
    jint filled = 0;
    for (jint slot = 0; slot < club::kSquadSlots; ++slot) {
        if (club::getTeamPlayerId(team, slot) != -1) {
            ++filled;
        }
    }
    return filled;
}

// resetPage sends the list back to its first page; returning to the messages state also sets
// secondPopupActive.
void leavePlayerScreen(GameStatics* const s, const bool resetPage) {
    const jint back = s->previousMenuState;
    if (resetPage) {
        s->listPage = 0;
        s->rowScroll = 0;
    }
    setMenuState(back);
    if (back == kStateMessages) {
        s->secondPopupActive = 1;
    }
}

// At most one popup is handled each frame, in this order: the closed-phase notice, the full-squad
// notice and the leave question. Each returns before the action and back keys are checked.
void playerWithTeamInput(GameStatics* const s, const jint p) {
    if (s->popupActive != 0) {
        oneButtonNotice(kClosedPhase);
        if (noticeClosedByFire(s)) {
            s->popupActive = 0;
        }
        return;
    }
    if (s->noticeActive != 0) {
        oneButtonNotice(kSquadFull);
        if (oneButtonNoticeClosed() != 0) {
            s->noticeActive = 0;
        }
        return;
    }
    if (s->secondPopupActive != 0) {
        painter().paintMessageBox(core::getText(kLeaveQuestion), 0, 0, -1, 2, 1);
        // The answer is negative until a button is chosen; 0 leaves to the previous state, and any
        // other answer only closes the question.
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer >= 0) {
            s->secondPopupActive = 0;
            if (answer == 0) {
                setMenuState(s->previousMenuState);
            }
        }
        return;
    }
    if (actionTaken(s)) {
        // A full squad blocks the bid before the month is checked; in an open month, an existing
        // message for this player leads to the answer screen instead of the bid screen.
        if (filledSquadSlots(s->userTeam) >= kFullSquadSlots) {
            s->noticeActive = 1;
        } else if (inOpenMonth(s)) {
            setMenuState(season::findMessage(s->userTeam, p) ? kStateAnswer : kStateBid);
        } else {
            s->popupActive = 1;
        }
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        // The page is kept only when returning to the own list.
        leavePlayerScreen(s, s->previousMenuState != kStateOwnList);
    }
}

void freePlayerInput(GameStatics* const s, const jint p) {
    if (actionTaken(s)) {
        // In an open month with no message for this player, the contract offer opens; otherwise
        // the answer screen explains the result.
        if (inOpenMonth(s) && !season::findMessage(s->userTeam, p)) {
            setMenuState(kStateContract);
            return;
        }
        // Origin 5 makes the answer screen say the player was offered, unless the player came from
        // the scout finds, which keeps origin 7 and its own way back.
        if (inOpenMonth(s) && s->playerScreenOrigin != kOriginScoutFinds) {
            s->playerScreenOrigin = kOriginNoTeamOffer;
        }
        setMenuState(kStateAnswer);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        leavePlayerScreen(s, true);
    }
}

// The released player leaves squadList; the list view starts over.
void removeReleasedFromList(GameStatics* const s) {
    runtime::IntArray* const list = s->squadList;
    const jint at = s->squadListChosenIndex;
    if (list != nullptr && at >= 0 && at < s->squadListCount && at < list->length) {
        // Later entries shift one place left; for example, [a, b, c, d] with count 4 and index 1
        // becomes [a, c, d, d] with count 3, and the last cell is left as it was.
        for (jint i = at; i + 1 < s->squadListCount && i + 1 < list->length; ++i) {
            (*list)[i] = (*list)[i + 1];
        }
        --s->squadListCount;
    } else {
        runtime::log("confirmReleasePlayer: list index %d is outside the list of %d; the list is kept", at,
                     s->squadListCount);
    }
    // The scroll restarts at the top, and the cursor moves up one row so that it stays inside the
    // shortened list.
    s->rowScroll = 0;
    if (s->menuSelection > 0) {
        --s->menuSelection;
    }
    s->rowOffset = 0;
}

} // namespace

String* formatPackedDate(const jint packed, const jint baseYear) {
    // The packed date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the year offset
    // in bits 9 to 15; for example, 2670 with base 2000 is day 14, month 3, year 2005.
    const jint day = packed & 31;
    const jint month = (packed >> 5) & 15;
    const jint year = ((packed >> 9) & 127) + baseYear;
    return core::formatDateText(String::valueOfInt(day), String::valueOfInt(month), String::valueOfInt(year));
}

// This returns 0 when no release question is open, so paintPlayerDetails goes on with its keys,
// and 1 while the question shows or on the frame it is answered, so the caller stops there.
jint confirmReleasePlayer() {
    GameStatics* const s = statics();
    if (s->popupActive == 0) {
        return 0;
    }
    painter().paintMessageBox(core::getText(kReleaseQuestion), 0, 0, -1, 2, 1);
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return 1;
    }
    if (answer == 0) {
        const jint p = s->chosenPlayer;
        // The current wage is read only for a valid player and passed to transferPlayer, which
        // moves the player to kNoTeam.
        const jint wage = isPlayer(s, p) ? core::readShortBE(s->playerRecords, recordAt(p, kWage)) : 0;
        input().transferPlayer(p, s->userTeam, kNoTeam, 0, 0, wage, 0);
        removeReleasedFromList(s);
        --s->youthCount;
        --s->freePlayerCount;
        s->squadViewMode = 0;
        s->selectedRow = -1;
        // When the last listed player is released, season play starts instead of returning to the
        // list.
        if (s->squadListCount > 0) {
            setMenuState(s->previousMenuState);
        } else {
            startSeasonPlay();
        }
    }
    // Both answers close the question, set menuChoice to 1 and ask for a full redraw.
    s->menuChoice = 1;
    s->popupActive = 0;
    s->redrawAll = 1;
    return 1;
}

void paintPlayerDetails() {
    GameStatics* const s = statics();
    const jint p = s->chosenPlayer;
    // The action is reopened on every frame before statusText can shut it again, so the flag only
    // ever reflects the shown player.
    s->playerActionAllowed = 1;
    // An invalid chosen player paints nothing, and only back works, returning to the previous
    // state.
    if (!isPlayer(s, p)) {
        runtime::log("paintPlayerDetails: no player %d", p);
        if (core::isKeyPressed(kKeyBack)) {
            setMenuState(s->previousMenuState);
        }
        return;
    }
    const jint team = teamOf(s, p);
    paintDetails(s, p, team);
    if (s->menuState == kStateDayPlayer) {
        if (confirmReleasePlayer() != 0) {
            return;
        }
        // The action here raises popupActive, which confirmReleasePlayer turns into the release
        // question on the next frame.
        if (actionTaken(s)) {
            s->popupActive = 1;
            return;
        }
        if (core::isKeyPressed(kKeyBack)) {
            s->squadViewMode = 0;
            s->listPage = 0;
            s->rowScroll = 0;
            setMenuState(s->previousMenuState);
        }
        return;
    }
    // Players with a club go through the bid path; players without one go through the contract
    // path.
    if (team >= 0) {
        playerWithTeamInput(s, p);
    } else {
        freePlayerInput(s, p);
    }
}

void updateSquadMenu() {
    GameStatics* const s = statics();
    const jint state = s->menuState;
    // The chooser and the own list skip the redraw flag and the screen base here.
    if (state != kStateChooser && state != kStateOwnList) {
        // The redraw flag is set only for the states in kRedrawStates, such as the player, bid and
        // contract screens.
        for (const jint redraw : kRedrawStates) {
            if (state == redraw) {
                s->redrawAll = 1;
            }
        }
        painter().paintScreenBase(0, 0);
    }
    switch (state) {
    case kStateChooser:
        updateChooser(s);
        break;
    case kStateOtherSquad:
        updateOtherSquad(s);
        break;
    case kStatePlayer:
        paintPlayerDetails();
        break;
    case kStateBid:
    case kStateBidB:
        input().updateTransferBidScreen();
        break;
    case kStateContract:
    case kStateContractB:
        input().updateContractOfferScreen();
        break;
    case kStateCounterOffer:
        input().updateCounterOfferScreen();
        break;
    case kStateAnswer:
        updateAnswer(s);
        break;
    case kStateOwnList:
        updateOwnList(s);
        break;
    case kStateSearchWait:
        updateWait(s, true);
        break;
    case kStateSortWait:
        updateWait(s, false);
        break;
    case kStateSearchResults:
        updateSearchResults(s);
        break;
    case kStateTeamSheet:
        // The offer sheet shows the chosen player on every frame, and back returns to the deals
        // state.
        painter().paintOfferSheet(s->chosenPlayer);
        if (core::isKeyPressed(kKeyBack)) {
            setMenuState(kStateDeals);
        }
        break;
    default:
        break;
    }
}

} // namespace game::menus
