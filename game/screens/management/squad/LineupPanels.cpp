// The line-up panel and the line-up ratings (see LineupPanels.h).
#include "game/screens/management/squad/LineupPanels.h"

#include <algorithm>
#include <iterator>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "game/core/TopStates.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/core/services/SpriteServices.h"
#include "game/match/CPlayer.h"
#include "game/match/flow/MatchStatistics.h"
#include "game/screens/info/shared/NameLabels.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/SpriteText.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::ByteArray;
using runtime::String;

constexpr jint kSides = 2;
constexpr jint kHighlighted = 1;
constexpr jint kAnchorRightAligned = 4;
constexpr jint kGoalkeeperRow = 0;

// The panel: two columns 232 apart, eleven rows 30 apart.
constexpr jint kPanelRows = 11;
constexpr jint kPanelColumn = 232;
constexpr jint kPanelPitch = 30;
constexpr jint kPanelLabelX = 50;
constexpr jint kPanelTextY = 181;
constexpr jint kMarkerFrame = 6; // of arrowSprite
constexpr jint kMarkerX = 22;
constexpr jint kMarkerY = 179;
constexpr jint kPanelNameX = 92;
constexpr jint kPanelNameLimit = 7;
constexpr jint kPanelNameKept = 6;
constexpr jint kTickerY = 182;
constexpr jint kTickerWidth = 94;
constexpr jint kTickerHeight = 16;
constexpr runtime::jlong kTickerDelay = 5;
// A substitute's label: the goalkeeper's without a line bit, else the lowest line bit's.
constexpr jint kGoalkeeperText = 419;
constexpr jint kLineTexts[] = {420, 421, 422};
constexpr jint kPositionBitsByte = 8;

// The ratings: two columns 220 apart, rows 24 apart.
constexpr jint kRatingsColumn = 220;
constexpr jint kRatingsPitch = 24;
constexpr jint kRatingsTextY = 190;
constexpr jint kRatingsLabelX = 24;
constexpr jint kRatingsNameX = 90;
constexpr jint kMarkX = 222;
constexpr jint kCardX = 224;
constexpr jint kBenchText = 418;
constexpr jint kRatingsNameLimit = 8;
constexpr jint kRatingsNameKept = 7;
constexpr jint kCutMark = 94;
constexpr jint kEmptyConstant = 1;
constexpr jint kOnPitchRows = 11;
constexpr jint kEmptyBenchPlace = 255;
constexpr jint kOrderEntries = 18; // the players of a side, in squadSlotOfPlayer's order
constexpr jint kSentOff = 2;
constexpr jint kRedCardModule = 10; // of arrowSprite
constexpr jint kYellowCardModule = 11;
constexpr jint kGoodMark = 7;
constexpr jint kVeryGoodMark = 9;
constexpr jint kBestMark = 10;
constexpr jint kGoodMarkPalette = 1;
constexpr jint kVeryGoodMarkPalette = 3;

// Row side of a byte[2][] table; null when missing.
ByteArray* sideRow(const runtime::ObjectArray* const table, const jint side) {
    return table != nullptr && table->inBounds(side) ? static_cast<ByteArray*>((*table)[side]) : nullptr;
}

// Byte index of row, or fallback when the row or the index is missing.
jint byteOf(const ByteArray* const row, const jint index, const jint fallback) {
    return row != nullptr && row->inBounds(index) ? (*row)[index] : fallback;
}

String* cutText(String* const text, const jint length) {
    return text->substring(0, length);
}

jint positionLabel(const match::CPlayer* const player) {
    return positionTextId(player != nullptr ? player->formationSlot : -2);
}

// The label of a substitute from the line bits (the lowest three position bits) of his match record.
jint substituteLabel(const jint side, const jint slot) {
    const GameStatics* const s = statics();
    const jint at = (side * core::kMatchRecordsPerTeam + slot) * core::kMatchRecordBytes + kPositionBitsByte;
    if (slot < 0 || slot >= core::kMatchRecordsPerTeam || !core::holds(s->listRowRecords, at, 4)) {
        return kGoalkeeperText;
    }
    const jint bits = core::readIntBE(s->listRowRecords, at);
    for (jint bit = 0; bit < static_cast<jint>(std::size(kLineTexts)); ++bit) {
        if ((bits & (1 << bit)) != 0) {
            return kLineTexts[bit];
        }
    }
    return kGoalkeeperText;
}

void paintPanelRow(const jint side, const jint team, const jint r) {
    GameStatics* const s = statics();
    const jint k = s->rowOffset + r;
    const bool running = s->matchRunningFlag != 0 || s->topState == core::kTopStateMatch;
    const jint slot = byteOf(sideRow(running ? s->lineup : s->lineupAtKickOff, side), k, -1);
    if (slot < 0 || slot >= core::kMatchRecordsPerTeam) {
        return;
    }
    const jint player = club::getTeamPlayerId(team, slot);
    if (player < 0) {
        return;
    }
    const jint column = kPanelColumn * side;
    const jint y = kPanelTextY + kPanelPitch * r;
    const match::CTeam* const matchSide = match::matchTeam(side);
    const jint groups =
        matchSide != nullptr ? matchSide->defenders + matchSide->midfielders + matchSide->attackers : 0;
    const bool selected = k == s->selectedRow;
    if (k == kGoalkeeperRow || k <= groups) {
        paintFrameAt(s->arrowSprite, kMarkerFrame, kMarkerX + column, kMarkerY + kPanelPitch * r);
        const jint label =
            k == kGoalkeeperRow ? kGoalkeeperText : positionLabel(match::teamPlayer(matchSide, k));
        drawScreenText(core::getText(label), kPanelLabelX + column, y, kAnchorCentre, 0);
    } else {
        const jint kickOffSlot = byteOf(sideRow(s->lineupAtKickOff, side), k, -1);
        drawScreenText(core::getText(substituteLabel(side, kickOffSlot)), kPanelLabelX + column, y,
                       kAnchorCentre, selected ? kHighlighted : 0);
    }
    String* name = core::seasonScreenServices().getPlayerLabel(player);
    if (name != nullptr && name->length() > kPanelNameLimit) {
        if (selected && s->frameStartTime - s->menuEntryTime <= kTickerDelay) {
            // The ticker starts from where the still name stands, not left of its window (where
            // the name would stay clipped away until it came round again).
            s->tickerPosition[side == 0 ? 0 : 1] = sprites::kTickerUnplaced;
        }
        if (selected && s->frameStartTime - s->menuEntryTime > kTickerDelay) {
            // Each column scrolls on a ticker of its own.
            sprites::drawTicker(name, kPanelNameX + column, kTickerY + kPanelPitch * r, kTickerWidth,
                                kTickerHeight, 0, 0, side + 1);
            return;
        }
        name = cutText(name, kPanelNameKept);
    }
    drawScreenText(name, kPanelNameX + column, y, kAnchorLeft, 0);
}

jint markPalette(const jint mark) {
    if (mark >= kVeryGoodMark && mark <= kBestMark) {
        return kVeryGoodMarkPalette;
    }
    return mark >= kGoodMark && mark < kVeryGoodMark ? kGoodMarkPalette : 0;
}

// The position in the first 18 entries of squadSlotOfPlayer[side] of slot; -1 when not there.
jint squadEntryOf(const jint side, const jint slot) {
    const ByteArray* const order = sideRow(statics()->squadSlotOfPlayer, side);
    for (jint e = 0; order != nullptr && e < kOrderEntries && e < order->length; ++e) {
        if ((*order)[e] == slot) {
            return e;
        }
    }
    return -1;
}

// The match player of squad entry e (the one named by the entry's name): the player objects move
// with their line-up places when a substitute comes on, so his place is the one the line-up gives
// the entry now; null when none holds it.
const match::CPlayer* playerOfEntry(const jint side, const jint e) {
    const jint place = match::slotOfSquadIndex(side, e);
    return place >= 0 ? match::teamPlayer(match::matchTeam(side), place) : nullptr;
}

// The eleven rows are the players who kicked off (each at the place he started in), the bench rows
// the substitutes who came on: everyone who played once, each with his own mark and card.
void paintRatingsRow(const jint column, const jint side, const jint i, const jint y) {
    GameStatics* const s = statics();
    const jint slot = i < kOnPitchRows ? byteOf(sideRow(s->lineupAtKickOff, side), i, -1)
                                       : byteOf(sideRow(s->benchSlots, side), i - kOnPitchRows, -1);
    const jint e = squadEntryOf(side, slot);
    if (e < 0) {
        return;
    }
    const jint x = kRatingsColumn * column;
    const match::CPlayer* const player = playerOfEntry(side, e);
    const jint label = i >= kOnPitchRows ? kBenchText : positionLabel(player);
    drawScreenText(core::getText(label), kRatingsLabelX + x, y, kAnchorLeft, 0);
    drawScreenText(cutName(matchPlayerName(side, e), kRatingsNameLimit, kRatingsNameKept), kRatingsNameX + x,
                   y, kAnchorLeft, 0);
    if (player == nullptr) {
        return;
    }
    runtime::StringBuffer* const mark = runtime::newStringBuffer();
    mark->append(constantText(kEmptyConstant));
    mark->appendInt(player->matchRating);
    drawScreenText(mark->toString(), kMarkX + x, y, kAnchorRightAligned, markPalette(player->matchRating));
    if (player->bookings != 0) {
        core::spriteServices().paintModule(s->arrowSprite, s->currentGraphics,
                                           player->bookings == kSentOff ? kRedCardModule : kYellowCardModule,
                                           kCardX + x, y, 0);
    }
}

} // namespace

String* cutName(String* const name, const jint limit, const jint kept) {
    if (name == nullptr || name->length() <= limit) {
        return name;
    }
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(cutText(name, kept));
    text->append(constantText(kCutMark));
    return text->toString();
}

String* matchPlayerName(const jint side, const jint slot) {
    const runtime::ObjectArray* const names = statics()->matchPlayerNames;
    const auto* const row = names != nullptr && names->inBounds(side)
                                ? static_cast<runtime::ObjectArray*>((*names)[side])
                                : nullptr;
    return row != nullptr && row->inBounds(slot) ? static_cast<String*>((*row)[slot]) : nullptr;
}

void paintLineupPanel() {
    GameStatics* const s = statics();
    resetClip();
    const jint teams[kSides] = {s->userTeam, info::fixtureSideClub(1)};
    for (jint side = 0; side < kSides; ++side) {
        if (club::isNoClub(teams[side])) {
            continue;
        }
        for (jint r = 0; r < kPanelRows; ++r) {
            paintPanelRow(side, teams[side], r);
        }
    }
}

jint lineupRatingRows(const jint side) {
    const ByteArray* const bench = sideRow(statics()->benchSlots, side);
    jint rows = kOnPitchRows;
    for (jint i = 0; bench != nullptr && i < bench->length; ++i) {
        rows += ((*bench)[i] & 0xFF) != kEmptyBenchPlace ? 1 : 0;
    }
    return rows;
}

void paintLineupRatings() {
    GameStatics* const s = statics();
    s->lineupMorePages = 0;
    for (jint column = 0; column < kSides; ++column) {
        const jint side = s->userAtHome ? column : 1 - column;
        const jint count = lineupRatingRows(side);
        if (count > kLineupRowsPerPage) {
            s->lineupMorePages = 1;
        }
        const jint first = kLineupRowsPerPage * s->lineupPage;
        const jint end = std::min(count, first + kLineupRowsPerPage);
        for (jint i = std::max(first, 0); i < end; ++i) {
            paintRatingsRow(column, side, i, kRatingsTextY + kRatingsPitch * (i - first));
        }
    }
}

} // namespace game::management
