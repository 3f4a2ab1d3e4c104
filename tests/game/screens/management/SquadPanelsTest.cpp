// The ring of eight labels: the highlight of flags 8, 1 and 9, the places at the caller's scale
// (a 48-px circle) and at scale 0, and the set-up's distances. The ten-choice grid: its buttons,
// the keys at the row ends without wrapping, touch, the confirmation (item 9 as -1, a release
// anywhere while a button was touched) and the conflict scan.
#include "game/screens/management/SquadPanels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/management/ManagementBench.h"

namespace game::management::squad_panels_test {
namespace {

using Calls = std::vector<std::string>;

class RingLabelsTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        block()->fontLineHeights = runtime::newByteArray(1);
        (*block()->fontLineHeights)[0] = 21; // odd: h / 2 rounds down
    }
    static jint lineHeight() { return (*statics()->fontLineHeights)[0]; }
};

TEST_F(RingLabelsTest, TheSetUpPutsTheLabelsOnACircle) {
    EXPECT_EQ(block()->ringRadius, 256);
    EXPECT_EQ(block()->ringDiagonal, 181);
    EXPECT_EQ(block()->ringShift, 0);
}

TEST_F(RingLabelsTest, FlagsHighlightSixLabelsOrTheOtherTwo) {
    struct Case {
        jint flags;
        std::vector<jint> palettes; // in drawing order: 655, 649, 650, 651, 700, 652, 653, 654
    };
    const Case cases[] = {
        {8, {1, 0, 1, 1, 1, 1, 1, 0}},
        {1, {0, 1, 0, 0, 0, 0, 0, 1}},
        {9, {1, 1, 1, 1, 1, 1, 1, 1}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        paintRingLabels(1, c.flags, 360, 504, 48, 0);
        const Calls calls = recorder.take();
        ASSERT_EQ(calls.size(), 8U);
        for (size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].substr(calls[k].size() - 2), "p" + std::to_string(c.palettes[k]))
                << c.flags << " label " << k << ": " << calls[k];
        }
    }
}

TEST_F(RingLabelsTest, LabelsStandAroundTheCentreAtTheScaleAndCollapseAtZero) {
    const jint h = lineHeight();
    const jint half = h / 2;
    struct Case {
        jint scale;
        jint d;
        jint r;
    };
    // At 48: r = 256 x 48 >> 8 = 48, d = 181 x 48 >> 8 = 33.
    const Case cases[] = {{48, 33, 48}, {0, 0, 0}};
    for (const Case& c : cases) {
        paintRingLabels(1, 0, 360, 504, c.scale, 1);
        const jint cx = 360;
        const jint cy = 504;
        const Calls expected = {
            textCall(655, cx, cy - c.r - h, 2, 0),
            textCall(649, cx, cy + c.r, 2, 0),
            textCall(650, cx + c.d + half, cy - c.d - half, 17, 0),
            textCall(651, cx + c.r, cy, 16, 0),
            textCall(700, cx + c.d + half, cy + c.d, 1, 0),
            textCall(652, cx - c.d - half, cy + c.d, 4, 0),
            textCall(653, cx - c.r, cy, 20, 0),
            textCall(654, cx - c.d - half, cy - c.d - half, 20, 0),
        };
        EXPECT_EQ(recorder.take(), expected) << c.scale;
    }
}

class ChoiceGridTest : public testing::ManagementBench {
protected:
    void SetUp() override {
        ManagementBench::SetUp();
        GameStatics* const s = block();
        s->gridCursor = 0;
        s->touchListHit = -1;
        s->selectedRow = 3;
        s->choiceChanged = 1;
        s->choiceConflict = 0;
        s->squadPlayerValues = runtime::newShortArray(30);
        for (jint k = 0; k < 30; ++k) {
            (*s->squadPlayerValues)[k] = 100; // no entry carries it
            selectionByte(108 + 16 * k + 15) = static_cast<runtime::jbyte>(k % 9);
        }
    }
};

TEST_F(ChoiceGridTest, ButtonsShowTheSelectionAndTheKeysStopAtTheRowEnds) {
    struct Case {
        jint from;
        jint key;
        jint to;
    };
    const Case cases[] = {
        {4, 4, 5},  {5, 64, 4}, {9, 4, 9},  {0, 64, 0}, {2, 16, 7},
        {7, 16, 7}, {7, 1, 2},  {2, 1, 2},  {3, 4, 4},  {8, 64, 7},
    };
    for (const Case& c : cases) {
        block()->gridCursor = c.from;
        keys(c.key);
        paintChoiceGrid();
        recorder.take();
        EXPECT_EQ(block()->gridCursor, c.to) << c.from << " key " << c.key;
        EXPECT_EQ(block()->choiceChanged, 1) << "moving confirms nothing";
    }
    block()->gridCursor = 6;
    noInput();
    paintChoiceGrid();
    const Calls calls = recorder.take();
    ASSERT_EQ(calls.size(), 22U);
    EXPECT_EQ(calls[0], "interface 63 @0,0");
    EXPECT_EQ(calls[1], textCall(1103, 240, 174, 2, 0));
    EXPECT_EQ(calls[2], "interface 23 @-128,84");
    EXPECT_EQ(calls[3], textCall(821, 102, 224, 2, 0));
    EXPECT_EQ(calls[14], "interface 22 @-60,140");
    EXPECT_EQ(calls[15], textCall(827, 170, 280, 2, 1));
}

TEST_F(ChoiceGridTest, ConfirmingStoresTheItemOrMinusOneForItemNine) {
    GameStatics* const s = block();
    struct Case {
        jint selection;
        jint stored;
    };
    for (const Case c : {Case{0, 0}, Case{8, 8}, Case{9, -1}, Case{11, -1}}) {
        s->gridCursor = c.selection;
        s->choiceChanged = 1;
        keys(256);
        paintChoiceGrid();
        recorder.take();
        EXPECT_EQ((*s->squadPlayerValues)[3], c.stored) << c.selection;
        EXPECT_EQ(s->choiceChanged, 0);
    }
}

TEST_F(ChoiceGridTest, ATouchSelectsAndAReleaseAnywhereConfirmsWhileAButtonWasTouched) {
    GameStatics* const s = block();
    pressAt(150, 280); // column 1 of the lower row
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->gridCursor, 6);
    EXPECT_EQ(s->touchListHit, 6);
    EXPECT_EQ((*s->squadPlayerValues)[3], 100) << "a held touch does not confirm";
    releaseAt(5, 700);
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ((*s->squadPlayerValues)[3], 6);
    // The edge of a button is not inside it.
    s->touchListHit = -1;
    s->gridCursor = 0;
    pressAt(70, 220);
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->gridCursor, 0);
}

TEST_F(ChoiceGridTest, AConfirmationFlagsAValueAnEntryOfTheSquadAlreadyCarries) {
    GameStatics* const s = block();
    // Entry 4 holds the user's slot 0 player with choice 4 % 9; its stored value matches it.
    const jint player = kFirstSquadPlayer;
    selectionByte(108 + 16 * 4) = static_cast<runtime::jbyte>(player >> 8);
    selectionByte(108 + 16 * 4 + 1) = static_cast<runtime::jbyte>(player);
    keys(256);
    paintChoiceGrid();
    EXPECT_EQ(s->choiceConflict, 0) << "stored values differ from the entries' choices";
    (*s->squadPlayerValues)[4] = 4;
    paintChoiceGrid();
    recorder.take();
    EXPECT_EQ(s->choiceConflict, 1);
}

} // namespace
} // namespace game::management::squad_panels_test
