// The menu-side sprites of the sample set: universal menu sprites (every module, frame and
// animation any menu reader uses, so any binding of names to pack entries stays inside the
// sprite) with the drawings their role needs, and the badge sheets.
#include <algorithm>
#include <string>
#include <vector>

#include "game/sprites/SpriteFormat.h"
#include "tools/PngWriter.h"
#include "tools/SampleScreenArt.h"
#include "tools/SampleSprites.h"
#include "tools/SpriteCanvas.h"

namespace tools {

namespace {

using game::sprites::kFlagWideModuleOffsets;
using game::sprites::kPixelFormatIndexRuns;

// Sizes every universal menu sprite reaches.
constexpr int kMenuModules = 112;
constexpr int kMenuFrames = 166;
constexpr int kMenuAnimations = 19;

// Colours of the menus' drawings: indices 1-23 of the kit rows (row 0 is white, navy and gold).
constexpr int kUiWhite = kit::kShirt;
constexpr int kUiBright = kit::kShirt + 1;
constexpr int kUiGrey = kit::kShirt + 2;
constexpr int kUiNavy = kit::kShorts;
constexpr int kUiBlue = kit::kShorts + 1;
constexpr int kUiGold = kit::kSocks;
constexpr int kUiYellow = kit::kSocks + 1;
constexpr int kUiBrown = kit::kHair;
constexpr int kUiSkin = kit::kSkin;
constexpr int kUiBlack = kit::kOutline;
const int kIconColours[] = {kUiWhite, kUiGold, kUiBlue, kUiBrown, kUiGrey, kUiSkin, kUiYellow};

// Rectangle colours (ARGB: rectangles do not go through the palettes).
constexpr std::uint32_t kBoxFill = 0xFF24346E;
constexpr std::uint32_t kBoxLine = 0xFFE0E4F0;
constexpr std::uint32_t kBackdropBands[] = {0xFF0E1638, 0xFF141E48, 0xFF1A2858, 0xFF203068};
constexpr std::uint32_t kSeparator = 0xFFB0B8D0;
constexpr std::uint32_t kPitchGreen = 0xFF2E8B3A;
constexpr std::uint32_t kPitchLine = 0xFFF0F0F0;
constexpr std::uint32_t kKeypadFill = 0xFF3A4A80;
// The keypad's panel (frame 135, drawn at (0, y - 20) for keys from (30, y)): a rule along the top
// and the foot of the panel the game fills under the keys, 454 x 278 at (14, y - 18), so (14, 2)
// from the frame's place (each rule two 227-px halves, a module being at most 255 wide).
constexpr std::uint32_t kKeypadPanelRule = 0xFF6FB8B0;
constexpr int kKeypadRuleWidth = 227;
constexpr int kKeypadRuleHeight = 2;
constexpr int kKeypadPanelLeft = 14;
constexpr int kKeypadPanelTop = 2;
constexpr int kKeypadPanelHeight = 278;
constexpr std::uint32_t kShareFor = 0xFF30B040;
constexpr std::uint32_t kShareAgainst = 0xFFC03030;

constexpr int kBoxWidth = 48;
constexpr int kBoxHeight = 20;
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 800;
constexpr int kBandWidth = 240;
constexpr int kBandHeight = 200;
constexpr int kDigitWidth = 8;

// Fixed module numbers.
constexpr int kBoxFillModule = 0;
constexpr int kBoxLineModule = 1;
constexpr int kFirstBandModule = 2;
constexpr int kSeparatorModule = 6;
constexpr int kHalfwayModule = 7;
constexpr int kRightArrowModule = 8;
constexpr int kFirstDigitModule = 12;
constexpr int kPitchFillModule = 22;
constexpr int kPitchLineModule = 23;
constexpr int kCentreCircleModule = 24;
// The formation board's small pitch (frame 0 of the interface and icon sprites): the players'
// markers lie 7 to 221 pixels right of the frame's place and 58 to 318 below it (the keeper's
// fixed place the lowest), so the pitch spans them with a margin, its goal line just below the
// keeper. A module is at most 255 high: the pitch is two framed halves, whose meeting edges draw
// the halfway line.
constexpr int kSmallPitchWidth = 228;
constexpr int kSmallPitchTop = 20;
constexpr int kSmallPitchHalf = 154;
constexpr int kCentreCircleSize = 24;
constexpr int kKeypadFillModule = 25;
constexpr int kKeypadLineModule = 26;
constexpr int kKeypadPanelModule = 27;
constexpr int kShareForModule = 28;
constexpr int kShareAgainstModule = 29;
constexpr int kFirstSelectorModule = 30;
constexpr int kStarModule = 76;
constexpr int kFirstMarkerModule = 106;

// Fixed frames.
constexpr int kSeparatorFrame = 77;
constexpr int kShareFrames = 126;
constexpr int kFirstKeypadFrame = 129;
constexpr int kKeypadPanelFrame = 135;
constexpr int kFirstSelectorFrame = 136;
constexpr int kFirstAnimationFrame = 140;
constexpr int kLastSoftKeyFrame = 4;
// Where the boot of the strong foot stands from the point its frame is drawn at.
constexpr int kFootShiftX = 160;
constexpr int kFootShiftY = 60;

SpriteCanvas arrowCanvas(const int turns) {
    SpriteCanvas c(16, 16);
    c.polygon({{2, 5}, {8, 5}, {8, 1}, {14, 8}, {8, 14}, {8, 10}, {2, 10}}, kUiWhite);
    c.outline(kUiBlack);
    for (int t = 0; t < turns; ++t) {
        c = c.turned();
    }
    return c;
}

SpriteCanvas digitCanvas(const int digit) {
    SpriteCanvas c(kDigitWidth, 12);
    c.label(1, 1, std::to_string(digit), kUiWhite, 2);
    c.outline(kUiBlack);
    return c;
}

SpriteCanvas iconCanvas(const int n) {
    SpriteCanvas c(16, 16);
    const int colour = kIconColours[n % std::size(kIconColours)];
    switch (n % 6) {
    case 0:
        c.disc(8, 8, 6, colour);
        break;
    case 1:
        c.fill(2, 2, 12, 12, colour);
        break;
    case 2:
        c.polygon({{8, 1}, {14, 14}, {1, 14}}, colour);
        break;
    case 3:
        c.polygon({{8, 1}, {14, 8}, {8, 14}, {1, 8}}, colour);
        break;
    case 4:
        c.fill(6, 1, 4, 14, colour);
        c.fill(1, 6, 14, 4, colour);
        break;
    default:
        c.disc(8, 8, 6, colour);
        c.disc(8, 8, 3, 0);
        break;
    }
    c.outline(kUiBlack);
    return c;
}

SpriteCanvas starCanvas() {
    SpriteCanvas c(16, 16);
    c.polygon({{8, 0}, {10, 5}, {15, 6}, {11, 9}, {12, 15}, {8, 12}, {4, 15}, {5, 9}, {1, 6}, {6, 5}},
              kUiGold);
    c.outline(kUiBlack);
    return c;
}

SpriteCanvas markerCanvas(const int n) {
    SpriteCanvas c(16, 16);
    c.disc(8, 8, 6, kIconColours[n]);
    c.disc(8, 8, 2, kUiNavy);
    c.outline(kUiBlack);
    return c;
}

SpriteCanvas selectorCanvas(const bool right, const bool pressed) {
    SpriteCanvas c(24, 24);
    c.disc(12, 12, 11, pressed ? kUiGold : kUiNavy);
    c.polygon(right ? std::vector<std::pair<int, int>>{{8, 5}, {17, 12}, {8, 19}}
                    : std::vector<std::pair<int, int>>{{16, 5}, {7, 12}, {16, 19}},
              pressed ? kUiNavy : kUiWhite);
    return c;
}

SpriteCanvas centreCircleCanvas() {
    SpriteCanvas c(kCentreCircleSize, kCentreCircleSize);
    c.disc(12, 12, 11, kUiBright);
    c.disc(12, 12, 9, 0);
    return c;
}

// The radar's pitch (frames 0-3 of the radar sprite, C116 2, which the match header draws in the
// radar view at (226, 160), (226, 416), (194, 468) and (194, 202)): the radar puts a pitch
// position (x, y) at (221 + y x 116 / 252, 299 - x x 116 / 252), so the goal lines (x = +-533)
// lie at y 54 and 544 and the touchlines (y = +-252) at x 105 and 337. Frame 0 is the upper half,
// striped grass with its lines, penalty area, goal area, spot and half of the centre circle; frame
// 1 the lower half; frames 3 and 2 the goals behind the upper and the lower goal line.
constexpr int kRadarLeft = 105;
constexpr int kRadarWidth = 232;
constexpr int kRadarTop = 54;
constexpr int kRadarHalf = 245;
constexpr int kRadarCentreX = 221;
constexpr int kRadarStripe = 35;
constexpr int kRadarCircle = 42;
constexpr std::uint32_t kRadarGrassDark = 0xFF267A32;

SpriteCanvas radarCircleHalfCanvas(const bool upper) {
    const int size = 2 * kRadarCircle + 1;
    SpriteCanvas whole(size, size);
    whole.disc(kRadarCircle, kRadarCircle, kRadarCircle, kUiBright);
    whole.disc(kRadarCircle, kRadarCircle, kRadarCircle - 1, 0);
    SpriteCanvas half(size, kRadarCircle + 1);
    for (int y = 0; y <= kRadarCircle; ++y) {
        for (int x = 0; x < size; ++x) {
            half.set(x, y, whole.at(x, upper ? y : y + kRadarCircle));
        }
    }
    return half;
}

void radarPitchFrame(SpriteBuilder& b, const int f) {
    if (f == 2 || f == 3) {
        const int goal = b.filledRect(34, 6, kPitchLine);
        const int anchorX = 194;
        const int anchorY = f == 3 ? 202 : 468;
        const int goalY = f == 3 ? kRadarTop - 6 : kRadarTop + 2 * kRadarHalf + 1;
        b.frameOf(goal, kRadarCentreX - 17 - anchorX, goalY - anchorY);
        return;
    }
    const bool upper = f == 0;
    const int anchorX = 226;
    const int anchorY = upper ? 160 : 416;
    const int top = upper ? kRadarTop : kRadarTop + kRadarHalf;
    const auto at = [&](const int module, const int x, const int y) {
        return PlacedModule{module, x - anchorX, y - anchorY, 0, false, 0};
    };
    std::vector<PlacedModule> placed;
    const int light = b.filledRect(kRadarWidth, kRadarStripe, kPitchGreen);
    const int dark = b.filledRect(kRadarWidth, kRadarStripe, kRadarGrassDark);
    for (int stripe = 0; stripe * kRadarStripe < kRadarHalf; ++stripe) {
        placed.push_back(at(stripe % 2 == 0 ? light : dark, kRadarLeft, top + stripe * kRadarStripe));
    }
    placed.push_back(at(b.outlineRect(kRadarWidth, kRadarHalf, kPitchLine), kRadarLeft, top));
    // The penalty area (16.5 m deep, 40.3 m wide), the goal area (5.5 m, 18.3 m) and the spot (11 m).
    const int areaY = upper ? kRadarTop : kRadarTop + 2 * kRadarHalf - 76;
    placed.push_back(at(b.outlineRect(187, 76, kPitchLine), kRadarCentreX - 93, areaY));
    const int goalAreaY = upper ? kRadarTop : kRadarTop + 2 * kRadarHalf - 25;
    placed.push_back(at(b.outlineRect(85, 25, kPitchLine), kRadarCentreX - 42, goalAreaY));
    const int spotY = upper ? kRadarTop + 51 : kRadarTop + 2 * kRadarHalf - 52;
    placed.push_back(at(b.filledRect(2, 2, kPitchLine), kRadarCentreX - 1, spotY));
    const int circleY = upper ? kRadarTop + kRadarHalf - kRadarCircle : kRadarTop + kRadarHalf;
    placed.push_back(at(b.image(radarCircleHalfCanvas(upper)), kRadarCentreX - kRadarCircle, circleY));
    b.frame(placed);
}

// A labelled key or soft-key icon, 40 pixels wide or as wide as its label needs (the action row's
// buttons stand 74 apart, their touch areas 60 wide).
SpriteCanvas keyIconCanvas(const std::string& text, const int colour) {
    const int width = std::max(40, SpriteCanvas::labelWidth(text, 2) + 8);
    SpriteCanvas c(width, 28);
    c.fill(2, 1, width - 4, 26, colour);
    c.fill(1, 2, width - 2, 24, colour);
    c.label(width / 2 - SpriteCanvas::labelWidth(text, 2) / 2, 9, text, kUiWhite, 2);
    c.outline(kUiBlack);
    return c;
}

SpriteCanvas footCanvas(const bool left) {
    SpriteCanvas c(24, 16);
    c.polygon({{2, 4}, {12, 2}, {21, 6}, {22, 11}, {2, 12}}, kUiWhite);
    c.fill(2, 12, 20, 2, kUiGrey);
    c.outline(kUiBlack);
    return left ? c.mirrored() : c;
}

SpriteCanvas radarBallCanvas(const int radius) {
    SpriteCanvas c(2 * radius + 3, 2 * radius + 3);
    c.disc(radius + 1, radius + 1, radius, kUiBright);
    c.outline(kUiBlack);
    return c;
}

// A club badge: a shield in two colours with a charge; the badges of a sheet differ by charge
// first, then by colours.
SpriteCanvas badgeCanvas(const int sheet, const int number) {
    SpriteCanvas c(42, 28);
    const int seed = sheet * kBadgesPerSheet + number;
    constexpr int kCharges = 6;
    const int colours = static_cast<int>(std::size(kIconColours));
    const int field = kIconColours[(seed / kCharges) % colours];
    const int other = kIconColours[(seed / kCharges + 1 + seed / (kCharges * colours)) % colours];
    const int charge = other == field ? kUiNavy : other;
    c.polygon({{10, 1}, {31, 1}, {31, 15}, {21, 26}, {10, 15}}, field);
    switch (seed % kCharges) {
    case 0: // a pale
        c.fill(18, 2, 6, 18, charge);
        break;
    case 1: // a fess
        c.fill(11, 7, 20, 6, charge);
        break;
    case 2: // a roundel
        c.disc(21, 11, 5, charge);
        break;
    case 3: // a chevron
        c.polygon({{11, 16}, {21, 6}, {30, 16}, {30, 20}, {21, 11}, {11, 20}}, charge);
        break;
    case 4: // quartered
        c.fill(11, 2, 10, 8, charge);
        c.polygon({{21, 10}, {30, 10}, {30, 15}, {21, 25}}, charge);
        break;
    default: // a chief
        c.fill(11, 2, 20, 6, charge);
        break;
    }
    c.outline(kUiBlack);
    return c;
}

// A frame of one module centred on the origin.
int centredFrame(SpriteBuilder& b, const int module) {
    return b.frameOf(module, -b.module(module).width / 2, -b.module(module).height / 2);
}

// A small box showing its frame number.
int labelledBoxFrame(SpriteBuilder& b, const int number) {
    std::vector<PlacedModule> placed = {{kBoxFillModule, 0, 0, 0, false, 0},
                                        {kBoxLineModule, 0, 0, 0, false, 0}};
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        placed.push_back({kFirstDigitModule + (digits[i] - '0'), 4 + static_cast<int>(i) * (kDigitWidth + 1),
                          4, 0, false, 0, true});
    }
    return b.frame(placed);
}

// The menu frame's own drawings: the screen bars and the status panel of the interface sprite,
// the header bars and buttons of the icon sprite, the phase banner of the animations.
constexpr std::uint32_t kBarFill = 0xFF1A2A5A;
constexpr std::uint32_t kBarEdge = 0xFFE8B020;
constexpr std::uint32_t kHeaderFill = 0xFF0A1030;
constexpr std::uint32_t kMatchHeaderFill = 0xFF0C3018;
constexpr std::uint32_t kKeyFill = 0xFF2A4A9A;
constexpr std::uint32_t kKeyPressedFill = 0xFF17285A;
constexpr std::uint32_t kHomeKeyFill = 0xFF6A5A20;
constexpr std::uint32_t kHomeKeyPressedFill = 0xFF3A3010;
constexpr std::uint32_t kStatusFill = 0xFF202020;
constexpr std::uint32_t kBannerFill = 0xFF8A1A1A;
constexpr int kBarFrames[] = {0, 2, 4, 13, 19, 60, 61, 80, 81};
constexpr int kBarHeight = 96;
constexpr int kHeaderHeight = 34;
constexpr int kKeyWidth = 100;
constexpr int kTouchKeyWidth = 110;
constexpr int kTouchKeyHeight = 42;
constexpr int kStatusWidth = 200;
constexpr int kStatusHeight = 36;
constexpr int kBannerWidth = 350; // two halves
constexpr int kBannerHeight = 40;
constexpr int kBannerAnimation = 17;
constexpr int kPauseFrame = 161;

// A filled rectangle with its outline (a soft key, a touch button, a status box: the screen
// writes its label on it).
int plainPanelFrame(SpriteBuilder& b, const int fill, const int line) {
    return b.frame({{fill, 0, 0, 0, false, 0}, {line, 0, 0, 0, false, 0}});
}

// Module widths are one byte: a screen-wide drawing is two halves of kBandWidth.
std::vector<int> interfaceModules(SpriteBuilder& b) {
    return {b.filledRect(kBandWidth, kBarHeight, kBarFill), b.filledRect(kBandWidth, 2, kBarEdge),
            b.filledRect(kStatusWidth, kStatusHeight, kStatusFill),
            b.outlineRect(kStatusWidth, kStatusHeight, kBarEdge), b.filledRect(8, 24, kBarEdge)};
}

// The message box's and the small panels' drawings: rectangles cut into pieces that fit a module.
constexpr std::uint32_t kPanelFill = 0xFF16204A;
constexpr std::uint32_t kPanelEdge = 0xFFE8B020;
constexpr std::uint32_t kButtonFill = 0xFF2A4A9A;
constexpr std::uint32_t kButtonEdge = 0xFFE0E4F0;
constexpr std::uint32_t kCancelFill = 0xFF8A2A2A;
constexpr std::uint32_t kPressedFill = 0xFF17285A;
constexpr std::uint32_t kCellFill = 0xFF283050;
constexpr std::uint32_t kOfferedCellFill = 0xFF3A6A4A;
constexpr std::uint32_t kListEdge = 0xFF8090B0;
constexpr std::uint32_t kHighlightFill = 0xFF3A5AB0;
constexpr std::uint32_t kPopupFill = 0xFF101830;
constexpr std::uint32_t kArrowFill = 0xFFE8B020;
constexpr int kPiece = 240;
constexpr int kEdge = 2;

} // namespace

void addRect(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int x, const int y, const int w,
             const int h, const std::uint32_t colour) {
    for (int py = 0; py < h; py += kPiece) {
        for (int px = 0; px < w; px += kPiece) {
            const int m = b.filledRect(std::min(kPiece, w - px), std::min(kPiece, h - py), colour);
            placed.push_back({m, x + px, y + py, 0, false, 0});
        }
    }
}

// A 2-pixel line round the w x h rectangle at (x, y).
void addEdge(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int x, const int y, const int w,
             const int h, const std::uint32_t colour) {
    addRect(b, placed, x, y, w, kEdge, colour);
    addRect(b, placed, x, y + h - kEdge, w, kEdge, colour);
    addRect(b, placed, x, y, kEdge, h, colour);
    addRect(b, placed, x + w - kEdge, y, kEdge, h, colour);
}

// A w x h panel at (x, y): filled unless fill is 0, edged with a 2-pixel line.
int panelFrame(SpriteBuilder& b, const int x, const int y, const int w, const int h, const std::uint32_t fill,
               const std::uint32_t edge) {
    std::vector<PlacedModule> placed;
    if (fill != 0) {
        addRect(b, placed, x, y, w, h, fill);
    }
    addEdge(b, placed, x, y, w, h, edge);
    return b.frame(placed);
}

namespace {

// A panel (x, y, w, h) with a gold edge and a darker band across it, gold-lined at its foot.
struct Box {
    int x, y, w, h;
};
void addBandedPanel(SpriteBuilder& b, std::vector<PlacedModule>& placed, const Box panel, const Box band) {
    addRect(b, placed, panel.x, panel.y, panel.w, panel.h, kPanelFill);
    addRect(b, placed, band.x, band.y, band.w, band.h, kBarFill);
    addRect(b, placed, band.x, band.y + band.h, band.w, kEdge, kBarEdge);
    addEdge(b, placed, panel.x, panel.y, panel.w, panel.h, kPanelEdge);
}

// The squad views' drawings: the ten-choice grid's buttons (22 selected, 23 plain; 66 x 54, each
// frame placing its button 198 right and 124 down of where it is drawn), the grid's panel (63,
// 440 x 232 at (20, 132) with a band under its title), the profile panel (64, 464 x 456 at
// (8, 104) with a band for the player's name and a line above the position list) and the squad
// table's selection frame (153, a 174 x 34 gold outline drawn at the row's top-left corner).
constexpr std::uint32_t kSelectionEdge = 0xFFE8B020;

bool squadViewFrame(SpriteBuilder& b, const int f) {
    switch (f) {
    case 22:
    case 23:
        panelFrame(b, 198, 124, 66, 54, f == 22 ? kHighlightFill : kButtonFill,
                   f == 22 ? kPanelEdge : kButtonEdge);
        return true;
    case 63: {
        std::vector<PlacedModule> placed;
        addBandedPanel(b, placed, {20, 132, 440, 232}, {22, 134, 436, 62});
        b.frame(placed);
        return true;
    }
    case 64: {
        std::vector<PlacedModule> placed;
        addBandedPanel(b, placed, {8, 104, 464, 456}, {10, 126, 460, 40});
        addRect(b, placed, 24, 424, 432, kEdge, kListEdge);
        b.frame(placed);
        return true;
    }
    case 153:
        panelFrame(b, 0, 0, 174, 34, 0, kSelectionEdge);
        return true;
    default:
        return false;
    }
}

// The message box (15, 16, 17 by layout, 384 wide), its buttons (112, 113 the third), the button
// row's cells (53/54 62 wide, 55/56 102, 57/58 140; the even frame pressed), the icon grid's
// panel (65) and cells (66, 67 offered), the squad lists' panels (76, 128 the wide one) and the
// list rows' highlight bar (79).
bool smallPanelFrame(SpriteBuilder& b, const int f) {
    switch (f) {
    case 15:
        panelFrame(b, 0, 0, 384, 236, kPanelFill, kPanelEdge);
        return true;
    case 16:
        panelFrame(b, 0, 0, 384, 190, kPanelFill, kPanelEdge);
        return true;
    case 17:
        panelFrame(b, 0, 0, 384, 330, kPanelFill, kPanelEdge);
        return true;
    case 112:
    case 113:
        panelFrame(b, 0, 0, 92, 36, f == 112 ? kButtonFill : kCancelFill, kButtonEdge);
        return true;
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58: {
        const int widths[] = {62, 102, 140};
        panelFrame(b, 0, 0, widths[(f - 53) / 2], 28, (f - 53) % 2 == 0 ? kButtonFill : kPressedFill,
                   kButtonEdge);
        return true;
    }
    case 65:
        panelFrame(b, 20, 100, 440, 256, kPanelFill, kPanelEdge);
        return true;
    case 66:
    case 67:
        panelFrame(b, 0, 0, 66, 82, f == 66 ? kCellFill : kOfferedCellFill, kListEdge);
        return true;
    case 76:
        // The squad list's panel also holds the player pages beside the list: the rating sheet's
        // rows from y 102 to 515, the condition page's headings at y 98 and the ring of skills under
        // the chart, down to y 566.
        panelFrame(b, 8, 97, 464, 487, 0, kListEdge);
        return true;
    case 128:
        panelFrame(b, 4, 116, 472, 382, 0, kListEdge);
        return true;
    case 79: {
        std::vector<PlacedModule> placed;
        addRect(b, placed, 0, 0, 456, 30, kHighlightFill);
        b.frame(placed);
        return true;
    }
    default:
        return squadViewFrame(b, f);
    }
}

// The club chooser's drawings: the league cells (frames 25-37, 88 x 90, each with its country's
// flag and its division), the club grid's panel (62, 452 x 288 with a slot under each of its 28 badge
// cells, drawn at (14, 100)) and the panel of the squad layout's club grid (1, 472 x 380 with a
// header band, drawn at (4, 8)). The league grid's panel is frame 0, a screen bar.
constexpr int kFirstLeagueCellFrame = 25;
constexpr int kLeagueCells = 13;
constexpr int kClubGridPanelFrame = 62;
constexpr int kSquadChooserPanelFrame = 1;

// The modules of each league cell: its division label.
struct LeagueCellModules {
    int number;
};

bool chooserFrame(SpriteBuilder& b, const int f, const std::vector<LeagueCellModules>& leagueCells) {
    if (f >= kFirstLeagueCellFrame && f < kFirstLeagueCellFrame + kLeagueCells) {
        const int league = f - kFirstLeagueCellFrame;
        const LeagueCellModules& cell = leagueCells[static_cast<std::size_t>(league)];
        std::vector<PlacedModule> placed;
        addRect(b, placed, 0, 0, 88, 90, league % 2 == 0 ? kPanelFill : kButtonFill);
        addEdge(b, placed, 0, 0, 88, 90, kPanelEdge);
        addCountryFlag(b, placed, leagueCountry(league), 21, 12);
        placed.push_back({cell.number, (88 - b.module(cell.number).width) / 2, 56, 0, false, 0});
        b.frame(placed);
        return true;
    }
    if (f == kClubGridPanelFrame) {
        std::vector<PlacedModule> placed;
        addRect(b, placed, 0, 0, 452, 288, kPanelFill);
        for (int cell = 0; cell < 28; ++cell) {
            addRect(b, placed, 14 + 63 * (cell % 7), 5 + 72 * (cell / 7), 59, 64, kCellFill);
        }
        addEdge(b, placed, 0, 0, 452, 288, kListEdge);
        b.frame(placed);
        return true;
    }
    if (f == kSquadChooserPanelFrame) {
        std::vector<PlacedModule> placed;
        addBandedPanel(b, placed, {0, 0, 472, 380}, {0, 0, 472, 88});
        b.frame(placed);
        return true;
    }
    return false;
}

// The interface sprite's frames of the menu frame (the screen bars and
// the status panel's two boxes and pause mark), of the small panels and of the club chooser;
// false for the others.
bool interfaceFrame(SpriteBuilder& b, const int f, const std::vector<int>& modules,
                    const std::vector<LeagueCellModules>& leagueCells) {
    const auto at = [&](const int i) { return modules[static_cast<std::size_t>(i)]; };
    if (smallPanelFrame(b, f) || chooserFrame(b, f, leagueCells)) {
        return true;
    }
    for (const int barFrame : kBarFrames) {
        if (f == barFrame) {
            std::vector<PlacedModule> placed = {{at(0), 0, 0, 0, false, 0},
                                                {at(0), kBandWidth, 0, 0, false, 0},
                                                {at(1), 0, kBarHeight - 2, 0, false, 0},
                                                {at(1), kBandWidth, kBarHeight - 2, 0, false, 0}};
            b.frame(placed);
            return true;
        }
    }
    if (f == 154 || f == 155) {
        plainPanelFrame(b, at(2), at(3));
        return true;
    }
    if (f == kPauseFrame) { // in the status box's left end, drawn at x 140 (right of the buttons)
        b.frame({{at(4), 148, 6, 0, false, 0}, {at(4), 162, 6, 0, false, 0}});
        return true;
    }
    return false;
}

// The squad table's status column (frames 42-45 of the icon sprite, about 16 x 18 from the point
// they are drawn at): 42 a green arrow up (a substitute on a starting row), 43 a red arrow down (a
// starter on the bench), 44 a gold arrow up (a substitute on the starting row he took at kick-off)
// and 45 a grey no-entry sign (a player already used). Frame 6 is the position marker behind a
// row's position label (56 x 22 from its top-left corner, the label centred 28 right of it).
constexpr int kPositionMarkerFrame = 6;
constexpr std::uint32_t kStatusOn = 0xFF30B040;
constexpr std::uint32_t kStatusOff = 0xFFC03030;
constexpr std::uint32_t kStatusKept = 0xFFE8B020;
constexpr std::uint32_t kStatusUsed = 0xFF8890A0;
constexpr std::uint32_t kStatusDark = 0xFF202020;

// An arrow 16 wide and 18 high, its head of four steps and its stem 6 wide.
void addStatusArrow(SpriteBuilder& b, std::vector<PlacedModule>& placed, const bool up,
                    const std::uint32_t colour) {
    constexpr int kStep = 2;
    for (int step = 0; step < 4; ++step) {
        const int w = 4 + 4 * step;
        const int y = up ? step * kStep : 18 - (step + 1) * kStep;
        addRect(b, placed, 8 - w / 2, y, w, kStep, colour);
    }
    addRect(b, placed, 5, up ? 8 : 0, 6, 10, colour);
}

bool statusColumnFrame(SpriteBuilder& b, const int f) {
    std::vector<PlacedModule> placed;
    switch (f) {
    case kPositionMarkerFrame:
        panelFrame(b, 0, 0, 56, 22, kCellFill, kListEdge);
        return true;
    case 42:
    case 43:
    case 44:
        addStatusArrow(b, placed, f != 43, f == 42 ? kStatusOn : f == 43 ? kStatusOff : kStatusKept);
        break;
    case 45:
        addRect(b, placed, 2, 1, 14, 16, kStatusUsed);
        addRect(b, placed, 0, 3, 18, 12, kStatusUsed);
        addRect(b, placed, 3, 7, 12, 4, kStatusDark);
        break;
    default:
        return false;
    }
    b.frame(placed);
    return true;
}

// The icon sprite's header bars (1 the match's, 2 the menus'), soft-key buttons (14/15 the home
// screen's, 16/17 the others', the odd one pressed) and the match touch button (51, 52 pressed).
bool iconFrame(SpriteBuilder& b, const int f, const std::vector<int>& modules) {
    const auto at = [&](const int i) { return modules[static_cast<std::size_t>(i)]; };
    switch (f) {
    case 1:
    case 2:
        b.frame({{at(f == 1 ? 1 : 0), 0, 0, 0, false, 0},
                 {at(f == 1 ? 1 : 0), kBandWidth, 0, 0, false, 0},
                 {at(2), 0, kHeaderHeight - 2, 0, false, 0},
                 {at(2), kBandWidth, kHeaderHeight - 2, 0, false, 0}});
        return true;
    case 14:
    case 15:
    case 16:
    case 17:
        plainPanelFrame(b, at(3 + (f - 14)), at(7));
        return true;
    case 51:
    case 52:
        plainPanelFrame(b, at(f == 51 ? 8 : 9), at(10));
        return true;
    default:
        return statusColumnFrame(b, f);
    }
}

std::vector<int> iconModules(SpriteBuilder& b) {
    return {b.filledRect(kBandWidth, kHeaderHeight, kHeaderFill),
            b.filledRect(kBandWidth, kHeaderHeight, kMatchHeaderFill),
            b.filledRect(kBandWidth, 2, kBarEdge),
            b.filledRect(kKeyWidth, kHeaderHeight, kHomeKeyFill),
            b.filledRect(kKeyWidth, kHeaderHeight, kHomeKeyPressedFill),
            b.filledRect(kKeyWidth, kHeaderHeight, kKeyFill),
            b.filledRect(kKeyWidth, kHeaderHeight, kKeyPressedFill),
            b.outlineRect(kKeyWidth, kHeaderHeight, kBoxLine),
            b.filledRect(kTouchKeyWidth, kTouchKeyHeight, kKeyFill),
            b.filledRect(kTouchKeyWidth, kTouchKeyHeight, kKeyPressedFill),
            b.outlineRect(kTouchKeyWidth, kTouchKeyHeight, kBoxLine)};
}

// The home screen's picture (frame 0 of C116 E10): a club ground at night built from rectangles,
// the sky above a town's roofs, two floodlights, the main stand with its seat rows and
// advertising boards, and the striped pitch with its touchline, halfway line and centre spot.
constexpr std::uint32_t kNightSky[] = {0xFF0B1330, 0xFF101A40, 0xFF16224E, 0xFF1C2A5C};
constexpr std::uint32_t kRoofs = 0xFF0A0F24;
constexpr std::uint32_t kStandRoof = 0xFF5A6270;
constexpr std::uint32_t kStand = 0xFF3A4250;
constexpr std::uint32_t kSeats = 0xFF8A2A2A;
constexpr std::uint32_t kPole = 0xFF8890A0;
constexpr std::uint32_t kLamp = 0xFFF8F0C0;
constexpr std::uint32_t kBoardColours[] = {0xFFE8B020, 0xFF2A4A9A};
constexpr std::uint32_t kGrass[] = {0xFF2E8B3A, 0xFF287A33};

int homeBackdropFrame(SpriteBuilder& b) {
    std::vector<PlacedModule> placed;
    for (int band = 0; band < 4; ++band) {
        addRect(b, placed, 0, band * 100, kScreenWidth, 100, kNightSky[band]);
    }
    const int roofs[][3] = {{0, 60, 340},   {60, 40, 360},  {100, 70, 320}, {170, 50, 350},
                            {220, 80, 330}, {300, 60, 355}, {360, 50, 325}, {410, 70, 345}};
    for (const auto& [x, w, top] : roofs) {
        addRect(b, placed, x, top, w, 400 - top, kRoofs);
    }
    for (const int x : {30, 444}) {
        addRect(b, placed, x, 100, 6, 300, kPole);
        addRect(b, placed, x - 21, 90, 48, 20, kLamp);
    }
    addRect(b, placed, 0, 400, kScreenWidth, 16, kStandRoof);
    addRect(b, placed, 0, 416, kScreenWidth, 104, kStand);
    for (int row = 0; row < 5; ++row) {
        addRect(b, placed, 8, 428 + row * 18, kScreenWidth - 16, 6, kSeats);
    }
    for (int board = 0; board < kScreenWidth / 60; ++board) {
        addRect(b, placed, board * 60, 520, 60, 20, kBoardColours[board % 2]);
    }
    for (int stripe = 0; stripe * 26 < 260; ++stripe) {
        addRect(b, placed, 0, 540 + stripe * 26, kScreenWidth, std::min(26, 260 - stripe * 26),
                kGrass[stripe % 2]);
    }
    addRect(b, placed, 0, 556, kScreenWidth, 3, kPitchLine);
    addRect(b, placed, 238, 559, 4, 241, kPitchLine);
    addRect(b, placed, 234, 676, 12, 12, kPitchLine);
    return b.frame(placed);
}

// Rain streaks over the whole screen (frames 1-3 of C116 E10, one set a frame; frame 0 is the
// picture): short strokes falling to the left, scattered by a fixed sequence.
constexpr int kFirstRainFrame = 1;
constexpr int kRainFrames = 3;
int rainFrame(SpriteBuilder& b, const int streak, const int frame) {
    constexpr int kStreaks = 60;
    std::vector<PlacedModule> placed;
    std::uint32_t state = 0x9E3779B9U * static_cast<std::uint32_t>(frame + 1);
    const auto next = [&state](const int n) {
        state = state * 1664525U + 1013904223U;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < kStreaks; ++i) {
        placed.push_back({streak, next(kScreenWidth - 4), next(kScreenHeight - 9), 0, false, 0});
    }
    return b.frame(placed);
}

SpriteCanvas rainStreakCanvas() {
    SpriteCanvas c(4, 9);
    c.line(3, 0, 0, 8, kUiBright);
    return c;
}

} // namespace

int backdropFrame(SpriteBuilder& b) {
    std::vector<PlacedModule> placed;
    for (int row = 0; row < kScreenHeight / kBandHeight; ++row) {
        for (int column = 0; column < kScreenWidth / kBandWidth; ++column) {
            placed.push_back({kFirstBandModule + row, column * kBandWidth, row * kBandHeight, 0, false, 0});
        }
    }
    return b.frame(placed);
}

namespace {

int smallPitchFrame(SpriteBuilder& b) {
    constexpr int kHalfway = kSmallPitchTop + kSmallPitchHalf;
    return b.frame({{kPitchFillModule, 0, kSmallPitchTop, 0, false, 0},
                    {kPitchFillModule, 0, kHalfway, 0, false, 0},
                    {kPitchLineModule, 0, kSmallPitchTop, 0, false, 0},
                    {kPitchLineModule, 0, kHalfway, 0, false, 0},
                    {kCentreCircleModule, (kSmallPitchWidth - kCentreCircleSize) / 2,
                     kHalfway - kCentreCircleSize / 2, 0, false, 0}});
}

// The new-item marker: a gold disc with a white exclamation mark.
SpriteCanvas newItemMarkerCanvas() {
    SpriteCanvas c(16, 16);
    c.disc(8, 8, 7, kUiGold);
    c.fill(7, 3, 2, 6, kUiWhite);
    c.fill(7, 11, 2, 2, kUiWhite);
    c.outline(kUiBlack);
    return c;
}

// The modules every universal menu sprite has (0 to 111); with markerFirst module 0 is the
// new-item marker instead of the numbered boxes' fill.
void addMenuModules(SpriteBuilder& b, const bool markerFirst) {
    if (markerFirst) {
        b.image(newItemMarkerCanvas());
    } else {
        b.filledRect(kBoxWidth, kBoxHeight, kBoxFill);
    }
    b.outlineRect(kBoxWidth, kBoxHeight, kBoxLine);
    for (const std::uint32_t band : kBackdropBands) {
        b.filledRect(kBandWidth, kBandHeight, band);
    }
    b.filledRect(kBandWidth, 4, kSeparator);
    b.filledRect(120, 2, kPitchLine);
    for (const int turns : {0, 2, 3, 1}) { // right, left, up, down
        b.image(arrowCanvas(turns));
    }
    for (int digit = 0; digit < 10; ++digit) {
        b.image(digitCanvas(digit));
    }
    b.filledRect(kSmallPitchWidth, kSmallPitchHalf, kPitchGreen);
    b.outlineRect(kSmallPitchWidth, kSmallPitchHalf, kPitchLine);
    b.image(centreCircleCanvas());
    b.filledRect(96, 56, kKeypadFill);
    b.outlineRect(96, 56, kBoxLine);
    b.filledRect(kKeypadRuleWidth, kKeypadRuleHeight, kKeypadPanelRule);
    b.filledRect(100, 12, kShareFor);
    b.filledRect(100, 12, kShareAgainst);
    for (const bool pressed : {false, true}) {
        b.image(selectorCanvas(true, pressed));
        b.image(selectorCanvas(false, pressed));
    }
    for (int n = 0; b.moduleCount() < kStarModule; ++n) {
        b.image(iconCanvas(n));
    }
    b.image(starCanvas());
    for (int n = 0; b.moduleCount() < kFirstMarkerModule; ++n) {
        b.image(iconCanvas(n + 3));
    }
    for (int n = 0; n < 6; ++n) {
        b.image(markerCanvas(n));
    }
}

// The frames of a universal menu sprite; `special` gives the frames its role draws itself.
template <typename Special> void addMenuFrames(SpriteBuilder& b, const MenuSpriteRole role, Special special) {
    for (int f = 0; f < kMenuFrames; ++f) {
        if (special(f)) {
            continue;
        }
        if (f == 0 && (role == MenuSpriteRole::kInterface || role == MenuSpriteRole::kIcons)) {
            smallPitchFrame(b);
        } else if (f == 0 && role == MenuSpriteRole::kHome) {
            homeBackdropFrame(b);
        } else if (f == 0) {
            backdropFrame(b);
        } else if (f == kSeparatorFrame) {
            b.frame({{kSeparatorModule, 0, 0, 0, false, 0}, {kSeparatorModule, kBandWidth, 0, 0, false, 0}});
        } else if (f == kShareFrames || f == kShareFrames + 1) {
            b.frameOf(f == kShareFrames ? kShareForModule : kShareAgainstModule, 0, 0);
        } else if (f >= kFirstKeypadFrame && f < kFirstKeypadFrame + 4) {
            b.frame({{kKeypadFillModule, 0, 0, 0, false, 0},
                     {kKeypadLineModule, 0, 0, 0, false, 0},
                     {kFirstDigitModule + f - kFirstKeypadFrame + 1, 44, 22, 0, false, 0}});
        } else if (f == kKeypadPanelFrame) {
            std::vector<PlacedModule> rules;
            for (const int y : {kKeypadPanelTop, kKeypadPanelTop + kKeypadPanelHeight - kKeypadRuleHeight}) {
                for (const int x : {kKeypadPanelLeft, kKeypadPanelLeft + kKeypadRuleWidth}) {
                    rules.push_back({kKeypadPanelModule, x, y, 0, false, 0});
                }
            }
            b.frame(rules);
        } else if (f >= kFirstSelectorFrame && f < kFirstSelectorFrame + 4) {
            centredFrame(b, kFirstSelectorModule + f - kFirstSelectorFrame);
        } else {
            labelledBoxFrame(b, f);
        }
    }
}

// The hint pop-up's animations (11 opening, 12 open, 13 closing: a 476 x 62 panel at the foot
// of the screen, above the soft-key plates, growing and shrinking) and the message box's arrow (16: a bobbing
// arrow pointing up, centred on its x).
constexpr int kHintPopupFirstAnimation = 11;
constexpr int kMessageBoxArrowAnimation = 16;

std::vector<std::vector<int>> hintPopupAnimations(SpriteBuilder& b) {
    // Its two text lines end at 740; the soft-key plates start at 766.
    constexpr int kBottom = 762;
    std::vector<int> growing;
    for (const int h : {20, 42, 62}) {
        growing.push_back(panelFrame(b, 2, kBottom - h, 476, h, kPopupFill, kPanelEdge));
    }
    const std::vector<int> open = {growing.back(), growing.back()};
    const std::vector<int> closing(growing.rbegin(), growing.rend());
    return {growing, open, closing};
}

std::vector<int> arrowFrames(SpriteBuilder& b) {
    std::vector<int> frames;
    for (const int lift : {0, 4}) {
        std::vector<PlacedModule> placed;
        for (int step = 0; step < 5; ++step) {
            const int w = 4 + step * 4;
            addRect(b, placed, -w / 2, step * 3 - lift, w, 3, kArrowFill);
        }
        frames.push_back(b.frame(placed));
    }
    return frames;
}

// The home screen's figure on the menu animations: the manager in a suit, standing at the foot of
// the picture (its frames place him at (48, 600)), in the poses of his animations.
enum class Pose { kStanding, kArmUp, kArmHalf, kClapping, kPointing, kArmsCrossed, kNodding };
constexpr int kFigureX = 48;
constexpr int kFigureY = 600;

SpriteCanvas figureCanvas(const Pose pose) {
    SpriteCanvas c(48, 100);
    const int headY = pose == Pose::kNodding ? 14 : 12;
    // Legs and shoes, the jacket with shirt and tie, the head with its hair.
    c.fill(16, 60, 7, 34, kUiNavy);
    c.fill(25, 60, 7, 34, kUiNavy);
    c.fill(14, 93, 9, 4, kUiBlack);
    c.fill(25, 93, 9, 4, kUiBlack);
    c.fill(13, 24, 22, 40, kUiBlue);
    c.polygon({{20, 24}, {28, 24}, {24, 36}}, kUiWhite);
    c.fill(23, 26, 2, 12, kUiGold);
    c.disc(24, headY, 9, kUiSkin);
    c.fill(16, headY - 9, 17, 5, kUiBrown);
    // The arms: the left one hangs unless he claps or crosses them; the right one by pose.
    const auto hand = [&c](const int x, const int y) { c.disc(x, y, 3, kUiSkin); };
    switch (pose) {
    case Pose::kClapping:
        c.polygon({{13, 26}, {17, 26}, {24, 44}, {20, 46}}, kUiBlue);
        c.polygon({{35, 26}, {31, 26}, {24, 44}, {28, 46}}, kUiBlue);
        hand(24, 46);
        return c;
    case Pose::kArmsCrossed:
        c.fill(11, 38, 26, 7, kUiBlue);
        c.frame(11, 38, 26, 7, kUiNavy);
        hand(10, 41);
        hand(38, 41);
        return c;
    default:
        c.fill(8, 26, 5, 30, kUiBlue);
        hand(10, 58);
        break;
    }
    switch (pose) {
    case Pose::kArmUp:
        c.polygon({{35, 26}, {39, 24}, {46, 5}, {42, 3}}, kUiBlue);
        hand(44, 4);
        break;
    case Pose::kArmHalf:
        c.polygon({{35, 26}, {38, 24}, {44, 17}, {42, 13}}, kUiBlue);
        hand(43, 14);
        break;
    case Pose::kPointing:
        c.fill(35, 26, 9, 5, kUiBlue);
        hand(44, 28);
        break;
    default:
        c.fill(35, 26, 5, 30, kUiBlue);
        hand(38, 58);
        break;
    }
    return c;
}

// The figure's animations by number (2 waves, 3 claps, 4 points and drops his arm, 5 greets, 6
// points, 7 nods, 9 stands after the clapping, 10 crosses his arms after pointing), their poses
// and game frames a pose.
struct FigureAnimation {
    int animation;
    std::vector<Pose> poses;
    int duration;
};
const std::vector<FigureAnimation>& figureAnimations() {
    static const std::vector<FigureAnimation> animations = {
        {2, {Pose::kArmUp, Pose::kArmHalf, Pose::kArmUp, Pose::kArmHalf}, 5},
        {4, {Pose::kPointing, Pose::kStanding}, 6},
        {5, {Pose::kArmHalf, Pose::kStanding}, 6},
        {3, {Pose::kClapping, Pose::kStanding, Pose::kClapping, Pose::kStanding}, 4},
        {6, {Pose::kPointing, Pose::kPointing}, 6},
        {7, {Pose::kNodding, Pose::kStanding}, 6},
        {9, {Pose::kStanding, Pose::kStanding}, 6},
        {10, {Pose::kArmsCrossed, Pose::kArmsCrossed}, 6},
    };
    return animations;
}

// Animation 1 plays the backdrop; the others step through labelled boxes, 2 to 4 frames of 2 to
// 6 game frames each. With the phase banner, animation 17 slides a 350 x 40 banner in from the
// left in three frames of 2 game frames (frames after the universal ones), and the hint pop-up's
// and the message box arrow's animations have their own drawings.
void addMenuAnimations(SpriteBuilder& b, const bool withBanner) {
    std::vector<int> bannerFrames;
    std::vector<std::vector<int>> popupFrames;
    std::vector<int> arrow;
    if (withBanner) {
        const int half = kBannerWidth / 2;
        const int banner = b.filledRect(half, kBannerHeight, kBannerFill);
        const int edge = b.filledRect(half, 2, kBarEdge);
        for (const int x : {-240, -120, 0}) {
            bannerFrames.push_back(b.frame({{banner, x, -8, 0, false, 0},
                                            {banner, x + half, -8, 0, false, 0},
                                            {edge, x, -8, 0, false, 0},
                                            {edge, x + half, -8, 0, false, 0},
                                            {edge, x, kBannerHeight - 10, 0, false, 0},
                                            {edge, x + half, kBannerHeight - 10, 0, false, 0}}));
        }
    }
    std::vector<std::vector<int>> figureFrames;
    if (withBanner) {
        popupFrames = hintPopupAnimations(b);
        arrow = arrowFrames(b);
        std::vector<int> poseFrames;
        for (int pose = 0; pose <= static_cast<int>(Pose::kNodding); ++pose) {
            poseFrames.push_back(
                b.frameOf(b.image(figureCanvas(static_cast<Pose>(pose))), kFigureX, kFigureY));
        }
        for (const FigureAnimation& figure : figureAnimations()) {
            std::vector<int> frames;
            for (const Pose pose : figure.poses) {
                frames.push_back(poseFrames[static_cast<std::size_t>(pose)]);
            }
            figureFrames.push_back(std::move(frames));
        }
    }
    for (int a = 0; a < kMenuAnimations; ++a) {
        if (a == 1) {
            b.animation({0, 0}, 6);
            continue;
        }
        if (withBanner && screenArtAnimation(b, a)) {
            continue;
        }
        if (withBanner) {
            const auto& all = figureAnimations();
            const auto figure = std::find_if(all.begin(), all.end(),
                                             [a](const FigureAnimation& f) { return f.animation == a; });
            if (figure != all.end()) {
                b.animation(figureFrames[static_cast<std::size_t>(figure - all.begin())], figure->duration);
                continue;
            }
        }
        if (withBanner && a == kBannerAnimation) {
            b.animation(bannerFrames, 2);
            continue;
        }
        if (withBanner && a >= kHintPopupFirstAnimation && a < kHintPopupFirstAnimation + 3) {
            b.animation(popupFrames[static_cast<std::size_t>(a - kHintPopupFirstAnimation)], 2);
            continue;
        }
        if (withBanner && a == kMessageBoxArrowAnimation) {
            b.animation(arrow, 4);
            continue;
        }
        std::vector<int> frames;
        for (int i = 0; i < 2 + a % 3; ++i) {
            frames.push_back(kFirstAnimationFrame + a + i);
        }
        b.animation(frames, 2 + a % 5);
    }
}

// A universal menu sprite with the role's own drawings (or, for a badge sheet, its badges).
Bytes menuSprite(const MenuSpriteRole role, const int badgeSheet) {
    SpriteBuilder b(kit::kColours, kPixelFormatIndexRuns, kFlagWideModuleOffsets);
    b.palettes(kitTemplateRows());
    const bool home = badgeSheet < 0 && role == MenuSpriteRole::kHome;
    addMenuModules(b, home);
    std::vector<LeagueCellModules> leagueCells;
    if (badgeSheet < 0 && role == MenuSpriteRole::kInterface) {
        for (int league = 0; league < kLeagueCells; ++league) {
            leagueCells.push_back({b.image(divisionCanvas(league))});
        }
    }
    const int rainStreak = home ? b.image(rainStreakCanvas()) : -1;
    std::vector<int> own; // modules of the role's frames, by frame number
    int ownFirst = 0;
    if (badgeSheet >= 0) {
        for (int n = 0; n < kBadgesPerSheet; ++n) {
            own.push_back(b.image(badgeCanvas(badgeSheet, n)));
        }
    } else if (role == MenuSpriteRole::kRadar) {
        ownFirst = 9;
        for (const int radius : {4, 3, 2}) { // frame 9 high, 10 middle, 11 low
            own.push_back(b.image(radarBallCanvas(radius)));
        }
    } else if (role == MenuSpriteRole::kTwin) {
        ownFirst = 9;
        own.push_back(b.image(footCanvas(true)));
        own.push_back(b.image(footCanvas(false)));
    } else if (role == MenuSpriteRole::kKeyIcons) {
        ownFirst = 1;
        // The action row's icons name what their buttons do: the first (button 1) sends a scout
        // to the squad lists' player, the fourth (button 8) is their shortlist question.
        const std::pair<const char*, int> keys[] = {{"SCOUT", kUiGold}, {"BACK", kUiNavy}, {"MENU", kUiBlue},
                                                    {"LIST", kUiBlue},  {"5", kUiGrey},    {"*", kUiGrey},
                                                    {"#", kUiGrey},     {"0", kUiGrey}};
        for (const auto& [text, colour] : keys) {
            own.push_back(b.image(keyIconCanvas(text, colour)));
        }
    }
    const std::vector<int> frameModules = role == MenuSpriteRole::kInterface ? interfaceModules(b)
                                          : role == MenuSpriteRole::kIcons   ? iconModules(b)
                                                                             : std::vector<int>{};
    addMenuFrames(b, role, [&](const int f) {
        if (badgeSheet < 0 && screenArtFrame(b, role, f)) {
            return true;
        }
        if (badgeSheet < 0 && role == MenuSpriteRole::kRadar && f <= 3) {
            radarPitchFrame(b, f);
            return true;
        }
        if (badgeSheet < 0 && role == MenuSpriteRole::kInterface &&
            interfaceFrame(b, f, frameModules, leagueCells)) {
            return true;
        }
        if (home && f >= kFirstRainFrame && f < kFirstRainFrame + kRainFrames) {
            rainFrame(b, rainStreak, f);
            return true;
        }
        if (badgeSheet < 0 && role == MenuSpriteRole::kIcons && iconFrame(b, f, frameModules)) {
            return true;
        }
        const int i = f - ownFirst;
        if (i < 0 || i >= static_cast<int>(own.size())) {
            return false;
        }
        // Badges and the soft-key icons (frames 1-4, placed by their left edge in the key-icon
        // row) hang from their top-left corner; the other drawings are centred.
        const int module = own[static_cast<std::size_t>(i)];
        if (badgeSheet >= 0 || (role == MenuSpriteRole::kKeyIcons && f <= kLastSoftKeyFrame)) {
            b.frameOf(module, 0, 0);
        } else if (role == MenuSpriteRole::kTwin) {
            // The strong foot's boot stands under its heading: the skill page draws it at (172, 386)
            // under the heading at (216, 414), the profile panel at (240, 412) under (316, 432).
            b.frameOf(module, kFootShiftX - b.module(module).width / 2,
                      kFootShiftY - b.module(module).height / 2);
        } else {
            centredFrame(b, module);
        }
        return true;
    });
    addMenuAnimations(b, role == MenuSpriteRole::kAnimations && badgeSheet < 0);
    if (badgeSheet < 0 && role == MenuSpriteRole::kExtra) {
        setCategoryIcons(b);
    }
    if (badgeSheet < 0 && role == MenuSpriteRole::kAdvance) {
        setWeekMarker(b);
    }
    return b.bytes();
}

} // namespace

Bytes sampleMenuSprite(const MenuSpriteRole role) {
    return menuSprite(role, -1);
}

Bytes sampleBadgeSheet(const int sheet) {
    return menuSprite(MenuSpriteRole::kBackdrop, sheet);
}

Bytes sampleLogoPng() {
    constexpr int kWidth = 300;
    constexpr int kHeight = 120;
    constexpr int kBackground = 1;
    constexpr int kBorder = 2;
    constexpr int kTitle = 3;
    constexpr int kShadow = 4;
    SpriteCanvas c(kWidth, kHeight);
    c.fill(0, 0, kWidth, kHeight, kBackground);
    c.frame(4, 4, kWidth - 8, kHeight - 8, kBorder);
    const std::string title = "TARNWICK";
    const int x = (kWidth - SpriteCanvas::labelWidth(title, 8)) / 2;
    c.label(x + 3, 43, title, kShadow, 8);
    c.label(x, 40, title, kTitle, 8);
    return palettedPngBytes(kWidth, kHeight, c.indices(),
                            {0x00000000, 0xFF141E48, 0xFFE8B020, 0xFFF4F4F4, 0xFF0A0F24});
}

} // namespace tools
