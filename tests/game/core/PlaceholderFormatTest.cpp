// Placeholder formatting: the marker cases in one table (the same object back, a longer value, an
// empty value, a join, twenty occurrences, a null value) and the identity skip of the two-marker
// form.
#include "game/core/PlaceholderFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/ConstantPool.h"
#include "tests/game/support/MenuBench.h"

namespace game::core {
namespace {

using testing::MenuBench;

class PlaceholderFormatTest : public MenuBench {
protected:
    static runtime::String* str(const std::string& text) {
        return runtime::newStringFromCString(text.c_str());
    }
    static std::string plain(runtime::String* text) { return testing_support::textOf(text); }
};

TEST_F(PlaceholderFormatTest, EveryOccurrenceIsReplaced) {
    struct Case {
        const char* name;
        std::string text, marker;
        const char* value; // null: a null value
        std::string expected;
    };
    const std::string twenty = [] {
        std::string text;
        for (int i = 0; i < 20; ++i) {
            text += "#.";
        }
        return text;
    }();
    const std::string twentyReplaced = [] {
        std::string text;
        for (int i = 0; i < 20; ++i) {
            text += "val.";
        }
        return text;
    }();
    const Case cases[] = {
        {"two-character marker twice", "a%1b%1c", "%1", "xyz", "axyzbxyzc"},
        {"empty value removes the markers", "%1 and %1", "%1", "", " and "},
        // Taking out the first leaves a new one before it; each value goes in at its position
        // shifted by the values before it, so both land behind the b.
        {"an occurrence formed at the join", "a%%11b", "%1", "V", "abVV"},
        {"consecutive occurrences", "a%1%1b", "%1", "V", "aVVb"},
        {"the value holding the marker", "<%1>", "%1", "%1%1", "<%1%1>"},
        {"a null value", "x=%1", "%1", nullptr, "x=null"},
        {"twenty occurrences", twenty, "#", "val", twentyReplaced},
        {"at both ends", "%1mid%1", "%1", "[]", "[]mid[]"},
    };
    for (const Case& c : cases) {
        runtime::String* result =
            formatWithValue(str(c.text), str(c.marker), c.value ? str(c.value) : nullptr);
        EXPECT_EQ(plain(result), c.expected) << c.name;
    }
}

TEST_F(PlaceholderFormatTest, ATextWithoutTheMarkerComesBackAsTheSameObject) {
    runtime::String* text = str("no markers here");
    EXPECT_EQ(formatWithValue(text, str("%1"), str("x")), text);
    EXPECT_EQ(formatWithValue(text, str(""), str("x")), text) << "an empty marker replaces nothing";
    EXPECT_EQ(formatWithValue(text, nullptr, str("x")), text);
}

TEST_F(PlaceholderFormatTest, TheTwoMarkerFormSkipsTheEmptyConstantByIdentity) {
    runtime::String* const noMarker = runtime::getConstantString(1);
    runtime::String* const text = str("A%1B%2C");
    EXPECT_EQ(plain(formatWithTwoValues(text, str("%1"), str("1"), str("%2"), str("2"))), "A1B2C");
    runtime::String* const first = formatWithTwoValues(text, str("%1"), str("1"), noMarker, str("2"));
    EXPECT_EQ(plain(first), "A1B%2C");
    EXPECT_EQ(formatWithTwoValues(text, noMarker, str("1"), noMarker, str("2")), text);
    // An equal text in another object is applied like any marker; being empty, it replaces nothing.
    runtime::String* const equalEmpty = str(plain(noMarker));
    EXPECT_EQ(plain(formatWithTwoValues(text, equalEmpty, str("1"), str("%2"), str("2"))), "A%1B2C");
}

} // namespace
} // namespace game::core
