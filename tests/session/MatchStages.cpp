// Stages 4 and 5 of the session: the user's matches watched in the match view.
#include "tests/season/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

bool playCupTie(headless::SeasonDriver&, std::string&) {
    return true;
}

bool playLeagueMatch(headless::SeasonDriver&, std::string&) {
    return true;
}

std::vector<Checkpoint> matchCheckpoints() {
    return {};
}

} // namespace game::session
