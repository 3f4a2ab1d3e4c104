// The team screens on the generated sample data, in the game booted under the headless host: the
// days run from the season's start to the user's first fixture, the home screen's left soft key
// opens the pre-match menu, two taps on its first row run the squad checks on the sample squad and
// starts the fixture through the match engine's entry (top-level state 6); and the training
// screen with its ten-choice grid and its profile panel (reached by a tap on the home screen's
// staff entry and the keys of the staff hub and the training screen), the formation editor with the board of
// the user's formation and the squad menu's offer sheet over a fixture offer list, each compared
// pixel for pixel with its golden frame in tests/fixtures/menus/.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleTeamScreens*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "PixelTestSupport.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/management/squad/SquadPanels.h"
#include "game/screens/menus/squad/FormationEditor.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/screens/menus/squad/TrainingScreen.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/SpriteLoading.h"
#include "headless/FrontEndScript.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/ObjectManager.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/game/support/TextFixture.h"
#include "tests/game/support/TracedFrame.h"
#include "tests/support/RuntimeValues.h"
#include "tests/runtime/LogCapture.h"

namespace game::menus::sample_team_screens_test {
namespace {

using runtime::jint;

constexpr jint kSampleUserTeam = 3;
constexpr jint kPreMatch = 256;
constexpr jint kSquadWarning = 264;
constexpr jint kHome = 134;
constexpr jint kStaffHub = 520;
constexpr jint kTraining = 521;
constexpr jint kStaffEntry = 4;
constexpr int kFrameLimit = 6000;
constexpr jint kMenuPack = 116;
constexpr jint kShotWidth = 480;
constexpr jint kShotHeight = 800;

class SampleTeamScreensTest : public testing::SampleGameHarness {
protected:
    void runToPreMatchMenu() { SampleGameHarness::runToPreMatchMenu(kSampleUserTeam, kFrameLimit); }
    // The back buffer as the frame left it, compared with the golden image.
    static void expectFrame(const char* golden) {
        const profile::Image& frame = *statics()->backBufferImage;
        profile::test::OwnedSurface shot(kShotWidth, kShotHeight);
        for (jint y = 0; y < kShotHeight; ++y) {
            for (jint x = 0; x < kShotWidth; ++x) {
                shot.at(x, y) = frame.row16(y)[x];
            }
        }
        profile::test::expectGolden(golden, shot);
    }
    // Draws one frame of a screen into the cleared back buffer.
    template <typename Screen> static void drawScreen(Screen screen) {
        GameStatics* const s = statics();
        s->currentGraphics = s->backBufferGraphics;
        core::clearScreen(0);
        screen();
        ASSERT_FALSE(runtime::exceptionPending());
    }
};

TEST_F(SampleTeamScreensTest, TheFirstFixtureStartsFromThePreMatchMenu) {
    runtime::LogCapture log;
    runToPreMatchMenu();
    GameStatics* const s = statics();
    ASSERT_EQ(s->menuState, kPreMatch) << "the home screen opened the pre-match menu";
    ASSERT_EQ(s->topState, core::kTopStateMenus);
    // A tap on the fixture's row selects it; a second tap on it confirms it.
    harness.tap(harness.framesRun(), 240, 110);
    harness.runFrames(1);
    EXPECT_EQ(s->menuSelection, 0) << "the fixture's row";
    harness.tap(harness.framesRun(), 240, 110);
    for (int frame = 0; frame < 20 && s->topState == core::kTopStateMenus && s->menuState == kPreMatch;
         ++frame) {
        harness.runFrames(1);
    }
    ASSERT_NE(s->menuState, kSquadWarning) << "the sample squad is fit, free and rested";
    EXPECT_EQ(s->squadCanField, 1) << "the sample squad fields eleven";
    EXPECT_EQ(s->topState, core::kTopStateMatchStart) << "the match entry took over";
    EXPECT_EQ(s->hubDelay, -1);
}

// The pre-match menu's title names the day's fixture: the user's club and the club the match is
// loaded against, the home side first, even after the competition list was reloaded with another
// competition (as the competition browser leaves it).
TEST_F(SampleTeamScreensTest, ThePreMatchMenuNamesTheFixturesClubs) {
    {
        const testing_support::StressMode paused(false);
        runToPreMatchMenu();
    }
    GameStatics* const s = statics();
    ASSERT_EQ(s->menuState, kPreMatch);
    const jint opponent = s->opponentTeam;
    ASSERT_GE(opponent, 0);
    ASSERT_NE(opponent, s->userTeam);
    ASSERT_TRUE(s->competitionTeams->inBounds(s->opponentIndex));
    EXPECT_EQ((*s->competitionTeams)[s->opponentIndex], opponent) << "the opponent of the day's fixture";
    for (jint i = 0; i < s->competitionTeams->length; ++i) {
        (*s->competitionTeams)[i] = static_cast<runtime::jshort>(200 + i);
    }
    const auto name = [](const jint team) {
        return testing_support::textOf(resources::getTeamDisplayName(team));
    };
    const std::string home = name(s->userAtHome != 0 ? s->userTeam : opponent);
    const std::string away = name(s->userAtHome != 0 ? opponent : s->userTeam);
    testing::LineRecorder lines;
    const runtime::ScopedService<sprites::TextLineDrawer> recorder{&sprites::installTextLineDrawer, lines};
    harness.runFrames(1);
    ASSERT_EQ(s->menuState, kPreMatch);
    bool named = false;
    for (const testing::DrawnLine& line : lines.take()) {
        named = named || (line.y == 62 && line.text.find(home) == 0 &&
                          line.text.size() > home.size() + away.size() &&
                          line.text.compare(line.text.size() - away.size(), away.size(), away) == 0);
    }
    EXPECT_TRUE(named) << home << " v " << away;
}

// The pre-match menu's line-up (state 257), opened for the first time: no row is marked, so a
// select marks the selected row. Then fire held on another row past the key repeat delay: the
// press swaps the two rows (which clears the mark), and the hold is the squad lists' long press,
// which marks the row as a select does.
TEST_F(SampleTeamScreensTest, TheLineUpMarksBySelectAndByALongPress) {
    constexpr jint kLineup = 257;
    constexpr jint kLineupRow = 2;
    {
        // The days before the first fixture run in the run's mode in the case above.
        const testing_support::StressMode paused(false);
        runToPreMatchMenu();
    }
    GameStatics* const s = statics();
    ASSERT_EQ(s->menuState, kPreMatch);
    while (s->menuSelection != kLineupRow && harness.framesRun() < kFrameLimit) {
        pressKey(SDLK_DOWN);
    }
    pressKey(SDLK_RETURN);
    for (int frame = 0; frame < 20 && s->menuState != kLineup; ++frame) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->menuState, kLineup);
    ASSERT_GE(s->squadListCount, 6) << "the long squad list";
    EXPECT_EQ(s->squadMarkedRow, -1) << "no row is marked on the first visit";
    pressKey(SDLK_DOWN);
    const jint first = s->selectedRow;
    pressKey(SDLK_RETURN);
    ASSERT_EQ(s->squadMarkedRow, first) << "a select marks the selected row";
    pressKey(SDLK_DOWN);
    pressKey(SDLK_DOWN);
    const jint held = s->selectedRow;
    ASSERT_NE(held, first);
    harness.keyDown(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(1);
    EXPECT_EQ(s->squadMarkedRow, -1) << "the press swapped the two rows";
    harness.runFrames(static_cast<std::uint64_t>(s->keyRepeatDelay) + 3);
    EXPECT_EQ(s->squadMarkedRow, held) << "the hold marked the selected row";
    EXPECT_EQ(s->longPressDone, 1);
    harness.keyUp(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(1);
    EXPECT_EQ(s->longPressDone, 0) << "the hold's end arms the long press again";
    EXPECT_EQ(s->menuState, kLineup);

    // With a row marked, the card of the season page compares the marked player with the
    // selected one: two columns of condition, rating and best position, turned to by the keys.
    const testing::TracedFrame traced;
    pressKey(SDLK_DOWN);
    for (int press = 0; press < 8 && s->squadPage != 2; ++press) {
        pressKey(SDLK_RIGHT);
    }
    ASSERT_EQ(s->squadPage, 2);
    ASSERT_EQ(s->squadMarkedRow, held);
    harness.runFrames(2);
    profile::TraceItem rating;
    ASSERT_TRUE(traced.find("Rating", rating)) << "the card's rating row";
    int columns = 0;
    for (const profile::TraceItem& text : traced.texts()) {
        columns += std::abs(text.rect.y - rating.rect.y) <= 2 && text.rect.x > rating.rect.right() ? 1 : 0;
    }
    EXPECT_EQ(columns, 2) << "the two players' ratings";
    EXPECT_FALSE(runtime::exceptionPending());
}

TEST_F(SampleTeamScreensTest, TheTrainingScreen) {
    startCareer(kSampleUserTeam);
    GameStatics* const s = statics();
    match::setUpMatchSide(0, kSampleUserTeam);
    sprites::loadScreenSprite();
    loadSquadSettings();
    s->menuState = 521;
    s->selectedRow = 1;
    s->rowOffset = 0;
    s->trainingColumn = 2;
    s->trainingChoicesOpen = 1;
    s->listCursorPickTime = s->frameCount;
    drawScreen([] { updateMenu65536(); });
    expectFrame("menus/training_screen.png");
}

// Reached as a player reaches them: from the home screen a tap on its staff entry, the staff
// hub's training row, then the third player's focus column opened with fire (the choice grid,
// its cursor moved to the fourth choice) and, once a choice is confirmed, his name column (the
// profile panel).
TEST_F(SampleTeamScreensTest, TheTrainingScreensChoiceGridAndProfilePanel) {
    startCareer(kSampleUserTeam);
    GameStatics* const s = statics();
    testing::FrontEndScript script(harness);
    ASSERT_TRUE(script.runUntilState(kHome)) << "the career starts at the home screen";
    ASSERT_TRUE(script.tapHomeEntry(kStaffEntry)) << script.failure();
    ASSERT_TRUE(script.runUntilState(kStaffHub)) << "the staff entry opens the staff hub";
    for (int i = 0; i < 4 && s->menuSelection != 1; ++i) {
        script.pressKey(SDLK_DOWN);
    }
    script.pressKey(SDLK_RETURN);
    ASSERT_TRUE(script.runUntilState(kTraining)) << "the staff hub's second row opens the training screen";
    for (int i = 0; i < 4 && s->selectedRow != 2; ++i) {
        script.pressKey(SDLK_DOWN);
    }
    EXPECT_EQ(s->selectedRow, 2);
    while (s->trainingColumn > 1) {
        script.pressKey(SDLK_LEFT);
    }
    if (s->trainingColumn == 0) {
        script.pressKey(SDLK_RIGHT);
    }
    script.pressKey(SDLK_RETURN);
    ASSERT_EQ(s->trainingInfoOpen, 1) << "fire on the focus column opens the choice grid";
    while (s->gridCursor < 3) {
        script.pressKey(SDLK_RIGHT);
    }
    script.frames(2);
    expectFrame("menus/training_choice_grid.png");
    const jint chosen = s->gridCursor;
    const jint before = (*s->squadPlayerValues)[s->selectedRow];
    script.pressKey(SDLK_RETURN);
    EXPECT_EQ(s->trainingInfoOpen, 0) << "fire confirms the choice and closes the grid";
    EXPECT_EQ((*s->squadPlayerValues)[s->selectedRow], chosen) << "the row takes the choice";
    if (chosen != before) {
        // The choice is kept as every other change of the screen is: its Save offered, and a
        // question before the screen is left without it.
        EXPECT_NE(s->setupChanged, 0) << "the focus chosen by fire is a change to save";
    }
    script.pressKey(SDLK_LEFT);
    EXPECT_EQ(s->trainingColumn, 0);
    script.pressKey(SDLK_RETURN);
    ASSERT_EQ(s->profilePanelOpen, 1) << "fire on the name column opens the profile panel";
    const testing::TracedFrame traced;
    script.frames(2);
    expectFrame("menus/training_profile.png");
    // Each rating stands apart from the next column's label on its line, as a player reads them.
    const std::vector<profile::TraceItem> texts = traced.textsOnTop();
    for (const profile::TraceItem& left : texts) {
        for (const profile::TraceItem& right : texts) {
            const int gap = right.rect.x - left.rect.right();
            if (&left != &right && std::abs(left.rect.y - right.rect.y) <= 4 && gap >= 0) {
                EXPECT_GE(gap, 16) << "\"" << left.chars << "\" runs into \"" << right.chars << "\"";
            }
        }
    }
    script.pressKey(SDLK_RETURN);
    EXPECT_EQ(s->profilePanelOpen, 0) << "fire closes the panel";
}

TEST_F(SampleTeamScreensTest, TheOfferSheetOverAFixtureOfferList) {
    startCareer(kSampleUserTeam);
    GameStatics* const s = statics();
    sprites::loadScreenSprite();
    const jint player = club::getTeamPlayerId(kSampleUserTeam, 4);
    ASSERT_GE(player, 0);
    // Three contract answers from clubs 1, 2 and none, the second one on screen.
    for (jint n = 0; n < 3; ++n) {
        auto& offer = *static_cast<runtime::ByteArray*>((*s->messageRecords)[n]);
        const jint club = n == 2 ? 0xFFFF : n + 1;
        offer[0] = 6;
        offer[1] = static_cast<runtime::jbyte>(club >> 8);
        offer[2] = static_cast<runtime::jbyte>(club);
        offer[8] = static_cast<runtime::jbyte>(100 + n); // the sum offered, low byte
        offer[10] = static_cast<runtime::jbyte>(n);
        offer[14] = 40; // the yearly sum, low byte
        offer[17] = static_cast<runtime::jbyte>(2 + n);
    }
    s->messageRecordCount = 3;
    s->messageRecordPos = 1;
    drawScreen([player] { management::paintOfferSheet(player); });
    expectFrame("menus/offer_sheet.png");
}

TEST_F(SampleTeamScreensTest, TheFormationEditorWithTheUsersFormation) {
    startCareer(kSampleUserTeam);
    GameStatics* const s = statics();
    resources::loadExtraTables();
    for (const auto& [field, entry] :
         {std::pair{&GameStatics::interfaceSprite, 3}, {&GameStatics::arrowSprite, 6}}) {
        auto* const sprite = runtime::newObject<sprites::ASprite>();
        (s->*field) = sprite;
        sprites::loadSpriteFromPack(sprite, runtime::getConstantString(kMenuPack), entry);
    }
    match::setUpMatchSide(0, kSampleUserTeam);
    auto* const team = static_cast<match::CTeam*>((*s->matchTeams)[0]);
    team->setFormation(s->formationIndex);
    initEntryQueue();
    s->menuState = 259;
    s->selectedRow = 0;
    s->formationEditMode = 0;
    drawScreen([] { updateFormationEditor(); });
    expectFrame("menus/formation_editor.png");
}

} // namespace
} // namespace game::menus::sample_team_screens_test
