// The sample image sets and pitch layers (see SampleImageSets.h).
#include "tools/SampleImageSets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "game/screens/info/shared/PalettedImageFormat.h"
#include "tools/SamplePacks.h"
#include "tools/SpriteCanvas.h"

namespace tools {

namespace {

using namespace game::info;

constexpr int kPitchPackConstant = 158;
constexpr int kMenuPackConstant = 116;
constexpr int kStatusIconEntry = 4;
// Each layer's flip map sits two entries after its tile map: 12 to 14, 9 to 11 and 6 to 8. The
// largest, 14, is still inside the pack's 15 entries.
constexpr int kFlipEntryOffset = 2;
// A flip map takes 2 bits a cell, four cells a byte. The 180 x 88 = 15840 cells need 15840 / 4 =
// 3960 bytes.
constexpr int kCellsPerFlipByte = 4;
constexpr int kBitsPerByte = 8;

// The icon strip's colours: transparent, outline, white, green, red, yellow, blue, grey.
constexpr int kIconColours = 16;
// It holds sixteen entries, matching kIconColours, which encodePalettedImage requires of every
// palette. Ink below names the first eight indices, the ones the icons draw with.
const std::vector<std::uint32_t> kIconPalette = {
    0x00000000, 0xFF101820, 0xFFF4F4F0, 0xFF2E9E48, 0xFFD23232, 0xFFF0C828, 0xFF3C6ED2, 0xFF8C8C96,
    0xFF1E5A2C, 0xFF8C1E1E, 0xFFB08C14, 0xFF1E3C82, 0xFF505058, 0xFFC8C8D0, 0xFFE87830, 0xFF000000,
};
// Values are indices into kIconPalette; kClear is index 0, the transparent entry.
enum Ink { kClear = 0, kOutline, kWhite, kGreen, kRed, kYellow, kBlue, kGrey };

// The pitch's tile sets (menu pack entries 0 and 1): the grass of layer 0, and the markings of
// layer 1, 16 x 16 pixels a tile. The markings are the pitch as the match engine projects it
// onto the pitch image: one pitch unit of x moves the image (384, -128) / 65536 pixels, one of y
// (420, 139) / 65536, the centre spot at (1392, 879). They are drawn whole and cut into tiles,
// identical tiles shared. Layer 2 (and the fourth layer, which reads layer 2's maps) stays empty:
// the goals are the net actors' pictures, which stand on the goal lines.
constexpr int kTile = 16;
constexpr int kGrassTileEntry = 0;
constexpr int kGrassTilesPerRow = 2;
constexpr int kGrassTileA = 0;
constexpr int kGrassTileB = 1;
constexpr int kMarkingTilesPerRow = kPitchMarkingTilesPerRow;
constexpr int kLineLayer = 1;
// The whole marking image is 180 * 16 = 2880 by 88 * 16 = 1408 pixels. Every corner of the pitch
// projects inside it, from about (48.75, 960.56) to (2735.25, 797.44).
constexpr int kArtWidth = kPitchColumns * kTile;
constexpr int kArtHeight = kPitchRows * kTile;

// The projection (the engine's, in exact arithmetic) and the pitch's sizes in pitch units, as
// the match engine plays them: 2575 units a metre.
constexpr double kProjectXX = 384.0 / 65536;
constexpr double kProjectXY = -128.0 / 65536;
constexpr double kProjectYX = 420.0 / 65536;
constexpr double kProjectYY = 139.0 / 65536;
constexpr double kCentreSpotX = 1392;
constexpr double kCentreSpotY = 879;
constexpr int kGoalLineX = kPitchGoalLineX;
constexpr int kTouchLineY = 86016;
constexpr int kPenaltyLineX = 91648;
constexpr int kPenaltyHalfWidth = 48384;
constexpr int kGoalAreaLineX = 121856;
constexpr int kGoalAreaHalfWidth = 17408;
constexpr int kPenaltySpotX = 106496;
constexpr int kCircleRadius = 23552;
constexpr int kCornerArcRadius = 2560;
// Chalk covers the pixels whose centre lies within this many pixels of a line: lines two pixels
// wide, spots a little wider.
constexpr double kLineHalfWidth = 1.0;
constexpr double kSpotRadius = 2.6;
// Grass stripes: bands across the pitch, parallel to the goal lines, whole tiles.
constexpr int kStripeWidth = 2 * kGoalLineX / 14;

// The grass's colours: two greens and a darker speck of each.
const std::vector<std::uint32_t> kGrassPalette = {0xFF3C8C3C, 0xFF347E34, 0xFF2F742F, 0xFF2A6A2A};
// The markings' colours: transparent, white.
const std::vector<std::uint32_t> kMarkingPalette = {0x00000000, 0xFFF4F4F0};
enum MarkingInk { kNoInk = 0, kChalk };

struct ImagePoint {
    double x;
    double y;
};

// The linear map plus the centre spot's pixel. Goal line point (135168, 0) goes to (1392 + 792,
// 879 - 264) = (2184, 615); touch line point (0, 86016) goes to (1943.25, 1061.44).
ImagePoint projectPitchPoint(const double x, const double y) {
    return {x * kProjectXX + y * kProjectYX + kCentreSpotX, x * kProjectXY + y * kProjectYY + kCentreSpotY};
}

// The pitch point under image point (sx, sy): the inverse of projectPitchPoint.
void pitchPointUnder(const double sx, const double sy, double& x, double& y) {
    // The determinant is (384 * 139 + 420 * 128) / 65536^2 = 107136 / 65536^2. It is positive, so
    // every image point has exactly one pitch point.
    const double dx = sx - kCentreSpotX;
    const double dy = sy - kCentreSpotY;
    const double det = kProjectXX * kProjectYY - kProjectYX * kProjectXY;
    x = (dx * kProjectYY - dy * kProjectYX) / det;
    y = (dy * kProjectXX - dx * kProjectXY) / det;
}

double imageDistance(const double px, const double py, const ImagePoint q) {
    return std::sqrt((px - q.x) * (px - q.x) + (py - q.y) * (py - q.y));
}

// The whole marking image, kArtWidth x kArtHeight, one MarkingInk a pixel.
class PitchChalk {
public:
    // Every pixel starts as kNoInk, and the drawing methods only ever set kChalk. Overlapping
    // lines, arcs and spots therefore simply add up, and drawing order does not matter.
    PitchChalk() : pixels(static_cast<std::size_t>(kArtWidth) * kArtHeight, kNoInk) {}

    // The straight line between two pitch points.
    void line(const int x0, const int y0, const int x1, const int y1) {
        // Both ends are projected first. Each pixel's distance to the image segment is then
        // measured in pixels, so line width is the same whatever the projection's slant.
        const ImagePoint a = projectPitchPoint(x0, y0);
        const ImagePoint b = projectPitchPoint(x1, y1);
        const double lengthSquared = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
            [&](const double px, const double py) {
                // t is the pixel's position along the segment, clamped to 0-1. Pixels past an end
                // measure to that end, which rounds the line's caps.
                const double t = std::clamp(
                    ((px - a.x) * (b.x - a.x) + (py - a.y) * (b.y - a.y)) / lengthSquared, 0.0, 1.0);
                return imageDistance(px, py, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}) < kLineHalfWidth;
            });
    }

    // The arc of the circle of radius r round pitch point (cx, cy) whose points keep(x, y) accepts.
    template <typename Keep> void arc(const int cx, const int cy, const int r, Keep keep) {
        const ImagePoint centre = projectPitchPoint(cx, cy);
        // The widest a circle of radius r reaches in image x is r times the length of (kProjectXX,
        // kProjectYX), and likewise in y. For the centre circle that is about 23552 / 65536 *
        // 569.08 = 204.5 pixels across.
        const double reachX = r * std::sqrt(kProjectXX * kProjectXX + kProjectYX * kProjectYX);
        const double reachY = r * std::sqrt(kProjectXY * kProjectXY + kProjectYY * kProjectYY);
        box(centre.x - reachX, centre.y - reachY, centre.x + reachX, centre.y + reachY,
            [&](const double px, const double py) {
                double x = 0;
                double y = 0;
                // Each pixel is taken back to the pitch and pushed out along its radius onto the
                // circle at (qx, qy). The pixel is chalked if the projection of that circle point
                // lies within the line's half width and keep accepts it.
                pitchPointUnder(px, py, x, y);
                const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                // The circle's exact centre has no radial direction, so that pixel is left
                // unchalked.
                if (d == 0) {
                    return false;
                }
                const double qx = cx + (x - cx) * r / d;
                const double qy = cy + (y - cy) * r / d;
                return keep(qx, qy) && imageDistance(px, py, projectPitchPoint(qx, qy)) < kLineHalfWidth;
            });
    }

    void spot(const int x, const int y) {
        const ImagePoint c = projectPitchPoint(x, y);
        // The box is a single point; box's margin of 3 pixels covers the 2.6-pixel spot radius.
        box(c.x, c.y, c.x, c.y,
            [&](const double px, const double py) { return imageDistance(px, py, c) < kSpotRadius; });
    }

    const std::vector<std::uint8_t>& ink() const { return pixels; }

private:
    // Chalks the pixels near the box (x0, y0)-(x1, y1) whose centre `covered` accepts.
    template <typename Covered>
    void box(const double x0, const double y0, const double x1, const double y1, Covered covered) {
        // The margin widens the tested box so that pixels reaching past the extreme points by a
        // half width or a spot radius are still tested. The result is clamped to the image.
        const int margin = 3;
        const int left = std::max(0, static_cast<int>(std::floor(x0)) - margin);
        const int top = std::max(0, static_cast<int>(std::floor(y0)) - margin);
        const int right = std::min(kArtWidth - 1, static_cast<int>(std::ceil(x1)) + margin);
        const int bottom = std::min(kArtHeight - 1, static_cast<int>(std::ceil(y1)) + margin);
        for (int py = top; py <= bottom; ++py) {
            for (int px = left; px <= right; ++px) {
                // Coverage is judged at the pixel's centre, half a pixel in from its corner.
                if (covered(px + 0.5, py + 0.5)) {
                    pixels[static_cast<std::size_t>(py) * kArtWidth + px] = kChalk;
                }
            }
        }
    }

    std::vector<std::uint8_t> pixels;
};

// The pitch's markings drawn whole.
PitchChalk drawPitchChalk() {
    PitchChalk chalk;
    const int gx = kGoalLineX;
    const int ty = kTouchLineY;
    chalk.line(-gx, -ty, gx, -ty);
    chalk.line(-gx, ty, gx, ty);
    chalk.line(-gx, -ty, -gx, ty);
    chalk.line(gx, -ty, gx, ty);
    chalk.line(0, -ty, 0, ty);
    // The centre circle keeps every point.
    chalk.arc(0, 0, kCircleRadius, [](double, double) { return true; });
    chalk.spot(0, 0);
    for (const int side : {-1, 1}) {
        // side -1 draws the left goal's box, area, spot and arcs, and side 1 the right goal's,
        // each mirrored in x.
        const int box = side * kPenaltyLineX;
        chalk.line(side * gx, -kPenaltyHalfWidth, box, -kPenaltyHalfWidth);
        chalk.line(side * gx, kPenaltyHalfWidth, box, kPenaltyHalfWidth);
        chalk.line(box, -kPenaltyHalfWidth, box, kPenaltyHalfWidth);
        const int area = side * kGoalAreaLineX;
        chalk.line(side * gx, -kGoalAreaHalfWidth, area, -kGoalAreaHalfWidth);
        chalk.line(side * gx, kGoalAreaHalfWidth, area, kGoalAreaHalfWidth);
        chalk.line(area, -kGoalAreaHalfWidth, area, kGoalAreaHalfWidth);
        chalk.spot(side * kPenaltySpotX, 0);
        // The arc in front of the penalty box.
        chalk.arc(side * kPenaltySpotX, 0, kCircleRadius,
                  [](const double x, double) { return std::abs(x) < kPenaltyLineX; });
        for (const int end : {-1, 1}) {
            // The corner arc, on the pitch.
            chalk.arc(side * gx, end * ty, kCornerArcRadius, [](const double x, const double y) {
                return std::abs(x) <= kGoalLineX && std::abs(y) <= kTouchLineY;
            });
        }
    }
    return chalk;
}

// The marking layer cut into tiles: each cell's tile (kPitchEmptyTile where there is no chalk)
// and the distinct tiles in order of first use, kTile * kTile pixels each.
struct PitchTiles {
    std::vector<std::uint8_t> cells;
    std::vector<std::vector<std::uint8_t>> tiles;
};

// The scan runs row by row, column by column. It copies each cell's 16 pixel rows, skips cells
// with no chalk and gives each new pixel pattern the next id. Ids therefore follow first use, and
// a cell's id is its tile's place in tiles.
PitchTiles cutPitchChalk() {
    const PitchChalk chalk = drawPitchChalk();
    const std::vector<std::uint8_t>& ink = chalk.ink();
    PitchTiles cut;
    cut.cells.assign(static_cast<std::size_t>(kPitchColumns) * kPitchRows, kPitchEmptyTile);
    std::map<std::vector<std::uint8_t>, int> known;
    for (int row = 0; row < kPitchRows; ++row) {
        for (int column = 0; column < kPitchColumns; ++column) {
            std::vector<std::uint8_t> tile;
            tile.reserve(kTile * kTile);
            for (int y = 0; y < kTile; ++y) {
                const auto from =
                    ink.begin() + (static_cast<std::ptrdiff_t>(row * kTile + y) * kArtWidth + column * kTile);
                tile.insert(tile.end(), from, from + kTile);
            }
            if (std::all_of(tile.begin(), tile.end(), [](const std::uint8_t p) { return p == kNoInk; })) {
                // Chalkless cells keep kPitchEmptyTile and add no tile to the set.
                continue;
            }
            // On a repeated pattern, emplace adds nothing and returns the id already given.
            const auto [found, added] = known.emplace(tile, static_cast<int>(cut.tiles.size()));
            if (added) {
                // Ids run 0-254, since 255 is the empty cell's marker. A 256th distinct tile
                // throws before it is stored.
                if (cut.tiles.size() >= static_cast<std::size_t>(kPitchEmptyTile)) {
                    throw std::logic_error("the pitch markings need more than 255 distinct tiles");
                }
                cut.tiles.push_back(tile);
            }
            cut.cells[static_cast<std::size_t>(row) * kPitchColumns + column] =
                static_cast<std::uint8_t>(found->second);
        }
    }
    return cut;
}

// Cut once: the maps and the tile set are read several times a run.
const PitchTiles& pitchTiles() {
    // The static is built on the first call and reused after that; C++ makes that first
    // initialisation run once even across threads.
    static const PitchTiles cut = cutPitchChalk();
    return cut;
}

// The grass tile of a cell: the stripe of the pitch x under the tile's middle.
int grassTileOfCell(const int column, const int row) {
    double x = 0;
    double y = 0;
    pitchPointUnder(column * kTile + kTile / 2.0, row * kTile + kTile / 2.0, x, y);
    const int band = static_cast<int>(std::floor((x + kGoalLineX) / kStripeWidth));
    return band % 2 == 0 ? kGrassTileA : kGrassTileB;
}

// The cells of layer (0-2) of the sample pitch (the flip maps stay 0: no tile is mirrored).
std::vector<std::uint8_t> samplePitchCells(const int layer) {
    // Layer 1 returns a copy of the cut markings' cells. Layer 0 is filled with grass, and any
    // other layer stays all kPitchEmptyTile.
    if (layer == kLineLayer) {
        return pitchTiles().cells;
    }
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(kPitchColumns) * kPitchRows, kPitchEmptyTile);
    if (layer == 0) {
        for (int row = 0; row < kPitchRows; ++row) {
            for (int column = 0; column < kPitchColumns; ++column) {
                cells[static_cast<std::size_t>(row) * kPitchColumns + column] =
                    static_cast<std::uint8_t>(grassTileOfCell(column, row));
            }
        }
    }
    return cells;
}

std::string constantText(const int index) {
    // Each UTF-16 code unit is converted to one char.
    const std::u16string& text = sampleConstants()[static_cast<std::size_t>(index)].text;
    return std::string(text.begin(), text.end());
}

// Little-endian, lowest byte first; with 2 bytes, 0x0102 is written as 02 01.
void writeLE(Bytes& out, const std::uint32_t value, const int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (kBitsPerByte * i)));
    }
}

} // namespace

Bytes encodePalettedImage(const int width, const int height,
                          const std::vector<std::vector<std::uint32_t>>& palettes, const int colours,
                          const std::vector<std::uint8_t>& indices) {
    // Width and height must each fit the header's 2-byte fields. There must be 1-256 colours and
    // 1-255 palettes, the count going into one byte, and exactly one index for every pixel.
    if (width <= 0 || width > 0xFFFF || height <= 0 || height > 0xFFFF || colours < 1 ||
        colours > kImageMaxColours || palettes.empty() || palettes.size() > 0xFF ||
        indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("a paletted image needs its size, 1-256 colours and every pixel");
    }
    // Header layout: zeros, then width and height (2 bytes each), more zeros, then one byte for
    // the palette count and one for the colour count. A count of 256 does not fit a byte, so it is
    // stored as kImagePaletteSizeFor256.
    Bytes out(kImageLeadSkipBytes, 0);
    writeLE(out, static_cast<std::uint32_t>(width), 2);
    writeLE(out, static_cast<std::uint32_t>(height), 2);
    out.insert(out.end(), kImageMiddleSkipBytes, 0);
    out.push_back(static_cast<std::uint8_t>(palettes.size()));
    out.push_back(static_cast<std::uint8_t>(colours == kImageMaxColours ? kImagePaletteSizeFor256 : colours));
    for (const std::vector<std::uint32_t>& palette : palettes) {
        if (palette.size() != static_cast<std::size_t>(colours)) {
            throw std::invalid_argument("every palette of a paletted image has the same number of colours");
        }
        for (const std::uint32_t colour : palette) {
            writeLE(out, colour, kImageColourBytes);
        }
    }
    // After the palettes come the encoding word and a zero word, then the run bytes.
    writeLE(out, kEncodingPackedRuns, 2);
    writeLE(out, 0, 2);
    const int bits = paletteIndexBits(colours);
    // A run byte keeps the colour index in its low bits and the run length minus one above them.
    // With bits 2, runs reach 64 pixels, and 10 pixels of index 3 become (9 << 2) | 3 = 39.
    const std::size_t longest = static_cast<std::size_t>(0xFF >> bits) + 1;
    for (std::size_t i = 0; i < indices.size();) {
        const std::uint8_t index = indices[i];
        if (index >= colours) {
            throw std::invalid_argument("a pixel's colour index lies outside the palette");
        }
        std::size_t run = 1;
        // Runs carry on across row ends, since the indices are one row-by-row sequence. A longer
        // stretch is split into several runs of at most longest pixels.
        while (run < longest && i + run < indices.size() && indices[i + run] == index) {
            ++run;
        }
        out.push_back(static_cast<std::uint8_t>(((run - 1) << bits) | index));
        i += run;
    }
    return out;
}

bool readPalettedImageBack(const Bytes& image, int& width, int& height, int& palettes, std::string& problem) {
    // The header's size must match what encodePalettedImage writes; the palette count and colour
    // count are its last two bytes.
    const std::size_t header = static_cast<std::size_t>(kImageLeadSkipBytes + 4 + kImageMiddleSkipBytes + 2);
    if (image.size() < header) {
        problem = "the header is cut short";
        return false;
    }
    width = image[9] | (image[10] << 8);
    height = image[11] | (image[12] << 8);
    palettes = image[header - 2];
    const int colours = image[header - 1] == kImagePaletteSizeFor256 ? kImageMaxColours : image[header - 1];
    // The palettes are skipped, palettes * colours * kImageColourBytes bytes, without reading
    // their colours.
    std::size_t position = header + static_cast<std::size_t>(palettes) * colours * kImageColourBytes;
    if (image.size() < position + 4) {
        problem = "the palettes are cut short";
        return false;
    }
    if ((image[position] | (image[position + 1] << 8)) != kEncodingPackedRuns) {
        problem = "its encoding is not 0x64F0";
        return false;
    }
    // This skips the encoding word and the zero word after it, which is not checked.
    position += 4;
    const int bits = paletteIndexBits(colours);
    long long pixels = 0;
    // Every remaining byte is a run, adding its upper bits plus one pixels; the colour indices are
    // not checked. The 24 x 144 icon strip must total 3456 pixels.
    for (; position < image.size(); ++position) {
        pixels += (image[position] >> bits) + 1;
    }
    if (pixels != static_cast<long long>(width) * height) {
        problem = "its runs hold " + std::to_string(pixels) + " pixels, the image " +
                  std::to_string(static_cast<long long>(width) * height);
        return false;
    }
    return true;
}

Bytes sampleStatusIconStrip() {
    // The canvas is 24 wide and 144 high, the six icons stacked. Icon n takes rows 24n to 24n +
    // 23, so icon 2 has top 48 and middle 60.
    SpriteCanvas canvas(kStatusIconSize, kStatusIconSize * kStatusIcons);
    for (int icon = 0; icon < kStatusIcons; ++icon) {
        const int top = icon * kStatusIconSize;
        const int middle = top + kStatusIconSize / 2;
        switch (icon) {
        case 0: // fit: a green disc
            canvas.disc(12, middle, 9, kGreen);
            break;
        case 1: // injured: a red cross
            // A 16 x 6 bar across the middle and a 6 x 16 bar down from top + 4, both centred on
            // column 12.
            canvas.fill(4, middle - 3, 16, 6, kRed);
            canvas.fill(9, top + 4, 6, 16, kRed);
            break;
        case 2: // suspended: a red card
            canvas.fill(7, top + 3, 10, 16, kRed);
            break;
        case 3: // booked: a yellow card
            canvas.fill(7, top + 3, 10, 16, kYellow);
            break;
        case 4: // on loan: a blue arrow
            // A shaft from x 4 to 13, six pixels high, then a head from top + 4 to top + 20
            // pointing at (21, middle).
            canvas.polygon({{4, middle - 3},
                            {13, middle - 3},
                            {13, top + 4},
                            {21, middle},
                            {13, top + 20},
                            {13, middle + 3},
                            {4, middle + 3}},
                           kBlue);
            break;
        // With kStatusIcons at 6, only icon 5 reaches the default.
        default: // unavailable: a grey bar
            canvas.fill(4, middle - 3, 16, 6, kGrey);
            break;
        }
    }
    // Called once, after all six icons are drawn.
    canvas.outline(kOutline);
    return encodePalettedImage(canvas.width(), canvas.height(), {kIconPalette}, kIconColours,
                               canvas.indices());
}

std::vector<std::uint8_t> samplePitchMap(const int layer) {
    return samplePitchCells(layer);
}

// 15840 / 4 = 3960 zero bytes whatever the layer, so every tile is drawn unmirrored.
std::vector<std::uint8_t> samplePitchFlips(int) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(kPitchColumns) * kPitchRows / kCellsPerFlipByte,
                                     0);
}

Bytes samplePitchTileSet(const int entry) {
    if (entry == kGrassTileEntry) {
        // The canvas is 32 x 16, two grass tiles side by side. Tile 0 is filled with palette index
        // 0 and tile 1 with index 1.
        SpriteCanvas canvas(kTile * kGrassTilesPerRow, kTile);
        for (int tile = 0; tile < kGrassTilesPerRow; ++tile) {
            canvas.fill(tile * kTile, 0, kTile, kTile, tile);
            for (int k = 0; k < 6; ++k) {
                // Each tile gets six specks of index tile + 2, the darker green of its own colour.
                // They sit at x 3, 8, 13, 2, 7, 12 and y 2, 9, 0, 7, 14, 5 within the tile.
                canvas.set(tile * kTile + (k * 5 + 3) % kTile, (k * 7 + 2) % kTile, tile + 2);
            }
        }
        return encodePalettedImage(canvas.width(), canvas.height(), {kGrassPalette},
                                   static_cast<int>(kGrassPalette.size()), canvas.indices());
    }
    // Any entry other than the grass one gives the markings set. Tile i is placed at column i %
    // 16, row i / 16, matching the ids in layer 1's cells.
    const std::vector<std::vector<std::uint8_t>>& tiles = pitchTiles().tiles;
    // At least one row, so the image keeps a height encodePalettedImage accepts even with no
    // tiles. For example, 40 tiles take 3 rows, a 256 x 48 image.
    const int rows =
        std::max(1, static_cast<int>((tiles.size() + kMarkingTilesPerRow - 1) / kMarkingTilesPerRow));
    SpriteCanvas canvas(kTile * kMarkingTilesPerRow, kTile * rows);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int left = static_cast<int>(i % kMarkingTilesPerRow) * kTile;
        const int top = static_cast<int>(i / kMarkingTilesPerRow) * kTile;
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                // Marking pixels are kNoInk or kChalk, which are directly the indices of
                // kMarkingPalette.
                canvas.set(left + x, top + y, tiles[i][static_cast<std::size_t>(y * kTile + x)]);
            }
        }
    }
    return encodePalettedImage(canvas.width(), canvas.height(), {kMarkingPalette},
                               static_cast<int>(kMarkingPalette.size()), canvas.indices());
}

Bytes sampleRadarDots() {
    constexpr int kDot = 6;
    const std::vector<std::uint32_t> first = {0x00000000, 0xFFFFFFFF, 0xFF202020, 0xFF808080};
    const std::vector<std::uint32_t> second = {0x00000000, 0xFFE02020, 0xFF202020, 0xFF801010};
    SpriteCanvas canvas(kDot, kDot);
    // Two crossed fills cover the square except its four corner pixels, giving a rounded dot.
    // Index 3 then frames the inner 4 x 4.
    canvas.fill(1, 0, kDot - 2, kDot, 1);
    canvas.fill(0, 1, kDot, kDot - 2, 1);
    canvas.frame(1, 1, kDot - 2, kDot - 2, 3);
    // Both palettes share one set of indices, so encodePalettedImage needs each to have four
    // colours.
    return encodePalettedImage(canvas.width(), canvas.height(), {first, second},
                               static_cast<int>(first.size()), canvas.indices());
}

// The radar frame's piece, which the radar view draws at six places down its left side: clear,
// since the sample's radar is framed by the pitch of the radar sprite's frames 0-3 (a drawn piece
// stood beside the pitch like six stray pitch icons).
Bytes sampleRadarFrame() {
    constexpr int kWidth = 40;
    constexpr int kHeight = 24;
    const std::vector<std::uint32_t> palette = {0x00000000, 0xFFB0B0B0};
    SpriteCanvas canvas(kWidth, kHeight);
    // Every pixel is index 0, the transparent first palette colour.
    canvas.fill(0, 0, kWidth, kHeight, 0);
    return encodePalettedImage(canvas.width(), canvas.height(), {palette}, static_cast<int>(palette.size()),
                               canvas.indices());
}

std::vector<ArchiveEntry> samplePitchPackEntries() {
    // All 15 entries start empty. Layer 0 then fills entries 12 and 14, layer 1 entries 9 and 11,
    // and layer 2 entries 6 and 8.
    std::vector<PackEntry> entries(kPitchPackEntries, emptyPackEntry());
    for (int layer = 0; layer < static_cast<int>(std::size(kPitchMapEntries)); ++layer) {
        const int entry = kPitchMapEntries[layer];
        const std::vector<std::uint8_t> map = samplePitchMap(layer);
        entries[static_cast<std::size_t>(entry)] = {true, Bytes(map.begin(), map.end()), 0};
        const std::vector<std::uint8_t> flips = samplePitchFlips(layer);
        entries[static_cast<std::size_t>(entry + kFlipEntryOffset)] = {true,
                                                                       Bytes(flips.begin(), flips.end()), 0};
    }
    return packArchiveEntries(constantText(kPitchPackConstant), buildPackParts(entries),
                              "loadMatchPitchData");
}

void checkSampleImageSets(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                          std::vector<std::string>& problems) {
    const std::string pitch = constantText(kPitchPackConstant);
    std::vector<std::optional<Bytes>> entries;
    std::string problem;
    // A pitch pack that cannot be read is recorded, and the check goes on to the menu pack.
    if (!readPackBack(archive, directory, pitch, entries, problem)) {
        problems.push_back(problem);
    } else {
        for (const int entry : kPitchMapEntries) {
            const std::size_t cells = static_cast<std::size_t>(kPitchColumns) * kPitchRows;
            // A missing or out-of-range entry counts as size 0, so it is reported as a wrong-sized
            // map. The expected sizes are 15840 bytes for a map and 3960 for a flip map.
            const auto size = [&](const int e) {
                return static_cast<std::size_t>(e) < entries.size() && entries[static_cast<std::size_t>(e)]
                           ? entries[static_cast<std::size_t>(e)]->size()
                           : 0;
            };
            if (size(entry) != cells || size(entry + kFlipEntryOffset) != cells / kCellsPerFlipByte) {
                problems.push_back("pack " + pitch + ": the maps at entries " + std::to_string(entry) +
                                   " and " + std::to_string(entry + kFlipEntryOffset) +
                                   " are not 180 x 88 cells");
            }
        }
    }
    const std::string menu = constantText(kMenuPackConstant);
    // Without the menu pack the icon strip cannot be checked, so the check stops here.
    if (!readPackBack(archive, directory, menu, entries, problem)) {
        problems.push_back(problem);
        return;
    }
    int width = 0;
    int height = 0;
    int palettes = 0;
    const std::size_t icons = static_cast<std::size_t>(kStatusIconEntry);
    if (icons >= entries.size() || !entries[icons]) {
        problems.push_back("pack " + menu + ": no status icon strip at entry 4");
    } else if (!readPalettedImageBack(*entries[icons], width, height, palettes, problem)) {
        problems.push_back("pack " + menu + " entry 4: " + problem);
    } else if (width != kStatusIconSize || height != kStatusIconSize * kStatusIcons) {
        problems.push_back("pack " + menu + " entry 4: the icon strip is not 24 x 144");
    }
}

PitchImageOffset pitchImageOffset(const double x, const double y, const double z) {
    const ImagePoint p = projectPitchPoint(x, y);
    // Height lifts the point straight up the image, z / 256 pixels. For example, (135168, 0, 512)
    // gives (792, -264 - 2) = (792, -266).
    return {p.x - kCentreSpotX, p.y - kCentreSpotY - z / 256};
}

} // namespace tools
