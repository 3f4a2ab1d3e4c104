// Player reactions to the ball: who contests a header and what a header becomes, the jump at the
// ball's power by the set-piece power level, a second challenge from a slide, and the sliding
// challenge's tackle flag, pace and counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/core/GameMath.h"
#include "game/match/model/Ball.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class PlayerReactionsTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(5178);
        newMatchStats();
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < 18; ++i) {
                CPlayer* p = player(t, i);
                p->setX((t == 0 ? -1 : 1) * 100000);
                p->setY(60000 + i * 1000);
                p->distanceToBall = 300000;
            }
        }
        match::placeBall(0, 0);
    }
    // A cross dropping in front of team 1's goal under draw `seed`, met by attacker 9 of team 0
    // facing the goal with defender 3 of team 1 2,000 beyond him, in action `defenderAction`: the
    // attacker plays the header (or the defender wins it).
    void contestCross(const jint seed, const jint defenderAction) {
        restart();
        seedRandom(seed);
        GameStatics* s = statics();
        CPlayer* p = player(0, 9);
        CPlayer* d = player(1, 3);
        for (const jint gap : {0, 2000}) {
            CPlayer* q = gap == 0 ? p : d;
            q->setX(118000 + gap);
            q->setY(2000);
            q->distanceToBall = gap;
        }
        p->direction = 2;
        p->targetX = 100000;
        p->targetY = 2000;
        d->action = defenderAction;
        match::placeBall(118000, 2000);
        s->ball->setZ(6000);
        s->ball->setVz(-300);
        p->playHeader();
    }
};

// A falling ball reaches player `slot` of team 0 at (0, 0); the opponent nearest to the ball
// stands `gap` from him.
struct HeaderCase {
    jint slot;
    jint vz;
    jint gap;
    bool contested;
    jint state; // the header pose when not contested
};

TEST_F(PlayerReactionsTest, OnlyAFallingBallNearAnOpponentIsContestedAndNeverByTheKeeper) {
    const HeaderCase cases[] = {
        {0, -300, 1000, false, 10},   // the goalkeeper never contests
        {5, -300, 1000, true, -1},    // an outfield player does, an opponent 1000 off
        {5, -300, 7679, true, -1},    //   and 7679 off
        {5, -300, 7680, false, 150},  // 7680 off is free: the header pose
        {5, 300, 1000, false, 10},    // a rising ball is not contested
    };
    for (const HeaderCase& c : cases) {
        restart();
        GameStatics* s = statics();
        CPlayer* p = player(0, c.slot);
        p->setX(0);
        p->setY(0);
        p->direction = 2;
        p->distanceToBall = 0;
        CPlayer* o = player(1, 7);
        o->setX(c.gap);
        o->setY(0);
        o->distanceToBall = c.gap;
        s->ball->setVz(c.vz);
        s->ball->setZ(6000);
        p->playHeader();
        EXPECT_EQ(team(0)->runActive != 0, c.contested) << c.slot << " " << c.gap;
        if (!c.contested) {
            EXPECT_EQ(p->state, c.state) << c.slot << " " << c.vz;
            // The ball is knocked on 1536 along his facing with nobody holding it.
            EXPECT_EQ(s->ballHolder.get(), nullptr);
            EXPECT_EQ(s->lastTouchPlayer.get(), p);
            EXPECT_EQ(s->ballState, match::kBallKick5);
            EXPECT_EQ(s->lastHeaderPlayer.get(), c.slot == 0 ? nullptr : p);
        }
    }
}

TEST_F(PlayerReactionsTest, AContestedHeaderOutsideTheZonesIsPlayedOnAheadAndCounted) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 5);
    p->setX(-60000); // in his own half: neither the goal area nor the shooting zone
    p->setY(0);
    p->distanceToBall = 0;
    CPlayer* o = player(1, 7);
    o->setX(-59000);
    o->setY(0);
    o->distanceToBall = 1000;
    match::placeBall(-60000, 0);
    s->ball->setVz(-200);
    p->playHeader();
    EXPECT_EQ(team(0)->runActive, 1);
    EXPECT_EQ(team(0)->runKind, 0);
    // Team 0 attacks towards +x: the header on goes 12288 beyond the ball.
    EXPECT_EQ(p->targetX, -60000 + 12288);
    EXPECT_EQ(matchStat(0, 11), 1);
}

// Over many draws the defender wins some and the attacker some. The defender's win is his ball
// in the header pose, headed high to a touch-line point and meant for no one (a clearance), or in
// his own area more often behind his goal than away; the attacker's is his header at goal. A defender in a sliding challenge does not go up.
TEST_F(PlayerReactionsTest, TheDefenderBesideAContestedHeaderCanWinItAndClearsIt) {
    jint defenderWins = 0;
    jint attackerWins = 0;
    jint headedBehind = 0;
    for (jint n = 0; n < 40; ++n) {
        // Each cross starts a fresh runtime: its statics and players are taken afresh.
        contestCross(900 + n, 0);
        GameStatics* s = statics();
        CPlayer* p = player(0, 9);
        CPlayer* d = player(1, 3);
        if (s->ballHolder.get() != d) {
            ++attackerWins;
            EXPECT_EQ(team(0)->runActive, 1) << n;
            continue;
        }
        ++defenderWins;
        EXPECT_EQ(p->hasBall, 0);
        EXPECT_EQ(d->state, 13) << "the header pose";
        EXPECT_EQ(d->action, 3) << "a lofted ball";
        EXPECT_EQ(d->passReceiverSlot, CPlayer::kNoReceiver) << "meant for no one";
        if (std::abs(d->kickTargetX) > 135168) {
            // In his own area, behind his goal wide of a post: a corner.
            ++headedBehind;
            EXPECT_GT(std::abs(d->kickTargetY), 9984) << "wide of the post";
            continue;
        }
        EXPECT_GT(std::abs(d->kickTargetY), 12000) << "out towards a touch line";
        EXPECT_LE(core::approxDistance(d->kickTargetX - d->x, d->kickTargetY - d->y), 25600 + 64)
            << "no further than a header goes";
    }
    EXPECT_GE(defenderWins, 10);
    EXPECT_GE(attackerWins, 10);
    EXPECT_GE(headedBehind, 1);
    EXPECT_LT(headedBehind, defenderWins);
    for (jint n = 0; n < 10; ++n) {
        contestCross(900 + n, 6);
        EXPECT_NE(statics()->ballHolder.get(), player(1, 3)) << n;
        EXPECT_EQ(team(0)->runActive, 1) << n;
    }
}

TEST_F(PlayerReactionsTest, AJumpAtTheBallShootsWithPowerOnlyFromLevelThree) {
    std::set<jint> levelFive;
    for (jint r = 0; r <= 3; ++r) {
        levelFive.insert((5 - r) * 17664 / 3);
    }
    for (jint level = 0; level <= 5; ++level) {
        for (jint n = 0; n < 20; ++n) {
            restart();
            seedRandom(700 + n);
            GameStatics* s = statics();
            // A penalty-phase shot keeps its power as its height; the keeper stands aside.
            s->matchPhase = 8;
            s->setPiecePowerLevel = level;
            CPlayer* p = player(0, 9);
            p->setX(110000);
            p->setY(0);
            p->cellX = 13;
            p->cellY = 0;
            p->followUp = 4;
            match::placeBall(110000, 0);
            ASSERT_TRUE(p->performPendingReaction());
            ASSERT_EQ(p->order, 4);
            EXPECT_EQ(p->action, 4);
            if (level < 3) {
                EXPECT_EQ(p->kickMode, 0) << level;
            } else if (level == 5) {
                EXPECT_TRUE(levelFive.count(p->kickMode) == 1) << p->kickMode;
            } else {
                EXPECT_GE(p->kickMode, 0);
                EXPECT_LE(p->kickMode, level * 17664 / 3);
            }
        }
    }
}

TEST_F(PlayerReactionsTest, TheOtherReactionsPassRunOrOnlyRememberTheBallsHeight) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 6);
    p->setX(-20000);
    p->setY(0);
    p->followUpX = 30000;
    p->followUpY = 20000;
    match::placeBall(-20000, 0);
    p->followUp = 3;
    EXPECT_TRUE(p->performPendingReaction());
    EXPECT_EQ(p->arrivalRadius, 5120);
    EXPECT_EQ(p->targetX, 30000);
    EXPECT_EQ(p->targetY, 20000);
    EXPECT_EQ(p->action, 3);

    s->ballHolder = nullptr;
    p->hasBall = 0;
    p->followUp = -1;
    p->rememberedBallZ = 0;
    s->ballState = match::kBallLoftedHigh;
    s->ball->setZ(4321);
    EXPECT_FALSE(p->performPendingReaction());
    EXPECT_EQ(p->rememberedBallZ, 4321);
    s->ballState = match::kBallRolling;
    s->ball->setZ(99);
    EXPECT_FALSE(p->performPendingReaction());
    EXPECT_EQ(p->rememberedBallZ, 4321);
}

class SlideChallengeTest : public PlayerReactionsTest {
protected:
    void SetUp() override {
        PlayerReactionsTest::SetUp();
        GameStatics* s = statics();
        slider = player(0, 4);
        holder = player(1, 8);
        match::placeBall(-30000, 0);
        holder->setX(-30000);
        holder->setY(0);
        holder->action = 1;
        holder->takePossession();
        // The slider is too far off for the slide's contact, so the flag stays as drawn.
        slider->setX(-20000);
        slider->setY(0);
        slider->distanceToBall = 10000;
        slider->defaultDirection = 6;
        slider->action = 1;
        slider->order = 6;
        s->tackleFlag = 0;
    }
    CPlayer* slider = nullptr;
    CPlayer* holder = nullptr;
};

TEST_F(SlideChallengeTest, TheFlagIsFalseOnceTheTargetIs2560FromTheBall) {
    // (handicap - duel + 5) x 10 is negative: every draw beats it while the holder is near it.
    holder->handicapLevel = 0;
    slider->duelRating = 7;
    for (jint n = 0; n < 30; ++n) {
        for (const jint d : {2559, 2560, 9000}) {
            restart();
            holder->handicapLevel = 0;
            slider->duelRating = 7;
            seedRandom(40 + n);
            holder->distanceToBall = d;
            slider->startSlideChallenge();
            EXPECT_EQ(statics()->tackleFlag != 0, d < 2560) << d;
            EXPECT_EQ(slider->state, 90);
            EXPECT_EQ(slider->action, 6);
        }
    }
    // A standing holder gives a false flag without a draw.
    restart();
    holder->action = 0;
    holder->distanceToBall = 0;
    seedRandom(9);
    const jint next = runtime::newObject<runtime::java_util_Random>(9)->nextInt();
    slider->startSlideChallenge();
    EXPECT_EQ(statics()->tackleFlag, 0);
    EXPECT_EQ(statics()->gameRandom->nextInt(), next);
}

TEST_F(SlideChallengeTest, ASecondChallengeFromASlideOnlyClearsTheOrder) {
    for (const jint from : {15, 90}) {
        restart();
        slider->state = from;
        slider->setVx(77);
        seedRandom(3);
        const jint next = runtime::newObject<runtime::java_util_Random>(3)->nextInt();
        slider->startSlideChallenge();
        EXPECT_EQ(slider->order, 0);
        EXPECT_EQ(slider->state, from);
        EXPECT_EQ(slider->vx, 77);
        EXPECT_EQ(slider->action, 1);
        EXPECT_EQ(matchStat(0, 12), 0);
        EXPECT_EQ(statics()->gameRandom->nextInt(), next);
    }
    // Against a team-mate, or with nobody on the ball, likewise.
    restart();
    CPlayer* mate = player(0, 9);
    mate->takePossession();
    slider->startSlideChallenge();
    EXPECT_EQ(slider->order, 0);
    EXPECT_EQ(matchStat(0, 12), 0);
    restart();
    statics()->ballHolder = nullptr;
    slider->startSlideChallenge();
    EXPECT_EQ(slider->order, 0);
}

// Going in is no challenge won yet: the panel's entry 12 counts the slide once it fells the holder.
TEST_F(SlideChallengeTest, TheSlideIsFasterWetAndHalvedFromAStand) {
    jint speeds[2][2] = {};
    for (const jint wet : {0, 1}) {
        for (const jint standing : {0, 1}) {
            restart();
            statics()->pitchCondition = wet;
            slider->action = standing != 0 ? 0 : 1;
            slider->startSlideChallenge();
            EXPECT_EQ(slider->direction, 6);
            EXPECT_EQ(slider->vy, 0);
            speeds[wet][standing] = slider->vx;
            EXPECT_EQ(matchStat(0, 12), 0);
        }
    }
    // Direction 6 runs towards -x; braking is a twentieth the other way (the slide's first step
    // has braked once already).
    EXPECT_LT(speeds[1][0], speeds[0][0]);
    EXPECT_LT(speeds[0][0], 0);
    EXPECT_NEAR(speeds[1][1], speeds[1][0] / 2, 40);
    EXPECT_NEAR(speeds[0][1], speeds[0][0] / 2, 40);
}

} // namespace
} // namespace game::testing
