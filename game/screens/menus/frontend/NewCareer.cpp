// The new career's screens of the front end (see NewCareer.h).
#include "game/screens/menus/frontend/NewCareer.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/SeasonSettlement.h"
#include "game/club/SelectionTable.h"
#include "game/club/ValueLabel.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/match/team/MatchSide.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedUpgrades.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedGame.h"
#include "game/resources/SavedTactics.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/screens/menus/season/SeasonTurnover.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "profile/Graphics.h"
#include "profile/RecordStore.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::menus {

using core::formatWithValue;
using core::formatWithTwoValues;

namespace {

using runtime::String;

// Menu states.
constexpr jint kMainMenu = 32;
constexpr jint kCareerStartState = 36;
constexpr jint kCareerLoadingState = 43;
constexpr jint kCareerMenu = 48;
constexpr jint kTeamListChoice = 49;
constexpr jint kTeamBrowser = 51;
constexpr jint kTeamSquad = 52;
constexpr jint kMovePlayer = 53;
constexpr jint kSeasonReport = 67;

// Keys.
using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeftSoft;
using core::kKeySelect;
using core::kKeyUp;
using core::kKeyDigitOne;
using core::kKeyLeft;
using core::kKeyRight;
using core::kKeyStar;
constexpr jint kKeyStepDown = kKeyLeft | (kKeyDigitOne << 3);
constexpr jint kKeyStepUp = kKeyRight | (kKeyDigitOne << 5);

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kLeadingZero = 13;
constexpr jint kPlayerMarker = 177;
constexpr jint kTeamMarker = 228;
constexpr jint kLoadingPrompt = 48;
constexpr jint kSelectLabel = 169;
constexpr jint kBackLabel = 171;
// Text 333 is also the club page's "Career" label; the question has a text of its own.
constexpr jint kProfilePopupText = 1091;
constexpr jint kCareerQuestion = 544;
constexpr jint kCareerQuestionRise = -40;
constexpr jint kCareerHint = 707;
constexpr jint kMoveQuestion = 922;
constexpr jint kSmallSquadNotice = 925;
constexpr jint kMoveFullNotice = 926;
constexpr jint kMoveWagesNotice = 927;
constexpr jint kProfileHint = 961;
// The profile's row labels and the key that starts the career.
constexpr jint kNameLabels[] = {1117, 1118};
constexpr jint kNationLabel = 302;
constexpr jint kBornLabel = 336;
constexpr jint kBornLabelX = 40;

constexpr jint kSelectSound = 7;
constexpr jint kTwoButtons = management::kTwoButtonBox;
constexpr jint kOneButton = management::kOneButtonBox;
constexpr jint kFirstButton = 0;
constexpr jint kSecondButton = 1;

// The manager profile: rows 0 and 1 the names, 2 the nationality, 3..5 the birth date's day,
// month and year (day first, as the game's date reads). Rows of 400 x 64 from (40, 128); the
// date's arrow squares, 48 wide, at y 342.
constexpr jint kGivenNameRow = 0;
constexpr jint kFamilyNameRow = 1;
constexpr jint kChoiceRow = 2;
constexpr jint kDayRow = 3;
constexpr jint kMonthRow = 4;
constexpr jint kYearRow = 5;
constexpr jint kProfileRows = 6;
constexpr jint kTouchRows = 3;
constexpr jint kRowX = 40;
constexpr jint kRowY = 128;
constexpr jint kRowWidth = 400;
constexpr jint kRowPitch = 64;
constexpr jint kNameValueX = 240;
constexpr jint kChoiceValueX = 334;
constexpr jint kChoiceArrowLeft = 324;
constexpr jint kChoiceArrowRight = 344;
constexpr jint kDateArrowY = 342;
constexpr jint kDateTextY = 300;
struct DateSelector {
    jint leftX, rightX;
};
constexpr DateSelector kDateSelectors[] = {{92, 140}, {202, 250}, {308, 364}};
// The rules between the rows: the rows' texts stand at the tops of their 64-px bands, so a rule at
// a band's top (192, 256) ran through the next row's letters; they stand midway in the gaps.
constexpr jint kSeparatorsY[] = {168, 232, 384};
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kCursorColour = 0xFFCC33;
constexpr jint kCursorRings = 2;
constexpr jint kCursorInset = 4;
constexpr jint kCursorAbove = 7;
constexpr jint kCursorHeight = 30;
constexpr jint kDateCursorRight = 52;
constexpr jint kMonths = 12;
constexpr jint kYears = 60;
constexpr jint kFirstYear = 1947;
constexpr jint kEntryYear = 30;
constexpr jint kRandomYears = 30;
constexpr jint kRandomDays = 30;
constexpr jint kNameChars = 10;
// The game's own keypad, laid out as the search form lays it out: letters 0..25, then the
// delete and done keys.
constexpr jint kKeypadX = 30;
constexpr jint kKeypadY = 202;
constexpr jint kKeypadCell = 60;
constexpr jint kKeypadRows = 4;
constexpr jint kKeypadColumns = 7;
constexpr jint kKeypadKeys = 28;
constexpr jint kLastLetter = 25;
constexpr jint kDeleteKey = -2;
constexpr jint kDoneKey = -3;

// The career start: the tactics sections written into the club plan, the club table's byte of
// a team's formation, the squad slots.
constexpr jint kTacticsSections[] = {514, 518, 515, 516};
constexpr jint kClubRecordBytes = 27;
constexpr jint kClubFormationByte = 80;
constexpr jint kSquadSlots = 30;
constexpr jint kChooserClubs = 32;

// The career's loading: the backdrop's panel frame, the prompt's place and blink, the loading
// sprite's y; the countries rated at step 4 besides country 3; the months of funds.
constexpr jint kLoadingPanelFrame = 4;
constexpr jint kPromptX = 240;
constexpr jint kPromptY = 746;
constexpr jint kBlinkPeriod = 10;
constexpr jint kBlinkOn = 5;
constexpr jint kLoadingSpriteY = 576;
constexpr jint kLastCountryStep = 4;
constexpr jint kOneDivisionCountries[] = {5, 6, 7};
constexpr jint kFundsMonths = 12;

// The team browser: a team needs more than 16 players to be shown; the order tables' rows.
constexpr jint kBrowsableSquad = 16;
constexpr jint kOrderRows = 30;
constexpr jint kOkButtonX = management::kBoxOneButtonX;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;
constexpr jint kYesX = 104;
constexpr jint kNoX = 286;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

String* text(const jint id) {
    return core::getText(id);
}

jint intAt(const runtime::IntArray* const table, const jint index) {
    return table != nullptr && table->inBounds(index) ? (*table)[index] : -1;
}

// ---------------------------------------------------------------------------------------------
// The manager profile.

String* managerNamePart(const jint part) {
    const runtime::ObjectArray* const names = s()->managerName;
    return names != nullptr && names->inBounds(part) ? static_cast<String*>((*names)[part]) : nullptr;
}

void setManagerNamePart(const jint part, String* const name) {
    GameStatics* const block = s();
    if (block->managerName == nullptr) {
        block->managerName = runtime::newObjectArray(2);
    }
    (*block->managerName)[part] = name;
}

// The default of name row `part` for the nationality choice.
String* defaultName(const jint part, const jint choice) {
    const runtime::IntArray* const table = part == 0 ? s()->defaultNameTextsA : s()->defaultNameTextsB;
    const jint id = intAt(table, choice);
    return id >= 0 ? text(id) : constant(kEmpty);
}

bool isEmptyName(String* const name) {
    return name == nullptr || name->length() == 0;
}

jint monthLength(const jint month) {
    const jint days = intAt(s()->monthLengths, month);
    return days > 0 ? days : 31;
}

void cutDayToMonth() {
    GameStatics* const block = s();
    block->profileDay = std::min(block->profileDay, monthLength(block->profileMonth) - 1);
}

// A month or day number in two digits (constant string 13 in front of a single digit).
String* twoDigits(const jint value) {
    String* const digits = String::valueOfInt(value);
    return value < 10 ? joinTexts({constant(kLeadingZero), digits}) : digits;
}

void enterProfile() {
    GameStatics* const block = s();
    // A letter typed on an earlier screen is not a name's first letter.
    block->typedLetter = -1;
    block->screenCounter = 1;
    if (block->profileTextIds == nullptr) {
        // The nationality row offers the countries whose default names the two name tables hold.
        block->profileTextIds = block->texts173B.get();
    }
    const jint choices = block->profileTextIds != nullptr ? block->profileTextIds->length : 0;
    if (block->profileTextIndex < 0 || block->profileTextIndex >= choices) {
        block->profileTextIndex = 0;
    }
    block->managerBirthYear = kEntryYear;
    block->profileMonth = 0;
    block->profileDay = 0;
    block->profileEditingRow = -1;
    block->menuSelection = kGivenNameRow;
    for (jint part = 0; part < 2; ++part) {
        if (isEmptyName(managerNamePart(part))) {
            setManagerNamePart(part, defaultName(part, block->profileTextIndex));
        }
    }
}

// The cursor: a frame around the focused row, or around the focused part of the birth date.
void paintProfileCursor() {
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    const jint row = block->menuSelection;
    if (g == nullptr || row < 0 || row >= kProfileRows || block->profileEditingRow >= 0) {
        return;
    }
    jint x = kSeparatorLeft + kCursorInset;
    jint y = kRowY + kRowPitch * row - kCursorAbove;
    jint w = kSeparatorRight - kSeparatorLeft - 2 * kCursorInset;
    if (row >= kDayRow) {
        const DateSelector& d = kDateSelectors[row - kDayRow];
        x = d.leftX - kCursorInset;
        y = kDateTextY - kCursorAbove;
        w = d.rightX + kDateCursorRight - x;
    }
    const jint h = kCursorHeight;
    g->setColor(kCursorColour);
    for (jint ring = 0; ring < kCursorRings; ++ring) {
        g->drawRect(x + ring, y + ring + 1, w - 2 * ring, h - 2 * ring - 2);
    }
}

// A row's label; none under the career question, whose box the labels would stick out of.
String* profileLabel(const jint id) {
    return s()->popupActive == 0 ? text(id) : constant(kEmpty);
}

void paintProfile() {
    GameStatics* const block = s();
    core::ManagementServices& painter = core::managementServices();
    for (jint part = 0; part < 2; ++part) {
        // The row being typed shows what is typed so far.
        const bool typing = block->profileEditingRow == part && block->entryBuffer != nullptr;
        String* const name = typing ? block->entryBuffer->toString() : managerNamePart(part);
        painter.paintTextEntryRow(profileLabel(kNameLabels[part]), name, kRowX, kRowY + kRowPitch * part,
                                  kNameValueX, 0, 0, block->profileEditingRow == part ? 1 : 0);
    }
    painter.paintOptionRow(
        profileLabel(kNationLabel), text(intAt(block->profileTextIds, block->profileTextIndex)), kRowX,
        kRowY + kRowPitch * kChoiceRow, kChoiceValueX, 1, 0, block->menuSelection == kChoiceRow ? 1 : 0);
    drawMenuText(profileLabel(kBornLabel), kBornLabelX, kDateTextY, 0);
    const jint values[] = {block->profileDay + 1, block->profileMonth + 1,
                           kFirstYear + block->managerBirthYear};
    for (jint i = 0; i < 3; ++i) {
        const DateSelector& d = kDateSelectors[i];
        String* const value = i < 2 ? twoDigits(values[i]) : String::valueOfInt(values[i]);
        drawMenuText(value, (d.leftX + d.rightX) / 2 + 24, kDateTextY, 2);
    }
    for (const jint y : kSeparatorsY) {
        if (block->currentGraphics != nullptr) {
            drawSeparatorLine(block->currentGraphics, kSeparatorLeft, kSeparatorRight, y);
        }
    }
    paintProfileCursor();
    painter.updateHintPopup(text(kProfileHint));
}

// One frame of the keypad over the profile: its key edits the name being typed; its done key or
// the right soft key takes the name.
void updateNameEntry() {
    GameStatics* const block = s();
    sprites::drawKeypad(kKeypadX, kKeypadY, kKeypadCell, kKeypadCell, kKeypadRows, kKeypadColumns,
                        kKeypadKeys);
    if (block->entryBuffer == nullptr) {
        block->entryBuffer = runtime::newStringBuffer();
    }
    runtime::StringBuffer* const name = block->entryBuffer;
    // Keys: the direction keys light a cell, fire types it, a desktop letter key types itself.
    sprites::moveKeypadCell(kKeypadColumns, kKeypadKeys);
    jint key = block->keypadKey;
    if (key < 0 && block->typedLetter >= 0) {
        key = block->typedLetter;
    } else if (key < 0 && block->keypadCell >= 0 && core::isKeyPressed(kKeyFire)) {
        key = sprites::keypadKeyOf(block->keypadCell);
    }
    block->typedLetter = -1;
    if (key >= 0 && key <= kLastLetter && name->length() < kNameChars) {
        name->appendChar(static_cast<runtime::jchar>('A' + key));
    } else if (key == kDeleteKey && name->length() > 0) {
        name->setLength(name->length() - 1);
    }
    if (key != kDoneKey && !core::isKeyPressed(kKeyBack)) {
        return;
    }
    core::playSound(kSelectSound);
    const jint row = block->profileEditingRow;
    String* const typed = name->toString();
    setManagerNamePart(row, isEmptyName(typed) ? defaultName(row, block->profileTextIndex) : typed);
    block->profileEditingRow = -1;
    block->redrawAll = 1;
}

void startNameEntry(const jint row) {
    GameStatics* const block = s();
    block->profileEditingRow = row;
    block->keypadCell = 0; // lit, for the keys
    block->keypadKey = -1;
    block->typedLetter = -1;
    if (block->entryBuffer == nullptr) {
        block->entryBuffer = runtime::newStringBuffer();
    }
    block->entryBuffer->setLength(0);
    block->redrawAll = 1;
}

void setChoice(const jint choice) {
    GameStatics* const block = s();
    // Names still at the old nationality's defaults take the new one's.
    for (jint part = 0; part < 2; ++part) {
        String* const name = managerNamePart(part);
        if (isEmptyName(name) || name->equals(defaultName(part, block->profileTextIndex))) {
            setManagerNamePart(part, defaultName(part, choice));
        }
    }
    block->profileTextIndex = choice;
}

// Steps the focused value (the nationality or a part of the date) by the keys and the arrows.
void stepProfileValue(const jint row) {
    GameStatics* const block = s();
    core::InformationScreenServices& screens = core::informationScreenServices();
    if (row == kChoiceRow) {
        const jint count = block->profileTextIds != nullptr ? block->profileTextIds->length : 0;
        const jint w = block->selectorWidth;
        jint next =
            screens.cycleValueByKeys(kKeyStepDown, kKeyStepUp | kKeyFire, block->profileTextIndex, count, 1);
        if (next == block->profileTextIndex) {
            next = testArrowPointsTouch(kChoiceArrowLeft - w / 2, kChoiceArrowRight + w / 2,
                                        kRowY + kRowPitch * kChoiceRow + kRowPitch / 2, next, count, 1);
        }
        if (next != block->profileTextIndex) {
            setChoice(next);
        }
        return;
    }
    jint* const values[] = {&block->profileDay, &block->profileMonth, &block->managerBirthYear};
    const jint counts[] = {monthLength(block->profileMonth), kMonths, kYears};
    for (jint i = 0; i < 3; ++i) {
        jint value = *values[i];
        if (row == kDayRow + i) {
            value = screens.cycleValueByKeys(kKeyStepDown, kKeyStepUp | kKeyFire, value, counts[i], 1);
        }
        const DateSelector& d = kDateSelectors[i];
        value = testArrowSquaresTouch(d.leftX, d.rightX, kDateArrowY, value, counts[i], 1);
        *values[i] = value;
    }
    cutDayToMonth();
}

void drawRandomBirthDate() {
    GameStatics* const block = s();
    block->managerBirthYear = core::randomRange(0, kRandomYears);
    block->profileMonth = core::randomRange(0, kMonths - 1);
    block->profileDay = core::randomRange(0, kRandomDays);
    cutDayToMonth();
}

// ---------------------------------------------------------------------------------------------
// The club chooser as the front end runs it.

runtime::ShortArray* teamChoices() {
    GameStatics* const block = s();
    if (block->teamChoiceList == nullptr) {
        runtime::ShortArray* const list = runtime::newShortArray(kChooserClubs);
        for (jint i = 0; i < list->length; ++i) {
            (*list)[i] = -1;
        }
        block->teamChoiceList = list;
    }
    return block->teamChoiceList;
}

// The team at the chooser's highlighted entry; -1 none.
jint highlightedTeam() {
    GameStatics* const block = s();
    const runtime::ShortArray* const list = teamChoices();
    const jint entry = block->chosenClubSlot;
    return entry >= 0 && list->inBounds(entry) ? (*list)[entry] : -1;
}

// One frame of the chooser; true when its one-frame level codes end the frame.
bool runClubChooser() {
    GameStatics* const block = s();
    block->chooserPopupOpen = block->popupActive + block->secondPopupActive + block->noticeActive;
    core::managementServices().updateClubChooser(teamChoices());
    if (block->chooserLevel == 3) {
        block->chooserLevel = 1;
        return true;
    }
    if (block->chooserLevel == 2) {
        block->chooserLevel = 0;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The loading.

void paintLoading() {
    GameStatics* const block = s();
    paintPanelBackdrop(kLoadingPanelFrame);
    core::managementServices().paintMessageText(1);
    if (block->framesInState % kBlinkPeriod < kBlinkOn) {
        drawMenuText(text(kLoadingPrompt), kPromptX, kPromptY, 2);
    }
}

void runLoadingStep(const jint step) {
    GameStatics* const block = s();
    if (step >= 1 && step <= 8) {
        club::rateCountryTeams(step - 1);
        if (step == kLastCountryStep) {
            for (const jint country : kOneDivisionCountries) {
                club::rateCountryTeams(country);
            }
        }
    }
    switch (step) {
    case 5:
        season::rankTeams();
        season::rankTeamsInGroups();
        return;
    case 6:
        block->userCupExpectation = club::cupStrengthClass(block->userTeam);
        core::informationScreenServices().computeAllClubStars();
        block->userContinentalExpectation = club::continentalStrengthClass(block->userTeam);
        return;
    case 7: {
        // A new career starts with twice a year of the club's money value, all of it in the
        // season's starting money: the income term counts what the season brings in, and at a
        // new career nothing has come in yet (the money screen reads it as "Received").
        const jint funds = kFundsMonths * club::teamRecordValue(block->userTeam);
        block->userFundsBase = 2 * funds;
        block->userFundsIn = 0;
        block->userFundsOut = 0;
        initTeamAttributeTable();
        rankTeamsByRating();
        core::informationScreenServices().setupContinentalDraw();
        // The user's competitions follow the draw just made: the continental cup only for one
        // of its 32 entrants, the country pair's match only for one of the pair.
        season::updateCompetitionFlags();
        return;
    }
    case 8:
        loadSquadSettings();
        season::resetCounters();
        return;
    case 9: {
        block->gameStarted = 1;
        resources::CareerWrite transaction; // the three stores are one save
        core::clubServices().saveOrLoadGameRecord(1);
        resources::persistSetupRecord(1);
        // The new career's upgrades replace a former career's.
        resources::persistUpgrades(1);
        resources::persistGroundFund(1);
        setMenuState(kSeasonReport);
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The team browser.

// Rows 0..29 of both sides of the line-up order and the squad slot order back to their own row.
void resetOrderTables() {
    GameStatics* const block = s();
    for (runtime::ObjectArray* const table : {block->lineupAtKickOff.get(), block->squadSlotOfPlayer.get()}) {
        for (jint side = 0; table != nullptr && side < table->length; ++side) {
            auto* const rows = static_cast<runtime::ByteArray*>((*table)[side]);
            for (jint row = 0; rows != nullptr && row < kOrderRows && row < rows->length; ++row) {
                (*rows)[row] = static_cast<runtime::jbyte>(row);
            }
        }
    }
}

// The viewed team's squad laid out and listed, the order tables reset, and its squad screen.
void showViewedSquad() {
    GameStatics* const block = s();
    core::seasonScreenServices().prepareTeamSide(1, block->viewedTeam, 0);
    listTeamSquad(block->viewedTeam);
    resetOrderTables();
    setMenuState(kTeamSquad);
}

// A one-button notice over the browser: painted, and true when this frame closes it.
bool noticeClosed(String* const notice) {
    GameStatics* const block = s();
    core::managementServices().paintMessageBoxSimple(notice, -1, kOneButton, 1);
    if (core::isKeyPressed(kKeyFire)) {
        return true;
    }
    const bool touched = (block->touchDown != 0 || block->touchReleased != 0) &&
                         core::pointerInRect(kOkButtonX, block->touchListRow, kButtonWidth, kButtonHeight);
    return touched;
}

void updateClubList() {
    GameStatics* const block = s();
    block->softKeyRightLabel = text(kBackLabel);
    block->softKeyLeftLabel =
        block->chooserLevel % 2 == 1 && block->chooserCursor >= 0 ? text(kSelectLabel) : nullptr;
    if (runClubChooser()) {
        return;
    }
    if (block->popupActive != 0) {
        core::managementServices().paintMessageBoxSimple(text(kSmallSquadNotice), -1, kOneButton, 1);
        if (core::isKeyPressed(kKeyFire) ||
            (block->touchReleased != 0 &&
             core::pointerInRect(kOkButtonX, block->touchListRow, kButtonWidth, kButtonHeight))) {
            block->popupActive = 0;
            block->chooserTouchOnCursor = 0;
            return;
        }
    }
    const jint team = highlightedTeam();
    if (team >= 0 && (core::isKeyPressed(kKeySelect) || block->chooserTouchOnCursor != 0) &&
        block->chooserLevel == 1) {
        block->chooserTouchOnCursor = 0;
        block->viewedTeam = team;
        if (club::countSquad(team) > kBrowsableSquad) {
            showViewedSquad();
        } else {
            block->popupActive = 1;
        }
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(kCareerMenu);
    }
}

void updateBrowsedSquad() {
    GameStatics* const block = s();
    block->softKeyRightLabel = text(kBackLabel);
    updateSquadScreen(1);
    if (runtime::exceptionPending()) {
        return;
    }
    if (block->menuState == kTeamSquad && core::isKeyPressed(kKeyBack)) {
        setMenuState(kTeamBrowser);
    }
}

// The move question's answer: the player moved to the highlighted team, or a notice why not.
void answerMoveQuestion(const jint player, const jint team) {
    GameStatics* const block = s();
    const jint result =
        core::informationScreenServices().movePlayerToClub(player, club::getPlayerField17(player), team);
    if (result == 1) {
        block->secondPopupActive = 1;
    } else if (result == 2) {
        block->noticeActive = 1;
    } else {
        block->chooserLevel = 0;
        block->chooserCursor = 0;
        block->openedFromHub = 1;
        block->pickedSquadPlayer = -1;
        block->chosenClubSlot = 0;
        setMenuState(kTeamBrowser);
    }
}

void updateMovePlayer() {
    GameStatics* const block = s();
    const jint player = block->pickedSquadPlayer;
    const jint team = highlightedTeam();
    const bool ownTeam = player >= 0 && team >= 0 && team == club::getPlayerField17(player);
    block->softKeyRightLabel = text(kBackLabel);
    block->softKeyLeftLabel =
        team >= 0 && !(ownTeam && block->chooserLevel % 2 == 1) ? text(kSelectLabel) : constant(kEmpty);
    if (runClubChooser()) {
        return;
    }
    if (block->popupActive != 0) {
        String* const question = formatWithValue(text(kMoveQuestion), constant(kPlayerMarker),
                                                 core::seasonScreenServices().getPlayerLabel(player));
        core::managementServices().paintMessageBox(question, 0, 0, -1, kTwoButtons, 1);
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer < 0) {
            return;
        }
        if (answer == kFirstButton && player >= 0 && team >= 0) {
            answerMoveQuestion(player, team);
        }
        block->chooserTouchOnCursor = 0;
        block->popupActive = 0;
        return;
    }
    if (block->secondPopupActive != 0 || block->noticeActive != 0) {
        if (noticeClosed(text(block->secondPopupActive != 0 ? kMoveFullNotice : kMoveWagesNotice))) {
            block->secondPopupActive = 0;
            block->noticeActive = 0;
            block->menuChoice = kSecondButton;
        }
        return;
    }
    if ((core::isKeyPressed(kKeySelect) || block->chooserTouchOnCursor != 0) && block->chooserLevel == 1 &&
        team >= 0 && !ownTeam) {
        block->popupActive = 1;
        return;
    }
    if (!core::isKeyPressed(kKeyBack)) {
        return;
    }
    block->pickedSquadPlayer = -1;
    if (player < 0) {
        block->chooserLevel = 0;
        block->chooserCursor = 0;
        block->chosenClubSlot = 0;
        setMenuState(kCareerMenu);
        return;
    }
    // The squad shown again is the viewed team's, the one the player was picked from.
    showViewedSquad();
}

} // namespace

void updateManagerProfile() {
    GameStatics* const block = s();
    if (block->screenCounter == 0) {
        enterProfile();
    }
    paintProfile();
    if (block->profileEditingRow >= 0) {
        updateNameEntry();
        return;
    }
    // A letter counts only on a name row, where it opens the keypad as its first letter.
    const jint letter = block->typedLetter;
    block->typedLetter = -1;
    if (block->popupActive != 0) {
        core::managementServices().paintMessageBox(text(kProfilePopupText), 0, 0, -1, kTwoButtons, 1);
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer < 0) {
            return;
        }
        block->popupActive = 0;
        block->menuChoice = kSecondButton;
        if (answer == kFirstButton) {
            core::playSound(kSelectSound);
            setMenuState(kCareerStartState);
        }
        return;
    }
    if (core::isKeyPressed(kKeyLeftSoft)) {
        block->menuChoice = kSecondButton;
        block->popupActive = 1;
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(block->profileReturnFlag != 0 ? kTeamListChoice : kCareerMenu);
        return;
    }
    if (core::isKeyPressed(kKeyUp)) {
        block->menuSelection = (block->menuSelection + kProfileRows - 1) % kProfileRows;
        return;
    }
    if (core::isKeyPressed(kKeyDown)) {
        block->menuSelection = (block->menuSelection + 1) % kProfileRows;
        return;
    }
    const jint row = core::informationScreenServices().listRowAtPointer(kRowX, kRowY, kRowWidth, kRowPitch,
                                                                        kRowPitch, kTouchRows, -1, 0, 1);
    if (row >= 0) {
        block->menuSelection = row;
    }
    const jint focus = block->menuSelection;
    const bool released = row >= 0 && block->touchReleased != 0;
    if ((focus == kGivenNameRow || focus == kFamilyNameRow) &&
        (released || core::isKeyPressed(kKeyFire) || letter >= 0)) {
        const bool byLetter = !released && !core::isKeyPressed(kKeyFire);
        startNameEntry(focus);
        block->typedLetter = byLetter ? letter : -1;
        return;
    }
    // Fire steps the highlighted value on, as the right key does; the star key draws a birth date.
    if (focus >= kDayRow && core::isKeyPressed(kKeyStar)) {
        drawRandomBirthDate();
        return;
    }
    stepProfileValue(focus);
}

void updateCareerStart() {
    GameStatics* const block = s();
    if (runClubChooser()) {
        return;
    }
    const jint team = highlightedTeam();
    if (block->popupActive != 0) {
        String* const question =
            formatWithTwoValues(text(kCareerQuestion), constant(kTeamMarker),
                                resources::getTeamDisplayName(team), constant(kEmpty), constant(kEmpty));
        // Raised over the club grid, so that its buttons leave the chosen club's facts readable.
        core::managementServices().paintMessageBox(question, 0, kCareerQuestionRise, -1, kTwoButtons, 1);
        core::managementServices().updateHintPopup(text(kCareerHint));
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer < 0) {
            return;
        }
        block->popupActive = 0;
        block->menuChoice = kSecondButton;
        if (answer == kFirstButton && team >= 0) {
            startNewCareer(block->chosenClubSlot);
        }
        return;
    }
    if (team >= 0 && block->chooserLevel == 1 &&
        (core::isKeyPressed(kKeySelect) || block->chooserTouchOnCursor != 0)) {
        block->chooserTouchOnCursor = 0;
        block->menuChoice = kSecondButton;
        block->popupActive = 1;
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(34);
    }
}

void startNewCareer(const jint entry) {
    GameStatics* const block = s();
    const runtime::ShortArray* const list = teamChoices();
    if (!list->inBounds(entry) || (*list)[entry] < 0) {
        runtime::log("startNewCareer: no team at entry %d of the team list", entry);
        return;
    }
    // The new career's stores are written as one save: a kill part-way leaves none of it.
    resources::CareerWrite transaction;
    // 1. The team, its league and its own formation for the user's match team.
    const jint team = (*list)[entry];
    block->menuSelection = entry;
    block->userTeam = static_cast<runtime::jshort>(team);
    block->userLeague = season::leagueOfTeam(team);
    const runtime::ByteArray* const clubs = block->teamInfoRecords;
    const jint at = kClubFormationByte + kClubRecordBytes * team;
    if (clubs != nullptr && clubs->inBounds(at)) {
        block->formationIndex = (*clubs)[at] & 0xFF;
    }
    if (match::CTeam* const own = block->firstTeam) {
        own->setFormation(block->formationIndex);
    }
    // The club becomes the user's match side (its squad counted for the day advance); the roles
    // below are chosen from that side.
    core::seasonScreenServices().prepareTeamSide(0, team, 0);
    // 2. The ground's size value, squared.
    block->upgradeSizeSquared = club::groundSizeSquared(team);
    // 3. The money the club starts with; the selection table and the side's roles.
    block->userFundsBase = club::getTeamFunds(team);
    // The coaches on offer; the selection table hires the first of the club's coaches among them.
    club::drawCoachCandidates();
    club::buildSelectionTable(1);
    match::updateTeamRoles(0, 1, -1);
    // 4. The tactics into the club plan, which is stored.
    for (const jint section : kTacticsSections) {
        resources::writeTacticsToRecord(section);
    }
    resources::persistSetupRecord(1);
    // 5. The month's fixtures of the league, then its data.
    season::buildDaySchedule(1, block->userLeague, 0, 0);
    season::buildDaySchedule(0, block->userLeague, 0, 0);
    core::seasonScreenServices().loadLeagueData(block->userLeague, 1, 0);
    // 6. The first entry of the career's history.
    if (runtime::ShortArray* const history = block->careerHistory) {
        if (history->length >= 2) {
            (*history)[0] = static_cast<runtime::jshort>(team);
            (*history)[1] = static_cast<runtime::jshort>(block->userLeague);
        }
    }
    // 7. The teams' ratings and ranking; the game record. A new manager's rating starts from his
    // club's, so that the ranking places the club among its peers rather than last of all.
    initTeamAttributeTable();
    const runtime::ShortArray* const ratings = block->teamRatings;
    if (ratings != nullptr && ratings->inBounds(team)) {
        block->userRating = (*ratings)[team];
    }
    rankTeamsByRating();
    core::clubServices().saveOrLoadGameRecord(1);
    // 8. The club's team setting and the squad's wages.
    const runtime::ByteArray* const settings = block->teamByteTable;
    if (settings != nullptr && settings->inBounds(2 * team)) {
        block->currentTeamByte = (*settings)[2 * team];
    }
    block->userWageTotal = squadWageTotal(team);
    // 9. The pre-season's opponents; the game record, the history and the manager's profile.
    core::informationScreenServices().pickPreseasonOpponents();
    core::clubServices().saveOrLoadGameRecord(1);
    resources::persistStateRecord(1);
    resources::persistManagerProfile(1, 0);
    setMenuState(kCareerLoadingState);
}

void updateCareerLoading() {
    GameStatics* const block = s();
    paintLoading();
    if (block->screenCounter == 0) {
        if (core::isKeyPressed(kKeyBack) || core::isKeyPressed(kKeyFire) || block->touchReleased != 0) {
            block->screenCounter = 1;
            season::prepareTeamRanks();
        }
        return;
    }
    if (sprites::ASpriteInstance* const animation = block->loadingAnimation) {
        if (animation->sprite != nullptr && block->currentGraphics != nullptr) {
            animation->y = kLoadingSpriteY;
            animation->paintAt(block->currentGraphics);
            animation->update();
        }
    }
    const jint step = block->screenCounter;
    block->screenCounter = step + 1;
    runLoadingStep(step);
}

void updateTeamBrowser(const jint state) {
    switch (state) {
    case kTeamBrowser:
        updateClubList();
        return;
    case kTeamSquad:
        updateBrowsedSquad();
        return;
    case kMovePlayer:
        updateMovePlayer();
        return;
    default:
        return;
    }
}

} // namespace game::menus
