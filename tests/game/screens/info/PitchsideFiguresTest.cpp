// The pitch-side figures: which figures are in view, the frame held at the last one, the first
// five recorded in the frame record and every one in view painted.
#include "game/screens/info/shared/PitchsideFigures.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/match/FrameRecordFormat.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteFormat.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "tests/game/support/GameResourceFixture.h"
#include "tests/support/RuntimeValues.h"
#include "tools/SpriteWriter.h"

namespace game::info {
namespace {

using namespace game::match::frame;
using runtime::jint;

constexpr jint kSquare = 30;       // the figures' frame: one filled square of 30 pixels
constexpr jint kLastFrame = 3;     // animation 0 has four frames
constexpr jint kCameraX = 1000;
constexpr jint kCameraY = 2000;

class PitchsideFiguresTest : public GameResourceFixture {
protected:
    void SetUp() override {
        GameResourceFixture::SetUp();
        GameStatics* const s = statics();
        s->frameRecord = runtime::newShortArray(kRecordCapacity);
        for (jint i = 0; i < s->frameRecord->length; ++i) {
            (*s->frameRecord)[i] = 7;
        }
        s->frameLength = kHeaderEnd;
        s->cameraX = kCameraX;
        s->cameraY = kCameraY;
        s->pitchsideFigures = runtime::newIntArray(kFigureSlots * kFigureInts);
        std::fill_n(s->pitchsideFigures->data(), s->pitchsideFigures->length, -1);
        s->sprites = runtime::newObjectArray(12);
        (*s->sprites)[kFigureSpriteSlot] = figureSprite();
        screen = core::createMutableImage(480, 800);
        graphics = screen->getGraphics();
        // Filled modules paint into the current Graphics.
        s->currentGraphics = graphics;
    }

    // Animation 0 of four frames and animation 1 of two, every frame the filled square.
    static sprites::ASprite* figureSprite() {
        tools::SpriteFile file;
        tools::SpriteModule module;
        module.marker = sprites::kModuleMarkerFilled;
        module.colour = static_cast<std::int32_t>(0xFF20C020);
        module.width = kSquare;
        module.height = kSquare;
        file.modules.push_back(module);
        file.addFrame({{0, 0, 0}}, {0, 0, kSquare, kSquare});
        file.addAnimation(std::vector<tools::AnimFrame>(kLastFrame + 1, tools::AnimFrame{0, 1}));
        file.addAnimation(std::vector<tools::AnimFrame>(2, tools::AnimFrame{0, 1}));
        auto* sprite = runtime::newObject<sprites::ASprite>();
        EXPECT_TRUE(sprite->load(testing_support::byteArrayOf(tools::spriteFileBytes(file)), 0));
        return sprite;
    }

    // Figure f: animation byte anim, frame frame, at screen position (sx, sy).
    static void place(const jint f, const jint anim, const jint frame, const jint sx, const jint sy) {
        runtime::IntArray* const figures = statics()->pitchsideFigures;
        (*figures)[kFigureInts * f] = anim;
        (*figures)[kFigureInts * f + 1] = frame;
        (*figures)[kFigureInts * f + 2] = sx + kCameraX;
        (*figures)[kFigureInts * f + 3] = sy + kCameraY;
    }
    static jint frameOf(const jint f) { return (*statics()->pitchsideFigures)[kFigureInts * f + 1]; }
    static std::vector<jint> triples() {
        std::vector<jint> words;
        for (jint i = kFirstMarkerWord; i < kFirstBallMarkWord; ++i) {
            words.push_back((*statics()->frameRecord)[i]);
        }
        return words;
    }
    bool paintedAt(const jint x, const jint y) const { return screen->row16(y)[x] != 0; }
    void clearScreen() {
        for (jint y = 0; y < screen->height; ++y) {
            std::fill_n(screen->row16(y), screen->width, 0);
        }
    }
    // One pass, after the frame's header as the match view records it.
    void paint() {
        statics()->frameLength = kHeaderEnd;
        paintPitchsideFigures(graphics);
    }

    profile::Image* screen = nullptr;
    profile::Graphics* graphics = nullptr;
};

TEST_F(PitchsideFiguresTest, AFigureIsInViewWithin20PixelsOfTheScreen) {
    // Each figure alone: recorded (and so painted and moved on) or not.
    const struct {
        jint sx;
        jint sy;
        bool inView;
    } cases[] = {{-20, 100, true}, {-21, 100, false}, {500, 100, true}, {501, 100, false},
                 {100, -20, true}, {100, -21, false}, {100, 820, true}, {100, 821, false},
                 {-20, -20, true}, {500, 820, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << ", " << c.sy);
        place(0, 0, 0, c.sx, c.sy);
        clearScreen();
        paint();
        EXPECT_EQ(triples()[2] != -1, c.inView);
        EXPECT_EQ(frameOf(0), c.inView ? 1 : 0) << "only a figure in view moves on";
        if (c.inView) {
            EXPECT_EQ(triples()[0], c.sx);
            EXPECT_EQ(triples()[1], c.sy);
        }
        EXPECT_EQ(statics()->frameLength, kFirstCommandWord);
    }
    // The square of a figure 20 pixels off the left edge shows its right ten columns.
    place(0, 0, 0, -20, 100);
    clearScreen();
    paint();
    EXPECT_TRUE(paintedAt(0, 100));
    EXPECT_TRUE(paintedAt(9, 100));
    EXPECT_FALSE(paintedAt(10, 100));
    place(0, 0, 0, -21, 100);
    clearScreen();
    paint();
    EXPECT_FALSE(paintedAt(0, 100)) << "one pixel further is not painted at all";
}

TEST_F(PitchsideFiguresTest, TheAnimationStopsAtItsLastFrame) {
    place(0, 0, 0, 10, 10);
    std::vector<jint> frames;
    for (jint i = 0; i < 5; ++i) {
        paint();
        frames.push_back(frameOf(0));
    }
    EXPECT_EQ(frames, (std::vector<jint>{1, 2, 3, 3, 3}));
    EXPECT_EQ(triples()[2], 0 + 256 * kLastFrame);
    // Animation 1 stops at animation 0's last frame too; the flip flags ride in the byte.
    place(0, 1 | (2 << 6), kLastFrame, 10, 10);
    paint();
    EXPECT_EQ(frameOf(0), kLastFrame);
    EXPECT_EQ(triples()[2], (1 | (2 << 6)) + 256 * kLastFrame);
}

TEST_F(PitchsideFiguresTest, TheFirstFiveInViewAreRecordedAndEveryOneIsPainted) {
    place(0, 0, 0, 0, 0);
    place(1, -1, 0, 40, 0); // an empty slot
    place(2, 0, 1, 80, 0);
    place(3, 0, 0, -100, 0); // out of view
    place(4, 0, 2, 120, 0);
    place(5, 0, 0, 160, 0);
    place(6, 0, 0, 200, 0);
    place(7, 0, 0, 240, 0); // the sixth in view
    paint();
    EXPECT_EQ(triples(), (std::vector<jint>{0, 0, 256, 80, 0, 512, 120, 0, 768, 160, 0, 256, 200, 0, 256}));
    for (const jint x : {0, 80, 120, 160, 200, 240}) {
        EXPECT_TRUE(paintedAt(x + 1, 1)) << x;
    }
    EXPECT_FALSE(paintedAt(41, 1)) << "an empty slot paints nothing";
    EXPECT_EQ(frameOf(7), 1) << "the sixth moves on too";
    EXPECT_EQ(frameOf(3), 0);
    EXPECT_EQ((*statics()->frameRecord)[kFirstBallMarkWord], 7) << "nothing written past the triples";
    EXPECT_EQ(statics()->frameLength, kFirstCommandWord);

    // With fewer in view the unused triples are cleared; without a Graphics nothing is painted.
    for (jint f = 1; f < kFigureSlots; ++f) {
        place(f, -1, 0, 0, 0);
    }
    clearScreen();
    statics()->frameLength = kHeaderEnd;
    paintPitchsideFigures(nullptr);
    EXPECT_EQ(triples(), (std::vector<jint>{0, 0, 512, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(paintedAt(1, 1));
}

TEST_F(PitchsideFiguresTest, WithoutItsSpriteTheFiguresAreRecordedButNotPainted) {
    (*statics()->sprites)[kFigureSpriteSlot] = nullptr;
    place(0, 0, 0, 10, 10);
    paint();
    EXPECT_FALSE(paintedAt(11, 11));
    EXPECT_EQ(triples()[0], 10);
    EXPECT_EQ(frameOf(0), 0) << "no frames to move on to";
    // No figure table, or a record too short to hold the triples: nothing happens.
    statics()->pitchsideFigures = nullptr;
    paint();
    EXPECT_EQ(triples()[2], -1);
    statics()->frameRecord = runtime::newShortArray(20);
    statics()->frameLength = 3;
    paintPitchsideFigures(graphics);
    EXPECT_EQ(statics()->frameLength, 3);
}

} // namespace
} // namespace game::info
