// A match of the user's club watched in the game booted on the sample data under the headless
// host, as a player meets it: the substitution screen the match opens by itself when one of his
// players has to be replaced, and the match left by the match menu's quit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/season/SeasonLookups.h"
#include "headless/FrontEndScript.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/DrawnTexts.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus {
namespace watched_match_test {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kPreMatch = 256;
constexpr jint kMatchMenu = 0x800000;
constexpr jint kMatchLineup = 0x800007;
constexpr jint kMainMenu = 32;
constexpr jint kHome = 134;
constexpr jint kQuitEntry = 11;
constexpr jint kMatchReport = 110;
// The user's outfield player the test has the match replace.
constexpr jint kFouledPlace = 5;
// Frames for a restart to come round (the match asks for the replacement at its next restart).
constexpr int kRestartFrames = 4000;
// Frames for the hint's pop-up to open.
constexpr int kHintFrames = 40;

class WatchedMatchTest : public testing::SampleGameHarness {
protected:
    static bool inMenu(const jint state) {
        return statics()->topState == core::kTopStateMenus && statics()->menuState == state;
    }
    static bool inMatch() { return statics()->topState == core::kTopStateMatch; }
    // From a new career to the kick-off of the user's first fixture, watched.
    void kickOff() {
        runToPreMatchMenu(kUserTeam);
        ASSERT_TRUE(inMenu(kPreMatch));
        statics()->matchDayMode = 0;
        ASSERT_TRUE(startFixtureFromPreMatchMenu());
    }
    // The match reports in the inbox.
    static int matchReports() {
        int reports = 0;
        for (jint i = 0; i < season::ringMessageCount(); ++i) {
            const runtime::ByteArray* const record = season::messageAt(i);
            reports += record != nullptr && (*record)[0] == kMatchReport ? 1 : 0;
        }
        return reports;
    }
};

// A player named for replacement (a hard foul's victim) is replaced at the next restart: the
// match opens the line-up by itself, so the page says why, names him and offers its keys; its
// back key returns to the pitch, which shows its own soft keys and speed panel again.
TEST_F(WatchedMatchTest, TheSubstitutionScreenTheMatchOpensSaysWhyAndGoesBackToThePitch) {
    kickOff();
    GameStatics* const s = statics();
    match::CPlayer* const fouled = match::teamPlayer(match::matchTeam(0), kFouledPlace);
    ASSERT_NE(fouled, nullptr);
    const std::string name = testing_support::textOf(management::matchPlayerName(0, fouled->matchSlot));
    ASSERT_FALSE(name.empty());
    testing::DrawnTexts drawn;
    for (int frame = 0; frame < kRestartFrames && inMatch(); ++frame) {
        // A foul names its own victim (or none): the player stays named until a restart takes him.
        s->playerToReplace = fouled;
        drawn.forget();
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
    ASSERT_TRUE(inMenu(kMatchLineup)) << "top state " << s->topState << ", menu state " << s->menuState;
    harness.runFrames(kHintFrames);
    EXPECT_TRUE(drawn.shows("Substitution")) << "titled for why it opened:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Line-up")) << drawn.listed();
    EXPECT_TRUE(drawn.shows(name)) << "the player to replace named:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Follow the guide")) << "no guide in a match:\n" << drawn.listed();
    EXPECT_TRUE(drawn.shows("Back")) << "its back key drawn:\n" << drawn.listed();

    pressKey(SDLK_F2);
    harness.runFrames(2);
    ASSERT_TRUE(inMatch()) << "back on the pitch, no menu asked for; menu state " << s->menuState;
    drawn.forget();
    harness.runFrames(2);
    EXPECT_TRUE(drawn.shows("Menu")) << "the pitch's soft keys:\n" << drawn.listed();
    EXPECT_TRUE(drawn.shows("View")) << drawn.listed();
    EXPECT_TRUE(drawn.shows("Minute")) << "the speed panel:\n" << drawn.listed();
}

// The match menu's quit leaves for the main menu: the match is not booked, and continuing the
// saved career reports no match that was not played.
TEST_F(WatchedMatchTest, QuittingTheMatchReportsNoMatch) {
    kickOff();
    GameStatics* const s = statics();
    const int reportsBefore = matchReports();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    for (int k = 0; k < 12 && s->menuSelection != kQuitEntry; ++k) {
        pressKey(SDLK_UP);
    }
    ASSERT_EQ(s->menuSelection, kQuitEntry);
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 20 && s->secondPopupActive == 0; ++k) {
        harness.runFrames(1);
    }
    ASSERT_NE(s->secondPopupActive, 0) << "the quit question";
    pressKey(SDLK_LEFT);
    harness.runFrames(5);
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 100 && !inMenu(kMainMenu); ++k) {
        harness.runFrames(1);
    }
    ASSERT_TRUE(inMenu(kMainMenu)) << "top state " << s->topState << ", menu state " << s->menuState;

    testing::FrontEndScript script(harness);
    ASSERT_TRUE(script.openCareerPopup());
    script.tapSecondPopupButton();
    for (int k = 0; k < 400 && s->menuState != kHome && s->menuState != kPreMatch; ++k) {
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        if (s->menuState == 133 || s->menuState == 1030) {
            // The day's messages are left with the right soft key.
            harness.tap(harness.framesRun(), 420, 765);
        }
    }
    EXPECT_EQ(matchReports(), reportsBefore) << "no report of the match left unplayed";
}

// Before the second half the pause menu's right soft key goes back to the match, so its label
// is drawn, also after the quit question was answered NO (the question empties the labels while
// it is open).
TEST_F(WatchedMatchTest, ThePauseMenusBackLabelComesBackAfterTheQuitQuestion) {
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    testing::DrawnTexts drawn;
    const auto backDrawn = [&drawn] { return drawn.listed().find("\"Back\"\n") != std::string::npos; };
    harness.runFrames(10);
    EXPECT_TRUE(backDrawn()) << "the back key drawn in the first half:\n" << drawn.listed();
    for (int k = 0; k < 12 && s->menuSelection != kQuitEntry; ++k) {
        pressKey(SDLK_UP);
    }
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 20 && s->secondPopupActive == 0; ++k) {
        harness.runFrames(1);
    }
    ASSERT_NE(s->secondPopupActive, 0) << "the quit question";
    pressKey(SDLK_RETURN); // NO, the highlighted answer
    harness.runFrames(10);
    ASSERT_EQ(s->secondPopupActive, 0);
    ASSERT_TRUE(inMenu(kMatchMenu));
    drawn.forget();
    harness.runFrames(10);
    EXPECT_TRUE(backDrawn()) << "the back key drawn after the question:\n" << drawn.listed();
    pressKey(SDLK_F2);
    harness.runFrames(10);
    EXPECT_TRUE(inMatch()) << "and it goes back to the match";
}

} // namespace watched_match_test
} // namespace game::menus
