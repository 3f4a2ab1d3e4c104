// The season tests' runtime and scripted season screens (see SeasonFixture.h).
#include "tests/game/support/SeasonFixture.h"

#include "game/core/RecordBytes.h"
#include "game/season/LeagueTables.h"

namespace game::testing {

using namespace game::season;
using namespace game::core;

namespace {
// Thirteen leagues of twenty teams, so setUpTwentyTeamLeagues fills leagueStarts with 0, 20, ...,
// 240.
constexpr jint kLeagues = 13;
constexpr jint kTeamsPerLeague = 20;
// Set on the away side's schedule entry so that the low bits still name the opponent.
constexpr jint kAwayBit = 0x40;

void addGoals(runtime::ByteArray* row, const jint scored, const jint conceded) {
    namespace st = season::standings;
    // The goal difference is a big-endian 16-bit value, read and written back high byte first;
    // with difference 2, scored 1 and conceded 3, both bytes become 0 and the goals byte grows by
    // 1.
    const jint difference = core::readShortBE(row, st::kGoalDifference) + scored - conceded;
    (*row)[st::kGoalDifference] = static_cast<runtime::jbyte>(difference >> 8);
    (*row)[st::kGoalDifference + 1] = static_cast<runtime::jbyte>(difference);
    (*row)[st::kGoals] = static_cast<runtime::jbyte>((*row)[st::kGoals] + scored);
}
} // namespace

jint ScriptedSeasonScreens::simulateFixture(const jint home, const jint away, jboolean /*played*/,
                                            jboolean /*homeBonus*/, const jboolean drawAllowed,
                                            jboolean /*recordStats*/, const jint kind,
                                            const jboolean mayNote) {
    GameStatics* const s = statics();
    // Cleared first so that a skip asked for by the previous match does not carry over to this
    // one.
    s->resultSkipFlag = 0;
    // Without a script every match is a home win 1-0 with result code 3.
    const ScriptedResult result = script ? script(home, away, kind) : ScriptedResult{3, 1, 0};
    calls.push_back({home, away, kind, drawAllowed, mayNote, result});
    auto* const homeRow = static_cast<runtime::ByteArray*>((*s->competitionTable)[home]);
    auto* const awayRow = static_cast<runtime::ByteArray*>((*s->competitionTable)[away]);
    // The goals are booked into both rows even when the script asks for the skip flag; only the
    // flag and ownResultCode depend on skip.
    addGoals(homeRow, result.homeGoals, result.awayGoals);
    addGoals(awayRow, result.awayGoals, result.homeGoals);
    s->resultCount += 1;
    if (result.skip) {
        s->resultSkipFlag = 1;
        s->ownResultCode = result.ownResultCode;
    }
    return result.code;
}

void ScriptedSeasonScreens::setupCompetitionDay(const jint kind, const jint arg) {
    setUpCalls.push_back("setupCompetitionDay " + std::to_string(kind) + " " + std::to_string(arg));
    // Runs after the call is recorded, so a script sees the set-up call already in setUpCalls.
    if (onDaySetup) {
        onDaySetup(kind, arg);
    }
}

void ScriptedSeasonScreens::prepareLeague(const jint league, const jboolean fresh,
                                          const jboolean skipDaySetup) {
    setUpCalls.push_back("prepareLeague " + std::to_string(league) + " " + std::to_string(fresh) + " " +
                         std::to_string(skipDaySetup));
}

void ScriptedSeasonScreens::buildLeagueDayFixtures(const jint dayOffset, const jboolean prepareOpponent) {
    setUpCalls.push_back("buildLeagueDayFixtures " + std::to_string(dayOffset) + " " +
                         std::to_string(prepareOpponent));
    if (onLeagueDay) {
        onLeagueDay(dayOffset, prepareOpponent);
    }
}

void ScriptedSeasonScreens::prepareTeamSide(const jint side, const jint team, const jint mode) {
    setUpCalls.push_back("prepareTeamSide " + std::to_string(side) + " " + std::to_string(team) + " " +
                         std::to_string(mode));
}

runtime::ByteArray* SeasonTest::row(const jint slot) const {
    return static_cast<runtime::ByteArray*>((*statics()->competitionTable)[slot]);
}

jint SeasonTest::points(const jint slot) const {
    // Masked to unsigned, so a stored byte of -56 reads as 200 points.
    return (*row(slot))[season::standings::kPoints] & 0xFF;
}

jint SeasonTest::goalDifference(const jint slot) const {
    return core::readShortBE(row(slot), season::standings::kGoalDifference);
}

jint SeasonTest::goals(const jint slot) const {
    return (*row(slot))[season::standings::kGoals] & 0xFF;
}

void SeasonTest::setUpTwentyTeamLeagues() const {
    GameStatics* const s = statics();
    for (jint league = 0; league < kLeagues; ++league) {
        (*s->leagueSizes)[league] = kTeamsPerLeague;
        (*s->leagueStarts)[league] = league * kTeamsPerLeague;
    }
    // Identity order: position t of leagueTeamOrder holds team t, so team t plays in league t /
    // 20.
    for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
        (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
    }
}

jint SeasonTest::firstTeamOfCountry(const jint c) {
    // Countries below 5 own two leagues each, later ones one: c = 4 starts at 160, c = 5 at 200.
    return c < 5 ? 2 * c * kTeamsPerLeague : (c + 5) * kTeamsPerLeague;
}

void SeasonTest::setCompetitionTeams(const std::vector<jint>& teams) const {
    GameStatics* const s = statics();
    // Slots past the given teams are filled with -1.
    for (jint i = 0; i < s->competitionTeams->length; ++i) {
        (*s->competitionTeams)[i] = static_cast<runtime::jshort>(
            i < static_cast<jint>(teams.size()) ? teams[static_cast<std::size_t>(i)] : -1);
    }
}

void SeasonTest::buildSchedule(const jint n) const {
    buildRoundRobinSchedule(n);
}

void buildRoundRobinSchedule(const jint n) {
    GameStatics* const s = game::statics();
    const jint rounds = n - 1;
    // One row of rounds bytes per team, so row i, column r sits at i * rounds + r.
    s->fixtureSchedule = runtime::newByteArray(n * rounds);
    s->scheduleTeamCount = static_cast<runtime::jbyte>(n);
    s->scheduleRoundCount = static_cast<runtime::jbyte>(rounds);
    auto pair = [s, rounds](const jint home, const jint away, const jint round) {
        (*s->fixtureSchedule)[home * rounds + round] = static_cast<runtime::jbyte>(away);
        (*s->fixtureSchedule)[away * rounds + round] = static_cast<runtime::jbyte>(home | kAwayBit);
    };
    // Team n-1 stays fixed while the others rotate; it meets team r in round r and swaps home and
    // away with each round.
    for (jint r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            pair(r, n - 1, r);
        } else {
            pair(n - 1, r, r);
        }
        // With n = 4 and r = 0, team 0 plays 3 and k = 1 gives a = 1, b = 2; k is odd, so 2 is at
        // home against 1.
        for (jint k = 1; k < n / 2; ++k) {
            const jint a = (r + k) % rounds;
            // Adding rounds keeps r - k from going negative before the modulo.
            const jint b = (r - k + rounds) % rounds;
            if (k % 2 == 0) {
                pair(a, b, r);
            } else {
                pair(b, a, r);
            }
        }
    }
}

void SeasonTest::reseed(const runtime::jlong seed) const {
    // Seeds the game's shared random generator, so that code drawing from it repeats its draws
    // after each reseed with the same value.
    statics()->gameRandom->setSeed(seed);
}

} // namespace game::testing
