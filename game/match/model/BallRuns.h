// Runs to the ball: where the receiving team meets the planned ball (CTeam::planBallRun), the
// hand-over to the team's ball player and the pass target (CPlayer's, CPlayer.h), the frames a
// run takes, the carried ball and the boards around the pitch.
#pragma once

#include "game/core/GameMath.h"
#include "runtime/JavaTypes.h"

namespace game::match {

class Actor;
class CPlayer;

using runtime::jint;

// The frames a run at `speed` from (x0, y0) needs to come within arrival range of (x1, y1): 0
// when already there, 200 ("not within the planned path") when it takes that long or never
// gets there (a speed that is not positive or a step that rounds to nothing). The count stops at
// limit when that is smaller: a caller that only asks whether the run takes fewer than limit
// frames need not walk it further.
jint stepsToReach(jint speed, jint x0, jint y0, jint x1, jint y1, jint limit = 200);
// A test that turns away targets a run at `speed` cannot reach in fewer than t frames, without
// working out the run: when outOfReach(x1 - x0, y1 - y0, t), stepsToReach(speed, x0, y0, x1, y1, t)
// is t or more (proven in BallRuns.cpp). It may let through targets that are out of reach too.
struct RunReachBound {
    explicit RunReachBound(jint speed);
    bool outOfReach(const jint dx, const jint dy, const jint t) const {
        if (stride == 0 || t < 1 || t > kLongestCount || dx <= -kSizeLimit || dx >= kSizeLimit ||
            dy <= -kSizeLimit || dy >= kSizeLimit) {
            return false;
        }
        const jint n = core::approxDistance(dx, dy);
        return n >= nearest && n > reach + (t - 1) * stride;
    }
    // stepsToReach counts no further than this; a target size of this or more may wrap its sums.
    static constexpr jint kLongestCount = 200;
    static constexpr jint kSizeLimit = 1 << 20;
    jint nearest = 0;
    jint stride = 0;
    jint reach = 0;
};
// The first entry of the ball's planned path, from the current one up to entry 189 and no
// further than where the ball comes down, that a runner at `speed` from p reaches in fewer ticks
// than the ball (of a lofted ball only the entries low enough to be taken, 6,656 or lower, and
// not below `lowest`): its tick count t from now and its point; t is kNoInterception (and the
// point 0, 0) when there is none.
inline constexpr jint kNoInterception = 200;
struct BallInterception {
    jint t = kNoInterception;
    jint x = 0;
    jint y = 0;
};
BallInterception interceptBallPath(const CPlayer* p, jint speed, jint lowest = 0);
// The ball against the four boards around the pitch: the first board it hits turns it back at
// 200/256 and its flight is planned again.
void ballHitsBoards(Actor* ball);

} // namespace game::match
