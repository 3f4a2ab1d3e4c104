// The cup bracket and the final panel (see CupBracket.h).
#include "game/screens/management/tables/CupBracket.h"

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/management/tables/CompetitionTables.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/widgets/Widgets.h"
#include "profile/Graphics.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;

// Clearing the low five bits of menuState gives its family. 0x400004, the report state, belongs to
// the competition family 0x400000.
constexpr jint kFamilyMask = ~31;
constexpr jint kCompetitionFamily = 0x400000;
constexpr jint kReportState = 0x400004;
constexpr jint kAnchorRight = 4;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kHorizontal = 1;
constexpr jint kEmpty = 1; // constant string

// The bracket.
constexpr jint kTitle = 688;
constexpr jint kTitleX = 240;
constexpr jint kTitleY = 110;
// Inside the competition family the bracket starts at base 252 with no title; elsewhere the title
// is drawn and base is 160. Row i of each side stands at base + 14 + 42i, so with base 160 the
// rows run from 174 to 468.
constexpr jint kFamilyBase = 252;
constexpr jint kOtherBase = 160;
constexpr jint kRowsPerSide = 8;
constexpr jint kFirstRowBelow = 14;
constexpr jint kRowPitch = 42;
constexpr jint kLeftNameX = 72;
constexpr jint kLeftBadgeX = 74;
constexpr jint kRightNameX = 405;
constexpr jint kRightBadgeX = 358;
constexpr jint kNameBelow = 1;
// The room of a name between the screen's edge and its badge; a longer name is cut to it.
constexpr jint kNameRoom = 70;
constexpr jint kBadgeAbove = 4;
constexpr jint kRounds = 4;
constexpr jint kFinal = 3;
// The two finalists sit at cupBracket entries 28 + side and the winner at entry 30. A finalist's
// segment lights only from round 6 on.
constexpr jint kFinalistEntry = 28;
constexpr jint kWinnerEntry = 30;
constexpr jint kFinalPlayedRound = 6;
// Line and trophy offsets taken from bracketGeometry are scaled by 420/180 and 4200/180 pixels per
// unit.
constexpr jint kLineScale = 420;
constexpr jint kTrophyScale = 4200;
constexpr jint kGeometryUnit = 180;
constexpr jint kLineBelow = 24;
// Segment x ranges move 20 pixels toward the centre each round. Round 2 runs from 163 to 184 on
// the left and from 313 to 292 on the right.
constexpr jint kLeftLineStart = 123;
constexpr jint kLeftLineEnd = 144;
constexpr jint kRightLineStart = 353;
constexpr jint kRightLineEnd = 332;
constexpr jint kRoundStep = 20;
constexpr jint kTrophyX = 216;
constexpr jint kTrophyBelow = 2;
constexpr jint kTrophyFrameBase = 13;
constexpr jint kOtherTrophy = 1;
constexpr jint kKindThreeTrophy = 0;
constexpr jint kKindThree = 3;
constexpr jint kCupClubs = 16;

// The final panel.
constexpr jint kFinalTitle = 212;
constexpr jint kReportTitleY = 180;
constexpr jint kReportRowY = 360;
constexpr jint kOtherTitleY = 280;
constexpr jint kOtherRowY = 400;
constexpr jint kArrowsBelow = 8;
constexpr jint kArrowsDistance = 120;
constexpr jint kScoreJoin = 131; // constant string
constexpr jint kFinalSlotShorts = 44;
constexpr jint kHomeGoalsShort = 46;
constexpr jint kAwayGoalsShort = 47;
constexpr jint kSlotsPerMonth = 8;
constexpr jint kShortsPerSlot = 4;
constexpr jint kLeftPanelBadgeX = 100;
constexpr jint kRightPanelBadgeX = 340;
constexpr jint kPanelBadgeAbove = 8;
constexpr jint kLeftPanelNameX = 90;
constexpr jint kRightPanelNameX = 390;

GameStatics* s() {
    return statics();
}

// byteAt gives -1 for a missing array or index. The & 0xFF in paintPlace turns that into 255, an
// unset place.
jint byteAt(const runtime::ByteArray* const array, const jint i) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : -1;
}

jint shortAt(const runtime::ShortArray* const array, const jint i, const jint fallback) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : fallback;
}

bool inCompetitionFamily() {
    return (s()->menuState & kFamilyMask) == kCompetitionFamily;
}

// Round k's block in cupBracket: entries start..start + (16 >> k) - 1; its results are the next
// round's block.
jint roundStart(const jint k) {
    // A missing round start counts as 0.
    const jint start = byteAt(s()->cupRoundStart, k);
    return start < 0 ? 0 : start;
}

bool roundHasResults(const jint k) {
    const runtime::ByteArray* const bracket = s()->cupBracket;
    const jint at = roundStart(k + 1);
    // Round k has results when the next round's block has begun to fill, that is, when its first
    // two entries differ. Two equal entries, or two missing ones, count as no results.
    return byteAt(bracket, at) != byteAt(bracket, at + 1);
}

jint lineY(const jint base, const jint k, const jint pair) {
    const runtime::ShortArray* const geometry = s()->bracketGeometry;
    // Trace with sample geometry: geometry[k] = 1 and geometry[4 + k] = 36 put pair 2 at p = 72.
    // That scales to 72 * 420 / 180 = 168, so y = base + 192.
    const jint p = shortAt(geometry, kRounds + k, 0) * pair + shortAt(geometry, k, 0) * 10 - 10;
    return base + p * kLineScale / kGeometryUnit + kLineBelow;
}

void paintPlace(const jint mode, const runtime::ShortArray* const placeClubs, const jboolean blink,
                const jint entry, const bool left, const jint y) {
    if (placeClubs == nullptr) {
        return;
    }
    // An unset place (255) or one outside the clubs draws nothing.
    const jint place = byteAt(s()->cupBracket, entry) & 0xFF;
    if (!placeClubs->inBounds(place)) {
        return;
    }
    const jint club = (*placeClubs)[place];
    // In mode 0 a club that isCupClub does not find in layoutRows is left out; any other mode
    // draws every club the place names.
    if (club < 0 || (mode == 0 && !isCupClub(club))) {
        return;
    }
    const bool hidden = blink != 0 && place == s()->userCompetitionSlot && blinkHidden();
    // Left names end at x 72, anchored right, with the badge at 74. Right names start at 405 with
    // the badge at 358. Both are cut to 70 pixels.
    if (left) {
        drawScreenText(cutToWidth(tableClubName(club), kNameRoom), kLeftNameX, y + kNameBelow, kAnchorRight,
                       kPlain);
        paintBadgeCell(club, kLeftBadgeX, y - kBadgeAbove, hidden);
    } else {
        drawScreenText(cutToWidth(tableClubName(club), kNameRoom), kRightNameX, y + kNameBelow, kAnchorLeft,
                       kPlain);
        paintBadgeCell(club, kRightBadgeX, y - kBadgeAbove, hidden);
    }
}

jint segmentColour(const jint k, const jint side, const jint round) {
    // The final's segments light only for the finalist equal to the winner entry, and only once
    // round is 6 or more. Earlier rounds light all their segments together once the round has
    // results.
    if (k == kFinal) {
        const runtime::ByteArray* const bracket = s()->cupBracket;
        const bool won = byteAt(bracket, kFinalistEntry + side) == byteAt(bracket, kWinnerEntry);
        return won && round >= kFinalPlayedRound ? kBracketLit : kBracketDark;
    }
    return roundHasResults(k) ? kBracketLit : kBracketDark;
}

// The connector from segment (k, side, pair) to its place in round k + 1: lit when that place
// holds this segment's club.
jint connectorColour(const jint k, const jint side, const jint pair) {
    if (!roundHasResults(k)) {
        return kBracketDark;
    }
    // perSide is half the round's places. Round 0 has 8 places a side, so side 1 pair 3 is place
    // 11, compared with place 5 of round 1.
    const jint perSide = (kCupClubs >> k) / 2;
    const jint place = side * perSide + pair;
    const runtime::ByteArray* const bracket = s()->cupBracket;
    const bool through =
        byteAt(bracket, roundStart(k) + place) == byteAt(bracket, roundStart(k + 1) + place / 2);
    return through ? kBracketLit : kBracketDark;
}

void paintLines(profile::Graphics& g, const jint base, const jint round) {
    for (jint k = 0; k < kRounds; ++k) {
        // Round k has 16 >> k segments, alternating left (even j) and right (odd j), with j / 2 as
        // the pair. Each segment is drawn twice, one pixel apart: the second line goes above when
        // j mod 4 is 2 or 3, and below otherwise.
        const jint segments = kCupClubs >> k;
        for (jint j = 0; j < segments; ++j) {
            const jint side = j % 2;
            const jint sign = side == 0 ? -1 : 1;
            const jint pair = j / 2;
            const jint direction = j % 4 > 1 ? -1 : 1;
            const jint y = lineY(base, k, pair);
            const jint x1 = side == 0 ? kLeftLineStart + kRoundStep * k : kRightLineStart - kRoundStep * k;
            const jint x2 = side == 0 ? kLeftLineEnd + kRoundStep * k : kRightLineEnd - kRoundStep * k;
            g.setColor(segmentColour(k, side, round));
            g.drawLine(x1, y, x2, y);
            g.drawLine(x1, y + direction, x2, y + direction);
            // The final has no connector. Every other round joins each segment vertically to its
            // pair's line in the next round, drawn twice, the second at x2 + sign, one pixel back
            // along the segment.
            if (k >= kFinal) {
                continue;
            }
            const jint nextY = lineY(base, k + 1, pair / 2);
            g.setColor(connectorColour(k, side, pair));
            g.drawLine(x2, y, x2, nextY);
            g.drawLine(x2 + sign, y, x2 + sign, nextY);
        }
    }
}

void paintTrophy(const jint base) {
    GameStatics* const block = s();
    sprites::ASprite* const trophy = block->trophySprite;
    if (trophy == nullptr) {
        return;
    }
    // Outside the competition family the frame is 0 for schedule type 3 and 1 otherwise. Inside it
    // the frame is menuSelection - 13, so selection 15 shows frame 2. A frame outside the sprite
    // draws nothing.
    jint frame = block->scheduleType == kKindThree ? kKindThreeTrophy : kOtherTrophy;
    if (inCompetitionFamily()) {
        frame = block->menuSelection - kTrophyFrameBase;
    }
    if (frame < 0 || frame >= trophy->frameCount()) {
        return;
    }
    // The trophy stands (geometry[3] - 1) * 4200 / 180 + 2 pixels below base, at x 216.
    const jint y =
        base + kTrophyBelow + (shortAt(block->bracketGeometry, kFinal, 0) - 1) * kTrophyScale / kGeometryUnit;
    paintFrameAt(trophy, frame, kTrophyX, y);
}

// A finalist's name as the panel shows it: the empty text, then the club's name.
String* finalistName(const jint club) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(kEmpty));
    text->append(tableClubName(club));
    return text->toString();
}

} // namespace

bool isCupClub(const jint club) {
    // A linear search of layoutRows; a null array finds nothing.
    const runtime::ShortArray* const clubs = s()->layoutRows;
    for (jint i = 0; clubs != nullptr && i < clubs->length; ++i) {
        if ((*clubs)[i] == club) {
            return true;
        }
    }
    return false;
}

void paintCupBracket(const jint mode, runtime::ShortArray* const placeClubs, const jboolean blink,
                     const jint round) {
    GameStatics* const block = s();
    jint base = kFamilyBase;
    if (!inCompetitionFamily()) {
        drawScreenText(core::getText(kTitle), kTitleX, kTitleY, kAnchorCentre, kHighlighted);
        base = kOtherBase;
    }
    for (jint i = 0; i < kRowsPerSide; ++i) {
        const jint y = base + kFirstRowBelow + kRowPitch * i;
        paintPlace(mode, placeClubs, blink, i, true, y);
        paintPlace(mode, placeClubs, blink, i + kRowsPerSide, false, y);
    }
    // The lines are drawn after the places, with the full screen as the clip, and only when there
    // is a current Graphics.
    resetClip();
    if (profile::Graphics* const g = block->currentGraphics) {
        paintLines(*g, base, round);
    }
    paintTrophy(base);
}

void paintFinalPanel() {
    GameStatics* const block = s();
    // Only menuState 0x400004 is the report, with title 212 at y 180 and the row at 360. Any other
    // state takes its title from finalPanelTitles[tableGroup], draws it at 280 with the row at
    // 400, and adds a horizontal arrow pair.
    const bool report = block->menuState == kReportState;
    const jint titleY = report ? kReportTitleY : kOtherTitleY;
    const jint rowY = report ? kReportRowY : kOtherRowY;
    String* title = nullptr;
    if (report) {
        title = core::getText(kFinalTitle);
    } else {
        const runtime::IntArray* const titles = block->finalPanelTitles;
        if (titles != nullptr && titles->inBounds(block->tableGroup)) {
            title = core::getText((*titles)[block->tableGroup]);
        }
    }
    runtime::StringBuffer* const shown = runtime::newStringBuffer();
    shown->append(title != nullptr ? title : constantText(kEmpty));
    shown->append(constantText(kEmpty));
    // The shown title is kept in tableTitle. A missing title is replaced by constant text 1.
    block->tableTitle = shown->toString();
    drawScreenText(block->tableTitle, kTitleX, titleY, kAnchorCentre, kHighlighted);
    if (!report) {
        sprites::paintArrowPairBoth(kTitleX, titleY + kArrowsBelow, kArrowsDistance, kHorizontal);
    }
    // The final counts as played only in the report, and only once slot * 4 passes 44. Month 1,
    // match day 4 gives slot 12 and 48, so the final is played; slot 11 gives 44, so not yet.
    const jint slot = block->matchDayIndex + block->monthIndex * kSlotsPerMonth;
    const bool played = report && slot * kShortsPerSlot > kFinalSlotShorts;
    const jint homeGoals = shortAt(block->calendarMarks, kHomeGoalsShort, 0);
    const jint awayGoals = shortAt(block->calendarMarks, kAwayGoalsShort, 0);
    // When unplayed, the score is the joining text alone; when played, that text stands between
    // the goals from calendarMarks shorts 46 and 47.
    String* score = constantText(kScoreJoin);
    if (played) {
        runtime::StringBuffer* const text = runtime::newStringBuffer();
        text->appendInt(homeGoals);
        text->append(score);
        text->appendInt(awayGoals);
        score = text->toString();
    }
    drawScreenText(score, kTitleX, rowY, kAnchorCentre, kHighlighted);
    // The finalists are the first two competitionTeams entries. A missing one gets the badge cell
    // without a badge, and a name is highlighted only for the winner of a played final.
    const jint home = shortAt(block->competitionTeams, 0, -1);
    const jint away = shortAt(block->competitionTeams, 1, -1);
    paintBadgeCell(home, kLeftPanelBadgeX, rowY - kPanelBadgeAbove, false);
    drawScreenText(finalistName(home), kLeftPanelNameX, rowY, kAnchorRight,
                   played && homeGoals > awayGoals ? kHighlighted : kPlain);
    paintBadgeCell(away, kRightPanelBadgeX, rowY - kPanelBadgeAbove, false);
    drawScreenText(finalistName(away), kRightPanelNameX, rowY, kAnchorLeft,
                   played && awayGoals > homeGoals ? kHighlighted : kPlain);
}

} // namespace game::management
