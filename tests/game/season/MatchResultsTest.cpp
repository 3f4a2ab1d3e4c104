// Results of simulated matches: the outcome bands and score draws (the generator's draws chosen
// by seed), the forced winner and the mirrored second leg, the tie's decision, the user's own
// fixture waiting or booked from the match sides, and the goals, assists and ratings handed to a
// squad, thin squads included.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/GameMath.h"
#include "game/match/CPlayer.h"
#include "game/season/CompetitionFixtures.h"
#include "game/season/Leaderboards.h"
#include "game/season/LeagueTables.h"
#include "game/season/MatchResults.h"
#include "game/season/SeasonLookups.h"
#include "tests/game/support/SeasonFixture.h"

namespace game::season {
namespace {

constexpr jint kClubs = 4;
constexpr jint kPlayersPerClub = 20;
// Each club's record in teamRecords is 64 bytes, and setSquad fills its first 60 with 30 two-byte
// player slots.
constexpr jint kTeamBytes = 64;
// Passed as simulateFixture's seventh argument by the tests that check only the outcome and the
// fixture bytes. OnlyAMatchOfACompetitionWithATableBooksItsGoals passes 0, 3 or 4 there and shows
// that only 0 books goals into the rows.
constexpr jint kNoEvents = -1;
// The user's club number is also its competition position here, so in SetUp's team list it sits at
// position 3.
constexpr jint kUser = 3;

class MatchResultsTest : public game::testing::SeasonTest {
protected:
    // Each club gets 20 players, numbered club * 20 + slot. SetUp also clears resultCount, and a
    // userFixture of -1 reserves no fixture for the user, so a simulated result lands in fixture
    // 0.
    void SetUp() override {
        SeasonTest::SetUp();
        GameStatics* const s = statics();
        s->teamRecords = runtime::newByteArray(kClubs * kTeamBytes);
        s->playerRecords = runtime::newByteArray(kClubs * kPlayersPerClub * kPlayerRecordBytes);
        for (jint club = 0; club < kClubs; ++club) {
            setSquad(club, kPlayersPerClub);
        }
        setCompetitionTeams({0, 1, 2, kUser});
        s->competitionSize = kClubs;
        s->userTeam = kUser;
        s->userCompetitionSlot = kUser;
        s->userFixture = -1;
        s->resultCount = 0;
        s->scheduleType = 2;
        // 64 bytes hold 16 fixtures of four bytes each: home position, away position, home goals
        // and away goals, the layout fixtureByte reads. A -1 in byte 0 marks a fixture as free.
        std::fill_n(s->roundFixtures->data(), 64, runtime::jbyte{-1});
    }
    // Club c's squad slots: its first `players` players, the others empty.
    static void setSquad(const jint club, const jint players) {
        runtime::ByteArray* const teams = game::statics()->teamRecords;
        // Each slot is a big-endian 16-bit player number. For example, club 2's slot 5 holds
        // player 45 as bytes 0x00 0x2D. Slots from `players` on get 0xFFFF, which
        // listSquadForMatch skips as empty.
        for (jint slot = 0; slot < 30; ++slot) {
            const jint player = slot < players ? club * kPlayersPerClub + slot : 0xFFFF;
            (*teams)[club * kTeamBytes + 2 * slot] = static_cast<runtime::jbyte>(player >> 8);
            (*teams)[club * kTeamBytes + 2 * slot + 1] = static_cast<runtime::jbyte>(player);
        }
    }
    // Positions 0 and 1 are the two sides every test here passes to simulateFixture, so only their
    // rating bytes matter.
    void setStrengths(const jint home, const jint away) const {
        (*row(0))[standings::kRating] = static_cast<runtime::jbyte>(home);
        (*row(1))[standings::kRating] = static_cast<runtime::jbyte>(away);
    }
    // Seeds gameRandom so that its first three draws (x 1..80, y 1..173, z 1..zTop) satisfy want.
    void seedFor(const jint zTop, const std::function<bool(jint, jint, jint)>& want) const {
        // The search tries seeds in order. It replays the three draws with the ranges the tests
        // expect simulateFixture to use and accepts the first seed whose draws satisfy `want`. The
        // cap turns a predicate no seed can meet into a test failure.
        for (runtime::jlong seed = 1; seed < 1000000; ++seed) {
            reseed(seed);
            const jint x = core::randomRange(1, 80);
            const jint y = core::randomRange(1, 173);
            const jint z = core::randomRange(1, zTop);
            if (want(x, y, z)) {
                // The probe used up the draws, so the generator is reseeded and the fixture sees
                // the same three values from its first draw.
                reseed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draws";
    }
    // The record bytes are signed, so a stored value above 127 reads back negative.
    static jint playerByte(const jint player, const jint at) {
        return (*game::statics()->playerRecords)[player * kPlayerRecordBytes + at];
    }
    jint fixtureByte(const jint fixture, const jint at) const {
        return (*statics()->roundFixtures)[4 * fixture + at];
    }
};

struct BandCase {
    jint home;
    jint away;
    jboolean homeBonus;
    jint x;
    jint outcome;
};

// The cases trace one rule. With gap d, the stronger side wins for x up to w = (d + 10) * 3, and a
// draw runs to w + 20, capped at 80. For d = 0 that gives 30 and 50. For d = 17, w is 81, so every
// x is a win. The home bonus adds 4, which makes 46 against 50 level.
TEST_F(MatchResultsTest, TheOutcomeFollowsTheStrengthGapsBands) {
    const BandCase cases[] = {
        // d = 0: the home side wins to 30, draws to 50, loses above.
        {50, 50, 0, 30, 3},
        {50, 50, 0, 31, 2},
        {50, 50, 0, 50, 2},
        {50, 50, 0, 51, 1},
        // The home bonus makes 46 against 50 level.
        {46, 50, 1, 30, 3},
        {46, 50, 1, 51, 1},
        // d = 10: w 60, r 20: the weaker side never wins.
        {60, 50, 0, 60, 3},
        {60, 50, 0, 61, 2},
        {60, 50, 0, 80, 2},
        // d = 11: w 63, r 17.
        {61, 50, 0, 63, 3},
        {61, 50, 0, 64, 2},
        {61, 50, 0, 80, 2},
        // d = 16: w 78, r 2; d = 17: always a win of the stronger side.
        {66, 50, 0, 78, 3},
        {66, 50, 0, 79, 2},
        {67, 50, 0, 80, 3},
        // The stronger side away: the value is mirrored.
        {50, 67, 0, 80, 1},
        {45, 50, 0, 45, 1},
        {45, 50, 0, 46, 2},
        {45, 50, 0, 65, 2},
        {45, 50, 0, 66, 3},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.home << " v " << c.away << " bonus " << int{c.homeBonus} << " x " << c.x);
        // Clearing the count makes each case write fixture 0 again, which fixtureByte(0, …) reads.
        statics()->resultCount = 0;
        setStrengths(c.home, c.away);
        // The third draw's range is taken as 1 to 200 here. Only x is pinned, since the outcome
        // depends on x alone.
        seedFor(200, [&c](const jint x, jint, jint) { return x == c.x; });
        const jint result = simulateFixture(0, 1, 0, c.homeBonus, 1, 1, kNoEvents, 0);
        EXPECT_EQ(result, c.outcome);
        const jint homeGoals = fixtureByte(0, 2);
        const jint awayGoals = fixtureByte(0, 3);
        EXPECT_EQ(homeGoals > awayGoals ? 3 : homeGoals == awayGoals ? 2 : 1, c.outcome);
        // The case's goals were booked into rows 0 and 1. Clearing them keeps one case's tie goals
        // out of the next.
        resetTieGoals(0, 1);
    }
}

TEST_F(MatchResultsTest, TheLosersGoalsAndTheMarginFollowTheirThresholds) {
    struct GoalCase {
        jint y;
        jint loserGoals;
    };
    // The second draw y (1 to 173) gives the losing side's goals: 0 up to 80, 1 up to 160, 2 up to
    // 170, 3 up to 172, and 4 only at 173.
    const GoalCase loser[] = {{80, 0}, {81, 1}, {160, 1}, {161, 2}, {170, 2}, {171, 3}, {172, 3}, {173, 4}};
    for (const GoalCase& c : loser) {
        SCOPED_TRACE(::testing::Message() << "y " << c.y);
        setStrengths(50, 50);
        statics()->resultCount = 0;
        // At equal strength an x from 31 to 50 forces a draw, so both sides score the loser's
        // count from y.
        seedFor(197, [&c](const jint x, const jint y, jint) { return x > 30 && x <= 50 && y == c.y; });
        EXPECT_EQ(simulateFixture(0, 1, 0, 0, 1, 1, kNoEvents, 0), 2);
        EXPECT_EQ(fixtureByte(0, 2), c.loserGoals);
        EXPECT_EQ(fixtureByte(0, 3), c.loserGoals);
    }
    struct MarginCase {
        jint strength; // of the home side against 50
        jint zTop;
        jint z;
        jint margin;
    };
    // The third draw z gives the margin: 1 up to 80, 2 up to 160, 3 up to 180, 4 up to 190, 5 up
    // to 194, 6 up to 197. The draw's top grows with the gap, to 199 at d = 11 and 200 at d = 17,
    // which opens margins 7 and 8.
    const MarginCase margins[] = {{50, 197, 80, 1},  {50, 197, 81, 2},  {50, 197, 160, 2}, {50, 197, 161, 3},
                                  {50, 197, 180, 3}, {50, 197, 181, 4}, {50, 197, 190, 4}, {50, 197, 191, 5},
                                  {50, 197, 194, 5}, {50, 197, 195, 6}, {50, 197, 197, 6}, {61, 199, 198, 7},
                                  {61, 199, 199, 7}, {67, 200, 200, 8}};
    for (const MarginCase& c : margins) {
        SCOPED_TRACE(::testing::Message() << "z " << c.z << " of " << c.zTop);
        setStrengths(c.strength, 50);
        statics()->resultCount = 0;
        // x up to 30 is a home win at every gap tried (w is 30, 63 or 81). y is left free because
        // the margin does not depend on the loser's goals.
        seedFor(c.zTop, [&c](const jint x, jint, const jint z) { return x <= 30 && z == c.z; });
        EXPECT_EQ(simulateFixture(0, 1, 0, 0, 1, 1, kNoEvents, 0), 3);
        EXPECT_EQ(fixtureByte(0, 2) - fixtureByte(0, 3), c.margin);
        resetTieGoals(0, 1);
    }
}

TEST_F(MatchResultsTest, ALevelScoreWithoutDrawsGoesToTheStrongerClubByOneGoal) {
    struct Case {
        jint home;
        jint away;
        jint outcome;
    };
    // At 50 against 50 the home side counts as stronger, so it gets the extra goal.
    for (const Case& c : {Case{50, 50, 3}, Case{60, 55, 3}, Case{55, 60, 1}}) {
        setStrengths(c.home, c.away);
        statics()->resultCount = 0;
        const jint d = c.home > c.away ? c.home - c.away : c.away - c.home;
        // The predicate places x in the draw band for this gap and y between 81 and 160, which
        // would give a 1-1.
        seedFor(197, [d](const jint x, const jint y, jint) {
            return x > (d + 10) * 3 && x <= (d + 10) * 3 + 20 && y > 80 && y <= 160;
        });
        // Unlike the other tests, the fifth argument is 0 here. With it, the 1-1 that x and y
        // would give becomes 2-1 for the stronger club.
        EXPECT_EQ(simulateFixture(0, 1, 0, 0, 0, 1, kNoEvents, 0), c.outcome);
        const jint winner = c.outcome == 3 ? fixtureByte(0, 2) : fixtureByte(0, 3);
        const jint loser = c.outcome == 3 ? fixtureByte(0, 3) : fixtureByte(0, 2);
        EXPECT_EQ(winner, 2);
        EXPECT_EQ(loser, 1);
        resetTieGoals(0, 1);
    }
}

TEST_F(MatchResultsTest, ASecondLegThatMirrorsTheFirstGetsAWinnerAndDecidesTheTie) {
    GameStatics* const s = statics();
    s->competitionStep = 3;
    s->cupSecondLeg = 1;
    s->competitionType = 2;
    setStrengths(50, 50);
    // The first leg: the club now away won 2-1 at home.
    (*row(1))[standings::kGoals] = 2;
    (*row(0))[standings::kGoals] = 1;
    (*row(1))[standings::kGoalDifference + 1] = 1;
    (*row(0))[standings::kGoalDifference] = -1;
    (*row(0))[standings::kGoalDifference + 1] = -1;
    // A 2-1 home win drawn (g 1, margin 1) becomes 3-1 and takes the home club through.
    seedFor(197, [](const jint x, const jint y, const jint z) {
        // x up to 30, y from 81 to 160 and z up to 80 draw a home win by one with one loser goal,
        // which is 2-1 before the tie adjusts it.
        return x <= 30 && y > 80 && y <= 160 && z <= 80;
    });
    // The result packs the tie's decision above bit 4 and the match outcome in the low four bits.
    // 0x33 is a home win that sends the home club through.
    EXPECT_EQ(simulateFixture(0, 1, 0, 0, 1, 1, 1, 0), 0x33);
    EXPECT_EQ(fixtureByte(0, 2), 3);
    EXPECT_EQ(fixtureByte(0, 3), 1);
    // The tie's goal bytes are cleared for the next round.
    EXPECT_EQ(goalDifference(0), 0);
    EXPECT_EQ(goals(1), 0);
}

// `expected` packs the tie's decision in its high nibble and the home outcome in its low nibble.
// The test checks only the high nibble, and 0 means the match decides no tie.
struct PlayedCase {
    const char* name;
    bool userAtHome; // the user's club at position 0 (else at position 1)
    jint userGoals;  // the two match sides' goals
    jint otherGoals;
    jboolean secondLeg;
    jint firstLegHomeGoals;  // goals byte of the home entry before the match (its away goals)
    jint firstLegDifference; // the home entry's goal difference before the match
    jint expected;
};

TEST_F(MatchResultsTest, TheUsersPlayedMatchIsBookedFromTheMatchSides) {
    GameStatics* const s = statics();
    (*s->matchTeams)[0] = runtime::newObject<match::CTeam>();
    (*s->matchTeams)[1] = runtime::newObject<match::CTeam>();
    const PlayedCase cases[] = {
        {"a home win, no tie", true, 2, 0, 0, 0, 0, 3},
        {"an away defeat, no tie", false, 0, 1, 0, 0, 0, 3},
        // Second legs: the home entry's goal difference after the match, then away goals.
        {"the home club ahead on aggregate", true, 2, 1, 1, 0, 0, 0x33},
        {"the home club behind on aggregate", true, 1, 1, 1, 0, -1, 0x12},
        {"level, more away goals for the home club", true, 1, 2, 1, 3, 1, 0x31},
        {"level, away goals equal: the away club", false, 2, 2, 1, 2, 0, 0x12},
    };
    for (const PlayedCase& c : cases) {
        SCOPED_TRACE(c.name);
        setCompetitionTeams(c.userAtHome ? std::vector<jint>{kUser, 1} : std::vector<jint>{1, kUser});
        s->userCompetitionSlot = c.userAtHome ? 0 : 1;
        s->userFixture = 2;
        s->cupSecondLeg = c.secondLeg;
        const jint userOutcome = c.userGoals > c.otherGoals ? 3 : c.userGoals == c.otherGoals ? 2 : 1;
        // The user's outcome seen from its own side. Away from home it appears in the result
        // mirrored as 4 - outcome, so 3 and 1 swap and 2 stays.
        s->competitionValueA = static_cast<runtime::jbyte>(userOutcome);
        static_cast<match::CTeam*>((*s->matchTeams)[0])->goals = c.userGoals;
        static_cast<match::CTeam*>((*s->matchTeams)[1])->goals = c.otherGoals;
        resetTieGoals(0, 1);
        std::fill_n(s->roundFixtures->data(), 64, runtime::jbyte{-1});
        (*row(0))[standings::kGoals] = static_cast<runtime::jbyte>(c.firstLegHomeGoals);
        (*row(0))[standings::kGoalDifference] = static_cast<runtime::jbyte>(c.firstLegDifference >> 8);
        (*row(0))[standings::kGoalDifference + 1] = static_cast<runtime::jbyte>(c.firstLegDifference);
        // These values are saved to show afterwards that booking the played match makes no random
        // draws.
        const runtime::jlong steps = s->gameRandom->steps;
        const runtime::jlong seed = s->gameRandom->seed;
        // Waiting: only the skip flag.
        s->resultCount = 0;
        EXPECT_EQ(simulateFixture(0, 1, 0, 1, 1, 1, 0, 1), c.userAtHome ? 3 : 1);
        EXPECT_TRUE(s->resultSkipFlag);
        EXPECT_EQ(s->resultCount, 0);
        EXPECT_EQ(fixtureByte(2, 0), -1);
        // Played: the sides' goals in the user's fixture and the rows.
        const jint homeGoals = c.userAtHome ? c.userGoals : c.otherGoals;
        const jint awayGoals = c.userAtHome ? c.otherGoals : c.userGoals;
        const runtime::ByteArray* const records = s->playerRecords;
        // A snapshot of every player record, so the goals this match hands out can be counted as
        // differences.
        const std::vector<runtime::jbyte> before(records->data(), records->data() + records->length);
        // A third argument of 1 books the played match from the two CTeam goal counts.
        const jint result = simulateFixture(0, 1, 1, 1, 1, 1, 0, 1);
        EXPECT_FALSE(s->resultSkipFlag);
        EXPECT_EQ(s->resultCount, 3);
        EXPECT_EQ(fixtureByte(2, 2), homeGoals);
        EXPECT_EQ(fixtureByte(2, 3), awayGoals);
        EXPECT_EQ(goalDifference(0), c.firstLegDifference + homeGoals - awayGoals);
        EXPECT_EQ(goals(1), awayGoals);
        EXPECT_EQ(result & 15, c.userAtHome ? userOutcome : 4 - userOutcome);
        EXPECT_EQ(result >> 4, c.expected >> 4);
        EXPECT_EQ(s->ownResultCode, c.expected >> 4);
        EXPECT_EQ(s->gameRandom->steps, steps) << "the played match's goals are handed out aside";
        EXPECT_EQ(s->gameRandom->seed, seed);
        // Both squads' league goals grow by the sides' goals; no player's condition (byte 15) moves.
        for (const auto& [club, clubGoals] : {std::pair{c.userAtHome ? kUser : 1, homeGoals},
                                              std::pair{c.userAtHome ? 1 : kUser, awayGoals}}) {
            // Byte 19 is a player's league goal count, the same offset eventsOf reads for kind 0.
            const MatchSquad squad = listSquadForMatch(club);
            ASSERT_GT(squad.count, 0);
            jint scored = 0;
            for (jint i = 0; i < squad.count; ++i) {
                const jint p = squad.entries[static_cast<std::size_t>(i)];
                scored += playerByte(p, 19) - before[static_cast<std::size_t>(p * kPlayerRecordBytes + 19)];
                EXPECT_EQ(playerByte(p, 15), before[static_cast<std::size_t>(p * kPlayerRecordBytes + 15)]);
            }
            EXPECT_EQ(scored, clubGoals) << "club " << club;
        }
        // A scorer of the user's club is on the competition's top scorers.
        s->competitionSize = 2;
        buildLeaderboards(0);
        const auto* const scorers = static_cast<runtime::ObjectArray*>((*s->leaderboards)[0]);
        bool userScorer = false;
        for (jint r = 0; r < (*s->leaderboardCounts)[0]; ++r) {
            const auto* const entry = static_cast<runtime::ShortArray*>((*scorers)[r]);
            // Byte 2 of a leaderboard entry is a competition position, so it maps to a club
            // through competitionTeams.
            userScorer = userScorer || (*s->competitionTeams)[(*entry)[2]] == kUser;
        }
        if (c.userGoals > 0) {
            EXPECT_TRUE(userScorer);
        }
    }
}

// The goals of a friendly (kind 4) or a one-off match (kind 3) stay out of the rows loaded, which
// belong to another competition; a league match's enter them.
TEST_F(MatchResultsTest, OnlyAMatchOfACompetitionWithATableBooksItsGoals) {
    GameStatics* const s = statics();
    (*s->matchTeams)[0] = runtime::newObject<match::CTeam>();
    (*s->matchTeams)[1] = runtime::newObject<match::CTeam>();
    for (const jint kind : {0, 3, 4}) {
        SCOPED_TRACE(kind);
        setCompetitionTeams({kUser, 1});
        s->userCompetitionSlot = 0;
        s->userFixture = 2;
        s->cupSecondLeg = 0;
        s->competitionValueA = 3;
        static_cast<match::CTeam*>((*s->matchTeams)[0])->goals = 2;
        static_cast<match::CTeam*>((*s->matchTeams)[1])->goals = 0;
        for (const jint position : {0, 1}) {
            // Byte 0 of each row is kept and every other row byte is cleared, so any goals found
            // afterwards come from this call.
            std::fill_n(row(position)->data() + 1, standings::kRowBytes - 1, runtime::jbyte{0});
        }
        s->resultCount = 0;
        simulateFixture(0, 1, 1, 1, 1, 1, kind, 1);
        const bool booked = kind == 0;
        EXPECT_EQ(goals(0), booked ? 2 : 0);
        // A 2-0 home win booked under kind 0 gives the away row a goal difference of -2.
        EXPECT_EQ(goalDifference(1), booked ? -2 : 0);
    }
}

TEST_F(MatchResultsTest, ASimulatedFixtureLeavesTheUsersFixtureFree) {
    GameStatics* const s = statics();
    // Fixture 0 is reserved for the user, so the simulated result goes to fixture 1, and
    // resultCount 2 counts the reserved entry as well.
    s->userFixture = 0;
    s->resultCount = 0;
    setStrengths(50, 50);
    simulateFixture(0, 1, 0, 1, 1, 1, kNoEvents, 0);
    EXPECT_EQ(fixtureByte(0, 0), -1);
    EXPECT_EQ(fixtureByte(1, 0), 0);
    EXPECT_EQ(fixtureByte(1, 1), 1);
    EXPECT_EQ(s->resultCount, 2);
}

// Goals, assists and ratings of one squad.
struct Events {
    std::vector<jint> goals;
    std::vector<jint> assists;
    std::vector<jint> ratings;
    std::vector<jint> matches;
};

// Stat offsets move with the kind: goals at 19, assists at 22, ratings at 25 and matches at 28,
// plus the kind. Entries below zero read as zeros, so every vector keeps one item per squad entry.
Events eventsOf(const MatchSquad& squad, const jint kind) {
    Events e;
    for (jint i = 0; i < kMatchSquadEntries; ++i) {
        const jint p = squad.entries[static_cast<std::size_t>(i)];
        const auto at = [p](const jint b) {
            return p < 0 ? 0 : (*game::statics()->playerRecords)[p * kPlayerRecordBytes + b];
        };
        e.goals.push_back(at(kind + 19));
        e.assists.push_back(at(kind + 22));
        e.ratings.push_back(at(kind + 25));
        e.matches.push_back(at(kind + 28));
    }
    return e;
}

TEST_F(MatchResultsTest, AFullSquadSharesGoalsAssistsAndRatings) {
    jint nines = 0;
    jint tens = 0;
    runtime::ByteArray* const records = statics()->playerRecords;
    for (jint run = 0; run < 200; ++run) {
        // The records are zeroed each run, so the sums below count only this call's events.
        std::fill_n(records->data(), records->length, runtime::jbyte{0});
        reseed(run + 1);
        const jint goalsScored = run % 7;
        const MatchSquad squad = listSquadForMatch(0);
        ASSERT_EQ(squad.count, kMatchSquadEntries);
        // The goals cycle 0 to 6 and the first argument cycles 1 to 3 over the runs.
        assignMatchEvents(1 + run % 3, goalsScored, 1, squad, 0, 0);
        const Events e = eventsOf(squad, 0);
        jint g = 0;
        jint a = 0;
        for (jint i = 0; i < kMatchSquadEntries; ++i) {
            g += e.goals[static_cast<std::size_t>(i)];
            a += e.assists[static_cast<std::size_t>(i)];
            const jint p = squad.entries[static_cast<std::size_t>(i)];
            const jint after = playerByte(p, 15);
            const jint rating = e.ratings[static_cast<std::size_t>(i)];
            if (e.matches[static_cast<std::size_t>(i)] == 0) {
                EXPECT_GE(i, kFirstSubstitute) << "only a substitute sits out";
                EXPECT_GT(goalsScored, 0) << "no substitute is left out of a goalless match";
                continue;
            }
            EXPECT_EQ(e.matches[static_cast<std::size_t>(i)], 1);
            // Stored ratings are multiples of 10 from 40 to 100.
            EXPECT_EQ(rating % 10, 0);
            EXPECT_GE(rating, 40);
            EXPECT_LE(rating, 100);
            tens += rating == 100 ? 1 : 0;
            nines += rating == 90 ? 1 : 0;
            // After the match, byte 15 must lie in a band per entry: 70 to 80 for entry 0, and
            // from the listed floor to 20 above it for the others.
            const jint low[] = {70, 30, 30, 30, 30, 20, 20, 20, 20, 10, 10, 40, 40, 40};
            EXPECT_GE(after, low[i]) << "entry " << i;
            EXPECT_LE(after, low[i] + (i == 0 ? 10 : 20)) << "entry " << i;
        }
        EXPECT_EQ(g, goalsScored);
        // Assists are three quarters of the goals, rounded down. Six goals give 4 assists and one
        // goal gives none.
        EXPECT_EQ(a, 3 * goalsScored / 4);
        // A player assists at most the goals others scored.
        for (jint i = 0; i < kMatchSquadEntries; ++i) {
            EXPECT_LE(e.assists[static_cast<std::size_t>(i)],
                      goalsScored - e.goals[static_cast<std::size_t>(i)]);
        }
    }
    // A rating of 10 or more becomes 9, and 10 only on one draw in 75.
    EXPECT_GT(nines, 0);
    // Over 200 runs at least one 90 must appear, and 100 must be rarer than 90.
    EXPECT_LT(tens, nines);
}

TEST_F(MatchResultsTest, AThinSquadGivesNothingToPlayerZeroAndEnds) {
    // Club 1 keeps only slots 0 to 8. The rest hold 0xFFFF, so the squad has no substitutes.
    setSquad(1, 9);
    const MatchSquad squad = listSquadForMatch(1);
    EXPECT_EQ(squad.count, 9);
    EXPECT_EQ(squad.entries[9], kUnusedEntry);
    reseed(5);
    assignMatchEvents(3, 6, 1, squad, 0, 1);
    const Events e = eventsOf(squad, 0);
    jint g = 0;
    for (jint i = 0; i < 9; ++i) {
        g += e.goals[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.matches[static_cast<std::size_t>(i)], 1);
    }
    // The total is only bounded here, since the squad may hand out fewer than the 6 goals.
    EXPECT_LE(g, 6);
    // Player 0 of the records (club 0's keeper) was never in this squad.
    EXPECT_EQ(playerByte(0, 19), 0);
    EXPECT_EQ(playerByte(0, 28), 0);
    EXPECT_EQ(playerByte(0, 15), 0);
}

TEST_F(MatchResultsTest, AFlaggedOrEmptySlotIsNotListed) {
    runtime::ByteArray* const teams = game::statics()->teamRecords;
    (*teams)[2 * kTeamBytes] = static_cast<runtime::jbyte>(0x80); // slot 0 flagged
    (*teams)[2 * kTeamBytes + 2] = -1;                            // slot 1 empty
    (*teams)[2 * kTeamBytes + 3] = -1;
    const MatchSquad squad = listSquadForMatch(2);
    EXPECT_EQ(squad.count, 14);
    // Listing starts at slot 2, player 42. With 18 listable players it stops at 14 entries, so the
    // last is slot 15, player 55.
    EXPECT_EQ(squad.entries[0], 2 * kPlayersPerClub + 2);
    EXPECT_EQ(squad.entries[13], 2 * kPlayersPerClub + 15);
}

} // namespace
} // namespace game::season
