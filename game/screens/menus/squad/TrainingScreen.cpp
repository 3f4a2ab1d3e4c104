// The training screen (see TrainingScreen.h).
#include "game/screens/menus/squad/TrainingScreen.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/screens/menus/squad/SquadSettings.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using core::kKeyBack;
using core::kKeyDown;
using core::kKeyFire;
using core::kKeyLeft;
using core::kKeyLeftSoft;
using core::kKeyRight;
using core::kKeyUp;
using runtime::ByteArray;
using runtime::jbyte;
using runtime::String;

// Menu state set when the back key leaves the screen with nothing left to save; with unsaved
// changes the reset dialog opens instead.
constexpr jint kStaffHub = 520;
// Rows on one page: members rowOffset through rowOffset + 4 are drawn.
constexpr jint kRowsShown = 5;
// Vertical step between rows, shared by the name, value, choices, touch band, cursor and marker,
// so all of a row's parts move together.
constexpr jint kRowPitch = 86;
// Training choice slots per member, shown as columns 2..4 of trainingColumn (0 is the name, 1 the
// value).
constexpr jint kChoices = 3;
constexpr jint kTypes = 11;    // training types 0..10
constexpr jint kNoChoice = 11; // the "none" choice and the offered-list's last entry
// Staff-sprite frame drawn in place of a choice slot that trainingChoicesOpen does not open yet.
constexpr jint kLockedFrame = 12;
constexpr jint kOfferedCount = 12; // gridLockFlags[12]: how many types are offered
// Size of gridLockFlags: 11 type flags, the none entry at 11 and the offered count at 12.
constexpr jint kChoiceListBytes = 13;
// A member's value cycles through 0..8.
constexpr jint kValues = 9;

// Key masks passed to cycleValueByKeys to step the selected member's value down and up.
constexpr jint kValueDown = 128;
constexpr jint kValueUp = 2;

// Texts.
constexpr jint kNameHeader = 23;
constexpr jint kValueHeader = 859;
constexpr jint kChoiceHeader = 858;
// Value v is shown as text 821 + v (value 3 shows text 824); a negative value shows kNoValueText
// instead.
constexpr jint kFirstValueText = 821;
constexpr jint kNoValueText = 830;
constexpr jint kSaveLabel = 362;
constexpr jint kBackLabel = 171;
constexpr jint kHint = 991;

// Drawing.
constexpr jint kLeft = 1;
constexpr jint kCentred = 2;
// The column headings stand under the header's line, the rows under them; the header's title line
// above holds the page's name.
constexpr jint kHeaderY = 98;
// The value heading's x equals kValueX, so the heading stands over its column.
constexpr jint kNameHeaderX = 112;
constexpr jint kValueHeaderX = 232;
constexpr jint kChoiceHeaderX = 366;
// Row r's touch band is the open interval of y from 114 + 86r to 198 + 86r; for r = 2 that is
// 286..370.
constexpr jint kBandTop = 114;
constexpr jint kBandHeight = 84;
constexpr jint kNameX = 30;
constexpr jint kNameY = 126;
// Names longer than 12 characters are cut to 12, or scroll as a marquee when selected.
constexpr jint kNameLength = 12;
// Frames after listCursorPickTime before a long selected name starts to scroll; scrolling needs
// more than 5.
constexpr jint kMarqueeDelay = 5;
constexpr jint kMarqueeWidth = 94;
constexpr jint kMarqueeHeight = 30;
constexpr jint kValueX = 232;
constexpr jint kValueY = 140;
// The marker for choice column c is drawn at x = 60c + 161: column 2 at 281, 3 at 341, 4 at 401.
constexpr jint kColumnMarkerFrame = 14;
constexpr jint kColumnMarkerX = 161;
constexpr jint kColumnMarkerY = 110;
// Choice slot k is drawn at x = 282 + 60k, one kChoicePitch apart.
constexpr jint kChoiceX = 282;
constexpr jint kChoiceY = 112;
constexpr jint kChoicePitch = 60;
constexpr jint kBackdropFrame = 0;
constexpr jint kPanelFrame = 19;
// How far the panel frame is drawn lower in the states paintBackdrop lists.
constexpr jint kPanelDropY = 60;
constexpr jint kCursorFrame = 24;
constexpr jint kHeaderFrame = 18;

// Touch areas: the row band, its name part, the value column and the page keys.
constexpr jint kRowLeft = 13;
constexpr jint kRowRight = 467;
constexpr jint kNameAreaX = 12;
constexpr jint kNameAreaWidth = 186;
constexpr jint kValueLeft = 199;
constexpr jint kValueRight = 281;
// The two page keys are 80 by 80 squares at x 200: down at y 540, up at y 28; a release inside one
// acts like the arrow key.
constexpr jint kPageKeyX = 200;
constexpr jint kDownKeyY = 540;
constexpr jint kUpKeyY = 28;
constexpr jint kPageKeySize = 80;

GameStatics* s() {
    return statics();
}

// Members on the screen: the first entry of matchSquadCount clamped to 0..30, or 0 when the array
// is missing or empty.
jint memberCount() {
    const runtime::IntArray* const counts = s()->matchSquadCount;
    return counts != nullptr && counts->length > 0 ? std::clamp((*counts)[0], 0, 30) : 0;
}

// The member's row of training choices from slotSettings, or null when the member is out of range.
ByteArray* choicesOf(const jint member) {
    const runtime::ObjectArray* const rows = s()->slotSettings;
    return rows != nullptr && rows->inBounds(member) ? static_cast<ByteArray*>((*rows)[member]) : nullptr;
}

// Missing rows or slots read as kNoChoice, so they look like a "none" choice everywhere.
jint choiceOf(const jint member, const jint k) {
    const ByteArray* const row = choicesOf(member);
    return row != nullptr && row->inBounds(k) ? (*row)[k] : kNoChoice;
}

// A missing value reads as 0; a stored negative value is passed through and drawn as kNoValueText.
jint valueOf(const jint member) {
    const runtime::ShortArray* const values = s()->squadPlayerValues;
    return values != nullptr && values->inBounds(member) ? (*values)[member] : 0;
}

// While any of these panels is open, touches on the rows are ignored and the list keys are not
// read.
bool anyPanelOpen() {
    const GameStatics* const block = s();
    return block->trainingChoicePopup != 0 || block->profilePanelOpen != 0 || block->trainingInfoOpen != 0;
}

// Skipped when the sprite or the graphics is missing, so painting never needs a null check at the
// call.
void paintFrame(sprites::ASprite* const sprite, const jint frame, const jint x, const jint y) {
    if (sprite != nullptr && s()->currentGraphics != nullptr) {
        sprite->paintFrame(s()->currentGraphics, frame, x, y, 0, 0, 0);
    }
}

void drawText(String* const text, const jint x, const jint y, const jint anchor, const bool highlighted) {
    if (text != nullptr && s()->currentGraphics != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, anchor, 0, highlighted ? 1 : 0);
    }
}

// Names come from the first entry of matchPlayerNames; a missing name leaves the row's name blank.
String* nameOf(const jint member) {
    const runtime::ObjectArray* const sides = s()->matchPlayerNames;
    const auto* const names =
        sides != nullptr && sides->length > 0 ? static_cast<runtime::ObjectArray*>((*sides)[0]) : nullptr;
    return names != nullptr && names->inBounds(member) ? static_cast<String*>((*names)[member]) : nullptr;
}

// A long selected name scrolls once the delay has passed; any other long name, including the
// selected one before the delay, shows its first 12 characters; short names are drawn whole.
void drawName(const jint member, const jint row, const bool highlighted) {
    GameStatics* const block = s();
    String* const name = nameOf(member);
    if (name == nullptr) {
        return;
    }
    const jint y = kNameY + kRowPitch * row;
    const bool selectedLong = member == block->selectedRow && name->length() > kNameLength;
    // A name picked at frame 100 starts to scroll from frame 106.
    const bool scrolls = selectedLong && block->frameCount - block->listCursorPickTime > kMarqueeDelay;
    if (selectedLong && !scrolls) {
        // The name the cursor just picked starts its marquee from its first letter.
        block->tickerPosition[0] = sprites::kTickerUnplaced;
    }
    if (scrolls) {
        sprites::drawTicker(name, kNameX, y, kMarqueeWidth, kMarqueeHeight, highlighted ? 1 : 0, 0, 1);
        return;
    }
    if (name->length() > kNameLength && block->currentGraphics != nullptr) {
        sprites::drawFontLine(name, 0, kNameLength, kNameX, y, kLeft, 0, highlighted ? 1 : 0);
        return;
    }
    drawText(name, kNameX, y, kLeft, highlighted);
}

// The rows of the page: drawing, and the touch that picks a member and a column.
void paintRows(const jint count) {
    GameStatics* const block = s();
    jint tx = 0;
    jint ty = 0;
    // A touch is read only with no panel or reset dialog open and touchRepeatCounter at 0, and
    // only once for all rows, so every row tests the same point.
    const bool touchTaken = !anyPanelOpen() && block->resetDialogOpen == 0 && block->touchRepeatCounter == 0 &&
                            core::touchPoint(tx, ty);
    for (jint r = 0; r < kRowsShown; ++r) {
        // Rows past the last member are skipped: with 3 members, rows 3 and 4 stay empty.
        const jint m = block->rowOffset + r;
        if (m < 0 || m >= count) {
            continue;
        }
        const jint top = kBandTop + kRowPitch * r;
        const bool inBand = touchTaken && ty > top && ty < top + kBandHeight;
        // A touch anywhere across the band selects the member; only a release on the name part
        // also moves to column 0 and marks it for opening.
        if (inBand && tx >= kRowLeft && tx <= kRowRight) {
            block->selectedRow = m;
            if (core::pointerInRect(kNameAreaX, top, kNameAreaWidth, kBandHeight) &&
                block->touchReleased != 0) {
                block->trainingColumn = 0;
                block->trainingColumnTouched = 1;
            }
        }
        const bool selected = m == block->selectedRow;
        drawName(m, r, selected && block->trainingColumn == 0);
        if (selected && block->trainingColumn == 1) {
            if (sprites::ASpriteInstance* const marker = block->trainingMarker) {
                // The marker is placed by its page row only, relative to its own origin.
                marker->y = (block->selectedRow - block->rowOffset) * kRowPitch;
                if (block->currentGraphics != nullptr) {
                    marker->paintAt(block->currentGraphics);
                }
                marker->update();
            }
        }
        // This test comes after the name is drawn, so the name's highlight follows the column set
        // this frame only from the next frame on.
        if (inBand && tx >= kValueLeft && tx <= kValueRight) {
            block->trainingColumn = 1;
            block->trainingColumnTouched = 1;
        }
        const jint value = valueOf(m);
        drawText(core::getText(value < 0 ? kNoValueText : kFirstValueText + value), kValueX,
                 kValueY + kRowPitch * r, kCentred, selected && block->trainingColumn == 1);
        if (selected && block->trainingColumn >= 2) {
            paintFrame(block->staffSprite, kColumnMarkerFrame,
                       block->trainingColumn * kChoicePitch + kColumnMarkerX, kColumnMarkerY + kRowPitch * r);
        }
        for (jint k = 0; k < kChoices; ++k) {
            // Slot k is open when k <= trainingChoicesOpen: at 0 only the first slot opens, at 2
            // all three, and below 0 none.
            const bool open = k <= block->trainingChoicesOpen;
            paintFrame(block->staffSprite, open ? choiceOf(m, k) : kLockedFrame, kChoiceX + kChoicePitch * k,
                       kChoiceY + kRowPitch * r);
            const jint left = kChoiceX + 1 + kChoicePitch * k;
            // The touch area is the slot's inner width, excluding its edge pixels: for k = 0 the
            // open interval of x 283..341.
            if (open && inBand && tx > left && tx < left + kChoicePitch - 2) {
                block->trainingColumn = k + 2;
                block->trainingColumnTouched = 1;
            }
        }
    }
}

void paintBackdrop() {
    GameStatics* const block = s();
    paintFrame(block->backgroundSprite, kBackdropFrame, 0, 0);
    const jint state = block->menuState;
    // The panel drops for these menu states only; this screen's own state is not among them, so
    // here it draws at y 0.
    const bool dropped = state == 0x800001 || state == 0x800002 || state == 260 || state == 261 ||
                         state == 515 || state == 516;
    paintFrame(block->interfaceSprite, kPanelFrame, 0, dropped ? kPanelDropY : 0);
    // The cursor frame is offset by the selected member's page row; with no selection it is not
    // drawn.
    if (block->selectedRow >= 0) {
        paintFrame(block->interfaceSprite, kCursorFrame, 0,
                   (block->selectedRow - block->rowOffset) * kRowPitch);
    }
    paintFrame(block->interfaceSprite, kHeaderFrame, 0, 0);
    drawText(core::getText(kNameHeader), kNameHeaderX, kHeaderY, kCentred, false);
    drawText(core::getText(kValueHeader), kValueHeaderX, kHeaderY, kCentred, false);
    drawText(core::getText(kChoiceHeader), kChoiceHeaderX, kHeaderY, kCentred, false);
}

// The first row moves with the cursor; with fewer than five members every member is on the first
// page, so the first row stays 0.
jint lastFirstRow(const jint count) {
    // First row of the last page, for example 7 for 12 members and 0 for 3.
    return std::max(count - kRowsShown, 0);
}

void moveDown(const jint count) {
    GameStatics* const block = s();
    // The page scrolls only when the cursor leaves its bottom row, wrapping to the first page past
    // the last: 7 members, rowOffset 2, selected 6 give rowOffset 0 and selected 0.
    if (block->selectedRow == block->rowOffset + kRowsShown - 1) {
        block->rowOffset = block->rowOffset >= lastFirstRow(count) ? 0 : block->rowOffset + 1;
    }
    if (count > 0) {
        // With no members the selection is left as it is.
        block->selectedRow = (block->selectedRow + 1) % count;
    }
    block->redrawAll = 1;
}

void moveUp(const jint count) {
    GameStatics* const block = s();
    // With no selection on the first page the selection starts at 0, so this press wraps the
    // cursor to the last member.
    if (block->selectedRow < 0 && block->rowOffset == 0) {
        block->selectedRow = 0;
    }
    if (block->selectedRow == block->rowOffset) {
        // Up from the top row scrolls one row back, or wraps to the last page: 7 members,
        // rowOffset 0, selected 0 give rowOffset 2 and selected 6.
        block->rowOffset = block->rowOffset == 0 ? lastFirstRow(count) : std::max(block->rowOffset - 1, 0);
    }
    if (count != 0) {
        block->selectedRow = (block->selectedRow - 1 + count) % count;
    }
    block->redrawAll = 1;
}

void openColumn() {
    GameStatics* const block = s();
    // Cleared first, so the same touch release does not open the panel again.
    block->trainingColumnTouched = 0;
    switch (block->trainingColumn) {
    case 0:
        block->profilePanelOpen = 1;
        break;
    case 1:
        block->trainingInfoOpen = 1;
        break;
    default:
        block->trainingChoicePopup = 1;
        // The choice popup remembers its member and gets a fresh list of the types that column may
        // take.
        block->trainingPopupMember = block->selectedRow;
        buildTrainingChoiceList(block->selectedRow);
        break;
    }
}

void handleInput(const jint count) {
    GameStatics* const block = s();
    const bool released = block->touchReleased != 0;
    // Only the first matching branch runs, so each frame takes at most one action.
    if (core::isKeyPressed(kKeyFire) || (block->trainingColumnTouched != 0 && released)) {
        openColumn();
    } else if (core::isKeyPressed(kKeyRight)) {
        // Right reaches column c + 1 only when c - 2 < trainingChoicesOpen: with
        // trainingChoicesOpen 0, column 1 moves to 2 but column 2 stays.
        if (block->trainingColumn < 4 && block->trainingColumn - 2 < block->trainingChoicesOpen) {
            ++block->trainingColumn;
        }
    } else if (core::isKeyPressed(kKeyLeft)) {
        if (block->trainingColumn > 0) {
            --block->trainingColumn;
        }
    } else if (core::isKeyPressed(kKeyDown) ||
               (released && core::pointerInRect(kPageKeyX, kDownKeyY, kPageKeySize, kPageKeySize))) {
        moveDown(count);
    } else if (core::isKeyPressed(kKeyUp) ||
               (released && core::pointerInRect(kPageKeyX, kUpKeyY, kPageKeySize, kPageKeySize))) {
        moveUp(count);
    }
}

} // namespace

void updateMenu65536() {
    GameStatics* const block = s();
    // Save is offered while there is a change to save and no panel takes the keys (a panel's left
    // soft key does nothing: no label over it).
    if (block->setupChanged != 0 && !anyPanelOpen()) {
        block->softKeyLeftLabel = core::getText(kSaveLabel);
    } else {
        block->softKeyLeftLabel = runtime::getConstantString(1);
    }
    block->softKeyRightLabel = core::getText(kBackLabel);
    updateTrainingScreen();
    // updateTrainingScreen returns before its own key handling while a panel is open, so back is
    // handled here and closes all three panels.
    if (anyPanelOpen()) {
        if (core::isKeyPressed(kKeyBack)) {
            block->trainingChoicePopup = 0;
            block->profilePanelOpen = 0;
            block->trainingInfoOpen = 0;
        }
        return;
    }
    // Saving clears setupChanged, so a later back leaves the screen without the reset dialog.
    if (core::isKeyPressed(kKeyLeftSoft)) {
        block->trainingChoicePopupC = 0;
        block->trainingChoicePopup = 0;
        block->trainingChoicePopupB = 0;
        saveSquadSettings();
        block->setupChanged = 0;
    } else if (core::isKeyPressed(kKeyBack)) {
        // Dropping the marker makes the next visit build a new one.
        block->trainingMarker = nullptr;
    }
}

void updateTrainingScreen() {
    GameStatics* const block = s();
    // The marker is built on first use; lastFrame is the first animation's frame count minus 1, or
    // -1 when the sprite has no animation.
    if (block->trainingMarker == nullptr) {
        sprites::ASpriteInstance* const marker =
            runtime::newObject<sprites::ASpriteInstance>(block->interfaceSprite.get(), 0, 0);
        block->trainingMarker = marker;
        sprites::ASprite* const sprite = marker->sprite;
        marker->lastFrame = sprite != nullptr && sprite->animationCount() > 0
                                ? ((*sprite->animFrameCount)[0] & 0xFF) - 1
                                : -1;
    }
    // Read once per frame, so the drawing and the keys use the same member count.
    const jint count = memberCount();
    paintBackdrop();
    paintRows(count);

    core::ManagementServices& painters = core::managementServices();
    // The panels are checked in this priority order, and each returns before the list's keys are
    // read.
    if (block->trainingInfoOpen != 0) {
        const jint before = valueOf(block->selectedRow);
        painters.paintScrollText();
        // The choice the grid confirmed (fire or a touch) is a change of the screen, saved and
        // asked about as the others are: left unmarked, leaving the screen dropped it.
        if (valueOf(block->selectedRow) != before) {
            block->setupChanged = 1;
        }
        // The value panel's painter never closes it: a confirmation does.
        if (core::isKeyPressed(kKeyFire)) {
            block->trainingInfoOpen = 0;
        }
        return;
    }
    if (block->trainingChoicePopup != 0) {
        painters.paintFramedPanel();
        return;
    }
    if (block->profilePanelOpen != 0) {
        painters.paintProfilePanel(block->selectedRow);
        return;
    }
    // The hint popup is updated every frame; while the reset dialog is showing, it takes the frame
    // and the list ignores its keys.
    painters.updateHintPopup(core::getText(kHint));
    if (core::informationScreenServices().updateResetDialog()) {
        return;
    }
    handleInput(count);
    // The selected member's value is cycled by key every frame within 0..8 and stored back through
    // i2s into the short array.
    if (block->selectedRow >= 0 && block->selectedRow < count && block->squadPlayerValues != nullptr &&
        block->squadPlayerValues->inBounds(block->selectedRow)) {
        const jint value = valueOf(block->selectedRow);
        (*block->squadPlayerValues)[block->selectedRow] = runtime::i2s(
            core::informationScreenServices().cycleValueByKeys(kValueDown, kValueUp, value, kValues, 1));
    }
    if (core::isKeyPressed(kKeyBack)) {
        if (block->setupChanged == 0) {
            block->trainingColumn = 0;
            block->rowOffset = 0;
            block->selectedRow = 0;
            // The hub draws its own labels, not this screen's.
            block->softKeyLeftLabel = nullptr;
            block->softKeyRightLabel = nullptr;
            core::menuStateServices().setMenuState(kStaffHub);
        } else {
            block->resetDialogOpen = 1;
        }
    }
}

void buildTrainingChoiceList(const jint member) {
    GameStatics* const block = s();
    if (block->gridLockFlags == nullptr) {
        block->gridLockFlags = runtime::newByteArray(kChoiceListBytes);
    }
    ByteArray* const list = block->gridLockFlags;
    const ByteArray* const flags = block->selectionTable;
    // Meant to be called with trainingChoiceColumn 2..4, giving the slot 0..2 whose popup is open.
    const jint column = block->trainingColumn - 2;
    jint offered = 0;
    block->gridCursor = kNoChoice;
    // Example: choices [3, 5, 11], column 1, types 3, 5 and 7 enabled: 3 is held by another slot
    // (-1), 5 is the column's own (1), 7 is free (1); offered 2 and gridCursor 5.
    for (jint type = 0; type < kTypes; ++type) {
        const bool available = flags != nullptr && flags->inBounds(type) && (*flags)[type] == 1;
        bool chosen = false;
        for (jint k = 0; k < kChoices; ++k) {
            // The scan covers all three slots, the open one included; the second test of offer
            // keeps the open slot's own type offered.
            chosen = chosen || choiceOf(member, k) == type;
        }
        const bool offer = available && (!chosen || choiceOf(member, column) == type);
        (*list)[type] = static_cast<jbyte>(offer ? 1 : -1);
        if (offer) {
            if (offered == 0) {
                block->gridCursor = type;
            }
            ++offered;
        }
    }
    (*list)[kNoChoice] = 1;
    (*list)[kOfferedCount] = static_cast<jbyte>(offered);
}

} // namespace game::menus
