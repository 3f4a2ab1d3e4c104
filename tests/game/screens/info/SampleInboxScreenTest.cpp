// The inbox message screen on the generated sample data, in the game booted under the headless
// host: a new career played day by day until the day advance stops at the message screen, the
// list as it first shows, and the list after five presses down; the empty inbox page of a new
// career; and a job offer the board posts, taken on the inbox page, moving the manager to that
// club.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/club/CalendarAdvance.h"
#include "game/club/SeasonSettlement.h"
#include "game/core/GameStatics.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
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
    // A started career's first frames, up to the home screen; true once it shows.
    bool runToHome() {
        GameStatics* const s = statics();
        for (int frame = 0; frame < 200 && s->menuState != kHome; ++frame) {
            harness.runFrames(1);
        }
        return s->menuState == kHome;
    }
    // The type of the message under the inbox cursor, -1 none.
    static jint selectedType() {
        GameStatics* const s = statics();
        const runtime::ByteArray* const offsets = s->inboxListOffsets;
        if (offsets == nullptr || !offsets->inBounds(s->inboxCursor)) {
            return -1;
        }
        const runtime::ByteArray* const record = season::messageAt((*offsets)[s->inboxCursor]);
        return record != nullptr ? (*record)[0] & 0xFF : -1;
    }
    // Moves the inbox cursor with the up key (down once it stops) to the first message of the
    // type; true when one is selected.
    bool selectMessage(const jint type) {
        GameStatics* const s = statics();
        for (int press = 0; press < 2 * s->inboxListCount + 2 && selectedType() != type; ++press) {
            harness.key(harness.framesRun(),
                        s->inboxCursor > 0 && press < s->inboxListCount ? SDLK_UP : SDLK_DOWN);
            harness.runFrames(kPressFrames);
        }
        return selectedType() == type;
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
    ASSERT_TRUE(runToHome());
    ASSERT_TRUE(openInboxPage());
    harness.runFrames(2);
    EXPECT_EQ(s->inboxListCount, 0);
    EXPECT_EQ(s->menuState, kInboxPage) << "the page stays, saying the inbox is empty";
    testing::expectBackBufferGolden("info/inbox_empty.png");
}

TEST_F(SampleInboxScreenTest, AcceptingAJobOfferTheBoardPostsTakesTheManagerToThatClub) {
    runtime::LogCapture log;
    startCareer(3);
    GameStatics* const s = statics();
    ASSERT_TRUE(runToHome());
    // The board keeps the manager and other clubs offer him a job, as at a season's end.
    s->seasonVerdict = 3;
    club::applyBoardVerdict();
    ASSERT_GT(s->jobOfferCount, 0) << "the board found clubs to offer a job";
    std::vector<jint> offers;
    for (jint k = 0; k < s->jobOfferCount; ++k) {
        offers.push_back((*s->jobOfferTeams)[k]);
    }
    ASSERT_TRUE(openInboxPage());
    harness.runFrames(2);
    ASSERT_TRUE(selectMessage(10)) << "a job offer is listed";
    // Its first answer takes the job.
    harness.runFrames(2);
    harness.key(harness.framesRun(), SDLK_RETURN);
    harness.runFrames(kPressFrames);
    const jint taken = s->pendingTeam;
    EXPECT_NE(std::find(offers.begin(), offers.end(), taken), offers.end())
        << "the club the manager goes to is one that offered the job, not " << taken;
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        EXPECT_NE((*season::messageAt(i))[0] & 0xFF, 10) << "the other offers are withdrawn";
    }
    // The season's turnover makes the move.
    club::applyTeamChange();
    EXPECT_EQ(s->userTeam, taken);
    EXPECT_EQ(s->userLeague, season::leagueOfTeam(taken));
}

} // namespace
} // namespace game::info
