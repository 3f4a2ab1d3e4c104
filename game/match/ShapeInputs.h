#pragma once

#include <cstdint>

namespace game::match {

// A count of the changes to what the team shape and the orders' placing read of each player (home
// cell, formation slot, role, line position, advance and shift instructions, on or off the pitch,
// who stands in each squad slot). Every writer of those bumps it, so a memo asks one number
// instead of every player's fields. It is process-wide and never goes back, so a memo can never
// match a count from a game before; a plain integer, no reference.
inline std::uint32_t shapeInputChanges = 0;

inline void noteShapeInputChange() {
    ++shapeInputChanges;
}

// Counts of the changes to the players' shape cells, the shape's output and the placing's input,
// one a team by its index: the shape bumps its team's when a cell it writes differs from the one
// there, and so must anything else that writes one (any other index bumps both).
inline std::uint32_t shapeCellChanges[2] = {};

inline void noteShapeCellChange(const std::int32_t teamIndex) {
    if (teamIndex == 0 || teamIndex == 1) {
        ++shapeCellChanges[teamIndex];
    } else {
        ++shapeCellChanges[0];
        ++shapeCellChanges[1];
    }
}

} // namespace game::match
