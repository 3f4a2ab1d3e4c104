// The formation editor: the board of 25 formation slots on which the player places the ten
// outfield players of the user's match team, with the player list beside it, directional moves
// to free slots, touchable free-slot markers, an undo history and the question that discards the
// changes. The pre-match menu, the team hub and the match-day menu run it as a sub-screen.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::match {
class CPlayer;
}

namespace game::menus {

using runtime::jboolean;
using runtime::jint;

// One frame of the editor: draws the board and the list, reads keys and touch, moves the chosen
// player; 1 on the frame the editor is left, else 0.
jint updateFormationEditor();
// Puts a move record (player index, slot before the move) at the front of entryQueue; a full
// history replaces its most recent record.
void pushFormationUndo(runtime::IntArray* record);
// Takes back the most recent move (records of `width` ints): the player returns to the slot
// recorded and becomes the list's selection; back to choose mode.
void undoFormationMove(jint width);
// Tries four columns of the row that player.formationSlot + delta lies in, in the order the
// player's own column gives (wrapping across the row); the first free one (occupancy 0) becomes
// the player's slot. False, with nothing changed, when all four are taken.
jboolean findFreeSlotInRow(match::CPlayer* player, jint delta, const runtime::ByteArray* occupancy);
// Whether the formation board shows the chosen player's preferred places (positionViewShown).
jboolean positionViewOn();

} // namespace game::menus
