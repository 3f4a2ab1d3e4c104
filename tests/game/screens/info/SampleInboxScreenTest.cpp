// The inbox message screen on the generated sample data, in the game booted under the headless
// host: a new career played day by day until the day advance stops at the message screen, the
// list as it first shows, and the list after five presses down; the empty inbox page of a new
// career; a job offer the board posts, taken on the inbox page, moving the manager to that club;
// and the board's dismissal with a job offer, which ends the career unless the offer is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/club/CalendarAdvance.h"
#include "game/club/DailyMessages.h"
#include "game/club/SeasonSettlement.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/inbox/InboxScreen.h"
#include "game/season/LeagueTables.h"
#include "game/season/SeasonLookups.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/RuntimeValues.h"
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
    // The answer of the shown message whose button reads label, chosen with the keys and fire;
    // false when the message offers none such.
    bool answer(const std::string& label) {
        GameStatics* const s = statics();
        harness.runFrames(kPressFrames);
        const runtime::IntArray* const texts = inboxAnswerTexts();
        jint wanted = -1;
        for (jint k = 0; texts != nullptr && k < texts->length; ++k) {
            if (testing_support::textOf(core::getText((*texts)[k])) == label) {
                wanted = k;
            }
        }
        if (wanted < 0) {
            return false;
        }
        for (int press = 0; press < 4 && s->panelChoice != wanted; ++press) {
            harness.key(harness.framesRun(), s->panelChoice < wanted ? SDLK_RIGHT : SDLK_LEFT);
            harness.runFrames(kPressFrames);
        }
        harness.key(harness.framesRun(), SDLK_RETURN);
        harness.runFrames(kPressFrames);
        return true;
    }
    // A new career's board dismisses the manager and offers him a job elsewhere, as at a season's
    // end (verdict 4); the inbox page shows the offer selected. The offering club, -1 on failure.
    jint dismissWithAJobOffer() {
        startCareer(3);
        GameStatics* const s = statics();
        if (!runToHome()) {
            return -1;
        }
        s->seasonVerdict = 4;
        club::applyBoardVerdict();
        const jint offer = (*s->jobOfferTeams)[0];
        if (s->gameOverPending != 0 || !openInboxPage()) {
            return -1;
        }
        harness.runFrames(2);
        return selectMessage(10) ? offer : -1;
    }
    static bool dismissalListed() {
        for (jint i = 0; i < season::ringMessageCount(); ++i) {
            if (((*season::messageAt(i))[0] & 0xFF) == 9) {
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
    TARNWICK_UNSTRESSED_CASE();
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

// Dismissed with a job offer elsewhere, the manager who turns the offer down has no club left:
// the career ends, as a dismissal without an offer ends it, before the season's turnover could
// keep him on; the board's message tells him.
TEST_F(SampleInboxScreenTest, TurningDownTheJobOfferedWithADismissalEndsTheCareer) {
    runtime::LogCapture log;
    GameStatics* const s = statics();
    ASSERT_GE(dismissWithAJobOffer(), 0);
    ASSERT_TRUE(answer("Decline"));
    EXPECT_EQ(s->gameOverPending, 1);
    EXPECT_EQ(s->gameOverReason, 2) << "a dismissal";
    EXPECT_EQ(s->pendingTeam, -1);
    for (jint i = 0; i < season::ringMessageCount(); ++i) {
        EXPECT_NE((*season::messageAt(i))[0] & 0xFF, 10) << "the offer is gone";
    }
    EXPECT_TRUE(dismissalListed()) << "the board's message tells him";
    // The season's last days keep the end.
    club::processPendingMessages();
    club::processPendingMessages();
    EXPECT_EQ(s->gameOverPending, 1);
}

// Left unanswered, the job offered with a dismissal lapses after its two days, and the career ends.
TEST_F(SampleInboxScreenTest, AJobOfferedWithADismissalLapsesIntoTheCareersEnd) {
    runtime::LogCapture log;
    GameStatics* const s = statics();
    ASSERT_GE(dismissWithAJobOffer(), 0);
    club::processPendingMessages();
    EXPECT_EQ(s->gameOverPending, 0) << "a day to answer";
    club::processPendingMessages();
    EXPECT_EQ(s->gameOverPending, 1) << "lapsed";
    EXPECT_EQ(s->gameOverReason, 2);
}

// Taken, the job offered with a dismissal moves the manager to the offering club at the turnover,
// and the career goes on.
TEST_F(SampleInboxScreenTest, TakingTheJobOfferedWithADismissalMovesTheManager) {
    runtime::LogCapture log;
    GameStatics* const s = statics();
    const jint offer = dismissWithAJobOffer();
    ASSERT_GE(offer, 0);
    harness.runFrames(kPressFrames);
    // The answer that takes the job is the one that does not turn it down.
    const runtime::IntArray* const texts = inboxAnswerTexts();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->length, 2);
    const bool declineFirst = testing_support::textOf(core::getText((*texts)[0])) == "Decline";
    ASSERT_TRUE(answer(testing_support::textOf(core::getText((*texts)[declineFirst ? 1 : 0]))));
    EXPECT_EQ(s->pendingTeam, offer);
    club::processPendingMessages();
    club::processPendingMessages();
    EXPECT_EQ(s->gameOverPending, 0) << "he has a club";
    club::applyTeamChange();
    EXPECT_EQ(s->userTeam, offer);
}

// A job offer posted into a full inbox after it was last seen, news before and after it: the day's
// end finds it among the messages that wait for an answer, and the home screen's continue takes
// the player to it.
TEST_F(SampleInboxScreenTest, TheDaysEndTakesThePlayerToTheAnswerHeOwesThatCameSinceHeLooked) {
    runtime::LogCapture log;
    startCareer(3);
    GameStatics* const s = statics();
    ASSERT_TRUE(runToHome());
    // A full inbox of news, seen; then more news and the board's job offers.
    const auto news = [](const jint count) {
        for (jint i = 0; i < count; ++i) {
            club::postInboxMessage(62, 626, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        }
    };
    news(120);
    ASSERT_TRUE(openInboxPage());
    harness.runFrames(2);
    harness.tap(harness.framesRun(), 420, 765);
    harness.runFrames(kPressFrames);
    ASSERT_EQ(s->menuState, kHome);
    news(10);
    s->seasonVerdict = 3;
    club::applyBoardVerdict();
    ASSERT_GT(s->jobOfferCount, 0);
    news(10);
    // The day runs on from the home screen's continue to its end.
    harness.tap(harness.framesRun(), 50, 765);
    for (int frame = 0; frame < kFrameLimit && s->menuState != kInboxPage; ++frame) {
        if (s->menuState == kHome) {
            harness.tap(harness.framesRun(), 50, 765);
        } else if (s->menuState == kMessages) {
            harness.tap(harness.framesRun(), 420, 765);
        }
        harness.runFrames(1);
    }
    ASSERT_EQ(s->menuState, kInboxPage) << "the continue opens the inbox at the answer he owes";
    harness.runFrames(2);
    EXPECT_EQ(selectedType(), 10) << "the job offer is selected";
}

} // namespace
} // namespace game::info
