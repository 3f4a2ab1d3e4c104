// The team and staff menu (menu family 512): the team hub (512) with the squad screen, the
// formation choice, the formation editor, the team and player settings and the league table; the
// staff hub (520) with the hiring of coaches (523), the training screen (521), the coach list with
// dismissal (522) and the club upgrade screen (524).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::menus {

using runtime::jint;

// One frame of the current state of family 512 (states 512..543).
void updateMenu512();
// Dismisses coach `coach`: his hired slot (club plan bytes 588..591) is freed and he joins the
// dismissed ones (789..791); the coach list is rebuilt, the training flags recomputed from the
// coaches still hired, every training choice whose type lost its flag becomes 11 (none), and the
// squad settings are saved.
void dismissCoach(jint coach);
// Hires coach `coach` into the first free slot of 588..591: his wage joins userWageTotal and every
// training type he enables becomes available.
void hireCoach(jint coach);

} // namespace game::menus
