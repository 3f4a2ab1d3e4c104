// The ball's tick: a placed ball holds and keeps its target on itself, a path that repeats its
// point places the ball on the ground, a sent ball's braking stops at 0, the path's flags and the
// goal-frame test, the ground pass grounded when its path strays, the reads held to entry 199,
// the ring of four ball marks on a wet pitch, the trail's divisor for shots and other flights, and
// a shot or a pass stopped by an outfield opponent's body in open play.
#include <gtest/gtest.h>

#include <vector>

#include "game/match/Geometry.h"
#include "game/match/MatchTuning.h"
#include "game/match/model/Ball.h"
#include "game/match/model/BallTick.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

class BallTickTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(5140);
        GameStatics* s = statics();
        s->ballTrail = runtime::newIntArray(12);
        s->ballTrailLength = 4;
        s->ballTrailStride = 3;
        s->pitchCondition = 0;
        match::placeBall(1000, 2000);
    }
    static match::Actor* tickBall() { return statics()->ball; }
    // Every path entry := (x, y, z), flags clear.
    static void fillPath(const jint x, const jint y, const jint z) {
        GameStatics* s = statics();
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = x;
            (*s->ballPathY)[i] = y;
            (*s->ballPathZ)[i] = z;
            (*s->ballPathBounced)[i] = 0;
            (*s->ballPathGrounded)[i] = 0;
        }
    }
};

TEST_F(BallTickTest, APlacedBallHoldsWithItsTargetOnItself) {
    match::Actor* b = tickBall();
    b->aimX = 50000;
    b->aimY = -3000;
    for (jint i = 0; i < 3; ++i) {
        match::ballTick(b);
    }
    EXPECT_EQ(statics()->ballState, match::kBallPlaced);
    EXPECT_EQ(b->aimX, 1000);
    EXPECT_EQ(b->aimY, 2000);
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->x, 1000);
}

TEST_F(BallTickTest, APathRepeatingItsPointPlacesTheBallOnTheGround) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    for (const jint state : {0, 1, 2, 3, 4, 5, 9, 10}) {
        b->setX(1000);
        b->setY(2000);
        b->setZ(300);
        s->ballState = state;
        s->ballBounced = 0;
        s->ballGrounded = 0;
        fillPath(1000, 2000, 300);
        s->ballTrailOn = 1;
        match::ballTick(b);
        EXPECT_EQ(s->ballState, match::kBallPlaced) << state;
        EXPECT_EQ(b->z, 0) << state;
        EXPECT_EQ(s->ballTrailOn, 0) << state;
    }
}

TEST_F(BallTickTest, AFlightStepsToItsPathEntryWithItsFlags) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    s->ballState = match::kBallLofted;
    fillPath(5000, 2500, 900);
    (*s->ballPathBounced)[7] = 1;
    s->ballPathIndex = 7;
    match::ballTick(b);
    EXPECT_EQ(b->vx, 4000);
    EXPECT_EQ(b->vy, 500);
    EXPECT_EQ(b->vz, 900);
    EXPECT_EQ(s->ballBounced, 1);
    EXPECT_EQ(s->ballGrounded, 0);
    // While the ball sorts above, the path gives no velocity.
    s->ballSortsAbove = 1;
    fillPath(9000, 2000, 0);
    match::ballTick(b);
    EXPECT_EQ(b->vx, 4000);
    s->ballSortsAbove = 0;
    // An index past the table reads its last entry.
    (*s->ballPathX)[199] = 1234;
    s->ballPathIndex = 250;
    match::ballTick(b);
    EXPECT_EQ(b->vx, 1234 - 1000);
}

TEST_F(BallTickTest, AGroundPassStrayingFromItsTargetIsGrounded) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    struct Case {
        jint index;
        jint aheadX; // x of the entry nine ahead (held to 199)
        jint grounded;
    };
    // Still in the air on its hop: on the ground its landing would follow it anyway.
    for (const Case& c : {Case{0, 1000 + 1280, 0}, Case{0, 1000 + 1281, 1}, Case{195, 1000 + 1281, 1}}) {
        s->ballState = match::kBallRolling;
        fillPath(1200, 2000, 500);
        (*s->ballPathX)[std::min(c.index + 9, 199)] = c.aheadX;
        s->ballPathIndex = c.index;
        b->setZ(500);
        b->setX(1000);
        b->aimX = 1000;
        b->aimY = 2000;
        s->ballBounced = 1;
        s->ballGrounded = 0;
        s->bounceTicks = 9;
        match::ballTick(b);
        // Grounded, the landing is predicted at once: for a ground ball, its entry nine ahead.
        EXPECT_EQ(b->aimX, c.grounded != 0 ? c.aheadX : 1000) << c.index << " " << c.aheadX;
        EXPECT_EQ(s->bounceTicks, 0);
    }
    // Before ten bounced ticks nothing is tested.
    s->ballGrounded = 0;
    s->bounceTicks = 3;
    match::ballTick(b);
    EXPECT_EQ(s->bounceTicks, 4);
    EXPECT_EQ(s->ballGrounded, 0);
}

// On the ground the landing point follows the ball along its path every tick (its entry nine
// ahead), whatever it was kicked as, so the keeper reads where a rolling shot is going; in the air
// it stays where the kick put it until the ball comes down.
TEST_F(BallTickTest, TheLandingPointFollowsABallRollingOnTheGround) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    for (const jint state : {match::kBallRolling, match::kBallDriven, match::kBallShot, match::kBallKick5}) {
        SCOPED_TRACE(state);
        for (const jint z : {0, 700}) {
            s->ballState = state;
            for (jint i = 0; i < 200; ++i) {
                (*s->ballPathX)[i] = 1000 + 500 * (i + 1);
                (*s->ballPathY)[i] = 2000 - 100 * (i + 1);
                (*s->ballPathZ)[i] = z;
                (*s->ballPathBounced)[i] = 0;
                (*s->ballPathGrounded)[i] = 0;
            }
            b->setX(1000);
            b->setY(2000);
            b->setZ(z);
            b->aimX = 90000;
            b->aimY = 0;
            s->ballGrounded = 0;
            s->ballBounced = 0;
            for (jint tick = 0; tick < 5; ++tick) {
                s->ballPathIndex = tick;
                match::ballTick(b);
                b->setX(b->x + b->vx);
                b->setY(b->y + b->vy);
                b->setZ(b->z + b->vz);
                if (z == 0) {
                    EXPECT_EQ(b->aimX, 1000 + 500 * (tick + 10)) << tick;
                    EXPECT_EQ(b->aimY, 2000 - 100 * (tick + 10)) << tick;
                } else {
                    EXPECT_EQ(b->aimX, 90000) << tick;
                }
            }
        }
    }
}

// In open play a shot or a pass whose next step meets the body of an outfield opponent of its
// kicker at his height rebounds off him, and he is the last to have touched it, once it has left
// the kicker's foot for three ticks; a pass only before kPassBlockTicks (farther on it is left to
// the players who go for it). A ball over his head, a team-mate's body, the keeper's (he saves
// by his own rules), a ball already rebounding and a restart's ball before play goes on pass through.
TEST_F(BallTickTest, AnOutfieldOpponentsBodyStopsAShotOrAPass) {
    struct Case {
        const char* what;
        jint state;
        jint side;  // of the player in the ball's way
        jint slot;
        jint phase;
        jint z;
        jint outOfPlay;
        bool stopped;
        jint touchTicks = 3;
    };
    const Case cases[] = {
        {"a shot at an opponent", match::kBallShot, 1, 5, 0, 1000, 0, true},
        {"a driven shot at an opponent", match::kBallDriven, 1, 2, 0, 2000, 0, true},
        {"a shot on the ground at an opponent", match::kBallShot, 1, 7, 0, 0, 0, true},
        {"a shot over his head", match::kBallShot, 1, 5, 0, 20000, 0, false},
        {"a ground pass at an opponent", match::kBallRolling, 1, 7, 0, 0, 0, true},
        {"a lofted pass at an opponent", match::kBallLofted, 1, 5, 0, 1000, 0, true},
        {"a high lofted ball at an opponent", match::kBallLoftedHigh, 1, 4, 0, 3000, 0, true},
        {"a lofted pass over his head", match::kBallLofted, 1, 5, 0, 20000, 0, false},
        {"a ground pass at a team-mate", match::kBallRolling, 0, 7, 0, 0, 0, false},
        {"a lofted pass at a team-mate", match::kBallLofted, 0, 5, 0, 1000, 0, false},
        {"a ground pass at the opponents' keeper", match::kBallRolling, 1, 0, 0, 0, 0, false},
        {"a ground pass two ticks off the foot", match::kBallRolling, 1, 7, 0, 0, 0, false, 2},
        {"a ground pass in the last tick a body stops it", match::kBallRolling, 1, 7, 0, 0, 0, true,
         match::kPassBlockTicks - 1},
        {"a ground pass past the ticks a body stops it", match::kBallRolling, 1, 7, 0, 0, 0, false,
         match::kPassBlockTicks},
        {"a lofted pass long off the foot", match::kBallLofted, 1, 5, 0, 1000, 0, false, 40},
        {"a throw-in's ball before play goes on", match::kBallRolling, 1, 5, 3, 0, 0, false},
        {"a shot at a team-mate", match::kBallShot, 0, 5, 0, 1000, 0, false},
        {"a shot at the opponents' keeper", match::kBallShot, 1, 0, 0, 1000, 0, false},
        {"a rebound at an opponent", match::kBallRebounding, 1, 5, 0, 1000, 0, false},
        {"a throw-in at an opponent", match::kBallShot, 1, 5, 3, 1000, 0, false},
        {"a shot at an opponent off the pitch", match::kBallShot, 1, 5, 0, 1000, 1, false},
        {"a shot two ticks off the striker's foot", match::kBallShot, 1, 5, 0, 1000, 0, false, 2},
        {"a shot long off the striker's foot", match::kBallShot, 1, 5, 0, 1000, 0, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        setUpBallPlay(5140);
        GameStatics* s = statics();
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < CTeam::kOnPitch; ++i) {
                player(t, i)->setX(0);
                player(t, i)->setY(60000 + 5000 * i);
            }
        }
        CPlayer* kicker = player(0, 9);
        CPlayer* body = player(c.side, c.slot);
        body->setX(12000);
        body->setY(0);
        body->direction = 6;
        body->outOfPlay = c.outOfPlay;
        s->lastTouchPlayer = kicker;
        s->ballHolder = nullptr;
        s->matchPhase = c.phase;
        s->touchTicks = c.touchTicks;
        match::placeBall(10000, 0);
        s->ballState = c.state;
        s->ballBounced = 0;
        s->ballGrounded = 0;
        s->ballPathIndex = 0;
        for (jint i = 0; i < 200; ++i) {
            (*s->ballPathX)[i] = 10000 + 3000 * (i + 1);
            (*s->ballPathY)[i] = 0;
            (*s->ballPathZ)[i] = c.z;
            (*s->ballPathBounced)[i] = 0;
            (*s->ballPathGrounded)[i] = 0;
        }
        match::Actor* b = tickBall();
        b->setZ(c.z);
        match::ballTick(b);
        if (c.stopped) {
            EXPECT_EQ(s->ballState, match::kBallRebounding);
            EXPECT_EQ(s->lastTouchPlayer.get(), body);
            EXPECT_EQ(s->ballHolder.get(), nullptr);
            EXPECT_EQ(body->hasBall, 0);
            // Off his body at 48/256 of its speed, back the way it came.
            EXPECT_EQ(b->x, 12000);
            EXPECT_EQ(b->vx, (-3000 * 48) >> 8);
        } else {
            EXPECT_EQ(s->ballState, c.state);
            EXPECT_EQ(s->lastTouchPlayer.get(), kicker);
            EXPECT_EQ(b->vx, 3000);
        }
    }
}

TEST_F(BallTickTest, TheBrakingOfASentBallStopsAtZero) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    struct Case {
        jint v;
        jint brake;
        std::vector<jint> steps;
    };
    for (const Case& c : {Case{100, 30, {70, 40, 10, 0, 0}}, Case{-100, -30, {-70, -40, -10, 0, 0}},
                          Case{90, 30, {60, 30, 0, 0, 0}}, Case{50, 0, {50, 50, 50, 50, 50}}}) {
        s->ballState = match::kBallSent;
        b->setVx(c.v);
        b->ax = c.brake;
        b->setVy(c.v);
        b->ay = c.brake;
        b->setZ(0);
        b->setVz(0);
        for (const jint expected : c.steps) {
            match::ballTick(b);
            EXPECT_EQ(b->vx, expected) << c.v << " " << c.brake;
            EXPECT_EQ(b->vy, expected) << c.v << " " << c.brake;
        }
        EXPECT_EQ(s->ballState, c.steps.back() == 0 ? match::kBallPlaced : match::kBallSent);
    }
    // Airborne, gravity pulls it down; on the ground it does not.
    s->ballState = match::kBallSent;
    b->setVx(100);
    b->ax = 0;
    b->setZ(400);
    b->setVz(50);
    b->gravity = 20;
    match::ballTick(b);
    EXPECT_EQ(b->vz, 30);
}

TEST_F(BallTickTest, TheTrailSpreadsOverTheWholeStepForShotsAndHalfOfItOtherwise) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    for (const jint state : {2, 9, 1}) {
        s->ballState = state;
        b->setX(1000);
        b->setY(2000);
        b->setZ(600);
        b->prevX = 0;
        b->prevY = 2000;
        b->prevZ = 0;
        fillPath(1300, 2000, 600);
        match::ballTick(b);
        const jint d = state == 1 ? 3 : 5;
        ASSERT_EQ(s->ballTrailOn, 1);
        for (jint k = 1; k <= 4; ++k) {
            EXPECT_EQ((*s->ballTrail)[(k - 1) * 3], 1000 - (1000 / d) * k) << state << " " << k;
            EXPECT_EQ((*s->ballTrail)[(k - 1) * 3 + 1], 2000);
            EXPECT_EQ((*s->ballTrail)[(k - 1) * 3 + 2], 600 - (600 / d) * k);
        }
    }
}

TEST_F(BallTickTest, AWetPitchKeepsARingOfFourBallMarks) {
    GameStatics* s = statics();
    match::Actor* b = tickBall();
    s->pitchCondition = 2;
    s->ballMarkNext = 0;
    s->ballState = match::kBallSent;
    for (jint i = 0; i < 6; ++i) {
        b->setX(1000 + 5000 * i);
        b->setVx(100);
        b->ax = 0;
        b->setZ(0);
        match::ballTick(b);
    }
    EXPECT_EQ(s->ballMarkNext, 2);
    for (const auto& [mark, i] : std::vector<std::pair<jint, jint>>{{0, 4}, {1, 5}, {2, 2}, {3, 3}}) {
        match::projectToScreen(1000 + 5000 * i, 2000, 0);
        EXPECT_EQ(s->ballMarks[3 * mark], s->projectedX) << mark;
        EXPECT_EQ(s->ballMarks[3 * mark + 1], s->projectedY) << mark;
    }
    // No mark in the air, none from a still ball, none on a dry pitch.
    for (const auto& [condition, z, vx] :
         std::vector<std::tuple<jint, jint, jint>>{{2, 1, 100}, {2, 0, 0}, {1, 0, 100}}) {
        s->pitchCondition = condition;
        b->setZ(z);
        b->setVx(vx);
        b->setVy(0);
        match::ballTick(b);
        EXPECT_EQ(s->ballMarkNext, 2);
    }
}

} // namespace
} // namespace game::testing
