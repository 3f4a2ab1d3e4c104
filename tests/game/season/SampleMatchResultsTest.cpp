// Simulated results on the sample data with the real club database and no double: the shares of
// wins, draws and defeats of the stronger club and the goals per match over some two thousand
// seeded fixtures, a league matchday of a 20-club league booked row by row, a continental
// knock-out round of two legs that sends one club of every tie through by aggregate and away
// goals, and the same rows from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/services/ClubServices.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/LeagueTables.h"
#include "game/season/MatchResults.h"
#include "game/season/Matchdays.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/game/support/SeasonFixture.h"

namespace game::season {
namespace {

// The club the career starts with; the strength test skips every pairing that includes it, and the
// other two tests pick their clubs without it.
constexpr jint kCareerTeam = 3;
constexpr jint kNeutralLeague = 2; // a league without the user's club: 20 clubs
constexpr jint kLeagueClubs = 20;

class SampleMatchResultsTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startCareer(kCareerTeam);
        GameStatics* const s = game::statics();
        // Sets the league order to the identity, entry i holding i, so each test starts from the
        // same order whatever startCareer left there.
        for (jint i = 0; i < s->leagueTeamOrder->length; ++i) {
            (*s->leagueTeamOrder)[i] = static_cast<runtime::jshort>(i);
        }
        // Clears the user's competition slot and fixture and turns the featured fixture off, the
        // same for every test.
        s->userCompetitionSlot = -1;
        s->userFixture = -1;
        s->featuredFixtureOn = 0;
    }
    // Fills the competition slots with the given clubs and -1 after them, so {a, b} gives slots 0
    // and 1 with competitionSize 2. The standings rows are cleared and the strengths updated only
    // after the slots are filled, and the result count starts again at 0.
    static void openCompetition(const std::vector<jint>& clubs) {
        GameStatics* const s = game::statics();
        for (jint i = 0; i < s->competitionTeams->length; ++i) {
            (*s->competitionTeams)[i] = static_cast<runtime::jshort>(
                i < static_cast<jint>(clubs.size()) ? clubs[static_cast<std::size_t>(i)] : -1);
        }
        s->competitionSize = static_cast<jint>(clubs.size());
        clearStandingsRows();
        updateCompetitionStrengths();
        s->resultCount = 0;
    }
    static runtime::ByteArray* rowOf(const jint slot) { return standingsRow(slot); }
    // Joins the first kRowBytes bytes of each slot's standings row, so two runs can be compared
    // byte for byte.
    static std::vector<runtime::jbyte> rows(const jint count) {
        std::vector<runtime::jbyte> bytes;
        for (jint slot = 0; slot < count; ++slot) {
            const runtime::ByteArray* const row = rowOf(slot);
            bytes.insert(bytes.end(), row->data(), row->data() + standings::kRowBytes);
        }
        return bytes;
    }
    // roundFixtures holds four bytes per fixture; the tests read byte 0 as the home slot and bytes
    // 2 and 3 as the home and away goals.
    static jint fixtureByte(const jint fixture, const jint at) {
        return (*game::statics()->roundFixtures)[4 * fixture + at];
    }
};

TEST_F(SampleMatchResultsTest, TheStrongerClubsSharesAndTheGoalsFollowTheBands) {
    GameStatics* const s = game::statics();
    std::vector<jint> strength;
    for (jint club = 0; club < 260; ++club) {
        strength.push_back(core::clubServices().getTeamStrength(club, 1));
    }
    // Per band: fixtures, the stronger club's wins and draws, and their expected numbers.
    struct Tally {
        jint fixtures = 0;
        jint wins = 0;
        jint draws = 0;
        double expectedWins = 0;
        double expectedDraws = 0;
    };
    Tally bands[3];
    jint goals = 0;
    jint fixtures = 0;
    jint most = 0;
    // A fixed seed gives the same tallies on every run.
    s->gameRandom->setSeed(2024);
    for (jint n = 0; n < 2100; ++n) {
        // Pairs of clubs of every gap: club a against clubs all over the list.
        const jint a = (n * 37) % 260;
        const jint b = (a + 1 + (n * 7) % 259) % 260;
        if (a == kCareerTeam || b == kCareerTeam) {
            continue;
        }
        openCompetition({a, b});
        // Byte 0 of each row is the value the bands compare; the larger marks the stronger club,
        // and on equal values the home club counts as the stronger.
        const jint home = (*rowOf(0))[0];
        const jint away = (*rowOf(1))[0];
        const jint d = home > away ? home - away : away - home;
        const jint band = d <= 10 ? 0 : d <= 16 ? 1 : 2;
        // w and r are the stronger club's win and draw chances out of 80. Gap 4: band 0, w = 42, r
        // = 20. Gap 12: band 1, w = 66, r = 14. Gap 20: band 2, w = 80, r = 0, a certain win.
        const jint w = band == 2 ? 80 : (d + 10) * 3;
        const jint r = band == 0 ? 20 : band == 1 ? 50 - 3 * d : 0;
        // The outcome is 3 for a home win, 2 for a draw and 1 for an away win, as the goal check
        // below requires.
        const jint outcome = simulateFixture(0, 1, 0, 0, 1, 1, 0, 0);
        ASSERT_GE(outcome, 1);
        ASSERT_LE(outcome, 3);
        // 4 - outcome swaps 3 and 1 when the away club is stronger, so 3 means the stronger club
        // won.
        const jint strongerOutcome = home < away ? 4 - outcome : outcome;
        Tally& t = bands[band];
        t.fixtures += 1;
        t.wins += strongerOutcome == 3 ? 1 : 0;
        t.draws += strongerOutcome == 2 ? 1 : 0;
        t.expectedWins += w / 80.0;
        t.expectedDraws += r / 80.0;
        // Fixture 0 is the only fixture of this two-club competition.
        const jint hg = fixtureByte(0, 2);
        const jint ag = fixtureByte(0, 3);
        goals += hg + ag;
        fixtures += 1;
        most = std::max({most, hg, ag});
        EXPECT_EQ(hg > ag ? 3 : hg == ag ? 2 : 1, outcome);
        // Row 0 is the home club and holds the goal difference as a big-endian short; row 1 must
        // hold the away goals.
        EXPECT_EQ(core::readShortBE(rowOf(0), standings::kGoalDifference), hg - ag);
        EXPECT_EQ((*rowOf(1))[standings::kGoals], ag);
    }
    for (jint band = 0; band < 3; ++band) {
        const Tally& t = bands[band];
        SCOPED_TRACE(::testing::Message() << "band " << band << ", " << t.fixtures << " fixtures");
        // At least 50 fixtures per band keep chance within the 5% tolerance; with 400 fixtures,
        // for example, the counts must lie within 20 of the expected sums.
        ASSERT_GE(t.fixtures, 50);
        EXPECT_NEAR(t.wins, t.expectedWins, 0.05 * t.fixtures);
        EXPECT_NEAR(t.draws, t.expectedDraws, 0.05 * t.fixtures);
    }
    EXPECT_EQ(bands[2].draws, 0);
    // The mean must lie between 2.2 and 3.4 goals a match, and no club may score more than 13 in
    // one match.
    const double mean = static_cast<double>(goals) / fixtures;
    EXPECT_GT(mean, 2.2);
    EXPECT_LT(mean, 3.4);
    EXPECT_LE(most, 13);
}

// Two matchdays of a 20-club league are played twice from seed 77. Each matchday books 10 results,
// and the second run must leave the same rows and use as many random steps.
TEST_F(SampleMatchResultsTest, ALeagueMatchdayBooksEveryClubOnceAndTheSameSeedGivesTheSameRows) {
    GameStatics* const s = game::statics();
    // Only the first 20 entries are taken as the league's clubs.
    runtime::ShortArray* const list = runtime::newShortArray(32);
    copyLeagueTeams(list, kNeutralLeague, 0);
    const std::vector<jint> clubs(list->data(), list->data() + kLeagueClubs);
    // Builds a round-robin schedule for the 20 clubs before any matchday is played.
    testing::buildRoundRobinSchedule(kLeagueClubs);
    s->secondLeague = kNeutralLeague;
    s->scheduleType = 1;
    s->currentRound = 4;
    std::vector<runtime::jbyte> first;
    runtime::jlong firstSteps = 0;
    // Run 0 records the rows and the random steps. Run 1 reopens the competition, reseeds and must
    // match both.
    for (jint run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        openCompetition(clubs);
        s->gameRandom->setSeed(77);
        const runtime::jlong before = s->gameRandom->steps;
        for (jint round = 0; round < 2; ++round) {
            s->competitionRound = round;
            playLeagueMatchday(0, 1);
            EXPECT_EQ(s->resultCount, kLeagueClubs / 2);
            jint difference = 0;
            jint rowGoals = 0;
            for (jint slot = 0; slot < kLeagueClubs; ++slot) {
                const runtime::ByteArray* const row = rowOf(slot);
                const jint won = (*row)[standings::kWins];
                const jint drawn = (*row)[standings::kDraws];
                // After round r each club has played r + 1 matches: 1 after round 0, 2 after round
                // 1.
                EXPECT_EQ(won + drawn + (*row)[standings::kLosses], round + 1) << "slot " << slot;
                // Points are read as an unsigned byte and must be 3 a win plus 1 a draw, so 1 win
                // and 1 draw give 4.
                EXPECT_EQ((*row)[standings::kPoints] & 0xFF, 3 * won + drawn) << "slot " << slot;
                difference += core::readShortBE(row, standings::kGoalDifference);
                rowGoals += (*row)[standings::kGoals] & 0xFF;
            }
            // Every goal counts once for and once against, so the differences of all 20 rows sum
            // to 0.
            EXPECT_EQ(difference, 0);
            jint fixtureGoals = 0;
            for (jint f = 0; f < kLeagueClubs / 2; ++f) {
                fixtureGoals += fixtureByte(f, 2) + fixtureByte(f, 3);
            }
            // The rows add up both rounds, but the fixture bytes hold only the latest round, so
            // the goal totals can agree only after round 0.
            if (round == 0) {
                EXPECT_EQ(rowGoals, fixtureGoals);
            }
        }
        if (run == 0) {
            first = rows(kLeagueClubs);
            firstSteps = s->gameRandom->steps - before;
        } else {
            EXPECT_EQ(rows(kLeagueClubs), first);
            // The second run must use exactly as many random steps as the first.
            EXPECT_EQ(s->gameRandom->steps - before, firstSteps);
        }
    }
}

TEST_F(SampleMatchResultsTest, AContinentalKnockoutRoundOfTwoLegsSendsOneClubOfEveryTieThrough) {
    GameStatics* const s = game::statics();
    std::vector<jint> clubs;
    // Clubs 44, 46, ..., 106: 32 clubs, two apart.
    for (jint i = 0; i < 32; ++i) {
        clubs.push_back(44 + 2 * i); // clubs of leagues 2 to 4, none the user's
    }
    openCompetition(clubs);
    s->competitionType = 3;
    s->scheduleType = 3;
    s->competitionRound = 3;
    runtime::ByteArray* const bracket = s->cupBracket;
    // The first 16 bracket entries pair slots 0, 2, ..., 30 two by two, so tie t is slots 4t and
    // 4t + 2. Entries from 16 on start at -1 and take the winners.
    for (jint i = 0; i < 16; ++i) {
        (*bracket)[i] = static_cast<runtime::jbyte>(2 * i);
    }
    for (jint i = 16; i < bracket->length; ++i) {
        (*bracket)[i] = -1;
    }
    s->gameRandom->setSeed(31);
    s->cupSecondLeg = 0;
    s->competitionStep = 6;
    // First leg, at step 6. Its goals are saved before the second leg writes the fixture bytes
    // again.
    playCupMatchday(0, 0);
    std::vector<jint> firstLeg;
    for (jint t = 0; t < 8; ++t) {
        firstLeg.push_back(fixtureByte(t, 2));
        firstLeg.push_back(fixtureByte(t, 3));
    }
    // Second leg, at step 7, with home and away swapped, so fixture byte 0 holds y.
    s->cupSecondLeg = 1;
    s->competitionStep = 7;
    playCupMatchday(0, 0);
    for (jint t = 0; t < 8; ++t) {
        SCOPED_TRACE(::testing::Message() << "tie " << t);
        const jint x = 4 * t; // at home in the first leg
        const jint y = 4 * t + 2;
        const jint xFirst = firstLeg[static_cast<std::size_t>(2 * t)];
        const jint yFirst = firstLeg[static_cast<std::size_t>(2 * t + 1)];
        EXPECT_EQ(fixtureByte(t, 0), y);
        const jint ySecond = fixtureByte(t, 2);
        const jint xSecond = fixtureByte(t, 3);
        const jint xTotal = xFirst + xSecond;
        const jint yTotal = yFirst + ySecond;
        // Level on aggregate and away goals only where the second leg was no mirror of the first.
        const jint through = xTotal != yTotal ? (xTotal > yTotal ? x : y) : (xSecond >= yFirst ? x : y);
        // Aggregate decides first, then away goals: x's are its second-leg goals and y's its
        // first-leg goals. If those are level too, x goes through. Example: x wins 1-0 at home and
        // loses 1-2 away, making the aggregate 2-2 with away goals x 1, y 0, so x goes through.
        EXPECT_EQ((*bracket)[16 + t], through);
        // The tie's goal bytes are cleared for the next round.
        EXPECT_EQ((*rowOf(x))[standings::kGoals], 0);
        EXPECT_EQ((*rowOf(y))[standings::kGoals], 0);
    }
}

} // namespace
} // namespace game::season
