// tarnwick_season [seed [team]]: plays a new career's whole season headless on the sample data and
// prints the trace of its days, the frame and day counts, the final menu state and the wall time.
// The game's own log lines go to standard error. Exits 0 when the next season was reached, 1 when
// the run failed and 2 on a bad command line.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/Log.h"
#include "tests/season/SeasonDriver.h"

namespace {

// A whole decimal number within [0, limit]; false for anything else.
bool parseNumber(const char* text, const unsigned long long limit, unsigned long long& value) {
    if (text == nullptr || *text < '0' || *text > '9') {
        return false;
    }
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *end == '\0' && value <= limit;
}

} // namespace

int main(int argc, char** argv) {
    game::headless::SeasonOptions options;
    unsigned long long value = 0;
    if (argc > 3 || (argc > 1 && !parseNumber(argv[1], 0xFFFFFFFFu, value))) {
        std::fprintf(stderr, "usage: %s [seed [team]]  (seed 0..4294967295, team 0..259)\n", argv[0]);
        return 2;
    }
    options.seed = static_cast<std::uint32_t>(value);
    if (argc > 2) {
        if (!parseNumber(argv[2], 259, value)) {
            std::fprintf(stderr, "usage: %s [seed [team]]  (seed 0..4294967295, team 0..259)\n", argv[0]);
            return 2;
        }
        options.team = static_cast<runtime::jint>(value);
    }
    runtime::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

    const auto start = std::chrono::steady_clock::now();
    game::headless::SeasonResult result;
    {
        game::headless::SeasonDriver driver(options);
        result = driver.play();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    std::printf("seed %u team %d\n", options.seed, options.team);
    for (const game::headless::DayRecord& day : result.trace) {
        std::printf("%s\n", game::headless::formatDay(day).c_str());
    }
    std::printf("frames %" PRIu64 "\n", result.frames);
    std::printf("day-advance frames %" PRIu64 "\n", result.advanceFrames);
    std::printf("days %" PRIu64 "\n", result.days);
    std::printf("final state %d (%d-%02d-%d)\n", result.finalState, result.finalYear, result.finalMonth,
                result.finalMatchDay);
    std::printf("generator steps %" PRId64 "\n", result.generatorSteps);
    std::printf("stop %s\n", game::headless::describeStop(result).c_str());
    std::printf("wall time %.3f s\n", wall.count());
    return result.stop == game::headless::SeasonStop::NextSeason ? 0 : 1;
}
