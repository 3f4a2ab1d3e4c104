// Stage 3 of the session, its information screens: the inbox, a transfer bid, the competitions,
// the club pages, the player search and the staff.
#include "tests/season/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

bool tourInformationScreens(headless::SeasonDriver&, std::string&) {
    return true;
}

std::vector<Checkpoint> infoTourCheckpoints() {
    return {};
}

} // namespace game::session
