// A match of the user's club watched in the game booted on the sample data under the headless
// host, as a player meets it: the substitution screen the match opens by itself when one of his
// players has to be replaced, and the match left by the match menu's quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "game/match/model/Ball.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/management/frame/SmallPanels.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASpriteInstance.h"
#include "headless/FrontEndScript.h"
#include "profile/Image.h"
#include "profile/Pixels.h"
#include "profile/ScreenTrace.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/DrawnTexts.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::menus {
namespace watched_match_test {

using runtime::jint;

constexpr jint kUserTeam = 3;
constexpr jint kPreMatch = 256;
constexpr jint kMatchMenu = 0x800000;
constexpr jint kMatchLineup = 0x800007;
constexpr jint kMainMenu = 32;
constexpr jint kHome = 134;
constexpr jint kQuitEntry = 11;
constexpr jint kMatchReport = 110;
constexpr jint kLeagueSchedule = 1;
// The pre-match menu's line-up entry.
constexpr jint kLineupEntry = 2;
// The user's outfield player the test has the match replace.
constexpr jint kFouledPlace = 5;
// Frames for a restart to come round (the match asks for the replacement at its next restart).
constexpr int kRestartFrames = 4000;
// Frames for the hint's pop-up to open.
constexpr int kHintFrames = 40;

class WatchedMatchTest : public testing::SampleGameHarness {
protected:
    static bool inMenu(const jint state) {
        return statics()->topState == core::kTopStateMenus && statics()->menuState == state;
    }
    static bool inMatch() { return statics()->topState == core::kTopStateMatch; }
    // From a new career to the kick-off of the user's first fixture, watched.
    void kickOff() {
        runToPreMatchMenu(kUserTeam);
        ASSERT_TRUE(inMenu(kPreMatch));
        statics()->matchDayMode = 0;
        ASSERT_TRUE(startFixtureFromPreMatchMenu());
    }
    struct DrawnSprite {
        int frame;
        int x;
        int y;
    };
    // Traces the screen: the sprite frames of the last frame presented into sprites, the texts of
    // every frame since texts was cleared into texts.
    static void traceScreen(std::vector<DrawnSprite>& sprites, std::vector<profile::TraceItem>& texts) {
        profile::screenTrace().start(
            [&sprites, &texts](const profile::TraceFrame& frame) {
                sprites.clear();
                for (const profile::TraceItem& item : frame.items) {
                    if (item.kind == profile::TraceItem::Kind::Sprite && item.onScreen) {
                        sprites.push_back({item.frame, item.rect.x, item.rect.y});
                    } else if (item.kind == profile::TraceItem::Kind::Text && item.onScreen) {
                        texts.push_back(item);
                    }
                }
            },
            false);
    }
    // Whether a touch button's picture (its frame) is drawn at the top-left corner of its area.
    static bool buttonDrawn(const std::vector<DrawnSprite>& sprites, const int frame, const int x) {
        return std::any_of(sprites.begin(), sprites.end(),
                           [&](const DrawnSprite& d) { return d.frame == frame && d.x == x && d.y == 598; });
    }
    // The match reports in the inbox.
    static int matchReports() {
        int reports = 0;
        for (jint i = 0; i < season::ringMessageCount(); ++i) {
            const runtime::ByteArray* const record = season::messageAt(i);
            reports += record != nullptr && (*record)[0] == kMatchReport ? 1 : 0;
        }
        return reports;
    }
};

// A player named for replacement (a hard foul's victim) is replaced at the next restart: the
// match opens the line-up by itself, so the page says why, names him and offers its keys; its
// back key returns to the pitch, which shows its own soft keys and speed panel again.
TEST_F(WatchedMatchTest, TheSubstitutionScreenTheMatchOpensSaysWhyAndGoesBackToThePitch) {
    kickOff();
    GameStatics* const s = statics();
    match::CPlayer* const fouled = match::teamPlayer(match::matchTeam(0), kFouledPlace);
    ASSERT_NE(fouled, nullptr);
    const std::string name = testing_support::textOf(management::matchPlayerName(0, fouled->matchSlot));
    ASSERT_FALSE(name.empty());
    testing::DrawnTexts drawn;
    for (int frame = 0; frame < kRestartFrames && inMatch(); ++frame) {
        // A foul names its own victim (or none): the player stays named until a restart takes him.
        s->playerToReplace = fouled;
        drawn.forget();
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
    ASSERT_TRUE(inMenu(kMatchLineup)) << "top state " << s->topState << ", menu state " << s->menuState;
    harness.runFrames(kHintFrames);
    EXPECT_TRUE(drawn.shows("Substitution")) << "titled for why it opened:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Line-up")) << drawn.listed();
    EXPECT_TRUE(drawn.shows(name)) << "the player to replace named:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Follow the guide")) << "no guide in a match:\n" << drawn.listed();
    EXPECT_TRUE(drawn.shows("Back")) << "its back key drawn:\n" << drawn.listed();

    pressKey(SDLK_F2);
    harness.runFrames(2);
    ASSERT_TRUE(inMatch()) << "back on the pitch, no menu asked for; menu state " << s->menuState;
    drawn.forget();
    harness.runFrames(2);
    EXPECT_TRUE(drawn.shows("Menu")) << "the pitch's soft keys:\n" << drawn.listed();
    EXPECT_TRUE(drawn.shows("View")) << drawn.listed();
    EXPECT_TRUE(drawn.shows("Minute")) << "the speed panel:\n" << drawn.listed();
}

// With every substitution made, the player to replace is not asked for: the line-up could only
// show him. He plays on, unfit, and the match goes on without a screen opening by itself.
TEST_F(WatchedMatchTest, WithNoSubstitutionLeftTheMatchOpensNoLineUp) {
    kickOff();
    GameStatics* const s = statics();
    match::CPlayer* const fouled = match::teamPlayer(match::matchTeam(0), kFouledPlace);
    ASSERT_NE(fouled, nullptr);
    ASSERT_TRUE(s->substitutionLimit->inBounds(0));
    (*s->substitutionLimit)[0] = 0;
    int frame = 0;
    for (; frame < kRestartFrames && inMatch() && fouled->unfit == 0; ++frame) {
        s->playerToReplace = fouled;
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
    }
    EXPECT_TRUE(inMatch()) << "top state " << s->topState << ", menu state " << s->menuState;
    EXPECT_NE(fouled->unfit, 0) << "taken at a restart within " << frame << " frames";
    s->playerToReplace = nullptr;
    harness.runFrames(200);
    EXPECT_TRUE(inMatch()) << "menu state " << s->menuState;
}

// The match menu's quit leaves for the main menu: the match is not booked, and continuing the
// saved career reports no match that was not played.
TEST_F(WatchedMatchTest, QuittingTheMatchReportsNoMatch) {
    kickOff();
    GameStatics* const s = statics();
    const int reportsBefore = matchReports();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    for (int k = 0; k < 12 && s->menuSelection != kQuitEntry; ++k) {
        pressKey(SDLK_UP);
    }
    ASSERT_EQ(s->menuSelection, kQuitEntry);
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 20 && s->secondPopupActive == 0; ++k) {
        harness.runFrames(1);
    }
    ASSERT_NE(s->secondPopupActive, 0) << "the quit question";
    pressKey(SDLK_LEFT);
    harness.runFrames(5);
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 100 && !inMenu(kMainMenu); ++k) {
        harness.runFrames(1);
    }
    ASSERT_TRUE(inMenu(kMainMenu)) << "top state " << s->topState << ", menu state " << s->menuState;

    testing::FrontEndScript script(harness);
    ASSERT_TRUE(script.openCareerPopup());
    script.tapSecondPopupButton();
    for (int k = 0; k < 400 && s->menuState != kHome && s->menuState != kPreMatch; ++k) {
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        if (s->menuState == 133 || s->menuState == 1030) {
            // The day's messages are left with the right soft key.
            harness.tap(harness.framesRun(), 420, 765);
        }
    }
    EXPECT_EQ(matchReports(), reportsBefore) << "no report of the match left unplayed";
}

// Before the second half the pause menu's right soft key goes back to the match, so its label
// is drawn, also after the quit question was answered NO (the question empties the labels while
// it is open).
TEST_F(WatchedMatchTest, ThePauseMenusBackLabelComesBackAfterTheQuitQuestion) {
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    testing::DrawnTexts drawn;
    const auto backDrawn = [&drawn] { return drawn.listed().find("\"Back\"\n") != std::string::npos; };
    harness.runFrames(10);
    EXPECT_TRUE(backDrawn()) << "the back key drawn in the first half:\n" << drawn.listed();
    for (int k = 0; k < 12 && s->menuSelection != kQuitEntry; ++k) {
        pressKey(SDLK_UP);
    }
    pressKey(SDLK_RETURN);
    for (int k = 0; k < 20 && s->secondPopupActive == 0; ++k) {
        harness.runFrames(1);
    }
    ASSERT_NE(s->secondPopupActive, 0) << "the quit question";
    pressKey(SDLK_RETURN); // NO, the highlighted answer
    harness.runFrames(10);
    ASSERT_EQ(s->secondPopupActive, 0);
    ASSERT_TRUE(inMenu(kMatchMenu));
    drawn.forget();
    harness.runFrames(10);
    EXPECT_TRUE(backDrawn()) << "the back key drawn after the question:\n" << drawn.listed();
    pressKey(SDLK_F2);
    harness.runFrames(10);
    EXPECT_TRUE(inMatch()) << "and it goes back to the match";
}

// A hint open on the pre-match menu closes when a key opens another screen: the new screen shows
// none of its closing (an empty box shrinking at the foot of the screen, three sizes, 476 wide),
// which belongs to the screen left.
TEST_F(WatchedMatchTest, AHintOpenWhenAKeyOpensAnotherScreenLeavesNoEmptyBoxThere) {
    runToPreMatchMenu(kUserTeam);
    ASSERT_TRUE(inMenu(kPreMatch));
    GameStatics* const s = statics();
    for (int k = 0; k < 4 && s->menuSelection != kLineupEntry; ++k) {
        pressKey(SDLK_DOWN);
    }
    ASSERT_EQ(s->menuSelection, kLineupEntry);
    const auto hintOpen = [s] {
        const sprites::ASpriteInstance* const popup = s->hintSprite;
        return s->hintMode == management::kHintModeOpen && popup != nullptr &&
               popup->anim == management::kHintOpen;
    };
    for (int i = 0; i < 200 && !hintOpen(); ++i) {
        harness.runFrames(1);
    }
    ASSERT_TRUE(hintOpen()) << "the hint opens on a menu left alone";
    // The closing pop-up's top edge: a gold line across the screen 20, 42 or 62 above y 762.
    constexpr std::uint16_t kGold = profile::toRgb565(0xE8B020);
    const auto boxShown = [s] {
        for (const int h : {20, 42, 62}) {
            const std::uint16_t* const row = s->backBufferImage->row16(762 - h);
            if (std::all_of(row + 10, row + 470, [](const std::uint16_t p) { return p == kGold; })) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(boxShown()) << "the open hint's box";
    // The frame in which the key's screen opens is still painted by the pre-match menu.
    harness.key(harness.framesRun(), SDLK_RETURN);
    bool opened = false;
    for (int frame = 0; frame < 20; ++frame) {
        harness.runFrames(1);
        if (opened) {
            EXPECT_FALSE(boxShown()) << "frame " << frame << " of menu state " << s->menuState;
        }
        opened = !inMenu(kPreMatch);
    }
    EXPECT_FALSE(inMenu(kPreMatch)) << "the line-up opened";
}

// The loading screen before the kick-off of a league match is headed with the league's name
// (a cup tie's, in the recorded session, with the cup's) and shows each side's badge in the box
// above its name.
TEST_F(WatchedMatchTest, TheLoadingScreenNamesTheLeagueAndShowsBothBadges) {
    runToPreMatchMenu(kUserTeam);
    ASSERT_TRUE(inMenu(kPreMatch));
    GameStatics* const s = statics();
    s->matchDayMode = 0;
    testing::DrawnTexts drawn;
    harness.tap(harness.framesRun(), 240, 110);
    harness.runFrames(1);
    harness.tap(harness.framesRun(), 240, 110);
    for (int k = 0; k < 60 && (s->topState != core::kTopStateMatchStart || s->framesInState < 10); ++k) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->topState, core::kTopStateMatchStart);
    ASSERT_EQ(s->scheduleType, kLeagueSchedule) << "the first fixture is a league match";
    const std::string league =
        testing_support::textOf(static_cast<runtime::String*>((*s->leagueNames)[s->userLeague]));
    EXPECT_TRUE(drawn.shows(league)) << drawn.listed();
    // A badge is a picture of several colours; the empty box is one.
    const profile::Image& screen = *s->backBufferImage;
    for (const int boxX : {26, 256}) {
        std::vector<std::uint16_t> colours;
        for (int y = 99; y < 127; ++y) {
            for (int x = boxX + 78; x < boxX + 120; ++x) {
                const std::uint16_t p = screen.row16(y)[x];
                if (std::find(colours.begin(), colours.end(), p) == colours.end()) {
                    colours.push_back(p);
                }
            }
        }
        EXPECT_GE(colours.size(), 2u) << "no badge in the box at x " << boxX;
    }
}

// The three buttons under the pitch, as a player sees and uses them: slower, halt and faster are
// drawn in their touch areas, the speed in effect under the minute (one pip a level, the levels
// up to it filled), the pressed button ringed while its key is down; halted, the middle button
// shows resume. The statistics and the radar show the same bar and the soft keys that work
// there, the statistics titled in the band under the header.
TEST_F(WatchedMatchTest, TheBarUnderThePitchShowsTheButtonsAndTheSpeedInEveryView) {
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(20);
    ASSERT_TRUE(inMatch());
    ASSERT_EQ(s->matchViewMode, 2) << "the pitch";
    ASSERT_EQ(s->matchSpeedLevel, 0);

    std::vector<DrawnSprite> sprites;
    std::vector<profile::TraceItem> texts;
    traceScreen(sprites, texts);
    const auto buttonDrawn = [&sprites](const int frame, const int x) {
        return WatchedMatchTest::buttonDrawn(sprites, frame, x);
    };
    // A whole text, in capitals or not (the sprite font draws capitals).
    const auto shows = [&texts](const std::string& wanted) {
        const auto upper = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](const unsigned char c) { return static_cast<char>(std::toupper(c)); });
            return text;
        };
        return std::any_of(texts.begin(), texts.end(), [&](const profile::TraceItem& text) {
            return upper(text.chars) == upper(wanted);
        });
    };
    const auto listed = [&texts] {
        std::string all;
        for (const profile::TraceItem& text : texts) {
            all += "  \"" + text.chars + "\"\n";
        }
        return all;
    };
    constexpr std::uint16_t kGold = profile::toRgb565(0xE8B020);
    const auto pixel = [](const int x, const int y) { return statics()->backBufferImage->row16(y)[x]; };
    // The filled pips: gold pixels on the speed line, inside the status box's gold edge.
    const auto filledPips = [&] {
        int gold = 0;
        for (int y = 646; y < 666; ++y) {
            for (int x = 284; x < 476; ++x) {
                gold += pixel(x, y) == kGold ? 1 : 0;
            }
        }
        return gold / (8 * 10);
    };
    const auto press = [this](const SDLKey key) {
        harness.key(harness.framesRun(), key);
        harness.runFrames(1);
    };

    harness.runFrames(1);
    EXPECT_TRUE(buttonDrawn(160, 14)) << "slower";
    EXPECT_TRUE(buttonDrawn(159, 63)) << "halt";
    EXPECT_TRUE(buttonDrawn(158, 115)) << "faster";
    EXPECT_EQ(filledPips(), 1);
    EXPECT_NE(pixel(115, 598), kGold);

    press(SDLK_RIGHT);
    EXPECT_EQ(s->matchSpeedLevel, 1);
    EXPECT_EQ(pixel(115, 598), kGold) << "the faster button drawn pressed";
    EXPECT_EQ(filledPips(), 2);
    harness.runFrames(2);
    EXPECT_NE(pixel(115, 598), kGold) << "and released";
    press(SDLK_RIGHT);
    harness.runFrames(2);
    press(SDLK_RIGHT);
    harness.runFrames(2);
    EXPECT_EQ(s->matchSpeedLevel, 3);
    EXPECT_EQ(filledPips(), 4);
    press(SDLK_LEFT);
    EXPECT_EQ(pixel(14, 598), kGold) << "the slower button drawn pressed";
    harness.runFrames(2);
    EXPECT_EQ(filledPips(), 3);

    texts.clear();
    press(SDLK_RETURN);
    ASSERT_TRUE(s->matchHalted);
    EXPECT_TRUE(buttonDrawn(162, 63)) << "halted, the middle button resumes";
    EXPECT_FALSE(buttonDrawn(159, 63));
    EXPECT_EQ(pixel(63, 598), kGold) << "drawn pressed";
    EXPECT_TRUE(shows("PAUSED")) << listed();
    EXPECT_TRUE(shows("SPEED")) << listed();
    harness.runFrames(2);
    press(SDLK_RETURN);
    ASSERT_FALSE(s->matchHalted);
    harness.runFrames(2);
    for (const int view : {0, 1}) {
        pressKey(SDLK_F2);
        ASSERT_EQ(s->matchViewMode, view);
        texts.clear();
        harness.runFrames(2);
        EXPECT_TRUE(shows("MENU")) << "view " << view << ":\n" << listed();
        EXPECT_TRUE(shows("VIEW")) << listed();
        EXPECT_TRUE(shows("SPEED")) << listed();
        EXPECT_EQ(shows("MATCH STATISTICS"), view == 0) << listed();
        EXPECT_TRUE(buttonDrawn(158, 115)) << "view " << view;
    }
    profile::screenTrace().stop();
}

// The mentality buttons beside the speed buttons, as a player uses them: both drawn in their
// touch areas, the mentality in effect written under them in the tactics page's words and clear
// of the status box; a touch on the left one makes the side more attacking, on the right one
// more defensive, and the words follow.
TEST_F(WatchedMatchTest, TheMentalityButtonsAreDrawnWithTheMentalityInEffect) {
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(20);
    ASSERT_TRUE(inMatch());
    match::CTeam* const team = s->firstTeam;
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->mentality, 2);
    std::vector<DrawnSprite> sprites;
    std::vector<profile::TraceItem> texts;
    traceScreen(sprites, texts);
    const auto buttonDrawn = [&sprites](const int frame, const int x) {
        return WatchedMatchTest::buttonDrawn(sprites, frame, x);
    };
    // The words under the buttons: a text between the buttons' foot and the soft keys, left of
    // the status box (x 280).
    const auto mentalityShown = [&texts] {
        std::string shown;
        for (const profile::TraceItem& item : texts) {
            if (item.rect.y >= 648 && item.rect.y + item.rect.h <= 700 && item.rect.x < 280) {
                EXPECT_LE(item.rect.x + item.rect.w, 280) << item.chars << " runs into the status box";
                shown += item.chars;
            }
        }
        return shown;
    };
    texts.clear();
    harness.runFrames(1);
    EXPECT_TRUE(buttonDrawn(157, 168)) << "more attacking";
    EXPECT_TRUE(buttonDrawn(156, 217)) << "more defensive";
    EXPECT_EQ(mentalityShown(), "Normal");
    const auto touch = [this, &texts](const int x) {
        harness.tap(harness.framesRun(), x, 622);
        harness.runFrames(2);
        texts.clear();
        harness.runFrames(1);
    };
    touch(168 + 24);
    EXPECT_EQ(team->mentality, 3);
    EXPECT_EQ(mentalityShown(), "Attacking");
    touch(168 + 24);
    EXPECT_EQ(team->mentality, 4);
    EXPECT_EQ(mentalityShown(), "Very attacking");
    for (int k = 0; k < 4; ++k) {
        touch(217 + 24);
    }
    EXPECT_EQ(team->mentality, 0);
    EXPECT_EQ(mentalityShown(), "Very defensive");
    EXPECT_EQ(team->mentalityInUse, 0) << "the team plays it";
    profile::screenTrace().stop();
}

// In the second half the statistics view's possession bar splits as the possession figures
// above it read: the left side's colour as wide a part of the bar as the left figure says. (It
// showed the last ten minutes, which the second half's kick-off empties: one colour at 45'.)
TEST_F(WatchedMatchTest, TheStatisticsPossessionBarSplitsAsItsFiguresInTheSecondHalf) {
    kickOff();
    GameStatics* const s = statics();
    constexpr jint kSecondHalf = 2;
    // Through the interval and any substitution the match asks for, to the second half's first
    // minutes, the match left to play at its own pace: with the collector's stress paused (half a
    // match of frames takes minutes collecting at every allocation); the kick-off before and the
    // statistics view after run in the run's own mode. Nothing reads the frames on the way: they
    // go unpainted, their drawing checked as ever.
    {
        const testing_support::StressMode paused(false);
        setFramesUnread(true);
        for (int frame = 0; frame < 40000 && !(s->matchPeriod == kSecondHalf && s->clockMinute >= 46);
             ++frame) {
            if (inMenu(kMatchLineup)) {
                pressKey(SDLK_F2);
            } else if (inMenu(kMatchMenu)) {
                pressKey(SDLK_RETURN);
            }
            harness.runFrames(1);
            ASSERT_FALSE(runtime::exceptionPending());
        }
        setFramesUnread(false);
    }
    ASSERT_EQ(s->matchPeriod, kSecondHalf);
    ASSERT_TRUE(inMatch());
    for (int k = 0; k < 3 && s->matchViewMode != 0; ++k) {
        pressKey(SDLK_F2);
    }
    ASSERT_EQ(s->matchViewMode, 0) << "the statistics";
    harness.runFrames(1);
    // The figures the possession row reads, the home side (sidesSwapped: team 0) on the left.
    const auto ticks = [s](const jint team) {
        const auto* const row = static_cast<runtime::ShortArray*>((*s->matchStats)[team]);
        return static_cast<int>(static_cast<unsigned short>((*row)[8]));
    };
    const int left = ticks(s->sidesSwapped != 0 ? 0 : 1);
    const int right = ticks(s->sidesSwapped != 0 ? 1 : 0);
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    const int leftPercent = 100 * left / (left + right);
    // The bar: 420 wide from x 29, y 498 to 528; the left part in one colour, the rest in the other.
    const profile::Image& screen = *s->backBufferImage;
    const std::uint16_t* const row = screen.row16(512);
    const std::uint16_t leftColour = row[30];
    const std::uint16_t rightColour = row[29 + 419];
    ASSERT_NE(leftColour, rightColour) << "both sides have a part of the bar";
    int leftWidth = 0;
    while (leftWidth < 420 && row[29 + leftWidth] == leftColour) {
        ++leftWidth;
    }
    EXPECT_NEAR(100 * leftWidth / 420, leftPercent, 1)
        << "left " << left << ", right " << right << " ticks, minute " << s->clockMinute;
}

// Around a goal the statistics view's score and the header's score line read the same figures in
// every frame that shows both: a goal stands in both from the same frame on.
TEST_F(WatchedMatchTest, TheStatisticsScoreAndTheHeadersScoreAgreeAroundAGoal) {
    kickOff();
    GameStatics* const s = statics();
    for (int k = 0; k < 3 && s->matchViewMode != 0; ++k) {
        pressKey(SDLK_F2);
    }
    ASSERT_EQ(s->matchViewMode, 0) << "the statistics";
    // The figures of a score text, joined by a dash.
    const auto figures = [](const std::string& text) {
        std::string joined;
        for (const char c : text) {
            if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                joined += c;
            } else if (!joined.empty() && joined.back() != '-') {
                joined += '-';
            }
        }
        return joined;
    };
    // The frame's two scores: the header's on its top line about x 296, the panel's under its
    // names about x 240.
    std::string header;
    std::string panel;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& frame) {
            header.clear();
            panel.clear();
            for (const profile::TraceItem& item : frame.items) {
                if (item.kind != profile::TraceItem::Kind::Text || !item.onScreen ||
                    item.chars.find_first_of("0123456789") == std::string::npos) {
                    continue;
                }
                const int centre = item.rect.x + item.rect.w / 2;
                if (item.rect.y < 30 && centre > 270 && centre < 320) {
                    header = figures(item.chars);
                } else if (item.rect.y > 130 && item.rect.y < 170 && centre > 200 && centre < 280) {
                    panel = figures(item.chars);
                }
            }
        },
        false);
    // A goal for the first side in open play (a sample match may well end without one): the ball
    // in the goal it attacks, once the kick-off was taken.
    for (int frame = 0; frame < 2000 && !(inMatch() && s->matchPhase == 0 && s->clockMinute >= 1); ++frame) {
        harness.runFrames(1);
    }
    ASSERT_TRUE(inMatch());
    match::CTeam* const scorer = match::matchTeam(0);
    s->lastTouchPlayer = match::teamPlayer(scorer, 9);
    s->ballHolder = nullptr;
    match::placeBall(scorer->sideFlag == 1 ? 137000 : -137000, 0);
    // Until the statistics come back after the goal, and a while on.
    int bothAfterGoal = 0;
    for (int frame = 0; frame < 3000 && inMatch() && bothAfterGoal < 20; ++frame) {
        harness.runFrames(1);
        ASSERT_FALSE(runtime::exceptionPending());
        if (s->matchViewMode != 0 || header.empty() || panel.empty()) {
            continue;
        }
        ASSERT_EQ(panel, header) << "frame " << frame << ", minute " << s->clockMinute;
        bothAfterGoal += scorer->goals > 0 && header != "0-0" ? 1 : 0;
    }
    profile::screenTrace().stop();
    EXPECT_EQ(bothAfterGoal, 20) << "the goal shown in both";
}

// The match menu's formation editor, nothing changed yet: its back key is labelled and leaves it,
// and the left key, which keeps nothing, has no label.
TEST_F(WatchedMatchTest, TheMatchMenusFormationEditorLabelsItsBackKey) {
    constexpr jint kFormationEntry = 4;
    constexpr jint kMatchFormation = 0x800008;
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    // As a player goes: the formation list and the line-up first (their keys and labels stay
    // behind them), then the editor.
    for (const jint entry : {3, 2, kFormationEntry}) {
        SCOPED_TRACE(entry);
        for (int k = 0; k < 12 && s->menuSelection != entry; ++k) {
            pressKey(s->menuSelection < entry ? SDLK_DOWN : SDLK_UP);
        }
        ASSERT_EQ(s->menuSelection, entry);
        pressKey(SDLK_RETURN);
        harness.runFrames(20);
        ASSERT_FALSE(inMenu(kMatchMenu));
        if (entry == kFormationEntry) {
            break;
        }
        for (int k = 0; k < 3 && !inMenu(kMatchMenu); ++k) {
            pressKey(SDLK_F2);
            harness.runFrames(10);
        }
        ASSERT_TRUE(inMenu(kMatchMenu)) << "menu state " << s->menuState;
    }
    ASSERT_TRUE(inMenu(kMatchFormation));
    testing::DrawnTexts drawn;
    harness.runFrames(10);
    EXPECT_TRUE(drawn.shows("Back")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Save")) << drawn.listed();
    pressKey(SDLK_F1);
    harness.runFrames(2);
    EXPECT_TRUE(inMenu(kMatchFormation)) << "the unlabelled left key does nothing";
    pressKey(SDLK_F2);
    for (int k = 0; k < 20 && inMenu(kMatchFormation); ++k) {
        harness.runFrames(1);
    }
    EXPECT_TRUE(inMenu(kMatchMenu)) << "back to the match menu; menu state " << s->menuState;
}

// The match menu's line-up changed and backed out of: the question that opens takes the left soft
// key as its answer, as fire, so that key is labelled while it is open; the right one does nothing
// there and has no label.
TEST_F(WatchedMatchTest, TheMatchMenusLineUpQuestionLabelsTheKeyThatAnswersIt) {
    kickOff();
    GameStatics* const s = statics();
    harness.runFrames(100);
    pressKey(SDLK_F1);
    ASSERT_TRUE(inMenu(kMatchMenu));
    for (int k = 0; k < 12 && s->menuSelection != kLineupEntry; ++k) {
        pressKey(s->menuSelection < kLineupEntry ? SDLK_DOWN : SDLK_UP);
    }
    ASSERT_EQ(s->menuSelection, kLineupEntry);
    pressKey(SDLK_RETURN);
    harness.runFrames(20);
    ASSERT_TRUE(inMenu(kMatchLineup)) << "menu state " << s->menuState;
    // Two players swapped: the first row marked, the second chosen.
    pressKey(SDLK_RETURN);
    pressKey(SDLK_DOWN);
    pressKey(SDLK_RETURN);
    harness.runFrames(4);
    ASSERT_NE(s->lineupChanged, 0);
    pressKey(SDLK_F2);
    harness.runFrames(4);
    ASSERT_NE(s->popupActive, 0) << "the question";
    testing::DrawnTexts drawn;
    harness.runFrames(10);
    EXPECT_TRUE(drawn.shows("Discard these changes?")) << drawn.listed();
    EXPECT_TRUE(drawn.shows("Select")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Back")) << drawn.listed();
    pressKey(SDLK_F1);
    harness.runFrames(4);
    EXPECT_EQ(s->popupActive, 0) << "the labelled key answers the question";
    EXPECT_TRUE(inMenu(kMatchLineup)) << "its No keeps the line-up";
    // Its Yes discards the change and leaves, and the match menu shows its own keys again, not
    // the question's.
    pressKey(SDLK_F2);
    harness.runFrames(4);
    ASSERT_NE(s->popupActive, 0) << "the question again";
    pressKey(SDLK_LEFT);
    harness.runFrames(20);
    ASSERT_EQ(s->menuChoice, 0) << "Yes";
    pressKey(SDLK_F1);
    for (int k = 0; k < 20 && !inMenu(kMatchMenu); ++k) {
        harness.runFrames(1);
    }
    ASSERT_TRUE(inMenu(kMatchMenu)) << "menu state " << s->menuState;
    drawn.forget();
    harness.runFrames(10);
    EXPECT_FALSE(drawn.shows("Select")) << drawn.listed();
    EXPECT_TRUE(drawn.shows("Back")) << drawn.listed();
}

} // namespace watched_match_test
} // namespace game::menus
