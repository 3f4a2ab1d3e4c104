// The entry list of the menu screens: one text a row, a separator below each row, the selected row
// highlighted, some rows left out, a marker at the right end of flagged rows. The list's layout
// (listLayoutIndex, listRowPitch) stays behind for the handlers' touch tests.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// Paints count rows of texts textBase + i; hidden is the hidden-row value of every row (-1 none;
// in the match-day menu also the row after it and, before its second stage, row 1 are left out),
// bit i of markMask marks row i (blinking in the home screen). A count below 1 only refreshes
// listRowPitch.
void paintEntryList(jint textBase, jint count, jint hidden, jint markMask);

} // namespace game::management
