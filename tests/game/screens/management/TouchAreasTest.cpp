// The touch areas: the rectangle test with and without the touch lock, and the page scroll by
// the two arrow areas with their strict edges, the bottom page and the top.
#include "game/screens/management/frame/TouchAreas.h"

#include <gtest/gtest.h>

#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/sprites/widgets/Widgets.h"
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

TEST_F(TouchAreasTest, ArrowPagingMovesByPagesOrOverTheSkippedRowsAndSetsTheEdge) {
    // Rows 2-4 and 8 are skipped; the markers end at row 12.
    runtime::ByteArray* const markers = runtime::newByteArray(12);
    for (const jint row : {2, 3, 4, 8}) {
        (*markers)[row] = static_cast<runtime::jbyte>(255);
    }
    block()->pageRowMarkers = markers;
    struct Case {
        const char* what;
        jint y; // 300 up, 500 down
        jint value;
        jint count;
        jint page;
        jint skipMode;
        jint expected;
        jint edge; // pageScrollEdge after the call; 0: left as it was
    };
    const Case cases[] = {
        {"plain down", 500, 0, 20, 5, 0, 5, 3},
        {"plain down to the last page", 500, 10, 20, 5, 0, 15, 2},
        {"plain down on the last page", 500, 15, 20, 5, 0, 15, 0},
        {"plain up below a page", 300, 3, 20, 5, 0, 0, 1},
        {"plain up from the top", 300, 0, 20, 5, 0, 0, 0},
        {"skip down over a run", 500, 1, 6, 2, 1, 6, 3},
        {"skip down to the end", 500, 6, 6, 3, 1, 10, 2},
        {"skip down past twice the count", 500, 1, 3, 5, 1, 1, 2},
        {"skip down past the markers", 500, 9, 20, 5, 1, 9, 2},
        {"skip up over a run", 300, 5, 6, 2, 1, 0, 1},
        {"skip up row by row", 300, 7, 6, 2, 1, 5, 3},
    };
    for (const Case& c : cases) {
        block()->pageScrollEdge = 0;
        releaseAt(150, c.y);
        EXPECT_EQ(pageByArrowTouch(100, 300, 500, c.value, c.count, 0, c.page, c.skipMode), c.expected)
            << c.what;
        EXPECT_EQ(block()->pageScrollEdge, c.edge) << c.what;
    }
    releaseAt(150, 500);
    lockTouch();
    block()->pageScrollEdge = 0;
    EXPECT_EQ(pageByArrowTouch(100, 300, 500, 0, 20, 1, 5, 0), 0);
    EXPECT_EQ(block()->pageScrollEdge, 0) << "a locked touch changes nothing";
}

TEST_F(TouchAreasTest, TheActionBarKeepsTheLastTouchedButton) {
    block()->actionButtonSet = 0;
    sprites::paintKeyIconRow(0xB); // buttons 0, 1 and 3
    ASSERT_EQ(block()->actionButtonSet, 0xB);
    block()->touchedActionButton = -1;
    noInput();
    updateActionBar();
    EXPECT_EQ(block()->touchedActionButton, -1) << "no touch, no button";
    // Each shown button under a release, found through the bar's own hit test.
    for (const jint bit : {0, 1, 3}) {
        bool found = false;
        for (jint x = 1; x < 480 && !found; x += 2) {
            for (jint y = 560; y < 640 && !found; y += 4) {
                releaseAt(x, y);
                if (info::isActionButtonTouched(0xB, 1 << bit)) {
                    found = true;
                    block()->touchedActionButton = -1;
                    updateActionBar();
                    EXPECT_EQ(block()->touchedActionButton, bit);
                }
            }
        }
        EXPECT_TRUE(found) << bit;
    }
    // Outside every button the last one stays.
    releaseAt(240, 100);
    updateActionBar();
    EXPECT_EQ(block()->touchedActionButton, 3);
}

} // namespace
} // namespace game::management
