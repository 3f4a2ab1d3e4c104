// Stand-ins of the menu flow's own routines built later (see MenuStandIns.h).
#include "game/screens/menus/MenuStandIns.h"

#include "runtime/ConstantPool.h"
#include "runtime/Log.h"

namespace game::menus {

namespace {

// Constant string returned as the position text for every mask.
constexpr jint kEmptyText = 1;

// The flag is set before logging, so each caller's own static flag lets it log exactly once.
void logOnce(bool& logged, const char* const what) {
    if (!logged) {
        logged = true;
        runtime::log("%s: stand-in (not built yet)", what);
    }
}

} // namespace

// Returning 1 tells the calling sub-screen to be left in the same frame.
jboolean updateSquadScreen(const jint /*side*/) {
    static bool logged = false;
    logOnce(logged, "updateSquadScreen");
    return 1;
}

// 1 means the editor is left on this frame.
jint updateFormationEditor() {
    static bool logged = false;
    logOnce(logged, "updateFormationEditor");
    return 1;
}

runtime::String* buildPositionText(const jint /*mask*/) {
    static bool logged = false;
    logOnce(logged, "buildPositionText");
    return runtime::getConstantString(kEmptyText);
}

} // namespace game::menus
