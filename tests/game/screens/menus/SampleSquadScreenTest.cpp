// The squad screen on the generated sample data: the game's midlet under the headless host, a new
// game's data sets, the user's squad listed in the squad menu's list state and the screen run by
// the frame as its family handler will run it. The information pages are turned by scripted
// keys through all six list pages and back; the rating sheet (page 1) and the attribute chart
// (page 2) are compared pixel for pixel with tests/fixtures/menus/squad_screen_ratings.png and
// squad_screen_chart.png, and the chart page comparing two players with squad_compare.png.
//
// After a deliberate change of what the pages draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleSquadScreen*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TopStates.h"
#include "game/core/services/MenuServices.h"
#include "game/framework/MenuStates.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadScreen.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/Image.h"
#include "runtime/Exceptions.h"
#include "runtime/Service.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus {
namespace {

using runtime::jint;

constexpr jint kSquadUserTeam = 5;
constexpr jint kSquadMenuList = 1048594;
constexpr jint kScreenShotWidth = 480;
constexpr jint kScreenShotHeight = 800;
constexpr int kFramesBeforeKeys = 12;

// The menu families as the frame calls them: the squad menu runs the squad screen over the squad
// list; the other families show only their common parts.
class SquadMenuFamily final : public core::MenuServices {
public:
    void updateEventList(runtime::Object* /*eventList*/) override {}
    void setMenuAnimation(const jint kind, const runtime::jboolean force) override {
        menus::setMenuAnimation(kind, force);
    }
    bool listHasEntryOfType400() override { return false; }
    void updateMainMenu() override {}
    void updateNewGameMenu() override {}
    void updateMenu128() override {}
    void updateMenu256() override {}
    void updateMenu512() override {}
    void updateMenu1024() override {}
    void updateMenu2048() override {}
    void updateMenu4096() override {}
    void updateMenu8192() override {}
    void updateMenu16384() override {}
    void updateMenu65536() override {}
    void updateMenu131072() override {}
    void updateMenu524288() override {}
    // The family's background (the management screens' banner, which paints nothing yet) stands
    // as a black screen.
    void updateSquadMenu() override {
        core::clearScreen(0);
        left = updateSquadScreen(-1) || left;
    }
    void updateMenu4194304() override {}
    void updateMatchDayMenu() override {}
    void closeMatchDay() override {}

    bool left = false;
};

class SampleSquadScreenTest : public testing::SampleGameHarness {
protected:
    void startNewGame() { startMenusOnNewGame(kSquadUserTeam); }
    void pressKey(const SDLKey key) {
        harness.key(harness.framesRun(), key);
        harness.runFrames(2);
    }
    static void expectFrame(const std::string& golden) {
        const profile::Image& frame = *statics()->backBufferImage;
        profile::test::OwnedSurface shot(kScreenShotWidth, kScreenShotHeight);
        for (jint y = 0; y < kScreenShotHeight; ++y) {
            for (jint x = 0; x < kScreenShotWidth; ++x) {
                shot.at(x, y) = frame.row16(y)[x];
            }
        }
        profile::test::expectGolden(golden, shot);
    }

    SquadMenuFamily family;
    runtime::ScopedService<core::MenuServices> familyScope{&core::installMenuServices, family};
};

TEST_F(SampleSquadScreenTest, TheUsersSquadPagedThroughItsInformationPages) {
    startNewGame();
    GameStatics* const s = statics();
    framework::setMenuState(kSquadMenuList);
    listTeamSquad(kSquadUserTeam);
    ASSERT_GT(s->squadListCount, 11) << "a squad of more than one table page";
    s->selectedRow = 0;
    s->rowOffset = 0;
    s->squadMarkedRow = -1;
    s->squadPage = 0;
    // The first frames of a top-level state take no keys.
    harness.runFrames(kFramesBeforeKeys);
    ASSERT_EQ(s->menuState, kSquadMenuList);
    EXPECT_EQ(s->squadScreenSide, -1);
    EXPECT_EQ(s->squadPage, 1) << "the list starts on the rating sheet";
    expectFrame("menus/squad_screen_ratings.png");

    pressKey(SDLK_RIGHT);
    ASSERT_EQ(s->squadPage, 2);
    expectFrame("menus/squad_screen_chart.png");

    std::vector<jint> pages;
    for (int i = 0; i < 5; ++i) {
        pressKey(SDLK_RIGHT);
        pages.push_back(s->squadPage);
    }
    EXPECT_EQ(pages, (std::vector<jint>{3, 4, 5, 6, 1}));
    pressKey(SDLK_LEFT);
    EXPECT_EQ(s->squadPage, 6);
    // Down moves the selection; the rows of the list follow.
    pressKey(SDLK_DOWN);
    EXPECT_EQ(s->selectedRow, 1);
    // A second player marked: the card compares the two.
    s->squadMarkedRow = 4;
    s->squadPage = 2;
    harness.runFrames(2);
    expectFrame("menus/squad_compare.png");
    EXPECT_FALSE(family.left);
    EXPECT_FALSE(runtime::exceptionPending());
}

} // namespace
} // namespace game::menus
