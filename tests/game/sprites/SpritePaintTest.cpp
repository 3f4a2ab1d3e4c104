// Sprite painting: pixel transforms, mirrored placement with XORed transforms, culling by kind
// and state, the one-shot request of bit 6, rectangles, palettes out of range.
#include <gtest/gtest.h>

#include <vector>

#include "game/sprites/SpritePainting.h"
#include "runtime/Application.h"
#include "runtime/ObjectManager.h"
#include "tests/game/sprites/PaintTestSupport.h"

namespace game::sprites::testing {
namespace {

// Adds to PaintTest one sprite file that the paint tests share and a helper for palette ink. The
// file's single 4 x 2 module has an ink column on its left and shade elsewhere, so where the ink
// column lands shows both the placement and any flip.
class SpritePaintTest : public PaintTest {
protected:
    // A 4 x 2 module: left column index 1 (ink), the rest index 2 (shade); one frame placing it
    // at (2, 0) flipped as `placed`, and a frame nesting that frame at (10, 0) with `nested`.
    tools::SpriteFile arrowFile(const int placed, const int nested,
                                const int format = kPixelFormatIndexBytes) {
        tools::SpriteFile file;
        file.flags = kFlagPixelSection;
        file.palettes = testPalettes();
        file.pixelFormat = format;
        // Index 1 (ink) only at x 0 and index 2 (shade) elsewhere, row-major over 4 x 2.
        tools::SpriteModule module = patternModule(4, 2, [](int x, int) { return x == 0 ? 1 : 2; });
        if (format != kPixelFormatIndexBytes) {
            // Other pixel formats get the same eight indices encoded, so every format must paint
            // the same picture as the index-byte one.
            module.pixels = tools::encodePixels(format, {1, 2, 2, 2, 1, 2, 2, 2}, 4);
        }
        file.modules.push_back(module);
        // Frame 0 places module 0 at (2, 0) with transform `placed`; its rectangle is 6 wide, the
        // placement 2 plus the module's 4.
        file.addFrame({{0, 2, 0, placed}}, {0, 0, 6, 2});
        // The `true` entry makes this a reference to frame 0 rather than to a module; the
        // rectangle of 16 is the offset 10 plus frame 0's 6.
        file.addFrame({{0, 10, 0, nested, true}}, {0, 0, 16, 2});
        return file;
    }
    // Palette p's ink in the screen's 16-bit colour, as pixel() reads it back; palette 0 by
    // default.
    std::uint16_t ink(const jint p = 0) const { return rgb(kInk[p]); }
};

// 3 x 2 source 0..5: rows {0 1 2} {3 4 5}.
TEST_F(SpritePaintTest, TransformPixelsReordersOncePerTransform) {
    struct Case {
        jint t;
        std::vector<jint> expected;
    };
    // Worked: t 1 reverses each row ({0 1 2} becomes {2 1 0}), t 2 swaps the rows, t 3 does both,
    // and t 4, read as 2 wide and 3 high, gives rows {3 0} {4 1} {5 2}, a quarter turn.
    const Case cases[] = {
        {1, {2, 1, 0, 5, 4, 3}}, {2, {3, 4, 5, 0, 1, 2}}, {3, {5, 4, 3, 2, 1, 0}}, {4, {3, 0, 4, 1, 5, 2}},
        {5, {5, 2, 4, 1, 3, 0}}, {6, {0, 3, 1, 4, 2, 5}}, {7, {2, 5, 1, 4, 0, 3}},
    };
    // Each element holds its own index, so an output value names the source pixel it was taken
    // from.
    runtime::IntArray* source = runtime::newIntArray(6);
    for (jint i = 0; i < 6; ++i) {
        (*source)[i] = i;
    }
    // Transform 0 hands back the source array itself, with no new array.
    EXPECT_EQ(ASprite::transformPixels(source, 3, 2, 0), source);
    for (const Case& c : cases) {
        runtime::IntArray* out = ASprite::transformPixels(source, 3, 2, c.t);
        // Every non-zero transform must give a new array and leave the source as it was for the
        // next case.
        ASSERT_NE(out, source);
        std::vector<jint> got(out->data(), out->data() + out->length);
        EXPECT_EQ(got, c.expected) << "t " << c.t;
    }
}

TEST_F(SpritePaintTest, FlipsCombineByXorAndMirrorThePlacement) {
    struct Case {
        const char* name;
        int placed;
        int caller;
        jint inkX; // where the module's left (ink) column lands
        jint shadeX;
    };
    // Worked with frame origin 100 and placement 2: plain puts the module at 102..105 with ink at
    // 102. Placed flipped keeps it there with the ink moved to 105. A caller flip mirrors the
    // placement to 100 - 2 - 4 = 94..97 with ink at 97. Both flips XOR to none, leaving the
    // placement mirrored and the ink at 94.
    const Case cases[] = {
        {"plain", 0, 0, 102, 103},
        {"placed flipped", kTransformFlipX, 0, 105, 104},
        {"caller flipped", 0, kTransformFlipX, 97, 96},
        {"both flipped: unflipped, mirrored", kTransformFlipX, kTransformFlipX, 94, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared 480 x 800 screen, so a pixel from an earlier case cannot
        // pass for this one.
        g->setColor(static_cast<jint>(kBackground));
        g->fillRect(0, 0, 480, 800);
        ASprite* sprite = loaded(20, arrowFile(c.placed, 0));
        sprite->paintFrame(g, 0, 100, 50, c.caller, 0, 0);
        EXPECT_EQ(pixel(c.inkX, 50), ink());
        // The test palette's shade is its ink with the top bit of each colour channel cleared,
        // hence the mask.
        EXPECT_EQ(pixel(c.shadeX, 50), rgb(kInk[0] & 0xFF7F7F7F));
        // The module's two rows are 50 and 51, so any paint above them means the wrong position.
        EXPECT_FALSE(anyPaint(0, 0, 480, 49));
    }
}

TEST_F(SpritePaintTest, ANestedFrameTakesTheCombinedTransform) {
    // Frame 1 nests frame 0 at (10, 0) flipped in x; frame 0 places the module at (2, 0).
    ASprite* sprite = loaded(20, arrowFile(0, kTransformFlipX));
    sprite->paintFrame(g, 1, 100, 50, 0, 0, 0);
    // Nested origin 110, flipped: module at 110 - 2 - 4 = 104, ink column on the right.
    EXPECT_EQ(pixel(107, 50), ink());
    // 104 is the nested module's left column, which holds shade once the x flip moves the ink to
    // 107.
    EXPECT_NE(pixel(104, 50), ink());
    sprite->paintFrame(g, 1, 300, 50, kTransformFlipX, 0, 0);
    // Caller flipped too: nested origin 290, unflipped module at 292.
    EXPECT_EQ(pixel(292, 50), ink());
    // 295 is the right column of the module at 292..295, shade now that the XORed flips cancel.
    EXPECT_NE(pixel(295, 50), ink());
}

// The module is stored in the run encoding, whose decoder flips as it decodes; the result must
// still show a single flip.
TEST_F(SpritePaintTest, TheRunEncodingsFlipIsNotAppliedTwice) {
    ASprite* sprite = loaded(20, arrowFile(0, 0, kPixelFormatIndexRuns));
    sprite->paintModule(g, 0, 100, 50, kTransformFlipX);
    EXPECT_EQ(pixel(103, 50), ink()) << "flipped once: ink on the right";
    // The left column at 100 would hold the ink if the flip had been applied twice and so undone.
    EXPECT_NE(pixel(100, 50), ink());
    sprite->paintModule(g, 0, 200, 50, kTransformFlipX | kTransformFlipY);
    // With both flips the ink is in the right column of the second row; both rows hold the same
    // indices, so this checks the x flip only.
    EXPECT_EQ(pixel(203, 51), ink());
}

TEST_F(SpritePaintTest, AnimationFramesMirrorTheirOffsetsAroundTheHotSpot) {
    tools::SpriteFile file = arrowFile(0, 0);
    // Both animation frames show frame 0: the first offset by (5, 3), the second by (-4, 0) with
    // its own x flip.
    file.addAnimation({{0, 1, 5, 3, 0}, {0, 1, -4, 0, kTransformFlipX}});
    ASprite* sprite = loaded(20, file);
    sprite->paintAnimFrame(g, 0, 0, 100, 100, 0, 0, 0);
    EXPECT_EQ(pixel(107, 103), ink()) << "offset (5, 3) + placement 2";
    sprite->paintAnimFrame(g, 0, 0, 200, 100, kTransformFlipX, 0, 0);
    EXPECT_EQ(pixel(192, 103), ink()) << "x flipped: frame at 195, module at 195 - 2 - 4";
    sprite->paintAnimFrame(g, 0, 1, 300, 200, 0, 0, 0);
    EXPECT_EQ(pixel(293, 200), ink()) << "the frame's own flip: origin 296, module 290..293";
    sprite->paintAnimFrame(g, 0, 5, 300, 300, 0, 0, 0);
    // Frame 5 of animation 0 and animation 3 are both out of range, and neither may paint.
    sprite->paintAnimFrame(g, 3, 0, 300, 300, 0, 0, 0);
    EXPECT_FALSE(anyPaint(280, 290, 40, 20));
    EXPECT_TRUE(logMentions("no frame 5 of animation 0"));
}

TEST_F(SpritePaintTest, CullingDependsOnKindAndOnTheMatch) {
    // Kind 0 paints with the kit palettes; give row 0 the test palette.
    statics()->composedPalettes = runtime::newObjectArray(1, runtime::kIntArray);
    runtime::IntArray* row = runtime::newIntArray(4);
    for (jint i = 0; i < 4; ++i) {
        (*row)[i] = static_cast<jint>(testPalettes()[0][i]);
    }
    (*statics()->composedPalettes)[0] = row;
    struct Case {
        jint kind;
        jint topState;
        jint y;
        bool drawn;
    };
    // Kind 0 in state 4 (the match) hides y 820 and y 15 but draws 810 and 16; the same kind in
    // state 2 draws them all. Kind 10 is culled at 810 and -3 in any state but drawn at 15 and -2.
    const Case cases[] = {
        // Kinds 0-8 cull against the match view's band (18..818), only in the match (state 4).
        {0, 2, 820, true},
        {0, 4, 820, false},
        {0, 4, 810, true},
        {0, 4, 15, false},
        {0, 2, 15, true},
        {0, 4, 16, true},
        // Later kinds cull against the screen, in every state.
        {10, 2, 810, false},
        {10, 4, 15, true},
        {10, 4, -2, true},
        {10, 2, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " state " << c.topState << " y " << c.y);
        ASprite* sprite = loaded(c.kind, arrowFile(0, 0));
        statics()->topState = c.topState;
        // Shifting the origin by 40 - y moves whatever is drawn to rows 40..41, so a single fixed
        // box checks every case; the next translate undoes it.
        g->translate(0, 40 - c.y); // the module's top row shows at y 40
        sprite->paintModule(g, 0, 100, c.y, 0);
        g->translate(0, c.y - 40);
        // The box spans x 100..103 and y 38..41, which covers the 4 x 2 module plus two rows above
        // it.
        const bool drawn = anyPaint(100, 38, 4, 4);
        EXPECT_EQ(drawn, c.drawn);
        g->setColor(static_cast<jint>(kBackground));
        g->fillRect(0, 0, 480, 800);
    }
    // Left and right edges: a module ending at x -1 or starting at 480 is skipped before decoding.
    ASprite* sprite = loaded(10, arrowFile(0, 0));
    // A one-element work array; the check below counts on a decode leaving it some other length.
    statics()->paletteWork = runtime::newIntArray(1);
    // At x -5 the 4-wide module lies wholly left of the screen.
    sprite->paintModule(g, 0, -5, 100, 0);
    // x 480 is the first column past the 480-wide screen.
    sprite->paintModule(g, 0, 480, 100, 0);
    EXPECT_EQ(statics()->paletteWork->length, 1) << "nothing was decoded";
}

TEST_F(SpritePaintTest, BitSixHidesModule74OfTheKitSpriteForOneCall) {
    tools::SpriteFile file;
    file.flags = kFlagPixelSection;
    file.palettes = testPalettes();
    // 75 modules, so module 74 exists; every one is 2 x 2 in index 1.
    for (int m = 0; m < 75; ++m) {
        file.modules.push_back(patternModule(2, 2, [](int, int) { return 1; }));
    }
    // Frame 0 places module 74 at (0, 0) and module 0 at (4, 0), so the pixels at x 100 and x 104
    // tell the two apart.
    file.addFrame({{74, 0, 0}, {0, 4, 0}}, {0, 0, 6, 2});
    ASprite* sprite = loaded(1, file);
    statics()->composedPalettes = runtime::newObjectArray(1, runtime::kIntArray);
    (*statics()->composedPalettes)[0] = runtime::newIntArray(4);
    (*static_cast<runtime::IntArray*>((*statics()->composedPalettes)[0]))[1] = static_cast<jint>(kInk[1]);
    // Before the match set-up there is no stand-in image: module 74 draws nothing, safely.
    sprite->paintFrame(g, 0, 100, 100, 0, 0, 0);
    // specialModuleImages is not set yet, and module 74 leaves its pixels untouched.
    EXPECT_TRUE(isBackground(100, 100));
    EXPECT_EQ(pixel(104, 100), ink(1));
    runtime::IntArray* red = runtime::newIntArray(4);
    for (jint i = 0; i < 4; ++i) {
        (*red)[i] = static_cast<jint>(kInk[3]);
    }
    // Only slot 74 of the 75 is filled.
    statics()->specialModuleImages = runtime::newObjectArray(75, runtime::kImage);
    (*statics()->specialModuleImages)[74] = profile::Image::createRGBImage(red, 2, 2, 0);
    // 64 is bit 6 with palette number 0.
    sprite->currentPalette = 64;
    sprite->paintFrame(g, 0, 200, 100, 0, 0, 0);
    EXPECT_TRUE(isBackground(200, 100)) << "hidden for this call";
    EXPECT_EQ(pixel(204, 100), ink(1));
    // The palette is put back to 0 after the call, so the hiding lasts a single call.
    EXPECT_EQ(sprite->currentPalette, 0);
    sprite->paintFrame(g, 0, 300, 100, 0, 0, 0);
    EXPECT_EQ(pixel(300, 100), ink(3)) << "the next call draws the stand-in";
    // Painted directly, a module does not read bit 6 as part of the palette number.
    sprite->currentPalette = 64;
    sprite->paintModule(g, 0, 400, 100, 0);
    // paintModule with 64 still draws module 0 in palette 0's ink at index 1.
    EXPECT_EQ(pixel(400, 100), ink(1));
}

TEST_F(SpritePaintTest, CachedImagesDrawEveryTransformAsTheDecodedPixels) {
    // The same 4 x 2 module: painted from cached images (drawImage / drawRegion by code) and
    // decoded (transformPixels) must give the same picture for each of the eight transforms.
    ASprite* decoded = loaded(20, arrowFile(0, 0));
    ASprite* cached = loaded(20, arrowFile(0, 0));
    // Caches module images for palette 0; `decoded` keeps no cache, so it paints through
    // transformPixels.
    cached->buildModuleImages(0, 0, -1, -1);
    ASSERT_NE(cached->moduleImages, nullptr);
    // Every transform code 0..7, each pair painted 10 rows below the previous pair.
    for (jint t = 0; t < 8; ++t) {
        SCOPED_TRACE(::testing::Message() << "transform " << t);
        decoded->paintModule(g, 0, 100, 100 + t * 10, t);
        cached->paintModule(g, 0, 200, 100 + t * 10, t);
        // A 6 x 6 box holds both the 4 x 2 and the rotated 2 x 4 shapes with room to spare.
        for (jint y = 0; y < 6; ++y) {
            for (jint x = 0; x < 6; ++x) {
                EXPECT_EQ(pixel(200 + x, 100 + t * 10 + y), pixel(100 + x, 100 + t * 10 + y))
                    << x << "," << y;
            }
        }
    }
    EXPECT_EQ(pixel(100, 100), ink()) << "plain: ink column on the left";
    EXPECT_EQ(pixel(103, 110), ink()) << "x flip: ink column on the right";
    EXPECT_EQ(pixel(100, 140), ink()) << "rotated (code 5): 2 wide, 4 high, ink row on top";
    // The rotated module fills rows 140..143, so row 144 must be empty.
    EXPECT_TRUE(isBackground(100, 144));
}

TEST_F(SpritePaintTest, AnUnseenTargetGetsNoPixelAndNoModuleDecoded) {
    // A headless screen nobody reads: neither a decoded nor a cached module paints, in any
    // transform, and nothing is decoded or transformed for it (no object made).
    ASprite* decoded = loaded(20, arrowFile(0, 0));
    ASprite* cached = loaded(20, arrowFile(0, 0));
    cached->buildModuleImages(0, 0, -1, -1);
    ASSERT_NE(cached->moduleImages, nullptr);
    // The object manager's count shows whether any object, such as a decoded or transformed pixel
    // array, was made.
    const runtime::ObjectManager* const objects = runtime::Application::getInstance()->getObjectManager();
    g->unseen = true;
    const jint before = objects->count;
    for (jint t = 0; t < 8; ++t) {
        decoded->paintModule(g, 0, 100, 100 + t * 10, t);
        cached->paintModule(g, 0, 200, 100 + t * 10, t);
        decoded->paintFrame(g, 0, 300, 100 + t * 10, t, 0, 0);
    }
    // Twenty-four paints, and not one object made.
    EXPECT_EQ(objects->count, before);
    EXPECT_FALSE(anyPaint(0, 0, 480, 800));
    g->unseen = false;
    // Once unseen is cleared, both painting paths must work again.
    decoded->paintModule(g, 0, 100, 100, kTransformFlipX);
    cached->paintModule(g, 0, 200, 100, 0);
    EXPECT_EQ(pixel(103, 100), ink()) << "seen again: the decoded module paints";
    EXPECT_EQ(pixel(200, 100), ink()) << "seen again: the cached module paints";
}

TEST_F(SpritePaintTest, APngSheetShowsTheModuleThroughTheClipAndFlipsOnlyInX) {
    // A 6 x 4 sheet: columns 0-2 are module 0 (ink, shade, shade), 3-5 module 1 (all shade).
    tools::SpriteFile file;
    // With these flags each module is a rectangle of one PNG sheet rather than its own pixel data.
    file.flags = kFlagModulePositions | kFlagPngSheet;
    tools::SpriteModule left;
    left.width = 3;
    left.height = 4;
    tools::SpriteModule right = left;
    // Module 1 is the same 3 x 4 shape, starting at sheet column 3.
    right.x = 3;
    file.modules = {left, right};
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < 4; ++y) {
        // Every row has index 1 only in column 0, so module 0 has a single ink column and module 1
        // is all shade.
        for (const std::uint8_t index : {1, 2, 2, 2, 2, 2}) {
            indices.push_back(index);
        }
    }
    // The sheet is built from the test palettes; palette 9 below has no sheet.
    file.pngSection = tools::pngSheetSection(6, 4, indices, testPalettes());
    file.addFrame({{0, 0, 0}}, {0, 0, 3, 4});
    ASprite* sprite = loaded(12, file);
    const std::uint16_t shade = rgb(kInk[0] & 0xFF7F7F7F);
    sprite->paintModule(g, 0, 100, 100, 0);
    EXPECT_EQ(pixel(100, 100), ink());
    EXPECT_EQ(pixel(102, 103), shade);
    EXPECT_TRUE(isBackground(103, 100)) << "the clip keeps the rest of the sheet out";
    EXPECT_TRUE(isBackground(99, 100));
    // All three transform bits set; only the x flip is honoured, so the ink column moves to 202
    // and stays upright.
    sprite->paintModule(g, 0, 200, 100, kTransformFlipX | kTransformFlipY | kTransformRotate);
    EXPECT_EQ(pixel(202, 100), ink()) << "flipped in x; y flip and rotation ignored";
    EXPECT_EQ(pixel(202, 103), ink());
    EXPECT_EQ(pixel(200, 100), shade);
    // 203 is just past the 3-wide module.
    EXPECT_TRUE(isBackground(203, 100));
    sprite->currentPalette = 2;
    sprite->paintModule(g, 1, 300, 100, 0);
    EXPECT_EQ(pixel(300, 100), rgb(kInk[2] & 0xFF7F7F7F)) << "module 1 in palette 2";
    // 299 is the column before module 1; its sheet neighbour, module 0, must stay clipped out.
    EXPECT_TRUE(isBackground(299, 100));
    // The fill at (400, 400) then shows that painting a module leaves the clip covering the whole
    // screen.
    sprite->paintModule(g, 0, 0, 0, 0);
    EXPECT_EQ(pixel(400, 400), rgb(kBackground));
    g->setColor(0xFFFFFF);
    g->fillRect(400, 400, 2, 2);
    EXPECT_NE(pixel(400, 400), rgb(kBackground)) << "the clip is the whole screen again";
    sprite->currentPalette = 9;
    sprite->paintModule(g, 0, 100, 200, 0);
    EXPECT_FALSE(anyPaint(95, 195, 10, 10)) << "a palette without a sheet paints nothing";
}

TEST_F(SpritePaintTest, ThePitchTrailDrawsTheStandInWithItsFlips) {
    // Kind 0 module 331 draws specialModuleImages[74] while pitchCondition is 1 or 2.
    tools::SpriteFile file;
    file.flags = kFlagPixelSection;
    file.palettes = testPalettes();
    // 332 modules so that module 331 exists; each is 3 x 2 with an ink left column.
    for (int m = 0; m < 332; ++m) {
        file.modules.push_back(patternModule(3, 2, [](int x, int) { return x == 0 ? 1 : 2; }));
    }
    file.addFrame({{331, 0, 0}}, {0, 0, 3, 2});
    ASprite* sprite = loaded(0, file);
    statics()->composedPalettes = runtime::newObjectArray(1, runtime::kIntArray);
    runtime::IntArray* row = runtime::newIntArray(4);
    for (jint i = 0; i < 4; ++i) {
        (*row)[i] = static_cast<jint>(testPalettes()[0][i]);
    }
    (*statics()->composedPalettes)[0] = row;
    // Stand-in: 3 x 2, red on the left column, green elsewhere.
    runtime::IntArray* standIn = runtime::newIntArray(6);
    // i % 3 == 0 picks column 0 of each 3-wide row: red there, green elsewhere.
    for (jint i = 0; i < 6; ++i) {
        (*standIn)[i] = static_cast<jint>(i % 3 == 0 ? kInk[3] : kInk[4]);
    }
    statics()->specialModuleImages = runtime::newObjectArray(75, runtime::kImage);
    (*statics()->specialModuleImages)[74] = profile::Image::createRGBImage(standIn, 3, 2, 0);
    struct Case {
        jint condition;
        jint transform;
        jint redX; // where the left (red or ink) column lands from x 100
        std::uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, 100, kInk[0]},
        {0, kTransformFlipX, 100, kInk[0]}, // kit pixels flip only in the run encoding's decoder
        {1, 0, 100, kInk[3]},
        {2, kTransformFlipX, 102, kInk[3]},
        {2, kTransformFlipX | kTransformRotate, 102, kInk[3]}, // rotation ignored
        {3, 0, 100, kInk[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "condition " << c.condition << " transform " << c.transform);
        g->setColor(static_cast<jint>(kBackground));
        g->fillRect(0, 0, 480, 800);
        statics()->pitchCondition = c.condition;
        sprite->paintModule(g, 331, 100, 100, c.transform);
        EXPECT_EQ(pixel(c.redX, 100), rgb(c.colour));
        EXPECT_EQ(pixel(101, 101),
                  rgb(c.condition == 1 || c.condition == 2 ? kInk[4] : (kInk[0] & 0xFF7F7F7F)));
    }
    // A kit palette the match set-up did not make draws nothing.
    g->setColor(static_cast<jint>(kBackground));
    g->fillRect(0, 0, 480, 800);
    statics()->pitchCondition = 0;
    // Only row 0 of the composed table exists, and neither 65 nor -1 selects it.
    sprite->currentPalette = 65;
    sprite->paintModule(g, 331, 100, 100, 0);
    sprite->currentPalette = -1;
    sprite->paintModule(g, 331, 100, 100, 0);
    EXPECT_FALSE(anyPaint(95, 95, 10, 10));
}

TEST_F(SpritePaintTest, FilledRectanglesAlwaysDrawIntoTheCurrentGraphics) {
    tools::SpriteFile file;
    tools::SpriteModule filled;
    // A 3 x 2 module drawn as a solid rectangle in palette 4's ink; the copy below is an outline
    // in palette 3's ink.
    filled.marker = kModuleMarkerFilled;
    filled.colour = static_cast<std::int32_t>(kInk[4]);
    filled.width = 3;
    filled.height = 2;
    tools::SpriteModule outline = filled;
    outline.marker = kModuleMarkerOutline;
    outline.colour = static_cast<std::int32_t>(kInk[3]);
    file.modules = {filled, outline};
    // The fill is placed at (0, 0) and the outline at (10, 0).
    file.addFrame({{0, 0, 0}, {1, 10, 0}}, {0, 0, 14, 3});
    ASprite* sprite = loaded(20, file);
    profile::Image* other = runtime::newObject<profile::Image>();
    // A separate 32 x 8 RGB565 image, so paint that went to it can be told from paint that reached
    // the test screen.
    other->initBuffer(32, 8, profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
    profile::Graphics* otherGraphics = other->getGraphics();
    sprite->paintFrame(otherGraphics, 0, 2, 2, 0, 0, 0);
    // pixel() reads the test screen, so the fill drew there even though another Graphics was
    // passed.
    EXPECT_EQ(pixel(2, 2), ink(4)) << "the fill went to currentGraphics";
    // The other image stays 0 where the fill would have been.
    EXPECT_EQ(other->row16(2)[2], 0);
    EXPECT_EQ(other->row16(2)[12], ink(3)) << "the outline went to the Graphics passed";
    EXPECT_TRUE(isBackground(12, 2));
}

TEST_F(SpritePaintTest, BadNumbersAndPalettesPaintNothing) {
    ASprite* sprite = loaded(20, arrowFile(0, 0));
    // Palette 9 is past the test palettes and -3 is negative; neither may paint.
    sprite->currentPalette = 9;
    sprite->paintFrame(g, 0, 100, 100, 0, 0, 0);
    sprite->currentPalette = -3;
    sprite->paintFrame(g, 0, 100, 100, 0, 0, 0);
    sprite->currentPalette = 0;
    // Only frames 0 and 1 and module 0 exist, and frame 0 places a single module, so entry 4 is
    // out of range.
    sprite->paintFrame(g, 7, 100, 100, 0, 0, 0);
    sprite->paintModule(g, 3, 100, 100, 0);
    sprite->paintFrameModule(g, 0, 4, 100, 100, 0, 0, 0);
    EXPECT_FALSE(anyPaint(90, 90, 30, 30));
    EXPECT_TRUE(logMentions("no frame 7"));
    EXPECT_TRUE(logMentions("no module 3"));
    // A sprite that was never loaded has no tables, and both paint calls must return without
    // painting.
    ASprite* empty = newSprite(20);
    empty->paintFrame(g, 0, 0, 0, 0, 0, 0);
    empty->paintAnimFrame(g, 0, 0, 0, 0, 0, 0, 0);
}

TEST_F(SpritePaintTest, PaletteHelpersSetThePaletteOnlyForTheFirstKinds) {
    ASprite* low = loaded(3, arrowFile(0, 0));
    ASprite* high = loaded(20, arrowFile(0, 0));
    // A 10 x 10 clip that would hide x 97; the helper is expected to reset it.
    g->setClip(0, 0, 10, 10);
    // Frame 0 flipped about x 100 puts the module at 94..97 with the ink at 97.
    paintFrameFlipped(low, g, 100, 100, 1, 0, 0, 2);
    EXPECT_EQ(low->currentPalette, 2);
    EXPECT_EQ(pixel(97, 100), ink(2)) << "clip reset, flipped in x, palette 2";
    paintAnimFrameWithPalette(high, g, 0, 0, 0, 0, 0, 2);
    // Kind 20 is not one of the kinds the helper sets a palette for, so currentPalette stays 0.
    EXPECT_EQ(high->currentPalette, 0);
}

} // namespace
} // namespace game::sprites::testing
