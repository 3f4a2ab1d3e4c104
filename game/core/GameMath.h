// The game's integer maths: octagonal distances, eight-way direction vectors, scaling a vector to
// a length, random integers from the game's one generator and a fixed-point square root.
//
// Nothing here uses floating point: divisions truncate towards zero and shifts are arithmetic,
// as on the handset. Routines that yield a pair leave it in vectorX and vectorY.
#pragma once

#include <cstdint>

#include "runtime/JavaTypes.h"

namespace game::core {

using runtime::jint;

namespace detail {
// The absolute value as Java's Math.abs gives it: the most negative int stays negative.
constexpr jint javaAbs(const jint v) {
    return v < 0 ? static_cast<jint>(0u - static_cast<std::uint32_t>(v)) : v;
}

// p + q less 3/8 of the smaller, with the three shifts the handset used.
constexpr jint octagonalNorm(const jint p, const jint q) {
    const jint m = p < q ? p : q;
    return p + q - (m >> 1) - (m >> 2) + (m >> 3);
}
} // namespace detail

// |a| + |b| less 3/8 of the smaller: the octagonal approximation of the length of (a, b).
// Inline: the searches of the match ask for millions of these.
constexpr jint approxDistance(const jint a, const jint b) {
    return detail::octagonalNorm(detail::javaAbs(a), detail::javaAbs(b));
}
// approxDistance of (x, y) taken in the pitch's skewed frame, u = y * 367 / 672 - x * 528 / 1056
// grown by 7/4 and v = x * 1584 / 1056 + y * 1104 / 672. Inline: the runs and the screen scaling
// ask for hundreds of thousands a match, and the divisions by constants fold.
inline jint approxPitchDistance(const jint x, const jint y) {
    using runtime::idiv;
    jint u = idiv(y * 367, 672) - idiv(x * 528, 1056);
    u = u + (u >> 1) + (u >> 2);
    const jint v = idiv(x * 1584, 1056) + idiv(y * 1104, 672);
    return detail::octagonalNorm(detail::javaAbs(v), detail::javaAbs(u));
}
// (x, y) scaled to approximately length into sx, sy; (0, 0) for a zero vector: scaleVectorTo's
// pair, for callers that go on computing with it. Inline: every running player asks every tick.
// scaledVector for a caller that has measured approxDistance(x, y) already: n.
inline void scaledVectorMeasured(const jint length, const jint x, const jint y, const jint n, jint& sx,
                                 jint& sy) {
    if (n == 0) {
        sx = 0;
        sy = 0;
        return;
    }
    sx = runtime::idiv(length * x, n);
    sy = runtime::idiv(length * y, n);
}
inline void scaledVector(const jint length, const jint x, const jint y, jint& sx, jint& sy) {
    scaledVectorMeasured(length, x, y, approxDistance(x, y), sx, sy);
}
// vectorX, vectorY := a step of length speed in direction 0..7 (0 up, clockwise); any other
// direction leaves both unchanged.
void directionToVector(jint speed, jint direction);
// vectorX, vectorY := (x, y) scaled to approximately length; (0, 0) for a zero vector.
void scaleVectorTo(jint length, jint x, jint y);
// A random int from a to b inclusive, in either order; a == b draws nothing.
jint randomRange(jint a, jint b);
// |next value of gameRandom| mod n, for n >= 1: 0 .. n - 1. The most negative draw counts as
// 2^31, so no draw gives a negative index.
jint randomIndex(jint n);
// a mod n in 0..n-1 for n >= 1, also for a negative a (the remainder of Java's % keeps a's sign).
jint floorMod(jint a, jint n);
// The square root in 8.8 fixed point by Newton steps: the estimate before the last step. 0 for
// 0 and for negative values.
jint fixedSqrt(jint v);

} // namespace game::core
