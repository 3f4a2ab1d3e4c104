// A team's zone-grid claims since its grid was last cleared: what the orders' refresh compares
// instead of the grid's bytes.
#pragma once

#include <cstddef>
#include <cstring>

#include "runtime/JavaTypes.h"

namespace game::match {

// The squares written into a team's zone grid since it was cleared, in order: the grid holds the
// empty template with exactly these written over it. Whatever writes the grid otherwise, or more
// claims than fit, leaves the record unknown, and a reader compares the grid itself.
struct ZoneGridClaims {
    static constexpr runtime::jint kMax = 24;
    static constexpr runtime::jint kUnknown = -1;
    runtime::jint count = kUnknown;
    runtime::jint claims[kMax][4] = {};

    ZoneGridClaims() = default;
    // Only the claims held are copied.
    ZoneGridClaims(const ZoneGridClaims& other) { *this = other; }
    ZoneGridClaims& operator=(const ZoneGridClaims& other) {
        count = other.count;
        if (count > 0) {
            std::memcpy(claims, other.claims, sizeof claims[0] * static_cast<std::size_t>(count));
        }
        return *this;
    }

    bool known() const { return count != kUnknown; }
    void clear() { count = 0; }
    void forget() { count = kUnknown; }
    void add(const runtime::jint cx, const runtime::jint cy, const runtime::jint r, const runtime::jint v) {
        if (count == kUnknown || count == kMax) {
            count = kUnknown;
            return;
        }
        runtime::jint* const c = claims[count++];
        c[0] = cx;
        c[1] = cy;
        c[2] = r;
        c[3] = v;
    }
    // Both known and the same claims in the same order: the same grid.
    bool sameAs(const ZoneGridClaims& other) const {
        return known() && count == other.count &&
               std::memcmp(claims, other.claims, sizeof claims[0] * static_cast<std::size_t>(count)) == 0;
    }
};

} // namespace game::match
