// The scripted player as the season driver plays by default: he does not watch his matches, so on
// each match day the pre-match menu's second row has the game play the match through unseen with
// its engine, and the result booked is the match's; at the season's end he offers every player
// whose contract runs out a new one through the contract notice and its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "headless/SeasonDriver.h"
#include "runtime/Arrays.h"
#include "tests/support/StressMode.h"

namespace game::headless::played_matches {
namespace {

constexpr jint kMatchResult = 265;
constexpr jint kContractList = 72;
constexpr jint kContractOffer = 73;
constexpr jint kUserSide = 0;
// Seed 0, club 3: friendlies on the second and the seventh day, each booked the day after; under
// the sanitizers, where a match takes seconds, the first only.
constexpr std::uint32_t kSeed = 0;
constexpr jint kTeam = 3;
constexpr std::uint64_t kDays = testing_support::kSanitizedBuild ? 4 : 12;
constexpr std::size_t kMatches = testing_support::kSanitizedBuild ? 1 : 2;
constexpr jint kYearShift = 9;
constexpr jint kBaseYear = 2000;

jint sideGoals(const jint side) {
    const runtime::ObjectArray* const teams = statics()->matchTeams;
    return static_cast<match::CTeam*>((*teams)[side])->goals;
}

TEST(PlayedMatchesTest, TheUsersMatchesArePlayedThroughByTheEngineAndBookedAsTheyEnded) {
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .dayLimit = kDays, .framesUnread = true});
    std::vector<std::pair<jint, jint>> played; // each match's score at its result pages
    std::uint64_t matchFrames = 0;
    jint lastState = -1;
    driver.afterFrame = [&](const jint) {
        const GameStatics* const s = statics();
        matchFrames += s->topState == core::kTopStateMatch ? 1 : 0;
        if (s->topState == core::kTopStateMenus && s->menuState == kMatchResult &&
            lastState != kMatchResult) {
            played.emplace_back(sideGoals(kUserSide), sideGoals(1 - kUserSide));
        }
        lastState = s->topState == core::kTopStateMenus ? s->menuState : lastState;
    };
    const SeasonResult result = driver.play();
    ASSERT_EQ(result.stop, SeasonStop::DayLimit) << describeStop(result);
    ASSERT_GE(result.bookings.size(), kMatches) << "the friendlies";
    ASSERT_EQ(result.bookings.size(), played.size()) << "every booking a match played";
    EXPECT_GT(matchFrames, 0u);
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i));
        const Booking& b = result.bookings[i];
        EXPECT_EQ(std::pair(b.userGoals, b.opponentGoals), played[i]);
        const jint expected = b.userGoals > b.opponentGoals ? 3 : b.userGoals == b.opponentGoals ? 2 : 1;
        EXPECT_EQ(b.result, expected);
        // The day's trace line carries the result booked that day.
        const auto day = std::find_if(result.trace.begin(), result.trace.end(),
                                      [&](const DayRecord& d) { return d.day == b.day; });
        ASSERT_NE(day, result.trace.end());
        EXPECT_EQ(day->result, b.result);
    }
}

// A match nobody watches runs its frames unpainted when nobody reads them: on snow, whose painting
// draws the wind of the flakes from the generator that play reads, it plays and books what its
// painted frames play, and the days after it save the same. The friendlies are played dry: once a
// match's load has begun, the case makes its pitch snowy.
TEST(PlayedMatchesTest, AMatchOnSnowPlaysTheSameWhetherItsFramesArePaintedOrNot) {
    TARNWICK_UNSTRESSED_CASE();
    const testing_support::StressMode paused(false);
    struct Run {
        SeasonResult result;
        std::uint64_t snowyFrames = 0;
        std::uint64_t windDraws = 0;
    };
    const auto play = [](const bool framesUnread) {
        Run run;
        SeasonDriver driver({.seed = kSeed, .team = kTeam, .dayLimit = kDays, .framesUnread = framesUnread});
        jint lastTimer = statics()->snowWindTimer;
        driver.afterFrame = [&run, &lastTimer](const jint) {
            GameStatics* const s = statics();
            if (s->topState == core::kTopStateMatchStart || s->topState == core::kTopStateBlank) {
                s->pitchCondition = core::kSnowPitch;
            }
            run.snowyFrames += s->topState == core::kTopStateMatch && s->pitchCondition == core::kSnowPitch ? 1 : 0;
            // The wind's timer only counts down between its draws.
            run.windDraws += s->snowWindTimer > lastTimer ? 1 : 0;
            lastTimer = s->snowWindTimer;
        };
        run.result = driver.play();
        return run;
    };
    const Run unread = play(true);
    const Run painted = play(false);
    ASSERT_EQ(unread.result.stop, SeasonStop::DayLimit) << describeStop(unread.result);
    ASSERT_EQ(painted.result.stop, SeasonStop::DayLimit) << describeStop(painted.result);
    ASSERT_GE(unread.result.bookings.size(), kMatches);
    EXPECT_GT(unread.snowyFrames, 0u);
    EXPECT_GT(unread.windDraws, 0u);
    EXPECT_EQ(unread.snowyFrames, painted.snowyFrames);
    EXPECT_EQ(unread.windDraws, painted.windDraws);
    EXPECT_EQ(unread.result.generatorSteps, painted.result.generatorSteps);
    ASSERT_EQ(unread.result.bookings.size(), painted.result.bookings.size());
    for (std::size_t i = 0; i < unread.result.bookings.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i));
        const Booking& a = unread.result.bookings[i];
        const Booking& b = painted.result.bookings[i];
        EXPECT_EQ(std::pair(a.userGoals, a.opponentGoals), std::pair(b.userGoals, b.opponentGoals));
        EXPECT_EQ(a.day, b.day);
    }
    EXPECT_EQ(unread.result.trace, painted.result.trace) << "the days' save hashes";
}

// The season's end: the contract notice opens the list of the players whose contracts run out, and
// each is offered a new contract at his demand; those who accept play on at the club with a
// contract into the next season (each offer carries its wage and years to the talks). The matches
// are settled by the dice here: the offers are the case. Under the sanitizers the three seasons'
// test plays its one season through the same offers.
TEST(PlayedMatchesTest, EveryExpiringContractIsOfferedAgainAtTheSeasonsEnd) {
    TARNWICK_UNSTRESSED_CASE();
    if (testing_support::kSanitizedBuild) {
        GTEST_SKIP() << "a whole season: the three seasons' test plays one under the sanitizers";
    }
    const testing_support::StressMode paused(false);
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = true});
    std::vector<jint> listed;
    std::vector<jint> offered;
    driver.afterFrame = [&](const jint) {
        const GameStatics* const s = statics();
        if (s->menuState == kContractList && listed.empty()) {
            for (jint row = 0; row < s->squadListCount; ++row) {
                listed.push_back((*s->squadList)[row]);
            }
        }
        if (s->menuState == kContractOffer &&
            std::find(offered.begin(), offered.end(), s->chosenPlayer) == offered.end()) {
            offered.push_back(s->chosenPlayer);
        }
    };
    ASSERT_TRUE(driver.startCareer()) << driver.failure();
    const jint seasonYear = statics()->seasonYear;
    const SeasonResult result = driver.play();
    ASSERT_EQ(result.stop, SeasonStop::NextSeason) << describeStop(result);
    ASSERT_FALSE(listed.empty()) << "the contract list";
    std::sort(listed.begin(), listed.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, listed) << "each listed player offered a contract";
    jint stayed = 0;
    for (const jint player : listed) {
        const bool atClub = club::getPlayerField17(player) == statics()->userTeam;
        const jint endYear = (club::getPlayerField0(player) >> kYearShift) + kBaseYear;
        stayed += atClub && endYear > seasonYear ? 1 : 0;
    }
    EXPECT_GT(stayed, 0) << "a renewed contract runs into the next season";
}

} // namespace
} // namespace game::headless::played_matches
