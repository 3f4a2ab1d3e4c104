// The scrolled fixture table and the history graph on the generated sample data, in the game
// booted under the headless host with a new career for club 3, drawn by the menu handlers through
// their real painters: the league menu's round view of the user's league, scrolled to its second
// page, and the club hub's graph of projected funds over a money history. Each frame is compared pixel for
// pixel with its image in tests/fixtures/management/.
//
// The day set-up does not lay out the round's pairings here, so the round view's case sets the
// markers a league day leaves (position 2i meets 2i + 1) before it opens the screen.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests
//   --gtest_filter='SampleFixtureScreens*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/menus/clubs/LeagueScreens.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::management::sample_fixture_screens_test {
namespace {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kRoundView = 2053;
constexpr jint kFinanceHub = 8200;
constexpr jint kProjectionGraph = 8201;

class SampleFixtureScreensTest : public testing::SampleGameHarness {
protected:
    static void enter(const jint state) { core::menuStateServices().setMenuState(state); }
};

TEST_F(SampleFixtureScreensTest, TheRoundViewOfTheUsersLeagueOnItsSecondPage) {
    TARNWICK_UNSTRESSED_CASE();
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    const jint size = (*s->leagueSizes)[s->userLeague];
    jint first = 0;
    for (jint league = 0; league < s->userLeague; ++league) {
        first += (*s->leagueSizes)[league];
    }
    for (jint i = 0; i < s->competitionTeams->length; ++i) {
        (*s->competitionTeams)[i] = static_cast<runtime::jshort>(i < size ? first + i : -1);
    }
    s->competitionSize = size;
    menus::findUserCompetitionSlot();
    s->pageRowMarkers = runtime::newByteArray(size);
    for (jint i = 0; i < size; ++i) {
        (*s->pageRowMarkers)[i] = static_cast<runtime::jbyte>(i % 2 == 0 ? i + 1 : -1);
    }
    ASSERT_GT(size / 2, 7) << "a round longer than a page";
    s->roundViewState = 1;
    s->scrollTableFirstRow = 0;
    enter(kRoundView);
    pressKey(SDLK_DOWN);
    harness.runFrames(9);
    ASSERT_EQ(s->menuState, kRoundView);
    EXPECT_GT(s->scrollTableFirstRow, 0);
    testing::expectBackBufferGolden("management/round_view.png");
}

TEST_F(SampleFixtureScreensTest, TheClubHubsProjectedFundsGraph) {
    TARNWICK_UNSTRESSED_CASE();
    startCareer(kUserTeam);
    GameStatics* const s = statics();
    // Projected funds (in tens of thousands: 24 to 48 million) that rise, hold and fall over the
    // season's months; the projection keeps a value on each month's first match day, eight apart.
    const jint funds[] = {2400, 3100, 3100, 3600, 2900, 2700, 4200, 3900, 4800, 4700};
    constexpr jint kMonthDays = 8;
    for (jint i = 0; i < 10; ++i) {
        (*s->userProjection)[kMonthDays * i] = funds[i];
    }
    enter(kFinanceHub);
    s->menuSelection = 1;
    s->hubDelay = 1;
    harness.runFrames(1);
    ASSERT_EQ(s->menuState, kProjectionGraph);
    harness.runFrames(2);
    testing::expectBackBufferGolden("management/finance_graph.png");
}

} // namespace
} // namespace game::management::sample_fixture_screens_test
