// The whole scripted session on the sample data, headless under the host harness: the recorded run
// (tests/fixtures/session/session.txt) replayed from the program's start to its quit, then the
// program started again on the same folder, the career continued
// and its season played to the next one by the season driver's player. Reported: the wall time of
// the whole, its frames, and the peak resident memory of the process (counter peak_rss_MB; goal
// at most 64 MB for the whole session).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench/PeakMemory.h"
#include "headless/HeadlessMatch.h"
#include "headless/HostHarness.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "runtime/Application.h"
#include "runtime/Log.h"
#include "tests/support/InputRecording.h"

namespace {

using profile::headless::HostHarness;
using profile::testing::InputRecording;

void BM_WholeSession(benchmark::State& state) {
    runtime::setLogSink([](const std::string&) {});
    std::string why;
    const std::optional<InputRecording> recording =
        InputRecording::load(std::string(TARNWICK_FIXTURES_DIR) + "/session/session.txt", why);
    if (!recording) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        const testing_support::TemporaryRoot programs;
        std::uint64_t frames = 0;
        {
            HostHarness harness;
            if (!harness.replay(*recording) ||
                !game::headless::startOnLinkedSample(harness, programs.path(), TARNWICK_SAMPLE_ROOT)) {
                state.SkipWithError("the recorded run did not start");
                return;
            }
            harness.runFrames(recording->frames);
            frames += harness.framesRun();
            harness.host().closeApplication();
            runtime::Application::setStaticSetUp({});
        }
        {
            game::headless::SeasonDriver driver({.seed = recording->clockAtStart + 1,
                                                 .frameLimit = 12000,
                                                 .settleByDice = true,
                                                 .programsFolder = programs.path()});
            if (!driver.continueCareer()) {
                state.SkipWithError(driver.failure().c_str());
                return;
            }
            const game::headless::SeasonResult season = driver.play();
            if (season.stop != game::headless::SeasonStop::NextSeason) {
                state.SkipWithError(game::headless::describeStop(season).c_str());
                return;
            }
            frames += driver.harness().framesRun();
        }
        state.counters["frames"] = static_cast<double>(frames);
    }
    state.counters["peak_rss_MB"] = bench_support::peakResidentMegabytes();
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
