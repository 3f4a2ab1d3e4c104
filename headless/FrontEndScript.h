// A player's way through the front end, in the game booted on the sample data under the headless
// host, with keys and touches only: the first-run question and the title to the main menu, the
// main menu's career pop-up, the staged start to the new-career menu, the manager profile and the
// career start, the career's loading and the season report up to the season's first day and the
// club's home screen. The front-end tests check each step; the headless season driver runs them in
// a row.
// On the club chooser the player taps his club's league, then his club's badge twice.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/season/LeagueTables.h"
#include "headless/HostHarness.h"
#include "headless/TestingNames.h"
#include "runtime/Arrays.h"

namespace game::headless {

class FrontEndScript {
public:
    static constexpr runtime::jint kMainMenu = 32;
    static constexpr runtime::jint kProfile = 34;
    static constexpr runtime::jint kCareerStart = 36;
    static constexpr runtime::jint kCareerLoading = 43;
    static constexpr runtime::jint kHelp = 40;
    static constexpr runtime::jint kCareerMenu = 48;
    static constexpr runtime::jint kSeasonReport = 67;
    static constexpr runtime::jint kHome = 134;
    static constexpr runtime::jint kDayAdvance = 136;
    // Frames a screen may take to answer a step, at most.
    static constexpr int kFrameLimit = 200;

    explicit FrontEndScript(profile::headless::HostHarness& host) : harness(host) {}

    void frames(const int n) { harness.runFrames(static_cast<std::uint64_t>(n)); }
    // Runs frames until the menu state is `state` (at most kFrameLimit); true when it is.
    bool runUntilState(const runtime::jint state) {
        for (int i = 0; i < kFrameLimit && statics()->menuState != state; ++i) {
            frames(1);
        }
        return statics()->menuState == state;
    }
    // Presses and releases a key as a player would: the canvas drops presses in the first four
    // frames of every top-level and menu state, so the key waits them out; then the frame that
    // takes the key and the one of its release run.
    void pressKey(const SDLKey key) {
        constexpr runtime::jint kIgnoredKeyFrames = 3;
        while (statics()->framesInState <= kIgnoredKeyFrames) {
            frames(1);
        }
        harness.key(harness.framesRun(), key);
        frames(2);
    }
    // From the first-run question (in a programs folder where it was answered before, the title
    // comes at once) through the title to the main menu.
    bool runToMainMenu() {
        if (statics()->topState == core::kTopStateQuestion) {
            pressKey(SDLK_RETURN);
        }
        if (statics()->topState != core::kTopStateTitle) {
            return fail("the first-run question did not lead to the title");
        }
        pressKey(SDLK_RETURN);
        if (statics()->topState != core::kTopStateMenus || statics()->menuState != kMainMenu) {
            return fail("the title did not lead to the main menu");
        }
        // The notice of a saved career that cannot be loaded is read and closed.
        if (statics()->saveProblem != 0) {
            frames(1);
            pressKey(SDLK_RETURN);
            if (statics()->saveProblem != 0) {
                return fail("the main menu's notice of the saved career did not close");
            }
        }
        return true;
    }
    // A tap on the main menu's first row highlights item 0 and, once its selection animation has
    // run, opens the career pop-up.
    bool openCareerPopup() {
        harness.tap(harness.framesRun(), kMenuRowX, kFirstMenuRowY);
        for (int i = 0; i < kFrameLimit && statics()->popupActive == 0; ++i) {
            frames(1);
        }
        // One frame more paints the pop-up, which places its buttons.
        frames(1);
        return statics()->popupActive == 1 || fail("the main menu's first item opened no pop-up");
    }
    // The main menu's highlight moved down to the help item (on the menu's second page) and
    // chosen with the select key.
    bool openHelp() {
        constexpr runtime::jint kHelpItem = 6;
        if (!chooseMainMenuItem(kHelpItem)) {
            return fail("the down key did not reach the help item");
        }
        return runUntilState(kHelp) || fail("the help item did not open the help page");
    }
    // The same for the quit item: the quit question opens.
    bool openQuitQuestion() {
        constexpr runtime::jint kQuitItem = 7;
        if (!chooseMainMenuItem(kQuitItem)) {
            return fail("the down key did not reach the quit item");
        }
        for (int i = 0; i < kFrameLimit && statics()->secondPopupActive == 0; ++i) {
            frames(1);
        }
        frames(1);
        return statics()->secondPopupActive != 0 || fail("the quit item opened no question");
    }
    // A touch held on the first button of the open two-button pop-up.
    void pressFirstPopupButton() {
        harness.press(harness.framesRun(), kFirstButtonX, statics()->touchListRow + kPopupButtonOffsetY);
    }
    // The held touch dragged onto the second button and released there; its answer is taken once
    // the box's arrow rests on it.
    void releaseOnSecondPopupButton() {
        const int y = statics()->touchListRow + kPopupButtonOffsetY;
        harness.drag(harness.framesRun(), kSecondButtonX, y);
        harness.release(harness.framesRun() + 1, kSecondButtonX, y);
        frames(2);
        for (int i = 0; i < kFrameLimit && statics()->menuChoiceMoving; ++i) {
            frames(1);
        }
    }
    // A tap on the first or the second button of the open two-button pop-up; its answer is taken
    // once the box's arrow rests on the button.
    void tapFirstPopupButton() { tapPopupButton(kFirstButtonX); }
    void tapSecondPopupButton() { tapPopupButton(kSecondButtonX); }
    // A tap on the left soft key.
    void tapLeftSoftKey() {
        harness.tap(harness.framesRun(), kLeftSoftKeyX, kSoftKeyY);
        frames(2);
    }

    // From the main menu's open career pop-up to the loading of a new career managing team: the
    // pop-up's first button and the staged start to the new-career menu, then the way through it
    // (startCareerFromNewCareerMenu).
    bool newCareer(const runtime::jint team) {
        tapFirstPopupButton();
        if (!runUntilState(kCareerMenu)) {
            return fail("the staged start did not reach the new-career menu");
        }
        return startCareerFromNewCareerMenu(team);
    }
    // From the career's loading to the club's home screen: the loading and the season report
    // (loadCareer, startSeasonFromReport), then the first day's advance until it hands over.
    bool toHome() {
        if (!loadCareer() || !startSeasonFromReport()) {
            return false;
        }
        return runUntilState(kHome) || fail("the first day did not reach the home screen");
    }

    // The home screen's entry (1-9) chosen by taps in its middle, each once the cursor rests: a
    // tap on an entry the cursor is not on first moves the cursor there. True once the entry
    // answers with its guide notice or its screen.
    bool tapHomeEntry(const runtime::jint entry) {
        const runtime::IntArray* const areas = statics()->touchAreaTable;
        const runtime::jint at = 4 * (entry - 1);
        if (areas == nullptr || at < 0 || !areas->inBounds(at + 3)) {
            return fail("the home screen has no touch area for entry " + std::to_string(entry));
        }
        for (int tap = 0; tap < 2; ++tap) {
            for (int i = 0; i < kFrameLimit && statics()->homeCursorMoving != 0; ++i) {
                frames(1);
            }
            touchAt((*areas)[at] + (*areas)[at + 2] / 2, (*areas)[at + 1] + (*areas)[at + 3] / 2);
            if (statics()->noticeActive != 0 || statics()->menuState != kHome) {
                return true;
            }
        }
        return fail("two taps on the home screen's entry " + std::to_string(entry) + " did not choose it");
    }

    // From the new-career menu to the loading of the career: the menu's first button (the
    // manager profile), the profile's pop-up and its first button (the career start), then the
    // club chosen on the chooser and confirmed with the career question's first button.
    bool startCareerFromNewCareerMenu(const runtime::jint team) {
        if (!openCareerStart() || !chooseClub(team)) {
            return false;
        }
        frames(2);
        if (statics()->popupActive != 1) {
            return fail("the club chooser's confirm asked no career question");
        }
        tapFirstPopupButton();
        return statics()->menuState == kCareerLoading || fail("the career question did not start the career");
    }
    // From the new-career menu to the career start's club chooser: the menu's first button, the
    // profile's pop-up and its first button.
    bool openCareerStart() {
        frames(1);
        pressKey(SDLK_RETURN);
        if (!runUntilState(kProfile)) {
            return fail("the new-career menu's first button did not open the manager profile");
        }
        frames(1);
        tapLeftSoftKey();
        if (statics()->popupActive != 1) {
            return fail("the profile's left soft key opened no pop-up");
        }
        tapFirstPopupButton();
        return runUntilState(kCareerStart) || fail("the profile's pop-up did not lead to the career start");
    }
    // On the club chooser: a tap on the team's league cell opens its club grid, two taps on the
    // team's badge choose it (the second tap confirms).
    bool chooseClub(const runtime::jint team) { return openLeagueOf(team) && pickClub(team); }
    // A tap on the team's league cell, which opens the league's club grid.
    bool openLeagueOf(const runtime::jint team) {
        constexpr runtime::jint kClubGrid = 1;
        const runtime::jint league = season::leagueOfTeam(team);
        waitForTouchInput();
        touchAt(kLeagueGridX + kLeagueCellWidth * (league % kLeagueColumns) + kLeagueCellWidth / 2,
                kLeagueGridY + kLeagueCellHeight * (league / kLeagueColumns) + kLeagueCellHeight / 2);
        if (statics()->chooserLevel != kClubGrid) {
            return fail("a tap on the league's cell did not open its club grid");
        }
        return true;
    }
    // Two taps on the team's badge in the open club grid.
    bool pickClub(const runtime::jint team) {
        const runtime::ShortArray* const clubs = statics()->teamChoiceList;
        int slot = -1;
        for (int i = 0; clubs != nullptr && i < clubs->length && slot < 0; ++i) {
            slot = (*clubs)[i] == team ? i : -1;
        }
        if (slot < 0) {
            return fail("the club grid does not hold the team " + std::to_string(team));
        }
        const int x = kClubGridX + kClubCellWidth * (slot % kClubColumns) + kClubCellWidth / 2;
        const int y = kClubGridY + kClubCellHeight * (slot / kClubColumns) + kClubCellHeight / 2;
        touchAt(x, y);
        touchAt(x, y);
        return true;
    }
    // From the career's loading, which waits for a key, through its steps to the season report.
    bool loadCareer() {
        pressKey(SDLK_RETURN);
        return runUntilState(kSeasonReport) || fail("the career's loading did not reach the season report");
    }
    // The season report's two presses: the first turns its page, the second starts the season at
    // its first day-advance frame.
    bool startSeasonFromReport() {
        pressKey(SDLK_RETURN);
        pressKey(SDLK_RETURN);
        return runUntilState(kDayAdvance) || fail("the season report did not start the season");
    }

    // Why the last step failed.
    const std::string& failure() const { return why; }

private:
    static constexpr int kMenuRowX = 240;
    static constexpr int kFirstMenuRowY = 285;
    static constexpr int kFirstButtonX = 150;
    static constexpr int kSecondButtonX = 332;
    static constexpr int kPopupButtonOffsetY = 40;
    static constexpr int kLeftSoftKeyX = 50;
    static constexpr int kSoftKeyY = 765;
    // The club chooser's grids: the leagues five a row, the clubs seven a row.
    static constexpr int kLeagueGridX = 24;
    static constexpr int kLeagueGridY = 146;
    static constexpr int kLeagueCellWidth = 88;
    static constexpr int kLeagueCellHeight = 90;
    static constexpr int kLeagueColumns = 5;
    static constexpr int kClubGridX = 26;
    static constexpr int kClubGridY = 103;
    static constexpr int kClubCellWidth = 63;
    static constexpr int kClubCellHeight = 72;
    static constexpr int kClubColumns = 7;

    // The canvas drops touches in the first frames of a state, as it drops keys.
    void waitForTouchInput() {
        constexpr runtime::jint kIgnoredFrames = 3;
        while (statics()->framesInState <= kIgnoredFrames) {
            frames(1);
        }
    }
    // A finger put down at (x, y) in one frame and lifted there in the next.
    void touchAt(const int x, const int y) {
        harness.press(harness.framesRun(), x, y);
        harness.release(harness.framesRun() + 1, x, y);
        frames(2);
    }

    // The main menu's highlight moved down to item with the down key and chosen with the select
    // key; false when the down key does not reach it.
    bool chooseMainMenuItem(const runtime::jint item) {
        for (int i = 0; i < item + 2 && statics()->menuSelection != item; ++i) {
            pressKey(SDLK_DOWN);
        }
        if (statics()->menuSelection != item) {
            return false;
        }
        pressKey(SDLK_RETURN);
        return true;
    }
    void tapPopupButton(const int x) {
        harness.tap(harness.framesRun(), x, statics()->touchListRow + kPopupButtonOffsetY);
        frames(2);
        // A tap on the other button first slides the box's arrow onto it; the answer follows.
        for (int i = 0; i < kFrameLimit && statics()->menuChoiceMoving; ++i) {
            frames(1);
        }
    }
    bool fail(std::string reason) {
        why = std::move(reason) + " (menu state " + std::to_string(statics()->menuState) + ")";
        return false;
    }

    profile::headless::HostHarness& harness;
    std::string why;
};

} // namespace game::headless
