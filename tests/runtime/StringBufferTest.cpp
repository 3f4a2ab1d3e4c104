// StringBuffer: growth, appends, insertion, deletion, length changes and index checks.
#include <gtest/gtest.h>

#include <string>

#include "runtime/Arrays.h"
#include "runtime/Collector.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/VirtualMemoryManager.h"
#include "tests/runtime/StringTestSupport.h"
#include "tests/support/StressMode.h"

namespace runtime {
namespace {

// Adds a units overload for StringBuffer to the fixture's own, and bufferOf, which builds a buffer
// from a string through initString.
class StringBufferTest : public StringsFixture {
protected:
    using StringsFixture::units;
    // A buffer of capacity 0 can have null chars (see SetLengthShortensOrGrowsWithZeros), so that
    // case gives an empty string instead of reading through null. Otherwise it reads exactly
    // length() units, leaving out the terminator.
    static std::u16string units(const StringBuffer* buffer) {
        if (buffer->chars == nullptr) {
            return {};
        }
        return std::u16string(reinterpret_cast<const char16_t*>(buffer->chars),
                              static_cast<std::size_t>(buffer->length()));
    }
    // As InitStringLeavesRoomForTheTerminator shows, the buffer gets capacity length + 1; for
    // "abc" that is 4.
    static StringBuffer* bufferOf(const std::u16string& initial) {
        StringBuffer* buffer = newObject<StringBuffer>();
        buffer->initString(make(initial));
        return buffer;
    }
};

// Growth takes the larger of twice the old capacity and length + added + 1. For example, 10 with 9
// units plus "x" needs 11, so it doubles to 20. A capacity of 4 with 18 new units needs 19, which
// is more than 8.
TEST_F(StringBufferTest, GrowthDoublesOrTakesWhatIsNeeded) {
    const struct {
        jint capacity;
        std::u16string initial;
        std::u16string appended;
        jint expectedCapacity;
    } cases[] = {
        {0, u"", u"a", 2},                   // max(0, 0 + 1 + 1)
        {10, u"123456789", u"x", 20},        // a full buffer doubles
        {10, u"12345678", u"x", 10},         // the terminator still fits
        {4, u"", u"a much longer text", 19}, // doubling is not enough
        {0, u"", u"", 1},                    // even an empty append makes room for the 0
    };
    for (const auto& c : cases) {
        StringBuffer* buffer = newStringBuffer(c.capacity);
        buffer->append(make(c.initial));
        buffer->append(make(c.appended));
        EXPECT_EQ(buffer->capacity, c.expectedCapacity) << c.capacity;
        EXPECT_EQ(units(buffer), c.initial + c.appended);
        // Every case, grown or not, must still hold a 0 right after the last unit.
        EXPECT_EQ(buffer->chars[buffer->length()], 0);
    }
}

TEST_F(StringBufferTest, ASmallFirstBufferLivesInTheBuffersOwnFragmentUntilItGrows) {
    // Half the inline bytes, since each unit is a two-byte jchar.
    constexpr jint kLargestInline = kInlineStorageBytes / 2;
    testing_support::inEachStressMode([&] {
        for (const jint capacity : {1, 16, kLargestInline, kLargestInline + 1}) {
            SCOPED_TRACE(capacity);
            // Under GC stress the storage is never expected in the buffer's own fragment, whatever
            // the capacity.
            const bool ownFragment = capacity <= kLargestInline && !gcStress();
            // Filled to the last unit before the terminator, then one more: the buffer grows apart
            // with the text.
            const std::u16string text(static_cast<std::size_t>(capacity - 1), u'x');
            String* filling = make(text);
            const jint secondaryBytes = application.secondaryHeap->used();
            StringBuffer* buffer = newStringBuffer(capacity);
            EXPECT_EQ(buffer->capacity, capacity);
            EXPECT_EQ(application.objectHeap->contains(buffer->chars), ownFragment);
            EXPECT_EQ(application.secondaryHeap->used() == secondaryBytes, ownFragment);
            // capacity - 1 units plus the terminator fill the buffer exactly, so no growth happens
            // yet.
            buffer->append(filling);
            EXPECT_EQ(buffer->capacity, capacity);
            // One more unit needs capacity + 1, so the buffer must grow, and the grown storage is
            // expected in the secondary heap for every capacity.
            buffer->appendChar(u'y');
            EXPECT_GT(buffer->capacity, capacity);
            EXPECT_TRUE(application.secondaryHeap->contains(buffer->chars));
            EXPECT_EQ(units(buffer), text + u"y");
            // After release the secondary heap is back at its baseline, so the grown storage was
            // given back and nothing leaked.
            buffer->release();
            EXPECT_EQ(application.secondaryHeap->used(), secondaryBytes);
            EXPECT_TRUE(application.objectHeap->checkInvariants());
            EXPECT_TRUE(application.secondaryHeap->checkInvariants());
        }
    });
    // No run in any stress mode may have logged an error.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(StringBufferTest, InitStringLeavesRoomForTheTerminator) {
    StringBuffer* buffer = bufferOf(u"abc");
    EXPECT_EQ(buffer->capacity, 4);
    EXPECT_EQ(buffer->length(), 3);
    EXPECT_EQ(units(buffer), u"abc");
    StringBuffer* empty = newObject<StringBuffer>();
    // A null string is logged, and the buffer is left at length 0.
    empty->initString(nullptr);
    EXPECT_EQ(empty->length(), 0);
    EXPECT_TRUE(logged("StringBuffer init str=null"));
}

// Expected texts as Java's StringBuffer gives them (tests/fixtures/strings/JavaReference.java).
TEST_F(StringBufferTest, AppendsOfEveryKind) {
    StringBuffer* buffer = newStringBuffer(16);
    // 1 << 40 is 1099511627776; kLongMin follows directly with its sign.
    buffer->appendLong(jlong{1} << 40);
    buffer->appendLong(kLongMin);
    EXPECT_EQ(units(buffer), u"1099511627776-9223372036854775808");

    // setLength(0) reuses the same buffer for the next group of appends.
    buffer->setLength(0);
    buffer->appendInt(kIntMin);
    buffer->appendBoolean(1);
    buffer->appendBoolean(0);
    buffer->appendBoolean(2); // only 1 is true
    buffer->appendChar(0x20AC);
    // A null String and a null Object each append "null"; an Integer appends its value, here "-7".
    buffer->append(nullptr);
    buffer->appendObject(nullptr);
    buffer->appendObject(newObject<java_lang_Integer>(-7));
    EXPECT_EQ(units(buffer), u"-2147483648truefalsefalse\u20acnullnull-7");
}

// Appends write straight into a buffer with room and grow one without: every text length
// around the widths the copy works in, into a buffer that just fits it and one a unit short,
// then through toString and substring.
TEST_F(StringBufferTest, AppendsOfEveryLengthFitOrGrowAtTheirBoundary) {
    // Lengths 0 to 40 run past the widths the copy works in, so both the whole-width part and the
    // leftover part get used.
    const std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (jint n = 0; n <= 40; ++n) {
        const std::u16string text = alphabet.substr(0, static_cast<std::size_t>(n));
        for (const jint spare : {0, -1}) {
            // "ab", the text and the terminator: spare 0 fits exactly, -1 must grow.
            StringBuffer* buffer = newStringBuffer(2 + n + 1 + spare);
            buffer->append(make(u"ab"));
            buffer->append(make(text));
            ASSERT_EQ(units(buffer), u"ab" + text) << n << " " << spare;
            EXPECT_EQ(buffer->chars[buffer->length()], 0);
            // After growth the capacity is at least "ab", the text and the terminator. For spare
            // -1 it is exactly one short beforehand.
            EXPECT_GE(buffer->capacity, 2 + n + 1);
            String* copy = buffer->toString();
            EXPECT_EQ(units(copy), u"ab" + text);
            EXPECT_EQ(units(copy->substring(2, 2 + n)), text);
        }
    }
    const struct {
        jint value;
        std::u16string digits;
    } numbers[] = {{0, u"0"}, {-7, u"-7"}, {123456, u"123456"}, {kIntMin, u"-2147483648"}};
    for (const auto& number : numbers) {
        const auto length = static_cast<jint>(number.digits.size());
        for (const jint spare : {0, -1}) {
            // One unit for 'x', the digits and the terminator. With spare -1 the number's own
            // append must grow the buffer, for example from 12 to 24 for kIntMin.
            StringBuffer* buffer = newStringBuffer(1 + length + 1 + spare);
            buffer->appendChar('x');
            buffer->appendInt(number.value);
            EXPECT_EQ(units(buffer), u"x" + number.digits) << number.value << " " << spare;
            EXPECT_EQ(buffer->chars[buffer->length()], 0);
        }
    }
}

TEST_F(StringBufferTest, InsertAndItsOffsetCheck) {
    StringBuffer* buffer = bufferOf(u"a");
    // A null string inserts "null". Offset 7, equal to the length, appends at the end.
    buffer->insertString(0, nullptr);
    EXPECT_EQ(units(buffer), u"nulla");
    buffer->insertString(2, make(u"--"));
    EXPECT_EQ(units(buffer), u"nu--lla");
    buffer->insertString(7, make(u"!"));
    EXPECT_EQ(units(buffer), u"nu--lla!");
    // The length is 8 here, so both -1 and 9 fall outside 0..length. Each is logged and leaves the
    // text as it was.
    for (const jint offset : {-1, 9}) {
        clearLog();
        buffer->insertString(offset, make(u"x"));
        EXPECT_TRUE(logged("StringBuffer insert offset"));
        EXPECT_EQ(units(buffer), u"nu--lla!");
    }
}

// An end past the length is cut to the length: {2, 100} on "abcdef" leaves "ab". A start equal to
// the length, or equal to the end, removes nothing and logs nothing.
TEST_F(StringBufferTest, DeleteCutsTheEndToTheLength) {
    const struct {
        jint start, end;
        std::u16string expected;
        const char* message;
    } cases[] = {
        {2, 100, u"ab", nullptr},
        {0, 6, u"", nullptr},
        {1, 3, u"adef", nullptr},
        {6, 8, u"abcdef", nullptr},
        {3, 3, u"abcdef", nullptr},
        {3, 2, u"abcdef", "StringBuffer::delete end >= start"},
        {-1, 2, u"abcdef", "StringBuffer::delete start >= 0 && start <= currentLength"},
        {7, 9, u"abcdef", "StringBuffer::delete start >= 0 && start <= currentLength"},
    };
    for (const auto& c : cases) {
        clearLog();
        StringBuffer* buffer = bufferOf(u"abcdef");
        buffer->deleteRange(c.start, c.end);
        EXPECT_EQ(units(buffer), c.expected) << c.start << " " << c.end;
        EXPECT_EQ(buffer->chars[buffer->length()], 0);
        // Valid ranges must log nothing at all; invalid ones must log their particular check.
        EXPECT_TRUE(c.message == nullptr ? logLines().empty() : logged(c.message)) << c.start << " " << c.end;
    }
    StringBuffer* buffer = bufferOf(u"abcdef");
    buffer->deleteCharAt(5);
    EXPECT_EQ(units(buffer), u"abcde");
    // A bad index logs the same message that deleteRange logs for a bad start.
    buffer->deleteCharAt(-1);
    EXPECT_TRUE(logged("StringBuffer::delete start >= 0 && start <= currentLength"));
}

TEST_F(StringBufferTest, SetLengthShortensOrGrowsWithZeros) {
    StringBuffer* buffer = bufferOf(u"abcdef");
    buffer->setLength(2);
    EXPECT_EQ(units(buffer), u"ab");
    // Growing again fills with zeros: units 2 and 3 are 0, not the 'c' and 'd' that were there
    // before.
    buffer->setLength(4); // the old "cd" must not come back
    EXPECT_EQ(units(buffer), std::u16string(u"ab\0\0", 4));

    StringBuffer* small = bufferOf(u"abc"); // capacity 4
    // Length 4 needs 5 units with the terminator, so a buffer of capacity 4 has to grow.
    small->setLength(4);
    EXPECT_EQ(small->length(), 4);
    EXPECT_GE(small->capacity, 5);
    small->setLength(20);
    EXPECT_EQ(small->length(), 20);
    // 20 - 3 = 17 zeros follow "abc", and chars[20] still holds the terminator.
    EXPECT_EQ(units(small), std::u16string(u"abc") + std::u16string(17, u'\0'));
    EXPECT_EQ(small->chars[20], 0);

    StringBuffer* none = newStringBuffer(0);
    // A zero length on an empty buffer allocates nothing: the capacity stays 0 and chars stays
    // null.
    none->setLength(0);
    EXPECT_EQ(none->capacity, 0);
    EXPECT_EQ(none->chars, nullptr);
    none->setLength(-1);
    EXPECT_TRUE(logged("StringBuffer setLength"));
}

TEST_F(StringBufferTest, SetCharAtIsCheckedAgainstTheCapacity) {
    StringBuffer* buffer = newStringBuffer(4);
    buffer->append(make(u"ab"));
    buffer->setCharAt(0, 'X');
    // The index is checked against the capacity (4), not the length (2). Writing at index 3 leaves
    // the length at 2.
    buffer->setCharAt(3, 'Y'); // beyond the length but inside the buffer
    EXPECT_EQ(units(buffer), u"Xb");
    EXPECT_EQ(buffer->chars[3], 'Y');
    for (const jint i : {-1, 4}) {
        clearLog();
        buffer->setCharAt(i, 'Z');
        EXPECT_TRUE(logged("setCharAt OOB"));
    }
}

TEST_F(StringBufferTest, ToStringCopiesTheCharacters) {
    StringBuffer* buffer = bufferOf(u"a text of more than fifteen units");
    String* s = buffer->toString();
    // Changing the buffer after toString must not reach the string, so toString copied the units.
    buffer->setCharAt(0, 'A');
    EXPECT_EQ(
        std::u16string(reinterpret_cast<const char16_t*>(s->chars), static_cast<std::size_t>(s->length())),
        u"a text of more than fifteen units");
    EXPECT_EQ(s->length(), buffer->length());
    // A buffer with capacity 0 and null chars gives an empty string.
    EXPECT_EQ(units(newStringBuffer(0)->toString()), u"");
}

TEST_F(StringBufferTest, InsertingItsOwnTextCopiesItFirst) {
    StringBuffer* buffer = newStringBuffer(32);
    buffer->append(make(u"0123456789"));
    // The 3 units "456" from index 4 go in at index 2, giving "01" + "456" + "23456789". All 13
    // units fit in 32.
    buffer->insert(2, buffer->chars + 4, 3); // shifting the tail up would overwrite the source
    EXPECT_EQ(units(buffer), u"0145623456789");
    EXPECT_EQ(buffer->capacity, 32);
    // The whole 13-unit text is inserted before itself: 26 units plus the terminator still fit in
    // 32.
    buffer->insert(0, buffer->chars, buffer->length());
    EXPECT_EQ(units(buffer), u"0145623456789"
                             u"0145623456789");
    // 26 + 25 + 1 = 52 exceeds 32, so the capacity doubles to 64. The source lies in the storage
    // that growth replaces, so the 25 units from index 1 must be read before that storage is given
    // back.
    buffer->insert(1, buffer->chars + 1, 25); // growing gives the source's buffer back
    EXPECT_EQ(buffer->capacity, 64);
    EXPECT_EQ(units(buffer), u"0"
                             u"1456234567890145623456789"
                             u"1456234567890145623456789");
}

TEST_F(StringBufferTest, SelfAppendSurvivesACompactionDuringGrowth) {
    constexpr jint kCapacity = 200;
    std::u16string expected;
    for (jint i = 0; i < kCapacity - 1; ++i) {
        expected += static_cast<char16_t>('a' + i % 26);
    }
    // The stage is arranged around the storage the lambda returns, here the buffer's chars in the
    // secondary heap.
    CompactionStage stage(secondaryHeap());
    StringBuffer* buffer = nullptr;
    stage.arrange([&] {
        buffer = newStringBuffer(kCapacity);
        return buffer->chars;
    });
    for (const char16_t c : expected) {
        buffer->appendChar(c);
    }
    // 199 units plus the terminator fill all 200, so appending the text to itself must grow the
    // buffer.
    ASSERT_EQ(buffer->capacity, kCapacity);
    const jint compactions = secondaryHeap()->compactionCount();
    // Growth to 400 must set off at least one compaction, and the units read from the old storage
    // must still come out as two copies of the text.
    buffer->insert(buffer->length(), buffer->chars, buffer->length()); // grows to 2 × capacity
    EXPECT_GT(secondaryHeap()->compactionCount(), compactions);
    EXPECT_EQ(buffer->capacity, 2 * kCapacity);
    EXPECT_EQ(units(buffer), expected + expected);
}

} // namespace
} // namespace runtime
