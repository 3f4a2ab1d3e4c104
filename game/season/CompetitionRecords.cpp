// Competition records and flags (see CompetitionRecords.h).
#include "game/season/CompetitionRecords.h"

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// Record 2 holds the national cup.
constexpr jint kNationalCupRecord = 2;

// Leagues and countries.
constexpr jint kTwoDivisionLeagues = 10;
// League 10 takes the pair entries (10 - 5) x 2 = 10 and 11 of countryPairTeams; leagues below 10
// take league & ~1 and the entry after it.
constexpr jint kSingleDivisionOffset = 5;
// Only leagues 0-10 have an entry pair; any other userLeague leaves inCountryPair at 0.
constexpr jint kPairLeagueLimit = 11;
// Continental entrants in layoutRows, and the cupStatus entries this file writes.
constexpr jint kContinentalFirst = 128;
// The continental entrants are layoutRows 128-159, 32 clubs in all.
constexpr jint kContinentalEnd = 160;
constexpr jint kNationalCupEntry = 1;
constexpr jint kContinentalEntry = 2;
// cupStatus values: -2 means the user never entered the continental cup and -1 means out before
// any progress value; values from 3 up come from progress.
constexpr jint kNotEntered = -2;
constexpr jint kOut = -1;
// Slots of the competitions that count the user as a first-division club.
constexpr jint kTopSlots = 16;

// The knockout draw: the bracket, and the first 16 entries the draw order lays out.
constexpr jint kBracketEntries = 32;
// drawOrder rearranges only bracket entries 0-15, which is eight pairs; entries 16-31 keep the
// pairing order.
constexpr jint kDrawnEntries = 16;
constexpr jint kDrawnPairs = 8;

// Competition types and steps of the cup progress.
constexpr jint kNationalCup = 2;
constexpr jint kContinentalCup = 3;
// Event value passed to recordCupProgress when the user's club is knocked out; any other value
// counts as going on.
constexpr jint kUserOut = 1;
constexpr jint kNationalCupFirstStep = 3;
constexpr jint kContinentalFirstStep = 6;
constexpr jint kNationalCupEarlyStep = 2;
constexpr jint kContinentalGroupEnd = 5;
constexpr jint kProgressStart = 3;

// Schedule types.
constexpr jint kLeagueEvent = 1;
constexpr jint kNationalCupEvent = 2;
constexpr jint kContinentalEvent = 3;
constexpr jint kCountryPairEvent = 4;
constexpr jint kFriendlyEvent = 5;
constexpr jint kEarlyStepLeagueLimit = 6;
constexpr jint kLateStep = 3;

// selectionTable bytes of the hired and the dismissed staff.
constexpr jint kHiredFirst = 588;
constexpr jint kDismissedFirst = 789;
constexpr jint kStaffBytes = 4;

// The progress value of step s counted from step k: p(s, k) = ((s - k) >> 1) + 3.
jint progress(const jint step, const jint from) {
    // Two consecutive steps share a value: counted from 3, steps 3 and 4 give 3, steps 5 and 6
    // give 4, and steps 7 and 8 give 5.
    return ((step - from) >> 1) + kProgressStart;
}

// Writes one cupStatus byte; a missing table or an entry outside its bounds is logged and nothing
// is written.
void setStatus(const jint entry, const jint value) {
    runtime::ByteArray* const status = statics()->cupStatus;
    if (status == nullptr || !status->inBounds(entry)) {
        runtime::log("cupStatus: entry %d is missing", entry);
        return;
    }
    (*status)[entry] = static_cast<runtime::jbyte>(value);
}

// True when any of the four bytes from .. from + 3 equals value; bytes beyond the table are
// skipped.
bool inBytes(const runtime::ByteArray* table, const jint from, const jint value) {
    for (jint i = from; i < from + kStaffBytes; ++i) {
        if (table->inBounds(i) && (*table)[i] == value) {
            return true;
        }
    }
    return false;
}

// Updates cupStatus[1] from the match just played; with playedStep above 2 only the second leg
// counts, while steps 0-2 count after any match.
void recordNationalCupProgress(const jint event) {
    GameStatics* const s = statics();
    if (s->playedStep > kNationalCupEarlyStep && !s->cupSecondLeg) {
        return;
    }
    if (event == kUserOut) {
        s->cupEntryFlag = 0;
        if (s->cupSecondLeg) {
            // Out at competitionStep 5 gives ((5 - 3) >> 1) + 3 = 4; out at step 2 or earlier
            // gives -1. A first-leg exit only clears cupEntryFlag.
            setStatus(kNationalCupEntry, s->competitionStep > kNationalCupEarlyStep
                                             ? progress(s->competitionStep, kNationalCupFirstStep)
                                             : kOut);
        }
        return;
    }
    if (s->playedStep > kNationalCupEarlyStep) {
        // The early return means this is reached only on the second leg, so the added one always
        // applies: going through at competitionStep 5 stores 4 + 1 = 5.
        setStatus(kNationalCupEntry,
                  progress(s->competitionStep, kNationalCupFirstStep) + (s->cupSecondLeg ? 1 : 0));
    } else if (s->playedStep == kNationalCupEarlyStep) {
        // At step 2 any match stores the starting value 3.
        setStatus(kNationalCupEntry, kProgressStart);
    }
}

// Updates cupStatus[2]; nothing happens unless the match is a second leg or a return leg.
void recordContinentalProgress(const jint event) {
    GameStatics* const s = statics();
    if (!s->cupSecondLeg && !s->cupReturnLeg) {
        return;
    }
    if (event == kUserOut) {
        // After the group stage (competitionStep above 5) an exit clears userInCup and stores the
        // progress of playedStep counted from 6, e.g. playedStep 8 gives ((8 - 6) >> 1) + 3 = 4.
        if (s->competitionStep > kContinentalGroupEnd) {
            s->userInCup = 0;
            setStatus(kContinentalEntry, progress(s->playedStep, kContinentalFirstStep));
        } else if (!s->userInCup) {
            setStatus(kContinentalEntry, kOut);
        }
    } else if (s->playedStep > kContinentalGroupEnd) {
        // Going on past the group stage on the second leg at playedStep 8 gives 4 + 1 = 5.
        setStatus(kContinentalEntry,
                  progress(s->playedStep, kContinentalFirstStep) + (s->cupSecondLeg ? 1 : 0));
    } else if (s->playedStep == kContinentalGroupEnd) {
        setStatus(kContinentalEntry, kProgressStart);
    }
    // Checked after the branches above, so at the end of the group stage a user no longer in the
    // cup ends at -1, even when the starting value 3 was just stored.
    if (s->playedStep == kContinentalGroupEnd && !s->userInCup) {
        setStatus(kContinentalEntry, kOut);
    }
}

} // namespace

// Records count from 1: record n starts at byte (n - 1) x kCompetitionRecordBytes of
// competitionRecords. An n below 1 or a failed unpack is logged and leaves cupTieSlot as it was.
void loadCompetitionRecord(const jint n) {
    GameStatics* const s = statics();
    if (n < 1 || !unpackStateRecord(competitionRecordLayout(), s->competitionRecords,
                                    (n - 1) * kCompetitionRecordBytes, "loadCompetitionRecord")) {
        runtime::log("loadCompetitionRecord: record %d is not stored", n);
        return;
    }
    // cupTieSlot copies userCompetitionSlot only after the unpack has set it from the record, so
    // this step must follow the unpack.
    if (n == kNationalCupRecord) {
        // The new week shows the cup's tables only while the user's club has a place in it.
        s->cupTieSlot = static_cast<runtime::jshort>(s->userCompetitionSlot);
    }
}

void updateCompetitionFlags() {
    GameStatics* const s = statics();
    const jint league = s->userLeague;
    // Cleared first, so a league outside 0-10 or a pair without the user leaves inCountryPair at
    // 0.
    s->inCountryPair = 0;
    if (league >= 0 && league < kPairLeagueLimit) {
        // The two entries of the user's country: its two divisions below 10, league 10's own.
        const jint first = league == kTwoDivisionLeagues ? (league - kSingleDivisionOffset) * 2 : league & ~1;
        const runtime::ShortArray* const pairs = s->countryPairTeams;
        if (holds(pairs, first, 2) &&
            ((*pairs)[first] == s->userTeam || (*pairs)[first + 1] == s->userTeam)) {
            s->inCountryPair = 1;
        }
    }
    // This reads as (league below 10) or (slot below 16): a club in league 10 or above counts only
    // from a slot below 16.
    s->cupEntryFlag = league < kTwoDivisionLeagues || s->userCompetitionSlot < kTopSlots ? 1 : 0;
    s->userInCup = 0;
    const runtime::ShortArray* const entrants = s->layoutRows;
    for (jint i = kContinentalFirst; i < kContinentalEnd && entrants != nullptr && entrants->inBounds(i);
         ++i) {
        // Mended: the whole team number is compared. Comparing only the entry's low byte would
        // never find clubs 256-259 and would mistake an entrant 256-259 for clubs 0-3.
        if (((*entrants)[i] & 0xFFFF) == (s->userTeam & 0xFFFF)) {
            s->userInCup = 1;
            // Returning here leaves cupStatus[2] as it was; only a user not found among the
            // entrants, or a missing layoutRows, gets -2.
            return;
        }
    }
    setStatus(kContinentalEntry, kNotEntered);
}

// A fresh 32-byte bracket filled with -1 is built and only assigned to cupBracket at the end.
void buildCupDraw(const jint n) {
    GameStatics* const s = statics();
    runtime::ByteArray* const bracket = runtime::newByteArray(kBracketEntries);
    for (jint i = 0; i < kBracketEntries; ++i) {
        (*bracket)[i] = -1;
    }
    // More than 32 teams are cut to 32 and logged; the pairs name positions 0 .. teams - 1.
    const jint teams = n < kBracketEntries ? n : kBracketEntries;
    if (teams != n) {
        runtime::log("buildCupDraw: %d teams do not fit the bracket; %d are paired", n, teams);
    }
    // Example n = 8: pairs 0-7, 2-5, 4-3, 6-1.
    for (jint k = 0; 2 * k + 1 < teams; ++k) {
        (*bracket)[2 * k] = static_cast<runtime::jbyte>(2 * k);
        (*bracket)[2 * k + 1] = static_cast<runtime::jbyte>(teams - 2 * k - 1);
    }
    if (teams >= 4) {
        // The pairs of the second half play the other way round.
        for (jint k = 0; k < teams / 4; ++k) {
            const jint at = teams / 2 + 2 * k;
            const runtime::jbyte first = (*bracket)[at];
            (*bracket)[at] = (*bracket)[at + 1];
            (*bracket)[at + 1] = first;
        }
    }
    // Copies the first 16 entries, so every pair is read from the undrawn layout while the bracket
    // is rewritten in place.
    runtime::jbyte drawn[kDrawnEntries];
    for (jint i = 0; i < kDrawnEntries; ++i) {
        drawn[i] = (*bracket)[i];
    }
    const runtime::ByteArray* const order = s->drawOrder;
    for (jint m = 0; m < kDrawnPairs; ++m) {
        // drawOrder[m] names the entry where the source pair starts; without drawOrder, pair m
        // stays at entry 2m. A start outside 0-14 is logged and pair m keeps its undrawn bytes.
        const jint from = holds(order, m, 1) ? (*order)[m] : 2 * m;
        if (from < 0 || from + 1 >= kDrawnEntries) {
            runtime::log("buildCupDraw: draw order %d names entry %d", m, from);
            continue;
        }
        (*bracket)[2 * m] = drawn[from];
        (*bracket)[2 * m + 1] = drawn[from + 1];
    }
    s->cupBracket = bracket;
}

void recordCupProgress(const jint event) {
    switch (statics()->competitionType) {
    case kNationalCup:
        recordNationalCupProgress(event);
        break;
    case kContinentalCup:
        recordContinentalProgress(event);
        break;
    default:
        break;
    }
}

jboolean isUserInCompetition() {
    GameStatics* const s = statics();
    switch (s->scheduleType) {
    case kLeagueEvent:
    case kFriendlyEvent:
        return 1;
    case kContinentalEvent:
        return s->userInCup ? 1 : 0;
    case kCountryPairEvent:
        return s->inCountryPair ? 1 : 0;
    case kNationalCupEvent: {
        if (!s->cupEntryFlag) {
            return 0;
        }
        const jint step = s->competitionStep;
        const jint league = s->userLeague;
        // A step is open when its early flag is clear (step 2 also needs league 6 or below), for
        // leagues 10 and up, or from step 3 on; league 8 at step 2 is therefore closed.
        const bool stepOpen = (step == 0 && !s->earlyCupFlag0) || (step == 1 && !s->earlyCupFlag1) ||
                              (step == 2 && !s->earlyCupFlag2 && league <= kEarlyStepLeagueLimit) ||
                              league >= kTwoDivisionLeagues || step >= kLateStep;
        return stepOpen && (s->userCompetitionSlot < kTopSlots || league < kTwoDivisionLeagues) ? 1 : 0;
    }
    default:
        return 0;
    }
}

void collectFreeIds() {
    GameStatics* const s = statics();
    // Reset first, so any missing table leaves an empty list.
    s->squadListCount = 0;
    const runtime::IntArray* const choices = s->setUpChoices;
    const runtime::ByteArray* const table = s->selectionTable;
    runtime::IntArray* const list = s->squadList;
    if (choices == nullptr || table == nullptr || list == nullptr) {
        return;
    }
    // Only the first four choices are looked at, and no more are added than squadList holds.
    for (jint i = 0; i < choices->length && i < kStaffBytes && s->squadListCount < list->length; ++i) {
        const jint id = (*choices)[i];
        if (!inBytes(table, kHiredFirst, id) && !inBytes(table, kDismissedFirst, id)) {
            (*list)[s->squadListCount++] = id;
        }
    }
}

jboolean isPendingModeOne() {
    GameStatics* const s = statics();
    return s->pendingMenuState != 0 && s->pendingMenuParam == 1 ? 1 : 0;
}

} // namespace game::season
