// The front end on the generated sample data, in the game booted under the headless host: from
// the title through the main menu's career pop-up, the staged start, the new-career menu, the
// manager profile and the career start to the career's loading and the season report, with
// scripted keys and touches only; and the main menu, its pop-up and the new-career menu compared
// pixel for pixel with their golden frames in tests/fixtures/menus/.
//
// The pop-ups, lists and the club chooser are the management screens' painters, which paint
// nothing yet: the chooser is a double that highlights the test's club and confirms it, and the
// golden frames hold what the front end draws itself (the menu animation, the rows and buttons,
// the labels).
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleFrontEnd*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/interim/InterimManagementServices.h"
#include "game/screens/menus/SeasonTurnover.h"
#include "game/season/LeagueTables.h"
#include "profile/Image.h"
#include "runtime/Service.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus::sample_front_end_test {
namespace {

using runtime::jint;

constexpr jint kTeam = 5;
constexpr jint kMainMenu = 32;
constexpr jint kProfile = 34;
constexpr jint kCareerStart = 36;
constexpr jint kCareerLoading = 43;
constexpr jint kCareerMenu = 48;
constexpr jint kSeasonReport = 67;
constexpr int kFrameLimit = 200;

// The club chooser as a player who picks the test's club at once: the club is the list's first
// entry, highlighted on the club grid and confirmed by a touch.
class PickingChooser final : public interim::InterimManagementServices {
public:
    void updateClubChooser(runtime::ShortArray* candidates) override {
        ++runs;
        GameStatics* const s = statics();
        (*candidates)[0] = static_cast<runtime::jshort>(kTeam);
        s->preMatchScroll = 0;
        s->screenStartRow = 1;
        if (s->chooserPopupOpen == 0) {
            s->chooserTouchConfirmed = 1;
        }
    }
    int runs = 0;
};

class SampleFrontEndTest : public testing::SampleGameHarness {
protected:
    GameStatics* s() { return statics(); }
    void frames(const int n) { harness.runFrames(static_cast<std::uint64_t>(n)); }
    // Runs frames until the menu state is `state` (at most kFrameLimit); true when it is.
    bool runUntilState(const jint state) {
        for (int i = 0; i < kFrameLimit && s()->menuState != state; ++i) {
            frames(1);
        }
        return s()->menuState == state;
    }
    // From the start through the first-run question and the title to the main menu.
    void runToMainMenu() {
        ASSERT_TRUE(runToFirstRunQuestion());
        pressKey(SDLK_RETURN);
        ASSERT_EQ(s()->topState, core::kTopStateTitle);
        pressKey(SDLK_RETURN);
        ASSERT_EQ(s()->topState, core::kTopStateMenus);
        ASSERT_EQ(s()->menuState, kMainMenu);
    }
    // A tap on the main menu's first row highlights item 0 and, once its selection animation has
    // run, opens the career pop-up.
    void openCareerPopup() {
        harness.tap(harness.framesRun(), 240, 285);
        for (int i = 0; i < kFrameLimit && s()->popupActive == 0; ++i) {
            frames(1);
        }
        ASSERT_EQ(s()->popupActive, 1);
        EXPECT_EQ(s()->menuSelection, 0);
    }
    // A tap on the first button of the open two-button pop-up; its answer is taken a frame later.
    void tapFirstPopupButton() {
        harness.tap(harness.framesRun(), 150, s()->touchListRow + 40);
        frames(2);
    }
    static void expectFrame(const char* golden) {
        profile::test::expectGolden(golden, *statics()->backBufferImage);
    }

    PickingChooser chooser;
    runtime::ScopedService<core::ManagementServices> chooserScope{&core::installManagementServices, chooser};
};

TEST_F(SampleFrontEndTest, ANewCareerFromTheTitleToTheSeasonReport) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    tapFirstPopupButton();
    ASSERT_TRUE(runUntilState(kCareerMenu)) << "the staged start ends in the new-career menu";
    EXPECT_EQ(s()->loadingInProgress, 0);
    EXPECT_GT(s()->teamCount, 0) << "the club database is loaded";
    // The new-career menu's first button, eight frames after the confirm.
    frames(1);
    EXPECT_EQ(s()->menuSelection, 0) << "the new-career menu opens on its first button";
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntilState(kProfile));
    frames(1);
    // The profile's pop-up (the left soft key) and its first button: the career start.
    harness.tap(harness.framesRun(), 50, 765);
    frames(2);
    ASSERT_EQ(s()->popupActive, 1) << "the left soft key opened the profile's pop-up";
    tapFirstPopupButton();
    ASSERT_TRUE(runUntilState(kCareerStart));
    frames(2);
    ASSERT_GT(chooser.runs, 0);
    ASSERT_EQ(s()->popupActive, 1) << "the chooser's confirm asks the career question";
    tapFirstPopupButton();
    ASSERT_EQ(s()->menuState, kCareerLoading);
    EXPECT_EQ(s()->userTeam, kTeam);
    EXPECT_EQ(s()->userLeague, season::leagueOfTeam(kTeam));
    EXPECT_EQ(s()->userWageTotal, squadWageTotal(kTeam));
    EXPECT_EQ((*s()->careerHistory)[0], kTeam);
    // The loading waits for a key, then runs its nine steps into the season report.
    frames(3);
    EXPECT_EQ(s()->screenCounter, 0) << "no loading step before the key";
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntilState(kSeasonReport));
    EXPECT_EQ(s()->gameStarted, 1);
    EXPECT_EQ(s()->userFundsOut, 0);
    EXPECT_EQ(s()->userFundsBase, 12 * club::teamRecordValue(kTeam));
    EXPECT_EQ(s()->topState, core::kTopStateMenus);
}

TEST_F(SampleFrontEndTest, TheMainMenuAndItsCareerPopUp) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    frames(30);
    expectFrame("menus/main_menu.png");
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    expectFrame("menus/main_menu_popup.png");
}

TEST_F(SampleFrontEndTest, TheNewCareerMenu) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    tapFirstPopupButton();
    ASSERT_TRUE(runUntilState(kCareerMenu));
    frames(2);
    expectFrame("menus/new_career_menu.png");
}

} // namespace
} // namespace game::menus::sample_front_end_test
