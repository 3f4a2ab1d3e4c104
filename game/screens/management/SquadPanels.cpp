// The ring of labels, the ten-choice grid, the profile panel and the offer sheet (see
// SquadPanels.h).
#include "game/screens/management/SquadPanels.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/screens/management/ScreenDrawing.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"

namespace game::management {

namespace {

// The ring's labels in drawing order: text, point (as multiples of the three distances and of the
// line height h), anchor, and whether flags bit 1 (else bit 8) highlights it.
struct RingLabel {
    jint text;
    jint diagonalX, radiusX, shiftX, halfHeightX; // x = cx + each factor times its distance
    jint diagonalY, radiusY, shiftY, heightY, halfHeightY;
    jint anchor;
    // When true, flags bit value 1 lights the label; when false, bit value 8 does.
    bool lowBit;
};
// Worked example for the upper-right label: x = cx + d + half and y = cy - d - half, drawn with
// anchor 17.
constexpr RingLabel kRingLabels[] = {
    {655, 0, 0, 1, 0, 0, -1, 0, -1, 0, 2, false},  // top
    {649, 0, 0, 1, 0, 0, 1, 0, 0, 0, 2, true},     // bottom
    {650, 1, 0, 0, 1, -1, 0, 0, 0, -1, 17, false}, // upper right
    {651, 0, 1, 0, 0, 0, 0, 1, 0, 0, 16, false},   // right
    {700, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, false},    // lower right
    {652, -1, 0, 0, -1, 1, 0, 0, 0, 0, 4, false},  // lower left
    {653, 0, -1, 0, 0, 0, 0, 1, 0, 0, 20, false},  // left
    {654, -1, 0, 0, -1, -1, 0, 0, 0, -1, 20, true}, // upper left
};
constexpr jint kHighBit = 8;
constexpr jint kLowBit = 1;
constexpr jint kHighlighted = 1;


// The ten-choice grid: two rows of five buttons.
constexpr jint kChoices = 10;
constexpr jint kChoicesPerRow = 5;
constexpr jint kNoChoiceItem = 9;
constexpr jint kNoChoiceValue = -1;
constexpr jint kGridBackground = 63; // of interfaceSprite
constexpr jint kSelectedButton = 22;
constexpr jint kPlainButton = 23;
constexpr jint kGridTitle = 1103;
constexpr jint kGridTitleX = 240;
constexpr jint kGridTitleY = 174;
constexpr jint kFirstChoiceText = 821;
constexpr jint kColumnPitch = 68;
constexpr jint kRowPitch = 56;
constexpr jint kTouchX = 70;
constexpr jint kTouchY = 208;
constexpr jint kTouchWidth = 66;
constexpr jint kTouchHeight = 54;
constexpr jint kButtonX = -128;
constexpr jint kButtonY = 84;
constexpr jint kLabelX = 102;
constexpr jint kLabelY = 224;
constexpr jint kKeyUp = 1;
constexpr jint kKeyRight = 4;
constexpr jint kKeyDown = 16;
constexpr jint kKeyLeft = 64;
constexpr jint kKeyFire = 256;
// selectionTable's player entries: the 16-bit player id and the choice value at byte 15.
constexpr jint kEntriesStart = 108;
constexpr jint kEntryBytes = 16;
constexpr jint kEntryCount = 30;
constexpr jint kEntryChoice = 15;
constexpr jint kSquadSlots = 30;

// Returns -1 when the array is missing or k is out of its bounds.
jint choiceValue(const jint k) {
    const runtime::ShortArray* const values = statics()->squadPlayerValues;
    return values != nullptr && values->inBounds(k) ? (*values)[k] : kNoChoiceValue;
}

// Whether a squad player's entry already carries the value stored for it.
bool choiceTaken() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const owners = s->selectionTable;
    // Compares all 30 slots with all 30 entries; each entry's choice byte is checked against the
    // value stored at the entry index k, not at the slot.
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = club::getTeamPlayerId(s->userTeam, slot);
        for (jint k = 0; k < kEntryCount; ++k) {
            const jint at = kEntriesStart + k * kEntryBytes;
            // holds() skips entries that would run past the table, and the mask reads the
            // big-endian short as 0..65535.
            if (core::holds(owners, at, kEntryBytes) && (core::readShortBE(owners, at) & 0xFFFF) == player &&
                (*owners)[at + kEntryChoice] == choiceValue(k)) {
                return true;
            }
        }
    }
    return false;
}

void confirmChoice() {
    GameStatics* const s = statics();
    // Item 9, and a cursor the handler left outside the grid, stand for no choice.
    const jint selection = s->gridCursor;
    // A cursor of 4 stores 4, while 9, 12 or -1 store -1.
    const jint value = selection >= 0 && selection < kNoChoiceItem ? selection : kNoChoiceValue;
    runtime::ShortArray* const values = s->squadPlayerValues;
    // A missing array or an out-of-range selectedRow skips the store and logs the row instead.
    if (values != nullptr && values->inBounds(s->selectedRow)) {
        (*values)[s->selectedRow] = static_cast<runtime::jshort>(value);
    } else {
        runtime::log("paintChoiceGrid: no value for row %d", s->selectedRow);
    }
    s->choiceChanged = 0;
    // choiceConflict is only ever set to 1 here, and once it is 1 the slot scan is skipped.
    if (s->choiceConflict == 0 && choiceTaken()) {
        s->choiceConflict = 1;
    }
}

void moveChoice() {
    GameStatics* const s = statics();
    jint& selection = s->gridCursor;
    // At most one key acts per call, tested in the order right, left, down, up; right stops at 9,
    // and down works only from the top row (0..4 to 5..9).
    if (core::isKeyPressed(kKeyRight) && selection < kNoChoiceItem) {
        ++selection;
    } else if (core::isKeyPressed(kKeyLeft) && selection > 0) {
        --selection;
    } else if (core::isKeyPressed(kKeyDown) && selection < kChoicesPerRow) {
        selection += kChoicesPerRow;
    } else if (core::isKeyPressed(kKeyUp) && selection >= kChoicesPerRow) {
        selection -= kChoicesPerRow;
    }
}

} // namespace

void paintChoiceGrid() {
    GameStatics* const s = statics();
    resetClip();
    paintFrameAt(s->interfaceSprite, kGridBackground, 0, 0);
    drawScreenText(core::getText(kGridTitle), kGridTitleX, kGridTitleY, kAnchorCentre, 0);
    for (jint i = 0; i < kChoices; ++i) {
        // Button i sits at column i % 5 and row i / 5: i = 7 gives c = 2, r = 1 and a touch rect
        // starting at (206, 264).
        const jint c = i % kChoicesPerRow;
        const jint r = i / kChoicesPerRow;
        // A touch sets the cursor before the button is painted, so the touched button shows as
        // selected in the same frame.
        if (core::pointerInRect(kTouchX + kColumnPitch * c, kTouchY + kRowPitch * r, kTouchWidth, kTouchHeight)) {
            s->gridCursor = i;
            s->touchListHit = i;
        }
        const bool selected = s->gridCursor == i;
        paintFrameAt(s->interfaceSprite, selected ? kSelectedButton : kPlainButton, kButtonX + kColumnPitch * c,
                     kButtonY + kRowPitch * r);
        drawScreenText(core::getText(kFirstChoiceText + i), kLabelX + kColumnPitch * c, kLabelY + kRowPitch * r,
                       kAnchorCentre, selected ? kHighlighted : 0);
    }
    // A choice is confirmed on fire, or on a touch release after a hit; movement runs afterwards,
    // so a confirm uses the cursor from before this frame's key move.
    if (core::isKeyPressed(kKeyFire) || (s->touchListHit >= 0 && s->touchReleased != 0)) {
        confirmChoice();
    }
    moveChoice();
}

void paintRingLabels(jint /*unused*/, const jint flags, const jint cx, const jint cy, const jint scale,
                     jboolean /*layout*/) {
    GameStatics* const s = statics();
    resetClip();
    // Each distance is scaled by scale / 256: a ringRadius of 40 with scale 128 gives 20.
    const jint d = (s->ringDiagonal * scale) >> 8;
    const jint r = (s->ringRadius * scale) >> 8;
    const jint shift = (s->ringShift * scale) >> 8;
    const runtime::ByteArray* const heights = s->fontLineHeights;
    // h falls back to 0 when there are no line heights, which leaves labels on the bare ring
    // points.
    const jint h = heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
    const jint half = h / 2;
    for (const RingLabel& label : kRingLabels) {
        runtime::String* const text = core::getText(label.text);
        // A label with no text is skipped, and the remaining labels are still drawn.
        if (text == nullptr) {
            continue;
        }
        const jint x = cx + label.diagonalX * d + label.radiusX * r + label.shiftX * shift + label.halfHeightX * half;
        const jint y = cy + label.diagonalY * d + label.radiusY * r + label.shiftY * shift + label.heightY * h +
                       label.halfHeightY * half;
        const bool lit = (flags & (label.lowBit ? kLowBit : kHighBit)) != 0;
        drawScreenText(text, x, y, label.anchor, lit ? kHighlighted : 0);
    }
}

} // namespace game::management
