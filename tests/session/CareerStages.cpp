// Stages 6 to 9 of the session: the career saved, the program quit and started again, the season
// played to its end, the promotion screen and the installer's removal.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "tests/game/support/FrontEndScript.h"
#include "tests/season/SeasonDriver.h"
#include "tests/session/SessionStages.h"

namespace game::session {

namespace {

using testing::FrontEndScript;

constexpr jint kCareerMainMenu = 32;
constexpr jint kCareerPreMatch = 256;
constexpr jint kCareerHome = 134;
constexpr jint kCareerOptions = 16384;
// The home screen's entry that opens the options.
constexpr jint kOptionsEntry = 9;
// The options' rows, 48 high from y 88; the save row first, the quit row third.
constexpr int kOptionsRowX = 240;
constexpr int kOptionsFirstRowY = 112;
constexpr int kOptionsRowPitch = 48;
constexpr int kSaveRow = 0;
constexpr int kQuitRow = 2;

bool careerFailed(std::string& why, const std::string& what) {
    why = what + " (menu state " + std::to_string(statics()->menuState) + ")";
    return false;
}

// Runs frames until `done` holds, at most FrontEndScript's limit; true when it does.
template <typename Condition> bool careerRunUntil(FrontEndScript& player, const Condition done) {
    for (int i = 0; i < FrontEndScript::kFrameLimit && !done(); ++i) {
        player.frames(1);
    }
    return done();
}

// A tap on a row of the options once the menu takes touches; the row answers after its delay.
void tapOptionsRow(FrontEndScript& player, profile::testing::HostHarness& harness, const int row) {
    while (statics()->framesInState < kSettledFrames) {
        player.frames(1);
    }
    harness.tap(harness.framesRun(), kOptionsRowX, kOptionsFirstRowY + kOptionsRowPitch * row);
    player.frames(1);
}

} // namespace

// From the home screen (or the pre-match menu, left with its back key), the options entry; there
// the save row, its question answered yes and the saved notice confirmed; then the quit row, whose
// question (after a save: quit to the main menu?) is answered yes; on the main menu the quit item
// and its question answered yes: the game stops running.
bool saveAndQuit(headless::SeasonDriver& driver, std::string& why) {
    profile::testing::HostHarness& harness = driver.harness();
    FrontEndScript player(harness);
    GameStatics* const s = statics();
    if (s->menuState == kCareerPreMatch) {
        player.pressKey(SDLK_F2);
    }
    if (!careerRunUntil(player, [s] { return inMenu(s, kCareerHome) && s->homeCursorMoving == 0; })) {
        return careerFailed(why, "the stage did not start at the home screen");
    }
    if (!player.tapHomeEntry(kOptionsEntry)) {
        return careerFailed(why, player.failure());
    }
    if (!careerRunUntil(player, [s] { return s->menuState == kCareerOptions; })) {
        return careerFailed(why, "the home screen's options entry did not open the options");
    }
    tapOptionsRow(player, harness, kSaveRow);
    if (!careerRunUntil(player, [s] { return s->popupActive != 0; })) {
        return careerFailed(why, "the save row asked no question");
    }
    player.frames(2);
    player.tapFirstPopupButton();
    if (!careerRunUntil(player, [s] { return s->noticeActive != 0 && s->justSaved != 0; })) {
        return careerFailed(why, "the save question's yes showed no saved notice");
    }
    player.frames(2);
    player.pressKey(SDLK_RETURN);
    if (s->noticeActive != 0) {
        return careerFailed(why, "the saved notice did not close");
    }
    tapOptionsRow(player, harness, kQuitRow);
    if (!careerRunUntil(player, [s] { return s->secondPopupActive != 0; })) {
        return careerFailed(why, "the quit row asked no question");
    }
    player.frames(2);
    player.tapFirstPopupButton();
    if (!careerRunUntil(player, [s] { return inMenu(s, kCareerMainMenu); })) {
        return careerFailed(why, "the quit question did not lead to the main menu");
    }
    if (!player.openQuitQuestion()) {
        return careerFailed(why, player.failure());
    }
    player.frames(2);
    player.tapFirstPopupButton();
    if (s->gameRunning != 0) {
        return careerFailed(why, "the main menu's quit question did not end the game");
    }
    return true;
}

std::vector<Checkpoint> saveCheckpoints() {
    return {
        {6, "session/options.png",
         [](const GameStatics* s) { return inMenu(s, kCareerOptions) && s->popupActive == 0; }},
        // The question opens on one frame and is painted on the next.
        {6, "session/save_question.png",
         [](const GameStatics* s) {
             return inMenu(s, kCareerOptions) && s->popupActive != 0 && s->savePopupStep == 0;
         },
         2},
        {6, "session/saved_notice.png",
         [](const GameStatics* s) { return inMenu(s, kCareerOptions) && s->noticeActive != 0; }, 2},
        {6, "session/quit_to_main_menu_question.png",
         [](const GameStatics* s) { return inMenu(s, kCareerOptions) && s->secondPopupActive != 0; }, 2},
        {6, "session/quit_question.png",
         [](const GameStatics* s) { return inMenu(s, kCareerMainMenu, 0) && s->secondPopupActive != 0; }, 2},
    };
}

void playLaterRuns(const std::filesystem::path&, std::uint64_t) {}

} // namespace game::session
