// The tactics editor on the generated sample data, in the game booted under the headless host and
// reached as a player reaches it: a new career's home screen, the team and staff menu, and its
// formation, team tactics and player instructions entries. Each page is compared pixel for pixel
// with its golden frame in tests/fixtures/management/; a changed tactic kept on the discard
// question reaches the match of the user's first fixture and comes back from a saved game.
//
// The discard question's golden holds the message box over the page it asks about.
//
// After a deliberate change of what these pages draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleTacticsEditor*'
// and look at the rewritten images before committing them.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/services/MenuStateServices.h"
#include "game/match/CPlayer.h"
#include "game/resources/SavedGame.h"
#include "game/resources/SavedTactics.h"
#include "headless/FrontEndScript.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/StressMode.h"

namespace game::management::sample_tactics_editor_test {
namespace {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kHome = 134;
constexpr jint kTeamHub = 512;
constexpr jint kFormationEntry = 1;
constexpr jint kTeamTacticsEntry = 3;
constexpr jint kInstructionsEntry = 4;
constexpr jint kFormationPage = 514;
constexpr jint kTeamTacticsPage = 515;
constexpr jint kInstructionsPage = 516;
constexpr jint kKeepAnswer = 1;

class SampleTacticsEditorTest : public testing::SampleGameHarness {
protected:
    // A new career at its home screen, then the team and staff menu on `entry` opened as the
    // player opens it: the down key to the entry, then fire and the menu's delay.
    bool openTeamEntry(const jint entry, const jint page) {
        startCareer(kUserTeam);
        if (HasFatalFailure()) {
            return false;
        }
        // The club plan holds the user's tactics, as the new career's start stores them.
        for (const jint section : {514, 518, 515, 516}) {
            resources::writeTacticsToRecord(section);
        }
        EXPECT_TRUE(script.runUntilState(kHome)) << "the season's first day ends at the home screen";
        core::menuStateServices().setMenuState(kTeamHub);
        script.frames(1);
        openHubEntry(entry);
        return script.runUntilState(page);
    }
    // The team and staff menu's entry opened: the up or down key to it, then fire.
    void openHubEntry(const jint entry) {
        GameStatics* const s = statics();
        for (int k = 0; k < 8 && s->menuSelection != entry; ++k) {
            script.pressKey(s->menuSelection < entry ? SDLK_DOWN : SDLK_UP);
        }
        script.pressKey(SDLK_RETURN);
    }
    static match::CTeam* team() { return match::matchTeam(0); }

    testing::FrontEndScript script{harness};
};

TEST_F(SampleTacticsEditorTest, TheFormationFamiliesAFamilysVariantsAndThePlayerInstructions) {
    ASSERT_TRUE(openTeamEntry(kFormationEntry, kFormationPage)) << statics()->menuState;
    GameStatics* const s = statics();
    script.frames(2);
    EXPECT_EQ(s->formationPageMode, -1);
    testing::expectBackBufferGolden("management/formation_families.png");
    const jint formation = s->formationIndex;
    script.pressKey(SDLK_RETURN);
    EXPECT_EQ(s->formationPageMode, formation / 3);
    EXPECT_EQ(s->selectedRow, formation % 3);
    EXPECT_EQ(s->actionButtonSet, 4);
    testing::expectBackBufferGolden("management/formation_variants.png");
    // Nothing changed: the right soft key leaves for the menu, whose next entry is the player's.
    script.pressKey(SDLK_F2);
    ASSERT_TRUE(script.runUntilState(kTeamHub));
    EXPECT_EQ(s->formationPageMode, -1);
    openHubEntry(kInstructionsEntry);
    ASSERT_TRUE(script.runUntilState(kInstructionsPage));
    script.frames(2);
    testing::expectBackBufferGolden("management/player_instructions.png");
}

// A career's days and a match load: too long under stress (the cases above play the pages so).
TEST_F(SampleTacticsEditorTest, TheTeamTacticsPagesAKeptTacticInTheMatchAndASavedGame) {
    TARNWICK_UNSTRESSED_CASE();
    ASSERT_TRUE(openTeamEntry(kTeamTacticsEntry, kTeamTacticsPage)) << statics()->menuState;
    GameStatics* const s = statics();
    script.frames(2);
    EXPECT_EQ(s->selectedRow, 0);
    testing::expectBackBufferGolden("management/team_tactics.png");
    for (int k = 0; k < 12; ++k) {
        script.pressKey(SDLK_DOWN);
    }
    EXPECT_EQ(s->selectedRow, 12);
    EXPECT_EQ(s->rowOffset, 6);
    testing::expectBackBufferGolden("management/team_tactics_bottom.png");
    for (int k = 0; k < 11; ++k) {
        script.pressKey(SDLK_UP);
    }
    // Row 1 one option on; then the right soft key asks whether to discard the change.
    ASSERT_EQ(s->selectedRow, 1);
    const jint before = team()->tactic1;
    script.pressKey(SDLK_RIGHT);
    const jint changed = team()->tactic1;
    ASSERT_EQ(changed, (before + 1) % 3);
    script.pressKey(SDLK_F2);
    ASSERT_EQ((*s->overlayFlags)[1], 1) << "the discard question is open";
    script.frames(1);
    testing::expectBackBufferGolden("management/discard_question.png");
    // Fire on its second button keeps the change and the page.
    ASSERT_EQ(s->menuChoice, kKeepAnswer);
    script.pressKey(SDLK_RETURN);
    EXPECT_EQ((*s->overlayFlags)[1], 0);
    EXPECT_EQ(s->menuState, kTeamTacticsPage);
    EXPECT_EQ(team()->tactic1, changed);
    // The left soft key leaves with it.
    script.pressKey(SDLK_F1);
    ASSERT_TRUE(script.runUntilState(kTeamHub));
    script.pressKey(SDLK_F2);
    ASSERT_TRUE(script.runUntilState(kHome));

    runDaysToPreMatchMenu();
    ASSERT_EQ(s->menuState, 256);
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    EXPECT_EQ(team()->tactic1, changed) << "the match's team plays the kept tactic";

    ASSERT_TRUE(resources::saveOrLoadGame(1));
    team()->tactic1 = before;
    ASSERT_TRUE(resources::saveOrLoadGame(0));
    EXPECT_EQ(team()->tactic1, changed) << "the saved game keeps it";
}

} // namespace
} // namespace game::management::sample_tactics_editor_test
