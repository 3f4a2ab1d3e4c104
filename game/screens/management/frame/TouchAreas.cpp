// The touch areas of the management screens (see TouchAreas.h).
#include "game/screens/management/frame/TouchAreas.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/sprites/widgets/Widgets.h"

namespace game::management {

namespace {

// A nonzero touchRepeatCounter blocks every touch handler in this file, except
// pointerInRectPressOrRelease when it is called without honourBlock.
bool touchLocked() {
    return statics()->touchRepeatCounter != 0;
}

// Whether a touch was released this frame inside the arrow area at (x, y).
bool releasedOnArrowArea(const jint x, const jint y) {
    // The release point is used, not the live pointer. The area spans kArrowAreaAbove above y down
    // to kArrowAreaBelow below it, is kArrowAreaWidth wide from x, and excludes its edges.
    const GameStatics* const s = statics();
    if (!s->touchReleased) {
        return false;
    }
    return core::pointStrictlyInside(s->pointerReleaseX, s->pointerReleaseY, x, y - kArrowAreaAbove,
                                     kArrowAreaWidth, kArrowAreaAbove + kArrowAreaBelow);
}

constexpr jint kSkipMode = 1;
constexpr jint kActionButtons = 4;

} // namespace

// core::touchPoint fills px and py. The rectangle test excludes the edges, so a touch exactly on x
// or y does not count.
jboolean pointerInRectPressOrRelease(const jint x, const jint y, const jint w, const jint h,
                                     const jboolean honourBlock) {
    if (honourBlock && touchLocked()) {
        return 0;
    }
    jint px = 0;
    jint py = 0;
    return core::touchPoint(px, py) && core::pointStrictlyInside(px, py, x, y, w, h);
}

// Up needs value of at least 1 and stops at 0: with page 10, value 5 goes to 0. Down needs value <
// count - page: with count 25 and page 10, value 14 goes to 24 but value 15 stays. markDirty sets
// redrawAll even when nothing moved.
jint touchPageScroll(const jint x, const jint yUp, const jint yDown, const jint value, const jint count,
                     const jboolean markDirty, const jint page) {
    if (touchLocked()) {
        return value;
    }
    jint result = value;
    if (releasedOnArrowArea(x, yUp) && value >= 1) {
        result = value - page < 0 ? 0 : value - page;
    } else if (releasedOnArrowArea(x, yDown) && value < count - page) {
        result = value + page;
    }
    if (markDirty) {
        statics()->redrawAll = 1;
    }
    return result;
}

// In skip mode the info helpers walk pageRowMarkers instead of stepping by page. A negative
// forward result means there is no further page: the edge becomes last page shown and the value
// stays.
jint pageByArrowTouch(const jint x, const jint yUp, const jint yDown, const jint value, const jint count,
                      const jboolean markDirty, const jint page, const jint skipMode) {
    if (touchLocked()) {
        return value;
    }
    GameStatics* const s = statics();
    const runtime::ByteArray* const markers = s->pageRowMarkers;
    const bool skip = skipMode == kSkipMode;
    jint result = value;
    bool moved = false;
    if (releasedOnArrowArea(x, yUp) && value >= 1) {
        result = skip ? info::walkPageBack(markers, value, page) : (value - page < 0 ? 0 : value - page);
        moved = true;
    } else if (releasedOnArrowArea(x, yDown)) {
        if (skip) {
            const jint next = info::walkPageForward(markers, value, count, page);
            moved = true;
            if (next < 0) {
                s->pageScrollEdge = info::kLastPageShown;
                moved = false;
            } else {
                result = next;
            }
        } else if (value < count - page) {
            result = value + page;
            moved = true;
        }
    }
    // After a move the edge state is worked out again from the new value: first page when it is 0,
    // last page when no further page follows, and the middle otherwise.
    if (moved) {
        const bool lastPage =
            skip ? info::walkPageForward(markers, result, count, page) < 0 : result + page >= count;
        s->pageScrollEdge = result == 0 ? info::kFirstPageShown
                            : lastPage  ? info::kLastPageShown
                                        : info::kMiddlePageShown;
    }
    if (markDirty) {
        s->redrawAll = 1;
    }
    return result;
}

// The key-icon row is painted before the four button bits are tested. Each set and touched bit
// overwrites touchedActionButton, so the highest such bit wins, and the field is left as it was
// when none is touched.
void updateActionBar() {
    GameStatics* const s = statics();
    const jint buttons = s->actionButtonSet;
    sprites::paintKeyIconRow(buttons);
    for (jint bit = 0; bit < kActionButtons; ++bit) {
        const jint button = 1 << bit;
        if ((buttons & button) != 0 && info::isActionButtonTouched(buttons, button)) {
            s->touchedActionButton = bit;
        }
    }
}

} // namespace game::management
