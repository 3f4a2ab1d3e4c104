// The drawing primitives over plain pixel memory: colour arithmetic, clipping, lines, arcs,
// triangles, region transforms, ARGB arrays, and that no call writes outside its target.
#include "profile/Painter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "PixelTestSupport.h"
#include "tests/runtime/LogCapture.h"

namespace profile {
namespace {

using runtime::LogCapture;
using test::OwnedSurface;
using Pixels = std::vector<std::uint16_t>;

// In RGB565 the top five bits hold red, so 0xF800 is full red with green and blue at zero.
constexpr std::uint16_t kRed = 0xF800;
// Every field is at its maximum, so this is white, and it is nonzero wherever it is drawn.
constexpr std::uint16_t kWhite = 0xFFFF;

// Bundles a surface with a painter attached to it. The surface is declared first, so it is built
// before the constructor body attaches the painter, and it is destroyed after the painter.
struct Drawing {
    // The pixel type defaults to RGB565; tests pass ARGB4444 when they need a translucent target.
    explicit Drawing(const jint w, const jint h, const jint type = kPixelRgb565) : surface(w, h, type) {
        painter.attach(&surface);
    }
    OwnedSurface surface;
    Painter painter;
};

// The set pixels of a surface as text rows ('#' set, '.' clear), for readable expectations.
std::vector<std::string> shape(const OwnedSurface& surface) {
    // Builds one string per row, top row first, so an expectation reads like a picture of the
    // surface.
    std::vector<std::string> rows;
    for (jint y = 0; y < surface.height; ++y) {
        std::string row;
        for (jint x = 0; x < surface.width; ++x) {
            // Any nonzero value counts as set. A blend that ends at exactly 0 therefore reads as
            // clear.
            row += surface.at(x, y) != 0 ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The conversions between 32-bit ARGB and the two 16-bit layouts, and the row stride of 16-bit
// pixels.
TEST(Pixels, ColourConversions) {
    EXPECT_EQ(toRgb565(0xFFFFFFFF), 0xFFFF);
    EXPECT_EQ(toRgb565(0x00FF00FF), kKeyColour);
    // Alpha 0x12 is dropped. Red 0x34 >> 3 = 6, green 0x56 >> 2 = 21 and blue 0x78 >> 3 = 15 give
    // 6 << 11 | 21 << 5 | 15 = 0x32AF.
    EXPECT_EQ(toRgb565(0x12345678), (0x34 >> 3) << 11 | (0x56 >> 2) << 5 | (0x78 >> 3));
    // The top nibble of each byte survives: 8, A, C and E give 0x8ACE.
    EXPECT_EQ(toArgb4444(0x89ABCDEF), 0x8ACE);
    // Every RGB565 value must come back unchanged through ARGB, so the expansion keeps every bit
    // of each field. ASSERT stops at the first mismatch instead of reporting thousands.
    for (std::uint32_t pixel = 0; pixel < 0x10000; ++pixel) {
        ASSERT_EQ(toRgb565(rgb565ToArgb(static_cast<std::uint16_t>(pixel))), pixel);
    }
    // Three pixels take 6 bytes, yet the expected stride is 8, so short rows are padded. 480
    // pixels give exactly 960 bytes with no padding.
    EXPECT_EQ(stride16(3), 8);
    EXPECT_EQ(stride16(480), 960);
}

// The result is computed when the table is built; the name labels a failing comparison.
struct BlendCase {
    const char* name;
    std::uint16_t result;
    std::uint16_t expected;
};

TEST(Pixels, Blends) {
    // A worked case, "fields 255 down floors": red moves by (0 - 31) * 255 = -7905, and >> 8 on
    // that negative value rounds down to -31, so red lands on 0 rather than 1. Green likewise
    // gives -16065 >> 8 = -63.
    const BlendCase cases[] = {
        // Fills keep (256 - a) / 256 of each field and add the channel times a, each part truncated.
        {"fill a=0 keeps", blendFill(0x1234, 0xFFFFFF, 0), 0x1234},
        {"fill half white on black", blendFill(0, 0xFFFFFF, 128), 15 << 11 | 31 << 5 | 15},
        {"fill 254 white on black", blendFill(0, 0xFFFFFF, 254), 31 << 11 | 63 << 5 | 31},
        {"fill half black on white", blendFill(0xFFFF, 0, 128), 15 << 11 | 31 << 5 | 15},
        // Lines and ARGB arrays move each field by (new - old) * a >> 8.
        {"fields a=0 keeps", blendFields(0x1234, 0xFFFF, 0), 0x1234},
        {"fields half up", blendFields(0, 0xFFFF, 128), 15 << 11 | 31 << 5 | 15},
        {"fields half down", blendFields(0xFFFF, 0, 128), 15 << 11 | 31 << 5 | 15},
        {"fields 255 down floors", blendFields(0xFFFF, 0, 255), 0},
        // ARGB4444 over RGB565: alpha (p >> 12) * 17, fields masked after the add.
        {"4444 clear keeps", blend4444(0x1234, 0x0FFF), 0x1234},
        {"4444 opaque white on black", blend4444(0, 0xFFFF), 0xE800 | 0x0760 | 0x1D}, // 255/256 of each
        {"4444 opaque black on white", blend4444(0xFFFF, 0xF000), 0},
        {"4444 half red on black", blend4444(0, 0x8F00), 0x7800},
    };
    // Comparing after the whole table is built lets each failure name its own case.
    for (const BlendCase& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

// Writes a 2-row block into the middle of a 3 x 40 buffer and checks that every other element
// keeps its fill value.
TEST(Pixels, FillRect16StoresEveryPixelAtAnyAlignment) {
    // Collects the log lines written while it is in scope.
    LogCapture log;
    // Starts at every alignment and widths around the 8-pixel step; neighbours stay untouched.
    alignas(16) std::uint16_t buffer[3 * 40];
    for (jint start = 0; start < 4; ++start) {
        for (jint width = 0; width <= 19; ++width) {
            // Refilled on every pass, so a stray write from an earlier width cannot hide a later
            // one.
            std::fill(std::begin(buffer), std::end(buffer), 0x1111);
            std::uint16_t* first = buffer + 40 + start;
            // The buffer is 16-byte aligned, so even starts land on 4-byte boundaries and odd ones
            // do not. Both kinds of address are exercised.
            const bool aligned = (reinterpret_cast<std::uintptr_t>(first) & 3) == 0;
            EXPECT_EQ(aligned, start % 2 == 0);
            fillRect16(first, 40, width, 2, 0xABCD);
            for (jint i = 0; i < 3 * 40; ++i) {
                // Elements 0 to 39 give row -1, which must stay 0x1111. Elements 40 to 119 give
                // rows 0 and 1 of the fill.
                const jint row = i / 40 - 1;
                const jint column = i % 40 - start;
                const bool inside = row >= 0 && row < 2 && column >= 0 && column < width;
                ASSERT_EQ(buffer[i], inside ? 0xABCD : 0x1111) << start << " " << width << " " << i;
            }
        }
    }
    // Width 0 and every other valid call log nothing.
    EXPECT_TRUE(log.lines.empty());
    // The width is valid and only the height is 0, so the single expected log line names the
    // height.
    fillRect16(buffer, 40, 4, 0, 0);
    EXPECT_TRUE(log.contains("FillRect16 h > 0"));
}

// A new painter's colour is 0, whose alpha is 0, so fills and lines leave the zeroed surface as it
// was.
TEST(Painter, NewPainterDrawsInvisibly) {
    Drawing d(4, 4);
    EXPECT_EQ(d.painter.colour, 0);
    d.painter.fillRect(0, 0, 4, 4);
    d.painter.drawLine(0, 0, 3, 3);
    EXPECT_EQ(d.surface.visible(), Pixels(16, 0));
}

// setColor forces alpha to 0xFF: 0x00123456 becomes 0xFF123456. setColorRGB packs the three
// channels the same way.
TEST(Painter, Colours) {
    LogCapture log;
    Painter painter;
    painter.setColor(0x00123456);
    EXPECT_EQ(static_cast<std::uint32_t>(painter.colour), 0xFF123456u);
    painter.setColorRGB(0x12, 0x34, 0x56);
    EXPECT_EQ(static_cast<std::uint32_t>(painter.colour), 0xFF123456u);
    EXPECT_TRUE(log.lines.empty());
    // Red 256 and blue -1 are out of 0 to 255 and are each logged by channel; green 0 is in range
    // and is not logged.
    painter.setColorRGB(256, 0, -1);
    EXPECT_TRUE(log.contains("setColor r"));
    EXPECT_FALSE(log.contains("setColor g"));
    EXPECT_TRUE(log.contains("setColor b"));
    EXPECT_EQ(static_cast<std::uint32_t>(painter.colour) >> 24, 0xFFu) << "set anyway, opaque";
}

// The clip fields are absolute corners with exclusive ends. Arguments are translated first and
// then limited to the target.
TEST(Painter, ClipIsLimitedToTheTarget) {
    Drawing d(480, 800);
    Painter& p = d.painter;
    // A clip larger than the 480 x 800 target is cut down to 0, 0, 480, 800.
    p.setClip(-10, -10, 1000, 1000);
    EXPECT_EQ(std::vector<jint>({p.clipX1, p.clipY1, p.clipX2, p.clipY2}), std::vector<jint>({0, 0, 480, 800}));
    p.translate(5, 7);
    // After translate(5, 7) the clip starts at 15, 17 and ends at 15 + 20 = 35 and 17 + 30 = 47.
    p.setClip(10, 10, 20, 30);
    EXPECT_EQ(std::vector<jint>({p.clipX1, p.clipY1, p.clipX2, p.clipY2}), std::vector<jint>({15, 17, 35, 47}));
    // Translated, this rectangle spans x 5 to 105 and y 27 to 32. Intersected with 15 to 35 and 17
    // to 47, it leaves 15 to 35 and 27 to 32.
    p.clipRect(0, 20, 100, 5);
    EXPECT_EQ(std::vector<jint>({p.clipX1, p.clipY1, p.clipX2, p.clipY2}), std::vector<jint>({15, 27, 35, 32}));
    // clipRect only intersects, so a huge rectangle leaves the clip as it was.
    p.clipRect(-100, -100, 1000, 1000);
    EXPECT_EQ(std::vector<jint>({p.clipX1, p.clipY1, p.clipX2, p.clipY2}), std::vector<jint>({15, 27, 35, 32}));
    EXPECT_EQ(p.getTranslateX(), 5);
    EXPECT_EQ(p.getTranslateY(), 7);
}

// Each case gives the clip as x, y, width, height, the translation, the fillRect arguments and the
// expected picture.
struct FillCase {
    const char* name;
    jint clip[4];
    jint translate[2];
    jint rect[4];
    std::vector<std::string> expected;
};

TEST(Painter, FillRectClipsAndTranslates) {
    // In "huge size", 4 + INT_MAX does not fit in a jint, yet the expected fill stops at the clip
    // edge instead of vanishing. In "ending left of the clip", INT_MIN + INT_MAX = -1, so nothing
    // shows. In "far left start", -(1 << 30) + INT_MAX is about 2^30 - 1, so row 3 fills
    // completely.
    const FillCase cases[] = {
        {"inside", {0, 0, 6, 4}, {0, 0}, {1, 1, 2, 2}, {"......", ".##...", ".##...", "......"}},
        {"reaching the clip's left edge draws nothing", {3, 0, 3, 4}, {0, 0}, {0, 0, 3, 4},
         {"......", "......", "......", "......"}},
        {"crossing the clip", {2, 1, 3, 2}, {0, 0}, {0, 0, 6, 4}, {"......", "..###.", "..###.", "......"}},
        {"translated", {0, 0, 6, 4}, {2, 1}, {0, 0, 1, 3}, {"......", "..#...", "..#...", "..#..."}},
        {"negative size", {0, 0, 6, 4}, {0, 0}, {3, 3, -2, -2}, {"......", "......", "......", "......"}},
        {"huge size", {0, 0, 6, 4}, {0, 0}, {4, 2, INT_MAX, INT_MAX}, {"......", "......", "....##", "....##"}},
        {"ending left of the clip", {0, 0, 6, 4}, {0, 0}, {INT_MIN, 3, INT_MAX, 1}, {"......", "......", "......", "......"}},
        {"far left start", {0, 0, 6, 4}, {0, 0}, {-(1 << 30), 3, INT_MAX, 1}, {"......", "......", "......", "######"}},
    };
    for (const FillCase& c : cases) {
        // A fresh drawing for each case, so no pixel carries over between cases.
        Drawing d(6, 4);
        d.painter.setClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        d.painter.translate(c.translate[0], c.translate[1]);
        // Opaque white, so every pixel the fill touches reads as set in shape.
        d.painter.setColor(0xFFFFFF);
        d.painter.fillRect(c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
        EXPECT_EQ(shape(d.surface), c.expected) << c.name;
    }
}

// A translucent fill blends with each pixel: the white pixel moves by blendFill, and the black one
// stays black.
TEST(Painter, TranslucentFillBlends) {
    Drawing d(2, 1);
    d.surface.at(0, 0) = 0xFFFF;
    // Assigned directly, because setColor would force alpha back to 0xFF, as the Colours test
    // shows.
    d.painter.colour = static_cast<jint>(0x80000000u); // half-transparent black
    d.painter.fillRect(0, 0, 2, 1);
    EXPECT_EQ(d.surface.at(0, 0), blendFill(0xFFFF, 0, 0x80));
    EXPECT_EQ(d.surface.at(1, 0), 0);
}

struct LineCase {
    const char* name;
    jint from[2];
    jint to[2];
    std::vector<std::string> expected;
};

TEST(Painter, LinesIncludeBothEnds) {
    // Both end points are drawn. In "far outside", dx equals dy, so the clipped part is the
    // diagonal through (0, 0) to (3, 3), even though the full deltas overflow a jint.
    const LineCase cases[] = {
        {"horizontal", {1, 1}, {4, 1}, {"......", ".####.", "......", "......"}},
        {"vertical upwards", {2, 3}, {2, 0}, {"..#...", "..#...", "..#...", "..#..."}},
        {"one pixel", {5, 3}, {5, 3}, {"......", "......", "......", ".....#"}},
        {"shallow", {0, 0}, {5, 2}, {"##....", "..##..", "....##", "......"}},
        {"steep", {0, 0}, {1, 3}, {"#.....", "#.....", ".#....", ".#...."}},
        {"clipped at both ends", {-3, 2}, {9, 2}, {"......", "......", "######", "......"}},
        {"outside", {-3, -1}, {9, -1}, {"......", "......", "......", "......"}},
        {"far outside", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {"#.....", ".#....", "..#...", "...#.."}},
    };
    for (const LineCase& c : cases) {
        Drawing d(6, 4);
        d.painter.setColor(0xFFFFFF);
        d.painter.drawLine(c.from[0], c.from[1], c.to[0], c.to[1]);
        EXPECT_EQ(shape(d.surface), c.expected) << c.name;
    }
}

TEST(Painter, ClippedLinesStayOnTheirLine) {
    // A line cut by the clip draws only inside the clip and near the whole line: the cut points
    // come from truncating division, so a pixel may sit one step off it, never further. With
    // both ends inside, nothing is cut and the pixels are the same.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a failing round reproduces on every run.
    for (int round = 0; round < 400; ++round) {
        // random() % 40 - 10 gives -10 to 29 around the 20 x 20 surface, so ends fall inside,
        // outside and past both sides.
        const auto coordinate = [&] { return static_cast<jint>(random() % 40) - 10; };
        const jint x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
        Drawing whole(20, 20);
        whole.painter.setColor(0xFFFFFF);
        whole.painter.drawLine(x1, y1, x2, y2);
        Drawing clipped(20, 20);
        clipped.painter.setColor(0xFFFFFF);
        // The clip covers x 5 to 13 and y 4 to 14, which is exactly what inClip tests.
        clipped.painter.setClip(5, 4, 9, 11);
        clipped.painter.drawLine(x1, y1, x2, y2);
        const auto inClip = [](const jint x, const jint y) { return x >= 5 && x < 14 && y >= 4 && y < 15; };
        // With both ends in the clip, the line must be pixel-for-pixel the same.
        if (inClip(x1, y1) && inClip(x2, y2)) {
            ASSERT_EQ(clipped.surface.visible(), whole.surface.visible()) << round;
            continue;
        }
        // Otherwise, every set pixel must lie in the clip and have a pixel of the whole line in
        // its 3 x 3 neighbourhood.
        for (jint y = 0; y < 20; ++y) {
            for (jint x = 0; x < 20; ++x) {
                if (clipped.surface.at(x, y) == 0) {
                    continue;
                }
                ASSERT_TRUE(inClip(x, y)) << round;
                bool near = false;
                for (jint dy = -1; dy <= 1; ++dy) {
                    for (jint dx = -1; dx <= 1; ++dx) {
                        const jint nx = x + dx, ny = y + dy;
                        near = near || (nx >= 0 && nx < 20 && ny >= 0 && ny < 20 && whole.surface.at(nx, ny) != 0);
                    }
                }
                ASSERT_TRUE(near) << round;
            }
        }
    }
}

// drawRect(x, y, w, h) outlines w + 1 by h + 1 pixels. (0, 0, 0, 0) is one pixel; (2, 0, 3, 2)
// spans x 2 to 5 and y 0 to 2. The second call draws over the first, which stays.
TEST(Painter, DrawRectCoversOneMorePixelEachWay) {
    Drawing d(6, 4);
    d.painter.setColor(0xFFFFFF);
    d.painter.drawRect(0, 0, 0, 0);
    EXPECT_EQ(shape(d.surface), std::vector<std::string>({"#.....", "......", "......", "......"}));
    d.painter.drawRect(2, 0, 3, 2);
    EXPECT_EQ(shape(d.surface), std::vector<std::string>({"#.####", "..#..#", "..####", "......"}));
}

TEST(Painter, ArcsDrawOnlyWholeQuadrants) {
    // Each call draws on a fresh 9 x 9 surface and returns its picture, so results compare by
    // value.
    const auto draw = [](const jint start, const jint arc, const bool fill) {
        auto d = std::make_unique<Drawing>(9, 9);
        d->painter.setColor(0xFFFFFF);
        if (fill) {
            d->painter.fillArc(0, 0, 8, 8, start, arc);
        } else {
            d->painter.drawArc(0, 0, 8, 8, start, arc);
        }
        return shape(d->surface);
    };
    // Midpoint ellipse with a = b = 4: (0,4) (1,4) (2,3) (3,3) (3,2) (4,1) (4,0) and mirrors.
    const std::vector<std::string> circle = {
        "...###...", ".#######.", ".#######.", "#########", "#########",
        "#########", ".#######.", ".#######.", "...###...",
    };
    // The full 0 to 360 fill gives the whole midpoint circle.
    EXPECT_EQ(draw(0, 360, true), circle);
    // 450 - 360 = 90, so this must match the arc starting at 90.
    EXPECT_EQ(draw(450, 90, true), draw(90, 90, true)) << "starts above 360 reduce into 1..360";
    EXPECT_EQ(draw(720, 360, true), shape(OwnedSurface(9, 9))) << "720 reduces to 360, not 0";
    // 45 to 135 contains no whole quadrant, so nothing is drawn.
    EXPECT_EQ(draw(45, 90, true), shape(OwnedSurface(9, 9)));
    const std::vector<std::string> upperRight = {
        "....##...", "....####.", "....####.", "....#####", "....#####",
        ".........", ".........", ".........", ".........",
    };
    // The quadrant from 0 to 90 includes the centre column 4 and rows 0 to 4.
    EXPECT_EQ(draw(0, 90, true), upperRight);
    const std::vector<std::string> lowerHalf = {
        ".........", ".........", ".........", ".........", "#########",
        "#########", ".#######.", ".#######.", "...###...",
    };
    // The half from 180 to 360 includes the centre row 4, drawn in full.
    EXPECT_EQ(draw(180, 180, true), lowerHalf);
    const std::vector<std::string> ring = {
        "...###...", ".##...##.", ".#.....#.", "#.......#", "#.......#",
        "#.......#", ".#.....#.", ".##...##.", "...###...",
    };
    // drawArc draws only the outline of the same circle.
    EXPECT_EQ(draw(0, 360, false), ring);
}

// Sizes too large to handle are logged and draw nothing. A negative size also leaves the surface
// untouched.
TEST(Painter, HugeArcsAndRoundRectsAreRefused) {
    LogCapture log;
    Drawing d(4, 4);
    d.painter.setColor(0xFFFFFF);
    d.painter.fillArc(0, 0, INT_MAX, INT_MAX, 0, 360);
    d.painter.drawArc(-5, -5, -10, -10, 0, 360);
    d.painter.fillRoundRect(0, 0, 4, 4, INT_MAX, 4);
    EXPECT_EQ(d.surface.visible(), Pixels(16, 0));
    EXPECT_TRUE(log.contains("fillArc w, h"));
    EXPECT_TRUE(log.contains("fillRoundRect arcWidth"));
}

// A 10 x 8 rectangle with 8 x 8 arcs cuts two pixels off each corner row at the top and bottom and
// one on the next rows.
TEST(Painter, RoundRectCorners) {
    Drawing d(10, 8);
    d.painter.setColor(0xFFFFFF);
    d.painter.fillRoundRect(0, 0, 10, 8, 8, 8);
    // r = 3: the outlines of the two crossed rectangles as they grow along the circle.
    const std::vector<std::string> expected = {
        "..######..", ".########.", "##########", "##########",
        "##########", "##########", ".########.", "..######..",
    };
    EXPECT_EQ(shape(d.surface), expected);
    // An arc width of 2 leaves the corners square, so the fill equals fillRect.
    Drawing square(4, 3);
    square.painter.setColor(0xFFFFFF);
    square.painter.fillRoundRect(0, 0, 4, 3, 2, 2);
    EXPECT_EQ(shape(square.surface), std::vector<std::string>({"####", "####", "####"})) << "arc width 2: no rounding";
}

TEST(Painter, Triangles) {
    // Each call uses a fresh 8 x 5 drawing and returns its picture.
    const auto draw = [](const jint x1, const jint y1, const jint x2, const jint y2, const jint x3, const jint y3) {
        auto d = std::make_unique<Drawing>(8, 5);
        d->painter.setColor(0xFFFFFF);
        d->painter.fillTriangle(x1, y1, x2, y2, x3, y3);
        return shape(d->surface);
    };
    // Each row fills from the left edge up to (not including) the right edge.
    const std::vector<std::string> flatTop = {"########", ".######.", "..####..", "...##...", "........"};
    // Row 0 spans columns 0 to 7 because the right edge at 8 is excluded. The apex row 4 has zero
    // width and stays empty.
    EXPECT_EQ(draw(0, 0, 8, 0, 4, 4), flatTop);
    EXPECT_EQ(draw(4, 4, 0, 0, 8, 0), flatTop) << "the points' order does not matter";
    const std::vector<std::string> rightAngle = {"........", "#.......", "##......", "###.....", "####...."};
    // Here the apex (0, 0) is the empty row, and the bottom row 4 gets four pixels, from x 0 up to
    // the edge at 4.
    EXPECT_EQ(draw(0, 0, 0, 4, 4, 4), rightAngle);
    // Rows off the clip are skipped without walking them; far points draw in bounded time.
    EXPECT_EQ(draw(-1000000, INT_MIN / 2, 1000000, INT_MIN / 2, 0, INT_MAX / 2)[2], "########");
}

// The 3 x 2 source of the transform tests: distinct, asymmetric values.
void fillSource(OwnedSurface& source) {
    // Values count up from 1 in row order, so each source pixel is distinct and nonzero, unlike
    // the target's zeroed background.
    std::uint16_t value = 1;
    for (jint y = 0; y < source.height; ++y) {
        for (jint x = 0; x < source.width; ++x) {
            source.at(x, y) = value++;
        }
    }
}

// The expected destination rows; their count and length give the transformed height and width.
struct TransformCase {
    jint transform;
    std::vector<Pixels> expected; // destination rows
};

TEST(Painter, EightTransforms) {
    // The source is 3 x 2, so transforms with a quarter turn give a 2 wide, 3 high result.
    OwnedSurface source(3, 2);
    fillSource(source); // 1 2 3 / 4 5 6
    // For example, kTransformRot90 gives the rows {4, 1}, {5, 2} and {6, 3}: each destination row
    // reads one source column from the bottom up.
    const TransformCase cases[] = {
        {kTransformNone, {{1, 2, 3}, {4, 5, 6}}},
        {kTransformMirrorRot180, {{4, 5, 6}, {1, 2, 3}}},
        {kTransformMirror, {{3, 2, 1}, {6, 5, 4}}},
        {kTransformRot180, {{6, 5, 4}, {3, 2, 1}}},
        {kTransformMirrorRot270, {{1, 4}, {2, 5}, {3, 6}}},
        {kTransformRot90, {{4, 1}, {5, 2}, {6, 3}}},
        {kTransformRot270, {{3, 6}, {2, 5}, {1, 4}}},
        {kTransformMirrorRot90, {{6, 3}, {5, 2}, {4, 1}}},
    };
    for (const TransformCase& c : cases) {
        Drawing d(5, 5);
        // Anchor 0 puts the result's top left at (1, 1), leaving a one-pixel border that must stay
        // 0.
        d.painter.drawRegion(&source, 0, 0, 3, 2, c.transform, 1, 1, 0);
        for (jint y = 0; y < 5; ++y) {
            for (jint x = 0; x < 5; ++x) {
                const jint row = y - 1;
                const jint column = x - 1;
                // The bounds come from the case's own rows and columns, so swapped dimensions are
                // checked too.
                const bool inside = row >= 0 && row < static_cast<jint>(c.expected.size()) && column >= 0 &&
                                    column < static_cast<jint>(c.expected[0].size());
                EXPECT_EQ(d.surface.at(x, y), inside ? c.expected[row][column] : 0)
                    << "transform " << c.transform << " at " << x << "," << y;
            }
        }
    }
}

TEST(Painter, AnchorsPlaceTheTransformedRegion) {
    // A uniform white source, so only the placement and size of the drawn block are tested.
    OwnedSurface source(10, 20, kPixelRgb565, kWhite);
    struct Case {
        jint transform, anchor, x, y;
        jint left, top, width, height;
    };
    // With HCenter | VCenter at (20, 20), the 10 x 20 block starts at 20 - 5 = 15 and 20 - 10 =
    // 10. Right | Bottom at (30, 30) gives 20, 10. After Rot270 the block is 20 x 10, so 30 - 20 =
    // 10 and 30 - 10 = 20. With HCenter and Right both set, the centre placement, 15, is expected.
    const Case cases[] = {
        {kTransformRot90, 0, 0, 0, 0, 0, 20, 10}, // axes swapped: 20 wide, 10 high
        {kTransformNone, kAnchorHCenter | kAnchorVCenter, 20, 20, 15, 10, 10, 20},
        {kTransformNone, kAnchorRight | kAnchorBottom, 30, 30, 20, 10, 10, 20},
        {kTransformRot270, kAnchorRight | kAnchorBottom, 30, 30, 10, 20, 20, 10},
        {kTransformNone, kAnchorLeft | kAnchorTop, 3, 4, 3, 4, 10, 20},
        {kTransformNone, kAnchorHCenter | kAnchorRight, 20, 0, 15, 0, 10, 20}, // centre wins
    };
    for (const Case& c : cases) {
        Drawing d(40, 40);
        d.painter.drawRegion(&source, 0, 0, 10, 20, c.transform, c.x, c.y, c.anchor);
        for (jint y = 0; y < 40; ++y) {
            for (jint x = 0; x < 40; ++x) {
                const bool inside = x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
                ASSERT_EQ(d.surface.at(x, y), inside ? kWhite : 0)
                    << "transform " << c.transform << " anchor " << c.anchor << " at " << x << "," << y;
            }
        }
    }
}

TEST(Painter, ClippedRegionsShowTheSamePixels) {
    // For every transform, clip and source sub-region, drawing clipped equals drawing whole and
    // keeping what lies inside the clip.
    OwnedSurface source(7, 5);
    fillSource(source);
    // The clips cover the whole target, small windows, and windows that run past the 20 x 20 edge.
    const jint clips[][4] = {{0, 0, 20, 20}, {5, 5, 2, 3}, {7, 3, 20, 3}, {0, 6, 6, 20}, {8, 8, 1, 1}, {3, 4, 4, 2}};
    const jint regions[][4] = {{0, 0, 7, 5}, {1, 2, 5, 3}, {2, 0, 3, 4}};
    // Walks all eight transform values, 0 to 7.
    for (jint transform = 0; transform < 8; ++transform) {
        for (const auto& region : regions) {
            Drawing whole(20, 20);
            // Drawn once unclipped per region and reused as the reference for every clip.
            whole.painter.drawRegion(&source, region[0], region[1], region[2], region[3], transform, 4, 5, 0);
            for (const auto& clip : clips) {
                Drawing clipped(20, 20);
                clipped.painter.setClip(clip[0], clip[1], clip[2], clip[3]);
                clipped.painter.drawRegion(&source, region[0], region[1], region[2], region[3], transform, 4, 5, 0);
                for (jint y = 0; y < 20; ++y) {
                    for (jint x = 0; x < 20; ++x) {
                        const bool inClip = x >= clip[0] && x < clip[0] + clip[2] && y >= clip[1] && y < clip[1] + clip[3];
                        ASSERT_EQ(clipped.surface.at(x, y), inClip ? whole.surface.at(x, y) : 0)
                            << "transform " << transform << " clip " << clip[0] << "," << clip[1] << " at " << x
                            << "," << y;
                    }
                }
            }
        }
    }
}

// Keyed sources skip the key colour, opaque ones copy every pixel, and ARGB4444 sources blend with
// blend4444.
TEST(Painter, SourcePixelTypes) {
    OwnedSurface keyed(2, 1, kPixelKeyed);
    keyed.at(0, 0) = kKeyColour;
    keyed.at(1, 0) = kRed;
    Drawing d(2, 1);
    d.surface.at(0, 0) = 0x1234;
    d.painter.drawImage(&keyed, 0, 0, 0);
    EXPECT_EQ(d.surface.visible(), Pixels({0x1234, kRed})) << "the key colour leaves the pixel";
    // The same memory, retyped as opaque, copies the key colour like any other value.
    keyed.type = kPixelRgb565;
    d.painter.drawImage(&keyed, 0, 0, 0);
    EXPECT_EQ(d.surface.visible(), Pixels({kKeyColour, kRed})) << "in an opaque image it is copied";

    OwnedSurface translucent(3, 1, kPixelArgb4444);
    translucent.at(0, 0) = 0x0F00; // clear red
    translucent.at(1, 0) = 0xFF00; // opaque red
    translucent.at(2, 0) = 0x800F; // half blue
    Drawing over(3, 1);
    // A white background makes every blend differ from a plain copy. The clear pixel leaves it
    // white.
    std::fill(over.surface.memory.begin(), over.surface.memory.end(), 0xFFFF);
    over.painter.drawImage(&translucent, 0, 0, 0);
    EXPECT_EQ(over.surface.visible(), Pixels({0xFFFF, blend4444(0xFFFF, 0xFF00), blend4444(0xFFFF, 0x800F)}));
}

TEST(Painter, RegionErrorsAreLoggedAndDrawNothing) {
    OwnedSurface source(4, 4, kPixelRgb565, kWhite);
    OwnedSurface bytes(4, 4, kPixel8Bit, kWhite);
    struct Case {
        const char* message;
        const Surface* source;
        jint xSrc, ySrc, w, h, transform;
    };
    // Out-of-range cases: x 3 plus width 2 passes the 4-wide source, y 3 plus height 2 passes its
    // height, transforms 8 and -1 lie outside 0 to 7, and an 8-bit source type is refused.
    const Case cases[] = {
        {"drawRegion pSrc", nullptr, 0, 0, 2, 2, 0},  {"drawRegion x_src", &source, -1, 0, 2, 2, 0},
        {"drawRegion x_src", &source, 3, 0, 2, 2, 0}, {"drawRegion y_src", &source, 0, 3, 2, 2, 0},
        {"drawRegion transform", &source, 0, 0, 2, 2, 8}, {"drawRegion transform", &source, 0, 0, 2, 2, -1},
        {"m_pixelType", &bytes, 0, 0, 2, 2, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Drawing d(4, 4);
        d.painter.drawRegion(c.source, c.xSrc, c.ySrc, c.w, c.h, c.transform, 0, 0, 0);
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        // Each fault also writes a stack trace line to the log.
        EXPECT_TRUE(log.contains("stacktrace:\n")) << c.message;
        EXPECT_EQ(d.surface.visible(), Pixels(16, 0)) << c.message;
    }
    LogCapture log;
    Drawing d(4, 4);
    // A null image is logged with the drawRegion message.
    d.painter.drawImage(nullptr, 0, 0, 0);
    EXPECT_TRUE(log.contains("drawRegion pSrc"));
    // A source region partly outside the image passes when the clip trims that part away: the
    // mirrored region's column 4 lands on destination column 0, which the clip cuts.
    d.painter.setClip(1, 0, 3, 4);
    log.lines.clear();
    // The source columns 3 to 4 are mirrored. Column 3 lands on destination column 1 inside the
    // clip, and column 4, past the source, lands on the clipped-away column 0.
    d.painter.drawRegion(&source, 3, 0, 2, 2, kTransformMirror, 0, 0, 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(d.surface.at(1, 0), kWhite);
    EXPECT_EQ(d.surface.at(0, 0), 0);
}

TEST(Painter, DrawRGBProcessesAlpha) {
    // Opaque red, fully clear white, half-alpha blue, and an alpha of 0x12.
    const std::vector<jint> values = {static_cast<jint>(0xFFFF0000), 0x00FFFFFF, static_cast<jint>(0x800000FF),
                                      0x12345678};
    Drawing opaque(4, 1);
    // Without alpha processing, every value is converted and stored, so even the clear white
    // shows.
    opaque.painter.drawRGB(values.data(), 4, 0, 4, 0, 0, 4, 1, false);
    EXPECT_EQ(opaque.surface.visible(), Pixels({kRed, 0xFFFF, 0x001F, toRgb565(0x12345678)})) << "alpha ignored";

    Drawing blended(4, 1);
    std::fill(blended.surface.memory.begin(), blended.surface.memory.end(), 0x1111);
    // With alpha processing, opaque values are stored, alpha 0 leaves 0x1111, and the rest move
    // toward the value by their alpha byte.
    blended.painter.drawRGB(values.data(), 4, 0, 4, 0, 0, 4, 1, true);
    EXPECT_EQ(blended.surface.visible(), Pixels({kRed, 0x1111, blendFields(0x1111, 0x001F, 0x80),
                                                 blendFields(0x1111, toRgb565(0x12345678), 0x12)}));

    // On an ARGB4444 target, each value is stored as its four top nibbles whichever flag is
    // passed. 0x12345678 becomes 0x1357.
    for (const bool processAlpha : {false, true}) {
        Drawing translucent(4, 1, kPixelArgb4444);
        translucent.painter.drawRGB(values.data(), 4, 0, 4, 0, 0, 4, 1, processAlpha);
        EXPECT_EQ(translucent.surface.visible(), Pixels({0xFF00, 0x0FFF, 0x800F, 0x1357})) << "4444 targets";
    }
}

TEST(Painter, DrawRGBReadsTheClippedRectangle) {
    // 3 x 3 values, scan length 4 (one unused value per row), drawn at (-1, -1): only the lower
    // right 2 x 2 shows, starting at element offset + 4 + 1.
    std::vector<jint> values(2 + 12);
    // Element 2 + i holds i + 1, so each shown value gives its array index.
    for (jint i = 0; i < 12; ++i) {
        values[2 + i] = static_cast<jint>(0xFF000000u | (i + 1));
    }
    Drawing d(2, 2);
    // The visible rows are 1 and 2, and the visible columns are 1 and 2. The first element read is
    // 2 + 4 + 1 = 7, holding 6, then 8 holds 7; the next row starts at 11, holding 10.
    d.painter.drawRGB(values.data(), static_cast<jint>(values.size()), 2, 4, -1, -1, 3, 3, false);
    EXPECT_EQ(d.surface.visible(), Pixels({toRgb565(6), toRgb565(7), toRgb565(10), toRgb565(11)}));
    // A negative scan length walks the rows upwards.
    Drawing up(2, 2);
    // Offset 6 with scan -4: row 0 reads elements 6 and 7, holding 5 and 6, and row 1 reads 2 and
    // 3, holding 1 and 2.
    up.painter.drawRGB(values.data(), static_cast<jint>(values.size()), 2 + 4, -4, 0, 0, 2, 2, false);
    EXPECT_EQ(up.surface.visible(), Pixels({toRgb565(5), toRgb565(6), toRgb565(1), toRgb565(2)}));
}

TEST(Painter, DrawRGBRefusesReadsOutsideTheArray) {
    const std::vector<jint> values(8, -1);
    struct Case {
        const char* name;
        jint offset, scan, w, h;
    };
    // With 8 values: rows of 4 from offset 0 need 12 for three rows. Offset 6 with width 3 reads
    // index 8. Scan -4 puts row 1 at -4. Scan INT_MAX puts row 1 past any jint index.
    const Case cases[] = {
        {"negative offset", -1, 4, 2, 2},
        {"last row past the end", 0, 4, 4, 3},
        {"row wider than the rest", 6, 4, 3, 1},
        {"scan length running backwards off the start", 0, -4, 2, 2},
        {"huge scan length", 0, INT_MAX, 1, 2},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Drawing d(4, 4);
        d.painter.drawRGB(values.data(), 8, c.offset, c.scan, 0, 0, c.w, c.h, false);
        EXPECT_TRUE(log.contains("drawRGB")) << c.name;
        EXPECT_EQ(d.surface.visible(), Pixels(16, 0)) << c.name;
    }
    LogCapture log;
    Drawing d(4, 4);
    d.painter.drawRGB(nullptr, 0, 0, 4, 0, 0, 2, 2, false);
    EXPECT_TRUE(log.contains("drawRGB"));
    // Fully clipped calls read nothing and report nothing.
    log.lines.clear();
    // At (10, 10) the rectangle lies wholly off the 4 x 4 target, so even offset -100 goes
    // unchecked and unlogged.
    d.painter.drawRGB(values.data(), 8, -100, 4, 10, 10, 2, 2, false);
    EXPECT_TRUE(log.lines.empty());
}

// A target nobody reads (a screen played headless): each call checks its arguments and logs
// its faults as a seen one does, and stores no pixel.
TEST(Painter, AnUnseenTargetLogsAsEverAndStoresNothing) {
    OwnedSurface source(4, 4, kPixelRgb565, kWhite);
    const std::vector<jint> values(16, -1);
    struct Case {
        const char* name;
        // The captureless lambdas in the table convert to this plain function pointer.
        void (*draw)(Painter&, const Surface&, const std::vector<jint>&);
        const char* fault; // null: none
    };
    const Case cases[] = {
        {"fillRect", [](Painter& p, const Surface&, const std::vector<jint>&) { p.fillRect(0, 0, 4, 4); },
         nullptr},
        {"translucent fillRect",
         [](Painter& p, const Surface&, const std::vector<jint>&) {
             // Alpha 0x80 set directly, since setColor would make it opaque.
             p.colour = 0x80FFFFFF;
             p.fillRect(0, 0, 4, 4);
         },
         nullptr},
        {"drawLine", [](Painter& p, const Surface&, const std::vector<jint>&) { p.drawLine(0, 0, 3, 3); },
         nullptr},
        {"fillArc",
         [](Painter& p, const Surface&, const std::vector<jint>&) { p.fillArc(0, 0, 4, 4, 0, 360); },
         nullptr},
        {"fillTriangle",
         [](Painter& p, const Surface&, const std::vector<jint>&) { p.fillTriangle(0, 0, 3, 0, 0, 3); },
         nullptr},
        {"drawImage",
         [](Painter& p, const Surface& from, const std::vector<jint>&) { p.drawImage(&from, 0, 0, 0); },
         nullptr},
        {"mirrored drawRegion",
         [](Painter& p, const Surface& from, const std::vector<jint>&) {
             p.drawRegion(&from, 0, 0, 4, 4, kTransformMirror, 0, 0, 0);
         },
         nullptr},
        {"drawRGB",
         [](Painter& p, const Surface&, const std::vector<jint>& argb) {
             p.drawRGB(argb.data(), 16, 0, 4, 0, 0, 4, 4, true);
         },
         nullptr},
        {"drawRegion outside its source",
         [](Painter& p, const Surface& from, const std::vector<jint>&) {
             // No clip trims this region, so columns 3 to 4 of the 4-wide source are a fault.
             p.drawRegion(&from, 3, 0, 2, 2, 0, 0, 0, 0);
         },
         "drawRegion x_src"},
        {"drawRGB past its array",
         [](Painter& p, const Surface&, const std::vector<jint>& argb) {
             // Offset 1 plus three rows of scan 4 plus width 4 needs index 16, one past the 16
             // values.
             p.drawRGB(argb.data(), 16, 1, 4, 0, 0, 4, 4, false);
         },
         "drawRGB"},
    };
    for (const Case& c : cases) {
        LogCapture seenLog;
        // The same call on a seen painter gives the reference log and pixels.
        Drawing seen(4, 4);
        seen.painter.setColor(0xFFFFFF);
        c.draw(seen.painter, source, values);

        LogCapture unseenLog;
        Drawing unseen(4, 4);
        // Set before drawing, so every call of the case runs unseen.
        unseen.painter.unseen = true;
        unseen.painter.setColor(0xFFFFFF);
        c.draw(unseen.painter, source, values);
        EXPECT_EQ(unseen.surface.visible(), Pixels(16, 0)) << c.name;
        // Logs must match line for line, so argument checks run the same way on both.
        EXPECT_EQ(unseenLog.lines, seenLog.lines) << c.name;
        // Valid calls must draw something when seen; otherwise an empty unseen surface would prove
        // nothing.
        if (c.fault == nullptr) {
            EXPECT_NE(seen.surface.visible(), Pixels(16, 0)) << c.name << " draws when seen";
        } else {
            EXPECT_TRUE(unseenLog.contains(c.fault)) << c.name;
        }
    }
}

TEST(Painter, NothingIsWrittenOutsideTheTarget) {
    // A 13 x 9 target inside a larger block: guard rows above and below, and guard columns
    // between its width and its (wider) stride. Random calls with wild arguments must leave
    // every guard pixel alone.
    LogCapture log;
    constexpr jint kWidth = 13;
    constexpr jint kHeight = 9;
    constexpr jint kStridePixels = 20;
    constexpr jint kGuardRows = 4;
    constexpr std::uint16_t kGuard = 0x5A5A;
    // 20 pixels per row times 9 + 2 * 4 rows gives 340 pixels, all starting at the guard value.
    std::vector<std::uint16_t> block(static_cast<std::size_t>(kStridePixels) * (kHeight + 2 * kGuardRows), kGuard);
    Surface target;
    // Pixels start after the four guard rows above the target.
    target.pixels = block.data() + kGuardRows * kStridePixels;
    target.width = kWidth;
    target.height = kHeight;
    // The stride is in bytes: 20 pixels of 2 bytes each. Columns 13 to 19 of every row lie past
    // the width.
    target.stride = kStridePixels * 2;
    OwnedSurface sources[] = {OwnedSurface(5, 3, kPixelRgb565, 1), OwnedSurface(4, 6, kPixelKeyed, 2),
                              OwnedSurface(7, 2, kPixelArgb4444, 0xF00F)};
    std::mt19937 random(99);
    // One call in six returns any 32-bit value and one returns an extreme near the jint limits.
    // The rest fall in -20 to 39, around the 13 x 9 target.
    const auto wild = [&]() -> jint {
        switch (random() % 6) {
        case 0:
            return static_cast<jint>(random());
        case 1:
            return std::vector<jint>{INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, 1 << 30, -(1 << 30)}[random() % 6];
        default:
            return static_cast<jint>(random() % 60) - 20;
        }
    };
    // Every value has alpha 0x80, so the blending path runs whenever alpha processing is chosen.
    const std::vector<jint> rgb(37, static_cast<jint>(0x80FF00FF));
    for (int round = 0; round < 50000; ++round) {
        // A new painter each round, so clips and translations do not build up across rounds.
        Painter painter;
        painter.attach(&target);
        painter.colour = static_cast<jint>(random() % 2 == 0 ? 0xFFFFFFFF : 0x80FFFFFF);
        if (random() % 2 == 0) {
            painter.setClip(wild(), wild(), wild(), wild());
        }
        if (random() % 3 == 0) {
            painter.clipRect(wild(), wild(), wild(), wild());
        }
        if (random() % 2 == 0) {
            painter.translate(wild(), wild());
        }
        switch (random() % 9) {
        case 0:
            painter.fillRect(wild(), wild(), wild(), wild());
            break;
        case 1:
            painter.drawLine(wild(), wild(), wild(), wild());
            break;
        case 2:
            painter.drawRect(wild(), wild(), wild(), wild());
            break;
        case 3:
            // % 40 on a possibly negative value keeps sizes within -39 to 39.
            painter.fillRoundRect(wild() % 40, wild() % 40, wild() % 40, wild() % 40, wild() % 40, 0);
            break;
        case 4:
            painter.fillArc(wild() % 40, wild() % 40, wild() % 40, wild() % 40, wild(), wild());
            break;
        case 5:
            // Start and arc stay within -399 to 399, while fillArc above gets the full range.
            painter.drawArc(wild() % 40, wild() % 40, wild() % 40, wild() % 40, wild() % 400, wild() % 400);
            break;
        case 6:
            painter.fillTriangle(wild(), wild(), wild(), wild(), wild(), wild());
            break;
        case 7:
            // wild() % 9 yields -8 to 8, so both valid and invalid transforms are tried.
            painter.drawRegion(&sources[random() % 3], wild(), wild(), wild(), wild(), wild() % 9, wild(), wild(),
                               wild());
            break;
        default:
            painter.drawRGB(rgb.data(), static_cast<jint>(rgb.size()), wild(), wild(), wild(), wild(), wild(), wild(),
                            random() % 2 == 0);
            break;
        }
        // Scans the guard rows above and below and the columns past the width on every target row,
        // after each call.
        for (jint i = 0; i < static_cast<jint>(block.size()); ++i) {
            const jint row = i / kStridePixels - kGuardRows;
            const jint column = i % kStridePixels;
            if (row < 0 || row >= kHeight || column >= kWidth) {
                ASSERT_EQ(block[i], kGuard) << "round " << round << " wrote row " << row << " column " << column;
            }
        }
    }
}

} // namespace
} // namespace profile
