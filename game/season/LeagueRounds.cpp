// League days and pairing rounds (see LeagueRounds.h).
#include "game/season/LeagueRounds.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/season/CompetitionDays.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/LeagueTables.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// A round's fixture table holds 16 fixtures of four bytes. This file writes bytes 0 and 1 (the two
// positions) and leaves bytes 2-3 at -1.
constexpr jint kFixtures = 16;
constexpr jint kFixtureBytes = 4;
constexpr jint kRoundBytes = kFixtures * kFixtureBytes;
constexpr jint kPositions = 32;
// This is the match side that prepareTeamSide fills with the user's opponent.
constexpr jint kOpponentSide = 1;
// Pairing rounds: leagues from here on have none; cupEntryLimits holds three entries a league.
constexpr jint kPairedLeagues = 16;
constexpr jint kLimitsPerLeague = 3;
constexpr jint kLastRoundClubs = 16;

// All 64 bytes become -1, so fixture slots past the ones made read as no match. Callers check
// holds before calling.
void clearRound(runtime::ByteArray* const round) {
    std::fill_n(round->data(), kRoundBytes, static_cast<runtime::jbyte>(-1));
}

// This reads userOpponentSlot, so it must run after a fixture loop has set it.
void prepareOpponentSide(const GameStatics* const s) {
    const runtime::ShortArray* const teams = s->competitionTeams;
    if (teams == nullptr || !teams->inBounds(s->userOpponentSlot)) {
        runtime::log("league round: no opponent at position %d", s->userOpponentSlot);
        return;
    }
    seasonScreenServices().prepareTeamSide(kOpponentSide, (*teams)[s->userOpponentSlot], 0);
}

// A missing table or index yields -1, so the caller's single negative test catches every absent
// entry.
jint byteEntry(const runtime::ByteArray* const bytes, const jint index) {
    return bytes != nullptr && bytes->inBounds(index) ? (*bytes)[index] : -1;
}

jint intEntry(const runtime::IntArray* const ints, const jint index) {
    return ints != nullptr && ints->inBounds(index) ? (*ints)[index] : -1;
}

// The first of positions 0 .. count - 1 that holds the user's club, or -1.
jint userPosition(const GameStatics* const s, const jint count) {
    const runtime::ShortArray* const teams = s->competitionTeams;
    for (jint i = 0; teams != nullptr && i < count && i < teams->length; ++i) {
        if ((*teams)[i] == s->userTeam) {
            return i;
        }
    }
    return -1;
}

// Appends entries from .. end - 1 of list to target from at on, as far as both reach; the new end.
jint append(runtime::ShortArray* const target, jint at, const runtime::ShortArray* const list,
            const jint from, const jint end) {
    // A negative start is raised to 0. The return value is the next free index of target, so calls
    // can chain. For example, append(clubs, 0, teams, 3, 10) fills clubs[0..6] and returns 7.
    for (jint i = std::max(from, 0); i < end && list != nullptr && i < list->length; ++i) {
        if (target == nullptr || !target->inBounds(at)) {
            runtime::log("setupPairRound: club %d of the round does not fit", at);
            return at;
        }
        (*target)[at++] = (*list)[i];
    }
    return at;
}

// Kind 0: the lower division's clubs from its entry limit on, kept in groupTableA.
jint layOutFirstRound(GameStatics* const s, const jint low, const jint a0, const jint lowSize) {
    runtime::ShortArray* const teams = s->competitionTeams;
    copyLeagueTeams(teams, low, 0);
    runtime::ShortArray* const clubs = s->groupTableA;
    for (jint i = std::max(a0, 0); i < lowSize && teams != nullptr && i < teams->length; ++i) {
        if ((*teams)[i] == s->userTeam) {
            s->userOpponentSlot = i - a0;
        }
    }
    const jint count = append(clubs, 0, teams, a0, lowSize);
    append(teams, 0, clubs, 0, count);
    return count;
}

// Kind 1: the top division from b1 on, the lower division's first a0 clubs and kind 0's winners
// (the first half of groupTableA), kept in groupTableB.
jint layOutSecondRound(GameStatics* const s, const jint top, const jint low, const jint a0, const jint b1,
                       const jint lowSize, const jint topSize) {
    // competitionTeams serves as scratch twice, first for the top division and then for the lower
    // one, before the assembled list is copied back over all 32 positions.
    runtime::ShortArray* const teams = s->competitionTeams;
    runtime::ShortArray* const clubs = s->groupTableB;
    copyLeagueTeams(teams, top, 0);
    jint at = append(clubs, 0, teams, b1, topSize);
    copyLeagueTeams(teams, low, 0);
    at = append(clubs, at, teams, 0, a0);
    append(clubs, at, s->groupTableA, 0, (lowSize - a0) / 2);
    // This is (topSize - b1) + a0 + (lowSize - a0) / 2. For example, topSize 18, b1 6, a0 4 and
    // lowSize 20 give 12 + 4 + 8 = 24.
    const jint count = (lowSize - a0) / 2 - b1 + topSize + a0;
    append(teams, 0, clubs, 0, kPositions);
    return count;
}

} // namespace

jint buildLeagueDayFixtures(const jint round, const jboolean prepareOpponent) {
    GameStatics* const s = statics();
    if (round == 0) {
        clearStandingsRows();
        updateCompetitionStrengths();
    }
    s->competitionRound = round;
    runtime::ByteArray* const fixtures = s->roundFixtures;
    if (!holds(fixtures, 0, kRoundBytes)) {
        runtime::log("buildLeagueDayFixtures: no round fixtures");
        return findUserFixture();
    }
    clearRound(fixtures);
    const jint rounds = s->scheduleRoundCount;
    const jint clubs = s->scheduleTeamCount;
    const runtime::ByteArray* const schedule = openLeagueSchedule();
    if (schedule == nullptr) {
        runtime::log("buildLeagueDayFixtures: no schedule of %d clubs and %d rounds", clubs, rounds);
        return findUserFixture();
    }
    // The sum is first taken modulo 2 x rounds, and the second half of the season then maps onto
    // the same columns. For example, with 17 rounds, currentRound 20 and round 0, the column is 20
    // % 17 = 3.
    const jint column = floorMod(s->currentRound + round, 2 * rounds) % rounds;
    const jint user = s->userCompetitionSlot;
    jint made = 0;
    // The walk also stops at the schedule's last row, so a schedule that lists too few pairs
    // cannot lead it past the table.
    for (jint i = 0; i < clubs && made < clubs / 2 && made < kFixtures; ++i) {
        // The schedule is row-major, with one row per club and one column per round.
        const jint e = (*schedule)[i * rounds + column];
        const jint other = e & kOpponentMask;
        // Each pair appears in both clubs' rows, so it is taken once, from the lower position. An
        // entry naming its own row is skipped too.
        if (other <= i) {
            continue;
        }
        (*fixtures)[made * kFixtureBytes] = static_cast<runtime::jbyte>(i);
        (*fixtures)[made * kFixtureBytes + 1] = static_cast<runtime::jbyte>(e);
        ++made;
        if (i == user) {
            s->userOpponentSlot = other;
            // A clear venue bit in the user's own row means the user plays at home.
            if ((e & kVenueBit) == 0) {
                s->userAtHome = 1;
            }
        } else if (other == user) {
            s->userOpponentSlot = i;
            // Here the row is the opponent's, so a set bit (opponent away) puts the user at home.
            if ((e & kVenueBit) != 0) {
                s->userAtHome = 1;
            }
        }
    }
    if (prepareOpponent) {
        prepareOpponentSide(s);
    }
    return findUserFixture();
}

void setupPairRound(const jint kind, const jboolean keepFixtures) {
    GameStatics* const s = statics();
    const jint league = s->userLeague;
    if (league < 0 || league >= kPairedLeagues) {
        return;
    }
    // Leagues pair as (0, 1), (2, 3) and so on, with the even league as the top division. For
    // example, league 5 gives top 4 and low 5.
    const jint top = (league & 1) == 0 ? league : league - 1;
    const jint low = top + 1;
    const jint topSize = intEntry(s->leagueSizes, top);
    const jint lowSize = intEntry(s->leagueSizes, low);
    // a0 is the lower league's first entry limit and b1 the top league's second. For example, low
    // 5 reads index 15 and top 4 reads index 13.
    const jint a0 = byteEntry(s->cupEntryLimits, kLimitsPerLeague * low);
    const jint b1 = byteEntry(s->cupEntryLimits, kLimitsPerLeague * top + 1);
    // A -1 from any missing table entry stops the set-up before anything is changed.
    if (topSize < 0 || lowSize < 0 || a0 < 0 || b1 < 0) {
        runtime::log("setupPairRound: league %d has no pair in the tables", league);
        return;
    }
    clearStandingsRows();
    s->competitionRound = kind;
    s->resultCount = 0;

    jint count = 0;
    jboolean userOut = 0;
    if (kind == 0) {
        count = layOutFirstRound(s, low, a0, lowSize);
        userOut = s->earlyCupFlag0;
    } else if (kind == 1) {
        count = layOutSecondRound(s, top, low, a0, b1, lowSize, topSize);
        userOut = s->earlyCupFlag1;
    } else {
        count = kLastRoundClubs;
        // Kind 2 takes the first sixteen clubs of groupTableB.
        append(s->competitionTeams, 0, s->groupTableB, 0, kLastRoundClubs);
        userOut = s->earlyCupFlag2;
    }
    if (count > kPositions) {
        // The tables of a round hold 32 positions and 16 fixtures; the sample layout never asks
        // for more.
        runtime::log("setupPairRound: a round of %d clubs is cut to %d", count, kPositions);
        count = kPositions;
    }
    // Negative sums are raised to 0.
    count = std::max(count, 0);
    s->competitionSize = count;
    // Only the round's own positions are searched: a club left over behind them (kind 0 keeps
    // the lower division's first clubs there) is not in the round.
    const jint h = userOut ? -1 : userPosition(s, count);
    s->userCompetitionSlot = h;
    // Fixture i pairs positions i and count - 1 - i, so a position in the upper half maps back.
    // For example, count 24 and h 20 give fixture 3. h = -1 gives -1.
    s->userFixture = h < count / 2 ? h : count - h - 1;
    updateCompetitionStrengths();
    if (keepFixtures) {
        return;
    }
    runtime::ByteArray* const fixtures = s->roundFixtures;
    if (!holds(fixtures, 0, kRoundBytes)) {
        runtime::log("setupPairRound: no round fixtures");
        return;
    }
    clearRound(fixtures);
    bool found = false;
    // Pairs run first against last. For example, count 24 gives (0, 23), (1, 22) .. (11, 12). With
    // an odd count the middle club has no fixture.
    for (jint i = 0; i < count / 2; ++i) {
        const jint partner = count - 1 - i;
        (*fixtures)[i * kFixtureBytes] = static_cast<runtime::jbyte>(i);
        (*fixtures)[i * kFixtureBytes + 1] = static_cast<runtime::jbyte>(partner);
        // When the user is out, the slots are cleared on each pass and found stays false, so no
        // opponent side is prepared.
        if (userOut) {
            s->userCompetitionSlot = -1;
            s->userOpponentSlot = -1;
        } else if (i == h) {
            s->userOpponentSlot = partner;
            // The lower position is the home side.
            s->userAtHome = 1;
            found = true;
        } else if (partner == h) {
            s->userOpponentSlot = i;
            s->userAtHome = 0;
            found = true;
        }
    }
    if (found) {
        prepareOpponentSide(s);
    }
}

} // namespace game::season
