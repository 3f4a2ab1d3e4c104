// The three list screens with a club badge on every row: the statistics table of a competition's
// leaderboards, the results list of the round (paged by keys and touch) and the ranking of all
// clubs with their stars; the badge cell they share, with the user's club blinking.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The results list shows (and pages by) six matches: rows 62 pixels apart from y 182.
inline constexpr jint kResultsPage = 6;

// Where the results list's arrow pair goes: centre y and distance of both arrows (one of them off
// the screen at either end of the list); shown is false when the list fits one page.
struct ArrowPlacement {
    bool shown;
    jint y;
    jint distance;
};
ArrowPlacement resultsArrows(jint first, jint count);
// Whether the user's club is left out this frame: it blinks five frames on, five off.
bool blinkHidden();
// The badge cell at (x, y): a black shadow 44 x 30 at (x + 1, y + 1), a black outline 43 x 29
// at (x - 1, y - 1), then the club's badge clipped to 42 x 28 at (x, y) unless hideBadge; the
// clip is the whole screen again afterwards. A club below 0 gets the cell without a badge.
void paintBadgeCell(jint club, jint x, jint y, bool hideBadge);
// The club's name as the tables show it (the short name table's); the empty text for no club.
runtime::String* tableClubName(jint club);
// The statistics table of kind statsTableKind (1-3) over leaderboards[kind - 1]: headings at
// y 280 - shift and, with showRows, a row per counted entry from tableFirstRow (at most four with
// a shift) at 315 + 52r - shift; arrows above and below when shift > 0 (not in state 136, which
// names the clubs from competitionTeamsCopy and draws no badges). Sets redrawAll.
void paintStatsTable(jboolean showRows, jint unused, jint shift);
// The league screens' table screens: statsTableKind from the sub-screen (1-3), then
// paintStatsTable with the same arguments.
void paintTableScreen(jboolean showRows, jint unused, jint shift);
// The statistics page loadStatsPage built for page userGroup: its competition's leaderboard
// userGroup mod 3 as statsTableKind, painted with rows and no shift.
void paintStatsPanel();
// The round's results (roundFixtures, 255 ends, at most competitionSize / 2): title 253, a row
// per match from menuSelection, six to a page; winners highlighted; the page moves by keys
// (up 1, down 16) and by releases on the arrows at (240, 114) and (240, 534). Writes
// resultsListCount and menuSelection.
void paintResultsTable();
// The club ranking from teamRanking: headings, the top ten and, in the last row, the user's club
// when it ranks eleventh or lower (screenCounter); names cut or scrolled, badges, and one to five
// stars by the club's strength (rankingStars).
void paintClubRanking();
// The number of stars (1-5) the ranking shows for a club: its strength stars in its league
// (clubStars), one when it has none.
jint rankingStars(jint club);

} // namespace game::management
