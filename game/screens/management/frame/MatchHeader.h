// The header of the screens around a live match and of the match-day menu state 0x800009: the
// background, the header bar with the competition's name, the pitch-side decoration and the
// match phase's text, the phase announcement, the status panel and the match soft keys.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jint;

// paintScreenHeader's modes.
inline constexpr jint kHeaderFull = 0;       // the decoration and the phase text
inline constexpr jint kHeaderComparison = 1; // the bar and the comparison bar
inline constexpr jint kHeaderBarOnly = 2;    // only the header bar (with status and soft keys in a match)
inline constexpr jint kHeaderAlwaysBar = 4;  // like 1, the comparison bar drawn even in a replay

// The status lines' y: the minute (or the pause text), then the speed one line below it.
inline constexpr jint kStatusLineY = 630;
inline constexpr jint kStatusLineGap = 26;

// Paints the match screens' header in mode (see the constants above); runs the announcement first.
void paintScreenHeader(jint mode);
// Starts and shows the phase banner when a phase of 3 to 9 begins (sub-phase 0); clears the three
// phase counters at sub-phase 11.
void announceMatchPhase();
// The text of the phase banner for phase; null for a phase without an announcement.
runtime::String* phaseAnnouncementText(jint phase);
// The status panel: its frames, the minute (or the pause text while the match is halted), the
// speed in effect and the touch buttons of the speed and the halt.
void paintMatchStatusPanel();
// The match soft keys (pressed while their key is down) and the touch button of a phase.
void paintMatchSoftKeys(jint mode);

} // namespace game::management
