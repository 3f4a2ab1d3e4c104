// The competition view (see CompetitionView.h).
#include "game/season/CompetitionView.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/DaySchedule.h"
#include "game/season/EarlyCupSteps.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

constexpr jint kNoTeam = -1;
constexpr jint kViewEntries = 32;
constexpr jint kSingleDivisionLeague = 10;
// The national cup's records and rows: record 2, 16 teams from step 3 on (steps 0-2 are the
// early steps of two-division countries); the continental cup's: record 3, row 8, 32 teams in
// the group stage (steps up to 5), knockout from step 6.
constexpr jint kNationalCupRecord = 2;
constexpr jint kContinentalRecord = 3;
constexpr jint kContinentalRow = 8;
constexpr jint kNationalCupTeams = 16;
constexpr jint kContinentalTeams = 32;
constexpr jint kLastEarlyStep = 2;
constexpr jint kFirstKnockoutStep = 3;
constexpr jint kLastGroupStep = 5;
constexpr jint kFirstContinentalKnockout = 6;
// The first knockout steps of the national cup, where the first division enters.
constexpr jint kFirstDivisionStepA = 3;
constexpr jint kFirstDivisionStepB = 4;
// Countries below this league have three knockout rounds before the first division enters, the
// others two.
constexpr jint kLongCupLeagues = 6;
constexpr jint kLongCupRound = 3;
constexpr jint kShortCupRound = 2;
// The continental knockout view redraws once the calendar is past month 5, week 0.
constexpr jint kBracketMonth = 5;
constexpr jint kToArray = 0;

// Maps schedule type 1-3 to entry 0-2. A missing entry is logged and reads as 0, which
// showCompetitionEvent counts as an event not yet done.
jint markerOf(const runtime::ByteArray* const markers, const char* const name, const jint type) {
    const jint index = type - 1;
    if (markers == nullptr || !markers->inBounds(index)) {
        runtime::log("showCompetitionEvent: %s has no entry %d", name, index);
        return 0;
    }
    return (*markers)[index];
}

// base >> shift, 0 for a negative or too wide shift.
jint halvedCount(const jint base, const jint shift) {
    // The guard matters for single-division countries. At steps 0-2, (step - 3) >> 1 is negative
    // (step 1 gives -1), so the count is 0.
    return shift < 0 || shift >= 31 ? 0 : base >> shift;
}

void fillNone(runtime::ShortArray* const list) {
    if (list != nullptr) {
        std::fill_n(list->data(), list->length, static_cast<jshort>(kNoTeam));
    }
}

// Brings the competition statics to an event still ahead.
void prepareEventAhead(GameStatics* const s) {
    // A league event builds the pairings of its step. The second argument becomes 1 once the step
    // reaches scheduleRoundCount.
    const jint step = s->competitionStep;
    if (s->scheduleType == kLeagueEvent) {
        buildRoundPairings(step, step >= s->scheduleRoundCount ? 1 : 0);
        return;
    }
    // Continental knockout steps (6 on): record 3 is loaded if started this season. Otherwise the
    // kind-3 start is rebuilt (row 8, 32 teams) and packed, and roundFlagContinental stays unset.
    if (s->scheduleType == kContinentalEvent && step > kLastGroupStep) {
        if (s->roundFlagContinental) {
            loadCompetitionRecord(kContinentalRecord);
            return;
        }
        clearStandingsRows();
        copyLayoutRow(s->competitionTeams, kContinentalRow, kToArray);
        s->competitionSize = kContinentalTeams;
        seasonScreenServices().saveCompetitionState370(kContinentalRecord);
        return;
    }
    // Only two-division countries (league below 10) past the early steps reach this. A
    // single-division country's cup leaves the working set as it is.
    if (s->scheduleType == kNationalCupEvent && step > kLastEarlyStep &&
        s->userLeague < kSingleDivisionLeague) {
        if (s->roundFlagCup) {
            loadCompetitionRecord(kNationalCupRecord);
            return;
        }
        clearStandingsRows();
        copyLayoutRow(s->competitionTeams, countryOfLeague(s->userLeague), kToArray);
        s->competitionSize = kNationalCupTeams;
        seasonScreenServices().saveCompetitionState370(kNationalCupRecord);
    }
}

// The first knockout steps of an event ahead: the first division's entrants at every other
// place, the bracket's teams once the cup has reached the round.
void showFirstDivisionEntry(GameStatics* const s, const jint step, const jint country) {
    s->viewTeamCount = kNationalCupTeams;
    runtime::ShortArray* const teams = runtime::newShortArray(kViewEntries);
    // Clearing the low bit picks the even league of the user's pair: league 7 gives 6, league 6
    // stays 6.
    const jint firstDivision = s->userLeague < kSingleDivisionLeague ? s->userLeague & ~1 : s->userLeague;
    copyLeagueTeams(teams, firstDivision, 0);
    const runtime::ByteArray* const entries = s->cupFirstDivisionEntries;
    jint count = 0;
    if (entries == nullptr || !entries->inBounds(country)) {
        runtime::log("showCompetitionEvent: no first-division entries for country %d", country);
    } else {
        // The clamp to 0-16 keeps 2 * i + odd within the 32 entries: at most 2 x 15 + 1 = 31.
        count = std::clamp<jint>((*entries)[country], 0, kViewEntries / 2);
    }
    // At step 3 the entrants take the odd places 1, 3, 5 and so on; at step 4 they take the even
    // places.
    const jint odd = step == kFirstDivisionStepA ? 1 : 0;
    for (jint i = 0; i < count; ++i) {
        (*s->viewTeams)[2 * i + odd] = (*teams)[i];
    }
    // Leagues 0-5 expect round 3 and the others round 2, one less once the event is marked done.
    // Example: league 4 with the event done expects round 2.
    const jint reached = (s->userLeague < kLongCupLeagues ? kLongCupRound : kShortCupRound) -
                         (markerOf(s->eventDoneByType, "eventDoneByType", s->scheduleType) == 1 ? 1 : 0);
    if (s->userLeague >= kSingleDivisionLeague ||
        markerOf(s->cupRoundReached, "cupRoundReached", s->scheduleType) == reached) {
        // Step 3 and step 4 both ask for round ((step + 1) >> 1) + 1 = 3. The last argument is 0
        // only at step 3.
        clubServices().fillCupRoundFixtures(((step + 1) >> 1) + 1, teams, country,
                                            step != kFirstDivisionStepA ? 1 : 0);
    }
}

void showNationalCup(GameStatics* const s, const jint step) {
    const jint country = countryOfLeague(s->userLeague);
    // The early steps 0-2 of a two-division country are drawn by showEarlyCupRound instead of the
    // bracket below.
    if (step <= kLastEarlyStep && s->userLeague < kSingleDivisionLeague) {
        showEarlyCupRound(step, 1);
        return;
    }
    // Steps 3 and 4 show 16 teams, steps 5 and 6 show 8, and steps 7 and 8 show 4.
    const jint count = halvedCount(kNationalCupTeams, (step - kFirstKnockoutStep) >> 1);
    if (!s->viewEventAhead) {
        copyLayoutRow(s->viewTeams, country, kToArray);
        s->viewTeamCount = count;
        return;
    }
    if (step == kFirstDivisionStepA || step == kFirstDivisionStepB) {
        showFirstDivisionEntry(s, step, country);
        return;
    }
    runtime::ShortArray* const teams = runtime::newShortArray(kViewEntries);
    // Step 5 and step 6 both give round 4. The flag is 1 on even steps.
    const jint round = ((step + 1) >> 1) + 1;
    const jboolean flag = (step & 1) == 0 ? 1 : 0;
    // Before the second leg, fixtures are fetched only when the cup has reached this round. During
    // the second leg they are always fetched, after the count is set.
    if (markerOf(s->cupRoundReached, "cupRoundReached", s->scheduleType) == round && !s->cupSecondLeg) {
        clubServices().fillCupRoundFixtures(round, teams, country, flag);
    }
    s->viewTeamCount = count;
    if (s->cupSecondLeg) {
        clubServices().fillCupRoundFixtures(round, teams, country, flag);
    }
}

void showContinentalCup(GameStatics* const s, const jint step) {
    // Group steps, and any knockout step already played, show the continental list of row 8.
    if (step <= kLastGroupStep || !s->viewEventAhead) {
        copyLayoutRow(s->viewTeams, kContinentalRow, kToArray);
    }
    if (step <= kLastGroupStep) {
        s->viewTeamCount = kContinentalTeams;
        return;
    }
    // Steps 6 and 7 give round 3, steps 8 and 9 give round 4. The flag is 1 on odd steps.
    const jint round = step >> 1;
    const jboolean flag = (step & 1) != 0 ? 1 : 0;
    if (s->viewEventAhead && markerOf(s->cupRoundReached, "cupRoundReached", s->scheduleType) == round &&
        !s->cupSecondLeg) {
        runtime::ShortArray* const teams = runtime::newShortArray(kViewEntries);
        clubServices().fillCupRoundFixtures(round, teams, kContinentalRow, flag);
    }
    // The knockout starts from 16: steps 6 and 7 show 16, steps 8 and 9 show 8, steps 10 and 11
    // show 4.
    s->viewTeamCount = halvedCount(kNationalCupTeams, (step - kFirstContinentalKnockout) >> 1);
    // This is true from month 5, match day 1 on, or in any later month.
    const bool pastDraw =
        s->monthIndex > kBracketMonth || (s->monthIndex == kBracketMonth && s->matchDayIndex > 0);
    if (s->viewEventAhead && pastDraw) {
        runtime::ShortArray* const teams = runtime::newShortArray(kViewEntries);
        clubServices().fillCupRoundFixtures(round, teams, kContinentalRow, flag);
    }
}

jint slotOfUser(const GameStatics* const s) {
    const runtime::ShortArray* const view = s->viewTeams;
    // Only the first 32 entries are searched. The first match wins, and kNoTeam is returned when
    // the user's team is absent.
    const jint n = view == nullptr ? 0 : std::min(view->length, kViewEntries);
    for (jint i = 0; i < n; ++i) {
        if ((*view)[i] == s->userTeam) {
            return i;
        }
    }
    return kNoTeam;
}

} // namespace

void showCompetitionEvent(const jboolean backwards, jint position, const jint type,
                          const jboolean keepCurrent) {
    GameStatics* const s = statics();
    // The cursor restarts at the first entry on every call, even when the function returns early.
    s->viewCursor = 0;
    // The fills and the writes below index up to entry 31, so a shorter array stops the view here.
    if (s->viewTeams == nullptr || s->viewTeams->length < kViewEntries) {
        runtime::log("showCompetitionEvent: viewTeams cannot hold %d teams", kViewEntries);
        return;
    }
    // A search happens only when the wanted type is not current or keepCurrent is off. If the
    // search lands on another type, viewPosition is left as it was.
    if (s->scheduleType != type || !keepCurrent) {
        position = findEventOfType(backwards, position, type);
        if (s->scheduleType != type) {
            return;
        }
        s->viewPosition = position;
    }
    // Puts the current month and match day on the same linear scale as event positions. An event
    // at exactly now counts as ahead until it is marked done.
    const jint now = s->monthIndex * kMonthPositions + s->matchDayIndex;
    s->viewEventAhead = position > now || (position == now && markerOf(s->eventDoneByType, "eventDoneByType",
                                                                       s->scheduleType) == 0);
    if (s->viewEventAhead) {
        prepareEventAhead(s);
    } else {
        // For an event already played, the step's fixtures are read back from the store into
        // roundFixtures.
        seasonScreenServices().storeRoundFixtures(s->scheduleType, 0, s->competitionStep);
    }
    // Filling with -1 first leaves every entry a kind does not write reading as no team.
    fillNone(s->viewTeams);
    fillNone(s->viewMarks);
    const jint step = s->competitionStep;
    switch (s->scheduleType) {
    // Leagues return here, before slotOfUser, so userCompetitionSlot keeps its previous value for
    // them.
    case kLeagueEvent: {
        copyLeagueTeams(s->viewTeams, s->userLeague, 0);
        const runtime::IntArray* const sizes = s->leagueSizes;
        s->viewTeamCount = sizes != nullptr && sizes->inBounds(s->userLeague) ? (*sizes)[s->userLeague] : 0;
        return;
    }
    case kNationalCupEvent:
        showNationalCup(s, step);
        break;
    case kContinentalEvent:
        showContinentalCup(s, step);
        break;
    default:
        return;
    }
    // This is kNoTeam when the user's team is not among the shown entries.
    s->userCompetitionSlot = slotOfUser(s);
}

} // namespace game::season
