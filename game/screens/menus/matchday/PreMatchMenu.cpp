// The pre-match menu (see PreMatchMenu.h).
#include "game/screens/menus/matchday/PreMatchMenu.h"

#include <algorithm>

#include "game/club/InboxMessages.h"
#include "game/club/SquadLists.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/WriteBuffer.h"
#include "game/core/services/FrameworkServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MatchServices.h"
#include "game/core/services/MenuServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/team/MatchSide.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedTactics.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/StringBuffer.h"

namespace game::menus {

namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyRight;
using core::kKeySelect;
using core::kKeyUp;
using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// Menu states.
constexpr jint kHub = 256;
constexpr jint kOwnSquad = 257;
constexpr jint kFormationChoice = 258;
constexpr jint kFormationEditor = 259;
constexpr jint kTeamSettings = 260;
constexpr jint kPlayerSettings = 261;
constexpr jint kOpponentSquad = 262;
constexpr jint kSquadWarning = 264;
constexpr jint kResultPages = 265;
// Where the result pages close to: the results table or the day advance.
constexpr jint kResultsTable = core::kMenuResults;
constexpr jint kDayAdvance = core::kMenuDayAdvance;
constexpr jint kHome = core::kMenuHome;

// The hub.
constexpr jint kRows = 8;
// Frames between a confirmed hub row and its action. Confirming sets hubDelay to 8 and each later
// frame takes one off at the top of updateHub; the action runs on the frame the count reaches 0,
// which is eight frames after the confirm.
constexpr jint kDelayFrames = 8;
// hubDelay value meaning "nothing pending". It is kept apart from 0, which means "act now". The
// value row's start option cycles by keys only while hubDelay holds this value.
constexpr jint kIdle = -1;
constexpr jint kToHome = 10; // the transition figure's animation
constexpr jint kRowX = 80;
constexpr jint kFirstRowY = 102;
// Rows stand at kFirstRowY + 48 * row. Row 0 is at 102, row 1 (the value row) at 150, which
// matches kValueRowY, and row 7 at 438.
constexpr jint kRowPitch = 48;
constexpr jint kValueRow = 1;
constexpr jint kValueRowY = 150;
constexpr jint kTitleX = 240;
constexpr jint kTitleY = 62;
constexpr jint kCentred = 2;
constexpr jint kPanelFrame = 77;
constexpr jint kPanelY = 182;
constexpr jint kLeftArrowFrame = 9;
constexpr jint kRightArrowFrame = 8;
constexpr jint kLeftArrowX = 64;
constexpr jint kRightArrowX = 84;
constexpr jint kArrowLeftCentre = 62;
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kSeparatorYs[] = {132, 228, 276, 324, 372, 420};
constexpr jint kTouchX = 12;
constexpr jint kTouchWidth = 456;
// Touch bands: row 0 covers y 88..135 and row 1 covers 136..183. From 184 the list helper splits
// six bands of 48 each, which become rows 2..7.
constexpr jint kRowZeroTouchY = 88;
constexpr jint kRowOneTouchY = 136;
constexpr jint kListTouchY = 184;
constexpr jint kListTouchRows = 6;
// matchStartOption runs 0..1. At 1 the value row shows text 528 instead of 909.
constexpr jint kStartOptions = 2;

// Texts of the hub rows, the title, the questions and the result pages.
constexpr jint kRowTexts[] = {287, 909, 529, 530, 531, 532, 533, 536};
constexpr jint kSecondStartOption = 528;
constexpr jint kVersus = 676;
// Read from the constant pool, not from the text package as the other ids are.
constexpr jint kJoin = 124; // constant string
constexpr jint kHubHint = 978;
constexpr jint kStartQuestion = 913;
// The warning text is kFirstWarning + squadWarningKind: 284 for unfit, 285 for suspended, 286 for
// tired.
constexpr jint kFirstWarning = 284;
constexpr jint kBackLabel = 171;
constexpr jint kCloseLabel = 169;

// The squad checks.
constexpr jint kStarters = 11;
constexpr jint kSquadSlots = 30;
// A team record opens with its 30 squad slots as big-endian shorts, 60 of these 64 bytes. Example:
// userTeam 3, slot 5 gives offset 3 * 64 + 10 = 202.
constexpr jint kTeamRecordBytes = 64;
constexpr jint kPlayerRecordBytes = 37;
// The selection table's entries start at byte 108, 16 bytes each, with the player id as their
// first short.
constexpr jint kPlanEntries = 108;
constexpr jint kPlanEntryBytes = 16;
// The suspension byte for competition c (1..3) sits at entry offset 11 + c, so at 12..14. A
// negative byte marks the player suspended.
constexpr jint kPlanSuspension = 11;
constexpr jint kFitnessByte = 14;
// Only the high nibble of the fitness byte is compared. 0x50 counts as unfit, while 0x4F masks to
// 0x40, which is not above the level.
constexpr jint kUnfitLevel = 0x40;
constexpr jint kStatusByte = 4;
constexpr jint kUnfitStatus = 4;
constexpr jint kTirednessByte = 19;
constexpr jint kTired = 25;
// The tired warning needs at least two starters whose tiredness byte is above 25.
constexpr jint kTiredStartersWarned = 2;
constexpr jint kUnfitWarning = 0;
constexpr jint kSuspendedWarning = 1;
constexpr jint kTiredWarning = 2;
// menuCursorX is set to this when the tired warning opens.
constexpr jint kTiredHighlightX = 210;
constexpr jint kEmptySlot = 0xFFFF;
// A slot id of 0xFFFF is empty, and an id with bit 0x8000 is flagged. Neither counts as a filled
// slot, and flagged plan entries are skipped.
constexpr jint kFlaggedSlot = 0x8000;

// The warning's buttons.
constexpr jint kButtonHeight = management::kBoxButtonHeight;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kWideButtonWidth = 132;
// The three-button box (tired warning) has buttons at x 66, 166 and 264. Only the third uses the
// wide 132 width.
constexpr jint kThreeButtonXs[] = {66, 166, 264};
// In the two-button box the second button starts here and uses the wide width.
constexpr jint kSecondWideButtonX = 268;
constexpr jint kFirstButtonX = management::kBoxFirstButtonX;
constexpr jint kMenuButtons = 2;
constexpr jint kThreeButtons = management::kThreeButtonBox;

// The result pages.
constexpr jint kPages = 3;
constexpr jint kPageArrowLeft = 128;
constexpr jint kPageArrowRight = 352;
constexpr jint kPageArrowY = 93;
constexpr jint kPageValueWidth = 81;
// resultPageMark is set to this value whenever the result pages move onto page 1 or 2.
constexpr jint kPageMark = 3;
constexpr jint kFixtureMessage = 21;

// The guide's step at the first fixture and the bit of its first entry.
constexpr jint kGuideFixtureStep = 3;
constexpr jint kGuideNextStep = 4;
// Bit cleared from progressFlags[0] when the guide steps from 3 to 4.
constexpr jint kGuideFixtureBit = 2;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Returns null when the table is missing or side lies outside it. Every caller checks for null
// before indexing.
runtime::ByteArray* sideRow(runtime::ObjectArray* const table, const jint side) {
    return table != nullptr && table->inBounds(side) ? static_cast<ByteArray*>((*table)[side]) : nullptr;
}

// The line-up lists the user's own squad, not whatever list a day's work left behind.
void openOwnSquad() {
    club::listTeamSquad(s()->userTeam);
    setMenuState(kOwnSquad);
}

// The first match-squad count, clamped to 0..30 so it can index 30-slot arrays. For example, 35
// becomes 30 and -2 becomes 0. A missing or empty count array gives 0.
jint squadSize() {
    const runtime::IntArray* const counts = s()->matchSquadCount;
    return counts != nullptr && counts->length > 0 ? std::clamp((*counts)[0], 0, kSquadSlots) : 0;
}

// The user's squad slot (unsigned id) of slot, 0xFFFF outside the record.
jint userSlotId(const jint slot) {
    const GameStatics* const block = s();
    const jint at = block->userTeam * kTeamRecordBytes + 2 * slot;
    // The slot range is tested in the same expression that reads, so the offset computed for a bad
    // slot is never used.
    return slot >= 0 && slot < kSquadSlots && core::holds(block->teamRecords, at, 2)
               ? core::readShortBE(block->teamRecords, at) & 0xFFFF
               : kEmptySlot;
}

// The starters' match-record offsets (side 0), in line-up order.
jint starterRecord(const jint i) {
    const ByteArray* const lineup = sideRow(s()->lineup, 0);
    // The lineup byte is read unsigned and scaled to a byte offset in the match records.
    return lineup != nullptr && lineup->inBounds(i) ? ((*lineup)[i] & 0xFF) * core::kMatchRecordBytes : -1;
}

jint starterRecordByte(const jint i, const jint b) {
    const jint at = starterRecord(i);
    // A missing starter or record reads as 0. That is below both the status and tiredness
    // thresholds, so it never raises a warning.
    return at >= 0 && core::holds(s()->listRowRecords, at + b, 1) ? (*s()->listRowRecords)[at + b] : 0;
}

// Linear search of the 30 plan entries for the one whose id short equals id. It returns that
// entry's byte offset, or -1.
jint planEntryOf(const jint id) {
    const ByteArray* const plan = s()->selectionTable;
    for (jint e = 0; e < kSquadSlots; ++e) {
        const jint at = kPlanEntries + e * kPlanEntryBytes;
        if (core::holds(plan, at, kPlanEntryBytes) && (core::readShortBE(plan, at) & 0xFFFF) == id) {
            return at;
        }
    }
    return -1;
}

void drawText(String* const text, const jint x, const jint y) {
    if (text != nullptr && s()->currentGraphics != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, kCentred, 0, 0);
    }
}

void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

// The fixture's clubs: the user's and the opponent the day's fixture loads the match against. The
// competition list is not read here: the competition browser reloads it with whatever it shows. It
// stands on the header's title line, so the header leaves its own title out.
void paintTitle() {
    // Set on every frame the hub paints, since the title drawn here takes the header's title line.
    GameStatics* const block = s();
    block->headerTitleSuppressed = 1;
    const jint user = block->userTeam;
    const jint opponent = block->opponentTeam;
    // The home side is named first. For example, if the user is away, the title reads opponent,
    // join, versus text, join, user.
    const jint first = block->userAtHome != 0 ? user : opponent;
    const jint second = block->userAtHome != 0 ? opponent : user;
    String* const title = joinTexts({resources::getTeamDisplayName(first), runtime::getConstantString(kJoin),
                                     core::getText(kVersus), runtime::getConstantString(kJoin),
                                     resources::getTeamDisplayName(second)});
    drawText(title, kTitleX, kTitleY);
}

String* rowText(const jint row) {
    if (row == kValueRow && s()->matchStartOption == 1) {
        return core::getText(kSecondStartOption);
    }
    return core::getText(kRowTexts[row]);
}

void paintRows() {
    GameStatics* const block = s();
    core::ManagementServices& painters = core::managementServices();
    for (jint row = 0; row < kRows; ++row) {
        const jboolean selected = block->menuSelection == row ? 1 : 0;
        const jint y = kFirstRowY + kRowPitch * row;
        if (row != kValueRow) {
            painters.paintListRows(rowText(row), kRowX, y, selected);
            continue;
        }
        String* const text = rowText(row);
        // Half the value text's width places the right arrow. For a 100-pixel text, half is 50,
        // the left arrow sits at 64 and the right at 84 + 100 = 184, so the arrows bracket the
        // text.
        const jint half = core::frameworkServices().getStringWidth(text, 0) / 2;
        painters.paintOptionRow(nullptr, text, kRowX, y, kRowX + half, selected, 0, selected);
        paintFrame(block->chartBackSprite, kLeftArrowFrame, kLeftArrowX, y);
        paintFrame(block->chartBackSprite, kRightArrowFrame, kRightArrowX + 2 * half, y);
    }
    // Separators are drawn after all rows, so they lie over the row painting.
    for (const jint y : kSeparatorYs) {
        drawSeparatorLine(block->currentGraphics, kSeparatorLeft, kSeparatorRight, y);
    }
}

// The row under the touch (-1 none).
jint touchedHubRow() {
    if (core::pointerInRect(kTouchX, kRowZeroTouchY, kTouchWidth, kRowPitch)) {
        return 0;
    }
    if (core::pointerInRect(kTouchX, kRowOneTouchY, kTouchWidth, kRowPitch)) {
        return 1;
    }
    const jint row = core::informationScreenServices().listRowAtPointerSimple(
        kTouchX, kListTouchY, kTouchWidth, kRowPitch, kRowPitch, kListTouchRows, 1);
    // The list helper counts from its first band, so its row 0 is hub row 2.
    return row >= 0 ? row + 2 : -1;
}

void autoPickLineup() {
    GameStatics* const block = s();
    // The flag is raised only around this call and lowered right after, so only this
    // setUpMatchSide call sees it.
    block->rebuildSide = 1;
    match::setUpMatchSide(0, block->userTeam);
    block->rebuildSide = 0;
}

// The fixture started from row 1's question is played through unseen, to its result.
void enterMatch() {
    GameStatics* const block = s();
    // Only the start question's yes sets matchStartChoice to 1. That is row 1's path, and it
    // switches the day into matchDayMode 1.
    if (block->matchStartChoice == 1) {
        block->matchDayMode = 1;
    }
    // Message 21, posted when the result closes, names the takings at the gate; only a match played
    // out on the pitch books any (the gate income is 0 away from home).
    const bool gateBooked = block->squadCanField != 0 && block->presetResultIndex == 0;
    core::matchServices().enterMatch();
    s()->fixtureMessageParam = gateBooked ? s()->gateIncome : 0;
}

void startFixture() {
    GameStatics* const block = s();
    // squadCanField is refreshed before the starter checks. A squad that cannot field 11 skips all
    // warnings and goes straight to the match.
    checkSquadAvailability();
    if (block->squadCanField != 0 &&
        (hasUnfitStarter() || hasSuspendedStarter(block->competitionType) || hasTiredStarters())) {
        setMenuState(kSquadWarning);
        if (block->squadWarningKind == kTiredWarning) {
            block->menuCursorX = kTiredHighlightX;
        }
        return;
    }
    // The guide's step 3 leads to the first fixture, and starting it moves the guide on to its
    // second half. The step does not wait for the first entry's pending notice: both of the home
    // screen's ways to this menu clear it first, which would hold the guide at step 3 for good
    // and keep its second half's entries closed.
    if (block->guideStep == kGuideFixtureStep) {
        runtime::ByteArray* const guide = block->progressFlags;
        if (guide != nullptr && guide->length > 0) {
            (*guide)[0] = static_cast<jbyte>((*guide)[0] & ~kGuideFixtureBit);
        }
        block->guideStep = kGuideNextStep;
    }
    enterMatch();
}

// Row 0 starts at once (matchStartChoice 0). Row 1 only opens the start question. Rows 2..7 open
// the squad, tactics and opponent screens.
void actOnRow(const jint row) {
    GameStatics* const block = s();
    switch (row) {
    case 0:
        block->matchStartChoice = 0;
        startFixture();
        break;
    case 1:
        block->secondPopupActive = 1;
        break;
    case 2:
        openOwnSquad();
        break;
    case 3:
        setMenuState(kFormationChoice);
        break;
    case 4:
        // The entry queue is set up before the formation editor state is entered.
        initEntryQueue();
        setMenuState(kFormationEditor);
        break;
    case 5:
        setMenuState(kTeamSettings);
        break;
    case 6:
        setMenuState(kPlayerSettings);
        break;
    case 7: {
        const jint opponent = block->opponentTeam;
        // Side 1 is built from the opponent's team before its squad screen opens, so that screen
        // lists the opponent rather than the last side loaded.
        match::setUpMatchSide(1, opponent);
        block->viewedTeam = opponent;
        setMenuState(kOpponentSquad);
        break;
    }
    default:
        runtime::log("updateMenu256: hub row %d acts on nothing", row);
        break;
    }
}

void updateStartQuestion() {
    GameStatics* const block = s();
    core::managementServices().paintMessageBox(core::getText(kStartQuestion), 0, 0, -1, kMenuButtons, 1);
    // A negative answer means the question is still open. Any other answer closes the popup, and
    // only answer 0 starts the fixture.
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return;
    }
    block->secondPopupActive = 0;
    if (answer == 0) {
        block->matchStartChoice = 1;
        startFixture();
    }
}

void updateHub() {
    GameStatics* const block = s();
    // -1 means the table position is unset, and the club level stands in for it.
    if (block->userTablePosition == -1) {
        block->userTablePosition = block->userClubLevel;
    }
    if (block->hubDelay > 0) {
        --block->hubDelay;
    }
    block->menuHeaderRequested = 1;
    // The menu's left soft key does nothing: no label the screen before it set stays drawn.
    block->softKeyLeftLabel = nullptr;
    paintHubBackdrop();
    paintTitle();
    core::managementServices().updateHintPopup(core::getText(kHubHint));
    paintFrame(block->interfaceSprite, kPanelFrame, 0, kPanelY);
    paintRows();
    // While the start question is open, hub input and leaving by back are both skipped.
    if (block->secondPopupActive != 0) {
        updateStartQuestion();
        return;
    }

    bool valueTouched = false;
    if (block->menuSelection == kValueRow) {
        if (block->hubDelay == kIdle) {
            block->matchStartOption = core::informationScreenServices().cycleValueByKeys(
                kKeyLeft, kKeyRight, block->matchStartOption, kStartOptions, 1);
        }
        // A touch on the value row's arrows changes the start option. valueTouched then stops the
        // same touch release from also confirming the row.
        const jint touched = core::touchArrowSelect(kArrowLeftCentre, kRowX + block->selectorWidth,
                                                    kValueRowY, block->matchStartOption, kStartOptions, true);
        if (touched != block->matchStartOption) {
            block->matchStartOption = touched;
            valueTouched = true;
        }
    }

    block->menuSelection =
        core::informationScreenServices().cycleValueByKeys(kKeyUp, kKeyDown, block->menuSelection, kRows, 1);
    block->touchListHit = touchedHubRow();
    // A touch on another row only moves the selection, and a second touch on it confirms. Example:
    // selection 2 with row 5 touched selects 5 and acts on nothing this frame.
    const bool skipConfirm = block->touchListHit >= 0 && block->touchListHit != block->menuSelection;
    if (skipConfirm) {
        block->menuSelection = block->touchListHit;
    } else if (core::isKeyPressed(kKeyFire) ||
               (!valueTouched && block->touchReleased != 0 && block->touchListHit == block->menuSelection)) {
        // A second confirm while the count is running does not restart it.
        if (block->hubDelay <= 0) {
            block->hubDelay = kDelayFrames;
        }
    } else if (block->hubDelay == 0) {
        block->hubDelay = kIdle;
        actOnRow(block->menuSelection);
        return;
    }
    // It is reached on every frame that does not run a row's action, so back can leave the hub
    // unless a confirm is pending.
    leaveHubToHome();
}

// The button under the touch and the choice protocol's highlight and arming.
void trackButtons(const jint hit) {
    GameStatics* const block = s();
    // Once a touched answer is armed and the choice is still moving, further hits are ignored
    // until the choice settles.
    block->touchListHit = block->questionTouched != 0 && block->menuChoiceMoving != 0 ? -1 : hit;
    if (block->touchListHit < 0) {
        return;
    }
    // A hit on a new button moves the highlight there and marks the choice as moving. The answer
    // is acted on only after menuChoiceMoving returns to 0.
    if (block->touchListHit != block->menuChoice && block->menuChoiceMoving == 0) {
        block->menuChoice = block->touchListHit;
        block->menuChoiceMoving = 1;
    }
    if (block->touchReleased != 0) {
        block->questionTouched = 1;
    }
}

void updateSquadWarning() {
    GameStatics* const block = s();
    core::ManagementServices& painters = core::managementServices();
    painters.paintScreenBase(0, 0);
    const jint kind = block->squadWarningKind;
    const bool tired = kind == kTiredWarning;
    painters.paintMessageBoxSimple(core::getText(kFirstWarning + kind), 4,
                                   tired ? kThreeButtons : kMenuButtons, 1);
    block->menuRepaint = 1;
    const jint y = block->touchListRow;
    jint hit = -1;
    if (tired) {
        // The loop stops at the first button whose rectangle holds the pointer.
        for (jint b = 0; b < kThreeButtons && hit < 0; ++b) {
            if (core::pointerInRect(kThreeButtonXs[b], y, b == 2 ? kWideButtonWidth : kButtonWidth,
                                    kButtonHeight)) {
                hit = b;
            }
        }
    } else {
        hit = info::pickOfTwoAreas(kFirstButtonX, kButtonWidth, kSecondWideButtonX, kWideButtonWidth, y,
                                   kButtonHeight);
    }
    trackButtons(hit);
    if (block->menuChoiceMoving != 0 || (!core::isKeyPressed(kKeySelect) && block->questionTouched == 0)) {
        return;
    }
    // Cleared before acting so the next question starts unarmed.
    block->questionTouched = 0;
    const jint answer = block->menuChoice;
    // Answer 0 goes to the squad. In the tired box, 1 plays as is and 2 auto-picks then plays. In
    // the two-button box, 1 auto-picks then plays.
    if (answer == 0) {
        openOwnSquad();
        return;
    }
    if (answer == 1 && tired) {
        enterMatch();
        return;
    }
    if (answer == 1 || (answer == 2 && tired)) {
        autoPickLineup();
        enterMatch();
        return;
    }
    runtime::log("updateMenu256: squad warning answer %d", answer);
}

// Each sub-screen's update returns 0 while it stays open. On close, the tactics records named by
// each case are written and the menu returns to the hub. An unknown state returns without touching
// the state.
void updateTeamScreen(const jint state) {
    GameStatics* const block = s();
    core::ManagementServices& screens = core::managementServices();
    switch (state) {
    case kOwnSquad:
        if (updateSquadScreen(0) == 0) {
            return;
        }
        if (core::isKeyPressed(kKeySelect)) {
            // Select commits the reordered line-up into the team record before returning to the
            // hub.
            commitLineupOrder();
            block->rightSoftKeyTaken = 1;
        }
        break;
    case kFormationChoice:
        if (screens.updateSquadPicker(0) == 0) {
            return;
        }
        block->rightSoftKeyTaken = 1;
        resources::writeTacticsToRecord(514);
        resources::writeTacticsToRecord(518);
        break;
    case kFormationEditor:
        if (updateFormationEditor() == 0) {
            return;
        }
        resources::writeTacticsToRecord(518);
        break;
    case kTeamSettings:
        if (screens.updateSquadGrid(0) == 0) {
            return;
        }
        resources::writeTacticsToRecord(515);
        block->rightSoftKeyTaken = 1;
        break;
    case kPlayerSettings:
        if (screens.updateSquadList(0) == 0) {
            return;
        }
        resources::writeTacticsToRecord(516);
        block->rightSoftKeyTaken = 1;
        break;
    case kOpponentSquad:
        // Set on every frame, because the squad screen is shared with the user's own squad.
        block->softKeyRightLabel = core::getText(kBackLabel);
        if (updateSquadScreen(1) == 0) {
            return;
        }
        break;
    default:
        return;
    }
    // The next screen compares with the set-up as its own visit finds it (see the team hub's).
    block->tacticsSnapshotTaken = 0;
    setMenuState(kHub);
}

void updateResultPages() {
    GameStatics* const block = s();
    block->softKeyLeftLabel = core::getText(kCloseLabel);
    block->softKeyRightLabel = core::getText(kBackLabel);
    core::managementServices().paintDetailPages();
    const jint start = block->screenCounter;
    block->screenCounter = core::informationScreenServices().cycleValueByKeys(
        kKeyLeft, kKeyRight, block->screenCounter, kPages, 1);
    block->selectorWidth = kPageValueWidth;
    block->screenCounter = core::touchArrowSelect(kPageArrowLeft, kPageArrowRight, kPageArrowY,
                                                  block->screenCounter, kPages, true);
    // For example, moving from page 0 to page 1, or wrapping from 0 to 2, sets the mark. Landing
    // on page 0 does not.
    if (block->screenCounter != start && (block->screenCounter == 1 || block->screenCounter == 2)) {
        block->resultPageMark = kPageMark;
    }
    // The back key leaves the full-time pages as their close key does: the result is booked once.
    if (!core::isKeyPressed(kKeySelect) && !core::isKeyPressed(kKeyBack)) {
        return;
    }
    // The booking closes the day: the rest of the day's matches are played with it.
    core::menuServices().closeMatchDay();
    // The gate message is posted only for home matches, with the parameter enterMatch stored (0
    // when no gate was booked).
    if (block->userAtHome != 0) {
        club::postInboxMessage(kFixtureMessage, block->fixtureMessageParam, -1, -1, -1, -1, -1, -1, -1, -1,
                               -1, -1, -1);
    }
    // The booking enters no table screen while the result closes; the pages still close, to the
    // screen the booking would have entered, so that no second select books the match again.
    if (block->menuState == kResultPages) {
        setMenuState(block->resultTableMode != 0 ? kResultsTable : kDayAdvance);
    }
}

} // namespace

// Every state other than the hub, the squad warning and the result pages falls to
// updateTeamScreen.
void updateMenu256() {
    const jint state = s()->menuState;
    switch (state) {
    case kHub:
        updateHub();
        break;
    case kSquadWarning:
        updateSquadWarning();
        break;
    case kResultPages:
        updateResultPages();
        break;
    default:
        updateTeamScreen(state);
        break;
    }
}

void checkSquadAvailability() {
    GameStatics* const block = s();
    jint filled = 0;
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint id = userSlotId(slot);
        // Filled counts slots that are neither empty nor flagged. It bounds the walk over plan
        // entries that follows.
        if (id != kEmptySlot && (id & kFlaggedSlot) == 0) {
            ++filled;
        }
    }
    // The walk covers the entries counted at its start; the unavailable members are counted apart
    // so that counting them cannot shorten it.
    const ByteArray* const plan = block->selectionTable;
    const jint competition = block->competitionType;
    jint unavailable = 0;
    for (jint e = 0; e < filled; ++e) {
        const jint at = kPlanEntries + e * kPlanEntryBytes;
        if (!core::holds(plan, at, kPlanEntryBytes)) {
            break;
        }
        const jint id = core::readShortBE(plan, at) & 0xFFFF;
        if ((id & kFlaggedSlot) != 0) {
            continue;
        }
        // Suspension applies only to competitions 1..3. Any other type never suspends.
        const bool suspended =
            competition >= 1 && competition <= 3 && (*plan)[at + kPlanSuspension + competition] < 0;
        const jint fitnessAt = id * kPlayerRecordBytes + kFitnessByte;
        // The id is checked against playerCount before its record byte is read.
        const bool unfit = id < block->playerCount && core::holds(block->playerRecords, fitnessAt, 1) &&
                           ((*block->playerRecords)[fitnessAt] & 0xF0) > kUnfitLevel;
        if (suspended || unfit) {
            ++unavailable;
        }
    }
    // Example: 16 filled with 3 unavailable leaves 13, so the squad can field. With 6 unavailable
    // it leaves 10, below 11, so it cannot.
    block->squadCanField = filled - unavailable >= kStarters ? 1 : 0;
}

// Besides the answer, a hit records squadWarningKind 0 for the warning screen.
jboolean hasUnfitStarter() {
    for (jint i = 0; i < kStarters; ++i) {
        if (starterRecordByte(i, kStatusByte) > kUnfitStatus) {
            s()->squadWarningKind = kUnfitWarning;
            return 1;
        }
    }
    return 0;
}

jboolean hasSuspendedStarter(const jint competition) {
    if (competition < 1 || competition > 3) {
        return 0;
    }
    const ByteArray* const lineup = sideRow(s()->lineup, 0);
    for (jint i = 0; i < kStarters; ++i) {
        if (lineup == nullptr || !lineup->inBounds(i)) {
            break;
        }
        // The lineup byte is a squad slot. Its id from the team record then locates the player's
        // plan entry.
        const jint at = planEntryOf(userSlotId((*lineup)[i] & 0xFF));
        if (at >= 0 && (*s()->selectionTable)[at + kPlanSuspension + competition] < 0) {
            s()->squadWarningKind = kSuspendedWarning;
            return 1;
        }
    }
    return 0;
}

jboolean hasTiredStarters() {
    jint tired = 0;
    for (jint i = 0; i < kStarters; ++i) {
        // The counter rises only on tired starters, and the walk returns at the second one.
        if (starterRecordByte(i, kTirednessByte) > kTired && ++tired >= kTiredStartersWarned) {
            s()->squadWarningKind = kTiredWarning;
            return 1;
        }
    }
    return 0;
}

void paintHubBackdrop() {
    GameStatics* const block = s();
    paintFrame(block->backgroundSprite, 0, 0, 0);
    // The figure is painted only when it has a sprite and graphics, but it is updated on every
    // frame regardless.
    if (sprites::ASpriteInstance* const figure = block->transitionSprite) {
        if (figure->sprite != nullptr && block->currentGraphics != nullptr) {
            figure->paintAt(block->currentGraphics);
        }
        figure->update();
    }
}

jboolean leaveHubToHome() {
    GameStatics* const block = s();
    // Back is ignored while a confirm is counting down. kIdle and 0 both allow leaving.
    if (block->hubDelay > 0 || !core::isKeyPressed(kKeyBack)) {
        return 0;
    }
    if (sprites::ASpriteInstance* const figure = block->transitionSprite) {
        // The figure switches to its animation toward the home screen as the state changes.
        figure->setAnim(kToHome);
    }
    setMenuState(kHome);
    return 1;
}

void commitLineupOrder() {
    GameStatics* const block = s();
    const jint count = squadSize();
    ByteArray* const lineup = sideRow(block->lineup, 0);
    runtime::ShortArray* const slots = runtime::newShortArray(kSquadSlots);
    // Slot ids are captured in the current line-up order. A lineup position that is missing reads
    // slot -1, giving 0xFFFF, which is stored as the short -1.
    for (jint i = 0; i < count; ++i) {
        (*slots)[i] =
            runtime::i2s(userSlotId(lineup != nullptr && lineup->inBounds(i) ? (*lineup)[i] & 0xFF : -1));
    }
    // All three side-0 tables are reset to the identity order, since the record is about to hold
    // the players in that order. Example: lineup [4,0,2] writes ids of slots 4, 0, 2 as slots 0,
    // 1, 2, and lineup becomes [0,1,2].
    for (runtime::ObjectArray* const table :
         {block->squadSlotOfPlayer.get(), block->lineupAtKickOff.get(), block->lineup.get()}) {
        ByteArray* const row = sideRow(table, 0);
        for (jint i = 0; row != nullptr && i < count && i < row->length; ++i) {
            (*row)[i] = static_cast<jbyte>(i);
        }
    }
    // The shared write buffer points at the user's team record for the writes below.
    // setUpMatchSide runs before the buffer is cleared.
    block->writeBuffer = block->teamRecords;
    block->writePos = block->userTeam * kTeamRecordBytes;
    for (jint i = 0; i < count; ++i) {
        core::writeShortBE((*slots)[i]);
    }
    // The side is rebuilt from the rewritten record, so the match side follows the new order.
    match::setUpMatchSide(0, block->userTeam);
    block->writeBuffer = nullptr;
    block->writePos = 0;
}

} // namespace game::menus
