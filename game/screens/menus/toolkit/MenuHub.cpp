// The club hubs' shared steps (see MenuHub.h).
#include "game/screens/menus/toolkit/MenuHub.h"

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/resources/SavedGame.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using core::kKeyUp;
using core::kKeyDown;
// Frames between a confirm and the frame runHubChoice returns the entry.
constexpr jint kHubDelayFrames = 8;
constexpr jint kListX = 12;
constexpr jint kListWidth = 456;
// The usual row height; taller rows are centred around it: pitch 40 with row top 200 gives top 200
// - 7 - 3 = 190.
constexpr jint kTabRowHeight = 34;
constexpr jint kHintJoin = 125; // constant string
constexpr jint kHintTail = 967;
constexpr jint kPageOf = 97; // constant string
// The OK button's area, taken from the message box's one-button layout.
constexpr jint kOkButtonX = management::kBoxOneButtonX;
constexpr jint kButtonWidth = management::kBoxButtonWidth;
constexpr jint kButtonHeight = management::kBoxButtonHeight;

void paintFrameOf(sprites::ASprite* const sprite, const jint frame) {
    profile::Graphics* const g = statics()->currentGraphics;
    if (sprite != nullptr && g != nullptr) {
        sprite->paintFrame(g, frame, 0, 0, 0, 0, 0);
    }
}

// 0 when the table is missing or the index is out of range.
jint tableEntry(const runtime::IntArray* const table, const jint i) {
    return table != nullptr && table->inBounds(i) ? (*table)[i] : 0;
}

} // namespace

void paintAnimatedBackdrop() {
    GameStatics* const s = statics();
    paintFrameOf(s->backgroundSprite, 0);
    // The animation advances even on frames with no graphics, so it keeps time while nothing is
    // drawn.
    if (sprites::ASpriteInstance* const animation = s->transitionSprite) {
        if (s->currentGraphics != nullptr) {
            animation->paintAt(s->currentGraphics);
        }
        animation->update();
    }
}

void paintPanelBackdrop(const jint panelFrame) {
    GameStatics* const s = statics();
    paintFrameOf(s->backgroundSprite, 0);
    paintFrameOf(s->interfaceSprite, panelFrame);
}

// Nothing happens when there is no transition sprite.
void startBackdropAnimation(const jint animation) {
    if (sprites::ASpriteInstance* const transition = statics()->transitionSprite) {
        transition->setAnim(animation, 1);
    }
}

void paintHubList(const jint firstText, const jint count, runtime::IntArray* const marks) {
    core::managementServices().paintTabList(firstText, count, -1, buildEntryMask(marks));
}

void paintHubHint(const jint text) {
    runtime::String* const tail = core::getText(kHintTail);
    // A negative text shows the tail alone; any other is shown as that text, the joining string
    // and the tail.
    core::managementServices().updateHintPopup(
        text < 0 ? tail : joinTexts({core::getText(text), runtime::getConstantString(kHintJoin), tail}));
}

jint runHubChoice(const jint count, const jint layout, const jint confirmMask, runtime::IntArray* const marks,
                  const bool cursorKeys) {
    GameStatics* const s = statics();
    // hubDelay is -1 when idle, counts down from 8 after a confirm and returns the entry on the
    // frame it reaches 0.
    if (s->hubDelay > 0) {
        --s->hubDelay;
    }
    core::InformationScreenServices& input = core::informationScreenServices();
    if (cursorKeys) {
        // The cursor keys cycle menuSelection within 0..count - 1.
        s->menuSelection = input.cycleValueByKeys(kKeyUp, kKeyDown, s->menuSelection, count, 1);
    }
    const jint h = tableEntry(s->listRowPitches, layout);
    const jint top = -7 - (h - kTabRowHeight) / 2 + tableEntry(s->listRowTops, layout);
    s->touchListHit = input.listRowAtPointerSimple(kListX, top, kListWidth, h, h, count, 1);
    // A touch on a row overrides the key selection.
    if (s->touchListHit >= 0) {
        s->menuSelection = s->touchListHit;
    }
    if (core::isKeyPressed(confirmMask) || (s->touchListHit >= 0 && s->touchReleased != 0)) {
        // A confirm during the countdown does not restart it; only an idle (-1) or finished (0)
        // delay is set to 8.
        if (s->hubDelay < 1) {
            s->hubDelay = kHubDelayFrames;
        }
        return kNoHubAction;
    }
    if (s->hubDelay != 0) {
        return kNoHubAction;
    }
    // Back to idle, so the entry is returned once per confirm.
    s->hubDelay = -1;
    const jint entry = s->menuSelection;
    // A negative selection is still returned, but hubChosenEntry keeps the last real entry.
    if (entry >= 0) {
        s->hubChosenEntry = entry;
    }
    // The chosen entry's mark is cleared, so the list stops marking it.
    if (marks != nullptr && marks->inBounds(s->hubChosenEntry)) {
        (*marks)[s->hubChosenEntry] = 0;
    }
    return entry;
}

void drawMenuText(runtime::String* const value, const jint x, const jint y, const jint anchor) {
    if (value != nullptr) {
        sprites::drawFontLine(value, 0, value->length(), x, y, anchor, 0, 0);
    }
}

runtime::String* pageLabel(const jint page, const jint pages) {
    // The page is counted from 0: page 0 of 3 joins "1", the constant text and "3".
    return joinTexts({runtime::String::valueOfInt(page + 1), runtime::getConstantString(kPageOf),
                      runtime::String::valueOfInt(pages)});
}

// Returns true on every frame the notice is showing, the closing frame included, so the caller
// skips its own frame then.
bool showSaveProblem() {
    GameStatics* const s = statics();
    if (s->saveProblem == resources::kSaveProblemNone) {
        return false;
    }
    if (oneButtonNoticeWith(runtime::newStringFromCString(resources::saveProblemText(s->saveProblem).c_str()),
                            core::kKeyFire)) {
        s->saveProblem = resources::kSaveProblemNone;
    }
    return true;
}

bool oneButtonNoticeWith(runtime::String* const text, const jint closeMask) {
    GameStatics* const s = statics();
    if (text != nullptr) {
        // The box is painted only when there is text; closing still works without it.
        core::managementServices().paintMessageBoxSimple(text, -1, 1, 1);
    }
    if (core::isKeyPressed(closeMask)) {
        return true;
    }
    // A release closes the notice only inside the OK button, whose top is touchListRow.
    return s->touchReleased != 0 &&
           info::pointerInRectWithSound(kOkButtonX, s->touchListRow, kButtonWidth, kButtonHeight);
}

} // namespace game::menus
