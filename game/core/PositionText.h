// The position text under a player's name in the squad, training and management screens: his
// playing positions written by line, lines played on the same sides sharing their side letters;
// and the joining of texts it builds them with.
#pragma once

#include <initializer_list>

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::core {

// The position text of a 32-bit position mask (bits 0..13; the rest are ignored): text 419 for
// the keeper; then lines 1..4 each as its side letters (sides 4, 2, 1) and the words of the lines
// merged into it, with the single positions of texts 813, 817 and 820 in their places; each part
// ends with constant string 124. An empty text entry counts as the empty text.
runtime::String* buildPositionText(runtime::jint mask);
// The texts joined in order into a new string.
runtime::String* joinTexts(std::initializer_list<runtime::String*> texts);

} // namespace game::core
