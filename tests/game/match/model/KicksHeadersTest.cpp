// Kicks and headers: the pose table by turn for every kick kind with the stage and volley flags,
// the contact tick of each pose on a made-up sprite and the launch at it, the target caps of the
// run-up and the headers, the throw-in clamp, the order of the shot's kick choice, the first-time
// strike and the pass accuracy of 20,000 seeded passes against its formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallKick.h"
#include "game/match/model/KicksHeaders.h"
#include "runtime/Random.h"
#include "tests/game/support/AnimationSprites.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

constexpr jint kKickerX = 20000;

class KicksHeadersTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(5023);
        GameStatics* s = statics();
        s->matchStats = runtime::newObjectArray(2);
        for (jint t = 0; t < 2; ++t) {
            (*s->matchStats)[t] = runtime::newShortArray(13);
        }
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < 18; ++i) {
                player(t, i)->setX((t == 0 ? -1 : 1) * 100000 - i * 1000);
                player(t, i)->setY(60000);
            }
        }
        kicker = player(0, 6);
        kicker->setX(kKickerX);
        kicker->setY(0);
        kicker->direction = 2;
        kicker->wantedDirection = 2;
        kicker->shotPower = 3;
        match::placeBall(kKickerX, 0);
    }
    static jint stat(const jint t, const jint entry) {
        return (*static_cast<runtime::ShortArray*>((*statics()->matchStats)[t]))[entry];
    }
    // The kicker, on the ball, plays a ground pass at (tx, ty) on his pose's contact frame.
    void playGroundPass(const jint tx, const jint ty) {
        match::placeBall(kicker->x, 0);
        kicker->takePossession();
        kicker->action = 2;
        kicker->state = 11;
        kicker->frame = 3;
        kicker->kickTargetX = tx;
        kicker->kickTargetY = ty;
        kicker->kickContact();
    }
    // The kicker aims in direction (2 + turn) & 7, 20,000 away.
    void aim(const jint turn) {
        GameStatics* s = statics();
        s->vectorX = 0;
        s->vectorY = 0;
        core::directionToVector(20000, (2 + turn) & 7);
        kicker->targetX = kicker->x + s->vectorX;
        kicker->targetY = kicker->y + s->vectorY;
    }
    // A generator whose next randomRange(0, 2) is (volley) or is not (otherwise) 2.
    static void seedVolleyDraw(const bool volley) {
        GameStatics* s = statics();
        for (jint seed = 1;; ++seed) {
            s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
            const bool two = core::randomRange(0, 2) == 2;
            if (two == volley) {
                s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
                return;
            }
        }
    }
    // A free kick (phase 7) with the team's run-up of `runFlag` pending, its vector 48,000 long
    // along +x, the kicker fast enough to run it at its full length.
    void setUpRunUp(const jint runFlag) {
        statics()->matchPhase = 7;
        CTeam* t = team(0);
        t->runFlag = static_cast<jbyte>(runFlag);
        t->runFaceX = 0;
        t->runFaceY = 0;
        t->runTargetX = -48000;
        t->runTargetY = 0;
        kicker->sprintSpeed = 100000;
    }
    CPlayer* kicker = nullptr;
};

struct PoseCase {
    jint kind;
    jint turn;
    jint stage; // 0 none, 1 the stage flag, 2 the volley flag
    jint state;
    jint direction;
};

TEST_F(KicksHeadersTest, ThePoseFollowsTheTurnTheKindAndTheFlags) {
    const std::vector<PoseCase> cases = {
        {2, -3, 0, 19, 0}, {2, -2, 0, 19, 0},  {2, -1, 0, 11, 2}, {2, 0, 0, 11, 2},  {2, 1, 0, 11, 2},
        {2, 2, 0, 20, 4},  {2, 3, 0, 20, 4},   {2, 4, 0, 22, 2},  {3, -3, 0, 19, 0}, {3, 0, 0, 12, 2},
        {3, 3, 0, 20, 4},  {3, 4, 0, 22, 2},   {3, -2, 1, 25, 0}, {3, 1, 1, 12, 2},  {3, 2, 1, 26, 4},
        {3, 4, 1, 28, 2},  {3, -3, 2, 111, 0}, {3, 0, 2, 12, 2},  {3, 3, 2, 112, 4}, {3, 4, 2, 22, 2},
        {4, -2, 0, 25, 0}, {4, -1, 0, 18, 2},  {4, 1, 0, 18, 2},  {4, 2, 0, 26, 4},  {4, 4, 0, 28, 2},
    };
    for (const PoseCase& c : cases) {
        GameStatics* s = statics();
        kicker->direction = 2;
        kicker->wantedDirection = 2;
        kicker->volleyFlag = c.stage == 2 ? 1 : 0;
        // In the shooting zone for the flags, well outside it otherwise.
        kicker->setX(c.stage != 0 ? 110000 : kKickerX);
        match::placeBall(kicker->x, 0);
        s->carrierStage = c.stage == 1 ? 12 : 7;
        seedVolleyDraw(c.stage == 2);
        aim(c.turn);
        kicker->orderMode = 3;
        kicker->kick(c.kind, 0);
        EXPECT_EQ(kicker->state, c.state) << c.kind << " " << c.turn << " " << c.stage;
        EXPECT_EQ(kicker->direction, c.direction) << c.kind << " " << c.turn << " " << c.stage;
        EXPECT_EQ(kicker->wantedDirection, kicker->direction);
        EXPECT_EQ(kicker->action, c.kind);
        EXPECT_EQ(s->ballHolder.get(), kicker);
    }
}

TEST_F(KicksHeadersTest, AVolleyNeedsTheDrawAndTheVolleyByte) {
    GameStatics* s = statics();
    kicker->setX(110000);
    match::placeBall(kicker->x, 0);
    s->carrierStage = 7;
    seedVolleyDraw(true);
    kicker->volleyFlag = 0;
    aim(-3);
    kicker->kick(3, 0);
    EXPECT_EQ(kicker->state, 19);
}

TEST_F(KicksHeadersTest, TheBallLeavesOnTheLastTickBeforeTheContactFrame) {
    GameStatics* s = statics();
    s->topState = 4;
    // Animation 0: six frames of two ticks each.
    kicker->sprite = spriteWithAnimations({6}, 0, 2);
    const std::vector<std::pair<jint, jint>> poses = {{12, 3}, {18, 3}, {19, 3}, {20, 3},  {25, 3}, {26, 3},
                                                      {46, 3}, {13, 2}, {15, 2}, {47, 2},  {50, 2}, {21, 4},
                                                      {22, 4}, {28, 5}, {11, 3}, {111, 3}, {112, 3}};
    for (const auto& [pose, contact] : poses) {
        EXPECT_EQ(match::kickContactFrame(pose), contact) << pose;
        match::placeBall(kKickerX, 0);
        kicker->takePossession();
        kicker->action = 3;
        kicker->kickMode = 0;
        kicker->kickTargetX = kKickerX + 30000;
        kicker->kickTargetY = 0;
        kicker->state = pose;
        kicker->setAnimation(0, 1);
        jint tick = 0;
        for (; tick < 20 && s->ballHolder.get() == kicker; ++tick) {
            kicker->kickContact();
            if (s->ballHolder.get() == kicker) {
                kicker->updateAnimation();
            }
        }
        // Frames of two ticks: the second tick of frame contact - 1.
        EXPECT_EQ(tick, 2 * (contact - 1) + 2) << pose;
        EXPECT_EQ(kicker->frame, contact - 1) << pose;
        EXPECT_EQ(s->ballState, pose == 46 ? match::kBallRolling : match::kBallLofted) << pose;
    }
    // A pose that is no kick never meets the ball.
    EXPECT_EQ(match::kickContactFrame(1), -1);
    kicker->takePossession();
    kicker->state = 1;
    kicker->frame = 5;
    kicker->kickContact();
    EXPECT_EQ(s->ballHolder.get(), kicker);
}

// The receiver of a kick, named as the ball leaves the foot: the team-mate whose point the pass
// target was taken from, else the slot the pass named, else the team-mate nearest the target; a
// clearance and a shot name nobody. The receiver is the one his team sends for the ball, and a team-mate nearer
// the ball leaves it to him.
TEST_F(KicksHeadersTest, APassNamesItsReceiverAndAShotNobody) {
    GameStatics* s = statics();
    s->topState = 4;
    kicker->sprite = spriteWithAnimations({6}, 0, 1);
    CPlayer* const attacker = player(0, 9);
    CPlayer* const named = player(0, 8);
    CPlayer* const nearest = player(0, 7);
    nearest->setX(kKickerX + 30000);
    nearest->setY(2000);
    struct Case {
        const char* name;
        jint action;
        bool firstAttacker; // the pass target taken from the first attacker's point
        jint kickMode;      // a ground pass's named slot (-1 none)
        CPlayer* receiver;
        bool clearance = false; // a long ball out of the own box, meant for no one
    };
    const Case cases[] = {
        {"a pass leading the first attacker", 2, true, 8, attacker},
        {"a ground pass to a named slot", 2, false, 8, named},
        {"a ground pass to no one named: the nearest to the target", 2, false, -1, nearest},
        {"a lofted pass: the team-mate nearest the target", 3, false, 8, nearest},
        {"a clearance", 3, false, 8, nullptr, true},
        {"a shot", 4, true, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->receivingPlayer = nullptr;
        match::placeBall(kKickerX, 0);
        kicker->takePossession();
        s->firstAttacker[0] = c.firstAttacker ? attacker : nullptr;
        kicker->setPassTarget(kKickerX + 30000, 0, c.kickMode);
        if (c.clearance) {
            kicker->passReceiverSlot = CPlayer::kNoReceiver;
        }
        kicker->action = c.action;
        kicker->kickTargetX = kKickerX + 30000;
        kicker->kickTargetY = 0;
        kicker->kickMode = c.kickMode;
        kicker->state = c.action == 4 ? 18 : 12;
        kicker->setAnimation(0, 1);
        for (jint tick = 0; tick < 10 && s->ballHolder.get() == kicker; ++tick) {
            kicker->kickContact();
            kicker->updateAnimation();
        }
        ASSERT_EQ(s->ballHolder.get(), nullptr) << "the ball has left his foot";
        EXPECT_EQ(s->receivingPlayer.get(), c.receiver);
    }
    // The ground pass's receiver goes for the ball; a team-mate nearer to it leaves it to him.
    s->firstAttacker[0] = nullptr;
    s->receivingPlayer = named;
    s->touchTicks = 10;
    nearest->distanceToBall = 500;
    EXPECT_FALSE(nearest->canCollectBall());
    EXPECT_EQ(team(0)->choosePlayerForBall(), named->slot);
    // Once someone takes the ball the name is gone.
    nearest->takePossession();
    EXPECT_EQ(s->receivingPlayer.get(), nullptr);
}

// A pass stays its receiver's until it has run past him: a ground pass beyond the point it was
// played to, a lofted one once it has come down, with the receiver more than 8,192 from the ball.
TEST_F(KicksHeadersTest, APassThatHasRunPastItsReceiverIsNobodys) {
    GameStatics* s = statics();
    CPlayer* const receiver = player(0, 8);
    struct Case {
        const char* name;
        jint state;     // the ball's state
        jint ballX;     // the ball on y = 0, aimed at (40000, 0) and rolling towards +x
        jint receiverX; // the receiver on y = 0
        bool bounced;
        jint phase;
        bool held;
        bool released;
    };
    const Case cases[] = {
        {"a ground pass short of its point", match::kBallRolling, 30000, 60000, false, 0, false, false},
        {"a ground pass beyond its point, the receiver far behind", match::kBallRolling, 50000, 30000, false, 0,
         false, true},
        {"a ground pass beyond its point, the receiver near", match::kBallRolling, 50000, 45000, false, 0, false,
         false},
        {"just 8,192 from the receiver", match::kBallRolling, 50000, 41808, false, 0, false, false},
        {"a lofted pass still in the air", match::kBallLofted, 50000, 20000, false, 0, false, false},
        {"a lofted pass come down far from him", match::kBallLofted, 50000, 20000, true, 0, false, true},
        {"a high lofted pass come down", match::kBallLoftedHigh, 50000, 20000, true, 0, false, true},
        {"a shot is no pass", match::kBallShot, 50000, 20000, true, 0, false, false},
        {"play has stopped", match::kBallRolling, 50000, 20000, false, 5, false, false},
        {"somebody holds the ball", match::kBallRolling, 50000, 20000, false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match::placeBall(c.ballX, 0);
        s->ball->aimX = 40000;
        s->ball->aimY = 0;
        s->ball->setVx(900);
        s->ball->setVy(0);
        s->ballState = c.state;
        s->ballBounced = c.bounced ? 1 : 0;
        s->matchPhase = c.phase;
        s->ballHolder = c.held ? player(1, 4) : nullptr;
        receiver->setX(c.receiverX);
        receiver->setY(0);
        s->receivingPlayer = receiver;
        match::releaseOverrunPass();
        EXPECT_EQ(s->receivingPlayer.get(), c.released ? nullptr : receiver);
    }
    s->ballHolder = nullptr;
    s->matchPhase = 0;
}

// A shot's kick counts as a shot in open play and at a free kick or penalty; the kick-off's tap,
// played with the same kick, is a ball played.
TEST_F(KicksHeadersTest, TheKickOffsTapIsNoShot) {
    GameStatics* s = statics();
    s->topState = 4;
    kicker->sprite = spriteWithAnimations({6}, 0, 1);
    struct Case {
        jint phase;
        bool shot;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{7, true}, Case{8, true}}) {
        SCOPED_TRACE(c.phase);
        s->matchPhase = c.phase;
        const jint shots = stat(0, 0);
        const jint played = stat(0, 11);
        match::placeBall(kKickerX, 0);
        kicker->takePossession();
        kicker->action = 4;
        kicker->kickTargetX = kKickerX + 30000;
        kicker->kickTargetY = 0;
        kicker->kickMode = 0;
        kicker->state = 18;
        kicker->setAnimation(0, 1);
        for (jint tick = 0; tick < 10 && s->ballHolder.get() == kicker; ++tick) {
            kicker->kickContact();
            kicker->updateAnimation();
        }
        ASSERT_EQ(s->ballHolder.get(), nullptr);
        EXPECT_EQ(stat(0, 0) - shots, c.shot ? 1 : 0);
        EXPECT_EQ(stat(0, 11) - played, c.shot ? 0 : 1);
    }
}

TEST_F(KicksHeadersTest, TheRunUpPullsTheTargetInAndSetsItsVectorAndBraking) {
    CTeam* t = team(0);
    for (const jint runFlag : {1, 2}) {
        kicker->direction = 2;
        setUpRunUp(runFlag);
        kicker->targetX = kKickerX + 60000;
        kicker->targetY = 0;
        kicker->orderMode = 4;
        kicker->kick(2, 1);
        EXPECT_EQ(kicker->kickTargetX, kKickerX + 30720);
        EXPECT_EQ(kicker->state, runFlag == 1 ? 15 : 50);
        EXPECT_EQ(kicker->vx, runFlag == 1 ? 8000 : 6000);
        EXPECT_EQ(kicker->ax, -(kicker->vx / 5));
        EXPECT_EQ(t->runFlag, 0);
    }
    // The speed is held to sprintSpeed.
    t->runFlag = 1;
    kicker->sprintSpeed = 700;
    kicker->kick(2, 1);
    EXPECT_EQ(kicker->vx, 700);
    EXPECT_EQ(kicker->ax, -140);
}

TEST_F(KicksHeadersTest, ASetPieceBallAimedBehindTheTakerGoesToTheTeamMateInFrontOfGoal) {
    setUpRunUp(1);
    // The one team-mate up the pitch, on the far side of the taker.
    CPlayer* mate = player(0, 9);
    mate->setX(100000);
    mate->setY(-20000);
    kicker->targetX = kKickerX - 20000;
    kicker->targetY = 0;
    kicker->orderMode = 7000;
    kicker->kick(3, 1);
    EXPECT_EQ(kicker->targetX, 100000);
    EXPECT_EQ(kicker->targetY, -20000);
    EXPECT_EQ(kicker->order, 3);
    EXPECT_EQ(kicker->kickMode, 5120);
    // Pulled in to the run-up's reach along the same line.
    EXPECT_NEAR(core::approxDistance(kicker->kickTargetX - kicker->x, kicker->kickTargetY - kicker->y), 30720, 64);
    EXPECT_EQ(directionFromVector(kicker->kickTargetX - kicker->x, kicker->kickTargetY - kicker->y),
              directionFromVector(100000 - kicker->x, -20000 - kicker->y));
}

TEST_F(KicksHeadersTest, HeadersPullTheirTargetInAndTheNearestOpponentJumps) {
    GameStatics* s = statics();
    CPlayer* rival = player(1, 4);
    rival->setX(kKickerX + 4000);
    rival->setY(0);
    rival->setVx(800);
    struct Case {
        jint kind;
        jint ballState;
        jint height;
        jint state;
        jint reach;
    };
    for (const Case& c :
         {Case{2, 1, 6000, 13, 49152}, Case{3, 10, 6000, 13, 25600}, Case{4, 2, 8000, 47, 25600}}) {
        // A draw under which the header player wins the duel (the next test: the other way).
        for (jint seed = 1; seed < 100; ++seed) {
            s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
            match::placeBall(kKickerX, 0);
            s->ballState = c.ballState;
            for (jint i = 0; i < 200; ++i) {
                (*s->ballPathX)[i] = kKickerX;
                (*s->ballPathY)[i] = 0;
                (*s->ballPathZ)[i] = c.height;
            }
            s->ballPathIndex = 0;
            kicker->direction = 2;
            kicker->targetX = kKickerX + 100000;
            kicker->targetY = 0;
            kicker->orderMode = 1;
            rival->setVx(800);
            kicker->kick(c.kind, 0);
            if (s->ballHolder.get() == kicker) {
                break;
            }
        }
        EXPECT_EQ(kicker->state, c.state) << c.kind;
        EXPECT_EQ(kicker->kickTargetX, kKickerX + c.reach) << c.kind;
        EXPECT_EQ(s->ballHolder.get(), kicker);
        EXPECT_EQ(rival->state, 13) << c.kind;
        EXPECT_EQ(rival->vx, 400) << c.kind;
        EXPECT_TRUE(match::isNeighbourDirection((kicker->direction + 4) & 7, rival->direction))
            << rival->direction;
    }
    // The diving header faces by quarters the way from the target to him.
    EXPECT_EQ(kicker->direction, 6);
}

// A cross met in the air in front of the other side's goal by an attacker and a defender
// together: over many draws the defender wins some and the attacker some. A defender's win is his
// ball, headed high and meant for no one: to a touch-line point near him (a clearance) or, as
// real defenders' headers in their own area often go, behind his goal. The attacker's win is his
// header as before.
TEST_F(KicksHeadersTest, ADefenderWhoJumpsWithAHeaderCanWinItAndClears) {
    GameStatics* s = statics();
    constexpr jint kCrossX = 110000;
    kicker->sprite = spriteWithAnimations({6}, 0, 2);
    CPlayer* defender = player(1, 3);
    defender->sprite = kicker->sprite;
    ASSERT_LT(team(1)->orientX(kCrossX), 0) << "the cross comes down in the defender's own half";
    jint defenderWins = 0;
    jint attackerWins = 0;
    jint headedAway = 0;
    jint headedBehind = 0;
    for (jint seed = 1; seed <= 40; ++seed) {
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
        s->matchPhase = 0;
        match::placeBall(kCrossX, 3000);
        s->ballHolder = nullptr;
        s->ballState = match::kBallLofted;
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = kCrossX;
            (*s->ballPathY)[i] = 3000;
            (*s->ballPathZ)[i] = 6000;
        }
        s->ballPathIndex = 0;
        for (CPlayer* p : {kicker, defender}) {
            p->setX(p == kicker ? kCrossX : kCrossX + 2000);
            p->setY(3000);
            p->action = 0;
        }
        kicker->direction = 2;
        kicker->targetX = 135168;
        kicker->targetY = 0;
        kicker->orderMode = 1;
        kicker->kick(3, 0);
        ASSERT_EQ(defender->state, 13) << "he jumps with the header player";
        if (s->ballHolder.get() == kicker) {
            ++attackerWins;
            EXPECT_EQ(kicker->state, 13);
            continue;
        }
        ++defenderWins;
        ASSERT_EQ(s->ballHolder.get(), defender) << seed;
        EXPECT_EQ(kicker->hasBall, 0);
        EXPECT_EQ(defender->action, 3) << "a lofted ball";
        EXPECT_EQ(defender->passReceiverSlot, CPlayer::kNoReceiver) << "meant for no one";
        // Towards a touch-line point, pulled in to a header's reach; or, in his own area, behind
        // his goal wide of the post on the ball's side, for a corner.
        const bool behind = std::abs(defender->kickTargetX) > 135168;
        if (behind) {
            ++headedBehind;
            EXPECT_GT(defender->kickTargetY, 9984) << seed;
        } else {
            ++headedAway;
            EXPECT_GT(std::abs(defender->kickTargetY - defender->y), 12000) << seed;
            EXPECT_LE(
                core::approxDistance(defender->kickTargetX - defender->x, defender->kickTargetY - defender->y),
                25600 + 64);
        }
        // The ball leaves his head at the header's contact frame, high.
        defender->setAnimation(0, 1);
        for (jint tick = 0; tick < 20 && s->ballHolder.get() == defender; ++tick) {
            defender->kickContact();
            defender->updateAnimation();
        }
        EXPECT_EQ(s->ballHolder.get(), nullptr) << seed;
        EXPECT_EQ(s->lastTouchPlayer.get(), defender);
        EXPECT_EQ(s->ballState, match::kBallLofted);
        if (behind) {
            EXPECT_GT(std::abs(s->landingX), 135168 + 256) << "over his goal line";
            EXPECT_GT(std::abs(s->landingY), 9984) << "wide of the post";
        } else {
            EXPECT_GT(std::abs(s->landingY), std::abs(defender->y)) << "out towards the touch line";
            EXPECT_LT(std::abs(s->landingX), 135168) << "not behind his goal line";
        }
    }
    EXPECT_GE(defenderWins, 10);
    EXPECT_GE(attackerWins, 10);
    EXPECT_GE(headedAway, 5);
    EXPECT_GE(headedBehind, 2);
}

TEST_F(KicksHeadersTest, TheKickWaitsForTheApproachAndForAHighBall) {
    GameStatics* s = statics();
    kicker->runSpeed = 600;
    kicker->sideSpeed = 300;
    kicker->targetX = kKickerX + 20000;
    kicker->targetY = 0;
    // During a restart a player far from the ball runs at it first; a near one stops and kicks.
    s->matchPhase = 7;
    match::placeBall(kKickerX + 1281, 0);
    kicker->kick(2, 0);
    EXPECT_EQ(kicker->state, 1);
    EXPECT_GT(kicker->vx, 0);
    EXPECT_EQ(kicker->action, 0);
    EXPECT_EQ(s->ballHolder.get(), nullptr);
    match::placeBall(kKickerX + 1280, 0);
    kicker->kick(2, 0);
    EXPECT_EQ(kicker->vx, 0);
    EXPECT_EQ(kicker->action, 2);
    EXPECT_EQ(s->ballHolder.get(), kicker);
    // In open play a ball still 5,121 high after its next step is followed sideways.
    s->matchPhase = 0;
    kicker->action = 0;
    kicker->dropPossession();
    match::placeBall(kKickerX, 0);
    s->ball->setZ(6000);
    s->ball->setVz(879);
    s->ball->setVx(100);
    kicker->kick(2, 0);
    EXPECT_EQ(kicker->state, 24);
    EXPECT_EQ(kicker->vx, 300);
    EXPECT_EQ(kicker->action, 0);
    s->ball->setVz(880);
    kicker->kick(2, 0);
    EXPECT_EQ(kicker->action, 2);
}

TEST_F(KicksHeadersTest, ATeamMateMovingNearTheTargetWaitsForTheGroundPass) {
    CPlayer* mate = player(0, 9);
    for (const jint offset : {1280, 1281}) {
        mate->setX(kKickerX + 20000 + offset);
        mate->setY(0);
        mate->action = 1;
        mate->setVx(500);
        kicker->targetX = kKickerX + 20000;
        kicker->targetY = 0;
        kicker->orderMode = 9;
        match::placeBall(kKickerX, 0);
        kicker->kick(2, 0);
        EXPECT_EQ(mate->action, offset == 1280 ? 0 : 1) << offset;
        EXPECT_EQ(mate->vx, offset == 1280 ? 0 : 500) << offset;
    }
}

TEST_F(KicksHeadersTest, AThrowInIsHeldInsideTheTouchlines) {
    GameStatics* s = statics();
    s->matchPhase = 3;
    s->ballHiddenB = 1;
    s->restartActor = kicker;
    kicker->targetX = kKickerX;
    kicker->targetY = 120000;
    kicker->kick(2, 1);
    EXPECT_EQ(kicker->state, 46);
    EXPECT_EQ(kicker->direction, 4);
    kicker->takePossession();
    kicker->frame = 3;
    kicker->kickContact();
    EXPECT_EQ(s->ballState, match::kBallRolling);
    EXPECT_EQ(s->ball->aimY, 86015);
    EXPECT_EQ(stat(0, match::kStatBallsPlayed), 1);
}

TEST_F(KicksHeadersTest, TheShotChoosesDippingSwervingOrStraightInThatOrder) {
    GameStatics* s = statics();
    auto shoot = [&](const jint flags, const jint hold) {
        match::placeBall(kicker->x, 0);
        kicker->takePossession();
        kicker->flags = flags;
        s->holdTicks = hold;
        kicker->action = 4;
        kicker->state = 18;
        kicker->frame = 3;
        kicker->kickMode = 1024;
        kicker->kickBallHeight = 2048;
        kicker->kickTargetX = 135168;
        kicker->kickTargetY = 0;
        match::kickPower() = 77;
        kicker->kickContact();
    };
    // The dipping shot: bit 4, the wide zone, a long hold.
    kicker->setX(72000);
    kicker->setY(0);
    team(0)->updatePlayerCells();
    ASSERT_EQ(team(0)->zoneOfCell(kicker->cellX, kicker->cellY), 3);
    shoot(16, 6);
    EXPECT_EQ(s->ballState, match::kBallShot);
    EXPECT_EQ(s->ball->aimZ, 1024 + 512);
    shoot(16, 5); // the hold is too short: a straight shot
    EXPECT_EQ(s->ballState, match::kBallDriven);
    EXPECT_EQ(match::kickPower(), kicker->shotPower);
    // The swerving shot takes a coin: 0 bends the path off the straight line to the goal, 1 shoots
    // straight; both at the kicker's power.
    jint swerves = 0;
    for (jint i = 0; i < 40; ++i) {
        shoot(4, 0);
        EXPECT_EQ(s->ballState, match::kBallDriven);
        EXPECT_EQ(match::kickPower(), kicker->shotPower);
        bool bent = false;
        for (jint k = 0; k < 10; ++k) {
            bent = bent || (*s->ballPathY)[k] != 0;
        }
        swerves += bent ? 1 : 0;
    }
    EXPECT_GT(swerves, 5);
    EXPECT_LT(swerves, 35);
    EXPECT_EQ(stat(0, match::kStatShots), 42);
}

TEST_F(KicksHeadersTest, TheFirstTimeStrikeMeetsTheBallOnItsFrame) {
    GameStatics* s = statics();
    for (const auto& [pose, kind] : std::vector<std::pair<jint, jint>>{{18, 2}, {12, 1}, {11, 0}}) {
        match::placeBall(kicker->x, 0);
        kicker->takePossession();
        kicker->state = pose;
        kicker->kickTargetX = 120000;
        kicker->kickTargetY = 0;
        kicker->frame = 0;
        kicker->strikeContact();
        EXPECT_EQ(s->ballHolder.get(), kicker);
        kicker->frame = 1;
        s->ballPathIndex = 7;
        kicker->strikeContact();
        EXPECT_EQ(s->ballPathIndex, 0) << pose << ": the path is planned afresh";
        EXPECT_EQ(s->ballHolder.get(), nullptr);
        EXPECT_EQ(s->lastTouchPlayer.get(), kicker);
        EXPECT_EQ(s->ballState, kind) << pose;
    }
    EXPECT_EQ(stat(0, match::kStatShots), 1);
    EXPECT_EQ(stat(0, match::kStatBallsPlayed), 2);
}

// A loose ball struck first time: from the striker's own half it is cleared high towards a touch
// line, meant for no one and no shot; from the opponents' half it is a shot at their goal.
TEST_F(KicksHeadersTest, ALooseBallStruckInTheOwnHalfIsClearedAndInTheOtherHalfShotAtGoal) {
    GameStatics* s = statics();
    struct Case {
        jint x;  // in the striker's team view
        jint y;
        jint direction;
        bool clears;
    };
    const CTeam* own = team(0);
    for (const Case c : {Case{-110000, 20000, 6, true}, Case{-20000, -30000, 2, true}, Case{30000, 0, 2, false},
                         Case{100000, 15000, 2, false}}) {
        SCOPED_TRACE(c.x);
        const jint shots = stat(0, match::kStatShots);
        const jint played = stat(0, match::kStatBallsPlayed);
        s->matchPhase = 0;
        s->shotLowY = -2048;
        s->shotHighY = 2048;
        kicker->setX(own->orientX(c.x));
        kicker->setY(c.y);
        kicker->direction = own->orientDirection(c.direction);
        match::placeBall(kicker->x, kicker->y);
        kicker->strikeLooseBall();
        EXPECT_EQ(s->ballHolder.get(), kicker);
        EXPECT_EQ(kicker->strikeClears != 0, c.clears);
        if (c.clears) {
            // A touch-line point, on the halfway line or level with him, jittered by at most 512.
            EXPECT_LE(std::abs(std::abs(kicker->kickTargetY) - 86016), 256);
            EXPECT_TRUE(std::abs(kicker->kickTargetX) <= 512 || std::abs(kicker->kickTargetX - kicker->x) <= 512)
                << kicker->kickTargetX;
            EXPECT_EQ(kicker->kickMode, 5120);
        } else {
            // Along the aim: it crosses the goal line inside the shot window.
            const jint tx = own->orientX(kicker->kickTargetX);
            ASSERT_GT(tx, c.x) << "towards the opponents' goal";
            const jint crossing = c.y + static_cast<jint>(static_cast<long long>(kicker->kickTargetY - c.y) *
                                                          (135168 - c.x) / (tx - c.x));
            EXPECT_LE(std::abs(crossing), 2048 + 256) << crossing;
        }
        kicker->frame = 1;
        kicker->strikeContact();
        EXPECT_EQ(s->ballHolder.get(), nullptr);
        EXPECT_EQ(s->ballState, c.clears ? match::kBallLofted : match::kBallDriven);
        EXPECT_EQ(stat(0, match::kStatShots), shots + (c.clears ? 0 : 1));
        EXPECT_EQ(stat(0, match::kStatBallsPlayed), played + (c.clears ? 1 : 0));
        if (c.clears) {
            EXPECT_EQ(s->receivingPlayer.get(), nullptr) << "a clearance is meant for no one";
        }
        EXPECT_EQ(kicker->strikeClears, 0);
    }
}

// A pass that is not exact goes astray by metres, not by a stride, so that the side that misplaces
// more passes loses the ball more: a middling passer's (shotPower 3) missed pass lands on average
// more than three metres (2,575 units a metre) off on each axis, the weakest passer's farther off
// than the best one's.
TEST_F(KicksHeadersTest, AMissedPassGoesAstrayByMetresAndAWeakerPassersFarther) {
    GameStatics* s = statics();
    team(0)->teamLevel = match::kTeamLevelWorst;
    struct Case {
        jint power;
        double leastMean; // the least mean distance off on an axis
    };
    double meanOff[8] = {};
    for (const Case c : {Case{0, 1.5 * 2575.0}, Case{3, 3 * 2575.0}, Case{7, 4 * 2575.0}}) {
        kicker->shotPower = c.power;
        const jint tx = kKickerX + 40000;
        jint missed = 0;
        double off = 0;
        for (jint i = 0; i < 4000; ++i) {
            playGroundPass(tx, 0);
            const jint dx = s->ball->aimX - tx;
            const jint dy = s->ball->aimY;
            if (dx != 0 || dy != 0) {
                ++missed;
                off += std::abs(dx) + std::abs(dy);
            }
        }
        ASSERT_GT(missed, 1000) << c.power;
        meanOff[c.power] = off / (2.0 * missed);
        EXPECT_GT(meanOff[c.power], c.leastMean) << "shotPower " << c.power;
    }
    EXPECT_GT(meanOff[7], 1.5 * meanOff[0]);
}

// A defender's pass back to a team-mate in his own penalty area that misses there goes long,
// never short towards his own goal: played short it ran on into his own net past the keeper, who
// leaves a team-mate's pass to its receiver (half the own goals). A miss that ends outside the
// area keeps its direction.
TEST_F(KicksHeadersTest, AMissedPassIntoTheOwnPenaltyAreaNeverGoesShortTowardsTheOwnGoal) {
    GameStatics* s = statics();
    CTeam* own = team(0);
    own->teamLevel = match::kTeamLevelWorst;
    kicker->shotPower = 7;
    constexpr jint kPenaltyLine = -91648; // the team's view
    const jint aimedX = own->orientX(kPenaltyLine - 8000);
    const jint aimedY = 20000;
    kicker->setX(own->orientX(-70000));
    jint inArea = 0;
    jint shortOfIt = 0;
    jint elsewhereShort = 0;
    for (jint i = 0; i < 4000; ++i) {
        playGroundPass(aimedX, aimedY);
        const jint dx = own->orientX(s->ball->aimX) - own->orientX(aimedX);
        const bool area = own->isInPenaltyArea(s->ball->aimX, s->ball->aimY);
        inArea += area ? 1 : 0;
        shortOfIt += area && dx < 0 ? 1 : 0;
        elsewhereShort += !area && dx < 0 ? 1 : 0;
    }
    EXPECT_EQ(shortOfIt, 0) << "misses in his own area nearer his goal than the point aimed at";
    EXPECT_GT(inArea, 100) << "misses that stay in the area";
    EXPECT_GT(elsewhereShort, 100) << "misses short outside the area keep their direction";
}

TEST_F(KicksHeadersTest, PassesAreExactAsOftenAsTheFormulaSays) {
    GameStatics* s = statics();
    const jint n = 20000;
    for (const auto& [level, power] : std::vector<std::pair<jint, jint>>{{0, 0}, {3, 3}, {7, 7}}) {
        for (const bool forward : {true, false}) {
            team(0)->teamLevel = level;
            kicker->shotPower = power;
            const jint tx = forward ? kKickerX + 40000 : kKickerX;
            const jint ty = forward ? 0 : 40000;
            const jint e = match::kPassErrorBase + match::kPassErrorPerPower * power;
            jint exact = 0;
            for (jint i = 0; i < n; ++i) {
                playGroundPass(tx, ty);
                const jint dx = s->ball->aimX - tx;
                const jint dy = s->ball->aimY - ty;
                exact += dx == 0 && dy == 0 ? 1 : 0;
                ASSERT_LE(std::abs(dx), 2 * e);
                ASSERT_LE(std::abs(dy), 2 * e);
            }
            const jint threshold = (match::kPassLevelBase - level) * match::kPassLevelStep - power * 15 +
                                   (forward ? -10 : 10);
            const double expected = std::clamp((threshold + 1) / 101.0, 0.0, 1.0);
            // An error draw of exactly 0 on both axes counts as exact too: negligible.
            EXPECT_NEAR(exact / static_cast<double>(n), expected, 0.015)
                << level << " " << power << " " << forward;
        }
    }
    // The level is held to 0..7.
    team(0)->teamLevel = 9;
    kicker->shotPower = 0;
    jint exact = 0;
    for (jint i = 0; i < 2000; ++i) {
        playGroundPass(kKickerX + 40000, 0);
        exact += s->ball->aimX == kKickerX + 40000 && s->ball->aimY == 0 ? 1 : 0;
    }
    const jint worst = (match::kPassLevelBase - match::kTeamLevelWorst) * match::kPassLevelStep - 10;
    EXPECT_NEAR(exact / 2000.0, std::clamp((worst + 1) / 101.0, 0.0, 1.0), 0.04);
    EXPECT_EQ(runtime::newObject<CTeam>()->teamLevel, 3);
}

} // namespace
} // namespace game::testing
