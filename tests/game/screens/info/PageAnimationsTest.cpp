// The upgrade pages' two animations on the sample menu sprites: each made once, only on a loaded
// sprite, on animation 0 at the origin, played once.
#include "game/screens/info/PageAnimations.h"

#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info {
namespace {

// The menu pack's interface entry, which both sprites are loaded from.
constexpr runtime::jint kInterfaceEntry = 3;

class PageAnimationsTest : public testing::SampleGameHarness {};

void expectFreshAnimation(const sprites::ASpriteInstance* const animation,
                          const sprites::ASprite* const sprite) {
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->sprite, sprite);
    EXPECT_EQ(animation->x, 0);
    EXPECT_EQ(animation->y, 0);
    EXPECT_EQ(animation->anim, 0);
    EXPECT_EQ(animation->aframe, 0);
    EXPECT_EQ(animation->timer, 0);
    EXPECT_EQ(animation->loops, 0);
    EXPECT_EQ(animation->lastFrame, ((*sprite->animFrameCount)[0] & 0xFF) - 1);
    EXPECT_GE(animation->lastFrame, 1) << "the sample's page animation has frames to play";
}

TEST_F(PageAnimationsTest, EachAnimationIsMadeOnceAndOnlyOnItsLoadedSprite) {
    ASSERT_TRUE(runStartupLoading());
    GameStatics* const s = statics();
    s->pageAnimA = nullptr;
    s->pageAnimB = nullptr;
    s->interfaceSprite = nullptr;
    s->menuElementsSprite = nullptr;
    createScreenSprites();
    EXPECT_EQ(s->pageAnimA.get(), nullptr) << "no sprite, no animation yet";
    EXPECT_EQ(s->pageAnimB.get(), nullptr);

    sprites::loadMenuSpriteOnce(s->interfaceSprite, kInterfaceEntry, 0);
    createScreenSprites();
    expectFreshAnimation(s->pageAnimA, s->interfaceSprite);
    EXPECT_EQ(s->pageAnimB.get(), nullptr);

    // A playing animation is kept as it is; the second is made once its sprite is there.
    sprites::ASpriteInstance* const first = s->pageAnimA;
    first->setAnim(4, 0);
    sprites::loadMenuSpriteOnce(s->menuElementsSprite, kInterfaceEntry, 0);
    createScreenSprites();
    EXPECT_EQ(s->pageAnimA.get(), first);
    EXPECT_EQ(first->anim, 4);
    expectFreshAnimation(s->pageAnimB, s->menuElementsSprite);
}

} // namespace
} // namespace game::info
