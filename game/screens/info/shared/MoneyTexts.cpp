// Money texts and names from the packed tables (see MoneyTexts.h).
#include "game/screens/info/shared/MoneyTexts.h"

#include <limits>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/ValueLabel.h"
#include "game/core/CurrencyRatio.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/TextBuilder.h"

namespace game::info {

namespace {

using runtime::String;

// Constant-pool strings of the money texts and the marked name.
constexpr jint kEmptyText = 1;
constexpr jint kMinusText = 24;
constexpr jint kMoneyOpen = 87;
constexpr jint kTextClose = 89;
constexpr jint kNameOpen = 92;
constexpr jint kDecimalSeparator = 94;
constexpr jint kHighlightOpen = 95;

// Unit kinds of the currency words: whole units, thousands.
constexpr jint kUnitKind = 1;
constexpr jint kThousandsKind = 2;
constexpr jint kThousand = 1000;

// The menu states that frame money their own way: the stadium section, which shows small
// amounts with the sign of the currency only, and the two message readers.
constexpr jint kStadiumState = 8199;
constexpr jint kStadiumPlainBelow = 99;
constexpr jint kMessageReaderState = core::kMenuTransferInbox;
constexpr jint kInboxReaderState = core::kMenuInbox;

// The player's position mask, and the texts of its bits 0-2.
constexpr jint kPositionTexts = 720;
constexpr jint kPositionTextBits = 3;

// The coach records (name offsets count from the end of the 36 records) and the scout records
// (their names start at byte 200).
constexpr jint kCoachNameBase = club::kCoachCount * club::kCoachRecordBytes;
constexpr jint kScoutNameBase = 200;
constexpr jint kScoutCodeOffset = club::kScoutCodeOffset;
constexpr jint kCodeLength = 2;
// A name reference: a 16-bit big-endian offset, then a length byte.
constexpr jint kNameReferenceBytes = 3;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// The offset of the bytes [at, at + length) of record index (stride bytes each, records below
// recordsEnd) of table, or -1 when they lie outside the records or the table.
jint recordBytes(const runtime::ByteArray* const table, const jint index, const jint count, const jint stride,
                 const jint recordsEnd, const jint at, const jint length) {
    if (table == nullptr || index < 0 || index >= count || stride < 1 || at < 0 || at + length > stride) {
        return -1;
    }
    const runtime::jlong offset = static_cast<runtime::jlong>(index) * stride + at;
    if (offset + length > recordsEnd || !core::holds(table, static_cast<jint>(offset), length)) {
        return -1;
    }
    return static_cast<jint>(offset);
}

// The name a 3-byte name reference at reference points to: offset (from base) and length.
String* referencedName(runtime::ByteArray* const table, const jint reference, const jint base) {
    if (reference < 0) {
        return constant(kEmptyText);
    }
    const jint offset = (((*table)[reference] & 0xFF) << 8 | ((*table)[reference + 1] & 0xFF)) + base;
    const jint length = (*table)[reference + 2] & 0xFF;
    return club::decodeNameOrEmpty(table, offset, length);
}

// The two characters at the bytes found, or the empty text.
String* codeAt(runtime::ByteArray* const table, const jint at) {
    return at < 0 ? constant(kEmptyText) : club::decodeNameOrEmpty(table, at, kCodeLength);
}

// The number text of a non-negative amount and its unit kind: the plain number below 1000, else
// the thousands with the hundreds and tens after the separator (a trailing 0 dropped).
String* numberText(const jint a, jint& kind) {
    runtime::TextBuilder text;
    text.add(constant(kEmptyText));
    if (a < kThousand) {
        text.addInt(a);
        kind = kUnitKind;
        return text.make();
    }
    kind = kThousandsKind;
    text.addInt(a / kThousand);
    const jint hundreds = a / 100 % 10;
    const jint tens = a / 10 % 10;
    if (tens != 0) {
        text.add(constant(kDecimalSeparator));
        text.addInt(hundreds);
        text.addInt(tens);
    } else if (hundreds != 0) {
        text.add(constant(kDecimalSeparator));
        text.addInt(hundreds);
    }
    return text.make();
}

String* framed(const jint open, String* const inner) {
    runtime::TextBuilder text;
    text.add(constant(open));
    text.add(inner);
    text.add(constant(kTextClose));
    return text.make();
}

} // namespace

String* formatMoney(const jint amount) {
    const jint converted = core::computeRoundedRatio(amount);
    const bool negative = converted < 0;
    // The most negative amount has no positive twin; it shows as the largest.
    const jint a = !negative                                       ? converted
                   : converted == std::numeric_limits<jint>::min() ? std::numeric_limits<jint>::max()
                                                                   : -converted;
    jint kind = kUnitKind;
    String* const number = numberText(a, kind);
    const jint state = statics()->menuState;
    if (state == kStadiumState && a < kStadiumPlainBelow) {
        return club::formatValueLabel(number, kUnitKind, 0);
    }
    if (state == kMessageReaderState || state == kInboxReaderState) {
        return framed(kHighlightOpen, club::formatValueLabel(number, kind, 1));
    }
    if (!negative) {
        return framed(kMoneyOpen, club::formatValueLabel(number, kind, 1));
    }
    runtime::TextBuilder signedNumber;
    signedNumber.add(constant(kMinusText));
    signedNumber.add(number);
    return framed(kHighlightOpen, club::formatValueLabel(signedNumber.make(), kind, 1));
}

String* getPlayerNameMarked(const jint player) {
    runtime::TextBuilder text;
    text.add(constant(kNameOpen));
    text.add(club::nameOf(player, club::kPlayerName));
    text.add(constant(kTextClose));
    return text.make();
}

String* getPlayerPositionText(const jint player) {
    const runtime::ByteArray* const records = statics()->playerInfoRecords;
    const jint at = recordBytes(records, player, std::numeric_limits<jint>::max(), club::kPlayerInfoBytes,
                                std::numeric_limits<jint>::max(), club::kPlayerPositionMask, 4);
    const jint mask = at < 0 ? 0 : core::readIntBE(records, at);
    for (jint bit = 0; bit < kPositionTextBits; ++bit) {
        if ((mask & (1 << bit)) != 0) {
            runtime::TextBuilder text;
            text.add(constant(kEmptyText));
            text.add(core::getText(kPositionTexts + bit));
            return text.make();
        }
    }
    return constant(kEmptyText);
}

String* getRecord18Name(const jint i) {
    runtime::ByteArray* const table = statics()->setUpRecords;
    const jint reference = recordBytes(table, i, club::kCoachCount, club::kCoachRecordBytes, kCoachNameBase,
                                       0, kNameReferenceBytes);
    return referencedName(table, reference, kCoachNameBase);
}

String* getRecord18Code(const jint i) {
    runtime::ByteArray* const table = statics()->setUpRecords;
    return codeAt(table, recordBytes(table, i, club::kCoachCount, club::kCoachRecordBytes, kCoachNameBase,
                                     club::kCoachCodeOffset, kCodeLength));
}

String* getRecord10Code(const jint i) {
    runtime::ByteArray* const table = statics()->extraNameTable;
    return codeAt(table, recordBytes(table, i, kScoutNameBase / club::kScoutRecordBytes,
                                     club::kScoutRecordBytes, kScoutNameBase, kScoutCodeOffset, kCodeLength));
}

String* staffNation(String* const code) {
    const runtime::IntArray* const countries = statics()->leagueNameTexts;
    if (code == nullptr || code->length() != kCodeLength || countries == nullptr) {
        return code;
    }
    for (jint k = 0; k < countries->length; ++k) {
        String* const country = core::getText((*countries)[k]);
        if (country != nullptr && country->length() >= kCodeLength &&
            country->regionMatches(1, 0, code, 0, kCodeLength) != 0) {
            return country;
        }
    }
    return code;
}

String* getStridedRecordName(const jint i) {
    const GameStatics* const block = statics();
    runtime::ByteArray* const table = block->nameTableStrided;
    const jint stride = block->nameTableStride;
    const jint recordsEnd = club::kNewsTemplateCount * stride;
    const jint reference = recordBytes(table, i, club::kNewsTemplateCount, stride, recordsEnd,
                                       block->nameRefOffset, kNameReferenceBytes);
    return referencedName(table, reference, recordsEnd);
}

String* replaceCharAll(String* const text, const jint c, String* const replacement) {
    if (text == nullptr) {
        return nullptr;
    }
    runtime::TextBuilder result;
    // One pass from the left: what a replacement brings in is never searched again.
    for (jint i = 0; i < text->length(); ++i) {
        const runtime::jchar ch = text->charAt(i);
        if (ch == c) {
            result.add(replacement);
        } else {
            result.add(ch);
        }
    }
    return result.make();
}

} // namespace game::info
