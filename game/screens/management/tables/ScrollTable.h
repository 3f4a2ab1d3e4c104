// The scrolled fixture table: one row per match (home badge and name, the score or a placeholder,
// away badge and name), the pair of clubs of each row taken by the table's kind, paged by the up
// and down keys and the touch arrows.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The table kinds (the values of the competition kinds); any other code pairs the groups of four
// of cupClubs.
inline constexpr jint roundKindMarked = 1; // partners from pageRowMarkers
inline constexpr jint roundKindFolded = 2; // row r against row 2n - 1 - r
inline constexpr jint roundKindCup = 4;    // entries 2r and 2r + 1
inline constexpr jint roundKindPlain = 5;  // the played round's roundFixtures with scores

// A row's clubs, -1 for an empty side; ends is set when the kind has no row r.
struct TableRow {
    bool ends;
    jint home;
    jint away;
};
// Row r of kind over clubs (n matches); marker is the walk's position over pageRowMarkers for
// roundKindMarked, moved on past the row it gives.
TableRow scrollTableRow(const runtime::ShortArray* clubs, jint n, jint kind, jint r, jint& marker);
// Rows a page: 7, or 4 in the embedded round view.
jint scrollTablePage();
// Paints the rows from scrollTableFirstRow and, when the list is longer than a page and input is
// taken (roundViewEmbedded, or roundViewState 1), the arrows, and pages it.
void paintScrollTable(runtime::ShortArray* clubs, jint n, jint kind, jint yShift);

} // namespace game::management
