// The in-match menu (family 0x800000): the menu a paused match falls into. Its main screen shows
// the score and twelve entries (back to the match, jump to the result, the squad and tactics
// screens, the options, the opponent's squad, quitting); before it, when the talk pages are open,
// the squad talk; and a replay of the recorded positions.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// Frames between a confirmed entry and its action.
inline constexpr jint kEntryDelayFrames = 8;

// One frame of family 0x800000: the main screen (0x800000), the squad grid, list and picker
// (1, 2, 3), the options (4), sub-screen 5, the squad screens of the user (7) and the opponent
// (10), the formation editor (8) and the replay (9).
void updateMatchDayMenu();
// The squad talk: for each of the user side's 18 places one draw of good, neutral or bad by the
// row of teamTalkTable for choice and the score; good and bad move the condition of the players
// on the pitch and every player's mood. The squad's reaction: 0 good, 1 neutral, 2 bad.
jint applyTeamTalk(jint choice);

} // namespace game::menus
