// Currency conversion and its rounding (see CurrencyRatio.h).
#include "game/core/CurrencyRatio.h"

#include <cstdint>
#include <limits>

#include "game/core/GameStatics.h"
#include "runtime/Log.h"

namespace game::core {

jint divideBy10Rounded(const jint n) {
    const jint quotient = n / 10;
    // The remainder n - 10 * quotient picks the rounding: 47 gives quotient 4 and remainder 7, so
    // 5; 44 stays 4.
    return n - 10 * quotient >= 5 ? quotient + 1 : quotient;
}

jint computeRoundedRatio(const jint factor) {
    const GameStatics* const block = statics();
    const runtime::IntArray* const rates = block->ratioTable;
    const jint shown = block->ratioNumeratorIndex;
    const jint reference = block->ratioDenominatorIndex;
    // A missing table, an index outside it or a zero reference factor returns the amount
    // unchanged; the zero test keeps the division below from dividing by zero.
    if (rates == nullptr || !rates->inBounds(shown) || !rates->inBounds(reference) ||
        (*rates)[reference] == 0) {
        runtime::log("computeRoundedRatio: no currency entries %d and %d; the amount is kept", shown,
                     reference);
        return factor;
    }
    // The extra factor of 10 keeps one digit for rounding: factors 150 and 100 with amount 7 give
    // 105, which rounds to 11.
    const std::int64_t quotient = static_cast<std::int64_t>((*rates)[shown]) * factor * 10 /
                                  static_cast<std::int64_t>((*rates)[reference]);
    constexpr std::int64_t kHighest = std::numeric_limits<jint>::max();
    constexpr std::int64_t kLowest = std::numeric_limits<jint>::min();
    // Clamping acts on the tenfold value, so a clamped result is about a tenth of the int limit.
    return divideBy10Rounded(static_cast<jint>(quotient > kHighest  ? kHighest
                                               : quotient < kLowest ? kLowest
                                                                    : quotient));
}

} // namespace game::core
