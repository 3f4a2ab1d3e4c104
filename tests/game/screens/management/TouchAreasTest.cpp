// The touch areas: the rectangle test with and without the touch lock, and the page scroll by
// the two arrow areas with their strict edges, the bottom page and the top.
#include "game/screens/management/TouchAreas.h"

#include <gtest/gtest.h>

#include "tests/game/screens/management/ManagementBench.h"

namespace game::management {
namespace {

class TouchAreasTest : public testing::ManagementBench {};

TEST_F(TouchAreasTest, TheRectangleTestIsStrictAndIgnoresTheLockOnlyWhenAsked) {
    struct Case {
        jint x;
        jint y;
        bool inside;
    };
    const Case cases[] = {{101, 201, true}, {100, 250, false}, {150, 200, false},
                          {149, 239, true}, {150, 239, false}, {149, 240, false}};
    for (const Case& c : cases) {
        releaseAt(c.x, c.y);
        EXPECT_EQ(pointerInRectPressOrRelease(100, 200, 50, 40, 1), c.inside ? 1 : 0) << c.x << "," << c.y;
        pressAt(c.x, c.y);
        EXPECT_EQ(pointerInRectPressOrRelease(100, 200, 50, 40, 1), c.inside ? 1 : 0) << c.x << "," << c.y;
    }
    noInput();
    EXPECT_EQ(pointerInRectPressOrRelease(0, 0, 480, 800, 0), 0) << "no touch at all";
    pressAt(120, 220);
    lockTouch();
    EXPECT_EQ(pointerInRectPressOrRelease(100, 200, 50, 40, 1), 0);
    EXPECT_EQ(pointerInRectPressOrRelease(100, 200, 50, 40, 0), 1);
}

TEST_F(TouchAreasTest, PageScrollMovesByAPageWithinItsBoundsAndOnlyInsideTheArrowAreas) {
    // The up area at (100, 300): x 101..179, y 272..350; the down area at (100, 500).
    struct Case {
        jint x;
        jint y;
        jint value;
        jint expected;
    };
    const Case cases[] = {
        {101, 272, 10, 5},  // the up area's corner
        {180, 300, 10, 10}, // x + 80 is outside
        {150, 351, 10, 10}, // yUp + 51 is outside
        {150, 271, 10, 10}, // yUp - 29 is outside
        {150, 300, 3, 0},   // up from below a page gives 0
        {150, 300, 0, 0},   // nothing above the top
        {150, 500, 10, 15}, // down
        {150, 500, 15, 15}, // value = count - page: the last page
        {150, 500, 14, 19}, // below it: one more page
        {100, 500, 10, 10}, // x itself is outside
    };
    for (const Case& c : cases) {
        releaseAt(c.x, c.y);
        EXPECT_EQ(touchPageScroll(100, 300, 500, c.value, 20, 0, 5), c.expected)
            << c.x << "," << c.y << " " << c.value;
    }
    pressAt(150, 500);
    EXPECT_EQ(touchPageScroll(100, 300, 500, 10, 20, 0, 5), 10) << "a held touch does not page";
    block()->redrawAll = 0;
    noInput();
    EXPECT_EQ(touchPageScroll(100, 300, 500, 10, 20, 1, 5), 10);
    EXPECT_EQ(block()->redrawAll, 1) << "markDirty marks even without a move";
    block()->redrawAll = 0;
    releaseAt(150, 500);
    lockTouch();
    EXPECT_EQ(touchPageScroll(100, 300, 500, 10, 20, 1, 5), 10);
    EXPECT_EQ(block()->redrawAll, 0) << "a locked touch changes nothing";
}

} // namespace
} // namespace game::management
