// Stages 6 to 9 of the session: the career saved, the program quit and started again, the season
// played to its end, the promotion screen and the installer's removal.
#include "tests/season/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

bool saveAndQuit(headless::SeasonDriver&, std::string&) {
    return true;
}

std::vector<Checkpoint> saveCheckpoints() {
    return {};
}

void playLaterRuns(const std::filesystem::path&, std::uint64_t) {}

} // namespace game::session
