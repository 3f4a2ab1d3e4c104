// The entry list of the menu screens (see EntryList.h).
#include "game/screens/management/frame/EntryList.h"

#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/MenuDrawing.h"
#include "runtime/Log.h"

namespace game::management {

namespace {

constexpr jint kMatchDayState = core::kMenuMatchPause;
constexpr jint kHomeState = core::kMenuHome;
constexpr jint kNone = -1;
constexpr jint kEightRows = 8;
constexpr jint kEightRowsLayout = 7;
constexpr jint kEightRowsHiddenLayout = 6;
constexpr jint kStageTextBase = 715;
constexpr jint kSecondStage = 2;
constexpr jint kRowX = 60;
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kEightRowsSeparator = 34;
constexpr jint kMatchDaySeparator = 32;
constexpr jint kMarkerX = 387;
constexpr jint kBlinkPeriod = 10;
constexpr jint kBlinkOn = 5;

GameStatics* s() {
    return statics();
}

// A layout is usable only when both the row-top and the row-pitch tables exist and hold its index.
bool layoutExists(const jint layout) {
    const GameStatics* const block = s();
    return layout >= 0 && block->listRowTops != nullptr && block->listRowTops->inBounds(layout) &&
           block->listRowPitches != nullptr && block->listRowPitches->inBounds(layout);
}

// The first line height minus the first leading; a missing table counts as 0.
jint glyphHeight() {
    const GameStatics* const block = s();
    const runtime::ByteArray* const heights = block->fontLineHeights;
    const runtime::ByteArray* const leading = block->fontLeading;
    const jint height = heights != nullptr && heights->inBounds(0) ? (*heights)[0] : 0;
    return height - (leading != nullptr && leading->inBounds(0) ? (*leading)[0] : 0);
}

// Outside match day only the hidden row is skipped. On match day rows hidden and hidden + 1 are
// skipped as well, and so is row 1 while softKeyHideLevel is below 2.
bool leftOut(const jint i, const jint hidden, const bool matchDay) {
    if (!matchDay) {
        return i == hidden;
    }
    return (i == 1 && s()->softKeyHideLevel < kSecondStage) || i == hidden + 1 || i == hidden;
}

struct RowLayout {
    jint layout;
    jint text;
    jint separatorDrop; // below the row's y; -1: half the pitch and the glyph
};

// Eight rows use layout 7, or 6 with a hidden row, and a separator 34 below. Otherwise the layout
// is count - 1 with nothing hidden, or count - 2 (count - 3 on match day) when a row is hidden:
// five rows with one hidden use layout 3.
RowLayout rowLayout(const jint textBase, const jint count, const jint i, const jint hidden,
                    const bool matchDay) {
    const jint level = s()->softKeyHideLevel;
    if (count == kEightRows) {
        return {hidden != kNone ? kEightRowsHiddenLayout : kEightRowsLayout, textBase + i,
                kEightRowsSeparator};
    }
    // On match day at hide level 2 or above, the first row shows stage text 715 + level - 2, so
    // level 3 shows text 716.
    if (matchDay && i == 0 && level >= kSecondStage) {
        return {hidden == kNone ? count - 1 : count - 3, kStageTextBase + level - kSecondStage,
                kMatchDaySeparator};
    }
    const jint layout = hidden == kNone ? count - 1 : (matchDay ? count - 3 : count - 2);
    return {layout, textBase + i, matchDay ? kMatchDaySeparator : kNone};
}

void logMissingLayout(const jint layout, const jint count) {
    static bool logged = false;
    if (!logged) {
        logged = true;
        runtime::log("paintEntryList: no layout %d for a list of %d rows; the row is not painted", layout,
                     count);
    }
}

// Copies the pitch of the last layout painted into listRowPitch for other code to use, even when
// the list is empty.
void refreshRowPitch() {
    GameStatics* const block = s();
    if (layoutExists(block->listLayoutIndex)) {
        block->listRowPitch = (*block->listRowPitches)[block->listLayoutIndex];
    }
}

} // namespace

// shown counts only the rows actually painted, so left-out rows close up. With row 1 left out, row
// 2 is painted at top + pitch × 1.
void paintEntryList(const jint textBase, const jint count, const jint hidden, const jint markMask) {
    GameStatics* const block = s();
    if (count < 1) {
        refreshRowPitch();
        return;
    }
    const bool matchDay = block->menuState == kMatchDayState;
    jint shown = -1;
    for (jint i = 0; i < count; ++i) {
        ++shown;
        if (leftOut(i, hidden, matchDay)) {
            --shown;
            continue;
        }
        const RowLayout row = rowLayout(textBase, count, i, hidden, matchDay);
        if (!layoutExists(row.layout)) {
            logMissingLayout(row.layout, count);
            // A row without a layout keeps its place in shown, so it leaves a gap instead of
            // closing up.
            continue;
        }
        // Records the layout last painted; refreshRowPitch reads it after the loop.
        block->listLayoutIndex = row.layout;
        const jint pitch = (*block->listRowPitches)[row.layout];
        const jint y = (*block->listRowTops)[row.layout] + pitch * shown;
        paintListRow(core::getText(row.text), kRowX, y, block->menuSelection == i ? 1 : 0);
        if (i != count - 1 && block->currentGraphics != nullptr) {
            // A drop of -1 centres the line between rows: pitch 40 with glyph height 20 draws it
            // 30 below the row's y.
            const jint drop = row.separatorDrop != kNone ? row.separatorDrop : (pitch + glyphHeight()) / 2;
            sprites::drawSeparatorLine(block->currentGraphics, kSeparatorLeft, kSeparatorRight, y + drop);
        }
        // Bit i of markMask marks row i; rows from 32 on cannot be marked.
        const bool marked = i < 32 && ((markMask >> i) & 1) != 0;
        // On the home state the marker blinks, showing in frames 0 to 4 of every 10.
        const bool blinkedOff =
            block->menuState == kHomeState && block->frameCount % kBlinkPeriod >= kBlinkOn;
        if (marked && !blinkedOff) {
            paintModuleAt(block->markerSprite, 0, kMarkerX, y - 1);
        }
    }
    refreshRowPitch();
}

} // namespace game::management
