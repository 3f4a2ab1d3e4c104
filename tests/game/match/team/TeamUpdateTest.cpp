// The team frame over scripted frames: the stoppage walk-back while a keeper holds the ball (and
// its exact draws), the formation task's offside step-back on the ticks whose bits 1-3 are clear,
// closing down to a tackle, a shot plan off the facing giving only a turn (forward, or to the aim
// when he already faces forward), an END held until the player is ready, the celebration and
// reaction tasks, the screened opponent placed again through his own team, the bound on a full
// queue, a sent-off player leaving on the next frame (also after the team has looked for one), and
// the receiver's run to meet a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"
#include "game/match/TeamLogicCalls.h"
#include "game/match/model/Ball.h"
#include "game/match/team/CommandKinds.h"
#include "game/match/team/TeamUpdate.h"
#include "tests/game/match/team/TeamLogicFixture.h"

namespace game::testing {
namespace team_update {

using namespace game::match::command;

struct Command {
    jint kind, a, b, c;
    bool operator==(const Command& other) const = default;
};

class TeamUpdateTest : public TeamLogicFixture {
protected:
    void SetUp() override {
        TeamLogicFixture::SetUp();
        useSampleFormations();
        GameStatics* s = statics();
        for (jint side = 0; side < 2; ++side) {
            CTeam* t = team(side);
            t->setFormation(0);
            t->clearCommandQueues();
            t->possession = -1;
            for (jint i = 0; i < CTeam::kOnPitch; ++i) {
                CPlayer* p = player(side, i);
                p->outOfPlay = 0;
                placeAtCell(side, i, p->homeCellX, p->homeCellY);
                p->shapeCellX = p->homeCellX;
                p->shapeCellY = p->homeCellY;
                p->task = i == 0 ? 14 : 0;
                p->plannedTask = p->task;
                p->defaultDirection = t->orientDirection(2);
                p->direction = p->defaultDirection;
                p->wantedDirection = p->direction;
                p->animLoops = 1;
                (*t->newOrders)[i] = 0;
            }
        }
        s->matchPhase = 0;
        s->phaseStep = 0;
        s->matchPeriod = 1;
        s->keeperHoldsBall = 0;
        s->pendingSubstitution = -1;
        s->holdTargets = 0;
        s->ballHolder = nullptr;
        s->receivingPlayer = nullptr;
        s->lastTouchPlayer = nullptr;
        s->matchTicks = 1000;
        s->passState[0] = 0;
        s->passState[1] = 0;
        s->firstAttacker[0] = nullptr;
        s->firstAttacker[1] = nullptr;
    }

    // The commands waiting in player i's queue (entry 0, the current one, left out).
    static std::vector<Command> waiting(const jint side, const jint i) {
        const CTeam* t = team(side);
        std::vector<Command> out;
        for (jint k = 1; k < t->queueLength(i); ++k) {
            const jint at = i * 16 + k * 4;
            const runtime::IntArray& q = *t->commandQueues;
            out.push_back({q[at], q[at + 1], q[at + 2], q[at + 3]});
        }
        return out;
    }
    static std::vector<jint> kinds(const jint side, const jint i) {
        std::vector<jint> out;
        for (const Command& c : waiting(side, i)) {
            out.push_back(c.kind);
        }
        return out;
    }
    // The generator's state after n draws from the state `state`.
    static jlong stateAfter(const jlong state, const jint n) {
        GameStatics* s = statics();
        runtime::java_util_Random* kept = s->gameRandom;
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(0);
        s->gameRandom->seed = state;
        for (jint k = 0; k < n; ++k) {
            core::randomRange(0, 9);
        }
        const jlong after = s->gameRandom->seed;
        s->gameRandom = kept;
        return after;
    }
    // The generator's state after n draws from a generator seeded with seed.
    static jlong seedAfter(const jlong seed, const jint n) {
        return stateAfter(runtime::newObject<runtime::java_util_Random>(seed)->seed, n);
    }
    static void reseed(const jlong seed) {
        statics()->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
    }
    // A ball on its way from (0, 0) along +x, `step` a tick, in ball state `state`, meant for
    // `receiver`, its path's height entry j at z(j), aimed at entry `aimEntry`.
    template <typename Height>
    static void sendBall(const jint step, const jint state, const jbyte bounced, CPlayer* receiver,
                         const jint aimEntry, Height z) {
        GameStatics* s = statics();
        for (jint j = 0; j < 200; ++j) {
            (*s->ballPathX)[j] = step * (j + 1);
            (*s->ballPathY)[j] = 0;
            (*s->ballPathZ)[j] = z(j);
        }
        s->ballPathIndex = 0;
        s->ball->setX(0);
        s->ball->setY(0);
        s->ball->setVx(step);
        s->ball->setVy(0);
        s->ball->setZ(z(0));
        s->ball->aimX = aimEntry * step;
        s->ball->aimY = 0;
        s->ballState = state;
        s->ballBounced = bounced;
        s->receivingPlayer = receiver;
        s->touchTicks = 10;
    }
    // p at (40000, 12000) on the pitch, in task 1 (the ball) when he chases, else 0.
    static void placeRunner(CPlayer* p, const bool chases) {
        p->outOfPlay = 0;
        p->setX(40000);
        p->setY(12000);
        p->distanceToBall = core::approxDistance(p->x, p->y);
        p->task = chases ? 1 : 0;
        p->plannedTask = p->task;
        p->runSpeed = 400;
        p->sprintSpeed = 500;
        p->ballSprintSpeed = 480;
    }
};

TEST_F(TeamUpdateTest, WhileAKeeperHoldsTheBallEveryOutfieldPlayerWalksBackFacesAndWaits) {
    GameStatics* s = statics();
    s->keeperHoldsBall = 1;
    // A goal kick's set-up: the keeper's own task carries on untouched.
    s->matchPhase = 3;
    CTeam* t = team(0);
    reseed(7);
    match::simulateMatchPlayers(t);
    EXPECT_EQ(s->gameRandom->seed, seedAfter(7, 30)) << "three draws for each of the ten";
    for (jint i = 1; i < CTeam::kOnPitch; ++i) {
        const CPlayer* p = player(0, i);
        const std::vector<Command> got = waiting(0, i);
        ASSERT_EQ(got.size(), 3U) << "slot " << i;
        EXPECT_EQ(got[0].kind, kMove);
        EXPECT_EQ(got[0].a, p->aimX);
        EXPECT_EQ(got[0].b, p->aimY);
        EXPECT_EQ(got[0].c, 1);
        EXPECT_LE(std::abs(p->aimX - t->fromCell(p->shapeCellX)), 16 * 256) << "the shape cell, scattered";
        EXPECT_LE(std::abs(p->aimY - t->fromCell(p->shapeCellY)), 16 * 256);
        EXPECT_EQ(got[1], (Command{kFace, 0, 0, p->defaultDirection}));
        EXPECT_EQ(got[2].kind, kWait);
        EXPECT_GE(got[2].c, 5);
        EXPECT_LE(got[2].c, 15);
    }
    EXPECT_EQ(t->queueLength(0), 0) << "the keeper is left alone";

    // A player still busy keeps his queue; one with new orders drops it and walks back again.
    const jlong before = s->gameRandom->seed;
    (*t->newOrders)[4] = 1;
    match::simulateMatchPlayers(t);
    EXPECT_EQ(s->gameRandom->seed, stateAfter(before, 3)) << "only the player with new orders draws";
    EXPECT_EQ((*t->newOrders)[4], 0);
    EXPECT_EQ(kinds(0, 4), (std::vector<jint>{kMove, kFace, kWait}));
    EXPECT_EQ(kinds(0, 5), (std::vector<jint>{kMove, kFace, kWait}));
}

TEST_F(TeamUpdateTest, TheWaitingSubstitutionsPlayerIsNotSentBack) {
    GameStatics* s = statics();
    s->keeperHoldsBall = 1;
    s->matchPhase = 3;
    s->pendingSubstitution = 0;
    (*row(s->substitutionSlots, 0))[0] = 6;
    match::simulateMatchPlayers(team(0));
    EXPECT_NE(kinds(0, 6), (std::vector<jint>{kMove, kFace, kWait})) << "he walks off instead";
    EXPECT_EQ(kinds(0, 7), (std::vector<jint>{kMove, kFace, kWait}));

    // A change made at an earlier stoppage (its bench place holds the player taken off) is passed
    // over: the player of the change still waiting walks off.
    team(0)->clearCommandQueues();
    const std::vector<jint> pairs = {3, 12, 9, 11};
    for (size_t i = 0; i < pairs.size(); ++i) {
        (*row(s->substitutionSlots, 0))[static_cast<jint>(i)] = static_cast<jbyte>(pairs[i]);
    }
    (*row(s->substitutionSlots, 0))[4] = -1;
    player(0, 12)->takenOff = 1;
    match::simulateMatchPlayers(team(0));
    EXPECT_EQ(kinds(0, 3), (std::vector<jint>{kMove, kFace, kWait})) << "the earlier substitute walks back";
    EXPECT_NE(kinds(0, 9), (std::vector<jint>{kMove, kFace, kWait})) << "the waiting change's man walks off";
}

TEST_F(TeamUpdateTest, TheOffsideStepBackComesOnlyOnTicksWithBitsOneToThreeClear) {
    GameStatics* s = statics();
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* p = player(0, 9);
    p->outOfPlay = 0;
    t->possession = 1;
    t->offsideLineCell = 6;
    s->ballHolder = player(0, 4);
    placeAtCell(0, 9, 8, 3);
    p->distanceToBall = 90000;
    struct Case {
        jlong tick;
        bool steps;
    };
    const Case cases[] = {{1000 - 8, true}, {993, true}, {994, false}, {996, false}, {1000, false}, {1008, true}};
    for (const Case& c : cases) {
        t->clearCommandQueues();
        s->matchTicks = c.tick;
        match::simulateMatchPlayers(t);
        if (!c.steps) {
            EXPECT_TRUE(waiting(0, 9).empty()) << "tick " << c.tick;
            continue;
        }
        const std::vector<Command> got = waiting(0, 9);
        ASSERT_EQ(got.size(), 2U) << "tick " << c.tick;
        EXPECT_EQ(got[0].kind, kMove);
        EXPECT_EQ(t->toCell(got[0].a), 5) << "one cell short of the offside line";
        EXPECT_EQ(t->toCell(got[0].b), 3);
        EXPECT_EQ(got[1], (Command{kFace, 0, 0, -1}));
    }
}

TEST_F(TeamUpdateTest, ClosingDownEndsInATackleOnAShooterOrInTheBox) {
    GameStatics* s = statics();
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* p = player(0, 3);
    CPlayer* o = player(1, 9);
    p->outOfPlay = 0;
    o->outOfPlay = 0;
    p->task = 7;
    p->plannedTask = 7;
    p->markedSlot = 9;
    // The team's possession flag is not -1, so no attempt to win the ball comes first.
    t->possession = 1;
    struct Case {
        jint oCellX;
        jint action;
        std::vector<jint> kinds;
    };
    const Case cases[] = {
        {-3, 4, {kTackle}},       // a shot outside the box
        {-13, 4, {kTackle}},      // a shot in the box
        {-3, 0, {kMove}},         // nothing to tackle yet: he moves onto the man
    };
    for (const Case& c : cases) {
        t->clearCommandQueues();
        placeAtCell(0, 3, c.oCellX - 1, 0);
        o->setX(t->fromCell(c.oCellX));
        o->setY(0);
        o->action = c.action;
        p->distanceToBall = 3000;
        match::simulateMatchPlayers(t);
        EXPECT_EQ(kinds(0, 3), c.kinds) << "cell " << c.oCellX << " action " << c.action;
    }
    EXPECT_EQ(s->matchPhase, 0);
}

TEST_F(TeamUpdateTest, AShotPlanTwoStepsOffTheFacingOnlyTurnsHimForwardOrToTheAim) {
    GameStatics* s = statics();
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* p = player(0, 9);
    p->outOfPlay = 0;
    p->task = 5;
    p->plannedTask = 5;
    // Only the shot has a zone weight, and he stands in front of goal.
    for (jint z = 0; z < 7; ++z) {
        auto* weights = static_cast<runtime::IntArray*>((*t->decisionWeights)[z]);
        for (jint k = 0; k < weights->length; ++k) {
            (*weights)[k] = k == 3 ? 1000 : 0;
        }
    }
    placeAtCell(0, 9, 13, 0);
    s->ball->setX(p->x);
    s->ball->setY(p->y);
    s->ballHolder = p;
    p->hasBall = 1;
    t->possession = 1;
    t->updatePlayerCells();
    for (const jint facing : {0, 4, 6}) {
        t->clearCommandQueues();
        p->direction = t->orientDirection(facing);
        p->wantedDirection = p->direction;
        match::simulateMatchPlayers(t);
        ASSERT_EQ(statics()->ballPlans != nullptr, true);
        const std::vector<Command> got = waiting(0, 9);
        ASSERT_EQ(got.size(), 1U) << "facing " << facing;
        EXPECT_EQ(got[0], (Command{kFace, 0, 0, t->orientDirection(2)})) << "facing " << facing;
    }
    // Facing the goal he shoots.
    t->clearCommandQueues();
    p->direction = t->orientDirection(2);
    match::simulateMatchPlayers(t);
    const std::vector<Command> got = waiting(0, 9);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].kind, kShoot);
    EXPECT_GE(got[0].c, 0);
    EXPECT_LE(got[0].c, 17664);

    // Wide by the goal line, already facing forward, the goal lies across him: he turns to it
    // instead of facing forward again for ever, and then shoots.
    placeAtCell(0, 9, 16, 6);
    s->ball->setX(p->x);
    s->ball->setY(p->y);
    t->updatePlayerCells();
    const jint aim = directionFromVector(t->orientX(135168) - p->x, -p->y);
    ASSERT_NE(aim, t->orientDirection(2)) << "the aim lies across him";
    for (const jint facing : {t->orientDirection(2), aim}) {
        t->clearCommandQueues();
        p->direction = facing;
        p->wantedDirection = facing;
        match::simulateMatchPlayers(t);
        const std::vector<Command> turned = waiting(0, 9);
        ASSERT_EQ(turned.size(), 1U) << "facing " << facing;
        if (facing == aim) {
            EXPECT_EQ(turned[0].kind, kShoot);
        } else {
            EXPECT_EQ(turned[0], (Command{kFace, 0, 0, aim}));
        }
    }
}

TEST_F(TeamUpdateTest, AnEndIsRetiredOnTheFirstFrameThePlayerIsReady) {
    // A keeper holds the ball: nobody plans, and a busy player keeps his queue.
    statics()->keeperHoldsBall = 1;
    CTeam* t = team(0);
    CPlayer* p = player(0, 8);
    t->emptyQueue(8);
    t->queueCommand(8, kEnd, 0, 0, 0);
    t->queueCommand(8, kFace, 0, 0, 5);
    p->task = 9; // a task that queues nothing by itself
    p->plannedTask = 9;
    p->order = 0;
    p->hasBall = 0;
    t->update();
    ASSERT_EQ(t->queueLength(8), 2) << "the empty current entry gave way to the END";
    EXPECT_EQ(t->queuedKind(8, 0), kEnd);
    for (jint frame = 0; frame < 3; ++frame) {
        t->update();
        EXPECT_EQ(t->queuedKind(8, 0), kEnd) << "held while he is not ready, frame " << frame;
    }
    p->hasBall = 1; // an END counts as done once he has the ball
    t->update();
    EXPECT_EQ(t->queueLength(8), 1) << "the END gave way to the next command";
    EXPECT_EQ(t->queuedKind(8, 0), kFace);
}

TEST_F(TeamUpdateTest, TheScorerAndHisTeamMatesCelebrate) {
    GameStatics* s = statics();
    s->matchPhase = 1;
    s->phaseStep = 0;
    CTeam* t = team(1);
    CPlayer* scorer = player(1, 9);
    CPlayer* mate = player(1, 10);
    t->celebrationStyle = 1;
    t->celebrationRepeats = 1;
    t->celebrationAction = 2;
    for (CPlayer* p : {scorer, mate}) {
        p->plannedTask = p == scorer ? 20 : 21;
        (*t->newOrders)[p->slot] = 1;
        p->taskCellX = 14;
        p->taskCellY = 8;
    }
    match::simulateMatchPlayers(t);
    EXPECT_EQ(scorer->task, 20);
    EXPECT_EQ(kinds(1, 9), (std::vector<jint>{kWait, kMove, kPerform}));
    EXPECT_EQ(waiting(1, 9)[2].c, 3) << "style 1 slides";
    EXPECT_EQ(kinds(1, 10), (std::vector<jint>{kWait, kMove, kPerform}));
    EXPECT_EQ(waiting(1, 10)[1].c, -1) << "the others come at the default pace";

    // Queue done: the repeat, then the last action, marked once for the team.
    t->clearCommandQueues();
    s->teamActionMasks[0] = 0;
    s->teamActionMasks[1] = 0;
    match::simulateMatchPlayers(t);
    EXPECT_TRUE(waiting(1, 9).empty()) << "style 1 has no repeat action";
    EXPECT_EQ(t->celebrationRepeats, 0);
    EXPECT_EQ(waiting(1, 10), (std::vector<Command>{{kPerform, -1, -1, 2}}));
    match::simulateMatchPlayers(t);
    EXPECT_EQ(waiting(1, 9), (std::vector<Command>{{kPerform, -1, -1, 2}}));
    EXPECT_EQ(s->teamActionMasks[0], 2);
    EXPECT_EQ(s->teamActionMasks[1], 2);
}

TEST_F(TeamUpdateTest, TheReactionTaskDrawsItsThrowAwayDrawFirst) {
    GameStatics* s = statics();
    s->matchPhase = 3;
    s->phaseStep = 2;
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* p = player(0, 5);
    p->outOfPlay = 0;
    p->plannedTask = 22;
    (*t->newOrders)[5] = 1;
    for (jlong seed = 1; seed <= 16; ++seed) {
        t->clearCommandQueues();
        (*t->newOrders)[5] = 1;
        reseed(seed);
        // The new orders scatter his target first (two draws), then the task draws.
        core::randomRange(-16, 16);
        core::randomRange(-16, 16);
        const jint wait = core::randomRange(15, 35);
        core::randomRange(0, 9);
        const jint dejected = core::randomRange(0, 3);
        jint action = 8;
        jint draws = 5;
        if (dejected == 0) {
            const jint first = core::randomRange(0, 9);
            draws += 1;
            if (first < 3) {
                action = 5;
            } else {
                action = core::randomRange(0, 9) < 8 ? 22 : 6;
                draws += 1;
            }
        }
        reseed(seed);
        match::simulateMatchPlayers(t);
        EXPECT_EQ(waiting(0, 5), (std::vector<Command>{{kWait, 0, 0, wait}, {kPerform, -1, -1, action}}))
            << "seed " << seed;
        EXPECT_EQ(s->gameRandom->seed, seedAfter(seed, draws)) << "seed " << seed;
    }
}

TEST_F(TeamUpdateTest, AScreenedOpponentIsPlacedAgainThroughHisOwnTeam) {
    allOffThePitch();
    CTeam* t = team(0);
    CTeam* other = team(1);
    CPlayer* p = player(0, 6);
    CPlayer* o = player(1, 8);
    p->outOfPlay = 0;
    o->outOfPlay = 0;
    p->task = 13;
    p->plannedTask = 13;
    p->taskPlayer = 8;
    placeAtCell(0, 6, 0, 0);
    // His order cell lies in his own team's view at (5, 2); his target is far from it.
    o->currentCellX = 5;
    o->currentCellY = 2;
    o->taskCellX = 5;
    o->taskCellY = 2;
    o->aimX = 0;
    o->aimY = 0;
    placeAtCell(1, 8, 3, 0);
    clearGrid(other);
    (*other->newOrders)[8] = 0;
    match::simulateMatchPlayers(t);
    EXPECT_EQ(o->taskCellX, 5);
    EXPECT_EQ(o->aimX, other->fromCell(5)) << "converted in his own team's view";
    EXPECT_EQ(o->aimY, other->fromCell(2));
    EXPECT_EQ((*other->newOrders)[8], 1) << "moved by more than 7680";
    EXPECT_EQ((*t->newOrders)[8], 0);
    // The same target again is no new order.
    (*other->newOrders)[8] = 0;
    t->clearCommandQueues();
    clearGrid(other);
    match::simulateMatchPlayers(t);
    EXPECT_EQ((*other->newOrders)[8], 0);
}

// The player a pass on its way is meant for runs to meet it on its path, where he gets there
// first, else to where it is aimed; once it has bounced (or for the chaser of a ball with no
// receiver of his side) the run goes at the ball itself, and a team-mate chasing it stays on the
// run he was given.
TEST_F(TeamUpdateTest, TheReceiverRunsToMeetThePassOnItsPath) {
    GameStatics* s = statics();
    // The ball path tables among the match boxes.
    match::initMatchBoxes(s);
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* receiver = player(0, 9);
    CPlayer* mate = player(0, 8);
    struct Case {
        const char* what;
        jint step;         // the ball's path: one entry a tick this far along +x from (0, 0)
        jbyte bounced;
        CPlayer* chaser;   // who chases (task 1)
        bool meetsOnPath;  // MOVE to a point of the path ahead
        bool atAim;        // MOVE to the aim point
        bool atBall;       // MOVE to the ball
    };
    const Case cases[] = {
        {"a pass he can meet", 1500, 0, receiver, true, false, false},
        {"a pass too quick for him", 30000, 0, receiver, false, true, false},
        {"a bounced pass", 1500, 1, receiver, false, false, true},
        {"a team-mate stays on his run", 1500, 0, mate, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->clearCommandQueues();
        sendBall(c.step, 0, c.bounced, receiver, 60, [](jint) { return 0; });
        s->lastTouchPlayer = player(0, 4);
        for (CPlayer* p : {receiver, mate}) {
            placeRunner(p, p == c.chaser);
        }
        t->possession = 1;
        t->runActive = 0;
        match::simulateMatchPlayers(t);
        const std::vector<Command> commands = waiting(0, c.chaser->slot);
        if (!c.meetsOnPath && !c.atAim && !c.atBall) {
            EXPECT_TRUE(commands.empty());
            continue;
        }
        ASSERT_EQ(commands.size(), 1U);
        EXPECT_EQ(commands[0].kind, kMove);
        if (c.meetsOnPath) {
            EXPECT_EQ(commands[0].b, 0);
            EXPECT_GT(commands[0].a, 0) << "ahead of the ball";
            EXPECT_LT(commands[0].a, s->ball->aimX) << "short of where it is aimed";
        }
        if (c.atAim) {
            EXPECT_EQ(commands[0].a, s->ball->aimX);
            EXPECT_EQ(commands[0].b, s->ball->aimY);
        }
        if (c.atBall) {
            EXPECT_EQ(commands[0].a, 0);
            EXPECT_EQ(commands[0].b, 0);
        }
    }
}

// The chaser of the other side's ball in the air runs to where it comes down to heading height
// (4,097..6,656) and he gets there first, to contest it with their receiver; a ball along the
// ground, one that has bounced, or one he cannot reach in time he chases itself.
TEST_F(TeamUpdateTest, TheChaserOfTheirBallInTheAirMeetsItWhereItComesDownToHeadHeight) {
    GameStatics* s = statics();
    match::initMatchBoxes(s);
    allOffThePitch();
    CTeam* t = team(1);
    CPlayer* chaser = player(1, 4);
    struct Case {
        const char* what;
        jint step; // the ball's path: one entry a tick this far along +x from (0, 0)
        jint ballState;
        jbyte bounced;
        bool meets; // MOVE to a point of the path at heading height, else to the ball
    };
    const Case cases[] = {
        {"a cross he can meet", 1500, match::kBallLofted, 0, true},
        {"a high ball he can meet", 1500, match::kBallLoftedHigh, 0, true},
        {"a ball too quick for him", 30000, match::kBallLofted, 0, false},
        {"a bounced ball", 1500, match::kBallLofted, 1, false},
        {"a ball along the ground", 1500, match::kBallRolling, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->clearCommandQueues();
        // Coming down from 12,000 by 200 a tick: at heading height from entry 27 to entry 39.
        sendBall(c.step, c.ballState, c.bounced, player(0, 9), 61,
                 [](const jint j) { return std::max(0, 12000 - 200 * j); });
        s->lastTouchPlayer = player(0, 4);
        placeRunner(chaser, true);
        t->possession = -1;
        t->runActive = 0;
        match::simulateMatchPlayers(t);
        const std::vector<Command> commands = waiting(1, chaser->slot);
        ASSERT_EQ(commands.size(), 1U);
        EXPECT_EQ(commands[0].kind, kMove);
        EXPECT_EQ(commands[0].b, 0);
        if (!c.meets) {
            EXPECT_EQ(commands[0].a, 0) << "at the ball";
            continue;
        }
        ASSERT_GT(commands[0].a, 0) << "ahead of the ball";
        const jint entry = commands[0].a / c.step - 1;
        ASSERT_EQ(commands[0].a, c.step * (entry + 1)) << "a point of the path";
        const jint z = (*s->ballPathZ)[entry];
        EXPECT_GE(z, 4097);
        EXPECT_LE(z, 6656);
    }
}

TEST_F(TeamUpdateTest, QueuedCommandsStayUnlessThePhaseOrFreshOrdersAskForNewOnes) {
    GameStatics* s = statics();
    allOffThePitch();
    CTeam* t = team(0);
    CPlayer* p = player(0, 9);
    p->outOfPlay = 0;
    struct Case {
        jint task;
        jint planned; // his planned task
        jint phase;
        bool orders;
        bool queued;    // a WAIT in his queue beforehand
        bool theirBall; // an opponent holds the ball, else nobody
        std::vector<jint> after;
        jint taken; // his task after the frame
    };
    const Case cases[] = {
        {0, 0, 0, false, true, false, {kWait}, 0},             // formation duty still under way
        {0, 0, 8, false, true, false, {}, 0},                  // a penalty empties it
        {0, 0, 3, true, true, false, {kMove, kFace}, 0},       // fresh orders: to the new target
        {0, 0, 0, false, false, false, {kFace}, 0},            // nobody on the ball: he faces ahead
        {0, 0, 0, false, false, true, {}, 0},                  // their ball: he keeps his place
        {12, 12, 0, false, true, false, {kWait}, 12},          // acts on fresh orders only
        {22, 22, 3, false, true, false, {kWait}, 22},          // the same
        {22, 22, 3, true, true, false, {kWait, kPerform}, 22}, // the reaction starts afresh
        {6, 6, 3, true, true, false, {kWait}, 6},              // a task the frame leaves alone
        {17, 17, 0, false, true, false, {kWait}, 17},          // the same
        {17, 6, 0, false, true, false, {kWait}, 17},  // open play keeps a task the orders do not hand out
        {17, 6, 3, false, true, false, {kWait}, 6},   // a restart takes up any planned task
        {17, 34, 0, false, true, false, {kWait}, 34}, // an order task is taken up in open play too
        {0, 6, 8, false, true, false, {kWait}, 6},    // in a penalty as well
    };
    for (const Case& c : cases) {
        t->clearCommandQueues();
        if (c.queued) {
            t->queueCommand(9, kWait, 0, 0, 5);
        }
        s->ballHolder = c.theirBall ? player(1, 5) : nullptr;
        s->matchPhase = c.phase;
        p->task = c.task;
        p->plannedTask = c.planned;
        (*t->newOrders)[9] = c.orders ? 1 : 0;
        match::simulateMatchPlayers(t);
        EXPECT_EQ(kinds(0, 9), c.after)
            << "task " << c.task << " planned " << c.planned << " phase " << c.phase << " orders " << c.orders
            << " queued " << c.queued << " their ball " << c.theirBall;
        EXPECT_EQ(p->task, c.taken) << "task " << c.task << " planned " << c.planned << " phase " << c.phase;
    }
}

TEST_F(TeamUpdateTest, ATargetOffThePitchIsBroughtBackOnIt) {
    allOffThePitch();
    CTeam* t = team(0);
    struct Case {
        jint x, y, keptX, keptY;
    };
    const Case cases[] = {{200000, -90000, 135168, -86016},
                          {-135169, 86017, -135168, 86016},
                          {135168, -86016, 135168, -86016},
                          {-1000, 2000, -1000, 2000}};
    CPlayer* p = player(0, 4);
    p->outOfPlay = 0;
    p->task = 17;
    p->plannedTask = 17;
    for (const Case& c : cases) {
        p->aimX = c.x;
        p->aimY = c.y;
        match::simulateMatchPlayers(t);
        EXPECT_EQ(p->aimX, c.keptX) << c.x;
        EXPECT_EQ(p->aimY, c.keptY) << c.y;
    }
}

TEST_F(TeamUpdateTest, ACommandQueueShorterThanTheTeamIsReadWithinItsBounds) {
    // Queues for slots 0..4 only: the frame reads no further (a checked build stops on it), and
    // a count with no queue behind it retires nothing.
    GameStatics* s = statics();
    s->keeperHoldsBall = 1;
    CTeam* t = team(0);
    t->commandQueues = runtime::newIntArray(5 * CTeam::kQueueEntries * CTeam::kCommandInts);
    t->queueCommand(3, kWait, 0, 0, 20);
    t->queueCommand(3, kWait, 0, 0, 30);
    (*t->queueLengths)[9] = 2;
    t->update();
    EXPECT_EQ(t->queueLength(3), 2) << "the first wait started, the second waits";
    EXPECT_EQ(t->queueLength(9), 2);
}

TEST_F(TeamUpdateTest, AFourthWaitingCommandIsRefused) {
    CTeam* t = team(0);
    t->emptyQueue(3);
    for (jint k = 0; k < 4; ++k) {
        t->queueCommand(3, kWait, 0, 0, k);
    }
    EXPECT_EQ(t->queueLength(3), 4);
    EXPECT_EQ(kinds(0, 4).size(), 0U) << "the next player's queue is untouched";
    EXPECT_EQ(waiting(0, 3).back().c, 2);
}

TEST_F(TeamUpdateTest, ASentOffPlayerLeavesOnHisTeamsNextFrame) {
    GameStatics* s = statics();
    s->keeperHoldsBall = 1;
    CTeam* t = team(1);
    CPlayer* p = player(1, 7);
    t->queueCommand(7, kWait, 0, 0, 20);
    p->bookings = 2;
    match::sendOffPlayer(p);
    EXPECT_EQ(p->outOfPlay, 0);
    EXPECT_EQ(t->planningNeeded, 1);
    t->update();
    EXPECT_EQ(p->outOfPlay, 1);
    EXPECT_EQ(t->queueLength(7), 0);
}

TEST_F(TeamUpdateTest, ASendOffAfterTheTeamLookedIsStillSeen) {
    // The frame walks the squad for sent-off players only after a change that can make one: a
    // second card, or a player put back on the pitch.
    statics()->keeperHoldsBall = 1;
    CTeam* t = team(1);
    t->update();
    t->update();
    CPlayer* p = player(1, 7);
    p->bookings = 2;
    match::sendOffPlayer(p);
    t->update();
    EXPECT_EQ(p->outOfPlay, 1) << "the second card";
    t->update();
    p->setOutOfPlay(0);
    t->update();
    EXPECT_EQ(p->outOfPlay, 1) << "put back on with his cards";
    CPlayer* other = player(1, 5);
    t->update();
    EXPECT_EQ(other->outOfPlay, 0) << "nobody else is taken off";
}

TEST_F(TeamUpdateTest, TheFrameRunsThePlannerThePhaseAsksFor) {
    GameStatics* s = statics();
    // Phase 1 at step 0: the restart planner; the goal's side celebrates.
    s->matchPhase = 1;
    s->phaseTeam = 0;
    s->focusActor = runtime::newObject<match::Actor>();
    s->lastTouchPlayer = player(1, 9);
    team(1)->goals = 1;
    team(0)->planningNeeded = 1;
    team(0)->update();
    EXPECT_EQ(team(0)->planningNeeded, 0);
    EXPECT_EQ(player(0, 5)->task, 22) << "the conceding side reacts at once";
    // Out of open play with no planning needed the cells and orders are refreshed every other
    // frame only in open play.
    s->matchPhase = 0;
    s->keeperHoldsBall = 1;
    s->zoneGridFrozen = 0;
    team(1)->planningNeeded = 0;
    team(1)->cellsRefreshed = 0;
    team(1)->update();
    EXPECT_EQ(team(1)->cellsRefreshed, 1) << "an empty zone grid this frame";
    team(1)->update();
    EXPECT_EQ(team(1)->cellsRefreshed, 0) << "cells and orders this frame";
}

} // namespace team_update
} // namespace game::testing
