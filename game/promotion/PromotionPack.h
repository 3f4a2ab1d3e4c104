// The promotion screen's pack: the configuration read at start-up, the loading steps that read
// the pack's entries while the screen opens, the entry readers they use, the recoloured font
// images, the featured text, the release of what was loaded and the visited marker.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/Command.h"
#include "runtime/JavaTypes.h"
#include "runtime/String.h"

namespace profile {
struct Image;
}

namespace game::promotion {

using runtime::ByteArray;
using runtime::jboolean;
using runtime::jint;
using runtime::ObjectArray;
using runtime::String;

// Configuration switches of entry 0.
inline constexpr jint kPromotionSwitchCount = 8;
inline constexpr jint kClosingPageSwitch = 1; // closing page, black background, orange button
inline constexpr jint kNoListLinksSwitch = 2; // the list pages get no links

// Pages after the product pages, counted from the featured page (promoExtraEntry).
inline constexpr jint kFeaturedPage = 0;
inline constexpr jint kFirstListPage = 1;
inline constexpr jint kSecondListPage = 2;
inline constexpr jint kFourthSpecialPage = 3;
inline constexpr jint kClosingPage = 4;

// Slots of the image table (promoImages).
inline constexpr jint kLeftArrowFlashed = 4;
inline constexpr jint kLeftArrow = 5;
inline constexpr jint kRightArrowFlashed = 6;
inline constexpr jint kRightArrow = 7;
inline constexpr jint kLeftSoftKeyLabel = 8;
inline constexpr jint kRightSoftKeyLabel = 9;
inline constexpr jint kTitleImage = 10;
inline constexpr jint kSoftKeyImage = 12;
inline constexpr jint kSoftKeyPressedImage = 13;

// Font images (promoFontImages): the font's own colour, the accent and red variants.
inline constexpr jint kFontNormal = 0;
inline constexpr jint kFontAccent = 1;
inline constexpr jint kFontRed = 2;
inline constexpr jint kFontAccentColour = 0x00B4EF;
inline constexpr jint kFontRedColour = 0xFF0000;

// Fields of a glyph record (glyphField).
inline constexpr jint kGlyphX = 0;
inline constexpr jint kGlyphY = 1;
inline constexpr jint kGlyphWidth = 2; // the advance width
inline constexpr jint kGlyphHeight = 3;

// The most lines a featured text keeps.
inline constexpr jint kFeaturedLines = 3;

// Reads entry 0 and the application properties into the catalogue: the languages, products and
// entry lists, the switches, the font variant, the links of every page and the enabled-page count;
// promotionAvailable is set when at least one page is enabled. False (and promotionAvailable
// clear) when the pack is missing or entry 0 is cut short.
jboolean loadConfiguration();
// One loading step (-1 to the page count + 3) for the current language; the last one closes the
// pack. A read error drops that step's data.
void loadStep(jint step);
// The last loading step for the configuration read.
jint lastLoadStep();

// A 16-bit length and that many bytes at promoReadPosition in data, as a new array; null when the
// length runs past the end of data (the position then stands at the end).
// The application property named by a constant string; null when the descriptor lacks it (the
// profile's missing-property text counts as lacking).
String* promotionProperty(jint nameConstant);
ByteArray* readBytes(ByteArray* data);
// The same bytes decoded as a PNG image; null when they run past the end or do not decode.
profile::Image* readImage(ByteArray* data);
// Writes rgb into palette entry paletteIndex of the first PLTE chunk of png[offset .. offset +
// length) (in place), recomputes the chunk's CRC and decodes the image. A PNG without PLTE, or with
// a PLTE too short for the entry, is decoded unchanged.
profile::Image* createRecolouredImage(ByteArray* png, jint offset, jint length, jint paletteIndex, jint rgb);
// The featured text prepared for the bitmap font: upper case, the characters it can draw, at most
// three lines, lines wider than the page's text width split; null when nothing worth showing is
// left.
String* expandText(String* text);
// The width of a text drawn with the bitmap font (one line; 0 without a font).
jint bitmapTextWidth(String* text);
// Field kGlyph* of the glyph of code; 0 for a code without a record.
jint glyphField(jint code, jint field);
// The page's text width: the screen width less twice the page arrow's width + 8.
jint pageTextWidth();

// Drops the page data; with all, also the fonts, shared images, texts and tables, then collects.
void releasePageData(jboolean all);

// Records that the player has seen the promotion screen (creates its record store).
void markVisited();
// Whether the promotion screen has been seen, in this run or an earlier one over the same folder.
jboolean wasVisited();

// A command with label, type and priority.
runtime::Command* newCommand(String* label, jint type, jint priority);
// Text number slot of the configuration's texts (promoTexts); null when there is none.
String* promotionText(jint slot);
// The text number of fixed text k (1 to 13).
jint fixedTextSlot(jint k);
// Whether configuration switch n (1 to 8) is on.
jboolean switchOn(jint n);

} // namespace game::promotion
