// The club chooser: a grid of the thirteen leagues and a grid of the chosen league's club badges,
// with the facts of the club under the cursor, one frame at a time. The callers set its level and
// mode before the first frame and read its state (level, cursor, club slot, second tap) after each.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::management {

using runtime::jint;

// One frame of the chooser over candidates (the club indices of the list browsed): touch and keys
// move the cursor, a league choice fills candidates with the league's clubs (in menu state 36 it
// also makes the league the career's, saving a started game first and loading the league), the
// right soft key leaves the club grid (level 2), a released league cell opens its club grid
// (level 3); then the whole screen is painted.
void updateClubChooser(runtime::ShortArray* candidates);

} // namespace game::management
