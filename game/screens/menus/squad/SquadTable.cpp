// The squad table (see SquadTable.h).
#include "game/screens/menus/squad/SquadTable.h"

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/core/services/MenuStateServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/team/MatchSide.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/core/PlaceholderFormat.h"
#include "game/season/CalendarEvents.h"
#include "game/season/PlayerComparison.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::jbyte;
using runtime::String;

// The states that run the table, and those it enters.
constexpr jint kStateSeasonReset = 68;
constexpr jint kStateSeasonList = 72;
constexpr jint kStateSortWait = 75;
constexpr jint kStateShortlist = 1033;
constexpr jint kStateScoutFinds = 1035;
constexpr jint kStateTransfers = 1036;
constexpr jint kStateStaffTask = 1038;
constexpr jint kStateSquadTable = 1048586;
constexpr jint kStatePlayerScreen = 1048582;
constexpr jint kStateSortByColumn = 1048593;
constexpr jint kStateScoutMenu = 524288;

// Keys.
using core::kKeyPound;
using core::kKeyZero;
using core::kKeyUp;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyRight;
// This mask is what moveHighlight tests to start the highlight slide on a press of any direction.
constexpr jint kAnyDirection = 85;
using core::kKeyFire;
using core::kKeySelect;
using core::kKeyBack;
// The staff and shortlist actions use the zero and pound keys, or soft-key buttons 1 and 8 of the
// current layout.
constexpr jint kKeyStaff = kKeyZero;
constexpr jint kKeyShortlist = kKeyPound;
constexpr jint kStaffButton = 1;
constexpr jint kShortlistButton = 8;

// Page geometry: row i's baseline at 96 + 32 i; its touch band x 13..467, y 93 + 32 i .. 125 + 32 i,
// both exclusive.
constexpr jint kFirstRowY = 96;
// Example: row 2 has its baseline at 96 + 64 = 160 and its touch band at y 157 to 189.
constexpr jint kRowPitch = 32;
constexpr jint kBandX = 13;
constexpr jint kBandWidth = 454;
constexpr jint kBandAbove = 3;
constexpr jint kHeaderY = 66;
constexpr jint kPageLabelX = 240;
constexpr jint kPageLabelY = 654;
constexpr jint kPageArrowsY = 650;
constexpr jint kPageArrowsSpan = 130;
// The page arrows' touch squares are 80 by 80 from y 634: the next arrow at x 265 and the previous
// at x 135, on either side of the page label at 240.
constexpr jint kArrowTouchY = 634;
constexpr jint kArrowTouchSize = 80;
constexpr jint kNextPageX = 265;
constexpr jint kPreviousPageX = 135;
// The number of frames the highlight takes to slide from highlightSlideFrom; moveHighlight sets
// both values together.
constexpr jint kHighlightSlideFrames = 18;

// Columns: header texts and x, the name's row x and its cut and marquee.
constexpr jint kColumns = 5;
constexpr jint kHeaderTexts[kColumns] = {23, 414, 417, 928, 908};
constexpr jint kHeaderX[kColumns] = {70, 196, 260, 322, 410};
constexpr jint kNameX = 18;
// Names longer than 7 characters are cut to 7. On the highlighted row they scroll in a 146 by 16
// ticker instead.
constexpr jint kNameCut = 7;
constexpr jint kMarqueeWidth = 146;
constexpr jint kMarqueeHeight = 16;
constexpr jint kMarqueeTicker = 1;
constexpr jint kAgeX = 196;
constexpr jint kPositionX = 260;
constexpr jint kRatingX = 322;
constexpr jint kValueX = 410;

constexpr jint kLeftAligned = 1;
constexpr jint kCentred = 2;
constexpr jint kPlain = 0;
constexpr jint kHighlighted = 1;
constexpr jint kTopRating = 3;
constexpr jint kGoodRatingFrom = 70;
constexpr jint kTopRatingFrom = 90;

// Texts and constant strings.
constexpr jint kEmpty = 1;
constexpr jint kPageOf = 97;
constexpr jint kThousands = 98;
constexpr jint kHintJoin = 125;
constexpr jint kNoPosition = 209;
constexpr jint kFirstPositionText = 807;
// These four texts, joined by constant 125, make the hint line on every list except the contract
// list, which shows text 1073 alone.
constexpr jint kHintTexts[] = {393, 1090, 1073, 391};
constexpr jint kSeasonListHint = 1073;
constexpr jint kRemoveQuestion = 423;
constexpr jint kAddQuestion = 424;

// Sprites: frame 0 of the menu background, frame 8 of the interface sprite.
constexpr jint kBackgroundFrame = 0;
constexpr jint kTableFrame = 8;

// Player record bytes: byte 4 bit 7 shortlisted, byte 5 bit 7 found by the scouts; the value.
constexpr jint kShortlistedByte = 4;
constexpr jint kScoutedByte = 5;
constexpr jint kMarkBit = 0x80;
constexpr jint kValueByte = 33;

// Club plan bytes: the two scout slots, -1 in the first byte when empty.
constexpr jint kStaffSlots[] = {592, 598};

// Soft-key layouts.
constexpr jint kLayoutSeasonReset = 4;
constexpr jint kLayoutSeasonList = 0;
constexpr jint kLayoutPending = 1;
constexpr jint kLayoutScoutFinds = 8;
constexpr jint kLayoutDefault = 9;

String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// A null text draws nothing, so a missing text leaves its place blank.
void drawText(String* const text, const jint x, const jint y, const jint anchor, const jint palette) {
    if (text != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, anchor, 0, palette);
    }
}

// Player index p is valid only when records are loaded and 0 <= p < playerCount.
bool isPlayer(const GameStatics* const s, const jint p) {
    return s->playerRecords != nullptr && p >= 0 && p < s->playerCount;
}

// The player of squadList entry `index`, -1 outside the list.
jint listEntry(const GameStatics* const s, const jint index) {
    // Checks both the logical count and the array length, so a count larger than the array still
    // yields -1 past the array's end.
    if (s->squadList == nullptr || index < 0 || index >= s->squadListCount || index >= s->squadList->length) {
        return -1;
    }
    return (*s->squadList)[index];
}

// Byte b of player p is at p * kPlayerRecordBytes + b. These helpers expect isPlayer(p) to hold.
jint recordByte(const jint p, const jint b) {
    return (*statics()->playerRecords)[p * season::kPlayerRecordBytes + b];
}

void setRecordByte(const jint p, const jint b, const jint value) {
    (*statics()->playerRecords)[p * season::kPlayerRecordBytes + b] = static_cast<jbyte>(value);
}

// Example: a rating of 95 gives palette 3, 75 gives 1, and 69 gives plain.
jint ratingPalette(const jint rating) {
    if (rating >= kTopRatingFrom) {
        return kTopRating;
    }
    return rating >= kGoodRatingFrom ? kHighlighted : kPlain;
}

// While a search position is set, every row shows that position's text rather than the player's
// own. Otherwise the first group in the player's position mask picks text 807 + group, and a
// player with no group shows text 209.
String* positionText(const GameStatics* const s, const jint p) {
    if (s->searchPosition != 0) {
        const runtime::IntArray* const texts = s->searchPositionTexts;
        if (texts != nullptr && texts->inBounds(s->searchPosition)) {
            return core::getText((*texts)[s->searchPosition]);
        }
        runtime::log("updateSquadTable: no text for search position %d", s->searchPosition);
        return constant(kEmpty);
    }
    const jint position = core::firstGroupInMask(club::readRecord28Int(p));
    return position < 0 ? constant(kNoPosition) : core::getText(kFirstPositionText + position);
}

// Rounds up: 25 players give 2 + 1 = 3 pages, while 22 give exactly 2.
jint pageCount(const jint count) {
    return count / kSquadTableRows + (count % kSquadTableRows != 0 ? 1 : 0);
}

// The touch point, unless touch input is locked.
bool unlockedTouch(jint& x, jint& y) {
    // A nonzero touchRepeatCounter hides the touch, so no row can be hit while it counts.
    return statics()->touchRepeatCounter == 0 && core::touchPoint(x, y);
}

// True only in a frame where the touch is released inside the rectangle.
bool releasedIn(const jint x, const jint y, const jint w, const jint h) {
    return statics()->touchReleased != 0 && core::pointerInRect(x, y, w, h);
}

void paintRow(GameStatics* const s, const jint i, const jint p) {
    const jint y = kFirstRowY + kRowPitch * i;
    const bool highlighted = s->menuSelection == i;
    // A long name on the highlighted row scrolls instead of being cut. tickerPosition[0] is reset
    // wherever the highlight moves, so the scroll restarts from the first letter.
    String* name = core::seasonScreenServices().getPlayerLabel(p);
    if (name != nullptr && name->length() > kNameCut && highlighted) {
        sprites::drawTicker(name, kNameX, y, kMarqueeWidth, kMarqueeHeight, kHighlighted, 0, kMarqueeTicker);
    } else {
        if (name != nullptr && name->length() > kNameCut) {
            name = name->substring(0, kNameCut);
        }
        drawText(name, kNameX, y, kLeftAligned, highlighted ? kHighlighted : kPlain);
    }
    drawText(String::valueOfInt(club::getPlayerAge(p)), kAgeX, y, kCentred, kPlain);
    drawText(positionText(s, p), kPositionX, y, kCentred, kPlain);
    const jint rating = season::getPlayerSkillMean(p);
    drawText(String::valueOfInt(rating), kRatingX, y, kCentred, ratingPalette(rating));
    const jint value = core::readIntBE(s->playerRecords, p * season::kPlayerRecordBytes + kValueByte);
    // An amount like every other: in the chosen currency, with its sign and unit.
    drawText(core::informationScreenServices().formatMoney(value), kValueX, y, kCentred, kPlain);
}

} // namespace

// The state is checked first, so the season reset and contract list states keep their layouts even
// with a pending state. Otherwise a pending state shows layout 1, and the scout finds list shows
// layout 8.
jint squadListSoftKeyLayout() {
    const GameStatics* const s = statics();
    switch (s->menuState) {
    case kStateSeasonReset:
        return kLayoutSeasonReset;
    case kStateSeasonList:
        return kLayoutSeasonList;
    default:
        break;
    }
    if (s->pendingMenuState != 0) {
        return kLayoutPending;
    }
    return s->menuState == kStateScoutFinds ? kLayoutScoutFinds : kLayoutDefault;
}

namespace {

String* hintLine(const GameStatics* const s) {
    if (s->menuState == kStateSeasonList) {
        return core::getText(kSeasonListHint);
    }
    String* const joint = constant(kHintJoin);
    return joinTexts({core::getText(kHintTexts[0]), joint, core::getText(kHintTexts[1]), joint,
                      core::getText(kHintTexts[2]), joint, core::getText(kHintTexts[3])});
}

// Paints the page and reads the touch. touchListHit is -1 unless a row's band holds the touch this
// frame; that row then also becomes the highlight.
void paintTable(GameStatics* const s) {
    profile::Graphics* const g = s->currentGraphics;
    if (g != nullptr && s->backgroundSprite != nullptr) {
        s->backgroundSprite->paintFrame(g, kBackgroundFrame, 0, 0, 0, 0, 0);
    }
    if (g != nullptr && s->interfaceSprite != nullptr) {
        s->interfaceSprite->paintFrame(g, kTableFrame, 0, 0, 0, 0, 0);
    }
    // The column headings stand on the header's title line, so the header leaves its title out.
    s->headerTitleSuppressed = 1;
    for (jint c = 0; c < kColumns; ++c) {
        const bool chosen = s->menuSelection == -1 && s->sortColumn == c;
        drawText(core::getText(kHeaderTexts[c]), kHeaderX[c], kHeaderY, kCentred, chosen ? kHighlighted : kPlain);
    }
    const jint count = s->squadListCount;
    // The page label and arrows appear only when the list is longer than 11. listPage is
    // zero-based, so the label shows listPage + 1.
    if (count > kSquadTableRows) {
        drawText(joinTexts({String::valueOfInt(s->listPage + 1), constant(kPageOf),
                            String::valueOfInt(pageCount(count))}),
                 kPageLabelX, kPageLabelY, kCentred, kPlain);
        sprites::drawValueArrows(kPageLabelX, kPageArrowsY, kPageArrowsSpan, 1);
    }
    s->touchListHit = -1;
    // While the no-staff message or the shortlist question is up, touches do not pick rows.
    const bool touchTaken = s->noStaffMessagePending == 0 && s->secondPopupActive == 0;
    // Rows stop at the list's end or at the first entry listEntry rejects. An entry in range that
    // is not a player leaves its row blank, but its band can still take the touch.
    for (jint i = 0; i < kSquadTableRows && s->rowScroll + i < count; ++i) {
        const jint p = listEntry(s, s->rowScroll + i);
        if (p == -1) {
            break;
        }
        jint x = 0;
        jint y = 0;
        if (touchTaken && unlockedTouch(x, y) &&
            core::pointStrictlyInside(x, y, kBandX, kFirstRowY - kBandAbove + kRowPitch * i, kBandWidth,
                                      kRowPitch)) {
            s->touchListHit = i;
            if (s->menuSelection != i) {
                s->tickerPosition[0] = sprites::kTickerUnplaced;
            }
            s->menuSelection = i;
        }
        if (!isPlayer(s, p)) {
            runtime::log("updateSquadTable: list entry %d is no player (%d); row left empty", s->rowScroll + i, p);
            continue;
        }
        paintRow(s, i, p);
    }
    // While the no-staff message is up, the soft keys keep the layout already set.
    if (s->noStaffMessagePending == 0) {
        s->actionButtonSet = squadListSoftKeyLayout();
    }
    sprites::paintKeyIconRow(s->actionButtonSet);
    core::managementServices().updateHintPopup(hintLine(s));
}

// Rows on the shown page: the remainder on the last page, else a whole page.
jint rowsOnPage(const GameStatics* const s) {
    // The last page shows the remainder and other pages show 11. Example: with 25 players and
    // rowScroll 22, 22/11 and 25/11 are both 2, so (25 - 22) % 11 gives 3 rows.
    const jint count = s->squadListCount;
    if (s->rowScroll / kSquadTableRows == count / kSquadTableRows) {
        return (count - s->rowScroll) % kSquadTableRows;
    }
    return kSquadTableRows;
}

void moveHighlight(GameStatics* const s) {
    // Any direction press records the row the highlight slides from, before the selection changes
    // below.
    if (core::isKeyPressed(kAnyDirection)) {
        s->highlightSlideFrom = s->menuSelection;
        s->highlightSlideFrames = kHighlightSlideFrames;
        // The newly highlighted name's marquee starts from its first letter.
        s->tickerPosition[0] = sprites::kTickerUnplaced;
    }
    const jint rows = rowsOnPage(s);
    if (core::isKeyPressed(kKeyUp)) {
        // Up and down wrap within the page's rows: up from row 0 goes to the last row, and down
        // from the last row goes to row 0.
        s->menuSelection = s->menuSelection <= 0 ? rows - 1 : s->menuSelection - 1;
    } else if (core::isKeyPressed(kKeyDown)) {
        s->menuSelection = s->menuSelection >= rows - 1 ? 0 : s->menuSelection + 1;
    }
}

void turnPage(GameStatics* const s) {
    const jint count = s->squadListCount;
    // Pages turn only while a row is highlighted and there are more than 11 players. With the
    // header chosen (menuSelection -1), left and right do nothing here.
    if (s->menuSelection >= 0 && count > kSquadTableRows) {
        jint scroll = s->rowScroll;
        bool turned = false;
        if (core::isKeyPressed(kKeyRight) ||
            releasedIn(kNextPageX, kArrowTouchY, kArrowTouchSize, kArrowTouchSize)) {
            // Turning forward past the last page wraps to the first.
            scroll = scroll + kSquadTableRows < count ? scroll + kSquadTableRows : 0;
            turned = true;
        } else if (core::isKeyPressed(kKeyLeft) ||
                   releasedIn(kPreviousPageX, kArrowTouchY, kArrowTouchSize, kArrowTouchSize)) {
            // Turning back from the first page goes to the start of the last page. With 25
            // players, rest is 3, so scroll becomes 22; with 22 players, rest is 0, so scroll
            // becomes 11. A scroll from 1 to 10 goes to 0.
            if (scroll > 0 && scroll < kSquadTableRows) {
                scroll = 0;
            } else if (scroll == 0) {
                const jint rest = count % kSquadTableRows;
                scroll = rest == 0 ? count - kSquadTableRows : count - rest;
            } else {
                scroll -= kSquadTableRows;
            }
            turned = true;
        }
        // A turned page always starts with its first row highlighted.
        if (turned) {
            s->rowScroll = scroll;
            s->menuSelection = 0;
            s->listPage = scroll / kSquadTableRows;
        }
    }
    // Recomputed every frame, so staffKey, confirm and toggleShortlist see the list index under
    // the highlight. With the header chosen, this is rowScroll - 1.
    s->selectedRow = s->rowScroll + s->menuSelection;
}

bool staffSlotsEmpty(const GameStatics* const s) {
    const runtime::ByteArray* const plan = s->selectionTable;
    for (const jint slot : kStaffSlots) {
        // A slot counts as filled when its first byte is anything but -1. With a null plan, or
        // slots beyond its length, both slots count as empty.
        if (plan != nullptr && plan->inBounds(slot) && (*plan)[slot] != -1) {
            return false;
        }
    }
    return true;
}

// The staff key: -1 when not pressed, else what updateSquadTable returns.
jint staffKey(GameStatics* const s) {
    // The contract list has no staff action.
    if (s->menuState == kStateSeasonList) {
        return -1;
    }
    const bool pressed = core::isKeyPressed(kKeyStaff) ||
                         core::informationScreenServices().isActionButtonTouched(s->actionButtonSet, kStaffButton);
    // With the header chosen, the key acts only when squadViewMode is nonzero.
    if (!pressed || (s->menuSelection == -1 && s->squadViewMode == 0)) {
        return -1;
    }
    // With neither scout slot filled, this raises the no-staff message and returns 0.
    // updateSquadTable then returns 1 at once for as long as noStaffMessagePending stays set.
    if (staffSlotsEmpty(s)) {
        s->noStaffMessagePending = 1;
        return 0;
    }
    const jint p = listEntry(s, s->selectedRow);
    if (p < 0) {
        runtime::log("updateSquadTable: no player at list row %d for the staff", s->selectedRow);
        return -1;
    }
    // Side 0 is set up from the user's club before the staff task state takes over, with
    // chosenPlayer as the player concerned.
    s->chosenPlayer = p;
    match::setUpMatchSide(0, s->userTeam);
    core::menuStateServices().setMenuState(kStateStaffTask);
    return 1;
}

jint confirm(GameStatics* const s) {
    const jint state = s->menuState;
    // Confirming on the header (menuSelection -1) opens sort-by-column. From the season reset
    // state it opens the sort wait instead, and with an empty list it opens the transfers state.
    if (s->menuSelection == -1) {
        if (state == kStateSeasonReset) {
            core::menuStateServices().setMenuState(kStateSortWait);
        } else {
            core::menuStateServices().setMenuState(s->squadListCount == 0 ? kStateTransfers : kStateSortByColumn);
        }
        return 1;
    }
    // A row of the contract list is chosen by the list itself: the frame is left to it.
    if (state == kStateSeasonList) {
        return 0;
    }
    // Season reset and an empty list leave the sub-screen without opening a player.
    if (state == kStateSeasonReset || s->squadListCount == 0) {
        return 1;
    }
    const jint p = listEntry(s, s->selectedRow);
    if (p < 0) {
        runtime::log("updateSquadTable: no player at list row %d; the player screen stays shut", s->selectedRow);
        return 1;
    }
    s->playerScreenOrigin = 2;
    s->chosenPlayer = p;
    core::menuStateServices().setMenuState(kStatePlayerScreen);
    return 1;
}

// Where in the shortlist the player stands, -1 when he is not in it.
jint shortlistPlace(const GameStatics* const s, const jint p) {
    // Only the first shortlistCount places are searched.
    const runtime::IntArray* const list = s->shortlist;
    for (jint i = 0; list != nullptr && i < s->shortlistCount && i < list->length; ++i) {
        if ((*list)[i] == p) {
            return i;
        }
    }
    return -1;
}

void removeFromShortlist(GameStatics* const s, const jint p) {
    runtime::IntArray* const list = s->shortlist;
    const jint place = shortlistPlace(s, p);
    if (place >= 0) {
        jint i = place;
        // Shifts the later places left by one until a -1 or the array's end, then writes -1 at the
        // freed end. Example: removing 9 from [4, 9, 7, -1] gives [4, 7, -1, -1].
        while (i + 1 < list->length && (*list)[i + 1] != -1) {
            (*list)[i] = (*list)[i + 1];
            ++i;
        }
        (*list)[i] = -1;
        --s->shortlistCount;
    }
    // The shortlisted bit is cleared even when the player was not found in the list.
    setRecordByte(p, kShortlistedByte, recordByte(p, kShortlistedByte) & ~kMarkBit);
}

void answerShortlist(GameStatics* const s, const jint p) {
    s->chosenPlayer = p;
    // In the shortlist and scout finds states, a yes removes the player and then sets the same
    // state again. The shortlist removes him from its list; the scout finds list clears bit 7 of
    // his byte 5. Any other state adds him.
    switch (s->menuState) {
    case kStateShortlist:
        removeFromShortlist(s, p);
        core::menuStateServices().setMenuState(kStateShortlist);
        return;
    case kStateScoutFinds:
        setRecordByte(p, kScoutedByte, recordByte(p, kScoutedByte) & ~kMarkBit);
        core::menuStateServices().setMenuState(kStateScoutFinds);
        return;
    default:
        break;
    }
    // Adding needs a free place; toggleShortlist normally turns a full list away before asking.
    if (s->shortlist == nullptr || s->shortlistCount >= s->shortlist->length) {
        runtime::log("toggleShortlist: the shortlist is full; player %d not added", p);
        return;
    }
    (*s->shortlist)[s->shortlistCount++] = p;
    setRecordByte(p, kShortlistedByte, recordByte(p, kShortlistedByte) | kMarkBit);
}

} // namespace

String* formatThousands(const jint n) {
    String* const digits = String::valueOfInt(n);
    // Example: 12345 gives "12", then constant 98, then "345". Values of 1000 and below show their
    // digits alone after the empty constant.
    if (n <= 1000) {
        return joinTexts({constant(kEmpty), digits});
    }
    return joinTexts({String::valueOfInt(n / 1000), constant(kThousands), digits->substring(digits->length() - 3)});
}

// Runs over several frames. The first frame checks the key and the player, then raises the
// question by setting secondPopupActive; later frames skip the checks and keep painting the
// question until it is answered. Returns 1 whenever it takes the frame.
jint toggleShortlist() {
    GameStatics* const s = statics();
    const jint state = s->menuState;
    if (state == kStateSeasonReset || state == kStateSeasonList) {
        return 0;
    }
    const bool removing = state == kStateShortlist || state == kStateScoutFinds;
    const jint p = listEntry(s, s->selectedRow);
    // While the question is up, updateSquadTable returns before moving the highlight and
    // paintTable takes no row touches. So selectedRow, and the p read from it, stay the same.
    if (s->secondPopupActive == 0) {
        const bool asked = core::isKeyPressed(kKeyShortlist) ||
                           core::informationScreenServices().isActionButtonTouched(s->actionButtonSet, kShortlistButton);
        // Nothing is asked while a state change is pending, or with the header chosen unless
        // squadViewMode is 1.
        if (!asked || s->pendingMenuState != 0 || (s->menuSelection < 0 && s->squadViewMode != 1)) {
            return 0;
        }
        if (!isPlayer(s, p)) {
            runtime::log("toggleShortlist: no player at list row %d", s->selectedRow);
            return 0;
        }
        // Asking to add a player already on the shortlist is ignored, with no question shown.
        if (!removing && shortlistPlace(s, p) >= 0) {
            return 0;
        }
        if (!removing && (s->shortlist == nullptr || s->shortlistCount >= s->shortlist->length)) {
            runtime::log("toggleShortlist: the shortlist holds %d players already; player %d not asked about",
                         s->shortlistCount, p);
            return 0;
        }
        s->secondPopupActive = 1;
    }
    core::managementServices().paintMessageBoxSimple(
        joinTexts({constant(kEmpty), core::getText(removing ? kRemoveQuestion : kAddQuestion)}), -1, 2, 1);
    // A negative answer means no choice yet, so the question stays and this frame is kept.
    const jint answer = answerTwoButtonQuestion(kKeyFire);
    if (answer < 0) {
        return 1;
    }
    s->secondPopupActive = 0;
    // Only answer 0 applies the change; any other answer just closes the question. Either way,
    // menuChoice becomes 1.
    if (answer == 0) {
        if (isPlayer(s, p)) {
            answerShortlist(s, p);
        } else {
            runtime::log("toggleShortlist: no player at list row %d; nothing changed", s->selectedRow);
        }
    }
    s->menuChoice = 1;
    return 1;
}

jint updateSquadTable() {
    GameStatics* const s = statics();
    paintTable(s);
    // Painting comes first so touchListHit is fresh for this frame. The no-staff message and the
    // shortlist question take the frame before any other input.
    if (s->noStaffMessagePending != 0 || toggleShortlist() == 1) {
        return 1;
    }
    const jint state = s->menuState;
    // The season reset state clears scroll, highlight and squad view, starts the season calendar
    // and leaves at once.
    if (state == kStateSeasonReset) {
        s->rowScroll = 0;
        s->menuSelection = 0;
        s->selectedRow = 0;
        s->rowOffset = 0;
        s->advanceUntilEvent = 0;
        core::informationScreenServices().resetSquadView();
        season::startSeasonCalendar();
        return 1;
    }
    moveHighlight(s);
    turnPage(s);
    const jint staff = staffKey(s);
    if (staff >= 0) {
        return staff;
    }
    // Releasing a touch on a row other than lastTouchedRow only highlights that row; releasing on
    // the same row again confirms it below.
    if (s->touchListHit >= 0 && s->touchListHit != s->lastTouchedRow && s->touchReleased != 0) {
        return 0;
    }
    // The squad table state confirms with fire; the other lists confirm with select.
    const jint confirmMask = state == kStateSquadTable ? kKeyFire : kKeySelect;
    const bool confirmed = core::isKeyPressed(confirmMask) ||
                           (s->touchReleased != 0 && s->touchListHit >= 0 && s->touchListHit == s->lastTouchedRow);
    if (confirmed) {
        return confirm(s);
    }
    // The transfer hub's shortlist and scouts' finds go back to the hub on their own: taken here,
    // the back key opened the staff member's menu (Give a task, Dismiss) for nobody chosen.
    const bool hubList = state == kStateShortlist || state == kStateScoutFinds;
    if (state != kStateSeasonList && !hubList && core::isKeyPressed(kKeyBack)) {
        core::menuStateServices().setMenuState(state == kStateSquadTable ? kStateTransfers : kStateScoutMenu);
        return 1;
    }
    return 0;
}

} // namespace game::menus
