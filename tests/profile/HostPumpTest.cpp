// The host's event pump, frame presentation and shutdown, driven headless with real SDL events.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/HostHarness.h"
#include "platform/KeyMessages.h"
#include "platform/ProcessLauncher.h"
#include "platform/Service.h"
#include "profile/Host.h"
#include "profile/PlatformRequest.h"
#include "profile/Thread.h"
#include "runtime/Displayable.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"
#include "runtime/Runnable.h"
#include "runtime/System.h"

namespace profile {
namespace {

using testing::HostHarness;

// Every call the host made on the displayable or the midlet, in order.
std::vector<std::string> calls;
// What the canvas's run does (null: return at once).
void (*runBody)() = nullptr;
// The colour the canvas paints the whole back buffer with.
std::uint16_t paintColour = 0;

// Builds the strings the tests compare against, for example call("keyPressed", -5) gives
// "keyPressed -5".
std::string call(const char* name, const jint a) {
    return std::string(name) + " " + std::to_string(a);
}
// Joins the two numbers with a comma and no space, so call("pointerPressed", 5, 6) gives
// "pointerPressed 5,6".
std::string call(const char* name, const jint a, const jint b) {
    return call(name, a) + "," + std::to_string(b);
}

// A canvas that records its calls; runnable or not.
struct RecordingCanvas : runtime::javax_microedition_lcdui_Displayable, runtime::java_lang_Runnable {
    // canRun decides whether getInterface hands out the Runnable view, and so whether the host's
    // run loop has a run to call or just keeps pumping.
    explicit RecordingCanvas(const bool canRun) : runnable(canRun) {}

    // The input overrides only record, and the tests assert on the order and arguments of these
    // strings.
    void keyPressed(const jint keyCode) override { calls.push_back(call("keyPressed", keyCode)); }
    void keyReleased(const jint keyCode) override { calls.push_back(call("keyReleased", keyCode)); }
    void pointerPressed(const jint x, const jint y) override {
        calls.push_back(call("pointerPressed", x, y));
    }
    void pointerReleased(const jint x, const jint y) override {
        calls.push_back(call("pointerReleased", x, y));
    }
    void pointerDragged(const jint x, const jint y) override {
        calls.push_back(call("pointerDragged", x, y));
    }
    void showNotify() override { calls.push_back("showNotify"); }
    void hideNotify() override { calls.push_back("hideNotify"); }
    // Fills every pixel of the back buffer with paintColour, so a captured or scaled frame can be
    // checked by a single pixel.
    void paint(runtime::Object*) override {
        calls.push_back("paint");
        SDL_Surface* backBuffer = Host::getInstance()->getBackBuffer();
        // The back buffer is 16 bits per pixel in RGB 565, as the first test checks, so its pixels
        // are written as uint16 values.
        auto* pixels = static_cast<std::uint16_t*>(backBuffer->pixels);
        // pitch is in bytes, so pitch / 2 is a row's length in 16-bit units, and multiplying by h
        // covers every row including any padding; at 480x800 with a 960-byte pitch that is 384000
        // pixels.
        std::fill(pixels, pixels + backBuffer->pitch / 2 * backBuffer->h, paintColour);
    }
    // Only a canvas built runnable, asked for kRunnable, returns its Runnable base; any other id,
    // or a plain canvas, gets null.
    void* getInterface(const jint id) override {
        if (runnable && id == runtime::kRunnable) {
            return static_cast<runtime::java_lang_Runnable*>(this);
        }
        return nullptr;
    }
    // Records the call, then runs the test's scripted body, which can repaint, sleep or quit from
    // inside the game's main routine.
    void run() override {
        calls.push_back("run");
        if (runBody != nullptr) {
            runBody();
        }
    }

    bool runnable = false;
};

runtime::javax_microedition_lcdui_Displayable* makeRunnableCanvas() {
    return runtime::newObject<RecordingCanvas>(true);
}
runtime::javax_microedition_lcdui_Displayable* makePlainCanvas() {
    return runtime::newObject<RecordingCanvas>(false);
}

// A midlet that records its destroy step and shows nothing.
struct RecordingMidlet : runtime::javax_microedition_midlet_MIDlet {
    // The flag is recorded as a number, so an unconditional destroy shows as "destroyApp 1".
    void destroyApp(const runtime::jboolean unconditional) override {
        calls.push_back(call("destroyApp", unconditional));
    }
};
runtime::javax_microedition_midlet_MIDlet* makeRecordingMidlet() {
    return runtime::newObject<RecordingMidlet>();
}

class HostPumpTest : public ::testing::Test {
protected:
    // The recorded calls, runBody and paintColour are file-scope and shared by all tests, so each
    // test resets them here; otherwise one test's calls would leak into the next.
    void SetUp() override {
        calls.clear();
        runBody = nullptr;
        paintColour = 0;
        // Collects every log line for countLines and keeps the previous sink, which TearDown puts
        // back before the fixture that the lambda captures is gone.
        previousSink = runtime::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { runtime::setLogSink(previousSink); }

    // Calls recorded since the last look, then forgets them.
    static std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    // The key state is set to match the type, and every other field stays zero from the value
    // initialisation.
    static SDL_Event keyEvent(const Uint8 type, const SDLKey key) {
        SDL_Event event = {};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        return event;
    }
    // SDL's button coordinates are Uint16, so x and y are narrowed to that type here.
    static SDL_Event buttonEvent(const Uint8 type, const Uint8 button, const int x, const int y) {
        SDL_Event event = {};
        event.type = type;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Uint16>(x);
        event.button.y = static_cast<Uint16>(y);
        return event;
    }
    // By default the event carries both input focus and app activity; passing SDL_APPMOUSEFOCUS
    // alone gives a mouse-only focus change.
    static SDL_Event activeEvent(const bool gained, const Uint8 state = SDL_APPINPUTFOCUS | SDL_APPACTIVE) {
        SDL_Event event = {};
        event.type = SDL_ACTIVEEVENT;
        event.active.gain = gained ? 1 : 0;
        event.active.state = state;
        return event;
    }
    // A bare event of the given type, used for quit, expose, motion and the platform's
    // display-change event.
    static SDL_Event typedEvent(const Uint8 type) {
        SDL_Event event = {};
        event.type = type;
        return event;
    }

    // Counts only lines equal to text as a whole, so the expected text must include any leading or
    // trailing newlines.
    int countLines(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines) {
            count += line == text ? 1 : 0;
        }
        return count;
    }

    // gtest builds a new fixture for every test, so each test starts a fresh harness.
    HostHarness harness;
    std::vector<std::string> logLines;
    runtime::LogSink previousSink;
};

// Starting with no window size set yields a 480x800 RGB 565 back buffer, a screen surface of the
// same size, and a displayable reporting that size.
TEST_F(HostPumpTest, StartsTheMidletOnA480x800Screen) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    SDL_Surface* backBuffer = harness.host().getBackBuffer();
    ASSERT_NE(backBuffer, nullptr);
    EXPECT_EQ(backBuffer->w, 480);
    EXPECT_EQ(backBuffer->h, 800);
    EXPECT_EQ(backBuffer->format->BitsPerPixel, 16);
    EXPECT_EQ(backBuffer->format->Rmask, 0xF800u);
    EXPECT_EQ(backBuffer->format->Gmask, 0x07E0u);
    EXPECT_EQ(backBuffer->format->Bmask, 0x001Fu);
    ASSERT_NE(harness.host().getScreenSurface(), nullptr);
    EXPECT_EQ(harness.host().getScreenSurface()->w, 480);
    EXPECT_EQ(harness.host().getScreenSurface()->h, 800);
    runtime::Application* application = harness.application();
    ASSERT_NE(application, nullptr);
    EXPECT_NE(application->m_screenGraphics, nullptr);
    ASSERT_NE(application->currentDisplayable, nullptr);
    EXPECT_EQ(application->currentDisplayable->getWidth(), 480);
    EXPECT_EQ(application->currentDisplayable->getHeight(), 800);
    // The host's game window must be the one the platform windows service reports, and it must be
    // nonzero.
    EXPECT_EQ(harness.host().getGameWindow(), platform::windows().getGameWindow());
    EXPECT_NE(harness.host().getGameWindow(), 0u);
}

TEST_F(HostPumpTest, AKeyMessageIsDispatchedBeforeEarlierSdlEventsAndEndsThePass) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0); // the first pass hides the input panel
    // Discards the calls made by start and the first pass, so the checks below see only this
    // test's input.
    takeCalls();
    // The touch is posted first and the Return key down and up after it, to show that the key
    // jumps ahead.
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6));
    HostHarness::post(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    HostHarness::post(keyEvent(SDL_KEYUP, SDLK_RETURN));
    const std::uint32_t delaysBefore = harness.clock.delayCount;
    // This pass dispatches only the key press, although the touch was posted earlier, and it waits
    // its 7 ms delay exactly once.
    harness.host().pumpEvents(7);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"keyPressed -5"});
    EXPECT_EQ(harness.clock.delayCount, delaysBefore + 1);
    // Each further pass takes one more event, so the key release comes in the second pass and the
    // touch only in the third.
    harness.host().pumpEvents(7);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"keyReleased -5"});
    harness.host().pumpEvents(7);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerPressed 5,6"});
    // Passes given 0 add nothing and each 7 ms pass adds 7, so the total delay must be a multiple
    // of 7.
    EXPECT_EQ(harness.clock.delayedMilliseconds % 7, 0u);
}

TEST_F(HostPumpTest, KeysArrivingWhileOtherEventsArePolledWaitForTheNextPass) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    // One pass without key messages polls every other event; the keys stay queued.
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2));
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2));
    // While the scope below lives, the host reads key messages from this empty scripted queue, so
    // the pass finds none and goes on to SDL's events.
    platform::ScriptedKeyMessageQueue scripted;
    {
        platform::ScopedService<platform::KeyMessageQueue> scope(&platform::installKeyMessages, scripted);
        HostHarness::post(keyEvent(SDL_KEYDOWN, SDLK_UP));
        harness.host().pumpEvents(0);
    }
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"pointerPressed 1,2", "pointerReleased 1,2"}));
    // Once the block has closed, the next pass dispatches the up key as -1, which shows the key
    // had been kept for it.
    harness.host().pumpEvents(0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"keyPressed -1"});
}

TEST_F(HostPumpTest, CharMessagesAreSwallowedAndOtherMessagesLeftForSdl) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    platform::ScriptedKeyMessageQueue scripted;
    platform::ScopedService<platform::KeyMessageQueue> scope(&platform::installKeyMessages, scripted);
    scripted.push(platform::kCharMessage, 'a');
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4));
    // Used only by the later peek, which must leave it with kind kKeyNothing.
    KeyRecord record;
    // A character message is removed without dispatch; the pass goes on to SDL's events.
    harness.host().pumpEvents(0);
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerPressed 3,4"});
    // Any other kind of message stays where it is.
    scripted.push(0x200, 0);
    EXPECT_EQ(harness.host().peekKeyMessage(record), kNoKey);
    EXPECT_EQ(record.kind, kKeyNothing);
    EXPECT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(HostPumpTest, PeekKeyMessageFillsTheKeyRecord) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    platform::ScriptedKeyMessageQueue scripted;
    platform::ScopedService<platform::KeyMessageQueue> scope(&platform::installKeyMessages, scripted);
    scripted.push(platform::kKeyUpMessage, platform::kVkNumpad0 + 3);
    KeyRecord record;
    // A key-up message for kVkNumpad0 + 3 maps to the character '3', and raw keeps the pushed code
    // unchanged.
    EXPECT_EQ(harness.host().peekKeyMessage(record), '3');
    EXPECT_EQ(record.raw, 99);
    EXPECT_EQ(record.mapped, '3');
    EXPECT_EQ(record.kind, kKeyUp);
    // The second peek finds nothing, so the first peek took the key-up message off the queue.
    EXPECT_EQ(harness.host().peekKeyMessage(record), kNoKey);
    EXPECT_EQ(record.kind, kKeyNothing);
}

TEST_F(HostPumpTest, TheFirstFocusLossIsIgnoredAndTheSecondPauses) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    // Cleared so that only the shell calls made by the pause below are compared.
    harness.shell.shows.clear();
    HostHarness::post(activeEvent(false));
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9));
    const std::uint32_t delaysBefore = harness.clock.delayCount;
    // The first focus loss after start is swallowed and the pass ends there, so the touch posted
    // behind it waits for the next pass.
    harness.host().pumpEvents(5);
    // Swallowed: still active, the pass ended at once without its delay, the touch still waits.
    EXPECT_TRUE(harness.host().isWindowActive());
    EXPECT_FALSE(harness.host().ignoresNextFocusLoss());
    EXPECT_EQ(harness.clock.delayCount, delaysBefore);
    EXPECT_TRUE(takeCalls().empty());
    harness.host().pumpEvents(5);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerPressed 9,9"});

    // Now that the ignore flag is spent, this loss pauses the game: the window goes inactive, the
    // canvas is hidden, and the shell records the input panel button and the task bar with 5.
    HostHarness::post(activeEvent(false));
    harness.host().pumpEvents(5);
    EXPECT_FALSE(harness.host().isWindowActive());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"hideNotify"});
    using Show = std::pair<std::string, int>;
    EXPECT_EQ(harness.shell.shows,
              (std::vector<Show>{{platform::kInputPanelButtonClass, 5}, {platform::kTaskBarClass, 5}}));
    // Both HUD log lines, which begin with a newline, must appear exactly once for the one pause.
    EXPECT_EQ(countLines("\n---------------------------------------------------------showNativeHUD:Begin"),
              1);
    EXPECT_EQ(countLines("\n---------------------------------------------------------showNativeHUD:End"), 1);

    harness.shell.shows.clear();
    // Regaining focus resumes the game with showNotify, and the shell records the input panel and
    // its button with 0.
    HostHarness::post(activeEvent(true));
    harness.host().pumpEvents(5);
    EXPECT_TRUE(harness.host().isWindowActive());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"showNotify"});
    EXPECT_EQ(harness.shell.shows,
              (std::vector<Show>{{platform::kInputPanelClass, 0}, {platform::kInputPanelButtonClass, 0}}));
}

TEST_F(HostPumpTest, TheMouseLeavingTheWindowIsNoFocusChange) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    // The first focus loss after start is ignored anyway; the mouse's must not count after it.
    HostHarness::post(activeEvent(false));
    harness.host().pumpEvents(0);
    ASSERT_FALSE(harness.host().ignoresNextFocusLoss());
    takeCalls();
    // A state of SDL_APPMOUSEFOCUS alone, a mouse-only change, must neither deactivate the window
    // nor notify the canvas.
    HostHarness::post(activeEvent(false, SDL_APPMOUSEFOCUS));
    harness.host().pumpEvents(0);
    EXPECT_TRUE(harness.host().isWindowActive());
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(HostPumpTest, TheInputPanelIsHiddenOnceWhenADisplayableExists) {
    // This midlet sets no displayable, so the first pass has nothing to hide the panel for; it
    // touches no shell and leaves hideInputPanelPending at 1.
    ASSERT_TRUE(harness.startMidlet(&makeRecordingMidlet));
    harness.host().pumpEvents(0);
    EXPECT_TRUE(harness.shell.shows.empty());
    EXPECT_EQ(hideInputPanelPending, 1);
    // With a displayable set, the next pass does the hide; the pass after it does nothing more, so
    // only two shell calls appear and the pending count drops to 0.
    harness.application()->currentDisplayable = makePlainCanvas();
    harness.host().pumpEvents(0);
    harness.host().pumpEvents(0);
    using Show = std::pair<std::string, int>;
    EXPECT_EQ(harness.shell.shows,
              (std::vector<Show>{{platform::kInputPanelClass, 0}, {platform::kInputPanelButtonClass, 0}}));
    EXPECT_EQ(hideInputPanelPending, 0);
}

TEST_F(HostPumpTest, TouchesAreRotatedAndMotionAlwaysDrags) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    SDL_Event motion = typedEvent(SDL_MOUSEMOTION);
    motion.motion.x = 10;
    motion.motion.y = 20;
    // Even with no button held, motion is reported as a drag, while the wheel "buttons" below give
    // no call at all.
    motion.motion.state = 0; // no button held
    HostHarness::post(motion);
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 1, 1));
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN, 1, 1));
    harness.host().pumpEvents(0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerDragged 10,20"});

    // The orientation is set to 90 degrees; the display-change event makes the host read it (value
    // 1) and log it before the touch is mapped.
    harness.orientation.orientation = platform::kOrientation90;
    HostHarness::post(typedEvent(platform::kDisplayChangeEvent));
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    harness.host().pumpEvents(0);
    EXPECT_EQ(harness.host().getDisplayOrientation(), 1);
    EXPECT_EQ(countLines("display orientation 1\n"), 1);
    // At this orientation (x, y) maps to (y, 800 - x), so (10, 20) becomes (20, 790).
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerPressed 20,790"});

    // An expose event queries the orientation too, without the log line.
    harness.orientation.orientation = platform::kOrientation270;
    HostHarness::post(typedEvent(SDL_VIDEOEXPOSE));
    // At 270 degrees (x, y) maps to (480 - y, x), so (10, 20) becomes (460, 10); a right-button
    // release still counts as a pointer release.
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20));
    harness.host().pumpEvents(0);
    EXPECT_EQ(harness.host().getDisplayOrientation(), 4);
    EXPECT_EQ(countLines("display orientation 4\n"), 0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"pointerReleased 460,10"});
}

TEST_F(HostPumpTest, AScaledDownWindowShowsTheWholeFrameAndMapsTouchesBack) {
    // The window is half the screen in each direction, so touches are doubled back: the tap at
    // (120, 399) reaches the canvas as (240, 798).
    harness.host().setWindowSize(240, 400);
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    SDL_Surface* screen = harness.host().getScreenSurface();
    ASSERT_EQ(screen->w, 240);
    ASSERT_EQ(screen->h, 400);
    paintColour = 0x001F;
    harness.tap(0, 120, 399);
    harness.runFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"pointerPressed 240,798", "pointerReleased 240,798", "paint"}));
    // The surface is locked before its pixels are read, as SDL requires for surfaces that need
    // locking.
    SDL_LockSurface(screen);
    // Rows are found through pitch, in bytes, since a row can be longer than width * 2.
    const auto* lastRow = reinterpret_cast<const std::uint16_t*>(
        static_cast<const std::uint8_t*>(screen->pixels) + 399 * screen->pitch);
    const std::uint16_t corner = lastRow[239];
    SDL_UnlockSurface(screen);
    // The bottom-right window pixel holds the painted colour, so the whole 480x800 frame was
    // scaled into the 240x400 window rather than cropped.
    EXPECT_EQ(corner, 0x001F);
}

TEST_F(HostPumpTest, TheUnattendedPowerStatePausesAndResumes) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    // Two passes but a single hideNotify: the pause happens once and is not repeated while the
    // state stays unattended.
    harness.power.flags = platform::kPowerStateOn | platform::kPowerStateUnattended;
    harness.host().pumpEvents(0);
    harness.host().pumpEvents(0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"hideNotify"});
    EXPECT_EQ(unattended, 1);
    // A failed query changes nothing.
    harness.power.fails = true;
    harness.host().pumpEvents(0);
    EXPECT_EQ(unattended, 1);
    harness.power.fails = false;
    harness.power.flags = platform::kPowerStateOn;
    harness.host().pumpEvents(0);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"showNotify"});
    EXPECT_EQ(unattended, 0);
    using Show = std::pair<std::string, int>;
    // Of all the shell calls, only the task bar's matter here: 5 when pausing and 0 when resuming,
    // in that order.
    const std::vector<Show> taskBar{{platform::kTaskBarClass, 5}, {platform::kTaskBarClass, 0}};
    std::vector<Show> taskBarShows;
    for (const Show& show : harness.shell.shows) {
        if (show.first == platform::kTaskBarClass) {
            taskBarShows.push_back(show);
        }
    }
    EXPECT_EQ(taskBarShows, taskBar);
}

TEST_F(HostPumpTest, FramesUnderAnotherWindowArePaintedButNotShownAndRepeatTheHide) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    // With no other window in front, a present paints and invalidates nothing.
    harness.host().presentFrame();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"paint"});
    EXPECT_EQ(harness.windows.invalidations, 0);
    harness.windows.otherWindowInFront = true;
    // With another window in front, every present paints, hides the canvas again and invalidates
    // once, so two presents give two of each.
    harness.host().presentFrame();
    harness.host().presentFrame();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"paint", "hideNotify", "paint", "hideNotify"}));
    EXPECT_EQ(harness.windows.invalidations, 2);
    // While the game window is inactive nothing is shown and nothing is repeated. (The first
    // focus loss after start is ignored and ends its pass.)
    HostHarness::post(activeEvent(false));
    HostHarness::post(activeEvent(false));
    harness.host().pumpEvents(0);
    harness.host().pumpEvents(0);
    ASSERT_FALSE(harness.host().isWindowActive());
    takeCalls();
    // An inactive window gets only the paint, but that frame still counts, making four presents in
    // all.
    harness.host().presentFrame();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"paint"});
    EXPECT_EQ(harness.host().getFramesPresented(), 4u);
}

TEST_F(HostPumpTest, TheQuitEventClosesTheApplicationOnceAndExitsWithZero) {
    ASSERT_TRUE(harness.startMidlet(&makeRecordingMidlet));
    harness.host().pumpEvents(0);
    // Two quits are posted to show that the Application is closed and destroyApp runs only once.
    HostHarness::post(typedEvent(SDL_QUIT));
    HostHarness::post(typedEvent(SDL_QUIT));
    harness.host().pumpEvents(0);
    EXPECT_EQ(harness.application(), nullptr);
    EXPECT_FALSE(harness.host().isRunning());
    harness.host().pumpEvents(0);
    // The main loop's own close after a quit does nothing more.
    harness.host().run();
    EXPECT_EQ(calls, std::vector<std::string>{"destroyApp 1"});
    // Exit code 0 is recorded twice, while destroyApp is recorded only once.
    EXPECT_EQ(harness.exitCodes, (std::vector<int>{0, 0}));
    using Show = std::pair<std::string, int>;
    EXPECT_EQ(harness.shell.shows.back(), (Show{platform::kTaskBarClass, 5}));
}

// A platform request whose browser started ends the game as the quit event does: the running
// flag cleared, the Application closed and freed, the task bar hidden and shown again, and the
// process ended with code 0 (recorded here). Without the host's ending the request would end the
// process itself, also with 0, so the child reports what it saw with a code of its own.
TEST_F(HostPumpTest, AStartedBrowserEndsTheGameThroughTheHost) {
    // The scripted launcher records what it was asked to start, so no browser actually runs.
    platform::ScriptedProcessLauncher launcher;
    platform::ScopedService<platform::ProcessLauncher> launcherScope{&platform::installProcessLauncher,
                                                                     launcher};
    // Any code other than 0 and 1 will do, as long as it tells this outcome apart from the
    // request's own exit and from the failure code.
    constexpr int kEndedThroughTheHost = 42;
    ASSERT_TRUE(harness.startMidlet(&makeRecordingMidlet));
    harness.host().pumpEvents(0);
    harness.shell.shows.clear();
    // This runs in the child process of EXPECT_EXIT, so nothing it changes reaches the parent
    // test.
    const auto requestAndReport = [&] {
        const std::u16string url = u"http://a.test";
        // The UTF-16 code units are passed as jchar with a length in units, not in bytes.
        platformRequestUnits(reinterpret_cast<const runtime::jchar*>(url.data()),
                             static_cast<jint>(url.size()));
        using Show = std::pair<std::string, int>;
        const std::vector<Show> taskBarBack = {{platform::kTaskBarClass, 0}, {platform::kTaskBarClass, 5}};
        const bool ended = launcher.started.size() == 1 && harness.exitCodes == std::vector<int>{0} &&
                           harness.application() == nullptr &&
                           runtime::Application::getInstance() == nullptr && !harness.host().isRunning() &&
                           calls == std::vector<std::string>{"destroyApp 1"} &&
                           harness.shell.shows == taskBarBack;
        // std::_Exit runs no destructors and no atexit handlers, so the child's exit code is
        // exactly this verdict.
        std::_Exit(ended ? kEndedThroughTheHost : 1);
    };
    EXPECT_EXIT(requestAndReport(), ::testing::ExitedWithCode(kEndedThroughTheHost), "");
}

TEST_F(HostPumpTest, RunCallsTheRunnableDisplayableAndClosesWhenItReturns) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    // The body repaints once, lets one sleep pump, then quits; run must call it, paint that frame,
    // and close the Application when it returns.
    runBody = [] {
        Host::getInstance()->repaint();
        Thread::sleep(2);
        Host::quit();
    };
    harness.host().run();
    EXPECT_EQ(calls, (std::vector<std::string>{"run", "paint"}));
    EXPECT_EQ(harness.application(), nullptr);
    EXPECT_EQ(harness.host().getFramesPresented(), 1u);
    // Ending through Host::quit after run records no exit code, unlike the quit event.
    EXPECT_TRUE(harness.exitCodes.empty());
}

TEST_F(HostPumpTest, RunKeepsPumpingWhenNothingIsRunnable) {
    // A plain canvas offers no Runnable, so run keeps pumping and handles the touch until the
    // queued quit ends it with exit code 0.
    ASSERT_TRUE(harness.start(&makePlainCanvas));
    HostHarness::post(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 4, 4));
    HostHarness::post(typedEvent(SDL_QUIT));
    harness.host().run();
    EXPECT_EQ(calls, std::vector<std::string>{"pointerPressed 4,4"});
    EXPECT_EQ(harness.exitCodes, std::vector<int>{0});
    EXPECT_EQ(harness.application(), nullptr);
}

TEST_F(HostPumpTest, AFrameLimitEndsTheRunThroughAQuitEvent) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    // The body loops until the host stops running, so only the frame limit can end it.
    runBody = [] {
        while (Host::getInstance()->isRunning()) {
            Host::getInstance()->repaint();
            Thread::sleep(2);
        }
    };
    // After the third frame the limit posts a quit, so exactly three frames are presented and the
    // exit code is 0.
    harness.host().setFrameLimit(3);
    harness.host().run();
    EXPECT_EQ(harness.host().getFramesPresented(), 3u);
    EXPECT_EQ(harness.exitCodes, std::vector<int>{0});
}

TEST_F(HostPumpTest, ThreadSleepPumpsAndTheClockIsTheHosts) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.host().pumpEvents(0);
    takeCalls();
    harness.clock.now = 123456;
    // System::currentTimeMillis reads the harness clock, so it returns whatever value the test
    // sets there.
    EXPECT_EQ(runtime::System::currentTimeMillis(), 123456);
    HostHarness::post(keyEvent(SDL_KEYDOWN, SDLK_F1));
    // Sleeping pumps events, so the F1 press arrives as -6, and the virtual clock moves on by the
    // 200 ms requested.
    Thread::sleep(200);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"keyPressed -6"});
    EXPECT_EQ(harness.clock.now, 123456u + 200u);
    HostHarness::post(keyEvent(SDL_KEYDOWN, SDLK_F2));
    // Yielding also pumps, dispatching F2 as -7, and moves the clock by 5 ms, from +200 to +205.
    Thread::yield();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"keyPressed -7"});
    EXPECT_EQ(harness.clock.now, 123456u + 205u);
    // A negative sleep leaves the clock where it was.
    Thread::sleep(-50);
    EXPECT_EQ(harness.clock.now, 123456u + 205u);
}

TEST_F(HostPumpTest, ThreadStartOnlyWarnsAndRunGoesToTheTarget) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    takeCalls();
    Thread* thread = runtime::newObject<Thread>(harness.application()->currentDisplayable);
    // start only logs the warning and calls nothing on the target, as calls stays empty.
    thread->start();
    EXPECT_EQ(countLines("WARNING: multithread not supported"), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(runtime::instanceOf(thread, runtime::kRunnable), 1);
    // run calls the target's run, so the runnable canvas records "run".
    thread->run();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"run"});
    // A target that is not runnable runs nothing.
    Thread* idle = runtime::newObject<Thread>(makePlainCanvas());
    idle->run();
    EXPECT_TRUE(takeCalls().empty());
}

// Reads one RGB pixel of a PNG file.
bool readPngPixel(const std::string& path, const int x, const int y, std::uint8_t rgb[3], int& width,
                  int& height) {
    png_image image;
    // libpng's simplified API expects a zeroed png_image with only version set before reading
    // begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // RGB gives 3 bytes per pixel with no alpha, and PNG_IMAGE_SIZE below depends on this format,
    // so it must be set first.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // A row stride of 0 lets libpng use the packed stride for this width and format.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return false;
    }
    // The offset is (y * width + x) * 3; for (479, 799) in a 480-wide image that is 383999 * 3 =
    // 1151997.
    std::memcpy(rgb, &pixels[(static_cast<std::size_t>(y) * width + x) * 3], 3);
    return true;
}

TEST_F(HostPumpTest, TheHarnessScriptsInputPerFrameAndCapturesFrames) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarnwick-harness";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    paintColour = 0xF800; // red
    // Frames count from 0: the capture is of frame 0, the key is scripted for frame 1 and the tap
    // for frame 2.
    harness.key(1, SDLK_DOWN).tap(2, 100, 200).capture(0, (folder / "frame0.png").string());
    harness.runFrames(2);
    // The colour changes between the two runs, so frames 0 and 1 are red and frames 2 and 3 are
    // green.
    paintColour = 0x07E0; // green
    harness.capture(3, (folder / "frame3.png").string());
    harness.runFrames(2);
    EXPECT_EQ(harness.framesRun(), 4u);
    EXPECT_EQ(harness.host().getFramesPresented(), 4u);
    // One frame is 50 ms of the virtual clock.
    EXPECT_EQ(harness.clock.now, 200u);
    std::vector<std::string> inputs;
    for (const std::string& c : calls) {
        if (c != "paint") {
            inputs.push_back(c);
        }
    }
    // A scripted key gives a press and then a release, and a tap gives a press and a release at
    // the same point.
    EXPECT_EQ(inputs, (std::vector<std::string>{"keyPressed -2", "keyReleased -2", "pointerPressed 100,200",
                                                "pointerReleased 100,200"}));
    std::uint8_t rgb[3];
    int width = 0;
    int height = 0;
    ASSERT_TRUE(readPngPixel((folder / "frame0.png").string(), 479, 799, rgb, width, height));
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 800);
    // RGB 565 red 0xF800 has the 5-bit maximum in red, which the PNG stores as 255, 0, 0.
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 0);
    ASSERT_TRUE(readPngPixel((folder / "frame3.png").string(), 0, 0, rgb, width, height));
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[1], 255);
    EXPECT_EQ(rgb[2], 0);
    std::filesystem::remove_all(folder);
}

TEST_F(HostPumpTest, TheFrameCallbackSeesEachFrameBeforeItsInputAndMayScriptIt) {
    ASSERT_TRUE(harness.start(&makeRunnableCanvas));
    harness.runFrames(1);
    takeCalls();
    // The callback runs before each frame's input is taken, and a key it scripts for the current
    // frame is still dispatched in that frame.
    harness.beforeEachFrame([this](const std::uint64_t frame) {
        calls.push_back(call("frame", static_cast<jint>(frame)));
        if (frame == 2) {
            harness.key(frame, SDLK_DOWN);
        }
    });
    // The earlier runFrames(1) used frame 0, so the callback sees frames 1 to 3.
    harness.runFrames(3);
    // An empty callback turns it off, so the last frame logs only its paint.
    harness.beforeEachFrame({});
    harness.runFrames(1);
    // Frame 2's key press comes before its paint, while the release waits for frame 3, since a
    // pass takes one key.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"frame 1", "paint", "frame 2", "keyPressed -2", "paint",
                                                     "frame 3", "keyReleased -2", "paint", "paint"}));
}

TEST(HostInitTest, AFailedSdlStartIsReportedAndStopsTheStart) {
    std::vector<std::string> lines;
    const runtime::LogSink previous =
        runtime::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // An unknown video driver makes SDL fail to start, so init must return false and leave no
    // Application behind.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    {
        Host host;
        EXPECT_FALSE(host.init());
        EXPECT_EQ(host.getApplication(), nullptr);
    }
    // The driver is set back to dummy before any later test starts SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    runtime::setLogSink(previous);
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 is a starts-with check on the first log line.
    EXPECT_EQ(lines[0].rfind("SDL_Init failed", 0), 0u) << lines[0];
}

} // namespace
} // namespace profile
