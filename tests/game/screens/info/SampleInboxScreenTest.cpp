// The inbox message screen on the generated sample data, in the game booted under the headless
// host: a new career played day by day until the day advance stops at the message screen, the
// list as it first shows, and the list after five presses down.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameStatics.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/StressMode.h"

namespace game::info {
namespace {

using runtime::jint;

constexpr jint kHome = 134;
constexpr jint kMessages = 133;
constexpr jint kInboxPage = 1030;
constexpr int kFrameLimit = 6000;
// A key goes down in one frame and up in the next.
constexpr std::uint64_t kPressFrames = 2;

class SampleInboxScreenTest : public testing::SampleGameHarness {
protected:
    // From the season's start, the home screen continued with the left soft key, until the day
    // advance enters the message screen; true once its first frame has run.
    bool runToMessageScreen() {
        startCareer(3);
        GameStatics* const s = statics();
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            if (s->menuState == kHome) {
                harness.tap(harness.framesRun(), 50, 765);
            }
            harness.runFrames(1);
            if (s->menuState == kMessages) {
                harness.runFrames(1);
                return true;
            }
        }
        return false;
    }
};

TEST_F(SampleInboxScreenTest, TheListAsItFirstShowsAndScrolled) {
    runtime::LogCapture log;
    // Days of frames collecting at every allocation would take too long; the recording cases of
    // the screen run under stress.
    TARNWICK_SKIP_IN_STRESSED_RUN();
    ASSERT_TRUE(runToMessageScreen());
    GameStatics* const s = statics();
    ASSERT_GT(s->inboxListCount, 0) << "the season has posted its first news";
    testing::expectBackBufferGolden("info/inbox_list.png");

    const jint first = s->inboxCursor;
    for (int press = 0; press < 5; ++press) {
        harness.key(harness.framesRun(), SDLK_DOWN);
        harness.runFrames(kPressFrames);
    }
    ASSERT_EQ(s->menuState, kMessages);
    EXPECT_EQ(s->inboxCursor, std::min(s->inboxListCount - 1, first + 5));
    EXPECT_LE(s->inboxCursor - s->inboxTop, 3) << "the cursor stays in the four rows shown";
    testing::expectBackBufferGolden("info/inbox_scrolled.png");
}

TEST_F(SampleInboxScreenTest, TheInboxPageOfANewCareerIsEmpty) {
    runtime::LogCapture log;
    startCareer(3);
    GameStatics* const s = statics();
    for (int frame = 0; frame < 200 && s->menuState != kHome; ++frame) {
        harness.runFrames(1);
    }
    ASSERT_EQ(s->menuState, kHome);
    // The home screen's second entry opens the inbox page; the guide's notice about it is
    // confirmed first.
    const runtime::IntArray* const areas = s->touchAreaTable;
    ASSERT_NE(areas, nullptr);
    for (int frame = 0; frame < 40 && s->menuState != kInboxPage; ++frame) {
        if (s->noticeActive != 0 || s->popupActive != 0) {
            harness.key(harness.framesRun(), SDLK_RETURN);
        } else if (s->menuState == kHome) {
            harness.tap(harness.framesRun(), (*areas)[4] + (*areas)[6] / 2, (*areas)[5] + (*areas)[7] / 2);
        }
        harness.runFrames(kPressFrames);
    }
    ASSERT_EQ(s->menuState, kInboxPage);
    harness.runFrames(2);
    EXPECT_EQ(s->inboxListCount, 0);
    EXPECT_EQ(s->menuState, kInboxPage) << "the page stays, saying the inbox is empty";
    testing::expectBackBufferGolden("info/inbox_empty.png");
}

} // namespace
} // namespace game::info
