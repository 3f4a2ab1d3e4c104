// Loading a club into match side 0 or 1: its name, its style values and formation from the club
// table (27 bytes a club from byte 72; bytes 76-79 eight 4-bit style values, byte 80 the
// formation), the side's squad list, and, while a match loads (top-level state 6), the kit
// palettes of the side: the keeper's row and one row per appearance variant of its players; last,
// side 1's four role players are chosen from its new squad.
//
// Palette rows: 2 + side is the side's keeper; the outfield variants of side s count up from
// row s x 30 + 6, and each player's match record takes its variant's row in byte 13, which the
// match view paints him with.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The four values that tell two players' looks apart: the face row, the skin row, the class of
// the player (5 down to 0 by his record's flags and status) and the hair bits.
struct Appearance {
    jint face;
    jint skin;
    jint kind;
    jint hair;
    bool operator==(const Appearance&) const = default;
};

// The appearance of a match record from its byte 13 (b), byte 6 (flags) and byte 0 (status).
Appearance appearanceOf(jint b, jint flags, jint status);
// Loads club team into match side (0 the user's, 1 the opponent); mode picks the style value the
// side keeps in sideStyles (the second with mode set, the first without).
void prepareTeamSide(jint side, jint team, jint mode);

} // namespace game::info
