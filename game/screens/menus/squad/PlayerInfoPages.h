// The player information pages of the squad screen: the seven pages about the selected player
// (the line-up view, the rating sheet, the season values with the attribute chart, the skill
// flags, the condition rows, the contract and the history), and the squad screen's view of its
// rows: how many there are, which of them show, and the player each row stands for.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jboolean;
using runtime::jbyte;
using runtime::jint;

// Bytes of the rating sheet: the eight base attributes, then fourteen derived ratings.
inline constexpr jint kRatingSheetBytes = 22;
inline constexpr jint kBaseAttributes = 8;

// The player a row of the squad screen stands for, with what the pages read of him.
struct SquadRow {
    jint player = -1;      // the player id; -1 none
    jint slot = -1;        // sides 0 and 1: the squad slot (and match record) of the row
    jint matchRecord = -1; // sides 0 and 1: the byte offset of his match record
    jboolean goalkeeper = 0;
    jint height = 0;
    jint weight = 0;
};

// True while a match runs behind the menus (matchRunningFlag, or the match screen's top state).
bool squadMatchRunning();
// The rows of the side's list: squadListCount for side -1, else the side's match squad, at most
// 18 in the match-day and opponent views (states 8388615, 8388618, 262).
jint squadRowCount(jint side);
// The rows shown: at most 11; on the last page of a longer squad list the rest; 1 while the
// pending menu return is in mode one.
jint squadVisibleRows(jint side);
// The row's player as the squad screen resolves it: squadList for side -1, else the squad slot of
// the row (the line-up order, or the match line-up while a match runs) in the side's club. False
// (the row left at its defaults) when the row holds no player.
bool resolveSquadRow(jint side, jint row, SquadRow& out);

// Paints information page squadPage of the selected player (and of the marked one on pages 1 and
// 2) for the side's list.
void paintSquadPage(jint side);
// The octagon chart of eight attribute values of table at base (playerRecords with a player id,
// or a table of 22-byte match records with a record's byte offset) around (x, y): each value
// ((byte & 127) + 1) / 10 reaches value x scale / 2 pixels out; chartSlot 1 or 2 keeps its
// vertices in chartPointsX / chartPointsY. A table or base that does not hold the values paints
// nothing (logged).
void paintAttributeChart(jint x, jint y, jint scale, runtime::ByteArray* table, jint base, jint chartSlot,
                         jint colour);
// 99 at form level 10, else level x 10 + value mod 10.
jint formRating(jint level, jint value);
// Byte 4 + i of the player's record (signed; the caller masks the attribute's 7 bits); 0
// (logged) outside the records.
jbyte getPlayerAttribute(jint player, jint i);
// The rating sheet of a player with base attributes a (0..127) shown in the keeper role or not:
// his own type matching the role gives the full values, a mismatch the reduced ones of bytes 8,
// 10 and 11.
void buildRatingSheet(const jint (&a)[kBaseAttributes], jboolean goalkeeper, jboolean keeperRole, jint height,
                      jint weight, jint formLevel, jbyte (&sheet)[kRatingSheetBytes]);

} // namespace game::menus
