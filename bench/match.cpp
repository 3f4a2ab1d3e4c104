// A whole match of the sample data played headless, both teams managed by the computer: the
// match alone is timed, from its first frame to the final whistle (the match load runs outside
// the timed region). Goal: at most 0.5 s a match on one core. Two cases: the match as a game in a
// window plays it (its direct paints drawn into the back buffer), and the match as the headless
// tarnwick_match plays it, its frames storing no pixels (Unread): the cost of painting is the
// difference.
//
// Counters: ticks and frames of the match, and gc_share, the part of the match's time that the
// per-frame collection takes, estimated as the frames times the pause of a full collection on the
// heap the match leaves; and, counted by the collector itself over the match: collections (its
// collections), gc_time_share (the part of the match's time spent inside them), objects_made and
// objects_freed; and (bench/RuntimeCounters.h) alloc_share, sampled, the part of the match's time
// spent allocating and freeing outside collections, alloc_gc_share, allocation and collection
// together, and the heaps' peaks.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/RuntimeCounters.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Application.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"

namespace {

using game::headless::MatchResult;
using game::headless::MatchSettings;

constexpr int kCollectionSamples = 20;

double collectionSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCollectionSamples; ++i) {
        runtime::System::gc();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kCollectionSamples;
}

// framesUnread: the match as tarnwick_match plays it, its frames storing no pixels; else the
// match as a game in a window plays it, its direct paints drawn into the back buffer.
void playWholeMatch(benchmark::State& state, const bool framesUnread) {
    game::headless::HeadlessGame game(TARNWICK_SAMPLE_ROOT, framesUnread);
    if (!game.ready()) {
        state.SkipWithError("the game does not start on the sample data");
        return;
    }
    MatchSettings settings;
    // The trace's hash of the records is the test driver's, not the match's.
    settings.hashRecords = false;
    settings.framesUnread = framesUnread;
    double ticks = 0;
    double frames = 0;
    double matchSeconds = 0;
    double collectionShare = 0;
    bench_support::RuntimeCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        MatchResult result;
        game::headless::loadHeadlessMatch(settings, result);
        if (!result.loaded) {
            state.SkipWithError("the match does not load");
            break;
        }
        const int loadFrames = result.frames;
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        counters.begin();
        game::headless::playLoadedMatch(settings, result);
        counters.end();
        state.PauseTiming();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        ticks += static_cast<double>(result.ticks);
        frames += result.frames - loadFrames;
        matchSeconds += spent.count();
        collectionShare += collectionSeconds() * (result.frames - loadFrames) / spent.count();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["ticks"] = ticks / n;
        state.counters["frames"] = frames / n;
        state.counters["gc_share"] = collectionShare / n;
        state.counters["match_s"] = matchSeconds / n;
    }
    counters.report(state, matchSeconds, n);
}

void BM_WholeMatchHeadless(benchmark::State& state) {
    playWholeMatch(state, false);
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WholeMatchUnread(benchmark::State& state) {
    playWholeMatch(state, true);
}
BENCHMARK(BM_WholeMatchUnread)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
