// The nearest of a team's players on the pitch by a distance of the caller's: the walk the
// team's searches for a player near a point or a cell share.
#pragma once

#include "game/match/CPlayer.h"

namespace game::match {

// The index of the player (from 0, or 1 without the keeper, to 10) on the pitch that `counts`
// and whose `distance` is smallest below limit, the keeper's halved; the lower index on a tie;
// none when nobody is.
template <typename Counts, typename Distance>
jint nearestOnPitch(const CTeam* const team, const jboolean skipKeeper, const jint limit, const jint none,
                    Counts counts, Distance distance) {
    const auto onPitch = [](const CPlayer* const p) { return p != nullptr && p->outOfPlay == 0; };
    // The squad is read once, and the keeper, whose distance counts half, is taken before the
    // outfield: the searches run tens of thousands of times a match.
    const TeamSquad squad(team);
    const jint last = squad.last();
    jint best = none;
    jint bestDistance = limit;
    if (skipKeeper == 0 && last >= CPlayer::kKeeperSlot) {
        if (const CPlayer* const keeper = squad.player(CPlayer::kKeeperSlot); onPitch(keeper) && counts(keeper)) {
            if (const jint d = distance(keeper) / 2; d < bestDistance) {
                bestDistance = d;
                best = CPlayer::kKeeperSlot;
            }
        }
    }
    for (jint i = CPlayer::kKeeperSlot + 1; i <= last; ++i) {
        const CPlayer* const p = squad.player(i);
        if (!onPitch(p) || !counts(p)) {
            continue;
        }
        if (const jint d = distance(p); d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace game::match
