// The upgrade pages' two animations on the sample interface sprite: each made once, only on a
// loaded sprite, on animation 0 at the origin, played once.
#include "game/screens/info/pages/PageAnimations.h"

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
    createScreenSprites();
    EXPECT_EQ(s->pageAnimA.get(), nullptr) << "no sprite, no animation yet";
    EXPECT_EQ(s->pageAnimB.get(), nullptr);

    sprites::loadMenuSpriteOnce(s->interfaceSprite, kInterfaceEntry, 0);
    createScreenSprites();
    expectFreshAnimation(s->pageAnimA, s->interfaceSprite);
    expectFreshAnimation(s->pageAnimB, s->interfaceSprite);
    EXPECT_NE(s->pageAnimA.get(), s->pageAnimB.get()) << "two animations on the one sprite";

    // A playing animation is kept as it is.
    sprites::ASpriteInstance* const first = s->pageAnimA;
    sprites::ASpriteInstance* const second = s->pageAnimB;
    first->setAnim(4, 0);
    createScreenSprites();
    EXPECT_EQ(s->pageAnimA.get(), first);
    EXPECT_EQ(first->anim, 4);
    EXPECT_EQ(s->pageAnimB.get(), second);
}

} // namespace
} // namespace game::info
