// The information screens' routines as the slot's default: what the sprite, resource and match
// code reaches through InfoScreenServices is the built code, and the reserved data set answers 0.
#include "game/screens/info/shared/InfoScreenRoutines.h"

#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/Arrays.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"

namespace game::info {
namespace {

using runtime::jint;

class InfoScreenRoutinesTest : public testing_support::GameRuntimeTest {};

TEST_F(InfoScreenRoutinesTest, TheSlotsDefaultIsTheInformationScreensRoutines) {
    EXPECT_NE(dynamic_cast<InfoScreenRoutines*>(&core::infoScreenServices()), nullptr);
    // The reserved data set: nothing read, nothing changed, 0.
    runtime::ByteArray* bytes = testing_support::byteArrayOf({1, 2, 3});
    EXPECT_EQ(core::infoScreenServices().parseDataSet(bytes, 7), 0);
    EXPECT_EQ(core::infoScreenServices().parseDataSet(nullptr, 0), 0);
    EXPECT_EQ(testing_support::bytesOf(bytes), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
} // namespace game::info
