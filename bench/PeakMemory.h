// The peak resident memory of the benchmark's process, which the start-up and whole-session
// benchmarks report beside their times.
#pragma once

#include <cstdio>
#include <cstring>

namespace bench_support {

// VmHWM of /proc/self/status in MiB; 0 when it cannot be read.
inline double peakResidentMegabytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return 0;
    }
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            std::sscanf(line + 6, "%ld", &kilobytes);
        }
    }
    std::fclose(status);
    return static_cast<double>(kilobytes) / 1024.0;
}

} // namespace bench_support
