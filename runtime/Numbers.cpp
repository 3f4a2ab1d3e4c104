// Decimal text, Integer::toString and Integer::parseInt.
#include "runtime/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "runtime/CheckFailed.h"
#include "runtime/String.h"

namespace runtime {

namespace {

// "00" to "99" in the unit type, so that two digits are one store (a division by 100 gives
// both).
template <typename Unit> struct DigitPairs { Unit units[100][2]; };
template <typename Unit> constexpr DigitPairs<Unit> makeDigitPairs() {
    DigitPairs<Unit> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs.units[i][0] = static_cast<Unit>('0' + i / 10);
        pairs.units[i][1] = static_cast<Unit>('0' + i % 10);
    }
    return pairs;
}
template <typename Unit> constexpr DigitPairs<Unit> kDigitPairs = makeDigitPairs<Unit>();

// Writes the two digits of pair (0..99) at text.
template <typename Unit>
[[gnu::always_inline]] inline void putPair(Unit* const text, const std::uint32_t pair) {
    std::memcpy(text, kDigitPairs<Unit>.units[pair], sizeof(kDigitPairs<Unit>.units[pair]));
}

// Powers of ten from 10^0 to 10^19.
constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

jint decimalDigits(const std::uint64_t magnitude) {
    if (magnitude < 10) {
        return 1;
    }
    // The bit length times log10(2) (1233 / 4096) is the power of ten at or just below the
    // value; one compare settles which.
    const auto bits = static_cast<std::uint32_t>(64 - __builtin_clzll(magnitude));
    const std::uint32_t power = bits * 1233 >> 12;
    return static_cast<jint>(power) + (magnitude >= kPowersOfTen[power] ? 1 : 0);
}

} // namespace

// The text when it is shorter than room units, else nothing and -1.
template <typename Unit> jint formatDecimalInto(const jlong value, Unit* text, const jint room) {
    // The magnitude of the most negative value fits the unsigned type.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const jint sign = value < 0 ? 1 : 0;
    const jint length = sign + decimalDigits(magnitude);
    if (length >= room) {
        return -1;
    }
    text[0] = '-';
    // Digits are written from the last one back, two at a time; 32-bit steps once the value fits.
    Unit* at = text + length;
    while (magnitude > UINT32_MAX) {
        const auto pair = static_cast<std::uint32_t>(magnitude % 100);
        magnitude /= 100;
        at -= 2;
        putPair(at, pair);
    }
    auto small = static_cast<std::uint32_t>(magnitude);
    while (small >= 100) {
        const std::uint32_t pair = small % 100;
        small /= 100;
        at -= 2;
        putPair(at, pair);
    }
    if (small >= 10) {
        putPair(at - 2, small);
    } else {
        at[-1] = static_cast<Unit>('0' + small);
    }
    return length;
}

jint formatDecimal(const jlong value, char* text) {
    return formatDecimalInto(value, text, kMaxDecimalLength + 1);
}

jint formatDecimal(const jlong value, jchar* text) {
    return formatDecimalInto(value, text, kMaxDecimalLength + 1);
}

jint formatDecimalShorterThan(const jlong value, jchar* text, const jint room) {
    return formatDecimalInto(value, text, room);
}

} // namespace runtime

namespace runtime::Integer {

namespace {

bool isSpace(const unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

String* toString(const jint value) {
    return String::valueOfInt(value);
}

jint parseInt(String* str) {
    if (str == nullptr) {
        checkFailed("parseInt null");
        return 0;
    }
    // The text the handset converted was the low bytes of the characters, so a character
    // whose low byte is 0 ends it.
    const jint n = str->length();
    const auto byteAt = [str](const jint i) { return static_cast<unsigned char>(str->chars[i] & 0xFF); };
    jint i = 0;
    while (i < n && isSpace(byteAt(i))) {
        ++i;
    }
    bool negative = false;
    if (i < n && (byteAt(i) == '+' || byteAt(i) == '-')) {
        negative = byteAt(i) == '-';
        ++i;
    }
    // Accumulate the magnitude, saturating just past the 32-bit range.
    constexpr jlong kLimit = jlong{1} << 31;
    jlong magnitude = 0;
    for (; i < n && byteAt(i) >= '0' && byteAt(i) <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (byteAt(i) - '0'), kLimit);
    }
    if (negative) {
        return static_cast<jint>(-magnitude);
    }
    return static_cast<jint>(std::min(magnitude, kLimit - 1));
}

} // namespace runtime::Integer
