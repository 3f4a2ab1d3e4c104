// The club information menu on the menu bench: the finance hub's actions (no highlight opens the
// balance graph), the club hub's information pages and their texts (the season history's
// overflow, the records' shares, the user's rank), the trophy showcase's categories, and the
// graph helpers' sampling, tops and zero divisor.
#include "game/screens/menus/clubs/ClubMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"

namespace game::menus {
namespace {

using runtime::ByteArray;
using runtime::IntArray;
using testing::MenuBench;

// The fixture installs the same two services as the page tests, and every test starts with
// hubDelay at -1.
class ClubMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        block()->hubDelay = -1;
    }
    // Runs the hub's chosen entry: the delay runs out on this frame.
    void act(const jint state, const jint entry) {
        block()->menuState = state;
        block()->menuSelection = entry;
        block()->hubDelay = 1;
        // With no input, only the expiring delay, not a key, runs the entry.
        noInput();
        frame();
    }
    // Sets every byte of the array; the tests fill histories with -1 for empty slots.
    static void fill(ByteArray* const bytes, const jint value) {
        for (jint i = 0; i < bytes->length; ++i) {
            (*bytes)[i] = static_cast<jbyte>(value);
        }
    }
    // Copies a vector into a runtime IntArray of the same length, as input for scaleGraphSeries.
    static IntArray* ints(const std::vector<jint>& values) {
        IntArray* const array = runtime::newIntArray(static_cast<jint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            (*array)[static_cast<jint>(i)] = values[i];
        }
        return array;
    }

    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens screens;
    runtime::ScopedService<core::InformationScreenServices> screensScope{&core::installInformationScreenServices,
                                                                         screens};
};

TEST_F(ClubMenuTest, TheFinanceHubConfirmedWithoutAHighlightOpensTheBalanceGraph) {
    GameStatics* const s = block();
    s->balanceGraph = nullptr;
    // An entry of -1 means no highlight; confirming it opens state 8202 with a 96-byte balance
    // graph and 6 visible points.
    act(8200, -1);
    EXPECT_EQ(s->menuState, 8202);
    ASSERT_NE(s->balanceGraph.get(), nullptr);
    EXPECT_EQ(s->balanceGraph->length, 96);
    EXPECT_EQ(s->graphVisibleCount, 6);
    // Its back key drops the graph.
    keys(4096);
    // The back key returns to the finance hub at 8200 and releases the balance graph.
    frame();
    EXPECT_EQ(s->menuState, 8200);
    EXPECT_EQ(s->balanceGraph.get(), nullptr);

    struct Case {
        jint entry, state;
    };
    // Entries 0, 1 and 2 lead to 8193, 8201 and 8199; after them a 12-entry projection graph
    // exists.
    for (const Case c : {Case{0, 8193}, Case{1, 8201}, Case{2, 8199}}) {
        act(8200, c.entry);
        EXPECT_EQ(s->menuState, c.state) << c.entry;
    }
    ASSERT_NE(s->projectionGraph.get(), nullptr);
    EXPECT_EQ(s->projectionGraph->length, 12);
}

TEST_F(ClubMenuTest, TheSeasonHistoryOverflowsFromThirteenLines) {
    GameStatics* const s = block();
    struct Case {
        jint seasons; // the history's season count (lines: seasons + 1)
        jint lines;
        jbyte overflow;
    };
    // Lines are seasons + 1, and overflow starts at 13 lines: 11 seasons give 12 lines with no
    // overflow, while 12 seasons give 13 lines with overflow.
    for (const Case c : {Case{11, 12, 0}, Case{12, 13, 1}, Case{20, 21, 1}, Case{0, 1, 0}}) {
        s->seasonYearOffset = static_cast<jbyte>(c.seasons);
        act(8192, 5);
        EXPECT_EQ(s->menuState, 4098) << c.seasons;
        EXPECT_EQ(s->infoPageLineCount, c.lines) << c.seasons;
        EXPECT_EQ(s->infoPageOverflow, c.overflow) << c.seasons;
    }
    // A season offset of -1 shows text 321 instead of a history and counts no lines.
    s->seasonYearOffset = -1;
    act(8192, 5);
    EXPECT_EQ(text(s->infoPageText), text(core::getText(321)));
    EXPECT_EQ(s->infoPageLineCount, 0);
}

TEST_F(ClubMenuTest, TheInformationPagesOpenWithTheirTexts) {
    GameStatics* const s = block();
    // A nonzero scroll top shows that opening the page resets it to 0.
    s->boxScrollTop = 40;
    act(8192, 3);
    EXPECT_EQ(s->menuState, 4097);
    EXPECT_EQ(s->boxScrollTop, 0);
    EXPECT_EQ(s->infoPageOverflow, 0);
    EXPECT_EQ(text(s->infoPageText).rfind("2009", 0), 0u);

    // From these statistics the page builds its cells: 3 of 4 gives 75, 2 of 8 gives 25, and the
    // column sum 5 of 12 gives 41 because integer division truncates 41.6; a zero count shows text
    // 207 instead of a share.
    const jint stats[] = {3, 1, 0, 0, 0, 0, 2, 2, 4};
    for (jint i = 0; i < 9; ++i) {
        (*s->matchStatistics)[i] = static_cast<runtime::jshort>(stats[i]);
    }
    act(8192, 4);
    EXPECT_EQ(s->menuState, 4100);
    const auto cell = [&](const jint i) { return text(static_cast<runtime::String*>((*s->statsTexts)[i])); };
    EXPECT_EQ(cell(0), "3" + constantText(1));
    EXPECT_EQ(cell(3), "75" + constantText(208)) << "3 of 4";
    EXPECT_EQ(cell(7), constantText(207)) << "no matches: no share";
    EXPECT_EQ(cell(11), "25" + constantText(208)) << "2 of 8";
    EXPECT_EQ(cell(12), "5" + constantText(1)) << "the column sums";
    EXPECT_EQ(cell(15), "41" + constantText(208)) << "5 of 12";

    (*s->teamRanking)[2 * 17] = static_cast<runtime::jshort>(s->userTeam);
    act(8192, 6);
    EXPECT_EQ(s->menuState, 4099);
    EXPECT_EQ(s->screenCounter, 17);
}

TEST_F(ClubMenuTest, AShowcaseWithOneCategoryKeepsIt) {
    GameStatics* const s = block();
    // Every cup slot is empty and every league position is 3; a single continental cup entry of 0
    // leaves category 1 as the only one shown.
    fill(s->nationalCupHistory, -1);
    fill(s->continentalCupHistory, -1);
    fill(s->otherFinalHistory, -1);
    fill(s->leaguePositionHistory, 3);
    (*s->continentalCupHistory)[4] = 0;
    act(8192, 2);
    EXPECT_EQ(s->menuState, 8196);
    EXPECT_EQ(s->showcaseEmpty, 0);
    EXPECT_EQ(s->showcaseFirst, 1);
    EXPECT_EQ(s->menuSelection, 1);
    // With one category, forward (4) and back (64) both keep the selection on it.
    for (const jint key : {4, 64, 4}) {
        keys(key);
        frame();
        EXPECT_EQ(s->menuSelection, 1) << key;
    }
    // A second category: the arrows step between the two, wrapping.
    (*s->otherFinalHistory)[0] = 0;
    // The other final adds category 3, so forward goes 1 to 3, wraps back to 1, and back wraps
    // from 1 to 3.
    act(8192, 2);
    keys(4);
    frame();
    EXPECT_EQ(s->menuSelection, 3);
    keys(4);
    frame();
    EXPECT_EQ(s->menuSelection, 1);
    keys(64);
    frame();
    EXPECT_EQ(s->menuSelection, 3);
    // Leaving with the back key returns to the club hub at 8192 and clears entry2Forced.
    s->entry2Forced = 1;
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, 8192);
    EXPECT_EQ(s->entry2Forced, 0);
}

TEST_F(ClubMenuTest, ALeagueTitleOfTheSecondLeagueIsNotShown) {
    GameStatics* const s = block();
    fill(s->nationalCupHistory, -1);
    fill(s->continentalCupHistory, -1);
    fill(s->otherFinalHistory, -1);
    fill(s->leaguePositionHistory, 1);
    // Every position is 1; in league 1 the titles are not counted, so the showcase is empty and
    // showcaseFirst is -1, while leagues 0 and 11 start at category 2.
    for (const jint league : {0, 1, 11}) {
        s->userLeague = league;
        act(8192, 2);
        EXPECT_EQ(s->showcaseEmpty, league == 1 ? 1 : 0) << league;
        EXPECT_EQ(s->showcaseFirst, league == 1 ? -1 : 2) << league;
    }
}

TEST_F(ClubMenuTest, ASeriesUnderEightEntriesLeavesTheGraphUnchanged) {
    ByteArray* const dest = runtime::newByteArray(12);
    fill(dest, 42);
    // Seven values are fewer than the eight needed for one point, so no byte of dest changes from
    // 42.
    scaleGraphSeries(dest, ints({5, 10, 20, 40, 60, 80, 100}), 3);
    for (jint i = 0; i < dest->length; ++i) {
        EXPECT_EQ((*dest)[i], 42) << i;
    }
    // Eight entries give one point: every eighth entry is sampled.
    scaleGraphSeries(dest, ints({100, 0, 0, 0, 0, 0, 0, 0, 50}), 3);
    EXPECT_EQ((*dest)[0], 1) << "a point at 0 is drawn at 1";
    EXPECT_EQ((*dest)[1], 42) << "entry 8 starts no point without seven after it";
}

TEST_F(ClubMenuTest, ModeTwoRoundsTheTopAboveTheLargestValue) {
    GameStatics* const s = block();
    struct Case {
        jint largest, top;
    };
    // The top steps up with the largest value and is stored times 256; a point is 100 - largest /
    // top, e.g. 2499 with top 25 gives 100 - 99 = 1.
    const Case cases[] = {{0, 5},      {499, 5},     {500, 10},    {2499, 25},   {4999, 50},
                          {5000, 100}, {9999, 100},  {10000, 150}, {24999, 250}, {25000, 300}};
    ByteArray* const dest = runtime::newByteArray(2);
    for (const Case& c : cases) {
        scaleGraphSeries(dest, ints({c.largest, 0, 0, 0, 0, 0, 0, 0}), 2);
        EXPECT_EQ((*s->graphScale)[2], c.top * 256) << c.largest;
        EXPECT_EQ((*dest)[0], 100 - c.largest / c.top) << c.largest;
    }
}

TEST_F(ClubMenuTest, AZeroDivisorPutsEveryPointOnTheZeroLine) {
    GameStatics* const s = block();
    // A zero team field 60 puts valid points at 100 and leaves -1 as -1; the scale becomes (700 /
    // 20 + 1) * 12 / 10 = 36 * 12 / 10 = 43.
    club::setTeamField60(s->userTeam, 0);
    ByteArray* const dest = runtime::newByteArray(3);
    std::vector<jint> values(24, 0);
    values[0] = 700;
    values[8] = -1;
    values[16] = 30;
    scaleGraphSeries(dest, ints(values), 1);
    EXPECT_EQ((*dest)[0], 100);
    EXPECT_EQ((*dest)[1], -1) << "no data stays no data";
    EXPECT_EQ((*dest)[2], 100);
    EXPECT_EQ((*s->graphScale)[1], (700 / 20 + 1) * 12 / 10);
    // With a budget the points rise above the line.
    club::setTeamField60(s->userTeam, 1000);
    scaleGraphSeries(dest, ints(values), 1);
    // With 1000 the divisor is 1000 * 256 / 100 = 2560, and 700 * 256 / 2560 = 70, so the point
    // sits at 30.
    EXPECT_EQ((*dest)[0], 100 - 700 * 256 / (1000 * 256 / 100));
}

TEST_F(ClubMenuTest, SetGraphSeriesCountsUpToTheFirstGap) {
    GameStatics* const s = block();
    ByteArray* const series = runtime::newByteArray(20);
    fill(series, 5);
    (*series)[14] = -1;
    // The first -1 at index 14 gives 14 points, and with 8 visible the scroll limit becomes 14 - 8
    // = 6, replacing the preset 99.
    s->graphVisibleCount = 8;
    s->graphScrollMax = 99;
    setGraphSeries(series, 2009, 7);
    EXPECT_EQ(s->graphPointCount, 14);
    EXPECT_EQ(s->graphScrollMax, 6);
    EXPECT_EQ(s->graphCaptionA, 2009);
    EXPECT_EQ(s->graphCaptionB, 7);
    (*series)[3] = -1;
    // A gap at index 3 gives 3 points, fewer than the 8 visible, so the scroll limit is not
    // recomputed and keeps 6.
    setGraphSeries(series, 1, 0);
    EXPECT_EQ(s->graphPointCount, 3);
    EXPECT_EQ(s->graphScrollMax, 6) << "a short series keeps the last scroll limit";
}

} // namespace
} // namespace game::menus
