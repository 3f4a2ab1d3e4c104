// Decimal text, Integer::toString, Integer::parseInt and the Math routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/Numbers.h"
#include "runtime/String.h"
#include "tests/runtime/StringTestSupport.h"

namespace runtime {
namespace {

using NumbersTest = StringsFixture;

// Values in range as Java's Integer.toString and Integer.parseInt give them
// (tests/fixtures/strings/JavaReference.java).
TEST_F(NumbersTest, ToStringIsTheDecimalText) {
    // Each case pairs a value with the text that both Integer::toString and String::valueOfInt
    // must give. kIntMin is included because its magnitude has no jint, so its text cannot come
    // from negating it and formatting the positive value.
    const struct {
        jint value;
        std::u16string expected;
    } cases[] = {
        {0, u"0"},
        {7, u"7"},
        {-5, u"-5"},
        {42, u"42"},
        {2147483647, u"2147483647"},
        {kIntMin, u"-2147483648"},
        {1000000, u"1000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(units(Integer::toString(c.value)), c.expected) << c.value;
        String* text = String::valueOfInt(c.value);
        EXPECT_EQ(units(text), c.expected) << c.value;
        // The String from valueOfInt must also hold a zero unit just past its last character, so
        // its chars can be read as a terminated string.
        EXPECT_EQ(text->chars[text->length()], 0) << c.value;
    }
}

TEST(FormatDecimalTest, WritesWhatPrintfWrites) {
    const jlong cases[] = {0,
                           7,
                           -7,
                           9,
                           10,
                           -10,
                           99,
                           100,
                           2147483647,
                           -2147483648LL,
                           1000000000000000000LL,
                           -999999999999999999LL,
                           INT64_MAX,
                           INT64_MIN};
    // The fixed cases are copied into a vector so the loop below can append the values where the
    // length changes.
    std::vector<jlong> values(std::begin(cases), std::end(cases));
    // Every change of length: each power of ten, one below it and one above, of both signs.
    for (jlong power = 1; power <= INT64_MAX / 10; power *= 10) {
        // For power 100 this adds 99, 100, 101 and 999, the last being the largest value of that
        // length. The loop bound keeps power * 10 from overflowing.
        for (const jlong value : {power - 1, power, power + 1, power * 10 - 1}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    for (const jlong value : values) {
        char text[kMaxDecimalLength + 1] = {};
        const jint length = formatDecimal(value, text);
        char expected[32];
        const int expectedLength =
            std::snprintf(expected, sizeof expected, "%lld", static_cast<long long>(value));
        EXPECT_EQ(length, expectedLength) << expected;
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), expected);
        // In 16-bit units, and only into room for it and a terminator.
        const std::u16string expectedUnits(expected, expected + expectedLength);
        // The buffer is filled with '#' first, so any unit written past the digits shows up in the
        // comparisons below.
        jchar units[kMaxDecimalLength + 1];
        std::fill(std::begin(units), std::end(units), jchar{'#'});
        EXPECT_EQ(formatDecimal(value, units), expectedLength);
        EXPECT_EQ(std::u16string(units, units + expectedLength), expectedUnits);
        std::fill(std::begin(units), std::end(units), jchar{'#'});
        // A limit equal to the text's length is refused with -1, and the whole buffer must still
        // be '#'. For -10, whose text has 3 units, a limit of 3 gives -1, while a limit of 4 gives
        // 3 and leaves "-10#".
        EXPECT_EQ(formatDecimalShorterThan(value, units, expectedLength), -1) << expected;
        EXPECT_EQ(std::u16string(units, units + kMaxDecimalLength + 1),
                  std::u16string(kMaxDecimalLength + 1, u'#'));
        EXPECT_EQ(formatDecimalShorterThan(value, units, expectedLength + 1), expectedLength);
        EXPECT_EQ(std::u16string(units, units + expectedLength + 1), expectedUnits + u"#");
    }
}

TEST_F(NumbersTest, ParseIntReadsLikeAtoi) {
    const struct {
        std::u16string input;
        jint expected;
    } cases[] = {
        // Java gives the same for these.
        {u"42", 42},
        {u"-7", -7},
        {u"+5", 5},
        {u"007", 7},
        {u"0", 0},
        {u"2147483647", 2147483647},
        {u"-2147483648", kIntMin},
        {u"-0", 0},
        // The handset's conversion: leading blanks, trailing text, no digits, saturation.
        {u"  42ab", 42},
        {u"\t\n\v\f\r 9", 9},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u"+-3", 0},
        {u"- 3", 0},
        {u"2147483648", 2147483647},
        {u"99999999999999999999", 2147483647},
        {u"-2147483649", kIntMin},
        {u"-99999999999999999999", kIntMin},
        // Characters count by their low byte: U+0131 reads as '1', U+0100 ends the text.
        {u"\u0131\u0132", 12},
        {u"4\u01002", 4},
    };
    // The input is narrowed unit by unit into a std::string only to label a failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(Integer::parseInt(make(c.input)), c.expected)
            << std::string(c.input.begin(), c.input.end());
    }
    // None of the inputs above, not even the malformed ones, may write to the log. Only a null
    // String is logged, and it reads as 0.
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(Integer::parseInt(nullptr), 0);
    EXPECT_TRUE(logged("parseInt null"));
}

TEST(MathTest, AbsMaxMin) {
    // The static_assert shows that Math::abs works at compile time, and that it gives the most
    // negative int back unchanged, since that value has no positive counterpart.
    static_assert(Math::abs(kIntMin) == kIntMin);
    EXPECT_EQ(Math::abs(-5), 5);
    EXPECT_EQ(Math::abs(5), 5);
    EXPECT_EQ(Math::abs(-2147483647), 2147483647);
    // Comparing against kIntMin shows that max and min compare signed values and do not use
    // magnitudes.
    EXPECT_EQ(Math::max(-1, kIntMin), -1);
    EXPECT_EQ(Math::min(-1, kIntMin), kIntMin);
    EXPECT_EQ(Math::max(3, 3), 3);
}

} // namespace
} // namespace runtime
