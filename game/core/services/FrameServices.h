// What the frame's key step asks of the squad lists: the long-press action. The squad screen
// answers it (game/screens/menus/squad/SquadScreen.cpp holds the slot); tests install scripted doubles
// with runtime::ScopedService.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::core {

using runtime::jint;

class FrameServices {
public:
    virtual ~FrameServices() = default;
    // The long-press action of the squad lists: picks the player of the selected row.
    virtual void squadListLongPress() = 0;
};

FrameServices& frameServices();
// Installs service (null restores the squad screen's); returns the previous one.
FrameServices* installFrameServices(FrameServices* service);

} // namespace game::core
