// The options and save menu on the menu bench, with record stores in a folder of the test: the
// save's question, saving message and saved notice (none after a save that failed), the load,
// the quit question's two or three choices, the help row and the way back, the settings rows
// (the sound toggled without a confirm, the autosave wrapping, the deferred currency choice) and
// a confirm on a settings row doing nothing, and the display option shared with the front end.
#include "game/screens/menus/frontend/OptionsMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/resources/DataSets.h"
#include "game/resources/SavedGame.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "runtime/String.h"
#include "tests/game/support/MenuBench.h"
#include "tests/game/support/SteppingScreens.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/FailingVfs.h"

namespace game::menus::options_menu_test {
namespace {

using testing::MenuBench;

// The menu state of this options menu.
constexpr jint kOptions = 16384;
// The state the menu is entered from, and the one back returns to.
constexpr jint kHome = 134;

// Each test starts in the options menu entered from home, with its record stores under a temporary
// folder and sound fully on.
class OptionsMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        // The stores are kept as rows in this folder, which rows() reads.
        std::filesystem::create_directories(gameFolder());
        GameStatics* const s = block();
        // The saved game is read back from the gamesave store and the settings from the settings
        // store.
        s->gameRecordStoreName = runtime::newStringFromCString("gamesave");
        s->inboxStoreName = runtime::newStringFromCString("inbox");
        s->table1110StoreName = runtime::newStringFromCString("competitions");
        s->threeStaticsStoreName = runtime::newStringFromCString("settings");
        s->soundEnabled = 1;
        s->soundVolumeStep = 0;
        enter(kHome, kOptions);
        // -1: no chosen row's delay is running.
        s->hubDelay = -1;
        // Empties the call log so each test sees only its own calls.
        neighbours.log.take();
    }

    std::filesystem::path gameFolder() const { return root.path() / "Brenvale" / "Tarnwick"; }
    testing_support::StoreRows rows() const { return testing_support::StoreRows(gameFolder()); }
    // A save counts as written once the gamesave store holds a record.
    bool saved() const { return rows().hasRecord("gamesave"); }

    // The highlighted row's confirm, acted on: the delay runs out on this frame.
    void confirmRow(const jint row) {
        block()->menuSelection = row;
        // A delay of 1 runs out on the coming frame, so the row's action runs without waiting.
        block()->hubDelay = 1;
        // No key or touch, so the frame acts only on the delay.
        noInput();
        frame();
    }
    // A frame with the keys pressed, and the texts of the boxes it painted.
    std::vector<std::string> frameWithKeys(const jint mask) {
        keys(mask);
        frame();
        return paintedBoxes();
    }

    testing_support::TemporaryRoot root;
    MenuFlowServices handlers;
    // Installs the menu flow handlers and the stepping screens through the core install calls.
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    testing::SteppingScreens screens;
    runtime::ScopedService<core::InformationScreenServices> screensScope{
        &core::installInformationScreenServices, screens};
};

// A game text by id, in the form that painted boxes are compared in.
std::string gameText(const jint id) {
    return testing_support::textOf(core::getText(id));
}

// A save takes four frames: the confirm opens the question; fire answers it and shows it with
// savePopupStep 1; the next frame paints the saving message and writes; the saved notice then
// stays until fire closes it.
TEST_F(OptionsMenuTest, ASaveShowsItsQuestionTheSavingMessageAndTheSavedNotice) {
    GameStatics* const s = block();
    // Row 0 is the save.
    confirmRow(0);
    EXPECT_EQ(s->popupActive, 1);
    EXPECT_EQ(s->menuChoice, 0);
    EXPECT_EQ(paintedBoxes(), std::vector<std::string>{}) << "the question opens on the next frame";

    // Key 256 is fire; with choice 0 it accepts the save question (text 370).
    EXPECT_EQ(frameWithKeys(256), std::vector<std::string>{gameText(370)});
    EXPECT_EQ(s->savePopupStep, 1);
    EXPECT_FALSE(saved()) << "nothing is written before the saving message is shown";

    // The write happens on the frame that shows text 762, and the question closes.
    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{gameText(762)});
    EXPECT_TRUE(saved());
    EXPECT_EQ(s->noticeActive, 1);
    EXPECT_EQ(s->justSaved, 1);
    EXPECT_EQ(s->popupActive, 0);

    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{gameText(763)});
    // Fire closes the notice, though that frame still paints it.
    EXPECT_EQ(frameWithKeys(256), std::vector<std::string>{gameText(763)});
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->savePopupStep, 0);
    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{}) << "the menu takes input again";
    EXPECT_EQ(s->menuState, kOptions);
}

// A save that fails shows no saved notice but tells the player why, until the notice is closed.
TEST_F(OptionsMenuTest, ASaveThatFailsShowsNoSavedNoticeButWhy) {
    GameStatics* const s = block();
    // The disk is full: nothing of the save is written.
    testing_support::FailingVfs vfs;
    // Makes the storage fail with SQLITE_FULL, so no part of the save reaches the store.
    vfs.failFrom(1, SQLITE_FULL);
    // Captures the log line that is checked below.
    runtime::LogCapture log;
    confirmRow(0);
    frameWithKeys(256);
    // The saving message still shows; the failure is only known afterwards.
    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{gameText(762)});
    EXPECT_FALSE(saved()) << "a save is written whole or not at all";
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->justSaved, 0);
    EXPECT_EQ(s->savePopupStep, 0);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_TRUE(log.contains("updateMenu16384: the game was not saved whole; no saved notice is shown"));
    // The text given for SQLITE_FULL.
    const std::vector<std::string> problem = {
        "The game could not be saved: the disk is full. The previous save is kept."};
    EXPECT_EQ(frameWithKeys(0), problem) << "the save problem's notice follows";
    EXPECT_EQ(frameWithKeys(0), problem) << "and stays";
    // Row 2 is quit; while the problem notice is up, the confirm opens no question.
    confirmRow(2);
    EXPECT_EQ(s->secondPopupActive, 0) << "the notice takes the input";
    // Fire closes the notice on a frame that still paints it last.
    EXPECT_EQ(frameWithKeys(256).back(), problem.back());
    EXPECT_EQ(s->saveProblem, 0) << "fire closed it";
    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{});

    // The quit question then still offers to save.
    confirmRow(2);
    EXPECT_EQ(s->menuChoice, 2);
    frame();
    const std::vector<std::string> calls = neighbours.log.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "paintMessageBox " + gameText(953) + " 0,0,-1,4,1"),
              calls.end());
}

// saveOrLoadGame(1) stores the career with seasonYear 2011; setting 2030 afterwards shows whether
// the load takes it back.
TEST_F(OptionsMenuTest, TheLoadReadsTheSavedGameAndStartsTheDay) {
    GameStatics* const s = block();
    s->seasonYear = 2011;
    s->teamCount = kTeams;
    ASSERT_TRUE(resources::saveOrLoadGame(1));
    s->seasonYear = 2030;
    // Row 1 is the load.
    confirmRow(1);
    EXPECT_EQ(s->popupActive, 1);
    EXPECT_EQ(s->menuChoice, 1);
    // The load's own question, not the save's.
    EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{gameText(1005)});
    EXPECT_NE(gameText(1005), gameText(370));
    // Choice 0 accepts the load; pendingMessageFound is set so the check can see the load clear
    // it.
    s->menuChoice = 0;
    s->pendingMessageFound = 1;
    frameWithKeys(256);
    // The load leaves the menu for state 136.
    EXPECT_EQ(s->menuState, 136);
    EXPECT_EQ(s->seasonYear, 2011);
    EXPECT_EQ(s->pendingMessageFound, 0);
    EXPECT_EQ(s->fixturesReady, 1) << "the load builds the month's fixtures";

    // Its second button only closes the question.
    enter(kHome, kOptions);
    confirmRow(1);
    s->seasonYear = 2030;
    frameWithKeys(256);
    EXPECT_EQ(s->menuState, kOptions);
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->seasonYear, 2030);
}

// A load that finds the saved career damaged takes nothing of it: the menu stays, the game goes on
// as it was, and the player is told which part is damaged.
TEST_F(OptionsMenuTest, ALoadOfADamagedCareerStaysAndSaysWhichPart) {
    GameStatics* const s = block();
    s->seasonYear = 2011;
    s->teamCount = kTeams;
    ASSERT_TRUE(resources::saveOrLoadGame(1));
    // Drops the last byte of record 1 in the gamesave store, which the load must detect.
    rows().changeRecord("gamesave", 1, [](testing_support::StoreRows::Bytes& bytes) { bytes.pop_back(); });
    s->seasonYear = 2030;
    confirmRow(1);
    s->menuChoice = 0;
    // Choice 0 accepts the load.
    frameWithKeys(256);
    EXPECT_EQ(s->menuState, kOptions);
    EXPECT_EQ(s->seasonYear, 2030) << "nothing of the damaged career is taken";
    const std::vector<std::string> told = frameWithKeys(0);
    ASSERT_EQ(told.size(), 1u);
    // The message names the damaged store and its size, 5735 bytes after the cut.
    EXPECT_EQ(
        told[0].rfind("The saved career cannot be loaded, it is damaged (gamesave: holds 5735 bytes", 0), 0u)
        << told[0];
    // Fire closes the notice and clears saveProblem.
    frameWithKeys(256);
    EXPECT_EQ(s->saveProblem, 0);
    EXPECT_EQ(rows().bytes("gamesave").size(), 5735u) << "the damaged career is kept";
}

// After a save, the quit question offers two choices, quit or cancel; without one it offers three:
// save and quit, quit, and cancel. Quitting goes to state 32 and clears fixturesReady; cancelling
// stays in the menu.
TEST_F(OptionsMenuTest, QuitOffersTwoChoicesAfterASaveAndThreeWithout) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jbyte justSaved;
        jint choice;
        // The text id and the button number the question is painted with.
        jint question, buttons; // painted
        jint stateAfter;
        bool savesFirst;
        jbyte justSavedAfter;
    };
    const Case cases[] = {
        {"after a save: quit", 1, 0, 1098, 2, 32, false, 0},
        {"after a save: cancel", 1, 1, 1098, 2, kOptions, false, 1},
        {"without: save and quit", 0, 0, 953, 4, 32, true, 0},
        {"without: quit", 0, 1, 953, 4, 32, false, 0},
        {"without: cancel", 0, 2, 953, 4, kOptions, false, 0},
    };
    for (const Case& c : cases) {
        // The folder is emptied so saved() reflects only this case's save.
        std::filesystem::remove_all(gameFolder());
        std::filesystem::create_directories(gameFolder());
        enter(kHome, kOptions);
        s->justSaved = c.justSaved;
        s->fixturesReady = 1;
        // Set so the check below shows that the quit question resets it to 0 on every path.
        s->scrollOffset = 9;
        confirmRow(2);
        EXPECT_EQ(s->secondPopupActive, 1) << c.name;
        // The highlight starts on cancel: 1 with two choices, 2 with three.
        EXPECT_EQ(s->menuChoice, c.justSaved != 0 ? 1 : 2)
            << c.name << ": the highlight starts on the last choice";
        neighbours.log.take();
        s->menuChoice = c.choice;
        keys(256);
        frame();
        const std::vector<std::string> calls = neighbours.log.take();
        // The expected log line of the painted question.
        const std::string box =
            "paintMessageBox " + gameText(c.question) + " 0,0,-1," + std::to_string(c.buttons) + ",1";
        EXPECT_NE(std::find(calls.begin(), calls.end(), box), calls.end()) << c.name;
        EXPECT_EQ(s->menuState, c.stateAfter) << c.name;
        EXPECT_EQ(saved(), c.savesFirst) << c.name;
        // Only cancelling after a save keeps justSaved at 1.
        EXPECT_EQ(s->justSaved, c.justSavedAfter) << c.name;
        EXPECT_EQ(s->scrollOffset, 0) << c.name;
        if (c.stateAfter == 32) {
            EXPECT_EQ(s->fixturesReady, 0) << c.name;
        } else {
            // Cancel closes the question and leaves the highlight on 1.
            EXPECT_EQ(s->secondPopupActive, 0) << c.name;
            EXPECT_EQ(s->menuChoice, 1) << c.name;
        }
    }
}

// Each storage failure code has its own text; the menu stays, the quit question closes and nothing
// is stored.
TEST_F(OptionsMenuTest, SaveAndQuitThatFailsStaysInTheMenuAndSaysWhy) {
    GameStatics* const s = block();
    struct Case {
        int code;
        const char* told;
    };
    const Case cases[] = {
        {SQLITE_FULL, "The game could not be saved: the disk is full. The previous save is kept."},
        {SQLITE_READONLY,
         "The game could not be saved: its folder cannot be written. The previous save is kept."},
        {SQLITE_IOERR_WRITE,
         "The game could not be saved: the disk reported an error. The previous save is kept."},
    };
    for (const Case& c : cases) {
        testing_support::FailingVfs vfs;
        // Fails the store write with this case's code.
        vfs.failFrom(1, c.code);
        confirmRow(2);
        // Choice 0 is save and quit.
        s->menuChoice = 0;
        frameWithKeys(256);
        EXPECT_EQ(s->menuState, kOptions) << c.told;
        EXPECT_EQ(s->secondPopupActive, 0) << c.told;
        EXPECT_FALSE(saved()) << c.told;
        EXPECT_EQ(frameWithKeys(0), std::vector<std::string>{c.told});
        // Fire closes the notice and clears saveProblem before the next case.
        frameWithKeys(256);
        EXPECT_EQ(s->saveProblem, 0) << c.told;
    }
}

// Row 3 is help: it leads to state 40, remembers the options state to return to, and sets
// scrollOffset to -260.
TEST_F(OptionsMenuTest, HelpAndBackLeaveTheMenu) {
    GameStatics* const s = block();
    confirmRow(3);
    EXPECT_EQ(s->menuState, 40);
    EXPECT_EQ(s->previousMenuState, kOptions);
    EXPECT_EQ(s->scrollOffset, -260);

    enter(kHome, kOptions);
    s->justSaved = 1;
    s->hubDelay = 3;
    // Key 4096 is back; a running delay of 3 makes it wait.
    keys(4096);
    frame();
    EXPECT_EQ(s->menuState, kOptions) << "back waits while a chosen row's delay runs";
    s->hubDelay = -1;
    keys(4096);
    frame();
    // Back returns home and clears justSaved.
    EXPECT_EQ(s->menuState, kHome);
    EXPECT_EQ(s->justSaved, 0);
}

// Row 4 is sound. Right (key 4) turns it off with volume step 3, and left (key 64) turns it on
// with step 0; at y 300, a release at x 400 acts as right and one at x 300 as left.
TEST_F(OptionsMenuTest, TheSoundRowTogglesWithoutAConfirm) {
    GameStatics* const s = block();
    struct Case {
        const char* name;
        jint key, releaseX, releaseY; // a key, else a release at the point
        jboolean enabledBefore;
        jint stepAfter;
        bool playsRowSound;
    };
    const Case cases[] = {
        {"right turns sound off", 4, 0, 0, 1, 3, false},
        {"left turns it on", 64, 0, 0, 0, 0, true},
        {"a release on the right square", 0, 400, 300, 1, 3, false},
        {"a release on the left square", 0, 300, 300, 0, 0, true},
    };
    // Set so the first-run sound question stays closed.
    s->soundQuestionAnswered = 1;
    for (const Case& c : cases) {
        s->menuSelection = 4;
        s->soundEnabled = c.enabledBefore;
        s->soundVolumeStep = c.enabledBefore != 0 ? 0 : 3;
        if (c.key != 0) {
            keys(c.key);
        } else {
            releaseAt(c.releaseX, c.releaseY);
        }
        neighbours.log.take();
        frame();
        // Every case flips the state, so the step afterwards tells which way it went.
        EXPECT_EQ(s->soundVolumeStep, c.stepAfter) << c.name;
        EXPECT_EQ(s->soundEnabled, c.stepAfter == 0 ? 1 : 0) << c.name;
        // Kept with the settings as the first-run question's answer (1 on, 2 off).
        const std::vector<std::uint8_t> settings = rows().bytes("settings");
        // The settings record holds four bytes; byte 3 keeps the first-run answer.
        ASSERT_EQ(settings.size(), 4u) << c.name;
        EXPECT_EQ(settings[3], c.stepAfter == 0 ? 1 : 2) << c.name;
        EXPECT_EQ(s->popupActive, 0) << c.name << ": no confirm asked";
        const std::vector<std::string> calls = neighbours.log.take();
        // Sound 7 plays only when the row turns sound on.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "playSound 7"), c.playsRowSound ? 1 : 0) << c.name;
    }
}

// Row 6 holds autosave, stepped modulo 4: right takes 3 to 0 and 0 to 1, and left takes 0 to 3 and
// 2 to 1.
TEST_F(OptionsMenuTest, TheAutosaveRowWrapsOverFourAndIsStoredAtOnce) {
    GameStatics* const s = block();
    struct Case {
        jint key;
        jbyte before, after;
    };
    for (const Case c : {Case{4, 3, 0}, Case{4, 0, 1}, Case{64, 0, 3}, Case{64, 2, 1}}) {
        // Removed first so that a record afterwards proves this step stored it.
        rows().removeStore("settings");
        s->menuSelection = 6;
        s->autoSaveMode = c.before;
        keys(c.key);
        frame();
        EXPECT_EQ(s->autoSaveMode, c.after) << c.key << " from " << static_cast<int>(c.before);
        EXPECT_TRUE(rows().hasRecord("settings")) << "saved at once";
        // Changing the row starts no delay.
        EXPECT_EQ(s->hubDelay, -1);
    }
}

// The display option is one setting: what either options screen sets is what the other shows, and
// the settings store keeps it.
// The sound row shows the switch as it stands in both options screens: text 28 (on) with every
// sound on, text 27 (off) with none, as the in-match options do.
TEST_F(OptionsMenuTest, TheSoundRowShowsOnWhileSoundIsOn) {
    constexpr jint kFrontEndOptions = 39;
    GameStatics* const s = block();
    ASSERT_NE(gameText(28), gameText(27));
    for (const jint state : {kOptions, kFrontEndOptions}) {
        for (const jboolean on : {jboolean{1}, jboolean{0}}) {
            s->menuState = state;
            s->previousMenuState = 32;
            s->menuSelection = 4;
            s->soundEnabled = on;
            s->soundVolumeStep = on != 0 ? 0 : 3;
            neighbours.log.take();
            noInput();
            frame();
            std::string first;
            for (const std::string& call : neighbours.log.take()) {
                // The sound row is the first option row painted.
                if (first.empty() && call.rfind("paintOptionRow ", 0) == 0) {
                    first = call;
                }
            }
            // The value text sits between the '|' and the last space of the logged call.
            const std::string shown = first.substr(first.find('|') + 1, first.rfind(' ') - first.find('|') - 1);
            EXPECT_EQ(shown, gameText(on != 0 ? 28 : 27)) << state << (on != 0 ? " on" : " off");
        }
    }
}

// The display row is row 7, shown with text 27 + value: 0 gives 27 and 1 gives 28.
TEST_F(OptionsMenuTest, TheDisplayOptionSetInOneOptionsScreenIsWhatTheOtherShowsAndIsStored) {
    constexpr jint kFrontEndOptions = 39;
    constexpr jint kDisplayRow = 7;
    GameStatics* const s = block();
    // The value text of the display row, the last of the four settings rows each screen paints.
    const auto shownDisplayValue = [&](const jint state) {
        s->menuState = state;
        s->previousMenuState = 32;
        s->menuSelection = kDisplayRow;
        neighbours.log.take();
        noInput();
        frame();
        std::vector<std::string> rows;
        for (const std::string& call : neighbours.log.take()) {
            if (call.rfind("paintOptionRow ", 0) == 0) {
                rows.push_back(call);
            }
        }
        // Each screen paints four settings rows, and the display row is the last of them.
        EXPECT_EQ(rows.size(), 4u) << state;
        const std::string last = rows.empty() ? std::string() : rows.back();
        return last.substr(last.find('|') + 1, last.rfind(' ') - last.find('|') - 1);
    };
    struct Case {
        jint setIn, shownIn, before, key, after;
    };
    // Right and left both flip the two-valued option, from either screen.
    const Case cases[] = {
        {kOptions, kFrontEndOptions, 0, 4, 1},
        {kFrontEndOptions, kOptions, 1, 64, 0},
        {kOptions, kOptions, 1, 4, 0},
        {kFrontEndOptions, kFrontEndOptions, 0, 64, 1},
    };
    for (const Case& c : cases) {
        s->displayOption = c.before;
        s->menuState = c.setIn;
        s->previousMenuState = 32;
        s->menuSelection = kDisplayRow;
        keys(c.key);
        frame();
        EXPECT_EQ(s->displayOption, c.after) << c.setIn;
        EXPECT_EQ(shownDisplayValue(c.shownIn), gameText(27 + c.after)) << c.setIn << " then " << c.shownIn;
        // Stored at once: a load of the settings gives it back.
        s->displayOption = c.before;
        ASSERT_TRUE(resources::persistThreeStatics(0));
        EXPECT_EQ(s->displayOption, c.after) << c.setIn;
        EXPECT_EQ(shownDisplayValue(c.shownIn), gameText(27 + c.after)) << "after the load";
    }
}

// Row 5 is currency; outside the front end a right press only records the choice in
// optionTwoPending, and the next frame, here again with the right key, applies it to
// ratioNumeratorIndex and sets the pending choice back to -1.
TEST_F(OptionsMenuTest, TheCurrencyChoiceIsDeferredOutsideTheFrontEnd) {
    GameStatics* const s = block();
    s->ratioNumeratorIndex = 0;
    s->optionTwoPending = -1;
    s->menuSelection = 5;
    keys(4);
    frame();
    EXPECT_EQ(s->previousCurrency, 0);
    EXPECT_EQ(s->ratioNumeratorIndex, 0);
    EXPECT_EQ(s->optionTwoPending, 1);
    keys(4);
    frame();
    EXPECT_EQ(s->ratioNumeratorIndex, 1);
    EXPECT_EQ(s->optionTwoPending, -1);
}

// Rows 4 to 7 are settings rows; a confirm on them changes no value, opens nothing and stays in
// the menu.
TEST_F(OptionsMenuTest, AConfirmOnASettingsRowDoesNothing) {
    GameStatics* const s = block();
    for (jint row = 4; row < 8; ++row) {
        s->soundEnabled = 1;
        s->soundVolumeStep = 0;
        s->autoSaveMode = 2;
        s->displayOption = 1;
        s->ratioNumeratorIndex = 1;
        confirmRow(row);
        EXPECT_EQ(s->menuState, kOptions) << row;
        EXPECT_EQ(s->hubDelay, -1) << row;
        EXPECT_EQ(s->popupActive + s->secondPopupActive + s->noticeActive, 0) << row;
        EXPECT_EQ(s->soundVolumeStep, 0) << row;
        EXPECT_EQ(s->autoSaveMode, 2) << row;
        EXPECT_EQ(s->displayOption, 1) << row;
        EXPECT_EQ(s->ratioNumeratorIndex, 1) << row;
    }
    // A fire key on a settings row starts the delay that acts on nothing.
    s->menuSelection = 6;
    // Fire on a settings row still starts a delay of 8.
    keys(256);
    frame();
    EXPECT_EQ(s->hubDelay, 8);
}

// A press at x 200 picks the row at its height and reports it in touchListHit; y 500 is below the
// last row and gives -1.
TEST_F(OptionsMenuTest, ATouchOnARowHighlightsIt) {
    GameStatics* const s = block();
    struct Case {
        jint y, row;
    };
    for (const Case c : {Case{100, 0}, Case{150, 1}, Case{300, 4}, Case{460, 7}}) {
        s->menuSelection = 0;
        pressAt(200, c.y);
        frame();
        EXPECT_EQ(s->menuSelection, c.row) << c.y;
        EXPECT_EQ(s->touchListHit, c.row) << c.y;
    }
    pressAt(200, 500);
    frame();
    EXPECT_EQ(s->touchListHit, -1) << "below the rows";
}

} // namespace
} // namespace game::menus::options_menu_test
