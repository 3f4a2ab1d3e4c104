// The hand-played recording: the real program, in a real window on a virtual display, driven by
// key presses and mouse clicks from outside it (scripts/record-hand-played.sh), recorded its own
// input (TARNWICK_RECORD_INPUT): the first-run question answered by a click, the title, the main
// menu, a new career (the career pop-up, the new-career menu, the manager profile, the club
// chooser's league and club grids), the career's loading and season report, the home screen with
// the guide's four entries opened and left, the days advanced to the first match day's news, then
// the home screen's exit question, leaving the career unsaved, and the main menu's quit question
// answered yes. Replayed here by a fresh runtime on the sample data, it covers the host's event
// path as a player meets it: five screens are pinned by golden images, the last frame is the very
// picture the real run ended on (the recording's `end` hash), and no stand-in of an operation not
// built logs an "interim:" line. The whole recording replays in every run; the collector's stress
// mode is paused over the front end (which the scripted session replays under it) up to the home
// screen.
//
// The replay follows the program's own loop where the headless host's frames leave it out: the
// host's first pump, before the first frame, waits 5 ms (the harness's frame pumps 2), and the
// game loop counts its passes (frameCount, which blinking cursors read) after each frame.
//
// After a new recording, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/session_tests --gtest_filter='HandPlayedTest.*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "headless/HeadlessMatch.h"
#include "headless/HostHarness.h"
#include "headless/TemporaryRoot.h"
#include "profile/InputRecording.h"
#include "runtime/Application.h"
#include "tests/runtime/LogCapture.h"
#include "tests/session/ScreenCheck.h"
#include "tests/session/SessionSupport.h"
#include "tests/support/StressMode.h"

namespace game::hand_played {
namespace {

using profile::InputRecording;
using profile::headless::HostHarness;
using runtime::jint;

constexpr const char* kRecording = "/session/hand_played.txt";

// The program's first pump waits this much longer than a harness frame's.
constexpr std::uint32_t kFirstPumpExtra = 5 - 2;

// Menu states of the screens pinned.
constexpr jint kMainMenu = 32;
constexpr jint kCareerStart = 36;
constexpr jint kHomeState = 134;
constexpr jint kClubGrid = 1;
// A screen is pinned once its first frames (which take no input) have run.
constexpr jint kSettledFrames = 4;

bool inMenu(const GameStatics* const s, const jint state) {
    return s->topState == core::kTopStateMenus && s->menuState == state && s->framesInState >= kSettledFrames;
}

// The run's screens.
std::vector<game::testing::SessionCheckpoint> checkpoints() {
    return {
        {"session/hand_played_main_menu.png",
         [](const GameStatics* s) { return inMenu(s, kMainMenu) && s->popupActive == 0; }},
        {"session/hand_played_club_chooser_clubs.png",
         [](const GameStatics* s) { return inMenu(s, kCareerStart) && s->chooserLevel == kClubGrid; }},
        {"session/hand_played_home_screen.png",
         [](const GameStatics* s) { return inMenu(s, kHomeState) && s->noticeActive == 0; }},
        // The home screen's exit question opens on one frame and is painted on the next.
        {"session/hand_played_exit_question.png",
         [](const GameStatics* s) { return inMenu(s, kHomeState) && s->secondPopupActive != 0; }, 2},
        // Leaving the career without saving opens the main menu with its quit question.
        {"session/hand_played_quit_question.png",
         [](const GameStatics* s) { return inMenu(s, kMainMenu) && s->secondPopupActive != 0; }},
    };
}

std::string hex(const std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

TEST(HandPlayedTest, TheRealProgramsRunReplaysToItsLastFrame) {
    std::string why;
    const std::optional<InputRecording> recording =
        InputRecording::load(std::string(TARNWICK_FIXTURES_DIR) + kRecording, why);
    ASSERT_TRUE(recording.has_value()) << why;
    ASSERT_TRUE(recording->lastFrameHash.has_value()) << "the recording holds no last frame's hash";

    runtime::LogCapture log;
    const testing_support::TemporaryRoot programs;
    game::testing::SessionCheckpoints pins(checkpoints());
    std::uint64_t frames = 0;
    std::uint64_t lastFrame = 0;
    {
        const game::session::ScreenCheck screens("session/hand_played_screen_allowances.txt");
        HostHarness harness;
        ASSERT_TRUE(harness.replay(*recording));
        std::optional<testing_support::StressMode> stressPaused;
        stressPaused.emplace(false);
        ASSERT_TRUE(game::headless::startOnLinkedSample(harness, programs.path(), TARNWICK_SAMPLE_ROOT));
        harness.beforeEachFrame([&harness](const std::uint64_t frame) {
            if (frame == 0) {
                harness.clock.advance(kFirstPumpExtra);
            }
        });
        harness.afterEachFrame([&harness, &pins](std::uint64_t) {
            if (harness.application() == nullptr) {
                return; // the run's quit closed it
            }
            ++statics()->frameCount;
            pins.afterFrame(statics());
        });
        // The front end, which the scripted session replays under the collector's stress mode
        // already, runs without it up to the home screen; the home screen, the days and the quit
        // run in the run's mode.
        while (harness.framesRun() < recording->frames && harness.application() != nullptr &&
               !inMenu(statics(), kHomeState)) {
            harness.runFrames(1);
        }
        stressPaused.reset();
        harness.runFrames(recording->frames - harness.framesRun());
        harness.beforeEachFrame({});
        harness.afterEachFrame({});
        frames = harness.framesRun();
        lastFrame = profile::backBufferHash(harness.host().getBackBuffer());
        screens.expectOnlyAllowed(true);
        // The quit question's yes ended the real run's game loop after this frame.
        EXPECT_EQ(statics()->gameRunning, 0) << "the run does not end by the game's own quit";
        harness.host().closeApplication();
        runtime::Application::setStaticSetUp({});
    }
    EXPECT_EQ(frames, recording->frames);
    EXPECT_EQ(hex(lastFrame), hex(*recording->lastFrameHash))
        << "the replay's last frame is not the real run's";
    for (const std::string& golden : pins.missed()) {
        ADD_FAILURE() << golden << " was never reached in " << frames << " frames";
    }
    for (const std::string& line : log.lines) {
        EXPECT_NE(line.rfind("interim: ", 0), 0u) << line;
    }
}

} // namespace
} // namespace game::hand_played
