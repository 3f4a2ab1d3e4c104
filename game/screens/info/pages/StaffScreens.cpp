// The staff family's screens (see StaffScreens.h).
#include "game/screens/info/pages/StaffScreens.h"

#include <algorithm>
#include <iterator>

#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/screens/info/pages/FinancePages.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/pages/LabelValueRows.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/info/pages/PageAnimations.h"
#include "game/screens/info/competitions/StandingsTable.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::ByteArray;
using runtime::String;

// Menu states.
constexpr jint kStaffHub = 520;
constexpr jint kCoachList = 522;
constexpr jint kCandidates = 523;
constexpr jint kScoutSlots = 1027;
constexpr jint kHireScouts = 1029;
constexpr jint kTransferHub = 1037;

// Frames and modules.
constexpr jint kBackgroundFrame = 0;
constexpr jint kUpgradePanelFrame = 61;
constexpr jint kCandidatePanelFrame = 2;
constexpr jint kLevelBoxFrame = 66;
constexpr jint kLevelReachedBoxFrame = 67;
constexpr jint kLevelMarkFrame = 165;
constexpr jint kCategoryPopupFrame = 65;
constexpr jint kCrossModule = 15;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kColon = 124;
constexpr jint kColonReplacement = 125;
constexpr jint kBudgetLabel = 748;
constexpr jint kPriceLabel = 850;
constexpr jint kTopLevelReached = 851;
constexpr jint kBuyQuestion = 852;
constexpr jint kBudgetShort = 853;
constexpr jint kUpgradeHint = 993;
constexpr jint kFirstLevelTitle = 1059;
constexpr jint kFirstLevelText = 1062;
constexpr jint kLeaveQuestion = 690;
constexpr jint kNameHeading = 23;
constexpr jint kCodeHeading = 299;
constexpr jint kWageHeading = 300;
constexpr jint kCategoriesHeading = 301;
constexpr jint kCodeLabel = 302;
constexpr jint kAbilitiesHeading = 303;
constexpr jint kFirstAbility = 304;
constexpr jint kYearlyWageLabel = 517;
constexpr jint kCategoryPopupTitle = 881;
constexpr jint kCandidateHint = 1048;
constexpr jint kNoCoachNotice = 295;
constexpr jint kNoScoutNotice = 296;
constexpr jint kNoCoachQuestion = 297;
constexpr jint kNoScoutQuestion = 298;
constexpr jint kTaskHeading = 1011;
constexpr jint kTaskOther = 1012;
constexpr jint kTaskWatching = 1013;
constexpr jint kTaskFree = 1014;
constexpr jint kCoachListHint = 992;
constexpr jint kHireScoutsHint = 1046;
constexpr jint kScoutListHint = 989;

// Anchors and palettes.
constexpr jint kAnchorTopLeft = 0;
constexpr jint kAnchorLeft = 1;
constexpr jint kAnchorCentre = 2;
constexpr jint kAnchorRight = 4;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;

// The upgrade screen.
constexpr jint kLevelBoxX = 84;
constexpr jint kLevelMarkX = 96;
constexpr jint kLevelPitch = 130;
constexpr jint kLevelBoxY = 130;
constexpr jint kLevelMarkY = 150;
constexpr jint kAmountX = 462;
constexpr jint kBudgetY = 526;
constexpr jint kPriceY = 486;
constexpr jint kTitleY = 226;
constexpr jint kCentreX = 240;
constexpr jint kDescriptionX = 44;
constexpr jint kDescriptionY = 330;
// The touch area of the buy button, given as x, y, width and height.
constexpr jint kBuyArea[] = {24, 500, 164, 80};
// Animation numbers set on pageAnimA when the buy question closes or opens.
constexpr jint kClosingAnimation = 4;
constexpr jint kOpeningAnimation = 5;
constexpr jint kPlayOnce = 0;

// Records of the two staff tables.
constexpr jint kCoachWage = 5;
constexpr jint kCoachCategories = 7;
constexpr jint kCategories = 11;
constexpr jint kScoutWage = 3;
constexpr jint kScoutAbilities = 4;
constexpr jint kMonths = 12;
constexpr jint kAbilityIcons = 5;

// The candidate list. Its column headings stand under the header's line (y 94-95), which their
// letters touched at y 92.
constexpr jint kHeadingY = 98;
constexpr jint kNameX = 88;
constexpr jint kCodeX = 226;
constexpr jint kWageX = 378;
constexpr jint kCandidateY = 124;
constexpr jint kCandidatePitch = 44;
constexpr jint kCategoriesY = 360;
constexpr jint kIconX = 36;
constexpr jint kIconPitch = 120;
constexpr jint kIconY = 384;
constexpr jint kIconTextX = 66;
constexpr jint kIconTextPitch = 114;
constexpr jint kIconTextY = 466;
constexpr jint kIconTextWidth = 52;
// Four categories fit across the screen; a coach's fifth and later stand in lines below (the
// fifth was drawn past the screen's right edge).
constexpr jint kIconsPerLine = 4;
constexpr jint kIconLinePitch = 110;
constexpr jint kTextLineHeight = 18;
constexpr jint kPopupTitleY = 160;
constexpr jint kPopupIconX = 44;
constexpr jint kPopupIconY = 184;
constexpr jint kPopupPitchX = 68;
constexpr jint kPopupPitchY = 84;
constexpr jint kPopupColumns = 6;
constexpr jint kPopupButton = 8;

// The result list.
constexpr jint kRowNumberX = 22;
constexpr jint kRowNameX = 54;
constexpr jint kRowY = 128;
constexpr jint kRowPitch = 34;
constexpr jint kRowTouchWidth = 174;
// The scroll arrows: the up arrow in the header's band, the down arrow under the panel's frame,
// clear of the rows.
constexpr jint kArrowsX = 55;
constexpr jint kArrowsY = 287;
constexpr jint kArrowsDistance = 227;
constexpr jint kDetailX = 230;
constexpr jint kDetailRightX = 440;
constexpr jint kCoachIconX = 240;
constexpr jint kCoachIconY = 210;
constexpr jint kCoachTextX = 270;
// Each category's text stands right under its icon and the lines 88 apart, so that three lines
// (six categories) stay inside the panel's frame: 140 apart, a fifth category's line was drawn
// under the frame's bottom line.
constexpr jint kCoachTextY = 272;
constexpr jint kCoachEdgeX = 330;
constexpr jint kCoachEdgePitch = 180;
constexpr jint kCoachLinePitch = 88;
constexpr jint kCoachColumns = 2;
constexpr jint kAbilityX = 250;
constexpr jint kAbilityY = 260;
constexpr jint kAbilityPitch = 58;
constexpr jint kAbilityIconsX = 270;
constexpr jint kAbilityIconsY = 284;
constexpr jint kTaskLineX = 270;
constexpr jint kTaskY = 376;
constexpr jint kTaskStateY = 400;
constexpr jint kTaskPlayerY = 424;
// The scouts' row entries in the selection table: six bytes each from 592, before the dismissed
// coaches at 789; byte 1 the task state, bytes 3-4 the watched player.
constexpr jint kRowEntries = 592;
constexpr jint kRowEntriesEnd = 789;
constexpr jint kRowEntryBytes = 6;
constexpr jint kRowEntryState = 1;
constexpr jint kRowEntryPlayer = 3;
constexpr jint kTaskStateWatching = 1;
constexpr jint kTaskStateFree = 0;

GameStatics* s() {
    return statics();
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// Draws in font 0; nothing is drawn without a text or a current graphics context.
void drawText(String* const text, const jint x, const jint y, const jint anchor, const jint palette) {
    if (text != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().drawString(s()->currentGraphics, text, x, y, 0, anchor, palette);
    }
}

// Painting is skipped without the sprite or a current graphics context.
void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().paintFrame(sprite, s()->currentGraphics, frame, x, y, 0);
    }
}

// Painting is skipped without the sprite or a current graphics context.
void paintModule(sprites::ASprite* const sprite, const jint module, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().paintModule(sprite, s()->currentGraphics, module, x, y, 0);
    }
}

// The background, then the page's panel frame, lowered under the bar in the states that show one.
void paintPage(const jint panelFrame) {
    GameStatics* const block = s();
    paintFrame(block->backgroundSprite, kBackgroundFrame, 0, 0);
    // The panel is lowered by panelFrameDrop, which is 0 in states without the bar.
    paintFrame(block->interfaceSprite, panelFrame, 0, panelFrameDrop());
}

// The pieces as one text.
String* joined(std::initializer_list<String*> pieces) {
    // Null pieces are skipped, so a missing text leaves the rest of the line.
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    for (String* const piece : pieces) {
        if (piece != nullptr) {
            text->append(piece);
        }
    }
    return text->toString();
}

// Text id followed by the colon string.
String* label(const jint id) {
    return joined({core::getText(id), constant(kColon)});
}

// Constant string 1 followed by the number.
String* numberText(const jint value) {
    // Row numbers carry constant string 1 before their digits, so entry 0 is shown as that string
    // followed by 1.
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constant(kEmpty));
    text->appendInt(value);
    return text->toString();
}

bool firstOverlayOpen() {
    // False when the flag array is missing or empty.
    const runtime::BoolArray* const flags = s()->overlayFlags;
    return flags != nullptr && flags->length > 0 && (*flags)[0] != 0;
}

bool releasedInside(const jint x, const jint y, const jint w, const jint h) {
    return s()->touchReleased != 0 && pointerInRectWithSound(x, y, w, h);
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Byte b of record `index` (stride bytes) of table; 0 outside it.
jint recordByte(const ByteArray* const table, const jint index, const jint stride, const jint b) {
    // Worked example: index 2 with a stride of 10 reads byte 25 for b = 5. A negative index, a
    // missing table or a position past its end gives 0, which cannot be told apart from a stored
    // 0.
    const jint at = index * stride + b;
    return index >= 0 && table != nullptr && table->inBounds(at) ? (*table)[at] : 0;
}

jint coachByte(const jint coach, const jint b) {
    return recordByte(s()->setUpRecords, coach, club::kCoachRecordBytes, b);
}

jint scoutByte(const jint scout, const jint b) {
    return recordByte(s()->extraNameTable, scout, club::kScoutRecordBytes, b);
}

// Entry i of the result list; -1 outside it.
jint resultAt(const jint i) {
    // An index must be below both squadListCount and the array's length; other indexes give -1,
    // which the record readers then read as a missing record.
    const runtime::IntArray* const list = s()->squadList;
    return list != nullptr && i >= 0 && i < s()->squadListCount && list->inBounds(i) ? (*list)[i] : -1;
}

jint resultCount() {
    const GameStatics* const block = s();
    // Worked example: a count of 12 over an array of 10 entries gives 10, and a negative count
    // gives 0.
    const jint room = block->squadList == nullptr ? 0 : block->squadList->length;
    return std::clamp(block->squadListCount, 0, room);
}

// Keeps the selection among the results and the window on it: a list rebuilt shorter, or a window
// left by another list, must not show or read past the results.
void keepSelectionShown(const jint count, const jint rows) {
    // Worked example with 6 results and 4 rows (last window 2): a selection of 7 falls back to 0,
    // a window of 5 is cut to 2, and the selection 0 then pulls the window to 0. A selection of 5
    // with the window at 0 moves the window to min(5 - 4 + 1, 2) = 2.
    GameStatics* const block = s();
    const jint lastWindow = std::max(count - rows, 0);
    if (block->menuSelection < 0 || block->menuSelection >= count) {
        block->menuSelection = 0;
    }
    block->rowScroll = std::clamp(block->rowScroll, 0, lastWindow);
    if (block->menuSelection < block->rowScroll) {
        block->rowScroll = block->menuSelection;
    } else if (block->menuSelection >= block->rowScroll + rows) {
        block->rowScroll = std::min(block->menuSelection - rows + 1, lastWindow);
    }
}

String* categoryText(const jint k) {
    // categoryTexts maps a category number to a text id; an index outside it gives no text.
    const runtime::IntArray* const ids = s()->categoryTexts;
    return ids != nullptr && ids->inBounds(k) ? core::getText((*ids)[k]) : nullptr;
}

jint fontZeroHeight() {
    const ByteArray* const heights = s()->fontLineHeights;
    return heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
}

jint fontZeroGap() {
    const ByteArray* const gaps = s()->fontLeading;
    return gaps != nullptr && gaps->length > 0 ? (*gaps)[0] : 0;
}

// Clearing both animations lets createScreenSprites make fresh ones the next time the upgrade
// screen opens.
void dropPageAnimations() {
    s()->pageAnimA = nullptr;
    s()->pageAnimB = nullptr;
}

// The upgrade screen's page: boxes, amounts, title, description, animations and hint.
void paintUpgradePage(const jint level) {
    GameStatics* const block = s();
    paintPage(kUpgradePanelFrame);
    // Boxes for levels 0 to kTopUpgradeLevel stand 130 apart from x 84. Each level up to the
    // current one gets the filled box and a mark, so level 1 fills the first two boxes.
    for (jint i = 0; i <= kTopUpgradeLevel; ++i) {
        const bool reached = i <= level;
        paintFrame(block->interfaceSprite, reached ? kLevelReachedBoxFrame : kLevelBoxFrame,
                   kLevelBoxX + kLevelPitch * i, kLevelBoxY);
        if (reached) {
            paintFrame(block->interfaceSprite, kLevelMarkFrame, kLevelMarkX + kLevelPitch * i, kLevelMarkY);
        }
    }
    // The budget shown subtracts the spending rounded to tens, but the affordability test in
    // updateBuyQuestion uses the unrounded spending.
    drawText(joined({core::getText(kBudgetLabel), constant(kColon),
                     formatMoney(block->transferBudget - roundedToTens(block->transferSpent))}),
             kAmountX, kBudgetY, kAnchorRight, kPlain);
    // No price is shown at the top level; below it, the next step costs (level + 1) times
    // kUpgradeStepPrice.
    if (level < kTopUpgradeLevel) {
        drawText(joined({core::getText(kPriceLabel), constant(kColon),
                         formatMoney((level + 1) * kUpgradeStepPrice)}),
                 kAmountX, kPriceY, kAnchorRight, kPlain);
    }
    // The title and description are the level's own texts, counted from 1059 and 1062.
    const jint shown = std::clamp(level, 0, kTopUpgradeLevel);
    drawText(core::getText(kFirstLevelTitle + shown), kCentreX, kTitleY, kAnchorCentre, kHighlighted);
    sprites::drawTextBoxOpt(core::getText(kFirstLevelText + shown), kDescriptionX, kDescriptionY,
                            fontZeroHeight() + 1, 0, kAnchorLeft, kPlain, -1, 0, 0);
    // Each animation is painted and then moved on one step, so it advances only on frames that
    // paint this page.
    for (sprites::ASpriteInstance* const animation : {block->pageAnimA.get(), block->pageAnimB.get()}) {
        if (animation != nullptr && block->currentGraphics != nullptr) {
            animation->paintAt(block->currentGraphics);
            animation->update();
        }
    }
    core::managementServices().updateHintPopup(core::getText(kUpgradeHint));
}

// The opening animation has reached its last frame (or there is none to wait for).
bool openingShown() {
    // True once pageAnimA reaches its last frame, or when pageAnimA is missing; the buy question
    // waits for this.
    const sprites::ASpriteInstance* const animation = s()->pageAnimA;
    return animation == nullptr || animation->aframe >= animation->lastFrame;
}

void updateBuyQuestion(const jint level) {
    GameStatics* const block = s();
    const jint price = (level + 1) * kUpgradeStepPrice;
    const bool atTop = level >= kTopUpgradeLevel;
    const bool affordable = !atTop && block->transferBudget - block->transferSpent >= price;
    // There are three cases. At the top level, a one-button notice is shown. With enough budget, a
    // yes/no question is shown. Without it, a one-button shortfall notice is shown. Only the
    // affordable case can spend.
    const jint question = atTop ? kTopLevelReached : affordable ? kBuyQuestion : kBudgetShort;
    const jint answer = yesNoDialogStep(core::getText(question), affordable ? 1 : 0);
    if (answer == kDialogNoAnswer) {
        return;
    }
    // Any answer closes the question and starts the closing animation; money is spent only on
    // kDialogYes to an affordable price.
    block->upgradeDialogOpen = 0;
    if (sprites::ASpriteInstance* const animation = block->pageAnimA) {
        animation->setAnim(kClosingAnimation, kPlayOnce);
    }
    if (affordable && answer == kDialogYes) {
        // The price is recorded as outgoing money, and the level rises by one in upgradeLevelB.
        season::recordMoneyFlow(-price);
        block->upgradeLevelB = level + 1;
    }
}

// The candidate list's four rows from the window; the selected one's name is kept.
void paintCandidateRows(const jint count) {
    GameStatics* const block = s();
    // At most kCandidateRows rows are drawn from rowScroll; keepSelectionShown has already bounded
    // rowScroll by the count.
    const jint rows = std::min(count, kCandidateRows);
    for (jint r = 0; r < rows; ++r) {
        const jint entry = block->rowScroll + r;
        const jint coach = resultAt(entry);
        const jint y = kCandidateY + kCandidatePitch * r;
        const bool selected = entry == block->menuSelection;
        String* const name = getRecord18Name(coach);
        if (selected) {
            // The selected row's name is kept in selectedRecordName for other code that reads the
            // block.
            block->selectedRecordName = name;
        }
        const jint palette = selected ? kHighlighted : kPlain;
        drawText(name, kNameX, y, kAnchorCentre, palette);
        drawText(staffNation(getRecord18Code(coach)), kCodeX, y, kAnchorCentre, palette);
        // The list shows the yearly wage: the record's wage byte times 12.
        drawText(formatMoney(coachByte(coach, kCoachWage) * kMonths), kWageX, y, kAnchorCentre, palette);
    }
}

// The selected candidate's categories in a row under the list.
void paintCandidateCategories(const jint coach) {
    GameStatics* const block = s();
    drawText(core::getText(kCategoriesHeading), kCentreX, kCategoriesY, kAnchorCentre, kPlain);
    jint j = 0;
    for (jint k = 0; k < kCategories; ++k) {
        // Category k is shown when the coach's byte 7 + k equals 1; j counts only the shown ones.
        if (coachByte(coach, kCoachCategories + k) != 1) {
            continue;
        }
        const jint column = j % kIconsPerLine;
        // Worked example: the sixth shown category (j = 5) goes in column 1 of the second line,
        // with its icon at (156, 494) and its text box from x 180 to 232.
        const jint drop = kIconLinePitch * (j / kIconsPerLine);
        paintModule(block->categoryIconSprite, k, kIconX + kIconPitch * column, kIconY + drop);
        const jint x = kIconTextX + kIconTextPitch * column;
        sprites::drawTextBox(categoryText(k), x, kIconTextY + drop, kTextLineHeight, 0, kAnchorCentre, kPlain,
                             -1, 0, 0, x + kIconTextWidth, 0);
        ++j;
    }
}

// Every category with a cross over those the club has no coach for.
void paintCategoryPopup() {
    GameStatics* const block = s();
    paintFrame(block->interfaceSprite, kCategoryPopupFrame, 0, 0);
    drawText(core::getText(kCategoryPopupTitle), kCentreX, kPopupTitleY, kAnchorCentre, kPlain);
    const ByteArray* const owned = block->selectionTable;
    for (jint k = 0; k < kCategories; ++k) {
        const jint x = kPopupIconX + kPopupPitchX * (k % kPopupColumns);
        const jint y = kPopupIconY + kPopupPitchY * (k / kPopupColumns);
        paintModule(block->categoryIconSprite, k, x, y);
        // A cross covers every category whose byte in selectionTable is not 1, so a missing table
        // crosses all of them.
        if (owned == nullptr || !owned->inBounds(k) || (*owned)[k] != 1) {
            paintModule(block->categoryIconSprite, kCrossModule, x, y);
        }
    }
}

// Up and down through the candidates, the four-row window following the selection.
void moveCandidateSelection(const jint count) {
    GameStatics* const block = s();
    // The caller guarantees count > 0, since the selection wraps modulo count. Going up from the
    // window's top row scrolls it back one row, or from 0 to the last window. Going down from its
    // bottom row scrolls it on, or back to 0.
    const jint lastWindow = std::max(count - kCandidateRows, 0);
    bool moved = false;
    if (core::isKeyPressed(core::kKeyUp)) {
        if (block->menuSelection == block->rowScroll) {
            block->rowScroll = block->rowScroll == 0 ? lastWindow : block->rowScroll - 1;
        }
        block->menuSelection = (block->menuSelection - 1 + count) % count;
        moved = true;
    }
    if (core::isKeyPressed(core::kKeyDown)) {
        if (block->menuSelection == block->rowScroll + kCandidateRows - 1) {
            block->rowScroll = block->rowScroll >= lastWindow ? 0 : block->rowScroll + 1;
        }
        block->menuSelection = (block->menuSelection + 1) % count;
        moved = true;
    }
    if (moved) {
        block->redrawAll = 1;
    }
}

// The answer to a list without results: a notice in the hiring of scouts, else the question of
// the mode.
void updateNoResults(const jint mode) {
    GameStatics* const block = s();
    // While hiring scouts, a one-button notice is shown, and any answer returns to the transfer
    // hub with entry 6 selected.
    if (block->menuState == kHireScouts) {
        if (yesNoDialogStep(core::getText(mode == 0 ? kNoCoachNotice : kNoScoutNotice), 0) !=
            kDialogNoAnswer) {
            setMenuState(kTransferHub);
            block->menuSelection = 6;
        }
        return;
    }
    // Otherwise a two-button question is shown. Yes opens the candidates (coaches) or the scout
    // hiring. No returns to the staff hub with entry 2 or the transfer hub with entry 7. No answer
    // keeps the question for another frame.
    const jint answer = yesNoDialogStep(core::getText(mode == 0 ? kNoCoachQuestion : kNoScoutQuestion), 1);
    if (answer == kDialogYes) {
        setMenuState(mode == 0 ? kCandidates : kHireScouts);
    } else if (answer == kDialogNo) {
        setMenuState(mode == 0 ? kStaffHub : kTransferHub);
        block->menuSelection = mode == 0 ? 2 : 7;
    }
}

// The numbered rows of the window; a touched row becomes the selection.
void paintResultRows(const jint mode, const jint count) {
    GameStatics* const block = s();
    const jint rows = std::min(count, kResultRows);
    // The scroll arrows appear only when the results do not fit the window.
    if (count > kResultRows) {
        sprites::paintArrowPairBoth(kArrowsX, kArrowsY, kArrowsDistance, 0);
    }
    // The touch band of a row starts half of (pitch - font height + leading) above the text.
    // Worked example: a height of 20 and leading of 2 give (34 - 20 + 2) >> 1 = 8, so the band
    // starts at y 120.
    const jint top = kRowY - ((kRowPitch - fontZeroHeight() + fontZeroGap()) >> 1);
    block->touchListHit =
        listRowAtPointer(kRowNumberX, top, kRowTouchWidth, kRowPitch, kRowPitch, rows, -1, 0, 1);
    if (block->touchListHit >= 0) {
        // The touched row counts from the window, so rowScroll is added to get the result index.
        block->menuSelection = block->touchListHit + block->rowScroll;
    }
    for (jint i = 0; i < rows; ++i) {
        const jint entry = block->rowScroll + i;
        const jint record = resultAt(entry);
        const jint y = kRowY + kRowPitch * i;
        const bool selected = entry == block->menuSelection;
        const jint palette = selected ? kHighlighted : kPlain;
        // Mode 0 lists coaches by their record name; any other mode lists scouts through
        // extraName.
        String* const name = mode == 0 ? getRecord18Name(record) : club::extraName(record);
        if (selected) {
            block->selectedRecordName = name;
        }
        drawText(numberText(entry + 1), kRowNumberX, y, kAnchorTopLeft, palette);
        drawText(name, kRowNameX, y, kAnchorTopLeft, palette);
    }
}

void paintCoachDetails(const jint coach) {
    GameStatics* const block = s();
    // Code, yearly wage (byte 5 times 12, right-aligned at x 440) and the category heading are
    // drawn top down from y 100.
    drawText(joined({label(kCodeLabel), staffNation(getRecord18Code(coach))}), kDetailX, 100, kAnchorLeft,
             kPlain);
    drawText(label(kYearlyWageLabel), kDetailX, 128, kAnchorLeft, kPlain);
    drawText(formatMoney(coachByte(coach, kCoachWage) * kMonths), kDetailRightX, 158, kAnchorRight, kPlain);
    drawText(label(kCategoriesHeading), kDetailX, 188, kAnchorLeft, kPlain);
    jint j = 0;
    for (jint k = 0; k < kCategories; ++k) {
        if (coachByte(coach, kCoachCategories + k) != 1) {
            continue;
        }
        // The categories go two to a line, 88 apart. Worked example: the fourth shown (j = 3) has
        // its icon at (360, 298) and its text from x 390 at y 360, bounded at x 510.
        const jint c = j % kCoachColumns;
        const jint l = j / kCoachColumns;
        paintModule(block->categoryIconSprite, k, kCoachIconX + kIconPitch * c,
                    kCoachIconY + kCoachLinePitch * l);
        sprites::drawTextBox(coachCategoryText(k), kCoachTextX + kIconPitch * c,
                             kCoachTextY + kCoachLinePitch * l, kTextLineHeight, 0, kAnchorCentre, kPlain, -1,
                             0, 0, kCoachEdgeX + kCoachEdgePitch * c, 0);
        ++j;
    }
}

// The task line of the scout in row entry `entry` of the selection table; an entry past the
// table's region of row entries shows the other-state text.
void paintScoutTask(const jint entry) {
    const ByteArray* const table = s()->selectionTable;
    // Worked example: entry 31 sits at 778, and its six bytes end at 784, inside the region. Entry
    // 32 sits at 790, which passes 789, so it shows the other-state text.
    const jint at = kRowEntries + kRowEntryBytes * entry;
    drawText(core::getText(kTaskHeading), kAbilityX, kTaskY, kAnchorLeft, kPlain);
    const bool inRegion = entry >= 0 && at + kRowEntryBytes <= kRowEntriesEnd && table != nullptr &&
                          table->inBounds(at + kRowEntryBytes - 1);
    const jint state = inRegion ? (*table)[at + kRowEntryState] : -1;
    if (state == kTaskStateWatching) {
        // The watched player is a big-endian 16-bit value from bytes 3-4, masked so that it reads
        // as unsigned.
        const jint player = core::readShortBE(table, at + kRowEntryPlayer) & 0xFFFF;
        drawText(getPlayerLabel(player), kTaskLineX, kTaskPlayerY, kAnchorLeft, kPlain);
        drawText(core::getText(kTaskWatching), kTaskLineX, kTaskStateY, kAnchorLeft, kPlain);
    } else {
        drawText(core::getText(state == kTaskStateFree ? kTaskFree : kTaskOther), kTaskLineX, kTaskStateY,
                 kAnchorLeft, kPlain);
    }
}

void paintScoutDetails(const jint scout) {
    drawText(joined({label(kCodeLabel), staffNation(getRecord10Code(scout))}), kDetailX, 120, kAnchorLeft,
             kPlain);
    drawText(label(kWageHeading), kDetailX, 160, kAnchorLeft, kPlain);
    drawText(formatMoney(scoutByte(scout, kScoutWage) * kMonths), kDetailRightX, 190, kAnchorRight, kPlain);
    drawText(label(kAbilitiesHeading), kDetailX, 220, kAnchorLeft, kPlain);
    for (jint k = 0; k < 2; ++k) {
        drawText(core::getText(kFirstAbility + k), kAbilityX, kAbilityY + kAbilityPitch * k, kAnchorLeft,
                 kPlain);
        // Each ability row passes kAbilityIcons minus the scout's ability byte, so a byte of 1
        // passes 4.
        paintModuleRow(kAbilityIcons - scoutByte(scout, kScoutAbilities + k), kAbilityIconsX,
                       kAbilityIconsY + kAbilityPitch * k, 1);
    }
    // The task line appears only in the scout-slots state. Its entry is the selection's position
    // in the list, not the scout's record number.
    if (s()->menuState == kScoutSlots) {
        paintScoutTask(s()->menuSelection);
    }
}

// Up and down through the results, the window following the selection.
void moveResultSelection(const jint count) {
    GameStatics* const block = s();
    const jint lastWindow = std::max(count - kResultRows, 0);
    bool moved = false;
    if (core::isKeyPressed(core::kKeyDown)) {
        if (block->menuSelection == block->rowScroll + kResultRows - 1) {
            // Down is handled before up; both keys in one frame move down and then back up. Up
            // scrolls the window only when there are more results than rows.
            block->rowScroll = block->rowScroll >= lastWindow ? 0 : block->rowScroll + 1;
        }
        block->menuSelection = (block->menuSelection + 1) % count;
        moved = true;
    }
    if (core::isKeyPressed(core::kKeyUp)) {
        if (block->menuSelection == block->rowScroll && count > kResultRows) {
            block->rowScroll = block->rowScroll == 0 ? lastWindow : block->rowScroll - 1;
        }
        block->menuSelection = (block->menuSelection - 1 + count) % count;
        moved = true;
    }
    if (moved) {
        // The selected name's marquee (ticker 1) starts again from its first letter.
        block->tickerPosition[0] = sprites::kTickerUnplaced;
        block->redrawAll = 1;
    }
}

} // namespace

String* coachCategoryText(const jint k) {
    String* const text = categoryText(k);
    String* const colon = constant(kColon);
    // The category text is returned unchanged when it is missing, or when the colon constant is
    // missing or is not exactly one character.
    if (text == nullptr || colon == nullptr || colon->length() != 1) {
        return text;
    }
    const jint at = text->indexOf(colon->charAt(0));
    if (at < 0) {
        return text;
    }
    // Only the first colon is replaced, with constant string 125; the text after it is kept whole.
    return joined({text->substring(0, at), constant(kColonReplacement), text->substring(at + 1)});
}

void updateUpgradeScreen() {
    GameStatics* const block = s();
    // The order is: make any missing animations, paint the page, then take the dialog or the keys,
    // so the page is drawn on every frame.
    createScreenSprites();
    // The level is clamped, so a stored level outside 0 to kTopUpgradeLevel still picks a valid
    // title, text and price.
    const jint level = std::clamp(block->upgradeLevelB, 0, kTopUpgradeLevel);
    paintUpgradePage(level);
    // While the question is open, it is answered only after the opening animation has ended, and
    // the screen's own keys are ignored.
    if (block->upgradeDialogOpen != 0) {
        if (openingShown()) {
            updateBuyQuestion(level);
        }
        return;
    }
    if (core::isKeyPressed(core::kKeyBack)) {
        // Leaving drops both animations before the state changes to the staff hub.
        dropPageAnimations();
        setMenuState(kStaffHub);
        return;
    }
    // The confirm key or a release on the buy button starts the opening animation and opens the
    // question for the next frames.
    if (core::isKeyPressed(core::kKeyFire) ||
        releasedInside(kBuyArea[0], kBuyArea[1], kBuyArea[2], kBuyArea[3])) {
        if (sprites::ASpriteInstance* const animation = block->pageAnimA) {
            animation->setAnim(kOpeningAnimation, kPlayOnce);
        }
        block->upgradeDialogOpen = 1;
    }
}

// Returns 0 when no question is open. Otherwise it returns 1 every frame, including the frame that
// answers.
jboolean updateResetDialog() {
    GameStatics* const block = s();
    if (block->resetDialogOpen == 0) {
        return 0;
    }
    const jint answer = yesNoDialogStep(core::getText(kLeaveQuestion), 1);
    if (answer == kDialogNoAnswer) {
        return 1;
    }
    // Yes clears the row offset, selection, training column and the changed flag, drops the
    // animations and returns to the staff hub. No only closes the question.
    if (answer == kDialogYes) {
        block->rowOffset = 0;
        block->selectedRow = 0;
        block->trainingColumn = 0;
        block->setupChanged = 0;
        dropPageAnimations();
        setMenuState(kStaffHub);
    }
    block->resetDialogOpen = 0;
    block->redrawAll = 1;
    return 1;
}

jint paintPlayerDetailScreen() {
    GameStatics* const block = s();
    paintPage(kCandidatePanelFrame);
    drawText(core::getText(kNameHeading), kNameX, kHeadingY, kAnchorCentre, kPlain);
    drawText(core::getText(kCodeHeading), kCodeX, kHeadingY, kAnchorCentre, kPlain);
    drawText(core::getText(kWageHeading), kWageX, kHeadingY, kAnchorCentre, kPlain);
    const jint count = resultCount();
    // With no candidates, a one-button notice is shown, and any answer returns to the staff hub
    // with entry 0 selected.
    if (count == 0) {
        if (yesNoDialogStep(core::getText(kNoCoachNotice), 0) != kDialogNoAnswer) {
            setMenuState(kStaffHub);
            block->menuSelection = 0;
        }
        return 0;
    }
    keepSelectionShown(count, kCandidateRows);
    paintCandidateRows(count);
    paintCandidateCategories(resultAt(block->menuSelection));
    // The popup does not toggle while the first overlay or the search notice is open.
    const bool handlerHolds = firstOverlayOpen() || block->searchNoticeOpen != 0;
    if (!handlerHolds && (core::isKeyPressed(core::kKeyPound) ||
                          isActionButtonTouched(block->actionButtonSet, kPopupButton))) {
        // The pound key or action button 8 opens the category popup and closes it again.
        block->categoryPopupOpen = block->categoryPopupOpen != 0 ? 0 : 1;
        block->redrawAll = 1;
    }
    if (block->categoryPopupOpen != 0) {
        paintCategoryPopup();
    }
    core::managementServices().updateHintPopup(core::getText(kCandidateHint));
    // Returns 1 only on frames where the selection could move. An open overlay, search notice or
    // popup stops the keys from moving it.
    if (handlerHolds || block->categoryPopupOpen != 0) {
        return 0;
    }
    moveCandidateSelection(count);
    return 1;
}

jint updatePlayerSearchList(const jint mode) {
    GameStatics* const block = s();
    const jint state = block->menuState;
    // The scroll bar's last argument is 1 only in the coach list; the hint is chosen per state,
    // and any state other than those two uses the scout list's hint.
    core::managementServices().paintScrollBar(1, 0, 0, 0, state == kCoachList ? 1 : 0);
    const jint hint = state == kHireScouts  ? kHireScoutsHint
                      : state == kCoachList ? kCoachListHint
                                            : kScoutListHint;
    const jint count = resultCount();
    if (count == 0) {
        updateNoResults(mode);
        return 0;
    }
    keepSelectionShown(count, kResultRows);
    paintResultRows(mode, count);
    // The details follow the selection. keepSelectionShown has already brought it inside the
    // results, so it always names an entry.
    const jint record = resultAt(block->menuSelection);
    if (mode == 0) {
        paintCoachDetails(record);
    } else {
        paintScoutDetails(record);
    }
    core::managementServices().updateHintPopup(core::getText(hint));
    // While the first overlay is open, the list is painted but the selection does not move, and 0
    // is returned.
    if (firstOverlayOpen()) {
        return 0;
    }
    moveResultSelection(count);
    return 1;
}

} // namespace game::info
