// The touch areas of the management screens (see TouchAreas.h).
#include "game/screens/management/TouchAreas.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"

namespace game::management {

namespace {

// A nonzero touch-repeat counter locks touch. touchPageScroll always gives up while it is set, and
// pointerInRectPressOrRelease gives up only when asked to honour it.
bool touchLocked() {
    return statics()->touchRepeatCounter != 0;
}

// Whether a touch was released this frame inside the arrow area at (x, y).
bool releasedOnArrowArea(const jint x, const jint y) {
    // Only the release point is tested. A touch that ends on the arrow counts even if it started
    // elsewhere, and one released off the arrow does nothing.
    const GameStatics* const s = statics();
    if (!s->touchReleased) {
        return false;
    }
    // The tested area starts kArrowAreaAbove pixels above y and is kArrowAreaAbove +
    // kArrowAreaBelow high and kArrowAreaWidth wide from x.
    return core::pointStrictlyInside(s->pointerReleaseX, s->pointerReleaseY, x, y - kArrowAreaAbove,
                                     kArrowAreaWidth, kArrowAreaAbove + kArrowAreaBelow);
}

} // namespace

// Answers 1 when core::touchPoint reports a point and that point lies inside the rectangle. With
// honourBlock 0 the touch lock is ignored.
jboolean pointerInRectPressOrRelease(const jint x, const jint y, const jint w, const jint h,
                                     const jboolean honourBlock) {
    if (honourBlock && touchLocked()) {
        return 0;
    }
    jint px = 0;
    jint py = 0;
    return core::touchPoint(px, py) && core::pointStrictlyInside(px, py, x, y, w, h);
}

// Moves value by one page per release, never below 0. With count 10 and page 3, down from 6 gives
// 9, while down from 7 stays at 7. Up from 2 gives 0.
jint touchPageScroll(const jint x, const jint yUp, const jint yDown, const jint value, const jint count,
                     const jboolean markDirty, const jint page) {
    // Returning early skips the redraw flag as well.
    if (touchLocked()) {
        return value;
    }
    jint result = value;
    if (releasedOnArrowArea(x, yUp) && value >= 1) {
        result = value - page < 0 ? 0 : value - page;
    } else if (releasedOnArrowArea(x, yDown) && value < count - page) {
        result = value + page;
    }
    // The redraw is requested even when no arrow was released.
    if (markDirty) {
        statics()->redrawAll = 1;
    }
    return result;
}

} // namespace game::management
