// The fixture calendar: one month of the season as eight fixture slots in two columns of four
// rows (badges, day, score and competition of each), the selected fixture's caption, the month's
// name and number between its selector arrows, and the hint of the selected slot. The calendar
// sub-screen of the league menus calls it once per frame and moves the selection and the month.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// The month number (1-12) of season month m: month 0 is the year's seventh.
jint calendarMonthNumber(jint month);
// The selector arrows of month m: 1 the right one only (month 0), 2 the left one only (month
// 11), else 3.
jint calendarMonthArrows(jint month);
// Paints month `month` with slot `selected` selected; with upcomingOnly the slots before today
// stay empty. A touch on a slot's cell selects it (selectedRow, touchListHit). Leaves the
// selected slot's clubs in fixtureHome and fixtureAway, its caption in fixtureCaption and what it
// holds in slotHasMatch and slotIsFree.
void paintFixtureCalendar(jint selected, jboolean upcomingOnly, jint month);

} // namespace game::info
