// The team logic end to end on the generated sample data: two real sample clubs set up by the
// match side set-up; the second team two goals down at minute 71 makes its substitutions through
// the line-up swap, changes its formation within the change table and turns attacking in one call
// of the computer management; and both teams' frames over 300 engine ticks of a scripted open-play
// scene (the tick's own actor motion and player ticks move the ball and the players) push the
// commands and make the draws of a golden trace.
//
// After a deliberate change of the team logic, rewrite the trace with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_match_tests --gtest_filter='SampleTeamLogic*'
// and read the rewritten trace before committing it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/flow/MatchTick.h"
#include "game/match/model/BallKick.h"
#include "game/match/view/MatchViewRecording.h"
#include "runtime/Exceptions.h"
#include "runtime/Random.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::match {
namespace sample_team_logic {

using runtime::jint;
using runtime::jlong;

constexpr jint kHomeClub = 3;
constexpr jint kAwayClub = 11;
constexpr jint kTicks = 300;
constexpr jint kMatchTopState = 2;

class SampleTeamLogicTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        setUpSampleClubs(kHomeClub, kAwayClub);
        // The player ticks turn and move the players by their poses' animations.
        loadMatchSprites();
        for (jint side = 0; side < 2; ++side) {
            matchTeam(side)->sideFlag = side == 0 ? 1 : 0;
        }
    }

    static runtime::ByteArray* sideRow(runtime::ObjectArray* table, const jint side) {
        return static_cast<runtime::ByteArray*>((*table)[side]);
    }
    static std::vector<jint> rowOf(runtime::ObjectArray* table, const jint side, const jint n) {
        std::vector<jint> out;
        for (jint k = 0; k < n; ++k) {
            out.push_back((*sideRow(table, side))[k]);
        }
        return out;
    }
    static std::vector<jint> list(const jint k) {
        const auto* row = static_cast<runtime::IntArray*>((*statics()->computerSubstitutions)[k]);
        std::vector<jint> out;
        for (jint i = 0; i < row->length; ++i) {
            out.push_back((*row)[i]);
        }
        return out;
    }

    // The open-play scene: both sides at their home cells, side 0's player 6 passing the ball
    // forward to player 9, nobody holding it.
    static void startScene(const jlong seed) {
        GameStatics* s = statics();
        s->gameRandom->seed = seed;
        s->matchPhase = 0;
        s->phaseStep = 0;
        s->matchPeriod = 1;
        s->matchTicks = 1000;
        s->clockMinute = 20;
        s->keeperHoldsBall = 0;
        s->zoneGridFrozen = 0;
        s->possessionTeam = 2;
        s->previousPossessionTeam = 2;
        s->pendingSubstitution = -1;
        s->matchDayMode = 0;
        // As the match set-up leaves it: the recorded ticks advance the actors' animations.
        s->animateActors = 1;
        for (jint side = 0; side < 2; ++side) {
            CTeam* t = matchTeam(side);
            t->setFormation(0);
            t->possession = -1;
            t->runActive = 0;
            t->planningNeeded = 0;
            t->cellsRefreshed = 0;
            s->firstAttacker[side] = nullptr;
            s->teamBallPlayer[side] = nullptr;
            placeAtHomeCells(t);
            t->updatePlayerCells();
        }
        CPlayer* passer = teamPlayer(matchTeam(0), 6);
        CPlayer* target = teamPlayer(matchTeam(0), 9);
        s->ball->setX(passer->x + 1500);
        s->ball->setY(passer->y);
        s->ball->setZ(0);
        s->ballHolder = nullptr;
        s->receivingPlayer = nullptr;
        s->lastTouchPlayer = passer;
        kickBall(2, target->x, target->y, 768, -1, -1);
    }

    // One line of the trace: the tick, the generator's state, and for each team each pitch
    // player's task, planned task and the kinds of his queued commands.
    static std::string traceLine(const jint tick) {
        std::ostringstream line;
        line << tick << ' ' << statics()->gameRandom->seed;
        for (jint side = 0; side < 2; ++side) {
            const CTeam* t = matchTeam(side);
            line << " |";
            for (jint i = 0; i < CTeam::kOnPitch; ++i) {
                const CPlayer* p = teamPlayer(t, i);
                line << ' ' << p->task << '/' << p->plannedTask << ':';
                for (jint k = 0; k < t->queueLength(i); ++k) {
                    line << (k == 0 ? "" : ",") << t->queuedKind(i, k);
                }
            }
        }
        return line.str();
    }
};

TEST_F(SampleTeamLogicTest, TwoGoalsDownAtMinute71TheSecondTeamSubstitutesChangesFormationAndAttacks) {
    GameStatics* s = statics();
    CTeam* second = matchTeam(1);
    CTeam* first = matchTeam(0);
    ASSERT_EQ(second->formationChangeAllowed, 1) << "the side set-up prepares the team for the match";
    s->topState = kMatchTopState;
    s->matchLiveFlag = 1;
    s->clockMinute = 71;
    s->pendingSubstitution = -1;
    s->opponentStyleSetting = 2;
    (*s->substitutionLimit)[1] = 3;
    s->teamSlotMapChanged[1] = 0;
    second->setFormation(3);
    s->secondTeamFormation = 3;
    first->goals = 2;
    second->goals = 0;
    for (jint i = 0; i < CTeam::kPlayers; ++i) {
        teamPlayer(second, i)->outOfPlay = i < CTeam::kOnPitch ? 0 : 1;
    }
    CPlayer* injured = teamPlayer(second, 2);
    CPlayer* tired = teamPlayer(second, 7);
    s->playerToReplace = injured;
    tired->fatigue = 55;
    const std::vector<jint> kickOff = rowOf(s->lineupAtKickOff, 1, 30);
    const std::vector<jint> before = rowOf(s->lineup, 1, 30);
    // The first draw decides whether the formation changes: a seed whose first draw is 0.
    for (jlong seed = 1;; ++seed) {
        s->gameRandom->setSeed(seed);
        if (core::randomRange(0, 1) == 0) {
            s->gameRandom->setSeed(seed);
            break;
        }
    }

    second->manageInMatch();
    ASSERT_FALSE(runtime::exceptionPending());

    const std::vector<jint> off = list(0);
    const std::vector<jint> on = list(1);
    EXPECT_EQ(off[0], 2);
    EXPECT_EQ(off[1], 7);
    ASSERT_GE(on[0], 11);
    ASSERT_GE(on[1], 11);
    // Each pair whose two places are as at kick-off went through the line-up swap (a bench player
    // named for both goes on for the first only): the line-up exchanges, the kick-off one stays.
    std::vector<jint> want = before;
    jint made = 0;
    for (std::size_t k = 0; k < off.size() && off[k] != -1 && on[k] != -1; ++k) {
        const auto out = static_cast<std::size_t>(off[k]);
        const auto in = static_cast<std::size_t>(on[k]);
        if (want[out] == kickOff[out] && want[in] == kickOff[in]) {
            std::swap(want[out], want[in]);
            ++made;
        }
    }
    EXPECT_GE(made, 1);
    EXPECT_EQ(rowOf(s->lineup, 1, 30), want);
    EXPECT_EQ(rowOf(s->lineupAtKickOff, 1, 30), kickOff);
    // As the line-up swap lists a change between pitch and bench in a live match: the pairs in
    // substitutionSlots, counted; the limit and the players wait for the match to carry it out.
    EXPECT_EQ((*s->substitutionsMade)[1], made);
    EXPECT_EQ((*s->substitutionLimit)[1], 3);
    const std::vector<jint> pairs = rowOf(s->substitutionSlots, 1, 14);
    EXPECT_EQ(pairs[0], off[0]);
    EXPECT_EQ(pairs[1], on[0]);
    EXPECT_EQ(teamPlayer(second, 2), injured);
    // The formation changed within the table, taking a defender or a midfielder off.
    ASSERT_EQ(second->formationChanged, 1);
    const runtime::IntArray* steps = static_cast<runtime::IntArray*>((*s->formationChangeTable)[1]);
    const jint group = second->formationIndex / 3;
    EXPECT_TRUE(group == 1 + (*steps)[0] || group == 1 + (*steps)[1]) << "group " << group;
    EXPECT_EQ(s->secondTeamFormation, second->formationIndex);
    EXPECT_EQ(second->formationChangeAllowed, 0);
    EXPECT_GE(off[2], 1);
    EXPECT_EQ(on[2], -1) << "the change's entry names nobody to come on";
    // Two down late on: attacking, pressing on.
    EXPECT_EQ(second->mentalityInUse, 3);
    EXPECT_EQ(second->tactic1, 2);
    EXPECT_EQ(second->tactic8Clear, 0);
}

TEST_F(SampleTeamLogicTest, BothTeamFramesOver300TicksOfOpenPlayFollowTheGoldenTrace) {
    GameStatics* s = statics();
    std::ostringstream trace;
    startScene(59);
    for (jint tick = 0; tick < kTicks; ++tick) {
        s->matchTicks += 1;
        updateMatch();
        ASSERT_FALSE(runtime::exceptionPending()) << "tick " << tick;
        // The tick's view, which advances the players' animations (no screen).
        paintMatchView(nullptr);
        ASSERT_FALSE(runtime::exceptionPending()) << "tick " << tick;
        trace << traceLine(tick) << '\n';
    }
    profile::test::expectTextGolden("match/team_update_trace.txt", trace.str());
}

} // namespace sample_team_logic
} // namespace game::match
