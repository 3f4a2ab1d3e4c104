// The headless season driver (see SeasonDriver.h).
#include "headless/SeasonDriver.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/core/services/MenuStateServices.h"
#include "game/framework/MatchFrame.h"
#include "game/match/CPlayer.h"
#include "game/match/view/FrameRecorder.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/InformationScreenRoutines.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/screens/info/inbox/OfferScreens.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/MatchResults.h"
#include "game/season/SeasonLookups.h"
#include "headless/ClubLedger.h"
#include "headless/Fnv1a.h"
#include "headless/FrontEndScript.h"
#include "headless/HeadlessMatch.h"
#include "headless/StressMode.h"
#include "headless/TemporaryRoot.h"
#include "platform/Windows.h"
#include "profile/Graphics.h"
#include "runtime/Application.h"
#include "runtime/Random.h"

namespace game::headless {

namespace {

// Menu states the scripted player knows.
constexpr jint kStatistics = 69;
constexpr jint kTurnover = 66;
constexpr jint kReport = 67;
constexpr jint kStartOfPlay = 68;
constexpr jint kMessages = 133;
constexpr jint kHome = 134;
constexpr jint kAdvance = 136;
constexpr jint kResults = 137;
constexpr jint kInbox = 1030;
constexpr jint kGameOver = 71;
constexpr jint kPreMatch = 256;
constexpr jint kSquadWarning = 264;
constexpr jint kMatchResult = 265;
constexpr jint kInMatchMenu = 0x800000;
constexpr jint kInMatchSquad = 0x800007;
constexpr jint kContractList = 72;
constexpr jint kContractOffer = 73;
constexpr jint kOfferResult = 74;
// The answer kind of the contract notice, whose first answer opens the contract list.
constexpr jint kContractNotice = 22;
// A job offer (answer kind 20) that comes with the board's dismissal (decision 3 in byte 4 of
// the message): turned down, it ends the career.
constexpr jint kJobOffer = 20;
constexpr jint kDecisionByte = 4;
constexpr jint kDismissedWithOffer = 3;
constexpr jint kMonthsPerYear = 12;
constexpr jint kGenerousPercent = 125;
constexpr jint kPercent = 100;

// The turnover's steps 0..11 have all run once its counter has passed the last.
constexpr jint kTurnoverDone = 12;
// The season's months from July (0); the calendar year turns with January (6).
constexpr jint kJanuary = 6;
// A key goes down in one frame and up in the next; the next key waits for the frame after.
constexpr std::uint64_t kPressFrames = 2;
// Frames of the start-up loading up to the first-run question, at most.
constexpr std::uint64_t kBootFrameLimit = 200;
// Frames a screen may stay as it is, the script's keys notwithstanding, before the run fails.
constexpr std::uint64_t kStuckFrames = 400;

// The home screen's first-season guide: the entry each step leads to and the flag bits of an
// entry (its notice waiting; the special notice of entry 1).
constexpr jint kGuideSteps = 9;
constexpr jint kNoticeWaiting = 2;
constexpr jint kSpecialNotice = 8;
constexpr jint kContinueEntry = 1;
// The screens the guide opens, each left with the right soft key.
constexpr jint kGuideScreens[] = {512, 2055, 1037, 520, 8192, 8200, 16384};

// A side of a match settled by the player's dice scores below this.
constexpr jint kMostGoals = 4;
// The pre-match menu's row that plays the fixture through unseen, the start question's yes, and
// the squad warning's automatic line-up (the third button of the tired players' warning).
constexpr jint kUnseenRow = 1;
// The watched match: its first row, its top speed and pitch view, the pause menu's entries (the
// first goes back to the match, the second jumps to the result), and its second half.
constexpr jint kWatchedRow = 0;
constexpr jint kTopSpeed = 3;
constexpr jint kPitchView = 2;
constexpr jint kBackToMatchEntry = 0;
constexpr jint kJumpEntry = 1;
constexpr jint kSecondHalf = 2;
constexpr jint kNoPausePhase = 12;
// Frames of the second half before the pause (the half's kick-off settled).
constexpr jint kPauseAfter = 100;
constexpr jint kYes = 0;
constexpr jint kAutoLineup = 1;
constexpr jint kTiredAutoLineup = 2;
constexpr jint kTiredWarning = 2;
// The single matches that must have a winner: the national cup before its first two-legged step,
// the country pair's match and the continental final.
constexpr jint kNationalCupType = 2;
constexpr jint kContinentalType = 3;
constexpr jint kPairType = 4;
constexpr jint kFirstTieStep = 3;
constexpr jint kContinentalFinal = 12;

// The top-level states of a match the player started: its start-up, the blank frame, the match
// and the loading stage after it.
bool playingMatch(const jint topState) {
    return topState == core::kTopStateMatchStart || topState == core::kTopStateBlank ||
           topState == core::kTopStateMatch || topState == core::kTopStateSecondLoading;
}

} // namespace

// The information screens as the game has them, each transfer checked to conserve the clubs'
// money (but for the fees paid to or by no club) and to misplace no one, and each booking of the
// user's match noted, its score first settled by the player's dice.
class TransferLedger final : public info::InformationScreenRoutines {
public:
    void recordMatchResult() override {
        if (bookings != nullptr && settleByDice) {
            settleScore();
        }
        InformationScreenRoutines::recordMatchResult();
        if (bookings == nullptr) {
            return;
        }
        const GameStatics* const s = statics();
        Booking booking;
        booking.day = *day + 1;
        booking.competition = s->competitionType;
        booking.step = s->playedStep;
        booking.userTeam = s->userTeam;
        const runtime::ShortArray* const teams = s->competitionTeams;
        booking.opponent =
            teams != nullptr && teams->inBounds(s->userOpponentSlot) ? (*teams)[s->userOpponentSlot] : -1;
        booking.userAtHome = s->userAtHome != 0;
        booking.userGoals = season::matchSideGoals(0);
        booking.opponentGoals = season::matchSideGoals(1);
        booking.result = s->competitionValueA;
        booking.streaks[0] = s->winStreak;
        booking.streaks[1] = s->unbeatenStreak;
        booking.streaks[2] = s->lossStreak;
        booking.streaks[3] = s->winlessStreak;
        bookings->push_back(booking);
    }
    // Where the bookings of a run go, and the days the run has ended so far; null: not noted.
    std::vector<Booking>* bookings = nullptr;
    const std::uint64_t* day = nullptr;
    // The player's own dice for the score of a match settled unseen (the game's generator is
    // left alone): each side scores 0 to 3. Only with SeasonOptions::settleByDice.
    std::uint64_t scoreState = 0;
    bool settleByDice = false;

private:
    jint nextGoals() {
        scoreState = scoreState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<jint>((scoreState >> 33) % kMostGoals);
    }
    // A match settled unseen was never played: the player gives its two match sides a score. A
    // single match that must have a winner (a national cup's pairing round, the country pair's
    // match, the continental final) goes to extra time and penalties when level: the side his dice
    // pick scores once more.
    void settleScore() {
        const GameStatics* const s = statics();
        const runtime::ObjectArray* const teams = s->matchTeams;
        if (teams == nullptr || !teams->inBounds(1) || (*teams)[0] == nullptr || (*teams)[1] == nullptr) {
            return;
        }
        const std::array<match::CTeam*, 2> sides = {static_cast<match::CTeam*>((*teams)[0]),
                                                    static_cast<match::CTeam*>((*teams)[1])};
        sides[0]->goals = nextGoals();
        sides[1]->goals = nextGoals();
        const bool singleDecider =
            (s->competitionType == kNationalCupType && s->playedStep < kFirstTieStep) ||
            s->competitionType == kPairType ||
            (s->competitionType == kContinentalType && s->playedStep == kContinentalFinal);
        if (singleDecider && sides[0]->goals == sides[1]->goals) {
            sides[static_cast<std::size_t>(nextGoals() % 2)]->goals += 1;
        }
    }

public:
    jint transferPlayer(const jint player, const jint from, const jint to, const jint kind, const jint fee,
                        const jint wage, const jint years) override {
        const headless::ClubLedger before = headless::ClubLedger::read();
        const std::vector<std::string> misplacedBefore = headless::ClubLedger::misplacedPlayers();
        const jint done = InformationScreenRoutines::transferPlayer(player, from, to, kind, fee, wage, years);
        if (done != -1) {
            return done;
        }
        ++transfers;
        const bool seller = !club::isNoClub(from);
        const bool buyer = !club::isNoClub(to);
        const std::int64_t outside = !seller && buyer ? (to == statics()->userTeam ? fee : 12LL * wage) : 0;
        const std::int64_t lost = before.money - headless::ClubLedger::read().money;
        if (lost - outside > 10 || lost - outside < -10) {
            faults.push_back("transfer of " + std::to_string(player) + " from " + std::to_string(from) +
                             " to " + std::to_string(to) + " changed the money by " + std::to_string(-lost));
        }
        for (const std::string& problem : headless::ClubLedger::misplacedPlayers()) {
            if (std::find(misplacedBefore.begin(), misplacedBefore.end(), problem) == misplacedBefore.end()) {
                faults.push_back(problem);
            }
        }
        return done;
    }
    std::uint64_t transfers = 0;
    std::vector<std::string> faults;

private:
    runtime::ScopedService<core::InformationScreenServices> scope{&core::installInformationScreenServices,
                                                                  *this};
};

std::uint64_t fnv1a64(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = testing_support::kFnv1aOffset;
    for (const std::uint8_t b : bytes) {
        hash = testing_support::fnv1aByte(hash, b);
    }
    return hash;
}

std::uint64_t savedStateHash() {
    return fnv1a64(resources::savedGameBytes());
}

std::string formatDay(const DayRecord& day) {
    char line[128];
    std::snprintf(line, sizeof line,
                  "day %" PRIu64 " %d-%02d-%d state %d hash %016" PRIx64 " event %d result %d", day.day,
                  day.year, day.month, day.matchDay, day.state, day.hash, day.competition, day.result);
    return line;
}

std::string describeStop(const SeasonResult& result) {
    switch (result.stop) {
    case SeasonStop::NextSeason:
        return "next season";
    case SeasonStop::DayLimit:
        return "day limit";
    case SeasonStop::Requested:
        return "stopped as asked";
    case SeasonStop::SeasonEnd:
        return "season end";
    case SeasonStop::CareerOver:
        return "career over";
    case SeasonStop::Failure:
        break;
    }
    return "failure: " + result.failure;
}

SeasonDriver::SeasonDriver(const SeasonOptions& runOptions)
    : options(runOptions), ledger(std::make_unique<TransferLedger>()) {
    if (options.programsFolder.empty()) {
        root = std::make_unique<testing_support::TemporaryRoot>();
        folder = root->path();
    } else {
        std::error_code error;
        folder = std::filesystem::absolute(options.programsFolder, error);
        setenv("TARNWICK_ROOT", folder.c_str(), 1);
    }
    folderLock = std::make_unique<platform::SystemWindows>();
    std::string lockProblem;
    const std::filesystem::path gameFolder = folder / "Brenvale" / "Tarnwick";
    switch (folderLock->claimSingleInstance(gameFolder.string(), lockProblem)) {
    case platform::InstanceClaim::Claimed:
        break;
    case platform::InstanceClaim::OtherCopyRunning:
        startFailure = "another copy of the game plays in " + gameFolder.string();
        return;
    case platform::InstanceClaim::Unavailable:
        startFailure = lockProblem;
        return;
    }
    // The game's generator is seeded from the clock when the game's statics are set up.
    host.clock.now = options.seed;
    const testing_support::StressMode paused(false);
    const std::filesystem::path sample =
        options.sampleRoot.empty() ? std::filesystem::path(TARNWICK_SAMPLE_ROOT) : options.sampleRoot;
    // A season is played unseen: its frames are not copied to the window.
    host.showScreen(false);
    started = headless::startOnLinkedSample(host, folder, sample);
    if (!started) {
        startFailure = "the game did not start";
    }
}

SeasonDriver::~SeasonDriver() {
    host.beforeEachFrame({});
    host.host().closeApplication();
    runtime::Application::setStaticSetUp({});
}

bool SeasonDriver::bootToMainMenu(headless::FrontEndScript& player) {
    if (!started) {
        return false;
    }
    if (!headless::runToQuestionOrTitle(host, kBootFrameLimit)) {
        startFailure = "the loading did not reach the first-run question or the title";
        return false;
    }
    if (!player.runToMainMenu() || !player.openCareerPopup()) {
        startFailure = player.failure();
        return false;
    }
    return true;
}

bool SeasonDriver::startCareer() {
    if (careerStarted) {
        return true;
    }
    const testing_support::StressMode paused(false);
    headless::FrontEndScript player(host);
    if (!bootToMainMenu(player)) {
        return false;
    }
    // The pop-up's first button: a new career, through the new-career menu to its loading.
    if (!player.newCareer(options.team) || !player.loadCareer() || !player.startSeasonFromReport()) {
        startFailure = player.failure();
        return false;
    }
    careerStarted = true;
    return true;
}

bool SeasonDriver::continueCareer() {
    const testing_support::StressMode paused(false);
    headless::FrontEndScript player(host);
    if (careerStarted || !bootToMainMenu(player)) {
        return false;
    }
    // The pop-up's second button: the saved career, loaded in steps up to its day advance.
    player.tapSecondPopupButton();
    if (!player.runUntilState(kAdvance)) {
        startFailure = "continuing the saved career did not reach the day advance (menu state " +
                       std::to_string(statics()->menuState) + ")";
        return false;
    }
    careerStarted = true;
    return true;
}

void SeasonDriver::fail(std::string why) {
    if (!stopNow) {
        result->stop = SeasonStop::Failure;
        result->failure = std::move(why);
        stopNow = true;
    }
}

void SeasonDriver::press(const std::uint64_t frame, const SDLKey key) {
    if (frame >= nextPressFrame) {
        host.key(frame, key);
        nextPressFrame = frame + kPressFrames;
    }
}

void SeasonDriver::chooseInput(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (options.framesUnread) {
        setFramesUnread(true);
    }
    // Nobody reads the frames of a match's load and play when the frames go unread: they run
    // unpainted, as a headless match runs them, with the light recording (the records' words only
    // a painter reads are left out). The match he watches is loaded and played painted.
    const bool unpainted = options.framesUnread && !watchingMatch();
    framework::setMatchFramesUnpainted(unpainted);
    match::setFramePaintingSkipped(unpainted);
    // A match under way takes no keys but those of the one he watches: it is played through to
    // its result.
    if (s->topState != core::kTopStateMenus) {
        if (s->topState == core::kTopStateMatch && watchingMatch()) {
            watchMatch(frame);
        }
        return;
    }
    switch (s->menuState) {
    case kAdvance:
        if (options.keysOnly) {
            return;
        }
        if (options.settleByDice && !seasonStartSeen) {
            // The player's choice: the days follow one another and his matches are settled
            // unseen, the game booking them without a match.
            seasonStartSeen = true;
            s->autoAdvance = 1;
            s->advanceUntilEvent = 1;
        } else if (!options.settleByDice && s->screenCounter == 0) {
            // The player's standing choice: each day runs on to the next event (a day of his
            // match stops at its messages all the same).
            s->advanceUntilEvent = 1;
        }
        return;
    case kPreMatch:
        if (options.keysOnly || options.settleByDice) {
            fail("the script does not know menu state " + std::to_string(s->menuState));
            return;
        }
        answerPreMatch(frame);
        return;
    case kSquadWarning: {
        // The line-up chosen for him: the warning's automatic pick.
        const jint pick = s->squadWarningKind == kTiredWarning ? kTiredAutoLineup : kAutoLineup;
        press(frame, s->menuChoice == pick ? SDLK_RETURN : s->menuChoice < pick ? SDLK_RIGHT : SDLK_LEFT);
        return;
    }
    case kInMatchMenu:
        answerInMatchMenu(frame);
        return;
    case kInMatchSquad:
        // A player of his has to go off in the match he watches: the squad left as it stands.
        press(frame, SDLK_F2);
        return;
    case kMessages:
    case kInbox:
        answerInbox(frame);
        return;
    case kHome:
        answerHomeScreen(frame);
        return;
    case kContractList:
        answerContractList(frame);
        return;
    case kContractOffer:
        answerContractOffer(frame);
        return;
    case kOfferResult:
        press(frame, SDLK_F2);
        return;
    case kMatchResult:
    case kResults:
    case kStatistics:
    case kReport:
        press(frame, SDLK_RETURN);
        return;
    case kTurnover:
        if (s->screenCounter >= kTurnoverDone) {
            press(frame, SDLK_RETURN);
        }
        return;
    case kStartOfPlay:
        return;
    default:
        if (std::find(std::begin(kGuideScreens), std::end(kGuideScreens), s->menuState) !=
            std::end(kGuideScreens)) {
            press(frame, SDLK_F2);
            return;
        }
        fail("the script does not know menu state " + std::to_string(s->menuState));
        return;
    }
}

// The pre-match menu as a player who does not watch his matches: the second row, "play it
// unseen", chosen and its question answered yes; the game then plays the match through with its
// engine to the result pages.
// The matches he watches start from the first row.
void SeasonDriver::answerPreMatch(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (s->secondPopupActive != 0) {
        press(frame, s->menuChoice == kYes ? SDLK_RETURN : SDLK_LEFT);
        return;
    }
    jumpChosen = false;
    const jint row = watchingMatch() ? kWatchedRow : kUnseenRow;
    if (s->menuSelection != row) {
        press(frame, s->menuSelection < row ? SDLK_DOWN : SDLK_UP);
        return;
    }
    // The row acts once its delay after the press has run out; another press would start it again.
    if (s->hubDelay < 0) {
        press(frame, SDLK_RETURN);
    }
}

// The user's next match (the one not booked yet) is one he watches, or the one he jumps.
bool SeasonDriver::watchingMatch() const {
    if (result == nullptr) {
        return false;
    }
    const auto next = static_cast<jint>(result->bookings.size());
    return next == options.watchedMatch || next == options.jumpedMatch;
}

bool SeasonDriver::jumpingMatch() const {
    return result != nullptr && static_cast<jint>(result->bookings.size()) == options.jumpedMatch;
}

// The watched match at the top speed on the pitch view (a goal's replay holds the view, and the
// speed, until the view is turned past the pitch: the right soft key turns it); in the match he
// jumps, the pause menu opened with the left soft key once the second half runs.
void SeasonDriver::watchMatch(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (s->matchViewLock != 0 || s->matchViewMode != kPitchView) {
        press(frame, SDLK_F2);
    } else if (s->matchSpeedLevel < kTopSpeed) {
        press(frame, SDLK_RIGHT);
    } else if (jumpingMatch() && !jumpChosen && s->matchPeriod == kSecondHalf &&
               s->framesInState >= kPauseAfter && s->matchPhase != kNoPausePhase) {
        press(frame, SDLK_F1);
    }
}

// The in-match menu: left by its first entry, back to the match (a screen the match opens, a
// substitution, too); in the match he jumps, its second entry taken once and its question
// answered yes.
void SeasonDriver::answerInMatchMenu(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (s->noticeActive != 0) {
        press(frame, s->menuChoice == kYes ? SDLK_RETURN : SDLK_LEFT);
        return;
    }
    const bool jump = jumpingMatch() && !jumpChosen && s->matchPeriod == kSecondHalf;
    const jint entry = jump ? kJumpEntry : kBackToMatchEntry;
    if (s->menuSelection != entry) {
        press(frame, s->menuSelection < entry ? SDLK_DOWN : SDLK_UP);
        return;
    }
    // The entry acts once its delay after the press has run out; another press would start it again.
    if (s->hubDelay >= 0) {
        return;
    }
    if (frame >= nextPressFrame) {
        jumpChosen = jumpChosen || jump;
    }
    press(frame, SDLK_RETURN);
}

// The inbox's newest message that waits for an answer, into pendingIndex; false when none
// waits. A player who only presses keys leaves the look-up's other fields as the game had them
// (the home screen reads them).
bool SeasonDriver::lookUpPendingMessage() {
    GameStatics* const s = statics();
    const runtime::jbyte found = s->pendingMessageFound;
    const jint index = s->pendingMessageIndex;
    const jint top = s->pendingMessageTop;
    const jint count = s->pendingMessageListCount;
    menus::findPendingInboxMessage();
    const bool waiting = s->pendingMessageFound != 0;
    pendingIndex = s->pendingMessageIndex;
    if (options.keysOnly) {
        s->pendingMessageFound = found;
        s->pendingMessageIndex = index;
        s->pendingMessageTop = top;
        s->pendingMessageListCount = count;
    }
    return waiting;
}

// The inbox as a player who turns every offer down: a pop-up is closed (the confirmation
// answered with its second button, which keeps the player), the cursor goes to the newest
// message that waits for an answer, the answer panel's decline (the last answer for an offer for
// one of his players, else the second) is chosen and confirmed; with nothing left to answer, or
// at a message whose screen offers no answer, he leaves with the right soft key. The one offer he
// takes is the job offered with the board's dismissal, which turned down would end his career.
void SeasonDriver::answerInbox(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (s->upgradeDialogOpen != 0) {
        press(frame, s->menuChoice == 1 ? SDLK_RETURN : SDLK_RIGHT);
        return;
    }
    if (s->noticePopupPending != 0) {
        press(frame, SDLK_RETURN);
        return;
    }
    if (info::inboxPopupOpen() != 0) {
        press(frame, SDLK_F2);
        return;
    }
    if (!lookUpPendingMessage()) {
        press(frame, SDLK_F2);
        return;
    }
    if (s->inboxCursor != pendingIndex) {
        press(frame, s->inboxCursor < pendingIndex ? SDLK_DOWN : SDLK_UP);
        return;
    }
    if (s->answerPending == 0 && s->answerKind < 1) {
        press(frame, SDLK_F2);
        return;
    }
    // Dismissed, he takes the job offered with the dismissal, so that his career goes on.
    jint answer = s->answerForOwnTeam != 0 ? 2 : dismissalJobOffer() ? 0 : 1;
    if (!options.keysOnly && s->answerKind == kContractNotice && s->answerForOwnTeam == 0 &&
        !contractsOffered) {
        // The contract notice, the first time a season: its first answer opens the list of the
        // players whose contracts run out, to offer each a new one.
        answer = 0;
    }
    if (s->panelChoice != answer) {
        press(frame, s->panelChoice < answer ? SDLK_RIGHT : SDLK_LEFT);
        return;
    }
    if (answer == 0 && s->answerKind == kContractNotice) {
        contractsOffered = true;
    }
    press(frame, SDLK_RETURN);
}

// Whether the message under the inbox's cursor is the job offered with the board's dismissal.
bool SeasonDriver::dismissalJobOffer() const {
    GameStatics* const s = statics();
    const runtime::ByteArray* const offsets = s->inboxListOffsets;
    if (s->answerKind != kJobOffer || offsets == nullptr || !offsets->inBounds(s->inboxCursor)) {
        return false;
    }
    const runtime::ByteArray* const message = season::messageAt((*offsets)[s->inboxCursor]);
    return message != nullptr && message->inBounds(kDecisionByte) &&
           (*message)[kDecisionByte] == kDismissedWithOffer;
}

// The contract list: each player on it not yet offered a contract this season is chosen with fire;
// once every one has been, the list is left with the back key.
void SeasonDriver::answerContractList(const std::uint64_t frame) {
    GameStatics* const s = statics();
    const runtime::IntArray* const list = s->squadList;
    jint next = -1;
    for (jint row = 0; list != nullptr && row < s->squadListCount && list->inBounds(row); ++row) {
        if (std::find(offeredPlayers.begin(), offeredPlayers.end(), (*list)[row]) == offeredPlayers.end()) {
            next = row;
            break;
        }
    }
    if (next < 0) {
        press(frame, SDLK_F2);
        return;
    }
    if (s->selectedRow != next) {
        press(frame, s->selectedRow < next ? SDLK_DOWN : SDLK_UP);
        return;
    }
    press(frame, SDLK_RETURN);
}

// The contract offer as a player makes it: the amount stepped up to a quarter above the larger of
// his demand and his present wage, confirmed; a player who refuses whatever the wage, or a demand beyond
// the wage budget, is left with the back key.
void SeasonDriver::answerContractOffer(const std::uint64_t frame) {
    GameStatics* const s = statics();
    const jint player = s->chosenPlayer;
    if (std::find(offeredPlayers.begin(), offeredPlayers.end(), player) == offeredPlayers.end()) {
        offeredPlayers.push_back(player);
        lastAmount = -1;
    }
    // He offers a quarter more than the larger of the player's demand and his present wage, as the
    // screen shows them, so that the player is keen to stay.
    const jint present = club::getPlayerField2(player) * kMonthsPerYear;
    // The screen's own refusal (info::kRefusedDemand): he will not sign whatever he is paid.
    const jint demand = s->offerAsk == info::kRefusedDemand
                            ? -1
                            : std::max(s->offerAsk * kMonthsPerYear, present) * kGenerousPercent / kPercent;
    const jint amount = info::enteredAmount();
    if (s->menuSelection != 0) {
        press(frame, SDLK_UP);
        return;
    }
    // The entry wraps to 0 past its limit, the wage budget: a demand beyond it cannot be met.
    if (demand < 0 || (amount < lastAmount && amount < demand)) {
        press(frame, SDLK_F2);
        return;
    }
    if (amount < demand) {
        // The amount row's stepper goes up with the right key.
        if (frame >= nextPressFrame) {
            lastAmount = amount;
        }
        press(frame, SDLK_RIGHT);
        return;
    }
    press(frame, SDLK_RETURN);
}

// The home screen as a player who follows the first-season guide: a notice or a question is
// confirmed; an entry whose guide notice waits is touched; otherwise the left soft key goes on
// with the next day.
void SeasonDriver::answerHomeScreen(const std::uint64_t frame) {
    GameStatics* const s = statics();
    if (s->noticeActive != 0 || s->popupActive != 0) {
        press(frame, SDLK_RETURN);
        return;
    }
    if (s->homeCursorMoving != 0) {
        return;
    }
    const jint step = s->guideStep;
    const runtime::IntArray* const byStep = s->guideEntryByStep;
    const runtime::ByteArray* const flags = s->progressFlags;
    if (step >= 0 && step < kGuideSteps && byStep != nullptr && byStep->inBounds(step) && flags != nullptr) {
        const jint entry = (*byStep)[step];
        const jint bits = flags->inBounds(entry - 1) ? (*flags)[entry - 1] & 0xFF : 0;
        const jint waiting = kNoticeWaiting | (entry == kContinueEntry ? kSpecialNotice : 0);
        if ((bits & waiting) != 0) {
            touchEntry(frame, entry);
            return;
        }
    }
    // With the dice, the player's standing choice holds for a match of the user's left to the home
    // screen too (the season's last days clear it): it is settled unseen. Otherwise the left soft
    // key leads to the match's pre-match menu.
    if (s->userEventNow != 0 && !options.keysOnly && options.settleByDice) {
        s->autoAdvance = 1;
    }
    press(frame, SDLK_F1);
}

// A tap in the middle of a home entry's touch rectangle.
void SeasonDriver::touchEntry(const std::uint64_t frame, const jint entry) {
    const runtime::IntArray* const areas = statics()->touchAreaTable;
    const jint at = 4 * (entry - 1);
    if (areas == nullptr || at < 0 || !areas->inBounds(at + 3)) {
        fail("the home screen has no touch area for entry " + std::to_string(entry));
        return;
    }
    if (frame >= nextPressFrame) {
        host.tap(frame, (*areas)[at] + (*areas)[at + 2] / 2, (*areas)[at + 1] + (*areas)[at + 3] / 2);
        nextPressFrame = frame + kPressFrames;
    }
}

void SeasonDriver::setFramesUnread(const bool unread) {
    headless::setFramesUnread(unread);
}

SeasonResult SeasonDriver::play() {
    SeasonResult run;
    if (!startCareer()) {
        run.failure = startFailure;
        return run;
    }
    result = &run;
    stopNow = false;
    contractsOffered = false;
    offeredPlayers.clear();
    GameStatics* const s = statics();
    const std::int64_t stepsBefore = s->gameRandom->steps;
    host.beforeEachFrame([this](const std::uint64_t frame) { chooseInput(frame); });
    ledger->bookings = &run.bookings;
    ledger->day = &run.days;
    ledger->scoreState = options.seed;
    ledger->settleByDice = options.settleByDice;
    std::uint64_t unchangedFrames = 0;
    setFramesUnread(options.framesUnread);
    // The next season starts in July of the year after this season's December.
    const jint nextSeasonYear = s->monthIndex < kJanuary ? s->seasonYear + 1 : s->seasonYear;
    while (!stopNow) {
        if (run.frames >= options.frameLimit) {
            fail("no next season after " + std::to_string(run.frames) + " frames (menu state " +
                 std::to_string(s->menuState) + ", " + std::to_string(s->seasonYear) + "-" +
                 std::to_string(s->monthIndex) + "-" + std::to_string(s->matchDayIndex) + ")");
            break;
        }
        if (s->topState == core::kTopStateMenus && s->menuState == kAdvance && s->screenCounter == 0 &&
            s->monthIndex == 0 && s->matchDayIndex == 0 && s->seasonYear == nextSeasonYear) {
            run.stop = SeasonStop::NextSeason;
            break;
        }
        if (s->menuState == kGameOver) {
            run.stop = SeasonStop::CareerOver;
            break;
        }
        if (options.stopAtSeasonEnd && s->menuState == kStatistics) {
            run.stop = SeasonStop::SeasonEnd;
            break;
        }
        if (stopBefore && stopBefore()) {
            run.stop = SeasonStop::Requested;
            break;
        }
        const jint stateBefore = s->menuState;
        const jint stepBefore = s->screenCounter;
        host.runFrames(1);
        if (stopNow) {
            break;
        }
        ++run.frames;
        if (stateBefore == kAdvance) {
            ++run.advanceFrames;
            // The day ends when its last step leaves the day advance or starts it again.
            if (s->menuState != kAdvance || s->screenCounter != stepBefore + 1) {
                ++run.days;
                const bool booked = !run.bookings.empty() && run.bookings.back().day == run.days;
                run.trace.push_back({run.days, s->seasonYear, s->monthIndex, s->matchDayIndex, s->menuState,
                                     savedStateHash(), s->userEventNow != 0 ? s->competitionType : 0,
                                     booked ? run.bookings.back().result : 0});
            }
        }
        if (afterFrame) {
            afterFrame(stateBefore);
        }
        // A watched match runs thousands of frames in one menu state.
        unchangedFrames = s->topState == core::kTopStateMenus && s->menuState == stateBefore &&
                                  s->screenCounter == stepBefore
                              ? unchangedFrames + 1
                              : 0;
        if (unchangedFrames >= kStuckFrames) {
            fail("menu state " + std::to_string(s->menuState) + " did not move in " +
                 std::to_string(kStuckFrames) + " frames of the script's input");
        }
        if (s->topState != core::kTopStateMenus && !playingMatch(s->topState)) {
            fail("the game left the menus for top-level state " + std::to_string(s->topState));
        } else if (options.dayLimit != 0 && run.days >= options.dayLimit) {
            run.stop = SeasonStop::DayLimit;
            break;
        }
    }
    host.beforeEachFrame({});
    setFramesUnread(false);
    framework::setMatchFramesUnpainted(false);
    match::setFramePaintingSkipped(false);
    ledger->bookings = nullptr;
    ledger->day = nullptr;
    run.finalState = s->menuState;
    run.finalYear = s->seasonYear;
    run.finalMonth = s->monthIndex;
    run.finalMatchDay = s->matchDayIndex;
    run.generatorSteps = s->gameRandom->steps - stepsBefore;
    run.transfers = ledger->transfers;
    run.transferFaults = ledger->faults;
    result = nullptr;
    return run;
}

} // namespace game::headless
