// The restart's phase steps: the marker, the pan to the spot (the same target twice, a pan on one
// axis, the 12-pixel step, its end on the target), the carrier's counters and the follow again;
// and the teams placed for a restart, clear of its point, the goalkeepers where they were.
#include <gtest/gtest.h>

#include "game/core/GameMath.h"
#include "game/match/flow/PhaseSteps.h"
#include "game/match/view/MatchCamera.h"
#include "tests/game/support/FormationFixture.h"

namespace game::testing {
namespace {

// Puts both teams in the same four-four-two shape, bounds the camera at 2399 by 607 and makes team
// 0 the phase team, so the pan cases below change only that team's side to move the spot.
class PhaseStepsTest : public FormationFixture {
protected:
    void SetUp() override {
        FormationFixture::SetUp();
        setFormations({fourFourTwo()});
        team(0)->setFormation(0);
        team(1)->setFormation(0);
        GameStatics* s = statics();
        // These bounds cap the pan's target: in the other-end case the spot lands on y 607, the
        // largest y allowed.
        s->cameraMaxX = 2399;
        s->cameraMaxY = 607;
        s->phaseTeamObject = team(0);
    }
    // Moves only the camera; the pan's start, target and steps are left for step 8 to set.
    static void cameraAt(const jint x, const jint y) {
        statics()->cameraX = x;
        statics()->cameraY = y;
    }
};

TEST_F(PhaseStepsTest, StepsSevenNineAndTenSetTheMarkerAndTheCarriersCounters) {
    GameStatics* s = statics();
    CPlayer* taker = player(0, 4);
    taker->screenX = 700;
    taker->screenY = 300;
    taker->direction = 5;
    s->restartActor = taker;
    // Step 7 shows a kind-0 marker of size 24 at the restart actor's screen point, facing his way.
    match::setPhaseStep(7);
    EXPECT_EQ(s->phaseStep, 7);
    EXPECT_TRUE(s->restartMarkerShown);
    EXPECT_EQ(s->restartMarkerKind, 0);
    EXPECT_EQ(s->restartMarkerX, 700);
    EXPECT_EQ(s->restartMarkerY, 300);
    EXPECT_EQ(s->restartMarkerSize, 24);
    EXPECT_EQ(s->restartMarkerDirection, 5);

    s->carrierMode = 1;
    s->carrierStage = 9;
    // Step 9 puts the carrier in mode 3 at stage 0 whatever stage it had, so the step 10 that
    // follows reads mode 3.
    match::setPhaseStep(9);
    EXPECT_EQ(s->carrierMode, 3);
    EXPECT_EQ(s->carrierStage, 0);
    EXPECT_TRUE(s->attackReset);
    // Step 10 picks the stage from the mode: mode 3 gives 1, mode 2 gives 4, mode 0 leaves it.
    match::setPhaseStep(10);
    EXPECT_EQ(s->carrierStage, 1);
    s->carrierMode = 2;
    match::setPhaseStep(10);
    EXPECT_EQ(s->carrierStage, 4);
    s->carrierMode = 0;
    match::setPhaseStep(10);
    EXPECT_EQ(s->carrierStage, 4) << "other modes keep the stage";
    match::setPhaseStep(12);
    EXPECT_EQ(s->phaseStep, 12);
}

// Steps are in 1/256 pixel, 12 pixels being 3072 on the longer axis and the other axis scaled:
// from (2087,326) to (1887,226) x moves 200 and y 100, so the steps are -3072 and -3072*100/200 =
// -1536; 5 pixels off on y gives the whole 5*256.
TEST_F(PhaseStepsTest, ThePanRunsStraightToTheSpotOnceAndEndsOnIt) {
    GameStatics* s = statics();
    struct Case {
        const char* what;
        jint side, cameraX, cameraY, stepX, stepY, targetX, targetY;
    };
    const Case cases[] = {
        {"along x only", 1, 1000, 226, 3072, 0, 1887, 226},
        {"same column: y only", 1, 1887, 0, 0, 3072, 1887, 226},
        {"near on y: the whole distance", 1, 1887, 221, 0, 5 * 256, 1887, 226},
        {"diagonal, x longer", 1, 2087, 326, -3072, -1536, 1887, 226},
        {"the other end, y clamped: y longer", 0, 0, 0, 3072 * 405 / 607, 3072, 405, 607},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team(0)->sideFlag = static_cast<jbyte>(c.side);
        // A target of -1 makes every case a new target; the same target would not restart the pan.
        s->cameraTargetX = -1;
        s->cameraTargetY = -1;
        cameraAt(c.cameraX, c.cameraY);
        // Set so the test can see step 8 clear both.
        s->cameraArrived = 1;
        s->cameraFollowFlag = 1;
        match::setPhaseStep(8);
        EXPECT_EQ(s->cameraMode, 2);
        EXPECT_FALSE(s->cameraArrived);
        EXPECT_FALSE(s->cameraFollowFlag);
        EXPECT_EQ(s->cameraTargetX, c.targetX);
        EXPECT_EQ(s->cameraTargetY, c.targetY);
        EXPECT_EQ(s->cameraStepX, c.stepX);
        EXPECT_EQ(s->cameraStepY, c.stepY);
        EXPECT_EQ(s->cameraMoving, 1);
        EXPECT_EQ(s->cameraStartX, c.cameraX);
        EXPECT_EQ(s->cameraStartY, c.cameraY);
    }
    // The same target again does not restart the pan.
    team(0)->sideFlag = 1;
    s->cameraTargetX = -1;
    cameraAt(1000, 226);
    match::setPhaseStep(8);
    // A value step 8 would not set, to show the second call left the pan alone.
    s->cameraMoving = 5;
    cameraAt(1100, 226);
    match::setPhaseStep(8);
    EXPECT_EQ(s->cameraMoving, 5);
    EXPECT_EQ(s->cameraStartX, 1000);

    // The pan lands on the spot, never more than 12 pixels a tick.
    s->cameraTargetX = -1;
    cameraAt(1000, 100);
    match::setPhaseStep(8);
    // From (1000,100) x is 887 pixels off, about 74 ticks at 12 pixels each, well within the
    // 200-tick bound.
    for (jint tick = 0; tick < 200 && (s->cameraX != 1887 || s->cameraY != 226); ++tick) {
        const jint x = s->cameraX;
        const jint y = s->cameraY;
        match::updateMatchCamera();
        ASSERT_LE(core::approxDistance(0, s->cameraX - x), 12);
        ASSERT_LE(core::approxDistance(0, s->cameraY - y), 12);
    }
    EXPECT_EQ(s->cameraX, 1887);
    EXPECT_EQ(s->cameraY, 226);

    // Step 11 gives the camera back to mode 0 and the follow.
    match::setPhaseStep(11);
    EXPECT_EQ(s->cameraMode, 0);
    EXPECT_TRUE(s->cameraFollowFlag);
}

TEST_F(PhaseStepsTest, PlayersStandClearOfTheRestartAndKeepersStay) {
    GameStatics* s = statics();
    for (jint side = 0; side < 2; ++side) {
        for (jint i = 0; i < 11; ++i) {
            // Each player starts on his home cell so the restart has someone to move out of its
            // way.
            placeAtCell(side, i, player(side, i)->homeCellX, player(side, i)->homeCellY);
        }
    }
    // Keepers and an out-of-play player go to odd spots; the restart must leave all three where
    // they are.
    player(0, 0)->setX(1234);
    player(0, 0)->setY(567);
    player(1, 0)->setX(-4321);
    player(1, 7)->outOfPlay = 1;
    player(1, 7)->setX(999999);
    s->matchPhase = 6;
    // Three restart points, the centre among them, each checked for every outfield player.
    for (const auto& [px, py] : {std::pair{0, 0}, {40960, -16384}, {-90000, 30000}}) {
        s->phaseX = px;
        s->phaseY = py;
        match::placeTeamsForRestart();
        for (jint side = 0; side < 2; ++side) {
            for (jint i = 1; i < 11; ++i) {
                const CPlayer* p = player(side, i);
                if (p->outOfPlay != 0) {
                    continue;
                }
                // The clearance is 24576, three cells of 8192, since a point's cell is its
                // coordinate shifted by 13.
                EXPECT_GE(core::approxDistance(p->x - px, p->y - py), 24576) << side << " " << i;
            }
        }
        EXPECT_EQ(player(0, 0)->x, 1234);
        EXPECT_EQ(player(0, 0)->y, 567);
        EXPECT_EQ(player(1, 0)->x, -4321);
        EXPECT_EQ(player(1, 7)->x, 999999) << "a player off the pitch stays off";
    }
    // A shape cell on the restart point (D = 0): 24576 along +x. The point is searched for, since
    // the shape moves with the restart.
    CTeam* t = team(0);
    const CPlayer* onPoint = nullptr;
    // Tries cell points across the grid until the shape, recomputed around that point, puts a
    // player exactly on it.
    for (jint cx = -12; cx <= 12 && onPoint == nullptr; ++cx) {
        for (jint cy = -6; cy <= 6 && onPoint == nullptr; ++cy) {
            s->phaseX = cx << 13;
            s->phaseY = cy << 13;
            t->computeShape(t->toCell(s->phaseX), t->toCell(s->phaseY));
            for (jint i = 1; i < 11 && onPoint == nullptr; ++i) {
                const CPlayer* p = player(0, i);
                // With side flag 0 the shape's cells are mirrored, so they are negated before
                // comparing with the point.
                const jint sign = t->sideFlag != 0 ? 1 : -1;
                if (p->outOfPlay == 0 && sign * (p->shapeCellX << 13) == s->phaseX &&
                    sign * (p->shapeCellY << 13) == s->phaseY) {
                    onPoint = p;
                }
            }
        }
    }
    ASSERT_NE(onPoint, nullptr) << "no shape cell falls on its restart point";
    const jint x = s->phaseX;
    const jint y = s->phaseY;
    match::placeTeamsForRestart();
    // On the point itself there is no way out to take, so he is put 24576 along +x and kept on the
    // point's y.
    EXPECT_EQ(onPoint->x, x + 24576);
    EXPECT_EQ(onPoint->y, y);
}

} // namespace
} // namespace game::testing
