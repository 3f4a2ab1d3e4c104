// Changing a side's line-up: the rules of a swap of two line-up positions, the exchange of two
// players of a live match team (a substitution when one comes from the bench) and the list of
// changes since kick-off that the match screens show.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

using runtime::jint;

// Number of pairs each side's substitutionSlots holds.
inline constexpr jint kSubstitutionPairs = 7;

// Exchanges positions posA and posB of the side's line-up under the change rules (no taken-off
// player back on, no sent-off or unavailable player on, none barred from the competition, no more
// changes than substitutionLimit); true when the swap was made.
bool swapLineupPositions(jint side, jint posA, jint posB, jint benchEnd);

// Exchanges players a and b (player-array indices) of the side's match team: the place's fields
// (formation slot, home cell, role, line position, forward and deep cells, out-of-play flag and
// match slot) stay with the place, the role holders and the key player follow their rules, and a change
// between pitch and bench brings the bench player on.
void swapMatchPlayers(jint side, jint a, jint b);

// Lists each side's changes since kick-off as (off position, on slot) pairs in substitutionSlots,
// sets substitutionsMade to their count and lineupChanged to the last side with one (-1 none).
void recordSubstitutions();

// The first of the side's listed changes (substitutionSlots) that has not reached the pitch yet:
// its pitch place and the bench place of the player coming on. A change has reached the pitch
// once its bench place holds the player taken off. False when none waits.
bool waitingSubstitution(jint side, jint& off, jint& on);

// Carries out every waiting change of the side (swapMatchPlayers): the bench player comes on at
// the pitch place and the player replaced, now on the bench, is marked taken off.
void makeWaitingSubstitutions(jint side);

// Undoes every change of the side that is still waiting for a stoppage (the match is over before
// it reached the pitch): its two line-up places, and their position values, exchange back, so the
// line-up names the players who stand in the match team's places again.
void withdrawWaitingSubstitutions(jint side);

} // namespace game::match
