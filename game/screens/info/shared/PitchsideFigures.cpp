// The pitch-side figures of the match view (see PitchsideFigures.h).
#include "game/screens/info/shared/PitchsideFigures.h"

#include "game/core/GameStatics.h"
#include "game/match/FrameRecordFormat.h"
#include "game/sprites/ASprite.h"
#include "runtime/Log.h"

namespace game::info {

namespace {

using namespace game::match::frame;

// An anim value keeps the animation in its low 6 bits and the flip in bits 6 and 7: 69 is
// animation 5 with flip 1.
constexpr jint kAnimMask = 63;
constexpr jint kFlipShift = 6;
constexpr jint kFlipMask = 3;
// Recorded markers pack anim + 256 x frame into one word: anim 5 at frame 3 gives 773.
constexpr jint kFrameFactor = 256;
constexpr jint kScreenWidth = 480;
constexpr jint kScreenHeight = 800;

// The static flag logs a missing sprite once for the whole run; later calls return null silently.
sprites::ASprite* figureSprite(const GameStatics* s) {
    const runtime::ObjectArray* const table = s->sprites;
    auto* const sprite = table != nullptr && table->inBounds(kFigureSpriteSlot)
                             ? static_cast<sprites::ASprite*>((*table)[kFigureSpriteSlot])
                             : nullptr;
    if (sprite == nullptr) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            runtime::log("pitch-side figures: sprite slot %d is not loaded; the figures are not painted",
                         kFigureSpriteSlot);
        }
    }
    return sprite;
}

// The last frame of the figures' animations: animation 0's frame count less one (0 without it).
jint lastFrameOf(const sprites::ASprite* sprite) {
    if (sprite == nullptr || sprite->animationCount() == 0) {
        return 0;
    }
    // The frame count is read as an unsigned byte.
    const jint frames = (*sprite->animFrameCount)[0] & 0xFF;
    return frames > 0 ? frames - 1 : 0;
}

// A figure counts as in view up to kFigureMargin beyond each screen edge, so one partly off screen
// is still drawn.
bool inView(const jint sx, const jint sy) {
    return sx >= -kFigureMargin && sx - kFigureMargin <= kScreenWidth && sy >= -kFigureMargin &&
           sy - kFigureMargin <= kScreenHeight;
}

} // namespace

void paintPitchsideFigures(profile::Graphics* const g) {
    GameStatics* const s = statics();
    runtime::ShortArray* const record = s->frameRecord;
    if (record == nullptr || record->length < kFirstCommandWord) {
        return;
    }
    // Every marker entry is reset to kAbsent first, so entries from a previous frame do not
    // survive when fewer figures are recorded.
    for (jint i = 0; i < kMarkerEntries * kMarkerEntryLength; ++i) {
        (*record)[kFirstMarkerWord + i] = static_cast<runtime::jshort>(kAbsent);
    }
    runtime::IntArray* const figures = s->pitchsideFigures;
    sprites::ASprite* const sprite = figureSprite(s);
    const jint lastFrame = lastFrameOf(sprite);
    jint recorded = 0;
    // Each figure holds kFigureInts ints: animation (negative for none), current frame, then world
    // x and y, from which the camera position is subtracted.
    for (jint f = 0; figures != nullptr && f < kFigureSlots && kFigureInts * f + 3 < figures->length; ++f) {
        const jint at = kFigureInts * f;
        const jint anim = (*figures)[at];
        if (anim < 0) {
            continue;
        }
        const jint sx = (*figures)[at + 2] - s->cameraX;
        const jint sy = (*figures)[at + 3] - s->cameraY;
        if (!inView(sx, sy)) {
            continue;
        }
        // Frames advance once per call only for figures in view and stop at the last frame,
        // without looping.
        if ((*figures)[at + 1] < lastFrame) {
            (*figures)[at + 1] += 1;
        }
        const jint frame = (*figures)[at + 1];
        const jint write = s->frameLength;
        // A marker is written at frameLength only while it stays in the marker region below
        // kFirstBallMarkWord, at most kMarkerEntries of them.
        if (recorded < kMarkerEntries && write >= kFirstMarkerWord &&
            write + kMarkerEntryLength <= kFirstBallMarkWord) {
            (*record)[write] = static_cast<runtime::jshort>(sx);
            (*record)[write + 1] = static_cast<runtime::jshort>(sy);
            (*record)[write + 2] = static_cast<runtime::jshort>(anim + kFrameFactor * frame);
            s->frameLength = write + kMarkerEntryLength;
            ++recorded;
        }
        // With a null Graphics the frames still advance and markers are still recorded.
        if (g != nullptr && sprite != nullptr) {
            sprite->paintAnimFrame(g, anim & kAnimMask, frame, sx, sy, (anim >> kFlipShift) & kFlipMask, 0, 0);
        }
    }
    // frameLength returns to kFirstCommandWord whatever the markers advanced it to.
    s->frameLength = kFirstCommandWord;
}

} // namespace game::info
