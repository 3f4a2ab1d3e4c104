// What the management screens' painters share: the screen's size and clip, sprite frames and
// sprite-font texts drawn into currentGraphics through the sprite services (so that a test can
// record them), the six menu states whose bar sits lower, and the competition's name.
#pragma once

#include "game/sprites/TextLayout.h"
#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::sprites {
struct ASprite;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

inline constexpr jint kScreenWidth = 480;
inline constexpr jint kScreenHeight = 800;
// How much lower the bar sits in the raised menu states.
inline constexpr jint kRaisedBarY = 60;

// Text anchors of the sprite font.
inline constexpr jint kAnchorLeft = 1;
inline constexpr jint kAnchorCentre = 2;

// Sets the clip of currentGraphics to the whole screen.
void resetClip();
// Paints frame of sprite at (x, y) into currentGraphics; nothing for a null sprite.
void paintFrameAt(sprites::ASprite* sprite, jint frame, jint x, jint y);
// Paints module of sprite with its top-left corner at (x, y) into currentGraphics; nothing for a
// null sprite.
void paintModuleAt(sprites::ASprite* sprite, jint module, jint x, jint y);
// Draws text in sprite font 0 at (x, y) into currentGraphics; nothing for a null text.
void drawScreenText(runtime::String* text, jint x, jint y, jint anchor, jint palette);
// Whether the menu state is one of the six whose bar is drawn 60 pixels lower.
bool isRaisedBarState(jint menuState);
// The name of competition kind (the competition-name table's text); the empty text for a kind
// the table does not hold.
runtime::String* competitionName(jint kind);
// The name of league (leagueNames); the empty text for a league the table does not hold.
runtime::String* leagueName(jint league);
// Constant string n of the constant pool.
runtime::String* constantText(jint n);
// Whether text, drawn in sprite font 0, is at most room pixels wide (a null text fits).
bool fitsWidth(runtime::String* text, jint room);
using sprites::ClubNamePair;
using sprites::firstWord;
// The two names as sprites::namesAlike gives them in the screens' font.
ClubNamePair namesAlike(runtime::String* first, runtime::String* second, jint room);
// text whole when it fits room pixels, else cut to the letters that fit with the cut-name mark
// (constant string 94) after them.
runtime::String* cutToWidth(runtime::String* text, jint room);

} // namespace game::management
