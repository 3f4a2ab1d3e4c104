// The team frame's per-player pass and the values the team logic shares with the player model:
// the walk of the eleven players on the pitch that turns each one's task into commands.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;
class CTeam;

using runtime::jint;

// Tasks the team frame and the restart planner hand out (CPlayer::plannedTask).
namespace task {
inline constexpr jint kNone = -1;
inline constexpr jint kFormation = 0;
inline constexpr jint kInPlay = 1;
inline constexpr jint kForwardRun = 4;
inline constexpr jint kBallCarrier = 5;
inline constexpr jint kClosingDown = 7;
inline constexpr jint kMarking = 8;
inline constexpr jint kStandBy = 19;
inline constexpr jint kCelebrationLead = 20;
inline constexpr jint kCelebrationJoin = 21;
inline constexpr jint kReaction = 22;
inline constexpr jint kWalkOff = 24;
inline constexpr jint kSetPieceGesture = 26;
inline constexpr jint kShootOutGoal = 31;
inline constexpr jint kShootOutMiss = 32;
inline constexpr jint kFreeKickTaker = 33;
} // namespace task

// One pass over the team's pitch slots 10 down to 0: the stoppage walk-back, the pass-state and
// first-attacker runs, new orders taken up, targets kept on the pitch, the goalkeeper's machine
// and every other player's task turned into commands.
void simulateMatchPlayers(CTeam* team);

// CTeam::retireCommand for player i once the caller has found him done with a command under way:
// he is not asked again.
void retireReadyCommand(CTeam* team, jint i);
// The same for player p in slot i (0..10), his queue `length` > 0 long, of a team whose command
// counts and queues cover every slot on the pitch: nothing is looked up or checked again.
void retireReadyCommandOf(CTeam* team, CPlayer* p, jint i, jint length);

} // namespace game::match
