// The match load, the loading screen and the match entry on the sample data, through the frame
// entry's own routines.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/TopStates.h"
#include "game/framework/MatchFrame.h"
#include "game/framework/MatchLoad.h"
#include "game/framework/MenuStates.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/MatchTuning.h"
#include "game/sprites/ASprite.h"
#include "headless/HeadlessMatch.h"
#include "runtime/Arrays.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::testing {
namespace {

using core::kTopStateBlank;
using core::kTopStateMatch;
using core::kTopStateMatchStart;
using core::kTopStateMenus;
using core::kTopStateQuestion;
using core::kTopStateSecondLoading;

// Menu state these tests expect once a match has finished or its result was decided off the pitch.
// It is checked after the loading screen with the end marker set, and after enterMatch hands out a
// preset result.
constexpr jint kResultMenuState = 265;
// The matchEndMarker value that makes the loading screen open the result state. The other value
// tried here, 0, leaves the menu state alone.
constexpr jint kMatchOver = 106;
// Bytes per club record in teamInfoRecords, so club n's record starts at n * 27.
constexpr jint kClubBytes = 27;
// Offset of the stadium byte within a club record. The gate tests read it as hundreds of seats:
// 100 gives 10,000 seats and 200 gives 20,000.
constexpr jint kStadiumByte = 71;
// Any formation index; the first test only checks that setFormation stores it.
constexpr jint kSomeFormation = 4;

// Every test starts at the first-run question, so the start-up loading screen has already run
// before the test body.
class MatchLoadTest : public SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        // A fatal failure here stops SetUp, and gtest then skips the test body instead of running
        // it on a half-loaded game.
        ASSERT_TRUE(runToFirstRunQuestion());
    }
    // Shorthand for the harness's shared game statics, which every test reads and writes directly.
    static GameStatics* s() { return statics(); }
    // Runs frames without painting until the top-level state leaves `state` (at most limit).
    static jint runWhile(const jint state, const jint limit = 40) {
        // The frame limit keeps a state that never changes from hanging the test. The caller
        // compares the returned state, so a stuck loading fails as a wrong state.
        for (jint i = 0; i < limit && s()->topState == state; ++i) {
            framework::runFrameWithoutPainting();
        }
        return s()->topState;
    }
    // Writes the raw value into one byte of the club record. setStadium(0, 200) stores the byte
    // 0xC8, and the gate test still expects 20,000 seats from it.
    static void setStadium(const jint team, const jint value) {
        (*s()->teamInfoRecords)[team * kClubBytes + kStadiumByte] = static_cast<runtime::jbyte>(value);
    }
};

// Checks what the start-up loading left behind: the menu sprites, the badge sheets, the match
// tables and the formations.
TEST_F(MatchLoadTest, TheFirstStartLoadsTheMenuSpritesAndTheMatchTablesAndAsksTheQuestion) {
    // runToFirstRunQuestion went through the loading screen's twenty steps.
    EXPECT_EQ(s()->topState, kTopStateQuestion);
    EXPECT_NE(s()->interfaceSprite.get(), nullptr);
    EXPECT_NE(s()->arrowSprite.get(), nullptr);
    EXPECT_NE(s()->keyIconSprite.get(), nullptr);
    EXPECT_NE(s()->staffSprite.get(), nullptr);
    EXPECT_NE(s()->menuSpriteInstance.get(), nullptr);
    EXPECT_NE(s()->backgroundSprite.get(), nullptr);
    EXPECT_NE(s()->menuPackResource.get(), nullptr);
    // ASSERT rather than EXPECT, because the loop below dereferences the array.
    ASSERT_NE(s()->badgeSprites.get(), nullptr);
    EXPECT_EQ(s()->badgeSprites->length, 8);
    for (jint sheet = 0; sheet < 8; ++sheet) {
        EXPECT_NE((*s()->badgeSprites)[sheet], nullptr) << "every country's badges are loaded: sheet " << sheet;
    }
    EXPECT_NE(s()->matchByteTable.get(), nullptr);
    EXPECT_NE(s()->matchShortTable.get(), nullptr);
    // The loading counter is back at 0 once the loading screen has finished.
    EXPECT_EQ(s()->loadingProgress, 0);
    // The formations are read in too: without them no team could take its formation.
    ASSERT_NE(s()->formationTable.get(), nullptr);
    ASSERT_NE(s()->formationSlots.get(), nullptr);
    // setFormation needs both formation tables, which is why the two ASSERTs above stop the test
    // when either is missing.
    s()->firstTeam->setFormation(kSomeFormation);
    EXPECT_EQ(s()->firstTeam->formationIndex, kSomeFormation);
}

// Drives the match load frame by frame, so that the step count and the state change after the last
// step are both pinned down.
TEST_F(MatchLoadTest, TheMatchLoadTakesTwentyStepsRatesBothSidesAndLeavesForTheBlankState) {
    prepareMatchSides();
    s()->userTeam = 0;
    s()->opponentTeam = 1;
    // Pitch condition 2 is checked below as pitch sprite frame 4, the snowy pitch.
    s()->pitchCondition = 2;
    // Entering the match-start state begins the load; the first frame after it does no step.
    core::setTopState(kTopStateMatchStart);
    // Frame 0 is no step: it only collects.
    framework::runFrameWithoutPainting();
    EXPECT_EQ(s()->matchViewMode, 0) << "nothing done before step 1";
    // Nineteen more frames run steps 1 to 19, and the state has to stay at match start through
    // each of them. The single frame after the loop is the twentieth step, and only that one
    // leaves for the blank state.
    for (jint step = 1; step < 20; ++step) {
        framework::runFrameWithoutPainting();
        ASSERT_EQ(s()->topState, kTopStateMatchStart) << "step " << step;
    }
    // These two values are checked after step 19, before the last step runs.
    EXPECT_EQ(s()->matchViewMode, 2);
    EXPECT_EQ(s()->goalBannerStep, 100);
    framework::runFrameWithoutPainting();
    EXPECT_EQ(s()->topState, kTopStateBlank);
    // These sprite table entries must hold loaded sprites, each with at least one module. The
    // promotion test below expects the same entries at zero modules once they are unloaded.
    for (const jint entry : {0, 1, 3, 9, 10}) {
        const auto* sprite = static_cast<sprites::ASprite*>((*s()->sprites)[entry]);
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(sprite->moduleCount, 0) << "sprite table entry " << entry;
    }
    ASSERT_NE(s()->replayRing.get(), nullptr);
    // The replay ring is 8,700 entries long, the same length the release tests build by hand.
    EXPECT_EQ(s()->replayRing->length, 8700);
    ASSERT_NE(s()->highlightsRing.get(), nullptr);
    EXPECT_EQ(s()->pitchSpriteFrame, 4) << "a snowy pitch";
    EXPECT_NE(s()->pitchBuffer.get(), nullptr);
    EXPECT_NE(s()->boardImage.get(), nullptr);
    EXPECT_NE(s()->clockImageGraphics.get(), nullptr);
    EXPECT_NE(s()->radarBallSprite.get(), nullptr);
    ASSERT_NE(s()->pitchTileImages.get(), nullptr);
    EXPECT_NE((*s()->pitchTileImages)[0], nullptr);
    // Row 0 of the pitch tiles (the grass) has two tiles.
    EXPECT_EQ((*s()->pitchTilesPerRow)[0], 2) << "the grass: two tiles a row";
    EXPECT_NE(s()->tacticTable.get(), nullptr);
    // Both sides get a positive rating, and each team's level is the one teamLevelOf derives from
    // its own rating.
    for (match::CTeam* team : {s()->firstTeam.get(), s()->secondTeam.get()}) {
        EXPECT_GT(team->teamRating, 0);
        EXPECT_EQ(team->teamLevel, match::teamLevelOf(team->teamRating));
    }
    EXPECT_EQ(s()->matchPhase, 2) << "set up for the kick-off";
    // The computer's management changes the second team's formation from the one it starts with,
    // and leaves its mentality unshifted until the game sets a style.
    EXPECT_EQ(s()->secondTeamFormation, s()->secondTeam->formationIndex);
    EXPECT_EQ(s()->opponentStyleSetting, match::kOpponentStyleCentre);
}

// What a match leaves in its teams, players, ball state and replay: the next match starts without it.
TEST_F(MatchLoadTest, AMatchStartsWithoutWhatTheLastMatchLeftInItsTeamsAndOnTheBall) {
    // Plants what a finished match would leave behind: a shifted mentality, refreshed cells, a
    // boost count, a ball holder and a locked replay view. The load must clear all of it.
    prepareMatchSides();
    s()->userTeam = 0;
    s()->opponentTeam = 1;
    // The old team pointer is kept so that the test can show the load builds a new team object
    // instead of reusing this one.
    match::CTeam* const lastOpponent = s()->secondTeam;
    lastOpponent->mentality = 4;
    lastOpponent->cellsRefreshed = 1;
    lastOpponent->boostCounter = -500;
    // Slot 5 of the old opponent holds the ball and is both holder and last toucher, so any stale
    // reference to it would show below.
    match::CPlayer* const lastHolder = match::teamPlayer(lastOpponent, 5);
    lastHolder->hasBall = 1;
    s()->ballHolder = lastHolder;
    s()->lastTouchPlayer = lastHolder;
    s()->previousPossessionTeam = 1;
    s()->matchViewLock = 1; // the last match ended in a goal's replay
    core::setTopState(kTopStateMatchStart);
    // The whole load must end in the blank state within the helper's frame limit.
    ASSERT_EQ(runWhile(kTopStateMatchStart), kTopStateBlank);
    EXPECT_EQ(s()->matchViewLock, 0);
    match::CTeam* const opponent = s()->secondTeam;
    EXPECT_NE(opponent, lastOpponent);
    EXPECT_EQ(opponent->cellsRefreshed, 0);
    EXPECT_EQ(opponent->boostCounter, 0);
    // The match team table must point at the new opponent, not at the old one.
    EXPECT_EQ((*s()->matchTeams)[1], opponent);
    // No slot of the new team may hold the old ball holder, and no player in any slot starts with
    // the ball.
    for (jint slot = 0; slot < match::CTeam::kPlayers; ++slot) {
        EXPECT_NE(match::teamPlayer(opponent, slot), lastHolder);
        EXPECT_EQ(match::teamPlayer(opponent, slot)->hasBall, 0) << "slot " << slot;
    }
    EXPECT_EQ(s()->ballHolder.get(), nullptr);
    EXPECT_EQ(s()->lastTouchPlayer.get(), nullptr);
    EXPECT_EQ(s()->previousPossessionTeam, 0);
}

// Each release mode always drops the replay ring and clears the footprint entry. Mode 0 keeps both
// the pitch tile maps and the pitch image, -1 drops only the tile maps, and 1 drops both.
TEST_F(MatchLoadTest, ReleaseScreenResourcesDropsMoreTheFurtherTheGameLeavesTheMatch) {
    struct Case {
        jint mode;
        bool pitchLayersKept;
        bool pitchImageKept;
    };
    for (const Case c : {Case{0, true, true}, Case{-1, false, true}, Case{1, false, false}}) {
        SCOPED_TRACE(c.mode);
        // The resources are rebuilt on every pass, because the previous mode's release has already
        // dropped some of them.
        s()->replayRing = runtime::newShortArray(8700);
        s()->pitchTileMaps = runtime::newObjectArray(4, runtime::kByteArray);
        s()->pitchBuffer = core::createMutableImage(16, 16);
        // A non-zero footprint entry, so that its reset to 0 can be seen in every mode.
        s()->footprintNext[3] = 5;
        framework::releaseScreenResources(c.mode);
        EXPECT_EQ(s()->replayRing.get(), nullptr);
        EXPECT_EQ(s()->pitchTileMaps.get() != nullptr, c.pitchLayersKept);
        EXPECT_EQ(s()->pitchBuffer.get() != nullptr, c.pitchImageKept);
        EXPECT_EQ(s()->footprintNext[3], 0);
    }
}

// The main menu's promotion entry makes room for its screen: the match sprites are unloaded and
// the match screen's images and rings dropped, as a menu's release of the match screen does.
TEST_F(MatchLoadTest, ThePromotionEntryOfTheMainMenuReleasesTheMatchSprites) {
    // The call log behind the scripted promotion screen records what the installed service is
    // asked to do.
    CallLog log;
    ScriptedPromotionScreen promotion{log};
    promotion.available = 1;
    // The scripted promotion service is installed only while this scope lives, so other tests
    // never see it.
    runtime::ScopedService<core::PromotionScreenServices> scope{&core::installPromotionScreenServices,
                                                                promotion};
    // The match sprites are loaded first so that their unloading shows as a module count dropping
    // to 0.
    loadMatchSprites();
    s()->replayRing = runtime::newShortArray(8700);
    s()->pitchBuffer = core::createMutableImage(16, 16);
    core::setTopState(kTopStateMenus);
    // Starts on the main menu with entry 2 selected and key bit 256 pressed. With these,
    // updateMenu moves to menu state 38.
    framework::setMenuState(32);
    s()->menuSelection = 2;
    s()->pressedKeys = 256;
    framework::updateMenu();
    EXPECT_EQ(s()->menuState, 38);
    for (const jint entry : {0, 1, 3, 9, 10}) {
        const auto* sprite = static_cast<sprites::ASprite*>((*s()->sprites)[entry]);
        ASSERT_NE(sprite, nullptr);
        // The sprite objects stay in the table; only their modules are released.
        EXPECT_EQ(sprite->moduleCount, 0) << "sprite table entry " << entry;
    }
    EXPECT_EQ(s()->replayRing.get(), nullptr);
    EXPECT_EQ(s()->pitchBuffer.get(), nullptr);
}

// Runs the loading screen after a match once with the end marker and once without it, from the
// same starting menu state.
TEST_F(MatchLoadTest, AfterAMatchTheLoadingScreenOpensTheResultOnlyWhenTheMatchEnded) {
    for (const jint marker : {kMatchOver, 0}) {
        SCOPED_TRACE(marker);
        s()->menuState = 32;
        s()->matchEndMarker = marker;
        // The match state is entered first, so that the second loading is reached the way a played
        // match reaches it.
        core::setTopState(kTopStateMatch);
        core::setTopState(kTopStateSecondLoading);
        EXPECT_EQ(runWhile(kTopStateSecondLoading), kTopStateMenus);
        // Both passes reset the marker to -1, the period copy to -1 and the match speed to 0. Only
        // the result state depends on the marker.
        EXPECT_EQ(s()->matchEndMarker, -1);
        EXPECT_EQ(s()->menuState == kResultMenuState, marker == kMatchOver);
        EXPECT_EQ(s()->periodCopy, -1);
        EXPECT_EQ(s()->matchSpeedLevel, 0);
    }
}

// enterMatch ---------------------------------------------------------------------------------

TEST_F(MatchLoadTest, APlayedHomeMatchBooksTheGateAndStartsTheMatchLoad) {
    s()->userTeam = 0;
    s()->opponentTeam = 1;
    s()->userAtHome = 1;
    // The squad can field a side and no preset result is set, so enterMatch plays the match
    // instead of handing out a result.
    s()->squadCanField = 1;
    s()->presetResultIndex = 0;
    s()->competitionType = 1;
    s()->competitionRound = 4;
    setStadium(0, 100);
    // A played match hands over to the match load, which is seen as the match-start state.
    framework::enterMatch();
    EXPECT_EQ(s()->topState, kTopStateMatchStart);
    // 10,000 seats, share 40 + 10 x 1 + 2 x (4 / 2) = 54 %, price gatePrices[0].
    EXPECT_EQ(framework::computeAttendance(), 5400);
    // The gate income is the attendance times gatePrices[0] over 1000, using integer division.
    EXPECT_EQ(s()->gateIncome, 5400 * (*s()->gatePrices)[0] / 1000);
}

// The day's weather becomes the pitch's at the match entry: a snowy day's match is played in snow,
// a rainy day's in rain; a friendly, a clear day and a weather the day advance never draws leave
// the pitch dry, whatever the last match left.
TEST_F(MatchLoadTest, TheMatchIsPlayedInTheDaysWeather) {
    s()->userTeam = 0;
    s()->opponentTeam = 1;
    // The team order flag is cleared so that it stays the same for every case.
    s()->teamOrderFlag = 0;
    struct Case {
        jint weather;
        jint kind;
        bool played;
        jint pitch;
    };
    // Weather 1 gives pitch 1 and weather 3 gives pitch 2 in kinds 1, 3 and 4. Weather 0, weather
    // 2, weather -1, weather 9 and kind 5 all give 0. An unplayed match still takes the weather (3
    // gives 2).
    for (const Case c : {Case{0, 1, true, 0}, Case{1, 1, true, 1}, Case{3, 1, true, 2}, Case{3, 3, true, 2},
                         Case{1, 4, true, 1}, Case{1, 5, true, 0}, Case{3, 5, true, 0}, Case{2, 1, true, 0},
                         Case{-1, 2, true, 0}, Case{9, 1, true, 0}, Case{3, 1, false, 2}}) {
        SCOPED_TRACE(::testing::Message() << "weather " << c.weather << ", kind " << c.kind);
        // Every pass starts from pitch 7, so a case in which enterMatch never writes the pitch
        // would fail.
        s()->pitchCondition = 7;
        s()->matchWeather = c.weather;
        s()->competitionType = c.kind;
        s()->squadCanField = c.played ? 1 : 0;
        s()->presetResultIndex = 0;
        framework::enterMatch();
        EXPECT_EQ(s()->pitchCondition, c.pitch);
    }
}

TEST_F(MatchLoadTest, GateIncomeByCompetitionKind) {
    s()->userAtHome = 1;
    s()->userTeam = 0;
    // Round 0 leaves the round out of the share. Cases 1 to 4 then take 40 + 10 x kind percent,
    // which gives 50 to 80.
    s()->competitionRound = 0;
    setStadium(0, 200);
    const jint seats = 20000;
    struct Case {
        jint kind;
        jint share;
        jint price; // -1: gatePrices of the kind
        bool halved;
    };
    for (const Case c : {Case{1, 50, -1, false}, Case{2, 60, -1, false}, Case{3, 70, -1, false},
                         Case{4, 80, 30, true}, Case{5, 50, -1, true}, Case{7, 40, 30, false}}) {
        SCOPED_TRACE(c.kind);
        s()->competitionType = c.kind;
        framework::computeGateIncome();
        // A price of -1 in a case means the kind's own entry, gatePrices[kind - 1].
        const jint price = c.price >= 0 ? c.price : (*s()->gatePrices)[c.kind - 1];
        // Divides by 100 before multiplying by the price, the same integer order as the expected
        // income, so the rounding matches.
        jint income = seats * c.share / 100 * price / 1000;
        if (c.halved) {
            income /= 2;
        }
        EXPECT_EQ(s()->gateIncome, income);
    }
    // The same stadium played away earns nothing.
    s()->userAtHome = 0;
    framework::computeGateIncome();
    EXPECT_EQ(s()->gateIncome, 0) << "no gate for an away match";
}

// A stadium byte of 0 still earns between 100 and 150. The twenty calls repeat the random draw so
// that any value outside the range is likely to show.
TEST_F(MatchLoadTest, AnEmptyStadiumStillTakesADrawnSmallIncome) {
    s()->userAtHome = 1;
    s()->userTeam = 0;
    s()->competitionType = 1;
    setStadium(0, 0);
    for (jint i = 0; i < 20; ++i) {
        framework::computeGateIncome();
        EXPECT_GE(s()->gateIncome, 100);
        EXPECT_LE(s()->gateIncome, 150);
    }
}

TEST_F(MatchLoadTest, AMatchNotPlayedOnThePitchGetsItsResultAndOpensTheResultScreen) {
    s()->userTeam = 0;
    s()->opponentTeam = 1;
    // Seven goals each, so any case that left the score alone would fail.
    s()->firstTeam->goals = 7;
    s()->secondTeam->goals = 7;
    struct Case {
        bool canField;
        jint preset;
        jint first;
        jint second;
    };
    s()->presetGoals[0] = 4;
    s()->presetGoals[1] = 1;
    s()->presetGoals[2] = 2;
    // A squad that cannot field a side loses 0-3 whatever the index. Presets 1, 2 and 3 give 4-2,
    // 1-1 and 2-4. Every case opens the result state without starting the load.
    for (const Case c : {Case{false, 0, 0, 3}, Case{true, 1, 4, 2}, Case{true, 2, 1, 1}, Case{true, 3, 2, 4}}) {
        SCOPED_TRACE(c.preset);
        s()->squadCanField = c.canField ? 1 : 0;
        s()->presetResultIndex = c.preset;
        s()->menuState = 32;
        framework::enterMatch();
        EXPECT_EQ(s()->firstTeam->goals, c.first);
        EXPECT_EQ(s()->secondTeam->goals, c.second);
        EXPECT_EQ(s()->menuState, kResultMenuState);
        EXPECT_NE(s()->topState, kTopStateMatchStart);
    }
    // The last case's 2-4 leaves a difference of 2 - 4 = -2 in the third preset entry.
    EXPECT_EQ(s()->presetResultGoals[2], -2) << "the difference of the last preset result";
}

// Indexes 4, -1 and 9 leave the 5-6 score untouched, although the squad can field a side.
TEST_F(MatchLoadTest, APresetIndexOutsideOneToThreeIsRejected) {
    s()->firstTeam->goals = 5;
    s()->secondTeam->goals = 6;
    s()->squadCanField = 1;
    for (const jint k : {4, -1, 9}) {
        s()->presetResultIndex = k;
        framework::enterMatch();
        EXPECT_EQ(s()->firstTeam->goals, 5) << k;
        EXPECT_EQ(s()->secondTeam->goals, 6) << k;
    }
}

TEST_F(MatchLoadTest, AWholeMatchLoadsAndReturnsThroughTheLoadingScreenToTheMenus) {
    MatchSettings settings;
    // The match runs for at least 300 ticks before the test ends it by hand.
    settings.tickBound = 300;
    const MatchResult result = playHeadlessMatch(settings);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(s()->topState, kTopStateMatch);
    EXPECT_GE(result.ticks, 300);
    // The match ends (as finishMatch leaves it) and the loading screen returns to the menus.
    s()->matchEndMarker = kMatchOver;
    core::setTopState(kTopStateSecondLoading);
    EXPECT_EQ(runWhile(kTopStateSecondLoading), kTopStateMenus);
    EXPECT_EQ(s()->menuState, kResultMenuState);
    EXPECT_EQ(s()->matchEndMarker, -1);
}

} // namespace
} // namespace game::testing
