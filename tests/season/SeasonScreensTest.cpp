// Management screens a few weeks into a season, reached as a player reaches them: the headless
// season's player starts a career for club 3 through the front end and plays its days (following
// the first-season guide, his matches settled unseen) until three of the league's rounds are in
// the club's position history; then, from the club's home screen, taps on its entries and the
// hubs' keys lead to the club hub's league-position graph and to the squad screen, where a
// player is marked, the cursor moved and the information pages turned to the comparison card
// and the ring of labels. Each frame is compared pixel for pixel with its image in
// tests/fixtures/management/.
//
// The first-season guide still waits for the user's first match at that point, so the home
// screen's staff and finance entries stay closed (a tap on them moves the cursor to the guide's
// entry); the training screen is reached by taps from the home screen of a career started with
// the guide done (tests/game/screens/menus/SampleTeamScreensTest.cpp).
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/season_tests --gtest_filter='SeasonScreens*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "headless/FrontEndScript.h"
#include "headless/SeasonDriver.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/support/StressMode.h"

namespace game::headless::season_screens {
namespace {

constexpr std::uint32_t kSeed = 5;
constexpr jint kTeam = 3;
constexpr jint kHome = 134;
constexpr jint kClubHub = 8192;
constexpr jint kPositionGraph = 8195;
constexpr jint kTeamHub = 512;
constexpr jint kSquadScreen = 513;
constexpr jint kClubEntry = 7;
constexpr jint kTeamEntry = 3;
constexpr jint kRoundsPlayed = 3;
constexpr jint kSettleFrames = 20;

// The league positions the club's history holds so far.
jint positionsRecorded() {
    const runtime::ByteArray* const series = statics()->seasonPositionSeries;
    jint n = 0;
    while (series != nullptr && n < series->length && (*series)[n] >= 0) {
        ++n;
    }
    return n;
}

// The home screen at rest: no notice, question or gliding cursor.
bool homeAtRest() {
    const GameStatics* const s = statics();
    return s->menuState == kHome && s->noticeActive == 0 && s->popupActive == 0 &&
           s->secondPopupActive == 0 && s->homeCursorMoving == 0;
}

class SeasonScreensTest : public ::testing::Test {
protected:
    // The season played to the home screen once kRoundsPlayed league rounds are recorded.
    void playSomeWeeks() {
        driver.stopBefore = [] { return homeAtRest() && positionsRecorded() >= kRoundsPlayed; };
        const SeasonResult result = driver.play();
        ASSERT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
    }
    // A hub's row chosen with the cursor keys and fire; true once the hub has left for `state`.
    bool chooseHubRow(const jint row, const jint state) {
        for (int i = 0; i < 10 && statics()->menuSelection != row; ++i) {
            script.pressKey(SDLK_DOWN);
        }
        script.pressKey(SDLK_RETURN);
        return script.runUntilState(state);
    }
    // A tap in the middle of the squad table's row (of the rows shown).
    void tapRow(const int row) {
        constexpr int kRowX = 100;
        constexpr int kFirstRowY = 124;
        constexpr int kRowPitch = 34;
        profile::headless::HostHarness& host = driver.harness();
        const int y = kFirstRowY + kRowPitch * row + kRowPitch / 2;
        host.press(host.framesRun(), kRowX, y);
        host.release(host.framesRun() + 1, kRowX, y);
        script.frames(2);
    }
    // Back to the home screen with the right soft key, as many times as it takes.
    bool backHome() {
        for (int i = 0; i < 4 && statics()->menuState != kHome; ++i) {
            script.pressKey(SDLK_F2);
            script.frames(kSettleFrames);
        }
        return script.runUntilState(kHome);
    }

    SeasonDriver driver{{.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = true}};
    testing::FrontEndScript script{driver.harness()};
};

TEST_F(SeasonScreensTest, TheLeaguePositionGraphAndTheSquadScreenAFewWeeksIn) {
    TARNWICK_UNSTRESSED_CASE();
    playSomeWeeks();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();

    ASSERT_TRUE(script.tapHomeEntry(kClubEntry)) << script.failure();
    ASSERT_TRUE(script.runUntilState(kClubHub)) << "the home screen's club entry opens the club hub";
    ASSERT_TRUE(chooseHubRow(1, kPositionGraph)) << "the club hub's second row opens the position graph";
    script.frames(kSettleFrames);
    EXPECT_GE(s->graphPointCount, kRoundsPlayed);
    testing::expectBackBufferGolden("management/position_graph.png");

    ASSERT_TRUE(backHome()) << "the right soft key leads back home";
    ASSERT_TRUE(homeAtRest() || script.runUntilState(kHome));
    ASSERT_TRUE(script.tapHomeEntry(kTeamEntry)) << script.failure();
    ASSERT_TRUE(script.runUntilState(kTeamHub)) << "the home screen's team entry opens the team hub";
    ASSERT_TRUE(chooseHubRow(0, kSquadScreen)) << "the team hub's first row opens the squad screen";
    script.frames(kSettleFrames);
    EXPECT_EQ(s->squadScreenSide, 0);
    EXPECT_EQ(s->squadMarkedRow, -1) << "the screen opens with no row marked";
    // The third player marked by two taps on his row, the cursor moved on to the fifth with the
    // down key: the table frames the marked row.
    tapRow(2);
    tapRow(2);
    EXPECT_EQ(s->squadMarkedRow, 2);
    for (int i = 0; i < 2; ++i) {
        script.pressKey(SDLK_DOWN);
    }
    EXPECT_EQ(s->selectedRow, 4);
    script.pressKey(SDLK_RIGHT);
    EXPECT_EQ(s->squadPage, 1);
    script.frames(kSettleFrames);
    testing::expectBackBufferGolden("management/squad_table.png");
    script.pressKey(SDLK_RIGHT);
    EXPECT_EQ(s->squadPage, 2);
    script.frames(kSettleFrames);
    testing::expectBackBufferGolden("management/squad_compare.png");
    // Unmarked, the page shows the selected player alone beside the ring of labels.
    script.pressKey(SDLK_F2);
    EXPECT_EQ(s->squadMarkedRow, -1);
    script.frames(kSettleFrames);
    EXPECT_EQ(s->menuState, kSquadScreen);
    testing::expectBackBufferGolden("management/player_page_2.png");
}

} // namespace
} // namespace game::headless::season_screens
