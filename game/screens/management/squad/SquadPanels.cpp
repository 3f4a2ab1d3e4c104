// The ring of labels, the ten-choice grid, the profile panel and the offer sheet (see
// SquadPanels.h).
#include "game/screens/management/squad/SquadPanels.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/RatingRecord.h"
#include "game/club/RecordLayout.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/KeyMasks.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/screens/management/squad/LineupPanels.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/squad/TacticsPages.h"
#include "game/screens/management/frame/TouchAreas.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/SpriteLoading.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/widgets/Widgets.h"
#include "runtime/Arrays.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

// The ring's labels in drawing order: text, point (as multiples of the three distances and of the
// line height h), anchor, and whether flags bit 1 (else bit 8) highlights it.
struct RingLabel {
    // The label's text id; a label whose text is null is skipped when the ring is drawn.
    jint text;
    jint diagonalX, radiusX, shiftX, halfHeightX; // x = cx + each factor times its distance
    // y = cy + diagonalY*d + radiusY*r + shiftY*shift + heightY*h + halfHeightY*half. The anchor
    // goes to drawScreenText unchanged.
    jint diagonalY, radiusY, shiftY, heightY, halfHeightY;
    jint anchor;
    bool lowBit;
};
// Example, the top label: x = cx + shift and y = cy - r - h, so the text sits one line height
// above the ring's top point. The bottom label is at y = cy + r and is lit by flags bit 1.
constexpr RingLabel kRingLabels[] = {
    {655, 0, 0, 1, 0, 0, -1, 0, -1, 0, 2, false},   // top
    {649, 0, 0, 1, 0, 0, 1, 0, 0, 0, 2, true},      // bottom
    {650, 1, 0, 0, 1, -1, 0, 0, 0, -1, 17, false},  // upper right
    {651, 0, 1, 0, 0, 0, 0, 1, 0, 0, 16, false},    // right
    {700, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, false},     // lower right
    {652, -1, 0, 0, -1, 1, 0, 0, 0, 0, 4, false},   // lower left
    {653, 0, -1, 0, 0, 0, 0, 1, 0, 0, 20, false},   // left
    {654, -1, 0, 0, -1, -1, 0, 0, 0, -1, 20, true}, // upper left
};
// Flags bit tested for labels whose lowBit is false, which is six of the eight.
constexpr jint kHighBit = 8;
constexpr jint kLowBit = 1;
// Palette used for lit or selected text; 0 is the plain palette.
constexpr jint kHighlighted = 1;

// The ten-choice grid: two rows of five buttons.
constexpr jint kChoices = 10;
constexpr jint kChoicesPerRow = 5;
// The last grid item. It caps rightward movement, and confirmChoice stores it, like any cursor
// outside 0..8, as kNoChoiceValue.
constexpr jint kNoChoiceItem = 9;
constexpr jint kNoChoiceValue = -1;
constexpr jint kGridBackground = 63; // of interfaceSprite
constexpr jint kSelectedButton = 22;
constexpr jint kPlainButton = 23;
constexpr jint kGridTitle = 1103;
constexpr jint kGridTitleX = 240;
constexpr jint kGridTitleY = 174;
constexpr jint kFirstChoiceText = 821;
constexpr jint kColumnPitch = 68;
constexpr jint kRowPitch = 56;
constexpr jint kTouchX = 70;
constexpr jint kTouchY = 208;
constexpr jint kTouchWidth = 66;
constexpr jint kTouchHeight = 54;
constexpr jint kButtonX = -128;
constexpr jint kButtonY = 84;
constexpr jint kLabelX = 102;
constexpr jint kLabelY = 224;
using core::kKeyUp;
using core::kKeyRight;
using core::kKeyDown;
using core::kKeyLeft;
using core::kKeyFire;
// selectionTable's player entries: the 16-bit player id and the choice value at byte 15.
constexpr jint kEntriesStart = 108;
constexpr jint kEntryBytes = 16;
constexpr jint kEntryCount = 30;
constexpr jint kEntryChoice = 15;
// choiceTaken checks every one of the user team's 30 slots against every one of the 30 entries, so
// up to 900 comparisons per call.
constexpr jint kSquadSlots = 30;

// The value stored for index k in squadPlayerValues, or -1 when the array is missing or k lies
// outside it. choiceTaken passes the entry index here, not the squad slot.
jint choiceValue(const jint k) {
    const runtime::ShortArray* const values = statics()->squadPlayerValues;
    return values != nullptr && values->inBounds(k) ? (*values)[k] : kNoChoiceValue;
}

// Whether a squad player's entry already carries the value stored for it.
bool choiceTaken() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const owners = s->selectionTable;
    for (jint slot = 0; slot < kSquadSlots; ++slot) {
        const jint player = club::getTeamPlayerId(s->userTeam, slot);
        for (jint k = 0; k < kEntryCount; ++k) {
            const jint at = kEntriesStart + k * kEntryBytes;
            // The id is read as 16 bits and masked to 0..65535 so it compares with the unsigned
            // player id.
            if (core::holds(owners, at, kEntryBytes) && (core::readShortBE(owners, at) & 0xFFFF) == player &&
                (*owners)[at + kEntryChoice] == choiceValue(k)) {
                return true;
            }
        }
    }
    return false;
}

// Examples: cursor 3 stores 3, while cursor 9, or -1, stores -1. When selectedRow has no value
// slot, the miss is only logged. choiceChanged is still cleared and the conflict check still runs.
void confirmChoice() {
    GameStatics* const s = statics();
    // Item 9, and a cursor the handler left outside the grid, stand for no choice.
    const jint selection = s->gridCursor;
    const jint value = selection >= 0 && selection < kNoChoiceItem ? selection : kNoChoiceValue;
    runtime::ShortArray* const values = s->squadPlayerValues;
    if (values != nullptr && values->inBounds(s->selectedRow)) {
        (*values)[s->selectedRow] = static_cast<runtime::jshort>(value);
    } else {
        runtime::log("paintChoiceGrid: no value for row %d", s->selectedRow);
    }
    s->choiceChanged = 0;
    // choiceConflict is only ever raised here, never cleared. Once it is set, the 900-step scan is
    // skipped.
    if (s->choiceConflict == 0 && choiceTaken()) {
        s->choiceConflict = 1;
    }
}

// Handles one key per call, checked in the order right, left, down, up. Right and left step
// through the linear index, so right from 4 lands on 5, the first item of the second row. Down
// works only from the top row (0-4) and up only from the bottom row (5-9).
void moveChoice() {
    GameStatics* const s = statics();
    jint& selection = s->gridCursor;
    if (core::isKeyPressed(kKeyRight) && selection < kNoChoiceItem) {
        ++selection;
    } else if (core::isKeyPressed(kKeyLeft) && selection > 0) {
        --selection;
    } else if (core::isKeyPressed(kKeyDown) && selection < kChoicesPerRow) {
        selection += kChoicesPerRow;
    } else if (core::isKeyPressed(kKeyUp) && selection >= kChoicesPerRow) {
        selection -= kChoicesPerRow;
    }
}

// The profile panel.
constexpr jint kProfileBackground = 64; // of interfaceSprite
constexpr jint kProfileSpriteKind = 21;
constexpr jint kProfilePack = 116;
constexpr jint kProfileSpriteEntry = 9;
constexpr jint kNameX = 240;
constexpr jint kNameY = 140;
// Rating rows 0-9 fill the left column; rows from 10 go to the right column at k % 10. Row 12, for
// example, is drawn right at y = 178 + 24*2 = 226.
constexpr jint kRowsPerColumn = 10;
constexpr jint kLeftLabelX = 50;
constexpr jint kRightLabelX = 256;
// The left column's values end 32 pixels before the right column's labels, so the columns read apart.
constexpr jint kLeftValueX = 224;
constexpr jint kRightValueX = 436;
constexpr jint kTableTop = 178;
constexpr jint kTablePitch = 24;
// Valid indices into the record from club::buildRatingRecord are 0..21.
constexpr jint kRatings = 22;
constexpr jint kAnchorRightAligned = 4;
constexpr jint kPositionsHeading = 747;
constexpr jint kFigureHeading = 857;
constexpr jint kPositionsX = 56;
constexpr jint kFigureHeadingX = 316;
constexpr jint kHeadingY = 432;
constexpr jint kPositionsRight = 296;
constexpr jint kPositionsY = 460;
constexpr jint kPositionsLineHeight = 18;
constexpr jint kPositionsLines = 4;
// Only bits 0-8 name positions (texts 13-21). Higher bits, such as kFigureBit, never reach the
// list.
constexpr jint kPositionBits = 9;
constexpr jint kFirstPositionText = 13;
constexpr jint kEmptyConstant = 1;
constexpr jint kSeparatorConstant = 125;
// Bit 10 of the 16-bit position bits picks figure frame 9; otherwise frame 10 is drawn.
constexpr jint kFigureBit = 0x400;
constexpr jint kFigureX = 240;
constexpr jint kFigureY = 412;
constexpr jint kFigureOne = 9;
constexpr jint kFigureTwo = 10;
constexpr jint kKeeperMask = 1;
// The keeper test reads 32 bits at byte 8 of the match record and requires them to equal exactly
// 1.
constexpr jint kKeeperMaskByte = 8;
constexpr jint kPositionLow = 6;
constexpr jint kPositionHigh = 7;
constexpr jint kMenusTopState = core::kTopStateMenus;
using core::kKeyRightSoft;

// The byte offset of the user's match record that lineupAtKickOff[0][row] names; -1 when none.
jint userRecordOfRow(const jint row) {
    const GameStatics* const s = statics();
    const runtime::ObjectArray* const orders = s->lineupAtKickOff;
    const auto* const order = orders != nullptr && orders->inBounds(0)
                                  ? static_cast<const runtime::ByteArray*>((*orders)[0])
                                  : nullptr;
    if (order == nullptr || !order->inBounds(row)) {
        return -1;
    }
    const jint at = (*order)[row] * core::kMatchRecordBytes;
    return at >= 0 && core::holds(s->listRowRecords, at, core::kMatchRecordBytes) ? at : -1;
}

// Rows follow ratingIndicesField: row k takes label k and the rating at index order[k]. A null
// order draws nothing. A null rating record still draws the labels, with no values.
void paintRatingTable(const jint member, const bool keeper) {
    GameStatics* const s = statics();
    const runtime::IntArray* const order = s->ratingIndicesField;
    const runtime::IntArray* const labels = keeper ? s->profileKeeperSkillLabels : s->profileSkillLabels;
    runtime::ByteArray* const ratings = club::buildRatingRecord(member, 0);
    for (jint k = 0; order != nullptr && k < order->length; ++k) {
        const bool left = k < kRowsPerColumn;
        const jint y = kTableTop + kTablePitch * (k % kRowsPerColumn);
        if (labels != nullptr && labels->inBounds(k)) {
            drawScreenText(core::getText((*labels)[k]), left ? kLeftLabelX : kRightLabelX, y, kAnchorLeft, 0);
        }
        // The ratings hold 22 values; a row naming another is left without one.
        const jint index = (*order)[k];
        if (index < 0 || index >= kRatings || ratings == nullptr || !ratings->inBounds(index)) {
            continue;
        }
        const jint v = (*ratings)[index];
        // The value is drawn right-aligned at the column's value x, with constant 1 appended and
        // the palette chosen by ratingPalette from the same number.
        runtime::StringBuffer* const value = runtime::newStringBuffer();
        value->appendInt(v);
        value->append(constantText(kEmptyConstant));
        drawScreenText(value->toString(), left ? kLeftValueX : kRightValueX, y, kAnchorRightAligned,
                       ratingPalette(v));
    }
}

// Does nothing while a touch is down or just released or a menu highlight is moving, so a touch
// never closes the panel through this path.
void closeProfilePanelOnFire() {
    GameStatics* const s = statics();
    if (s->touchDown != 0 || s->touchReleased != 0 || s->menuChoiceMoving != 0) {
        return;
    }
    const jint keys = s->pressedKeys;
    // In the menus top state, fire held together with the right soft key also moves selectedRow up
    // one row, never below 0.
    if (s->topState == kMenusTopState && (keys & kKeyFire) != 0 && (keys & kKeyRightSoft) != 0 &&
        s->selectedRow > 0) {
        --s->selectedRow;
    }
    // Fire marks the left soft key as taken, releases the right one and closes the panel, so
    // paintProfilePanel stops being shown.
    if ((keys & kKeyFire) != 0) {
        s->leftSoftKeyTaken = 1;
        s->rightSoftKeyTaken = 0;
        s->profilePanelOpen = 0;
    }
}

// The offer sheet. Offers are the transfer-message records: kind (message type) at byte 0, the
// offering club at 1-2, the sum offered at 5-8, the contract code at 10, the yearly sum at 11-14
// and the years at 17.
namespace offer = club::message;
constexpr jint kContractCode = offer::kKind;
constexpr jint kYears = offer::kCategory;
constexpr jint kLastContractCode = 3;
// A sender of 0xFFFF shows text 689 instead of a club name.
constexpr jint kNoClub = 0xFFFF;
// A sum of -1 shows text 689 and forces contract text 408.
constexpr jint kNoSum = -1;
// Both the offer's yearly field and the player's field 2 are multiplied by 12 before formatting.
constexpr jint kMonths = 12;
constexpr jint kSheetLabelX = 30;
constexpr jint kSheetValueX = 440;
constexpr jint kHeaderX = 240;
constexpr jint kHeaderY = 96;
constexpr jint kSeparatorFrame = 77; // of interfaceSprite
constexpr jint kPlayerClubText = 729;
constexpr jint kOfferClubText = 730;
constexpr jint kTermsText = 731;
constexpr jint kValueText = 548;
constexpr jint kOfferText = 453;
constexpr jint kFeeText = 609;
constexpr jint kContractText = 504;
constexpr jint kFirstContractText = 405;
constexpr jint kNoContractText = 408;
constexpr jint kNoClubText = 689;
constexpr jint kYearlyBlockText = 732;
constexpr jint kYearlyOfferText = 733;
constexpr jint kYearlyNowText = 734;
constexpr jint kYearsText = 605;
constexpr jint kYearsUnitText = 454;
constexpr jint kYearsX = 40;
constexpr jint kLabelEndConstant = 124;
constexpr jint kPageOfConstant = 223;
// Kinds below 4 label the sum with text 453; kinds from 4 use text 609 and can page.
constexpr jint kFirstPagedKind = 4;
constexpr jint kBackArrowX = 162;
constexpr jint kForwardArrowX = 262;
constexpr jint kArrowY = 614;
constexpr jint kArrowWidth = 56;
constexpr jint kArrowHeight = 72;
constexpr jint kPageBarX = 240;
constexpr jint kPageBarY = 650;
constexpr jint kPageBarWidth = 100;

// Returns null when the list is missing, messageRecordPos is outside 0..messageRecordCount-1 or
// outside the array, or the record is shorter than offer::kBytes.
runtime::ByteArray* currentOffer() {
    const GameStatics* const s = statics();
    const runtime::ObjectArray* const offers = s->messageRecords;
    const jint at = s->messageRecordPos;
    if (offers == nullptr || at < 0 || at >= s->messageRecordCount || !offers->inBounds(at)) {
        return nullptr;
    }
    auto* const record = static_cast<runtime::ByteArray*>((*offers)[at]);
    return core::holds(record, 0, offer::kBytes) ? record : nullptr;
}

// The text followed by the constant string, e.g. text 548 with constant 124 for the value row's
// label.
runtime::String* joined(const jint text, const jint constant) {
    runtime::StringBuffer* const buffer = runtime::newStringBuffer();
    buffer->append(core::getText(text));
    buffer->append(constantText(constant));
    return buffer->toString();
}

// The label is left-anchored at labelX and the value right-aligned at x 440, both on the same y.
void sheetRow(runtime::String* const label, runtime::String* const value, const jint y,
              const jint labelX = kSheetLabelX) {
    drawScreenText(label, labelX, y, kAnchorLeft, 0);
    drawScreenText(value, kSheetValueX, y, kAnchorRightAligned, 0);
}

// The player's value, 32 bits at byte 33 of his record; 0 (logged) outside the records.
jint marketValue(const jint player) {
    const GameStatics* const s = statics();
    const jint at = player * club::kPlayerRecordBytes + club::player::kMarketValue;
    if (player < 0 || !core::holds(s->playerRecords, at, 4)) {
        runtime::log("paintOfferSheet: no record for player %d", player);
        return 0;
    }
    return core::readIntBE(s->playerRecords, at);
}

runtime::String* clubName(const jint club) {
    return club == kNoClub ? core::getText(kNoClubText) : resources::getTeamDisplayName(club);
}

runtime::String* sumText(const jint sum) {
    return sum == kNoSum ? core::getText(kNoClubText) : info::formatMoney(sum);
}

// Paging of kinds 4-6: the keys wrap, each arrow steps once per touch within the list.
void pageOffers() {
    GameStatics* const s = statics();
    const jint count = s->messageRecordCount;
    s->messageRecordPos = info::cycleValueByKeys(kKeyLeft, kKeyRight, s->messageRecordPos, count, 1);
    const bool back = pointerInRectPressOrRelease(kBackArrowX, kArrowY, kArrowWidth, kArrowHeight, 1);
    const bool forward = pointerInRectPressOrRelease(kForwardArrowX, kArrowY, kArrowWidth, kArrowHeight, 1);
    if (!back && !forward) {
        s->offerPageTouched = 0;
    } else if (s->offerPageTouched == 0) {
        s->offerPageTouched = 1;
        if (back && s->messageRecordPos > 0) {
            --s->messageRecordPos;
        } else if (forward && s->messageRecordPos < count - 1) {
            ++s->messageRecordPos;
        }
    }
    sprites::paintHighlightBar(kPageBarX, kPageBarY, kPageBarWidth, 1);
    runtime::StringBuffer* const page = runtime::newStringBuffer();
    // Shows a 1-based position, e.g. "2", constant 223, "3" for the second of three offers.
    page->appendInt(s->messageRecordPos + 1);
    page->append(constantText(kPageOfConstant));
    page->appendInt(count);
    drawScreenText(page->toString(), kPageBarX, kPageBarY, kAnchorCentre, 0);
}

} // namespace

// Rows run down from y 130 in 26-pixel steps. Kinds 3 and 6 add the yearly block below a second
// separator at y 304. Paging runs only for kinds from 4 that have more than one record.
void paintOfferSheet(const jint player) {
    GameStatics* const s = statics();
    runtime::ByteArray* const record = currentOffer();
    if (record == nullptr) {
        runtime::log("paintOfferSheet: no current offer (%d of %d)", s->messageRecordPos,
                     s->messageRecordCount);
        return;
    }
    resetClip();
    const jint kind = (*record)[offer::kType];
    const jint offeredClub = core::readShortBE(record, offer::kSender) & 0xFFFF;
    const jint sum = core::readIntBE(record, offer::kAmount);
    // The code is clamped to 0..3, so the contract row shows one of texts 405-408 whatever the
    // byte holds.
    const jint code = core::clamp((*record)[kContractCode], 0, kLastContractCode);
    const jint yearly = core::readIntBE(record, offer::kValue);
    // Masked to 0..255 so a high byte does not print as a negative count of years.
    const jint years = (*record)[kYears] & 0xFF;
    drawScreenText(core::seasonScreenServices().getPlayerLabel(player), kHeaderX, kHeaderY, kAnchorCentre,
                   kHighlighted);
    sheetRow(core::getText(kPlayerClubText), clubName(club::getPlayerField17(player)), 130);
    sheetRow(core::getText(kOfferClubText), clubName(offeredClub), 156);
    paintFrameAt(s->interfaceSprite, kSeparatorFrame, 0, 186);
    drawScreenText(core::getText(kTermsText), kSheetLabelX, 200, kAnchorLeft, 0);
    sheetRow(joined(kValueText, kLabelEndConstant), info::formatMoney(marketValue(player)), 226);
    sheetRow(core::getText(kind < kFirstPagedKind ? kOfferText : kFeeText), sumText(sum), 252);
    sheetRow(core::getText(kContractText),
             core::getText(sum == kNoSum ? kNoContractText : kFirstContractText + code), 278);
    if (kind == 3 || kind == 6) {
        paintFrameAt(s->interfaceSprite, kSeparatorFrame, 0, 304);
        drawScreenText(core::getText(kYearlyBlockText), kSheetLabelX, 320, kAnchorLeft, 0);
        sheetRow(core::getText(kYearlyOfferText), info::formatMoney(yearly * kMonths), 346);
        sheetRow(core::getText(kYearlyNowText), info::formatMoney(club::getPlayerField2(player) * kMonths),
                 372);
        runtime::StringBuffer* const term = runtime::newStringBuffer();
        term->appendInt(years);
        term->append(constantText(kLabelEndConstant));
        term->append(core::getText(kYearsUnitText));
        sheetRow(core::getText(kYearsText), term->toString(), 398, kYearsX);
    }
    if (kind >= kFirstPagedKind && s->messageRecordCount > 1) {
        pageOffers();
    }
}

// Starts with constant 1, then appends text 13+b and the separator for each set bit, and finally
// strips the one trailing separator. Example: bits 0b101 gives constant 1, text 13, separator,
// text 15. With no bits set it is constant 1 alone, and an empty or null separator is never
// stripped.
runtime::String* profilePositionList(const jint bits) {
    runtime::StringBuffer* const list = runtime::newStringBuffer();
    list->append(constantText(kEmptyConstant));
    for (jint b = 0; b < kPositionBits; ++b) {
        if ((bits & (1 << b)) != 0) {
            list->append(core::getText(kFirstPositionText + b));
            list->append(constantText(kSeparatorConstant));
        }
    }
    runtime::String* const text = list->toString();
    runtime::String* const separator = constantText(kSeparatorConstant);
    if (separator != nullptr && separator->length() > 0 && text->endsWith(separator)) {
        return text->substring(0, text->length() - separator->length());
    }
    return text;
}

// twinSprite is created and loaded from pack 116 only on the first call and then kept in statics
// for later panels. The keeper test uses selectedRow's kick-off record, while the positions and
// figure use the record that userRecordOfRow finds for member.
void paintProfilePanel(const jint member) {
    GameStatics* const s = statics();
    resetClip();
    if (s->twinSprite == nullptr) {
        sprites::ASprite* const sprite = runtime::newObject<sprites::ASprite>();
        sprite->kind = kProfileSpriteKind;
        s->twinSprite = sprite;
        sprites::loadSpriteFromPack(sprite, runtime::getConstantString(kProfilePack), kProfileSpriteEntry);
    }
    paintFrameAt(s->interfaceSprite, kProfileBackground, 0, 0);
    drawScreenText(matchPlayerName(0, member), kNameX, kNameY, kAnchorCentre, 0);
    const jint keeperRecord = userRecordOfRow(s->selectedRow);
    const bool keeper = keeperRecord >= 0 &&
                        core::readIntBE(s->listRowRecords, keeperRecord + kKeeperMaskByte) == kKeeperMask;
    paintRatingTable(member, keeper);
    drawScreenText(core::getText(kPositionsHeading), kPositionsX, kHeadingY, kAnchorLeft, kHighlighted);
    const jint record = userRecordOfRow(member);
    // Byte 6 is the low half and byte 7 the high half of the 16-bit position bits. Without a
    // record the bits are 0, so the list holds only constant 1 and figure frame 10 is drawn.
    const jint bits = record >= 0 ? ((*s->listRowRecords)[record + kPositionLow] & 0xFF) |
                                        (((*s->listRowRecords)[record + kPositionHigh] & 0xFF) << 8)
                                  : 0;
    sprites::drawScrollingTextBox(profilePositionList(bits), kPositionsX, kPositionsRight, kPositionsY,
                                  kPositionsLineHeight, kPositionsLines, 0);
    drawScreenText(core::getText(kFigureHeading), kFigureHeadingX, kHeadingY, kAnchorLeft, kHighlighted);
    paintFrameAt(s->twinSprite, (bits & kFigureBit) != 0 ? kFigureOne : kFigureTwo, kFigureX, kFigureY);
    // Runs after painting, so the panel still draws in full on the frame that fire closes it.
    closeProfilePanelOnFire();
}

// Item i sits in column i % 5 and row i / 5. For i = 7 (column 2, row 1) the touch rectangle is at
// (206, 264) with size 66x54, the button at (8, 140) and the label at (238, 280).
void paintChoiceGrid() {
    GameStatics* const s = statics();
    resetClip();
    paintFrameAt(s->interfaceSprite, kGridBackground, 0, 0);
    drawScreenText(core::getText(kGridTitle), kGridTitleX, kGridTitleY, kAnchorCentre, 0);
    for (jint i = 0; i < kChoices; ++i) {
        const jint c = i % kChoicesPerRow;
        const jint r = i / kChoicesPerRow;
        // A touch selects before the buttons are painted, so the touched button is highlighted in
        // the same frame.
        if (core::pointerInRect(kTouchX + kColumnPitch * c, kTouchY + kRowPitch * r, kTouchWidth,
                                kTouchHeight)) {
            s->gridCursor = i;
            s->touchListHit = i;
        }
        const bool selected = s->gridCursor == i;
        paintFrameAt(s->interfaceSprite, selected ? kSelectedButton : kPlainButton,
                     kButtonX + kColumnPitch * c, kButtonY + kRowPitch * r);
        drawScreenText(core::getText(kFirstChoiceText + i), kLabelX + kColumnPitch * c,
                       kLabelY + kRowPitch * r, kAnchorCentre, selected ? kHighlighted : 0);
    }
    // touchListHit is set only by a touch and never cleared here, so any later release while it is
    // >= 0 also confirms. Confirming happens before moveChoice, so fire stores the cursor as shown
    // this frame.
    if (core::isKeyPressed(kKeyFire) || (s->touchListHit >= 0 && s->touchReleased != 0)) {
        confirmChoice();
    }
    moveChoice();
}

// flags, cx, cy and scale decide placement and lighting; the first and last parameters are
// ignored.
void paintRingLabels(jint /*unused*/, const jint flags, const jint cx, const jint cy, const jint scale,
                     jboolean /*layout*/) {
    GameStatics* const s = statics();
    resetClip();
    // Each ring distance is scaled by scale/256, e.g. ringRadius 80 at scale 128 gives 40.
    const jint d = (s->ringDiagonal * scale) >> 8;
    const jint r = (s->ringRadius * scale) >> 8;
    const jint shift = (s->ringShift * scale) >> 8;
    const runtime::ByteArray* const heights = s->fontLineHeights;
    // The first font line height, 0 when the table is missing or empty, which drops the height
    // terms from every position.
    const jint h = heights != nullptr && heights->length > 0 ? (*heights)[0] : 0;
    const jint half = h / 2;
    for (const RingLabel& label : kRingLabels) {
        runtime::String* const text = core::getText(label.text);
        if (text == nullptr) {
            continue;
        }
        const jint x =
            cx + label.diagonalX * d + label.radiusX * r + label.shiftX * shift + label.halfHeightX * half;
        const jint y = cy + label.diagonalY * d + label.radiusY * r + label.shiftY * shift +
                       label.heightY * h + label.halfHeightY * half;
        // Lit when the label's flags bit is set: bit 1 for lowBit labels, bit 8 for the rest.
        const bool lit = (flags & (label.lowBit ? kLowBit : kHighBit)) != 0;
        drawScreenText(text, x, y, label.anchor, lit ? kHighlighted : 0);
    }
}

} // namespace game::management
