// The detail pages of a match, which the match-day menu's squad talk and the pre-match menu's
// result pages show: a header with both clubs' badges, names and the score, and below it, by
// screenCounter, the match statistics, the table of match events (ten to a sub-page) or both
// line-ups with their ratings (fourteen rows a side to a sub-page).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// The page kinds of screenCounter.
inline constexpr jint kStatisticsPage = 0;
inline constexpr jint kEventsPage = 1;
inline constexpr jint kLineupsPage = 2;
// Events shown on one sub-page; the bytes of an event entry.
inline constexpr jint kEventsPerPage = 10;
inline constexpr jint kEventBytes = 6;

// One frame of the detail pages into currentGraphics: the header, the page of screenCounter (any
// other kind draws the header alone) and, where the page has two sub-pages, lineupPage stepped by
// the up and down keys and the arrow areas' touches with its one arrow. A page of one sub-page is
// shown from its start.
void paintDetailPages();

} // namespace game::management
