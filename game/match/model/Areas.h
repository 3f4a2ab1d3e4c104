// Where things are, in a team's view: the areas, offside, the goalkeeper's position, the player
// nearest to the ball and the space around a point. Most of it is CTeam's and CPlayer's
// (CPlayer.h); this header holds the free routine.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;
class CTeam;

using runtime::jboolean;
using runtime::jint;

// The player of matchTeams[teamIndex] (slots 0..10, or 1..10 without the keeper) on the pitch
// with the smallest distanceToBall below 334848; the first found on a tie; null when none.
CPlayer* findNearestToBall(jint teamIndex, jboolean includeKeeper);

// The slot of the team's player on the pitch (0..10, or 1..10 with skipKeeper) nearest to
// (x, y) by approxDistance, the keeper's distance halved, below limit; the lower slot on a tie;
// none when nobody is.
jint nearestToPoint(const CTeam* team, jint x, jint y, jboolean skipKeeper, jint limit, jint none);

} // namespace game::match
