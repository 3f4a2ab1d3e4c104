// The phase planner's marking points and intercept point, and its plan for a few restarts: the
// throw-in's three supporters answered by the opponent, markers only for opponents from cell 8,
// the penalty area claimed at a penalty, and a wall larger than the players left.
#include <gtest/gtest.h>

#include <utility>

#include "tests/game/support/FormationFixture.h"

namespace game::testing {
namespace {

class PhasePlannerTest : public FormationFixture {
protected:
    void SetUp() override {
        FormationFixture::SetUp();
        setFormations({fourFourTwo()});
        team(0)->setFormation(0);
        team(1)->setFormation(0);
    }
    // markPointGoalSide, markPointTowardsGoal and markPointTowardsCell return nothing; their
    // result is read back from the shared statics fields, so each check must follow its call
    // directly.
    static std::pair<jint, jint> markPoint() { return {statics()->markPointX, statics()->markPointY}; }
    static std::pair<jint, jint> intercept() { return {statics()->interceptX, statics()->interceptY}; }
    // Counts the players of one side whose plannedTask equals task, over all 11 slots including
    // the keeper at index 0.
    static jint countTask(const jint side, const jint task) {
        jint n = 0;
        for (jint i = 0; i < 11; ++i) {
            n += player(side, i)->plannedTask == task ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PhasePlannerTest, MarkingPointsStandGoalSideOrTowardsTheGoalOrCell) {
    GameStatics* s = statics();
    CTeam* t = team(1); // defends the goal at +x, which team 0 attacks
    CPlayer* o = player(0, 9);
    // The opponent's start point: every expected point below is an offset from (100000, 0).
    o->setX(100000);
    o->setY(0);
    t->markPointGoalSide(9, 0);
    EXPECT_EQ(markPoint(), std::make_pair(101280, 0)) << "1280 towards the goal he attacks";
    s->ballHolder = o;
    o->direction = 4;
    player(1, 9)->direction = 2;
    // Once he holds the ball, the marking defender's own direction also changes the point: facing
    // 2 shifts it onto y, while facing 5 in the next step gives back the plain goal-side point.
    t->markPointGoalSide(9, 0);
    EXPECT_EQ(markPoint(), std::make_pair(100000, 1280)) << "on the ball, facing 1..3: his facing";
    player(1, 9)->direction = 5;
    t->markPointGoalSide(9, 0);
    EXPECT_EQ(markPoint(), std::make_pair(101280, 0));
    t->markPointGoalSide(9, 2);
    // 116384 - 100000 = 16384 for two cells, so one cell here spans 8192.
    EXPECT_EQ(markPoint(), std::make_pair(116384, 0)) << "two cells towards the own goal";
    o->setX(130000);
    t->markPointGoalSide(9, 2);
    EXPECT_EQ(markPoint(), std::make_pair(130000, 0)) << "nearer than that: his own point";
    o->setX(100000);
    t->markPointTowardsGoal(9, 100);
    // An argument of 100 moves the point 25600 towards the goal, 256 per unit.
    EXPECT_EQ(markPoint(), std::make_pair(125600, 0));
    t->ballCellX = 0;
    t->ballCellY = 0;
    // The ball cell is zeroed first because this variant aims from the ball's cell; with these
    // arguments only y moves, by 12800.
    t->markPointTowardsCell(0, -5, 9);
    EXPECT_EQ(markPoint(), std::make_pair(100000, 12800));
}

TEST_F(PhasePlannerTest, TheInterceptPointLeadsTheOpponentAndStepsAside) {
    GameStatics* s = statics();
    CTeam* t = team(0);
    CPlayer* p = player(0, 5);
    CPlayer* o = player(1, 7);
    struct Case {
        const char* what;
        jint px, py, pd, ox, oy, od, vx;
        bool receiver;
        std::pair<jint, jint> point;
    };
    // Head on, 5 ticks at 512 is 40960 - 2560 = 38400, and 1280 on gives 37120; the receiver's 10
    // ticks give 35840 - 1280 = 34560; near, 2000 / 512 + 1 = 4 ticks give 2000 - 2048 - 1280 =
    // -1328; running away, 7 ticks give 40960 + 3584 = 44544.
    const Case cases[] = {
        {"head on: 5 ticks, then 1280 on", 0, 0, 2, 40960, 0, 6, -512, false, {37120, 0}},
        {"near: ticks cut to D / S + 1", 0, 0, 2, 2000, 0, 6, -512, false, {-1328, 0}},
        {"the receiver: ticks doubled", 0, 0, 2, 40960, 0, 6, -512, true, {34560, 0}},
        {"standing still: 2048 on", 0, 0, 2, 40960, 0, 6, 0, false, {37632, 0}},
        {"running away: 7 ticks, side step nearer", 0, 1000, 2, 40960, 0, 2, 512, false, {44544, 2048}},
        {"side step tie: the second", 0, 0, 2, 40960, 0, 2, 512, false, {44544, -2048}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->setX(c.px);
        p->setY(c.py);
        p->direction = c.pd;
        o->setX(c.ox);
        o->setY(c.oy);
        o->direction = c.od;
        o->setVx(c.vx);
        o->setVy(0);
        s->receivingPlayer = c.receiver ? o : nullptr;
        // The previous intercept is cleared before each case because interceptPoint reads it: the
        // last check shows an existing point can be kept.
        s->interceptX = 0;
        s->interceptY = 0;
        t->interceptPoint(5, 7);
        EXPECT_EQ(intercept(), c.point);
    }
    // A point already one tick behind is kept.
    s->receivingPlayer = nullptr;
    o->setX(40960);
    o->direction = 6;
    o->setVx(-512);
    p->setY(0);
    // The point is preset from the opponent's x minus 4 ticks at 512; the call must leave it as it
    // is.
    s->interceptX = 40960 - 4 * 512;
    s->interceptY = 0;
    t->interceptPoint(5, 7);
    EXPECT_EQ(intercept(), std::make_pair(40960 - 4 * 512, 0));
}

TEST_F(PhasePlannerTest, AThrowInGetsThreeSupportersAnsweredByTheOpponent) {
    GameStatics* s = statics();
    for (jint side = 0; side < 2; ++side) {
        for (jint i = 0; i < 11; ++i) {
            placeAtCell(side, i, player(side, i)->homeCellX, player(side, i)->homeCellY);
        }
    }
    CPlayer* taker = player(0, 2);
    // The taker is moved to cell (16, 10) after the others are at their home cells, so that no
    // home placement overrides his.
    placeAtCell(0, 2, 16, 10);
    taker->direction = 2;
    s->restartActor = taker;
    s->phaseX = taker->x;
    s->phaseY = taker->y;
    // Phase 3 at step 2 with team 0 in possession is the throw-in case; both teams' possession
    // flags are set, as the plan reads them.
    s->matchPhase = 3;
    s->phaseStep = 2;
    s->phaseTeam = 0;
    team(0)->possession = 1;
    team(1)->possession = -1;
    team(0)->planPhase();
    // A successful plan clears planningNeeded.
    EXPECT_EQ(team(0)->planningNeeded, 0);
    EXPECT_EQ(taker->plannedTask, 9);
    EXPECT_EQ(countTask(0, 10), 3);
    EXPECT_EQ(countTask(1, 10), 3) << "the opponent answers each supporter below step 4";
    for (jint i = 0; i < 11; ++i) {
        const CPlayer* q = player(1, i);
        if (q->plannedTask == 10) {
            // Each answering opponent must also have his newOrders flag set, or the new task would
            // not reach him.
            EXPECT_TRUE((*team(1)->newOrders)[i]);
        }
    }
    // Step 4: no answer.
    for (jint i = 0; i < 11; ++i) {
        // The opponents' tasks are cleared because the second plan may leave them untouched; stale
        // 10s would hide a missing answer.
        player(1, i)->plannedTask = 0;
    }
    s->phaseStep = 4;
    team(0)->planPhase();
    EXPECT_EQ(countTask(0, 10), 3);
    EXPECT_EQ(countTask(1, 10), 0);
}

TEST_F(PhasePlannerTest, MarkersOnlyForOpponentsFromCellEightAndThePenaltyAreaClaimed) {
    GameStatics* s = statics();
    for (jint side = 0; side < 2; ++side) {
        for (jint i = 0; i < 11; ++i) {
            // Both sides start at cell -4, one per row from -5 to 5, so only the two attackers
            // moved next stand forward.
            placeAtCell(side, i, -4, i - 5);
        }
    }
    placeAtCell(0, 9, 10, 0);
    // Player 8 at cell 7 stands one short of cell 8 and must get no marker; player 9 at cell 10
    // must get one.
    placeAtCell(0, 8, 7, 2);
    s->restartActor = player(0, 4);
    s->phaseX = 0;
    s->phaseY = 0;
    s->matchPhase = 6;
    s->phaseStep = 2;
    s->phaseTeam = 0;
    team(0)->possession = 1;
    team(1)->possession = -1;
    team(1)->planPhase();
    EXPECT_EQ(countTask(1, 8), 1);
    // The loop starts at 1, leaving out the keeper.
    for (jint i = 1; i < 11; ++i) {
        if (player(1, i)->plannedTask == 8) {
            EXPECT_EQ(player(1, i)->taskPlayer, 9);
        }
    }
    s->matchPhase = 8;
    team(0)->planPhase();
    team(1)->planPhase();
    for (jint cx = 11; cx <= 16; ++cx) {
        for (jint cy = -6; cy <= 6; ++cy) {
            // In phase 8 each team claims cells 11 to 16 by 6 rows either side: team 0 with bit 1
            // at +x, team 1 with bit 2 at the mirrored -x.
            EXPECT_NE(gridAt(team(0), cx, cy) & 1, 0) << cx << "," << cy;
            EXPECT_NE(gridAt(team(1), -cx, cy) & 2, 0) << cx << "," << cy;
        }
    }
}

TEST_F(PhasePlannerTest, AWallLargerThanThePlayersLeftTakesThemAllAndKeepsTheirOrdersFlag) {
    GameStatics* s = statics();
    for (jint side = 0; side < 2; ++side) {
        for (jint i = 0; i < 11; ++i) {
            placeAtCell(side, i, -4, i - 5);
        }
    }
    // With players 3 and 7 out of play, 8 outfield players remain, far fewer than the wall of 20.
    player(1, 3)->outOfPlay = 1;
    player(1, 7)->outOfPlay = 1;
    // Players 10 and 9 already hold the wall task 11, with newOrders flags 0 and 1, to show that
    // an unchanged task leaves either flag as it was.
    player(1, 10)->task = 11;
    (*team(1)->newOrders)[10] = 0;
    player(1, 9)->task = 11;
    (*team(1)->newOrders)[9] = 1;
    s->restartActor = player(0, 4);
    s->matchPhase = 7;
    s->phaseStep = 5;
    s->phaseTeam = 0;
    s->wallSize = 20;
    team(0)->possession = 1;
    team(1)->possession = -1;
    team(1)->planPhase();
    for (jint i = 1; i < 11; ++i) {
        EXPECT_EQ(player(1, i)->plannedTask, player(1, i)->outOfPlay != 0 ? 0 : 11) << i;
    }
    EXPECT_FALSE((*team(1)->newOrders)[10]) << "an unchanged wall task leaves the flag";
    EXPECT_TRUE((*team(1)->newOrders)[9]);
}

TEST_F(PhasePlannerTest, BoxRunnersKickerTasksAndTheShootOut) {
    GameStatics* s = statics();
    for (jint side = 0; side < 2; ++side) {
        for (jint i = 0; i < 11; ++i) {
            placeAtCell(side, i, player(side, i)->homeCellX, player(side, i)->homeCellY);
        }
    }
    CPlayer* taker = player(0, 7);
    placeAtCell(0, 7, 16, 10);
    s->restartActor = taker;
    s->phaseX = taker->x;
    s->phaseY = taker->y;
    s->matchPhase = 5;
    s->phaseStep = 2;
    s->phaseTeam = 0;
    team(0)->possession = 1;
    // Phase 5 with an offside line at cell 12 must send 5 players on task 4, besides the taker's
    // task 9.
    team(0)->offsideLineCell = 12;
    team(1)->possession = -1;
    team(0)->planPhase();
    EXPECT_EQ(countTask(0, 4), 5);
    EXPECT_EQ(countTask(0, 9), 1);

    // The kicker's turn: the fouler's kick by his bookings and the team taking the kick.
    struct Case {
        jint phase, bookings, phaseTeam, period, task;
    };
    // The fouler is in team 0: with phaseTeam 1 in phase 7, bookings 2 give task 29 and bookings 1
    // give 28; no bookings, phaseTeam 0 or phase 8 all give 22.
    const Case cases[] = {
        {7, 2, 1, 1, 29}, {7, 0, 1, 1, 22}, {7, 1, 0, 1, 22}, {7, 1, 1, 1, 28}, {8, 1, 1, 1, 22},
    };
    CPlayer* fouler = player(0, 3);
    s->foulPlayer = fouler;
    s->phaseStep = 1;
    for (const Case& c : cases) {
        s->matchPhase = c.phase;
        fouler->bookings = c.bookings;
        s->phaseTeam = c.phaseTeam;
        s->matchPeriod = c.period;
        team(0)->planPhase();
        EXPECT_EQ(fouler->plannedTask, c.task) << c.phase << " " << c.bookings << " " << c.phaseTeam;
    }
    // The shoot-out: everyone stands aside but the taker and the kicking team's keeper.
    s->foulPlayer = nullptr;
    // Period 5 with phase 8 is the shoot-out; phaseTeamObject names the kicking team, whose taker
    // and keeper alone keep a task, so 9 of its players get -1 against all 11 opponents.
    s->matchPeriod = 5;
    s->matchPhase = 8;
    s->phaseTeam = 0;
    s->phaseTeamObject = team(0);
    team(0)->planPhase();
    team(1)->planPhase();
    EXPECT_EQ(countTask(0, -1), 9);
    EXPECT_EQ(countTask(1, -1), 11);
    EXPECT_NE(taker->plannedTask, -1);
    EXPECT_NE(player(0, 0)->plannedTask, -1);
}

} // namespace
} // namespace game::testing
