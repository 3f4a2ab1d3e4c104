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

// The view's animation passes made outside the menus, counted over the process. An actor set
// aside at count c has missed (count - c) passes; bringing it up to date replays them at once.
inline std::int64_t animationPasses = 0;
// Whether actors nobody reads (players off the pitch, unseen scenery) are set aside; off, every
// actor is advanced each pass (a test compares the two).
inline bool setAsideOffPitch = true;

// Counts every actor set aside or brought back: while it stays, so do the actors the view's pass
// leaves alone.
inline std::uint64_t asideChanges = 0;

// Stops advancing a (not hidden) each pass until it is brought up to date.
inline void setAside(Actor* const a) {
    if (setAsideOffPitch && a->animSetAsideAt < 0 && a->placement != Actor::kPlacementHidden) {
        ++asideChanges;
        a->animSetAsideAt = animationPasses;
        // The pass no longer advances it: its note of the frame's end must not be taken.
        a->frameDue = Actor::kNoFrameDue;
    }
}
// Replays the passes a set-aside actor has missed.
void replayMissed(Actor* a);
// Brings a set-aside actor up to date: exactly what advancing it once per missed pass gives
// (frame, frame timer, animFinished, frame code). It stays set aside from now on.
inline void catchUp(Actor* const a) {
    if (a->animSetAsideAt >= 0 && a->animSetAsideAt != animationPasses) {
        replayMissed(a);
    }
}
// Brings a up to date and advances it each pass again.
void bringBack(Actor* a);
// Brings every match actor up to date: before the match sprites' tables change, as the passes
// missed ran under the old ones.
void catchUpAll(GameStatics* s);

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

// Frame `frame` (a's) of the animation (count frames, records from base) has run out: the next takes
// its place, past the last the first again for a looping animation, else the last stays with
// animFinished set; the frame code follows and the timer starts again.
[[gnu::always_inline]] inline void stepFrame(Actor* const a, jint frame, const runtime::ByteArray* const records,
                                             const jint base, const jint stride, const jint count) {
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

// Works out and notes the bounds of animation anim of a's sprite s under the tables of epoch:
// false where the sprite lacks the animation or its records do not lie wholly inside its own.
// The note of the frame's duration goes with the old bounds.
inline bool checkBounds(Actor* const a, const sprites::ASprite* const s, const jint anim, const std::uint32_t epoch) {
    a->frameDue = Actor::kNoFrameDue;
    const runtime::ByteArray* const counts = s->animFrameCount;
    if (counts == nullptr || !counts->inBounds(anim)) {
        return false;
    }
    const jint count = (*counts)[anim] & kByteMask;
    if (count == 0) {
        return false;
    }
    // The animation's records, first .. first + count - 1, must lie wholly inside the sprite's:
    // the first starts at or after 0 and the last ends within the table.
    const runtime::ByteArray* const records = s->animFrames;
    const jint stride = s->animFrameStride;
    if (records == nullptr || stride <= 0) {
        return false;
    }
    const jlong start = static_cast<jlong>((*s->animFirstFrame)[anim]) * stride;
    if (start < 0 || start + static_cast<jlong>(count) * stride > records->length) {
        return false;
    }
    a->checkedSprite = reinterpret_cast<std::uintptr_t>(s);
    a->checkedEpoch = epoch;
    a->checkedAnim = anim;
    a->checkedBase = static_cast<jint>(start);
    a->checkedCount = count;
    return true;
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
    if ((a->checkedSprite != spriteKey || a->checkedEpoch != epoch || a->checkedAnim != anim) &&
        !checkBounds(a, s, anim, epoch)) {
        return;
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
    const jint frame = a->frame;
    const jint duration = (*records)[base + frame * stride + sprites::kAnimFrameDurationByte] & kByteMask;
    if (a->frameTimer < duration) {
        return;
    }
    stepFrame(a, frame, records, base, stride, count);
}

// Notes the running frame's duration for the view's pass, where the animation's bounds are known
// and the frame lies within them (else the note is dropped).
inline void noteFrameDue(Actor* const a, const std::uint32_t epoch) {
    const sprites::ASprite* const s = a->sprite;
    const jint frame = a->frame;
    if (s == nullptr || reinterpret_cast<std::uintptr_t>(s) != a->checkedSprite || a->checkedEpoch != epoch ||
        a->checkedAnim != a->anim || static_cast<std::uint32_t>(frame) >= static_cast<std::uint32_t>(a->checkedCount)) {
        a->frameDue = Actor::kNoFrameDue;
        return;
    }
    a->frameDue = (*s->animFrames)[a->checkedBase + frame * s->animFrameStride + sprites::kAnimFrameDurationByte] &
                  kByteMask;
    a->dueFrame = frame;
}

// The sprite tables' epoch at the view's last animation pass outside the menus. Notes of a
// frame's duration are taken under the tables of their time, which never go back, and the bounds
// a note rests on are dropped with it when worked out again: while the epoch stays, every note
// holds as to the tables, and once it moves the pass takes none of them.
inline std::uint32_t notesEpoch = 0;

// Whether the view's pass advances a from the note of its frame's duration: an actor it
// advances each pass (not the ball, which spins, not hidden, not set aside).
inline bool advancedEachPass(const Actor* const a) {
    return a->kind != Actor::kKindBall && a->placement != Actor::kPlacementHidden && a->animSetAsideAt < 0;
}

// An animation a has just started, at frame 0 with its timer at 0, its first record at r of
// sprite s (inside its records) and count frames: for an actor the view's pass advances each
// pass, where the whole animation lies inside the records the bounds and the first frame's
// duration are noted as that pass would note them, so that its first step runs from the note.
inline void noteStarted(Actor* const a, const sprites::ASprite* const s, const jint r, const jint count) {
    if (!advancedEachPass(a)) {
        return;
    }
    const runtime::ByteArray* const records = s->animFrames;
    const jint stride = s->animFrameStride;
    // The pass works the first record out in 64 bits.
    const jlong start = static_cast<jlong>((*s->animFirstFrame)[a->anim]) * stride;
    if (start != r || start + static_cast<jlong>(count) * stride > records->length) {
        return;
    }
    a->checkedSprite = reinterpret_cast<std::uintptr_t>(s);
    a->checkedEpoch = sprites::spriteTablesEpoch;
    a->checkedAnim = a->anim;
    a->checkedBase = r;
    a->checkedCount = count;
    a->frameDue = (*records)[r + sprites::kAnimFrameDurationByte] & kByteMask;
    a->dueFrame = 0;
}

// advanceOutsideMenus for the view's pass over an actor it advances each pass, from the note of
// its frame's duration: while the note holds (the frame, animation and sprite it was taken at;
// the caller has found the tables those of the notes) the step needs no bounds worked out, and
// only a frame that gives way reads the records. False, with nothing changed, where there is no
// such note: the caller makes the whole step and notes the frame after it.
[[gnu::always_inline]] inline bool advanceNoted(Actor* const a) {
    const sprites::ASprite* const s = a->sprite;
    if (a->frame != a->dueFrame || a->anim != a->checkedAnim ||
        reinterpret_cast<std::uintptr_t>(s) != a->checkedSprite) {
        return false;
    }
    const jint timer = a->frameTimer + 1;
    if (timer < a->frameDue) {
        a->frameTimer = timer;
        return true;
    }
    // No timer lies below kNoFrameDue: only a frame that would give way need tell a missing note.
    if (a->frameDue == Actor::kNoFrameDue) {
        return false;
    }
    const runtime::ByteArray* const records = s->animFrames;
    const jint stride = s->animFrameStride;
    const jint base = a->checkedBase;
    stepFrame(a, a->frame, records, base, stride, a->checkedCount);
    const jint frame = a->frame;
    a->frameDue = (*records)[base + frame * stride + sprites::kAnimFrameDurationByte] & kByteMask;
    a->dueFrame = frame;
    return true;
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
