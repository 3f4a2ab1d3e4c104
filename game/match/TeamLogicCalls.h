// What the player orders hand to the team logic and read of the restart planner, and the resets
// the match set-up asks of the match state and the team logic. Declared here,
// below the player model that calls them and the team logic that defines them; until those land,
// StandIns.cpp.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;
class CTeam;

// The team logic takes the player on after his order's step or a stand: a ball carrier releases
// the ball when his team's release flag is set, else the team logic decides his next move.
void handToTeamLogic(CPlayer* player);
// A player running on with the ball (order mode 3) tells the team logic the carrier's slot.
void noteCarrierSlot(CPlayer* player, runtime::jint carrierSlot);
// The team logic turns a player about who faces away from his default direction in match
// phase 9.
void turnAboutInPhase9(CPlayer* player);
// What idle reads of the restart planner: a match flag that asks a carrier to turn on the spot
// (with his team's mode 4) and the current entry of a byte table (in match phases 11 to 15). The
// planner names neither, so the flag stays clear and the entry none.
inline constexpr bool kRestartTurnRequested = false;
inline constexpr runtime::jint kRestartPoseEntry = -1;
// The match state's per-phase set-up before a match's first kick-off.
void resetPhaseState();
// The team logic's reset at the start of a match.
void resetTeamLogic();
// A player has been sent off: his team takes him out of play on its next frame.
void sendOffPlayer(CPlayer* player);
// The team logic's reaction to a change of who leads: 1 for the team that scored, 0 for the other.
void reactToLeadChange(CTeam* team, runtime::jint scored);

} // namespace game::match
