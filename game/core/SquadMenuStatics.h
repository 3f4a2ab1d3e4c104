// The statics of the squad menu, the staff task menu and the in-match menu: the scout acted on
// and the settings of his task, the club whose squad is shown and the club chooser's state as
// the squad menu reads it, the soft-key labels, and the in-match menu's entry delay, squad talk,
// badges.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"

namespace runtime {
struct String;
}

namespace game {

struct SquadMenuStatics {
    // The staff task menu (the scout acted on is chosenListEntry): his report request row per
    // slot and the settings of a general task.
    runtime::jbyte staffRowIndex[2]; // the current request row of scout slot 0 and of slot 1
    runtime::jint taskDurationIndex; // 0..5, shown as 1..6
    runtime::jint taskFirstOption;   // the wanted region 0..8

    // The squad menu (the other club shown is viewedTeam): the clubs the chooser offers and its state (level:
    // even the league grid, odd the club grid, 2 and 3 one-frame signals; the club slot shown,
    // -1 none; a second tap on the same club), the pop-up flag that stops the chooser's input,
    // and whether the player screen's action is open.
    runtime::StaticRef<runtime::ShortArray> teamChoiceList;
    runtime::jint chooserLevel;
    runtime::jint chosenClubSlot;
    runtime::jboolean chooserTouchOnCursor;
    runtime::jint chooserPopupOpen;
    runtime::jbyte playerActionAllowed;

    // The in-match menu (its entry delay is hubDelay, the match period as the menus see it
    // periodCopy, the one the squad talk takes over matchPeriodSource, the talk's slider
    // screenCounter): the squad talk's pages, choice and reaction.
    runtime::jbyte teamTalkPagesOpen;
    runtime::jint teamTalkChoice;   // 0..3
    runtime::jint teamTalkReaction; // 0 good, 1 neutral, 2 bad
};

} // namespace game
