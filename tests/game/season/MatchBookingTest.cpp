// The booking of the user's played match with a scripted simulation: the outcome from the two
// match sides' goals, the league streaks (cups leave them alone), the standings rows from the
// simulation's outcome (not the goals'), the home and away sides by the user's venue, the round of
// the league result, the follow-up steps in their order and the menu state it ends in, none while
// the result is closed without its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/CPlayer.h"
#include "game/season/LeagueTables.h"
#include "game/season/MatchBooking.h"
#include "runtime/Service.h"
#include "tests/game/support/SeasonFixture.h"
#include "tests/runtime/LogCapture.h"

namespace game::testing {
namespace {

// The booking's calls, in order: the simulation, the stored round and the menu state.
class BookingScreens final : public core::SeasonScreenServices {
public:
    jint simulateFixture(const jint home, const jint away, const jboolean played, jboolean, jboolean,
                         jboolean, const jint kind, jboolean) override {
        calls.push_back("simulateFixture " + std::to_string(home) + " " + std::to_string(away) + " " +
                        std::to_string(played) + " " + std::to_string(kind));
        return code;
    }
    void setupCompetitionDay(jint, jint) override {}
    void prepareLeague(jint, jboolean, jboolean) override {}
    void loadLeagueData(jint, jboolean, jboolean) override {}
    void buildLeagueDayFixtures(jint, jboolean) override {}
    void updateCompetitionStrengths() override {}
    void prepareTeamSide(jint, jint, jint) override {}
    void selectLeagueState(jboolean, jint, jboolean) override {}
    void saveCompetitionState370(jint) override {}
    void storeRoundFixtures(const jint kind, const jboolean save, const jint round) override {
        calls.push_back("storeRoundFixtures " + std::to_string(kind) + " " + std::to_string(save) + " " +
                        std::to_string(round));
    }
    jint transferInterest(jint, jint, jint, jint) override { return 0; }
    runtime::String* getPlayerLabel(jint) override { return nullptr; }

    jint code = 3;
    std::vector<std::string> calls;
};

// The booking's own follow-up steps, recorded into the same list and then run: the user's result
// notes the round the round step left (-1 none yet).
class RecordedSteps final : public season::BookingSteps {
public:
    explicit RecordedSteps(std::vector<std::string>& log) : calls(log) {}
    void finalStep() override {
        calls.push_back("continentalFinalStep");
        BookingSteps::finalStep();
    }
    void recordUserResult(const jint code) override {
        const runtime::ByteArray* const round = statics()->resultRound;
        calls.push_back("recordUserResult " + std::to_string(code) + " after round " +
                        std::to_string(round != nullptr ? (*round)[0] : -1));
        BookingSteps::recordUserResult(code);
    }
    void packCompetition(const jint kind) override {
        calls.push_back("packCompetition " + std::to_string(kind));
        BookingSteps::packCompetition(kind);
    }
    std::vector<std::string>& calls;
};

class MenuStates final : public core::MenuStateServices {
public:
    explicit MenuStates(std::vector<std::string>& log) : calls(log) {}
    void setMenuState(const jint state) override { calls.push_back("state " + std::to_string(state)); }
    bool applyPendingMenuState() override { return false; }
    std::vector<std::string>& calls;
};

class MatchBookingTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        setUpTwentyTeamLeagues();
        s = statics();
        s->userTeam = 3;
        s->userLeague = 0;
        (*s->matchTeams)[0] = runtime::newObject<match::CTeam>();
        (*s->matchTeams)[1] = runtime::newObject<match::CTeam>();
        season::clearStandingsRows();
    }

    void goals(const jint user, const jint other) const {
        static_cast<match::CTeam*>((*s->matchTeams)[0])->goals = user;
        static_cast<match::CTeam*>((*s->matchTeams)[1])->goals = other;
    }
    jint rowByte(const jint position, const jint at) const { return (*row(position))[at] & 0xFF; }

    BookingScreens booking;
    MenuStates states{booking.calls};
    RecordedSteps steps{booking.calls};
    GameStatics* s = nullptr;

private:
    runtime::ScopedService<season::BookingSteps> stepsScope{&season::installBookingSteps, steps};
    runtime::ScopedService<core::SeasonScreenServices> bookingScope{&core::installSeasonScreenServices,
                                                                    booking};
    runtime::ScopedService<core::MenuStateServices> stateScope{&core::installMenuStateServices, states};
};

TEST_F(MatchBookingTest, TheBookingKeepsStreaksRowsAndTheRoundAndEndsInTheTables) {
    struct Case {
        const char* name;
        jint competition;
        jboolean userAtHome;
        jint userGoals, otherGoals;
        jint code; // the simulation's answer: the home side's outcome
        jint outcome;
        std::vector<jint> streaks; // win, unbeaten, loss, winless after the match
        std::vector<jint> homeRow; // points, won, drawn, lost
        std::vector<jint> awayRow;
        jint returnLegStep = -1; // a continental return leg at this step (-1: no return leg)
    };
    // Three league wins stand before every case: win 3, unbeaten 3, loss 0, winless 0.
    const std::vector<Case> cases = {
        {"a league win at home", 1, 1, 2, 0, 3, 3, {4, 4, 0, 0}, {3, 1, 0, 0}, {0, 0, 0, 1}},
        {"a 0-0 league draw after three wins", 1, 1, 0, 0, 2, 2, {0, 4, 0, 1}, {1, 0, 1, 0}, {1, 0, 1, 0}},
        {"a league loss away", 1, 0, 0, 1, 3, 1, {0, 0, 1, 1}, {3, 1, 0, 0}, {0, 0, 0, 1}},
        {"the simulation's outcome books the rows, not the goals",
         1,
         1,
         3,
         0,
         1,
         3,
         {4, 4, 0, 0},
         {0, 0, 0, 1},
         {3, 1, 0, 0}},
        {"a cup win leaves the streaks alone", 2, 1, 1, 0, 3, 3, {3, 3, 0, 0}, {3, 1, 0, 0}, {0, 0, 0, 1}},
        {"a cup loss away", 3, 0, 0, 2, 3, 1, {3, 3, 0, 0}, {3, 1, 0, 0}, {0, 0, 0, 1}},
        {"the continental return leg of stage 5 runs the final step",
         3,
         1,
         1,
         0,
         3,
         3,
         {3, 3, 0, 0},
         {3, 1, 0, 0},
         {0, 0, 0, 1},
         5},
        {"a continental return leg of another stage does not",
         3,
         1,
         1,
         1,
         2,
         2,
         {3, 3, 0, 0},
         {1, 0, 1, 0},
         {1, 0, 1, 0},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        season::clearStandingsRows();
        booking.calls.clear();
        s->winStreak = 3;
        s->unbeatenStreak = 3;
        s->lossStreak = 0;
        s->winlessStreak = 0;
        s->scheduleType = c.competition;
        s->competitionType = c.competition;
        s->competitionStep = 7;
        s->playedStep = c.competition == 1 ? 7 : c.returnLegStep >= 0 ? c.returnLegStep : 4;
        s->cupReturnLeg = c.returnLegStep >= 0 ? 1 : 0;
        s->userAtHome = c.userAtHome;
        s->userCompetitionSlot = 3;
        s->userOpponentSlot = 9;
        s->resultClosing = 0;
        s->resultTableMode = c.competition == 1;
        s->leagueStarted = 0;
        s->resultRound = nullptr;
        booking.code = c.code;
        goals(c.userGoals, c.otherGoals);
        season::recordMatchResult();

        EXPECT_EQ(s->competitionValueA, c.outcome);
        EXPECT_EQ((std::vector<jint>{s->winStreak, s->unbeatenStreak, s->lossStreak, s->winlessStreak}),
                  c.streaks);
        if (c.competition == 1) {
            EXPECT_EQ(
                (std::vector<jint>{s->previousStreaks[0], s->previousStreaks[1], s->previousStreaks[2]}),
                (std::vector<jint>{3, 3, 0}));
        }
        const jint home = c.userAtHome ? 3 : 9;
        const jint away = c.userAtHome ? 9 : 3;
        namespace st = season::standings;
        EXPECT_EQ((std::vector<jint>{rowByte(home, st::kPoints), rowByte(home, st::kWins),
                                     rowByte(home, st::kDraws), rowByte(home, st::kLosses)}),
                  c.homeRow);
        EXPECT_EQ((std::vector<jint>{rowByte(away, st::kPoints), rowByte(away, st::kWins),
                                     rowByte(away, st::kDraws), rowByte(away, st::kLosses)}),
                  c.awayRow);
        ASSERT_NE(s->resultRound.get(), nullptr) << "made by the booking when missing";
        EXPECT_EQ((*s->resultRound)[0], 7);
        EXPECT_EQ(s->leagueStarted, c.competition == 1 ? 1 : 0);
        // The follow-up steps in their order: the round step (seen by the user's result), the
        // continental final step, the user's result, the round's fixtures, the record, the screen.
        const std::string kind = std::to_string(c.competition);
        std::vector<std::string> expected = {"simulateFixture " + std::to_string(home) + " " +
                                             std::to_string(away) + " 1 " +
                                             std::to_string(c.competition - 1)};
        if (c.returnLegStep == 5) {
            expected.push_back("continentalFinalStep");
        }
        expected.push_back("recordUserResult " + std::to_string(c.code) + " after round 7");
        expected.push_back("storeRoundFixtures " + kind + " 1 " + std::to_string(s->playedStep));
        expected.push_back("packCompetition " + kind);
        expected.push_back(c.competition == 1 ? "state 137" : "state 136");
        EXPECT_EQ(booking.calls, expected);
    }
}

// A friendly and a one-off match (the Super Cup) have no table: the rows loaded are the league's,
// and neither the outcome nor the streaks enter them.
TEST_F(MatchBookingTest, FriendliesAndOneOffMatchesBookNoStandings) {
    namespace st = season::standings;
    for (const jint kind : {4, 5}) {
        SCOPED_TRACE(kind);
        season::clearStandingsRows();
        s->scheduleType = kind;
        s->competitionType = kind;
        s->userAtHome = 1;
        s->userCompetitionSlot = 3;
        s->userOpponentSlot = 9;
        s->resultClosing = 1;
        s->winStreak = 2;
        booking.code = 1;
        goals(0, 1);
        season::recordMatchResult();
        EXPECT_EQ(s->competitionValueA, 1);
        EXPECT_EQ(s->winStreak, 2);
        for (const jint position : {3, 9}) {
            for (const jint at : {st::kPoints, st::kWins, st::kDraws, st::kLosses}) {
                EXPECT_EQ(rowByte(position, at), 0) << "position " << position << " byte " << at;
            }
        }
    }
}

TEST_F(MatchBookingTest, ANationalPairingRoundKeepsTheOutcomeAsItsDecision) {
    for (const jint step : {2, 3}) {
        booking.calls.clear();
        s->scheduleType = 2;
        s->competitionType = 2;
        s->playedStep = step;
        s->userAtHome = 1;
        s->userCompetitionSlot = 1;
        s->userOpponentSlot = 6;
        booking.code = 16 * 1 + 2;
        goals(1, 1);
        season::recordMatchResult();
        EXPECT_EQ(s->ownResultCode, step < 3 ? 2 : 1) << "step " << step;
    }
}

TEST_F(MatchBookingTest, AResultClosedWithoutItsScreenEntersNoMenuState) {
    s->scheduleType = 5;
    s->competitionType = 5;
    s->userAtHome = 1;
    s->userCompetitionSlot = 0;
    s->userOpponentSlot = 1;
    s->resultClosing = 1;
    s->competitionStep = 2;
    goals(2, 1);
    season::recordMatchResult();
    EXPECT_EQ(booking.calls,
              (std::vector<std::string>{"simulateFixture 0 1 1 4", "recordUserResult 3 after round 2"}))
        << "a friendly stores no round, packs no record and enters no state";
    EXPECT_EQ(s->dayStarted, 1);
}

} // namespace
} // namespace game::testing
