// The team and staff menu (see TeamStaffMenu.h).
#include "game/screens/menus/squad/TeamStaffMenu.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/SavedTactics.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/screens/menus/matchday/PreMatchMenu.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/screens/menus/squad/TrainingScreen.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/ASprite.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

using core::formatWithValue;
using core::formatWithTwoValues;

namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeySelect;
using core::kKeyUp;
using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// Menu states.
constexpr jint kTeamHub = 512;
constexpr jint kSquad = core::kMenuTeamHub;
constexpr jint kFormationChoice = 514;
constexpr jint kTeamSettings = 515;
constexpr jint kPlayerSettings = 516;
constexpr jint kFormationEditor = 518;
constexpr jint kStaffHub = 520;
constexpr jint kTraining = 521;
constexpr jint kCoachList = 522;
constexpr jint kHiring = 523;
constexpr jint kUpgrade = 524;
constexpr jint kLeagueTable = 2051;

// The hubs.
struct Hub {
    jint entries;
    jint firstText;
    jint titleBase;
    jint layout;
};
// The team hub has 6 tabs: texts 529..534, titles 1021..1026 and row top listRowTops[5]. The staff
// hub has 4 tabs: texts 845..848, titles 1048..1051 and listRowTops[3].
constexpr Hub kTeamHubLayout = {6, 529, 1021, 5};
constexpr Hub kStaffHubLayout = {4, 845, 1048, 3};
// The hub acts kDelayFrames frames after fire, then returns hubDelay to kIdle.
constexpr jint kDelayFrames = 8;
constexpr jint kIdle = -1;
constexpr jint kHubTitle = 967;
constexpr jint kTitleJoin = 125; // constant string
constexpr jint kTouchX = 12;
constexpr jint kTouchWidth = 456;
// The touch band starts at top - 7 - (pitch - 34) / 2. A pitch of 34 gives top - 7, and a pitch of
// 44 gives top - 12.
constexpr jint kTouchRowLift = 7;
constexpr jint kTouchRowBase = 34;

// The formation choice list: three formations a row, 11 rows a page.
constexpr jint kFormationRecordBytes = 67;
constexpr jint kFormationsPerRow = 3;
constexpr jint kFormationPage = 11;

// The club plan: training flags, hired and dismissed coaches.
constexpr jint kTrainingFlags = 12;
constexpr jint kCoachFlags = 11; // the coach records' flags enable types 0..10; 11 never
constexpr jint kHiredSlots = 588;
constexpr jint kStaffSlots = 4;
constexpr jint kDismissedSlots = 789;
constexpr jint kDismissedKept = 3;
constexpr jint kNoCoach = -1;
// A coach record is 18 bytes: byte 5 is the monthly wage and bytes 7..17 are the flags for types
// 0..10.
constexpr jint kCoachRecordBytes = 18;
constexpr jint kCoachWage = 5;
constexpr jint kCoachFlagBytes = 7;
// A training choice whose type is no longer enabled becomes 11. Type 12 is never replaced.
constexpr jint kNoTraining = 11;
constexpr jint kSpecialTraining = 12;
constexpr jint kSettingsCounterStep = 60;
constexpr jint kChoices = 3;

// Texts.
constexpr jint kDismissQuestion = 288;
constexpr jint kStaffFull = 290;
constexpr jint kUnaffordable = 291;
constexpr jint kHireQuestion = 292;
constexpr jint kHireNotice = 500;
constexpr jint kHireNoticeRole = 499;
constexpr jint kHireWages = 760;
constexpr jint kHireLabel = 952;
constexpr jint kBackLabel = 171;
constexpr jint kEmpty = 1; // constant strings
constexpr jint kJoin = 124;
constexpr jint kWageMarker = 199;
constexpr jint kRoomMarker = 200;
constexpr jint kRoleMarker = 201;
constexpr jint kNameMarker = 202;
constexpr jint kCandidateMarker = 212;
// Wages are monthly; this factor turns them into the yearly figures in the hire question.
constexpr jint kMonths = 12;

// The hired coaches' rows as the staff list draws them (names from y 128, 34 apart, left of the
// chosen coach's details): only a touch on one of them acts on the list.
constexpr jint kCoachRowsX = 12;
constexpr jint kCoachRowsTop = 119;
constexpr jint kCoachRowsWidth = 206;
constexpr jint kCoachRowPitch = 34;
constexpr jint kCoachRowsShown = 11;

// The candidate list and the questions' buttons.
constexpr jint kCandidateRowsShown = 4;
constexpr jint kCandidateY = 124;
constexpr jint kCandidateRowHeight = 44;
constexpr jint kOneButton = management::kOneButtonBox;
constexpr jint kTwoButtons = management::kTwoButtonBox;
constexpr jint kOkButtonX = management::kBoxOneButtonX;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Bytes are signed, so an empty slot (0xFF) reads as -1. An index out of range, or a missing plan,
// also reads as -1, which means empty.
jint planByte(const jint at) {
    const ByteArray* const plan = s()->selectionTable;
    return plan != nullptr && plan->inBounds(at) ? (*plan)[at] : kNoCoach;
}

// Writes outside the plan, or with no plan, are ignored.
void setPlanByte(const jint at, const jint value) {
    ByteArray* const plan = s()->selectionTable;
    if (plan != nullptr && plan->inBounds(at)) {
        (*plan)[at] = static_cast<jbyte>(value);
    }
}

// Reads 0 for a negative coach, an offset past the 18-byte record, or missing records. Such a
// coach therefore has no wage and no flags.
jint coachByte(const jint coach, const jint b) {
    const ByteArray* const records = s()->setUpRecords;
    const jint at = coach * kCoachRecordBytes + b;
    return coach >= 0 && b < kCoachRecordBytes && records != nullptr && records->inBounds(at) ? (*records)[at]
                                                                                              : 0;
}

// Counts the four hired slots that are not -1, wherever the gaps are.
jint hiredCount() {
    jint count = 0;
    for (jint k = 0; k < kStaffSlots; ++k) {
        count += planByte(kHiredSlots + k) != kNoCoach ? 1 : 0;
    }
    return count;
}

// The first of count plan bytes from `first` that holds value, -1 when none does.
jint findPlanByte(const jint first, const jint count, const jint value) {
    // Searching for kNoCoach finds the first empty place.
    for (jint k = 0; k < count; ++k) {
        if (planByte(first + k) == value) {
            return first + k;
        }
    }
    return -1;
}

jint formationCount() {
    return s()->formationTableLength / kFormationRecordBytes;
}

void openFormationChoice() {
    GameStatics* const block = s();
    setMenuState(kFormationChoice);
    const jint index = block->formationIndex;
    // With formationPageMode not -1 the row is index % 3, otherwise index / 3. For example, index
    // 7 gives 1 or 2.
    block->selectedRow =
        block->formationPageMode != -1 ? index % kFormationsPerRow : index / kFormationsPerRow;
    // The window is moved only when the index lies past the last full page. For example, with 20
    // formations and index 15 the offset becomes 9. Otherwise rowOffset keeps its old value.
    const jint lastFirst = formationCount() - kFormationPage;
    if (lastFirst < index) {
        // A list shorter than a page starts at its top.
        block->rowOffset = std::max(lastFirst, 0);
    }
}

void openLeagueTable() {
    GameStatics* const block = s();
    // The pairings, the day schedule and the copy of the user league's teams are all built before
    // the user's place is searched in competitionTeams.
    season::buildRoundPairings(1, 1);
    season::buildDaySchedule(0, block->userLeague, 1, 0);
    season::copyLeagueTeams(block->competitionTeams, block->userLeague, 0);
    // The place stays -1 when the user's team is not in the copied list, or when there is no list.
    block->userTablePosition = -1;
    const runtime::ShortArray* const table = block->competitionTeams;
    for (jint i = 0; table != nullptr && i < table->length; ++i) {
        if ((*table)[i] == block->userTeam) {
            block->userTablePosition = i;
            break;
        }
    }
    setMenuState(kLeagueTable);
}

void actOnTeamEntry(const jint entry) {
    GameStatics* const block = s();
    switch (entry) {
    case 0:
        // The squad always opens on its first page.
        block->squadPage = 0;
        setMenuState(kSquad);
        break;
    case 1:
        openFormationChoice();
        break;
    case 2:
        // The editor needs the entry queue built before it opens. updateTeamScreen releases the
        // queue when the editor closes.
        initEntryQueue();
        setMenuState(kFormationEditor);
        break;
    case 3:
        setMenuState(kTeamSettings);
        break;
    case 4:
        setMenuState(kPlayerSettings);
        break;
    case 5:
        openLeagueTable();
        break;
    default:
        runtime::log("updateMenu512: team hub entry %d acts on nothing", entry);
        break;
    }
}

void actOnStaffEntry(const jint entry) {
    switch (entry) {
    case 0:
        setMenuState(kHiring);
        break;
    case 1:
        // Both training and the coach list read the squad settings, which dismissCoach changes and
        // saves.
        loadSquadSettings();
        setMenuState(kTraining);
        // setupChanged is cleared only after the state change, so the training screen starts with
        // no change recorded.
        s()->setupChanged = 0;
        break;
    case 2:
        loadSquadSettings();
        setMenuState(kCoachList);
        break;
    case 3:
        setMenuState(kUpgrade);
        break;
    default:
        runtime::log("updateMenu512: staff hub entry %d acts on nothing", entry);
        break;
    }
}

String* hubTitle(const Hub& hub) {
    const jint selection = s()->menuSelection;
    // With nothing highlighted the title is text 967 alone. Otherwise it is the entry's own title
    // text, constant 125, then text 967.
    if (selection < 0) {
        return core::getText(kHubTitle);
    }
    return joinTexts({core::getText(hub.titleBase + selection), runtime::getConstantString(kTitleJoin),
                      core::getText(kHubTitle)});
}

void updateHub(const bool staff) {
    GameStatics* const block = s();
    const Hub& hub = staff ? kStaffHubLayout : kTeamHubLayout;
    runtime::IntArray* const marks = staff ? block->staffHubEntryMarks.get() : block->teamHubEntryMarks.get();
    // The countdown steps down at the top of the frame. Fire on frame f sets it to 8, and frame f
    // + 8 reaches 0 and acts, unless fire is held then, which restarts it.
    if (block->hubDelay > 0) {
        --block->hubDelay;
    }
    paintHubBackdrop();
    core::managementServices().paintTabList(hub.firstText, hub.entries, -1, buildEntryMask(marks));
    core::managementServices().updateHintPopup(hubTitle(hub));
    block->menuSelection = core::informationScreenServices().cycleValueByKeys(
        kKeyUp, kKeyDown, block->menuSelection, hub.entries, 1);
    const jint height = block->listRowPitch;
    const runtime::IntArray* const tops = block->listRowTops;
    const jint top = tops != nullptr && tops->inBounds(hub.layout) ? (*tops)[hub.layout] : 0;
    block->touchListHit = core::informationScreenServices().listRowAtPointerSimple(
        kTouchX, top - kTouchRowLift - (height - kTouchRowBase) / 2, kTouchWidth, height, height, hub.entries,
        1);
    // A touch on a different tab moves the highlight. If the same touch is released on a tab, the
    // delay starts as for fire.
    if (block->touchListHit >= 0 && block->touchListHit != block->menuSelection) {
        block->menuSelection = block->touchListHit;
    }
    if (core::isKeyPressed(kKeyFire) || (block->touchReleased != 0 && block->touchListHit >= 0)) {
        // A delay already counting is not restarted by a further press.
        if (block->hubDelay <= 0) {
            block->hubDelay = kDelayFrames;
        }
    } else if (block->hubDelay == 0) {
        block->hubDelay = kIdle;
        // With no highlight the previously chosen entry is used again.
        if (block->menuSelection >= 0) {
            block->hubChosenEntry = block->menuSelection;
        }
        const jint entry = block->hubChosenEntry;
        if (staff) {
            actOnStaffEntry(entry);
        } else {
            actOnTeamEntry(entry);
        }
        // The entry's mark is cleared after acting, so buildEntryMask stops flagging it.
        if (marks != nullptr && marks->inBounds(entry)) {
            (*marks)[entry] = 0;
        }
        // On the frame the hub acts it does not also check for leaving to home.
        return;
    }
    // The staff sprite is unloaded only when leaving the staff hub. The team hub keeps whatever is
    // loaded.
    if (leaveHubToHome() && staff && block->staffSprite != nullptr) {
        block->staffSprite->unload();
        block->staffSprite = nullptr;
    }
}

void updateTeamScreen(const jint state) {
    GameStatics* const block = s();
    core::ManagementServices& screens = core::managementServices();
    switch (state) {
    case kSquad:
        // Each sub-screen returns 0 while it is still open. A nonzero result means it has closed
        // this frame.
        if (updateSquadScreen(0) == 0) {
            return;
        }
        // The line-up order is committed before a pending menu state is applied. Only when none is
        // pending does the screen fall back to the team hub.
        commitLineupOrder();
        block->tacticsSnapshotTaken = 0;
        if (!core::menuStateServices().applyPendingMenuState()) {
            block->rightSoftKeyTaken = 1;
            setMenuState(kTeamHub);
        }
        return;
    case kFormationChoice:
        if (screens.updateSquadPicker(0) == 0) {
            return;
        }
        block->rightSoftKeyTaken = 1;
        // Leaving the formation choice writes all four tactics sections, not only its own.
        for (const jint section : {kFormationChoice, kFormationEditor, kTeamSettings, kPlayerSettings}) {
            resources::writeTacticsToRecord(section);
        }
        break;
    case kTeamSettings:
    case kPlayerSettings:
        if ((state == kTeamSettings ? screens.updateSquadGrid(0) : screens.updateSquadList(0)) == 0) {
            return;
        }
        resources::writeTacticsToRecord(state);
        block->rightSoftKeyTaken = 1;
        break;
    case kFormationEditor:
        if (updateFormationEditor() == 0) {
            return;
        }
        // The entry queue built in actOnTeamEntry is released once the editor closes.
        block->entryQueue = nullptr;
        block->rightSoftKeyTaken = 1;
        resources::writeTacticsToRecord(kFormationEditor);
        break;
    default:
        return;
    }
    // The next screen compares with the set-up as its own visit finds it: a backup kept from an
    // earlier visit (or a match's squad screen) would show changes the user did not make. The
    // squad screen above releases it too.
    block->tacticsSnapshotTaken = 0;
    setMenuState(kTeamHub);
}

// Packs the hired coaches into squadList in slot order, skipping empty slots. For example, slots
// 3, -1, 7, -1 give the list 3, 7 with a count of 2.
void rebuildCoachList() {
    GameStatics* const block = s();
    block->squadListCount = 0;
    runtime::IntArray* const list = block->squadList;
    for (jint k = 0; k < kStaffSlots && list != nullptr; ++k) {
        const jint coach = planByte(kHiredSlots + k);
        if (coach != kNoCoach && list->inBounds(block->squadListCount)) {
            (*list)[block->squadListCount++] = coach;
        }
    }
}

void updateCoachList() {
    GameStatics* const block = s();
    // The search list is drawn and updated first. Its result says whether the highlighted row can
    // be chosen.
    const jint choosable = core::informationScreenServices().updatePlayerSearchList(0);
    if (block->popupActive == 0) {
        // A touch elsewhere, on the back key say, is no touch on a row: two of them asked to
        // dismiss the highlighted coach.
        const jint touched = core::informationScreenServices().listRowAtPointerSimple(
            kCoachRowsX, kCoachRowsTop, kCoachRowsWidth, kCoachRowPitch, kCoachRowPitch,
            std::min(block->squadListCount - block->rowScroll, kCoachRowsShown), 1);
        const bool released = block->touchReleased != 0 && touched >= 0;
        if (released) {
            block->menuSelection = block->rowScroll + touched;
        }
        // The first release on a new row only records it in lastTouchedRow. A second release on
        // the same row opens the dismissal question.
        if (released && block->menuSelection != block->lastTouchedRow) {
            block->lastTouchedRow = block->menuSelection;
        } else if ((core::isKeyPressed(kKeyFire) || released) && block->squadListCount >= 1 &&
                   choosable != 0 && block->squadList != nullptr &&
                   block->squadList->inBounds(block->menuSelection)) {
            block->chosenListEntry = (*block->squadList)[block->menuSelection];
            block->popupActive = 1;
        } else if (core::isKeyPressed(kKeyBack)) {
            // Also with no coach listed: the screen must not trap the player.
            setMenuState(kStaffHub);
            // Selection 2 is the coach list's own entry in the staff hub.
            block->menuSelection = 2;
        }
        return;
    }
    core::managementServices().paintMessageBoxSimple(core::getText(kDismissQuestion), -1, kTwoButtons, 1);
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return;
    }
    if (answer == 0) {
        // A confirmed dismissal also sets menuChoice and resets the highlight. Either answer
        // closes the question.
        dismissCoach(block->chosenListEntry);
        block->menuChoice = 1;
        core::resetHighlight();
    }
    block->popupActive = 0;
}

String* textOr(String* const text) {
    return text != nullptr ? text : runtime::getConstantString(kEmpty);
}

String* hireQuestion(const jint wage) {
    GameStatics* const block = s();
    // The yearly wage bill is rounded down to tens when positive. For example, 1234 a month gives
    // 14808, so 14800 is committed.
    const jint yearly = block->userWageTotal * kMonths;
    const jint committed = yearly > 0 ? yearly / 10 * 10 : yearly;
    core::InformationScreenServices& texts = core::informationScreenServices();
    String* const who =
        formatWithValue(core::getText(kHireQuestion), runtime::getConstantString(kCandidateMarker),
                        textOr(block->selectedRecordName));
    // Marker 199 becomes the coach's yearly wage. Marker 200 becomes the team's field 60 times 12,
    // minus the committed bill.
    String* const wages =
        formatWithTwoValues(core::getText(kHireWages), runtime::getConstantString(kWageMarker),
                            texts.formatMoney(wage * kMonths), runtime::getConstantString(kRoomMarker),
                            texts.formatMoney(club::getTeamField60(block->userTeam) * kMonths - committed));
    return joinTexts({who, runtime::getConstantString(kJoin), wages});
}

bool okButtonReleased() {
    // Uses the one-button box's button, at touchListRow's y, and counts only on a release inside
    // it.
    return s()->touchReleased != 0 &&
           info::pointerInRectWithSound(kOkButtonX, s()->touchListRow, kButtonWidth, kButtonHeight);
}

void updateHireQuestion() {
    GameStatics* const block = s();
    const jint coach = block->chosenListEntry;
    const jint wage = coachByte(coach, kCoachWage);
    // The hired count is the snapshot taken when the question opened. A full staff is reported
    // before an unaffordable wage.
    const bool full = block->staffHiredCount >= kStaffSlots;
    // The wage must be strictly below the team's wage room, so a wage equal to the room is
    // refused.
    const bool affordable = wage < club::getTeamWageRoom(block->userTeam);
    String* text = nullptr;
    if (full) {
        text = core::getText(kStaffFull);
    } else if (!affordable) {
        text = core::getText(kUnaffordable);
    } else {
        text = hireQuestion(wage);
    }
    const bool question = !full && affordable;
    core::managementServices().paintMessageBoxSimple(text, -1, question ? kTwoButtons : kOneButton, 1);
    jint answer = -1;
    if (question) {
        answer = answerTwoButtonQuestion(kKeyFire);
    } else if (core::isKeyPressed(kKeyFire) || okButtonReleased()) {
        answer = 0;
        block->questionTouched = 0;
    }
    if (answer < 0) {
        return;
    }
    // Only a yes to the real question hires. It also queues the hire notice for the following
    // frames.
    if (question && answer == 0) {
        hireCoach(coach);
        block->staffMessagePending = 1;
    }
    block->popupActive = 0;
    block->menuChoice = 1;
}

void updateHiring() {
    GameStatics* const block = s();
    // While the talk result is open the left soft key is blank.
    block->softKeyLeftLabel =
        block->talkResultOpen != 0 ? runtime::getConstantString(kEmpty) : core::getText(kHireLabel);
    block->softKeyRightLabel = core::getText(kBackLabel);
    // The question and the notices over the list keep its selection, which the question names.
    block->searchNoticeOpen =
        block->popupActive != 0 || block->staffMessagePending != 0 || block->talkResultOpen != 0 ? 1 : 0;
    core::informationScreenServices().paintPlayerDetailScreen();
    if (block->popupActive != 0) {
        updateHireQuestion();
        return;
    }
    if (block->staffMessagePending != 0) {
        // Marker 201 in text 500 becomes text 499, and marker 202 then becomes the candidate's
        // name.
        String* const role =
            formatWithValue(core::getText(kHireNotice), runtime::getConstantString(kRoleMarker),
                            core::getText(kHireNoticeRole));
        core::managementServices().paintMessageBoxSimple(
            formatWithValue(role, runtime::getConstantString(kNameMarker), textOr(block->selectedRecordName)),
            -1, kOneButton, 1);
        // Closing the notice returns the selection to the top and runs collectFreeIds.
        if (core::isKeyPressed(kKeyFire) || okButtonReleased()) {
            block->menuSelection = 0;
            block->staffOfferFlag = 0;
            season::collectFreeIds();
            block->staffMessagePending = 0;
        }
        return;
    }
    if (block->talkResultOpen == 0) {
        if (block->squadListCount > 0) {
            const runtime::ByteArray* const heights = block->fontLineHeights;
            const runtime::ByteArray* const leading = block->fontLeading;
            const jint a = heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
            const jint b = leading != nullptr && leading->length > 0 ? (*leading)[0] : 0;
            // The band's top is 124 - ((44 - a + b) >> 1). For example, with a line height of 20
            // and leading of 2 it is 124 - 13 = 111.
            block->touchListHit = core::informationScreenServices().listRowAtPointerSimple(
                kTouchX, kCandidateY - ((kCandidateRowHeight - a + b) >> 1), kTouchWidth, kCandidateRowHeight,
                kCandidateRowHeight, std::min(block->squadListCount, kCandidateRowsShown), 1);
            // The touched row counts from the list's window.
            const jint touched = block->touchListHit >= 0 ? block->rowScroll + block->touchListHit : -1;
            // A touch on another row only moves the highlight. A press on a row, or select, then
            // opens the question for it.
            if (touched >= 0 && touched != block->menuSelection) {
                block->menuSelection = touched;
                return;
            }
            if ((core::isKeyPressed(kKeySelect) ||
                 (block->touchListHit >= 0 && block->touchPressedNow != 0)) &&
                block->squadList != nullptr && block->squadList->inBounds(block->menuSelection)) {
                block->chosenListEntry = (*block->squadList)[block->menuSelection];
                block->popupActive = 1;
                // The hired count is taken when the question opens and is reused by
                // updateHireQuestion each frame.
                block->staffHiredCount = hiredCount();
                return;
            }
        }
        // Also with no candidate listed: the screen must not trap the player.
        if (core::isKeyPressed(kKeyBack)) {
            setMenuState(kStaffHub);
            block->menuSelection = 0;
            // The hiring's labels are its own: the staff hub's other screens show their defaults.
            block->softKeyLeftLabel = nullptr;
            block->softKeyRightLabel = nullptr;
        }
        return;
    }
    // While the talk result is open only back acts, and it closes the result.
    if (core::isKeyPressed(kKeyBack)) {
        block->talkResultOpen = 0;
    }
}

} // namespace

void updateMenu512() {
    const jint state = s()->menuState;
    switch (state) {
    case kTeamHub:
        updateHub(false);
        break;
    case kStaffHub:
        updateHub(true);
        break;
    case kTraining:
        updateMenu65536();
        break;
    case kCoachList:
        updateCoachList();
        break;
    case kHiring:
        updateHiring();
        break;
    case kUpgrade:
        core::informationScreenServices().updateUpgradeScreen();
        break;
    default:
        // Every other state goes to updateTeamScreen, which ignores states it does not know.
        updateTeamScreen(state);
        break;
    }
}

void dismissCoach(const jint coach) {
    GameStatics* const block = s();
    // Only a coach still hired is removed. His number then goes into the first free one of the
    // three dismissed places, and it is dropped when all three are taken.
    const jint hired = findPlanByte(kHiredSlots, kStaffSlots, coach);
    if (hired >= 0) {
        setPlanByte(hired, kNoCoach);
        const jint free = findPlanByte(kDismissedSlots, kDismissedKept, kNoCoach);
        if (free >= 0) {
            setPlanByte(free, coach);
        }
    }
    block->menuSelection = 0;
    rebuildCoachList();
    // Whether or not he was still hired, the flags follow the coaches who are.
    for (jint type = 0; type < kTrainingFlags; ++type) {
        bool enabled = false;
        // Flag 11 never gets past the type < kCoachFlags test, so it is always written as 0.
        for (jint k = 0; k < kStaffSlots && type < kCoachFlags; ++k) {
            const jint other = planByte(kHiredSlots + k);
            // A flag stays on while any other hired coach's record enables that type.
            enabled = enabled || (other != kNoCoach && coachByte(other, kCoachFlagBytes + type) == 1);
        }
        setPlanByte(type, enabled ? 1 : 0);
    }
    const runtime::ObjectArray* const rows = block->slotSettings;
    for (jint r = 0; rows != nullptr && r < rows->length; ++r) {
        auto* const row = static_cast<ByteArray*>((*rows)[r]);
        for (jint k = 0; row != nullptr && k < kChoices && k < row->length; ++k) {
            const jint type = (*row)[k];
            // Choices of now-disabled types become 11. For example, {3, 12, 5} with flag 5 off
            // becomes {3, 12, 11}.
            if (type != kSpecialTraining && type >= 0 && type < kTrainingFlags && planByte(type) == 0) {
                (*row)[k] = kNoTraining;
            }
        }
    }
    // The counter is stepped and the settings are saved after every dismissal, even one that
    // removed nobody.
    block->slotSettingsCounter += kSettingsCounterStep;
    saveSquadSettings();
}

void hireCoach(const jint coach) {
    GameStatics* const block = s();
    // A hire fills the first empty slot and adds the coach's monthly wage to userWageTotal.
    const jint free = findPlanByte(kHiredSlots, kStaffSlots, kNoCoach);
    if (free < 0) {
        runtime::log("hireCoach: no free staff slot for coach %d", coach);
        return;
    }
    setPlanByte(free, coach);
    block->userWageTotal += coachByte(coach, kCoachWage);
    // Hiring only turns flags on. Flags already set stay set whatever this coach's record says.
    for (jint type = 0; type < kCoachFlags; ++type) {
        if (planByte(type) != 1 && coachByte(coach, kCoachFlagBytes + type) == 1) {
            setPlanByte(type, 1);
        }
    }
}

} // namespace game::menus
