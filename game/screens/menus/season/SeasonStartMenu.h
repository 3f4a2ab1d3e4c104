// The season start menu (menu family 64, states 66..75): the two statistics pages that end a
// season, the season turnover run one step a frame, the season report that waits for a key and
// starts the season's play, the game-over screen, and the list of the user's players whose
// contracts run out with the contract offer and its result.
#pragma once

namespace game::menus {

// One frame of the family; states outside 66..75 draw only the soft keys.
void updateNewGameMenu();
// Switches the squad view between the paged table (13 rows a page) and the squad screen,
// keeping the selected player.
void switchSquadView();

} // namespace game::menus
