// The key test that moves nothing: the soft-key zones by a release, the right one recorded as
// taken, and a pending touch masking the frame's keys.
#include <gtest/gtest.h>

#include "game/core/Input.h"
#include "tests/game/support/MenuBench.h"

namespace game::core {
namespace {

using KeyPressedSimpleTest = testing::MenuBench;

TEST_F(KeyPressedSimpleTest, PlainKeyTestTakesSoftKeyZonesAndLetsATouchMaskTheKeys) {
    releaseAt(109, 785);
    EXPECT_EQ(isKeyPressedSimple(0x2000), 1);
    EXPECT_EQ(isKeyPressedSimple(0x2100), 1);
    releaseAt(110, 785);
    EXPECT_EQ(isKeyPressedSimple(0x2000), 0);
    releaseAt(1, 786);
    EXPECT_EQ(isKeyPressedSimple(0x2000), 0);
    pressAt(50, 760);
    EXPECT_EQ(isKeyPressedSimple(0x2000), 0) << "a held touch is not a release";
    releaseAt(400, 760);
    block()->rightSoftKeyTaken = 0;
    EXPECT_EQ(isKeyPressedSimple(0x1000), 1);
    EXPECT_EQ(block()->rightSoftKeyTaken, 1);
    keys(0x100);
    EXPECT_EQ(isKeyPressedSimple(0x100), 1);
    EXPECT_EQ(isKeyPressedSimple(0x40), 0);
    // A pending press outside the zones masks every key of the frame.
    pressAt(240, 400);
    block()->pressedKeys = 0x100;
    EXPECT_EQ(isKeyPressedSimple(0x100), 0);
    EXPECT_EQ(isKeyPressedSimple(0x2000), 0);
    EXPECT_EQ(block()->selectedRow, 0) << "nothing moves";
}

} // namespace
} // namespace game::core
