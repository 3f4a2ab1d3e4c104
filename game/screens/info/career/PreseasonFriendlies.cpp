// The pre-season friendlies (see PreseasonFriendlies.h).
#include "game/screens/info/career/PreseasonFriendlies.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/services/ClubServices.h"
#include "game/season/LeagueTables.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"

namespace game::info {

namespace {
// Leagues below 10 pair a top division (even) with a second division (odd). Later leagues stand
// alone, so both friendlies come from the same league.
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kLeagues = 13;
// The copy buffer has 32 slots, matching the largest league size that leagueEnds accepts, so index
// size - 1 always fits.
constexpr jint kLeagueBuffer = 32;
constexpr jint kFirstFriendly = 1; // fixtureTable entries: month 0, weeks 1 and 6
constexpr jint kSecondFriendly = 6;
constexpr jint kTopLeagueBound = 3;

GameStatics* s() {
    return statics();
}

jint levelOfClub(const jint club) {
    if (club::isNoClub(club)) {
        return 0;
    }
    // A no-club value has level 0 and so passes any bound of 1 or more.
    return season::valueBracket(core::clubServices().getTeamStrength(club, 0));
}

// The first and last club numbers of the league's slice of leagueTeamOrder; false when it has none.
bool leagueEnds(const jint league, jint& first, jint& last) {
    GameStatics* const b = s();
    const runtime::IntArray* const sizes = b->leagueSizes;
    if (sizes == nullptr || league < 0 || league >= kLeagues || !sizes->inBounds(league) ||
        (*sizes)[league] < 1 || (*sizes)[league] > kLeagueBuffer) {
        runtime::log("pickPreseasonOpponents: league %d has no clubs", league);
        return false;
    }
    runtime::ShortArray* const candidates = runtime::newShortArray(kLeagueBuffer);
    season::copyLeagueTeams(candidates, league, 0);
    // Only the league's first and last listed clubs are kept. The draw then covers every club
    // number between them.
    first = (*candidates)[0] & 0xFFFF;
    last = (*candidates)[(*b->leagueSizes)[league] - 1] & 0xFFFF;
    return true;
}

void setFixture(const jint at, const jint club) {
    runtime::ShortArray* const fixtures = s()->fixtureTable;
    if (fixtures == nullptr || !fixtures->inBounds(at)) {
        runtime::log("pickPreseasonOpponents: no friendly entry %d", at);
        return;
    }
    (*fixtures)[at] = runtime::i2s(club);
}
} // namespace

jint drawFriendlyOpponent(const jint lo, const jint hi, jint bound, const jint excludedA,
                          const jint excludedB, const FriendlyDraws& draws) {
    jint tries = 0;
    // The loop allows 88 failures in all, and the bound rises after each run of 11.
    for (jint failed = 0; failed < kTriesPerRise * kRisesBeforeGivingUp; ++failed) {
        const jint club = draws.draw(lo, hi);
        // For example, with bound 2 a level-3 club fails. After 11 failures the bound is 3, and
        // after 22 it is 4, which admits level 3.
        if (club != excludedA && club != excludedB && draws.level(club) < bound) {
            return club;
        }
        if (++tries == kTriesPerRise) {
            tries = 0;
            ++bound;
        }
    }
    runtime::log("pickPreseasonOpponents: no eligible club in %d..%d; no friendly", lo, hi);
    return kNoOpponent;
}

void pickPreseasonOpponents() {
    GameStatics* const b = s();
    const jint league = b->userLeague;
    // For example, league 4 gives a lower league of 5 and a top league of 4. League 11 gives 11
    // for both.
    const jint lower = league >= kTwoDivisionLeagues ? league : league | 1;
    const jint top = league >= kTwoDivisionLeagues ? league : league & ~1;
    const jint user = b->userTeam & 0xFFFF;
    // Without a club the level is 0, so the first draws admit nothing until the bound has risen.
    const jint userLevel = club::isNoClub(b->userTeam) ? 0 : levelOfClub(user);
    const FriendlyDraws draws{[](const jint lo, const jint hi) { return core::randomRange(lo, hi); },
                              levelOfClub};
    jint first = 0;
    jint last = 0;
    jint firstOpponent = kNoOpponent;
    if (leagueEnds(lower, first, last)) {
        // A level-1 user gets bound 2, so clubs of level 1 are admitted. Any other level excludes
        // clubs at or above the user's level.
        const jint bound = userLevel + (userLevel == 1 ? 1 : 0);
        firstOpponent = drawFriendlyOpponent(first, last, bound, user, user, draws);
        setFixture(kFirstFriendly, firstOpponent);
    }
    if (leagueEnds(top, first, last)) {
        // The top-league bound is at least 3, so a weak user can still meet clubs of level 1 and
        // 2.
        const jint bound = userLevel < kTopLeagueBound ? kTopLeagueBound : userLevel;
        // The first opponent is excluded so the two friendlies differ. When the first draw gave
        // kNoOpponent, excluding it removes no real club.
        setFixture(kSecondFriendly, drawFriendlyOpponent(first, last, bound, firstOpponent, user, draws));
    }
}

} // namespace game::info
