// Free physical memory from /proc/meminfo or sysinfo.
#include "platform/MemoryStatus.h"

#include <sys/sysinfo.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Service.h"

namespace platform {

namespace {

ServiceSlot<MemoryStatus, SystemMemoryStatus>& memoryStatusSlot() {
    static ServiceSlot<MemoryStatus, SystemMemoryStatus> instance;
    return instance;
}

// The colon is part of the key, so only the exact field name matches at the start of a line.
constexpr char kMemAvailableKey[] = "MemAvailable:";
constexpr std::uint64_t kBytesPerKilobyte = 1024;

} // namespace

// The first line starting with the key decides. Returns 0 when there is no such line, no digits
// follow, or the byte count would overflow 64 bits; strtoull skips the spaces before the number.
// "MemAvailable:   2048 kB" gives 2048 * 1024 = 2097152.
std::uint64_t parseMemAvailable(const std::string& meminfo) {
    std::istringstream lines(meminfo);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(kMemAvailableKey, 0) != 0) {
            continue;
        }
        // The value is in kilobytes: "MemAvailable:   12345678 kB".
        const char* digits = line.c_str() + sizeof kMemAvailableKey - 1;
        char* end = nullptr;
        const unsigned long long kilobytes = std::strtoull(digits, &end, 10);
        if (end == digits || kilobytes > std::numeric_limits<std::uint64_t>::max() / kBytesPerKilobyte) {
            return 0;
        }
        return kilobytes * kBytesPerKilobyte;
    }
    return 0;
}

// Falls back to sysinfo's freeram, counted in units of mem_unit bytes, when /proc/meminfo is
// missing or parses to 0. When both fail it reports the largest value, which is never below any
// requirement.
std::uint64_t SystemMemoryStatus::availablePhysical() {
    std::ifstream file("/proc/meminfo");
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (const std::uint64_t bytes = parseMemAvailable(text.str()); bytes != 0) {
            return bytes;
        }
    }
    struct sysinfo info = {};
    if (sysinfo(&info) == 0) {
        return static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
    }
    return std::numeric_limits<std::uint64_t>::max();
}

MemoryStatus& memoryStatus() {
    return memoryStatusSlot().get();
}

MemoryStatus* installMemoryStatus(MemoryStatus* const replacement) {
    return memoryStatusSlot().install(replacement);
}

} // namespace platform
