// The booking of the user's played match (see MatchBooking.h).
#include "game/season/MatchBooking.h"

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/season/CompetitionStates.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/season/MatchResults.h"
#include "game/season/ResultBookkeeping.h"
#include "runtime/Log.h"
#include "runtime/Service.h"

namespace game::season {

using namespace game::core;

namespace {

constexpr jint kHomeWin = 3;
constexpr jint kDraw = 2;
constexpr jint kAwayWin = 1;
constexpr jint kOutcomeMask = 15;
constexpr jint kTieShift = 4;
// The national cup's pairing rounds are stages 0-2.
constexpr jint kFirstKnockoutStage = 3;
constexpr jint kCountryPairEvent = 4;
constexpr jint kContinentalFinalStage = 5;
constexpr jint kResultRounds = 3;
constexpr jint kResultsTableState = 137;
constexpr jint kDayAdvanceState = 136;

// The user's league streaks after a match of outcome 3 (won), 2 (drawn) or 1 (lost).
void keepStreaks(GameStatics* const s, const jint outcome) {
    s->previousStreaks[0] = s->winStreak;
    s->previousStreaks[1] = s->unbeatenStreak;
    s->previousStreaks[2] = s->lossStreak;
    if (outcome == kHomeWin) {
        s->winlessStreak = 0;
        ++s->winStreak;
        ++s->unbeatenStreak;
        s->lossStreak = 0;
    } else if (outcome == kDraw) {
        s->winStreak = 0;
        ++s->unbeatenStreak;
        ++s->winlessStreak;
        s->lossStreak = 0;
    } else {
        s->winStreak = 0;
        ++s->lossStreak;
        ++s->winlessStreak;
        s->unbeatenStreak = 0;
    }
}

// The round step of the season code: the booked round is the season's league round, and a
// league's first booked match marks the league as started.
void recordBookedRound(GameStatics* const s) {
    if (s->resultRound == nullptr) {
        s->resultRound = runtime::newByteArray(kResultRounds);
    }
    (*s->resultRound)[0] = static_cast<runtime::jbyte>(s->competitionStep);
    if (s->competitionType == kLeagueEvent) {
        s->leagueStarted = 1;
    }
}

} // namespace

void continentalFinalStep() {
    static bool said = false;
    if (!said) {
        said = true;
        runtime::log("continentalFinalStep: no effect of its own");
    }
}

void BookingSteps::finalStep() {
    continentalFinalStep();
}

void BookingSteps::recordUserResult(const jint code) {
    season::recordUserResult(code);
}

void BookingSteps::packCompetition(const jint kind) {
    openCompetition(1, kind);
}

BookingSteps& bookingSteps() {
    return runtime::serviceSlot<BookingSteps, BookingSteps>().get();
}

BookingSteps* installBookingSteps(BookingSteps* const steps) {
    return runtime::serviceSlot<BookingSteps, BookingSteps>().install(steps);
}

void recordMatchResult() {
    GameStatics* const s = statics();
    s->dayStarted = 1;
    s->bookingFlagB = 0;
    s->userResultBooked = 1;
    const bool league = s->scheduleType == kLeagueEvent;
    const jint first = matchSideGoals(0);
    const jint second = matchSideGoals(1);
    const jint shown = first > second ? kHomeWin : first == second ? kDraw : kAwayWin;
    s->competitionValueA = static_cast<runtime::jbyte>(shown);
    if (league) {
        keepStreaks(s, shown);
    }
    const jint home = s->userAtHome ? s->userCompetitionSlot : s->userOpponentSlot;
    const jint away = s->userAtHome ? s->userOpponentSlot : s->userCompetitionSlot;
    const jint code = seasonScreenServices().simulateFixture(home, away, 1, 1, 1, 0, s->scheduleType - 1, 0);
    s->ownResultCode = (code >> kTieShift) & kOutcomeMask;
    const jint outcome = code & kOutcomeMask;
    if (!hasOwnStandings(s->competitionType)) {
        // A friendly or a one-off match: the rows loaded belong to another competition.
    } else if (outcome >= kAwayWin && outcome <= kHomeWin) {
        bookStandingsOutcome(home, away, outcome);
    } else {
        runtime::log("recordMatchResult: the match of positions %d and %d gave no outcome (%d)", home, away,
                     code);
    }
    const jint kind = s->competitionType;
    // A single match decides by its own result: the national cup's pairing rounds and the country
    // pair's match (no second leg decides them).
    if ((kind == kNationalCupEvent && s->playedStep < kFirstKnockoutStage) || kind == kCountryPairEvent) {
        s->ownResultCode = outcome;
    }
    recordBookedRound(s);
    if (kind == kContinentalEvent && s->cupReturnLeg && s->playedStep == kContinentalFinalStage) {
        bookingSteps().finalStep();
    }
    bookingSteps().recordUserResult(outcome);
    if (kind >= kLeagueEvent && kind <= kContinentalEvent) {
        seasonScreenServices().storeRoundFixtures(kind, 1, s->playedStep);
        bookingSteps().packCompetition(kind);
    }
    if (!s->resultClosing) {
        menuStateServices().setMenuState(s->resultTableMode ? kResultsTableState : kDayAdvanceState);
    }
}

} // namespace game::season
