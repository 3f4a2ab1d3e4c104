// The competitions around a career: the new-career reset of the whole season state, the draw of
// the national-cup lists and the continental groups, and the settlement that closes a season (the
// leagues' final orders written back, each country's pair of clubs for the next season's one-off
// match, the continental clubs ordered by the stage they reached).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The first-season pairs of the eight countries (countryPairTeams after the reset).
inline constexpr jint kFirstSeasonPairs[16] = {0,   2,   44,  53,  86,  98,  128, 160,
                                               168, 177, 204, 205, 220, 221, 240, 241};
// The national-cup winners of countries 0-5 before the first season (cupResults[16c]).
inline constexpr jint kFirstSeasonCupWinners[6] = {7, 45, 95, 129, 169, 209};

// Brings the season state to that of a new career (no club chosen yet: userTeam 65535), then
// draws the cup lists and the continental groups.
void resetCareer();
// The national-cup lists of the eight countries (layoutRows rows 0-7), layoutRows 128-159 :=
// 0..31, then the continental groups (row 8).
void setupContinentalDraw();
// Closes the season of the user's previous league: every league's clubs take their final table
// order, each country's pair becomes (champion, runner-up) or (champion, cup winner) of its top
// league, and cupResults 128-159 order the continental clubs by the stage they reached.
void settleSeasonResults();

} // namespace game::info
