// The benchmarks' main: the benchmark library's flags, and the project's --help and --version; an
// argument neither takes is refused with one line and exit 2 before anything runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tools/CommandLine.h"

// Looks for --help and --version among all the arguments before the library reads them, so either
// one answers and ends the run even when other flags stand beside it.
int main(int argc, char** argv) {
    namespace cl = tools::command_line;
    // The name after the last '/': "bench/heap" gives "heap"; with no '/', npos + 1 wraps to 0 and
    // the whole argv[0] is kept.
    const std::string program = std::string(argv[0]).substr(std::string(argv[0]).find_last_of('/') + 1);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::printf(
                "usage: %s [--benchmark_filter=REGEX] [--benchmark_format=console|json|csv] [...]\n"
                "Runs the benchmarks of this program and prints their times and counters (bench/, one\n"
                "program per file). The --benchmark_* flags are the benchmark library's: --help lists\n"
                "them below. Exit status: 0 when the benchmarks ran; 2 for a command line that is not "
                "one.\n\n",
                program.c_str());
            // Flushed so the project's usage lines are out before the library's flag list follows.
            std::fflush(stdout);
            benchmark::PrintDefaultHelp();
            return 0;
        }
        if (argument == "--version") {
            return cl::printVersion(program.c_str());
        }
    }
    // Initialize removes the flags it takes from argv and lowers argc, so whatever remains past
    // argv[0] is taken by neither.
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        // Only the first leftover is named: one starting with '-' is called an option, anything
        // else an argument.
        return cl::refuse(program.c_str(), std::string(argv[1]).rfind('-', 0) == 0
                                               ? "unknown option '" + std::string(argv[1]) + "'"
                                               : "unexpected argument '" + std::string(argv[1]) + "'");
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
