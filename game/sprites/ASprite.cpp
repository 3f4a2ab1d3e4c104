// ASprite: the sprite file loader, the module pixel decoders and the module image cache.
#include "game/sprites/ASprite.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/sprites/SpriteFormat.h"
#include "profile/Image.h"
#include "runtime/ClassTable.h"
#include "runtime/Log.h"
#include "runtime/NoAllocationScope.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"

namespace game::sprites {

using runtime::ByteArray;
using runtime::IntArray;
using runtime::jbyte;
using runtime::jlong;
using runtime::ObjectArray;
using runtime::ShortArray;

namespace {

// Sprite kinds whose cached images follow a change of palette.
constexpr jint kPaletteRebuildKinds[] = {19, 25};
// Record r of frameModules occupies shorts r*4 to r*4+3, with the flag byte last, and
// placedModuleCount divides the array length by this number.
constexpr jint kPlacedModuleShorts = 4; // module byte, x, y, flag byte
constexpr jint kByteMask = 0xFF;
constexpr jint kShortMask = 0xFFFF;
// Alpha sits in the top byte of an ARGB int, so shifting an unsigned colour right by 24 gives its
// alpha.
constexpr int kAlphaShift = 24;
// Keeps the RGB bits when applyAlphaPlane replaces a pixel's alpha byte.
constexpr jint kColourBits = 0x00FFFFFF;

// Reads the little-endian numbers of a sprite file held in a byte array. Every read is checked
// against the array's end: the first read past it records the problem, later reads give 0.
class SpriteFileReader {
public:
    // position is an absolute index into the byte array, not an offset from the sprite's start.
    // The reader keeps the pointer and reads the caller's array in place.
    SpriteFileReader(ByteArray* data, const jint position) : data(data), position(position) {}

    // True when count more bytes lie inside the file (what is about to be read is named in the
    // problem otherwise).
    bool has(const jlong count, const char* what) {
        // After the first problem every check fails. Later reads then return 0 without moving, so
        // a loader can keep calling reads and test failed() only at the end.
        if (failed()) {
            return false;
        }
        // count is a jlong, so position + count cannot overflow. A negative count, for example a
        // negative s16 PNG length, fails here. Example: a 10-byte file at position 8 asking for 4
        // bytes fails, because 12 > 10.
        if (count < 0 || position < 0 || position + count > data->length) {
            fail("the file ends at byte %d, inside %s", data->length, what);
            return false;
        }
        return true;
    }
    // u8 masks to 0..255; s8 keeps the sign, giving -128..127.
    jint u8() { return take(1) ? (*data)[position - 1] & kByteMask : 0; }
    jint s8() { return take(1) ? (*data)[position - 1] : 0; }
    jint u16() {
        // Little-endian: bytes 0x34 then 0x12 give 0x1234.
        return take(2) ? ((*data)[position - 2] & kByteMask) | ((*data)[position - 1] & kByteMask) << 8 : 0;
    }
    // Reinterprets the 16 bits as signed, so 0xFFFF becomes -1.
    jint s16() { return static_cast<jshort>(u16()); }
    // Reads little-endian. The loop starts at the last of the four bytes and shifts each earlier
    // byte in below it. Bytes 01 02 03 04 give 0x04030201. Shifting in uint32_t avoids signed
    // overflow.
    jint s32() {
        if (!take(4)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (jint i = 1; i <= 4; ++i) {
            value = value << 8 | static_cast<std::uint32_t>((*data)[position - i] & kByteMask);
        }
        return static_cast<jint>(value);
    }
    // No bounds check. In this loader each skip follows a has() call that already covered those
    // bytes.
    void skip(const jint count) { position += count; }

    // The format attribute lets the compiler check the arguments against the format string. Only
    // the first problem is kept; text longer than kLogBufferSize is cut.
    void fail(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        if (failed()) {
            return;
        }
        char text[runtime::kLogBufferSize];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        problem = text;
    }
    // Failure is signalled only by a non-empty problem string.
    bool failed() const { return !problem.empty(); }

    ByteArray* data;
    jint position;
    std::string problem;

private:
    // Position advances only when the bytes exist, so a failed read leaves the reader where it
    // was.
    bool take(const jint count) {
        if (!has(count, "a number")) {
            return false;
        }
        position += count;
        return true;
    }
};

// One load: reads the sections of the file into the sprite and checks every reference.
class SpriteLoader {
public:
    // The reader starts at offset and moves through the sections in file order.
    SpriteLoader(ASprite* sprite, ByteArray* data, const jint offset) : sprite(sprite), in(data, offset) {}

    // True when no problem was recorded. Partly filled tables are left for ASprite::load to clear.
    bool run();
    const std::string& problem() const { return in.problem; }
    // Published to statics by ASprite::load only after a successful run.
    ObjectArray* sharedRows = nullptr; // the template palettes this load supplies, if any

private:
    void readModules(jint count);
    void readPlacedModules();
    void readFrames();
    void readAnimationFrames();
    void readAnimations();
    void readRangeRecords(jint count, ByteArray*& counts, ShortArray*& firsts);
    bool rangesFit(const ByteArray* counts, const ShortArray* firsts, jint tableSize, const char* owner,
                   const char* records);
    void checkReferences();
    void checkNesting();
    bool visitFrame(jint frame, jint depth, std::vector<std::int8_t>& state, std::vector<jint>& height);
    void readPixelSection();
    ObjectArray* readPalettes(jint format, jint count, jint colours, bool asTemplate);
    void readPngSheet();
    bool pngChunkAt(jint template0, jint at, jint length, const char* type);

    jint placedModuleCount() const {
        return sprite->frameModules != nullptr ? sprite->frameModules->length / kPlacedModuleShorts : 0;
    }
    // animFrames is one flat byte array with animFrameStride bytes per record.
    jint animationFrameRecords() const {
        return sprite->animFrames != nullptr ? sprite->animFrames->length / sprite->animFrameStride : 0;
    }

    ASprite* sprite;
    SpriteFileReader in;
};

bool SpriteLoader::run() {
    const jint start = in.position;
    // The whole fixed header must exist before its fields are read at fixed offsets from start.
    if (!in.has(kSpriteHeaderBytes, "the header")) {
        return false;
    }
    in.position = start + kSpriteFlagsOffset;
    sprite->flags = in.s32();
    sprite->noFrameRects = (sprite->flags & kFlagNoFrameRects) != 0 ? 1 : 0;
    // After the module count the reader moves sequentially. The read calls below must keep the
    // file's section order, because each one starts where the previous one stopped.
    in.position = start + kSpriteModuleCountOffset;
    const jint modules = in.u16();
    readModules(modules);
    readPlacedModules();
    readFrames();
    readAnimationFrames();
    readAnimations();
    // Runs only after all tables are read, since placed modules, frames and animations refer to
    // one another across sections.
    checkReferences();
    checkNesting();
    // With no modules, the pixel and PNG sections are not read, and the load still succeeds if
    // nothing failed.
    if (in.failed() || sprite->moduleCount < 1) {
        return !in.failed();
    }
    // If both flags are set, the pixel section is read first and the PNG sheet follows it.
    if ((sprite->flags & kFlagPixelSection) != 0) {
        readPixelSection();
    }
    if ((sprite->flags & kFlagPngSheet) != 0) {
        readPngSheet();
    }
    return !in.failed();
}

// Record layout: a u8 marker, optional s8 x and y, an s32 colour for outline or filled markers
// only, then u8 width and u8 height. Example: 10 modules with positions need at least 50 bytes;
// each colour word is checked by its own read.
void SpriteLoader::readModules(const jint count) {
    const bool positions = (sprite->flags & kFlagModulePositions) != 0;
    // A module record is at least a marker and the two sizes.
    if (count == 0 || !in.has(static_cast<jlong>(count) * (positions ? 5 : 3), "the module records")) {
        return;
    }
    if (positions) {
        sprite->moduleX = runtime::newByteArray(count);
        sprite->moduleY = runtime::newByteArray(count);
    }
    sprite->moduleWidth = runtime::newByteArray(count);
    sprite->moduleHeight = runtime::newByteArray(count);
    sprite->moduleKind = runtime::newByteArray(count);
    sprite->moduleColour = runtime::newIntArray(count);
    // Stops at the first failed read. Later entries stay 0, and run then reports the failure.
    for (jint m = 0; m < count && !in.failed(); ++m) {
        const jint marker = in.u8();
        if (positions) {
            (*sprite->moduleX)[m] = static_cast<jbyte>(in.s8());
            (*sprite->moduleY)[m] = static_cast<jbyte>(in.s8());
        }
        // Any marker other than outline or filled means an image module, whose colour stays 0.
        jint kind = kModuleKindImage;
        if (marker == kModuleMarkerOutline || marker == kModuleMarkerFilled) {
            kind = marker == kModuleMarkerOutline ? kModuleKindOutline : kModuleKindFilled;
            (*sprite->moduleColour)[m] = in.s32();
        }
        (*sprite->moduleKind)[m] = static_cast<jbyte>(kind);
        (*sprite->moduleWidth)[m] = static_cast<jbyte>(in.u8());
        (*sprite->moduleHeight)[m] = static_cast<jbyte>(in.u8());
    }
    sprite->moduleCount = count;
}

// Record size is module byte + x,y (two bytes, or four when wide) + an optional palette byte +
// flag byte. Example: wide with palettes gives 2 + 4 + 1 = 7 bytes.
void SpriteLoader::readPlacedModules() {
    const jint count = in.u16();
    const bool wide = (sprite->flags & kFlagWideModuleOffsets) != 0;
    const bool withPalette = (sprite->flags & kFlagModulePalettes) != 0;
    const jint recordBytes = 2 + (wide ? 4 : 2) + (withPalette ? 1 : 0);
    if (count < 1 || !in.has(static_cast<jlong>(count) * recordBytes, "the placed-module records")) {
        return;
    }
    if (withPalette) {
        sprite->frameModulePalette = runtime::newByteArray(count);
    }
    sprite->frameModules = runtime::newShortArray(count * kPlacedModuleShorts);
    for (jint r = 0; r < count; ++r) {
        ShortArray& placed = *sprite->frameModules;
        const jint at = r * kPlacedModuleShorts;
        // The module byte and the flag byte are read back together by referenceNumber in
        // checkReferences and visitFrame.
        placed[at] = static_cast<jbyte>(in.u8());
        placed[at + 1] = static_cast<jshort>(wide ? in.s16() : in.s8());
        placed[at + 2] = static_cast<jshort>(wide ? in.s16() : in.s8());
        if (withPalette) {
            (*sprite->frameModulePalette)[r] = static_cast<jbyte>(in.u8());
        }
        // The flag byte comes last in the file, after the optional palette byte, but is stored in
        // slot 3.
        placed[at + 3] = static_cast<jbyte>(in.u8());
    }
}

// The frame records (u8 count, s16 first) come first. When frame rects exist, one raw block of
// count*kFrameRectBytes follows, and the has() check covers both parts.
void SpriteLoader::readFrames() {
    const jint count = in.u16();
    const jint rectBytes = sprite->noFrameRects != 0 ? 0 : kFrameRectBytes;
    if (count < 1 || !in.has(static_cast<jlong>(count) * (3 + rectBytes), "the frame records")) {
        return;
    }
    // Writes straight into the sprite's fields through the references.
    readRangeRecords(count, sprite->frameModuleCount, sprite->frameFirstModule);
    if (rectBytes != 0) {
        sprite->frameRects = runtime::newByteArray(count * kFrameRectBytes);
        // Rects are copied as raw bytes and not decoded here.
        runtime::System::arraycopy(in.data, in.position, sprite->frameRects, 0, count * kFrameRectBytes);
        in.skip(count * kFrameRectBytes);
    }
}

void SpriteLoader::readAnimationFrames() {
    const jint count = in.u16();
    // The stride is stored even when there are no records, so animationFrameRecords can divide by
    // it.
    const jint stride = (sprite->flags & kFlagWideAnimOffsets) != 0 ? kAnimFrameStrideWide : kAnimFrameStride;
    sprite->animFrameStride = stride;
    if (count < 1 || !in.has(static_cast<jlong>(count) * stride, "the animation-frame records")) {
        return;
    }
    sprite->animFrames = runtime::newByteArray(count * stride);
    // Records are kept raw; fields are read later by byte index within each stride.
    runtime::System::arraycopy(in.data, in.position, sprite->animFrames, 0, count * stride);
    in.skip(count * stride);
    if (statics()->doubleAnimDurations == 0) {
        return;
    }
    for (jint r = 0; r < count; ++r) {
        // Records numbered kUndoubledFirst to kUndoubledLast keep their stored duration.
        if (r >= kUndoubledFirst && r <= kUndoubledLast) {
            continue;
        }
        jbyte& duration = (*sprite->animFrames)[r * stride + kAnimFrameDurationByte];
        // The byte is read as unsigned and then doubled, so a duration of 5 becomes 10.
        duration = static_cast<jbyte>((duration & kByteMask) * 2);
    }
}

void SpriteLoader::readAnimations() {
    const jint count = in.u16();
    // Each animation record is 3 bytes: a u8 count and an s16 first frame.
    if (count < 1 || !in.has(static_cast<jlong>(count) * 3, "the animation records")) {
        return;
    }
    readRangeRecords(count, sprite->animFrameCount, sprite->animFirstFrame);
}

// Frame and animation records: u8 count, s16 first. The arrays are the sprite's own fields, so
// each is held by the sprite before the next allocation.
void SpriteLoader::readRangeRecords(const jint count, ByteArray*& counts, ShortArray*& firsts) {
    // Both arrays are created together with the same length, which rangesFit relies on when it
    // indexes firsts by the position in counts.
    counts = runtime::newByteArray(count);
    firsts = runtime::newShortArray(count);
    for (jint i = 0; i < count; ++i) {
        (*counts)[i] = static_cast<jbyte>(in.u8());
        (*firsts)[i] = static_cast<jshort>(in.s16());
    }
}

// True when every non-empty range lies inside a table of tableSize records.
bool SpriteLoader::rangesFit(const ByteArray* counts, const ShortArray* firsts, const jint tableSize,
                             const char* owner, const char* records) {
    // A null counts array means the table is absent, and the check passes.
    for (jint i = 0; counts != nullptr && i < counts->length; ++i) {
        const jint count = (*counts)[i] & kByteMask;
        const jint first = (*firsts)[i];
        // Empty ranges are not checked, so their first value is ignored. Example: first 10, count
        // 5 in a table of 12 fails with 10..14, since 15 > 12.
        if (count > 0 && (first < 0 || first + count > tableSize)) {
            in.fail("%s %d uses %s %d..%d, the sprite has %d", owner, i, records, first, first + count - 1,
                    tableSize);
            return false;
        }
    }
    return true;
}

// Every placed module names a module or frame that exists; every frame's and animation's range
// lies inside its table; every animation frame names a frame that exists.
void SpriteLoader::checkReferences() {
    // Skipped after an earlier failure, because the tables may be incomplete.
    if (in.failed()) {
        return;
    }
    const jint frames = sprite->frameCount();
    const jint placedCount = placedModuleCount();
    for (jint r = 0; r < placedCount; ++r) {
        const ShortArray& placed = *sprite->frameModules;
        const jint flagByte = placed[r * kPlacedModuleShorts + 3];
        const jint number = referenceNumber(placed[r * kPlacedModuleShorts], flagByte);
        const bool nested = (flagByte & kPlacedNestedFrame) != 0;
        // The nested flag decides whether the number indexes frames or modules.
        if (number >= (nested ? frames : sprite->moduleCount)) {
            in.fail("placed module %d refers to %s %d, the sprite has %d", r, nested ? "frame" : "module",
                    number, nested ? frames : sprite->moduleCount);
            return;
        }
    }
    // Frame ranges index placed-module records, so they are checked against the number of placed
    // modules.
    if (!rangesFit(sprite->frameModuleCount, sprite->frameFirstModule, placedCount, "frame",
                   "placed modules")) {
        return;
    }
    const jint animFrameRecords = animationFrameRecords();
    const jint stride = sprite->animFrameStride;
    for (jint r = 0; r < animFrameRecords; ++r) {
        const ByteArray& records = *sprite->animFrames;
        // The record's last byte is passed to referenceNumber as the flag byte, together with the
        // frame-number byte.
        const jint frame =
            referenceNumber(records[r * stride + kAnimFrameNumberByte], records[r * stride + stride - 1]);
        if (frame >= frames) {
            in.fail("animation frame %d shows frame %d, the sprite has %d", r, frame, frames);
            return;
        }
    }
    // The result needs no test, because a failure is already recorded in the reader.
    rangesFit(sprite->animFrameCount, sprite->animFirstFrame, animFrameRecords, "animation",
              "animation frames");
}

// Frames nested in frames must end: no frame may contain itself, and no chain may be deeper
// than kMaxFrameNesting frames.
void SpriteLoader::checkNesting() {
    // Depends on checkReferences having passed. visitFrame indexes frameModules and the state
    // vectors by ranges and child numbers without bounds checks.
    if (in.failed()) {
        return;
    }
    const jint frames = sprite->frameCount();
    std::vector<std::int8_t> state(static_cast<std::size_t>(frames), 0); // 0 new, 1 on the path, 2 done
    std::vector<jint> height(static_cast<std::size_t>(frames), 1);       // frames in the deepest chain
    // Each frame not yet reached starts a walk at depth 1; frames already done are skipped.
    for (jint f = 0; f < frames; ++f) {
        if (state[static_cast<std::size_t>(f)] == 0 && !visitFrame(f, 1, state, height)) {
            return;
        }
    }
}

// Depth-first walk. State 1 marks frames on the current path, so meeting one again means a cycle.
// height records the longest chain below a finished frame, so a frame shared by many parents is
// walked only once.
bool SpriteLoader::visitFrame(const jint frame, const jint depth, std::vector<std::int8_t>& state,
                              std::vector<jint>& height) {
    // depth counts frames from the root of the walk, the root being 1.
    if (depth > kMaxFrameNesting) {
        in.fail("frames nest deeper than %d levels at frame %d", kMaxFrameNesting, frame);
        return false;
    }
    state[static_cast<std::size_t>(frame)] = 1;
    const jint count = (*sprite->frameModuleCount)[frame] & kByteMask;
    const jint first = (*sprite->frameFirstModule)[frame];
    jint deepest = 1;
    for (jint r = first; r < first + count; ++r) {
        const jint flagByte = (*sprite->frameModules)[r * kPlacedModuleShorts + 3];
        if ((flagByte & kPlacedNestedFrame) == 0) {
            continue;
        }
        const jint child = referenceNumber((*sprite->frameModules)[r * kPlacedModuleShorts], flagByte);
        const auto childAt = static_cast<std::size_t>(child);
        if (state[childAt] == 1) {
            in.fail("frame %d contains itself through frame %d", child, frame);
            return false;
        }
        if (state[childAt] == 0 && !visitFrame(child, depth + 1, state, height)) {
            return false;
        }
        // Covers children finished on an earlier path: their stored chain length is added to the
        // current depth. Example: at depth 2, a child with height 3 makes a chain of 5 frames.
        if (depth + height[childAt] > kMaxFrameNesting) {
            in.fail("frames nest deeper than %d levels at frame %d", kMaxFrameNesting, frame);
            return false;
        }
        // A frame's height is one more than its tallest nested child; a frame with no nested
        // children keeps 1.
        deepest = std::max(deepest, height[childAt] + 1);
    }
    state[static_cast<std::size_t>(frame)] = 2;
    height[static_cast<std::size_t>(frame)] = deepest;
    return true;
}

// The palettes, the pixel format and the length-prefixed pixel blocks of every module.
void SpriteLoader::readPixelSection() {
    // Header: u16 palette format, u8 palette count, u8 colours per palette.
    if (!in.has(4, "the palette header")) {
        return;
    }
    const jint format = in.u16();
    const jint count = in.u8();
    jint colours = in.u8();
    // A stored 0 stands for kColourCountZeroMeans colours.
    colours = colours == 0 ? kColourCountZeroMeans : colours;
    if (format != kPaletteFormatArgb8888 && format != kPaletteFormatArgb4444) {
        in.fail("palette format 0x%X is not one the loader reads", format);
        return;
    }
    const jint colourBytes = format == kPaletteFormatArgb8888 ? 4 : 2;
    if (!in.has(static_cast<jlong>(count) * colours * colourBytes, "the palettes")) {
        return;
    }
    // A kind-0 sprite becomes the template source only while no shared palettes exist; otherwise
    // it reads its own palettes like any other kind. paletteCount is set in all three cases.
    if (sprite->kind == 0 && statics()->sharedPalettes == nullptr) {
        sharedRows = readPalettes(format, count, colours, true);
        sprite->hasAlpha = 1;
    } else if (sprite->kind == 1) {
        in.skip(count * colours * colourBytes); // the kind-1 sprite paints with the kit palettes
    } else {
        sprite->palettes = readPalettes(format, count, colours, false);
    }
    sprite->paletteCount = count;

    // The pixel format follows the palettes.
    const jint pixelFormat = in.u16();
    switch (pixelFormat) {
    case kPixelFormatIndexRuns:
    case kPixelFormatShortRuns:
    case kPixelFormatRunsOrLiterals:
    case kPixelFormatRunsWithAlpha:
    case kPixelFormatIndexBytes:
        break;
    default:
        in.fail("pixel format 0x%X is not one the loader reads", pixelFormat);
        return;
    }
    sprite->pixelFormat = static_cast<jshort>(pixelFormat);
    // bits is the number of bits needed to hold the index colours-1. Example: 16 colours gives
    // rest 15, 7, 3, 1, so 4 bits and mask 15; 1 colour gives 0 bits and mask 0.
    if (pixelFormat == kPixelFormatIndexRuns) {
        jint bits = 0;
        for (jint rest = colours - 1; rest > 0; rest >>= 1) {
            ++bits;
        }
        sprite->indexBits = bits;
        sprite->indexMask = (1 << bits) - 1;
    }
    const jint modules = sprite->moduleCount;
    // Two passes. The first checks each length-prefixed block and sums the lengths so pixelData
    // can be made in one allocation; the second copies. Example: lengths 3 and 5 give offsets 0
    // and 3 and a total of 8.
    const jint blocksStart = in.position;
    IntArray* offsets = runtime::newIntArray(modules);
    sprite->moduleDataOffsets = offsets;
    jint total = 0;
    for (jint m = 0; m < modules; ++m) {
        const jint length = in.u16();
        // Leaves offsets partly filled; run then fails and load clears the tables.
        if (!in.has(length, "the module pixels")) {
            return;
        }
        (*offsets)[m] = total;
        total += length;
        in.skip(length);
    }
    const jint blocksEnd = in.position;
    sprite->pixelData = runtime::newByteArray(total);
    // Rewinds to the first block and reads each length again for the copy.
    in.position = blocksStart;
    for (jint m = 0; m < modules; ++m) {
        const jint length = in.u16();
        runtime::System::arraycopy(in.data, in.position, sprite->pixelData, (*sprite->moduleDataOffsets)[m],
                                   length);
        in.skip(length);
    }
    // Leaves the reader just after the last block, where the PNG sheet may follow.
    in.position = blocksEnd;
}

// count palettes of `colours` colours each. Template rows (the kind-0 sprite's) keep only fully
// opaque colours; the others may be translucent, which sets hasAlpha.
ObjectArray* SpriteLoader::readPalettes(const jint format, const jint count, const jint colours,
                                        const bool asTemplate) {
    // One IntArray of colours per palette, gathered in an ObjectArray.
    ObjectArray* rows = runtime::newObjectArray(count, runtime::kIntArray);
    for (jint p = 0; p < count; ++p) {
        IntArray* row = runtime::newIntArray(colours);
        (*rows)[p] = row;
        for (jint c = 0; c < colours; ++c) {
            jint colour;
            if (format == kPaletteFormatArgb8888) {
                colour = in.s32();
            } else {
                // ARGB4444: each nibble times 0x11 fills an 8-bit channel, alpha first. Example:
                // 0xF80C gives 0xFF8800CC.
                const jint packed = in.u16();
                colour = 0;
                for (int shift = 12; shift >= 0; shift -= 4) {
                    colour = colour << 8 | ((packed >> shift) & 0xF) * 0x11;
                }
            }
            const bool opaque = (static_cast<std::uint32_t>(colour) >> kAlphaShift) == kOpaqueAlpha;
            // A template colour that is not fully opaque becomes 0.
            if (asTemplate && !opaque) {
                colour = 0;
            }
            if (!asTemplate && !opaque) {
                sprite->hasAlpha = 1;
            }
            (*row)[c] = colour;
        }
    }
    return rows;
}

// True when the template holds a chunk of the given type and data length at byte `at`.
bool SpriteLoader::pngChunkAt(const jint template0, const jint at, const jint length, const char* type) {
    const ByteArray& bytes = *in.data;
    std::uint32_t stored = 0;
    for (jint i = 0; i < 4; ++i) {
        stored = stored << 8 | static_cast<std::uint32_t>(bytes[template0 + at + i] & kByteMask);
    }
    if (stored != static_cast<std::uint32_t>(length)) {
        return false;
    }
    for (jint i = 0; i < 4; ++i) {
        if (bytes[template0 + at + 4 + i] != type[i]) {
            return false;
        }
    }
    return true;
}

// The PNG template and its palettes: each palette's PLTE and tRNS bodies are copied over the
// template's, which is then decoded into that palette's sheet.
void SpriteLoader::readPngSheet() {
    // Signed length: a negative value fails in has(). The template starts right after the length.
    const jint length = in.s16();
    const jint template0 = in.position;
    // s16 gives 0 on failure, so the failed() test keeps a 0 length from passing.
    if (in.failed() || !in.has(length, "the PNG sheet")) {
        return;
    }
    in.skip(length);
    const jint count = in.u8();
    jint colours = in.u8();
    colours = colours == 0 ? kColourCountZeroMeans : colours;
    if (in.failed()) {
        return;
    }
    // Each palette in the file brings a PLTE body of 3 bytes per colour and a tRNS body of 1 byte
    // per colour, each followed by a CRC. Example: 16 colours take 48 + 4 and 16 + 4 bytes.
    const jint plteBytes = 3 * colours + kPngCrcBytes;
    const jint trnsBytes = colours + kPngCrcBytes;
    // The template must be long enough to reach the end of the tRNS body, and must hold IHDR after
    // the signature, PLTE at its fixed offset and tRNS at the offset that depends on colours. This
    // is checked before any palette overwrites it.
    if (length < pngTrnsBodyOffset(colours) + trnsBytes ||
        !pngChunkAt(template0, kPngSignatureBytes, kPngIhdrDataBytes, "IHDR") ||
        !pngChunkAt(template0, kPngPlteChunkOffset, 3 * colours, "PLTE") ||
        !pngChunkAt(template0, pngTrnsChunkOffset(colours), colours, "tRNS")) {
        in.fail("the PNG sheet does not hold IHDR, PLTE of %d colours and tRNS in that order", colours);
        return;
    }
    if (!in.has(static_cast<jlong>(count) * (plteBytes + trnsBytes), "the PNG palettes")) {
        return;
    }
    // Each row holds one image, the whole sheet for that palette, not one image per module.
    sprite->moduleImages = runtime::newObjectArray(count, runtime::kObjectArray);
    for (jint p = 0; p < count; ++p) {
        ObjectArray* row = runtime::newObjectArray(1, runtime::kImage);
        (*sprite->moduleImages)[p] = row;
        // Source and destination are both the file array, so the template is rewritten in place in
        // the caller's bytes. Each palette overwrites the previous one's bodies, and the CRC bytes
        // come from the file with each body.
        runtime::System::arraycopy(in.data, in.position, in.data, template0 + kPngPlteBodyOffset, plteBytes);
        in.skip(plteBytes);
        runtime::System::arraycopy(in.data, in.position, in.data, template0 + pngTrnsBodyOffset(colours),
                                   trnsBytes);
        in.skip(trnsBytes);
        profile::Image* sheet = profile::Image::createImage(in.data, template0, length);
        // Images already made stay in the row, but run then fails and load clears the tables.
        if (sheet == nullptr) {
            in.fail("the PNG sheet of palette %d does not decode", p);
            return;
        }
        (*row)[0] = sheet;
    }
}

// Writes decoded pixels row by row into the decode buffer; runs are cut at the module's end.
class PixelWriter {
public:
    // out must hold at least count ints, and colours points at colourCount palette entries.
    PixelWriter(jint* out, const jint count, const jint width, const bool rowsRightToLeft,
                const jint* colours, const jint colourCount)
        : out(out), count(count), width(width), rowsRightToLeft(rowsRightToLeft), colours(colours),
          colourCount(colourCount) {}

    bool full() const { return next >= count; }
    // run pixels of colour index `index`; an index outside the palette is transparent.
    void put(const jint index, const jint run) {
        // An index at or past colourCount gives colour 0.
        const jint colour = index < colourCount ? colours[index] : 0;
        // Runs are clipped to count. Example: next 30, run 10, count 35 writes pixels 30 to 34.
        for (jint end = std::min(count, next + run); next < end; ++next) {
            out[place(next)] = colour;
        }
    }
    // Pixels the data did not reach are transparent.
    void finish() {
        for (; next < count; ++next) {
            out[place(next)] = 0;
        }
    }

private:
    // Mirrors the column within its row. Example: width 4, pixel 5 is row 1, column 1, and lands
    // at 4 + 4 - 1 - 1 = 6.
    jint place(const jint pixel) const {
        if (!rowsRightToLeft) {
            return pixel;
        }
        const jint row = pixel / width;
        return row * width + width - 1 - (pixel - row * width);
    }

    jint* out;
    jint count;
    jint width;
    bool rowsRightToLeft;
    const jint* colours;
    jint colourCount;
    jint next = 0;
};

// Reads one module's pixel block; past its end every read gives -1.
class PixelBlock {
public:
    PixelBlock(const jbyte* bytes, const jint length) : bytes(bytes), length(length) {}
    bool atEnd() const { return position >= length; }
    // -1 lets decoders notice a run whose index byte is cut off by the block's end.
    jint next() { return position < length ? bytes[position++] & kByteMask : -1; }

private:
    const jbyte* bytes;
    jint length;
    jint position = 0;
};

// Each byte holds the colour index in its low indexBits bits and the run length minus one above
// them. Example: indexBits 4 and byte 0x35 give index 5 with a run of 4.
void decodeIndexRuns(PixelBlock& in, PixelWriter& out, const jint indexBits, const jint indexMask) {
    while (!out.full() && !in.atEnd()) {
        const jint b = in.next();
        out.put(b & indexMask, (b >> indexBits) + 1);
    }
}

// A byte below kRunFlag is a single pixel of that index. Otherwise the run is byte - kRunFlag of
// the index in the next byte; a missing index byte ends decoding.
void decodeShortRuns(PixelBlock& in, PixelWriter& out) {
    while (!out.full() && !in.atEnd()) {
        const jint b = in.next();
        if (b < kRunFlag) {
            out.put(b, 1);
            continue;
        }
        const jint index = in.next();
        if (index < 0) {
            return;
        }
        out.put(index, b - kRunFlag);
    }
}

// A byte below kRunFlag is a run of that many pixels of the next byte's index. A byte at or above
// it introduces byte - kRunFlag literal indices.
void decodeRunsOrLiterals(PixelBlock& in, PixelWriter& out) {
    while (!out.full() && !in.atEnd()) {
        const jint b = in.next();
        if (b < kRunFlag) {
            const jint index = in.next();
            if (index < 0) {
                return;
            }
            out.put(index, b);
            continue;
        }
        // Literals stop early once the module is full.
        for (jint i = b - kRunFlag; i > 0 && !out.full(); --i) {
            const jint index = in.next();
            if (index < 0) {
                return;
            }
            out.put(index, 1);
        }
    }
}

// The alpha plane that follows the colours of kPixelFormatRunsWithAlpha.
void applyAlphaPlane(PixelBlock& in, jint* pixels, const jint count) {
    jint pixel = 0;
    while (pixel < count && !in.atEnd()) {
        jint b = in.next();
        jint run = 1;
        if (b == kAlphaRunMarker) {
            run = in.next();
            b = in.next();
            // A cut-off marker pair gives b = -1, and the plane stops there.
            if (b < 0) {
                return;
            }
        }
        for (const jint end = std::min(count, pixel + run); pixel < end; ++pixel) {
            pixels[pixel] = (pixels[pixel] & kColourBits) |
                            static_cast<jint>(static_cast<std::uint32_t>(b) << kAlphaShift);
        }
    }
}

// One byte per pixel, each byte a colour index.
void decodeIndexBytes(PixelBlock& in, PixelWriter& out) {
    while (!out.full() && !in.atEnd()) {
        out.put(in.next(), 1);
    }
}

// The shared decode buffer, replaced by a larger one when it cannot hold `pixels`.
IntArray* decodeBufferFor(const jint pixels) {
    // One buffer in statics is shared by every decode. Its contents are replaced by the next
    // decodeModule, so callers must use the pixels before decoding again.
    IntArray* buffer = statics()->paletteWork;
    if (buffer != nullptr && buffer->length >= pixels) {
        return buffer;
    }
    // The first buffer is at least kDecodeBufferSize ints; later growth is exactly the requested
    // size.
    buffer = runtime::newIntArray(buffer == nullptr ? std::max(pixels, kDecodeBufferSize) : pixels);
    statics()->paletteWork = buffer;
    return buffer;
}

} // namespace

// A missing mask or a kind outside it means no caching.
bool cachesModuleImages(const jint kind) {
    runtime::BoolArray* mask = statics()->paletteSlotMask;
    return mask != nullptr && mask->inBounds(kind) && (*mask)[kind] != 0;
}

bool rebuildsImagesOnPaletteChange(const jint kind) {
    return std::find(std::begin(kPaletteRebuildKinds), std::end(kPaletteRebuildKinds), kind) !=
           std::end(kPaletteRebuildKinds);
}

ASprite::ASprite(const jint id) : Object(id) {
    // The list names the same 18 array fields that clearTables resets and adoptTables copies.
    runtime::registerRefFields(this, &moduleX, &moduleY, &moduleWidth, &moduleHeight, &frameModuleCount,
                               &frameFirstModule, &frameRects, &frameModules, &animFrameCount,
                               &animFirstFrame, &animFrames, &palettes, &pixelData, &moduleDataOffsets,
                               &moduleImages, &moduleKind, &frameModulePalette, &moduleColour);
    noteSpriteTablesChanged();
}

// Tables are cleared first, so a missing file or a failed read leaves an empty sprite and returns
// 0.
jboolean ASprite::load(ByteArray* data, const jint offset) {
    runtime::System::gc();
    clearTables();
    if (data == nullptr) {
        runtime::log("sprite of kind %d: no file", kind);
        return 0;
    }
    SpriteLoader loader(this, data, offset);
    if (!loader.run()) {
        runtime::log("sprite of kind %d: %s; the sprite is left empty", kind, loader.problem().c_str());
        clearTables();
        runtime::System::gc();
        return 0;
    }
    if (loader.sharedRows != nullptr) {
        // Shared palettes are published only after a fully successful load.
        statics()->sharedPalettes = loader.sharedRows;
    }
    noteSpriteTablesChanged();
    runtime::System::gc();
    return 1;
}

// kind and currentPalette are not reset here.
void ASprite::clearTables() {
    noteSpriteTablesChanged();
    noFrameRects = 0;
    moduleCount = 0;
    moduleX = moduleY = moduleWidth = moduleHeight = nullptr;
    flags = 0;
    frameModuleCount = nullptr;
    frameFirstModule = nullptr;
    frameRects = nullptr;
    frameModules = nullptr;
    animFrameCount = nullptr;
    animFirstFrame = nullptr;
    animFrames = nullptr;
    animFrameStride = 0;
    palettes = nullptr;
    paletteCount = 0;
    hasAlpha = 0;
    pixelFormat = 0;
    indexMask = indexBits = 0;
    pixelData = nullptr;
    moduleDataOffsets = nullptr;
    moduleImages = nullptr;
    moduleKind = nullptr;
    frameModulePalette = nullptr;
    moduleColour = nullptr;
}

// The rows are nulled inside this sprite's own outer palette array before it is dropped. The
// shared palettes in statics are cleared whatever the sprite's kind.
void ASprite::unload() {
    if (palettes != nullptr) {
        for (jint p = 0; p < palettes->length; ++p) {
            (*palettes)[p] = nullptr;
        }
    }
    clearTables();
    statics()->sharedPalettes = nullptr;
}

// Every table except palettes is shared by reference with loaded. Palettes get a new outer array
// holding the same rows, so unload on one sprite nulls only its own entries. Module images built
// by either sprite land in the shared moduleImages.
void ASprite::adoptTables(const ASprite& loaded) {
    clearTables();
    ObjectArray* rows = nullptr;
    if (loaded.palettes != nullptr) {
        rows = runtime::newObjectArray(loaded.palettes->length, runtime::kIntArray);
        for (jint p = 0; p < rows->length; ++p) {
            (*rows)[p] = (*loaded.palettes)[p];
        }
    }
    palettes = rows;
    noFrameRects = loaded.noFrameRects;
    moduleCount = loaded.moduleCount;
    moduleX = loaded.moduleX;
    moduleY = loaded.moduleY;
    moduleWidth = loaded.moduleWidth;
    moduleHeight = loaded.moduleHeight;
    flags = loaded.flags;
    frameModuleCount = loaded.frameModuleCount;
    frameFirstModule = loaded.frameFirstModule;
    frameRects = loaded.frameRects;
    frameModules = loaded.frameModules;
    animFrameCount = loaded.animFrameCount;
    animFirstFrame = loaded.animFirstFrame;
    animFrames = loaded.animFrames;
    animFrameStride = loaded.animFrameStride;
    paletteCount = loaded.paletteCount;
    hasAlpha = loaded.hasAlpha;
    pixelFormat = loaded.pixelFormat;
    indexMask = loaded.indexMask;
    indexBits = loaded.indexBits;
    pixelData = loaded.pixelData;
    moduleDataOffsets = loaded.moduleDataOffsets;
    moduleImages = loaded.moduleImages;
    moduleKind = loaded.moduleKind;
    frameModulePalette = loaded.frameModulePalette;
    moduleColour = loaded.moduleColour;
    noteSpriteTablesChanged();
}

// Returns null for a module that is not an image, a bad module number, or missing pixel data or
// palette.
IntArray* ASprite::decodeModule(const jint module, const jint transform, IntArray* palette) {
    if (pixelData == nullptr || moduleDataOffsets == nullptr || palette == nullptr || module < 0 ||
        module >= moduleCount || module >= moduleDataOffsets->length ||
        (*moduleKind)[module] != kModuleKindImage) {
        return nullptr;
    }
    const jint width = (*moduleWidth)[module] & kByteMask;
    const jint height = (*moduleHeight)[module] & kByteMask;
    const jint count = width * height;
    IntArray* buffer = decodeBufferFor(count);
    // The decoder holds element pointers: nothing may allocate from here on.
    const runtime::NoAllocationScope noAllocation("the sprite decoder");
    const jint start = (*moduleDataOffsets)[module];
    // A block ends where the next module's block starts, and the last block ends at the end of
    // pixelData.
    const jint end =
        module + 1 < moduleDataOffsets->length ? (*moduleDataOffsets)[module + 1] : pixelData->length;
    PixelBlock in(pixelData->data() + start, end - start);
    const jint format = pixelFormat & kShortMask;
    // The transform changes the output only for kPixelFormatIndexRuns with kTransformFlipX; other
    // formats come out in stored order.
    const bool rowsRightToLeft = format == kPixelFormatIndexRuns && (transform & kTransformFlipX) != 0;
    PixelWriter out(buffer->data(), count, width, rowsRightToLeft, palette->data(), palette->length);
    switch (format) {
    case kPixelFormatIndexRuns:
        decodeIndexRuns(in, out, indexBits, indexMask);
        break;
    case kPixelFormatShortRuns:
        decodeShortRuns(in, out);
        break;
    case kPixelFormatRunsOrLiterals:
        decodeRunsOrLiterals(in, out);
        break;
    case kPixelFormatRunsWithAlpha:
        decodeRunsOrLiterals(in, out);
        out.finish();
        // The alpha plane follows the colour data in the same block. finish runs first so pixels
        // the colours did not reach are 0 before alpha is applied, and the early return skips the
        // second finish.
        applyAlphaPlane(in, buffer->data(), count);
        return buffer;
    // The one remaining format readPixelSection accepts is kPixelFormatIndexBytes.
    default:
        decodeIndexBytes(in, out);
        break;
    }
    out.finish();
    return buffer;
}

// Fills the cached images of modules first to last for one palette, where last below 0 means the
// final module. Example: 0, -1 on 12 modules builds 0 to 11. A copyFrom of 0 or more copies image
// references from that palette's row instead of decoding.
void ASprite::buildModuleImages(const jint palette, const jint first, jint last, const jint copyFrom) {
    // PNG sprites already hold a decoded sheet per palette.
    if ((flags & kFlagPngSheet) != 0 || moduleCount < 1) {
        return;
    }
    if (moduleImages == nullptr) {
        moduleImages = runtime::newObjectArray(paletteCount, runtime::kObjectArray);
    }
    // An out-of-range palette or source is logged only when the sprite has palettes at all.
    if (palette < 0 || palette >= moduleImages->length || copyFrom >= moduleImages->length) {
        if (paletteCount > 0) {
            runtime::log("sprite of kind %d: no palette %d to build module images of (it has %d)", kind,
                         copyFrom >= 0 ? copyFrom : palette, paletteCount);
        }
        return;
    }
    if (last < 0 || last >= moduleCount) {
        last = moduleCount - 1;
    }
    auto* row = static_cast<ObjectArray*>((*moduleImages)[palette]);
    if (row == nullptr) {
        row = runtime::newObjectArray(moduleCount, runtime::kImage);
        (*moduleImages)[palette] = row;
    }
    if (copyFrom >= 0) {
        auto* source = static_cast<ObjectArray*>((*moduleImages)[copyFrom]);
        // A missing source row copies nothing.
        for (jint m = std::max(first, 0); source != nullptr && m <= last; ++m) {
            (*row)[m] = (*source)[m];
        }
        return;
    }
    const jint previousPalette = currentPalette;
    // currentPalette shows the palette being built during the build and is restored afterwards.
    currentPalette = palette;
    runtime::System::gc();
    // Without own palettes, for example on a template sprite, colours is null, decodeModule
    // returns null and every module is skipped.
    auto* colours = palettes != nullptr ? static_cast<IntArray*>((*palettes)[palette]) : nullptr;
    for (jint m = std::max(first, 0); m <= last; ++m) {
        const jint width = (*moduleWidth)[m] & kByteMask;
        const jint height = (*moduleHeight)[m] & kByteMask;
        if (width < 1 || height < 1) {
            continue;
        }
        IntArray* pixels = decodeModule(m, 0, colours);
        if (pixels == nullptr) {
            continue;
        }
        jboolean translucent = 0;
        // Stops at the first pixel whose alpha is below kOpaqueAlpha.
        for (jint i = 0; i < width * height && translucent == 0; ++i) {
            translucent = (static_cast<std::uint32_t>((*pixels)[i]) >> kAlphaShift) < kOpaqueAlpha ? 1 : 0;
        }
        (*row)[m] = profile::Image::createRGBImage(pixels, width, height, translucent);
    }
    currentPalette = previousPalette;
    runtime::System::gc();
}

void ASprite::setPalette(const jint palette) {
    // Rebuilding happens only for kinds that both rebuild on a palette change and cache module
    // images, and only when the palette actually changes.
    if (rebuildsImagesOnPaletteChange(kind) && cachesModuleImages(kind) && palette != currentPalette) {
        // inBounds guards currentPalette, which may be any value.
        if (moduleImages != nullptr && moduleImages->inBounds(currentPalette)) {
            (*moduleImages)[currentPalette] = nullptr;
        }
        // The decode buffer is swapped for one of at least kDecodeBufferSize ints during the
        // rebuild and put back afterwards. When there was no former buffer, the new one stays in
        // statics.
        IntArray* former = statics()->paletteWork;
        if (former == nullptr || former->length < kDecodeBufferSize) {
            statics()->paletteWork = runtime::newIntArray(kDecodeBufferSize);
        }
        buildModuleImages(palette, 0, -1, -1);
        if (former != nullptr) {
            statics()->paletteWork = former;
        }
    }
    // currentPalette is set in every case, including kinds that do not rebuild.
    currentPalette = palette;
}

} // namespace game::sprites
