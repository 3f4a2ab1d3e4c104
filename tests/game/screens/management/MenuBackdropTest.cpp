// The front-end backdrop over the management bench: the figure's chain of animations, kind -1
// leaving the figure out, the markers' flags and blink, rain and snow wrapping at each edge of the
// window at a camera offset and standing still while the match is halted, and the snow's drift
// drawn from the shared generator.
#include "game/screens/management/frame/MenuBackdrop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/sprites/ASpriteInstance.h"
#include "runtime/ObjectManager.h"
#include "runtime/Random.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/game/support/AnimationSprites.h"

namespace game::management {
namespace {

// Menu state under which the markers test expects the markers to blink; in state 32 they show on
// every checked frame.
constexpr jint kHomeScreenState = 134;

class MenuBackdropTest : public testing::ManagementBench {
protected:
    // Each case starts with no camera record and the match running, with one particle of size 2
    // that particleAt and particle reach through index 0 alone.
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->menuState = 32;
        s->pitchCondition = 0;
        s->matchHalted = 0;
        // Stays null until camera() installs a record, so tests that don't move the particles need
        // no camera.
        s->frameRecord = nullptr;
        s->particleX = runtime::newShortArray(1);
        s->particleY = runtime::newShortArray(1);
        s->particleSize = runtime::newByteArray(1);
        (*s->particleSize)[0] = 2;
    }
    // An animated figure: fourteen animations of two frames.
    sprites::ASpriteInstance* figure() {
        // Each call makes a new instance and installs it as the menu figure, so a case never sees
        // the frame left by the one before. Two frames per animation mean an animation ends on its
        // second advance.
        auto* const instance = runtime::newObject<sprites::ASpriteInstance>(
            testing::spriteWithAnimations(std::vector<int>(14, 2), 30), 0, 0);
        block()->menuSpriteInstance = instance;
        return instance;
    }
    // Slots 5 and 6 of a ten-short frame record hold the camera's x and y, which the rain and snow
    // tests read back through the wrapped positions.
    void camera(const jint x, const jint y) {
        GameStatics* const s = block();
        s->frameRecord = runtime::newShortArray(10);
        (*s->frameRecord)[5] = static_cast<runtime::jshort>(x);
        (*s->frameRecord)[6] = static_cast<runtime::jshort>(y);
    }
    void particleAt(const jint x, const jint y) {
        (*block()->particleX)[0] = static_cast<runtime::jshort>(x);
        (*block()->particleY)[0] = static_cast<runtime::jshort>(y);
    }
    std::pair<jint, jint> particle() const {
        return {(*statics()->particleX)[0], (*statics()->particleY)[0]};
    }
};

// Animations 7, 2, 6 and 3 hand over to 12, 13, 10 and 9; 6 and 3 hand over with loops -1, the
// others with 0. Animations 4 and 11 have no successor and stop.
TEST_F(MenuBackdropTest, EndedAnimationsGoOnAlongTheChain) {
    const struct {
        jint from, to, loops;
    } cases[] = {{7, 12, 0}, {2, 13, 0}, {6, 10, -1}, {3, 9, -1}, {4, 4, 0}, {11, 11, 0}};
    for (const auto& c : cases) {
        sprites::ASpriteInstance* const instance = figure();
        instance->setAnim(c.from, 0);
        // The first advance moves frame 0 to frame 1, the last of two; the second ends the
        // animation. The loop also stops as soon as the animation has changed.
        for (int i = 0; i < 2 && instance->anim == c.from; ++i) {
            advanceBackdropAnimation();
        }
        EXPECT_EQ(instance->anim, c.to) << c.from;
        // After a hand-over the next animation is reset: frame 0, not ended, with its last frame
        // index 1 for two frames.
        if (c.to != c.from) {
            EXPECT_EQ(instance->aframe, 0) << c.from << ": the next one starts at its first frame";
            EXPECT_EQ(instance->ended, 0) << c.from;
            EXPECT_EQ(instance->loops, c.loops) << c.from;
            EXPECT_EQ(instance->lastFrame, 1) << c.from;
        } else {
            EXPECT_EQ(instance->aframe, 1) << c.from << ": held on its last frame";
        }
    }
}

TEST_F(MenuBackdropTest, KindMinusOneOrAHiddenFigureLeavesTheFigureOut) {
    GameStatics* const s = block();
    const struct {
        jint kind;
        runtime::jboolean hidden;
        bool advanced;
    } cases[] = {{-1, 0, false}, {4, 1, false}, {4, 0, true}};
    for (const auto& c : cases) {
        sprites::ASpriteInstance* const instance = figure();
        instance->setAnim(2, 0);
        s->menuAnimationKind = c.kind;
        s->menuAnimHidden = c.hidden;
        paintMenuBackdrop();
        // Painting advances the figure by one frame only when it is drawn, so a nonzero frame
        // shows the figure was painted.
        EXPECT_EQ(instance->aframe != 0, c.advanced) << c.kind << " hidden " << int{c.hidden};
    }
}

// Of the first four flag bytes only 2 and 4 show a marker; 1 and 8 show none. At home the markers
// show on frames 4 and 20 and are gone on frames 5 and 19.
TEST_F(MenuBackdropTest, MarkersShowForFlagsTwoAndFourAndBlinkAtHome) {
    GameStatics* const s = block();
    // Kind -1 leaves the figure out, so the paint records only what the markers add.
    s->menuAnimationKind = -1;
    s->markerSprite = runtime::newObject<sprites::ASprite>();
    s->progressFlags = runtime::newByteArray(9);
    (*s->progressFlags)[0] = 2;
    (*s->progressFlags)[1] = 1;
    (*s->progressFlags)[2] = 4;
    (*s->progressFlags)[3] = 8;
    // Entry i is at (100 + 10i, 200 + 10i), so entry 0 is at (100,200) and entry 2 at (120,220).
    s->menuPointerPositions = runtime::newShortArray(18);
    for (jint i = 0; i < 9; ++i) {
        (*s->menuPointerPositions)[2 * i] = static_cast<runtime::jshort>(100 + 10 * i);
        (*s->menuPointerPositions)[2 * i + 1] = static_cast<runtime::jshort>(200 + 10 * i);
    }
    // Each marker is drawn 3 right of and 1 above its position: (100,200) becomes @103,199.
    const std::vector<std::string> shown = {"sprite module 0 @103,199", "sprite module 0 @123,219"};
    const struct {
        jint state;
        runtime::jlong frame;
        std::vector<std::string> expected;
    } cases[] = {{32, 7, shown},
                 {kHomeScreenState, 4, shown},
                 {kHomeScreenState, 5, {}},
                 {kHomeScreenState, 19, {}},
                 {kHomeScreenState, 20, shown}};
    for (const auto& c : cases) {
        s->menuState = c.state;
        s->frameCount = c.frame;
        // Emptied before each paint so a case compares only its own calls.
        recorder.calls.clear();
        paintMenuBackdrop();
        EXPECT_EQ(takeMarkerCalls(), c.expected) << c.state << " frame " << c.frame;
    }
}

TEST_F(MenuBackdropTest, RainAndSnowWrapIntoTheWindowAtTheCamera) {
    GameStatics* const s = block();
    // With the camera at (100,200) the window spans 480 across from x 100 and 800 down from y 200;
    // a particle that leaves it re-enters on the far side. For example, 990 + 15 = 1005 is past
    // 1000, and 1005 - 800 = 205.
    camera(100, 200);
    // A timer this long keeps the drift from being redrawn during these cases, so the wind stays 4
    // and a flake moves 4 / 2 = 2 to the right.
    s->snowWindTimer = 100;
    s->snowWind = 4;
    const struct {
        bool rain;
        jint x, y;
        bool halted;
        jint toX, toY;
        const char* why;
    } cases[] = {
        {true, 300, 500, false, 291, 515, "a drop falls by (-9, +15)"},
        {true, 300, 990, false, 291, 205, "out at the bottom: 800 higher"},
        {true, 105, 500, false, 576, 515, "out on the left: 480 to the right"},
        {true, 300, 150, false, 291, 965, "above the window: 800 lower"},
        {true, 600, 500, false, 111, 515, "right of the window: 480 to the left"},
        {true, 300, 500, true, 300, 500, "halted: standing still"},
        {false, 300, 500, false, 302, 501, "a flake drifts by half the wind and falls by 1"},
        {false, 579, 1000, false, 101, 201, "a flake out at the bottom right"},
        {false, 300, 500, true, 300, 500, "halted: standing still"},
    };
    for (const auto& c : cases) {
        particleAt(c.x, c.y);
        // A halted match leaves both kinds of particle where they are.
        s->matchHalted = c.halted ? 1 : 0;
        if (c.rain) {
            paintRain();
        } else {
            paintSnow();
        }
        EXPECT_EQ(particle(), (std::pair<jint, jint>{c.toX, c.toY})) << c.why;
    }
}

// A second generator with the same seed yields the same numbers, so the test can work out the
// expected drift. The first number sets the timer and the second sets the wind. For example, 57
// from the first number gives 200 + 57 * 80 / 100 = 245.
TEST_F(MenuBackdropTest, TheSnowsDriftIsDrawnAnewWhenItsTimerRunsOut) {
    GameStatics* const s = block();
    for (const runtime::jlong seed : {1, 7, 53, 1234}) {
        s->gameRandom = runtime::newObject<runtime::java_util_Random>(seed);
        runtime::java_util_Random twin(seed);
        const jint first = twin.nextInt();
        const jint second = twin.nextInt();
        s->snowWindTimer = 1;
        paintSnow();
        EXPECT_EQ(s->snowWindTimer, 200 + static_cast<jint>(std::llabs(first) % 100) * 80 / 100) << seed;
        EXPECT_EQ(s->snowWind, static_cast<jint>(std::llabs(second) % 100) / 10) << seed;
        EXPECT_GE(s->snowWindTimer, 200);
        EXPECT_LE(s->snowWindTimer, 279);
        EXPECT_GE(s->snowWind, 0);
        EXPECT_LE(s->snowWind, 9);
        const jint timer = s->snowWindTimer;
        paintSnow();
        // While the timer is above 1, a paint only counts it down.
        EXPECT_EQ(s->snowWindTimer, timer - 1) << "counted down between draws";
    }
    // With no generator the timer is not counted down and nothing is redrawn, so a timer of 1
    // stays 1.
    s->gameRandom = nullptr;
    s->snowWindTimer = 1;
    s->snowWind = 3;
    paintSnow();
    EXPECT_EQ(s->snowWindTimer, 1) << "no generator yet: the drift stays";
    EXPECT_EQ(s->snowWind, 3);
}

} // namespace
} // namespace game::management
