// The areas in a team's view, offside, the goalkeeper's aim point, the player nearest to the
// ball and the space rating, on two teams of 18 players.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "game/match/model/Areas.h"
#include "game/core/GameMath.h"
#include "game/match/model/Ball.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

// Builds on the side fixture: a fresh ball actor that the keeper-aim and space tests move through
// ball(), and both teams given players, team 0 after its side flag is set to 1.
class PitchAreasTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        statics()->ball = runtime::newObject<match::Actor>();
        // Set before assignPlayers so that team 0's players are assigned with this flag in place;
        // team 1 keeps the fixture's flag.
        team(0)->sideFlag = 1;
        team(0)->assignPlayers(0);
        team(1)->assignPlayers(1);
    }
    static match::Actor* ball() { return statics()->ball; }
    // Every player of both teams far off on the touchline, apart from one another.
    static void spreadOut() {
        for (jint side = 0; side < 2; ++side) {
            for (jint i = 0; i < CTeam::kPlayers; ++i) {
                // Each slot gets its own x, 3000 apart: side 0 slot 0 at -50000, side 1 slot 0 at
                // 18 * 3000 - 50000 = 4000. All stand at y 300000, far from any point the tests
                // rate.
                player(side, i)->setX((side * 18 + i) * 3000 - 50000);
                player(side, i)->setY(300000);
            }
        }
    }
};

// Each boundary is probed one unit on either side. For side 0 the penalty area takes x -91649 but
// not -91648, and y 48383 but not ±48384; side 1 mirrors x only.
TEST_F(PitchAreasTest, AreaBoundariesAreExclusive) {
    // Only picks the predicate; a failure prints it as its integer.
    enum Area { Penalty, Goal, Shooting };
    struct Case {
        Area area;
        jint side, x, y;
        bool in;
    };
    const Case cases[] = {
        {Penalty, 0, -91648, 0, false},      {Penalty, 0, -91649, 0, true},
        {Penalty, 0, -91649, 48383, true},   {Penalty, 0, -91649, 48384, false},
        {Penalty, 0, -91649, -48384, false}, {Penalty, 0, 91649, 0, false},
        {Penalty, 1, 91649, 0, true},        {Penalty, 1, 91648, 0, false},
        {Goal, 0, -121856, 0, false},        {Goal, 0, -121857, 17407, true},
        {Goal, 0, -121857, 17408, false},    {Goal, 1, 121857, -17407, true},
        {Shooting, 0, 86016, 0, true},       {Shooting, 0, 86015, 0, false},
        {Shooting, 0, 100000, 53247, true},  {Shooting, 0, 100000, 53248, false},
        {Shooting, 1, -86016, 0, true},      {Shooting, 1, 86016, 0, false},
    };
    for (const Case& c : cases) {
        const CTeam* t = team(c.side);
        // Dispatches the same point to the predicate that the case names.
        const bool in = c.area == Penalty
                            ? t->isInPenaltyArea(c.x, c.y)
                            : (c.area == Goal ? t->isInGoalArea(c.x, c.y) : t->isInShootingZone(c.x, c.y));
        EXPECT_EQ(in, c.in) << c.area << " side " << c.side << " (" << c.x << ", " << c.y << ")";
    }
}

// With shift 0 the shifted area must agree with the plain one on a grid that straddles the x edge
// and both y edges.
TEST_F(PitchAreasTest, TheShiftedAreaMovesWithTheInstruction) {
    CPlayer* p = player(0, 4);
    p->shiftInstruction = 0;
    for (const jint x : {-91647, -91648, -91649, -120000}) {
        for (const jint y : {-48384, -48383, 0, 48383, 48384}) {
            EXPECT_EQ(team(0)->isInShiftedPenaltyArea(p, x, y), team(0)->isInPenaltyArea(x, y))
                << x << " " << y;
        }
    }
    // Shift 2: the line at -(366 << 8) = -93696, the centre at 1024.
    p->shiftInstruction = 2;
    EXPECT_FALSE(team(0)->isInShiftedPenaltyArea(p, -93696, 0));
    // The half-width stays 48383 around the centre 1024: 1024 + 48383 = 49407 is in, 1024 - 48384
    // = -47360 is out. Team 1 uses the same y range with x mirrored.
    EXPECT_TRUE(team(0)->isInShiftedPenaltyArea(p, -93697, 49407));
    EXPECT_FALSE(team(0)->isInShiftedPenaltyArea(p, -93697, 49408));
    EXPECT_FALSE(team(0)->isInShiftedPenaltyArea(p, -93697, -47360));
    EXPECT_TRUE(team(1)->isInShiftedPenaltyArea(p, 93697, -47359));
}

// The scene: team 0 attacks towards +x; its player 5 played the ball from x 0; team 1's last
// outfield defender stands at 40000, the others further back, the keeper on his line.
TEST_F(PitchAreasTest, Offside) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool offside;
    };
    // The lambdas capture this pointer; each change is applied to the scene that the loop rebuilds
    // below. The cases also fix the rules: level counts as offside, and the attacker must stand at
    // least 1024 ahead of the passer (40000 - 38976 = 1024).
    CPlayer* attacker = player(0, 9);
    const Case cases[] = {
        {"level with the last defender", [] {}, true},
        {"one unit behind him", [attacker] { attacker->setX(39999); }, false},
        {"ahead of him", [attacker] { attacker->setX(45000); }, true},
        {"the keeper does not count", [] { player(1, 0)->setX(50000); }, true},
        {"a defender off the pitch does not count",
         [] {
             player(1, 3)->setX(60000);
             player(1, 3)->outOfPlay = 1;
         },
         true},
        {"a defender further up plays him on", [] { player(1, 3)->setX(40001); }, false},
        {"a restart", [] { statics()->matchPhase = 3; }, false},
        {"ball state 2", [] { statics()->ballState = 2; }, false},
        {"ball state 3", [] { statics()->ballState = 3; }, false},
        {"ball state 9", [] { statics()->ballState = 9; }, false},
        {"an opponent played it", [] { statics()->lastTouchPlayer = player(1, 5); }, false},
        {"nobody played it", [] { statics()->lastTouchPlayer = nullptr; }, false},
        {"less than 1024 ahead of the passer", [] { player(0, 5)->setX(38977); }, false},
        {"exactly 1024 ahead of the passer", [] { player(0, 5)->setX(38976); }, true},
        {"the attacker off the pitch", [attacker] { attacker->outOfPlay = 1; }, false},
        {"in his own half",
         [attacker] {
             attacker->setX(-1);
             player(0, 5)->setX(-5000);
             for (jint i = 1; i <= 10; ++i) {
                 player(1, i)->setX(-60000);
             }
         },
         false},
        {"on the centre line",
         [attacker] {
             attacker->setX(0);
             player(0, 5)->setX(-5000);
             for (jint i = 1; i <= 10; ++i) {
                 player(1, i)->setX(-60000);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        GameStatics* s = statics();
        s->matchPhase = 0;
        s->ballState = 1;
        // Rebuilt for every case so that no change leaks into the next: team 0 all at -20000, team
        // 1's outfield at 20000 - i * 100 (slot 10 at 19000), and its keeper at 134000.
        for (jint i = 0; i <= 10; ++i) {
            player(0, i)->setX(-20000);
            player(0, i)->outOfPlay = 0;
            player(1, i)->setX(i == 0 ? 134000 : 20000 - i * 100);
            player(1, i)->outOfPlay = 0;
        }
        // Slot 7 at 40000 becomes the last outfield defender, level with the attacker below.
        player(1, 7)->setX(40000);
        player(0, 5)->setX(0);
        attacker->setX(40000);
        s->lastTouchPlayer = player(0, 5);
        // Applied last, so a case's change overrides the baseline.
        c.change();
        EXPECT_EQ(attacker->isOffside(), c.offside) << c.name;
    }
    // The same for the team attacking towards -x.
    statics()->lastTouchPlayer = player(1, 5);
    player(1, 5)->setX(0);
    player(1, 9)->setX(-40000);
    for (jint i = 1; i <= 10; ++i) {
        player(0, i)->setX(i == 7 ? -40000 : -20000);
    }
    EXPECT_TRUE(player(1, 9)->isOffside());
    player(1, 9)->setX(-39999);
    EXPECT_FALSE(player(1, 9)->isOffside());
}

// The cases run in order and share the keeper's aim. "the same again" answers false because the
// aim is already where the first case put it, and the last case answers false because the previous
// case left team 1's aim at (133120, 0).
TEST_F(PitchAreasTest, KeeperAimPoint) {
    struct Case {
        const char* name;
        jint side, state, bx, by, aimX, aimY;
        bool changed;
    };
    // Team 0's goal line is at -134912, team 1's at 134912.
    const Case cases[] = {
        {"straight out: k = 39", 0, 6, -134912 + 56320, 0, -124928, 0, true},
        {"the same again", 0, 6, -134912 + 56320, 0, -124928, 0, false},
        {"behind the goal: held on the line", 0, 6, -140000, 0, -133120, 0, true},
        {"wide: held at 7680 across and off the line", 0, 6, -134912 + 16384, 200000, -133120, 7680, true},
        {"the aim of a ball in flight", 0, 1, 0, 0, -124928, 0, true},
        {"the other team", 1, 6, 134912 - 56320, 0, 124928, 0, true},
        {"the other team, behind its goal", 1, 6, 140000, 0, 133120, 0, true},
        {"at the centre of its own goal line: kept", 1, 6, 134912, 0, 133120, 0, false},
    };
    for (const Case& c : cases) {
        statics()->ballState = c.state;
        ball()->setX(c.bx);
        ball()->setY(c.by);
        // A ball in flight aims at its landing point.
        ball()->aimX = -134912 + 56320;
        ball()->aimY = 0;
        EXPECT_EQ(team(c.side)->updateKeeperTarget(), c.changed) << c.name;
        EXPECT_EQ(player(c.side, 0)->aimX, c.aimX) << c.name;
        EXPECT_EQ(player(c.side, 0)->aimY, c.aimY) << c.name;
    }
}

// Every slot starts at 334848, which finds nobody, so that distance is not accepted; 334847 is.
// The later steps show that a tie at 5000 goes to the lower slot (3 over 8), that a player off the
// pitch is passed over, that a second argument of 0 leaves the keeper out, and that team index 2
// yields nullptr.
TEST_F(PitchAreasTest, NearestToTheBall) {
    for (jint i = 0; i < CTeam::kPlayers; ++i) {
        player(0, i)->distanceToBall = 334848;
    }
    EXPECT_EQ(match::findNearestToBall(0, 1), nullptr);
    player(0, 11)->distanceToBall = 10; // the bench is not scanned
    player(0, 6)->distanceToBall = 334847;
    EXPECT_EQ(match::findNearestToBall(0, 1), player(0, 6));
    player(0, 3)->distanceToBall = 5000;
    player(0, 8)->distanceToBall = 5000;
    EXPECT_EQ(match::findNearestToBall(0, 1), player(0, 3));
    player(0, 3)->outOfPlay = 1;
    EXPECT_EQ(match::findNearestToBall(0, 1), player(0, 8));
    player(0, 0)->distanceToBall = 100;
    EXPECT_EQ(match::findNearestToBall(0, 1), player(0, 0));
    EXPECT_EQ(match::findNearestToBall(0, 0), player(0, 8));
    EXPECT_EQ(match::findNearestToBall(2, 1), nullptr);
    // The keeper nearest to a ball in the middle third of the width.
    ball()->setY(24191);
    EXPECT_TRUE(team(0)->isKeeperNearestToCentralBall());
    ball()->setY(-24192);
    EXPECT_FALSE(team(0)->isKeeperNearestToCentralBall());
    ball()->setY(0);
    // Slot 8 at 5000 is now nearer than the keeper at 6000.
    player(0, 0)->distanceToBall = 6000;
    EXPECT_FALSE(team(0)->isKeeperNearestToCentralBall());
}

// The nearest player to a point, drawn squads against a plain walk over the slots: the keeper's
// distance halved, the lower slot on a tie (the players stand on a coarse grid, so ties are
// common), players off the pitch left out, nobody from the limit on; now and then a player or the
// point far off (beyond 2^21, where distances are taken one by one) and limits of every size.
TEST_F(PitchAreasTest, TheNearestToAPointMatchesAWalkOverTheSlots) {
    // A fixed seed keeps the 20000 rounds the same on every run.
    std::mt19937 random(1977);
    const auto coordinate = [&random]() {
        // One draw in eight may be any 32-bit value, one in eight falls within ±2^22, and the rest
        // fall on a 4096 grid from -81920 to 81920 (41 values), where ties are frequent.
        switch (random() % 8) {
        case 0:
            return static_cast<jint>(random()); // anywhere, wrapping offsets too
        case 1:
            return static_cast<jint>(random() % (1 << 23)) - (1 << 22);
        default:
            return static_cast<jint>(random() % 41) * 4096 - 81920;
        }
    };
    constexpr jint kLimits[] = {983040, 0, 1, 8192, 1 << 23, (1 << 23) + 1, INT32_MAX, -5};
    jint mismatches = 0;
    for (jint round = 0; round < 20000; ++round) {
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            player(0, i)->setX(coordinate());
            player(0, i)->setY(coordinate());
            player(0, i)->outOfPlay = random() % 6 == 0 ? 1 : 0;
        }
        const jint x = random() % 16 == 0 ? coordinate() : static_cast<jint>(random() % 41) * 4096 - 81920;
        const jint y = random() % 16 == 0 ? coordinate() : static_cast<jint>(random() % 41) * 4096 - 81920;
        const jboolean skipKeeper = random() % 3 == 0 ? 1 : 0;
        // Half the rounds use 983040; the rest pick any of the eight limits, including 0 and -5,
        // for which no distance qualifies and the walk expects -1.
        const jint limit = kLimits[random() % 16 < 8 ? 0 : random() % 8];
        jint want = -1;
        jint wantDistance = limit;
        for (jint i = skipKeeper != 0 ? 1 : 0; i < CTeam::kOnPitch; ++i) {
            const CPlayer* const p = player(0, i);
            const jint d = core::approxDistance(p->x - x, p->y - y);
            // Strict < against the running best: the first, lower slot keeps a tie, and a distance
            // equal to the limit is not taken. The keeper competes with half his distance.
            if (p->outOfPlay == 0 && (i == 0 ? d / 2 : d) < wantDistance) {
                wantDistance = i == 0 ? d / 2 : d;
                want = i;
            }
        }
        // Every mismatch is counted, but only the first five are reported, so that a broad failure
        // does not flood the log.
        if (match::nearestToPoint(team(0), x, y, skipKeeper, limit, -1) != want && ++mismatches <= 5) {
            ADD_FAILURE() << "round " << round << ": point " << x << ", " << y << ", limit " << limit;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The point (10000, 20000) is rated from the mover at the origin. An opponent about 10000 from the
// point grades 1, one about 20000 or 30000 away grades 2, and nobody grades 3. Team-mates do not
// crowd the point.
TEST_F(PitchAreasTest, SpaceRating) {
    struct Case {
        const char* name;
        std::function<void()> place;
        jint d, grade;
    };
    CPlayer* mover = player(0, 5);
    const Case cases[] = {
        {"nobody near: the mover is not in his own way", [] {}, 0, 3},
        {"an opponent within 16384 of the point",
         [] {
             player(1, 4)->setX(10000);
             player(1, 4)->setY(30000);
         },
         0, 1},
        {"an opponent within 32768 of the point",
         [] {
             player(1, 4)->setX(10000);
             player(1, 4)->setY(50000);
         },
         0, 2},
        {"a team-mate near the point",
         [] {
             player(0, 4)->setX(10000);
             player(0, 4)->setY(30000);
         },
         0, 3},
        {"the keeper counts",
         [] {
             player(1, 0)->setX(10000);
             player(1, 0)->setY(40000);
         },
         0, 2},
        {"off the pitch he does not",
         [] {
             player(1, 0)->setX(10000);
             player(1, 0)->setY(40000);
             player(1, 0)->outOfPlay = 1;
         },
         0, 3},
        {"a team-mate in the way",
         [] {
             player(0, 4)->setX(0);
             // 12287 from the mover grades 0, while 12288 in the last case grades 3.
             player(0, 4)->setY(-12287);
         },
         0, 0},
        {"an opponent in the way",
         [] {
             player(1, 4)->setX(12287);
             // With d 2 this opponent grades 0. With d 0 in the next case only his crowding
             // counts: he is some 20000 from the point, within 32768, so the grade is 2.
             player(1, 4)->setY(0);
         },
         2, 0},
        {"beside the way: only its crowding counts",
         [] {
             player(1, 4)->setX(12287);
             player(1, 4)->setY(0);
         },
         0, 2},
        {"just far enough",
         [] {
             player(0, 4)->setX(0);
             player(0, 4)->setY(-12288);
         },
         0, 3},
    };
    for (const Case& c : cases) {
        // spreadOut and the keeper's outOfPlay reset undo the previous case, since one case takes
        // the keeper off the pitch.
        spreadOut();
        player(1, 0)->outOfPlay = 0;
        mover->setX(0);
        mover->setY(0);
        c.place();
        // The point rated: (10000, 20000).
        EXPECT_EQ(team(0)->rateSpace(mover, 10000, 20000, c.d), c.grade) << c.name;
    }
}

} // namespace
} // namespace game::testing
