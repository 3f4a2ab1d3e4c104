// The match screens on the generated sample data, in the game booted under the headless host:
// the user's first fixture started from the pre-match menu and watched from its kick-off (the
// match screen's header, status panel, clock and score line) to a fixed frame later; then played
// through (one season's run serves every frame), its half-time in-match menu (the clock stopped
// at 45:00) and, after the final whistle, the result pages' three detail pages: statistics,
// events and line-ups, with the match's result in their header. Each frame is compared pixel for pixel with
// tests/fixtures/management/<name>.png.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleMatchScreens*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "runtime/Exceptions.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::management::sample_match_screens_test {
namespace {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kPreMatch = 256;
constexpr jint kResultPages = 265;
constexpr jint kInMatchMenu = 0x800000;
// A match played through runs up to 100 ticks a frame; five times the 12,000 ticks of 90 minutes
// mean a stuck match.
constexpr std::uint64_t kMatchFrameLimit = 600;
// The watched match's later frame.
constexpr std::uint64_t kMinuteFrames = 40;

class SampleMatchScreensTest : public testing::SampleGameHarness {
protected:
    static bool inMenu(const jint state) {
        return statics()->topState == core::kTopStateMenus && statics()->menuState == state;
    }
    static std::string clockText() {
        const runtime::StringBuffer* const text = statics()->clockText;
        return text != nullptr ? testing_support::textOf(const_cast<runtime::StringBuffer*>(text)->toString())
                               : "";
    }
    // Presses key once the screen takes keys, then one more frame to paint what it changed.
    void pressAndPaint(const SDLKey key) {
        pressKey(key);
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
};

TEST_F(SampleMatchScreensTest, AMatchFromItsKickOffToItsDetailPages) {
    runToPreMatchMenu(kUserTeam);
    GameStatics* const s = statics();
    ASSERT_TRUE(inMenu(kPreMatch));
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    harness.runFrames(1);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    EXPECT_EQ(clockText(), "00:00");
    testing::expectBackBufferGolden("management/kick_off.png");
    harness.runFrames(kMinuteFrames);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    ASSERT_FALSE(runtime::exceptionPending());
    testing::expectBackBufferGolden("management/match_minute.png");

    // The rest of the match is played through, as a match day the player does not watch.
    s->matchDayMode = 1;
    const std::uint64_t kickOff = harness.framesRun();
    bool halfTimeSeen = false;
    // What the last frame of the match showed.
    jint shownScore = -1;
    std::string shownClock;
    while (!inMenu(kResultPages) && harness.framesRun() - kickOff < kMatchFrameLimit) {
        if (inMenu(kInMatchMenu)) {
            if (!halfTimeSeen) {
                halfTimeSeen = true;
                EXPECT_EQ(clockText(), "45:00") << "the clock stopped at the first half's limit";
                testing::expectBackBufferGolden("management/match_day_menu.png");
            }
            ASSERT_TRUE(continueFromInMatchMenu());
            continue;
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        if (s->topState == core::kTopStateMatch && s->frameRecord != nullptr) {
            shownScore = (*s->frameRecord)[match::frame::kScoreWord];
            shownClock = clockText();
        }
    }
    ASSERT_TRUE(inMenu(kResultPages));
    EXPECT_TRUE(halfTimeSeen);
    // The score line followed the match to its result.
    const jint goals0 = match::matchTeam(0)->goals;
    const jint goals1 = match::matchTeam(1)->goals;
    EXPECT_EQ(match::frame::goals0Of(shownScore), goals0);
    EXPECT_EQ(match::frame::goals1Of(shownScore), goals1);
    EXPECT_EQ(s->lastScoreSum, goals0 + goals1);
    EXPECT_EQ(shownClock, "90:00");

    harness.runFrames(2);
    ASSERT_EQ(s->screenCounter, 0);
    testing::expectBackBufferGolden("management/detail_statistics.png");
    pressAndPaint(SDLK_RIGHT);
    ASSERT_EQ(s->screenCounter, 1);
    testing::expectBackBufferGolden("management/detail_events.png");
    pressAndPaint(SDLK_RIGHT);
    ASSERT_EQ(s->screenCounter, 2);
    testing::expectBackBufferGolden("management/detail_lineups.png");
    EXPECT_TRUE(inMenu(kResultPages));
}

} // namespace
} // namespace game::management::sample_match_screens_test
