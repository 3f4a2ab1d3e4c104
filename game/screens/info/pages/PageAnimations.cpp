// The upgrade pages' two animations (see PageAnimations.h).
#include "game/screens/info/pages/PageAnimations.h"

#include "game/core/GameStatics.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"

namespace game::info {

namespace {

constexpr runtime::jint kFirstAnimation = 0;
constexpr runtime::jint kPlayOnce = 0;

// Makes the animation in `field` on `sprite` unless it exists; without the sprite it stays
// missing, so that a later call, once the sprite is loaded, makes it.
void makeAnimation(runtime::StaticRef<sprites::ASpriteInstance>& field, sprites::ASprite* const sprite,
                   const char* const name) {
    if (field != nullptr) {
        return;
    }
    if (sprite == nullptr) {
        runtime::log("createScreenSprites: the sprite of %s is not loaded; it is made later", name);
        return;
    }
    auto* const animation = runtime::newObject<sprites::ASpriteInstance>(sprite, 0, 0);
    animation->setAnim(kFirstAnimation, kPlayOnce);
    field = animation;
}

} // namespace

void createScreenSprites() {
    GameStatics* const s = statics();
    makeAnimation(s->pageAnimA, s->interfaceSprite, "pageAnimA");
    makeAnimation(s->pageAnimB, s->interfaceSprite, "pageAnimB");
}

} // namespace game::info
