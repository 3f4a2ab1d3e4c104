// The two sides of a match in two columns, a playing-position label before each player's name:
// the line-up panel (eleven rows from rowOffset with the formation's groups marked, a long name
// scrolling on the selected row) and the line-up ratings (a page of up to fourteen rows a side
// with the players' match marks and cards). Neither reads keys.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jint;

// Rows of a side on one page of the line-up ratings.
inline constexpr jint kLineupRowsPerPage = 14;

// The user's club (left) and the opponent (right), rows rowOffset .. rowOffset + 10 of the line-up
// (lineup while a match runs, else lineupAtKickOff): a marker and the position label on the
// goalkeeper's and the formation's rows, the line label of a substitute (palette 1 on the selected
// row), and the player's name, cut to 6 characters when longer than 7 or, on the selected row once
// 5 ms have passed since the menu state's entry, scrolling.
void paintLineupPanel();
// Page lineupPage of both sides' ratings, the home side left: the kick-off eleven, then the
// substitutes who came on (benchSlots); position label (418 for a substitute), name, match mark and
// card of each row's player, his name found by his squad slot in squadSlotOfPlayer and his mark on
// the match player holding that squad slot; a row whose player is not there stays empty. Sets
// lineupMorePages when a side has 15 rows or more.
void paintLineupRatings();
// The rows of side's ratings: the eleven and the bench's filled places.
jint lineupRatingRows(jint side);
// A name longer than limit characters as its first kept characters and constant string 94; a
// shorter one (or null) as it is.
runtime::String* cutName(runtime::String* name, jint limit, jint kept);
// matchPlayerNames[side][slot]; null for a side or slot outside the table.
runtime::String* matchPlayerName(jint side, jint slot);

} // namespace game::management
