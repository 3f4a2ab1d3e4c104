// Money texts and names from the packed tables: the digit rule of formatMoney, its frame by menu
// state, conversion without wrapping, the coach, scout and news-template readers on small tables
// (good records and ones that point outside), the marked name, the position text and the
// character replacement.
#include "game/screens/info/shared/MoneyTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/club/DatabaseFormat.h"
#include "game/core/GameStatics.h"
#include "runtime/ConstantPool.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {

namespace {

using runtime::jint;
using testing_support::textOf;

// Each case starts from a small text package and a fresh ratio setting. The helpers build byte
// tables in the layouts the readers parse, so an expected text can be traced to the bytes behind
// it.
class MoneyTextsTest : public testing_support::GameRuntimeTest {
protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        // Only texts 166, 167, 234 and 720-722 have content, so the unit letters, currency sign
        // and position codes in every expected text come from here; changing one of these strings
        // changes many cases.
        installTexts({{166, "K"}, {167, "$"}, {234, "M"}, {720, "GK"}, {721, "DF"}, {722, "MF"}});
        // Both indices name the same rate entry for the digit test; the conversion test installs
        // its own table and indices per case.
        s()->ratioNumeratorIndex = 0;
        s()->ratioDenominatorIndex = 0;
    }
    static GameStatics* s() { return game::statics(); }
    // A text package that holds the given texts, every other one empty.
    static void installTexts(const std::map<jint, std::string>& texts) {
        // The highest id plus one, so ids 0 up to it all exist; with the map above this is 723. An
        // empty map would leave rbegin without an element, so callers always pass at least one
        // text.
        const jint count = texts.rbegin()->first + 1;
        // Text id spans bytes offsets[id] to offsets[id + 1]; an id not in the map gets two equal
        // offsets, which is the empty text. With the SetUp map, "K" spans 0-1 and "$" spans 1-2.
        runtime::IntArray* offsets = runtime::newIntArray(count + 1);
        s()->textOffsets = offsets;
        std::vector<std::uint8_t> bytes;
        for (jint id = 0; id < count; ++id) {
            const auto found = texts.find(id);
            if (found != texts.end()) {
                bytes.insert(bytes.end(), found->second.begin(), found->second.end());
            }
            (*offsets)[id + 1] = static_cast<jint>(bytes.size());
        }
        s()->textBytes = testing_support::byteArrayOf(bytes);
        s()->textCount = count;
        // The cache array is replaced along with the package so its length matches textCount.
        s()->textCache = runtime::newObjectArray(count);
    }
    // The pattern with every {n} replaced by constant string n.
    static std::string expand(const std::string& pattern) {
        std::string text;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '{') {
                text += pattern[i];
                continue;
            }
            // The digits between the braces are parsed as a constant number; for example "{87}$1
            // M{89}" becomes constant 87, then "$1 M", then constant 89.
            const std::size_t end = pattern.find('}', i);
            text += textOf(runtime::getConstantString(std::stoi(pattern.substr(i + 1, end - i - 1))));
            // Jumping to the closing brace lets the loop's increment step past it, so the brace is
            // never copied into the text.
            i = end;
        }
        return text;
    }
    // A table of count records of stride bytes; record i's name reference (at reference) points to
    // names[i] in the text after the records, or to what the override gives.
    struct Reference {
        jint offset;
        jint length;
    };
    static runtime::ByteArray* packedTable(const jint count, const jint stride, const jint reference,
                                           const std::vector<std::string>& names,
                                           const std::map<jint, Reference>& overrides = {}) {
        // Zero-filled, so every byte other than a name reference stays 0 unless a test writes it.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * stride));
        std::string text;
        for (jint i = 0; i < count; ++i) {
            const std::string name =
                i < static_cast<jint>(names.size()) ? names[static_cast<std::size_t>(i)] : "";
            // The real reference is computed and the name appended before any override, so later
            // names keep their true offsets. With Ada, Bo, Cy the references are 0/3, 3/2 and 5/2.
            Reference ref{static_cast<jint>(text.size()), static_cast<jint>(name.size())};
            text += name;
            if (const auto found = overrides.find(i); found != overrides.end()) {
                ref = found->second;
            }
            const std::size_t at = static_cast<std::size_t>(i * stride + reference);
            bytes[at] = static_cast<std::uint8_t>(ref.offset >> 8);
            bytes[at + 1] = static_cast<std::uint8_t>(ref.offset);
            bytes[at + 2] = static_cast<std::uint8_t>(ref.length);
        }
        // The text block begins at count * stride; for the coach table that is 36 * 18 = 648.
        bytes.insert(bytes.end(), text.begin(), text.end());
        return testing_support::byteArrayOf(bytes);
    }
};

// From 1000 up the M text follows, with two decimals cut rather than rounded and trailing zeros
// dropped: 12049 gives 12, separator, 04; 1500 gives 1, separator, 5; 1005 gives a bare 1. Below
// 1000 the K text follows a positive amount, but a negative one in state 0 shows no unit. States
// 1030 and 133 drop the minus. In state 8199, amounts of magnitude under 99 lose both frame and
// unit.
TEST_F(MoneyTextsTest, DigitsAndFramesFollowTheAmountAndTheMenuState) {
    struct Case {
        jint amount;
        jint menuState;
        const char* text;
    };
    // Constants: 87 opens, 95 opens highlighted, 89 closes, 94 the separator, 24 the minus text.
    const Case cases[] = {
        {0, 0, "{87}$0 {89}"},
        {999, 0, "{87}$999 K{89}"},
        {1000, 0, "{87}$1 M{89}"},
        {1005, 0, "{87}$1 M{89}"},
        {1050, 0, "{87}$1{94}05 M{89}"},
        {1500, 0, "{87}$1{94}5 M{89}"},
        {12049, 0, "{87}$12{94}04 M{89}"},
        {12300, 0, "{87}$12{94}3 M{89}"},
        {12345, 0, "{87}$12{94}34 M{89}"},
        {12000, 0, "{87}$12 M{89}"},
        {-500, 0, "{95}${24}500 {89}"},
        {-12345, 0, "{95}${24}12{94}34 M{89}"},
        {-12345, 1030, "{95}$12{94}34 M{89}"},
        {-500, 133, "{95}$500 K{89}"},
        {12345, 133, "{95}$12{94}34 M{89}"},
        {50, 8199, "$50 "},
        {-98, 8199, "$98 "},
        {99, 8199, "{87}$99 K{89}"},
        {-99, 8199, "{95}${24}99 {89}"},
        {5000, 8199, "{87}$5 M{89}"},
    };
    for (const Case& c : cases) {
        // The frame depends on the menu state, so the state is set before each call.
        s()->menuState = c.menuState;
        EXPECT_EQ(textOf(formatMoney(c.amount)), expand(c.text)) << c.amount << " in state " << c.menuState;
    }
}

// The cases match amount * rates[shown] / rates[reference]. For example, 1000 * 108 / 100 = 1080
// gives 1, separator, 08 M, and 1000 * 100 / 140 = 714 gives 714 K. The product 50000000 * 300
// does not fit in 32 bits, yet the result is 75000 M. With a zero reference rate, 1234 is shown
// unchanged.
TEST_F(MoneyTextsTest, AmountsAreConvertedWithoutWrapping) {
    struct Case {
        std::vector<jint> rates;
        jint shown;
        jint reference;
        jint amount;
        const char* text;
    };
    const Case cases[] = {
        {{100, 108, 140}, 1, 0, 1000, "{87}$1{94}08 M{89}"},
        {{100, 108, 140}, 0, 2, 1000, "{87}$714 K{89}"},
        {{200, 300}, 1, 0, 50000000, "{87}$75000 M{89}"},
        {{200, 300}, 1, 0, -50000000, "{95}${24}75000 M{89}"},
        {{0, 300}, 1, 0, 1234, "{87}$1{94}23 M{89}"},
    };
    for (const Case& c : cases) {
        runtime::IntArray* rates = runtime::newIntArray(static_cast<jint>(c.rates.size()));
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            (*rates)[static_cast<jint>(i)] = c.rates[i];
        }
        s()->ratioTable = rates;
        s()->ratioNumeratorIndex = c.shown;
        s()->ratioDenominatorIndex = c.reference;
        EXPECT_EQ(textOf(formatMoney(c.amount)), expand(c.text)) << c.amount;
    }
}

TEST_F(MoneyTextsTest, CoachAndScoutReadersGiveTheEmptyTextOutsideTheirTables) {
    // Coach records: 36 of 18 bytes, names from byte 648, codes at bytes 3-4.
    runtime::ByteArray* coaches = packedTable(club::kCoachCount, club::kCoachRecordBytes, 0,
                                              {"Ada", "Bo", "Cy"}, {{1, {0x7FF0, 2}}, {2, {3, 200}}});
    (*coaches)[3] = 'E';
    (*coaches)[4] = 'N';
    // Bytes 3 and 4 are coach 0's code. Coach 1's offset lies past the text, and coach 2's
    // 200-byte length runs past it.
    s()->setUpRecords = coaches;
    // Scout records: 20 of 10 bytes, names from byte 200, codes at bytes 7-8.
    runtime::ByteArray* scouts = packedTable(20, club::kScoutRecordBytes, 0, {"Dee"});
    (*scouts)[17] = 'F';
    (*scouts)[18] = 'R';
    // Bytes 17 and 18 are offsets 7 and 8 of scout 1's 10-byte record.
    s()->extraNameTable = scouts;
    // Every out-of-range or broken record must give this same empty text, not a partial read.
    const std::string empty;
    struct Case {
        const char* name;
        runtime::String* (*reader)(jint);
        jint index;
        std::string text;
    };
    const Case cases[] = {
        {"coach 0's name", getRecord18Name, 0, "Ada"},
        {"coach 0's code", getRecord18Code, 0, "EN"},
        {"an offset past the end", getRecord18Name, 1, empty},
        {"a length past the end", getRecord18Name, 2, empty},
        {"coach 36", getRecord18Name, club::kCoachCount, empty},
        {"coach -1", getRecord18Code, -1, empty},
        {"scout 1's code", getRecord10Code, 1, "FR"},
        {"scout 20's code lies among the names", getRecord10Code, 20, empty},
        {"scout -1", getRecord10Code, -1, empty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(c.reader(c.index)), c.text) << c.name;
    }
    // With both tables removed, even index 0 must give the empty text.
    s()->setUpRecords = nullptr;
    s()->extraNameTable = nullptr;
    EXPECT_EQ(textOf(getRecord18Name(0)), empty);
    EXPECT_EQ(textOf(getRecord18Code(0)), empty);
    EXPECT_EQ(textOf(getRecord10Code(0)), empty);
}

TEST_F(MoneyTextsTest, NewsTemplateNamesFollowTheStrideAndTheReference) {
    // The reader uses these two statics fields, while the table below is built with the constants;
    // if they differed, the test would read the wrong bytes.
    ASSERT_EQ(s()->nameTableStride, club::kNewsTemplateStride);
    ASSERT_EQ(s()->nameRefOffset, club::kNewsTemplateNameRef);
    s()->nameTableStrided = packedTable(club::kNewsTemplateCount, club::kNewsTemplateStride,
                                        club::kNewsTemplateNameRef, {"Win", "Loss"}, {{2, {9000, 4}}});
    EXPECT_EQ(textOf(getStridedRecordName(0)), "Win");
    EXPECT_EQ(textOf(getStridedRecordName(1)), "Loss");
    EXPECT_EQ(textOf(getStridedRecordName(2)), "") << "an offset past the end";
    EXPECT_EQ(textOf(getStridedRecordName(club::kNewsTemplateCount)), "");
    // The three reference bytes now start two bytes before the record's end, so the last one would
    // fall into the next record.
    s()->nameRefOffset = club::kNewsTemplateStride - 2;
    EXPECT_EQ(textOf(getStridedRecordName(0)), "") << "a reference that leaves its record";
}

TEST_F(MoneyTextsTest, PositionTextMarkedNameAndReplacement) {
    // Player 1's position mask (bytes 11-14 of its 28-byte record).
    std::vector<std::uint8_t> records(3 * club::kPlayerInfoBytes);
    // The mask is written big-endian: byte b takes mask >> (24 - 8b), so 0x80000001 is stored as
    // 80 00 00 01.
    const auto setMask = [&records](const jint player, const std::uint32_t mask) {
        for (jint b = 0; b < 4; ++b) {
            records[static_cast<std::size_t>(player * club::kPlayerInfoBytes + club::kPlayerPositionMask +
                                             b)] = static_cast<std::uint8_t>(mask >> (24 - 8 * b));
        }
    };
    // The cases give DF for 0x6, nothing for 0x8 and GK for 0x80000001. This fits the lowest set
    // bit among bits 0-2 picking text 720 plus that bit, with higher bits ignored.
    setMask(0, 0x6);
    setMask(1, 0x8);
    setMask(2, 0x80000001);
    s()->playerInfoRecords = testing_support::byteArrayOf(records);
    EXPECT_EQ(textOf(getPlayerPositionText(0)), "DF");
    EXPECT_EQ(textOf(getPlayerPositionText(1)), "") << "bits 3 and above only";
    EXPECT_EQ(textOf(getPlayerPositionText(2)), "GK");
    EXPECT_EQ(textOf(getPlayerPositionText(3)), "") << "no record";

    // For -1 the opener 92 and closer 89 stand with nothing between them.
    const std::string marked = textOf(getPlayerNameMarked(-1));
    EXPECT_EQ(marked, expand("{92}{89}")) << "a player without a name";

    struct Case {
        const char* text;
        char c;
        const char* replacement;
        const char* result;
    };
    // The replacement text is not scanned again, so replacing ^ with ^^ ends after one pass with
    // a^^b.
    const Case cases[] = {
        {"a^b^c", '^', "--", "a--b--c"},
        {"^^", '^', "", ""},
        {"none", '^', "x", "none"},
        {"a^b", '^', "^^", "a^^b"},
    };
    for (const Case& c : cases) {
        runtime::String* result = replaceCharAll(runtime::newStringFromCString(c.text), c.c,
                                                 runtime::newStringFromCString(c.replacement));
        EXPECT_EQ(textOf(result), c.result) << c.text;
    }
}

} // namespace
} // namespace game::info
