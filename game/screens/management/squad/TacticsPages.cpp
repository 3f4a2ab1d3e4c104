// The tactics editor pages (see TacticsPages.h).
#include "game/screens/management/squad/TacticsPages.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MatchServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/match/ShapeInputs.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/squad/TeamSetupSnapshot.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/Palettes.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;
using runtime::IntArray;
using runtime::String;

constexpr jint kUserSide = 0;
constexpr jint kLineupPlayers = 11;
constexpr jint kSquadSlots = 30;
using core::kTopStateMatch;

// Texts and constant strings.
constexpr jint kKeepLabel = 362;
constexpr jint kBackLabel = 171;
constexpr jint kDiscardQuestion = 413;
constexpr jint kKeeperLabel = 419;
constexpr jint kTacticsHint = 974;
constexpr jint kFormationHint = 972;
constexpr jint kRowOneTexts[] = {440, 383, 441};
// The switch row's two values, the options' own "off" and "on".
constexpr jint kSwitchTexts[] = {27, 28};
// A player's own value that leaves the choice to the team's setting, and the neutral value that
// stands in for it where the team's list already offers it.
constexpr jint kAsTheTeamText = 886;
constexpr jint kNeutralText = 383;
constexpr jint kEmptyConstant = 1;
constexpr jint kFormationCloseConstant = 7;
constexpr jint kNameJoinConstant = 182;
constexpr jint kFormationOpenConstant = 211;

// Keys: the soft keys, the dialog's answer (fire or left soft key), the value keys, the player
// keys ("1" and "3"), the family keys (fire or right; "*" or left).
constexpr jint kRightSoftKey = core::kKeyRightSoft;
constexpr jint kLeftSoftKey = core::kKeyLeftSoft;
constexpr jint kDialogAnswerKeys = 8448;
constexpr jint kValueDown = core::kKeyLeft;
constexpr jint kValueUp = core::kKeyRight;
constexpr jint kSwitchKeys = kValueDown | kValueUp;
constexpr jint kPlayerDown = 128;
constexpr jint kPlayerUp = 2;
constexpr jint kOpenFamilyKeys = 260;
constexpr jint kCloseFamilyKeys = 2112;

// The discard question: two-button mode, its buttons' touch areas, the overlay it shows under.
constexpr jint kTwoButtons = management::kTwoButtonBox;
constexpr jint kDiscardButtonX = 104;
constexpr jint kKeepButtonX = 286;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;
constexpr jint kDiscardAnswer = 0;
constexpr jint kKeepAnswer = 1;
constexpr jint kFormationOverlay = 0;
constexpr jint kTacticsOverlay = 1;

// The scrolled lists: values stepped by arrows at 204 and 438, the value box 81 wide, the
// arrows above and below the list, the separator colours.
constexpr jint kArrowLeftX = 204;
constexpr jint kArrowRightX = 438;
constexpr jint kValueBoxWidth = 81;
constexpr jint kLabelX = 24;
constexpr jint kValueX = 330;
constexpr jint kArrowX = 240;
constexpr jint kUpArrowY = 64;
constexpr jint kDownArrowY = 544;
constexpr jint kUpArea[] = {120, 54, 240, 60};
constexpr jint kDownArea[] = {120, 534, 240, 60};
constexpr jint kUpFrame = 149;
constexpr jint kUpPressedFrame = 150;
constexpr jint kDownFrame = 151;
constexpr jint kDownPressedFrame = 152;
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kSeparatorShadow = 0x292929;
constexpr jint kSeparatorLight = 0xCACBCB;
constexpr jint kSeparatorMid = 0xA3A8A7;
constexpr jint kTextHeight = 18;
constexpr jint kListBandX = 12;
constexpr jint kListBandWidth = 456;
// Each list's first touch band starts half a row above the middle of its first 18-pixel text
// line, so every band is centred on its text.
constexpr jint kTacticsBandTop = 146;
constexpr jint kInstructionsBandTop = 158;

// The team tactics page: 7 rows of 50 from y 162, the highlight bar, the switch's touch areas.
constexpr jint kTacticsTop = 162;
constexpr jint kTacticsStep = 50;
constexpr jint kHighlightX = 324;
constexpr jint kHighlightWidth = 240;
constexpr jint kSwitchRow = 8;
constexpr jint kFirstTakerRow = 9;
constexpr jint kLastTakerRow = 11;
constexpr jint kSwitchAreaLeft = 164;
constexpr jint kSwitchAreaRight = 398;
constexpr jint kSwitchAreaAbove = 29;
constexpr jint kSwitchAreaSize = 80;
constexpr jint kSentOff = 2;

// The player instructions page: the player row at 174, five slots of 51 from 254, the panel
// separators and the rating line.
constexpr jint kPlayerRowY = 174;
constexpr jint kSlotTop = 254;
constexpr jint kSlotStep = 51;
constexpr jint kSecondRowShift = 29;
constexpr jint kPanelFrame = 77;
constexpr jint kPanelSeparatorTop = 234;
constexpr jint kPanelSeparatorBottom = 496;
constexpr jint kRatingY = 510;
constexpr jint kMarqueeLength = 17;
constexpr jint kMarqueeLeft = 234;
constexpr jint kMarqueeWidth = 192;

// The formation page.
constexpr jint kPitchY = 106;
constexpr jint kListX = 108;
constexpr jint kFamilyTop = 128;
constexpr jint kFamilyStep = 34;
constexpr jint kFamilyMarkerX = 160;
constexpr jint kFamilyMarkerModule = 8;
constexpr jint kVariantTop = 180;
constexpr jint kVariantStep = 60;
constexpr jint kVariants = 3;
constexpr jint kFormationRecordBytes = 67;
constexpr jint kActionButton = 4;

GameStatics* s() {
    return statics();
}

CTeam* userTeam() {
    return match::matchTeam(kUserSide);
}

String* text(const jint id) {
    return core::getText(id);
}

jint wrap(const jint value, const jint count) {
    return count > 0 ? ((value % count) + count) % count : 0;
}

// ---- The steps every page shares ----

void takeSnapshotWhenNone() {
    if (s()->tacticsSnapshotTaken == 0) {
        copySquadSlots(s()->savedSetup);
    }
}

bool overlayOpen(const jint flag) {
    const runtime::BoolArray* const flags = s()->overlayFlags;
    return flags != nullptr && flags->inBounds(flag) && (*flags)[flag] != 0;
}

// Opens or closes an overlay; the screen under it is drawn again in full.
void setOverlay(const jint flag, const bool open) {
    runtime::BoolArray* const flags = s()->overlayFlags;
    if (flags != nullptr && flags->inBounds(flag)) {
        (*flags)[flag] = open ? 1 : 0;
    }
    s()->redrawAll = 1;
}

// What a list page shows of its input: the cursor, the first row, the player and the set-up.
struct ListView {
    jint cursor;
    jint first;
    jint player;
    jint value;
};

// The page's own input, after which a changed cursor, window, player or value (which the value
// steppers of the team's mentality do not mark) draws the screen again in full.
template <typename Input> void runListInput(const Input input, jint (*valueOf)()) {
    GameStatics* const block = s();
    const ListView before{block->selectedRow, block->rowOffset, block->selectedLineupPlayer, valueOf()};
    input();
    const ListView after{block->selectedRow, block->rowOffset, block->selectedLineupPlayer, valueOf()};
    if (before.cursor != after.cursor || before.first != after.first || before.player != after.player ||
        before.value != after.value) {
        block->redrawAll = 1;
    }
}

// Step 4: whether the set-up differs from the snapshot; the soft-key labels follow it.
bool compareWithSnapshot() {
    GameStatics* const block = s();
    const bool changed = squadSlotsUnchanged() == 0;
    block->setupChanged = changed ? 1 : 0;
    // Without a change the left soft key has no label, so only the right one shows.
    block->softKeyLeftLabel = changed ? text(kKeepLabel) : nullptr;
    block->softKeyRightLabel = text(kBackLabel);
    return changed;
}

// Step 5: the discard question over the page; the answer (0 discard, 1 keep), -1 while none.
jint answerDiscardQuestion(const bool simpleBox) {
    GameStatics* const block = s();
    core::ManagementServices& screens = core::managementServices();
    if (simpleBox) {
        screens.paintMessageBoxSimple(text(kDiscardQuestion), 0, kTwoButtons, 0);
    } else {
        screens.paintMessageBox(text(kDiscardQuestion), 0, 0, 0, kTwoButtons, 0);
    }
    const jint touched = info::pickOfTwoAreas(kDiscardButtonX, kButtonWidth, kKeepButtonX, kButtonWidth,
                                              block->touchListRow, kButtonHeight);
    if (touched >= 0) {
        if (touched != block->menuChoice && block->menuChoiceMoving == 0) {
            block->menuChoice = touched;
            block->menuChoiceMoving = 1;
        }
        if (block->touchReleased != 0) {
            block->questionTouched = 1;
        }
    }
    const bool byTouch = block->questionTouched != 0 && block->menuChoiceMoving == 0;
    if (!core::isKeyPressed(kDialogAnswerKeys) && !byTouch) {
        return -1;
    }
    block->questionTouched = 0;
    return block->menuChoice;
}

// Keeps a list's first row and cursor inside the list (the menu's entry, or another screen, may
// have left them anywhere): the first row within 0..rows - shown, the cursor on a row.
void clampList(const jint rows, const jint shown) {
    GameStatics* const block = s();
    const jint lastFirst = rows > shown ? rows - shown : 0;
    block->rowOffset = std::clamp<jint>(block->rowOffset, 0, lastFirst);
    block->selectedRow = std::clamp<jint>(block->selectedRow, 0, rows > 0 ? rows - 1 : 0);
}

// Steps 4 to 6 of the two list pages: the comparison, the discard question (its first answer
// restores the page's section and leaves with the cursor on discardRow) or the soft keys; 1 when
// the page is left.
jint finishListPage(const bool dialog, const jint section, const jint discardRow) {
    GameStatics* const block = s();
    const bool changed = compareWithSnapshot();
    if (dialog) {
        const jint answer = answerDiscardQuestion(section == kInstructionsSection);
        if (answer < 0) {
            return 0;
        }
        setOverlay(kTacticsOverlay, false);
        block->menuChoice = kKeepAnswer;
        if (answer != kDiscardAnswer) {
            return 0;
        }
        checkSquadSlotChanges(section);
        block->selectedRow = discardRow;
        return 1;
    }
    if (core::isKeyPressed(kRightSoftKey)) {
        if (changed) {
            setOverlay(kTacticsOverlay, true);
            return 0;
        }
        block->selectedRow = 0;
        checkSquadSlotChanges(section);
        return 1;
    }
    if (changed && core::isKeyPressed(kLeftSoftKey)) {
        block->selectedRow = 0;
        // The kept set-up is the one the next page compares against.
        block->tacticsSnapshotTaken = 0;
        return 1;
    }
    return 0;
}

// ---- The scrolled lists ----

bool touchPressedIn(const jint* const area) {
    const GameStatics* const block = s();
    return block->touchRepeatCounter == 0 &&
           core::pointStrictlyInside(block->pointerPressX, block->pointerPressY, area[0], area[1], area[2],
                                     area[3]);
}

bool downAsked() {
    return core::isKeyPressed(core::kKeyDown) || s()->repeatDown != 0 || touchPressedIn(kDownArea);
}

bool upAsked() {
    return core::isKeyPressed(core::kKeyUp) || s()->repeatUp != 0 || touchPressedIn(kUpArea);
}

void paintListArrows(const jint cursor, const jint rows) {
    sprites::ASprite* const sprite = s()->interfaceSprite;
    if (cursor > 0) {
        const bool pressed = pointerInRectPressOrRelease(kUpArea[0], kUpArea[1], kUpArea[2], kUpArea[3], 1);
        paintFrameAt(sprite, pressed ? kUpPressedFrame : kUpFrame, kArrowX, kUpArrowY);
    }
    if (cursor < rows - 1) {
        const bool pressed =
            pointerInRectPressOrRelease(kDownArea[0], kDownArea[1], kDownArea[2], kDownArea[3], 1);
        paintFrameAt(sprite, pressed ? kDownPressedFrame : kDownFrame, kArrowX, kDownArrowY);
    }
}

// The three lines of a separator whose line is at y.
void paintSeparatorLines(const jint y) {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(kSeparatorShadow);
    g->drawLine(kSeparatorLeft, y + 1, kSeparatorRight, y + 1);
    g->setColor(kSeparatorLight);
    g->drawLine(kSeparatorLeft, y, kSeparatorRight, y);
    g->setColor(kSeparatorMid);
    g->drawLine(kSeparatorLeft, y + 2, kSeparatorRight, y + 2);
}

// The value after the left and right keys and the value arrows of the row at y.
jint stepValue(const jint value, const jint options, const jint y) {
    const jint byKeys = info::cycleValueByKeys(kValueDown, kValueUp, value, options, 1);
    return core::touchArrowSelect(kArrowLeftX, kArrowRightX, y, byKeys, options, true);
}

String* tableText(const IntArray* const table, const jint value) {
    if (table == nullptr || !table->inBounds(value)) {
        runtime::StringBuffer* const number = runtime::newStringBuffer();
        number->append(constantText(kEmptyConstant));
        number->appendInt(value);
        return number->toString();
    }
    return text((*table)[value]);
}

// The match name of the user's line-up player (empty when there is none).
String* lineupName(const jint player) {
    GameStatics* const block = s();
    const runtime::ObjectArray* const lineup = block->lineup;
    const runtime::ObjectArray* const names = block->matchPlayerNames;
    if (lineup == nullptr || names == nullptr || !lineup->inBounds(kUserSide) ||
        !names->inBounds(kUserSide)) {
        return constantText(kEmptyConstant);
    }
    const auto* const order = static_cast<const ByteArray*>((*lineup)[kUserSide]);
    const auto* const side = static_cast<const runtime::ObjectArray*>((*names)[kUserSide]);
    if (order == nullptr || side == nullptr || !order->inBounds(player)) {
        return constantText(kEmptyConstant);
    }
    const jint slot = (*order)[player];
    String* const name = side->inBounds(slot) ? static_cast<String*>((*side)[slot]) : nullptr;
    return name != nullptr ? name : constantText(kEmptyConstant);
}

// ---- The team tactics page ----

jint CTeam::*const kTacticsFields[kTacticsRows] = {
    &CTeam::mentality, &CTeam::tactic1,   &CTeam::teamInstruction, &CTeam::tactic3, &CTeam::tactic4,
    &CTeam::tactic5,   &CTeam::tactic6,   &CTeam::tactic7,         nullptr,         &CTeam::roleSlotA,
    &CTeam::roleSlotB, &CTeam::roleSlotC, &CTeam::roleSlotD,
};

// The value text of tactics row `row` at value: the static set-up's option tables in their order,
// matched by option count (row 0 the mentalities, the five-entry table with the neutral value in
// the middle, rows 2-7 the six tables that follow the row labels), row 1 its own three texts, the
// switch off or on, the taker rows the chosen player's name. (The other five-entry table is a
// player's condition, normal, injured, suspended: no list of a setting.)
String* rowOneText(const jint value) {
    return value >= 0 && value < 3 ? text(kRowOneTexts[value]) : tableText(nullptr, value);
}

String* tacticsValueText(const jint row, const jint value) {
    GameStatics* const block = s();
    switch (row) {
    case 0:
        return tableText(block->texts644, value);
    case 1:
        return rowOneText(value);
    case 2:
        return tableText(block->texts886A, value);
    case 3:
        return tableText(block->texts886B, value);
    case 4:
        return tableText(block->texts894, value);
    case 5:
        return tableText(block->texts898, value);
    case kSwitchRow:
        return text(kSwitchTexts[value != 0 ? 1 : 0]);
    case 6:
        return tableText(block->texts896, value);
    case 7:
        return tableText(block->texts440, value);
    default:
        return lineupName(value);
    }
}

bool isSentOff(const jint player) {
    const CPlayer* const p = match::teamPlayer(userTeam(), player);
    return p != nullptr && p->bookings == kSentOff;
}

// A set-piece taker's next value: the step repeats over sent-off players, eleven tries at most,
// after which the taker stays who he was.
jint stepTaker(const jint value, const jint y) {
    const jint stepped = stepValue(value, kLineupPlayers, y);
    if (stepped == value) {
        return value;
    }
    const jint direction = wrap(stepped - value, kLineupPlayers) == 1 ? 1 : -1;
    jint candidate = stepped;
    for (jint tries = 0; tries < kLineupPlayers; ++tries) {
        if (!isSentOff(candidate)) {
            return candidate;
        }
        candidate = wrap(candidate + direction, kLineupPlayers);
    }
    return value;
}

bool switchTouched(const jint y) {
    GameStatics* const block = s();
    if (block->touchReleased == 0) {
        return false;
    }
    return pointerInRectPressOrRelease(kSwitchAreaLeft, y - kSwitchAreaAbove, kSwitchAreaSize,
                                       kSwitchAreaSize, 1) ||
           pointerInRectPressOrRelease(kSwitchAreaRight, y - kSwitchAreaAbove, kSwitchAreaSize,
                                       kSwitchAreaSize, 1);
}

void moveTacticsCursor(const jint rows) {
    GameStatics* const block = s();
    jint& cursor = block->selectedRow;
    jint& first = block->rowOffset;
    if (downAsked()) {
        if (cursor < rows - 1) {
            if (cursor == first + kTacticsVisibleRows - 1 && first < rows - kTacticsVisibleRows) {
                ++first;
            }
            ++cursor;
        }
    } else if (upAsked()) {
        if (cursor > 0) {
            if (cursor == first && first > 0) {
                --first;
            }
            --cursor;
        }
    }
    const jint hit = info::listRowAtPointer(kListBandX, kTacticsBandTop, kListBandWidth, kTacticsStep,
                                            kTacticsStep, kTacticsVisibleRows, -1, 0, 1);
    block->touchListHit = hit;
    if (hit >= 0 && first + hit < rows) {
        cursor = first + hit;
    }
}

void changeTacticsValue(CTeam* const team) {
    GameStatics* const block = s();
    const jint row = block->selectedRow;
    const jint y = kTacticsTop + kTacticsStep * (row - block->rowOffset);
    // Row 0 is the team's own mentality step, which reads the cursor from menuSelection.
    block->menuSelection = row;
    core::matchServices().updateMentality(team);
    if (row <= 0 || row >= kTacticsRows) {
        return;
    }
    if (row == kSwitchRow) {
        if (core::isKeyPressed(kSwitchKeys) || switchTouched(y)) {
            team->tactic8Clear = team->tactic8Clear != 0 ? 0 : 1;
            block->redrawAll = 1;
        }
        return;
    }
    const jint value = team->*kTacticsFields[row];
    const jint options = kTacticsOptions[row];
    team->*kTacticsFields[row] =
        row >= kFirstTakerRow && row <= kLastTakerRow ? stepTaker(value, y) : stepValue(value, options, y);
}

void paintTacticsRows(const jint rows) {
    GameStatics* const block = s();
    const IntArray* const labels = block->tacticsRowTexts;
    for (jint k = 0; k < kTacticsVisibleRows; ++k) {
        const jint row = block->rowOffset + k;
        if (row >= rows) {
            break;
        }
        const jint y = kTacticsTop + kTacticsStep * k;
        const bool chosen = row == block->selectedRow;
        if (chosen) {
            sprites::paintHighlightBar(kHighlightX, y, kHighlightWidth, 0);
        }
        const jint palette = chosen ? 1 : 0;
        if (labels != nullptr && labels->inBounds(row)) {
            drawScreenText(text((*labels)[row]), kLabelX, y, kAnchorLeft, palette);
        }
        drawScreenText(tacticsValueText(row, tacticsValue(row)), kValueX, y, kAnchorCentre, palette);
        if (k < kTacticsVisibleRows - 1 && row < rows - 1) {
            paintSeparatorLines(y + kTacticsStep - (kTacticsStep - kTextHeight) / 2);
        }
    }
    paintListArrows(block->selectedRow, rows);
}

// ---- The player instructions page ----

// The instruction rows 1-12 are the record's instructions 0-11.
constexpr jint kSharedInstructionRow = kSharedInstruction + 1;

// The value text of instruction row `row`. Rows 1-3 share their labels with the team's rows 0-2
// (mentality, marking, passing) and are the player's own of them: the team's list and one value
// more, "as the team" last (the neutral value where the team's list begins with "as the team"
// already). The other rows take the option tables of the static set-up by option count.
String* instructionValueText(const jint row, const jint value) {
    GameStatics* const block = s();
    if (row <= 0 || row >= kTacticsRows) {
        return tableText(nullptr, value);
    }
    const jint options = kInstructionOptions[row];
    if (row <= 3) {
        if (value == options - 1) {
            return text(row == 3 ? kNeutralText : kAsTheTeamText);
        }
        return row == 1   ? tableText(block->texts644, value)
               : row == 2 ? rowOneText(value)
                          : tableText(block->texts886A, value);
    }
    return tableText(options == 3 ? block->texts886C : block->texts886D, value);
}

jint rowY(const jint row) {
    return row == 0 ? kPlayerRowY : kSlotTop + kSlotStep * (row - 1 - s()->rowOffset);
}

void moveInstructionsCursor(const jint rows) {
    GameStatics* const block = s();
    jint& cursor = block->selectedRow;
    jint& first = block->rowOffset;
    if (downAsked()) {
        if (cursor == 0) {
            cursor = first + 1;
        } else if (cursor < rows - 1) {
            if (cursor == first + kInstructionSlots && first < rows - 1 - kInstructionSlots) {
                ++first;
            }
            ++cursor;
        }
    } else if (upAsked() && cursor > 0) {
        if (cursor == first + 1) {
            if (first > 0) {
                --first;
                --cursor;
            } else {
                cursor = 0;
            }
        } else {
            --cursor;
        }
    }
    // The list slots lie 29 lower than the 51-pixel step from the player row.
    const jint hit = info::listRowAtPointer(kListBandX, kInstructionsBandTop, kListBandWidth, kSlotStep,
                                            kSlotStep, kInstructionSlots + 1, 1, kSecondRowShift, 1);
    block->touchListHit = hit;
    if (hit == 0) {
        cursor = 0;
    } else if (hit > 0 && first + hit < rows) {
        cursor = first + hit;
    }
}

void changeInstructionValue() {
    GameStatics* const block = s();
    jint& player = block->selectedLineupPlayer;
    player = info::cycleValueByKeys(kPlayerDown, kPlayerUp, player, kLineupPlayers, 1);
    player = core::touchArrowSelect(kArrowLeftX, kArrowRightX, kPlayerRowY, player, kLineupPlayers, true);
    const jint row = block->selectedRow;
    if (row == 0) {
        player = info::cycleValueByKeys(kValueDown, kValueUp, player, kLineupPlayers, 1);
        return;
    }
    if (row < kTacticsRows) {
        setInstructionValue(player, row,
                            stepValue(instructionValue(player, row), kInstructionOptions[row], rowY(row)));
    }
}

String* playerRowText() {
    const jint player = s()->selectedLineupPlayer;
    const CPlayer* const p = match::teamPlayer(userTeam(), player);
    // The goalkeeper's place (the line-up's first) has no formation slot to name.
    const bool placed = p != nullptr && player != 0 && p->formationSlot >= 0;
    runtime::StringBuffer* const line = runtime::newStringBuffer();
    line->append(text(placed ? positionTextId(p->formationSlot) : kKeeperLabel));
    line->append(constantText(kNameJoinConstant));
    line->append(lineupName(player));
    return line->toString();
}

// The rating line's label by cursor row.
jint ratingLabel(const jint row) {
    switch (row) {
    case 2:
        return 374;
    case 3:
    case 8:
        return 691;
    case 4:
        return 832;
    case 5:
    case 7:
        return 692;
    case 6:
        return 380;
    case 10:
        return 831;
    default:
        return 1000;
    }
}

void paintInstructionRows(const jint rows) {
    GameStatics* const block = s();
    const IntArray* const labels = block->instructionRowTexts;
    const jint cursor = block->selectedRow;
    const auto label = [&](const jint row) {
        return labels != nullptr && labels->inBounds(row) ? text((*labels)[row]) : nullptr;
    };
    drawScreenText(label(0), kLabelX, kPlayerRowY, kAnchorLeft, cursor == 0 ? 1 : 0);
    drawScreenText(playerRowText(), kValueX, kPlayerRowY, kAnchorCentre, cursor == 0 ? 1 : 0);
    paintFrameAt(block->interfaceSprite, kPanelFrame, 0, kPanelSeparatorTop);
    for (jint k = 0; k < kInstructionSlots; ++k) {
        const jint row = block->rowOffset + 1 + k;
        if (row >= rows) {
            break;
        }
        const jint y = kSlotTop + kSlotStep * k;
        const jint palette = row == cursor ? 1 : 0;
        drawScreenText(label(row), kLabelX, y, kAnchorLeft, palette);
        String* const value = instructionValueText(row, instructionValue(block->selectedLineupPlayer, row));
        if (row == 1 && row == cursor && value->length() >= kMarqueeLength) {
            sprites::drawTicker(value, kMarqueeLeft, y, kMarqueeWidth, kTextHeight, palette, 0, 1);
        } else {
            drawScreenText(value, kValueX, y, kAnchorCentre, palette);
        }
        if (k < kInstructionSlots - 1 && row < rows - 1) {
            paintSeparatorLines(y + kSlotStep - (kSlotStep - kTextHeight) / 2);
        }
    }
    paintFrameAt(block->interfaceSprite, kPanelFrame, 0, kPanelSeparatorBottom);
    const jint rating = instructionRating(cursor, block->selectedLineupPlayer);
    drawScreenText(text(ratingLabel(cursor)), kLabelX, kRatingY, kAnchorLeft, 0);
    runtime::StringBuffer* const number = runtime::newStringBuffer();
    number->append(constantText(kEmptyConstant));
    number->appendInt(rating);
    drawScreenText(number->toString(), kValueX, kRatingY, kAnchorCentre, ratingPalette(rating));
    paintListArrows(cursor, rows);
}

// ---- The formation page ----

jint formationCount() {
    return s()->formationTableLength / kFormationRecordBytes;
}

jint formationFigure(const jint formation, const jint byte) {
    const ByteArray* const table = s()->formationTable;
    const jint at = formation * kFormationRecordBytes + byte;
    return table != nullptr && table->inBounds(at) ? (*table)[at] : ' ';
}

// The name of a formation: record bytes 1 to `figures` at every second place, "-" between the
// first three, a blank before the fourth.
String* formationLabel(const jint formation, const jint figures) {
    runtime::StringBuffer* const label = runtime::newStringBuffer();
    for (jint i = 0; i < figures; ++i) {
        if (i > 0) {
            label->appendChar(i < 3 ? '-' : ' ');
        }
        label->appendChar(static_cast<runtime::jchar>(formationFigure(formation, 1 + i) & 0xFF));
    }
    return label->toString();
}

void applyFormation(const jint formation) {
    GameStatics* const block = s();
    block->formationIndex = runtime::i2b(formation);
    if (CTeam* const team = userTeam()) {
        team->setFormation(formation);
    }
    block->redrawAll = 1;
}

void updateFamilyList(const bool input) {
    GameStatics* const block = s();
    const jint families = formationCount() / kVariants;
    jint& row = block->selectedRow;
    for (jint r = 0; r < families; ++r) {
        const jint y = kFamilyTop + kFamilyStep * r;
        drawScreenText(formationLabel(r * kVariants, kVariants), kListX, y, kAnchorCentre, r == row ? 1 : 0);
        if (r == row && block->arrowSprite != nullptr) {
            core::spriteServices().paintModule(block->arrowSprite, block->currentGraphics,
                                               kFamilyMarkerModule, kFamilyMarkerX, y, 0);
        }
    }
    runtime::StringBuffer* const current = runtime::newStringBuffer();
    current->append(constantText(kFormationOpenConstant));
    current->append(formationLabel(block->formationIndex, kVariants + 1));
    current->append(constantText(kFormationCloseConstant));
    drawScreenText(current->toString(), kListX, kFamilyTop + kFamilyStep * families, kAnchorCentre, 0);
    if (!input || families <= 0) {
        return;
    }
    const jint before = row;
    row = info::cycleValueByKeys(core::kKeyUp, core::kKeyDown, row, families, 1);
    const jint hit = info::listRowAtPointer(52, 121, 130, kFamilyStep, kFamilyStep, families, -1, 0, 1);
    block->touchListHit = hit;
    if (hit >= 0) {
        row = hit;
    }
    if (row != before) {
        applyFormation(row * kVariants);
    }
    if (core::isKeyPressed(kOpenFamilyKeys) || (hit >= 0 && block->touchReleased != 0)) {
        block->formationPageMode = row;
        row = block->formationIndex % kVariants;
        block->redrawAll = 1;
    }
}

void updateVariantList(const bool input) {
    GameStatics* const block = s();
    const jint family = block->formationPageMode;
    jint& row = block->selectedRow;
    for (jint r = 0; r < kVariants; ++r) {
        drawScreenText(formationLabel(family * kVariants + r, kVariants + 1), kListX,
                       kVariantTop + kVariantStep * r, kAnchorCentre, r == row ? 1 : 0);
    }
    if (!input) {
        return;
    }
    sprites::paintKeyIconRow(kActionButton);
    const jint before = row;
    row = info::cycleValueByKeys(core::kKeyUp, core::kKeyDown, row, kVariants, 1);
    const jint hit = info::listRowAtPointer(32, 160, 148, kVariantStep, kVariantStep, kVariants, -1, 0, 1);
    block->touchListHit = hit;
    if (hit >= 0) {
        row = hit;
    }
    if (row != before) {
        applyFormation(family * kVariants + row);
    }
    if (core::isKeyPressed(kCloseFamilyKeys) || info::isActionButtonTouched(kActionButton, kActionButton)) {
        row = family;
        block->formationPageMode = -1;
        block->redrawAll = 1;
    }
}

} // namespace

void initTacticsEditor(GameStatics* const block) {
    initSetupSnapshot(block);
    block->formationPageMode = -1;
}

jint tacticsValue(const jint row) {
    const CTeam* const team = userTeam();
    if (team == nullptr || row < 0 || row >= kTacticsRows) {
        return 0;
    }
    return row == kSwitchRow ? team->tactic8Clear : team->*kTacticsFields[row];
}

void setTacticsValue(const jint row, const jint value) {
    CTeam* const team = userTeam();
    if (team == nullptr || row < 0 || row >= kTacticsRows) {
        return;
    }
    if (row == kSwitchRow) {
        team->tactic8Clear = value != 0 ? 1 : 0;
    } else {
        team->*kTacticsFields[row] = value;
    }
}

jint instructionValue(const jint player, const jint row) {
    if (row == kSharedInstructionRow) {
        return s()->groupSetting;
    }
    const CPlayer* const p = match::teamPlayer(userTeam(), player);
    jint CPlayer::*const field = instructionField(row - 1);
    return p != nullptr && field != nullptr ? p->*field : 0;
}

void setInstructionValue(const jint player, const jint row, const jint value) {
    if (row == kSharedInstructionRow) {
        s()->groupSetting = value;
        return;
    }
    CPlayer* const p = match::teamPlayer(userTeam(), player);
    jint CPlayer::*const field = instructionField(row - 1);
    if (p != nullptr && field != nullptr) {
        p->*field = value;
        match::noteShapeInputChange(); // the advance and shift instructions are among them
    }
}

jint instructionRating(const jint row, const jint player) {
    GameStatics* const block = s();
    const bool running = block->matchRunningFlag != 0 || block->topState == kTopStateMatch;
    const runtime::ObjectArray* const orders = running ? block->lineup.get() : block->lineupAtKickOff.get();
    const auto* const order = orders != nullptr && orders->inBounds(kUserSide)
                                  ? static_cast<const ByteArray*>((*orders)[kUserSide])
                                  : nullptr;
    const ByteArray* const records = block->listRowRecords;
    const ByteArray* const offsets = block->matchAttributeOffsets;
    if (order == nullptr || !order->inBounds(player) || records == nullptr || offsets == nullptr) {
        return 0;
    }
    const jint at = (kUserSide * kSquadSlots + (*order)[player]) * core::kMatchRecordBytes;
    if (at < 0 || at + core::kMatchRecordBytes > records->length) {
        return 0;
    }
    jint v[8] = {};
    for (jint i = 0; i < 8 && offsets->inBounds(i); ++i) {
        const jint offset = (*offsets)[i];
        v[i] = offset >= 0 && offset < core::kMatchRecordBytes ? (*records)[at + offset] : 0;
    }
    jint mask = 0;
    for (jint i = 0; i < 4; ++i) {
        mask = (mask << 8) | ((*records)[at + 8 + i] & 0xFF);
    }
    const jint halve = mask == 1 ? 1 : 0;
    switch (row) {
    case 2:
        return sprites::combinedRating(sprites::kNoRatingRecord, v[4], (*records)[at + 20] & 0xFF, v[0],
                                       v[1]);
    case 3:
    case 8:
        return sprites::weightedRating(sprites::kNoRatingRecord, v[5], halve != 0 ? 0 : v[0], v[1]);
    case 4:
        return match::rating2(halve, v[1], v[2]);
    case 5:
    case 7:
        return (3 * v[0] + 2 * v[5] + v[4]) / 6;
    case 6:
        return (6 * v[5] + v[0] + v[6]) >> 3;
    case 10:
        return match::rating3(halve, v[1], v[2], v[6]);
    default:
        return v[5] * 6 / 7;
    }
}

jint ratingPalette(const jint rating) {
    if (rating >= 90) {
        return 3;
    }
    return rating >= 70 ? 1 : 0;
}

jint updateTeamTacticsPage(jint /*side*/) {
    GameStatics* const block = s();
    takeSnapshotWhenNone();
    core::managementServices().paintScrollBar(1, 0, 0, 0, 0);
    block->selectorWidth = kValueBoxWidth;
    block->keyRepeatEnabled = 1;
    const IntArray* const labels = block->tacticsRowTexts;
    const jint rows = labels != nullptr && labels->length < kTacticsRows ? labels->length : kTacticsRows;
    clampList(rows, kTacticsVisibleRows);
    const bool dialog = overlayOpen(kTacticsOverlay);
    CTeam* const team = userTeam();
    if (!dialog && team != nullptr) {
        runListInput(
            [rows, team] {
                moveTacticsCursor(rows);
                changeTacticsValue(team);
            },
            [] { return tacticsValue(s()->selectedRow); });
    }
    paintTacticsRows(rows);
    const jint result = finishListPage(dialog, kTeamTacticsSection, -1);
    core::managementServices().updateHintPopup(text(kTacticsHint));
    return result;
}

jint updatePlayerInstructionsPage(jint /*side*/) {
    GameStatics* const block = s();
    takeSnapshotWhenNone();
    core::managementServices().paintScrollBar(1, 0, 0, 0, 0);
    block->selectorWidth = kValueBoxWidth;
    block->keyRepeatEnabled = 1;
    const IntArray* const labels = block->instructionRowTexts;
    const jint rows = labels != nullptr && labels->length < kTacticsRows ? labels->length : kTacticsRows;
    block->selectedLineupPlayer = wrap(block->selectedLineupPlayer, kLineupPlayers);
    clampList(rows, kInstructionSlots + 1);
    const bool dialog = overlayOpen(kTacticsOverlay);
    if (!dialog) {
        runListInput(
            [rows] {
                moveInstructionsCursor(rows);
                changeInstructionValue();
            },
            [] { return instructionValue(s()->selectedLineupPlayer, s()->selectedRow); });
    }
    paintInstructionRows(rows);
    return finishListPage(dialog, kInstructionsSection, 0);
}

jint updateFormationPage(jint /*side*/) {
    GameStatics* const block = s();
    takeSnapshotWhenNone();
    core::managementServices().paintScrollBar(1, 0, -1, 0, 0);
    sprites::drawFormation(kUserSide, 0, 0, 0, kPitchY);
    const bool dialog = overlayOpen(kFormationOverlay);
    if (block->formationPageMode < 0) {
        updateFamilyList(!dialog);
    } else {
        updateVariantList(!dialog);
    }
    core::managementServices().updateHintPopup(text(kFormationHint));
    const bool changed = compareWithSnapshot();
    const auto leaveList = [block] {
        block->formationPageMode = -1;
        block->selectedRow = 0;
        block->rowOffset = 0;
    };
    if (dialog) {
        const jint answer = answerDiscardQuestion(false);
        if (answer < 0) {
            return 0;
        }
        setOverlay(kFormationOverlay, false);
        block->menuChoice = answer;
        if (answer != kDiscardAnswer) {
            return 0;
        }
        // A formation applies its own tactics and instructions: the snapshot's come back with it.
        checkSquadSlotChanges(kFormationSection);
        checkSquadSlotChanges(kTeamTacticsSection);
        checkSquadSlotChanges(kInstructionsSection);
        checkSquadSlotChanges(kNothingSection);
        leaveList();
        return 1;
    }
    if (core::isKeyPressed(kRightSoftKey)) {
        if (changed) {
            setOverlay(kFormationOverlay, true);
            return 0;
        }
        leaveList();
        return 1;
    }
    if (changed && core::isKeyPressed(kLeftSoftKey)) {
        block->setupChanged = 0;
        block->tacticsSnapshotTaken = 0;
        return 1;
    }
    return 0;
}

} // namespace game::management
