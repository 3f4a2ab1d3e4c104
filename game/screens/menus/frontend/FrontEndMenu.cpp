// The front end (see FrontEndMenu.h).
#include "game/screens/menus/frontend/FrontEndMenu.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MatchServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/PromotionScreenServices.h"
#include "game/resources/DataSets.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/frontend/NewCareer.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/loading/StartupLoading.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::String;

// Menu states of the family and the ones it leaves for.
constexpr jint kFamily = 32;
constexpr jint kMainMenu = 32;
constexpr jint kProfile = 34;
constexpr jint kProfileWait = 35;
constexpr jint kCareerStart = 36;
constexpr jint kPromotion = 38;
constexpr jint kOptions = 39;
constexpr jint kHelp = 40;
constexpr jint kCareerLoading = 43;
constexpr jint kCareerMenu = 48;
constexpr jint kTeamListChoice = 49;
constexpr jint kTeamBrowser = 51;
constexpr jint kTeamSquad = 52;
constexpr jint kMovePlayer = 53;
constexpr jint kMatchPause = core::kMenuMatchPause;

// Keys.
using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyRight;
using core::kKeyUp;
constexpr jint kKeyLeftOrRight = kKeyLeft | kKeyRight;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kJoin = 124;
constexpr jint kPromotionText = 46;
constexpr jint kQuitQuestionText = 50;
// The career question has a text of its own: YES starts a new career, NO goes on with the saved
// one, which the quit question's wording cannot say. Without a saved career it only asks whether to
// start one: NO then leaves the player on the main menu, as the question says.
constexpr jint kCareerQuestionText = 1101;
constexpr jint kFirstCareerQuestionText = 1115;
constexpr jint kHelpText = 200;
// The extras entry's notice: the game has no extras to offer, and says so.
constexpr jint kNoExtrasText = 1001;
constexpr jint kSoundLabel = 364;
constexpr jint kAutoSaveLabel = 365;
constexpr jint kCurrencyLabel = 366;
constexpr jint kDisplayLabel = 877;
constexpr jint kFirstDisplayText = 27;
constexpr jint kCareerMenuHint = 960;
constexpr jint kCareerMenuTexts[] = {767, 768, 915};
// The main menu's item labels: the package holds them, no table of the game names them.
constexpr jint kMainMenuTexts[] = {51, 52, 46, 56, 57, 197, 198, 58};
constexpr jint kMainMenuLabelDrop = 17;
constexpr jint kTeamListHint = 770;

// Sounds.
constexpr jint kSelectSound = 7;

// The main menu: eight items, five a page, rows of 396 x 70 from x 42 below the upper page
// button; the page buttons with their idle and pressed frames.
constexpr jint kItems = 8;
constexpr jint kLastItem = kItems - 1;
constexpr jint kItemsPerPage = 5;
constexpr jint kPages = (kItems + kItemsPerPage - 1) / kItemsPerPage;
constexpr jint kRowX = 42;
constexpr jint kRowWidth = 396;
constexpr jint kRowHeight = 70;
constexpr jint kFirstRowY = 250;
constexpr jint kRowImageInset = 16;     // the promotion entry's image from the row's right end
constexpr jint kAnchorRightMiddle = 10; // right edge, vertical centre
constexpr jint kRowFrame = 122;
constexpr jint kHighlightedRowFrame = 123;
struct PageButton {
    jint x, y, w, h, idleFrame, frameY;
};
constexpr PageButton kUpperPageButton = {120, 180, 240, 70, 149, 188};
constexpr jint kLowerButtonY = 600;
constexpr PageButton kLowerPageButton = {120, kLowerButtonY, 240, 70, 151, 608};
constexpr jint kButtonFrameX = 240;
// The items' actions.
constexpr jint kCareerItem = 0;
constexpr jint kContinueItem = 1;
constexpr jint kPromotionItem = 2;
constexpr jint kLinkItem = 3;
constexpr jint kBothFlagsItem = 4;
constexpr jint kOptionsItem = 5;
constexpr jint kHelpItem = 6;
constexpr jint kQuitItem = 7;
// The match screen's release as a menu asks it (the match's scenery goes too).
constexpr jint kFromMenu = 1;
// The pop-ups' buttons: the first starts a new career (or quits), the second continues.
constexpr jint kFirstButton = 0;
constexpr jint kSecondButton = 1;
constexpr jint kTwoButtons = management::kTwoButtonBox;
constexpr jint kOneButton = management::kOneButtonBox;
// The staged start: the step counter's value before the first step.
constexpr jint kStartStep = 0;
constexpr jint kNewGameListsStep = 11;

// The front end's sprites: the menu pack's interface sprite (entry 3) for the rows and buttons,
// and two instances of the menu animation sprite: the main menu's own animation (14, played
// once) and the touched row's selection (18, played once).
constexpr jint kInterfaceEntry = 3;
constexpr jint kMenuSpriteKind = 0;
constexpr jint kMainMenuAnimation = 14;
constexpr jint kSelectionAnimation = 18;
constexpr jint kPlayOnce = 0;

// The promotion screen's key codes, tested in this order.
struct PromotionKey {
    jint mask, code;
};
constexpr PromotionKey kPromotionKeys[] = {{0x2100, 25}, {1, 21}, {16, 32}, {64, 23}, {4, 24}, {0x1000, 26}};

// Options: rows 4..7 in boxes 360 wide from x 64, 48 apart from y 198; their touch rows and
// separators; the sound row's two arrow areas; the arrow centres 342 - w/2 and 360 + w/2.
constexpr jint kFirstOptionRow = 4;
constexpr jint kOptionRows = 4;
constexpr jint kOptionBoxX = 64;
constexpr jint kOptionValueX = 351;
constexpr jint kOptionFirstY = 198;
constexpr jint kOptionPitch = 48;
constexpr jint kOptionTouchY = 184;
constexpr jint kOptionTouchWidth = 352;
constexpr jint kSeparatorFirstY = 228;
constexpr jint kSeparatorLeft = 12;
constexpr jint kSeparatorRight = 468;
constexpr jint kSoundArrowY = 169;
constexpr jint kSoundArrowLeftX = 318;
constexpr jint kSoundArrowRightX = 364;
constexpr jint kArrowArea = 80;
constexpr jint kArrowLeftCentre = 342;
constexpr jint kArrowRightCentre = 360;
constexpr jint kSoundRow = 4;
constexpr jint kCurrencyRow = 5;
constexpr jint kAutoSaveRow = 6;
constexpr jint kDisplayRow = 7;
constexpr jint kCurrencies = 3;
constexpr jint kAutoSaveModes = 4;
constexpr jint kDisplayOptions = 2;
constexpr jint kSoundOn = 0;
constexpr jint kSoundOff = 3;

// Help: the text from y 100 between x 10 and 470.
constexpr jint kHelpLeft = 10;
constexpr jint kHelpRight = 470;
constexpr jint kHelpTop = 100;
constexpr jint kHelpLineSpacing = 30;
constexpr jint kHelpLines = 20;

// The new-career menu: three buttons from y 206, 80 apart, labels 14 below; their touch rows.
constexpr jint kCareerButtons = 3;
constexpr jint kCareerButtonY = 206;
constexpr jint kCareerButtonPitch = 80;
constexpr jint kCareerLabelDrop = 14;
constexpr jint kCareerTouchY = 190;
constexpr jint kHubDelayFrames = 8;
constexpr jint kHubIdle = -1;
constexpr jint kNewCareerEntry = 0;
constexpr jint kTeamListEntry = 1;

// The team-list choice: three rows from y 180, 60 apart, text at x 100; touch rows from 160.
constexpr jint kTeamLists = 3;
constexpr jint kTeamListX = 100;
constexpr jint kTeamListY = 180;
constexpr jint kTeamListPitch = 60;
constexpr jint kTeamListTouchY = 160;

constexpr jint kBlack = 0;
constexpr jint kListX = 12;
constexpr jint kListWidth = 456;
constexpr jint kCentred = 2;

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

// The text whose id is entry `index` of table; the empty text (logged) when there is none.
String* tableText(const runtime::IntArray* const table, const jint index, const char* what) {
    if (table == nullptr || !table->inBounds(index)) {
        runtime::log("%s: no text for entry %d", what, index);
        return constant(kEmpty);
    }
    return text((*table)[index]);
}

void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

void drawLabel(String* const value, const jint x, const jint y, const jint palette) {
    if (value != nullptr) {
        sprites::drawFontLine(value, 0, value->length(), x, y, kCentred, 0, palette);
    }
}

bool careerExists() {
    const GameStatics* const block = s();
    return block->userLeague != -1 && !club::isNoClub(block->userTeam);
}

// The front end's sprites and its slot table, each made the first time it is needed.
void prepareFrontEndSprites() {
    GameStatics* const block = s();
    sprites::loadMenuSpriteOnce(block->interfaceSprite, kInterfaceEntry, kMenuSpriteKind);
    // The hubs' backdrop is the menu pack's full-screen backdrop.
    sprites::loadMenuBackdrop();
    if (block->mainMenuSpriteInstance != nullptr && block->selectionSprite != nullptr) {
        return;
    }
    sprites::loadMenuAnimation();
    sprites::ASpriteInstance* const menuAnimation = block->menuSpriteInstance;
    sprites::ASprite* const sprite = menuAnimation != nullptr ? menuAnimation->sprite : nullptr;
    if (block->mainMenuSpriteInstance == nullptr) {
        auto* const instance = runtime::newObject<sprites::ASpriteInstance>(sprite, 0, 0);
        instance->setAnim(kMainMenuAnimation, kPlayOnce);
        block->mainMenuSpriteInstance = instance;
    }
    if (block->selectionSprite == nullptr) {
        auto* const instance = runtime::newObject<sprites::ASpriteInstance>(sprite, 0, 0);
        instance->setAnim(kSelectionAnimation, kPlayOnce);
        block->selectionSprite = instance;
    }
}

// ---------------------------------------------------------------------------------------------
// The main menu.

jint rowTop(const jint row) {
    return kFirstRowY + kRowHeight * row;
}

// Moves the highlight to item, passed over unavailable items in the direction `step` (never
// beyond the first or the last item); the page follows it.
void highlightItem(jint item, const jint step) {
    GameStatics* const block = s();
    while (item > 0 && item < kLastItem && mainMenuItemAvailable(item) == 0) {
        item += step;
    }
    if (mainMenuItemAvailable(item) == 0) {
        return;
    }
    block->menuSelection = item;
    block->mainMenuPage = item / kItemsPerPage;
}

void startSelectionAnimation(const jint item) {
    GameStatics* const block = s();
    sprites::ASpriteInstance* const selection = block->selectionSprite;
    if (selection == nullptr || selection->sprite == nullptr) {
        // Nothing to show: the item acts at once.
        block->mainMenuMarker = item;
        return;
    }
    selection->setAnim(kSelectionAnimation, kPlayOnce);
    selection->x = kButtonFrameX;
    selection->y = rowTop(block->mainMenuSlots != nullptr ? (*block->mainMenuSlots)[item] : 0);
    block->mainMenuMarker = item;
    block->mainMenuPending = 1;
}

// Starts the staged start of a new game (the first button) or of the saved one (the second);
// the main menu then runs one step a frame.
void beginStagedStart(const jint choice) {
    GameStatics* const block = s();
    block->menuChoice = choice;
    block->loadingInProgress = 1;
    block->screenCounter = kStartStep;
}

// The item's action.
void actOnItem(const jint item) {
    GameStatics* const block = s();
    switch (item) {
    case kCareerItem:
        block->menuChoice = kSecondButton;
        block->popupActive = 1;
        return;
    case kContinueItem:
        // The saved career goes on, as NO on the career question does; the item is offered
        // only with a career, so without one nothing happens.
        if (careerExists()) {
            beginStagedStart(kSecondButton);
        }
        return;
    case kBothFlagsItem:
        // The extras entry tells that there are none, with or without a career: a tap that did
        // nothing would look broken.
        block->noticeActive = 1;
        return;
    case kPromotionItem:
        core::stopAllSounds();
        // The promotion screen takes the room the match sprites held.
        core::matchServices().releaseScreenResources(kFromMenu);
        setMenuState(kPromotion);
        core::promotionScreenServices().buildText(text(kPromotionText), 0);
        if (block->promotionVisited == 0) {
            // Saved first without the flag, then with it: a record that cannot take the flag
            // still holds the game.
            core::clubServices().saveOrLoadGameRecord(1);
            block->promotionVisited = 1;
            core::clubServices().saveOrLoadGameRecord(1);
        }
        return;
    case kLinkItem:
        core::stopAllSounds();
        core::promotionScreenServices().enter();
        // The promotion screen's paint opens the link, so its menu state runs it; without a link
        // its update answers at once and the main menu returns.
        setMenuState(kPromotion);
        return;
    case kOptionsItem:
        setMenuState(kOptions);
        return;
    case kHelpItem:
        block->scrollOffset = 0;
        block->scrollRestart = 1;
        setMenuState(kHelp);
        return;
    case kQuitItem:
        block->menuChoice = kSecondButton;
        block->secondPopupActive = 1;
        return;
    default:
        return;
    }
}

void paintMainMenu() {
    GameStatics* const block = s();
    core::clearScreen(kBlack);
    paintFrame(block->backgroundSprite, 0, 0, 0);
    if (sprites::ASpriteInstance* const animation = block->mainMenuSpriteInstance) {
        if (animation->sprite != nullptr && block->currentGraphics != nullptr) {
            animation->paintAt(block->currentGraphics);
            animation->update();
        }
    }
    runtime::ShortArray* const slots = block->mainMenuSlots;
    const jint page = block->mainMenuPage;
    for (jint item = 0; item < kItems; ++item) {
        const jint row = item - page * kItemsPerPage;
        const bool shown = row >= 0 && row < kItemsPerPage;
        (*slots)[item] = static_cast<runtime::jshort>(shown ? row : -1);
        if (shown && mainMenuItemAvailable(item) != 0) {
            // A touched row's selection animation stands in for its button, under its label.
            sprites::ASpriteInstance* const selection = block->selectionSprite;
            if (item == block->mainMenuMarker && selection != nullptr && selection->sprite != nullptr &&
                block->currentGraphics != nullptr) {
                selection->paintAt(block->currentGraphics);
            } else {
                paintFrame(block->interfaceSprite,
                           item == block->menuSelection ? kHighlightedRowFrame : kRowFrame, kButtonFrameX,
                           rowTop(row));
            }
            drawLabel(text(kMainMenuTexts[item]), kButtonFrameX, rowTop(row) + kMainMenuLabelDrop,
                      item == block->menuSelection ? 1 : 0);
            if (item == kPromotionItem) {
                // The promotion entry's image blinks at the row's right end until the screen is seen.
                core::promotionScreenServices().drawMenuImage(
                    block->currentGraphics, kRowX + kRowWidth - kRowImageInset, rowTop(row) + kRowHeight / 2,
                    kAnchorRightMiddle);
            }
        }
    }
    const bool pressed = block->touchDown != 0;
    if (page > 0) {
        const PageButton& b = kUpperPageButton;
        paintFrame(block->interfaceSprite,
                   b.idleFrame + (pressed && core::pointerInRect(b.x, b.y, b.w, b.h) ? 1 : 0), kButtonFrameX,
                   b.frameY);
    }
    if (page < kPages - 1) {
        const PageButton& b = kLowerPageButton;
        paintFrame(block->interfaceSprite,
                   b.idleFrame + (pressed && core::pointerInRect(b.x, b.y, b.w, b.h) ? 1 : 0), kButtonFrameX,
                   b.frameY);
    }
}

// A released touch on a shown page button: one page on, the highlight on its first available
// item.
bool pageButtonReleased() {
    GameStatics* const block = s();
    if (block->touchReleased == 0) {
        return false;
    }
    const jint page = block->mainMenuPage;
    jint target = -1;
    if (page > 0 &&
        core::pointerInRect(kUpperPageButton.x, kUpperPageButton.y, kUpperPageButton.w, kUpperPageButton.h)) {
        target = page - 1;
    } else if (page < kPages - 1 && core::pointerInRect(kLowerPageButton.x, kLowerPageButton.y,
                                                        kLowerPageButton.w, kLowerPageButton.h)) {
        target = page + 1;
    }
    if (target < 0) {
        return false;
    }
    core::playSound(kSelectSound);
    highlightItem(target * kItemsPerPage, 1);
    block->mainMenuPage = target;
    return true;
}

// The item under a press, drag or release on a shown row; -1 none.
jint touchedItem() {
    GameStatics* const block = s();
    if (block->touchDown == 0 && block->touchReleased == 0) {
        return -1;
    }
    for (jint item = 0; item < kItems; ++item) {
        const jint row = (*block->mainMenuSlots)[item];
        if (row >= 0 && core::pointerInRect(kRowX, rowTop(row), kRowWidth, kRowHeight)) {
            return item;
        }
    }
    return -1;
}

// One frame of the staged start of a game: the loading animation, then the next step.
void runStagedStart() {
    GameStatics* const block = s();
    if (sprites::ASpriteInstance* const animation = block->loadingAnimation) {
        if (animation->sprite != nullptr && block->currentGraphics != nullptr) {
            animation->paintAt(block->currentGraphics);
            animation->update();
        }
    }
    const bool newGame = block->menuChoice == kFirstButton;
    ++block->screenCounter;
    const jint step = block->screenCounter;
    core::InformationScreenServices& screens = core::informationScreenServices();
    if (newGame) {
        screens.runNewGameStep();
        if (!runtime::exceptionPending() && step == kNewGameListsStep) {
            screens.buildPreparedClubLists();
        }
    } else {
        screens.runContinueGameStep();
    }
    if (block->menuState != kMainMenu) {
        // The last step has left the main menu: the start is over.
        block->loadingInProgress = 0;
        block->menuChoice = kSecondButton;
    }
}

// The open pop-up (the career question or the quit question) and its answer.
void updateMainMenuPopup() {
    GameStatics* const block = s();
    const jint careerQuestion = careerExists() ? kCareerQuestionText : kFirstCareerQuestionText;
    const jint question = block->popupActive != 0 ? careerQuestion : kQuitQuestionText;
    core::managementServices().paintMessageBox(text(question), 0, 0, -1, kTwoButtons, 1);
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return;
    }
    const bool career = block->popupActive != 0;
    block->popupActive = 0;
    block->secondPopupActive = 0;
    block->menuChoice = kSecondButton;
    if (!career) {
        if (answer == kFirstButton) {
            quitGame();
        }
        return;
    }
    if (answer == kSecondButton && !careerExists()) {
        // No saved career to go on with: the question closes.
        return;
    }
    beginStagedStart(answer);
}

} // namespace

jboolean mainMenuItemAvailable(const jint item) {
    core::PromotionScreenServices& promotion = core::promotionScreenServices();
    switch (item) {
    case kContinueItem:
        return careerExists() ? 1 : 0;
    case kPromotionItem:
        return promotion.promotionAvailable();
    case kLinkItem:
        return promotion.isLinkAvailable();
    case kBothFlagsItem:
        return promotion.promotionAvailable() != 0 && promotion.isLinkAvailable() != 0 ? 1 : 0;
    default:
        return item >= 0 && item < kItems ? 1 : 0;
    }
}

void updateFrontMenu() {
    GameStatics* const block = s();
    prepareFrontEndSprites();
    if (block->mainMenuSlots == nullptr) {
        block->mainMenuSlots = runtime::newShortArray(kItems);
    }
    if (block->menuSelection < 0 || block->menuSelection > kLastItem) {
        block->menuSelection = kCareerItem;
    }
    if (mainMenuItemAvailable(block->menuSelection) == 0) {
        highlightItem(block->menuSelection, 1);
    }
    block->mainMenuPage = block->menuSelection / kItemsPerPage;
    paintMainMenu();
    if (block->loadingInProgress != 0) {
        runStagedStart();
        return;
    }
    if (showSaveProblem()) {
        return;
    }
    if (block->popupActive != 0 || block->secondPopupActive != 0) {
        updateMainMenuPopup();
        return;
    }
    if (block->noticeActive != 0) {
        core::managementServices().paintMessageBoxSimple(text(kNoExtrasText), -1, kOneButton, 1);
        if (oneButtonNoticeClosed() != 0) {
            block->noticeActive = 0;
            block->menuChoice = kSecondButton;
        }
        return;
    }
    if (block->mainMenuMarker >= 0) {
        // A touched row's selection animation runs (painted with the rows); the item acts when it
        // has ended.
        sprites::ASpriteInstance* const selection = block->selectionSprite;
        if (selection != nullptr && selection->sprite != nullptr && block->currentGraphics != nullptr) {
            selection->update();
        }
        if (selection == nullptr || selection->sprite == nullptr || selection->ended != 0) {
            const jint item = block->mainMenuMarker;
            block->mainMenuMarker = -1;
            block->mainMenuPending = 0;
            core::playSound(kSelectSound);
            actOnItem(item);
        }
        return;
    }
    const jint before = block->menuSelection;
    const jint after = core::informationScreenServices().stepValueByKeys(kKeyUp, kKeyDown, before, kItems, 1);
    if (after != before) {
        highlightItem(after, after > before ? 1 : -1);
        return;
    }
    if (pageButtonReleased()) {
        return;
    }
    const jint item = touchedItem();
    if (item >= 0 && mainMenuItemAvailable(item) != 0) {
        block->menuSelection = item;
        if (block->touchReleased != 0) {
            startSelectionAnimation(item);
        }
        return;
    }
    if (core::isKeyPressed(kKeyFire)) {
        actOnItem(block->menuSelection);
    }
}

// ---------------------------------------------------------------------------------------------
// The promotion screen, the options and the help text.

namespace {

void updatePromotionScreen() {
    jint code = 0;
    for (const PromotionKey& key : kPromotionKeys) {
        if (core::isKeyPressed(key.mask)) {
            code = key.code;
            break;
        }
    }
    core::PromotionScreenServices& promotion = core::promotionScreenServices();
    const bool finished = promotion.update(code) != 0;
    promotion.paint(s()->currentGraphics);
    if (!finished) {
        return;
    }
    core::setTopState(core::kTopStateSecondLoading);
    setMenuState(kMainMenu);
    s()->redrawAll = 0;
}

String* optionValueText(const jint row) {
    GameStatics* const block = s();
    switch (row) {
    case kSoundRow:
        return tableText(block->soundOptionTexts, block->soundVolumeStep, "options: sound");
    case kCurrencyRow:
        return tableText(block->currencyTexts, block->ratioNumeratorIndex, "options: currency");
    case kAutoSaveRow:
        return tableText(block->autoSaveModeTexts, block->autoSaveMode, "options: autosave");
    default:
        return text(kFirstDisplayText + block->displayOption);
    }
}

String* optionLabel(const jint row) {
    switch (row) {
    case kSoundRow:
        return text(kSoundLabel);
    case kCurrencyRow:
        return joinTexts({text(kCurrencyLabel), constant(kJoin)});
    case kAutoSaveRow:
        return text(kAutoSaveLabel);
    default:
        return joinTexts({text(kDisplayLabel), constant(kJoin)});
    }
}

void paintOptions() {
    GameStatics* const block = s();
    core::ManagementServices& painter = core::managementServices();
    for (jint r = 0; r < kOptionRows; ++r) {
        const jint row = kFirstOptionRow + r;
        painter.paintOptionRow(optionLabel(row), optionValueText(row), kOptionBoxX,
                               kOptionFirstY + kOptionPitch * r, kOptionValueX, 1, 0,
                               row == block->menuSelection ? 1 : 0);
        if (block->currentGraphics != nullptr) {
            drawSeparatorLine(block->currentGraphics, kSeparatorLeft, kSeparatorRight,
                              kSeparatorFirstY + kOptionPitch * r);
        }
    }
}

void switchSound() {
    GameStatics* const block = s();
    block->soundEnabled = block->soundEnabled != 0 ? 0 : 1;
    block->soundVolumeStep = block->soundEnabled != 0 ? kSoundOn : kSoundOff;
    if (block->soundEnabled != 0) {
        core::playSound(kSelectSound);
    } else if (core::isAnySoundPlaying() != 0) {
        core::stopAllSounds();
    }
    block->redrawAll = 1;
    resources::persistThreeStatics(1);
}

// The highlighted row's value stepped by the keys and the arrows; a changed value is stored.
void stepOptionValue(const jint row) {
    GameStatics* const block = s();
    const jint y = kOptionFirstY + kOptionPitch * (row - kFirstOptionRow);
    const jint w = block->selectorWidth;
    jint value = 0;
    jint count = 0;
    switch (row) {
    case kCurrencyRow:
        value = block->ratioNumeratorIndex;
        count = kCurrencies;
        break;
    case kAutoSaveRow:
        value = block->autoSaveMode;
        count = kAutoSaveModes;
        break;
    default:
        value = block->displayOption;
        count = kDisplayOptions;
        break;
    }
    jint next = core::informationScreenServices().cycleValueByKeys(kKeyLeft, kKeyRight, value, count, 1);
    if (next == value) {
        next = core::touchArrowSelect(kArrowLeftCentre - w / 2, kArrowRightCentre + w / 2, y, value, count,
                                      true);
    }
    if (next == value) {
        return;
    }
    switch (row) {
    case kCurrencyRow:
        setCurrency(next);
        break;
    case kAutoSaveRow:
        block->autoSaveMode = static_cast<runtime::jbyte>(next);
        break;
    default:
        block->displayOption = next;
        break;
    }
    resources::persistThreeStatics(1);
}

void updateOptions() {
    GameStatics* const block = s();
    if (block->menuSelection < kFirstOptionRow) {
        block->menuSelection = kFirstOptionRow;
    }
    paintOptions();
    if (core::isKeyPressed(kKeyBack)) {
        if (block->previousMenuState == kMatchPause) {
            setMenuState(kMatchPause);
            return;
        }
        setMenuState(kMainMenu);
        block->menuSelection = kOptionsItem;
        return;
    }
    const jint at = block->menuSelection - kFirstOptionRow;
    if (core::isKeyPressed(kKeyUp)) {
        block->menuSelection = kFirstOptionRow + (at + kOptionRows - 1) % kOptionRows;
        return;
    }
    if (core::isKeyPressed(kKeyDown)) {
        block->menuSelection = kFirstOptionRow + (at + 1) % kOptionRows;
        return;
    }
    for (jint r = 0; r < kOptionRows; ++r) {
        if (core::pointerInRect(kOptionBoxX, kOptionTouchY + kOptionPitch * r, kOptionTouchWidth,
                                kOptionPitch)) {
            block->menuSelection = kFirstOptionRow + r;
            block->touchListHit = r;
            block->redrawAll = 1;
            if (r > 0 && block->touchReleased != 0) {
                core::playSound(kSelectSound);
            }
            break;
        }
    }
    const jint row = block->menuSelection;
    if (row != kSoundRow) {
        stepOptionValue(row);
        return;
    }
    const bool arrowReleased = block->touchReleased != 0 &&
                               (core::pointerInRect(kSoundArrowLeftX, kSoundArrowY, kArrowArea, kArrowArea) ||
                                core::pointerInRect(kSoundArrowRightX, kSoundArrowY, kArrowArea, kArrowArea));
    if (core::isKeyPressed(kKeyLeftOrRight) || arrowReleased) {
        switchSound();
    }
}

void updateHelp() {
    sprites::drawScrollingTextBox(text(kHelpText), kHelpLeft, kHelpRight, kHelpTop, kHelpLineSpacing,
                                  kHelpLines, 0);
    if (core::isKeyPressed(kKeyBack)) {
        setMenuState(s()->previousMenuState);
    }
}

// ---------------------------------------------------------------------------------------------
// The new-career menu and the team-list choice.

void clearManagerNames() {
    GameStatics* const block = s();
    if (block->managerName == nullptr) {
        block->managerName = runtime::newObjectArray(2);
    }
    (*block->managerName)[0] = constant(kEmpty);
    (*block->managerName)[1] = constant(kEmpty);
}

void paintCareerButtons() {
    GameStatics* const block = s();
    sprites::ASpriteInstance* const selection = block->selectionSprite;
    for (jint i = 0; i < kCareerButtons; ++i) {
        const jint y = kCareerButtonY + kCareerButtonPitch * i;
        const bool highlighted = i == block->menuSelection;
        if (!highlighted) {
            paintFrame(block->interfaceSprite, kRowFrame, kButtonFrameX, y);
        } else if (block->selectionAnimating != 0 && selection != nullptr && selection->sprite != nullptr) {
            selection->x = kButtonFrameX;
            selection->y = y;
            if (block->currentGraphics != nullptr) {
                selection->paintAt(block->currentGraphics);
            }
            selection->update();
        } else {
            paintFrame(block->interfaceSprite, kHighlightedRowFrame, kButtonFrameX, y);
        }
        drawLabel(text(kCareerMenuTexts[i]), kButtonFrameX, y + kCareerLabelDrop, highlighted ? 1 : 0);
    }
}

} // namespace

void updateCareerMenu() {
    GameStatics* const block = s();
    prepareFrontEndSprites();
    if (block->hubDelay > 0) {
        --block->hubDelay;
    }
    core::managementServices().updateHintPopup(text(kCareerMenuHint));
    if (block->menuSelection < 0 || block->menuSelection >= kCareerButtons) {
        block->menuSelection = kNewCareerEntry;
    }
    const bool releasedOnRow = block->touchReleased != 0;
    block->touchListHit = core::informationScreenServices().listRowAtPointer(
        kListX, kCareerTouchY, kListWidth, kCareerButtonPitch, kCareerButtonPitch, kCareerButtons, -1, 0, 1);
    if (block->touchListHit >= 0 && releasedOnRow && block->selectionAnimating == 0 &&
        block->selectionSprite != nullptr) {
        block->selectionSprite->setAnim(kSelectionAnimation, kPlayOnce);
        block->selectionAnimating = 1;
    }
    paintCareerButtons();
    if (block->touchListHit >= 0 && block->touchListHit != block->menuSelection) {
        block->menuSelection = block->touchListHit;
    }
    if (core::isKeyPressed(kKeyFire) || (block->touchListHit >= 0 && releasedOnRow)) {
        if (block->hubDelay <= 0) {
            block->hubDelay = kHubDelayFrames;
        }
        return;
    }
    if (block->hubDelay != 0) {
        if (core::isKeyPressed(kKeyUp)) {
            block->menuSelection = (block->menuSelection + kCareerButtons - 1) % kCareerButtons;
        } else if (core::isKeyPressed(kKeyDown)) {
            block->menuSelection = (block->menuSelection + 1) % kCareerButtons;
        }
        return;
    }
    block->hubDelay = kHubIdle;
    block->selectionAnimating = 0;
    if (sprites::ASpriteInstance* const selection = block->selectionSprite) {
        selection->setAnim(kSelectionAnimation, kPlayOnce);
    }
    switch (block->menuSelection) {
    case kNewCareerEntry:
        block->profileReturnFlag = 0;
        clearManagerNames();
        setMenuState(kProfile);
        return;
    case kTeamListEntry:
        block->profileReturnFlag = 1;
        clearManagerNames();
        setMenuState(kTeamListChoice);
        return;
    default:
        block->openedFromHub = 1;
        setMenuState(kTeamBrowser);
        return;
    }
}

void updateTeamListChoice() {
    GameStatics* const block = s();
    core::ManagementServices& painter = core::managementServices();
    painter.updateHintPopup(text(kTeamListHint));
    if (block->menuSelection < 0 || block->menuSelection >= kTeamLists) {
        block->menuSelection = 0;
    }
    for (jint i = 0; i < kTeamLists; ++i) {
        painter.paintListRows(tableText(block->teamListChoiceTexts, i, "team list choice"), kTeamListX,
                              kTeamListY + kTeamListPitch * i, i == block->menuSelection ? 1 : 0);
    }
    block->touchListHit = core::informationScreenServices().listRowAtPointer(
        kListX, kTeamListTouchY, kListWidth, kTeamListPitch, kTeamListPitch, kTeamLists, -1, 0, 1);
    if (block->touchListHit >= 0 && block->touchListHit != block->menuSelection) {
        block->menuSelection = block->touchListHit;
    }
    if (block->touchListHit >= 0 && block->touchReleased != 0) {
        block->teamListChoice = block->menuSelection;
        clearManagerNames();
        setMenuState(kProfile);
        return;
    }
    if (core::isKeyPressed(kKeyBack)) {
        block->menuSelection = 0;
        setMenuState(kCareerMenu);
        return;
    }
    if (core::isKeyPressed(kKeyUp)) {
        block->menuSelection = (block->menuSelection + kTeamLists - 1) % kTeamLists;
    } else if (core::isKeyPressed(kKeyDown)) {
        block->menuSelection = (block->menuSelection + 1) % kTeamLists;
    }
}

void updateMainMenu() {
    GameStatics* const block = s();
    const jint state = block->menuState;
    if (state == kCareerMenu) {
        paintFrame(block->backgroundSprite, 0, 0, 0);
    } else if (state != kMainMenu && state != kCareerStart && state != kPromotion &&
               state != kCareerLoading && !(state == kProfileWait && block->screenCounter == 1)) {
        core::managementServices().paintScreenBase(0, 0);
    }
    if (runtime::exceptionPending()) {
        return;
    }
    switch (state) {
    case kMainMenu:
        updateFrontMenu();
        return;
    case kProfile:
        // The left key asks whether to start the career with this profile (not while a name is typed).
        block->softKeyLeftLabel = block->profileEditingRow < 0 ? text(110) : constant(kEmpty);
        block->softKeyRightLabel = text(171);
        updateManagerProfile();
        return;
    case kCareerStart:
        updateCareerStart();
        return;
    case kPromotion:
        updatePromotionScreen();
        return;
    case kOptions:
        // Opened from the match menu too, after screens with labels of their own: its keys are
        // the back key alone.
        block->softKeyLeftLabel = constant(kEmpty);
        block->softKeyRightLabel = text(171);
        updateOptions();
        return;
    case kHelp:
        updateHelp();
        return;
    case kCareerLoading:
        updateCareerLoading();
        return;
    case kCareerMenu:
        block->softKeyLeftLabel = constant(kEmpty);
        block->softKeyRightLabel = constant(kEmpty);
        updateCareerMenu();
        return;
    case kTeamListChoice:
        block->softKeyRightLabel = text(171);
        block->softKeyLeftLabel = constant(kEmpty);
        updateTeamListChoice();
        return;
    case kTeamBrowser:
    case kTeamSquad:
    case kMovePlayer:
        updateTeamBrowser(state);
        return;
    default:
        return;
    }
}

} // namespace game::menus
