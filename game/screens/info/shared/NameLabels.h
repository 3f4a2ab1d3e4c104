// Team and player name labels, the squad view they open and the fixture header. Screens and
// message texts never print a club or player name bare: a label wraps it in the constant pool's
// markup strings (87/88 before a club, 92 before a player, 89 after every name, 90/91 closing a
// club label, 93 a linked player label). While the message reader is open (menu states 1030 and
// 133, links not blocked) the labels also serve the message's links: a key or an action-bar
// button opens the squad view of the club the message names.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// Text 689 for no club (-1 or 65535); else string 87 (the user's club) or 88, the club's name,
// 89, then 90 or 91. In the message reader the links are served first: key 2048 or action
// button 2 opens the other club's squad view (state 0x100004); else key 512 or action button 3
// the own club's (state 513); a touch that opens a view is consumed.
runtime::String* getTeamLabel(jint team);
// Constant string 1 for no player; the bare name outside the message reader or while its links
// or pop-ups are up; else 92, the name, 89 and, for a player with a club, 93, after serving the
// player link (key 1024 or action button 0: the player's club's squad view with him highlighted).
runtime::String* getPlayerLabel(jint player);
// teamViewMode := mode, loadTeamSquadView, contractReturnState := menuState, then menu state
// 0x100004 for kind 1, else 513.
void openTeamView(jint team, jint kind, jint mode);
// Reads the club's squad in view order (at most 30 rows), resets the view kind's three slot
// orders (lineup, lineupAtKickOff, squadSlotOfPlayer) to the identity, writes the squad back into
// the team record in that order, loads the club into match side kind, finds teamViewPlayer's
// row in mode 1 and keeps the inbox's place.
void loadTeamSquadView(jint team, jint kind, jint mode);
// The club of match side 0 (the user's) or 1 (the opponent's): the club at userCompetitionSlot or
// secondExcludedSlot of competitionTeams, or userTeam / opponentTeam where the position is not in
// the competition.
jint fixtureSideClub(jint side);
// matchTeamNames := the home and away clubs' names and labels; badgeStrip := a new 42 x 56 image
// with the home club's badge at (0, 0) and the away club's at (0, 28). The clubs are those at
// userCompetitionSlot and secondExcludedSlot of competitionTeams, or the match's sides
// (userTeam, opponentTeam) where a position is not in the competition.
void prepareFixtureHeader();
// The text fitted between x and right: the last result again for the same text object
// (lastBoxText); else the text wrapped to right - x when it is wider, or the text itself.
runtime::String* fitTextCached(runtime::String* text, jint x, jint right, jboolean flag);

} // namespace game::info
