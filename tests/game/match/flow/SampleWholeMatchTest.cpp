// The first whole match on the sample data: two sample clubs set up as the match load leaves
// them, both sides skipping (the match day played through), a fixed seed, run through the real
// frame entry from kick-off to the end marker within 120,000 ticks (a draw played on through
// extra time and penalties takes about 66,000). The seed's match is decided in normal time (about
// 43,000 ticks): the recorded session's cup tie plays extra time and a shoot-out through the real
// frames, and a longer match here would only slow the collector's stress run. A stall names the
// phase and step it stalled in. The interval screen that playback opens at a later period's
// kick-off is the in-match menu, which the case leaves by its first entry as the player does: the
// fire key on the highlighted entry, back into the match.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "runtime/Exceptions.h"
#include "runtime/Random.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::match {
namespace sample_whole_match {

using runtime::jint;
using runtime::jlong;

constexpr jint kHomeClub = 3;
constexpr jint kAwayClub = 11;
constexpr jlong kTickLimit = 120000;
constexpr jint kMatchOver = 106;
constexpr jlong kSeed = 6146;
// The match-day menu family, whose first screen is the interval (and pause) screen.
constexpr jint kIntervalMenuState = 0x800000;

class SampleWholeMatchTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        setUpSampleClubs(kHomeClub, kAwayClub);
        setUpSampleMatch();
        GameStatics* s = statics();
        s->gameRandom->seed = kSeed;
        s->matchDayMode = 1;
        s->matchViewMode = 0;
        s->matchViewLock = 0;
        s->matchCommand = -1;
        s->matchInterrupted = 0;
        core::setTopState(core::kTopStateMatch);
    }
    static bool atInterval() {
        const GameStatics* s = statics();
        return s->topState == core::kTopStateMenus && s->menuState == kIntervalMenuState && s->matchInterrupted;
    }
};

TEST_F(SampleWholeMatchTest, BothSidesSkippingPlayFromKickOffToTheEndMarker) {
    GameStatics* s = statics();
    harness.runFrames(1);
    ASSERT_FALSE(runtime::exceptionPending());
    jlong lastTicks = s->matchTicks;
    jint stalledFrames = 0;
    jint intervals = 0;
    while (s->matchEndMarker != kMatchOver && s->matchTicks < kTickLimit) {
        if (atInterval()) {
            ++intervals;
            // The player leaves it by its first entry, back into the match.
            ASSERT_TRUE(continueFromInMatchMenu()) << "menu state " << s->menuState;
            lastTicks = s->matchTicks;
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        // A frame of a match day played through runs at least one tick.
        stalledFrames = s->matchTicks == lastTicks ? stalledFrames + 1 : 0;
        lastTicks = s->matchTicks;
        ASSERT_LT(stalledFrames, 50) << "no tick for 50 frames in phase " << s->matchPhase << ", step "
                                     << s->phaseStep << ", period " << s->matchPeriod
                                     << ", top state " << s->topState << ", menu state " << s->menuState;
    }
    std::ostringstream where;
    where << "phase " << s->matchPhase << ", step " << s->phaseStep << ", period " << s->matchPeriod << ", minute "
          << s->clockMinute;
    EXPECT_EQ(s->matchEndMarker, kMatchOver) << "stalled after " << s->matchTicks << " ticks in " << where.str();
    EXPECT_GE(intervals, 1) << "half time opens the interval screen";
}

} // namespace sample_whole_match
} // namespace game::match
