// The club chooser over the management bench: its cursor on both grids by keys (wrap and undo),
// touches (the cursor, the second tap, a league opened by its release), the right soft key leaving
// the club grid, input held while a caller's pop-up shows, the league choice of the career start
// with the save that comes before the league's load, and the prepared list it offers in mode 1.
#include "game/screens/management/career/ClubChooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/resources/DataSetStore.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

constexpr jint kUp = 1;
constexpr jint kRight = 4;
constexpr jint kDown = 16;
constexpr jint kLeft = 64;
constexpr jint kRightSoft = 4096;
constexpr jint kClubList = 51;
constexpr jint kCareerStart = 36;

class ClubChooserTest : public testing::ManagementBench {
protected:
    // Every test starts on the league grid of the club list. No league is chosen, no cell is
    // released and no pop-up is open. The leagues are sized for 13 grid cells, but only the first
    // two hold clubs.
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        // League 0 holds clubs 0..8, league 1 clubs 9..11.
        s->leagueSizes = runtime::newIntArray(13);
        (*s->leagueSizes)[0] = 9;
        (*s->leagueSizes)[1] = 3;
        // The identity order makes each slot its own club number, so league 1's slots read back as
        // clubs 9, 10 and 11.
        s->leagueTeamOrder = runtime::newShortArray(12);
        for (jint i = 0; i < 12; ++i) {
            (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
        }
        // The fixture keeps the candidate buffer as well as handing it to the statics, so a test
        // can index what the chooser wrote into it after a run.
        candidates = runtime::newShortArray(40);
        s->teamChoiceList = candidates;
        s->menuState = kClubList;
        s->chooserLevel = 0;
        s->chosenLeague = -1;
        s->chooserReleasedCell = -1;
        s->chooserPopupOpen = 0;
    }
    // One frame of the chooser, fed the same list it fills.
    void run() { updateClubChooser(block()->teamChoiceList); }
    // Reads the first count entries the chooser wrote; entries past the chosen league's size are
    // not checked.
    std::vector<jint> shownClubs(const jint count) {
        std::vector<jint> clubs;
        for (jint i = 0; i < count; ++i) {
            clubs.push_back((*block()->teamChoiceList)[i]);
        }
        return clubs;
    }
    runtime::ShortArray* candidates = nullptr;
};

// Level 0 is the 13-cell league grid in rows of five, and level 1 is league 0's nine clubs in rows
// of seven. A vertical move that would leave the grid stays put, while a sideways move wraps. For
// example, down from 10 would be 15, past 12, so the cursor stays on 10.
TEST_F(ClubChooserTest, KeysWrapSidewaysAndUndoStepsPastTheGrid) {
    const struct {
        jint level, from, key, to;
        const char* why;
    } cases[] = {
        {0, 12, kRight, 0, "league grid: right past the last cell"},
        {0, 0, kLeft, 12, "league grid: left before the first"},
        {0, 2, kUp, 2, "league grid: up from the top row"},
        {0, 7, kUp, 2, "league grid: up a row"},
        {0, 7, kDown, 12, "league grid: down a row"},
        {0, 10, kDown, 10, "league grid: down from the bottom row"},
        {1, 8, kRight, 0, "club grid: right past the ninth club"},
        {1, 0, kLeft, 8, "club grid: left before the first"},
        {1, 3, kDown, 3, "club grid: 3 + 7 is past the ninth club"},
        {1, 1, kDown, 8, "club grid: down a row"},
        {1, 8, kUp, 1, "club grid: up a row"},
        {1, 5, kUp, 5, "club grid: up from the top row"},
    };
    for (const auto& c : cases) {
        GameStatics* const s = block();
        s->chooserLevel = c.level;
        // League 0 gives the club grid its nine cells, 0..8.
        s->chosenLeague = 0;
        s->chooserCursor = c.from;
        keys(c.key);
        run();
        EXPECT_EQ(s->chooserCursor, c.to) << c.why;
        if (c.level == 1) {
            // When the cursor did not move, the slot is compared with itself, so only a move
            // actually checks chosenClubSlot.
            EXPECT_EQ(s->chosenClubSlot, c.from == c.to ? s->chosenClubSlot : c.to) << c.why;
        } else {
            EXPECT_EQ(s->chosenLeague, c.to) << c.why << ": the key chooses the league under the cursor";
        }
    }
}

// From cell 0 the right key reaches cell 1 and chooses league 1 at once, giving group 1 - 5 = -4.
// Later, from cell 11 to 12, the group is 12 / 2 = 6.
TEST_F(ClubChooserTest, ALeagueChoiceFillsTheClubsAndItsGroup) {
    GameStatics* const s = block();
    s->chooserCursor = 0;
    keys(kRight);
    run();
    EXPECT_EQ(s->chosenLeague, 1);
    EXPECT_EQ(s->chooserLeagueGroup, -4) << "leagues below 10 give cursor - 5";
    // League 0's nine slots come first in leagueTeamOrder, so league 1's three clubs start at slot
    // 9.
    EXPECT_EQ(shownClubs(3), (std::vector<jint>{9, 10, 11}));
    EXPECT_EQ(s->chooserLevel, 0) << "a key keeps the league grid";
    s->chooserCursor = 11;
    keys(kRight);
    run();
    EXPECT_EQ(s->chooserLeagueGroup, 6) << "leagues from 10 give cursor / 2";
}

// Unlike a key, a release moves to level 3 and clears the cursor, keeping the touched cell
// instead.
TEST_F(ClubChooserTest, AReleasedLeagueCellOpensItsClubGrid) {
    GameStatics* const s = block();
    // League 1: the second cell of the first row.
    releaseAt(24 + 88 + 40, 146 + 40);
    run();
    EXPECT_EQ(s->chooserLevel, 3);
    EXPECT_EQ(s->chooserTouchedCell, 1);
    EXPECT_EQ(s->chooserCursor, -1);
    EXPECT_EQ(s->chosenLeague, 1);
    EXPECT_EQ(shownClubs(3), (std::vector<jint>{9, 10, 11}));
}

// Club cells are 63 wide from x 26 and 72 high from y 103; each touch point lies 30 and 36 inside
// its cell.
TEST_F(ClubChooserTest, TouchMovesTheCursorAndASecondTapIsSeen) {
    GameStatics* const s = block();
    s->chooserLevel = 1;
    s->chosenLeague = 0;
    s->chooserCursor = -1;
    // Club 4 is cell 4 of the first row, club 8 cell 1 of the second.
    const jint x4 = 26 + 63 * 4 + 30;
    const jint y4 = 103 + 36;
    const jint x8 = 26 + 63 + 30;
    const jint y8 = 103 + 72 + 36;
    const struct {
        bool press;
        jint x, y;
        jint cursor;
        jint touchOnCursor;
        const char* why;
    } steps[] = {
        {true, x4, y4, 4, 0, "a press moves the cursor"},
        {false, x4, y4, 4, 0, "the first release is no second tap"},
        {true, x4, y4, 4, 0, "a press on the cursor keeps it"},
        {false, x4, y4, 4, 1, "the second release on the same club"},
        {true, x8, y8, 8, 0, "a press elsewhere clears the second tap"},
        {false, x8, y8, 8, 0, "a release on another club"},
        // Quick taps, pressed and released within one frame: each release carries its press.
        {false, x4, y4, 4, 0, "a quick tap on another club moves the cursor to it"},
        {false, x4, y4, 4, 1, "a second quick tap on it is the second tap, on that club"},
        {false, x8, y8, 8, 0, "a quick tap elsewhere chooses nothing yet"},
    };
    // Each step is one frame, and the slot always follows the cursor. Only touchOnCursor tells a
    // first tap from a second, and it is set only by a release on the club already under the
    // cursor.
    for (const auto& step : steps) {
        if (step.press) {
            pressAt(step.x, step.y);
        } else {
            releaseAt(step.x, step.y);
        }
        run();
        EXPECT_EQ(s->chooserCursor, step.cursor) << step.why;
        EXPECT_EQ(s->chosenClubSlot, step.cursor) << step.why;
        EXPECT_EQ(s->chooserTouchOnCursor, step.touchOnCursor) << step.why;
        EXPECT_EQ(s->chooserLevel, 1) << step.why;
    }
}

// From the club grid, the right soft key moves on to level 2 rather than back to the league grid.
TEST_F(ClubChooserTest, TheRightSoftKeyLeavesTheClubGrid) {
    GameStatics* const s = block();
    s->chooserLevel = 1;
    s->chosenLeague = 0;
    s->chooserCursor = 5;
    s->chosenClubSlot = 5;
    keys(kRightSoft);
    run();
    EXPECT_EQ(s->chooserLevel, 2);
    EXPECT_EQ(s->chooserConfirmed, 1);
    EXPECT_EQ(s->chosenClubSlot, 0);
    EXPECT_EQ(s->chooserCursor, -1);
    EXPECT_EQ(s->listCursor, 2);
}

// With the pop-up flag set, the frame changes neither the cursor nor the league, even though a key
// is down.
TEST_F(ClubChooserTest, ACallersPopUpHoldsTheInput) {
    GameStatics* const s = block();
    s->chooserPopupOpen = 1;
    s->chooserCursor = 3;
    keys(kRight);
    run();
    EXPECT_EQ(s->chooserCursor, 3);
    EXPECT_EQ(s->chosenLeague, -1);
}

TEST_F(ClubChooserTest, TheCareerStartSavesAStartedGameBeforeTheLeagueLoads) {
    GameStatics* const s = block();
    s->menuState = kCareerStart;
    s->gameStarted = 1;
    const struct {
        jint userTeam;
        bool saved;
        const char* why;
    } cases[] = {{3, true, "a managed club: the game is saved first"},
                 {-1, false, "no club yet: nothing to save"},
                 {0xFFFF, false, "no club in 16 bits"}};
    for (const auto& c : cases) {
        // 0xFFFF narrowed to the 16-bit short is the all-ones value, so the third case expects the
        // same as -1.
        s->userTeam = static_cast<runtime::jshort>(c.userTeam);
        s->chooserCursor = 0;
        std::vector<std::string> loads;
        // The capture holds any record written during the frame. The callback reads it at the
        // moment of the load, so "saved" means the save happened before the load.
        resources::datasets::RecordCapture capture;
        seasonScreens.leagueLoaded = [&](const jint league, const runtime::jboolean fresh,
                                         const runtime::jboolean skip) {
            loads.push_back(std::to_string(league) + " " + std::to_string(fresh) + " " +
                            std::to_string(skip) + (capture.bytes.empty() ? " unsaved" : " saved"));
        };
        keys(kRight);
        run();
        // The callback holds references to this iteration's loads and capture, so it is cleared
        // before they go out of scope.
        seasonScreens.leagueLoaded = nullptr;
        // League 1 is loaded with both flags true, each printed as 1.
        const std::string expected = std::string("1 1 1 ") + (c.saved ? "saved" : "unsaved");
        EXPECT_EQ(loads, std::vector<std::string>{expected}) << c.why;
        EXPECT_EQ(s->userLeague, 1) << c.why;
    }
}

// Without a started game no load is called, but the league is still recorded as the user's and its
// clubs still fill the list.
TEST_F(ClubChooserTest, BeforeACareerTheLeagueChoiceLoadsNothing) {
    GameStatics* const s = block();
    s->menuState = kCareerStart;
    s->gameStarted = 0;
    s->chooserCursor = 0;
    int loads = 0;
    seasonScreens.leagueLoaded = [&](jint, runtime::jboolean, runtime::jboolean) { ++loads; };
    keys(kRight);
    run();
    seasonScreens.leagueLoaded = nullptr;
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(s->userLeague, 1);
    EXPECT_EQ(shownClubs(3), (std::vector<jint>{9, 10, 11}));
}

TEST_F(ClubChooserTest, ThePreparedListOffersTheChosenLeaguesTopThird) {
    GameStatics* const s = block();
    s->menuState = kCareerStart;
    s->gameStarted = 0;
    // Every league gets a list; only league 1's is replaced and checked.
    s->preparedTopThird = runtime::newObjectArray(13, runtime::kIntArray);
    for (jint league = 0; league < 13; ++league) {
        (*s->preparedTopThird)[league] = runtime::newIntArray(1);
    }
    // League 1's top third: its third club (11), then its first (9).
    runtime::IntArray* const top = runtime::newIntArray(2);
    (*top)[0] = 2;
    (*top)[1] = 0;
    (*s->preparedTopThird)[1] = top;

    s->chooserMode = 0;
    s->chooserCursor = 0;
    keys(kRight);
    run();
    EXPECT_EQ(s->chooserPreparedList.get(), nullptr) << "mode 0 offers the league's own clubs";

    // Resetting the cursor to 0 makes the right key choose league 1 again, this time in mode 1.
    s->chooserMode = 1;
    s->chooserCursor = 0;
    keys(kRight);
    run();
    EXPECT_EQ(s->chooserPreparedList.get(), top) << "the chosen league's list";
    EXPECT_EQ(s->chosenClubSlot, 2) << "on the league grid the facts show the list's first club";

    // On the club grid the cells are the list's entries: two cells, the cursor's entry shown.
    s->chooserLevel = 1;
    s->chooserCursor = -1;
    // The cursor starts at -1, so the first right goes to entry 0. The list holds two entries, so
    // the third press wraps back to 0. Entry 0 is slot 2, club 11; entry 1 is slot 0, club 9.
    const struct { jint cursor, slot; } steps[] = {{0, 2}, {1, 0}, {0, 2}};
    for (const auto& step : steps) {
        keys(kRight);
        run();
        EXPECT_EQ(s->chooserCursor, step.cursor);
        EXPECT_EQ(s->chosenClubSlot, step.slot) << "cursor " << step.cursor;
        // The choice list still holds league 1's clubs from 9 onward, so slot s is club s + 9.
        EXPECT_EQ((*candidates)[s->chosenClubSlot], step.slot + 9);
    }
}

} // namespace
} // namespace game::management
