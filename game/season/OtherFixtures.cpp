// The other fixtures of a competition day and the pairing-round winners (see OtherFixtures.h).
#include "game/season/OtherFixtures.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/season/CalendarSearch.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/CompetitionStates.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// The first 64 bytes of roundFixtures, reset to -1 at the start of a day whose results are stored,
// provided holds reports those bytes present.
constexpr jint kRoundBytes = 64;
// featuredHome is drawn with randomRange(0, 15) whenever the featured fixture is on and the day is
// not a one-off match.
constexpr jint kFeaturedFixtures = 16;
// The cup rounds prepare the sides of their first 16 positions.
constexpr jint kPreparedPositions = 16;
// The side index handed to prepareTeamSide for every club that prepareSides visits.
constexpr jint kOpponentSide = 1;
// Pairing rounds are kinds 0 to 2, so a national cup day at playedStep 0, 1 or 2 plays a pairing
// round instead of a cup matchday.
constexpr jint kPairRounds = 3;
// playPairRound returns at once for a userLeague outside 0..15.
constexpr jint kPairedLeagues = 16;
// cupEntryLimits keeps three entries per league. For a pair whose first division is league 4, it
// reads entry 13 (the first cup position the winners take) and entry 14 (compared with the
// league's size).
constexpr jint kLimitsPerLeague = 3;
// Winners fill cup positions only below 16, though a list created here holds 32 entries.
constexpr jint kCupClubs = 16;
constexpr jint kCupClubsLength = 32;
// Outcome codes, taken from the low four bits of simulateFixture's result, are 3 for a home win, 2
// for a draw and 1 for an away win; any other code is no result.
constexpr jint kHomeWin = 3;
constexpr jint kDraw = 2;
constexpr jint kAwayWin = 1;
constexpr jint kOutcomeMask = 15;
// The statistics index the pairing rounds pass, as the game always has.
constexpr jint kPairRoundStatistics = 2;
// The statistics index of the one-off match, where the pairing rounds pass 2.
constexpr jint kNoStatistics = -1;

// Returns -1 when the teams array is missing or the position lies outside it.
jint teamAt(const runtime::ShortArray* const teams, const jint position) {
    return teams != nullptr && teams->inBounds(position) ? (*teams)[position] : -1;
}

// Match side 1 takes the club of every position below count but the user's and its opponent's.
void prepareSides(const GameStatics* const s, const jint count) {
    for (jint p = 0; p < count; ++p) {
        if (p == s->userCompetitionSlot || p == s->secondExcludedSlot) {
            continue;
        }
        // A position without a club (teamAt gives -1) prepares nothing.
        const jint team = teamAt(s->competitionTeams, p);
        if (team < 0) {
            continue;
        }
        seasonScreenServices().prepareTeamSide(kOpponentSide, team, 0);
    }
}

// Sides are prepared and strengths updated before the matchday is played. Only with storeResults
// is roundFlagContinental set (bit 4 of save byte 11), the competition state saved and the round's
// fixtures stored under playedStep.
void playContinentalRound(GameStatics* const s, const jboolean storeResults) {
    prepareSides(s, kPreparedPositions);
    seasonScreenServices().updateCompetitionStrengths();
    playCupMatchday(0, 1);
    if (storeResults) {
        s->roundFlagContinental = 1;
        seasonScreenServices().saveCompetitionState370(kContinentalEvent);
        seasonScreenServices().storeRoundFixtures(kContinentalEvent, 1, s->playedStep);
    }
}

void playNationalCupRound(GameStatics* const s, const jboolean storeResults) {
    // Steps 0 to 2 hand over to playPairRound, with the step as its kind, and return before any
    // cup matchday is played.
    if (s->playedStep < kPairRounds) {
        playPairRound(s->playedStep, storeResults);
        return;
    }
    prepareSides(s, kPreparedPositions);
    seasonScreenServices().updateCompetitionStrengths();
    playCupMatchday(1, 1);
    if (storeResults) {
        openCompetition(1, kNationalCupEvent);
        seasonScreenServices().storeRoundFixtures(kNationalCupEvent, 1, s->playedStep);
    }
}

void playLeagueDay(GameStatics* const s, const jboolean storeResults) {
    const runtime::IntArray* const sizes = s->leagueSizes;
    // The count of positions prepared is the user's league size; when no size is known it is 0 and
    // no club is prepared.
    prepareSides(s, sizes != nullptr && sizes->inBounds(s->userLeague) ? (*sizes)[s->userLeague] : 0);
    seasonScreenServices().updateCompetitionStrengths();
    playLeagueMatchday(1, 0);
    if (storeResults) {
        // The day's results go into record 1 as the cups' go into theirs: the next league day
        // resumes the record, and results left only in the working set would be lost.
        openCompetition(1, kLeagueEvent);
        seasonScreenServices().storeRoundFixtures(kLeagueEvent, 1, s->playedStep);
    }
}

// Kind 0 picks groupTableA, 1 picks groupTableB, and 2 or any other kind picks groupTableC. The
// save record keeps 20, 32 and 14 single-byte entries of these three tables.
runtime::ShortArray* winnersTable(GameStatics* const s, const jint kind) {
    switch (kind) {
    case 0:
        return s->groupTableA;
    case 1:
        return s->groupTableB;
    default:
        return s->groupTableC;
    }
}

// The round's early cup flag, saved as bits 0 to 2 of save byte 11; while it is set, the user's
// pairing is not overwritten.
jboolean userOut(const GameStatics* const s, const jint kind) {
    switch (kind) {
    case 0:
        return s->earlyCupFlag0;
    case 1:
        return s->earlyCupFlag1;
    default:
        return s->earlyCupFlag2;
    }
}

jint limitEntry(const GameStatics* const s, const jint index) {
    const runtime::ByteArray* const limits = s->cupEntryLimits;
    // Returns -1 when the limits array is missing or the index lies outside it.
    return limits != nullptr && limits->inBounds(index) ? (*limits)[index] : -1;
}

// The national cup's 16 clubs: the top division's clubs, positions b1 to 15 taken by the first
// winners (a pairing without a winner is skipped), stored as the country's cup list.
void completeCupClubs(GameStatics* const s, const jint top, const runtime::ShortArray* const winners) {
    // The list is created on first use and reused afterwards.
    if (s->cupClubs == nullptr) {
        s->cupClubs = runtime::newShortArray(kCupClubsLength);
    }
    runtime::ShortArray* const clubs = s->cupClubs;
    // copyLeagueTeams fills the list first, and only positions b1 to 15 are then replaced, so a b1
    // of 16 or more leaves the copied list as it stands.
    copyLeagueTeams(clubs, top, 0);
    // A missing limit (-1) clamps to 0, so the winners may replace every position from 0 on.
    const jint b1 = std::max(limitEntry(s, kLimitsPerLeague * top + 1), 0);
    jint from = 0;
    for (jint p = b1; p < kCupClubs && p < clubs->length; ++p) {
        // Example: winners {-1, 12, -1, 40} with b1 = 14 puts 12 at position 14 and 40 at position
        // 15.
        while (winners != nullptr && from < winners->length && (*winners)[from] == kNoWinner) {
            ++from;
        }
        // When the winners run out, the positions still left keep the clubs copied from the
        // league.
        if (winners == nullptr || from >= winners->length) {
            runtime::log("playPairRound: the national cup lacks a club at position %d", p);
            break;
        }
        (*clubs)[p] = (*winners)[from++];
    }
    // Reached even when the loop stopped short.
    prepareGroupOpponent(top);
}

} // namespace

void playOtherFixtures(const jboolean storeResults) {
    GameStatics* const s = statics();
    runtime::ByteArray* const round = s->roundFixtures;
    // The clearing happens only when results are stored, and before any fixture of the day is
    // played.
    if (storeResults && holds(round, 0, kRoundBytes)) {
        std::fill_n(round->data(), kRoundBytes, static_cast<runtime::jbyte>(-1));
    }
    if (s->featuredFixtureOn && s->competitionType != kOneOffEvent) {
        s->featuredHome = randomRange(0, kFeaturedFixtures - 1);
    }
    // Any other competition type plays nothing here.
    switch (s->competitionType) {
    case kContinentalEvent:
        playContinentalRound(s, storeResults);
        break;
    case kNationalCupEvent:
        playNationalCupRound(s, storeResults);
        break;
    case kLeagueEvent:
        playLeagueDay(s, storeResults);
        break;
    case kOneOffEvent:
        // When the user is in the country pair, its match is the user's own and is not simulated
        // here.
        if (!s->inCountryPair) {
            s->resultCount = 0;
            seasonScreenServices().simulateFixture(0, 1, 0, 0, 0, 0, kNoStatistics, 0);
        }
        break;
    default:
        break;
    }
}

void playPairRound(const jint kind, const jboolean storeResults) {
    GameStatics* const s = statics();
    if (s->userLeague < 0 || s->userLeague >= kPairedLeagues || kind < 0 || kind >= kPairRounds) {
        return;
    }
    // Clearing bit 0 gives the first division of the pair: leagues 4 and 5 both give 4.
    const jint top = s->userLeague & ~1;
    s->resultCount = 0;
    const jint n = s->competitionSize;
    // Plain club numbers, kept outside the collected heap while the pairings are simulated.
    std::vector<runtime::jshort> winners(static_cast<std::size_t>(std::max(n / 2, 0)), kNoWinner);
    std::size_t won = 0;
    // With n = 8 the pairings are (0,7), (1,6), (2,5) and (3,4); an odd n leaves the middle
    // position unplayed.
    for (jint i = 0; i < n / 2; ++i) {
        const jint j = n - 1 - i;
        const jint outcome =
            seasonScreenServices().simulateFixture(i, j, 0, 0, 0, 0, kPairRoundStatistics, 0) & kOutcomeMask;
        // A code outside 1..3 is logged, then neither booked in the standings nor counted as a
        // winner.
        if (outcome < kAwayWin || outcome > kHomeWin) {
            runtime::log("playPairRound: pairing %d ended with no outcome (%d)", i, outcome);
            continue;
        }
        bookStandingsOutcome(i, j, outcome);
        // A draw is booked in the standings but sends no club on.
        if (outcome != kDraw) {
            winners[won++] =
                static_cast<runtime::jshort>(teamAt(s->competitionTeams, outcome == kHomeWin ? i : j));
        }
    }
    runtime::ShortArray* const list = winnersTable(s, kind);
    if (list == nullptr) {
        runtime::log("playPairRound: no winners table of round %d", kind);
        return;
    }
    // Every entry is reset first, so entries past the packed winners read kNoWinner; winners
    // beyond the list's length are dropped.
    std::fill_n(list->data(), list->length, kNoWinner);
    std::copy_n(winners.begin(), std::min(won, static_cast<std::size_t>(list->length)), list->data());
    // A userFixture of -1 means the user has no pairing in this round.
    const bool userPlays = !userOut(s, kind) && s->userFixture != -1;
    if (userPlays) {
        // The user's booked match decides its pairing, whatever the draw above gave.
        const bool homeWon = s->ownResultCode == kHomeWin;
        // Example: the user away (userAtHome 0) with ownResultCode 3 sends secondExcludedSlot
        // through, because homeWon differs from being at home. The user at home with 3 sends the
        // user's own slot through.
        const jint through = homeWon != (s->userAtHome != 0) ? s->secondExcludedSlot : s->userCompetitionSlot;
        if (list->inBounds(s->userFixture)) {
            (*list)[s->userFixture] = static_cast<runtime::jshort>(teamAt(s->competitionTeams, through));
        } else {
            runtime::log("playPairRound: the user's pairing %d has no place", s->userFixture);
        }
    } else if (kind != 2) {
        // Round 2 never reaches pairCupRound.
        pairCupRound();
    }
    const runtime::IntArray* const sizes = s->leagueSizes;
    // topSize is -1 when leagueSizes has no entry for the top division.
    const jint topSize = sizes != nullptr && sizes->inBounds(top) ? (*sizes)[top] : -1;
    if (kind == 2 || (kind == 1 && limitEntry(s, kLimitsPerLeague * top + 2) == topSize)) {
        completeCupClubs(s, top, winnersTable(s, kind));
    }
    if (storeResults) {
        seasonScreenServices().storeRoundFixtures(kNationalCupEvent, 1, kind);
    }
}

} // namespace game::season
