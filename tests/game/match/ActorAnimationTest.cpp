// Actor::updateAnimation: frames give way when their duration runs out, a looping animation
// starts over and a non-looping one stays on its last frame with animFinished set, and nothing
// moves while the top-level state is the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/match/ActorAnimation.h"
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

// An actor set aside and brought up to date after n passes stands exactly where n single steps
// leave a twin: for loops and non-loops, frames of no, one and several ticks, from the start, from
// a frame part-way through, from a timer already past its frame's duration and from a finished
// animation, over short stretches and whole matches of passes.
TEST_F(ActorAnimationTest, AnActorSetAsideCatchesUpToWhatSingleStepsGive) {
    statics()->topState = 4;
    const std::vector<std::vector<tools::AnimFrame>> animations = {
        {{3, 2}, {4, 0}, {5, 1}}, {{1, 7}}, {{2, 0}}, {{6, 3}, {7, 5}, {1, 1}, {2, 4}}, {{4, 255}, {5, 0}},
    };
    struct Start {
        const char* what;
        jint frame;
        jint timer;
        bool finished;
    };
    const Start starts[] = {{"fresh", 0, 0, false}, {"part-way", 0, 1, false}, {"timer past", 0, 300, false},
                            {"finished", -1, 0, true}, {"frame out of range", 9, 0, false}};
    const std::int64_t stretches[] = {0, 1, 2, 3, 5, 11, 97, 256, 1000, 38001, 1000003};
    auto* const sprite = runtime::newObject<sprites::ASprite>();
    ASSERT_TRUE(sprite->load(spriteBytes(animations), 0));
    Actor* const twin = runtime::newObject<Actor>();
    Actor* const aside = runtime::newObject<Actor>();
    for (jint anim = 0; anim < static_cast<jint>(animations.size()); ++anim) {
        const jint count = static_cast<jint>(animations[anim].size());
        for (const bool loops : {true, false}) {
            for (const Start& start : starts) {
                for (const std::int64_t n : stretches) {
                    if (n > 2000 && (start.timer != 0 || !loops)) {
                        continue; // the long stretches once per animation and loop flag suffice
                    }
                    for (Actor* const a : {twin, aside}) {
                        a->sprite = sprite;
                        a->animLoops = loops ? 1 : 0;
                        a->setAnimation(anim, 1);
                        a->frame = start.frame < 0 ? count - 1 : start.frame;
                        a->frameTimer = start.timer;
                        a->animFinished = start.finished ? 1 : 0;
                    }
                    for (std::int64_t i = 0; i < n; ++i) {
                        twin->updateAnimation();
                    }
                    animation::setAside(aside);
                    animation::animationPasses += n;
                    animation::bringBack(aside);
                    const std::string where = "animation " + std::to_string(anim) + (loops ? " looping, " : ", ") +
                                              start.what + ", " + std::to_string(n) + " passes";
                    EXPECT_EQ(aside->frame, twin->frame) << where;
                    EXPECT_EQ(aside->frameTimer, twin->frameTimer) << where;
                    EXPECT_EQ(aside->animFinished, twin->animFinished) << where;
                    EXPECT_EQ(aside->frameCode, twin->frameCode) << where;
                    EXPECT_EQ(aside->animSetAsideAt, -1) << where;
                }
            }
        }
    }
}

// Passes an actor misses while set aside are replayed once: catching up twice, or starting an
// animation after catching up, counts no pass twice; a hidden actor is never set aside.
TEST_F(ActorAnimationTest, CatchingUpCountsEachMissedPassOnce) {
    statics()->topState = 4;
    Actor* const twin = actorWith(true);
    Actor* const aside = actorWith(true);
    animation::setAside(aside);
    animation::animationPasses += 2;
    animation::catchUp(aside);
    animation::catchUp(aside);
    animation::animationPasses += 2;
    aside->setAnimation(0, 0); // the same animation: it runs on, brought up to date
    animation::bringBack(aside);
    EXPECT_EQ(codes(twin, 4).back(), aside->frameCode);
    EXPECT_EQ(twin->frameTimer, aside->frameTimer);
    Actor* const hidden = actorWith(true);
    hidden->placement = Actor::kPlacementHidden;
    animation::setAside(hidden);
    EXPECT_EQ(hidden->animSetAsideAt, -1);
}

} // namespace
} // namespace game::match
