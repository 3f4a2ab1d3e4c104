// Small routines that the information screens, the message reader and the season code share:
// the link fields an open message sets, the action-bar touch taken by a link, the arrow picker and
// the number-entry field with its step table, the stack and history of news fact sets, the
// season's finance counters, the line-up settings of the selection table and the most common
// match-event key, the squad view's reset, the statistics pages and the reset of the season
// options. (The inbox ring's
// deleteMessage lives with the season look-ups.)
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jboolean;
using runtime::jint;

// The price of the first ground upgrade of a club.
inline constexpr jint kFirstUpgradeCost = 100000;

// messageOwnTeam and messageOtherTeam := -1, both named flags set, teamViewMode := 0.
void resetMessageLinks();
// messageOwnTeam := own while it is -1 and may still be named; messageOtherTeam := other while it
// is -1, other is a club (not -1) and it may still be named.
void setMessageLinks(jint own, jint other);
// setMessageLinks with the user's club (a or b) as own.
void setMessageLinksFor(jint a, jint b);
// True, and touchedActionButton := -1, when the touched action-bar button is n.
jboolean consumeActionButton(jint n);
// Unless touch repeats: a touch strictly inside (leftX, y - 29, 80, 80) gives the previous of
// 0..count-1, inside (rightX, y - 29, 80, 80) the next (redrawAll set when mark); else value.
jint pickArrowTouch(jint leftX, jint rightX, jint y, jint value, jint count, jboolean mark);
// The number-entry field at row y: in mode 0 while not locked, held up (0x8004) or a touch on the
// right arrow steps entryBuffer's value up by numberSteps (above entryLimit: 0), held down
// (0x20040) or the left arrow steps it down (below 0: entryLimit). numberEntryActive is clear
// only in that mode.
void updateNumberEntry(jint mode, jint y);
// The numberSteps index for stepping value up or down: an exact threshold (value / 10 in
// numberThresholds) gives the next index up and its own down; otherwise the band of value.
jint stepIndexFor(jint value, jboolean up);
// The fact-set stack (7 entries): push copies snapshotCurrent on top (a full stack drops it, with
// a log line); peek copies the top back; pop removes it (both nothing on an empty stack).
void pushSnapshot();
void peekSnapshot();
void popSnapshot();
// Keeps a copy of snapshotCurrent in the history (10 entries) unless an entry equals it in every
// byte but the last; a full history logs constant string 154.
void rememberSnapshot();
// Books an amount of the user's season while userAtHome is set or in menu states 524 and 8199:
// income into transferIncome (mirrored by transferBudget), expenses into transferSpent.
void recordMoneyFlow(jint amount);
// lineupValuesA := selectionTable bytes 796-799 (signed), lineupValuesB := lineupLength entries
// whose first three are bytes 800-802; the counts follow.
void loadLineupSettings();
// Of the eventCount 6-byte entries of eventEntries whose byte 0 is 0, the key (byte 1, 0-17)
// counted most often, the first to reach the count winning a tie; -1 below a count of 2. Keys
// outside 0-17 are ignored.
jint mostCommonKey();
// For each key (a fact set, byte array) the news templates of nameTableStrided whose key (the
// first nameRefOffset - 2 bytes) equals the key's and whose kind byte suits competitionType (kind
// 1 always, 2 in competition 1, 3 unless competition 5, 4 in competitions 2 and 3). Pair k of the
// result (entries 2k, 2k + 1) is the first such template and its value byte, the value taken from
// one of the further matches drawn at random when there are any; -1, -1 where none matches.
runtime::IntArray* matchRecordsByKey(const runtime::ObjectArray* keys);
// The squad screens start over: teamViewMode 0, the own side's three slot orders (lineup,
// lineupAtKickOff, squadSlotOfPlayer) the identity, rowOffset 0.
void resetSquadView();
// The statistics page of the competition screens (kind 4): pages 0-2 show the league's three
// leaderboards, 3-5 the national cup's, 6-7 the continental cup's first two; the page's
// competition's leaderboards are built. Other kinds build nothing.
void loadStatsPage(jint kind, jint page);
// The season options to their start values: every ticket row's label optionBase, optionA 1,
// optionB 15, optionC 1000, upgradeCost 100000, upgradeSizeSquared and the three finance
// counters 0, every flag of the seven option flag arrays (ones6A ... ones8) 1, the club upgrade
// table (teamByteTable) cleared; then resetOrderTable.
void resetSeasonOptions();
// orderMarks all 255, orderTable 0, 1, ..., 15.
void resetOrderTable();

} // namespace game::season
