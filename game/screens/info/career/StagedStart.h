// The start of a game from the main menu, spread over frames: the front end adds 1 to
// screenCounter each frame and calls the step routine of a new or a continued game, which does
// the work of the step it finds (the collector runs on the steps without work), so the loading
// animation turns between the slow loads.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"

namespace game::info {

using runtime::jboolean;
using runtime::jint;

// The steps that do work; every other step runs the collector.
inline constexpr jint kNewGameResetStep = 10;
inline constexpr jint kNewGameStoresStep = 11;
inline constexpr jint kNewGameTablesStep = 13;
inline constexpr jint kNewGameLastStep = 14;
inline constexpr jint kContinueLoadStep = 11;
inline constexpr jint kContinuePrepareStep = 13;
inline constexpr jint kContinueCompetitionStep = 16;
inline constexpr jint kContinueLastStep = 17;
// Menu states the starts end in: the new-career menu and the day advance.
inline constexpr jint kNewCareerMenuState = 48;
inline constexpr jint kDayAdvanceState = 136;

// One step of a new game: 10 the new game's fields, the club database and the clubs' stars; 11
// the stores' first records and the first two stores; 13 four more; 14 the inbox, the saved
// game and the new-career reset, the status icons (a failed load is logged and the start goes
// on), then the new-career menu.
void runNewGameStep();
// One step of a continued game: 11 the club database and the saved game (a damaged career is
// kept, reported through saveProblem, and the start ends at the main menu); 13 the clubs' stars
// and the status icons; 16 the user's league and side and the club's linked teams; 17 the day
// advance.
void runContinueGameStep();
// The five teams the club's information record links to it (no effect on their bids for it).
runtime::ShortArray* buildTeamData(jint club);
// The club is one of userLinkedTeams; 65535 never is.
jboolean isUserTeamDataClub(jint club);
// The season set-up's two steps that end a new game's start: they have no work of their own.
void seasonSetUpStepA();
void seasonSetUpStepB();

} // namespace game::info
