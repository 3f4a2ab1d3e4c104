// The user's two pre-season friendlies: one opponent from the lower league of the user's country
// and one from its top league (both from the user's own league in a country of one league), each
// weaker than a bound set by the user's own strength level.
#pragma once

#include <functional>

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// How the opponents are drawn: a club from lo..hi, and a club's strength level (1-7).
struct FriendlyDraws {
    std::function<jint(jint lo, jint hi)> draw;
    std::function<jint(jint club)> level;
};

// Tries after which the bound rises by one, and the rises after which a draw gives up (by then
// the bound admits every level).
inline constexpr jint kTriesPerRise = 11;
inline constexpr jint kRisesBeforeGivingUp = 8;
inline constexpr jint kNoOpponent = 0xFFFF;

// Draws clubs from lo..hi until one is neither excludedA nor excludedB and its level is below
// bound, the bound rising by one after every 11 failed tries; kNoOpponent after 88 failed tries.
jint drawFriendlyOpponent(jint lo, jint hi, jint bound, jint excludedA, jint excludedB,
                          const FriendlyDraws& draws);
// fixtureTable[1] := the opponent from the lower league, fixtureTable[6] := the one from the top
// league (the clubs are drawn over the club numbers from a league's first entry to its last).
void pickPreseasonOpponents();

} // namespace game::info
