// Money texts and names from the packed tables: every amount a screen shows goes through
// formatMoney (converted to the display currency, shortened to thousands, framed by the currency
// words and markup); beside it the readers of the coach, scout and news-template tables, the
// player's marked name and position text, and a character replacement.
//
// The table readers check every index, offset and length against their table and answer constant
// string 1, the empty text, for anything outside it or a missing table.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jint;

// The text of an amount stored in the reference currency, framed as menuState asks: in the
// message reader (1030, 133) highlighted and without sign; in the stadium section (8199) below 99
// only the currency sign and the number; otherwise plain, or highlighted with the minus text
// when negative.
runtime::String* formatMoney(jint amount);
// Constant string 92, the player's name, constant string 89.
runtime::String* getPlayerNameMarked(jint player);
// Text 720, 721 or 722 for the first of bits 0-2 set in the player's position mask; the empty
// text when none is (or the record is missing).
runtime::String* getPlayerPositionText(jint player);
// The name and the two-letter code of coach record i (setUpRecords).
runtime::String* getRecord18Name(jint i);
runtime::String* getRecord18Code(jint i);
// The two-letter code of scout record i (extraNameTable).
runtime::String* getRecord10Code(jint i);
// The nation a staff record's two-letter code stands for, as a player reads it: the name of the
// country (leagueNameTexts) that starts with those two letters, in either case; the code itself
// when no country's name does.
runtime::String* staffNation(runtime::String* code);
// The name of news template i (nameTableStrided, nameTableStride bytes a record, its name
// reference at nameRefOffset).
runtime::String* getStridedRecordName(jint i);
// text with every character c replaced by replacement, in one pass from the left (a replacement
// that holds c is not searched again).
runtime::String* replaceCharAll(runtime::String* text, jint c, runtime::String* replacement);

} // namespace game::info
