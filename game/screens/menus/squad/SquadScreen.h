// The squad screen: a table of eleven players at a time on the left and one of the seven
// information pages about the selected player on the right. The user scrolls the table, turns the
// pages, marks a player and a second one to swap them in the line-up, lets the game pick the
// line-up and leaves with the soft keys. Seven menu families run it once a frame from their own
// sub-screens; it tests the menu state itself for what differs between them.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

// One frame of the squad screen of side -1 (squadList), 0 (the user's club) or 1 (viewedTeam).
// True when the calling sub-screen is to be left (back, accepted changes, or a screen it hands
// the frame to that ends it). In state 52 a second select on a row opens state 53 for its player.
bool updateSquadScreen(runtime::jint side);

// Marks the selected row's player of the user's line-up for a swap, as a select does on a screen
// with no row marked; once the match under way is past the periods of changes it raises the
// match-started notice instead. The squad lists' long press runs it too (it is the default of the
// FrameServices slot, defined beside it).
void markSelectedSquadRow();

} // namespace game::menus
