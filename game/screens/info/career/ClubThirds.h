// The club chooser's strength bands: every league's clubs split into a top, a middle and a bottom
// third by the clubs' strengths.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The band sizes (top, middle, bottom) of a league of n clubs: (t, t, t), (t, t + 1, t) or
// (t + 1, t, t + 1) for n = 3t, 3t + 1, 3t + 2.
struct BandSizes {
    jint top;
    jint middle;
    jint bottom;
};
BandSizes bandSizesOf(jint clubs);

// The three bands of one league from teamRankValues (the arrays of preparedTopThird & co. must
// exist): each club ranks by the clubs of the league with a greater strength, or an equal one and
// a lower index, so every rank is used once and the bands fill exactly.
void fillLeagueThirds(jint league);
// Rates every club of the eight countries (teamRankValues, teamStrengthOrder, a fresh
// clubMarksBytes) and fills preparedTopThird, preparedMiddleThird and preparedBottomThird: per
// league an int[] of the indices within the league of its band's clubs, in league order. A club
// ranks by greater strength, equal strengths by lower index.
void buildPreparedClubLists();

} // namespace game::info
