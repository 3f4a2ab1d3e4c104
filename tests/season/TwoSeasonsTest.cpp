// Two seasons of a new career in a row, headless on the sample data with a pinned seed: the
// first season's settlement writes every league's final table order back (still a permutation of
// its clubs), gives each country's pair for the one-off match from its top league (champion with
// runner-up or cup winner) and orders the continental clubs by the stage they reached; the
// turnover then swaps the last three of each upper division with the first three of its lower
// one by those final tables; and the second season plays every league with its new clubs, every
// table adding up; and the same seed plays the same two seasons in a fresh process.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "headless/SeasonDriver.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/LeagueMatchLog.h"
#include "tests/season/SeasonCommandRun.h"
#include "tests/support/CaseSize.h"
#include "tests/support/StressMode.h"

namespace game::headless::two_seasons {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kLeagues = 13;
constexpr jint kCountries = 8;
constexpr jint kTwoDivisionCountries = 5;
constexpr jint kTurnover = 66;
constexpr jint kStatistics = 69;
constexpr jint kSwapped = 3;
// The months of the second season the sanitizers' runs play: the first league days are in the
// second.
constexpr jint kSanitizedMonths = 2;
// Days of the shorter stretch the sanitizers' runs compare.
constexpr std::uint64_t kSanitizedDays = 3;

using Slices = std::vector<std::vector<jint>>;

// Every league's slice of leagueTeamOrder, in order.
Slices leagueSlices() {
    const GameStatics* const s = statics();
    Slices slices;
    jint start = 0;
    for (jint l = 0; l < kLeagues; ++l) {
        const jint n = (*s->leagueSizes)[l];
        slices.emplace_back(s->leagueTeamOrder->data() + start, s->leagueTeamOrder->data() + start + n);
        start += n;
    }
    return slices;
}

std::vector<jint> sorted(std::vector<jint> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A club's final row: what the table ranks it by.
struct FinalRow {
    jint club, points, difference, goals;
};

// The final rows of the league by its state (record 1 for the user's league, else its slot), in
// the order of its positions, which follow the league's clubs as the season played them (`clubs`).
std::vector<FinalRow> finalRows(const jint league, const jint userLeague, const std::vector<jint>& clubs) {
    const GameStatics* const s = statics();
    if (league == userLeague) {
        season::loadCompetitionRecord(1);
    } else {
        season::selectLeagueState(0, league, 0);
    }
    namespace st = season::standings;
    std::vector<FinalRow> rows;
    for (jint p = 0; p < static_cast<jint>(clubs.size()); ++p) {
        const runtime::ByteArray* const row = season::standingsRow(p);
        const auto byte = [row](const jint at) { return (*row)[at] & 0xFF; };
        rows.push_back(
            {league == userLeague ? (*s->competitionTeams)[p] : clubs[static_cast<std::size_t>(p)],
             byte(st::kPoints),
             static_cast<runtime::jshort>((byte(st::kGoalDifference) << 8) | byte(st::kGoalDifference + 1)),
             byte(st::kGoals)});
    }
    return rows;
}

// The table order of the rows: more points first, then the greater goal difference, then more
// goals; clubs equal in all three keep their positions' order.
std::vector<jint> tableOrder(std::vector<FinalRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const FinalRow& a, const FinalRow& b) {
        if (a.points != b.points) {
            return a.points > b.points;
        }
        if (a.difference != b.difference) {
            return a.difference > b.difference;
        }
        return a.goals > b.goals;
    });
    std::vector<jint> order;
    for (const FinalRow& row : rows) {
        order.push_back(row.club);
    }
    return order;
}

// The first season's settlement, taken once the turnover's first step has run.
struct Settled {
    bool taken = false;
    jint closingLeague = -1;
    Slices before;                           // the leagues' clubs when the turnover began
    Slices after;                            // the leagues' clubs after the settlement
    std::vector<std::vector<FinalRow>> rows; // per league, each position's final row
    std::vector<jint> pairs;                 // countryPairTeams
    std::vector<jint> continental;           // cupResults 128-159
    std::vector<jint> entrants;              // the continental competition's 32 clubs
    std::vector<jint> cupWinners;            // cupResults 16c of every country
    Slices promoted;                         // the leagues' clubs after the promotion step
};

TEST(TwoSeasonsTest, TheSettledSeasonStartsTheNextFromItsFinalTables) {
    runtime::LogCapture log;
    // Two seasons are thousands of frames: collecting at every allocation they would take hours.
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    SeasonDriver driver(
        {.seed = kSeed, .team = kTeam, .frameLimit = 9000, .settleByDice = true, .framesUnread = true});
    Settled settled;
    driver.afterFrame = [&](const jint stateBefore) {
        GameStatics* const s = statics();
        if (stateBefore != kTurnover && s->menuState == kTurnover && settled.before.empty()) {
            settled.before = leagueSlices();
            settled.closingLeague = s->userLeague;
            for (jint l = 0; l < kLeagues; ++l) {
                settled.rows.push_back(
                    finalRows(l, s->userLeague, settled.before[static_cast<std::size_t>(l)]));
            }
        }
        if (stateBefore == kTurnover && s->screenCounter == 1 && !settled.taken) {
            settled.taken = true;
            settled.after = leagueSlices();
            settled.pairs.assign(s->countryPairTeams->data(), s->countryPairTeams->data() + 16);
            settled.continental.assign(s->cupResults->data() + 128, s->cupResults->data() + 160);
            for (jint c = 0; c < kCountries; ++c) {
                settled.cupWinners.push_back((*s->cupResults)[16 * c]);
            }
            season::loadCompetitionRecord(3);
            settled.entrants.assign(s->competitionTeams->data(), s->competitionTeams->data() + 32);
        }
        if (stateBefore == kTurnover && s->screenCounter == 11 && settled.promoted.empty()) {
            settled.promoted = leagueSlices();
        }
    };
    const SeasonResult first = driver.play();
    ASSERT_EQ(first.stop, SeasonStop::NextSeason) << describeStop(first);
    ASSERT_TRUE(settled.taken);
    ASSERT_FALSE(settled.promoted.empty());

    for (jint l = 0; l < kLeagues; ++l) {
        SCOPED_TRACE("league " + std::to_string(l));
        const auto& order = settled.after[static_cast<std::size_t>(l)];
        EXPECT_EQ(sorted(order), sorted(settled.before[static_cast<std::size_t>(l)]))
            << "a permutation of its clubs";
        // The final table's order, ties broken as the table breaks them.
        EXPECT_EQ(order, tableOrder(settled.rows[static_cast<std::size_t>(l)]));
    }
    for (jint c = 0; c < kCountries; ++c) {
        SCOPED_TRACE("country " + std::to_string(c));
        const jint top = c < kTwoDivisionCountries ? 2 * c : c + 5;
        const auto& table = settled.after[static_cast<std::size_t>(top)];
        const jint champion = settled.pairs[static_cast<std::size_t>(2 * c)];
        const jint second = settled.pairs[static_cast<std::size_t>(2 * c + 1)];
        // The top league's champion, never a lower league's; the runner-up or the cup winner.
        EXPECT_EQ(champion, table[0]);
        EXPECT_NE(second, champion);
        EXPECT_EQ(season::countryOfTeam(second), c);
        if (second != table[1]) {
            EXPECT_EQ(second, settled.cupWinners[static_cast<std::size_t>(c)]) << "the cup winner";
        }
    }
    // The continental clubs: the 16 of the bracket's order, then the others in position order, each
    // once, nothing past entry 159.
    EXPECT_EQ(sorted(settled.continental), sorted(settled.entrants));

    // The promotion swap by the final tables.
    for (jint c = 0; c < kTwoDivisionCountries; ++c) {
        SCOPED_TRACE("country " + std::to_string(c));
        const auto& upper = settled.after[static_cast<std::size_t>(2 * c)];
        const auto& lower = settled.after[static_cast<std::size_t>(2 * c + 1)];
        std::vector<jint> newUpper(upper.begin(), upper.end() - kSwapped);
        newUpper.insert(newUpper.end(), lower.begin(), lower.begin() + kSwapped);
        std::vector<jint> newLower(lower.begin() + kSwapped, lower.end());
        newLower.insert(newLower.end(), upper.end() - kSwapped, upper.end());
        EXPECT_EQ(sorted(settled.promoted[static_cast<std::size_t>(2 * c)]), sorted(newUpper));
        EXPECT_EQ(sorted(settled.promoted[static_cast<std::size_t>(2 * c + 1)]), sorted(newLower));
    }

    // The second season, to its statistics: every league plays its new clubs, each pair of them
    // once at each ground and nobody else, and adds up. Under the sanitizers (a season there takes
    // half a minute) its first two months only, which still run the new season's set-up from the
    // settled state and its first league days.
    const Slices secondSeasonClubs = leagueSlices();
    for (jint l = 0; l < kLeagues; ++l) {
        EXPECT_EQ(sorted(secondSeasonClubs[static_cast<std::size_t>(l)]),
                  sorted(settled.promoted[static_cast<std::size_t>(l)]))
            << "league " << l << " starts with the clubs the turnover gave it";
    }
    std::map<jint, jint> leagueOfClub;
    for (jint l = 0; l < kLeagues; ++l) {
        for (const jint club : secondSeasonClubs[static_cast<std::size_t>(l)]) {
            leagueOfClub[club] = l;
        }
    }
    const bool wholeSecondSeason = testing_support::optimisedBuild();
    driver.afterFrame = nullptr;
    driver.stopBefore = [wholeSecondSeason] {
        return statics()->menuState == kStatistics ||
               (!wholeSecondSeason && statics()->monthIndex >= kSanitizedMonths);
    };
    std::map<std::pair<jint, jint>, jint> meetings;
    {
        const LeagueMatchLog played;
        const SeasonResult second = driver.play();
        ASSERT_EQ(second.stop, SeasonStop::Requested) << describeStop(second);
        ASSERT_FALSE(played.matches.empty());
        const auto leagueOf = [&leagueOfClub](const jint club) {
            const auto found = leagueOfClub.find(club);
            return found != leagueOfClub.end() ? found->second : -1;
        };
        for (const auto& match : played.matches) {
            EXPECT_EQ(leagueOf(match.first), leagueOf(match.second))
                << match.first << " at home to " << match.second << ": not two clubs of one league";
            EXPECT_GE(leagueOf(match.first), 0) << match.first << " plays in no league";
            ++meetings[match];
        }
    }
    if (!wholeSecondSeason) {
        return;
    }
    GameStatics* const s = statics();
    EXPECT_EQ(s->seasonYear, 2011);
    for (jint l = 0; l < kLeagues; ++l) {
        SCOPED_TRACE("second season, league " + std::to_string(l));
        const jint n = (*s->leagueSizes)[l];
        const auto& clubs = secondSeasonClubs[static_cast<std::size_t>(l)];
        for (const jint home : clubs) {
            for (const jint away : clubs) {
                if (home != away) {
                    EXPECT_EQ(meetings[std::make_pair(home, away)], 1) << home << " at home to " << away;
                }
            }
        }
        if (l == s->userLeague) {
            // The user's league's record holds its new clubs too.
            season::loadCompetitionRecord(1);
            std::vector<jint> recorded(s->competitionTeams->data(), s->competitionTeams->data() + n);
            EXPECT_EQ(sorted(recorded), sorted(clubs));
        } else {
            season::selectLeagueState(0, l, 0);
        }
        jint differences = 0;
        for (jint p = 0; p < n; ++p) {
            const runtime::ByteArray* const row = season::standingsRow(p);
            const auto byte = [row](const jint at) { return (*row)[at] & 0xFF; };
            EXPECT_EQ(byte(2) + byte(3) + byte(4), 2 * (n - 1)) << "position " << p;
            EXPECT_EQ(byte(1), 3 * byte(2) + byte(3)) << "position " << p;
            differences += static_cast<runtime::jshort>((byte(5) << 8) | byte(6));
        }
        EXPECT_EQ(differences, 0);
    }
}

// The same seed plays the same two seasons here and in a fresh process of the headless command:
// every day's line of both seasons (its date, state, saved-state hash, the user's event and
// result). Under the sanitizers, where a season takes half a minute, both play the first season's
// first days only, here in the run's mode: collecting at every allocation changes nothing either.
TEST(TwoSeasonsTest, TheSameSeedPlaysTheSameTwoSeasonsInAFreshProcess) {
    runtime::LogCapture log;
    const bool whole = testing_support::optimisedBuild();
    std::optional<testing_support::StressMode> paused;
    if (whole) {
        paused.emplace(false);
    }
    const std::string stretch = whole ? "--seasons 2" : "--days " + std::to_string(kSanitizedDays);
    // The fresh process plays while this one does.
    SeasonCommandRun command("--dice " + stretch + " " + std::to_string(kSeed) + " " + std::to_string(kTeam));
    SeasonDriver driver({.seed = kSeed,
                         .team = kTeam,
                         .dayLimit = whole ? 0 : kSanitizedDays,
                         .settleByDice = true,
                         .framesUnread = true});
    std::vector<std::string> lines;
    for (int season = 0; season < (whole ? 2 : 1); ++season) {
        const SeasonResult result = driver.play();
        ASSERT_EQ(result.stop, whole ? SeasonStop::NextSeason : SeasonStop::DayLimit) << describeStop(result);
        for (const DayRecord& day : result.trace) {
            lines.push_back(formatDay(day));
        }
    }
    if (whole) {
        EXPECT_EQ(statics()->seasonYear, 2011) << "the third season's first day";
    }
    const std::string& summary = command.summary();
    EXPECT_EQ(command.trace(), lines) << summary;
    EXPECT_NE(summary.find(whole ? "stop next season" : "stop day limit"), std::string::npos) << summary;
}

} // namespace
} // namespace game::headless::two_seasons
