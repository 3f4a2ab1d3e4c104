// Pitch geometry of the match engine: directions and angles of a move, the small side and
// segment tests, the projection of a pitch point onto the pitch image and back, and the shared
// rating blends. Everything is integer arithmetic; nothing allocates. A cell is 8192 pitch
// units; directions run 0..7 clockwise from -y; angles 0..359 on the same compass.
#pragma once

#include <cstdint>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::match {

using runtime::jint;

// The angle 0..359 of a move, from the first tanTable entry above |dy * 256 / dx|. A move so
// near the y axis that no entry is larger gives the axis angle (0 towards -y, 180 towards +y).
jint angleFromDelta(jint dx, jint dy);
// The cell step of direction d (0..7) along x and along y: entries d + 2 and d of the static
// set-up's directionSteps; 0 for an entry the table lacks (or without the table). Inline: the
// shape's cell choice asks for both for every player it places.
inline jint directionStepY(const jint d) {
    const runtime::IntArray* const steps = statics()->directionSteps;
    return steps != nullptr && steps->inBounds(d) ? (*steps)[d] : 0;
}
inline jint directionStepX(const jint d) {
    return directionStepY(d + 2);
}
// True when b is a or one step from it, wrapping 7/0.
bool isNeighbourDirection(jint a, jint b);
// True when b is within two steps of a either way, wrapping.
bool isNearDirection(jint a, jint b);
// True when exactly one of A and B lies ahead of P along the direction B to A (the dot products
// (A - B) . (A - P) and (A - B) . (B - P), exactly one of them positive): P projects strictly
// inside the segment A-B. The products are 64-bit, so segments of any pitch length are exact.
// Inline, with isPointNearSegment: the ball-path scans test a segment for every entry of the path.
inline bool pointsOnOppositeSides(const jint px, const jint py, const jint ax, const jint ay, const jint bx,
                                  const jint by) {
    // 64-bit: a long ball's segment is far longer than 32-bit dot products can hold.
    using runtime::jlong;
    const jlong ex = jlong{ax} - bx;
    const jlong ey = jlong{ay} - by;
    const jlong s1 = ex * (jlong{ax} - px) + ey * (jlong{ay} - py);
    const jlong s2 = ex * (jlong{bx} - px) + ey * (jlong{by} - py);
    return (s1 > 0) != (s2 > 0);
}
// True when P is A or B, or P projects strictly inside A-B and lies at most tol from the line
// (cross product against approxDistance(A - B) x tol, 64-bit).
inline bool isPointNearSegment(const jint px, const jint py, const jint ax, const jint ay, const jint bx,
                               const jint by, const jint tol) {
    using runtime::jlong;
    if ((px == ax && py == ay) || (px == bx && py == by)) {
        return true;
    }
    if (!pointsOnOppositeSides(px, py, ax, ay, bx, by)) {
        return false;
    }
    const jlong cross = (jlong{ax} - bx) * py - (jlong{ay} - by) * px - jlong{ax} * by + jlong{ay} * bx;
    const jlong c = cross < 0 ? -cross : cross;
    const jint length = core::approxDistance(ax - bx, ay - by);
    return c <= jlong{length} * tol;
}
// projectedX, projectedY := the point of the pitch image showing pitch point (x, y) at height z
// (the centre spot at (1392, 879); 256 units of height lift it one pixel).
void projectToScreen(jint x, jint y, jint z);
namespace detail {
// The projection: image pixels per 256 pitch units of y and of x, and the centre spot's pixel.
inline constexpr jint kProjectYX = 420;
inline constexpr jint kProjectXX = 384;
inline constexpr jint kProjectYY = 139;
inline constexpr jint kProjectXY = 128;
inline constexpr jint kProjectShift = 8;
inline constexpr jint kCentreSpotX = 1392;
inline constexpr jint kCentreSpotY = 879;
// A move is diagonal when |dy * 256 / dx| lies strictly between these (256 x tan 22.5 and
// 256 x tan 67.5 degrees).
inline constexpr jint kDiagonalLow = 106;
inline constexpr jint kDiagonalHigh = 618;
inline constexpr jint kDirectionFixedOne = 256;
} // namespace detail
// The direction 0..7 of a move: diagonal when |dy * 256 / dx| lies strictly between 106 and 618,
// else along the nearer axis; the zero move gives 0. Inline: the planners and the possession
// pass ask for it about forty times a tick.
inline jint directionFromVector(const jint dx, const jint dy) {
    using namespace detail;
    // r = |dy * 256 / dx| (the product wrapping, the quotient truncated) is only compared with the
    // two bounds, so the bounds are multiplied instead of dividing: floor(A / B) <= L exactly when
    // A < (L + 1) B. The one quotient without an int magnitude (product -2^31 over +-1) reads
    // negative, so below both bounds.
    bool low = true; // r <= kDiagonalLow; r is 0 along an axis
    if (dx != 0 && dy != 0) {
        const jint product = dy * kDirectionFixedOne;
        const runtime::jlong a = product < 0 ? -runtime::jlong{product} : runtime::jlong{product};
        const runtime::jlong b = dx < 0 ? -runtime::jlong{dx} : runtime::jlong{dx};
        low = (product == INT32_MIN && b == 1) || a < (kDiagonalLow + 1) * b;
        if (!low && a < kDiagonalHigh * b) {
            if (dx > 0) {
                return dy < 1 ? 1 : 3;
            }
            return dy < 1 ? 7 : 5;
        }
    }
    if (dx != 0 && (dy == 0 || low)) {
        return dx >= 1 ? 2 : 6;
    }
    return dy < 1 ? 0 : 4;
}
// projectToScreen's projectedX and projectedY. Inline: the view places every actor every tick.
constexpr jint screenXOfPoint(const jint x, const jint y) {
    using namespace detail;
    return ((((y * kProjectYX) >> kProjectShift) + ((x * kProjectXX) >> kProjectShift)) >> kProjectShift) +
           kCentreSpotX;
}
constexpr jint screenYOfPoint(const jint x, const jint y, const jint z) {
    using namespace detail;
    return ((((y * kProjectYY) >> kProjectShift) + ((-x * kProjectXY) >> kProjectShift) - z) >> kProjectShift) +
           kCentreSpotY;
}
// projectedX, projectedY := the pitch point at height 0 under image point (sx, sy), divided by
// 256 (x, then y), rounded towards zero: the inverse of projectToScreen.
void screenToPitch(jint sx, jint sy);
// True for role codes 2..9.
bool isRoleCode2to9(jint code);
// v, or -v when v < 0 (the most negative int stays). Inline: the planners take thousands a tick.
inline jint absInt(const jint v) {
    return v < 0 ? -v : v;
}
// a/2 + b/3 + c/6, each term truncated, halved (arithmetic shift) when halve is non-zero.
jint rating3(jint halve, jint a, jint b, jint c);
// (2a)/3 + b/3, each term truncated, halved when halve is non-zero.
jint rating2(jint halve, jint a, jint b);

} // namespace game::match
