// The scripted shell windows of tests and the installed service.
#include "platform/ShellWindows.h"

#include "platform/Service.h"

namespace platform {

namespace {

// The slot is a function-local static, so it is built on the first call from any file and the same
// slot then serves both shellWindows and installShellWindows.
ServiceSlot<ShellWindows, SystemShellWindows>& shellWindowsSlot() {
    static ServiceSlot<ShellWindows, SystemShellWindows> instance;
    return instance;
}

constexpr const char* kScriptedClasses[] = {kInputPanelClass, kInputPanelButtonClass, kTaskBarClass};

} // namespace

// A scripted handle is the class's place in kScriptedClasses plus one: the input panel is 1, its
// button 2 and the task bar 3. A class not in the list gives 0, and so does every class while
// present is false.
WindowHandle ScriptedShellWindows::find(const std::string& className) {
    if (!present) {
        return 0;
    }
    for (std::size_t i = 0; i < std::size(kScriptedClasses); ++i) {
        if (className == kScriptedClasses[i]) {
            return i + 1;
        }
    }
    return 0;
}

void ScriptedShellWindows::show(const WindowHandle window, const int command) {
    // Only handles 1 to 3, the ones find can return, are recorded; subtracting one turns the
    // handle back into its class name.
    if (window == 0 || window > std::size(kScriptedClasses)) {
        return;
    }
    shows.emplace_back(kScriptedClasses[window - 1], command);
}

ShellWindows& shellWindows() {
    return shellWindowsSlot().get();
}

ShellWindows* installShellWindows(ShellWindows* const replacement) {
    return shellWindowsSlot().install(replacement);
}

} // namespace platform
