// Menu-state switching (see MenuStates.h).
#include "game/framework/MenuStates.h"

#include <cstdint>
#include <initializer_list>

#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/Sound.h"
#include "game/core/TopStates.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/framework/FrameRoutines.h"
#include "game/framework/MenuEntry.h"
#include "game/screens/management/frame/MessageBox.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteText.h"
#include "profile/Graphics.h"
#include "runtime/Exceptions.h"
#include "runtime/Hashtable.h"
#include "runtime/NumberWrappers.h"
#include "runtime/ObjectManager.h"
#include "runtime/Service.h"
#include "runtime/System.h"

namespace game::framework {

using namespace game::sprites;
using namespace game::core;

namespace {

// The clip is reset to the whole 480 by 800 screen before each frame's handler runs, so a clip
// left by the previous frame does not cut off this one.
constexpr jint kScreenWidth = 480;
constexpr jint kScreenHeight = 800;

// The low five bits of a menu state hold the sub-screen and the rest hold the family. For example,
// 0x100016 is family 0x100000 and sub-screen 22.
constexpr jint kSubScreenBits = 31;

// The menu families and their handlers. Families 0x40000 and 0x200000 have none: their states
// draw only the common parts.
struct Family {
    // The family part of a state; it must match exactly, with no sub-screen bits.
    jint bit;
    // Runs on the shared MenuServices instance once per frame while a state of this family is
    // current.
    void (MenuServices::*handler)();
};
// Searched in order by runFamilyHandler. A family that is not listed runs no handler, and
// updateMenu still draws its header and soft keys.
constexpr Family kFamilies[] = {
    {0x20, &MenuServices::updateMainMenu},        {0x40, &MenuServices::updateNewGameMenu},
    {0x80, &MenuServices::updateMenu128},         {0x100, &MenuServices::updateMenu256},
    {0x200, &MenuServices::updateMenu512},        {0x400, &MenuServices::updateMenu1024},
    {0x800, &MenuServices::updateMenu2048},       {0x1000, &MenuServices::updateMenu4096},
    {0x2000, &MenuServices::updateMenu8192},      {0x4000, &MenuServices::updateMenu16384},
    {0x10000, &MenuServices::updateMenu65536},    {0x20000, &MenuServices::updateMenu131072},
    {0x80000, &MenuServices::updateMenu524288},   {0x100000, &MenuServices::updateSquadMenu},
    {0x400000, &MenuServices::updateMenu4194304}, {0x800000, &MenuServices::updateMatchDayMenu},
};
// The family bits the frame-index step looks at: 5 below 0x100, 8 below 0x10000, 16 above.
constexpr std::uint32_t kFirstMiddleFamily = 0x100;
constexpr std::uint32_t kFirstHighFamily = 0x10000;
// For example, 0x80 is below 0x100 and gets width 5, 0x2000 gets 8, and 0x20000 gets 16.
constexpr jint kLowWidth = 5;
constexpr jint kMiddleWidth = 8;
constexpr jint kHighWidth = 16;

// Menu states with a part in the entry work.
using namespace menu_state;
constexpr jint kFirstTitleScreen = 38; // the title sprite stays while the main menu goes to 38..64
constexpr jint kLastTitleScreen = 64;
// Entering either of these states calls clearKeys.
constexpr jint kKeysClearedA = 34;
constexpr jint kKeysClearedB = 0x40C;
// Sub-screen 6 of the squad family is never recorded as previousMenuState. It keeps selectedRow
// and is the only source from which the page split into sub-screen 10 happens.
constexpr jint kSquadSubScreen6 = 0x100006;
constexpr jint kSquadSubScreen9 = 0x100009;
constexpr jint kSquadSubScreen10 = 0x10000A;
constexpr jint kSquadSubScreen22 = 0x100016;
constexpr jint kFamily131072Screen0 = 0x20000;
constexpr jint kFamily131072Screen2 = 0x20002;
// Families that repaint fully on every frame, so they do not ask for it.
constexpr jint kTeamFamily = 0x100;
// Together with kTeamFamily and kMatchDayFamily, these are left out of the forced menuRepaint in
// updateMenu.
constexpr jint kStaffFamily = 0x200;
constexpr jint kMatchDayFamily = 0x800000;
// The family whose entry plays sound 20.
constexpr jint kHubFamily = 0x100;

// Entry sounds.
constexpr jint kInboxFromHomeSound = 19;
// The home sound plays on every entry to kHome.
constexpr jint kHomeSound = 17;
constexpr jint kHubSound = 20;

// Restored selections: at most 9 on the home screen; pages of 13 rows in the squad lists.
constexpr jint kHomeSelectionCap = 9;
// Worked example: a selectedRow of 30 becomes rowScroll 26 (2 times 13) and menuSelection 4.
constexpr jint kRowsPerPage = 13;
constexpr jint kHomeDefaultSelection = 1;
// Written to historyPending after every switch. A screen that wants its selection kept without a
// select must set historyPending back to 0 before it is left.
constexpr jint kNoHistory = -1;

// Clears the sub-screen bits, so every sub-screen of a family compares equal.
jint familyOf(const jint state) {
    return state & ~kSubScreenBits;
}

// The width grows with the family's magnitude. The thresholds compare the family as unsigned, so a
// negative family falls into the 16 band.
jint frameIndexOf(const jint family) {
    const auto bits = static_cast<std::uint32_t>(family);
    const jint width = bits < kFirstMiddleFamily ? kLowWidth
                       : bits < kFirstHighFamily ? kMiddleWidth
                                                 : kHighWidth;
    return familyIndex(family, width);
}

// Does nothing when no table entry matches the family.
void runFamilyHandler(const jint family) {
    for (const Family& candidate : kFamilies) {
        if (candidate.bit == family) {
            (menuServices().*candidate.handler)();
            return;
        }
    }
}

// A null list is skipped, so callers need not check for it.
void fill(runtime::ShortArray* list, const runtime::jshort value) {
    if (list == nullptr) {
        return;
    }
    for (jint i = 0; i < list->length; ++i) {
        (*list)[i] = value;
    }
}

// Remembers the selection of the screen being left in menuHistory, when it was left with select
// (a key or a touch released on a list row) or a screen asked for it.
void rememberSelection(GameStatics* block) {
    // A touch counts as select only if it hit a list row (touchListHit above 0) and was released.
    const bool select = block->leftSoftKeyTaken || (block->touchListHit > 0 && block->touchReleased);
    if (select || block->historyPending == 0) {
        if (runtime::java_util_Hashtable* history = block->menuHistory) {
            auto* key = runtime::newObject<runtime::java_lang_Integer>(block->menuState);
            auto* value = runtime::newObject<runtime::java_lang_Integer>(block->menuSelection);
            history->put(key, value);
        }
        // The left soft key flag is consumed only when something was stored. If historyPending is
        // neither 0 nor set by a select, the flag survives into the next screen.
        block->leftSoftKeyTaken = 0;
    }
    // Reset on every path, storing or not.
    block->historyPending = kNoHistory;
}

// The selection remembered for state, or -1 when there is none.
jint rememberedSelection(GameStatics* block, const jint state) {
    runtime::java_util_Hashtable* history = block->menuHistory;
    if (history == nullptr) {
        return -1;
    }
    // Looks up by a fresh Integer key holding the state. A missing entry or a non-Integer value
    // both give -1.
    runtime::Object* found = history->findValue(runtime::newObject<runtime::java_lang_Integer>(state));
    if (found == nullptr || found->classId != runtime::kInteger) {
        return -1;
    }
    return static_cast<runtime::java_lang_Integer*>(found)->value;
}

void playEntrySound(GameStatics* block, const jint state) {
    // Inbox and messages reset their touch scroll and list markers on entry, whatever the previous
    // screen was. Sound 19 plays only when coming from home.
    if (state == kInbox || state == kMessages) {
        block->touchScroll = 0;
        block->listMarkers[0] = -1;
        block->listMarkers[1] = -1;
        block->listFlags[0] = 1;
        block->listFlags[1] = 1;
        block->listBusy = 0;
        if (block->previousMenuState == kHome) {
            playSound(kInboxFromHomeSound);
        }
        return;
    }
    if (state == kHome) {
        playSound(kHomeSound);
        return;
    }
    // Sound 20 plays only when crossing into the hub family from another family, and not for
    // kResultPages. Moving between sub-screens of 0x100 is silent.
    if (familyOf(state) != familyOf(block->menuState) && state != kResultPages &&
        familyOf(state) == kHubFamily) {
        playSound(kHubSound);
    }
}

// Entered with back: the selection left there with select, if any. From the squad list's
// sub-screen 6 into 10, the kept selectedRow is split into a page and a row on it.
void restoreSelection(GameStatics* block, const jint state) {
    // Home defaults to entry 1 and every other screen to entry 0.
    const jint fallback = state == kHome ? kHomeDefaultSelection : 0;
    // Only a back (the right soft key) restores a selection, and the flag is consumed here. Any
    // other entry starts at the fallback.
    if (!block->rightSoftKeyTaken) {
        block->menuSelection = fallback;
        return;
    }
    block->rightSoftKeyTaken = 0;
    const jint remembered = rememberedSelection(block, state);
    if (remembered < 0) {
        block->menuSelection = fallback;
        return;
    }
    block->menuSelection = remembered;
    // For example, a remembered 0 becomes 1, 12 becomes 9, and 5 stays 5.
    if (state == kHome) {
        // The home screen has no entry 0: a selection cleared while it was being left (the day
        // closed from the home screen resets the list selection) comes back as the default.
        block->menuSelection = remembered < kHomeDefaultSelection ? kHomeDefaultSelection
                               : remembered > kHomeSelectionCap  ? kHomeSelectionCap
                                                                 : remembered;
    }
    // At this point menuStateBefore is the state being left, because setMenuState writes it just
    // before calling this.
    if (block->menuStateBefore == kSquadSubScreen6 && state == kSquadSubScreen10) {
        block->rowScroll = runtime::idiv(block->selectedRow, kRowsPerPage) * kRowsPerPage;
        block->menuSelection = runtime::irem(block->selectedRow, kRowsPerPage);
    }
}

// Resets the per-screen flags after the new state is set. menuSelection is left alone, so what
// restoreSelection chose stands.
void resetScreenFlags(GameStatics* block, const jint state) {
    block->secondSelection = 0;
    block->menuRepaint = 1;
    block->redrawAll = 1;
    block->scrollMarker = -1;
    block->listScrollFlags[0] = 0;
    block->listScrollFlags[1] = 0;
    block->popupFlags[0] = 0;
    block->popupFlags[1] = 0;
    block->dialogCounter = 0;
    block->framesInState = 0;
    block->subScreenMode = 0;
    if (runtime::BoolArray* overlays = block->overlayFlags) {
        for (jint i = 0; i < 2 && i < overlays->length; ++i) {
            (*overlays)[i] = 0;
        }
    }
    // previousMenuState is the screen left, except when that was sub-screen 6. rowScroll survives
    // coming from sub-screens 4 or 10 and entering 9 or 10, which keeps the page split that
    // restoreSelection made for 10.
    if (!isOneOf(block->previousMenuState, {kSquadSubScreen4, kSquadSubScreen10}) &&
        !isOneOf(state, {kSquadSubScreen9, kSquadSubScreen10})) {
        block->rowScroll = 0;
    }
    block->listMode = 0;
    block->listBusy = 0;
    block->digitKeysMode = 0;
    block->digitKeysCompanion = 0;
    block->keyEntryValue = 0;
    block->keyEntryFlag = 1;
    block->replayCounter = 0;
    if (state == kMessages || state == kInbox) {
        block->inboxScreenCounter = 0;
    }
}

} // namespace

// Runs one menu frame in this order: clip, family handler, header and soft keys for the state
// current after the handler, then the redraw decision.
void updateMenu() {
    GameStatics* block = statics();
    if (profile::Graphics* g = block->currentGraphics) {
        g->setClip(0, 0, kScreenWidth, kScreenHeight);
    }
    // Kept so that a state switch made by the handler during this frame can be detected below.
    const jint entered = block->menuState;
    jint family = familyOf(entered);
    jint sub = entered & kSubScreenBits;
    // Cleared before the handler so that values set by a handler are seen only in the frame that
    // set them.
    block->menuAux1 = 0;
    block->menuAux2 = 0;
    block->menuHandled = 0;
    runFamilyHandler(family);
    // A pending exception ends the frame before anything is drawn.
    if (runtime::exceptionPending()) {
        return;
    }
    jint index = frameIndexOf(family);
    // menuDrawn is the inverse of menuHandled. The message-box arrow is settled only when the
    // handler did not set menuHandled.
    block->menuDrawn = block->menuHandled ? 0 : 1;
    if (!block->menuHandled) {
        management::settleMessageBoxArrow();
    }
    // A state entered by the handler gets its common parts drawn in this frame.
    const jint state = block->menuState;
    if (state != entered) {
        family = familyOf(state);
        sub = state & kSubScreenBits;
        index = frameIndexOf(family);
    }
    ManagementServices& screens = managementServices();
    // The header is skipped for the main menu, the promotion screen and state 0.
    if (state != kMainMenu && state != kPromotionScreen && state != 0) {
        screens.paintMenuHeader(index, sub);
    }
    // The soft keys are also skipped on the main menu when it follows the promotion screen during
    // the second loading.
    const bool mainMenuAfterPromotion = state == kMainMenu && block->previousMenuState == kPromotionScreen &&
                                        block->topState == kTopStateSecondLoading;
    if (state != kPromotionScreen && !mainMenuAfterPromotion) {
        screens.paintSoftKeys(index, sub);
    }
    if (runtime::exceptionPending()) {
        return;
    }
    // Any state outside the main menu and the three self-painting families asks for a full redraw
    // every frame.
    if (state != kMainMenu && family != kTeamFamily && family != kStaffFamily && family != kMatchDayFamily) {
        block->menuRepaint = 1;
    }
    // setMenuState sets this flag. The first frame after a switch consumes it and returns, leaving
    // redrawAll at the 1 the switch wrote.
    if (block->menuRepaintSkip) {
        block->menuRepaintSkip = 0;
        return;
    }
    // Otherwise redrawAll is worked out fresh each frame: it is 1 when a repaint was requested, a
    // key is down, or the pointer was pressed at an x above 0.
    block->redrawAll = 0;
    if (block->menuRepaint) {
        block->menuRepaint = 0;
        block->redrawAll = 1;
    }
    if (anyKeyPressed() || block->pointerPressX > 0) {
        block->redrawAll = 1;
    }
}

// The order matters: scratch resets, then history and sound for the screen being left, then the
// state fields, then the restore and reset for the new screen, and prepareMenuScreen last.
void setMenuState(const jint state) {
    GameStatics* block = statics();
    if (state == kInbox || state == kMessages) {
        // Every entry flag is cleared on entry to inbox or messages.
        for (runtime::jboolean& flag : block->entryFlags) {
            flag = 0;
        }
    }
    if (state == kMainMenu) {
        block->mainMenuPending = 0;
        // All main-menu slots are set to -1 on entry to the main menu.
        fill(block->mainMenuSlots, -1);
    }
    block->menuScratchFlags[0] = 0;
    block->menuScratchFlags[1] = 0;
    block->menuScratchValues[0] = 0;
    block->menuScratchValues[1] = 0;
    block->touchScroll = 0;
    block->listAnchor = -1;
    block->listAnchorOffset = 0;
    if (state == kKeysClearedA || state == kKeysClearedB) {
        clearKeys();
    }
    block->keyRepeatEnabled = 0;
    block->repeatDown = 0;
    block->repeatUp = 0;
    for (jint& field : block->screenWork) {
        field = 0;
    }
    block->redrawAll = 1;
    dropClosingHint();
    // A timestamp in milliseconds of the switch.
    block->menuEntryTime = runtime::System::currentTimeMillis();
    // A list's selected name starts its marquee where it stands on every screen.
    block->tickerPosition[0] = kTickerUnplaced;
    block->tickerPosition[1] = kTickerUnplaced;
    // Re-entering kResultPages from itself stops after the scratch resets. The history, sound,
    // selection and state fields are left as they were.
    if (state == kResultPages && block->menuState == kResultPages) {
        return;
    }

    // The title sprite is released when the main menu is left for any state outside 38..64 and
    // stays loaded for those.
    if (block->menuState == kMainMenu && (state < kFirstTitleScreen || state > kLastTitleScreen) &&
        block->titleSprite != nullptr) {
        block->titleSprite->unload();
        block->titleSprite = nullptr;
    }
    block->menuRepaintSkip = 1;
    // Leaving sub-screen 6 keeps the earlier previousMenuState, so screens entered from 6 see the
    // screen before it.
    if (block->menuState != kSquadSubScreen6) {
        block->previousMenuState = block->menuState;
    }
    // Runs before menuState changes, so the selection is stored under the key of the screen being
    // left.
    rememberSelection(block);
    playEntrySound(block, state);
    if (runtime::exceptionPending()) {
        return;
    }
    block->menuFrames = 0;
    // A switch into or out of any of these four states keeps selectedRow and rowOffset.
    const std::initializer_list<jint> rowKeepers = {kSquadSubScreen6, kFamily131072Screen0, kSquadSubScreen22,
                                                    kFamily131072Screen2};
    if (!isOneOf(block->menuState, rowKeepers) && !isOneOf(state, rowKeepers)) {
        block->selectedRow = 0;
        block->rowOffset = 0;
    }
    block->screenTimer = 0;
    // restoreSelection reads both of these fields, so they must be written before it runs.
    block->menuStateBefore = block->menuState;
    block->menuState = state;
    // The restore runs before resetScreenFlags, and resetScreenFlags keeps rowScroll when entering
    // sub-screen 10, so the page set here survives.
    restoreSelection(block, state);
    resetScreenFlags(block, state);
    prepareMenuScreen(state);
}

// A pending state of 0 means none. Both the pending state and its parameter are cleared after the
// switch, and the function returns true only when a switch happened.
bool applyPendingMenuState() {
    GameStatics* block = statics();
    if (block->pendingMenuState == 0) {
        return false;
    }
    setMenuState(block->pendingMenuState);
    block->pendingMenuState = 0;
    block->pendingMenuParam = 0;
    return true;
}

// Returns 1 when no menu switch is pending and 0 otherwise.
runtime::jboolean isStatusFlagClear() {
    return statics()->pendingMenuState == 0 ? 1 : 0;
}

bool isMenuState() {
    return statics()->topState == kTopStateMenus;
}

namespace {

// The default menu-state switch: the routine above.
class MenuStateSwitch final : public core::MenuStateServices {
public:
    // Forwards to the free functions above, so any caller that goes through the service gets the
    // same switch logic.
    void setMenuState(const jint state) override { framework::setMenuState(state); }
    bool applyPendingMenuState() override { return framework::applyPendingMenuState(); }
};

} // namespace

} // namespace game::framework

namespace game::core {

// Returns the installed MenuStateServices, or the default MenuStateSwitch provided by the slot.
MenuStateServices& menuStateServices() {
    return runtime::serviceSlot<MenuStateServices, framework::MenuStateSwitch>().get();
}

// Replaces the menu-state service through the same slot and returns what the slot's install
// returns.
MenuStateServices* installMenuStateServices(MenuStateServices* const service) {
    return runtime::serviceSlot<MenuStateServices, framework::MenuStateSwitch>().install(service);
}

} // namespace game::core
