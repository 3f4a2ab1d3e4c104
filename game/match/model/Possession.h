// Ball possession and dribbling: taking and losing the ball, the knock-on and the step of a run
// with it, the challenge and first-time strike tests (CPlayer's, CPlayer.h), and the free
// routines below.
#pragma once

#include "game/core/GameStatics.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/model/Ball.h"
#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::match {

using runtime::jint;

// Whether (x, y) lies within 1280 of the ball's planned path: for k = 0 the segment from the
// ball to the path's entry of this tick, for k > 0 the segment from entry ballPathIndex + k - 1
// to ballPathIndex + k. False while the ball is placed or sent (states 6, 7) and past the path's
// end.
bool isNearBallPath(jint x, jint y, jint k);

// isNearBallPath(x, y, k) for one point, k by k: the ball, its state and its path read once, for a
// scan over the path that moves neither the ball nor rewrites its path (the interception's, which
// tests every entry for every player it asks about).
class BallPathNearness {
public:
    static constexpr jint kTolerance = 1280;
    static constexpr jint kPathLast = 199;

    BallPathNearness(const jint x, const jint y) : x(x), y(y) {
        const GameStatics* const s = statics();
        const Actor* const ball = s->ball;
        pathX = s->ballPathX;
        pathY = s->ballPathY;
        first = s->ballPathIndex < 0 ? 0 : (s->ballPathIndex > kPathLast ? kPathLast : s->ballPathIndex);
        live = s->ballState != kBallPlaced && s->ballState != kBallSent && pathX != nullptr && pathY != nullptr &&
               ball != nullptr;
        if (ball != nullptr) {
            ballX = ball->x;
            ballY = ball->y;
        }
    }

    bool near(const jint k) const {
        const jint i = first + k;
        if (!live || k < 0 || i > kPathLast || !pathX->inBounds(i) || !pathY->inBounds(i)) {
            return false;
        }
        if (k == 0) {
            return isPointNearSegment(x, y, ballX, ballY, (*pathX)[i], (*pathY)[i], kTolerance);
        }
        return isPointNearSegment(x, y, (*pathX)[i - 1], (*pathY)[i - 1], (*pathX)[i], (*pathY)[i], kTolerance);
    }

private:
    jint x;
    jint y;
    const runtime::IntArray* pathX = nullptr;
    const runtime::IntArray* pathY = nullptr;
    jint first = 0;
    bool live = false;
    jint ballX = 0;
    jint ballY = 0;
};
// Players 0..10 of both teams stand still (the keeper keeps his order in match phase 1).
void stopAllPlayers();
// Both teams line up for a kick-off: their kick-off columns, the ball released, the possession
// and team-logic marks cleared.
void placePlayersForKickOff();

} // namespace game::match
