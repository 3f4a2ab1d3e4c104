// The league and group standings: the table of a league or of one group of four (title, seven
// column headings, a row per club with its badge, position, name and six numbers, the user's club
// blinking), and the table sub-screen of menu state 137, which picks the standings, the knock-out
// bracket or the statistics of the competition at hand and pages or cycles them.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Competition kinds of the standings.
inline constexpr jint kLeagueTable = 1;
inline constexpr jint kCupTable = 2;
inline constexpr jint kGroupTable = 3;

// Where a row's texts stand: the position ending just left of the badge, the name after it, then
// the centres of the six number columns (won, drawn, lost, goals, difference, points), which the
// headings share.
inline constexpr jint kStandingsPositionX = 27;
inline constexpr jint kStandingsNameX = 80;
inline constexpr jint kStandingsNumberColumns = 6;
inline constexpr jint kStandingsNumberX[kStandingsNumberColumns] = {266, 302, 338, 374, 410, 446};
// The name's room: it ends two spaces (12 pixels) short of a two-figure number in the first
// column (11 pixels each side of its centre), so a name never reads as running into the figures.
inline constexpr jint kStandingsNameRoom = kStandingsNumberX[0] - 11 - 12 - kStandingsNameX;

// The first row of a table window after a page step: down from first by page, taken back when it
// reaches total; up by page, not below 0.
jint pageTableRows(jint first, jint page, jint total, bool down);
// The table of kind (1 league, 2 national cup, 3 continental group userGroup): with showRows the
// club rows from tableFirstRow, with blink the user's badge hidden five frames in ten; shift moves
// it up (doubled for more than four clubs).
void paintStandingsTable(jint kind, jboolean showRows, jboolean blink, jint shift);
// One row of a table: the badge of teams[slot] in its black box (unless hideBadge), the position
// number, the club's name and the six numbers of table's row slot, the texts at y.
void paintStandingsRow(const runtime::ShortArray* teams, const runtime::ObjectArray* table, jint slot,
                       jint position, jint y, bool hideBadge);
// How far the screens' panel frame is lowered under the bar in the current menu state: 60 in the
// states that show one, else 0.
jint panelFrameDrop();
// The column headings of the standings at y, over the six number columns (the position has none).
void paintStandingsHeadings(jint y);
// One frame of state 137's table: statistics, standings or bracket by the competition's stage,
// then the group choice (continental groups) or paging by keys and the two touch areas.
void updateCompetitionTableScreen();

} // namespace game::info
