// The match clock: engine ticks turned into the minutes and seconds of the period, the added time
// at the end of each half, the end of a period when its time is up, the per-minute possession
// counts and the players' per-minute condition; and the score as the score line shows it.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

using runtime::jint;

// The clock units of 90 minutes of play at 360 units a running tick: 27,000 running ticks, chosen
// with the match's pace in mind. Players run about 850 pitch units a tick and a pass rolls at
// about 2,200: in 27,000 ticks the sides win and lose the ball, foul, go offside and put it out
// of play about as often as the believability check's bands ask (in 24,000, once a carried ball
// no longer ran out by itself, too few throw-ins, goal kicks and corners); in half of it every
// count was half as large.
inline constexpr jint kDefaultMatchLengthUnits = 9720000;
// Clock units a running tick adds.
inline constexpr jint kClockUnitsPerTick = 360;

// Runs once before every engine tick: counts the running ticks of phase 0 (not in the shoot-out,
// not on the first frame of the top-level state), ends the period at its end minute (unless a
// skipped match ends periods 1 and 2 by itself) and adds the period's minute offset.
void updateMatchClock();
// A non-positive matchLengthUnits (it may come from saved settings) becomes the default, logged:
// the clock would otherwise never end a period.
void checkMatchLength();
// The score line's shown score := both teams' goals.
void copyShownScore();

} // namespace game::match
