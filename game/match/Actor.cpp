// Actor: construction, its box, starting an animation and advancing it.
#include "game/match/CPlayer.h"

#include "game/match/ActorAnimation.h"
#include "runtime/ClassTable.h"

namespace game::match {

using namespace game::sprites;

using animation::kByteMask;
using animation::recordFrameCode;
using animation::recordInside;

Actor::Actor(const jint id) : Object(id) {
    runtime::registerRefFields(this, &sprite);
}

void Actor::setBox(const jint* const box) {
    boxLeft = box != nullptr ? box[0] : 0;
    boxTop = box != nullptr ? box[1] : 0;
    boxRight = box != nullptr ? box[2] : 0;
    boxBottom = box != nullptr ? box[3] : 0;
}

void Actor::setAnimation(const jint newAnim, const jboolean force) {
    if (!force && newAnim == anim) {
        return;
    }
    anim = newAnim;
    frame = 0;
    frameTimer = 0;
    animFinished = 0;
    frameCode = 0;
    sprites::ASprite* const s = sprite;
    if (s == nullptr || newAnim < 0 || newAnim >= s->animationCount() ||
        ((*s->animFrameCount)[newAnim] & kByteMask) == 0) {
        return;
    }
    const jint r = (*s->animFirstFrame)[newAnim] * s->animFrameStride;
    if (!recordInside(s, r)) {
        return;
    }
    // The frame's low byte plus the record's flip bits, (last & 0xC0) << 2.
    frameCode = recordFrameCode(s, r);
}

void Actor::updateAnimation() {
    animation::advance(this);
}

} // namespace game::match
