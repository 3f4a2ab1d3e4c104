// A new career's whole season on the sample data, headless (headless/SeasonDriver.h): from the
// season's first day-advance frame to the next season's first, with the day advance, the season's
// end, the turnover and the report, and the trace's hash of the saved state taken every day, the
// user's matches settled by the scripted player's dice. Goal: at most 2
// s on one core. Reported beside it: the frames and days of the run and the frames per second of the whole
// run and of its day advance (the frames of state 136 over the run's time); and, counted by the collector
// itself over the season: collections, gc_time_share (the part of the season's time spent inside them),
// objects_made and objects_freed; and (bench/RuntimeCounters.h) alloc_share, sampled, the part of
// the season's time spent allocating and freeing outside collections, alloc_gc_share, allocation
// and collection together, and the heaps' peaks; days_per_s, the days of the run over its time;
// fixtures, the matches simulated (simulateFixture), and fixture_share, the part of the season's
// time spent in them. The record stores' side, per save (a commit of the game folder's
// database): bytes_per_save and syncs_per_save as SQLite hands them to the file system, and
// saves; run with the programs folder on disk (/var/tmp) and on a memory file system (/dev/shm),
// the goal being the disk run at most 1.3 times the memory run. Two more runs (played, in memory,
// and played_disk, on disk) have the user's matches played through unseen by the match engine, as
// the headless command plays them: goal 8 s on one core on disk, the engine's time added to the
// season's. As in the command, nobody reads the runs' frames: the game's drawing stores no pixel.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/RuntimeCounters.h"
#include "game/screens/info/SeasonLogicServices.h"
#include "headless/SeasonDriver.h"
#include "platform/RecordDatabase.h"
#include "runtime/Application.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/Service.h"
#include "tests/support/FailingVfs.h"

namespace {

// The season logic with its simulateFixture timed: the calls and their time, collections they
// start included.
class TimedFixtures final : public game::info::SeasonLogicServices {
public:
    runtime::jint simulateFixture(const runtime::jint home, const runtime::jint away,
                                  const runtime::jboolean played, const runtime::jboolean homeBonus,
                                  const runtime::jboolean drawAllowed, const runtime::jboolean recordStats,
                                  const runtime::jint kind, const runtime::jboolean mayNote) override {
        const auto start = std::chrono::steady_clock::now();
        const runtime::jint code = SeasonLogicServices::simulateFixture(
            home, away, played, homeBonus, drawAllowed, recordStats, kind, mayNote);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++calls;
        return code;
    }
    double seconds = 0;
    std::uint64_t calls = 0;

private:
    runtime::ScopedService<game::core::SeasonScreenServices> scope{&game::core::installSeasonScreenServices,
                                                                   *this};
};

using game::headless::SeasonDriver;
using game::headless::SeasonResult;
using game::headless::SeasonStop;

constexpr std::uint32_t kSeed = 1977;
constexpr runtime::jint kTeam = 3;

// A fresh programs folder below base, removed when it goes.
class ProgramsFolder {
public:
    explicit ProgramsFolder(const std::string& base) {
        std::string pattern = base + "/tarnwick-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ProgramsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void BM_WholeSeason(benchmark::State& state, const std::string& base, const bool settleByDice) {
    runtime::setLogSink([](const std::string&) {});
    if (!std::filesystem::is_directory(base)) {
        state.SkipWithError((base + " is no folder").c_str());
        return;
    }
    std::uint64_t saves = 0;
    long long bytes = 0;
    long long syncs = 0;
    SeasonResult result;
    double playSeconds = 0;
    bench_support::RuntimeCounters counters;
    TimedFixtures fixtures;
    double fixtureSeconds = 0;
    std::uint64_t fixtureCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProgramsFolder folder(base);
        std::optional<SeasonDriver> driver(std::in_place,
                                           game::headless::SeasonOptions{.seed = kSeed,
                                                                         .team = kTeam,
                                                                         .settleByDice = settleByDice,
                                                                         .framesUnread = true,
                                                                         .programsFolder = folder.path});
        if (!driver->startCareer()) {
            state.SkipWithError(("the career did not start: " + driver->failure()).c_str());
            break;
        }
        std::optional<testing_support::FailingVfs> counting(std::in_place);
        platform::setRecordCommitObserver([&saves](const std::string&) { ++saves; });
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double fixtureSecondsBefore = fixtures.seconds;
        const std::uint64_t fixtureCallsBefore = fixtures.calls;
        counters.begin();
        result = driver->play();
        counters.end();
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fixtureSeconds += fixtures.seconds - fixtureSecondsBefore;
        fixtureCalls += fixtures.calls - fixtureCallsBefore;
        state.PauseTiming();
        platform::setRecordCommitObserver({});
        bytes += counting->bytesWritten();
        syncs += counting->syncs();
        driver.reset();
        counting.reset();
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
        state.counters["days_per_s"] = static_cast<double>(result.days) * runs / playSeconds;
        state.counters["fixture_share"] = fixtureSeconds / playSeconds;
    }
    if (runs > 0) {
        state.counters["fixtures"] = static_cast<double>(fixtureCalls) / runs;
    }
    if (saves > 0) {
        state.counters["saves"] = static_cast<double>(saves) / runs;
        state.counters["bytes_per_save"] = static_cast<double>(bytes) / static_cast<double>(saves);
        state.counters["syncs_per_save"] = static_cast<double>(syncs) / static_cast<double>(saves);
    }
    counters.report(state, playSeconds, runs);
}
BENCHMARK_CAPTURE(BM_WholeSeason, disk, std::string("/var/tmp"), true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeSeason, memory, std::string("/dev/shm"), true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeSeason, played, std::string("/dev/shm"), false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeSeason, played_disk, std::string("/var/tmp"), false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
