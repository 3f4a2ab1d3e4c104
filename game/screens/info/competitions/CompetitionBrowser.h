// The competition browser's page logic: a grid of competition entries (leagues, the continental
// cup, national cups and the kind-4 match) with the selected one framed, the page title, and the
// selection moved by keys and touch, and the selected competition loaded into the working set.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jint;

// How many entries of each group a menu state shows.
struct BrowserEntries {
    jint leagues;       // L: 13, or 1 (the user's league)
    bool continental;   // the continental-cup entry is shown
    jint nationalCups;  // M: 8, or 1 (the user's country)
    bool fourthKind;    // the kind-4 entry is shown
    jint count() const; // N: the entries shown
};
// The entries of menuState given the user's cup flags.
BrowserEntries browserEntries(jint menuState, bool inContinentalCup, bool fourthKindFlag);
// The country of league (two leagues to a country below 10, then one each).
jint countryOfLeague(jint league);
// The first league of country.
jint firstLeagueOfCountry(jint country);
// The title text id of entry cursor, or 0 when the entry has no title text (a league entry).
jint browserTitleText(const BrowserEntries& entries, jint cursor, jint menuState, jint userLeague);
// The competition kind of entry cursor: 1 league, 2 national cup, 3 continental cup, 4 kind 4.
jint browserEntryKind(const BrowserEntries& entries, jint cursor);
// One frame of the browser page.
void updateCompetitionBrowser();
// The user's league loaded as the browser's own league entry loads it (its record, or before its
// first round its clubs with empty rows; nothing packed) and named in the title: the working set
// then holds the clubs and the rows of one table, whichever competition the day or another page
// left in it.
void showUserLeague();

} // namespace game::info
