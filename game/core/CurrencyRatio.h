// The one conversion of amounts between the game's currencies, and the rounding it ends with:
// the menus and the money texts both show amounts through it.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::core {

using runtime::jint;

// n / 10, plus 1 when the remainder is 5 or more (a negative n is only truncated).
jint divideBy10Rounded(jint n);
// factor converted from the reference currency to the one shown, rounded: ratioTable's entries
// as percentages, the product formed wide and held within the int range; a zero or missing
// reference entry converts nothing.
jint computeRoundedRatio(jint factor);

} // namespace game::core
