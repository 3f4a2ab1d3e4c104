// The rounds, searches and draws of the competitions (see CompetitionFixtures.h).
#include "game/season/CompetitionFixtures.h"

#include <algorithm>
#include <array>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/ClubServices.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// A round in roundFixtures is 16 fixtures of four bytes each, 64 bytes in all; byte 0 holds the
// home side's position in the working set and byte 1 the away side's, and setFixture writes only
// those two.
constexpr jint kFixtures = 16;
constexpr jint kFixtureBytes = 4;
constexpr jint kRoundBytes = kFixtures * kFixtureBytes;
// findUserFixture compares only the low six bits of a fixture byte, which covers the 32 positions.
constexpr jint kPositionMask = 63;
constexpr runtime::jbyte kEmpty = -1;
constexpr jint kSlots = 32;
constexpr jint kGroupSize = 4;
constexpr jint kGroups = 8;
constexpr jint kLastGroupStage = 2;
constexpr jint kFirstKnockoutStage = 3;
constexpr jint kFinalStage = 6;
// Stored in a jshort this reads as -1, so a league that cannot be ranked leaves a list of -1
// entries.
constexpr jint kNoClub = 65535;
// A ranked entry packs the club in its low ten bits and its rank above them: club 300 ranked 2
// reads 300 | 2 << 10 = 2348.
constexpr jint kClubBits = 10;
constexpr jint kClubMask = (1 << kClubBits) - 1;
constexpr jint kNationalCup = 2;
constexpr jint kContinental = 3;
constexpr jint kLastCupStage = 9;
constexpr jint kLastContinentalStage = 11;
constexpr jint kContinentalKnockoutStage = 5;
constexpr jint kNationalCupReached = 1;
constexpr jint kContinentalReached = 2;
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kSingleDivisionOffset = 5;
constexpr jint kToArray = 0;
constexpr jint kToTable = 1;
constexpr jint kCupListLength = 16;
constexpr jint kContinentalRow = 8;
// The cupResults entry that holds the continental cup's holder, put first in the draw's field.
constexpr jint kHolderEntry = 128;
// The continental draw: places per top league (leagues 0, 2, ..., 10), the leagues whose
// champions open pot 1, and the pots.
constexpr std::array<jint, 6> kQuotas{6, 5, 6, 5, 5, 5};
// Pot 1 starts with the first-listed clubs of leagues 0, 2, 4, 6 and 8, and the draw fills its
// other three places by strength.
constexpr jint kChampionLeagues = 5;
constexpr jint kPotSize = 8;
constexpr jint kPots = 4;
// The national-cup list of a country: the first division's top clubs, random ones of it and the
// second division's top two.
constexpr jint kListTopClubs = 8;
constexpr jint kListRandomClubs = 6;
constexpr jint kListSecondDivisionClubs = 2;
constexpr jint kSingleDivisionListSlot = 5;
// The cup bracket's blocks in finishing order: the winner, the final, the semi-finals, the
// quarter-finals, the first round (first and last slot of each), and how many of the clubs
// already collected each block may repeat.
constexpr std::array<jint, 10> stageRanges{30, 30, 28, 29, 24, 27, 16, 23, 0, 15};
// Read two at a time, stageRanges gives blocks of 1, 2, 4, 8 and 16 bracket slots; each block
// holds the clubs collected from the blocks before plus the ones it eliminated, so the count to
// check doubles.
constexpr std::array<jint, 5> stageCheckCounts{0, 1, 2, 4, 8};

// Two-division leagues share a row in pairs, 6 and 7 giving row 3; single-division leagues from 10
// on map one to one, 12 giving row 7.
jint cupRowOf(const jint league) {
    return league < kTwoDivisionLeagues ? league / 2 : league - kSingleDivisionOffset;
}

// Null unless holds accepts a whole 64-byte round from the array's start, so callers check only
// for null.
runtime::ByteArray* fixtures() {
    runtime::ByteArray* const round = statics()->roundFixtures;
    return holds(round, 0, kRoundBytes) ? round : nullptr;
}

// roundFixtures kept in roundResultsBackup (made on first use).
void backUpFixtures(GameStatics* const s) {
    // The searches below write scratch fixtures into roundFixtures; backing up first and restoring
    // after keeps the open competition's round as it was.
    if (s->roundResultsBackup == nullptr) {
        s->roundResultsBackup = runtime::newByteArray(kRoundBytes);
    }
    runtime::ByteArray* const round = fixtures();
    if (round != nullptr) {
        std::copy_n(round->data(), kRoundBytes, s->roundResultsBackup->data());
    }
}

void restoreFixtures(GameStatics* const s) {
    runtime::ByteArray* const round = fixtures();
    if (round != nullptr && s->roundResultsBackup != nullptr) {
        std::copy_n(s->roundResultsBackup->data(), kRoundBytes, round->data());
    }
}

// All four bytes of every fixture become -1, so places a round does not set read as empty.
void clearFixtures(runtime::ByteArray* const round) {
    std::fill_n(round->data(), kRoundBytes, kEmpty);
}

void setFixture(runtime::ByteArray* const round, const jint i, const jint home, const jint away) {
    (*round)[i * kFixtureBytes] = static_cast<runtime::jbyte>(home);
    (*round)[i * kFixtureBytes + 1] = static_cast<runtime::jbyte>(away);
}

// Gives -1 for a missing list or an index outside it, the same value an empty place holds.
jint clubAt(const runtime::ShortArray* const clubs, const jint i) {
    return clubs != nullptr && clubs->inBounds(i) ? (*clubs)[i] : -1;
}

void setPair(runtime::ShortArray* const pair, const jint at, const jint first, const jint second) {
    if (!holds(pair, at, 2)) {
        runtime::log("competition pairs: no pair at %d", at);
        return;
    }
    (*pair)[at] = static_cast<runtime::jshort>(first);
    (*pair)[at + 1] = static_cast<runtime::jshort>(second);
}

// Made with 32 entries on first use and kept for later calls.
runtime::ShortArray* cupClubs(GameStatics* const s) {
    if (s->cupClubs == nullptr) {
        s->cupClubs = runtime::newShortArray(kSlots);
    }
    return s->cupClubs;
}

// The entry of cupRoundReached for a cup, read 0..255 (255: nothing reached yet).
jint reachedStage(const GameStatics* const s, const jint entry) {
    // The mask keeps 255 from reading as -1; callers add 1 for the next stage, and 256 lies past
    // every knock-out stage, so no bracket is searched.
    const runtime::ByteArray* const reached = s->cupRoundReached;
    return holds(reached, entry, 1) ? (*reached)[entry] & 0xFF : 0xFF;
}

// The group matchday's two fixtures of group g, both sides swapped on the return matchday.
void setGroupFixtures(runtime::ByteArray* const round, const jint g, const jint stage,
                      const jboolean returnLeg) {
    // The six matchdays give pairings m = 0, 1, 2, 2, 1, 0, and the return flag swaps sides, so
    // each pairing is played once each way round. From the group's first slot, m = 0 plays 0-1 and
    // 2-3, m = 1 plays 0-2 and 1-3, m = 2 plays 0-3 and 1-2.
    jint m = 2 * stage + (returnLeg ? 1 : 0);
    if (m >= 3) {
        m = 5 - m;
    }
    const jint base = kGroupSize * g;
    const jint pairs[2][2] = {{base, base + m + 1}, {base + (4 - m) / 2, base + 3 - m / 2}};
    for (jint k = 0; k < 2; ++k) {
        const jint home = returnLeg ? pairs[k][1] : pairs[k][0];
        const jint away = returnLeg ? pairs[k][0] : pairs[k][1];
        // Group g fills fixture places 2g and 2g + 1, so eight groups fill all 16.
        setFixture(round, 2 * g + k, home, away);
    }
}

// The user's opponent and venue from the first of count fixtures that holds the user; a
// knock-out fixture lists the return leg's venue, so its home side plays at home only then.
void takeUserFixture(GameStatics* const s, const runtime::ByteArray* const round, const jint count,
                     const bool knockout) {
    // A user outside the competition (slot -1) leaves opponent and venue as they were.
    const jint user = s->userCompetitionSlot;
    if (user < 0) {
        return;
    }
    for (jint i = 0; i < count && i < kFixtures; ++i) {
        const jint home = (*round)[i * kFixtureBytes];
        const jint away = (*round)[i * kFixtureBytes + 1];
        if (home != user && away != user) {
            continue;
        }
        s->userOpponentSlot = home == user ? away : home;
        const bool listedHome = home == user;
        // Example: in a knock-out fixture listing 5 at home against the user's 9, the user is at
        // home on the first leg (listedHome false equals cupSecondLeg 0 read as false) and away on
        // the second.
        s->userAtHome = (knockout ? listedHome == (s->cupSecondLeg != 0) : listedHome) ? 1 : 0;
        return;
    }
}

bool contains(std::span<const jint> list, const jint value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Sets userFixture to the index of the first fixture holding the user, or -1, and returns it; with
// no slot in the competition it returns userClubLevel.
jint findUserFixture() {
    GameStatics* const s = statics();
    s->userFixture = -1;
    const jint user = s->userCompetitionSlot;
    if (user == -1) {
        return s->userClubLevel;
    }
    const runtime::ByteArray* const round = fixtures();
    for (jint i = 0; round != nullptr && i < kFixtures; ++i) {
        if (((*round)[i * kFixtureBytes] & kPositionMask) == user ||
            ((*round)[i * kFixtureBytes + 1] & kPositionMask) == user) {
            s->userFixture = i;
            break;
        }
    }
    return s->userFixture;
}

// Takes the first index below both count and the list length whose club is the user's; later
// duplicates are never reached.
void findClubPosition(const jint count, const runtime::ShortArray* const list) {
    GameStatics* const s = statics();
    s->userCompetitionSlot = -1;
    for (jint i = 0; list != nullptr && i < count && i < list->length; ++i) {
        if ((*list)[i] == s->userTeam) {
            s->userCompetitionSlot = i;
            return;
        }
    }
}

// Zeroes the standings fields from kGoalDifference through kGoals for both slots, so a tie's
// aggregate starts from nothing; a slot without a row is skipped.
void resetTieGoals(const jint a, const jint b) {
    for (const jint slot : {a, b}) {
        runtime::ByteArray* const row = standingsRow(slot);
        if (row == nullptr) {
            continue;
        }
        for (jint k = standings::kGoalDifference; k <= standings::kGoals; ++k) {
            (*row)[k] = 0;
        }
    }
}

// The loop stops at the first place with no club, and rates at most 32 places.
void updateCompetitionStrengths() {
    GameStatics* const s = statics();
    for (jint i = 0; i < s->competitionSize && i < kSlots; ++i) {
        const jint club = clubAt(s->competitionTeams, i);
        if (club == -1) {
            return;
        }
        runtime::ByteArray* const row = standingsRow(i);
        if (row != nullptr) {
            (*row)[standings::kRating] = static_cast<runtime::jbyte>(clubServices().getTeamStrength(club, 1));
        }
    }
}

// Both work arrays are made with 32 entries once and reused, so each call overwrites the ranking
// the last one returned.
runtime::ShortArray* rankLeagueClubs(const jint league) {
    GameStatics* const s = statics();
    if (s->leagueRanking == nullptr) {
        s->leagueRanking = runtime::newShortArray(kSlots);
    }
    if (s->leagueStrengths == nullptr) {
        s->leagueStrengths = runtime::newByteArray(kSlots);
    }
    runtime::ShortArray* const ranking = s->leagueRanking;
    std::fill_n(ranking->data(), ranking->length, static_cast<runtime::jshort>(kNoClub));
    const runtime::IntArray* const sizes = s->leagueSizes;
    if (sizes == nullptr || !sizes->inBounds(league)) {
        runtime::log("rankLeagueClubs: no league %d", league);
        return ranking;
    }
    copyLeagueTeams(ranking, league, 0);
    const jint n = std::min((*sizes)[league], kSlots);
    for (jint i = 0; i < n; ++i) {
        (*s->leagueStrengths)[i] =
            static_cast<runtime::jbyte>(clubServices().getTeamStrength((*ranking)[i] & 0xFFFF, 0));
    }
    // The rank is 1 plus the count of clubs strictly stronger, so equal strengths share a rank:
    // strengths 70, 80, 70 give ranks 2, 1, 2.
    for (jint i = 0; i < n; ++i) {
        const jint strength = (*s->leagueStrengths)[i];
        jint rank = 1;
        for (jint j = 0; j < n; ++j) {
            rank += (*s->leagueStrengths)[j] > strength ? 1 : 0;
        }
        (*ranking)[i] = static_cast<runtime::jshort>(((*ranking)[i] & kClubMask) | (rank << kClubBits));
    }
    return ranking;
}

// Pairs the cup's clubs first against last by place in cupClubs and records the user's pair in
// cupRoundPairsB; the round is restored after, so only that pair outlasts the call.
void pairCupRound() {
    GameStatics* const s = statics();
    runtime::ShortArray* const clubs = cupClubs(s);
    runtime::ByteArray* const round = fixtures();
    if (round == nullptr) {
        runtime::log("pairCupRound: no round fixtures");
        return;
    }
    backUpFixtures(s);
    // findClubPosition below overwrites the user's slot; findNextOpponent puts savedHomeIndex back
    // afterwards, also when the user is not in the list and the slot is left at -1.
    s->savedHomeIndex = s->userCompetitionSlot;
    const jint count = std::min(s->cupClubCount, kSlots);
    findClubPosition(count, clubs);
    const jint user = s->userCompetitionSlot;
    if (user == -1) {
        return;
    }
    clearFixtures(round);
    for (jint i = 0; i < count / 2; ++i) {
        setFixture(round, i, i, count - 1 - i);
    }
    // With 16 clubs the user at place 3 meets place 12, the fixture written at index 3.
    const jint partner = count - 1 - user;
    setPair(s->cupRoundPairsB, 0, (*clubs)[user], (*clubs)[partner]);
    restoreFixtures(s);
}

// Searches the bracket block of a knock-out stage for the user's pair and writes user and opponent
// clubs into cupRoundPairsA, or into cupRoundPairsB when toCupPair is set; the user's slot and the
// round are both put back at the end.
void findBracketOpponent(const jint stage, const jboolean toCupPair, const runtime::ShortArray* const clubs) {
    GameStatics* const s = statics();
    runtime::ByteArray* const round = fixtures();
    if (round == nullptr) {
        runtime::log("findBracketOpponent: no round fixtures");
        return;
    }
    backUpFixtures(s);
    const jint savedSlot = s->userCompetitionSlot;
    findClubPosition(kSlots, clubs);
    const jint user = s->userCompetitionSlot;
    jint opponent = 0;
    const runtime::ByteArray* const starts = s->cupRoundStart;
    const runtime::ByteArray* const bracket = s->cupBracket;
    // Only the knock-out stages have pairs in the bracket; a cup not yet drawn (its reached
    // stage still 255) finds none.
    if (stage >= kFirstKnockoutStage && stage <= kFinalStage &&
        holds(starts, stage - kFirstKnockoutStage, 1)) {
        // Stage 3 has eight pairs, halving down to one at stage 6; cupRoundStart gives each
        // stage's first bracket slot.
        const jint pairs = 1 << (kFinalStage - stage);
        const jint from = (*starts)[stage - kFirstKnockoutStage];
        for (jint i = 0; i < pairs && holds(bracket, from + 2 * i, 2); ++i) {
            const jint a = (*bracket)[from + 2 * i];
            const jint b = (*bracket)[from + 2 * i + 1];
            setFixture(round, i, a, b);
            if (user != -1 && (a == user || b == user)) {
                opponent = a == user ? b : a;
                break;
            }
        }
    }
    const jint userClub = s->userTeam;
    const jint opponentClub = clubAt(clubs, opponent);
    if (!toCupPair) {
        setPair(s->cupRoundPairsA, 0, userClub, opponentClub);
    } else if (stage == kFirstKnockoutStage && s->userClubLevel >= s->competitionSize / 2) {
        setPair(s->cupRoundPairsB, 0, opponentClub, userClub);
    } else {
        setPair(s->cupRoundPairsB, 0, userClub, opponentClub);
    }
    restoreFixtures(s);
    s->userCompetitionSlot = savedSlot;
}

// Slot 13 is group 3, place 1; the rank is one plus the index where that place appears in the
// group's sorted order, and the rank keeps its old value if the place is not found.
void findUserGroupRank() {
    GameStatics* const s = statics();
    const jint user = s->userCompetitionSlot;
    if (user < 0) {
        return;
    }
    s->userGroup = user / kGroupSize;
    const runtime::ByteArray* const order = sortStandings(kGroupSize, s->userGroup, 0);
    for (jint i = 0; i < kGroupSize; ++i) {
        if ((*order)[i] == user % kGroupSize) {
            s->userGroupRank = i + 1;
            return;
        }
    }
}

// Passes cupClubs to copyLayoutRow with direction 1, as the list builders below do after building
// a list; the stage-3 search runs only when every qualificationFlags entry is set.
void prepareGroupOpponent(const jint league) {
    GameStatics* const s = statics();
    runtime::ShortArray* const clubs = cupClubs(s);
    copyLayoutRow(clubs, cupRowOf(league), kToTable);
    if (std::all_of(std::begin(s->qualificationFlags), std::end(s->qualificationFlags),
                    [](const jboolean flag) { return flag != 0; })) {
        findClubPosition(kCupListLength, clubs);
        findBracketOpponent(kFirstKnockoutStage, 1, clubs);
    }
}

// competitionType (2 the national cup, 3 the continental), playedStep and competitionStep decide
// which search finds the user's next pairing; the round is backed up first and restored last, so
// roundFixtures ends as it began.
void findNextOpponent() {
    GameStatics* const s = statics();
    backUpFixtures(s);
    const jint kind = s->competitionType;
    const jint stage = s->playedStep;
    const jint r = s->competitionStep;
    const jint league = s->userLeague;
    if (kind == kNationalCup && stage >= 0 && stage <= kLastCupStage && s->cupEntryFlag) {
        // For leagues below 6 at step 2, and the others at step 1, the country's cup list is
        // loaded into cupClubs and the stage-3 bracket searched.
        if ((r == 2 && league < 6) || (r == 1 && league >= 6)) {
            runtime::ShortArray* const clubs = cupClubs(s);
            copyLayoutRow(clubs, cupRowOf(league), kToArray);
            findBracketOpponent(kFirstKnockoutStage, 1, clubs);
        } else if (s->cupSecondLeg) {
            findBracketOpponent(reachedStage(s, kNationalCupReached) + 1, 1, s->competitionTeams);
        } else if (r == 0 || (r == 1 && (league & ~1) < 5)) {
            pairCupRound();
            // The search leaves the user's place in the draw; the open competition's comes back.
            s->userCompetitionSlot = s->savedHomeIndex;
        }
    } else if (kind == kContinental && stage >= 0 && stage <= kLastContinentalStage && s->userInCup) {
        // The first knock-out stage fills cupRoundPairsA; a second leg searches one stage past the
        // reached one, and an earlier stage only ranks the user in the group.
        if (stage == kContinentalKnockoutStage) {
            findBracketOpponent(kFirstKnockoutStage, 0, s->competitionTeams);
        } else if (s->cupSecondLeg) {
            findBracketOpponent(reachedStage(s, kContinentalReached) + 1, 0, s->competitionTeams);
        } else if (stage < kContinentalKnockoutStage) {
            findUserGroupRank();
        }
    }
    restoreFixtures(s);
}

// Stages 0-2 become group matchdays and 3-6 come from the cup bracket; any other stage leaves all
// 16 fixtures empty. userFixture is set last.
void buildRoundFixtures() {
    GameStatics* const s = statics();
    s->resultCount = 0;
    runtime::ByteArray* const round = fixtures();
    if (round == nullptr) {
        runtime::log("buildRoundFixtures: no round fixtures");
        return;
    }
    clearFixtures(round);
    const jint stage = s->competitionRound;
    if (stage >= 0 && stage <= kLastGroupStage) {
        // 32 clubs make eight groups and 16 fixtures; a field of 16 makes four groups and 8.
        const jint groups = std::min(s->competitionSize / kGroupSize, kGroups);
        for (jint g = 0; g < groups; ++g) {
            setGroupFixtures(round, g, stage, s->cupReturnLeg);
        }
        takeUserFixture(s, round, s->competitionSize / 2, false);
    } else if (stage >= kFirstKnockoutStage && stage <= kFinalStage) {
        const runtime::ByteArray* const starts = s->cupRoundStart;
        const runtime::ByteArray* const bracket = s->cupBracket;
        const jint pairs = 1 << (kFinalStage - stage);
        if (!holds(starts, stage - kFirstKnockoutStage, 1)) {
            runtime::log("buildRoundFixtures: no bracket block of stage %d", stage);
        } else {
            const jint from = (*starts)[stage - kFirstKnockoutStage];
            for (jint i = 0; i < pairs && holds(bracket, from + 2 * i, 2); ++i) {
                // The second club of each bracket pair is listed at home, which takeUserFixture
                // reads as the return leg's venue.
                setFixture(round, i, (*bracket)[from + 2 * i + 1], (*bracket)[from + 2 * i]);
            }
            takeUserFixture(s, round, pairs, true);
        }
    }
    findUserFixture();
}

// Keeps the highest values, best first, of candidates not among the first excludedCount entries of
// excluded, then appends the kept ids there; the number kept is the length of the shorter of the
// two best arrays.
void insertTopN(std::span<jint> excluded, std::span<const jint> candidates, std::span<jint> bestValues,
                std::span<const jint> values, std::span<jint> bestIds, const jint excludedCount) {
    const std::size_t kept = std::min(bestValues.size(), bestIds.size());
    // Cleared below any strength, so that every candidate finds a place while one is free.
    std::fill(bestValues.begin(), bestValues.end(), -1);
    std::fill(bestIds.begin(), bestIds.end(), -1);
    const auto skipped = excluded.first(static_cast<std::size_t>(excludedCount));
    for (std::size_t c = 0; c < candidates.size() && c < values.size(); ++c) {
        if (contains(skipped, candidates[c])) {
            continue;
        }
        // Moves left only past strictly lower values, so on equal values the earlier candidate
        // stays ahead; three places fed 50, 70, 60 end as 70, 60, 50.
        std::size_t at = kept;
        while (at > 0 && bestValues[at - 1] < values[c]) {
            --at;
        }
        // A candidate that beats no kept value is dropped; one valued -1 never beats the fill.
        if (at == kept) {
            continue;
        }
        for (std::size_t j = kept - 1; j > at; --j) {
            bestValues[j] = bestValues[j - 1];
            bestIds[j] = bestIds[j - 1];
        }
        bestValues[at] = values[c];
        bestIds[at] = candidates[c];
    }
    // Ids are appended only while excluded has room, and places left unfilled are copied as -1.
    for (std::size_t j = 0; j < kept && static_cast<std::size_t>(excludedCount) + j < excluded.size(); ++j) {
        excluded[static_cast<std::size_t>(excludedCount) + j] = bestIds[j];
    }
}

// Fills the 32 continental places with the holder and the top leagues' clubs, sorts them into four
// pots of eight by strength, deals eight groups of four with one club per pot, and stores them in
// layout row 8.
void drawContinentalGroups(runtime::ShortArray* const list) {
    GameStatics* const s = statics();
    const runtime::ShortArray* const results = s->cupResults;
    if (list == nullptr || !holds(results, kHolderEntry, 1)) {
        runtime::log("drawContinentalGroups: no holder or work list");
        return;
    }
    // 1. The holder, then the top leagues' clubs by quota.
    std::array<jint, kSlots> clubs{};
    clubs.fill(-1);
    const jint holder = (*results)[kHolderEntry] & 0xFFFF;
    clubs[0] = holder;
    jint taken = 1;
    const jint holderCountry = countryOfTeam(holder);
    for (jint k = 0; k < static_cast<jint>(kQuotas.size()); ++k) {
        const jint league = 2 * k;
        // Quotas sum to 32, and the holder's country gives up one place to make room for the
        // holder: a holder of country 2 leaves league 4 five places.
        const jint quota = kQuotas[static_cast<std::size_t>(k)] - (holderCountry == k ? 1 : 0);
        copyLeagueTeams(list, league, 0);
        const runtime::IntArray* const sizes = s->leagueSizes;
        const jint size =
            sizes != nullptr && sizes->inBounds(league) ? std::min((*sizes)[league], list->length) : 0;
        for (jint i = 0, got = 0; i < size && got < quota && taken < kSlots; ++i) {
            const jint club = (*list)[i] & 0xFFFF;
            if (club != holder) {
                clubs[static_cast<std::size_t>(taken++)] = club;
                ++got;
            }
        }
    }
    if (taken < kSlots) {
        runtime::log("drawContinentalGroups: only %d clubs qualified", taken);
    }
    // 2. Four pots by strength: the five champions and the three strongest others, then eights.
    std::array<jint, kSlots> strengths{};
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        // Empty places are valued -1, so insertTopN never picks them.
        strengths[i] = clubs[i] < 0 ? -1 : clubServices().getTeamStrength(clubs[i], 0);
    }
    std::array<jint, kSlots> pots{};
    pots.fill(-1);
    for (jint l = 0; l < kChampionLeagues; ++l) {
        copyLeagueTeams(list, 2 * l, 0);
        pots[static_cast<std::size_t>(l)] = (*list)[0] & 0xFFFF;
    }
    std::array<jint, kPotSize> bestValues{};
    std::array<jint, kPotSize> bestIds{};
    // The first call keeps three ids for pot places 5-7; each later call keeps eight for the next
    // pot, skipping every club already potted.
    insertTopN(pots, clubs, bestValues, strengths,
               std::span<jint>(bestIds).first(kPotSize - kChampionLeagues), kChampionLeagues);
    for (jint pot = 1; pot < kPots; ++pot) {
        insertTopN(pots, clubs, bestValues, strengths, bestIds, pot * kPotSize);
    }
    // 3. Pot 1 seeds the groups; pots 2 and 4 are dealt from group 7 down, pot 3 from group 0 up,
    // each group taking the first club of the pot not taken and not of its seed's country (the
    // first not taken when the pot has no other).
    std::array<jint, kSlots> groups{};
    std::array<bool, kSlots> used{};
    for (jint g = 0; g < kGroups; ++g) {
        groups[static_cast<std::size_t>(g * kGroupSize)] = pots[static_cast<std::size_t>(g)];
        used[static_cast<std::size_t>(g)] = true;
    }
    // Pot indexes 1 and 3 go from group 7 down, and index 2 from group 0 up; each pot's eight
    // clubs serve the eight groups one each, so an unused club is always left and pick never stays
    // -1.
    for (jint pot = 1; pot < kPots; ++pot) {
        const bool down = pot != 2;
        for (jint n = 0; n < kGroups; ++n) {
            const jint g = down ? kGroups - 1 - n : n;
            const jint seedCountry = countryOfTeam(groups[static_cast<std::size_t>(g * kGroupSize)]);
            jint pick = -1;
            jint fallback = -1;
            for (jint i = pot * kPotSize; i < (pot + 1) * kPotSize; ++i) {
                if (used[static_cast<std::size_t>(i)]) {
                    continue;
                }
                fallback = fallback < 0 ? i : fallback;
                if (countryOfTeam(pots[static_cast<std::size_t>(i)]) != seedCountry) {
                    pick = i;
                    break;
                }
            }
            pick = pick < 0 ? fallback : pick;
            used[static_cast<std::size_t>(pick)] = true;
            // Group g holds its seed at 4g and the club of pot index p at 4g + p.
            groups[static_cast<std::size_t>(g * kGroupSize + pot)] = pots[static_cast<std::size_t>(pick)];
        }
    }
    // 4. Group after group into layout row 8.
    runtime::ShortArray* const row = runtime::newShortArray(kSlots);
    for (jint i = 0; i < kSlots; ++i) {
        (*row)[i] = static_cast<runtime::jshort>(groups[static_cast<std::size_t>(i)]);
    }
    copyLayoutRow(row, kContinentalRow, kToTable);
}

// Builds the 16-club cup list of country slot and stores it in layout row slot; from slot 5 on,
// the country has one division and its league's list (slot 6 takes league 11) is stored as it is.
void setupCompetitionList(runtime::ShortArray* const list, const jint slot) {
    GameStatics* const s = statics();
    const runtime::IntArray* const sizes = s->leagueSizes;
    if (list == nullptr || sizes == nullptr) {
        runtime::log("setupCompetitionList: no work list or league sizes");
        return;
    }
    if (slot >= kSingleDivisionListSlot) {
        copyLeagueTeams(list, slot + kSingleDivisionOffset, 0);
        copyLayoutRow(list, slot, kToTable);
        return;
    }
    const jint first = 2 * slot;
    if (!sizes->inBounds(first + 1) || list->length < kCupListLength) {
        runtime::log("setupCompetitionList: no leagues for list %d", slot);
        return;
    }
    std::array<jint, kCupListLength> entries{};
    copyLeagueTeams(list, first, 0);
    const jint size = std::min((*sizes)[first], list->length);
    for (jint i = 0; i < kListTopClubs; ++i) {
        entries[static_cast<std::size_t>(i)] = (*list)[i];
    }
    // Further clubs of the first division, drawn from its slice: a club by its place in the
    // league (the league's clubs are not numbered in a row once promotion has moved them).
    for (jint i = kListTopClubs; i < kListTopClubs + kListRandomClubs; ++i) {
        const auto chosen = std::span<const jint>(entries).first(static_cast<std::size_t>(i));
        // Counting the clubs not yet chosen first keeps the draw loop below from running forever
        // when none is left.
        jint free = 0;
        for (jint k = 0; k < size; ++k) {
            free += contains(chosen, (*list)[k]) ? 0 : 1;
        }
        if (free == 0) {
            runtime::log("setupCompetitionList: league %d has no club left for list %d", first, slot);
            entries[static_cast<std::size_t>(i)] = -1;
            continue;
        }
        jint club = 0;
        do {
            // A draw that lands on a club already chosen is repeated.
            club = (*list)[randomRange(0, size - 1)];
        } while (contains(chosen, club));
        entries[static_cast<std::size_t>(i)] = club;
    }
    copyLeagueTeams(list, first + 1, 0);
    // The last two places take the first two clubs of the second division's list.
    for (jint i = 0; i < kListSecondDivisionClubs; ++i) {
        entries[static_cast<std::size_t>(kListTopClubs + kListRandomClubs + i)] = (*list)[i];
    }
    for (jint i = 0; i < kCupListLength; ++i) {
        (*list)[i] = static_cast<runtime::jshort>(entries[static_cast<std::size_t>(i)]);
    }
    copyLayoutRow(list, slot, kToTable);
}

// Writes up to 16 bracket clubs into cupResults from o on, in finishing order: winner, runner-up,
// the two semi-final losers, the four quarter-final losers, then the eight first-round losers.
void collectGroupClubs(const jint o) {
    GameStatics* const s = statics();
    runtime::ShortArray* const results = s->cupResults;
    const runtime::ByteArray* const bracket = s->cupBracket;
    if (!holds(results, o, kCupListLength) || !holds(bracket, 0, kSlots)) {
        runtime::log("collectGroupClubs: no room at %d", o);
        return;
    }
    std::fill_n(results->data() + o, kCupListLength, static_cast<runtime::jshort>(-1));
    jint n = 0;
    for (std::size_t b = 0; b < stageCheckCounts.size(); ++b) {
        // The final's two slots hold the winner, already collected, and the runner-up, who is
        // added; in the same way the semi-final block checks the two collected finalists.
        for (jint slot = stageRanges[2 * b]; slot <= stageRanges[2 * b + 1] && n < kCupListLength; ++slot) {
            // Bracket bytes are positions in competitionTeams; a negative byte marks an empty slot
            // and is skipped.
            const jint position = (*bracket)[slot];
            if (position < 0) {
                continue;
            }
            const jint club = clubAt(s->competitionTeams, position);
            bool repeated = false;
            for (jint k = 0; k < stageCheckCounts[b]; ++k) {
                repeated = repeated || (*results)[o + k] == club;
            }
            if (!repeated) {
                (*results)[o + n++] = static_cast<runtime::jshort>(club);
            }
        }
    }
}

} // namespace game::season
