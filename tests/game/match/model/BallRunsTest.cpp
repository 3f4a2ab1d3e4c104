// Runs to the ball: the run target, budget and kind planned on hand-filled ball paths, the ball
// player's hand-over with its offside candidate and run-kind draw, the pass target's lead, the
// frames of a run, the carried ball and the ball off each board.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "game/core/GameMath.h"
#include "game/match/MatchConstants.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallRuns.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class BallRunsTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(1138);
        GameStatics* s = statics();
        s->kickingTeam = -1;
    }
    // A straight path along +x from x0, step dx a tick, whose heights rise by up to `peak` and
    // fall back: entry i at height peak - |i - top| * fall (not below 0).
    static void fillPath(const jint x0, const jint dx, const jint top, const jint peak, const jint fall) {
        GameStatics* s = statics();
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = x0 + i * dx;
            (*s->ballPathY)[i] = 1000;
            const jint z = peak - (i > top ? i - top : top - i) * fall;
            (*s->ballPathZ)[i] = z > 0 ? z : 0;
        }
    }
};

TEST_F(BallRunsTest, PlannedRunsStopWhereTheBallComesDownOrLeaves) {
    GameStatics* s = statics();
    CTeam* t = team(0);
    // Rises to 10000 at entry 20, then falls 500 a tick: 3500 at 33, 3000 at 34, 2500 at 35.
    fillPath(0, 1000, 20, 10000, 500);
    struct Case {
        jint kind, index, entry, steps, passFlag;
    };
    for (const Case c : {Case{3, 5, 35, 3, 1}, Case{1, 5, 33, 4, 0}, Case{0, 5, 23, 3, 0},
                         Case{2, 5, 30, 2, 2}, Case{4, 5, 26, 3, 0}, Case{7, 5, 35, 3, 1},
                         Case{1, 0, 33, 4, 0}, Case{1, 25, 33, 4, 0}, Case{1, 34, 34, 4, 0}}) {
        s->ballPathIndex = c.index;
        t->planBallRun(c.kind);
        EXPECT_EQ(t->runTargetX, c.entry * 1000) << c.kind << " from " << c.index;
        EXPECT_EQ(t->runTargetY, 1000);
        EXPECT_EQ(t->runFaceX, t->runTargetX);
        EXPECT_EQ(t->runStepBudget, c.entry - c.index + 1) << c.kind << " from " << c.index;
        EXPECT_EQ(t->runSteps, c.steps) << c.kind;
        EXPECT_EQ(t->passFlag, c.passFlag) << c.kind;
        EXPECT_EQ(t->runKind, c.kind);
    }
    // A path already off the pitch: the entry of this tick, a budget of 1.
    fillPath(136000, 1000, 50, 10000, 100);
    s->ballPathIndex = 12;
    t->planBallRun(1);
    EXPECT_EQ(t->runTargetX, 136000 + 12000);
    EXPECT_EQ(t->runStepBudget, 1);
    // One that lands (height 0) without falling to the limit first keeps its highest point.
    fillPath(0, 1000, 3, 12000, 3000);
    s->ballPathIndex = 0;
    t->planBallRun(3);
    EXPECT_EQ(t->runTargetX, 3000); // falling 9000, 6000, 3000 stay above 2560; entry 7 is on the ground
}

TEST_F(BallRunsTest, ALoftedBallIsMetOnlyWhereItHasComeDownWithinReach) {
    GameStatics* s = statics();
    // Rises to 10000 at entry 20 and falls 500 a tick: from entry 14 (7000) on it is overhead
    // until entry 27 (6500), the first at 6,656 or lower on the way down. A runner who stands
    // under the flight.
    fillPath(0, 1000, 20, 10000, 500);
    s->ballPathIndex = 14;
    s->ball->setX(13000);
    s->ball->setY(1000);
    s->ball->aimX = 60000;
    s->ball->aimY = 1000;
    CPlayer* p = player(0, 9);
    p->setX(20000);
    p->setY(1000);
    struct Case {
        jint ballState;
        bool under;
    };
    for (const Case c : {Case{match::kBallRolling, true}, Case{match::kBallLofted, false},
                         Case{match::kBallLoftedHigh, false}}) {
        s->ballState = c.ballState;
        const match::BallInterception meet = match::interceptBallPath(p, 800);
        ASSERT_NE(meet.t, match::kNoInterception) << c.ballState;
        if (c.under) {
            // Along the ground he takes it at the first point he reaches, as it passes him.
            EXPECT_LE(meet.x, 20000) << c.ballState;
        } else {
            EXPECT_EQ(meet.x, 27000) << c.ballState;
            EXPECT_EQ(meet.t, 27 - 14 + 1) << c.ballState;
        }
    }
    // A lofted ball that lands at its aim without coming that low first is met nowhere on its
    // path (the runner goes to its aim instead).
    fillPath(0, 1000, 40, 30000, 500);
    s->ball->aimX = 45000;
    s->ballState = match::kBallLofted;
    EXPECT_EQ(match::interceptBallPath(p, 800).t, match::kNoInterception);
}

// Met nowhere, the scan leaves the pair that scaling the run to the last entry it asked about
// leaves: the last of the scan on the ground, the last low enough to take of a ball that goes
// on overhead.
TEST_F(BallRunsTest, AMissedInterceptionLeavesTheRunToTheLastEntryAskedAbout) {
    GameStatics* s = statics();
    struct Case {
        jint ballState, peak, lastAsked;
    };
    // The aim lies off the path, so the scan runs to entry 189. Rising 100 a tick to 20000 at
    // entry 189, the ball is low enough to be taken up to entry 55.
    for (const Case c : {Case{match::kBallRolling, 0, 189}, Case{match::kBallLofted, 20000, 55},
                         Case{match::kBallLoftedHigh, 20000, 55}}) {
        fillPath(0, 1000, 189, c.peak, 100);
        s->ballPathIndex = 0;
        s->ballState = c.ballState;
        s->ball->aimX = 0;
        s->ball->aimY = 500000;
        CPlayer* p = player(0, 9);
        p->setX(30000);
        p->setY(600000); // too far for any entry
        EXPECT_EQ(match::interceptBallPath(p, 800).t, match::kNoInterception) << c.ballState;
        const jint vx = s->vectorX;
        const jint vy = s->vectorY;
        core::scaleVectorTo(800, (*s->ballPathX)[c.lastAsked] - p->x, (*s->ballPathY)[c.lastAsked] - p->y);
        EXPECT_EQ(vx, s->vectorX) << c.ballState;
        EXPECT_EQ(vy, s->vectorY) << c.ballState;
    }
}

TEST_F(BallRunsTest, TheInterceptionEndsWhereTheFlightEndsOnThePathAsItIsNow) {
    GameStatics* s = statics();
    // Two paths from (0, 1000) with the same end, (147500, 1000): one straight on along x, 1000 a
    // tick, passing it into entry 148; one out at 5000 a tick, passing it into entry 30, then
    // turning off along y, 1000 a tick, away from it.
    const auto pathX = [](const bool turns, const jint i) { return turns ? std::min(i, 30) * 5000 : i * 1000; };
    const auto pathY = [](const bool turns, const jint i) { return turns && i > 30 ? 1000 + (i - 30) * 1000 : 1000; };
    // A runner out on the turn's line: far from the path along x, but on the way of the turned
    // ball, which reaches him after 59 ticks.
    CPlayer* p = player(0, 9);
    p->setX(150000);
    p->setY(60000);
    s->ball->aimX = 147500;
    s->ball->aimY = 1000;
    s->ballState = match::kBallRolling;
    struct Case {
        bool turns;
        jint index;
        bool met;
    };
    // Asked again and again, as the teams ask tick after tick: a path rewritten under the same
    // end, and a scan from the entry where the flight ended or past it, are each scanned as they
    // now are.
    for (const Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 10, false}, Case{true, 30, true},
                         Case{true, 35, true}, Case{true, 0, false}, Case{false, 0, true}, Case{false, 20, true}}) {
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = pathX(c.turns, i);
            (*s->ballPathY)[i] = pathY(c.turns, i);
        }
        s->ballPathIndex = c.index;
        s->ball->setX(pathX(c.turns, c.index) - 500);
        s->ball->setY(pathY(c.turns, c.index));
        const match::BallInterception meet = match::interceptBallPath(p, 800);
        EXPECT_EQ(meet.t != match::kNoInterception, c.met) << c.turns << " from " << c.index;
        if (c.met) {
            // Where the ball is at the tick he gets there.
            EXPECT_EQ(meet.x, pathX(c.turns, c.index + meet.t - 1)) << c.turns << " from " << c.index;
            EXPECT_EQ(meet.y, pathY(c.turns, c.index + meet.t - 1)) << c.turns << " from " << c.index;
        }
    }
}

TEST_F(BallRunsTest, ABackwardPassBecomesADrivenRunAndAForwardOneIsMetShort) {
    GameStatics* s = statics();
    CTeam* t = team(0);
    CPlayer* kicker = player(0, 6);
    s->teamBallPlayer[0] = kicker;
    s->kickingTeam = 0;
    fillPath(0, 1000, 20, 10000, 500);
    s->ballPathIndex = 5;
    kicker->setX(50000); // the ball comes down at 30000 (kind 2) behind him
    kicker->setY(1000);
    t->planBallRun(2);
    EXPECT_EQ(t->runKind, 1);
    EXPECT_EQ(t->passFlag, 0);
    EXPECT_EQ(t->runTargetX, 30000);
    kicker->setX(0);
    t->planBallRun(2);
    EXPECT_EQ(t->runKind, 2);
    EXPECT_EQ(t->passFlag, 2);
    EXPECT_EQ(t->runTargetX, 30000 - 6400);
    EXPECT_EQ(t->runFaceX, 30000);
    t->planBallRun(3);
    EXPECT_EQ(t->runTargetX, 35000 - 4352);
    // Not the kicking team: no turn-back, no pull-back.
    s->kickingTeam = 1;
    kicker->setX(50000);
    t->planBallRun(2);
    EXPECT_EQ(t->runKind, 2);
    EXPECT_EQ(t->runTargetX, 30000);
}

TEST_F(BallRunsTest, TakingTheBallMakesTheBallPlayerAndDrawsTheRunKind) {
    GameStatics* s = statics();
    fillPath(0, 1000, 20, 10000, 500);
    s->ballPathIndex = 0;
    s->ballState = match::kBallLofted;
    CPlayer* previous = player(0, 3);
    previous->controlled = 1;
    s->teamBallPlayer[0] = previous;
    // An offside receiver becomes the candidate.
    s->lastTouchPlayer = player(0, 4);
    CPlayer* p = player(0, 9);
    p->setX(100000);
    p->takeFlags[2] = 1;
    team(0)->passFlag = 2;
    p->takeBall();
    EXPECT_EQ(previous->controlled, 0);
    EXPECT_EQ(p->controlled, 1);
    EXPECT_EQ(p->ballFlagB, 1);
    EXPECT_EQ(p->takeCount, 1);
    EXPECT_EQ(p->takeFlags[2], 0);
    EXPECT_EQ(team(0)->passFlag, 0);
    EXPECT_EQ(s->teamBallPlayer[0].get(), p);
    EXPECT_EQ(s->offsidePlayer.get(), p);
    // A controlled player takes nothing again.
    s->offsidePlayer = nullptr;
    p->takeBall();
    EXPECT_EQ(s->offsidePlayer.get(), nullptr);

    // The draw on a planned run: about a fifth long runs for the kicking team, a tenth driven
    // ones for the other; none after a keeper's touch.
    struct Case {
        jint side, kicking, lastSide, lastSlot, kind, lowest, highest;
    };
    for (const Case c : {Case{0, 0, 0, 4, 4, 25, 60}, Case{1, 0, 0, 4, 1, 8, 35}, Case{0, 0, 0, 0, 4, 0, 0},
                         Case{1, 0, 0, 0, 1, 0, 0}}) {
        s->kickingTeam = c.kicking;
        s->lastTouchPlayer = player(c.lastSide, c.lastSlot);
        jint hits = 0;
        for (jint n = 0; n < 200; ++n) {
            CPlayer* taker = player(c.side, 5);
            taker->controlled = 0;
            taker->setX(0);
            team(c.side)->runActive = 1;
            taker->takeBall();
            hits += team(c.side)->runKind == c.kind ? 1 : 0;
        }
        EXPECT_GE(hits, c.lowest) << c.side << " " << c.lastSlot;
        EXPECT_LE(hits, c.highest) << c.side << " " << c.lastSlot;
    }
    // The other team's runs in the shooting zone are never driven.
    s->kickingTeam = 0;
    s->lastTouchPlayer = player(0, 4);
    for (jint n = 0; n < 50; ++n) {
        CPlayer* taker = player(1, 5);
        taker->controlled = 0;
        taker->setX(-110000); // team 1 attacks -x
        team(1)->runActive = 1;
        taker->takeBall();
        EXPECT_EQ(team(1)->runKind, 0);
    }
}

TEST_F(BallRunsTest, APassLeadsTheFirstAttacker) {
    GameStatics* s = statics();
    CPlayer* passer = player(0, 6);
    CPlayer* attacker = player(0, 10);
    attacker->setX(40000);
    attacker->setY(-5000);
    s->carrierStage = 3;
    passer->setPassTarget(10000, 2000, -1);
    EXPECT_EQ(passer->order, 2);
    EXPECT_EQ(passer->targetX, 10000 + 25600);
    EXPECT_EQ(passer->targetY, 2000);
    EXPECT_EQ(passer->orderMode, -1);
    s->carrierStage = 0;
    passer->setPassTarget(10000, 2000, 3);
    EXPECT_EQ(passer->targetX, 10000);
    EXPECT_EQ(passer->orderMode, 3);
    s->firstAttacker[0] = attacker;
    for (jint n = 0; n < 20; ++n) {
        passer->setPassTarget(10000, 2000, -1);
        EXPECT_TRUE(passer->targetX == 40000 + 23040 || passer->targetX == 40000 + 30720) << passer->targetX;
        EXPECT_EQ(passer->targetY, -5000);
    }
    // The second team leads towards -x; outside open play there is no lead.
    CPlayer* other = player(1, 6);
    s->carrierStage = 4;
    other->setPassTarget(0, 0, -1);
    EXPECT_EQ(other->targetX, -25600);
    s->matchPhase = 3;
    other->setPassTarget(0, 0, -1);
    EXPECT_EQ(other->targetX, 0);
}

TEST_F(BallRunsTest, StepsToReachCountsFramesAndGivesUpAtThePathsLength) {
    EXPECT_EQ(match::stepsToReach(835, 0, 0, 500, 0), 0);
    EXPECT_EQ(match::stepsToReach(0, 0, 0, 40000, 0), 200);
    EXPECT_EQ(match::stepsToReach(-300, 0, 0, 40000, 0), 200);
    EXPECT_EQ(match::stepsToReach(0, 0, 0, 200, 0), 0);
    // 835 along +x: a step of 856 (835, rescaled 1565 / 1526), arriving within 690.
    EXPECT_EQ(match::stepsToReach(835, 0, 0, 40000, 0), 46);
    EXPECT_EQ(match::stepsToReach(835, 0, 0, 400000, 0), 200);
    const jint down = match::stepsToReach(835, 0, 0, 0, 40000);
    EXPECT_GT(down, 30);
    EXPECT_LT(down, 60);
}

// The count taken one step at a time, as a run is planned: the same set-up, then every step.
jint stepsOneByOne(const jint speed, const jint x0, const jint y0, const jint x1, const jint y1, const jint limit) {
    GameStatics* s = statics();
    jint r = (speed >> 1) + 256;
    core::scaleVectorTo(speed, x1 - x0, y1 - y0);
    jint vx = s->vectorX;
    jint vy = s->vectorY;
    const jint length = core::approxPitchDistance(vx, vy);
    if (length != 0) {
        const jint step = (speed * 480) >> 8;
        vx = runtime::idiv(vx * step, length);
        vy = runtime::idiv(vy * step, length);
        r = runtime::idiv(step * r, length);
    }
    jint n = 0;
    for (jint x = x0, y = y0; core::approxDistance(x1 - x, y1 - y) > r && n < std::min(limit, 200); ++n) {
        x += vx;
        y += vy;
    }
    return n;
}

TEST_F(BallRunsTest, StepsToReachCountsAsStepByStepInEveryDirectionAndAtEveryLimit) {
    for (const jint speed : {-300, 0, 1, 90, 835, 1500, 6000}) {
        for (jint dx = -290000; dx <= 290000; dx += 14500) {
            for (jint dy = -190000; dy <= 190000; dy += 9500) {
                for (const jint limit : {1, 9, 46, 200, 700}) {
                    const jint x0 = 3000 - dy / 7;
                    const jint y0 = -1200 + dx / 5;
                    ASSERT_EQ(match::stepsToReach(speed, x0, y0, x0 + dx, y0 + dy, limit),
                              stepsOneByOne(speed, x0, y0, x0 + dx, y0 + dy, limit))
                        << speed << " " << dx << " " << dy << " " << limit;
                }
            }
        }
    }
}

TEST_F(BallRunsTest, TheReachBoundTurnsAwayOnlyTargetsTheRunCannotReachInTime) {
    jint turnedAway = 0;
    jint outOfReach = 0;
    for (const jint speed : {-300, 0, 15, 16, 90, 400, 835, 1023, 1024, 6000}) {
        const match::RunReachBound bound(speed);
        for (jint dx = -300000; dx <= 300000; dx += 3700) {
            for (jint dy = -200000; dy <= 200000; dy += 2900) {
                for (const jint t : {1, 2, 9, 46, 120, 190, 200, 201}) {
                    const jint steps = match::stepsToReach(speed, 100, -50, 100 + dx, dy - 50, t);
                    // Outside 16 .. 1023 it turns nothing away.
                    outOfReach += steps >= t && speed >= 16 && speed <= 1023 ? 1 : 0;
                    if (bound.outOfReach(dx, dy, t)) {
                        ++turnedAway;
                        ASSERT_GE(steps, t) << speed << " " << dx << " " << dy << " " << t;
                    }
                }
            }
        }
    }
    // It is a cut only if it turns away most of what is out of reach at a player's speeds.
    EXPECT_GT(turnedAway, outOfReach / 2);
}

// The interception scan against the plain walk it stands for: every entry from the current one
// counted with stepsToReach, the first reached in fewer ticks than the ball taken, and the pair
// scaleVectorTo leaves for the last entry counted. Paths on the ground and in the air, near the
// runner and far off (past the bound's size limit), from several entries, at speeds inside and
// outside those the bound turns entries away for.
TEST_F(BallRunsTest, TheInterceptionScanGivesWhatCountingEveryEntryGives) {
    GameStatics* s = statics();
    std::mt19937 random(4242);
    const auto draw = [&](const jint lo, const jint hi) { return std::uniform_int_distribution<jint>(lo, hi)(random); };
    CPlayer* p = player(0, 9);
    s->ball->aimX = 0;
    s->ball->aimY = 3000000; // off every path: the flight never ends early
    jint met = 0;
    for (jint round = 0; round < 400; ++round) {
        const bool far = round % 5 == 4;
        jint x = far ? draw(-1100000, 1100000) : draw(-130000, 130000);
        jint y = far ? draw(-1100000, 1100000) : draw(-85000, 85000);
        jint vx = draw(-3000, 3000);
        jint vy = draw(-2000, 2000);
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = x;
            (*s->ballPathY)[i] = y;
            (*s->ballPathZ)[i] = draw(0, 9000);
            x += vx;
            y += vy;
            vx = vx * 15 / 16 + draw(-60, 60);
            vy = vy * 15 / 16 + draw(-60, 60);
        }
        s->ballPathIndex = draw(0, 195);
        s->ballState = round % 3 == 0 ? match::kBallLofted : (round % 3 == 1 ? match::kBallSent : match::kBallRolling);
        p->setX((*s->ballPathX)[draw(0, 199)] + draw(-40000, 40000));
        p->setY((*s->ballPathY)[draw(0, 199)] + draw(-30000, 30000));
        const jint speeds[] = {draw(16, 1023), draw(300, 900), 12, 1400};
        const jint speed = speeds[round % 4];
        const jint lowest = round % 7 == 0 ? 2000 : 0;
        s->vectorX = 77;
        s->vectorY = -77;
        const match::BallInterception meet = match::interceptBallPath(p, speed, lowest);
        const jint gotX = s->vectorX;
        const jint gotY = s->vectorY;
        // The plain walk.
        const bool lofted = s->ballState == match::kBallLofted;
        const jint first = s->ballPathIndex;
        match::BallInterception want;
        s->vectorX = 77;
        s->vectorY = -77;
        for (jint j = first; j <= 189; ++j) {
            const jint z = (*s->ballPathZ)[j];
            if (lofted && (z > 6656 || z < lowest)) {
                continue;
            }
            const jint t = j - first + 1;
            if (match::stepsToReach(speed, p->x, p->y, (*s->ballPathX)[j], (*s->ballPathY)[j], t) < t) {
                want.t = t;
                want.x = (*s->ballPathX)[j];
                want.y = (*s->ballPathY)[j];
                break;
            }
        }
        ASSERT_EQ(meet.t, want.t) << round;
        ASSERT_EQ(meet.x, want.x) << round;
        ASSERT_EQ(meet.y, want.y) << round;
        ASSERT_EQ(gotX, s->vectorX) << round;
        ASSERT_EQ(gotY, s->vectorY) << round;
        met += meet.t != match::kNoInterception ? 1 : 0;
    }
    // Both outcomes are tried often.
    EXPECT_GT(met, 60);
    EXPECT_LT(met, 340);
}

TEST_F(BallRunsTest, TheCarriedBallStaysAtHisFeet) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 5);
    p->setX(10000);
    p->setY(2000);
    p->setVx(1000);
    p->direction = 2;
    match::Actor* ball = s->ball;
    match::placeBall(9000, 2000);
    s->matchTicks = 50;
    s->ballArrivalTick = 54;
    EXPECT_EQ(p->carryBall(), match::kBallSent);
    EXPECT_EQ(ball->vx, (10000 + 1000 + 1280 - 9000) / 4);
    EXPECT_EQ(s->ballArrivalTick, 54);
    s->matchTicks = 54;
    ball->setVz(300);
    ball->ax = 7;
    p->handicapLevel = 0;
    EXPECT_EQ(p->carryBall(), match::kBallSent);
    EXPECT_EQ(ball->x, 10000 + 1232);
    EXPECT_EQ(ball->y, 2000);
    EXPECT_EQ(ball->vx, 1000);
    EXPECT_EQ(ball->vz, -300);
    EXPECT_EQ(ball->ax, 0);
    EXPECT_EQ(s->ballState, match::kBallSent);
    // Outside open play the ball keeps its point.
    s->matchPhase = 4;
    p->handicapLevel = 3;
    ball->setX(0);
    p->carryBall();
    EXPECT_EQ(ball->x, 0);
}

TEST_F(BallRunsTest, TheBallComesBackOffEveryBoard) {
    GameStatics* s = statics();
    match::Actor* ball = s->ball;
    struct Case {
        const char* board;
        jint x, y, vx, vy;
    };
    for (const Case c : {Case{"far side", 0, 101000, 300, 2000}, Case{"near side", 0, -93500, -300, -2000},
                         Case{"+x end", 149500, 0, 2000, 300}, Case{"-x end", -146700, 0, -2000, 300}}) {
        match::placeBall(c.x, c.y);
        ball->setZ(100);
        ball->setVx(c.vx);
        ball->setVy(c.vy);
        s->ballState = match::kBallRolling;
        s->ballPathIndex = 9;
        match::ballHitsBoards(ball);
        EXPECT_EQ(s->ballState, match::kBallRebounding) << c.board;
        EXPECT_EQ(s->ballPathIndex, 0) << c.board << ": the path is planned afresh";
        const bool alongY = c.board[0] != '+' && c.board[0] != '-';
        EXPECT_EQ(ball->vx, (alongY ? c.vx : -c.vx) * 200 >> 8) << c.board;
        EXPECT_EQ(ball->vy, (alongY ? -c.vy : c.vy) * 200 >> 8) << c.board;
        for (jint tick = 0; tick < 5; ++tick) {
            ball->setX(ball->x + ball->vx);
            ball->setY(ball->y + ball->vy);
            EXPECT_GT(ball->x, -148224) << c.board;
            EXPECT_LT(ball->x, 151040) << c.board;
            EXPECT_GT(ball->y, -94976) << c.board;
            EXPECT_LT(ball->y, 102400) << c.board;
        }
    }
    // Moving away from a board, or short of its trigger line, nothing happens.
    match::placeBall(0, 101000);
    ball->setVy(-500);
    s->ballState = match::kBallRolling;
    match::ballHitsBoards(ball);
    EXPECT_EQ(s->ballState, match::kBallRolling);
    match::placeBall(0, 80000);
    ball->setVy(30000);
    s->ballState = match::kBallRolling;
    match::ballHitsBoards(ball);
    EXPECT_EQ(s->ballState, match::kBallRolling);
}

} // namespace
} // namespace game::testing
