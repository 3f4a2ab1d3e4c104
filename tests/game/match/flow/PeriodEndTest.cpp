// Phase 9 and the end of a period: how long it lasts (300 ticks, a touch from tick 30, one tick
// while skipping), the holder letting the ball go, the second half kicked off by the other side at
// the other ends, a level cup tie going to extra time and then to the shoot-out with its sides
// fixed, and the end of the match with its sounds.
#include <gtest/gtest.h>

#include "game/core/TopStates.h"
#include "game/match/BallCalls.h"
#include "game/match/TickSteps.h"
#include "tests/game/support/MatchFlowFixture.h"

namespace game::testing {
namespace {

class PeriodEndTest : public MatchFlowFixture {
protected:
    // Phase 9 of the current period, run until the period changes (at most 1000 ticks).
    static jint ticksOfPhase9() {
        GameStatics* s = statics();
        const jint period = s->matchPeriod;
        match::setMatchPhase(9, s->kickOffTeam, 0, 0);
        for (jint tick = 1; tick <= 1000; ++tick) {
            match::updatePhase();
            if (s->matchPeriod != period || s->topState == core::kTopStateSecondLoading) {
                return tick;
            }
        }
        return -1;
    }
    // A cup tie of an early round played in one leg.
    static void cupTie() {
        statics()->competitionType = 2;
        statics()->playedStep = 1;
        statics()->isSecondLeg = 0;
    }
};

TEST_F(PeriodEndTest, Phase9LastsItsTicks) {
    GameStatics* s = statics();
    struct Case {
        const char* what;
        bool touch;
        jboolean skipping;
        jint ticks;
    };
    for (const Case& c : {Case{"no input", false, 0, 300}, Case{"a touch in the area", true, 0, 30},
                          Case{"skipping", false, 1, 1}}) {
        s->matchPeriod = 1;
        s->matchDayMode = c.skipping;
        s->touchReleased = c.touch ? 1 : 0;
        s->pointerReleaseX = 20;
        s->pointerReleaseY = 560;
        EXPECT_EQ(ticksOfPhase9(), c.ticks) << c.what;
    }
}

TEST_F(PeriodEndTest, TheHolderLetsTheBallGoFromTheFifthTick) {
    GameStatics* s = statics();
    s->ballHolder = player(0, 8);
    player(0, 8)->hasBall = 1;
    putBall(3000, 4000);
    match::setMatchPhase(9, 0, 3000, 4000);
    for (jint tick = 1; tick <= 4; ++tick) {
        match::updatePhase();
        EXPECT_EQ(s->ballHolder.get(), player(0, 8)) << tick;
    }
    match::updatePhase();
    EXPECT_EQ(s->ballHolder.get(), nullptr);
    EXPECT_EQ(s->lastTouchPlayer.get(), player(0, 8));
    EXPECT_EQ(s->ballState, match::kBallPlaced);
    EXPECT_EQ(ball()->x, 3000);
    EXPECT_EQ(ball()->y, 4000);
}

TEST_F(PeriodEndTest, TheSecondHalfIsKickedOffByTheOtherSideAtTheOtherEnds) {
    GameStatics* s = statics();
    s->matchDayMode = 1;
    s->clockUnits = 123456;
    s->clockStopped = 1;
    s->matchLiveFlag = 1;
    ASSERT_EQ(team(0)->sideFlag, 1);
    ASSERT_EQ(team(1)->sideFlag, 0);
    EXPECT_EQ(ticksOfPhase9(), 1);
    EXPECT_EQ(s->matchPeriod, 2);
    EXPECT_EQ(s->kickOffTeam, 1);
    EXPECT_EQ(s->matchPhase, 2);
    EXPECT_EQ(s->phaseTeam, 1);
    EXPECT_EQ(s->phaseX, 0);
    EXPECT_EQ(s->phaseY, 1536);
    EXPECT_EQ(team(0)->sideFlag, 0);
    EXPECT_EQ(team(1)->sideFlag, 1);
    EXPECT_EQ(s->clockUnits, 0);
    EXPECT_EQ(s->clockMinute, 45);
    EXPECT_FALSE(s->clockStopped);
    EXPECT_EQ(s->matchLiveFlag, 1) << "half time is a pause of the live match";
}

TEST_F(PeriodEndTest, ALevelCupTieGoesToExtraTimeThenToTheShootOut) {
    GameStatics* s = statics();
    cupTie();
    s->matchDayMode = 1;
    team(0)->goals = 1;
    team(1)->goals = 1;
    s->matchPeriod = 2;
    ASSERT_EQ(ticksOfPhase9(), 1);
    EXPECT_EQ(s->matchPeriod, 3) << "extra time";
    EXPECT_EQ(s->periodEndMinute, 15);
    ASSERT_EQ(ticksOfPhase9(), 1);
    EXPECT_EQ(s->matchPeriod, 4);
    for (const jint firstSide : {0, 1}) {
        s->matchPeriod = 4;
        s->kickOffTeam = 1;
        team(0)->sideFlag = static_cast<runtime::jbyte>(firstSide);
        team(1)->sideFlag = static_cast<runtime::jbyte>(firstSide);
        ASSERT_EQ(ticksOfPhase9(), 1);
        EXPECT_EQ(s->matchPeriod, 5);
        EXPECT_EQ(s->kickOffTeam, 0) << "the first team kicks first";
        EXPECT_EQ(team(0)->sideFlag, 1);
        EXPECT_EQ(team(1)->sideFlag, 0);
        EXPECT_EQ(s->matchPhase, 8);
        EXPECT_EQ(s->phaseTeam, 0);
        EXPECT_EQ(s->phaseX, 106496);
        EXPECT_EQ(s->shootoutKicks, 0);
    }
}

TEST_F(PeriodEndTest, TheMatchEndsWithTheLoadingScreenAndTheResultSounds) {
    GameStatics* s = statics();
    struct Case {
        jint period, goals0, goals1, lastSound;
    };
    for (const Case& c : {Case{2, 2, 1, 24}, Case{2, 0, 1, 16}, Case{5, 4, 3, 24}, Case{6, 0, 3, 16}}) {
        s->competitionType = c.period == 2 ? 1 : 2; // a league match, else a cup tie
        s->playedStep = 1;
        s->matchDayMode = 1;
        s->topState = core::kTopStateMatch;
        s->matchEndMarker = 0;
        s->matchLiveFlag = 1;
        s->matchPeriod = c.period;
        team(0)->goals = c.goals0;
        team(1)->goals = c.goals1;
        sounds.clear();
        ASSERT_EQ(ticksOfPhase9(), 1);
        EXPECT_EQ(s->topState, core::kTopStateSecondLoading);
        EXPECT_EQ(s->framesInState, 0);
        EXPECT_EQ(s->matchEndMarker, 106);
        EXPECT_EQ(s->matchLiveFlag, 0) << "the final whistle ends the live match";
        ASSERT_GE(sounds.size(), 2U);
        EXPECT_EQ(sounds[sounds.size() - 2], 2);
        EXPECT_EQ(sounds.back(), c.lastSound) << "period " << c.period;
    }
}

} // namespace
} // namespace game::testing
