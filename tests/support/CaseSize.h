// The size of a randomized or exhaustive case for the build it runs in. The optimised tree's run
// takes the full size; a step costs 10-30 times more in a checked tree (the sanitizers', or a Debug
// build), and collecting at every allocation costs 10-100 times more again. The tree is the build's
// TARNWICK_CHECKED, not the compiler's optimisation level: the optimised tree compiles its test
// code unoptimised, and its cases still run their full sizes. Each case names its three sizes
// where it declares them, and records the one it ran, under that name, as a property of its report.
//
// The sanitizer tree runs most programs once, collecting at every allocation: there a case still
// runs its checked size, a part of it (the stressed size) under stress and the rest with the stress
// mode paused, so that it covers under the sanitizers all an unstressed run would.
#pragma once

#include "runtime/Collector.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace testing_support {

// A count of steps, or a stride over items (every n-th item is checked).
struct CaseSize {
    int optimised; // the full size
    int checked;   // sanitizers, or no optimisation
    int stressed;  // of the checked steps, the part that runs collecting at every allocation
};

#ifndef TARNWICK_CHECKED
#error "the build defines TARNWICK_CHECKED (1 in a checked tree, 0 in the optimised one)"
#endif

inline bool optimisedBuild() {
    return !TARNWICK_CHECKED;
}

inline int sizeForThisBuild(const char* name, const CaseSize& size) {
    const int chosen = optimisedBuild() ? size.optimised : size.checked;
    testing::Test::RecordProperty(name, chosen);
    if (runtime::gcStress()) {
        testing::Test::RecordProperty(std::string(name) + " under stress", size.stressed);
    }
    return chosen;
}

// For a count: whether step k (from 0) runs under stress. In a stressed run, size.stressed of the
// checked steps do, spread evenly over them; the others run with the stress mode paused. Read in
// the run's mode, before the step's scope pauses it.
inline bool stressedStep(const CaseSize& size, const int k) {
    return runtime::gcStress() && size.checked > 0 && (k * size.stressed) % size.checked < size.stressed;
}

// For a stride: whether item i (a multiple of the checked stride) runs under stress. In a stressed
// run every item of the stressed stride (rounded to the checked one) does; the others run with the
// stress mode paused.
inline bool stressedItem(const CaseSize& size, const int i) {
    const int checked = size.checked > 0 ? size.checked : 1;
    const int every = size.stressed / checked > 0 ? size.stressed / checked : 1;
    return runtime::gcStress() && (i / checked) % every == 0;
}

// For points taken in rising order at a fine stride: in a stressed run the first point at or
// after every `every`-th runs under stress, the others with the mode paused.
class SparseStress {
public:
    explicit SparseStress(const int every) : every_(every > 0 ? every : 1) {}
    bool operator()(const int point) {
        if (!stressedRun_ || point < next_) {
            return false;
        }
        next_ = point + every_;
        return true;
    }

private:
    bool stressedRun_ = runtime::gcStress();
    int every_;
    int next_ = std::numeric_limits<int>::min();
};

} // namespace testing_support
