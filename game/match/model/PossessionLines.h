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
// otherwise. Every lane is taken the same way, without a branch (the offsets fall every way: a
// branch on them was mispredicted about once a player); only a block with a magnitude of 2^21 or
// more (far off the pitch, where the products wrap) takes directionFromVector lane by lane.
struct BallOffsets {
    static constexpr jint kLanes = 24;

    // The lanes from `filled` on hold the zero move.
    void clearFrom(const jint filled) {
        for (jint i = filled; i < kLanes; ++i) {
            dx[i] = 0;
            dy[i] = 0;
        }
    }
    // The last block of eight lanes holds the zero move, in fixed-size stores: taken before a fill
    // of at least kLanes - 8 lanes, which then needs no clear of the few lanes it leaves.
    static constexpr jint kLastBlock = kLanes - 8;
    void clearLastBlock() {
        for (jint i = kLastBlock; i < kLanes; ++i) {
            dx[i] = 0;
            dy[i] = 0;
        }
    }
    // Measures every lane: eight lanes at a time where the processor has AVX2, else as
    // measureNarrow.
    void measure();
    // The same in one loop that the compiler runs four lanes at a time in x86-64's baseline SSE2.
    void measureNarrow();

    // Left unset: the filler writes the lanes it fills and clears the rest (a block clear of
    // both every tick cost more than the measure of a block of eight).
    alignas(32) jint dx[kLanes];
    alignas(32) jint dy[kLanes];
    // Left unset: measure() writes every lane.
    alignas(32) jint direction[kLanes];
    alignas(32) jint distance[kLanes];

private:
    void measureFar();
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
