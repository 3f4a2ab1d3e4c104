// The formation editor (see FormationEditor.h).
#include "game/screens/menus/squad/FormationEditor.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/CPlayer.h"
#include "game/match/ShapeInputs.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/screens/menus/squad/PlayerActionsMenu.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/MenuDrawing.h"
#include "runtime/Log.h"

#include <algorithm>

namespace game::menus {

namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyLeftSoft;
using core::kKeyRight;
using core::kKeySelect;
using core::kKeyUp;
using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;
using runtime::IntArray;
using runtime::jbyte;

// The board is 5 rows of 5 slots, so slot / 5 is the row and slot % 5 the column. The list has 11
// rows, and an undo record holds 2 ints: the list row and the slot.
constexpr jint kSlots = 25;
constexpr jint kColumns = 5;
constexpr jint kListRows = 11;
constexpr jint kRecordWidth = 2;

// Texts.
constexpr jint kHint = 973;
constexpr jint kDiscardQuestion = 413;
constexpr jint kSaveLabel = 362;
constexpr jint kBackLabel = 171;

// The board and its free-slot markers.
constexpr jint kBoardY = 106;
// A formation point maps to a marker's screen position as sx = 318 + point[1] * 8320 / 672 and sy
// = 282 - point[0] * 8960 / 1056. Multiplying before dividing keeps precision. For point (8, -4),
// sx = 318 - 49 = 269 and sy = 282 - 67 = 215, since integer division truncates toward zero.
constexpr jint kMarkerOriginX = 318;
constexpr jint kMarkerOriginY = 282;
constexpr jint kMarkerScaleX = 8320;
constexpr jint kMarkerDivisorX = 672;
constexpr jint kMarkerScaleY = 8960;
constexpr jint kMarkerDivisorY = 1056;
constexpr jint kMarkerSize = 32;
// These are marker frames: 104 for a slot the chosen player's position mask allows and 105 for any
// other. The mask is a 4-byte big-endian int at byte 8 of his match record.
constexpr jint kSuitedMarker = 104;
constexpr jint kOtherMarker = 105;
constexpr jint kPositionMaskByte = 8;

// The player list, its rows inside the board's framed panel as the squad table draws them.
constexpr jint kListX = 20;
constexpr jint kListY = 124;
constexpr jint kListWidth = 174;
constexpr jint kListRowHeight = 34;
constexpr jint kPickHighlight = 32;

// Where a move may go: the formation point's limits.
constexpr jint kLeftLimit = -10;
constexpr jint kRightLimit = 10;
constexpr jint kUpLimit = 16;
constexpr jint kDownLimit = -16;

// The zone bounds by role (defender 1, midfielder 2, attacker 3).
constexpr jint kForwardReach = 4;
constexpr jint kForwardBackLines = 2;
constexpr jint kForwardAttackers = -4;
constexpr jint kDeepBase = 16;

constexpr jint kTwoButtons = management::kTwoButtonBox;

GameStatics* s() {
    return statics();
}

// This is the first of matchTeams. It is null when the array is missing or empty, and the editor
// then leaves at once.
CTeam* formationTeam() {
    runtime::ObjectArray* const teams = s()->matchTeams;
    return teams != nullptr && teams->length > 0 ? static_cast<CTeam*>((*teams)[0]) : nullptr;
}

// Returns null for a missing team, a missing player array or an index outside it, so callers can
// probe any list row.
CPlayer* teamPlayer(CTeam* const team, const jint index) {
    if (team == nullptr || team->players == nullptr || !team->players->inBounds(index)) {
        return nullptr;
    }
    return static_cast<CPlayer*>((*team->players)[index]);
}

// The selected list row is the player index. Rows outside 0..10 give no chosen player.
CPlayer* chosenPlayer() {
    const jint cursor = s()->selectedRow;
    return cursor >= 0 && cursor < kListRows ? teamPlayer(formationTeam(), cursor) : nullptr;
}

bool validSlot(const jint slot) {
    return slot >= 0 && slot < kSlots;
}

// This is false for a slot off the board or a missing occupancy array, so callers may test
// candidates past the edges without checking them first.
bool isFree(const ByteArray* const occupancy, const jint slot) {
    return validSlot(slot) && occupancy != nullptr && (*occupancy)[slot] == 0;
}

// Only list rows 1..10 mark their slots. A player with no valid slot (for example -1) marks
// nothing, and the row-0 player never occupies a board slot.
ByteArray* buildOccupancy(CTeam* const team) {
    ByteArray* const occupancy = runtime::newByteArray(kSlots);
    for (jint i = 1; i < kListRows; ++i) {
        const CPlayer* const p = teamPlayer(team, i);
        if (p != nullptr && validSlot(p->formationSlot)) {
            (*occupancy)[p->formationSlot] = 1;
        }
    }
    return occupancy;
}

// The chosen player's zone bounds from his formation point: the forward one reaches 4 cells on,
// 2 more for defenders and midfielders and 4 fewer for attackers (the shape the team set-up gives
// them); the deep one by role.
void setZoneBounds(CPlayer* const p) {
    const jint x = p->homeCellX;
    jint forward = x + kForwardReach;
    if (p->role == 1 || p->role == 2) {
        forward += kForwardBackLines;
    } else if (p->role == 3) {
        forward += kForwardAttackers;
    }
    p->forwardCellX = forward;
    switch (p->role) {
    case 1:
        // As an example, a defender at x = 0 gets forward 0 + 4 + 2 = 6 and deep (0 + 16) / 2 - 16
        // = -8. An attacker at x = 8 gets forward 8 and deep 24 * 3 / 4 - 16 = 2. Any other role
        // gets forward x + 4 and keeps his deep bound.
        p->deepCellX = (x + kDeepBase) / 2 - kDeepBase;
        break;
    case 2:
        p->deepCellX = (x + kDeepBase) * 2 / 3 - kDeepBase;
        break;
    case 3:
        p->deepCellX = (x + kDeepBase) * 3 / 4 - kDeepBase;
        break;
    default:
        break;
    }
}

// The position mask of the chosen list row's match record.
jint chosenPositionMask() {
    // lineupAtKickOff[0] maps a list row to a record index, and the index is read unsigned through
    // & 0xFF. When the order is missing, the row is outside it or the 4 bytes are not there, the
    // mask is 0, and every marker uses the "other" frame.
    GameStatics* const block = s();
    const runtime::ObjectArray* const orders = block->lineupAtKickOff;
    const auto* const order = orders != nullptr ? static_cast<const ByteArray*>((*orders)[0]) : nullptr;
    const jint row = block->selectedRow;
    if (order == nullptr || !order->inBounds(row)) {
        return 0;
    }
    const jint at = ((*order)[row] & 0xFF) * core::kMatchRecordBytes + kPositionMaskByte;
    return core::holds(block->listRowRecords, at, 4) ? core::readIntBE(block->listRowRecords, at) : 0;
}

// A touch counts only on a frame with no repeat pending, with the pointer down or just released,
// and with a readable touch point. A touch inside a free slot's marker gives that slot to the
// chosen player. It also sets formationSlotTouched so that this frame's toggle test sees it, and
// re-arms entryQueueEnabled.
void paintMarkers(CTeam* const team, const ByteArray* const occupancy, runtime::BoolArray* const rows) {
    GameStatics* const block = s();
    CPlayer* const chosen = chosenPlayer();
    const jint mask = chosenPositionMask();
    IntArray* const point = runtime::newIntArray(2);
    jint tx = 0;
    jint ty = 0;
    const bool touched = block->touchRepeatCounter == 0 &&
                         (block->touchDown != 0 || block->touchReleased != 0) && core::touchPoint(tx, ty);
    for (jint slot = 0; slot < kSlots; ++slot) {
        if ((*occupancy)[slot] != 0) {
            continue;
        }
        // This fills point[0] (the vertical cell, later homeCellX) and point[1] (the horizontal
        // cell, later homeCellY) for the slot, given the rows that have a centre.
        team->slotToFormationPoint(point, slot, rows);
        const jint sx = kMarkerOriginX + (*point)[1] * kMarkerScaleX / kMarkerDivisorX;
        const jint sy = kMarkerOriginY - (*point)[0] * kMarkerScaleY / kMarkerDivisorY;
        if (touched && core::pointStrictlyInside(tx, ty, sx, sy, kMarkerSize, kMarkerSize) &&
            chosen != nullptr) {
            block->formationSlotTouched = 1;
            chosen->formationSlot = slot;
            match::noteShapeInputChange();
            block->entryQueueEnabled = 1;
        }
        const jint bit = core::positionGroup(slot);
        // The bit range check keeps the shift defined for any group value; a group outside 0..31
        // draws the "other" marker.
        const bool suited = bit >= 0 && bit < 32 && ((mask >> bit) & 1) != 0;
        if (block->interfaceSprite != nullptr && block->currentGraphics != nullptr) {
            block->interfaceSprite->paintFrame(block->currentGraphics,
                                                  suited ? kSuitedMarker : kOtherMarker, sx, sy, 0, 0, 0);
        }
    }
}

// Leaves the editor without keeping what changed since the snapshot.
jint leaveUnchanged() {
    // Editing resets to choose mode on row 0. The return value of 1 tells the calling menu that
    // the editor has been left.
    GameStatics* const block = s();
    block->formationEditMode = 0;
    block->selectedRow = 0;
    core::managementServices().checkSquadSlotChanges(2);
    return 1;
}

jint updateDiscardQuestion() {
    GameStatics* const block = s();
    core::managementServices().paintMessageBox(core::getText(kDiscardQuestion), 0, 0, -1, kTwoButtons, 1);
    // A negative answer means the question is still open, and the box stays. Answer 0 discards and
    // leaves. Any other answer closes the box and keeps editing with menuChoice 1.
    const jint answer = answerTwoButtonQuestion(kKeySelect);
    if (answer < 0) {
        return 0;
    }
    block->popupActive = 0;
    block->questionTouched = 0;
    if (answer == 0) {
        block->menuChoice = 0;
        block->listDragActive = 0;
        return leaveUnchanged();
    }
    block->menuChoice = 1;
    return 0;
}

// The first free slot walking from `from` by `step` while the walk stays within first..last.
void moveWithinRow(CPlayer* const p, const ByteArray* const occupancy, const jint from, const jint step,
                   const jint first, const jint last) {
    // The search starts next to the player and stops at the row's first or last slot. For example,
    // from slot 7 going left it tests 6 and then 5, and stops at 4. If no slot is free, the player
    // stays put.
    for (jint c = from; c >= first && c <= last; c += step) {
        if (isFree(occupancy, c)) {
            p->formationSlot = c;
            match::noteShapeInputChange();
            return;
        }
    }
}

// Up (sign 1) or down (sign -1): the slot a row on, else a free one of that row, else two rows on.
void moveAcrossRows(CPlayer* const p, const ByteArray* const occupancy, const jint sign) {
    // Going up from slot 7, the search tries 12, then a free slot of row 2, then 17, then a free
    // slot of row 3. The undo flag is re-armed as soon as the next row exists, even if no move is
    // found.
    const jint slot = p->formationSlot;
    const jint one = slot + sign * kColumns;
    if (!validSlot(one)) {
        return;
    }
    s()->entryQueueEnabled = 1;
    if (isFree(occupancy, one)) {
        p->formationSlot = one;
        match::noteShapeInputChange();
        return;
    }
    if (findFreeSlotInRow(p, sign * kColumns, occupancy)) {
        return;
    }
    const jint two = slot + 2 * sign * kColumns;
    if (!validSlot(two)) {
        return;
    }
    if (isFree(occupancy, two)) {
        p->formationSlot = two;
        match::noteShapeInputChange();
        return;
    }
    findFreeSlotInRow(p, 2 * sign * kColumns, occupancy);
}

// A touched on-screen arrow counts the same as the key.
bool directionAsked(const jint key, const jint arrow) {
    return s()->formationArrowTouched == arrow || core::isKeyPressed(key);
}

void moveChosenPlayer(CPlayer* const p, const ByteArray* const occupancy) {
    const jint slot = p->formationSlot;
    if (!validSlot(slot)) {
        return;
    }
    // This is the first slot of the player's row; for slot 13 it is 10. Left and right moves never
    // leave this row.
    const jint rowStart = slot / kColumns * kColumns;
    // At most one direction acts per frame, tested in the order left, up, right, down. A direction
    // held at its bound falls through to the next one.
    if (directionAsked(kKeyLeft, sprites::kArrowLeft) && p->homeCellY > kLeftLimit) {
        if (slot - 1 >= 0) {
            s()->entryQueueEnabled = 1;
            moveWithinRow(p, occupancy, slot - 1, -1, rowStart, rowStart + kColumns - 1);
        }
        return;
    }
    if (directionAsked(kKeyUp, sprites::kArrowUp) && p->homeCellX < kUpLimit) {
        moveAcrossRows(p, occupancy, 1);
        return;
    }
    if (directionAsked(kKeyRight, sprites::kArrowRight) && p->homeCellY < kRightLimit) {
        if (slot + 1 < kSlots) {
            s()->entryQueueEnabled = 1;
            moveWithinRow(p, occupancy, slot + 1, 1, rowStart, rowStart + kColumns - 1);
        }
        return;
    }
    if (directionAsked(kKeyDown, sprites::kArrowDown) && p->homeCellX > kDownLimit) {
        moveAcrossRows(p, occupancy, -1);
    }
}

} // namespace

jint updateFormationEditor() {
    GameStatics* const block = s();
    CTeam* const team = formationTeam();
    if (team == nullptr) {
        runtime::log("updateFormationEditor: no match team; the editor is left");
        return leaveUnchanged();
    }
    // Occupancy is rebuilt every frame from the players' slots, so a move made on this frame is
    // not reflected in it until the next frame.
    ByteArray* const occupancy = buildOccupancy(team);
    runtime::BoolArray* const rows = team->getRowsWithCentre();
    IntArray* const point = runtime::newIntArray(2);
    // Each placed player's home cell is recomputed from his slot on every frame, so a slot changed
    // by a move, a marker or an undo takes effect as a formation point here.
    for (jint i = 1; i < kListRows; ++i) {
        CPlayer* const p = teamPlayer(team, i);
        if (p != nullptr && validSlot(p->formationSlot)) {
            team->slotToFormationPoint(point, p->formationSlot, rows);
            p->homeCellX = (*point)[0];
            p->homeCellY = (*point)[1];
            match::noteShapeInputChange();
        }
    }
    if (CPlayer* const chosen = chosenPlayer()) {
        setZoneBounds(chosen);
    }

    // The touched arrow is cleared before the board is drawn, so a stale arrow from an earlier
    // frame cannot trigger a move.
    block->formationArrowTouched = sprites::kArrowNone;
    // The squad slots are copied into savedSetup while tacticsSnapshotTaken is 0. The comparison
    // that sets setupChanged is made against that copy.
    if (block->tacticsSnapshotTaken == 0) {
        core::managementServices().copySquadSlots(block->savedSetup);
    }
    core::ManagementServices& painters = core::managementServices();
    painters.paintScrollBar(1, 0, 0, 0, 0);
    painters.updateHintPopup(core::getText(kHint));
    block->listDragActive = 0;
    const jint mode = block->formationEditMode;
    // Choose mode (0) and move mode (1) each pass their own flag to the board drawing.
    sprites::drawFormation(0, mode == 0 ? 1 : 0, mode == 1 ? 1 : 0, 0, kBoardY);

    // The row-0 player never occupies a board slot, so free-slot markers are drawn only while
    // another row is being moved.
    if (mode == 1 && block->selectedRow != 0) {
        paintMarkers(team, occupancy, rows);
    }
    // Picking a list row by touch works only in choose mode with no question open. The pick also
    // records the frame and starts the highlight at 32.
    if (mode == 0 && block->popupActive == 0) {
        const jint row = core::informationScreenServices().listRowAtPointer(
            kListX, kListY, kListWidth, kListRowHeight, kListRowHeight, kListRows, -1, 0, 1);
        block->touchListHit = row;
        if (row >= 0) {
            block->listCursorPickTime = block->frameCount;
            block->selectedRow = row;
            block->listPickHighlight = kPickHighlight;
        }
    }

    painters.paintSquadTable(0, kListRows, 0);
    block->setupChanged = painters.squadSlotsUnchanged() ? 0 : 1;
    // Unchanged, the left key keeps nothing and has no label of its own; a label the screen before
    // left behind (an empty one hides both keys) must not stand for it.
    block->softKeyLeftLabel = block->setupChanged != 0 ? core::getText(kSaveLabel) : nullptr;
    block->softKeyRightLabel = core::getText(kBackLabel);

    // An open question or the player overlay takes the whole frame. Keys do not move anyone and
    // cannot leave the editor meanwhile.
    if (block->popupActive != 0) {
        return updateDiscardQuestion();
    }
    if (block->squadOverlayActive != 0) {
        paintPlayerProfile(block->squadOverlayKind);
        return 0;
    }

    CPlayer* const chosen = chosenPlayer();
    const bool released = block->touchReleased != 0;
    // Fire, a touch released on a list row, or a release after a marker touch switches the mode. A
    // locked player (lockFlag nonzero) cannot be switched into or out of move mode.
    const bool toggle = core::isKeyPressed(kKeyFire) || (released && block->touchListHit >= 0) ||
                        (released && block->formationSlotTouched != 0);
    if (toggle && chosen != nullptr && chosen->lockFlag == 0) {
        block->formationSlotTouched = 0;
        block->formationEditMode = 1 - block->formationEditMode;
        // An undo record, holding the row and the slot as it is now, is pushed only when entering
        // move mode with the flag armed. The flag is cleared here and re-armed by moves and marker
        // touches.
        if (block->formationEditMode == 1 && block->entryQueueEnabled == 1) {
            block->entryQueueEnabled = 0;
            IntArray* const record = runtime::newIntArray(kRecordWidth);
            (*record)[0] = block->selectedRow;
            (*record)[1] = chosenPlayer() != nullptr ? chosenPlayer()->formationSlot : -1;
            pushFormationUndo(record);
        }
    }

    if (block->formationEditMode == 0) {
        block->selectedRow = core::informationScreenServices().cycleValueByKeys(
            kKeyUp, kKeyDown, block->selectedRow, kListRows, 1);
    } else if (CPlayer* const moving = chosenPlayer()) {
        moveChosenPlayer(moving, occupancy);
    }

    // In move mode, back takes back the last recorded move or, with no history, returns to choose
    // mode; the editor stays open either way. In choose mode, back leaves at once when nothing
    // changed and otherwise asks whether to discard.
    if (core::isKeyPressed(kKeyBack)) {
        if (block->formationEditMode == 1) {
            if (block->entryQueueCount > 0) {
                undoFormationMove(kRecordWidth);
            } else {
                block->formationEditMode = 0;
            }
            return 0;
        }
        if (block->setupChanged == 0) {
            return leaveUnchanged();
        }
        block->popupActive = 1;
        block->listDragActive = 0;
        return 0;
    }
    // Saving returns 1 without restoring the snapshot, so the changed slots are kept.
    if (block->setupChanged != 0 && core::isKeyPressed(kKeyLeftSoft)) {
        block->selectedRow = 0;
        block->listDragActive = 0;
        return 1;
    }
    return 0;
}

void pushFormationUndo(IntArray* const record) {
    GameStatics* const block = s();
    IntArray* const queue = block->entryQueue;
    const jint capacity = block->entryQueueCapacity;
    const jint width = block->entryQueueWidth;
    // Nothing is pushed unless the queue holds capacity * width ints.
    if (capacity <= 0 || queue == nullptr || record == nullptr || width <= 0 ||
        queue->length < capacity * width) {
        return;
    }
    // A full history leaves k at 0: the new record takes the place of the most recent one.
    const jint k = block->entryQueueCount % capacity;
    // The k existing records move down one place and the new one goes in front. For example, with
    // capacity 3, width 2 and count 1, record 0 moves to ints 2..3, the new one fills ints 0..1,
    // and count becomes 2.
    for (jint i = k - 1; i >= 0; --i) {
        for (jint w = 0; w < width; ++w) {
            (*queue)[(i + 1) * width + w] = (*queue)[i * width + w];
        }
    }
    for (jint w = 0; w < width && w < record->length; ++w) {
        (*queue)[w] = (*record)[w];
    }
    block->entryQueueCount = std::min(block->entryQueueCount + 1, capacity);
}

void undoFormationMove(const jint width) {
    GameStatics* const block = s();
    IntArray* const queue = block->entryQueue;
    const jint count = block->entryQueueCount;
    // A width below 2 is refused because a record is read as row [0] and slot [1].
    if (count <= 0 || queue == nullptr || width <= 1 || queue->length < count * width) {
        return;
    }
    // The recorded row is selected first, so chosenPlayer() finds the player whose slot is
    // restored.
    block->selectedRow = (*queue)[0];
    if (CPlayer* const p = chosenPlayer()) {
        p->formationSlot = (*queue)[1];
        match::noteShapeInputChange();
    }
    // The remaining records shift forward and the freed last one is filled with -1. For example,
    // with count 2 and width 2, ints 2..3 move to 0..1, ints 2..3 become -1, and count becomes 1.
    for (jint i = width; i < count * width; ++i) {
        (*queue)[i - width] = (*queue)[i];
    }
    for (jint i = (count - 1) * width; i < count * width; ++i) {
        (*queue)[i] = -1;
    }
    block->formationEditMode = 0;
    block->entryQueueCount = count - 1;
}

jboolean findFreeSlotInRow(CPlayer* const player, const jint delta, const ByteArray* const occupancy) {
    if (player == nullptr || !validSlot(player->formationSlot)) {
        return 0;
    }
    // The candidate columns, as steps from the player's own: the left side of the board looks
    // right first, the centre and the right side look left first.
    static constexpr jint kLeftSideSteps[] = {1, -1, 2, -2};
    static constexpr jint kRightSideSteps[] = {-1, 1, -2, 2};
    const jint slot = player->formationSlot;
    // For slot 7 with delta 5, the column is 2 and the row is 12 / 5 = 2. Column 2 uses the
    // right-side order, so slots 11, 13, 10 and 14 are tried. For column 0, the step -1 wraps to
    // column 4.
    const jint column = slot % kColumns;
    const jint row = (slot + delta) / kColumns;
    const jint* const steps = column <= 1 ? kLeftSideSteps : kRightSideSteps;
    for (jint i = 0; i < 4; ++i) {
        const jint candidate = row * kColumns + ((column + steps[i]) % kColumns + kColumns) % kColumns;
        // A target row past the board gives slots of 25 or more, which isFree rejects, so the
        // result is false.
        if (isFree(occupancy, candidate)) {
            player->formationSlot = candidate;
            match::noteShapeInputChange();
            return 1;
        }
    }
    return 0;
}

jboolean positionViewOn() {
    return s()->positionViewShown;
}

} // namespace game::menus
