// Position label texts (see PositionTexts.h).
#include "game/screens/management/PositionTexts.h"

#include "game/screens/management/ScreenDrawing.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

#include <cstdint>

namespace game::management {

namespace {

// Code -1 is tested before the table lookup, because a negative index would fall outside
// kSlotTexts.
constexpr jint kGoalkeeperPlace = -1;
constexpr jint kGoalkeeperText = 807;
constexpr jint kOtherText = 820;
// The texts of codes 0..19, five formation columns a row.
constexpr jint kSlotTexts[] = {809, 808, 808, 808, 810, 811, 813, 813, 813, 812,
                               815, 814, 814, 814, 816, 818, 817, 817, 817, 819};
// The table has twenty entries, so table codes run from 0 to 19.
constexpr jint kSlotCodes = sizeof(kSlotTexts) / sizeof(kSlotTexts[0]);

constexpr jint kZero = 13;           // constant string "0"
constexpr jint kFractionStart = 194; // constant string "0."
constexpr jint kFixedPointMode = 1;
constexpr jint kFixedPointBits = 8;
constexpr runtime::jlong kThousand = 1000;

// amount x unit x 10 as the game's int arithmetic gives it, shifted in the fixed-point mode.
jint scaledValue(const jint amount, const jint unit, const jint mode) {
    // Unsigned 32-bit multiplication wraps on overflow like Java int arithmetic instead of being
    // undefined; amount 3 with unit 5 gives 150.
    const auto product =
        static_cast<jint>(static_cast<std::uint32_t>(amount) * static_cast<std::uint32_t>(unit) * 10u);
    // The arithmetic shift divides by 256, rounding toward negative infinity, so 150 >> 8 gives 0.
    return mode == kFixedPointMode ? product >> kFixedPointBits : product;
}

} // namespace

jint positionTextId(const jint code) {
    if (code == kGoalkeeperPlace) {
        return kGoalkeeperText;
    }
    return code >= 0 && code < kSlotCodes ? kSlotTexts[code] : kOtherText;
}

jint scaledAmountWhole(const jint amount, const jint unit, const jint mode) {
    if (amount == 0) {
        return 0;
    }
    const runtime::jlong v = scaledValue(amount, unit, mode);
    // The value is widened to jlong first, so negating the minimum int cannot overflow.
    const runtime::jlong magnitude = v < 0 ? -v : v;
    if (magnitude < kThousand) {
        return -1; // the fraction form
    }
    // Rounds half up on the magnitude, then restores the sign: v = -2500 gives (2500 + 500) / 1000
    // = 3, returned as -3.
    const runtime::jlong rounded = (magnitude + kThousand / 2) / kThousand;
    return static_cast<jint>(v < 0 ? -rounded : rounded);
}

runtime::String* formatScaledAmount(const jint amount, const jint unit, const jint mode) {
    const jint v = scaledValue(amount, unit, mode);
    if (amount == 0 || v == 0) {
        return constantText(kZero);
    }
    if (v >= kThousand || v <= -kThousand) {
        return runtime::String::valueOfInt(scaledAmountWhole(amount, unit, mode));
    }
    // A fraction of a thousand: three places, trailing zeros dropped.
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    if (v < 0) {
        text->appendChar('-');
    }
    jint digits = v < 0 ? -v : v;
    jint places = 3;
    // digits is non-zero here because v == 0 returned earlier, so the loop ends; 250 becomes 25
    // with two places.
    while (digits % 10 == 0) {
        digits /= 10;
        --places;
    }
    text->append(constantText(kFractionStart));
    // Pads with zeros up to the remaining places: v = 5 leaves three places and one digit, giving
    // "0." + "00" + "5".
    for (jint pad = places - runtime::String::valueOfInt(digits)->length(); pad > 0; --pad) {
        text->append(constantText(kZero));
    }
    text->appendInt(digits);
    return text->toString();
}

} // namespace game::management
