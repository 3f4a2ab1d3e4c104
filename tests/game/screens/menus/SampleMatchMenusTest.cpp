// The squad, staff and in-match menus on the generated sample data: the game's midlet under the
// headless host, a new game's data sets, the menu handlers as the program installs them. A match
// of the user's club is paused by the canvas's focus loss, its in-match menu opened, and left back
// into the match by the right soft key; a player of another club is opened from the squad table
// of the squad menu and his player screen offers the bid. The first frame of the in-match menu
// and the player screen are compared pixel for pixel with tests/fixtures/menus/match_menu.png and
// tests/fixtures/menus/player_screen.png.
//
// The paused match is started from the pre-match menu of the user's first fixture and loaded by
// the match load; the golden frame's match is set up as the match load leaves it. The entry list,
// the header and the soft-key bar are the management screens' painters, which paint nothing yet:
// the golden frames hold what the menus draw themselves.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleMatchMenus*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelTestSupport.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/framework/MenuStates.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/team/MatchSide.h"
#include "game/resources/DataSets.h"
#include "game/screens/menus/matchday/MatchDayMenu.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadMenu.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/game/support/TracedFrame.h"

namespace game::menus {
namespace sample_match_menus_test {

using runtime::jint;

constexpr jint kSampleUserTeam = 5;
constexpr jint kSampleOtherTeam = 9;
constexpr jint kPauseMenu = 0x800000;
constexpr jint kOwnList = 0x10000A;
constexpr jint kPlayerScreen = 0x100006;
constexpr jint kBidScreen = 0x100007;
constexpr jint kShotWidth = 480;
constexpr jint kShotHeight = 800;

class SampleMatchMenusTest : public testing::SampleGameHarness {
protected:
    // The back buffer black, then one frame of a menu handler drawn into it, compared with the
    // golden image.
    static void expectFrame(void (*handler)(), const char* const golden) {
        GameStatics* const s = statics();
        s->currentGraphics = s->backBufferGraphics;
        s->backBufferGraphics->setColor(0);
        s->backBufferGraphics->fillRect(0, 0, kShotWidth, kShotHeight);
        handler();
        ASSERT_FALSE(runtime::exceptionPending());
        const profile::Image& frame = *s->backBufferImage;
        profile::test::OwnedSurface shot(kShotWidth, kShotHeight);
        for (jint y = 0; y < kShotHeight; ++y) {
            for (jint x = 0; x < kShotWidth; ++x) {
                shot.at(x, y) = frame.row16(y)[x];
            }
        }
        profile::test::expectGolden(golden, shot);
    }
    // The match of the user's club against the other club, as the match load leaves it.
    void startMatch() {
        startMenusOnNewGame(kSampleUserTeam);
        resources::loadExtraTables();
        match::setUpMatchSide(1, kSampleOtherTeam);
        ASSERT_FALSE(runtime::exceptionPending());
        match::initMatchTables(statics());
        setUpSampleMatch();
        statics()->periodCopy = 1;
        core::setTopState(core::kTopStateMatch);
    }
};

TEST_F(SampleMatchMenusTest, APausedMatchOpensTheInMatchMenuAndGoesBackIntoIt) {
    runToPreMatchMenu(kSampleUserTeam);
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    GameStatics* const s = statics();
    harness.runFrames(3);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    EXPECT_EQ(s->periodCopy, 1) << "the first half, as the match's set-up copies it for the menus";
    // The host ignores the first focus loss after start.
    const std::uint64_t at = harness.framesRun();
    harness.focus(at, false).focus(at + 2, false).focus(at + 4, true);
    harness.runFrames(6);
    ASSERT_EQ(s->topState, core::kTopStateMenus);
    ASSERT_EQ(s->menuState, kPauseMenu);
    EXPECT_FALSE(runtime::exceptionPending());
    // The right soft key, before the second half: back into the match.
    harness.key(harness.framesRun(), SDLK_F2);
    harness.runFrames(2);
    EXPECT_EQ(s->topState, core::kTopStateMatch);
    harness.runFrames(3);
    EXPECT_EQ(s->topState, core::kTopStateMatch);
    EXPECT_FALSE(runtime::exceptionPending());
}

// The speed a player chooses is kept across a halt (fire) and across the pause menu (the left soft
// key, left again by its first entry), and a Right pressed as soon as the match runs again is
// taken.
TEST_F(SampleMatchMenusTest, TheMatchSpeedIsKeptAcrossPausesAndTakesKeysAtOnceAfterThem) {
    runToPreMatchMenu(kSampleUserTeam);
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    GameStatics* const s = statics();
    harness.runFrames(6);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    pressKey(SDLK_RIGHT);
    pressKey(SDLK_RIGHT);
    ASSERT_EQ(s->matchSpeedLevel, 2);
    enum class Pause { kHalt, kMenu };
    for (const Pause pause : {Pause::kHalt, Pause::kMenu, Pause::kHalt, Pause::kMenu}) {
        SCOPED_TRACE(pause == Pause::kHalt ? "halt" : "pause menu");
        const jint speed = s->matchSpeedLevel;
        if (pause == Pause::kHalt) {
            pressKey(SDLK_RETURN);
            ASSERT_EQ(s->matchHalted, 1);
            harness.runFrames(5);
            pressKey(SDLK_RETURN);
            ASSERT_EQ(s->matchHalted, 0);
        } else {
            pressKey(SDLK_F1);
            ASSERT_EQ(s->topState, core::kTopStateMenus);
            ASSERT_TRUE(continueFromInMatchMenu());
        }
        EXPECT_EQ(s->matchSpeedLevel, speed);
        harness.runFrames(1);
        EXPECT_EQ(s->matchSpeedUsed, speed) << "the match runs at the chosen speed again";
        // Right at once after the match runs again.
        const jint before = s->matchSpeedLevel;
        harness.key(harness.framesRun(), before < 3 ? SDLK_RIGHT : SDLK_LEFT);
        harness.runFrames(2);
        EXPECT_EQ(s->matchSpeedLevel, before < 3 ? before + 1 : before - 1) << "the key after resuming";
    }
}

TEST_F(SampleMatchMenusTest, TheFirstFrameOfTheInMatchMenu) {
    startMatch();
    GameStatics* const s = statics();
    match::matchTeam(0)->goals = 2;
    match::matchTeam(1)->goals = 1;
    // A home match, as the match's load leaves it: the home side first on every panel.
    s->userAtHome = 1;
    s->sidesSwapped = 1;
    core::setTopState(core::kTopStateMenus);
    framework::setMenuState(kPauseMenu);
    expectFrame(&updateMatchDayMenu, "menus/match_menu.png");
    EXPECT_EQ(s->menuState, kPauseMenu);
}

// The rows the pause menu draws are the rows a tap reaches: before the second half the second row
// is the line-up (the jump to the result is neither drawn nor reachable); at the interval before
// it and in a pause during it, the second row is the jump to the result, and a tap on it asks the
// question.
TEST_F(SampleMatchMenusTest, ATapOnADrawnRowOfThePauseMenuActsOnThatRow) {
    const struct {
        const char* when;
        jint periodCopy;
        jint matchPeriod;
        jint secondRowEntry;
        jint stage;
    } cases[] = {
        {"a pause in the first half", -1, 1, 2, 0},
        {"the interval before the second half", 2, 1, 1, 2},
        {"a pause in the second half", -1, 2, 1, 2},
        {"the interval before extra time", 3, 2, 1, 3},
    };
    runToPreMatchMenu(kSampleUserTeam);
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    GameStatics* const s = statics();
    harness.runFrames(6);
    ASSERT_EQ(s->topState, core::kTopStateMatch);
    pressKey(SDLK_F1);
    ASSERT_EQ(s->menuState, kPauseMenu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        s->periodCopy = c.periodCopy;
        s->matchPeriod = c.matchPeriod;
        s->menuSelection = -1;
        s->hubDelay = -1;
        s->noticeActive = 0;
        harness.runFrames(6);
        EXPECT_EQ(s->softKeyHideLevel, c.stage);
        ASSERT_TRUE(s->listRowTops->inBounds(s->listLayoutIndex));
        const jint top = (*s->listRowTops)[s->listLayoutIndex];
        const jint pitch = s->listRowPitch;
        ASSERT_GT(pitch, 0);
        harness.tap(harness.framesRun(), 240, top + pitch + 8);
        harness.runFrames(2);
        EXPECT_EQ(s->menuSelection, c.secondRowEntry) << "the second row";
        harness.runFrames(12);
        if (c.secondRowEntry == 1) {
            EXPECT_EQ(s->noticeActive, 1) << "the jump to the result asks first";
            EXPECT_EQ(s->menuState, kPauseMenu);
            s->noticeActive = 0;
        } else {
            EXPECT_EQ(s->menuState, kPauseMenu + 7) << "the line-up";
            framework::setMenuState(kPauseMenu);
        }
        EXPECT_FALSE(runtime::exceptionPending());
    }
}

TEST_F(SampleMatchMenusTest, APlayerOfAnotherClubOpensFromTheSquadTable) {
    startMenusOnNewGame(kSampleUserTeam);
    GameStatics* const s = statics();
    s->monthIndex = 0;
    framework::setMenuState(kOwnList);
    listTeamSquad(kSampleOtherTeam);
    ASSERT_GT(s->squadListCount, 2);
    s->squadViewMode = 0;
    s->rowScroll = 0;
    s->listPage = 0;
    s->menuSelection = 2;
    const jint chosen = (*s->squadList)[2];
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    ASSERT_EQ(s->menuState, kPlayerScreen);
    EXPECT_EQ(s->chosenPlayer, chosen);
    EXPECT_EQ(s->playerScreenOrigin, 2);
    s->menuFrames = 0;
    expectFrame(&updateSquadMenu, "menus/player_screen.png");
    EXPECT_EQ(s->playerActionAllowed, 1) << "a player of another club in month 0";
    {
        // The action button's label stands in the middle of the button (on its top edge it was
        // cut there).
        const testing::TracedFrame traced;
        harness.runFrames(1);
        profile::TraceItem label;
        ASSERT_TRUE(traced.find("Offer", label));
        const profile::TraceItem* button = nullptr;
        for (const profile::TraceItem& item : traced.shown.items) {
            button = item.kind == profile::TraceItem::Kind::Sprite && item.rect.contains(label.rect) ? &item
                                                                                                     : button;
        }
        ASSERT_NE(button, nullptr) << "the label stands outside its button";
        EXPECT_LE(std::abs((label.rect.y + label.rect.h / 2) - (button->rect.y + button->rect.h / 2)), 3)
            << "the label from y " << label.rect.y << " in a button from y " << button->rect.y;
        EXPECT_EQ(traced.overlaps(), "");
    }
    // The action: the squad has room and no offer is open, so the bid screen follows.
    harness.runFrames(4);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(2);
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->menuState, kBidScreen);
    EXPECT_FALSE(runtime::exceptionPending());
}

} // namespace sample_match_menus_test
} // namespace game::menus
