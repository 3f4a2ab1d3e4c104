// Stand-in for the squad screen until it is built: the screen is left at once (1), showing and
// changing nothing, with a log line the first time.
#include "game/screens/menus/SquadScreen.h"

#include "runtime/Log.h"

namespace game::menus {

runtime::jint updateSquadScreen(const runtime::jint side) {
    static bool logged = false;
    if (!logged) {
        logged = true;
        runtime::log("updateSquadScreen(%d): stand-in, the squad screen is left at once", side);
    }
    return 1;
}

} // namespace game::menus
