// Four small painters other screens call with their own arguments: the screen bar behind a menu
// screen, the match-phase banner, one club's cell of the fixture badge image, and the texts of
// the club hub's value list and year-list pop-up.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// Screen code of the animated bar.
inline constexpr jint kAnimatedBarCode = 95;
// The banner shows for this many calls after an announcement.
inline constexpr jint kBannerFrameLimit = 15;
// Anchor bit of paintFixtureBadge that lifts the cell by half its height.
inline constexpr jint kBadgeCentredVertically = 16;

// The bar frame of menuSprite for a screen code (0 for codes of 0 and below); -1 for the animated
// bar's code.
jint barFrameForCode(jint screenCode);
// With clear, frame 0 of backgroundSprite at (0, 0); with show, the bar of screenCode at (0, 0),
// 60 lower in the raised menu states; code 95 paints and advances barAnimation instead.
void paintScreenBar(jboolean clear, jint screenCode, jboolean show);
// One call of the phase banner (animation 17 at (0, 240)): it restarts on the call where
// bannerFrames is 0 and is painted while bannerFrames < 15; text is drawn at (130, 240) once the
// animation has ended. Counts the call in bannerFrames; returns whether the animation has ended.
jboolean paintPhaseBanner(runtime::String* text);
// Badge cell (0 or 1) of the fixture badge image at (x, y), 14 higher with anchor bit 16; the
// image is made first when missing. Leaves the clip on the cell.
void paintFixtureBadge(jint cell, jint x, jint y, jint anchor);
// The text of the value list's current page (20 rows of the league position history from
// graphScroll * 20), shown in the self-scrolling text box.
runtime::String* buildValueListPage();
// buildValueListPage, shown in the box at (30..475, 110).
void paintValueListPage();
// The year-list text of flags for kind (the years whose flag byte is 1 for kind 2, else 0), put
// into text 233 under the kind's title.
runtime::String* buildValuePopupText(runtime::ByteArray* flags, jint kind);
// buildValuePopupText, shown through the hint pop-up.
void paintValuePopup(runtime::ByteArray* flags, jint kind);

} // namespace game::management
