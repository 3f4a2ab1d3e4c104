// Possession and lines, once per engine tick before the teams: who has the ball, both teams'
// possession and shape, when the zone grids are to be rebuilt, and what every player on the
// pitch reads of the ball (direction, distance) with each side's offside line.
#pragma once

#include <cstdint>

#include "game/core/GameMath.h"
#include "game/match/Geometry.h"

namespace game::match {

class CPlayer;

// directionFromVector(dx, dy) and approxDistance(dx, dy) for a block of offsets at once: what
// every player on the pitch reads of the ball, 22 a tick. The move runs along x when
// |dy| * 256 < 107 |dx|, along y when |dy| * 256 >= 618 |dx| (the zero move too), diagonally
// otherwise. measure() takes every lane the same way, without a branch (the offsets fall every
// way: a branch on them was mispredicted about once a player), in one loop the compiler runs four
// lanes at a time; only a block with a magnitude of 2^21 or more (far off the pitch, where the
// products wrap) takes directionFromVector lane by lane.
struct BallOffsets {
    static constexpr jint kLanes = 24;

    // Measures every lane: those not filled hold the zero move.
    void measure() {
        std::uint32_t magnitudes = 0;
        for (jint i = 0; i < kLanes; ++i) {
            const jint ax = core::detail::javaAbs(dx[i]);
            const jint ay = core::detail::javaAbs(dy[i]);
            magnitudes |= static_cast<std::uint32_t>(ax | ay);
            distance[i] = core::detail::octagonalNorm(ax, ay);
            // Below 2^21 the products fit; above it they wrap (the lane is measured again below).
            const jint a = ay * detail::kDirectionFixedOne;
            const jint right = dx[i] > 0 ? 1 : 0;
            const jint down = dy[i] > 0 ? 1 : 0;
            const jint diagonal = right != 0 ? 1 + 2 * down : 7 - 2 * down;
            const jint alongY = a >= detail::kDiagonalHigh * ax ? 4 * down : diagonal;
            direction[i] = a < (detail::kDiagonalLow + 1) * ax ? 6 - 4 * right : alongY;
        }
        if (magnitudes >= (1u << 21)) [[unlikely]] {
            for (jint i = 0; i < kLanes; ++i) {
                direction[i] = directionFromVector(dx[i], dy[i]);
            }
        }
    }

    alignas(16) jint dx[kLanes] = {};
    alignas(16) jint dy[kLanes] = {};
    // Left unset: measure() writes every lane.
    alignas(16) jint direction[kLanes];
    alignas(16) jint distance[kLanes];
};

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
