// The promotion screen's painters: the loading bar, the bitmap-font text painter, the page set-up
// and layout, the pages themselves with their list, arrows, link button and soft keys. While they
// lay a page out they store the rectangles the touch map (promotionActionAt) reads.
#pragma once

#include "profile/Painter.h"
#include "runtime/JavaTypes.h"
#include "runtime/String.h"

namespace profile {
struct Graphics;
}

namespace game::promotion {

using runtime::jboolean;
using runtime::jint;
using runtime::String;

// The profile's anchors.
using profile::kAnchorBottom;
using profile::kAnchorHCenter;
using profile::kAnchorLeft;
using profile::kAnchorRight;
using profile::kAnchorTop;
using profile::kAnchorVCenter;

// Colours of the pages.
inline constexpr jint kWhite = 0xFFFFFF;
inline constexpr jint kBlack = 0x000000;
inline constexpr jint kRed = 0xFF0000;
inline constexpr jint kAccent = 0x00B4EF;         // arrows' outline, the link button outside switch 1
inline constexpr jint kClosingButton = 0xFF7F00;  // the link button with switch 1
inline constexpr jint kTouchedFrame = 0xDE9C00;   // frames around a touched button
inline constexpr jint kTouchedFill = 0x5800F2;    // a touched button's fill
inline constexpr jint kSelectionFrame = 0xFC7704; // the list's selection
inline constexpr jint kGlowTop = 0xFAD12D;        // the fourth page's glow
inline constexpr jint kGlowBottom = 0xF14615;

// Numbers the painters leave open, chosen once.
inline constexpr jint kListRowHeight = 56;  // one list row: a 40-pixel icon and its margin
inline constexpr jint kListArrowSize = 15;  // the list's scroll arrows
inline constexpr jint kListRowsMargin = 1;  // rows kept free above the bottom line
inline constexpr jint kButtonPaddingX = 16; // link button around its label
inline constexpr jint kButtonPaddingY = 8;
inline constexpr jint kMaxTextLines = 10;

// The white frame and red fill of the loading bar at y, barWidth wide, for step of total.
void paintLoadingBar(profile::Graphics* g, jint y, jint barWidth, jint step, jint total);
// Draws text with the bitmap font image `font` (kFont*) anchored at (x, y): line feeds start new
// lines (at most 10), a backslash takes the next character, characters 0 and 1 are skipped. In
// measure-only mode it records the size (promoTextWidth, promoTextHeight), draws nothing and
// leaves the mode.
void drawText(String* text, profile::Graphics* g, jint width, jint x, jint y, jint anchor, jint font);
// Sets the current page up: list mode, link button and its label, the list's rows.
void preparePage();
// Sizes and places the link button for the current page.
void layoutPage();
// Draws the current page with its soft keys and page arrows.
void paintPage(profile::Graphics* g);
// Draws a list page: title, visible rows, scroll arrows and the selection frame.
void paintListPage(profile::Graphics* g);
// Draws the link button when the page has one.
void paintLinkButton(profile::Graphics* g);
// h lines from (x, y), w wide, stepping from fromRgb to toRgb (to the middle and back when
// mirrored).
void fillGradient(profile::Graphics* g, jint x, jint y, jint w, jint h, jint fromRgb, jint toRgb,
                  jboolean mirrored);
// A triangle arrow with its tip at (x, y): an accent outline and an inner one in colour.
void paintArrow(profile::Graphics* g, jint x, jint y, jint size, jint colour, jboolean vertical,
                jboolean flip);
// The soft-key images and their labels when the screen has no commands.
void paintSoftKeys(profile::Graphics* g);
// The page arrows at the screen's sides, bouncing, flashed after a page step.
void paintPageArrows(profile::Graphics* g);

// Page numbers of the current configuration.
jint featuredPage();
jint firstListPage();
jint fourthSpecialPage();
jint closingPage();
// Whether the current page is a product page (kind 4 layout).
jboolean isKindFourPage(jint page);

} // namespace game::promotion
