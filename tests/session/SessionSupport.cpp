// What the session's stages share (see SessionStages.h).
#include "game/core/TopStates.h"
#include "headless/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

// Holds only while the top state is the menus, the menu state is `state`, and framesInState has
// reached `settled`.
bool inMenu(const GameStatics* const s, const jint state, const jint settled) {
    return s->topState == core::kTopStateMenus && s->menuState == state && s->framesInState >= settled;
}

bool playDaysUntil(headless::SeasonDriver& driver, const std::function<bool()>& stop, std::string& why) {
    driver.stopBefore = stop;
    const headless::SeasonResult days = driver.play();
    // Clears the stop test so a later play() does not stop on this stage's condition.
    driver.stopBefore = {};
    // Any other kind of stop means the days ended before `stop` held.
    if (days.stop != headless::SeasonStop::Requested) {
        why = headless::describeStop(days);
        return false;
    }
    return true;
}

} // namespace game::session
