// The competition tables with club badges (see CompetitionTables.h).
#include "game/screens/management/tables/CompetitionTables.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/core/services/SpriteServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;

constexpr jint kAnchorRight = 4;
constexpr jint kAnchorCentreBoth = 18;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kVertical = 0;

// blinkHidden hides the user's club while frameCount mod 10 is 5 or more. Frame 23 gives 3 and
// shows it; frame 27 gives 7 and hides it. Each half of the cycle therefore lasts five frames.
constexpr jint kBlinkCycle = 10;
constexpr jint kBlinkShown = 5;
// The shadow is one pixel wider and taller than the outline. drawRect at x - 1 with width 43
// covers x - 1 to x + 42, the same columns as the 44-pixel clip that paintOutlinedBadge sets from
// x - 1, so the outline's far edges stay inside that clip.
constexpr jint kBadgeShadowWidth = 44;
constexpr jint kBadgeShadowHeight = 30;
constexpr jint kBadgeOutlineWidth = 43;
constexpr jint kBadgeOutlineHeight = 29;

// The statistics table.
constexpr jint kSeasonReviewState = core::kMenuDayAdvance;
// Leaderboard kinds run from 1 to 3 and index leaderboards and leaderboardCounts at kind - 1. Kind
// 3, the rating, is the only kind whose values are shown as tenths.
constexpr jint kStatsKinds = 3;
constexpr jint kRatingKind = 3; // values in tenths
constexpr jint kHeadingY = 280;
constexpr jint kRankX = 66;
constexpr jint kPlayerX = 183;
constexpr jint kClubHeadingX = 311;
constexpr jint kValueX = 417;
// The league screens' tables draw the club names from x 318: their values stand further right,
// clear of a short name of nine letters beside a value of three characters (THORNWOOD 9.0).
constexpr jint kTableValueX = 440;
// Text ids: valueHeading takes kPlayerHeading + kind, so kinds 1, 2 and 3 head the value column
// with texts 24, 25 and 26.
constexpr jint kRankHeading = 22;
constexpr jint kPlayerHeading = 23;
constexpr jint kClubHeading = 76;
// Row r of the statistics table stands at y 315 + 52r - shift, with its badge 9 pixels higher. Row
// 2 with no shift lies at 419, its badge at 410.
constexpr jint kFirstRowY = 315;
constexpr jint kRowPitch = 52;
constexpr jint kBadgeAbove = 9;
// The badge's box ends 7 pixels short of the club name beside it (at 272 it touched the name).
constexpr jint kStatsBadgeX = 266;
constexpr jint kClubNameX = 318;
constexpr jint kReviewClubNameX = 297;
// A club name ends a space (6 pixels) short of its row's value, centred on the value's x; a name
// the column cannot hold is cut at its edge.
constexpr jint kNameGap = 6;
// With a scroll shift, at most four rows are painted, whatever the table's count.
constexpr jint kShiftedRows = 4;
constexpr jint kStatsArrowsY = 326;
constexpr jint kStatsArrowsDistance = 108;
constexpr jint kHeadingTail = 132; // constant string: a heading ending with it loses two characters
constexpr jint kDecimalPoint = 94; // constant string
// Each leaderboard entry is a short[3] holding the value, the player and the club's slot in
// competitionTeams, in that order.
constexpr jint kValueEntry = 0;
constexpr jint kPlayerEntry = 1;
constexpr jint kSlotEntry = 2;

// The results list.
constexpr jint kResultsTitle = 253;
constexpr jint kTitleX = 240;
constexpr jint kTitleY = 120;
// Result rows start one pitch below the title, at y 182, and step by 62. A page of six reaches
// 492, inside the 90 to 503 band; rows outside that band are not painted.
constexpr jint kResultPitch = 62;
constexpr jint kBandTop = 90;
constexpr jint kBandBottom = 503;
// Each match takes four bytes in roundFixtures: home position, away position, home goals, away
// goals. Only the low six bits of a position are kept, and a first byte of 255 ends the round.
constexpr jint kFixtureBytes = 4;
constexpr jint kNoFixture = 255;
constexpr jint kPositionMask = 63;
constexpr jint kHomeBadgeX = 68;
constexpr jint kAwayBadgeX = 370;
constexpr jint kBadgeBelow = 4;
constexpr jint kHomeNameX = 112;
constexpr jint kAwayNameX = 368;
constexpr jint kScoreX = 242;
constexpr jint kNameBelow = 6;
constexpr jint kScoreJoin = 122; // constant string
using core::kKeyUp;
using core::kKeyDown;
constexpr jint kArrowX = 240;
constexpr jint kArrowUpY = 114;
constexpr jint kArrowDownY = 534;
constexpr jint kArrowAreaX = 200;

// The club ranking.
constexpr jint kRankingHeadings = 4;
// The column headings stand a few pixels below the heading bar, whose rule runs through y 94.
constexpr jint kRankingHeadingY = 100;
// The ranking has eleven rows: ten for the top clubs and a last one that can show a club from
// further down the ranking.
constexpr jint kRankingRows = 11;
constexpr jint kTopRows = 10;
constexpr jint kRankingFirstY = 138;
constexpr jint kRankingPitch = 40;
constexpr jint kRankingRankX = 56;
constexpr jint kRankingNameX = 160;
constexpr jint kRankingBadgeX = 254;
constexpr jint kRankingBadgeAbove = 10;
// A name of at most 11 characters and under 131 pixels is drawn whole. A longer name is cut to 10
// characters until the marquee delay has passed.
constexpr jint kShortNameLength = 11;
constexpr jint kCutNameLength = 10;
constexpr jint kShortNameWidth = 131;
constexpr jint kMarqueeX = 96;
constexpr jint kMarqueeWidth = 130;
constexpr jint kMarqueeHeight = 16;
constexpr jint kMarqueeTicker = 1;
constexpr runtime::jlong kMarqueeDelay = 20;
constexpr jint kStarModule = 76;
constexpr jint kStarPitch = 26;
constexpr jint kStarsCentreX = 390;
constexpr jint kStarsAbove = 8;
constexpr jint kStarLevels = 5;
constexpr jint kUserNameEntry = 1;

GameStatics* s() {
    return statics();
}

String* number(const jint value) {
    return String::valueOfInt(value);
}

// Returns fallback for a null array or an index outside it, so a missing table or a short list
// draws nothing instead of failing.
jint shortAt(const runtime::ShortArray* const array, const jint i, const jint fallback) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : fallback;
}

jint intAt(const runtime::IntArray* const array, const jint i, const jint fallback) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : fallback;
}

// The club at position of the competition's team list; -1 outside it.
jint clubAt(const runtime::ShortArray* const teams, const jint position) {
    return shortAt(teams, position, -1);
}

// The heading of the kind's value column; kinds 1 and 2 drop a trailing placeholder mark.
String* valueHeading(const jint kind) {
    // Kinds 1 and 2 whose heading ends with text 132 lose the heading's last two characters. Kind
    // 3 keeps its heading as it is, as does any heading shorter than two characters.
    String* const heading = core::getText(kPlayerHeading + kind);
    String* const tail = constantText(kHeadingTail);
    if (kind < kRatingKind && heading != nullptr && tail != nullptr && heading->length() >= 2 &&
        heading->endsWith(tail) != 0) {
        return heading->substring(0, heading->length() - 2);
    }
    return heading;
}

// A statistics value: a whole number, or for the rating kind tenths with one decimal.
String* statsValue(const jint kind, const jint value) {
    // Whole-number kinds print the value as it is. The rating kind splits off the tenths, so 87
    // becomes 8, then the decimal text, then 7.
    if (kind != kRatingKind) {
        return number(value);
    }
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->appendInt(value / 10);
    text->append(constantText(kDecimalPoint));
    text->appendInt(value % 10);
    return text->toString();
}

// Entry index of the leaderboard of kind, as a short[3]; null outside the list.
runtime::ShortArray* statsEntry(const jint kind, const jint index) {
    // The lists are indexed by kind - 1. An entry shorter than three shorts is treated as missing,
    // so the caller can read all three fields without further checks.
    const runtime::ObjectArray* const lists = s()->leaderboards;
    if (lists == nullptr || !lists->inBounds(kind - 1)) {
        return nullptr;
    }
    const auto* const list = static_cast<const runtime::ObjectArray*>((*lists)[kind - 1]);
    if (list == nullptr || !list->inBounds(index)) {
        return nullptr;
    }
    auto* const entry = static_cast<runtime::ShortArray*>((*list)[index]);
    return entry != nullptr && entry->inBounds(kSlotEntry) ? entry : nullptr;
}

void paintStatsRow(const jint kind, const jint r, const jint shift) {
    GameStatics* const block = s();
    // The row's entry is tableFirstRow + r, and the rank printed is that index plus one: first row
    // 5 with r 0 shows rank 6.
    const jint index = block->tableFirstRow + r;
    const runtime::ShortArray* const entry = statsEntry(kind, index);
    if (entry == nullptr) {
        return;
    }
    const jint y = kFirstRowY + kRowPitch * r - shift;
    const jint slot = (*entry)[kSlotEntry];
    // In the season review state no badge is drawn and clubs are named from competitionTeamsCopy,
    // with the name at x 297 and the value at 417. In any other state the badge is drawn, the name
    // starts at 318 and the value stands at 440.
    const bool review = block->menuState == kSeasonReviewState;
    if (!review) {
        const bool hidden = slot == block->userCompetitionSlot && blinkHidden();
        paintBadgeCell(clubAt(block->competitionTeams, slot), kStatsBadgeX, y - kBadgeAbove, hidden);
    }
    const jint club =
        clubAt(review ? block->competitionTeamsCopy.get() : block->competitionTeams.get(), slot);
    String* const value = statsValue(kind, (*entry)[kValueEntry]);
    const jint valueX = review ? kValueX : kTableValueX;
    const jint nameX = review ? kReviewClubNameX : kClubNameX;
    // The name's room ends a gap short of the centred value's left edge. A 24-pixel value outside
    // the review gives 440 - 12 - 6 - 318 = 104 pixels.
    const jint room = valueX - sprites::getStringWidth(value, 0) / 2 - kNameGap - nameX;
    drawScreenText(sprites::cutToWidth(tableClubName(club), room, 0), nameX, y, kAnchorLeft, kPlain);
    drawScreenText(number(index + 1), kRankX, y, kAnchorCentre, kPlain);
    drawScreenText(info::getPlayerLabel((*entry)[kPlayerEntry]), kPlayerX, y, kAnchorCentre, kPlain);
    drawScreenText(value, valueX, y, kAnchorCentre, kPlain);
}

// Badge at (x, y) with the results list's outline drawn over it.
void paintOutlinedBadge(const jint club, const jint x, const jint y, const bool hideBadge) {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    // Unlike paintBadgeCell, no shadow is filled here. The badge comes first so the outline drawn
    // after it sits over the badge's edge, and the clip is the full screen again on return.
    if (club >= 0 && !hideBadge) {
        sprites::paintTeamBadge(g, club, x, y);
    }
    g->setClip(x - 1, y - 1, kBadgeShadowWidth, kBadgeShadowHeight);
    g->setColor(0);
    g->drawRect(x - 1, y - 1, kBadgeOutlineWidth, kBadgeOutlineHeight);
    resetClip();
}

void paintResultRow(const runtime::ByteArray& fixtures, const jint i, const jint y) {
    GameStatics* const block = s();
    const jint home = fixtures[kFixtureBytes * i] & kPositionMask;
    const jint away = fixtures[kFixtureBytes * i + 1] & kPositionMask;
    const jint homeGoals = fixtures[kFixtureBytes * i + 2];
    const jint awayGoals = fixtures[kFixtureBytes * i + 3];
    const runtime::ShortArray* const teams = block->competitionTeams;
    const bool blinkOff = blinkHidden();
    runtime::StringBuffer* const scoreText = runtime::newStringBuffer();
    scoreText->appendInt(homeGoals);
    scoreText->append(constantText(kScoreJoin));
    scoreText->appendInt(awayGoals);
    String* const score = scoreText->toString();
    // Each name ends a space short of the score between them.
    const jint scoreHalf = sprites::getStringWidth(score, 0) / 2;
    // A 20-pixel score has a half of 10. The home name, anchored left at 112, gets 242 - 10 - 6 -
    // 112 = 114 pixels; the away name, anchored right at 368, gets 368 - 258 = 110.
    const jint homeRoom = kScoreX - scoreHalf - kNameGap - kHomeNameX;
    const jint awayRoom = kAwayNameX - (kScoreX + scoreHalf + kNameGap);
    paintOutlinedBadge(clubAt(teams, home), kHomeBadgeX, y + kBadgeBelow,
                       blinkOff && home == block->userCompetitionSlot);
    // Only the side with more goals is highlighted; a draw leaves both names plain.
    drawScreenText(sprites::cutToWidth(tableClubName(clubAt(teams, home)), homeRoom, 0), kHomeNameX,
                   y + kNameBelow, kAnchorLeft, homeGoals > awayGoals ? kHighlighted : kPlain);
    paintOutlinedBadge(clubAt(teams, away), kAwayBadgeX, y + kBadgeBelow,
                       blinkOff && away == block->userCompetitionSlot);
    drawScreenText(sprites::cutToWidth(tableClubName(clubAt(teams, away)), awayRoom, 0), kAwayNameX,
                   y + kNameBelow, kAnchorRight, awayGoals > homeGoals ? kHighlighted : kPlain);
    drawScreenText(score, kScoreX, y + kNameBelow, kAnchorCentre, kPlain);
}

// The matches of the round: leading entries before the first 255, at most half the competition.
jint countResults() {
    const GameStatics* const block = s();
    const runtime::ByteArray* const fixtures = block->roundFixtures;
    if (fixtures == nullptr) {
        return 0;
    }
    // At most half the competition plays in a round: with 20 clubs the count stops at 10 even
    // without a 255. It also stops at the end of the array.
    const jint limit = block->competitionSize / 2;
    jint count = 0;
    while (count < limit && kFixtureBytes * count < fixtures->length &&
           ((*fixtures)[kFixtureBytes * count] & 0xFF) != kNoFixture) {
        ++count;
    }
    return count;
}

// The shown name of a ranked club: the entry form's name for the user's club (the database's
// when the form has none), trimmed.
String* rankingName(const jint club) {
    GameStatics* const block = s();
    String* name = nullptr;
    // Only the user's club looks at the entered name. A null, missing or blank entry falls back to
    // the database name, which is trimmed too.
    if (club == block->userTeam) {
        const runtime::ObjectArray* const names = block->userTeamName;
        if (names != nullptr && names->inBounds(kUserNameEntry)) {
            auto* const entered = static_cast<String*>((*names)[kUserNameEntry]);
            name = entered != nullptr ? entered->trim() : nullptr;
        }
        if (name != nullptr && name->length() == 0) {
            name = nullptr;
        }
    }
    if (name == nullptr) {
        name = resources::getTeamNameFromTable(club);
        name = name != nullptr ? name->trim() : nullptr;
    }
    return name;
}

void paintRankingName(String* name, const jint y) {
    if (name == nullptr) {
        return;
    }
    GameStatics* const block = s();
    // A name is drawn whole and centred at x 160 only when it has at most 11 characters and is
    // under 131 pixels wide.
    if (name->length() <= kShortNameLength && sprites::getStringWidth(name, 0) < kShortNameWidth) {
        drawScreenText(name, kRankingNameX, y, kAnchorCentre, kPlain);
        return;
    }
    // Once more than 20 units of frameStartTime have passed since menuEntryTime, a long name
    // scrolls in a 130 x 16 ticker from x 96. Before that it is shown still.
    if (block->frameStartTime - block->menuEntryTime > kMarqueeDelay) {
        sprites::drawTicker(name, kMarqueeX, y, kMarqueeWidth, kMarqueeHeight, kPlain, 0, kMarqueeTicker);
        return;
    }
    // A name of 12 or more characters is cut to its first 10. A name of 11 or fewer characters
    // that is merely too wide is drawn whole.
    if (name->length() > kShortNameLength) {
        name = name->substring(0, kCutNameLength);
    }
    drawScreenText(name, kRankingNameX, y, kAnchorCentre, kPlain);
}

void paintRankingRow(const jint r) {
    GameStatics* const block = s();
    jint index = r;
    // When screenCounter is above 10, the last row shows the entry at screenCounter instead of
    // entry 10; otherwise it shows entry 10 like any other row.
    if (r == kTopRows && block->screenCounter > kTopRows) {
        index = block->screenCounter;
    }
    // teamRanking holds two shorts per rank, with the club first. A missing or negative club
    // leaves the row empty.
    const jint club = shortAt(block->teamRanking, 2 * index, -1);
    if (club < 0) {
        return;
    }
    const jint y = kRankingFirstY + kRankingPitch * r;
    drawScreenText(number(index + 1), kRankingRankX, y, kAnchorCentre, kPlain);
    paintRankingName(rankingName(club), y);
    paintBadgeCell(club, kRankingBadgeX, y - kRankingBadgeAbove, club == block->userTeam && blinkHidden());
    const jint stars = rankingStars(club);
    // Stars are centred on x 390 by their left edges. Three stars start at 390 - 39 = 351 and fall
    // at 351, 377 and 403.
    const jint firstX = kStarsCentreX - stars * kStarPitch / 2;
    for (jint k = 0; k < stars; ++k) {
        core::spriteServices().paintModule(block->arrowSprite, block->currentGraphics, kStarModule,
                                           firstX + k * kStarPitch, y - kStarsAbove, 0);
    }
}

} // namespace

ArrowPlacement resultsArrows(const jint first, const jint count) {
    // first < count - 6 means rows remain below this page. Traces: count 20 with first 0 gives (0,
    // 550); first 8 gives (344, 190); first 14 gives (520, 364). Count 5 with first 0 fits one
    // page and shows no arrows.
    if (first < count - kResultsPage) {
        return first < kResultsPage ? ArrowPlacement{true, 0, 550} : ArrowPlacement{true, 344, 190};
    }
    if (first >= kResultsPage) {
        return {true, 520, 364};
    }
    return {false, 0, 0};
}

bool blinkHidden() {
    return s()->frameCount % kBlinkCycle >= kBlinkShown;
}

void paintBadgeCell(const jint club, const jint x, const jint y, const bool hideBadge) {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    // The clip is reset first so an earlier clip does not cut the shadow and outline. It is reset
    // again after the badge, whose painting leaves the clip at the badge's box. With no badge
    // painted, the clip is still the full screen.
    resetClip();
    g->setColor(0);
    g->fillRect(x + 1, y + 1, kBadgeShadowWidth, kBadgeShadowHeight);
    g->drawRect(x - 1, y - 1, kBadgeOutlineWidth, kBadgeOutlineHeight);
    if (club >= 0 && !hideBadge) {
        sprites::paintTeamBadge(g, club, x, y);
        resetClip();
    }
}

String* tableClubName(const jint club) {
    // A negative club, or one isNoClub reports, gets constant text 1 instead of a table lookup.
    if (club < 0 || club::isNoClub(club)) {
        return constantText(1);
    }
    return resources::getTeamNameFromTable(club);
}

void paintStatsTable(const jboolean showRows, jint /*unused*/, const jint shift) {
    GameStatics* const block = s();
    // redrawAll is set on every call, even when only the headings are drawn.
    block->redrawAll = 1;
    const jint kind = block->statsTableKind;
    // The arrows come only with a scroll shift, and never in the season review state.
    if (shift > 0 && block->menuState != kSeasonReviewState) {
        sprites::paintArrowPairBoth(kArrowX, kStatsArrowsY - shift, kStatsArrowsDistance, kVertical);
    }
    const jint y = kHeadingY - shift;
    drawScreenText(core::getText(kRankHeading), kRankX, y, kAnchorCentre, kHighlighted);
    drawScreenText(core::getText(kPlayerHeading), kPlayerX, y, kAnchorCentre, kHighlighted);
    drawScreenText(core::getText(kClubHeading), kClubHeadingX, y, kAnchorCentre, kHighlighted);
    drawScreenText(valueHeading(kind), block->menuState == kSeasonReviewState ? kValueX : kTableValueX, y,
                   kAnchorCentre, kHighlighted);
    if (showRows == 0 || kind < 1 || kind > kStatsKinds) {
        return;
    }
    // The rows end with the table's counted entries, wherever the first shown row lies.
    const jint length = shortAt(block->leaderboardCounts, kind - 1, 0);
    // rows counts from tableFirstRow to the end of the table: 15 counted entries with first row 12
    // give 3 rows. A first row past the end gives a negative count, so no rows are painted.
    jint rows = length - block->tableFirstRow;
    if (shift != 0 && rows > kShiftedRows) {
        rows = kShiftedRows;
    }
    for (jint r = 0; r < rows; ++r) {
        paintStatsRow(kind, r, shift);
    }
}

void paintTableScreen(const jboolean showRows, const jint unused, const jint shift) {
    GameStatics* const block = s();
    // The low five bits of menuState pick the kind. Any sub-screen other than 1 to 3 keeps the
    // previous statsTableKind.
    const jint sub = block->menuState & 31;
    if (sub >= 1 && sub <= kStatsKinds) {
        block->statsTableKind = sub;
    }
    paintStatsTable(showRows, unused, shift);
}

void paintStatsPanel() {
    GameStatics* const block = s();
    // A negative userGroup counts as page 0. Page 4 gives 4 mod 3 + 1 = kind 2.
    const jint page = block->userGroup < 0 ? 0 : block->userGroup;
    block->statsTableKind = page % kStatsKinds + 1;
    paintStatsTable(1, 0, 0);
}

void paintResultsTable() {
    GameStatics* const block = s();
    drawScreenText(core::getText(kResultsTitle), kTitleX, kTitleY, kAnchorCentreBoth, kHighlighted);
    const jint count = countResults();
    // The count goes into resultsListCount on every call, and is 0 when there are no fixtures.
    block->resultsListCount = count;
    // A cursor left from another round's list starts the list again.
    jint first = block->menuSelection;
    if (first < 0 || first >= count) {
        first = 0;
    }
    const runtime::ByteArray* const fixtures = block->roundFixtures;
    jint y = kTitleY;
    for (jint i = first; fixtures != nullptr && i < count && i < first + kResultsPage; ++i) {
        y += kResultPitch;
        if (y >= kBandTop && y < kBandBottom) {
            paintResultRow(*fixtures, i, y);
        }
    }
    // Keys, then touches on the arrows, move first by one row within count. The rows above were
    // painted from the old first, so a move shows on the next frame, while the arrows below
    // already follow the new first.
    first = info::scrollPageByKeys(kKeyUp, kKeyDown, first, count, 1, 0, kResultsPage);
    first = touchPageScroll(kArrowAreaX, kArrowUpY, kArrowDownY, first, count, 1, kResultsPage);
    block->menuSelection = first;
    if (const ArrowPlacement arrows = resultsArrows(first, count); arrows.shown) {
        sprites::paintArrowPairBoth(kArrowX, arrows.y, arrows.distance, kVertical);
    }
}

void paintClubRanking() {
    GameStatics* const block = s();
    // A missing heading falls back to text 1, and a missing column x falls back to 0.
    for (jint i = 0; i < kRankingHeadings; ++i) {
        drawScreenText(core::getText(intAt(block->rankingHeaderTexts, i, 1)),
                       intAt(block->rankingColumnX, i, 0), kRankingHeadingY, kAnchorCentre, kHighlighted);
    }
    for (jint r = 0; r < kRankingRows; ++r) {
        paintRankingRow(r);
    }
}

// The stars are the club's strength stars, not its wage budget against the thresholds: every budget
// that can pay a squad passed the highest of them, so every club showed five.
jint rankingStars(const jint club) {
    const runtime::ByteArray* const stars = s()->clubStars;
    // A missing or out-of-range club, or a kept value below 1, shows one star. Values above 5 show
    // five, so 7 gives 5.
    const jint kept = stars != nullptr && stars->inBounds(club) ? (*stars)[club] : 0;
    return kept < 1 ? 1 : kept > kStarLevels ? kStarLevels : kept;
}

} // namespace game::management
