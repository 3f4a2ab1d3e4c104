// The fixture calendar (see FixtureCalendar.h).
#include "game/screens/info/competitions/FixtureCalendar.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/DateText.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/season/CalendarEvents.h"
#include "game/sprites/MenuDrawing.h"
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
constexpr jint kSlots = 8;
constexpr jint kMarkShorts = 4;
constexpr jint kNoClub = -2;
constexpr jint kNoFixture = -1;
constexpr jint kColumnPitch = 192;
constexpr jint kRowPitch = 108;
constexpr jint kCalendarFrame = 6;
// A slot's cell and what is drawn in it, from its column and row origin.
constexpr jint kTouchLeft = 92;
constexpr jint kTouchTop = 138;
constexpr jint kTouchWidth = 175;
constexpr jint kTouchHeight = 100;
constexpr jint kHomeBadgeX = 94;
constexpr jint kAwayBadgeX = 214;
constexpr jint kBadgeY = 176;
constexpr jint kCellCentreX = 176;
constexpr jint kScoreY = 182;
constexpr jint kDateY = 144;
constexpr jint kCompetitionY = 214;
// The rest of the page.
constexpr jint kCaptionX = 240;
// The chosen fixture's caption stands under the page's heading (drawn at 64 by the team hub's
// frame), above the month and column headings at 104.
constexpr jint kCaptionY = 84;
constexpr jint kMonthNameX = 50;
constexpr jint kHeadingY = 104;
// The columns are each week's two match days (the 2nd and 6th, the 9th and 12th, ...), whatever
// the venue: they are headed 1st and 2nd, not by the home and away texts, which put a home
// friendly under AWAY.
constexpr jint kFirstDayHeadingX = 168;
constexpr jint kSecondDayHeadingX = 364;
constexpr jint kFirstDayHeading = 140;
constexpr jint kSecondDayHeading = 141;
constexpr jint kWeekX = 30;
constexpr jint kWeekY = 174;
constexpr jint kWeekNumberX = 42;
constexpr jint kWeekNumberY = 194;
constexpr jint kRows = 4;
constexpr jint kSelectorX = 240;
constexpr jint kSelectorY = 650;
constexpr jint kSelectorHalfWidth = 60;
constexpr jint kMonths = 12;
constexpr jint kVersusText = 676;
constexpr jint kFreeHint = 677;
constexpr jint kMatchHint = 976;
constexpr jint kEmpty = 1;        // constant string
constexpr jint kScoreJoin = 131;  // constant string
constexpr jint kCaptionGap = 124; // constant string
constexpr jint kMonthJoin = 97;   // constant string
constexpr jint kAnchorLeft = 1;
constexpr jint kAnchorCentre = 2;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
// Competition kinds of the calendar.
constexpr jint kNoMatch = 0;
constexpr jint kContinental = 3;
constexpr jint kCountryPair = 4;
constexpr jint kFriendly = 5;
constexpr jint kContinentalAlwaysAbove = 5; // leagues above it show their past continental slots too
constexpr jint kLastLeagueWithCups = 10;    // leagues above it name no continental or pair slot

GameStatics* s() {
    return statics();
}

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

void drawText(String* const value, const jint x, const jint y, const jint anchor, const jint palette) {
    if (value != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().drawString(s()->currentGraphics, value, x, y, 0, anchor, palette);
    }
}

String* numberText(const jint value) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constant(kEmpty));
    text->appendInt(value);
    return text->toString();
}

jint intAt(const runtime::IntArray* const array, const jint i) {
    return array != nullptr && array->inBounds(i) ? (*array)[i] : -1;
}

jint markAt(const jint at) {
    const runtime::ShortArray* const marks = s()->calendarMarks;
    return marks != nullptr && marks->inBounds(at) ? (*marks)[at] : kNoClub;
}

String* clubName(const jint club) {
    return club >= 0 ? club::nameOf(club, club::kTeamName) : constant(kEmpty);
}

// The slot holds the clubs and the score once the user's match is booked; until then a new career
// leaves 0 in both clubs.
bool slotBooked(const jint at) {
    const jint home = markAt(at);
    const jint away = markAt(at + 1);
    return home >= 0 && away >= 0 && home != away;
}

// A match still to come has no score yet (the slot's fixture painter shows the pairing there).
bool slotToCome(const jint slot, const jint month) {
    const GameStatics* const block = s();
    return month > block->monthIndex || (month == block->monthIndex && slot > block->matchDayIndex);
}

// The slot's clubs, score and date, and for the selected slot the caption. Until the booking the
// clubs are those the slot's fixture painter paired, if any.
void paintSlotMatch(const jint slot, const jint month, const jint selected, const jint cx, const jint cy) {
    GameStatics* const block = s();
    const jint at = (month * kSlots + slot) * kMarkShorts;
    const jint bookedHome = markAt(at);
    const jint bookedAway = markAt(at + 1);
    const bool booked = slotBooked(at);
    const bool paired = block->fixtureHome >= 0 && block->fixtureAway >= 0;
    const jint home = booked ? bookedHome : paired ? block->fixtureHome : kNoFixture;
    const jint away = booked ? bookedAway : paired ? block->fixtureAway : kNoFixture;
    block->fixtureHome = static_cast<runtime::jshort>(home);
    block->fixtureAway = static_cast<runtime::jshort>(away);
    profile::Graphics* const g = block->currentGraphics;
    if (g != nullptr && home >= 0) {
        sprites::paintTeamBadge(g, home, cx + kHomeBadgeX, cy + kBadgeY);
        sprites::paintTeamBadge(g, away, cx + kAwayBadgeX, cy + kBadgeY);
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
    }
    if (booked && !slotToCome(slot, month)) {
        runtime::StringBuffer* const score = runtime::newStringBuffer();
        score->appendInt(markAt(at + 2));
        score->append(constant(kScoreJoin));
        score->appendInt(markAt(at + 3));
        drawText(score->toString(), cx + kCellCentreX, cy + kScoreY, kAnchorCentre, kPlain);
    }
    String* const date = core::formatDateText(numberText(intAt(block->matchDayTable, slot)),
                                              numberText(calendarMonthNumber(month)), constant(kEmpty));
    drawText(date, cx + kCellCentreX, cy + kDateY, kAnchorCentre, kPlain);
    if (slot != selected || home < 0) {
        return;
    }
    runtime::StringBuffer* const caption = runtime::newStringBuffer();
    caption->append(clubName(home));
    caption->append(constant(kCaptionGap));
    caption->append(core::getText(kVersusText));
    caption->append(constant(kCaptionGap));
    caption->append(clubName(away));
    block->fixtureCaption = caption->toString();
}

// The slot is not before today: a later month, or today's month from today's slot on; the
// continental slots of leagues above kContinentalAlwaysAbove always count.
bool slotShown(const jint slot, const jint month, const jint kind, const jboolean upcomingOnly) {
    const GameStatics* const block = s();
    return upcomingOnly == 0 || month > block->monthIndex ||
           (month == block->monthIndex && slot >= block->matchDayIndex) ||
           (block->userLeague > kContinentalAlwaysAbove && kind == kContinental);
}

void paintSlot(const jint slot, const jint selected, const jboolean upcomingOnly, const jint month) {
    GameStatics* const block = s();
    const jint cx = (slot % 2) * kColumnPitch;
    const jint cy = (slot / 2) * kRowPitch;
    if (core::pointerInRect(cx + kTouchLeft, cy + kTouchTop, kTouchWidth, kTouchHeight)) {
        block->touchListHit = slot;
        block->selectedRow = slot;
    }
    season::processCalendarEvent(slot, 1, month, season::kAnyEvent);
    const jint kind = block->scheduleType;
    if (kind != kNoMatch && slotShown(slot, month, kind, upcomingOnly)) {
        const jint at = (month * kSlots + slot) * kMarkShorts;
        // A played match's score takes the place of the fixture cell's separator: its cell is only
        // worked out, the calendar draws the badges, score and date itself.
        const bool scored = slotBooked(at) && !slotToCome(slot, month);
        core::managementServices().paintSlotFixture(slot, scored ? 0 : 1, selected, month);
        if (markAt(at) != kNoClub || (block->inCountryPair != 0 && kind == kCountryPair)) {
            paintSlotMatch(slot, month, selected, cx, cy);
        }
        if (!(block->userLeague > kLastLeagueWithCups && (kind == kContinental || kind == kCountryPair))) {
            drawText(core::getText(intAt(block->competitionNameTexts, kind)), cx + kCellCentreX,
                     cy + kCompetitionY, kAnchorCentre, kPlain);
        }
    }
    if (slot != selected) {
        return;
    }
    block->slotHasMatch = kind != kNoMatch && kind != kCountryPair && kind != kFriendly &&
                          !(block->userLeague > kLastLeagueWithCups && kind == kContinental);
    block->slotIsFree =
        kind == kNoMatch && month == 0 &&
        (month > block->monthIndex || (month == block->monthIndex && slot > block->matchDayIndex));
}

} // namespace

jint calendarMonthNumber(const jint month) {
    return (month + 6) % kMonths + 1;
}

jint calendarMonthArrows(const jint month) {
    if (month == 0) {
        return 1;
    }
    return month == kMonths - 1 ? 2 : 3;
}

void paintFixtureCalendar(const jint selected, const jboolean upcomingOnly, const jint month) {
    GameStatics* const block = s();
    block->fixtureHome = 0;
    block->fixtureAway = 0;
    profile::Graphics* const g = block->currentGraphics;
    if (g != nullptr) {
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
        if (block->interfaceSprite.get() != nullptr) {
            core::spriteServices().paintFrame(block->interfaceSprite, g, kCalendarFrame, 0, 0, 0);
        }
    }
    block->fixtureCaption = constant(kEmpty);
    for (jint slot = 0; slot < kSlots; ++slot) {
        paintSlot(slot, selected, upcomingOnly, month);
    }
    // The page's month counts from the season's first month (July), the names from January.
    drawText(core::getText(intAt(block->monthTexts, calendarMonthNumber(month) - 1)), kMonthNameX, kHeadingY,
             kAnchorCentre, kPlain);
    const bool firstColumn = selected % 2 == 0;
    drawText(core::getText(kFirstDayHeading), kFirstDayHeadingX, kHeadingY, kAnchorCentre,
             firstColumn ? kHighlighted : kPlain);
    drawText(core::getText(kSecondDayHeading), kSecondDayHeadingX, kHeadingY, kAnchorCentre,
             firstColumn ? kPlain : kHighlighted);
    for (jint r = 0; r < kRows; ++r) {
        if (g != nullptr && block->weekSprite.get() != nullptr) {
            core::spriteServices().paintModule(block->weekSprite, g, 0, kWeekX, kWeekY + kRowPitch * r, 0);
        }
        drawText(numberText(r + 1), kWeekNumberX, kWeekNumberY + kRowPitch * r, kAnchorCentre,
                 r == selected / 2 ? kHighlighted : kPlain);
    }
    drawText(block->fixtureCaption, kCaptionX, kCaptionY, kAnchorCentre, 1);
    sprites::drawSelectorArrows(kSelectorX, kSelectorY, kSelectorHalfWidth, calendarMonthArrows(month));
    runtime::StringBuffer* const months = runtime::newStringBuffer();
    months->appendInt(month + 1);
    months->append(constant(kMonthJoin));
    months->appendInt(kMonths);
    drawText(months->toString(), kSelectorX, kSelectorY, kAnchorCentre, kPlain);
    core::managementServices().updateHintPopup(
        core::getText(block->slotIsFree != 0 ? kFreeHint : kMatchHint));
}

} // namespace game::info
