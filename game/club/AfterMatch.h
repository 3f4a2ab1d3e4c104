// The club database's step after a match, which the loading screen runs once when a match ends.
// The match's figures already reach the player records through the match engine, and the user's
// match is booked by the pre-match menu's result pages, so the step has no work of its own.
#pragma once

namespace game::club {

// Has no effect.
void afterMatchStep();

} // namespace game::club
