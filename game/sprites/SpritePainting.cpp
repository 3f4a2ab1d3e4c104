// ASprite's painters: animation frames, frames, placed modules and modules, the pixel
// transforms, and the painting helpers of SpritePainting.h.
#include "game/sprites/SpritePainting.h"

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/TopStates.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "profile/ScreenTrace.h"
#include "runtime/Log.h"

namespace game::sprites {

namespace {

using runtime::IntArray;
using runtime::ObjectArray;

constexpr jint kByteMask = 0xFF;
// Placed modules are stored as four shorts a record, so record r starts at r * 4: the module's low
// byte, the x and y offsets and the flag byte.
constexpr jint kPlacedModuleShorts = 4; // module byte, x, y, flag byte
constexpr jint kPlacedX = 1;
constexpr jint kPlacedY = 2;
constexpr jint kPlacedFlags = 3;
// Only the low three transform bits (flip x, flip y, rotate) change how a module is drawn; bit 3
// passes through the masks but selects nothing here.
constexpr jint kTransformBits = 7; // flip x, flip y, rotate
// Bit 6 of currentPalette: leave out module 74 of the kind-1 sprite in the next paintFrame.
constexpr jint kHideModuleRequest = 64;
constexpr jint kHiddenModule = 74;
// The kit-coloured player sprites and their stand-in modules.
constexpr jint kPlayerSpriteKind = 0;
constexpr jint kKitSpriteKind = 1;
constexpr jint kTrailModule = 331;
constexpr jint kStandInImage = 74;
// Sprites of kinds up to this one cull vertically against the match view's band, in the match.
constexpr jint kLastMatchViewKind = 8;
// For kinds up to kLastMatchViewKind during the match, a module is culled only when it lies wholly
// above row 18 or starts at or below row kScreenHeight + 18.
constexpr jint kMatchViewTop = 18;
constexpr jint kMatchTopState = core::kTopStateMatch;
// Sprites of kinds up to this one take the palette of paintFrameFlipped.
constexpr jint kLastPaletteKind = 3;
constexpr jint kAnchorTopLeft = 20;
// drawRegion code of transforms 0..7 (0 is drawn with drawImage).
constexpr jint kRegionCodes[8] = {0, 2, 1, 3, 5, 7, 4, 6};
// drawRegion code of the flips alone (rotation ignored).
constexpr jint kFlipCodes[4] = {0, 2, 1, 3};

// Null for a null array or an index out of range, so lookups can be chained, as in
// element<Image>(element<ObjectArray>(moduleImages, palette), m), without checking each step.
template <typename T> T* element(ObjectArray* array, const jint index) {
    return array != nullptr && array->inBounds(index) ? static_cast<T*>((*array)[index]) : nullptr;
}

// The trace's record of a frame painted at (x, y): the box of its placed modules (a nested frame
// is recorded when it is painted) and whether the sample data marks it as a debug label.
void traceFrame(const ASprite& sprite, const profile::Graphics* const g, const jint frame, const jint x,
                const jint y, const jint transform) {
    // Walks the frame's placed-module records as paintFrameModule does, but only to measure them;
    // nothing is drawn.
    const jint n = (*sprite.frameModuleCount)[frame] & kByteMask;
    const jint first = (*sprite.frameFirstModule)[frame];
    profile::TraceRect box;
    bool any = false;
    bool label = false;
    for (jint i = 0; i < n; ++i) {
        const jint base = (first + i) * kPlacedModuleShorts;
        const jint f = (*sprite.frameModules)[base + kPlacedFlags] & kByteMask;
        // The label bit is read before the nested-frame skip, so a nested or out-of-range record
        // can still mark the frame as a label.
        label = label || (f & kPlacedDebugLabel) != 0;
        const jint m = referenceNumber((*sprite.frameModules)[base] & kByteMask, f);
        if ((f & kPlacedNestedFrame) != 0 || m >= sprite.moduleCount) {
            continue;
        }
        const jint w = (*sprite.moduleWidth)[m] & kByteMask;
        const jint h = (*sprite.moduleHeight)[m] & kByteMask;
        const jint ox = (*sprite.frameModules)[base + kPlacedX];
        const jint oy = (*sprite.frameModules)[base + kPlacedY];
        // A flipped module is mirrored about x: with x = 100, ox = 10 and w = 16 it spans 74 to 90
        // instead of 110 to 126.
        const jint px = (transform & kTransformFlipX) != 0 ? x - ox - w : x + ox;
        const jint py = (transform & kTransformFlipY) != 0 ? y - oy - h : y + oy;
        const profile::TraceRect placed{px, py, w, h};
        // The box starts as the first measured module's rectangle and grows by union; with no
        // module measured it stays default-constructed.
        box = any ? box.united(placed) : placed;
        any = true;
    }
    // The frame counts as on screen only when g draws into the surface whose pixels the trace
    // knows as the screen.
    const bool onScreen = g != nullptr && g->surface != nullptr && profile::screenTrace().isScreen(g->surface->pixels);
    profile::screenTrace().spriteFrame(sprite.kind, frame, box, onScreen, label);
}

} // namespace

// Restores the full-screen clip rather than any clip set before; a null g is ignored.
void resetClip(profile::Graphics* const g) {
    if (g != nullptr) {
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
    }
}

jint ASprite::paletteIndex() const {
    // Strips the hide request from the palette number: a currentPalette of 66 paints with palette
    // 2 and asks to hide module 74.
    return currentPalette & ~kHideModuleRequest;
}

void ASprite::paintAnimFrame(profile::Graphics* g, const jint anim, const jint aframe, const jint x,
                             const jint y, const jint transform, const jint hx, const jint hy) {
    if (anim < 0 || anim >= animationCount() || aframe < 0 ||
        aframe >= ((*animFrameCount)[anim] & kByteMask)) {
        runtime::log("sprite of kind %d: no frame %d of animation %d to paint", kind, aframe, anim);
        return;
    }
    // Start of the record in animFrames, counted from the animation's first frame; the record's
    // flag byte is its last byte (index 4, or 6 when wide).
    const jint r = ((*animFirstFrame)[anim] + aframe) * animFrameStride;
    const jint f = (*animFrames)[r + animFrameStride - 1] & kByteMask;
    const jint frame = referenceNumber((*animFrames)[r + kAnimFrameNumberByte] & kByteMask, f);
    jint ox = 0;
    jint oy = 0;
    if (animFrameStride == kAnimFrameStrideWide) {
        // Wide offsets are little-endian 16-bit values cast to jshort to keep their sign: bytes
        // 0xF6 0xFF give -10.
        ox =
            static_cast<jshort>(((*animFrames)[r + 2] & kByteMask) | ((*animFrames)[r + 3] & kByteMask) << 8);
        oy =
            static_cast<jshort>(((*animFrames)[r + 4] & kByteMask) | ((*animFrames)[r + 5] & kByteMask) << 8);
    } else {
        ox = (*animFrames)[r + kAnimFrameOffsetsByte];
        oy = (*animFrames)[r + kAnimFrameOffsetsByte + 1];
    }
    // The record's offset moves the hotspot: with hx = 0 and ox = 5 and no flip, dx = -5 and the
    // frame is painted at x + 5; with flip x it is painted at x - 5.
    const jint dx = (transform & kTransformFlipX) != 0 ? ox + hx : hx - ox;
    const jint dy = (transform & kTransformFlipY) != 0 ? oy + hy : hy - oy;
    // XOR combines the record's own flips with the caller's, so a flip in both cancels out.
    paintFrame(g, frame, x - dx, y - dy, (f & kTransformMask) ^ transform, dx, dy);
}

void ASprite::paintFrame(profile::Graphics* g, const jint frame, const jint x, const jint y,
                         const jint transform, const jint hx, const jint hy) {
    if (frame < 0 || frame >= frameCount()) {
        runtime::log("sprite of kind %d: no frame %d to paint", kind, frame);
        return;
    }
    // The trace is recorded before painting and before the hide request is cleared.
    if (profile::screenTraceOn && !profile::screenTrace().isMuted()) [[unlikely]] {
        traceFrame(*this, g, frame, x, y, transform);
    }
    const jint n = (*frameModuleCount)[frame] & kByteMask;
    const bool hideModule = (currentPalette & kHideModuleRequest) != 0;
    if (hideModule) {
        // The hide request is cleared before any module is painted, so it applies to this call
        // only; frames nested in this one paint module 74 again.
        currentPalette &= ~kHideModuleRequest;
    }
    const jint first = (*frameFirstModule)[frame];
    for (jint i = 0; i < n; ++i) {
        // Only the record's low module byte is compared with kHiddenModule, and only for the
        // kind-1 sprite.
        if (hideModule && kind == kKitSpriteKind &&
            ((*frameModules)[(first + i) * kPlacedModuleShorts] & kByteMask) == kHiddenModule) {
            continue;
        }
        paintFrameModule(g, frame, i, x, y, transform, hx, hy);
    }
}

void ASprite::paintFrameModule(profile::Graphics* g, const jint frame, const jint i, const jint x,
                               const jint y, const jint transform, const jint hx, const jint hy) {
    if (frame < 0 || frame >= frameCount() || i < 0 || i >= ((*frameModuleCount)[frame] & kByteMask)) {
        runtime::log("sprite of kind %d: no placed module %d in frame %d to paint", kind, i, frame);
        return;
    }
    // r is the placed module's index across the whole sprite, used both for its four shorts and
    // for its palette byte.
    const jint r = (*frameFirstModule)[frame] + i;
    const jint base = r * kPlacedModuleShorts;
    const jint b = (*frameModules)[base];
    const jint ox = (*frameModules)[base + kPlacedX];
    const jint oy = (*frameModules)[base + kPlacedY];
    const jint f = (*frameModules)[base + kPlacedFlags] & kByteMask;
    const jint m = referenceNumber(b & kByteMask, f);
    jint px = (transform & kTransformFlipX) != 0 ? x - ox : x + ox;
    jint py = (transform & kTransformFlipY) != 0 ? y - oy : y + oy;
    // A placed module's palette byte replaces currentPalette, and the value stays for the frame's
    // later modules and later paints.
    if ((flags & kFlagModulePalettes) != 0 && frameModulePalette != nullptr &&
        frameModulePalette->inBounds(r)) {
        currentPalette = (*frameModulePalette)[r] & kByteMask;
    }
    if ((f & kPlacedNestedFrame) != 0) {
        // For a nested frame m is a frame number; it is painted at the placed position with the
        // combined transform and the caller's hotspot.
        paintFrame(g, m, px, py, (f & kTransformMask) ^ transform, hx, hy);
        return;
    }
    if (m >= moduleCount) {
        runtime::log("sprite of kind %d: no module %d to paint", kind, m);
        return;
    }
    // Once the module is known, flipped positions also subtract its size, so the module's far
    // edge, not its near edge, lands at the mirrored offset.
    if ((transform & kTransformFlipX) != 0) {
        px = x - ox - ((*moduleWidth)[m] & kByteMask);
    }
    if ((transform & kTransformFlipY) != 0) {
        py = y - oy - ((*moduleHeight)[m] & kByteMask);
    }
    paintModule(g, m, px, py, (f & kTransformMask) ^ transform);
}

void ASprite::paintModule(profile::Graphics* g, const jint m, const jint x, const jint y, jint t) {
    if (m < 0 || m >= moduleCount) {
        runtime::log("sprite of kind %d: no module %d to paint", kind, m);
        return;
    }
    jint w = (*moduleWidth)[m] & kByteMask;
    jint h = (*moduleHeight)[m] & kByteMask;
    const jint palette = paletteIndex();
    // PNG-sheet sprites cut the module out of one sheet image through the clip. Only flip x
    // changes the drawing here; flip y and rotation bits leave it as drawn unflipped.
    if ((flags & kFlagPngSheet) != 0) {
        auto* sheet = element<profile::Image>(element<ObjectArray>(moduleImages, palette), 0);
        if (g == nullptr || sheet == nullptr || moduleX == nullptr || moduleY == nullptr) {
            return;
        }
        const jint sheetX = (*moduleX)[m];
        const jint sheetY = (*moduleY)[m];
        g->setClip(x, y, w, h);
        if ((t & kTransformFlipX) != 0) {
            g->drawRegion(sheet, sheetX, sheetY, w, h, kRegionCodes[kTransformFlipX], x, y, 0);
        } else {
            // The whole sheet is drawn shifted so that the module's sheet position lands on (x,
            // y); the clip hides the rest.
            g->drawImage(sheet, x - sheetX, y - sheetY, 0);
        }
        resetClip(g);
        return;
    }
    const jint moduleKindOf = (*moduleKind)[m];
    // Outline and filled modules are drawn without the culling below; a filled one goes to
    // statics()->currentGraphics, not to g.
    if (moduleKindOf == kModuleKindOutline) {
        if (g != nullptr) {
            g->setColor((*moduleColour)[m]);
            g->drawRect(x, y, w, h);
        }
        return;
    }
    if (moduleKindOf == kModuleKindFilled) {
        fillRectColoured(x, y, w, h, (*moduleColour)[m]);
        return;
    }
    if (w <= 0 || h <= 0 || x + w < 0 || x >= kScreenWidth) {
        return;
    }
    // Kinds above kLastMatchViewKind cull against the screen rows; lower kinds cull vertically
    // only during the match, against the band shifted down 18 rows.
    if (kind > kLastMatchViewKind) {
        if (y + h < 0 || y >= kScreenHeight) {
            return;
        }
    } else if (statics()->topState == kMatchTopState &&
               (y + h < kMatchViewTop || y >= kScreenHeight + kMatchViewTop)) {
        return;
    }
    if (g == nullptr) {
        return;
    }
    if (kind == kPlayerSpriteKind || kind == kKitSpriteKind) {
        const jint condition = statics()->pitchCondition;
        const bool weather = condition == core::kSnowPitch || condition == core::kRainPitch;
        if ((kind == kKitSpriteKind && m == kHiddenModule) ||
            (kind == kPlayerSpriteKind && m == kTrailModule && weather)) {
            // Before the match set-up there is no stand-in image: nothing to draw.
            if (auto* image = element<profile::Image>(statics()->specialModuleImages, kStandInImage)) {
                g->drawRegion(image, 0, 0, w, h, kFlipCodes[t & (kTransformFlipX | kTransformFlipY)], x, y,
                              0);
            }
            return;
        }
        if (g->unseen) {
            return;
        }
        // Kit-coloured sprites decode with the composed palette of their palette index rather than
        // their own palettes, and always draw with alpha.
        IntArray* kit = element<IntArray>(statics()->composedPalettes, palette);
        if (IntArray* pixels = decodeModule(m, t, kit)) {
            g->drawRGB(pixels, 0, w, x, y, w, h, 1);
        }
        return;
    }
    // Cached images are drawn as they are for no transform, anchored top-left, and otherwise
    // through drawRegion with the transform's code.
    if (auto* image = element<profile::Image>(element<ObjectArray>(moduleImages, palette), m)) {
        if (g->unseen) {
            return;
        }
        if ((t & kTransformBits) == 0) {
            g->drawImage(image, x, y, kAnchorTopLeft);
        } else {
            g->drawRegion(image, 0, 0, image->getWidth(), image->getHeight(),
                          kRegionCodes[t & kTransformBits], x, y, 0);
        }
        return;
    }
    // Decoded pixels sized to the module are always in the target's bounds: with nobody reading
    // the target there is nothing to check, and a module decoded anew on every paint (a screen's
    // background, most often) is by far the costliest part of a headless frame's drawing.
    if (g->unseen) {
        return;
    }
    // The decode path reads the sprite's own palettes; a missing palette or failed decode draws
    // nothing.
    IntArray* pixels = decodeModule(m, t, element<IntArray>(palettes, palette));
    if (pixels == nullptr) {
        return;
    }
    if ((t & kTransformFlipX) != 0 && (pixelFormat & 0xFFFF) == kPixelFormatIndexRuns) {
        // Dropping flip x here keeps transformPixels from mirroring the rows a second time.
        t &= ~kTransformFlipX; // the decoder wrote the rows right to left already
    }
    if ((t & kTransformBits) != 0) {
        pixels = transformPixels(pixels, w, h, t);
        if ((t & kTransformRotate) != 0) {
            // Rotated pixels come out height wide and width tall, so the sizes given to drawRGB
            // swap.
            const jint swap = w;
            w = h;
            h = swap;
        }
    }
    g->drawRGB(pixels, 0, w, x, y, w, h, hasAlpha);
}

IntArray* ASprite::transformPixels(IntArray* src, const jint width, const jint height, const jint t) {
    const jint code = t & kTransformBits;
    if (code == 0 || src == nullptr) {
        return src;
    }
    // The result is always a new array of the source's length; on sizes that do not fit, it is
    // returned unfilled after the log.
    IntArray* out = runtime::newIntArray(src->length);
    // The product is taken in 64 bits so large sizes cannot overflow past the check.
    if (width <= 0 || height <= 0 || static_cast<runtime::jlong>(width) * height > src->length) {
        runtime::log("transformPixels: %d x %d pixels do not fit %d values", width, height, src->length);
        return out;
    }
    jint k = 0;
    // Codes 1 to 3 only reorder: with width 3 and flip x, a source row a b c comes out as c b a.
    if (code < kTransformRotate) {
        // Output row by output row, each of `width` pixels.
        for (jint row = 0; row < height; ++row) {
            const jint sourceRow = (code & kTransformFlipY) != 0 ? height - 1 - row : row;
            for (jint column = 0; column < width; ++column) {
                const jint sourceColumn = (code & kTransformFlipX) != 0 ? width - 1 - column : column;
                (*out)[k++] = (*src)[sourceRow * width + sourceColumn];
            }
        }
        return out;
    }
    // Rotations: output row c is a source column, `height` pixels long.
    const bool mirrored = (code & kTransformFlipX) != 0; // 5 and 7 read the columns right to left
    const bool downward = (code & kTransformFlipY) != 0; // 6 and 7 read each column top to bottom
    // Code 4 reads each source column bottom to top: a 2-wide, 3-tall source with rows a b, c d, e
    // f comes out as rows e c a and f d b, a quarter turn clockwise.
    for (jint c = 0; c < width; ++c) {
        const jint sourceColumn = mirrored ? width - 1 - c : c;
        for (jint j = 0; j < height; ++j) {
            const jint sourceRow = downward ? j : height - 1 - j;
            (*out)[k++] = (*src)[sourceRow * width + sourceColumn];
        }
    }
    return out;
}

void paintFrameFlipped(ASprite* const sprite, profile::Graphics* const g, const jint x, const jint y,
                       const jboolean flipX, const jboolean flipY, const jint frame, const jint palette) {
    // The clip is reset even when there is no sprite to paint.
    resetClip(g);
    if (sprite == nullptr) {
        return;
    }
    // Only kinds 0 to 3 take the palette; other kinds keep their current one. Setting it also
    // replaces any pending hide request in bit 6.
    if (sprite->kind >= 0 && sprite->kind <= kLastPaletteKind) {
        sprite->currentPalette = palette;
    }
    // Painted with a zero hotspot, so (x, y) is the frame's own origin.
    sprite->paintFrame(g, frame, x, y, (flipX ? kTransformFlipX : 0) | (flipY ? kTransformFlipY : 0), 0, 0);
}

void paintAnimFrameWithPalette(ASprite* const sprite, profile::Graphics* const g, const jint anim,
                               const jint aframe, const jint x, const jint y, const jint transform,
                               const jint palette) {
    resetClip(g);
    if (sprite == nullptr) {
        return;
    }
    // As in paintFrameFlipped, only kinds 0 to 3 take the given palette.
    if (sprite->kind >= 0 && sprite->kind <= kLastPaletteKind) {
        sprite->currentPalette = palette;
    }
    sprite->paintAnimFrame(g, anim, aframe, x, y, transform, 0, 0);
}

void fillRectColoured(const jint x, const jint y, const jint w, const jint h, const jint colour) {
    // The rectangle goes to the graphics the statics hold as current, and leaves that colour set
    // on it.
    profile::Graphics* g = statics()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(colour);
    g->fillRect(x, y, w, h);
}

} // namespace game::sprites
