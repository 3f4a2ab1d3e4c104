// The front end on the generated sample data, in the game booted under the headless host: from
// the title through the main menu's career pop-up, the staged start, the new-career menu, the
// manager profile and the career start to the career's loading and the season report, with
// scripted keys and touches only; the main menu clicked in the window scaled down for a 480 x 800
// desktop, as a real window delivers clicks; and the main menu, its pop-up and the new-career menu
// compared pixel for pixel with their golden frames in tests/fixtures/menus/, the club chooser's
// two grids, the season title over the career's loading, the first home screen and the club hub
// with theirs in tests/fixtures/management/.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/game_screens_tests --gtest_filter='SampleFrontEnd*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/screens/menus/season/SeasonTurnover.h"
#include "game/season/LeagueTables.h"
#include "headless/FrontEndScript.h"
#include "headless/StoreRows.h"
#include "profile/Host.h"
#include "profile/Image.h"
#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"
#include "runtime/Service.h"
#include "runtime/StringBuffer.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus::sample_front_end_test {
namespace {

using runtime::jint;

constexpr jint kTeam = 5;
using Script = testing::FrontEndScript;

class SampleFrontEndTest : public testing::SampleGameHarness {
protected:
    GameStatics* s() { return statics(); }
    void frames(const int n) { script.frames(n); }
    // From the start through the first-run question and the title to the main menu.
    void runToMainMenu() {
        ASSERT_TRUE(runToFirstRunQuestion());
        ASSERT_TRUE(script.runToMainMenu()) << script.failure();
    }
    void openCareerPopup() {
        ASSERT_TRUE(script.openCareerPopup()) << script.failure();
        EXPECT_EQ(s()->menuSelection, 0);
    }
    // From the start to the new-career menu: the main menu's career pop-up and its first button.
    void openNewCareerMenu() {
        runToMainMenu();
        ASSERT_FALSE(HasFatalFailure());
        openCareerPopup();
        ASSERT_FALSE(HasFatalFailure());
        script.tapFirstPopupButton();
        ASSERT_TRUE(script.runUntilState(Script::kCareerMenu));
    }
    // The new-career menu's first entry: the manager profile.
    void openProfile() {
        openNewCareerMenu();
        ASSERT_FALSE(HasFatalFailure());
        frames(1);
        pressKey(SDLK_RETURN);
        ASSERT_TRUE(script.runUntilState(Script::kProfile));
        frames(1);
    }
    static void expectFrame(const char* golden) {
        profile::test::expectGolden(golden, *statics()->backBufferImage);
    }

    Script script{harness};
};

TEST_F(SampleFrontEndTest, ANewCareerFromTheTitleToTheSeasonReport) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    script.tapFirstPopupButton();
    ASSERT_TRUE(script.runUntilState(Script::kCareerMenu)) << "the staged start ends in the new-career menu";
    EXPECT_EQ(s()->loadingInProgress, 0);
    EXPECT_GT(s()->teamCount, 0) << "the club database is loaded";
    frames(1);
    EXPECT_EQ(s()->menuSelection, 0) << "the new-career menu opens on its first button";
    // Its first button, the profile's pop-up and its first button, the club's league and its badge
    // tapped on the club chooser, and the career question's first button.
    ASSERT_TRUE(script.startCareerFromNewCareerMenu(kTeam)) << script.failure();
    EXPECT_EQ(s()->userTeam, kTeam);
    EXPECT_EQ(s()->userLeague, season::leagueOfTeam(kTeam));
    EXPECT_EQ(s()->userWageTotal, squadWageTotal(kTeam));
    EXPECT_EQ((*s()->careerHistory)[0], kTeam);
    // The loading waits for a key, then runs its nine steps into the season report.
    frames(3);
    EXPECT_EQ(s()->screenCounter, 0) << "no loading step before the key";
    ASSERT_TRUE(script.loadCareer()) << script.failure();
    EXPECT_EQ(s()->gameStarted, 1);
    EXPECT_EQ(s()->userFundsOut, 0);
    EXPECT_EQ(s()->userFundsBase, 24 * club::teamRecordValue(kTeam));
    EXPECT_EQ(s()->userFundsIn, 0) << "nothing received yet";
    EXPECT_EQ(s()->topState, core::kTopStateMenus);
}

TEST_F(SampleFrontEndTest, TheMainMenuAndItsCareerPopUp) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    frames(30);
    expectFrame("menus/main_menu.png");
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    expectFrame("menus/main_menu_popup.png");
}

// A touched main-menu row flashes while its item waits to act; its label stays readable over the
// flash: every frame from the touch to the pop-up draws the label after the row's frames.
TEST_F(SampleFrontEndTest, ATouchedMainMenuRowKeepsItsLabelOverTheFlash) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    frames(30);
    std::vector<std::string> covered;
    int framesWithLabel = 0;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            for (const profile::LintFinding& found : profile::lintFrame(f, {.spritesOverTexts = true})) {
                if (found.kind == "sprite-over-text") {
                    covered.push_back(found.describe());
                }
            }
            for (const profile::TraceItem& item : f.items) {
                framesWithLabel +=
                    item.kind == profile::TraceItem::Kind::Text && item.chars == "Play" ? 1 : 0;
            }
        },
        false);
    openCareerPopup();
    profile::screenTrace().stop();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(framesWithLabel, 4) << "the touched row's frames were not traced";
    EXPECT_TRUE(covered.empty()) << covered.front();
}

// The career question takes the keys of the other questions: Left and Right move its highlight,
// Return answers the highlighted button. In a folder with no saved career it asks only whether to
// start one, so that NO, which closes it, does what it says.
TEST_F(SampleFrontEndTest, TheMainMenusCareerQuestionTakesLeftRightAndReturn) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> drawn;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            for (const profile::TraceItem& item : f.items) {
                if (item.kind == profile::TraceItem::Kind::Text) {
                    drawn.push_back(item.chars);
                }
            }
        },
        false);
    frames(8);
    profile::screenTrace().stop();
    ASSERT_NE(s()->popupActive, 0);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Start a new career?"), drawn.end());
    for (const std::string& words : drawn) {
        EXPECT_EQ(words.find("saved one"), std::string::npos) << "no saved career to go on with: " << words;
    }
    EXPECT_EQ(s()->menuChoice, 1) << "the question opens on NO";
    script.pressKey(SDLK_LEFT);
    frames(8);
    EXPECT_EQ(s()->menuChoice, 0) << "Left moves the highlight to YES";
    script.pressKey(SDLK_RIGHT);
    frames(8);
    EXPECT_EQ(s()->menuChoice, 1) << "Right moves it back to NO";
    script.pressKey(SDLK_RETURN);
    frames(2);
    EXPECT_EQ(s()->popupActive, 0) << "Return on NO closes the question";
    EXPECT_EQ(s()->menuState, Script::kMainMenu);
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    frames(8);
    script.pressKey(SDLK_LEFT);
    frames(8);
    script.pressKey(SDLK_RETURN);
    EXPECT_TRUE(script.runUntilState(Script::kCareerMenu)) << "Return on YES starts a new career";
}

TEST_F(SampleFrontEndTest, TheClubChoosersLeagueAndClubGrids) {
    openNewCareerMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(script.openCareerStart()) << script.failure();
    // Right and back left: the cursor on the first league, which shows the facts of its first club.
    script.pressKey(SDLK_RIGHT);
    script.pressKey(SDLK_LEFT);
    EXPECT_EQ(s()->chooserCursor, 0);
    EXPECT_EQ(s()->chosenLeague, 0);
    expectFrame("management/league_grid.png");
    ASSERT_TRUE(script.openLeagueOf(kTeam)) << script.failure();
    frames(1);
    expectFrame("management/club_grid.png");
}

// The league grid's keys move its cursor and show the league under it; only a touch opens it.
TEST_F(SampleFrontEndTest, TheClubChoosersLeagueGridKeysMoveItsCursor) {
    openNewCareerMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(script.openCareerStart()) << script.failure();
    script.pressKey(SDLK_RIGHT);
    script.pressKey(SDLK_DOWN);
    const jint league = s()->chooserCursor;
    EXPECT_EQ(league, 6) << "second row, second cell";
    EXPECT_EQ(s()->chooserLevel % 2, 0) << "still the league grid";
    EXPECT_EQ(s()->chosenLeague, league);
    script.pressKey(SDLK_RETURN);
    EXPECT_EQ(s()->chooserLevel % 2, 0) << "fire opens no league";
}

// The question that starts the career stands over the club grid: its box, buttons and arrow leave
// the chosen club's facts readable.
TEST_F(SampleFrontEndTest, TheClubChoosersQuestionLeavesTheClubsFactsReadable) {
    openNewCareerMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(script.openCareerStart()) << script.failure();
    ASSERT_TRUE(script.openLeagueOf(kTeam)) << script.failure();
    std::vector<std::string> covered;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            for (const profile::LintFinding& found : profile::lintFrame(f, {.spritesOverTexts = true})) {
                if (found.kind == "sprite-over-text") {
                    covered.push_back(found.describe());
                }
            }
        },
        false);
    ASSERT_TRUE(script.pickClub(kTeam)) << script.failure();
    frames(10);
    profile::screenTrace().stop();
    ASSERT_NE(s()->popupActive, 0) << "the two taps on the badge ask the question";
    EXPECT_TRUE(covered.empty()) << covered.front();
}

// A new career's way on to its first home screen: the season title over the career's loading, the
// home screen with its backdrop, and the club hub the guide's first entry opens.
TEST_F(SampleFrontEndTest, TheSeasonTitleTheHomeScreenAndTheClubHub) {
    constexpr jint kHome = 134;
    constexpr jint kClubHub = 8192;
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(script.newCareer(kTeam)) << script.failure();
    frames(2);
    expectFrame("management/season_title.png");
    ASSERT_TRUE(script.toHome()) << script.failure();
    frames(40);
    EXPECT_EQ(s()->menuState, kHome);
    expectFrame("management/home.png");
    // The right soft key shows the entries as a list, without the placed view's entry name under
    // its first row, and takes the placed view back.
    script.pressKey(SDLK_F2);
    frames(20);
    EXPECT_EQ(s()->homeEntriesShown, 1);
    expectFrame("management/home_list.png");
    script.pressKey(SDLK_F2);
    frames(20);
    EXPECT_EQ(s()->homeEntriesShown, 0);
    // The guide's entry (7) touched: its notice, whose confirmation opens the club hub.
    ASSERT_TRUE(script.tapHomeEntry(7)) << script.failure();
    EXPECT_EQ(s()->noticeActive, 1);
    script.pressKey(SDLK_RETURN);
    ASSERT_TRUE(script.runUntilState(kClubHub)) << "the guide's first entry opens the club hub";
    frames(20);
    expectFrame("management/club_hub.png");
}

TEST_F(SampleFrontEndTest, TheNewCareerMenu) {
    openNewCareerMenu();
    ASSERT_FALSE(HasFatalFailure());
    frames(2);
    expectFrame("menus/new_career_menu.png");
}

// The manager profile by keys: the cursor moves over its six rows (a frame around the focused
// one), fire steps the focused part of the birth date (day, month, year, in the order the game's
// date reads; a day past the month's end is cut back to it) or the nationality and opens the keypad on
// a name row; on the keypad the desktop letter keys type, the direction keys light a key, fire
// types it (DEL deletes, OK takes the name), a touch types the key it lies on, and the right soft
// key takes the name too.
TEST_F(SampleFrontEndTest, TheManagerProfileByKeysAndItsKeypad) {
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const g = s();
    ASSERT_EQ(g->menuSelection, 0);
    struct DateCase {
        jint row;      // 3 day, 4 month, 5 year
        SDLKey key;    // what is pressed there
        jint month, day, year; // the date after it (counted from 0, year from 1947)
    };
    const DateCase cases[] = {
        {3, SDLK_LEFT, 0, 30, 30}, {4, SDLK_RETURN, 1, 27, 30}, {3, SDLK_RETURN, 1, 0, 30},
        {3, SDLK_RIGHT, 1, 1, 30}, {5, SDLK_RETURN, 1, 1, 31},  {5, SDLK_LEFT, 1, 1, 30},
        {4, SDLK_LEFT, 0, 1, 30},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        while (g->menuSelection != c.row) {
            pressKey(g->menuSelection < c.row ? SDLK_DOWN : SDLK_UP);
        }
        pressKey(c.key);
        EXPECT_EQ(g->profileEditingRow, -1) << "no keypad on the date";
        EXPECT_EQ(g->profileMonth, c.month);
        EXPECT_EQ(g->profileDay, c.day);
        EXPECT_EQ(g->managerBirthYear, c.year);
    }
    // Fire on the nationality steps it on.
    while (g->menuSelection != 2) {
        pressKey(SDLK_UP);
    }
    const jint nationality = g->profileTextIndex;
    pressKey(SDLK_RETURN);
    EXPECT_NE(g->profileTextIndex, nationality);
    // Fire on the family name opens the keypad with its first key lit.
    pressKey(SDLK_UP);
    pressKey(SDLK_RETURN);
    ASSERT_EQ(g->profileEditingRow, 1);
    EXPECT_EQ(g->keypadCell, 0);
    for (const SDLKey letter : {SDLK_k, SDLK_e, SDLK_y}) {
        pressKey(letter);
    }
    pressKey(SDLK_RIGHT); // B lit
    pressKey(SDLK_RETURN);
    EXPECT_EQ(testing_support::textOf(g->entryBuffer->toString()), "KEYB");
    for (const SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}) {
        pressKey(key);
    }
    EXPECT_EQ(g->keypadCell, 26) << "DEL";
    pressKey(SDLK_RETURN);
    EXPECT_EQ(testing_support::textOf(g->entryBuffer->toString()), "KEY");
    harness.tap(harness.framesRun(), 30 + 60 * 2 + 30, 202 + 30); // the C key
    frames(3);
    EXPECT_EQ(testing_support::textOf(g->entryBuffer->toString()), "KEYC");
    pressKey(SDLK_F2);
    EXPECT_EQ(g->profileEditingRow, -1);
    const auto* const names = g->managerName.get();
    EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*names)[1])), "KEYC");
    // Again with the keypad's OK key, lit by the keys.
    pressKey(SDLK_RETURN);
    ASSERT_EQ(g->profileEditingRow, 1);
    pressKey(SDLK_x);
    for (const SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT,
                             SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}) {
        pressKey(key);
    }
    EXPECT_EQ(g->keypadCell, 27) << "OK, the keypad's last key";
    pressKey(SDLK_RETURN);
    EXPECT_EQ(g->profileEditingRow, -1);
    EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*names)[1])), "X");
}

// The profile says what each row is and what its left key does, and a letter typed on a name row
// opens the keypad as that name's first letter (elsewhere a letter does nothing).
TEST_F(SampleFrontEndTest, TheProfilesRowsAreLabelledAndALetterOpensTheKeypad) {
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const g = s();
    // Each label drawn at the left of its row: the two names, the nationality, the birth date.
    struct Label {
        jint text;
        int top, bottom;
    };
    const Label labels[] = {{1117, 120, 170}, {1118, 184, 234}, {302, 248, 298}, {336, 290, 330}};
    std::vector<profile::TraceItem> drawn;
    profile::screenTrace().start([&](const profile::TraceFrame& f) { drawn = f.items; }, false);
    frames(1);
    profile::screenTrace().stop();
    for (const Label& label : labels) {
        const std::string words = testing_support::textOf(core::getText(label.text));
        const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const profile::TraceItem& item) {
            return item.kind == profile::TraceItem::Kind::Text && item.chars == words && item.rect.x < 120 &&
                   item.rect.y >= label.top && item.rect.y < label.bottom;
        });
        EXPECT_TRUE(found) << words;
    }
    // No rule between the rows runs through a row's letters: at the rules' left end (x 20) the
    // lines of each label's text are the backdrop's dark blue, not a rule's grey (red above 15).
    const profile::Image* const screen = g->backBufferImage;
    for (const profile::TraceItem& item : drawn) {
        if (item.kind != profile::TraceItem::Kind::Text || item.rect.x >= 120 || item.rect.y < 110 ||
            item.rect.y > 400) {
            continue;
        }
        for (int y = item.rect.y; y < item.rect.y + item.rect.h; ++y) {
            EXPECT_LT(screen->row16(y)[20] >> 11, 16) << item.chars << ": a rule at y " << y;
        }
    }
    EXPECT_EQ(testing_support::textOf(g->softKeyLeftLabel), testing_support::textOf(core::getText(110)));
    // A letter on the nationality does nothing; on the family name it opens the keypad and types.
    pressKey(SDLK_DOWN);
    pressKey(SDLK_DOWN);
    ASSERT_EQ(g->menuSelection, 2);
    const jint nationality = g->profileTextIndex;
    pressKey(SDLK_q);
    EXPECT_EQ(g->profileEditingRow, -1);
    EXPECT_EQ(g->profileTextIndex, nationality);
    pressKey(SDLK_UP);
    pressKey(SDLK_q);
    ASSERT_EQ(g->profileEditingRow, 1);
    frames(2);
    EXPECT_EQ(testing_support::textOf(g->entryBuffer->toString()), "Q");
    EXPECT_EQ(testing_support::textOf(g->softKeyLeftLabel), "") << "the left key does nothing on the keypad";
    pressKey(SDLK_F2);
    EXPECT_EQ(testing_support::textOf(static_cast<runtime::String*>((*g->managerName.get())[1])), "Q");
}

// The profile's birth month and day are drawn in two digits, 9 as 09 like 1 as 01.
TEST_F(SampleFrontEndTest, TheProfilesBirthMonthAndDayHaveTwoDigits) {
    openProfile();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const g = s();
    struct Case {
        jint index; // counted from 0
        const char* drawn;
    };
    for (const Case c : {Case{0, "01"}, Case{8, "09"}, Case{9, "10"}}) {
        g->profileMonth = c.index;
        g->profileDay = c.index;
        std::vector<profile::TraceItem> drawn;
        profile::screenTrace().start([&](const profile::TraceFrame& f) { drawn = f.items; }, false);
        frames(1);
        profile::screenTrace().stop();
        const auto count = std::count_if(drawn.begin(), drawn.end(), [&](const profile::TraceItem& item) {
            return item.kind == profile::TraceItem::Kind::Text && item.chars == c.drawn && item.rect.y >= 290 &&
                   item.rect.y < 330;
        });
        EXPECT_EQ(count, 2) << c.drawn << ": the month and the day";
    }
}

// The first-run sound question is asked once in a programs folder: its answer is kept with the
// settings (their fourth byte: 1 sound on, 2 off), and the next launch from the same folder goes
// from the loading to the title with the sound as answered. Settings an older build wrote (three
// bytes, no answer) keep their values and ask once more, and the answer is then kept with them.
TEST_F(SampleFrontEndTest, TheSoundQuestionIsAskedOncePerProgramsFolder) {
    const testing_support::StoreRows rows(root->path() / "Brenvale" / "Tarnwick");
    // The later starts run with the collector's stress paused: the first one's loading runs under it.
    const auto relaunch = [this] {
        const testing_support::StressMode paused(false);
        harness.host().closeApplication();
        runtime::Application::setStaticSetUp({});
        ASSERT_TRUE(
            headless::startOnLinkedSample(harness, root->path(), TARNWICK_SAMPLE_ROOT, sampleArchive));
        ASSERT_TRUE(headless::runToQuestionOrTitle(harness, harness.framesRun() + 200));
    };
    const auto expectSound = [this](const bool on) {
        EXPECT_EQ(s()->soundEnabled, on ? 1 : 0);
        EXPECT_EQ(s()->soundVolumeStep, on ? 0 : 3);
    };
    // A fresh folder asks; the first button answers yes.
    ASSERT_TRUE(runToFirstRunQuestion());
    frames(4);
    script.tapFirstPopupButton();
    ASSERT_EQ(s()->topState, core::kTopStateTitle) << "the answer leads to the title";
    expectSound(true);
    EXPECT_EQ(rows.bytes("settings"), (testing_support::StoreRows::Bytes{0, 0, 0, 1}))
        << "the answer is kept";

    relaunch();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(s()->topState, core::kTopStateTitle) << "the question is asked again";
    expectSound(true);
    ASSERT_TRUE(script.runToMainMenu()) << script.failure();

    // An older build's settings: autosave on day 7, the dollar, the second display option.
    harness.host().closeApplication();
    rows.setRecord("settings", 1, {2, 2, 1});
    relaunch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(s()->topState, core::kTopStateQuestion) << "settings without the answer ask it";
    EXPECT_EQ(s()->autoSaveMode, 2);
    EXPECT_EQ(s()->currencyFrameBase, 2);
    EXPECT_EQ(s()->displayOption, 1);
    // Return takes the highlighted second button: no sound.
    ASSERT_TRUE(script.runToMainMenu()) << script.failure();
    expectSound(false);
    EXPECT_EQ(rows.bytes("settings"), (testing_support::StoreRows::Bytes{2, 2, 1, 2}));

    relaunch();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(s()->topState, core::kTopStateTitle);
    expectSound(false);
    EXPECT_EQ(s()->currencyFrameBase, 2) << "the older settings' values are kept";
}

// The game in the window the host opens on a 480 x 800 desktop: scaled down to leave room for the
// task bar, so a click's window point is not the game's point. A click arrives as a press and a
// release in the same frame.
class ScaledWindowFrontEndTest : public SampleFrontEndTest {
protected:
    void SetUp() override {
        profile::Host::chooseWindowSize(profile::kScreenWidth, profile::kScreenHeight, windowWidth,
                                        windowHeight);
        harness.host().setWindowSize(windowWidth, windowHeight);
        SampleFrontEndTest::SetUp();
    }
    // A click at the window point that shows the game's point (x, y).
    void click(const jint x, const jint y) {
        harness.tap(harness.framesRun(), x * windowWidth / profile::kScreenWidth,
                    y * windowHeight / profile::kScreenHeight);
        frames(2);
    }
    // A click on the main menu's first row; true once the career pop-up is open and painted.
    bool clickFirstRow() {
        constexpr jint kFirstRowX = 240;
        constexpr jint kFirstRowY = 285;
        click(kFirstRowX, kFirstRowY);
        for (int i = 0; i < Script::kFrameLimit && s()->popupActive == 0; ++i) {
            frames(1);
        }
        frames(1);
        return s()->popupActive == 1;
    }
    // Frames until the pop-up's arrow rests on the button its click chose.
    void waitForPopupArrow() {
        for (int i = 0; i < Script::kFrameLimit && s()->menuChoiceMoving; ++i) {
            frames(1);
        }
    }

    jint windowWidth = 0;
    jint windowHeight = 0;
};

// Clicks on the main menu: the page buttons turn its page; the first row opens the career pop-up
// (not the quit question, which shows the same text); the pop-up's second button, a career to
// continue, raises the no-career notice on a first start; its first button starts a new career.
TEST_F(ScaledWindowFrontEndTest, ClicksOnTheMainMenuReachTheCareerPopUpAndANewCareer) {
    ASSERT_LT(windowHeight, profile::kScreenHeight) << "the window is scaled down on this desktop";
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    // The page buttons: the lower one's window point lies above the game's button.
    constexpr jint kPageButtonX = 240;
    click(kPageButtonX, 635);
    EXPECT_EQ(s()->mainMenuPage, 1) << "the lower page button turned the page";
    click(kPageButtonX, 215);
    ASSERT_EQ(s()->mainMenuPage, 0) << "the upper page button turned it back";
    ASSERT_TRUE(clickFirstRow()) << "the click on the first row opened the career pop-up";
    EXPECT_EQ(s()->secondPopupActive, 0) << "and not the quit question";

    constexpr jint kPopupButtonOffsetY = 40;
    constexpr jint kFirstButtonX = 150;
    constexpr jint kSecondButtonX = 332;
    const jint buttonY = s()->touchListRow + kPopupButtonOffsetY;
    click(kSecondButtonX, buttonY);
    waitForPopupArrow();
    EXPECT_EQ(s()->popupActive, 0);
    EXPECT_EQ(s()->noticeActive, 0) << "no career to go on with: the question closes, no empty notice";

    ASSERT_TRUE(clickFirstRow());
    click(kFirstButtonX, buttonY);
    waitForPopupArrow();
    EXPECT_TRUE(script.runUntilState(Script::kCareerMenu)) << "the first button starts a new career";
}

// A player presses Left and then fire at once: the fire comes while the highlight still slides to
// YES, and that one press answers the question (the keys pressed during the slide used to be
// dropped, so a question took two or three presses).
TEST_F(SampleFrontEndTest, OneFirePressedWhileTheHighlightSlidesAnswersTheQuestion) {
    runToMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    openCareerPopup();
    ASSERT_FALSE(HasFatalFailure());
    frames(8);
    script.pressKey(SDLK_LEFT);
    ASSERT_NE(s()->menuChoiceMoving, 0) << "the highlight still slides to YES";
    script.pressKey(SDLK_RETURN);
    EXPECT_TRUE(script.runUntilState(Script::kCareerMenu)) << "the one Return on YES starts a new career";
}

} // namespace
} // namespace game::menus::sample_front_end_test
