// Stages 6 to 9 of the session: the career saved, the program quit and started again, the season
// played to its end, the promotion screen and the installer's removal.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/promotion/PromotionScreen.h"
#include "game/screens/info/career/StagedStart.h"
#include "game/season/CompetitionRecords.h"
#include "headless/FrontEndScript.h"
#include "headless/HeadlessMatch.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "installer/SetupHooks.h"
#include "platform/MessageBox.h"
#include "platform/Service.h"
#include "platform/Windows.h"
#include "runtime/Application.h"
#include "runtime/System.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/PromotionTouches.h"
#include "tests/session/ScreenCheck.h"
#include "tests/session/SessionStages.h"
#include "tests/support/StressMode.h"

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
void tapOptionsRow(FrontEndScript& player, profile::headless::HostHarness& harness, const int row) {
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
    profile::headless::HostHarness& harness = driver.harness();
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
    // While the first-season guide leads to the options, its notice comes first.
    if (s->noticeActive != 0) {
        player.pressKey(SDLK_RETURN);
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

namespace {

using headless::SeasonDriver;

constexpr std::uint32_t kLaterSeed = 2015;
// The continued career's days the sanitizers' run plays (the whole season is the optimised run's).
constexpr std::uint64_t kSanitizedDays = 4;
constexpr jint kTurnover = 66;
constexpr jint kReport = 67;
constexpr jint kStatistics = 69;
constexpr jint kPromotionNews = 18;
constexpr jint kRelegationNews = 19;
constexpr jint kInboxSlots = 100;
// The clubs that go down from a first division and up from a second.
constexpr jint kMovingClubs = 3;

std::string careerHex(const std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// The screens of the later runs, each pinned on the frame `delay` frames after it is first
// reached, as the replay pins the recorded stages'.
class LaterPins {
public:
    explicit LaterPins(std::vector<Checkpoint> list) : pins(std::move(list)), waiting(pins.size(), -1) {}
    void afterFrame() {
        const GameStatics* const s = statics();
        for (std::size_t k = 0; k < pins.size(); ++k) {
            if (waiting[k] == -1 && pins[k].reached(s)) {
                waiting[k] = pins[k].delay;
            }
            if (waiting[k] >= 0 && waiting[k]-- == 0) {
                waiting[k] = -2;
                game::testing::expectBackBufferGolden(pins[k].golden);
            }
        }
    }
    void expectAllTaken() const {
        for (std::size_t k = 0; k < pins.size(); ++k) {
            EXPECT_EQ(waiting[k], -2)
                << "stage " << pins[k].stage << ": " << pins[k].golden << " was never reached";
        }
    }

private:
    std::vector<Checkpoint> pins;
    std::vector<int> waiting; // -1 not reached, n frames to wait, -2 taken
};

// The clubs of league l in the order leagueTeamOrder holds them (after the season's settlement:
// its final table).
std::vector<jint> leagueInOrder(const jint league) {
    const GameStatics* const s = statics();
    jint start = 0;
    for (jint l = 0; l < league; ++l) {
        start += (*s->leagueSizes)[l];
    }
    std::vector<jint> clubs;
    for (jint k = 0; k < (*s->leagueSizes)[league]; ++k) {
        clubs.push_back((*s->leagueTeamOrder)[start + k]);
    }
    return clubs;
}

// The same, sorted.
std::vector<jint> clubsOfLeague(const jint league) {
    std::vector<jint> clubs = leagueInOrder(league);
    std::sort(clubs.begin(), clubs.end());
    return clubs;
}

// The clubs the inbox's messages of a type name (the club in bytes 1-2).
std::set<jint> clubsInNews(const jint type) {
    const GameStatics* const s = statics();
    std::set<jint> clubs;
    for (jint k = 0; k < s->inboxCount; ++k) {
        const auto* const message =
            static_cast<const runtime::ByteArray*>((*s->inboxRing)[(s->inboxStart + k) % kInboxSlots]);
        if (message != nullptr && ((*message)[0] & 0xFF) == type) {
            clubs.insert(static_cast<jint>((((*message)[1] & 0xFF) << 8) | ((*message)[2] & 0xFF)));
        }
    }
    return clubs;
}

std::set<jint> leftOut(const std::vector<jint>& from, const std::vector<jint>& of) {
    std::set<jint> out;
    for (const jint club : from) {
        if (std::find(of.begin(), of.end(), club) == of.end()) {
            out.insert(club);
        }
    }
    return out;
}

// Stage 6's second half: a fresh run on the folder continues the saved career from the main
// menu's pop-up. The state its load step reads is the state that was saved; the steps after it
// prepare the user's league for the day advance, as a continued career always starts.
void continueSavedCareer(SeasonDriver& driver, const std::uint64_t savedBeforeQuit) {
    ASSERT_TRUE(driver.failure().empty()) << driver.failure();
    std::optional<std::uint64_t> loaded;
    driver.harness().afterEachFrame([&loaded](std::uint64_t) {
        const GameStatics* const s = statics();
        if (!loaded && s->menuState == kCareerMainMenu && s->loadingInProgress != 0 &&
            s->screenCounter == info::kContinueLoadStep) {
            loaded = headless::savedStateHash();
        }
    });
    const bool continued = driver.continueCareer();
    driver.harness().afterEachFrame({});
    ASSERT_TRUE(continued) << driver.failure();
    ASSERT_TRUE(loaded.has_value()) << "the continue ran no load step";
    EXPECT_EQ(careerHex(*loaded), careerHex(savedBeforeQuit))
        << "the loaded career is not the one saved before the quit";
}

// Stage 7: the season played to its end by the driver's own player, who settles the user's
// matches unseen, and the next season up to the first day its day advance stops at the home
// screen (pinned). The news of the clubs going up into the user's league and down out of it reach the
// inbox, the user's final place decides his league in the new season, and the new season's year,
// league line-up and fixture list follow.
void playToNextSeason(SeasonDriver& driver) {
    GameStatics* const s = statics();
    const jint year = s->seasonYear;
    const jint league = s->userLeague;
    // Leagues 2c and 2c + 1 are the two divisions of country c.
    const jint partner = league ^ 1;
    std::vector<jint> clubsBefore;
    std::vector<jint> finalTable;
    driver.afterFrame = [&](const jint stateBefore) {
        if (stateBefore != kTurnover && s->menuState == kTurnover && clubsBefore.empty()) {
            clubsBefore = clubsOfLeague(league);
        }
        // The turnover's first step has settled the season: the leagues hold their final tables.
        if (stateBefore == kTurnover && s->screenCounter == 1 && finalTable.empty()) {
            finalTable = leagueInOrder(league);
        }
    };
    const headless::SeasonResult season = driver.play();
    driver.afterFrame = {};
    ASSERT_EQ(season.stop, headless::SeasonStop::NextSeason) << headless::describeStop(season);
    ASSERT_FALSE(finalTable.empty()) << "the season ended without its turnover";
    EXPECT_EQ(s->seasonYear, year + 1) << "the new season's year";

    // The verdict: the last three of a first division go down, the first three of a second up.
    const auto place = std::find(finalTable.begin(), finalTable.end(), s->userTeam) - finalTable.begin();
    const auto size = static_cast<std::ptrdiff_t>(finalTable.size());
    const bool firstDivision = (league & 1) == 0;
    const bool moves = firstDivision ? place >= size - kMovingClubs : place < kMovingClubs;
    EXPECT_EQ(s->userLeague, moves ? partner : league)
        << "the user's club finished " << place + 1 << " of " << size;

    // The clubs that left the user's league went down from a first division and up from a second;
    // the news names them, and those that came in, among the country's other moves.
    const std::vector<jint> clubsAfter = clubsOfLeague(league);
    const std::set<jint> leaving = leftOut(clubsBefore, clubsAfter);
    const std::set<jint> arriving = leftOut(clubsAfter, clubsBefore);
    EXPECT_EQ(leaving.size(), static_cast<std::size_t>(kMovingClubs));
    EXPECT_EQ(arriving.size(), static_cast<std::size_t>(kMovingClubs));
    const std::set<jint> leavingNews = clubsInNews(firstDivision ? kRelegationNews : kPromotionNews);
    const std::set<jint> arrivingNews = clubsInNews(firstDivision ? kPromotionNews : kRelegationNews);
    EXPECT_TRUE(std::includes(leavingNews.begin(), leavingNews.end(), leaving.begin(), leaving.end()))
        << "the news names the clubs that left the user's league";
    EXPECT_TRUE(std::includes(arrivingNews.begin(), arrivingNews.end(), arriving.begin(), arriving.end()))
        << "the news names the clubs that came into the user's league";

    std::string why;
    ASSERT_TRUE(playDaysUntil(
        driver, [s] { return inMenu(s, kCareerHome); }, why))
        << why;
    EXPECT_EQ(s->seasonYear, year + 1);
    EXPECT_EQ(s->monthIndex, 0) << "the new season's first month";
    game::testing::expectBackBufferGolden("session/new_season_home.png");
    // The new fixtures are drawn for the user's league as it now stands (its competition record,
    // read last: the run ends here).
    season::loadCompetitionRecord(1);
    std::vector<jint> drawn(s->competitionTeams->data(),
                            s->competitionTeams->data() + clubsOfLeague(s->userLeague).size());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, clubsOfLeague(s->userLeague)) << "the user's league's competition holds its new clubs";
}

// Stage 7 in the sanitizers' run: the continued career's first days, played by the driver's own
// player, follow the saved day.
void playFirstDays(SeasonDriver& driver) {
    const GameStatics* const s = statics();
    const jint year = s->seasonYear;
    const jint month = s->monthIndex;
    const headless::SeasonResult days = driver.play();
    ASSERT_EQ(days.stop, headless::SeasonStop::DayLimit) << headless::describeStop(days);
    ASSERT_EQ(days.trace.size(), kSanitizedDays);
    EXPECT_EQ(days.trace.front().year, year);
    EXPECT_GE(days.trace.front().month, month) << "the continued career goes on from the saved day";
}

std::vector<Checkpoint> seasonCheckpoints() {
    return {
        {7, "session/season_statistics.png", [](const GameStatics* s) { return inMenu(s, kStatistics); }},
        {7, "session/season_turnover.png",
         [](const GameStatics* s) { return inMenu(s, kTurnover) && s->screenCounter >= 12; }},
        {7, "session/season_report.png", [](const GameStatics* s) { return inMenu(s, kReport); }},
    };
}

// Stage 8: a fresh run on the folder with the promotion fixture's descriptor in place (the
// sample archive data-promo.bar linked as the game's data.bar): the main menu's promotion entry
// opens the screen, which is paged through every page by its next arrow and left by its back
// button to the main menu.
void promotionRunToShownPhase(profile::headless::HostHarness& harness) {
    // The link button shows in the second half of each second.
    constexpr int kShownFromMillis = 600;
    for (int k = 0; k < 40 && runtime::System::currentTimeMillis() % 1000 <= kShownFromMillis; ++k) {
        harness.runFrames(1);
    }
}

void pageThroughPromotion(const std::filesystem::path& programs) {
    namespace promotionTouch = game::testing::promotion_touches;
    constexpr jint kPages = 6;
    const std::filesystem::path gameFolder = programs / "Brenvale" / "Tarnwick";
    // The folder's lock, as the program takes it: the run before has let it go.
    platform::SystemWindows lock;
    std::string lockProblem;
    ASSERT_EQ(lock.claimSingleInstance(gameFolder.string(), lockProblem), platform::InstanceClaim::Claimed)
        << "the run before still holds the folder " << lockProblem;
    std::filesystem::remove(gameFolder / "data.bar");
    profile::headless::HostHarness harness;
    harness.clock.now = kLaterSeed;
    {
        const testing_support::StressMode paused(false);
        ASSERT_TRUE(
            game::headless::startOnLinkedSample(harness, programs, TARNWICK_SAMPLE_ROOT, "data-promo.bar"));
    }
    FrontEndScript player(harness);
    GameStatics* const s = statics();
    // The folder's first run answered the sound question: this one goes on to the title. The
    // pages' arrows bounce with the clock, and their goldens were taken in a run that answered
    // the question first: the title waits as long, so the main menu opens on the same frame.
    constexpr int kQuestionFrames = 7;
    ASSERT_TRUE(game::headless::runToQuestionOrTitle(harness));
    EXPECT_EQ(s->topState, core::kTopStateTitle) << "the sound question is asked again";
    player.frames(kQuestionFrames);
    ASSERT_TRUE(player.runToMainMenu()) << player.failure();
    EXPECT_TRUE(s->promotionAvailable) << "the promotion fixture offers the promotion entry";
    player.frames(kSettledFrames);
    harness.tap(harness.framesRun(), promotionTouch::kRowCentreX, promotionTouch::kPromotionRowY);
    ASSERT_TRUE(careerRunUntil(player, [s] { return s->menuState == promotionTouch::kPromotionMenu; }))
        << "the main menu's promotion entry did not open the promotion screen";
    ASSERT_TRUE(careerRunUntil(player, [s] { return s->promotionState == promotion::kStatePages; }))
        << "the promotion screen did not load its pages";
    for (jint page = 0; page < kPages; ++page) {
        if (page > 0) {
            harness.tap(harness.framesRun(), promotionTouch::kNextArrowX, promotionTouch::kArrowY);
            // The arrow's flash shown out.
            player.frames(7);
        } else {
            player.frames(2);
        }
        promotionRunToShownPhase(harness);
        ASSERT_EQ(s->currentPage, page);
        game::testing::expectBackBufferGolden("session/promotion_page_" + std::to_string(page + 1) + ".png");
    }
    harness.tap(harness.framesRun(), promotionTouch::kNextArrowX, promotionTouch::kArrowY);
    player.frames(7);
    EXPECT_EQ(s->currentPage, 0) << "the pages wrap round";
    harness.tap(harness.framesRun(), promotionTouch::kBackX, promotionTouch::kBackY);
    player.frames(1);
    EXPECT_TRUE(careerRunUntil(player, [s] { return s->menuState == kCareerMainMenu; }))
        << "the promotion screen's back button did not return to the main menu";
    harness.host().closeApplication();
    runtime::Application::setStaticSetUp({});
}

// The game folder's entries whose names carry the saved data's marker, and the others.
std::set<std::string> entriesOfGameFolder(const std::filesystem::path& gameFolder, const bool saved) {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(gameFolder)) {
        const std::string name = entry.path().filename().string();
        if ((name.find("rms_") != std::string::npos) == saved) {
            names.insert(name);
        }
    }
    return names;
}

// Stage 9: the setup library's removal on the folder, its question answered yes (keep the saved
// data): the saves stay as they were, every file of the program goes.
void removeKeepingSaves(const std::filesystem::path& programs) {
    const std::filesystem::path gameFolder = programs / "Brenvale" / "Tarnwick";
    // The runs linked the sample's archive; an installed package has its own copy, which is the
    // removal's to delete (it leaves links alone: they are no files of the folder's own).
    const std::filesystem::path archive = std::filesystem::read_symlink(gameFolder / "data.bar");
    std::filesystem::remove(gameFolder / "data.bar");
    std::filesystem::copy_file(archive, gameFolder / "data.bar");
    const std::set<std::string> saves = entriesOfGameFolder(gameFolder, true);
    ASSERT_FALSE(saves.empty()) << "the session saved nothing";
    ASSERT_FALSE(entriesOfGameFolder(gameFolder, false).empty());
    const std::uint64_t storesBefore = testing_support::StoreRows(gameFolder).hash();
    platform::ScriptedMessageBox box;
    box.answer = platform::kAnswerYes;
    {
        const platform::ScopedService<platform::MessageBoxService> boxScope{&platform::installMessageBox,
                                                                            box};
        EXPECT_EQ(installer::uninstallExit(0), 0);
    }
    ASSERT_EQ(box.shown.size(), 1u) << "the removal asks whether to keep the saved data";
    EXPECT_EQ(entriesOfGameFolder(gameFolder, true), saves);
    EXPECT_EQ(entriesOfGameFolder(gameFolder, false), std::set<std::string>{})
        << "the program's files are gone";
    EXPECT_EQ(testing_support::StoreRows(gameFolder).hash(), storesBefore)
        << "the saves are kept as they were";
}

} // namespace

void playLaterRuns(const std::filesystem::path& programs, const std::uint64_t savedBeforeQuit) {
    // Their frames are linted as the recorded session's are; the sanitizers' run, cut short, does
    // not learn which findings are gone.
    const ScreenCheck screens("session/later_runs_screen_allowances.txt");
    {
        // The sanitizers' run plays the continued career's first days only: its whole season is
        // the optimised run's (and the season tests play whole seasons under the sanitizers).
        SeasonDriver driver({.seed = kLaterSeed,
                             .dayLimit = testing_support::kSanitizedBuild ? kSanitizedDays : 0,
                             .settleByDice = true,
                             .programsFolder = programs});
        continueSavedCareer(driver, savedBeforeQuit);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        if (testing_support::kSanitizedBuild) {
            playFirstDays(driver);
        } else {
            LaterPins pins(seasonCheckpoints());
            driver.harness().afterEachFrame([&pins](std::uint64_t) { pins.afterFrame(); });
            playToNextSeason(driver);
            driver.harness().afterEachFrame({});
            pins.expectAllTaken();
        }
    }
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    pageThroughPromotion(programs);
    screens.expectOnlyAllowed(!testing_support::kSanitizedBuild);
    removeKeepingSaves(programs);
}

} // namespace game::session
