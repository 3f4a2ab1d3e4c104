// The shared small routines: message links, the action-bar touch a link takes, the arrow picker,
// the number entry with its step table, the fact-set stack and history with their bounds, the
// season's money counters, the line-up settings, the most common event key and the reset of the
// season options.
#include "game/season/ScreenDataRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "runtime/StringBuffer.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"

namespace game::season {

namespace {

using runtime::jbyte;

class ScreenDataRoutinesTest : public testing_support::GameRuntimeTest {
protected:
    // One frame's touch: pressed and held at (x, y), or nothing.
    static void touchAt(const jint x, const jint y) {
        GameStatics* const s = game::statics();
        s->touchDown = 1;
        s->touchPressedNow = 1;
        s->pointerPressX = x;
        s->pointerPressY = y;
    }
    static void noInput() {
        GameStatics* const s = game::statics();
        s->touchDown = s->touchReleased = s->touchPressedNow = 0;
        s->pointerPressX = s->pointerPressY = s->pointerReleaseX = s->pointerReleaseY = -1;
        s->heldKeys = s->frameKeys = 0;
        s->touchRepeatCounter = 0;
    }
    static std::string entryText() {
        runtime::StringBuffer* const b = game::statics()->entryBuffer;
        return b == nullptr ? "" : testing_support::textOf(b->toString());
    }
    static void setEntry(const jint value) {
        GameStatics* const s = game::statics();
        if (s->entryBuffer == nullptr) {
            s->entryBuffer = runtime::newStringBuffer();
        }
        s->entryBuffer->setLength(0);
        s->entryBuffer->appendInt(value);
    }
};

// With userTeam 12, setMessageLinksFor(40, 12) names 12 as the own club and 40 as the other; once
// both are set, setMessageLinks leaves them unchanged.
TEST_F(ScreenDataRoutinesTest, MessageLinksAreNamedOnceWithTheUsersClubAsOwn) {
    GameStatics* const s = game::statics();
    s->userTeam = 12;
    resetMessageLinks();
    EXPECT_EQ(s->messageOwnTeam, -1);
    EXPECT_EQ(s->messageOtherTeam, -1);
    setMessageLinksFor(40, 12);
    EXPECT_EQ(s->messageOwnTeam, 12);
    EXPECT_EQ(s->messageOtherTeam, 40);
    // Named already: the next message text changes nothing.
    setMessageLinks(7, 8);
    EXPECT_EQ(s->messageOwnTeam, 12);
    EXPECT_EQ(s->messageOtherTeam, 40);
    resetMessageLinks();
    setMessageLinks(12, -1);
    EXPECT_EQ(s->messageOtherTeam, -1);
    // Clearing only the other team's named flag is not enough here: after it, the pair (12, 50)
    // still leaves the other team at -1.
    s->messageOtherTeamNamed = 0;
    setMessageLinks(12, 50);
    EXPECT_EQ(s->messageOtherTeam, -1);
}

// A fresh runtime starts with no touched button (-1). A link consumes the button only when the ids
// match; a match returns true and clears it back to -1, so a second call with the same id fails.
TEST_F(ScreenDataRoutinesTest, AnActionButtonIsConsumedOnlyByItsOwnLink) {
    GameStatics* const s = game::statics();
    EXPECT_EQ(s->touchedActionButton, -1);
    s->touchedActionButton = 2;
    EXPECT_FALSE(consumeActionButton(3));
    EXPECT_EQ(s->touchedActionButton, 2);
    EXPECT_TRUE(consumeActionButton(2));
    EXPECT_EQ(s->touchedActionButton, -1);
    EXPECT_FALSE(consumeActionButton(2));
}

TEST_F(ScreenDataRoutinesTest, TheArrowPickerStepsByStrictTouches) {
    GameStatics* const s = game::statics();
    // Each case is a touch, the repeat counter before it, the value before and the value expected.
    // The count passed in is 5, so 0 stepped left gives 4 and 4 stepped right gives 0. The edge
    // rows and columns themselves do not count as touches (x 100, y 171), but y 250 does.
    struct Case {
        const char* name;
        jint x;
        jint y;
        jint repeat;
        jint value;
        jint expected;
    };
    // Arrows at x 100 and 300, row y 200: rows 171..251 exclusive.
    for (const Case& c : {Case{"left of 0 wraps", 150, 200, 0, 0, 4}, Case{"right", 310, 240, 0, 4, 0},
                          Case{"left edge", 100, 200, 0, 2, 2}, Case{"top edge", 150, 171, 0, 2, 2},
                          Case{"bottom inside", 150, 250, 0, 2, 1}, Case{"blocked", 150, 200, 3, 2, 2}}) {
        SCOPED_TRACE(c.name);
        noInput();
        s->redrawAll = 0;
        touchAt(c.x, c.y);
        // Set after touchAt so the counter holds for this frame; a non-zero counter (3 here) keeps
        // a touch inside the left arrow from stepping.
        s->touchRepeatCounter = c.repeat;
        EXPECT_EQ(pickArrowTouch(100, 300, 200, c.value, 5, 1), c.expected);
        // Only a change of value raises redrawAll; a touch that moves nothing leaves it at 0.
        EXPECT_EQ(s->redrawAll, c.expected != c.value ? 1 : 0);
    }
}

// A value on a threshold counts it going up but not going down: 10 up gives 1 and 10 down gives 0;
// 30 up gives 2 and 30 down gives 1; 1000 up gives 5 and 1000 down gives 4. The index never passes
// 8, so 100000 gives 8 both ways.
TEST_F(ScreenDataRoutinesTest, TheStepIndexFollowsTheThresholds) {
    // The static set-up's tables: thresholds {1, 3, 10, 25, 100, 500, 2000, 5000, 10000} x 10.
    struct Case {
        jint value;
        jboolean up;
        jint index;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{0, 0, 0}, Case{9, 1, 0}, Case{10, 1, 1}, Case{10, 0, 0},
                          Case{15, 1, 1}, Case{30, 0, 1}, Case{30, 1, 2}, Case{1000, 1, 5}, Case{1000, 0, 4},
                          Case{1005, 1, 5}, Case{99999, 1, 8}, Case{100000, 1, 8}, Case{100000, 0, 8}}) {
        EXPECT_EQ(stepIndexFor(c.value, c.up), c.index) << c.value << (c.up ? " up" : " down");
    }
}

TEST_F(ScreenDataRoutinesTest, TheNumberEntryWrapsOverItsLimit) {
    GameStatics* const s = game::statics();
    s->entryLimit = 1000;
    s->selectorWidth = 100;
    // The limit is 1000 for every case. The expected texts show the steps: 10 up and 30 down move
    // by 2, 30 up moves by 5. Past the limit the value wraps to 0, and below 0 it wraps to the
    // limit. A locked entry, or mode 1, leaves the text as it was and reads numberEntryActive 1.
    // The other cases read 0.
    struct Case {
        const char* name;
        jint state;
        jint mode;
        jboolean locked;
        jint keys;
        jint touchX; // -1 none
        jint value;
        std::string expected;
        jboolean active;
    };
    // Row y 300; centre 380: up arrow from 394, down from 274; 360 and 352 in the other states.
    for (const Case& c :
         {Case{"up at the limit wraps", 0, 0, 0, 0x4, -1, 1000, "0", 0},
          Case{"down at 0 wraps", 0, 0, 0, 0x40, -1, 0, "1000", 0},
          Case{"up by key 6", 0, 0, 0, 0x8000, -1, 30, "35", 0},
          Case{"down by touch", 0, 0, 0, 0, 300, 30, "28", 0},
          Case{"up by touch", 0, 0, 0, 0, 420, 10, "12", 0},
          Case{"up by touch, state 0x10000E", 0x10000E, 0, 0, 0, 380, 10, "12", 0},
          Case{"outside the arrows", 0, 0, 0, 0, 380, 10, "10", 0},
          Case{"locked", 0, 0, 1, 0x4, -1, 10, "10", 1}, Case{"other mode", 0, 1, 0, 0x4, -1, 10, "10", 1}}) {
        SCOPED_TRACE(c.name);
        noInput();
        s->menuState = c.state;
        s->numberEntryLocked = c.locked;
        // Both key fields get the same bits, so the key counts as held and as new in this frame.
        s->heldKeys = s->frameKeys = c.keys;
        if (c.touchX >= 0) {
            // y 310 is inside the row at 300, so only x decides between the up arrow, the down
            // arrow and neither.
            touchAt(c.touchX, 310);
        }
        // The text is rewritten before each call, because the number entry changes the buffer in
        // place.
        setEntry(c.value);
        updateNumberEntry(c.mode, 300);
        EXPECT_EQ(entryText(), c.expected);
        EXPECT_EQ(s->numberEntryActive, c.active);
    }
    // With a table of steps of 10.
    for (jint i = 0; i < s->numberSteps->length; ++i) {
        (*s->numberSteps)[i] = 10;
    }
    // With every step at 10, a step past either end still wraps to exactly 0 or the limit rather
    // than moving by 10. Only the third call, which starts from 1000, moves by the step: 1000 down
    // gives 990.
    noInput();
    s->menuState = 0;
    s->numberEntryLocked = 0;
    s->heldKeys = s->frameKeys = 0x4;
    setEntry(1000);
    updateNumberEntry(0, 300);
    EXPECT_EQ(entryText(), "0");
    s->heldKeys = s->frameKeys = 0x40;
    updateNumberEntry(0, 300);
    EXPECT_EQ(entryText(), "1000");
    updateNumberEntry(0, 300);
    EXPECT_EQ(entryText(), "990");
}

TEST_F(ScreenDataRoutinesTest, TheFactSetStackAndHistoryKeepTheirBounds) {
    GameStatics* const s = game::statics();
    runtime::ByteArray* const current = s->snapshotCurrent;
    // With an empty stack, peek and pop do nothing and the depth stays 0.
    s->snapshotDepth = 0;
    peekSnapshot();
    popSnapshot();
    EXPECT_EQ(s->snapshotDepth, 0);
    // Nine pushes end at depth 7. The peek below brings back 6, so the pushes of 7 and 8 were not
    // kept.
    for (jint k = 0; k < 9; ++k) {
        (*current)[0] = static_cast<jbyte>(k);
        pushSnapshot();
    }
    EXPECT_EQ(s->snapshotDepth, 7);
    (*current)[0] = 99;
    // Peek copies the top back into the current set without removing it; a pop, then another peek,
    // gives 5.
    peekSnapshot();
    EXPECT_EQ((*current)[0], 6);
    popSnapshot();
    peekSnapshot();
    EXPECT_EQ((*current)[0], 5);

    s->snapshotHistoryCount = 0;
    // Each content is remembered twice, yet the count ends at 10. A repeat adds nothing, and the
    // history stops at 10 entries, so contents 10 and 11 are not kept.
    for (jint k = 0; k < 12; ++k) {
        (*current)[0] = static_cast<jbyte>(k);
        (*current)[60] = static_cast<jbyte>(k); // the last byte does not count
        rememberSnapshot();
        rememberSnapshot();
    }
    EXPECT_EQ(s->snapshotHistoryCount, 10);
    (*current)[0] = 3;
    (*current)[60] = 77;
    // With the count cut to 5, entry 3 is still inside it. The new content differs from entry 3
    // only in byte 60, so the count stays 5.
    s->snapshotHistoryCount = 5;
    rememberSnapshot();
    EXPECT_EQ(s->snapshotHistoryCount, 5);
}

TEST_F(ScreenDataRoutinesTest, MoneyIsBookedOnHomeDaysAndOnTheFinanceScreens) {
    GameStatics* const s = game::statics();
    // A positive amount adds to income and budget alike; a negative one adds its size to spent. At
    // home, state 0 books. Away, only states 524 and 8199 book in these cases, and 700 in state 0
    // books nothing. An amount of 0 changes nothing.
    struct Case {
        jboolean home;
        jint state;
        jint amount;
        jint income;
        jint spent;
    };
    for (const Case& c : {Case{1, 0, 500, 500, 0}, Case{0, 524, -200, 0, 200}, Case{0, 8199, 300, 300, 0},
                          Case{0, 0, 700, 0, 0}, Case{1, 0, 0, 0, 0}}) {
        // The counters are cleared for each case, so each expectation is that case's single
        // booking.
        s->transferIncome = s->transferSpent = s->transferBudget = 0;
        s->userAtHome = c.home;
        s->menuState = c.state;
        recordMoneyFlow(c.amount);
        EXPECT_EQ(s->transferIncome, c.income) << c.amount;
        EXPECT_EQ(s->transferBudget, c.income);
        EXPECT_EQ(s->transferSpent, c.spent);
    }
}

TEST_F(ScreenDataRoutinesTest, LineUpSettingsComeFromTheSelectionTable) {
    GameStatics* const s = game::statics();
    // Bytes 796 to 802 give 10, -3, 12, 13, 14, 15, 16. The -3 shows that a negative byte keeps
    // its sign.
    for (jint i = 0; i < 7; ++i) {
        (*s->selectionTable)[796 + i] = static_cast<jbyte>(i == 1 ? -3 : 10 + i);
    }
    // The line-up length of 5 sets the second count. The second list takes bytes 800 to 802 and
    // pads with zeros up to that length. The first list takes the four bytes before them, 796 to
    // 799.
    s->lineupLength = 5;
    loadLineupSettings();
    EXPECT_EQ(std::vector<jint>(s->lineupValuesA->data(), s->lineupValuesA->data() + 4),
              (std::vector<jint>{10, -3, 12, 13}));
    EXPECT_EQ(std::vector<jint>(s->lineupValuesB->data(), s->lineupValuesB->data() + 5),
              (std::vector<jint>{14, 15, 16, 0, 0}));
    EXPECT_EQ(s->lineupCountA, 4);
    EXPECT_EQ(s->lineupCountB, 5);
}

TEST_F(ScreenDataRoutinesTest, TheMostCommonKeyIsTheFirstToReachTheCount) {
    GameStatics* const s = game::statics();
    // Only events of kind 0 with keys from 0 to 17 are counted, and a key needs at least two of
    // them. In a tie, key 3 wins because it reaches two at the third event, before key 5 does at
    // the fourth.
    struct Case {
        const char* name;
        std::vector<std::pair<jint, jint>> events; // (kind, key)
        jint key;
    };
    for (const Case& c :
         {Case{"a tie goes to the first to reach it", {{0, 5}, {0, 3}, {0, 3}, {0, 5}}, 3},
          Case{"one of each is none", {{0, 5}, {0, 3}}, -1},
          Case{"other kinds are not counted", {{1, 4}, {1, 4}, {0, 4}}, -1},
          Case{"keys outside 0-17 are ignored", {{0, 18}, {0, 18}, {0, -1}, {0, -1}, {0, 17}}, -1},
          Case{"key 0 counts", {{0, 0}, {0, 0}}, 0}}) {
        SCOPED_TRACE(c.name);
        // Each event takes 6 bytes, with the kind in byte 0 and the key in byte 1; the other four
        // bytes stay zero.
        s->eventEntries = runtime::newByteArray(6 * static_cast<jint>(c.events.size()));
        s->eventCount = static_cast<jint>(c.events.size());
        for (std::size_t e = 0; e < c.events.size(); ++e) {
            (*s->eventEntries)[static_cast<jint>(6 * e)] = static_cast<jbyte>(c.events[e].first);
            (*s->eventEntries)[static_cast<jint>(6 * e + 1)] = static_cast<jbyte>(c.events[e].second);
        }
        EXPECT_EQ(mostCommonKey(), c.key);
    }
    // A count beyond the entries stops at the end of the table.
    s->eventCount = 100;
    EXPECT_EQ(mostCommonKey(), 0);
}

TEST_F(ScreenDataRoutinesTest, NewsTemplatesMatchAWholeFactSetOfASuitableKind) {
    GameStatics* const s = game::statics();
    ASSERT_EQ(s->nameTableStride, 65);
    ASSERT_EQ(s->nameRefOffset, 62);
    // 135 records of stride 65, plus 16 spare bytes. The asserts above fix the stride at 65 and
    // offset 62, which these byte positions rely on.
    s->nameTableStrided = runtime::newByteArray(135 * 65 + 16);
    // Template r: fact r % 7 set, value 100 + r, kind 1 + r % 4.
    for (jint r = 0; r < 135; ++r) {
        (*s->nameTableStrided)[r * 65 + r % 7] = 1;
        (*s->nameTableStrided)[r * 65 + 60] = static_cast<jbyte>(100 + r);
        (*s->nameTableStrided)[r * 65 + 61] = static_cast<jbyte>(1 + r % 4);
    }
    runtime::ObjectArray* const keys = runtime::newObjectArray(3, runtime::kByteArray);
    for (jint k = 0; k < 3; ++k) {
        (*keys)[k] = runtime::newByteArray(61);
    }
    // Key 0: fact 0 (templates 0, 7, 14, ... with kinds 1, 4, 3, 2, ...); key 1: fact 3 and 4 (none);
    // key 2: a short key matches nothing.
    (*static_cast<runtime::ByteArray*>((*keys)[0]))[0] = 1;
    (*static_cast<runtime::ByteArray*>((*keys)[1]))[3] = 1;
    (*static_cast<runtime::ByteArray*>((*keys)[1]))[4] = 1;
    (*keys)[2] = runtime::newByteArray(10);
    struct Case {
        jint competition;
        std::vector<jint> allowedKinds;
    };
    // Each competition type allows its own kinds: 1 allows 1, 2 and 3; 2 allows 1, 3 and 4; 5
    // allows only 1.
    for (const Case& c : {Case{1, {1, 2, 3}}, Case{2, {1, 3, 4}}, Case{5, {1}}}) {
        SCOPED_TRACE(c.competition);
        s->competitionType = c.competition;
        const runtime::IntArray* const m = matchRecordsByKey(keys);
        // Slot 0 holds the first matching template, 0. Slot 1 holds a value taken from a later
        // match, and slots 2 to 4 stay -1. Slot 5 is not checked.
        ASSERT_EQ(m->length, 6);
        EXPECT_EQ((*m)[0], 0) << "the first matching template";
        std::vector<jint> values;
        // These are the allowed values for slot 1: templates carrying fact 0 after template 0
        // whose kind the competition allows. Each value is read as an unsigned byte, because 100 +
        // r passes 127.
        for (jint r = 0; r < 135; r += 7) {
            if (std::find(c.allowedKinds.begin(), c.allowedKinds.end(), 1 + r % 4) != c.allowedKinds.end() &&
                r > 0) {
                values.push_back((100 + r) & 0xFF);
            }
        }
        EXPECT_NE(std::find(values.begin(), values.end(), (*m)[1]), values.end())
            << "a further match's value, drawn: " << (*m)[1];
        EXPECT_EQ((*m)[2], -1);
        EXPECT_EQ((*m)[3], -1);
        EXPECT_EQ((*m)[4], -1);
    }
}

TEST_F(ScreenDataRoutinesTest, TheSquadViewStartsOverWithTheOwnSidesOrdersInRowOrder) {
    GameStatics* const s = game::statics();
    // All three order arrays, on both sides, are filled in reverse (29 down to 0), so a reset of
    // either side shows.
    for (runtime::ObjectArray* const orders :
         {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        for (jint side = 0; side < 2; ++side) {
            auto* const order = static_cast<runtime::ByteArray*>((*orders)[side]);
            for (jint i = 0; i < 30; ++i) {
                (*order)[i] = static_cast<jbyte>(29 - i);
            }
        }
    }
    s->teamViewMode = 1;
    s->rowOffset = 11;
    // The reset sets the view mode and row offset back to 0 and puts side 0 back into row order
    // 0..29. Side 1 keeps its reversed order.
    resetSquadView();
    EXPECT_EQ(s->teamViewMode, 0);
    EXPECT_EQ(s->rowOffset, 0);
    for (runtime::ObjectArray* const orders :
         {s->lineup.get(), s->lineupAtKickOff.get(), s->squadSlotOfPlayer.get()}) {
        const auto* const own = static_cast<runtime::ByteArray*>((*orders)[0]);
        const auto* const other = static_cast<runtime::ByteArray*>((*orders)[1]);
        for (jint i = 0; i < 30; ++i) {
            EXPECT_EQ((*own)[i], i);
            EXPECT_EQ((*other)[i], 29 - i) << "the other side keeps its order";
        }
    }
}

TEST_F(ScreenDataRoutinesTest, OnlyTheStatisticsKindBuildsAPage) {
    GameStatics* const s = game::statics();
    s->leaderboards = nullptr;
    // Kind 1 leaves the leaderboards null, while kind 4 builds them; these are the only two kinds
    // tried.
    loadStatsPage(1, 0);
    EXPECT_EQ(s->leaderboards.get(), nullptr);
    loadStatsPage(4, 7);
    EXPECT_NE(s->leaderboards.get(), nullptr);
}

TEST_F(ScreenDataRoutinesTest, TheSeasonOptionsResetToTheirStartValues) {
    GameStatics* const s = game::statics();
    // Everything the reset touches made dirty; some arrays missing altogether.
    std::fill_n(s->ticketPriceLabels->data(), 5, 50);
    s->optionA = s->optionB = s->optionC = 7;
    s->upgradeCost = 225000;
    s->upgradeSizeSquared = 90000;
    s->transferIncome = s->transferBudget = 4000;
    s->transferSpent = 300;
    std::fill_n(s->ones5A->data(), 5, 0);
    std::fill_n(s->ones8->data(), 8, 0);
    // ones7 and orderMarks are set to null, so their arrays must be created anew with lengths 7
    // and 32.
    s->ones7 = nullptr;
    // A fresh 520-byte team table filled with 7, so the reset must clear every byte.
    s->teamByteTable = runtime::newByteArray(520);
    std::fill_n(s->teamByteTable->data(), 520, jbyte{7});
    std::fill_n(s->orderTable->data(), 16, jbyte{9});
    s->orderMarks = nullptr;
    const jint moneyBefore = s->upgradeCost;

    // resetOrderTable runs alone first, and upgradeCost shows it left the season fields as they
    // were. The order-table checks further down come after both calls.
    resetOrderTable();
    EXPECT_EQ(s->upgradeCost, moneyBefore) << "the order table's reset touches nothing else";
    resetSeasonOptions();

    for (jint i = 0; i < 5; ++i) {
        EXPECT_EQ((*s->ticketPriceLabels)[i], 34) << "every row takes the start price text";
    }
    EXPECT_EQ(s->optionA, 1);
    EXPECT_EQ(s->optionB, 15);
    // The options are reset to 1, 15 and 1000, the upgrade cost to 100000, and every money counter
    // to 0.
    EXPECT_EQ(s->optionC, 1000);
    EXPECT_EQ(s->upgradeCost, 100000);
    EXPECT_EQ(s->upgradeSizeSquared, 0);
    EXPECT_EQ(s->transferIncome, 0);
    EXPECT_EQ(s->transferSpent, 0);
    EXPECT_EQ(s->transferBudget, 0);
    const std::vector<std::pair<runtime::IntArray*, jint>> flags = {
        {s->ones6A, 6}, {s->ones5A, 5}, {s->ones6B, 6}, {s->ones4A, 4},
        {s->ones7, 7},  {s->ones4B, 4}, {s->ones8, 8}};
    for (const auto& [array, length] : flags) {
        ASSERT_NE(array, nullptr);
        ASSERT_EQ(array->length, length);
        EXPECT_TRUE(std::all_of(array->data(), array->data() + length, [](const jint v) { return v == 1; }));
    }
    ASSERT_EQ(s->teamByteTable->length, 520);
    EXPECT_TRUE(std::all_of(s->teamByteTable->data(), s->teamByteTable->data() + 520,
                            [](const jbyte v) { return v == 0; }));
    ASSERT_EQ(s->orderTable->length, 16);
    for (jint i = 0; i < 16; ++i) {
        EXPECT_EQ((*s->orderTable)[i], i);
    }
    ASSERT_NE(s->orderMarks.get(), nullptr);
    EXPECT_EQ(s->orderMarks->length, 32);
    EXPECT_TRUE(std::all_of(s->orderMarks->data(), s->orderMarks->data() + s->orderMarks->length,
                            [](const jbyte v) { return (v & 0xFF) == 255; }));
}

} // namespace

} // namespace game::season
