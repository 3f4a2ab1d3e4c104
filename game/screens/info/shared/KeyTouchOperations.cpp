// The screens' key and touch operations (see KeyTouchOperations.h).
#include "game/screens/info/shared/KeyTouchOperations.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/sprites/ASprite.h"
#include "profile/Graphics.h"
#include "runtime/Arrays.h"

namespace game::info {

using namespace game::core;

namespace {

using core::kKeyBack;
using core::kKeyLeftSoft;
using core::kKeySelect;

// The click sounds.
constexpr jint kClickSound = 7;
constexpr jint kBackSound = 6;
constexpr jint kMoveSound = 8;
// The keys whose press in the menus clicks kMoveSound: the four directions and bits 14 to 17.
constexpr jint kMoveKeys = 0x3C055;
constexpr jint kMenusTopState = core::kTopStateMenus;

// Lines of a paged table that page scrolling steps over.
constexpr jint kSkippedLine = 0xFF;
constexpr jint kMarkerMode = 1;

// The action bar: buttons 74 pixels apart, each touched within 60 pixels from 10 left of its
// icon, between y 586 (inclusive) and 645.
constexpr jint kActionButtonPitch = 74;
constexpr jint kActionButtonTouchShift = 10;
constexpr jint kActionButtonTouchWidth = 60;
constexpr jint kActionBarTop = 586;
constexpr jint kActionBarBottom = 645;
constexpr jint kActionButtonBits = 0xF;

// touchAreaTable: nine rectangles of (x, y, w, h).
constexpr jint kTouchAreaCount = 9;
constexpr jint kRectangleInts = 4;

// The stadium section: five ticket price rows, then the row that labels the left soft key.
constexpr jint kPriceRows = 5;
constexpr jint kSoftKeyRow = 5;
constexpr jint kSoftKeyRowLabel = 169;
constexpr jint kPriceArrowLeftX = 364;
constexpr jint kPriceArrowRightX = 384;
constexpr jint kFirstPriceRowY = 180;
constexpr jint kPriceRowPitch = 30;
constexpr jint kPriceRowBase = 6;

// The icon module that paintModuleRow repeats, and its pitch.
constexpr jint kRowModule = 76;
constexpr jint kRowModulePitch = 28;

// The touch point when there is one and touch is not blocked.
bool unblockedTouchPoint(jint& x, jint& y) {
    // While touchRepeatCounter is non-zero the touch point is never read, so the caller's px and
    // py keep the values they had before the call.
    return statics()->touchRepeatCounter == 0 && core::touchPoint(x, y);
}

void clickOnRelease(const jint sound) {
    // Only the frame of a release plays the sound; a held touch still answers as a hit but stays
    // silent.
    if (statics()->touchReleased) {
        core::playSound(sound);
    }
}

void markRedraw(const jboolean markDirty) {
    if (markDirty) {
        statics()->redrawAll = 1;
    }
}

// The rank of buttonBit among the set bits of buttonSet, with the number of set bits; false
// when the bar does not show the button.
bool actionButtonRank(const jint buttonSet, const jint buttonBit, jint& rank, jint& shown) {
    // Worked example: buttonSet 0xB shows buttons 1, 2 and 8. For buttonBit 8 the rank is 2,
    // because bits 1 and 2 lie below it, and shown is 3. Bits above the four low ones in buttonSet
    // are ignored.
    const jint set = buttonSet & kActionButtonBits;
    // buttonBit must be exactly one of the four low bits, since (b & (b - 1)) is non-zero for any
    // value with more than one bit set. The bar must also show that button.
    if (buttonBit == 0 || (buttonBit & ~kActionButtonBits) != 0 || (buttonBit & (buttonBit - 1)) != 0 ||
        (set & buttonBit) == 0) {
        return false;
    }
    rank = 0;
    shown = 0;
    for (jint bit = 1; bit <= kActionButtonBits; bit <<= 1) {
        if ((set & bit) == 0) {
            continue;
        }
        if (bit < buttonBit) {
            ++rank;
        }
        ++shown;
    }
    return true;
}

// Whether line i of a paged table is one that page scrolling steps over; lines outside the
// markers (or without any) are not.
bool skippedLine(const runtime::ByteArray* const markers, const jint i) {
    // Masking with 0xFF reads the byte unsigned, so a stored -1 compares equal to 255.
    return markers != nullptr && markers->inBounds(i) && ((*markers)[i] & 0xFF) == kSkippedLine;
}

jint markerCount(const runtime::ByteArray* const markers) {
    return markers == nullptr ? 0 : markers->length;
}

} // namespace

jint walkPageForward(const runtime::ByteArray* const markers, const jint first, const jint count,
                     const jint page) {
    const jint end = markerCount(markers);
    const jint limit = 2 * count;
    jint i = first;
    for (jint walked = 0; walked < page; ++walked) {
        while (i < end && skippedLine(markers, i)) {
            ++i;
        }
        if (i >= end || i >= limit) {
            return -1;
        }
        ++i;
    }
    // The final skip makes the answer an unmarked line, or -1 when only marked lines remain.
    while (i < end && skippedLine(markers, i)) {
        ++i;
    }
    return i >= end || i >= limit ? -1 : i;
}

jint walkPageBack(const runtime::ByteArray* const markers, const jint first, const jint page) {
    jint line = first;
    for (jint walked = 0; walked < page; ++walked) {
        // Reaching the top before all page steps are taken clamps the answer to 0.
        if (line <= 0) {
            return 0;
        }
        while (skippedLine(markers, line)) {
            if (--line < 1) {
                return 0;
            }
        }
        --line;
    }
    return line;
}

bool isKeyPressedWithSound(const jint mask) {
    GameStatics* block = statics();
    // The soft-key zones are tested before the touch test below. A release on a soft key therefore
    // answers true even though any other touch makes the key test false.
    if ((mask == kKeyLeftSoft || mask == kKeySelect) && block->touchReleased &&
        core::pointerInLeftSoftKey()) {
        core::playSound(kClickSound);
        return true;
    }
    if (mask == kKeyBack && block->touchReleased && core::pointerInRightSoftKey()) {
        core::playSound(kBackSound);
        return true;
    }
    // In a frame with a touch held or released, no key press counts.
    if (block->touchDown || block->touchReleased) {
        return false;
    }
    const jint pressed = block->pressedKeys;
    if ((pressed & mask) == 0) {
        return false;
    }
    // When several keys are pressed at once, only one sound plays: back wins over a direction, and
    // a direction over select.
    if (block->topState == kMenusTopState) {
        if ((pressed & kKeyBack) != 0) {
            core::playSound(kBackSound);
        } else if ((pressed & kMoveKeys) != 0) {
            core::playSound(kMoveSound);
        } else if ((pressed & kKeySelect) != 0) {
            core::playSound(kClickSound);
        }
    }
    // leftSoftKeyTaken follows any mask that holds the select bits; rightSoftKeyTaken is set only
    // when the mask is exactly kKeyBack.
    block->leftSoftKeyTaken = (mask & kKeySelect) != 0;
    block->rightSoftKeyTaken = mask == kKeyBack;
    return true;
}

bool pointerInRectWithSound(const jint x, const jint y, const jint w, const jint h) {
    jint px = 0;
    jint py = 0;
    // Strictly inside means a point lying on the rectangle's edge misses.
    if (!unblockedTouchPoint(px, py) || !core::pointStrictlyInside(px, py, x, y, w, h)) {
        return false;
    }
    clickOnRelease(kClickSound);
    return true;
}

jint pickOfTwoAreas(const jint xA, const jint wA, const jint xB, const jint wB, const jint y, const jint h) {
    jint px = 0;
    jint py = 0;
    if (!unblockedTouchPoint(px, py)) {
        return -1;
    }
    // Area A is tested first, so it wins where the two areas overlap.
    if (core::pointStrictlyInside(px, py, xA, y, wA, h)) {
        clickOnRelease(kClickSound);
        return 0;
    }
    if (core::pointStrictlyInside(px, py, xB, y, wB, h)) {
        clickOnRelease(kBackSound);
        return 1;
    }
    return -1;
}

jint cycleValueByKeys(const jint keyDown, const jint keyUp, const jint value, const jint count,
                      const jboolean markDirty) {
    jint stepped = 0;
    // keyDown is tested first and wins when both keys are pressed.
    if (core::isKeyPressed(keyDown)) {
        stepped = value - 1;
    } else if (core::isKeyPressed(keyUp)) {
        stepped = value + 1;
    } else {
        return value;
    }
    // Without values to step there is nothing to wrap into (and nothing to divide by).
    if (count < 1) {
        return value;
    }
    markRedraw(markDirty);
    // Adding count before the remainder keeps the result non-negative. With count 5, value 0
    // stepped down gives irem(4, 5) = 4, and value 4 stepped up gives irem(10, 5) = 0.
    return runtime::irem(stepped + count, count);
}

jint stepValueByKeys(const jint keyDown, const jint keyUp, const jint value, const jint count,
                     const jboolean markDirty) {
    jint result = value;
    // At value 0 a pressed keyDown does not stop the else branch, so if keyUp is pressed too the
    // value still moves up.
    if (core::isKeyPressed(keyDown) && value >= 1) {
        result = value - 1;
    } else if (core::isKeyPressed(keyUp) && value < count - 1) {
        result = value + 1;
    }
    markRedraw(markDirty);
    return result;
}

jint scrollPageByKeys(const jint keyUp, const jint keyDown, const jint first, const jint count,
                      const jboolean markDirty, const jint mode, const jint page) {
    GameStatics* const block = statics();
    const runtime::ByteArray* const markers = block->pageRowMarkers;
    // The edge resets to the middle on every call; the checks below set the first or last page
    // from the resulting line.
    block->pageScrollEdge = kMiddlePageShown;
    jint line = first;
    if (core::isKeyPressed(keyUp)) {
        if (mode == kMarkerMode) {
            for (jint stepped = 0; stepped < page; ++stepped) {
                // The same walk as walkPageBack, written inline here so that hitting the top can
                // also set the first-page edge.
                if (line <= 0) {
                    block->pageScrollEdge = kFirstPageShown;
                    return 0;
                }
                while (skippedLine(markers, line)) {
                    if (--line < 1) {
                        block->pageScrollEdge = kFirstPageShown;
                        return 0;
                    }
                }
                --line;
            }
        } else {
            line -= page;
            if (line < 0) {
                block->pageScrollEdge = kFirstPageShown;
                return 0;
            }
        }
    } else if (core::isKeyPressed(keyDown)) {
        if (mode == kMarkerMode) {
            const jint next = walkPageForward(markers, line, count, page);
            // A forward walk that cannot find a next page keeps the first line where it was and
            // reports the last page.
            if (next < 0) {
                block->pageScrollEdge = kLastPageShown;
                return line;
            }
            line = next;
        } else if (page >= 1) {
            line += page;
            if (line > count - 1) {
                // An overshoot snaps to the start of the last whole page. Example: count 23, page
                // 10, first 15 gives 25, which is above 22, so the line becomes 22 / 10 * 10 = 20.
                line = (count - 1) / page * page;
            }
        }
    }
    if (line == 0) {
        block->pageScrollEdge = kFirstPageShown;
    } else if (mode == kMarkerMode ? walkPageForward(markers, line, count, page) < 0 : line + page >= count) {
        block->pageScrollEdge = kLastPageShown;
    }
    markRedraw(markDirty);
    return line;
}

jint listRowAtPointer(const jint x, const jint y, const jint w, const jint rowHeight, const jint rowStep,
                      const jint rowCount, const jint specialRow, const jint specialOffset,
                      const jboolean markDirty) {
    jint px = 0;
    jint py = 0;
    // The touch must lie strictly between x and x + w and strictly below y before any row is
    // tested.
    if (!core::touchPoint(px, py) || !(x < px && px < x + w && py > y) || rowCount < 1) {
        return -1;
    }
    jint top = y;
    for (jint row = 0; row < rowCount; ++row) {
        // The offset is added once, at specialRow, so it carries to every later row. Example: y
        // 100, rowStep 40, specialRow 2, specialOffset 20 puts the row tops at 100, 140, 200 and
        // 240.
        if (row == specialRow) {
            top += specialOffset;
        }
        // Both edges are exclusive, so a point on a row's top or bottom line falls in no row.
        if (top < py && py < top + rowHeight) {
            markRedraw(markDirty);
            clickOnRelease(kClickSound);
            return row;
        }
        top += rowStep;
    }
    return -1;
}

jint listRowAtPointerSimple(const jint x, const jint y, const jint w, const jint rowHeight,
                            const jint rowStep, const jint rowCount, const jboolean markDirty) {
    // Row -1 never matches, so no offset is ever applied.
    return listRowAtPointer(x, y, w, rowHeight, rowStep, rowCount, -1, 0, markDirty);
}

jboolean isActionButtonTouched(const jint buttonSet, const jint buttonBit) {
    const GameStatics* const block = statics();
    jint px = 0;
    jint py = 0;
    jint rank = 0;
    jint shown = 0;
    if (!block->touchReleased || !unblockedTouchPoint(px, py) ||
        !actionButtonRank(buttonSet, buttonBit, rank, shown)) {
        return 0;
    }
    const runtime::IntArray* const starts = block->keyIconRowStart;
    // keyIconRowStart is indexed by the number of buttons shown, minus one, and gives the first
    // icon's x for a bar with that many buttons.
    if (starts == nullptr || !starts->inBounds(shown - 1)) {
        return 0;
    }
    // Example: shown 3, rank 2, start 100 gives left = 100 + 148 - 10 = 238. The button is then
    // touched for x from 239 to 297.
    const jint left = (*starts)[shown - 1] + kActionButtonPitch * rank - kActionButtonTouchShift;
    // x is strict on both sides; y includes 586 and excludes 645.
    if (!(left < px && px < left + kActionButtonTouchWidth && kActionBarTop <= py && py < kActionBarBottom)) {
        return 0;
    }
    core::playSound(kClickSound);
    return 1;
}

jint pickOfThreeAreas(const jint xA, const jint wA, const jint xB, const jint wB, const jint xThird,
                      const jint wThird, const jint y, const jint h) {
    // The third area is tested only when neither of the first two holds the touch.
    const jint picked = pickOfTwoAreas(xA, wA, xB, wB, y, h);
    if (picked >= 0) {
        return picked;
    }
    if (!core::pointerInRect(xThird, y, wThird, h)) {
        return -1;
    }
    clickOnRelease(kBackSound);
    return 2;
}

jint touchAreaAtPointer(const jboolean markDirty) {
    const runtime::IntArray* const areas = statics()->touchAreaTable;
    jint px = 0;
    jint py = 0;
    // Unlike the button tests, this one reads the touch point even while touchRepeatCounter is
    // non-zero.
    if (areas == nullptr || !core::touchPoint(px, py)) {
        return -1;
    }
    for (jint area = 0; area < kTouchAreaCount; ++area) {
        const jint at = area * kRectangleInts;
        // A table shorter than 36 ints ends the search after its last whole rectangle.
        if (!areas->inBounds(at + kRectangleInts - 1)) {
            break;
        }
        if (core::pointStrictlyInside(px, py, (*areas)[at], (*areas)[at + 1], (*areas)[at + 2],
                                      (*areas)[at + 3])) {
            markRedraw(markDirty);
            clickOnRelease(kClickSound);
            return area;
        }
    }
    return -1;
}

void updateStadiumRow(const jint row) {
    GameStatics* const block = statics();
    // Row 5 only relabels the soft key and leaves every price untouched.
    if (row == kSoftKeyRow) {
        block->softKeyLeftLabel = core::getText(kSoftKeyRowLabel);
        return;
    }
    runtime::IntArray* const choices = block->ticketPrices;
    runtime::IntArray* const labels = block->ticketPriceLabels;
    const runtime::IntArray* const texts = block->ticketPriceTexts;
    if (row < 0 || row >= kPriceRows || choices == nullptr || !choices->inBounds(row) || texts == nullptr) {
        return;
    }
    const jint count = texts->length;
    // The arrows' touch positions spread outward by half the selector width, one to each side.
    const jint half = block->selectorWidth / 2;
    const jint rowY = row == 0 ? kFirstPriceRowY : (row + kPriceRowBase) * kPriceRowPitch;
    // The keys step the price first, then a touch on the arrows may move it again in the same
    // frame. The redraw is always requested.
    jint choice = cycleValueByKeys(core::kKeyLeft, core::kKeyRight, (*choices)[row], count, 1);
    choice =
        core::touchArrowSelect(kPriceArrowLeftX - half, kPriceArrowRightX + half, rowY, choice, count, true);
    (*choices)[row] = choice;
    // The shown label changes only when the chosen index lies within ticketPriceTexts.
    if (labels != nullptr && labels->inBounds(row) && texts->inBounds(choice)) {
        (*labels)[row] = (*texts)[choice];
    }
}

void paintModuleRow(const jint count, const jint x, const jint y, const jboolean rightwards) {
    const GameStatics* const block = statics();
    sprites::ASprite* const sprite = block->arrowSprite;
    profile::Graphics* const g = block->currentGraphics;
    if (sprite == nullptr || g == nullptr) {
        return;
    }
    // Example: count 3 from x 100 paints modules at 100, 128 and 156 rightwards, or at 72, 44 and
    // 16 leftwards.
    const jint step = rightwards ? kRowModulePitch : -kRowModulePitch;
    const jint start = rightwards ? x : x - kRowModulePitch;
    for (jint i = 0; i < count; ++i) {
        sprite->paintModule(g, kRowModule, start + i * step, y, 0);
    }
}

} // namespace game::info
