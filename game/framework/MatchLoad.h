// The match load (top-level state 6), the loading screen after a match (state 5) and the match
// entry of the match-day menus. Both loaders are cut into twenty steps, one a frame, chosen by
// framesInState, so the screen keeps painting between them; frames outside 1..20 only collect.
//
// The match load reads the match pack (constant string 116), the match sprite pack (117) and the
// match data pack (118); it fills the sprite table's entries 0, 1, 3, 9 and 10, the pitch layers
// and their tile images, the radar's images and ball, the frame-record rings and the pitch image,
// rates both sides and sets the match up, leaving for state 3. A resource that cannot be read is
// logged and skipped: the painters skip what is missing.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::framework {

using runtime::jint;

// The step of the match load that framesInState selects.
void startMatch();
// Drops what a match screen holds: mode 0 from the match load, -1 from the loading screen (also
// the pitch layers), 1 from a menu (also the match's scenery sprites). Ends with a collection.
void releaseScreenResources(jint mode);
// The step of the loading screen that framesInState selects; step 20 leaves for the first-run
// question (first start) or the menus (after a match, the result screen when the match ended).
void loadMatchScreen();

// The match-day menu's step into the match: the newest inbox message of type 20 marked answered,
// the pitch condition taken from the day's weather (a friendly's pitch dry), the match counters
// moved to the previous ones (not in competition type 4), then either the gate income booked and
// the match load entered, or the result set without playing (0-3 when the squad cannot field a
// side, else the preset result) and the result screen opened.
void enterMatch();
// The gate income of a home match (userAtHome set) into gateIncome; 0 for an away match.
void computeGateIncome();
// The number of spectators of the match: the home club's capacity (100 x its stadium value)
// times a share that grows with the competition's weight and the round, never above capacity.
jint computeAttendance();

} // namespace game::framework
