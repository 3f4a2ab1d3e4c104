// Ball possession and dribbling: taking the ball from an opponent and the resets it makes, the
// offside call of the recorded candidate only (judged where he stood when the ball was played), losing the ball (and the hand-back of a runner),
// the knock-on (its push by handicap, the halving, no motion), a dribble step, the challenge and
// first-time strike tests, the path test and the kick-off line-up of both teams.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameMath.h"
#include "game/match/model/KicksHeaders.h"
#include "game/match/MatchConstants.h"
#include "game/match/model/Ball.h"
#include "game/match/model/Possession.h"
#include "runtime/Random.h"
#include "tests/game/support/MatchSideFixture.h"

namespace game::testing {
namespace {

// Fixture for these tests: after the side fixture's setup it calls setUpBallPlay with a fixed
// argument and sets the ball to kBallPlaced. Tests that need a lofted, rolling or rebounding ball
// set that state themselves.
class PossessionTest : public MatchSideFixture {
protected:
    void SetUp() override {
        MatchSideFixture::SetUp();
        setUpBallPlay(4747);
        GameStatics* s = statics();
        s->ballState = match::kBallPlaced;
    }
    // Sets both places the tests read for possession, the global holder and the player's own flag,
    // and returns the player so calls can be chained. It does not clear an earlier holder's flag,
    // so a test that moves the ball on resets the old holder itself where that matters.
    static CPlayer* holdBall(CPlayer* p) {
        statics()->ballHolder = p;
        p->hasBall = 1;
        return p;
    }
};

// The two teams' statistics rows the panel reads, all 0.
void givePossessionStats() {
    // Creates one row of 13 shorts per team. Call it before any test that can call an offside,
    // since the call adds to team 0's offsides entry that matchStat reads.
    GameStatics* s = statics();
    s->matchStats = runtime::newObjectArray(2);
    for (jint t = 0; t < 2; ++t) {
        (*s->matchStats)[t] = runtime::newShortArray(13);
    }
}

TEST_F(PossessionTest, TakingTheBallFromAnOpponentResetsBothTeams) {
    GameStatics* s = statics();
    CPlayer* opponent = holdBall(player(1, 6));
    CPlayer* taker = player(0, 7);
    s->receivingPlayer = player(0, 8);
    s->assistPlayer = player(1, 2);
    s->teamBallPlayer[0] = player(0, 3);
    s->teamBallPlayer[1] = player(1, 4);
    player(0, 3)->controlled = 1;
    player(1, 4)->controlled = 1;
    s->firstAttacker[0] = taker;
    s->firstAttackerFlag[0] = 1;
    // Every player of both teams first gets non-default marks, so each expectation below shows a
    // field that takePossession reset rather than one already at its default.
    for (jint t = 0; t < 2; ++t) {
        for (jint i = 0; i < 11; ++i) {
            player(t, i)->assignment = 0;
            player(t, i)->followUp = 2;
            player(t, i)->followUpDirection = 3;
            player(t, i)->followByte1 = 1;
        }
    }
    // An opponent with a pending statistic and a planned task: both are expected at 0 afterwards,
    // and team 1's per-player flag for slot 9 is expected to read 1.
    player(1, 9)->pendingStatistic = 1;
    player(1, 9)->plannedTask = 12;
    taker->recoverEndTime = 99;
    taker->takePossession();
    EXPECT_EQ(opponent->hasBall, 0);
    EXPECT_EQ(s->lastTouchPlayer.get(), opponent);
    EXPECT_EQ(s->ballHolder.get(), taker);
    EXPECT_EQ(taker->hasBall, 1);
    EXPECT_EQ(taker->recoverEndTime, 0);
    EXPECT_EQ(s->holdTicks, 3); // there was a receiver
    EXPECT_EQ(s->receivingPlayer.get(), nullptr);
    EXPECT_EQ(s->assistPlayer.get(), nullptr);
    EXPECT_EQ(s->pendingReceiver, -1);
    EXPECT_EQ(s->firstAttacker[0].get(), nullptr);
    EXPECT_EQ(s->firstAttackerFlag[0], 0);
    for (jint t = 0; t < 2; ++t) {
        EXPECT_EQ(s->teamBallPlayer[t].get(), nullptr);
        for (jint i = 0; i < 11; ++i) {
            EXPECT_EQ(player(t, i)->assignment, -1);
            EXPECT_EQ(player(t, i)->followUp, -1);
            EXPECT_EQ(player(t, i)->followUpDirection, -1);
            // followByte1 is cleared only on the taker's team 0; team 1 keeps the 1 set above.
            EXPECT_EQ(player(t, i)->followByte1, t == 0 ? 0 : 1) << t << " " << i;
        }
    }
    EXPECT_EQ(player(0, 3)->controlled, 0);
    EXPECT_EQ(player(1, 4)->controlled, 0);
    EXPECT_EQ(player(1, 9)->pendingStatistic, 0);
    EXPECT_EQ(player(1, 9)->plannedTask, 0);
    EXPECT_EQ((*team(1)->flagPerPlayer)[9], 1);
    EXPECT_EQ(s->offsidePlayer.get(), nullptr);

    // A restart taker gaining the ball outside open play leaves the marks alone; an assist of his
    // own team stays.
    s->matchPhase = 3;
    // Team 1's slot 2, as restart actor in phase 3, takes the ball from taker. receivingPlayer is
    // still null from the first part, and holdTicks is expected at 0 with taker recorded as last
    // toucher.
    s->restartActor = player(1, 2);
    s->assistPlayer = player(1, 5);
    player(0, 4)->assignment = 0;
    player(1, 2)->takePossession();
    EXPECT_EQ(player(0, 4)->assignment, 0);
    EXPECT_EQ(s->assistPlayer.get(), player(1, 5));
    EXPECT_EQ(s->holdTicks, 0);
    EXPECT_EQ(taker->hasBall, 0);
    EXPECT_EQ(s->lastTouchPlayer.get(), taker);
}

// Runner and other both stand offside by position at x 100000, but only runner is recorded as the
// candidate. The call therefore follows that record, not isOffside at the moment of possession.
TEST_F(PossessionTest, OnlyTheRecordedCandidateIsCalledOffside) {
    givePossessionStats();
    GameStatics* s = statics();
    s->ballState = match::kBallLofted;
    CPlayer* passer = player(0, 4);
    s->lastTouchPlayer = passer;
    CPlayer* runner = player(0, 9);
    runner->setX(100000);
    CPlayer* other = player(0, 10);
    other->setX(100000);
    ASSERT_TRUE(runner->isOffside());
    ASSERT_TRUE(other->isOffside());
    s->offsidePlayer = runner;
    // Other is offside by position but not recorded: there is no free kick (phase stays 0), no
    // count, and the record is cleared.
    other->takePossession();
    EXPECT_EQ(s->matchPhase, 0);
    EXPECT_EQ(s->offsidePlayer.get(), nullptr);
    EXPECT_EQ(team(0)->offsideCount, 0);
    // The first take cleared the record and gave other the ball, so both are put back before the
    // recorded runner takes it.
    s->ballHolder = nullptr;
    other->hasBall = 0;
    s->lastTouchPlayer = passer;
    s->offsidePlayer = runner;
    runner->takePossession();
    EXPECT_EQ(s->matchPhase, 6); // the offside free kick
    EXPECT_EQ(s->foulPlayer.get(), runner);
    EXPECT_EQ(team(0)->offsideCount, 1);
    EXPECT_EQ(match::matchStat(0, match::kStatOffsides), 1) << "the statistics panel's offsides";
    // Unlike the uncalled take, a call leaves runner recorded as the candidate.
    EXPECT_EQ(s->offsidePlayer.get(), runner);
}

// Where the players stood when the ball was played decides: the candidate is called however far
// the defenders have run back by the time he reaches it, unless something since has lifted it.
struct OffsideStandsCase {
    const char* what;
    // ballState and phase are applied only after the candidate is recorded and the defenders have
    // moved. opponentTouched makes a team-1 player the last toucher, and called is the expected
    // outcome.
    jint ballState;
    jint phase;
    bool opponentTouched;
    bool called;
};

TEST_F(PossessionTest, AnOffsideJudgedWhenTheBallWasPlayedStandsUntilSomethingLiftsIt) {
    const OffsideStandsCase cases[] = {
        {"the defenders ran back beyond him", match::kBallLofted, 0, false, true},
        {"along the ground", match::kBallRolling, 0, false, true},
        {"an opponent touched it since", match::kBallLofted, 0, true, false},
        {"it rebounds off a body", match::kBallRebounding, 0, false, false},
        {"a restart is being taken", match::kBallLofted, 3, false, false},
    };
    givePossessionStats();
    for (const OffsideStandsCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatics* s = statics();
        // The fixture's setup runs once for the whole loop. Each case therefore restores the
        // start: a called case leaves phase 6 and the record set, and runner took the ball last
        // time.
        s->matchPhase = 0;
        s->ballHolder = nullptr;
        s->ballState = match::kBallLofted;
        team(0)->offsideCount = 0;
        CPlayer* passer = player(0, 4);
        passer->setX(0);
        s->lastTouchPlayer = passer;
        CPlayer* runner = player(0, 9);
        runner->hasBall = 0;
        runner->setX(100000);
        // Team 1's slots 1 to 10 stand at 90000, behind the runner at 100000, so isOffside holds
        // when the candidate is recorded; slot 0 is not moved.
        for (jint i = 1; i < 11; ++i) {
            player(1, i)->setX(90000);
        }
        ASSERT_TRUE(runner->isOffside());
        s->offsidePlayer = runner;
        // Moving them to 120000 puts the runner behind the line, so from here only the record can
        // make the call.
        for (jint i = 1; i < 11; ++i) {
            player(1, i)->setX(120000);
        }
        ASSERT_FALSE(runner->isOffside()) << "level or behind the line as he reaches the ball";
        // The case's ball state and phase are applied only now, after the record, because this is
        // when he reaches the ball.
        s->ballState = c.ballState;
        s->matchPhase = c.phase;
        if (c.opponentTouched) {
            s->lastTouchPlayer = player(1, 3);
        }
        runner->takePossession();
        EXPECT_EQ(team(0)->offsideCount, c.called ? 1 : 0);
        EXPECT_EQ(s->offsidePlayer.get(), c.called ? runner : nullptr);
    }
}

TEST_F(PossessionTest, LosingTheBallKnocksItOnOrHandsARunnerBack) {
    GameStatics* s = statics();
    CPlayer* p = holdBall(player(0, 5));
    match::placeBall(1000, 0);
    p->paceKind = 2;
    team(0)->actingSlot = 3;
    team(0)->planningNeeded = 0;
    // With paceKind 2 the call keeps him as holder, sets planningNeeded and clears actingSlot to
    // -1.
    p->loseBall();
    EXPECT_EQ(team(0)->planningNeeded, 1) << "the team plans his next move";
    EXPECT_EQ(s->ballHolder.get(), p);
    EXPECT_EQ(team(0)->actingSlot, -1);
    // With paceKind 0 and a run along +x the ball is released and knocked on. touchTicks is reset,
    // actingSlot becomes 5 (his own slot), the state becomes kBallKick5 and the ball is aimed
    // ahead of its placed x of 1000.
    p->paceKind = 0;
    p->setVx(1500);
    p->direction = 2;
    s->touchTicks = 9;
    p->loseBall();
    EXPECT_EQ(s->ballHolder.get(), nullptr);
    EXPECT_EQ(p->hasBall, 0);
    EXPECT_EQ(s->lastTouchPlayer.get(), p);
    EXPECT_EQ(s->lastOutfieldCarrier.get(), p);
    EXPECT_EQ(s->touchTicks, 0);
    EXPECT_EQ(team(0)->actingSlot, 5);
    EXPECT_EQ(s->ballState, match::kBallKick5);
    EXPECT_GT(s->ball->vx, 0);
    EXPECT_GT(s->ball->aimX, 1000);
}

TEST_F(PossessionTest, TheKnockOnPushesByHandicapOrByHalf) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 5);
    p->setVx(855); // a run at 835, as a frame moves it
    p->direction = 2;
    // Not forced: 855 << 1 = 1710, three quarters 1282, then an eighth plus a quarter: 480,
    // which the screen rescale makes 480 x 900 / 877 = 492 along the pitch's length.
    match::placeBall(0, 0);
    p->knockBallOn();
    const jint walk = s->ball->aimX;
    EXPECT_EQ(walk, 492);
    EXPECT_EQ(s->ball->aimY, 0);
    // The expected aimX is forced x factor / 2, within factor. Handicap 0 and 1 give factor 3, 2
    // to 4 give 4, 5 to 7 give 5, and halfPush gives 1, a half. For example, handicap 4 expects
    // 1313 x 8 / 2 = 5252, give or take 8.
    struct Case {
        jint handicap;
        bool half;
        jint factor; // of the unforced push x 2
    };
    for (const Case c :
         {Case{0, false, 3 * 2}, Case{1, false, 3 * 2}, Case{2, false, 4 * 2}, Case{4, false, 4 * 2},
          Case{5, false, 5 * 2}, Case{7, false, 5 * 2}, Case{0, true, 1}}) {
        // forcedRun and the handicap are set on every pass. halfPush is set before each knock and
        // expected back at 0 after it, so one knock uses it up.
        p->forcedRun = 1;
        p->handicapLevel = c.handicap;
        s->halfPush = c.half ? 1 : 0;
        match::placeBall(0, 0);
        p->knockBallOn();
        const jint forced = 1313; // 1282 x 2403 / 2345
        EXPECT_NEAR(s->ball->aimX, forced * c.factor / 2, c.factor) << c.handicap << c.half;
        EXPECT_EQ(s->halfPush, 0);
    }
    // Facing forward-diagonally on a forced run halves the push before the factor.
    p->direction = 1;
    p->setVx(1106);
    p->setVy(-1106);
    p->handicapLevel = 0;
    match::placeBall(0, 0);
    // before is the aim of the freshly placed ball at the origin. The check therefore only proves
    // the knock moved it, not by the halved amount; forcedRun is still 1 from the loop.
    const jint before = core::approxDistance(s->ball->aimX, s->ball->aimY);
    p->knockBallOn();
    EXPECT_GT(core::approxDistance(s->ball->aimX, s->ball->aimY), before);
    // No motion: nothing to push, the ball stays where it is and still.
    p->forcedRun = 0;
    p->setVx(0);
    p->setVy(0);
    match::placeBall(5000, 7000);
    p->knockBallOn();
    EXPECT_EQ(s->ball->aimX, 5000);
    EXPECT_EQ(s->ball->aimY, 7000);
    EXPECT_EQ(s->ball->vx, 0);
    EXPECT_EQ(s->ball->vy, 0);
    EXPECT_EQ(s->ball->vz, 0);
}

// Without the ball, a step along direction 4 sets state 1, uses the run speed of 835 rather than
// any ball speed, leaves vx at 0 and does not ask the team to plan.
TEST_F(PossessionTest, ADribbleStepRunsAlongTheFacing) {
    CPlayer* p = player(0, 5);
    p->runSpeed = 835;
    p->ballRunSpeed = 800;
    p->sprintSpeed = 1000;
    p->ballSprintSpeed = 950;
    p->direction = 4;
    team(0)->planningNeeded = 0;
    p->dribbleStep();
    EXPECT_EQ(p->state, 1);
    EXPECT_EQ(p->vx, 0);
    EXPECT_EQ(p->vy, 782); // across the pitch the screen rescale makes the run of 835 cover 782
    EXPECT_EQ(team(0)->planningNeeded, 0);
    holdBall(p);
    team(0)->planningNeeded = 0;
    // Holding the ball on a forced run along direction 2, the step uses ballSprintSpeed, sets
    // state 32 and asks the team to plan.
    p->forcedRun = 1;
    p->direction = 2;
    p->dribbleStep();
    EXPECT_EQ(p->state, 32);
    EXPECT_EQ(p->vx, 974); // 950 x 1781 / 1737
    EXPECT_EQ(team(0)->planningNeeded, 1) << "a carrier is handed to the team logic";
}

TEST_F(PossessionTest, NobodyChallengesATeamMate) {
    GameStatics* s = statics();
    CPlayer* carrier = holdBall(player(1, 6));
    carrier->setX(10000);
    struct Case {
        const char* what;
        CPlayer* challenger;
        jint distance, x, phase, keeperAction;
        bool can;
    };
    // With the carrier at x 10000, x 12048 and 12049 lie 2048 and 2049 from him. The first passes
    // even at 9000 from the ball, and the second fails at 4352; an opponent 3000 from the ball
    // passes even at x 20000.
    const Case cases[] = {
        {"opponent near", player(0, 5), 3000, 20000, 0, 0, true},
        {"team-mate near", player(1, 5), 100, 10000, 0, 0, false},
        {"opponent far", player(0, 5), 4352, 12049, 0, 0, false},
        {"far from the ball, near the carrier", player(0, 5), 9000, 12048, 0, 0, true},
        {"in a restart", player(0, 5), 100, 10000, 3, 0, false},
        {"a keeper tackling", player(0, 5), 100, 10000, 0, 5, false},
        {"a keeper saving", player(0, 5), 100, 10000, 0, 7, false},
        {"a keeper striking", player(0, 5), 100, 10000, 0, 8, false},
        {"a keeper standing", player(0, 5), 100, 10000, 0, 1, true},
    };
    for (const Case& c : cases) {
        s->matchPhase = c.phase;
        c.challenger->distanceToBall = c.distance;
        c.challenger->setX(c.x);
        CPlayer* target = carrier;
        // The keeper cases switch the target to team 1's slot 0 with the given action: actions 5,
        // 7 and 8 block the challenge, 1 does not. Each other case hands the ball back to the
        // carrier, since holdBall leaves earlier flags.
        if (c.keeperAction != 0) {
            target = holdBall(player(1, 0));
            target->setX(10000);
            target->action = c.keeperAction;
        } else {
            holdBall(carrier);
        }
        EXPECT_EQ(c.challenger->canChallengeCarrier(), c.can) << c.what;
    }
    // Without a holder the receiver is challenged; with neither nobody is.
    s->matchPhase = 0;
    s->ballHolder = nullptr;
    s->receivingPlayer = carrier;
    player(0, 5)->distanceToBall = 100;
    EXPECT_TRUE(player(0, 5)->canChallengeCarrier());
    s->receivingPlayer = nullptr;
    EXPECT_FALSE(player(0, 5)->canChallengeCarrier());
}

TEST_F(PossessionTest, AFirstTimeStrikeNeedsTheAreaTheReachAndTheFacing) {
    GameStatics* s = statics();
    CPlayer* p = player(0, 9);
    struct Case {
        const char* what;
        jint slot, touch, phase, x, distance, direction, height;
        bool holder, mateCarried, can;
    };
    // Team 0 attacks +x: its own penalty area lies below x -91648.
    const Case cases[] = {
        {"free in the area", 9, 3, 0, -100000, 2047, 2, 3071, false, false, true},
        {"the keeper", 0, 3, 0, -100000, 100, 2, 0, false, false, false},
        {"touched just now", 9, 2, 0, -100000, 100, 2, 0, false, false, false},
        {"in a restart", 9, 3, 4, -100000, 100, 2, 0, false, false, false},
        {"the ball held", 9, 3, 0, -100000, 100, 2, 0, true, false, false},
        {"a team-mate's ball", 9, 3, 0, -100000, 100, 2, 0, false, true, false},
        {"outside the area", 9, 3, 0, -90000, 100, 2, 0, false, false, false},
        {"out of reach", 9, 3, 0, -100000, 2048, 2, 0, false, false, false},
        {"turned away", 9, 3, 0, -100000, 100, 5, 0, false, false, false},
        {"turned a little", 9, 3, 0, -100000, 100, 4, 0, false, false, true},
        {"too high", 9, 3, 0, -100000, 100, 2, 3072, false, false, false},
    };
    for (const Case& c : cases) {
        // Slot 0 means team 0's keeper; every other case uses slot 9.
        CPlayer* striker = c.slot == 0 ? player(0, 0) : p;
        striker->setX(c.x);
        striker->setY(0);
        striker->distanceToBall = c.distance;
        striker->direction = c.direction;
        striker->defaultDirection = 2;
        s->touchTicks = c.touch;
        s->matchPhase = c.phase;
        s->ballHolder = c.holder ? player(1, 3) : nullptr;
        // lastOutfieldCarrier is team 0's slot 4 only in the team-mate case and team 1's slot 4
        // otherwise, so only that case has the ball last carried by his own side.
        s->lastOutfieldCarrier = c.mateCarried ? player(0, 4) : player(1, 4);
        s->ball->setZ(c.height);
        EXPECT_EQ(striker->canStrikeLooseBall(), c.can) << c.what;
    }
}

TEST_F(PossessionTest, ThePathTestReadsInsideThePath) {
    GameStatics* s = statics();
    match::placeBall(0, 0);
    s->ballState = match::kBallRolling;
    // Path entries lie on the x axis, 1000 apart, up to index 199; the ball sits rolling at the
    // origin.
    for (jint i = 0; i < 200; ++i) {
        (*s->ballPathX)[i] = i * 1000;
        (*s->ballPathY)[i] = 0;
    }
    s->ballPathIndex = 10;
    // At x 5000 the sideways reach lies between 1280, which passes, and 1400, which fails. The
    // third argument lets the read go that many entries past the current index.
    EXPECT_TRUE(match::isNearBallPath(5000, 1280, 0)); // ball to entry 10
    EXPECT_FALSE(match::isNearBallPath(5000, 1400, 0));
    EXPECT_FALSE(match::isNearBallPath(11500, 0, 0)); // past entry 10
    EXPECT_TRUE(match::isNearBallPath(11500, 0, 2));  // entry 11 to 12
    // At index 197 a look of 2 stays inside the 200 entries. A look of 3 would reach entry 200,
    // and the test expects false.
    s->ballPathIndex = 197;
    EXPECT_TRUE(match::isNearBallPath(198500, 0, 2));  // entries 198 and 199
    EXPECT_FALSE(match::isNearBallPath(199500, 0, 3)); // would read entry 200
    // With the ball placed or sent, the test is false even at the ball's own point.
    s->ballState = match::kBallPlaced;
    EXPECT_FALSE(match::isNearBallPath(0, 0, 0));
    s->ballState = match::kBallSent;
    EXPECT_FALSE(match::isNearBallPath(0, 0, 0));
}

TEST_F(PossessionTest, AtAKickOffBothTeamsLineUpBehindTheirColumns) {
    GameStatics* s = statics();
    // Home cells in the team's view: (column, row), and whether instruction 4 is "always".
    struct Home {
        // Cells in the team's own view; the line-up multiplies them by 8192 and mirrors them for
        // team 1.
        jint slot, col, row;
        bool always;
    };
    const Home homes[] = {{0, -15, 0, false}, {1, -10, -7, false}, {2, -10, 0, false}, {3, 12, -9, true},
                          {4, 0, 7, true},    {5, 8, 8, false},    {6, 8, 3, false},   {7, 6, -8, false},
                          {8, 6, 0, true},    {9, 10, 2, true},    {10, 10, -2, false}};
    for (jint t = 0; t < 2; ++t) {
        for (const Home& h : homes) {
            CPlayer* p = player(t, h.slot);
            p->homeCellX = h.col;
            p->homeCellY = h.row;
            // advanceSetting 2 marks "always" and 1 the rest. Each player also gets task 4, a
            // pending statistic and a velocity, so their reset can be checked.
            p->advanceSetting = h.always ? 2 : 1;
            p->task = 4;
            p->pendingStatistic = 1;
            p->setVx(300);
        }
    }
    // phaseTeam 0 makes team 0 the kicking team, whose columns fill the first column of the
    // expected table.
    s->phaseTeam = 0;
    // Team 1's slot 8 holds the ball, and a receiver, ball player, set piece kind and hidden flag
    // are all set. The line-up is expected to clear them all and leave slot 8 as last toucher.
    holdBall(player(1, 8));
    s->receivingPlayer = player(0, 2);
    s->teamBallPlayer[1] = player(1, 3);
    player(1, 3)->controlled = 1;
    s->setPieceKind = 5;
    s->ballHiddenB = 1;
    match::placePlayersForKickOff();
    // Expected columns: the first team kicks off (its "always" players come up to (col + 16) / 2 -
    // 10); wide rows beyond 6 stand on the centre line when their column is ahead of -2.
    struct Want {
        jint slot, first, second;
    };
    // The keeper and slots 1 and 2 keep their home columns -15, -10 and -10 for both teams. Only
    // slot 4 differs between the teams: -3 for the kicking team, -5 for the other.
    const Want wants[] = {{0, -15, -15}, {1, -10, -10}, {2, -10, -10}, {3, 0, 0},   {4, -3, -5}, {5, 0, 0},
                          {6, -3, -3},   {7, -3, -3},   {8, -3, -3},   {9, -3, -3}, {10, -3, -3}};
    for (const Want& w : wants) {
        // Finds the home entry for the slot, since rows are kept as they were and only columns
        // move.
        const Home* h = nullptr;
        for (const Home& home : homes) {
            if (home.slot == w.slot) {
                h = &home;
            }
        }
        for (jint t = 0; t < 2; ++t) {
            CPlayer* p = player(t, w.slot);
            const jint col = t == 0 ? w.first : w.second;
            const jint sign = t == 0 ? 1 : -1;
            // Team 1's view is mirrored, so its x and y are negated and it faces direction 6 where
            // team 0 faces 2.
            EXPECT_EQ(p->x, sign * col * 8192) << t << " slot " << w.slot;
            EXPECT_EQ(p->y, sign * h->row * 8192) << t << " slot " << w.slot;
            EXPECT_EQ(p->direction, t == 0 ? 2 : 6);
            EXPECT_EQ(p->task, -1);
            EXPECT_EQ(p->plannedTask, -1);
            EXPECT_EQ(p->pendingStatistic, 0);
            EXPECT_EQ(p->vx, 0);
            EXPECT_EQ(p->hasBall, 0);
        }
    }
    EXPECT_EQ(s->ballHolder.get(), nullptr);
    EXPECT_EQ(s->lastTouchPlayer.get(), player(1, 8));
    EXPECT_EQ(s->receivingPlayer.get(), nullptr);
    EXPECT_EQ(s->teamBallPlayer[1].get(), nullptr);
    EXPECT_EQ(player(1, 3)->controlled, 0);
    EXPECT_EQ(s->setPieceKind, 0);
    EXPECT_EQ(s->ballHiddenB, 0);
}

} // namespace
} // namespace game::testing
