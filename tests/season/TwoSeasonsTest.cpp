// Two seasons of a new career in a row, headless on the sample data with a pinned seed: the
// first season's settlement writes every league's final table order back (still a permutation of
// its clubs), gives each country's pair for the one-off match from its top league (champion with
// runner-up or cup winner) and orders the continental clubs by the stage they reached; the
// turnover then swaps the last three of each upper division with the first three of its lower
// one by those final tables; and the second season plays every league with its new clubs, every
// table adding up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/season/CompetitionRecords.h"
#include "game/season/CompetitionStates.h"
#include "game/season/LeagueTables.h"
#include "game/season/Matchdays.h"
#include "tests/runtime/LogCapture.h"
#include "tests/season/SeasonDriver.h"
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

// The points of every club of the league by its state (record 1 for the user's league, else its
// slot), whose positions follow the league's clubs as the season played them (`clubs`).
std::map<jint, jint> clubPoints(const jint league, const jint userLeague, const std::vector<jint>& clubs) {
    const GameStatics* const s = statics();
    if (league == userLeague) {
        season::loadCompetitionRecord(1);
    } else {
        season::selectLeagueState(0, league, 0);
    }
    std::map<jint, jint> points;
    for (jint p = 0; p < static_cast<jint>(clubs.size()); ++p) {
        const jint club =
            league == userLeague ? (*s->competitionTeams)[p] : clubs[static_cast<std::size_t>(p)];
        points[club] = (*season::standingsRow(p))[season::standings::kPoints] & 0xFF;
    }
    return points;
}

// The first season's settlement, taken once the turnover's first step has run.
struct Settled {
    bool taken = false;
    jint closingLeague = -1;
    Slices before;                            // the leagues' clubs when the turnover began
    Slices after;                             // the leagues' clubs after the settlement
    std::vector<std::map<jint, jint>> points; // per league, each club's final points
    std::vector<jint> pairs;                  // countryPairTeams
    std::vector<jint> continental;            // cupResults 128-159
    std::vector<jint> entrants;               // the continental competition's 32 clubs
    std::vector<jint> cupWinners;             // cupResults 16c of every country
    Slices promoted;                          // the leagues' clubs after the promotion step
};

TEST(TwoSeasonsTest, TheSettledSeasonStartsTheNextFromItsFinalTables) {
    runtime::LogCapture log;
    // Two seasons are thousands of frames: collecting at every allocation they would take hours.
    TARNWICK_SKIP_IN_STRESSED_RUN();
    const testing_support::StressMode paused(false);
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .frameLimit = 9000});
    Settled settled;
    driver.afterFrame = [&](const jint stateBefore) {
        GameStatics* const s = statics();
        if (stateBefore != kTurnover && s->menuState == kTurnover && settled.before.empty()) {
            settled.before = leagueSlices();
            settled.closingLeague = s->userLeague;
            for (jint l = 0; l < kLeagues; ++l) {
                settled.points.push_back(
                    clubPoints(l, s->userLeague, settled.before[static_cast<std::size_t>(l)]));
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
        std::vector<jint> points;
        for (const jint club : order) {
            const auto& table = settled.points[static_cast<std::size_t>(l)];
            points.push_back(table.count(club) != 0 ? table.at(club) : -1);
        }
        EXPECT_EQ(std::count(points.begin(), points.end(), -1), 0) << "every club has its row";
        EXPECT_TRUE(std::is_sorted(points.rbegin(), points.rend())) << "the final table order, by points";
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

    // The second season, to its statistics: every league plays its new clubs and adds up. Under
    // the sanitizers (a season there takes half a minute) its first month only, which still runs
    // the new season's set-up from the settled state.
    const Slices secondSeasonClubs = leagueSlices();
    const bool wholeSecondSeason = testing_support::optimisedBuild();
    driver.afterFrame = nullptr;
    driver.stopBefore = [wholeSecondSeason] {
        return statics()->menuState == kStatistics || (!wholeSecondSeason && statics()->monthIndex >= 1);
    };
    const SeasonResult second = driver.play();
    ASSERT_EQ(second.stop, SeasonStop::Requested) << describeStop(second);
    if (!wholeSecondSeason) {
        return;
    }
    GameStatics* const s = statics();
    EXPECT_EQ(s->seasonYear, 2011);
    for (jint l = 0; l < kLeagues; ++l) {
        SCOPED_TRACE("second season, league " + std::to_string(l));
        const jint n = (*s->leagueSizes)[l];
        if (l == s->userLeague) {
            // The user's league played its new clubs (the other leagues' slots play their slice).
            season::loadCompetitionRecord(1);
            std::vector<jint> clubs(s->competitionTeams->data(), s->competitionTeams->data() + n);
            EXPECT_EQ(sorted(clubs), sorted(secondSeasonClubs[static_cast<std::size_t>(l)]));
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

} // namespace
} // namespace game::headless::two_seasons
