// A skipped match on two sample clubs run through the real frame entry from its kick-off through
// half time, without a key: the kick-off and every restart are taken by themselves, a goal raises
// the scoring team's goals and the statistics panel shows the score (a golden image, view mode 0),
// the first half ends by itself at its minute and the second half is kicked off by the other side
// with the ends changed.
//
// After a deliberate change of the painting, rewrite the golden with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_match_tests --gtest_filter='SampleMatchFlow*'
// and look at the rewritten image before committing it.
#include <gtest/gtest.h>

#include <string>

#include "PixelTestSupport.h"
#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/model/Ball.h"
#include "game/match/team/MatchSide.h"
#include "game/match/view/MatchStatsPanel.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::match {
namespace sample_match_flow {

using runtime::jint;

constexpr jint kHomeClub = 3;
constexpr jint kAwayClub = 11;
constexpr jint kScreenW = 480;
constexpr jint kScreenH = 800;
constexpr jint kWindowTop = 110;
constexpr jint kWindowH = 450;
constexpr jint kBackground = 0x203040;
// A skipped frame runs up to a hundred ticks; a half of 27,000 / 2 ticks, its stoppages and its
// added time fit well within this many frames.
constexpr jint kFrameLimit = 400;

class SampleMatchFlowTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        ASSERT_TRUE(runToFirstRunQuestion());
        prepareMatchSides();
        // The first run holds no career: the home side is the user's club.
        statics()->userTeam = static_cast<runtime::jshort>(kHomeClub);
        setUpMatchSide(0, kHomeClub);
        setUpMatchSide(1, kAwayClub);
        ASSERT_FALSE(runtime::exceptionPending());
        setUpSampleMatch();
        GameStatics* s = statics();
        s->matchDayMode = 1;
        s->matchViewMode = 0;
        s->matchViewLock = 0;
        s->matchCommand = -1;
        s->matchInterrupted = 0;
        core::setTopState(core::kTopStateMatch);
        previousGraphics = s->currentGraphics.get();
    }
    void TearDown() override {
        statics()->currentGraphics = previousGraphics;
        SampleGameHarness::TearDown();
    }
    // Runs frames while the match screen is up until done() holds; false when it never did.
    template <typename Done> bool runUntil(Done done) {
        for (jint frame = 0; frame < kFrameLimit; ++frame) {
            if (done()) {
                return true;
            }
            if (statics()->topState != core::kTopStateMatch) {
                return done();
            }
            harness.runFrames(1);
            if (runtime::exceptionPending()) {
                return false;
            }
        }
        return done();
    }

    profile::Graphics* previousGraphics = nullptr;
};

TEST_F(SampleMatchFlowTest, ASkippedFirstHalfRunsToTheSecondHalfKickOffByItself) {
    GameStatics* s = statics();
    ASSERT_EQ(s->kickOffTeam, 0);
    ASSERT_EQ(matchTeam(0)->sideFlag, 1);
    ASSERT_TRUE(runUntil([s] { return s->matchPhase == 0; })) << "the kick-off is taken without a key";
    EXPECT_EQ(s->matchPeriod, 1);
    // A goal for the first side: the ball lies in the goal it attacks.
    s->lastTouchPlayer = teamPlayer(matchTeam(0), 9);
    s->ballHolder = nullptr;
    placeBall(137000, 0);
    ASSERT_TRUE(runUntil([] { return matchTeam(0)->goals == 1; }));
    EXPECT_EQ(matchTeam(1)->goals, 0);
    ASSERT_TRUE(runUntil([s] { return s->matchPhase == 0; })) << "the kick-off after the goal is taken";

    // The statistics panel in view mode 0 shows the score.
    profile::Image* screen = core::createMutableImage(kScreenW, kScreenH);
    s->currentGraphics = screen->getGraphics();
    profile::Graphics* g = s->currentGraphics;
    g->setClip(0, 0, kScreenW, kScreenH);
    g->setColor(kBackground);
    g->fillRect(0, 0, kScreenW, kScreenH);
    paintMatchStats();
    ASSERT_FALSE(runtime::exceptionPending());
    profile::test::OwnedSurface window(kScreenW, kWindowH);
    for (jint y = 0; y < kWindowH; ++y) {
        for (jint x = 0; x < kScreenW; ++x) {
            window.at(x, y) = screen->row16(kWindowTop + y)[x];
        }
    }
    profile::test::expectGolden("match/sample_flow_stats.png", window);
    s->currentGraphics = previousGraphics;

    ASSERT_TRUE(runUntil([s] { return s->matchPeriod == 2; })) << "the first half ends by itself";
    EXPECT_EQ(s->kickOffTeam, 1) << "the other side kicks off the second half";
    EXPECT_EQ(matchTeam(0)->sideFlag, 0);
    EXPECT_EQ(matchTeam(1)->sideFlag, 1);
    EXPECT_EQ(s->clockMinute, 45);
    // The skipped rest of the half is played too, and may add goals; the first one stays.
    EXPECT_GE(matchTeam(0)->goals, 1);
}

} // namespace sample_match_flow
} // namespace game::match
