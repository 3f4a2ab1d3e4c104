// The midlet and the canvas: set-up, start and resume, interruption, and the game loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/framework/Device.h"
#include "game/framework/Quorlin.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "profile/Pixels.h"
#include "runtime/Application.h"
#include "runtime/Arrays.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/System.h"
#include "tests/game/support/FrameworkFixture.h"

namespace game {

namespace {

using runtime::jint;
using runtime::jlong;
using testing::touchHeldAt;

// The menu state an interruption in a match leaves in menuState, and the one a resume requires
// before it goes back to the match.
constexpr jint kMatchPauseMenu = 0x800000;
// The log line written when the start makes the canvas's thread; counting it tells one thread
// start from two.
constexpr char kThreadWarning[] = "WARNING: multithread not supported";

// Works on the shared statics through block(), the host through application and the neighbour
// calls through neighbours.log.
class CanvasTest : public testing::FrameworkFixture {
protected:
    // Counts whole-line matches only, so each repeat of the warning adds one and a line that
    // merely contains it adds nothing.
    int countLogged(const std::string& line) const {
        int n = 0;
        for (const std::string& candidate : logLines()) {
            n += candidate == line ? 1 : 0;
        }
        return n;
    }

    // A started midlet with its canvas; neighbour calls of the start are forgotten.
    Quorlin* startGame() {
        // The cast holds because create() makes an object of class kQuorlin, as
        // TheMidletRecordsItselfAndCountsOnce checks.
        auto* midlet = static_cast<Quorlin*>(Quorlin::create());
        application.m_midlet = midlet;
        midlet->startApp();
        // Emptying the log here means a later take() holds only the calls made by the step under
        // test, such as hideNotify's single "updateEventList".
        neighbours.log.take();
        return midlet;
    }

    // The game in a match, ready to be interrupted.
    void inMatch(const jint phase) {
        // Top state 4 is the one a resume in AResumeReturnsToTheMatch... goes back to; phase 0 and
        // phase 12 differ in whether the interruption leaves it.
        block()->topState = 4;
        block()->matchPhase = phase;
        block()->menuState = 0;
    }
};

TEST_F(CanvasTest, TheCanvasSetsUpItsTablesAndBackBuffer) {
    const jint rows[] = {2, 3};
    // Two middle tables of 2 and 3 rows of six zeroed bytes, so the canvas's fill with -1 is
    // visible in every byte.
    block()->presetByteTables = runtime::newObjectArray(2);
    for (jint i = 0; i < 2; ++i) {
        runtime::ObjectArray* middle = runtime::newObjectArray(rows[i]);
        (*block()->presetByteTables)[i] = middle;
        for (jint j = 0; j < rows[i]; ++j) {
            (*middle)[j] = runtime::newByteArray(6);
        }
    }
    // A missing row is passed over.
    (*static_cast<runtime::ObjectArray*>((*block()->presetByteTables)[1]))[2] = nullptr;
    // Lists of different lengths, 5 and 4, show that each list is filled over its own length.
    block()->squadList = runtime::newIntArray(5);
    block()->squadListAux = runtime::newIntArray(4);
    // Set to 7 so that the reset to -1 by the canvas's construction can be seen.
    block()->previousMenuState = 7;

    auto* canvas = runtime::newObject<Device>();
    EXPECT_EQ(canvas->classId, runtime::kDevice);
    EXPECT_EQ(block()->previousMenuState, -1);
    for (jint i = 0; i < 2; ++i) {
        auto* middle = static_cast<runtime::ObjectArray*>((*block()->presetByteTables)[i]);
        for (jint j = 0; j < middle->length; ++j) {
            auto* row = static_cast<runtime::ByteArray*>((*middle)[j]);
            // The null check passes over row [1][2], removed above, which the canvas must also
            // survive.
            for (jint k = 0; row != nullptr && k < row->length; ++k) {
                EXPECT_EQ((*row)[k], -1) << i << "," << j << "," << k;
            }
        }
    }
    for (jint i = 0; i < 5; ++i) {
        EXPECT_EQ((*block()->squadList)[i], -1);
    }
    for (jint i = 0; i < 4; ++i) {
        EXPECT_EQ((*block()->squadListAux)[i], -1);
    }
    ASSERT_NE(block()->backBufferImage.get(), nullptr);
    EXPECT_EQ(block()->backBufferImage->getWidth(), 480);
    EXPECT_EQ(block()->backBufferImage->getHeight(), 800);
    EXPECT_TRUE(block()->backBufferImage->isMutable);
    ASSERT_NE(block()->backBufferGraphics.get(), nullptr);
    EXPECT_FALSE(logged("!mutable"));
}

TEST_F(CanvasTest, TheCanvasIsRunnableAndNothingElse) {
    auto* canvas = runtime::newObject<Device>();
    // The expected pointer is the canvas converted to its Runnable base, so the lookup has to
    // return that subobject; every other class id in the loop, the canvas's own included, gives
    // null.
    EXPECT_EQ(canvas->getInterface(runtime::kRunnable), static_cast<runtime::java_lang_Runnable*>(canvas));
    for (const jint other :
         {runtime::kObject, runtime::kCanvas, runtime::kDevice, runtime::kCommandListener}) {
        EXPECT_EQ(canvas->getInterface(other), nullptr) << other;
    }
    EXPECT_EQ(runtime::instanceOf(canvas, runtime::kRunnable), 1);
    EXPECT_EQ(runtime::instanceOf(canvas, runtime::kDisplayable), 1);
}

TEST_F(CanvasTest, TheMidletRecordsItselfAndCountsOnce) {
    // A count using all 64 bits, so the single increment is checked on the whole long: ...7080
    // must become ...7081.
    block()->midletCount = 0x1020304050607080LL;
    auto* midlet = static_cast<Quorlin*>(Quorlin::create());
    EXPECT_EQ(block()->midlet.get(), midlet);
    EXPECT_EQ(block()->midletCount, 0x1020304050607081LL);
    EXPECT_EQ(midlet->classId, runtime::kQuorlin);
}

TEST_F(CanvasTest, TheFirstStartMakesTheCanvasAndAThreadAndASecondOnlyResumes) {
    Quorlin* midlet = startGame();
    Device* canvas = block()->canvas;
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(application.currentDisplayable, canvas);
    EXPECT_EQ(countLogged(kThreadWarning), 1);
    EXPECT_FALSE(block()->paused) << "the start resumed the canvas";

    // Pausing and hiding the canvas first shows that the second start both shows it again and
    // resumes it, while the warning count stays at one.
    block()->paused = 1;
    application.currentDisplayable = nullptr;
    midlet->startApp();
    EXPECT_EQ(block()->canvas.get(), canvas);
    EXPECT_EQ(application.currentDisplayable, canvas);
    EXPECT_EQ(countLogged(kThreadWarning), 1) << "no second thread";
    EXPECT_FALSE(block()->paused);
}

TEST_F(CanvasTest, PauseAppInterruptsAndNotesTheFrameInTwoStates) {
    Quorlin* midlet = startGame();
    // In each of the three states paused is set; menuFrames drops from 40 to 1 in 0x100011 and
    // 0x4B but stays 40 in 0x100012.
    for (const jint state : {0x100011, 0x4B, 0x100012}) {
        block()->menuState = state;
        block()->menuFrames = 40;
        block()->paused = 0;
        midlet->pauseApp();
        EXPECT_TRUE(block()->paused) << std::hex << state;
        EXPECT_EQ(block()->menuFrames, state == 0x100012 ? 40 : 1) << std::hex << state;
    }
}

TEST_F(CanvasTest, DestroyShowsNothingEndsTheHostLoopAndForgetsTheCanvas) {
    Quorlin* midlet = startGame();
    // After destroyApp the host shows nothing and the statics no longer hold the canvas.
    midlet->destroyApp(1);
    EXPECT_EQ(application.currentDisplayable, nullptr);
    EXPECT_EQ(block()->canvas.get(), nullptr);
}

TEST_F(CanvasTest, AnInterruptionInAMatchGoesToThePauseMenu) {
    startGame();
    inMatch(0);
    block()->menuSelection = 4;
    block()->selectedRow = 3;
    // Keys, a held touch, a release and a popup anchor are set beforehand so each reset by the
    // interruption is observable.
    block()->frameKeys = 0x100;
    touchHeldAt(100, 100);
    block()->touchReleased = 1;
    block()->popupAnchor = 5;
    block()->canvas->hideNotify();
    // The interruption's only neighbour call is the event list update.
    EXPECT_EQ(neighbours.log.take(), (std::vector<std::string>{"updateEventList"}));
    EXPECT_EQ(block()->popupAnchor, -1) << "the pause menu's entry preparation ran";
    EXPECT_EQ(block()->topState, 2);
    EXPECT_EQ(block()->previousTopState, 4);
    EXPECT_EQ(block()->menuState, kMatchPauseMenu);
    EXPECT_TRUE(block()->matchInterrupted);
    EXPECT_TRUE(block()->paused);
    EXPECT_TRUE(block()->interrupted);
    EXPECT_EQ(block()->frameKeys, 0);
    // The pause menu forgets its selection and row.
    EXPECT_EQ(block()->menuSelection, -1);
    EXPECT_EQ(block()->selectedRow, -1);
    // The touch is forgotten.
    EXPECT_EQ(block()->pointerPressX, -1);
    EXPECT_EQ(block()->pointerPressY, -1);
    EXPECT_EQ(block()->pointerReleaseX, -1);
    EXPECT_EQ(block()->pointerReleaseY, -1);
    EXPECT_FALSE(block()->touchDown);
    EXPECT_FALSE(block()->touchReleased);
    EXPECT_FALSE(block()->touchPressedNow);
}

// In phase 12 the top state stays 4, yet the pause menu is still entered and the match still
// marked interrupted.
TEST_F(CanvasTest, InMatchPhaseTwelveTheInterruptionKeepsTheMatchState) {
    startGame();
    inMatch(12);
    block()->popupAnchor = 5;
    block()->canvas->hideNotify();
    EXPECT_EQ(neighbours.log.take(), (std::vector<std::string>{"updateEventList"}));
    EXPECT_EQ(block()->popupAnchor, -1) << "the pause menu's entry preparation ran";
    EXPECT_EQ(block()->topState, 4);
    EXPECT_EQ(block()->menuState, kMatchPauseMenu);
    EXPECT_TRUE(block()->matchInterrupted);
}

// Each row gives, for a menu state and sub-screen mode, whether the selection and the row are
// reset; for example 0x206 resets only the row in mode 0 and neither in mode 1, and 0x800000
// resets both.
TEST_F(CanvasTest, AnInterruptionOutsideAMatchForgetsListSelectionsUnlessAnOverlayShows) {
    struct Case {
        jint menuState;
        jint subScreenMode;
        bool selectionReset;
        bool rowReset;
    };
    const Case cases[] = {
        {0x2000, 0, true, false},   {0x200, 0, true, false},  {0x4000, 0, true, false},
        {0x100, 0, true, false},    {0x807, 0, true, false},  {0x40D, 0, true, false},
        {0x208, 0, true, false},    {0x2008, 0, true, false}, {0x30, 0, true, false},
        {0x31, 0, true, false},     {0x2007, 0, true, false}, {0x800000, 0, true, true},
        {0x800004, 0, true, false}, {0x40C, 0, true, false},  {0x206, 0, false, true},
        {0x206, 1, false, false},   {0x20, 0, false, false},  {0x201, 0, false, false},
    };
    startGame();
    // Four flags, of which only index 3 is ever set, in overlay case 1.
    block()->overlayFlags = runtime::newBoolArray(4);
    // No overlay; one of the flags; the flag that stands for all of them.
    for (const int overlayCase : {0, 1, 2}) {
        // Either kind of overlay counts the same: with one showing, neither the selection nor the
        // row is reset in any state.
        const bool overlay = overlayCase != 0;
        (*block()->overlayFlags)[3] = overlayCase == 1 ? 1 : 0;
        block()->overlayActive = overlayCase == 2 ? 1 : 0;
        for (const Case& c : cases) {
            block()->topState = 2;
            block()->menuState = c.menuState;
            block()->subScreenMode = c.subScreenMode;
            block()->menuSelection = 5;
            block()->selectedRow = 7;
            block()->canvas->hideNotify();
            EXPECT_EQ(block()->menuSelection, c.selectionReset && !overlay ? -1 : 5)
                << std::hex << c.menuState << " overlay case " << overlayCase;
            EXPECT_EQ(block()->selectedRow, c.rowReset && !overlay ? -1 : 7)
                << std::hex << c.menuState << " overlay case " << overlayCase;
        }
    }
}

// Only the first two rows return: every other row breaks exactly one of match-day mode, the pause
// menu, the interruption mark, the clear marker and an allowed step and counter pair; steps 1 and
// 5 pass with counters 3 and 0, step 2 with counter 3 fails.
TEST_F(CanvasTest, AResumeReturnsToTheMatchOnlyUnderAllFiveConditions) {
    struct Case {
        const char* name;
        bool matchDayMode;
        jint menuState;
        bool matchInterrupted;
        bool matchDayMarker;
        jint matchDayStep;
        jint matchDayCounter;
        bool returns;
    };
    const Case cases[] = {
        {"all hold", true, kMatchPauseMenu, true, false, 1, 3, true},
        {"step -1 from counter 0", true, kMatchPauseMenu, true, false, 5, 0, true},
        {"no match day", false, kMatchPauseMenu, true, false, 1, 3, false},
        {"another menu", true, 0x800004, true, false, 1, 3, false},
        {"not interrupted", true, kMatchPauseMenu, false, false, 1, 3, false},
        {"marker set", true, kMatchPauseMenu, true, true, 1, 3, false},
        {"step 2", true, kMatchPauseMenu, true, false, 2, 3, false},
    };
    startGame();
    for (const Case& c : cases) {
        block()->topState = 2;
        block()->matchDayMode = c.matchDayMode;
        block()->menuState = c.menuState;
        block()->matchInterrupted = c.matchInterrupted;
        block()->matchDayMarker = c.matchDayMarker;
        block()->matchDayStep = c.matchDayStep;
        block()->matchDayCounter = c.matchDayCounter;
        // Both fields are preset so that the common steps of the state change, which set them to 2
        // and 0, can be told apart from no change.
        block()->previousTopState = 0;
        block()->framesInState = 7;
        block()->canvas->showNotify();
        EXPECT_EQ(block()->topState, c.returns ? 4 : 2) << c.name;
        // Neither path calls a neighbour.
        EXPECT_TRUE(neighbours.log.take().empty()) << c.name;
        if (c.returns) {
            // The match is entered with the state change's common steps.
            EXPECT_EQ(block()->previousTopState, 2) << c.name;
            EXPECT_EQ(block()->framesInState, 0) << c.name;
            EXPECT_FALSE(block()->matchInterrupted) << c.name;
        }
    }
}

// Without match-day mode the resume stays in the pause menu and keeps the interruption mark, but
// still clears the pause.
TEST_F(CanvasTest, InterruptingAMatchAndResumingWithoutAMatchDayStaysInThePauseMenu) {
    startGame();
    inMatch(0);
    block()->canvas->hideNotify();
    block()->canvas->showNotify();
    EXPECT_EQ(block()->topState, 2);
    EXPECT_EQ(block()->menuState, kMatchPauseMenu);
    EXPECT_TRUE(block()->matchInterrupted);
    EXPECT_FALSE(block()->paused);
}

TEST_F(CanvasTest, AResumeClearsThePauseAndKeysAndPlacesTheHighlight) {
    struct Case {
        jint menuState;
        jint menuSelection;
        jint itemCount;
        bool optionFlag;
        jint choice;
        jint cursorX;
    };
    // The highlight depends on state, selection, item count and the option flag: state 0x4000 with
    // selection 2 places choice 2 at x 330 with four items but choice 1 at x 210 with three.
    const Case cases[] = {
        {0x4000, 0, 3, false, 0, 113}, {0x4000, 2, 4, false, 2, 330}, {0x4000, 2, 3, false, 1, 210},
        {0x4000, 1, 4, false, 1, 212}, {0x86, 10, 2, true, 2, 334},   {0x86, 10, 4, false, 1, 212},
        {0x86, 9, 3, true, 1, 210},    {0x20, 0, 2, false, 1, 334},   {0x20, 0, 4, false, 1, 212},
        {0x4000, 0, 2, false, 0, 150}, {0x4000, 0, 4, false, 0, 112},
    };
    startGame();
    for (const Case& c : cases) {
        block()->menuState = c.menuState;
        block()->menuSelection = c.menuSelection;
        block()->menuItemCount = c.itemCount;
        block()->menuOptionFlag = c.optionFlag;
        // Moving, paused and held keys are set before each resume so that clearing them is checked
        // in every row.
        block()->menuChoiceMoving = 1;
        block()->paused = 1;
        block()->heldKeys = 0x100;
        block()->canvas->showNotify();
        EXPECT_EQ(block()->menuChoice, c.choice) << std::hex << c.menuState << " " << c.menuSelection;
        EXPECT_EQ(block()->menuChoiceShown, c.choice);
        EXPECT_EQ(block()->menuCursorX, c.cursorX) << std::hex << c.menuState << " " << c.menuSelection;
        EXPECT_FALSE(block()->menuChoiceMoving);
        EXPECT_FALSE(block()->paused);
        EXPECT_EQ(block()->heldKeys, 0);
        EXPECT_TRUE(block()->resumeRedraw);
        EXPECT_TRUE(block()->menuRepaint);
        EXPECT_TRUE(block()->redrawAll);
    }
}

TEST_F(CanvasTest, AResumeSelectsRowOneInLoadingAndTheQuestionAndTurnsListModeFourIntoThree) {
    startGame();
    // Top states 1 and 9 move the selection to row 1 while 2 keeps row 6; list mode 4 becomes 3 in
    // all three, and below mode 2 is left as it is.
    for (const jint topState : {1, 2, 9}) {
        block()->topState = topState;
        block()->selectedRow = 6;
        block()->listMode = 4;
        block()->canvas->showNotify();
        EXPECT_EQ(block()->selectedRow, topState == 2 ? 6 : 1) << topState;
        EXPECT_EQ(block()->listMode, 3);
    }
    block()->listMode = 2;
    block()->canvas->showNotify();
    EXPECT_EQ(block()->listMode, 2);
}

TEST_F(CanvasTest, AResumeWaitsAHundredMilliseconds) {
    startGame();
    // Measuring the difference keeps the delays made by the start out of the count.
    const std::uint64_t before = platformClock.delayedMilliseconds;
    block()->canvas->showNotify();
    EXPECT_EQ(platformClock.delayedMilliseconds - before, 100u);
}

TEST_F(CanvasTest, PaintIsTheFrameEntry) {
    startGame();
    auto* screen = runtime::newObject<profile::Image>();
    screen->initBuffer(480, 800, profile::kImageMutableFlag, 0);
    // The screen is a mutable 480 by 800 image whose graphics the paint call receives.
    block()->canvas->paint(screen->getGraphics());
    // One frame of the loading state ran.
    EXPECT_EQ(neighbours.log.take({"loadResources"}), std::vector<std::string>{"loadResources"});
    EXPECT_EQ(block()->framesInState, 1);
}

// The loop's clock: a scripted list of readings, then the last one forever; the loop ends after a
// number of platform sleeps.
struct LoopScript {
    // Starts with one reading so the clock answers before a test sets its script.
    std::vector<jlong> readings{0};
    std::size_t next = 0;
    // Counted down by CountingClock::delay; the sleep that reaches zero ends the loop after its
    // frame.
    int sleepsLeft = 0; // 0: the sleeps do not end the loop
};
// File-level, so both the capture-free clock function and CountingClock reach the running
// fixture's script; it is null outside a GameLoopTest.
LoopScript* loop = nullptr;

class CountingClock final : public platform::Clock {
public:
    std::uint32_t ticks() override { return 0; }
    void delay(const std::uint32_t milliseconds) override {
        sleeps.push_back(milliseconds);
        // Clearing gameRunning is what makes run() return; with a count of 0 this branch never
        // fires.
        if (loop->sleepsLeft > 0 && --loop->sleepsLeft == 0) {
            game::statics()->gameRunning = 0;
        }
    }
    std::vector<std::uint32_t> sleeps;
};

class GameLoopTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        loop = &script;
        runtime::System::setClock([] {
            // Past the end the last reading repeats, while next keeps counting, so next equal to
            // the script's size proves that no extra clock read happened.
            const jlong value = loop->readings[std::min(loop->next, loop->readings.size() - 1)];
            ++loop->next;
            return value;
        });
    }
    void TearDown() override {
        loop = nullptr;
        CanvasTest::TearDown();
    }

    // The started game, with the start's own sleep forgotten.
    void startLoopGame() {
        startGame();
        // Clearing the start's sleeps and rewinding the script leaves only the readings and sleeps
        // of run() to compare.
        sleeps.sleeps.clear();
        script.next = 0;
    }

    LoopScript script;
    CountingClock sleeps;
    // Declared after sleeps, so it installs an already built clock and is destroyed first, before
    // that clock goes away.
    platform::ScopedService<platform::Clock> sleepScope{&platform::installClock, sleeps};
};

TEST_F(GameLoopTest, FramesStartEveryFiftyMillisecondsAndAClockGoingBackDoesNotHoldThemBack) {
    startLoopGame();
    // Start 1000; frame 1 sleeps until 1050: 30 ms at 1020, then the 1 ms a sleep that ended
    // early at 1049 left; frame 2's wait sees the clock jump back to 10 and goes at once; frame 3
    // sleeps from 30 to 60. Each frame is followed by the 2 ms sleep that pumps the events.
    script.readings = {1000, 1020, 1049, 1050, 10, 30, 60};
    // The sixth sleep, the 2 ms pump after frame 3, ends the loop.
    script.sleepsLeft = 6;
    block()->frameCount = 0;
    block()->canvas->run();
    EXPECT_EQ(block()->frameCount, 3);
    EXPECT_EQ(sleeps.sleeps, (std::vector<std::uint32_t>{30, 1, 2, 2, 30, 2}));
    // All seven readings are taken exactly once.
    EXPECT_EQ(script.next, script.readings.size());
}

// One frame-timing case: the clock readings in order and the sleeps they must produce; the loop
// ends at the last expected sleep.
struct FramePeriodCase {
    const char* what;
    std::vector<jlong> readings;
    std::vector<std::uint32_t> sleeps;
};

class GameLoopPeriodTest : public GameLoopTest, public ::testing::WithParamInterface<FramePeriodCase> {};

// Each case runs two frames, and the expected sleeps show whether frame 2's deadline was counted
// from the planned time or from the late start.
TEST_P(GameLoopPeriodTest, ASleepThatEndsLateKeepsTheFramePeriodAndALateFrameStartsTheNext) {
    const FramePeriodCase& c = GetParam();
    startLoopGame();
    script.readings = c.readings;
    script.sleepsLeft = static_cast<int>(c.sleeps.size());
    block()->frameCount = 0;
    block()->canvas->run();
    EXPECT_EQ(block()->frameCount, 2);
    EXPECT_EQ(sleeps.sleeps, c.sleeps);
    EXPECT_EQ(script.next, script.readings.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameLoopPeriodTest,
    ::testing::Values(
        // Frame 1 is due at 1050 and woken at 1053: frame 2 is still due at 1100.
        FramePeriodCase{"LateWakeUp", {1000, 1010, 1053, 1060, 1100}, {40, 2, 40, 2}},
        // Frame 1's wait wakes 5 ms late, past the slack: frame 2 is due 50 ms after 1055.
        FramePeriodCase{"WakeUpPastTheSlack", {1000, 1010, 1055, 1060, 1105}, {40, 2, 45, 2}},
        // Frame 1 starts at once at 1080 (the work before it ran late): frame 2 is due at 1130.
        FramePeriodCase{"LateWork", {1000, 1080, 1090, 1130}, {2, 40, 2}}),
    [](const ::testing::TestParamInfo<FramePeriodCase>& info) { return std::string(info.param.what); });

// While paused, each pass sleeps 200 ms and runs no frame; the third sleep ends the loop.
TEST_F(GameLoopTest, APausedLoopSleepsTwoHundredMillisecondsAndPaintsNothing) {
    startLoopGame();
    script.readings = {0};
    script.sleepsLeft = 3;
    block()->paused = 1;
    block()->frameCount = 0;
    block()->canvas->run();
    EXPECT_EQ(block()->frameCount, 0);
    EXPECT_EQ(sleeps.sleeps, (std::vector<std::uint32_t>{200, 200, 200}));
}

TEST_F(GameLoopTest, TheEndOfTheLoopDestroysTheMidlet) {
    startLoopGame();
    script.readings = {0};
    // With gameRunning already clear the loop ends at once, and its end destroys the midlet,
    // forgets the canvas and leaves the host showing nothing.
    block()->gameRunning = 0;
    block()->canvas->run();
    EXPECT_EQ(block()->midlet.get(), nullptr);
    EXPECT_EQ(block()->canvas.get(), nullptr);
    EXPECT_EQ(application.currentDisplayable, nullptr);
}

} // namespace
} // namespace game
