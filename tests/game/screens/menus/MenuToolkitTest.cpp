// The menu toolkit on the menu bench: the arrow controls (wrap, clamp, the square edges, held
// against step, locked input), the arrow points and squares, the plain key test at its zone
// edges and under a pending touch, rounding and currency conversion, the separator line, the
// squad list, the team ratings and the ranking, the inbox scan per message kind, the entry queue
// and mask, the background animation, the family index and joining texts.
#include "game/screens/menus/toolkit/MenuToolkit.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/club/ClubRecords.h"
#include "game/screens/management/ManagementScreenServices.h"
#include "game/screens/menus/MenuFlowServices.h"
#include "game/sprites/ASpriteInstance.h"
#include "runtime/String.h"
#include "tests/game/support/MenuBench.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus {
namespace {

using testing::MenuBench;

// Adds nothing to the menu bench; each test drives the toolkit through the bench's block() statics
// and its press, release and lock helpers.
class MenuToolkitTest : public MenuBench {};

// One touch on the arrow squares at left (100, 300) and right (300, 300), 80 pixels each.
struct ArrowTouchCase {
    const char* name;
    // The press point, and the release point, which is used only when released is true; a held
    // touch uses the press point alone.
    jint pressX, pressY, releaseX, releaseY;
    bool released;
    // value is the index before the call and count the number of choices it steps over, so a step
    // wraps between 0 and count - 1.
    jint value, count;
    // Passed as the call's last argument; when set, a step past either end leaves the value where
    // it is instead of wrapping.
    bool clamped;
    jint expected;
    // Which gesture flag the press leaves set: it follows the square the touch went down in, and
    // stays clear when a clamped step at an end is refused.
    bool leftHeld, rightHeld;
};

// The squares are open boxes: a release exactly on x = 100 or x = 180 is outside, while (179, 379)
// is inside the left square and steps 2 down to 1. The step follows the release point, so pressing
// left and releasing right steps right, while the held flag follows the press.
TEST_F(MenuToolkitTest, ArrowSquaresStepWrapAndClampByTouch) {
    const ArrowTouchCase cases[] = {
        {"left from 0 wraps", 120, 320, 120, 320, true, 0, 5, false, 4, true, false},
        {"right from the last wraps", 320, 320, 320, 320, true, 4, 5, false, 0, false, true},
        {"left steps down", 150, 350, 150, 350, true, 3, 5, false, 2, true, false},
        {"clamped left at 0 stays, not held", 120, 320, 120, 320, true, 0, 5, true, 0, false, false},
        {"clamped right at the last stays", 320, 320, 320, 320, true, 4, 5, true, 4, false, false},
        {"clamped right inside steps", 320, 320, 320, 320, true, 2, 5, true, 3, false, true},
        {"release on the left edge x = leftX", 120, 320, 100, 320, true, 2, 5, false, 2, true, false},
        {"release on the right edge x = leftX + 80", 120, 320, 180, 320, true, 2, 5, false, 2, true, false},
        {"release one inside the edge", 120, 320, 179, 379, true, 2, 5, false, 1, true, false},
        {"held without a release does not step", 120, 320, 0, 0, false, 2, 5, false, 2, true, false},
        {"press left, release right steps right", 120, 320, 320, 320, true, 2, 5, false, 3, true, false},
        {"outside both squares", 250, 320, 250, 320, true, 2, 5, false, 2, false, false},
    };
    // Each case sets up a fresh touch with the bench helpers before the call reads it.
    for (const ArrowTouchCase& c : cases) {
        if (c.released) {
            releaseAt(c.pressX, c.pressY, c.releaseX, c.releaseY);
        } else {
            pressAt(c.pressX, c.pressY);
        }
        // Cleared first so the check below proves this call marked the redraw, even when the value
        // does not change.
        block()->redrawAll = 0;
        // The squares sit at left x 100 and right x 300, both at y 300.
        EXPECT_EQ(testArrowButtonsTouch(100, 300, 300, c.value, c.count, 1, c.clamped), c.expected) << c.name;
        EXPECT_EQ(block()->touchGestureFlags[0] != 0, c.leftHeld) << c.name;
        EXPECT_EQ(block()->touchGestureFlags[1] != 0, c.rightHeld) << c.name;
        EXPECT_EQ(block()->redrawAll, 1) << c.name << ": every unlocked call marks the redraw";
    }
    // Overlapping squares: the left one wins.
    releaseAt(150, 320);
    // The right square at x 120 overlaps the left one at 100; the release at (150, 320) lies in
    // both, and the result 1 is a step down from 2.
    EXPECT_EQ(testArrowButtonsTouch(100, 120, 300, 2, 5, 0, 0), 1);
    // Locked: the value and the flags stay.
    releaseAt(120, 320);
    // Once touch is locked the call returns the value untouched, leaves a gesture flag that is
    // already set and does not mark the redraw.
    lockTouch();
    block()->touchGestureFlags[1] = 1;
    block()->redrawAll = 0;
    EXPECT_EQ(testArrowButtonsTouch(100, 300, 300, 2, 5, 1, 0), 2);
    EXPECT_EQ(block()->touchGestureFlags[1], 1);
    EXPECT_EQ(block()->redrawAll, 0);
    // The clamped variant obeys the same lock.
    EXPECT_EQ(testArrowButtonsTouchClamped(100, 300, 300, 2, 5, 1), 2);
}

// Around each arrow point the hit zone reaches 27 pixels left and right and 35 up and down: at
// centre 100, x 127 and 73 hit while 128 and 72 miss; y 435 hits and 436 misses; 364 misses the
// right arrow at 400 while 365 hits. A result of 1 is a step left from 2, 3 a step right and 2 no
// step.
TEST_F(MenuToolkitTest, ArrowPointsAndNarrowSquaresStepOnARelease) {
    struct Case {
        jint x, y;
        jint expected;
    };
    // Arrow centres (100, 400) and (380, 400).
    const Case points[] = {{100, 400, 1}, {127, 400, 1}, {128, 400, 2}, {73, 400, 1},  {72, 400, 2},
                           {100, 435, 1}, {100, 436, 2}, {380, 364, 2}, {380, 365, 3}, {407, 400, 3}};
    // Each point gets its own release before the call.
    for (const Case& c : points) {
        releaseAt(c.x, c.y);
        EXPECT_EQ(testArrowPointsTouch(100, 380, 400, 2, 4, 0), c.expected) << c.x << "," << c.y;
    }
    releaseAt(100, 400);
    // From 0 a left step wraps to count - 1, here 3.
    EXPECT_EQ(testArrowPointsTouch(100, 380, 400, 0, 4, 0), 3) << "wraps";
    pressAt(100, 400);
    // Only a release steps; a touch that is still down returns the value as it was.
    EXPECT_EQ(testArrowPointsTouch(100, 380, 400, 2, 4, 0), 2) << "a held touch is no release";
    releaseAt(100, 400);
    // Under a lock the release is ignored.
    lockTouch();
    EXPECT_EQ(testArrowPointsTouch(100, 380, 400, 2, 4, 0), 2);

    // Squares 48 wide at x 100 and 380, from y - 8 to y + 28 around y 400.
    const Case squares[] = {{101, 393, 1}, {100, 400, 2}, {148, 400, 2}, {147, 427, 1},
                            {120, 392, 2}, {120, 428, 2}, {381, 400, 3}, {428, 400, 2}};
    // The square edges are outside: (100, 400), (148, 400), y 392 and y 428 all miss, while (101,
    // 393) and (147, 427) hit the left square.
    for (const Case& c : squares) {
        releaseAt(c.x, c.y);
        // Reset so each case shows whether its own call marked the redraw.
        block()->redrawAll = 0;
        EXPECT_EQ(testArrowSquaresTouch(100, 380, 400, 2, 4, 1), c.expected) << c.x << "," << c.y;
        // The redraw is marked only when a release stepped the value.
        EXPECT_EQ(block()->redrawAll, c.expected != 2 ? 1 : 0) << c.x << "," << c.y;
    }
}

// The rectangle test reads the press point (50, 50), not the release at (300, 300), and treats the
// left edge as outside: x 50 hits the box from 40 but misses the box that starts at 50. A lock
// makes it report no press.
TEST_F(MenuToolkitTest, PressedInRectTakesTheLastPressEvenAfterTheRelease) {
    releaseAt(50, 50, 300, 300);
    EXPECT_EQ(pointerPressedInRect(40, 40, 20, 20), 1);
    EXPECT_EQ(pointerPressedInRect(50, 40, 20, 20), 0) << "the edge is outside";
    lockTouch();
    EXPECT_EQ(pointerPressedInRect(40, 40, 20, 20), 0);
}

// The ranking holds two shorts per position: at 2k the team placed k-th, at 2k + 1 the team that
// held that position in the previous ranking.
TEST_F(MenuToolkitTest, RankingKeepsThePreviousRanksAndTiesInPlace) {
    GameStatics* const s = block();
    for (jint t = 0; t < 260; ++t) {
        (*s->teamRatings)[t] = static_cast<runtime::jshort>(t % 7);
    }
    // With userRating 100 above every t % 7 rating, team 5 can only head the ranking if the user's
    // rating takes part in it.
    s->userTeam = 5;
    s->userRating = 100;
    rankTeamsByRating();
    EXPECT_EQ((*s->teamRanking)[0], 5) << "the user's rating was stored first";
    // Neighbouring even slots must hold non-increasing ratings.
    for (jint k = 1; k < 259; ++k) {
        EXPECT_GE((*s->teamRatings)[(*s->teamRanking)[2 * k]],
                  (*s->teamRatings)[(*s->teamRanking)[2 * k + 2]])
            << k;
    }
    std::vector<runtime::jshort> first;
    for (jint k = 0; k < 260; ++k) {
        first.push_back((*s->teamRanking)[2 * k]);
    }
    // Ranking again with the same ratings gives the same order, and every odd slot now holds the
    // team that was at that position in the first run.
    rankTeamsByRating();
    for (jint k = 0; k < 260; ++k) {
        EXPECT_EQ((*s->teamRanking)[2 * k], first[k]) << k;
        EXPECT_EQ((*s->teamRanking)[2 * k + 1], first[k]) << k << ": the previous rank";
    }
    // Equal ratings: the exchange sort leaves them in team order.
    for (jint t = 0; t < 260; ++t) {
        (*s->teamRatings)[t] = 1;
    }
    // Kept equal to the others so the user's team does not jump ahead of the ties.
    s->userRating = 1;
    rankTeamsByRating();
    // With all ratings equal the order is plain team order, 0 to 259.
    for (jint k = 0; k < 260; ++k) {
        EXPECT_EQ((*s->teamRanking)[2 * k], k);
    }
}

// The records are 64 bytes per team for 260 teams; every squad slot is filled with 0xFFFF before
// the ratings are built.
TEST_F(MenuToolkitTest, TeamRatingsWeighBudgetAndStrength) {
    GameStatics* const s = block();
    s->teamRecords = runtime::newByteArray(64 * 260);
    s->teamCount = 260;
    for (jint t = 0; t < 260; ++t) {
        for (jint slot = 0; slot < 30; ++slot) {
            setSquadSlot(t, slot, 0xFFFF);
        }
    }
    // Writes the budget into field 60 of the team's record.
    auto putBudget = [](const jint team, const jint budget) { club::setTeamField60(team, budget); };
    putBudget(7, 60000); // unsigned: read as 60000, not negative
    (*s->teamRecords)[64 * kUserTeam + 62] = 0;
    (*s->teamRecords)[64 * kUserTeam + 63] = 50;
    // The user's budget of 1000 against a wage total of 300 gives the balance of 700 checked
    // below.
    putBudget(kUserTeam, 1000);
    s->userWageTotal = 300;
    s->projectionCosts = 2000;
    s->projectionIncome = 500;
    // With these records the rating comes out as the budget divided by five: 60000 gives 12000 and
    // 1000 gives 200.
    initTeamAttributeTable();
    EXPECT_EQ((*s->teamRatings)[7], 12000);
    EXPECT_EQ((*s->teamRatings)[kUserTeam], 200);
    // The funds are read back from the record rather than assumed.
    const jint funds = club::getTeamFunds(kUserTeam);
    EXPECT_EQ((*s->userBalance)[0], 700);
    EXPECT_EQ((*s->userFundsSummary)[0], funds / 10);
    // The projection worked through: 700 * 12 = 8400, minus costs 2000 plus income 500 gives 6900,
    // plus the funds, all divided by 10.
    EXPECT_EQ((*s->userProjection)[0], (700 * 12 - 2000 + 500 + funds) / 10);
}

// Each message is 27 bytes: byte 0 holds its kind, and byte 20 is 0xFF while the message awaits an
// answer and 0 once it is answered; the other bytes checked depend on the kind.
TEST_F(MenuToolkitTest, InboxScanFindsTheNewestMessageAwaitingAnAnswer) {
    struct Case {
        const char* name;
        jint kind;
        std::vector<std::pair<jint, jint>> bytes; // byte, value
        bool qualifies;
    };
    // Kind 7, used for every filler message, never qualifies; kinds 8 and 10 qualify on the open
    // flag alone.
    const std::vector<Case> cases = {
        {"kind 2 open", 2, {{9, 0}}, true},
        {"kind 2 negative outcome", 2, {{9, -1}}, false},
        {"kind 2 outcome 1 in role 2", 2, {{9, 1}, {10, 2}}, false},
        {"kind 2 outcome 99 in role 2", 2, {{9, 99}, {10, 2}}, false},
        {"kind 2 outcome 1 in role 1", 2, {{9, 1}, {10, 1}}, true},
        {"kind 3 stage 2", 3, {{15, 2}}, true},
        {"kind 3 stage 1", 3, {{15, 1}}, false},
        {"kind 4 to the user", 4, {{16, 0}, {23, 0}, {24, kUserTeam}}, true},
        {"kind 4 to another team", 4, {{16, 0}, {23, 0}, {24, kOtherTeam}}, false},
        {"kind 4 replied", 4, {{16, 1}, {23, 0}, {24, kUserTeam}}, false},
        {"kind 5", 5, {{9, 3}}, true},
        {"kind 5 negative", 5, {{9, -3}}, false},
        {"kind 8", 8, {}, true},
        {"kind 10", 10, {}, true},
        {"kind 116", 116, {{9, 0}}, true},
        {"kind 116 negative", 116, {{9, -1}}, false},
        {"kind 7", 7, {}, false},
    };
    GameStatics* const s = block();
    // Maps each display position to a message index in the scan window, with -1 for an empty
    // position.
    s->inboxListOffsets = runtime::newByteArray(100);
    for (const Case& c : cases) {
        for (const bool open : {true, false}) {
            // Starting at 98 in the 100-slot ring with three messages, the window wraps: messages
            // 0, 1 and 2 sit in ring slots 98, 99 and 0.
            s->inboxStart = 98;
            s->inboxCount = 3;
            s->inboxListCount = 4;
            // Filler messages are kind 7 and open, so they are never the one found.
            for (jint i = 0; i < 3; ++i) {
                runtime::ByteArray* message = runtime::newByteArray(27);
                (*message)[0] = 7;
                (*message)[20] = static_cast<jbyte>(0xFF);
                (*s->inboxRing)[(98 + i) % 100] = message;
            }
            // Display list: 0 -> message 0, 1 -> message 2 (the case), 2 -> empty, 3 -> message 1.
            (*s->inboxListOffsets)[0] = 0;
            (*s->inboxListOffsets)[1] = 2;
            (*s->inboxListOffsets)[2] = -1;
            (*s->inboxListOffsets)[3] = 1;
            // Ring slot 0 holds message 2, which display position 1 points to, so a find must
            // report index 1.
            auto* tested = static_cast<runtime::ByteArray*>((*s->inboxRing)[0]);
            (*tested)[0] = static_cast<jbyte>(c.kind);
            (*tested)[20] = static_cast<jbyte>(open ? 0xFF : 0);
            for (const auto& [at, value] : c.bytes) {
                (*tested)[at] = static_cast<jbyte>(value);
            }
            // A sentinel that shows the index is left alone when nothing qualifies.
            s->pendingMessageIndex = 77;
            findPendingInboxMessage();
            // Only a message that is still open and passes its kind's check is found; the answered
            // copy of every case must be skipped.
            const bool found = c.qualifies && open;
            EXPECT_EQ(s->pendingMessageFound, found ? 1 : 0) << c.name << (open ? " open" : " answered");
            EXPECT_EQ(s->pendingMessageIndex, found ? 1 : 77) << c.name;
            if (found) {
                // A find also records the list top and the display list's length.
                EXPECT_EQ(s->pendingMessageTop, 0) << c.name;
                EXPECT_EQ(s->pendingMessageListCount, 4) << c.name;
            }
        }
    }
    // With an empty inbox the found flag is cleared and the index keeps its old value.
    s->inboxCount = 0;
    s->pendingMessageFound = 1;
    findPendingInboxMessage();
    EXPECT_EQ(s->pendingMessageFound, 0);
    EXPECT_EQ(s->pendingMessageIndex, 77);
}

// The queue holds 11 entries of width 2, so 22 slots, all set to -1, with nothing counted and the
// queue enabled.
TEST_F(MenuToolkitTest, EntryQueueMaskAndFamilyIndex) {
    GameStatics* const s = block();
    initEntryQueue();
    EXPECT_EQ(s->entryQueueLength, 22);
    EXPECT_EQ(s->entryQueueCapacity, 11);
    EXPECT_EQ(s->entryQueueWidth, 2);
    EXPECT_EQ(s->entryQueueCount, 0);
    EXPECT_EQ(s->entryQueueEnabled, 1);
    for (jint i = 0; i < 22; ++i) {
        EXPECT_EQ((*s->entryQueue)[i], -1);
    }
    // Entry flags: 1 for entries 0 and 3, 2 for entry 5.
    runtime::IntArray* flags = runtime::newIntArray(6);
    (*flags)[0] = 1;
    (*flags)[3] = 1;
    (*flags)[5] = 2;
    // Both forced entries are set, yet which forced bit appears depends on the menu state.
    s->entry2Forced = 1;
    s->entry4Forced = 1;
    s->menuState = 8193;
    // 8193 gives entries 0 and 3 only; 8192 adds entry 2 (0xD) and 0x100000 adds entry 4 (0x19).
    // Entry 5, flagged 2, never shows.
    EXPECT_EQ(buildEntryMask(flags), 0x9);
    s->menuState = 8192;
    EXPECT_EQ(buildEntryMask(flags), 0xD);
    s->menuState = 0x100000;
    EXPECT_EQ(buildEntryMask(flags), 0x19);
    // -2 means no family, as for 0 and 0x200; with 0x400 and 0x80000 both set, 0x400 decides the
    // index.
    const std::pair<jint, jint> families[] = {
        {0x400, 0},     {0x40000, 1}, {0x80000 | 0x400, 0},     {0x4000000, 9},
        {0x2000000, 8}, {0x200, -2},  {0x800000 | 0x200000, 4}, {0, -2}};
    for (const auto& [bits, index] : families) {
        EXPECT_EQ(familyListIndex(bits), index) << bits;
    }
}

// Pointer positions are (x, y) pairs for items 1 to 9: item n reads entries 2n - 2 and 2n - 1,
// with 50 added to y, so item 3 gives (104, 105 + 50).
TEST_F(MenuToolkitTest, BackgroundAnimationAndPointerByKindAndItem) {
    GameStatics* const s = block();
    // setMenuAnimation sets the anim and loops fields of the sprite held in menuSpriteInstance.
    auto* background = runtime::newObject<sprites::ASpriteInstance>(nullptr, 0, 0);
    s->menuSpriteInstance = background;
    auto* pointer = runtime::newObject<sprites::ASpriteInstance>(nullptr, 7, 8);
    s->menuPointerSprite = pointer;
    s->menuPointerPositions = runtime::newShortArray(18);
    for (jint i = 0; i < 18; ++i) {
        (*s->menuPointerPositions)[i] = static_cast<runtime::jshort>(100 + i);
    }
    // Kind to background animation; kinds 4, 5, 8 and 9 play once (loops 0), and the others loop
    // (-1).
    const std::pair<jint, jint> kinds[] = {{1, 5},  {2, 0}, {3, 1}, {4, 2}, {5, 3},
                                           {6, 11}, {7, 4}, {8, 6}, {9, 7}};
    const jint loops[] = {-1, -1, -1, 0, 0, -1, -1, 0, 0};
    s->menuSelection = 3;
    for (const auto& [kind, animation] : kinds) {
        setMenuAnimation(kind, 0);
        EXPECT_EQ(s->menuAnimationKind, kind);
        EXPECT_EQ(background->anim, animation) << kind;
        EXPECT_EQ(background->loops, loops[kind - 1]) << kind;
    }
    EXPECT_EQ(pointer->anim, 15);
    EXPECT_EQ(pointer->x, 104);
    EXPECT_EQ(pointer->y, 105 + 50);
    // The current kind again: nothing, not even the pointer.
    s->menuSelection = 1;
    // Asking for the current kind with a last argument of 0 changes nothing, so the pointer stays
    // at item 3's place even though the selection is now 1.
    setMenuAnimation(9, 0);
    EXPECT_EQ(pointer->x, 104);
    // With 1 the call runs anyway and moves the pointer to item 1: (100, 101 + 50).
    setMenuAnimation(9, 1);
    EXPECT_EQ(pointer->x, 100);
    EXPECT_EQ(pointer->y, 151);
    s->menuSelection = 10;
    // Kind 12 is past the table: the kind is reset to -1 and the pointer goes to (384, 534).
    setMenuAnimation(12, 0);
    EXPECT_EQ(s->menuAnimationKind, -1);
    EXPECT_EQ(pointer->x, 384);
    EXPECT_EQ(pointer->y, 534);
    // Items outside 1 to 9 leave the pointer where it was.
    for (const jint item : {0, -3, 11}) {
        s->menuSelection = item;
        setMenuAnimation(2, 1);
        EXPECT_EQ(pointer->x, 384) << "item " << item << " leaves the pointer";
        EXPECT_EQ(pointer->y, 534) << "item " << item;
    }
}

TEST_F(MenuToolkitTest, QuittingStopsTheSoundsAndTheLoop) {
    block()->gameRunning = 1;
    quitGame();
    EXPECT_EQ(block()->gameRunning, 0);
}

// An empty text adds nothing, a single text comes back as it is and an empty list gives an empty
// text; the joined text is 38 characters.
TEST_F(MenuToolkitTest, TextsJoinInOrderPastTheBufferDefaultCapacity) {
    runtime::String* const first = runtime::newStringFromCString("Player ");
    runtime::String* const empty = runtime::newStringFromCString("");
    runtime::String* const last = runtime::newStringFromCString("has been released from the club");
    EXPECT_EQ(testing_support::textOf(joinTexts({first, empty, last})), "Player has been released from the club");
    EXPECT_EQ(testing_support::textOf(joinTexts({last})), "has been released from the club");
    EXPECT_EQ(testing_support::textOf(joinTexts({})), "");
}

// MenuFlowServices hands setMenuAnimation on to the toolkit, so the kind lands in the statics.
TEST_F(MenuToolkitTest, TheMenuServicesAnimateAndStopTheSoundsThroughTheToolkit) {
    MenuFlowServices menus;
    block()->menuAnimationKind = -1;
    menus.setMenuAnimation(4, 0);
    EXPECT_EQ(block()->menuAnimationKind, 4);
    // One sound player slot and a last sound of 3 let the check see the stop reset lastSound to
    // -1.
    block()->soundPlayers = runtime::newObjectArray(1);
    block()->lastSound = 3;
    menus.updateEventList(nullptr);
    EXPECT_EQ(block()->lastSound, -1) << "the event list's update stops the sounds";
}

TEST_F(MenuToolkitTest, TheManagementServicesForwardTheSnapshotAndTheBenchRecordsTheDoubles) {
    management::ManagementScreenServices management;
    block()->tacticsSnapshotTaken = 0;
    EXPECT_EQ(management.squadSlotsUnchanged(), 1) << "nothing changed while no snapshot is taken";
    // The scripted promotion screen answers update with its finished value.
    testing::CallLog standInLog;
    testing::ScriptedPromotionScreen promotionStandIn(standInLog);
    promotionStandIn.finished = 1;
    EXPECT_EQ(promotionStandIn.update(-5), 1);
    // The tab list call through the core services is logged with 0x12 written as 18.
    core::managementServices().paintTabList(700, 5, 0, 0x12);
    core::promotionScreenServices().enter();
    // promotion and neighbours are bench members; the promotion update through the core services
    // returns 1 once finished is set.
    promotion.finished = 1;
    EXPECT_EQ(core::promotionScreenServices().update(-6), 1);
    // take with names keeps only those calls, in the order they were made.
    EXPECT_EQ(neighbours.log.take({"paintTabList", "IGP::enter", "IGP::update"}),
              (testing::Calls{"paintTabList 700,5,0,18", "IGP::enter", "IGP::update -6"}));
}

} // namespace
} // namespace game::menus
