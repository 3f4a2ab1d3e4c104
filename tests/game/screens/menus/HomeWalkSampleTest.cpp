// The home screen between days on the generated sample data, walked as a player walks it: every
// entry opened from the home screen by keys (the list view, the cursor, fire) and by touch (the
// placed entries, the list's rows), and left again by the right soft key back to the home
// screen; and the days continued one at a time by the left soft key, or run on by the first
// entry until something needs the player, which the right soft key (or the 0 key) stops at the
// home screen after the day.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "tests/game/support/DrawnTexts.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/runtime/LogCapture.h"

namespace game::menus::home_walk_sample_test {
namespace {

using runtime::jint;

constexpr jint kHome = 134;
constexpr jint kMessages = 133;
constexpr jint kAdvance = 136;
constexpr jint kPreMatch = 256;
constexpr jint kExitEntry = 10;
constexpr int kFrameLimit = 200;
constexpr jint kRightSoftX = 420;
constexpr jint kLeftSoftX = 50;
constexpr jint kSoftKeyY = 780;

struct Entry {
    jint entry;
    jint state; // the state it opens; 0 for the exit question
    const char* what;
};

// Entries 2..10: entry 1 continues the season (its own cases below).
constexpr Entry kEntries[] = {
    {2, 1030, "inbox"},   {3, 512, "team"},      {4, 520, "training"},
    {5, 1037, "transfers"}, {6, 8200, "money"},  {7, 8192, "club"},
    {8, 2055, "league"},  {9, 16384, "options"}, {kExitEntry, 0, "quit question"},
};

class HomeWalkSampleTest : public testing::SampleGameHarness {
protected:
    // Every case starts on the home screen of a career of club 3, guide done, on its first day.
    void SetUp() override {
        SampleGameHarness::SetUp();
        startAtHome();
    }
    void startAtHome() {
        startCareer(3);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(runUntil([](const GameStatics* s) { return s->menuState == kHome; }));
        settle();
    }
    template <typename Done> bool runUntil(Done done, const int limit = kFrameLimit) {
        for (int i = 0; i < limit && !done(statics()); ++i) {
            harness.runFrames(1);
        }
        return done(statics());
    }
    // The frames a new screen ignores keys in, and the cursor's glide.
    void settle() { harness.runFrames(8); }
    void tap(const jint x, const jint y) {
        harness.tap(harness.framesRun(), x, y);
        harness.runFrames(3);
    }
    // Whether the entry's screen (or question) shows.
    static bool opened(const Entry& e) {
        const GameStatics* const s = statics();
        return e.state == 0 ? s->menuState == kHome && s->secondPopupActive != 0 : s->menuState == e.state;
    }
    // Leaves the entry's screen as a player does: its right soft key (a question: its last
    // button, chosen by the keys), as many times as the screens nest, until the home screen.
    bool backHome(const Entry& e) {
        GameStatics* const s = statics();
        if (e.state == 0) {
            pressKey(SDLK_RIGHT);
            pressKey(SDLK_RIGHT);
            pressKey(SDLK_RETURN);
            harness.runFrames(2);
            return s->menuState == kHome && s->secondPopupActive == 0;
        }
        for (int presses = 0; presses < 4 && s->menuState != kHome; ++presses) {
            pressKey(SDLK_F2);
            runUntil([](const GameStatics* g) { return g->menuState == kHome; }, 12);
        }
        settle();
        return s->menuState == kHome;
    }
    // The day under way runs to its end; its messages, if it stops at them, are left by the right
    // soft key. True when the home screen shows.
    bool endDayAtHome() {
        if (!runUntil([](const GameStatics* g) { return g->menuState != kAdvance; }, 60)) {
            return false;
        }
        if (statics()->menuState == kMessages) {
            pressKey(SDLK_F2);
        }
        return statics()->menuState == kHome;
    }
    // The list view shown (or hidden) by the right soft key.
    void listView(const bool shown) {
        if ((statics()->homeEntriesShown != 0) != shown) {
            pressKey(SDLK_F2);
            settle();
        }
    }

    runtime::LogCapture log;
};

TEST_F(HomeWalkSampleTest, EveryEntryOpensByKeysAndTheRightSoftKeyLeadsBackHome) {
    GameStatics* const s = statics();
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.what);
        listView(true);
        ASSERT_EQ(s->homeEntriesShown, 1);
        // The cursor goes down the list (wrapping after the exit entry) to the entry.
        for (int k = 0; k < kExitEntry && s->menuSelection != e.entry; ++k) {
            pressKey(SDLK_DOWN);
        }
        ASSERT_EQ(s->menuSelection, e.entry);
        pressKey(SDLK_RETURN);
        EXPECT_TRUE(runUntil([&e](const GameStatics*) { return opened(e); }, 20)) << "state " << s->menuState;
        settle();
        if (e.state == 0) {
            EXPECT_EQ(s->resumeOfferFlags[0], 0) << "no next-day label over the question";
        }
        EXPECT_TRUE(backHome(e)) << "state " << s->menuState;
        ASSERT_EQ(s->menuState, kHome);
    }
}

// Each entry twice: touched where it stands on the home screen (the exit entry has no place
// there), and touched as a row of the list view, whose page arrows turn its pages.
TEST_F(HomeWalkSampleTest, EveryEntryOpensByTouchAndTheRightSoftKeyLeadsBackHome) {
    GameStatics* const s = statics();
    constexpr jint kPerPage = 5;
    for (const bool inList : {false, true}) {
        for (const Entry& e : kEntries) {
            SCOPED_TRACE(std::string(e.what) + (inList ? " in the list" : " in place"));
            if (!inList && e.entry == kExitEntry) {
                continue;
            }
            listView(inList);
            if (inList) {
                const bool secondPage = e.entry > kPerPage;
                if (secondPage != (s->menuSelection > kPerPage)) {
                    tap(240, secondPage ? 510 : 100); // the page arrow
                }
                tap(240, ((e.entry - 1) % kPerPage + 2) * 70 + 24);
            } else {
                const runtime::IntArray& areas = *s->touchAreaTable;
                const jint at = 4 * (e.entry - 1);
                tap(areas[at] + areas[at + 2] / 2, areas[at + 1] + areas[at + 3] / 2);
            }
            EXPECT_TRUE(runUntil([&e](const GameStatics*) { return opened(e); }, 40)) << "state " << s->menuState;
            settle();
            EXPECT_TRUE(backHome(e)) << "state " << s->menuState;
            ASSERT_EQ(s->menuState, kHome);
            // Back home nothing opens again on its own.
            harness.runFrames(30);
            EXPECT_EQ(s->menuState, kHome);
            EXPECT_EQ(s->secondPopupActive, 0);
        }
    }
}

jint today() {
    return statics()->monthIndex * 8 + statics()->matchDayIndex;
}

// The left soft key, labelled while it goes on, by key and by touch: one day, then the home
// screen again (or the day's messages, left by the right soft key to the home screen).
TEST_F(HomeWalkSampleTest, TheLeftSoftKeyGoesOnOneDayAndStopsAtTheHomeScreen) {
    GameStatics* const s = statics();
    for (const bool byTouch : {false, true, false}) {
        SCOPED_TRACE(byTouch ? "touch" : "key");
        ASSERT_EQ(s->menuState, kHome);
        ASSERT_EQ(s->userEventNow, 0) << "no match today";
        EXPECT_EQ(s->resumeOfferFlags[0] && s->resumeOfferFlags[1], 1) << "the left soft key is labelled";
        const jint day = today();
        if (byTouch) {
            tap(kLeftSoftX, kSoftKeyY);
        } else {
            pressKey(SDLK_F1);
        }
        EXPECT_EQ(s->advanceUntilEvent, 0);
        ASSERT_TRUE(endDayAtHome());
        EXPECT_EQ(today(), day + 1);
        settle();
    }
}

// Fire on the first entry runs the days on until something needs the player; the right soft
// key (labelled while they run on) or the 0 key stops them at the home screen after the day.
TEST_F(HomeWalkSampleTest, TheFirstEntryRunsTheDaysOnUntilTheStopKey) {
    for (const SDLKey stop : {SDLK_F2, SDLK_0}) {
        SCOPED_TRACE(stop == SDLK_F2 ? "right soft key" : "0 key");
        GameStatics* const s = statics();
        listView(true);
        for (int k = 0; k < kExitEntry && s->menuSelection != 1; ++k) {
            pressKey(SDLK_UP);
        }
        ASSERT_EQ(s->menuSelection, 1);
        const jint day = today();
        pressKey(SDLK_RETURN);
        ASSERT_EQ(s->menuState, kAdvance);
        EXPECT_EQ(s->advanceUntilEvent, 1);
        // A second day begins without the player.
        ASSERT_TRUE(runUntil([day](const GameStatics* g) { return g->menuState == kAdvance && today() > day + 1; }));
        EXPECT_EQ(s->advanceUntilEvent, 1);
        const jint stoppedOn = today();
        pressKey(stop);
        EXPECT_EQ(s->advanceUntilEvent, 0);
        ASSERT_TRUE(endDayAtHome());
        EXPECT_EQ(today(), stoppedOn) << "the day under way is the last";
        TearDown();
        SetUp();
    }
}

// The day's messages, where the day stops for them, label only their back key: fire answers a
// message, the left soft key nothing, even when the screen before labelled it (it keeps the
// labels it was given until a screen sets its own).
TEST_F(HomeWalkSampleTest, TheDaysMessagesLabelOnlyTheirBackKey) {
    GameStatics* const s = statics();
    constexpr jint kSelectText = 169;
    for (int day = 0; day < 12 && s->menuState != kMessages; ++day) {
        ASSERT_EQ(s->menuState, kHome);
        s->softKeyLeftLabel = core::getText(kSelectText);
        pressKey(SDLK_F1);
        ASSERT_TRUE(runUntil([](const GameStatics* g) { return g->menuState != kAdvance; }, 60));
        settle();
    }
    ASSERT_EQ(s->menuState, kMessages) << "a day stopped for its messages";
    testing::DrawnTexts drawn;
    harness.runFrames(4);
    EXPECT_TRUE(drawn.shows("Back")) << drawn.listed();
    EXPECT_FALSE(drawn.shows("Select")) << drawn.listed();
    pressKey(SDLK_F2);
    EXPECT_EQ(s->menuState, kHome);
}

// The transfers hub labels its back key whatever labels the screen before left: a question on a
// screen opened from it (another club's squad asks whether to shortlist a player) empties both.
TEST_F(HomeWalkSampleTest, TheTransfersHubLabelsItsBackKey) {
    GameStatics* const s = statics();
    constexpr jint kTransfersEntry = 5;
    constexpr jint kTransfers = 1037;
    listView(true);
    for (int k = 0; k < kExitEntry && s->menuSelection != kTransfersEntry; ++k) {
        pressKey(SDLK_DOWN);
    }
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil([](const GameStatics* g) { return g->menuState == kTransfers; }, 20));
    settle();
    s->softKeyRightLabel = runtime::getConstantString(1);
    testing::DrawnTexts drawn;
    harness.runFrames(2);
    EXPECT_TRUE(drawn.shows("Back")) << drawn.listed();
    pressKey(SDLK_F2);
    EXPECT_TRUE(runUntil([](const GameStatics* g) { return g->menuState == kHome; }, 20));
}

} // namespace
} // namespace game::menus::home_walk_sample_test
