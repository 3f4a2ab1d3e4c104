// Actor: construction, its box, starting an animation and advancing it.
#include "game/match/CPlayer.h"

#include <algorithm>

#include "game/match/ActorAnimation.h"
#include "game/match/ShapeInputs.h"
#include "runtime/ClassTable.h"

namespace game::match {

using namespace game::sprites;

using animation::kByteMask;
using animation::recordFrameCode;
using animation::recordInside;

Actor::Actor(const jint id) : Object(id) {
    runtime::registerRefFields(this, &sprite);
    ++made;
}

void Actor::setBox(const jint* const box) {
    boxLeft = box != nullptr ? box[0] : 0;
    boxTop = box != nullptr ? box[1] : 0;
    boxRight = box != nullptr ? box[2] : 0;
    boxBottom = box != nullptr ? box[3] : 0;
    noteMoved();
}

void Actor::setAnimation(const jint newAnim, const jboolean force) {
    animation::catchUp(this);
    if (!force && newAnim == anim) {
        return;
    }
    anim = newAnim;
    frame = 0;
    frameTimer = 0;
    animFinished = 0;
    frameCode = 0;
    sprites::ASprite* const s = sprite;
    if (s == nullptr || newAnim < 0 || newAnim >= s->animationCount()) {
        return;
    }
    const jint count = (*s->animFrameCount)[newAnim] & kByteMask;
    if (count == 0) {
        return;
    }
    const jint r = (*s->animFirstFrame)[newAnim] * s->animFrameStride;
    if (!recordInside(s, r)) {
        return;
    }
    // The frame's low byte plus the record's flip bits, (last & 0xC0) << 2.
    frameCode = recordFrameCode(s, r);
    animation::noteStarted(this, s, r, count);
}

void Actor::updateAnimation() {
    animation::catchUp(this);
    animation::advance(this);
}

void CPlayer::setOutOfPlay(const jint value) {
    // A player coming on is read as the view's last pass would have left him.
    settleVisible();
    if (value != 0) {
        animation::setAside(this);
    } else {
        animation::bringBack(this);
    }
    outOfPlay = value;
    noteShapeInputChange();
}

namespace animation {

namespace {

// The ticks frame f of the animation whose records start at base lasts from timer 0: a frame
// gives way once its timer reaches its duration, and never before one tick.
jint frameTicks(const runtime::ByteArray* records, const jint base, const jint stride, const jint f) {
    const jint duration = (*records)[base + f * stride + sprites::kAnimFrameDurationByte] & kByteMask;
    return duration > 1 ? duration : 1;
}

// The frame timer plus n, wrapping as n single steps would.
jint timerPlus(const jint timer, const std::int64_t n) {
    return static_cast<jint>(static_cast<std::uint32_t>(timer) + static_cast<std::uint32_t>(n));
}

// Replays n passes of advanceOutsideMenus on a, by frames rather than ticks: the sprite's tables,
// the animation and animLoops stay as they are while an actor is set aside, so once the frame
// timer is back at 0 on the first frame of a loop (or on the last frame of a finished animation)
// the passes repeat with a known period.
void replay(Actor* const a, std::int64_t n) {
    if (n <= 0) {
        return;
    }
    const sprites::ASprite* const s = a->sprite;
    if (s == nullptr) {
        a->frameTimer = timerPlus(a->frameTimer, n);
        return;
    }
    // One real pass sets up the animation's bounds (and leaves them noted) exactly as the passes
    // missed would have.
    advanceOutsideMenus(a, sprites::spriteTablesEpoch);
    --n;
    const bool whole = a->checkedSprite == reinterpret_cast<std::uintptr_t>(s) &&
                       a->checkedEpoch == sprites::spriteTablesEpoch && a->checkedAnim == a->anim;
    const jint count = a->checkedCount;
    if (!whole || static_cast<std::uint32_t>(a->frame) >= static_cast<std::uint32_t>(count)) {
        // Without the animation's records, or past them, a pass only moves the timer.
        a->frameTimer = timerPlus(a->frameTimer, n);
        return;
    }
    const runtime::ByteArray* const records = s->animFrames;
    const jint stride = s->animFrameStride;
    const jint base = a->checkedBase;
    bool periodTaken = false;
    while (n > 0) {
        const jint timer = a->frameTimer;
        const jint duration = (*records)[base + a->frame * stride + sprites::kAnimFrameDurationByte] & kByteMask;
        // Passes until this frame gives way: the timer reaches the duration, after one at least.
        const std::int64_t untilNext =
            static_cast<std::int64_t>(duration) - timer > 1 ? static_cast<std::int64_t>(duration) - timer : 1;
        if (n < untilNext) {
            a->frameTimer = timerPlus(timer, n);
            return;
        }
        n -= untilNext;
        stepFrame(a, a->frame, records, base, stride, count);
        const jint frame = a->frame;
        // From timer 0 on the loop's first frame, or on a finished animation's last frame, the
        // frames come round again: only the rest of a whole round is left to replay.
        if (!periodTaken && a->animFinished != 0 && (a->animLoops != 0 ? frame == 0 : frame == count - 1)) {
            periodTaken = true;
            std::int64_t period = 0;
            if (a->animLoops != 0) {
                for (jint f = 0; f < count; ++f) {
                    period += frameTicks(records, base, stride, f);
                }
            } else {
                period = frameTicks(records, base, stride, frame);
            }
            n %= period;
        }
    }
}

} // namespace

void replayMissed(Actor* const a) {
    const std::int64_t missed = animationPasses - a->animSetAsideAt;
    a->animSetAsideAt = animationPasses;
    replay(a, missed);
}

void bringBack(Actor* const a) {
    catchUp(a);
    if (a->animSetAsideAt >= 0) {
        ++asideChanges;
    }
    a->animSetAsideAt = -1;
    a->frameDue = Actor::kNoFrameDue;
}

void catchUpAll(GameStatics* const s) {
    const runtime::ObjectArray* const actors = s->matchActors;
    if (actors == nullptr) {
        return;
    }
    // Catching up allocates nothing: the actors are read straight from the array.
    const jint count = std::min(s->matchActorCount, actors->length);
    for (jint i = 0; i < count; ++i) {
        if (auto* const actor = static_cast<Actor*>((*actors)[i])) {
            catchUp(actor);
        }
    }
}

} // namespace animation

} // namespace game::match
