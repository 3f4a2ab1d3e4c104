// The match screen end to end on the sample data: a match loaded by the match load on two sample
// clubs, then its frames run through the real frame entry (Device::paint under the headless host)
// with the view mode cycled by the '*' key and the match halted by fire, as a player does. The
// back buffer of the kick-off is compared with a golden image in the event panel (mode 2, as the
// load leaves it), the pitch view (mode 0), the radar (mode 1) and halted in the pitch view; the
// sounds the shown records ask for reach the sound requests, and none while halted. Played on,
// the first restart shows its marker on the event panel.
//
// After a deliberate change of the painting, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_match_tests --gtest_filter='MatchScreenGolden*'
// and look at every rewritten image before committing it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "headless/HeadlessMatch.h"
#include "profile/Image.h"
#include "profile/Pixels.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/SoundRequests.h"
#include "tests/support/StressMode.h"

namespace game::testing {
namespace match_screen_golden {

using runtime::jint;

constexpr jint kScreenW = 480;
constexpr jint kScreenH = 800;
// The first frames of a state take no keys; then a few frames of play before the first capture.
constexpr jint kKeylessFrames = 4;
constexpr jint kPlayFrames = 4;
constexpr jint kKickOffPhase = 2;
constexpr jint kKickOffWhistle = 13;
// A fast match whose first marked restart comes before any goal.
constexpr jint kRestartSpeedLevel = 2;
constexpr jint kRestartFrameLimit = 5000;
constexpr jint kCameraXWord = 5;
constexpr jint kCameraYWord = 6;
constexpr std::uint32_t kRestartMarkerColour = 0xFFFF00;
// The host's key for '*', which cycles the view mode; return is fire, which halts.
constexpr SDLKey kStarKey = SDLK_F8;

class MatchScreenGoldenTest : public SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        ASSERT_TRUE(runToFirstRunQuestion());
        testing_support::reportSoundRequests(
            [](void* context, const jint id) { static_cast<std::vector<jint>*>(context)->push_back(id); },
            &sounds);
    }

    // One frame through Device::paint, with a key pressed in it unless none is given.
    void frame(const SDLKey key = SDLK_UNKNOWN) {
        if (key != SDLK_UNKNOWN) {
            harness.key(harness.framesRun(), key);
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        ASSERT_EQ(statics()->topState, core::kTopStateMatch);
    }

    static void expectScreen(const std::string& name) {
        const profile::Image& back = *statics()->backBufferImage;
        profile::test::OwnedSurface screen(kScreenW, kScreenH);
        for (jint y = 0; y < kScreenH; ++y) {
            for (jint x = 0; x < kScreenW; ++x) {
                screen.at(x, y) = back.row16(y)[x];
            }
        }
        profile::test::expectGolden("match/" + name + ".png", screen);
    }

    // The match load of a watched match on two sample clubs at the given speed level; the load's
    // frames run the frame entry's routine without painting, the match's frames are the test's.
    void loadMatch(const jint speedLevel) {
        MatchSettings settings;
        settings.home = 3;
        settings.away = 11;
        settings.skipping = false;
        settings.speedLevel = speedLevel;
        settings.tickBound = 0; // the load alone
        const MatchResult loaded = playHeadlessMatch(settings);
        ASSERT_TRUE(loaded.loaded);
        EXPECT_TRUE(loaded.loadLog.empty()) << loaded.loadLog.front();
        ASSERT_EQ(statics()->topState, core::kTopStateMatch);
        ASSERT_EQ(statics()->matchViewMode, 2) << "the load leaves the event panel";
    }

    std::vector<jint> sounds;
};

TEST_F(MatchScreenGoldenTest, TheKickOffInEveryViewModeAndHalted) {
    loadMatch(0);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* s = statics();
    // What the painters read from the load: the icon strip, every piece of the radar's frame and
    // the players' names of both sides.
    EXPECT_NE(s->markerIcon.get(), nullptr);
    ASSERT_NE(s->radarImages.get(), nullptr);
    for (jint i = 0; i < s->radarImages->length; ++i) {
        EXPECT_NE((*s->radarImages)[i], nullptr) << "radar image " << i;
    }
    for (jint t = 0; t < 2; ++t) {
        const auto* names = static_cast<runtime::ObjectArray*>((*s->matchPlayerNames)[t]);
        EXPECT_NE((*names)[0], nullptr) << "team " << t;
    }
    sounds.clear();
    for (jint i = 0; i < kKeylessFrames + kPlayFrames; ++i) {
        frame();
    }
    ASSERT_EQ(s->matchPhase, kKickOffPhase) << "still the kick-off";
    ASSERT_NE(s->ringReadPos, 0) << "playback has shown records";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), kKickOffWhistle), sounds.end())
        << "the first shown record's phase asks for the kick-off whistle";
    expectScreen("screen_event_panel");

    frame(kStarKey);
    ASSERT_EQ(s->matchViewMode, 0);
    expectScreen("screen_pitch");

    frame();
    frame(kStarKey);
    ASSERT_EQ(s->matchViewMode, 1);
    expectScreen("screen_radar");

    frame();
    frame(kStarKey);
    frame();
    frame(kStarKey);
    ASSERT_EQ(s->matchViewMode, 0);
    frame();
    frame(SDLK_RETURN);
    ASSERT_TRUE(s->matchHalted);
    const jint shown = s->ringReadPos;
    sounds.clear();
    frame();
    frame();
    EXPECT_EQ(s->ringReadPos, shown) << "a halted match shows the same record";
    EXPECT_TRUE(sounds.empty()) << "no sound while halted";
    expectScreen("screen_pitch_halted");
}

TEST_F(MatchScreenGoldenTest, TheRestartMarkerShowsWhereTheRestartIsTaken) {
    loadMatch(kRestartSpeedLevel);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* s = statics();
    // Play on until a restart's marker shows and the picture has caught up with its phase. The
    // frames on the way run with the collector's stress paused: the kick-off case and the whole
    // match through the menus paint and play such frames under it.
    jint frames = 0;
    const testing_support::StressMode paused(false);
    for (; frames < kRestartFrameLimit; ++frames) {
        if (s->topState != core::kTopStateMatch) {
            // A screen the match opened: back to the match, as the match-day menu does.
            core::setTopState(core::kTopStateMatch);
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        const jint shownPhase = ((*s->frameRecord)[1] >> 4) & 15;
        if (s->restartMarkerShown && shownPhase == s->matchPhase && s->topState == core::kTopStateMatch) {
            break;
        }
    }
    ASSERT_LT(frames, kRestartFrameLimit) << "no restart came";
    // The ring round the restart point, placed by the shown record's camera.
    const jint cx = s->restartMarkerX - (*s->frameRecord)[kCameraXWord];
    const jint cy = s->restartMarkerY - (*s->frameRecord)[kCameraYWord];
    EXPECT_EQ(statics()->backBufferImage->row16(cy)[cx - s->restartMarkerSize / 2],
              profile::toRgb565(kRestartMarkerColour));
    expectScreen("screen_restart_marker");
}

} // namespace match_screen_golden
} // namespace game::testing
