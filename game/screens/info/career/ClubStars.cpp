// The clubs' stars and the season verdict (see ClubStars.h).
#include "game/screens/info/career/ClubStars.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/LeagueTables.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"

namespace game::info {

using season::leagueOfTeam;
using season::rankLeagueClubs;

namespace {
// Leagues below 10 come in pairs: the even one is a top division and the odd one is its second
// division. Leagues 10 and up have a single division.
constexpr jint kTwoDivisionLeagues = 10;
// A club absent from the ranking gets rank 32. That rank is past every band of starsForRank, so it
// always earns 1 star.
constexpr jint kMissingRank = 32;
// A ranking entry packs the club into its low 10 bits and the rank into the bits above. For
// example, 0x0C05 is club 5 at rank 3.
constexpr jint kClubMask = 0x3FF;
constexpr jint kRankShift = 10;
constexpr jint kLastPlaces = 3;
constexpr jint kResultEntries = 4;
// The season results of a competition won: a cup's final (one past the final's stage) and the
// country pair's match (entry 3).
constexpr jint kFinalWon = 7;
constexpr jint kPairResult = 3;
constexpr jint kPairWon = 1;

GameStatics* s() {
    return statics();
}

bool isSecondDivision(const jint league) {
    return league < kTwoDivisionLeagues && league % 2 == 1;
}

// The club's 1-based strength rank in a ranking of its league; 32 when the ranking does not hold it.
jint rankIn(const runtime::ShortArray* const ranking, const jint club) {
    for (jint i = 0; ranking != nullptr && i < ranking->length; ++i) {
        // The entry is masked to 16 bits because the short is signed, so a high rank would
        // otherwise read as negative. An entry of 0xFFFF marks an empty slot and is skipped.
        const jint entry = (*ranking)[i] & 0xFFFF;
        if (entry != 0xFFFF && (entry & kClubMask) == club) {
            return entry >> kRankShift;
        }
    }
    return kMissingRank;
}

jint leagueValue(const runtime::IntArray* const values, const jint league) {
    return values != nullptr && values->inBounds(league) ? (*values)[league] : 0;
}

// The stars of a club of the league, ranked as ranking (rankLeagueClubs of the league) says.
jint starsOf(const jint league, const jint club, const runtime::ShortArray* const ranking) {
    // The first club number of the league's last three places. For example, a start of 40 and a
    // size of 18 give 55, so clubs 55, 56 and 57 are marked.
    const jint lastPlaces =
        leagueValue(s()->leagueStarts, league) + leagueValue(s()->leagueSizes, league) - kLastPlaces;
    return starsForRank(league, rankIn(ranking, club), club >= lastPlaces ? 1 : 0);
}
} // namespace

jint starsForRank(const jint league, const jint rank, const jboolean inLastPlaces) {
    // Second divisions top out at 4 stars and never lose stars for the last places.
    if (isSecondDivision(league)) {
        return rank < 7 ? 4 : rank < 10 ? 3 : rank < 15 ? 2 : 1;
    }
    const jint stars = rank < 4 ? 5 : rank < 7 ? 4 : rank < 10 ? 3 : rank < 15 ? 2 : 1;
    // Halving keeps the upper half. 5 becomes 3, 4 becomes 2 and 3 becomes 2, while 2 and 1 stay
    // as they are.
    return inLastPlaces && stars > 2 ? stars - stars / 2 : stars;
}

jint getClubStars(const jint club) {
    const jint league = leagueOfTeam(club);
    return starsOf(league, club, rankLeagueClubs(league));
}

void fillClubStars() {
    GameStatics* const b = s();
    const runtime::ShortArray* const order = b->leagueTeamOrder;
    if (order == nullptr) {
        runtime::log("computeAllClubStars: no league order");
        return;
    }
    const jint clubs = order->length;
    // The array is reallocated only when it is too short. A longer array is reused, and its slots
    // past `clubs` keep their old values.
    if (b->clubStars == nullptr || b->clubStars->length < clubs) {
        b->clubStars = runtime::newByteArray(clubs);
    }
    // A league is ranked once for its run of clubs, not once a club: the ranking weighs every
    // club of the league, and nothing changes between two clubs.
    jint rankedLeague = -1;
    for (jint club = 0; club < clubs; ++club) {
        const jint league = leagueOfTeam(club);
        if (league != rankedLeague) {
            rankLeagueClubs(league);
            rankedLeague = league;
        }
        const jint stars = starsOf(league, club, b->leagueRanking);
        (*b->clubStars)[club] = runtime::i2b(stars);
    }
}

void computeAllClubStars() {
    fillClubStars();
    GameStatics* const b = s();
    if (b->clubStars == nullptr) {
        return;
    }
    // Masked to 16 bits, so the no-club value 65535 stays out of range and is caught by isNoClub.
    const jint user = b->userTeam & 0xFFFF;
    b->userLeagueExpectation =
        club::isNoClub(b->userTeam) || !b->clubStars->inBounds(user) ? 0 : (*b->clubStars)[user];
}

jint seasonVerdictOf(const jint league, const jint rank, const jint position, const jint titles,
                     const jint leagueSize, const jint previous) {
    const jint size = leagueSize;
    jint verdict = previous;
    if (isSecondDivision(league)) {
        // A second division returns on the first matching rule, and titles never change its
        // verdict. For example, rank 3, size 18 and position 16 give 1, because 16 >= 15.
        if (rank < 6 && position >= size - 3) {
            return 1;
        }
        if (rank == 1 && position > 3) {
            return 2;
        }
        if (rank >= size - 6 && position <= 3) {
            return 3;
        }
        return verdict;
    }
    // The rules are tried in order and only the first match applies. Verdict 6 (a top-six club
    // finishing in the last three places) therefore wins over verdict 4 for the same position.
    if (rank >= 6 && position >= size - 3) {
        verdict = 6;
    } else if (rank == 1 && position > 6) {
        verdict = 5;
    } else if (position >= size - 3) {
        verdict = 4;
    } else if (position >= 7 && position <= 10 && rank >= size - 3) {
        verdict = 7;
    } else if (position >= 2 && position <= 6 && rank >= 10) {
        verdict = 8;
    }
    // Titles override the league verdict. A single title counts only for a club of strength rank 6
    // or lower, so rank 2 with one cup keeps its league verdict.
    if (rank >= 6 && titles == 1) {
        verdict = 9;
    } else if (titles == 2) {
        verdict = 10;
    } else if (titles >= 3) {
        verdict = 11;
    }
    return verdict;
}

jint seasonTitles(const jint league, const jint national, const jint continental, const jint pair) {
    // Byte 0 is the league position minus 1, so 0 means the league was won.
    return (league == 0 ? 1 : 0) + (national == kFinalWon ? 1 : 0) + (continental == kFinalWon ? 1 : 0) +
           (pair == kPairWon ? 1 : 0);
}

void setSeasonVerdict() {
    GameStatics* const b = s();
    const runtime::ByteArray* const results = b->cupStatus;
    // All four result bytes are read, so a shorter array leaves seasonVerdict as it was.
    if (results == nullptr || results->length < kResultEntries) {
        runtime::log("setSeasonVerdict: no season results");
        return;
    }
    const jint league = b->userLeague;
    const jint rank =
        club::isNoClub(b->userTeam) ? kMissingRank : rankIn(rankLeagueClubs(league), b->userTeam & 0xFFFF);
    // Byte 0 is zero-based, so this turns it into the 1-based position the verdict rules compare
    // with size - 3 and the other bounds.
    const jint position = (*results)[0] + 1;
    const jint titles = seasonTitles((*results)[0], (*results)[1], (*results)[2], (*results)[kPairResult]);
    b->seasonVerdict = seasonVerdictOf(league, rank, position, titles, leagueValue(b->leagueSizes, league),
                                       b->seasonVerdict);
}

} // namespace game::info
