// What the framework uses of the menu flow handlers (implemented by
// game/screens/menus/MenuFlowServices.h).
//
// Each family handler runs its family's screens for one frame (input, update, drawing); it may
// enter another menu state (setMenuState), ask for one later (pendingMenuState) or mark that it
// painted a message box (menuHandled).
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct Object;
}

namespace game::core {

class MenuServices {
public:
    virtual ~MenuServices() = default;
    // Rebuilds the texts of the event list held in the static eventList (on an interruption).
    virtual void updateEventList(runtime::Object* eventList) = 0;
    // Selects the menu background animation of kind 1..9; force restarts even the current one.
    virtual void setMenuAnimation(runtime::jint kind, runtime::jboolean force) = 0;
    // Whether the event list holds an entry of type 400 (match playback's kick-off crowd sound
    // waits for it to end).
    virtual bool listHasEntryOfType400() = 0;
    // The menu toolkit's page-selector arrows for the painters below the menus: value stepped
    // (wrapping within 0..count-1) by a release on the 80-pixel square at (leftX, y) or (rightX, y).
    // A scripted family that does not answer it takes no touch: value comes back unchanged.
    virtual runtime::jint testArrowButtonsTouch(runtime::jint /*leftX*/, runtime::jint /*rightX*/,
                                                runtime::jint /*y*/, runtime::jint value,
                                                runtime::jint /*count*/, runtime::jboolean /*markRedraw*/) {
        return value;
    }
    // The same for the arrows taken by a release near (leftX, y) or (rightX, y): within 28 pixels
    // across and 36 up or down.
    virtual runtime::jint testArrowPointsTouch(runtime::jint /*leftX*/, runtime::jint /*rightX*/,
                                               runtime::jint /*y*/, runtime::jint value,
                                               runtime::jint /*count*/, runtime::jboolean /*markRedraw*/) {
        return value;
    }

    // The handlers of the menu families, by family bit.
    virtual void updateMainMenu() = 0;    // 32: the main menu, entered from the title
    virtual void updateNewGameMenu() = 0; // 64
    virtual void updateMenu128() = 0;
    virtual void updateMenu256() = 0;
    virtual void updateMenu512() = 0;
    virtual void updateMenu1024() = 0;
    virtual void updateMenu2048() = 0;
    virtual void updateMenu4096() = 0;
    virtual void updateMenu8192() = 0;
    virtual void updateMenu16384() = 0;
    virtual void updateMenu65536() = 0;
    virtual void updateMenu131072() = 0;
    virtual void updateMenu524288() = 0;
    virtual void updateSquadMenu() = 0; // 0x100000
    virtual void updateMenu4194304() = 0;
    virtual void updateMatchDayMenu() = 0; // 0x800000: the match day and the match pause menu

    // Closes the day of the user's match as its result pages close, however the match was played:
    // the match booked and the day's other matches played, once a day (the day advance's
    // closeMatchDay).
    virtual void closeMatchDay() = 0;
};

MenuServices& menuServices();
// Installs service (null restores the menu handlers' own); returns the previous one.
MenuServices* installMenuServices(MenuServices* service);

} // namespace game::core
