// System-font text (see SystemFontText.h).
#include "profile/SystemFontText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/SystemFont.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "profile/ScreenTrace.h"
#include "runtime/Font.h"
#include "runtime/String.h"

namespace profile {

namespace {

// The anchor used when the caller passes 0.
constexpr jint kAnchorTopLeft = kAnchorTop | kAnchorLeft;

// Adapts the platform system font's metrics to the runtime's hook signature.
void systemFontMetrics(jint* const ascent, jint* const height) {
    const platform::FontMetrics metrics = platform::systemFont().metrics();
    *ascent = metrics.ascent;
    *height = metrics.height;
}

jint systemFontWidth(const runtime::jchar* const units, const jint count) {
    return platform::systemFont().measure(units, count);
}

} // namespace

// After this, the runtime's font queries measure through the platform system font.
void installSystemFontText() {
    runtime::setSystemFontHooks({&systemFontMetrics, &systemFontWidth});
}

// Bits are applied in a fixed order, and later ones override earlier ones: right overrides left
// and HCenter overrides both, while bottom overrides top and baseline overrides both. Example: w
// 40, HCenter|Top, x 100, y 10 give left 80, top 10.
TextPosition anchorText(const jint w, const jint h, const jint ascent, jint anchor, const jint x,
                        const jint y) {
    if (anchor == 0) {
        anchor = kAnchorTopLeft;
    }
    TextPosition position;
    if ((anchor & kAnchorLeft) != 0) {
        position.left = x;
    }
    if ((anchor & kAnchorTop) != 0) {
        position.top = y;
    }
    if ((anchor & kAnchorRight) != 0) {
        position.left = x - w;
    }
    if ((anchor & kAnchorBottom) != 0) {
        position.top = y - h;
    }
    if ((anchor & kAnchorHCenter) != 0) {
        position.left = x - (w >> 1);
    }
    if ((anchor & kAnchorBaseline) != 0) {
        position.top = y - ascent;
    }
    return position;
}

void Graphics::drawString(runtime::String* const string, const jint x, const jint y, const jint anchor) {
    if (string == nullptr) {
        return;
    }
    drawSubstring(string, 0, string->length(), x, y, anchor);
}

// Invalid ranges return silently; the sum is taken in jlong so offset + length cannot overflow.
// Example: offset 2 and length 3 on a five-character string pass (2 + 3 = 5).
void Graphics::drawSubstring(runtime::String* const string, const jint offset, const jint length,
                             const jint x, const jint y, const jint anchor) {
    if (string == nullptr || string->length() == 0 || font == nullptr || offset < 0 || length < 0 ||
        static_cast<jlong>(offset) + length > string->length()) {
        return;
    }
    // The end index is exclusive, so this takes exactly length characters.
    runtime::String* text = string->substring(offset, offset + length);
    const jint width = font->stringWidth(text, 0, text->length());
    const jint height = font->getHeight();
    if (width <= 0 || height <= 0 || unseen) {
        return;
    }
    // The buffer is width by height 32-bit pixels with a row stride of width, and the size is
    // computed in size_t.
    auto* buffer = static_cast<std::uint32_t*>(std::malloc(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t)));
    if (buffer == nullptr) {
        return;
    }
    // The text's value is the colour without alpha. Should it be the background's value, the
    // background takes another one, so text in that colour still shows.
    const std::uint32_t foreground = static_cast<std::uint32_t>(colour) & 0xFFFFFF;
    // Example: a foreground equal to kTextBackground makes the background kTextBackground with its
    // lowest bit flipped.
    const std::uint32_t background = foreground == kTextBackground ? kTextBackground ^ 1 : kTextBackground;
    // Rendering does not allocate, so the characters stay where they are.
    platform::systemFont().draw(text->chars, text->length(), buffer, width, height, width, foreground,
                                background);

    // Baseline anchoring uses the font's ascent, not the rendered height.
    const TextPosition position = anchorText(width, height, font->getAscent(), anchor, x, y);
    const Box box = drawableBox();
    if (screenTraceOn) [[unlikely]] {
        screenTrace().text(text->chars, text->length(), "system" + std::to_string(height),
                           {position.left, position.top, width, height},
                           {box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1},
                           screenTrace().isScreen(surface->pixels));
    }
    // The text rectangle is intersected with the drawable box in jlong. Example: box x1 0, x2 176,
    // left -10, width 40 give tx from 0 to 30, read from buffer column 10 on.
    const jlong firstX = std::max<jlong>(box.x1, position.left);
    const jlong lastX = std::min<jlong>(box.x2, static_cast<jlong>(position.left) + width);
    const jlong firstY = std::max<jlong>(box.y1, position.top);
    const jlong lastY = std::min<jlong>(box.y2, static_cast<jlong>(position.top) + height);
    for (jlong ty = firstY; ty < lastY; ++ty) {
        const std::uint32_t* source = buffer + (ty - position.top) * width;
        std::uint16_t* row = surface->row16(static_cast<jint>(ty));
        for (jlong tx = firstX; tx < lastX; ++tx) {
            const std::uint32_t value = source[tx - position.left];
            // Background pixels are skipped, so only glyph pixels overwrite the surface, converted
            // to RGB565.
            if (value != background) {
                row[tx] = toRgb565(value);
            }
        }
    }
    // Every path after a successful malloc reaches this free.
    std::free(buffer);
}

} // namespace profile
