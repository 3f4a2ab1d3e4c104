// A new career's whole season on the sample data, headless (tests/season/SeasonDriver.h): from the
// season's first day-advance frame to the next season's first, with the day advance, the season's
// end, the turnover and the report, and the trace's hash of the saved state taken every day. Goal: at most 5
// s on one core. Reported beside it: the frames and days of the run and the frames per second of the whole
// run and of its day advance (the frames of state 136 over the run's time); and, counted by the collector
// itself over the season: collections, gc_time_share (the part of the season's time spent inside them),
// objects_made and objects_freed; and (bench/RuntimeCounters.h) alloc_share, sampled, the part of
// the season's time spent allocating and freeing outside collections, alloc_gc_share, allocation
// and collection together, and the heaps' peaks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "bench/RuntimeCounters.h"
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

void BM_WholeSeason(benchmark::State& state) {
    runtime::setLogSink([](const std::string&) {});
    SeasonResult result;
    double playSeconds = 0;
    bench_support::RuntimeCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<SeasonDriver> driver(std::in_place,
                                           game::headless::SeasonOptions{.seed = kSeed, .team = kTeam});
        if (!driver->startCareer()) {
            state.SkipWithError(("the career did not start: " + driver->failure()).c_str());
            break;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        counters.begin();
        result = driver->play();
        counters.end();
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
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
        state.counters["advance_frames_per_s"] =
            static_cast<double>(result.advanceFrames) * runs / playSeconds;
    }
    counters.report(state, playSeconds, runs);
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
