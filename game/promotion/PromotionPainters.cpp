// The promotion screen's painters (see PromotionPainters.h).
#include "game/promotion/PromotionPainters.h"

#include <cstdlib>

#include "game/core/GameStatics.h"
#include "game/promotion/IGP.h"
#include "game/promotion/PromotionPack.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/System.h"

namespace game::promotion {

namespace {

using runtime::jchar;
using runtime::ObjectArray;

// Index of the constant string that, when a page's link equals it, marks the page as having no
// link button (see preparePage).
constexpr jint kNoLinkWord = 11;
// Fixed text numbers passed to fixedTextSlot: the usual button label, the label used on kind-four
// pages, and the first list's title (the second list's title is the next number, since
// paintListPage adds the list index).
constexpr jint kFixedButtonLabel = 1;
constexpr jint kFixedSecondLabel = 2;
constexpr jint kFixedFirstListTitle = 5;
// Entry kind that gives text lines an extra gap and moves the button to the screen's middle (see
// drawText and layoutPage).
constexpr jint kKindFour = 4;
// A line feed starts a new line in drawText; the escape code makes the unit after it count as an
// ordinary character, so an escaped line feed does not split a line.
constexpr jchar kLineFeedCode = 10;
constexpr jchar kEscape = 92;

// Loading bar geometry: the outline is 6 pixels tall, and the fill sits 2 pixels inside it and is
// 3 pixels tall.
constexpr jint kBarHeight = 6;
constexpr jint kFillInset = 2;
constexpr jint kFillHeight = 3;
constexpr jint kKindFourLineGap = 2;
// Page arrow bounce: time / 80 ms modulo 8 gives 0 to 7, and its distance from 4 gives the offsets
// 4, 3, 2, 1, 0, 1, 2, 3, so each arrow swings in and out over 640 ms.
constexpr jint kBounceStepMs = 80;
constexpr jint kBounceSteps = 8;
constexpr jint kBounceMiddle = 4;
// Number of paints that a flashed arrow keeps its flashed image before the flags are cleared.
constexpr jint kFlashFramesShown = 4;
// Screens shorter than this get no title image.
constexpr jint kTitleScreenHeight = 128;
// The closing page's layout in percent of screen height: the image top at 8 %, the text centre at
// 60 %. For example, a 320-pixel screen gives 25 and 192.
constexpr jint kClosingImagePercent = 8;
constexpr jint kClosingTextPercent = 60;
constexpr jint kSoftKeyLift = 2;

// The shared statics block that every painter reads and writes; the painters pass their results to
// each other through its fields.
GameStatics* s() {
    return statics();
}

// Null for a missing table or an out-of-range slot, so an absent image is treated like any other
// null image by drawImageAt, widthOf and heightOf.
profile::Image* imageIn(ObjectArray* const table, const jint slot) {
    return table != nullptr && table->inBounds(slot) ? static_cast<profile::Image*>((*table)[slot]) : nullptr;
}

profile::Image* sharedImage(const jint slot) {
    return imageIn(s()->promoImages, slot);
}

profile::Image* pageImage(const jint page) {
    return imageIn(s()->promoPageImages, page);
}

// A null image measures 0 by 0, so the layout still works out when an image did not load.
jint widthOf(profile::Image* const image) {
    return image != nullptr ? image->getWidth() : 0;
}

jint heightOf(profile::Image* const image) {
    return image != nullptr ? image->getHeight() : 0;
}

void drawImageAt(profile::Graphics* const g, profile::Image* const image, const jint x, const jint y,
                 const jint anchor) {
    if (image != nullptr) {
        g->drawImage(image, x, y, anchor);
    }
}

// Product pages take indices 0 to count - 1, and the special pages are numbered after them, so
// every special page index depends on this count.
jint productCount() {
    runtime::ObjectArray* const products = s()->promoProducts;
    return products != nullptr ? products->length : 0;
}

// Null when there is no link table or the page lies outside it; preparePage then gives the page no
// button.
String* pageLink(const jint page) {
    runtime::ObjectArray* const links = s()->promoLinks;
    return links != nullptr && links->inBounds(page) ? static_cast<String*>((*links)[page]) : nullptr;
}

// The page's own text (the first slots of the text table).
String* pageText(const jint page) {
    return promotionText(page);
}

// The link target of a page: its image's rectangle.
void storeImageArea(const jint x, const jint y, const jint w, const jint h) {
    // paintPage resets this rectangle to -1 before each paint, so a page that draws no image
    // leaves no link target behind.
    GameStatics* const block = s();
    block->promoPageImageX = x;
    block->promoPageImageY = y;
    block->promoPageImageWidth = w;
    block->promoPageImageHeight = h;
}

// One line of text at (x, y): the glyphs of units [from, to) of text.
void drawLine(String* const text, const jint from, const jint to, profile::Graphics* const g, jint x,
              const jint y, profile::Image* const font) {
    // The escape takes the next unit as it is, unless it is the last unit of the range. Codes 0
    // and 1 are skipped without any advance. The pen moves by the advance width even when the
    // glyph is not drawn, so the drawn width matches lineWidth.
    for (jint i = from; i < to; ++i) {
        jchar c = text->charAt(i);
        if (c == kEscape && i + 1 < to) {
            c = text->charAt(++i);
        }
        if (c == 0 || c == 1) {
            continue;
        }
        const jint w = glyphField(c, kGlyphWidth);
        const jint h = glyphField(c, kGlyphHeight);
        if (w > 0 && h > 0 && font != nullptr) {
            g->drawRegion(font, glyphField(c, kGlyphX), glyphField(c, kGlyphY), w, h, 0, x, y,
                          kAnchorTop | kAnchorLeft);
        }
        x += w;
    }
}

// The width of units [from, to) of text.
jint lineWidth(String* const text, const jint from, const jint to) {
    // Follows the same escape and skip rules as drawLine, so measured and drawn widths agree.
    jint width = 0;
    for (jint i = from; i < to; ++i) {
        jchar c = text->charAt(i);
        if (c == kEscape && i + 1 < to) {
            c = text->charAt(++i);
        }
        if (c != 0 && c != 1) {
            width += glyphField(c, kGlyphWidth);
        }
    }
    return width;
}

// The featured text, centred between the image's bottom and the button's top, or a third of a
// line below the image when that gap holds fewer than two lines. Returns the text's bottom.
jint paintTextBelowImage(profile::Graphics* const g, String* const text, const jint imageBottom,
                         const jint buttonTop, const jint font) {
    // A first, measure-only pass fills promoTextHeight. For example, with a line height of 12, an
    // image bottom of 100 and a button top of 140, the gap of 40 is at least 24, so the text is
    // centred on 120 and 120 + height / 2 is returned. With a button top of 120 the text's top
    // goes to 104 instead.
    GameStatics* const block = s();
    const jint lineHeight = block->promoLineHeight;
    // drawText only measures while this flag is set, and it clears the flag itself, so the flag
    // has to be set again before each measuring call.
    block->promoMeasureOnly = 1;
    drawText(text, g, pageTextWidth(), 0, 0, 0, font);
    const jint height = block->promoTextHeight;
    if (buttonTop - imageBottom >= 2 * lineHeight) {
        const jint middle = (imageBottom + buttonTop) / 2;
        drawText(text, g, pageTextWidth(), block->promoHalfWidth, middle, kAnchorHCenter | kAnchorVCenter,
                 font);
        return middle + height / 2;
    }
    const jint top = imageBottom + lineHeight / 3;
    drawText(text, g, pageTextWidth(), block->promoHalfWidth, top, kAnchorHCenter | kAnchorTop, font);
    return top + height;
}

// The featured page: title, hanging bar, image, badge and the red text.
void paintFeaturedPage(profile::Graphics* const g) {
    // With a title, the content starts at three fifths of the title's height below the margin, so
    // the bar and the image overlap the lower part of the title.
    GameStatics* const block = s();
    const jint page = featuredPage();
    jint y = block->promoTopMargin;
    profile::Image* const title = sharedImage(kTitleImage);
    if (block->promoScreenHeight >= kTitleScreenHeight && title != nullptr) {
        g->drawImage(title, block->promoHalfWidth, block->promoTopMargin, kAnchorHCenter | kAnchorTop);
        y = block->promoTopMargin + heightOf(title) * 3 / 5;
    }
    profile::Image* const image = pageImage(page);
    const jint imageWidth = widthOf(image);
    struct Bar {
        jint minWidth;
        jint colour;
        jint width;
        jint height;
        jint offset;
    };
    // The thresholds are checked from the widest down, and the first one the image exceeds picks
    // the bar, which hangs to the right of the centre and pushes the image down by its height. For
    // example, an image 150 wide gets the second bar (37 tall); an image 100 wide or narrower gets
    // no bar.
    constexpr Bar kBars[] = {
        {220, 0xCCCCCC, 3, 54, 20}, {140, 0xD7D7D7, 2, 37, 14}, {100, 0xDCB9B8, 1, 26, 11}};
    for (const Bar& bar : kBars) {
        if (imageWidth > bar.minWidth) {
            g->setColor(bar.colour);
            g->fillRect(block->promoHalfWidth + bar.offset, y, bar.width, bar.height);
            y += bar.height;
            break;
        }
    }
    const jint imageHeight = heightOf(image);
    // Anchoring the bottom at y + imageHeight puts the image's top at y, which matches the stored
    // link area.
    drawImageAt(g, image, block->promoHalfWidth, y + imageHeight, kAnchorHCenter | kAnchorBottom);
    storeImageArea(block->promoHalfWidth - imageWidth / 2, y, imageWidth, imageHeight);
    // The image's right edge; the badge is aligned to the image's bottom-right corner.
    const jint imageRight = block->promoHalfWidth - imageWidth / 2 + imageWidth;
    drawImageAt(g, block->promoBadgeImage, imageRight, y + imageHeight, kAnchorRight | kAnchorBottom);
    if (block->promoFeaturedText != nullptr) {
        // The text fills the space between the image and promoTextAreaY, which layoutPage set as
        // the button's top.
        paintTextBelowImage(g, block->promoFeaturedText, y + imageHeight, block->promoTextAreaY, kFontRed);
    }
}

// A product page: the featured page's rule without title and bar; the button follows the text.
void paintProductPage(profile::Graphics* const g, const jint page) {
    // The image is top-anchored at the margin; the text goes below it in the font's own colour.
    GameStatics* const block = s();
    profile::Image* const image = pageImage(page);
    const jint y = block->promoTopMargin;
    const jint imageWidth = widthOf(image);
    const jint imageHeight = heightOf(image);
    drawImageAt(g, image, block->promoHalfWidth, y, kAnchorHCenter | kAnchorTop);
    storeImageArea(block->promoHalfWidth - imageWidth / 2, y, imageWidth, imageHeight);
    String* const text = pageText(page);
    if (text == nullptr) {
        return;
    }
    const jint textBottom = paintTextBelowImage(g, text, y + imageHeight, block->promoTextAreaY, kFontNormal);
    // Moves the button's top to a third of a line below the text. paintLinkButton draws the button
    // from promoTextAreaY, and layoutPage sets it again at the start of the next paintPage.
    if (textBottom + block->promoLineHeight / 3 > block->promoTextAreaY) {
        // Too little room: the button moves down below the text.
        block->promoTextAreaY = textBottom + block->promoLineHeight / 3;
    }
}

// The fourth special page: a glow behind the image, the title and the language's image or text.
void paintFourthPage(profile::Graphics* const g) {
    GameStatics* const block = s();
    profile::Image* const image = pageImage(fourthSpecialPage());
    const jint imageWidth = widthOf(image);
    const jint imageHeight = heightOf(image);
    // The glow is 70 % of the image's width and half its height, centred on the screen. For
    // example, a 200 by 100 image gets a 140 by 50 glow.
    const jint glowWidth = imageWidth * 70 / 100;
    const jint glowHeight = imageHeight / 2;
    fillGradient(g, block->promoHalfWidth - glowWidth / 2, block->promoHalfHeight - glowHeight / 2, glowWidth,
                 glowHeight, kGlowTop, kGlowBottom, 0);
    drawImageAt(g, image, block->promoHalfWidth, block->promoHalfHeight, kAnchorHCenter | kAnchorVCenter);
    // The link area loses one arrow width on each side: it starts one arrow width in and is two
    // arrow widths narrower than the image.
    const jint arrows = 2 * widthOf(sharedImage(kLeftArrow));
    storeImageArea(block->promoHalfWidth - imageWidth / 2 + arrows / 2,
                   block->promoHalfHeight - imageHeight / 2, imageWidth - arrows, imageHeight);
    profile::Image* const title = sharedImage(kTitleImage);
    // The title is drawn after the image, so it covers the image where they overlap.
    if (block->promoScreenHeight >= kTitleScreenHeight) {
        drawImageAt(g, title, block->promoHalfWidth, block->promoTopMargin, kAnchorHCenter | kAnchorTop);
    }
    // The language's image takes precedence; otherwise the page's text hangs from the screen's
    // centre line.
    if (block->promoExtraImage != nullptr) {
        g->drawImage(block->promoExtraImage, block->promoHalfWidth, block->promoHalfHeight,
                     kAnchorHCenter | kAnchorVCenter);
    } else if (String* const text = pageText(fourthSpecialPage())) {
        drawText(text, g, pageTextWidth(), block->promoHalfWidth, block->promoHalfHeight,
                 kAnchorHCenter | kAnchorTop, kFontNormal);
    }
}

// Only reached when the closing-page switch is on; the image is at the top and the text is at the
// configured slot.
void paintClosingPage(profile::Graphics* const g) {
    GameStatics* const block = s();
    profile::Image* const image = pageImage(closingPage());
    const jint top = block->promoScreenHeight * kClosingImagePercent / 100;
    drawImageAt(g, image, block->promoHalfWidth, top, kAnchorHCenter | kAnchorTop);
    storeImageArea(block->promoHalfWidth - widthOf(image) / 2, top, widthOf(image), heightOf(image));
    if (String* const text = promotionText(block->promoExtraTextSlot)) {
        drawText(text, g, pageTextWidth(), block->promoHalfWidth,
                 block->promoScreenHeight * kClosingTextPercent / 100, kAnchorHCenter | kAnchorVCenter,
                 kFontNormal);
    }
}

} // namespace

// Special page indices follow the products. For example, with 3 products: featured 3, first list
// 4, fourth special 6, closing 7.
jint featuredPage() {
    return productCount();
}

jint firstListPage() {
    return productCount() + kFirstListPage;
}

jint fourthSpecialPage() {
    return productCount() + kFourthSpecialPage;
}

jint closingPage() {
    return productCount() + kClosingPage;
}

// False when there is no kinds table or the page lies outside it.
jboolean isKindFourPage(const jint page) {
    runtime::IntArray* const kinds = s()->promoEntryKinds;
    return kinds != nullptr && kinds->inBounds(page) && (*kinds)[page] == kKindFour ? 1 : 0;
}

void paintLoadingBar(profile::Graphics* const g, const jint y, const jint barWidth, jint step,
                     const jint total) {
    // A non-positive total would divide by zero, so nothing is drawn.
    if (g == nullptr || total <= 0) {
        return;
    }
    // The step is clamped to 0 to total. The fill is (barWidth - 4) * step / total + 1 wide, so
    // step 0 still shows 1 pixel. For example, barWidth 100, step 3 and total 6 give 49.
    step = step < total ? step : total;
    step = step > 0 ? step : 0;
    const jint x = (s()->promoScreenWidth - barWidth) / 2;
    g->setColor(kWhite);
    g->drawRect(x, y, barWidth, kBarHeight);
    g->setColor(kRed);
    g->fillRect(x + kFillInset, y + kFillInset, (barWidth - 2 * kFillInset) * step / total + 1, kFillHeight);
}

// The width argument is ignored: lines break only at line feeds. The result is left in
// promoTextWidth (the widest line) and promoTextHeight, which callers read after measure-only
// calls.
void drawText(String* const text, profile::Graphics* const g, const jint /*width*/, const jint x,
              const jint y, const jint anchor, const jint font) {
    GameStatics* const block = s();
    // Null text measures 0 by 0 and also clears the measure-only flag.
    if (text == nullptr) {
        block->promoMeasureOnly = 0;
        block->promoTextWidth = 0;
        block->promoTextHeight = 0;
        return;
    }
    if (block->promoLineWidths == nullptr) {
        // The per-line widths are kept between the measuring loop and the drawing loop. The array
        // is allocated once and sized for the most lines.
        block->promoLineWidths = runtime::newIntArray(kMaxTextLines);
    }
    // The lines: [starts[k], ends[k]).
    jint starts[kMaxTextLines] = {};
    jint ends[kMaxTextLines] = {};
    jint lines = 0;
    jint start = 0;
    const jint length = text->length();
    // The pass at i == length closes the last line. Lines past kMaxTextLines are dropped, and an
    // escaped unit is stepped over so that it cannot end a line.
    for (jint i = 0; i <= length && lines < kMaxTextLines; ++i) {
        if (i < length && text->charAt(i) == kEscape) {
            ++i;
            continue;
        }
        if (i == length || text->charAt(i) == kLineFeedCode) {
            starts[lines] = start;
            ends[lines] = i < length ? i : length;
            ++lines;
            start = i + 1;
        }
    }
    jint widest = 0;
    for (jint k = 0; k < lines; ++k) {
        const jint w = lineWidth(text, starts[k], ends[k]);
        (*block->promoLineWidths)[k] = w;
        widest = w > widest ? w : widest;
    }
    // The gap depends on the current page's kind, not on the text being drawn.
    const jint gap = isKindFourPage(block->currentPage) ? kKindFourLineGap : 0;
    const jint lineStep = block->promoLineHeight + gap;
    // For example, 3 lines with a line height of 12 and a gap of 2 give a height of 36 + 4 = 40,
    // with lines placed 14 apart.
    const jint height = lines * block->promoLineHeight + (lines > 1 ? (lines - 1) * gap : 0);
    block->promoTextWidth = widest;
    block->promoTextHeight = height;
    if (block->promoMeasureOnly != 0) {
        block->promoMeasureOnly = 0;
        return;
    }
    // A null Graphics only measures; layoutPage relies on this for the button label.
    if (g == nullptr) {
        return;
    }
    jint top = y;
    // A bottom or vertical-centre anchor moves the block's top; anything else treats y as the top.
    if ((anchor & kAnchorBottom) != 0) {
        top = y - height;
    } else if ((anchor & kAnchorVCenter) != 0) {
        top = y - height / 2;
    }
    g->setClip(0, 0, block->promoScreenWidth, block->promoScreenHeight);
    // A missing font image still advances the pen, so positions stay right but nothing is drawn.
    profile::Image* const image = imageIn(block->promoFontImages, font);
    for (jint k = 0; k < lines; ++k) {
        const jint w = (*block->promoLineWidths)[k];
        jint left = x;
        // Each line is aligned on its own width, so centred lines of different lengths each sit on
        // x.
        if ((anchor & kAnchorHCenter) != 0) {
            left = x - w / 2;
        } else if ((anchor & kAnchorRight) != 0) {
            left = x - w;
        }
        drawLine(text, starts[k], ends[k], g, left, top + k * lineStep, image);
    }
}

// The rules run in order and the later ones override. A real link gives a button, the two list
// pages never have one, and the fourth special and closing pages always have one. The list state
// is reset on every call.
void preparePage() {
    GameStatics* const block = s();
    block->promoListRowCount = 0;
    block->promoListFirstVisible = 0;
    block->promoListSelected = 0;
    block->promoListMode = 0;
    const jint page = block->currentPage;
    String* const link = pageLink(page);
    block->promoPageHasButton =
        link != nullptr && link->equals(runtime::getConstantString(kNoLinkWord)) == 0 ? 1 : 0;
    // The first list page and the page after it are the list pages; promoListIndex becomes 0 or 1.
    if (page == firstListPage() || page == firstListPage() + 1) {
        block->promoListMode = 1;
        block->promoListIndex = page - firstListPage();
        block->promoPageHasButton = 0;
    }
    if (page == fourthSpecialPage() || page == closingPage()) {
        block->promoPageHasButton = 1;
    }
    // Kind-four pages use the second label; every other page uses the usual button label.
    block->promoButtonLabel =
        promotionText(fixedTextSlot(isKindFourPage(page) ? kFixedSecondLabel : kFixedButtonLabel));
    if (block->promoListMode != 0) {
        runtime::IntArray* const counts = block->promoListCounts;
        block->promoListRowCount = counts != nullptr && counts->inBounds(block->promoListIndex)
                                       ? (*counts)[block->promoListIndex]
                                       : 0;
    }
    block->promoTouchReady = 1;
}

// The button is the label's measured size plus padding, centred horizontally. Its centre is
// promoBottomLine, or the screen's middle on the closing page and on kind-four pages from the
// featured page on. Without a button the rectangle is set to -1, which paintLinkButton checks for.
void layoutPage() {
    GameStatics* const block = s();
    block->promoMeasureOnly = 1;
    drawText(block->promoButtonLabel, nullptr, block->promoScreenWidth, 0, 0, 0, kFontNormal);
    const jint w = block->promoTextWidth + 2 * kButtonPaddingX;
    const jint h = block->promoTextHeight + 2 * kButtonPaddingY;
    const jint page = block->currentPage;
    jint centre = block->promoBottomLine;
    if (page == closingPage() || (isKindFourPage(page) && page >= featuredPage())) {
        centre = block->promoHalfHeight;
    }
    if (block->promoPageHasButton == 0) {
        block->promoTextAreaX = -1;
        block->promoTextAreaY = -1;
        block->promoTextAreaWidth = -1;
        block->promoTextAreaHeight = -1;
        return;
    }
    block->promoTextAreaX = (block->promoScreenWidth - w) / 2;
    block->promoTextAreaY = centre - h / 2;
    block->promoTextAreaWidth = w;
    block->promoTextAreaHeight = h;
}

void paintPage(profile::Graphics* const g) {
    GameStatics* const block = s();
    if (g == nullptr) {
        return;
    }
    // layoutPage has to run before the page painters, because paintFeaturedPage and
    // paintProductPage read promoTextAreaY and paintProductPage may move it down.
    layoutPage();
    storeImageArea(-1, -1, -1, -1);
    g->setClip(0, 0, block->promoScreenWidth, block->promoScreenHeight);
    g->setColor(switchOn(kClosingPageSwitch) ? kBlack : kWhite);
    g->fillRect(0, 0, block->promoScreenWidth, block->promoScreenHeight);
    const jint page = block->currentPage;
    // The closing page has its own painter only when the closing-page switch is on. Otherwise it
    // matches none of these branches and gets only the background, soft keys and arrows.
    if (page == closingPage() && switchOn(kClosingPageSwitch)) {
        paintClosingPage(g);
    } else if (page == featuredPage()) {
        paintFeaturedPage(g);
    } else if (block->promoListMode != 0) {
        paintListPage(g);
    } else if (page == fourthSpecialPage()) {
        paintFourthPage(g);
    } else if (page >= 0 && page < productCount()) {
        paintProductPage(g, page);
    }
    paintSoftKeys(g);
    // Page arrows appear only when at least two pages are available.
    if (block->promoAvailableCount >= 2) {
        paintPageArrows(g);
    }
}

void paintListPage(profile::Graphics* const g) {
    GameStatics* const block = s();
    const jint list = block->promoListIndex;
    jint y = block->promoTopMargin;
    profile::Image* const title = imageIn(block->promoListTitles, list);
    // Here the title needs a screen strictly taller than 128, whereas the featured page accepts
    // exactly 128.
    if (block->promoScreenHeight > kTitleScreenHeight && title != nullptr) {
        g->drawImage(title, block->promoHalfWidth, y, kAnchorHCenter | kAnchorTop);
        y += heightOf(title) + block->promoLineHeight / 2;
    }
    if (String* const titleText = promotionText(fixedTextSlot(kFixedFirstListTitle + list))) {
        drawText(titleText, g, pageTextWidth(), block->promoHalfWidth, y, kAnchorHCenter | kAnchorTop,
                 kFontAccent);
        y += block->promoTextHeight + block->promoLineHeight;
    }
    // The rows between the title and the bottom line, with room for the arrows above and below.
    const jint listTop = y + kListArrowSize;
    const jint room = block->promoBottomLine - kListArrowSize - listTop;
    jint visible = room / kListRowHeight - kListRowsMargin;
    visible = visible > 1 ? visible : 1;
    block->promoListVisibleRows = visible;
    block->promoListWidth = pageTextWidth();
    block->promoListX = (block->promoScreenWidth - block->promoListWidth) / 2;
    block->promoListTop = listTop;
    block->promoListRowHeight = kListRowHeight;
    // The selection stays in the window.
    if (block->promoListSelected < block->promoListFirstVisible) {
        block->promoListFirstVisible = block->promoListSelected;
    }
    // Each list has its own icon, member and text-slot tables. A row's member number indexes both
    // the icons and the text slots, and each table is null when missing.
    runtime::ObjectArray* const icons =
        block->promoListIcons != nullptr && block->promoListIcons->inBounds(list)
            ? static_cast<runtime::ObjectArray*>((*block->promoListIcons)[list])
            : nullptr;
    runtime::ObjectArray* const memberTables = block->promoListMembers;
    runtime::ObjectArray* const slotTables = block->promoListTextSlots;
    auto* const members = memberTables != nullptr && memberTables->inBounds(list)
                              ? static_cast<runtime::IntArray*>((*memberTables)[list])
                              : nullptr;
    auto* const slots = slotTables != nullptr && slotTables->inBounds(list)
                            ? static_cast<runtime::IntArray*>((*slotTables)[list])
                            : nullptr;
    for (jint i = 0; i < visible; ++i) {
        const jint row = block->promoListFirstVisible + i;
        // Painting stops at the list's row count, or at once when the member table is missing.
        if (row >= block->promoListRowCount || members == nullptr || !members->inBounds(row)) {
            break;
        }
        const jint member = (*members)[row];
        const jint rowTop = listTop + i * kListRowHeight;
        profile::Image* const icon = imageIn(icons, member);
        const jint iconLeft = block->promoListX + kButtonPaddingY;
        drawImageAt(g, icon, iconLeft, rowTop + kListRowHeight / 2, kAnchorLeft | kAnchorVCenter);
        // A member without a text slot gets -1; the row's text is drawn only when promotionText
        // returns one.
        const jint slot = slots != nullptr && slots->inBounds(member) ? (*slots)[member] : -1;
        if (String* const text = promotionText(slot)) {
            drawText(text, g, block->promoListWidth, iconLeft + widthOf(icon) + kButtonPaddingX,
                     rowTop + kListRowHeight / 2, kAnchorLeft | kAnchorVCenter, kFontNormal);
        }
    }
    // The rows actually on screen: the smaller of the rows left from the first visible row and the
    // window size.
    const jint rowsShown = block->promoListRowCount - block->promoListFirstVisible < visible
                               ? block->promoListRowCount - block->promoListFirstVisible
                               : visible;
    // The arrow positions are stored even when the arrows are not drawn.
    block->promoUpArrowX = block->promoHalfWidth;
    block->promoUpArrowY = listTop - kListArrowSize;
    block->promoDownArrowX = block->promoHalfWidth;
    block->promoDownArrowY = listTop + visible * kListRowHeight + kListArrowSize;
    block->promoListArrowWidth = kListArrowSize;
    block->promoListArrowHeight = kListArrowSize;
    // The up arrow shows only when rows are hidden above, and the down arrow only when rows are
    // hidden below.
    if (block->promoListFirstVisible > 0) {
        paintArrow(g, block->promoUpArrowX, block->promoUpArrowY, kListArrowSize, kWhite, 1, 0);
    }
    if (block->promoListFirstVisible + visible < block->promoListRowCount) {
        paintArrow(g, block->promoDownArrowX, block->promoDownArrowY, kListArrowSize, kWhite, 1, 1);
    }
    // A double frame marks the selection, drawn only when the selected row is one of the rows on
    // screen.
    const jint selectedRow = block->promoListSelected - block->promoListFirstVisible;
    if (rowsShown > 0 && selectedRow >= 0 && selectedRow < rowsShown) {
        g->setColor(kSelectionFrame);
        const jint top = listTop + selectedRow * kListRowHeight;
        g->drawRect(block->promoListX, top, block->promoListWidth, kListRowHeight - 1);
        g->drawRect(block->promoListX + 1, top + 1, block->promoListWidth - 2, kListRowHeight - 3);
    }
}

void paintLinkButton(profile::Graphics* const g) {
    GameStatics* const block = s();
    // Skipped without a button, and when layoutPage left the -1 width.
    if (g == nullptr || block->promoPageHasButton == 0 || block->promoTextAreaWidth <= 0) {
        return;
    }
    const jint x = block->promoTextAreaX;
    const jint y = block->promoTextAreaY;
    const jint w = block->promoTextAreaWidth;
    const jint h = block->promoTextAreaHeight;
    jint colour = switchOn(kClosingPageSwitch) ? kClosingButton : kAccent;
    // While the open-link action is held and not yet released, the button gets two frame
    // rectangles and the touched fill colour.
    if (block->promoTouchHeldCode == kActionOpenLink && block->promoTouchReleased == 0) {
        g->setColor(kTouchedFrame);
        g->drawRect(x - 2, y - 2, w + 3, h + 4);
        g->drawRect(x - 1, y - 1, w + 1, h + 2);
        colour = kTouchedFill;
    }
    g->setColor(colour);
    g->fillRect(x, y, w, h + 1);
    // The label is centred on the screen's centre line, which is also the button's centre because
    // layoutPage centres the button.
    drawText(block->promoButtonLabel, g, w, block->promoHalfWidth, y + h / 2, kAnchorHCenter | kAnchorVCenter,
             kFontNormal);
}

void fillGradient(profile::Graphics* const g, const jint x, const jint y, const jint w, const jint h,
                  const jint fromRgb, const jint toRgb, const jboolean mirrored) {
    if (g == nullptr || h <= 0) {
        return;
    }
    // Lines are clipped horizontally to the screen's left and right edges; nothing is drawn when
    // no columns are left.
    const jint right = x + w < s()->promoScreenWidth ? x + w : s()->promoScreenWidth;
    const jint left = x > 0 ? x : 0;
    if (right <= left) {
        return;
    }
    // Each colour channel is interpolated by step / span. For example, h = 5 plain goes through
    // steps 0 to 4, ending exactly on toRgb. Mirrored, the span is 2 and the steps are 0, 1, 2, 1,
    // 0. With h = 1 the span is 0 and the line takes fromRgb.
    const jint span = mirrored != 0 ? (h - 1) / 2 : h - 1;
    for (jint line = 0; line < h; ++line) {
        jint step = line;
        if (mirrored != 0 && line > span) {
            step = h - 1 - line;
        }
        jint colour = 0;
        for (const jint shift : {16, 8, 0}) {
            const jint from = (fromRgb >> shift) & 0xFF;
            const jint to = (toRgb >> shift) & 0xFF;
            const jint part = span > 0 ? from + (to - from) * step / span : from;
            colour |= (part & 0xFF) << shift;
        }
        g->setColor(colour);
        g->drawLine(left, y + line, right - 1, y + line);
    }
}

void paintArrow(profile::Graphics* const g, const jint x, const jint y, const jint size, const jint colour,
                const jboolean vertical, const jboolean flip) {
    if (g == nullptr) {
        return;
    }
    // h is the triangle's half size: 4 for both size 9 and size 10. An outer triangle in the
    // accent colour is drawn, then a smaller one in colour inside it, which leaves an accent edge.
    const jint h = size % 2 == 0 ? (size - 1) / 2 : size / 2;
    const jint d = flip != 0 ? -1 : 1;
    g->setColor(kAccent);
    if (vertical != 0) {
        // Vertical: the tip is at (x, y) with the base h below, so the arrow points up; flip puts
        // the base above, so it points down. Horizontal: the base is h to the left of the tip, and
        // flip moves it to the right.
        g->fillTriangle(x, y, x - h, y + h * d, x + h, y + h * d);
        g->setColor(colour);
        g->fillTriangle(x, y + d, x - h + 2, y + (h - 1) * d, x + h - 2, y + (h - 1) * d);
        return;
    }
    g->fillTriangle(x, y, x - h * d, y - h, x - h * d, y + h);
    g->setColor(colour);
    g->fillTriangle(x - d, y, x + (1 - h) * d, y - h + 2, x + (1 - h) * d, y + h - 2);
}

void paintSoftKeys(profile::Graphics* const g) {
    GameStatics* const block = s();
    // With commands in use the soft keys are recorded as hidden and nothing is drawn.
    block->promoSoftKeysHidden = block->useCommands;
    if (g == nullptr || block->useCommands != 0) {
        return;
    }
    profile::Image* const key = sharedImage(kSoftKeyImage);
    profile::Image* const pressed = sharedImage(kSoftKeyPressedImage);
    const jint bottom = block->promoScreenHeight - kSoftKeyLift;
    // The left key looks pressed only when the select action is held and the left soft key was the
    // one touched. The right key looks pressed whenever the back action is held.
    const bool leftPressed =
        block->promoTouchHeldCode == kActionSelect && block->promoLeftSoftKeyTouched != 0;
    const bool rightPressed = block->promoTouchHeldCode == kActionBack;
    profile::Image* const left = leftPressed && pressed != nullptr ? pressed : key;
    profile::Image* const right = rightPressed && pressed != nullptr ? pressed : key;
    drawImageAt(g, left, 0, bottom, kAnchorLeft | kAnchorBottom);
    drawImageAt(g, right, block->promoScreenWidth, bottom, kAnchorRight | kAnchorBottom);
    const jint w = widthOf(key);
    const jint h = heightOf(key);
    drawImageAt(g, sharedImage(kLeftSoftKeyLabel), w / 2, bottom - h / 2, kAnchorHCenter | kAnchorVCenter);
    drawImageAt(g, sharedImage(kRightSoftKeyLabel), block->promoScreenWidth - w / 2, bottom - h / 2,
                kAnchorHCenter | kAnchorVCenter);
    // Half the key image's width and height are stored; a missing key image stores 0.
    block->promoSoftKeyWidth = w / 2;
    block->promoSoftKeyHeight = h / 2;
    block->promoSoftKeyMargin = 0;
}

void paintPageArrows(profile::Graphics* const g) {
    GameStatics* const block = s();
    if (g == nullptr) {
        return;
    }
    // b is the bounce offset (0 to 4) from the current time, so the arrows move between paints
    // without any stored state.
    const jint b =
        std::abs(static_cast<jint>((runtime::System::currentTimeMillis() / kBounceStepMs) % kBounceSteps) -
                 kBounceMiddle);
    const bool leftFlashed =
        block->promoLeftArrowFlash != 0 || block->promoTouchHeldCode == kActionPreviousPage;
    const bool rightFlashed =
        block->promoRightArrowFlash != 0 || block->promoTouchHeldCode == kActionNextPage;
    profile::Image* const left = sharedImage(leftFlashed ? kLeftArrowFlashed : kLeftArrow);
    profile::Image* const right = sharedImage(rightFlashed ? kRightArrowFlashed : kRightArrow);
    // Flash flags count paints and are cleared on the fifth paint after a flash was set.
    if (block->promoLeftArrowFlash != 0 || block->promoRightArrowFlash != 0) {
        block->promoFlashFrames += 1;
        if (block->promoFlashFrames > kFlashFramesShown) {
            block->promoLeftArrowFlash = 0;
            block->promoRightArrowFlash = 0;
            block->promoFlashFrames = 0;
        }
    }
    const jint w = widthOf(sharedImage(kLeftArrow));
    // The left arrow's right edge is at w + b + 1, so its left edge sits b + 1 pixels from the
    // screen edge; the right arrow mirrors this. The stored sizes come from the plain left arrow.
    drawImageAt(g, left, w + b + 1, block->promoHalfHeight, kAnchorRight | kAnchorVCenter);
    drawImageAt(g, right, block->promoScreenWidth - (w + b + 1), block->promoHalfHeight,
                kAnchorLeft | kAnchorVCenter);
    block->promoSideArrowWidth = w;
    block->promoSideArrowHeight = heightOf(sharedImage(kLeftArrow));
    block->promoSideArrowOffset = 0;
}

} // namespace game::promotion
