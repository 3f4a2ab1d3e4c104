// The season review pages (see SeasonReviewPages.h).
#include "game/screens/info/pages/SeasonReviewPages.h"

#include <algorithm>
#include <cstdint>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/screens/info/pages/FinancePages.h"
#include "game/screens/info/competitions/StandingsTable.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/String.h"

namespace game::info {

namespace {

using runtime::String;

constexpr jint kAnchorCentre = 2;
constexpr jint kAnchorCentreBoth = 18;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kCentreX = 240;
constexpr jint kTitleY = 120;
constexpr jint kObjectivesTitleY = 128;
constexpr jint kStatsKinds = 3;
constexpr jint kMonths = 12;

constexpr jint kMoneyTitle = 220;
constexpr jint kBudgetText = 219;
constexpr jint kSpentText = 221;
constexpr jint kEarnedText = 222;
constexpr jint kBalanceText = 223;
constexpr jint kWageBudgetText = 224;
constexpr jint kObjectivesTitle = 213;
constexpr jint kTableTitle = 122; // the statistics titles follow it, one a kind
constexpr jint kResultsTitle = 1020;

// The league table page: a window of rows from y 200, 52 apart, ending above y 416. The first
// row's texts (6 below its badge) stand clear under the headings' line; from y 180 they touched it.
constexpr jint kHeadingsY = 170;
constexpr jint kFirstRowY = 200;
constexpr jint kRowPitch = 52;
constexpr jint kRowsEnd = 416;
constexpr jint kTextDrop = 6; // the row's texts stand this far below its badge
constexpr jint kLeastWindow = 4;
constexpr jint kBlinkCycle = 10;
constexpr jint kBlinkShown = 5;
constexpr jint kStatsShift = 110;

GameStatics* s() {
    return statics();
}

// Draws text id centred on x 240 in font 0; a missing text draws nothing.
void drawTitle(const jint text, const jint y, const jint anchor, const jint palette) {
    String* const title = core::getText(text);
    if (title != nullptr) {
        sprites::drawFontLine(title, 0, title->length(), kCentreX, y, anchor, 0, palette);
    }
}

// The upper block shows the season's base funds, money out, money in and the club's funds now; the
// lower block shows the yearly wages as 12 times the monthly figures.
void paintMoneyPage(const jint dy) {
    GameStatics* const block = s();
    drawTitle(kMoneyTitle, kTitleY, kAnchorCentre, kPlain);
    paintMoneyRow(kBudgetText, block->userFundsBase, 160 + dy);
    paintMoneyRow(kSpentText, block->userFundsOut, 190 + dy);
    paintMoneyRow(kEarnedText, block->userFundsIn, 220 + dy);
    paintMoneyRow(kBalanceText, club::getTeamFunds(block->userTeam), 250 + dy);
    // The products are formed in 64 bits and passed through wrapped, so a large monthly figure
    // wraps the way the game's 32-bit arithmetic does.
    const std::int64_t wages = static_cast<std::int64_t>(club::getTeamField60(block->userTeam)) * kMonths;
    const jint wageBill = wrapped(static_cast<std::int64_t>(block->userWageTotal) * kMonths);
    paintMoneyRow(kWageBudgetText, wrapped(wages), 314 + dy);
    paintMoneyRow(kSpentText, wageBill, 352 + dy);
    // Worked example: team field 60 of 1000 and a wage total of 747 give a budget of 12000 and a
    // bill of 8964; the bill is rounded to 8960 only for the balance, so the page shows 3040 while
    // the spent row still reads 8964.
    paintMoneyRow(kBalanceText, wrapped(wages - roundedToTens(wageBill)), 382 + dy);
}

// The user's league as the week's snapshot of the table holds it. A league is one group: its
// rows are read from slot 0 whatever group the cup screens left chosen.
void paintTablePage() {
    GameStatics* const block = s();
    drawTitle(kTableTitle, kTitleY, kAnchorCentre, kPlain);
    const runtime::IntArray* const sizes = block->leagueSizes;
    // n is 0 when the size table is missing or the user's league falls outside it.
    const jint n = sizes != nullptr && sizes->inBounds(block->userLeague) ? (*sizes)[block->userLeague] : 0;
    const runtime::ByteArray* const order = season::sortStandingsOf(block->competitionTableCopy, n, 0);
    paintStandingsHeadings(kHeadingsY);
    // The clamped first row is written back, so a window left by a longer league cannot start past
    // this one's last club.
    block->tableFirstRow = reviewFirstRow(block->tableFirstRow, n);
    // In the user's own league, the user's row is highlighted in frames 5-9 of every 10 and plain
    // in frames 0-4, so it blinks.
    const bool blinking = block->viewingOwnLeague != 0 && block->frameCount % kBlinkCycle >= kBlinkShown;
    // Rows fall at y 200, 252, 304, 356 and 408, so at most five are drawn; the loop stops early
    // at the first index past the sorted order.
    for (jint i = 0, y = kFirstRowY; y < kRowsEnd; ++i, y += kRowPitch) {
        const jint index = block->tableFirstRow + i;
        if (!order->inBounds(index)) {
            return;
        }
        const jint slot = (*order)[index];
        // The rank shown is the position in the sorted order plus 1, and the texts stand 6 below
        // the row's y.
        paintStandingsRow(block->competitionTeamsCopy, block->competitionTableCopy, slot, index + 1,
                          y + kTextDrop, blinking && slot == block->userCompetitionSlot);
    }
}

void paintStatsPage(const jint page) {
    GameStatics* const block = s();
    // Worked example: pages 3, 4 and 5 give kinds 1, 2 and 3, and page 6 gives kind 1 again; the
    // kind is stored for the table painter and picks title 122 + kind.
    block->statsTableKind = reviewStatsKind(page);
    drawTitle(kTableTitle + block->statsTableKind, kTitleY, kAnchorCentre, kPlain);
    // The table starts at 0 only in the user's own league with reviewStatsFlag clear; in every
    // other case it starts at 1.
    const jint first = block->viewingOwnLeague != 0 && block->reviewStatsFlag == 0 ? 0 : 1;
    core::managementServices().paintTableScreen(first, block->viewingOwnLeague, kStatsShift);
}

} // namespace

jint reviewStatsKind(const jint page) {
    return page % kStatsKinds + 1;
}

jint reviewFirstRow(const jint firstRow, const jint clubs) {
    // Worked example: 20 clubs keep the first row between 0 and 16; 3 clubs give max(-1, 0) = 0,
    // so the first row is always 0.
    return std::clamp(firstRow, 0, std::max(clubs - kLeastWindow, 0));
}

void paintSeasonReviewPage() {
    GameStatics* const block = s();
    const jint page = block->weekNewsKind;
    const jint dy = block->seasonReviewOffsetY;
    // The checks run from the highest page down: 12 and above show the results, 3-11 the
    // statistics, 2 the table, 1 the objectives and 0 the money, while a negative page draws
    // nothing.
    if (page >= kReviewResultsPage) {
        drawTitle(kResultsTitle, kTitleY, kAnchorCentre, kPlain);
        paintResultRows(dy);
    } else if (page >= kReviewFirstStatsPage) {
        paintStatsPage(page);
    } else if (page == kReviewTablePage) {
        paintTablePage();
    } else if (page == kReviewObjectivesPage) {
        drawTitle(kObjectivesTitle, kObjectivesTitleY, kAnchorCentreBoth, kHighlighted);
        // The review always shows the objectives in the season-start view, whatever the finance
        // screen's view is.
        paintObjectiveRows(kSeasonStartView, dy);
    } else if (page == kReviewMoneyPage) {
        paintMoneyPage(dy);
    }
}

} // namespace game::info
