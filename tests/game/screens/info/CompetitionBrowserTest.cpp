// The competition browser page on the menu bench: which entries each menu state shows, the title
// and competition kind of every entry (also with the continental entry hidden), the moves of the
// selection with their wraps and refusals, touch selection, the confirmation rules, and the
// interactive round view that freezes the page.
#include "game/screens/info/competitions/CompetitionBrowser.h"

#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

constexpr jint kReport = 0x400004;
constexpr jint kAll = 0x400005;
constexpr jint kStandings = 0x400000;
constexpr jint kNotLoaded = 99; // chosenLeague before a frame; any load replaces it

class CompetitionBrowserTest : public testing::MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->menuState = kAll;
        s->menuSelection = 0;
        s->roundViewState = 0;
        s->userLeague = 6; // country 3
        s->userInCup = 1;
        s->inCountryPair = 0;
        s->standingsRebuildPending = 0;
        s->lastTableCompetition = 1;
        s->monthIndex = 0;
        s->matchDayIndex = 0;
        s->dayStarted = 0;
    }
    // One frame at menuState with cursor selected and keyMask pressed.
    void run(const jint menuState, const jint cursor, const jint keyMask) {
        GameStatics* const s = block();
        s->menuState = menuState;
        s->menuSelection = cursor;
        s->standingsRebuildPending = 0;
        s->chosenLeague = kNotLoaded;
        s->tableFirstRow = 5;
        s->viewPosition = 9;
        keys(keyMask);
        updateCompetitionBrowser();
    }
};

TEST_F(CompetitionBrowserTest, EachMenuStateShowsItsEntries) {
    const struct {
        jint menuState;
        bool continental, fourth;
        jint leagues, cups, count;
    } cases[] = {
        {kAll, false, false, 13, 8, 23},    {kStandings, true, true, 13, 8, 22},
        {0x400003, true, false, 13, 8, 22}, {kReport, true, true, 1, 1, 4},
        {kReport, false, false, 1, 1, 2},   {kReport, false, true, 1, 1, 3},
    };
    for (const auto& c : cases) {
        const BrowserEntries entries = browserEntries(c.menuState, c.continental, c.fourth);
        EXPECT_EQ(entries.leagues, c.leagues) << std::hex << c.menuState;
        EXPECT_EQ(entries.nationalCups, c.cups) << std::hex << c.menuState;
        EXPECT_EQ(entries.count(), c.count) << std::hex << c.menuState << " " << c.continental << c.fourth;
    }
}

TEST_F(CompetitionBrowserTest, TitlesAndKindsFollowTheEntry) {
    const BrowserEntries all = browserEntries(kAll, false, false);
    const BrowserEntries reportHidden = browserEntries(kReport, false, true);
    const BrowserEntries reportShown = browserEntries(kReport, true, true);
    const struct {
        const BrowserEntries* entries;
        jint menuState, cursor, title, kind;
    } cases[] = {
        {&all, kAll, 0, 0, 1},
        {&all, kAll, 12, 0, 1},
        {&all, kAll, 13, 230, 3},
        {&all, kAll, 14, 132, 2},
        {&all, kAll, 21, 139, 2},
        {&all, kAll, 22, 232, 4},
        // Without the continental entry the second entry is the user's national cup; the first is
        // still the league, which no cup title names.
        {&reportHidden, kReport, 0, 0, 1},
        {&reportHidden, kReport, 1, 135, 2},
        {&reportHidden, kReport, 2, 232, 4},
        {&reportShown, kReport, 1, 230, 3},
        {&reportShown, kReport, 2, 135, 2},
        {&reportShown, kReport, 3, 232, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(browserTitleText(*c.entries, c.cursor, c.menuState, 6), c.title) << c.cursor;
        EXPECT_EQ(browserEntryKind(*c.entries, c.cursor), c.kind) << c.cursor;
    }
}

TEST_F(CompetitionBrowserTest, TheLeaguesCountryPairsTheFirstTenLeagues) {
    const jint expected[13] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7};
    for (jint league = 0; league < 13; ++league) {
        EXPECT_EQ(countryOfLeague(league), expected[league]) << league;
    }
}

TEST_F(CompetitionBrowserTest, KeysMoveTheSelectionWrapOrRefuse) {
    GameStatics* const s = block();
    const struct {
        jint menuState, cursor, keyMask, expected;
        bool loads, clears;
    } cases[] = {
        {kAll, 22, core::kKeyRight, 0, true, false}, // wraps to the first entry
        {kAll, 0, core::kKeyLeft, 22, true, false},  // and back to the last
        {kAll, 3, core::kKeyRight, 4, true, true},
        {kAll, 9, core::kKeyUp, 1, true, true},
        {kAll, 3, core::kKeyDown, 11, true, true},
        {kAll, 17, core::kKeyDown, 17, false, false}, // last grid row: kept, nothing loads
        {kAll, 2, core::kKeyUp, 2, false, false},
        {kStandings, 3, core::kKeyRight, 3, false, false}, // moves only in the full browser
        {kReport, 30, 0, 0, false, false},                 // another page's cursor starts at the first entry
    };
    for (const auto& c : cases) {
        run(c.menuState, c.cursor, c.keyMask);
        EXPECT_EQ(s->menuSelection, c.expected) << c.cursor << " " << c.keyMask;
        EXPECT_EQ(s->chosenLeague != kNotLoaded, c.loads) << c.cursor << " " << c.keyMask;
        EXPECT_EQ(s->standingsRebuildPending, 0);
        EXPECT_EQ(s->tableFirstRow == 0 && s->viewPosition == 0, c.clears) << c.cursor << " " << c.keyMask;
    }
    noInput();
}

TEST_F(CompetitionBrowserTest, ConfirmingOpensTheRoundViewWhereTheMenuStateAllows) {
    GameStatics* const s = block();
    const struct {
        jint menuState, cursor, slot;
        jboolean started;
        jint lastKind, expected;
    } cases[] = {
        {kReport, 2, 0, 0, 2, 3},      // up to the national cup in the report state
        {kReport, 3, 0, 0, 2, 0},      // not the kind-4 entry
        {kStandings, 5, 0, 0, 1, 3},   // a league
        {kStandings, 14, 0, 0, 2, 0},  // never a national cup
        {kStandings, 13, 39, 0, 3, 3}, // the continental cup still open
        {kStandings, 13, 41, 0, 3, 0}, // closed after slot 40
        {kStandings, 13, 40, 1, 3, 0}, // or at 40 once the day started
        {kAll, 5, 0, 0, 1, 0},         // the full browser opens nothing
    };
    for (const auto& c : cases) {
        s->roundViewState = 0;
        s->userInCup = 1;
        s->inCountryPair = 1;
        s->lastTableCompetition = c.lastKind;
        s->monthIndex = c.slot / 8;
        s->matchDayIndex = c.slot % 8;
        s->dayStarted = c.started;
        run(c.menuState, c.cursor, core::kKeyFire);
        EXPECT_EQ(s->roundViewState, c.expected)
            << std::hex << c.menuState << std::dec << " " << c.cursor << " " << c.slot;
    }
    noInput();
}

TEST_F(CompetitionBrowserTest, AnInteractiveRoundViewFreezesThePage) {
    GameStatics* const s = block();
    s->roundViewState = 1;
    s->lastTableCompetition = 4;
    s->softKeyRightLabel = nullptr;
    run(kAll, 3, core::kKeyRight);
    EXPECT_EQ(s->menuSelection, 3);
    EXPECT_EQ(s->lastTableCompetition, 4);
    EXPECT_EQ(s->softKeyRightLabel.get(), nullptr);
    EXPECT_EQ(s->summaryPageShown, 1);

    s->roundViewState = 2; // the round view was left: the page takes keys again
    run(kAll, 13, core::kKeyRight);
    EXPECT_EQ(s->roundViewState, 0);
    EXPECT_EQ(s->menuSelection, 14);
    EXPECT_EQ(s->lastTableCompetition, 2);
    EXPECT_EQ(testing_support::textOf(s->softKeyRightLabel), testing_support::textOf(core::getText(171)));
    noInput();
}

TEST_F(CompetitionBrowserTest, TouchingAnotherEntrySelectsItAndStartsOver) {
    GameStatics* const s = block();
    s->menuState = kAll;
    s->menuSelection = 0;
    s->roundViewState = 1;
    s->tableFirstRow = 4;
    s->chosenLeague = kNotLoaded;
    pressAt(24 + 54 * 2 + 10, 70 + 58 + 10); // column 2 of the second row
    updateCompetitionBrowser();
    EXPECT_EQ(s->menuSelection, 10);
    EXPECT_EQ(s->touchListHit, 10);
    EXPECT_EQ(s->roundViewState, 0);
    EXPECT_EQ(s->tableFirstRow, 0);
    EXPECT_EQ(s->chosenLeague, 10); // and loaded at once
    noInput();
}

TEST_F(CompetitionBrowserTest, LoadingFollowsTheSelectedEntry) {
    GameStatics* const s = block();
    jint loadedLeague = -1;
    seasonScreens.leagueLoaded = [&](const jint league, runtime::jboolean, runtime::jboolean) {
        loadedLeague = league;
    };
    const struct {
        jint menuState, cursor;
        jboolean inCup;
        jint chosen, loaded, viewed;
        jboolean own;
    } cases[] = {
        {kAll, 6, 1, 6, -1, -7, 1},     // the user's own league: nothing is fetched
        {kAll, 3, 1, 3, 3, 3, 0},       // another league is opened and played up to today
        {kAll, 13, 1, -1, -1, -7, 1},   // the continental cup the user plays in
        {kAll, 15, 1, -1, -1, 1, 0},    // another country's cup, before its first round
        {kReport, 0, 1, 6, -1, -7, 1},  // the report state's league is the user's
        {kReport, 1, 0, -1, -1, -7, 1}, // without the continental cup: the user's own cup
    };
    for (const auto& c : cases) {
        loadedLeague = -1;
        s->viewedLeague = -7;
        s->userInCup = c.inCup;
        s->roundFlagLeague = 0;
        s->roundFlagCup = 0;
        s->roundFlagContinental = 0;
        s->lastTableCompetition = 1;
        s->menuState = c.menuState;
        s->menuSelection = c.cursor;
        s->standingsRebuildPending = 1;
        noInput();
        updateCompetitionBrowser();
        EXPECT_EQ(s->chosenLeague, c.chosen) << std::hex << c.menuState << std::dec << " " << c.cursor;
        EXPECT_EQ(loadedLeague, c.menuState == kReport ? 6 : c.loaded) << c.cursor;
        EXPECT_EQ(s->viewedLeague, c.viewed) << c.cursor;
        EXPECT_EQ(s->viewingOwnLeague, c.own) << c.cursor;
        EXPECT_EQ(s->standingsRebuildPending, 0) << c.cursor;
    }
    seasonScreens.leagueLoaded = nullptr;
}

} // namespace

} // namespace game::info
