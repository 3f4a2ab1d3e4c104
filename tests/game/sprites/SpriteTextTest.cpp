// Sprite-font strings: colour markup and its state across calls, anchors, key icons, the dot,
// the clip window, the ticker and texts that end inside a code.
#include <gtest/gtest.h>

#include "game/sprites/SpritePainting.h"
#include "game/sprites/SpriteText.h"
#include "tests/game/sprites/PaintTestSupport.h"

namespace game::sprites::testing {
namespace {

constexpr jint kAdvance = kGlyphWidth + 1; // glyph width + spacing 1

// Paints sprite-font text on the PaintTest screen and tells glyphs apart by the palette their ink
// came from.
class SpriteTextTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        installFont();
    }
    // Font 0, with palette 2 as the caller's palette. The result is where the pen ended relative
    // to x: for left-anchored text, its width.
    jint draw(const char* text, const jint x, const jint y, const jint anchor = 0, const jint palette = 2) {
        return ASprite::drawString(g, runtime::newStringFromCString(text), x, y, 0, anchor, palette);
    }
    // The palette whose ink shows at the left column of the glyph cell starting at x; -1 none.
    jint paletteAt(const jint x, const jint y) const {
        // A glyph's left column holds ink, so matching that pixel against each palette's ink gives
        // the palette; shade or background gives -1.
        for (jint p = 0; p < kPaletteCount; ++p) {
            if (pixel(x, y) == rgb(kInk[p])) {
                return p;
            }
        }
        return -1;
    }
};

TEST_F(SpriteTextTest, ColourCodesSwitchAndReturnToTheCallersPalette) {
    struct Case {
        const char* text;
        std::vector<jint> palettes; // per drawn glyph, left to right
    };
    const Case cases[] = {
        {"A{rB{D", {2, 3, 2}},   {"{zA{", {0, 0}}, // 'z' is no colour letter: palette 0, and z is drawn
        {"{oA{B", {1, 2}},                         // o, x and y pick palette 1
        {"{XA{B", {1, 2}},       {"{yA{B", {1, 2}},
        {"{RA{{A{B", {3, 0, 2}}, // a closing '{' reads no letter; the next opens palette 0 on A
        {"A`B`C", {2, 1, 2}},    // the backquote switches to palette 1 and back
        {"{bA{", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g->setColor(static_cast<jint>(kBackground));
        g->fillRect(0, 0, 480, 800);
        const jint width = draw(c.text, 100, 100);
        // The codes take up no width: only the drawn glyphs advance the pen.
        EXPECT_EQ(width, static_cast<jint>(c.palettes.size()) * kAdvance);
        for (std::size_t i = 0; i < c.palettes.size(); ++i) {
            EXPECT_EQ(paletteAt(100 + static_cast<jint>(i) * kAdvance, 100), c.palettes[i]) << "glyph " << i;
        }
        // A balanced text leaves no colour open for the next call.
        EXPECT_FALSE(statics()->fontEscapeActive);
    }
    // The o, x and y codes above also set these marks.
    EXPECT_TRUE(statics()->textMarkO);
    EXPECT_TRUE(statics()->textMarkX);
    EXPECT_TRUE(statics()->textMarkY);
}

TEST_F(SpriteTextTest, AColourOpenedInOneCallStaysForTheNext) {
    // The text ends with red open.
    draw("A{rB", 100, 100);
    EXPECT_TRUE(statics()->fontEscapeActive);
    // C is still red; the '{' closes it, and D is drawn in the caller's palette 2.
    draw("C{D", 100, 120);
    EXPECT_EQ(paletteAt(100, 120), 3) << "still red: the caller's palette is not set while a colour is open";
    EXPECT_EQ(paletteAt(100 + kAdvance, 120), 2);
    EXPECT_FALSE(statics()->fontEscapeActive);
}

TEST_F(SpriteTextTest, InMenuState4097TheBackquoteIsSkipped) {
    statics()->menuState = 4097;
    // The backquote takes no width and switches no palette, so B is in palette 2.
    EXPECT_EQ(draw("A`B", 100, 100), 2 * kAdvance);
    EXPECT_EQ(paletteAt(100 + kAdvance, 100), 2);
}

TEST_F(SpriteTextTest, AnchorsPlaceTheText) {
    EXPECT_EQ(draw("AB", 200, 100, 4), 1) << "right-anchored: ends at x (drawing has one spacing more)";
    // Two glyphs span 2 * kAdvance - 1 = 11 pixels without the trailing spacing, so the text
    // starts at 189 and the pen ends 1 past x.
    EXPECT_EQ(paletteAt(200 - 11, 100), 2);
    draw("AB", 300, 100, 2);
    EXPECT_EQ(paletteAt(300 - 5, 100), 2) << "centred: x - 11 / 2";
    draw("A", 100, 200, 8);
    EXPECT_EQ(paletteAt(100, 191), 2) << "bottom: y - line height 9";
    draw("A", 150, 200, 16);
    EXPECT_EQ(paletteAt(150, 197), 2) << "vertical centre: y - (9 - 2) / 2";
    draw("A", 200, 200, 1 | 32 | 64);
    EXPECT_EQ(paletteAt(200, 200), 2) << "other bits are ignored";
}

TEST_F(SpriteTextTest, ASubStringEndsBeforeItsEndIndex) {
    runtime::String* const text = runtime::newStringFromCString("ABCD");
    // Indices 1 and 2 ("BC") are drawn; the end index 3 is excluded.
    EXPECT_EQ(ASprite::drawSubString(g, text, 1, 3, 100, 100, 0, 0, 2), 2 * kAdvance);
    EXPECT_EQ(paletteAt(100, 100), 2);
    EXPECT_EQ(paletteAt(100 + kAdvance, 100), 2);
    EXPECT_FALSE(anyPaint(100 + 2 * kAdvance, 100, 3 * kAdvance, 9));
    // Equal start and end draw nothing and give 0.
    EXPECT_EQ(ASprite::drawSubString(g, text, 2, 2, 100, 200, 0, 0, 2), 0);
    EXPECT_FALSE(anyPaint(100, 200, 4 * kAdvance, 9));
}

TEST_F(SpriteTextTest, CharactersWithoutGlyphAdvanceSixAndEqualsTwoMore) {
    // A space has no glyph, so it moves the pen 6 with no spacing, and B starts at 100 + kAdvance
    // + 6.
    EXPECT_EQ(draw("A B", 100, 100), 2 * kAdvance + 6);
    EXPECT_EQ(paletteAt(100 + kAdvance + 6, 100), 2);
    EXPECT_EQ(draw("\x01", 100, 300), 6);
    EXPECT_FALSE(anyPaint(100, 300, 6, 9));
}

TEST_F(SpriteTextTest, KeyIconsDrawThreePixelsOnAndAdvance29) {
    installKeyIcons();
    // One icon code moves the pen 29.
    EXPECT_EQ(draw("~*", 100, 100), 29);
    EXPECT_EQ(pixel(103, 99), rgb(kInk[3])) << "star icon (frame 7) at x + 3, y - 1";
    EXPECT_TRUE(isBackground(102, 99));
    const struct {
        const char* text;
        std::uint32_t ink;
    } icons[] = {{"~#", kInk[4]}, {"~5", kInk[2]}, {"~A", kInk[1]}};
    for (const auto& icon : icons) {
        draw(icon.text, 200, 100);
        EXPECT_EQ(pixel(203, 99), rgb(icon.ink)) << icon.text;
    }
    EXPECT_EQ(statics()->shownKeyIcons, 0) << "recorded only in the key-help menu states";
    statics()->menuState = 1030;
    draw("~*~#~5", 100, 300);
    // Three icons recorded in menu state 1030 set only bits 4 and 8.
    EXPECT_EQ(statics()->shownKeyIcons, 4 | 8);
    statics()->fireIconSuppressedB = 1;
    draw("~x", 100, 300);
    // With fireIconSuppressedB set, ~x records nothing.
    EXPECT_EQ(statics()->shownKeyIcons, 4 | 8);
    statics()->fireIconSuppressedB = 0;
    statics()->menuState = 133;
    draw("~x", 100, 300);
    // In state 133 with the suppression cleared, ~x adds bit 1.
    EXPECT_EQ(statics()->shownKeyIcons, 1 | 4 | 8);
    statics()->shownKeyIcons = 0;
    statics()->messageLinksBlocked = 1;
    draw("~*", 100, 300);
    // With messageLinksBlocked set, no icon is recorded.
    EXPECT_EQ(statics()->shownKeyIcons, 0);
}

TEST_F(SpriteTextTest, ATextEndingInsideACodeReadsNothingPastItsEnd) {
    installKeyIcons();
    EXPECT_EQ(draw("A{", 100, 100), kAdvance);
    EXPECT_TRUE(statics()->fontEscapeActive) << "a lone '{' opens palette 0";
    // Cleared by hand so the next text starts with no colour open.
    statics()->fontEscapeActive = 0;
    // A lone trailing '~' still draws the fire icon and moves the pen 29.
    EXPECT_EQ(draw("A~", 100, 200), kAdvance + 29);
    EXPECT_EQ(pixel(100 + kAdvance + 3, 199), rgb(kInk[1])) << "the fire icon";
    EXPECT_FALSE(logMentions("charAt"));
}

TEST_F(SpriteTextTest, TheSeparatorDotAndTheCurrency) {
    // '|' moves the pen 6, like a character without a glyph, and draws a small dot instead.
    EXPECT_EQ(draw("A|B", 100, 100), 2 * kAdvance + 6);
    EXPECT_EQ(pixel(100 + kAdvance, 102), rgb(0xFFFFA400)) << "dot at the pen, 2 lower";
    EXPECT_EQ(pixel(100 + kAdvance - 1, 102), rgb(0xFFFF7100));
    // The row above the dot's outer column stays background.
    EXPECT_TRUE(isBackground(100 + kAdvance - 1, 101)) << "corners left out";
    statics()->currencyFrameBase = 2;
    // With a currency frame base of 2, '$' is drawn as a glyph and moves the pen a full kAdvance.
    EXPECT_EQ(draw("$", 100, 200), kAdvance);
    statics()->currencyFrameBase = -50;
    EXPECT_EQ(draw("$", 100, 300), 6) << "a currency glyph below 0 is no glyph";
}

TEST_F(SpriteTextTest, TheWindowSkipsCharactersTouchingItsEdges) {
    statics()->clipWindowActive = 1;
    statics()->clipWindowLeft = 100;
    // The window spans three glyph advances from x 100.
    statics()->clipWindowRight = 100 + 3 * kAdvance;
    statics()->rememberTextEnd = 1;
    EXPECT_EQ(draw("ABCD", 100, 100), 4 * kAdvance);
    // Skipped glyphs still move the pen, and with rememberTextEnd set the pen's end is stored.
    EXPECT_EQ(statics()->lastTextEnd, 100 + 4 * kAdvance);
    EXPECT_EQ(paletteAt(100, 100), -1) << "at the left edge";
    EXPECT_EQ(paletteAt(100 + kAdvance, 100), 2);
    EXPECT_EQ(paletteAt(100 + 2 * kAdvance, 100), -1) << "reaches the right edge";
}

TEST_F(SpriteTextTest, MissingFontsAndTextsDrawNothing) {
    // Font 0 with palette 0 still draws, giving one advance.
    EXPECT_EQ(draw("A", 100, 100, 0, 0), kAdvance);
    EXPECT_EQ(ASprite::drawString(g, runtime::newStringFromCString("A"), 0, 0, 3, 0, 0), 0);
    EXPECT_EQ(ASprite::drawString(g, runtime::newStringFromCString("A"), 0, 0, -12, 0, 0), 0);
    EXPECT_EQ(ASprite::drawString(g, nullptr, 0, 0, 0, 0, 0), 0);
    // Indices -4..9 on a two-letter string still draw both letters.
    EXPECT_EQ(ASprite::drawSubString(g, runtime::newStringFromCString("AB"), -4, 9, 200, 100, 0, 0, 2),
              2 * kAdvance);
    EXPECT_TRUE(logMentions("no sprite of font 3"));
}

// A text the band holds is drawn whole and still at the band's left, step after step, and leaves
// the ticker's position to a long text that may share it.
TEST_F(SpriteTextTest, ATextTheBandHoldsStandsStill) {
    runtime::String* text = runtime::newStringFromCString("AB");
    // A stored position the fitting text must leave alone.
    statics()->tickerPosition[0] = 77;
    for (jint step = 0; step < 3; ++step) {
        drawTicker(text, 100, 300, 60, 20, 2, 1, 1);
        // Row 307 is 10 below the band's top at 300, less 3.
        EXPECT_EQ(paletteAt(100, 300 + 10 - 3), 2)
            << "step " << step << ": the first letter at the band's left";
        EXPECT_EQ(paletteAt(100 + kAdvance, 300 + 10 - 3), 2) << "step " << step << ": the second beside it";
    }
    // x 50 lies outside 100..160, yet it carries the band colour, so the band fills the full
    // width; rows 300 and 320 are black.
    EXPECT_EQ(pixel(50, 305), rgb(0xFFFF8800)) << "the band spans the screen";
    EXPECT_EQ(pixel(50, 300), rgb(0xFF000000));
    EXPECT_EQ(pixel(50, 320), rgb(0xFF000000));
    EXPECT_EQ(statics()->tickerPosition[0], 77);
    // The clip window the ticker opens is closed again once the ticker has drawn.
    EXPECT_FALSE(statics()->clipWindowActive);
    // A null text must leave tickerWrapped unset.
    drawTicker(nullptr, 100, 300, 60, 20, 2, 0, 2);
    EXPECT_FALSE(statics()->tickerWrapped) << "an empty text does not scroll";
}

// A text longer than its band shows its first letter at the band's left for about a second (20
// steps), then runs left 3 pixels a step, and once its last letter has gone starts again from its
// first letter, held again: the band is never left empty.
TEST_F(SpriteTextTest, ALongTextHoldsItsFirstLetterThenScrollsAndStartsAgain) {
    // Twelve glyphs of 6 make 72 pixels, wider than the 60-pixel band.
    runtime::String* text = runtime::newStringFromCString("ABCDEFGHIJKL"); // 72 pixels in a 60 band
    const jint w = 12 * kAdvance;
    // Unplaced, so the first draw places the text; ticker 1's 5 must survive every step.
    statics()->tickerPosition[0] = kTickerUnplaced;
    statics()->tickerPosition[1] = 5;
    jint held = 0;
    // Stops once the position leaves 102, two right of the band's x 100; 40 bounds the loop if it
    // never moves.
    while (held < 40 && (held == 0 || statics()->tickerPosition[0] == 102)) {
        drawTicker(text, 100, 300, 60, 20, 2, 0, 1);
        EXPECT_EQ(paletteAt(102, 300 + 10 - 3), 2) << "the first letter whole at the band's left";
        ++held;
    }
    EXPECT_EQ(held, 21) << "drawn 21 times at the start: 20 held steps and the step that moves it";
    // Moved once by 3: 102 - 3 = 99.
    EXPECT_EQ(statics()->tickerPosition[0], 99);
    EXPECT_EQ(statics()->tickerTextWidth[0], w);
    EXPECT_FALSE(statics()->tickerWrapped);
    jint steps = 0;
    while (!statics()->tickerWrapped && steps < 100) {
        drawTicker(text, 100, 300, 60, 20, 2, 0, 1);
        ++steps;
    }
    // Worked: from 99 at 3 a step, (99 + 72 - 100) / 3 + 1 = 23 + 1 = 24 steps until tickerWrapped
    // is set.
    EXPECT_EQ(steps, (99 + w - 100) / 3 + 1) << "it restarts on the step its text has left the band";
    EXPECT_EQ(statics()->tickerPosition[0], 102) << "back at its first letter";
    EXPECT_EQ(statics()->tickerHold[0], 20) << "and held again";
    EXPECT_EQ(statics()->tickerPosition[1], 5) << "the other ticker keeps its own position";
}

} // namespace
} // namespace game::sprites::testing
