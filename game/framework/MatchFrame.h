// The work of the match's top-level state (4), once per frame, in two routines. The logic
// routine: the interrupted players' timers, the crowd sound's draw, the match keys and touch
// buttons (halt, pause menu, the first team's mentality, view mode, speed), the simulation ticks
// of the frame with their records, the playback of the records, the shown score and a skipped
// period's end. The painting routine changes no match state: the frame painter, the view panels,
// the clock panel and score line and the added-time board. A watched match
// runs both; a headless one runs the logic alone, so the two play the same match.
//
// A frame runs matchSpeedBase x 2^(matchSpeedUsed << (1 when matchSpeedDoubled)) ticks, stopping
// early when the match halts or leaves the match state; while a match day is played through it
// runs ticks up to the next multiple of 100 of matchTicks (at least one) or the match's end.
#pragma once

#include "runtime/JavaTypes.h"

namespace profile {
struct Graphics;
}

namespace game::framework {

using runtime::jint;

// The match state's frame (called by Device::paint): the logic routine, then the painting
// routine unless the logic raised.
void updateMatchFrame();
// The match state's frame without its painting.
void updateMatchLogic();
// The match state's frame of a frame nobody paints: the logic routine, then what the painting
// routine would have drawn from the shared generator, which play reads: the snow's wind takes its
// step for every showing of a snowy pitch (management::stepSnowWind). The rest of the painting
// changes nothing play reads (the flakes, the footprints, the banners and the sounds of the
// painted commands), so the frame plays what a painted frame plays.
void updateMatchFrameUnpainted();
// The painting of the match state's frame, after its logic.
void paintMatchScreen();
// The frame of Device::paint: the keys, the top-level state's work and painting, the frame's
// bookkeeping, the back buffer presented on screen (null: not presented) and the collection.
void runFramePainted(profile::Graphics* screen);
// One frame as runFramePainted runs it, with the same bookkeeping (keys, framesInState, the touch
// repeat, the per-frame collection) but without painting: state 6 runs the match load's step
// alone, state 4 updateMatchFrameUnpainted, state 3 nothing; the other states run as painted.
// A headless match runs its frames through this, so it plays what a watched match plays.
void runFrameWithoutPainting();
// While set, a frame of the match load (state 6), the blank frame (3) or the match (4) that the
// host asks Device::paint for runs as runFrameWithoutPainting runs it: the load's step alone, the
// match's logic with the generator's draws of its painting (updateMatchFrameUnpainted), its
// screen neither drawn nor presented. For a headless run whose frames nobody reads; a window never
// sets it. Off at the start.
void setMatchFramesUnpainted(bool unpainted);
// Device::paint's frame while setMatchFramesUnpainted holds and the state is 3, 4 or 6: runs it
// unpainted and returns true; false (nothing run) otherwise.
bool runMatchFrameUnpainted();
// The number of ticks a frame runs while no match day is played through, for the given base,
// level in use and doubling.
jint matchTicksPerFrame(jint base, jint level, bool doubled);

} // namespace game::framework
