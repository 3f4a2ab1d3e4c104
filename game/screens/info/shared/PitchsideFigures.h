// The figures that stand at fixed places beside the pitch (photographers, stewards, ...): up to
// ten animated figures of sprite slot 8, held in pitchsideFigures as {animation byte, frame,
// x, y} in the match view's world coordinates. The animation byte carries the animation in bits
// 0-5 and the flip flags in bits 6-7; a negative one marks an empty slot.
#pragma once

#include "runtime/JavaTypes.h"

namespace profile {
struct Graphics;
}

namespace game::info {

using runtime::jint;

// One match-view pass over the figures: clears the five figure triples of the frame record,
// moves every figure in view one frame on (holding its last frame), records the first five in
// view from frameLength on (x, y on screen, animation byte + 256 x frame), paints each one in
// view on g when g and the sprite are there, and leaves frameLength at the first command word.
void paintPitchsideFigures(profile::Graphics* g);

// A figure is in view while its screen position (sx, sy) lies within this margin of the screen.
inline constexpr jint kFigureMargin = 20;
inline constexpr jint kFigureSlots = 10;
inline constexpr jint kFigureInts = 4;
inline constexpr jint kFigureSpriteSlot = 8;

} // namespace game::info
