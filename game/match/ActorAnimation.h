// Advancing an actor's animation one tick, inline: the view's recording pass advances every
// actor's every tick, and Actor::updateAnimation is this for one actor.
#pragma once

#include <cstdint>

#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"

namespace game::match::animation {

inline constexpr jint kByteMask = 0xFF;
// Animations stand still while the top-level state is the menus.
inline constexpr jint kMenuTopState = 2;

// Whether animation-frame record r lies wholly inside sprite s's frame records.
inline bool recordInside(const sprites::ASprite* s, const jint r) {
    return s->animFrames != nullptr && s->animFrameStride > 0 && r >= 0 &&
           r + s->animFrameStride <= s->animFrames->length;
}

// The frame code of animation-frame record r of sprite s (inside its records): the frame's low
// byte plus the record's flip bits, (last & 0xC0) << 2.
inline jint recordFrameCode(const sprites::ASprite* s, const jint r) {
    const jint last = (*s->animFrames)[r + s->animFrameStride - 1] & kByteMask;
    return sprites::referenceNumber((*s->animFrames)[r + sprites::kAnimFrameNumberByte] & kByteMask, last);
}

// One tick of actor a's animation while the game does not show the menus: the frame timer runs,
// and once it reaches the frame's duration the next frame (the first again for a looping
// animation, else the last stays, the animation finished) takes its frame code.
// epoch is sprites::spriteTablesEpoch, which a pass over many actors reads once.
[[gnu::always_inline]] inline void advanceOutsideMenus(Actor* const a, const std::uint32_t epoch) {
    a->frameTimer += 1;
    const sprites::ASprite* const s = a->sprite;
    // Without a sprite or with an animation the sprite lacks there are no records to follow (the
    // sprite's animation count is the length of its frame counts, none without them).
    if (s == nullptr) {
        return;
    }
    const jint anim = a->anim;
    const auto spriteKey = reinterpret_cast<std::uintptr_t>(s);
    // The animation's bounds are worked out once while the sprite, its tables and the animation
    // stay the same (they change far less often than the frames).
    if (a->checkedSprite != spriteKey || a->checkedEpoch != epoch || a->checkedAnim != anim) {
        const runtime::ByteArray* const counts = s->animFrameCount;
        if (counts == nullptr || !counts->inBounds(anim)) {
            return;
        }
        const jint count = (*counts)[anim] & kByteMask;
        if (count == 0) {
            return;
        }
        // The animation's records, first .. first + count - 1, must lie wholly inside the
        // sprite's: the first starts at or after 0 and the last ends within the table.
        const runtime::ByteArray* const records = s->animFrames;
        const jint stride = s->animFrameStride;
        if (records == nullptr || stride <= 0) {
            return;
        }
        const jlong start = static_cast<jlong>((*s->animFirstFrame)[anim]) * stride;
        if (start < 0 || start + static_cast<jlong>(count) * stride > records->length) {
            return;
        }
        a->checkedSprite = spriteKey;
        a->checkedEpoch = epoch;
        a->checkedAnim = anim;
        a->checkedBase = static_cast<jint>(start);
        a->checkedCount = count;
    }
    const jint count = a->checkedCount;
    // Frames 0 .. count - 1: one unsigned compare.
    if (static_cast<std::uint32_t>(a->frame) >= static_cast<std::uint32_t>(count)) {
        return;
    }
    const runtime::ByteArray* const records = s->animFrames;
    const jint stride = s->animFrameStride;
    // Records of this animation from here on: every index below lies inside the table.
    const jint base = a->checkedBase;
    jint frame = a->frame;
    const jint duration = (*records)[base + frame * stride + sprites::kAnimFrameDurationByte] & kByteMask;
    if (a->frameTimer < duration) {
        return;
    }
    frame += 1;
    if (frame >= count) {
        a->animFinished = 1;
        frame = a->animLoops != 0 ? 0 : frame - 1;
    }
    a->frame = frame;
    const jint r = base + frame * stride;
    a->frameCode = sprites::referenceNumber((*records)[r + sprites::kAnimFrameNumberByte] & kByteMask,
                                            (*records)[r + stride - 1] & kByteMask);
    a->frameTimer = 0;
}

[[gnu::always_inline]] inline void advanceOutsideMenus(Actor* const a) {
    advanceOutsideMenus(a, sprites::spriteTablesEpoch);
}

// One tick of actor a's animation, unless the game shows the menus.
[[gnu::always_inline]] inline void advance(Actor* const a) {
    if (statics()->topState == kMenuTopState) {
        return;
    }
    advanceOutsideMenus(a);
}

} // namespace game::match::animation
