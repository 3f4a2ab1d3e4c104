// The front end (menu family 32, states 32..53): the main menu with its pages, pop-ups and the
// staged start of a game it drives, the promotion screen, the options, the help text, and the new
// career's menu and team-list choice. The manager profile, the career start with its loading and
// the team browser are in NewCareer.h.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jboolean;
using runtime::jint;

// One frame of the family: the common drawing, then the sub-screen of menuState. States outside
// 32..53 and the unused ones (33, 35, 37, 41, 42, 44..47, 50) draw only the soft keys.
void updateMainMenu();
// The main menu (state 32): eight items five a page, the unavailable ones passed over; the
// career pop-up (a new career or the saved one), the quit question and the staged start.
void updateFrontMenu();
// The new-career menu (state 48): three buttons that act eight frames after the confirm.
void updateCareerMenu();
// The team list choice (state 49): which of three lists the career's team comes from.
void updateTeamListChoice();
// Whether the main menu's item (0..7) can be highlighted and chosen now.
jboolean mainMenuItemAvailable(jint item);

} // namespace game::menus
