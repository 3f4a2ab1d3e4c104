// A new career's whole season, headless on the sample data with a pinned seed and club, started
// through the front end: the driver reaches the next season's first day-advance frame through
// every day, the season's statistics, the turnover and the report; no user match enters the match
// start; and a second run, in this process and in a process of the headless command, gives the
// same trace of days.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/season/LeagueTables.h"
#include "headless/ClubLedger.h"
#include "headless/SeasonDriver.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/SeasonCommandRun.h"
#include "tests/support/StressMode.h"

namespace game::headless {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kTurnover = 66;
constexpr jint kStatistics = 69;
constexpr jint kResults = 137;
constexpr jint kTeams = 260;

// What the season showed on the way, frame by frame.
struct SeasonWatch {
    bool matchStarted = false;     // a frame ended in the match start
    jint turnoverSteps = 0;        // the turnover's step counter at its highest
    std::vector<jint> fundsBefore; // every club's funds and wage budget when the season ended
    std::vector<jint> budgetsBefore;
    std::vector<jint> fundsAfter; // and when the turnover was confirmed
    std::vector<jint> budgetsAfter;
    // The friendly table as the new career left it (checked on the first frame of play) and the
    // first-season guide's step at its furthest.
    bool friendliesChecked = false;
    bool friendliesAsSetUp = false;
    jint guideStep = -1;
    // The state after the last frame.
    jint userLeague = -1;
    jint leagueOfUserTeam = -2;
    jint cupExpectation = -1;
    jint continentalExpectation = -1;
    // Frames on the day's results page and those on which the results list did not count the
    // round's matches (it writes resultsListCount each frame it paints).
    jint resultsFrames = 0;
    jint resultsUncounted = 0;
    // The squads at the end of each day: the largest squad, and the players in two squads or in
    // none while their club field names one.
    jint lastMatchDay = -1;
    jint largestSquad = 0;
    std::vector<std::string> smallSquads; // the squads found below their minimum, first each
    std::vector<std::string> misplaced;
    bool newsPosted = false; // a news message (types 108-119) reached the inbox
    // The first players' potential (record byte 32, developed day by day) on the first frame and
    // when the statistics open, and the players whose byte 32 is then outside 0..99.
    std::vector<jint> potentialsBefore;
    std::vector<jint> potentialsAtStatistics;
    std::vector<jint> potentialsOutOfRange;
};

// The fewest players a squad keeps: a computer club sells none below 17; the user's career ends
// when his falls below 16.
jint minimumSquad(const jint team) {
    return team == statics()->userTeam ? 16 : 17;
}

// Players 0..39 are developed daily.
constexpr jint kDevelopedPlayers = 40;
constexpr jint kPotentialByte = 32;

std::vector<jint> developedPotentials() {
    std::vector<jint> potentials;
    for (jint p = 0; p < kDevelopedPlayers; ++p) {
        potentials.push_back(club::playerByte(p, kPotentialByte));
    }
    return potentials;
}

void snapshot(std::vector<jint>& funds, std::vector<jint>& budgets) {
    funds.clear();
    budgets.clear();
    for (jint t = 0; t < kTeams; ++t) {
        funds.push_back(club::getTeamFunds(t));
        budgets.push_back(club::getTeamField60(t));
    }
}

jint clubsChanged(const std::vector<jint>& before, const std::vector<jint>& after) {
    jint changed = 0;
    for (std::size_t t = 0; t < before.size() && t < after.size(); ++t) {
        changed += before[t] != after[t] ? 1 : 0;
    }
    return changed;
}

// Plays the season to the next one's first day, watching it; with framesUnread its frames store
// no pixel.
SeasonResult playSeason(SeasonWatch& watch, const bool framesUnread = false) {
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = framesUnread});
    driver.afterFrame = [&watch](const jint stateBefore) {
        const GameStatics* const s = statics();
        if (!watch.friendliesChecked) {
            watch.friendliesChecked = true;
            watch.potentialsBefore = developedPotentials();
            const runtime::ShortArray* const friendlies = s->fixtureTable;
            watch.friendliesAsSetUp = friendlies != nullptr;
            for (jint k = 0; friendlies != nullptr && k < friendlies->length; ++k) {
                // Entries 1 and 6 (month 0, weeks 1 and 6) hold the two friendlies' clubs.
                const bool friendly = k == 1 || k == 6;
                const jint club = (*friendlies)[k];
                watch.friendliesAsSetUp = watch.friendliesAsSetUp && (friendly ? club >= 0 : club == -1);
            }
        }
        watch.guideStep = std::max(watch.guideStep, s->guideStep);
        watch.matchStarted = watch.matchStarted || s->topState == core::kTopStateMatchStart;
        if (stateBefore != kStatistics && s->menuState == kStatistics) {
            snapshot(watch.fundsBefore, watch.budgetsBefore);
            watch.potentialsAtStatistics = developedPotentials();
            for (jint p = 0; p < s->playerCount; ++p) {
                const jint potential = static_cast<runtime::jbyte>(club::playerByte(p, kPotentialByte));
                if (potential < 0 || potential > 99) {
                    watch.potentialsOutOfRange.push_back(p);
                }
            }
        }
        if (stateBefore == kTurnover) {
            watch.turnoverSteps = std::max(watch.turnoverSteps, s->screenCounter);
            if (s->menuState != kTurnover) {
                snapshot(watch.fundsAfter, watch.budgetsAfter);
            }
        }
        if (stateBefore == kResults && s->menuState == kResults && s->resultsPage == 0) {
            ++watch.resultsFrames;
            const bool counted = s->resultsListCount >= 0 && s->resultsListCount <= s->competitionSize / 2;
            watch.resultsUncounted += counted ? 0 : 1;
            statics()->resultsListCount = -1;
        }
        if (s->matchDayIndex != watch.lastMatchDay) {
            watch.lastMatchDay = s->matchDayIndex;
            for (jint t = 0; t < kTeams; ++t) {
                const jint squad = club::countSquad(t);
                watch.largestSquad = std::max(watch.largestSquad, squad);
                const std::string small = "team " + std::to_string(t) + " holds " + std::to_string(squad);
                if (squad < minimumSquad(t) && std::find(watch.smallSquads.begin(), watch.smallSquads.end(),
                                                         small) == watch.smallSquads.end()) {
                    watch.smallSquads.push_back(small);
                }
            }
            if (watch.misplaced.empty()) {
                watch.misplaced = testing::ClubLedger::misplacedPlayers();
            }
        }
        for (jint k = 0; !watch.newsPosted && k < s->inboxCount; ++k) {
            const auto* const message =
                static_cast<const runtime::ByteArray*>((*s->inboxRing)[(s->inboxStart + k) % 100]);
            const jint type = message != nullptr ? (*message)[0] & 0xFF : 0;
            watch.newsPosted = type >= 108 && type <= 119;
        }
        watch.userLeague = s->userLeague;
        watch.leagueOfUserTeam = season::leagueOfTeam(s->userTeam);
        watch.cupExpectation = s->userCupExpectation;
        watch.continentalExpectation = s->userContinentalExpectation;
    };
    return driver.play();
}

std::vector<std::string> traceLines(const SeasonResult& result) {
    std::vector<std::string> lines;
    for (const DayRecord& day : result.trace) {
        lines.push_back(formatDay(day));
    }
    return lines;
}

TEST(WholeSeasonTest, ANewCareersSeasonReachesTheNextSeasonTheSameWayTwice) {
    runtime::LogCapture log;
    // A season is thousands of frames: collecting at every allocation it would take hours. The
    // first days run in the run's mode in the case below.
    TARNWICK_UNSTRESSED_CASE();
    SeasonWatch watch;
    const SeasonResult first = playSeason(watch);
    ASSERT_EQ(first.stop, SeasonStop::NextSeason) << describeStop(first);
    EXPECT_FALSE(watch.matchStarted) << "the user's matches are settled without the match start";
    // Started through the front end: the new career leaves no friendly but the two of the
    // pre-season (the reset's -1 elsewhere), and the home screen's guide was followed through its
    // first half.
    EXPECT_TRUE(watch.friendliesAsSetUp);
    EXPECT_GE(watch.guideStep, 3);
    // The next season's calendar at its first day.
    EXPECT_EQ(first.finalState, 136);
    EXPECT_EQ(first.finalYear, 2010);
    EXPECT_EQ(first.finalMonth, 0);
    EXPECT_EQ(first.finalMatchDay, 0);
    // Every day of the season is in the trace, in order, the last one ending in the statistics.
    ASSERT_GE(first.days, 96u);
    ASSERT_EQ(first.trace.size(), first.days);
    EXPECT_EQ(first.trace.back().state, kStatistics);
    for (std::size_t d = 0; d < first.trace.size(); ++d) {
        EXPECT_EQ(first.trace[d].day, d + 1);
    }
    EXPECT_GT(first.generatorSteps, 0);
    // The other clubs' fixtures and the league days run on the real season logic; every question
    // on the way is answered through the real message box.
    for (const std::string& line : log.lines) {
        EXPECT_NE(line.rfind("interim: simulateFixture", 0), 0u) << line;
        EXPECT_NE(line.rfind("interim: buildLeagueDayFixtures", 0), 0u) << line;
        EXPECT_NE(line.rfind("interim: paintMessageBox", 0), 0u) << line;
        // Every save finds each table of the saved record whole.
        EXPECT_NE(line.rfind("packSaveRecord:", 0), 0u) << line;
        EXPECT_NE(line.rfind("unpackSaveRecord:", 0), 0u) << line;
    }
    // The turnover ran its twelve steps, paid prizes and bonuses and moved the wage budgets; the
    // user's league is his club's and his expectations of 2010 are set.
    EXPECT_EQ(watch.turnoverSteps, 12);
    EXPECT_GT(clubsChanged(watch.fundsBefore, watch.fundsAfter), 0) << "prizes and bonuses paid";
    EXPECT_GT(clubsChanged(watch.budgetsBefore, watch.budgetsAfter), 0) << "wage budgets moved";
    EXPECT_EQ(watch.userLeague, watch.leagueOfUserTeam);
    EXPECT_GE(watch.cupExpectation, 0);
    EXPECT_LE(watch.cupExpectation, 5);
    EXPECT_GE(watch.continentalExpectation, 0);
    EXPECT_LE(watch.continentalExpectation, 5);
    // The results page of every league day paints its list through the results table.
    EXPECT_EQ(watch.resultsUncounted, 0) << "of " << watch.resultsFrames << " frames";
    // Transfers on: the computer clubs' deals, the loan returns and the bid answers move players
    // and money, and news reaches the inbox.
    EXPECT_GT(first.transfers, 0u);
    EXPECT_EQ(first.transferFaults, std::vector<std::string>{});
    EXPECT_LE(watch.largestSquad, 28);
    EXPECT_EQ(watch.smallSquads, std::vector<std::string>{});
    EXPECT_EQ(watch.misplaced, std::vector<std::string>{});
    EXPECT_TRUE(watch.newsPosted);
    // The first players' potential developed by the table, and every player's within 0..99.
    ASSERT_EQ(watch.potentialsAtStatistics.size(), watch.potentialsBefore.size());
    EXPECT_NE(watch.potentialsAtStatistics, watch.potentialsBefore);
    EXPECT_EQ(watch.potentialsOutOfRange, std::vector<jint>{});

    // Again with no pixel painted (as the command plays): the game's logic does not depend on
    // its painting.
    SeasonWatch again;
    const SeasonResult second = playSeason(again, true);
    EXPECT_EQ(second.stop, SeasonStop::NextSeason) << describeStop(second);
    EXPECT_EQ(traceLines(second), traceLines(first));
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.generatorSteps, first.generatorSteps);

    SeasonCommandRun command("--dice " + std::to_string(kSeed) + " " + std::to_string(kTeam));
    const std::string& summary = command.summary();
    EXPECT_EQ(command.trace(), traceLines(first)) << summary;
    EXPECT_NE(summary.find("stop next season"), std::string::npos) << summary;
    EXPECT_NE(summary.find("days " + std::to_string(first.days) + "\n"), std::string::npos) << summary;
}

TEST(WholeSeasonTest, TheFirstDaysAreTracedInTheRunsModeAndHashWhatASaveWrites) {
    runtime::LogCapture log;
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .dayLimit = 2});
    const SeasonResult result = driver.play();
    ASSERT_EQ(result.stop, SeasonStop::DayLimit) << describeStop(result);
    ASSERT_EQ(result.trace.size(), 2u);
    EXPECT_EQ(result.trace[0].day, 1u);
    EXPECT_EQ(result.trace[1].day, 2u);
    EXPECT_NE(result.trace[0].hash, result.trace[1].hash) << "a day changes the saved state";
    EXPECT_EQ(result.trace[1].hash, savedStateHash()) << "taking the hash changes nothing";
    EXPECT_LE(result.advanceFrames, result.frames);
}

} // namespace
} // namespace game::headless
