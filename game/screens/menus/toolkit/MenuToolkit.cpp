// The menu handlers' shared helpers (see MenuToolkit.h).
#include "game/screens/menus/toolkit/MenuToolkit.h"

#include <iterator>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/RecordBytes.h"
#include "game/core/Sound.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/season/CalendarEvents.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/Graphics.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/StringBuffer.h"

namespace game::menus {

namespace {

using runtime::jshort;

// The arrow controls.
constexpr jint kArrowSquare = 80;
// A release counts as near an arrow point within 28 pixels left or right and 36 up or down of its
// centre, a 56 by 72 box.
constexpr jint kPointHalfWidth = 28;
constexpr jint kPointHalfHeight = 36;
constexpr jint kSquareWidth = 48;
// The square arrow's box runs from x to x + 48 across and from 8 above y to 28 below it, 36 high
// in all.
constexpr jint kSquareAbove = 8;
constexpr jint kSquareBelow = 28;

// The pop-up buttons: two (yes, no) or one, on the row at touchListRow.
constexpr jint kYesButtonX = 104;
constexpr jint kNoButtonX = 286;
constexpr jint kOkButtonX = management::kBoxOneButtonX;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;
constexpr jint kNoticeCloseKeys = 0x2100;

// Teams, squads and the ranking.
constexpr jint kTeams = 260;
// Tables indexed by team need at least 260 entries; the ranking holds two shorts per team, so it
// needs 520.
constexpr jint kSquadSlots = 30;
constexpr jint kSquadListCapacity = 5500;
// A rating is the team's budget field / 5 plus 3 times its strength; the user's money figures are
// stored in units of 10.
constexpr jint kBudgetShare = 5;
constexpr jint kStrengthWeight = 3;
constexpr jint kMonths = 12;
constexpr jint kMoneyUnit = 10;

// The inbox scan: message bytes and kinds.
constexpr jint kRing = 100;
// Byte offsets within one inbox message held in a ring of 100 slots; a message must hold 27 bytes
// before any of these offsets is read.
constexpr jint kKind = 0;
constexpr jint kOutcome = 9;
constexpr jint kRole = 10;
constexpr jint kStage = 15;
constexpr jint kReplied = 16;
constexpr jint kAnswer = 20;
constexpr jint kTeamAt = 23;
// Byte 20, read as unsigned, must equal 0xFF for a message to count as awaiting an answer.
constexpr jint kAnswerOpen = 0xFF;
constexpr jint kMessageBytes = 27;

// The painted menu's highlight, back on item 1.
constexpr jint kResetCursorX = 334;
constexpr jint kResetCursorY = 372;

// The currency choice.
constexpr jint kNoPendingCurrency = -1;
// The front end is recognised by menuState with its low five bits masked off: 33 gives 32 and
// counts, 64 does not.
constexpr jint kFrontEndFamily = 32;
constexpr jint kSubScreenBits = 31;

// The entry queue and mask.
constexpr jint kQueueEntries = 11;
constexpr jint kQueueWidth = 2;
constexpr jint kForcedEntry2State = 8192;
constexpr jint kForcedEntry4State = 0x100000;

// The front-end background: the animation and its repeat field for kinds 1..9, and the pointer.
struct Animation {
    jint animation;
    jint loops;
};
// Kind k uses entry k - 1; kind 4, for example, gives animation 2 with 0 passed as the repeat
// field.
constexpr Animation kBackgroundAnimations[] = {{5, -1},  {0, -1}, {1, -1}, {2, 0}, {3, 0},
                                               {11, -1}, {4, -1}, {6, 0},  {7, 0}};
constexpr jint kPointerAnimation = 15;
constexpr jint kPointerLoops = 0;
constexpr jint kPointerDrop = 50;
// Items 1..9 take their pointer place from menuPointerPositions; item 10 has the fixed place
// below.
constexpr jint kLastListedItem = 9;
constexpr jint kTenthItem = 10;
constexpr jint kTenthItemX = 384;
constexpr jint kTenthItemY = 534;

// familyListIndex tests the bits in this order, so with several set the earliest wins: 0x80400
// gives 0, not 2.
constexpr jint kFamilyBits[] = {0x400,    0x40000,  0x80000,   0x100000,  0x200000,
                                0x400000, 0x800000, 0x1000000, 0x2000000, 0x4000000};
constexpr jint kNoFamily = -2;

GameStatics* s() {
    return statics();
}

// A nonzero touchRepeatCounter locks touch input; every touch test below returns its value
// unchanged or false while it is set.
bool inputLocked() {
    return s()->touchRepeatCounter != 0;
}

// Strictly inside an 80 by 80 square from (x, y), so a point on its edge misses.
bool inSquare(const jint px, const jint py, const jint x, const jint y) {
    return core::pointStrictlyInside(px, py, x, y, kArrowSquare, kArrowSquare);
}

// The release point lies within the arrow around (x, y): a box of half sizes across and up.
bool releasedNear(const jint x, const jint y) {
    const GameStatics* const block = s();
    // For an arrow at (100, 200) a release counts strictly between x 72 and 128 and y 164 and 236.
    return block->touchReleased != 0 &&
           core::pointStrictlyInside(block->pointerReleaseX, block->pointerReleaseY, x - kPointHalfWidth,
                                     y - kPointHalfHeight, 2 * kPointHalfWidth, 2 * kPointHalfHeight);
}

// For an arrow at (100, 200) a release counts strictly between x 100 and 148 and y 192 and 228.
bool releasedOnSquare(const jint x, const jint y) {
    const GameStatics* const block = s();
    return block->touchReleased != 0 &&
           core::pointStrictlyInside(block->pointerReleaseX, block->pointerReleaseY, x, y - kSquareAbove,
                                     kSquareWidth, kSquareAbove + kSquareBelow);
}

void markRedraw(const jboolean markRedraw) {
    // The flag is only ever raised here, never cleared, so one call asking for a redraw keeps it
    // set for the frame.
    s()->redrawAll = s()->redrawAll != 0 || markRedraw != 0;
}

// Steps value by -1 for the left arrow or +1 for the right one, when its test holds.
template <typename Hit>
jint stepByRelease(const jint leftX, const jint rightX, const jint y, const jint value, const jint count,
                   const jboolean redraw, Hit hit) {
    // A count of zero or less returns value untouched, keeping the modulo below from dividing by
    // zero.
    if (inputLocked() || count <= 0) {
        return value;
    }
    // The left arrow is tested first, so a release in both boxes steps by -1.
    for (const jint step : {-1, 1}) {
        if (hit(step < 0 ? leftX : rightX, y)) {
            markRedraw(redraw);
            // Adding count keeps the sum non-negative: value 0, count 5, step -1 gives 4, and
            // value 4, step +1 gives 0.
            return (value + count + step) % count;
        }
    }
    return value;
}

// The inbox message awaits an answer of the user.
bool awaitsAnswer(const runtime::ByteArray& message) {
    // The byte is signed, so it is masked before being compared with 0xFF.
    if ((message[kAnswer] & 0xFF) != kAnswerOpen) {
        return false;
    }
    switch (message[kKind]) {
    // Kind 2 needs a non-negative outcome, except outcome 1 or 99 with role 2.
    case 2:
        return message[kOutcome] >= 0 &&
               !((message[kOutcome] == 1 || message[kOutcome] == 99) && message[kRole] == 2);
    case 3:
        return message[kStage] == 2;
    case 4:
        // Kind 4 needs no reply yet and the big-endian team at bytes 23 and 24 to be the user's
        // team.
        return message[kReplied] == 0 && core::readShortBE(&message, kTeamAt) == s()->userTeam;
    case 5:
    case 116:
        return message[kOutcome] >= 0;
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

} // namespace

jint testArrowButtonsTouch(const jint leftX, const jint rightX, const jint y, jint value, const jint count,
                           const jboolean markRedrawFlag, const jboolean clamped) {
    GameStatics* const block = s();
    if (inputLocked()) {
        return value;
    }
    // Both held marks are cleared on every unlocked call, so they reflect only the current press.
    block->touchGestureFlags[0] = 0;
    block->touchGestureFlags[1] = 0;
    // With clamped set, left is allowed only from 1 upward and right only below count - 1: with
    // count 5, value 4 ignores the right arrow.
    const bool leftAllowed = clamped == 0 || value >= 1;
    const bool rightAllowed = clamped == 0 || value < count - 1;
    // The left square is tested first and the right only otherwise, so at most one mark is set.
    if (leftAllowed && inSquare(block->pointerPressX, block->pointerPressY, leftX, y)) {
        block->touchGestureFlags[0] = 1;
    } else if (rightAllowed && inSquare(block->pointerPressX, block->pointerPressY, rightX, y)) {
        block->touchGestureFlags[1] = 1;
    }
    if (block->touchReleased != 0) {
        if (leftAllowed && inSquare(block->pointerReleaseX, block->pointerReleaseY, leftX, y)) {
            --value;
        } else if (rightAllowed && inSquare(block->pointerReleaseX, block->pointerReleaseY, rightX, y)) {
            ++value;
        }
    }
    // The redraw is marked on every unlocked call, whether or not value stepped.
    markRedraw(markRedrawFlag);
    // Unclamped, -1 wraps to count - 1 and count to 0; a count of zero or less returns value as
    // stepped.
    return count > 0 ? (value + count) % count : value;
}

jint testArrowButtonsTouchClamped(const jint leftX, const jint rightX, const jint y, const jint value,
                                  const jint count, const jboolean markRedrawFlag) {
    return testArrowButtonsTouch(leftX, rightX, y, value, count, markRedrawFlag, 1);
}

jint testArrowPointsTouch(const jint leftX, const jint rightX, const jint y, const jint value,
                          const jint count, const jboolean markRedrawFlag) {
    // Both wrapping variants share stepByRelease and differ only in the box test passed to it.
    return stepByRelease(leftX, rightX, y, value, count, markRedrawFlag, &releasedNear);
}

jint testArrowSquaresTouch(const jint leftX, const jint rightX, const jint y, const jint value,
                           const jint count, const jboolean markRedrawFlag) {
    return stepByRelease(leftX, rightX, y, value, count, markRedrawFlag, &releasedOnSquare);
}

jboolean pointerPressedInRect(const jint x, const jint y, const jint w, const jint h) {
    // Only the press point is checked, not whether a touch is still held or was released.
    return !inputLocked() && core::pointStrictlyInside(s()->pointerPressX, s()->pointerPressY, x, y, w, h);
}

jboolean startSeasonPlay() {
    GameStatics* const block = s();
    // The list positions and menu selection go back to zero before the squad view is reset and the
    // calendar started.
    block->rowScroll = 0;
    block->menuSelection = 0;
    block->selectedRow = 0;
    block->rowOffset = 0;
    block->advanceUntilEvent = 0;
    core::informationScreenServices().resetSquadView();
    season::startSeasonCalendar();
    return 1;
}

void initTeamAttributeTable() {
    GameStatics* const block = s();
    // Without a rating table of 260 entries nothing is written, not even the user's series.
    if (block->teamRatings == nullptr || block->teamRatings->length < kTeams) {
        runtime::log("initTeamAttributeTable: no rating table of %d teams", kTeams);
        return;
    }
    for (jint team = 0; team < kTeams; ++team) {
        // A budget field of 1000 and strength 50 give 200 + 150 = 350, narrowed to a short.
        const jint rating =
            club::getTeamField60(team) / kBudgetShare + kStrengthWeight * club::getTeamStrength(team, 0);
        (*block->teamRatings)[team] = runtime::i2s(rating);
    }
    const jint user = block->userTeam;
    // The budget left is the user team's budget field minus its wage total.
    const jint budgetLeft = club::getTeamField60(user) - block->userWageTotal;
    const jint funds = club::getTeamFunds(user);
    // All three series must exist; if any is null none of them is written.
    if (block->userBalance != nullptr && block->userFundsSummary != nullptr &&
        block->userProjection != nullptr) {
        (*block->userBalance)[0] = budgetLeft;
        (*block->userFundsSummary)[0] = funds / kMoneyUnit;
        (*block->userProjection)[0] =
            (budgetLeft * kMonths - block->projectionCosts + block->projectionIncome + funds) / kMoneyUnit;
    }
}

void rankTeamsByRating() {
    GameStatics* const block = s();
    runtime::ShortArray* const ratings = block->teamRatings;
    runtime::ShortArray* const ranking = block->teamRanking;
    if (ratings == nullptr || ranking == nullptr || ratings->length < kTeams ||
        ranking->length < 2 * kTeams) {
        runtime::log("rankTeamsByRating: no rating and ranking tables of %d teams", kTeams);
        return;
    }
    // The user's rating replaces the table entry only when userTeam indexes it.
    if (ratings->inBounds(block->userTeam)) {
        (*ratings)[block->userTeam] = runtime::i2s(block->userRating);
    }
    // Sorting works on a copy, so teamRatings keeps each team's rating at its team index.
    runtime::ShortArray* const work = runtime::newShortArray(kTeams);
    // Each pair's first short moves into its second before being reset to k, so the second keeps
    // the team previously ranked there.
    for (jint k = 0; k < kTeams; ++k) {
        (*work)[k] = (*block->teamRatings)[k];
        (*block->teamRanking)[2 * k + 1] = (*block->teamRanking)[2 * k];
        (*block->teamRanking)[2 * k] = runtime::i2s(k);
    }
    runtime::ShortArray& rank = *block->teamRanking;
    // For each rank i, any later entry with a strictly higher rating is swapped in, giving a
    // descending order. Ratings 5, 9, 7 for teams 0, 1, 2 end as 9, 7, 5 with teams 1, 2, 0.
    for (jint i = 0; i < kTeams - 1; ++i) {
        for (jint j = i; j < kTeams; ++j) {
            if ((*work)[j] > (*work)[i]) {
                const jshort rating = (*work)[i];
                (*work)[i] = (*work)[j];
                (*work)[j] = rating;
                // Only the first short of each pair moves; the second stays with its rank.
                const jshort team = rank[2 * i];
                rank[2 * i] = rank[2 * j];
                rank[2 * j] = team;
            }
        }
    }
}

void findPendingInboxMessage() {
    GameStatics* const block = s();
    // The flag is cleared first, so every early return reports no message.
    block->pendingMessageFound = 0;
    const runtime::ByteArray* const offsets = block->inboxListOffsets;
    const runtime::ObjectArray* const ring = block->inboxRing;
    if (block->inboxCount <= 0 || offsets == nullptr || ring == nullptr) {
        return;
    }
    // The scan runs from the highest display index down, so the first match found is the one kept.
    for (jint i = block->inboxListCount - 1; i >= 0; --i) {
        if (!offsets->inBounds(i) || (*offsets)[i] == -1) {
            continue;
        }
        // The double modulo keeps the slot in 0..99 for negative sums: offset -5 with start 2
        // gives -3, then 97.
        const jint slot = (((*offsets)[i] + block->inboxStart) % kRing + kRing) % kRing;
        runtime::Object* const element = ring->inBounds(slot) ? (*ring)[slot] : nullptr;
        // The slot must hold a byte array of at least 27 bytes before awaitsAnswer reads it.
        if (element == nullptr || element->classId != runtime::ByteArray::kClassId ||
            !core::holds(static_cast<runtime::ByteArray*>(element), 0, kMessageBytes) ||
            !awaitsAnswer(*static_cast<runtime::ByteArray*>(element))) {
            continue;
        }
        block->pendingMessageFound = 1;
        block->pendingMessageIndex = i;
        // The list top is one row above the found message, never below 0.
        block->pendingMessageTop = i > 0 ? i - 1 : 0;
        block->pendingMessageListCount = block->inboxListCount;
        return;
    }
}

void initEntryQueue() {
    GameStatics* const block = s();
    block->entryQueueWidth = kQueueWidth;
    block->entryQueueCount = 0;
    block->entryQueueEnabled = 1;
    block->entryQueueCapacity = kQueueEntries;
    block->entryQueueLength = kQueueEntries * kQueueWidth;
    // 11 entries of 2 ints make 22 ints, each set to -1.
    runtime::IntArray* const queue = runtime::newIntArray(kQueueEntries * kQueueWidth);
    for (jint i = 0; i < queue->length; ++i) {
        (*queue)[i] = -1;
    }
    block->entryQueue = queue;
}

jint buildEntryMask(runtime::IntArray* const flags) {
    const GameStatics* const block = s();
    jint mask = 0;
    // Only the first 32 flags fit the mask, and only a flag of exactly 1 sets its bit; a null
    // array gives just the forced bits.
    for (jint i = 0; flags != nullptr && i < flags->length && i < 32; ++i) {
        if ((*flags)[i] == 1) {
            mask |= 1 << i;
        }
    }
    // The forced bits apply only when menuState equals the state exactly, not when it merely
    // contains its bit.
    if (block->menuState == kForcedEntry2State && block->entry2Forced != 0) {
        mask |= 1 << 2;
    }
    if (block->menuState == kForcedEntry4State && block->entry4Forced != 0) {
        mask |= 1 << 4;
    }
    return mask;
}

void setMenuAnimation(const jint kind, const jboolean force) {
    GameStatics* const block = s();
    // An unforced call with the running kind also leaves the pointer untouched.
    if (kind == block->menuAnimationKind && force == 0) {
        return;
    }
    block->menuAnimationKind = kind;
    constexpr jint kKinds = static_cast<jint>(std::size(kBackgroundAnimations));
    // A kind outside 1..9 is stored as -1; a missing background sprite still records the kind.
    if (kind >= 1 && kind <= kKinds) {
        if (sprites::ASpriteInstance* const background = block->menuSpriteInstance) {
            background->setAnim(kBackgroundAnimations[kind - 1].animation,
                                kBackgroundAnimations[kind - 1].loops);
        }
    } else {
        block->menuAnimationKind = -1;
    }
    sprites::ASpriteInstance* const pointer = block->menuPointerSprite;
    const jint item = block->menuSelection;
    // Item 10 gets its fixed place; items below 1 or above 10 leave the pointer alone.
    if (pointer == nullptr || item < 1 || item > kTenthItem) {
        // Items outside the menu leave the pointer where it is.
        return;
    }
    const runtime::ShortArray* const positions = block->menuPointerPositions;
    // Item 3 needs entries 4 and 5 of the position table; without them the pointer is left
    // unchanged.
    if (item <= kLastListedItem && !core::holds(positions, 2 * (item - 1), 2)) {
        runtime::log("setMenuAnimation: no pointer position for item %d", item);
        return;
    }
    pointer->setAnim(kPointerAnimation, kPointerLoops);
    if (item <= kLastListedItem) {
        pointer->x = (*positions)[2 * (item - 1)];
        // The pointer sits 50 below the stored y.
        pointer->y = (*positions)[2 * (item - 1) + 1] + kPointerDrop;
    } else {
        pointer->x = kTenthItemX;
        pointer->y = kTenthItemY;
    }
}

jint familyListIndex(const jint menuFamilyBits) {
    constexpr jint kCount = static_cast<jint>(std::size(kFamilyBits));
    for (jint i = 0; i < kCount; ++i) {
        if ((menuFamilyBits & kFamilyBits[i]) != 0) {
            return i;
        }
    }
    return kNoFamily;
}

jint isPromotionContentAvailable() {
    // The sense is inverted from a boolean: 0 means entries exist, -1 means none.
    return sprites::hasPromotionEntries() != 0 ? 0 : -1;
}

void quitGame() {
    core::stopAllSounds();
    s()->gameRunning = 0;
}

void resetMenuCursor() {
    GameStatics* const block = s();
    block->menuCursorX = kResetCursorX;
    block->menuCursorY = kResetCursorY;
    block->menuChoice = 1;
    block->menuChoiceShown = 1;
    block->menuChoiceMoving = 0;
}

void setCurrency(const jint value) {
    GameStatics* const block = s();
    // A repeat of the shown value returns early only when nothing is pending; with a change
    // pending it still applies it.
    if (value == block->ratioNumeratorIndex && block->optionTwoPending == kNoPendingCurrency) {
        return;
    }
    if ((block->menuState & ~kSubScreenBits) == kFrontEndFamily) {
        block->ratioNumeratorIndex = value;
    } else if (block->optionTwoPending == kNoPendingCurrency) {
        block->optionTwoPending = value;
        return;
    } else {
        block->ratioNumeratorIndex = block->optionTwoPending;
        block->optionTwoPending = kNoPendingCurrency;
    }
    // The shown currency follows the choice (the glyph's frame base is the currency's index).
    block->currencyFrameBase = block->ratioNumeratorIndex;
}

runtime::String* textOfTableEntry(const runtime::IntArray* const table, const jint i,
                                  const char* const what) {
    // A null table or an index outside it falls back to constant string 1, with the caller's label
    // in the log.
    if (table == nullptr || !table->inBounds(i)) {
        runtime::log("%s: no text for entry %d", what, i);
        return runtime::getConstantString(1);
    }
    return core::getText((*table)[i]);
}

void drawMenuText(runtime::String* const text, const jint x, const jint y, const jint anchor,
                  const jint palette) {
    if (text != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, anchor, 0, palette);
    }
}

jint answerTwoButtonQuestion(const jint confirmMask) {
    GameStatics* const block = s();
    // The first area is the yes button at x 104 and the second the no button at x 286, both on the
    // touchListRow row.
    return answerQuestion(info::pickOfTwoAreas(kYesButtonX, kButtonWidth, kNoButtonX, kButtonWidth,
                                               block->touchListRow, kButtonHeight),
                          confirmMask);
}

jint answerQuestion(const jint touchedButton, const jint confirmMask) {
    GameStatics* const block = s();
    block->touchListHit = touchedButton;
    // While an armed touch waits for the highlight to settle, new touches are ignored.
    if (block->questionTouched != 0 && block->menuChoiceMoving != 0) {
        block->touchListHit = -1;
    }
    if (block->touchListHit >= 0) {
        // The choice moves only while the highlight is still, and starts it moving.
        if (block->touchListHit != block->menuChoice && block->menuChoiceMoving == 0) {
            block->menuChoice = block->touchListHit;
            block->menuChoiceMoving = 1;
        }
        // A release arms the touch and ends the frame unanswered; the answer comes on a later
        // frame once the highlight has stopped.
        if (block->touchReleased != 0) {
            block->questionTouched = 1;
            return -1;
        }
    }
    // Unanswered unless the confirm key is pressed or an armed touch finds the highlight settled.
    if (!core::isKeyPressed(confirmMask) && !(block->questionTouched != 0 && block->menuChoiceMoving == 0)) {
        return -1;
    }
    // Answering disarms the touch, so the next question starts unarmed.
    block->questionTouched = 0;
    return block->menuChoice;
}

jboolean oneButtonNoticeClosed() {
    GameStatics* const block = s();
    if (core::isKeyPressed(kNoticeCloseKeys)) {
        return 1;
    }
    // The button test, with its sound, runs only when a touch was released this frame.
    return block->touchReleased != 0 &&
                   info::pointerInRectWithSound(kOkButtonX, block->touchListRow, kButtonWidth, kButtonHeight)
               ? 1
               : 0;
}

} // namespace game::menus
