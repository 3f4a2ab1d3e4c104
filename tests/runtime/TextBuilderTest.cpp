// TextBuilder: the same text a StringBuffer appending the same pieces gives (strings, null,
// numbers, characters, a text longer than the builder's own room), in one allocation for a short
// text.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "runtime/Application.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/TextBuilder.h"
#include "tests/runtime/StringTestSupport.h"
#include "tests/support/StressMode.h"

namespace runtime {
namespace {

using Piece = std::variant<std::u16string, std::nullptr_t, jlong, jchar>;

// Uses StringsFixture unchanged; make and units come from there.
class TextBuilderTest : public StringsFixture {};

// Each case feeds the same pieces to a TextBuilder and to a StringBuffer. The built string must
// match the buffer's toString in units and length, and must end in a 0. The last two cases make 19
// and 74 units.
TEST_F(TextBuilderTest, GivesWhatAStringBufferAppendingThePiecesGives) {
    const std::u16string seventy(70, u'x');
    const struct {
        const char* name;
        std::vector<Piece> pieces;
    } cases[] = {
        {"nothing", {}},
        {"an empty string", {std::u16string()}},
        {"a score", {std::u16string(), jlong{3}, std::u16string(u"   "), jlong{1}}},
        {"a rate", {jlong{75}, jchar{u'%'}}},
        {"a null string", {std::u16string(u"a"), nullptr, std::u16string(u"b")}},
        {"the extreme numbers",
         {jlong{std::numeric_limits<jlong>::min()}, jchar{u' '}, jlong{std::numeric_limits<jint>::min()},
          jlong{0}, jlong{-7}}},
        {"longer than a string holds inside", {std::u16string(u"Fourteen chars"), jlong{12345}}},
        {"longer than the builder's own room", {std::u16string(u"\u00e9"), seventy, jlong{42}, jchar{0x4e2d}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuilder builder;
        StringBuffer* const buffer = newStringBuffer();
        for (const Piece& piece : c.pieces) {
            // Each variant alternative goes to the matching builder call and buffer call: a
            // string, a null string, a number (addInt against appendLong), or a single jchar.
            if (const auto* text = std::get_if<std::u16string>(&piece)) {
                String* const s = make(*text);
                builder.add(s);
                buffer->append(s);
            } else if (std::holds_alternative<std::nullptr_t>(piece)) {
                // The cast picks the String* overload, so both sides must write "null" for it.
                builder.add(static_cast<String*>(nullptr));
                buffer->append(static_cast<String*>(nullptr));
            } else if (const auto* number = std::get_if<jlong>(&piece)) {
                // Numbers are held as jlong, so the extreme jlong and jint values both pass
                // through addInt.
                builder.addInt(*number);
                buffer->appendLong(*number);
            } else {
                builder.add(std::get<jchar>(piece));
                buffer->appendChar(std::get<jchar>(piece));
            }
        }
        String* const built = builder.make();
        String* const expected = buffer->toString();
        EXPECT_EQ(units(built), units(expected));
        EXPECT_EQ(builder.length(), expected->length());
        EXPECT_EQ(built->chars[built->length()], 0) << "terminated";
    }
}

TEST_F(TextBuilderTest, AShortTextIsOneNewObject) {
    // Counted without collections, which would also take the garbage away.
    const testing_support::StressMode noStress(false);
    TextBuilder builder;
    builder.add(make(u"Shots ")).addInt(12).add(jchar{u'%'});
    ObjectManager* const manager = Application::getInstance()->objectManager;
    const jint before = manager->count;
    String* const text = builder.make();
    // make adds exactly one object: the 9 units of "Shots 12%" go in the string's inline storage,
    // so no separate character array is made.
    EXPECT_EQ(manager->count, before + 1);
    EXPECT_EQ(units(text), u"Shots 12%");
    EXPECT_EQ(text->chars, text->inlineChars) << "no storage of its own";
}

} // namespace
} // namespace runtime
