// The scrolled fixture table (see ScrollTable.h).
#include "game/screens/management/tables/ScrollTable.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/tables/CompetitionTables.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;

// Anchor and palette codes passed to drawScreenText. kHighlighted colours the score and the
// winning side's name; kPlain colours a losing, drawing or unplayed side.
constexpr jint kAnchorRight = 4;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;

// Rows a page: 7 normally, 4 in the embedded round view (see scrollTablePage).
constexpr jint kPage = 7;
constexpr jint kEmbeddedPage = 4;
// Fewer than four rows are pushed down 25 pixels for each missing row. For example, n = 1 gives a
// top offset of (4 - 1) * 25 = 75.
constexpr jint kCentredRows = 4;
constexpr jint kCentringStep = 25;
// A row's y is yShift + 190 + the top offset + 50 for each row below the page's first. The third
// row of a full page (offset 0) lies at 190 + 2 * 50 = 290.
constexpr jint kFirstRowY = 190;
constexpr jint kRowPitch = 50;
constexpr jint kHomeBadgeX = 100;
constexpr jint kAwayBadgeX = 340;
constexpr jint kBadgeAbove = 6;
constexpr jint kHomeNameX = 90;
constexpr jint kAwayNameX = 390;
// The room of a name between its badge and the screen's edge; a longer name is cut to it.
constexpr jint kNameRoom = 86;
constexpr jint kMiddleX = 240;
constexpr jint kLeftMiddleX = 236;
constexpr jint kHomeGoalsX = 220;
constexpr jint kAwayGoalsX = 260;
constexpr jint kPlaceholder = 132; // constant string
constexpr jint kScoreJoin = 122;   // constant string
constexpr jint kEmptyText = 1;     // constant string
// The user's club's badge is drawn only while framesInState % 9 is 6, 7 or 8, which is three
// frames in every nine.
constexpr jint kBlinkCycle = 9;
constexpr jint kBlinkShownFrom = 6;
// A fixture in roundFixtures is four bytes: home position, away position, home goals, away goals.
// A first byte of 255 marks a missing fixture.
constexpr jint kFixtureBytes = 4;
constexpr jint kNoFixture = 255;
// A pageRowMarkers byte of 255 is a row without a match. Any other byte keeps the partner's
// position in its low six bits, and bit 64 set puts the partner at home.
constexpr jint kNoRow = 255;
constexpr jint kPositionMask = 63;
constexpr jint kPartnerAtHome = 64;
// The roundViewState in which the non-embedded table pages and shows its arrows.
constexpr jint kInputState = 1;

using core::kKeyUp;
using core::kKeyDown;
// Arrow pair and touch-square positions: the first of each pair is for the full table, the
// embedded one for the embedded round view.
constexpr jint kArrowX = 240;
constexpr jint kArrowY = 350;
constexpr jint kArrowDistance = 182;
constexpr jint kEmbeddedArrowY = 275;
constexpr jint kEmbeddedArrowDistance = 108;
constexpr jint kTouchX = 200;
constexpr jint kTouchUpY = 181;
constexpr jint kTouchDownY = 526;
constexpr jint kEmbeddedTouchUpY = 176;
constexpr jint kEmbeddedTouchDownY = 410;

GameStatics* s() {
    return statics();
}

// Gives -1 (an empty side) for a null array or an index outside it, so bad positions draw nothing
// rather than reading past the array.
jint clubAt(const runtime::ShortArray* const clubs, const jint i) {
    return clubs != nullptr && clubs->inBounds(i) ? (*clubs)[i] : -1;
}

// Reads the byte unsigned so that 255 matches kNoRow. There is no bounds check: the callers test
// inBounds first.
jint markerAt(const runtime::ByteArray* const markers, const jint i) {
    return (*markers)[i] & 0xFF;
}

// One side of a row: the badge (blinking for the user's club) and the name.
void paintSide(const jint club, const jint badgeX, const jint nameX, const jint anchor, const jint y,
               const jint palette) {
    GameStatics* const block = s();
    // A side without a club (-1) draws neither badge nor name.
    if (club < 0) {
        return;
    }
    const bool shown = club != block->userTeam || block->framesInState % kBlinkCycle >= kBlinkShownFrom;
    if (shown && block->currentGraphics != nullptr) {
        sprites::paintTeamBadge(block->currentGraphics, club, badgeX, y - kBadgeAbove);
        resetClip();
    }
    // A no-club id gets a null name, and a real club's name is cut to the 86 pixels between its
    // badge and the screen's edge.
    String* const name = club::isNoClub(club) ? nullptr : cutToWidth(tableClubName(club), kNameRoom);
    drawScreenText(name, nameX, y, anchor, palette);
}

// The goal count followed by constant string kEmptyText. For example, 2 gives "2" and then that
// text.
String* goalsText(const jint goals) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->appendInt(goals);
    text->append(constantText(kEmptyText));
    return text->toString();
}

void paintRow(const TableRow& row, const jint kind, const jint r, const jint y) {
    jint homePalette = kPlain;
    jint awayPalette = kPlain;
    const runtime::ByteArray* const fixtures = s()->roundFixtures;
    // Goals are read only for the plain kind. For that kind, scrollTableRow has already checked
    // that all four bytes of fixture r exist. The bytes are signed, so a result not yet set reads
    // below 0.
    const jint homeGoals = kind == roundKindPlain ? (*fixtures)[kFixtureBytes * r + 2] : -1;
    const jint awayGoals = kind == roundKindPlain ? (*fixtures)[kFixtureBytes * r + 3] : -1;
    // A fixture of a played round without its result (goals below 0) reads as one to come, never
    // as "-1 - -1".
    if (kind == roundKindPlain && homeGoals >= 0 && awayGoals >= 0) {
        // Only the side with more goals is highlighted. On 2-1 the home side is highlighted, and
        // on a draw neither side is.
        homePalette = homeGoals > awayGoals ? kHighlighted : kPlain;
        awayPalette = awayGoals > homeGoals ? kHighlighted : kPlain;
        drawScreenText(constantText(kScoreJoin), kMiddleX, y, kAnchorCentre, kHighlighted);
        drawScreenText(goalsText(homeGoals), kHomeGoalsX, y, kAnchorCentre, kHighlighted);
        drawScreenText(goalsText(awayGoals), kAwayGoalsX, y, kAnchorCentre, kHighlighted);
    } else if (kind == roundKindPlain || kind == roundKindMarked || kind == roundKindFolded) {
        drawScreenText(constantText(kPlaceholder), kMiddleX, y, kAnchorCentre, kHighlighted);
    } else {
        drawScreenText(constantText(kPlaceholder), kLeftMiddleX, y, kAnchorLeft, kHighlighted);
    }
    // The home name is right-anchored at 90, ending just left of its badge at 100. The away name
    // starts at 390, right of its badge at 340.
    paintSide(row.home, kHomeBadgeX, kHomeNameX, kAnchorRight, y, homePalette);
    paintSide(row.away, kAwayBadgeX, kAwayNameX, kAnchorLeft, y, awayPalette);
}

// The marker walk of the keys: from a row without a match, back or forward to the nearest row
// that has one, stopping at either end of the markers.
jint skipUnmarkedRows(jint first) {
    const runtime::ByteArray* const markers = s()->pageRowMarkers;
    // Nothing moves when there are no markers, when first lies outside them, or when first already
    // has a match.
    if (markers == nullptr || !markers->inBounds(first) || markerAt(markers, first) != kNoRow) {
        return first;
    }
    // Up walks back and stops at 0 even if entry 0 has no match. Down walks forward and stops at
    // the last entry. With neither key held, first stays as it is.
    if (core::isKeyPressed(kKeyUp)) {
        while (first > 0 && markerAt(markers, first) == kNoRow) {
            --first;
        }
    } else if (core::isKeyPressed(kKeyDown)) {
        while (first < markers->length - 1 && markerAt(markers, first) == kNoRow) {
            ++first;
        }
    }
    return first;
}

} // namespace

TableRow scrollTableRow(const runtime::ShortArray* const clubs, const jint n, const jint kind, const jint r,
                        jint& marker) {
    const GameStatics* const block = s();
    // Plain kind: row r is fixture r of the played round. For example, bytes {3, 7, 2, 1} give
    // clubs[3] at home and clubs[7] away. The row ends at r >= n, with no fixtures, when byte 4r +
    // 3 lies past the array, or when the first byte is 255.
    if (kind == roundKindPlain) {
        const runtime::ByteArray* const fixtures = block->roundFixtures;
        if (r >= n || fixtures == nullptr || kFixtureBytes * r + 3 >= fixtures->length ||
            ((*fixtures)[kFixtureBytes * r] & 0xFF) == kNoFixture) {
            return {true, -1, -1};
        }
        return {false, clubAt(clubs, (*fixtures)[kFixtureBytes * r] & kPositionMask),
                clubAt(clubs, (*fixtures)[kFixtureBytes * r + 1] & kPositionMask)};
    }
    // Marked kind ignores r: rows come from walking pageRowMarkers from marker, skipping 255
    // entries. The marker index m is one club's position and the byte's low bits give the
    // partner's. For example, byte 69 (64 | 5) at index 2 gives clubs[5] at home and clubs[2]
    // away. marker is left one past m, so the next call resumes there.
    if (kind == roundKindMarked) {
        const runtime::ByteArray* const markers = block->pageRowMarkers;
        const jint length = markers != nullptr ? markers->length : 0;
        while (marker >= 0 && marker < length && markerAt(markers, marker) == kNoRow) {
            ++marker;
        }
        if (marker < 0 || marker >= length) {
            return {true, -1, -1};
        }
        const jint value = markerAt(markers, marker);
        const jint partner = value & kPositionMask;
        const jint m = marker++;
        if ((value & kPartnerAtHome) != 0) {
            return {false, clubAt(clubs, partner), clubAt(clubs, m)};
        }
        return {false, clubAt(clubs, m), clubAt(clubs, partner)};
    }
    // Folded kind pairs row r with row 2n - 1 - r, so for n = 4 row 0 meets row 7. The user's club
    // on the far end is put at home. Since far >= 0 is tested first, an empty far side never
    // counts as the user's.
    if (kind == roundKindFolded) {
        if (r >= n) {
            return {true, -1, -1};
        }
        const jint far = clubAt(clubs, 2 * n - 1 - r);
        const jint near = clubAt(clubs, r);
        if (far >= 0 && far == block->userTeam) {
            return {false, far, near};
        }
        return {false, near, far};
    }
    // Cup kind takes entries 2r and 2r + 1 as home and away.
    if (kind == roundKindCup) {
        if (r >= n) {
            return {true, -1, -1};
        }
        return {false, clubAt(clubs, 2 * r), clubAt(clubs, 2 * r + 1)};
    }
    // Groups of four: 1-2 and 3-4 on day 0, 1-3 and 2-4 on day 1, 1-4 and 2-3 on day 2, the
    // return days in the opposite order with home and away changed.
    const jint round = block->competitionStep;
    // Two rows a group. d is the day: rounds 0-2 give d = round, and rounds 3-5 give 5 - round (3
    // gives 2, 4 gives 1, 5 gives 0). An even row gives positions 0 and d + 1 of the group, an odd
    // row gives (4 - d) / 2 and 3 - d / 2. For d = 1 that is 0-2 and 1-3.
    const jint group = r / 2;
    const jint d = round <= 2 ? round : 5 - round;
    jint first = 4 * group;
    jint second = 4 * group + d + 1;
    if ((r & 1) != 0) {
        first = 4 * group + (4 - d) / 2;
        second = 4 * group + 3 - d / 2;
    }
    // Rounds past 5 make d negative, and indices at or past 2n lie beyond the groups, so both end
    // the table.
    if (first >= 2 * n || second >= 2 * n || d < 0) {
        return {true, -1, -1};
    }
    const runtime::ShortArray* const groups = block->cupClubs;
    // An odd round swaps home and away. Rounds d and 5 - d always differ in parity, so each
    // pairing is played once at each end. For example, r = 3 in round 4 gives group 1 and d = 1,
    // which is positions 5 and 7; round 4 is even, so clubs 5 and 7 are not swapped.
    if ((round & 1) != 0) {
        return {false, clubAt(groups, second), clubAt(groups, first)};
    }
    return {false, clubAt(groups, first), clubAt(groups, second)};
}

jint scrollTablePage() {
    return s()->roundViewEmbedded != 0 ? kEmbeddedPage : kPage;
}

void paintScrollTable(runtime::ShortArray* const clubs, const jint n, const jint kind, const jint yShift) {
    GameStatics* const block = s();
    const jint page = scrollTablePage();
    // The offset is kept in the statics, not local, and is recomputed every frame from n.
    block->scrollTableTopOffset = n < kCentredRows ? (kCentredRows - n) * kCentringStep : 0;
    const jint first = block->scrollTableFirstRow;
    // For the marked kind the first row is an index into pageRowMarkers, and the walk starts
    // there.
    jint marker = first;
    for (jint r = first; r < first + page; ++r) {
        const TableRow row = scrollTableRow(clubs, n, kind, r, marker);
        // The first row that ends also ends the page, so no gaps are drawn below it.
        if (row.ends) {
            break;
        }
        paintRow(row, kind, r, yShift + kFirstRowY + block->scrollTableTopOffset + (r - first) * kRowPitch);
    }
    const bool embedded = block->roundViewEmbedded != 0;
    // Neither arrows nor paging appear while the full table is not taking input, or when all n
    // rows fit on one page.
    if ((!embedded && block->roundViewState != kInputState) || n <= page) {
        return;
    }
    sprites::paintArrowPair(kArrowX, yShift + (embedded ? kEmbeddedArrowY : kArrowY),
                            embedded ? kEmbeddedArrowDistance : kArrowDistance, 0, block->pageScrollEdge);
    // Keys step first and touch steps the key result, so both work in one frame. The step is 1 row
    // within n rows, a page at a time.
    jint row = info::scrollPageByKeys(kKeyUp, kKeyDown, block->scrollTableFirstRow, n, 1, kind, page);
    row = pageByArrowTouch(kTouchX, embedded ? kEmbeddedTouchUpY : kTouchUpY,
                           embedded ? kEmbeddedTouchDownY : kTouchDownY, row, n, 1, page, kind);
    if (kind == roundKindMarked) {
        // Paging can land on a row without a match. Only the key walk moves off it: a touch alone
        // leaves it in place.
        row = skipUnmarkedRows(row);
    }
    // Stored for the next frame's painting. The painting above used the old value.
    block->scrollTableFirstRow = row;
}

} // namespace game::management
