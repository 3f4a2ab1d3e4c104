// Comparing names without regard to ASCII letter case, as the handset's file system and registry
// compared them.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The lower-case form of an ASCII capital; every other byte as it is.
inline char foldAsciiCase(const char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when a and b differ at most in the case of ASCII letters.
inline bool equalIgnoringAsciiCase(const std::string_view a, const std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAsciiCase(a[i]) != foldAsciiCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace platform
