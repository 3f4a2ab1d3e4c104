// The player information pages (see PlayerInfoPages.h).
#include "game/screens/menus/squad/PlayerInfoPages.h"

#include <algorithm>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/ScreenRoutines.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/CPlayer.h"
#include "game/match/Geometry.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/menus/squad/SquadMenu.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/CompetitionRecords.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/Palettes.h"
#include "game/sprites/SpriteLoading.h"
#include "game/sprites/SpriteText.h"
#include "game/sprites/TextBoxes.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "profile/ScreenTrace.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/String.h"

namespace game::menus {

namespace {

using runtime::ByteArray;
using runtime::String;

// Record shapes.
constexpr jint kPlayerBytes = 37;
// Each player has a 28-byte information record at p × 28 in playerInfoRecords; resolveSquadRow
// reads its goalkeeper mask, height and weight from it.
constexpr jint kInfoBytes = 28;
// A match record is kMatchBytes long; side s, slot k starts at (s × kSidesSlots + k) × kMatchBytes
// in listRowRecords, so side 0's records come first.
constexpr jint kMatchBytes = core::kMatchRecordBytes;
constexpr jint kSidesSlots = core::kMatchRecordsPerTeam;
// A team has 30 squad slots; resolveSquadRow rejects any line-up entry at 30 or above.
constexpr jint kSquadSlots = 30;
// A player is a goalkeeper only when the big-endian int at the mask offset equals exactly 1; any
// other bits in it make him an outfield player.
constexpr jint kGoalkeeperMask = 1;
// Player record bytes.
constexpr jint kContractEnd = 0;
// The base attributes are consecutive bytes from byte 4, one per index that getPlayerAttribute
// accepts.
constexpr jint kAttributes = 4;
// The skill flags are a 16-bit little-endian value: byte 12 is the low half and byte 13 the high
// half.
constexpr jint kSkillFlagsLow = 12;
// The low nibble holds the form level (formLevel) and the high nibble the status (statusOf).
constexpr jint kFormAndStatus = 14;
constexpr jint kCondition = 15;
// The season values lie 3 bytes apart from byte 19 (19, 22, 25, 28).
constexpr jint kSeasonValueBase = 19;
// Bit 0 selects the loaned text and bit 1 the listed text; bit 0 wins when both are set.
constexpr jint kContractFlags = 31;
// Information record bytes.
constexpr jint kInfoMask = 11;
constexpr jint kInfoHeight = 24;
constexpr jint kInfoWeight = 25;
// Match record bytes.
constexpr jint kMatchStatus = 4;
constexpr jint kMatchSkillFlags = 6;
constexpr jint kMatchMask = 8;
constexpr jint kMatchFatigue = 19;
constexpr jint kMatchHeight = 20;
constexpr jint kMatchWeight = 21;

// Attribute bytes keep their value in the low 7 bits, so values are read as 0..127.
constexpr jint kAttributeBits = 0x7F;
// A contract end of 0xFFFF (read as unsigned) shows the no-contract-end text instead of a date.
constexpr jint kNoDate = 0xFFFF;
// Clubs from 65535 up count as no club: the status becomes kStatusNoClub, the wage shows 0 and the
// club row is left out.
constexpr jint kNoClub = 65535;

// Menu states the pages and the row count test.
constexpr jint kStateMatchDay = 8388615;
constexpr jint kStateMatchOpponent = 8388618;
constexpr jint kStateOpponent = 262;
constexpr jint kStateSquadTable = 1048586;
constexpr jint kStateSquadOpponent = 1048580;
constexpr jint kMatchScreenTopState = core::kTopStateMatch;
constexpr jint kMaxMatchRows = 18;
// Side -1 is paged 11 rows at a time; squadVisibleRows shows the remainder on the last page.
constexpr jint kPageRows = 11;
// In keeperRole, rows 1..10 are outfield starters and rows from 11 take their own player's type.
constexpr jint kStarters = 11;

// Text anchors and palettes.
constexpr jint kLeft = 1;
constexpr jint kCentred = 2;
constexpr jint kRight = 4;
constexpr jint kPlain = 0;
constexpr jint kGood = 1;
constexpr jint kTop = 3;
constexpr jint kGoodFrom = 70;
constexpr jint kTopFrom = 90;

// Constant strings.
constexpr jint kEmpty = 1;
constexpr jint kPad = 13;
constexpr jint kDash = 24;
constexpr jint kPoint = 94;
constexpr jint kSpace = 124;
constexpr jint kPercent = 208;
constexpr jint kNoContractEnd = 210;
constexpr jint kMenuPack = 116;

// Page 0: the line-up view.
constexpr jint kLineupViewY = 156;

// Page 1: the rating sheet.
constexpr jint kSheetRows = 20;
constexpr jint kSheetLabelX = 216;
constexpr jint kSheetTop = 102;
constexpr jint kSheetPitch = 21;
constexpr jint kSheetValueX = 380;
constexpr jint kSheetValueXMarked = 420;
// Values below 10 are drawn 12 px further right, so single digits line up under the ones column of
// two-digit values.
constexpr jint kSingleDigitShift = 12;
constexpr jint kHighlightShift = 26;
// kKeeperBase is subtracted from attribute 1 in the keeper saving value; kWeightBase offsets the
// weight in sheet byte 16.
constexpr jint kKeeperBase = 50;
constexpr jint kWeightBase = 150;
// A form level of exactly 10 rates 99 outright instead of level × 10 plus a digit.
constexpr jint kFullForm = 10;
constexpr jint kFullFormRating = 99;

// Page 2: the season values and the chart.
constexpr jint kValueRows = 4;
constexpr jint kValueTop = 120;
constexpr jint kValuePitch = 30;
constexpr jint kValueX = 410;
constexpr jint kValueXMarked = 460;
// The value rows read every third byte, and the ratio row (index 3) is drawn as tenths.
constexpr jint kValueByteStep = 3;
constexpr jint kRatioRow = 3;
constexpr jint kColumnsMode = 1;
constexpr jint kColumnsX = 360;
constexpr jint kColumnsY = 504;
constexpr jint kColumnsWidth = 48;
// In list mode the text columns, chart background and charts all move up 40 px.
constexpr jint kListShift = -40;
constexpr jint kChartBackFrame = 3;
constexpr jint kChartBackX = 318;
constexpr jint kChartBackY = 464;
constexpr jint kChartX = 358;
constexpr jint kChartY = 502;
constexpr jint kChartScale = 8;
constexpr jint kChartRed = 0xFD1111;
constexpr jint kChartBlue = 0x0000FF;
// Only the low 5 bits of a line-up order entry are taken as the slot when placing the marked
// player's chart.
constexpr jint kSlotBits = 31;

// Page 3: the skill flags.
constexpr jint kFlagsColour = 0xFFFF00;
constexpr jint kFlagsTitle = 747;
constexpr jint kFlagsTitleY = 132;
constexpr jint kFirstFlagText = 13;
// Only flag bits 0..8 are listed by name; the foot picture tests bit 10 (0x400) of the same 16-bit
// value.
constexpr jint kSkillFlags = 9;
constexpr jint kFlagsTop = 160;
constexpr jint kFlagsPitch = 28;
// Flag names of 20 or more characters scroll in a 230 × 16 ticker instead of being drawn as a
// fixed line.
constexpr jint kScrollingFrom = 20;
constexpr jint kMarqueeWidth = 230;
constexpr jint kMarqueeHeight = 16;
constexpr jint kMarqueeTicker = 1;
constexpr jint kFootBit = 0x400;
constexpr jint kFootSpriteEntry = 9;
constexpr jint kFootSpriteKind = 21;
constexpr jint kFootFrameSet = 9;
constexpr jint kFootFrameClear = 10;
constexpr jint kFootX = 172;
constexpr jint kFootY = 386;
constexpr jint kFootText = 857;
constexpr jint kFootTextY = 414;

// Page 4: condition and status.
constexpr jint kConditionTitle = 398;
constexpr jint kStatusTitle = 396;
constexpr jint kConditionX = 220;
constexpr jint kStatusTitleX = 410;
constexpr jint kConditionTitleY = 98;
constexpr jint kConditionTop = 132;
constexpr jint kConditionPitch = 34;
constexpr jint kIconX = 386;
// Status icons are stacked 24 px apart in one image; statuses 0..4 select their own band and any
// other status shifts by 120, the sixth band.
constexpr jint kIconSize = 24;
constexpr jint kIconRight = 410;
constexpr jint kLastIconShift = 120;
constexpr jint kNormalStatuses = 5;
constexpr jint kFullCondition = 99;

// Page 5: the contract.
constexpr jint kLabelX = 216;
constexpr jint kRowValueX = 446;
constexpr jint kStatusLoaned = 406;
constexpr jint kStatusListed = 407;
constexpr jint kStatusPlain = 383;
constexpr jint kStatusNoClub = 408;

// Page 6: the history.
constexpr jint kHistoryTitle = 336;
constexpr jint kAgeText = 403;
constexpr jint kHeightText = 416;
constexpr jint kHeightUnit = 1092;
constexpr jint kWeightText = 415;
constexpr jint kWeightUnit = 404;
constexpr jint kNationText = 302;
constexpr jint kNationX = 452;
constexpr jint kNationY = 328;
constexpr jint kNationLongY = 356;
constexpr jint kNationLongFrom = 12;
constexpr jint kBirthYearBase = 1960;
constexpr jint kContractYearBase = 2000;

// The chart: sines of 0, 45 and 90 degrees in 1/256; playerRecords' attribute order. A match
// record holds the skills a0..a7 of record bytes 4..11 in that order (matchAttributeOffsets), so
// a player's record is read in the same order: his chart, and the skill the ring names at each
// point, are then the same on the list pages as on his squad's pages.
constexpr jint kSin45 = 181;
constexpr jint kSin90 = 256;
constexpr jint kChartVertices = 8;
constexpr jint kChartSlots = 3;
constexpr jint kPlayerChartOrder[kChartVertices] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr jint kSixValues = 6;

// A string from the runtime constant pool.
String* constant(const jint n) {
    return runtime::getConstantString(n);
}

// A text entry, the empty text where the package has none.
String* text(const jint id) {
    // Callers can use the result directly, for example calling length() on it, because a missing
    // text becomes the empty constant string.
    String* const found = core::getText(id);
    return found != nullptr ? found : constant(kEmpty);
}

String* number(const jint n) {
    return String::valueOfInt(n);
}

// A null line is skipped, so painters can pass results such as a missing nation name without
// testing them.
void drawText(String* const line, const jint x, const jint y, const jint anchor, const jint palette) {
    if (line != nullptr) {
        sprites::drawFontLine(line, 0, line->length(), x, y, anchor, 0, palette);
    }
}

// For example 69 is plain, 70..89 good and 90 or more top.
jint ratingPalette(const jint value) {
    if (value >= kTopFrom) {
        return kTop;
    }
    return value >= kGoodFrom ? kGood : kPlain;
}

// A player index counts only when it is below playerCount and his whole 37-byte record lies inside
// playerRecords.
bool isPlayer(const GameStatics* const s, const jint p) {
    return p >= 0 && p < s->playerCount && core::holds(s->playerRecords, p * kPlayerBytes, kPlayerBytes);
}

// Byte b of player p's 37-byte record as a signed byte; callers mask with 0xFF or 0x0F where they
// need unsigned values.
jint playerByte(const jint p, const jint b) {
    return (*statics()->playerRecords)[p * kPlayerBytes + b];
}

// `record` is the byte offset where a match record starts (as stored in SquadRow::matchRecord),
// not a record index.
jint matchByte(const jint record, const jint b) {
    return (*statics()->listRowRecords)[record + b];
}

// Row `side` of a line-up table, or null when the table is missing or has no such side.
const ByteArray* sideOrder(runtime::ObjectArray* const table, const jint side) {
    if (table == nullptr || !table->inBounds(side)) {
        return nullptr;
    }
    return static_cast<const ByteArray*>((*table)[side]);
}

// Entry `row` of the side's row of a line-up table; -1 when the table has no such row.
jint orderEntry(runtime::ObjectArray* const table, const jint side, const jint row) {
    const ByteArray* const order = sideOrder(table, side);
    if (order == nullptr || !order->inBounds(row)) {
        return -1;
    }
    // Masking reads the entry as an unsigned 0..255 slot number.
    return (*order)[row] & 0xFF;
}

// The line-up order's entry of the row (lineupRowOrder).
jint lineupRowOrderEntry(const jint side, const jint row) {
    return orderEntry(statics()->lineupAtKickOff, side, row);
}

// The squad slot of the row of side 0 or 1: the match line-up (matchLineup) while a match runs,
// else the line-up order.
jint slotOfRow(const jint side, const jint row) {
    // Both tables are read with the same side and row, so a row keeps its meaning only while its
    // table matches the current match state.
    return squadMatchRunning() ? orderEntry(statics()->lineup, side, row) : lineupRowOrderEntry(side, row);
}

// The low nibble of byte 14, 0..15; formRating treats 10 as full form.
jint formLevel(const jint p) {
    return playerByte(p, kFormAndStatus) & 0x0F;
}

// Side -1 reads the player record through getPlayerAttribute and masks each value to 7 bits; other
// sides take attribute i from the match record at matchAttributeOffsets[i], and any missing or
// out-of-record offset gives 0.
void readAttributes(const jint side, const SquadRow& row, jint (&a)[kBaseAttributes]) {
    GameStatics* const s = statics();
    for (jint i = 0; i < kBaseAttributes; ++i) {
        if (side < 0) {
            a[i] = getPlayerAttribute(row.player, i) & kAttributeBits;
            continue;
        }
        const ByteArray* const offsets = s->matchAttributeOffsets;
        const jint at = offsets != nullptr && offsets->inBounds(i) ? (*offsets)[i] : -1;
        a[i] = at >= 0 && at < kMatchBytes ? matchByte(row.matchRecord, at) : 0;
    }
}

// Builds the 22-byte sheet for one row in the given role, using his form level from the player
// record for either side.
void sheetOf(const jint side, const SquadRow& row, const jboolean keeperRole, jbyte (&sheet)[kRatingSheetBytes]) {
    jint a[kBaseAttributes];
    readAttributes(side, row, a);
    buildRatingSheet(a, row.goalkeeper, keeperRole, row.height, row.weight, formLevel(row.player), sheet);
}

// The role both sheets are shown in: the player's own type for side -1; otherwise the keeper
// for row 0, the outfield for rows 1..10 and the type of the player there beyond.
jboolean keeperRole(const jint side, const SquadRow& selected, const jint selectedRow, const jint markedRow) {
    // The marked row decides over the selected one when set, so both sheets of a comparison use
    // one role; a beyond-starters row that does not resolve counts as outfield.
    if (side < 0) {
        return selected.goalkeeper;
    }
    const jint deciding = markedRow >= 0 ? markedRow : selectedRow;
    if (deciding == 0) {
        return 1;
    }
    if (deciding < kStarters) {
        return 0;
    }
    SquadRow row;
    return resolveSquadRow(side, deciding, row) && row.goalkeeper != 0;
}

// For example, an unmarked 7 is drawn at 380 + 12 = 392, and a 45 in the selected column of a
// comparison at 420.
jint sheetValueX(const bool marked, const jint value) {
    return (marked ? kSheetValueXMarked : kSheetValueX) + (value < 10 ? kSingleDigitShift : 0);
}

// With a marked player the selected player's values move to x 420 and the marked player's take x
// 380, in one shared role. Labels and sheet indices come from the keeper or field tables of that
// role, and a row is drawn only when its index lies inside the sheet.
void paintRatingSheet(GameStatics* const s, const jint side, const SquadRow& selected, const jint markedRow,
                      const SquadRow* const marked) {
    const jboolean keeper = keeperRole(side, selected, s->selectedRow, markedRow);
    const runtime::IntArray* const labels = keeper ? s->ratingLabelsKeeper.get() : s->ratingLabelsField.get();
    const runtime::IntArray* const indices = keeper ? s->ratingIndicesKeeper.get() : s->ratingIndicesField.get();
    if (labels == nullptr || indices == nullptr) {
        runtime::log("paintSquadPage: the rating sheet's tables are missing");
        return;
    }
    jbyte sheet[kRatingSheetBytes];
    jbyte markedSheet[kRatingSheetBytes];
    sheetOf(side, selected, keeper, sheet);
    if (marked != nullptr) {
        sheetOf(side, *marked, keeper, markedSheet);
    }
    const runtime::IntArray* const masks = s->slotRatingMasks;
    // Highlights only for side 0: bit i of the selected row's mask puts the highlight sprite next
    // to the row showing sheet byte i.
    const jint mask = side == 0 && masks != nullptr && masks->inBounds(s->selectedRow) ? (*masks)[s->selectedRow] : 0;
    sprites::ASpriteInstance* const highlight = s->ratingHighlight;
    // Rows stop at the shorter of the two tables, so the label and index entries always pair up.
    const jint rows = std::min(indices->length, labels->length);
    for (jint i = 0; i < rows; ++i) {
        const jint y = kSheetTop + kSheetPitch * i;
        const jint index = (*indices)[i];
        if (index < 0 || index >= kRatingSheetBytes) {
            continue;
        }
        drawText(text((*labels)[i]), kSheetLabelX, y, kLeft, kPlain);
        const jint value = sheet[index];
        drawText(number(value), sheetValueX(marked != nullptr, value), y, kLeft, ratingPalette(value));
        if (marked != nullptr) {
            const jint other = markedSheet[index];
            drawText(number(other), sheetValueX(false, other), y, kLeft, ratingPalette(other));
        }
        if (highlight != nullptr && (mask & (1 << index)) != 0) {
            highlight->x = (marked != nullptr ? kSheetValueXMarked : kSheetValueX) + kHighlightShift;
            highlight->y = y;
            highlight->paintAt(s->currentGraphics);
        }
    }
    // The highlight animates once per frame, after every row is drawn, however many rows it was
    // painted on.
    if (highlight != nullptr) {
        highlight->update();
    }
}

// Row i's season value: the signed player record byte 19 + 3 x ((i + 3) mod 4); the last row as
// tenths (a dash for none).
String* seasonValueText(const jint player, const jint i) {
    // Row 0 reads byte 28, row 1 byte 19, row 2 byte 22 and row 3 byte 25. The ratio row shows 25
    // as "2.5", 30 as "3" and 0 as dash-point-dash.
    const jint v = playerByte(player, kSeasonValueBase + kValueByteStep * ((i + 3) % kValueRows));
    if (i != kRatioRow) {
        return joinTexts({number(v), constant(kEmpty)});
    }
    if (v == 0) {
        return joinTexts({constant(kDash), constant(kPoint), constant(kDash)});
    }
    if (v % 10 == 0) {
        return joinTexts({constant(kEmpty), number(v / 10)});
    }
    return joinTexts({number(v / 10), constant(kPoint), number(v % 10)});
}

// The values column moves from x 410 to 460 for the selected player when a marked player is shown
// beside him at 410. The marked player's chart (slot 2, red) is painted before the selected one
// (slot 1), which turns blue when compared.
void paintSeasonValues(GameStatics* const s, const jint side, const SquadRow& selected, const SquadRow* const marked,
                       const jint markedRow, const bool listMode) {
    const runtime::IntArray* const labels = s->pageTwoLabels;
    for (jint i = 0; i < kValueRows; ++i) {
        const jint y = kValueTop + kValuePitch * i;
        if (labels != nullptr && labels->inBounds(i)) {
            drawText(text((*labels)[i]), kLabelX, y, kLeft, kPlain);
        }
        drawText(seasonValueText(selected.player, i), marked != nullptr ? kValueXMarked : kValueX, y, kRight, kPlain);
        if (marked != nullptr) {
            drawText(seasonValueText(marked->player, i), kValueX, y, kRight, kPlain);
        }
    }
    core::ManagementServices& management = core::managementServices();
    management.paintDetailScreen(side);
    const jint shift = listMode ? kListShift : 0;
    management.paintTextColumns(kColumnsMode, s->detailColumnsKind, kColumnsX, kColumnsY + shift, kColumnsWidth,
                                selected.goalkeeper);
    if (s->chartBackSprite != nullptr) {
        s->chartBackSprite->paintFrame(s->currentGraphics, kChartBackFrame, kChartBackX, kChartBackY + shift, 0, 0,
                                       0);
    }
    if (marked != nullptr) {
        // The marked chart always reads side 0's records: side 0's record base is slot ×
        // kMatchBytes.
        const jint slot = lineupRowOrderEntry(0, markedRow) & kSlotBits;
        paintAttributeChart(kChartX, kChartY + shift, kChartScale, s->listRowRecords, slot * kMatchBytes, 2,
                            kChartRed);
    }
    // For side -1 the base is the player index, which paintAttributeChart turns into a record
    // offset for playerRecords; for match sides it is the match record's byte offset.
    if (squadRowCount(side) > 0) {
        const jint colour = marked != nullptr ? kChartBlue : kChartRed;
        if (side < 0) {
            paintAttributeChart(kChartX, kChartY + shift, kChartScale, s->playerRecords, selected.player, 1, colour);
        } else {
            paintAttributeChart(kChartX, kChartY + shift, kChartScale, s->listRowRecords, selected.matchRecord, 1,
                                colour);
        }
    }
}

// Only set bits get a line, packed 28 px apart from y 160: flags 0b101, for example, list text 13
// at y 160 and text 15 at y 188. The foot picture is drawn whether or not any flag is set.
void paintSkillFlags(GameStatics* const s, const jint side, const SquadRow& selected) {
    profile::Graphics* const g = s->currentGraphics;
    if (g != nullptr) {
        g->setColor(kFlagsColour);
    }
    drawText(text(kFlagsTitle), kLabelX, kFlagsTitleY, kLeft, kGood);
    // Side -1 reads player record bytes 12..13; match sides read match record bytes 6..7.
    const jint flags = side < 0 ? (playerByte(selected.player, kSkillFlagsLow) & 0xFF) |
                                      (playerByte(selected.player, kSkillFlagsLow + 1) & 0xFF) << 8
                                : (matchByte(selected.matchRecord, kMatchSkillFlags) & 0xFF) |
                                      (matchByte(selected.matchRecord, kMatchSkillFlags + 1) & 0xFF) << 8;
    jint y = kFlagsTop;
    for (jint b = 0; b < kSkillFlags; ++b) {
        if ((flags & (1 << b)) == 0) {
            continue;
        }
        String* const name = text(kFirstFlagText + b);
        if (name->length() >= kScrollingFrom) {
            sprites::drawTicker(name, kLabelX, y, kMarqueeWidth, kMarqueeHeight, kPlain, 0, kMarqueeTicker);
        } else {
            drawText(name, kLabelX, y, kLeft, kPlain);
        }
        y += kFlagsPitch;
    }
    // The foot sprite is created and loaded from the menu pack only once, then kept in the statics
    // for later frames.
    if (s->footSprite == nullptr) {
        sprites::ASprite* const sprite = runtime::newObject<sprites::ASprite>();
        sprite->kind = kFootSpriteKind;
        s->footSprite = sprite;
        sprites::loadSpriteFromPack(sprite, constant(kMenuPack), kFootSpriteEntry);
    }
    if (g != nullptr) {
        s->footSprite->paintFrame(g, (flags & kFootBit) != 0 ? kFootFrameSet : kFootFrameClear, kFootX, kFootY, 0, 0, 0);
    }
    drawText(text(kFootText), kLabelX, kFootTextY, kLeft, kGood);
}

// The condition shown for a row: 99 less the record's condition (side -1), the live player's
// fatigue on match day, else the match record's fatigue; within 0..99.
jint conditionOf(GameStatics* const s, const jint side, const jint row) {
    jint f = 0;
    SquadRow found;
    const bool hasPlayer = resolveSquadRow(side, row, found);
    if (side < 0) {
        f = hasPlayer ? kFullCondition - playerByte(found.player, kCondition) : 0;
    } else if (s->menuState == kStateMatchDay || s->menuState == kStateMatchOpponent) {
        const jint slot = lineupRowOrderEntry(side, row);
        const runtime::ObjectArray* const teams = s->matchTeams;
        const auto* const team =
            teams != nullptr && teams->inBounds(side) ? static_cast<const match::CTeam*>((*teams)[side]) : nullptr;
        const auto* const player = team != nullptr && team->players != nullptr && team->players->inBounds(slot)
                                       ? static_cast<const match::CPlayer*>((*team->players)[slot])
                                       : nullptr;
        f = player != nullptr ? player->fatigue : 0;
    } else if (hasPlayer) {
        f = matchByte(found.matchRecord, kMatchFatigue);
    }
    return core::clamp(f, 0, kFullCondition);
}

// -1 when the row does not resolve; side -1 uses the high nibble of byte 14, match sides the
// signed status byte of the match record.
jint statusOf(const jint side, const jint row) {
    SquadRow found;
    if (!resolveSquadRow(side, row, found)) {
        return -1;
    }
    if (side < 0) {
        return (playerByte(found.player, kFormAndStatus) >> 4) & 0x0F;
    }
    return matchByte(found.matchRecord, kMatchStatus);
}

// Lists the visible rows from rowOffset with their condition and a status icon. Each percentage is
// 99 less conditionOf: player byte 15 = 20 shows 20%, and a match fatigue of 30 shows 69%.
void paintConditions(GameStatics* const s, const jint side) {
    drawText(text(kConditionTitle), kConditionX, kConditionTitleY, kLeft, kPlain);
    drawText(joinTexts({text(kStatusTitle), constant(kSpace)}), kStatusTitleX, kConditionTitleY, kCentred, kPlain);
    jint rows = squadVisibleRows(side);
    // While pending mode one is set, a header is requested and at most one row is painted.
    if (season::isPendingModeOne() != 0) {
        s->menuHeaderRequested = 1;
        rows = std::min(rows, 1);
    }
    profile::Graphics* const g = s->currentGraphics;
    for (jint i = 0; i < rows; ++i) {
        const jint y = kConditionTop + kConditionPitch * i;
        const jint row = s->rowOffset + i;
        const jint shown = kFullCondition - conditionOf(s, side, row);
        // Values below 10 get the pad string so the percentages keep their width.
        drawText(joinTexts({constant(kSpace), constant(shown < 10 ? kPad : kEmpty), number(shown), constant(kPercent)}),
                 kConditionX, y, kLeft, kPlain);
        if (g == nullptr) {
            continue;
        }
        // The icon is drawn in a 24 × 24 clip over a black square; the image is raised by the band
        // offset, so status 2 puts its top 48 px above the row and only the third band shows.
        g->setColor(0);
        g->fillRect(kIconX, y, kIconSize, kIconSize);
        g->setClip(kIconX, y, kIconSize, kIconSize);
        const jint status = statusOf(side, row);
        const jint shift = status >= 0 && status < kNormalStatuses ? kIconSize * status : kLastIconShift;
        if (s->menuPackResource != nullptr) {
            g->drawImage(s->menuPackResource, kIconRight, y - shift, profile::kAnchorRight | profile::kAnchorTop);
        }
        // The clip is reset to the full 480 × 800 screen before the next row and the later
        // painters.
        g->setClip(0, 0, 480, 800);
    }
}

// Each row puts its label at x 216 and its value right-aligned at x 446, 28 px lower. Rows are the
// status, a money value, the scout estimate, twelve times field 2, the contract end and the club
// name.
void paintContract(GameStatics* const s, const SquadRow& selected) {
    const jint p = selected.player;
    const jint club = club::getPlayerField17(p);
    const bool noClub = club >= kNoClub;
    const jint flags = playerByte(p, kContractFlags);
    jint status = (flags & 1) != 0 ? kStatusLoaned : (flags & 2) != 0 ? kStatusListed : kStatusPlain;
    if (noClub) {
        status = kStatusNoClub;
    }
    core::InformationScreenServices& info = core::informationScreenServices();
    const auto row = [](String* const label, String* const value, const jint y) {
        drawText(label, kLabelX, y, kLeft, kPlain);
        drawText(value, kRowValueX, y + 28, kRight, kPlain);
    };
    row(text(111), text(status), 132);
    row(text(411), info.formatMoney(club::getPlayerField33(p)), 188);
    const runtime::IntArray* const estimates = s->scoutEstimates;
    // The estimate is the odd entry 2p + 1 of scoutEstimates; a missing or zero entry shows text
    // 879 instead of an amount.
    const jint estimate = estimates != nullptr && estimates->inBounds(2 * p + 1) ? (*estimates)[2 * p + 1] : 0;
    row(text(878), estimate == 0 ? text(879) : info.formatMoney(estimate), 244);
    row(text(517), info.formatMoney(noClub ? 0 : club::getPlayerField2(p) * 12), 300);
    // The contract end is the unsigned big-endian short at record bytes 0..1, formatted with years
    // counted from 2000.
    const jint end = core::readShortBE(s->playerRecords, p * kPlayerBytes + kContractEnd) & 0xFFFF;
    row(joinTexts({text(412), constant(kSpace)}),
        end == kNoDate ? constant(kNoContractEnd) : formatPackedDate(end, kContractYearBase), 356);
    if (!noClub) {
        row(text(516), resources::getTeamDisplayName(club), 412);
    }
}

// The birth date is formatted with years from 1960. Height and weight come from the resolved row:
// the info record for side -1, the match record otherwise.
void paintHistory(const SquadRow& selected) {
    const jint p = selected.player;
    drawText(text(kHistoryTitle), kLabelX, 132, kLeft, kPlain);
    const jint born = club::getPlayerBirthDate(p);
    drawText(formatPackedDate(born, kBirthYearBase), kRowValueX, 160, kRight, kPlain);
    drawText(joinTexts({text(kAgeText), constant(kSpace), number(club::getPlayerAge(p))}), kLabelX, 188, kLeft, kPlain);
    drawText(joinTexts({text(kHeightText), constant(kSpace), number(selected.height), constant(kSpace),
                        text(kHeightUnit)}),
             kLabelX, 216, kLeft, kPlain);
    drawText(joinTexts({text(kWeightText), constant(kSpace), number(selected.weight), constant(kSpace),
                        text(kWeightUnit)}),
             kLabelX, 244, kLeft, kPlain);
    drawText(text(kNationText), kLabelX, kNationY, kLeft, kPlain);
    String* const nation = club::nameOf(p, club::kNationalityName);
    // Nation names of 12 or more characters are drawn 28 px lower.
    drawText(nation, kNationX, nation->length() >= kNationLongFrom ? kNationLongY : kNationY, kRight, kPlain);
}

// True when `at` is a valid index into the byte table.
bool holdsValues(const ByteArray* const table, const jint at) {
    return table != nullptr && at >= 0 && at < table->length;
}

} // namespace

// True while the match flag is set or the top state is the match screen; slotOfRow then reads the
// match line-up instead of the kick-off order.
bool squadMatchRunning() {
    const GameStatics* const s = statics();
    return s->matchRunningFlag != 0 || s->topState == kMatchScreenTopState;
}

// Side -1 counts the squad list; side 0 or 1 reads matchSquadCount, giving 0 when it has no entry
// for the side.
jint squadRowCount(const jint side) {
    const GameStatics* const s = statics();
    if (side < 0) {
        return s->squadListCount;
    }
    const runtime::IntArray* const counts = s->matchSquadCount;
    const jint n = counts != nullptr && counts->inBounds(side) ? (*counts)[side] : 0;
    const jint state = s->menuState;
    if (n > kMaxMatchRows && (state == kStateMatchDay || state == kStateMatchOpponent || state == kStateOpponent)) {
        return kMaxMatchRows;
    }
    return n;
}

// On side -1's last page only the remainder shows: with 25 players and rowOffset 22 = (25 / 11) ×
// 11, 3 rows; every other page shows up to 11.
jint squadVisibleRows(const jint side) {
    const GameStatics* const s = statics();
    const jint n = squadRowCount(side);
    if (side < 0 && n > kPageRows && s->rowOffset == (n / kPageRows) * kPageRows) {
        return n % kPageRows;
    }
    return std::min(n, kPageRows);
}

// Clears `out` first, so a false return leaves a default row. Side -1 maps the row through
// squadList to a player and his info record. Sides 0 and 1 map it through the line-up to a slot of
// the user's team (side 0) or the viewed team. Every record touched must lie wholly inside its
// table.
bool resolveSquadRow(const jint side, const jint row, SquadRow& out) {
    out = SquadRow{};
    GameStatics* const s = statics();
    if (side < 0) {
        const runtime::IntArray* const list = s->squadList;
        if (list == nullptr || row < 0 || row >= s->squadListCount || !list->inBounds(row)) {
            return false;
        }
        const jint p = (*list)[row];
        if (!isPlayer(s, p) || !core::holds(s->playerInfoRecords, p * kInfoBytes, kInfoBytes)) {
            return false;
        }
        out.player = p;
        const jint at = p * kInfoBytes;
        out.goalkeeper = core::readIntBE(s->playerInfoRecords, at + kInfoMask) == kGoalkeeperMask;
        out.height = (*s->playerInfoRecords)[at + kInfoHeight] & 0xFF;
        out.weight = (*s->playerInfoRecords)[at + kInfoWeight] & 0xFF;
        return true;
    }
    const jint slot = slotOfRow(side, row);
    const jint team = side == 0 ? s->userTeam : s->viewedTeam;
    if (slot < 0 || slot >= kSquadSlots || team < 0 ||
        !core::holds(s->teamRecords, team * club::kTeamRecordBytes, club::kTeamRecordBytes)) {
        return false;
    }
    // For example side 1, slot 3 starts at (kSidesSlots + 3) × kMatchBytes.
    const jint record = (side * kSidesSlots + slot) * kMatchBytes;
    const jint p = club::getTeamPlayerId(team, slot);
    if (!isPlayer(s, p) || !core::holds(s->listRowRecords, record, kMatchBytes)) {
        return false;
    }
    out.player = p;
    out.slot = slot;
    out.matchRecord = record;
    out.goalkeeper = core::readIntBE(s->listRowRecords, record + kMatchMask) == kGoalkeeperMask;
    out.height = matchByte(record, kMatchHeight) & 0xFF;
    out.weight = matchByte(record, kMatchWeight) & 0xFF;
    return true;
}

// Level 7 with value 45 gives 70 + 5 = 75; level 10 gives 99 whatever the value.
jint formRating(const jint level, const jint value) {
    if (level == kFullForm) {
        return kFullFormRating;
    }
    return level * 10 + value % 10;
}

// Logs and returns 0 for a player that isPlayer rejects or an index outside the base attributes;
// the value is returned unmasked.
jbyte getPlayerAttribute(const jint player, const jint i) {
    const GameStatics* const s = statics();
    if (!isPlayer(s, player) || i < 0 || i >= kBaseAttributes) {
        runtime::log("getPlayerAttribute: player %d has no attribute %d", player, i);
        return 0;
    }
    return (*s->playerRecords)[player * kPlayerBytes + kAttributes + i];
}

// Bytes 0..7 copy the base attributes and bytes 8..21 are derived; the sheet is zeroed first, so
// byte 10 stays 0 in the outfield role. When the player's own type differs from the role, bytes 8,
// 10 and 11 are halved or lose an attribute.
void buildRatingSheet(const jint (&a)[kBaseAttributes], const jboolean goalkeeper, const jboolean keeperRole,
                      const jint height, const jint weight, const jint formLevel, jbyte (&sheet)[kRatingSheetBytes]) {
    std::fill(std::begin(sheet), std::end(sheet), jbyte{0});
    for (jint i = 0; i < kBaseAttributes; ++i) {
        sheet[i] = runtime::i2b(a[i]);
    }
    const bool keeper = goalkeeper != 0;
    const bool matching = keeper == (keeperRole != 0);
    if (keeperRole != 0) {
        // For a1 = 80, a6 = 70 and height 185: (30 × 3) + 140 + 185 = 415, shown as 69 in his own
        // role and 34 otherwise.
        const jint saving = ((a[1] - kKeeperBase) * 3 + 2 * a[6] + height);
        sheet[8] = runtime::i2b(matching ? a[1] : a[1] / 2);
        sheet[10] = runtime::i2b(matching ? saving / 6 : saving / 12);
        sheet[11] = runtime::i2b(matching ? (a[2] >> 2) + ((3 * a[1]) >> 2) : (((3 * a[1]) >> 2) + (a[2] >> 2)) / 2);
    } else {
        // For a0 = 80, a5 = 60 and a4 = 70: (240 + 120 + 70) / 6 = 71, or 35 for a keeper in an
        // outfield role.
        const jint outfield = (3 * a[0] + 2 * a[5] + a[4]) / 6;
        sheet[8] = runtime::i2b(matching ? outfield : outfield / 2);
        sheet[11] = runtime::i2b(matching ? (6 * a[5] + a[0] + a[6]) >> 3 : (6 * a[5] + a[6]) >> 3);
    }
    // The player's own type, not the role, passes 1 to the two match ratings and drops a0 from
    // byte 12.
    const jint halve = keeper ? 1 : 0;
    sheet[9] = runtime::i2b(sprites::combinedRating(sprites::kNoRatingRecord, a[4], height, a[0], a[1]));
    sheet[12] = runtime::i2b(sprites::weightedRating(sprites::kNoRatingRecord, a[5], keeper ? 0 : a[0], a[1]));
    sheet[13] = runtime::i2b(match::rating3(halve, a[1], a[2], a[6]));
    sheet[14] = runtime::i2b(match::rating2(halve, a[1], a[2]));
    sheet[15] = runtime::i2b(a[7]);
    // For a2 = 70, a6 = 60 and weight 75: (70 + 60 − 75 + 150) / 3 = 68.
    sheet[16] = runtime::i2b((a[2] + a[6] - weight + kWeightBase) / 3);
    sheet[17] = runtime::i2b((a[2] + 2 * a[4]) / 3);
    sheet[18] = runtime::i2b(formRating(formLevel, a[7]));
    sheet[19] = runtime::i2b(a[5] / 3 + (a[0] >> 1));
    sheet[20] = runtime::i2b((6 * a[5]) / 7);
    sheet[21] = runtime::i2b((2 * a[0]) / 3 + (a[5] >> 2));
}

// Draws an eight-point closed polygon whose radii come from the table's values and caches its
// points in chart slot 0..2. Nothing is drawn, and the cache is left unchanged, when the table or
// slot is invalid or any value lies outside the table.
void paintAttributeChart(const jint x, const jint y, const jint scale, ByteArray* const table, const jint base,
                         const jint chartSlot, const jint colour) {
    GameStatics* const s = statics();
    if (table == nullptr || chartSlot < 0 || chartSlot >= kChartSlots) {
        runtime::log("paintAttributeChart: no table, or no chart slot %d", chartSlot);
        return;
    }
    // The value offsets: playerRecords by player, a six-value table, else the match records.
    jint at[kChartVertices];
    const runtime::ObjectArray* const sixTables = s->sixValueTables;
    const bool sixValues = sixTables != nullptr && sixTables->length >= 2 &&
                           ((*sixTables)[0] == table || (*sixTables)[1] == table);
    // For playerRecords, base is a player index and the vertices read his bytes 4..11 in
    // kPlayerChartOrder.
    if (table == s->playerRecords.get()) {
        for (jint i = 0; i < kChartVertices; ++i) {
            at[i] = base * kPlayerBytes + kAttributes + kPlayerChartOrder[i];
        }
    } else if (sixValues) {
        const ByteArray* const offsets = s->sixValueOffsets;
        for (jint i = 0; i < kChartVertices; ++i) {
            // Six-value tables repeat their first two offsets for vertices 6 and 7.
            const jint k = i < kSixValues ? i : i - kSixValues;
            at[i] = offsets != nullptr && offsets->inBounds(k) ? base + (*offsets)[k] : -1;
        }
    } else {
        const ByteArray* const offsets = s->matchAttributeOffsets;
        for (jint i = 0; i < kChartVertices; ++i) {
            at[i] = offsets != nullptr && offsets->inBounds(i) ? base + (*offsets)[i] : -1;
        }
    }
    jint r[kChartVertices];
    for (jint i = 0; i < kChartVertices; ++i) {
        if (!holdsValues(table, at[i])) {
            runtime::log("paintAttributeChart: value %d lies outside its table (offset %d)", i, at[i]);
            return;
        }
        // The radius is (value + 1) / 10 on the 7-bit value: 79 gives 8 and 127 gives 12.
        r[i] = (((*table)[at[i]] & kAttributeBits) + 1) / 10;
    }
    // If either point table is missing, both are replaced, dropping every cached slot.
    if (s->chartPointsX == nullptr || s->chartPointsY == nullptr) {
        s->chartPointsX = runtime::newObjectArray(kChartSlots);
        s->chartPointsY = runtime::newObjectArray(kChartSlots);
    }
    if ((*s->chartPointsX)[chartSlot] == nullptr) {
        runtime::IntArray* const xs = runtime::newIntArray(kChartVertices);
        (*s->chartPointsX)[chartSlot] = xs;
        runtime::IntArray* const ys = runtime::newIntArray(kChartVertices);
        (*s->chartPointsY)[chartSlot] = ys;
    }
    auto& xs = *static_cast<runtime::IntArray*>((*s->chartPointsX)[chartSlot]);
    auto& ys = *static_cast<runtime::IntArray*>((*s->chartPointsY)[chartSlot]);
    // With scale 8 a radius of 10 reaches 256 × 10 × 8 >> 9 = 40 px on the axes and 181 × 10 × 8
    // >> 9 = 28 px on the diagonals.
    const auto t = [scale](const jint c, const jint radius) { return (c * radius * scale) >> 9; };
    // Clockwise from the top: r0 top, r2 upper right, r4 right, r3 lower right, r1 bottom, r7
    // lower left, r6 left, r5 upper left.
    const jint vx[kChartVertices] = {x,
                                     x + t(kSin45, r[2]),
                                     x + t(kSin90, r[4]),
                                     x + t(kSin45, r[3]),
                                     x,
                                     x - t(kSin45, r[7]),
                                     x - t(kSin90, r[6]),
                                     x - t(kSin45, r[5])};
    const jint vy[kChartVertices] = {y - t(kSin90, r[0]),
                                     y - t(kSin45, r[2]),
                                     y,
                                     y + t(kSin45, r[3]),
                                     y + t(kSin90, r[1]),
                                     y + t(kSin45, r[7]),
                                     y,
                                     y - t(kSin45, r[5])};
    // The points are stored even when there is no graphics context, so the cache always holds the
    // latest chart of each slot.
    for (jint i = 0; i < kChartVertices; ++i) {
        xs[i] = vx[i];
        ys[i] = vy[i];
    }
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(colour);
    const jint n = xs.length;
    // Each vertex joins the next, and the last wraps to the first to close the outline.
    for (jint i = 0; i < n; ++i) {
        const jint j = (i + 1) % n;
        g->drawLine(xs[i], ys[i], xs[j], ys[j]);
    }
}

// Pages 0 and 4 cover the whole side; the other pages need the selected row (a negative one is
// read as row 0) and paint nothing when it does not resolve. A marked player for comparison exists
// only on side 0.
void paintSquadPage(const jint side) {
    GameStatics* const s = statics();
    const jint page = s->squadPage;
    if (page == 0) {
        sprites::drawFormation(side, 1, 0, 0, kLineupViewY);
        return;
    }
    if (page == 4) {
        paintConditions(s, side);
        return;
    }
    SquadRow selected;
    if (!resolveSquadRow(side, std::max(s->selectedRow, 0), selected)) {
        return;
    }
    const jint markedRow = side == 0 ? s->squadMarkedRow : -1;
    SquadRow markedPlayer;
    const SquadRow* const marked =
        markedRow >= 0 && resolveSquadRow(side, markedRow, markedPlayer) ? &markedPlayer : nullptr;
    // List mode covers side -1 and the two squad table states; it only moves page 2's chart area.
    const bool listMode = side < 0 || s->menuState == kStateSquadTable || s->menuState == kStateSquadOpponent;
    // The pages' texts lie on the squad screen's panel, painted just before them.
    const profile::TracePanel onPanel;
    switch (page) {
    case 1:
        paintRatingSheet(s, side, selected, marked != nullptr ? markedRow : -1, marked);
        return;
    case 2:
        paintSeasonValues(s, side, selected, marked, markedRow, listMode);
        return;
    case 3:
        paintSkillFlags(s, side, selected);
        return;
    case 5:
        paintContract(s, selected);
        return;
    case 6:
        paintHistory(selected);
        return;
    default:
        runtime::log("paintSquadPage: no page %d", page);
        return;
    }
}

} // namespace game::menus
