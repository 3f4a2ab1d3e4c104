// The ring of eight labels: the highlight of flags 8, 1 and 9, the places at the caller's scale
// (a 48-px circle) and at scale 0, and the set-up's distances.
#include "game/screens/management/SquadPanels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::squad_panels_test {
namespace {

using Calls = std::vector<std::string>;

class RingLabelsTest : public testing::ManagementBench {
protected:
    static jint lineHeight() { return (*statics()->fontLineHeights)[0]; }
};

TEST_F(RingLabelsTest, TheSetUpPutsTheLabelsOnACircle) {
    EXPECT_EQ(block()->ringRadius, 256);
    EXPECT_EQ(block()->ringDiagonal, 181);
    EXPECT_EQ(block()->ringShift, 0);
}

TEST_F(RingLabelsTest, FlagsHighlightSixLabelsOrTheOtherTwo) {
    struct Case {
        jint flags;
        std::vector<jint> palettes; // in drawing order: 655, 649, 650, 651, 700, 652, 653, 654
    };
    const Case cases[] = {
        {8, {1, 0, 1, 1, 1, 1, 1, 0}},
        {1, {0, 1, 0, 0, 0, 0, 0, 1}},
        {9, {1, 1, 1, 1, 1, 1, 1, 1}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        paintRingLabels(1, c.flags, 360, 504, 48, 0);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 8U);
        for (size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].substr(calls[k].size() - 2), "p" + std::to_string(c.palettes[k]))
                << c.flags << " label " << k << ": " << calls[k];
        }
    }
}

TEST_F(RingLabelsTest, LabelsStandAroundTheCentreAtTheScaleAndCollapseAtZero) {
    const jint h = lineHeight();
    const jint half = h / 2;
    struct Case {
        jint scale;
        jint d;
        jint r;
    };
    // At 48: r = 256 x 48 >> 8 = 48, d = 181 x 48 >> 8 = 33.
    const Case cases[] = {{48, 33, 48}, {0, 0, 0}};
    for (const Case& c : cases) {
        paintRingLabels(1, 0, 360, 504, c.scale, 1);
        const jint cx = 360;
        const jint cy = 504;
        const Calls expected = {
            textCall(655, cx, cy - c.r - h, 2, 0),
            textCall(649, cx, cy + c.r, 2, 0),
            textCall(650, cx + c.d + half, cy - c.d - half, 17, 0),
            textCall(651, cx + c.r, cy, 16, 0),
            textCall(700, cx + c.d + half, cy + c.d, 1, 0),
            textCall(652, cx - c.d - half, cy + c.d, 4, 0),
            textCall(653, cx - c.r, cy, 20, 0),
            textCall(654, cx - c.d - half, cy - c.d - half, 20, 0),
        };
        EXPECT_EQ(recorder.take(), expected) << c.scale;
    }
}

} // namespace
} // namespace game::management::squad_panels_test
