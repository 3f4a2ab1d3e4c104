// The goalkeeper's save and the deflection: a team-mate's ball always held, a ball within reach
// held, the parry odds on a dry and a wet pitch against the generator, the crossed dive, the
// hold's sound request and counts, the tackle save that tests no contact, the slide's stop frames,
// the facings at the end of the save, and the outfield deflection at 48/256.
#include <gtest/gtest.h>

#include "game/core/GameMath.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/model/Ball.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

constexpr jint kKeeperX = -130000;

class GoalkeeperSaveTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(5190);
        GameStatics* s = statics();
        s->frameRecord = runtime::newShortArray(match::frame::kRecordCapacity);
        (*s->frameRecord)[match::frame::kSoundRequestWord] = -1;
        for (jint t = 0; t < 2; ++t) {
            for (jint i = 0; i < 18; ++i) {
                player(t, i)->setX((t == 0 ? -1 : 1) * 60000);
                player(t, i)->setY(70000);
                player(t, i)->distanceToBall = 300000;
            }
        }
        // An outfield player is his team's nearest to the ball, so the keeper's own reach counts.
        player(0, 3)->distanceToBall = 1000;
        keeper = player(0, 0);
        keeper->setX(kKeeperX);
        keeper->setY(0);
        keeper->direction = 2;
        keeper->action = 7;
        keeper->reachValue = 1000;
        keeper->handlingLevel = 3;
        keeper->reactionTime = 8;
        s->saveMode = 2;
        s->lastOutfieldCarrier = player(1, 9);
        s->lastTouchPlayer = player(1, 9);
    }
    // The keeper in `state`; the ball `speed` a tick towards him along -x, one step off his body
    // at height z, aimed at aimY.
    void shotAt(const jint state, const jint speed, const jint z = 1000, const jint aimY = 0) {
        GameStatics* s = statics();
        keeper->state = state;
        keeper->frame = 0;
        keeper->animFinished = 0;
        match::placeBall(kKeeperX + speed / 2, 0);
        s->ballState = match::kBallShot;
        s->ball->setZ(z);
        s->ball->setVx(-speed);
        s->ball->setVy(0);
        s->ball->setVz(0);
        s->ball->aimY = aimY;
    }
    bool held() const { return keeper->hasBall != 0; }
    CPlayer* keeper = nullptr;
};

TEST_F(GoalkeeperSaveTest, ATeamMatesBallIsAlwaysHeldHoweverFast) {
    for (jint n = 0; n < 40; ++n) {
        restart();
        seedRandom(n);
        statics()->lastOutfieldCarrier = player(0, 4);
        shotAt(n % 2 == 0 ? 102 : 103, 2560);
        keeper->updateSave();
        EXPECT_TRUE(held()) << n;
    }
}

TEST_F(GoalkeeperSaveTest, AHoldPlacesTheBallInHisHandsAndRequestsItsSound) {
    GameStatics* s = statics();
    shotAt(102, 900); // within his reach of 1000
    keeper->updateSave();
    ASSERT_TRUE(held());
    EXPECT_EQ(s->ballHolder.get(), keeper);
    EXPECT_EQ(s->ball->x, kKeeperX);
    EXPECT_EQ(s->ball->y, 0);
    EXPECT_EQ(s->ball->z, 0);
    EXPECT_EQ(s->ballState, match::kBallPlaced);
    EXPECT_EQ(s->keeperHoldsBall, 1);
    EXPECT_EQ(keeper->matchStatD, 1);
    EXPECT_EQ((*s->frameRecord)[match::frame::kSoundRequestWord], 2);
    // The second team's keeper requests 0.
    restart();
    keeper = player(1, 0);
    keeper->setX(kKeeperX);
    keeper->setY(0);
    keeper->direction = 2;
    keeper->action = 7;
    keeper->reachValue = 1000;
    statics()->lastOutfieldCarrier = player(0, 9);
    shotAt(102, 900);
    keeper->updateSave();
    ASSERT_TRUE(held());
    EXPECT_EQ((*statics()->frameRecord)[match::frame::kSoundRequestWord], 0);
}

// The ball he caught stays in his hands while his dive slides him on: left where he caught it,
// it lay out of his reach when he came to a stop and the catch was lost.
TEST_F(GoalkeeperSaveTest, TheBallHeCaughtSlidesOnWithHim) {
    GameStatics* s = statics();
    shotAt(102, 900); // within his reach of 1000
    keeper->updateSave();
    ASSERT_TRUE(held());
    keeper->state = 114; // a diving catch, sliding on to frame 7
    for (jint f = 1; f < 7; ++f) {
        keeper->frame = f;
        keeper->setX(keeper->x + 100);
        keeper->setY(keeper->y - 1200);
        keeper->updateSave();
        ASSERT_TRUE(held()) << f;
        EXPECT_EQ(s->ball->x, keeper->x) << f;
        EXPECT_EQ(s->ball->y, keeper->y) << f;
        EXPECT_EQ(s->ball->z, 0) << f;
        EXPECT_EQ(s->keeperHoldsBall, 1) << f;
    }
}

TEST_F(GoalkeeperSaveTest, ABallNoFasterThanHisReachIsHeld) {
    for (const jint state : {102, 103, 104}) {
        for (jint n = 0; n < 20; ++n) {
            restart();
            seedRandom(n);
            shotAt(state, 1000);
            keeper->updateSave();
            EXPECT_TRUE(held()) << state << " " << n;
        }
    }
}

TEST_F(GoalkeeperSaveTest, NearestToACentralBallHisHandlingSetsTheReach) {
    // 4352 - 384 x handlingLevel: 3200 at level 3, 1664 at level 7.
    for (jint n = 0; n < 20; ++n) {
        restart();
        seedRandom(n);
        player(0, 3)->distanceToBall = 300000;
        keeper->distanceToBall = 500;
        shotAt(103, 3200);
        keeper->updateSave();
        EXPECT_TRUE(held()) << n;
    }
    jint parried = 0;
    for (jint n = 0; n < 40; ++n) {
        restart();
        seedRandom(n);
        player(0, 3)->distanceToBall = 300000;
        keeper->distanceToBall = 500;
        keeper->handlingLevel = 7;
        shotAt(103, 3200);
        keeper->updateSave();
        parried += held() ? 0 : 1;
    }
    EXPECT_GT(parried, 0);
}

// The parry draw against a copy of the generator: r from 0..4 on a dry pitch, 0..3 on a wet one,
// parried below k + 1 in a catch and k + 2 in a dive, k the excess over the reach in 512s (to 2).
struct ParryCase {
    jint state;
    jint speed;
    jint wet;
};

TEST_F(GoalkeeperSaveTest, TheParryOddsFollowTheDrawAndThePitch) {
    const ParryCase cases[] = {
        {102, 1200, 0}, {102, 1200, 1}, {102, 1600, 0}, {115, 2600, 1},
        {103, 1200, 0}, {104, 1200, 1}, {103, 2200, 0}, {104, 2600, 1},
    };
    for (const ParryCase& c : cases) {
        jint parried = 0;
        for (jint n = 0; n < 60; ++n) {
            restart();
            statics()->pitchCondition = c.wet;
            const jint z = c.state == 115 ? 5000 : 1000;
            shotAt(c.state, c.speed, z);
            const jint k = std::min((c.speed - 1000) / 512, 2);
            seedRandom(900 + n);
            const jint r = core::randomRange(0, c.wet != 0 ? 3 : 4);
            const bool isCatch = c.state == 102 || c.state == 115;
            const bool expectParry = r < k + (isCatch ? 1 : 2);
            seedRandom(900 + n);
            keeper->updateSave();
            EXPECT_EQ(!held(), expectParry) << c.state << " " << c.speed << " " << n;
            EXPECT_EQ(keeper->matchStatD, 1);
            parried += held() ? 0 : 1;
            if (!held()) {
                // The parried ball leaves from his point, his the last touch.
                EXPECT_EQ(statics()->lastTouchPlayer.get(), keeper);
                EXPECT_EQ(statics()->ballHolder.get(), nullptr);
                EXPECT_EQ(statics()->ball->x, kKeeperX);
            }
        }
        EXPECT_GT(parried, 0) << c.state;
    }
}

TEST_F(GoalkeeperSaveTest, ACrossedDiveAlwaysParriesAFastBall) {
    // Team 0 has its side flag set: an aim beyond +19 crosses the first dive group, below -19 the
    // second.
    struct Crossed {
        jint state;
        jint aimY;
        bool crossed;
    };
    const Crossed cases[] = {
        {101, 20 << 8, true},  {113, 20 << 8, true},  {100, -20 << 8, true}, {114, -20 << 8, true},
        {101, 19 << 8, false}, {100, 20 << 8, false}, {101, -20 << 8, false},
    };
    for (const Crossed& c : cases) {
        jint parried = 0;
        for (jint n = 0; n < 30; ++n) {
            restart();
            seedRandom(n);
            // Just over the reach: an uncrossed dive parries only on a low draw.
            shotAt(c.state, 1100, c.state >= 113 ? 9000 : 5000, c.aimY);
            keeper->updateSave();
            parried += held() ? 0 : 1;
        }
        if (c.crossed) {
            EXPECT_EQ(parried, 30) << c.state << " " << c.aimY;
        } else {
            EXPECT_LT(parried, 30) << c.state << " " << c.aimY;
        }
    }
}

TEST_F(GoalkeeperSaveTest, ASaveFromATackleTestsNoContact) {
    GameStatics* s = statics();
    s->saveMode = -2;
    shotAt(103, 900);
    keeper->frame = 5;
    keeper->updateSave();
    EXPECT_FALSE(held());
    EXPECT_EQ(keeper->matchStatD, 0);
}

TEST_F(GoalkeeperSaveTest, TheDivesSlideStopsOnFrameFourOrSeven) {
    struct Slide {
        jint state;
        jint frame;
        bool stops;
    };
    const Slide cases[] = {
        {103, 4, true}, {104, 4, true},  {103, 3, false}, {103, 7, false}, {100, 7, true},
        {101, 7, true}, {113, 7, true},  {114, 7, true},  {100, 4, false}, {105, 7, false},
    };
    for (const Slide& c : cases) {
        restart();
        statics()->ballHolder = player(1, 9); // nobody meets the ball
        keeper->state = c.state;
        keeper->frame = c.frame;
        keeper->animFinished = 0;
        keeper->setVx(300);
        keeper->setVy(-300);
        keeper->updateSave();
        EXPECT_EQ(keeper->vx == 0 && keeper->vy == 0, c.stops) << c.state << " " << c.frame;
    }
}

TEST_F(GoalkeeperSaveTest, TheSaveEndsFacingByTheTable) {
    struct End {
        jint state;
        jint x;
        jint direction;
        jint facing;
    };
    const End cases[] = {
        {100, -5, 5, 2}, {100, 5, 5, 0},  {105, 0, 5, 2},  {114, 7, 1, 0},  {101, 0, 5, 0},
        {106, 9, 5, 2},  {113, -9, 3, 0}, {103, 0, 0, 1},  {103, 0, 6, 7},  {103, 0, 3, 5},
        {102, 0, 5, 5},
    };
    for (const End& c : cases) {
        restart();
        statics()->ballHolder = player(1, 9);
        keeper->state = c.state;
        keeper->setX(c.x);
        keeper->direction = c.direction;
        keeper->frame = 1;
        keeper->setVx(50);
        keeper->animFinished = 1;
        keeper->updateSave();
        EXPECT_EQ(keeper->direction, c.facing) << c.state << " " << c.x << " " << c.direction;
        EXPECT_EQ(keeper->wantedDirection, c.facing);
        EXPECT_EQ(keeper->vx, 0);
        EXPECT_EQ(keeper->state, 107);
    }
    // State 104 turns by the last toucher's direction: from (0, 0) to (0, 5000) is 4.
    restart();
    statics()->ballHolder = player(1, 9);
    statics()->lastTouchPlayer = player(1, 9);
    player(1, 9)->setX(0);
    player(1, 9)->setY(5000);
    keeper->setX(0);
    keeper->setY(0);
    keeper->state = 104;
    keeper->animFinished = 1;
    keeper->updateSave();
    EXPECT_EQ(keeper->direction, (((4 - 1) & 6) + 7) & 7);
    // The catches: he holds on with the ball (108), else recovers; 107 stands up or holds.
    restart();
    statics()->ballHolder = player(1, 9);
    keeper->state = 116;
    keeper->setX(1);
    keeper->animFinished = 1;
    keeper->updateSave();
    EXPECT_EQ(keeper->direction, 0);
    EXPECT_EQ(keeper->action, 9);
    restart();
    keeper->takePossession();
    keeper->state = 115;
    keeper->animFinished = 1;
    keeper->updateSave();
    EXPECT_EQ(keeper->state, 108);
    EXPECT_EQ(keeper->direction, 2);
    restart();
    statics()->ballHolder = player(1, 9);
    keeper->state = 107;
    keeper->animFinished = 1;
    keeper->updateSave();
    EXPECT_EQ(keeper->action, 0);
}

TEST_F(GoalkeeperSaveTest, AnOutfieldPlayerDeflectsAt48Of256) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 5);
    p->setX(1000);
    p->setY(2000);
    p->direction = 2;
    match::placeBall(0, 0);
    s->ball->setZ(700);
    s->ball->setVx(2560);
    s->ball->setVy(0);
    p->deflectBall();
    EXPECT_EQ(s->ball->vx, -480);
    EXPECT_EQ(s->ball->vy, 0);
    EXPECT_GE(s->ball->vz, 240);
    EXPECT_LE(s->ball->vz, 480);
    EXPECT_EQ(s->ball->x, 1000);
    EXPECT_EQ(s->ball->y, 2000);
    EXPECT_EQ(s->ball->z, 700);
    EXPECT_EQ(s->ballDirX, -256);
    // Facing along y, the y motion turns back instead.
    p->direction = 4;
    s->ball->setVx(0);
    s->ball->setVy(2560);
    p->deflectBall();
    EXPECT_GE(s->ball->vy, -480);
    EXPECT_LE(s->ball->vy, 480);
    EXPECT_EQ(s->ball->vx, 0);
}

} // namespace
} // namespace game::testing
