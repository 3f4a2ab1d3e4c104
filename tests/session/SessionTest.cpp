// The scripted session: the game played from its start as a player plays it, kept as a recording
// of its input (tests/fixtures/session/session.txt) and replayed here by a fresh runtime on the
// sample data, with the seed and clock of the recording. Its stages, in the order it plays them:
//   1. the loading screen and its bar, the first-run sound question painted and answered, the
//      title with its picture;
//   2. the main menu and its career pop-up; a new career: the new-career menu, the manager profile
//      and its career question, the club chooser's league and club grids with the club chosen, the
//      career's loading and the season report, up to the season's first day;
//   3. the first days through the home screen, to the pre-match menu of the user's first match;
//   5. the user's first matches watched in the match view (tests/session/MatchStages.cpp): the
//      season's two friendlies, then a cup tie decided by a shoot-out;
//   3. the days after it: the management screens (tests/session/ScreenTour.cpp) and the
//      information screens with a transfer bid made and answered (tests/session/InfoTour.cpp),
//      ending at the home screen;
//   4. the user's next match, a league match in the rain, with a substitution from the pause menu
//      that reaches the pitch at the next stoppage, and its result booked in the league table;
//      then a contract renewed from the team hub's squad (a row marked, its player's actions
//      opened, a new contract offered); the matches up to the next league match played unseen
//      from the pre-match menu's second row (its question answered yes), the contract found
//      signed; and the next league match watched (its radar view shown a while), paused twice
//      (the second pause's substitution reaching the pitch) and jumped to the result from the
//      pause menu in its second half, each league result booked in the table; then the league
//      hub's tables of the season's top scorers, assists and ratings, and the hubs each held
//      (tests/session/ScreenTour.cpp, MatchStages.cpp);
//   6. the career saved from the options (reached from the home screen), the options' quit
//      question answered yes, and on the main menu the game's quit question: the program ends.
// Across the run the home screen shows on three days at least and opens each of its entries, and
// every pre-match menu names its fixture's clubs, home side first.
// Each stage is pinned by golden images of the frames where the game first reaches a screen
// (tests/fixtures/session/*.png), and the run's end by the hashes of the state the options' save
// wrote and of the saved stores (session_end.txt); the shoot-out and the substitution are checked
// as they happen, as are a match started unseen, one jumped to the result and a substitution made
// at a second pause; the text trace of every match frame that shows the live statistics panel
// under the header holds the header's score in the panel (the header trailing a new goal by the
// two frames the match view takes to show it); and the log holds no "interim:" line of a
// stand-in for an operation not built.
// After the recorded run, fresh runs on the same programs folder (tests/session/CareerStages.cpp)
// continue the saved career (its load reads the state saved before the quit), play the season to
// the next one (7), page through the promotion screen with the promotion fixture's archive (8),
// and remove the program keeping the saves (9).
// The collector's stress run replays the session up to the loading of the first match: the
// watched matches, the tours and the later runs would cost it minutes. The sanitizers' run
// replays it whole but plays only the first days of the continued career's season.
//
// After a deliberate change of what the session shows, record it again and rewrite its goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/session_tests
// (the season driver's player, keys and taps only, plays the stages and the host records its input)
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/resources/DatabaseTables.h"
#include "headless/HeadlessMatch.h"
#include "headless/HostHarness.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "runtime/Application.h"
#include "runtime/Collector.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/runtime/LogCapture.h"
#include "tests/session/ScreenCheck.h"
#include "tests/session/SessionStages.h"
#include "tests/support/InputRecording.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::session {
namespace {

using profile::headless::HostHarness;
using profile::testing::InputRecording;
using runtime::jint;

constexpr std::uint32_t kSessionSeed = 5389;
constexpr jint kSessionTeam = 122;
constexpr const char* kRecording = "session/session.txt";

// Menu states of the stages.
constexpr jint kMainMenu = 32;
constexpr jint kProfile = 34;
constexpr jint kCareerStart = 36;
constexpr jint kCareerMenu = 48;
constexpr jint kPreMatchMenu = 256;
constexpr jint kHome = 134;
constexpr jint kPauseMenu = 0x800000;
constexpr jint kPauseMenuSquad = 0x800007;
// The screens the home screen's entries open (its first continues the day, its last asks to quit).
struct HomeEntry {
    jint state;
    const char* name;
};
constexpr HomeEntry kHomeEntries[] = {
    {kPreMatchMenu, "pre-match menu"}, {136, "day advance"}, {1030, "inbox"},   {512, "squad"},
    {520, "training"},                 {1037, "transfers"},  {8200, "money"},   {8192, "club hub"},
    {2055, "league hub"},              {16384, "options"},
};
constexpr jint kLeagueGrid = 0;
constexpr jint kClubGrid = 1;
constexpr jint kProfileFrames = 2;
// The match period of a shoot-out.
constexpr jint kShootOutPeriod = 5;
// The loading screen is pinned part of the way through, its bar partly drawn.
constexpr jint kLoadingFrames = 12;

std::string fixture(const std::string& relative) {
    return std::string(TARNWICK_FIXTURES_DIR) + "/" + relative;
}

bool updating() {
    const char* const update = std::getenv("TARNWICK_UPDATE_GOLDENS");
    return update != nullptr && std::string(update) == "1";
}

// Stages 1 and 2, and the first days of stage 3.
std::vector<Checkpoint> startCheckpoints() {
    return {
        {1, "session/loading.png",
         [](const GameStatics* s) {
             return s->topState == core::kTopStateLoading && s->framesInState >= kLoadingFrames;
         }},
        {1, "session/first_run_question.png",
         [](const GameStatics* s) {
             return s->topState == core::kTopStateQuestion && s->framesInState >= kSettledFrames;
         }},
        {1, "session/title.png",
         [](const GameStatics* s) {
             return s->topState == core::kTopStateTitle && s->framesInState >= kSettledFrames;
         }},
        {2, "session/main_menu.png", [](const GameStatics* s) { return inMenu(s, kMainMenu); }},
        // The pop-up opens on one frame and is painted on the next.
        {2, "session/career_popup.png",
         [](const GameStatics* s) { return inMenu(s, kMainMenu) && s->popupActive != 0; }, 2},
        {2, "session/new_career_menu.png", [](const GameStatics* s) { return inMenu(s, kCareerMenu); }},
        // The profile is tapped on as soon as it shows: it is pinned on its second frame.
        {2, "session/manager_profile.png",
         [](const GameStatics* s) { return inMenu(s, kProfile, kProfileFrames) && s->popupActive == 0; }},
        {2, "session/career_question.png",
         [](const GameStatics* s) { return inMenu(s, kProfile) && s->popupActive != 0; }},
        {2, "session/club_chooser_leagues.png",
         [](const GameStatics* s) { return inMenu(s, kCareerStart) && s->chooserLevel == kLeagueGrid; }},
        {2, "session/club_chooser_clubs.png",
         [](const GameStatics* s) { return inMenu(s, kCareerStart) && s->chooserLevel == kClubGrid; }},
        {3, "session/pre_match_menu.png", [](const GameStatics* s) { return inMenu(s, kPreMatchMenu); }},
    };
}

const std::vector<Checkpoint>& checkpoints() {
    static const std::vector<Checkpoint> list = [] {
        std::vector<Checkpoint> all = startCheckpoints();
        for (std::vector<Checkpoint> more :
             {matchCheckpoints(), tourCheckpoints(), infoTourCheckpoints(), saveCheckpoints()}) {
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }();
    return list;
}

// The days up to the user's first match, whose pre-match menu the player does not know.
bool playFirstDays(headless::SeasonDriver& driver, std::string& why) {
    if (!playDaysUntil(driver, [] { return statics()->menuState == kPreMatchMenu; }, why)) {
        return false;
    }
    driver.harness().runFrames(kSettledFrames);
    return true;
}

// The stages after the career's start, in the order the session plays them: the first match of
// the career is a cup tie decided on penalties, the screens are visited on the days after it, the
// next match is a league match.
struct Stage {
    const char* name;
    StagePlayer play;
};
constexpr Stage kStages[] = {
    {"the first days", &playFirstDays},     {"the cup tie", &playCupTie},
    {"the management screens", &tourScreens}, {"the information screens", &tourInformationScreens},
    {"the league match", &playLeagueMatch},   {"the squad's contract renewal", &renewContractFromSquad},
    {"the next match played unseen", &playUnseenMatch}, {"the renewed contract signed", &checkRenewedContract},
    {"a match jumped to the result", &playJumpedMatch},
    {"the league tables after the league matches", &tourLeagueTables},
    {"the save and the quit", &saveAndQuit},
};

// The stages played by the season driver's player, keys and taps only, into a new recording.
void recordSession() {
    InputRecording recording;
    {
        headless::SeasonDriver driver({.seed = kSessionSeed, .team = kSessionTeam, .keysOnly = true});
        ASSERT_TRUE(driver.failure().empty()) << driver.failure();
        ASSERT_TRUE(driver.harness().recordInput(&recording));
        driver.harness().afterEachFrame([](std::uint64_t) { settleTheSessionsMatches(); });
        ASSERT_TRUE(driver.startCareer()) << driver.failure();
        for (const Stage& stage : kStages) {
            std::string why;
            ASSERT_TRUE(stage.play(driver, why)) << stage.name << ": " << why;
        }
        driver.harness().recordInput(nullptr);
    }
    ASSERT_TRUE(recording.save(fixture(kRecording))) << fixture(kRecording);
}

// The live statistics panel's score against the header's in the match frames that show both:
// the header draws "home-away" ("2-1"), the panel its two goal counts apart with the separator
// between ("2   1"). The header shows a goal as the match view plays it, the panel as the engine
// scores it: the header may trail by the frames of that delay, and then shows the panel's score.
struct ScoreAgreement {
    static constexpr int kGoalDelayFrames = 2;
    int frames = 0;
    std::string firstDisagreement;
    std::string panelAhead; // the panel's score while the header has not caught up with it
    int behind = 0;

    void frame(const profile::TraceFrame& traced) {
        static const std::regex header(R"(^(\d+)-(\d+)$)");
        static const std::regex panel(R"(^(\d+) +(\d+)$)");
        if (traced.state.top != core::kTopStateMatch) {
            // The delay is counted in frames that show both: a goal scored as the match leaves
            // the pitch for a menu is played by the header when the pitch comes back.
            panelAhead.clear();
            return;
        }
        std::string top;
        std::string live;
        for (const profile::TraceItem& item : traced.items) {
            std::smatch found;
            if (item.kind != profile::TraceItem::Kind::Text || !item.onScreen) {
                continue;
            }
            if (std::regex_match(item.chars, found, header)) {
                top = found[1].str() + "-" + found[2].str();
            } else if (std::regex_match(item.chars, found, panel)) {
                live = found[1].str() + "-" + found[2].str();
            }
        }
        if (top.empty() || live.empty()) {
            panelAhead.clear();
            return;
        }
        ++frames;
        if (top == live) {
            panelAhead.clear();
            return;
        }
        if (panelAhead != live) {
            panelAhead = live;
            behind = 0;
        }
        if (++behind > kGoalDelayFrames && firstDisagreement.empty()) {
            firstDisagreement = "frame " + std::to_string(traced.frame) + ": header " + top + ", panel " + live;
        }
    }
};

std::string hex(const std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// What a player reads on the session's screens: per state ("top.menu"), the screen's heading and
// the words of its buttons, rows and values, each a package text the screen draws.
struct ScreenWords {
    const char* state;
    const char* screen;
    std::vector<std::string> texts;
};
const std::vector<ScreenWords>& screenWords() {
    static const std::vector<ScreenWords> words = {
        {"2.32", "the main menu's questions",
         {"Play", "Question", "Start a new career?", "Quit the game?", "Yes", "No"}},
        {"2.48", "the new-career menu", {"New career"}},
        {"2.34", "the manager profile", {"Profile", "Start your career with this", "profile?"}},
        {"2.36", "the club chooser", {"Choose a club"}},
        {"2.67", "the season's objectives", {"Objectives", "League position", "Mid-table", "Cup", "Last 16"}},
        {"2.134", "the home screen's list", {"Inbox", "Team", "Training", "Transfers", "Money", "Club", "League",
                                             "Options", "Quit"}},
        {"2.134", "the home screen's guide notice", {"Tip", "Start here: your club and its", "board's goals."}},
        {"2.136", "the day's review and its objectives", {"Review", "Objectives", "Mid-table"}},
        {"2.1036", "the player search form",
         {"Find players", "Name", "Age", "From", "To", "Best position", "Asking price", "Status", "Rating",
          "At least", "Any"}},
        // Which messages the list shows depends on the day's draws; the gate's subject is checked
        // with the filled bodies below.
        {"2.1030", "the inbox", {"Inbox", "Match report"}},
        {"2.133", "the inbox's subjects and filled bodies",
         {"Training report", "Match preview", "Gate receipts", "Most improved in training this month:",
          "The transfer window closes at the end of"}},
        {"2.8192", "the club hub",
         {"Club", "Season", "League", "Honours", "Profile", "Match statistics", "Club history", "Ranking"}},
        {"4.8388608", "the match (its right key switches the view, as the squad lists' left key)", {"View"}},
        {"2.2055", "the league hub", {"League", "Standings", "Top scorers", "Most assists", "Best ratings", "Latest results", "Rules"}},
        {"2.2051", "the fixture calendar", {"Calendar"}},
        {"2.1048586", "the search results", {"Search results", "Name", "Value"}},
        {"2.1029", "the scouts to hire",
         {"Hire scouts", "Hire", "Wage " /* a label: a space after it */, "Abilities ", "Potential", "Form"}},
        {"2.521", "the training screen and its choice of focus",
         {"Training", "Choose a training focus", "Pace", "Pass", "Finish", "Duels", "Aerial", "Kicks", "Saves",
          "Tactic", "Rest", "None"}},
        {"2.513", "the squad's pages: the season's figures and the ring of skills around the chart",
         {"Line-up", "Appearances", "Clean sheets", "Status " /* a space before its icon */, "Condition", "Rating", "Best position", "Agility",
          "Tackle", "Shoot", "Header", "Speed", "Jump", "Cross", "Dribble"}},
        {"2.522", "the coach list", {"Coaches"}},
        {"2.523", "the coach candidates", {"Hire a coach"}},
        {"2.524", "the facilities", {"Facilities"}},
        {"2.8193", "the money page",
         {"Money", "Total available", "Funds", "Spent", "Received", "Remaining", "Wage budget", "Season's bill", "Ground fund"}},
        {"2.8201", "the funds forecast", {"Funds forecast", "M", "Month"}},
        {"2.8200", "the finance hub", {"Money", "Funds forecast", "Tickets and upgrades"}},
        {"2.8199", "the ticket prices and upgrades", {"Tickets and upgrades", "Ticket prices", "Upgrades"}},
        {"2.256", "the pre-match menu", {"Match day", "Play the match", "Result only", "Line-up", "Tactics", "Team settings", "Player settings"}},
        {"2.16384", "the options and their questions",
         {"Options", "Save", "Load game", "Quit", "Help", "Sound", "Currency", "Euro", "Autosave",
          "After every day", "Yes", "No", "OK", "Notice", "Your career is saved. Quit to the", "main menu?"}},
    };
    return words;
}

TEST(SessionTest, TheRecordedSessionReplaysThroughItsStages) {
    if (updating()) {
        recordSession();
        if (HasFatalFailure()) {
            return;
        }
    }
    std::string why;
    const std::optional<InputRecording> recording = InputRecording::load(fixture(kRecording), why);
    ASSERT_TRUE(recording.has_value()) << why;

    runtime::LogCapture log;
    const testing_support::TemporaryRoot programs;
    std::vector<bool> taken(checkpoints().size(), false);
    std::vector<int> waiting(checkpoints().size(), -1); // frames left before a reached one is pinned
    std::uint64_t frames = 0;
    std::uint64_t savedBeforeQuit = 0;
    bool quitAfterSave = false;
    bool shootOut = false;
    bool substituted = false;
    // The matches started unseen and jumped to the result, and a substitution made at a match's
    // second pause (or later) that reached the pitch; the pauses of the match under way so far,
    // and the one whose squad entry made its change.
    bool playedUnseen = false;
    bool jumped = false;
    bool secondPauseSubstitution = false;
    int pauses = 0;
    int substitutionPause = 0;
    jint lastState = -1;
    std::set<jint> homeDays;       // the days (month x 8 + match day) the home screen showed on
    std::set<jint> statesEntered;  // the menu states the replay went through
    // The clubs of each pre-match menu's fixture, home side first, as the day's fixture sets them.
    std::set<std::pair<std::string, std::string>> fixtures;
    std::optional<testing_support::StressMode> stressedPart; // pauses the stress mode from the first match on
    {
        // Every frame replayed is linted: what the screens show, not only what they showed before.
        ScoreAgreement scores;
        ScreenCheck screens("session/screen_allowances.txt");
        screens.observe([&scores](const profile::TraceFrame& traced) { scores.frame(traced); });
        HostHarness harness;
        ASSERT_TRUE(harness.replay(*recording));
        {
            const testing_support::StressMode paused(false);
            ASSERT_TRUE(game::headless::startOnLinkedSample(harness, programs.path(), TARNWICK_SAMPLE_ROOT));
        }
        bool saved = false;
        harness.afterEachFrame([&](std::uint64_t) {
            settleTheSessionsMatches();
            const GameStatics* const s = statics();
            if (s->topState == core::kTopStateMenus) {
                statesEntered.insert(s->menuState);
                if (s->menuState == kHome) {
                    homeDays.insert(s->monthIndex * 8 + s->matchDayIndex);
                }
                if (s->menuState == kPreMatchMenu) {
                    const std::string user = testing_support::textOf(resources::getTeamDisplayName(s->userTeam));
                    const std::string other =
                        testing_support::textOf(resources::getTeamDisplayName(s->opponentTeam));
                    fixtures.insert(s->userAtHome != 0 ? std::pair{user, other} : std::pair{other, user});
                }
            }
            if (s->topState == core::kTopStateMatchStart) {
                pauses = 0;
                substitutionPause = 0;
            }
            const jint state = s->topState == core::kTopStateMenus ? s->menuState : -1;
            if (state != lastState && state == kPauseMenu) {
                ++pauses;
            }
            // The substitution screen the match opens by itself for a hurt player is no pause's.
            if (state != lastState && state == kPauseMenuSquad && s->calledOffPlayer == nullptr &&
                substitutionPause == 0) {
                substitutionPause = pauses;
            }
            lastState = state;
            if (s->topState == core::kTopStateMatch) {
                shootOut = shootOut || s->matchPeriod == kShootOutPeriod;
                substituted = substituted || substituteCameOn();
                secondPauseSubstitution = secondPauseSubstitution || (substitutionPause >= 2 && substituteCameOn());
                // Started unseen from the pre-match menu: so from the match's first frames; jumped
                // to the result: so only after a pause.
                const bool unseen = s->matchStartChoice == 1;
                playedUnseen = playedUnseen || (unseen && pauses == 0);
                jumped = jumped || (unseen && pauses > 0);
            }
            // The state the options' save wrote, taken on the frame the save ran.
            if (!saved && s->justSaved != 0) {
                saved = true;
                savedBeforeQuit = headless::savedStateHash();
            }
            for (std::size_t k = 0; k < checkpoints().size(); ++k) {
                if (!taken[k] && waiting[k] < 0 && checkpoints()[k].reached(s)) {
                    waiting[k] = checkpoints()[k].delay;
                }
                if (!taken[k] && waiting[k] >= 0 && waiting[k]-- == 0) {
                    taken[k] = true;
                    game::testing::expectBackBufferGolden(checkpoints()[k].golden);
                }
            }
        });
        // The collector's stress run replays the session under stress up to the loading of its
        // first match, and the rest (the watched matches, the tours and the later runs, which would
        // cost it minutes) with the stress mode paused: the sanitizers see the whole session.
        const std::uint64_t end = harness.framesRun() + recording->frames;
        if (runtime::gcStress()) {
            while (harness.framesRun() < end && statics()->topState != core::kTopStateMatchStart) {
                harness.runFrames(1);
            }
            stressedPart.emplace(false);
        }
        harness.runFrames(end - harness.framesRun());
        harness.afterEachFrame({});
        frames = harness.framesRun();
        screens.expectOnlyAllowed(true);
        for (const ScreenWords& words : screenWords()) {
            for (const std::string& text : words.texts) {
                EXPECT_TRUE(screens.drew(words.state, text))
                    << words.screen << " (state " << words.state << ") never shows \"" << text << "\"";
            }
        }
        const GameStatics* const s = statics();
        EXPECT_TRUE(shootOut) << "the cup tie's shoot-out never ran in the match view";
        EXPECT_TRUE(substituted) << "the substitution from the pause menu never reached the pitch";
        EXPECT_TRUE(secondPauseSubstitution) << "no substitution made at a match's second pause reached the pitch";
        EXPECT_GT(scores.frames, 0) << "no match frame showed the live statistics panel under the header";
        EXPECT_EQ(scores.firstDisagreement, "") << "the live panel's score is not the header's";
        EXPECT_TRUE(playedUnseen) << "no match was played unseen from the pre-match menu";
        EXPECT_TRUE(jumped) << "no match was jumped to the result from the pause menu";
        EXPECT_GE(homeDays.size(), 3u) << "the home screen shows on three days at least";
        EXPECT_GE(fixtures.size(), 3u) << "the pre-match menus of three fixtures at least";
        for (const auto& [home, away] : fixtures) {
            EXPECT_TRUE(screens.drewInOrder("2.256", home, away))
                << "the pre-match menu never names its fixture " << home << " v " << away;
        }
        EXPECT_TRUE(screens.drewInOrder("4.8388608", "Minute ", "'"))
            << "the match's status panel never names the minute it shows";
        for (const HomeEntry& entry : kHomeEntries) {
            EXPECT_TRUE(statesEntered.count(entry.state) != 0) << "the home screen's " << entry.name << " never opened";
        }
        EXPECT_TRUE(saved) << "the session ends without the career saved from the options";
        const bool ended = s->gameRunning == 0;
        EXPECT_TRUE(ended) << "the session ends with the main menu's quit question answered yes";
        const std::uint64_t stores =
            testing_support::StoreRows(programs.path() / "Brenvale" / "Tarnwick").hash();
        profile::test::expectTextGolden("session/session_end.txt",
                                        "saved state " + hex(savedBeforeQuit) + "\nstores " + hex(stores) +
                                            "\nseason " + std::to_string(s->seasonYear) + "\nuser team " +
                                            std::to_string(s->userTeam) + "\n");
        // The program's own ending: the game's loop sees it stopped, the midlet is destroyed and
        // the host closes the application (a game still running would keep the loop going).
        if (ended) {
            harness.host().run();
            EXPECT_EQ(harness.application(), nullptr) << "the program did not end after the quit";
        }
        harness.host().closeApplication();
        runtime::Application::setStaticSetUp({});
        quitAfterSave = saved && ended;
    }
    // The later runs start from the folder the session's save and quit left.
    if (quitAfterSave) {
        playLaterRuns(programs.path(), savedBeforeQuit);
    }
    for (std::size_t k = 0; k < checkpoints().size(); ++k) {
        EXPECT_TRUE(taken[k]) << "stage " << checkpoints()[k].stage << ": " << checkpoints()[k].golden
                              << " was never reached in " << frames << " frames";
    }
    // Every operation the game calls is built: no stand-in of a later subsystem is left to log.
    for (const std::string& line : log.lines) {
        EXPECT_NE(line.rfind("interim: ", 0), 0u) << line;
    }
}

} // namespace
} // namespace game::session
