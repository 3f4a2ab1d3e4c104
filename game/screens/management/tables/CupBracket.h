// The knockout views of a 16-club cup: the bracket of the four rounds with its lines, clubs and
// trophy, and the panel of the two finalists with the final's score.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// Line colours of the bracket: a round not played yet, and a played one or a winner's way on.
inline constexpr jint kBracketDark = 0x336666;
inline constexpr jint kBracketLit = 0xFFFF00;

// Whether club is one of the cup's clubs (the cup participants table, layoutRows).
bool isCupClub(jint club);
// The bracket: title 688 outside family 0x400000 (base 160, else 252); the 16 places of
// cupBracket in two columns of eight (name and badge of placeClubs[place]; none for a null
// array, a place outside it, no club or, in mode 0, a club outside the cup); the lines of rounds
// 0-3, lit once the round has results and, on the way on, for its winners (the final's only for
// the winner and from round 6); the trophy (frame menuSelection - 13 in family 0x400000, else 1,
// or 0 for schedule type 3; nothing for a frame the sprite lacks). With blink the user's place
// (userCompetitionSlot) blinks its badge.
void paintCupBracket(jint mode, runtime::ShortArray* placeClubs, jboolean blink, jint round);
// The two finalists (competitionTeams 0 and 1) with badges and names and, in state 0x400004 once
// the final's calendar slot (11) has passed, its score from calendarMarks 46 and 47 with the
// winner highlighted; the title (text 212 there, else finalPanelTitles[tableGroup] with the
// arrows) is kept in tableTitle.
void paintFinalPanel();

} // namespace game::management
