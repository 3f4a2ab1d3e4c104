// The transfer and staff menu (menu family 1024, states 1027..1038): the hub of eight entries,
// the scout slots and the hiring of scouts, the inbox page, the list of players in a deal, the
// recorded transfers, the two player lists and the player search form.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of the family; a state outside 1027..1038 does nothing.
void updateMenu1024();
// The deal list (state 1031): the players of the user's open deals, 7 a page, with their status.
void paintDealList();
// The recorded transfers (state 1032), 6 a page: player, the two clubs, the fee or the loan mark.
void paintTransferRecords();
// The player search form (state 1036): the name field and eleven value selectors.
void updatePlayerSearch();

} // namespace game::menus
