// The pitch-side figures on the match screen, end to end on the sample data: a match loaded on two
// sample clubs, figures of the sample sprite's poses placed round the kick-off's view, and the
// pitch under the event panel compared with a golden image. (With the table empty, as the static
// set-up leaves it, the same frame is the match screen's own golden of the kick-off,
// match/screen_event_panel.)
//
// After a deliberate change of the painting, rewrite the golden with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SamplePitchside*'
// and look at the rewritten image before committing it.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/screens/info/shared/PitchsideFigures.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info {
namespace {

using runtime::jint;

// The frames the match screen's golden of the kick-off plays.
constexpr jint kKickOffFrames = 8;
constexpr jint kFramesBeforeFigures = 2;

class SamplePitchsideFiguresTest : public game::testing::SampleGameHarness {
protected:
    void frame() {
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        ASSERT_EQ(statics()->topState, core::kTopStateMatch);
    }
};

TEST_F(SamplePitchsideFiguresTest, FiguresStandBesideThePitchAtTheKickOff) {
    ASSERT_TRUE(runToFirstRunQuestion());
    game::headless::MatchSettings settings;
    settings.home = 3;
    settings.away = 11;
    settings.skipping = false;
    settings.tickBound = 0; // the load alone
    ASSERT_TRUE(game::headless::playHeadlessMatch(settings).loaded);
    GameStatics* const s = statics();
    ASSERT_NE(s->pitchsideFigures, nullptr);
    for (jint i = 0; i < s->pitchsideFigures->length; ++i) {
        ASSERT_EQ((*s->pitchsideFigures)[i], -1) << "the static set-up leaves every slot empty";
    }
    // The first frames bring the camera to the kick-off.
    for (jint i = 0; i < kFramesBeforeFigures; ++i) {
        frame();
    }
    // Six figures along the view's left and right edges, of several poses, some mirrored: the
    // first five are recorded and so shown by the frames played back.
    const struct {
        jint anim;
        jint x;
        jint y;
    } figures[] = {{0, 20, 240}, {1 | (1 << 6), 440, 300}, {9, 20, 420}, {17 | (1 << 6), 440, 520},
                   {33, 20, 640}, {40, 440, 700}};
    jint f = 0;
    for (const auto& figure : figures) {
        (*s->pitchsideFigures)[kFigureInts * f] = figure.anim;
        (*s->pitchsideFigures)[kFigureInts * f + 1] = 0;
        (*s->pitchsideFigures)[kFigureInts * f + 2] = s->cameraX + figure.x;
        (*s->pitchsideFigures)[kFigureInts * f + 3] = s->cameraY + figure.y;
        ++f;
    }
    for (jint i = kFramesBeforeFigures; i < kKickOffFrames; ++i) {
        frame();
    }
    ASSERT_EQ(s->matchViewMode, 2) << "the pitch under the event panel, as the load leaves it";
    game::testing::expectBackBufferGolden("info/pitchside_figures.png");
    // Every figure in view has reached its last frame and holds it.
    for (jint i = 0; i < f; ++i) {
        EXPECT_EQ((*s->pitchsideFigures)[kFigureInts * i + 1], 3) << "figure " << i;
    }
}

} // namespace
} // namespace game::info
