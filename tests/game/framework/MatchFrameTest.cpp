// The match state's frame: the ticks of a frame by speed, doubling, halt and match day, the order
// of its steps, and the match keys and touch buttons.
#include "game/framework/MatchFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TopStates.h"
#include "tests/game/support/FrameFixture.h"

namespace game::framework {
using namespace game::core;

namespace {

using runtime::jint;
using Calls = std::vector<std::string>;

// Runs the match state with speed base 1, so a plain frame makes one tick. framesInState 7 starts
// the state off a multiple of 100, where the crowd sound could be tossed.
class MatchFrameTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        block()->topState = kTopStateMatch;
        block()->framesInState = 7;
        block()->matchSpeedBase = 1;
        block()->matchPeriod = 1;
        block()->matchPhase = 1;
        // Drains the set-up calls from the log.
        neighbours.log.take();
    }
    // The ticks of one frame.
    int ticksOfAFrame() {
        frame();
        // Each tick calls updateMatch once, so the count of those entries is the frame's tick
        // count.
        const Calls calls = neighbours.log.take({"updateMatch"});
        return static_cast<int>(calls.size());
    }
    // A key down and up between frames (key codes of the profile).
    void tapKey(const jint code) {
        // Both events queue before the next frame, which sees the press; the frame after it sees
        // the release.
        canvas->keyPressed(code);
        canvas->keyReleased(code);
    }
    void tapAt(const jint x, const jint y) {
        // Pressed and released at one point before the frame. The halt button still acts on a
        // touch pressed and released this way, as its test shows.
        canvas->pointerPressed(x, y);
        canvas->pointerReleased(x, y);
    }
};

TEST_F(MatchFrameTest, AFrameRunsTheBaseTimesTwoToTheLevelShiftedByTheDoubling) {
    for (const jint base : {1, 2}) {
        for (jint level = 0; level <= 3; ++level) {
            for (const bool doubled : {false, true}) {
                block()->matchSpeedBase = base;
                block()->matchSpeedLevel = level;
                block()->matchSpeedDoubled = doubled;
                // Ticks are base << level, or base << 2 x level when doubled. For example, base 2
                // at level 3 gives 16 ticks, or 128 when doubled.
                const int expected = base << (doubled ? level * 2 : level);
                EXPECT_EQ(ticksOfAFrame(), expected) << base << " " << level << " " << doubled;
                // matchSpeedUsed records the level the frame ran at.
                EXPECT_EQ(block()->matchSpeedUsed, level);
            }
        }
    }
    // Level 3 with doubling runs 64 times the base.
    EXPECT_EQ(matchTicksPerFrame(1, 3, true), 64);
    EXPECT_EQ(matchTicksPerFrame(2, 3, true), 128);
    EXPECT_EQ(matchTicksPerFrame(2, 3, false), 16);
}

TEST_F(MatchFrameTest, AReplayRunsTheBaseTicksOnly) {
    block()->matchSpeedBase = 2;
    block()->matchSpeedLevel = 3;
    // matchViewLock marks a replay, which ignores the level: base 2 at level 3 gives 2 ticks and a
    // speed used of 0.
    block()->matchViewLock = 1;
    EXPECT_EQ(ticksOfAFrame(), 2);
    EXPECT_EQ(block()->matchSpeedUsed, 0);
}

TEST_F(MatchFrameTest, HaltingOrLeavingTheMatchStopsTheTicksAtOnce) {
    block()->matchSpeedLevel = 3;
    block()->matchHalted = 1;
    // A halted match runs no tick at all, even at level 3, and matchTicks stays 0.
    EXPECT_EQ(ticksOfAFrame(), 0);
    EXPECT_EQ(block()->matchTicks, 0);

    block()->matchHalted = 0;
    int ticks = 0;
    neighbours.log.on("updateMatch", [&] {
        // Halting inside the third tick ends the loop after it, where level 3 would otherwise run
        // 8 ticks.
        if (++ticks == 3) {
            statics()->matchHalted = 1;
        }
    });
    EXPECT_EQ(ticksOfAFrame(), 3);
    EXPECT_EQ(block()->matchTicks, 3);

    block()->matchHalted = 0;
    ticks = 0;
    neighbours.log.on("updateMatch", [&] {
        if (++ticks == 2) {
            // Leaving the match during the second tick also ends the loop after that tick.
            setTopState(kTopStateMenus);
        }
    });
    EXPECT_EQ(ticksOfAFrame(), 2);
}

TEST_F(MatchFrameTest, OneTickRecordsTheViewWithTheTickFlagSet) {
    block()->matchTicks = 41;
    frame();
    const Calls tick =
        neighbours.log.take({"updateMatchClock", "updateMatch", "copyViewRefresh", "paintMatchView"});
    // One tick runs the clock, the match step, the refresh copy and the view paint with flag 1, in
    // that order. inMatchTick is clear again afterwards and matchTicks rises from 41 to 42.
    EXPECT_EQ(tick, (Calls{"updateMatchClock", "updateMatch", "copyViewRefresh", "paintMatchView 1"}));
    EXPECT_EQ(block()->matchTicks, 42);
    EXPECT_FALSE(block()->inMatchTick);
}

TEST_F(MatchFrameTest, AMatchDayStopsItsTicksAtTheNextHundredOrTheMatchEnd) {
    struct Case {
        const char* name;
        runtime::jlong start;
        int endAfter; // the match ends after this many ticks (0: never)
        int ticks;
    };
    const Case cases[] = {
        {"from 37", 37, 0, 63}, {"from 99", 99, 0, 1},     {"from 100", 100, 0, 100},
        {"from 0", 0, 0, 100},  {"ends at once", 5, 1, 1}, {"ends later", 5, 10, 10},
    };
    // A match day runs ticks until matchTicks reaches the next multiple of 100: 63 ticks from 37,
    // one from 99, and a full 100 from 100 or from 0. Setting matchEndMarker to 106 inside a tick
    // stops the loop after that tick.
    for (const Case& c : cases) {
        block()->matchDayMode = 1;
        block()->matchTicks = c.start;
        block()->matchEndMarker = 0;
        // Set to 2 to show that a match day forces view mode 0.
        block()->matchViewMode = 2;
        int ticks = 0;
        neighbours.log.on("updateMatch", [&] {
            if (++ticks == c.endAfter) {
                statics()->matchEndMarker = 106;
            }
        });
        frame();
        const Calls calls = neighbours.log.take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "updateMatch"), c.ticks) << c.name;
        // Every tick of the day also paints the view with flag 1.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "paintMatchView 1"), c.ticks) << c.name;
        EXPECT_EQ(block()->matchTicks, c.start + c.ticks) << c.name;
        EXPECT_EQ(block()->matchViewMode, 0) << c.name;
    }
}

TEST_F(MatchFrameTest, AMatchDayNotesTheKickOffOfALaterPeriod) {
    struct Case {
        jint phase;
        jint lastPhase;
        jint period;
        bool stop;
    };
    // halfTimeStop is set only when the phase is 2, differs from lastMatchPhase, and the period is
    // 2 or more. Period 1, an unchanged phase or phase 0 leave it clear.
    const Case cases[] = {
        {2, 0, 2, true}, {2, 0, 3, true}, {2, 0, 1, false}, {2, 2, 2, false}, {0, 2, 2, false}};
    for (const Case& c : cases) {
        block()->matchDayMode = 1;
        // With matchTicks at 99 the match day runs one tick.
        block()->matchTicks = 99;
        block()->matchPhase = c.phase;
        block()->lastMatchPhase = c.lastPhase;
        block()->matchPeriod = c.period;
        block()->halfTimeStop = 0;
        frame();
        EXPECT_EQ(block()->halfTimeStop != 0, c.stop) << c.phase << " " << c.lastPhase << " " << c.period;
    }
}

// The logic first (timers, keys, mentality, ticks, playback, shown score, a skipped period's
// end), then the painting. In view mode 0 the statistics panel runs after the pop-up box: with no
// badge strip yet it first asks for the match panel set-up.
TEST_F(MatchFrameTest, TheStepsOfAFrameRunInOrderInEachViewMode) {
    // matchInterrupted marks a return from the menus, which makes this frame start with
    // advanceOrderEndTimes.
    block()->matchInterrupted = 1;
    block()->matchViewMode = 0;
    frame();
    EXPECT_EQ(neighbours.log.take(),
              (Calls{"advanceOrderEndTimes", "updateMentality", "updateMatchClock", "updateMatch",
                     "copyViewRefresh", "paintMatchView 1", "updateMatchPlayback", "copyShownScore",
                     "endSkippedPeriod", "paintMatchOverlay", "paintScreenHeader 1", "paintPopupBox 1",
                     "drawString Match statistics 240,64,0,18,1", "prepareFixtureHeader", "paintClockPanel 0",
                     "paintScoreLine 1", "updateAddedTimeBoard"}));
    EXPECT_EQ(block()->menuFrames, 1);
    // That frame brought the match back from the menus: the next one moves no timer on.
    EXPECT_FALSE(block()->matchInterrupted);

    // Base 0 drops the tick steps. View mode 1 replaces the header and the statistics panel with
    // updateMatchExit.
    block()->matchSpeedBase = 0;
    block()->matchViewMode = 1;
    frame();
    EXPECT_EQ(neighbours.log.take(),
              (Calls{"updateMentality", "updateMatchPlayback", "copyShownScore", "endSkippedPeriod",
                     "paintMatchOverlay", "updateMatchExit", "paintPopupBox 1", "paintClockPanel 0",
                     "paintScoreLine 1", "updateAddedTimeBoard"}));

    block()->matchViewMode = 2;
    frame();
    // Mode 2 keeps updateMatchExit but paints neither the pop-up box nor the header.
    EXPECT_EQ(neighbours.log.take({"updateMatchExit", "paintPopupBox", "paintScreenHeader"}),
              (Calls{"updateMatchExit"}));

    // A replay shows the panel view whatever the mode.
    block()->matchViewMode = 0;
    block()->matchViewLock = 1;
    frame();
    EXPECT_EQ(neighbours.log.take({"updateMatchExit", "paintPopupBox", "paintScreenHeader"}),
              (Calls{"updateMatchExit"}));
}

// What a headless match runs: the logic routine calls no painter, the painting routine no step
// that changes the match, and the frame counter counts the logic's frame.
TEST_F(MatchFrameTest, TheLogicRoutinePaintsNothingAndThePaintingRoutineChangesNothing) {
    // Painting steps that must not appear in the logic half.
    const std::vector<std::string> painters = {
        "paintMatchOverlay", "paintScreenHeader",   "paintPopupBox",  "prepareFixtureHeader",
        "updateMatchExit",   "paintClockPanel",     "paintScoreLine", "updateAddedTimeBoard"};
    for (const jint mode : {0, 1, 2}) {
        block()->matchInterrupted = 1;
        block()->matchViewMode = mode;
        // Phase 0 at frame 100 is open play on a multiple of 100, where the logic may toss for the
        // crowd sound; playSound is then checked absent from the painting.
        block()->matchPhase = 0;
        block()->framesInState = 100;
        block()->menuFrames = 4;
        const runtime::jlong ticks = block()->matchTicks;
        // Runs the logic half alone: one tick at base 1, plus the menu frame count (4 to 5).
        updateMatchLogic();
        const Calls logic = neighbours.log.take();
        EXPECT_EQ(logic.front(), "advanceOrderEndTimes") << mode;
        EXPECT_EQ(logic.back(), "endSkippedPeriod") << mode;
        for (const std::string& painter : painters) {
            EXPECT_EQ(std::count(logic.begin(), logic.end(), painter), 0) << painter << " " << mode;
        }
        EXPECT_EQ(block()->matchTicks, ticks + 1) << mode;
        EXPECT_EQ(block()->menuFrames, 5) << mode;

        paintMatchScreen();
        const Calls painting = neighbours.log.take();
        EXPECT_EQ(painting.front(), "paintMatchOverlay") << mode;
        EXPECT_EQ(painting.back(), "updateAddedTimeBoard") << mode;
        for (const char* const step :
             {"advanceOrderEndTimes", "updateMentality", "updateMatchClock", "updateMatch", "paintMatchView",
              "updateMatchPlayback", "copyShownScore", "endSkippedPeriod", "playSound"}) {
            EXPECT_EQ(std::count_if(painting.begin(), painting.end(),
                                    [&](const std::string& call) {
                                        // Matches a step logged bare or with arguments after a
                                        // space, such as "paintMatchView 1".
                                        return call == step || call.rfind(std::string(step) + " ", 0) == 0;
                                    }),
                      0)
                << step << " " << mode;
        }
        // Painting leaves the tick count and menuFrames where the logic put them.
        EXPECT_EQ(block()->matchTicks, ticks + 1) << mode;
        EXPECT_EQ(block()->menuFrames, 5) << mode;
    }
}

TEST_F(MatchFrameTest, TheHaltSymbolShowsWhileHaltedInViewModeZero) {
    block()->matchSpeedBase = 0;
    block()->matchHalted = 1;
    // The back buffer becomes the drawing target, so the halt symbol reaches the presented screen.
    block()->currentGraphics = block()->backBufferGraphics;
    block()->backBufferGraphics->setClip(0, 0, 480, 800);
    frame();
    // Two bars, at x 26 and x 42. Each is outlined black from (x, 74) to (x + 10, 104) and white
    // inside.
    for (const jint x : {26, 42}) {
        EXPECT_EQ(screenPixel(x, 74), rgb(0x000000)) << x;
        EXPECT_EQ(screenPixel(x + 10, 104), rgb(0x000000)) << x;
        EXPECT_EQ(screenPixel(x + 1, 75), rgb(0xFFFFFF)) << x;
        EXPECT_EQ(screenPixel(x + 9, 103), rgb(0xFFFFFF)) << x;
    }
}

TEST_F(MatchFrameTest, FireOrTheMiddleButtonHaltsAndResumes) {
    block()->matchSpeedBase = 0;
    tapKey(-5);
    frame();
    EXPECT_TRUE(block()->matchHalted);
    // Halting sets command 159 and resuming sets 162. The release frame resets it to -1.
    EXPECT_EQ(block()->matchCommand, 159);
    frame();
    EXPECT_EQ(block()->matchCommand, -1) << "fire released";
    tapKey(-5);
    frame();
    EXPECT_FALSE(block()->matchHalted);
    EXPECT_EQ(block()->matchCommand, 162);

    // A touch pressed in this frame inside the button counts; its edges do not.
    canvas->pointerPressed(64, 599);
    frame();
    EXPECT_TRUE(block()->matchHalted);
    frame();
    EXPECT_TRUE(block()->matchHalted) << "a held touch is not pressed again";
    canvas->pointerReleased(64, 599);
    canvas->pointerPressed(63, 620);
    frame();
    // x 63 lies outside the button, while x 64 and x 100 lie inside.
    EXPECT_TRUE(block()->matchHalted) << "x 63 is the button's edge";
    canvas->pointerReleased(63, 620);
    tapAt(100, 640);
    frame();
    EXPECT_FALSE(block()->matchHalted) << "pressed and released inside in one frame";

    // Not during a match day or a replay.
    for (const bool day : {true, false}) {
        // One round is a match day with a single tick to run, the other a replay.
        block()->matchDayMode = day;
        block()->matchViewLock = !day;
        block()->matchTicks = 99;
        tapKey(-5);
        frame();
        EXPECT_FALSE(block()->matchHalted) << day;
    }
}

TEST_F(MatchFrameTest, LeftAndRightChangeTheSpeedWithinItsLevels) {
    block()->matchSpeedBase = 0;
    struct Step {
        jint key;    // profile key code, or 0 for a touch
        jint touchX; // touch x on the button row
        jint level;
        jint command; // a press at the end of the levels leaves the command as it was
    };
    // Right (-4) or a touch at x 140 raises the level up to 3 with command 158. Left (-3) or a
    // touch at x 30 lowers it down to 0 with command 160. At either end the level and command
    // stay: 158 after the touch step, -1 after the key's release frame.
    const Step steps[] = {
        {-4, 0, 1, 158}, {-4, 0, 2, 158}, {0, 140, 3, 158}, {-4, 0, 3, 158},
        {-3, 0, 2, 160}, {0, 30, 1, 160}, {-3, 0, 0, 160},  {-3, 0, 0, -1},
    };
    for (const Step& step : steps) {
        if (step.key != 0) {
            tapKey(step.key);
        } else {
            tapAt(step.touchX, 620);
        }
        frame();
        EXPECT_EQ(block()->matchSpeedLevel, step.level) << &step - steps;
        EXPECT_EQ(block()->matchCommand, step.command) << &step - steps;
        // An empty frame between taps passes the release.
        frame();
    }
    tapKey(-4);
    frame();
    frame();
    EXPECT_EQ(block()->matchCommand, -1) << "right released";
    // Nothing while halted, in a replay or during a match day.
    for (const int hold : {0, 1, 2}) {
        // One blocking condition per round: halted, replay, match day.
        block()->matchHalted = hold == 0;
        block()->matchViewLock = hold == 1;
        block()->matchDayMode = hold == 2;
        const jint before = block()->matchSpeedLevel;
        tapKey(-4);
        frame();
        EXPECT_EQ(block()->matchSpeedLevel, before) << hold;
        frame();
    }
}

TEST_F(MatchFrameTest, StarTheRightSoftKeyOrItsZoneCycleTheViewModes) {
    block()->matchSpeedBase = 0;
    // Each input advances the view mode 0 to 1 to 2 to 0.
    const std::vector<jint> modes = {1, 2, 0, 1, 2, 0};
    std::vector<jint> seen;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (i % 3 == 0) {
            tapKey('*');
        } else if (i % 3 == 1) {
            tapKey(-7);
        } else {
            tapAt(420, 760);
        }
        // The replay flag is set before every frame, so the clearing of it on reaching mode 0 can
        // be seen.
        block()->matchViewLock = 1;
        frame();
        seen.push_back(block()->matchViewMode);
        // Leaving mode 2 ends a replay; reaching it refreshes the view.
        const Calls refresh = neighbours.log.take({"setViewRefresh"});
        // setViewRefresh is called only on entering mode 2.
        EXPECT_EQ(refresh.size(), modes[i] == 2 ? 1u : 0u) << i;
        if (modes[i] == 0) {
            EXPECT_FALSE(block()->matchViewLock) << i;
        }
        frame();
    }
    EXPECT_EQ(seen, modes);
    block()->matchDayMode = 1;
    block()->matchTicks = 99;
    tapKey('*');
    frame();
    EXPECT_EQ(block()->matchViewMode, 0) << "a match day keeps view mode 0";
}

TEST_F(MatchFrameTest, TheLeftSoftKeyOpensThePauseMenu) {
    block()->matchSpeedBase = 0;
    // Both are preset to 5, so popupAnchor of -1 proves the pause menu's entry preparation ran.
    block()->menuSelection = 5;
    block()->popupAnchor = 5;
    tapKey(-6);
    frame();
    EXPECT_EQ(block()->topState, kTopStateMenus);
    // 0x800000 is the menu state the pause key enters.
    EXPECT_EQ(block()->menuState, 0x800000);
    EXPECT_TRUE(block()->matchInterrupted);
    // updateEventList runs and no tick follows within the frame.
    EXPECT_EQ(neighbours.log.take({"updateEventList", "updateMatch"}), (Calls{"updateEventList"}))
        << "no tick after leaving the match";
    EXPECT_EQ(block()->popupAnchor, -1) << "the pause menu's entry preparation ran";
}

TEST_F(MatchFrameTest, ATouchOnTheLeftSoftKeyOpensThePauseMenuWithAClick) {
    block()->matchSpeedBase = 0;
    tapAt(50, 760);
    frame();
    EXPECT_EQ(block()->topState, kTopStateMenus);
    // The touch zone at (50, 760) opens the same menu and plays sound 7.
    EXPECT_EQ(neighbours.log.take({"playSound"}), Calls{"playSound 7"});
}

TEST_F(MatchFrameTest, ThePauseMenuIsBlockedInPhaseTwelveAndDuringAMatchDay) {
    for (const bool day : {false, true}) {
        // Phase 12 blocks on its own; the match day is tried with phase 1.
        block()->matchPhase = day ? 1 : 12;
        block()->matchDayMode = day;
        block()->matchTicks = 99;
        tapKey(-6);
        frame();
        EXPECT_EQ(block()->topState, kTopStateMatch) << day;
        frame();
    }
}

TEST_F(MatchFrameTest, TheCrowdSoundComesEveryHundredFramesOfOpenPlayOnATossOfACoin) {
    block()->matchSpeedBase = 0;
    struct Case {
        jint frame;
        jint phase;
        jint period;
        bool eligible;
    };
    // The eligible frames are multiples of 100 with phase 0 and period 1 or 2. Frame 150, phase 3
    // and period 5 each make a case ineligible.
    const Case cases[] = {{0, 0, 1, true},    {100, 0, 2, true},  {300, 0, 5, false},
                          {150, 0, 1, false}, {200, 3, 1, false}, {400, 0, 1, true}};
    int heard = 0;
    // Eight rounds give 24 eligible tosses, so heard > 0 checks that heads comes up and the sound
    // plays.
    for (int round = 0; round < 8; ++round) {
        for (const Case& c : cases) {
            block()->framesInState = c.frame;
            block()->matchPhase = c.phase;
            block()->matchPeriod = c.period;
            // The toss the frame will make, when it makes one.
            const runtime::jlong seed = block()->gameRandom->seed;
            const bool heads = randomRange(0, 1) == 0;
            block()->gameRandom->seed = seed;
            frame();
            const bool played = !neighbours.log.take({"playSound"}).empty();
            EXPECT_EQ(played, c.eligible && heads) << c.frame << " " << c.phase << " " << c.period;
            heard += played ? 1 : 0;
        }
    }
    EXPECT_GT(heard, 0);
}

} // namespace
} // namespace game::framework
