// A scope for the collector's stress mode (collecting and compacting at every allocation): the
// headless drivers bring the game up with it paused, as the start-up is the same for every run and
// costs seconds under stress; the tests' scopes build on it (tests/support/StressMode.h).
#pragma once

#include "runtime/Collector.h"

namespace testing_support {

// Sets the stress mode for its lifetime; StressMode(false) pauses it.
class StressMode {
public:
    explicit StressMode(const bool on) { runtime::setGcStress(on); }
    ~StressMode() { runtime::setGcStress(was_); }
    StressMode(const StressMode&) = delete;
    StressMode& operator=(const StressMode&) = delete;

private:
    const bool was_ = runtime::gcStress();
};

} // namespace testing_support
