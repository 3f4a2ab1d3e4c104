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
// player reads of the ball, 22 a tick. The move runs along x when |dy| * 256 < 107 |dx|, along y
// when |dy| * 256 >= 618 |dx| (the zero move too), diagonally otherwise; the two tests and the
// signs pick the direction out of a packed constant instead of branching, for the players'
// offsets fall every way and a branch on them was mispredicted about once a player. Magnitudes of
// 2^21 or more (far off the pitch, where the products could wrap) take directionFromVector itself.
inline void directionAndDistance(const jint dx, const jint dy, jint& direction, jint& distance) {
    using core::detail::javaAbs;
    const jint ax = javaAbs(dx);
    const jint ay = javaAbs(dy);
    distance = core::detail::octagonalNorm(ax, ay);
    constexpr std::uint32_t kSmall = 1u << 21;
    if ((static_cast<std::uint32_t>(ax) | static_cast<std::uint32_t>(ay)) >= kSmall) [[unlikely]] {
        direction = directionFromVector(dx, dy);
        return;
    }
    // Four bits a direction, by kind (diagonal, along x, along y) then (dx > 0) * 2 + (dy > 0).
    constexpr std::uint64_t kByKind = 0x4040'2266'3157ULL;
    const jint a = ay * detail::kDirectionFixedOne;
    const std::uint32_t alongX = a < (detail::kDiagonalLow + 1) * ax;
    const std::uint32_t alongY = a >= detail::kDiagonalHigh * ax;
    const std::uint32_t entry = (alongX + 2 * alongY) * 4 + 2 * static_cast<std::uint32_t>(dx > 0) + (dy > 0);
    direction = static_cast<jint>((kByKind >> (4 * entry)) & 7);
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
