// Actor::updateAnimation: frames give way when their duration runs out, a looping animation
// starts over and a non-looping one stays on its last frame with animFinished set, and nothing
// moves while the top-level state is the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"
#include "runtime/ObjectManager.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SpriteWriter.h"

namespace game::match {
using namespace game::sprites;

namespace {

using runtime::jint;

class ActorAnimationTest : public testing_support::GameRuntimeTest {
protected:
    // An actor on a sprite whose animation 0 shows frames 3 (2 ticks), 4 (0 ticks: one tick) and
    // 5 (1 tick); frame numbers above 255 carry their high bits in the record's last byte.
    Actor* actorWith(const bool loops) {
        auto* const sprite = runtime::newObject<sprites::ASprite>();
        EXPECT_TRUE(sprite->load(spriteBytes({{{3, 2}, {4, 0}, {5, 1}}}), 0));
        Actor* const actor = runtime::newObject<Actor>();
        actor->sprite = sprite;
        actor->animLoops = loops ? 1 : 0;
        actor->setAnimation(0, 1);
        return actor;
    }
    // A sprite file of eight one-module frames and these animations ({frame, ticks} each).
    static runtime::ByteArray* spriteBytes(const std::vector<std::vector<tools::AnimFrame>>& animations) {
        tools::SpriteFile file;
        tools::SpriteModule module;
        module.marker = game::sprites::kModuleMarkerFilled;
        module.width = 1;
        module.height = 1;
        file.modules.push_back(module);
        for (int f = 0; f < 8; ++f) {
            file.addFrame({{0, 0, 0}}, {0, 0, 1, 1});
        }
        for (const auto& frames : animations) {
            file.addAnimation(frames);
        }
        return testing_support::byteArrayOf(tools::spriteFileBytes(file));
    }
    // frameCode after each of n updates.
    static std::vector<jint> codes(Actor* actor, const int n) {
        std::vector<jint> shown;
        for (int i = 0; i < n; ++i) {
            actor->updateAnimation();
            shown.push_back(actor->frameCode);
        }
        return shown;
    }
};

TEST_F(ActorAnimationTest, FramesFollowTheirDurationsAndLoop) {
    statics()->topState = 4;
    Actor* const actor = actorWith(true);
    EXPECT_EQ(actor->frameCode, 3);
    EXPECT_EQ(codes(actor, 7), (std::vector<jint>{3, 4, 5, 3, 3, 4, 5}));
    EXPECT_TRUE(actor->animFinished);
}

TEST_F(ActorAnimationTest, ANonLoopingAnimationStaysOnItsLastFrame) {
    statics()->topState = 4;
    Actor* const actor = actorWith(false);
    EXPECT_EQ(codes(actor, 3), (std::vector<jint>{3, 4, 5}));
    EXPECT_FALSE(actor->animFinished);
    EXPECT_EQ(codes(actor, 3), (std::vector<jint>{5, 5, 5}));
    EXPECT_TRUE(actor->animFinished);
    EXPECT_EQ(actor->frame, 2);
    actor->setAnimation(0, 1);
    EXPECT_FALSE(actor->animFinished);
}

TEST_F(ActorAnimationTest, NothingMovesInTheMenusOrWithoutAnAnimation) {
    statics()->topState = 2;
    Actor* const actor = actorWith(true);
    EXPECT_EQ(codes(actor, 4), (std::vector<jint>{3, 3, 3, 3}));
    EXPECT_EQ(actor->frameTimer, 0);
    statics()->topState = 4;
    actor->anim = 9; // the sprite has no animation 9
    EXPECT_EQ(codes(actor, 2), (std::vector<jint>{3, 3}));
    actor->sprite = nullptr;
    EXPECT_EQ(codes(actor, 1), (std::vector<jint>{3}));
}

// The step keeps what it found about an animation's records while the sprite and the animation
// stay: a sprite loaded afresh, emptied or swapped for another is read anew at the next step.
TEST_F(ActorAnimationTest, ASpriteWhoseTablesChangeIsReadAnew) {
    statics()->topState = 4;
    struct Case {
        const char* what;
        std::vector<jint> after; // frame codes of the four steps after the change
    };
    const Case cases[] = {
        {"loaded afresh: animation 0 is two frames now, animation 1 follows it", {2, 1, 2, 1}},
        {"emptied: no records, the frame stays", {4, 4, 4, 4}},
        {"swapped for another sprite of four frames", {7, 1, 2, 6}},
    };
    for (const Case& c : cases) {
        Actor* const actor = actorWith(true);
        // Two steps into the three-frame animation: frame 4, then 5 comes next.
        EXPECT_EQ(codes(actor, 2), (std::vector<jint>{3, 4})) << c.what;
        const std::string what = c.what;
        if (what.starts_with("loaded")) {
            EXPECT_TRUE(actor->sprite->load(spriteBytes({{{1, 0}, {2, 0}}, {{7, 0}}}), 0));
            actor->frame = 0;
            actor->frameTimer = 0;
        } else if (what.starts_with("emptied")) {
            actor->sprite->unload();
        } else {
            auto* const other = runtime::newObject<sprites::ASprite>();
            EXPECT_TRUE(other->load(spriteBytes({{{6, 0}, {7, 0}, {1, 0}, {2, 0}}}), 0));
            actor->sprite = other;
            actor->frame = 0;
            actor->frameTimer = 0;
        }
        EXPECT_EQ(codes(actor, 4), c.after) << c.what;
    }
}

} // namespace
} // namespace game::match
