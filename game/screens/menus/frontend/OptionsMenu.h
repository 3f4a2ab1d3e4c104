// The options and save menu (menu family 16384, state 16384), opened from the club home screen:
// four actions (save the game, load the saved game, quit to the main menu, the help text) and
// four settings (sound, currency, autosave and the display option), with the save's question,
// saving message and saved notice and the quit question.
#pragma once

namespace game::menus {

// One frame of the family; any state other than 16384 paints only the backdrop.
void updateMenu16384();

} // namespace game::menus
