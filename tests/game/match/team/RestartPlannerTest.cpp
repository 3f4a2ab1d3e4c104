// The restart planner over the phases: the walk-off of both sides at the end of a period, the
// shoot-out kick with and without a goal, an own goal (no lead celebrant, the camera back on the
// ball), the scorer's celebration with its draws in their order and the team-mates who join it,
// and the first team's one-goal lead that holds the targets by the focus actor.
#include <gtest/gtest.h>

#include "game/core/GameMath.h"
#include "game/match/team/TeamUpdate.h"
#include "tests/game/match/team/TeamLogicFixture.h"

namespace game::testing {
namespace restart_planner {

// Slot made lastTouchPlayer, the goal's scorer, in the scoring tests.
constexpr jint kScorer = 9;

class RestartPlannerTest : public TeamLogicFixture {
protected:
    void SetUp() override {
        TeamLogicFixture::SetUp();
        prepare();
    }
    // Every case starts with both sides in their own half, nobody planned, the ball still, no
    // celebration under way and the camera following the ball.
    static void prepare() {
        GameStatics* s = statics();
        // A fresh focus actor each time, since the one-goal-lead test moves it and sets its anim.
        s->focusActor = runtime::newObject<match::Actor>();
        s->ball->setVx(0);
        s->ball->setVy(0);
        s->teamActionMasks[0] = 0;
        s->teamActionMasks[1] = 0;
        s->shootoutGoal = 0;
        s->matchDayMode = 0;
        // Starts at 0 so the lead test can see planRestart set it.
        s->holdTargets = 0;
        s->phaseStep = 0;
        s->matchPeriod = 1;
        s->cameraMode = 0;
        s->cameraSubject = nullptr;
        for (jint side = 0; side < 2; ++side) {
            team(side)->goals = 0;
            team(side)->celebrationStyle = 0;
            team(side)->celebrationRepeats = 0;
            team(side)->celebrationAction = 0;
            for (jint i = 0; i < CTeam::kOnPitch; ++i) {
                CPlayer* p = player(side, i);
                p->outOfPlay = 0;
                p->plannedTask = 0;
                // Everybody in his own half, the ball still.
                placeAtCell(side, i, -4, i - 5);
                (*team(side)->newOrders)[i] = 0;
            }
            clearGrid(team(side));
        }
    }
    static void both(const std::function<void(CTeam*)>& f) {
        f(team(0));
        f(team(1));
    }
    static void planBoth() {
        team(0)->planRestart();
        team(1)->planRestart();
    }
    // Counts the side's on-pitch players whose plannedTask equals task; 11 means the whole side.
    static jint tasksOf(const jint side, const jint task) {
        jint n = 0;
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            n += player(side, i)->plannedTask == task ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RestartPlannerTest, AtThePeriodEndBothSidesWalkOffOverTheTouchLine) {
    GameStatics* s = statics();
    s->matchPhase = 9;
    planBoth();
    for (jint side = 0; side < 2; ++side) {
        // sideFlag picks cell y -12 or 12, so that after each team's own orientation both targets
        // lie on the same negative-y touch line.
        const jint wantY = team(side)->sideFlag != 0 ? -12 : 12;
        for (jint i = 0; i < CTeam::kOnPitch; ++i) {
            const CPlayer* p = player(side, i);
            EXPECT_EQ(p->plannedTask, 24);
            EXPECT_EQ(p->taskCellX, -1);
            EXPECT_EQ(p->taskCellY, wantY);
            EXPECT_EQ((*team(side)->newOrders)[i], 1);
            // Both sides leave over the same touch line.
            EXPECT_LT(team(side)->fromCell(p->taskCellY), 0);
        }
        EXPECT_EQ(team(side)->planningNeeded, 0);
    }
    EXPECT_EQ(s->cameraMode, 2) << "the camera pans to the period-end view";

    // The team frame takes the walk up: the target lies on the touch line (the targets stay on
    // the pitch) and the player waits, then walks.
    s->matchPhase = 9;
    // simulateMatchPlayers turns side 1's plans into commands. The target y comes out as -86016,
    // and entry 1 of player 4's queue is kind 12, the timed wait that ends at matchTicks + c in
    // the commands test.
    match::simulateMatchPlayers(team(1));
    const CPlayer* p = player(1, 4);
    EXPECT_EQ(p->task, 24);
    EXPECT_EQ(p->aimY, -86016);
    EXPECT_EQ(team(1)->queuedKind(4, 1), 12);
}

TEST_F(RestartPlannerTest, ABallStillMovingAtThePeriodEndCelebratesTheSideThatGoesThrough) {
    GameStatics* s = statics();
    s->matchPhase = 9;
    // A ball still moving (vx 300) at the period end, with side 0 two goals up, gives all 11 of
    // side 1 task 22 and gives side 0's last toucher the scorer's task 20.
    s->ball->setVx(300);
    team(0)->goals = 2;
    s->lastTouchPlayer = player(0, kScorer);
    planBoth();
    EXPECT_EQ(tasksOf(1, 22), 11) << "the side that does not go through reacts";
    EXPECT_EQ(player(0, kScorer)->plannedTask, 20);
}

TEST_F(RestartPlannerTest, AShootOutGoalAndAMiss) {
    GameStatics* s = statics();
    s->matchPhase = 8;
    s->matchPeriod = 5;
    // phaseTeam names the side not kicking. It is 0 here, so side 1 kicks, and nextPenaltyTaker(1)
    // must pick an outfield slot from 1 to 10.
    s->phaseTeam = 0; // side 1 takes the kick
    s->shootoutKicks = 0;
    const jint taker = match::nextPenaltyTaker(1);
    ASSERT_GT(taker, 0);
    ASSERT_LT(taker, 11);

    s->shootoutGoal = 1;
    team(1)->celebrationStyle = 3;
    planBoth();
    // A scored kick gives the taker task 31 at cell (0, 0) and resets his side's celebration style
    // from 3 to 0. The other keeper gets 22, and the remaining ten on each side get 19.
    EXPECT_EQ(player(1, taker)->plannedTask, 31);
    EXPECT_EQ(player(1, taker)->taskCellX, 0);
    EXPECT_EQ(player(1, taker)->taskCellY, 0);
    EXPECT_EQ(team(1)->celebrationStyle, 0);
    EXPECT_EQ(s->cameraSubject.get(), player(1, taker)) << "the camera follows the scorer";
    EXPECT_EQ(player(0, 0)->plannedTask, 22) << "the other keeper reacts";
    EXPECT_EQ(tasksOf(0, 19), 10);
    EXPECT_EQ(tasksOf(1, 19), 10);

    // prepare() resets the scene, so phase, period and phaseTeam must be set again for the miss.
    prepare();
    s->matchPhase = 8;
    s->matchPeriod = 5;
    s->phaseTeam = 0;
    s->shootoutGoal = 0;
    planBoth();
    // A miss gives the taker task 32 and gives all 11 of side 0, keeper included, task 19.
    EXPECT_EQ(player(1, taker)->plannedTask, 32);
    EXPECT_EQ(s->cameraMode, 2) << "the camera pans to the kicking side's penalty view";
    EXPECT_EQ(tasksOf(0, 19), 11);
}

TEST_F(RestartPlannerTest, AnOwnGoalGivesNoLeadCelebrantAndTheCameraGoesBackToTheBall) {
    GameStatics* s = statics();
    s->matchPhase = 1;
    // Side 1 is credited the goal, but side 0's slot 3 touched it last. So nobody on side 1 gets
    // the celebrant's task 20: side 0 all get 22, side 1 all get 19, and camera mode 1 returns to
    // 0.
    s->phaseTeam = 0; // side 0 conceded and kicks off
    team(1)->goals = 1;
    s->lastTouchPlayer = player(0, 3); // a defender of the conceding side scored
    s->cameraMode = 1;
    planBoth();
    EXPECT_EQ(tasksOf(0, 22), 11);
    EXPECT_EQ(tasksOf(1, 19), 11);
    EXPECT_EQ(team(1)->celebrationStyle, 0);
    EXPECT_EQ(s->cameraMode, 0);
}

TEST_F(RestartPlannerTest, TheCelebrationDrawsTheSpotTheActionAndTheStyleInThatOrder) {
    bool sawLeft = false;
    bool sawRight = false;
    bool sawRepeat = false;
    bool sawRun = false;
    for (jlong seed = 1; seed <= 12; ++seed) {
        prepare();
        GameStatics* s = statics();
        s->matchPhase = 1;
        s->phaseTeam = 0;
        team(1)->goals = 1;
        s->lastTouchPlayer = player(1, kScorer);
        // The three draws are made first from a generator with this seed. The generator is then
        // rebuilt with the same seed, so planRestart draws the same spot, action and style in that
        // order.
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
        const jint spot = core::randomRange(0, 1);
        const jint action = core::randomRange(0, 9);
        const jint style = core::randomRange(0, 9);
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
        team(1)->planRestart();
        CTeam* t = team(1);
        jint spotX = 16;
        // The first draw picks spot cell (16, -10) or (16, 10). An action draw below 6 gives 2,
        // else 16. A style draw below 6 gives the run, 1, else the repeat, 3, whose spot moves 3
        // cells back and 4 cells towards y 0.
        jint spotY = spot == 0 ? -10 : 10;
        EXPECT_EQ(t->celebrationAction, action < 6 ? 2 : 16) << "seed " << seed;
        if (style < 6) {
            EXPECT_EQ(t->celebrationStyle, 1);
            sawRun = true;
        } else {
            EXPECT_EQ(t->celebrationStyle, 3);
            spotX -= 3;
            spotY += spotY > 0 ? -4 : 4;
            sawRepeat = true;
        }
        EXPECT_EQ(t->celebrationRepeats, 1);
        (spotY < 0 ? sawLeft : sawRight) = true;
        // celebrationX and celebrationY are the spot's cells through fromCell, and the scorer's
        // task cell is the spot itself.
        EXPECT_EQ(t->celebrationX, t->fromCell(spotX)) << "seed " << seed;
        EXPECT_EQ(t->celebrationY, t->fromCell(spotY)) << "seed " << seed;
        const CPlayer* scorer = player(1, kScorer);
        EXPECT_EQ(scorer->plannedTask, 20);
        EXPECT_EQ(scorer->taskCellX, spotX) << "the free spot is his";
        EXPECT_EQ(scorer->taskCellY, spotY);
        EXPECT_EQ(s->cameraSubject.get(), scorer);
        EXPECT_EQ(s->teamActionMasks[1], 0);
    }
    // Seeds 1 to 12 must reach both spots and both styles, so every branch above is checked at
    // least once.
    EXPECT_TRUE(sawLeft && sawRight && sawRun && sawRepeat);
}

TEST_F(RestartPlannerTest, TeamMatesUpFieldJoinInPairsBehindTheScorer) {
    GameStatics* s = statics();
    s->matchPhase = 1;
    s->phaseTeam = 0;
    team(1)->goals = 1;
    s->lastTouchPlayer = player(1, kScorer);
    // Slots 10, 8, 7 and 6 stand at cell x 9 or more in their team's view; 3 stays back.
    for (const jint i : {10, 8, 7, 6}) {
        // Cell x 10 with y i - 8 puts the four up field in their team's view, against cell x -4
        // for everyone placed by prepare().
        placeAtCell(1, i, 10, i - 8);
    }
    team(1)->planRestart();
    CTeam* t = team(1);
    const CPlayer* scorer = player(1, kScorer);
    EXPECT_EQ(player(1, 3)->plannedTask, 19);
    EXPECT_EQ(player(1, 0)->plannedTask, 19);
    const jint baseX = t->fromCell(scorer->taskCellX);
    // Backward offsets, matched in the order 10, 8, 7, 6. The first pair is 3840 and 7680 behind
    // the scorer's spot, the second pair the same plus 25600, each turned to the team's direction
    // by orientX.
    const jint back[] = {3840, 7680, 3840 + 25600, 7680 + 25600};
    jint n = 0;
    for (const jint i : {10, 8, 7, 6}) {
        const CPlayer* p = player(1, i);
        EXPECT_EQ(p->plannedTask, 21) << "slot " << i;
        EXPECT_EQ(p->aimX, baseX - t->orientX(back[n])) << "slot " << i;
        EXPECT_EQ(p->aimY, t->fromCell(scorer->taskCellY));
        // The task cell is the cell that holds the aim.
        EXPECT_EQ(p->taskCellX, t->toCell(p->aimX));
        ++n;
    }
}

TEST_F(RestartPlannerTest, TheFirstTeamsOneGoalLeadHoldsTheTargetsByTheFocusActor) {
    GameStatics* s = statics();
    s->matchPhase = 1;
    s->phaseTeam = 1; // side 1 conceded: the first team scored
    // Side 0 leads 2-1, a lead of one goal.
    team(0)->goals = 2;
    team(1)->goals = 1;
    s->lastTouchPlayer = player(0, kScorer);
    // The scorer's aim y is taken 2560 from this y, and x -12288 is given to both the actor and
    // the scorer's aim.
    s->focusActor->setY(-93184);
    const jlong before = s->gameRandom->seed;
    planBoth();
    CTeam* t = team(0);
    EXPECT_EQ(s->holdTargets, 1);
    EXPECT_EQ(s->focusActor->x, -12288);
    EXPECT_EQ(s->focusActor->anim, 7);
    EXPECT_EQ(t->celebrationAction, 17);
    EXPECT_EQ(t->celebrationStyle, 5);
    EXPECT_EQ(t->celebrationRepeats, 0);
    const CPlayer* scorer = player(0, kScorer);
    EXPECT_EQ(scorer->plannedTask, 20);
    EXPECT_EQ(scorer->aimX, -12288);
    EXPECT_EQ(scorer->aimY, -93184 + 2560);
    EXPECT_EQ(s->gameRandom->seed, before) << "the lead's celebration draws nothing";
    EXPECT_EQ(tasksOf(1, 22), 11);
}

TEST_F(RestartPlannerTest, SetPieceGesturesGoToTheTakersSide) {
    GameStatics* s = statics();
    s->matchPhase = 6;
    s->phaseTeam = 1;
    // In phase 6, slot phasePlayerSlot of the phaseTeam side takes task 33. In phase 7, the
    // setPiecePlayer, here side 0's slot 8, takes 26. Each time, the whole other side gets 19.
    s->phasePlayerSlot = 4;
    planBoth();
    EXPECT_EQ(player(1, 4)->plannedTask, 33);
    EXPECT_EQ(tasksOf(0, 19), 11);

    // No prepare() in between, so the second plan runs over the first plan's state.
    s->matchPhase = 7;
    s->setPiecePlayer = player(0, 8);
    planBoth();
    EXPECT_EQ(player(0, 8)->plannedTask, 26);
    EXPECT_EQ(tasksOf(1, 19), 11);
}

} // namespace restart_planner
} // namespace game::testing
