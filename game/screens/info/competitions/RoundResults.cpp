// The round results view (see RoundResults.h).
#include "game/screens/info/competitions/RoundResults.h"

#include <algorithm>
#include <array>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionView.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::String;

// Competition kinds as roundHeading and roundTableKind take them; any kind other than 1 or 2 is
// headed as the continental cup.
constexpr jint kLeague = 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
constexpr jint kRoundText = 711;
constexpr jint kEarlyCupText = 687;
constexpr jint kFirstLegText = 916;
constexpr jint kSecondLegText = 917;
constexpr jint kGap = 124; // constant string
// National-cup rounds below 3 all share one heading; from round 3 on, each pair of rounds is one
// two-legged stage.
constexpr jint kCupKnockout = 3;
// Continental rounds below 6 are numbered like league rounds; from 6 on, pairs of rounds form
// two-legged stages.
constexpr jint kContinentalKnockout = 6;
// From continental round 12 on, the heading names the stage with no leg text.
constexpr jint kContinentalLastLeg = 12;
// Table kinds of the scrolled fixture table.
constexpr jint kPlayedRound = 5;
constexpr jint kCupPairs = 4;
// Places.
constexpr jint kCentreX = 240;
constexpr jint kHeadingY = 140;
constexpr jint kLegY = 164;
// An embedded view draws its heading, touch areas and arrows 30 pixels higher.
constexpr jint kEmbeddedRise = -30;
constexpr jint kAnchorCentre = 2;
constexpr jint kPreviousAreaX = 92;
constexpr jint kNextAreaX = 332;
constexpr jint kAreaY = 114;
constexpr jint kAreaW = 56;
constexpr jint kAreaH = 72;
constexpr jint kArrowsY = 150;
constexpr jint kArrowDistance = 120;
// Arrow bits, combined by OR: 2 the left (previous) arrow, 1 the right (next) arrow.
constexpr jint kHorizontal = 1;
constexpr jint kLeftArrow = 2;
constexpr jint kRightArrow = 1;
GameStatics* s() {
    return statics();
}

void drawText(String* const value, const jint x, const jint y, const jint palette) {
    if (value != nullptr && s()->currentGraphics != nullptr) {
        core::spriteServices().drawString(s()->currentGraphics, value, x, y, 0, kAnchorCentre, palette);
    }
}

// round counts from 0 and is shown from 1: round 4 reads as text 711, constant string 124, then 5.
String* numberedRound(const jint round) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(core::getText(kRoundText));
    text->append(runtime::getConstantString(kGap));
    text->appendInt(round + 1);
    return text->toString();
}

// Gives nullptr for a missing table or an index outside it, and drawText then draws nothing.
String* stageText(const runtime::IntArray* const stages, const jint index) {
    return stages != nullptr && stages->inBounds(index) ? core::getText((*stages)[index]) : nullptr;
}

// The steps by keys and the two touch areas; the right soft key confirms instead.
void takeRoundInput(const jint kind, const jint top) {
    GameStatics* const block = s();
    // Direction 1 steps to the previous event and 0 to the next, the same values findEventOfType
    // is given below; -1 means no step. A left press or touch wins over a right one, and the soft
    // key counts only when neither is asked for.
    jint direction = -1;
    if (core::isKeyPressed(core::kKeyLeft) || core::pointerInRect(kPreviousAreaX, top, kAreaW, kAreaH)) {
        direction = 1;
    } else if (core::isKeyPressed(core::kKeyRight) || core::pointerInRect(kNextAreaX, top, kAreaW, kAreaH)) {
        direction = 0;
    } else if (core::isKeyPressed(core::kKeyRightSoft)) {
        // Leaving state 1 stops further input and, outside an embedded view, hides the arrows from
        // this frame on.
        block->roundViewState = kRoundConfirmed;
    }
    if (direction >= 0) {
        season::showCompetitionEvent(direction, block->viewPosition, kind, 0);
    }
}

// The look-ups of the adjacent rounds walk the calendar and load each event they pass (its kind
// and step, the month's day schedule): what the view shows is put back after them, or the next
// frame would head the view with the last event a look-up passed.
class ShownRoundKept {
public:
    // Copies the shown round's state when the scope opens; the destructor writes it back when the
    // scope closes, after both look-ups.
    ShownRoundKept() {
        const GameStatics* const block = s();
        scheduleType = block->scheduleType;
        previousScheduleType = block->previousScheduleType;
        competitionStep = block->competitionStep;
        leagueRoundShift = block->leagueRoundShift;
        const runtime::ByteArray* const schedule = block->daySchedule;
        // Only the first 32 bytes of the day schedule are kept; an absent schedule keeps none.
        scheduleLength = schedule != nullptr ? std::min<jint>(schedule->length, kKeptScheduleBytes) : 0;
        for (jint i = 0; i < scheduleLength; ++i) {
            scheduleBytes[i] = (*schedule)[i];
        }
    }
    ~ShownRoundKept() {
        GameStatics* const block = s();
        block->scheduleType = scheduleType;
        block->previousScheduleType = previousScheduleType;
        block->competitionStep = competitionStep;
        block->leagueRoundShift = leagueRoundShift;
        runtime::ByteArray* const schedule = block->daySchedule;
        // Writes back no more bytes than the schedule now holds, so a shorter array left by the
        // look-ups is not overrun.
        for (jint i = 0; schedule != nullptr && i < scheduleLength && i < schedule->length; ++i) {
            (*schedule)[i] = scheduleBytes[i];
        }
    }
    // Not copyable: a copy would write the same state back a second time.
    ShownRoundKept(const ShownRoundKept&) = delete;
    ShownRoundKept& operator=(const ShownRoundKept&) = delete;

private:
    static constexpr jint kKeptScheduleBytes = 32;
    jint scheduleType = 0;
    jint previousScheduleType = 0;
    jint competitionStep = 0;
    runtime::jbyte leagueRoundShift = 0;
    jint scheduleLength = 0;
    std::array<runtime::jbyte, kKeptScheduleBytes> scheduleBytes{};
};

} // namespace

RoundHeading roundHeading(const jint kind, const jint round) {
    if (kind == kLeague) {
        return {numberedRound(round), 0};
    }
    const GameStatics* const block = s();
    if (kind == kNationalCup) {
        if (round < kCupKnockout) {
            return {core::getText(kEarlyCupText), 0};
        }
        // Rounds 3 and 4 share stage entry 1 ((3-1)>>1), rounds 5 and 6 entry 2; odd rounds are
        // first legs, even rounds second legs.
        return {stageText(block->cupStageTexts, (round - 1) >> 1),
                round % 2 != 0 ? kFirstLegText : kSecondLegText};
    }
    if (round < kContinentalKnockout) {
        return {numberedRound(round), 0};
    }
    // Here even rounds are first legs: round 6 is stage entry 1 first leg, round 7 entry 1 second
    // leg, round 12 entry 4 with no leg.
    const jint leg = round >= kContinentalLastLeg ? 0 : (round % 2 == 0 ? kFirstLegText : kSecondLegText);
    return {stageText(block->continentalStageTexts, ((round - kContinentalKnockout) >> 1) + 1), leg};
}

jint roundTableKind(const jint kind, const jint round, const bool upcoming, const jint competitionKind) {
    // Every played round shows its results table, whatever the competition.
    if (!upcoming) {
        return kPlayedRound;
    }
    // An upcoming national-cup round 2 keeps competitionKind; an upcoming round 3 shows the pairs
    // table (4).
    const bool knockout = (kind == kNationalCup && round >= kCupKnockout) ||
                          (kind == kContinentalCup && round >= kContinentalKnockout);
    return knockout ? kCupPairs : competitionKind;
}

void paintRoundResults(const jint kind, const jint shift) {
    GameStatics* const block = s();
    const bool embedded = block->roundViewEmbedded != 0;
    const jint dy = embedded ? kEmbeddedRise : 0;
    const jint round = block->competitionStep;
    const RoundHeading heading = roundHeading(kind, round);
    drawText(heading.title, kCentreX, shift + kHeadingY + dy, 1);
    if (heading.legText != 0) {
        drawText(core::getText(heading.legText), kCentreX, shift + kLegY + dy, 1);
    }
    core::managementServices().paintScrollTable(
        block->viewTeams, block->viewTeamCount / 2,
        roundTableKind(kind, round, block->viewEventAhead != 0, block->scheduleType), shift);
    // The touch areas move with the shift and the embedded rise, like the heading.
    const jint top = shift + dy + kAreaY;
    if (!embedded) {
        // State 3 turns interactive without taking input, so input counts only from the next
        // frame.
        if (block->roundViewState == kRoundResuming) {
            block->roundViewState = kRoundInteractive;
        } else if (block->roundViewState == kRoundInteractive) {
            takeRoundInput(kind, top);
        }
    }
    // Read after the input, so a soft-key confirm in this frame already hides the arrows.
    const bool interactive = block->roundViewState == kRoundInteractive;
    if (embedded) {
        // An embedded view ends every frame at state 0, whatever state it came in with.
        block->roundViewState = kRoundSetUp;
    }
    // A standalone view that is not interactive draws no arrows; an embedded one always draws
    // them, though it takes no input.
    if (!interactive && !embedded) {
        return;
    }
    const jint position = block->viewPosition;
    bool hasPrevious = false;
    bool hasNext = false;
    {
        // The kept state is put back when this block ends, before the arrows are drawn.
        const ShownRoundKept kept;
        // An unchanged position means findEventOfType found no other event of this kind that way,
        // so that arrow is left out.
        hasPrevious = season::findEventOfType(1, position, kind) != position;
        hasNext = season::findEventOfType(0, position, kind) != position;
    }
    const jint arrows = (hasPrevious ? kLeftArrow : 0) | (hasNext ? kRightArrow : 0);
    if (arrows != 0) {
        sprites::paintArrowPair(kCentreX, shift + dy + kArrowsY, kArrowDistance, kHorizontal, arrows);
    }
}

} // namespace game::info
