// Sprite-drawn widgets the screens share: club badges, the animated scroll-arrow pairs, the two
// possession share bars, the soft-key icon row, the selected row's highlight bar, a scene of
// sprite frames read from the frame record, and the twin-figure frame-stepping animation. Each
// draws into currentGraphics (or the Graphics passed) and keeps its state in statics.
#pragma once

#include "runtime/JavaTypes.h"

namespace profile {
struct Graphics;
}

namespace game::sprites {

using runtime::jint;

// The team id that stands for no club: only the clip is set.
inline constexpr jint kNoTeam = 65535;

// Sets the clip of g to the 42 x 28 badge at (x, y) (and leaves it so), then paints the club's
// badge from the badge sheet of its league. A missing sheet, or an id outside its sheet, paints
// nothing.
void paintTeamBadge(profile::Graphics* g, jint teamId, jint x, jint y);
// Steps the arrow actor of the orientation (1 horizontal, other vertical) and paints its frame
// `distance` either side of (x, y): `which` bit 1 the left (upper) arrow, bit 0 the right (lower).
void paintArrowPair(jint x, jint y, jint distance, jint orientation, jint which);
// paintArrowPair with both arrows.
void paintArrowPairBoth(jint x, jint y, jint distance, jint orientation);
// The 420 x 30 horizontal possession share bar in its frame: team b's share from the left;
// drop moves bar and frame down from their place under the match screen's statistics.
void paintShareBarHorizontal(jint drop = 0);
// The 30 x 480 vertical possession share bar in its frame: team b's share from the bottom.
void paintShareBarVertical();
// Soft-key icons 1-4 for mask bits 0-3, 74 pixels apart at y 595, the row placed by its length;
// keeps the row in keyIconList / keyIconCount and the mask in actionButtonSet. An empty mask
// draws nothing.
void paintKeyIconRow(jint mask);
// The squad table's scroll bar, for the list whose middle is (x, y): a 4-pixel track `length`
// pixels long centred on y, beside the list's rows (centred 94 pixels right of x), and a thumb on
// it whose length is the share of the visible rows in rowCount and whose place follows firstRow;
// nothing for a list that shows all its rows. flag is kept for the callers' form and has no
// effect.
void paintListScrollBar(jint x, jint y, jint length, jint flag, jint visibleRows, jint rowCount, jint firstRow);
// The highlight bar of a selected row (interfaceSprite frame 79) clipped to a band width wide
// centred on x and 26 pixels high: its top 4 above y when flag is 0 (a row whose text top is y),
// centred on y when flag is 1 (a text centred on y). The clip is reset to the screen afterwards.
void paintHighlightBar(jint x, jint y, jint width, jint flag);
// The scene of the frame record: the pitch background at its scroll position, then its sprite
// entries of four elements from element 7.
void paintSceneList();
// One frame of twin animation i: advances its step by the phase in a 16-frame cycle, paints the
// two figures, and stops the animation at the end of the cycle.
void stepTwinFrames(jint i);
// Paints frame `frame` of the twin sprite (loaded on first use) at (240, 384), then steps twin
// animation i while it runs.
void paintAnimatedBadge(jint frame, jint i);

} // namespace game::sprites
