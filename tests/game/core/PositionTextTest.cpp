// The position text on the sample text package: the Part's four masks, each line group on every
// side, and a package whose entry 811 is empty (its group then has no letter and no word).
#include "game/core/PositionText.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "tests/game/support/MenuBench.h"

namespace game::core {
namespace {

using runtime::jint;

class PositionTextTest : public testing::MenuBench {
protected:
    static std::string positions(const jint mask) { return text(buildPositionText(mask)); }

    // Removes the characters of text entry id from the loaded package, leaving the entry empty.
    static void emptyText(const jint id) {
        GameStatics* const s = statics();
        runtime::IntArray* const offsets = s->textOffsets;
        const jint start = (*offsets)[id];
        const jint length = (*offsets)[id + 1] - start;
        runtime::ByteArray* const old = s->textBytes;
        runtime::ByteArray* const bytes = runtime::newByteArray(old->length - length);
        for (jint i = 0, j = 0; i < old->length; ++i) {
            if (i < start || i >= start + length) {
                (*bytes)[j++] = (*old)[i];
            }
        }
        s->textBytes = bytes;
        for (jint k = id + 1; k < offsets->length; ++k) {
            (*offsets)[k] -= length;
        }
    }
};

// Sample texts: 419 "GK"; the lines' words and letters 808 "RB", 809 "CB", 810 "LB", 811 "CDM",
// 812 "LDM", 813 "RWB", 814 "RM", 815 "CM", 816 "LM", 817 "AM", 818 "CF", 819 "LF", 820 "ST";
// constant strings 97 "/" and 124 " ".
TEST_F(PositionTextTest, MasksOfThePartAndEveryGroupOnEverySide) {
    struct Case {
        const char* name;
        jint mask;
        const char* expected;
    };
    const Case cases[] = {
        {"no position", 0, ""},
        {"side 1 of lines 1 and 3 merged into line 3", 2 + 128, "RB/M "},
        {"line 2 on sides 2 and 4: letters of 812 then 811", 16 + 32, "LCDM "},
        {"the keeper and the single forward", 1 + 8192, "GKST "},
        {"line 1 on sides 1, 2 and 4", 2 + 4 + 8, "LCRB "},
        {"line 3 on sides 1, 2 and 4", 128 + 256 + 512, "LCRM "},
        {"line 4 on sides 2 and 4", 2048 + 4096, "LCF "},
        {"line 1 on side 2 alone", 4, "CB "},
        {"the three single positions in their places", 64 + 1024 + 8192, "RWB AM ST "},
        {"singles between the groups, lines 3 and 4 merged", 2 + 64 + 256 + 1024 + 2048, "RB RWB AM CM/F "},
        {"lines 1 to 4 on side 2 merged into line 4", 4 + 16 + 256 + 2048, "CB/DM/M/F "},
        {"bits above 13 are ignored", 1 | (1 << 14) | (1 << 31), "GK"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positions(c.mask), c.expected) << c.name;
    }
}

TEST_F(PositionTextTest, AnEmptyTextEntryGivesNoLetterAndNoWord) {
    emptyText(811);
    ASSERT_EQ(core::getText(811), nullptr);
    struct Case {
        const char* name;
        jint mask;
        const char* expected;
    };
    const Case cases[] = {
        {"line 2 on side 2: neither letter nor word", 16, " "},
        {"line 2 on sides 2 and 4: only the letter of 812", 16 + 32, "L "},
        {"line 2 merged into line 3 on side 4: an empty word", 32 + 512, "L/M "},
        {"the other lines are untouched", 2 + 2048, "RB CF "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positions(c.mask), c.expected) << c.name;
    }
}

} // namespace
} // namespace game::core
