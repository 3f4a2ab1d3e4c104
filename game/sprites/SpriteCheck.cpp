// The sprite file's structure on its bytes (see SpriteCheck.h); every step follows the loader's.
#include "game/sprites/SpriteCheck.h"

#include <algorithm>
#include <vector>

#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"

namespace game::sprites {

namespace {

// Reads little-endian numbers; the first read past the end records the problem.
class Reader {
public:
    // Keeps a pointer to the bytes and their size without copying them, so the bytes must stay
    // alive while the reader is used.
    Reader(const std::uint8_t* bytes, const std::size_t size) : bytes(bytes), size(size) {}

    // Every number read asks: the answer for a file that holds the bytes is found inline.
    bool has(const std::int64_t count, const char* what) {
        // Once a problem is recorded every later check fails, so after the first short read all
        // numbers come back 0 and callers can keep reading without testing each one. A negative
        // count, such as a signed length read as -1, also fails here.
        if (problem.empty() && count >= 0 && position + count <= static_cast<std::int64_t>(size)) [[likely]] {
            return true;
        }
        return refuse(what);
    }
    // Each number reader returns 0 when its bytes are not there, otherwise moves past them; u16 is
    // little-endian, so bytes 0x34 0x12 give 0x1234.
    int u8() { return take(1) ? bytes[position - 1] : 0; }
    int u16() { return take(2) ? bytes[position - 2] | bytes[position - 1] << 8 : 0; }
    // The same two bytes read as signed, so 0xFFFF becomes -1.
    int s16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t s32() {
        if (!take(4)) {
            return 0;
        }
        std::uint32_t value = 0;
        // After take(4) the position is past the number, so walking back from position - 1 shifts
        // the last, highest byte in first: little-endian like u16.
        for (int i = 1; i <= 4; ++i) {
            value = value << 8 | bytes[position - i];
        }
        return static_cast<std::int32_t>(value);
    }
    // Reads without a bounds test; every caller uses it only inside a span an earlier has()
    // accepted.
    std::uint8_t at(const std::int64_t offset) const { return bytes[offset]; }

    // Callers move the position themselves to skip fields and whole blocks.
    std::int64_t position = 0;
    // Empty while every read has fitted; findSpriteProblem returns it as its result.
    std::string problem;

private:
    // A read that the file does not hold: the first such read's problem is kept.
    [[gnu::noinline]] bool refuse(const char* what) {
        if (problem.empty()) {
            problem = "the file ends at byte " + std::to_string(size) + ", inside " + what;
        }
        return false;
    }
    bool take(const int count) {
        if (!has(count, "a number")) {
            return false;
        }
        position += count;
        return true;
    }
    const std::uint8_t* bytes;
    std::size_t size;
};

// A run of count entries from index first in another table: frames index placed modules,
// animations index animation frames.
struct Range {
    int count;
    int first;
};

// number names a frame when nested, otherwise a module.
struct Placed {
    int number;
    bool nested;
};

struct Structure {
    int modules = 0;
    std::vector<Placed> placed;
    std::vector<Range> frames;
    std::vector<int> animationFrames; // the frame each shows
    std::vector<Range> animations;
};

// Returns the first range that runs outside a table of tableSize entries; ranges with count 0 or
// less are not checked. First 5 with count 3 in a table of 7 is reported as 5..7, since 5 + 3 > 7.
std::string rangeProblem(const std::vector<Range>& ranges, const int tableSize, const char* owner,
                         const char* records) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const Range& range = ranges[i];
        if (range.count > 0 && (range.first < 0 || range.first + range.count > tableSize)) {
            return std::string(owner) + " " + std::to_string(i) + " uses " + records + " " +
                   std::to_string(range.first) + ".." + std::to_string(range.first + range.count - 1) +
                   ", the sprite has " + std::to_string(tableSize);
        }
    }
    return {};
}

// Checks run table by table and stop at the first problem; passing them is what lets nestingDepth
// index placed modules and frames without further tests.
std::string referenceProblem(const Structure& s) {
    const int frames = static_cast<int>(s.frames.size());
    for (std::size_t r = 0; r < s.placed.size(); ++r) {
        // Only the upper bound against the target table is tested here.
        if (s.placed[r].number >= (s.placed[r].nested ? frames : s.modules)) {
            return "placed module " + std::to_string(r) + " refers to " +
                   (s.placed[r].nested ? "frame " : "module ") + std::to_string(s.placed[r].number);
        }
    }
    std::string problem =
        rangeProblem(s.frames, static_cast<int>(s.placed.size()), "frame", "placed modules");
    if (!problem.empty()) {
        return problem;
    }
    for (std::size_t r = 0; r < s.animationFrames.size(); ++r) {
        if (s.animationFrames[r] >= frames) {
            return "animation frame " + std::to_string(r) + " shows frame " +
                   std::to_string(s.animationFrames[r]) + ", the sprite has " + std::to_string(frames);
        }
    }
    return rangeProblem(s.animations, static_cast<int>(s.animationFrames.size()), "animation",
                        "animation frames");
}

// The deepest chain of nested frames below frame (counting it); -1 on a loop or a chain deeper
// than kMaxFrameNesting.
int nestingDepth(const Structure& s, const int frame, const int depth, std::vector<int>& state,
                 std::vector<int>& height) {
    // depth is the level of frame in the chain being walked, the frame the walk started from being
    // 1.
    if (depth > kMaxFrameNesting) {
        return -1;
    }
    // state is 1 while a frame is on the current chain and 2 once its height is known, so meeting
    // a frame marked 1 again is a loop and a frame marked 2 is never walked twice.
    state[static_cast<std::size_t>(frame)] = 1;
    const Range range = s.frames[static_cast<std::size_t>(frame)];
    int deepest = 1;
    for (int r = range.first; r < range.first + range.count; ++r) {
        const Placed placed = s.placed[static_cast<std::size_t>(r)];
        if (!placed.nested) {
            continue;
        }
        const auto child = static_cast<std::size_t>(placed.number);
        // The last test covers a child measured earlier from another chain: were the limit 4, a
        // frame at depth 2 whose child has height 3 gives 2 + 3 = 5 and fails.
        if (state[child] == 1 ||
            (state[child] == 0 && nestingDepth(s, placed.number, depth + 1, state, height) < 0) ||
            depth + height[child] > kMaxFrameNesting) {
            return -1;
        }
        // A frame whose one nested child has no nested frames gets height 2; a frame with no
        // nested children keeps 1.
        deepest = std::max(deepest, height[child] + 1);
    }
    state[static_cast<std::size_t>(frame)] = 2;
    height[static_cast<std::size_t>(frame)] = deepest;
    return deepest;
}

// The section is a palette header, the palettes, a pixel format and one length-prefixed pixel
// block per module, each skipped once its size is checked.
void checkPixelSection(Reader& in, const int modules) {
    if (!in.has(4, "the palette header")) {
        return;
    }
    const int format = in.u16();
    const int count = in.u8();
    int colours = in.u8();
    colours = colours == 0 ? kColourCountZeroMeans : colours;
    if (format != kPaletteFormatArgb8888 && format != kPaletteFormatArgb4444) {
        in.problem = "palette format " + std::to_string(format) + " is not one the loader reads";
        return;
    }
    // Two ARGB4444 palettes of 16 colours, for example, take 2 * 16 * 2 = 64 bytes.
    const std::int64_t paletteBytes =
        static_cast<std::int64_t>(count) * colours * (format == kPaletteFormatArgb8888 ? 4 : 2);
    if (!in.has(paletteBytes, "the palettes")) {
        return;
    }
    in.position += paletteBytes;
    const int pixelFormat = in.u16();
    // The problem test keeps the 0 of a short read from replacing the end-of-file problem with a
    // wrong pixel-format message.
    if (in.problem.empty() && pixelFormat != kPixelFormatIndexRuns && pixelFormat != kPixelFormatShortRuns &&
        pixelFormat != kPixelFormatRunsOrLiterals && pixelFormat != kPixelFormatRunsWithAlpha &&
        pixelFormat != kPixelFormatIndexBytes) {
        in.problem = "pixel format " + std::to_string(pixelFormat) + " is not one the loader reads";
        return;
    }
    for (int m = 0; m < modules; ++m) {
        const int length = in.u16();
        if (!in.has(length, "the module pixels")) {
            return;
        }
        in.position += length;
    }
}

// Reads the chunk's 4-byte big-endian length at template0 + at and the 4-byte type after it; true
// only when the type matches and the length equals length.
bool pngChunkAt(const Reader& in, const std::int64_t template0, const int at, const int length,
                const char* type) {
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) {
        stored = stored << 8 | in.at(template0 + at + i);
    }
    for (int i = 0; i < 4; ++i) {
        if (in.at(template0 + at + 4 + i) != static_cast<std::uint8_t>(type[i])) {
            return false;
        }
    }
    return stored == static_cast<std::uint32_t>(length);
}

// The sheet is a signed 16-bit length, that many bytes of PNG data, then a palette count and a
// colour count; template0 marks where the PNG data starts.
void checkPngSheet(Reader& in) {
    const int length = in.s16();
    const std::int64_t template0 = in.position;
    if (!in.has(length, "the PNG sheet")) {
        return;
    }
    in.position += length;
    const int count = in.u8();
    int colours = in.u8();
    colours = colours == 0 ? kColourCountZeroMeans : colours;
    if (!in.problem.empty()) {
        return;
    }
    const int plteBytes = 3 * colours + kPngCrcBytes;
    const int trnsBytes = colours + kPngCrcBytes;
    // The length test comes first so that the chunk reads below stay inside the sheet the earlier
    // has() accepted.
    if (length < pngTrnsBodyOffset(colours) + trnsBytes ||
        !pngChunkAt(in, template0, kPngSignatureBytes, kPngIhdrDataBytes, "IHDR") ||
        !pngChunkAt(in, template0, kPngPlteChunkOffset, 3 * colours, "PLTE") ||
        !pngChunkAt(in, template0, pngTrnsChunkOffset(colours), colours, "tRNS")) {
        in.problem = "the PNG sheet does not hold IHDR, PLTE of " + std::to_string(colours) +
                     " colours and tRNS in that order";
        return;
    }
    // Each palette needs a PLTE body of 3 bytes per colour and a tRNS body of 1 byte per colour,
    // each with its CRC; this only checks they are there and leaves the position before them.
    in.has(static_cast<std::int64_t>(count) * (plteBytes + trnsBytes), "the PNG palettes");
}

} // namespace

// Walks the sections in the loader's order: header, modules, placed modules, frames, animation
// frames, animations, then the optional pixel section and PNG sheet. Returns the first problem
// found; counts is written only when there is none.
std::string findSpriteProblem(const std::uint8_t* const bytes, const std::size_t size,
                              SpriteCounts* const counts) {
    Reader in(bytes, size);
    if (!in.has(kSpriteHeaderBytes, "the header")) {
        return in.problem;
    }
    in.position = kSpriteFlagsOffset;
    const std::int32_t flags = in.s32();
    in.position = kSpriteModuleCountOffset;
    Structure s;
    const int modules = in.u16();
    const bool positions = (flags & kFlagModulePositions) != 0;
    // has() covers the shortest records only; outline and filled markers carry four more bytes
    // whose reads are checked one by one, hence the loop stops on a problem.
    if (modules > 0 &&
        in.has(static_cast<std::int64_t>(modules) * (positions ? 5 : 3), "the module records")) {
        for (int m = 0; m < modules && in.problem.empty(); ++m) {
            const int marker = in.u8();
            in.position += positions ? 2 : 0;
            if (marker == kModuleMarkerOutline || marker == kModuleMarkerFilled) {
                in.s32();
            }
            in.u8();
            in.u8();
        }
        s.modules = modules;
    }
    const int placed = in.u16();
    const bool wide = (flags & kFlagWideModuleOffsets) != 0;
    const bool withPalette = (flags & kFlagModulePalettes) != 0;
    // Wide offsets with palettes give 2 + 4 + 1 = 7 bytes: the low byte is read, five are skipped
    // and the last byte holds the flags.
    const int placedBytes = 2 + (wide ? 4 : 2) + (withPalette ? 1 : 0);
    if (placed > 0 && in.has(static_cast<std::int64_t>(placed) * placedBytes, "the placed-module records")) {
        for (int r = 0; r < placed; ++r) {
            const int low = in.u8();
            in.position += placedBytes - 2;
            const int flagByte = in.u8();
            s.placed.push_back({referenceNumber(low, flagByte), (flagByte & kPlacedNestedFrame) != 0});
        }
    }
    const int frames = in.u16();
    // The rectangles follow all frame records as one block, so they are skipped after the loop.
    const int rectBytes = (flags & kFlagNoFrameRects) != 0 ? 0 : kFrameRectBytes;
    if (frames > 0 && in.has(static_cast<std::int64_t>(frames) * (3 + rectBytes), "the frame records")) {
        for (int f = 0; f < frames; ++f) {
            const int count = in.u8();
            s.frames.push_back({count, in.s16()});
        }
        in.position += static_cast<std::int64_t>(frames) * rectBytes;
    }
    const int animationFrames = in.u16();
    const int stride = (flags & kFlagWideAnimOffsets) != 0 ? kAnimFrameStrideWide : kAnimFrameStride;
    if (animationFrames > 0 &&
        in.has(static_cast<std::int64_t>(animationFrames) * stride, "the animation-frame records")) {
        for (int r = 0; r < animationFrames; ++r) {
            // Records are read in place with at() and the position moves once past the whole
            // block; the number byte and each record's last byte form the frame reference.
            const std::int64_t record = in.position + static_cast<std::int64_t>(r) * stride;
            s.animationFrames.push_back(
                referenceNumber(in.at(record + kAnimFrameNumberByte), in.at(record + stride - 1)));
        }
        in.position += static_cast<std::int64_t>(animationFrames) * stride;
    }
    const int animations = in.u16();
    if (animations > 0 && in.has(static_cast<std::int64_t>(animations) * 3, "the animation records")) {
        for (int a = 0; a < animations; ++a) {
            const int count = in.u8();
            s.animations.push_back({count, in.s16()});
        }
    }
    // The references are checked only when every table was read in full.
    if (!in.problem.empty()) {
        return in.problem;
    }
    // Must precede the nesting walk, which indexes the tables by these references.
    if (std::string problem = referenceProblem(s); !problem.empty()) {
        return problem;
    }
    std::vector<int> state(s.frames.size(), 0);
    std::vector<int> height(s.frames.size(), 1);
    for (std::size_t f = 0; f < s.frames.size(); ++f) {
        if (state[f] == 0 && nestingDepth(s, static_cast<int>(f), 1, state, height) < 0) {
            return "frames nest in a loop or deeper than " + std::to_string(kMaxFrameNesting) + " levels";
        }
    }
    // Both trailing sections are read only when there are modules; the PNG sheet, which follows
    // the pixel section, is skipped after any earlier problem.
    if (s.modules > 0 && (flags & kFlagPixelSection) != 0) {
        checkPixelSection(in, s.modules);
    }
    if (s.modules > 0 && (flags & kFlagPngSheet) != 0 && in.problem.empty()) {
        checkPngSheet(in);
    }
    if (counts != nullptr && in.problem.empty()) {
        *counts = {s.modules, static_cast<int>(s.frames.size()), static_cast<int>(s.animations.size())};
    }
    return in.problem;
}

} // namespace game::sprites
