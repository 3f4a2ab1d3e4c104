// The statics of the front end: the main menu's page and the staged start it drives, the option
// row whose currency change waits, the new career's choices (the manager's name being typed, the
// team list, where the profile returns) and the club chooser's state as the front end reads it.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"

namespace game {

struct FrontEndStatics {
    runtime::jint mainMenuPage;          // the page of five items that holds the highlighted one
    runtime::jboolean loadingInProgress; // the staged start of a game runs, one step a frame
    runtime::jboolean gameStarted;       // a career has been started
    // The manager profile: where it returns (set: the team list, clear: the new-career menu), the
    // name row being typed on the keypad (0 or 1; -1 none).
    runtime::jbyte profileReturnFlag;
    runtime::jint profileEditingRow;
    runtime::jint teamListChoice; // the team list the career's team is chosen from, 0..2
    // The club chooser as its callers read it: the clubs it offers, a touch that confirmed the
    // highlighted club, and the callers' pop-ups that stop its input (>= 1 while one is open).
    runtime::StaticRef<runtime::ShortArray> teamChoiceList;
    runtime::jbyte chooserTouchConfirmed;
    runtime::jint chooserPopupOpen;
};

} // namespace game
