// The currency conversion the menus and the money texts share, and its rounding: the ratio of
// the shown to the reference currency, wide products that do not wrap and a missing reference.
#include "game/core/CurrencyRatio.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "game/core/GameStatics.h"
#include "tests/support/GameRuntime.h"

namespace game::core {

namespace {

using runtime::jint;

class CurrencyRatioTest : public testing_support::GameRuntimeTest {};

TEST_F(CurrencyRatioTest, RoundingAndCurrencyConversion) {
    const std::pair<jint, jint> rounding[] = {{4, 0},   {5, 1},  {14, 1},   {15, 2}, {25, 3},
                                              {95, 10}, {-5, 0}, {-15, -1}, {0, 0}};
    for (const auto& [n, expected] : rounding) {
        EXPECT_EQ(divideBy10Rounded(n), expected) << n;
    }
    GameStatics* const s = game::statics();
    ASSERT_NE(s->ratioTable.get(), nullptr);
    s->ratioNumeratorIndex = 1;
    s->ratioDenominatorIndex = 0;
    EXPECT_EQ(computeRoundedRatio(100), 108);
    s->ratioNumeratorIndex = 0;
    s->ratioDenominatorIndex = 2;
    EXPECT_EQ(computeRoundedRatio(100), 71) << "100 / 1.4 rounded";
    s->ratioNumeratorIndex = 2;
    s->ratioDenominatorIndex = 0;
    EXPECT_EQ(computeRoundedRatio(5000000), 7000000) << "a fee of millions does not wrap";
    EXPECT_EQ(computeRoundedRatio(std::numeric_limits<jint>::max()),
              std::numeric_limits<jint>::max() / 10 + 1);
    (*s->ratioTable)[0] = 0;
    EXPECT_EQ(computeRoundedRatio(1234), 1234) << "a zero reference converts nothing";
}

} // namespace
} // namespace game::core
