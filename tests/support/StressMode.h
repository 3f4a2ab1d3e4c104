// Scopes for the collector's stress mode (collecting and compacting at every allocation).
//
// Fixtures bring their runtime or game up with stress paused: the bring-up is the same for every
// case and costs seconds under stress, and the cases about the bring-up itself ask for it under
// stress. The case's own steps run in the mode the run chose. A case that switches the mode puts
// it back, so that the next case of the same process runs in the run's mode too.
#pragma once

#include "headless/StressMode.h"
#include "runtime/Collector.h"

#include <gtest/gtest.h>

namespace testing_support {

// The build the sanitizers check (with and without the stress mode), or any other checked tree
// (the build's TARNWICK_CHECKED): long cases play a shorter stretch there.
#ifndef TARNWICK_CHECKED
#error "the build defines TARNWICK_CHECKED (1 in a checked tree, 0 in the optimised one)"
#endif
constexpr bool kSanitizedBuild = TARNWICK_CHECKED;

} // namespace testing_support

// For a case that runs with the stress mode paused for its whole length (a season of frames would
// take hours collecting at every allocation). The sanitizer tree runs most programs once, stressed:
// there the case plays as an unstressed run would, so that it still runs whole under the
// sanitizers; its shorter companions play under stress. Declares a scope that lasts to the end of
// the case's body.
#define TARNWICK_UNSTRESSED_CASE() const testing_support::StressMode tarnwickUnstressedCase(false)

namespace testing_support {

// Runs step in the run's stress mode and, in a stressed run, once more with the mode paused: for a
// case whose checks differ between the modes, so that the stressed run (the only one of most
// programs under the sanitizers) checks both.
template <typename Step> void inEachStressMode(Step&& step) {
    step();
    if (runtime::gcStress() && !::testing::Test::HasFatalFailure()) {
        const StressMode paused(false);
        step();
    }
}

} // namespace testing_support
