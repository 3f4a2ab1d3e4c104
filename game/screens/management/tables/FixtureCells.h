// The fixture grid's cells (two club badges, a separator and the date, and the selected cell's
// caption), a block of texts laid out as a table, and the fixture of a calendar slot worked out
// from the state of its competition.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game {
struct GameStatics;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The two clubs of a fixture cell as drawn: left and right badge.
struct CellSides {
    jint left;
    jint right;
};
// Club B on the left and club A on the right; swapped while userAtHome is set.
CellSides fixtureCellSides(jint clubA, jint clubB);
// One cell of the two-column fixture grid (column slot mod 2, row slot / 2): both badges, the
// separator and the slot's date in month monthIndex; for the selected slot fixtureCaption becomes
// "left, versus, right" (text 689 for a club not known yet, -1).
void paintFixtureCell(jint clubA, jint clubB, jint slot, jint selected, jint monthIndex);
// The x of column c (1 .. columns - 1) of a text grid at x, width wide.
jint textGridColumnX(jint x, jint width, jint columns, jint c);
// Texts as a table of rows x columns (both counting the labels): row labels (text ids) down the
// left, the headings (text ids) on top in palette 1, the cells (Strings, row by row) centred in
// palette 3; ids of empty texts, and missing cells, draw nothing.
void paintTextGrid(jint x, jint y, jint width, jint height, jint rows, jint columns,
                   const runtime::IntArray* headingIds, const runtime::IntArray* rowIds,
                   const runtime::ObjectArray* cellTexts);
// The start values of the fixture screens' statics: no slot fixture, no friendly opponent, the
// graph's title and value labels where the club hub puts them. The cups' leg flags and the national cup
// pairing stay unmade until a career makes them (read as leg 0 and no clubs).
void initFixtureScreens(GameStatics* block);
// Works out the clubs of calendar slot (kind scheduleType, round competitionStep) into
// fixtureHome and fixtureAway (-1: no fixture) and, with paint, draws its cell.
void paintSlotFixture(jint slot, jboolean paint, jint selected, jint month);

} // namespace game::management
