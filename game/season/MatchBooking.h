// The booking of the user's match once it has been played: the outcome, the user's league streaks,
// the two clubs' standings rows from the result code of the simulation's played-match path, the
// round of the season and the user's result bookkeeping, the round's fixtures and the
// competition's record, and the entry of the table screens.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::season {

using runtime::jint;

// Books the user's match of competitionType at playedStep (scheduleType 1 counts the streaks):
// competitionValueA 3, 2 or 1 as match side 0 scored more, as many or fewer goals than side 1;
// home = userCompetitionSlot and away = userOpponentSlot when userAtHome is set, the other way
// round otherwise; wins, draws, losses and points in both standings rows; the round step
// (resultRound[0], made when missing, := competitionStep; leagueStarted for a league), the
// continental final step, recordUserResult, the round's fixtures stored and the record packed;
// then menu state 137 (resultTableMode) or 136, unless resultClosing asks for no screen.
void recordMatchResult();
// Runs after the booking of the continental cup's second leg of stage 5: it has no effect of its
// own, and says so once.
void continentalFinalStep();

// The booking's follow-up steps that are season routines of their own, one operation each, so
// that their order can be followed; the default runs the routines.
class BookingSteps {
public:
    virtual ~BookingSteps() = default;
    // continentalFinalStep.
    virtual void finalStep();
    // recordUserResult(code).
    virtual void recordUserResult(jint code);
    // The competition's record packed: openCompetition(true, kind).
    virtual void packCompetition(jint kind);
};

BookingSteps& bookingSteps();
// Installs steps (null restores the season routines); returns the previous ones.
BookingSteps* installBookingSteps(BookingSteps* steps);

} // namespace game::season
