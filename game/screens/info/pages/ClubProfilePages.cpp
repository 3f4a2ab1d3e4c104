// The profile and club information pages (see ClubProfilePages.h).
#include "game/screens/info/pages/ClubProfilePages.h"

#include <algorithm>

#include "game/core/DateText.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/ManagementServices.h"
#include "game/screens/info/pages/LabelValueRows.h"
#include "game/sprites/TextBoxes.h"
#include "runtime/ConstantPool.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::info {

namespace {

using runtime::IntArray;
using runtime::String;

// Profile rows: row 2 is the date (entries 3 and 4 of the form are its other parts).
constexpr jint kRowsInUse = 8;
constexpr jint kDateRow = 2;
constexpr jint kDateY = 188;
constexpr jint kEmptyValueRow = 6;
constexpr jint kNotesRow = 7;
constexpr jint kRowX = 30;
constexpr jint kFirstRowY = 120;
constexpr jint kRowStep = 34;
constexpr jint kBandTop = 110;    // rows at or above it are left out
constexpr jint kBandBottom = 400; // rows at or below it are left out; the crawl restarts here
constexpr jint kNotesLineStep = 24;
constexpr jint kNotesLineHeight = 18;
constexpr jint kCrawlRestartSpan = 300;
constexpr jint kEmptyText = 1;

// Club information.
constexpr jint kInfoHint = 970;
constexpr jint kInfoX = 40;
constexpr jint kInfoFirstRowY = 120;
constexpr jint kInfoHeadingY = 180;
constexpr jint kGridY = 210;
constexpr jint kGridHeight = 266;
constexpr jint kGridRows = 5;
constexpr jint kPageNumberX = 240;
constexpr jint kPageNumberY = 650;
constexpr jint kPageSuffix = 117;
constexpr jint kAnchorLeftTop = 1;
constexpr jint kAnchorCentre = 2;

// Entry i of the form's texts; the empty text when there is none.
String* formEntry(const jint i) {
    const runtime::ObjectArray* const names = statics()->userTeamName;
    if (names == nullptr || !names->inBounds(i) || (*names)[i] == nullptr) {
        return runtime::getConstantString(kEmptyText);
    }
    return static_cast<String*>((*names)[i]);
}

// The text of entry i of ids; the empty text when ids has none.
String* textAt(const IntArray* const ids, const jint i) {
    if (ids == nullptr || !ids->inBounds(i)) {
        return runtime::getConstantString(kEmptyText);
    }
    return core::getText((*ids)[i]);
}

// Rows 0-7 from 120 down 34 apart, rows 3 and 4 taking no room, rows 6 and 7 a row lower.
jint profileRowY(const jint origin, const jint row) {
    const jint k = row > kDateRow ? row - kDateRow : row;
    return origin + kFirstRowY + kRowStep * k + (row >= kEmptyValueRow ? kRowStep : 0);
}

void paintNotes(const jint y) {
    GameStatics* const block = statics();
    block->profileNotesVisibleLines = (kBandBottom - y) / kNotesLineStep;
    if (y + block->infoPageLineCount * kNotesLineStep - kNotesLineStep <= kBandTop || y >= kBandBottom) {
        return;
    }
    block->boxScrollTop = y; // the box's window starts at the notes
    sprites::drawTextBox(block->infoPageText, kRowX, y, kNotesLineHeight, 0, kAnchorLeftTop, 0,
                         block->profileNotesVisibleLines, 0, 0, sprites::kDefaultRightEdge, 1);
}

// One line of font 0 (a missing text draws nothing).
void drawLine(String* const text, const jint x, const jint y, const jint anchor) {
    if (text != nullptr) {
        sprites::drawFontLine(text, 0, text->length(), x, y, anchor, 0, 0);
    }
}

// Part 0 (heading ids), 1 (row label ids) or 2 (cell texts) of a grid.
template <typename Part>
Part* gridPart(const runtime::ObjectArray* const grid, const jint part) {
    if (grid == nullptr || !grid->inBounds(part)) {
        return nullptr;
    }
    return static_cast<Part*>((*grid)[part]);
}

// A row whose label id is negative has no label and is not drawn.
bool labelled(const IntArray* const labels, const jint row) {
    return labels != nullptr && labels->inBounds(row) && (*labels)[row] >= 0;
}

} // namespace

void paintClubProfilePage() {
    GameStatics* const block = statics();
    block->resultRowY = block->pageScrollY;
    const IntArray* const labels = block->profileLabelIds;
    const jint rows = labels != nullptr ? std::min(labels->length, kRowsInUse) : 0;
    for (jint row = 0; row < rows; ++row) {
        if (!labelled(labels, row)) {
            continue;
        }
        if (row == kDateRow) {
            drawLabelValueRow(textAt(labels, row),
                              core::formatDateText(formEntry(3), formEntry(4), formEntry(2)), kRowX, kDateY,
                              0);
            continue;
        }
        if (row == kDateRow + 1 || row == kDateRow + 2) {
            continue;
        }
        const jint y = profileRowY(block->resultRowY, row);
        if (row == kNotesRow) {
            paintNotes(y);
            continue;
        }
        // Rows leaving the band are skipped whole, never clipped.
        if (y <= kBandTop || y >= kBandBottom) {
            continue;
        }
        String* const value = row == kEmptyValueRow ? runtime::getConstantString(kEmptyText) : formEntry(row);
        drawLabelValueRow(textAt(labels, row), value, kRowX, y, 0);
    }
    if (block->infoPageOverflow == 0) {
        return;
    }
    --block->pageScrollY;
    // The whole notes text has left the top band: start again from the bottom.
    if (block->pageScrollY + block->infoPageLineCount * kNotesLineStep + kCrawlRestartSpan < kBandTop) {
        block->pageScrollY = kBandBottom;
    }
}

void paintClubInfoPage() {
    GameStatics* const block = statics();
    core::managementServices().updateHintPopup(core::getText(kInfoHint));
    const jint page = block->screenCounter;
    if (page == 0 || page == 1) {
        drawLabelValueRow(textAt(block->infoPageTextIds, 0),
                          textAt(block->infoValueTextIds, block->infoValueIndex), kInfoX, kInfoFirstRowY, 1);
        drawLine(textAt(block->infoPageTextIds, 1 + page), kInfoX, kInfoHeadingY, kAnchorLeftTop);
        const runtime::ObjectArray* const grid = page == 0 ? block->infoPage0Texts : block->infoPage1Texts;
        core::managementServices().paintTextGrid(kInfoX, kGridY, page == 0 ? 420 : 403, kGridHeight,
                                                 kGridRows, page == 0 ? 5 : 3, gridPart<IntArray>(grid, 0),
                                                 gridPart<IntArray>(grid, 1),
                                                 gridPart<runtime::ObjectArray>(grid, 2));
    }
    runtime::StringBuffer* const number = runtime::newStringBuffer();
    number->appendInt(page + 1);
    number->append(runtime::getConstantString(kPageSuffix));
    drawLine(number->toString(), kPageNumberX, kPageNumberY, kAnchorCentre);
}

} // namespace game::info
