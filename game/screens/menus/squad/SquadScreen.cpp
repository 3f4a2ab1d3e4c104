// The squad screen (see SquadScreen.h).
#include "game/screens/menus/squad/SquadScreen.h"

#include <algorithm>
#include <initializer_list>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/FrameServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/CPlayer.h"
#include "game/match/team/LineupSwap.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/screens/menus/squad/PlayerActionsMenu.h"
#include "game/screens/menus/squad/PlayerInfoPages.h"
#include "game/screens/menus/squad/SquadTable.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/CompetitionRecords.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/Service.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::jint;
using runtime::String;

// The menu states the screen runs in, and the one it opens.
constexpr jint kStateFrontSquad = 52;
constexpr jint kStatePlayerView = 53;
constexpr jint kStateSeasonReset = 68;
constexpr jint kStateSeasonList = 72;
constexpr jint kStateTeam = 257;
constexpr jint kStateOpponent = 262;
constexpr jint kStateLineup = core::kMenuTeamHub;
constexpr jint kStateTransfers = 1025;
constexpr jint kStateShortlist = 1033;
constexpr jint kStateScoutFinds = 1035;
constexpr jint kStateTraining = 65536;
constexpr jint kStateSquadOpponent = 1048580;
constexpr jint kStateSquadTable = 1048586;
constexpr jint kStateSquadRelease = 1048596;
constexpr jint kStateSquadContracts = 1048597;
constexpr jint kStateMatchDay = 8388615;
constexpr jint kStateMatchOpponent = 8388618;
constexpr jint kStatePlayerActions = 0x20000;

// Keys.
using core::kKeyFire;
using core::kKeyLeftSoft;
using core::kKeyStar;
using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
constexpr jint kKeyAutoPick = kKeyStar;
using core::kKeyBack;
constexpr jint kKeyAccept = kKeyLeftSoft;
constexpr jint kKeyConfirm = kKeyFire | kKeyLeftSoft;

// The table: eleven rows of 34 pixels from y 124, touched between x 20 and 194; the scroll
// arrows above and below it.
constexpr jint kPageRows = 11;
constexpr jint kRowX = 20;
constexpr jint kRowY = 124;
constexpr jint kRowWidth = 174;
constexpr jint kRowHeight = 34;
constexpr jint kScrollArrowX = 70;
constexpr jint kScrollUpY = 40;
constexpr jint kScrollDownY = 500;
constexpr jint kArrowSize = 80;
// The middle of the list's rows (x 20 to 194): the bar is drawn from it into the gap right of them,
// clear of the names and of the attributes.
constexpr jint kScrollBarX = 107;
constexpr jint kScrollBarY = 310;
constexpr jint kScrollBarLength = 190;
constexpr jint kPickHighlightFrames = 32;

// The page header: the arrows' touch squares, the arrows and the page counter.
constexpr jint kPageArrowY = 634;
constexpr jint kPreviousPageX = 140;
constexpr jint kNextPageX = 260;
constexpr jint kPageArrowsX = 240;
constexpr jint kPageArrowsY = 650;
constexpr jint kPageArrowsSpan = 120;
constexpr jint kPageLabelX = 243;
constexpr jint kPages = 7;
constexpr jint kMatchPages = 5;
constexpr jint kMatchDayPagesLess = 2;
constexpr jint kFirstListPage = 1;
constexpr jint kLastPage = 6;

// The soft-key buttons: the auto-pick button, and the button row's own bits.
constexpr jint kAutoPickButton = 4;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kPageOf = 97;
constexpr jint kSpace = 124;
constexpr jint kJoin = 125;
constexpr jint kKeepQuestion = 413;
constexpr jint kNoStaffNotice = 880;
constexpr jint kMatchStartedText = 728;
constexpr jint kUnavailableText = 860;
constexpr jint kLeftLabelRelease = 169;
constexpr jint kLeftLabelSeasonList = 433;
constexpr jint kLeftLabelAccept = 362;
constexpr jint kSelectLabel = 169;
constexpr jint kRightLabel = 171;
constexpr jint kGuideSteps = 6;
constexpr jint kSwapHint = 963;
constexpr jint kInjuredText = 384;
constexpr jint kNameJoin = 181; // constant string ": "

// Message box modes: one button, two buttons.
constexpr jint kOneButton = management::kOneButtonBox;
constexpr jint kTwoButtons = management::kTwoButtonBox;
// The one-button notice's button.
constexpr jint kNoticeButtonX = management::kBoxOneButtonX;
constexpr jint kNoticeButtonWidth = management::kBoxButtonWidth;
constexpr jint kNoticeButtonHeight = management::kBoxButtonHeight;

// Match records: the status byte, and statuses above this one are not fit to play.
constexpr jint kMatchStatus = 4;
constexpr jint kFitStatuses = 4;
constexpr jint kStarters = 11;
constexpr jint kMatchPeriodsPlayed = 4;

bool in(const jint state, std::initializer_list<jint> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

String* text(const jint id) {
    String* const found = core::getText(id);
    return found != nullptr ? found : constant(kEmpty);
}

void drawText(String* const line, const jint x, const jint y, const jint anchor) {
    sprites::drawFontLine(line, 0, line->length(), x, y, anchor, 0, 0);
}

bool statusFlagClear(const GameStatics* const s) {
    return s->pendingMenuState == 0;
}

bool modeOne() {
    return season::isPendingModeOne() != 0;
}

bool pressedIn(const GameStatics* const s, const jint x, const jint y) {
    return s->touchDown != 0 && core::pointerInRect(x, y, kArrowSize, kArrowSize);
}

bool releasedIn(const GameStatics* const s, const jint x, const jint y) {
    return s->touchReleased != 0 && core::pointerInRect(x, y, kArrowSize, kArrowSize);
}

void paintPageHeader(GameStatics* const s, const jint side) {
    const jint state = s->menuState;
    if (pressedIn(s, kPreviousPageX, kPageArrowY)) {
        s->touchGestureFlags[0] = 1;
    } else if (pressedIn(s, kNextPageX, kPageArrowY)) {
        s->touchGestureFlags[1] = 1;
    }
    sprites::drawValueArrows(kPageArrowsX, kPageArrowsY, kPageArrowsSpan, 1);
    const bool listPages =
        state == kStateScoutFinds || state == kStateShortlist ||
        (side < 0 && (state == kStateSquadTable || state == kStateSeasonList));
    const jint m = listPages ? 1 : 0;
    const jint k = state == kStateMatchDay || state == kStateMatchOpponent ? kMatchDayPagesLess : 0;
    drawText(joinTexts({String::valueOfInt(s->squadPage - m + 1), constant(kPageOf), String::valueOfInt(kPages - k - m)}),
             kPageLabelX, kPageArrowsY, 2);
}

String* guideHint(const GameStatics* const s) {
    String* const tail = s->guideStep < kGuideSteps ? constant(kEmpty) : joinTexts({constant(kJoin), text(1067)});
    return joinTexts({text(971), constant(kJoin), text(1068), tail});
}

// The match-day line-up's hint: how to swap players, after the name of the player the match
// asks to replace when it opened the screen itself. The guide's hints belong to the guide's own
// visit of the line-up, not to a match.
String* matchDayHint(const GameStatics* const s) {
    const match::CPlayer* const leaving = s->calledOffPlayer;
    const jint side = leaving != nullptr && leaving->team != nullptr ? leaving->team->teamIndex : 0;
    String* const name = leaving != nullptr ? management::matchPlayerName(side, leaving->matchSlot) : nullptr;
    if (name == nullptr) {
        return text(kSwapHint);
    }
    return joinTexts({name, constant(kNameJoin), text(kInjuredText), constant(kJoin), text(kSwapHint)});
}

// The hint line of the state; null for none.
String* hintLine(const GameStatics* const s, const bool listMode) {
    const jint state = s->menuState;
    const bool clear = statusFlagClear(s);
    switch (state) {
    case kStateShortlist:
        return clear ? joinTexts({text(986), constant(kSpace), text(393)}) : nullptr;
    case kStateScoutFinds:
        return clear ? joinTexts({text(390), constant(kJoin), text(1090)}) : nullptr;
    case kStateTransfers:
        return text(394);
    case kStateMatchOpponent:
    case kStateOpponent:
    case kStateSquadRelease:
    case kStateSquadContracts:
        return nullptr;
    default:
        break;
    }
    if (!listMode && clear) {
        if (s->squadMarkedRow >= 0) {
            return nullptr;
        }
        if (state == kStateMatchDay) {
            return matchDayHint(s);
        }
        if (s->guideStep == 0) {
            return text(kSwapHint);
        }
        if ((state == kStateLineup || state == kStateTeam) && !modeOne()) {
            return guideHint(s);
        }
        return text(971);
    }
    switch (state) {
    case kStateSquadOpponent:
        return clear ? joinTexts({text(391), constant(kJoin), text(393)}) : text(393);
    case kStateSquadTable:
        return joinTexts({text(393), constant(kJoin), text(1090), constant(kJoin), text(1073), constant(kJoin),
                          text(391)});
    case kStateLineup:
        return !clear && !modeOne() ? guideHint(s) : nullptr;
    case kStateSeasonList:
        if (!listMode) {
            return nullptr;
        }
        return modeOne() ? text(1073) : joinTexts({text(1073), text(392)});
    default:
        return nullptr;
    }
}

void setSoftKeyLabels(GameStatics* const s) {
    const jint state = s->menuState;
    if (in(state, {kStateOpponent, kStateMatchOpponent})) {
        // Another club's squad is only read: no change to save, whatever label came before.
        s->softKeyLeftLabel = constant(kEmpty);
        return;
    }
    if (in(state, {kStateTransfers, kStateSquadTable, kStateSquadOpponent, kStateShortlist, kStateScoutFinds})) {
        return;
    }
    if (state == kStateSquadRelease) {
        s->softKeyLeftLabel = text(kLeftLabelRelease);
    } else if (state == kStateSeasonList) {
        s->softKeyLeftLabel = text(kLeftLabelSeasonList);
    } else {
        // Constant string 1 is "no label"; null would ask for the painter's default one.
        s->softKeyLeftLabel = s->lineupChanged != 0 ? text(kLeftLabelAccept) : constant(kEmpty);
    }
    if (state != kStateSeasonReset && state != kStateSeasonList) {
        s->softKeyRightLabel = text(kRightLabel);
    }
}

// A starter of the user's match squad whose status keeps him from playing.
// The match-day options' first byte: above 0 the first eleven's statuses are checked.
jint statusCheckLevel(const GameStatics* const s) {
    const runtime::ByteArray* const options = s->matchDayOptions;
    return options != nullptr && options->length > 0 ? (*options)[0] : 0;
}

bool unfitStarter(const GameStatics* const s) {
    for (jint k = 0; k < kStarters; ++k) {
        const jint at = k * core::kMatchRecordBytes + kMatchStatus;
        if (s->listRowRecords != nullptr && s->listRowRecords->inBounds(at) && (*s->listRowRecords)[at] > kFitStatuses) {
            return true;
        }
    }
    return false;
}

// The keep-changes question: -1 while it stays open, else what updateSquadScreen returns.
jint keepChangesQuestion(GameStatics* const s, const jint side) {
    core::ManagementServices& management = core::managementServices();
    management.paintMessageBoxSimple(text(kKeepQuestion), -1, kTwoButtons, 1);
    // The box empties both labels; its answer keys are fire and the left soft key, so the left
    // one is labelled as the other questions label theirs, and the right one, which does nothing
    // here, stays blank.
    s->softKeyLeftLabel = text(kSelectLabel);
    const jint answer = answerTwoButtonQuestion(kKeyConfirm);
    if (answer == 1) {
        s->popupActive = 0;
        s->menuChoice = 1;
        return 0;
    }
    if (answer != 0) {
        return 0;
    }
    s->squadMarkShown = 0;
    s->menuChoice = 0;
    s->squadMarkedRow = -1;
    s->selectedRow = 0;
    s->rowOffset = 0;
    management.checkSquadSlotChanges(0);
    s->popupActive = 0;
    // The box emptied the labels and the screen this one goes back to keeps what it finds: the
    // line-up's own, unchanged now.
    s->lineupChanged = 0;
    setSoftKeyLabels(s);
    if (s->menuState == kStateMatchDay && side == 0 && statusCheckLevel(s) > 0 &&
        s->lineupCheckOnAccept != 0 && unfitStarter(s)) {
        s->lineupUnavailableNotice = 1;
        return 0;
    }
    s->squadPage = 0;
    return 1;
}

// The overlays, pop-ups and notices over the screen, in order: -1 when none took the frame,
// else what updateSquadScreen returns.
jint overlays(GameStatics* const s, const jint side, const bool listMode) {
    core::ManagementServices& management = core::managementServices();
    const jint state = s->menuState;
    if (s->noticePending == 1 && state == kStateLineup) {
        management.updateConfirmMenu();
        return 0;
    }
    if (s->squadOverlayActive != 0) {
        paintPlayerProfile(s->squadOverlayKind);
        return 0;
    }
    s->lineupChanged = management.squadSlotsUnchanged() == 0 && state != kStateFrontSquad ? 1 : 0;
    setSoftKeyLabels(s);
    if (state == kStateSeasonReset) {
        startSeasonPlay();
        return 1;
    }
    if ((state == kStateSquadContracts || state == kStateSquadRelease) && s->secondPopupActive != 0) {
        return 1;
    }
    if (s->popupActive != 0 && !in(state, {kStateTransfers, kStateSquadTable, kStateSeasonReset, kStateSquadOpponent})) {
        return keepChangesQuestion(s, side);
    }
    if (in(state, {kStateSquadTable, kStateSquadOpponent, kStateShortlist}) && s->noStaffMessagePending != 0) {
        management.paintMessageBoxSimple(text(kNoStaffNotice), -1, kOneButton, 1);
        return 1;
    }
    if (s->matchStartedNotice != 0) {
        management.paintMessageBoxSimple(text(kMatchStartedText), -1, kOneButton, 1);
        if (core::isKeyPressed(kKeyConfirm)) {
            s->matchStartedNotice = 0;
            s->menuChoice = 0;
        }
        return 0;
    }
    if (s->lineupUnavailableNotice != 0) {
        management.paintMessageBoxSimple(text(kUnavailableText), -1, kOneButton, 1);
        if (core::isKeyPressed(kKeyConfirm) ||
            (s->touchReleased != 0 &&
             info::pointerInRectWithSound(kNoticeButtonX, s->touchListRow, kNoticeButtonWidth, kNoticeButtonHeight))) {
            s->lineupUnavailableNotice = 0;
            s->menuChoice = 0;
        }
        return 0;
    }
    if (listMode && toggleShortlist() == 1) {
        return 1;
    }
    return -1;
}

void moveDown(GameStatics* const s, const jint side, const jint n) {
    const jint row = s->selectedRow;
    if (side < 0) {
        if (row == n - 1) {
            s->rowOffset = 0;
        } else if ((row + 1) % kPageRows == 0) {
            s->rowOffset += kPageRows;
        }
    } else if (row == s->rowOffset + kPageRows - 1) {
        s->rowOffset = s->rowOffset == n - kPageRows ? 0 : s->rowOffset + 1;
    }
    if (n > 0) {
        s->selectedRow = (row + 1) % n;
    }
    s->redrawAll = 1;
}

void moveUp(GameStatics* const s, const jint side, const jint n) {
    const jint row = s->selectedRow;
    if (side < 0) {
        if (row == 0 && n > kPageRows) {
            s->rowOffset = n % kPageRows == 0 ? n - kPageRows : n - n % kPageRows;
        } else if (row > 0 && row % kPageRows == 0) {
            s->rowOffset -= kPageRows;
        }
    } else if (row == s->rowOffset) {
        s->rowOffset = std::max(0, s->rowOffset == 0 ? n - kPageRows : s->rowOffset - 1);
    }
    if (n > 0) {
        s->selectedRow = (row - 1 + n) % n;
    }
    s->redrawAll = 1;
}

// State 52's select: the row's player opens in state 53.
void openPlayerView(GameStatics* const s, const jint side) {
    SquadRow row;
    if (!resolveSquadRow(side, s->selectedRow, row)) {
        runtime::log("updateSquadScreen: row %d holds no player to show", s->selectedRow);
        return;
    }
    s->pickedSquadPlayer = row.player;
    s->chooserLevel = 0;
    s->chosenClubSlot = 0;
    s->chooserCursor = 0;
    s->openedFromHub = 1;
    core::menuStateServices().setMenuState(kStatePlayerView);
}

bool lineupLocked(const GameStatics* const s) {
    return s->matchPeriodSource > kMatchPeriodsPlayed && s->matchRunningFlag != 0;
}

// A select on the marked row of the user's squad opens what can be done with that player: the
// team hub's squad enters the action list, the pre-match line-up opens the profile page over
// itself. True when it did; other screens keep unmarking the row.
bool openMarkedPlayer(GameStatics* const s, const jint side) {
    const jint state = s->menuState;
    if (side != 0 || lineupLocked(s) || s->squadMarkedRow < 0 || s->squadMarkedRow != s->selectedRow ||
        (state != kStateLineup && state != kStateTeam)) {
        return false;
    }
    SquadRow row;
    if (!resolveSquadRow(side, s->selectedRow, row) || row.player < 0) {
        runtime::log("updateSquadScreen: row %d holds no player to act on", s->selectedRow);
        return false;
    }
    s->squadMarkedRow = -1;
    s->squadMarkShown = 0;
    s->chosenPlayer = row.player;
    s->menuSelection = 0;
    if (state == kStateTeam) {
        s->squadOverlayKind = 0;
        s->squadOverlayActive = 1;
        return true;
    }
    s->returnMenuState = state;
    core::menuStateServices().setMenuState(kStatePlayerActions);
    return true;
}

// Marking, unmarking and swapping the user's line-up rows.
void markOrSwap(GameStatics* const s, const jint n) {
    if (lineupLocked(s) || s->squadMarkedRow < 0) {
        markSelectedSquadRow();
    } else if (s->squadMarkedRow == s->selectedRow) {
        s->squadMarkedRow = -1;
    } else {
        match::swapLineupPositions(0, s->squadMarkedRow, s->selectedRow, n);
        s->squadMarkedRow = -1;
    }
}

// Row touches, scrolling and the select key; true when the screen handed the frame to another
// state.
bool takeRowInput(GameStatics* const s, const jint side, const jint n, const jint visible) {
    const jint state = s->menuState;
    const bool oneRow = modeOne();
    const jint touched = core::informationScreenServices().listRowAtPointerSimple(
        kRowX, kRowY, kRowWidth, kRowHeight, kRowHeight, oneRow ? 1 : visible, 1);
    s->touchListHit = touched;
    if (touched >= 0) {
        s->squadMarkShown = 1;
        s->selectedRow = touched + s->rowOffset;
        s->listPickHighlight = kPickHighlightFrames;
        s->listCursorPickTime = s->frameCount;
    } else if (s->touchDown != 0) {
        s->squadMarkShown = 0;
    }
    if (oneRow) {
        return false;
    }
    const bool arrows = n > kPageRows && s->touchDown != 0;
    if (core::isKeyPressed(kKeyDown) || s->scrollDownRequest != 0 ||
        (arrows && pointerPressedInRect(kScrollArrowX, kScrollDownY, kArrowSize, kArrowSize))) {
        moveDown(s, side, n);
    } else if (core::isKeyPressed(kKeyUp) || s->scrollUpRequest != 0 ||
               (arrows && pointerPressedInRect(kScrollArrowX, kScrollUpY, kArrowSize, kArrowSize))) {
        moveUp(s, side, n);
    }
    const bool editable =
        side == 0 && !in(state, {kStateTraining, kStateTransfers, kStateSquadContracts, kStateSquadRelease});
    const bool released = s->touchReleased != 0 && touched >= 0;
    if (released && touched != s->lastTouchedRow) {
        // A first release on a row only highlights it; the second one acts.
        if (state == kStateFrontSquad || editable) {
            s->lastTouchedRow = touched;
        }
        return false;
    }
    if (!released && !core::isKeyPressed(kKeyFire)) {
        return false;
    }
    if (state == kStateFrontSquad) {
        s->redrawAll = 1;
        s->touchDown = 0;
        openPlayerView(s, side);
        return s->menuState != kStateFrontSquad;
    }
    if (editable && openMarkedPlayer(s, side)) {
        s->redrawAll = 1;
        s->touchDown = 0;
        return true;
    }
    if (editable) {
        markOrSwap(s, n);
        s->redrawAll = 1;
        s->touchDown = 0;
    }
    return false;
}

// The right soft key: -1 when not pressed, else what updateSquadScreen returns.
jint rightSoftKey(GameStatics* const s, const jint side) {
    if (!core::isKeyPressed(kKeyBack)) {
        return -1;
    }
    const jint state = s->menuState;
    if (state == kStateMatchDay && side == 0 && s->lineupInvalid != 0) {
        s->lineupUnavailableNotice = 1;
        return 0;
    }
    if (s->squadMarkedRow >= 0) {
        s->squadMarkedRow = -1;
        s->redrawAll = 1;
        return 0;
    }
    if (state == kStateSeasonList || state == kStateSeasonReset) {
        return 0;
    }
    if (side == 0 && in(state, {kStateMatchDay, kStateTeam, kStateLineup}) && s->lineupChanged != 0) {
        s->popupActive = 1;
        return 0;
    }
    s->squadMarkShown = 0;
    s->squadMarkedRow = -1;
    s->squadPage = 0;
    s->selectedRow = 0;
    s->rowOffset = 0;
    return state == kStateShortlist || state == kStateSquadTable ? 0 : 1;
}

// The left soft key accepts a changed line-up: -1 when it does not act, else the result.
jint leftSoftKey(GameStatics* const s, const jint side) {
    const jint state = s->menuState;
    if (s->lineupChanged == 0 || modeOne() ||
        in(state, {kStateMatchOpponent, kStateOpponent, kStateSquadOpponent, kStateShortlist, kStateSeasonList,
                   kStateSquadTable}) ||
        !core::isKeyPressed(kKeyAccept)) {
        return -1;
    }
    s->squadMarkedRow = -1;
    s->squadPage = 0;
    if (state == kStateMatchDay && side == 0 && s->lineupInvalid != 0) {
        s->lineupUnavailableNotice = 1;
        return 0;
    }
    s->rowOffset = 0;
    return state == kStateScoutFinds ? 0 : 1;
}

void turnPage(GameStatics* const s, const jint side) {
    const bool back = releasedIn(s, kPreviousPageX, kPageArrowY);
    const bool forward = !back && releasedIn(s, kNextPageX, kPageArrowY);
    if (side < 0) {
        if (core::isKeyPressed(kKeyLeft) || back) {
            s->squadPage = s->squadPage <= kFirstListPage ? kLastPage : s->squadPage - 1;
            s->redrawAll = 1;
        } else if (core::isKeyPressed(kKeyRight) || forward) {
            s->squadPage = s->squadPage >= kLastPage ? kFirstListPage : s->squadPage + 1;
            s->redrawAll = 1;
        }
        return;
    }
    const jint pages = squadMatchRunning() ? kMatchPages : kPages;
    s->squadPage = core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, s->squadPage, pages, 1);
    if (back || forward) {
        s->squadPage = (s->squadPage + (back ? pages - 1 : 1)) % pages;
        s->redrawAll = 1;
    }
}

// The squad lists' long press: the selected row's player becomes the marked one.
class SquadListLongPress final : public core::FrameServices {
public:
    void squadListLongPress() override {
        markSelectedSquadRow();
        statics()->redrawAll = 1;
    }
};

} // namespace

void markSelectedSquadRow() {
    GameStatics* const s = statics();
    if (lineupLocked(s)) {
        s->matchStartedNotice = 1;
    } else {
        s->squadMarkedRow = s->selectedRow;
    }
}

bool updateSquadScreen(const jint side) {
    GameStatics* const s = statics();
    core::ManagementServices& management = core::managementServices();
    const jint state = s->menuState;
    s->squadScreenSide = side;
    s->squadScreenActive = 1;
    const bool listMode = side < 0 || state == kStateSquadTable || state == kStateSquadOpponent;
    management.paintScrollBar(0, 0, side, 1, 1);
    if (side < 0) {
        if (s->squadPage == 0) {
            s->squadPage = kFirstListPage;
        }
        if (s->squadListCount == 0) {
            return false;
        }
    }
    if (side == 0 && state != kStateTraining && state != kStateTransfers && s->tacticsSnapshotTaken == 0) {
        management.copySquadSlots(s->savedSetup);
    }
    if (listMode) {
        s->actionButtonSet = squadListSoftKeyLayout();
        sprites::paintKeyIconRow(s->actionButtonSet);
    }
    if ((state == kStateLineup || state == kStateTeam) && !modeOne()) {
        sprites::paintKeyIconRow(kAutoPickButton);
        if (core::isKeyPressed(kKeyAutoPick) ||
            core::informationScreenServices().isActionButtonTouched(kAutoPickButton, kAutoPickButton)) {
            s->rebuildSide = 1;
            s->autoPickSilent = 1;
            match::setUpMatchSide(0, s->userTeam);
            s->rebuildSide = 0;
            s->autoPickSilent = 0;
        }
    }
    const jint n = squadRowCount(side);
    const jint visible = squadVisibleRows(side);
    if (n > kPageRows && !modeOne()) {
        sprites::paintListScrollBar(kScrollBarX, kScrollBarY, kScrollBarLength, 0, visible, n, s->rowOffset);
    }
    // The table's warning row answers the same switch as the check on accepting the line-up.
    s->squadWarningGate = statusCheckLevel(s);
    management.paintSquadTable(side, visible, 1);
    if (s->squadOverlayActive == 0) {
        paintPageHeader(s, side);
    }
    if (s->selectedRow == -1) {
        s->selectedRow = 0;
    }
    paintSquadPage(side);
    if (s->squadOverlayActive == 0) {
        String* const hint = hintLine(s, listMode);
        if (hint != nullptr) {
            management.updateHintPopup(hint);
        }
    }
    const jint overlay = overlays(s, side, listMode);
    if (overlay >= 0) {
        return overlay != 0;
    }
    if (takeRowInput(s, side, n, visible)) {
        return false;
    }
    const jint back = rightSoftKey(s, side);
    if (back >= 0) {
        return back != 0;
    }
    const jint accept = leftSoftKey(s, side);
    if (accept >= 0) {
        return accept != 0;
    }
    if (n > 0) {
        turnPage(s, side);
    }
    return false;
}

} // namespace game::menus

namespace game::core {

FrameServices& frameServices() {
    return runtime::serviceSlot<FrameServices, menus::SquadListLongPress>().get();
}

FrameServices* installFrameServices(FrameServices* const service) {
    return runtime::serviceSlot<FrameServices, menus::SquadListLongPress>().install(service);
}

} // namespace game::core
