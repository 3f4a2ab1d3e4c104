// A whole match of the user's club on the sample data, in real frames of the game booted under the
// headless host (Device::paint, scripted keys and touches): the season run to the first fixture's
// pre-match menu, the fixture started from its first row, the match load and its blank frame, the
// first half, the half-time screen left by the in-match menu's first entry, the second half, the
// loading screen and the result screen.
//
// The match is played through (matchDayMode), as a match day is when the player does not watch
// it: a watched match would take thousands of painted frames. No screen sets that mode yet, so the
// case sets it before the fixture starts.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::match {
namespace sample_match_through_menus {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kPreMatch = 256;
constexpr jint kResultScreen = 265;
constexpr jint kInMatchMenu = 0x800000;
constexpr jint kSecondPeriod = 2;
// A match played through runs up to 100 ticks a frame; five times the 12,000 running ticks of
// 90 minutes mean a stuck match.
constexpr std::uint64_t kMatchFrameLimit = 600;

class SampleMatchThroughMenusTest : public testing::SampleGameHarness {
protected:
    static bool inMenu(const jint state) {
        return statics()->topState == core::kTopStateMenus && statics()->menuState == state;
    }
};

TEST_F(SampleMatchThroughMenusTest, AFixtureStartedFromThePreMatchMenuIsPlayedToTheResultScreen) {
    runToPreMatchMenu(kUserTeam);
    GameStatics* const s = statics();
    ASSERT_TRUE(inMenu(kPreMatch));
    s->matchDayMode = 1;
    ASSERT_TRUE(startFixtureFromPreMatchMenu()) << "top state " << s->topState << ", menu state " << s->menuState;
    EXPECT_EQ(s->previousTopState, core::kTopStateBlank) << "the match load's blank frame came first";

    const std::uint64_t kickOff = harness.framesRun();
    jint intervals = 0;
    while (!inMenu(kResultScreen) && harness.framesRun() - kickOff < kMatchFrameLimit) {
        if (inMenu(kInMatchMenu)) {
            ++intervals;
            ASSERT_GE(s->periodCopy, kSecondPeriod) << "the engine is in the second half";
            ASSERT_TRUE(continueFromInMatchMenu()) << "menu state " << s->menuState;
            EXPECT_EQ(s->periodCopy, -1) << "the menus' period copy is spent on the way back";
            continue;
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
    ASSERT_TRUE(inMenu(kResultScreen)) << "top state " << s->topState << ", menu state " << s->menuState
                                       << ", phase " << s->matchPhase << ", period " << s->matchPeriod
                                       << ", minute " << s->clockMinute << ", ticks " << s->matchTicks;
    EXPECT_EQ(intervals, 1) << "half time";
    EXPECT_EQ(s->matchPeriod, kSecondPeriod) << "a league match ends after the second half";
    EXPECT_EQ(s->previousTopState, core::kTopStateSecondLoading) << "the loading screen opened the result";
    EXPECT_EQ(s->matchEndMarker, -1);
    EXPECT_EQ(s->matchInterrupted, 0);
    EXPECT_EQ(s->periodCopy, -1);
    // The result screen runs in the menus.
    harness.runFrames(5);
    EXPECT_TRUE(inMenu(kResultScreen));
    EXPECT_FALSE(runtime::exceptionPending());
}

} // namespace sample_match_through_menus
} // namespace game::match
