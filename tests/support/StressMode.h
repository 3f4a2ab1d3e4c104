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

// The build the sanitizers check (with and without the stress mode): long cases play a shorter
// stretch there.
constexpr bool kSanitizedBuild =
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    true;
#else
    false;
#endif

} // namespace testing_support

// For a case that pauses the stress mode for its whole length (a season of frames would take hours
// collecting at every allocation): in a stressed run it would repeat the sanitizer run's case step
// for step, so it is skipped there. Its shorter companions run under stress.
#define TARNWICK_SKIP_IN_STRESSED_RUN()                                                              \
    do {                                                                                           \
        if (runtime::gcStress()) {                                                                 \
            GTEST_SKIP() << "runs with the stress mode paused: the unstressed runs play it";       \
        }                                                                                          \
    } while (false)
