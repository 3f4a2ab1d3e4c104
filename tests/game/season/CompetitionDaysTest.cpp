// The league schedule and the day set-up of every competition kind: the Part's 4-club schedule
// exactly and the round-robin's properties for every even size, the rounds kept or set by the
// club chooser's flag, no schedule for an odd or tiny league; and one table over kind and round of
// the working set, the stage, the leg flags and the user's place after each day's set-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/season/CompetitionDays.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "tests/game/support/SeasonFixture.h"
#include "tests/runtime/LogCapture.h"

namespace game::testing {
namespace {

using season::kOpponentMask;
using season::kVenueBit;

// The user's club. The cup and continental lists below put club i at position i, so with lists
// starting at 0 this club sits at position 3, which is why kUserTeam also serves as the expected
// position.
constexpr jint kUserTeam = 3;
// Only this league's size is overwritten, so the other leagues keep the 20 clubs SetUp gives them;
// the log message checked below names it as league 5.
constexpr jint kLeague = 5; // a league of the tests' own size

class CompetitionDaysTest : public SeasonTest {
protected:
    // The base set-up runs first so the twenty-club leagues are built on a ready fixture; the user
    // is then placed in league 0 as club 3.
    void SetUp() override {
        SeasonTest::SetUp();
        setUpTwentyTeamLeagues();
        s = statics();
        s->userTeam = kUserTeam;
        s->userLeague = 0;
    }

    // Schedule entry of club q in round r.
    jint entry(const jint q, const jint r) const {
        // Each club's row holds scheduleRoundCount entries, so club 2 of a 4-club league in round
        // 1 reads index 2 * 3 + 1 = 7; the count must be the one loadLeagueData just wrote.
        return (*s->fixtureSchedule)[q * s->scheduleRoundCount + r];
    }

    GameStatics* s = nullptr;
};

TEST_F(CompetitionDaysTest, AFourClubLeagueGetsThePartsScheduleExactly) {
    (*s->leagueSizes)[kLeague] = 4;
    // The schedule is built from leagueSizes[kLeague], so the size written just above decides the
    // team count, the rounds and the entries.
    season::loadLeagueData(kLeague, 1, 1);
    // n clubs meet in n - 1 rounds, giving n * (n - 1) entries: here 4, 3 and 12, with one page
    // row marker per club.
    ASSERT_EQ(s->scheduleTeamCount, 4);
    ASSERT_EQ(s->scheduleRoundCount, 3);
    ASSERT_EQ(s->fixtureSchedule->length, 12);
    EXPECT_EQ(s->pageRowMarkers->length, 4);
    // Opponent, and A where the club plays away (its opponent's at home: bit 6).
    const std::vector<std::string> expected = {"1A 2H 3A", "0H 3H 2A", "3A 0A 1H", "2H 1A 0H"};
    for (jint q = 0; q < 4; ++q) {
        std::string row;
        for (jint r = 0; r < 3; ++r) {
            row += (r > 0 ? " " : "") + std::to_string(entry(q, r) & kOpponentMask) +
                   ((entry(q, r) & kVenueBit) != 0 ? "A" : "H");
        }
        EXPECT_EQ(row, expected[q]) << "club " << q;
    }
}

TEST_F(CompetitionDaysTest, EveryEvenLeagueMeetsOnceWithOneAwaySideAndBalancedGrounds) {
    for (jint n = 2; n <= 24; n += 2) {
        SCOPED_TRACE("a league of " + std::to_string(n));
        (*s->leagueSizes)[kLeague] = n;
        season::loadLeagueData(kLeague, 1, 1);
        const jint rounds = n - 1;
        ASSERT_EQ(s->scheduleRoundCount, rounds);
        ASSERT_EQ(s->fixtureSchedule->length, n * rounds);
        for (jint q = 0; q < n; ++q) {
            std::set<jint> met;
            jint home = 0;
            for (jint r = 0; r < rounds; ++r) {
                const jint o = entry(q, r) & kOpponentMask;
                ASSERT_LT(o, n);
                ASSERT_NE(o, q);
                // The pairing is symmetric: the opponent's entry in the same round names q back.
                EXPECT_EQ(entry(o, r) & kOpponentMask, q) << "round " << r;
                // Exactly one of the two sides carries the venue bit, so no match is listed home
                // for both or away for both.
                EXPECT_NE((entry(q, r) & kVenueBit) != 0, (entry(o, r) & kVenueBit) != 0)
                    << "one side of " << q << " and " << o << " away in round " << r;
                // Bit 7 stays clear in every entry; only the opponent bits and the venue bit are
                // used.
                EXPECT_EQ(entry(q, r) & 0x80, 0);
                met.insert(o);
                home += (entry(q, r) & kVenueBit) == 0 ? 1 : 0;
                if (q == 0) {
                    // Club 0 alternates, away in even rounds and home in odd ones, as in the
                    // 4-club row "1A 2H 3A".
                    EXPECT_EQ((entry(0, r) & kVenueBit) != 0, r % 2 == 0) << "club 0 in round " << r;
                }
            }
            EXPECT_EQ(static_cast<jint>(met.size()), rounds) << "club " << q;
            // Half the rounds at home, an even club the smaller half; where n / 2 is odd the walk
            // leaves some clubs one home match more or fewer in a half (the season, whose second
            // half swaps the grounds, stays even: n - 1 at home).
            const jint half = q % 2 == 0 ? rounds / 2 : (rounds + 1) / 2;
            // When n is a multiple of 4 the counts are exact; for n = 6, 10, 14 and so on a club
            // may be one off.
            if (n % 4 == 0) {
                EXPECT_EQ(home, half) << "club " << q;
            } else {
                EXPECT_LE(std::abs(home - half), 1) << "club " << q;
            }
        }
        // In the last round club 0 meets the last club, away.
        EXPECT_EQ(entry(0, rounds - 1), (n - 1) | kVenueBit);
    }
}

TEST_F(CompetitionDaysTest, TheChoosersDetailFlagKeepsTheRoundsOnlyInTheLeaguesPreparation) {
    (*s->leagueSizes)[kLeague] = 4;
    // With the flag set, prepareLeague sets the team count and the competition size but leaves the
    // preset 9 rounds in place.
    s->chooserDetailFlag = 1;
    s->scheduleRoundCount = 9;
    season::prepareLeague(kLeague, 1, 1);
    EXPECT_EQ(s->scheduleTeamCount, 4);
    EXPECT_EQ(s->competitionSize, 4);
    EXPECT_EQ(s->scheduleRoundCount, 9);
    // loadLeagueData ignores the flag and sets n - 1 = 3 rounds.
    season::loadLeagueData(kLeague, 1, 1);
    EXPECT_EQ(s->scheduleRoundCount, 3);
    s->chooserDetailFlag = 0;
    // The user's league size is written under its own name too.
    s->userLeagueSize = 0;
    // League 0 has 20 clubs from SetUp, so preparing it writes 20 to userLeagueSize.
    season::prepareLeague(0, 1, 1);
    EXPECT_EQ(s->userLeagueSize, 20);
}

TEST_F(CompetitionDaysTest, AnOddOrTinyLeagueGetsNoSchedule) {
    // Sizes 0 and 1 are too small and 3 and 19 are odd; each must leave an empty schedule and log
    // its own message.
    for (const jint n : {0, 1, 3, 19}) {
        // A fresh capture per size keeps the message check to this iteration's output.
        runtime::LogCapture log;
        (*s->leagueSizes)[kLeague] = n;
        season::loadLeagueData(kLeague, 1, 1);
        EXPECT_EQ(s->fixtureSchedule->length, 0) << n;
        EXPECT_TRUE(log.contains("loadLeagueData: league 5 has " + std::to_string(n) + " clubs; no schedule"))
            << n;
    }
}

// The working set after one day's set-up.
struct DayCase {
    const char* name;
    jint kind;
    jint arg;
    std::function<void(GameStatics*)> before; // flags and lists the day starts from
    // A negative size or stage means that value is not checked for the case.
    jint size;
    jint stage;
    jboolean secondLeg;
    jboolean returnLeg;
    // -1 where the user's club is not in the working set.
    jint userSlot;
    std::vector<jint> firstTeams; // the first teams of competitionTeams
    bool tiesReset = false;       // the goal bytes of the ties were cleared
};

// Every position starts a case with goals 5 from fillGoals, so a 0 here shows the day's set-up
// cleared the ties.
jint goalByte(const jint position) {
    return (*season::standingsRow(position))[season::standings::kGoals];
}

TEST_F(CompetitionDaysTest, EachKindAndRoundSetsUpItsDay) {
    // Country 0's cup list and the continental list: the user's club at position 3 of each, or
    // missing from the cup's.
    const auto cupList = [](GameStatics* const g, const jint first) {
        // Fills the 16 entries of layout row 0; with first 0 the user's club 3 is at position 3,
        // with first 100 it is absent.
        for (jint i = 0; i < 16; ++i) {
            (*g->layoutRows)[i] = static_cast<runtime::jshort>(first + i);
        }
    };
    // Layout row 8 (entries 128-159) holds clubs 0-31, putting the user's club at position 3
    // again.
    const auto continentalList = [](GameStatics* const g) {
        for (jint i = 0; i < 32; ++i) {
            (*g->layoutRows)[128 + i] = static_cast<runtime::jshort>(i);
        }
    };
    const auto fillGoals = [] {
        for (jint p = 0; p < 32; ++p) {
            (*season::standingsRow(p))[season::standings::kGoals] = 5;
        }
    };
    // The cup's first day played and its record packed, the ties' goals standing.
    const auto cupUnderway = [&](GameStatics* const g) {
        // Round 3 resets the ties, so the goals are refilled after its set-up and packed into the
        // record by openCompetition(1, 2); later return legs that unpack the record keep 5 and
        // expect no reset.
        cupList(g, 0);
        season::setupCompetitionDay(2, 3);
        fillGoals();
        season::openCompetition(1, 2);
    };
    const auto continentalUnderway = [&](GameStatics* const g) {
        // Continental round 0 resets the ties as well, so the same refill comes before
        // openCompetition(1, 3) packs the record.
        continentalList(g);
        season::setupCompetitionDay(3, 0);
        fillGoals();
        season::openCompetition(1, 3);
    };
    // Each row reads: name, kind, argument, preparation, size, stage, second-leg flag, return-leg
    // flag, user slot, first teams and, when given, whether the ties were reset.
    const std::vector<DayCase> cases = {
        {"a league taken fresh",
         1,
         4,
         [](GameStatics* g) { g->resumeLeagueState = 0; },
         20,
         -1,
         0,
         0,
         -1,
         {80, 81, 82}},
        {"a league resumed before its record exists starts it from the user's league",
         1,
         4,
         [](GameStatics* g) {
             // The league is resumed but its record flag is clear, so the teams come from the
             // user's league 0: clubs 0, 1, 2, with the user at position 3.
             g->resumeLeagueState = 1;
             g->roundFlagLeague = 0;
         },
         20,
         -1,
         0,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"a league resumed from its record",
         1,
         4,
         [](GameStatics* g) {
             // Packs a record whose teams are league 0's with positions 0 and 3 swapped, then
             // overwrites the working teams with league 7's; reading 3, 1, 2 with the user at
             // position 0 proves the day unpacked the record.
             g->resumeLeagueState = 1;
             g->roundFlagLeague = 1;
             season::copyLeagueTeams(g->competitionTeams, 0, 0);
             std::swap((*g->competitionTeams)[0], (*g->competitionTeams)[3]);
             g->competitionSize = 20;
             season::saveCompetitionState370(1);
             season::copyLeagueTeams(g->competitionTeams, 7, 0);
         },
         20,
         -1,
         0,
         0,
         0,
         {3, 1, 2}},
        {"a league while the chooser shows details is taken fresh",
         1,
         4,
         [](GameStatics* g) {
             // chooserDetailFlagB wins over the resume request: the result matches the fresh case,
             // league 4's clubs from 80 and no user slot.
             g->resumeLeagueState = 1;
             g->chooserDetailFlagB = 1;
         },
         20,
         -1,
         0,
         0,
         -1,
         {80, 81, 82}},
        {"national round 0 of a league pair", 2, 0, {}, -1, 0, 0, 0, -1, {}, true},
        {"national round 1 of a league pair", 2, 1, {}, -1, 1, 0, 0, -1, {}, true},
        {"national round 2 of a league pair resets the ties", 2, 2, {}, -1, 2, 0, 0, -1, {}, true},
        {"national round 3, the last 16 with the user",
         2,
         3,
         [&](GameStatics* g) { cupList(g, 0); },
         16,
         3,
         0,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"national round 3 without the user",
         2,
         3,
         [&](GameStatics* g) { cupList(g, 100); },
         16,
         3,
         0,
         0,
         -1,
         {100, 101, 102},
         true},
        {"national round 4, the return leg of the last 16",
         2,
         4,
         cupUnderway,
         16,
         3,
         1,
         0,
         kUserTeam,
         {0, 1, 2}},
        {"national round 5, a first leg", 2, 5, cupUnderway, 16, 4, 0, 0, kUserTeam, {0, 1, 2}, true},
        {"national round 6, its return leg", 2, 6, cupUnderway, 16, 4, 1, 0, kUserTeam, {0, 1, 2}},
        {"national round 7, a first leg", 2, 7, cupUnderway, 16, 5, 0, 0, kUserTeam, {0, 1, 2}, true},
        {"national round 8, its return leg", 2, 8, cupUnderway, 16, 5, 1, 0, kUserTeam, {0, 1, 2}},
        {"national round 9, the final's first leg",
         2,
         9,
         cupUnderway,
         16,
         6,
         0,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"national round 10, the final's return leg", 2, 10, cupUnderway, 16, 6, 1, 0, kUserTeam, {0, 1, 2}},
        {"continental round 0",
         3,
         0,
         [&](GameStatics* g) { continentalList(g); },
         32,
         0,
         0,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"continental round 1, a group's return matchday",
         3,
         1,
         continentalUnderway,
         32,
         0,
         0,
         1,
         kUserTeam,
         {0, 1, 2}},
        // The groups are ranked on all six matchdays: the last keeps the goals of the five before.
        {"continental round 5, the last group matchday",
         3,
         5,
         continentalUnderway,
         32,
         2,
         0,
         1,
         kUserTeam,
         {0, 1, 2},
         false},
        {"continental round 6, a first leg",
         3,
         6,
         continentalUnderway,
         32,
         3,
         0,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"continental round 7, its return leg", 3, 7, continentalUnderway, 32, 3, 1, 0, kUserTeam, {0, 1, 2}},
        {"continental round 12, the final",
         3,
         12,
         continentalUnderway,
         32,
         6,
         1,
         0,
         kUserTeam,
         {0, 1, 2},
         true},
        {"the listed pair with the user",
         4,
         1,
         [](GameStatics* g) {
             // Argument 1 reads pair entries 2 and 3, so the user's club at entry 3 gives user
             // slot 1.
             g->inCountryPair = 1;
             (*g->countryPairTeams)[2] = 9;
             (*g->countryPairTeams)[3] = kUserTeam;
         },
         2,
         -1,
         1,
         0,
         1,
         {9, kUserTeam}},
        {"the listed pair without the user",
         4,
         1,
         [](GameStatics* g) {
             g->inCountryPair = 0;
             (*g->countryPairTeams)[2] = 9;
             (*g->countryPairTeams)[3] = 11;
         },
         2,
         -1,
         1,
         0,
         -1,
         {9, 11}},
        {"a friendly",
         5,
         0,
         [](GameStatics* g) { g->fixtureOpponent = 77; },
         2,
         -1,
         0,
         0,
         0,
         {kUserTeam, 77}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every flag a case may change is reset here, so no case inherits the state the one before
        // left.
        s->resumeLeagueState = 0;
        s->chooserDetailFlag = 0;
        s->chooserDetailFlagB = 0;
        s->roundFlagLeague = s->roundFlagCup = s->roundFlagContinental = 0;
        s->competitionRound = -1;
        s->cupSecondLeg = 0;
        s->cupReturnLeg = 0;
        // The menu state under which the friendly test below leaves the previous record unpacked.
        s->menuState = 136;
        s->scheduleTeamCount = 20;
        screens.setUpCalls.clear();
        fillGoals();
        if (c.before) {
            c.before(s);
        }
        season::setupCompetitionDay(c.kind, c.arg);
        if (c.size >= 0) {
            EXPECT_EQ(s->competitionSize, c.size);
        }
        if (c.stage >= 0) {
            EXPECT_EQ(s->competitionRound, c.stage);
        }
        EXPECT_EQ(s->cupSecondLeg, c.secondLeg);
        EXPECT_EQ(s->cupReturnLeg, c.returnLeg);
        // The league-pair rounds 0-2 of kind 2 are not checked for a user slot.
        if (c.kind != 2 || c.arg >= 3) {
            EXPECT_EQ(s->userCompetitionSlot, c.userSlot);
        }
        for (std::size_t i = 0; i < c.firstTeams.size(); ++i) {
            EXPECT_EQ((*s->competitionTeams)[i], c.firstTeams[i]) << "position " << i;
        }
        EXPECT_EQ(goalByte(0) == 0, c.tiesReset);
    }
}

TEST_F(CompetitionDaysTest, TheListedPairPreparesTheUsersOpponentOnly) {
    s->inCountryPair = 1;
    (*s->countryPairTeams)[0] = kUserTeam;
    (*s->countryPairTeams)[1] = 44;
    // Argument 0 reads pair entries 0 and 1: the user at entry 0 faces entry 1, and only the
    // opponent's side is prepared.
    season::setupCompetitionDay(4, 0);
    EXPECT_EQ(s->userCompetitionSlot, 0);
    EXPECT_EQ(s->userOpponentSlot, 1);
    EXPECT_EQ(s->userFixture, 0);
    EXPECT_EQ(screens.setUpCalls, std::vector<std::string>{"prepareTeamSide 1 44 0"});
    screens.setUpCalls.clear();
    s->inCountryPair = 0;
    // Without the pair flag the same call prepares nothing and leaves no user slot.
    season::setupCompetitionDay(4, 0);
    EXPECT_TRUE(screens.setUpCalls.empty());
    EXPECT_EQ(s->userCompetitionSlot, -1);
}

TEST_F(CompetitionDaysTest, AFriendlyPacksThePreviousCompetitionOnlyOutsideTheDayAdvance) {
    // Under 136 the league's record stays unpacked; under 134 it is packed, which shows as
    // roundFlagLeague turning to 1 because previousScheduleType is 1.
    for (const jint state : {136, 134}) {
        SCOPED_TRACE("menu state " + std::to_string(state));
        s->roundFlagLeague = 0;
        s->previousScheduleType = 1;
        s->menuState = state;
        s->fixtureOpponent = 12;
        season::setupCompetitionDay(5, 0);
        EXPECT_EQ(s->roundFlagLeague, state == 136 ? 0 : 1) << "the league's record was packed";
        EXPECT_EQ(s->userOpponentSlot, 1);
        EXPECT_EQ(s->userFixture, 0);
    }
}

} // namespace
} // namespace game::testing
