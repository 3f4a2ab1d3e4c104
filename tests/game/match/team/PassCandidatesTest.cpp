// The pass candidates over scripted scenes: only the best lane grade survives across the three
// kinds, the directions a passer facing forward or backward examines, the passing and through-ball
// instructions outside the zones that ignore them, passes into space held short of the goal line,
// and no open lane at all.
#include <gtest/gtest.h>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"
#include "tests/game/match/team/TeamLogicFixture.h"

namespace game::testing {
namespace {

// Slot of the side-0 passer in every scene. The facing test's mates fill slots 1 to 6, 8 and 9
// around him, so none of them lands on 7.
constexpr jint kPasser = 7;

class PassCandidatesTest : public TeamLogicFixture {
protected:
    // Each scene starts in holder zone 2. The instructions test shows that zone adjusts no weight,
    // so candidates keep the base weight 100. Ball and passer sit at the origin, facing direction
    // 2, the +x direction the first test's short pass runs along.
    void SetUp() override {
        TeamLogicFixture::SetUp();
        GameStatics* s = statics();
        s->holderZone = 2;
        s->ball->setX(0);
        s->ball->setY(0);
        CPlayer* p = passer();
        p->outOfPlay = 0;
        p->setX(0);
        p->setY(0);
        p->direction = 2;
        p->task = 1;
    }

    static CPlayer* passer() { return player(0, kPasser); }

    // Team-mate i at (x, y), facing the ball.
    static void mate(const jint i, const jint x, const jint y) {
        CPlayer* m = player(0, i);
        m->outOfPlay = 0;
        m->setX(x);
        m->setY(y);
        // With the ball at the origin, (-x, -y) points the mate back at it, and his distance to
        // the ball is his distance from the origin. A scene that moves the ball must set
        // distanceToBall itself.
        m->defaultDirection = match::directionFromVector(-x, -y);
        m->distanceToBall = core::approxDistance(x, y);
    }

    static void opponentAt(const jint i, const jint x, const jint y) {
        CPlayer* o = player(1, i);
        o->outOfPlay = 0;
        o->setX(x);
        o->setY(y);
    }

    static void prepare() {
        // Cleared first so that, when a loop of cases calls prepare again, no entry left by the
        // previous preparePasses is read.
        match::clearPlanTables();
        team(0)->preparePasses(passer());
    }
};

TEST_F(PassCandidatesTest, OnlyTheBestGradeSurvivesWhateverItsKind) {
    GameStatics* s = statics();
    mate(3, 20000, 0);  // a short pass straight ahead
    mate(4, 0, -60000); // a medium pass two steps to the side
    opponentAt(5, 0, -30000);
    // These pin the lane grades the scene depends on. The opponent at (0, -30000) stands halfway
    // down the medium lane, which must grade below 3, while the short lane along +x grades -1.
    ASSERT_LT(team(0)->ratePassTarget(passer(), 0, -60000, 0), 3) << "the medium lane is not clear";
    ASSERT_EQ(team(0)->ratePassTarget(passer(), 20000, 0, 0), -1);
    team(0)->tacticLevel = 0;
    prepare();
    // entry(table, direction, column): here direction 2 is +x and direction 0 is -y. Column 2
    // holds the weight, column 3 the receiver's slot and, for passes into space, column 0 the
    // target x.
    EXPECT_EQ(entry(s->shortPassCandidates, 2, 2), 100);
    EXPECT_EQ(entry(s->shortPassCandidates, 2, 3), 3) << "the receiver's slot";
    EXPECT_EQ(entry(s->mediumPassCandidates, 0, 2), 0) << "a partly blocked lane loses to a clear one";
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 2), 100);
    // 20000 + 8192: one cell of 8192 beyond the receiver along +x.
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 0), 28192) << "a cell ahead of the receiver";
    // A found lane raises tacticLevel from 0 to 3; the last test shows it left alone when no lane
    // is open.
    EXPECT_EQ(team(0)->tacticLevel, 3);
    EXPECT_EQ(plan(1, 0), 4);
    // Either surviving lane may be drawn. x 20000 is the short pass to the receiver and 28192 the
    // pass into space, and only the latter makes him designatedPlayer.
    EXPECT_TRUE(plan(1, 2) == 20000 || plan(1, 2) == 28192) << plan(1, 2);
    EXPECT_EQ(s->designatedPlayer, plan(1, 2) == 28192 ? 3 : -1);
    EXPECT_EQ(team(0)->passReceiverSlot, 3) << "the drawn lane's receiver, short pass or into space";
    EXPECT_EQ(plan(5, 1), -1);
    EXPECT_EQ(plan(7, 1), -1);
}

TEST_F(PassCandidatesTest, FacingBackwardsEveryShortPassIsExaminedElseOnlyThoseNearTheFacing) {
    GameStatics* s = statics();
    for (jint d = 0; d < 8; ++d) {
        core::directionToVector(20480, d);
        mate(d < 6 ? 1 + d : 2 + d, s->vectorX, s->vectorY); // slot 7 is the passer's
    }
    struct Case {
        jint facing;
        bool examined[8];
    };
    // Facings 2, 0 and 4 examine only the five directions within two steps of the facing, wrapping
    // from 7 to 0; facings 6 and 5 examine all eight.
    const Case cases[] = {
        {2, {true, true, true, true, true, false, false, false}},
        {0, {true, true, true, false, false, false, true, true}},
        {4, {false, false, true, true, true, true, true, false}},
        {6, {true, true, true, true, true, true, true, true}},
        {5, {true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        passer()->direction = c.facing;
        prepare();
        for (jint d = 0; d < 8; ++d) {
            // An examined clear lane keeps weight 100; a skipped direction stays at 0.
            EXPECT_EQ(entry(s->shortPassCandidates, d, 2), c.examined[d] ? 100 : 0)
                << "facing " << c.facing << " direction " << d;
        }
    }
}

TEST_F(PassCandidatesTest, InstructionsDropPassesOutsideTheZonesThatIgnoreThem) {
    GameStatics* s = statics();
    // Two clear lanes straight ahead along +x, short at 20000 and medium at 60000, so every weight
    // below is read from direction 2.
    mate(3, 20000, 0);
    mate(4, 60000, 0);
    struct Case {
        jint zone, instruction, through;
        jint shortWeight, mediumWeight, spaceWeight;
    };
    // In zone 4, instruction3 1 zeroes the medium weight and 2 zeroes the short one.
    // throughBallInstruction 0, 1 and 2 scale the into-space weight to 25, 100 and 400: a quarter,
    // unchanged and four times. Zones 2 and 6 keep every weight at 100.
    const Case cases[] = {
        {4, 1, 1, 100, 0, 100},   // short preferred: the medium pass is as good and goes
        {4, 2, 1, 0, 100, 100},   // medium preferred: the short pass goes
        {4, 0, 1, 100, 100, 100}, // no preference
        {4, 0, 0, 100, 100, 25},  // through balls rarely
        {4, 0, 2, 100, 100, 400}, // often
        {2, 2, 0, 100, 100, 100}, // in front of goal nothing is adjusted
        {6, 1, 2, 100, 100, 100}, // nor in the own box
    };
    for (const Case& c : cases) {
        s->holderZone = c.zone;
        passer()->instruction3 = c.instruction;
        passer()->throughBallInstruction = c.through;
        prepare();
        EXPECT_EQ(entry(s->shortPassCandidates, 2, 2), c.shortWeight) << c.zone << " " << c.instruction;
        EXPECT_EQ(entry(s->mediumPassCandidates, 2, 2), c.mediumWeight) << c.zone << " " << c.instruction;
        EXPECT_EQ(entry(s->throughPassCandidates, 2, 2), c.spaceWeight) << c.zone << " " << c.through;
    }
    // Instruction 4 follows the team's.
    s->holderZone = 4;
    passer()->instruction3 = 4;
    // teamInstruction 2 is the medium preference, so the passer's instruction 4 drops the short
    // pass just as instruction 2 does.
    team(0)->teamInstruction = 2;
    prepare();
    EXPECT_EQ(entry(s->shortPassCandidates, 2, 2), 0);
}

TEST_F(PassCandidatesTest, APassIntoSpaceStopsShortOfTheGoalLine) {
    GameStatics* s = statics();
    // Passer and ball move to x 100000, near the goal line that the commands test places at x
    // 135168.
    passer()->setX(100000);
    s->ball->setX(100000);
    mate(3, 120000, 0);
    // mate() measures distance from the origin, so the true 20000 from the ball at 100000 is set
    // here.
    player(0, 3)->distanceToBall = 20000;
    prepare();
    // The two-cell point 120000 + 16384 = 136384 lies past 135168, so the one-cell point 128192 is
    // taken with full weight.
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 0), 128192) << "the point two cells ahead is over the line";
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 2), 100);

    mate(3, 130000, 0);
    player(0, 3)->distanceToBall = 30000;
    prepare();
    // Now both points, 138192 and 146384, lie past the line. The one-cell point is still recorded
    // but graded 0, so its weight is 0.
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 0), 138192) << "both points over: the first, graded 0";
    EXPECT_EQ(entry(s->throughPassCandidates, 2, 2), 0);
    EXPECT_EQ(entry(s->shortPassCandidates, 2, 2), 100);
    // With the into-space weight at 0, only the short pass to x 130000 can be drawn, and no
    // designatedPlayer is set.
    EXPECT_EQ(plan(1, 2), 130000) << "only the short pass is left";
    EXPECT_EQ(s->designatedPlayer, -1);
}

TEST_F(PassCandidatesTest, WithoutAnOpenLaneThereIsNoPassAndThePassLevelStays) {
    GameStatics* s = statics();
    team(0)->tacticLevel = 2;
    // No team-mate has been placed by this test, so preparePasses finds no lane, draws no pass
    // plan and leaves tacticLevel at 2.
    prepare();
    EXPECT_EQ(plan(1, 1), -1) << "nobody to pass to";
    EXPECT_EQ(plan(5, 1), -1);
    EXPECT_EQ(plan(7, 1), -1);
    EXPECT_EQ(team(0)->tacticLevel, 2);

    mate(3, 20000, 0);
    // The opponent stands halfway along the only lane, which then grades 0, a blocked lane.
    opponentAt(5, 10000, 0);
    ASSERT_EQ(team(0)->ratePassTarget(passer(), 20000, 0, 0), 0);
    prepare();
    EXPECT_EQ(plan(1, 1), -1) << "the only lane is blocked";
    EXPECT_EQ(team(0)->tacticLevel, 2);
    EXPECT_EQ(s->designatedPlayer, -1);
    EXPECT_EQ(team(0)->passReceiverSlot, -1) << "no pass, no receiver";
}

} // namespace
} // namespace game::testing
