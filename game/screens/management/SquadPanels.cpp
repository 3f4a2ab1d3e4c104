// The ring of labels, the ten-choice grid, the profile panel and the offer sheet (see
// SquadPanels.h).
#include "game/screens/management/SquadPanels.h"

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/management/ScreenDrawing.h"
#include "runtime/Arrays.h"

namespace game::management {

namespace {

// The ring's labels in drawing order: text, point (as multiples of the three distances and of the
// line height h), anchor, and whether flags bit 1 (else bit 8) highlights it.
struct RingLabel {
    jint text;
    jint diagonalX, radiusX, shiftX, halfHeightX; // x = cx + each factor times its distance
    jint diagonalY, radiusY, shiftY, heightY, halfHeightY;
    jint anchor;
    bool lowBit;
};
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

} // namespace

void paintRingLabels(jint /*unused*/, const jint flags, const jint cx, const jint cy, const jint scale,
                     jboolean /*layout*/) {
    GameStatics* const s = statics();
    resetClip();
    const jint d = (s->ringDiagonal * scale) >> 8;
    const jint r = (s->ringRadius * scale) >> 8;
    const jint shift = (s->ringShift * scale) >> 8;
    const runtime::ByteArray* const heights = s->fontLineHeights;
    const jint h = heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
    const jint half = h / 2;
    for (const RingLabel& label : kRingLabels) {
        runtime::String* const text = core::getText(label.text);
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
