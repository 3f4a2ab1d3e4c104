// The club information menu (see ClubMenu.h).
#include "game/screens/menus/clubs/ClubMenu.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/StaticTables.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/menus/clubs/LeagueMenu.h"
#include "game/screens/menus/toolkit/MenuHub.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

constexpr jint kClubHub = 8192;
constexpr jint kFinancePage = 8193;
constexpr jint kFinancePages = 8194;
constexpr jint kPositionGraph = 8195;
constexpr jint kShowcase = 8196;
constexpr jint kClubSettings = 8199;
constexpr jint kFinanceHub = 8200;
constexpr jint kProjectionGraph = 8201;
constexpr jint kBalanceGraph = 8202;
constexpr jint kProjectionDetail = 8203;
constexpr jint kProfilePage = 4097;
constexpr jint kHistoryPage = 4098;
constexpr jint kRankingPage = 4099;
constexpr jint kRecordsPage = 4100;

using core::kKeyStar;
using core::kKeyRight;
using core::kKeyLeft;
using core::kKeyFire;
// The star key toggles the position graph between its two series.
constexpr jint kKeyToggle = kKeyStar;
using core::kKeyBack;

constexpr jint kEmpty = 1; // constant strings
constexpr jint kYearJoin = 24;
constexpr jint kShortJoin = 124;
constexpr jint kJoin = 125;
constexpr jint kLineEnd = 185;
constexpr jint kSeasonJoin = 206;
constexpr jint kNoShare = 207;
constexpr jint kPercent = 208;
// The finance graphs' time axis counts months: the caption under it has a text of its own, since
// the one named for it also counts a scout's task in weeks, and the balance graph's reads a match
// length.
constexpr jint kMonthAxisCaption = 1010;

// The club information page: its first row names the user's league (the leagues' names are
// texts 178 on); page 0 the match statistics by venue (won, drawn, lost, the share won), page 1 the
// honours by competition (titles or finals won, runners-up). Text ids of the labels.
constexpr jint kLeagueLabel = 90;
// League names are texts 178 to 190, one for each of the 13 leagues.
constexpr jint kFirstLeagueName = 178;
constexpr jint kLeagueCount = 13;
constexpr jint kStatisticsHeading = 80;
constexpr jint kHonoursHeading = 91;
// The standings' own column headings (won, drawn, lost): 204-206 are the board's league targets.
constexpr jint kWonLabel = 680;
constexpr jint kDrawnLabel = 681;
constexpr jint kLostLabel = 613;
constexpr jint kWinnersLabel = 1003;
constexpr jint kWinShareLabel = 1093;
constexpr jint kHomeLabel = 678;
constexpr jint kAwayLabel = 679;
constexpr jint kNeutralLabel = 1094;
constexpr jint kTotalLabel = 352;
constexpr jint kRunnersUpLabel = 357;
// The honours rows, in the order of the club record's pairs (won, runners-up): the league, then
// the competitions of kinds 2 to 4, named as the competition names and ticket rows name them.
constexpr jint kLeagueRowLabel = 674;
constexpr jint kCupRowLabel = 229;
constexpr jint kContinentalRowLabel = 230;
constexpr jint kSuperCupRowLabel = 232;
// The profile page shows only its notes (row 7): the form texts of rows 0-6 have no writer.
constexpr jint kProfileRows = 8;
// -1 in profileLabelIds means a row without a label.
constexpr jint kNoLabel = -1;
constexpr jint kCareerLabel = 333;

// Season k is written as kFirstSeason + k and kFirstSeason + k + 1.
constexpr jint kFirstSeason = 2009;
// Thirteen or more history lines set infoPageOverflow.
constexpr jint kOverflowLines = 13;
// The ranking search looks at no more than the first 260 (team, value) pairs.
constexpr jint kRankPairs = 260;
constexpr jint kBackAnimation = 10;
// Showcase categories: 0 national cup, 1 continental cup, 2 league, 3 other finals.
constexpr jint kCategories = 4;

GameStatics* s() {
    return statics();
}

void setMenuState(const jint state) {
    core::menuStateServices().setMenuState(state);
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

String* number(const jint n) {
    return String::valueOfInt(n);
}

// 0 for a null array or an index outside it, so missing scales or counts read as 0.
jint intAt(const runtime::IntArray* const values, const jint i) {
    return values != nullptr && values->inBounds(i) ? (*values)[i] : 0;
}

// A linear search. A null history holds nothing.
bool holdsValue(const ByteArray* const history, const jint value) {
    for (jint i = 0; history != nullptr && i < history->length; ++i) {
        if ((*history)[i] == value) {
            return true;
        }
    }
    return false;
}

// Category 2 is the league-position history. Any category above 2 reads the other finals.
ByteArray* categoryHistory(const jint category) {
    GameStatics* const block = s();
    switch (category) {
    case 0:
        return block->nationalCupHistory;
    case 1:
        return block->continentalCupHistory;
    case 2:
        return block->leaguePositionHistory;
    default:
        return block->otherFinalHistory;
    }
}

// False for a null table or an out-of-range category, so nextCategory can probe past the ends.
bool categoryAvailable(const jint category) {
    const ByteArray* const available = s()->showcaseAvailable;
    return available != nullptr && available->inBounds(category) && (*available)[category] != 0;
}

// Resets the sparkle frames, then marks each category available. Cups and finals are available
// when their history holds a 0, and the league when its history holds a 1. showcaseAvailable must
// already hold four entries.
void setUpShowcase() {
    GameStatics* const block = s();
    setMenuState(kShowcase);
    for (jint i = 0; block->sparkleFrame != nullptr && i < block->sparkleFrame->length; ++i) {
        (*block->sparkleFrame)[i] = 0;
    }
    block->showcaseEmpty = 1;
    block->showcaseFirst = -1;
    ByteArray* const available = block->showcaseAvailable;
    for (jint category = 0; category < kCategories; ++category) {
        const bool won = category == 2 ? holdsValue(categoryHistory(2), 1) : holdsValue(categoryHistory(category), 0);
        (*available)[category] = won ? 1 : 0;
    }
    // The second league of a country's first two has no title of its own to show.
    if (block->userLeague % 2 == 1 && block->userLeague < 10) {
        (*available)[2] = 0;
    }
    // The first available category becomes showcaseFirst and the selection. With none available,
    // showcaseEmpty stays 1 and showcaseFirst stays -1.
    for (jint category = 0; category < kCategories; ++category) {
        if ((*available)[category] != 0) {
            block->showcaseEmpty = 0;
            block->showcaseFirst = category;
            block->menuSelection = category;
            break;
        }
    }
    // showcaseLast is always 3, whatever is available. nextCategory skips unavailable ones after
    // wrapping.
    block->showcaseLast = kCategories - 1;
}

void setUpProfileText() {
    GameStatics* const block = s();
    // Clears the text fields first. The single-line profile text then replaces the empty text.
    prepareInfoPage(0, 0);
    block->infoPageOverflow = 0;
    // One line: the current season's years (offset historyCount), the user's league name and the
    // user's club name, with joining constant strings between them.
    block->infoPageText =
        joinTexts({number(kFirstSeason + block->historyCount), constant(kYearJoin),
                   number(kFirstSeason + 1 + block->historyCount), constant(kSeasonJoin),
                   management::leagueName(block->userLeague), constant(kJoin),
                   resources::getTeamNameFromTable(block->userTeam), constant(kLineEnd)});
    // Eight label rows, all without a label except the last, which gets the career label.
    runtime::IntArray* const labels = runtime::newIntArray(kProfileRows);
    for (jint row = 0; row < kProfileRows; ++row) {
        (*labels)[row] = kNoLabel;
    }
    (*labels)[kProfileRows - 1] = kCareerLabel;
    block->profileLabelIds = labels;
    setMenuState(kProfilePage);
}

// A grid of the club information page: heading ids, row label ids, cell texts.
runtime::ObjectArray* gridOf(runtime::IntArray* const headings, runtime::IntArray* const rows,
                             runtime::ObjectArray* const cells) {
    // Entry 0 is the heading ids, entry 1 the row label ids and entry 2 the cell texts, in that
    // order.
    runtime::ObjectArray* const grid = runtime::newObjectArray(3);
    (*grid)[0] = headings;
    (*grid)[1] = rows;
    (*grid)[2] = cells;
    return grid;
}

// The labels of the club information page around statsTexts and recordTexts.
void setUpRecordLabels() {
    GameStatics* const block = s();
    block->infoPageTextIds = core::intTable({kLeagueLabel, kStatisticsHeading, kHonoursHeading});
    // The first row's value is entry infoValueIndex of these ids; that index is also the user's
    // club's bonus, which the transfers read and nothing here may change (it stays 0 after a
    // career's reset), so the table's one entry names the user's league.
    block->infoValueTextIds =
        core::intTable({kFirstLeagueName + std::clamp<jint>(block->userLeague, 0, kLeagueCount - 1)});
    block->infoPage0Texts = gridOf(core::intTable({kWonLabel, kDrawnLabel, kLostLabel, kWinShareLabel}),
                                   core::intTable({kHomeLabel, kAwayLabel, kNeutralLabel, kTotalLabel}),
                                   block->statsTexts);
    block->infoPage1Texts =
        gridOf(core::intTable({kWinnersLabel, kRunnersUpLabel}),
               core::intTable({kLeagueRowLabel, kCupRowLabel, kContinentalRowLabel, kSuperCupRowLabel}),
               block->recordTexts);
}

void setUpRecordTexts() {
    GameStatics* const block = s();
    const ByteArray* const records = block->clubRecordBytes;
    const jint recordCount = records != nullptr ? records->length : 0;
    runtime::ObjectArray* const recordTexts = runtime::newObjectArray(recordCount);
    block->recordTexts = recordTexts;
    // Each club record byte becomes its number followed by the empty constant string.
    for (jint i = 0; i < recordCount; ++i) {
        (*recordTexts)[i] = joinTexts({number((*block->clubRecordBytes)[i]), constant(kEmpty)});
    }
    // A 4x4 table: rows home, away, neutral, total; columns won, drawn, lost, share.
    // matchStatistics gives three (won, drawn, lost) triples.
    jint table[16] = {};
    const runtime::ShortArray* const stats = block->matchStatistics;
    for (jint group = 0; group < 3; ++group) {
        for (jint k = 0; k < 3; ++k) {
            const jint i = group * 3 + k;
            table[group * 4 + k] = stats != nullptr && stats->inBounds(i) ? (*stats)[i] : 0;
        }
    }
    // The total row is the column sum. For example, table[12] = table[0] + table[4] + table[8].
    for (jint k = 0; k < 3; ++k) {
        table[12 + k] = table[k] + table[4 + k] + table[8 + k];
    }
    runtime::ObjectArray* const statsTexts = runtime::newObjectArray(16);
    block->statsTexts = statsTexts;
    for (jint i = 0; i < 16; ++i) {
        if (i % 4 != 3) {
            (*statsTexts)[i] = joinTexts({number(table[i]), constant(kEmpty)});
            continue;
        }
        // The share is won * 100 / (won + drawn + lost), truncated. Home 6-2-2 gives 60 with the
        // percent text, and 2 of 3 gives 66. A venue with no matches gets kNoShare instead of a
        // division by 0.
        const jint sum = table[i - 3] + table[i - 2] + table[i - 1];
        (*statsTexts)[i] = sum == 0 ? constant(kNoShare)
                                    : joinTexts({number(runtime::idiv(table[i - 3] * 100, sum)), constant(kPercent)});
    }
    setUpRecordLabels();
    setMenuState(kRecordsPage);
}

void setUpHistory() {
    GameStatics* const block = s();
    block->infoPageOverflow = 0;
    block->infoPageText = constant(kEmpty);
    block->infoPageLineCount = 0;
    const jint seasons = block->seasonYearOffset;
    // A negative seasonYearOffset shows text 321 instead of a list.
    if (seasons < 0) {
        block->infoPageText = core::getText(321);
    } else {
        const runtime::ShortArray* const history = block->careerHistory;
        // careerHistory holds a (team, league) pair for each season. The team is read as an
        // unsigned 16-bit id. The loop stops at the first season without both entries.
        for (jint season = 0; season <= seasons; ++season) {
            const jint at = 2 * season;
            if (history == nullptr || !history->inBounds(at + 1)) {
                break;
            }
            String* const team = resources::getTeamNameFromTable((*history)[at] & 0xFFFF);
            // Names narrower than 107 pixels take the short join, wider ones the long one.
            const jint join = sprites::getStringWidth(team, 0) < 107 ? kShortJoin : kJoin;
            block->infoPageText = joinTexts({block->infoPageText, constant(kEmpty), number(kFirstSeason + season),
                                             constant(kYearJoin), number(kFirstSeason + 1 + season),
                                             constant(kSeasonJoin), management::leagueName((*history)[at + 1]),
                                             constant(join), team, constant(kJoin)});
            ++block->infoPageLineCount;
        }
        // If no season had a pair, text 321 replaces the empty list.
        if (block->infoPageLineCount == 0) {
            block->infoPageText = core::getText(321);
        }
        block->infoPageOverflow = block->infoPageLineCount >= kOverflowLines ? 1 : 0;
    }
    setMenuState(kHistoryPage);
}

void openRanking() {
    GameStatics* const block = s();
    // The state is set before the search. If the user's club is not among the pairs, screenCounter
    // keeps its old value.
    setMenuState(kRankingPage);
    const runtime::ShortArray* const ranking = block->teamRanking;
    for (jint k = 0; ranking != nullptr && k < kRankPairs && ranking->inBounds(2 * k); ++k) {
        if ((*ranking)[2 * k] == block->userTeam) {
            block->screenCounter = k;
            return;
        }
    }
}

void actOnClubEntry(const jint entry) {
    GameStatics* const block = s();
    switch (entry) {
    case 0:
        setMenuState(kFinancePages);
        return;
    case 1:
        // Eight points a page. setGraphSeries must follow the count, since graphScrollMax depends
        // on it. The scroll opens on the last page: 20 points give page 20 / 8 = 2.
        setMenuState(kPositionGraph);
        block->graphVisibleCount = 8;
        setGraphSeries(block->seasonPositionSeries, 1, 0);
        block->graphScroll = block->graphPointCount / 8;
        return;
    case 2:
        setUpShowcase();
        return;
    case 3:
        setUpProfileText();
        return;
    case 4:
        setUpRecordTexts();
        return;
    case 5:
        setUpHistory();
        return;
    case 6:
        openRanking();
        return;
    default:
        return;
    }
}

void actOnFinanceEntry(const jint entry) {
    GameStatics* const block = s();
    // Switches on entry + 1, so entry -1 opens the balance graph, 0 the finance page, 1 the
    // projection graph and 2 the club settings.
    switch (entry + 1) {
    case 0:
        setMenuState(kBalanceGraph);
        block->graphVisibleCount = 6;
        // Built once. takeBack drops it on leaving, so every visit rebuilds it from userBalance
        // with scale mode 1.
        if (block->balanceGraph == nullptr) {
            block->balanceGraph = runtime::newByteArray(96);
        }
        scaleGraphSeries(block->balanceGraph, block->userBalance, 1);
        return;
    case 1:
        setMenuState(kFinancePage);
        return;
    case 2: {
        setMenuState(kProjectionGraph);
        block->graphVisibleCount = 6;
        if (block->projectionGraph == nullptr) {
            block->projectionGraph = runtime::newByteArray(12);
        }
        // Each projection value goes through computeRoundedRatio. A -1 stays -1, so
        // scaleGraphSeries keeps it as a gap.
        const runtime::IntArray* const projection = block->userProjection;
        const jint length = projection != nullptr ? projection->length : 0;
        runtime::IntArray* const converted = runtime::newIntArray(length);
        for (jint i = 0; i < length; ++i) {
            const jint value = (*block->userProjection)[i];
            (*converted)[i] = value == -1 ? -1 : computeRoundedRatio(value);
        }
        scaleGraphSeries(block->projectionGraph, converted, 2);
        return;
    }
    case 3:
        // Snapshots 0 and 2 are taken before the settings page opens. That page reads snapshot 1
        // for its left soft key.
        season::snapshotCompare(0);
        season::snapshotCompare(2);
        setMenuState(kClubSettings);
        return;
    default:
        return;
    }
}

void updateHub(const bool club) {
    GameStatics* const block = s();
    runtime::IntArray* const marks = club ? block->clubHubMarks : block->financeHubMarks;
    // The club hub lists 7 entries, the finance hub 3.
    const jint count = club ? 7 : 3;
    // The hubs' left soft key does nothing and has no label (the default of their sub-screens): a
    // label the screen before left set must not stand over it.
    block->softKeyLeftLabel = nullptr;
    paintHubList(club ? 89 : 841, count, marks);
    if (block->menuSelection >= 0) {
        // Club entries have their own hint, 1027 + selection. The finance hub shows 1052 for every
        // entry.
        paintHubHint(club ? 1027 + block->menuSelection : 1052);
    }
    const jint entry = runHubChoice(count, club ? 6 : 2, kKeyFire, marks, true);
    // A chosen entry returns before the back-key test, so one frame never both opens a page and
    // leaves the hub.
    if (entry != kNoHubAction) {
        if (club) {
            actOnClubEntry(entry);
        } else {
            actOnFinanceEntry(entry);
        }
        return;
    }
    // Back leaves only once hubDelay has fallen below 1. It then starts backdrop animation 10 and
    // returns to the game hub.
    if (block->hubDelay < 1 && core::isKeyPressed(kKeyBack)) {
        startBackdropAnimation(kBackAnimation);
        returnToGameHub();
    }
}


void updateFinancePages() {
    GameStatics* const block = s();
    core::InformationScreenServices& screens = core::informationScreenServices();
    block->menuRepaint = 1;
    // Page 0 and page 1 call paintFinancePage with different arguments. The selector and page
    // label at y 650 follow the page.
    if (block->screenCounter == 0) {
        screens.paintFinancePage(1, 3, 0);
    } else {
        screens.paintFinancePage(0, 0, 0);
    }
    sprites::drawSelectorArrows(240, 650, 60, block->screenCounter == 0 ? sprites::kRightSelector
                                                                        : sprites::kLeftSelector);
    drawMenuText(pageLabel(block->screenCounter, 2), 240, 650, 2);
    core::managementServices().updateHintPopup(core::getText(968));
    // Keys step first and the arrow squares clamp the result to the two pages, the same as the
    // record pages.
    block->screenCounter = screens.stepValueByKeys(kKeyLeft, kKeyRight, block->screenCounter, 2, 1);
    block->screenCounter = testArrowButtonsTouchClamped(140, 260, 634, block->screenCounter, 2, 1);
}

void updatePositionGraph() {
    GameStatics* const block = s();
    // The page is painted only on frames that ask for a full redraw. Page 0 is the season graph
    // and page 1 builds the value text.
    if (block->redrawAll != 0) {
        if (block->screenCounter == 0) {
            // The graph draws its own page arrows and page number under it; a second number, a few
            // pixels aside, would lie on that one.
            core::informationScreenServices().paintFinancePage(0, 2, 0);
        } else {
            core::managementServices().buildValueText();
        }
    }
    sprites::paintKeyIconRow(4);
    core::managementServices().updateHintPopup(core::getText(969));
    // The star key or action button 4 flips between the two pages and forces a redraw. Page 0
    // reloads the season series scrolled to its last page. Page 1 loads the league-position
    // history with captions kFirstSeason and 7, from the start.
    if (core::isKeyPressed(kKeyToggle) || core::informationScreenServices().isActionButtonTouched(4, 4) != 0) {
        block->screenCounter = 1 - block->screenCounter;
        block->redrawAll = 1;
        if (block->screenCounter == 0) {
            setGraphSeries(block->seasonPositionSeries, 1, 0);
            block->graphScroll = block->graphPointCount / 8;
        } else {
            block->graphScroll = 0;
            setGraphSeries(block->leaguePositionHistory, kFirstSeason, 7);
        }
    }
}

void paintFinanceGraph(ByteArray* const series, const jint height, const jint scaleMode, const jint mode) {
    GameStatics* const block = s();
    // Captions 1 and 0 are set and the origin is fixed at (56, 52). The scale is
    // graphScale[scaleMode], or 0 when that entry is missing.
    setGraphSeries(series, 1, 0);
    block->graphOriginX = 56;
    block->graphOriginY = 52;
    core::managementServices().paintValueSelector(series, height, 0, intAt(block->graphScale, scaleMode), mode);
}

// The showcase's step from `category` to the next available one in `step`'s direction, wrapping
// to the first or the last; a single available category is found again.
jint nextCategory(const jint category, const jint step) {
    const GameStatics* const block = s();
    jint next = category;
    // At most five steps. Going below 0 jumps to showcaseLast and going past 3 jumps to
    // showcaseFirst. With {0, 2} available, +1 from 2 tries 3, then wraps to 0 and returns it.
    // With none found, the category stays the same.
    for (jint tries = 0; tries <= kCategories; ++tries) {
        next += step;
        if (next < 0) {
            next = block->showcaseLast;
        } else if (next > kCategories - 1) {
            next = block->showcaseFirst;
        }
        if (categoryAvailable(next)) {
            return next;
        }
    }
    return category;
}

void updateShowcase() {
    GameStatics* const block = s();
    paintPanelBackdrop(0);
    const jint category = block->menuSelection;
    jint available = 0;
    for (jint c = 0; c < kCategories; ++c) {
        available += categoryAvailable(c) ? 1 : 0;
    }
    // The title indices 229, 230, 674 and 232 are the honours row labels. The & 3 keeps the index
    // inside them. Category 1 always shows 3, the others their trophy count. Arrows appear only
    // with more than one category available.
    if (block->showcaseEmpty == 0) {
        const jint titles[] = {229, 230, 674, 232};
        drawMenuText(core::getText(titles[category & 3]), 240, 140, 2);
        const jint count = category == 1 ? 3 : intAt(block->trophyCounts, category);
        sprites::paintAnimatedBadge(category, 0);
        drawMenuText(number(count), 240, 480, 2);
        if (available > 1) {
            sprites::drawValueArrows(237, 300, 200, 1);
        }
    } else {
        drawMenuText(core::getText(706), 240, 140, 2);
    }
    for (jint i = 0; block->sparkleActive != nullptr && i < block->sparkleActive->length; ++i) {
        // Each inactive sparkle starts when randomRange(0, 15) gives 0. Its start is the current
        // framesInState and its frame returns to 0.
        if ((*block->sparkleActive)[i] == 0 && core::randomRange(0, 15) == 0) {
            (*block->sparkleActive)[i] = 1;
            (*block->sparkleStart)[i] = block->framesInState;
            (*block->sparkleFrame)[i] = 0;
        }
    }
    if (block->showcaseEmpty == 0) {
        const bool released = block->touchReleased != 0;
        // Touch acts on release inside the 56x72 squares at x 109 (back) and x 309 (forward). Keys
        // take precedence.
        if (core::isKeyPressed(kKeyLeft) || (released && core::pointerInRect(109, 264, 56, 72))) {
            block->menuSelection = nextCategory(category, -1);
        } else if (core::isKeyPressed(kKeyRight) || (released && core::pointerInRect(309, 264, 56, 72))) {
            block->menuSelection = nextCategory(category, 1);
        }
    }
    // The value popup is shown only for an available selection, with an empty caption.
    if (categoryAvailable(block->menuSelection)) {
        block->valuePopupCaption = constant(kEmpty);
        core::managementServices().paintValuePopup(categoryHistory(block->menuSelection), block->menuSelection);
    }
    if (core::isKeyPressed(kKeyBack)) {
        // entry2Forced is cleared on leaving the showcase, before the club hub is set.
        block->entry2Forced = 0;
        setMenuState(kClubHub);
    }
}

void updateClubSettingsPage() {
    GameStatics* const block = s();
    // The left soft key is labelled only while snapshot 1 compares as 0.
    block->softKeyLeftLabel = season::snapshotCompare(1) == 0 ? core::getText(362) : nullptr;
    block->softKeyRightLabel = core::getText(171);
    // updateUpgradeSection returns 0 on the frame the section is done. Until then the page stays.
    if (core::informationScreenServices().updateUpgradeSection() == 0) {
        // The section made its two page animations; they go with it.
        block->pageAnimA = nullptr;
        block->pageAnimB = nullptr;
        setMenuState(kFinanceHub);
    }
}

void paintBackground(const jint state) {
    GameStatics* const block = s();
    // The hubs use the animated backdrop. The finance page, the finance graphs and page 0 of the
    // position graph use panel 4. The showcase paints its own panel, and everything else the
    // screen base.
    if (state == kClubHub || state == kFinanceHub) {
        paintAnimatedBackdrop();
    } else if (state == kFinancePage || state == kProjectionGraph || state == kBalanceGraph ||
               (state == kPositionGraph && block->screenCounter == 0)) {
        paintPanelBackdrop(4);
    } else if (state != kShowcase) {
        core::managementServices().paintScreenBase(0, 0);
    }
}

// The pages' way back: to the club hub or the finance hub.
void takeBack(const jint to) {
    if (!core::isKeyPressed(kKeyBack)) {
        return;
    }
    // Dropping the balance graph makes actOnFinanceEntry create and rescale a fresh one on the
    // next visit.
    if (s()->menuState == kBalanceGraph) {
        s()->balanceGraph = nullptr;
    }
    setMenuState(to);
}

} // namespace

// Both arguments are ignored. Each call resets the text to empty and zeroes the line count, the
// overflow and the box scroll.
void prepareInfoPage(const jint /*page*/, const jint /*line*/) {
    GameStatics* const block = s();
    block->infoPageText = constant(kEmpty);
    block->infoPageLineCount = 0;
    block->infoPageOverflow = 0;
    block->boxScrollTop = 0;
}

void setGraphSeries(ByteArray* const series, const jint captionA, const jint captionB) {
    GameStatics* const block = s();
    // The count stops at the first -1. For example, {3, 5, -1, 4} gives 2 points.
    jint count = series != nullptr ? series->length : 0;
    for (jint i = 0; i < count; ++i) {
        if ((*series)[i] == -1) {
            count = i;
            break;
        }
    }
    block->graphPointCount = count;
    // graphScrollMax is written only when the points outnumber the visible count. Otherwise it
    // keeps its earlier value.
    if (count > block->graphVisibleCount) {
        block->graphScrollMax = count - block->graphVisibleCount;
    }
    block->graphCaptionA = captionA;
    block->graphCaptionB = captionB;
}

void scaleGraphSeries(ByteArray* const dest, runtime::IntArray* const source, const jint mode) {
    GameStatics* const block = s();
    if (dest == nullptr || source == nullptr) {
        return;
    }
    // m is the largest source value. scaled is m * 256 / 100. Mode 0 stores scaled as
    // graphScale[0] and divides by the club's funds / 10, scaled the same way. Mode 1 stores (m /
    // 20 + 1) * 12 / 10 and divides by getTeamField60, scaled. Any other mode divides by scaled.
    jint m = source->length > 0 ? (*source)[0] : 0;
    for (jint i = 1; i < source->length; ++i) {
        m = (*source)[i] > m ? (*source)[i] : m;
    }
    const jint scaled = runtime::idiv(runtime::imul(m, 256), 100);
    runtime::IntArray* const scales = block->graphScale;
    jint divisor = scaled;
    if (mode == 0) {
        (*scales)[0] = scaled;
        divisor = runtime::idiv(runtime::imul(runtime::idiv(club::getTeamFunds(block->userTeam), 10), 256), 100);
    } else if (mode == 1) {
        (*scales)[1] = runtime::idiv((runtime::idiv(m, 20) + 1) * 12, 10);
        divisor = runtime::idiv(runtime::imul(club::getTeamField60(block->userTeam), 256), 100);
    } else if (mode == 2) {
        // Mode 2 rounds the top up. With q = m / 100: below 5 it is 5, below 50 the next multiple
        // of 5 above q, else the next multiple of 50. For example, m = 2300 gives q = 23 and top
        // 25, so the divisor and graphScale[2] are 6400.
        const jint q = runtime::idiv(m, 100);
        const jint top = q < 5 ? 5 : q / 5 < 10 ? (q / 5 + 1) * 5 : (q / 50 + 1) * 50;
        divisor = top * 256;
        (*scales)[2] = divisor;
    }
    // A zero divisor gives 0 (the division rule): every point then lies on the zero line.
    for (jint k = 0; 8 * k + 7 < source->length && k < dest->length; ++k) {
        const jint value = (*source)[8 * k];
        if (value == -1) {
            (*dest)[k] = -1;
            continue;
        }
        const jint height = 100 - runtime::idiv(runtime::imul(value, 256), divisor);
        (*dest)[k] = static_cast<jbyte>(height == 0 ? 1 : height);
    }
}

void updateMenu8192() {
    GameStatics* const block = s();
    const jint state = block->menuState;
    // The background is painted before every state's page, so each page draws over it.
    paintBackground(state);
    switch (state) {
    case kClubHub:
        updateHub(true);
        return;
    case kFinanceHub:
        updateHub(false);
        return;
    case kFinancePage:
        // A page to read: nothing on it to select, so its left soft key has no label.
        block->softKeyLeftLabel = constant(kEmpty);
        core::informationScreenServices().paintFinancePage(1, 1, 0);
        takeBack(kFinanceHub);
        return;
    case kFinancePages:
        updateFinancePages();
        takeBack(kClubHub);
        return;
    case kPositionGraph:
        updatePositionGraph();
        takeBack(kClubHub);
        return;
    case kShowcase:
        updateShowcase();
        return;
    case kClubSettings:
        updateClubSettingsPage();
        return;
    case kProjectionGraph:
        // The projection graph uses scale 2 and mode 2 at height 100. The detail state draws the
        // same series at height 20. The balance graph uses scale 1 and mode 0.
        paintFinanceGraph(block->projectionGraph, 100, 2, 2);
        drawMenuText(core::getText(kMonthAxisCaption), 452, 524, 4);
        core::managementServices().updateHintPopup(core::getText(1053));
        takeBack(kFinanceHub);
        return;
    case kBalanceGraph:
        // The graph's title line holds the season's year centred at 240: the balance title goes
        // to its right end, clear of it.
        drawMenuText(core::getText(844), 452, 114, 4);
        paintFinanceGraph(block->balanceGraph, 100, 1, 0);
        drawMenuText(core::getText(kMonthAxisCaption), 452, 524, 4);
        takeBack(kFinanceHub);
        return;
    case kProjectionDetail:
        paintFinanceGraph(block->projectionGraph, 20, 2, 2);
        takeBack(kFinanceHub);
        return;
    default:
        return;
    }
}

} // namespace game::menus
