// The screens' key and touch operations: the value steppers and the page scroll by keys, the
// soft-key test, the touch rectangle, list rows, action bar, touch areas and the two- and
// three-button pickers, with the touch point, the touch lock and the sounds of each answer; the
// stadium's price rows.
#include "game/screens/info/shared/KeyTouchOperations.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "runtime/ObjectManager.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/SoundRequests.h"

namespace game::info {
using namespace game::core;

namespace {

using runtime::jint;

// Every test starts from GameRuntimeTest's setup and then drives the code under test only through
// GameStatics fields written by the helpers below. Each sound id the code requests is appended to
// `sounds`, so a case can compare the exact ids it caused, in order.
class KeyTouchOperationsTest : public testing_support::GameRuntimeTest {
protected:
    void SetUp() override {
        // The base setup runs first so the runtime's statics exist before the sound hook and
        // topState are written.
        GameRuntimeTest::SetUp();
        // The hook gets `&sounds` as its context and pushes each requested id. takeSounds
        // therefore sees the requests in the order the code made them.
        testing_support::reportSoundRequests(
            [](void* context, const jint id) { static_cast<std::vector<jint>*>(context)->push_back(id); },
            &sounds);
        // With topState 4 a pressed key makes no sound, while topState 2 clicks, as the key table
        // shows. Tests that expect key sounds switch to 2 themselves.
        s()->topState = 4;
    }
    static GameStatics* s() { return game::statics(); }
    // The touch as the canvas slots leave it in a frame.
    static void released(const jint x, const jint y) {
        // A release leaves touchPressedNow and the press point as they were. Callers that want a
        // pure release call noTouch first, as touch() and the table loops do.
        s()->touchDown = 0;
        s()->touchReleased = 1;
        s()->pointerReleaseX = x;
        s()->pointerReleaseY = y;
    }
    static void held(const jint x, const jint y) {
        // Holding does not clear touchReleased, so a frame can carry both a press and a release at
        // the same point.
        s()->touchDown = 1;
        s()->touchPressedNow = 1;
        s()->pointerPressX = x;
        s()->pointerPressY = y;
    }
    static void noTouch() {
        s()->touchDown = 0;
        s()->touchReleased = 0;
        s()->touchPressedNow = 0;
    }
    // A frame's touch: held, released or both at (x, y), the other point far away.
    static void touch(const bool press, const bool release, const jint x, const jint y) {
        // noTouch first, so flags from the previous case cannot leak into this one.
        noTouch();
        // Both points start at -100, outside every rectangle and zone these tests use. Only the
        // point the case chose can hit.
        s()->pointerPressX = s()->pointerReleaseX = -100;
        if (release) {
            released(x, y);
        }
        // The press is applied after the release because released() sets touchDown to 0. In the
        // other order, "pressed and released" would lose its held flag.
        if (press) {
            held(x, y);
        }
    }
    std::vector<jint> takeSounds() {
        // Swapping with an empty vector hands back the ids and clears `sounds`, so the next case
        // starts from none.
        std::vector<jint> taken;
        taken.swap(sounds);
        return taken;
    }

    std::vector<jint> sounds;
};

// Either the press or the release point counts, and both edges are strict: 63 and 115 miss on x,
// 598 and 648 miss on y. Only a release requests sound 7; a hold alone is silent.
TEST_F(KeyTouchOperationsTest, TheRectangleTestTakesThePressElseTheReleasePointStrictly) {
    struct Case {
        const char* name;
        bool press;
        bool release;
        jint x;
        jint y;
        bool inside;
        std::vector<jint> sounds;
    };
    // The rectangle (63, 598) 52 x 50: x 64..114, y 599..647.
    const Case cases[] = {
        {"held inside", true, false, 64, 599, true, {}},
        {"released inside", false, true, 114, 647, true, {7}},
        {"pressed and released inside", true, true, 100, 620, true, {7}},
        {"left edge", false, true, 63, 620, false, {}},
        {"right edge", false, true, 115, 620, false, {}},
        {"top edge", true, false, 80, 598, false, {}},
        {"bottom edge", true, false, 80, 648, false, {}},
        {"no touch", false, false, 80, 620, false, {}},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the whole touch state, so the order of the cases does not matter.
        touch(c.press, c.release, c.x, c.y);
        EXPECT_EQ(pointerInRectWithSound(63, 598, 52, 50), c.inside) << c.name;
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
    }
}

// Each touch lies inside its target here: (80, 620) is inside the rectangle and inside the first
// area (60..100, 600..640). (50, 760) is in the left soft-key zone. Yet with touchRepeatCounter at
// 2, every test answers no and requests no sound.
TEST_F(KeyTouchOperationsTest, TouchRepeatBlocksEveryTouchTest) {
    released(80, 620);
    s()->touchRepeatCounter = 2;
    EXPECT_FALSE(pointerInRectWithSound(63, 598, 52, 50));
    EXPECT_EQ(pickOfTwoAreas(60, 40, 100, 40, 600, 40), -1);
    released(50, 760);
    EXPECT_FALSE(isKeyPressedWithSound(core::kKeyLeftSoft));
    EXPECT_TRUE(takeSounds().empty());
}

// The first button answers 0 with sound 7 and the second answers 1 with sound 6. Holding answers
// without a sound. Edges are strict: x 104 misses the first button, while 377 still hits the
// second, since 286 + 92 = 378.
TEST_F(KeyTouchOperationsTest, TheTwoButtonPickerAnswersTheButtonUnderTheTouch) {
    struct Case {
        const char* name;
        bool press;
        jint x;
        jint answer;
        std::vector<jint> sounds;
    };
    // Buttons (104, 500) and (286, 500), 92 x 80.
    const Case cases[] = {
        {"first released", false, 150, 0, {7}}, {"second released", false, 330, 1, {6}},
        {"first held", true, 150, 0, {}},       {"second held", true, 377, 1, {}},
        {"between", false, 240, -1, {}},        {"first's edge", false, 104, -1, {}},
    };
    for (const Case& c : cases) {
        // noTouch clears the previous case's flags before only one of held or released is applied.
        noTouch();
        if (c.press) {
            held(c.x, 540);
        } else {
            released(c.x, 540);
        }
        EXPECT_EQ(pickOfTwoAreas(104, 92, 286, 92, 500, 80), c.answer) << c.name;
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
    }
    noTouch();
    // With no press and no release, the picker answers -1 even though the last point lies on a
    // button.
    EXPECT_EQ(pickOfTwoAreas(104, 92, 286, 92, 500, 80), -1) << "no touch";
}

// At y 760 the left zone takes x 1 and 50 but not 110, and x 400 falls in the right zone. The left
// zone answers the left-soft and select masks with sound 7. The right zone answers the back mask
// with sound 6. A hold answers false.
TEST_F(KeyTouchOperationsTest, SoftKeyZonesAnswerTheirMasksOnARelease) {
    struct Case {
        const char* name;
        jint mask;
        jint x;
        bool release;
        bool answer;
        std::vector<jint> sounds;
    };
    const Case cases[] = {
        {"left zone, left mask", core::kKeyLeftSoft, 50, true, true, {7}},
        {"left zone, select mask", core::kKeySelect, 1, true, true, {7}},
        {"left zone's edge", core::kKeyLeftSoft, 110, true, false, {}},
        {"left zone held", core::kKeyLeftSoft, 50, false, false, {}},
        {"right zone, back mask", core::kKeyBack, 400, true, true, {6}},
        {"right zone, left mask", core::kKeyLeftSoft, 400, true, false, {}},
        {"left zone, fire mask", core::kKeyFire, 50, true, false, {}},
    };
    for (const Case& c : cases) {
        noTouch();
        if (c.release) {
            released(c.x, 760);
        } else {
            held(c.x, 760);
        }
        // Fire and left soft are both among the pressed keys, yet "left zone, fire mask" answers
        // false. While a touch is present, the answer comes from the zone, not from the key bits.
        s()->pressedKeys = core::kKeyFire | core::kKeyLeftSoft | core::kKeyRightSoft;
        s()->leftSoftKeyTaken = 0;
        s()->rightSoftKeyTaken = 0;
        EXPECT_EQ(isKeyPressedWithSound(c.mask), c.answer) << c.name;
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
        // Unlike isKeyPressed, a touch on a soft key leaves the taken flags alone.
        EXPECT_EQ(s()->leftSoftKeyTaken, 0) << c.name;
        EXPECT_EQ(s()->rightSoftKeyTaken, 0) << c.name;
    }
}

// Without a touch, a key answers when it is pressed and in the mask. Sounds come only in topState
// 2: 7 for fire, 6 for back, 8 for up. For pressed 0x1001 and mask 0x1, up matches, the sound is
// 6, and neither taken flag is set.
TEST_F(KeyTouchOperationsTest, KeysAnswerWithoutATouchAndClickOnlyInTheMenus) {
    struct Case {
        const char* name;
        jint topState;
        jint pressed;
        jint mask;
        bool answer;
        std::vector<jint> sounds;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"fire in a match", 4, 0x100, 0x2100, true, {}, true, false},
        {"fire in the menus", 2, 0x100, 0x2100, true, {7}, true, false},
        {"back in the menus", 2, 0x1000, 0x1000, true, {6}, false, true},
        {"up in the menus", 2, 0x1, 0x11, true, {8}, false, false},
        {"back with up in the menus", 2, 0x1001, 0x1, true, {6}, false, false},
        {"not pressed", 2, 0x4, 0x100, false, {}, false, false},
    };
    for (const Case& c : cases) {
        noTouch();
        // Only topState changes between the fire cases: 4 answers silently, 2 requests sound 7,
        // and both set leftSoftKeyTaken.
        s()->topState = c.topState;
        s()->pressedKeys = c.pressed;
        s()->leftSoftKeyTaken = 0;
        s()->rightSoftKeyTaken = 0;
        EXPECT_EQ(isKeyPressedWithSound(c.mask), c.answer) << c.name;
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
        EXPECT_EQ(s()->leftSoftKeyTaken != 0, c.left) << c.name;
        EXPECT_EQ(s()->rightSoftKeyTaken != 0, c.right) << c.name;
    }
    // A touch held or released elsewhere hides the keys.
    s()->pressedKeys = core::kKeyFire;
    released(240, 400);
    EXPECT_FALSE(isKeyPressedWithSound(core::kKeyFire));
    noTouch();
    held(240, 400);
    EXPECT_FALSE(isKeyPressedWithSound(core::kKeyFire));
}

// Picks which stepper a case drives. Page and MarkedPage both call scrollPageByKeys and differ
// only in the last two arguments.
enum class Stepper { Cycle, Step, Page, MarkedPage };

// Cycle wraps: down from 0 of 11 gives 10. Step clamps at 0 and 4 of 5. A plain page moves by 8
// over 25 rows: 0, 8, 16, 24. In these cases pageScrollEdge ends 1 on the first page, 2 on the
// last page and 3 in between.
TEST_F(KeyTouchOperationsTest, StepperAndPageScrollTable) {
    struct Case {
        const char* name;
        Stepper stepper;
        jint pressed;
        jint value;
        jint count;
        jint expected;
        bool dirty;
        jint edge; // pageScrollEdge after a page scroll
        bool touchHeld;
    };
    // Cycle and step: keyDown 64 (left), keyUp 4 (right). Pages: keyUp 1, keyDown 16, page 8
    // (marked pages: page 2 over the markers below, 2 x count = 12 lines).
    const Case cases[] = {
        {"cycle down from 0 wraps", Stepper::Cycle, 0x40, 0, 11, 10, true, 0, false},
        {"cycle up from the last wraps", Stepper::Cycle, 0x4, 10, 11, 0, true, 0, false},
        {"cycle with both keys steps down", Stepper::Cycle, 0x44, 5, 11, 4, true, 0, false},
        {"cycle without a key", Stepper::Cycle, 0, 5, 11, 5, false, 0, false},
        {"cycle while a touch hides the keys", Stepper::Cycle, 0x40, 5, 11, 5, false, 0, true},
        {"cycle without values", Stepper::Cycle, 0x40, 0, 0, 0, false, 0, false},
        {"step with both keys at 0", Stepper::Step, 0x44, 0, 5, 1, true, 0, false},
        {"step down at 0 stays", Stepper::Step, 0x40, 0, 5, 0, true, 0, false},
        {"step up at the last stays", Stepper::Step, 0x4, 4, 5, 4, true, 0, false},
        {"step without a key still marks", Stepper::Step, 0, 2, 5, 2, true, 0, false},
        {"page down from 0", Stepper::Page, 0x10, 0, 25, 8, true, 3, false},
        {"page down from 8", Stepper::Page, 0x10, 8, 25, 16, true, 3, false},
        {"page down onto the last page", Stepper::Page, 0x10, 16, 25, 24, true, 2, false},
        {"page down on the last page", Stepper::Page, 0x10, 24, 25, 24, true, 2, false},
        {"page up from 3", Stepper::Page, 0x1, 3, 25, 0, false, 1, false},
        {"page up from 16", Stepper::Page, 0x1, 16, 25, 8, true, 3, false},
        {"page without a key on the first page", Stepper::Page, 0, 0, 25, 0, true, 1, false},
        {"page while a touch hides the keys", Stepper::Page, 0x10, 8, 25, 8, true, 3, true},
        {"marked page down from 0", Stepper::MarkedPage, 0x10, 0, 6, 4, true, 3, false},
        {"marked page down from 4", Stepper::MarkedPage, 0x10, 4, 6, 7, true, 3, false},
        {"marked page down onto the last page", Stepper::MarkedPage, 0x10, 7, 6, 10, true, 2, false},
        {"marked page down on the last page", Stepper::MarkedPage, 0x10, 10, 6, 10, false, 2, false},
        {"marked page up over a marked line", Stepper::MarkedPage, 0x1, 10, 6, 7, true, 3, false},
        {"marked page up into the first marked run", Stepper::MarkedPage, 0x1, 3, 6, 0, false, 1, false},
    };
    // Lines 1, 2, 5 and 9 are stepped over.
    runtime::ByteArray* const markers =
        testing_support::byteArrayOf({0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0});
    // The marker array is shared by every case. Unmarked lines are 0, 3, 4, 6, 7, 8, 10 and 11. A
    // marked page of 2 from 0 walks to 3, then 4. From 7 it walks to 8, then 10. Up from 10 it
    // walks to 8, then 7.
    s()->pageRowMarkers = markers;
    for (const Case& c : cases) {
        noTouch();
        if (c.touchHeld) {
            // A touch held at (240, 400) hides the keys. The cycle then keeps 5 and stays clean,
            // while the plain page keeps 8 but is still marked dirty with edge 3.
            held(240, 400);
        }
        s()->pressedKeys = c.pressed;
        // redrawAll and pageScrollEdge are cleared per case, so each expectation reads only this
        // call's writes.
        s()->redrawAll = 0;
        s()->pageScrollEdge = 0;
        jint result = 0;
        switch (c.stepper) {
        case Stepper::Cycle:
            // keyDown 0x40 and keyUp 0x4 are the left and right masks. When both are pressed,
            // cycle and step move down, as "cycle with both keys steps down" shows.
            result = cycleValueByKeys(0x40, 0x4, c.value, c.count, 1);
            break;
        case Stepper::Step:
            result = stepValueByKeys(0x40, 0x4, c.value, c.count, 1);
            break;
        case Stepper::Page:
            // The final 0 and 8 select the plain walk with a page of 8. The MarkedPage call passes
            // 1 and 2 for the marker walk with a page of 2.
            result = scrollPageByKeys(0x1, 0x10, c.value, c.count, 1, 0, 8);
            break;
        case Stepper::MarkedPage:
            result = scrollPageByKeys(0x1, 0x10, c.value, c.count, 1, 1, 2);
            break;
        }
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(s()->redrawAll != 0, c.dirty) << c.name;
        if (c.stepper == Stepper::Page || c.stepper == Stepper::MarkedPage) {
            EXPECT_EQ(s()->pageScrollEdge, c.edge) << c.name;
        }
    }
    // Before a schedule there are no markers: the walk ends at once.
    s()->pageRowMarkers = nullptr;
    // With pageRowMarkers null, down from 0 stays at 0 with edge 2, and up from 3 stops at 1.
    noTouch();
    s()->pressedKeys = 0x10;
    EXPECT_EQ(scrollPageByKeys(0x1, 0x10, 0, 6, 1, 1, 2), 0);
    EXPECT_EQ(s()->pageScrollEdge, 2);
    s()->pressedKeys = 0x1;
    EXPECT_EQ(scrollPageByKeys(0x1, 0x10, 3, 6, 1, 1, 2), 1);
}

// Picks which pointer test a case drives. Each reads the touch state that touch() set up.
enum class Pointer { Row, ShiftedRow, ActionButton, SingleActionButton, Area, ThreeAreas };

// Rows are strict on every side. Row 0 spans y 191..269, so 270 and 190 miss. 300 lands in row 1
// (270..350) and 420 in row 2. 430 is past the third row, and x 12 misses the band's left edge.
TEST_F(KeyTouchOperationsTest, PointerTestTable) {
    struct Case {
        const char* name;
        Pointer test;
        bool press;
        bool release;
        jint x;
        jint y;
        bool blocked;
        jint expected;
        std::vector<jint> sounds;
    };
    // Rows: (12, 190), 456 wide, 80 high every 80, 3 rows; shifted: row 1 and after 20 lower.
    // Action bar of buttons 1, 2 and 8: button 8 third, from 136 + 148 - 10 = 274, 60 wide,
    // y 586 (inclusive) to 645. A single button 4 from 200. Areas: touchAreaTable. Three areas:
    // 104 and 286, 92 wide, and the third from 195, 90 wide, y 500, 80 high.
    const Case cases[] = {
        {"row 1 released", Pointer::Row, false, true, 100, 300, false, 1, {7}},
        {"row 0 held", Pointer::Row, true, false, 100, 200, false, 0, {}},
        {"row 2 pressed and released", Pointer::Row, true, true, 100, 420, false, 2, {7}},
        {"between rows 0 and 1", Pointer::Row, false, true, 100, 270, false, -1, {}},
        {"the band's left edge", Pointer::Row, false, true, 12, 300, false, -1, {}},
        {"the band's top", Pointer::Row, false, true, 100, 190, false, -1, {}},
        {"below the last row", Pointer::Row, false, true, 100, 430, false, -1, {}},
        {"a row while touch repeats", Pointer::Row, false, true, 100, 300, true, 1, {7}},
        {"no touch", Pointer::Row, false, false, 100, 300, false, -1, {}},
        {"above the shifted row", Pointer::ShiftedRow, false, true, 100, 280, false, -1, {}},
        {"the shifted row", Pointer::ShiftedRow, false, true, 100, 300, false, 1, {7}},
        {"the row after it", Pointer::ShiftedRow, false, true, 100, 380, false, 2, {7}},
        {"the action button's top edge", Pointer::ActionButton, false, true, 300, 586, false, 1, {7}},
        {"above the action bar", Pointer::ActionButton, false, true, 300, 585, false, 0, {}},
        {"the action bar's bottom edge", Pointer::ActionButton, false, true, 300, 645, false, 0, {}},
        {"the button's left edge", Pointer::ActionButton, false, true, 274, 600, false, 0, {}},
        {"the button's right end", Pointer::ActionButton, false, true, 333, 600, false, 1, {7}},
        {"the finger still down", Pointer::ActionButton, true, false, 300, 600, false, 0, {}},
        {"the bar while touch repeats", Pointer::ActionButton, false, true, 300, 600, true, 0, {}},
        {"a single button", Pointer::SingleActionButton, false, true, 230, 600, false, 1, {7}},
        {"area 0 released", Pointer::Area, false, true, 100, 100, false, 0, {7}},
        {"area 7 held", Pointer::Area, true, false, 400, 100, false, 7, {}},
        {"area 0's left edge", Pointer::Area, false, true, 24, 100, false, -1, {}},
        {"an area while touch repeats", Pointer::Area, false, true, 100, 100, true, 0, {7}},
        {"first of three", Pointer::ThreeAreas, false, true, 150, 540, false, 0, {7}},
        {"second of three", Pointer::ThreeAreas, false, true, 330, 540, false, 1, {6}},
        {"the third", Pointer::ThreeAreas, false, true, 240, 540, false, 2, {6}},
        {"the third held", Pointer::ThreeAreas, true, false, 240, 540, false, 2, {}},
        {"none of three", Pointer::ThreeAreas, false, true, 240, 590, false, -1, {}},
        {"three while touch repeats", Pointer::ThreeAreas, false, true, 240, 540, true, -1, {}},
    };
    for (const Case& c : cases) {
        touch(c.press, c.release, c.x, c.y);
        // A counter of 2 blocks only some tests. Rows and areas still answer and click, while the
        // action bar answers 0 and the three-area picker answers -1.
        s()->touchRepeatCounter = c.blocked ? 2 : 0;
        s()->redrawAll = 0;
        jint answer = 0;
        switch (c.test) {
        case Pointer::Row:
            // With a hold alone, a row still answers without a sound, as "row 0 held" shows.
            answer = listRowAtPointerSimple(12, 190, 456, 80, 80, 3, 1);
            break;
        case Pointer::ShiftedRow:
            // The 20 extra pixels start at row 1, so y 280 falls in the gap above the shifted row.
            // 300 hits row 1, and 380 hits row 2, which is shifted as well.
            answer = listRowAtPointer(12, 190, 456, 80, 80, 3, 1, 20, 1);
            break;
        case Pointer::ActionButton:
            // 0xB is 1 | 2 | 8, the bar's buttons, so button 8 is the third. A hold, with the
            // finger still down, answers 0; only a release counts.
            answer = isActionButtonTouched(0xB, 8);
            break;
        case Pointer::SingleActionButton:
            answer = isActionButtonTouched(4, 4);
            break;
        case Pointer::Area:
            // The areas come from touchAreaTable. Area 0 misses at x 24 and hits at 100, and a
            // hold answers area 7 at x 400 without a sound.
            answer = touchAreaAtPointer(1);
            break;
        case Pointer::ThreeAreas:
            // In the three-area picker the third area overlaps neither of the others at x 240. The
            // second and third both request sound 6, while the first requests 7.
            answer = pickOfThreeAreas(104, 92, 286, 92, 195, 90, 500, 80);
            break;
        }
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(takeSounds(), c.sounds) << c.name;
        // Only the row and area tests set redrawAll, and only when they answer a row or area. The
        // action bar and the three-area picker leave it clear even on a hit.
        const bool marks = c.test == Pointer::Row || c.test == Pointer::ShiftedRow || c.test == Pointer::Area;
        EXPECT_EQ(s()->redrawAll != 0, marks && c.expected >= 0) << c.name;
    }
    // A button the bar does not show is never touched.
    noTouch();
    // The release sits inside the bar's third slot, so only the masks decide the answers below.
    released(300, 600);
    // 0x3 lacks bit 8, so button 8 is not shown. 0xB lacks bit 4, so asking for button 4 answers 0
    // as well.
    EXPECT_EQ(isActionButtonTouched(0x3, 8), 0);
    EXPECT_EQ(isActionButtonTouched(0xB, 4), 0);
}

// Each row's label is ticketPriceTexts at the row's price index. Row 2 starts at index 1: the
// right key (0x4) raises it to 2, giving 50. A release in the left arrow area then lowers it to 1,
// giving 34.
TEST_F(KeyTouchOperationsTest, StadiumRowsStepTheirPriceByKeysAndArrows) {
    // Prices step over ticketPriceTexts {17, 34, 50}; row 2's arrows sit at y 240 around a value
    // 100 wide: the left area from 364 - 50 - 40 = 274, 80 wide, y 211 to 291.
    s()->selectorWidth = 100;
    s()->topState = 2;
    noTouch();
    // 0x4 is the same right mask the steppers use as keyUp.
    s()->pressedKeys = 0x4;
    updateStadiumRow(2);
    EXPECT_EQ((*s()->ticketPrices)[2], 2);
    EXPECT_EQ((*s()->ticketPriceLabels)[2], 50);
    EXPECT_NE(s()->redrawAll, 0);
    s()->pressedKeys = 0;
    // (300, 250) lies inside the left arrow area, x 274..354 and y 211..291, and no key is
    // pressed. The step down therefore comes from the touch alone.
    released(300, 250);
    updateStadiumRow(2);
    EXPECT_EQ((*s()->ticketPrices)[2], 1);
    EXPECT_EQ((*s()->ticketPriceLabels)[2], 34);
    noTouch();
    s()->pressedKeys = 0x40;
    updateStadiumRow(0);
    EXPECT_EQ((*s()->ticketPrices)[0], 0) << "row 0 steps down from 1";
    EXPECT_EQ((*s()->ticketPriceLabels)[0], 17);
    // Rows -1 and 6 change nothing: row 1's price still reads 1 afterwards.
    for (const jint ignored : {-1, 6}) {
        updateStadiumRow(ignored);
    }
    EXPECT_EQ((*s()->ticketPrices)[1], 1);
    // Row 5 has no price. The check below shows that updating it sets the left soft-key label to
    // text 169, starting here from a null label.
    s()->softKeyLeftLabel = nullptr;
    updateStadiumRow(5);
    EXPECT_EQ(testing_support::textOf(s()->softKeyLeftLabel), testing_support::textOf(core::getText(169)));
}

} // namespace
} // namespace game::info
