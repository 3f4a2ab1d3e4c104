// The options and save menu (see OptionsMenu.h).
#include "game/screens/menus/frontend/OptionsMenu.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedGame.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/System.h"

namespace game::menus {

namespace {

using runtime::String;

// The only state this menu runs in; updateMenu16384 paints just the backdrop in any other state.
constexpr jint kOptionsState = 16384;
constexpr jint kMainMenuState = core::kMenuMainMenu;
constexpr jint kHelpState = 40;
constexpr jint kHomeState = core::kMenuHome;
constexpr jint kAdvanceState = core::kMenuDayAdvance;

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyRight;
using core::kKeyUp;
// One mask for both keys, so isKeyPressedSimple reacts to either one.
constexpr jint kKeyLeftOrRight = kKeyLeft | kKeyRight;

// The rows: four actions, then four settings.
constexpr jint kRows = 8;
// Row indices follow the painting order. Rows below kSoundRow are actions named by
// kActionTexts[row]. Rows from kSoundRow up are settings named by kSettingTexts[row - kSoundRow];
// for example, row 6 reads entry 2.
constexpr jint kSaveRow = 0;
constexpr jint kLoadRow = 1;
constexpr jint kQuitRow = 2;
constexpr jint kHelpRow = 3;
constexpr jint kSoundRow = 4;
constexpr jint kCurrencyRow = 5;
constexpr jint kAutoSaveRow = 6;
constexpr jint kDisplayRow = 7;
constexpr jint kActionTexts[] = {362, 363, 69, 198};
constexpr jint kSettingTexts[] = {364, 366, 365, 877};
constexpr jint kRowX = 64;
// A row's text sits at y = 102 + 48 * row, so row 0 is at 102 and row 7 at 438.
constexpr jint kFirstRowY = 102;
constexpr jint kRowPitch = 48;
constexpr jint kValueX = 351;
constexpr jint kLabelTail = 132; // constant string: a label ending with it loses two characters
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
// The separators lie at y = 132 + 48 * k for k from 0 to 6: seven lines, each 30 pixels under a
// row's text, between the eight rows.
constexpr jint kFirstSeparatorY = 132;

// The rows' touch bands: x 65..415, 48 high from y 88.
constexpr jint kBandX = 65;
constexpr jint kBandWidth = 350;
// Row k's touch band starts at 88 + 48 * k and is 48 high, so row 2 covers 184..231. Its text at y
// 198 falls inside, and the bands neither overlap nor leave gaps.
constexpr jint kFirstBandY = 88;

// The settings.
constexpr jint kSoundOn = 0;
// soundVolumeStep 0 counts as on and 3 as off. The same step also indexes soundOptionTexts for the
// row's value.
constexpr jint kSoundOff = 3;
constexpr jint kRowSound = 7;
constexpr jint kSoundToggleY = 265;
// Two 80 x 80 squares at y 265. A release inside either one toggles the sound, but only while the
// sound row is highlighted.
constexpr jint kSoundToggleXs[] = {286, 364};
constexpr jint kToggleSquare = 80;
constexpr jint kCurrencies = 3;
constexpr jint kAutoSaveModes = 4;
constexpr jint kDisplayValues = 2;
constexpr jint kDisplayTexts = 27; // text 27 + the value
// The arrow centres move outward by half the selector width. With selectorWidth 100, the left
// arrow is at 292 and the right at 410.
constexpr jint kArrowLeftCentre = 342;
constexpr jint kArrowRightCentre = 360;
constexpr jint kDisplayAnimation = 11;

// The questions and notices.
constexpr jint kSaveQuestion = 370;
// The load asks in words of its own: the save's question would offer to save what it throws away.
constexpr jint kLoadQuestion = 1005;
constexpr jint kSavingMessage = 762;
constexpr jint kSavedNotice = 763;
constexpr jint kQuitQuestion = 953;
constexpr jint kQuitAfterSaveQuestion = 1098;
constexpr jint kTwoButtons = management::kTwoButtonBox;
constexpr jint kThreeButtons = management::kThreeButtonAltBox;
// The saving message is painted with this button style, and runSave reads no answer from it.
constexpr jint kNoButtons = 99;
constexpr jint kQuestionLayout = 3;
constexpr jint kMessageLayout = 1;
constexpr jint kThreeButtonXs[] = {66, 166, 264};
constexpr jint kButtonWidths[] = {92, 92, 132};
constexpr jint kButtonHeight = management::kBoxButtonHeight;
// A confirm arms this countdown, and the row's action runs on the frame it reaches 0.
constexpr jint kHubDelayFrames = 8;
constexpr jint kHelpScroll = -260;
constexpr jint kBackAnimation = 10;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// The text of entry i of a text-id table; the empty text (logged) for an index outside it.
String* tableText(const runtime::IntArray* const table, const jint i) {
    // A null table or an index outside the table yields the empty constant string instead of a
    // text lookup.
    if (table == nullptr || !table->inBounds(i)) {
        runtime::log("updateMenu16384: no option text %d; the value is left empty", i);
        return runtime::getConstantString(1);
    }
    return core::getText((*table)[i]);
}

String* settingLabel(const jint row) {
    // Valid only for rows kSoundRow and above; a lower row would index before kSettingTexts.
    String* const label = core::getText(kSettingTexts[row - kSoundRow]);
    String* const tail = runtime::getConstantString(kLabelTail);
    // The length check keeps the substring's end at zero or more.
    if (label != nullptr && tail != nullptr && label->length() >= 2 && label->endsWith(tail) != 0) {
        return label->substring(0, label->length() - 2);
    }
    return label;
}

// Each setting reads its own field: the sound by volume step, the currency by ratioNumeratorIndex,
// the autosave by mode. Every other row, which from paintRows means only the display row, gets
// text 27 plus displayOption, so 27 or 28.
String* settingValue(const jint row) {
    GameStatics* const block = s();
    switch (row) {
    case kSoundRow:
        return tableText(block->soundOptionTexts, block->soundVolumeStep);
    case kCurrencyRow:
        return tableText(block->currencyTexts, block->ratioNumeratorIndex);
    case kAutoSaveRow:
        return tableText(block->autoSaveModeTexts, block->autoSaveMode);
    default:
        return core::getText(kDisplayTexts + block->displayOption);
    }
}

// All eight rows are painted every frame, even under a pop-up. An option row passes its
// highlighted flag twice.
void paintRows() {
    GameStatics* const block = s();
    core::ManagementServices& painters = core::managementServices();
    for (jint row = 0; row < kRows; ++row) {
        const jint y = kFirstRowY + kRowPitch * row;
        const jboolean highlighted = block->menuSelection == row ? 1 : 0;
        if (row < kSoundRow) {
            painters.paintListRows(core::getText(kActionTexts[row]), kRowX, y, highlighted);
        } else {
            painters.paintOptionRow(settingLabel(row), settingValue(row), kRowX, y, kValueX, highlighted, 0,
                                    highlighted);
        }
    }
    // Rows are painted through the painters even without graphics; only the separators need
    // currentGraphics.
    if (block->currentGraphics == nullptr) {
        return;
    }
    for (jint row = 0; row < kRows - 1; ++row) {
        drawSeparatorLine(block->currentGraphics, kSeparatorLeft, kSeparatorRight,
                          kFirstSeparatorY + kRowPitch * row);
    }
}

// The quit question closed: the menu again, its highlight back on the first button.
void closeQuitQuestion() {
    s()->secondPopupActive = 0;
    resetMenuCursor();
}

// Leaving closes the question, so that it is not open when the menu is entered again.
void leaveToMainMenu() {
    s()->secondPopupActive = 0;
    setMenuState(kMainMenuState);
    s()->fixturesReady = 0;
}

// The save question of row 0 and the load question of row 1.
void updateQuestion() {
    GameStatics* const block = s();
    // The same question box serves both rows: row 1 asks kLoadQuestion, and any other row asks
    // kSaveQuestion.
    const jint question = block->menuSelection == kLoadRow ? kLoadQuestion : kSaveQuestion;
    core::managementServices().paintMessageBoxSimple(core::getText(question), kQuestionLayout, kTwoButtons, 1);
    // A negative answer means nothing was chosen this frame. popupActive stays set, so the
    // question is asked again next frame.
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return;
    }
    // The second button, or a selection that has left rows 0 and 1, closes the question without
    // saving or loading.
    if (answer != 0 || (block->menuSelection != kSaveRow && block->menuSelection != kLoadRow)) {
        block->popupActive = 0;
        block->menuChoice = 1;
        return;
    }
    if (block->menuSelection == kSaveRow) {
        // With savePopupStep at 1, the next frame's updatePopups calls runSave instead of asking
        // the question again.
        block->savePopupStep = 1;
        resetMenuCursor();
        return;
    }
    block->popupActive = 0;
    // saveOrLoadGame(0) loads. On success, state moves to the day advance with pendingMessageFound
    // cleared.
    if (!resources::saveOrLoadGame(0)) {
        // Nothing of it was taken: the game goes on as it was, and the player is told why.
        runtime::log("updateMenu16384: the saved career cannot be loaded; the game goes on as it was");
        // popupActive is already 0, so on the next frame updatePopups gives showSaveProblem its
        // chance to show this problem.
        block->saveProblem = resources::lastLoadProblem();
        return;
    }
    block->pendingMessageFound = 0;
    setMenuState(kAdvanceState);
}

// The saving message, drawn while the save runs. The saved notice follows only a save that wrote
// every store; a failed one is logged and the menu returns without the notice.
void runSave() {
    GameStatics* const block = s();
    core::managementServices().paintMessageBoxSimple(core::getText(kSavingMessage), kMessageLayout,
                                                     kNoButtons, 1);
    // On success, savePopupStep stays 1 until the saved notice is dismissed in updatePopups. On
    // failure, it is reset here so the next save starts with the question.
    block->popupActive = 0;
    if (resources::saveOrLoadGame(1)) {
        block->justSaved = 1;
        block->noticeActive = 1;
        return;
    }
    runtime::log("updateMenu16384: the game was not saved whole; no saved notice is shown");
    block->justSaved = 0;
    block->savePopupStep = 0;
}

void updateQuitQuestion() {
    GameStatics* const block = s();
    core::ManagementServices& painters = core::managementServices();
    // After a save, a two-button quit question is shown. Otherwise a three-button one offers save
    // and quit, quit, and cancel.
    const bool saved = block->justSaved != 0;
    jint touched = -1;
    if (saved) {
        painters.paintMessageBox(core::getText(kQuitAfterSaveQuestion), 0, 0, -1, kTwoButtons, 1);
        const jint answer = answerTwoButtonQuestion(kKeyFire);
        if (answer < 0) {
            return;
        }
        touched = answer;
    } else {
        painters.paintMessageBox(core::getText(kQuitQuestion), 0, 0, -1, kThreeButtons, 1);
        // The three buttons lie at x 66, 166 and 264, 92, 92 and 132 wide, on row touchListRow.
        // answerQuestion merges the touch with the fire key; a negative result means no answer
        // yet.
        touched = answerQuestion(core::informationScreenServices().pickOfThreeAreas(
                                     kThreeButtonXs[0], kButtonWidths[0], kThreeButtonXs[1], kButtonWidths[1],
                                     kThreeButtonXs[2], kButtonWidths[2], block->touchListRow, kButtonHeight),
                                 kKeyFire);
        if (touched < 0) {
            return;
        }
    }
    // Touch state is cleared before acting, so whichever screen follows starts without a leftover
    // touch or scroll.
    block->questionTouched = 0;
    block->scrollOffset = 0;
    if (saved) {
        // With the two-button question, button 0 quits and clears justSaved; any other button
        // returns to the menu.
        if (touched == 0) {
            block->justSaved = 0;
            leaveToMainMenu();
            return;
        }
        closeQuitQuestion();
        return;
    }
    // In the three-button question, 0 saves and quits, 1 quits without saving, and 2 closes the
    // question.
    switch (touched) {
    case 0:
        // Saving and quitting: a save that failed keeps the player in the menu, where quitting
        // without saving is still offered.
        if (!resources::saveOrLoadGame(1)) {
            runtime::log("updateMenu16384: the game was not saved whole; the menu stays open");
            closeQuitQuestion();
            return;
        }
        leaveToMainMenu();
        return;
    case 1:
        leaveToMainMenu();
        return;
    default:
        closeQuitQuestion();
        return;
    }
}

// One frame of whichever pop-up is open; false when none is.
bool updatePopups() {
    GameStatics* const block = s();
    // A stored save problem is shown only while no save or load question is open, ahead of the
    // quit question and the notice.
    if (block->popupActive == 0 && showSaveProblem()) {
        return true;
    }
    // Only one pop-up runs per frame, in a fixed order: the question or save, then the quit
    // question, then the saved notice.
    if (block->popupActive != 0) {
        if (block->savePopupStep == 0) {
            updateQuestion();
        } else {
            runSave();
        }
        return true;
    }
    if (block->secondPopupActive != 0) {
        updateQuitQuestion();
        return true;
    }
    if (block->noticeActive != 0) {
        if (oneButtonNoticeWith(core::getText(kSavedNotice), kKeyFire)) {
            // Clearing savePopupStep here lets the next save begin with its question.
            block->savePopupStep = 0;
            block->noticeActive = 0;
        }
        return true;
    }
    return false;
}

// The row whose band holds the touch: it becomes the highlighted row.
void touchRows() {
    GameStatics* const block = s();
    // touchListHit stays -1 unless the pointer is in a band; updateMenu16384 arms a confirm only
    // for a released touch with a hit of 0 or more.
    block->touchListHit = -1;
    for (jint row = 0; row < kRows; ++row) {
        if (!core::pointerInRect(kBandX, kFirstBandY + kRowPitch * row, kBandWidth, kRowPitch)) {
            continue;
        }
        block->redrawAll = 1;
        block->touchListHit = row;
        // The click plays on release, but not on the sound row, where toggleSound plays its own
        // sound when switching on.
        if (block->touchReleased != 0 && row != kSoundRow) {
            core::playSound(kRowSound);
        }
        block->menuSelection = row;
        return;
    }
}

bool releasedIn(const jint x, const jint y, const jint w, const jint h) {
    const GameStatics* const block = s();
    // A release counts only with touchRepeatCounter at 0 and a release point strictly inside the
    // rectangle.
    return block->touchReleased != 0 && block->touchRepeatCounter == 0 &&
           core::pointStrictlyInside(block->pointerReleaseX, block->pointerReleaseY, x, y, w, h);
}

void toggleSound() {
    GameStatics* const block = s();
    // The step flips first, and soundEnabled is then derived from it. For example, enabled 1 gives
    // step 3, which gives enabled 0.
    block->soundVolumeStep = block->soundEnabled != 0 ? kSoundOff : kSoundOn;
    block->soundEnabled = block->soundVolumeStep == kSoundOn ? 1 : 0;
    // Kept with the settings, as the first-run question's answer is.
    resources::persistThreeStatics(1);
    if (block->soundEnabled != 0) {
        core::playSound(kRowSound);
        return;
    }
    // Sounds are stopped only when one has been played (lastSound not -1) and something is still
    // playing.
    if (block->lastSound != -1 && core::isAnySoundPlaying() != 0) {
        core::stopAllSounds();
    }
}

// The value of a settings row stepped by the left and right keys, then by the arrows' touch.
jint steppedValue(const jint value, const jint count, const jint y) {
    // The keys step the value first, wrapping within count; a touch on either arrow at the row's y
    // can then override that result.
    const jint halfWidth = s()->selectorWidth / 2;
    const jint keyed =
        core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, value, count, 1);
    return core::touchArrowSelect(kArrowLeftCentre - halfWidth, kArrowRightCentre + halfWidth, y, keyed,
                                  count, true);
}

void updateSettings() {
    GameStatics* const block = s();
    const jint row = block->menuSelection;
    const jint y = kFirstRowY + kRowPitch * row;
    bool changed = false;
    switch (row) {
    case kSoundRow:
        // The sound row returns early because toggleSound saves the settings itself. An unchanged
        // frame saves nothing.
        if (isKeyPressedSimple(kKeyLeftOrRight) != 0 ||
            releasedIn(kSoundToggleXs[0], kSoundToggleY, kToggleSquare, kToggleSquare) ||
            releasedIn(kSoundToggleXs[1], kSoundToggleY, kToggleSquare, kToggleSquare)) {
            toggleSound();
        }
        return;
    case kCurrencyRow: {
        // setCurrency runs every frame on this row, even when the value is unchanged.
        // previousCurrency keeps the value from before the step.
        block->previousCurrency = block->ratioNumeratorIndex;
        const jint value = steppedValue(block->ratioNumeratorIndex, kCurrencies, y);
        changed = value != block->previousCurrency;
        setCurrency(value);
        break;
    }
    case kAutoSaveRow: {
        const jint value = steppedValue(block->autoSaveMode, kAutoSaveModes, y);
        changed = value != block->autoSaveMode;
        // The autosave mode is stored as a byte; its four modes, 0..3, fit.
        block->autoSaveMode = static_cast<runtime::jbyte>(value);
        break;
    }
    case kDisplayRow: {
        const jint before = block->displayOption;
        block->displayOption = core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, before,
                                                                                  kDisplayValues, 1);
        // With two values, a key always flips the option. The animation starts only when a key
        // lands the option on 0; a touch applied afterwards does not start it.
        if (isKeyPressedSimple(kKeyLeftOrRight) != 0 && block->displayOption == 0) {
            block->displayOptionTime = static_cast<jint>(runtime::System::currentTimeMillis());
            block->displayOptionStep = 0;
            block->displayOptionFlag = 0;
            startBackdropAnimation(kDisplayAnimation);
        }
        const jint halfWidth = block->selectorWidth / 2;
        block->displayOption =
            core::touchArrowSelect(kArrowLeftCentre - halfWidth, kArrowRightCentre + halfWidth, y,
                                   block->displayOption, kDisplayValues, true);
        changed = block->displayOption != before;
        break;
    }
    default:
        return;
    }
    // Settings are saved only when the value changed, and only for the currency, autosave and
    // display rows.
    if (changed) {
        resources::persistThreeStatics(1);
    }
}

void actOnRow(const jint row) {
    GameStatics* const block = s();
    switch (row) {
    case kSaveRow:
        block->menuChoice = 0;
        block->popupActive = 1;
        return;
    case kLoadRow:
        block->menuChoice = 1;
        block->menuChoiceShown = 1;
        block->popupActive = 1;
        return;
    case kQuitRow:
        // menuChoice is set by which quit question opens: 1 for the two-button one after a save, 2
        // for the three-button one.
        block->menuChoice = block->justSaved != 0 ? 1 : 2;
        block->secondPopupActive = 1;
        block->redrawAll = 0;
        return;
    case kHelpRow:
        setMenuState(kHelpState);
        // The help screen opens scrolled to -260.
        block->scrollOffset = kHelpScroll;
        return;
    default:
        // The settings change with left and right; a confirm on them does nothing.
        return;
    }
}

} // namespace

// Each frame runs in this order: backdrop, countdown, rows, then either one pop-up or the touch,
// key, setting and confirm handling.
void updateMenu16384() {
    GameStatics* const block = s();
    paintAnimatedBackdrop();
    if (block->menuState != kOptionsState) {
        return;
    }
    if (block->hubDelay > 0) {
        // Example: a confirm at frame f sets the countdown to 8. Frames f+1 to f+8 count it down,
        // and at f+8 it reaches 0 and the action runs.
        --block->hubDelay;
    }
    paintRows();
    if (updatePopups()) {
        return;
    }
    touchRows();
    // Keys are applied after the touch, so a key in the same frame wins; the selection wraps
    // within 0..7.
    block->menuSelection =
        core::informationScreenServices().cycleValueByKeys(kKeyUp, kKeyDown, block->menuSelection, kRows, 1);
    updateSettings();
    if (core::isKeyPressed(kKeyFire) || (block->touchReleased != 0 && block->touchListHit >= 0)) {
        if (block->hubDelay < 1) {
            block->hubDelay = kHubDelayFrames;
        }
    }
    if (block->hubDelay == 0) {
        // Setting -1 makes the action run once; the countdown stays idle until the next confirm.
        block->hubDelay = -1;
        actOnRow(block->menuSelection);
        return;
    }
    // Back is ignored while a confirm is counting down.
    if (block->hubDelay < 1 && core::isKeyPressed(kKeyBack)) {
        startBackdropAnimation(kBackAnimation);
        setMenuState(kHomeState);
        // Clearing justSaved on leaving means the next visit's quit question is the three-button
        // one.
        block->justSaved = 0;
    }
}

} // namespace game::menus
