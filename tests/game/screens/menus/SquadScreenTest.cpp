// The squad screen on the menu bench: paging of the squad list with 22 and 23 players, one-row
// scrolling of 18-player sides with the wrap, marking, unmarking and swapping line-up rows (over
// the paused match a swap with the bench waits for the next stoppage), the page cycles and
// counters, the keep-changes question answered yes and no, state 52 opening 53, lineupInvalid on
// match day, the hint line per state and the auto-pick.
#include "game/screens/menus/squad/SquadScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Input.h"
#include "game/core/TextPackage.h"
#include "game/core/services/FrameServices.h"
#include "runtime/ConstantPool.h"
#include "tests/game/screens/menus/SquadScreenBench.h"

namespace game::menus {
namespace {

using testing::DrawnLine;

// Menu-state values that updateSquadScreen branches on; each case puts one into s->menuState
// before running a frame.
constexpr jint kFrontSquad = 52;
constexpr jint kPlayerView = 53;
constexpr jint kSeasonList = 72;
constexpr jint kTeamState = 257;
constexpr jint kOpponentState = 262;
constexpr jint kLineupState = 513;
constexpr jint kTransfers = 1025;
constexpr jint kShortlist = 1033;
constexpr jint kScoutFinds = 1035;
constexpr jint kSquadTable = 1048586;
constexpr jint kSquadList = 1048594;
constexpr jint kMatchDay = 8388615;
constexpr jint kMatchOpponent = 8388618;

class SquadScreenTest : public testing::SquadScreenBench {
protected:
    // Takes only the paintSquadTable entries from the neighbour log, each as its name followed by
    // its comma-separated arguments.
    std::vector<std::string> tableCalls() { return neighbours.log.take({"paintSquadTable"}); }
    // Builds an expected string from the same text and constant pools the screen reads, so
    // expectations do not depend on their contents.
    static std::string texts(std::initializer_list<runtime::String*> parts) {
        std::string joined;
        for (runtime::String* part : parts) {
            joined += text(part);
        }
        return joined;
    }
    static runtime::String* t(const jint id) { return core::getText(id); }
    static runtime::String* c(const jint id) { return runtime::getConstantString(id); }
    // The page counter drawn this frame.
    std::string pageCounter(const jint side) {
        run(side);
        const std::vector<DrawnLine> drawn = lines.take();
        for (const DrawnLine& line : drawn) {
            if (line.x == 243 && line.y == 650) {
                return line.text;
            }
        }
        // "none" makes a frame with no counter at (243, 650) fail with a readable value.
        return "none";
    }
};

// Pages hold 11 rows and the window top is the page's first row: with 23 players the pages start
// at 0, 11 and 22, so row 21 is on the page starting at 11, and row 22 is on a last page of 1 row.
TEST_F(SquadScreenTest, TheSquadListPagesByElevenRows) {
    GameStatics* const s = block();
    s->menuState = kSquadList;
    struct Case {
        const char* name;
        jint count, row, top, key;
        jint rowAfter, topAfter, visibleAfter;
    };
    const Case cases[] = {
        {"23: down from row 10 opens the second page", 23, 10, 0, 0x10, 11, 11, 11},
        {"23: down from row 21 opens the last page of one row", 23, 21, 11, 0x10, 22, 22, 1},
        {"23: down on the last player returns to the top", 23, 22, 22, 0x10, 0, 0, 11},
        {"23: up on row 0 jumps to the last player", 23, 0, 0, 0x1, 22, 22, 1},
        {"23: up from row 22 shows the second page", 23, 22, 22, 0x1, 21, 11, 11},
        {"23: up from row 11 shows the first page", 23, 11, 11, 0x1, 10, 0, 11},
        {"22: up on row 0 shows the last page of eleven", 22, 0, 0, 0x1, 21, 11, 11},
        {"22: down within the page", 22, 3, 0, 0x10, 4, 0, 11},
    };
    for (const Case& cs : cases) {
        list(cs.count);
        s->selectedRow = cs.row;
        s->rowOffset = cs.top;
        keys(cs.key);
        // Moving the selection never leaves the screen, so run returns false.
        EXPECT_FALSE(run(-1)) << cs.name;
        EXPECT_EQ(s->selectedRow, cs.rowAfter) << cs.name;
        EXPECT_EQ(s->rowOffset, cs.topAfter) << cs.name;
        // The log is cleared, then a frame without keys repaints, so the single table call shows
        // the new window's row count as its second argument.
        neighbours.log.take();
        noInput();
        run(-1);
        EXPECT_EQ(tableCalls(), std::vector<std::string>{"paintSquadTable -1," + std::to_string(cs.visibleAfter) + ",1"})
            << cs.name;
    }
}

// The sides scroll one row at a time through an 11-row window (rows top..top + 10); side 0 has 18
// rows, so its last window starts at 7. In state 262, side 1 is held to 18 rows although its count
// is 20.
TEST_F(SquadScreenTest, SidesScrollOneRowAndWrap) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint state, side, row, top, key;
        jint rowAfter, topAfter;
    };
    const Case cases[] = {
        {"down from the last shown row moves the window", kLineupState, 0, 10, 0, 0x10, 11, 1},
        {"down from row 17 with the first row 7 wraps", kLineupState, 0, 17, 7, 0x10, 0, 0},
        {"down inside the window", kLineupState, 0, 4, 2, 0x10, 5, 2},
        {"up on row 0 shows the last rows", kLineupState, 0, 0, 0, 0x1, 17, 7},
        {"up on the top row moves the window", kLineupState, 0, 7, 7, 0x1, 6, 6},
        {"side 1, capped at 18 in state 262: down wraps", kOpponentState, 1, 17, 7, 0x10, 0, 0},
        {"side 1, capped at 18 in state 262: up on row 0", kOpponentState, 1, 0, 0, 0x1, 17, 7},
    };
    for (const Case& cs : cases) {
        s->menuState = cs.state;
        (*s->matchSquadCount)[0] = 18;
        (*s->matchSquadCount)[1] = 20;
        s->selectedRow = cs.row;
        s->rowOffset = cs.top;
        keys(cs.key);
        run(cs.side);
        EXPECT_EQ(s->selectedRow, cs.rowAfter) << cs.name;
        EXPECT_EQ(s->rowOffset, cs.topAfter) << cs.name;
        // Every move, wrapped or not, asks for a full redraw.
        EXPECT_EQ(s->redrawAll, 1) << cs.name;
    }
}

TEST_F(SquadScreenTest, MarkingUnmarkingAndSwappingRows) {
    GameStatics* const s = block();
    s->menuState = kLineupState;
    s->selectedRow = 3;
    // The select key (0x100) stays set across the following runs, so each run below is another
    // select.
    keys(0x100);
    run(0);
    EXPECT_EQ(s->squadMarkedRow, 3) << "the first select marks";
    run(0);
    EXPECT_EQ(s->squadMarkedRow, -1) << "a second select on the marked row unmarks";
    // The third select marks row 3 again, so the next select, on row 5, swaps.
    run(0);
    s->selectedRow = 5;
    run(0);
    EXPECT_EQ(s->squadMarkedRow, -1) << "a select on another row swaps and clears the mark";
    // SetUp filled the kick-off line-up with row numbers, so the swap reads back as 5 and 3.
    EXPECT_EQ(kickOffRow(0, 3), 5);
    EXPECT_EQ(kickOffRow(0, 5), 3);

    // By touch: the first release on a row only highlights it, the second acts.
    screenKeys.touchedRow = 2;
    // The row comes from the double's touchedRow; the release position only has to be a touch
    // release.
    releaseAt(100, 200);
    run(0);
    EXPECT_EQ(s->selectedRow, 2);
    EXPECT_EQ(s->squadMarkShown, 1);
    EXPECT_EQ(s->lastTouchedRow, 2);
    EXPECT_EQ(s->squadMarkedRow, -1);
    releaseAt(100, 200);
    run(0);
    EXPECT_EQ(s->squadMarkedRow, 2);
    // The second release both marks the row and clears touchDown.
    EXPECT_EQ(s->touchDown, 0);

    // The right soft key first drops a mark.
    keys(0x1000);
    // With a mark, the right soft key (0x1000) only drops it and stays.
    EXPECT_FALSE(run(0));
    EXPECT_EQ(s->squadMarkedRow, -1);
    // Side 1 marks nothing.
    s->menuState = kOpponentState;
    // The opponent's side has no marking, so the same select leaves squadMarkedRow at -1.
    keys(0x100);
    run(1);
    EXPECT_EQ(s->squadMarkedRow, -1);
}

// Over the paused match (the period under way) the last starter swapped with the first substitute
// changes the line-up at once and waits for the match's next stoppage to reach the pitch.
TEST_F(SquadScreenTest, OverTheMatchASwapWithTheBenchWaitsForTheNextStoppage) {
    GameStatics* const s = block();
    s->menuState = kMatchDay;
    // Period 1 counts as a match under way, and a limit of 3 leaves room for one substitution.
    s->periodCopy = 1;
    (*s->substitutionLimit)[0] = 3;
    // The starter object is kept, so after the swap the match team's pointer can be compared with
    // it.
    const runtime::Object* starter = (*static_cast<match::CTeam*>((*s->matchTeams)[0])->players)[10];
    s->selectedRow = 10;
    keys(0x100);
    run(0);
    s->selectedRow = 11;
    run(0);
    const auto* lineup = static_cast<runtime::ByteArray*>((*s->lineup)[0]);
    EXPECT_EQ((*lineup)[10], 11);
    EXPECT_EQ((*lineup)[11], 10);
    EXPECT_EQ(kickOffRow(0, 10), 10) << "the kick-off line-up keeps the change countable";
    EXPECT_EQ((*s->substitutionsMade)[0], 1);
    EXPECT_EQ(s->pendingSubstitution, 0) << "the user's side has a substitution waiting";
    EXPECT_EQ((*static_cast<match::CTeam*>((*s->matchTeams)[0])->players)[10], starter)
        << "the starter plays on until the stoppage";
}

// Side -1 starts on page 1: the first frame moves page 0 to 1, and the cycle runs 1..6.
TEST_F(SquadScreenTest, PagesCycleAndTheirCounter) {
    GameStatics* const s = block();
    // Side -1: 1..6, page 0 never shown.
    s->menuState = kSquadList;
    list(5);
    noInput();
    run(-1);
    // The 0x4 key pages forward and 0x40 back; six steps forward from 1 wrap to 1.
    EXPECT_EQ(s->squadPage, 1);
    std::vector<jint> seen;
    for (jint i = 0; i < 6; ++i) {
        keys(0x4);
        run(-1);
        seen.push_back(s->squadPage);
    }
    EXPECT_EQ(seen, (std::vector<jint>{2, 3, 4, 5, 6, 1}));
    keys(0x40);
    run(-1);
    EXPECT_EQ(s->squadPage, 6);
    // A touch released on the right page arrow turns too.
    releaseAt(300, 670);
    // The touch double reports no row at this release, so only the page arrow acts.
    run(-1);
    EXPECT_EQ(s->squadPage, 1);

    // Sides 0 and 1: 0..6, or 0..4 while a match runs.
    struct Case {
        const char* name;
        jint state, side, running, page, key, after;
    };
    // Sides 0 and 1 wrap at 6 unless matchRunningFlag is set, which shortens the cycle to 0..4.
    const Case cases[] = {
        {"side 0 forward from 6 wraps to 0", kLineupState, 0, 0, 6, 0x4, 0},
        {"side 0 back from 0 wraps to 6", kLineupState, 0, 0, 0, 0x40, 6},
        {"side 1 forward", kOpponentState, 1, 0, 2, 0x4, 3},
        {"in a match forward from 4 wraps to 0", kMatchDay, 0, 1, 4, 0x4, 0},
        {"in a match back from 0 wraps to 4", kMatchOpponent, 1, 1, 0, 0x40, 4},
    };
    for (const Case& cs : cases) {
        s->menuState = cs.state;
        s->matchRunningFlag = static_cast<runtime::jbyte>(cs.running);
        s->squadPage = cs.page;
        keys(cs.key);
        run(cs.side);
        EXPECT_EQ(s->squadPage, cs.after) << cs.name;
    }
    // The counters below depend on the state alone: match day shows 5 pages with the flag cleared.
    s->matchRunningFlag = 0;

    struct Counter {
        const char* name;
        jint state, side, page;
        const char* shown;
    };
    // Sides show page + 1, but the side -1 lists show the page as it is, out of 6, except
    // kSquadList, which shows page + 1 out of 7.
    const Counter counters[] = {
        {"the user's team: 7 pages", kLineupState, 0, 0, "1/7"},
        {"match day: 5 pages", kMatchDay, 0, 2, "3/5"},
        {"the opponent on match day", kMatchOpponent, 1, 4, "5/5"},
        {"the shortlist: page 1 numbered 1 of 6", kShortlist, -1, 1, "1/6"},
        {"the scouts' finds", kScoutFinds, -1, 6, "6/6"},
        {"the squad table's list", kSquadTable, -1, 2, "2/6"},
        {"the season list", kSeasonList, -1, 1, "1/6"},
        {"the squad menu's list: 7 pages", kSquadList, -1, 1, "2/7"},
    };
    for (const Counter& cs : counters) {
        s->menuState = cs.state;
        s->squadPage = cs.page;
        noInput();
        std::string shown = pageCounter(cs.side);
        // The separator comes from constant 97 and is swapped for "/" so the expectations read as
        // written.
        const std::string slash = constantText(97);
        const std::size_t at = shown.find(slash);
        if (at != std::string::npos) {
            shown.replace(at, slash.size(), "/");
        }
        EXPECT_EQ(shown, cs.shown) << cs.name;
    }
}

TEST_F(SquadScreenTest, TheKeepChangesQuestion) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint choice;
        bool leaves;
    };
    const Case cases[] = {{"yes: the changes are settled and the screen left", 0, true},
                          {"no: the question closes and the screen stays", 1, false}};
    for (const Case& cs : cases) {
        s->menuState = kLineupState;
        // slotsUnchanged 0 makes the line-up count as changed, so the right soft key asks question
        // 413 instead of leaving.
        neighbours.management.slotsUnchanged = 0;
        s->squadPage = 3;
        s->selectedRow = 5;
        keys(0x1000);
        EXPECT_FALSE(run(0)) << cs.name;
        EXPECT_EQ(s->popupActive, 1) << cs.name;
        // Clears the question's opening frame from the log, so the checks below see only the
        // answer frame.
        neighbours.log.take();
        s->menuChoice = cs.choice;
        keys(0x100);
        // The answer is made with the select key on menuChoice: 0 settles the changes and leaves;
        // 1 closes the question and stays.
        EXPECT_EQ(run(0), cs.leaves) << cs.name;
        EXPECT_EQ(s->popupActive, 0) << cs.name;
        const std::vector<std::string> calls = neighbours.log.take({"paintMessageBox", "checkSquadSlotChanges"});
        ASSERT_FALSE(calls.empty()) << cs.name;
        // The first logged call is the message box, whose text starts with text 413.
        EXPECT_EQ(calls[0].rfind("paintMessageBox " + text(core::getText(413)), 0), 0u) << cs.name;
        if (cs.leaves) {
            EXPECT_EQ(calls.back(), "checkSquadSlotChanges 0") << cs.name;
            EXPECT_EQ(s->squadPage, 0) << cs.name;
            EXPECT_EQ(s->selectedRow, 0) << cs.name;
        } else {
            EXPECT_EQ(calls.size(), 1u) << cs.name;
            EXPECT_EQ(s->menuChoice, 1) << cs.name;
            EXPECT_EQ(s->squadPage, 3) << cs.name;
        }
    }
    // Without changes the right soft key leaves at once.
    neighbours.management.slotsUnchanged = 1;
    s->squadPage = 3;
    keys(0x1000);
    // With no changes the screen leaves on the first frame and resets the page to 0, without a
    // popup.
    EXPECT_TRUE(run(0));
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->squadPage, 0);
}

// In state 52 the screen works on side 1 and the viewed club, which SetUp gave players 0.. in
// slots 0.. of the other team.
TEST_F(SquadScreenTest, StateFiftyTwoOpensTheRowsPlayerOnADoubleTap) {
    GameStatics* const s = block();
    s->menuState = kFrontSquad;
    screenKeys.touchedRow = 4;
    // The first release only highlights touchedRow; the second on the same row opens state 53.
    releaseAt(100, 270);
    EXPECT_FALSE(run(1));
    EXPECT_EQ(s->menuState, kFrontSquad) << "the first tap only highlights";
    releaseAt(100, 270);
    run(1);
    EXPECT_EQ(s->menuState, kPlayerView);
    EXPECT_EQ(s->pickedSquadPlayer, 4) << "slot 4 of the viewed club holds player 4";
    EXPECT_EQ(s->openedFromHub, 1);

    // The select key opens it at once.
    s->menuState = kFrontSquad;
    // touchedRow -1 keeps the touch double out, so only the select key on row 7 acts.
    screenKeys.touchedRow = -1;
    s->selectedRow = 7;
    s->pickedSquadPlayer = -1;
    keys(0x100);
    run(1);
    EXPECT_EQ(s->menuState, kPlayerView);
    EXPECT_EQ(s->pickedSquadPlayer, 7);
}

// An invalid match-day line-up turns both soft keys (0x1000 and 0x2000) into notice 860, without
// the keep-changes question.
TEST_F(SquadScreenTest, AnInvalidMatchDayLineupCannotBeLeft) {
    GameStatics* const s = block();
    s->menuState = kMatchDay;
    s->lineupInvalid = 1;
    neighbours.management.slotsUnchanged = 0;
    for (const jint key : {0x1000, 0x2000}) {
        // Cleared before each key, so each key must raise the notice itself.
        s->lineupUnavailableNotice = 0;
        keys(key);
        EXPECT_FALSE(run(0)) << key;
        EXPECT_EQ(s->lineupUnavailableNotice, 1) << key;
        EXPECT_EQ(s->popupActive, 0) << key;
    }
    // The notice owns the next frames until it is closed.
    neighbours.log.take();
    noInput();
    // While the notice is up, a frame without keys paints exactly one message box and does not
    // leave; the select key closes it.
    EXPECT_FALSE(run(0));
    const std::vector<std::string> boxes = neighbours.log.take({"paintMessageBox"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("paintMessageBox " + text(core::getText(860)), 0), 0u);
    keys(0x100);
    run(0);
    EXPECT_EQ(s->lineupUnavailableNotice, 0);
    // Valid again: the accepted line-up leaves.
    s->lineupInvalid = 0;
    // Once the line-up is valid, 0x2000 leaves; run returns true.
    keys(0x2000);
    EXPECT_TRUE(run(0));
}

// The squad table shows its warning row under the same switch as the line-up check on accepting:
// the first byte of the match-day options, handed to the table before it paints.
TEST_F(SquadScreenTest, TheTablesWarningRowFollowsTheMatchDayStatusCheck) {
    // The gate is the first byte of matchDayOptions, or 0 when the array is null or empty; it is
    // set in match day and in state 513 alike (byte 3 gives 3).
    GameStatics* const s = block();
    struct Case {
        jint state, optionsLength, firstByte, gate;
    };
    const Case cases[] = {
        {kMatchDay, -1, 0, 0}, {kMatchDay, 0, 0, 0},    {kMatchDay, 2, 0, 0},
        {kMatchDay, 2, 1, 1},  {kLineupState, 1, 3, 3},
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->matchDayOptions = nullptr;
        if (c.optionsLength >= 0) {
            s->matchDayOptions = runtime::newByteArray(c.optionsLength);
            if (c.optionsLength > 0) {
                (*s->matchDayOptions)[0] = static_cast<runtime::jbyte>(c.firstByte);
            }
        }
        // A start value of -7, so a frame that never wrote the gate cannot pass.
        s->squadWarningGate = -7;
        noInput();
        run(0);
        EXPECT_EQ(s->squadWarningGate, c.gate) << c.state << " " << c.optionsLength << " " << c.firstByte;
        // One table paint per frame, after the gate was set.
        EXPECT_EQ(tableCalls().size(), 1u) << "the table painted after the gate was set";
    }
}

TEST_F(SquadScreenTest, TheHintLinePerState) {
    GameStatics* const s = block();
    list(5);
    // The guide text shared by the two guided team-screen hints; below step 6 it ends in constant
    // 1, and from step 6 it ends in constant 125 and text 1067.
    const std::string guide = texts({t(971), c(125), t(1068)});
    struct Case {
        const char* name;
        jint state, side, guideStep, marked;
        std::string hint; // empty: none
    };
    // A marked row and the opponent's side show no hint, and match day ignores the guide step.
    const std::vector<Case> cases = {
        {"team screen, no guide", kLineupState, 0, 0, -1, texts({t(963)})},
        {"team screen, guide below step 6", kLineupState, 0, 3, -1, guide + texts({c(1)})},
        {"team screen, guide from step 6", kLineupState, 0, 7, -1, guide + texts({c(125), t(1067)})},
        {"a marked row hides the hint", kLineupState, 0, 0, 2, ""},
        // A match's line-up is no step of the guide: it says how to swap players.
        {"match day with a guide step", kMatchDay, 0, 3, -1, texts({t(963)})},
        {"the shortlist", kShortlist, -1, 0, -1, texts({t(986), c(124), t(393)})},
        {"the scouts' finds", kScoutFinds, -1, 0, -1, texts({t(390), c(125), t(1090)})},
        {"transfers", kTransfers, -1, 0, -1, texts({t(394)})},
        {"the opponent", kOpponentState, 1, 0, -1, ""},
        {"the squad table's list", kSquadTable, -1, 0, -1,
         texts({t(393), c(125), t(1090), c(125), t(1073), c(125), t(391)})},
        {"the season list", kSeasonList, -1, 0, -1, texts({t(1073), t(392)})},
    };
    for (const Case& cs : cases) {
        s->menuState = cs.state;
        s->guideStep = cs.guideStep;
        s->squadMarkedRow = cs.marked;
        noInput();
        neighbours.log.take();
        run(cs.side);
        // Only updateHintPopup entries are taken, and a hinted state must make exactly one call
        // per frame.
        const std::vector<std::string> hints = neighbours.log.take({"updateHintPopup"});
        if (cs.hint.empty()) {
            EXPECT_TRUE(hints.empty()) << cs.name;
        } else {
            EXPECT_EQ(hints, std::vector<std::string>{"updateHintPopup " + cs.hint}) << cs.name;
        }
    }
}

// The auto-pick comes from key 0x800 in state 513 and from button 4 in state 257; state 262 on
// side 1 ignores the key.
TEST_F(SquadScreenTest, TheAutoPickInStates513And257) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint state, key, button;
        bool picks;
    };
    const Case cases[] = {
        {"key 0x800 in state 513", kLineupState, 0x800, 0, true},
        {"button 4 in state 257", kTeamState, 0, 4, true},
        {"key 0x800 in state 262 does nothing", kOpponentState, 0x800, 0, false},
    };
    for (const Case& cs : cases) {
        s->menuState = cs.state;
        // A pick sets the side up again with a new matchSlotList array, so comparing pointers
        // tells whether it ran.
        runtime::IntArray* const before = s->matchSlotList;
        keys(cs.key);
        // The touch double reports button 4 only when buttonSet & buttonBit equals touchedButton;
        // 0 turns it off for the key cases.
        screenKeys.touchedButton = cs.button;
        run(cs.state == kOpponentState ? 1 : 0);
        // After a pick, rebuildSide and autoPickSilent are back at 0, and the action buttons show
        // set 4.
        EXPECT_EQ(s->matchSlotList.get() != before, cs.picks) << cs.name << ": the side was set up again";
        EXPECT_EQ(s->rebuildSide, 0) << cs.name;
        EXPECT_EQ(s->autoPickSilent, 0) << cs.name;
        if (cs.picks) {
            EXPECT_EQ(s->actionButtonSet, 4) << cs.name << ": the auto-pick button shown";
        }
    }
}

// The squad lists' long press is the squad screen's mark: the selected row's player becomes the
// marked one (the slot's default, not the bench's recording double).
class SquadListLongPressTest : public SquadScreenTest {
protected:
    void SetUp() override {
        SquadScreenTest::SetUp();
        // installFrameServices returns the services it replaced; they are kept so TearDown can put
        // them back for the bench.
        bench = core::installFrameServices(nullptr);
    }
    void TearDown() override {
        core::installFrameServices(bench);
        SquadScreenTest::TearDown();
    }
    core::FrameServices* bench = nullptr;
};

TEST_F(SquadListLongPressTest, TheSelectedRowsPlayerBecomesTheMarkedOne) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint marked;
        bool matchPastChanges;
        jint markedAfter;
        bool notice;
    };
    // The selected row 3 becomes the mark whether no row, another row or row 3 was marked. Only a
    // running match with matchPeriodSource 5 keeps the old mark and sets the started notice.
    const Case cases[] = {
        {"no row marked", -1, false, 3, false},
        {"another row marked", 6, false, 3, false},
        {"the selected row marked already", 3, false, 3, false},
        {"the match past its changes: the notice, the mark kept", 6, true, 6, true},
    };
    for (const Case& cs : cases) {
        s->menuState = kLineupState;
        s->selectedRow = 3;
        s->squadMarkedRow = cs.marked;
        s->matchPeriodSource = cs.matchPastChanges ? 5 : 0;
        s->matchRunningFlag = cs.matchPastChanges ? 1 : 0;
        s->matchStartedNotice = 0;
        s->redrawAll = 0;
        core::frameServices().squadListLongPress();
        EXPECT_EQ(s->squadMarkedRow, cs.markedAfter) << cs.name;
        EXPECT_EQ(s->matchStartedNotice != 0, cs.notice) << cs.name;
        EXPECT_EQ(s->redrawAll, 1) << cs.name;
        // Every case asks for a full redraw and leaves the kick-off line-up unswapped.
        EXPECT_EQ(kickOffRow(0, 3), 3) << cs.name << ": no swap";
    }
}

TEST_F(SquadListLongPressTest, FireHeldOnTheTeamsSquadMarksTheRowAfterItsSwap) {
    GameStatics* const s = block();
    list(20);
    s->menuState = kTeamState;
    // A repeat delay of 2 frames, with select (0x100) held from the first frame and run through
    // updateKeys each frame.
    s->keyRepeatDelay = 2;
    s->selectedRow = 3;
    s->squadMarkedRow = 6;
    s->heldKeys = 0x100;
    std::vector<jint> marks;
    for (int frame = 0; frame < 6; ++frame) {
        noInput();
        // The held key comes from heldKeys through updateKeys, not from keys(), so one hold gives
        // a press and then repeats.
        core::updateKeys();
        run(0);
        marks.push_back(s->squadMarkedRow);
    }
    // The press swaps rows 6 and 3; the hold, past the repeat delay, marks the selected row.
    EXPECT_EQ(marks, (std::vector<jint>{-1, -1, -1, -1, 3, 3}));
    // The press swaps rows 6 and 3, so kick-off row 3 now holds 6, and the first four frames read
    // -1. From the fifth frame the hold marks row 3, and menuSelection stays 0.
    EXPECT_EQ(kickOffRow(0, 3), 6);
    EXPECT_EQ(s->menuSelection, 0);
    // Releases the held key so it does not stay set in the statics block after the test.
    s->heldKeys = 0;
}

} // namespace
} // namespace game::menus
