// The league and group standings over the sample texts, with recorded string drawing and
// management painters: page steps of a league of 20, the group of four, the user's blinking
// badge, signed goal differences, and which view the table screen of state 137 picks.
#include "game/screens/info/competitions/StandingsTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/season/LeagueTables.h"
#include "runtime/ConstantPool.h"
#include "runtime/Service.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using testing_support::textOf;

// Every one of the thirteen leagues gets this size, and so does the competition itself, so the
// table has 20 rows to page through.
constexpr jint kLeagueSize = 20;
// The menu state of the table screen; the fixture starts there with a league table.
constexpr jint kTableState = 137;

class StandingsTableTest : public testing::MenuBench {
protected:
    // The group arrows are the menu toolkit's, reached through the menu services.
    menus::MenuFlowServices handlers;
    // The group arrows call into the menu services, so the menu flow handlers are installed for as
    // long as the fixture lives.
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};

    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        // Thirty-two competition slots whose team ids repeat 0..11, so every row has a team to
        // name.
        s->competitionTeams = runtime::newShortArray(32);
        for (jint i = 0; i < 32; ++i) {
            (*s->competitionTeams)[i] = static_cast<runtime::jshort>(i % 12);
        }
        const jint rows[] = {32, 8};
        // "[[B" makes a byte[][] with 32 rows of 8 bytes: one standings row per slot, all zero
        // until a test fills one.
        s->competitionTable = runtime::newMultiArray("[[B", rows, 2);
        s->leagueSizes = runtime::newIntArray(13);
        for (jint league = 0; league < 13; ++league) {
            (*s->leagueSizes)[league] = kLeagueSize;
        }
        s->tableHeaderIds = runtime::newIntArray(7);
        // Heading 322 belongs to the position column; the numbers test checks that it is never
        // drawn.
        const jint headings[] = {322, 680, 681, 613, 682, 683, 684};
        for (jint c = 0; c < 7; ++c) {
            (*s->tableHeaderIds)[c] = headings[c];
        }
        s->viewingOwnLeague = 1;
        s->userLeague = 0;
        s->userGroup = 0;
        s->tableFirstRow = 0;
        s->frameCount = 0;
        s->userCompetitionSlot = -1;
        s->menuState = kTableState;
        s->competitionType = kLeagueTable;
        s->competitionRound = 0;
        s->competitionSize = kLeagueSize;
        s->statsTableKind = 0;
        s->tableViewMode = 0;
        s->lastTableCompetition = 0;
        s->roundViewState = 0;
        // Drops what the setup logged, so each test sees only its own drawing.
        neighbours.log.take();
    }

    // The slot's row is stored as an object in the outer array, so it is cast back to its byte
    // array.
    static runtime::ByteArray& row(const jint slot) {
        return *static_cast<runtime::ByteArray*>((*statics()->competitionTable)[slot]);
    }
    // The texts drawn at column x since the log was last taken, top to bottom as drawn.
    std::vector<std::string> column(const jint x) {
        std::vector<std::string> texts;
        const std::string prefix = "drawString ";
        for (const std::string& call : neighbours.log.calls) {
            if (call.rfind(prefix, 0) != 0) {
                continue;
            }
            const std::size_t space = call.rfind(' ');
            // The x is the first number after the last space: "drawString 9 270,400,0,1,0" reads
            // 270, since std::stoi stops at the comma.
            if (std::stoi(call.substr(space + 1)) == x) {
                texts.push_back(call.substr(prefix.size(), space - prefix.size()));
            }
        }
        return texts;
    }
    static std::string number(const jint value) {
        // Numbers are drawn with constant string 1 in front of the decimal value, so number(-3) is
        // that prefix followed by "-3".
        return textOf(runtime::getConstantString(1)) + std::to_string(value);
    }
    static std::string text(const jint id) { return textOf(core::getText(id)); }
    void tableFrame(const jint keyMask) {
        keys(keyMask);
        updateCompetitionTableScreen();
        // Clearing the keys after the frame keeps them from acting again on the next update.
        noInput();
    }
};

// A page step moves by one page and stays inside the table: going up stops at 0, and going down
// from 16 stays at 16 with 20 rows and a page of 8. With 6 rows and a page of 4 it stops at 4.
TEST_F(StandingsTableTest, PageStepsStopInsideTheTable) {
    const struct {
        jint first, page, total;
        bool down;
        jint expected;
    } cases[] = {{0, 8, 20, true, 8},  {8, 8, 20, true, 16}, {16, 8, 20, true, 16}, {16, 8, 20, false, 8},
                 {4, 8, 20, false, 0}, {0, 8, 20, false, 0}, {0, 4, 6, true, 4},    {4, 4, 6, true, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(pageTableRows(c.first, c.page, c.total, c.down), c.expected)
            << c.first << " " << c.page << " " << c.total << " " << c.down;
    }
}

TEST_F(StandingsTableTest, TheTableScreenPagesALeagueOfTwentyByKeysAndTouch) {
    GameStatics* const s = block();
    const jint expected[] = {8, 16, 16};
    for (const jint first : expected) {
        tableFrame(core::kKeyDown);
        EXPECT_EQ(s->tableFirstRow, first);
    }
    tableFrame(core::kKeyUp);
    EXPECT_EQ(s->tableFirstRow, 8);
    // A release high on the screen pages up from 8 to 0, and one low on the screen pages back down
    // to 8.
    releaseAt(240, 100);
    updateCompetitionTableScreen();
    EXPECT_EQ(s->tableFirstRow, 0);
    releaseAt(240, 550);
    updateCompetitionTableScreen();
    EXPECT_EQ(s->tableFirstRow, 8);
    // The painted rows follow the window: eight of them from position 9.
    neighbours.log.take();
    noInput();
    updateCompetitionTableScreen();
    // With the first row at 8 the positions read 9 to 16, one per painted row.
    const std::vector<std::string> positions = column(kStandingsPositionX);
    ASSERT_EQ(positions.size(), 8u); // eight rows, the position column having no heading
    EXPECT_EQ(positions[0], number(9));
    EXPECT_EQ(positions[7], number(16));
    EXPECT_EQ(s->lastTableCompetition, kLeagueTable);
}

// A group shows its letter after text 686 and constant 124: userGroup 2 gives "C". It always shows
// all four rows from position 1.
TEST_F(StandingsTableTest, AGroupOfFourShowsItsTitleAndFourRowsAndNeverScrolls) {
    GameStatics* const s = block();
    s->competitionType = kGroupTable;
    s->competitionRound = 1;
    s->userGroup = 2;
    s->tableFirstRow = 0;
    paintStandingsTable(kGroupTable, 1, 0, 0);
    const std::vector<std::string> title = column(240);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0], text(686) + textOf(runtime::getConstantString(124)) + "C");
    EXPECT_EQ(column(kStandingsPositionX), (std::vector<std::string>{number(1), number(2), number(3), number(4)}));
    // Keys cycle the eight groups instead of paging; the first row stays 0.
    s->tableFirstRow = 3;
    // In a group the down key pages nothing: the first row returns to 0 and the group is not
    // changed.
    tableFrame(core::kKeyDown);
    EXPECT_EQ(s->tableFirstRow, 0);
    EXPECT_EQ(s->userGroup, 2);
    s->userGroup = 0;
    // Left from the first group wraps to the eighth, index 7, and the release at (352, 148) steps
    // forward from 7 back to 0.
    tableFrame(core::kKeyLeft);
    EXPECT_EQ(s->userGroup, 7);
    releaseAt(352, 148);
    updateCompetitionTableScreen();
    EXPECT_EQ(s->userGroup, 0);
}

// When blinking is on and the row is the user's, the badge is hidden on frames whose count modulo
// 10 is 5 to 9. Frame 5 hides it, frames 4 and 10 show it, and switching blinking off or moving
// the user's slot keeps it shown.
TEST_F(StandingsTableTest, TheUsersBadgeIsHiddenFiveFramesInTenWhenBlinking) {
    GameStatics* const s = block();
    // Position 0 leads the table and is the user's; its badge cell's shadow reaches (74, 348).
    row(0)[season::standings::kPoints] = 9;
    s->userCompetitionSlot = 0;
    const struct {
        jlong frame;
        jint blink;
        jint userSlot;
        bool shown;
    } cases[] = {{4, 1, 0, true},  {5, 1, 0, false}, {9, 1, 0, false},
                 {10, 1, 0, true}, {5, 0, 0, true},  {5, 1, 1, true}};
    for (const auto& c : cases) {
        // The screen is filled white before each paint, so the pixel under the badge's shadow is
        // black only when the badge was drawn.
        graphics->setClip(0, 0, kScreenWidth, kScreenHeight);
        graphics->setColor(0xFFFFFF);
        graphics->fillRect(0, 0, kScreenWidth, kScreenHeight);
        s->frameCount = c.frame;
        s->userCompetitionSlot = c.userSlot;
        neighbours.log.take();
        paintStandingsTable(kLeagueTable, 1, c.blink, 0);
        EXPECT_EQ(pixel(74, 348), rgb565(c.shown ? 0 : 0xFFFFFF))
            << c.frame << " " << c.blink << " " << c.userSlot;
        // The row's texts stay whether its badge shows or not.
        EXPECT_EQ(column(kStandingsPositionX).at(0), number(1));
    }
}

TEST_F(StandingsTableTest, TheNumbersReadTheStandingsRowWithASignedGoalDifference) {
    runtime::ByteArray& leader = row(5);
    // Points and goals hold byte values above 127 and are still expected as 200 and 150, so those
    // cells are read unsigned.
    leader[season::standings::kPoints] = static_cast<runtime::jbyte>(200);
    leader[season::standings::kWins] = 66;
    leader[season::standings::kDraws] = 2;
    leader[season::standings::kLosses] = 3;
    // The two goal difference bytes 0xFF, 0xFD read as a signed 16-bit value, high byte first,
    // give -3.
    leader[season::standings::kGoalDifference] = static_cast<runtime::jbyte>(0xFF);
    leader[season::standings::kGoalDifference + 1] = static_cast<runtime::jbyte>(0xFD);
    leader[season::standings::kGoals] = static_cast<runtime::jbyte>(150);
    paintStandingsTable(kLeagueTable, 1, 0, 0);
    const std::vector<std::string> calls = neighbours.log.take();
    const std::string values[] = {number(66), number(2), number(3), number(150), number(-3), number(200)};
    // Each number stands under its heading (headings 1-6; heading 0 names the position, which has no
    // room for one), and the position and name keep clear of the numbers.
    const jint headings[] = {680, 681, 613, 682, 683, 684};
    for (jint c = 0; c < kStandingsNumberColumns; ++c) {
        const std::string x = std::to_string(kStandingsNumberX[c]);
        // The first row's numbers are drawn at y 324 and their headings at y 280, each in its
        // column's x from kStandingsNumberX.
        const std::string drawn = "drawString " + values[c] + " " + x + ",324,0,2,0";
        EXPECT_NE(std::find(calls.begin(), calls.end(), drawn), calls.end()) << drawn;
        const std::string heading = "drawString " + text(headings[c]) + " " + x + ",280,0,2,1";
        EXPECT_NE(std::find(calls.begin(), calls.end(), heading), calls.end()) << heading;
    }
    // No call may contain the position heading's text.
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find(text(322)), std::string::npos) << call;
    }
}

TEST_F(StandingsTableTest, TheTableScreenPicksTheViewOfTheCompetitionsStage) {
    GameStatics* const s = block();
    // The statistics view needs a leaderboards array, so an empty one with three slots is given.
    s->leaderboards = runtime::newObjectArray(3);
    const struct {
        jint type, round, statsKind;
        jboolean secondLeg;
        const char* expected;
    } cases[] = {
        {kLeagueTable, 10, 0, 0, "standings"}, {kLeagueTable, 10, 2, 0, "paintTableScreen 1,1,42"},
        {kCupTable, -1, 1, 0, "standings"},    {kCupTable, -1, 1, 1, "paintTableScreen 1,1,42"},
        {kCupTable, 2, 0, 0, "standings"},     {kCupTable, 3, 0, 0, "paintCupBracket 1,1,1,3"},
        {kGroupTable, 2, 0, 0, "standings"},   {kGroupTable, 4, 0, 0, "paintCupBracket 1,1,1,4"},
    };
    for (const auto& c : cases) {
        s->competitionType = c.type;
        s->competitionRound = c.round;
        s->statsTableKind = c.statsKind;
        s->cupSecondLeg = c.secondLeg;
        updateCompetitionTableScreen();
        std::string view = "standings";
        // The last table screen or bracket call wins; a frame with neither counts as the standings
        // view.
        for (const std::string& call : neighbours.log.take()) {
            if (call.rfind("paintTableScreen", 0) == 0 || call.rfind("paintCupBracket", 0) == 0) {
                view = call;
            }
        }
        EXPECT_EQ(view, c.expected) << c.type << " " << c.round << " " << c.statsKind;
    }
}

// Cup round 3 with played step 3 lays out a cup bracket of 32 entries on the first update, where
// none existed before.
TEST_F(StandingsTableTest, TheLastSixteensDrawIsLaidOutBeforeTheBracket) {
    GameStatics* const s = block();
    s->competitionType = kCupTable;
    s->competitionRound = 3;
    s->playedStep = 3;
    s->cupBracket = nullptr;
    updateCompetitionTableScreen();
    ASSERT_NE(s->cupBracket.get(), nullptr);
    EXPECT_EQ(s->cupBracket->length, 32);
}

} // namespace

} // namespace game::info
