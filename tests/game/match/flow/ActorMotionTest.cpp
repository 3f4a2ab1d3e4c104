// Actor motion, out of play and goals: the margin over a line, the goal box's count, each restart
// for each side, the blame when nobody touched the ball, the near-miss replay, the shoot-out's
// quick goal, a player running off the pitch with the ball, the goal with its trackers, and the
// pass over the actor table.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "game/match/StandIns.h"
#include "game/match/TickSteps.h"
#include "tests/game/support/MatchFlowFixture.h"

namespace game::testing {
namespace {

class ActorMotionTest : public MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        statics()->ballMargin = 512;
        statics()->replayRing = runtime::newShortArray(8700);
        (*statics()->replayRing)[17] = 1234;
        statics()->ringReadPos = 100;
        statics()->ringWritePos = 900;
    }
    static void moveBall(const jint ticks = 1) {
        for (jint i = 0; i < ticks; ++i) {
            match::updateActorMotion(ball());
        }
    }
    static void expectPhase(const jint phase, const jint team, const jint x, const jint y, const char* what) {
        const GameStatics* s = statics();
        EXPECT_EQ(s->matchPhase, phase) << what;
        EXPECT_EQ(s->phaseTeam, team) << what;
        EXPECT_EQ(s->phaseX, x) << what;
        EXPECT_EQ(s->phaseY, y) << what;
    }
};

TEST_F(ActorMotionTest, ABallOverALineByLessThanTheMarginStaysInPlay) {
    for (const auto& [x, y] : {std::pair{0, 86016 + 511}, std::pair{0, -86016 - 512}, std::pair{135168 + 400, 30000},
                               std::pair{-135168 - 100, 0}}) {
        putBall(x, y);
        moveBall(3);
        EXPECT_EQ(statics()->matchPhase, 0) << x << "," << y;
        EXPECT_EQ(statics()->goalTicks, 0) << x << "," << y;
    }
}

TEST_F(ActorMotionTest, FourTicksInTheGoalIsNoGoalAndTwoTicksOutsideGiveTheRestart) {
    GameStatics* s = statics();
    s->lastTouchPlayer = player(0, 9); // team 0 attacks +x
    putBall(137000, 2000);
    moveBall(4);
    EXPECT_EQ(s->goalTicks, 4);
    EXPECT_EQ(s->matchPhase, 0);
    putBall(137000, 20000); // beside the post
    moveBall();
    EXPECT_EQ(s->goalTicks, -1);
    EXPECT_EQ(s->matchPhase, 0);
    moveBall();
    expectPhase(4, 1, 121856, 10240, "goal kick for the defending side");
    EXPECT_EQ(s->lastOutPlayer.get(), player(0, 9));
    EXPECT_EQ(team(0)->goals + team(1)->goals, 0);
}

TEST_F(ActorMotionTest, EachLineGivesItsRestartForEitherSide) {
    struct Case {
        const char* what;
        jint blamedSide, sideFlag, x, y;
        jint phase, restartX, restartY;
    };
    const Case cases[] = {
        {"over the line it attacks (+x)", 0, 1, 140000, 30000, 4, 121856, 10240},
        {"over its own line (-x)", 0, 1, -140000, -30000, 5, -134400, -85248},
        {"over its own line (+x)", 0, 0, 140000, 30000, 5, 134400, 85248},
        {"over the line it attacks (-x)", 0, 0, -140000, -30000, 4, -121856, -10240},
        {"second side over its own line", 1, 0, 140000, -30000, 5, 134400, -85248},
        {"second side over the line it attacks", 1, 1, 140000, 12000, 4, 121856, 10240},
        {"touchline +y", 1, 1, 40000, 90000, 3, 40000, 87552},
        {"touchline -y", 0, 0, -40000, -90000, 3, -40000, -87040},
    };
    for (const Case& c : cases) {
        GameStatics* s = statics();
        s->matchPhase = 0;
        team(c.blamedSide)->sideFlag = static_cast<runtime::jbyte>(c.sideFlag);
        team(1 - c.blamedSide)->sideFlag = static_cast<runtime::jbyte>(1 - c.sideFlag);
        s->ballHolder = nullptr;
        s->lastTouchPlayer = player(c.blamedSide, 7);
        putBall(c.x, c.y);
        moveBall(2);
        expectPhase(c.phase, 1 - c.blamedSide, c.restartX, c.restartY, c.what);
    }
}

TEST_F(ActorMotionTest, TheHolderIsBlamedBeforeTheLastToucher) {
    GameStatics* s = statics();
    s->ballHolder = player(1, 2);
    s->lastTouchPlayer = player(0, 2);
    putBall(10000, 95000);
    moveBall(2);
    expectPhase(3, 0, 10000, 87552, "throw-in against the holder's side");
    EXPECT_EQ(s->lastOutPlayer.get(), player(1, 2));
}

TEST_F(ActorMotionTest, ABallNobodyTouchedIsBlamedOnTheTeamThatTookTheLastRestart) {
    GameStatics* s = statics();
    s->phaseTeam = 1; // team 1 attacks -x
    s->ballHolder = nullptr;
    s->lastTouchPlayer = nullptr;
    putBall(-50000, -90000);
    moveBall(2);
    expectPhase(3, 0, -50000, -87040, "throw-in to the other side");
    EXPECT_EQ(s->lastOutPlayer.get(), nullptr);
    s->matchPhase = 0;
    s->phaseTeam = 1;
    putBall(140000, 30000); // over team 1's own line
    moveBall(2);
    expectPhase(5, 0, 134400, 85248, "corner by the blamed side's end");
}

TEST_F(ActorMotionTest, ANearMissIsReplayedOnlyWhenWatched) {
    GameStatics* s = statics();
    struct Case {
        jint state, y;
        jboolean skipping;
        bool replay;
    };
    for (const Case& c : {Case{match::kBallShot, 12000, 0, true}, Case{match::kBallDriven, -17000, 0, true},
                          Case{match::kBallShot, 12000, 1, false}, Case{match::kBallShot, 17408, 0, false},
                          Case{match::kBallLofted, 12000, 0, false}}) {
        s->matchPhase = 0;
        s->matchViewLock = 0;
        s->matchSpeedBase = 2;
        s->matchDayMode = c.skipping;
        s->highlightsRing = nullptr;
        s->lastTouchPlayer = player(0, 9);
        putBall(140000, c.y, 0, c.state);
        moveBall(2);
        EXPECT_EQ(s->matchPhase, 4);
        EXPECT_EQ(s->matchViewLock != 0, c.replay) << c.state << " " << c.y;
        if (c.replay) {
            EXPECT_EQ(s->matchSpeedBase, 1);
            EXPECT_EQ(s->highlightsStart, 100);
            EXPECT_EQ(s->highlightsEnd, 900);
            ASSERT_NE(s->highlightsRing.get(), nullptr);
            EXPECT_EQ((*s->highlightsRing)[17], 1234);
        }
    }
}

TEST_F(ActorMotionTest, InTheShootOutTwoTicksInTheGoalAreAGoalAndNothingElseIsDecided) {
    GameStatics* s = statics();
    s->matchPeriod = 5;
    putBall(137000, 0);
    moveBall();
    EXPECT_FALSE(s->shootoutGoal);
    moveBall();
    EXPECT_TRUE(s->shootoutGoal);
    EXPECT_EQ(s->matchPhase, 0);
    EXPECT_EQ(team(0)->goals, 0);
    s->shootoutGoal = 0;
    putBall(140000, 40000); // a miss: the shoot-out judges it
    moveBall(3);
    EXPECT_EQ(s->matchPhase, 0);
    EXPECT_FALSE(s->shootoutGoal);
}

TEST_F(ActorMotionTest, APlayerRunningOffThePitchWithTheBallIsKeptOnAndLetsItGo) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 7);
    p->setX(134000);
    p->setY(1000);
    p->setVx(2000);
    p->setVy(0);
    p->hasBall = 1;
    s->ballHolder = p;
    putBall(134500, 1000);
    match::updateActorMotion(p);
    EXPECT_EQ(p->x, 135168);
    EXPECT_EQ(p->y, 1000);
    EXPECT_EQ(s->ballHolder.get(), nullptr);
    EXPECT_EQ(s->lastTouchPlayer.get(), p);
    EXPECT_FALSE(p->hasBall);
    EXPECT_EQ(s->ballState, match::kBallRolling);
    EXPECT_GT(ball()->aimX, 134500) << "pushed on along his run";
    // Off the pitch already (a touchline figure): he walks where he likes.
    CPlayer* figure = static_cast<CPlayer*>((*s->sidelineActors)[0]);
    figure->setX(0);
    figure->setY(-93184);
    figure->setVy(-100);
    match::updateActorMotion(figure);
    EXPECT_EQ(figure->y, -93284);
    // During a restart (not its step 3) players may stand off the pitch.
    s->matchPhase = 4;
    s->phaseStep = 5;
    p->setX(135000);
    p->setVx(1000);
    match::updateActorMotion(p);
    EXPECT_EQ(p->x, 136000);
}

// The pass over the actor table, the last index first: the ball and every actor projected and
// depth-sorted that moves or lies below the ground notes its previous point; the ball flies, a
// body moves and is held above the ground, and the bench figures only note theirs; standing
// actors, hidden ones and the indices past the count are passed over. The same whether each
// actor's index is its slot (the pass then keeps to the actors marked moving) or not.
class ActorMotionTableTest : public ActorMotionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ActorMotionTableTest, ThePassOverTheActorTableMovesEachKindItsWay) {
    GameStatics* s = statics();
    const bool indexed = GetParam();
    const struct Case {
        const char* what;
        jint kind, placement, x, y, z, vx, vy, vz;
        jint endX, endY, endZ;
        bool noted;
    } cases[] = {
        {"the ball", 2, 0, 1000, 2000, 0, 10, 0, 0, 1010, 2000, 0, true},
        {"a standing body below the ground", 0, 0, 500, 600, -5, 0, 0, 0, 500, 600, 0, true},
        {"a standing body", 0, 0, 500, 600, 0, 0, 0, 0, 500, 600, 0, false},
        {"a standing bench figure", 10, 0, 700, 800, 0, 0, 0, 0, 700, 800, 0, false},
        {"a standing bench figure below the ground", 9, 0, 700, 800, -5, 0, 0, 0, 700, 800, -5, true},
        {"a moving bench figure", 10, 0, 900, 100, 0, 7, 7, 0, 900, 100, 0, true},
        {"a moving body", 1, 0, 300, 400, 0, 100, -50, 3, 400, 350, 3, true},
        {"a body landing", 0, 0, 300, 400, 2, 0, 0, -6, 300, 400, 0, true},
        {"a hidden body", 0, 3, 200, 200, 0, 50, 50, 0, 200, 200, 0, false},
        {"a body past the count", 0, 0, 100, 100, 0, 50, 50, 0, 100, 100, 0, false},
    };
    constexpr jint kActors = static_cast<jint>(std::size(cases));
    s->matchActors = runtime::newObjectArray(kActors + 1, runtime::kActor);
    s->matchActorCount = kActors - 1;
    (*s->matchActors)[0] = ball();
    for (jint i = 1; i < kActors; ++i) {
        (*s->matchActors)[i] = runtime::newObject<match::Actor>();
    }
    s->ballState = match::kBallPlaced;
    s->matchPhase = 3; // not open play: nobody is put back on the pitch
    for (jint i = 0; i < kActors; ++i) {
        const Case& c = cases[i];
        auto* const a = static_cast<match::Actor*>((*s->matchActors)[i]);
        a->actorIndex = indexed ? i : kActors - i;
        a->kind = c.kind;
        a->placement = c.placement;
        a->setX(c.x);
        a->setY(c.y);
        a->setZ(c.z);
        a->setVx(c.vx);
        a->setVy(c.vy);
        a->setVz(c.vz);
        a->prevX = a->prevY = a->prevZ = -1;
    }
    EXPECT_TRUE(match::moveActors());
    for (jint i = 0; i < kActors; ++i) {
        const Case& c = cases[i];
        const auto* const a = static_cast<const match::Actor*>((*s->matchActors)[i]);
        EXPECT_EQ(a->x, c.endX) << c.what;
        EXPECT_EQ(a->y, c.endY) << c.what;
        EXPECT_EQ(a->z, c.endZ) << c.what;
        EXPECT_EQ(a->prevX, c.noted ? c.x : -1) << c.what;
        EXPECT_EQ(a->prevY, c.noted ? c.y : -1) << c.what;
        EXPECT_EQ(a->prevZ, c.noted ? c.z : -1) << c.what;
    }
    // The ball notes its previous point at rest as well: its step reads it.
    auto* const b = ball();
    b->setVx(0);
    b->prevX = b->prevY = b->prevZ = -1;
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(b->prevX, 1010);
    EXPECT_EQ(b->prevY, 2000);
    EXPECT_EQ(b->prevZ, 0);
}

INSTANTIATE_TEST_SUITE_P(IndexedOrNot, ActorMotionTableTest, ::testing::Bool());

// The pass keeps to the actors marked moving while every actor's index is its slot: one set moving
// or sunk below the ground between passes is moved on the next, one found standing is unmarked
// (and marked again as it is set moving), and one standing unmarked is passed over.
TEST_F(ActorMotionTest, ThePassMovesTheActorsMarkedMovingAndUnmarksTheStandingOnes) {
    GameStatics* s = statics();
    constexpr jint kActors = 4;
    s->matchActors = runtime::newObjectArray(kActors, runtime::kActor);
    s->matchActorCount = kActors;
    (*s->matchActors)[0] = ball();
    ball()->actorIndex = 0;
    for (jint i = 1; i < kActors; ++i) {
        auto* const a = runtime::newObject<match::Actor>();
        a->actorIndex = i;
        a->setPlace(1000 * i, 0, 0);
        (*s->matchActors)[i] = a;
    }
    auto* const runner = static_cast<match::Actor*>((*s->matchActors)[3]);
    auto* const sunk = static_cast<match::Actor*>((*s->matchActors)[2]);
    auto* const still = static_cast<match::Actor*>((*s->matchActors)[1]);
    s->ballState = match::kBallPlaced;
    s->matchPhase = 3; // not open play: nobody is put back on the pitch
    match::Actor::movingActors = 0;
    EXPECT_TRUE(match::moveActors());
    runner->setVx(25);
    sunk->setZ(-40);
    still->prevX = -1;
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(runner->x, 3025);
    EXPECT_EQ(sunk->z, 0);
    EXPECT_EQ(sunk->prevZ, -40);
    EXPECT_EQ(still->prevX, -1) << "passed over";
    runner->setVx(0);
    sunk->prevZ = -1;
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(runner->x, 3025);
    EXPECT_EQ(sunk->prevZ, -1) << "on the ground: nothing to do";
    EXPECT_EQ(match::Actor::movingActors & (std::uint64_t{1} << 3), 0u) << "found standing";
    EXPECT_EQ(match::Actor::movingActors & (std::uint64_t{1} << 2), 0u) << "found standing";
    runner->setVy(-5);
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(runner->y, -5) << "set moving again";
}

// The pass keeps to the actors that may move (the ball, the players on the pitch, the touchline
// figures) while the others stand: a substitute or a figure set moving between passes is moved
// on the next, and so is one below a player the pass has had to put back on the pitch.
TEST_F(ActorMotionTest, ThePassMovesEveryActorSetMovingBetweenPasses) {
    GameStatics* s = statics();
    CPlayer* const substitute = player(0, 12);
    CPlayer* const onPitch = player(0, 3);
    CPlayer* const figure = static_cast<CPlayer*>((*s->sidelineActors)[0]);
    auto* const net = runtime::newObject<match::Actor>();
    net->kind = 3;
    substitute->team = team(0);
    onPitch->team = team(0);
    match::Actor* const table[] = {ball(), substitute, onPitch, figure, net};
    s->matchActors = runtime::newObjectArray(static_cast<jint>(std::size(table)), runtime::kActor);
    s->matchActorCount = static_cast<jint>(std::size(table));
    for (jint i = 0; i < s->matchActorCount; ++i) {
        (*s->matchActors)[i] = table[i];
        table[i]->setX(1000 * i);
        table[i]->setY(0);
        table[i]->placement = 0;
    }
    s->ballState = match::kBallPlaced;
    s->matchPhase = 3; // not open play: nobody is put back on the pitch
    EXPECT_TRUE(match::moveActors());
    const struct Case {
        const char* what;
        match::Actor* actor;
    } cases[] = {{"a substitute", substitute}, {"a player on the pitch", onPitch}, {"a touchline figure", figure}};
    for (const Case& c : cases) {
        const jint x = c.actor->x;
        c.actor->setVx(40);
        EXPECT_TRUE(match::moveActors());
        EXPECT_TRUE(match::moveActors());
        EXPECT_EQ(c.actor->x, x + 80) << c.what;
        EXPECT_EQ(c.actor->prevX, x + 40) << c.what;
        c.actor->setVx(0);
        EXPECT_TRUE(match::moveActors());
        EXPECT_EQ(c.actor->x, x + 80) << c.what << " stands again";
    }
    // Open play: the player on the pitch runs over the touchline and is put back; the substitute,
    // set moving on that tick and listed after him, still moves.
    s->matchPhase = 0;
    onPitch->setX(0);
    onPitch->setY(86000);
    onPitch->setVy(100);
    substitute->setVy(30);
    const jint substituteY = substitute->y;
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(onPitch->y, 86016);
    EXPECT_EQ(substitute->y, substituteY + 30);
}

// A player the pass knows as a body is passed over once hidden, and his slot, given to a bench
// figure with motion between passes (no actor made in between), is visited as the figure's: its
// point is noted and it stays where it is.
TEST_F(ActorMotionTest, ThePassVisitsWhatASlotHoldsNowAsItsKindAsks) {
    GameStatics* s = statics();
    CPlayer* const runner = player(0, 3);
    CPlayer* const hidden = player(0, 4);
    runner->team = team(0);
    hidden->team = team(0);
    auto* const bench = runtime::newObject<match::Actor>();
    bench->kind = 10;
    bench->setX(500);
    bench->setVx(7);
    match::Actor* const table[] = {ball(), runner, hidden};
    s->matchActors = runtime::newObjectArray(static_cast<jint>(std::size(table)), runtime::kActor);
    s->matchActorCount = static_cast<jint>(std::size(table));
    for (jint i = 0; i < s->matchActorCount; ++i) {
        (*s->matchActors)[i] = table[i];
        table[i]->placement = 0;
        table[i]->setX(1000 * i);
        table[i]->setVx(10);
    }
    s->ballState = match::kBallPlaced;
    s->matchPhase = 3; // not open play: nobody is put back on the pitch
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(runner->x, 1010);
    EXPECT_EQ(hidden->x, 2010);
    hidden->placement = match::Actor::kPlacementHidden;
    (*s->matchActors)[1] = bench;
    EXPECT_TRUE(match::moveActors());
    EXPECT_EQ(hidden->x, 2010) << "hidden";
    EXPECT_EQ(bench->x, 500) << "a bench figure stands";
    EXPECT_EQ(bench->prevX, 500) << "its point noted";
    EXPECT_EQ(runner->x, 1010) << "out of the table";
}

TEST_F(ActorMotionTest, AGoalScoresForTheTeamAttackingThatEnd) {
    GameStatics* s = statics();
    s->kickOffTeam = 1; // the kick-off team attacks +x
    putBall(137000, 0, 0, match::kBallRolling);
    moveBall(5);
    expectPhase(1, 0, 0, 1536, "the conceding side kicks off");
    EXPECT_EQ(team(1)->goals, 1);
    EXPECT_EQ(stat(1, 0), 1);
    EXPECT_EQ(stat(1, 1), 1);
    EXPECT_EQ(team(1)->afterGoalValue, 500);
    EXPECT_EQ(team(0)->afterGoalValue, 0);
    EXPECT_EQ(s->goalCount, 1) << "recorded";
    EXPECT_EQ(s->leadState, 2);
    EXPECT_TRUE(s->matchViewLock) << "the goal is replayed";
    // A shot (state 9) counts no goal statistics; while skipping no replay.
    s->matchPhase = 0;
    s->matchViewLock = 0;
    s->matchDayMode = 1;
    putBall(-137000, 0, 0, match::kBallShot);
    moveBall(5);
    EXPECT_EQ(team(0)->goals, 1);
    EXPECT_EQ(stat(0, 1), 1) << "the shot that went in was on target";
    EXPECT_EQ(stat(0, 0), 1) << "and the panel never shows more on target than shots";
    EXPECT_FALSE(s->matchViewLock);
    EXPECT_EQ(s->leadState, 0) << "level again";
}

// Every goal is a shot on target on the panel, whatever the ball's state when it crossed the line:
// a shot counted when it was struck, or a ball in off the post, a body or the keeper.
TEST_F(ActorMotionTest, EveryGoalIsAShotOnTarget) {
    struct Case {
        jint state;
        jint toucherSide; // -1: nobody
        jint toucherSlot;
        jint shotsBefore;
        jint wantOnTarget;
        jint wantShots;
    };
    const Case cases[] = {
        {match::kBallShot, 1, 9, 1, 1, 1},       // struck and counted as a shot, in unstopped
        {match::kBallDriven, 1, 9, 1, 1, 1},
        {match::kBallRebounding, 1, 9, 1, 1, 1}, // a shot in off the post
        {match::kBallRebounding, -1, 0, 0, 1, 1}, // nobody's touch known: no shot was counted
        {match::kBallRebounding, 0, 0, 1, 1, 1}, // in off the keeper who failed to hold it
        {match::kBallRebounding, 0, 4, 0, 0, 0}, // a defender's own goal is no shot
        {match::kBallRolling, 1, 9, 0, 1, 1},    // a pass rolled in counts its own shot
    };
    for (const Case& c : cases) {
        GameStatics* s = statics();
        s->matchPhase = 0;
        s->kickOffTeam = 1;
        s->ballHolder = nullptr;
        s->lastTouchPlayer = c.toucherSide < 0 ? nullptr : player(c.toucherSide, c.toucherSlot);
        auto* const row = static_cast<runtime::ShortArray*>((*s->matchStats)[1]);
        (*row)[0] = static_cast<runtime::jshort>(c.shotsBefore);
        (*row)[1] = 0;
        putBall(137000, 0, 0, c.state);
        moveBall(5);
        EXPECT_EQ(stat(1, 1), c.wantOnTarget) << "state " << c.state << ", touched by side " << c.toucherSide;
        EXPECT_EQ(stat(1, 0), c.wantShots) << "state " << c.state << ", touched by side " << c.toucherSide;
    }
}

TEST_F(ActorMotionTest, TheLeadSwingTrackerFollowsItsRows) {
    GameStatics* s = statics();
    struct Case {
        jint state, leadState, goals0, goals1, scorer;
        jint wantState, wantEvent, wantLead;
    };
    const Case cases[] = {
        {1, 1, 3, 1, 1, 1, 0, 1},   // 3-2: the row needs d >= 0
        {1, 1, 3, 2, 1, 0, -7, 0},  // 3-3
        {0, 0, 0, 0, 0, 0, -8, 1},  // 1-0
        {0, 1, 1, 0, 0, 1, -8, 1},  // 2-0
        {1, 1, 2, 0, 0, 2, -8, 1},  // 3-0
        {2, 1, 4, 0, 0, 3, -8, 1},  // 5-0
        {2, 1, 3, 0, 0, 2, 0, 1},   // 4-0: d > 4 needed
        {0, 2, 0, 1, 1, 4, -8, 2},  // 0-2
        {4, 2, 0, 2, 0, 4, 0, 2},   // 1-2
        {4, 2, 1, 2, 0, 0, -7, 0},  // 2-2
        {5, 2, 0, 3, 0, 4, -7, 2},  // 1-3
        {6, 2, 0, 5, 0, 5, -7, 2},  // 1-5
    };
    for (const Case& c : cases) {
        s->matchPhase = 0;
        s->leadSwingState = c.state;
        s->leadState = c.leadState;
        team(0)->goals = c.goals0;
        team(1)->goals = c.goals1;
        recorder.calls.clear();
        const jint reactions = match::standInCallCount("reactToLeadChange");
        putBall(c.scorer == 0 ? 137000 : -137000, 0);
        moveBall(5);
        EXPECT_EQ(s->leadSwingState, c.wantState) << c.goals0 << "-" << c.goals1 << " by " << c.scorer;
        EXPECT_EQ(s->leadState, c.wantLead) << c.goals0 << "-" << c.goals1 << " by " << c.scorer;
        EXPECT_EQ(match::standInCallCount("reactToLeadChange") - reactions, c.wantLead != c.leadState ? 2 : 0);
        if (c.wantEvent == 0) {
            EXPECT_TRUE(recorder.calls.empty()) << c.goals0 << "-" << c.goals1;
        } else {
            ASSERT_EQ(recorder.calls.size(), 18U) << "every player of the scoring team";
            EXPECT_EQ(recorder.calls[0].first, player(c.scorer, 0));
            EXPECT_EQ(recorder.calls[0].second, c.wantEvent);
        }
    }
}

} // namespace
} // namespace game::testing
