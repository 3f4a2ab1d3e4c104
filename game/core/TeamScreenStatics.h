// The statics of the team screens: the pre-match menu, the team and staff hubs, the formation
// editor and the training screen (their hub delay, row values, warnings, board modes, panels and
// the snapshot of the team set-up the editor compares against).
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/StaticRef.h"
#include "runtime/String.h"

namespace game {

namespace sprites {
struct ASprite;
struct ASpriteInstance;
} // namespace sprites

struct TeamScreenStatics {
    // The hubs' new-entry marks and the tab lists' row height.
    runtime::StaticRef<runtime::IntArray> teamHubEntryMarks;  // 1 = the entry is new (int[6])
    runtime::StaticRef<runtime::IntArray> staffHubEntryMarks; // 1 = the entry is new (int[4])
    runtime::jint listRowPitch;                               // row height of the tab lists

    // The pre-match menu.
    runtime::jint matchStartOption;     // value of hub row 1: 0 or 1
    runtime::jbyte matchStartChoice;    // 0 the fixture started from row 0, 1 from row 1's question
    runtime::jint squadWarningKind;     // 0 unfit, 1 suspended, 2 tired starters
    runtime::jint resultPageMark;       // 3 once the result pages turned to page 1 or 2
    runtime::jint fixtureMessageParam;  // first parameter of inbox message 21

    // The staff hub.
    runtime::jbyte talkResultOpen; // another screen's notice is still open
    runtime::jbyte staffOfferFlag;

    // The team hub's formation choice.
    runtime::jint formationPageMode; // -1: the choice list's cursor is formationIndex / 3

    // The formation editor.
    runtime::jint formationEditMode;     // 0 choose a player, 1 move him on the board
    runtime::jbyte formationSlotTouched; // a free-slot marker was touched this frame
    runtime::jbyte positionViewShown;    // the board shows the chosen player's preferred places
    // The user's set-up (formation slots or training settings) differs from what was saved.
    runtime::jbyte setupChanged;
    runtime::jbyte listDragActive;

    // The training screen.
    runtime::jint trainingColumn;         // 0 name, 1 value, 2..4 choices 0..2
    runtime::jbyte trainingColumnTouched; // the column was chosen by touch this frame
    runtime::jint trainingChoicesOpen;    // highest usable choice column 0..2
    runtime::jbyte trainingChoicePopup;   // the choice panel is open
    runtime::jbyte trainingChoicePopupB;
    runtime::jbyte trainingChoicePopupC;
    runtime::jbyte profilePanelOpen; // the member's profile panel is open
    runtime::jbyte trainingInfoOpen; // the value panel is open
    runtime::jint trainingPopupMember;
    runtime::StaticRef<runtime::ByteArray> gridLockFlags;        // per type 0..10: 1 offered, -1 not; [11] 1;
                                                                 // [12] the number offered (byte[13])
    runtime::jint gridCursor;                                    // first offered type, 11 when none
    runtime::StaticRef<sprites::ASpriteInstance> trainingMarker; // marks the selected value

    // The tactics editor: the snapshot taken for the per-frame comparison, the copy of the user's
    // squadSlotOfPlayer row taken with the saved snapshot, and the player the instructions page edits.
    runtime::StaticRef<runtime::ByteArray> currentSetup;
    runtime::StaticRef<runtime::ByteArray> squadOrderCopy; // byte[30]
    runtime::jint selectedLineupPlayer;                    // 0..10

    // The squad table's warning rows and the comparison card's shift (all start at 0).
    runtime::jbyte squadWarningShown;   // a warning row was painted this frame
    runtime::jbyte squadWarningPending; // a substitute place calls for the warning
    runtime::jint squadWarningGate;     // at 1 or more the warning row is shown
    runtime::jbyte summaryPageShown;    // the squad view shows one highlighted player
    runtime::jbyte cardShiftBlocked;    // keeps the comparison card at x 0 in state 0x10000a
    // The ten-choice grid's confirmation: cleared on each, and set when a squad entry already
    // carries the stored value.
    runtime::jint choiceChanged;
    runtime::jbyte choiceConflict;
    runtime::jbyte offerPageTouched; // the offer sheet's page arrows already took this touch
};

} // namespace game
