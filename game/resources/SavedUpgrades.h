// The club's upgrades as part of the saved career: the ground upgrades bought, the next ground
// upgrade's price and the staff upgrade's level, in a store of their own.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::resources {

using runtime::jboolean;

// The store's name.
inline constexpr const char* kUpgradeStoreName = "upgrades";

// Saves the three figures, or loads them. A career saved before they were kept has no such store:
// its check counts it neither present nor missing, and loading it gives the figures a new career
// starts with (none bought, the first price, level 0), which it then stores. Figures that cannot be
// (a negative count or level, a price of 0 or less) load as those too (logged). False when the
// store failed.
bool persistUpgrades(jboolean save);

// The ground fund (the gate money that pays the ground upgrades, the money spent on them and the
// fund's budget), in a store of its own.
inline constexpr const char* kGroundFundStoreName = "groundfund";

// Saves the ground fund's three figures, or loads them. A career saved before the fund was kept has
// no such store: its check counts it neither present nor missing, and loading it starts the fund
// empty (as every load did then), which it then stores. False when the store failed.
bool persistGroundFund(jboolean save);

} // namespace game::resources
