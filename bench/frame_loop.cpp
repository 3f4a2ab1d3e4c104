// The game's own frame loop (the canvas's run) with its real pacing, on SDL's clock, for a fixed
// number of frames on four screens left alone: the title, the main menu, the club's home screen
// at the season's start, and a watched match. Each screen is reached headless on the sample data
// under the host harness's virtual clock first; then the loop runs in real time.
//
// Counters: cpu_share, the process's CPU time per second of game time (wall time of the loop),
// and frame_ms, the loop's wall time per frame (the pacing: 50 ms). Goal: a screen at rest (the
// title, the menu, the home screen) costs at most 0.03 of a core.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/framework/Device.h"
#include "game/match/view/FrameRecorder.h"
#include "headless/HeadlessMatch.h"
#include "headless/HostHarness.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "platform/Clock.h"
#include "platform/Service.h"
#include "runtime/Application.h"
#include "runtime/Log.h"

namespace {

using game::statics;
using runtime::jint;

constexpr jint kFramesPerRun = 60;
constexpr std::uint64_t kFrameLimit = 400;
constexpr jint kQuestionWaitFrames = 4;
constexpr jint kHomeScreenState = 134;

// SDL's clock, read from where the harness's virtual clock stood, that ends the game's loop once
// it has run the frames asked for (at the first sleep after the last of them).
class PacedClock final : public platform::Clock {
public:
    PacedClock(const std::uint32_t virtualNow, const runtime::jlong stopFrame)
        : offset(virtualNow - real.ticks()), stopAt(stopFrame) {}
    std::uint32_t ticks() override { return real.ticks() + offset; }
    void delay(const std::uint32_t milliseconds) override {
        real.delay(milliseconds);
        const runtime::Application* application = runtime::Application::getInstance();
        if (!stopped && application != nullptr && application->getStaticClass() != nullptr &&
            statics()->frameCount >= stopAt) {
            statics()->gameRunning = 0;
            stopped = true;
        }
    }

private:
    platform::SdlClock real;
    std::uint32_t offset;
    runtime::jlong stopAt;
    bool stopped = false;
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the canvas's loop for kFramesPerRun frames in real time and reports its cost.
void runLoop(benchmark::State& state, profile::headless::HostHarness& harness) {
    game::Device* canvas = statics()->canvas;
    if (canvas == nullptr) {
        state.SkipWithError("no canvas");
        return;
    }
    PacedClock paced(harness.clock.now, statics()->frameCount + kFramesPerRun);
    const platform::ScopedService<platform::Clock> scope{&platform::installClock, paced};
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    canvas->run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = processCpuSeconds() - cpuStart;
    state.SetIterationTime(wall);
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["frame_ms"] = wall * 1e3 / kFramesPerRun;
}

// The sample game in a harness of its own, up to the first-run question.
struct SampleGame {
    SampleGame() {
        ready = game::headless::startOnLinkedSample(harness, root.path(), TARNWICK_SAMPLE_ROOT) &&
                game::headless::runToFirstRunQuestion(harness, kFrameLimit);
    }
    ~SampleGame() {
        if (harness.application() != nullptr) {
            harness.host().closeApplication();
        }
        runtime::Application::setStaticSetUp({});
    }
    // Presses fire after a few frames and runs until the top-level state is target.
    bool pressFireUntil(const jint target) {
        harness.runFrames(kQuestionWaitFrames);
        harness.key(harness.framesRun(), SDLK_RETURN);
        while (statics()->topState != target && harness.framesRun() < kFrameLimit) {
            harness.runFrames(1);
        }
        harness.runFrames(2);
        return statics()->topState == target;
    }

    testing_support::TemporaryRoot root;
    profile::headless::HostHarness harness;
    bool ready = false;
};

// The title, or (mainMenu) the main menu the title leads to.
void BM_FrameLoopFrontEnd(benchmark::State& state, const bool mainMenu) {
    runtime::setLogSink([](const std::string&) {});
    for (auto _ : state) {
        SampleGame sample;
        if (!sample.ready || !sample.pressFireUntil(game::core::kTopStateTitle) ||
            (mainMenu && !sample.pressFireUntil(game::core::kTopStateMenus))) {
            state.SkipWithError("the game did not reach the screen");
            break;
        }
        runLoop(state, sample.harness);
    }
}
BENCHMARK_CAPTURE(BM_FrameLoopFrontEnd, Title, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FrameLoopFrontEnd, MainMenu, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FrameLoopHomeScreen(benchmark::State& state) {
    runtime::setLogSink([](const std::string&) {});
    for (auto _ : state) {
        std::optional<game::headless::SeasonDriver> driver(
            std::in_place, game::headless::SeasonOptions{.seed = 1977, .team = 3, .settleByDice = true});
        if (!driver->startCareer()) {
            state.SkipWithError(("the career did not start: " + driver->failure()).c_str());
            break;
        }
        driver->stopBefore = [] {
            return statics()->topState == game::core::kTopStateMenus &&
                   statics()->menuState == kHomeScreenState;
        };
        driver->play();
        if (statics()->menuState != kHomeScreenState) {
            state.SkipWithError("the season did not reach the home screen");
            break;
        }
        runLoop(state, driver->harness());
    }
}
BENCHMARK(BM_FrameLoopHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FrameLoopMatch(benchmark::State& state) {
    runtime::setLogSink([](const std::string&) {});
    for (auto _ : state) {
        SampleGame sample;
        game::headless::MatchSettings settings;
        settings.skipping = false;
        game::headless::MatchResult result;
        if (sample.ready) {
            game::headless::loadHeadlessMatch(settings, result);
        }
        game::match::setFrameRecordObserver(nullptr);
        if (!result.loaded) {
            state.SkipWithError("the match did not load");
            break;
        }
        runLoop(state, sample.harness);
    }
}
BENCHMARK(BM_FrameLoopMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
