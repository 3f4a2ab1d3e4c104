// The club's menus on the generated sample data: the game's midlet under the headless host, a new
// career at the home screen, the menu handlers as the program installs them. Scripted touches go into the transfer hub and back home, through the league hub, into the fixture
// calendar of the user's league (whose cells are the sample calendar's fixtures, rebuilt month by
// month), and into the club hub's finance pages.
//
// The list, calendar and table painters are the management and information screens', which paint
// nothing yet, so no golden frame of these screens is kept.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/DaySchedule.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/loading/StartupLoading.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus {
namespace {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr int kRightSoftKeyX = 420;
constexpr int kSoftKeyY = 765;

class SampleClubMenusTest : public testing::SampleGameHarness {
protected:
    void startCareer() {
        while (statics()->topState != core::kTopStateQuestion && harness.framesRun() < 60) {
            harness.runFrames(1);
        }
        ASSERT_EQ(statics()->topState, core::kTopStateQuestion);
        GameStatics* const s = statics();
        s->menuLoadStep = 0;
        for (int step = 0; step < 10; ++step) {
            sprites::loadMenuResources();
        }
        prepareMatchSides();
        s->userTeam = kUserTeam;
        s->userLeague = season::leagueOfTeam(kUserTeam);
        s->seasonYear = 2009;
        core::setTopState(core::kTopStateMenus);
        enter(134);
    }
    static void enter(const jint state) { core::menuStateServices().setMenuState(state); }
    void rightSoftKey() {
        harness.tap(harness.framesRun(), kRightSoftKeyX, kSoftKeyY);
        harness.runFrames(1);
    }
    // Lets the hub act on its highlighted entry: the last frame of its delay. (The hubs' confirm
    // keys are the bench's cases; here the soft keys are touched.)
    void confirmHubEntry() {
        statics()->hubDelay = 1;
        harness.runFrames(1);
    }
    static std::vector<jint> schedule() {
        const runtime::ByteArray* const bytes = statics()->daySchedule;
        return {bytes->data(), bytes->data() + bytes->length};
    }
};

TEST_F(SampleClubMenusTest, TheTransferLeagueAndClubHubsOpenAndLeave) {
    startCareer();
    GameStatics* const s = statics();

    // The transfer hub: its records entry, and back home on entry 5.
    enter(1037);
    s->menuSelection = 1;
    confirmHubEntry();
    EXPECT_EQ(s->menuState, 1032);
    enter(1037);
    s->hubDelay = -1;
    rightSoftKey();
    EXPECT_EQ(s->menuState, 134);
    EXPECT_EQ(s->menuSelection, 5);

    // The league hub's rules text and back to the hub.
    enter(2055);
    s->hubDelay = -1;
    s->menuSelection = 5;
    confirmHubEntry();
    EXPECT_EQ(s->menuState, 0x400005);
    rightSoftKey();
    EXPECT_EQ(s->menuState, 2055);

    // The fixture calendar of the user's league: the sample calendar's month, then the next one.
    s->menuState = 512;
    enter(2051);
    harness.runFrames(1);
    EXPECT_EQ(s->menuState, 2051);
    const jint month = s->scheduleMonth;
    ASSERT_LT(month, 11);
    season::buildDaySchedule(month + 1, s->userLeague, 1, 0);
    const std::vector<jint> next = schedule();
    season::buildDaySchedule(month, s->userLeague, 1, 0);
    harness.tap(harness.framesRun(), 300, 670);
    harness.runFrames(1);
    EXPECT_EQ(s->scheduleMonth, month + 1);
    EXPECT_EQ(schedule(), next);
    bool anyFixture = false;
    for (jint m = 0; m < 12 && !anyFixture; ++m) {
        season::buildDaySchedule(m, s->userLeague, 1, 0);
        for (std::size_t i = 0; i < schedule().size(); i += 2) {
            anyFixture = anyFixture || schedule()[i] == season::kLeagueEvent;
        }
    }
    EXPECT_TRUE(anyFixture) << "the user's league plays in the sample calendar";
    rightSoftKey();
    EXPECT_EQ(s->menuState, 512);
    EXPECT_EQ(s->selectedRow, 0);

    // The club hub's finance pages, and back to the club hub.
    enter(8192);
    s->hubDelay = -1;
    s->menuSelection = 0;
    confirmHubEntry();
    EXPECT_EQ(s->menuState, 8194);
    rightSoftKey();
    EXPECT_EQ(s->menuState, 8192);
}

} // namespace
} // namespace game::menus
