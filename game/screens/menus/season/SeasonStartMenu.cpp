// The season start menu (see SeasonStartMenu.h).
#include "game/screens/menus/season/SeasonStartMenu.h"

#include "game/club/SquadLists.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedGame.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/PlayerActionResult.h"
#include "game/screens/menus/season/SeasonTurnover.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "game/season/CalendarEvents.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::String;

// The family's states and where they lead.
constexpr jint kTurnover = 66;
constexpr jint kReport = 67;
constexpr jint kSeasonStart = 68;
constexpr jint kStatistics = 69;
constexpr jint kGameOver = 71;
constexpr jint kContractList = 72;
constexpr jint kContractOffer = 73;
constexpr jint kOfferResult = 74;
constexpr jint kSortWait = 75;
// The only target outside the family's own states; the game-over screen leaves to it.
constexpr jint kMainMenu = 32;
constexpr jint kMessages = core::kMenuInbox;

using core::kKeyBack;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyLeftSoft;
using core::kKeyRight;
using core::kKeySelect;
using core::kKeyStar;
// Passed as one mask so the statistics pages react to either arrow; cycleValueByKeys then tells
// the two apart.
constexpr jint kKeyLeftOrRight = kKeyLeft | kKeyRight;
constexpr jint kKeyViewSwitch = kKeyStar;
constexpr jint kKeyLeave = kKeySelect;

// The turnover's last step; the report's two pages.
constexpr jint kLastTurnoverStep = 11;
// startSeason compares seasonYear with these two. A year of 2009 writes the state record and the
// game record. From 2010 on, the report leads to the season start state instead of starting the
// calendar. SeasonTurnover.cpp gates its settlement steps on the same 2010.
constexpr jint kFirstSeason = 2009;
constexpr jint kSettledFrom = 2010;

// Drawing.
constexpr jint kCentred = 2;
constexpr jint kCentreX = 240;
constexpr jint kWaitText = 48;
constexpr jint kWaitTextY = 746;
// The waiting text shows while framesInState % 10 is below 5, so it is on for five frames and off
// for five.
constexpr jint kBlinkPeriod = 10;
constexpr jint kBlinkOn = 5;
constexpr jint kStatisticsPanel = 4;
// The statistics pages are 0 and 1 in screenCounter. The label draws screenCounter + 1, so they
// read 1 and 2.
constexpr jint kStatisticsPages = 2;
constexpr jint kPageArrowsY = 650;
constexpr jint kPageArrowsSpan = 120;
constexpr jint kPageLabelX = 243;
constexpr jint kPageLabelTail = 117; // constant string
constexpr jint kSecondPageHint = 994;
// These are the two touch squares under the page arrows: 80 by 80 at x 140 and x 260, from y 634.
constexpr jint kArrowSquareY = 634;
constexpr jint kLeftSquareX = 140;
constexpr jint kRightSquareX = 260;
constexpr jint kArrowSquare = 80;
constexpr jint kGameOverTitle = 66;
constexpr jint kGameOverTitleY = 120;
constexpr jint kGameOverTitleAnchor = 18;
constexpr jint kGameOverTextX = 36;
constexpr jint kGameOverTextY = 180;
constexpr jint kTextRightEdge = 452;
constexpr jint kDismissedText = 709;
constexpr jint kRetiredText = 710;
constexpr jint kSquadTooSmallText = 725;
// These gameOverReason values have their own texts; any other value shows the dismissal text.
constexpr jint kRetired = 3;
constexpr jint kSquadTooSmall = 4;
constexpr jint kOfferKey = 433;
constexpr jint kBackKey = 171;
constexpr jint kSortingText = 496;
constexpr jint kSortingTextY = 300;
constexpr jint kSortAfterFrames = 10;

// The squad view: the table's pages of 13 rows; the soft-key button that switches the view.
constexpr jint kTablePage = kSquadTableRows;
// The button count and button index handed to isActionButtonTouched for the view-switch soft key.
constexpr jint kViewSwitchButtons = 4;
constexpr jint kViewSwitchButton = 4;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// A non-zero touchReleased in the statics counts as a release in this frame.
bool touchReleased() {
    return s()->touchReleased != 0;
}

// Paints what every state of the family shares, before that state's own update runs. The
// statistics state asks for a full redraw every frame. On its second page (screenCounter 1) it
// draws the panel backdrop in place of the screen base. The offer result passes -1 to
// paintScreenBase where every other state passes 0.
void paintCommon(const jint state) {
    GameStatics* const block = s();
    if (state == kStatistics) {
        block->redrawAll = 1;
        if (block->screenCounter == 1) {
            paintPanelBackdrop(kStatisticsPanel);
            return;
        }
    }
    core::managementServices().paintScreenBase(state == kOfferResult ? -1 : 0, 0);
}

// Runs one turnover step a frame. processSeasonStep raises screenCounter before the check below.
// So on the frame step 11 runs, the counter is already 12, and a key can end the turnover on that
// same frame.
void updateTurnover() {
    GameStatics* const block = s();
    block->menuRepaint = 1;
    processSeasonStep();
    // Keys before the last step has run are not taken: the turnover finishes first.
    if (block->screenCounter > kLastTurnoverStep && (core::isKeyPressed(kKeyFire) || touchReleased())) {
        setMenuState(kReport);
    }
}

// The new career's first entry in the history, or the next season's: the user's team and its
// division. A history that is full keeps its entries (logged).
void recordHistoryEntry() {
    // Each season takes two shorts, team then division, at 2 * historyCount. With historyCount 3
    // the entry fills shorts 6 and 7. A negative count or a too-short array leaves the history as
    // it was.
    GameStatics* const block = s();
    runtime::ShortArray* const history = block->careerHistory;
    const jint at = 2 * block->historyCount;
    if (history == nullptr || at < 0 || !history->inBounds(at + 1)) {
        runtime::log("updateNewGameMenu: no room for career season %d in the history; it is not recorded",
                     static_cast<jint>(block->historyCount));
        return;
    }
    (*history)[at] = runtime::i2s(block->userTeam);
    (*history)[at + 1] = runtime::i2s(season::leagueOfTeam(block->userTeam));
}

// The report's second press: the season's play begins. The first season of a career writes the
// history store and the game record once.
void startSeason() {
    GameStatics* const block = s();
    // The history store and the game record are one save.
    profile::RecordStoreTransaction transaction;
    // Worked years: 2009 sets no state, writes the state record and starts the calendar. It keeps
    // historyCount, so the entry lands at index 0, and then saves the game record. A year such as
    // 2011 sets the season start state and raises historyCount by one, so the entry follows the
    // last one; it saves no record here.
    const jint year = block->seasonYear;
    if (year >= kSettledFrom) {
        setMenuState(kSeasonStart);
    } else {
        if (year == kFirstSeason) {
            resources::persistStateRecord(1);
        }
        season::startSeasonCalendar();
    }
    // The count is raised before the entry is written, so a later season appends instead of
    // overwriting the previous season's entry.
    if (year > kFirstSeason) {
        ++block->historyCount;
    }
    recordHistoryEntry();
    if (year == kFirstSeason) {
        resources::saveOrLoadGameRecord(1);
    }
}

// The report has two pages in screenCounter. The first key or release only turns page 0 to page 1;
// the next one starts the season.
void updateReport() {
    GameStatics* const block = s();
    block->menuRepaint = 1;
    core::informationScreenServices().paintFinancePage(0, block->screenCounter, 0);
    if (block->framesInState % kBlinkPeriod < kBlinkOn) {
        drawMenuText(core::getText(kWaitText), kCentreX, kWaitTextY, kCentred);
    }
    if (!core::isKeyPressed(kKeyFire) && !touchReleased()) {
        return;
    }
    if (block->screenCounter == 0) {
        block->screenCounter = 1;
        return;
    }
    startSeason();
}

bool viewSwitchAsked() {
    return core::isKeyPressed(kKeyViewSwitch) || core::informationScreenServices().isActionButtonTouched(
                                                     kViewSwitchButtons, kViewSwitchButton) != 0;
}

// startSeasonPlay runs every frame; the view switch and the left soft key's popup are taken after
// it.
void updateSeasonStart() {
    GameStatics* const block = s();
    startSeasonPlay();
    if (viewSwitchAsked()) {
        switchSquadView();
    }
    if (core::isKeyPressed(kKeyLeftSoft)) {
        block->popupActive = 1;
    }
}

// Shows the two end-of-season statistics pages. Arrow keys cycle the page through
// cycleValueByKeys. A touch in either square turns one page on the release, and with two pages
// that flips between them whichever square is used. The leave key goes to game over when one is
// pending, otherwise back to the turnover.
void updateStatistics() {
    GameStatics* const block = s();
    core::InformationScreenServices& screens = core::informationScreenServices();
    screens.paintFinancePage(2, block->screenCounter, 0);
    sprites::drawValueArrows(kCentreX, kPageArrowsY, kPageArrowsSpan, 1);
    drawMenuText(
        joinTexts({String::valueOfInt(block->screenCounter + 1), runtime::getConstantString(kPageLabelTail)}),
        kPageLabelX, kPageArrowsY, kCentred);
    if (block->screenCounter == 1) {
        core::managementServices().updateHintPopup(core::getText(kSecondPageHint));
    }
    const bool inLeft = core::pointerInRect(kLeftSquareX, kArrowSquareY, kArrowSquare, kArrowSquare);
    const bool inRight = core::pointerInRect(kRightSquareX, kArrowSquareY, kArrowSquare, kArrowSquare);
    if (core::isKeyPressed(kKeyLeftOrRight)) {
        block->screenCounter =
            screens.cycleValueByKeys(kKeyLeft, kKeyRight, block->screenCounter, kStatisticsPages, 1);
    } else if (inLeft || inRight) {
        if (block->touchDown != 0) {
            // Held only: the page turns on the release.
            block->touchGestureFlags[inLeft ? 0 : 1] = 1;
        } else if (touchReleased()) {
            block->screenCounter = (block->screenCounter + 1) % kStatisticsPages;
        }
    }
    if (core::isKeyPressed(kKeyLeave)) {
        setMenuState(block->gameOverPending != 0 ? kGameOver : kTurnover);
    }
}

// Draws the title, the reason's text and the waiting hint. Fire or a release returns to the main
// menu and clears fixturesReady.
void updateGameOver() {
    GameStatics* const block = s();
    String* const title = core::getText(kGameOverTitle);
    if (title != nullptr) {
        sprites::drawFontLine(title, 0, title->length(), kCentreX, kGameOverTitleY, kGameOverTitleAnchor, 0,
                              1);
    }
    const jint reason = block->gameOverReason;
    const jint text = reason == kRetired         ? kRetiredText
                      : reason == kSquadTooSmall ? kSquadTooSmallText
                                                 : kDismissedText;
    const runtime::ByteArray* const heights = block->fontLineHeights;
    // The text box's line height is the first font line height; a missing or empty table gives 0.
    const jint lineHeight = heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
    sprites::drawTextBox(core::getText(text), kGameOverTextX, kGameOverTextY, lineHeight, 0, 1, 0, -1, 0, 1,
                         kTextRightEdge, 1);
    core::managementServices().updateHintPopup(core::getText(kWaitText));
    if (core::isKeyPressed(kKeyFire) || touchReleased()) {
        setMenuState(kMainMenu);
        block->fixturesReady = 0;
    }
}

// The contract list: the user's players whose contracts run out. A first release on a row only
// selects it; fire, or a second release on the same row, opens the contract offer for the player.
void updateContractList() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = core::getText(kOfferKey);
    block->softKeyRightLabel = core::getText(kBackKey);
    bool viewTook = false;
    // squadViewMode 0 is the paged table; any other value is the squad screen. Both report whether
    // they took this frame's input, and the list's own keys below are ignored when they did.
    if (block->squadViewMode == 0) {
        viewTook = updateSquadTable() != 0;
    } else {
        viewTook = updateSquadScreen(-1);
        if (block->menuSelection != -1) {
            block->squadListChosenIndex = block->selectedRow;
        }
    }
    // The view's update can change the menu state itself; the list then stops for this frame.
    if (block->menuState != kContractList) {
        return;
    }
    if (core::isKeyPressed(kKeyLeftSoft) && !viewTook) {
        switchSquadView();
        return;
    }
    // Worked case: with lastTouchedRow 2, a release on row 4 only records row 4 and returns. The
    // next release on row 4 falls through and opens the offer.
    const bool rowReleased = block->touchListHit >= 0 && touchReleased();
    if (rowReleased && block->selectedRow != block->lastTouchedRow) {
        if (!viewTook) {
            block->lastTouchedRow = block->selectedRow;
        }
        return;
    }
    if ((core::isKeyPressed(kKeyFire) || rowReleased) && !viewTook) {
        const runtime::IntArray* const list = block->squadList;
        const jint row = block->selectedRow;
        // The row must lie within both squadListCount and the array. Otherwise nothing is offered,
        // and the state stays as it is.
        if (list != nullptr && row >= 0 && row < block->squadListCount && list->inBounds(row)) {
            block->chosenPlayer = (*list)[row];
            // The result screen takes this entry out of the list, whichever view chose it.
            block->squadListChosenIndex = row;
            setMenuState(kContractOffer);
            return;
        }
        runtime::log("updateNewGameMenu: no player at list row %d of %d; nothing is offered", row,
                     block->squadListCount);
    }
    if (core::isKeyPressed(kKeyBack)) {
        // The list's soft keys are its own: the screens after it would show them otherwise.
        block->softKeyLeftLabel = nullptr;
        block->softKeyRightLabel = nullptr;
        setMenuState(kMessages);
    }
}

// Shows the sorting text and sorts only once menuFrames passes 10, so the text is on screen for
// frames before the sort runs. It then returns to the season start state.
void updateSortWait() {
    GameStatics* const block = s();
    drawMenuText(core::getText(kSortingText), kCentreX, kSortingTextY, kCentred);
    if (block->menuFrames > kSortAfterFrames) {
        club::sortSquadList(block->sortColumn, 0);
        setMenuState(kSeasonStart);
    }
}

} // namespace

// Round trip example: selectedRow 30 in the squad screen becomes rowScroll 26 and menuSelection 4
// in the table (13 rows a page). Switching back sets rowOffset 26 and selectedRow 26 + 4 = 30.
// squadPage goes back to 1 on each switch.
void switchSquadView() {
    GameStatics* const block = s();
    block->squadViewMode = (block->squadViewMode + 1) % 2;
    block->squadPage = 1;
    if (block->squadViewMode == 0) {
        const jint selected = block->selectedRow;
        block->menuSelection = selected % kTablePage;
        block->rowScroll = kTablePage * (selected / kTablePage);
        return;
    }
    block->rowOffset = block->rowScroll;
    block->selectedRow = block->rowScroll + block->menuSelection;
}

// paintCommon runs for every state, unlisted ones included, before that state's own update; each
// case then returns on its own.
void updateNewGameMenu() {
    const jint state = s()->menuState;
    paintCommon(state);
    switch (state) {
    case kTurnover:
        updateTurnover();
        return;
    case kReport:
        updateReport();
        return;
    case kSeasonStart:
        updateSeasonStart();
        return;
    case kStatistics:
        updateStatistics();
        return;
    case kGameOver:
        updateGameOver();
        return;
    case kContractList:
        updateContractList();
        return;
    case kContractOffer:
        core::informationScreenServices().updateContractOfferScreen();
        return;
    case kOfferResult:
        showPlayerActionResult();
        return;
    case kSortWait:
        updateSortWait();
        return;
    default:
        return;
    }
}

} // namespace game::menus
