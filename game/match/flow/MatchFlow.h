// The match flow around the engine tick's per-phase update (updatePhase, TickSteps.h): the period
// and match end, the next period's clock, the goal replay's start and the flow's state at the
// start of a match.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

using runtime::jint;

// Phase 9 is over: the match ends, the shoot-out begins, or the next period kicks off with the
// other team and the ends changed.
void endPeriod();
// The match is over: the loading screen takes over (top-level state 5); with a screen the view is
// painted once more.
void finishMatch();
// The next period: its clock fields and its added time (2-3 minutes in period 1, else 2-5);
// periods 1 and 2 end at minute 45 plus the added time, extra time at 15 (defined with the match
// set-up, game/match/view/MatchSetUp.cpp).
void startNextPeriod();
// The goal replay (or a near miss's): the replay lock, a full redraw, one tick a frame, and the
// replay ring copied into the highlights ring with the ring's read and write positions as marks.
void startGoalReplay();
// One tick of phase 9 (step 0 only): the camera to the centre while the ball is still, the holder
// lets the ball go from the fifth tick, and endPeriod at tick 300, at once while skipping, or on a
// touch of the area under the pitch from tick 30.
void updatePeriodOver();
// A touch was released this frame in the area under the pitch (0, 542, 110 x 42).
bool touchedUnderPitch();
// Both teams change ends (their side flags are inverted).
void swapEnds();
// The flow's state for a new match: no goal box count, no blame, level trackers, no shoot-out,
// no set-piece choice, no substitution waiting and a positive match length.
void prepareMatchFlow();

} // namespace game::match
