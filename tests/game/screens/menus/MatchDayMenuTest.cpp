// The in-match menu on the menu bench: the keys never highlighting entries 7 and 8 and entry 1
// only from period 2, a confirmed entry acting 8 frames later and once, the right soft key
// before and from period 2, the quit and jump-to-result questions, the squad talk on pinned
// seeds (all neutral; as many good as bad answers is bad; conditions clamped, moods 0..4, the
// mood codes passed; an empty place keeps its draws), the options rows, and the replay ending
// 1,000 ms after its end on a scripted clock with an empty bar when its start and end coincide.
#include "game/screens/menus/matchday/MatchDayMenu.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TopStates.h"
#include "game/match/CPlayer.h"
#include "runtime/ObjectManager.h"
#include "runtime/Random.h"
#include "tests/game/support/MenuBench.h"

namespace game::menus {
namespace match_day_menu_test {

using testing::MenuBench;

constexpr jint kMain = 0x800000;
constexpr jint kOptions = 0x800004;
constexpr jint kReplay = 0x800009;
constexpr jint kDown = 16;
constexpr jint kUp = 1;
constexpr jint kFireKey = 256;
constexpr jint kBackKey = 4096;
constexpr jint kPlaces = 18;

// A match player that records the event codes sent to it.
struct RecordingPlayer : match::CPlayer {
    void applyEvent(const jint code) override {
        if (count < 4) {
            codes[count] = code;
        }
        ++count;
    }
    jint codes[4] = {};
    jint count = 0;
};

class MatchDayMenuTest : public MenuBench {
protected:
    void SetUp() override {
        MenuBench::SetUp();
        GameStatics* const s = block();
        s->menuState = kMain;
        s->pendingMenuState = 0;
        s->hubDelay = -1;
        s->menuSelection = 0;
        auto* const rows = static_cast<runtime::ByteArray*>((*s->lineup)[0]);
        for (jint i = 0; i < 30; ++i) {
            (*rows)[i] = static_cast<jbyte>(i);
        }
        // The user's side: recording players, every place filled.
        auto* const team = match::matchTeam(0);
        for (jint i = 0; i < kPlaces; ++i) {
            auto* const player = runtime::newObject<RecordingPlayer>();
            player->team = team;
            player->slot = i;
            (*team->players)[i] = player;
        }
    }
    void frame(const jint keyMask = 0) {
        keys(keyMask);
        updateMatchDayMenu();
    }
    // Every row of the squad talk table := row.
    static void talkRows(const std::vector<jint>& row) {
        runtime::ObjectArray* const table = runtime::newObjectArray(12);
        for (jint r = 0; r < 12; ++r) {
            runtime::ByteArray* const bytes = runtime::newByteArray(6);
            for (std::size_t b = 0; b < row.size(); ++b) {
                (*bytes)[static_cast<jint>(b)] = static_cast<jbyte>(row[b]);
            }
            (*table)[r] = bytes;
        }
        statics()->teamTalkTable = table;
    }
    static RecordingPlayer* place(const jint i) {
        return static_cast<RecordingPlayer*>((*match::matchTeam(0)->players)[i]);
    }
    static jbyte& mood(const jint i) { return (*statics()->listRowRecords)[i * core::kMatchRecordBytes + 4]; }
    static void seed(const runtime::jlong value) {
        statics()->gameRandom = runtime::newObject<runtime::java_util_Random>(value);
    }
};

TEST_F(MatchDayMenuTest, KeysSkipEntriesSevenAndEightAndEntryOneBeforePeriodTwo) {
    GameStatics* const s = block();
    // The interval sets the period to come; a pause during play leaves it at -1 and the match's
    // own period counts.
    const struct {
        jint period;
        jint matchPeriod;
        jint key;
        std::vector<jint> path;
    } cases[] = {
        {1, 1, kDown, {2, 3, 4, 5, 6, 9, 10, 11, 0, 2}},
        {1, 1, kUp, {11, 10, 9, 6, 5, 4, 3, 2, 0, 11}},
        {-1, 1, kDown, {2, 3, 4, 5, 6, 9, 10, 11, 0, 2}},
        {2, 1, kDown, {1, 2, 3, 4, 5, 6, 9, 10, 11, 0, 1}},
        {2, 2, kUp, {11, 10, 9, 6, 5, 4, 3, 2, 1, 0, 11}},
        {-1, 2, kDown, {1, 2, 3, 4, 5, 6, 9, 10, 11, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period * 100 + c.matchPeriod * 10 + c.key);
        s->periodCopy = c.period;
        s->matchPeriod = c.matchPeriod;
        s->menuSelection = 0;
        std::vector<jint> path;
        for (std::size_t k = 0; k < c.path.size(); ++k) {
            frame(c.key);
            path.push_back(s->menuSelection);
        }
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(s->hubDelay, -1);
    }
}

TEST_F(MatchDayMenuTest, AConfirmedEntryActsEightFramesLaterOnce) {
    GameStatics* const s = block();
    s->periodCopy = 1;
    s->menuSelection = 11; // the quit question: it opens in the menu itself
    frame(kFireKey);
    EXPECT_EQ(s->hubDelay, kEntryDelayFrames);
    for (jint f = 1; f < kEntryDelayFrames; ++f) {
        frame();
        ASSERT_EQ(s->secondPopupActive, 0) << "frame " << f;
    }
    frame();
    EXPECT_EQ(s->secondPopupActive, 1);
    EXPECT_EQ(s->menuChoice, 1);
    EXPECT_EQ(s->hubDelay, -1);
    // Answered no, the question closes; the entry does not act again.
    s->menuChoiceMoving = 0;
    frame(kFireKey);
    EXPECT_EQ(s->secondPopupActive, 0);
    for (jint f = 0; f < 2 * kEntryDelayFrames; ++f) {
        frame();
    }
    EXPECT_EQ(s->secondPopupActive, 0);
    EXPECT_EQ(s->menuState, kMain);
}

TEST_F(MatchDayMenuTest, AHeldKeyKeepsTheEntryWaiting) {
    GameStatics* const s = block();
    s->periodCopy = 1;
    s->menuSelection = 11;
    frame(kFireKey);
    for (jint f = 0; f < kEntryDelayFrames; ++f) {
        noInput();
        s->frameKeys = kDown;
        updateMatchDayMenu();
    }
    EXPECT_EQ(s->hubDelay, 0);
    EXPECT_EQ(s->secondPopupActive, 0);
    s->frameKeys = 0;
    frame();
    EXPECT_EQ(s->secondPopupActive, 1);
}

TEST_F(MatchDayMenuTest, TheRightSoftKeyLeavesOnlyBeforePeriodTwo) {
    GameStatics* const s = block();
    for (const jint period : {0, 1, 2, 3}) {
        SCOPED_TRACE(period);
        s->topState = core::kTopStateMenus;
        s->menuState = kMain;
        s->periodCopy = period;
        frame(kBackKey);
        EXPECT_EQ(s->topState, period < 2 ? core::kTopStateMatch : core::kTopStateMenus);
    }
}

TEST_F(MatchDayMenuTest, JumpingToTheResultFinishesTheMatchFast) {
    GameStatics* const s = block();
    s->topState = core::kTopStateMenus;
    s->periodCopy = 2;
    s->noticeActive = 1;
    s->menuChoice = 0;
    s->skipMode = 0;
    s->matchDayMode = 0;
    s->matchStartChoice = 0;
    frame(kFireKey);
    EXPECT_EQ(s->noticeActive, 0);
    EXPECT_EQ(s->periodCopy, -1);
    EXPECT_EQ(s->skipMode, 1);
    EXPECT_EQ(s->matchDayMode, 1) << "the rest of the match is played through";
    EXPECT_EQ(s->matchStartChoice, 1) << "unseen, past its intervals";
    EXPECT_EQ(s->topState, core::kTopStateMatch);
    s->matchDayMode = 0;
    s->matchStartChoice = 0;
}

TEST_F(MatchDayMenuTest, AllNeutralAnswersChangeNothing) {
    talkRows({0, 100, 0, 5, 5});
    seed(7);
    for (jint i = 0; i < kPlaces; ++i) {
        place(i)->fatigue = 50;
        mood(i) = 2;
    }
    EXPECT_EQ(applyTeamTalk(1), 1);
    for (jint i = 0; i < kPlaces; ++i) {
        EXPECT_EQ(place(i)->fatigue, 50) << i;
        EXPECT_EQ(mood(i), 2) << i;
        EXPECT_EQ(place(i)->count, 0) << i;
    }
}

TEST_F(MatchDayMenuTest, AsManyGoodAsBadAnswersIsABadReaction) {
    // Good below 50, bad from 50, no change: each answer is one draw. Find a seed that gives
    // nine of each.
    talkRows({50, 50, 100, 0, 0});
    runtime::jlong pinned = -1;
    for (runtime::jlong candidate = 1; candidate < 10000 && pinned < 0; ++candidate) {
        seed(candidate);
        jint good = 0;
        for (jint i = 0; i < kPlaces; ++i) {
            good += core::randomIndex(100) < 50 ? 1 : 0;
        }
        if (good == kPlaces / 2) {
            pinned = candidate;
        }
    }
    ASSERT_GE(pinned, 0);
    seed(pinned);
    EXPECT_EQ(applyTeamTalk(0), 2);
    jint up = 0;
    for (jint i = 0; i < kPlaces; ++i) {
        up += mood(i) == 1 ? 1 : 0;
    }
    EXPECT_EQ(up, kPlaces / 2);
}

TEST_F(MatchDayMenuTest, GoodAnswersClampConditionsAndMoodsAndSendTheMoodCodes) {
    GameStatics* const s = block();
    s->clockMinute = 30;
    talkRows({100, 100, 100, -7, 0}); // every answer good, the condition rising by 0..7
    seed(11);
    const jint moods[kPlaces] = {0, 1, 2, 3, 4, 5, 6, 4, 3, 2, 1, 0, 4, 5, 0, 1, 2, 3};
    const jint codeOfMood[] = {1, -7, 0, -8, -1};
    for (jint i = 0; i < kPlaces; ++i) {
        place(i)->fatigue = i < 11 ? 97 : 40;
        place(i)->conditionLastTime = 30; // already worked out for this minute
        mood(i) = static_cast<jbyte>(moods[i]);
    }
    // Two players whose condition is due for this minute: the one on the pitch has it worked
    // out again from its record (base 60, no time or work yet), the substitute does not.
    for (const jint i : {10, 12}) {
        place(i)->conditionLastTime = 29;
        place(i)->conditionStart = 30;
        place(i)->conditionBase = 60;
    }
    EXPECT_EQ(applyTeamTalk(2), 0);
    EXPECT_EQ(place(10)->fatigue, 60);
    EXPECT_EQ(place(12)->fatigue, 40);
    for (jint i = 0; i < kPlaces; ++i) {
        SCOPED_TRACE(i);
        if (i == 10) {
            continue;
        }
        const jint expected = moods[i] < 5 ? (moods[i] + 1 > 4 ? 4 : moods[i] + 1) : moods[i];
        EXPECT_EQ(mood(i), expected);
        ASSERT_GE(place(i)->count, 1);
        EXPECT_EQ(place(i)->codes[0], expected < 5 ? codeOfMood[expected] : -3);
        if (i < 11) {
            EXPECT_GE(place(i)->fatigue, 97);
            EXPECT_LE(place(i)->fatigue, 99);
        } else {
            EXPECT_EQ(place(i)->fatigue, 40);
        }
    }
}

TEST_F(MatchDayMenuTest, BadAnswersClampConditionsAtZeroAndMoodsAtZero) {
    talkRows({0, 0, 100, 0, 7}); // every answer bad, the condition falling by 0..7
    seed(3);
    for (jint i = 0; i < kPlaces; ++i) {
        place(i)->fatigue = 2;
        mood(i) = static_cast<jbyte>(i % 2);
    }
    EXPECT_EQ(applyTeamTalk(3), 2);
    for (jint i = 0; i < kPlaces; ++i) {
        EXPECT_GE(place(i)->fatigue, 0) << i;
        EXPECT_LE(place(i)->fatigue, 2) << i;
        EXPECT_EQ(mood(i), 0) << i;
        EXPECT_EQ(place(i)->codes[0], 1) << i;
    }
}

TEST_F(MatchDayMenuTest, AnEmptyPlaceKeepsItsDrawsAndIsSkipped) {
    talkRows({100, 100, 100, 5, 0}); // good: one draw for the answer, one for the change
    (*match::matchTeam(0)->players)[4] = nullptr;
    seed(5);
    EXPECT_EQ(applyTeamTalk(0), 0);
    const jint after = statics()->gameRandom->nextInt();
    seed(5);
    for (jint i = 0; i < 2 * kPlaces; ++i) {
        statics()->gameRandom->nextInt();
    }
    EXPECT_EQ(after, statics()->gameRandom->nextInt());
}

TEST_F(MatchDayMenuTest, TheScoreStatePicksTheRow) {
    // Rows 0..3 (ahead) all good, rows 4..7 (level) all neutral, rows 8..11 (behind) all bad.
    runtime::ObjectArray* const table = runtime::newObjectArray(12);
    const std::vector<std::vector<jint>> kinds = {{100, 100, 100, 0, 0}, {0, 100, 0, 0, 0}, {0, 0, 100, 0, 0}};
    for (jint r = 0; r < 12; ++r) {
        runtime::ByteArray* const bytes = runtime::newByteArray(6);
        for (jint b = 0; b < 5; ++b) {
            (*bytes)[b] = static_cast<jbyte>(kinds[r / 4][b]);
        }
        (*table)[r] = bytes;
    }
    statics()->teamTalkTable = table;
    seed(9);
    const struct {
        jint ours, theirs, reaction;
    } cases[] = {{2, 1, 0}, {1, 1, 1}, {0, 1, 2}};
    for (const auto& c : cases) {
        match::matchTeam(0)->goals = c.ours;
        match::matchTeam(1)->goals = c.theirs;
        EXPECT_EQ(applyTeamTalk(3), c.reaction) << c.ours << ":" << c.theirs;
    }
}

TEST_F(MatchDayMenuTest, TheSoundRowSwitchesAndTheAutosaveRowStepsByTouch) {
    GameStatics* const s = block();
    s->menuState = kOptions;
    s->menuSelection = 0;
    s->soundEnabled = 1;
    s->soundVolumeStep = 0;
    frame(4);
    EXPECT_EQ(s->soundEnabled, 0);
    EXPECT_EQ(s->soundVolumeStep, 3);
    frame(64);
    EXPECT_EQ(s->soundEnabled, 1);
    EXPECT_EQ(s->soundVolumeStep, 0);
    // A release on the left square (286, 121, 80 x 80 while the value is narrow) switches it
    // too and restarts the state's frames.
    s->framesInState = 40;
    releaseAt(300, 150);
    updateMatchDayMenu();
    EXPECT_EQ(s->soundEnabled, 0);
    EXPECT_EQ(s->framesInState, 0);
    frame(kDown);
    EXPECT_EQ(s->menuSelection, 1);
    s->autoSaveMode = 3;
    releaseAt(400, 266);
    updateMatchDayMenu();
    EXPECT_EQ(s->autoSaveMode, 0) << "the right arrow wraps past the last level";
    frame(kUp);
    EXPECT_EQ(s->menuSelection, 0);
    frame(kBackKey);
    EXPECT_EQ(s->menuState, kMain);
}

TEST_F(MatchDayMenuTest, TheReplayEndsASecondAfterItsEnd) {
    GameStatics* const s = block();
    s->menuState = kReplay;
    s->topState = core::kTopStateMenus;
    s->highlightsStart = 8600;
    s->highlightsEnd = 100; // the ring wrapped
    s->highlightsCursor = 100;
    s->highlightsPlaying = 1;
    now = 50000;
    s->highlightsEndTime = 49001;
    frame();
    EXPECT_EQ(s->topState, core::kTopStateMenus) << "999 ms after the end";
    now = 50001;
    frame();
    EXPECT_EQ(s->topState, core::kTopStateMatch);
    EXPECT_EQ(s->highlightsPlaying, 0);
    EXPECT_EQ(s->highlightsEndTime, std::numeric_limits<runtime::jlong>::max());
}

TEST_F(MatchDayMenuTest, AReplayWhoseStartIsItsEndShowsAnEmptyBar) {
    GameStatics* const s = block();
    s->menuState = kReplay;
    s->highlightsStart = 40;
    s->highlightsEnd = 40;
    s->highlightsCursor = 40;
    s->highlightsEndTime = std::numeric_limits<runtime::jlong>::max();
    frame();
    EXPECT_EQ(pixel(67, 590), rgb565(0)) << "nothing filled";
    EXPECT_EQ(pixel(65, 586), rgb565(0xFFFFFF)) << "the outline";
    s->highlightsEnd = 140;
    s->highlightsCursor = 90;
    frame();
    EXPECT_EQ(pixel(67, 590), rgb565(0xE48C06)) << "half filled";
    EXPECT_EQ(pixel(66 + 80, 590), rgb565(0)) << "past the half";
}

} // namespace match_day_menu_test
} // namespace game::menus
