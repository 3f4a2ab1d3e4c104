// The screen bar, the phase banner, the fixture badge cell and the value-list texts (see
// ScreenBar.h).
#include "game/screens/management/frame/ScreenBar.h"

#include <iterator>

#include "game/core/GameStatics.h"
#include "game/core/PlaceholderFormat.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MatchPanelServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

// The bar frames of the screen codes that have their own (code, frame).
constexpr jint kBarFrames[][2] = {{99, 13}, {97, 19}, {96, 61}, {94, 80}, {93, 81}, {92, 2}, {91, 60}};
// Codes of 1 or more that are not in the table use frame 4; 0 and negative codes use frame 0.
constexpr jint kPlainBarFrame = 4;
constexpr jint kNoBarFrame = 0;

constexpr jint kBannerAnimation = 17;
constexpr jint kBannerX = 0;
constexpr jint kBannerY = 240;
constexpr jint kBannerTextX = 130;

// The badge strip stacks cells of this size vertically; a cell's index selects its row.
constexpr jint kBadgeWidth = 42;
constexpr jint kBadgeHeight = 28;

// The value list: 20 rows a page in a box of 13 lines of 18 pixels.
constexpr jint kRowsPerPage = 20;
constexpr jint kListLeft = 30;
constexpr jint kListRight = 475;
constexpr jint kListY = 110;
constexpr jint kListLineSpacing = 18;
constexpr jint kListLines = 13;
constexpr jint kPositionTextBase = 139;
constexpr jint kYearJoin = 24; // constant strings
constexpr jint kShortJoin = 124;
constexpr jint kRowEnd = 125;

// The year-list pop-up.
constexpr jint kFirstYear = 2009;
constexpr jint kPopupText = 233;
constexpr jint kYearSeparator = 191; // constant strings
constexpr jint kTitleMarker = 192;
constexpr jint kYearsMarker = 193;
constexpr jint kEmptyConstant = 1;
// Kind 2 lists the seasons whose flag byte is 1, the other kinds those whose byte is 0, one year on.
constexpr jint kLeagueKind = 2;
// The title of each kind: the showcase's categories (national cup, continental cup, league, other
// final).
constexpr jint kPopupTitleTexts[] = {229, 230, 674, 232};

// A null array or an out-of-range row reads as 0, so that row shows text 139.
jint rowByte(const runtime::ByteArray* const rows, const jint row) {
    return rows != nullptr && rows->inBounds(row) ? (*rows)[row] : 0;
}

} // namespace

// The animated code gets -1. paintScreenBar handles that code itself and never paints this frame.
jint barFrameForCode(const jint screenCode) {
    if (screenCode == kAnimatedBarCode) {
        return -1;
    }
    for (const auto& [code, frame] : kBarFrames) {
        if (code == screenCode) {
            return frame;
        }
    }
    return screenCode >= 1 ? kPlainBarFrame : kNoBarFrame;
}

// When clear is set, background frame 0 is painted before anything else. With show false, only
// that background is painted.
void paintScreenBar(const jboolean clear, const jint screenCode, const jboolean show) {
    GameStatics* const s = statics();
    if (clear) {
        paintFrameAt(s->backgroundSprite, 0, 0, 0);
    }
    if (!show) {
        return;
    }
    if (screenCode == kAnimatedBarCode) {
        // The animated bar is painted at its own position and advanced one frame on each call;
        // with no instance, nothing is drawn.
        sprites::ASpriteInstance* const bar = s->barAnimation;
        if (bar != nullptr) {
            core::spriteServices().paintOn(bar, s->currentGraphics, bar->x, bar->y, 0, 0, 0, 0);
            bar->update();
        }
        return;
    }
    paintFrameAt(s->interfaceSprite, barFrameForCode(screenCode), 0,
                 isRaisedBarState(s->menuState) ? kRaisedBarY : 0);
}

// The first call (bannerFrames 0) places the banner at (0, 240) and starts animation 17.
// bannerFrames counts every call, even when no banner exists. Painting stops once the count
// reaches kBannerFrameLimit.
jboolean paintPhaseBanner(runtime::String* const text) {
    GameStatics* const s = statics();
    sprites::ASpriteInstance* const banner = s->bannerInstance;
    if (banner != nullptr && s->bannerFrames == 0) {
        banner->x = kBannerX;
        banner->y = kBannerY;
        banner->setAnim(kBannerAnimation, 0);
    }
    if (banner != nullptr && s->bannerFrames < kBannerFrameLimit) {
        core::spriteServices().paintAnimFrame(banner->sprite, s->currentGraphics, banner->anim,
                                              banner->aframe, banner->x, banner->y, banner->transform);
        banner->update();
        // Once the animation ends it holds its last frame, and the text appears on every later
        // painted frame. The return value stays true from then on.
        if (banner->ended) {
            banner->holdLastFrame();
            drawScreenText(text, kBannerTextX, kBannerY, kAnchorLeft, 0);
        }
    }
    ++s->bannerFrames;
    return banner != nullptr && banner->ended;
}

void paintFixtureBadge(const jint cell, const jint x, const jint y, const jint anchor) {
    GameStatics* const s = statics();
    if (s->badgeStrip == nullptr) {
        // The strip is prepared on first use; if it is still missing afterwards, nothing is drawn.
        core::matchPanelServices().prepareFixtureHeader();
    }
    profile::Image* const image = s->badgeStrip;
    profile::Graphics* const g = s->currentGraphics;
    if (image == nullptr || g == nullptr) {
        return;
    }
    const jint top = (anchor & kBadgeCentredVertically) != 0 ? y - kBadgeHeight / 2 : y;
    // Only one cell is shown: the clip covers a single 42 x 28 cell and the strip is drawn cell x
    // 28 higher. For example, cell 3 draws the image 84 pixels above the cell's top. The clip is
    // left set to the cell.
    g->setClip(x, top, kBadgeWidth, kBadgeHeight);
    g->drawImage(image, x, top - cell * kBadgeHeight, 0);
}

runtime::String* buildValueListPage() {
    GameStatics* const s = statics();
    const jint count = s->graphPointCount;
    const jint base = s->graphCaptionA;
    // The page's rows run from graphScroll x 20 to the point count. For example, 45 points on page
    // 2 give rows 40..44.
    const jint first = s->graphScroll * kRowsPerPage;
    const jint end = first + kRowsPerPage < count ? first + kRowsPerPage : count;
    runtime::String* const name = leagueName(s->userLeague);
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    // A page with no rows still yields one line: the base-plus-first year pair and the league
    // name, without a position text.
    if (first >= end) {
        text->appendInt(first + base);
        text->append(constantText(kYearJoin));
        text->appendInt(first + base + 1);
        text->append(constantText(kShortJoin));
        text->append(name);
        return text->toString();
    }
    // r runs from the page's first row, so it is the row's own number from the base.
    for (jint r = first; r < end; ++r) {
        text->appendInt(base + r);
        text->append(constantText(kYearJoin));
        text->appendInt(base + r + 1);
        text->append(constantText(kShortJoin));
        text->append(name);
        text->append(constantText(kShortJoin));
        // The mask turns the stored byte into 0..255 before it offsets text 139.
        text->append(core::getText(kPositionTextBase + (rowByte(s->leaguePositionHistory, r) & 0xFF)));
        text->append(constantText(kRowEnd));
    }
    return text->toString();
}

void paintValueListPage() {
    sprites::drawScrollingTextBox(buildValueListPage(), kListLeft, kListRight, kListY, kListLineSpacing,
                                  kListLines, 0);
}

runtime::String* buildValuePopupText(runtime::ByteArray* const flags, const jint kind) {
    const GameStatics* const s = statics();
    // Kind 2 selects seasons whose byte is 1 and shows each one year later. For example, offset 0
    // and flags {0, 1, 1} give 2011 and 2012.
    const jint taking = kind == kLeagueKind ? 1 : 0;
    const jint yearShift = kind == kLeagueKind ? 1 : 0;
    runtime::StringBuffer* years = runtime::newStringBuffer();
    bool first = true;
    // A null flags array leaves the year list empty.
    for (jint i = 0; flags != nullptr && i < flags->length; ++i) {
        if ((*flags)[i] != taking) {
            continue;
        }
        if (!first) {
            years->append(constantText(kYearSeparator));
        }
        first = false;
        years->appendInt(kFirstYear + s->seasonYearOffset + i + yearShift);
    }
    const bool known = kind >= 0 && kind < static_cast<jint>(std::size(kPopupTitleTexts));
    // A kind outside 0..3 gets constant string 1 as its title.
    runtime::String* const title =
        known ? core::getText(kPopupTitleTexts[kind]) : constantText(kEmptyConstant);
    runtime::String* const yearList = years->toString();
    // Text 233 is filled by formatWithTwoValues: the title goes with marker constant 192 and the
    // year list with marker constant 193.
    return core::formatWithTwoValues(core::getText(kPopupText), constantText(kTitleMarker), title,
                                     constantText(kYearsMarker), yearList);
}

void paintValuePopup(runtime::ByteArray* const flags, const jint kind) {
    core::managementServices().updateHintPopup(buildValuePopupText(flags, kind));
}

} // namespace game::management
