// A new career's whole season on the sample data, headless (tests/season/SeasonDriver.h): from the
// season's first day-advance frame to the next season's first, with the day advance, the season's
// end, the turnover and the report, and the trace's hash of the saved state taken every day. Goal: at most 5 s on one core. Reported beside it: the
// frames and days of the run and the frames per second of the whole run and of its day advance
// (the frames of state 136 over the run's time); and, counted by the collector itself over the
// season: collections, gc_time_share (the part of the season's time spent inside them),
// objects_made and objects_freed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "runtime/Application.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "tests/season/SeasonDriver.h"

namespace {

using game::headless::SeasonDriver;
using game::headless::SeasonResult;
using game::headless::SeasonStop;

constexpr std::uint32_t kSeed = 1977;
constexpr runtime::jint kTeam = 3;

runtime::CollectionStats collectionStats() {
    const runtime::Application* application = runtime::Application::getInstance();
    return application != nullptr && application->objectManager != nullptr
               ? application->objectManager->collectionStats()
               : runtime::CollectionStats{};
}

void BM_WholeSeason(benchmark::State& state) {
    runtime::setLogSink([](const std::string&) {});
    SeasonResult result;
    double playSeconds = 0;
    runtime::CollectionStats counted;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<SeasonDriver> driver(
            std::in_place, game::headless::SeasonOptions{.seed = kSeed, .team = kTeam});
        if (!driver->startCareer()) {
            state.SkipWithError(("the career did not start: " + driver->failure()).c_str());
            break;
        }
        const runtime::CollectionStats before = collectionStats();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        result = driver->play();
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        const runtime::CollectionStats after = collectionStats();
        counted.collections += after.collections - before.collections;
        counted.nanoseconds += after.nanoseconds - before.nanoseconds;
        counted.objectsMade += after.objectsMade - before.objectsMade;
        counted.objectsFreed += after.objectsFreed - before.objectsFreed;
        driver.reset();
        state.ResumeTiming();
        if (result.stop != SeasonStop::NextSeason) {
            state.SkipWithError(game::headless::describeStop(result).c_str());
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(result.frames);
    state.counters["days"] = static_cast<double>(result.days);
    if (playSeconds > 0) {
        state.counters["frames_per_s"] = static_cast<double>(result.frames) * runs / playSeconds;
        state.counters["advance_frames_per_s"] = static_cast<double>(result.advanceFrames) * runs / playSeconds;
        state.counters["gc_time_share"] = static_cast<double>(counted.nanoseconds) * 1e-9 / playSeconds;
    }
    if (runs > 0) {
        state.counters["collections"] = static_cast<double>(counted.collections) / runs;
        state.counters["objects_made"] = static_cast<double>(counted.objectsMade) / runs;
        state.counters["objects_freed"] = static_cast<double>(counted.objectsFreed) / runs;
    }
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
