// A whole match of the user's club on the sample data, in real frames of the game booted under the
// headless host (Device::paint, scripted keys and touches): the season run to the first fixture's
// pre-match menu, the fixture started from its first row, the match load and its blank frame, the
// first half, the half-time screen left by the in-match menu's first entry, the second half, the
// loading screen and the result screen.
//
// The match is played through (matchDayMode), as a match day is when the player does not watch
// it: a watched match would take thousands of painted frames. No screen sets that mode yet, so the
// case sets it before the fixture starts.
//
// On the way the match screens are compared pixel for pixel with tests/fixtures/management/: the
// kick-off and a fixed frame later (header, comparison bar, status panel, clock and score line),
// the half-time in-match menu with the clock stopped at 45:00, and the result pages' three detail
// pages (statistics, events, line-ups) with the match's result. The sample's first match day
// rains, so that match is played in rain; a second case watches its kick-off with the rain falling
// over the pitch. After a deliberate change of what they draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_match_tests --gtest_filter='SampleMatchThroughMenus*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include <cstdint>

#include <string>

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/FrameRecordFormat.h"
#include "game/season/SeasonLookups.h"
#include "runtime/Exceptions.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::match {
namespace sample_match_through_menus {

using runtime::jint;

constexpr jint kUserTeam = 3;
// The club whose first match day the rain case plays.
constexpr jint kRainyDayTeam = 0;
// A middling shower of the day's draw (0..4).
constexpr jint kRainStrength = 2;
constexpr jint kPreMatch = 256;
constexpr jint kResultScreen = 265;
constexpr jint kInMatchMenu = 0x800000;
constexpr jint kSecondPeriod = 2;
// A match played through runs up to 100 ticks a frame; five times the 12,000 running ticks of
// 90 minutes mean a stuck match.
constexpr std::uint64_t kMatchFrameLimit = 600;
// The later frame of the match screen's golden.
constexpr std::uint64_t kLaterFrames = 20;

class SampleMatchThroughMenusTest : public testing::SampleGameHarness {
protected:
    static bool inMenu(const jint state) {
        return statics()->topState == core::kTopStateMenus && statics()->menuState == state;
    }
    // The clock panel's time text as last drawn.
    static std::string clockText() {
        runtime::StringBuffer* const text = statics()->clockText;
        return text != nullptr ? testing_support::textOf(text->toString()) : "";
    }
    // Presses key once the screen takes keys, then one more frame to paint what it changed.
    void pressAndPaint(const SDLKey key) {
        pressKey(key);
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
};

TEST_F(SampleMatchThroughMenusTest, AFixtureStartedFromThePreMatchMenuIsPlayedToTheResultScreen) {
    runToPreMatchMenu(kUserTeam);
    GameStatics* const s = statics();
    ASSERT_TRUE(inMenu(kPreMatch));
    s->matchDayMode = 1;
    ASSERT_TRUE(startFixtureFromPreMatchMenu())
        << "top state " << s->topState << ", menu state " << s->menuState;
    EXPECT_EQ(s->previousTopState, core::kTopStateBlank) << "the match load's blank frame came first";

    const std::uint64_t kickOff = harness.framesRun();
    harness.runFrames(1);
    EXPECT_EQ(clockText(), "00:00");
    testing::expectBackBufferGolden("management/kick_off.png");
    harness.runFrames(kLaterFrames);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    testing::expectBackBufferGolden("management/match_minute.png");
    jint intervals = 0;
    // What the last frame of the match showed.
    jint shownScore = -1;
    std::string shownClock;
    while (!inMenu(kResultScreen) && harness.framesRun() - kickOff < kMatchFrameLimit) {
        if (inMenu(kInMatchMenu)) {
            ++intervals;
            if (intervals == 1) {
                EXPECT_EQ(clockText(), "45:00") << "the clock stopped at the first half's limit";
                testing::expectBackBufferGolden("management/match_day_menu.png");
            }
            ASSERT_GE(s->periodCopy, kSecondPeriod) << "the engine is in the second half";
            ASSERT_TRUE(continueFromInMatchMenu()) << "menu state " << s->menuState;
            EXPECT_EQ(s->periodCopy, -1) << "the menus' period copy is spent on the way back";
            continue;
        }
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        if (s->topState == core::kTopStateMatch && s->frameRecord != nullptr) {
            shownScore = (*s->frameRecord)[frame::kScoreWord];
            shownClock = clockText();
        }
    }
    ASSERT_TRUE(inMenu(kResultScreen))
        << "top state " << s->topState << ", menu state " << s->menuState << ", phase " << s->matchPhase
        << ", period " << s->matchPeriod << ", minute " << s->clockMinute << ", ticks " << s->matchTicks;
    EXPECT_EQ(intervals, 1) << "half time";
    EXPECT_EQ(s->matchPeriod, kSecondPeriod) << "a league match ends after the second half";
    EXPECT_EQ(s->previousTopState, core::kTopStateSecondLoading) << "the loading screen opened the result";
    EXPECT_EQ(s->matchEndMarker, -1);
    EXPECT_EQ(s->matchInterrupted, 0);
    EXPECT_EQ(s->periodCopy, -1);
    // The score line followed the match to its result, the clock to its end.
    const jint goals0 = matchTeam(0)->goals;
    const jint goals1 = matchTeam(1)->goals;
    EXPECT_EQ(frame::goals0Of(shownScore), goals0);
    EXPECT_EQ(frame::goals1Of(shownScore), goals1);
    EXPECT_EQ(s->lastScoreSum, goals0 + goals1);
    EXPECT_EQ(shownClock, "90:00");
    // The result screen runs in the menus: its detail pages, turned by the right key.
    harness.runFrames(5);
    EXPECT_TRUE(inMenu(kResultScreen));
    EXPECT_FALSE(runtime::exceptionPending());
    ASSERT_EQ(s->screenCounter, 0);
    testing::expectBackBufferGolden("management/detail_statistics.png");
    pressAndPaint(SDLK_RIGHT);
    ASSERT_EQ(s->screenCounter, 1);
    testing::expectBackBufferGolden("management/detail_events.png");
    pressAndPaint(SDLK_RIGHT);
    ASSERT_EQ(s->screenCounter, 2);
    testing::expectBackBufferGolden("management/detail_lineups.png");
    EXPECT_TRUE(inMenu(kResultScreen));
}

// The pre-match menu's second row, answered yes, plays the fixture through unseen: the match is
// over in a few frames (a watched one takes thousands), its result pages close to the tables
// with the result booked, and the next match is watched again.
TEST_F(SampleMatchThroughMenusTest, TheSecondRowPlaysTheFixtureUnseenToItsResult) {
    {
        const testing_support::StressMode paused(false);
        runToPreMatchMenu(kUserTeam);
    }
    GameStatics* const s = statics();
    ASSERT_TRUE(inMenu(kPreMatch));
    ASSERT_NE(s->userAtHome, 0) << "the sample's first fixture of the club is at home";
    // The home side's flag of the match (nothing in the menus sets it yet) lets the gate be booked.
    s->teamOrderFlag = 1;
    while (s->menuSelection != 1 && harness.framesRun() < 20000) {
        pressKey(SDLK_DOWN);
    }
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 12 && s->secondPopupActive == 0; ++k) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->secondPopupActive, 1) << "the question of the second row";
    if (s->menuChoice != 0) {
        pressKey(SDLK_LEFT);
    }
    ASSERT_EQ(s->menuChoice, 0) << "yes";
    // The question's highlight takes its first frames to settle: the answer comes once it has.
    for (int k = 0; k < 5 && s->matchStartChoice == 0; ++k) {
        pressKey(SDLK_RETURN);
    }
    ASSERT_EQ(s->matchStartChoice, 1);
    const std::uint64_t start = harness.framesRun();
    while (!inMenu(kResultScreen) && harness.framesRun() - start < 400) {
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
    ASSERT_TRUE(inMenu(kResultScreen)) << "top state " << s->topState << ", menu state " << s->menuState
                                       << ", period " << s->matchPeriod << ", minute " << s->clockMinute;
    // The match load's and the loading screen's twenty steps each, and about ten frames of play.
    EXPECT_LT(harness.framesRun() - start, 80u) << "played through, not watched";
    EXPECT_EQ(s->matchDayMode, 0) << "the next match is watched";
    // The line-up page's marks are the whole match's, though no interval rated anyone.
    for (jint t = 0; t < 2; ++t) {
        for (jint place = 0; place < CTeam::kPlayers; ++place) {
            const CPlayer* const p = teamPlayer(matchTeam(t), place);
            ASSERT_NE(p, nullptr);
            if (place < CTeam::kOnPitch || p->takenOff != 0) {
                EXPECT_GE(p->matchRating, 4) << "side " << t << " place " << place;
                EXPECT_LE(p->matchRating, 10) << "side " << t << " place " << place;
            }
        }
    }
    const jint gate = s->gateIncome;
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(inMenu(137) || inMenu(136)) << "the result pages close to the tables or the day";
    // A home match's result posts the takings at the gate that it booked.
    EXPECT_GT(gate, 0);
    const runtime::ByteArray* newest = nullptr;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        const runtime::ByteArray* const record = season::messageAt(i);
        if (record != nullptr && (*record)[0] == 21) {
            newest = record;
        }
    }
    ASSERT_NE(newest, nullptr) << "the gate's message";
    EXPECT_EQ(core::readIntBE(newest, 1), gate);
}

// A rainy match day: the fixture, watched, kicks off on the rain's pitch with the drops falling over
// it. The day's weather is a draw from the game's random stream, which any change to the days before
// moves, so the case makes the day a rainy one itself, as the draw does, rather than hoping for it.
TEST_F(SampleMatchThroughMenusTest, TheFirstFixtureKicksOffInTheRainOfItsDay) {
    {
        // The days to the fixture run under stress in the case above.
        const testing_support::StressMode paused(false);
        runToPreMatchMenu(kRainyDayTeam);
    }
    GameStatics* const s = statics();
    ASSERT_TRUE(inMenu(kPreMatch));
    s->matchWeather = core::kRainDay;
    s->weatherStrength = kRainStrength;
    s->matchDayMode = 0;
    ASSERT_TRUE(startFixtureFromPreMatchMenu())
        << "top state " << s->topState << ", menu state " << s->menuState;
    EXPECT_EQ(s->pitchCondition, core::kRainPitch);
    harness.runFrames(1);
    testing::expectBackBufferGolden("management/kick_off_rain.png");
}

} // namespace sample_match_through_menus
} // namespace game::match
