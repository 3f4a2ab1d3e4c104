// The top line of the match screen: the match clock (its time text and the 80 x 60 clock image
// with the added time), the score line with the two clubs' names, which also starts the goal
// banner when the score has changed, and the match screen's pop-up box.
#pragma once

#include "runtime/JavaTypes.h"

namespace profile {
struct Graphics;
}

namespace game::management {

using runtime::jint;

// Where the top line's texts stand.
inline constexpr jint kClockTextX = 440;
inline constexpr jint kTopLineY = 6;
inline constexpr jint kScoreX = 296;
inline constexpr jint kLeftNameX = 260;
inline constexpr jint kRightNameX = 332;

// The clock image: a black panel with a white frame in its upper half, and below it, once the
// period's regular time is over in a match, the added time left on a blue panel.
inline constexpr jint kClockImageWidth = 80;
inline constexpr jint kClockImageHeight = 60;
inline constexpr jint kAddedTimeColour = 0x0471C3;

// From the frame record's clock and added-time words: redraws the clock image (clockImageGraphics)
// and draws the time text on currentGraphics: mm:ss, frozen at 45:00 (period 1) or 90:00 once
// the period's limit is reached, 30:00 at the end of the second period of extra time.
void paintClockPanel();
// Into g: the two clubs' names (matchTeamNames) either side of the score of the frame record's
// score word, the user's side on the left when userAtHome is set; when either name is too wide for
// its room on the line, both show their first three letters. A change of the goal total
// restarts the goal banner (goalBannerStep 0) unless a replay is shown; lastScoreSum follows.
void paintScoreLine(profile::Graphics* g);
// The match screen's pop-up box: the match's pop-up texts go through the hint pop-up, so there
// is nothing to draw; box has no effect.
void paintPopupBox(jint box);

} // namespace game::management
