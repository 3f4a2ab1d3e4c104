// Two judgements from a league's strength ranking: the stars (1-5) of every club, which the board
// reads as its league expectation, and the verdict (1-11) on the user's season that the board's
// season-end message is chosen by.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The stars of a club by its strength rank in its league (a club missing from the ranking counts
// as rank 32): first divisions 5 below rank 4, 4 below 7, 3 below 10, 2 below 15, else 1, and the
// last three clubs of the league by index lose half their stars above 2; second divisions 4 below
// rank 7, 3 below 10, 2 below 15, else 1.
jint getClubStars(jint club);
// The stars of a club of the league with that strength rank; inLastPlaces: the club is one of
// the league's last three by index.
jint starsForRank(jint league, jint rank, runtime::jboolean inLastPlaces);
// clubStars (made when missing) := every club's stars.
void fillClubStars();
// fillClubStars, then userLeagueExpectation := the user's club's stars (0 without a club).
void computeAllClubStars();
// The verdict of a season from the user's strength rank, final position and titles won (a
// league position of 1 counts as one); `previous` when no rule applies.
jint seasonVerdictOf(jint league, jint rank, jint position, jint titles, jint leagueSize, jint previous);
// The titles of a season's results (cupStatus): the league won (byte 0 is 0), each cup whose
// final was won (7 in byte 1 or 2) and the country pair's match won (1 in byte 3). A round
// reached or a group stage left is no title, odd or not.
jint seasonTitles(jint league, jint national, jint continental, jint pair);
// seasonVerdict := the verdict of the user's season from cupStatus (byte 0 the final league
// position - 1, bytes 1-3 the other competitions' results; see seasonTitles).
void setSeasonVerdict();

} // namespace game::info
