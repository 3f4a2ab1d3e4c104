// A team's zone-grid claims since its grid was last cleared: what the orders' refresh compares
// instead of the grid's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/JavaTypes.h"

namespace game::match {

// The last stamp given to a grid, over every team: a stamp names one state of one grid.
inline std::uint64_t zoneGridLastStamp = 0;

// The squares written into a team's zone grid since it was cleared, in order: the grid holds the
// empty template with exactly these written over it. Whatever writes the grid otherwise, or more
// claims than fit, leaves the record unknown, and a reader compares the grid itself.
struct ZoneGridClaims {
    static constexpr runtime::jint kMax = 24;
    static constexpr runtime::jint kUnknown = -1;
    runtime::jint count = kUnknown;
    runtime::jint claims[kMax][4] = {};
    // Names the grid's bytes as they were when it was given; 0 once they are written (every write
    // through the record). A copy of the record is given none.
    std::uint64_t stamp = 0;
    // Cleared in the record only: the grid's bytes are still those of its last write, and whoever
    // reads or writes them clears them first.
    bool uncleared = false;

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
    void giveStamp() { stamp = ++zoneGridLastStamp; }
    void clear() {
        count = 0;
        uncleared = false;
        stamp = 0;
    }
    // The grid is empty from now on, but its bytes are left as they are until settleZoneGrid: a
    // refresh that writes the whole grid over them needs no clear first.
    void clearLater() {
        count = 0;
        uncleared = true;
    }
    void forget() {
        count = kUnknown;
        stamp = 0;
    }
    void add(const runtime::jint cx, const runtime::jint cy, const runtime::jint r, const runtime::jint v) {
        stamp = 0;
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

// Makes a clear left for later: before anything but the orders' refresh reads or writes the grid.
template <typename Team>
void settleZoneGrid(Team& team) {
    if (team.zoneClaims.uncleared) [[unlikely]] {
        team.clearZoneGrid();
    }
}

} // namespace game::match
