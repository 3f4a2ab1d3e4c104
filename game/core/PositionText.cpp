// The position text (see PositionText.h).
#include "game/core/PositionText.h"

#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::core {

namespace {

using runtime::jint;
using runtime::String;

constexpr jint kEmpty = 1;
constexpr jint kWordJoin = 97;
constexpr jint kPartEnd = 124;

constexpr jint kKeeperBit = 1 << 0;
constexpr jint kKeeperText = 419;
// Single positions: their bit and their text.
struct Single {
    jint bit;
    jint text;
};
constexpr Single kAfterLine2 = {1 << 6, 813};
constexpr Single kAfterLine3 = {1 << 10, 817};
constexpr Single kAtTheEnd = {1 << 13, 820};

constexpr jint kLines = 4;
constexpr jint kSideFlags = 0xFF;
constexpr jint kLineBits = 0xFF00;
constexpr jint kFirstLineBit = 0x100;
constexpr jint kSides[] = {1, 2, 4};
// Per line: the mask bit of each side (0: the line is not played on that side), the text whose
// first character is each side's letter (0: none), and the text carrying the line's word.
struct Line {
    jint sideBit[3];
    jint letterText[3];
    jint wordText;
};
constexpr Line kLineTable[kLines] = {
    {{1 << 1, 1 << 2, 1 << 3}, {808, 809, 810}, 808},
    {{0, 1 << 4, 1 << 5}, {0, 811, 812}, 811},
    {{1 << 7, 1 << 8, 1 << 9}, {814, 815, 816}, 814},
    {{0, 1 << 11, 1 << 12}, {0, 818, 819}, 818},
};

// A text entry of the package; a missing entry is the empty text (getText gives null for it).
String* text(const jint id) {
    String* const found = getText(id);
    return found != nullptr ? found : runtime::getConstantString(kEmpty);
}

String* firstCharacter(String* const s) {
    return s->length() > 0 ? s->substring(0, 1) : s;
}

String* withoutFirstCharacter(String* const s) {
    return s->length() > 0 ? s->substring(1) : s;
}

String* lineWord(const jint line) {
    return withoutFirstCharacter(text(kLineTable[line].wordText));
}

// The text of group `line` (its line bits and side flags): the words of the lines it carries in
// line order, preceded by its letters of sides 4, 2, 1.
String* groupText(const jint line, const jint group) {
    String* words = lineWord(line);
    for (jint lower = line - 1; lower >= 0; --lower) {
        if ((group & (kFirstLineBit << lower)) != 0) {
            words = joinTexts({lineWord(lower), runtime::getConstantString(kWordJoin), words});
        }
    }
    for (jint k = 0; k < 3; ++k) {
        if ((group & kSides[k]) != 0 && kLineTable[line].letterText[k] != 0) {
            words = joinTexts({firstCharacter(text(kLineTable[line].letterText[k])), words});
        }
    }
    return words;
}

} // namespace

String* buildPositionText(const jint mask) {
    String* out = runtime::getConstantString(kEmpty);
    if ((mask & kKeeperBit) != 0) {
        out = joinTexts({out, text(kKeeperText)});
    }
    jint groups[kLines];
    for (jint line = 0; line < kLines; ++line) {
        groups[line] = kFirstLineBit << line;
        for (jint k = 0; k < 3; ++k) {
            if ((mask & kLineTable[line].sideBit[k]) != 0) {
                groups[line] |= kSides[k];
            }
        }
    }
    // Lines played on the same sides merge into the later one.
    for (jint distance = 1; distance <= 3; ++distance) {
        for (jint j = 0; j + distance <= 3; ++j) {
            if ((groups[j + distance] & kSideFlags) == (groups[j] & kSideFlags)) {
                groups[j + distance] |= groups[j] & kLineBits;
                groups[j] = 0;
            }
        }
    }
    const auto group = [&](const jint line) {
        if ((groups[line] & kSideFlags) != 0) {
            out = joinTexts({out, groupText(line, groups[line]), runtime::getConstantString(kPartEnd)});
        }
    };
    const auto single = [&](const Single& position) {
        if ((mask & position.bit) != 0) {
            out = joinTexts({out, text(position.text), runtime::getConstantString(kPartEnd)});
        }
    };
    group(0);
    group(1);
    single(kAfterLine2);
    group(2);
    single(kAfterLine3);
    group(3);
    single(kAtTheEnd);
    return out;
}

runtime::String* joinTexts(std::initializer_list<runtime::String*> texts) {
    runtime::StringBuffer* const buffer = runtime::newStringBuffer();
    for (runtime::String* text : texts) {
        buffer->append(text);
    }
    return buffer->toString();
}

} // namespace game::core
