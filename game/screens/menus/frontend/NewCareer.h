// The new career's screens of the front end: the manager profile typed on the game's keypad
// (state 34), the career start with its team chooser and confirmation (36), the career's loading
// one step a frame (43) and the team browser that moves players between clubs before a career
// starts (51..53).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// State 34: the two name rows, the nationality row and the birth date.
void updateManagerProfile();
// State 36: the club chooser, the confirmation and the start of the career.
void updateCareerStart();
// The start of a career with the team at entry `entry` of teamChoiceList, in its fixed order,
// ending in the loading (state 43).
void startNewCareer(jint entry);
// State 43: waits for a key, then runs one loading step a frame and ends in state 67.
void updateCareerLoading();
// States 51, 52 and 53: the clubs, a club's squad and the move of a player to another club.
void updateTeamBrowser(jint state);

} // namespace game::menus
