// Possession and lines, once per engine tick before the teams: who has the ball, both teams'
// possession and shape, when the zone grids are to be rebuilt, and what every player on the
// pitch reads of the ball (direction, distance) with each side's offside line.
#pragma once

namespace game::match {

class CPlayer;

// possessionTeam (2 nobody) and its change, newAttack, the teams' possession (the phase team's
// outside open play), both shapes (cell 0, 0 while a keeper holds the ball or in a goal kick),
// the rebuild request zoneGridFrozen with rebuildTicks, and per player defaultDirection,
// distanceToBall and moveWord; then each team's offsideLineCell from the ball and the opposing
// outfield players. (No flag of a player's cell near his home cell is kept: nothing reads one.)
void updatePossession();

// The holder lets the ball go, loose again, and both teams plan afresh so that the nearest go for
// it: a holder parted from the ball.
void releaseHolder(CPlayer* holder);

// Once per engine tick after the players have moved: a ball holder in open play who runs or
// turns keeps the ball at his feet (the ball takes his motion for the next tick).
void carryHolderBall();

} // namespace game::match
