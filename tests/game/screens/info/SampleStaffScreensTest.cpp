// The staff screens through the game's frames on the sample data, from a new career in the menus,
// compared with golden images (tests/fixtures/info/): a coach chosen from the candidates is named
// by the hire question, hired into the club plan and listed among the staff; the candidates'
// category pop-up; the second upgrade's question and the level it buys; the scout slots without
// a scout and a long list of scouts whose window stands at its end; and a player search filled in
// on the transfer family's form, whose result list holds the players the search written out from
// the record bytes finds. Re-record with
// TARNWICK_UPDATE_GOLDENS=1 and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/framework/MenuStates.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/info/pages/StaffScreens.h"
#include "profile/ScreenTrace.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"
#include "runtime/String.h"
#include "tests/game/screens/info/PlayerSearchOracle.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::info::sample_staff_screens_test {
namespace {

constexpr jint kUser = 5;
constexpr jint kHiredSlots = 588;
constexpr jint kStaffSlots = 4;
constexpr jint kCoachRecordBytes = 18;

GameStatics* s() {
    return statics();
}

jint planByte(const jint at) {
    return (*s()->selectionTable)[at];
}

class SampleStaffScreensTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        startMenusOnNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The screen entered as its hub enters it, then two frames.
    void enter(const jint state) {
        framework::setMenuState(state);
        harness.runFrames(6);
        ASSERT_FALSE(runtime::exceptionPending());
        ASSERT_EQ(s()->menuState, state);
    }
    void press(const SDLKey key, const int frames = 2) {
        harness.key(harness.framesRun(), key);
        harness.runFrames(frames);
        ASSERT_FALSE(runtime::exceptionPending());
    }
};

TEST_F(SampleStaffScreensTest, ACoachChosenAmongTheCandidatesIsNamedHiredAndListed) {
    s()->userWageTotal = 0;
    // The harness's new game skips the career start, which draws the four coaches on offer.
    s()->setUpChoices = runtime::newIntArray(4);
    for (jint i = 0; i < 4; ++i) {
        (*s()->setUpChoices)[i] = 3 + 5 * i;
    }
    enter(523);
    ASSERT_GE(s()->squadListCount, 2) << "the sample offers coaches";
    press(SDLK_DOWN);
    ASSERT_EQ(s()->menuSelection, 1);
    const jint coach = (*s()->squadList)[1];
    const jint wage = (*s()->setUpRecords)[coach * kCoachRecordBytes + 5];
    ASSERT_LT(wage, club::getTeamWageRoom(kUser)) << "the sample's club can afford him";

    press(SDLK_RETURN);
    ASSERT_EQ(s()->popupActive, 1) << "the hire question";
    EXPECT_EQ(s()->chosenListEntry, coach);
    const std::string name = testing_support::textOf(getRecord18Name(coach));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(testing_support::textOf(s()->selectedRecordName), name) << "the question names him";
    testing::expectBackBufferGolden("info/coach_hire_question.png");
    // Behind the question the list keeps its selection.
    press(SDLK_DOWN);
    EXPECT_EQ(s()->menuSelection, 1);
    EXPECT_EQ(testing_support::textOf(s()->selectedRecordName), name);

    press(SDLK_LEFT, 16);
    const jint wagesBefore = s()->userWageTotal;
    press(SDLK_RETURN);
    EXPECT_EQ(s()->popupActive, 0);
    EXPECT_EQ(planByte(kHiredSlots), coach) << "the first staff slot";
    EXPECT_EQ(s()->userWageTotal, wagesBefore + wage);
    for (jint type = 0; type < 11; ++type) {
        if ((*s()->setUpRecords)[coach * kCoachRecordBytes + 7 + type] == 1) {
            EXPECT_EQ(planByte(type), 1) << "training type " << type << " is offered";
        }
    }
    ASSERT_EQ(s()->staffMessagePending, 1);
    // The notice opens once the question's highlight has come to rest.
    harness.runFrames(16);
    press(SDLK_RETURN);
    EXPECT_EQ(s()->staffMessagePending, 0);
    for (jint i = 0; i < s()->squadListCount; ++i) {
        EXPECT_NE((*s()->squadList)[i], coach) << "no longer a candidate";
    }

    // '#' opens the categories of every coach the club has.
    press(SDLK_F9);
    ASSERT_EQ(s()->categoryPopupOpen, 1);
    testing::expectBackBufferGolden("info/coach_detail.png");
    press(SDLK_F9);
    EXPECT_EQ(s()->categoryPopupOpen, 0);

    std::vector<profile::TraceItem> drawn;
    profile::screenTrace().start([&drawn](const profile::TraceFrame& frame) { drawn = frame.items; }, false);
    enter(522);
    profile::screenTrace().stop();
    ASSERT_EQ(s()->squadListCount, 1);
    EXPECT_EQ((*s()->squadList)[0], coach);
    testing::expectBackBufferGolden("info/coach_list.png");
    // Every category of the hired coach (the sample's has five) stands inside the panel's frame,
    // which ends at y 496; the soft keys' labels stand far below it.
    int categories = 0;
    for (const profile::TraceItem& item : drawn) {
        if (item.kind == profile::TraceItem::Kind::Text && item.onScreen && item.rect.y > 200 &&
            item.rect.y < 700) {
            ++categories;
            EXPECT_LE(item.rect.y + item.rect.h, 494) << "\"" << item.chars << "\" inside the frame";
        }
    }
    EXPECT_GE(categories, 5) << "the coach's categories";
    jint hired = 0;
    for (jint k = 0; k < kStaffSlots; ++k) {
        hired += planByte(kHiredSlots + k) != -1 ? 1 : 0;
    }
    EXPECT_EQ(hired, 1);

    // A touched candidate counts from the list's window.
    enter(523);
    for (jint i = 0; i < 6; ++i) {
        (*s()->squadList)[i] = 20 + i;
    }
    s()->squadListCount = 6;
    s()->menuSelection = 5;
    s()->rowScroll = 2;
    harness.tap(harness.framesRun(), 240, 124 + 44 + 10);
    harness.runFrames(2);
    EXPECT_EQ(s()->menuSelection, 3);
    EXPECT_EQ(s()->rowScroll, 2);
}

TEST_F(SampleStaffScreensTest, TheSecondUpgradeAsksAndBuysALevel) {
    s()->transferBudget = 200000;
    s()->transferSpent = 0;
    s()->upgradeLevelB = 0;
    enter(524);
    press(SDLK_RETURN);
    ASSERT_EQ(s()->upgradeDialogOpen, 1);
    for (int frame = 0; frame < 100 && s()->pageAnimA->aframe < s()->pageAnimA->lastFrame; ++frame) {
        harness.runFrames(1);
    }
    harness.runFrames(2);
    testing::expectBackBufferGolden("info/second_upgrade_question.png");
    press(SDLK_LEFT, 16);
    press(SDLK_RETURN, 4);
    EXPECT_EQ(s()->upgradeDialogOpen, 0);
    EXPECT_EQ(s()->upgradeLevelB, 1);
    EXPECT_EQ(s()->transferSpent, kUpgradeStepPrice);
    harness.runFrames(20);
    testing::expectBackBufferGolden("info/second_upgrade.png");
    press(SDLK_F2);
    EXPECT_EQ(s()->menuState, 520);
}

TEST_F(SampleStaffScreensTest, TheScoutListsWithoutAScoutAndWithALongList) {
    for (const jint slot : {592, 598}) {
        ASSERT_EQ(planByte(slot), -1) << "a new career has no scout";
    }
    enter(1027);
    EXPECT_EQ(s()->squadListCount, 0);
    testing::expectBackBufferGolden("info/search_without_results.png");

    enter(1029);
    // With nobody on the staff, the hiring list offers the table's scouts, each once.
    ASSERT_GE(s()->squadListCount, 18);
    ASSERT_LE(s()->squadListCount, 20);
    std::set<jint> offered;
    for (jint i = 0; i < s()->squadListCount; ++i) {
        const jint scout = (*s()->squadList)[i];
        EXPECT_TRUE(scout >= 0 && scout < 20) << scout;
        offered.insert(scout);
    }
    EXPECT_EQ(static_cast<jint>(offered.size()), s()->squadListCount) << "a scout offered twice";
    // Every scout of the table offered, more than a window holds.
    const jint scouts = 20;
    for (jint i = 0; i < scouts; ++i) {
        (*s()->squadList)[i] = i;
    }
    s()->squadListCount = scouts;
    s()->menuSelection = 0;
    s()->rowScroll = 0;
    press(SDLK_UP);
    EXPECT_EQ(s()->menuSelection, scouts - 1) << "up from the first goes to the last";
    EXPECT_EQ(s()->rowScroll, scouts - kResultRows) << "the window at the list's end";
    testing::expectBackBufferGolden("info/long_result_list.png");
    // Two taps on the window's third row choose the scout it shows.
    for (int tap = 0; tap < 2; ++tap) {
        harness.tap(harness.framesRun(), 100, 128 + 2 * 34 + 8);
        harness.runFrames(2);
    }
    EXPECT_EQ(s()->menuSelection, scouts - kResultRows + 2);
    EXPECT_EQ(s()->popupActive, 1) << "the hire question";
    EXPECT_EQ(s()->chosenListEntry, scouts - kResultRows + 2);
    s()->popupActive = 0;
    s()->menuSelection = scouts - 1;
    harness.runFrames(2);
    press(SDLK_DOWN);
    EXPECT_EQ(s()->menuSelection, 0);
    EXPECT_EQ(s()->rowScroll, 0);
}

// Entry i of the search form's texts.
std::string formText(const jint i) {
    return testing_support::textOf(static_cast<runtime::String*>((*s()->loadingTextTable)[i]));
}

// The value drawn on each row of the search form in the next frame ("" where none is drawn).
std::vector<std::string> drawnFormValues(const std::function<void()>& runFrame) {
    constexpr int kRows = 12;
    std::vector<std::string> values(kRows);
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            std::fill(values.begin(), values.end(), "");
            for (const profile::TraceItem& item : f.items) {
                const int centre = item.rect.x + item.rect.w / 2;
                const int row = (item.rect.y + item.rect.h / 2 - 122 + 18) / 36;
                if (item.kind == profile::TraceItem::Kind::Text && centre > 250 && centre < 440 && row >= 0 &&
                    row < kRows) {
                    values[row] += item.chars;
                }
            }
        },
        false);
    runFrame();
    profile::screenTrace().stop();
    return values;
}

TEST_F(SampleStaffScreensTest, TheSearchFormDrawsOnlyTheBoundsItsModesUse) {
    enter(1036);
    const std::string any = testing_support::textOf(core::getText(705));
    struct Case {
        const char* name;
        int priceSteps; // right presses on the asking price's mode row
        std::string ageTo, priceFrom, priceTo, ratingTo;
    };
    const Case cases[] = {
        {"the opened form: at least on every criterion", 0, "", any, "", ""},
        {"asking price at most: its one bound", 1, "", "99", "", ""},
        {"asking price between: no lower bound, the upper one", 1, "", any, "99", ""},
    };
    // Down from the name: the age mode, the position (past the unused age bounds), the asking price.
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    ASSERT_EQ(s()->menuSelection, 5);
    for (const Case& c : cases) {
        for (int k = 0; k < c.priceSteps; ++k) {
            press(SDLK_RIGHT);
        }
        const std::vector<std::string> drawn = drawnFormValues([this] { harness.runFrames(1); });
        EXPECT_EQ(drawn[2], "15") << c.name;
        EXPECT_EQ(drawn[3], c.ageTo) << c.name;
        EXPECT_EQ(drawn[6], c.priceFrom) << c.name;
        EXPECT_EQ(drawn[7], c.priceTo) << c.name;
        EXPECT_EQ(drawn[10], "40") << c.name;
        EXPECT_EQ(drawn[11], c.ratingTo) << c.name;
    }
}

TEST_F(SampleStaffScreensTest, APlayerSearchFilledInOnTheFormListsWhatTheWrittenOutSearchFinds) {
    enter(1036);
    // The age band 20 to 25: the between mode, then the lower and the upper bound.
    press(SDLK_DOWN);
    press(SDLK_RIGHT);
    press(SDLK_RIGHT);
    ASSERT_EQ(s()->searchAgeMode, 2);
    press(SDLK_DOWN);
    for (int k = 0; k < 5; ++k) {
        press(SDLK_RIGHT);
    }
    press(SDLK_DOWN);
    for (int k = 0; k < 15; ++k) {
        press(SDLK_LEFT);
    }
    EXPECT_EQ(s()->searchAgeLow, 5);
    EXPECT_EQ(s()->searchAgeHigh, 10);
    // A tap picks the position row, whose value the right key steps on.
    harness.tap(harness.framesRun(), 100, 122 + 4 * 36 + 18);
    harness.runFrames(2);
    ASSERT_EQ(s()->menuSelection, 4);
    press(SDLK_RIGHT);
    press(SDLK_RIGHT);
    ASSERT_NE(s()->searchPosition, 0);
    press(SDLK_RETURN, 20);
    ASSERT_EQ(s()->menuState, 0x10000A) << "the search ran and its list is up";

    search_oracle::SearchForm form;
    form.name = formText(0);
    form.ageMode = s()->searchAgeMode;
    form.ageLow = s()->searchAgeLow;
    form.ageHigh = s()->searchAgeHigh;
    form.position = s()->searchPosition;
    form.priceMode = s()->searchRatingMode;
    form.priceLow = formText(6);
    form.priceHigh = form.priceMode == 2 ? formText(7) : "";
    form.ratingMode = s()->searchSkillMode;
    form.ratingLow = formText(10);
    form.ratingHigh = form.ratingMode == 2 ? formText(11) : "";
    form.status = s()->searchValueLimit;
    form.contractYear = s()->searchBirthYear;
    std::vector<jint> listed;
    for (jint i = 0; i < s()->squadListCount; ++i) {
        listed.push_back((*s()->squadList)[i]);
    }
    // Only the game's search is under the collector's stress, not the one written out here.
    const testing_support::StressMode paused(false);
    const std::vector<jint> expected = search_oracle::expectedResults(form);
    ASSERT_FALSE(expected.empty()) << "the sample holds players of that age and position";
    EXPECT_EQ(listed, expected);
    // The value column reads as money, in the chosen currency with its unit, like every amount.
    std::vector<std::string> values;
    profile::screenTrace().start(
        [&](const profile::TraceFrame& f) {
            values.clear();
            for (const profile::TraceItem& item : f.items) {
                const int centre = item.rect.x + item.rect.w / 2;
                if (item.kind == profile::TraceItem::Kind::Text && centre > 380 && centre < 440 &&
                    item.rect.y > 90 && item.rect.y < 520) {
                    values.push_back(item.chars);
                }
            }
        },
        false);
    harness.runFrames(1);
    profile::screenTrace().stop();
    EXPECT_EQ(values.size(), std::min<std::size_t>(listed.size(), 13));
    const std::string currency = testing_support::textOf(core::getText(167));
    for (const std::string& value : values) {
        EXPECT_NE(value.find(currency), std::string::npos) << value;
        EXPECT_NE(value.find_first_of("KM"), std::string::npos) << value;
    }
    testing::expectBackBufferGolden("info/player_search_results.png");
}

} // namespace
} // namespace game::info::sample_staff_screens_test
