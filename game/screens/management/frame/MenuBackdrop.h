// The animated backdrop of the club's home screen: the full-screen picture, the animated figure
// with its chain of animations, the blinking markers of the guide's entries and the weather (rain
// or snow), whose particles also fall over the pitch.
#pragma once

namespace game::management {

// Paints the backdrop: black, the picture, the figure (unless the animation kind is -1 or the
// figure hidden), the markers of entries flagged 2 or 4 (blinking on the home screen) and the
// weather of pitchCondition (the last match's): rain with its overlay frame, or snow.
void paintMenuBackdrop();
// Advances the figure by one step; an ended animation 7 or 2 goes on to 12 or 13 (held at their
// end), 6 or 3 to 10 or 9; others hold their last frame.
void advanceBackdropAnimation();
// Moves the rain drops by (-9, +15) (not while the match is halted), wraps them into the 480 x 800
// window at the frame record's camera and draws each as a short slanted line.
void paintRain();
// Moves the snow flakes by half the drift sideways and one pixel down (not while the match is
// halted), wraps them as the rain and draws each as a square of its size, after stepSnowWind.
void paintSnow();
// The drift's step that paintSnow takes first: the drift (0..9) is drawn from the shared generator
// anew every 200..279 steps. Play reads that generator: a frame that shows the snow unpainted
// still takes the step (framework::updateMatchFrameUnpainted).
void stepSnowWind();

} // namespace game::management
