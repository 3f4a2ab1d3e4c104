#pragma once

#include <cstdint>

namespace game::match {

// A count of the changes to what the team shape reads of each player (home cell, formation slot,
// role, advance, on or off the pitch, who stands in each squad slot). Every writer of those bumps
// it, so the shape's memo asks one number instead of every player's fields. It is process-wide and
// never goes back, so a memo can never match a count from a game before; a plain integer, no
// reference.
inline std::uint32_t shapeInputChanges = 0;

inline void noteShapeInputChange() {
    ++shapeInputChanges;
}

} // namespace game::match
