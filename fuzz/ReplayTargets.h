// The fuzz targets of the replay program, by name: the build writes the table from the files of
// fuzz/targets/.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzing {

struct ReplayTarget {
    const char* name; // null after the last target
    int (*input)(const std::uint8_t* data, std::size_t size);
};

extern const ReplayTarget kReplayTargets[];

} // namespace fuzzing
