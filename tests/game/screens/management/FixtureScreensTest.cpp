// The fixture screens over the recording bench: the fixture cell's badge sides, date and caption
// (a club not known yet); the text grid's columns for 3 and 5 columns and its one-row form; the
// calendar slot's rules as one table over the competitions' states, with the painted cells; the
// scrolled fixture table's five kinds, centring, paging and the bounded marker walk; the history
// graph's pages, line colours, value axis forms and the match-day screen's fixed offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/screens/management/tables/FixtureCells.h"
#include "game/screens/management/tables/HistoryGraph.h"
#include "game/screens/management/ManagementScreenServices.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/tables/ScrollTable.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "runtime/Service.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::fixture_screens_test {
namespace {

using Calls = std::vector<std::string>;
using runtime::jint;
using runtime::jshort;

// Turns a runtime String into a std::string so that captions and formatted amounts can be compared
// with plain text.
std::string shown(runtime::String* text) {
    return testing_support::textOf(text);
}

// Every test starts over the bench's filled competition, with the user away (userAtHome 0),
// menuState 0x800 and user team 40. Each test then changes only the fields its cases need.
class FixtureScreensTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        // The slot cases further down rely on this fill: position i holds club i mod 12, so the
        // league slot's positions 4 and 7 read as clubs 4 and 7.
        fillCompetition();
        GameStatics* const s = block();
        s->userAtHome = 0;
        s->menuState = 0x800;
        s->userTeam = 40;
    }
    // Narrows each value to jshort. The helper below narrows each value to jbyte, so a -1 is
    // stored as the byte that the table code reads as 255, its end or empty mark.
    static runtime::ShortArray* shorts(std::initializer_list<jint> values) {
        runtime::ShortArray* const array = runtime::newShortArray(static_cast<jint>(values.size()));
        jint i = 0;
        for (const jint v : values) {
            (*array)[i++] = static_cast<jshort>(v);
        }
        return array;
    }
    static runtime::ByteArray* bytes(std::initializer_list<jint> values) {
        runtime::ByteArray* const array = runtime::newByteArray(static_cast<jint>(values.size()));
        jint i = 0;
        for (const jint v : values) {
            (*array)[i++] = static_cast<runtime::jbyte>(v);
        }
        return array;
    }
    // Rebuilds the caption a fixture cell stores: the left name, the gap constant 124, text 676,
    // the gap again, and the right name. A negative club, one not known yet, is named by text 689
    // instead of a club name.
    static std::string captionOf(const jint left, const jint right) {
        const auto name = [](const jint club) {
            return club < 0 ? shown(core::getText(689)) : shown(club::nameOf(club, 0));
        };
        const std::string gap = constantText(124);
        return name(left) + gap + shown(core::getText(676)) + gap + name(right);
    }
    // Keeps only the position, anchor and palette of a recorded text call. For example "text 'x'
    // @368,290 a2 p1" becomes " @368,290 a2 p1", so a separator is checked without its text.
    static std::string at(const std::string& call) { return call.substr(call.find(" @")); }
};

// With the user away, fixtureCellSides swaps its clubs: 3 v 5 gives 5 on the left and 3 on the
// right. At home the order is kept. An unknown club (-1) swaps like any other.
TEST_F(FixtureScreensTest, AFixtureCellSwapsItsBadgesForAHomeRoundAndNamesAnUnknownClub) {
    GameStatics* const s = block();
    struct Case {
        bool home;
        jint a;
        jint b;
        jint left;
        jint right;
    };
    const Case cases[] = {
        {false, 3, 5, 5, 3}, {true, 3, 5, 3, 5}, {false, -1, 5, 5, -1}, {true, 3, -1, 3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " v " << c.b << (c.home ? " at home" : ""));
        s->userAtHome = c.home ? 1 : 0;
        const CellSides sides = fixtureCellSides(c.a, c.b);
        EXPECT_EQ(sides.left, c.left);
        EXPECT_EQ(sides.right, c.right);
        // The caption is cleared so the test can see the paint store it. Slot 3 is also the
        // selected slot here, so a caption is expected.
        s->fixtureCaption = nullptr;
        // Slot 3: column 1, row 1; month index 0 is the seventh month, day 12 the slot's.
        paintFixtureCell(c.a, c.b, 3, 3, 0);
        const Calls texts = recorder.takeTexts();
        ASSERT_EQ(texts.size(), 2u);
        // The separator is checked by position only. The date text follows it, built from the
        // slot's day and month.
        EXPECT_EQ(at(texts[0]), " @368,290 a2 p1") << "the separator";
        EXPECT_EQ(texts[1], "text '12/07' @368,252 a2 p2");
        EXPECT_EQ(shown(s->fixtureCaption), captionOf(c.left, c.right));
    }
    // Another slot than the selected one leaves the caption; month index 5 is the twelfth month.
    s->fixtureCaption = nullptr;
    // Slot 0 is not the selected slot 3, so its texts are drawn at its own cell (176,144), but the
    // caption stays null.
    paintFixtureCell(3, 5, 0, 3, 5);
    EXPECT_EQ(recorder.takeTexts()[1], "text '02/12' @176,144 a2 p2");
    EXPECT_EQ(s->fixtureCaption.get(), nullptr);
}

TEST_F(FixtureScreensTest, ATextGridPlacesItsColumnsByTheirCountAndOneRowDrawsOnlyHeadings) {
    // Worked positions: three columns over a width of 403 put column 1 at 270 and column 2 at 404.
    // Five columns over 420 put column 1 at 194 and column 4 at 426, the x values the headings and
    // the last cell use below.
    EXPECT_EQ(textGridColumnX(40, 403, 3, 1), 40 + 40 + 134 + 56);
    EXPECT_EQ(textGridColumnX(40, 403, 3, 2), 40 + 40 + 268 + 56);
    EXPECT_EQ(textGridColumnX(40, 420, 5, 1), 40 + 40 + 84 + 30);
    EXPECT_EQ(textGridColumnX(40, 420, 5, 4), 40 + 40 + 336 + 10);
    runtime::IntArray* const ids = runtime::newIntArray(16);
    runtime::ObjectArray* const cells = runtime::newObjectArray(16);
    for (jint i = 0; i < 16; ++i) {
        (*ids)[i] = 100 + i;
        (*cells)[i] = core::getText(100 + i);
    }
    struct Case {
        jint rows;
        jint columns;
        std::size_t texts;
    };
    // The counts match rows - 1 row labels, columns - 1 headings and (rows - 1) x (columns - 1)
    // cells. A 5 x 5 grid gives 4 + 4 + 16 texts. One row leaves only the four headings, and one
    // column leaves only the four row labels.
    const Case cases[] = {{5, 5, 4u + 4u + 16u}, {5, 3, 4u + 2u + 8u}, {1, 5, 4u}, {5, 1, 4u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.columns);
        paintTextGrid(40, 210, 420, 266, c.rows, c.columns, ids, ids, cells);
        const Calls texts = recorder.takeTexts();
        EXPECT_EQ(texts.size(), c.texts);
    }
    paintTextGrid(40, 210, 420, 266, 5, 5, ids, ids, cells);
    const Calls texts = recorder.takeTexts();
    // Headings sit on y 216 and data rows start 53 below it, one row every 53 pixels. Row labels
    // use palette 0 at x 40, headings palette 1, and cells palette 3. The last cell takes the
    // sixteenth entry of cells (text 115) on the fourth data row, 216 + 4 x 53.
    EXPECT_EQ(texts[0], textCall(100, 40, 216 + 53, 1, 0)) << "row label 0";
    EXPECT_EQ(texts[4], textCall(100, 194, 216, 2, 1)) << "heading 0";
    EXPECT_EQ(texts[5], textCall(100, 194, 216 + 53, 2, 3)) << "cell (0, 0)";
    EXPECT_EQ(texts.back(), textCall(115, 426, 216 + 4 * 53, 2, 3)) << "cell (3, 3) in the fourth column";
}

// The calendar slot's rules: every case sets the competition state, works the slot out, and reads
// the clubs stored and the cell painted (its caption, for the selected slot).
struct SlotCase {
    const char* name;
    jint kind;
    jint round;
    jint stage; // of the slot's cup in cupStatus
    // Written into careerBytesB at the same entry that stage is written to in cupStatus.
    jint leg;
    // The expected fixtureHome; -1 means no club is stored, and then fixtureAway is not checked.
    jint home;
    jint away;
    // Whether the slot draws any text at all; only a painted slot has its caption compared.
    bool painted;
};

// The shared state for the slot cases: user league 2, competition slot 4, opponent slot 7,
// friendly opponent 90, taking part in the pair match and both cups, and no early-round flags.
// check() then sets the schedule kind and round for each case.
class SlotFixtureTest : public FixtureScreensTest {
protected:
    void SetUp() override {
        FixtureScreensTest::SetUp();
        GameStatics* const s = block();
        s->userLeague = 2;
        s->userCompetitionSlot = 4;
        s->userOpponentSlot = 7;
        s->fixtureOpponent = 90;
        s->inCountryPair = 1;
        // Sixteen entries, read as in the cases below: leagues 2 and 3 give 44 and 45, league 11
        // gives 205 and 220, and league 15 gives nothing.
        s->countryPairTeams =
            shorts({0, 7, 44, 45, 86, 95, 128, 129, 168, 169, 204, 205, 220, 221, 240, 241});
        s->userInCup = 1;
        s->cupEntryFlag = 1;
        s->cupRoundPairsA = shorts({10, 11, 12, 13, 14, 15});
        s->userCupPair = shorts({20, 21});
        // check() overwrites entry 1 for the national cup (kind 2) and entry 2 for every other
        // kind. The same entry of careerBytesB receives the leg.
        s->cupStatus = bytes({0, -1, -1, 0});
        s->careerBytesB = bytes({0, 0, 0, 0});
        s->earlyCupFlag0 = 0;
        s->earlyCupFlag1 = 0;
        s->earlyCupFlag2 = 0;
        s->monthIndex = 0;
        s->matchDayIndex = 0;
    }
    void check(const SlotCase& c) {
        SCOPED_TRACE(c.name);
        GameStatics* const s = block();
        s->scheduleType = c.kind;
        s->competitionStep = c.round;
        const jint entry = c.kind == 2 ? 1 : 2;
        (*s->cupStatus)[entry] = static_cast<runtime::jbyte>(c.stage);
        (*s->careerBytesB)[entry] = static_cast<runtime::jbyte>(c.leg);
        s->fixtureCaption = nullptr;
        // Paints slot 2 with slot 2 selected, so a painted cell also stores the caption. The
        // second argument 1 turns painting on; the last test passes 0 to show the clubs are still
        // stored without painting.
        paintSlotFixture(2, 1, 2, 0);
        EXPECT_EQ(s->fixtureHome, c.home);
        if (c.home != -1) {
            EXPECT_EQ(s->fixtureAway, c.away);
        }
        const Calls texts = recorder.takeTexts();
        EXPECT_EQ(!texts.empty(), c.painted);
        if (!c.painted) {
            return;
        }
        // For a pair match (kind 4) with the user away, the expected caption feeds the clubs to
        // fixtureCellSides in turned order. For example home 44 and away 45 become
        // fixtureCellSides(45, 44), which with the user away puts 44 on the left.
        const bool swapped = c.kind == 4 && s->userAtHome == 0;
        const CellSides sides = swapped ? fixtureCellSides(c.away, c.home) : fixtureCellSides(c.home, c.away);
        EXPECT_EQ(shown(s->fixtureCaption), captionOf(sides.left, sides.right));
    }
};

TEST_F(SlotFixtureTest, LeagueFriendlyAndPairSlots) {
    // Positions 4 and 7 hold clubs 4 and 7 (the bench's competition: position i is club i mod 12).
    const SlotCase cases[] = {
        {"no match", 0, 0, 0, 0, -1, -1, false},
        {"league", 1, 3, 0, 0, 4, 7, true},
        {"friendly", 5, 0, 0, 0, 4, 90, true},
        {"pair match of league 2: pair 2", 4, 0, 0, 0, 44, 45, true},
        {"a kind above five reads like a league", 6, 0, 0, 0, 4, 7, true},
    };
    for (const SlotCase& c : cases) {
        check(c);
    }
    // After the cases above have been worked out, leagueSlotSeen reads 1.
    EXPECT_EQ(block()->leagueSlotSeen, 1);
    GameStatics* const s = block();
    // With no opponent slot known, the league slot stores no clubs (-1) and draws nothing.
    s->userOpponentSlot = -1;
    check({"league, opponent not known", 1, 3, 0, 0, -1, -1, false});
    s->userOpponentSlot = 7;
    s->userLeague = 11;
    check({"pair match of league 11: its own pair", 4, 0, 0, 0, 205, 220, true});
    s->userLeague = 15;
    check({"a league past the pairs table: nothing", 4, 0, 0, 0, -1, -1, false});
    s->userLeague = 3;
    check({"league 3: the pair of 2", 4, 0, 0, 0, 44, 45, true});
    s->inCountryPair = 0;
    check({"not in the pair match", 4, 0, 0, 0, -1, -1, false});
}

// The group rounds take their pairs from cupRoundPairsA {10 to 15}. Rounds 0 to 2 read pairs 0 to
// 2, rounds 3 and 4 reuse rounds 2 and 1, and round 6 has none.
TEST_F(SlotFixtureTest, ContinentalGroupRoundsAndBothKnockoutLegTables) {
    GameStatics* const s = block();
    const SlotCase groups[] = {
        {"group round 0", 3, 0, 2, 0, 10, 11, true},
        {"group round 1", 3, 1, 2, 0, 12, 13, true},
        {"group round 2", 3, 2, 2, 0, 14, 15, true},
        {"group round 3 is round 2's", 3, 3, 2, 0, 14, 15, true},
        {"group round 4 is round 1's", 3, 4, 2, 0, 12, 13, true},
        {"group round 6: none", 3, 6, 2, 0, -1, -1, false},
    };
    // Browsing the group rounds leaves the venue of the user's match of the day as it is.
    for (const jint venue : {0, 1}) {
        for (const SlotCase& c : groups) {
            s->userAtHome = static_cast<runtime::jboolean>(venue);
            check(c);
            EXPECT_EQ(s->userAtHome, venue) << c.name;
        }
    }
    s->userAtHome = 0;
    // (stage, leg, rounds st, st + 1, st + 2): 0 none, 1 straight, 2 turned.
    struct Leg {
        jint stage;
        jint leg;
        jint form[3];
    };
    const Leg continental[] = {{7, 0, {2, 0, 0}}, {7, 1, {0, 1, 2}}, {8, 1, {0, 1, 0}}, {8, 0, {1, 2, 0}}};
    const Leg national[] = {{3, 1, {0, 2, 0}}, {3, 0, {1, 2, 0}}, {4, 1, {0, 1, 2}}, {4, 0, {2, 0, 0}}};
    for (const auto& [kind, table] : {std::pair{3, continental}, std::pair{2, national}}) {
        // Continental legs use the first pair of cupRoundPairsA (10, 11) and national legs use
        // userCupPair (20, 21).
        const runtime::ShortArray* const pair = kind == 3 ? s->cupRoundPairsA.get() : s->userCupPair.get();
        const jint p0 = (*pair)[0];
        const jint p1 = (*pair)[1];
        for (jint t = 0; t < 4; ++t) {
            for (jint offset = 0; offset < 3; ++offset) {
                const Leg& leg = table[t];
                const jint form = leg.form[offset];
                const std::string name = std::string(kind == 3 ? "continental" : "national") + " stage " +
                                         std::to_string(leg.stage) + " leg " + std::to_string(leg.leg) +
                                         " round st+" + std::to_string(offset);
                // Form 0 expects nothing stored or painted, form 1 expects (p0, p1), and form 2
                // expects the pair turned. For example continental stage 7 leg 0 at round 7
                // expects 11 at home against 10, and no fixture at rounds 8 and 9.
                check({name.c_str(), kind, leg.stage + offset, leg.stage, leg.leg,
                       form == 0   ? -1
                       : form == 1 ? p0
                                   : p1,
                       form == 1 ? p1 : p0, form != 0});
            }
        }
    }
    check({"continental stage 13: none", 3, 13, 13, 0, -1, -1, false});
    s->userLeague = 11;
    // League 11 still stores the group pair 10 and 11 but draws no text for it.
    check({"league 11 stores the clubs but never paints", 3, 0, 2, 0, 10, 11, false});
    s->userLeague = 2;
    s->userInCup = 0;
    check({"not in the continental cup", 3, 0, 2, 0, -1, -1, false});
}

// The early-round flags set below stay set for every later case, so each case sees the flags of
// all the cases before it.
TEST_F(SlotFixtureTest, NationalCupRulesOneToFive) {
    GameStatics* const s = block();
    const SlotCase cases[] = {
        {"rule 1", 2, 0, -1, 0, 20, 21, true},
        {"rule 2, stage 0", 2, 1, 0, 0, 20, 21, true},
        {"rule 2, stage 1 leg 0", 2, 1, 1, 0, 20, 21, true},
        {"rule 3, stage 1 leg 1", 2, 2, 1, 1, 20, 21, true},
        {"rule 3, stage 2 leg 0", 2, 2, 2, 0, 20, 21, true},
        {"stage -1, round 3 without the rounds out", 2, 3, -1, 0, -1, -1, false},
    };
    for (const SlotCase& c : cases) {
        check(c);
    }
    s->earlyCupFlag0 = 1;
    check({"rule 1 with round 0 out", 2, 0, -1, 0, -1, -1, false});
    s->earlyCupFlag1 = 1;
    check({"rule 3 by round 1 out", 2, 2, -1, 0, 20, 21, true});
    s->earlyCupFlag2 = 1;
    check({"rule 5 waits for slot 10", 2, 4, -1, 0, -1, -1, false});
    // With monthIndex 1 and matchDayIndex 2, the slot that rule 5 waits for is reached. Round 4
    // then comes out turned (21 v 20) and round 3 straight (20 v 21).
    s->monthIndex = 1;
    s->matchDayIndex = 2;
    check({"rule 5: round 4 turned", 2, 4, -1, 0, 21, 20, true});
    check({"rule 5: round 3 straight", 2, 3, -1, 0, 20, 21, true});
    s->cupEntryFlag = 0;
    check({"not in the national cup", 2, 3, -1, 0, -1, -1, false});
    // Painting off still stores the clubs.
    s->cupEntryFlag = 1;
    s->scheduleType = 2;
    s->competitionStep = 3;
    paintSlotFixture(2, 0, 2, 0);
    EXPECT_EQ(s->fixtureHome, 20);
    EXPECT_TRUE(recorder.takeTexts().empty());
}

// The scrolled fixture table.
TEST_F(FixtureScreensTest, GroupsOfFourMeetInTurnOverTheSixRounds) {
    GameStatics* const s = block();
    // Two groups of four: 100 to 103 and 110 to 113. The expected clubs below are these entries,
    // so the kind-0 rows come from cupClubs.
    s->cupClubs = shorts({100, 101, 102, 103, 110, 111, 112, 113});
    // (round, row) -> (home, away) as group places 1-4 of group 0.
    struct Case {
        jint round;
        jint row;
        jint home;
        jint away;
    };
    const Case cases[] = {
        {0, 0, 1, 2}, {0, 1, 3, 4}, {1, 0, 3, 1}, {1, 1, 4, 2}, {2, 0, 1, 4}, {2, 1, 2, 3},
        {3, 0, 4, 1}, {3, 1, 3, 2}, {4, 0, 1, 3}, {4, 1, 2, 4}, {5, 0, 2, 1}, {5, 1, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "round " << c.round << " row " << c.row);
        s->competitionStep = c.round;
        jint marker = 0;
        // The case table is the six-round schedule of one group. For example round 1 row 0 meets
        // places 3 and 1, clubs 102 at home against 100. Row r + 2 repeats the pattern for group
        // 1.
        const TableRow row = scrollTableRow(s->competitionTeams, 4, 0, c.row, marker);
        EXPECT_FALSE(row.ends);
        EXPECT_EQ(row.home, 100 + c.home - 1);
        EXPECT_EQ(row.away, 100 + c.away - 1);
        jint second = 0;
        const TableRow next = scrollTableRow(s->competitionTeams, 4, 0, c.row + 2, second);
        EXPECT_EQ(next.home, 110 + c.home - 1) << "group 1 meets the same way";
    }
    jint marker = 0;
    EXPECT_TRUE(scrollTableRow(s->competitionTeams, 2, 0, 2, marker).ends) << "index reaches 2n";
}

TEST_F(FixtureScreensTest, TheKindsPairTheirRowsAndEndWhereTheirListsEnd) {
    GameStatics* const s = block();
    runtime::ShortArray* const clubs = shorts({40, 1, -1, 3, 4, 5, 6, 7});
    // Four bytes per row: the home position, the away position, then the two scores (see the
    // centring test). The first position carries 64, which the plain kind masks off, so row 0
    // reads position 2 (-1) against 1. The -1 in row 2 reads as 255 and ends the list.
    s->roundFixtures = bytes({2 | 64, 1, 0, 0, 0, 3, 1, 1, -1, 0, 0, 0});
    // Markers for the marked kind: -1 (255) means no row at that position. Otherwise the low bits
    // name the partner, and 64 puts the partner at home.
    s->pageRowMarkers = bytes({-1, 64 | 3, -1, 0, -1, -1});
    struct Case {
        const char* name;
        jint kind;
        jint n;
        jint r;
        jint marker; // the walk's start
        bool ends;
        jint home;
        jint away;
        jint markerAfter;
    };
    // Traces of the walk. From 0 the walk skips position 0 and finds 64|3 at position 1: partner 3
    // at home, so 3 v 1, and the marker moves to 2. From 2 it finds 0 at position 3: 3 v 40,
    // marker 4. Positions 4 and 5 are empty, so the list ends with marker 6. The folded kind pairs
    // index r with 2n - 1 - r (0 with 7, 2 with 5), and the cup kind pairs 2r with 2r + 1.
    const Case cases[] = {
        {"plain row 0, positions masked", 5, 4, 0, 0, false, -1, 1, 0},
        {"plain row 1", 5, 4, 1, 0, false, 40, 3, 0},
        {"plain: 255 ends", 5, 4, 2, 0, true, -1, -1, 0},
        {"plain: n ends", 5, 1, 1, 0, true, -1, -1, 0},
        {"marked: skips 0, partner 3 at home", 1, 4, 0, 0, false, 3, 1, 2},
        {"marked: skips 2, partner 0 away", 1, 4, 1, 2, false, 3, 40, 4},
        {"marked: the end", 1, 4, 2, 4, true, -1, -1, 6},
        {"folded: far side 7", 2, 4, 0, 0, false, 40, 7, 0},
        {"folded: user's club on the left", 2, 4, 3, 0, false, 4, 3, 0},
        {"folded: -1 empty side", 2, 4, 2, 0, false, -1, 5, 0},
        {"folded: n ends", 2, 4, 4, 0, true, -1, -1, 0},
        {"cup: pairs", 4, 4, 1, 0, false, -1, 3, 0},
        {"cup: n ends", 4, 2, 2, 0, true, -1, -1, 0},
    };
    s->userTeam = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jint marker = c.marker;
        const TableRow row = scrollTableRow(clubs, c.n, c.kind, c.r, marker);
        EXPECT_EQ(row.ends, c.ends);
        if (!c.ends) {
            EXPECT_EQ(row.home, c.home);
            EXPECT_EQ(row.away, c.away);
        }
        if (c.kind == 1) {
            EXPECT_EQ(marker, c.markerAfter);
        }
    }
    // Folded row 0 whose far club is the user's shows it on the left.
    s->userTeam = 7;
    jint marker = 0;
    const TableRow row = scrollTableRow(clubs, 4, 2, 0, marker);
    EXPECT_EQ(row.home, 7);
    EXPECT_EQ(row.away, 40);
}

TEST_F(FixtureScreensTest, ShortListsAreCentredAndAPlayedRoundHighlightsOnlyTheWinner) {
    GameStatics* const s = block();
    s->roundFixtures = bytes({0, 1, 2, 1, 2, 3, 1, 1, 4, 5, 0, 3, -1, 0, 0, 0});
    s->scrollTableFirstRow = 0;
    s->roundViewState = 0;
    struct Case {
        jint n;
        jint firstY;
    };
    // Fewer than four rows move the list down 25 pixels per missing row. Two rows start at 240,
    // three at 215 and four at 190, and scrollTableTopOffset records the same shift.
    for (const Case& c : {Case{2, 240}, Case{3, 215}, Case{4, 190}}) {
        paintScrollTable(s->competitionTeams, c.n, roundKindCup, 0);
        const Calls texts = recorder.takeTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], "text '" + constantText(132) + "' @236," + std::to_string(c.firstY) + " a1 p1");
        EXPECT_EQ(s->scrollTableTopOffset, c.n < 4 ? (4 - c.n) * 25 : 0);
    }
    paintScrollTable(s->competitionTeams, 3, roundKindPlain, 0);
    const Calls texts = recorder.takeTexts();
    // Five texts per row. The score texts at indices 3 and 4, 8 and 9, and 13 and 14 take palette
    // 1 only on the winning side, so the 1-1 draw has neither highlighted.
    ASSERT_EQ(texts.size(), 15u);
    const auto palette = [](const std::string& call) { return call.back(); };
    // Row 0: 2-1, the home side won; row 1: 1-1; row 2: 0-3, the away side won.
    EXPECT_EQ(at(texts[1]), " @220,215 a2 p1");
    EXPECT_EQ(palette(texts[3]), '1');
    EXPECT_EQ(palette(texts[4]), '0');
    EXPECT_EQ(palette(texts[8]), '0');
    EXPECT_EQ(palette(texts[9]), '0');
    EXPECT_EQ(palette(texts[13]), '0');
    EXPECT_EQ(palette(texts[14]), '1');
}

TEST_F(FixtureScreensTest, TheTablePagesOnlyWhenLongerThanAPageAndTakingInput) {
    GameStatics* const s = block();
    struct Case {
        jint n;
        bool embedded;
        jint state;
        jint firstAfter;
    };
    // keys(16) pages down, moving the first row by one page only when the list is longer than the
    // page. The page is 7 rows, or 4 rows in the embedded view, and roundViewState 0 ignores the
    // key.
    const Case cases[] = {
        {7, false, 1, 0}, // exactly a page: no paging
        {8, false, 1, 7}, // one more: down pages
        {8, false, 0, 0}, // no input in state 0
        {4, true, 0, 0},  // a page of the embedded view
        {5, true, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << (c.embedded ? " embedded" : "") << " state " << c.state);
        s->scrollTableFirstRow = 0;
        s->roundViewEmbedded = c.embedded ? 1 : 0;
        s->roundViewState = c.state;
        keys(16);
        paintScrollTable(s->competitionTeams, c.n, roundKindCup, 0);
        EXPECT_EQ(s->scrollTableFirstRow, c.firstAfter);
        recorder.take();
    }
}

TEST_F(FixtureScreensTest, TheMarkerWalkStopsAtBothEndsOfTheMarkers) {
    GameStatics* const s = block();
    s->roundViewEmbedded = 0;
    s->roundViewState = 1;
    // Only position 0 has a row: every page move lands on a marker of 255.
    s->pageRowMarkers =
        bytes({1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    s->scrollTableFirstRow = 3;
    keys(1);
    paintScrollTable(s->competitionTeams, 10, roundKindMarked, 0);
    EXPECT_EQ(s->scrollTableFirstRow, 0);
    s->pageRowMarkers =
        bytes({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    for (const jint key : {1, 16}) {
        s->scrollTableFirstRow = 5;
        keys(key);
        paintScrollTable(s->competitionTeams, 10, roundKindMarked, 0);
        EXPECT_GE(s->scrollTableFirstRow, 0) << key;
        EXPECT_LT(s->scrollTableFirstRow, 20) << key;
    }
    recorder.take();
}

// The history graph.
TEST_F(FixtureScreensTest, TwentyClubsGiveFivePagesAndTheLastShowsSixPoints) {
    // Twenty clubs over five pages; the monthly form (last argument 1) gives two pages. A single
    // club gives no pages.
    EXPECT_EQ(graphPageCount(20, 0), 5);
    EXPECT_EQ(graphPageCount(20, 1), 2) << "twelve months";
    EXPECT_EQ(graphPageCount(5, 2), 1);
    EXPECT_EQ(graphPageCount(1, 0), 0);
    GameStatics* const s = block();
    runtime::IntArray* const values = runtime::newIntArray(38);
    for (jint i = 0; i < 38; ++i) {
        (*values)[i] = 1 + i % 20;
    }
    s->graphPointCount = 38;
    s->graphScroll = 4;
    noInput();
    paintHistoryGraph(values, 20, 1, -1, 2);
    // On page 4, the last of five, 38 points leave points 32 to 37, six in all. The page text
    // reads 5, constant 97, 5.
    EXPECT_EQ(s->graphFirstPoint, 32);
    EXPECT_EQ(s->graphEndPoint - s->graphFirstPoint, 6);
    const Calls texts = recorder.takeTexts();
    EXPECT_EQ(texts.back(), "text '5" + constantText(97) + "5' @240,650 a2 p0");
    // Right from the last page wraps to the first, left from the first to the last.
    keys(4);
    paintHistoryGraph(values, 20, 1, -1, 2);
    EXPECT_EQ(s->graphScroll, 0);
    keys(64);
    paintHistoryGraph(values, 20, 1, -1, 2);
    EXPECT_EQ(s->graphScroll, 4);
    recorder.take();
}

TEST_F(FixtureScreensTest, OnlyAStrictClimbIsGreenAndPointsSitByTheirValue) {
    // A smaller value stands higher: from 4th to 3rd place, or more money, climbs in green.
    EXPECT_EQ(graphSegmentColour(4, 3), 0x00FF00);
    EXPECT_EQ(graphSegmentColour(4, 4), 0xFF0000);
    EXPECT_EQ(graphSegmentColour(3, 4), 0xFF0000);
    EXPECT_EQ(graphPointY(20, 20), 490);
    EXPECT_EQ(graphPointY(20, 1), 186);
    EXPECT_EQ(graphPointY(1, 1), 490) << "a scale of one: every point on the base line";
    EXPECT_EQ(graphPointY(0, 0), 490);
    // A flat stretch drawn: its line is red.
    GameStatics* const s = block();
    // The first two values are equal, so the segment between them is flat. It is drawn red at the
    // y of value 10, and red also on the pixel below it.
    runtime::IntArray* const values = runtime::newIntArray(3);
    (*values)[0] = 10;
    (*values)[1] = 10;
    (*values)[2] = 15;
    s->graphPointCount = 3;
    s->graphScroll = 0;
    noInput();
    paintHistoryGraph(values, 20, 1, -1, 2);
    const jint y = graphPointY(20, 10);
    EXPECT_EQ(pixel(60 + 27, y), rgb565(0xFF0000));
    EXPECT_EQ(pixel(60 + 27, y + 1), rgb565(0xFF0000)) << "drawn twice";
    recorder.take();
}

// Each position the axis names (1, every fourth, the last) stands centred on the level its points
// are drawn at, and a scale line runs across the graph there (the last lies on the time axis).
TEST_F(FixtureScreensTest, ThePositionLabelsAndScaleLinesLieOnTheirPositionsLevels) {
    GameStatics* const s = block();
    s->graphPointCount = 0;
    s->graphScroll = 0;
    struct Case {
        jint scale;
        std::vector<jint> named;
    };
    const Case cases[] = {
        {22, {1, 4, 8, 12, 16, 20, 22}},
        {20, {1, 4, 8, 12, 16, 20}},
        {13, {1, 4, 8, 13}},
        {4, {1, 4}},
    };
    constexpr jint kLineColour = 0x5A6A90;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale);
        // Each case clears the whole screen to black, so the pixel reads see only that case's
        // scale lines.
        graphics->setClip(0, 0, 480, 800);
        graphics->setColor(0);
        graphics->fillRect(0, 0, 480, 800);
        noInput();
        // No values and a point count of 0: the labels and scale lines are checked without any
        // series drawn over them.
        paintHistoryGraph(nullptr, c.scale, 1, -1, 2);
        const Calls texts = recorder.takeTexts();
        std::size_t labels = 0;
        for (const std::string& text : texts) {
            labels +=
                text.find(" @52,") != std::string::npos && text.find(" a4 p0") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(labels, c.named.size()) << "only the named positions are labelled";
        for (const jint n : c.named) {
            const jint level = graphPointY(c.scale, n);
            // Position 1 is labelled with constant 195, every other position with constant 1 and
            // its number. Each label is right-anchored at x 52, seven pixels above its level.
            const std::string label = n == 1 ? constantText(195) : constantText(1) + std::to_string(n);
            EXPECT_NE(std::find(texts.begin(), texts.end(),
                                "text '" + label + "' @52," + std::to_string(level - 7) + " a4 p0"),
                      texts.end())
                << "position " << n << " is not labelled centred on its level " << level;
            if (n != c.scale) {
                EXPECT_EQ(pixel(250, level), rgb565(kLineColour)) << "no scale line at position " << n;
            }
        }
        // Position 2 is never named at these scales, so no scale line may cross its level.
        EXPECT_NE(pixel(250, graphPointY(c.scale, 2)), rgb565(kLineColour))
            << "a line at an unnamed position";
        recorder.take();
    }
}

TEST_F(FixtureScreensTest, TheMoneyAxisLabelsFollowItsTop) {
    GameStatics* const s = block();
    s->graphPointCount = 0;
    s->graphScroll = 0;
    struct Case {
        jint scale;
        jint unit;
        std::size_t labels;
    };
    // The projection's unit carries 8 fraction bits: top = scale x unit x 10 / 256 / 1000, rounded.
    const Case cases[] = {
        {100, 60 * 256, 1 + 1 + 9}, // top 60: 0, the scale and its tenths
        {100, 50 * 256, 11},        // top 50: 0, 5, ... 50
        {100, 4 * 256, 1},          // top 4: only 0
        {100, 1, 1},                // a fraction of a thousand: only 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scale << " x " << c.unit);
        noInput();
        paintHistoryGraph(nullptr, c.scale, 0, c.unit, 2);
        const Calls texts = recorder.takeTexts();
        std::size_t labels = 0;
        for (const std::string& text : texts) {
            labels +=
                text.find(" a4 p0") != std::string::npos && text.find("@52,") != std::string::npos ? 1 : 0;
        }
        // The money title is right-aligned at the title x, not the axis x.
        EXPECT_EQ(labels, c.labels);
    }
    // A projection of up to 40 million (its series' scale 40 x 256) reads 0 to 40 up its axis, in
    // the millions its title names, and pages through its twelve months.
    noInput();
    // The labels run from 0 at y 474 up to 40 at 474 - 8 x 38. The page text reads 1, constant 97,
    // 2, since the twelve months fill two pages.
    paintHistoryGraph(nullptr, 100, 0, 40 * 256, 2);
    const Calls projection = recorder.takeTexts();
    const auto drawn = [&projection](const std::string& label, const jint y) {
        return std::find(projection.begin(), projection.end(),
                         "text '" + label + "' @52," + std::to_string(y) + " a4 p0") != projection.end();
    };
    EXPECT_TRUE(drawn(constantText(1) + "0", 474));
    EXPECT_TRUE(drawn(constantText(1) + "40", 474 - 8 * 38));
    EXPECT_EQ(projection.back(), "text '1" + constantText(97) + "2' @240,650 a2 p0");
    EXPECT_EQ(shown(formatScaledAmount(100, 60, 2)), "60");
    // The two amounts, 1499 and 1500 per the messages, show that rounding moves to 2 at 1500.
    EXPECT_EQ(shown(formatScaledAmount(38375, 1, 1)), "1") << "v 1499, in fixed point";
    EXPECT_EQ(shown(formatScaledAmount(38400, 1, 1)), "2") << "v 1500";
    EXPECT_EQ(shown(formatScaledAmount(0, 7, 2)), "0");
    // With a last argument of 0 the text is constant 194 followed by two digits, with 1 padded to
    // 01. scaledAmountWhole gives -1 for this form.
    EXPECT_EQ(shown(formatScaledAmount(25, 1, 0)), constantText(194) + "25");
    EXPECT_EQ(shown(formatScaledAmount(1, 1, 0)), constantText(194) + "01");
    EXPECT_EQ(scaledAmountWhole(25, 1, 0), -1);
}

TEST_F(FixtureScreensTest, TheMatchDayScreenDrawsTheGraphAtTheSamePlaceEveryFrame) {
    GameStatics* const s = block();
    s->menuState = 0x2003;
    s->graphPointCount = 0;
    s->graphScroll = 0;
    // Read before painting: every frame must leave both origins as they were and record exactly
    // the same calls, with the title drawn at the first origin less 4, on y 114.
    const jint titleX = s->graphOriginX;
    const jint axisX = s->graphOriginY;
    noInput();
    paintHistoryGraph(nullptr, 20, 1, -1, 2);
    const Calls first = recorder.take();
    for (jint frame = 0; frame < 3; ++frame) {
        paintHistoryGraph(nullptr, 20, 1, -1, 2);
        EXPECT_EQ(recorder.take(), first);
    }
    EXPECT_EQ(s->graphOriginX, titleX);
    EXPECT_EQ(s->graphOriginY, axisX);
    EXPECT_NE(std::find(first.begin(), first.end(), textCall(22, titleX - 4, 114, 2, 0)), first.end());
}

} // namespace
} // namespace game::management::fixture_screens_test

namespace game::management::fixture_screens_test {
namespace {

// The league menu's round view through the menu handler and the management screens' painters.
class RoundViewTest : public FixtureScreensTest {
protected:
    // Members are constructed in declaration order, so each service object exists before the scope
    // that installs it. Each scope is also destroyed before its service object.
    menus::MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    management::ManagementScreenServices painters;
    runtime::ScopedService<core::ManagementServices> paintersScope{&core::installManagementServices,
                                                                   painters};
};

TEST_F(RoundViewTest, ALongRoundScrolledByTheKeysKeepsItsMarkedKind) {
    GameStatics* const s = block();
    // League 0 has 20 clubs. Only even positions carry a marker (2k meets 2k + 1), so paging down
    // must land past row 7 on a position whose marker is not -1.
    s->userLeague = 0;
    (*s->leagueSizes)[0] = 20;
    // Every other position has a row: position 2k meets 2k + 1.
    s->pageRowMarkers = runtime::newByteArray(20);
    for (jint i = 0; i < 20; ++i) {
        (*s->pageRowMarkers)[i] = static_cast<runtime::jbyte>(i % 2 == 0 ? i + 1 : -1);
    }
    s->roundViewState = 1;
    s->roundViewEmbedded = 0;
    s->scrollTableFirstRow = 0;
    s->tableFirstRow = 0;
    s->menuState = 2053;
    keys(16);
    frame();
    const jint first = s->scrollTableFirstRow;
    EXPECT_GT(first, 7) << "paged over the positions without a row";
    EXPECT_NE((*s->pageRowMarkers)[first], -1);
    // Scrolling the round view moves scrollTableFirstRow only; tableFirstRow, used by the league
    // screens, must stay at 0.
    EXPECT_EQ(s->tableFirstRow, 0) << "the league screens' own scroll stays";
    recorder.take();
    noInput();
    frame();
    const Calls texts = recorder.takeTexts();
    // Rows of the marked kind draw the placeholder constant 132 at x 240; counting texts that
    // start with it shows rows were painted after the scroll.
    const std::string placeholder = "text '" + constantText(132) + "' @240,";
    const auto rows = std::count_if(texts.begin(), texts.end(),
                                    [&](const std::string& call) { return call.rfind(placeholder, 0) == 0; });
    EXPECT_GT(rows, 0) << "the rows of the marked kind, centred";
}

} // namespace
} // namespace game::management::fixture_screens_test
