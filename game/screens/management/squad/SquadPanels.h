// The panels about the squad's players: the ring of eight labels around a point, the ten-choice
// grid of the training screen, the profile panel of a squad member and the offer sheet about one
// player.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The eight compass labels (texts 655, 649, 650, 651, 700, 652, 653, 654) around (cx, cy) at the
// ring's distances times scale / 256; flags bit 8 highlights six of them, bit 1 the other two.
// unused and layout have no effect.
void paintRingLabels(jint unused, jint flags, jint cx, jint cy, jint scale, jboolean layout);
// The ten choices (texts 821-830) in two rows of five under title 1103, gridCursor highlighted:
// a touched button is selected (touchListHit too), the direction keys move the selection without
// wrapping, and fire or a release while touchListHit >= 0 stores it in
// squadPlayerValues[selectedRow] (item 9 as -1), clears choiceChanged and sets choiceConflict when
// a squad entry already carries its value.
void paintChoiceGrid();
// The profile panel of squad slot member of the user's match squad: name, the two columns of his
// ratings (keeper labels when selectedRow's record is a keeper's), the positions he can play and
// his figure. Fire, with no touch pending and no highlight moving, closes it (profilePanelOpen).
void paintProfilePanel(jint member);
// The profile panel's position list: texts 13 + b of the position bits b = 0..8 that are set,
// joined by constant string 125.
runtime::String* profilePositionList(jint bits);
// The offer sheet of messageRecords[messageRecordPos] about player: his label, club and value, the
// offering club, the sum offered and the contract, for contract kinds 3 and 6 the yearly sums and
// years; kinds 4-6 with several offers page with left/right (wrapping) and the two arrows (not).
// Without a current offer it logs and paints nothing.
void paintOfferSheet(jint player);

} // namespace game::management
