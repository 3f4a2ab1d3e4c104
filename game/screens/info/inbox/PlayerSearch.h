// The player search: the players of other clubs that pass the search form's criteria, listed in
// squadList for the result screens and the squad-list sorter.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// Most results a search lists (the room of squadList).
inline constexpr jint kMostSearchResults = 5500;

// squadList := every player index below playerCount - 40, in order, that is not the user's club's,
// not retired (byte 16 = 254), has a label, and passes the form: the name text (loadingTextTable
// entry 0) inside the upper-case label; the age against searchAgeMode/Low/High (shown + 15); the
// position bit searchPosition - 1; the converted market value against entries 6 and 7 by
// searchRatingMode; the skill mean against entries 10 and 11 by searchSkillMode; the status
// searchValueLimit (4 any, 3 free players, else a bit of the status nibble or equal to it); the
// contract criterion searchBirthYear (0 any, else the contract's end year - seasonYear + 1). A form
// entry longer than one character bounds; stops at kMostSearchResults. squadListCount := the
// results, the list's window (rowScroll) := 0, and -1 follows the last result when there is room.
void runPlayerSearch();

} // namespace game::info
