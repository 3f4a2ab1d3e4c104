// The club chooser's strength bands (see ClubThirds.h).
#include "game/screens/info/career/ClubThirds.h"

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"

namespace game::info {

namespace {
// Thirteen leagues spread over eight countries. The bands are built per league, while the rating
// runs per country.
constexpr jint kLeagues = 13;
constexpr jint kCountries = 8;
constexpr jint kBands = 3;

GameStatics* s() {
    return statics();
}

jint strengthAt(const jint position) {
    const runtime::ByteArray* const strengths = s()->teamRankValues;
    // The byte is read as 0..255. A missing array or an index outside it counts as strength 0.
    return strengths != nullptr && strengths->inBounds(position) ? (*strengths)[position] & 0xFF : 0;
}

// The rank of the league's club k among its n clubs starting at first.
jint rankInLeague(const jint first, const jint n, const jint k) {
    // A club's rank is the count of clubs ahead of it, where an equal strength at a lower index
    // also counts as ahead. For strengths [70, 80, 70], club 1 gets rank 0, club 0 gets 1 and club
    // 2 gets 2.
    const jint strength = strengthAt(first + k);
    jint rank = 0;
    for (jint q = 0; q < n; ++q) {
        const jint other = strengthAt(first + q);
        if (other > strength || (other == strength && q < k)) {
            ++rank;
        }
    }
    return rank;
}
} // namespace

BandSizes bandSizesOf(const jint clubs) {
    const jint third = clubs / kBands;
    // For example, 20 clubs give a third of 6 and a remainder of 2, so the bands are (7, 6, 7).
    switch (clubs % kBands) {
    case 1:
        return {third, third + 1, third};
    case 2:
        return {third + 1, third, third + 1};
    default:
        return {third, third, third};
    }
}

void fillLeagueThirds(const jint league) {
    GameStatics* const b = s();
    // When any array is missing or the league is out of range, the league's band slots are left
    // unchanged.
    if (b->preparedTopThird == nullptr || b->preparedMiddleThird == nullptr ||
        b->preparedBottomThird == nullptr || b->leagueSizes == nullptr || b->leagueStarts == nullptr ||
        !b->leagueSizes->inBounds(league) || !b->preparedTopThird->inBounds(league)) {
        runtime::log("fillLeagueThirds: no bands for league %d", league);
        return;
    }
    const jint n = (*b->leagueSizes)[league];
    const jint first = (*b->leagueStarts)[league];
    const BandSizes bands = bandSizesOf(n);
    (*b->preparedTopThird)[league] = runtime::newIntArray(bands.top);
    (*b->preparedMiddleThird)[league] = runtime::newIntArray(bands.middle);
    (*b->preparedBottomThird)[league] = runtime::newIntArray(bands.bottom);
    jint filled[kBands] = {0, 0, 0};
    for (jint k = 0; k < n; ++k) {
        const jint rank = rankInLeague(first, n, k);
        // With 20 clubs in bands of (7, 6, 7), ranks 0-6 go to the top band, 7-12 to the middle
        // and 13-19 to the bottom.
        const jint band = rank < bands.top ? 0 : rank < bands.top + bands.middle ? 1 : 2;
        runtime::ObjectArray* const lists[kBands] = {b->preparedTopThird, b->preparedMiddleThird,
                                                     b->preparedBottomThird};
        auto* const list = static_cast<runtime::IntArray*>((*lists[band])[league]);
        (*list)[filled[band]++] = k;
    }
}

void buildPreparedClubLists() {
    GameStatics* const b = s();
    const runtime::ShortArray* const order = b->leagueTeamOrder;
    const runtime::IntArray* const sizes = b->leagueSizes;
    const runtime::IntArray* const starts = b->leagueStarts;
    if (order == nullptr || sizes == nullptr || starts == nullptr || sizes->length < kLeagues ||
        starts->length < kLeagues) {
        runtime::log("buildPreparedClubLists: the league tables are missing");
        return;
    }
    const jint clubs = order->length;
    // These arrays are made fresh on every build, dropping any earlier ratings, before the
    // countries are rated.
    b->teamRankValues = runtime::newByteArray(clubs);
    b->teamStrengthOrder = runtime::newShortArray(clubs);
    b->clubMarksBytes = runtime::newByteArray(clubs);
    for (jint country = 0; country < kCountries; ++country) {
        club::rateCountryTeams(country);
    }
    // New band arrays are made before the fill, because fillLeagueThirds refuses to work without
    // them.
    b->preparedTopThird = runtime::newObjectArray(kLeagues);
    b->preparedMiddleThird = runtime::newObjectArray(kLeagues);
    b->preparedBottomThird = runtime::newObjectArray(kLeagues);
    for (jint league = 0; league < kLeagues; ++league) {
        fillLeagueThirds(league);
    }
}

} // namespace game::info
