// The day's other fixtures and the pairing-round winners with a scripted simulateFixture: the
// winners of a round in order, a pairing without a winner left out, the user's booked result
// deciding its own pairing, the national cup's 16 clubs completed after rounds 1 and 2 as the
// entry table says, and which competition of the day plays what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/OtherFixtures.h"
#include "tests/game/support/SeasonFixture.h"
#include "tests/runtime/LogCapture.h"

namespace game::testing {
namespace {

constexpr jint kHomeWin = 3;
constexpr jint kDraw = 2;
constexpr jint kAwayWin = 1;

class OtherFixturesTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        setUpTwentyTeamLeagues();
        s = statics();
        s->userTeam = 3;
        s->userLeague = 0;
        s->earlyCupFlag0 = s->earlyCupFlag1 = s->earlyCupFlag2 = 1;
        s->userFixture = -1;
        season::clearStandingsRows();
    }

    // n positions holding teams 200 + i.
    void round(const jint n) const {
        std::vector<jint> teams;
        for (jint i = 0; i < n; ++i) {
            teams.push_back(200 + i);
        }
        setCompetitionTeams(teams);
        s->competitionSize = n;
    }

    std::vector<jint> list(const runtime::ShortArray* const table, const jint count) const {
        std::vector<jint> entries;
        for (jint i = 0; i < count; ++i) {
            entries.push_back((*table)[i]);
        }
        return entries;
    }

    jint rowByte(const jint position, const jint at) const { return (*row(position))[at] & 0xFF; }

    GameStatics* s = nullptr;
};

TEST_F(OtherFixturesTest, ARoundOfEightPairsFirstAgainstLastAndPassesItsWinnersInOrder) {
    round(8);
    season::playPairRound(0, 0);
    ASSERT_EQ(screens.calls.size(), 4u);
    for (jint i = 0; i < 4; ++i) {
        EXPECT_EQ(screens.calls[i].home, i);
        EXPECT_EQ(screens.calls[i].away, 7 - i);
        EXPECT_EQ(screens.calls[i].kind, 2) << "the statistics index the pairing rounds pass";
        EXPECT_FALSE(screens.calls[i].drawAllowed);
        // Wins and points to the home side, a loss to the away side.
        EXPECT_EQ(rowByte(i, season::standings::kWins), 1);
        EXPECT_EQ(rowByte(i, season::standings::kPoints), 3);
        EXPECT_EQ(rowByte(7 - i, season::standings::kLosses), 1);
        EXPECT_EQ(rowByte(7 - i, season::standings::kPoints), 0);
    }
    EXPECT_EQ(list(s->groupTableA, 6), (std::vector<jint>{200, 201, 202, 203, -1, -1}));
}

TEST_F(OtherFixturesTest, APairingWithoutAWinnerSendsNoClubOn) {
    round(8);
    screens.script = [](const jint home, jint, jint) {
        return ScriptedResult{home == 1 ? kDraw : home == 2 ? kAwayWin : kHomeWin};
    };
    season::playPairRound(1, 0);
    EXPECT_EQ(list(s->groupTableB, 5), (std::vector<jint>{200, 205, 203, -1, -1}));
    EXPECT_EQ(rowByte(1, season::standings::kDraws), 1);
    EXPECT_EQ(rowByte(6, season::standings::kDraws), 1);
    EXPECT_EQ(rowByte(1, season::standings::kPoints), 1);
    EXPECT_EQ(rowByte(6, season::standings::kPoints), 1);
}

TEST_F(OtherFixturesTest, TheUsersBookedResultDecidesItsPairing) {
    struct Case {
        const char* name;
        jboolean userAtHome;
        jint bookedOutcome; // ownResultCode after the booking: the home side's outcome
        jint through;       // the team that goes on from the user's pairing (1 against 6)
    };
    const std::vector<Case> cases = {
        {"the user wins at home", 1, kHomeWin, 201},  {"a home draw sends the away club on", 1, kDraw, 206},
        {"the user loses at home", 1, kAwayWin, 206}, {"the home club beats the user", 0, kHomeWin, 201},
        {"the user wins away", 0, kAwayWin, 206},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        round(8);
        s->earlyCupFlag0 = 0;
        s->userFixture = 1;
        s->userAtHome = c.userAtHome;
        s->userCompetitionSlot = c.userAtHome ? 1 : 6;
        s->secondExcludedSlot = c.userAtHome ? 6 : 1;
        s->ownResultCode = c.bookedOutcome;
        // Whatever the draw gave the pairing, the booked match holds.
        screens.script = [](jint, jint, jint) { return ScriptedResult{kHomeWin}; };
        season::playPairRound(0, 0);
        EXPECT_EQ(list(s->groupTableA, 4), (std::vector<jint>{200, c.through, 202, 203}));
    }
}

TEST_F(OtherFixturesTest, TheCupsSixteenClubsAreCompletedFromTheTopDivisionAndTheWinners) {
    // League 6's entry table lets its whole division into round 1 (byte 2 = its 20 clubs) and
    // keeps 2 places of the cup's 16 for its first clubs: 14 winners of 28 positions fill the rest.
    s->userLeague = 6;
    round(28);
    season::playPairRound(1, 0);
    std::vector<jint> expected = {120, 121};
    for (jint i = 0; i < 14; ++i) {
        expected.push_back(200 + i);
    }
    EXPECT_EQ(list(s->cupClubs, 16), expected);
    EXPECT_EQ(list(s->layoutRows, 16 * 4).back(), 213) << "stored as country 3's cup list";
    // League 0's round 1 leaves the list alone (its entry's byte 2 is not the division's size);
    // round 2 always completes it: 8 of the top division's clubs and the 8 winners.
    s->userLeague = 0;
    round(16);
    (*s->cupClubs)[15] = -7;
    season::playPairRound(1, 0);
    EXPECT_EQ((*s->cupClubs)[15], -7);
    season::playPairRound(2, 0);
    EXPECT_EQ(list(s->cupClubs, 16),
              (std::vector<jint>{0, 1, 2, 3, 4, 5, 6, 7, 200, 201, 202, 203, 204, 205, 206, 207}));
    EXPECT_EQ(list(s->layoutRows, 16), list(s->cupClubs, 16));
}

TEST_F(OtherFixturesTest, EachCompetitionOfTheDayPlaysItsOwnFixtures) {
    struct Case {
        const char* name;
        jint competition;
        jboolean inPair;
        std::size_t calls; // simulateFixture calls
    };
    const std::vector<Case> cases = {
        {"the listed pair with the user plays nothing", 4, 1, 0},
        {"the listed pair without the user plays its match", 4, 0, 1},
        {"a friendly plays nothing", 5, 0, 0},
        {"a national pairing round plays its pairings", 2, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        round(8);
        screens.calls.clear();
        s->competitionType = c.competition;
        s->playedStep = 0;
        s->inCountryPair = c.inPair;
        season::playOtherFixtures(0);
        EXPECT_EQ(screens.calls.size(), c.calls);
        if (c.competition == 4 && c.calls == 1) {
            EXPECT_EQ(screens.calls[0].kind, -1) << "no statistics of a competition kind";
        }
    }
}

TEST_F(OtherFixturesTest, ALeagueDayPlaysAllButTheUsersMatchAndKeepsItsRecord) {
    buildSchedule(20);
    std::vector<jint> teams;
    for (jint i = 0; i < 20; ++i) {
        teams.push_back(i);
    }
    setCompetitionTeams(teams);
    s->competitionSize = 20;
    s->competitionType = 1;
    s->competitionRound = 0;
    s->currentRound = 0;
    s->playedStep = 0;
    s->userCompetitionSlot = 3;
    s->secondExcludedSlot = (*s->fixtureSchedule)[3 * 19] & season::kOpponentMask;
    s->roundFlagLeague = 0;
    s->featuredFixtureOn = 1;
    s->featuredHome = -1;
    season::playOtherFixtures(1);
    EXPECT_EQ(screens.calls.size(), 9u) << "ten pairs, the user's left for its booking";
    for (const FixtureCall& call : screens.calls) {
        EXPECT_NE(call.home, 3);
        EXPECT_NE(call.away, 3);
    }
    jint prepared = 0;
    for (const std::string& call : screens.setUpCalls) {
        prepared += call.rfind("prepareTeamSide 1 ", 0) == 0 ? 1 : 0;
        EXPECT_NE(call, "prepareTeamSide 1 3 0");
    }
    EXPECT_EQ(prepared, 18) << "every club but the user's two";
    EXPECT_EQ(s->roundFlagLeague, 1) << "the day's results are packed into the league's record";
    EXPECT_GE(s->featuredHome, 0);
    EXPECT_LE(s->featuredHome, 15);
}

} // namespace
} // namespace game::testing
