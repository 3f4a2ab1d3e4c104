// Stages 4 and 5 of the session: the user's matches watched in the match view.
//
// Stage 5 comes first in the session: the career's first matches, the season's friendlies and
// then a cup tie (made level as normal time and extra time end, settleTheSessionsMatches), each
// started from the pre-match menu's first row and watched at the match view's top speed; the cup
// tie through both halves, extra time and the shoot-out, and left through the result's detail
// pages. Stage 4 is the user's next league match, reached through the days (a match of another
// competition on the way is watched as well): watched the same way, in the rain its day is given, with
// a substitution made from the pause menu in its first half, and its result read back from the
// league table. After it (and a contract renewed from the squad), the matches to the next league
// match are played unseen from the pre-match menu's second row, and the league match after that
// is watched, its radar view shown a while after the first pause, paused twice (the match goes
// on, then a substitution) and, once the substitute is on the pitch in the second half, jumped to
// the result from the pause menu, which is held and read first.
//
// Both are played with keys only, as a player plays them: left and right set the speed (the
// match runs eight ticks a frame at the top level), the left soft key opens the pause menu, the
// in-match menu's first entry goes back to the match, its squad entry swaps a starter with a
// substitute (select on each; in a match the swap is made at once and the right soft key
// leaves). A goal's replay holds the view until the right soft key turns it past the pitch.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/model/MatchRecords.h"
#include "game/season/LeagueTables.h"
#include "headless/FrontEndScript.h"
#include "headless/HostHarness.h"
#include "headless/SeasonDriver.h"
#include "runtime/Exceptions.h"
#include "tests/session/SessionStages.h"

namespace game::session {
namespace {

using profile::headless::HostHarness;

// Menu states of the matches.
constexpr jint kMatchHome = 134;
constexpr jint kMatchPreMatch = 256;
constexpr jint kMatchSquadWarning = 264;
constexpr jint kMatchResultPages = 265;
constexpr jint kMatchMenu = 0x800000;
constexpr jint kMatchMenuSquad = 0x800007;
// The in-match menu's entries: back to the match, the user's squad.
constexpr jint kMatchContinueEntry = 0;
constexpr jint kMatchSquadEntry = 2;
// The in-match menu's jump to the result (shown in the second half), and the pre-match menu's row
// that plays the match unseen.
constexpr jint kMatchJumpEntry = 1;
constexpr jint kMatchUnseenRow = 1;

// Competitions of the user's events, and the periods of a match.
constexpr jint kMatchLeague = 1;
constexpr jint kMatchCup = 2;
constexpr jint kMatchSecondPeriod = 2;
constexpr jint kMatchExtraTimeEnd = 4;
constexpr jint kMatchShootOutPeriod = 5;
// A goal record's bytes, the first the side the goal counts for.
constexpr jint kGoalRecordBytes = 6;
constexpr jint kMatchPeriodOverPhase = 9;
constexpr jint kMatchNoPausePhase = 12;
constexpr jint kMatchWinPoints = 3;
constexpr jint kMatchTopSpeed = 3;
// The match views.
constexpr jint kMatchStatisticsView = 0;
constexpr jint kMatchRadarView = 1;
constexpr jint kMatchPitchView = 2;
// The radar shown in the jumped match: frames into its first half, after its first pause; it is
// pinned once it has shown this many frames in a row (a goal's replay turns the view past it).
constexpr int kMatchRadarFrom = 150;
constexpr int kMatchRadarUntil = 200;
constexpr jint kMatchRadarShown = 8;
// Frames the pre-match menus and the pause menu of the jumped match are left untouched (read,
// and their keys free for the key map's probes), and those after which that pause menu is pinned.
constexpr int kMatchMenuHold = 24;
constexpr jint kMatchMenuHeld = 16;
// The league matches booked before the jumped match.
constexpr jint kMatchLeagueBeforeJump = 2;
// The user's matches up to the first cup tie, at most: the season's first days bring one or two
// friendlies before it.
constexpr int kMatchesToCupTie = 3;
// The user's matches after the cup tie up to the next league match, at most.
constexpr int kMatchesToLeague = 3;
// The frames of the match's loading screen before it is pinned, and the shoot-out's: the kicks
// taken and the frames after.
constexpr jint kMatchLoadingFrames = 6;
constexpr jint kMatchShootOutKicksShown = 3;
constexpr int kMatchShootOutDelay = 10;

// Frames a screen may take to answer, and a watched match at the top speed at most (a match of
// 90 minutes takes 5,500 to 7,100, one with extra time and a shoot-out up to about 9,700:
// tarnwick_match --kind=2 --watched --speed=3), so that a cup tie that goes the distance on the
// way to the session's next stage is watched to its end whatever the engine's tuning.
constexpr std::uint64_t kMatchScreenFrames = 200;
constexpr std::uint64_t kMatchFrameLimit = 16000;
// The pause of the league match: frames into its first half.
constexpr std::uint64_t kMatchPauseAfter = 300;
// The later watched match's pauses: frames into its first half of the first (the match goes on)
// and of the second (the substitution).
constexpr int kMatchFirstPauseAfter = 100;
constexpr int kMatchSecondPauseAfter = 250;
// The user's matches played from the stage's start up to a league match, at most.
constexpr int kMatchesToNextLeague = 4;
// The later match frame pinned: frames after the kick-off.
constexpr jint kMatchLaterFrames = 120;
// The squad screen's rows: the starter taken off (the last forward) and the substitute brought on
// (the first on the bench).
constexpr jint kMatchStarterOff = 10;
constexpr jint kFirstBenchPlace = 11;
constexpr jint kMatchPlayers = 18;
constexpr jint kMatchSubstituteOn = 11;

bool matchRunning(const GameStatics* const s) {
    return s->topState == core::kTopStateMatch;
}

bool inMatchMenu(const GameStatics* const s, const jint state) {
    return s->topState == core::kTopStateMenus && s->menuState == state;
}

// What the watched match showed on its way, for the stages' checks.
struct MatchSeen {
    jint competition = 0;
    bool shootOut = false;
    jint goals[2] = {0, 0};
};

// The substitution of the league match: made once, and the players it swapped.
struct Substitution {
    bool made = false;
    jint off = -1; // the players (line-up entries) of the starter taken off and of the substitute
    jint on = -1;
};

// The user's club's row of the league table: its slot, games played and points.
struct Standing {
    jint slot = -1;
    jint played = 0;
    jint points = 0;
};

Standing userStanding() {
    const GameStatics* const s = statics();
    Standing standing;
    const runtime::ShortArray* const teams = s->competitionTeams;
    for (jint k = 0; teams != nullptr && k < teams->length && standing.slot < 0; ++k) {
        standing.slot = (*teams)[k] == s->userTeam ? k : -1;
    }
    const runtime::ByteArray* const row = standing.slot >= 0 ? season::standingsRow(standing.slot) : nullptr;
    if (row != nullptr && row->length >= season::standings::kRowBytes) {
        namespace at = season::standings;
        standing.played = (*row)[at::kWins] + (*row)[at::kDraws] + (*row)[at::kLosses];
        standing.points = (*row)[at::kPoints] & 0xFF;
    }
    return standing;
}

// The player at a position of the user's line-up (0-10 on the pitch, then the bench); -1 none.
jint lineupAt(const jint position) {
    const runtime::ObjectArray* const rows = statics()->lineup;
    const auto* const row = rows != nullptr && rows->inBounds(0) ? static_cast<const runtime::ByteArray*>((*rows)[0]) : nullptr;
    return row != nullptr && row->inBounds(position) ? (*row)[position] : -1;
}

class MatchScript {
public:
    MatchScript(headless::SeasonDriver& driver, std::string& why) : harness(driver.harness()), reason(why) {}

    // Runs frames until `done` holds, at most `limit`; false, with why, when it does not.
    bool runUntil(const std::function<bool(const GameStatics*)>& done, const std::uint64_t limit,
                  const std::string& what) {
        for (std::uint64_t k = 0; k < limit && !done(statics()); ++k) {
            harness.runFrames(1);
            if (runtime::exceptionPending()) {
                return fail(what + ": an exception is pending");
            }
        }
        return done(statics()) || fail(what);
    }
    // The match sides' goals so far.
    static void keepGoals(MatchSeen& seen) {
        for (jint side = 0; side < 2; ++side) {
            if (const match::CTeam* const team = match::matchTeam(side)) {
                seen.goals[side] = team->goals;
            }
        }
    }

    // A key pressed once the screen takes keys.
    void press(const SDLKey key) { testing::FrontEndScript(harness).pressKey(key); }

    // From the pre-match menu, its first row chosen with the fire key: the match's loading and
    // its blank frame, to the match's first frame.
    bool startFixture() {
        GameStatics* const s = statics();
        if (!inMatchMenu(s, kMatchPreMatch)) {
            return fail("the match does not start from the pre-match menu");
        }
        for (int k = 0; k < 8 && s->menuSelection != 0; ++k) {
            press(SDLK_UP);
        }
        press(SDLK_RETURN);
        if (!runUntil([](const GameStatics* t) { return t->topState != core::kTopStateMenus || t->menuState != kMatchPreMatch; },
                      kMatchScreenFrames, "the pre-match menu's first row did not start the match")) {
            return false;
        }
        if (inMatchMenu(s, kMatchSquadWarning)) {
            return fail("the squad warning asks before the match");
        }
        return runUntil(matchRunning, kMatchScreenFrames, "the match's loading did not reach the match");
    }

    // The speed raised with the right key to the top level.
    bool topSpeed() {
        GameStatics* const s = statics();
        for (int k = 0; k < 2 * kMatchTopSpeed + 4 && s->matchSpeedLevel < kMatchTopSpeed; ++k) {
            press(SDLK_RIGHT);
        }
        return s->matchSpeedLevel == kMatchTopSpeed || fail("the right key did not raise the speed to the top");
    }

    // The in-match menu left by its first entry: the highlight moved up to it, then fire.
    bool continueMatch() {
        if (!chooseEntry(kMatchContinueEntry)) {
            return false;
        }
        return runUntil(matchRunning, kMatchScreenFrames, "the in-match menu's first entry did not go back to the match");
    }

    // Moves the in-match menu's highlight to the entry with the up and down keys and chooses it.
    bool chooseEntry(const jint entry) {
        GameStatics* const s = statics();
        for (int k = 0; k < 12 && s->menuSelection != entry; ++k) {
            press(s->menuSelection > entry ? SDLK_UP : SDLK_DOWN);
        }
        if (s->menuSelection != entry) {
            return fail("the in-match menu's highlight did not reach entry " + std::to_string(entry) + " (period copy " +
                        std::to_string(s->periodCopy) + ", period " + std::to_string(s->matchPeriod) + ", source " +
                        std::to_string(s->matchPeriodSource) + ")");
        }
        press(SDLK_RETURN);
        return true;
    }

    // The match watched to its result pages: the in-match menu continued at each interval,
    // `onFrame` asked before each frame of the match (it may open the pause menu: true then).
    bool watchToResult(MatchSeen& seen, const std::function<bool()>& onFrame = {}) {
        const auto wantedView = [this](const GameStatics* t) {
            if (showRadar) {
                return kMatchRadarView;
            }
            return showStatistics && t->matchPeriod == 1 && t->matchPhase == kMatchPeriodOverPhase ? kMatchStatisticsView
                                                                                                   : kMatchPitchView;
        };
        GameStatics* const s = statics();
        seen.competition = s->competitionType;
        for (std::uint64_t k = 0; k < kMatchFrameLimit; ++k) {
            if (inMatchMenu(s, kMatchResultPages)) {
                // A match played through unseen reaches its result within a frame: its last goals
                // are read here.
                keepGoals(seen);
                return true;
            }
            if (inMatchMenu(s, kMatchMenu)) {
                if (!continueMatch()) {
                    return false;
                }
                continue;
            }
            if (inMatchMenu(s, kMatchMenuSquad)) {
                // A player of the user's has to go off: the squad screen left as it stands.
                press(SDLK_F2);
                continue;
            }
            if (matchRunning(s) && (s->matchViewLock != 0 || s->matchViewMode != wantedView(s))) {
                // The right soft key turns the view: the pitch (2), the statistics (0), the radar
                // (1). A goal's replay holds the view, and the speed, until the view is turned
                // past the pitch.
                press(SDLK_F2);
                continue;
            }
            if (matchRunning(s) && onFrame && onFrame()) {
                if (aborted) {
                    return false;
                }
                continue;
            }
            harness.runFrames(1);
            if (runtime::exceptionPending()) {
                return fail("an exception is pending in the match");
            }
            if (s->topState == core::kTopStateMatch) {
                seen.shootOut = seen.shootOut || s->matchPeriod == kMatchShootOutPeriod;
                keepGoals(seen);
            }
        }
        return fail("the match did not reach its result pages in " + std::to_string(kMatchFrameLimit) +
                    " frames (top state " + std::to_string(s->topState) + ", period " +
                    std::to_string(s->matchPeriod) + ", phase " + std::to_string(s->matchPhase) + ")");
    }

    // The result's three detail pages turned with the right key, then closed with fire; the
    // day's results list left with fire; then to the home screen, settled.
    bool leaveResult() {
        GameStatics* const s = statics();
        harness.runFrames(kSettledFrames);
        press(SDLK_RIGHT);
        press(SDLK_RIGHT);
        harness.runFrames(kSettledFrames);
        if (s->screenCounter != 2) {
            return fail("the right key did not turn to the line-ups page");
        }
        press(SDLK_RETURN);
        if (!runUntil([](const GameStatics* t) { return !inMatchMenu(t, kMatchResultPages); }, kMatchScreenFrames,
                      "fire did not close the result pages")) {
            return false;
        }
        return true;
    }

    // Once in the first half of the match, once the match takes the pause: the pause menu, its
    // squad entry, the last starter marked and swapped with the first substitute, the change
    // accepted with the left soft key, and back to the match. True when it took the frame.
    bool substituteOnce(Substitution& substitution) {
        GameStatics* const s = statics();
        if (substitution.made || s->matchPeriod != 1 || s->framesInState < static_cast<jint>(kMatchPauseAfter) ||
            s->matchViewLock != 0 || s->matchPhase == kMatchNoPausePhase) {
            return false;
        }
        return substitute(substitution);
    }

    // The pause menu opened with the left soft key; false (aborted) when it did not open.
    bool pause() {
        press(SDLK_F1);
        if (!inMatchMenu(statics(), kMatchMenu)) {
            abort("the left soft key did not open the pause menu");
            return false;
        }
        return true;
    }

    // The pause menu, its squad entry, the last starter marked and swapped with the first
    // substitute, the squad left with the right soft key, and back to the match.
    bool substitute(Substitution& substitution) {
        GameStatics* const s = statics();
        substitution.made = true;
        substitution.off = lineupAt(kMatchStarterOff);
        substitution.on = lineupAt(kMatchSubstituteOn);
        if (!pause()) {
            return true;
        }
        if (!chooseEntry(kMatchSquadEntry) ||
            !runUntil([](const GameStatics* t) { return inMatchMenu(t, kMatchMenuSquad); }, kMatchScreenFrames,
                      "the pause menu's squad entry did not open the squad")) {
            return abort();
        }
        for (int k = 0; k < kMatchStarterOff + 2 && s->selectedRow != kMatchStarterOff; ++k) {
            press(SDLK_DOWN);
        }
        press(SDLK_RETURN);
        if (s->squadMarkedRow != kMatchStarterOff) {
            return abort("select did not mark the starter");
        }
        press(SDLK_DOWN);
        press(SDLK_RETURN);
        if (s->squadMarkedRow != -1) {
            return abort("select on the substitute did not swap him in");
        }
        harness.runFrames(kSettledFrames);
        // In a match the swap is made at once (the line-up's kick-off order keeps the starter):
        // the screen is left with the right soft key.
        press(SDLK_F2);
        if (!runUntil([](const GameStatics* t) { return inMatchMenu(t, kMatchMenu); }, kMatchScreenFrames,
                      "the right soft key did not leave the squad")) {
            return abort();
        }
        return continueMatch() || abort();
    }

    // A two-button question over the screen answered with its first button, YES: the highlight
    // moved to it with the left key, then fire, until `open` no longer holds.
    bool answerYes(const std::function<bool(const GameStatics*)>& open, const std::string& what) {
        GameStatics* const s = statics();
        for (std::uint64_t k = 0; k < kMatchScreenFrames && open(s); ++k) {
            press(s->menuChoice == 0 ? SDLK_RETURN : SDLK_LEFT);
        }
        return !open(s) || fail(what);
    }

    // From the pre-match menu, its second row chosen and its question answered yes: the match is
    // played through unseen to its result pages, which come within the frames a screen takes.
    bool playUnseen(MatchSeen& seen) {
        GameStatics* const s = statics();
        if (!inMatchMenu(s, kMatchPreMatch)) {
            return fail("the unseen match does not start from the pre-match menu");
        }
        for (int k = 0; k < 8 && s->menuSelection != kMatchUnseenRow; ++k) {
            press(s->menuSelection < kMatchUnseenRow ? SDLK_DOWN : SDLK_UP);
        }
        press(SDLK_RETURN);
        if (!runUntil([](const GameStatics* t) { return t->secondPopupActive != 0; }, kMatchScreenFrames,
                      "the pre-match menu's second row asked no question") ||
            !answerYes([](const GameStatics* t) { return inMatchMenu(t, kMatchPreMatch) && t->secondPopupActive != 0; },
                       "the pre-match question's yes was not taken")) {
            return false;
        }
        seen.competition = s->competitionType;
        return resultWithin(seen, "the match played unseen did not reach its result pages at once");
    }

    // Frames run to the result pages, at most those a screen takes, the goals kept as they go.
    bool resultWithin(MatchSeen& seen, const std::string& what) {
        GameStatics* const s = statics();
        for (std::uint64_t k = 0; k < kMatchScreenFrames && !inMatchMenu(s, kMatchResultPages); ++k) {
            if (inMatchMenu(s, kMatchSquadWarning)) {
                return fail("the squad warning asks before the match");
            }
            harness.runFrames(1);
            keepGoals(seen);
        }
        return inMatchMenu(s, kMatchResultPages) || fail(what);
    }

    // The pause menu's "jump to the result" (second half only), read, chosen and its question
    // answered yes: back in the match, which is played through unseen.
    bool jumpToResult() {
        if (!pause()) {
            return true;
        }
        harness.runFrames(kMatchMenuHold);
        if (!chooseEntry(kMatchJumpEntry) ||
            !runUntil([](const GameStatics* t) { return t->noticeActive != 0; }, kMatchScreenFrames,
                      "the pause menu's jump to the result asked no question") ||
            !answerYes([](const GameStatics* t) { return inMatchMenu(t, kMatchMenu) && t->noticeActive != 0; },
                       "the jump's question did not take yes") ||
            !runUntil(matchRunning, kMatchScreenFrames, "the jump to the result did not go back to the match")) {
            return abort();
        }
        return true;
    }

    // The substitute holds the starter's place in the line-up, the starter is on the bench, and
    // the match counted the change.
    bool checkSubstitution(const Substitution& substitution) {
        if (!substitution.made) {
            return fail("the league match was never paused for the substitution");
        }
        const runtime::ByteArray* const made = statics()->substitutionsMade;
        const jint changes = made != nullptr && made->inBounds(0) ? (*made)[0] : 0;
        if (lineupAt(kMatchStarterOff) != substitution.on || lineupAt(kMatchSubstituteOn) != substitution.off ||
            changes < 1) {
            return fail("the substitution did not take effect (line-up places " +
                        std::to_string(lineupAt(kMatchStarterOff)) + " and " +
                        std::to_string(lineupAt(kMatchSubstituteOn)) + ", " + std::to_string(changes) +
                        " changes counted)");
        }
        return true;
    }

    bool abort(const std::string& what = {}) {
        if (!what.empty()) {
            fail(what);
        }
        aborted = true;
        return true;
    }

    bool fail(const std::string& what) {
        reason = what + " (menu state " + std::to_string(statics()->menuState) + ")";
        return false;
    }

    HostHarness& harness;
    // The statistics view shown at the end of the first half; the radar shown while set.
    bool showStatistics = false;
    bool showRadar = false;
    // A step the frame's hook took went wrong (why says what).
    bool aborted = false;

private:
    std::string& reason;
};

// The days played (the driver's player) to the home screen, settled with nothing open over it.
bool toSettledHome(headless::SeasonDriver& driver, std::string& why) {
    return playDaysUntil(
        driver,
        [] {
            const GameStatics* const s = statics();
            return inMenu(s, kMatchHome) && s->popupActive == 0 && s->noticeActive == 0;
        },
        why);
}

// The league match's result booked in the table: one game more, and the points the score gives.
bool checkBooked(MatchScript& script, const Standing& before, const MatchSeen& seen) {
    const Standing after = userStanding();
    const jint user = seen.goals[0];
    const jint other = seen.goals[1];
    const jint points = user > other ? kMatchWinPoints : user == other ? 1 : 0;
    if (after.slot != before.slot || after.played != before.played + 1 || after.points != before.points + points) {
        return script.fail("the league table did not book " + std::to_string(user) + "-" + std::to_string(other) +
                           ": played " + std::to_string(before.played) + " to " + std::to_string(after.played) +
                           ", points " + std::to_string(before.points) + " to " + std::to_string(after.points));
    }
    return true;
}

// The days played (the driver's player) to the pre-match menu of the user's next match, unless
// the stage starts there; then the menu's first frames (`hold` of them).
bool toPreMatchMenu(headless::SeasonDriver& driver, std::string& why, const int hold = kSettledFrames) {
    if (!inMenu(statics(), kMatchPreMatch, 0) &&
        !playDaysUntil(driver, [] { return statics()->menuState == kMatchPreMatch; }, why)) {
        return false;
    }
    driver.harness().runFrames(hold);
    return true;
}

// The matches up to the user's next league match, each started from its pre-match menu by
// `play`; the league match's result is then checked booked in the table. True once it is.
bool toBookedLeagueMatch(headless::SeasonDriver& driver, std::string& why, const int matches,
                         const std::function<bool(MatchScript&, bool league, MatchSeen&)>& play,
                         const int preMatchHold = kSettledFrames) {
    MatchScript script(driver, why);
    for (int match = 0; match < matches; ++match) {
        if (!toPreMatchMenu(driver, why, preMatchHold)) {
            return false;
        }
        const bool league = statics()->competitionType == kMatchLeague;
        const Standing before = league ? userStanding() : Standing{};
        if (league && before.slot < 0) {
            return script.fail("the user's club has no row in the league table");
        }
        MatchSeen seen;
        if (!play(script, league, seen) || !script.leaveResult() || (league && !checkBooked(script, before, seen)) ||
            !toSettledHome(driver, why)) {
            return false;
        }
        if (league) {
            return true;
        }
    }
    return script.fail("no league match among the next " + std::to_string(matches) + " matches");
}

} // namespace

void settleTheSessionsMatches() {
    levelTheCupTie();
    GameStatics* const s = statics();
    // The first league match is played in the rain: its day's weather, which the match takes its
    // pitch from, is made wet while its pre-match menu shows.
    if (inMatchMenu(s, kMatchPreMatch) && s->competitionType == kMatchLeague && s->matchWeather != core::kRainDay &&
        userStanding().played == 0) {
        s->matchWeather = core::kRainDay;
    }
}

void levelTheCupTie() {
    GameStatics* const s = statics();
    const bool periodOver = s->topState == core::kTopStateMatch && s->competitionType == kMatchCup &&
                            s->matchPhase == kMatchPeriodOverPhase && s->phaseStep == 0 &&
                            (s->matchPeriod == kMatchSecondPeriod || s->matchPeriod == kMatchExtraTimeEnd);
    match::CTeam* const sides[2] = {match::matchTeam(0), match::matchTeam(1)};
    if (!periodOver || sides[0] == nullptr || sides[1] == nullptr || s->goalRecords == nullptr) {
        return;
    }
    while (sides[0]->goals != sides[1]->goals) {
        const jint ahead = sides[0]->goals > sides[1]->goals ? 0 : 1;
        // The leading side's latest goal record goes, the later ones moving up in its place.
        runtime::ByteArray* const records = s->goalRecords;
        jint last = -1;
        for (jint n = 0; n < s->goalCount && (n + 1) * kGoalRecordBytes <= records->length; ++n) {
            last = (*records)[n * kGoalRecordBytes] == ahead ? n : last;
        }
        if (last < 0) {
            return;
        }
        for (jint at = last * kGoalRecordBytes; at + kGoalRecordBytes < s->goalCount * kGoalRecordBytes; ++at) {
            (*records)[at] = (*records)[at + kGoalRecordBytes];
        }
        s->goalCount -= 1;
        sides[ahead]->goals -= 1;
    }
    match::showGoalsAsEvents();
}

bool playCupTie(headless::SeasonDriver& driver, std::string& why) {
    MatchScript script(driver, why);
    for (int match = 0; match < kMatchesToCupTie; ++match) {
        if (!toPreMatchMenu(driver, why)) {
            return false;
        }
        const bool cupTie = statics()->competitionType == kMatchCup;
        MatchSeen seen;
        script.showStatistics = cupTie;
        if (!script.startFixture() || !script.topSpeed() || !script.watchToResult(seen)) {
            return false;
        }
        if (cupTie && (!seen.shootOut || seen.goals[0] == seen.goals[1])) {
            return script.fail("the cup tie was not decided by a shoot-out (" + std::to_string(seen.goals[0]) + "-" +
                               std::to_string(seen.goals[1]) + ")");
        }
        if (!script.leaveResult() || !toSettledHome(driver, why)) {
            return false;
        }
        if (cupTie) {
            return true;
        }
    }
    return script.fail("no cup tie among the career's first " + std::to_string(kMatchesToCupTie) + " matches");
}

bool playLeagueMatch(headless::SeasonDriver& driver, std::string& why) {
    return toBookedLeagueMatch(driver, why, kMatchesToLeague, [](MatchScript& script, const bool league, MatchSeen& seen) {
        Substitution substitution;
        std::function<bool()> onFrame;
        bool rained = false;
        if (league) {
            onFrame = [&script, &substitution, &rained] {
                rained = rained || statics()->pitchCondition == core::kRainPitch;
                return script.substituteOnce(substitution);
            };
        }
        if (!script.startFixture() || !script.topSpeed() || !script.watchToResult(seen, onFrame)) {
            return false;
        }
        // The session's golden of a match in the rain needs a wet day: another seed otherwise.
        if (league && !rained) {
            return script.fail("the league match was not played in the rain");
        }
        return !league || script.checkSubstitution(substitution);
    });
}

bool substituteCameOn() {
    const match::CTeam* const team = match::matchTeam(0);
    for (jint place = kFirstBenchPlace; team != nullptr && place < kMatchPlayers; ++place) {
        const match::CPlayer* const player = match::teamPlayer(team, place);
        if (player != nullptr && player->takenOff != 0) {
            return true;
        }
    }
    return false;
}


bool playUnseenMatch(headless::SeasonDriver& driver, std::string& why) {
    return toBookedLeagueMatch(driver, why, kMatchesToNextLeague,
                               [](MatchScript& script, bool, MatchSeen& seen) { return script.playUnseen(seen); });
}

bool playJumpedMatch(headless::SeasonDriver& driver, std::string& why) {
    return toBookedLeagueMatch(driver, why, kMatchesToNextLeague, [](MatchScript& script, const bool league, MatchSeen& seen) {
        if (!league) {
            return script.playUnseen(seen);
        }
        // The match's frames, its pauses taken and the substitution of the second.
        int frames = 0;
        int pauses = 0;
        Substitution substitution;
        std::uint64_t jumpedAt = 0;
        const std::function<bool()> onFrame = [&] {
            const GameStatics* const s = statics();
            ++frames;
            script.showRadar = pauses == 1 && s->matchPeriod == 1 && frames >= kMatchRadarFrom && frames < kMatchRadarUntil;
            if (jumpedAt != 0 || s->matchViewLock != 0 || s->matchPhase == kMatchNoPausePhase) {
                return false;
            }
            if (pauses == 0 && s->matchPeriod == 1 && frames >= kMatchFirstPauseAfter) {
                ++pauses;
                return !script.pause() || script.continueMatch() || script.abort();
            }
            if (pauses == 1 && s->matchPeriod == 1 && frames >= kMatchSecondPauseAfter) {
                ++pauses;
                return script.substitute(substitution);
            }
            if (pauses == 2 && s->matchPeriod == kMatchSecondPeriod && substituteCameOn()) {
                ++pauses;
                jumpedAt = script.harness.framesRun();
                return script.jumpToResult();
            }
            return false;
        };
        if (!script.startFixture() || !script.topSpeed() || !script.watchToResult(seen, onFrame)) {
            return false;
        }
        if (pauses < 2 || !script.checkSubstitution(substitution)) {
            return pauses >= 2 || script.fail("the match was paused " + std::to_string(pauses) + " times in " +
                                              std::to_string(frames) + " frames, not twice");
        }
        if (jumpedAt == 0) {
            return script.fail("the substitution of the second pause never reached the pitch in the second half");
        }
        if (script.harness.framesRun() - jumpedAt > kMatchScreenFrames + kMatchMenuHold) {
            return script.fail("the match jumped to the result took " +
                               std::to_string(script.harness.framesRun() - jumpedAt) + " frames");
        }
        return true;
    }, kMatchMenuHold);
}

std::vector<Checkpoint> matchCheckpoints() {
    const auto cupTie = [](const GameStatics* s) { return s->competitionType == kMatchCup; };
    const auto league = [](const GameStatics* s) { return s->competitionType == kMatchLeague; };
    return {
        {5, "session/match_loading.png",
         [cupTie](const GameStatics* s) {
             return cupTie(s) && s->topState == core::kTopStateMatchStart && s->framesInState >= kMatchLoadingFrames;
         }},
        {5, "session/kick_off.png",
         [cupTie](const GameStatics* s) { return cupTie(s) && matchRunning(s) && s->framesInState >= 1; }},
        {5, "session/match_play.png",
         [cupTie](const GameStatics* s) {
             return cupTie(s) && matchRunning(s) && s->framesInState >= kMatchLaterFrames &&
                    s->matchViewMode == kMatchPitchView && s->matchViewLock == 0;
         }},
        {5, "session/half_time_statistics.png",
         [cupTie](const GameStatics* s) {
             return cupTie(s) && matchRunning(s) && s->matchViewMode == kMatchStatisticsView && s->matchPeriod == 1;
         },
         1},
        {5, "session/shoot_out.png",
         [cupTie](const GameStatics* s) {
             return cupTie(s) && matchRunning(s) && s->matchPeriod == kMatchShootOutPeriod &&
                    s->shootoutKicks >= kMatchShootOutKicksShown && s->matchViewMode == kMatchPitchView;
         },
         kMatchShootOutDelay},
        {5, "session/result_statistics.png",
         [cupTie](const GameStatics* s) { return cupTie(s) && inMenu(s, kMatchResultPages) && s->screenCounter == 0; }},
        {5, "session/result_events.png",
         [cupTie](const GameStatics* s) { return cupTie(s) && inMenu(s, kMatchResultPages, 0) && s->screenCounter == 1; },
         1},
        {5, "session/result_lineups.png",
         [cupTie](const GameStatics* s) { return cupTie(s) && inMenu(s, kMatchResultPages, 0) && s->screenCounter == 2; },
         1},
        {4, "session/rain_match.png",
         [league](const GameStatics* s) {
             return league(s) && matchRunning(s) && s->pitchCondition == core::kRainPitch &&
                    s->framesInState >= kMatchLaterFrames && s->matchViewMode == kMatchPitchView &&
                    s->matchViewLock == 0;
         }},
        {4, "session/pause_menu.png",
         [league](const GameStatics* s) { return league(s) && inMenu(s, kMatchMenu) && s->matchPeriod == 1; }},
        // The jumped match: its radar, shown a while in the first half, and the pause menu of its
        // second half, which offers the jump to the result.
        {4, "session/radar_view.png",
         [league, shown = jint{0}](const GameStatics* s) mutable {
             const bool radar = league(s) && matchRunning(s) && s->matchViewMode == kMatchRadarView &&
                                s->matchViewLock == 0 && userStanding().played == kMatchLeagueBeforeJump;
             shown = radar ? shown + 1 : 0;
             return shown >= kMatchRadarShown;
         }},
        {4, "session/pause_menu_second_half.png",
         [league](const GameStatics* s) {
             return league(s) && inMenu(s, kMatchMenu, kMatchMenuHeld) && s->matchPeriod == kMatchSecondPeriod &&
                    userStanding().played == kMatchLeagueBeforeJump;
         }},
        {4, "session/substitution.png",
         [league](const GameStatics* s) {
             return league(s) && inMenu(s, kMatchMenuSquad, 0) && s->squadMarkedRow == kMatchStarterOff;
         },
         1},
    };
}

} // namespace game::session
