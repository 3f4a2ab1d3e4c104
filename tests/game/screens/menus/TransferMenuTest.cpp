// The transfer and staff menu on the menu bench: the hub's delayed choice and its way back home,
// the inbox states' back key held by the inbox's pop-ups, the scouts' slots, hiring and task
// screens, the deal list's pages and inbox walk, the transfer records' pages, loans and fees, and
// the search form's row skipping and value wraps.
#include "game/screens/menus/clubs/TransferMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "runtime/ConstantPool.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/ForwardingInformationScreens.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"
#include "tests/game/support/TextFixture.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Fixture for the transfer menu tests. Each test drives the menu state machine through keys() and
// frame() on the bench's block, starting with both staff slots emptied and a staff name table
// built in which byte 3 of each staff member is 10 plus his index.
class TransferMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->userWageTotal = 0;
        // Bytes 592 to 603 hold two scout slots of six bytes each: the scout at 592 or 598, then
        // his task bytes. -1 marks an empty byte, so every test starts with both slots free.
        for (jint b = 592; b < 604; ++b) {
            selectionByte(b) = -1;
        }
        // Ten bytes per staff member for 20 members. Byte 3 of member n is 10 + n, so scout 7
        // carries 17, the wage the hiring test expects in userWageTotal.
        s->extraNameTable = runtime::newByteArray(10 * 20);
        for (jint staff = 0; staff < 20; ++staff) {
            (*s->extraNameTable)[staff * 10 + 3] = static_cast<jbyte>(10 + staff);
        }
        // Empties the log so that the tests' later reads of it see only what their own frames
        // record.
        neighbours.log.take();
    }
    // Writes the entries from index 0 and sets the count to their number. Entries left over from a
    // longer earlier list stay in the array but lie past the count.
    void setList(const std::vector<jint>& entries) {
        GameStatics* const s = block();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            (*s->squadList)[static_cast<jint>(i)] = entries[i];
        }
        s->squadListCount = static_cast<jint>(entries.size());
    }
    // Resolves a text id through the core text table into a std::string, so it can be compared
    // with painted text.
    static std::string textOfId(const jint id) { return text(core::getText(id)); }

    // Members are initialised in declaration order, so handlers exists before handlersScope
    // installs it, and lists exists before listsScope does.
    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens lists;
    runtime::ScopedService<core::InformationScreenServices> listsScope{&core::installInformationScreenServices,
                                                                       lists};
};

// -------------------------------------------------------------------------------------------
// The hub.

TEST_F(TransferMenuTest, HubActsEightFramesAfterTheConfirmAndOnlyOnce) {
    GameStatics* const s = block();
    // Hub state 1037 with entry 2 marked. A hubDelay of -1 means no entry is waiting to act.
    s->menuState = 1037;
    s->menuSelection = 2;
    s->hubDelay = -1;
    (*s->hubEntryMarks)[2] = 1;
    // 8448 is 256 | 8192, both confirm keys pressed together.
    keys(8448);
    frame();
    // The confirm frame only arms the delay, with 8 frames to go.
    EXPECT_EQ(s->hubDelay, 8);
    // Frames two to eight of the delay: the state stays 1037 through all seven, and the fourth of
    // them brings a fresh confirm that must not restart the count.
    for (jint i = 0; i < 7; ++i) {
        // A second confirm while the delay runs does not start it again.
        if (i == 3) {
            keys(256 | 8192);
        } else {
            noInput();
        }
        frame();
        EXPECT_EQ(s->menuState, 1037) << "frame " << i;
    }
    noInput();
    frame();
    // The eighth frame after the confirm acts. Entry 2 opens state 1033, the delay returns to -1,
    // the chosen entry is recorded and its mark is cleared.
    EXPECT_EQ(s->menuState, 1033);
    EXPECT_EQ(s->hubDelay, -1);
    EXPECT_EQ(s->hubChosenEntry, 2);
    EXPECT_EQ((*s->hubEntryMarks)[2], 0);
    // Idle again: nothing happens without a confirm.
    s->menuState = 1037;
    frame();
    EXPECT_EQ(s->menuState, 1037);
}

TEST_F(TransferMenuTest, HubEntriesOpenTheirScreens) {
    GameStatics* const s = block();
    struct Case {
        jint entry, state;
    };
    // Entry 3 opens 0x100003, outside the 10xx range; the other entries open plain menu states.
    const Case cases[] = {{0, 1031}, {1, 1032}, {2, 1033}, {3, 0x100003},
                          {4, 1035}, {5, 1036}, {6, 1029}, {7, 1027}};
    for (const Case& c : cases) {
        s->menuState = 1037;
        s->menuSelection = c.entry;
        // A delay of 1 makes the entry act in this very frame, so no confirm key is needed.
        s->hubDelay = 1;
        // Page 3 and openedFromHub 0 are set so that entry 1 resetting the page to 0 and entry 3
        // setting openedFromHub both show.
        s->listPage = 3;
        s->openedFromHub = 0;
        noInput();
        frame();
        EXPECT_EQ(s->menuState, c.state) << c.entry;
        if (c.entry == 1) {
            EXPECT_EQ(s->listPage, 0);
        }
        if (c.entry == 3) {
            EXPECT_EQ(s->openedFromHub, 1);
            EXPECT_EQ(s->screenStartRow, 0);
        }
        if (c.entry == 5) {
            EXPECT_EQ(s->entryBuffer->length(), 0);
        }
    }
}

TEST_F(TransferMenuTest, BackFromTheHubLandsOnHomeEntryFive) {
    GameStatics* const s = block();
    struct Case {
        jint cursor;
        bool forced;
    };
    // Cursors 3 and -1 are not the home entry, so the animation kind is forced to 5. With the
    // cursor already on 5, the test expects a kind other than 5.
    for (const Case c : {Case{3, true}, Case{-1, true}, Case{5, false}}) {
        s->menuState = 1037;
        s->menuSelection = c.cursor;
        s->hubDelay = -1;
        s->menuAnimationKind = 7;
        // 4096 is the back key throughout these tests.
        keys(4096);
        frame();
        EXPECT_EQ(s->menuState, 134) << c.cursor;
        EXPECT_EQ(s->menuSelection, 5) << c.cursor;
        if (c.forced) {
            EXPECT_EQ(s->menuAnimationKind, 5) << c.cursor;
        } else {
            EXPECT_NE(s->menuAnimationKind, 5) << "the home screen's own animation stays";
        }
    }
    // While an entry is about to act, back is not taken.
    s->menuState = 1037;
    s->menuSelection = 1;
    // A positive delay means an entry is about to act, and back is ignored until it has.
    s->hubDelay = 5;
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 1037);
}

// The inbox screen as its two states call it: the frames it was given, by mode.
class InboxFrames final : public testing::ForwardingInformationScreens {
public:
    // Records each call's mode instead of drawing, so a test can tell whether the inbox screen was
    // given the frame.
    void updateInboxScreen(const jint mode) override { modes.push_back(mode); }
    std::vector<jint> modes;
};

// The right soft key leaves the inbox (state 133 of the day's messages, 1030 of the hub) for home
// only while none of the inbox screen's four pop-ups is up; otherwise the screen gets the key.
// Left, the inbox page lets the day go on: the home's continue does not open it again.
TEST_F(TransferMenuTest, TheInboxWaitsWithItsBackKeyWhileAPopUpIsUp) {
    GameStatics* const s = block();
    // A local flag outside the block: the case that raises it raises none of the four pop-up
    // flags, which checks the plain back path with no special case in the loop.
    jboolean none = 0;
    struct Case {
        const char* popup;
        jboolean* flag;
    };
    const std::vector<Case> popups{
        {"numbered choice", &s->choicePopupPending},
        {"option", &s->optionPopupPending},
        {"confirmation", &s->upgradeDialogOpen},
        {"notice", &s->noticePopupPending},
        {"none", &none},
    };
    struct State {
        jint state;
        jint mode;
    };
    // State 1030 calls the inbox screen with mode 1, and state 133 calls it with mode 0.
    for (const State inbox : {State{1030, 1}, State{133, 0}}) {
        for (const Case& c : popups) {
            SCOPED_TRACE(std::to_string(inbox.state) + ", pop-up: " + c.popup);
            // A fresh recorder for each case, so its modes hold only this case's frame.
            InboxFrames screen;
            // All four flags are lowered before one is raised, so each case has at most one pop-up
            // up.
            s->choicePopupPending = s->optionPopupPending = s->upgradeDialogOpen = s->noticePopupPending = 0;
            *c.flag = 1;
            s->menuState = inbox.state;
            s->pendingMessageFound = 1;
            keys(4096);
            frame();
            // The case is told apart by the flag's address, not by its value.
            if (c.flag == &none) {
                EXPECT_EQ(s->menuState, 134);
                // Left, the inbox page is not opened again by the home's continue.
                if (inbox.state == 1030) {
                    EXPECT_EQ(s->pendingMessageFound, 0);
                }
            } else {
                EXPECT_EQ(s->menuState, inbox.state);
                EXPECT_EQ(screen.modes, std::vector<jint>{inbox.mode}) << "the pop-up gets the key";
            }
        }
    }
    s->choicePopupPending = s->optionPopupPending = s->upgradeDialogOpen = s->noticePopupPending = 0;
}

// -------------------------------------------------------------------------------------------
// The scouts.

TEST_F(TransferMenuTest, HiringIntoTwoFilledSlotsChangesNothing) {
    GameStatics* const s = block();
    // Both slots are filled, with scouts 3 and 4.
    selectionByte(592) = 3;
    selectionByte(598) = 4;
    s->menuState = 1029;
    setList({7});
    s->menuSelection = 0;
    // Confirm on list entry 0 (scout 7) opens the hire pop-up, after counting two hired scouts.
    keys(256);
    frame();
    EXPECT_EQ(s->popupActive, 1);
    EXPECT_EQ(s->staffHiredCount, 2);
    EXPECT_EQ(s->chosenListEntry, 7);
    // Discards what the confirm frame logged, so paintedBoxes reads only the next frame's pop-up
    // text 293.
    neighbours.log.take();
    noInput();
    frame();
    EXPECT_EQ(paintedBoxes(), std::vector<std::string>{textOfId(293)});
    keys(256);
    frame();
    EXPECT_EQ(s->popupActive, 0);
    // Closing the pop-up sets menuChoice to 1, yet with no slot free, neither slot, the wage total
    // nor the staff message changes.
    EXPECT_EQ(s->menuChoice, 1);
    EXPECT_EQ(selectionByte(592), 3);
    EXPECT_EQ(selectionByte(598), 4);
    EXPECT_EQ(s->userWageTotal, 0);
    EXPECT_EQ(s->staffMessagePending, 0);
}

TEST_F(TransferMenuTest, AHiredScoutTakesTheFirstFreeSlotWithNoTask) {
    GameStatics* const s = block();
    // A dismissed scout left his task bytes behind in slot 0.
    for (jint b = 593; b < 598; ++b) {
        selectionByte(b) = 2;
    }
    selectionByte(598) = 4;
    s->menuState = 1029;
    setList({7});
    s->menuSelection = 0;
    // The pop-up is set up as the confirm frame would leave it, so the next confirm answers it.
    s->popupActive = 1;
    s->chosenListEntry = 7;
    s->staffHiredCount = 1;
    s->menuChoice = 0;
    // Gives the user team wage room. The assertion checks that room before the wage of 17 relies
    // on it.
    club::setTeamField60(s->userTeam, 1000);
    const jint room = club::getTeamWageRoom(s->userTeam);
    ASSERT_GT(room, 17) << "the sample team can pay scout 7's wage of 17";
    keys(256);
    frame();
    // Scout 7 goes into slot 0, his task bytes are reset to -1, slot 1 is untouched, and his wage
    // of 17 (10 + 7 from the name table) is added.
    EXPECT_EQ(selectionByte(592), 7);
    for (jint b = 593; b < 598; ++b) {
        EXPECT_EQ(selectionByte(b), -1) << b;
    }
    EXPECT_EQ(selectionByte(598), 4);
    EXPECT_EQ(s->userWageTotal, 17);
    EXPECT_EQ(s->staffMessagePending, 1);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->menuChoice, 1);
    // The confirmation closes onto a rebuilt list with the cursor on top.
    s->staffOffersNew = 1;
    s->menuSelection = 3;
    keys(256);
    frame();
    EXPECT_EQ(s->staffMessagePending, 0);
    EXPECT_EQ(s->staffOffersNew, 0);
    EXPECT_EQ(s->menuSelection, 0);
}

TEST_F(TransferMenuTest, ScoutSlotsSendAFreeScoutToATaskAndRefuseABusyOne) {
    GameStatics* const s = block();
    // Slot 0 holds scout 5 and slot 1 holds scout 7. Byte 599, the byte after slot 1's scout, is
    // set in each case.
    selectionByte(592) = 5;
    selectionByte(598) = 7;
    struct Case {
        jint state, key, counter;
        jint expectedState;
        jbyte popup;
    };
    // A counter of 255, stored as the byte -1, lets scout 7 take a task: 1027 opens 0x80000 and
    // 1038 opens 0x80007. A counter of 3 or 0 keeps the state and opens the refusal pop-up
    // instead.
    const Case cases[] = {
        {1027, 256, 255, 0x80000, 0},
        {1027, 256, 3, 1027, 1},
        {1038, 8448, 255, 0x80007, 0},
        {1038, 8448, 0, 1038, 1},
    };
    for (const Case& c : cases) {
        selectionByte(599) = static_cast<jbyte>(c.counter);
        s->menuState = c.state;
        setList({5, 7});
        // Row 1 of the list {5, 7} picks scout 7, so chosenListEntry is 7 in every case.
        s->menuSelection = 1;
        s->popupActive = 0;
        keys(c.key);
        frame();
        EXPECT_EQ(s->menuState, c.expectedState) << c.state << " " << c.counter;
        EXPECT_EQ(s->popupActive, c.popup) << c.state << " " << c.counter;
        EXPECT_EQ(s->chosenListEntry, 7);
        EXPECT_EQ(s->firstStaffSlotChosen, 0);
        if (c.popup != 0) {
            // Discards the earlier log so that the following frame's pop-up text 289 is read
            // alone.
            neighbours.log.take();
            noInput();
            frame();
            EXPECT_EQ(paintedBoxes(), std::vector<std::string>{textOfId(289)});
        }
    }
}

TEST_F(TransferMenuTest, BackFromChoosingAScoutReturnsWhereItCameFrom) {
    GameStatics* const s = block();
    struct Case {
        jint previous, expected;
    };
    // Coming from 0x10000A, back from 1038 goes to 1036. Otherwise it returns to the previous
    // state, here 1033.
    for (const Case c : {Case{0x10000A, 1036}, Case{1033, 1033}}) {
        s->menuState = 1038;
        s->previousMenuState = c.previous;
        setList({5});
        keys(4096);
        frame();
        EXPECT_EQ(s->menuState, c.expected) << c.previous;
    }
}

// -------------------------------------------------------------------------------------------
// The deal list.

class DealListTest : public TransferMenuTest {
protected:
    // Nine entries, 60 to 68, make two pages of seven: rows 0 to 6 on page 0 and rows 7 and 8 on
    // page 1.
    static constexpr jint kFirst = 60;
    void SetUp() override {
        TransferMenuTest::SetUp();
        std::vector<jint> entries;
        for (jint i = 0; i < 9; ++i) {
            entries.push_back(kFirst + i);
        }
        setList(entries);
        block()->menuState = 1031;
        block()->selectedRow = 0;
    }
};

TEST_F(DealListTest, PagesOfSevenWrapAndTheCursorFollows) {
    GameStatics* const s = block();
    struct Case {
        jint row, key;
        jint rowAfter, pageAfter;
    };
    // A row's page is its row number divided by 7, so row 8 is on page 1 and up from row 0 lands
    // on page 1. Key 4 pages forward, 64 pages back, 1 moves up and 16 moves down.
    const Case cases[] = {
        {0, 4, 7, 1},  // next page: its first row
        {8, 4, 0, 0},  // past the last page: the first
        {0, 64, 7, 1}, // before the first page: the last
        {0, 1, 8, 1},  // up from the top: the last entry, on its page
        {6, 16, 7, 1}, // down over the page's end
        {8, 16, 0, 0}, // down from the last entry: the first
    };
    for (const Case& c : cases) {
        s->selectedRow = c.row;
        keys(c.key);
        frame();
        EXPECT_EQ(s->selectedRow, c.rowAfter) << c.row << " " << c.key;
        EXPECT_EQ(s->listPage, c.pageAfter) << c.row << " " << c.key;
        EXPECT_EQ(s->menuState, 1031);
    }
}

TEST_F(DealListTest, TheInboxWalkDecidesTheScreen) {
    GameStatics* const s = block();
    // Row 1 of the list holds 61.
    const jint player = kFirst + 1;
    struct Case {
        const char* name;
        jint status, team;
        bool message;
        jint expected;
    };
    const Case cases[] = {
        {"an offer received opens the transfer messages", 0x20, kUserTeam, true, 0x100016},
        {"a bid for another club's player opens the contract entry", 0x30, kOtherTeam, true, 0x100007},
        {"a bid for a player without a club opens the offer", 0x30, 0xFFFF, true, 0x100008},
        {"a bid for the user's own player finds nothing", 0x30, kUserTeam, true, 1031},
        {"without a message nothing changes", 0x20, kUserTeam, false, 1031},
    };
    for (const Case& c : cases) {
        s->menuState = 1031;
        // Emptying the inbox in each case drops the previous case's messages.
        s->inboxCount = 0;
        s->inboxStart = 0;
        // Reset in each case, because only the contract entry and the offer set it, to 6.
        s->playerScreenOrigin = 0;
        // Status byte 31 and the team short at offset 17 decide each case.
        playerByte(player, 31) = static_cast<jbyte>(c.status);
        putShortAt(player, 17, c.team);
        // A message about player 66 comes first in every case, so the walk must pass over messages
        // about someone else.
        addMessage(2, kOtherTeam, player + 5, kUserTeam); // about someone else
        if (c.message) {
            // Only with this message does the inbox hold anything about the chosen player.
            addMessage(1, kOtherTeam, player, kUserTeam);
        }
        s->selectedRow = 1;
        keys(8448);
        frame();
        EXPECT_EQ(s->menuState, c.expected) << c.name;
        EXPECT_EQ(s->chosenPlayer, player) << c.name;
        // Both contract outcomes record origin 6; the others leave it at 0.
        const bool contract = c.expected == 0x100007 || c.expected == 0x100008;
        EXPECT_EQ(s->playerScreenOrigin, contract ? 6 : 0) << c.name;
    }
}

TEST_F(DealListTest, AnEmptyListShowsItsNoticeAndClosesToThePreviousState) {
    GameStatics* const s = block();
    // With no entries, the list paints only notice 511, and the confirm closes to
    // previousMenuState.
    s->squadListCount = 0;
    s->previousMenuState = 1037;
    noInput();
    frame();
    EXPECT_EQ(paintedBoxes(), std::vector<std::string>{textOfId(511)});
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 1037);
}

// -------------------------------------------------------------------------------------------
// The transfer records.

class TransferRecordsTest : public TransferMenuTest {
protected:
    void SetUp() override {
        TransferMenuTest::SetUp();
        // One count byte plus 50 records of 8 bytes: 1 + 8 * 50 = 401.
        block()->transferHistory = runtime::newByteArray(401);
        block()->menuState = 1032;
        block()->listPage = 0;
    }
    // Record k starts at byte 1 + 8k and holds four big-endian shorts: player, from, to and fee.
    // For example, record 1's fee sits at bytes 15 and 16. Byte 0 becomes k + 1, so records must
    // be put in order from 0.
    static void putRecord(const jint k, const jint player, const jint from, const jint to, const jint fee) {
        runtime::ByteArray* const table = statics()->transferHistory;
        const jint values[] = {player, from, to, fee};
        for (jint f = 0; f < 4; ++f) {
            (*table)[1 + 8 * k + 2 * f] = static_cast<jbyte>(values[f] >> 8);
            (*table)[1 + 8 * k + 2 * f + 1] = static_cast<jbyte>(values[f]);
        }
        (*table)[0] = static_cast<jbyte>(k + 1);
    }
    // Throws away lines from earlier frames, runs one frame, and returns only what that frame
    // drew.
    std::vector<testing::DrawnLine> frameLines() {
        lines.take();
        frame();
        return lines.take();
    }
    // A line counts only if it has exactly this text at exactly this position.
    static bool drawn(const std::vector<testing::DrawnLine>& all, const std::string& value, const jint x,
                      const jint y) {
        for (const testing::DrawnLine& line : all) {
            if (line.text == value && line.x == x && line.y == y) {
                return true;
            }
        }
        return false;
    }

    testing::LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> drawerScope{&sprites::installTextLineDrawer, lines};
};

// Numerator and denominator are both 100, so the conversion keeps the fee at its own value: 250
// stored in units of ten reads 2500.
TEST_F(TransferRecordsTest, LoansFeesAndClubsOfARow) {
    GameStatics* const s = block();
    (*s->ratioTable)[s->ratioNumeratorIndex] = 100;
    (*s->ratioTable)[s->ratioDenominatorIndex] = 100;
    // Record 0 is player 61 from another club for a fee of 250, drawn at y 160. Record 1 is drawn
    // at y 220, 60 lower.
    putRecord(0, 61, kOtherTeam, kUserTeam, 250);
    // The 0x8000 bit on the player marks a loan, and 0xFFFF as the club left means none. The row
    // shows text 407 in the fee column and 408 in the club column, and no zero fee.
    putRecord(1, 62 | 0x8000, 0xFFFF, kUserTeam, 0);
    const auto all = frameLines();
    const std::string fee = constantText(1) + text(formatThousands(2500));
    EXPECT_TRUE(drawn(all, fee, 448, 160)) << "the fee in units of ten, converted";
    EXPECT_TRUE(drawn(all, textOfId(407), 448, 220)) << "a loan shows the loan text";
    EXPECT_TRUE(drawn(all, textOfId(408), 220, 220)) << "no club left";
    EXPECT_FALSE(drawn(all, constantText(1) + "0", 448, 220));
}

TEST_F(TransferRecordsTest, SixRecordsAPageWithWrappingPages) {
    GameStatics* const s = block();
    // Seven records at six per page make two pages, so the footer reads 1, the separator text,
    // then 2.
    for (jint k = 0; k < 7; ++k) {
        putRecord(k, 60 + k, kOtherTeam, kUserTeam, 10);
    }
    const auto first = frameLines();
    const std::string pageOne = "1" + constantText(97) + "2";
    EXPECT_TRUE(drawn(first, pageOne, 240, 650));
    // Key 4 pages forward to page 1 and, pressed again, wraps to 0. Key 64 pressed on page 0 wraps
    // back to the last page.
    keys(4);
    frame();
    EXPECT_EQ(s->listPage, 1);
    keys(4);
    frame();
    EXPECT_EQ(s->listPage, 0);
    keys(64);
    frame();
    EXPECT_EQ(s->listPage, 1);
    // Back returns to the hub with entry 1, the records' own entry, under the cursor.
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 1037);
    EXPECT_EQ(s->menuSelection, 1);
}

TEST_F(TransferRecordsTest, NoRecordsShowTheNotice) {
    GameStatics* const s = block();
    // No record is put, so the screen paints notice 509, and its confirm returns to the hub with
    // the cursor on entry 1.
    s->previousMenuState = 1037;
    noInput();
    frame();
    EXPECT_EQ(paintedBoxes(), std::vector<std::string>{textOfId(509)});
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 1037);
    EXPECT_EQ(s->menuSelection, 1);
}

// -------------------------------------------------------------------------------------------
// The player search form.

class PlayerSearchTest : public TransferMenuTest {
protected:
    void SetUp() override {
        TransferMenuTest::SetUp();
        // Opens the search form from the hub through the bench's enter helper.
        enter(1037, 1036);
        block()->menuSelection = 0;
    }
    // Reads the text shown on row r, kept as a string in loadingTextTable.
    static std::string row(const jint r) {
        return text(static_cast<runtime::String*>((*statics()->loadingTextTable)[r]));
    }
};

TEST_F(PlayerSearchTest, UpAndDownSkipTheRowsTheModesLeaveUnused) {
    GameStatics* const s = block();
    struct Case {
        jint ageMode, ratingMode, skillMode;
        jint from, key, to;
    };
    // Rows a mode of 0 leaves unused are skipped. With age mode 0, down from 1 reaches 4 and up
    // from 4 reaches 1; age mode 2 opens rows 2 and 3. Rating mode 2 opens row 7. Skill mode 2
    // opens rows 10 and 11, so down from 9 reaches 10 instead of wrapping to 0, and up from 0
    // reaches 11 instead of 9.
    const Case cases[] = {
        {0, 0, 0, 1, 16, 4},  {2, 0, 0, 1, 16, 2},  {0, 0, 0, 4, 1, 1},   {2, 0, 0, 4, 1, 3},
        {0, 0, 0, 6, 16, 8},  {0, 2, 0, 6, 16, 7},  {0, 0, 0, 9, 16, 0},  {0, 0, 2, 9, 16, 10},
        {0, 0, 0, 0, 1, 9},   {0, 0, 2, 0, 1, 11},
    };
    for (const Case& c : cases) {
        s->searchAgeMode = c.ageMode;
        s->searchRatingMode = c.ratingMode;
        s->searchSkillMode = c.skillMode;
        s->menuSelection = c.from;
        keys(c.key);
        frame();
        EXPECT_EQ(s->menuSelection, c.to) << c.from << " " << c.key << " modes " << c.ageMode << c.ratingMode
                                          << c.skillMode;
    }
}

TEST_F(PlayerSearchTest, SkillValuesStepByFiveAndWrapBetween40And100) {
    GameStatics* const s = block();
    s->searchSkillMode = 2;
    struct Case {
        jint row, value, key, expected;
    };
    // On either skill row, key 4 adds 5 and key 64 subtracts 5. A step up from 100 wraps to 40 and
    // a step down from 40 wraps to 100, and the row's text follows the value.
    const Case cases[] = {
        {10, 40, 64, 100}, {10, 100, 4, 40}, {10, 55, 4, 60}, {11, 100, 4, 40}, {11, 40, 64, 100}, {11, 70, 64, 65},
    };
    for (const Case& c : cases) {
        s->menuSelection = c.row;
        (c.row == 10 ? s->searchSkillLow : s->searchSkillHigh) = c.value;
        keys(c.key);
        frame();
        EXPECT_EQ(c.row == 10 ? s->searchSkillLow : s->searchSkillHigh, c.expected) << c.row << " " << c.value;
        EXPECT_EQ(row(c.row), std::to_string(c.expected));
    }
}

TEST_F(PlayerSearchTest, ModesSetTheValuesOfTheirRows) {
    GameStatics* const s = block();
    // Row 1 steps the age mode. Mode 1 sets the low age to 25, mode 2 sets a range of 0 to 25, and
    // the rows show the texts checked below.
    s->menuSelection = 1;
    keys(4);
    frame();
    EXPECT_EQ(s->searchAgeMode, 1);
    EXPECT_EQ(s->searchAgeLow, 25);
    EXPECT_EQ(row(2), "40");
    keys(4);
    frame();
    EXPECT_EQ(s->searchAgeMode, 2);
    EXPECT_EQ(s->searchAgeLow, 0);
    EXPECT_EQ(s->searchAgeHigh, 25);
    EXPECT_EQ(row(2), "15");
    EXPECT_EQ(row(3), "40");
    // Row 8 steps the value option to 1, clearing the limit and showing text 383. Row 9 steps the
    // skill mode to 1 with a low value of 100.
    s->menuSelection = 8;
    keys(4);
    frame();
    EXPECT_EQ(s->searchValueOption, 1);
    EXPECT_EQ(s->searchValueLimit, 0);
    EXPECT_EQ(row(8), textOfId(383));
    s->menuSelection = 9;
    keys(4);
    frame();
    EXPECT_EQ(s->searchSkillMode, 1);
    EXPECT_EQ(s->searchSkillLow, 100);
    EXPECT_EQ(row(10), "100");
}

TEST_F(PlayerSearchTest, SelectStartsTheSearchAndBackReturnsToTheHub) {
    GameStatics* const s = block();
    (*s->loadingTextTable)[0] = runtime::newStringFromCString("SMITH");
    // Confirm on row 4 starts the search in state 0x100010, copying row 0's name into the entry
    // buffer.
    s->menuSelection = 4;
    keys(8448);
    frame();
    EXPECT_EQ(s->menuState, 0x100010);
    EXPECT_EQ(text(s->entryBuffer->toString()), "SMITH");
    EXPECT_EQ(text(s->softKeyLeftLabel), constantText(1));

    // Reopened from the hub, back returns to hub entry 5 and resets a skill mode of 2 to 0.
    enter(1037, 1036);
    s->searchSkillMode = 2;
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 1037);
    EXPECT_EQ(s->menuSelection, 5);
    EXPECT_EQ(s->searchSkillMode, 0);
}

} // namespace
} // namespace game::menus
