// The history graph (see HistoryGraph.h).
#include "game/screens/management/tables/HistoryGraph.h"

#include <vector>

#include "game/club/ClubRecords.h"
#include "game/core/GameStatics.h"
#include "game/core/KeyMasks.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MenuServices.h"
#include "game/screens/info/shared/KeyTouchOperations.h"
#include "game/screens/management/frame/PositionTexts.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/MenuDrawing.h"
#include "profile/Graphics.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"

namespace game::management {

namespace {

using runtime::jlong;
using runtime::String;

constexpr jint kAnchorRight = 4;
constexpr jint kPlain = 0;

constexpr jint kMatchDayState = 0x2003;
constexpr jint kMatchDayShift = 4;
constexpr jint kGraphWidth = 388;
constexpr jint kGraphHeight = 304;
constexpr jint kFixedBits = 16;
constexpr jint kTitleY = 114;
constexpr jint kYearX = 240;
constexpr jint kPositionTitle = 22;
constexpr jint kMoneyTitle = 234;
constexpr jint kAxisBaseY = 470;
constexpr jint kAxisLabelBaseY = 474;
constexpr jint kPositionStep = 4;
constexpr jint kLabelledMinimum = 5;
constexpr jint kWideAxisTop = 50;
constexpr jint kProjectionKind = 2;
constexpr jint kFixedPointMode = 1;
constexpr jint kMonthlyKind = 1;
constexpr jint kPlainStep = 5;
constexpr jint kTimeAxisY = 500;
constexpr jint kTwoDigitShift = 12;
constexpr jint kFrame = 46;
constexpr jint kFrameX = 14;
constexpr jint kFrameY = 144;
constexpr jint kPointsX = 60;
constexpr jint kBaseY = 490;
constexpr jint kRise = 0x00FF00;
constexpr jint kFall = 0xFF0000;
constexpr jint kDot = 0xFF0000;
constexpr jint kMonthPoints = 12;
constexpr jint kLabelHalfHeight = 7; // half a glyph's height
constexpr jint kScaleLineColour = 0x5A6A90;
constexpr jint kScaleLineInset = 42; // from the frame's left edge, right of the value axis
constexpr jint kScaleLineWidth = 396;
constexpr jint kTenths = 10;
using core::kKeyLeft;
using core::kKeyRight;
constexpr jint kTouchLeftX = 140;
constexpr jint kTouchRightX = 260;
constexpr jint kTouchY = 634;
constexpr jint kSelectorX = 240;
constexpr jint kSelectorY = 650;
constexpr jint kSelectorHalfWidth = 60;
constexpr jint kEmptyText = 1;  // constant string
constexpr jint kPageJoin = 97;  // constant string
constexpr jint kTopLabel = 195; // constant string
constexpr jint kMillennium = 2000;

GameStatics* s() {
    return statics();
}

String* number(const jint value) {
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(kEmptyText));
    text->appendInt(value);
    return text->toString();
}

// 304 / (scale - 1) in 16.16; 0 for a scale of 1 or less (every point on the base line).
jlong verticalStep(const jint scale) {
    return scale > 1 ? (static_cast<jlong>(kGraphHeight) << kFixedBits) / (scale - 1) : 0;
}

jint horizontalOffset(const jint i) {
    return static_cast<jint>(((static_cast<jlong>(kGraphWidth) << kFixedBits) / (graphPageLength - 1) * i) >>
                             kFixedBits);
}

// The positions the value axis names: 1 at the top, every fourth below it, the last at the foot.
std::vector<jint> labelledPositions(const jint scale) {
    std::vector<jint> positions = {1};
    for (jint n = kPositionStep; scale >= kLabelledMinimum && n < scale - 1; n += kPositionStep) {
        positions.push_back(n);
    }
    positions.push_back(scale);
    return positions;
}

// Each position's label stands centred on the level its points are drawn at, where its scale line
// runs: drawn 20 pixels higher, as the axis had them, a label read as the level above its own.
void paintPositionAxis(const jint scale, const jint titleX, const jint axisX) {
    drawScreenText(core::getText(kPositionTitle), titleX, kTitleY, kAnchorCentre, kPlain);
    for (const jint n : labelledPositions(scale)) {
        drawScreenText(n == 1 ? constantText(kTopLabel) : number(n), axisX,
                       graphPointY(scale, n) - kLabelHalfHeight, kAnchorRight, kPlain);
    }
}

// The light lines across the graph that carry the value axis's scale: at each named position in
// the labelled form, at each tenth of the height (the money labels' steps) in the money form.
void paintScaleLines(const jint scale, const jboolean labelled, const jint shift) {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(kScaleLineColour);
    const jint x = shift + kFrameX + kScaleLineInset;
    if (labelled != 0) {
        for (const jint n : labelledPositions(scale)) {
            if (n != scale) { // the last position lies on the time axis
                g->fillRect(x, graphPointY(scale, n), kScaleLineWidth, 1);
            }
        }
        return;
    }
    for (jint i = 1; i <= kTenths; ++i) {
        g->fillRect(x, kBaseY - (kGraphHeight * i + kTenths / 2) / kTenths, kScaleLineWidth, 1);
    }
}

void paintMoneyAxis(const jint scale, const jint unit, const jint kind, const jint shift, const jint titleX,
                    const jint axisX) {
    const GameStatics* const block = s();
    const jint month = (block->monthIndex + 6) % 12 + 1;
    const jint year = block->seasonYear + block->graphScroll / 2 - (month <= 6 ? 1 : 0);
    drawScreenText(number(year), kYearX + shift, kTitleY, kAnchorCentre, kPlain);
    drawScreenText(core::getText(kMoneyTitle), titleX, kTitleY, kAnchorRight, kPlain);
    const jint moneyUnit = graphMoneyUnit(scale, unit, kind);
    // The projection's unit is its series' scale, which carries 8 fraction bits as the budget
    // unit of kind 1 does: both read in millions only once shifted back.
    const jint mode = kind == kProjectionKind ? kFixedPointMode : kind;
    const jint top = scaledAmountWhole(scale, moneyUnit, mode);
    if (top > kWideAxisTop) {
        drawScreenText(formatScaledAmount(0, moneyUnit, mode), axisX, kAxisBaseY, kAnchorRight, kPlain);
        drawScreenText(formatScaledAmount(scale, moneyUnit, mode), axisX,
                       kAxisLabelBaseY - scale / 20 - 3 * scale, kAnchorRight, kPlain);
        const jint step = scale / 10;
        for (jint n = step; step > 0 && n < scale; n += step) {
            drawScreenText(formatScaledAmount(n, moneyUnit, mode), axisX, kAxisLabelBaseY - n / 20 - 3 * n,
                           kAnchorRight, kPlain);
        }
        return;
    }
    // Below five (or a fraction of a thousand) the axis has no step: only its 0.
    const jint labels = top >= kPlainStep ? top / kPlainStep : 0;
    const jint pitch = labels > 0 ? kGraphHeight / labels : 0;
    for (jint i = 0; i <= labels; ++i) {
        drawScreenText(number(kPlainStep * i), axisX, kAxisLabelBaseY - i * pitch, kAnchorRight, kPlain);
    }
}

void paintTimeAxis(const jint scale, const jint kind, const jint titleX) {
    const GameStatics* const block = s();
    const bool matchDays = block->menuState == kMatchDayState;
    const jint first = block->graphFirstPoint;
    for (jint i = 1; i <= graphPageLength; ++i) {
        if (kind == 0 && first + i > 2 * scale - 2) {
            break;
        }
        jint label = i + graphPageLength * block->graphScroll;
        if (!matchDays) {
            const jint yearShift = block->graphStartYear > kMillennium ? 1 : 0;
            label = ((first + i + block->graphStartMonth - yearShift + 5) % 12 + 12) % 12 + 1;
        }
        const jint x = titleX + horizontalOffset(i - 1) - (label >= 10 ? kTwoDigitShift : 0);
        drawScreenText(number(label), x, kTimeAxisY, kAnchorLeft, kPlain);
    }
}

void paintPoints(const runtime::IntArray* const values, const jint scale, const jint graphX) {
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    if (g == nullptr || values == nullptr) {
        return;
    }
    jint previousX = 0;
    jint previousY = 0;
    for (jint p = block->graphFirstPoint; p < block->graphEndPoint && p < values->length; ++p) {
        const jint x = graphX + kPointsX + horizontalOffset(p - block->graphFirstPoint);
        const jint y = graphPointY(scale, (*values)[p]);
        if (p > block->graphFirstPoint) {
            g->setColor(graphSegmentColour((*values)[p - 1], (*values)[p]));
            g->drawLine(previousX, previousY, x, y);
            g->drawLine(previousX, previousY + 1, x, y + 1);
        }
        g->setColor(kDot);
        g->fillArc(x - 1, y - 1, 3, 3, 0, 360);
        previousX = x;
        previousY = y;
    }
}

void paintPageSelector(const jint scale, const jint kind, const jint shift) {
    GameStatics* const block = s();
    const jint pages = graphPageCount(scale, kind);
    block->graphScroll = info::cycleValueByKeys(kKeyLeft, kKeyRight, block->graphScroll, pages, 1);
    block->graphScroll = core::menuServices().testArrowButtonsTouch(kTouchLeftX, kTouchRightX, kTouchY,
                                                                    block->graphScroll, pages, 1);
    sprites::drawSelectorArrows(kSelectorX + shift, kSelectorY, kSelectorHalfWidth,
                                sprites::kLeftSelector | sprites::kRightSelector);
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->append(constantText(kEmptyText));
    text->appendInt(block->graphScroll + 1);
    text->append(constantText(kPageJoin));
    text->appendInt(pages);
    drawScreenText(text->toString(), kSelectorX + shift, kSelectorY, kAnchorCentre, kPlain);
}

} // namespace

jint graphPageCount(const jint scale, const jint kind) {
    const jint points = kind == 1 ? kMonthPoints : 2 * scale - 2;
    if (points <= 0) {
        return 0;
    }
    return points / graphPageLength + (points % graphPageLength != 0 ? 1 : 0);
}

// A smaller value stands higher on the graph (position 1 at the top, the money series stored as
// its distance from the top): only a strictly climbing line is green.
jint graphSegmentColour(const jint previous, const jint value) {
    return value < previous ? kRise : kFall;
}

jint graphPointY(const jint scale, const jint value) {
    return kBaseY -
           static_cast<jint>((static_cast<jlong>(scale - value) * verticalStep(scale)) >> kFixedBits);
}

jint graphMoneyUnit(const jint scale, const jint unit, const jint kind) {
    const GameStatics* const block = s();
    if (kind == 1) {
        const jint budget = runtime::imul(block->userFundsBase / 10, 256);
        return scale != 0 ? budget / scale : 0;
    }
    if (kind == 0) {
        return (club::getTeamField60(block->userTeam) / 20 + 1) * 12 / 10;
    }
    return unit;
}

void paintHistoryGraph(const runtime::IntArray* const values, const jint scale, const jboolean labelled,
                       const jint unit, const jint kind) {
    GameStatics* const block = s();
    resetClip();
    // The match-day screen draws the graph 4 pixels further left; the stored title places stay.
    const jint shift = block->menuState == kMatchDayState ? -kMatchDayShift : 0;
    const jint titleX = block->graphOriginX + shift;
    const jint axisX = block->graphOriginY + shift;
    block->graphFirstPoint = graphPageLength * block->graphScroll;
    const jint end = block->graphFirstPoint + graphPageLength;
    block->graphEndPoint = block->graphPointCount < end ? block->graphPointCount : end;
    if (labelled != 0) {
        paintPositionAxis(scale, titleX, axisX);
    } else {
        paintMoneyAxis(scale, unit, kind, shift, titleX, axisX);
    }
    paintTimeAxis(scale, kind, titleX);
    paintFrameAt(block->arrowSprite, kFrame, shift + kFrameX, kFrameY);
    paintScaleLines(scale, labelled, shift);
    paintPoints(values, scale, shift);
    // The projection holds one point a month: its pages are a year's, not a season's match days.
    paintPageSelector(scale, labelled == 0 && kind == kProjectionKind ? kMonthlyKind : kind, shift);
}

void paintValueSelector(const runtime::ByteArray* const series, const jint height, jint /*unused*/,
                        const jint scale, const jint mode) {
    const jint length = series != nullptr ? series->length : 0;
    runtime::IntArray* const values = runtime::newIntArray(length);
    for (jint i = 0; i < length; ++i) {
        (*values)[i] = (*series)[i];
    }
    paintHistoryGraph(values, height, 0, scale, mode);
}

} // namespace game::management
