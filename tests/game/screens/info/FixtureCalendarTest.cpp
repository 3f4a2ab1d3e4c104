// The fixture calendar over the sample texts, with recorded string drawing and management
// painters: month numbers and arrows, which slots are painted (no competition, the upcoming-only
// filter), the played match's score and caption, the selected slot's flags and the touched slot.
#include "game/screens/info/competitions/FixtureCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using testing_support::textOf;

constexpr jint kMonth = 3;

class FixtureCalendarTest : public testing::MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        // Month 3: the national cup in slot 0, the continental cup in slots 2 and 5, nothing else.
        s->daySchedule = runtime::newByteArray(16);
        (*s->daySchedule)[0] = 2;
        (*s->daySchedule)[4] = 3;
        (*s->daySchedule)[10] = 3;
        s->calendarMarks = runtime::newShortArray(384);
        std::fill_n(&(*s->calendarMarks)[0], 384, static_cast<runtime::jshort>(-2));
        const jint played[] = {4, 7, 2, 1};
        for (jint k = 0; k < 4; ++k) {
            (*s->calendarMarks)[kMonth * 32 + k] = static_cast<runtime::jshort>(played[k]);
        }
        // No friendlies booked.
        s->fixtureTable = runtime::newShortArray(96);
        std::fill_n(&(*s->fixtureTable)[0], 96, static_cast<runtime::jshort>(-1));
        s->monthIndex = kMonth;
        s->matchDayIndex = 0;
        s->userLeague = 0;
        s->touchListHit = -1;
        s->selectedRow = 0;
        neighbours.log.take();
    }

    // The texts drawn at (x, y) since the log was last taken.
    std::vector<std::string> textsAt(const jint x, const jint y) const {
        std::vector<std::string> texts;
        const std::string prefix = "drawString ";
        const std::string place = " " + std::to_string(x) + "," + std::to_string(y) + ",";
        for (const std::string& call : neighbours.log.calls) {
            const std::size_t at = call.rfind(place);
            if (call.rfind(prefix, 0) == 0 && at != std::string::npos &&
                call.find(' ', at + 1) == std::string::npos) {
                texts.push_back(call.substr(prefix.size(), at - prefix.size()));
            }
        }
        return texts;
    }
    std::vector<jint> paintedSlots() const {
        std::vector<jint> slots;
        for (const std::string& call : neighbours.log.calls) {
            if (call.rfind("paintSlotFixture ", 0) == 0) {
                slots.push_back(std::stoi(call.substr(17)));
            }
        }
        return slots;
    }
    static std::string text(const jint id) { return textOf(core::getText(id)); }
    static std::string constant(const jint n) { return textOf(runtime::getConstantString(n)); }
};

TEST_F(FixtureCalendarTest, MonthNumbersAndSelectorArrowsFollowTheSeasonMonth) {
    const struct { jint month, number, arrows; } cases[] = {{0, 7, 1}, {5, 12, 3}, {6, 1, 3}, {11, 6, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(calendarMonthNumber(c.month), c.number) << c.month;
        EXPECT_EQ(calendarMonthArrows(c.month), c.arrows) << c.month;
    }
    paintFixtureCalendar(0, 0, kMonth);
    EXPECT_EQ(textsAt(240, 650), std::vector<std::string>{"4" + constant(97) + "12"});
    // The heading names the page's month of the year: the season's first page is July.
    block()->monthTexts = runtime::newIntArray(12);
    for (jint m = 0; m < 12; ++m) {
        (*block()->monthTexts)[m] = 661 + m;
    }
    for (const auto& c : cases) {
        paintFixtureCalendar(0, 0, c.month);
        const std::vector<std::string> names = textsAt(50, 104);
        EXPECT_NE(std::find(names.begin(), names.end(), text(661 + c.number - 1)), names.end()) << c.month;
    }
}

TEST_F(FixtureCalendarTest, OnlySlotsWithACompetitionThatMayShowArePainted) {
    GameStatics* const s = block();
    const struct {
        jboolean upcomingOnly;
        jint today;
        jint league;
        std::vector<jint> painted;
    } cases[] = {
        {0, 7, 0, {0, 2, 5}}, // every slot with a competition
        {1, 0, 0, {0, 2, 5}}, // today is the month's first slot
        {1, 3, 0, {5}},       // slots before today stay empty
        {1, 3, 6, {2, 5}},    // past continental slots still show for leagues above 5
    };
    for (const auto& c : cases) {
        s->matchDayIndex = c.today;
        s->userLeague = c.league;
        neighbours.log.take();
        paintFixtureCalendar(0, c.upcomingOnly, kMonth);
        EXPECT_EQ(paintedSlots(), c.painted) << c.upcomingOnly << " " << c.today << " " << c.league;
    }
    // Only painted slots name their competition; the empty slot 1 names none.
    neighbours.log.take();
    s->matchDayIndex = 0;
    s->userLeague = 0;
    s->competitionNameTexts = runtime::newIntArray(6);
    for (jint kind = 0; kind < 6; ++kind) {
        (*s->competitionNameTexts)[kind] = 100 + kind;
    }
    paintFixtureCalendar(0, 0, kMonth);
    EXPECT_EQ(textsAt(176, 214), std::vector<std::string>{text(102)});
    EXPECT_TRUE(textsAt(368, 214).empty());
    EXPECT_EQ(textsAt(176, 322), std::vector<std::string>{text(103)});
}

TEST_F(FixtureCalendarTest, APlayedSlotShowsItsScoreDateAndTheSelectedCaption) {
    GameStatics* const s = block();
    paintFixtureCalendar(0, 0, kMonth);
    EXPECT_EQ(textsAt(176, 182), std::vector<std::string>{"2" + constant(131) + "1"});
    // The score stands where the fixture cell draws its separator: the played slot's cell is only
    // worked out, not painted; the slots still to come are painted.
    std::vector<std::string> cells;
    for (const std::string& call : neighbours.log.calls) {
        if (call.rfind("paintSlotFixture ", 0) == 0) {
            cells.push_back(call.substr(17, 3));
        }
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"0,0", "2,1", "5,1"}));
    const std::vector<std::string> date = textsAt(176, 144);
    ASSERT_EQ(date.size(), 1u);
    EXPECT_NE(date[0].find("10"), std::string::npos) << date[0]; // month 3 is the year's tenth
    const std::vector<std::string> caption = textsAt(240, 84);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_NE(caption[0].find(text(676)), std::string::npos);
    EXPECT_EQ(s->fixtureHome, 4);
    EXPECT_EQ(s->fixtureAway, 7);
    // The unplayed continental slots draw no score.
    EXPECT_TRUE(textsAt(176, 290).empty());
    // Seen from an earlier month the same match is still to come: it has no score yet.
    s->monthIndex = kMonth - 1;
    neighbours.log.take();
    paintFixtureCalendar(0, 0, kMonth);
    EXPECT_TRUE(textsAt(176, 182).empty());
}

// Before the user's match is booked, a slot holds 0 for both clubs (as a new career leaves it): the
// badges and the caption name the clubs the slot's fixture painter paired, not club 0 twice, and no
// score; a slot it paired no one for shows neither.
TEST_F(FixtureCalendarTest, AnUnbookedSlotNamesTheClubsItsFixturePaired) {
    GameStatics* const s = block();
    std::fill_n(&(*s->calendarMarks)[kMonth * 32], 32, static_cast<runtime::jshort>(0));
    const struct {
        const char* name;
        jint pairedHome, pairedAway;
        jint home, away;
    } cases[] = {
        {"a fixture found", 5, 9, 5, 9},
        {"no fixture found yet", -1, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        neighbours.log.on("paintSlotFixture", [s, &c] {
            s->fixtureHome = static_cast<runtime::jshort>(c.pairedHome);
            s->fixtureAway = static_cast<runtime::jshort>(c.pairedAway);
        });
        neighbours.log.take();
        paintFixtureCalendar(0, 0, kMonth); // today is the slot's day: a booked match would show its score
        EXPECT_EQ(s->fixtureHome, c.home);
        EXPECT_EQ(s->fixtureAway, c.away);
        EXPECT_TRUE(textsAt(176, 182).empty()) << "no score before the booking";
        const std::vector<std::string> caption = textsAt(240, 84);
        const bool named =
            std::any_of(caption.begin(), caption.end(), [](const std::string& t) { return !t.empty(); });
        EXPECT_EQ(named, c.home >= 0) << "the caption names a pairing only";
        EXPECT_EQ(textsAt(176, 144).size(), 1u) << "the date is shown either way";
    }
}

TEST_F(FixtureCalendarTest, TheSelectedSlotTellsWhetherItHoldsAMatchOrIsFree) {
    GameStatics* const s = block();
    const struct {
        jint month, today, selected;
        bool hasMatch, isFree;
    } cases[] = {
        {kMonth, 0, 0, true, false},  // the national cup
        {kMonth, 0, 1, false, false}, // no competition, but not in the first month
        {0, 0, 1, false, true},       // a free slot of the first month after today
        {0, 1, 1, false, false},      // today itself is not free
    };
    for (const auto& c : cases) {
        s->monthIndex = c.month == kMonth ? kMonth : 0;
        s->matchDayIndex = c.today;
        paintFixtureCalendar(c.selected, 1, c.month);
        EXPECT_EQ(s->slotHasMatch != 0, c.hasMatch) << c.month << " " << c.today << " " << c.selected;
        EXPECT_EQ(s->slotIsFree != 0, c.isFree) << c.month << " " << c.today << " " << c.selected;
    }
}

TEST_F(FixtureCalendarTest, ATouchOnASlotsCellSelectsIt) {
    GameStatics* const s = block();
    releaseAt(342, 396); // slot 5: second column, third row
    paintFixtureCalendar(0, 1, kMonth);
    EXPECT_EQ(s->touchListHit, 5);
    EXPECT_EQ(s->selectedRow, 5);
    s->touchListHit = -1;
    releaseAt(20, 396); // left of every cell
    paintFixtureCalendar(5, 1, kMonth);
    EXPECT_EQ(s->touchListHit, -1);
    EXPECT_EQ(s->selectedRow, 5);
}

} // namespace

} // namespace game::info
