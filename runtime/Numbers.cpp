// Decimal text, Integer::toString and Integer::parseInt.
#include "runtime/Numbers.h"

#include <algorithm>
#include <cstdint>

#include "runtime/CheckFailed.h"
#include "runtime/String.h"

namespace runtime {

namespace {

// "00" to "99": two digits a division by 100.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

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

template <typename Unit> jint formatDecimalInto(const jlong value, Unit* text) {
    // The magnitude of the most negative value fits the unsigned type.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const jint sign = value < 0 ? 1 : 0;
    const jint length = sign + decimalDigits(magnitude);
    text[0] = '-';
    // Digits are written from the last one back, two at a time; 32-bit steps once the value fits.
    jint at = length;
    while (magnitude > UINT32_MAX) {
        const std::uint64_t pair = (magnitude % 100) * 2;
        magnitude /= 100;
        at -= 2;
        text[at] = static_cast<Unit>(kDigitPairs[pair]);
        text[at + 1] = static_cast<Unit>(kDigitPairs[pair + 1]);
    }
    auto small = static_cast<std::uint32_t>(magnitude);
    while (small >= 100) {
        const std::uint32_t pair = (small % 100) * 2;
        small /= 100;
        at -= 2;
        text[at] = static_cast<Unit>(kDigitPairs[pair]);
        text[at + 1] = static_cast<Unit>(kDigitPairs[pair + 1]);
    }
    if (small >= 10) {
        text[at - 2] = static_cast<Unit>(kDigitPairs[small * 2]);
        text[at - 1] = static_cast<Unit>(kDigitPairs[small * 2 + 1]);
    } else {
        text[at - 1] = static_cast<Unit>('0' + small);
    }
    return length;
}

jint formatDecimal(const jlong value, char* text) {
    return formatDecimalInto(value, text);
}

jint formatDecimal(const jlong value, jchar* text) {
    return formatDecimalInto(value, text);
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
