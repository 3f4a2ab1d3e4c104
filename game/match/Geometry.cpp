// Pitch geometry (see Geometry.h).
#include "game/match/Geometry.h"

#include <algorithm>
#include <cstdint>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"

namespace game::match {

using runtime::idiv;
using runtime::jlong;

namespace {
constexpr jint kFixedOne = detail::kDirectionFixedOne;
constexpr jint kDirectionCount = 8;
// Compass angles of the axes.
constexpr jint kAngleUp = 0;
constexpr jint kAngleRight = 90;
constexpr jint kAngleDown = 180;
constexpr jint kAngleLeft = 270;

// Its inverse: the multiplier and shift that divide by 837 / 256 (y) and by 107136 (x).
constexpr jlong kInverseK = 328408491;
constexpr jint kInverseShift = 45;
constexpr jint kInverseYScale = 32768;
constexpr jint kInverseYOffset = 4029;
constexpr jint kInverseXSx = 35584;
constexpr jint kInverseXSy = 107520;
constexpr jint kInverseXOffset = 44977152;

// Role codes counted by isRoleCode2to9.
constexpr jint kFirstRoleCode = 2;
constexpr jint kLastRoleCode = 9;

// v >> kInverseShift rounded towards zero.
jint shiftTowardsZero(const jlong v) {
    // Shifting the magnitude avoids the arithmetic shift rounding negatives down, so a value equal
    // to -1.5 units gives -1, not -2.
    const jlong magnitude = (v < 0 ? -v : v) >> kInverseShift;
    return static_cast<jint>(v < 0 ? -magnitude : magnitude);
}
} // namespace

// Returns compass degrees clockwise from up, with positive dy pointing down; a zero delta counts
// as up.
jint angleFromDelta(const jint dx, const jint dy) {
    if (dx == 0) {
        return dy <= 0 ? kAngleUp : kAngleDown;
    }
    if (dy == 0) {
        return dx > 0 ? kAngleRight : kAngleLeft;
    }
    // r is |dy/dx| scaled by kFixedOne and truncated, so a 45-degree delta gives kFixedOne.
    const jint r = absInt(idiv(dy * kFixedOne, dx));
    const runtime::IntArray* const table = statics()->tanTable.get();
    const jint length = table != nullptr ? table->length : 0;
    // The table rises, so the first entry above r is found by halving (nothing here allocates).
    const jint* const entries = table != nullptr ? table->data() : nullptr;
    // i is the count of entries not above r, which serves as the degree offset from the x axis; a
    // missing or empty table gives i = 0 = length and so falls to the vertical answer.
    const jint i = length > 0 ? static_cast<jint>(std::upper_bound(entries, entries + length, r) - entries) : 0;
    if (i == length) {
        // Off the table: within a degree of the y axis.
        return dy < 0 ? kAngleUp : kAngleDown;
    }
    // For example, dx > 0 and dy > 0 with i = 30 gives 120, thirty degrees below right.
    if (dx > 0) {
        return dy > 0 ? kAngleRight + i : kAngleRight - i;
    }
    return dy > 0 ? kAngleLeft - i : kAngleLeft + i;
}

// True for equal directions or one step apart on the ring of eight, with 0 and 7 adjacent through
// d = ±7.
bool isNeighbourDirection(const jint a, const jint b) {
    const jint d = b - a;
    return d == -1 || d == 0 || d == 1 || d == kDirectionCount - 1 || d == 1 - kDirectionCount;
}

bool isNearDirection(const jint a, const jint b) {
    const jint d = b - a;
    // Two steps either way, wrapping: d <= -6 or d >= 6 covers pairs such as 0 and 6 or 7 and 1.
    return (d >= -2 && d <= 2) || d <= 2 - kDirectionCount || d >= kDirectionCount - 2;
}

// Results go to the shared projectedX/projectedY fields, so read them before any later call
// overwrites them.
void projectToScreen(const jint x, const jint y, const jint z) {
    GameStatics* const s = statics();
    s->projectedX = screenXOfPoint(x, y);
    s->projectedY = screenYOfPoint(x, y, z);
}

void screenToPitch(const jint sx, const jint sy) {
    GameStatics* const s = statics();
    const jlong across = jlong{sx} + 3 * jlong{sy} - kInverseYOffset;
    s->projectedY = shiftTowardsZero(across * kInverseYScale * kInverseK);
    const jlong along = kInverseXSx * jlong{sx} - kInverseXSy * jlong{sy} + kInverseXOffset;
    s->projectedX = shiftTowardsZero(along * kInverseK);
}

bool isRoleCode2to9(const jint code) {
    return code >= kFirstRoleCode && code <= kLastRoleCode;
}

jint rating3(const jint halve, const jint a, const jint b, const jint c) {
    // Each term truncates separately; a = b = c = 6 gives 3 + 2 + 1 = 6.
    const jint r = a / 2 + b / 3 + c / 6;
    return halve != 0 ? r >> 1 : r;
}

jint rating2(const jint halve, const jint a, const jint b) {
    // With a = b = 3 this is 2 + 1 = 3.
    const jint r = (2 * a) / 3 + b / 3;
    return halve != 0 ? r >> 1 : r;
}

} // namespace game::match
