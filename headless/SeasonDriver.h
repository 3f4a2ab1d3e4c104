// The headless season: the game booted on the sample data under the headless host, a new career
// started, and whole frames of the game run (the host's paint with the menu dispatcher) while a
// scripted player answers each screen that waits, by menu state, until the next season's first
// day-advance frame. The tests, the benchmark and the `tarnwick_season` command share it.
//
// The career starts as a player starts one (headless/FrontEndScript.h): the title, the
// main menu's career pop-up, the new-career menu, the manager profile and the career start (the
// run's club tapped on the club chooser), one key for the career's loading and two on
// the season report; a saved career is continued through the same pop-up's second button.
//
//   SeasonDriver driver({.seed = 7, .team = 3});
//   const SeasonResult result = driver.play();   // result.stop == SeasonStop::NextSeason
//
// The player: on each day-advance frame that starts a day it sets advanceUntilEvent (his standing
// choice: the days run on to the next event; not so with SeasonOptions::keysOnly); on a day of his
// match the home screen's left soft key leads to the pre-match menu (256), where he takes its second
// row and answers its question yes, so that the game plays the match through unseen with its engine
// (a squad warning (264) answered with the automatic line-up, a screen the match opens left by its
// first entry) to the result pages (265), which he leaves with fire. With SeasonOptions::settleByDice
// he sets autoAdvance as well, also when a match of the user's waits at the home screen (the season's
// last days clear it): his matches are then settled unseen without a match, the score his own dice.
// On the message screen (133) and the inbox page (1030) it turns down, with keys on the real inbox
// screen, every message that waits for an answer but the job offered with the board's dismissal,
// which he takes (see answerInbox), and then leaves with the right soft key; it follows the home screen's
// (134) first-season guide (its notices confirmed, the entry it waits for touched, the screen it opens left
// with the right soft key) and otherwise continues the home screen with the left soft key; it leaves the
// results screen (137) and the season's statistics (69) with fire, confirms the turnover (66) once its last
// step has run and presses fire on the season report (67) until the season starts. Any other menu state, or a
// top-level state other than the menus and those of a match he started, ends the run as a failure naming it.
// The transfers are checked by a double derived from the information screens' own services
// (game/screens/info/InformationScreenRoutines.h); the same double notes every booking of the user's
// match (recordMatchResult) with its day, with the dice its score first settled by them (a level
// single match that needs a winner goes to extra time and penalties, his dice picking the side that
// scores once more); a day's trace line carries the competition of the user's event and the user's
// booked result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/HostHarness.h"
#include "runtime/JavaTypes.h"

namespace testing_support {
class TemporaryRoot;
}

namespace platform {
class SystemWindows;
}

namespace game::headless {
class FrontEndScript;
}

namespace game::headless {

using runtime::jint;

class TransferLedger;

struct SeasonOptions {
    std::uint32_t seed = 0;           // the clock at start, which seeds gameRandom
    jint team = 3;                    // the user's club
    std::uint64_t frameLimit = 16000; // frames of play at most (a season takes about 4,100 with
                                      // its matches settled by dice, about 9,500 played)
    std::uint64_t dayLimit = 0;       // stop after this many days (0: play the whole season)
    bool stopAtSeasonEnd = false;     // stop at the season's statistics (69), before the turnover
    // The player only presses keys and taps: he leaves autoAdvance and advanceUntilEvent as the
    // game has them (a match of the user's then ends the run in the pre-match menu) and looks up
    // the inbox's waiting message without leaving the look-up's fields changed. A recording of
    // such a run's input (HostHarness::recordInput) replays to the same frames.
    bool keysOnly = false;
    // The player's matches settled unseen by his own dice (each side 0 to 3 goals, a level single
    // match that needs a winner decided by one more) with autoAdvance, instead of played through
    // by the game's match engine from the pre-match menu: a quick stand-in for the tests that
    // play many seasons and check the season's bookkeeping rather than its football.
    bool settleByDice = false;
    // The user's matches of the run (0 his first) watched through the match view from the
    // pre-match menu's first row, at the top speed, the in-match menu continued at each interval;
    // in jumpedMatch, once its second half runs, the pause menu's jump to the result is taken (its
    // question answered yes). -1: none. Not with settleByDice.
    jint watchedMatch = -1;
    jint jumpedMatch = -1;
    // Nobody reads the run's frames (no capture, no screen trace, no window): the game's drawing
    // into its back buffer, the screen and a match's pitch checks its arguments as ever but
    // stores no pixel, as the command and the benchmark play. A run whose frames a test looks at
    // leaves it off.
    bool framesUnread = false;
    // The programs folder to run in; empty: a temporary one of the driver's own. A given folder
    // keeps the record stores of a run for the next.
    std::filesystem::path programsFolder = {};
    // The sample data set to link into the programs folder; empty: the build's own.
    std::filesystem::path sampleRoot = {};
};

// One day of the season, taken on the frame that ended it.
struct DayRecord {
    std::uint64_t day = 0; // 1 for the first day of the run
    jint year = 0;         // seasonYear, monthIndex and matchDayIndex after the day
    jint month = 0;
    jint matchDay = 0;
    jint state = 0;         // the menu state the day ended in
    std::uint64_t hash = 0; // FNV-1a 64 of the bytes a save would write at that frame
    jint competition = 0;   // the competition (1-5) of the user's event that day; 0 none
    jint result = 0;        // the user's booked result that day: 3 won, 2 drawn, 1 lost; 0 none

    bool operator==(const DayRecord&) const = default;
};

// One booking of the user's match (recordMatchResult), as the booking left it.
struct Booking {
    std::uint64_t day = 0; // the day of the run it fell on (1 for the first)
    jint competition = 0;  // competitionType and playedStep of the match
    jint step = 0;
    jint userTeam = 0; // the two clubs and the user's venue
    jint opponent = 0;
    bool userAtHome = false;
    jint userGoals = 0; // the goals of the two match sides (side 0 the user's)
    jint opponentGoals = 0;
    jint result = 0;      // the user's result: 3 won, 2 drawn, 1 lost
    jint streaks[4] = {}; // winStreak, unbeatenStreak, lossStreak, winlessStreak after it
};

enum class SeasonStop {
    NextSeason, // the next season's first day-advance frame was reached
    DayLimit,   // the run's day limit was reached
    Requested,  // stopBefore asked for the stop
    SeasonEnd,  // the season's statistics (69) were reached, as the options asked
    CareerOver, // the game-over screen (71) was reached: the board dismissed the manager
    Failure,    // see SeasonResult::failure
};

struct SeasonResult {
    SeasonStop stop = SeasonStop::Failure;
    std::string failure;             // why the run failed
    std::uint64_t frames = 0;        // frames run from the season's first day-advance frame
    std::uint64_t advanceFrames = 0; // of those, frames of the day advance (state 136)
    std::uint64_t days = 0;
    jint finalState = 0; // the menu state at the stop
    jint finalYear = 0;  // seasonYear, monthIndex and matchDayIndex at the stop
    jint finalMonth = 0;
    jint finalMatchDay = 0;
    std::vector<DayRecord> trace;
    std::vector<Booking> bookings;   // every booking of the user's match, in order
    std::int64_t generatorSteps = 0; // gameRandom's steps over the frames run
    std::uint64_t transfers = 0;     // transfers done over the run, and what they broke
    std::vector<std::string> transferFaults;
};

// FNV-1a 64-bit over bytes.
std::uint64_t fnv1a64(const std::vector<std::uint8_t>& bytes);
// The hash of what saveOrLoadGame(1) would write now, taken without writing.
std::uint64_t savedStateHash();
// "day 12 2009-00-3 state 134 hash 0123456789abcdef event 1 result 3"
std::string formatDay(const DayRecord& day);
// "next season", "day limit" or "failure: ...".
std::string describeStop(const SeasonResult& result);

class SeasonDriver {
public:
    explicit SeasonDriver(const SeasonOptions& options);
    ~SeasonDriver();
    SeasonDriver(const SeasonDriver&) = delete;
    SeasonDriver& operator=(const SeasonDriver&) = delete;

    // Boots the game and starts a new career for the options' team, up to the season's first
    // day-advance frame; false (with failure() telling why) when it cannot.
    bool startCareer();
    // Boots the game and continues the career saved in the programs folder, up to its first
    // day-advance frame; false (with failure() telling why) when it cannot.
    bool continueCareer();
    // Plays from the current frame to the stop. Runs startCareer first when it has not run.
    SeasonResult play();

    // The matches of the next play() watched and jumped (SeasonOptions::watchedMatch, jumpedMatch).
    void watchMatches(const jint watched, const jint jumped) {
        options.watchedMatch = watched;
        options.jumpedMatch = jumped;
    }

    // The days the next play() runs at most (SeasonOptions::dayLimit; 0: to its season's end).
    // A run stopped at its day limit plays on from there with the next play().
    void limitDays(const std::uint64_t days) { options.dayLimit = days; }

    // Called after every frame of play, with the menu state the frame began in.
    std::function<void(jint stateBefore)> afterFrame;
    // Asked before every frame of play; true stops the run before the frame.
    std::function<bool()> stopBefore;

    profile::headless::HostHarness& harness() { return host; }
    const std::filesystem::path& programsFolder() const { return folder; }
    const std::string& failure() const { return startFailure; }

private:
    bool bootToMainMenu(headless::FrontEndScript& player);
    void chooseInput(std::uint64_t frame);
    void answerHomeScreen(std::uint64_t frame);
    void answerInbox(std::uint64_t frame);
    void answerPreMatch(std::uint64_t frame);
    void watchMatch(std::uint64_t frame);
    void answerInMatchMenu(std::uint64_t frame);
    bool watchingMatch() const;
    bool jumpingMatch() const;
    void answerContractList(std::uint64_t frame);
    void answerContractOffer(std::uint64_t frame);
    bool lookUpPendingMessage();
    bool dismissalJobOffer() const;
    void touchEntry(std::uint64_t frame, jint entry);
    void press(std::uint64_t frame, SDLKey key);
    void fail(std::string why);
    // Marks the drawing into the back buffer, the screen and the match's pitch unseen
    // (SeasonOptions::framesUnread) or seen.
    void setFramesUnread(bool unread);

    SeasonOptions options;
    std::unique_ptr<TransferLedger> ledger;
    std::unique_ptr<testing_support::TemporaryRoot> root;
    std::filesystem::path folder;
    // The game folder's lock, taken as the game takes it: two runs never play in one folder.
    std::unique_ptr<platform::SystemWindows> folderLock;
    profile::headless::HostHarness host;
    bool started = false;
    bool careerStarted = false;
    std::string startFailure;
    // The run in progress.
    SeasonResult* result = nullptr;
    bool seasonStartSeen = false;
    bool stopNow = false;
    std::uint64_t nextPressFrame = 0;
    jint pendingIndex = 0; // the inbox's message that waits for an answer, as last looked up
    // The season's contract renewals: the notice opened, the players offered a contract, the
    // offer screen's amount before the last step.
    bool contractsOffered = false;
    std::vector<jint> offeredPlayers;
    jint lastAmount = -1;
    // The match watched: whether the jump to the result was chosen.
    bool jumpChosen = false;
};

} // namespace game::headless
