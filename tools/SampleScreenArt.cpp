// The drawings of the menu frames the screens show (see SampleScreenArt.h). Sizes and anchors
// follow the coordinates the screens draw them at: a frame's origin is the point it is drawn at.
#include "tools/SampleScreenArt.h"

#include <iterator>
#include <string>
#include <utility>

namespace tools {

namespace {

constexpr std::uint32_t kRowFill = 0xFF22397A;
constexpr std::uint32_t kRowEdge = 0xFF8090B0;
constexpr std::uint32_t kRowLitFill = 0xFF3A5AB0;
constexpr std::uint32_t kGold = 0xFFE8B020;
constexpr std::uint32_t kPanel = 0xFF16204A;
constexpr std::uint32_t kPressed = 0xFF17285A;
constexpr std::uint32_t kWhite = 0xFFF0F0F0;
constexpr std::uint32_t kLine = 0xFF8090B0;
constexpr std::uint32_t kRail = 0xFF5A6A90;
constexpr std::uint32_t kPlate = 0xFF283050;
constexpr std::uint32_t kLocked = 0xFF3A3A44;
constexpr std::uint32_t kGreen = 0xFF30B040;
constexpr std::uint32_t kStatusFill = 0xFF202020;
constexpr std::uint32_t kCancelFill = 0xFF8A2A2A;
constexpr std::uint32_t kButtonEdge = 0xFFE0E4F0;

// Canvas colours: indices of the kit rows' first row (white, grey, navy, blue, gold, black).
constexpr int kInkWhite = kit::kShirt;
constexpr int kInkGrey = kit::kShirt + 2;
constexpr int kInkNavy = kit::kShorts;
constexpr int kInkBlue = kit::kShorts + 1;
constexpr int kInkGold = kit::kSocks;
constexpr int kInkYellow = kit::kSocks + 1;
constexpr int kInkBrown = kit::kHair;
constexpr int kInkBlack = kit::kOutline;

// A triangle of 2-pixel steps, w wide at its base, pointing up or down, its tip at (x, y).
void addTriangle(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int x, const int y, const int w,
                 const bool up, const std::uint32_t colour) {
    const int steps = w / 4;
    for (int step = 0; step < steps; ++step) {
        const int width = 4 * (step + 1);
        addRect(b, placed, x - width / 2, up ? y + 2 * step : y - 2 * step - 2, width, 2, colour);
    }
}

int emptyFrame(SpriteBuilder& b) {
    return b.frame({});
}

// The list rows of the main menu, the career menu and the home screen's list: 396 x 48, centred
// on the point they are drawn at, the label written 14 to 30 pixels below it.
int rowFrame(SpriteBuilder& b, const bool lit) {
    return panelFrame(b, -198, 0, 396, 48, lit ? kRowLitFill : kRowFill, lit ? kGold : kRowEdge);
}

// The page buttons above and below a list (149/150 up, 151/152 down; the odd frame idle): a
// 200 x 44 plate centred on the point with an arrow.
int pageButtonFrame(SpriteBuilder& b, const bool up, const bool pressed) {
    std::vector<PlacedModule> placed;
    addRect(b, placed, -100, -2, 200, 44, pressed ? kPressed : kRowFill);
    addEdge(b, placed, -100, -2, 200, 44, pressed ? kGold : kRowEdge);
    addTriangle(b, placed, 0, up ? 12 : 32, 24, up, pressed ? kGold : kWhite);
    return b.frame(placed);
}

// The staff list's grid (18): the row lines and the lines between name, value and choices.
int staffGridFrame(SpriteBuilder& b) {
    std::vector<PlacedModule> placed;
    for (int r = 0; r <= 5; ++r) {
        addRect(b, placed, 12, 113 + 86 * r, 456, 1, kLine);
    }
    for (const int x : {198, 281}) {
        addRect(b, placed, x, 114, 1, 430, kLine);
    }
    return b.frame(placed);
}

// A tick (the staff screens' reached level, 165): drawn from its top-left corner.
SpriteCanvas tickCanvas() {
    SpriteCanvas c(42, 34);
    c.polygon({{2, 18}, {9, 11}, {16, 18}, {33, 1}, {40, 8}, {16, 32}}, kInkGold);
    c.outline(kInkBlack);
    return c;
}

// The league flags of the competition browser (29 + country): 46 x 30 from the top-left corner.
struct Flag {
    std::uint32_t colours[3];
    bool vertical;
    bool cross;
};
constexpr Flag kFlags[] = {
    {{0xFF1A3A8A, 0xFFF0F0F0, 0xFF1A3A8A}, false, false},
    {{0xFF2E8B3A, 0xFFF0F0F0, 0xFFE8B020}, true, false},
    {{0xFFE8B020, 0xFFC03030, 0xFFE8B020}, false, false},
    {{0xFF1A3A8A, 0xFFE8B020, 0xFF1A3A8A}, false, true},
    {{0xFF3A6AC0, 0xFFF0F0F0, 0xFF2E8B3A}, false, false},
    {{0xFF8A5A2A, 0xFFE8B020, 0xFF2E8B3A}, true, false},
    {{0xFF8890A0, 0xFF1A3A8A, 0xFF8890A0}, true, false},
    {{0xFFC03030, 0xFF1A1A1A, 0xFFC03030}, false, false},
};
constexpr int kFirstFlagFrame = 29;

// Leagues 0-9 are two divisions of five countries, 10-12 one division each.
constexpr int kTwoDivisionLeagues = 10;
constexpr int kTwoDivisionCountries = 5;

} // namespace

int leagueCountry(const int league) {
    return league < kTwoDivisionLeagues ? league / 2 : league - kTwoDivisionCountries;
}

void addCountryFlag(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int country, const int x,
                    const int y) {
    constexpr int kW = 46;
    constexpr int kH = 30;
    const Flag& flag = kFlags[static_cast<std::size_t>(country) % std::size(kFlags)];
    if (flag.cross) {
        addRect(b, placed, x, y, kW, kH, flag.colours[0]);
        addRect(b, placed, x + 14, y, 8, kH, flag.colours[1]);
        addRect(b, placed, x, y + 11, kW, 8, flag.colours[1]);
    } else {
        for (int band = 0; band < 3; ++band) {
            if (flag.vertical) {
                addRect(b, placed, x + band * 16, y, band == 2 ? kW - 32 : 16, kH, flag.colours[band]);
            } else {
                addRect(b, placed, x, y + band * 10, kW, 10, flag.colours[band]);
            }
        }
    }
    addEdge(b, placed, x, y, kW, kH, 0xFF101010);
}

SpriteCanvas divisionCanvas(const int league) {
    const std::string text = league < kTwoDivisionLeagues && league % 2 == 1 ? "DIV 2" : "DIV 1";
    SpriteCanvas c(SpriteCanvas::labelWidth(text, 2) + 2, 12);
    c.label(1, 1, text, kInkWhite, 2);
    c.outline(kInkBlack);
    return c;
}

namespace {

int flagFrame(SpriteBuilder& b, const int country) {
    std::vector<PlacedModule> placed;
    addCountryFlag(b, placed, country, 0, 0);
    return b.frame(placed);
}

// The history graph's axes (46, drawn at (14, 144)): the value axis down the left and the time
// axis along the foot (y 490 on screen). The scale's light lines are the graph's own: they follow
// what its value axis names (positions or amounts).
int graphFrame(SpriteBuilder& b) {
    std::vector<PlacedModule> placed;
    addRect(b, placed, 40, 16, 2, 332, kWhite);
    addRect(b, placed, 40, 346, 400, 2, kWhite);
    return b.frame(placed);
}

// The inbox's scroll rail at the screen's left edge: 48 its top, 50 a piece 40 high a row, 49 its
// foot.
int railFrame(SpriteBuilder& b, const int f) {
    std::vector<PlacedModule> placed;
    switch (f) {
    case 48:
        addRect(b, placed, 4, 6, 6, 34, kRail);
        addRect(b, placed, 2, 4, 10, 2, kLine);
        break;
    case 50:
        addRect(b, placed, 4, 0, 6, 40, kRail);
        break;
    default:
        addRect(b, placed, 4, 0, 6, 8, kRail);
        addRect(b, placed, 2, 8, 10, 2, kLine);
        break;
    }
    return b.frame(placed);
}

// The inbox rows' icons from their top-left corner (26 x 18): 72 a read message (an open grey
// envelope), 73 one awaiting the player's answer (a white envelope with a gold question mark),
// 74 an unread one (a closed gold envelope).
SpriteCanvas envelopeCanvas(const int f) {
    SpriteCanvas c(28, 20);
    const int paper = f == 74 ? kInkGold : f == 73 ? kInkWhite : kInkGrey;
    c.fill(1, 5, 26, 14, paper);
    if (f == 72) {
        c.polygon({{1, 5}, {14, 0}, {26, 5}}, kInkWhite); // the open flap
        c.line(1, 5, 14, 12, kInkBlack);
        c.line(26, 5, 14, 12, kInkBlack);
    } else {
        c.line(1, 5, 14, 13, kInkBlack);
        c.line(26, 5, 14, 13, kInkBlack);
    }
    if (f == 73) {
        c.fill(12, 12, 4, 2, kInkGold);
        c.fill(15, 9, 2, 3, kInkGold);
        c.fill(12, 16, 4, 2, kInkGold);
    }
    c.outline(kInkBlack);
    return c;
}

// The competition browser's trophies (frames 0-9 of C116 11, 46 x 30 from the top-left corner): 0
// the continental cup in silver, 1-8 the national cups in gold with their country's ribbon, 9
// the fourth competition's plate.
SpriteCanvas trophyCanvas(const int f) {
    SpriteCanvas c(46, 30);
    if (f == 9) {
        c.ellipse(23, 15, 14, 13, kInkBrown);
        c.ellipse(23, 15, 10, 9, kInkYellow);
        c.outline(kInkBlack);
        return c;
    }
    const int metal = f == 0 ? kInkWhite : kInkGold;
    c.ellipse(12, 9, 5, 5, metal); // the handles
    c.ellipse(34, 9, 5, 5, metal);
    c.ellipse(12, 9, 2, 2, 0);
    c.ellipse(34, 9, 2, 2, 0);
    c.polygon({{14, 2}, {32, 2}, {30, 14}, {25, 18}, {21, 18}, {16, 14}}, metal);
    c.fill(21, 18, 4, 5, metal);
    c.fill(15, 23, 16, 5, f == 0 ? kInkGrey : kInkBrown);
    if (f == 0) {
        c.fill(20, 6, 6, 2, kInkGold);
        c.fill(22, 4, 2, 6, kInkGold);
    } else {
        c.fill(15, 25, 16, 2, f % 2 == 0 ? kInkBlue : kInkNavy);
    }
    c.outline(kInkBlack);
    return c;
}

// The staff screens' training cells (frames 0-11 of C116 12, 56 x 80 from the top-left corner),
// each with the pictogram of its kind of training; 12 a locked cell, 14 the gold outline round the
// chosen cell (drawn 1 pixel left and 2 above the cell).
SpriteCanvas pictogramCanvas(const int kind) {
    SpriteCanvas c(36, 36);
    switch (kind % 12) {
    case 0: // ball work
        c.disc(18, 18, 14, kInkWhite);
        c.disc(18, 18, 4, kInkBlack);
        c.disc(8, 12, 3, kInkBlack);
        c.disc(28, 12, 3, kInkBlack);
        c.disc(12, 28, 3, kInkBlack);
        c.disc(24, 28, 3, kInkBlack);
        break;
    case 1: // strength: a dumbbell
        c.fill(3, 10, 8, 16, kInkGrey);
        c.fill(25, 10, 8, 16, kInkGrey);
        c.fill(11, 16, 14, 4, kInkWhite);
        break;
    case 2: // shooting: a goal
        c.frame(3, 8, 30, 22, kInkWhite);
        c.frame(4, 9, 28, 21, kInkWhite);
        for (int x = 8; x < 32; x += 5) {
            c.line(x, 10, x, 29, kInkGrey);
        }
        break;
    case 3: // agility: a cone
        c.polygon({{18, 3}, {28, 30}, {8, 30}}, kInkGold);
        c.fill(12, 16, 12, 4, kInkWhite);
        c.fill(4, 30, 28, 3, kInkGold);
        break;
    case 4: // speed: an arrow
        c.polygon({{3, 13}, {20, 13}, {20, 5}, {33, 18}, {20, 31}, {20, 23}, {3, 23}}, kInkWhite);
        break;
    case 5: // stamina: a heart
        c.disc(11, 13, 7, kInkGold);
        c.disc(25, 13, 7, kInkGold);
        c.polygon({{4, 16}, {32, 16}, {18, 32}}, kInkGold);
        break;
    case 6: // passing: a target
        c.disc(18, 18, 15, kInkWhite);
        c.disc(18, 18, 11, kInkBlue);
        c.disc(18, 18, 7, kInkWhite);
        c.disc(18, 18, 3, kInkGold);
        break;
    case 7: // heading: a head and a ball
        c.disc(14, 22, 10, kInkYellow);
        c.disc(27, 9, 6, kInkWhite);
        break;
    case 8: // tactics: a board with marks
        c.fill(3, 4, 30, 28, kInkNavy);
        c.line(8, 10, 14, 16, kInkWhite);
        c.line(14, 10, 8, 16, kInkWhite);
        c.disc(25, 24, 4, kInkWhite);
        c.line(12, 22, 22, 12, kInkGold);
        break;
    case 9: // set pieces: a flag
        c.fill(8, 3, 3, 30, kInkWhite);
        c.polygon({{11, 3}, {30, 9}, {11, 16}}, kInkGold);
        break;
    case 10: // rest: a star
        c.polygon(
            {{18, 2}, {22, 13}, {33, 13}, {24, 20}, {28, 32}, {18, 25}, {8, 32}, {12, 20}, {3, 13}, {14, 13}},
            kInkGold);
        break;
    default: // keeping: a glove
        c.fill(9, 12, 18, 20, kInkGold);
        for (int finger = 0; finger < 4; ++finger) {
            c.fill(9 + finger * 5, 4, 3, 8, kInkGold);
        }
        c.fill(27, 16, 5, 8, kInkGold);
        break;
    }
    c.outline(kInkBlack);
    return c;
}

SpriteCanvas padlockCanvas() {
    SpriteCanvas c(36, 36);
    c.disc(18, 12, 9, kInkGrey);
    c.disc(18, 12, 5, 0);
    c.fill(7, 15, 22, 18, kInkGrey);
    c.fill(16, 20, 4, 8, kInkBlack);
    c.outline(kInkBlack);
    return c;
}

// A category icon (module k of the category icon sprite): the category's pictogram on a clear
// 60 x 76 field, so that the screens' captions 82-86 pixels under the icon's corner fall below it.
SpriteCanvas categoryIconCanvas(const int k) {
    // The pictogram of each category (texts 933-943): ball work, short passing (a target), long
    // passing (a ball in the air), finishing (a goal), defensive shape (a board), set plays (a
    // flag), keeper drills (a dumbbell), speed (an arrow), stamina (a heart), match practice (a
    // cone), recovery (a star).
    constexpr int kPictograms[] = {0, 6, 7, 2, 8, 9, 1, 4, 5, 3, 10};
    SpriteCanvas c(60, 76);
    const int n = static_cast<int>(std::size(kPictograms));
    c.blit(pictogramCanvas(k < n ? kPictograms[k] : k), 12, 20);
    return c;
}

// The cross drawn over a category not held (module 15), over the pictogram's place.
SpriteCanvas categoryCrossCanvas() {
    SpriteCanvas c(60, 76);
    for (int d = -2; d <= 2; ++d) {
        c.line(12 + d, 20, 47 + d, 55, kInkGrey);
        c.line(47 + d, 20, 12 + d, 55, kInkGrey);
    }
    c.outline(kInkBlack);
    return c;
}

int trainingCellFrame(SpriteBuilder& b, const int f) {
    std::vector<PlacedModule> placed;
    addRect(b, placed, 0, 0, 56, 80, f == 12 ? kLocked : kPlate);
    addEdge(b, placed, 0, 0, 56, 80, kLine);
    const int symbol = b.image(f == 12 ? padlockCanvas() : pictogramCanvas(f));
    placed.push_back({symbol, 10, 22, 0, false, 0});
    return b.frame(placed);
}

bool interfaceArt(SpriteBuilder& b, const int f) {
    switch (f) {
    case 6: // the fixture summary's and the squad table's backgrounds (8 + the sort column)
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        backdropFrame(b);
        return true;
    case 14: // the match introduction's team plates, drawn at their top-left corner
        panelFrame(b, 0, 0, 200, 42, kPlate, kLine);
        return true;
    case 18:
        staffGridFrame(b);
        return true;
    case 24: { // the staff list's cursor: the chosen row's band
        std::vector<PlacedModule> placed;
        addRect(b, placed, 13, 115, 454, 83, kRowLitFill);
        b.frame(placed);
        return true;
    }
    case 113: // the red button (a message box's cancel, a screen's action button): the screens draw
              // it and its label at the same x, so it is centred on its point
        panelFrame(b, -46, 0, 92, 36, kCancelFill, kButtonEdge);
        return true;
    case 122:
    case 123:
        rowFrame(b, f == 123);
        return true;
    case 129: // the name keypad's keys, drawn at the centre of their 60 x 60 cells: a letter key,
    case 130: // lit, and the two wide keys (delete and done), lit
    case 131:
    case 132:
        panelFrame(b, -28, -28, 56, 56, f % 2 == 0 ? kRowLitFill : kRowFill, f % 2 == 0 ? kGold : kRowEdge);
        return true;
    case 133: // the wide keys' symbols, centred on their keys: delete, done
    case 134: {
        const std::string text = f == 133 ? "DEL" : "OK";
        SpriteCanvas c(SpriteCanvas::labelWidth(text, 2) + 2, 12);
        c.label(1, 1, text, kInkWhite, 2);
        c.outline(kInkBlack);
        b.frameOf(b.image(c), -c.width() / 2, -6);
        return true;
    }
    case 148: // the day's review panel behind the season review page
        panelFrame(b, -226, -90, 452, 400, kPanel, kGold);
        return true;
    case 149:
    case 150:
    case 151:
    case 152:
        pageButtonFrame(b, f < 151, f % 2 == 0);
        return true;
    case 126: // the possession bars' frames: round the 420 x 30 bar 8 below and 210 either side of
              // the point, and round the 30 x 480 bar 8 right of and below it
        panelFrame(b, -212, 6, 424, 34, 0, kGold);
        return true;
    case 127:
        panelFrame(b, 6, 6, 34, 484, 0, kGold);
        return true;
    case 154: // the match status panel's second box: both status lines fit the first, so it is empty
        emptyFrame(b);
        return true;
    case 155: // the box round the status lines, drawn at x 140: it starts right of the touch buttons
              // and of the mentality in effect, written under the mentality buttons
        panelFrame(b, 140, 0, 196, 76, kStatusFill, kGold);
        return true;
    case 165:
        b.frameOf(b.image(tickCanvas()), 0, 0);
        return true;
    default:
        // 140-147: the frames of the page-turning animations, which show the page itself.
        if (f >= 140 && f <= 147) {
            emptyFrame(b);
            return true;
        }
        return false;
    }
}

// A triangle pointing left or right, h high, its flat side at x and its point 2 * (h / 4) pixels
// from it, centred on y.
void addSideTriangle(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int x, const int y,
                     const int h, const bool right, const std::uint32_t colour) {
    const int steps = h / 4;
    for (int step = 0; step < steps; ++step) {
        const int height = h - 4 * step;
        addRect(b, placed, right ? x + 2 * step : x - 2 * step - 2, y - height / 2, 2, height, colour);
    }
}

// A triangle pointing up or down, w wide at its flat side, centred on (x, y), its point w / 2
// from its base.
void addUprightTriangle(SpriteBuilder& b, std::vector<PlacedModule>& placed, const int x, const int y,
                        const int w, const bool up, const std::uint32_t colour) {
    const int steps = w / 4;
    const int top = y - steps;
    for (int step = 0; step < steps; ++step) {
        const int width = w - 4 * step;
        const int row = up ? y + steps - 2 * step - 2 : top + 2 * step;
        addRect(b, placed, x - width / 2, row, width, 2, colour);
    }
}

// The match's touch buttons under the pitch, drawn from the top-left corner of their touch areas
// (each frame is its button's command): 160 slower (two points left, 49 wide), 159 halt (two
// bars, 52), 162 resume (one point right, 52) and 158 faster (two points right, 53); 50 high.
// The mentality buttons beside them, 49 wide: 157 more attacking (a point up), 156 more
// defensive (a point down).
bool matchButtonFrame(SpriteBuilder& b, const int f) {
    constexpr int kHeight = 50;
    constexpr int kMiddle = kHeight / 2;
    constexpr int kPoint = 20;
    std::vector<PlacedModule> placed;
    const auto plate = [&](const int w) {
        addRect(b, placed, 0, 0, w, kHeight, kRowFill);
        addEdge(b, placed, 0, 0, w, kHeight, kRowEdge);
    };
    switch (f) {
    case 160:
        plate(49);
        addSideTriangle(b, placed, 24, kMiddle, kPoint, false, kWhite);
        addSideTriangle(b, placed, 36, kMiddle, kPoint, false, kWhite);
        break;
    case 159:
        plate(52);
        addRect(b, placed, 17, 15, 6, kPoint, kWhite);
        addRect(b, placed, 29, 15, 6, kPoint, kWhite);
        break;
    case 162:
        plate(52);
        addSideTriangle(b, placed, 21, kMiddle, kPoint, true, kWhite);
        break;
    case 158:
        plate(53);
        addSideTriangle(b, placed, 15, kMiddle, kPoint, true, kWhite);
        addSideTriangle(b, placed, 27, kMiddle, kPoint, true, kWhite);
        break;
    case 157:
    case 156:
        plate(49);
        addUprightTriangle(b, placed, 24, kMiddle, kPoint, f == 157, kWhite);
        break;
    default:
        return false;
    }
    b.frame(placed);
    return true;
}

bool iconArt(SpriteBuilder& b, const int f) {
    if (matchButtonFrame(b, f)) {
        return true;
    }
    if (f >= kFirstFlagFrame && f < kFirstFlagFrame + static_cast<int>(std::size(kFlags))) {
        flagFrame(b, f - kFirstFlagFrame);
        return true;
    }
    switch (f) {
    case 46:
        graphFrame(b);
        return true;
    case 48:
    case 49:
    case 50:
        railFrame(b, f);
        return true;
    case 72:
    case 73:
    case 74:
        b.frameOf(b.image(envelopeCanvas(f)), 0, 0);
        return true;
    default:
        return false;
    }
}

} // namespace

bool screenArtFrame(SpriteBuilder& b, const MenuSpriteRole role, const int f) {
    switch (role) {
    case MenuSpriteRole::kInterface:
        return interfaceArt(b, f);
    case MenuSpriteRole::kIcons:
        return iconArt(b, f);
    case MenuSpriteRole::kAdvance:
        if (f <= 9) {
            b.frameOf(b.image(trophyCanvas(f)), 0, 0);
            return true;
        }
        return false;
    case MenuSpriteRole::kStaff:
        if (f <= 12) {
            trainingCellFrame(b, f);
            return true;
        }
        if (f == 14) {
            panelFrame(b, -1, -2, 58, 84, 0, kGold);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void setCategoryIcons(SpriteBuilder& b) {
    for (int m = 0; m <= kCategoryCrossModule; ++m) {
        b.setModule(m, m == kCategoryCrossModule ? categoryCrossCanvas() : categoryIconCanvas(m));
    }
}

void setWeekMarker(SpriteBuilder& b) {
    // A leaf of a wall calendar: a gold heading band with two rings, the days as rows of dots.
    SpriteCanvas c(24, 18);
    c.fill(0, 0, 24, 18, kInkWhite);
    c.fill(0, 0, 24, 5, kInkGold);
    c.fill(6, 0, 2, 3, kInkBlack);
    c.fill(16, 0, 2, 3, kInkBlack);
    for (int row = 0; row < 3; ++row) {
        for (int day = 0; day < 5; ++day) {
            c.fill(3 + day * 4, 7 + row * 3, 2, 2, kInkGrey);
        }
    }
    c.frame(0, 0, 24, 18, kInkBlack);
    b.setModule(0, c);
}

bool screenArtAnimation(SpriteBuilder& b, const int a) {
    switch (a) {
    case 0:
    case 8:
    case 14:
        b.animation({emptyFrame(b), emptyFrame(b)}, 2);
        return true;
    case 15: { // the menu pointer: a gold marker bobbing over the chosen item
        std::vector<int> frames;
        for (const int lift : {0, 3}) {
            std::vector<PlacedModule> placed;
            addTriangle(b, placed, 0, 12 - lift, 16, false, kGold);
            frames.push_back(b.frame(placed));
        }
        b.animation(frames, 4);
        return true;
    }
    case 18: { // the touched row: lit, then flashing green
        const int lit = rowFrame(b, true);
        const int flash = panelFrame(b, -198, 0, 396, 48, kGreen, kGold);
        b.animation({lit, flash, lit}, 2);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tools
