// League fixtures and standings (see LeagueTables.h).
#include "game/season/LeagueTables.h"

#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/season/CompetitionDays.h"
#include "runtime/Log.h"

namespace game::season {

using namespace game::core;

namespace {

// A venue swap clears bit 7 together with bit 6.
constexpr jint kSwapClearBits = 0xC0;
// leagueOfTeam looks at this many entries of leagueTeamOrder.
constexpr jint kTeamCount = 260;
// Leagues 0-9 are five countries of two divisions; 10, 11 and 12 are countries of one.
constexpr jint kTwoDivisionLeagues = 10;
constexpr jint kTwoDivisionCountries = 5;
// Countries 0-4 have two divisions. The rest up to eight groups have one.
constexpr jint kCountryGroups = 8;
// valueBracket's answer when no threshold lies above the value.
constexpr jint kTopBracket = 7;
// The key of an insertSorted row and the shorts it copies.
constexpr jint kEntryShorts = 3;

// The first entry of the league's slice of leagueTeamOrder: the sizes of the leagues before it.
jint leagueStart(const runtime::IntArray* sizes, const jint league) {
    // The sizes array is not bounds-checked here. Callers check the league first.
    jint start = 0;
    for (jint k = 0; k < league; ++k) {
        start += (*sizes)[k];
    }
    return start;
}

// The sort keys of one standings row.
struct StandingKeys {
    jint points;
    jint goalDifference;
    jint goals;
};

// Points and goals are read unsigned, so a byte of 200 counts as 200, while goal difference is
// signed. A row that is missing or short counts as all zero.
StandingKeys keysOf(const runtime::ByteArray* row) {
    if (!holds(row, 0, standings::kRowBytes)) {
        return {0, 0, 0};
    }
    return {(*row)[standings::kPoints] & 0xFF, readShortBE(row, standings::kGoalDifference),
            (*row)[standings::kGoals] & 0xFF};
}

// a ranks above b: more points, or equal points and a greater goal difference, or both equal
// and more goals.
bool ranksAbove(const StandingKeys& a, const StandingKeys& b) {
    if (a.points != b.points) {
        return a.points > b.points;
    }
    if (a.goalDifference != b.goalDifference) {
        return a.goalDifference > b.goalDifference;
    }
    return a.goals > b.goals;
}

// 1 + the number of entries from..from+count-1 of values greater than values[i].
jint rankWithin(const runtime::ByteArray* values, const jint from, const jint count, const jint i) {
    // Equal values share a rank. For example, values 9, 7, 7, 3 rank 1, 2, 2, 4. Bytes compare
    // signed.
    jint rank = 1;
    for (jint j = from; j < from + count; ++j) {
        if ((*values)[j] > (*values)[i]) {
            ++rank;
        }
    }
    return rank;
}

} // namespace

runtime::ByteArray* standingsRow(const jint slot) {
    return standingsRowOf(statics()->competitionTable, slot);
}

// Null is returned for a missing table, a slot out of range or a row shorter than eight bytes.
runtime::ByteArray* standingsRowOf(const runtime::ObjectArray* const table, const jint slot) {
    if (table == nullptr || !table->inBounds(slot) ||
        !holds(static_cast<runtime::ByteArray*>((*table)[slot]), 0, standings::kRowBytes)) {
        runtime::log("standings: slot %d has no row", slot);
        return nullptr;
    }
    return static_cast<runtime::ByteArray*>((*table)[slot]);
}

namespace {

// The fixture table's row markers, which the league set-up makes one a club, list the round's
// pairings in the same form: the pairings are copied there, so that a round still to come shows
// its own pairs. Markers of another size belong to another league and are left alone.
void markRoundRows(const runtime::ByteArray* const pairings, const jint teams) {
    runtime::ByteArray* const markers = statics()->pageRowMarkers;
    // Markers are copied only when their length equals the team count exactly.
    if (markers == nullptr || markers->length != teams) {
        return;
    }
    for (jint i = 0; i < teams; ++i) {
        (*markers)[i] = (*pairings)[i];
    }
}

} // namespace

void buildRoundPairings(const jint offset, const jboolean secondHalf) {
    GameStatics* const s = statics();
    const jint teams = s->scheduleTeamCount;
    const jint rounds = s->scheduleRoundCount;
    // With no teams, roundPairings is left as it was.
    if (teams <= 0) {
        return;
    }
    // A longer existing array is reused, and its entries past teams keep their old values.
    if (s->roundPairings == nullptr || s->roundPairings->length < teams) {
        s->roundPairings = runtime::newByteArray(teams);
    }
    runtime::ByteArray* const pairings = s->roundPairings;
    const runtime::ByteArray* const schedule = openLeagueSchedule();
    if (schedule == nullptr) {
        runtime::log("buildRoundPairings: no schedule of %d teams and %d rounds", teams, rounds);
        // Without a schedule every position gets no pairing, and the markers still follow.
        for (jint i = 0; i < teams; ++i) {
            (*pairings)[i] = static_cast<runtime::jbyte>(kNoPairing);
        }
        markRoundRows(pairings, teams);
        return;
    }
    // A negative offset stays in range. For example, 17 rounds, currentRound 2 and offset -3 give
    // column 16.
    const jint column = floorMod(s->currentRound + offset, rounds);
    for (jint i = 0; i < teams; ++i) {
        jint entry = (*schedule)[i * rounds + column];
        if ((entry & kOpponentMask) < i) {
            entry = kNoPairing;
        } else if (secondHalf) {
            // For example, 0x45 (opponent 5, bit 6 set) becomes 0x05, and 0x05 becomes 0x45.
            entry = (entry & kVenueBit) != 0 ? entry & ~kSwapClearBits : entry | kVenueBit;
        }
        (*pairings)[i] = static_cast<runtime::jbyte>(entry);
    }
    markRoundRows(pairings, teams);
}

void copyLeagueTeams(runtime::ShortArray* const buffer, const jint league, const jboolean toStatics) {
    GameStatics* const s = statics();
    const runtime::IntArray* const sizes = s->leagueSizes;
    runtime::ShortArray* const order = s->leagueTeamOrder;
    if (sizes == nullptr || !sizes->inBounds(league) || buffer == nullptr) {
        runtime::log("copyLeagueTeams: league %d cannot be copied", league);
        return;
    }
    const jint start = leagueStart(sizes, league);
    const jint count = (*sizes)[league];
    // If the slice runs past leagueTeamOrder or the buffer is too short, nothing is copied.
    if (!holds(order, start, count) || count > buffer->length) {
        runtime::log("copyLeagueTeams: league %d (%d teams from %d) does not fit", league, count, start);
        return;
    }
    for (jint i = 0; i < count; ++i) {
        if (toStatics) {
            (*order)[start + i] = (*buffer)[i];
        } else {
            (*buffer)[i] = (*order)[start + i];
        }
    }
}

jint leagueOfTeam(const jint team) {
    GameStatics* const s = statics();
    const runtime::ShortArray* const order = s->leagueTeamOrder;
    const runtime::IntArray* const sizes = s->leagueSizes;
    if (order == nullptr || sizes == nullptr) {
        return 0;
    }
    jint position = 0;
    // At most the first 260 entries are searched, and the first match wins.
    const jint searched = order->length < kTeamCount ? order->length : kTeamCount;
    for (jint i = 0; i < searched; ++i) {
        if ((*order)[i] == team) {
            position = i;
            break;
        }
    }
    jint total = 0;
    // The first league whose running total passes the position is returned. For example, sizes 18,
    // 20 and position 25 give totals 18, then 38, so league 1.
    for (jint league = 0; league < sizes->length; ++league) {
        total += (*sizes)[league];
        if (total > position) {
            return league;
        }
    }
    // Reached only when the position lies beyond every league's slice.
    return 0;
}

jboolean isOddLeagueTeam(const jint team) {
    // Mended: the test is on the team's league. Testing the team number against 10 (as the
    // routine was once described) answers false for all but ten clubs, while every caller asks
    // whether a club plays in a second division.
    const jint league = leagueOfTeam(team);
    // Only leagues 1, 3, 5, 7 and 9 answer true. Leagues 10-12 have no second division.
    return league < kTwoDivisionLeagues && (league & 1) != 0;
}

runtime::ByteArray* sortStandings(const jint teamCount, const jint group, const jboolean secondCompetition) {
    GameStatics* const s = statics();
    return sortStandingsOf(secondCompetition ? s->secondCompetitionTable.get() : s->competitionTable.get(),
                           teamCount, group);
}

runtime::ByteArray* sortStandingsOf(const runtime::ObjectArray* const table, const jint teamCount,
                                    const jint group) {
    // A new array is made on each call, and its length fixes how many positions are sorted.
    runtime::ByteArray* const order = runtime::newByteArray(teamCount);
    std::vector<StandingKeys> keys;
    for (jint i = 0; i < order->length; ++i) {
        // For example, group 2 of 4 teams reads slots 8-11.
        const jint slot = group * teamCount + i;
        const bool present = table != nullptr && table->inBounds(slot);
        keys.push_back(present ? keysOf(static_cast<runtime::ByteArray*>((*table)[slot]))
                               : StandingKeys{0, 0, 0});
    }
    // A stable insertion sort: a team moves up only past teams it ranks above, so teams with
    // equal points, goal difference and goals keep their order.
    std::vector<jint> positions;
    for (jint i = 0; i < order->length; ++i) {
        jint at = static_cast<jint>(positions.size());
        // For example, points 3, 6, 6 (other keys equal) give [0], then [1, 0], then [1, 2, 0]:
        // team 2 passes team 0 but not its equal, team 1.
        while (at > 0 &&
               ranksAbove(keys[static_cast<std::size_t>(i)],
                          keys[static_cast<std::size_t>(positions[static_cast<std::size_t>(at - 1)])])) {
            --at;
        }
        positions.insert(positions.begin() + at, i);
    }
    for (jint i = 0; i < order->length; ++i) {
        (*order)[i] = static_cast<runtime::jbyte>(positions[static_cast<std::size_t>(i)]);
    }
    return order;
}

void prepareTeamRanks() {
    GameStatics* const s = statics();
    // With no leagueTeamOrder, all three arrays are empty.
    const jint count = s->leagueTeamOrder == nullptr ? 0 : s->leagueTeamOrder->length;
    // This runs before the two ranking functions. Each call replaces the arrays with zeroed ones,
    // dropping earlier values.
    s->teamRankValues = runtime::newByteArray(count);
    s->teamRanks = runtime::newShortArray(count);
    s->teamGroupRanks = runtime::newByteArray(count);
}

void rankTeams() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const values = s->teamRankValues;
    runtime::ShortArray* const ranks = s->teamRanks;
    if (values == nullptr || ranks == nullptr || ranks->length < values->length) {
        runtime::log("rankTeams: the rank tables are not prepared");
        return;
    }
    // Each entry is compared with every entry, so ties share a rank.
    for (jint i = 0; i < values->length; ++i) {
        (*ranks)[i] = static_cast<runtime::jshort>(rankWithin(values, 0, values->length, i));
    }
}

void rankTeamsInGroups() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const values = s->teamRankValues;
    runtime::ByteArray* const ranks = s->teamGroupRanks;
    const runtime::IntArray* const sizes = s->leagueSizes;
    const runtime::IntArray* const starts = s->leagueStarts;
    if (values == nullptr || ranks == nullptr || sizes == nullptr || starts == nullptr) {
        runtime::log("rankTeamsInGroups: the rank tables are not prepared");
        return;
    }
    for (jint group = 0; group < kCountryGroups; ++group) {
        const bool twoDivisions = group < kTwoDivisionCountries;
        // Groups 0-4 take leagues 2g and 2g + 1, and groups 5-7 take leagues 10-12. For example,
        // group 3 gives 6 and 7, and group 6 gives 11.
        const jint first = twoDivisions ? 2 * group : group + kTwoDivisionCountries;
        const jint leagues = twoDivisions ? 2 : 1;
        if (!holds(sizes, first, leagues) || !starts->inBounds(first)) {
            continue;
        }
        // A two-division country's leagues are read as one run starting at the first league's
        // start.
        const jint from = (*starts)[first];
        const jint count = (*sizes)[first] + (twoDivisions ? (*sizes)[first + 1] : 0);
        if (!holds(values, from, count) || !holds(ranks, from, count)) {
            runtime::log("rankTeamsInGroups: country %d (%d teams from %d) lies outside the tables", group,
                         count, from);
            continue;
        }
        // Ranks count only the country's own teams.
        for (jint i = from; i < from + count; ++i) {
            (*ranks)[i] = static_cast<runtime::jbyte>(rankWithin(values, from, count, i));
        }
    }
}

void clearStandingsRows() {
    runtime::ObjectArray* const table = statics()->competitionTable;
    if (table == nullptr) {
        return;
    }
    for (jint slot = 0; slot < table->length; ++slot) {
        auto* const row = static_cast<runtime::ByteArray*>((*table)[slot]);
        if (!holds(row, 0, standings::kRowBytes)) {
            continue;
        }
        // The loop runs from byte 1 (points) to byte 7, so byte 0 stays.
        for (jint k = standings::kPoints; k < standings::kRowBytes; ++k) {
            (*row)[k] = 0;
        }
    }
}

jint valueBracket(const jint v) {
    const runtime::IntArray* const thresholds = statics()->strengthLevels;
    const jint count = thresholds == nullptr ? 0 : thresholds->length;
    // At most six thresholds are looked at. For example, thresholds 10, 20, 30 and v = 20 give
    // index 2, so 3. A value equal to a threshold passes it.
    for (jint i = 0; i < count && i < kTopBracket - 1; ++i) {
        if ((*thresholds)[i] > v) {
            return i + 1;
        }
    }
    return kTopBracket;
}

void insertSorted(runtime::ObjectArray* const list, const runtime::ShortArray* const entry, jint count) {
    if (list == nullptr || !holds(entry, 0, kEntryShorts)) {
        return;
    }
    // count is cut to the list's length.
    count = count < list->length ? count : list->length;
    auto row = [list](const jint i) { return static_cast<runtime::ShortArray*>((*list)[i]); };
    // Every ranked row is checked before any moves, so a bad row leaves the list untouched.
    for (jint i = 0; i < count; ++i) {
        if (!holds(row(i), 0, kEntryShorts)) {
            runtime::log("insertSorted: row %d holds no entry", i);
            return;
        }
    }
    const jint key = (*entry)[0];
    // An equal key does not enter, so earlier entries keep their places on ties.
    if (count <= 0 || key <= (*row(count - 1))[0]) {
        return;
    }
    jint at = count - 1;
    // Rows move down until one with a key at least the entry's is met. For example, keys 9, 7, 7,
    // 4, 2, 0 and entry 5 give 9, 7, 7, 5, 4, 2.
    while (at > 0 && (*row(at - 1))[0] < key) {
        for (jint k = 0; k < kEntryShorts; ++k) {
            (*row(at))[k] = (*row(at - 1))[k];
        }
        --at;
    }
    for (jint k = 0; k < kEntryShorts; ++k) {
        (*row(at))[k] = (*entry)[k];
    }
}

bool hasOwnStandings(const jint kind) {
    // Only kinds 1, 2 and 3 have tables of their own.
    return kind >= 1 && kind <= 3;
}

void bookStandingsOutcome(const jint home, const jint away, const jint outcome) {
    if (outcome < 1 || outcome > 3) {
        return;
    }
    // A missing row is skipped, so only the other side is booked. Bytes wrap on overflow.
    const auto add = [](const jint position, const jint place, const jint amount) {
        if (runtime::ByteArray* const row = standingsRow(position)) {
            (*row)[place] = static_cast<runtime::jbyte>((*row)[place] + amount);
        }
    };
    // For outcome 3 home gets byte 2 (win) and away byte 4 (loss). For outcome 1 it is the
    // reverse. For outcome 2 both get byte 3.
    add(home, standings::kLosses + 1 - outcome, 1);
    add(away, standings::kWins - 1 + outcome, 1);
    if (outcome == 3) {
        add(home, standings::kPoints, 3);
    } else if (outcome == 2) {
        add(home, standings::kPoints, 1);
        add(away, standings::kPoints, 1);
    } else {
        add(away, standings::kPoints, 3);
    }
}

} // namespace game::season
