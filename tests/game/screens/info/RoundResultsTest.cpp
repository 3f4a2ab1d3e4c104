// The round results view over the sample texts with recorded painters: the heading of every
// competition's rounds and legs, the fixture table's kind, and the input rules of the
// interactive, resuming and embedded view.
#include "game/screens/info/competitions/RoundResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/season/DaySchedule.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using testing_support::textOf;

class RoundResultsTest : public testing::MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        // Every round-view field the tests read is set here, so each test starts from a
        // non-embedded view in set-up state 0, at step 2 of schedule type 1.
        GameStatics* const s = block();
        // The headings' expected stage titles come from these two tables. For example, cup round 3
        // or 4 is expected to read text 902, the second entry.
        s->cupStageTexts = testing_support::intArrayOf({901, 902, 903, 904, 905, 906});
        s->continentalStageTexts = testing_support::intArrayOf({911, 912, 913, 914, 915, 918});
        // The view's list holds 32 slots with 16 teams filled. The fixtures test expects 8 rows,
        // half of 16.
        s->viewTeams = runtime::newShortArray(32);
        s->viewTeamCount = 16;
        s->viewEventAhead = 0;
        s->roundViewEmbedded = 0;
        s->roundViewState = 0;
        s->competitionStep = 2;
        s->scheduleType = 1;
        // This drains whatever set-up logged, so calls() sees only the test's own painting.
        neighbours.log.take();
    }
    static std::string text(const jint id) { return textOf(core::getText(id)); }
    static std::string numbered(const jint n) {
        // A numbered round title is text 711, then constant string 124, then the round number. For
        // example, league round 33 is expected to read numbered(34).
        return text(711) + textOf(runtime::getConstantString(124)) + std::to_string(n);
    }
    // The recorded calls whose name starts with prefix.
    std::vector<std::string> calls(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& call : neighbours.log.take()) {
            // This is a starts-with test on the call name. calls() drains the log through take(),
            // so each call returns only what was logged since the previous one.
            if (call.rfind(prefix, 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(RoundResultsTest, TheHeadingNamesTheRoundAndTheLegOfEachCompetition) {
    const struct {
        jint kind, round;
        std::string title;
        jint leg;
    } cases[] = {
        {1, 0, numbered(1), 0}, {1, 33, numbered(34), 0}, {2, 2, text(687), 0},   {2, 3, text(902), 916},
        {2, 4, text(902), 917}, {2, 9, text(905), 916},   {3, 5, numbered(6), 0}, {3, 6, text(912), 916},
        {3, 7, text(912), 917}, {3, 11, text(914), 917},  {3, 12, text(915), 0},
    };
    for (const auto& c : cases) {
        const RoundHeading heading = roundHeading(c.kind, c.round);
        EXPECT_EQ(textOf(heading.title), c.title) << c.kind << " " << c.round;
        EXPECT_EQ(heading.legText, c.leg) << c.kind << " " << c.round;
    }
}

TEST_F(RoundResultsTest, PlayedRoundsShowResultsAndComingKnockoutRoundsTheirPairs) {
    const struct {
        jint kind, round;
        bool upcoming;
        jint expected;
    } cases[] = {
        {1, 4, false, 5}, {1, 4, true, 1}, {2, 2, true, 2}, {2, 3, true, 4},
        {2, 3, false, 5}, {3, 5, true, 3}, {3, 6, true, 4}, {3, 6, false, 5},
    };
    for (const auto& c : cases) {
        // The competition kind is passed twice, both as the kind and as the last argument.
        EXPECT_EQ(roundTableKind(c.kind, c.round, c.upcoming, c.kind), c.expected)
            << c.kind << " " << c.round << " " << c.upcoming;
    }
}

TEST_F(RoundResultsTest, TheFixturesAreTheViewsHalfListOfMatches) {
    paintRoundResults(1, 20);
    EXPECT_EQ(calls("paintScrollTable"), std::vector<std::string>{"paintScrollTable 1,8,5,20"});
}

TEST_F(RoundResultsTest, OnlyTheInteractiveViewTakesKeys) {
    GameStatics* const s = block();
    const struct {
        jboolean embedded;
        jint state;
        jint keyMask;
        jint expected;
    } cases[] = {
        {0, 1, core::kKeyRightSoft, 2}, // the right soft key confirms
        {0, 3, core::kKeyRightSoft, 1}, // a resuming view waits a frame
        {0, 0, core::kKeyRightSoft, 0}, // set-up takes nothing
        {1, 1, core::kKeyRightSoft, 0}, // embedded: no keys, and it ends at 0
        {1, 3, core::kKeyLeft, 0},
    };
    for (const auto& c : cases) {
        s->roundViewEmbedded = c.embedded;
        s->roundViewState = c.state;
        // The position is preset to 17 and checked afterwards, so no key, the arrows included,
        // moves the shown round here.
        s->viewPosition = 17;
        keys(c.keyMask);
        paintRoundResults(1, 20);
        EXPECT_EQ(s->roundViewState, c.expected) << c.embedded << " " << c.state;
        EXPECT_EQ(s->viewPosition, 17);
    }
    noInput();
}

// The arrows' look-ups of the adjacent rounds walk the calendar; the round shown, its kind and
// the loaded month stay as they were, so the next frame heads the view with the same round.
TEST_F(RoundResultsTest, TheArrowsLookUpsLeaveTheShownRound) {
    GameStatics* const s = block();
    // A league event at positions 5, 13 and 21 (steps 0, 1 and 2), nothing else.
    s->calendarDays = runtime::newByteArray(12 * 8);
    s->calendarLeagueRound = runtime::newByteArray(12);
    for (const jint position : {5, 13, 21}) {
        (*s->calendarDays)[position] = static_cast<runtime::jbyte>((1 << 6) | (position / 8));
    }
    s->userLeague = 0;
    (*s->leagueSizes)[0] = 16;
    season::buildDaySchedule(1, 0, 1, 1);
    s->viewPosition = 13;
    s->scheduleType = 1;
    s->competitionStep = 1;
    s->roundViewState = 1;
    // The first 16 schedule bytes are copied before any frame runs, to prove the arrows' look-ups
    // leave the loaded schedule intact.
    std::vector<runtime::jbyte> schedule;
    for (jint i = 0; i < 16; ++i) {
        schedule.push_back((*s->daySchedule)[i]);
    }
    // Two frames are run, so a look-up that leaked state into the first frame would show up in the
    // second frame's heading or schedule.
    for (int frame = 0; frame < 2; ++frame) {
        noInput();
        paintRoundResults(1, 20);
        EXPECT_EQ(s->competitionStep, 1) << frame;
        EXPECT_EQ(s->scheduleType, 1) << frame;
        for (jint i = 0; i < 16; ++i) {
            EXPECT_EQ((*s->daySchedule)[i], schedule[i]) << "frame " << frame << " byte " << i;
        }
        // Position 13 is step 1, so the heading names round 2, centred at x 240 and y 160.
        EXPECT_EQ(calls("drawString").front(), "drawString " + numbered(2) + " 240,160,0,2,1") << frame;
    }
    EXPECT_EQ(s->viewPosition, 13);
}

TEST_F(RoundResultsTest, AnEmbeddedHeadingSitsThirtyPixelsHigher) {
    GameStatics* const s = block();
    s->scheduleType = 2;
    s->competitionStep = 5;
    for (const jboolean embedded : {0, 1}) {
        s->roundViewEmbedded = embedded;
        paintRoundResults(2, 20);
        // The embedded heading starts at y 130 instead of 160. The leg line always sits 24 pixels
        // below the title.
        const jint y = embedded != 0 ? 130 : 160;
        const std::vector<std::string> drawn = calls("drawString");
        // The count is asserted before indexing, so a missing leg line stops the test instead of
        // reading past the vector's end.
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], "drawString " + text(903) + " 240," + std::to_string(y) + ",0,2,1");
        EXPECT_EQ(drawn[1], "drawString " + text(916) + " 240," + std::to_string(y + 24) + ",0,2,1");
    }
}

} // namespace

} // namespace game::info
