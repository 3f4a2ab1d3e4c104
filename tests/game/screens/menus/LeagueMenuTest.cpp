// The league menu and the fixture calendar on the menu bench: the hub's entries, cursor, hint
// and way home; the calendar's cells and months (the fixtures rebuilt at every month step), a
// played cell's report and the way back to the same cell, a coming cell's pre-match screen, and
// the calendar's way back to the team hub.
#include "game/screens/menus/clubs/LeagueMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Fixture for the league hub and the calendar: each test sets menuState itself and drives single
// frames through the bench, with the menu and information-screen services swapped for test
// doubles.
class LeagueMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        // Both start at -1 so no test sees a fixture for today or an entry already waiting; a test
        // that wants either sets it itself.
        block()->currentFixtureKind = -1;
        block()->hubDelay = -1;
    }
    // Marks every cell of the loaded month with a type no calendar holds.
    static void spoilSchedule() {
        runtime::ByteArray* const schedule = statics()->daySchedule;
        for (jint i = 0; i < schedule->length; ++i) {
            (*schedule)[i] = 9;
        }
    }
    // The loaded month holds events of kind in every cell (the calendar painter reads them) and
    // no friendlies are booked.
    static void fillSchedule(const jint kind) {
        runtime::ByteArray* const schedule = statics()->daySchedule;
        for (jint i = 0; i < schedule->length; ++i) {
            (*schedule)[i] = static_cast<runtime::jbyte>(i % 2 == 0 ? kind : 0);
        }
        // A fresh table is made on each call, so bookings from one case never reach the next.
        statics()->fixtureTable = runtime::newShortArray(96);
        for (jint i = 0; i < 96; ++i) {
            (*statics()->fixtureTable)[i] = -1;
        }
    }
    // True once no byte still holds the spoiled 9, which means the month was written again. A
    // zero-length schedule also counts as rebuilt.
    static bool scheduleRebuilt() {
        const runtime::ByteArray* const schedule = statics()->daySchedule;
        for (jint i = 0; i < schedule->length; ++i) {
            if ((*schedule)[i] == 9) {
                return false;
            }
        }
        return true;
    }
    // take() empties the log, so calls from earlier frames are dropped as well. rfind at 0 is a
    // prefix test that keeps only the hint-popup calls.
    std::vector<std::string> hints() {
        std::vector<std::string> found;
        for (const std::string& call : neighbours.log.take()) {
            if (call.rfind("updateHintPopup ", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    MenuFlowServices handlers;
    // Declared after handlers, so the service is installed after the double exists and removed
    // before it is destroyed.
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens screens;
    // Same order for the information screens: screens outlives its scope.
    runtime::ScopedService<core::InformationScreenServices> screensScope{&core::installInformationScreenServices,
                                                                         screens};
};

TEST_F(LeagueMenuTest, HubEntriesOpenTheLeagueScreensInTheirModes) {
    GameStatics* const s = block();
    // Six hub entries; each pass resets every field it checks, so one entry cannot carry over into
    // the next.
    for (jint entry = 0; entry < 6; ++entry) {
        s->menuState = 2055;
        s->menuSelection = entry;
        // A delay of 1 makes an entry already confirmed act on this frame with no key pressed.
        s->hubDelay = 1;
        s->leagueScreenMode = 7;
        s->openedFromHub = 0;
        s->tableFirstRow = 10;
        s->selectedRow = 4;
        (*s->leagueHubMarks)[entry] = 1;
        noInput();
        frame();
        // Entry n opens league state 0x400000 + n; entry 4 gives 0x400004, the state the report
        // tests use.
        EXPECT_EQ(s->menuState, 0x400000 + entry) << entry;
        // Only entries 0 and 4 write mode 3; the others keep the preset 7, which shows they leave
        // the mode alone.
        EXPECT_EQ(s->leagueScreenMode, entry == 0 || entry == 4 ? 3 : 7) << entry;
        EXPECT_EQ(s->openedFromHub, 1) << entry;
        EXPECT_EQ(s->tableFirstRow, 0) << entry;
        EXPECT_EQ((*s->leagueHubMarks)[entry], 0) << entry;
        if (entry == 0) {
            EXPECT_EQ(s->selectedRow, 0);
        }
    }
}

TEST_F(LeagueMenuTest, HubCursorWrapsAndItsHintIsTheSameForEveryEntry) {
    GameStatics* const s = block();
    struct Case {
        jint from, key, to;
    };
    // Key 1 moves up and key 16 moves down over six entries: up from 0 wraps to 5, down from 5
    // wraps to 0.
    for (const Case c : {Case{0, 1, 5}, Case{5, 16, 0}, Case{2, 16, 3}, Case{3, 1, 2}}) {
        s->menuState = 2055;
        s->menuSelection = c.from;
        keys(c.key);
        frame();
        EXPECT_EQ(s->menuSelection, c.to) << c.from << " " << c.key;
        EXPECT_EQ(s->hubDelay, -1) << "a cursor key confirms nothing";
    }
    // Drains the cursor frames' log so the first hints() holds only the next frame's call.
    neighbours.log.take();
    s->menuSelection = 0;
    noInput();
    frame();
    const std::vector<std::string> first = hints();
    s->menuSelection = 4;
    frame();
    // Exactly one hint per frame. The second hints() sees only frame two, because the first one
    // drained the log.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(hints(), first);
}

TEST_F(LeagueMenuTest, BackFromTheHubGoesHome) {
    GameStatics* const s = block();
    s->menuState = 2055;
    s->menuSelection = 2;
    s->selectedRow = 3;
    s->tableFirstRow = 5;
    // 4096 is the back key; 134 is the state the hub returns to, and both table positions are
    // reset there.
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 134);
    EXPECT_EQ(s->selectedRow, 0);
    EXPECT_EQ(s->tableFirstRow, 0);
}

TEST_F(LeagueMenuTest, CalendarCellsStepByTwoOverEight) {
    GameStatics* const s = block();
    struct Case {
        jint from, key, to;
    };
    // Cells move by two modulo eight: down (16) takes 6 to 0 and 0 to 2, and up (1) takes 1 to 7,
    // 7 to 5 and 0 to 6.
    for (const Case c : {Case{6, 16, 0}, Case{1, 1, 7}, Case{0, 16, 2}, Case{7, 1, 5}, Case{0, 1, 6}}) {
        s->menuState = 2051;
        s->selectedRow = c.from;
        s->listPickHighlight = 0;
        keys(c.key);
        frame();
        EXPECT_EQ(s->selectedRow, c.to) << c.from << " " << c.key;
        // Each move sets the highlight to 64, starting from the 0 set above.
        EXPECT_EQ(s->listPickHighlight, 64);
    }
}

TEST_F(LeagueMenuTest, MonthsStayWithinTheSeasonAndEveryStepRebuildsTheFixtures) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint month;
        jint key;        // 0: the touch below
        jint px, py;     // a release there when key is 0
        bool held;       // a press held there instead of a release
        jint expected;
        jbyte leftHeld;
    };
    const Case cases[] = {
        {"left at month 0 stays", 0, 64, 0, 0, false, 0, 0},
        {"left steps back", 5, 64, 0, 0, false, 4, 0},
        {"right at month 11 stays", 11, 4, 0, 0, false, 11, 0},
        {"right steps on", 5, 4, 0, 0, false, 6, 0},
        {"the left arrow's release takes a month off", 3, 0, 180, 670, false, 2, 0},
        {"the left arrow's press only marks it held", 3, 0, 180, 670, true, 3, 1},
        {"the left arrow at month 0 does nothing", 0, 0, 180, 670, false, 0, 0},
        {"the right arrow's release adds a month", 3, 0, 300, 670, false, 4, 0},
        {"the right arrow at month 11 does nothing", 11, 0, 300, 670, false, 11, 0},
    };
    for (const Case& c : cases) {
        s->menuState = 2051;
        s->scheduleMonth = c.month;
        // Clears the left arrow's held flag, so only a held press in this case can set it.
        s->touchGestureFlags[0] = 0;
        // Spoiled before the frame so that even a case whose month stays must write the schedule
        // again to pass.
        spoilSchedule();
        // Key 64 is left and key 4 is right; a key of 0 means the case uses the touch point
        // instead.
        if (c.key != 0) {
            keys(c.key);
        } else if (c.held) {
            pressAt(c.px, c.py);
        } else {
            releaseAt(c.px, c.py);
        }
        frame();
        EXPECT_EQ(s->scheduleMonth, c.expected) << c.name;
        EXPECT_TRUE(scheduleRebuilt()) << c.name;
        EXPECT_EQ(s->touchGestureFlags[0], c.leftHeld) << c.name;
    }
}

TEST_F(LeagueMenuTest, APlayedCellOpensItsReportWhichReturnsToTheSameCell) {
    GameStatics* const s = block();
    s->menuState = 2051;
    s->scheduleMonth = 2;
    s->selectedRow = 3;
    s->monthIndex = 2;
    fillSchedule(1);
    // 256 confirms the highlighted cell; with kind 1 written by fillSchedule, cell 3 counts as
    // played.
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 0x400004);
    EXPECT_EQ(s->scheduleFromSave, 1);
    // The saved row and the fromSave flag are what the report's back key uses to come back to cell
    // 3 of month 2.
    EXPECT_EQ(s->scheduleRowSaved, 3);
    EXPECT_EQ(s->previousReportKind, 1);
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 2051);
    EXPECT_EQ(s->selectedRow, 3);
    EXPECT_EQ(s->scheduleMonth, 2);
}

// The painter marks only the cell under the touch; a cell touched on an earlier frame is
// forgotten, so a touch dragged off every cell opens nothing on its release.
TEST_F(LeagueMenuTest, OnlyAReleaseOnACellOpensIt) {
    GameStatics* const s = block();
    constexpr jint kCellX = 350; // cell 3: the right column of the second row
    constexpr jint kCellY = 300;
    const struct {
        const char* name;
        jint releaseX, releaseY;
        jint expected;
    } cases[] = {
        {"released on the cell", kCellX, kCellY, 0x400004},
        {"dragged off every cell", 240, 600, 2051},
    };
    for (const auto& c : cases) {
        s->menuState = 2051;
        s->scheduleMonth = 2;
        s->monthIndex = 2;
        s->selectedRow = 0;
        s->scheduleFromSave = 0;
        fillSchedule(1);
        pressAt(kCellX, kCellY);
        frame();
        // The press alone selects cell 3 and records the hit; opening the cell waits for the
        // release.
        ASSERT_EQ(s->touchListHit, 3) << c.name;
        ASSERT_EQ(s->selectedRow, 3) << c.name;
        // The press point and the release point are given apart; (240, 600) lies off every cell.
        releaseAt(kCellX, kCellY, c.releaseX, c.releaseY);
        frame();
        EXPECT_EQ(s->menuState, c.expected) << c.name;
    }
    // Leaves no touch pending after the loop.
    noInput();
}

TEST_F(LeagueMenuTest, AComingCellOpensThePreMatchScreen) {
    GameStatics* const s = block();
    s->menuState = 2051;
    // A free cell of the first month after today.
    s->scheduleMonth = 0;
    s->monthIndex = 0;
    // Day 2 is today, so cell 5 is after it while cell 2, checked below, is today's.
    s->matchDayIndex = 2;
    fillSchedule(0);
    s->selectedRow = 5;
    s->preMatchScroll = 4;
    keys(256);
    frame();
    // 132 is the pre-match screen. The chosen cell is copied into both calendar fields, and the
    // screen opens as if from the hub, scrolled to the top.
    EXPECT_EQ(s->menuState, 132);
    EXPECT_EQ(s->calendarCellB, 5);
    EXPECT_EQ(s->nextMatchCell, 5);
    EXPECT_EQ(s->nextMatchFromCalendar, 1);
    EXPECT_EQ(s->openedFromHub, 1);
    EXPECT_EQ(s->preMatchScroll, 0);
    // A cell with neither (today's, no longer free) ignores the confirm.
    s->menuState = 2051;
    s->selectedRow = 2;
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 2051);
}

TEST_F(LeagueMenuTest, BackFromTheCalendarAlwaysEntersTheTeamHubOnCellZero) {
    GameStatics* const s = block();
    // With no fixture today (-1) and with one (kind 1), the back key gives the same result.
    for (const jint kind : {-1, 1}) {
        s->menuState = 2051;
        s->currentFixtureKind = kind;
        s->selectedRow = 6;
        s->scheduleFromSave = 1;
        s->subPanelFlag = 1;
        keys(4096);
        frame();
        // 512 is the team hub; the row and both flags are cleared on the way there.
        EXPECT_EQ(s->menuState, 512) << kind;
        EXPECT_EQ(s->selectedRow, 0) << kind;
        EXPECT_EQ(s->scheduleFromSave, 0) << kind;
        EXPECT_EQ(s->subPanelFlag, 0) << kind;
    }
}

} // namespace
} // namespace game::menus
