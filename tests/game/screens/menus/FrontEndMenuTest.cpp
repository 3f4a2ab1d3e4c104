// The front end on the menu bench: the main menu's items passed over in both directions when
// unavailable and its page buttons, the career's loading waiting for its key and preparing the
// rank tables once, the career start's order of work with the squad's wages and the club's squad
// as the user's match side, and the team browser's move of a player with its three results.
#include "game/screens/menus/frontend/FrontEndMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/screens/info/SeasonLogicServices.h"
#include "game/resources/ClubRoutines.h"
#include "game/resources/SavedGame.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/screens/menus/frontend/NewCareer.h"
#include "game/screens/menus/season/SeasonTurnover.h"
#include "runtime/Service.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"
#include "tests/game/support/SteppingScreens.h"

namespace game::menus {
namespace {

using runtime::ByteArray;
using testing::MenuBench;

constexpr jint kMainMenu = 32;
constexpr jint kCareerStart = 36;
constexpr jint kCareerLoading = 43;
constexpr jint kSeasonReport = 67;
constexpr jint kTeamBrowser = 51;
constexpr jint kMovePlayer = 53;
constexpr jint kUp = 1;
constexpr jint kDown = 16;
constexpr jint kFire = 256;

// The information screens as the front end's tests want them: values step by the frame's keys,
// the move of a player answers `moveResult`, and the season work the career runs is recorded.
class FrontEndScreens final : public testing::SteppingScreens {
public:
    jint movePlayerToClub(const jint player, const jint from, const jint to) override {
        calls.push_back("movePlayerToClub " + std::to_string(player) + " " + std::to_string(from) + " " +
                        std::to_string(to));
        return moveResult;
    }
    void pickPreseasonOpponents() override { calls.push_back("pickPreseasonOpponents"); }
    void computeAllClubStars() override { calls.push_back("computeAllClubStars"); }
    void setupContinentalDraw() override { calls.push_back("setupContinentalDraw"); }

    jint moveResult = 0;
    std::vector<std::string> calls;
};

// The club routines with the game record's saves recorded.
class RecordingClub final : public resources::ClubRoutines {
public:
    explicit RecordingClub(std::vector<std::string>& calls) : calls(calls) {}
    void saveOrLoadGameRecord(const runtime::jboolean save) override {
        calls.push_back(save != 0 ? "save game record" : "load game record");
    }
    std::vector<std::string>& calls;
};

class FrontEndMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->menuState = kMainMenu;
        s->menuSelection = 0;
        s->mainMenuMarker = -1;
        s->popupActive = 0;
        s->secondPopupActive = 0;
        s->noticeActive = 0;
        neighbours.log.take();
    }
    // A career, or none.
    void setCareer(const bool career) {
        block()->userLeague = career ? 0 : -1;
        block()->userTeam = static_cast<runtime::jshort>(career ? kUserTeam : -1);
    }
    void setWage(const jint player, const jint wage) {
        ByteArray* const records = block()->playerRecords;
        (*records)[player * 37 + 2] = static_cast<jbyte>(wage >> 8);
        (*records)[player * 37 + 3] = static_cast<jbyte>(wage);
    }

    MenuFlowServices handlers;
    runtime::ScopedService<core::MenuServices> handlersScope{&core::installMenuServices, handlers};
    FrontEndScreens screens;
    runtime::ScopedService<core::InformationScreenServices> screensScope{
        &core::installInformationScreenServices, screens};
    RecordingClub club{screens.calls};
    runtime::ScopedService<core::ClubServices> clubScope{&core::installClubServices, club};
};

TEST_F(FrontEndMenuTest, MainMenuPassesOverUnavailableItemsInBothDirections) {
    struct Case {
        bool career;
        runtime::jboolean promotion, link;
        jint from, keys, to;
    };
    const Case cases[] = {
        // Without a career or promotion items 1..4 are passed over.
        {false, 0, 0, 0, kDown, 5},
        {false, 0, 0, 5, kUp, 0},
        // The ends: no wrap-around.
        {false, 0, 0, 0, kUp, 0},
        {false, 0, 0, 7, kDown, 7},
        // With a career item 1 is taken; the promotion items follow their flags.
        {true, 0, 0, 0, kDown, 1},
        {true, 0, 0, 1, kDown, 5},
        {true, 1, 0, 1, kDown, 2},
        {true, 1, 0, 2, kDown, 5},
        {true, 1, 0, 5, kUp, 2},
        {true, 0, 1, 5, kUp, 3},
        {true, 1, 1, 3, kDown, 4},
        {true, 0, 1, 3, kDown, 5},
    };
    GameStatics* const s = block();
    for (const Case& c : cases) {
        setCareer(c.career);
        promotion.available = c.promotion;
        promotion.linkAvailable = c.link;
        s->menuSelection = c.from;
        keys(c.keys);
        frame();
        EXPECT_EQ(s->menuSelection, c.to) << c.from << " with keys " << c.keys << " career " << c.career;
        EXPECT_EQ(s->mainMenuPage, c.to / 5);
        EXPECT_EQ(s->menuState, kMainMenu);
    }
}

TEST_F(FrontEndMenuTest, PageButtonsTurnThePageOntoItsFirstAvailableItem) {
    struct Case {
        jint from;
        jint x, y;
        jint to;
    };
    const Case cases[] = {
        {0, 240, 630, 5}, // the lower button of page 0
        {6, 240, 210, 0}, // the upper button of page 1
        {0, 240, 210, 0}, // no upper button on page 0
        {6, 240, 630, 6}, // no lower button on the last page
    };
    GameStatics* const s = block();
    setCareer(false);
    for (const Case& c : cases) {
        s->menuSelection = c.from;
        releaseAt(c.x, c.y);
        frame();
        EXPECT_EQ(s->menuSelection, c.to) << c.from << " at " << c.y;
        EXPECT_EQ(s->mainMenuMarker, -1) << "a page button is not a row";
    }
}

TEST_F(FrontEndMenuTest, ItemZeroOpensTheCareerQuestionWhoseSecondButtonNeedsACareer) {
    GameStatics* const s = block();
    setCareer(false);
    keys(kFire);
    frame();
    ASSERT_EQ(s->popupActive, 1);
    EXPECT_EQ(s->menuChoice, 1);
    // The second button without a career: nothing to go on with, the question closes without
    // a notice and nothing starts.
    keys(kFire);
    frame();
    EXPECT_EQ(s->popupActive, 0);
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->loadingInProgress, 0);
    // The first button starts a new game, one step a frame.
    keys(kFire);
    frame();
    s->menuChoice = 0;
    keys(kFire);
    frame();
    EXPECT_EQ(s->loadingInProgress, 1);
    EXPECT_EQ(s->screenCounter, 0);
    noInput();
    frame();
    frame();
    EXPECT_EQ(s->screenCounter, 2) << "one step a frame";
}

TEST_F(FrontEndMenuTest, ItemOneGoesOnWithTheSavedCareerWithoutAnEmptyNotice) {
    GameStatics* const s = block();
    setCareer(true);
    s->menuSelection = 1;
    keys(kFire);
    frame();
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->popupActive, 0);
    ASSERT_EQ(s->loadingInProgress, 1);
    EXPECT_EQ(s->menuChoice, 1) << "the saved career, not a new one";
    noInput();
    frame();
    EXPECT_EQ(s->screenCounter, 1) << "its continue steps run, one a frame";
    EXPECT_EQ(s->menuState, kMainMenu);
}

// The extras item (offered with both promotion flags) has no extras to show: its notice says so,
// with or without a career, rather than showing an empty box or nothing, and the fire key closes it.
TEST_F(FrontEndMenuTest, TheExtrasItemSaysThereAreNoExtrasAndCloses) {
    GameStatics* const s = block();
    promotion.available = 1;
    promotion.linkAvailable = 1;
    for (const bool career : {true, false}) {
        SCOPED_TRACE(career ? "with a career" : "without a career");
        setCareer(career);
        s->menuSelection = 4;
        keys(kFire);
        frame();
        ASSERT_EQ(s->noticeActive, 1);
        neighbours.log.take();
        noInput();
        frame();
        EXPECT_EQ(paintedBoxes(), std::vector<std::string>{text(core::getText(1001))});
        EXPECT_FALSE(text(core::getText(1001)).empty());
        keys(kFire);
        frame();
        EXPECT_EQ(s->noticeActive, 0);
        EXPECT_EQ(s->menuState, kMainMenu);
    }
}

// A continue that found the saved career damaged returns to the main menu, which tells the player
// before it takes any other key; the career pop-up, with its new career, follows.
TEST_F(FrontEndMenuTest, ADamagedCareerIsToldBeforeTheMenuTakesKeys) {
    GameStatics* const s = block();
    setCareer(true);
    s->saveProblem = resources::kSaveProblemCareerDamaged;
    neighbours.log.take();
    keys(kFire);
    frame();
    const std::vector<std::string> calls = neighbours.log.take();
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& call) {
                               return call.find("The saved career cannot be loaded, it is damaged") !=
                                      std::string::npos;
                           }),
              calls.end());
    EXPECT_EQ(s->saveProblem, 0) << "fire closed the notice";
    EXPECT_EQ(s->popupActive, 0) << "and did nothing else";
    keys(kFire);
    frame();
    EXPECT_EQ(s->popupActive, 1) << "the career pop-up: a new career or the saved one";
}

TEST_F(FrontEndMenuTest, CareerLoadingWaitsForItsKeyAndPreparesTheRankTablesOnce) {
    GameStatics* const s = block();
    s->menuState = kCareerLoading;
    s->screenCounter = 0;
    s->teamRanks = nullptr;
    // The user's club is worth 1,234 (bytes 62-63 of its team record).
    constexpr int kTeam = 3;
    std::vector<std::uint8_t> records(64 * (kTeam + 1), 0);
    records[64 * kTeam + 62] = 0x04;
    records[64 * kTeam + 63] = 0xD2;
    s->teamRecords = testing_support::byteArrayOf(records);
    s->userTeam = kTeam;
    noInput();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_EQ(s->screenCounter, 0) << "no step before the key";
    EXPECT_EQ(s->teamRanks.get(), nullptr);
    keys(kFire);
    frame();
    EXPECT_EQ(s->screenCounter, 1);
    runtime::ShortArray* const prepared = s->teamRanks;
    ASSERT_NE(prepared, nullptr);
    for (int i = 0; i < 12 && s->menuState == kCareerLoading; ++i) {
        keys(kFire);
        frame();
        EXPECT_EQ(s->teamRanks.get(), prepared) << "frame " << i;
    }
    EXPECT_EQ(s->menuState, kSeasonReport);
    EXPECT_EQ(s->gameStarted, 1);
    EXPECT_EQ(s->userFundsOut, 0);
    // The starting money, two years of the club's value, is all in the season's base: nothing
    // has been received yet, so the money screen's "Received" reads 0.
    EXPECT_EQ(s->userFundsIn, 0);
    EXPECT_EQ(s->userFundsBase, 24 * 1234);
    // Step 6 with the stars between the two expectations; step 7's draw; the record saved last.
    const std::vector<std::string> expected = {"computeAllClubStars", "setupContinentalDraw",
                                               "save game record"};
    EXPECT_EQ(screens.calls, expected);
}

TEST_F(FrontEndMenuTest, CareerStartDoesItsWorkInOrderAndTakesTheSquadsWages) {
    GameStatics* const s = block();
    jint wages = 0;
    for (jint i = 0; i < kSquadPlayers; ++i) {
        setWage(kFirstSquadPlayer + i, 10 + i);
        wages += 10 + i;
    }
    // A flagged slot's player is not paid.
    setSquadSlot(kUserTeam, kSquadPlayers, 0x8000 | 90);
    setWage(90, 1000);
    s->userTeam = -1;
    s->teamChoiceList = runtime::newShortArray(4);
    (*s->teamChoiceList)[2] = static_cast<runtime::jshort>(kUserTeam);
    s->menuState = kCareerStart;
    // The season logic as it stands, which sets the user's match side up.
    info::SeasonLogicServices seasonLogic;
    const runtime::ScopedService<core::SeasonScreenServices> seasonScope{&core::installSeasonScreenServices,
                                                                         seasonLogic};
    (*s->matchSquadCount)[0] = 0;
    s->userRating = 0;
    startNewCareer(2);
    EXPECT_EQ(s->menuState, kCareerLoading);
    EXPECT_EQ(s->userTeam, kUserTeam);
    EXPECT_EQ((*s->matchSquadCount)[0], kSquadPlayers) << "the club's squad is the user's match side";
    EXPECT_EQ(s->userWageTotal, wages);
    EXPECT_EQ(s->userWageTotal, squadWageTotal(kUserTeam));
    EXPECT_EQ((*s->careerHistory)[0], kUserTeam);
    // The new manager's rating is his club's, so the ranking places the club by it, not last.
    EXPECT_GT(s->userRating, 0);
    jint rank = -1;
    for (jint k = 0; k < 260; ++k) {
        if ((*s->teamRanking)[2 * k] == kUserTeam) {
            rank = k;
        }
    }
    ASSERT_GE(rank, 0);
    for (jint k = 0; k < 260; ++k) {
        const jint rating = (*s->teamRatings)[(*s->teamRanking)[2 * k]];
        EXPECT_TRUE(k < rank ? rating >= s->userRating : rating <= s->userRating) << "rank " << k + 1;
    }
    const std::vector<std::string> expected = {"save game record", "pickPreseasonOpponents",
                                               "save game record"};
    EXPECT_EQ(screens.calls, expected);
}

TEST_F(FrontEndMenuTest, TeamBrowserMovesAPlayerOrSaysWhyNot) {
    struct Case {
        jint result;
        jint state;
        runtime::jbyte full, wages;
        jint picked;
    };
    const Case cases[] = {
        {0, kTeamBrowser, 0, 0, -1},
        {1, kMovePlayer, 1, 0, kFirstSquadPlayer},
        {2, kMovePlayer, 0, 1, kFirstSquadPlayer},
    };
    GameStatics* const s = block();
    ByteArray* const records = s->playerRecords;
    (*records)[kFirstSquadPlayer * 37 + 17] = 0;
    (*records)[kFirstSquadPlayer * 37 + 18] = static_cast<jbyte>(kUserTeam);
    for (const Case& c : cases) {
        screens.moveResult = c.result;
        screens.calls.clear();
        s->menuState = kMovePlayer;
        s->pickedSquadPlayer = kFirstSquadPlayer;
        s->teamChoiceList = runtime::newShortArray(4);
        (*s->teamChoiceList)[1] = static_cast<runtime::jshort>(kOtherTeam);
        s->chosenClubSlot = 1;
        s->chooserLevel = 1;
        s->popupActive = 1;
        s->secondPopupActive = 0;
        s->noticeActive = 0;
        s->menuChoice = 0;
        keys(kFire);
        frame();
        const std::vector<std::string> expected = {"movePlayerToClub " + std::to_string(kFirstSquadPlayer) +
                                                   " " + std::to_string(kUserTeam) + " " +
                                                   std::to_string(kOtherTeam)};
        EXPECT_EQ(screens.calls, expected) << c.result;
        EXPECT_EQ(s->menuState, c.state) << c.result;
        EXPECT_EQ(s->popupActive, 0) << c.result;
        EXPECT_EQ(s->secondPopupActive, c.full) << c.result;
        EXPECT_EQ(s->noticeActive, c.wages) << c.result;
        EXPECT_EQ(s->pickedSquadPlayer, c.picked) << c.result;
        EXPECT_EQ(s->chooserPopupOpen, 1) << "the chooser saw the question open";
    }
}

TEST_F(FrontEndMenuTest, TheMoveQuestionIsNotAskedForThePlayersOwnTeam) {
    GameStatics* const s = block();
    ByteArray* const records = s->playerRecords;
    (*records)[kFirstSquadPlayer * 37 + 17] = 0;
    (*records)[kFirstSquadPlayer * 37 + 18] = static_cast<jbyte>(kUserTeam);
    s->menuState = kMovePlayer;
    s->pickedSquadPlayer = kFirstSquadPlayer;
    s->teamChoiceList = runtime::newShortArray(4);
    s->chosenClubSlot = 0;
    s->chooserLevel = 1;
    for (const jint team : {kUserTeam, kOtherTeam}) {
        (*s->teamChoiceList)[0] = static_cast<runtime::jshort>(team);
        s->popupActive = 0;
        keys(0x2100);
        frame();
        EXPECT_EQ(s->popupActive, team == kOtherTeam ? 1 : 0) << team;
    }
}

TEST_F(FrontEndMenuTest, ThePromotionItemSetsUpItsScreenAndSavesTheVisitOnce) {
    GameStatics* const s = block();
    setCareer(true);
    promotion.available = 1;
    s->promotionVisited = 0;
    for (const int visit : {1, 2}) {
        s->menuState = kMainMenu;
        s->menuSelection = 2;
        screens.calls.clear();
        neighbours.log.take();
        keys(kFire);
        frame();
        EXPECT_EQ(s->menuState, 38) << visit;
        EXPECT_EQ(s->promotionVisited, 1) << visit;
        const std::vector<std::string> saves =
            visit == 1 ? std::vector<std::string>{"save game record", "save game record"}
                       : std::vector<std::string>{};
        EXPECT_EQ(screens.calls, saves) << visit;
        // The match screen is released as from a menu before the promotion screen is built.
        const std::vector<std::string> log = neighbours.log.take();
        const auto release = std::find(log.begin(), log.end(), "releaseScreenResources 1");
        EXPECT_NE(release, log.end()) << visit;
        EXPECT_NE(std::find(release, log.end(), "IGP::buildText 0"), log.end()) << visit;
    }
}

TEST_F(FrontEndMenuTest, ThePromotionScreenTakesTheKeysAsItsCodesAndEndsInTheMainMenu) {
    struct Case {
        jint keys, code;
    };
    const Case cases[] = {{0x2000, 25}, {1, 21}, {16, 32}, {64, 23}, {4, 24}, {0x1000, 26}, {0, 0}};
    GameStatics* const s = block();
    for (const Case& c : cases) {
        s->menuState = 38;
        neighbours.log.take();
        keys(c.keys);
        frame();
        const std::vector<std::string> log = neighbours.log.take();
        const std::string update = "IGP::update " + std::to_string(c.code);
        EXPECT_NE(std::find(log.begin(), log.end(), update), log.end()) << c.keys;
        EXPECT_EQ(s->menuState, 38);
    }
    promotion.finished = 1;
    noInput();
    frame();
    EXPECT_EQ(s->menuState, kMainMenu);
    EXPECT_EQ(s->topState, core::kTopStateSecondLoading);
}

TEST_F(FrontEndMenuTest, OptionsReturnWhereTheyCameFrom) {
    struct Case {
        jint from, state, item;
    };
    const Case cases[] = {{0x800000, 0x800000, -1}, {kMainMenu, kMainMenu, 5}, {40, kMainMenu, 5}};
    GameStatics* const s = block();
    for (const Case& c : cases) {
        s->menuState = 39;
        s->previousMenuState = c.from;
        s->menuSelection = 6;
        keys(4096);
        frame();
        EXPECT_EQ(s->menuState, c.state) << c.from;
        if (c.item >= 0) {
            EXPECT_EQ(s->menuSelection, c.item) << c.from;
        }
    }
}

TEST_F(FrontEndMenuTest, OptionsStepTheirRows) {
    struct Case {
        jint row, keys;
        jint sound, currency, autoSave, display;
    };
    // From sound on, currency 0, autosave 3, display 1.
    const Case cases[] = {
        {4, 64, 0, 0, 3, 1},  // the sound row toggles with left or right
        {5, 4, 1, 1, 3, 1},   // the next currency
        {5, 64, 1, 2, 3, 1},  // wrapping back from 0
        {6, 4, 1, 0, 0, 1},   // autosave wraps over 4
        {7, 4, 1, 0, 3, 0},   // the display option wraps over 2
        {6, 256, 1, 0, 3, 1}, // fire changes nothing
    };
    GameStatics* const s = block();
    for (const Case& c : cases) {
        s->menuState = 39;
        s->menuSelection = c.row;
        s->soundEnabled = 1;
        s->soundVolumeStep = 0;
        s->ratioNumeratorIndex = 0;
        s->currencyFrameBase = 0;
        s->optionTwoPending = -1;
        s->autoSaveMode = 3;
        s->displayOption = 1;
        keys(c.keys);
        frame();
        EXPECT_EQ(s->soundEnabled, c.sound) << c.row << " keys " << c.keys;
        EXPECT_EQ(s->soundVolumeStep, c.sound != 0 ? 0 : 3) << c.row;
        EXPECT_EQ(s->ratioNumeratorIndex, c.currency) << c.row << " keys " << c.keys;
        EXPECT_EQ(s->currencyFrameBase, s->ratioNumeratorIndex) << c.row;
        EXPECT_EQ(s->autoSaveMode, c.autoSave) << c.row << " keys " << c.keys;
        EXPECT_EQ(s->displayOption, c.display) << c.row << " keys " << c.keys;
    }
}

TEST_F(FrontEndMenuTest, ACurrencyChoiceOutsideTheFrontEndWaitsForTheNextCall) {
    GameStatics* const s = block();
    s->ratioNumeratorIndex = 0;
    s->optionTwoPending = -1;
    s->menuState = 0x4004;
    setCurrency(2);
    EXPECT_EQ(s->ratioNumeratorIndex, 0);
    EXPECT_EQ(s->optionTwoPending, 2);
    // The next call takes the waiting choice, not its own.
    setCurrency(1);
    EXPECT_EQ(s->ratioNumeratorIndex, 2);
    EXPECT_EQ(s->optionTwoPending, -1);
    // In the front end a choice is taken at once; the current one changes nothing.
    s->menuState = 39;
    setCurrency(1);
    EXPECT_EQ(s->ratioNumeratorIndex, 1);
    setCurrency(1);
    EXPECT_EQ(s->ratioNumeratorIndex, 1);
    EXPECT_EQ(s->optionTwoPending, -1);
}

TEST_F(FrontEndMenuTest, TheManagersNameIsTypedOnTheKeypad) {
    GameStatics* const s = block();
    s->menuState = 34;
    s->screenCounter = 0;
    s->managerName = nullptr;
    noInput();
    frame();
    ASSERT_NE(s->managerName.get(), nullptr);
    EXPECT_EQ(s->managerBirthYear, 30) << "the date starts at 1977";
    // Fire on the first row opens the keypad; two taps on its first cell type "AA".
    keys(kFire);
    frame();
    ASSERT_EQ(s->profileEditingRow, 0);
    for (int i = 0; i < 2; ++i) {
        releaseAt(60, 232);
        frame();
    }
    keys(4096);
    frame();
    EXPECT_EQ(s->profileEditingRow, -1);
    auto* const name = static_cast<runtime::String*>((*s->managerName)[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->length(), 2);
    EXPECT_EQ(name->charAt(0), u'A');
    EXPECT_EQ(s->menuState, 34) << "closing the keypad does not leave the profile";
}

TEST_F(FrontEndMenuTest, TheProfileLeavesForTheCareerStartOrBackWhereItCameFrom) {
    struct Case {
        runtime::jbyte returnFlag;
        jint keys;
        jint state;
    };
    const Case cases[] = {{0, 4096, 48}, {1, 4096, 49}, {0, 0x2000, kCareerStart}};
    GameStatics* const s = block();
    for (const Case& c : cases) {
        s->menuState = 34;
        s->screenCounter = 1;
        s->profileEditingRow = -1;
        s->popupActive = 0;
        s->profileReturnFlag = c.returnFlag;
        keys(c.keys);
        frame();
        if (s->popupActive != 0) {
            // The pop-up's first button starts the career.
            s->menuChoice = 0;
            keys(kFire);
            frame();
        }
        EXPECT_EQ(s->menuState, c.state) << int(c.returnFlag) << " keys " << c.keys;
    }
}

} // namespace
} // namespace game::menus
