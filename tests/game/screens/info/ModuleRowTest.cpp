// The row of one small icon module: count copies 28 pixels apart, rightwards from x or leftwards
// from x - 28, painted with a probe sprite whose modules read back as numbers.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "tests/game/sprites/DrawRecorder.h"

namespace game::info::module_row_test {
namespace {

using runtime::jint;
using sprites::testing::Mark;

class ModuleRowTest : public sprites::testing::DrawRecorderTest {
protected:
    void SetUp() override {
        DrawRecorderTest::SetUp();
        statics()->arrowSprite = probe(80, 1500);
    }
};

TEST_F(ModuleRowTest, CopiesOfModule76StepTwentyEightPixels) {
    struct Case {
        const char* name;
        jint count;
        bool rightwards;
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        {"three rightwards", 3, true, {{100, 50, 1576}, {128, 50, 1576}, {156, 50, 1576}}},
        {"two leftwards", 2, false, {{44, 50, 1576}, {72, 50, 1576}}},
        {"none", 0, true, {}},
    };
    for (const Case& c : cases) {
        clearScreen();
        paintModuleRow(c.count, 100, 50, c.rightwards ? 1 : 0);
        EXPECT_EQ(marks(), c.marks) << c.name;
    }
}

} // namespace
} // namespace game::info::module_row_test
