// The league menu and the fixture calendar (see LeagueMenu.h).
#include "game/screens/menus/clubs/LeagueMenu.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/screens/management/tables/ScrollTable.h"
#include "game/screens/menus/clubs/LeagueScreens.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/season/CalendarEvents.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionView.h"
#include "game/season/DaySchedule.h"
#include "game/sprites/ASprite.h"
#include "runtime/ConstantPool.h"

namespace game::menus {

namespace {

constexpr jint kCalendarState = 2051;
constexpr jint kTableState = 2053;
constexpr jint kHubState = 2055;
constexpr jint kHomeState = core::kMenuHome;
constexpr jint kTeamHubState = 512;
constexpr jint kPreMatchState = 132;
constexpr jint kReportState = 0x400004;
constexpr jint kOverviewState = 0x400000;

using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyFire;
using core::kKeyBack;
using core::kKeySelect;

constexpr jint kHubEntries = 6;
constexpr jint kHubLayout = 5;
constexpr jint kHubFirstText = 122;
constexpr jint kHubHint = 1034;
constexpr jint kOpenedFromHub = 3;
constexpr jint kBackAnimation = 10;

constexpr jint kCells = 8;
constexpr jint kMonths = 12;
constexpr jint kTickerDelay = 64;

// Shorthand for the shared game statics block that every function here reads and writes.
GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Builds the day schedule of the user's league for the given month; the flag is passed as the
// continental check, 1 when the calendar changes month and 0 before a report or a view refresh.
void buildMonth(const jint month, const jboolean checkContinental) {
    season::buildDaySchedule(month, s()->userLeague, checkContinental, 0);
}

// The league view the home screen shows: steps 2 to 5 of returnToGameHub.
void refreshLeagueView() {
    GameStatics* const block = s();
    core::seasonScreenServices().loadLeagueData(block->userLeague, 1, 0);
    buildMonth(block->monthIndex, 0);
    // Takes the cell within the month from the match day, so match day 19 gives cell 3.
    season::processCalendarEvent(block->matchDayIndex % kCells, 0, block->monthIndex, season::kAnyEvent);
    season::findNextUserEvent();
    findUserCompetitionSlot();
}

// Reads one byte of the built day schedule, giving 0 when no schedule exists or the index is out
// of range, so a missing cell reads as an empty one.
jint scheduleByte(const jint i) {
    const runtime::ByteArray* const schedule = s()->daySchedule;
    return schedule != nullptr && schedule->inBounds(i) ? (*schedule)[i] : 0;
}

// Previous month: the key steps within 0..11; the arrow square takes a month off on its release.
void previousMonth() {
    GameStatics* const block = s();
    block->listPickHighlight = kTickerDelay;
    const bool key = core::isKeyPressed(kKeyLeft);
    if (key && block->scheduleMonth > 0) {
        block->subPanelFlag = 0;
    }
    block->scheduleMonth = core::informationScreenServices().stepValueByKeys(kKeyLeft, kKeyRight,
                                                                             block->scheduleMonth, kMonths, 1);
    if (!key && block->scheduleMonth > 0) {
        if (block->touchReleased != 0) {
            block->subPanelFlag = 0;
            --block->scheduleMonth;
        } else {
            block->touchGestureFlags[0] = 1;
        }
    }
    buildMonth(block->scheduleMonth, 1);
}

void nextMonth() {
    GameStatics* const block = s();
    block->listPickHighlight = kTickerDelay;
    const bool key = core::isKeyPressed(kKeyRight);
    block->scheduleMonth = core::informationScreenServices().stepValueByKeys(kKeyLeft, kKeyRight,
                                                                             block->scheduleMonth, kMonths, 1);
    // The touch path mirrors previousMonth: a released touch adds one month up to 11, and a held
    // one only sets touchGestureFlags[1].
    if (!key && block->scheduleMonth < kMonths - 1) {
        if (block->touchReleased != 0) {
            ++block->scheduleMonth;
        } else {
            block->touchGestureFlags[1] = 1;
        }
    }
    buildMonth(block->scheduleMonth, 1);
}

// A cell with a match opens its report: the old scheduleType is kept as previousReportKind, and
// the type and step come from the cell's two schedule bytes. The event number is cell + month * 8
// + 1, so month 2, cell 3 gives 20. A free cell opens the pre-match screen with calendarCellB =
// cell + month * 8, which gives 19 there. A cell that is neither does nothing.
void confirmCell() {
    GameStatics* const block = s();
    block->touchListHit = -1;
    const jint cell = block->selectedRow;
    if (block->slotHasMatch != 0) {
        buildMonth(block->scheduleMonth, 0);
        block->previousReportKind = block->scheduleType;
        block->scheduleType = scheduleByte(2 * cell);
        block->competitionStep = scheduleByte(2 * cell + 1);
        block->scheduleFromSave = 1;
        block->scheduleRowSaved = cell;
        setMenuState(kReportState);
        season::showCompetitionEvent(1, block->scheduleRowSaved + block->scheduleMonth * kCells + 1,
                                     block->previousReportKind, 1);
    } else if (block->slotIsFree != 0) {
        block->calendarCellB = cell + block->scheduleMonth * kCells;
        block->nextMatchCell = cell;
        block->nextMatchFromCalendar = 1;
        block->openedFromHub = 1;
        block->screenStartRow = 0;
        block->preMatchScroll = 0;
        setMenuState(kPreMatchState);
    }
}

// Entries 0 and 4 mark the league screen as opened from the hub, and entry 0 also restarts at row
// 0. An entry outside 0..5 sets the flags but leaves the state unchanged.
void actOnHubEntry(const jint entry) {
    GameStatics* const block = s();
    block->openedFromHub = 1;
    block->tableFirstRow = 0;
    if (entry == 0 || entry == 4) {
        block->leagueScreenMode = kOpenedFromHub;
    }
    if (entry == 0) {
        block->selectedRow = 0;
    }
    if (entry >= 0 && entry < kHubEntries) {
        setMenuState(kOverviewState + entry);
    }
}

void updateLeagueHub() {
    GameStatics* const block = s();
    // The hub's left soft key does nothing and has no label (the default of its sub-screen): a
    // label the screen before left set must not stand over it.
    block->softKeyLeftLabel = nullptr;
    paintHubList(kHubFirstText, kHubEntries, block->leagueHubMarks);
    paintHubHint(kHubHint);
    bool moved = false;
    if (core::isKeyPressed(kKeyUp)) {
        // Adding kHubEntries - 1 before the modulo keeps the value non-negative, so moving up from
        // entry 0 wraps to 5.
        block->menuSelection = (block->menuSelection + kHubEntries - 1) % kHubEntries;
        moved = true;
    } else if (core::isKeyPressed(kKeyDown)) {
        block->menuSelection = (block->menuSelection + 1) % kHubEntries;
        moved = true;
    }
    // On a frame that moved the selection, no fire mask is passed, so a move and a choice never
    // happen in the same frame.
    const jint entry = runHubChoice(kHubEntries, kHubLayout, moved ? 0 : kKeyFire, block->leagueHubMarks, false);
    if (entry != kNoHubAction) {
        actOnHubEntry(entry);
        return;
    }
    // Back is taken only once hubDelay has fallen below 1. With no current fixture (kind -1) it
    // goes home without refreshing; otherwise returnToGameHub also rebuilds the league view.
    if (block->hubDelay < 1 && core::isKeyPressed(kKeyBack)) {
        if (block->currentFixtureKind == -1) {
            setMenuState(kHomeState);
        } else {
            returnToGameHub();
        }
        block->selectedRow = 0;
        block->tableFirstRow = 0;
        startBackdropAnimation(kBackAnimation);
    }
}

} // namespace

// Sets the home state first and then refreshes the league view that the home screen shows.
void returnToGameHub() {
    setMenuState(kHomeState);
    refreshLeagueView();
}

void updateFixtureCalendar() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = runtime::getConstantString(1);
    block->softKeyRightLabel = core::getText(171);
    // The painter marks the cell under the touch; none unless it does.
    block->touchListHit = -1;
    core::informationScreenServices().paintFixtureCalendar(block->selectedRow, 1, block->scheduleMonth);
    // The painter may leave selectedRow outside the month's eight cells, so it is reset to 0
    // before the keys move it.
    if (block->selectedRow < 0 || block->selectedRow >= kCells) {
        block->selectedRow = 0;
    }
    if (core::isKeyPressed(kKeyUp)) {
        // Up and down step two cells back or forward with wrap-around: adding 6 modulo 8 is a step
        // of -2, so up from cell 1 gives 7.
        block->selectedRow = (block->selectedRow + 6) % kCells;
        block->listPickHighlight = kTickerDelay;
    } else if (core::isKeyPressed(kKeyDown)) {
        block->selectedRow = (block->selectedRow + 2) % kCells;
        block->listPickHighlight = kTickerDelay;
    }
    // The selected cell's two schedule bytes are exposed every frame. confirmCell later overwrites
    // calendarCellB for a free cell.
    block->calendarCellA = scheduleByte(2 * block->selectedRow);
    block->calendarCellB = scheduleByte(2 * block->selectedRow + 1);
    jint x = 0;
    jint y = 0;
    // A touch counts only while touchRepeatCounter is 0. The left arrow is the square 141..219 by
    // 635..713 and the right arrow the 80-by-80 square at 260,634.
    const bool touch = core::touchPoint(x, y) && block->touchRepeatCounter == 0;
    if (core::isKeyPressed(kKeyLeft) || (touch && x >= 141 && x <= 219 && y >= 635 && y <= 713)) {
        previousMonth();
        return;
    }
    if (core::isKeyPressed(kKeyRight) || core::pointerInRect(260, 634, 80, 80)) {
        nextMonth();
        return;
    }
    // Fire, or a released touch on a cell the painter marked, confirms. Because of the early
    // returns, each frame acts on at most one of month change, confirm and back, in that order.
    if (core::isKeyPressed(kKeyFire) || (block->touchReleased != 0 && block->touchListHit >= 0)) {
        confirmCell();
        return;
    }
    // Leaving the calendar goes to the team hub; the league view is refreshed only when a current
    // fixture exists.
    if (core::isKeyPressed(kKeyBack)) {
        block->subPanelFlag = 0;
        block->scheduleFromSave = 0;
        setMenuState(kTeamHubState);
        if (block->currentFixtureKind != -1) {
            refreshLeagueView();
        }
        block->selectedRow = 0;
    }
}

void updateMenu2048() {
    GameStatics* const block = s();
    // Any pressed key forces a full redraw of this frame.
    if (block->pressedKeys != 0) {
        block->redrawAll = 1;
    }
    const jint state = block->menuState;
    if (state == kHubState) {
        paintAnimatedBackdrop();
    } else if (state == kCalendarState) {
        if (block->backgroundSprite != nullptr && block->currentGraphics != nullptr) {
            block->backgroundSprite->paintFrame(block->currentGraphics, 0, 0, 0, 0, 0, 0);
        }
    } else {
        core::managementServices().paintScreenBase(0, 0);
    }
    if (state == kCalendarState) {
        updateFixtureCalendar();
    } else if (state == kTableState) {
        const runtime::IntArray* const sizes = block->leagueSizes;
        // The row count is half the user's league entry in leagueSizes, so 20 gives 10 rows;
        // without sizes or with the league index out of range it is 0.
        const jint size = sizes != nullptr && sizes->inBounds(block->userLeague) ? (*sizes)[block->userLeague] : 0;
        core::managementServices().paintScrollTable(block->competitionTeams, size >> 1,
                                                    management::roundKindMarked, 0);
        // Back returns to the calendar only when select is not also pressed.
        if (!core::isKeyPressed(kKeySelect) && core::isKeyPressed(kKeyBack)) {
            setMenuState(kCalendarState);
        }
    } else if (state == kHubState) {
        updateLeagueHub();
    }
}

} // namespace game::menus
