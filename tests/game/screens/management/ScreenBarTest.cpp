// The screen bar, the phase banner, the fixture badge cell and the value-list texts: the bar
// frame of every screen code and the raised states, the banner's window of 15 calls and its
// text only once the animation ended, the badge cell's clip and lift, the value list's row
// numbers on a later page and its empty page, and the year list with and without taking entries.
#include "game/screens/management/frame/ScreenBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sprites/ASpriteInstance.h"
#include "profile/Image.h"
#include "tests/game/screens/management/ManagementBench.h"
#include "tests/game/support/AnimationSprites.h"

namespace game::management {
namespace {

using Calls = std::vector<std::string>;

class ScreenBarTest : public testing::ManagementBench {};

TEST_F(ScreenBarTest, EachScreenCodeDrawsItsBarFrameAndTheRaisedStatesDrawItLower) {
    struct Case {
        jint code;
        jint frame;
    };
    const Case cases[] = {{99, 13}, {97, 19}, {96, 61}, {94, 80}, {93, 81}, {92, 2}, {91, 60},
                          {98, 4},  {1, 4},   {100, 4}, {0, 0},   {-1, 0},  {-99, 0}};
    for (const Case& c : cases) {
        block()->menuState = 32;
        paintScreenBar(1, c.code, 1);
        EXPECT_EQ(recorder.take(),
                  (Calls{"background 0 @0,0", "interface " + std::to_string(c.frame) + " @0,0"}))
            << c.code;
    }
    for (const jint state : {0x800001, 0x800002, 260, 261, 515, 516}) {
        block()->menuState = state;
        paintScreenBar(0, 99, 1);
        EXPECT_EQ(recorder.take(), (Calls{"interface 13 @0,60"})) << state;
    }
    block()->menuState = 262;
    paintScreenBar(0, 0, 0);
    EXPECT_EQ(recorder.take(), Calls{}) << "neither the background nor the bar";
}

TEST_F(ScreenBarTest, TheAnimatedBarPaintsItsInstanceAtItsOwnPlaceAndAdvancesIt) {
    sprites::ASprite* const sprite = testing::spriteWithAnimations({3}, 20);
    auto* const bar = runtime::newObject<sprites::ASpriteInstance>(sprite, 12, 34);
    bar->setAnim(0);
    block()->barAnimation = bar;
    paintScreenBar(1, kAnimatedBarCode, 1);
    EXPECT_EQ(recorder.take(), (Calls{"background 0 @0,0", "instance @12,34"}));
    EXPECT_EQ(bar->aframe, 1);
    block()->barAnimation = nullptr;
    paintScreenBar(0, kAnimatedBarCode, 1);
    EXPECT_EQ(recorder.take(), Calls{}) << "no instance, no bar";
}

TEST_F(ScreenBarTest, TheBannerShowsFifteenCallsAndItsTextOnlyOnceTheAnimationEnded) {
    // An animation of 3 frames: the third call's step runs past its end.
    block()->bannerInstance = runtime::newObject<sprites::ASpriteInstance>(
        testing::spriteWithAnimations(std::vector<int>(18, 3), 20), 0, 0);
    block()->bannerFrames = 0;
    runtime::String* const text = core::getText(8);
    std::vector<bool> ended;
    for (int call = 1; call <= 17; ++call) {
        ended.push_back(paintPhaseBanner(text) != 0);
        const Calls calls = recorder.take();
        if (call <= 15) {
            ASSERT_FALSE(calls.empty()) << call;
            EXPECT_EQ(calls[0].rfind("sprite anim 17/", 0), 0u) << calls[0];
            EXPECT_NE(calls[0].find("@0,240"), std::string::npos) << calls[0];
            const bool withText = calls.size() == 2;
            EXPECT_EQ(withText, call >= 3) << call;
            if (withText) {
                EXPECT_EQ(calls[1], textCall(8, 130, 240, 1, 0));
            }
        } else {
            EXPECT_EQ(calls, Calls{}) << "the " << call << "th call draws nothing";
        }
        EXPECT_EQ(block()->bannerFrames, call);
    }
    EXPECT_FALSE(ended[0]);
    EXPECT_TRUE(ended[2]);
    // A reset count starts the animation again from its first frame.
    block()->bannerFrames = 0;
    EXPECT_FALSE(paintPhaseBanner(nullptr));
    EXPECT_EQ(recorder.take(), (Calls{"sprite anim 17/0 @0,240"}));
}

TEST_F(ScreenBarTest, TheBadgeCellIsClippedToItsPlaceAndMadeFirstWhenMissing) {
    block()->badgeStrip = nullptr;
    paintFixtureBadge(0, 10, 10, 0);
    EXPECT_EQ(neighbours.log.take({"prepareFixtureHeader"}), (Calls{"prepareFixtureHeader"}));

    // A 42 x 56 strip: the top cell red, the bottom one blue.
    block()->badgeStrip = twoColourBadgeStrip();
    struct Case {
        jint cell;
        jint anchor;
        jint top; // where the cell lands
        bool blue;
    };
    const Case cases[] = {{0, 0, 100, false}, {1, 0, 100, true}, {1, 16, 86, true}};
    for (const Case& c : cases) {
        graphics->setClip(0, 0, 480, 800);
        graphics->setColor(0);
        graphics->fillRect(0, 0, 480, 800);
        paintFixtureBadge(c.cell, 200, 100, c.anchor);
        EXPECT_EQ(graphics->clipX1, 200);
        EXPECT_EQ(graphics->clipY1, c.top) << "the clip is left on the cell";
        EXPECT_EQ(graphics->clipX2, 242);
        EXPECT_EQ(graphics->clipY2, c.top + 28);
        const std::uint16_t inside = pixel(220, c.top + 14);
        EXPECT_EQ(inside, c.blue ? kBottomBadgeCell : kTopBadgeCell) << c.cell;
        EXPECT_EQ(pixel(220, c.top - 1), 0) << "nothing above the cell";
        EXPECT_EQ(pixel(220, c.top + 28), 0) << "nothing below the cell";
    }
    EXPECT_EQ(neighbours.log.take({"prepareFixtureHeader"}), Calls{}) << "made once";
    // A cell beyond the strip's two shows nothing.
    graphics->setClip(0, 0, 480, 800);
    paintFixtureBadge(2, 300, 100, 0);
    EXPECT_EQ(pixel(320, 114), 0);
}

class ValueListTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->leaguePositionHistory = runtime::newByteArray(50);
        for (jint r = 0; r < 50; ++r) {
            (*s->leaguePositionHistory)[r] = static_cast<runtime::jbyte>(1 + r % 3);
        }
        s->graphCaptionA = 2009;
        s->userLeague = 0;
        s->leagueNames = runtime::newObjectArray(13);
        (*s->leagueNames)[0] = runtime::newStringFromCString("Northmark One");
    }
    // "<year>/<next year> <league> <position text>." as the sample constants join them.
    static std::string row(const jint year, const jint position) {
        return std::to_string(year) + constant(24) + std::to_string(year + 1) + constant(124) + league() +
               constant(124) + textOf(139 + position) + constant(125);
    }
    static std::string constant(const jint n) {
        return testing_support::textOf(runtime::getConstantString(n));
    }
    static std::string league() { return "Northmark One"; }
};

TEST_F(ValueListTest, RowsAreNumberedFromTheBaseOnEveryPageAndAnEmptyPageNamesItsRange) {
    GameStatics* const s = block();
    s->graphPointCount = 25;
    s->graphScroll = 0;
    std::string first;
    for (jint r = 0; r < 20; ++r) {
        first += row(2009 + r, 1 + r % 3);
    }
    EXPECT_EQ(testing_support::textOf(buildValueListPage()), first);
    // Page 2 starts at row 20: 2029/2030, not 2049/2050.
    s->graphScroll = 1;
    std::string second;
    for (jint r = 20; r < 25; ++r) {
        second += row(2009 + r, 1 + r % 3);
    }
    EXPECT_EQ(testing_support::textOf(buildValueListPage()), second);
    // Past the last row: one line naming the page's range.
    s->graphScroll = 2;
    EXPECT_EQ(testing_support::textOf(buildValueListPage()),
              std::to_string(2049) + constant(24) + "2050" + constant(124) + league());
}

TEST_F(ValueListTest, TheYearListTakesItsKindsEntriesAndShowsThroughTheHintPopup) {
    GameStatics* const s = block();
    s->seasonYearOffset = 3;
    runtime::ByteArray* const flags = runtime::newByteArray(5);
    const runtime::jbyte values[] = {0, 1, 0, -1, 1};
    for (jint i = 0; i < 5; ++i) {
        (*flags)[i] = values[i];
    }
    const std::string separator = constant(191);
    struct Case {
        jint kind;
        std::string years;
    };
    const Case cases[] = {
        {0, "2012" + separator + "2014"}, // byte 0: entries 0 and 2
        {2, "2014" + separator + "2017"}, // byte 1: entries 1 and 4, a year on
        {3, "2012" + separator + "2014"},
    };
    const jint titles[] = {229, 230, 674, 232};
    for (const Case& c : cases) {
        const std::string text = testing_support::textOf(buildValuePopupText(flags, c.kind));
        std::string expected = textOf(233);
        expected.replace(expected.find(constant(192)), constant(192).size(), textOf(titles[c.kind]));
        expected.replace(expected.find(constant(193)), constant(193).size(), c.years);
        EXPECT_EQ(text, expected) << c.kind;
    }
    // No taking entry: the text with an empty year list.
    runtime::ByteArray* const none = runtime::newByteArray(3);
    (*none)[0] = 1;
    (*none)[1] = 1;
    (*none)[2] = 1;
    std::string expected = textOf(233);
    expected.replace(expected.find(constant(192)), constant(192).size(), textOf(229));
    expected.replace(expected.find(constant(193)), constant(193).size(), "");
    paintValuePopup(none, 0);
    EXPECT_EQ(neighbours.log.take({"updateHintPopup"}), (Calls{"updateHintPopup " + expected}));
}

} // namespace
} // namespace game::management
