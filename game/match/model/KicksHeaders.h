// Kicks and headers (CPlayer's kick, kickContact and strikeContact, CPlayer.h): the kick poses and
// their contact frames, and the match statistics the kicks count.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;
using runtime::jint;

// Entries of a team's row of matchStats: the shots and those on target, the fouls, offsides and
// cards where they happen, the balls played and the successful challenges.
inline constexpr jint kStatShots = 0;
inline constexpr jint kStatShotsOnTarget = 1;
inline constexpr jint kStatFouls = 4;
inline constexpr jint kStatOffsides = 5;
inline constexpr jint kStatYellowCards = 6;
inline constexpr jint kStatRedCards = 7;
inline constexpr jint kStatBallsPlayed = 11;
inline constexpr jint kStatChallengesWon = 12;

// Entry `entry` of matchStats[teamIndex] += 1; nothing for a missing row or entry.
void countMatchStat(jint teamIndex, jint entry);
// Entry `entry` of matchStats[teamIndex]; 0 for a missing row or entry.
jint matchStat(jint teamIndex, jint entry);
// The player's team index; -1 without a team.
jint sideOf(const CPlayer* player);
// The animation frame at which the kick pose `state` meets the ball; -1 for a state that is no
// kick pose.
jint kickContactFrame(jint state);
// True on the tick the player's kick pose meets the ball: the last tick of the frame before
// `contactFrame`, or any tick from the contact frame on.
bool atContactTick(const CPlayer* player, jint contactFrame);
// The header duel of an opponent who jumps with a header player: an outfield player wins it when
// randomRange(0, kHeaderDuelDraw) is below kHeaderDuelWins (MatchTuning.h); then he takes the ball
// in the header pose and heads it away (from his own half a clearance to a touch-line point, high
// and meant for no one; from the other half on towards the goal he attacks). True when he won.
bool winsHeaderDuel(CPlayer* opponent);
// A pass is meant for its receiver until it is taken, play stops or it has run past him: once a
// ground pass has rolled beyond the point it was played to, or a lofted one has come down, with
// the receiver farther than kOverrunReach from the ball, nobody is named any more, so the nearest
// players of both sides (the keeper too) go for the loose ball. Run once a tick after the actors
// move.
void releaseOverrunPass();

} // namespace game::match
