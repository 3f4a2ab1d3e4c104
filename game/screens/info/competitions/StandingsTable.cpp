// The league and group standings (see StandingsTable.h).
#include "game/screens/info/competitions/StandingsTable.h"

#include <algorithm>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::String;

constexpr jint kScreenWidth = 480;
constexpr jint kScreenHeight = 800;
// Clubs in a group; groups are lettered from A by userGroup, so the eight groups run A to H.
constexpr jint kGroupClubs = 4;
constexpr jint kGroups = 8;
constexpr jint kTableState = core::kMenuResults;
// A menu state is in the competition family when clearing its low five bits leaves 0x400000, that
// is states 0x400000 to 0x40001F.
constexpr jint kCompetitionFamily = 0x400000;
constexpr jint kFamilyMask = ~31;
constexpr jint kGroupHintText = 308;
constexpr jint kCupTitleText = 687;
constexpr jint kGroupTitleText = 686;
constexpr jint kEmpty = 1;   // constant string: the empty text numbers are appended to
constexpr jint kSpace = 124; // constant string
constexpr jint kCentreX = 240;
constexpr jint kAnchorLeft = 1;
constexpr jint kAnchorCentre = 2;
constexpr jint kAnchorRight = 4;
constexpr jint kHeadingY = 280;
// Heading 0 plus the six number columns.
constexpr jint kHeadings = 7;
constexpr jint kFirstRowY = 324;
// Row i of the page is drawn at 324 - shift + 52 * i.
constexpr jint kRowPitch = 52;
// A row reads: position, badge, name, then the six numbers. The position stands left of the badge
// and the numbers keep to the right third, so that a name of sixteen characters ends before them.
constexpr jint kPositionX = kStandingsPositionX;
constexpr jint kNameX = kStandingsNameX;
constexpr jint kNumberColumns = kStandingsNumberColumns;
constexpr const jint (&kNumberX)[kNumberColumns] = kStandingsNumberX;
// With blink on, the user's badge is hidden on frames whose count modulo 10 is 5 to 9, half of
// each ten frames.
constexpr jint kBlinkCycle = 10;
constexpr jint kBlinkShown = 5;
// The arrows sit in the two touch areas of the table screen's paging.
constexpr jint kPageArrowY = 329;
constexpr jint kPageArrowDistance = 221;
constexpr jint kGroupArrowDistance = 120;
constexpr jint kVertical = 0;
constexpr jint kHorizontal = 1;
constexpr jint kArrowFirst = 2;
constexpr jint kArrowSecond = 1;
// Paging and group choice of state 137.
constexpr jint kPageAreaX = 212;
constexpr jint kUpAreaY = 72;
constexpr jint kDownAreaY = 514;
constexpr jint kPageAreaW = 56;
constexpr jint kPageAreaH = 72;
constexpr jint kGroupArrowLeftX = 128;
constexpr jint kGroupArrowRightX = 352;
constexpr jint kGroupArrowY = 148;
// Stats pages step by 4 rows, standings pages by 8.
constexpr jint kStatsPage = 4;
constexpr jint kTablePage = 8;
constexpr jint kStatsShift = 42;
constexpr jint kTableShift = 84;
// From stage 3 the cup and group competitions show a bracket instead of a table.
constexpr jint kKnockoutStage = 3;
// Group round 5 also shows the bracket rather than the groups.
constexpr jint kLastGroupRound = 5;
constexpr jint kDrawStage = 3;
constexpr jint kBracketClubs = 16;
constexpr jint kFrameBackdrop = 0;
constexpr jint kFrameTable = 4;
constexpr jint kLoweredFrameY = 60;
// The six menu states in which the table panel is drawn 60 pixels lower.
constexpr jint kLoweredStates[] = {0x800001, 0x800002, 260, 261, 515, 516};

GameStatics* s() {
    return statics();
}

void drawText(String* const value, const jint x, const jint y, const jint anchor, const jint palette) {
    if (value != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().drawString(s()->currentGraphics, value, x, y, 0, anchor, palette);
    }
}

// Constant string 1 followed by the value, as every number of the table is drawn.
String* numberText(const jint value) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(runtime::getConstantString(kEmpty));
    text->appendInt(value);
    return text->toString();
}

// The club count of the own league or of secondLeague, read from leagueSizes; 0 when the sizes are
// absent or the league lies outside them.
jint leagueClubs() {
    const GameStatics* const block = s();
    const jint league = block->viewingOwnLeague != 0 ? block->userLeague : block->secondLeague;
    const runtime::IntArray* const sizes = block->leagueSizes;
    return sizes != nullptr && sizes->inBounds(league) ? (*sizes)[league] : 0;
}

// A league table gets the empty constant string; a cup table reads text 687, a space and
// competitionRound; a group table text 686, a space and the group letter (userGroup 2 gives C).
String* tableTitle(const jint kind) {
    const GameStatics* const block = s();
    if (kind == kLeagueTable) {
        return runtime::getConstantString(kEmpty);
    }
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(core::getText(kind == kCupTable ? kCupTitleText : kGroupTitleText));
    text->append(runtime::getConstantString(kSpace));
    if (kind == kCupTable) {
        text->appendInt(block->competitionRound);
    } else {
        text->appendChar(static_cast<runtime::jchar>('A' + block->userGroup));
    }
    return text->toString();
}

// i is the screen row and p the club's place within the group from the sort order; with n 4,
// userGroup 2 and p 1 the slot is 9. The position shown counts from 1 at tableFirstRow.
void paintRow(const jint i, const jint p, const jint shift, const jint n, const bool blink) {
    GameStatics* const block = s();
    const jint slot = block->userGroup * n + p;
    const bool hidden =
        blink && slot == block->userCompetitionSlot && block->frameCount % kBlinkCycle >= kBlinkShown;
    paintStandingsRow(block->competitionTeams, block->competitionTable, slot, block->tableFirstRow + i + 1,
                      kFirstRowY - shift + kRowPitch * i, hidden);
}

// Draws nothing without graphics, and leaves out each frame whose sprite is not loaded.
void paintTableBackdrop() {
    const GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    if (g == nullptr) {
        return;
    }
    if (block->backgroundSprite.get() != nullptr) {
        core::spriteServices().paintFrame(block->backgroundSprite, g, kFrameBackdrop, 0, 0, 0);
    }
    if (block->interfaceSprite.get() != nullptr) {
        core::spriteServices().paintFrame(block->interfaceSprite, g, kFrameTable, 0, panelFrameDrop(), 0);
    }
}

// statsTableKind counts from 1, so kind 1 reads entry 0; kind 0, or one past the counts, gives 0.
jint statsCount() {
    const GameStatics* const block = s();
    const runtime::ShortArray* const counts = block->leaderboardCounts;
    const jint kind = block->statsTableKind - 1;
    return counts != nullptr && counts->inBounds(kind) ? (*counts)[kind] : 0;
}

} // namespace

void paintStandingsRow(const runtime::ShortArray* const teams, const runtime::ObjectArray* const table,
                       const jint slot, const jint position, const jint y, const bool hideBadge) {
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    // A slot outside teams gives club -1: the black badge box is still drawn, but no badge and no
    // name.
    const jint club = teams != nullptr && teams->inBounds(slot) ? (*teams)[slot] : -1;
    if (!hideBadge && g != nullptr) {
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
        g->setColor(0);
        // The box is filled, then outlined two pixels up and left of the fill.
        g->fillRect(31, y - 5, 44, 30);
        g->drawRect(29, y - 7, 43, 29);
        if (club >= 0) {
            sprites::paintTeamBadge(g, club, 30, y - 6);
        }
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
    }
    // Positions are right-aligned at kPositionX, so 1 and 10 end at the same place.
    drawText(numberText(position), kPositionX, y, kAnchorRight, 0);
    // A name the column cannot hold gives way to the club's short name.
    String* const name =
        club >= 0 ? sprites::nameForColumn(club::nameOf(club, club::kTeamName),
                                           resources::getTeamNameFromTable(club), kStandingsNameRoom, 0)
                  : nullptr;
    drawText(name, kNameX, y, kAnchorLeft, 0);
    const runtime::ByteArray* const row = season::standingsRowOf(table, slot);
    // Without a standings row only the position, badge and name are drawn.
    if (row == nullptr) {
        return;
    }
    namespace rows = season::standings;
    // The goal difference is two bytes, high first, read as a signed 16-bit value: 0xFF 0xFE gives
    // -2.
    const jint difference = static_cast<runtime::jshort>(((*row)[rows::kGoalDifference] & 0xFF) << 8 |
                                                         ((*row)[rows::kGoalDifference + 1] & 0xFF));
    // The other values are single unsigned bytes, 0 to 255, in the order of the number columns.
    const jint values[] = {(*row)[rows::kWins] & 0xFF,
                           (*row)[rows::kDraws] & 0xFF,
                           (*row)[rows::kLosses] & 0xFF,
                           (*row)[rows::kGoals] & 0xFF,
                           difference,
                           (*row)[rows::kPoints] & 0xFF};
    for (jint c = 0; c < kNumberColumns; ++c) {
        drawText(numberText(values[c]), kNumberX[c], y, kAnchorCentre, 0);
    }
}

// Any state not in kLoweredStates gets 0.
jint panelFrameDrop() {
    const jint state = s()->menuState;
    return std::find(std::begin(kLoweredStates), std::end(kLoweredStates), state) != std::end(kLoweredStates)
               ? kLoweredFrameY
               : 0;
}

void paintStandingsHeadings(const jint y) {
    if (profile::Graphics* const g = s()->currentGraphics; g != nullptr) {
        g->setColor(0);
    }
    // Heading 0 names the position, which has no room for a heading left of the badge; the others
    // stand over the six number columns.
    const runtime::IntArray* const headings = s()->tableHeaderIds;
    // Heading c stands over number column c-1; the loop stops at the first heading the table
    // lacks.
    for (jint c = 1; c < kHeadings && headings != nullptr && headings->inBounds(c); ++c) {
        drawText(core::getText((*headings)[c]), kNumberX[c - 1], y, kAnchorCentre, 1);
    }
}

// Up moves back a page but not below 0; down moves on a page unless that reaches total, and then
// keeps first: with page 8 and total 16, row 0 goes to 8 and row 8 stays at 8.
jint pageTableRows(const jint first, const jint page, const jint total, const bool down) {
    if (!down) {
        return std::max(0, first - page);
    }
    const jint next = first + page;
    return next >= total ? next - page : next;
}

void paintStandingsTable(const jint kind, const jboolean showRows, const jboolean blink, jint shift) {
    GameStatics* const block = s();
    // League tables, and cup tables before round 3, have a league's club count; all other tables
    // have four clubs.
    const jint n = kind == kLeagueTable || (kind == kCupTable && block->competitionRound < 3) ? leagueClubs()
                                                                                              : kGroupClubs;
    block->redrawAll = 1;
    const bool competitionFamily = (block->menuState & kFamilyMask) == kCompetitionFamily;
    // The group hint shows only when a group table was last painted, roundViewState is 0 and the
    // state is outside the competition family.
    if (block->lastTableCompetition == kGroupTable && block->roundViewState == 0 && !competitionFamily) {
        core::managementServices().updateHintPopup(core::getText(kGroupHintText));
    }
    const runtime::ByteArray* const order = season::sortStandings(n, block->userGroup, 0);
    // Tables larger than a group are pushed up twice as far: shift 84 becomes 168.
    if (n > kGroupClubs) {
        shift *= 2;
    }
    // 20 clubs at shift 168 put the title at 140-64-14 = 62; a group at shift 84 puts it at 126;
    // four clubs at shift 0 at 280.
    const jint titleY = 140 - (n >= 5 ? 64 : 0) - (shift >= 1 ? 14 : -140);
    if (shift > 0 || kind == kGroupTable) {
        block->tableTitle = tableTitle(kind);
        drawText(block->tableTitle, kCentreX, titleY, kAnchorCentre, 1);
    }
    // Rows a page shows for the arrow test: 8 in state kTableState with view mode 1 or 2, else 5.
    const jint visible =
        block->menuState == kTableState && (block->tableViewMode == 1 || block->tableViewMode == 2) ? 8 : 5;
    // Within the competition family the arrows are drawn only while roundViewState is 1.
    if (!competitionFamily || block->roundViewState == 1) {
        if (n != kGroupClubs && showRows != 0) {
            // With 20 clubs and 8 visible, first row 0 gives only the second arrow and first row
            // 12 only the first.
            const jint which = (block->tableFirstRow > visible - 1 ? kArrowFirst : 0) |
                               (block->tableFirstRow < n - visible ? kArrowSecond : 0);
            if (which != 0) {
                sprites::paintArrowPair(kCentreX, kPageArrowY, kPageArrowDistance, kVertical, which);
            }
        }
        if (kind == kGroupTable) {
            sprites::paintArrowPairBoth(kCentreX, titleY + 8, kGroupArrowDistance, kHorizontal);
        }
    }
    paintStandingsHeadings(kHeadingY - shift);
    if (showRows == 0 || order == nullptr) {
        return;
    }
    // On frame 1 of a blinking league table the first row is pulled back to at most n-4.
    if (kind == kLeagueTable && blink != 0 && block->frameCount == 1) {
        block->tableFirstRow = std::min(block->tableFirstRow, n - kGroupClubs);
    }
    // Four-club tables draw all four rows; larger ones draw 5 or 8 by shift, fewer near the end:
    // 20 clubs from row 16 at shift 168 give 4.
    const jint rows = n <= kGroupClubs ? kGroupClubs : std::min(shift < 1 ? 5 : 8, n - block->tableFirstRow);
    for (jint i = 0; i < rows; ++i) {
        const jint index = block->tableFirstRow + i;
        // Indices outside the sort order are skipped.
        if (index < 0 || !order->inBounds(index)) {
            continue;
        }
        paintRow(i, (*order)[index], shift, n, blink != 0);
    }
}

void updateCompetitionTableScreen() {
    GameStatics* const block = s();
    const jint type = block->competitionType;
    const jint stage = block->competitionRound;
    jint page = kTablePage;
    jint total = block->competitionSize;
    // Stats are shown whenever a stats kind is chosen, except at a negative stage outside a cup
    // second leg.
    if (block->statsTableKind >= 1 && !(stage < 0 && block->cupSecondLeg == 0)) {
        // The leaderboards are built for type - 1 only when none are held.
        if (block->leaderboards.get() == nullptr) {
            season::buildLeaderboards(type - 1);
        }
        core::managementServices().paintTableScreen(1, 1, kStatsShift);
        page = kStatsPage;
        total = statsCount();
    } else if ((stage < kKnockoutStage || (type != kCupTable && type != kGroupTable)) &&
               !(block->competitionRound == kLastGroupRound && type == kGroupTable)) {
        // Recorded so that paintStandingsTable can decide on the group hint.
        block->lastTableCompetition = type;
        paintTableBackdrop();
        paintStandingsTable(type, 1, 1, kTableShift);
    } else {
        // The 16-club cup draw is built only when playedStep is 3 and this is a cup.
        if (block->playedStep == kDrawStage && type == kCupTable) {
            season::buildCupDraw(kBracketClubs);
        }
        paintTableBackdrop();
        core::managementServices().paintCupBracket(1, block->competitionTeams, 1, stage);
    }
    // During the group stage before round 5, outside view mode 2, left and right keys and the
    // group arrows choose the group, the page goes back to its top, and no paging is taken.
    if (block->tableViewMode != 2 && stage < kKnockoutStage && type == kGroupTable &&
        block->competitionRound < kLastGroupRound) {
        block->tableFirstRow = 0;
        block->userGroup = cycleValueByKeys(core::kKeyLeft, core::kKeyRight, block->userGroup, kGroups, 0);
        block->userGroup = core::menuServices().testArrowPointsTouch(
            kGroupArrowLeftX, kGroupArrowRightX, kGroupArrowY, block->userGroup, kGroups, 0);
        return;
    }
    // Keys page at any time, the touch areas only on the frame the touch is released; up wins when
    // both are asked for.
    const bool released = block->touchReleased != 0;
    if (core::isKeyPressed(core::kKeyUp) ||
        (released && core::pointerInRect(kPageAreaX, kUpAreaY, kPageAreaW, kPageAreaH))) {
        block->tableFirstRow = pageTableRows(block->tableFirstRow, page, total, false);
    } else if (core::isKeyPressed(core::kKeyDown) ||
               (released && core::pointerInRect(kPageAreaX, kDownAreaY, kPageAreaW, kPageAreaH))) {
        block->tableFirstRow = pageTableRows(block->tableFirstRow, page, total, true);
    }
}

} // namespace game::info
