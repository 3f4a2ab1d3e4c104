// The move vectors of the player orders and actions, rescaled to the screen-proportioned length:
// a move of speed s covers s * 480 / 256 a frame as approxPitchDistance measures it (the pitch's
// skewed screen frame), so runs look alike on the screen in every direction; on the pitch that is
// about s (855 for a run of 835 along the pitch's length). stepsToReach counts frames the same
// way. Results are left in vectorX, vectorY.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;

using runtime::jint;

// vectorX, vectorY := the move of speed `speed` along direction dir (directionToVector),
// rescaled; (0, 0) for a move without length.
void screenVectorAlong(jint speed, jint dir);
// vectorX, vectorY := the move of speed `speed` towards (dx, dy) (scaleVectorTo), rescaled; the
// result is radius rescaled the same way, 0 for a move without length.
jint screenVectorTowards(jint speed, jint dx, jint dy, jint radius);
// The rescale itself, on the move already in vectorX, vectorY; returns radius rescaled. A move
// whose approxPitchDistance is 0 becomes (0, 0) with radius 0, so nothing divides by 0.
jint rescaleToScreen(jint speed, jint radius);
// A player's sprint speed: the carrier's (and the receiver's) or the plain one; the run speed
// when he is tired.
jint sprintSpeedOf(const CPlayer* p);
// The turn from direction a to direction b, brought into -3..4. Inline: the runs and the turns
// ask for one every tick.
constexpr jint turnBetween(const jint a, const jint b) {
    constexpr jint kDirections = 8;
    constexpr jint kHalfTurn = 4;
    const jint t = b - a;
    return t > kHalfTurn ? t - kDirections : t < 1 - kHalfTurn ? t + kDirections : t;
}

} // namespace game::match
