// The squad table and the player comparison card (see SquadViews.h).
#include "game/screens/management/squad/SquadViews.h"

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/Input.h"
#include "game/core/PositionText.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/match/CPlayer.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/screens/management/squad/TacticsPages.h"
#include "game/season/PlayerComparison.h"
#include "game/sprites/SpriteText.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::ByteArray;
using runtime::String;

constexpr jint kHighlighted = 1;
constexpr jint kMarkedPalette = 3;
constexpr jint kRowPitch = 34;

// The first row's text and icon tops, in every state: the formation editor's list, laid 32 pixels
// higher, put its first row over the top edge of the board's framed panel (y 117).
constexpr jint kTextTop = 132;
constexpr jint kIconTop = 128;
// The match team sheets, with the status column.
constexpr jint kTeamSheetState = 0x800007;
constexpr jint kOpponentSheetState = 0x80000a;
// In this state the names of players whose byte 31 is non-zero are drawn in palette 3.
constexpr jint kMarkedPlayersState = 0x100014;

// The squad's places: eleven starters, then the bench up to place 17.
constexpr jint kStarters = 11;
constexpr jint kLastBenchPlace = 17;
// sidePlayer gives null for any index outside 0..17.
constexpr jint kMatchPlayers = 18;

// selectionTable's player entries: a 16-bit player id, and from byte 11 + competition kind a
// negative byte for a barred player.
constexpr jint kEntriesStart = 108;
constexpr jint kEntryBytes = 16;
constexpr jint kEntryCount = 30;
// The barred byte lies at entry + 11 + kind, bytes 12-14 for kinds 1-3. This stays inside the
// 16-byte entry that choiceEntryOf has checked.
constexpr jint kBarredColumn = 11;
constexpr jint kFirstKind = 1;
constexpr jint kLastKind = 3;

// Match record bytes: the status value and the position bits.
constexpr jint kStatusByte = 4;
// A status above 4 shows the status icon instead of the row's mark and label.
constexpr jint kUnfitStatus = 4;
// While a match runs, a bench player with status below 5 counts for the bench warning.
constexpr jint kWarnBelowStatus = 5;
constexpr jint kPositionBitsByte = 8;

// The selection frame, the status column and the left column.
constexpr jint kSelectionFrame = 153; // of interfaceSprite
constexpr jint kSelectionX = 20;
constexpr jint kSelectionTop = 124;
constexpr jint kStatusX = 178;
constexpr jint kStatusTop = 130;
constexpr jint kBenchPlayerFrame = 42;
constexpr jint kStarterOnBenchFrame = 43;
constexpr jint kBroughtOnFrame = 44;
constexpr jint kFlaggedFrame = 45;
constexpr jint kCardModuleRed = 10;
constexpr jint kCardModuleYellow = 11;
constexpr jint kChoiceMarkModule = 10;
constexpr jint kMarkX = 22;
constexpr jint kMarkerFrame = 6;
constexpr jint kLeftX = 20;
// Numbers 10 and 11 start at x 14 instead of 20, so the extra digit fits.
constexpr jint kTwoDigitNumberX = 14;
constexpr jint kLabelX = 48;
// Search rows are numbered 1..11 and then start again: i = 9 gives 10, i = 10 gives 11, i = 11
// gives 1.
constexpr jint kNumberCycle = 11;
constexpr jint kEmptyConstant = 1;
constexpr jint kNoPositionConstant = 209;
constexpr jint kGoalkeeperText = 419;
constexpr jint kMainPositionTexts = 807;

// The status icon strip: 24-pixel icons stacked, icon 5 the unfit one.
constexpr jint kIconSize = 24;
constexpr jint kIconLift = 2;
// The strip is placed 122 = 5*24 + 2 pixels above the text line, so the 24-pixel square that
// starts 2 pixels above the line shows icon 5. For y = 132 the square top is 130 and the strip top
// is 10, which is 120 = 5*24 apart.
constexpr jint kUnfitIconLift = 122;

// The names.
constexpr jint kNameX = 86;
constexpr jint kSearchNameX = 56;
constexpr jint kNameLimit = 7;
// A name of 8 or more characters is cut to its first 6 unless it scrolls; a name of 7 or fewer is
// shown whole.
constexpr jint kNameKept = 6;
constexpr jint kMarqueeWidth = 94;
constexpr jint kMarqueeHeight = 16;
// Compared with frameStartTime - menuEntryTime. The marquee starts only once this gap exceeds 5.
constexpr runtime::jlong kMarqueeDelay = 5;
constexpr jint kMarqueeTicker = 2;
constexpr jint kMarkedByte = 31;
// Key mask checked after the rows are painted. When it is pressed, the menu entry time and the
// ticker restart, so the new selected name waits again before it scrolls.
constexpr jint kUpOrDown = 17;

// Element index of row side of a byte[2][] table; fallback when missing.
jint sideByte(const runtime::ObjectArray* const table, const jint side, const jint index,
              const jint fallback) {
    if (table == nullptr || !table->inBounds(side)) {
        return fallback;
    }
    const auto* const row = static_cast<const ByteArray*>((*table)[side]);
    return row != nullptr && row->inBounds(index) ? (*row)[index] : fallback;
}

// True when the running flag is set or the top state is the match state. This picks lineup over
// lineupAtKickOff and enables the weak-bench test.
bool matchRunning() {
    const GameStatics* const s = statics();
    return s->matchRunningFlag != 0 || s->topState == core::kTopStateMatch;
}

// The byte offset of the side's match record of slot; -1 outside the records.
jint matchRecordOf(const jint side, const jint slot) {
    const jint at = (side * core::kMatchRecordsPerTeam + slot) * core::kMatchRecordBytes;
    const bool inside = side >= 0 && slot >= 0 && slot < core::kMatchRecordsPerTeam &&
                        core::holds(statics()->listRowRecords, at, core::kMatchRecordBytes);
    return inside ? at : -1;
}

jint statusValue(const jint side, const jint slot) {
    const jint at = matchRecordOf(side, slot);
    return at >= 0 ? (*statics()->listRowRecords)[at + kStatusByte] : 0;
}

// The byte offset of the player's entry in selectionTable; -1 when he has none.
jint choiceEntryOf(const jint player) {
    const ByteArray* const table = statics()->selectionTable;
    for (jint e = 0; e < kEntryCount; ++e) {
        const jint at = kEntriesStart + e * kEntryBytes;
        if (core::holds(table, at, kEntryBytes) && (core::readShortBE(table, at) & 0xFFFF) == player) {
            return at;
        }
    }
    return -1;
}

bool kindHasColumn(const jint kind) {
    return kind >= kFirstKind && kind <= kLastKind;
}

// The entry's barred byte for the competition at hand; 0 without a column.
jint barredByte(const jint entry) {
    const jint kind = statics()->scheduleType;
    return kindHasColumn(kind) ? (*statics()->selectionTable)[entry + kBarredColumn + kind] : 0;
}

match::CPlayer* sidePlayer(const jint side, const jint index) {
    return index >= 0 && index < kMatchPlayers ? match::teamPlayer(match::matchTeam(side), index) : nullptr;
}

// A bench place of the user's that has not come on and could: the handlers warn about it.
void checkBenchPlaces() {
    GameStatics* const s = statics();
    for (jint place = kStarters; place <= kLastBenchPlace; ++place) {
        const match::CPlayer* const player = sidePlayer(0, place);
        if (player == nullptr || player->hasPlayed != 0) {
            continue;
        }
        const jint id = club::getTeamPlayerId(s->userTeam, place);
        const jint entry = id >= 0 ? choiceEntryOf(id) : -1;
        if (entry < 0) {
            continue;
        }
        const bool available = !kindHasColumn(s->scheduleType) || barredByte(entry) >= 0;
        const bool weak = matchRunning() && statusValue(0, place) < kWarnBelowStatus;
        if (available || weak) {
            s->squadWarningPending = 1;
            return;
        }
    }
}

// The player of row i of the side and, for sides 0 and 1, his squad slot; -1 for an empty row,
// -2 at the end of the search results.
jint rowPlayer(const jint side, const jint i, jint& slot) {
    GameStatics* const s = statics();
    slot = -1;
    if (side < 0) {
        const runtime::IntArray* const list = s->squadList;
        if (list == nullptr || i < 0 || !list->inBounds(i) || (*list)[i] == -1) {
            return -2;
        }
        return (*list)[i];
    }
    slot = sideByte(matchRunning() ? s->lineup : s->lineupAtKickOff, side, i, -1);
    if (slot < 0 || slot >= core::kMatchRecordsPerTeam) {
        return -1;
    }
    return club::getTeamPlayerId(side == 0 ? s->userTeam : s->viewedTeam, slot);
}

// The status icons of a row in the team-sheet states; answers the card state the row shows.
jint paintStatusColumn(const jint side, const jint i, const jint slot, const jint j) {
    GameStatics* const s = statics();
    const jint y = kStatusTop + kRowPitch * j;
    if (i < kStarters && slot >= kStarters) {
        const bool broughtOn = sideByte(s->squadSlotOfPlayer, side, i, -1) == slot;
        paintFrameAt(s->arrowSprite, broughtOn ? kBroughtOnFrame : kBenchPlayerFrame, kStatusX, y);
    }
    jint card = 0;
    const match::CPlayer* const player = sidePlayer(side, slot);
    // Flagged means a starter slot whose player is out of play, or a bench slot whose player has
    // played.
    const bool flagged = player != nullptr && ((slot < kStarters && player->outOfPlay == 1) ||
                                               (slot >= kStarters && player->hasPlayed != 0));
    if (flagged) {
        paintFrameAt(s->arrowSprite, kFlaggedFrame, kStatusX, y);
        card = player->bookings;
    }
    if (i >= kStarters && slot < kStarters) {
        paintFrameAt(s->arrowSprite, kStarterOnBenchFrame, kStatusX, y);
    }
    return card;
}

// Constant 1 followed by the number, the same pattern the rating values use.
String* numberText(const jint n) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(kEmptyConstant));
    text->appendInt(n);
    return text->toString();
}

// Icon index of the strip (24 pixels each) clipped into the 24-pixel square at (x, y), the strip's
// anchor corner at (stripX, stripY).
void paintStripIcon(const jint x, const jint y, const jint stripX, const jint stripY, const jint anchor) {
    GameStatics* const s = statics();
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(0);
    g->fillRect(x, y, kIconSize, kIconSize);
    g->setClip(x, y, kIconSize, kIconSize);
    if (s->menuPackResource != nullptr) {
        g->drawImage(s->menuPackResource, stripX, stripY, anchor);
    }
    resetClip();
}

// The label of the row: the keeper's, the formation's position on the groups' rows, else the
// substitute's main position.
String* rowLabel(const jint side, const jint i, const jint slot) {
    if (i == 0) {
        return core::getText(kGoalkeeperText);
    }
    const match::CTeam* const team = match::matchTeam(side);
    const jint groups = team != nullptr ? team->defenders + team->midfielders + team->attackers : 0;
    if (i <= groups) {
        const match::CPlayer* const player = sidePlayer(side, i);
        return core::getText(positionTextId(player != nullptr ? player->formationSlot : -2));
    }
    const jint at = matchRecordOf(side, slot);
    const jint group =
        at >= 0 ? core::firstGroupInMask(core::readIntBE(statics()->listRowRecords, at + kPositionBitsByte))
                : -1;
    return group >= 0 ? core::getText(kMainPositionTexts + group) : constantText(kNoPositionConstant);
}

// Draws only one thing per row, in this order of precedence: a search row's number, the unfit
// status icon, the barred mark (mode non-zero, side 0, a competition with a column), a yellow or
// red card, and otherwise the marker with the row label.
void paintLeftColumn(const jint side, const jint i, const jint slot, const jint player, const jint card,
                     const jint mode, const jint y, const jint iconY) {
    GameStatics* const s = statics();
    const jint palette = i == s->selectedRow ? kHighlighted : 0;
    if (side < 0) {
        const jint n = (i + 1) % kNumberCycle == 0 ? kNumberCycle : (i + 1) % kNumberCycle;
        drawScreenText(numberText(n), n >= 10 ? kTwoDigitNumberX : kLeftX, y, kAnchorLeft, palette);
        return;
    }
    if (statusValue(side, slot) > kUnfitStatus) {
        paintStripIcon(kLeftX, y - kIconLift, kLeftX, y - kUnfitIconLift,
                       profile::kAnchorLeft | profile::kAnchorTop);
        // Raised only for a starter row while a bench warning is pending and squadWarningGate is
        // at least 1.
        if (i < kStarters && s->squadWarningPending != 0 && s->squadWarningGate >= 1) {
            s->squadWarningShown = 1;
        }
        return;
    }
    if (mode != 0 && side == 0 && kindHasColumn(s->scheduleType)) {
        const jint entry = choiceEntryOf(player);
        if (entry >= 0 && barredByte(entry) < 0) {
            paintModuleAt(s->arrowSprite, kChoiceMarkModule, kMarkX, y);
            return;
        }
    }
    // Card 1 shows the yellow module and card 2 the red one; other bookings values fall through to
    // the label.
    if (card == 1 || card == 2) {
        paintModuleAt(s->arrowSprite, card == 1 ? kCardModuleYellow : kCardModuleRed, kMarkX, y);
        return;
    }
    paintFrameAt(s->arrowSprite, kMarkerFrame, kLeftX, iconY);
    drawScreenText(rowLabel(side, i, slot), kLabelX, y, kAnchorCentre, palette);
}

// Long names: on the selected row, within the first 5 after menu entry the ticker position is
// unplaced and the name is still cut to 6 characters. After that the ticker scrolls it in a 94x16
// window and the method returns. Unselected long names are always cut.
void paintName(const jint side, const jint i, const jint player, const jint y) {
    GameStatics* const s = statics();
    const jint x = side < 0 ? kSearchNameX : kNameX;
    const bool selected = i == s->selectedRow;
    String* name = core::seasonScreenServices().getPlayerLabel(player);
    if (name != nullptr && name->length() > kNameLimit) {
        if (selected && s->frameStartTime - s->menuEntryTime <= kMarqueeDelay) {
            // The marquee starts from where the still name stands, not left of its window (where
            // the name would stay clipped away until it came round again).
            s->tickerPosition[1] = sprites::kTickerUnplaced;
        }
        if (selected && s->frameStartTime - s->menuEntryTime > kMarqueeDelay) {
            sprites::drawTicker(name, x, y, kMarqueeWidth, kMarqueeHeight, kHighlighted, 0, kMarqueeTicker);
            return;
        }
        name = name->substring(0, kNameKept);
    }
    // Selection wins over the marked-player palette 3.
    jint palette = 0;
    if (selected) {
        palette = kHighlighted;
    } else if (s->menuState == kMarkedPlayersState && club::playerByte(player, kMarkedByte) != 0) {
        palette = kMarkedPalette;
    }
    drawScreenText(name, x, y, kAnchorLeft, palette);
}

// The comparison card: its shifted state, the two value columns and the label column.
constexpr jint kShiftedCardState = 0x10000a;
constexpr jint kCardShift = 6;
// The right edges of the first and second player's value columns.
constexpr jint kFirstColumn = 410;
constexpr jint kSecondColumn = 460;
constexpr jint kCardLabelX = 216;
constexpr jint kCardIconTop = 240;
constexpr jint kAnchorRightAligned = 4;
constexpr jint kStatusLabelY = 244;
constexpr jint kConditionY = 274;
constexpr jint kRatingY = 304;
constexpr jint kPositionY = 334;
constexpr jint kFirstPositionLineY = 364;
constexpr jint kSecondPositionLineY = 394;
constexpr jint kStatusLabel = 396;
constexpr jint kPositionsLabel = 397;
constexpr jint kConditionLabel = 398;
constexpr jint kRatingLabel = 928;
constexpr jint kLabelEnd = 124;
constexpr jint kPadConstant = 13;
constexpr jint kPercentConstant = 208;
// Shown condition = 99 - clamp(value, 0, 99), e.g. a value of 30 shows 69. Values below 10 are
// preceded by constant 13 instead of constant 1.
constexpr jint kFullCondition = 99;
constexpr jint kConditionByte = 19;
constexpr jint kSearchConditionByte = 15;
// Search players keep their status in the high nibble of byte 14, e.g. byte 0x35 gives status 3.
constexpr jint kSearchStatusByte = 14;
// Any status outside 0..4 shows icon 5.
constexpr jint kStatusIcons = 5;
// Positions of at most 4 characters fit in the value columns; a longer text on either side moves
// both onto their own lines.
constexpr jint kShortPositionText = 4;

// What the card shows of one player.
struct CardValues {
    jint icon = kStatusIcons;
    String* condition = nullptr;
    jint rating = 0;
    String* positions = nullptr;
};

// The condition value 0..99 of the card's player (the second one when second is set).
jint conditionValue(const jint side, const jint slot, const jint player, const bool second) {
    GameStatics* const s = statics();
    if (side < 0) {
        return kFullCondition - club::playerByte(player, kSearchConditionByte);
    }
    const bool fromMatch = s->menuState == kTeamSheetState || (second && s->menuState == kOpponentSheetState);
    if (fromMatch) {
        const match::CPlayer* const onPitch = sidePlayer(side, slot);
        return onPitch != nullptr ? onPitch->fatigue : 0;
    }
    const jint at = matchRecordOf(side, slot);
    return at >= 0 ? (*s->listRowRecords)[at + kConditionByte] : 0;
}

// A match record, when the slot has one, supplies the status and the 32-bit position bits at byte
// 8. Otherwise the search fields are used: the nibble of byte 14 and the player's record-28 value.
// The rating is the player's skill mean.
CardValues cardValues(const jint side, const jint slot, const jint player, const bool second) {
    CardValues values;
    const jint shown =
        kFullCondition - core::clamp(conditionValue(side, slot, player, second), 0, kFullCondition);
    runtime::StringBuffer* const condition = runtime::newStringBuffer();
    condition->append(constantText(shown < 10 ? kPadConstant : kEmptyConstant));
    condition->appendInt(shown);
    condition->append(constantText(kPercentConstant));
    values.condition = condition->toString();
    const jint at = matchRecordOf(side, slot);
    const jint status = at >= 0 ? (*statics()->listRowRecords)[at + kStatusByte]
                                : (club::playerByte(player, kSearchStatusByte) >> 4) & 0x0F;
    values.icon = status >= 0 && status < kStatusIcons ? status : kStatusIcons;
    values.rating = season::getPlayerSkillMean(player);
    const jint bits = at >= 0 ? core::readIntBE(statics()->listRowRecords, at + kPositionBitsByte)
                              : club::readRecord28Int(player);
    values.positions = core::buildPositionText(bits);
    return values;
}

// The icon square ends at right. The strip is anchored top-right at right and raised icon*24
// pixels, so icon 2 puts the strip top at 240 - 48 = 192 and shows the third icon.
void paintCardColumn(const CardValues& values, const jint right) {
    paintStripIcon(right - kIconSize, kCardIconTop, right, kCardIconTop - kIconSize * values.icon,
                   profile::kAnchorRight | profile::kAnchorTop);
    drawScreenText(values.condition, right, kConditionY, kAnchorRightAligned, 0);
    drawScreenText(numberText(values.rating), right, kRatingY, kAnchorRightAligned,
                   ratingPalette(values.rating));
}

bool shortPositions(const CardValues& values) {
    return values.positions == nullptr || values.positions->length() <= kShortPositionText;
}

} // namespace

// Draws nothing when selectedRow holds no player (-1 or -2). The second column appears only when
// squadMarkedRow is set and its row holds a player. The labels sit at x 216 plus the shift.
void paintDetailScreen(const jint side) {
    GameStatics* const s = statics();
    resetClip();
    jint slots[2] = {-1, -1};
    const jint first = rowPlayer(side, s->selectedRow, slots[0]);
    if (first < 0) {
        return;
    }
    const jint second = s->squadMarkedRow != -1 ? rowPlayer(side, s->squadMarkedRow, slots[1]) : -1;
    const jint x0 = s->menuState == kShiftedCardState && s->cardShiftBlocked == 0 ? kCardShift : 0;
    const CardValues firstValues = cardValues(side, slots[0], first, false);
    paintCardColumn(firstValues, x0 + kFirstColumn);
    CardValues secondValues;
    if (second >= 0) {
        secondValues = cardValues(side, slots[1], second, true);
        paintCardColumn(secondValues, x0 + kSecondColumn);
    }
    runtime::StringBuffer* const statusLabel = runtime::newStringBuffer();
    statusLabel->append(core::getText(kStatusLabel));
    statusLabel->append(constantText(kLabelEnd));
    drawScreenText(statusLabel->toString(), x0 + kCardLabelX, kStatusLabelY, kAnchorLeft, 0);
    drawScreenText(core::getText(kConditionLabel), x0 + kCardLabelX, kConditionY, kAnchorLeft, 0);
    drawScreenText(core::getText(kRatingLabel), x0 + kCardLabelX, kRatingY, kAnchorLeft, 0);
    drawScreenText(core::getText(kPositionsLabel), x0 + kCardLabelX, kPositionY, kAnchorLeft, 0);
    // Both position texts short: each is drawn right-aligned in its value column at y 334.
    // Otherwise each gets a full line from the label x at y 364 and 394.
    if (shortPositions(firstValues) && (second < 0 || shortPositions(secondValues))) {
        drawScreenText(firstValues.positions, x0 + kFirstColumn, kPositionY, kAnchorRightAligned, 0);
        if (second >= 0) {
            drawScreenText(secondValues.positions, x0 + kSecondColumn, kPositionY, kAnchorRightAligned, 0);
        }
        return;
    }
    drawScreenText(firstValues.positions, x0 + kCardLabelX, kFirstPositionLineY, kAnchorLeft, 0);
    if (second >= 0) {
        drawScreenText(secondValues.positions, x0 + kCardLabelX, kSecondPositionLineY, kAnchorLeft, 0);
    }
}

// Clears both warning flags first, so they reflect only this call. An empty row (-1) is skipped
// but keeps its place, because y follows j. The end of the search results (-2) stops the loop.
void paintSquadTable(const jint side, jint rowCount, const jint mode) {
    GameStatics* const s = statics();
    resetClip();
    s->squadWarningShown = 0;
    s->squadWarningPending = 0;
    // Returning from a contract in team-view mode 1 pins the table to the single row of
    // teamViewPlayerRow, makes it the selected row and marks the summary page shown.
    if (s->contractReturnState != 0 && s->teamViewMode == 1) {
        s->rowOffset = s->teamViewPlayerRow;
        s->selectedRow = s->teamViewPlayerRow;
        rowCount = 1;
        s->summaryPageShown = 1;
    }
    if (side == 0) {
        checkBenchPlaces();
    }
    const bool teamSheet = s->menuState == kTeamSheetState || s->menuState == kOpponentSheetState;
    for (jint j = 0; j < rowCount; ++j) {
        const jint i = s->rowOffset + j;
        jint slot = -1;
        const jint player = rowPlayer(side, i, slot);
        if (player == -2) {
            break;
        }
        if (player < 0) {
            continue;
        }
        if (i == s->squadMarkedRow) {
            paintFrameAt(s->interfaceSprite, kSelectionFrame, kSelectionX, kSelectionTop + kRowPitch * j);
        }
        // The status column is drawn only in the two team-sheet states and never for search rows.
        // Its card feeds the left column's card marks.
        const jint card = teamSheet && side >= 0 ? paintStatusColumn(side, i, slot, j) : 0;
        const jint y = kTextTop + kRowPitch * j;
        paintLeftColumn(side, i, slot, player, card, mode, y, kIconTop + kRowPitch * j);
        paintName(side, i, player, y);
    }
    if (core::isKeyPressed(kUpOrDown)) {
        s->menuEntryTime = s->frameStartTime;
        s->tickerPosition[1] = sprites::kTickerUnplaced;
    }
}

} // namespace game::management
