// The sample sprites' canvas and sprite builder (see SpriteCanvas.h).
#include "tools/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "game/sprites/SpriteFormat.h"

namespace tools {

namespace {

// Each label glyph is 3 columns by 5 rows, and the advance adds one blank column, so every
// character, a space included, moves the pen 4 * scale pixels.
constexpr int kLabelGlyphWidth = 3;
constexpr int kLabelGlyphHeight = 5;
constexpr int kLabelAdvance = kLabelGlyphWidth + 1;

// Rows of the 3 x 5 label font, top first; bit 2 is the left column.
struct LabelGlyph {
    char c;
    std::uint8_t rows[kLabelGlyphHeight];
};
// Searched linearly by labelGlyph, which throws for any character missing here, so lower-case
// letters and any other absent sign make label() fail.
constexpr LabelGlyph kLabelFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 7}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'Q', {7, 5, 5, 7, 1}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'+', {0, 2, 7, 2, 0}},
    {'*', {5, 2, 7, 2, 5}}, {'#', {5, 7, 5, 7, 5}}, {' ', {0, 0, 0, 0, 0}},
};

// Returns the first entry whose character matches exactly; when none matches it throws
// invalid_argument naming the character instead of drawing a gap.
const LabelGlyph& labelGlyph(const char c) {
    for (const LabelGlyph& glyph : kLabelFont) {
        if (glyph.c == c) {
            return glyph;
        }
    }
    throw std::invalid_argument(std::string("label font: no glyph for '") + c + "'");
}

// Pins value into low..high; frame() uses it to fit frame rectangles into signed-byte positions
// and 0-255 sizes.
int clampTo(const int value, const int low, const int high) {
    return std::min(std::max(value, low), high);
}

} // namespace

// Every pixel starts as index 0, which the drawing code treats as empty: at(), outline() and
// blit() all read 0 as nothing drawn.
SpriteCanvas::SpriteCanvas(const int width, const int height)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * height, 0) {}

// Reads outside the canvas return 0, so outline() and blit() treat the area beyond the border as
// empty.
int SpriteCanvas::at(const int x, const int y) const {
    if (x < 0 || y < 0 || x >= columns || y >= rows) {
        return 0;
    }
    return pixels[static_cast<std::size_t>(y) * columns + x];
}

// Writes outside the canvas are dropped; the index is cut to 8 bits by the cast, so 256 would be
// stored as 0.
void SpriteCanvas::set(const int x, const int y, const int index) {
    if (x >= 0 && y >= 0 && x < columns && y < rows) {
        pixels[static_cast<std::size_t>(y) * columns + x] = static_cast<std::uint8_t>(index);
    }
}

// A width or height of zero or less draws nothing, since the loops never run.
void SpriteCanvas::fill(const int x, const int y, const int w, const int h, const int index) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            set(column, row, index);
        }
    }
}

// Drawn as four one-pixel fills (top, bottom, left, right); with w or h equal to 1 the edges
// overlap and give a solid bar.
void SpriteCanvas::frame(const int x, const int y, const int w, const int h, const int index) {
    fill(x, y, w, 1, index);
    fill(x, y + h - 1, w, 1, index);
    fill(x, y, 1, h, index);
    fill(x + w - 1, y, 1, h, index);
}

// Bresenham's integer line with one combined error term; both end points are drawn. For (0,0) to
// (3,1): dx 3, dy -1, error 2, giving pixels (0,0), (1,0), (2,1), (3,1).
void SpriteCanvas::line(int x0, int y0, const int x1, const int y1, const int index) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        set(x0, y0, index);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// A circle is the ellipse with equal radii, so it spans 2 * radius + 1 pixels each way.
void SpriteCanvas::disc(const int centreX, const int centreY, const int radius, const int index) {
    ellipse(centreX, centreY, radius, radius, index);
}

void SpriteCanvas::ellipse(const int centreX, const int centreY, const int radiusX, const int radiusY,
                           const int index) {
    for (int y = -radiusY; y <= radiusY; ++y) {
        for (int x = -radiusX; x <= radiusX; ++x) {
            // Dividing by radius + 0.5 instead of radius fattens the edge: with radius 1 the
            // corner (1,1) gives 2 * (1/1.5)^2 = 0.89, so all nine pixels of the 3 x 3 square are
            // set. A zero radius collapses that axis to the centre row or column.
            const double nx = radiusX == 0 ? 0 : static_cast<double>(x) / (radiusX + 0.5);
            const double ny = radiusY == 0 ? 0 : static_cast<double>(y) / (radiusY + 0.5);
            if (nx * nx + ny * ny <= 1.0) {
                set(centreX + x, centreY + y, index);
            }
        }
    }
}

void SpriteCanvas::polygon(const std::vector<std::pair<int, int>>& corners, const int index) {
    // Even-odd scanline fill through pixel centres, then the edges themselves.
    for (int y = 0; y < rows; ++y) {
        // Crossings of this scanline with every edge, found at the pixel centres y + 0.5.
        std::vector<double> crossings;
        const double sy = y + 0.5;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [ax, ay] = corners[i];
            const auto [bx, by] = corners[(i + 1) % corners.size()];
            // The half-open test counts a shared corner once, and horizontal edges never cross,
            // which keeps the crossings paired for the even-odd rule.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) {
                crossings.push_back(ax + (sy - ay) * (bx - ax) / static_cast<double>(by - ay));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Fills the pixels whose centres x + 0.5 lie between a pair of crossings: crossings at
            // 1.0 and 4.0 give x from ceil(0.5) = 1 to floor(3.5) = 3.
            for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5));
                 x <= static_cast<int>(std::floor(crossings[i + 1] - 0.5)); ++x) {
                set(x, y, index);
            }
        }
    }
    // Drawing the edges as lines adds boundary pixels whose centres fall outside the fill, and
    // makes thin or degenerate polygons visible.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [ax, ay] = corners[i];
        const auto [bx, by] = corners[(i + 1) % corners.size()];
        line(ax, ay, bx, by, index);
    }
}

void SpriteCanvas::outline(const int index) {
    // The tests read this snapshot so outline pixels just set do not count as drawn; reading the
    // live canvas would let the outline spread row after row.
    const SpriteCanvas before = *this;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (before.at(x, y) == 0 && (before.at(x - 1, y) != 0 || before.at(x + 1, y) != 0 ||
                                         before.at(x, y - 1) != 0 || before.at(x, y + 1) != 0)) {
                set(x, y, index);
            }
        }
    }
}

void SpriteCanvas::label(const int x, const int y, const std::string_view text, const int index,
                         const int scale) {
    int penX = x;
    // Characters are drawn left to right on one line; there are no line breaks, and a newline
    // throws like any other missing glyph.
    for (const char c : text) {
        const LabelGlyph& glyph = labelGlyph(c);
        for (int row = 0; row < kLabelGlyphHeight; ++row) {
            for (int column = 0; column < kLabelGlyphWidth; ++column) {
                // Column 0 tests bit 2 and column 2 tests bit 0; each set bit becomes a scale x
                // scale block.
                if ((glyph.rows[row] >> (kLabelGlyphWidth - 1 - column) & 1) != 0) {
                    fill(penX + column * scale, y + row * scale, scale, scale, index);
                }
            }
        }
        penX += kLabelAdvance * scale;
    }
}

int SpriteCanvas::labelWidth(const std::string_view text, const int scale) {
    // Drops the blank column after the last character: "AB" at scale 2 gives (2 * 4 - 1) * 2 = 14.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kLabelAdvance - 1) * scale;
}

void SpriteCanvas::blit(const SpriteCanvas& other, const int x, const int y) {
    for (int row = 0; row < other.rows; ++row) {
        for (int column = 0; column < other.columns; ++column) {
            // Index 0 is skipped, so a blit overlays the other canvas without erasing what is
            // under its empty pixels; whatever lands outside is clipped by set().
            if (const int index = other.at(column, row); index != 0) {
                set(x + column, y + row, index);
            }
        }
    }
}

SpriteCanvas SpriteCanvas::mirrored() const {
    SpriteCanvas flipped(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Column x moves to columns - 1 - x; rows stay in place.
            flipped.set(columns - 1 - x, y, at(x, y));
        }
    }
    return flipped;
}

SpriteCanvas SpriteCanvas::turned() const {
    SpriteCanvas quarter(rows, columns);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Pixel (x, y) moves to (rows - 1 - y, x): on a canvas 3 wide and 2 high, (0,0) goes
            // to (1,0), the top right of the 2-wide result, which is a clockwise turn.
            quarter.set(rows - 1 - y, x, at(x, y));
        }
    }
    return quarter;
}

SpriteBuilder::SpriteBuilder(const int colours, const int pixelFormat, const std::int32_t flags)
    : colours(colours) {
    // The pixel-section flag is always added, so spriteFileBytes writes the pixel blocks whenever
    // the file has modules.
    file.flags = flags | game::sprites::kFlagPixelSection;
    file.pixelFormat = pixelFormat;
}

int SpriteBuilder::image(const SpriteCanvas& canvas) {
    SpriteModule module;
    module.width = canvas.width();
    module.height = canvas.height();
    // The pixels are encoded at once with the builder's colour count; later changes to the canvas
    // do not reach the module.
    module.pixels = encodePixels(file.pixelFormat, canvas.indices(), colours);
    file.modules.push_back(std::move(module));
    return moduleCount() - 1;
}

int SpriteBuilder::filledRect(const int width, const int height, const std::uint32_t colour) {
    // Rectangle modules carry only a colour and a size and no pixel block; their pixel length is
    // written as 0.
    file.modules.push_back(
        {game::sprites::kModuleMarkerFilled, 0, 0, static_cast<std::int32_t>(colour), width, height, {}});
    return moduleCount() - 1;
}

int SpriteBuilder::outlineRect(const int width, const int height, const std::uint32_t colour) {
    file.modules.push_back(
        {game::sprites::kModuleMarkerOutline, 0, 0, static_cast<std::int32_t>(colour), width, height, {}});
    return moduleCount() - 1;
}

int SpriteBuilder::copyModule(const int m) {
    file.modules.push_back(module(m));
    return moduleCount() - 1;
}

void SpriteBuilder::setModule(const int m, const SpriteCanvas& canvas) {
    // image() appends the encoded module; moving it into slot m and popping the tail keeps the
    // module count and every frame that refers to m unchanged. m must be an existing module.
    image(canvas);
    file.modules[static_cast<std::size_t>(m)] = std::move(file.modules.back());
    file.modules.pop_back();
}

int SpriteBuilder::frame(const std::vector<PlacedModule>& placed) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool first = true;
    for (const PlacedModule& p : placed) {
        // Nested entries are skipped because their number names a frame rather than a module, so
        // they add nothing to the bounds.
        if (p.nested) {
            continue;
        }
        const SpriteModule& m = module(p.number);
        // A rotated placement swaps width and height: a 10 x 20 module rotated at (-5, 3) covers
        // the rectangle (-5, 3, 20, 10).
        const int w = (p.transform & game::sprites::kTransformRotate) != 0 ? m.height : m.width;
        const int h = (p.transform & game::sprites::kTransformRotate) != 0 ? m.width : m.height;
        left = first ? p.x : std::min(left, p.x);
        top = first ? p.y : std::min(top, p.y);
        right = first ? p.x + w : std::max(right, p.x + w);
        bottom = first ? p.y + h : std::max(bottom, p.y + h);
        first = false;
    }
    // With no non-nested placements the rectangle stays (0, 0, 0, 0). The size is taken from the
    // unclamped bounds and only then cut to 0-255.
    return file.addFrame(placed, {clampTo(left, -128, 127), clampTo(top, -128, 127),
                                  clampTo(right - left, 0, 255), clampTo(bottom - top, 0, 255)});
}

int SpriteBuilder::frameOf(const int module, const int x, const int y) {
    // A single placement, so frame() gives just that module's rectangle at (x, y).
    return frame({{module, x, y, 0, false, 0}});
}

int SpriteBuilder::animation(const std::vector<int>& frames, const int duration) {
    std::vector<AnimFrame> records;
    for (const int f : frames) {
        // Every frame gets the same duration, and the other fields of the record are zero.
        records.push_back({f, duration, 0, 0, 0});
    }
    return file.addAnimation(records);
}

} // namespace tools
