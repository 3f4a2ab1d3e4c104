// The first-season guide on the home screen of a new career, as a player meets it on the sample
// data under the headless host: the guide keeps its order, and its hint says which entry it leads
// to; the left soft key is labelled only where it goes on to the next day.
#include <gtest/gtest.h>

#include "game/core/GameStatics.h"
#include "headless/FrontEndScript.h"
#include "tests/game/support/DrawnTexts.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::menus {
namespace home_guide_test {

using runtime::jint;

constexpr jint kTeam = 3;
constexpr jint kHome = 134;
constexpr jint kAdvance = 136;
constexpr jint kClubEntry = 7;
constexpr jint kLeagueEntry = 8;
constexpr jint kLeagueGuideStep = 5;
// Frames for the cursor's glide and the hint's pop-up.
constexpr int kSettleFrames = 40;
// A key closes the hint; it opens again after four seconds without one.
constexpr int kHintAgainFrames = 120;

class HomeGuideTest : public testing::SampleGameHarness {
protected:
    void frames(const int n) { script.frames(n); }
    // A new career through the front end, to its first home screen: the guide at its first step.
    void newCareerAtHome() {
        ASSERT_TRUE(runToFirstRunQuestion());
        ASSERT_TRUE(script.runToMainMenu()) << script.failure();
        ASSERT_TRUE(script.openCareerPopup()) << script.failure();
        ASSERT_TRUE(script.newCareer(kTeam)) << script.failure();
        ASSERT_TRUE(script.toHome()) << script.failure();
        frames(kSettleFrames);
        ASSERT_EQ(statics()->guideStep, 0);
    }

    testing::FrontEndScript script{harness};
};

// The cursor stands on an entry the guide has not opened: the hint names the guide's entry, the
// fire key takes the cursor there, and there the hint is that entry's own.
TEST_F(HomeGuideTest, TheHintNamesTheEntryTheGuideLeadsTo) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    ASSERT_NE(s->menuSelection, kClubEntry);
    testing::DrawnTexts drawn;
    frames(kSettleFrames);
    EXPECT_TRUE(drawn.shows("Follow the guide: Club")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Next day")) << "the left soft key goes to the guide's entry:\n"
                                          << drawn.listed();

    script.pressKey(SDLK_RETURN);
    frames(kSettleFrames);
    EXPECT_EQ(s->menuState, kHome) << "an entry the guide has not opened opens nothing";
    EXPECT_EQ(s->menuSelection, kClubEntry) << "the cursor goes to the guide's entry";
    drawn.forget();
    frames(kHintAgainFrames);
    EXPECT_TRUE(drawn.shows("Start here")) << "the club entry's own guide text:\n" << drawn.listed();
    EXPECT_FALSE(drawn.shows("Follow the guide")) << drawn.listed();
}

// Between the guide's two halves (after the first match, its second half leads through the
// league, transfers, training and money entries) the left soft key goes nowhere: it has no
// label, the day does not go on, and the hint says where the guide leads.
TEST_F(HomeGuideTest, TheLeftSoftKeyHasNoLabelWhileTheGuideHoldsIt) {
    newCareerAtHome();
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    // The guide's first half done: its first entries open, the league's notice waiting.
    for (const jint entry : {1, 2, 3, 7, 9}) {
        (*s->progressFlags)[entry - 1] = 1;
    }
    (*s->progressFlags)[kLeagueEntry - 1] = 1 | 2;
    s->guideStep = kLeagueGuideStep;
    testing::DrawnTexts drawn;
    frames(kSettleFrames);
    EXPECT_TRUE(drawn.shows("Follow the guide: League")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Next day")) << drawn.listed();
    script.pressKey(SDLK_F1);
    frames(4);
    EXPECT_NE(s->menuState, kAdvance) << "the left soft key counts as not pressed";
    // Once the guide is done, the key goes on to the next day, and says so.
    (*s->progressFlags)[kLeagueEntry - 1] = 1;
    drawn.forget();
    frames(4);
    EXPECT_TRUE(drawn.shows("Next day")) << drawn.listed();
}

} // namespace home_guide_test
} // namespace game::menus
