// Stage 3 of the session, its management screens: from the club's home screen (its backdrop and
// its hint), the guide's second half through the league hub, the transfer hub, the staff hub with
// the training screen and the finance hub with its graph; then the club hub with the position
// graph and the club ranking, and the team hub with the squad screen's pages and the tactics
// editor's three pages and its discard question. Each screen is opened with keys and taps, as a
// player opens it, and its first settled frame is pinned.
//
// The guide's second half opens once the career's first match has been played. When the
// session comes here before it (at the first match's pre-match menu, the cup tie's stage not
// having played it), the tour plays it first as a player in a hurry: at the top speed to half
// time, then the pause menu's jump to the result.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/screens/management/frame/SmallPanels.h"
#include "game/sprites/ASpriteInstance.h"
#include "headless/FrontEndScript.h"
#include "headless/SeasonDriver.h"
#include "runtime/StringBuffer.h"
#include "tests/session/SessionStages.h"

namespace game::session {

namespace {

// Menu states of the tour.
constexpr jint kTourHome = 134;
constexpr jint kTourPreMatch = 256;
constexpr jint kTourTeamHub = 512;
constexpr jint kTourSquad = 513;
constexpr jint kTourFormations = 514;
constexpr jint kTourTeamTactics = 515;
constexpr jint kTourInstructions = 516;
constexpr jint kTourStaffHub = 520;
constexpr jint kTourTraining = 521;
constexpr jint kTourTransferHub = 1037;
constexpr jint kTourLeagueHub = 2055;
constexpr jint kTourClubHub = 8192;
constexpr jint kTourPositionGraph = 8195;
constexpr jint kTourFinanceHub = 8200;
constexpr jint kTourProjectionGraph = 8201;
constexpr jint kTourRanking = 4099;
constexpr jint kTourStatistics = 0x400001;
constexpr jint kTourAssists = 0x400002;
constexpr jint kTourRatings = 0x400003;
constexpr jint kTourPlayerActions = 0x20000;
constexpr jint kTourContractOffer = 0x20002;
constexpr jint kTourActionResult = 0x20003;

// The player actions' row that offers a new contract, the squad rows looked at, and the
// offer: three years, at a quarter over the larger of the demand and the present wage, yearly.
constexpr jint kOfferContractRow = 4;
constexpr jint kRowsTried = 25;
constexpr jint kOfferedYears = 3;
// A contract's end: the year (from 2000) above the day of the year.
constexpr jint kContractYearShift = 9;
constexpr jint kContractYearBase = 2000;
constexpr jint kRefusedDemand = -1;
constexpr jint kMonthsPerYear = 12;
constexpr jint kGenerousPercent = 125;
constexpr jint kPercent = 100;

// The home screen's entries the tour opens.
constexpr jint kTeamEntry = 3;
constexpr jint kStaffEntry = 4;
constexpr jint kTransferEntry = 5;
constexpr jint kFinanceEntry = 6;
constexpr jint kClubEntry = 7;
constexpr jint kLeagueEntry = 8;

// The training screen's row whose focus the tour changes.
constexpr jint kTrainedRow = 2;
// The guide's step of the first fixture; its second half follows the first match.
constexpr jint kFirstFixtureStep = 3;

// Frames a pinned screen is left to settle (its opening animations run) before the player goes on;
// the checkpoints pin it after kTourPinDelay of them.
constexpr int kTourSettle = 20;
constexpr int kTourPinDelay = 12;
// Frames a hub is held untouched on the later tour (longer than the key map's probe).
constexpr int kTourHubHold = 24;
// The home screen is pinned once it has rested this long (the first days never leave it so).
constexpr jint kHomeRest = 24;
// Frames a step may take at most.
constexpr int kTourStepLimit = 400;
// The hub's delay after a confirm: its entry acts once it has run out with no key held.
constexpr int kHubDelayFrames = 12;

GameStatics* tourStatics() {
    return statics();
}

bool homeAtRest(const GameStatics* const s) {
    return s->topState == core::kTopStateMenus && s->menuState == kTourHome && s->noticeActive == 0 &&
           s->popupActive == 0 && s->secondPopupActive == 0 && s->homeCursorMoving == 0;
}

bool hintOpen(const GameStatics* const s) {
    const sprites::ASpriteInstance* const popup = s->hintSprite;
    return s->hintMode == management::kHintModeOpen && popup != nullptr && popup->anim == management::kHintOpen;
}

// The home screen shows the guide's hint until the guide's last entry (6) has been visited.
bool homeShowsHint(const GameStatics* const s) {
    constexpr jint kLastGuideEntry = 6;
    constexpr jint kOpenOnly = 1;
    const runtime::ByteArray* const flags = s->progressFlags;
    return flags == nullptr || !flags->inBounds(kLastGuideEntry - 1) || (*flags)[kLastGuideEntry - 1] != kOpenOnly;
}

// The tour's frames after the first match: the guide has moved past its first fixture.
bool afterFirstMatch(const GameStatics* const s) {
    return s->guideStep > kFirstFixtureStep;
}

// A screen of the tour, settled: menu state `state`, after the first match.
bool tourScreen(const GameStatics* const s, const jint state) {
    return afterFirstMatch(s) && inMenu(s, state);
}

class ScreenTourPlayer {
public:
    explicit ScreenTourPlayer(headless::SeasonDriver& driver) : run(driver), script(driver.harness()) {}

    bool tour(std::string& why);

private:
    bool fail(const std::string& what) {
        problem = what + " (menu state " + std::to_string(tourStatics()->menuState) + ", top-level state " +
                  std::to_string(tourStatics()->topState) + ")";
        return false;
    }
    void frames(const int n) { script.frames(n); }
    void press(const SDLKey key) { script.pressKey(key); }
    bool until(const jint state, const char* what) {
        for (int i = 0; i < kTourStepLimit && tourStatics()->menuState != state; ++i) {
            frames(1);
        }
        return tourStatics()->menuState == state || fail(what);
    }
    // A hub's row chosen with the up and down keys and fire; true once the hub has left for `state`.
    bool chooseRow(const jint row, const jint state, const char* what) {
        GameStatics* const s = tourStatics();
        for (int i = 0; i < 12 && s->menuSelection != row; ++i) {
            press(SDLK_DOWN);
        }
        if (s->menuSelection != row) {
            return fail(std::string("the cursor keys did not reach row ") + std::to_string(row) + " for " + what);
        }
        press(SDLK_RETURN);
        frames(kHubDelayFrames);
        return until(state, what);
    }
    // Back with the right soft key until the state is `state`.
    bool backTo(const jint state, const char* what) {
        for (int i = 0; i < 4 && tourStatics()->menuState != state; ++i) {
            press(SDLK_F2);
            frames(2);
        }
        return until(state, what);
    }
    // A home screen entry tapped; its guide notice, when it shows one, confirmed.
    bool openHomeEntry(const jint entry, const jint state, const char* what) {
        if (!homeAtRest(tourStatics()) && !restAtHome()) {
            return false;
        }
        if (!script.tapHomeEntry(entry)) {
            return fail(script.failure());
        }
        if (tourStatics()->noticeActive != 0) {
            press(SDLK_RETURN);
        }
        return until(state, what);
    }
    bool restAtHome() {
        for (int i = 0; i < kTourStepLimit && !homeAtRest(tourStatics()); ++i) {
            frames(1);
        }
        return homeAtRest(tourStatics()) || fail("the home screen does not come to rest");
    }

    bool waitForHint(const char* where);
    bool toHome();
    bool homeScreen();
    bool leagueHub();
    bool trainingScreen();
    bool financeHub();
    bool clubHub();
    bool squadScreen();
    bool tacticsEditor();

public:
    bool laterTables(std::string& why);

public:
    bool renewContract(std::string& why);

private:
    bool offerContract();

    headless::SeasonDriver& run;
    testing::FrontEndScript script;
    bool hintShown = false;
    std::string problem;
};

// To the home screen at rest: from the pre-match menu with its back key, once the first match
// has been played.
bool ScreenTourPlayer::toHome() {
    GameStatics* const s = tourStatics();
    if (s->menuState == kTourPreMatch && s->guideStep == kFirstFixtureStep) {
        return fail("the first match has not been played: the guide's second half is shut");
    }
    if (s->menuState == kTourPreMatch) {
        press(SDLK_F2);
    }
    if (s->menuState != kTourHome || !homeAtRest(s)) {
        std::string why;
        if (!playDaysUntil(run, [] { return homeAtRest(tourStatics()); }, why)) {
            return fail(why);
        }
    }
    return true;
}

// The hint, once it has opened on the screen the player waits at.
bool ScreenTourPlayer::waitForHint(const char* where) {
    for (int i = 0; i < kTourStepLimit && !hintOpen(tourStatics()); ++i) {
        frames(1);
    }
    if (!hintOpen(tourStatics())) {
        return fail(std::string("the hint of ") + where + " did not open");
    }
    frames(kTourSettle);
    hintShown = true;
    return true;
}

// The home screen at rest, then its hint while the guide shows one (its last entry not yet
// visited); else the position graph's hint is waited for.
bool ScreenTourPlayer::homeScreen() {
    if (!restAtHome()) {
        return false;
    }
    frames(kHomeRest + kTourPinDelay);
    return !homeShowsHint(tourStatics()) || waitForHint("the home screen");
}

// The guide's entry 8: the league hub, and its statistics table.
bool ScreenTourPlayer::leagueHub() {
    if (!openHomeEntry(kLeagueEntry, kTourLeagueHub, "the league entry opens the league hub")) {
        return false;
    }
    frames(kTourSettle);
    if (!chooseRow(1, kTourStatistics, "the league hub's statistics")) {
        return false;
    }
    frames(kTourSettle);
    return backTo(kTourLeagueHub, "the statistics lead back to the league hub") &&
           backTo(kTourHome, "the league hub leads back home");
}

// The guide's entries 5 and 4: the transfer hub left at once; the staff hub's training screen,
// the third player's focus column opened (the ten-choice grid, its cursor moved on) and a new
// choice confirmed, then his name column (the profile panel); the settings saved.
bool ScreenTourPlayer::trainingScreen() {
    GameStatics* const s = tourStatics();
    if (!openHomeEntry(kTransferEntry, kTourTransferHub, "the transfer entry opens the transfer hub") ||
        !backTo(kTourHome, "the transfer hub leads back home")) {
        return false;
    }
    if (!openHomeEntry(kStaffEntry, kTourStaffHub, "the staff entry opens the staff hub") ||
        !chooseRow(1, kTourTraining, "the staff hub's training screen")) {
        return false;
    }
    // The focus column first, then the third player: his name column is first reached with the
    // new choice made.
    while (s->trainingColumn > 1) {
        press(SDLK_LEFT);
    }
    if (s->trainingColumn == 0) {
        press(SDLK_RIGHT);
    }
    for (int i = 0; i < 4 && s->selectedRow != kTrainedRow; ++i) {
        press(SDLK_DOWN);
    }
    press(SDLK_RETURN);
    if (s->trainingInfoOpen == 0) {
        return fail("fire on the focus column opened no choice grid");
    }
    const jint choice = s->gridCursor;
    for (int i = 0; i < 3; ++i) {
        press(SDLK_RIGHT);
    }
    if (s->gridCursor == choice) {
        return fail("the right key did not move the choice grid's cursor");
    }
    frames(kTourSettle);
    press(SDLK_RETURN);
    press(SDLK_LEFT);
    frames(kTourSettle);
    press(SDLK_RETURN);
    if (s->profilePanelOpen == 0) {
        return fail("fire on the name column opened no profile panel");
    }
    frames(kTourSettle);
    press(SDLK_RETURN);
    press(SDLK_F1);
    return backTo(kTourStaffHub, "the training screen leads back to the staff hub") &&
           backTo(kTourHome, "the staff hub leads back home");
}

// The guide's entry 6: the finance hub and its graph of the projected funds.
bool ScreenTourPlayer::financeHub() {
    if (!openHomeEntry(kFinanceEntry, kTourFinanceHub, "the finance entry opens the finance hub") ||
        !chooseRow(1, kTourProjectionGraph, "the finance hub's graph")) {
        return false;
    }
    frames(kTourSettle);
    return backTo(kTourFinanceHub, "the graph leads back to the finance hub") &&
           backTo(kTourHome, "the finance hub leads back home");
}

// The club hub with its entry list, the league position graph and the club ranking.
bool ScreenTourPlayer::clubHub() {
    if (!openHomeEntry(kClubEntry, kTourClubHub, "the club entry opens the club hub")) {
        return false;
    }
    frames(kTourSettle);
    if (!chooseRow(1, kTourPositionGraph, "the club hub's position graph")) {
        return false;
    }
    frames(kTourSettle);
    if (!hintShown && !waitForHint("the position graph")) {
        return false;
    }
    if (!backTo(kTourClubHub, "the position graph leads back to the club hub") ||
        !chooseRow(6, kTourRanking, "the club hub's ranking")) {
        return false;
    }
    frames(kTourSettle);
    return backTo(kTourClubHub, "the ranking leads back to the club hub") &&
           backTo(kTourHome, "the club hub leads back home");
}

// The team hub's squad screen: the third player marked by two taps on his row, the cursor moved
// to the fifth, the pages turned to the squad table and the comparison card; unmarked, the
// player page with the ring of labels.
bool ScreenTourPlayer::squadScreen() {
    constexpr int kRowX = 100;
    constexpr int kFirstRowY = 124;
    constexpr int kRowPitch = 34;
    constexpr int kMarkedRow = 2;
    GameStatics* const s = tourStatics();
    profile::headless::HostHarness& host = run.harness();
    if (!openHomeEntry(kTeamEntry, kTourTeamHub, "the team entry opens the team hub") ||
        !chooseRow(0, kTourSquad, "the team hub's squad screen")) {
        return false;
    }
    frames(kTourSettle);
    const int y = kFirstRowY + kRowPitch * kMarkedRow + kRowPitch / 2;
    for (int tap = 0; tap < 2; ++tap) {
        host.press(host.framesRun(), kRowX, y);
        host.release(host.framesRun() + 1, kRowX, y);
        frames(2);
    }
    if (s->squadMarkedRow != kMarkedRow) {
        return fail("two taps on the squad's third row did not mark it");
    }
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    press(SDLK_RIGHT);
    frames(kTourSettle);
    press(SDLK_RIGHT);
    frames(kTourSettle);
    press(SDLK_F2);
    if (s->squadMarkedRow != -1) {
        return fail("the right soft key did not unmark the squad's row");
    }
    frames(kTourSettle);
    // The screen compares the line-up with the backup its first visit of the career took: when
    // they differ it offers to accept the line-up (the left soft key), and its right soft key
    // would ask whether to keep the changes.
    press(tourStatics()->lineupChanged != 0 ? SDLK_F1 : SDLK_F2);
    return until(kTourTeamHub, "the squad screen leads back to the team hub");
}

// The tactics editor: the formation page, the team tactics page with one of its options changed
// and the discard question its right soft key asks (the change kept, then left with), and the
// player instructions page.
bool ScreenTourPlayer::tacticsEditor() {
    GameStatics* const s = tourStatics();
    if (!chooseRow(1, kTourFormations, "the team hub's formation page")) {
        return false;
    }
    frames(kTourSettle);
    if (!backTo(kTourTeamHub, "the formation page leads back to the team hub") ||
        !chooseRow(3, kTourTeamTactics, "the team hub's team tactics")) {
        return false;
    }
    frames(kTourSettle);
    press(SDLK_DOWN);
    press(SDLK_RIGHT);
    press(SDLK_F2);
    if (s->overlayFlags == nullptr || (*s->overlayFlags)[1] != 1) {
        return fail("the changed team tactics asked no discard question");
    }
    frames(kTourSettle);
    // Its second button keeps the change; the left soft key then leaves with it.
    press(SDLK_RETURN);
    press(SDLK_F1);
    if (!until(kTourTeamHub, "the team tactics lead back to the team hub") ||
        !chooseRow(4, kTourInstructions, "the team hub's player instructions")) {
        return false;
    }
    frames(kTourSettle);
    return backTo(kTourTeamHub, "the player instructions lead back to the team hub") &&
           backTo(kTourHome, "the team hub leads back home");
}

// After the league matches: the league hub held, then its tables of the assists, the ratings
// and the top scorers, each opened with the keys; the team, staff, transfer and finance hubs
// each held and left.
bool ScreenTourPlayer::laterTables(std::string& why) {
    const bool done = [&] {
        if (!toHome() || !openHomeEntry(kLeagueEntry, kTourLeagueHub, "the league entry opens the league hub")) {
            return false;
        }
        frames(kTourHubHold);
        for (const auto& [row, state, what] : {std::tuple{2, kTourAssists, "the league hub's assists"},
                                               std::tuple{3, kTourRatings, "the league hub's ratings"},
                                               std::tuple{1, kTourStatistics, "the league hub's top scorers"}}) {
            if (!chooseRow(row, state, what)) {
                return false;
            }
            frames(kTourSettle);
            if (!backTo(kTourLeagueHub, "a league table leads back to the league hub")) {
                return false;
            }
        }
        if (!backTo(kTourHome, "the league hub leads back home")) {
            return false;
        }
        for (const auto& [entry, state] : {std::pair{kTeamEntry, kTourTeamHub}, std::pair{kStaffEntry, kTourStaffHub},
                                           std::pair{kTransferEntry, kTourTransferHub},
                                           std::pair{kFinanceEntry, kTourFinanceHub}}) {
            if (!openHomeEntry(entry, state, "a home screen entry opens its hub")) {
                return false;
            }
            frames(kTourHubHold);
            if (!backTo(kTourHome, "a hub leads back home")) {
                return false;
            }
        }
        return restAtHome();
    }();
    why = problem;
    return done;
}

bool ScreenTourPlayer::tour(std::string& why) {
    const bool done = toHome() && homeScreen() && leagueHub() && trainingScreen() && financeHub() && clubHub() &&
                      squadScreen() && tacticsEditor() && restAtHome();
    if (!done) {
        why = problem;
    }
    return done;
}

} // namespace

// The amount the contract offer's entry holds (0 when empty).
jint offeredAmount() {
    runtime::StringBuffer* const buffer = tourStatics()->entryBuffer;
    runtime::String* const digits = buffer != nullptr ? buffer->toString() : nullptr;
    jint value = 0;
    for (jint i = 0; digits != nullptr && i < digits->length(); ++i) {
        value = 10 * value + (digits->charAt(i) - '0');
    }
    return value;
}

// The contract offer's amount stepped up with the right key to a quarter over the player's
// demand, confirmed with fire and its question answered with fire: the offer's result screen.
bool ScreenTourPlayer::offerContract() {
    GameStatics* const s = tourStatics();
    const jint player = s->chosenPlayer;
    // The length row first (its change asks the demand again): a contract of more years than
    // the present one has left.
    for (int i = 0; i < 4 && s->menuSelection != 1; ++i) {
        press(SDLK_DOWN);
    }
    for (int i = 0; i < kOfferedYears && s->offerRound + 1 < kOfferedYears; ++i) {
        press(SDLK_RIGHT);
    }
    if (s->offerRound + 1 < kOfferedYears) {
        return fail("the right key did not lengthen the offered contract (row " + std::to_string(s->menuSelection) +
                    ", length " + std::to_string(s->offerRound) + ")");
    }
    if (s->offerAsk == kRefusedDemand) {
        return fail("the renewed player refuses any contract");
    }
    const jint demand =
        std::max(s->offerAsk * kMonthsPerYear, club::getPlayerField2(player) * kMonthsPerYear) * kGenerousPercent /
        kPercent;
    for (int i = 0; i < 4 && s->menuSelection != 0; ++i) {
        press(SDLK_UP);
    }
    for (int i = 0; i < kTourStepLimit && offeredAmount() < demand; ++i) {
        const jint before = offeredAmount();
        press(SDLK_RIGHT);
        if (offeredAmount() < before) {
            return fail("the contract demand is beyond the wage budget");
        }
    }
    press(SDLK_RETURN);
    if (s->leaveDialogOpen == 0) {
        return fail("fire on the contract offer asked no question");
    }
    press(SDLK_RETURN);
    return until(kTourActionResult, "the contract offer's question led to no result");
}

// The contract offered from the squad: its player and when his contract ended before.
struct Renewal {
    jint player = -1;
    jint endBefore = 0;
};
Renewal renewal;

// From the home screen: the team hub's squad, the first row marked with fire and its player's
// actions opened with a second fire, the new contract offered from them; back home.
bool ScreenTourPlayer::renewContract(std::string& why) {
    GameStatics* const s = tourStatics();
    const bool renewed = [&] {
        if (!toHome() || !openHomeEntry(kTeamEntry, kTourTeamHub, "the team entry opens the team hub") ||
            !chooseRow(0, kTourSquad, "the team hub's squad screen")) {
            return false;
        }
        frames(kTourSettle);
        // The squad's rows in turn, each marked and opened, until one's player has his contract
        // end within the years a new one gives; the others are left with the back key.
        bool found = false;
        for (jint row = 0; row < kRowsTried && !found; ++row) {
            for (int i = 0; i < kRowsTried && s->selectedRow != row; ++i) {
                press(s->selectedRow < row ? SDLK_DOWN : SDLK_UP);
            }
            press(SDLK_RETURN);
            if (s->squadMarkedRow != row) {
                return fail("fire did not mark the squad's row " + std::to_string(row));
            }
            press(SDLK_RETURN);
            if (!until(kTourPlayerActions, "fire on the marked row did not open the player actions")) {
                return false;
            }
            found = (club::getPlayerField0(s->chosenPlayer) >> kContractYearShift) <
                    s->seasonYear - kContractYearBase + kOfferedYears;
            if (!found) {
                frames(kTourSettle);
                press(SDLK_F2);
                if (!until(kTourSquad, "the player actions lead back to the squad")) {
                    return false;
                }
                frames(kTourSettle);
            }
        }
        if (!found) {
            return fail("no player of the squad has a contract to renew");
        }
        const jint player = s->chosenPlayer;
        const jint endBefore = club::getPlayerField0(player);
        frames(kTourSettle);
        for (int i = 0; i < 8 && s->menuSelection != kOfferContractRow; ++i) {
            press(SDLK_DOWN);
        }
        press(SDLK_RETURN);
        if (!until(kTourContractOffer, "the player actions' contract row did not open the offer")) {
            return false;
        }
        frames(kTourSettle);
        if (!offerContract()) {
            return false;
        }
        frames(kTourSettle);
        // The result screen is left with the right soft key, to the squad.
        press(SDLK_F2);
        if (!until(kTourSquad, "the offer's result leads back to the squad")) {
            return false;
        }
        frames(kTourSettle);
        if (s->menuState == kTourSquad) {
            press(s->lineupChanged != 0 ? SDLK_F1 : SDLK_F2);
        }
        if (!until(kTourTeamHub, "the offer's result leads back to the team hub through the squad") ||
            !backTo(kTourHome, "the team hub leads back home")) {
            return false;
        }
        renewal = {player, endBefore};
        return true;
    }();
    why = problem;
    return renewed;
}

bool renewContractFromSquad(headless::SeasonDriver& driver, std::string& why) {
    ScreenTourPlayer player(driver);
    return player.renewContract(why);
}

bool checkRenewedContract(headless::SeasonDriver&, std::string& why) {
    if (renewal.player < 0) {
        why = "no contract was offered from the squad";
        return false;
    }
    const jint end = club::getPlayerField0(renewal.player);
    if (end >> kContractYearShift <= renewal.endBefore >> kContractYearShift) {
        why = "the contract offered from the squad still ends in " + std::to_string(end >> kContractYearShift);
        return false;
    }
    return true;
}

bool tourLeagueTables(headless::SeasonDriver& driver, std::string& why) {
    ScreenTourPlayer player(driver);
    return player.laterTables(why);
}

bool tourScreens(headless::SeasonDriver& driver, std::string& why) {
    ScreenTourPlayer player(driver);
    return player.tour(why);
}

// A hub the tour holds for its pin: the driver's own guide visits to it are left at once.
bool tourHeld(const GameStatics* const s, const jint state) {
    return afterFirstMatch(s) && inMenu(s, state, kSettledFrames + kTourPinDelay);
}

std::vector<Checkpoint> tourCheckpoints() {
    return {
        {3, "session/home_screen.png",
         [](const GameStatics* s) {
             return afterFirstMatch(s) && homeAtRest(s) && s->framesInState >= kHomeRest;
         }},
        // The home screen's hint while the guide shows one, else the position graph's.
        {3, "session/hint_popup.png",
         [](const GameStatics* s) {
             return afterFirstMatch(s) && hintOpen(s) && (homeAtRest(s) || inMenu(s, kTourPositionGraph));
         },
         2},
        {3, "session/league_hub.png", [](const GameStatics* s) { return tourHeld(s, kTourLeagueHub); }},
        {3, "session/league_statistics.png", [](const GameStatics* s) { return tourScreen(s, kTourStatistics); },
         kTourPinDelay},
        {3, "session/training_choice_grid.png",
         [](const GameStatics* s) { return tourScreen(s, kTourTraining) && s->trainingInfoOpen != 0; },
         kTourPinDelay},
        // The choice made: the third player's row, its name column highlighted, shows his new focus.
        {3, "session/training_screen.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourTraining) && s->selectedRow == kTrainedRow && s->trainingColumn == 0 &&
                    s->trainingInfoOpen == 0 && s->profilePanelOpen == 0;
         },
         kTourPinDelay},
        {3, "session/training_profile.png",
         [](const GameStatics* s) { return tourScreen(s, kTourTraining) && s->profilePanelOpen != 0; },
         kTourPinDelay},
        {3, "session/finance_graph.png", [](const GameStatics* s) { return tourScreen(s, kTourProjectionGraph); },
         kTourPinDelay},
        {3, "session/club_hub.png", [](const GameStatics* s) { return tourHeld(s, kTourClubHub); }},
        {3, "session/position_graph.png", [](const GameStatics* s) { return tourScreen(s, kTourPositionGraph); },
         kTourPinDelay},
        {3, "session/club_ranking.png", [](const GameStatics* s) { return tourScreen(s, kTourRanking); },
         kTourPinDelay},
        {3, "session/squad_table.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourSquad) && s->squadPage == 1 && s->squadMarkedRow >= 0;
         },
         kTourPinDelay},
        {3, "session/squad_comparison.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourSquad) && s->squadPage == 2 && s->squadMarkedRow >= 0;
         },
         kTourPinDelay},
        {3, "session/player_page.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourSquad) && s->squadPage == 2 && s->squadMarkedRow < 0;
         },
         kTourPinDelay},
        {3, "session/tactics_formations.png", [](const GameStatics* s) { return tourScreen(s, kTourFormations); },
         kTourPinDelay},
        {3, "session/tactics_team.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourTeamTactics) && s->overlayFlags != nullptr && (*s->overlayFlags)[1] == 0;
         },
         kTourPinDelay},
        {3, "session/tactics_discard_question.png",
         [](const GameStatics* s) {
             return tourScreen(s, kTourTeamTactics) && s->overlayFlags != nullptr && (*s->overlayFlags)[1] == 1;
         },
         kTourPinDelay},
        {3, "session/tactics_instructions.png", [](const GameStatics* s) { return tourScreen(s, kTourInstructions); },
         kTourPinDelay},
        // After the league matches, the league hub's three tables of the season's players.
        // After the league matches, the league hub's three tables of the season's players (the
        // assists and ratings tables are opened then only, the top scorers' table after them).
        {4, "session/league_assists.png", [](const GameStatics* s) { return inMenu(s, kTourAssists); }, kTourPinDelay},
        {4, "session/league_ratings.png", [](const GameStatics* s) { return inMenu(s, kTourRatings); }, kTourPinDelay},
        {4, "session/league_top_scorers.png",
         [ratingsSeen = false](const GameStatics* s) mutable {
             ratingsSeen = ratingsSeen || s->menuState == kTourRatings;
             return ratingsSeen && inMenu(s, kTourStatistics);
         },
         kTourPinDelay},
    };
}

} // namespace game::session
