// One player tick: the dispatch over actions 0..16 and the orders that share the common step,
// players out of play left alone, the touchline figures only looping their animation, the
// possession counters, the marking run's stop and its hurry rule, the ball-watch case, the
// pass-table check and the goalkeeper's reaction draws.
#include <gtest/gtest.h>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/TickSteps.h"
#include "game/match/model/Ball.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class PlayerTickTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(5165);
        GameStatics* s = statics();
        newMatchStats();
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < 18; ++i) {
                CPlayer* p = player(t, i);
                p->setX((t == 0 ? -1 : 1) * 60000);
                p->setY(-60000 + 6000 * i);
                p->distanceToBall = 300000;
                p->direction = 2;
                p->wantedDirection = 2;
                p->defaultDirection = 2;
            }
        }
        s->sidelineActors = runtime::newObjectArray(2, runtime::kCPlayer);
        for (jint i = 0; i < 2; ++i) {
            (*s->sidelineActors)[i] = runtime::newObject<CPlayer>();
        }
        s->matchTicks = 1000;
        match::placeBall(0, 80000);
        p = player(0, 6);
    }
    CPlayer* p = nullptr;
};

// Every action with its pose run out, nobody on the ball: the action each handler leaves.
TEST_F(PlayerTickTest, EachActionGroupHasItsOwnStep) {
    struct Case {
        jint action;
        jint order;
        jint after;
    };
    const Case cases[] = {
        {0, 0, 0},   // stands: idle
        {1, 0, 0},   // moving without an order: idle
        {2, 0, 9},   // the kicks: contact, then the recovery once the pose has run out
        {3, 0, 9},  {4, 0, 9},
        {5, 0, 9},   // the tackle's challenge, then the recovery
        {6, 0, 9},   // the slide
        {7, 0, 9},   // the save ends: not a save state, so the recovery
        {8, 0, 9},   // the strike
        {9, 0, 12},  // the recovery is over: he gets up
        {10, 0, 0},  // the turn: stands
        {11, 0, 0},  // a held pose: stands
        {12, 0, 0},  // got up: stands
        {13, 0, 1},  // the follow goes on as a move
        {14, 0, 0},  // lets the ball go and stands
        {15, 0, 15}, // above 14: nothing
        {16, 0, 16},
    };
    for (const Case& c : cases) {
        restart();
        p->action = c.action;
        p->order = c.order;
        p->animLoops = 0;
        p->animFinished = 1;
        p->recoverEndTime = 900;
        match::updatePlayerTick(p);
        EXPECT_EQ(p->action, c.after) << "action " << c.action;
    }
    // Action 14 lets the ball go first.
    restart();
    p->takePossession();
    p->action = 14;
    p->animLoops = 0;
    p->animFinished = 0;
    match::updatePlayerTick(p);
    EXPECT_EQ(statics()->ballHolder.get(), nullptr);
    EXPECT_EQ(p->action, 14);
    // A recovery still running keeps him down.
    restart();
    p->action = 9;
    p->recoverEndTime = 1001;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->action, 9);
}

// An opposing holder on the ball 1,200 units in front of p, who faces him: p can challenge him.
class PlayerTickChallengeTest : public PlayerTickTest {
protected:
    void SetUp() override {
        PlayerTickTest::SetUp();
        holder = player(1, 9);
        holder->setX(0);
        holder->setY(0);
        holder->action = 1;
        holder->direction = 2;
        match::placeBall(0, 0);
        holder->takePossession();
        p->setX(1200);
        p->setY(0);
        p->direction = 6;
        p->wantedDirection = 6;
        p->defaultDirection = 6;
        p->distanceToBall = 1200;
        p->reactionTime = 5;
    }
    // A seed whose first draw of the standing challenge's chance does (or does not) go in.
    static jlong seedWhereChallengeGoesIn(const bool goesIn) {
        for (jlong seed = 1;; ++seed) {
            statics()->gameRandom->setSeed(seed);
            const bool wins = core::randomRange(0, match::kStandChallengeDraw) < match::kStandChallengeChance;
            if (wins == goesIn) {
                return seed;
            }
        }
    }
    CPlayer* holder = nullptr;
};

// The free player's dispatch in its order: the save order, then the chance to challenge (order 5
// the tackle, 6 the slide, any other order the standing challenge on its draw), then the pending
// turn, then the order's own step. Which routine ran shows in the action and the pose it left.
TEST_F(PlayerTickChallengeTest, TheChallengeComesAfterTheSaveAndBeforeTheTurnAndTheOrder) {
    struct Case {
        const char* name;
        jint order;
        bool mateHolds;    // the holder plays for p's team: no chance to challenge
        bool turnPending;  // wantedDirection differs from direction
        bool drawGoesIn;   // the standing challenge's draw
        jint action;       // what p is doing after the tick
        jint state;        // his pose (-1 not checked)
        jint tackles;      // his team's tackle count
    };
    const Case cases[] = {
        {"the save order comes first", 7, false, false, true, 7, -1, 0},
        {"order 5: the tackle, a slide along his facing", 5, false, true, false, 5, 14, 1},
        {"order 6: the sliding challenge", 6, false, true, false, 6, 90, -1},
        {"order 0, the draw goes in: the standing challenge", 0, false, true, true, 5, 90, -1},
        {"order 0, the draw stays out: the pending turn", 0, false, true, false, 1, -1, 0},
        {"order 0, the draw stays out, no turn: his order's step", 0, false, false, false, 0, 0, 0},
        {"a team-mate holds the ball: the pending turn", 5, true, true, true, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.mateHolds) {
            holder = player(0, 9);
            holder->setX(0);
            holder->setY(0);
            holder->takePossession();
        }
        p->order = c.order;
        p->wantedDirection = c.turnPending ? 2 : 6;
        statics()->gameRandom->setSeed(seedWhereChallengeGoesIn(c.drawGoesIn));
        match::updatePlayerTick(p);
        if (c.action == 1) {
            // The turn step: a turn pose (4 or 5 without the ball), not a challenge.
            EXPECT_TRUE(p->state == 4 || p->state == 5) << p->state;
            EXPECT_NE(p->action, 5);
            EXPECT_NE(p->action, 6);
        } else {
            EXPECT_EQ(p->action, c.action);
        }
        if (c.state >= 0) {
            EXPECT_EQ(p->state, c.state);
        }
        if (c.tackles >= 0) {
            EXPECT_EQ(team(0)->tackleCount, c.tackles);
        }
    }
}

// A standing challenge at order 0 decides on the tick it goes in: the holder is felled, poked off
// the ball or fouled; the tackle at order 5 only sets the tackle flag on that tick.
TEST_F(PlayerTickChallengeTest, AStandingChallengeIsDecidedOnTheTickItGoesIn) {
    statics()->gameRandom->setSeed(seedWhereChallengeGoesIn(true));
    match::updatePlayerTick(p);
    ASSERT_EQ(p->action, 5);
    EXPECT_EQ(statics()->tackleFlag, 1);
    EXPECT_EQ(team(0)->tackleCount, 1) << "a challenge, clean or a foul, counts once";
    restart();
    p->order = 5;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->state, 14) << "the tackle's slide";
    EXPECT_EQ(statics()->ballHolder.get(), holder) << "the slide decides on its own later frames";
}

// A receiver far from the challenger (the pass still on its way) is out of every challenge's
// reach: neither the chance to go in nor a challenge under way fouls or fells him.
TEST_F(PlayerTickChallengeTest, AFarReceiverIsNeitherFouledNorFelled) {
    GameStatics* s = statics();
    holder->dropPossession();
    holder->setX(20000);
    holder->state = 1;
    s->receivingPlayer = holder;
    match::placeBall(600, 0);
    for (jlong seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        s->gameRandom->setSeed(seed);
        p->order = 0;
        p->action = 1;
        p->animLoops = 1;
        match::updatePlayerTick(p);
        EXPECT_NE(p->action, 5) << "no standing challenge goes in";
        // A challenge already under way.
        p->action = 5;
        p->animFinished = 0;
        s->tackleFlag = 0;
        p->challenge();
        EXPECT_EQ(holder->state, 1) << "the receiver stays on his feet";
        EXPECT_EQ(team(0)->foulCount, 0);
        EXPECT_EQ(s->matchPhase, 0);
    }
}

TEST_F(PlayerTickTest, OrdersSevenNineTenAndTwelveShareTheCommonStep) {
    // The common step holds the order until its time runs out, then stands; order 7 is the save,
    // which the free player's step starts before any order step.
    for (const jint order : {9, 10, 12}) {
        restart();
        p->order = order;
        p->orderEndTime = 1001;
        match::updatePlayerTick(p);
        EXPECT_EQ(p->order, order);
        p->orderEndTime = 1000;
        match::updatePlayerTick(p);
        EXPECT_EQ(p->order, 0) << order;
        EXPECT_EQ(p->action, 0);
    }
    restart();
    p->order = 7;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->action, 7);
    // A pose that may not be broken off waits.
    restart();
    p->order = 9;
    p->orderEndTime = 0;
    p->animLoops = 0;
    p->animFinished = 0;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->order, 9);
}

// A free player's look at a held ball starts nothing, but a wall stands only while the
// restart's taker holds the ball.
TEST_F(PlayerTickTest, AHeldBallEndsTheWallOnceTheTakerHasLetItGo) {
    struct Case {
        jint holderSlot, wallBefore, wallAfter;
    };
    const Case cases[] = {{4, 4, 4}, {6, 4, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        restart();
        GameStatics* s = statics();
        s->restartActor = player(1, 4);
        s->ballHolder = player(1, c.holderSlot);
        s->wallSize = c.wallBefore;
        p->distanceToBall = 100;
        match::updatePlayerTick(p);
        EXPECT_EQ(s->wallSize, c.wallAfter) << c.holderSlot << " " << c.wallBefore;
        EXPECT_EQ(s->ballHolder.get(), player(1, c.holderSlot));
        EXPECT_EQ(p->hasBall, 0);
    }
}

TEST_F(PlayerTickTest, APlayerOutOfPlayIsNotUpdated) {
    GameStatics* s = statics();
    p->outOfPlay = 1;
    p->action = 9;
    p->recoverEndTime = 0;
    p->takePossession();
    p->trailTick = 5;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->action, 9);
    EXPECT_EQ(s->holdTicks, 0);
    EXPECT_EQ(p->trailTick, 5);
}

TEST_F(PlayerTickTest, TheTouchlineFiguresOnlyLoopTheirAnimation) {
    GameStatics* s = statics();
    auto* figure = static_cast<CPlayer*>((*s->sidelineActors)[1]);
    figure->action = 9;
    figure->recoverEndTime = 0;
    figure->animLoops = 0;
    figure->anim = 3;
    s->lastTouchPlayer = figure;
    match::updatePlayerTick(figure);
    EXPECT_EQ(figure->anim, 258);
    EXPECT_EQ(figure->animLoops, 1);
    EXPECT_EQ(figure->action, 9);
    EXPECT_EQ(s->touchTicks, 0);
    // Running already, the animation is not restarted.
    figure->frame = 3;
    match::updatePlayerTick(figure);
    EXPECT_EQ(figure->frame, 3);
}

TEST_F(PlayerTickTest, TheHolderCountsHoldTicksAndTheLastToucherTouchTicks) {
    GameStatics* s = statics();
    CPlayer* other = player(1, 4);
    p->takePossession();
    s->holdTicks = 0;
    s->touchTicks = 0;
    p->animLoops = 0; // his pose runs on: nothing but the counters
    match::updatePlayerTick(p);
    match::updatePlayerTick(p);
    EXPECT_EQ(s->holdTicks, 2);
    EXPECT_EQ(s->touchTicks, 0);
    p->dropPossession();
    EXPECT_EQ(s->lastTouchPlayer.get(), p);
    match::updatePlayerTick(p);
    other->animLoops = 0;
    match::updatePlayerTick(other);
    EXPECT_EQ(s->holdTicks, 2);
    EXPECT_EQ(s->touchTicks, 1);
}

TEST_F(PlayerTickTest, AMarkerStopsAtHisPointOrRunsHurriedOnlyAfterAFarOpponentRunningHisWay) {
    CPlayer* o = player(1, 8);
    o->setX(p->x + 20000);
    o->setY(p->y);
    p->assignment = 0;
    p->markSlot = 8;
    team(0)->interceptPoint(6, 8);
    const jint ix = statics()->interceptX;
    const jint iy = statics()->interceptY;
    const jint towards = match::directionFromVector(ix - p->x, iy - p->y);
    struct Case {
        jint gap;      // the opponent's x beyond the marker
        jint facing;   // the opponent's facing relative to the marker's way to the point
        bool hurried;
    };
    for (const Case c : {Case{20000, 0, true}, Case{20000, 1, true}, Case{20000, 3, false}, Case{2047, 0, false}}) {
        restart();
        o = player(1, 8);
        o->setX(p->x + c.gap);
        o->setY(p->y);
        o->direction = (towards + c.facing) & 7;
        p->assignment = 0;
        p->markSlot = 8;
        p->arrivalRadius = 0;
        p->animLoops = 0; // the marking run alone
        match::updatePlayerTick(p);
        EXPECT_EQ(p->order, 1) << c.gap << " " << c.facing;
        EXPECT_EQ(p->forcedRun != 0, c.hurried) << c.gap << " " << c.facing;
    }
    // Within his marking radius he stops and takes the opponent's facing.
    restart();
    o = player(1, 8);
    o->setX(p->x + 20000);
    o->setY(p->y);
    o->direction = 5;
    p->assignment = 0;
    p->markSlot = 8;
    p->order = 1;
    p->arrivalRadius = 1 << 20;
    p->animLoops = 0;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->order, 0);
    EXPECT_EQ(p->direction, 5);
    EXPECT_EQ(p->wantedDirection, 5);
    // Without the switch on, nothing.
    restart();
    p->assignment = -1;
    p->markSlot = 8;
    p->animLoops = 0;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->order, 0);
}

TEST_F(PlayerTickTest, ABallWatcherOnlyFacesTheBallAndNotesIt) {
    GameStatics* s = statics();
    p->watchBall = 1;
    p->action = 9;
    p->recoverEndTime = 0;
    p->distanceToBall = 12799;
    p->aimX = 5;
    match::placeBall(p->x, p->y + 10000); // straight down the screen: direction 4
    match::updatePlayerTick(p);
    EXPECT_EQ(p->direction, 4);
    EXPECT_EQ(p->wantedDirection, 4);
    EXPECT_EQ((*team(0)->flagPerPlayer)[6], 1);
    EXPECT_EQ(p->aimX, 0);
    EXPECT_EQ(p->action, 9); // nothing else
    // A high ball: the header pose, and a ready flag notes it too.
    restart();
    p->watchBall = 1;
    p->readyFlag = 1;
    match::placeBall(p->x, p->y + 10000);
    s = statics();
    s->ball->setZ(2561);
    match::updatePlayerTick(p);
    EXPECT_EQ(p->state, 13);
    EXPECT_EQ((*team(0)->flagPerPlayer)[6], 1);
}

TEST_F(PlayerTickTest, ThePassTableSetsTheReadyFlagOrCompletesThePassOnce) {
    p->takePossession();
    p->passReceive = 1;
    p->state = 159;
    p->animLoops = 0;
    (*team(0)->table19)[6] = -1;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->readyFlag, 1);
    // An entry naming a team-mate: the pass to him, ordered once.
    restart();
    p->takePossession();
    p->passReceive = 1;
    p->state = 160;
    p->animLoops = 0;
    (*team(0)->table19)[6] = 9;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->action, 2);
    EXPECT_EQ((*team(0)->table19)[6], -1);
    // Outside states 158..161 nothing is checked.
    restart();
    p->takePossession();
    p->passReceive = 1;
    p->state = 157;
    p->animLoops = 0;
    (*team(0)->table19)[6] = -1;
    match::updatePlayerTick(p);
    EXPECT_EQ(p->readyFlag, 0);
}

TEST_F(PlayerTickTest, TheKeepersReactionDrawsAtMostFourNumbersInHisArea) {
    // The keeper of team 0 (attacking +x) inside his area, an opponent on the ball near him.
    CPlayer* keeper = player(0, 0);
    CPlayer* holder = player(1, 9);
    jint reacted = 0;
    for (jint n = 0; n < 40; ++n) {
        restart();
        keeper = player(0, 0);
        holder = player(1, 9);
        keeper->setX(-125000);
        keeper->setY(0);
        keeper->direction = 2;
        keeper->wantedDirection = 2;
        keeper->handlingLevel = 0;
        holder->setX(-110000);
        holder->setY(10000);
        match::placeBall(holder->x, holder->y);
        holder->takePossession();
        seedRandom(300 + n);
        auto* copy = runtime::newObject<runtime::java_util_Random>(300 + n);
        match::updatePlayerTick(keeper);
        // Count the draws the tick made against a copy of the generator.
        jint draws = 0;
        const jint next = statics()->gameRandom->nextInt();
        while (draws < 6 && copy->nextInt() != next) {
            ++draws;
        }
        EXPECT_GE(draws, 2) << n;
        EXPECT_LE(draws, 4) << n;
        if (keeper->wantedDirection != 2 || keeper->direction != 2) {
            ++reacted;
        }
        if (keeper->order == 0 && keeper->wantedDirection != 2) {
            EXPECT_EQ(keeper->wantedDirection, match::directionFromVector(holder->x - keeper->x, holder->y - keeper->y));
        }
    }
    EXPECT_GT(reacted, 0);
    EXPECT_LT(reacted, 40);
    // Outside his area, or with a team-mate on the ball, he draws nothing.
    for (const bool outside : {true, false}) {
        restart();
        keeper = player(0, 0);
        keeper->setX(outside ? -60000 : -125000);
        keeper->setY(0);
        CPlayer* carrier = outside ? player(1, 9) : player(0, 9);
        carrier->setX(-110000);
        carrier->setY(10000);
        match::placeBall(carrier->x, carrier->y);
        carrier->takePossession();
        seedRandom(5);
        const jint next = runtime::newObject<runtime::java_util_Random>(5)->nextInt();
        match::updatePlayerTick(keeper);
        EXPECT_EQ(statics()->gameRandom->nextInt(), next) << outside;
    }
}

// No team plan orders a keeper to tackle: his chance at an opposing holder within the tackle's
// reach in his own area is the tackle, a save from it at the holder's feet whose first frames
// challenge the holder. Outside his area, or with the holder out of reach or a team-mate, he
// makes none.
TEST_F(PlayerTickTest, AKeeperMeetingATackleChanceInHisAreaSavesFromTheTackle) {
    struct Case {
        const char* name;
        jint keeperX;
        jint apart; // the holder's distance from the keeper, along y
        bool mateHolds;
        bool saves;
    };
    const Case cases[] = {
        {"in his area, the holder 1,200 off", -125000, 1200, false, true},
        {"outside his area", -60000, 1200, false, false},
        {"the holder beyond the tackle's reach", -125000, 3000, false, false},
        {"a team-mate on the ball", -125000, 1200, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameStatics* s = statics();
        CPlayer* keeper = player(0, 0);
        CPlayer* holder = c.mateHolds ? player(0, 9) : player(1, 9);
        keeper->setX(c.keeperX);
        keeper->setY(0);
        keeper->order = 0;
        keeper->action = 0;
        keeper->animLoops = 1;
        keeper->distanceToBall = c.apart;
        holder->setX(c.keeperX);
        holder->setY(c.apart);
        holder->action = 1;
        holder->direction = 6;
        match::placeBall(holder->x, holder->y);
        holder->takePossession();
        seedRandom(11);
        match::updatePlayerTick(keeper);
        if (!c.saves) {
            EXPECT_NE(keeper->action, 7);
            continue;
        }
        ASSERT_EQ(keeper->action, 7);
        EXPECT_TRUE(keeper->state == 103 || keeper->state == 104) << keeper->state;
        EXPECT_EQ(s->saveMode, -2);
        // The dive's first frame challenges the holder: decided once, he loses the ball (felled,
        // poked off it or fouled).
        match::updatePlayerTick(keeper);
        EXPECT_EQ(s->tackleFlag, 1);
        EXPECT_TRUE(s->ballHolder.get() != holder || s->matchPhase != 0);
    }
}

} // namespace
} // namespace game::testing
