// Position label texts, strength bands, scaled amounts and the results board's shapes (see
// PositionTexts.h).
#include "game/screens/management/frame/PositionTexts.h"

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

using runtime::jlong;
using runtime::String;
using runtime::StringBuffer;

namespace {

// Code -1 is checked before the table because it lies outside the table's 0-based range; it gives
// text 807.
constexpr jint kGoalkeeperPlace = -1;
constexpr jint kGoalkeeperText = 807;
constexpr jint kOtherText = 820;
// The texts of codes 0..19, five formation columns a row.
constexpr jint kSlotTexts[] = {809, 808, 808, 808, 810, 811, 813, 813, 813, 812,
                               815, 814, 814, 814, 816, 818, 817, 817, 817, 819};
// The table holds 20 codes (0..19). positionTextId gives text 820 for any code outside that range
// other than -1.
constexpr jint kSlotCodes = sizeof(kSlotTexts) / sizeof(kSlotTexts[0]);

// Strength bands: the first band whose limit the strength is below gives its text.
struct StrengthBand {
    // This limit is exclusive: a strength equal to it falls through to the next band.
    jint below;
    jint text;
};
// Bands must stay in rising order because the loop returns the first band whose limit the strength
// is below. For example, strength 80 is not below 70 or 75 but is below 83, so it gives text 277.
constexpr StrengthBand kStrengthBands[] = {{70, 543}, {75, 276}, {83, 277}, {92, 278}};
// This text is for strengths of 92 and above, where no band matched.
constexpr jint kTopBandText = 1102;

constexpr jint kZeroText = 13;      // "0"
constexpr jint kFractionText = 194; // "0."
// Mode 1 divides the scaled product by 256 through this shift.
constexpr jint kFixedPointBits = 8;
constexpr jint kScale = 10;
constexpr jlong kThousand = 1000;
constexpr jint kFractionDigits = 3;

constexpr jint kCellOutlineWidth = 43;
constexpr jint kCellOutlineHeight = 29;
constexpr jint kBlack = 0x000000;
constexpr jint kPanelOutline = 0x7DA43B;
constexpr jint kPanelShadow = 0x545151;
constexpr jint kBlackOutlineStyle = 2;
constexpr jint kShadowStyle = 1;

// amount x unit x 10, shifted right by 8 bits in mode 1; in 64 bits, since the product of two
// game values and 10 may pass the 32-bit range.
jlong scaledValue(const jint amount, const jint unit, const jint mode) {
    // The first factor is widened before multiplying, so the whole product is taken in 64 bits.
    // For example, 300000 x 1000 x 10 stays exact instead of wrapping.
    const jlong value = static_cast<jlong>(amount) * unit * kScale;
    return mode == 1 ? value >> kFixedPointBits : value;
}

// A magnitude of at least a thousand in thousands, rounded half up.
jlong roundedThousands(const jlong magnitude) {
    // magnitude / 100 % 10 is the hundreds digit, which decides the rounding. 12500 gives 125 % 10
    // = 5, so it rounds up to 13; 12499 gives 4, so it stays 12.
    const jlong roundUp = magnitude / (kThousand / kScale) % kScale >= kScale / 2 ? 1 : 0;
    return magnitude / kThousand + roundUp;
}

StringBuffer* newText() {
    auto* buffer = runtime::newObject<StringBuffer>();
    // The buffer starts with room for 16 characters.
    buffer->init(16);
    return buffer;
}

} // namespace

jint positionTextId(const jint code) {
    if (code == kGoalkeeperPlace) {
        return kGoalkeeperText;
    }
    return code >= 0 && code < kSlotCodes ? kSlotTexts[code] : kOtherText;
}

String* getRatingBandText(const jint club) {
    // The band is chosen from getTeamStrength with 0 as its second argument.
    const jint strength = club::getTeamStrength(club, 0);
    for (const StrengthBand& band : kStrengthBands) {
        if (strength < band.below) {
            return core::getText(band.text);
        }
    }
    return core::getText(kTopBandText);
}

jint scaledAmountWhole(const jint amount, const jint unit, const jint mode) {
    // A zero amount skips the multiplication. The value can still be 0 in mode 1: amount 1 and
    // unit 1 give 10 >> 8 = 0.
    const jlong value = amount == 0 ? 0 : scaledValue(amount, unit, mode);
    const jlong magnitude = value < 0 ? -value : value;
    if (magnitude == 0) {
        return 0;
    }
    // Magnitudes from 1 to 999 are written by formatScaledAmount as a fraction, so -1 marks that
    // form instead of a whole number.
    if (magnitude < kThousand) {
        return -1; // the fraction form
    }
    const jlong whole = roundedThousands(magnitude);
    // The magnitude is rounded first and the sign put back afterwards, so halves round away from
    // zero: -12500 gives -13.
    return static_cast<jint>(value < 0 ? -whole : whole);
}

String* formatScaledAmount(const jint amount, const jint unit, const jint mode) {
    if (amount == 0) {
        return runtime::getConstantString(kZeroText);
    }
    jlong value = scaledValue(amount, unit, mode);
    // In mode 1 a small nonzero amount can shift down to 0, which still shows as constant string
    // 13.
    if (value == 0) {
        return runtime::getConstantString(kZeroText);
    }
    StringBuffer* const text = newText();
    // The minus sign is written first; the rest is formatted from the magnitude.
    if (value < 0) {
        text->appendChar('-');
        value = -value;
    }
    // This uses the same threshold and rounding as scaledAmountWhole, so the two always agree on
    // the whole number.
    if (value >= kThousand) {
        text->appendLong(roundedThousands(value));
        return text->toString();
    }
    // Three places of thousandths, the trailing zeros dropped, a zero digit as constant string 13.
    text->append(runtime::getConstantString(kFractionText));
    // The digits are the hundreds, tens and units of thousandths. For example, 50 gives {0, 5, 0},
    // which is written as constant 194, a zero digit as constant 13, then 5.
    const jint digits[kFractionDigits] = {static_cast<jint>(value / 100), static_cast<jint>(value / 10 % 10),
                                          static_cast<jint>(value % 10)};
    jint last = kFractionDigits - 1;
    // The value is between 1 and 999 here, so at least one digit is nonzero and last cannot fall
    // below 0.
    while (digits[last] == 0) {
        --last;
    }
    for (jint i = 0; i <= last; ++i) {
        if (digits[i] == 0) {
            text->append(runtime::getConstantString(kZeroText));
        } else {
            text->appendInt(digits[i]);
        }
    }
    return text->toString();
}

void paintCellOutline(profile::Graphics* const g, jint /*unused*/, const jint x, const jint y) {
    if (g == nullptr) {
        return;
    }
    // The clip is left set to the outline's area when the function returns.
    g->setClip(x - 1, y - 1, kCellOutlineWidth + 1, kCellOutlineHeight + 1);
    g->setColor(kBlack);
    g->drawRect(x - 1, y - 1, kCellOutlineWidth, kCellOutlineHeight);
}

void paintCutCornerPanel(const jint x, const jint y, const jint w, const jint h, const jint cut,
                         const jint fillColour, const jint style) {
    profile::Graphics* const g = statics()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    // The clip is reset first so an earlier clip, such as the one paintCellOutline leaves, cannot
    // cut the panel.
    resetClip();
    g->setColor(fillColour);
    // The two overlapping rectangles cover everything except the cut-by-cut corner square. The
    // triangle then fills that square's lower-right half, leaving its top-left half unpainted as
    // the cut.
    g->fillRect(x + cut, y, w - cut, h);
    g->fillRect(x, y + cut, w, h - cut);
    g->fillTriangle(x + cut, y, x, y + cut, x + cut, y + cut);
    // Style 2 gives a black outline; every other style gives the green outline.
    g->setColor(style == kBlackOutlineStyle ? kBlack : kPanelOutline);
    const jint right = x + w;
    const jint bottom = y + h;
    // Each edge is drawn twice, the second pass one pixel further out, which makes the outline 2
    // pixels thick.
    for (jint twin = 0; twin < 2; ++twin) {
        g->drawLine(x + cut, y - twin, right, y - twin);
        g->drawLine(x + cut - twin, y, x - twin, y + cut);
        g->drawLine(x - twin, y + cut, x - twin, bottom);
        g->drawLine(right + twin, y, right + twin, bottom);
        g->drawLine(x, bottom + twin, right, bottom + twin);
    }
    if (style == kShadowStyle) {
        g->setColor(kPanelShadow);
        // Offsets 2 and 3 place the shadow just outside the 2-pixel outline on the right and
        // bottom edges.
        for (jint offset = 2; offset <= 3; ++offset) {
            g->drawLine(right + offset, y + 1, right + offset, bottom + offset);
            g->drawLine(x + 1, bottom + offset, right + 3, bottom + offset);
        }
    }
    resetClip();
}

} // namespace game::management
