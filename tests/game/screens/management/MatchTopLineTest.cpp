// The match screen's top line: the clock text through the periods and their limits, the added
// time in the clock image's lower half only while a match is played, the extra time's end, the
// screen's time left to the frame's painting inside a tick; the
// score line's sides by userAtHome, a missing name, names shortened to fit the line, and the goal
// banner started by a change of the goal total but never by a replay.
#include "game/screens/management/frame/MatchTopLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TopStates.h"
#include "game/match/FrameRecordFormat.h"
#include "profile/Image.h"
#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::match_top_line_test {
namespace {

using Calls = std::vector<std::string>;
namespace frame = match::frame;

constexpr jint kRed = 0xFF0000;

class MatchTopLineTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->frameRecord = runtime::newShortArray(frame::kShortestRecord);
        clockImage = runtime::newObject<profile::Image>();
        clockImage->initBuffer(kClockImageWidth, kClockImageHeight,
                               profile::kPixelRgb565 | profile::kImageMutableFlag, 0);
        s->boardImage = clockImage;
        s->clockImageGraphics = clockImage->getGraphics();
        s->matchTeamNames = runtime::newObjectArray(4, runtime::kString);
        (*s->matchTeamNames)[0] = runtime::newStringFromCString("Home");
        (*s->matchTeamNames)[1] = runtime::newStringFromCString("Away");
        s->lastScoreSum = 0;
        s->goalBannerStep = 100;
        s->matchViewLock = 0;
        s->clockPanelDrawn = 0;
        s->topState = core::kTopStateMatch;
    }
    static void record(const jint word, const jint value) {
        (*statics()->frameRecord)[word] = static_cast<runtime::jshort>(value);
    }
    void clock(const jint period, const jint seconds, const jint added) {
        record(frame::kClockWord, frame::packClockWord(period, seconds));
        record(frame::kAddedTimeWord, added);
    }
    static std::string at(const std::string& text, const jint x, const jint y, const jint anchor) {
        return "text '" + text + "' @" + std::to_string(x) + "," + std::to_string(y) + " a" +
               std::to_string(anchor) + " p0";
    }
    static std::string separator() { return testing_support::textOf(runtime::getConstantString(122)); }
    std::uint16_t imagePixel(const jint x, const jint y) const { return clockImage->row16(y)[x]; }
    static profile::Graphics* paintClockImageRed() {
        profile::Graphics* const g = statics()->clockImageGraphics;
        g->setClip(0, 0, kClockImageWidth, kClockImageHeight);
        g->setColor(kRed);
        g->fillRect(0, 0, kClockImageWidth, kClockImageHeight);
        return g;
    }

    profile::Image* clockImage = nullptr;
};

TEST_F(MatchTopLineTest, TheClockFreezesAtThePeriodsLimitAndShowsTheAddedTimeBelow) {
    struct Case {
        jint period;
        jint seconds;
        jint added;
        jint topState;
        jboolean extraTimeOver;
        const char* text;
        const char* addedText; // empty: the lower half is not drawn
    };
    const Case cases[] = {
        {1, 44 * 60 + 59, 0, core::kTopStateMatch, 0, "44:59", ""},
        {1, 45 * 60, 75, core::kTopStateMatch, 0, "45:00", "00:15"},
        {1, 46 * 60 + 10, 30, core::kTopStateMatch, 0, "45:00", "00:30"},
        {1, 47 * 60, 150, core::kTopStateMatch, 0, "45:00", "01:30"},
        {2, 89 * 60 + 59, 0, core::kTopStateMatch, 0, "89:59", ""},
        {2, 90 * 60, 5, core::kTopStateMatch, 0, "90:00", "00:05"},
        {2, 91 * 60, 30, core::kTopStateMenus, 0, "90:00", ""},
        {3, 15 * 60, 0, core::kTopStateMatch, 0, "15:00", ""},
        {4, 29 * 60 + 10, 0, core::kTopStateMatch, 0, "29:10", ""},
        {4, 29 * 60 + 10, 0, core::kTopStateMatch, 1, "30:00", ""},
        {3, 29 * 60 + 10, 0, core::kTopStateMatch, 1, "29:10", ""},
        {1, 3 * 60 + 7, 0, core::kTopStateMatch, 0, "03:07", ""},
    };
    for (const Case& c : cases) {
        clock(c.period, c.seconds, c.added);
        block()->topState = c.topState;
        block()->clockPanelDrawn = c.extraTimeOver;
        paintClockPanel();
        Calls expected;
        if (*c.addedText != '\0') {
            expected.push_back(at(c.addedText, 40, 45, 18));
        }
        expected.push_back(at(c.text, kClockTextX, kTopLineY, 2));
        EXPECT_EQ(recorder.take(), expected) << c.period << " " << c.seconds;
    }
}

TEST_F(MatchTopLineTest, TheLowerHalfOfTheClockImageIsLeftAloneOutsideAMatch) {
    profile::Graphics* const g = paintClockImageRed();
    clock(2, 92 * 60, 45);
    block()->topState = core::kTopStateMenus;
    paintClockPanel();
    EXPECT_EQ(imagePixel(5, 5), rgb565(0x000000)) << "the upper half is cleared";
    EXPECT_EQ(imagePixel(0, 10), rgb565(0xFFFFFF)) << "its white frame";
    EXPECT_EQ(imagePixel(5, 40), rgb565(kRed)) << "the lower half keeps what it had";
    block()->topState = core::kTopStateMatch;
    paintClockPanel();
    EXPECT_EQ(imagePixel(5, 40), rgb565(kAddedTimeColour));
    EXPECT_EQ(imagePixel(0, 40), rgb565(0x000000)) << "the lower half's black frame";
    clock(2, 80 * 60, 0);
    g->setColor(kRed);
    g->fillRect(0, 30, kClockImageWidth, 30);
    paintClockPanel();
    EXPECT_EQ(imagePixel(5, 40), rgb565(kRed)) << "before the limit there is no added time";
}

// A goal or the end of extra time paints the panel inside a tick, before the frame's painting
// covers the top line and draws the shown record's time: the tick renews the clock image only.
TEST_F(MatchTopLineTest, InsideATickOnlyTheClockImageIsRenewed) {
    paintClockImageRed();
    clock(2, 92 * 60, 45);
    block()->inMatchTick = 1;
    paintClockPanel();
    EXPECT_EQ(recorder.take(), (Calls{at("00:45", 40, 45, 18)})) << "no time on the screen";
    EXPECT_EQ(imagePixel(5, 5), rgb565(0x000000));
    EXPECT_EQ(imagePixel(5, 40), rgb565(kAddedTimeColour));
    block()->inMatchTick = 0;
    paintClockPanel();
    EXPECT_EQ(recorder.take(), (Calls{at("00:45", 40, 45, 18), at("90:00", kClockTextX, kTopLineY, 2)}));
}

TEST_F(MatchTopLineTest, TheScoreLineShowsTheUsersSideLeftWhenAtHome) {
    struct Case {
        jboolean userAtHome;
        jint goals0;
        jint goals1;
        const char* left;
        const char* right;
        std::string score;
    };
    const Case cases[] = {
        {1, 2, 1, "Home", "Away", "2" + separator() + "1"},
        {0, 2, 1, "Away", "Home", "1" + separator() + "2"},
        {1, 0, 0, "Home", "Away", "0" + separator() + "0"},
    };
    for (const Case& c : cases) {
        block()->userAtHome = c.userAtHome;
        record(frame::kScoreWord, frame::packScoreWord(c.goals0, c.goals1, 0));
        paintScoreLine(graphics);
        EXPECT_EQ(recorder.take(), (Calls{at(c.left, kLeftNameX, 6, 4), at(c.right, kRightNameX, 6, 1),
                                          at(c.score, kScoreX, 6, 2)}));
    }
    // A missing name leaves its place empty; the score is still drawn. The event code above the
    // goals of side 0 is not read.
    (*block()->matchTeamNames)[1] = nullptr;
    block()->userAtHome = 1;
    record(frame::kScoreWord, frame::packScoreWord(3, 4, 5));
    paintScoreLine(graphics);
    EXPECT_EQ(recorder.take(),
              (Calls{at("Home", kLeftNameX, 6, 4), at("3" + separator() + "4", kScoreX, 6, 2)}));
}

TEST_F(MatchTopLineTest, NamesTooWideForTheLineShowTheirFirstThreeLettersOnBothSides) {
    // The right name's room ends before the clock; a name that fits stays whole only while the other
    // fits too, so that both sides read alike.
    const struct {
        const char* home;
        const char* away;
        const char* left;
        const char* right;
    } cases[] = {
        {"Ash FC", "Oak FC", "Ash FC", "Oak FC"},
        {"Kinstead Park", "Elmwood United", "Kin", "Elm"},
        {"Ash FC", "Morburn Athletic", "Ash", "Mor"},
        {"Thornton Wanderers", "Oak FC", "Tho", "Oak"},
    };
    installFont(12, 0); // the sample font's width of most letters
    block()->userAtHome = 1;
    record(frame::kScoreWord, frame::packScoreWord(1, 0, 0));
    for (const auto& c : cases) {
        (*block()->matchTeamNames)[0] = runtime::newStringFromCString(c.home);
        (*block()->matchTeamNames)[1] = runtime::newStringFromCString(c.away);
        paintScoreLine(graphics);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 3u) << c.home;
        EXPECT_EQ(calls[0], at(c.left, kLeftNameX, 6, 4)) << c.home;
        EXPECT_EQ(calls[1], at(c.right, kRightNameX, 6, 1)) << c.away;
    }
}

TEST_F(MatchTopLineTest, AChangedGoalTotalStartsTheBannerUnlessAReplayIsShown) {
    struct Step {
        jint goals0;
        jint goals1;
        jboolean replay;
        jint banner; // goalBannerStep after the paint (100 untouched)
    };
    const Step steps[] = {
        {0, 0, 0, 100}, // no goal yet
        {1, 0, 0, 0},   // a goal starts the banner
        {0, 1, 0, 100}, // 1:0 to 0:1 keeps the total: no new banner
        {1, 1, 1, 100}, // a replay catches up without the banner
        {1, 1, 0, 100}, // and the banner does not start later either
        {2, 1, 0, 0},
    };
    for (const Step& step : steps) {
        block()->goalBannerStep = 100;
        block()->matchViewLock = step.replay;
        record(frame::kScoreWord, frame::packScoreWord(step.goals0, step.goals1, 0));
        paintScoreLine(graphics);
        EXPECT_EQ(block()->goalBannerStep, step.banner) << step.goals0 << ":" << step.goals1;
        EXPECT_EQ(block()->lastScoreSum, step.goals0 + step.goals1);
    }
    // Without a frame record only the names are drawn and the total is kept.
    block()->frameRecord = nullptr;
    recorder.take();
    paintScoreLine(graphics);
    EXPECT_EQ(recorder.take().size(), 2u);
    EXPECT_EQ(block()->lastScoreSum, 3);
}

} // namespace
} // namespace game::management::match_top_line_test
