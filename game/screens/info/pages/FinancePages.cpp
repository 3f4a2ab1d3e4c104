// The finance, objectives and ground upgrade screen (see FinancePages.h).
#include "game/screens/info/pages/FinancePages.h"

#include <algorithm>
#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/resources/DataSets.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/pages/LabelValueRows.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/pages/PageAnimations.h"
#include "game/season/ScreenDataRoutines.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::IntArray;
using runtime::String;

// Anchor values passed straight to drawFontLine and drawLabelValueRow: labels are drawn with the
// left one, amounts with the right one, titles with the centred ones.
constexpr jint kAnchorLeft = 1;
constexpr jint kAnchorCentre = 2;
constexpr jint kAnchorRight = 4;
constexpr jint kAnchorCentreBoth = 18;
// Palette argument of drawText: labels and headings use the plain palette, and every amount
// paintMoneyRow draws uses the highlighted one.
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;

constexpr jint kEmptyText = 1; // constant strings
constexpr jint kSpace = 124;
constexpr jint kVersus = 132;
constexpr jint kVersusLength = 2; // a heading that ends with it loses it whole

// Labels start at x 30 and amounts end at x 456, right-anchored; separator draws its dashed line
// across the same span.
constexpr jint kLabelX = 30;
constexpr jint kValueX = 456;
constexpr jint kRowX = 40;
constexpr jint kCentreX = 240;
constexpr jint kTitleY = 62;

// Objective and result rows.
constexpr jint kLeagueRowY = 200;
constexpr jint kCupRowY = 270;
constexpr jint kContinentalRowY = 340;
constexpr jint kObjectivesTitle = 213;
constexpr jint kNewGameObjectivesTitle = 214;
constexpr jint kLeagueLabel = 215;
constexpr jint kNoTargetText = 216;
// The results page has no target to name: before the final position it says the place is pending;
// a cup left (or not yet reached, or aimed at) before its last 16 reads as its early rounds.
constexpr jint kOpenPositionText = 1054;
constexpr jint kEarlyRoundsText = 1039;
constexpr jint kCupLabel = 217;
constexpr jint kContinentalLabel = 218;
constexpr jint kOrdinalBase = 139; // text 139 + n is the ordinal of n
constexpr jint kChampionText = 307;
constexpr jint kResultsTitle = 1020;
// Entry 2 of cupStatus holds the continental result, and -2 there means the club took no part; a
// missing entry reads as 0, which counts as played.
constexpr jint kSeasonResultsContinental = 2;
constexpr jint kContinentalNotPlayed = -2;
// showsCupRow draws the cup row when userClubLevel is below 16 or userLeague is below 10.
constexpr jint kCupRowLeagueLimit = 16;
constexpr jint kCupRowCompetitionLimit = 10;
// paintObjectiveRows uses the alternate league target texts for odd userLeague values up to 9,
// which are 1, 3, 5, 7 and 9.
constexpr jint kSecondDivisionLimit = 9;

// Money rows.
constexpr jint kSeasonStartState = 67;
// paintMoney moves its rows by menu state. In state 8193 dy1 is -15 and dy2 is -8, in state 67
// they are 13 and 17, and in any other state both are 0.
constexpr jint kNewGameSummaryState = 69;
constexpr jint kMoneyPageState = 8193;
constexpr jint kMoneyHeading = 541;
constexpr jint kBudgetText = 219;
constexpr jint kMoneyTitle = 220;
constexpr jint kSpentText = 221;
constexpr jint kEarnedText = 222;
constexpr jint kBalanceText = 223;
constexpr jint kWageBudgetText = 224;
constexpr jint kWageBillText = 1109;
constexpr jint kRowAText = 225;
constexpr jint kRowBText = 226;
constexpr jint kRowCText = 227;
constexpr jint kTransferBudgetText = 748;
constexpr jint kTransferBudgetHeading = 749;
constexpr jint kTransferTitle = 750;
constexpr jint kMoneyHint = 994;
// Wage totals and the wage budget are monthly; multiplying by 12 gives the season's figures.
constexpr jint kMonths = 12;

// History.
constexpr jint kGraphOriginX = 56;
constexpr jint kGraphOriginY = 52;
constexpr jint kHistoryCaption = 932;
constexpr jint kHistoryCaptionX = 452;
constexpr jint kHistoryCaptionY = 524;

// Tickets and upgrades.
constexpr jint kPriceRows = 5;
// The tickets cursor moves over six rows: the five price rows 0-4 and the upgrade row 5.
constexpr jint kSectionRows = 6;
constexpr jint kUpgradeRow = 5;
constexpr jint kTicketsHeading = 751;
// Row r shows label kPriceLabels[r]. Its value is kPriceTexts[ticketPrices[r]] when that choice is
// 0-2, and the empty text otherwise.
constexpr jint kPriceLabels[kPriceRows] = {675, 232, 230, 229, 674};
constexpr jint kPriceTexts[] = {838, 383, 839};
constexpr jint kPriceRowY = 180;
constexpr jint kPriceRowPitch = 30;
constexpr jint kPriceValueX = 374; // the centre of the row's price arrows
constexpr jint kUpgradeCostText = 850;
constexpr jint kUpgradeCostY = 386;
constexpr jint kUpgradesText = 540;
constexpr jint kUpgradesY = 356;
constexpr jint kUpgradeIconY = 350;
constexpr jint kUpgradeIconPitch = 36;
constexpr jint kUpgradeIcon = 76;
constexpr jint kUpgradeHint = 906;
constexpr jint kPricesHint = 995;
constexpr jint kBudgetLineX = 460;
constexpr jint kBudgetLineY = 428;
constexpr jint kLeaveQuestion = 413;
constexpr jint kBuyQuestion = 775;
constexpr jint kCannotAfford = 779;
constexpr jint kNoMoreUpgrades = 780;
// The two page animations of the section: raised above the screen's top, the first on its
// fourth animation.
constexpr jint kPanelY = -86;
constexpr jint kPanelAnimation = 4;
constexpr jint kPlayOnce = 0;
// Touch areas of the section.
constexpr jint kFirstRowArea[] = {30, 178, 420, 28};
constexpr jint kLeftSoftKeyArea[] = {24, 419, 164, 80};
constexpr jint kListX = 30;
constexpr jint kListY = 203;
constexpr jint kListWidth = 420;
constexpr jint kListRowHeight = 30;
constexpr jint kListRows = 4;

GameStatics* s() {
    return statics();
}

// Draws one line in font 0 with the given palette; a null text draws nothing, so callers can pass
// a failed lookup straight in.
void drawText(String* const text, const jint x, const jint y, const jint anchor, const jint palette) {
    if (text != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, anchor, 0, palette);
    }
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// The text of entry i of ids; the empty text when there is no such entry.
String* tableText(const IntArray* const ids, const jint i) {
    // A missing table or index is logged and shown as the empty text, so the page still draws
    // without that value.
    if (ids == nullptr || !ids->inBounds(i)) {
        runtime::log("finance: text table entry %d is missing", i);
        return constant(kEmptyText);
    }
    return core::getText((*ids)[i]);
}

// A cup stage as an objective or a result: a stage before the last 16 reads as the early rounds,
// where the stage table's first text is a round heading ("Cup: Round" said nothing).
String* cupStageText(const jint stage) {
    // Stages 0 and below never index cupStageTexts; only positive stages are looked up in the
    // table.
    return stage <= 0 ? core::getText(kEarlyRoundsText) : tableText(s()->cupStageTexts, stage);
}

// The texts joined in one text (missing ones left out).
String* joined(std::initializer_list<String*> parts) {
    // The parts are concatenated in order and null parts are skipped, so a failed text lookup
    // shortens the result instead of failing it.
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    for (String* const part : parts) {
        if (part != nullptr) {
            text->append(part);
        }
    }
    return text->toString();
}

jint wageBudget() {
    // Field 60 of the user's club record, treated as a monthly wage budget: paintMoney multiplies
    // it by 12.
    return club::getTeamField60(s()->userTeam);
}

void separator(const jint y) {
    sprites::drawDashedLine(kLabelX, y, kValueX, y, 3, 2, 0);
}

jint seasonResult(const jint entry) {
    // Reads cupStatus; a missing array or index reads as 0.
    const runtime::ByteArray* const results = s()->cupStatus;
    return results != nullptr && results->inBounds(entry) ? (*results)[entry] : 0;
}

bool showsCupRow() {
    return s()->userClubLevel < kCupRowLeagueLimit || s()->userLeague < kCupRowCompetitionLimit;
}

bool continentalPlayed() {
    return seasonResult(kSeasonResultsContinental) != kContinentalNotPlayed;
}

// The objectives and the season results draw their own title on the header's title line: the
// header leaves its own title out (it would lie on this one).
void titleOnHeaderLine(const jint id) {
    s()->headerTitleSuppressed = 1;
    drawText(core::getText(id), kCentreX, kTitleY, kAnchorCentre, kPlain);
}

void paintObjectives(const jint mode) {
    // Marks the summary page as shown before drawing the title and rows.
    s()->summaryPageShown = 1;
    titleOnHeaderLine(mode == kNewGameView ? kNewGameObjectivesTitle : kObjectivesTitle);
    paintObjectiveRows(mode, 0);
}

void paintMoney(const jint mode) {
    GameStatics* const block = s();
    const jint state = block->menuState;
    // Traced for state 8193: the heading and total sit at y 121, the first separator at 160 and
    // the budget row at 172. In state 67 they sit at 149, 185 and 197.
    const jint dy1 = state == kMoneyPageState ? -15 : state == kSeasonStartState ? 13 : 0;
    const jint dy2 = state == kMoneyPageState ? -8 : state == kSeasonStartState ? 17 : 0;
    String* heading = core::getText(kMoneyHeading);
    String* const versus = constant(kVersus);
    // In states 67 and 8193 the heading drops a trailing versus text. The length checks keep
    // substring in range: a 10-character heading ending in it becomes its first 8 characters.
    if ((state == kSeasonStartState || state == kMoneyPageState) && heading != nullptr && versus != nullptr &&
        versus->length() > 0 && heading->length() >= kVersusLength && heading->endsWith(versus) != 0) {
        heading = heading->substring(0, heading->length() - kVersusLength);
    }
    drawText(heading, kLabelX, 136 + dy1, kAnchorLeft, kPlain);
    const jint wages = wageBudget();
    // Computed in 64 bits and only then wrapped to 32. Example: a monthly total of 1234 gives
    // 14808 for the year, and the bill used in the balance row becomes 14800.
    const std::int64_t yearlyWages = static_cast<std::int64_t>(block->userWageTotal) * kMonths;
    const jint wageBill = roundedToTens(wrapped(yearlyWages));
    // The money the club has: its funds (the wages paid are among their spending) and what the
    // ground fund still holds. The wage budget is an allowance, not money: adding its remainder
    // would count the year's wage bill a second time.
    const jint total =
        wrapped(static_cast<std::int64_t>(block->userFundsBase) + block->userFundsIn - block->userFundsOut +
                block->transferBudget - roundedToTens(block->transferSpent));
    drawText(formatMoney(total), kValueX, 136 + dy1, kAnchorRight, kHighlighted);
    // The colour is chosen just before the separators are drawn: blue in the season-start view,
    // green in the others. Nothing is set when there is no graphics context.
    if (profile::Graphics* const g = block->currentGraphics) {
        if (mode == kSeasonStartView) {
            g->setColorRGB(40, 133, 255);
        } else {
            g->setColorRGB(55, 227, 108);
        }
    }
    separator(168 + dy2);
    paintMoneyRow(kBudgetText, block->userFundsBase, 180 + dy2);
    // The wage rows follow the dy2 offset in the season-start view and the dy1 offset in the other
    // views.
    const jint wageRowsDy = mode == kSeasonStartView ? dy2 : dy1;
    // The season-start view shows the title and rows A-C. Other views show the funds' spending,
    // income and their balance against the base funds.
    if (mode == kSeasonStartView) {
        drawText(core::getText(kMoneyTitle), kCentreX, 120, kAnchorCentreBoth, kPlain);
        paintMoneyRow(kRowAText, block->financeRowA, 218 + dy2);
        paintMoneyRow(kRowBText, block->financeRowB, 248 + dy2);
        paintMoneyRow(kRowCText, block->financeRowC, 278 + dy2);
        separator(326 + dy2);
    } else {
        // The funds rows start at y 218 + dy2 on the money page state and at 210 + dy2 otherwise.
        const jint top = state == kMoneyPageState ? 218 + dy2 : 210 + dy2;
        paintMoneyRow(kSpentText, block->userFundsOut, top);
        paintMoneyRow(kEarnedText, block->userFundsIn, top + 30);
        paintMoneyRow(kBalanceText,
                      wrapped(static_cast<std::int64_t>(block->userFundsBase) - block->userFundsOut +
                              block->userFundsIn),
                      top + 60);
        separator(326 + dy1);
    }
    paintMoneyRow(kWageBudgetText, wrapped(static_cast<std::int64_t>(wages) * kMonths), 334 + wageRowsDy);
    // The wage rows weigh the season's whole bill (the monthly total for twelve months) against
    // the budget, and say so: the wages paid so far are the funds' spending above.
    paintMoneyRow(kWageBillText, wrapped(yearlyWages), 372 + wageRowsDy);
    // The yearly budget minus the rounded yearly bill. A budget of 1500 a month and the bill of
    // 14800 above leave 18000 - 14800 = 3200.
    paintMoneyRow(kBalanceText, wrapped(static_cast<std::int64_t>(wages) * kMonths - wageBill),
                  402 + wageRowsDy);
    // The transfer rows appear only outside the season-start view. Their balance subtracts
    // spending rounded down to tens, as the total does.
    if (mode != kSeasonStartView) {
        separator(436 + dy1);
        paintMoneyRow(kTransferBudgetText, block->transferBudget, 444 + dy1);
        paintMoneyRow(kSpentText, block->transferSpent, 482 + dy1);
        paintMoneyRow(kEarnedText, block->transferIncome, 512 + dy1);
        paintMoneyRow(kBalanceText,
                      wrapped(static_cast<std::int64_t>(block->transferBudget) - roundedToTens(block->transferSpent)),
                      542 + dy1);
    }
    // The money hint popup is shown on every state except season start (67) and the new-game
    // summary (69).
    if (state != kSeasonStartState && state != kNewGameSummaryState) {
        core::managementServices().updateHintPopup(core::getText(kMoneyHint));
    }
}

void paintHistory() {
    GameStatics* const block = s();
    // The graph origin is stored in the statics before paintHistoryGraph draws.
    block->graphOriginX = kGraphOriginX;
    block->graphOriginY = kGraphOriginY;
    const runtime::ByteArray* const series = block->seasonPositionSeries;
    // The byte series is copied into a new int array for the graph. With no series the array is
    // empty, and the graph gets no points.
    const jint length = series != nullptr ? series->length : 0;
    IntArray* const values = runtime::newIntArray(length);
    for (jint i = 0; i < length; ++i) {
        (*values)[i] = (*block->seasonPositionSeries)[i];
    }
    const IntArray* const sizes = block->leagueSizes;
    // The graph is scaled by the size of the user's league, or 0 when that entry is missing.
    const jint scale = sizes != nullptr && sizes->inBounds(block->userLeague) ? (*sizes)[block->userLeague] : 0;
    core::managementServices().paintHistoryGraph(values, scale, 1, -1, 0);
    drawText(core::getText(kHistoryCaption), kHistoryCaptionX, kHistoryCaptionY, kAnchorRight, kPlain);
}

void paintResults() {
    s()->summaryPageShown = 1;
    titleOnHeaderLine(kResultsTitle);
    paintResultRows(0);
}

void paintTransferBudget() {
    // A shorter version of paintMoney: only the transfer budget, spending, income and balance, at
    // fixed rows with no state offsets.
    GameStatics* const block = s();
    drawText(core::getText(kTransferBudgetText), kLabelX, 136, kAnchorLeft, kPlain);
    separator(168);
    paintMoneyRow(kTransferBudgetHeading, block->transferBudget, 180);
    drawText(core::getText(kTransferTitle), kCentreX, 120, kAnchorCentreBoth, kPlain);
    paintMoneyRow(kSpentText, block->transferSpent, 210);
    paintMoneyRow(kEarnedText, block->transferIncome, 240);
    paintMoneyRow(kBalanceText,
                  wrapped(static_cast<std::int64_t>(block->transferBudget) - roundedToTens(block->transferSpent)),
                  270);
}

jint priceChoice(const jint row) {
    // A missing price table or row reads as choice 0, which shows kPriceTexts[0].
    const IntArray* const prices = s()->ticketPrices;
    return prices != nullptr && prices->inBounds(row) ? (*prices)[row] : 0;
}

void moveTicketsCursor() {
    GameStatics* const block = s();
    // Keys move menuSelection first, then touch overrides it in order: the first row area selects
    // 0, a released touch on the left soft key area selects the upgrade row, and a list hit n
    // selects n + 1. The last match wins.
    block->menuSelection = cycleValueByKeys(core::kKeyUp, core::kKeyDown, block->menuSelection, kSectionRows, 1);
    if (core::pointerInRect(kFirstRowArea[0], kFirstRowArea[1], kFirstRowArea[2], kFirstRowArea[3])) {
        block->menuSelection = 0;
    } else if (block->touchReleased != 0 && core::pointerInRect(kLeftSoftKeyArea[0], kLeftSoftKeyArea[1],
                                                                kLeftSoftKeyArea[2], kLeftSoftKeyArea[3])) {
        block->menuSelection = kUpgradeRow;
    }
    block->touchListHit =
        listRowAtPointerSimple(kListX, kListY, kListWidth, kListRowHeight, kListRowHeight, kListRows, 1);
    if (block->touchListHit >= 0) {
        block->menuSelection = block->touchListHit + 1;
    }
}

void paintUpgrades() {
    GameStatics* const block = s();
    // The cost line is drawn only while upgradesBought is below kUpgradeLimit.
    if (block->upgradesBought < kUpgradeLimit) {
        String* const label = core::getText(kUpgradeCostText);
        drawText(label, kLabelX, kUpgradeCostY, kAnchorLeft, kPlain);
        // The amount starts after the label plus the width of one space, measured in font 0.
        const jint x = kLabelX + sprites::getStringWidth(joined({label, constant(kSpace)}), 0);
        drawText(formatMoney(block->upgradeCost), x, kUpgradeCostY, kAnchorLeft, kHighlighted);
    }
    profile::Graphics* const g = block->currentGraphics;
    // Each existing animation is painted, then advanced once per frame. It is advanced even when
    // there is no graphics context.
    for (sprites::ASpriteInstance* const animation : {block->pageAnimA.get(), block->pageAnimB.get()}) {
        if (animation != nullptr) {
            if (g != nullptr) {
                animation->paintAt(g);
            }
            animation->update();
        }
    }
    String* const label = core::getText(kUpgradesText);
    drawText(label, kLabelX, kUpgradesY, kAnchorLeft, kPlain);
    const jint first = kLabelX + sprites::getStringWidth(joined({label, constant(kSpace)}), 0);
    sprites::ASprite* const icons = block->arrowSprite;
    // Draws one icon per upgrade bought, at most kUpgradeLimit, 36 pixels apart after the label.
    for (jint k = 0; k < block->upgradesBought && k < kUpgradeLimit && icons != nullptr && g != nullptr; ++k) {
        icons->paintModule(g, kUpgradeIcon, first + kUpgradeIconPitch * k, kUpgradeIconY, 0);
    }
}

void paintTickets() {
    GameStatics* const block = s();
    moveTicketsCursor();
    drawText(core::getText(kTicketsHeading), kLabelX, 136, kAnchorLeft, kPlain);
    separator(168);
    for (jint r = 0; r < kPriceRows; ++r) {
        const jint choice = priceChoice(r);
        String* const value = choice >= 0 && choice < static_cast<jint>(std::size(kPriceTexts))
                                  ? core::getText(kPriceTexts[choice])
                                  : constant(kEmptyText);
        // The selected price row is drawn highlighted; when the upgrade row is selected, none of
        // the five is.
        const bool selected = r == block->menuSelection;
        core::managementServices().paintOptionRow(core::getText(kPriceLabels[r]), value, kLabelX,
                                                  kPriceRowY + kPriceRowPitch * r, kPriceValueX, selected ? 1 : 0,
                                                  0, selected ? 1 : 0);
    }
    separator(340);
    // The stadium row is updated with the same selection before the upgrades area is painted.
    updateStadiumRow(block->menuSelection);
    paintUpgrades();
    core::managementServices().updateHintPopup(
        core::getText(block->menuSelection == kUpgradeRow ? kUpgradeHint : kPricesHint));
}

// The section's two page animations, made on the section's first frame.
void makePageAnimations() {
    GameStatics* const block = s();
    // Only missing animations are set up. createScreenSprites runs whenever either one is missing,
    // but only the newly made ones are placed at y -86. An animation that already existed keeps
    // its position.
    const bool hadFirst = block->pageAnimA != nullptr;
    const bool hadSecond = block->pageAnimB != nullptr;
    if (hadFirst && hadSecond) {
        return;
    }
    createScreenSprites();
    if (!hadFirst && block->pageAnimA != nullptr) {
        block->pageAnimA->y = kPanelY;
        block->pageAnimA->setAnim(kPanelAnimation, kPlayOnce);
    }
    if (!hadSecond && block->pageAnimB != nullptr) {
        block->pageAnimB->y = kPanelY;
    }
}

// Raises the ground by one upgrade: the size step, its square, the stored table, the booking and
// the next price.
void buyUpgrade() {
    GameStatics* const block = s();
    runtime::ByteArray* const table = block->teamByteTable;
    // The user's ground size is the odd byte of his club's pair in teamByteTable, read as unsigned
    // 0-255.
    const jint at = 2 * block->userTeam + 1;
    if (table == nullptr || block->userTeam < 0 || !table->inBounds(at)) {
        runtime::log("updateUpgradeSection: the user's club %d has no ground size entry", block->userTeam);
        return;
    }
    // The new size is capped at kLargestGroundStep. upgradesBought still rises when the cap has
    // already been reached.
    const jint size = std::min(((*table)[at] & 0xFF) + kUpgradeSizeStep, kLargestGroundStep);
    ++block->upgradesBought;
    // The square of size + 256. For example, size 40 gives 296 × 296 = 87616.
    block->upgradeSizeSquared = (size + 256) * (size + 256);
    (*table)[at] = static_cast<runtime::jbyte>(size);
    // If storing fails, only a log line is written; the raised size stays in memory and the
    // purchase goes ahead.
    if (!resources::persistTeamByteTable(1)) {
        runtime::log("updateUpgradeSection: the ground upgrade was not stored; the next save keeps it");
    }
    season::recordMoneyFlow(-block->upgradeCost);
    // Each purchase raises the next price by half, rounded down: 100000 becomes 150000, and 33333
    // becomes 49999.
    block->upgradeCost += block->upgradeCost >> 1;
}

void runUpgradeDialog() {
    GameStatics* const block = s();
    // Compares the unrounded transfer money left, in 64 bits, with the price.
    const bool affordable = static_cast<std::int64_t>(block->transferBudget) - block->transferSpent >=
                            block->upgradeCost;
    const bool limitReached = block->upgradesBought >= kUpgradeLimit;
    // At the limit the dialog says no more upgrades can be bought; otherwise it asks to buy when
    // affordable, or says the club cannot afford it.
    const jint question = limitReached ? kNoMoreUpgrades : affordable ? kBuyQuestion : kCannotAfford;
    const jint answer = yesNoDialogStep(core::getText(question), !limitReached && affordable ? 1 : 0);
    // While the dialog waits for an answer it stays open; any answer closes it.
    if (answer == kDialogNoAnswer) {
        return;
    }
    block->upgradeDialogOpen = 0;
    // The one-button notices answer as yes: only the two-button question buys.
    if (affordable && !limitReached && answer == kDialogYes) {
        buyUpgrade();
    }
}

// The leave question; false once answered (a yes restores the kept prices).
bool runLeaveDialog() {
    GameStatics* const block = s();
    // Always asked as a two-button question; after a no, the changed prices stay.
    const jint answer = yesNoDialogStep(core::getText(kLeaveQuestion), 1);
    if (answer == kDialogNoAnswer) {
        return true;
    }
    block->leaveDialogOpen = 0;
    if (answer == kDialogYes) {
        season::snapshotCompare(2);
    }
    return false;
}

} // namespace

jint wrapped(const std::int64_t value) {
    // Keeps the low 32 bits as a signed value: 2^31 becomes -2147483648 and -1 stays -1.
    return static_cast<jint>(static_cast<std::uint32_t>(value));
}

jint roundedToTens(const jint amount) {
    // Only positive amounts are rounded, and always down: 1239 becomes 1230. Values 0 and -15 pass
    // through unchanged.
    return amount > 0 ? amount - amount % 10 : amount;
}

void paintMoneyRow(const jint labelText, const jint amount, const jint y) {
    // Draws the label left-anchored at x 30 and the amount right-anchored at x 456 in the
    // highlighted palette.
    drawText(core::getText(labelText), kLabelX, y, kAnchorLeft, kPlain);
    drawText(formatMoney(amount), kValueX, y, kAnchorRight, kHighlighted);
}

void paintObjectiveRows(const jint mode, const jint dy) {
    GameStatics* const block = s();
    // alt also selects which target table is used in the season-start view.
    const bool alt = (block->userLeague & 1) != 0 && block->userLeague <= kSecondDivisionLimit;
    const jint position = block->userLeagueExpectation;
    String* league = nullptr;
    // An expectation of -1 means no target. The season-start view looks up target text position -
    // 1, clamped at 0. The new-game view says champion for position 1 outside alt leagues.
    // Otherwise the text is ordinal text 139 + position, so 3 gives text 142.
    if (position == -1) {
        league = core::getText(kNoTargetText);
    } else if (mode == kSeasonStartView) {
        league = tableText(alt ? block->leagueTargetTextsAlt.get() : block->leagueTargetTexts.get(),
                           std::max(position - 1, 0));
    } else if (position == 1 && mode == kNewGameView && !alt) {
        league = core::getText(kChampionText);
    } else {
        league = core::getText(kOrdinalBase + position);
    }
    drawLabelValueRow(core::getText(kLeagueLabel), league, kRowX, kLeagueRowY + dy, 0);
    if (showsCupRow()) {
        // Outside the new-game view, an expectation of 0 or below is shown as stage 1, which is
        // looked up in the stage table rather than shown as the early rounds.
        const jint stage = mode == kNewGameView || block->userCupExpectation > 0 ? block->userCupExpectation : 1;
        drawLabelValueRow(core::getText(kCupLabel), cupStageText(stage), kRowX, kCupRowY + dy, 0);
    }
    // The continental row is shown while the user is in the cup, or in the new-game view when the
    // continental result is not -2.
    if (block->userInCup != 0 || (mode == kNewGameView && continentalPlayed())) {
        drawLabelValueRow(core::getText(kContinentalLabel),
                          tableText(block->continentalStageTexts, block->userContinentalExpectation), kRowX,
                          kContinentalRowY + dy, 0);
    }
}

void paintResultRows(const jint dy) {
    GameStatics* const block = s();
    const jint position = block->objectiveA;
    // objectiveA counts from 0, so 0 gives text 140, the ordinal of 1. A value of -1 says the
    // place is still pending.
    String* const league = position == -1
                               ? core::getText(kOpenPositionText)
                               : joined({core::getText(kOrdinalBase + 1 + position), constant(kEmptyText)});
    drawLabelValueRow(core::getText(kLeagueLabel), league, kRowX, kLeagueRowY + dy, 0);
    if (showsCupRow()) {
        // objectiveC is passed to cupStageText, so a result of 0 or below reads as the early
        // rounds.
        drawLabelValueRow(core::getText(kCupLabel), cupStageText(block->objectiveC), kRowX, kCupRowY + dy, 0);
    }
    // Shown only when the continental result is not -2; objectiveB indexes the stage texts
    // directly.
    if (continentalPlayed()) {
        drawLabelValueRow(core::getText(kContinentalLabel),
                          tableText(block->continentalStageTexts, block->objectiveB), kRowX,
                          kContinentalRowY + dy, 0);
    }
}

void paintFinancePage(const jint mode, const jint section, jint /*unused*/) {
    // Unknown sections draw nothing; the third argument is ignored.
    switch (section) {
    case kObjectivesSection:
        paintObjectives(mode);
        return;
    case kMoneySection:
        paintMoney(mode);
        return;
    case kHistorySection:
        paintHistory();
        return;
    case kResultsSection:
        paintResults();
        return;
    case kTransferBudgetSection:
        paintTransferBudget();
        return;
    case kTicketsSection:
        paintTickets();
        return;
    default:
        return;
    }
}

jboolean updateUpgradeSection() {
    GameStatics* const block = s();
    // Each frame: make any missing animations; an open upgrade or leave dialog takes the whole
    // frame and the page is not painted; otherwise paint the tickets section and the line showing
    // the transfer money left, then read the soft keys. The result is 1 to stay in the section and
    // 0 to leave it.
    makePageAnimations();
    if (block->upgradeDialogOpen != 0) {
        runUpgradeDialog();
        return 1;
    }
    if (block->leaveDialogOpen != 0) {
        return runLeaveDialog() ? 1 : 0;
    }
    paintFinancePage(kRunningSeasonView, kTicketsSection, 0);
    const jint left =
        wrapped(static_cast<std::int64_t>(block->transferBudget) - roundedToTens(block->transferSpent));
    drawText(joined({core::getText(kTransferBudgetText), constant(kSpace), formatMoney(left)}), kBudgetLineX,
             kBudgetLineY, kAnchorRight, kPlain);
    if (core::isKeyPressed(core::kKeyRightSoft)) {
        // Changed prices ask first whether to drop them.
        if (season::snapshotCompare(1) == 0) {
            block->leaveDialogOpen = 1;
            return 1;
        }
        return 0;
    }
    const bool leftSoftKey =
        core::isKeyPressed(core::kKeySelect) ||
        (block->touchReleased != 0 && core::pointerInRect(kLeftSoftKeyArea[0], kLeftSoftKeyArea[1],
                                                          kLeftSoftKeyArea[2], kLeftSoftKeyArea[3]));
    // The left soft key does anything only while it has a label. On the upgrade row it opens the
    // dialog; on any other row it returns 0.
    if (leftSoftKey && block->softKeyLeftLabel != nullptr) {
        if (block->menuSelection == kUpgradeRow) {
            block->upgradeDialogOpen = 1;
            return 1;
        }
        return 0;
    }
    return 1;
}

} // namespace game::info
