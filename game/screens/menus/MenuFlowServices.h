// The menu flow's services: the family handlers of game/screens/menus, the menu toolkit's
// background animation and the sound routines the menus answer for.
#pragma once

#include "game/core/services/MenuServices.h"

namespace game::menus {

class MenuFlowServices final : public core::MenuServices {
public:
    // Stops every started sound (game/core/Sound.h): the list of sound players is the event list.
    void updateEventList(runtime::Object* eventList) override;
    // The menu toolkit's background animation (MenuToolkit.h).
    void setMenuAnimation(runtime::jint kind, runtime::jboolean force) override;
    // Whether an entry of the event list, a sound player, is in state 400 (playing).
    bool listHasEntryOfType400() override;
    // The menu toolkit's arrow squares (MenuToolkit.h), unclamped.
    runtime::jint testArrowButtonsTouch(runtime::jint leftX, runtime::jint rightX, runtime::jint y,
                                        runtime::jint value, runtime::jint count,
                                        runtime::jboolean markRedraw) override;
    runtime::jint testArrowPointsTouch(runtime::jint leftX, runtime::jint rightX, runtime::jint y,
                                       runtime::jint value, runtime::jint count,
                                       runtime::jboolean markRedraw) override;

    // The family handlers, each in its own file of this folder.
    void updateMainMenu() override;
    void updateNewGameMenu() override;
    void updateMenu128() override;
    void updateMenu256() override;
    void updateMenu512() override;
    void updateMenu1024() override;
    void updateMenu2048() override;
    void updateMenu4096() override;
    void updateMenu8192() override;
    void updateMenu16384() override;
    void updateMenu65536() override;
    void updateMenu131072() override;
    void updateMenu524288() override;
    void updateSquadMenu() override;
    void updateMenu4194304() override;
    void updateMatchDayMenu() override;

    void closeMatchDay() override;
};

} // namespace game::menus
