// The staged start of a game on the sample data, called step by step as the main menu calls it:
// the steps without work leave the game as it was, a new game ends in the new-career menu with
// the new career's state (and the first run's saved record holds the reset's values), a
// continued game ends in the day advance with its saved state; the linked teams of a club.
#include "game/screens/info/career/StagedStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/resources/ArchiveResource.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/career/CareerReset.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/Files.h"
#include "profile/Resources.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::info::staged_start_test {
namespace {

using runtime::jshort;

GameStatics* s() {
    return statics();
}

class StagedStartTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        ASSERT_TRUE(runToFirstRunQuestion());
    }
    // What the steps without work must leave alone.
    static std::vector<jint> probe() {
        const GameStatics* const b = s();
        return {b->menuState,       b->userTeam,       b->userLeague,      b->loadingInProgress,
                b->newGameCounterC, b->lastShownIndex, b->autoSaveRequest, b->continueFlag};
    }
    // Runs the start's steps from..to as the main menu does: the counter, then the step.
    static void runSteps(void (*step)(), const jint from, const jint to) {
        for (jint k = from; k <= to; ++k) {
            s()->screenCounter = k;
            step();
        }
    }
};

TEST_F(StagedStartTest, ANewGameEndsInTheNewCareerMenuWithTheResetState) {
    GameStatics* const b = s();
    b->lastShownIndex = 5;
    b->newGameCounterC = 2;
    const std::vector<jint> before = probe();
    for (const jint step : {1, 2, 5, 9, 12, 15}) {
        b->screenCounter = step;
        runNewGameStep();
        EXPECT_EQ(probe(), before) << "step " << step << " only runs the collector";
    }
    // The reset step empties the two shared index lists (the search's results among them).
    std::fill_n(b->squadList->data(), b->squadList->length, 7);
    std::fill_n(b->squadListAux->data(), b->squadListAux->length, 7);
    runSteps(&runNewGameStep, 1, kNewGameResetStep);
    for (const runtime::IntArray* const list : {b->squadList.get(), b->squadListAux.get()}) {
        EXPECT_EQ(std::count(list->data(), list->data() + list->length, -1), list->length);
    }
    runSteps(&runNewGameStep, kNewGameResetStep + 1, kNewGameLastStep);
    EXPECT_EQ(b->menuState, kNewCareerMenuState);
    EXPECT_EQ(b->userTeam & 0xFFFF, 0xFFFF) << "no club chosen yet";
    EXPECT_EQ(b->userLeague, -1);
    EXPECT_EQ(b->newGameCounterC, 30);
    EXPECT_EQ(b->lastShownIndex, -1);
    EXPECT_EQ(b->menuSubFlag, 0);
    EXPECT_NE(b->menuPackResource.get(), nullptr);
    EXPECT_EQ(b->mainMenuSpriteInstance.get(), nullptr) << "the main menu's animation is dropped";
    EXPECT_TRUE(
        std::equal(std::begin(kFirstSeasonPairs), std::end(kFirstSeasonPairs), b->countryPairTeams->data()));
    EXPECT_NE(b->clubStars.get(), nullptr);

    // The first run's saved record, which the start wrote, holds the reset's values.
    std::fill_n(b->fixtureTable->data(), b->fixtureTable->length, jshort{0});
    std::fill_n(b->countryPairTeams->data(), b->countryPairTeams->length, jshort{0});
    b->currentRound = 99;
    ASSERT_TRUE(resources::saveOrLoadGameRecord(0));
    EXPECT_EQ(
        std::count(b->fixtureTable->data(), b->fixtureTable->data() + b->fixtureTable->length, jshort{-1}),
        b->fixtureTable->length);
    EXPECT_TRUE(
        std::equal(std::begin(kFirstSeasonPairs), std::end(kFirstSeasonPairs), b->countryPairTeams->data()));
    EXPECT_GE(b->currentRound, 0);
    EXPECT_LE(b->currentRound, 16);
}

// The archive without the menu pack: every other resource opens as the game's opener opens it.
runtime::java_io_InputStream* openWithoutMenuPack(runtime::String* const name) {
    const std::string pack = profile::narrowPath(runtime::getConstantString(sprites::kMenuPackConstant));
    if (profile::narrowPath(name).find(pack) != std::string::npos) {
        return nullptr;
    }
    return resources::openArchiveResource(name);
}

TEST_F(StagedStartTest, ANewGameWithoutTheStatusIconsStillReachesTheNewCareerMenu) {
    runSteps(&runNewGameStep, 1, kNewGameLastStep - 1);
    GameStatics* const b = s();
    b->menuPackResource = nullptr;
    // The pack must be opened afresh, through the archive without it.
    sprites::closePack();
    b->packName = nullptr;
    profile::setArchiveOpener(&openWithoutMenuPack);
    b->screenCounter = kNewGameLastStep;
    runNewGameStep();
    resources::installArchiveOpener();
    EXPECT_EQ(b->menuPackResource.get(), nullptr);
    EXPECT_EQ(b->menuState, kNewCareerMenuState) << "the start goes on without the icons";
    EXPECT_FALSE(runtime::exceptionPending()) << "the failed load is handled";
}

TEST_F(StagedStartTest, AContinuedGameEndsInTheDayAdvanceWithItsSavedState) {
    // A saved career of club 3 at the season's first day.
    testing::loadSampleNewGame(3);
    GameStatics* const b = s();
    b->userLeague = 1;
    b->monthIndex = 0;
    b->matchDayIndex = 0;
    b->userLeagueExpectation = 4;
    ASSERT_TRUE(resources::saveOrLoadGame(1));
    b->userLeagueExpectation = 0;
    b->autoSaveRequest = 0;
    b->continueFlag = 0;
    const std::vector<jint> before = probe();
    for (const jint step : {1, 10, 12, 14, 15}) {
        b->screenCounter = step;
        runContinueGameStep();
        EXPECT_EQ(probe(), before) << "step " << step << " only runs the collector";
    }
    runSteps(&runContinueGameStep, 1, kContinueLastStep);
    EXPECT_EQ(b->menuState, kDayAdvanceState);
    EXPECT_EQ(b->userTeam, 3);
    EXPECT_EQ(b->loadingInProgress, 0);
    EXPECT_EQ(b->continueFlag, 1);
    EXPECT_EQ(b->autoSaveRequest, 1) << "the season's first day saves at once";
    EXPECT_EQ(b->userLeagueExpectation, 4) << "the saved expectation, not recomputed";
    EXPECT_NE(b->clubStars.get(), nullptr);
    EXPECT_NE(b->menuPackResource.get(), nullptr);
}

TEST_F(StagedStartTest, AClubsLinkedTeamsAreItsTeamData) {
    testing::loadSampleNewGame(3);
    GameStatics* const b = s();
    runtime::ShortArray* const linked = buildTeamData(3);
    ASSERT_EQ(linked->length, 5);
    b->userLinkedTeams = linked;
    for (jint k = 0; k < linked->length; ++k) {
        const jint team = (*linked)[k] & 0xFFFF;
        if (team != 0xFFFF) {
            EXPECT_TRUE(isUserTeamDataClub(team)) << team;
        }
    }
    std::set<jint> listed;
    for (jint k = 0; k < linked->length; ++k) {
        listed.insert((*linked)[k] & 0xFFFF);
    }
    for (jint team = 0; team < 260; ++team) {
        EXPECT_EQ(isUserTeamDataClub(team) != 0, listed.count(team) != 0) << team;
    }
    (*linked)[0] = -1;
    EXPECT_FALSE(isUserTeamDataClub(0xFFFF)) << "no club never matches";
    EXPECT_FALSE(isUserTeamDataClub(-1));
}

} // namespace
} // namespace game::info::staged_start_test
