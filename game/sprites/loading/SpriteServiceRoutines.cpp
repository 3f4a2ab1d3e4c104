// The sprite routines behind the framework's SpriteServices (see SpriteServiceRoutines.h), and the
// service's slot, whose default they are.
#include "game/sprites/loading/SpriteServiceRoutines.h"

#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/loading/StartupLoading.h"
#include "runtime/Service.h"

namespace game::sprites {

void SpriteServiceRoutines::setAnim(ASpriteInstance* const instance, const jint animation, const jint loops) {
    if (instance != nullptr) {
        instance->setAnim(animation, loops);
    }
}

void SpriteServiceRoutines::paintOn(ASpriteInstance* const instance, profile::Graphics* const g, const jint x,
                                    const jint y, const jboolean flagA, const jboolean flagB,
                                    const jint valueA, const jint valueB) {
    // No null check here: the instance goes to the static ASpriteInstance::paintOn as it is, so
    // any handling of a null instance lies in that routine.
    ASpriteInstance::paintOn(instance, g, x, y, flagA, flagB, valueA, valueB);
}

void SpriteServiceRoutines::paintFrame(ASprite* const sprite, profile::Graphics* const g, const jint frame,
                                       const jint x, const jint y, const jint flags) {
    if (sprite != nullptr) {
        // The two trailing arguments are fixed at 0, so callers through the service cannot set
        // them.
        sprite->paintFrame(g, frame, x, y, flags, 0, 0);
    }
}

void SpriteServiceRoutines::paintAnimFrame(ASprite* const sprite, profile::Graphics* const g, const jint anim,
                                           const jint aframe, const jint x, const jint y, const jint flags) {
    if (sprite != nullptr) {
        sprite->paintAnimFrame(g, anim, aframe, x, y, flags, 0, 0);
    }
}

void SpriteServiceRoutines::paintModule(ASprite* const sprite, profile::Graphics* const g, const jint module,
                                        const jint x, const jint y, const jint flags) {
    if (sprite != nullptr) {
        sprite->paintModule(g, module, x, y, flags);
    }
}

void SpriteServiceRoutines::drawString(profile::Graphics* const g, runtime::String* const text, const jint x,
                                       const jint y, const jint font, const jint anchor, const jint palette) {
    // Like paintOn, a null text is passed straight to the static ASprite::drawString.
    ASprite::drawString(g, text, x, y, font, anchor, palette);
}

void SpriteServiceRoutines::loadResources() {
    // Each call runs only the start-up step numbered by the statics' framesInState, then clears
    // any exception that step left pending, so the sequence advances only as that counter moves.
    sprites::loadResources();
}

} // namespace game::sprites

namespace game::core {

SpriteServices& spriteServices() {
    // The slot is keyed by the SpriteServices interface, with these routines as its default
    // implementation.
    return runtime::serviceSlot<SpriteServices, sprites::SpriteServiceRoutines>().get();
}

SpriteServices* installSpriteServices(SpriteServices* const service) {
    // This uses the same slot type pair as spriteServices, so both work on the same slot.
    return runtime::serviceSlot<SpriteServices, sprites::SpriteServiceRoutines>().install(service);
}

} // namespace game::core
