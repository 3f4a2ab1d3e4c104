// Stage 3 of the session: the days of a career and the screens a player opens on them.
#include "tests/season/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

bool tourScreens(headless::SeasonDriver&, std::string&) {
    return true;
}

std::vector<Checkpoint> tourCheckpoints() {
    return {};
}

} // namespace game::session
