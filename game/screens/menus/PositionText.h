// The position text under a player's name in the squad and training screens: his playing
// positions written by line, lines played on the same sides sharing their side letters.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::menus {

// The position text of a 32-bit position mask (bits 0..13; the rest are ignored): text 419 for
// the keeper; then lines 1..4 each as its side letters (sides 4, 2, 1) and the words of the lines
// merged into it, with the single positions of texts 813, 817 and 820 in their places; each part
// ends with constant string 124. An empty text entry counts as the empty text.
runtime::String* buildPositionText(runtime::jint mask);

} // namespace game::menus
