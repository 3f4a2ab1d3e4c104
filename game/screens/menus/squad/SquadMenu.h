// The squad menu (family 0x100000): the club chooser and another club's squad, the user's own
// squad as a table or a grid, the player screen with its one action and the release question, the
// answer screen after an action, the wait screens of a search or a sort, the search results, the
// negotiation screens and the team sheet.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::menus {

using runtime::jint;

// Frames a wait screen is shown before its search or sort runs (it runs in the last of them).
inline constexpr jint kWaitScreenFrames = 11;
// Filled squad slots from which the squad counts as full for a new player.
inline constexpr jint kFullSquadSlots = 28;

// One frame of family 0x100000.
void updateSquadMenu();
// The player screen of chosenPlayer with its input (also shown in state 129 of the day advance,
// where its action releases the player).
void paintPlayerDetails();
// The release question while popupActive: 1 while it owns the frame, 0 when it is not open. Its
// first answer releases chosenPlayer from the user's club and takes him out of squadList.
jint confirmReleasePlayer();
// The date of a packed value (day in bits 0-4, month in bits 5-8, year - baseYear in bits 9-15),
// day first as the game's own date: day, month, year.
runtime::String* formatPackedDate(jint packed, jint baseYear);

} // namespace game::menus
