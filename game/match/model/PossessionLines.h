// Possession and lines, once per engine tick before the teams: who has the ball, both teams'
// possession and shape, when the zone grids are to be rebuilt, and what every player on the
// pitch reads of the ball (direction, distance) with each side's offside line.
#pragma once

#include <cstdint>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"

namespace game::match {

class CPlayer;

// directionFromVector(dx, dy) and approxDistance(dx, dy) from one pair of magnitudes: what every
// player reads of the ball, 22 a tick. Which magnitude is larger, found for the distance anyway,
// leaves one bound of the direction to test: |dy| * 256 against 107 |dx| when |dy| <= |dx| (below
// it the move runs along x), against 618 |dx| otherwise (from it on, along y). Magnitudes of 2^21
// or more (far off the pitch, where the product could wrap) take directionFromVector itself.
inline void directionAndDistance(const jint dx, const jint dy, jint& direction, jint& distance) {
    using core::detail::javaAbs;
    const jint ax = javaAbs(dx);
    const jint ay = javaAbs(dy);
    distance = core::detail::octagonalNorm(ax, ay);
    constexpr std::uint32_t kSmall = 1u << 21;
    if ((static_cast<std::uint32_t>(ax) | static_cast<std::uint32_t>(ay)) >= kSmall) {
        direction = directionFromVector(dx, dy);
        return;
    }
    const jint a = ay * detail::kDirectionFixedOne;
    if (ay <= ax) {
        // The zero move (ay = ax = 0) counts as diagonal here and is put right below.
        if (a < (detail::kDiagonalLow + 1) * ax) {
            direction = dx > 0 ? 2 : 6;
            return;
        }
        if (ax == 0) {
            direction = 0;
            return;
        }
    } else if (a >= detail::kDiagonalHigh * ax) {
        direction = dy > 0 ? 4 : 0;
        return;
    }
    direction = dx > 0 ? (dy > 0 ? 3 : 1) : (dy > 0 ? 5 : 7);
}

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
