// The label of a value shown on a screen, and four distinct random choices out of 36 that avoid
// the four choices the selection table already holds: the coaches offered for hire.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::club {

using runtime::jboolean;
using runtime::jint;

// Text 167, value, constant string 96, then the suffix: with withSuffix, text 166 for kind 1 when
// value reads as a decimal above 0, text 234 for kind 2; otherwise constant string 1 (empty).
runtime::String* formatValueLabel(runtime::String* value, jint kind, jboolean withSuffix);
// randomPicks := four distinct choices 0..35 drawn from gameRandom, none of them one of
// selectionTable[588..591]; each is copied to selectionTable[796 + i]; randomPickCount := 4.
void pickFourChoices();
// The coaches offered for hire: four drawn by pickFourChoices (none of them a hired one) become
// setUpChoices, which the hiring lists and a new selection table takes its first coach from.
void drawCoachCandidates();
// A loaded career's coach candidates: setUpChoices := the copies pickFourChoices kept in
// selectionTable[796..799]; a career saved before it had any keeps no candidates until the next
// draw (logged).
void restoreCoachCandidates();

} // namespace game::club
