// The team screens on the menu bench: the training screen's paging, locked columns, offered types
// and settings save; the formation editor's free-slot search, move bounds, markers, history and
// exits; the pre-match hub's delay, squad checks, warnings, line-up commit and result pages; the
// team and staff hubs' formation list, league table, coach dismissal and hiring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/match/CPlayer.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/matchday/PreMatchMenu.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/screens/menus/squad/TeamStaffMenu.h"
#include "game/screens/menus/squad/TrainingScreen.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/TextFixture.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus::team_screens_test {
namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyLeftSoft;
using core::kKeyRight;
using core::kKeySelect;
using core::kKeyUp;
using runtime::ByteArray;
using runtime::jbyte;
using testing::MenuBench;

// Fixture shared by all four screen groups. It gives each line-up table an identity order, fills
// the club plan with the squad's ids, and adds helpers that read single record bytes, fetch match
// players and scan the call log.
class TeamScreensTest : public MenuBench {
protected:
    void SetUp() override {
        // The base bench must be set up first, because block() and the tables used below belong to
        // it.
        MenuBench::SetUp();
        GameStatics* const s = block();
        // Row 0 of each of the three tables maps slot i to member i. Later tests rely on this,
        // such as the line-up swap of slots 0 and 4 and the editor's player(i).
        for (runtime::ObjectArray* table :
             {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
            auto* rows = static_cast<ByteArray*>((*table)[0]);
            for (jint i = 0; i < rows->length; ++i) {
                (*rows)[i] = static_cast<jbyte>(i);
            }
        }
        (*s->matchSquadCount)[0] = kSquadPlayers;
        // Room for 60 member records of kMatchRecordBytes each. record() indexes straight into
        // this array.
        s->listRowRecords = runtime::newByteArray(core::kMatchRecordBytes * 60);
        // The club plan's entries hold the squad's players in slot order.
        for (jint e = 0; e < 30; ++e) {
            // Entries past the squad get 0xFFFF in place of an id, so all 30 entries hold a value.
            const jint id = e < kSquadPlayers ? kFirstSquadPlayer + e : 0xFFFF;
            // Each entry is 16 bytes long and starts at byte 108, with the id high byte first. For
            // example, entry 2's id fills bytes 140 and 141.
            selectionByte(108 + 16 * e) = static_cast<jbyte>(id >> 8);
            selectionByte(109 + 16 * e) = static_cast<jbyte>(id);
        }
    }
    // Returns a writable reference to byte b of a member's record, so tests can set fitness or
    // tiredness bytes in place.
    static jbyte& record(const jint member, const jint b) {
        return (*statics()->listRowRecords)[member * core::kMatchRecordBytes + b];
    }
    // Player i of match team 0, in the team's own player order.
    static match::CPlayer* player(const jint i) {
        auto* team = static_cast<match::CTeam*>((*statics()->matchTeams)[0]);
        return static_cast<match::CPlayer*>((*team->players)[i]);
    }
    // The message-box texts painted since the last call, with their button counts.
    std::vector<std::string> boxes() {
        std::vector<std::string> texts;
        // take() drains the log, so boxes() and entered() each see only calls made since either
        // one last ran.
        for (const std::string& call : neighbours.log.take()) {
            // A prefix test at position 0. substr(16) drops the 16 characters of "paintMessageBox
            // " and keeps the text plus its comma-separated arguments.
            if (call.rfind("paintMessageBox ", 0) == 0) {
                texts.push_back(call.substr(16));
            }
        }
        return texts;
    }
    // True if any call since the last drain starts with name. Because the log is drained, a second
    // entered() call in a row sees nothing new.
    bool entered(const std::string& name) {
        for (const std::string& call : neighbours.log.take()) {
            if (call.rfind(name, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    MenuFlowServices handlers;
    // Installs the menu flow handlers for the fixture's lifetime. The scope object restores the
    // previous services when the test ends.
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
};

// ---- Training screen ----

class TrainingScreenTest : public TeamScreensTest {
protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        // The settings are loaded before each training test, so slot settings and player values
        // start from the saved selection bytes.
        loadSquadSettings();
        block()->menuState = 521;
    }
    // Sets only the match squad count. The paging cases use it to vary the list length.
    void members(const jint count) { (*block()->matchSquadCount)[0] = count; }
};

TEST_F(TrainingScreenTest, DownAndUpWrapThePageWithAnySquadSize) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint count, cursor, first, key;
        jint cursorAfter, firstAfter;
    };
    // The cases imply a five-row page. With 30 members, the last page starts at 25, and down at
    // row 4 with first row 0 scrolls the page by one to 5 and 1. With 3 or 5 members the whole
    // list fits, so the first row stays 0.
    const Case cases[] = {
        {"30: down from the last member to the first page", 30, 29, 25, kKeyDown, 0, 0},
        {"30: down at the page's foot turns one row", 30, 4, 0, kKeyDown, 5, 1},
        {"30: up from the first member to the last page", 30, 0, 0, kKeyUp, 29, 25},
        {"3: down wraps, the first row stays 0", 3, 2, 0, kKeyDown, 0, 0},
        {"3: up wraps, the first row stays 0", 3, 0, 0, kKeyUp, 2, 0},
        {"5: down from the last member", 5, 4, 0, kKeyDown, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case resets every field it reads, because the cases run one after another on the
        // same statics.
        members(c.count);
        s->selectedRow = c.cursor;
        s->rowOffset = c.first;
        // Column 0 keeps up and down on the member rows. No choice column is involved.
        s->trainingColumn = 0;
        keys(c.key);
        updateTrainingScreen();
        EXPECT_EQ(s->selectedRow, c.cursorAfter) << c.name;
        EXPECT_EQ(s->rowOffset, c.firstAfter) << c.name;
    }
}

TEST_F(TrainingScreenTest, AChoiceColumnBeyondTheOpenOnesCannotBeReached) {
    GameStatics* const s = block();
    // With no choice columns open, column 2 is the last one reachable, so neither the right key
    // nor a touch can move past it.
    s->trainingChoicesOpen = 0;
    s->selectedRow = 0;
    s->rowOffset = 0;
    s->trainingColumn = 2;
    keys(kKeyRight);
    updateTrainingScreen();
    EXPECT_EQ(s->trainingColumn, 2) << "by key";
    // A touch on the second choice of the first row.
    releaseAt(282 + 60 + 30, 150);
    updateTrainingScreen();
    EXPECT_EQ(s->trainingColumn, 2) << "by touch";
    // Opening one more choice column lets the same touch land on column 3.
    s->trainingChoicesOpen = 1;
    releaseAt(282 + 60 + 30, 150);
    updateTrainingScreen();
    EXPECT_EQ(s->trainingColumn, 3) << "once open";
}

TEST_F(TrainingScreenTest, OfferedTypesLeaveOutOtherColumnsButKeepTheColumnsOwn) {
    GameStatics* const s = block();
    // Coach-type flags sit in selection bytes 0 to 11. Types 1, 2, 5 and 11 are flagged here.
    for (jint type = 0; type < 12; ++type) {
        selectionByte(type) = static_cast<jbyte>(type == 1 || type == 2 || type == 5 || type == 11 ? 1 : 0);
    }
    // Member 4's three choices are types 2, 1 and 11. Column 3 is the second of them.
    auto* choices = static_cast<ByteArray*>((*s->slotSettings)[4]);
    (*choices)[0] = 2;
    (*choices)[1] = 1;
    (*choices)[2] = 11;
    s->trainingColumn = 3; // the member's second choice, type 1
    buildTrainingChoiceList(4);
    const ByteArray& list = *s->gridLockFlags;
    std::vector<jint> offered;
    // Only types 0 to 10 are scanned as offered. Entries 11 and 12 are checked on their own below.
    for (jint type = 0; type < 11; ++type) {
        if (list[type] == 1) {
            offered.push_back(type);
        }
    }
    EXPECT_EQ(offered, (std::vector<jint>{1, 5}))
        << "2 is taken by the first column; 11 is never a coach type";
    // Entry 12 reads 2 here and 0 when no type is flagged, so it keeps pace with the number of
    // types offered. gridCursor lands on the member's current type 1.
    EXPECT_EQ(list[11], 1);
    EXPECT_EQ(list[12], 2);
    EXPECT_EQ(s->gridCursor, 1);

    for (jint type = 0; type < 12; ++type) {
        selectionByte(type) = 0;
    }
    buildTrainingChoiceList(4);
    EXPECT_EQ((*s->gridLockFlags)[12], 0);
    // With every flag cleared, the cursor falls back to 11 instead of pointing at an offered type.
    EXPECT_EQ(s->gridCursor, 11) << "no coach: nothing offered";
}

TEST_F(TrainingScreenTest, SavingWritesTheSettingsTheValuesAndTheAllNoneMark) {
    GameStatics* const s = block();
    // The two flags are saved to selection bytes 16 and 17, in that order.
    s->settingsFlagA = 1;
    s->settingsFlagB = 0;
    (*static_cast<ByteArray*>((*s->slotSettings)[2]))[1] = 7;
    (*s->squadPlayerValues)[3] = 6;
    (*s->squadPlayerValues)[5] = -1;
    // Slot 5's player has no entry: his value goes nowhere, and entry 5 (now another id) is kept.
    selectionByte(108 + 16 * 5) = 0x01;
    selectionByte(109 + 16 * 5) = 0x23;
    selectionByte(108 + 16 * 5 + 15) = 4;
    saveSquadSettings();
    EXPECT_EQ(selectionByte(16), 1);
    EXPECT_EQ(selectionByte(17), 0);
    // Slot settings are stored three bytes per member from byte 18. Member 2's choice 1 is
    // therefore 18 + 6 + 1 = 25.
    EXPECT_EQ(selectionByte(18 + 3 * 2 + 1), 7);
    // Member 0's first setting was never touched and keeps the value 11 from the load.
    EXPECT_EQ(selectionByte(18), 11);
    EXPECT_EQ(selectionByte(108 + 16 * 3 + 15), 6);
    EXPECT_EQ(selectionByte(108 + 16 * 5 + 15), 4);
    // Byte 803 is set only when every saved setting is 11. Writing 11 back into member 2's choice
    // 1 turns the mark on.
    EXPECT_EQ(selectionByte(803), 0) << "one setting is not 11";

    (*static_cast<ByteArray*>((*s->slotSettings)[2]))[1] = 11;
    saveSquadSettings();
    EXPECT_EQ(selectionByte(803), 1);
}

TEST_F(TrainingScreenTest, TheLeftSoftKeySavesAndThePanelsCloseOnTheRightOne) {
    GameStatics* const s = block();
    s->setupChanged = 1;
    (*s->squadPlayerValues)[0] = 3;
    // The left soft key saves and clears setupChanged. Member 0's value 3 lands in entry 0's byte
    // 15, which is byte 123.
    keys(kKeyLeftSoft);
    updateMenu65536();
    EXPECT_EQ(s->setupChanged, 0);
    EXPECT_EQ(selectionByte(108 + 15), 3);

    s->trainingInfoOpen = 1;
    // With the info panel open, the back key only closes the panel and the screen stays in state
    // 521.
    keys(kKeyBack);
    updateMenu65536();
    EXPECT_EQ(s->trainingInfoOpen, 0);
    EXPECT_EQ(s->menuState, 521) << "closing a panel does not leave";
}

// ---- Formation editor ----

class FormationEditorTest : public TeamScreensTest {
protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        // A 4-4-2: defenders in row 0, midfielders in row 2, forwards in row 4.
        const jint slots[] = {-1, 0, 1, 3, 4, 10, 11, 13, 14, 21, 23};
        for (jint i = 0; i < 11; ++i) {
            player(i)->formationSlot = slots[i];
            player(i)->role = i == 0 ? 0 : i < 5 ? 1 : i < 9 ? 2 : 3;
        }
        // Starts each editor test with an empty move history.
        initEntryQueue();
        block()->menuState = 259;
    }
    // Builds a fresh 25-slot board and marks each listed slot 1.
    static ByteArray* occupancy(std::initializer_list<jint> taken) {
        ByteArray* const board = runtime::newByteArray(25);
        for (const jint slot : taken) {
            (*board)[slot] = 1;
        }
        return board;
    }
};

TEST_F(FormationEditorTest, AFreeSlotInTheRowIsSoughtInTheColumnsOrder) {
    // From row 0 into row 1 (delta 5): the four candidate columns in order, wrapping.
    const std::vector<jint> orders[5] = {
        {1, 4, 2, 3}, {2, 0, 3, 4}, {1, 3, 0, 4}, {2, 4, 1, 0}, {3, 0, 2, 1}};
    for (jint column = 0; column < 5; ++column) {
        const std::vector<jint>& order = orders[column];
        for (std::size_t k = 0; k < order.size(); ++k) {
            // The target row's own column is always taken, so each order covers only the other
            // four columns. For candidate k, the first k candidates are also taken.
            ByteArray* const board = occupancy({5 + column});
            for (std::size_t j = 0; j < k; ++j) {
                (*board)[5 + order[j]] = 1;
            }
            match::CPlayer* const p = player(1);
            p->formationSlot = column;
            ASSERT_TRUE(findFreeSlotInRow(p, 5, board)) << column << " " << k;
            EXPECT_EQ(p->formationSlot, 5 + order[k]) << "column " << column << ", candidate " << k;
        }
        // A full target row makes the search fail and leaves the player's slot as it was.
        ByteArray* const full = occupancy({5, 6, 7, 8, 9});
        player(1)->formationSlot = column;
        EXPECT_FALSE(findFreeSlotInRow(player(1), 5, full));
        EXPECT_EQ(player(1)->formationSlot, column) << "nothing changes";
    }
}

TEST_F(FormationEditorTest, MovesStayOnTheBoard) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint slot, key;
        jint expected;
    };
    // Up adds 5 and down subtracts 5: from 17, up gives 22 and down gives 12. Up from 18 meets
    // player 10 on 23, so column 3's search order puts the player on 22.
    const Case cases[] = {
        {"left at the row's start", 15, kKeyLeft, 15}, {"left", 17, kKeyLeft, 16},
        {"right at the row's end", 19, kKeyRight, 19}, {"right", 17, kKeyRight, 18},
        {"up from the last row", 22, kKeyUp, 22},      {"up", 17, kKeyUp, 22},
        {"down from the first row", 2, kKeyDown, 2},   {"down", 17, kKeyDown, 12},
        {"up over a taken slot", 18, kKeyUp, 22},      {"left past taken slots", 16, kKeyLeft, 15},
    };
    for (const Case& c : cases) {
        // Only players 9 and 10 (slots 21, 23) stay on the board besides the mover.
        for (jint i = 1; i < 9; ++i) {
            player(i)->formationSlot = -1;
        }
        player(3)->formationSlot = c.slot;
        s->selectedRow = 3;
        s->formationEditMode = 1;
        keys(c.key);
        updateFormationEditor();
        EXPECT_EQ(player(3)->formationSlot, c.expected) << c.name;
    }
}

TEST_F(FormationEditorTest, FreeSlotMarkersAreNotShownForTheGoalkeeper) {
    GameStatics* const s = block();
    // Slot 12's marker: point (2, 0) -> (318, 282 - 2 * 8960 / 1056).
    const jint x = 318 + 16;
    // 2 * 8960 / 1056 is 16 in integer division, so the press lands at (334, 282).
    const jint y = 282 - 2 * 8960 / 1056 + 16;
    s->formationEditMode = 1;
    // Row 0 is player 0, the goalkeeper. His press touches nothing, while row 3's player takes
    // slot 12.
    s->selectedRow = 0;
    pressAt(x, y);
    updateFormationEditor();
    EXPECT_EQ(s->formationSlotTouched, 0);
    s->selectedRow = 3;
    pressAt(x, y);
    updateFormationEditor();
    EXPECT_EQ(s->formationSlotTouched, 1);
    EXPECT_EQ(player(3)->formationSlot, 12);
}

TEST_F(FormationEditorTest, AFullHistoryReplacesItsMostRecentRecord) {
    GameStatics* const s = block();
    // Each record holds a row and a slot. Push i stores row i % 10 + 1 and slot i, so push 12
    // stores row 3 and slot 12.
    runtime::IntArray* const move = runtime::newIntArray(2);
    for (jint i = 1; i <= 12; ++i) {
        (*move)[0] = i % 10 + 1;
        (*move)[1] = i;
        pushFormationUndo(move);
    }
    // The history holds at most 11 records. Newest records are at the front, two ints each. The
    // twelfth push overwrote the eleventh, so record 1 (ints 2–3) is still push 10.
    EXPECT_EQ(s->entryQueueCount, 11);
    EXPECT_EQ((*s->entryQueue)[1], 12) << "the twelfth pick-up";
    EXPECT_EQ((*s->entryQueue)[3], 10) << "the eleventh is gone";
    s->formationEditMode = 1;
    // Undo pops the front record: row 3 goes back to slot 12 and the carry ends. The last record
    // slot, which starts at int 20, is cleared to -1 as the rest shift forward.
    undoFormationMove(2);
    EXPECT_EQ(s->selectedRow, 3);
    EXPECT_EQ(player(3)->formationSlot, 12);
    EXPECT_EQ(s->formationEditMode, 0);
    EXPECT_EQ(s->entryQueueCount, 10);
    EXPECT_EQ((*s->entryQueue)[20], -1);
    undoFormationMove(2);
    // The next undo uses push 10's record, which is row 1 and slot 10.
    EXPECT_EQ(player(1)->formationSlot, 10);
}

TEST_F(FormationEditorTest, PickUpMoveAndUndoByKeys) {
    GameStatics* const s = block();
    // Row 6 is player 6, who stands on slot 11 in the 4-4-2.
    s->selectedRow = 6; // slot 11
    // Fire picks the player up, adding one history record, and the editor returns 0 so the screen
    // stays.
    keys(kKeyFire);
    EXPECT_EQ(updateFormationEditor(), 0);
    EXPECT_EQ(s->formationEditMode, 1);
    EXPECT_EQ(s->entryQueueCount, 1);
    keys(kKeyUp);
    updateFormationEditor();
    EXPECT_EQ(player(6)->formationSlot, 16);
    // Back while carrying puts the player back on his pick-up slot and ends the carry. It does not
    // leave the editor.
    keys(kKeyBack);
    EXPECT_EQ(updateFormationEditor(), 0);
    EXPECT_EQ(player(6)->formationSlot, 11);
    EXPECT_EQ(s->formationEditMode, 0);
}

TEST_F(FormationEditorTest, LeavingWithAndWithoutChanges) {
    GameStatics* const s = block();
    // With slots reported unchanged, back leaves at once (returns 1) after logging the change
    // check for 2.
    neighbours.management.slotsUnchanged = 1;
    keys(kKeyBack);
    EXPECT_EQ(updateFormationEditor(), 1);
    EXPECT_TRUE(entered("checkSquadSlotChanges 2"));

    // Reported changes make back open a popup instead. The box is painted on the following frame.
    neighbours.management.slotsUnchanged = 0;
    keys(kKeyBack);
    EXPECT_EQ(updateFormationEditor(), 0);
    EXPECT_EQ(s->popupActive, 1);
    noInput();
    EXPECT_EQ(updateFormationEditor(), 0);
    const std::vector<std::string> painted = boxes();
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back(), text(core::getText(413)) + " 0,0,-1,2,1");
    // Choice 0 with select discards the changes and leaves, closing the popup.
    s->menuChoice = 0;
    keys(kKeySelect);
    EXPECT_EQ(updateFormationEditor(), 1) << "discarded";
    EXPECT_EQ(s->popupActive, 0);

    // Drained so that entered() below sees only the left soft key's calls.
    neighbours.log.take();
    // The left soft key keeps the changes and leaves without running the change check.
    keys(kKeyLeftSoft);
    EXPECT_EQ(updateFormationEditor(), 1) << "kept";
    EXPECT_FALSE(entered("checkSquadSlotChanges"));
}

// ---- Pre-match menu ----

class PreMatchMenuTest : public TeamScreensTest {
protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        GameStatics* const s = block();
        s->menuState = 256;
        // hubDelay -1 means no confirm is pending. The user's team is entry 0 and the opponent
        // entry 1 of the competition.
        s->hubDelay = -1;
        s->competitionType = 1;
        s->userTablePosition = 0;
        s->opponentIndex = 1;
        (*s->competitionTeams)[0] = kUserTeam;
        (*s->competitionTeams)[1] = kOtherTeam;
    }
    // Confirms the selected row, then runs hub frames until it acts (at most 20).
    jint framesToAct() {
        // The confirm frame itself is not counted. The loop counts idle frames until the delay
        // returns to -1, and gives -1 if that takes more than 20.
        keys(kKeyFire);
        updateMenu256();
        for (jint frames = 1; frames <= 20; ++frames) {
            noInput();
            updateMenu256();
            if (block()->hubDelay == -1) {
                return frames;
            }
        }
        return -1;
    }
};

TEST_F(PreMatchMenuTest, TheHubActsOnceAfterEightFrames) {
    GameStatics* const s = block();
    s->menuSelection = 3;
    keys(kKeyFire);
    s->headerTitleSuppressed = 0;
    updateMenu256();
    // One confirm sets the delay to 8, and it counts down by one per frame: after seven more
    // frames it reads 1.
    EXPECT_EQ(s->hubDelay, 8);
    // The fixture stands on the header's title line, so the header leaves its own title out.
    EXPECT_EQ(s->headerTitleSuppressed, 1);
    for (jint frame = 1; frame < 8; ++frame) {
        // A fire on frame 3 and a back on frame 4 fall inside the delay and must not restart it or
        // leave.
        keys(frame == 3 ? kKeyFire : frame == 4 ? kKeyBack : 0);
        updateMenu256();
        EXPECT_EQ(s->menuState, 256) << frame;
    }
    EXPECT_EQ(s->hubDelay, 1) << "a second confirm does not restart the delay";
    noInput();
    updateMenu256();
    // On the eighth frame the hub acts for row 3, moving to state 258 and going idle again.
    EXPECT_EQ(s->menuState, 258);
    EXPECT_EQ(s->hubDelay, -1);
}

TEST_F(PreMatchMenuTest, SquadChecksRunUnfitThenSuspendedThenTired) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        bool unfit, suspended;
        jint tired;
        jint warning; // text, -1 for the fixture started
        jint buttons;
    };
    // Each case sets all three conditions, so the first check that matches decides the warning.
    // Texts 284, 285 and 286 carry 2, 2 and 3 buttons.
    const Case cases[] = {
        {"unfit and suspended: unfit first", true, true, 2, 284, 2},
        {"suspended", false, true, 2, 285, 2},
        {"two tired", false, false, 2, 286, 3},
        {"one tired starts", false, false, 1, -1, 0},
    };
    for (const Case& c : cases) {
        s->menuState = 256;
        s->hubDelay = -1;
        s->menuSelection = 0;
        // Member 2's record byte 4 flags him unfit, and entry 6's byte 12 at -1 flags a
        // suspension.
        record(2, 4) = c.unfit ? 5 : 0;
        selectionByte(108 + 16 * 6 + 12) = c.suspended ? -1 : 0;
        for (jint i = 0; i < 11; ++i) {
            // A tiredness byte of 26 counts as tired here and 25 does not. One tired member is not
            // enough for a warning.
            record(i, 19) = i < c.tired ? 26 : 25;
        }
        neighbours.log.take();
        ASSERT_EQ(framesToAct(), 8) << c.name;
        if (c.warning < 0) {
            EXPECT_EQ(s->menuState, 256) << c.name;
            EXPECT_TRUE(entered("enterMatch")) << c.name;
            continue;
        }
        // Every warning moves to state 264 without entering the match. The box appears on the next
        // frame.
        ASSERT_EQ(s->menuState, 264) << c.name;
        EXPECT_FALSE(entered("enterMatch")) << c.name;
        noInput();
        updateMenu256();
        const std::vector<std::string> painted = boxes();
        ASSERT_FALSE(painted.empty()) << c.name;
        EXPECT_EQ(painted.back(),
                  text(core::getText(c.warning)) + " 4,0,1," + std::to_string(c.buttons) + ",0")
            << c.name;
    }
}

// The guide's step 3 leads to the first fixture; its start moves the guide on to step 4, also
// when the home screen has cleared the first entry's notice on the way (as it always does).
TEST_F(PreMatchMenuTest, TheFirstFixtureMovesTheGuideOnToItsSecondHalf) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint step, flags;
        jint stepAfter, flagsAfter;
    };
    // Only step 3 advances, and only bit 2 of the progress flags is cleared. Other bits, such as
    // 8, stay; other steps leave both step and flags as they were.
    const Case cases[] = {
        {"step 3, the notice cleared by the home screen", 3, 1, 4, 1},
        {"step 3, the notice still pending", 3, 1 | 2 | 8, 4, 1 | 8},
        {"a later step stays", 5, 1 | 2, 5, 1 | 2},
        {"an earlier step stays", 2, 1, 2, 1},
    };
    for (const Case& c : cases) {
        s->menuState = 256;
        s->hubDelay = -1;
        s->menuSelection = 0;
        s->guideStep = c.step;
        (*s->progressFlags)[0] = static_cast<jbyte>(c.flags);
        neighbours.log.take();
        ASSERT_EQ(framesToAct(), 8) << c.name;
        EXPECT_TRUE(entered("enterMatch")) << c.name;
        EXPECT_EQ(s->guideStep, c.stepAfter) << c.name;
        EXPECT_EQ((*s->progressFlags)[0], c.flagsAfter) << c.name;
    }
}

TEST_F(PreMatchMenuTest, ASquadThatCannotFieldElevenStartsAtOnce) {
    GameStatics* const s = block();
    // This starter would otherwise trigger the unfit warning. The test shows that a squad that
    // cannot field eleven skips it.
    record(0, 4) = 9; // an unfit starter
    // Ten of the twenty are unfit in their player records.
    for (jint p = 0; p < 10; ++p) {
        // Player-record byte 14 is set to 0x50 for ten squad players, leaving too few available.
        playerByte(kFirstSquadPlayer + p, 14) = 0x50;
    }
    checkSquadAvailability();
    EXPECT_EQ(s->squadCanField, 0);
    s->menuSelection = 0;
    // The match starts on the eighth frame with no warning state, so menuState stays 256.
    ASSERT_EQ(framesToAct(), 8);
    EXPECT_TRUE(entered("enterMatch"));
    EXPECT_EQ(s->menuState, 256);

    // Changing one player's byte to 0x40 brings the count to eleven, and squadCanField turns on.
    playerByte(kFirstSquadPlayer + 9, 14) = 0x40;
    checkSquadAvailability();
    EXPECT_EQ(s->squadCanField, 1) << "eleven available";
}

TEST_F(PreMatchMenuTest, TheTirednessWarningsAnswers) {
    GameStatics* const s = block();
    struct Case {
        jint answer;
        jint state;
        bool started;
    };
    // Answer 0 goes back to state 257 without starting. Answers 1 and 2 start the match and leave
    // the state at 264.
    for (const Case& c : {Case{0, 257, false}, Case{1, 264, true}, Case{2, 264, true}}) {
        s->menuState = 264;
        s->squadWarningKind = 2;
        s->menuChoice = c.answer;
        // With menuChoiceMoving 0, select acts on the current choice at once.
        s->menuChoiceMoving = 0;
        setSquadSlot(kUserTeam, 0, kFirstSquadPlayer); // the auto-pick rewrites the team
        neighbours.log.take();
        keys(kKeySelect);
        updateMenu256();
        EXPECT_EQ(s->menuState, c.state) << c.answer;
        EXPECT_EQ(entered("enterMatch"), c.started) << c.answer;
    }
}

TEST_F(PreMatchMenuTest, ChangingRowOnesValueByTouchDoesNotConfirm) {
    GameStatics* const s = block();
    s->menuSelection = 1;
    // The selector width places its right arrow at the touch point used below.
    s->selectorWidth = 40;
    // The right arrow of the value selector lies over row 1.
    releaseAt(150, 170);
    updateMenu256();
    EXPECT_EQ(s->matchStartOption, 1);
    EXPECT_EQ(s->hubDelay, -1);
    // The same row released away from the arrow confirms it and starts the eight-frame delay.
    releaseAt(300, 170);
    updateMenu256();
    EXPECT_EQ(s->hubDelay, 8) << "a release on the row itself confirms";
}

TEST_F(PreMatchMenuTest, TheSquadScreensOrderIsCommittedToTheTeamRecord) {
    GameStatics* const s = block();
    // Slots 0 and 4 are swapped against the identity set-up.
    auto* lineup = static_cast<ByteArray*>((*s->lineup)[0]);
    (*lineup)[0] = 4;
    (*lineup)[4] = 0;
    s->menuState = 257;
    // The swapped rows differ from the squad's backup, so the screen offers to accept them; the
    // left soft key accepts and the hub commits. The back key would leave without committing.
    neighbours.management.slotsUnchanged = 0;
    keys(kKeyLeftSoft);
    updateMenu256();
    EXPECT_EQ(s->menuState, 256);
    // The team record stores two bytes per slot, high byte first, from kUserTeam * 64. Slot 4 is
    // at offset 8.
    EXPECT_EQ(core::readShortBE(s->teamRecords, kUserTeam * 64), kFirstSquadPlayer + 4);
    EXPECT_EQ(core::readShortBE(s->teamRecords, kUserTeam * 64 + 8), kFirstSquadPlayer);
    // The commit also releases the write buffer.
    EXPECT_EQ(s->writeBuffer.get(), nullptr);
}

// A squad screen left back to its hub releases the set-up backup its visit compared with, so
// the next screen takes its own: with the old one kept, a line-up changed since (accepted here,
// or reset by a match day) would show as changes the user did not make.
TEST_F(PreMatchMenuTest, ASquadScreenLeftReleasesItsSetUpBackup) {
    GameStatics* const s = block();
    struct Case {
        jint state, hub;
        void (*handler)();
        jint key;
        jboolean unchanged;
    };
    // Each case leaves a squad screen back to its hub by accepting or by leaving unchanged. Every
    // case must clear tacticsSnapshotTaken.
    const Case cases[] = {
        {257, 256, &updateMenu256, kKeyLeftSoft, 0}, // the line-up accepted
        {513, 512, &updateMenu512, kKeyBack, 1},     // left unchanged
        {513, 512, &updateMenu512, kKeyLeftSoft, 0},
    };
    for (const Case& c : cases) {
        s->menuState = c.state;
        s->tacticsSnapshotTaken = 1;
        neighbours.management.slotsUnchanged = c.unchanged;
        keys(c.key);
        c.handler();
        EXPECT_EQ(s->menuState, c.hub) << c.state << " " << c.key;
        EXPECT_EQ(s->tacticsSnapshotTaken, 0) << c.state << " " << c.key;
    }
}

TEST_F(PreMatchMenuTest, TheResultPagesTurnAndClose) {
    GameStatics* const s = block();
    s->menuState = 265;
    // userAtHome and fixtureMessageParam feed the booking that closing the pages makes.
    s->screenCounter = 0;
    s->userAtHome = 1;
    s->fixtureMessageParam = 77;
    const jint before = s->inboxCount;
    keys(kKeySelect);
    updateMenu256();
    // The first close books the day: resultTeamA goes to -1, one inbox message is added, dayClosed
    // is set, and the pages go to state 136.
    EXPECT_EQ(s->resultClosing, 0);
    EXPECT_EQ(s->resultTeamA, -1);
    EXPECT_EQ(s->inboxCount, before + 1) << "message 21";
    EXPECT_EQ(s->menuState, 136) << "the pages close, to the day advance";
    EXPECT_EQ(s->dayClosed, 1) << "the booking closed the day";
    // A day is closed once: pages closed again on the same day book nothing more.
    s->resultTeamA = 5;
    s->menuState = 265;
    // With the table mode set, closing leads to state 137. Because dayClosed is still 1,
    // resultTeamA keeps the 5 set above.
    s->resultTableMode = 1;
    keys(kKeySelect);
    updateMenu256();
    EXPECT_EQ(s->menuState, 137) << "or to the results table";
    EXPECT_EQ(s->resultTeamA, 5) << "not booked twice";
    // The back key, labelled on the right soft key, closes them as well, booking once.
    s->dayClosed = 0;
    s->menuState = 265;
    keys(kKeyBack);
    updateMenu256();
    EXPECT_EQ(s->menuState, 137);
    EXPECT_EQ(s->resultTeamA, -1);
    EXPECT_EQ(s->inboxCount, before + 3);
    EXPECT_EQ(testing_support::textOf(s->softKeyRightLabel.get()),
              testing_support::textOf(core::getText(171)));
}

// ---- Team and staff hubs ----

class TeamStaffMenuTest : public TeamScreensTest {
protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        GameStatics* const s = block();
        s->hubDelay = -1;
        // Entry mark arrays for the team hub (six entries) and the staff hub (four entries), plus
        // 36 set-up records of 18 bytes each.
        s->teamHubEntryMarks = runtime::newIntArray(6);
        s->staffHubEntryMarks = runtime::newIntArray(4);
        s->setUpRecords = runtime::newByteArray(18 * 36);
        for (jint k = 0; k < 4; ++k) {
            // Two four-byte lists, at 588 and 789, start with every byte -1. Hiring fills 588, and
            // dismissal writes to 789.
            selectionByte(588 + k) = -1;
            selectionByte(789 + k) = -1;
        }
        loadSquadSettings();
    }
    // Record byte 5 holds the wage, and byte 7 + type flags each type the coach covers.
    static void coach(const jint number, const jint wage, std::initializer_list<jint> types) {
        ByteArray& records = *statics()->setUpRecords;
        records[number * 18 + 5] = static_cast<jbyte>(wage);
        for (const jint type : types) {
            records[number * 18 + 7 + type] = 1;
        }
    }
    // Confirms the entry, then runs eight idle frames so the hub's eight-frame delay runs out and
    // the hub acts.
    void actOn(const jint state, const jint entry) {
        GameStatics* const s = block();
        s->menuState = state;
        s->menuSelection = entry;
        keys(kKeyFire);
        updateMenu512();
        for (jint frame = 0; frame < 8; ++frame) {
            noInput();
            updateMenu512();
        }
    }
};

TEST_F(TeamStaffMenuTest, TheFormationListStartsOnTheLastPage) {
    GameStatics* const s = block();
    // With 20 * 67 and index 13, the list opens with rowOffset 9 and selectedRow 4 (9 + 4 = 13),
    // so the current formation sits on the page's bottom row.
    s->formationTableLength = 20 * 67;
    s->formationIndex = 13;
    s->formationPageMode = -1;
    actOn(512, 1);
    EXPECT_EQ(s->menuState, 514);
    EXPECT_EQ(s->rowOffset, 9);
    EXPECT_EQ(s->selectedRow, 4);
    EXPECT_EQ((*s->teamHubEntryMarks)[1], 0);
}

TEST_F(TeamStaffMenuTest, TheLeagueTableEntryFindsTheUserAndEnters2051) {
    GameStatics* const s = block();
    actOn(512, 5);
    EXPECT_EQ(s->menuState, 2051);
}

TEST_F(TeamStaffMenuTest, DismissingTheOnlyCoachOfATypeClearsItsChoices) {
    GameStatics* const s = block();
    // Coach 4 alone covers type 3, while both coaches cover type 5.
    coach(4, 10, {3, 5});
    coach(7, 10, {5});
    hireCoach(4);
    hireCoach(7);
    EXPECT_EQ(selectionByte(3), 1);
    auto* member = static_cast<ByteArray*>((*s->slotSettings)[0]);
    (*member)[0] = 3;
    (*member)[1] = 12;
    (*member)[2] = 5;
    dismissCoach(4);
    EXPECT_EQ(selectionByte(588), -1);
    // The dismissed coach's number goes to byte 789 and his hired entry is cleared.
    EXPECT_EQ(selectionByte(789), 4);
    EXPECT_EQ(selectionByte(3), 0);
    EXPECT_EQ(selectionByte(5), 1);
    EXPECT_EQ(selectionByte(11), 0) << "type 11 has no coach flag";
    // Choice type 3 falls back to 11, while 12 and 5 stay. The settings are saved, so byte 18
    // reads 11 as well.
    EXPECT_EQ((*member)[0], 11);
    EXPECT_EQ((*member)[1], 12);
    EXPECT_EQ((*member)[2], 5);
    EXPECT_EQ(selectionByte(18), 11) << "saved";
    // The list rebuilt afterwards holds only coach 7.
    EXPECT_EQ(s->squadListCount, 1);
    EXPECT_EQ((*s->squadList)[0], 7);
}

TEST_F(TeamStaffMenuTest, HiringIsRefusedWhenFullOrUnaffordable) {
    GameStatics* const s = block();
    s->menuState = 523;
    // Coach 9's wage is 127, and coach 10 costs 1 and covers types 2 and 10.
    coach(9, 127, {0});
    coach(10, 1, {2, 10});
    // The candidates the questions are asked over.
    (*s->squadList)[0] = 9;
    (*s->squadList)[1] = 10;
    s->squadListCount = 2;
    struct Case {
        const char* name;
        jint coach, hired;
        jint text, buttons;
    };
    // Four hired coaches refuse with text 290, and an unaffordable coach refuses with 291. Both
    // show a one-button box, close the popup and leave byte 588 unset.
    for (const Case& c : {Case{"four hired", 10, 4, 290, 1}, Case{"too dear", 9, 0, 291, 1}}) {
        s->chosenListEntry = c.coach;
        s->staffHiredCount = c.hired;
        s->popupActive = 1;
        neighbours.log.take();
        keys(kKeyFire);
        updateMenu512();
        const std::vector<std::string> painted = boxes();
        ASSERT_FALSE(painted.empty()) << c.name;
        EXPECT_EQ(painted.back(), text(core::getText(c.text)) + " -1,0,1,1,0") << c.name;
        EXPECT_EQ(s->popupActive, 0) << c.name;
        EXPECT_EQ(selectionByte(588), -1) << c.name;
    }
    const jint wages = s->userWageTotal;
    // A direct hire takes the first free entry at 588, adds the wage to the total, and flags only
    // the coach's own types.
    hireCoach(10);
    EXPECT_EQ(selectionByte(588), 10);
    EXPECT_EQ(s->userWageTotal, wages + 1);
    EXPECT_EQ(selectionByte(2), 1);
    EXPECT_EQ(selectionByte(10), 1);
    EXPECT_EQ(selectionByte(0), 0);
}

} // namespace
} // namespace game::menus::team_screens_test
