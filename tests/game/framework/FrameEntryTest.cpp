// The frame entry and the top-level states other than the match: the frame's steps and guard,
// presenting, the state change, the loading screens with the logo, the title and the first-run
// question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/framework/MatchFrame.h"
#include "game/sprites/ASprite.h"
#include "runtime/Exceptions.h"
#include "runtime/LibraryExceptions.h"
#include "runtime/NumberWrappers.h"
#include "tests/game/support/FrameFixture.h"
#include "tests/support/RuntimeValues.h"

namespace game::framework {
using namespace game::sprites;
using namespace game::core;

namespace {

using runtime::jint;
using Calls = std::vector<std::string>;

// Screen pixels compare as 16-bit values, the type rgb() returns. Black is all bits zero there, so
// it is written directly rather than through rgb().
constexpr std::uint16_t kBlack = 0x0000;
// The sample logo is 300 x 120, drawn centred.
constexpr jint kLogoLeft = (480 - 300) / 2;
// On the 480 x 800 screen this puts the logo's top-left corner at (90, 340), so its centre falls
// on (240, 400), the pixel the second loading stage checks.
constexpr jint kLogoTop = (800 - 120) / 2;

// Each test sets fields on the statics block, runs frame(), then reads back the block, the
// presented screen pixels and the neighbours' call log. Tests use block(); hooks use statics().
class FrameEntryTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Drains whatever the fixture's own set-up logged, so each test's expectations see only
        // the calls its own frames make.
        neighbours.log.take();
    }
    // Returns the game's text with this id as a std::string, for building the exact drawString and
    // paintMessageBox entries the log records.
    static std::string text(const jint id);
    // Fills the screen image with colour, so a frame that presents shows.
    void paintScreen(const std::uint32_t colour) {
        // The clip is reset first so the fill covers the whole screen, whatever clip an earlier
        // paint left. A frame that presents then overwrites this colour.
        screenGraphics->setClip(0, 0, kWidth, kHeight);
        screenGraphics->setColor(static_cast<jint>(colour));
        screenGraphics->fillRect(0, 0, kWidth, kHeight);
    }
    // Sets the state fields directly rather than through setTopState, so none of the state-change
    // work runs (highlight reset, match entry flag). framesInState starts at 0 like a fresh state.
    void inState(const jint state, const jint previous = 0) {
        block()->topState = state;
        block()->previousTopState = previous;
        block()->framesInState = 0;
    }
};

std::string FrameEntryTest::text(const jint id) {
    return testing_support::textOf(getText(id));
}

// A set inPaint flag marks a frame that is already running. The nested frame must return before
// counting, clearing touch events, presenting or calling any neighbour, and it leaves the flag for
// the running frame to clear.
TEST_F(FrameEntryTest, AFrameStartedInsideAFrameDoesNothing) {
    inState(kTopStateBlank);
    block()->framesInState = 5;
    block()->inPaint = 1;
    block()->touchReleased = 1;
    // White proves that nothing was presented, because a presented blank-state frame would have
    // drawn black.
    paintScreen(0xFFFFFF);
    frame();
    EXPECT_EQ(block()->framesInState, 5);
    EXPECT_TRUE(block()->touchReleased) << "the running frame still sees the release";
    EXPECT_EQ(screenPixel(10, 10), rgb(0xFFFFFF)) << "nothing presented";
    EXPECT_TRUE(neighbours.log.take().empty());
    EXPECT_TRUE(block()->inPaint);
}

TEST_F(FrameEntryTest, AFrameRunsTheStateCountsItPresentsAndForgetsTheTouchEvents) {
    inState(kTopStateMenus);
    // 32 is the menu state whose frame calls updateMainMenu, so the hook below runs as the state's
    // work.
    block()->menuState = 32;
    block()->touchPressedNow = 1;
    block()->touchReleased = 1;
    block()->resumeRedraw = 1;
    bool seen = false;
    neighbours.log.on("updateMainMenu", [&] {
        // The state's work sees the frame's touch events and draws into the back buffer.
        seen = statics()->touchPressedNow && statics()->touchReleased && statics()->inPaint &&
               statics()->currentGraphics == statics()->backBufferGraphics;
        statics()->currentGraphics->setClip(0, 0, 480, 800);
        statics()->currentGraphics->setColor(0x00FF00);
        statics()->currentGraphics->fillRect(0, 0, 480, 800);
    });
    // The clock is set before frame(), so the value stored in frameStartTime can be checked
    // exactly.
    runtime::jlong start = 777;
    now = start;
    frame();
    EXPECT_TRUE(seen);
    EXPECT_EQ(block()->frameStartTime, start);
    EXPECT_EQ(block()->framesInState, 1);
    EXPECT_EQ(block()->menuFrames, 1);
    // After the frame the guard is down and the one-frame touch flags and resumeRedraw are
    // cleared, so the next frame starts without this frame's events.
    EXPECT_FALSE(block()->inPaint);
    EXPECT_FALSE(block()->touchPressedNow);
    EXPECT_FALSE(block()->touchReleased);
    EXPECT_FALSE(block()->resumeRedraw);
    // Opposite corners show the hook's green, so the whole back buffer reached the screen.
    EXPECT_EQ(screenPixel(0, 0), rgb(0x00FF00));
    EXPECT_EQ(screenPixel(479, 799), rgb(0x00FF00));
}

TEST_F(FrameEntryTest, AKeyPressAndReleaseBetweenFramesAreSeenByOneFrameEach) {
    inState(kTopStateMenus);
    block()->menuState = 32;
    block()->framesInState = 10;
    std::vector<jint> pressed;
    std::vector<jint> released;
    neighbours.log.on("updateMainMenu", [&] {
        pressed.push_back(statics()->pressedKeys);
        released.push_back(statics()->releasedKeys);
    });
    // Code -5 is the profile's fire key. Both events are queued before any frame runs.
    canvas->keyPressed(-5);
    canvas->keyReleased(-5);
    frames(3);
    // The press is seen alone in the first frame and the release alone in the second, so a tap
    // shorter than a frame still yields one pressed and one released frame. The third frame sees
    // neither.
    EXPECT_EQ(pressed, (std::vector<jint>{kKeyFire, 0, 0}));
    EXPECT_EQ(released, (std::vector<jint>{0, kKeyFire, 0}));
}

TEST_F(FrameEntryTest, TheBlankStateIsBlackAlsoWhenAStateSwitchesToItInTheFrame) {
    inState(kTopStateBlank);
    paintScreen(0xFFFFFF);
    frame();
    EXPECT_EQ(screenPixel(240, 400), kBlack);
    EXPECT_EQ(screenPixel(479, 799), kBlack);

    inState(kTopStateMenus);
    block()->menuState = 32;
    // The main menu's work switches to blank during the frame, yet the result is still black, so
    // the blank paint follows the state's work in the same frame.
    neighbours.log.on("updateMainMenu", [] { setTopState(kTopStateBlank); });
    paintScreen(0xFFFFFF);
    frame();
    EXPECT_EQ(screenPixel(240, 400), kBlack);
    // setTopState zeroed the count mid-frame and the frame's own count then added 1, so counting
    // comes after the state's work.
    EXPECT_EQ(block()->framesInState, 1) << "counted from the state change";
}

TEST_F(FrameEntryTest, AFrameThatRanBlankHandsTheNextFrameToTheMatch) {
    // The match load switches to blank in its last step: that frame stays blank.
    inState(kTopStateMenus);
    block()->menuState = 32;
    neighbours.log.on("updateMainMenu", [] { setTopState(kTopStateBlank); });
    frame();
    // ASSERT, because the rest of the test depends on the frame having switched to blank.
    ASSERT_EQ(block()->topState, kTopStateBlank);
    // The blank frame is black and leaves for the match, whose first frame counts from 0.
    paintScreen(0xFFFFFF);
    frame();
    EXPECT_EQ(screenPixel(240, 400), kBlack);
    EXPECT_EQ(block()->topState, kTopStateMatch);
    EXPECT_EQ(block()->previousTopState, kTopStateBlank);
    EXPECT_EQ(block()->framesInState, 0);
}

TEST_F(FrameEntryTest, StatesOutsideOneToNineOnlyCount) {
    // State 7 lies inside one to nine yet is listed with the out-of-range values: the test expects
    // it to call nothing either. Each state keeps its value and only its counter moves.
    for (const jint state : {0, 7, 10, -1}) {
        inState(state);
        frame();
        EXPECT_TRUE(neighbours.log.take().empty()) << state;
        EXPECT_EQ(block()->framesInState, 1) << state;
        EXPECT_EQ(block()->topState, state);
    }
}

TEST_F(FrameEntryTest, TheTouchRepeatCounterWrapsAfterItsPeriod) {
    struct Case {
        jint count;
        std::vector<jint> counters;
    };
    // First delay 2 while the repeat count is at most the switch (1), then 4.
    const Case cases[] = {{0, {1, 2, 0, 1, 2, 0}}, {1, {1, 2, 0, 1}}, {2, {1, 2, 3, 4, 0, 1}}};
    // Trace for count 0, which is at most the switch: the delay is 2, so the counter goes 1, 2 and
    // wraps to 0, a period of delay + 1 = 3 frames. Count 2 is above the switch, so delay 4 gives
    // 1, 2, 3, 4, 0. Count 1 equals the switch and still uses the first delay.
    for (const Case& c : cases) {
        // State 0 does no work, so only the frame's touch-repeat upkeep runs.
        inState(0);
        block()->touchRepeatCounter = 0;
        block()->touchRepeatFirstDelay = 2;
        block()->touchRepeatDelay = 4;
        block()->touchRepeatSwitch = 1;
        block()->touchRepeatCount = c.count;
        std::vector<jint> seen;
        for (std::size_t i = 0; i < c.counters.size(); ++i) {
            frame();
            seen.push_back(block()->touchRepeatCounter);
        }
        EXPECT_EQ(seen, c.counters) << c.count;
    }
}

TEST_F(FrameEntryTest, AStateChangeResetsTheHighlightAndTheFrameCount) {
    block()->topState = 8;
    block()->framesInState = 40;
    block()->menuCursorX = 1;
    block()->menuCursorY = 2;
    block()->menuChoice = 0;
    block()->menuChoiceShown = 3;
    block()->menuChoiceMoving = 1;
    // setTopState records the old state as previous and zeroes the frame count. It puts the cursor
    // at (334, 372), selects and shows choice 1, and stops any highlight movement, whatever values
    // were there before.
    setTopState(kTopStateMenus);
    EXPECT_EQ(block()->previousTopState, 8);
    EXPECT_EQ(block()->topState, kTopStateMenus);
    EXPECT_EQ(block()->framesInState, 0);
    EXPECT_EQ(block()->menuCursorX, 334);
    EXPECT_EQ(block()->menuCursorY, 372);
    EXPECT_EQ(block()->menuChoice, 1);
    EXPECT_EQ(block()->menuChoiceShown, 1);
    EXPECT_FALSE(block()->menuChoiceMoving);
}

TEST_F(FrameEntryTest, EnteringTheMatchClearsTheEntryFlagUnlessTheFirstActorIsInStateThree) {
    struct Case {
        const char* name;
        jint state;
        bool actors;
        jint actorState;
        bool kept;
    };
    const Case cases[] = {
        {"actor in state 3", kTopStateMatch, true, 3, true},
        {"actor in state 1", kTopStateMatch, true, 1, false},
        {"no actors", kTopStateMatch, false, 0, false},
        {"not the match", kTopStateMenus, true, 1, true},
    };
    for (const Case& c : cases) {
        // Reset every round, so a case without actors sees null rather than the previous case's
        // array.
        block()->matchActors = nullptr;
        if (c.actors) {
            // Only slot 0 is filled. The state that first actor reports is set through
            // neighbours.match.firstActorState.
            block()->matchActors = runtime::newObjectArray(2);
            (*block()->matchActors)[0] = runtime::newObject<runtime::java_lang_Integer>(0);
        }
        neighbours.match.firstActorState = c.actorState;
        block()->matchEntryFlag = 1;
        setTopState(c.state);
        // The flag survives only when entering the match with a first actor in state 3, or when
        // the target is not the match at all. A null actor array clears it.
        EXPECT_EQ(block()->matchEntryFlag != 0, c.kept) << c.name;
    }
}

TEST_F(FrameEntryTest, LoadingDrawsTheLogoCentredAndACreepingBarAndRunsOneLoadingStep) {
    inState(kTopStateLoading);
    block()->loadingBarVisible = 0;
    block()->loadingProgress = 10;
    frame();
    // Each loading frame calls loadResources exactly once.
    EXPECT_EQ(neighbours.log.take(), Calls{"loadResources"});
    EXPECT_TRUE(block()->loadingBarVisible) << "the loading screen draws the bar style";
    ASSERT_NE(block()->logoImage.get(), nullptr);
    // White around the logo; its field and inner border at their places.
    EXPECT_EQ(screenPixel(240, kLogoTop - 5), rgb(0xFFFFFF));
    EXPECT_EQ(screenPixel(10, 10), rgb(0xFFFFFF));
    EXPECT_EQ(screenPixel(kLogoLeft + 2, kLogoTop + 60), rgb(0x141E48));
    EXPECT_EQ(screenPixel(kLogoLeft + 4, kLogoTop + 60), rgb(0xE8B020));
    EXPECT_EQ(screenPixel(240, kLogoTop + 20), rgb(0x141E48));
    // The bar's fill, (value + 1) x 164 / 40 wide: 45 pixels for 10 in frame 0, 49 for 11 next.
    const std::uint16_t fill = rgb(0xFF7700);
    // At value 10 the fill is 11 x 164 / 40 = 1804 / 40 = 45 pixels from x 158, so x 202 is its
    // last column and x 204 lies outside. The next frame gives 12 x 164 / 40 = 49 pixels, reaching
    // x 206.
    EXPECT_EQ(screenPixel(158 + 44, 602), fill);
    EXPECT_NE(screenPixel(158 + 46, 602), fill);
    frame();
    EXPECT_EQ(screenPixel(158 + 46, 602), fill) << "the bar creeps forward with framesInState";
    EXPECT_EQ(neighbours.log.take(), Calls{"loadResources"});
}

TEST_F(FrameEntryTest, AFailedLogoLoadLeavesTheFrameRunningWithoutTheLogo) {
    struct Case {
        const char* name;
        bool present;
        tools::Bytes entry;
    };
    const tools::Bytes logo = tools::sampleLogoPng();
    const Case cases[] = {
        {"no pack", false, {}},
        {"not a PNG", true, tools::Bytes(100, 0x55)},
        {"a PNG cut short", true, tools::Bytes(logo.begin(), logo.begin() + 60)},
    };
    for (const Case& c : cases) {
        removeEntry("logo");
        if (c.present) {
            // The logo entry goes ninth in the pack, after eight empty entries. Only the first
            // built part is stored under "logo".
            std::vector<tools::PackEntry> entries(8, tools::emptyPackEntry());
            entries.push_back({true, c.entry, 0});
            putEntry("logo", tools::buildPackParts(entries)[0]);
        }
        // Both are cleared so each case starts with nothing loaded and the frame attempts the load
        // again.
        block()->logoImage = nullptr;
        block()->packName = nullptr;
        inState(kTopStateLoading);
        frame();
        EXPECT_FALSE(block()->inPaint) << c.name;
        // The failed load leaves no exception pending; it is absorbed inside the frame.
        EXPECT_FALSE(runtime::exceptionPending()) << c.name;
        EXPECT_EQ(block()->logoImage.get(), nullptr) << c.name;
        EXPECT_EQ(block()->framesInState, 1) << c.name;
        // The white background is still painted and presented, only without the logo.
        EXPECT_EQ(screenPixel(240, 400), rgb(0xFFFFFF)) << c.name << ": presented without the logo";
        // The game does not freeze: the next frame runs.
        frame();
        // Counts of 1 and then 2 show that a failed load neither stops counting nor leaves the
        // guard set.
        EXPECT_EQ(block()->framesInState, 2) << c.name;
        EXPECT_EQ(neighbours.log.take(), (Calls{"loadResources", "loadResources"})) << c.name;
    }
}

TEST_F(FrameEntryTest, AnExceptionTheStateLeavesEndsTheFrameWithTheGuardCleared) {
    inState(kTopStateMenus);
    block()->menuState = 32;
    paintScreen(0xFFFFFF);
    neighbours.log.on("updateMainMenu",
                      [] { runtime::throwException(runtime::newObject<runtime::java_lang_Exception>()); });
    // The exception thrown from the state's work ends the frame early.
    frame();
    EXPECT_FALSE(block()->inPaint);
    EXPECT_TRUE(runtime::exceptionPending()) << "left for the host";
    runtime::clearStaleException("test");
    neighbours.log.on("updateMainMenu", [] {});
    frame();
    // 1 rather than 2: inState zeroed the count and the frame that threw ended before counting, so
    // only this frame counted.
    EXPECT_EQ(block()->framesInState, 1) << "the next frame runs";
}

TEST_F(FrameEntryTest, TheSecondLoadingStageShowsTheLogoOnlyAfterTheStartUpLoading) {
    inState(kTopStateSecondLoading, kTopStateLoading);
    frame();
    // Both loading steps run in this order whatever the previous state was.
    EXPECT_EQ(neighbours.log.take(), (Calls{"loadMatchScreen", "paintLoadingProgress"}));
    EXPECT_EQ(screenPixel(240, 400), rgb(0x141E48)) << "the logo's field, centred on (240, 400)";
    EXPECT_EQ(screenPixel(10, 10), rgb(0xFFFFFF));

    inState(kTopStateSecondLoading, kTopStateMatch);
    // Green in the back buffer stands for the last match picture. After a match the frame presents
    // it unchanged instead of painting white and the logo.
    block()->currentGraphics = block()->backBufferGraphics;
    block()->backBufferGraphics->setColor(0x00FF00);
    block()->backBufferGraphics->fillRect(0, 0, 480, 800);
    frame();
    EXPECT_EQ(neighbours.log.take(), (Calls{"loadMatchScreen", "paintLoadingProgress"}));
    EXPECT_EQ(screenPixel(10, 10), rgb(0x00FF00)) << "no white screen after a match";
}

TEST_F(FrameEntryTest, TheMatchStartStateRunsTheStartUpStepThenPaintsTheIntro) {
    inState(kTopStateMatchStart);
    frame();
    EXPECT_EQ(neighbours.log.take(), (Calls{"startMatch", "paintMatchIntro"}));
}

// A headless run whose frames nobody reads loads and plays its matches unpainted: the load's step
// runs, the intro is neither painted nor the back buffer presented, the match runs its logic
// alone; the other states stay painted.
TEST_F(FrameEntryTest, AnUnpaintedMatchLoadRunsItsStepAlone) {
    setMatchFramesUnpainted(true);
    inState(kTopStateMatchStart);
    block()->currentGraphics = block()->backBufferGraphics;
    block()->backBufferGraphics->setColor(0x00FF00);
    block()->backBufferGraphics->fillRect(0, 0, 480, 800);
    const jint framesBefore = block()->framesInState;
    frame();
    EXPECT_EQ(neighbours.log.take(), (Calls{"startMatch"}));
    EXPECT_EQ(block()->framesInState, framesBefore + 1) << "the frame is counted";
    // The screen keeps whatever the fixture drew there rather than the green back buffer, so
    // nothing was presented.
    EXPECT_NE(screenPixel(10, 10), rgb(0x00FF00)) << "the back buffer is not presented";

    inState(kTopStateMatch);
    // A speed base of 0 makes 0 ticks, since the ticks are the base shifted by the level. Only the
    // rest of the match logic runs: playback is still called while paintMatchOverlay is not.
    block()->matchSpeedBase = 0;
    frame();
    const Calls match = neighbours.log.take();
    EXPECT_NE(std::find(match.begin(), match.end(), "updateMatchPlayback"), match.end());
    EXPECT_EQ(std::find(match.begin(), match.end(), "paintMatchOverlay"), match.end());

    // The second loading stage keeps painting its progress in unpainted mode.
    inState(kTopStateSecondLoading, kTopStateMatch);
    frame();
    EXPECT_EQ(neighbours.log.take(), (Calls{"loadMatchScreen", "paintLoadingProgress"}));

    setMatchFramesUnpainted(false);
    // With the switch off, the match start paints its intro again.
    inState(kTopStateMatchStart);
    frame();
    EXPECT_EQ(neighbours.log.take(), (Calls{"startMatch", "paintMatchIntro"}));
}

TEST_F(FrameEntryTest, TheTitlePromptBlinksFiveFramesOnAndFiveOff) {
    inState(kTopStateTitle);
    // The log records each drawString with its text and arguments. The version entry must be the
    // first call on every frame.
    const std::string prompt = "drawString " + text(48) + " 240,754,0,2,0";
    const std::string version = "drawString SAMPLE DATA 1.0 240,802,0,10,0";
    std::string shown;
    for (int i = 0; i < 25; ++i) {
        frame();
        const Calls calls = neighbours.log.take();
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0], version);
        // '#' marks a frame whose second call drew the prompt; '.' marks one that drew only the
        // version.
        shown += calls.size() == 2 && calls[1] == prompt ? '#' : '.';
    }
    // From framesInState 0, frames 0 to 4 show the prompt, 5 to 9 hide it, and 10 to 14 show it
    // again.
    EXPECT_EQ(shown, "#####.....#####.....#####");
    // The left edge at row 760 has the prompt band's colour while rows 747 and 776 stay black,
    // placing the band between them.
    EXPECT_EQ(screenPixel(10, 760), rgb(0x8D8B94));
    EXPECT_EQ(screenPixel(10, 747), kBlack);
    EXPECT_EQ(screenPixel(10, 776), kBlack);
}

TEST_F(FrameEntryTest, TheTitlePaintsFrameZeroOfTheTitleSprite) {
    inState(kTopStateTitle);
    block()->titleSprite = runtime::newObject<sprites::ASprite>();
    block()->framesInState = 5;
    frame();
    const Calls calls = neighbours.log.take();
    ASSERT_FALSE(calls.empty());
    // With a title sprite present, the first call paints its frame 0 at (0, 0) even with
    // framesInState at 5.
    EXPECT_EQ(calls[0], "paintFrame 0,0,0,0");
}

TEST_F(FrameEntryTest, AnyKeyOrATouchReleaseLeavesTheTitleForTheMainMenu) {
    struct Case {
        const char* name;
        jint key;
        bool touch;
    };
    const Case cases[] = {{"fire", -5, false}, {"a digit", '7', false}, {"a touch", 0, true}};
    for (const Case& c : cases) {
        inState(kTopStateTitle);
        block()->framesInState = 4;
        block()->menuState = 0;
        block()->titlePending = 1;
        block()->matchTicks = 0;
        if (c.touch) {
            canvas->pointerPressed(200, 300);
            canvas->pointerReleased(200, 300);
        } else {
            canvas->keyPressed(c.key);
            canvas->keyReleased(c.key);
        }
        // Reset to 0 so that -1 afterwards proves the main menu's preparation ran in this frame.
        block()->mainMenuMarker = 0;
        frame();
        // The main menu's preparation ran: its marker and its sound.
        EXPECT_EQ(neighbours.log.take({"playSound", "saveOrLoadGameRecord"}),
                  (Calls{"playSound 7", "saveOrLoadGameRecord 0", "playSound 22"}))
            << c.name;
        EXPECT_EQ(block()->mainMenuMarker, -1) << c.name;
        EXPECT_EQ(block()->topState, kTopStateMenus) << c.name;
        EXPECT_EQ(block()->menuState, 32) << c.name;
        EXPECT_FALSE(block()->titlePending) << c.name;
        // The keys are cleared: the queued release is gone too.
        EXPECT_EQ(block()->keyQueueRead, block()->keyQueueWrite) << c.name;
        EXPECT_EQ(block()->frameKeys, 0) << c.name;
    }
}

TEST_F(FrameEntryTest, TheTitleWaitsWithoutInput) {
    inState(kTopStateTitle);
    frames(30);
    EXPECT_EQ(block()->topState, kTopStateTitle);
    // No sound and no record call, so the main menu's preparation never ran.
    EXPECT_TRUE(neighbours.log.take({"playSound", "saveOrLoadGameRecord"}).empty());
}

TEST_F(FrameEntryTest, TheFirstRunQuestionPaintsTextFortyNineAsATwoButtonBox) {
    inState(kTopStateQuestion);
    frame();
    // The box is logged with text 49 and its arguments. The state stays put and no touch row is
    // hit.
    EXPECT_EQ(neighbours.log.take(), Calls{"paintMessageBox " + text(49) + " 0,-40,-1,2,0"});
    EXPECT_EQ(block()->topState, kTopStateQuestion);
    EXPECT_EQ(block()->touchListHit, -1);
}

TEST_F(FrameEntryTest, TheFirstRowTurnsSoundOnAndTheSecondOff) {
    struct Case {
        const char* name;
        jint choice; // the highlighted row when fire is pressed, or -1
        jint touchX; // a touch released on a button, when choice is -1
        bool enabled;
        jint volumeStep;
    };
    const Case cases[] = {
        {"fire on the first row", 0, 0, true, 0},
        {"fire on the second row", 1, 0, false, 3},
        {"touch on the first button", -1, 150, true, 0},
        {"touch on the second button", -1, 330, false, 3},
    };
    // The message box settles the highlight on the next paint.
    neighbours.log.on("paintMessageBox", [] {
        // Clearing menuChoiceMoving here lets a remembered touch confirm on the following frame;
        // without it the question would keep waiting, as the next test shows.
        statics()->menuChoiceShown = statics()->menuChoice;
        statics()->menuChoiceMoving = 0;
    });
    for (const Case& c : cases) {
        inState(kTopStateQuestion);
        block()->framesInState = 5;
        // With the button row at 500, touches at y 540 land on the buttons: x 150 on the first, x
        // 330 on the second.
        block()->touchListRow = 500;
        // Sound starts opposite to the expected result, so the check proves the answer set it. The
        // volume step starts at 1, so both 0 and 3 show a change.
        block()->soundEnabled = c.enabled ? 0 : 1;
        block()->soundVolumeStep = 1;
        // The highlight starts on the second row. A fire case then sets its own row; a touch case
        // relies on the touch moving it.
        block()->menuChoice = 1;
        block()->questionTouched = 0;
        if (c.choice >= 0) {
            block()->menuChoice = c.choice;
            canvas->keyPressed(-5);
            canvas->keyReleased(-5);
        } else {
            canvas->pointerPressed(c.touchX, 540);
            canvas->pointerReleased(c.touchX, 540);
        }
        // Two frames: a touch moves the highlight and is remembered in the first frame, settles in
        // that frame's paint, and is confirmed in the second.
        frames(2);
        EXPECT_EQ(block()->topState, kTopStateTitle) << c.name;
        EXPECT_EQ(block()->soundEnabled != 0, c.enabled) << c.name;
        EXPECT_EQ(block()->soundVolumeStep, c.volumeStep) << c.name;
        EXPECT_FALSE(block()->questionTouched) << c.name;
        const Calls sounds = neighbours.log.take({"playSound"});
        ASSERT_FALSE(sounds.empty()) << c.name;
        // Confirming ends with sound 22.
        EXPECT_EQ(sounds.back(), "playSound 22") << c.name;
    }
}

TEST_F(FrameEntryTest, ATouchOnTheQuestionMovesTheHighlightBeforeItConfirms) {
    inState(kTopStateQuestion);
    block()->framesInState = 5;
    block()->touchListRow = 500;
    block()->menuChoice = 1;
    // Pressed but not yet released.
    canvas->pointerPressed(150, 540);
    frame();
    // Held on the first button: the highlight starts moving there; nothing is confirmed.
    EXPECT_EQ(block()->touchListHit, 0);
    EXPECT_EQ(block()->menuChoice, 0);
    EXPECT_TRUE(block()->menuChoiceMoving);
    EXPECT_FALSE(block()->questionTouched);
    canvas->pointerReleased(150, 540);
    frame();
    // Released while the highlight still moves: remembered, not yet confirmed.
    EXPECT_TRUE(block()->questionTouched);
    EXPECT_EQ(block()->topState, kTopStateQuestion);
    // No paint hook settles the highlight in this test, so its movement is ended by hand. The next
    // frame then confirms the remembered touch.
    block()->menuChoiceMoving = 0;
    frame();
    EXPECT_EQ(block()->topState, kTopStateTitle);
    // The first button turns sound on.
    EXPECT_TRUE(block()->soundEnabled);
}

} // namespace
} // namespace game::framework
