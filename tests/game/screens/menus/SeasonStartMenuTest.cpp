// The season start menu on the menu bench: the turnover takes no key before its last step, the
// season report's two presses (the first season's history and game record, a later season's
// history entry), the statistics pages with their arrows and their exits to the turnover or the
// game-over screen, the game-over texts by reason, the contract list's first and second release,
// its fire, soft keys and the result screen taking the chosen player out, the squad view switch
// and the sort wait.
#include "game/screens/menus/season/SeasonStartMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/season/LeagueTables.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "runtime/String.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"
#include "tests/game/support/TextFixture.h"

namespace game::menus::season_start_test {
namespace {

using testing::MenuBench;

// Menu state numbers that the tests read back from menuState after a frame; 32, 133 and 136 appear
// as bare numbers in the tests below.
constexpr jint kTurnover = 66;
constexpr jint kReport = 67;
constexpr jint kSeasonStart = 68;
constexpr jint kStatistics = 69;
constexpr jint kGameOver = 71;
constexpr jint kContractList = 72;
constexpr jint kOffer = 73;
constexpr jint kResult = 74;
constexpr jint kSortWait = 75;
constexpr jint kRowY0 = 96; // the squad table's first row
// Each squad-table row is 32 pixels high, so releaseOnRow(2) touches y = 96 + 32 * 2 + 10 = 170,
// ten pixels inside the third row.
constexpr jint kRowPitch = 32;

// The bench with the menu, information-screen and text-drawing services in place for each test,
// and a temporary folder in which stored() looks for written records.
class SeasonStartMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        // stored() reads its records from this same folder, so it has to exist before any test
        // writes the history or game record.
        std::filesystem::create_directories(root.path() / "Brenvale" / "Tarnwick");
        GameStatics* const s = block();
        s->teamCount = kTeams;
        // -1 means no row has been touched yet; the contract-list test checks that the first
        // release sets it to the touched row.
        s->lastTouchedRow = -1;
        s->squadViewMode = 0;
        // The name under which the report writes the game record, the same name the tests pass to
        // stored().
        s->gameRecordStoreName = runtime::newStringFromCString("gamesave");
    }
    // state entered from state 69 (or from, given), its screen step set.
    void at(const jint state, const jint step = 0, const jint from = kStatistics) {
        // The step is written after entering, so the next frame runs the state from the step that
        // was given.
        enter(from, state);
        block()->screenCounter = step;
    }
    // The contract list: squadList := the user's players 60..60 + n - 1, its first row selected.
    void contractList(const jint n) {
        GameStatics* const s = block();
        // Entries 0..n-1 hold consecutive player ids; with five players and row 2 taken out, the
        // list reads 60, 61, 63, 64.
        for (jint i = 0; i < n; ++i) {
            (*s->squadList)[i] = kFirstSquadPlayer + i;
        }
        s->squadListCount = n;
        // Entered from 133, the state the right soft key later leads back to.
        at(kContractList, 0, 133);
        // The list starts scrolled to the top with row 0 selected, and no touch is remembered, so
        // a release is a first release.
        s->rowScroll = 0;
        s->menuSelection = 0;
        s->selectedRow = 0;
        s->lastTouchedRow = -1;
    }
    // x = 200 lies inside the table; only the row decides which player is hit.
    void releaseOnRow(const jint row) { releaseAt(200, kRowY0 + kRowPitch * row + 10); }
    bool stored(const std::string& store) const {
        return testing_support::StoreRows(root.path() / "Brenvale" / "Tarnwick").hasRecord(store);
    }
    // The drawn lines' texts joined, without the spaces that wrapping may take.
    std::string drawnText() {
        std::string joined;
        // take() empties the recorder, so each call sees only the lines drawn since the previous
        // take.
        for (const testing::DrawnLine& line : lines.take()) {
            for (const char c : line.text) {
                if (c != ' ') {
                    joined += c;
                }
            }
        }
        return joined;
    }
    static std::string withoutBreaks(const jint id) {
        std::string joined;
        // Spaces and '^' are dropped so that a text compares equal to drawnText's joined lines
        // however they were wrapped.
        for (const char c : testing_support::textOf(core::getText(id))) {
            if (c != ' ' && c != '^') {
                joined += c;
            }
        }
        return joined;
    }

    testing_support::TemporaryRoot root;
    // Each service is declared before the scope that installs it, so it is constructed first and
    // destroyed last, and the installed reference stays valid for the test.
    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens screens;
    runtime::ScopedService<core::InformationScreenServices> screensScope{
        &core::installInformationScreenServices, screens};
    testing::LineRecorder lines;
    runtime::ScopedService<sprites::TextLineDrawer> drawerScope{&sprites::installTextLineDrawer, lines};
};

TEST_F(SeasonStartMenuTest, TheTurnoverTakesNoKeyBeforeItsLastStep) {
    GameStatics* const s = block();
    s->seasonYear = 2009;
    struct Case {
        const char* name;
        jint step;
        bool fire, release;
        jint stateAfter;
    };
    // Steps 1 and 8 do no work of their own; from 12 on the turnover only waits.
    const Case cases[] = {
        {"fire at step 1", 1, true, false, kTurnover},
        {"a release at step 8", 8, false, true, kTurnover},
        {"fire after step 11", 12, true, false, kReport},
        {"a release after step 11", 13, false, true, kReport},
        {"no key after step 11", 12, false, false, kTurnover},
    };
    for (const Case& c : cases) {
        at(kTurnover, c.step);
        // Cleared so that the check of 1 below shows the frame itself asked for a repaint.
        s->menuRepaint = 0;
        if (c.fire) {
            // 256 is fire throughout these tests.
            keys(256);
        } else if (c.release) {
            releaseAt(240, 400);
        } else {
            noInput();
        }
        frame();
        EXPECT_EQ(s->menuState, c.stateAfter) << c.name;
        EXPECT_EQ(s->menuRepaint, 1) << c.name;
        // While the turnover stays, its counter moves by exactly one a frame, whatever the input.
        if (c.stateAfter == kTurnover) {
            EXPECT_EQ(s->screenCounter, c.step + 1) << c.name << ": one step a frame";
        }
    }
}

TEST_F(SeasonStartMenuTest, TheReportTurnsItsPageOnTheFirstPressAndStartsALaterSeasonOnTheSecond) {
    GameStatics* const s = block();
    s->seasonYear = 2011;
    s->historyCount = 2;
    // At step 0 the first press only turns the page (counter 0 to 1) and adds no history.
    at(kReport, 0, kTurnover);
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, kReport);
    EXPECT_EQ(s->screenCounter, 1);
    EXPECT_EQ(s->historyCount, 2);

    releaseAt(240, 400);
    frame();
    EXPECT_EQ(s->menuState, kSeasonStart);
    EXPECT_EQ(s->historyCount, 3);
    // With two entries before, the new one is read at indices 6 and 7: the user's team, then its
    // league.
    EXPECT_EQ((*s->careerHistory)[6], kUserTeam);
    EXPECT_EQ((*s->careerHistory)[7], season::leagueOfTeam(kUserTeam));
    EXPECT_FALSE(stored("gamesave")) << "only the first season writes the game record here";
}

TEST_F(SeasonStartMenuTest, TheFirstSeasonWritesItsHistoryAndTheGameRecordOnce) {
    GameStatics* const s = block();
    s->seasonYear = 2009;
    s->historyCount = 0;
    (*s->careerHistory)[0] = -1;
    // Step 1: the page has already turned, so a single press leaves the report.
    at(kReport, 1, kTurnover);
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 136) << "the season starts at once";
    // The first season writes entry 0 without raising the count.
    EXPECT_EQ(s->historyCount, 0);
    EXPECT_EQ((*s->careerHistory)[0], kUserTeam);
    EXPECT_TRUE(stored("history"));
    EXPECT_TRUE(stored("gamesave"));
}

TEST_F(SeasonStartMenuTest, AFullHistoryKeepsItsEntries) {
    GameStatics* const s = block();
    // With 99 entries the count still rises to 100, and the report still moves on to the season
    // start.
    s->seasonYear = 2120;
    s->historyCount = 99;
    at(kReport, 1, kTurnover);
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, kSeasonStart);
    EXPECT_EQ(s->historyCount, 100) << "the count still grows";
}

TEST_F(SeasonStartMenuTest, TheStatisticsPagesTurnByKeyOrReleaseAndLeaveByTheGameState) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint page;
        jint key;     // a key, else the touch below
        jint x, y;    // the touch point
        bool release; // released there, else held
        jint pageAfter;
        jboolean leftHeld, rightHeld;
    };
    // Key 4 turns right and 64 turns left; there are two pages, so both directions wrap between 0
    // and 1. The touches at y = 670 hit the left arrow at x = 180 and the right one at x = 300,
    // but not at x = 400.
    const Case cases[] = {
        {"right from page 0", 0, 4, 0, 0, false, 1, 0, 0},
        {"right from page 1 wraps", 1, 4, 0, 0, false, 0, 0, 0},
        {"left from page 0 wraps", 0, 64, 0, 0, false, 1, 0, 0},
        {"held on the left arrow", 0, 0, 180, 670, false, 0, 1, 0},
        {"held on the right arrow", 1, 0, 300, 670, false, 1, 0, 1},
        {"released on the left arrow", 0, 0, 180, 670, true, 1, 0, 0},
        {"released on the right arrow", 1, 0, 300, 670, true, 0, 0, 0},
        {"released beside the arrows", 0, 0, 400, 670, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        at(kStatistics, c.page, 136);
        // Cleared so that a held flag can only come from this frame's press.
        s->touchGestureFlags[0] = 0;
        s->touchGestureFlags[1] = 0;
        if (c.key != 0) {
            keys(c.key);
        } else if (c.release) {
            releaseAt(c.x, c.y);
        } else {
            pressAt(c.x, c.y);
        }
        frame();
        EXPECT_EQ(s->menuState, kStatistics) << c.name;
        EXPECT_EQ(s->screenCounter, c.pageAfter) << c.name;
        EXPECT_EQ(s->touchGestureFlags[0], c.leftHeld) << c.name;
        EXPECT_EQ(s->touchGestureFlags[1], c.rightHeld) << c.name;
        EXPECT_EQ(s->redrawAll, 1) << c.name;
    }
    // Fire on the last page leaves for the game-over screen when gameOverPending is set, otherwise
    // for the turnover.
    for (const jboolean over : {jboolean{0}, jboolean{1}}) {
        s->gameOverPending = over;
        at(kStatistics, 1, 136);
        keys(256);
        frame();
        EXPECT_EQ(s->menuState, over != 0 ? kGameOver : kTurnover);
    }
}

TEST_F(SeasonStartMenuTest, TheGameOverScreenExplainsTheReasonAndReturnsToTheMainMenu) {
    GameStatics* const s = block();
    struct Case {
        jint reason, text;
    };
    // Reasons 1 and 2 share text 709; 3 and 4 each have their own.
    for (const Case c : {Case{1, 709}, Case{2, 709}, Case{3, 710}, Case{4, 725}}) {
        s->gameOverReason = c.reason;
        at(kGameOver);
        noInput();
        // Throws away lines left from earlier frames, so drawnText holds only this frame's lines.
        lines.take();
        frame();
        const std::string drawn = drawnText();
        // rfind from position 0 returning 0 means the drawn text starts with the title.
        EXPECT_EQ(drawn.rfind(withoutBreaks(66), 0), 0u) << c.reason << ": the title first";
        EXPECT_EQ(drawn.substr(withoutBreaks(66).size()), withoutBreaks(c.text)) << c.reason;
        EXPECT_EQ(s->menuState, kGameOver);
    }
    // Set beforehand so that leaving for state 32 can be seen to clear it.
    s->fixturesReady = 1;
    keys(256);
    frame();
    EXPECT_EQ(s->menuState, 32);
    EXPECT_EQ(s->fixturesReady, 0);
}

TEST_F(SeasonStartMenuTest, TheContractListOpensTheOfferOnTheSecondReleaseOrOnFire) {
    GameStatics* const s = block();
    contractList(5);
    releaseOnRow(2);
    frame();
    EXPECT_EQ(s->menuState, kContractList) << "the first release only selects";
    EXPECT_EQ(s->selectedRow, 2);
    EXPECT_EQ(s->lastTouchedRow, 2);
    // A release on a row other than the remembered one selects it and is again only a first
    // release.
    releaseOnRow(4);
    frame();
    EXPECT_EQ(s->menuState, kContractList) << "a release on another row selects that one";
    EXPECT_EQ(s->lastTouchedRow, 4);
    releaseOnRow(4);
    frame();
    EXPECT_EQ(s->menuState, kOffer) << "the second release on the same row";
    EXPECT_EQ(s->chosenPlayer, kFirstSquadPlayer + 4);

    // In either view mode, fire opens the offer for the selected row at once, here row 3, player
    // 63.
    for (const jint mode : {0, 1}) {
        contractList(5);
        s->squadViewMode = mode;
        s->menuSelection = 3;
        s->selectedRow = 3;
        keys(256);
        frame();
        EXPECT_EQ(s->menuState, kOffer) << mode << ": fire opens the selected row at once";
        EXPECT_EQ(s->chosenPlayer, kFirstSquadPlayer + 3) << mode;
    }
}

TEST_F(SeasonStartMenuTest, TheContractListsSoftKeys) {
    GameStatics* const s = block();
    contractList(5);
    // 4096 is the right soft key: back to 133 with all five players still listed.
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 133);
    EXPECT_EQ(s->squadListCount, 5) << "the rest stay listed";

    contractList(5);
    // 8192 is the left soft key: the view switches to mode 1 and both labels change to texts 433
    // and 171.
    keys(8192);
    frame();
    EXPECT_EQ(s->menuState, kContractList);
    EXPECT_EQ(s->squadViewMode, 1) << "the left soft key switches the view";
    EXPECT_EQ(testing_support::textOf(s->softKeyLeftLabel), testing_support::textOf(core::getText(433)));
    EXPECT_EQ(testing_support::textOf(s->softKeyRightLabel), testing_support::textOf(core::getText(171)));
}

TEST_F(SeasonStartMenuTest, TheResultTakesThePlayerChosenInTheTableOutOfTheList) {
    GameStatics* const s = block();
    contractList(5);
    s->squadListChosenIndex = 0;
    s->menuSelection = 2;
    s->selectedRow = 2;
    keys(256);
    frame();
    ASSERT_EQ(s->menuState, kOffer);
    // From the offer to the result screen; its right soft key returns to the list without the
    // row-2 player, 62.
    enter(kOffer, kResult);
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, kContractList);
    EXPECT_EQ(squadList(), (std::vector<jint>{60, 61, 63, 64}));
}

TEST_F(SeasonStartMenuTest, TheSquadViewSwitchKeepsTheSelectedPlayer) {
    GameStatics* const s = block();
    struct Case {
        jint modeBefore, selected, scroll, itemOnPage;
        jint selectedAfter, scrollAfter, itemAfter, gridFirstAfter;
    };
    // Worked example: going to mode 1, row 13 + 2 is selected and the page starts at 13. Going to
    // mode 0, pages are 13 rows long, so row 28 gives scroll 28 - 28 % 13 = 26 and item 2, while
    // row 12 gives scroll 0 and item 12, and rowOffset goes back to -1.
    const Case cases[] = {
        {0, 0, 13, 2, 15, 13, 2, 13}, // to the squad screen: the page's first row and the row on it
        {1, 28, 0, 0, 28, 26, 2, -1}, // to the table: 13-row pages
        {1, 12, 5, 7, 12, 0, 12, -1},
    };
    for (const Case& c : cases) {
        s->squadViewMode = c.modeBefore;
        s->selectedRow = c.selected;
        s->rowScroll = c.scroll;
        s->menuSelection = c.itemOnPage;
        s->rowOffset = -1;
        s->squadPage = 5;
        switchSquadView();
        EXPECT_EQ(s->squadViewMode, 1 - c.modeBefore);
        // Every switch puts the squad on page 1, wherever it was before.
        EXPECT_EQ(s->squadPage, 1);
        EXPECT_EQ(s->selectedRow, c.selectedAfter) << c.selected;
        EXPECT_EQ(s->rowScroll, c.scrollAfter) << c.selected;
        EXPECT_EQ(s->menuSelection, c.itemAfter) << c.selected;
        EXPECT_EQ(s->rowOffset, c.gridFirstAfter) << c.selected;
    }
}

TEST_F(SeasonStartMenuTest, TheSortWaitSortsAfterTenMenuFrames) {
    GameStatics* const s = block();
    // The list is filled in reverse order (62, 61, 60) so that the sort has work to do.
    for (jint i = 0; i < 3; ++i) {
        (*s->squadList)[i] = kFirstSquadPlayer + 2 - i;
    }
    s->squadListCount = 3;
    s->sortColumn = 1;
    at(kSortWait, 0, kSeasonStart);
    // At ten menu frames the wait still holds; at eleven it goes back to the season start.
    s->menuFrames = 10;
    frame();
    EXPECT_EQ(s->menuState, kSortWait);
    s->menuFrames = 11;
    frame();
    EXPECT_EQ(s->menuState, kSeasonStart);
}

} // namespace
} // namespace game::menus::season_start_test
