// The hint pop-up, option and text-entry rows, title box, button row, icon grid and caption (see
// SmallPanels.h).
#include "game/screens/management/frame/SmallPanels.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "runtime/String.h"
#include "runtime/System.h"

namespace game::management {

namespace {

using runtime::jlong;
using runtime::String;

// Sprite font 0 is used for every text width, caret and font metric in this file.
constexpr jint kScreenFont = 0;

// Option rows: the arrows (modules of arrowSprite) and their places around the value.
constexpr jint kLeftArrowModule = 9;
// The arrows come from arrowSprite; see paintValueArrows for how the gaps place them.
constexpr jint kRightArrowModule = 8;
constexpr jint kLeftArrowGap = 16;
constexpr jint kRightArrowGap = 4;
constexpr jint kArrowLift = 2;

// The text entry: its text after the label, and the caret.
constexpr jint kTextAfterLabelGap = 24;
// The caret is a red bar 2 pixels high. At the text's end it is 8 pixels long; under a character
// it takes that character's width.
constexpr jint kCaretColour = 0xFF0000;
constexpr jint kCaretHeight = 2;
constexpr jint kEndCaretLength = 8;
// The blink runs on framesInState modulo 9: the remainders 0 to 5 show the caret, so it is shown
// for 6 of every 9 frames.
constexpr jint kCaretBlinkPeriod = 9;
constexpr jint kCaretShownFrames = 5;

// The title box.
constexpr jint kTitleFrame = 15;
// The title box's frame and its text keep these screen places, each moved down by the caller's
// yOffset.
constexpr jint kTitleBoxX = 48;
constexpr jint kTitleBoxY = 188;
constexpr jint kTitleTextId = 778;
constexpr jint kTitleTextX = 56;
constexpr jint kTitleTextY = 204;

// The button row: frames and widths by the text's width, the gaps, the touch band and the labels.
constexpr jint kWideCellFrame = 57;
// Trace of buttonCellFor, which measures the text width plus 4. A text 50 wide gives 54, below 63,
// so the narrow cell, 62 wide. A text 70 wide gives 74, so the middle cell, 102 wide. A text 100
// wide gives 104, above 102, so the wide cell, 140 wide.
constexpr jint kWideCell = 140;
constexpr jint kNarrowCellFrame = 53;
constexpr jint kNarrowCell = 62;
constexpr jint kMiddleCellFrame = 55;
constexpr jint kMiddleCell = 102;
constexpr jint kWideFromWidth = 102; // text width + 4 above it
constexpr jint kNarrowBelowWidth = 63;
constexpr jint kTextMargin = 4;
constexpr jint kCellGap = 20;
// Used by buttonRowStart: a centred start of 110 or more is kept; a smaller one becomes (start -
// 55) * 2, never below 0.
constexpr jint kCentringLimit = 110;
constexpr jint kCentringShift = 55;
constexpr jint kRowTop = 634;
constexpr jint kRowHeight = 40;
constexpr jint kCellY = 640;
constexpr jint kLabelY = 654;
constexpr jint kLabelAnchor = kAnchorCentre | 16;

// The icon grid.
constexpr jint kGridBackFrame = 65;
// Grid cells use frame 66, or 67 for a cell whose gridLockFlags byte is 1. A byte of -1 also gets
// module 15 of categoryIconSprite painted over the icon.
constexpr jint kCellFrame = 66;
constexpr jint kOfferedCellFrame = 67;
constexpr jint kLockModule = 15;
constexpr jint kGridCells = 12;
constexpr jint kGridColumns = 6;
// Cell i sits at x = (i mod 6) * 68 + 44 and y = (i / 6 + 2) * 84. For example, cell 7 sits at
// (112, 252), and the 12 cells fill two rows starting at y 168.
constexpr jint kGridPitchX = 68;
constexpr jint kGridPitchY = 84;
constexpr jint kGridLeft = 44;
constexpr jint kGridFirstRow = 2;
constexpr jint kGridCellWidth = 66;
constexpr jint kGridCellHeight = 82;
constexpr jint kCursorColour = 0xFFFF00;
// The cursor rectangle uses its own origin. For cell 7 it is drawn at (1 * 68 + 43, 1 * 84 + 167)
// = (111, 251), 56 wide and 76 high.
constexpr jint kCursorLeft = 43;
constexpr jint kCursorTop = 167;
constexpr jint kCursorWidth = 56;
constexpr jint kCursorHeight = 76;
constexpr jint kGridTitleY = 128;
constexpr jint kCentreX = 240;
constexpr jint kLockedFlag = -1;
// trainingColumn minus 2 gives the index inside the selected row's settings bytes.
constexpr jint kFirstChoiceColumn = 2;

// The caption.
constexpr jint kCaptionLeft = 30;
constexpr jint kCaptionRight = 450;
constexpr jint kCaptionY = 110;
constexpr jint kCaptionLineSpacing = 18;
constexpr jint kCaptionLines = 13;

// A missing or empty overlay table counts as no overlay open.
bool firstOverlayOpen() {
    const runtime::BoolArray* const overlays = statics()->overlayFlags;
    return overlays != nullptr && overlays->inBounds(0) && (*overlays)[0];
}

// Any character up to and including the space counts as blank, so a text of only spaces or control
// characters blocks the pop-up just as a null one does.
bool isBlank(const String* const text) {
    if (text == nullptr) {
        return true;
    }
    for (jint i = 0; i < text->length(); ++i) {
        if (text->charAt(i) > ' ') {
            return false;
        }
    }
    return true;
}

// A missing table or an out-of-range index reads as 0, so missing font metrics give a zero font
// height or spacing rather than a failure.
jint byteAt(const runtime::ByteArray* const table, const jint i) {
    return table != nullptr && table->inBounds(i) ? (*table)[i] : 0;
}

jint fontHeight() {
    return byteAt(statics()->fontLineHeights, kScreenFont);
}

// A null text is 0 wide, which places arrows as if the value were empty.
jint widthOf(String* const text) {
    return text != nullptr ? sprites::getTextWidth(text, kScreenFont) : 0;
}

// The left arrow goes 16 pixels left of the value's left edge and the right arrow 4 pixels right
// of its right edge, both lifted 2. For example, with valueX 240 and width 60, they sit at x 194
// and 274. The width is also stored in selectorWidth for other code to read.
void paintValueArrows(const jint valueX, const jint y2, const jint width) {
    GameStatics* const s = statics();
    s->selectorWidth = width;
    paintModuleAt(s->arrowSprite, kLeftArrowModule, valueX - width / 2 - kLeftArrowGap, y2 - kArrowLift);
    paintModuleAt(s->arrowSprite, kRightArrowModule, valueX + width / 2 + kRightArrowGap, y2 - kArrowLift);
}

// x of character i of text drawn from 0: the widths of the characters before it.
jint characterX(String* const text, const jint i) {
    if (i <= 0) {
        return 0;
    }
    // Past the first character, the x is the prefix's width plus the font's spacing byte. For
    // example, with a prefix 30 wide and spacing 1, character i starts at 31.
    return sprites::getStringWidth(text->substring(0, i), kScreenFont) +
           byteAt(statics()->fontSpacing, kScreenFont);
}

// The caret under place `place` of text drawn from (x, y).
void paintCaret(String* const text, const jint x, const jint y, const jint place) {
    // The caret sits at the glyph height below y, which is the font height minus its leading,
    // under the character at place. A place at or past the end gives the fixed 8-pixel caret.
    profile::Graphics* const g = statics()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    const jint length = text->length();
    const jint caretX = x + characterX(text, place);
    const jint caretLength = place < length
                                 ? sprites::getStringWidth(text->substring(place, place + 1), kScreenFont)
                                 : kEndCaretLength;
    const jint glyphHeight = fontHeight() - byteAt(statics()->fontLeading, kScreenFont);
    g->setColor(kCaretColour);
    g->fillRect(caretX, y + glyphHeight, caretLength, kCaretHeight);
}

jint gridCellX(const jint i) {
    return runtime::irem(i, kGridColumns) * kGridPitchX + kGridLeft;
}

jint gridCellY(const jint i) {
    return (runtime::idiv(i, kGridColumns) + kGridFirstRow) * kGridPitchY;
}

// A cell outside the table reads as flag 0: neither offered nor locked.
jint lockFlag(const jint cell) {
    return byteAt(statics()->gridLockFlags, cell);
}

// The cursor after the frame's keys: right and left by one, down and up by a row, the first key
// that can move it without leaving the grid.
jint cursorAfterKeys(const jint cursor) {
    const jint last = kGridCells - 1;
    if (core::isKeyPressed(core::kKeyRight) && cursor < last) {
        return cursor + 1;
    }
    if (core::isKeyPressed(core::kKeyLeft) && cursor > 0) {
        return cursor - 1;
    }
    if (core::isKeyPressed(core::kKeyDown) && cursor + kGridColumns <= last) {
        return cursor + kGridColumns;
    }
    if (core::isKeyPressed(core::kKeyUp) && cursor - kGridColumns >= 0) {
        return cursor - kGridColumns;
    }
    return cursor;
}

// Whether the pop-up's animation is the one its mode runs (the closed pop-up runs none).
bool animationFitsMode(const jint mode, const jint animation) {
    switch (mode) {
    case kHintModeOpening:
        return animation == kHintOpening;
    case kHintModeOpen:
        return animation == kHintOpen || animation == kHintOpening;
    case kHintModeClosing:
        return animation == kHintClosing;
    default:
        return true;
    }
}

} // namespace

// hintStepRequested is set before the sprite check, so the framework's hint step is still asked
// for when no pop-up sprite exists. The steps run in order: first a mismatched state is reset,
// then a finished opening becomes open, then a finished closing becomes closed, and each of these
// two changes counts in hintChanges and restamps hintTime. Only then is the pop-up painted and
// advanced.
void updateHintPopup(String* const hint) {
    GameStatics* const s = statics();
    if (s->hintBlock > 0 || firstOverlayOpen() || isBlank(hint)) {
        return;
    }
    s->hintStepRequested = 1;
    sprites::ASpriteInstance* const popup = s->hintSprite;
    if (popup == nullptr) {
        return;
    }
    const jlong now = runtime::System::currentTimeMillis();
    if (!animationFitsMode(s->hintMode, popup->anim)) {
        // A pop-up whose animation is not the one of its state has never opened (the state starts
        // at "open" before any animation ran): it waits to show instead of painting a stray one.
        s->hintMode = kHintModeClosed;
        s->hintTime = now;
    }
    // Once holdLastFrame reports true for the opening animation, the pop-up switches to the open
    // animation.
    if (popup->anim == kHintOpening && popup->holdLastFrame()) {
        s->hintMode = kHintModeOpen;
        popup->setAnim(kHintOpen);
        s->hintTime = now;
        ++s->hintChanges;
    }
    if (s->hintMode == kHintModeClosing && popup->anim == kHintClosing && popup->holdLastFrame()) {
        s->hintMode = kHintModeClosed;
        s->hintTime = now;
        ++s->hintChanges;
    }
    // The text stands in the pop-up from the frame it reaches its full size, the opening's last:
    // an empty frame held there read as a hint without words.
    const bool fullSize = popup->anim == kHintOpen || (popup->anim == kHintOpening && popup->lastFrame >= 0 &&
                                                       popup->aframe >= popup->lastFrame);
    // A closed pop-up is neither painted nor advanced; update runs after paintOn, so the frame
    // shown is the one reached on the previous call.
    if (s->hintMode != kHintModeClosed) {
        core::spriteServices().paintOn(popup, s->currentGraphics, popup->x, popup->y, 0, 0, 0, 0);
        popup->update();
    }
    if (fullSize) {
        // hintPopupDrawingText is set only around drawHintText, so code reading it can tell the
        // hint's text apart from other text drawing.
        s->hintPopupDrawingText = 1;
        sprites::drawHintText(hint);
        s->hintPopupDrawingText = 0;
        if (sprites::countTextLines(s->hintBoxLines) >= 2) {
            // The scrolling lines move under the pop-up's frame: the next frame repaints whole.
            s->menuRepaint = 1;
        }
    }
}

// The label uses palette 1 when highlighted, and the value uses palette 1 whenever its arrows are
// shown. dropByFont moves the value and arrows one font height below the label.
void paintOptionRow(String* const label, String* const value, const jint x, const jint y, const jint valueX,
                    const jboolean arrows, const jboolean dropByFont, const jboolean highlighted) {
    drawScreenText(label, x, y, kAnchorLeft, highlighted ? 1 : 0);
    const jint y2 = dropByFont ? y + fontHeight() : y;
    if (arrows) {
        paintValueArrows(valueX, y2, widthOf(value));
    }
    drawScreenText(value, valueX, y2, kAnchorCentre, arrows ? 1 : 0);
}

// The text starts 24 pixels after the label's end with caretAfterLabel, centred between the arrows
// with arrows, and at valueX otherwise.
void paintTextEntryRow(String* const label, String* const text, const jint x, const jint y, const jint valueX,
                       const jboolean arrows, const jboolean dropByFont, const jboolean caretAfterLabel) {
    const GameStatics* const s = statics();
    drawScreenText(label, x, y, kAnchorLeft, 0);
    const jint y2 = dropByFont ? y + fontHeight() : y;
    if (arrows) {
        paintValueArrows(valueX, y2, widthOf(text));
    }
    // Between its arrows the text stands centred on valueX, as the option row's value does: drawn
    // from valueX, the right arrow (placed for a centred text) would cover its last characters.
    const jint textX = caretAfterLabel ? widthOf(label) + x + kTextAfterLabelGap
                       : arrows        ? valueX - widthOf(text) / 2
                                       : valueX;
    drawScreenText(text, textX, y2, kAnchorLeft, 0);
    const jint length = text != nullptr ? text->length() : 0;
    // No caret is drawn when the text is null or when it already fills all 10 places.
    if (text == nullptr || length >= kEntryPlaces) {
        return;
    }
    // Until 1200 ms have passed since the last key, and the entry is not done, the caret stays
    // steady under the last character typed. For "ABC" it sits under place 2, or place 0 when the
    // text is empty. After that, it blinks under the end, place 3.
    const bool settled =
        s->entryDone || runtime::System::currentTimeMillis() - s->entryKeyTime > kCaretSettleMilliseconds;
    if (!settled) {
        paintCaret(text, textX, y2, std::max(length - 1, 0));
    } else if (runtime::irem(s->framesInState, kCaretBlinkPeriod) <= kCaretShownFrames) {
        paintCaret(text, textX, y2, length);
    }
}

// The clip is reset first so that a clip left by an earlier painter cannot cut off the title box.
void paintTitleText(jint /*unusedA*/, const jint yOffset, jint /*unusedB*/) {
    resetClip();
    paintFrameAt(statics()->interfaceSprite, kTitleFrame, kTitleBoxX, yOffset + kTitleBoxY);
    drawScreenText(core::getText(kTitleTextId), kTitleTextX, yOffset + kTitleTextY, kAnchorLeft, 1);
}

ButtonCell buttonCellFor(const jint textWidth) {
    const jint w = textWidth + kTextMargin;
    if (w > kWideFromWidth) {
        return {kWideCellFrame, kWideCell};
    }
    if (w < kNarrowBelowWidth) {
        return {kNarrowCellFrame, kNarrowCell};
    }
    return {kMiddleCellFrame, kMiddleCell};
}

jint buttonRowStart(const jint total) {
    const jint start = runtime::idiv(kScreenWidth - total, 2);
    if (start >= kCentringLimit) {
        return start;
    }
    // A row wider than the screen allows would start left of it, its first button unseen.
    return std::max((start - kCentringShift) * 2, 0);
}

// The row is laid out in two passes: the first sums the cell widths plus a 20-pixel gap between
// each pair to centre the row, and the second paints. For example, labels 50 and 70 wide give
// cells 62 and 102, a total of 184, a start at (480 - 184) / 2 = 148, and the second cell at 230.
// A touch counts anywhere in the band from y 634, 40 pixels high. A pressed cell uses the next
// frame and palette 1.
jint paintButtonRow(jint /*unusedA*/, runtime::IntArray* const textIds, const jint highlighted) {
    if (textIds == nullptr || textIds->length == 0) {
        return -1;
    }
    const GameStatics* const s = statics();
    const jint n = textIds->length;
    jint total = kCellGap * (n - 1);
    for (jint i = 0; i < n; ++i) {
        total += buttonCellFor(widthOf(core::getText((*textIds)[i]))).width;
    }
    jint touched = -1;
    jint cellX = buttonRowStart(total);
    for (jint i = 0; i < n; ++i) {
        String* const label = core::getText((*textIds)[i]);
        const ButtonCell cell = buttonCellFor(widthOf(label));
        const jint frame = cell.frame;
        const jint width = cell.width;
        const bool touchedHere = core::pointerInRect(cellX, kRowTop, width, kRowHeight);
        if (touchedHere) {
            touched = i;
        }
        const bool pressed = touchedHere || i == highlighted;
        paintFrameAt(s->interfaceSprite, frame + (pressed ? 1 : 0), cellX, kCellY);
        drawScreenText(label, cellX + width / 2, kLabelY, kLabelAnchor, pressed ? 1 : 0);
        cellX += width + kCellGap;
    }
    return touched;
}

// The grid's back frame is painted before the clip is reset. gridShownChoice records the cursor
// before this frame's moves, and the title shows that cursor's category.
jint paintIconGrid() {
    GameStatics* const s = statics();
    paintFrameAt(s->interfaceSprite, kGridBackFrame, 0, 0);
    resetClip();
    s->gridShownChoice = s->gridCursor;
    const runtime::IntArray* const titles = s->categoryTexts;
    if (titles != nullptr && titles->inBounds(s->gridCursor)) {
        drawScreenText(core::getText((*titles)[s->gridCursor]), kCentreX, kGridTitleY, kAnchorCentre, 0);
    }
    jint touched = -1;
    for (jint i = 0; i < kGridCells; ++i) {
        const jint x = gridCellX(i);
        const jint y = gridCellY(i);
        if (core::pointerInRect(x, y, kGridCellWidth, kGridCellHeight)) {
            touched = i;
        }
        const jint flag = lockFlag(i);
        paintFrameAt(s->interfaceSprite, flag == 1 ? kOfferedCellFrame : kCellFrame, x, y);
        paintModuleAt(s->categoryIconSprite, i, x, y);
        if (flag == kLockedFlag) {
            paintModuleAt(s->categoryIconSprite, kLockModule, x, y);
        }
    }
    // The clamp only keeps the drawn rectangle and the key moves inside the grid; gridCursor
    // itself is only replaced below.
    const jint cursor = std::clamp(s->gridCursor, 0, kGridCells - 1);
    if (profile::Graphics* const g = s->currentGraphics) {
        g->setColor(kCursorColour);
        g->drawRect(runtime::irem(cursor, kGridColumns) * kGridPitchX + kCursorLeft,
                    runtime::idiv(cursor, kGridColumns) * kGridPitchY + kCursorTop, kCursorWidth,
                    kCursorHeight);
    }
    // A touch moves the cursor straight onto the touched cell, even a locked one. Keys move it
    // only while no touch is down or released and no menu choice is moving.
    if (touched >= 0) {
        s->gridCursor = touched;
    } else if (!s->touchDown && !s->touchReleased && !s->menuChoiceMoving) {
        s->gridCursor = cursorAfterKeys(cursor);
    }
    return touched;
}

// paintIconGrid has already moved gridCursor onto a touched cell, so a release confirms the cell
// under the finger. A locked cell under the cursor is never confirmed.
void paintFramedPanel() {
    const jint touched = paintIconGrid();
    GameStatics* const s = statics();
    const bool releasedOnCell = s->touchReleased && touched >= 0;
    const bool confirmed =
        (core::isKeyPressed(core::kKeyFire) || releasedOnCell) && lockFlag(s->gridCursor) != kLockedFlag;
    if (!confirmed) {
        return;
    }
    // The panel closes on any confirmation, even when the row or column below is out of range and
    // nothing is stored.
    s->trainingChoicePopup = 0;
    runtime::ObjectArray* const rows = s->slotSettings;
    const jint column = s->trainingColumn - kFirstChoiceColumn;
    if (rows == nullptr || !rows->inBounds(s->selectedRow)) {
        return;
    }
    auto* const row = static_cast<runtime::ByteArray*>((*rows)[s->selectedRow]);
    if (row == nullptr || !row->inBounds(column)) {
        return;
    }
    // The cursor, from 0 to 11, fits in a byte. setupChanged is raised only when the stored choice
    // actually differs, so choosing the current cell again leaves the settings unmarked.
    const auto choice = static_cast<runtime::jbyte>(s->gridCursor);
    if ((*row)[column] != choice) {
        (*row)[column] = choice;
        s->setupChanged = 1;
    }
}

// The box reads infoPageText each call, so a new text shows on the next frame.
void paintCaption() {
    sprites::drawScrollingTextBox(statics()->infoPageText, kCaptionLeft, kCaptionRight, kCaptionY,
                                  kCaptionLineSpacing, kCaptionLines, 0);
}

} // namespace game::management
