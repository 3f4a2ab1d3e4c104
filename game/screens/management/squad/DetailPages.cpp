// The match detail pages (see DetailPages.h).
#include "game/screens/management/squad/DetailPages.h"

#include <algorithm>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/CPlayer.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/screens/management/frame/ScreenBar.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "game/sprites/TextLayout.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;
using runtime::StringBuffer;

constexpr jint kHighlighted = 1;
constexpr jint kAnchorRightAligned = 4;
constexpr jint kAnchorMiddle = 18;
constexpr jint kAnchorLeftBottom = 9;
constexpr jint kAnchorCentreBottom = 10;
constexpr jint kAnchorRightBottom = 12;
constexpr jint kEmptyConstant = 1;
constexpr jint kJoin = 124;
constexpr jint kScreenFont = 0;
// The club column's room, centred on its x: clear of the screen's edge and of the minute.
constexpr jint kClubColumnRoom = 96;
constexpr jint kMinuteMark = 197;
constexpr jint kScoreSeparator = 122;
constexpr jint kScoreFiller = 139;
constexpr jint kDropSuffix = 132;
constexpr jint kDroppedCharacters = 2;
constexpr jint kBlack = 0x000000;

// The header: the panel frame of interfaceSprite, both badges with their outlines, the names and
// the score on one line, and the page arrows. The badges stand at the outer edges with the names
// inside them, as on the match's statistics panel: names starting at the edges ran under badges
// placed 63 pixels in, and the line has no room for two names of 16 characters beside badges.
constexpr jint kHeaderPanelFrame = 4;
constexpr jint kLeftBadgeX = 4;
constexpr jint kRightBadgeX = 434;
constexpr jint kBadgeY = 129;
constexpr jint kOutlineWidth = 43;
constexpr jint kOutlineHeight = 29;
constexpr jint kLeftNameX = 50;
constexpr jint kRightNameX = 430;
// What a name may take between its badge and the score; a longer one shows its first word.
constexpr jint kNameRoom = 160;
constexpr jint kScoreX = 240;
constexpr jint kHeaderLineY = 156;
constexpr jint kTitleX = 240;
constexpr jint kTitleY = 104;
constexpr jint kPageArrowsDistance = 112;
constexpr jint kHorizontal = 1;
constexpr jint kVertical = 0;

// The statistics: eleven rows 34 apart; row 8 the two sides' shares, rows 9 and 10 each side's
// ratio of entry r to entry r + 2; in rows 4 to 7 the smaller value is the better one.
constexpr jint kStatisticsTitle = 93;
constexpr jint kStatisticsRows = 11;
constexpr jint kFirstStatisticsLabel = 29;
constexpr jint kStatisticsY = 190;
constexpr jint kStatisticsPitch = 34;
constexpr jint kLeftValueX = 44;
constexpr jint kRightValueX = 436;
constexpr jint kLabelX = 240;
constexpr jint kShareRow = 8;
constexpr jint kFirstRatioRow = 9;
constexpr jint kRatioDivisorShift = 2;
constexpr jint kFirstSmallerBetterRow = 4;
constexpr jint kLastSmallerBetterRow = 7;
constexpr jint kStatisticsHint = 979;

// The events: four column headings, then ten rows 34 apart.
constexpr jint kEventsTitle = 910;
constexpr jint kColumnX[] = {58, 124, 234, 396};
constexpr jint kHeadingY = 190;
constexpr jint kEventY = 218;
constexpr jint kEventPitch = 34;
constexpr jint kOwnGoalText = 702;
constexpr jint kNoTime = -2;
constexpr jint kEndMark = -1;
constexpr jint kEndMarkText = 9;
constexpr jint kNoSecondPlayer = -1;
constexpr jint kEventNameLimit = 9;
constexpr jint kEventNameKept = 8;

constexpr jint kLineupsTitle = 911;

// The sub-pages: the keys up (1) and down (16) and the touch areas at x 200 of the arrows.
constexpr jint kSubPages = 2;
using core::kKeyUp;
using core::kKeyDown;
constexpr jint kArrowAreaX = 200;
constexpr jint kArrowUpY = 176;
constexpr jint kArrowDownY = 550;
constexpr jint kUpperArrowY = 640;
constexpr jint kUpperArrowDistance = 464;
constexpr jint kLowerArrowDistance = 550;

// The text without its last two characters when it ends with constant string 132.
String* withoutDropSuffix(String* const text) {
    if (text != nullptr && text->length() >= kDroppedCharacters &&
        text->endsWith(constantText(kDropSuffix))) {
        return text->substring(0, text->length() - kDroppedCharacters);
    }
    return text;
}

jint sideGoals(const jint side) {
    const match::CTeam* const team = match::matchTeam(side);
    return team != nullptr ? team->goals : 0;
}

String* clubName(const jint club) {
    return club::isNoClub(club) ? nullptr : club::nameOf(club, club::kTeamName);
}


// A badge: painted live, or the cell of the fixture's badge image; then its black outline.
void paintBadge(const jint club, const jint cell, const jint x, const jint y) {
    GameStatics* const s = statics();
    if (s->liveBadgesFlag) {
        sprites::paintTeamBadge(s->currentGraphics, club, x, y);
    } else {
        paintFixtureBadge(cell, x, y, 0);
    }
    if (profile::Graphics* const g = s->currentGraphics; g != nullptr) {
        g->setClip(x - 1, y - 1, kOutlineWidth + 1, kOutlineHeight + 1);
        g->setColor(kBlack);
        g->drawRect(x - 1, y - 1, kOutlineWidth, kOutlineHeight);
    }
    // The names beside the badges are drawn on the whole screen, not in the badge's clip.
    resetClip();
}

void paintHeader() {
    GameStatics* const s = statics();
    resetClip();
    paintFrameAt(s->backgroundSprite, 0, 0, 0);
    paintFrameAt(s->interfaceSprite, kHeaderPanelFrame, 0, isRaisedBarState(s->menuState) ? kRaisedBarY : 0);
    const jint leftSide = s->userAtHome ? 0 : 1;
    const jint leftClub = info::fixtureSideClub(leftSide);
    const jint rightClub = info::fixtureSideClub(1 - leftSide);
    const runtime::ByteArray* const leading = s->fontLeading;
    const jint y = kHeaderLineY + (leading != nullptr && leading->length > 0 ? (*leading)[0] : 0);
    // The badge strip holds the user's side's badge in cell A and the opponent's in cell B: each
    // badge goes beside its own club's name, as the statistics rows below take their sides.
    const jint leftCell = s->userAtHome ? s->matchTeamIndexA : s->matchTeamIndexB;
    const jint rightCell = s->userAtHome ? s->matchTeamIndexB : s->matchTeamIndexA;
    // Both names whole when both fit beside their badges, else both by their first word.
    const ClubNamePair names = namesAlike(clubName(leftClub), clubName(rightClub), kNameRoom);
    paintBadge(leftClub, leftCell, kLeftBadgeX, kBadgeY);
    drawScreenText(names.first, kLeftNameX, y, kAnchorLeftBottom, kHighlighted);
    paintBadge(rightClub, rightCell, kRightBadgeX, kBadgeY);
    drawScreenText(names.second, kRightNameX, y, kAnchorRightBottom, kHighlighted);
    // The separator is drawn over the filler's gap.
    StringBuffer* const score = runtime::newStringBuffer();
    score->append(constantText(kEmptyConstant));
    score->appendInt(sideGoals(leftSide));
    score->append(constantText(kScoreFiller));
    score->appendInt(sideGoals(1 - leftSide));
    drawScreenText(score->toString(), kScoreX, y, kAnchorCentreBottom, kHighlighted);
    drawScreenText(constantText(kScoreSeparator), kScoreX, y, kAnchorCentreBottom, kHighlighted);
    sprites::paintArrowPairBoth(kTitleX, kTitleY, kPageArrowsDistance, kHorizontal);
}

jint statistic(const jint side, const jint entry) {
    const runtime::ObjectArray* const stats = statics()->matchStats;
    const auto* const row = stats != nullptr && stats->inBounds(side)
                                ? static_cast<runtime::ShortArray*>((*stats)[side])
                                : nullptr;
    return row != nullptr && row->inBounds(entry) ? (*row)[entry] : 0;
}

// 100 x entry r / entry r + 2 of side, 0 when the divisor is 0.
jint ratio(const jint side, const jint r) {
    const jint divisor = statistic(side, r + kRatioDivisorShift);
    return divisor != 0 ? 100 * statistic(side, r) / divisor : 0;
}

String* valueText(const jint value, const runtime::jchar unit) {
    StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(kEmptyConstant));
    text->appendInt(value);
    text->appendChar(unit);
    return text->toString();
}

void paintStatistics() {
    const GameStatics* const s = statics();
    drawScreenText(core::getText(kStatisticsTitle), kTitleX, kTitleY, kAnchorMiddle, kHighlighted);
    // The rows follow the header: the home side on the left.
    const jint leftSide = s->userAtHome ? s->matchTeamIndexA : s->matchTeamIndexB;
    const jint rightSide = s->userAtHome ? s->matchTeamIndexB : s->matchTeamIndexA;
    for (jint r = 0; r < kStatisticsRows; ++r) {
        const jint y = kStatisticsY + kStatisticsPitch * r;
        jint left = statistic(leftSide, r);
        jint right = statistic(rightSide, r);
        if (r == kShareRow) {
            const jint total = left + right;
            left = total != 0 ? 100 * left / total : 50;
            right = 100 - left;
        } else if (r >= kFirstRatioRow) {
            left = ratio(leftSide, r);
            right = ratio(rightSide, r);
        }
        const bool smallerBetter = r >= kFirstSmallerBetterRow && r <= kLastSmallerBetterRow;
        const bool leftBetter = smallerBetter ? left < right : left > right;
        const bool rightBetter = smallerBetter ? right < left : right > left;
        const runtime::jchar unit = r >= kShareRow ? u'%' : u' ';
        drawScreenText(valueText(left, unit), kLeftValueX, y, kAnchorLeft, leftBetter ? kHighlighted : 0);
        drawScreenText(valueText(right, unit), kRightValueX, y, kAnchorRightAligned,
                       rightBetter ? kHighlighted : 0);
        drawScreenText(core::getText(kFirstStatisticsLabel + r), kLabelX, y, kAnchorCentre, 0);
    }
    core::managementServices().updateHintPopup(core::getText(kStatisticsHint));
}

// The name of player slot of side, cut; the empty text for a slot outside the side's names (the
// slot is a signed byte of the event).
String* eventPlayerName(const jint side, const jint slot) {
    String* const name = matchPlayerName(side, slot);
    return name != nullptr ? cutName(name, kEventNameLimit, kEventNameKept) : constantText(kEmptyConstant);
}

// The club column's text: the name of the scorer's club, followed by the own-goal note when the
// goal counts for the other side. The column is narrow: a name too wide for it gives its first
// word, and one still too wide is cut; the note keeps its room, so an own goal always shows as one.
String* clubColumnText(String* const name, const bool ownGoal) {
    String* note = nullptr;
    jint room = kClubColumnRoom;
    if (ownGoal) {
        StringBuffer* const text = runtime::newStringBuffer();
        text->append(constantText(kJoin));
        text->append(core::getText(kOwnGoalText));
        note = text->toString();
        room -= sprites::getStringWidth(note, kScreenFont);
    }
    String* const club = name == nullptr ? constantText(kEmptyConstant)
                                         : cutToWidth(fitsWidth(name, room) ? name : firstWord(name), room);
    if (note == nullptr) {
        return club;
    }
    StringBuffer* const text = runtime::newStringBuffer();
    text->append(club);
    text->append(note);
    return text->toString();
}

// Draws event entry `at`'s row at y; false for the end mark (minute -1), which ends the rows.
bool paintEventRow(const runtime::ByteArray* const events, const jint at, const jint y) {
    const jint credited = (*events)[at];
    const jint firstSlot = (*events)[at + 1];
    const jint playerSide = (*events)[at + 2];
    const jint minute = (*events)[at + 3];
    const jint secondSlot = (*events)[at + 5];
    if (minute == kEndMark) {
        // The end mark's text is looked up and not shown.
        static_cast<void>(core::getText(kEndMarkText));
        return false;
    }
    const jint side = playerSide == 0 ? 0 : 1;
    String* const club = clubColumnText(clubName(info::fixtureSideClub(side)), credited != playerSide);
    StringBuffer* const time = runtime::newStringBuffer();
    if (minute != kNoTime) {
        time->append(constantText(kJoin));
        time->appendInt(minute);
        time->append(constantText(kMinuteMark));
    }
    String* const second =
        secondSlot == kNoSecondPlayer ? constantText(kEmptyConstant) : eventPlayerName(side, secondSlot);
    String* const first = eventPlayerName(side, firstSlot);
    drawScreenText(club, kColumnX[0], y, kAnchorCentre, 0);
    drawScreenText(time->toString(), kColumnX[1], y, kAnchorCentre, 0);
    drawScreenText(second, kColumnX[2], y, kAnchorCentre, 0);
    drawScreenText(first, kColumnX[3], y, kAnchorCentre, 0);
    return true;
}

void paintEvents(const bool twoPages) {
    GameStatics* const s = statics();
    drawScreenText(core::getText(kEventsTitle), kTitleX, kTitleY, kAnchorMiddle, kHighlighted);
    const runtime::IntArray* const headings = s->detailColumnTexts;
    for (jint c = 0; headings != nullptr && c < headings->length && c < 4; ++c) {
        String* heading = core::getText((*headings)[c]);
        if (c >= 2) {
            heading = withoutDropSuffix(heading);
        }
        drawScreenText(heading, kColumnX[c], kHeadingY, kAnchorCentre, kHighlighted);
    }
    const runtime::ByteArray* const events = s->eventEntries;
    const jint first = kEventsPerPage * s->lineupPage;
    const jint end = twoPages ? std::min(s->eventCount, first + kEventsPerPage) : s->eventCount;
    for (jint i = std::max(first, 0); i < end; ++i) {
        if (events == nullptr || !events->inBounds(i * kEventBytes + kEventBytes - 1)) {
            return;
        }
        if (!paintEventRow(events, i * kEventBytes, kEventY + kEventPitch * (i - first))) {
            return;
        }
    }
}

void paintLineups() {
    drawScreenText(withoutDropSuffix(core::getText(kLineupsTitle)), kTitleX, kTitleY, kAnchorMiddle,
                   kHighlighted);
    paintLineupRatings();
}

// lineupPage stepped by the keys and the arrow areas, and the arrow towards the other sub-page.
void stepSubPages() {
    GameStatics* const s = statics();
    s->lineupPage = info::stepValueByKeys(kKeyUp, kKeyDown, s->lineupPage, kSubPages, 1);
    s->lineupPage = touchPageScroll(kArrowAreaX, kArrowUpY, kArrowDownY, s->lineupPage, kSubPages, 1, 1);
    if (s->lineupPage == 1) {
        sprites::paintArrowPairBoth(kTitleX, kUpperArrowY, kUpperArrowDistance, kVertical);
    } else {
        sprites::paintArrowPairBoth(kTitleX, 0, kLowerArrowDistance, kVertical);
    }
}

} // namespace

void paintDetailPages() {
    GameStatics* const s = statics();
    paintHeader();
    bool twoPages = false;
    switch (s->screenCounter) {
    case kStatisticsPage:
        paintStatistics();
        return;
    case kEventsPage:
        twoPages = s->eventCount > kEventsPerPage;
        // A sub-page left over from a longer list would show nothing and could not be left.
        if (!twoPages) {
            s->lineupPage = 0;
        }
        paintEvents(twoPages);
        break;
    case kLineupsPage:
        if (std::max(lineupRatingRows(0), lineupRatingRows(1)) <= kLineupRowsPerPage) {
            s->lineupPage = 0;
        }
        paintLineups();
        twoPages = s->lineupMorePages != 0;
        break;
    default:
        return;
    }
    if (twoPages) {
        stepSubPages();
    }
}

} // namespace game::management
