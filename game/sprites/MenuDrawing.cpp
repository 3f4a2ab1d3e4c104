// Menu drawing routines (see MenuDrawing.h).
#include "game/sprites/MenuDrawing.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/services/FrameworkServices.h"
#include "game/core/services/WidgetServices.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"
#include "game/sprites/SpriteLoading.h"
#include "game/sprites/SpritePainting.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/Object.h"
#include "runtime/ObjectManager.h"

namespace game::sprites {

using namespace game::core;

namespace {

using runtime::jlong;

// Array bytes are signed, so ANDing with this reads them as 0-255: a stored byte of 0x90 reads as
// 144, not -112.
constexpr jint kByteMask = 0xFF;

// Fixed decorations of the interface sprite.
constexpr jint kSeparatorFrame = 77;
constexpr jint kFrame148 = 148;
// The fixed x at which drawFrame148 paints frame 148; only the caller's y changes.
constexpr jint kFrame148X = 240;

// Selector arrows: frames of the interface sprite, pressed and not.
constexpr jint kLeftArrowFrame = 138;
// drawSelectorArrows picks the pressed frames while touchGestureFlags[0] (left arrow) or
// touchGestureFlags[1] (right arrow) is non-zero.
constexpr jint kLeftArrowPressedFrame = 139;
constexpr jint kRightArrowFrame = 136;
constexpr jint kRightArrowPressedFrame = 137;
// Small arrows of the arrow sprite, and their step inwards in 2 of every 5 frames.
constexpr jint kSmallRightArrow = 8;
constexpr jint kSmallLeftArrow = 9;
constexpr jint kSmallUpArrow = 10;
constexpr jint kSmallDownArrow = 11;
// drawValueArrows computes framesInState % 5 > 2, so remainders 3 and 4 move each small arrow 1
// pixel inwards, and the other three frames of every five leave it in place.
constexpr jint kArrowCycle = 5;
constexpr jint kArrowStillFrames = 2;

// Keypad.
constexpr jint kEmptyString = 1;
constexpr jint kKeypadColour = 0x256A65;
// The panel's place and size are fixed relative to the keypad origin (16 left and 18 up, 454 x
// 278). They do not follow rows, cols or the cell size.
constexpr jint kKeypadPanelLeft = 16;
constexpr jint kKeypadPanelUp = 18;
constexpr jint kKeypadPanelWidth = 454;
constexpr jint kKeypadPanelHeight = 278;
constexpr jint kKeypadArc = 4;
constexpr jint kKeypadHeaderFrame = 135;
constexpr jint kKeypadHeaderUp = 20;
// Cells 0-25 are letter cells drawn with font frame k; cells from 26 on are wide cells.
constexpr jint kLetterKeys = 26;
constexpr jint kLetterCell = 129;
constexpr jint kLetterCellLit = 130;
constexpr jint kWideCell = 131;
constexpr jint kWideCellLit = 132;
// The wide keys' symbols: frames 133 and 134, one for each of the two wide keys.
constexpr jint kFirstWideSymbol = 133;
// Only the first two wide cells, 26 and 27, get a symbol frame; any later wide cell is drawn
// empty.
constexpr jint kWideSymbols = 2;
constexpr jint kWideKeyBase = 24; // cell c > 25 types key 24 - c

// Formation diagram.
constexpr jint kPitchFrame = 0;
constexpr jint kPitchX = 212;
constexpr jint kBoardX = 318;
constexpr jint kBoardY = 232;
constexpr jint kHighlightShift = 2;
constexpr jint kAcrossScale = 8320;
constexpr jint kAcrossCells = 672;
constexpr jint kDownScale = 8960;
constexpr jint kDownCells = 1056;
constexpr jint kDownBase = 100;
constexpr jint kCompactDownBase = 50;
constexpr jint kKeeperDown = 226;
constexpr jint kCompactKeeperDown = 176;
constexpr jint kCompactStates[] = {0x800003, 0x800008, 258, 259, 514, 518};
constexpr jint kHidingStates[] = {0x800007, 0x80000A};
constexpr jint kHiddenStatus = 2;
constexpr jint kPreferredMarker = 111;
constexpr jint kOtherMarker = 110;
constexpr jint kPreferredStrip = 108;
constexpr jint kOtherStrip = 109;
constexpr jint kPreferredHighlight = 107;
constexpr jint kOtherHighlight = 106;
constexpr jint kPlaceModule = 108;
constexpr jint kBlinkCycle = 7;
constexpr jint kBlinkHidden = 4;
constexpr jint kFullCondition = 100;
// Squad entries: 22 bytes; the position mask (32 bits, big-endian) at byte 8, condition at 19.
constexpr jint kEntryBytes = 22;
constexpr jint kPositionMaskByte = 8;
constexpr jint kConditionByte = 19;
// The position bit of board place k: 0 the goalkeeper, 1-25 formation slots 0-24.
constexpr jint kPlaces = 26;
constexpr jint kPlaceBits[kPlaces] = {0, 2, 1, 1,  1,  3,  4,  6,  6,  6,  5,  8,  7,
                                      7, 7, 9, 11, 10, 10, 10, 12, 13, 13, 13, 13, 13};
// The board's extreme formation points (cells), which place the move arrows around it.
constexpr jint kMostAcross = 8;
constexpr jint kMostForward = 14;
constexpr jint kMarkerSize = 16;
constexpr jint kArrowGap = 12;
constexpr jint kArrowTouchMargin = 12;
constexpr jint kArrowTouchSize = kMarkerSize + 2 * kArrowTouchMargin;

// The menu pack and the extra sprite's entry and kind.
constexpr jint kMenuPack = 116;
constexpr jint kExtraSpriteEntry = 8;
constexpr jint kExtraSpriteKind = 20;
// The staff screens' sprite has kind 0, as the other menu sprites keep from their constructor.
constexpr jint kStaffSpriteEntry = 12;
constexpr jint kMenuSpriteKind = 0;

// Logs a missing piece of data (the drawing goes on without it).
void reportMissing(const char* what) {
    // Logs on every call, so a sprite that stays missing is reported each time something tries to
    // draw with it.
    runtime::log("menu drawing: %s; it is not drawn", what);
}

// The interface sprite; null (logged) without it.
ASprite* interfaceSprite() {
    ASprite* const sprite = statics()->interfaceSprite;
    if (sprite == nullptr) {
        reportMissing("no interface sprite");
    }
    return sprite;
}

// The arrow sprite; null (logged) without it.
ASprite* arrowSprite() {
    ASprite* const sprite = statics()->arrowSprite;
    if (sprite == nullptr) {
        reportMissing("no arrow sprite");
    }
    return sprite;
}

// Paints with no transform and no hot spot; without a Graphics or the interface sprite it paints
// nothing.
void paintInterfaceFrame(const jint frame, const jint x, const jint y) {
    profile::Graphics* const g = statics()->currentGraphics;
    ASprite* const sprite = interfaceSprite();
    if (g != nullptr && sprite != nullptr) {
        sprite->paintFrame(g, frame, x, y, 0, 0, 0);
    }
}

// Whether `value` is one of `states`.
template <std::size_t N> bool oneOf(const jint value, const jint (&states)[N]) {
    for (const jint state : states) {
        if (value == state) {
            return true;
        }
    }
    return false;
}

// Byte `at` of frame `frame`'s rectangle, unsigned; 0 without rectangles.
jint frameRectByte(const ASprite* sprite, const jint frame, const jint at) {
    const runtime::ByteArray* const rects = sprite->frameRects;
    // A frame beyond the rectangle table gives an index outside the array, and the result is 0, as
    // if there were no rectangles.
    const jint i = frame * kFrameRectBytes + at;
    return rects != nullptr && rects->inBounds(i) ? (*rects)[i] & kByteMask : 0;
}

// Placement of the diagram: across and down from the board origin for a formation point.
struct Layout {
    // Compact menu states move both the outfield base and the keeper 50 pixels up (100 to 50, 226
    // to 176).
    jint downBase;
    jint keeperDown;

    // Formation y becomes screen x, and formation x becomes screen y with forward going up.
    // Example: across(8) = 8 * 8320 / 672 = 66560 / 672 = 99 after integer division. Multiplying
    // first keeps the fraction until the single division.
    jint across(const jint fy) const { return fy * kAcrossScale / kAcrossCells; }
    // down(14) = 100 - 14 * 8960 / 1056 = 100 - 118 = -18, or 50 - 118 = -68 in the compact
    // layout.
    jint down(const jint fx) const { return downBase - fx * kDownScale / kDownCells; }
};

// The 32-bit big-endian position mask of squad entry `entry`; 0 when there is none.
jint positionMask(const jint entry) {
    const runtime::ByteArray* const records = statics()->listRowRecords;
    const jint at = entry * kEntryBytes + kPositionMaskByte;
    // Checking at + 3 covers all four bytes, since at is at least 8 for any entry of 0 or more. A
    // mask of 0 suits no place, so the player gets the other marker.
    if (entry < 0 || records == nullptr || !records->inBounds(at + 3)) {
        return 0;
    }
    jint mask = 0;
    // Reads the most significant byte first: bytes 00 00 20 05 give 0x2005, which sets bits 0, 2
    // and 13.
    for (jint b = 0; b < 4; ++b) {
        mask = (mask << 8) | ((*records)[at + b] & kByteMask);
    }
    return mask;
}

// Whether the mask has the position bit of board place k.
bool suitsPlace(const jint mask, const jint place) {
    // Place -1 (a player without a formation slot) and out-of-range places suit nothing. With mask
    // 0x2005, place 1 (bit 2) suits and place 3 (bit 1) does not.
    return place >= 0 && place < kPlaces && ((mask >> kPlaceBits[place]) & 1) != 0;
}

// The player's condition, 0-100: the live player's during a match, else his squad entry's.
jint playerCondition(const jint team, const jint player, const jint entry) {
    // A negative live value means there is none, and the squad record's condition byte is used
    // instead. Without a record, the player counts as full condition.
    jint v = widgetServices().matchCondition(team, player);
    if (v < 0) {
        const runtime::ByteArray* const records = statics()->listRowRecords;
        const jint at = entry * kEntryBytes + kConditionByte;
        v = entry >= 0 && records != nullptr && records->inBounds(at) ? (*records)[at] : kFullCondition;
    }
    // Clamps to 0-100, so a stored 120 draws as 100 and -5 as 0; the strip height in paintPlayer
    // relies on this range.
    return v < 0 ? 0 : v > kFullCondition ? kFullCondition : v;
}

// The places the selected player suits, marked with module 108 (position view).
void paintSuitedPlaces(ASprite* sprite, profile::Graphics* g, const jint team, const Layout& layout) {
    // The mask belongs to the selected slot's squad entry, and every place it suits gets a marker
    // whether or not a player stands there.
    const jint mask = positionMask(widgetServices().squadEntryIndex(team, statics()->selectedPlayerSlot));
    for (jint k = 0; k < kPlaces; ++k) {
        if (!suitsPlace(mask, k)) {
            continue;
        }
        jint across = 0;
        jint down = layout.keeperDown;
        // Place 0 is the goalkeeper at the layout's keeper depth on the board's centre line; place
        // k from 1 uses formation slot k - 1.
        if (k > 0) {
            jint fx = 0;
            jint fy = 0;
            widgetServices().slotToFormationPoint(team, k - 1, fx, fy);
            across = layout.across(fy);
            down = layout.down(fx);
        }
        sprite->paintModule(g, kPlaceModule, kBoardX + across, kBoardY + down, 0);
    }
}

// One player's marker, the condition strip over it and, when asked, the highlight.
void paintPlayer(ASprite* sprite, profile::Graphics* g, const jint team, const jint player,
                 const Layout& layout, const bool highlight) {
    jint across = 0;
    jint down = layout.keeperDown;
    jint place = 0;
    // Player 0 is the goalkeeper and keeps place 0; every other player takes the place after his
    // formation slot.
    if (player > 0) {
        jint fx = 0;
        jint fy = 0;
        widgetServices().formationPoint(team, player, fx, fy);
        across = layout.across(fy);
        down = layout.down(fx);
        const jint slot = widgetServices().formationSlot(team, player);
        place = slot < 0 ? -1 : slot + 1;
    }
    const jint entry = widgetServices().squadEntryIndex(team, player);
    const bool preferred = suitsPlace(positionMask(entry), place);
    const jint x = kBoardX + across;
    const jint y = kBoardY + down;
    sprite->paintModule(g, preferred ? kPreferredMarker : kOtherMarker, x, y, 0);
    const jint strip = preferred ? kPreferredStrip : kOtherStrip;
    // The strip is drawn only when the module table holds its index. moduleHeight is read at the
    // same index, as load gives both tables one length per module.
    if (sprite->moduleWidth != nullptr && sprite->moduleWidth->inBounds(strip)) {
        const jint w = (*sprite->moduleWidth)[strip] & kByteMask;
        const jint h = (*sprite->moduleHeight)[strip] & kByteMask;
        // The strip covers the missing condition from the bottom up. With h 20 and condition 75,
        // (100 - 75) * 20 / 100 = 5, so the clip shows only the strip's bottom 5 rows; full
        // condition gives height 0 and shows none.
        const jint stripHeight = (kFullCondition - playerCondition(team, player, entry)) * h / kFullCondition;
        g->setClip(x, y + h - stripHeight, w, stripHeight);
        sprite->paintModule(g, strip, x, y, 0);
        // Restores the clip so the highlight and later painting are not cut to the strip's
        // rectangle.
        resetClip(g);
    }
    if (highlight) {
        sprite->paintModule(g, preferred ? kPreferredHighlight : kOtherHighlight, x - kHighlightShift,
                            y - kHighlightShift, 0);
    }
}

// The four move arrows around the board; a touch on one sets formationArrowTouched.
void paintMoveArrows(const Layout& layout) {
    ASprite* const arrows = arrowSprite();
    profile::Graphics* const g = statics()->currentGraphics;
    // The arrows sit just outside the board's extreme points. In the normal layout, left = 318 -
    // 99 - 12 - 16 = 191, right = 318 + 99 + 16 + 12 = 445, top = 232 - 18 - 28 = 186 and bottom =
    // 232 + 226 + 28 = 486.
    const jint left = kBoardX - layout.across(kMostAcross) - kArrowGap - kMarkerSize;
    const jint right = kBoardX + layout.across(kMostAcross) + kMarkerSize + kArrowGap;
    const jint top = kBoardY + layout.down(kMostForward) - kArrowGap - kMarkerSize;
    const jint bottom = kBoardY + layout.keeperDown + kMarkerSize + kArrowGap;
    const jint middleX = kBoardX;
    // With the numbers above, the side arrows sit at y (186 + 486) / 2 = 336.
    const jint middleY = (top + bottom) / 2;
    const struct {
        jint module;
        jint x;
        jint y;
        jint direction;
    } placed[] = {{kSmallLeftArrow, left, middleY, kArrowLeft},
                  {kSmallUpArrow, middleX, top, kArrowUp},
                  {kSmallRightArrow, right, middleY, kArrowRight},
                  {kSmallDownArrow, middleX, bottom, kArrowDown}};
    // The touch test runs even without the arrow sprite, so the arrows still answer touches when
    // nothing is painted.
    for (const auto& arrow : placed) {
        if (arrows != nullptr) {
            arrows->paintModule(g, arrow.module, arrow.x, arrow.y, 0);
        }
        // Each touch box is 40 x 40 and starts 12 pixels left of and above the arrow's (x, y).
        // This function only sets formationArrowTouched and never clears it.
        if (core::pointerInRect(arrow.x - kArrowTouchMargin, arrow.y - kArrowTouchMargin, kArrowTouchSize,
                                kArrowTouchSize)) {
            statics()->formationArrowTouched = arrow.direction;
        }
    }
}

// The separator line's three colours, top to bottom as drawn.
constexpr jint kSeparatorShadow = 0x292929;
constexpr jint kSeparatorLight = 0xCACCCB;
constexpr jint kSeparatorMid = 0xA3A7A7;

} // namespace

void drawDashedLine(jint x1, jint y1, const jint x2, const jint y2, const jint dash, const jint gap,
                    const jint mode) {
    // The image mode ignores every argument but y1 and paints the separator frame at x 0.
    if (mode == kSeparatorImage) {
        paintInterfaceFrame(kSeparatorFrame, 0, y1);
        return;
    }
    profile::Graphics* const g = statics()->currentGraphics;
    // Summing as a 64-bit value keeps a large dash plus gap from wrapping to a negative step.
    const jlong step = static_cast<jlong>(dash) + gap;
    // A dash and gap that do not advance would never reach the end.
    if (g == nullptr || step <= 0) {
        return;
    }
    if (mode == kDashedHorizontal) {
        // Each dash starts at x1 + n * step and is dash pixels long. With x1 0, x2 10, dash 3 and
        // gap 2, dashes run 0-3 and 5-8. A mode that is not one of the three draws nothing.
        for (jlong x = x1; x < x2; x += step) {
            g->drawLine(static_cast<jint>(x), y1, static_cast<jint>(x + dash), y1);
        }
        return;
    }
    if (mode == kDashedVertical) {
        for (jlong y = y1; y < y2; y += step) {
            g->drawLine(x1, static_cast<jint>(y), x1, static_cast<jint>(y + dash));
        }
    }
}

void drawFrame148(const jint y) {
    paintInterfaceFrame(kFrame148, kFrame148X, y);
}

// The left arrow is painted at x - halfWidth and the right one at x + halfWidth; flags choose
// which of the two appear.
void drawSelectorArrows(const jint x, const jint y, const jint halfWidth, const jint flags) {
    GameStatics* const s = statics();
    if ((flags & kLeftSelector) != 0) {
        paintInterfaceFrame(s->touchGestureFlags[0] != 0 ? kLeftArrowPressedFrame : kLeftArrowFrame,
                            x - halfWidth, y);
    }
    if ((flags & kRightSelector) != 0) {
        paintInterfaceFrame(s->touchGestureFlags[1] != 0 ? kRightArrowPressedFrame : kRightArrowFrame,
                            x + halfWidth, y);
    }
}

void drawValueArrows(const jint x, const jint y, const jint width, const jboolean big) {
    // Big arrows use the interface sprite's selector frames at ± width / 2. Small ones use the
    // arrow sprite's modules with the 1-pixel inward step.
    const jint h = width / 2;
    if (big != 0) {
        drawSelectorArrows(x, y, h, kLeftSelector | kRightSelector);
        return;
    }
    profile::Graphics* const g = statics()->currentGraphics;
    ASprite* const sprite = arrowSprite();
    if (g == nullptr || sprite == nullptr) {
        return;
    }
    const jint b = statics()->framesInState % kArrowCycle > kArrowStillFrames ? 1 : 0;
    sprite->paintModule(g, kSmallLeftArrow, x - h + b, y, 0);
    sprite->paintModule(g, kSmallRightArrow, x + h - b, y, 0);
}

jint keypadKeyOf(const jint cell) {
    // Letter cells 0-25 type themselves, while wide cells give negative keys: 26 gives -2 and 27
    // gives -3. These never match a letter or the -1 that drawKeypad stores for no key.
    return cell >= kLetterKeys ? kWideKeyBase - cell : cell;
}

void moveKeypadCell(const jint cols, const jint count) {
    GameStatics* const s = statics();
    if (cols < 1 || count < 1) {
        return;
    }
    const jint cell = s->keypadCell;
    jint next = cell;
    // An unset or out-of-range cell, such as -1, jumps to cell 0 on any direction key and
    // otherwise stays.
    if (cell < 0 || cell >= count) {
        next = core::isKeyPressed(core::kKeyUp | core::kKeyDown | core::kKeyLeft | core::kKeyRight) ? 0 : cell;
    } else if (core::isKeyPressed(core::kKeyLeft)) {
        next = cell % cols == 0 ? cell : cell - 1;
    } else if (core::isKeyPressed(core::kKeyRight)) {
        // With cols 7 and count 28, cell 13 stays on right (13 % 7 = 6, the last column), and cell
        // 22 stays on down (22 + 7 = 29 ≥ 28).
        next = cell % cols == cols - 1 || cell + 1 >= count ? cell : cell + 1;
    } else if (core::isKeyPressed(core::kKeyUp)) {
        next = cell - cols >= 0 ? cell - cols : cell;
    } else if (core::isKeyPressed(core::kKeyDown)) {
        next = cell + cols < count ? cell + cols : cell;
    }
    s->keypadCell = next;
}

void drawKeypad(const jint x, const jint y, const jint cellW, const jint cellH, const jint rows,
                const jint cols, const jint count) {
    GameStatics* const s = statics();
    // Both keypad texts are reset on every call, before the Graphics check, so they change even
    // when nothing is drawn.
    s->keypadText0 = runtime::getConstantString(kEmptyString);
    s->keypadText1 = runtime::getConstantString(kEmptyString);
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(kKeypadColour);
    g->fillRoundRect(x - kKeypadPanelLeft, y - kKeypadPanelUp, kKeypadPanelWidth, kKeypadPanelHeight,
                     kKeypadArc, kKeypadArc);
    paintInterfaceFrame(kKeypadHeaderFrame, 0, y - kKeypadHeaderUp);

    // The product is taken as 64 bits so huge grids cannot overflow. The cell count is min(rows *
    // cols, count), e.g. 4 x 7 with count 30 gives 28. Rows or cols below 1 give 0 cells, which
    // also keeps k % cols from running.
    const jint cells =
        rows < 1 || cols < 1 ? 0 : (static_cast<jlong>(rows) * cols < count ? rows * cols : count);
    // A touch lights the cell it lies on; without one the lit cell stays where the touch or the
    // keys (see moveKeypadCell) left it.
    const jint touched = core::touchGridIndex(x, y, cellW, cellH, cellW, cellH, s->keypadCell, cols, cells);
    if (touched >= 0) {
        s->keypadCell = touched;
    }
    const jint cell = s->keypadCell;
    // A key is reported only in the frame when a touch on a cell is released; direction keys move
    // the lit cell but never set keypadKey here.
    s->keypadKey = touched >= 0 && s->touchReleased != 0 ? keypadKeyOf(touched) : -1;

    ASprite* const sprite = interfaceSprite();
    const runtime::ObjectArray* const fonts = s->sprites;
    // The font is the first font sprite, and letter k is its frame k, centred on the cell by half
    // the frame rectangle's width and height.
    auto* const font = fonts != nullptr && fonts->inBounds(kFirstFontSprite)
                           ? static_cast<ASprite*>((*fonts)[kFirstFontSprite])
                           : nullptr;
    for (jint k = 0; k < cells; ++k) {
        // Cells fill row by row from the top-left. With cols 7 and cellW 60, cell 9 lies in column
        // 2 of row 1, so cx = x + 120 + 30.
        const jint cx = x + (k % cols) * cellW + cellW / 2;
        const jint cy = y + (k / cols) * cellH + cellH / 2;
        const bool lit = k == cell;
        if (k < kLetterKeys) {
            if (sprite != nullptr) {
                sprite->paintFrame(g, lit ? kLetterCellLit : kLetterCell, cx, cy, 0, 0, 0);
            }
            if (font != nullptr && k < font->frameCount()) {
                // Without frame rectangles both sizes read 0, and the letter's origin sits on the
                // cell centre.
                font->paintFrame(g, k, cx - frameRectByte(font, k, kFrameRectWidth) / 2,
                                 cy - frameRectByte(font, k, kFrameRectHeight) / 2, 0, 0, 0);
            }
            continue;
        }
        if (sprite == nullptr) {
            continue;
        }
        sprite->paintFrame(g, lit ? kWideCellLit : kWideCell, cx, cy, 0, 0, 0);
        if (k - kLetterKeys < kWideSymbols) {
            sprite->paintFrame(g, kFirstWideSymbol + k - kLetterKeys, cx, cy, 0, 0, 0);
        }
    }
}

void drawFormation(const jint team, const jboolean blinkSelected, const jboolean withSelection,
                   const jint /*spare*/, const jint y) {
    GameStatics* const s = statics();
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    ASprite* const arrows = arrowSprite();
    if (arrows != nullptr) {
        arrows->paintFrame(g, kPitchFrame, kPitchX, y, 0, 0, 0);
    }
    // Team -1 draws only the pitch.
    if (team == -1) {
        return;
    }
    ASprite* const sprite = interfaceSprite();
    // The compact layout is chosen only by menuState being one of the listed states.
    const bool compact = oneOf(s->menuState, kCompactStates);
    const Layout layout{compact ? kCompactDownBase : kDownBase, compact ? kCompactKeeperDown : kKeeperDown};
    // Suited places are painted before the players, so the markers cover them.
    if (sprite != nullptr && frameworkServices().positionViewOn() != 0) {
        paintSuitedPlaces(sprite, g, team, layout);
    }
    const bool hiding = oneOf(s->menuState, kHidingStates);
    // The selected marker blinks on the frame counter of the squad screens.
    const bool blinkHidden = blinkSelected != 0 && s->frameCount % kBlinkCycle < kBlinkHidden;
    const jint players = widgetServices().formationPlayerCount(team);
    // Without the interface sprite, no players are drawn, but the move arrows are still drawn and
    // still take touches.
    for (jint player = 0; sprite != nullptr && player < players; ++player) {
        // In the hiding states, a player whose match status is 2 or more is left off the board.
        if (hiding && widgetServices().matchStatus(team, player) >= kHiddenStatus) {
            continue;
        }
        const bool selected = player == s->selectedPlayerSlot;
        // blinkHidden holds while frameCount % 7 is 0-3, so the selected marker is off for 4
        // frames of every 7 and on for 3.
        if (selected && blinkHidden) {
            continue;
        }
        // The highlight appears only on the selected player and only in move mode.
        paintPlayer(sprite, g, team, player, layout, selected && withSelection != 0);
    }
    // Move mode: the four arrows that move the selected player on the board.
    if (withSelection != 0) {
        paintMoveArrows(layout);
    }
}

void loadMenuSpriteOnce(runtime::StaticRef<ASprite>& field, const jint entry, const jint kind) {
    // The field is set before loadSpriteFromPack runs, so every later call returns here whatever
    // that load did. Kind is set first, ahead of the load.
    if (field != nullptr) {
        return;
    }
    ASprite* const sprite = runtime::newObject<ASprite>();
    sprite->kind = kind;
    field = sprite;
    loadSpriteFromPack(sprite, runtime::getConstantString(kMenuPack), entry);
}

void ensureExtraSprite() {
    loadMenuSpriteOnce(statics()->extraSprite, kExtraSpriteEntry, kExtraSpriteKind);
}

void loadScreenSprite() {
    loadMenuSpriteOnce(statics()->staffSprite, kStaffSpriteEntry, kMenuSpriteKind);
}

// Draws row y in the light colour, row y + 1 in the shadow colour and row y + 2 in the mid colour.
// The rows do not overlap, so the order of the calls does not change the result.
void drawSeparatorLine(profile::Graphics* const g, const jint x1, const jint x2, const jint y) {
    g->setColor(kSeparatorShadow);
    g->drawLine(x1, y + 1, x2, y + 1);
    g->setColor(kSeparatorLight);
    g->drawLine(x1, y, x2, y);
    g->setColor(kSeparatorMid);
    g->drawLine(x1, y + 2, x2, y + 2);
}

} // namespace game::sprites
