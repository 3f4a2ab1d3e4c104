// The results of one round of a competition: a heading naming the round (and the leg of a
// two-legged tie), the round's fixtures as a scrolled table, and arrows and keys that step to
// the previous or next round of the same competition in the calendar.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::info {

using runtime::jint;

// The steps of roundViewState: set up, interactive, the fire key was pressed, interactive from
// the next frame.
inline constexpr jint kRoundSetUp = 0;
inline constexpr jint kRoundInteractive = 1;
inline constexpr jint kRoundConfirmed = 2;
inline constexpr jint kRoundResuming = 3;

// The heading of round `round` of kind (1 league, 2 national cup, else continental cup) and its
// leg text id (0 none).
struct RoundHeading {
    runtime::String* title;
    jint legText;
};
RoundHeading roundHeading(jint kind, jint round);
// The scrolled table's kind for the round shown: the played round's results, the pairs of a
// knock-out round still to come, else the competition's own pairing.
jint roundTableKind(jint kind, jint round, bool upcoming, jint competitionKind);
// One frame of the round view of kind at viewPosition, shift pixels down: heading, fixtures and,
// when interactive, the steps to the previous and next round (left and right) and the right soft
// key (roundViewState 2). Embedded in another page it takes no input and ends at state 0.
void paintRoundResults(jint kind, jint shift);

} // namespace game::info
