// A run's input as text, and its replay: every kind of event written and read back as it was, a
// damaged recording refused with the line at fault, a run of the headless host recorded and
// replayed by a fresh host, whose canvas then sees the same calls in the same frames, and the
// program's own recording of what its host took, which replays the same way.
#include "profile/InputRecording.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "headless/HostHarness.h"
#include "headless/TemporaryRoot.h"
#include "platform/Clock.h"
#include "platform/KeyMessages.h"
#include "runtime/Displayable.h"
#include "runtime/ObjectManager.h"

namespace profile {
namespace {

using testing::HostHarness;
using Kind = RecordedInput::Kind;

// Every input call the replay canvas had, a "paint" closing each frame.
std::vector<std::string> replayCanvasCalls;

// Unlike the recording canvas in the pump test, this one offers no Runnable, and it notes each
// call in a single form.
struct ReplayCanvas : runtime::javax_microedition_lcdui_Displayable {
    void keyPressed(const jint keyCode) override { note("keyPressed", keyCode); }
    void keyReleased(const jint keyCode) override { note("keyReleased", keyCode); }
    void pointerPressed(const jint x, const jint y) override { note("pointerPressed", x, y); }
    void pointerReleased(const jint x, const jint y) override { note("pointerReleased", x, y); }
    void pointerDragged(const jint x, const jint y) override { note("pointerDragged", x, y); }
    void showNotify() override { replayCanvasCalls.push_back("showNotify"); }
    void hideNotify() override { replayCanvasCalls.push_back("hideNotify"); }
    void paint(runtime::Object*) override { replayCanvasCalls.push_back("paint"); }

    // Key calls have no second value, so b defaults to -1; for example a key press of -5 is noted
    // as "keyPressed -5,-1".
    static void note(const char* name, const jint a, const jint b = -1) {
        replayCanvasCalls.push_back(std::string(name) + " " + std::to_string(a) + "," + std::to_string(b));
    }
};

runtime::javax_microedition_lcdui_Displayable* makeReplayCanvas() {
    return runtime::newObject<ReplayCanvas>();
}

// The defaults fill the fields a kind does not use, so keys carry (0, 0, false) and touches carry
// SDLK_UNKNOWN.
RecordedInput event(const std::uint64_t frame, const Kind kind, const SDLKey key = SDLK_UNKNOWN, const int x = 0,
                    const int y = 0, const bool gained = false) {
    return {frame, kind, key, x, y, gained};
}

TEST(InputRecordingTest, EveryKindOfEventIsWrittenAndReadBackAsItWas) {
    InputRecording recording;
    recording.clockAtStart = 7;
    recording.frames = 30;
    recording.lastFrameHash = 0x9a3f00c2d1e4b587ULL;
    recording.events = {
        event(2, Kind::KeyDown, SDLK_RETURN),  event(3, Kind::KeyUp, SDLK_RETURN),
        event(4, Kind::KeyDown, SDLK_KP5),     event(4, Kind::KeyDown, SDLK_PAGEUP),
        event(5, Kind::Press, SDLK_UNKNOWN, 240, 110), event(6, Kind::Drag, SDLK_UNKNOWN, 300, 799),
        event(6, Kind::Release, SDLK_UNKNOWN, 300, 799), event(8, Kind::Focus, SDLK_UNKNOWN, 0, 0, false),
        event(9, Kind::Focus, SDLK_UNKNOWN, 0, 0, true), event(29, Kind::Quit),
    };
    // The text holds a comment line, then clock, frames and end (the hash in hex without 0x), then
    // one line per event giving its frame, kind and arguments.
    const std::string text = recording.toText();
    // A key the format names is written by name, while one it does not name is written as its
    // SDLKey number; SDLK_PAGEUP is 280.
    EXPECT_EQ(text, "# tarnwick input\nclock 7\nframes 30\nend 9a3f00c2d1e4b587\n2 keydown return\n3 keyup return\n4 keydown kp5\n"
                    "4 keydown 280\n5 press 240 110\n6 drag 300 799\n6 release 300 799\n8 focus lost\n"
                    "9 focus gained\n29 quit\n");
    std::string why;
    const std::optional<InputRecording> read = InputRecording::parse(text, why);
    ASSERT_TRUE(read.has_value()) << why;
    EXPECT_EQ(*read, recording);

    const testing_support::TemporaryRoot folder;
    // The saved file must load back equal to the recording, and loading a missing file must fail
    // with a "cannot read" reason.
    ASSERT_TRUE(recording.save(folder.path() / "run.txt"));
    const std::optional<InputRecording> loaded = InputRecording::load(folder.path() / "run.txt", why);
    ASSERT_TRUE(loaded.has_value()) << why;
    EXPECT_EQ(*loaded, recording);
    EXPECT_FALSE(InputRecording::load(folder.path() / "none.txt", why).has_value());
    EXPECT_NE(why.find("cannot read"), std::string::npos) << why;
}

TEST(InputRecordingTest, ADamagedRecordingIsRefusedWithTheLineAtFault) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Errors found on a line carry "line N:", while a missing header or an event at or beyond the
    // frame count is reported without a number.
    const Case cases[] = {
        {"clock 1\n", "no clock or no frame count"},
        {"frames 3\n", "no clock or no frame count"},
        {"clock 1\nclock 2\nframes 3\n", "line 2: a second or bad clock"},
        {"clock -1\nframes 3\n", "line 1: a second or bad clock"},
        {"clock 1\nframes x\n", "line 2: a second or bad frame count"},
        {"clock 1\nframes 3\n1 keydown nosuchkey\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 keydown 999\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 press 10\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 press -5 10\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 release 10 70000\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 focus maybe\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 quit now\n", "line 3: not an event"},
        {"clock 1\nframes 3\n1 shake\n", "line 3: not an event"},
        {"clock 1\nframes 3\nx keyup up\n", "line 3: not an event"},
        {"clock 1\nframes 3\n2 keyup up\n1 keyup up\n", "line 4: an event before the one above it"},
        {"clock 1\nframes 3\n3 keyup up\n", "an event after the last frame"},
        {"clock 1\nframes 3\nend\n", "line 3: a second or bad last frame's hash"},
        {"clock 1\nframes 3\nend 12g4\n", "line 3: a second or bad last frame's hash"},
        {"clock 1\nframes 3\nend 0x12\n", "line 3: a second or bad last frame's hash"},
        {"clock 1\nframes 3\nend 1ffffffffffffffff\n", "line 3: a second or bad last frame's hash"},
        {"clock 1\nframes 3\nend 12\nend 12\n", "line 4: a second or bad last frame's hash"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(InputRecording::parse(c.text, why).has_value()) << c.text;
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.text << " gave: " << why;
    }
    std::string why;
    // Comments, blank lines and leading spaces are accepted, and a file without an end line still
    // parses, just with no hash.
    const std::optional<InputRecording> old = InputRecording::parse("# a comment\n\nclock 1\n  frames 3\n", why);
    ASSERT_TRUE(old.has_value()) << why;
    EXPECT_FALSE(old->lastFrameHash.has_value()) << "a recording without an end line has no hash";
}

TEST(InputRecordingTest, AReplayedRunGivesTheCanvasTheSameCallsInTheSameFrames) {
    constexpr std::uint32_t kClock = 1234;
    constexpr std::uint64_t kFrames = 12;
    InputRecording recording;
    std::vector<std::string> recorded;
    {
        HostHarness harness;
        harness.clock.now = kClock;
        // Recording must be turned on before start so that it covers the run from its first frame;
        // once frames have run, it is refused.
        ASSERT_TRUE(harness.recordInput(&recording));
        ASSERT_TRUE(harness.start(&makeReplayCanvas));
        replayCanvasCalls.clear();
        harness.key(1, SDLK_RETURN).tap(3, 10, 20).press(4, 30, 40).drag(5, 50, 60).release(6, 50, 60);
        harness.keyDown(7, SDLK_F1).keyDown(7, SDLK_KP8).keyUp(8, SDLK_KP8).keyUp(9, SDLK_F1);
        // Beyond the frames run: not part of the run, so not recorded.
        harness.key(kFrames + 3, SDLK_UP);
        harness.beforeEachFrame([&harness](const std::uint64_t frame) {
            if (frame == 10) {
                harness.tap(frame, 100, 700);
            }
        });
        harness.runFrames(kFrames);
        recorded = std::exchange(replayCanvasCalls, {});
        InputRecording late;
        EXPECT_FALSE(harness.recordInput(&late)) << "a recording starts with the run";
    }
    EXPECT_EQ(recording.clockAtStart, kClock);
    EXPECT_EQ(recording.frames, kFrames);
    // 13 events: key(1) gives 2, tap(3) gives 2, press, drag and release give 3, the four keyDown
    // and keyUp calls give 4, and the tap in frame 10 gives 2.
    EXPECT_EQ(recording.events.size(), 13u);
    ASSERT_NE(std::find(recorded.begin(), recorded.end(), "pointerPressed 100,700"), recorded.end());

    std::string why;
    const std::optional<InputRecording> read = InputRecording::parse(recording.toText(), why);
    ASSERT_TRUE(read.has_value()) << why;
    {
        HostHarness harness;
        // replay sets the clock to the recorded start before start is called, and is refused once
        // frames have run.
        ASSERT_TRUE(harness.replay(*read));
        EXPECT_EQ(harness.clock.now, kClock) << "the replay starts at the recorded clock";
        ASSERT_TRUE(harness.start(&makeReplayCanvas));
        replayCanvasCalls.clear();
        harness.runFrames(read->frames);
        EXPECT_EQ(replayCanvasCalls, recorded);
        EXPECT_FALSE(harness.replay(*read)) << "frames have run";
    }
    HostHarness harness;
    ASSERT_TRUE(harness.start(&makeReplayCanvas));
    // A harness started without the recorded clock must refuse the replay.
    EXPECT_FALSE(harness.replay(*read)) << "a program started at another clock";
    replayCanvasCalls.clear();
}

// The keys a recording of the program writes: the SDL key that gives the host's key back, a named
// one where the format names it.
TEST(InputRecordingTest, AKeyTheHostTookIsWrittenAsAnSdlKeyThatGivesItBack) {
    // For each key, the SDL key written back for its virtual key must give the same virtual key
    // again.
    for (const SDLKey key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_F2, SDLK_KP5, SDLK_q, SDLK_7, SDLK_LSUPER}) {
        const std::uint32_t virtualKey = platform::virtualKeyOf(key);
        const SDLKey written = sdlKeyOf(virtualKey);
        EXPECT_EQ(platform::virtualKeyOf(written), virtualKey) << key;
    }
    // Where two SDL keys share a virtual key, the one the format names wins, so keypad Enter is
    // written as Return.
    EXPECT_EQ(sdlKeyOf(platform::virtualKeyOf(SDLK_KP_ENTER)), SDLK_RETURN) << "the named key first";
    EXPECT_EQ(sdlKeyOf(platform::kNoVirtualKey), SDLK_UNKNOWN);
}

// The program's recording: the host tells its observer every event it takes, in the frame that
// takes it (a pump takes one key, so keys of one frame spread over the next ones), with touches on
// the 480x800 screen even from a window scaled down, and the recording, replayed in a full-size
// window, gives the canvas the same calls in the same frames; a quit counts the frame it ends.
TEST(InputRecordingTest, TheProgramsRecordingOfWhatItsHostTookReplaysTheRun) {
    constexpr std::uint32_t kClock = 900;
    platform::VirtualClock real(0, 0);
    platform::FrameLockedClock frameClock(kClock, 50, real);
    // The recorder takes its start time from this clock, which is why clockAtStart equals kClock.
    InputRecorder recorder(frameClock);
    std::vector<std::string> recorded;
    std::uint64_t lastFrame = 0;
    {
        HostHarness harness;
        harness.clock.now = kClock;
        // The window is half size, so every touch is recorded at double its window point: (10, 20)
        // becomes (20, 40).
        harness.host().setWindowSize(240, 400);
        harness.host().setObserver(&recorder);
        ASSERT_TRUE(harness.start(&makeReplayCanvas));
        replayCanvasCalls.clear();
        harness.key(1, SDLK_RETURN).tap(3, 10, 20).press(4, 30, 40).drag(5, 50, 60).release(6, 50, 60);
        // These four key events of frame 7 land in frames 7 to 10, one per pump, and keypad Enter
        // is written as Return.
        harness.keyDown(7, SDLK_F1).keyDown(7, SDLK_KP_ENTER).keyUp(7, SDLK_KP_ENTER).keyUp(7, SDLK_F1);
        harness.focus(12, true).tap(12, 100, 300).quitAt(14);
        harness.runFrames(20);
        recorded = std::exchange(replayCanvasCalls, {});
        lastFrame = backBufferHash(harness.host().getBackBuffer());
        harness.host().setObserver(nullptr);
    }
    const InputRecording recording = recorder.recording();
    EXPECT_EQ(recording.clockAtStart, kClock);
    // The quit scripted for frame 14 ends the run after 14 presented frames, and its own frame is
    // counted as the 15th.
    EXPECT_EQ(recording.frames, 15u) << "14 frames presented and the one whose pump took the quit";
    // The recorded end hash must equal the hash of the back buffer as the run left it.
    EXPECT_EQ(recording.lastFrameHash, lastFrame);
    // No input may be taken while painting; this counter must stay 0.
    EXPECT_EQ(recorder.takenWhilePainting(), 0u);
    const std::vector<RecordedInput> expected = {
        {1, Kind::KeyDown, SDLK_RETURN},
        {2, Kind::KeyUp, SDLK_RETURN},
        {3, Kind::Press, SDLK_UNKNOWN, 20, 40},
        {3, Kind::Release, SDLK_UNKNOWN, 20, 40},
        {4, Kind::Press, SDLK_UNKNOWN, 60, 80},
        {5, Kind::Drag, SDLK_UNKNOWN, 100, 120},
        {6, Kind::Release, SDLK_UNKNOWN, 100, 120},
        {7, Kind::KeyDown, SDLK_F1},
        {8, Kind::KeyDown, SDLK_RETURN},
        {9, Kind::KeyUp, SDLK_RETURN},
        {10, Kind::KeyUp, SDLK_F1},
        {12, Kind::Focus, SDLK_UNKNOWN, 0, 0, true},
        {12, Kind::Press, SDLK_UNKNOWN, 200, 600},
        {12, Kind::Release, SDLK_UNKNOWN, 200, 600},
        {14, Kind::Quit},
    };
    EXPECT_EQ(recording.events, expected);
    ASSERT_NE(std::find(recorded.begin(), recorded.end(), "pointerPressed 200,600"), recorded.end());

    std::string why;
    const std::optional<InputRecording> read = InputRecording::parse(recording.toText(), why);
    ASSERT_TRUE(read.has_value()) << why;
    HostHarness harness;
    ASSERT_TRUE(harness.replay(*read));
    ASSERT_TRUE(harness.start(&makeReplayCanvas));
    replayCanvasCalls.clear();
    harness.runFrames(read->frames);
    // Replaying in a full-size window must give the canvas the same calls in the same frames and
    // end on the same back-buffer hash.
    EXPECT_EQ(replayCanvasCalls, recorded);
    EXPECT_EQ(backBufferHash(harness.host().getBackBuffer()), lastFrame);
    replayCanvasCalls.clear();
}

} // namespace
} // namespace profile
