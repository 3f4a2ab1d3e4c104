// The paletted run-length image decoder (see PalettedImage.h).
#include "game/screens/info/shared/PalettedImage.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/screens/info/shared/PalettedImageFormat.h"
#include "profile/Image.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"

namespace game::info {

using namespace game::core;

namespace {

using runtime::ByteArray;
using runtime::IntArray;
using runtime::ObjectArray;

constexpr jint kByteMask = 0xFF;
// Selects the alpha byte; a colour whose alpha is zero is stored as 0 whatever its RGB.
constexpr std::uint32_t kAlphaMask = 0xFF000000u;

// Little-endian reads over image bytes held by at (a byte array the collector may move, or plain
// bytes); a read past the end clears ok and yields 0.
template <typename ByteAt> struct ImageReader {
    ByteAt at;
    jint length;
    jint position = 0;
    // ok stays false once cleared: a failed u8 leaves position at or past length and a failed skip
    // moves it to length, so later reads also return 0.
    bool ok = true;

    jint u8() {
        if (position >= length) {
            ok = false;
            return 0;
        }
        return at(position++) & kByteMask;
    }
    jint u16() {
        // low is read in its own statement, so the first byte is always the low one whatever the
        // operand order; bytes 34 12 give 0x1234.
        const jint low = u8();
        return low | (u8() << 8);
    }
    jint s32() {
        const jint low = u16();
        return low | (u16() << 16);
    }
    void skip(const jint n) {
        // Comparing the room left with n avoids computing position + n.
        if (length - position < n) {
            position = length;
            ok = false;
            return;
        }
        position += n;
    }
};

// Indexes the array at each read: no element pointer is kept across an allocation.
struct ArrayBytes {
    ByteArray* data;
    jint operator()(const jint i) const { return (*data)[i]; }
};
struct PlainBytes {
    const std::uint8_t* bytes;
    jint operator()(const jint i) const { return bytes[i]; }
};

// The fields of the header before the palettes.
struct ImageHeader {
    jint width;
    jint height;
    jint paletteCount;
    jint colours;
};

// Reads width at bytes 9-10, height at 11-12, then P and N at 23 and 24; an N of 0 becomes 256,
// any other value such as 16 stays.
template <typename In> ImageHeader readHeader(In& in) {
    in.skip(kImageLeadSkipBytes);
    const jint width = in.u16();
    const jint height = in.u16();
    in.skip(kImageMiddleSkipBytes);
    const jint count = in.u8();
    const jint colours = in.u8();
    return {width, height, count, colours == kImagePaletteSizeFor256 ? kImageMaxColours : colours};
}

// Writes runs of one colour into the pixels; nothing goes past the last pixel.
struct PixelRuns {
    IntArray* pixels;
    IntArray* palette;
    jint written = 0;

    // full and skipRest let decodePixels stop at the last pixel and mark an image done without
    // writing.
    bool full() const { return written >= pixels->length; }
    void skipRest() { written = pixels->length; }
    // count is clipped at the last pixel, so a run longer than the room left writes only what
    // fits.
    void run(const jint index, const jint count) {
        // An index the palette lacks is drawn transparent rather than read past the palette.
        const jint colour = index >= 0 && index < palette->length ? (*palette)[index] : 0;
        for (jint i = 0; i < count && !full(); ++i) {
            (*pixels)[written++] = colour;
        }
    }
};

// Counts the pixels the codes would write, for a check that draws nothing.
struct PixelCount {
    // Offers PixelRuns' calls so decodePixels can check the codes without any arrays.
    jint needed;
    jint written = 0;

    bool full() const { return written >= needed; }
    void skipRest() { written = needed; }
    // min keeps written at or below needed: needed 10, written 8 and a run of 5 adds 2.
    void run(jint /*index*/, const jint count) { written += std::min(count, needed - written); }
};

template <typename In, typename Out>
void decodePixels(In& in, Out& out, const jint encoding, const jint bits) {
    // For 16 colours bits is 4 and mask 15: in 0x64F0 byte 0x53 is a run of 6 pixels of colour 3.
    // Only that encoding masks; the others take whole bytes as indices, which run checks against
    // the palette.
    const jint mask = (1 << bits) - 1;
    switch (encoding) {
    case kEncodingPackedRuns:
        while (!out.full() && in.ok) {
            const jint b = in.u8();
            if (in.ok) {
                out.run(b & mask, (b >> bits) + 1);
            }
        }
        return;
    case kEncodingPixelsOrRuns:
        while (!out.full() && in.ok) {
            const jint b = in.u8();
            if (b < kEncodingCodeSplit) {
                // A failed read yields b = 0 with ok cleared; the count of 0 then writes nothing.
                out.run(b, in.ok ? 1 : 0);
                continue;
            }
            // A b of 133 runs 5 pixels; a b of 128 runs none yet still uses two bytes, so the loop
            // moves on.
            const jint index = in.u8();
            if (in.ok) {
                out.run(index, b - kEncodingCodeSplit);
            }
        }
        return;
    case kEncodingRunsOrLiterals:
        while (!out.full() && in.ok) {
            const jint b = in.u8();
            // A b of 3 runs 3 pixels of the next byte's colour; a b of 130 is followed by two
            // literal indices.
            if (b < kEncodingCodeSplit) {
                const jint index = in.u8();
                if (in.ok) {
                    out.run(index, b);
                }
                continue;
            }
            for (jint i = 0; i < b - kEncodingCodeSplit && in.ok && !out.full(); ++i) {
                const jint index = in.u8();
                if (in.ok) {
                    out.run(index, 1);
                }
            }
        }
        return;
    default:
        // An unknown encoding leaves the image transparent.
        out.skipRest();
        return;
    }
}

// imagePalettes ready for count palettes of colours each: in the loading screen the previous
// arrays are reused when they have that shape, otherwise new ones are made.
ObjectArray* palettesFor(const jint count, const jint colours) {
    // Reuse needs the loading state, at least count rows, and each of the first count rows with
    // exactly colours entries; otherwise a new set replaces imagePalettes.
    GameStatics* s = statics();
    ObjectArray* palettes = s->imagePalettes;
    const bool reuse =
        s->topState == core::kTopStateSecondLoading && palettes != nullptr && palettes->length >= count;
    if (reuse) {
        bool fits = true;
        for (jint p = 0; p < count && fits; ++p) {
            auto* row = static_cast<IntArray*>((*palettes)[p]);
            fits = row != nullptr && row->length == colours;
        }
        if (fits) {
            return palettes;
        }
    }
    palettes = runtime::newObjectArray(count, runtime::kIntArray);
    s->imagePalettes = palettes;
    // Rows are stored through s->imagePalettes, re-read after each newIntArray, in line with
    // keeping no pointer across an allocation.
    for (jint p = 0; p < count; ++p) {
        IntArray* row = runtime::newIntArray(colours);
        (*s->imagePalettes)[p] = row;
    }
    return s->imagePalettes;
}

} // namespace

IntArray* decodePalettedPixels(ByteArray* const data, const jint palette, jint& width, jint& height) {
    // Zeroed first so every null return leaves width and height 0.
    width = 0;
    height = 0;
    if (data == nullptr) {
        runtime::log("paletted image: no data");
        return nullptr;
    }
    ImageReader<ArrayBytes> in{{data}, data->length};
    const auto [w, h, count, colours] = readHeader(in);
    if (!in.ok) {
        runtime::log("paletted image: the header is cut short (%d bytes)", data->length);
        return nullptr;
    }
    // The product is taken in long long since 65535 x 65535 overflows a jint; 1024 x 1024 is
    // allowed, 1025 x 1024 refused.
    if (w == 0 || h == 0 || static_cast<long long>(w) * h > kMaxImagePixels) {
        runtime::log("paletted image: %d x %d pixels is no image this game draws", w, h);
        return nullptr;
    }
    // A palette count of 0 refuses every palette.
    if (palette < 0 || palette >= count) {
        runtime::log("paletted image: palette %d asked of an image with %d", palette, count);
        return nullptr;
    }
    const jint bits = paletteIndexBits(colours);
    IntArray* pixels = runtime::newIntArray(w * h);
    ObjectArray* palettes = palettesFor(count, colours);
    // Every palette is read, not only the one asked for, to bring the reader to the encoding; if
    // the data ends here the rows fill with 0, decoding is skipped and the image is refused.
    for (jint p = 0; p < count; ++p) {
        auto* row = static_cast<IntArray*>((*palettes)[p]);
        for (jint c = 0; c < colours; ++c) {
            // E.g. 0x00FF0000 is stored as 0 and 0x80FF0000 as it stands.
            const jint argb = in.s32();
            (*row)[c] = (static_cast<std::uint32_t>(argb) & kAlphaMask) == 0 ? 0 : argb;
        }
    }
    const jint encoding = in.u16();
    in.u16();
    PixelRuns out{pixels, static_cast<IntArray*>((*palettes)[palette])};
    if (in.ok) {
        decodePixels(in, out, encoding, bits);
    }
    // This drop runs before the completeness check, so it also follows a decode that ends short;
    // the earlier refusals leave imagePalettes as it was.
    const jint state = statics()->topState;
    if (state != core::kTopStateSecondLoading && state != core::kTopStateMatchStart) {
        statics()->imagePalettes = nullptr;
    }
    if (!out.full()) {
        runtime::log("paletted image: the data ends after %d of %d x %d pixels", out.written, w, h);
        return nullptr;
    }
    width = w;
    height = h;
    return pixels;
}

profile::Image* decodePalettedImage(ByteArray* const data, const jint palette) {
    jint width = 0;
    jint height = 0;
    IntArray* pixels = decodePalettedPixels(data, palette, width, height);
    if (pixels == nullptr) {
        return nullptr;
    }
    // The last argument 1 asks createRGBImage to process alpha; the collector runs once the image
    // holds the pixels.
    profile::Image* image = profile::Image::createRGBImage(pixels, width, height, 1);
    runtime::System::gc();
    return image;
}

std::string findPalettedImageProblem(const std::uint8_t* const bytes, const std::size_t size) {
    // Sizes beyond INT32_MAX are read as INT32_MAX bytes.
    const auto length = static_cast<jint>(std::min<std::size_t>(size, INT32_MAX));
    ImageReader<PlainBytes> in{{bytes}, length};
    const auto [w, h, count, colours] = readHeader(in);
    if (!in.ok) {
        return "its header is cut short";
    }
    if (w == 0 || h == 0 || static_cast<long long>(w) * h > kMaxImagePixels) {
        return std::to_string(w) + " x " + std::to_string(h) + " pixels is no image this game draws";
    }
    // The decoder refuses palette 0 of such an image through its palette range check; here it is
    // tested directly.
    if (count < 1) {
        return "it holds no palette";
    }
    // The palettes are skipped unread; at most 255 x 256 x 4 bytes, so the product fits a jint.
    in.skip(count * colours * kImageColourBytes);
    const jint encoding = in.u16();
    in.u16();
    if (!in.ok) {
        return "its palettes are cut short";
    }
    if (encoding != kEncodingPackedRuns && encoding != kEncodingPixelsOrRuns &&
        encoding != kEncodingRunsOrLiterals) {
        return "encoding " + std::to_string(encoding) + " is not one the decoder reads";
    }
    // w * h fits, being at most kMaxImagePixels after the check above.
    PixelCount out{w * h};
    decodePixels(in, out, encoding, paletteIndexBits(colours));
    if (!out.full()) {
        return "its pixels end after " + std::to_string(out.written) + " of " + std::to_string(w) + " x " +
               std::to_string(h);
    }
    return {};
}

} // namespace game::info
