// A path as the handset's setup library holds it: 16-bit characters with '\' separators, in a
// buffer of 260 units with its terminator (the handset's longest path). Text that would not fit
// is never written, so a path that is too long is refused instead of cut or overrun.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Utf8.h"

namespace installer {

class PathBuffer {
public:
    // Units of the buffer, the terminator included.
    static constexpr std::size_t kCapacity = 260;

    // Appends text; false, with the path unchanged, when it would not fit with the terminator.
    bool append(const std::u16string_view text) {
        if (text.size() >= kCapacity - length) {
            return false;
        }
        text.copy(units.data() + length, text.size());
        length += text.size();
        units[length] = u'\0';
        return true;
    }
    // True when part occurs anywhere in the path, letter case included.
    bool contains(const std::u16string_view part) const {
        return view().find(part) != std::u16string_view::npos;
    }
    // The characters, without the terminator.
    std::u16string_view view() const { return {units.data(), length}; }
    // The path in UTF-8, the form the platform layer takes.
    std::string utf8() const { return platform::utf16ToUtf8(units.data(), length); }

private:
    std::array<char16_t, kCapacity> units{};
    std::size_t length = 0;
};

} // namespace installer
