// The match clock: the added time it reads out, the end of a period at its minute, periods 1 and 2
// left to the skipped match's own rule, the per-minute possession rows, the period offsets, the
// ticks on which it stands still, the length a bad setting falls back from, and the shown score.
#include <gtest/gtest.h>

#include "game/match/flow/MatchClock.h"
#include "tests/game/support/MatchFlowFixture.h"

namespace game::testing {
namespace {

// Clock units at which the period's clock shows minute m, second sec (default length).
constexpr runtime::jlong unitsAt(const jint m, const jint sec) {
    // Converts a period time into clock units at the default match length, where 5400 seconds make
    // the whole match. For example, 45:00 is 2700 seconds, so it gives half of
    // kDefaultMatchLengthUnits. The cast to jlong comes before the multiplication, so the product
    // cannot overflow a jint.
    return static_cast<runtime::jlong>(m * 60 + sec) * match::kDefaultMatchLengthUnits / 5400;
}

class MatchClockTest : public MatchFlowFixture {
protected:
    // One clock step that lands on minute m, second sec of the period.
    static void tickTo(const jint m, const jint sec) {
        // This starts one tick short of the target, so the single tick that updateMatchClock adds
        // lands exactly on minute m, second sec.
        statics()->clockUnits = unitsAt(m, sec) - match::kClockUnitsPerTick;
        match::updateMatchClock();
    }
};

TEST_F(MatchClockTest, AddedTimeCountsDownToTheEndOfTheLastMinute) {
    GameStatics* s = statics();
    s->periodEndMinute = 47;
    struct Case {
        jint minute, second, leftMinutes, leftSeconds;
        bool added;
    };
    // With the end minute at 47, added time begins at 45:00 and counts down to 48:00. So 45:30
    // leaves 2:30, 46:59 leaves 1:01, and 44:59 is not yet added time.
    for (const Case& c : {Case{44, 59, 0, 0, false}, Case{45, 0, 3, 0, true}, Case{45, 30, 2, 30, true},
                          Case{46, 0, 2, 0, true}, Case{46, 59, 1, 1, true}}) {
        // Each case clears the added-time fields, so the values checked come only from this tick.
        s->inAddedTime = 0;
        s->addedTimeLeftMinutes = 0;
        s->addedTimeLeftSeconds = 0;
        tickTo(c.minute, c.second);
        EXPECT_EQ(s->clockMinute, c.minute);
        EXPECT_EQ(s->clockSecond, c.second);
        EXPECT_EQ(s->inAddedTime != 0, c.added) << c.minute << ":" << c.second;
        EXPECT_EQ(s->addedTimeLeftMinutes, c.leftMinutes) << c.minute << ":" << c.second;
        EXPECT_EQ(s->addedTimeLeftSeconds, c.leftSeconds) << c.minute << ":" << c.second;
    }
    // No case reaches minute 47, so the period never ends and the phase stays 0.
    EXPECT_EQ(s->matchPhase, 0);
}

TEST_F(MatchClockTest, TheFirstPeriodEndsExactlyAtItsEndMinute) {
    GameStatics* s = statics();
    s->periodEndMinute = 47;
    ball()->setX(5000);
    ball()->setY(-7000);
    s->ballHolder = player(1, 4);
    // Reaching 47:00 ends the period with phase 9. It also copies the ball position into phaseX
    // and phaseY and stops the clock.
    tickTo(47, 0);
    EXPECT_EQ(s->matchPhase, 9);
    EXPECT_EQ(s->phaseX, 5000);
    EXPECT_EQ(s->phaseY, -7000);
    EXPECT_EQ(s->clockMinute, 47);
    EXPECT_EQ(s->clockSecond, 0);
    EXPECT_TRUE(s->clockStopped);
    EXPECT_EQ(s->addedTimeLeftMinutes, 1) << "the end minute has only begun";
    const jint counted = stat(1, 8);
    const runtime::jlong units = s->clockUnits;
    // A further update on the stopped clock advances no units and credits no possession.
    match::updateMatchClock();
    EXPECT_EQ(stat(1, 8), counted) << "no possession counted after the end";
    EXPECT_EQ(s->clockUnits, units);
}

TEST_F(MatchClockTest, SkippedHalvesAreNotEndedByTheClockButExtraTimeIs) {
    GameStatics* s = statics();
    s->matchDayMode = 1;
    for (const jint period : {1, 2, 3, 4}) {
        // The phase and the stopped flag are reset for each period, so the end of one period does
        // not carry into the next.
        s->matchPhase = 0;
        s->clockStopped = 0;
        s->matchPeriod = period;
        // Periods 1 and 2 end at minute 47, and periods 3 and 4 end at minute 15.
        s->periodEndMinute = period <= 2 ? 47 : 15;
        tickTo(s->periodEndMinute, 0);
        EXPECT_EQ(s->matchPhase, period <= 2 ? 0 : 9) << "period " << period;
        EXPECT_EQ(s->clockStopped != 0, period > 2) << "period " << period;
    }
}

TEST_F(MatchClockTest, MinuteRowsAreClearedAtThePeriodStartAndAtEachNewMinute) {
    GameStatics* s = statics();
    s->periodEndMinute = 47;
    // Every entry of both teams' ten-entry rows is filled with 9, so clearing is visible.
    for (jint t = 0; t < 2; ++t) {
        for (jint i = 0; i < 10; ++i) {
            (*static_cast<runtime::IntArray*>((*s->minuteStats)[t]))[i] = 9;
        }
    }
    s->lastTouchPlayer = player(0, 3);
    // At zero units the period is starting. All rows are cleared, and team 0's last toucher
    // credits entry 0 and stat 8.
    s->clockUnits = 0;
    match::updateMatchClock();
    for (jint i = 0; i < 10; ++i) {
        EXPECT_EQ(minuteStat(0, i), i == 0 ? 1 : 0) << i;
        EXPECT_EQ(minuteStat(1, i), 0) << i;
    }
    EXPECT_EQ(stat(0, 8), 1);
    // The receiver comes before the last toucher, the holder before both.
    s->receivingPlayer = player(1, 2);
    (*static_cast<runtime::IntArray*>((*s->minuteStats)[1]))[3] = 40;
    // Minute 13 writes into entry 3. The preset 40 is cleared before the receiver's team 1 is
    // credited, leaving 1.
    tickTo(13, 0);
    EXPECT_EQ(minuteStat(1, 3), 1) << "minute 13 starts its entry afresh";
    tickTo(13, 1);
    EXPECT_EQ(minuteStat(1, 3), 2);
    // The holder now outranks the receiver, so team 0 is credited.
    s->ballHolder = player(0, 6);
    tickTo(13, 2);
    EXPECT_EQ(minuteStat(0, 3), 1);
    EXPECT_EQ(stat(0, 8), 2);
    // Team 1 was credited at 13:00 and 13:01, giving 2.
    EXPECT_EQ(stat(1, 8), 2);
}

TEST_F(MatchClockTest, LaterPeriodsShowTheirOffsetAndTheClockRunsOnlyInPlay) {
    GameStatics* s = statics();
    struct Case {
        jint period, phase, frames, shownMinute;
        bool runs;
    };
    // Period 2 adds 45 to the minute (10 shows as 55), and period 4 adds 15. Period 5, phase 3,
    // and one frame in state all leave the clock and the preset minute 3 unchanged.
    for (const Case& c : {Case{2, 0, 5, 55, true}, Case{3, 0, 5, 10, true}, Case{4, 0, 5, 25, true},
                          Case{5, 0, 5, 3, false}, Case{1, 3, 5, 3, false}, Case{1, 0, 1, 3, false}}) {
        s->matchPeriod = c.period;
        s->matchPhase = c.phase;
        s->framesInState = c.frames;
        s->periodEndMinute = c.period <= 2 ? 47 : 15;
        // The minute is preset to 3, so a case where the clock does not run leaves it visible.
        s->clockMinute = 3;
        s->clockUnits = unitsAt(10, 20) - match::kClockUnitsPerTick;
        match::updateMatchClock();
        EXPECT_EQ(s->clockMinute, c.shownMinute) << "period " << c.period << " phase " << c.phase;
        EXPECT_EQ(s->clockUnits == unitsAt(10, 20), c.runs) << "period " << c.period << " phase " << c.phase;
    }
}

TEST_F(MatchClockTest, ABadMatchLengthFallsBackToTheDefault) {
    GameStatics* s = statics();
    // Zero and negative lengths must leave the clock reading 0 seconds. prepareMatchFlow then
    // replaces them with the default.
    for (const jint length : {0, -5}) {
        s->matchLengthUnits = length;
        s->periodEndMinute = 47;
        s->clockUnits = 0;
        match::updateMatchClock(); // no division by a bad length
        EXPECT_EQ(s->clockSecond, 0);
        match::prepareMatchFlow();
        EXPECT_EQ(s->matchLengthUnits, match::kDefaultMatchLengthUnits);
    }
    s->matchLengthUnits = 648000; // 1800 running ticks a match: 3 seconds a tick
    s->clockUnits = 0;
    match::updateMatchClock();
    // With this length, one tick from zero reads 0:03 instead of the default's step.
    EXPECT_EQ(s->clockSecond, 3);
    match::prepareMatchFlow();
    EXPECT_EQ(s->matchLengthUnits, 648000) << "a good length stays";
}

TEST_F(MatchClockTest, TheShownScoreIsTheTeamsGoals) {
    team(0)->goals = 2;
    team(1)->goals = 5;
    // The shown score is copied straight from each team's goals.
    match::copyShownScore();
    EXPECT_EQ(statics()->shownGoals[0], 2);
    EXPECT_EQ(statics()->shownGoals[1], 5);
}

} // namespace
} // namespace game::testing
