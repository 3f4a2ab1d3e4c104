// The fixture cells, text grids and calendar slot fixtures (see FixtureCells.h).
#include "game/screens/management/tables/FixtureCells.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/DateText.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::String;

// Palette numbers passed as the last argument of drawScreenText.
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kDatePalette = 2;
constexpr jint kCellPalette = 3;

// The fixture cell.
constexpr jint kColumnPitch = 192;
// Cell geometry; slot 3 sits in column 1, row 1, so dx is 192 and dy is 108, putting the left
// badge at (286, 284) and the date at (368, 252).
constexpr jint kRowPitch = 108;
constexpr jint kLeftBadgeX = 94;
constexpr jint kRightBadgeX = 214;
constexpr jint kBadgeY = 176;
constexpr jint kSeparatorX = 176;
constexpr jint kSeparatorY = 182;
constexpr jint kDateY = 144;
constexpr jint kSeparator = 132;  // constant string
constexpr jint kEmptyText = 1;    // constant string
constexpr jint kZero = 13;        // constant string "0"
constexpr jint kCaptionGap = 124; // constant string
constexpr jint kVersusText = 676;
constexpr jint kUnknownClubText = 689;
// In these two menu states the selected cell's caption uses team labels instead of plain club
// names.
constexpr jint kLinkedNameStateA = core::kMenuTransferInbox;
constexpr jint kLinkedNameStateB = core::kMenuInbox;

// The text grid.
constexpr jint kGridIndent = 40;
constexpr jint kGridTextDrop = 6;
constexpr jint kNarrowGridExtra = 56;
constexpr jint kWideGridExtra = 30;
constexpr jint kFourthColumnExtra = 10;

// The slot's competitions.
constexpr jint kNoMatch = 0;
// Values of scheduleType; paintSlotFixture sends kinds 1 and above 3 to the league lookup.
constexpr jint kLeague = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
constexpr jint kPairMatch = 4;
constexpr jint kFriendly = 5;
// Indexes into cupStatus and careerBytesB: element 1 holds the national cup's stage and leg,
// element 2 the continental cup's.
constexpr jint kNationalEntry = 1;
constexpr jint kContinentalEntry = 2;
constexpr jint kGroupStages = 5;
constexpr jint kGroupRounds = 6;
constexpr jint kLastKnockoutStage = 12;
constexpr jint kLastCupLegStage = 10;
constexpr jint kSeparateLeagues = 10; // from this league on the pairs table has one pair per league
constexpr jint kNoContinentalLeague = 11;
constexpr jint kLateSlot = 9;

GameStatics* s() {
    return statics();
}

// Gives -1 for a null array or an index outside it, the same value that marks "no club" and "no
// fixture" throughout.
jint shortAt(const runtime::ShortArray* const array, const jint i) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : -1;
}

jint byteAt(const runtime::ByteArray* const array, const jint i, const jint fallback) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : fallback;
}

// Appends value in decimal after the constant text prefix; with kZero and 7 it gives "07".
String* numberAfter(const jint prefix, const jint value) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(prefix));
    text->appendInt(value);
    return text->toString();
}

// Negative clubs and kNoTeam get text 689, and team labels are used only in the two linked states
// while messageLinksBlocked is 0.
String* captionName(const jint club) {
    if (club < 0 || club == sprites::kNoTeam) {
        return core::getText(kUnknownClubText);
    }
    const GameStatics* const block = s();
    const bool linked = block->menuState == kLinkedNameStateA || block->menuState == kLinkedNameStateB;
    if (linked && block->messageLinksBlocked == 0) {
        return info::getTeamLabel(club);
    }
    return club::nameOf(club, 0);
}

// Draws nothing without current graphics or for a missing club; resetClip runs after each badge,
// so later drawing starts from the reset clip.
void paintBadge(const jint club, const jint x, const jint y) {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr || club < 0 || club == sprites::kNoTeam) {
        return;
    }
    sprites::paintTeamBadge(g, club, x, y);
    resetClip();
}

// The pair p of pairs as (home, away): straight, or turned.
void takePair(const runtime::ShortArray* const pairs, const jint p, const bool turned) {
    // Pair p occupies elements 2p and 2p+1, so pair 1 reads elements 2 and 3; turned swaps which
    // one is home. A missing element stores -1.
    GameStatics* const block = s();
    const jint first = shortAt(pairs, 2 * p);
    const jint second = shortAt(pairs, 2 * p + 1);
    block->fixtureHome = static_cast<runtime::jshort>(turned ? second : first);
    block->fixtureAway = static_cast<runtime::jshort>(turned ? first : second);
}

enum class Leg { None, Straight, Turned };

// The continental knock-out's leg table: rounds st, st + 1 and st + 2 of stage st.
Leg continentalLeg(const jint stage, const bool legOne, const jint offset) {
    // The offset is round minus stage. For stage 7 with leg one and round 9, the offset is 2 and
    // the result is Turned. Any offset not listed gives None.
    const bool odd = (stage & 1) != 0;
    if (odd) {
        if (!legOne) {
            return offset == 0 ? Leg::Turned : Leg::None;
        }
        return offset == 1 ? Leg::Straight : offset == 2 ? Leg::Turned : Leg::None;
    }
    if (legOne) {
        return offset == 1 ? Leg::Straight : Leg::None;
    }
    return offset == 0 ? Leg::Straight : offset == 1 ? Leg::Turned : Leg::None;
}

// The national cup's leg table for stages 2 to 10.
Leg nationalLeg(const jint stage, const bool legOne, const jint offset) {
    // The national cup's table for the same offset. For stage 4 with leg one, round 5 plays pair 0
    // straight and round 6 turned; with leg two, only round 4 plays, turned.
    const bool odd = (stage & 1) != 0;
    if (odd) {
        if (legOne) {
            return offset == 1 ? Leg::Turned : Leg::None;
        }
        return offset == 0 ? Leg::Straight : offset == 1 ? Leg::Turned : Leg::None;
    }
    if (legOne) {
        return offset == 1 ? Leg::Straight : offset == 2 ? Leg::Turned : Leg::None;
    }
    return offset == 0 ? Leg::Turned : Leg::None;
}

// None leaves fixtureHome as paintSlotFixture reset it (-1), so that round shows no fixture. Every
// leg reads pair 0.
void takeLeg(const runtime::ShortArray* const pairs, const Leg leg) {
    if (leg != Leg::None) {
        takePair(pairs, 0, leg == Leg::Turned);
    }
}

void findContinentalFixture(const jint round) {
    GameStatics* const block = s();
    if (block->userInCup == 0) {
        return;
    }
    // A missing cupStatus gives stage -1, which the check below treats as a group stage.
    const jint stage = byteAt(block->cupStatus, kContinentalEntry, -1);
    const bool legOne = byteAt(block->careerBytesB, kContinentalEntry, 0) == 1;
    const runtime::ShortArray* const pairs = block->cupRoundPairsA;
    if (stage < kGroupStages) {
        if (round < 0 || round >= kGroupRounds) {
            return;
        }
        // The calendar only shows the round: the venue of the user's match (userAtHome) is the
        // day's fixture's, which the booking reads; browsing months must not turn it round.
        takePair(pairs, round < 3 ? round : kGroupRounds - 1 - round, false);
        return;
    }
    // Stages 5 to 12 use the leg table; later stages leave the slot empty.
    if (stage <= kLastKnockoutStage) {
        takeLeg(pairs, continentalLeg(stage, legOne, round - stage));
    }
}

void findNationalFixture(const jint round) {
    GameStatics* const block = s();
    if (block->cupEntryFlag == 0) {
        return;
    }
    const jint stage = byteAt(block->cupStatus, kNationalEntry, -1);
    const jint leg = byteAt(block->careerBytesB, kNationalEntry, 0);
    const runtime::ShortArray* const pairs = block->userCupPair;
    const bool out0 = block->earlyCupFlag0 != 0;
    const bool out1 = block->earlyCupFlag1 != 0;
    const bool out2 = block->earlyCupFlag2 != 0;
    // The round checks come before the leg table and return early. Stage 2 with leg 0 at round 2
    // is settled here, not by nationalLeg.
    if (round == 0 && stage == -1 && !out0) {
        takePair(pairs, 0, false);
        return;
    }
    if (round == 1 && (stage == 0 || (stage == 1 && leg == 0)) && !out1) {
        takePair(pairs, 0, false);
        return;
    }
    if (round == 2 && !out2 &&
        ((stage == -1 && out1) || (stage == 1 && leg == 1) || (stage == 2 && leg == 0))) {
        takePair(pairs, 0, false);
        return;
    }
    if (stage >= 2 && stage <= kLastCupLegStage) {
        takeLeg(pairs, nationalLeg(stage, leg == 1, round - stage));
        return;
    }
    // Only when all three early flags are set and the stage is still -1. With a slot index of
    // monthIndex 1 and matchDayIndex 2, the slot is 10, which passes the late check.
    if (stage == -1 && out0 && out1 && out2) {
        const jint currentSlot = block->matchDayIndex + 8 * block->monthIndex;
        if (currentSlot > kLateSlot || block->userLeague >= kSeparateLeagues) {
            if (round == 4) {
                takePair(pairs, 0, true);
            } else if (round == 3) {
                takePair(pairs, 0, false);
            }
        }
    }
}

void findLeagueFixture(const jint kind) {
    GameStatics* const block = s();
    // Both slots must be set; otherwise fixtureHome stays -1. A friendly then still has no fixture
    // even after its opponent is written below.
    if (block->userCompetitionSlot != -1 && block->userOpponentSlot != -1) {
        block->fixtureHome =
            static_cast<runtime::jshort>(shortAt(block->competitionTeams, block->userCompetitionSlot));
        block->fixtureAway =
            static_cast<runtime::jshort>(shortAt(block->competitionTeams, block->userOpponentSlot));
    }
    if (kind == kFriendly) {
        block->fixtureAway = block->fixtureOpponent;
        return;
    }
    if (kind != kPairMatch) {
        return;
    }
    if (block->inCountryPair == 0) {
        block->fixtureHome = -1;
        return;
    }
    const jint league = block->userLeague;
    // Below league 10, pairs share an even index: league 5 reads elements 4 and 5. From 10 on, the
    // league's own index is used: league 12 reads 12 and 13.
    const jint i = league >= kSeparateLeagues ? league : league & ~1;
    const runtime::ShortArray* const pairs = block->countryPairTeams;
    // A league past the pairs table has no pair to show.
    if (pairs == nullptr || !pairs->inBounds(i) || !pairs->inBounds(i + 1)) {
        block->fixtureHome = -1;
        return;
    }
    block->fixtureHome = (*pairs)[i];
    block->fixtureAway = (*pairs)[i + 1];
}

// Where the club hub puts the graph's titles and value labels.
constexpr jint kGraphTitleX = 56;
constexpr jint kGraphAxisLabelX = 52;

} // namespace

void initFixtureScreens(GameStatics* const block) {
    block->fixtureHome = -1;
    block->fixtureAway = -1;
    // paintHistoryGraph reads graphOriginX as the title x and graphOriginY as the value-axis x.
    block->graphOriginX = kGraphTitleX;
    block->graphOriginY = kGraphAxisLabelX;
}

CellSides fixtureCellSides(const jint clubA, const jint clubB) {
    if (s()->userAtHome != 0) {
        return {clubA, clubB};
    }
    return {clubB, clubA};
}

void paintFixtureCell(const jint clubA, const jint clubB, const jint slot, const jint selected,
                      const jint monthIndex) {
    // Column and row come from the slot: slot 5 is column 1, row 2.
    GameStatics* const block = s();
    const jint column = slot % 2;
    const jint row = slot >> 1;
    const CellSides sides = fixtureCellSides(clubA, clubB);
    const jint dx = kColumnPitch * column;
    const jint dy = kRowPitch * row;
    paintBadge(sides.left, kLeftBadgeX + dx, kBadgeY + dy);
    paintBadge(sides.right, kRightBadgeX + dx, kBadgeY + dy);
    drawScreenText(constantText(kSeparator), kSeparatorX + dx, kSeparatorY + dy, kAnchorCentre, kHighlighted);
    // Converts monthIndex to a calendar month: 0 gives 7 and 6 gives 1. Months below 10 get the
    // "0" prefix.
    const jint month = (monthIndex + 6) % 12 + 1;
    String* const monthText = numberAfter(month < 10 ? kZero : kEmptyText, month);
    const runtime::IntArray* const days = block->matchDayTable;
    // A slot missing from matchDayTable shows day 0.
    const jint day = days != nullptr && days->inBounds(slot) ? (*days)[slot] : 0;
    // Day first, as every date of the screens reads (the screen header's, the calendar's own over
    // this cell).
    String* const date =
        core::formatDateText(numberAfter(kEmptyText, day), monthText, constantText(kEmptyText));
    drawScreenText(date, kSeparatorX + dx, kDateY + dy, kAnchorCentre, kDatePalette);
    // Only the selected slot rewrites fixtureCaption; other cells leave it unchanged.
    if (slot != selected) {
        return;
    }
    runtime::StringBuffer* const caption = runtime::newStringBuffer();
    caption->append(captionName(sides.left));
    caption->append(constantText(kCaptionGap));
    caption->append(core::getText(kVersusText));
    caption->append(constantText(kCaptionGap));
    caption->append(captionName(sides.right));
    s()->fixtureCaption = caption->toString();
}

jint textGridColumnX(const jint x, const jint width, const jint columns, const jint c) {
    // A grid of 5 columns and width 400 at x 0 puts column 4 at 0 + 40 + 320 + 10 = 370. With 4
    // columns, column 2 lands at 40 + 200 + 30 = 270. Grids under four columns add 56.
    const jint columnWidth = columns > 0 ? width / columns : 0;
    jint extra = kNarrowGridExtra;
    if (columns >= 4) {
        extra = c == 4 ? kFourthColumnExtra : kWideGridExtra;
    }
    return x + kGridIndent + c * columnWidth + extra;
}

void paintTextGrid(const jint x, const jint y, const jint width, const jint height, const jint rows,
                   const jint columns, const runtime::IntArray* const headingIds,
                   const runtime::IntArray* const rowIds, const runtime::ObjectArray* const cellTexts) {
    // The clip is reset even when the grid is empty and nothing is drawn.
    resetClip();
    if (rows <= 0 || columns <= 0) {
        return;
    }
    const jint rowHeight = height / rows;
    const auto textAt = [](const runtime::IntArray* const ids, const jint i) -> String* {
        return ids != nullptr && ids->inBounds(i) ? core::getText((*ids)[i]) : nullptr;
    };
    // Row 0 holds the headings, so label r - 1 goes on row r, one rowHeight further down.
    for (jint r = 1; r < rows; ++r) {
        drawScreenText(textAt(rowIds, r - 1), x, y + kGridTextDrop + r * rowHeight, kAnchorLeft, kPlain);
    }
    for (jint c = 1; c < columns; ++c) {
        const jint cx = textGridColumnX(x, width, columns, c);
        drawScreenText(textAt(headingIds, c - 1), cx, y + kGridTextDrop, kAnchorCentre, kHighlighted);
        for (jint r = 1; r < rows; ++r) {
            // Cells exclude the label row and column. With 4 columns, cell (r 2, c 3) is entry 1 *
            // 3 + 2 = 5.
            const jint cell = (r - 1) * (columns - 1) + (c - 1);
            String* const text =
                cellTexts != nullptr && cellTexts->inBounds(cell) ? static_cast<String*>((*cellTexts)[cell]) : nullptr;
            drawScreenText(text, cx, y + kGridTextDrop + r * rowHeight, kAnchorCentre, kCellPalette);
        }
    }
}

void paintSlotFixture(const jint slot, const jboolean paint, const jint selected, const jint month) {
    GameStatics* const block = s();
    // Cleared first so that a lookup finding nothing means no fixture; fixtureAway is not cleared.
    block->fixtureHome = -1;
    const jint kind = block->scheduleType;
    const jint round = block->competitionStep;
    if (kind == kNoMatch) {
        return;
    }
    if (kind == kLeague) {
        // Set for every league slot, even one worked out without painting.
        block->leagueSlotSeen = 1;
    }
    if (kind == kContinentalCup) {
        findContinentalFixture(round);
    } else if (kind == kNationalCup) {
        findNationalFixture(round);
    } else if (kind > kContinentalCup || kind == kLeague) {
        findLeagueFixture(kind);
    }
    if (block->fixtureHome == -1 || paint == 0) {
        return;
    }
    // The continental fixture is still worked out for leagues from 11 on, but its cell is not
    // painted.
    if (kind == kContinentalCup && block->userLeague >= kNoContinentalLeague) {
        return;
    }
    // fixtureCellSides swaps once more when userAtHome is 0, so a pair match always draws its home
    // club on the left. Other kinds draw home on the left only while userAtHome is set.
    if (kind == kPairMatch && block->userAtHome == 0) {
        paintFixtureCell(block->fixtureAway, block->fixtureHome, slot, selected, month);
        return;
    }
    paintFixtureCell(block->fixtureHome, block->fixtureAway, slot, selected, month);
}

} // namespace game::management
