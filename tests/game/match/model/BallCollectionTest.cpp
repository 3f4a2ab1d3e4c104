// The ball collection test: the edge of collecting at once (1792 against 1793), who is locked
// out (a holder, the toucher and his opponents for three ticks, a receiving team-mate, the wall,
// a restart, a ball in the goal), the path tests, and the reach branches that start a reaction and
// answer false.
#include <gtest/gtest.h>

#include "game/match/MatchConstants.h"
#include "game/match/model/Ball.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class BallCollectionTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(2141);
        GameStatics* s = statics();
        s->touchTicks = 10;
        // The ball at the centre spot flying along +x, its path 1000 a tick at height z.
        match::placeBall(0, 0);
        s->ballState = match::kBallLofted;
        fillPath(0);
    }
    static void fillPath(const jint z) {
        GameStatics* s = statics();
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = i * 1000;
            (*s->ballPathY)[i] = 0;
            (*s->ballPathZ)[i] = z;
        }
        s->ballPathIndex = 10;
    }
    // Whether p started a reaction (every reaction gives an order); the scene is then set back to
    // a loose ball and a player without an order.
    static bool reacted(CPlayer* p) {
        const bool started = p->order != 0;
        statics()->ballHolder = nullptr;
        p->hasBall = 0;
        p->order = 0;
        p->action = 0;
        return started;
    }
    // The team logic's FOLLOW UP commands, and the queue left empty.
    static constexpr jint kFollowUpPass = 10;
    static constexpr jint kFollowUpShot = 11;
    static constexpr jint kNoCommand = -1;
    // Player `slot` of t is given the command, as the team logic gives it.
    static void give(CTeam* t, const jint slot, const jint command, const jint x, const jint y) {
        if (command == kNoCommand) {
            return;
        }
        t->clearCommandQueues();
        t->queueCommand(slot, command, x, y, 0);
        t->retireCommand(slot);
    }
    // Player `slot` of side at (x, y), distanceToBall d.
    static CPlayer* at(const jint side, const jint slot, const jint x, const jint y, const jint d) {
        CPlayer* p = player(side, slot);
        p->setX(x);
        p->setY(y);
        p->distanceToBall = d;
        return p;
    }
};

TEST_F(BallCollectionTest, CollectsAtOnceWithin1792UnderFootHeight) {
    GameStatics* s = statics();
    s->ball->setZ(6656);
    // Off the path (y 5000), so only the distance can give it.
    EXPECT_TRUE(at(0, 5, 0, 5000, 1792)->canCollectBall());
    EXPECT_FALSE(at(0, 5, 0, 5000, 1793)->canCollectBall());
    s->ball->setZ(6657);
    EXPECT_FALSE(at(0, 5, 0, 5000, 1792)->canCollectBall());
    // On the path's segment from the ball to this tick's entry: collects from further off.
    s->ball->setZ(1000);
    EXPECT_TRUE(at(0, 5, 5000, 1280, 5000)->canCollectBall());
    EXPECT_FALSE(at(0, 5, 5000, 1400, 5000)->canCollectBall());
    // Too far without the lunge flag; high with a high path: not without it either.
    EXPECT_FALSE(at(0, 5, 5000, 0, 25600)->canCollectBall());
    s->ball->setZ(7000);
    fillPath(7000);
    EXPECT_FALSE(at(0, 5, 5000, 0, 5000)->canCollectBall());
}

TEST_F(BallCollectionTest, NobodyCollectsInARestartOrFromAHolder) {
    GameStatics* s = statics();
    CPlayer* p = at(0, 5, 0, 0, 100);
    ASSERT_TRUE(p->canCollectBall());
    for (const jint phase : {1, 3, 5, 8}) {
        s->matchPhase = phase;
        EXPECT_FALSE(p->canCollectBall()) << phase;
    }
    s->matchPhase = 0;
    s->ballHolder = player(1, 4);
    s->wallSize = 4;
    s->restartActor = player(1, 4);
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_EQ(s->wallSize, 4); // the restart taker holds it: the wall stands
    s->ballHolder = player(1, 6);
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_EQ(s->wallSize, 0);
    s->ballHolder = nullptr;
    s->receivingPlayer = player(0, 7);
    EXPECT_FALSE(p->canCollectBall()); // a team-mate is sent after it
    s->receivingPlayer = player(1, 7);
    EXPECT_TRUE(p->canCollectBall());
}

// A ball that has gone into the goal is a goal once it has lain there a few ticks: a defender who
// took it out of the net in between was credited with an own goal. Nobody collects it there; on
// the line, over it by no more than the ball's margin (no goal is counted yet: it lay there for
// good) or beside the post, it is still in play.
TEST_F(BallCollectionTest, NobodyTakesTheBallOutOfTheGoal) {
    GameStatics* s = statics();
    s->ballMargin = 256;
    struct Spot {
        jint x, y;
        bool collects;
    };
    for (const Spot& b : {Spot{136000, 0, false}, Spot{-136000, 9000, false}, Spot{135425, 0, false},
                          Spot{135168, 0, true}, Spot{135424, 0, true}, Spot{-135300, 0, true},
                          Spot{136000, 10000, true}}) {
        match::placeBall(b.x, b.y);
        s->ballState = match::kBallRebounding;
        EXPECT_EQ(at(0, 5, b.x > 0 ? 134900 : -134900, b.y, 1100)->canCollectBall(), b.collects) << b.x << " " << b.y;
    }
}

TEST_F(BallCollectionTest, TheToucherAndHisOpponentsWaitThreeTicks) {
    GameStatics* s = statics();
    CPlayer* toucher = at(0, 5, 0, 0, 100);
    CPlayer* mate = at(0, 6, 0, 0, 100);
    CPlayer* opponent = at(1, 6, 0, 0, 100);
    s->lastTouchPlayer = toucher;
    for (const jint ticks : {0, 1, 2}) {
        s->touchTicks = ticks;
        EXPECT_FALSE(toucher->canCollectBall()) << ticks;
        EXPECT_FALSE(opponent->canCollectBall()) << ticks;
        EXPECT_TRUE(mate->canCollectBall()) << ticks;
    }
    s->touchTicks = 3;
    EXPECT_TRUE(toucher->canCollectBall());
    EXPECT_TRUE(opponent->canCollectBall());
}

TEST_F(BallCollectionTest, TheWallDrawsOnlyForAFreeKickShot) {
    GameStatics* s = statics();
    s->wallSize = 3;
    s->phaseTeam = 0;
    CPlayer* wall = at(1, 9, 0, 0, 100); // slot 9 >= 11 - 3
    const runtime::jlong seed = s->gameRandom->seed;
    EXPECT_TRUE(wall->canCollectBall()); // ball state 1: no draw
    EXPECT_EQ(s->gameRandom->seed, seed);
    s->ballState = match::kBallShot;
    jint refused = 0;
    for (jint n = 0; n < 200; ++n) {
        refused += wall->canCollectBall() ? 0 : 1;
    }
    EXPECT_NE(s->gameRandom->seed, seed);
    EXPECT_GT(refused, 25);
    EXPECT_LT(refused, 80);
    // Outside the wall, and the kicking team, the draw never refuses.
    for (CPlayer* free : {at(1, 7, 0, 0, 100), at(0, 9, 0, 0, 100)}) {
        for (jint n = 0; n < 50; ++n) {
            EXPECT_TRUE(free->canCollectBall());
        }
    }
}

TEST_F(BallCollectionTest, AGroundPassRunsIntoATeamMatesStride) {
    GameStatics* s = statics();
    s->ballState = match::kBallRolling;
    s->lastTouchPlayer = player(0, 2);
    s->touchTicks = 5;
    // Entry 11 at (11000, 0) lies within 1000 of his stride from (10000, -1500) to (10000, 1000),
    // and his next point is within 1000 of the ball's way to it; he himself is 1500 off it.
    s->ballPathIndex = 11;
    CPlayer* p = at(0, 5, 10000, -1500, 9000);
    p->setVy(2500);
    EXPECT_TRUE(p->canCollectBall());
    s->lastTouchPlayer = player(1, 2);
    EXPECT_FALSE(p->canCollectBall());
    s->lastTouchPlayer = player(0, 2);
    p->setVy(1000); // his next point (10000, -500) is near the path, but entry 10 is off his stride
    p->setX(10500);
    EXPECT_FALSE(p->canCollectBall());
}

TEST_F(BallCollectionTest, TheReachBranchesStartAReactionAndAnswerFalse) {
    GameStatics* s = statics();
    CTeam* t = team(0);
    s->ball->setZ(8000);
    fillPath(8000);
    CPlayer* p = at(0, 5, 40000, 0, 22000);
    p->lungeFlag = 1;
    p->followUp = 4;
    t->passFlag = 1;
    t->runSteps = 3;
    t->runFaceX = 11500; // on the segment from entry 11 to 12
    t->runFaceY = 0;
    s->ballBounced = 0;
    p->order = 0;
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_TRUE(reacted(p));
    // A receiver or a ball too high reacts to nothing.
    s->receivingPlayer = p;
    EXPECT_FALSE(p->canCollectBall());
    s->receivingPlayer = nullptr;
    s->ball->setZ(20480);
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_FALSE(reacted(p));
    // The header: ready, arrived, near the path two entries on, the ball at 5121..8959 there.
    s->ball->setZ(8000);
    s->ballBounced = 1;
    // The first reaction took the ball, which takes the lunge flag back with it.
    p->lungeFlag = 1;
    p->followUp = 2;
    p->arrived = 1;
    p->reactionReady = 1;
    p->setX(11500);
    t->runKind = 3;
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_TRUE(reacted(p));
    EXPECT_EQ(t->runKind, 0);
    EXPECT_EQ(p->reactionReady, 0);
    // Not ready again; and a ball too high there only clears the ready flag.
    EXPECT_FALSE(p->canCollectBall());
    p->reactionReady = 1;
    p->lungeFlag = 1;
    fillPath(8960);
    EXPECT_FALSE(p->canCollectBall());
    EXPECT_EQ(p->reactionReady, 0);
    EXPECT_FALSE(reacted(p));
    // At the path's end the reads stay inside it.
    p->reactionReady = 1;
    s->ballPathIndex = 199;
    t->runSteps = 0;
    EXPECT_FALSE(p->canCollectBall());
}

// The reaction the team logic prepares (its FOLLOW UP commands) is what lets a player jump at a
// ball coming down past him, before it is low enough to collect: once, while no one has gained the
// ball since, and only where it comes down to 5,121..8,959.
TEST_F(BallCollectionTest, APreparedReactionMeetsABallComingDownPastHimOnce) {
    struct Case {
        const char* what;
        jint command;
        bool gainedSince; // someone took the ball after it was prepared
        jint height;      // of the path two entries on
        bool reacts;
    };
    const Case cases[] = {
        {"a first-time shot prepared", kFollowUpShot, false, 8000, true},
        {"a first-time pass prepared", kFollowUpPass, false, 5121, true},
        {"nothing prepared", kNoCommand, false, 8000, false},
        {"the ball gained since", kFollowUpShot, true, 8000, false},
        {"the ball passing too high", kFollowUpShot, false, 8960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        GameStatics* s = statics();
        s->ball->setZ(8000);
        fillPath(8000);
        (*s->ballPathZ)[12] = c.height;
        s->ballBounced = 1;
        CTeam* t = team(1);
        // On the ball's path one and two entries on, the ball above his feet now.
        CPlayer* p = at(1, 4, 11500, 0, 11500);
        p->arrived = 1;
        p->followUp = -1;
        give(t, 4, c.command, 60000, 3000);
        if (c.gainedSince) {
            player(0, 9)->takePossession();
            EXPECT_EQ(p->lungeFlag, 0);
            EXPECT_EQ(p->reactionReady, 0);
            s->ballHolder = nullptr;
            player(0, 9)->hasBall = 0;
        }
        EXPECT_FALSE(p->canCollectBall());
        EXPECT_EQ(reacted(p), c.reacts);
        EXPECT_EQ(p->reactionReady, 0);
        // Once: the ball that comes on past him finds him no longer ready.
        EXPECT_FALSE(p->canCollectBall());
        EXPECT_FALSE(reacted(p));
    }
}

class CollectBallTest : public BallCollectionTest {
protected:
    void SetUp() override {
        BallCollectionTest::SetUp();
        GameStatics* s = statics();
        newMatchStats();
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < 18; ++i) {
                at(t, i, (t == 0 ? -1 : 1) * 90000, 50000 + 1000 * i, 300000);
            }
        }
        // A ground ball arriving at player 5 of team 0, who faces it.
        collector = at(0, 5, 0, 0, 100);
        collector->direction = 6;
        collector->wantedDirection = 6;
        collector->defaultDirection = 2;
        s->ballState = match::kBallRolling;
        s->ball->setVx(300);
        s->ball->setZ(0);
    }
    static void setStat(const jint t, const jint entry, const jint v) {
        (*static_cast<runtime::ShortArray*>((*statics()->matchStats)[t]))[entry] = static_cast<runtime::jshort>(v);
    }
    static bool received(const CPlayer* p) { return p->state == 29 || p->state == 30; }
    CPlayer* collector = nullptr;
};

TEST_F(CollectBallTest, AnOpposingReceiverWithin6399FallsForTwentyTicks) {
    struct Case {
        jint side;
        jint distance;
        bool falls;
    };
    for (const Case c : {Case{1, 6399, true}, Case{1, 6400, false}, Case{0, 100, false}}) {
        restart();
        GameStatics* s = statics();
        s->matchTicks = 500;
        CPlayer* r = at(c.side, 8, c.distance, 0, 5000);
        r->state = 1;
        r->action = 1;
        s->receivingPlayer = r;
        collector->collectBall();
        EXPECT_EQ(r->state == 16, c.falls) << c.side << " " << c.distance;
        EXPECT_EQ(r->action == 9 && r->recoverEndTime == 520, c.falls);
        EXPECT_TRUE(received(collector));
    }
}

TEST_F(CollectBallTest, TheLastChallengerIsClearedEveryTimeAndCreditedOnlyToHisSide) {
    GameStatics* s = statics();
    CPlayer* own = player(0, 3);
    CPlayer* other = player(1, 3);
    s->lastTackler = other;
    collector->collectBall();
    EXPECT_EQ(s->lastTackler.get(), nullptr);
    EXPECT_EQ(other->matchStatA, 0);
    EXPECT_EQ(matchStat(1, 10), 0);
    EXPECT_EQ(matchStat(0, 10), 0);

    restart();
    s = statics();
    own = player(0, 3);
    s->lastTackler = own;
    collector->collectBall();
    EXPECT_EQ(s->lastTackler.get(), nullptr);
    EXPECT_EQ(own->matchStatA, 1);
    EXPECT_EQ(matchStat(0, 10), 1);
    // Credited once: the next collection finds nobody to credit.
    s->ballHolder = nullptr;
    collector->hasBall = 0;
    collector->collectBall();
    EXPECT_EQ(own->matchStatA, 1);
    EXPECT_EQ(matchStat(0, 10), 1);
}

TEST_F(CollectBallTest, APassFromATeamMateKeepsBallsPlayedAtLeastPassesArrived) {
    struct Case {
        jint passes;
        jint played;
        jint passesAfter;
        jint playedAfter;
    };
    for (const Case c : {Case{4, 4, 5, 5}, Case{4, 5, 5, 6}, Case{4, 7, 5, 7}}) {
        restart();
        GameStatics* s = statics();
        setStat(0, 9, c.passes);
        setStat(0, 11, c.played);
        CPlayer* passer = player(0, 7);
        s->lastTouchPlayer = passer;
        collector->collectBall();
        EXPECT_EQ(matchStat(0, 9), c.passesAfter);
        EXPECT_EQ(matchStat(0, 11), c.playedAfter);
        EXPECT_GE(matchStat(0, 11), matchStat(0, 9));
        EXPECT_EQ(s->assistPlayer.get(), passer);
        EXPECT_EQ(passer->matchStatC, 1);
    }
    // No credit for an opponent's touch, for a shot, or for his own pass.
    struct NoCredit {
        jint side;
        jint slot;
        jint ballState;
    };
    for (const NoCredit c : {NoCredit{1, 7, 0}, NoCredit{0, 7, 2}, NoCredit{0, 7, 4}, NoCredit{0, 5, 0}}) {
        restart();
        GameStatics* s = statics();
        s->ballState = c.ballState;
        s->lastTouchPlayer = player(c.side, c.slot);
        collector->collectBall();
        EXPECT_EQ(matchStat(0, 9), 0) << c.side << " " << c.slot << " " << c.ballState;
        EXPECT_EQ(player(c.side, c.slot)->matchStatC, 0);
    }
}

TEST_F(CollectBallTest, AHighBallIsHeadedOnlyFromSomeoneElseAndNotInStatesFourAndFive) {
    struct Case {
        jint ballState;
        jint z;
        bool ownTouch;
        bool headed;
    };
    const Case cases[] = {
        {1, 5000, false, true},  {10, 4097, false, true}, {1, 4096, false, false}, {1, 5000, true, false},
        {4, 5000, false, false}, {5, 5000, false, false}, {0, 5000, false, true},
    };
    for (const Case& c : cases) {
        restart();
        GameStatics* s = statics();
        s->ballState = c.ballState;
        s->ball->setZ(c.z);
        s->ball->setVz(100); // rising: a header is not contested
        s->lastTouchPlayer = c.ownTouch ? collector : player(1, 9);
        collector->collectBall();
        EXPECT_EQ(collector->state == 10, c.headed) << c.ballState << " " << c.z << " " << c.ownTouch;
        EXPECT_EQ(received(collector), !c.headed);
    }
}

// The follow-up the team logic prepares for a ball on its way (its FOLLOW UP commands) is the
// reaction the collection plays: a first-time pass to its point, a first-time shot; without one
// the ball is received.
TEST_F(CollectBallTest, TheTeamLogicsFollowUpIsPlayedFirstTimeOnArrival) {
    struct Case {
        const char* what;
        jint command;
        jint action; // 2 pass, 4 shot; -1 received
    };
    const Case cases[] = {
        {"first-time pass", kFollowUpPass, 2},
        {"first-time shot", kFollowUpShot, 4},
        {"nothing prepared", kNoCommand, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        CTeam* t = team(0);
        // In front of the goal his team attacks, where a shot has its window.
        collector->setX(t->orientX(110000));
        collector->setY(0);
        collector->cellX = 13;
        collector->cellY = 0;
        collector->direction = t->orientDirection(2);
        collector->wantedDirection = collector->direction;
        statics()->lastTouchPlayer = player(0, 7);
        give(t, 5, c.command, t->orientX(120000), 9000);
        collector->collectBall();
        if (c.action < 0) {
            EXPECT_TRUE(received(collector));
            continue;
        }
        EXPECT_FALSE(received(collector));
        EXPECT_EQ(collector->action, c.action);
        if (c.command == kFollowUpPass) {
            EXPECT_EQ(collector->targetX, t->orientX(120000));
            EXPECT_EQ(collector->targetY, 9000);
        }
    }
}

TEST_F(CollectBallTest, APreparedReactionStopsBeforeTheTurnAfterTheCredits) {
    GameStatics* s = statics();
    s->lastTouchPlayer = player(0, 7);
    s->lastTackler = player(0, 3);
    collector->followUp = 3;
    collector->followUpX = 40000;
    collector->followUpY = 0;
    collector->followUpDirection = 2;
    collector->collectBall();
    EXPECT_EQ(matchStat(0, 9), 1);
    EXPECT_EQ(matchStat(0, 10), 1);
    EXPECT_EQ(collector->action, 3);
    EXPECT_EQ(collector->targetX, 40000);
    EXPECT_NE(collector->wantedDirection, 2);
    EXPECT_FALSE(received(collector));
}

TEST_F(CollectBallTest, ATurnWithTheBallRunsOnWhenItIsNearTheReverseOfHisDefaultFacing) {
    // Default facing 2: its reverse is 6, so a follow-up into 5, 6 or 7 runs on with the ball.
    struct Case {
        jint followUp;
        bool runsOn;
    };
    for (const Case c : {Case{5, true}, Case{6, true}, Case{7, true}, Case{4, false}, Case{0, false}}) {
        restart();
        collector->direction = 2;
        collector->wantedDirection = 2;
        collector->followUpDirection = c.followUp;
        collector->collectBall();
        if (c.runsOn) {
            EXPECT_EQ(collector->direction, c.followUp);
            EXPECT_EQ(collector->orderMode, 7);
            EXPECT_EQ(collector->order, 1);
        } else {
            EXPECT_EQ(collector->order, 0);
            EXPECT_EQ(collector->wantedDirection, c.followUp);
            EXPECT_NE(collector->direction, 2); // one step of the turn
            EXPECT_EQ(collector->hasBall, 1);
        }
        EXPECT_FALSE(received(collector)) << c.followUp;
    }
    // A follow-up he already faces takes the ordinary way: the reception.
    restart();
    collector->direction = 2;
    collector->wantedDirection = 2;
    collector->followUpDirection = 2;
    collector->collectBall();
    EXPECT_TRUE(received(collector));
}

} // namespace
} // namespace game::testing
