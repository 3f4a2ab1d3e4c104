// Stand-ins for the menu flow's own routines that are built with the squad screen, the position
// texts and the formation editor. Until they land, each does the least its callers need: the
// screen is finished at once and the position text is empty.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::menus {

using runtime::jboolean;
using runtime::jint;

// The shared squad screen of side -1, 0 or 1; true when the calling sub-screen is to be left (or
// the frame was taken). Stand-in: true, logged once.
jboolean updateSquadScreen(jint side);
// One frame of the formation editor; 1 on the frame it is left. Stand-in: 1, logged once.
jint updateFormationEditor();
// The position text of a position mask. Stand-in: constant string 1 (the empty text), logged
// once.
runtime::String* buildPositionText(jint mask);

} // namespace game::menus
