// The staff family's screens on the sample data, frame by frame with scripted keys and a recording
// painter: the second upgrade's price, affordability and top level with the money it books; the
// training screen's leave question; the coach candidates and the result lists moving their
// selection and window (wrapping both ways, small lists), the category pop-up holding the keys,
// the lists without results leading on; the scout's task line read only from the selection
// table's region of row entries; the category pop-up crossing what the club lacks; and a category
// text with and without its colon string.
#include "game/screens/info/pages/StaffScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/SpriteText.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "tests/game/support/FrameworkFixture.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::info::staff_screens_test {
namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyPound;
using core::kKeyUp;

// The club each test's new game is loaded for in SetUp.
constexpr jint kUser = 5;

// A shortcut to the shared game statics block that every screen reads and writes.
GameStatics* s() {
    return statics();
}

// The text package entry as a std::string, so it compares directly with the text the recording
// painters log.
std::string text(const jint id) {
    return testing_support::textOf(core::getText(id));
}

// Every test starts from a freshly loaded new game of kUser, with the management painter swapped
// for a scripted one that logs its calls into calls.
class StaffScreensTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        loadNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
        // The screens paint through currentGraphics, so it is pointed at the back buffer before
        // any update runs.
        s()->currentGraphics = s()->backBufferGraphics;
        // A moving menu choice or a leftover touch could act as input on the first frame, so both
        // are cleared and only the scripted keys count.
        s()->menuChoiceMoving = 0;
        s()->questionTouched = 0;
    }
    // The frame's keys, with no touch.
    static void keys(const jint mask) {
        // The same mask goes into pressedKeys and frameKeys, and all three touch flags are
        // cleared, so a touch from an earlier frame cannot answer a dialog.
        GameStatics* const block = s();
        block->pressedKeys = mask;
        block->frameKeys = mask;
        block->touchDown = 0;
        block->touchReleased = 0;
        block->touchPressedNow = 0;
    }
    // The message boxes painted since the last call: text and button count.
    std::vector<std::pair<std::string, jint>> boxes() {
        // calls.take() empties the log, so each call sees only what was painted since the previous
        // one.
        std::vector<std::pair<std::string, jint>> painted;
        for (const std::string& call : calls.take()) {
            if (call.rfind("paintMessageBox ", 0) != 0) {
                continue;
            }
            // The text may hold spaces, so the last space marks where it ends. For
            // "paintMessageBox Buy it? 1,2,3,2,5" the text is "Buy it?" and the numbers are
            // "1,2,3,2,5".
            const std::size_t arguments = call.rfind(' ');
            const std::string numbers = call.substr(arguments + 1);
            // a,yOffset,b,mode,c: the mode is the fourth number.
            std::size_t at = 0;
            // Three steps past a comma leave at on the fourth number; in the example it points at
            // "2,5", and std::stoi stops at the comma, giving 2 buttons.
            for (int comma = 0; comma < 3; ++comma) {
                at = numbers.find(',', at) + 1;
            }
            // 16 is the length of the prefix "paintMessageBox " including its space.
            painted.emplace_back(call.substr(16, arguments - 16), std::stoi(numbers.substr(at)));
        }
        return painted;
    }
    // The result list: entries 0..count-1 are the given records.
    static void list(const std::vector<jint>& records) {
        // Only the first records.size() entries are written, and squadListCount limits the screens
        // to them, so older entries beyond the count do no harm.
        for (std::size_t i = 0; i < records.size(); ++i) {
            (*s()->squadList)[static_cast<jint>(i)] = records[i];
        }
        s()->squadListCount = static_cast<jint>(records.size());
    }
    // Gives record ids 0,1,2,... restarting at tableSize, which keeps every id below the size of
    // the table the screen reads names from; 40 records with tableSize 20 give 0..19 twice.
    static std::vector<jint> firstRecords(const jint count, const jint tableSize) {
        std::vector<jint> records;
        for (jint i = 0; i < count; ++i) {
            records.push_back(i % tableSize);
        }
        return records;
    }

    testing::CallLog calls;
    testing::ScriptedManagement painter{calls};

private:
    // Members are built in declaration order, so painter already exists when this scope installs
    // it as the management services.
    runtime::ScopedService<core::ManagementServices> painterScope{&core::installManagementServices, painter};
};

// The price of the next level is (level + 1) * kUpgradeStepPrice, set against budget minus spent.
// At level 1 that is 2 * kUpgradeStepPrice, against 70000 - 20000 = 50000 in the case that buys
// and 60000 - 20000 = 40000 in the case shown the one-button notice 853.
TEST_F(StaffScreensTest, TheSecondUpgradeIsBoughtOnlyWhenAffordableAndBelowTheTopLevel) {
    struct Case {
        const char* what;
        jint level, budget, spent, choice;
        jint question, buttons;
        bool buys;
    };
    const Case cases[] = {
        {"affordable, yes", 0, 60000, 10000, 0, 852, 2, true},
        {"affordable, no", 1, 100000, 0, 1, 852, 2, false},
        {"exactly the price left", 1, 70000, 20000, 0, 852, 2, true},
        {"short of the price", 1, 60000, 20000, 0, 853, 1, false},
        {"top level reached", 2, 1000000, 0, 0, 851, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatics* const block = s();
        // Each case re-enters the upgrade screen's state, because the dialog reopens from a closed
        // state with the chosen level and money.
        block->menuState = 524;
        block->upgradeLevelB = c.level;
        block->transferBudget = c.budget;
        block->transferSpent = c.spent;
        block->upgradeDialogOpen = 0;
        block->menuChoice = c.choice;
        keys(kKeyFire);
        updateUpgradeScreen();
        // Fire on the closed screen opens the dialog at once, but the box is not painted on this
        // frame.
        ASSERT_EQ(block->upgradeDialogOpen, 1);
        ASSERT_NE(block->pageAnimA.get(), nullptr);
        EXPECT_EQ(block->pageAnimA->anim, 5) << "the opening animation";
        // Drops what the opening frame painted, so the loop below sees only the question.
        calls.take();
        // The question waits for the opening animation's last frame.
        std::vector<std::pair<std::string, jint>> painted;
        keys(0);
        // Frames with no keys run until the box appears. The 200-frame bound turns a question that
        // never shows into a failed assertion rather than an endless loop.
        for (int frame = 0; frame < 200 && painted.empty(); ++frame) {
            updateUpgradeScreen();
            painted = boxes();
        }
        ASSERT_EQ(painted.size(), 1U);
        EXPECT_EQ(painted[0].first, text(c.question));
        EXPECT_EQ(painted[0].second, c.buttons);
        // The answer is the preset menuChoice: 0 takes the first button. The one-button boxes buy
        // nothing whichever choice is set.
        keys(kKeyFire);
        updateUpgradeScreen();
        EXPECT_EQ(block->upgradeDialogOpen, 0);
        EXPECT_EQ(block->pageAnimA->anim, 4) << "the closing animation";
        EXPECT_EQ(block->upgradeLevelB, c.buys ? c.level + 1 : c.level);
        // Only the spent total grows, by the price of the level reached; in the first case that is
        // 10000 + 1 * kUpgradeStepPrice, while the budget stays put.
        EXPECT_EQ(block->transferSpent, c.buys ? c.spent + (c.level + 1) * kUpgradeStepPrice : c.spent);
        EXPECT_EQ(block->transferBudget, c.budget);
    }
    // The right soft key drops the animations and goes back to the staff hub.
    keys(kKeyBack);
    // Runs after the loop, with the last case's closing animation still held, so the back key must
    // release both animation slots.
    updateUpgradeScreen();
    EXPECT_EQ(s()->menuState, 520);
    EXPECT_EQ(s()->pageAnimA.get(), nullptr);
    EXPECT_EQ(s()->pageAnimB.get(), nullptr);
}

// updateResetDialog returns 1 while it owns the frame and 0 when it is shut, leaving the frame to
// the training screen.
TEST_F(StaffScreensTest, TheLeaveQuestionTakesTheFrameUntilAnsweredAndYesLeaves) {
    GameStatics* const block = s();
    block->menuState = 521;
    block->resetDialogOpen = 0;
    keys(kKeyFire);
    EXPECT_EQ(updateResetDialog(), 0) << "shut: the training screen keeps the frame";
    EXPECT_TRUE(boxes().empty());

    // "No" runs before "yes" because yes moves menuState to 520, and the no case needs the screen
    // to still be at 521.
    for (const jint choice : {1, 0}) {
        SCOPED_TRACE(choice == 0 ? "yes" : "no");
        block->resetDialogOpen = 1;
        // Every field that yes resets is given a non-zero value first, so both the reset and the
        // values no keeps can be told apart.
        block->rowOffset = 3;
        block->selectedRow = 4;
        block->trainingColumn = 2;
        block->setupChanged = 1;
        block->menuChoice = choice;
        calls.take();
        keys(0);
        EXPECT_EQ(updateResetDialog(), 1);
        const auto painted = boxes();
        ASSERT_EQ(painted.size(), 1U);
        // The leave question is text 690 with two buttons, painted on a frame without keys.
        EXPECT_EQ(painted[0], std::make_pair(text(690), 2));
        EXPECT_EQ(block->resetDialogOpen, 1) << "unanswered";
        keys(kKeyFire);
        // Cleared so the answer's request for a full redraw can be seen.
        block->redrawAll = 0;
        EXPECT_EQ(updateResetDialog(), 1);
        EXPECT_EQ(block->resetDialogOpen, 0);
        EXPECT_EQ(block->redrawAll, 1);
        EXPECT_EQ(block->menuState, choice == 0 ? 520 : 521);
        EXPECT_EQ(block->rowOffset, choice == 0 ? 0 : 3);
        EXPECT_EQ(block->selectedRow, choice == 0 ? 0 : 4);
        EXPECT_EQ(block->trainingColumn, choice == 0 ? 0 : 2);
        EXPECT_EQ(block->setupChanged, choice == 0 ? 0 : 1);
    }
}

// One move of a list: count results, the selection and the window before, the key, after.
struct Move {
    // Both the selection and the top row of the visible window are checked after one key.
    jint count, cursor, window, key;
    jint cursorAfter, windowAfter;
};

// With eleven rows per window the last top row is count - 11: 17 results put it at 6. Up from the
// first result therefore lands on result 16 with the window at 6.
TEST_F(StaffScreensTest, TheResultListWrapsItsSelectionAndWindowBothWays) {
    GameStatics* const block = s();
    block->menuState = 1038;
    const Move moves[] = {
        // Eleven rows a window.
        {17, 16, 6, kKeyDown, 0, 0},  // down from the last result: the first, the window at its start
        {17, 0, 0, kKeyUp, 16, 6},    // up from the first: the last, the window at the end
        {17, 10, 0, kKeyDown, 11, 1}, // down from the window's last row moves it
        {17, 4, 3, kKeyUp, 3, 3},     // inside the window it stays
        {17, 3, 3, kKeyUp, 2, 2},     // up from the window's first row moves it
        {11, 10, 0, kKeyDown, 0, 0},  // a full window: down from its last row wraps
        {5, 4, 0, kKeyDown, 0, 0},    {5, 0, 0, kKeyUp, 4, 0}, // a short list keeps its window
        {1, 0, 0, kKeyDown, 0, 0},    {1, 0, 0, kKeyUp, 0, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(::testing::Message() << m.count << " results, " << m.cursor << " selected, key " << m.key);
        // Table size 20 keeps the ids inside the table that club::extraName reads.
        list(firstRecords(m.count, 20));
        block->menuSelection = m.cursor;
        block->rowScroll = m.window;
        keys(0);
        // The first frame, without keys, stores the selected record's name in selectedRecordName,
        // which must match the one at the cursor.
        EXPECT_EQ(updatePlayerSearchList(1), 1);
        EXPECT_EQ(testing_support::textOf(block->selectedRecordName),
                  testing_support::textOf(club::extraName((*block->squadList)[m.cursor])));
        // A non-default ticker position is planted, so its reset on the keyed frame shows. The
        // reset is expected even when a one-result list keeps its selection.
        block->tickerPosition[0] = 7;
        keys(m.key);
        EXPECT_EQ(updatePlayerSearchList(1), 1);
        EXPECT_EQ(block->menuSelection, m.cursorAfter);
        EXPECT_EQ(block->rowScroll, m.windowAfter);
        EXPECT_EQ(block->tickerPosition[0], sprites::kTickerUnplaced) << "the name's marquee starts again";
    }
    // An open overlay holds the keys.
    list(firstRecords(5, 20));
    block->menuSelection = 2;
    block->rowScroll = 0;
    (*block->overlayFlags)[0] = 1;
    keys(kKeyDown);
    EXPECT_EQ(updatePlayerSearchList(1), 0);
    EXPECT_EQ(block->menuSelection, 2);
    (*block->overlayFlags)[0] = 0;
    // A window left by a longer list is brought back to the results.
    block->rowScroll = 9;
    block->menuSelection = 3;
    keys(0);
    EXPECT_EQ(updatePlayerSearchList(1), 1);
    EXPECT_EQ(block->rowScroll, 0);
}

// The window is bounded by max(count - kCandidateRows, 0). The six-candidate data expect top row 2
// after wrapping up, and lists short enough to fit keep 0.
TEST_F(StaffScreensTest, TheCandidatesKeepTheirWindowWithinTheResultsHoweverFew) {
    GameStatics* const block = s();
    block->menuState = 523;
    block->searchNoticeOpen = 0;
    block->categoryPopupOpen = 0;
    const Move moves[] = {
        {6, 5, 2, kKeyDown, 0, 0}, {6, 0, 0, kKeyUp, 5, 2},  {6, 3, 0, kKeyDown, 4, 1},
        {4, 3, 0, kKeyDown, 0, 0}, {4, 0, 0, kKeyUp, 3, 0},  {3, 2, 0, kKeyDown, 0, 0},
        {3, 0, 0, kKeyUp, 2, 0},   {1, 0, 0, kKeyDown, 0, 0}, {1, 0, 0, kKeyUp, 0, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(::testing::Message() << m.count << " candidates, " << m.cursor << " selected, key " << m.key);
        // Table size 36 keeps the ids inside the table that getRecord18Name reads.
        list(firstRecords(m.count, 36));
        block->menuSelection = m.cursor;
        block->rowScroll = m.window;
        keys(0);
        // The candidate screen returns 1 when the list handles the frame and 0 when a pop-up,
        // notice or question takes it.
        EXPECT_EQ(paintPlayerDetailScreen(), 1);
        EXPECT_EQ(testing_support::textOf(block->selectedRecordName),
                  testing_support::textOf(getRecord18Name((*block->squadList)[m.cursor])))
            << "the selected candidate's name is kept for the hire question";
        keys(m.key);
        EXPECT_EQ(paintPlayerDetailScreen(), 1);
        EXPECT_EQ(block->menuSelection, m.cursorAfter);
        EXPECT_EQ(block->rowScroll, m.windowAfter);
        EXPECT_GE(block->rowScroll, 0);
        EXPECT_LE(block->rowScroll, std::max(m.count - kCandidateRows, 0));
    }

    // '#' opens the category pop-up, which holds the moves until '#' closes it.
    list(firstRecords(6, 36));
    block->menuSelection = 1;
    block->rowScroll = 0;
    keys(kKeyPound);
    // The frame that opens the pop-up already returns 0, and so does every frame while it stays
    // open.
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    EXPECT_EQ(block->categoryPopupOpen, 1);
    keys(kKeyDown);
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    EXPECT_EQ(block->menuSelection, 1);
    keys(kKeyPound);
    EXPECT_EQ(paintPlayerDetailScreen(), 1);
    EXPECT_EQ(block->categoryPopupOpen, 0);
    // The hiring's question or notice holds both.
    block->searchNoticeOpen = 1;
    // Both keys in one frame show that the open notice swallows the pop-up toggle as well as the
    // move.
    keys(kKeyPound | kKeyDown);
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    EXPECT_EQ(block->categoryPopupOpen, 0);
    EXPECT_EQ(block->menuSelection, 1);
    block->searchNoticeOpen = 0;

    // No candidate: notice 295, whose answer goes back to the staff hub.
    list({});
    block->menuSelection = 2;
    calls.take();
    keys(0);
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    EXPECT_EQ(boxes(), (std::vector<std::pair<std::string, jint>>{{text(295), 1}}));
    keys(kKeyFire);
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    EXPECT_EQ(block->menuState, 520);
    EXPECT_EQ(block->menuSelection, 0);
}

// The mode argument picks the notice text in state 1029: 1 shows 296 and 0 shows the coaches' 295.
// The yes/no questions, 298 and 297, lead to different states and selections for each answer.
TEST_F(StaffScreensTest, AListWithoutResultsLeadsOnByItsNoticeOrQuestion) {
    struct Case {
        const char* what;
        jint state, mode, choice;
        jint notice, buttons;
        jint stateAfter, selectionAfter;
    };
    const Case cases[] = {
        {"hiring scouts", 1029, 1, 0, 296, 1, 1037, 6},
        {"hiring scouts, coaches' text", 1029, 0, 0, 295, 1, 1037, 6},
        {"scout slots, yes", 1027, 1, 0, 298, 2, 1029, 0},
        {"scout slots, no", 1027, 1, 1, 298, 2, 1037, 7},
        {"coaches, yes", 522, 0, 0, 297, 2, 523, 0},
        {"coaches, no", 522, 0, 1, 297, 2, 520, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatics* const block = s();
        block->menuState = c.state;
        list({});
        block->menuChoice = c.choice;
        // A selection of 3 matches no expected result, so every selectionAfter must come from the
        // answer.
        block->menuSelection = 3;
        calls.take();
        keys(0);
        EXPECT_EQ(updatePlayerSearchList(c.mode), 0);
        EXPECT_EQ(boxes(), (std::vector<std::pair<std::string, jint>>{{text(c.notice), c.buttons}}));
        EXPECT_EQ(block->menuState, c.state) << "unanswered";
        keys(kKeyFire);
        EXPECT_EQ(updatePlayerSearchList(c.mode), 0);
        EXPECT_EQ(block->menuState, c.stateAfter);
        EXPECT_EQ(block->menuSelection, c.selectionAfter);
    }
}

// The texts drawn in a frame of the screen, with the sprite calls recorded instead of painted.
class DrawnStaffScreensTest : public StaffScreensTest {
protected:
    // Recorded only once the loading has painted with the real sprites.
    void SetUp() override {
        // The sprite scope is optional so it can be installed here, after the base SetUp has
        // loaded the game with the real sprite services.
        StaffScreensTest::SetUp();
        spritesScope.emplace(&core::installSpriteServices, sprites);
    }
    // Takes the sprite log and keeps only the calls with the prefix, stripped of it: "drawString
    // Name 270,424,0,1,0" becomes "Name 270,424,0,1,0".
    std::vector<std::string> drawn(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& call : spriteCalls.take()) {
            if (call.rfind(prefix, 0) == 0) {
                found.push_back(call.substr(prefix.size()));
            }
        }
        return found;
    }
    // An exact match on text and arguments, so a string drawn at another place does not count.
    static bool holds(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    testing::CallLog spriteCalls;
    testing::ScriptedSprites sprites{spriteCalls};

private:
    std::optional<runtime::ScopedService<core::SpriteServices>> spritesScope;
};

// Each scout row's entry sits at 592 + 6 * cursor. Its second byte is the state, and its fourth
// and fifth bytes hold the player high byte first: 77 becomes 0 then 77. State 1 shows 1013 with
// the player's label, state 0 shows 1014, and any other state shows 1012.
TEST_F(DrawnStaffScreensTest, TheScoutsTaskLineIsReadOnlyFromTheRowEntriesOfTheSelectionTable) {
    GameStatics* const block = s();
    block->menuState = 1027;
    // Forty results keep every tested cursor, up to 36, inside the list.
    list(firstRecords(40, 20));
    runtime::ByteArray* const table = block->selectionTable;
    const jint player = 77;
    struct Case {
        const char* what;
        jint cursor, state;
        jint text;
        bool namesPlayer;
    };
    const Case cases[] = {
        {"watching a player", 0, 1, 1013, true},
        {"free", 5, 0, 1014, false},
        {"another task", 3, 9, 1012, false},
        {"the last whole entry", 31, 1, 1013, true},
        {"an entry running into the dismissed coaches", 32, 1, 1012, false},
        {"past the entries", 36, 0, 1012, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cursor 31 gives the entry 778..783, the last one shown in full. Cursor 32 starts at 784,
        // which only gets the fallback text 1012 even with state 1 written.
        const jint at = 592 + 6 * c.cursor;
        // Writes only where the whole entry fits in the table; the later cases are read without
        // any write.
        if (at + 4 < table->length) {
            (*table)[at + 1] = static_cast<runtime::jbyte>(c.state);
            (*table)[at + 3] = static_cast<runtime::jbyte>(player >> 8);
            (*table)[at + 4] = static_cast<runtime::jbyte>(player);
        }
        block->menuSelection = c.cursor;
        // Puts the selected row at the bottom of the eleven-row window: cursor 31 shows rows 21 to
        // 31.
        block->rowScroll = std::max(c.cursor - 10, 0);
        spriteCalls.take();
        keys(0);
        updatePlayerSearchList(1);
        const std::vector<std::string> texts = drawn("drawString ");
        EXPECT_TRUE(holds(texts, text(1011) + " 250,376,0,1,0"));
        EXPECT_TRUE(holds(texts, text(c.text) + " 270,400,0,1,0"));
        EXPECT_EQ(holds(texts, testing_support::textOf(getPlayerLabel(player)) + " 270,424,0,1,0"), c.namesPlayer);
    }
    // Only the scout slots show a task.
    block->menuState = 1038;
    block->menuSelection = 0;
    spriteCalls.take();
    updatePlayerSearchList(1);
    EXPECT_FALSE(holds(drawn("drawString "), text(1011) + " 250,376,0,1,0"));
}

// Each of the eleven categories is painted as module k in a six-wide grid. Category 7 sits at x 44
// + 68 = 112 and y 184 + 84 = 268, and module 15 is drawn over it when its selection table byte is
// 0.
TEST_F(DrawnStaffScreensTest, TheCategoryPopUpCrossesEveryCategoryTheClubHasNoCoachFor) {
    GameStatics* const block = s();
    block->menuState = 523;
    block->searchNoticeOpen = 0;
    list(firstRecords(3, 36));
    block->menuSelection = 0;
    block->rowScroll = 0;
    // Categories 0, 3, 6 and 9 get a 1 and stay uncrossed; all the others get 0.
    for (jint k = 0; k < 11; ++k) {
        (*block->selectionTable)[k] = static_cast<runtime::jbyte>(k % 3 == 0 ? 1 : 0);
    }
    block->categoryPopupOpen = 1;
    spriteCalls.take();
    keys(0);
    // The open pop-up takes the frame, so the call returns 0 while it draws the grid.
    EXPECT_EQ(paintPlayerDetailScreen(), 0);
    const std::vector<std::string> modules = drawn("paintModule ");
    for (jint k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        // Category 4 lands at "316,184,0", so its cross is the call "15,316,184,0".
        const std::string place = std::to_string(44 + 68 * (k % 6)) + "," + std::to_string(184 + 84 * (k / 6)) + ",0";
        EXPECT_TRUE(holds(modules, std::to_string(k) + "," + place));
        EXPECT_EQ(holds(modules, "15," + place), k % 3 != 0);
    }
}

TEST_F(StaffScreensTest, ACategoryTextHasItsFirstColonStringReplacedOnlyWhereItHasOne) {
    // The screen replaces this one-character constant; the test reads it from the pool rather than
    // spelling it out.
    runtime::String* const colon = runtime::getConstantString(124);
    ASSERT_EQ(colon->length(), 1);
    const jint c = colon->charAt(0);
    // Two texts of the sample: one with the colon string, one without.
    jint with = -1;
    jint without = -1;
    // Scans the sample's texts until one of each kind is found. The 1200 bound stops the scan if
    // one kind is absent, and the ASSERTs then fail.
    for (jint id = 1; id < 1200 && (with < 0 || without < 0); ++id) {
        runtime::String* const t = core::getText(id);
        // Missing or one-character texts are skipped, so the chosen texts have some content around
        // the character.
        if (t == nullptr || t->length() < 2) {
            continue;
        }
        if (t->indexOf(c) >= 0) {
            // The first text holding the character is kept, even when later ones also hold it.
            with = with < 0 ? id : with;
        } else if (without < 0) {
            without = id;
        }
    }
    ASSERT_GE(with, 0);
    ASSERT_GE(without, 0);
    // The screen reads its category text ids from this array; only the first two entries are set.
    s()->categoryTexts = runtime::newIntArray(11);
    (*s()->categoryTexts)[0] = with;
    (*s()->categoryTexts)[1] = without;
    const std::string original = text(with);
    // Only the first occurrence is replaced, so any later one is expected to remain in the result.
    const std::size_t at = original.find(static_cast<char>(c));
    const std::string expected =
        original.substr(0, at) + testing_support::textOf(runtime::getConstantString(125)) + original.substr(at + 1);
    EXPECT_EQ(testing_support::textOf(coachCategoryText(0)), expected);
    EXPECT_EQ(testing_support::textOf(coachCategoryText(1)), text(without));
}

} // namespace
} // namespace game::info::staff_screens_test
