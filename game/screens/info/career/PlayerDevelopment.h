// The players' development: each day the potential (record byte 32) of the first players moves by
// a step of the development table, chosen by the player's class and age.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// The row of the development table for player: min(5, skill mean / 20), six classes by skill.
jint getPlayerDevelopmentClass(jint player);
// Loads developmentTable on first use (entry 5 of the database pack, constant string 85; a pack
// of fewer entries is raised with constant string 106 and changes nothing), then adds the signed
// step at class x developmentStride + (age - 16), the age held to 16..40, to the player's byte 32,
// kept within 0..99. When that lowers it, a grade of 2 or more (low nibble of byte 14) goes down
// by one. A table too short for the step is logged and changes nothing.
void updatePlayerPotential(jint player);

inline constexpr jint kPotentialLimit = 99;
inline constexpr jint kLastDevelopmentAge = 40;
inline constexpr jint kDevelopmentClassSpan = 20;
inline constexpr jint kLastDevelopmentClass = 5;

} // namespace game::info
