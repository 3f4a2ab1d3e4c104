// FNV-1a, 64 bits: the hash the headless match and season traces print and compare.
#pragma once

#include <cstdint>

namespace testing_support {

inline constexpr std::uint64_t kFnv1aOffset = 14695981039346656037ULL;

// The hash so far, with one more byte.
inline std::uint64_t fnv1aByte(const std::uint64_t hash, const std::uint8_t byte) {
    return (hash ^ byte) * 1099511628211ULL;
}

} // namespace testing_support
