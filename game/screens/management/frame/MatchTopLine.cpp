// The match screen's top line (see MatchTopLine.h).
#include "game/screens/management/frame/MatchTopLine.h"

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/core/services/SpriteServices.h"
#include "game/match/FrameRecordFormat.h"
#include "game/sprites/TextLayout.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "profile/Graphics.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "runtime/StringBuffer.h"
#include "runtime/TextBuilder.h"

namespace game::management {

namespace {

constexpr jint kFont = 0;
constexpr jint kAnchorTopLeft = 1;
constexpr jint kAnchorRightAligned = 4;
constexpr jint kAnchorMiddle = 18;
constexpr jint kBlack = 0x000000;
constexpr jint kWhite = 0xFFFFFF;
constexpr jint kHalfImage = kClockImageHeight / 2;
constexpr jint kAddedTimeX = kClockImageWidth / 2;
constexpr jint kAddedTimeY = 45;
constexpr jint kSecondsPerMinute = 60;
constexpr jint kFirstPeriod = 1;
constexpr jint kLastExtraPeriod = 4;
constexpr jint kHalfLimit = 45;
constexpr jint kMatchLimit = 90;
constexpr jint kExtraTimeEnd = 30;
constexpr jint kScoreSeparator = 122;
// The room of each name on the top line: the left one from past the competition name (centred at
// x 93) to its right edge, the right one up to the clock. When a name does not fit, both sides
// show the first three letters of their names, as a score board does.
constexpr jint kLeftNameRoom = kLeftNameX - 150;
constexpr jint kRightNameRoom = 412 - kRightNameX;
constexpr jint kShortNameLength = 3;

// Word `word` of the frame record into value; false when there is no record holding it.
bool recordWord(const jint word, jint& value) {
    const runtime::ShortArray* const record = statics()->frameRecord;
    if (record == nullptr || !record->inBounds(word)) {
        return false;
    }
    value = (*record)[word];
    return true;
}

void drawOn(profile::Graphics* const g, runtime::String* const text, const jint x, const jint y,
            const jint anchor) {
    if (text == nullptr) {
        return;
    }
    core::spriteServices().drawString(g, text, x, y, kFont, anchor, 0);
}

// n with a leading "0" below 10.
void appendTwoDigits(runtime::StringBuffer* const text, const jint n) {
    if (n < 10) {
        text->appendChar(u'0');
    }
    text->appendInt(n);
}

void appendTime(runtime::StringBuffer* const text, const jint minutes, const jint seconds) {
    appendTwoDigits(text, minutes);
    text->appendChar(u':');
    appendTwoDigits(text, seconds);
}

// The added time left in the lower half of the clock image: "0", the minutes less one (not below
// 0), ":" and the seconds past the whole minutes.
void paintAddedTime(profile::Graphics* const g, const jint added) {
    const jint minutes = added / kSecondsPerMinute;
    g->setColor(kAddedTimeColour);
    g->fillRect(0, kHalfImage, kClockImageWidth, kHalfImage);
    g->setColor(kBlack);
    g->drawRect(0, kHalfImage, kClockImageWidth - 1, kHalfImage - 1);
    runtime::StringBuffer* const text = runtime::newStringBuffer();
    text->appendChar(u'0');
    text->appendInt(minutes >= 1 ? minutes - 1 : 0);
    text->appendChar(u':');
    appendTwoDigits(text, added - kSecondsPerMinute * minutes);
    drawOn(g, text->toString(), kAddedTimeX, kAddedTimeY, kAnchorMiddle);
}

runtime::StringBuffer* clockText() {
    GameStatics* const s = statics();
    if (s->clockText == nullptr) {
        s->clockText = runtime::newStringBuffer();
    }
    runtime::StringBuffer* const text = s->clockText;
    text->setLength(0);
    return text;
}

} // namespace

void paintClockPanel() {
    GameStatics* const s = statics();
    jint clock = 0;
    jint added = 0;
    if (!recordWord(match::frame::kClockWord, clock) || !recordWord(match::frame::kAddedTimeWord, added)) {
        return;
    }
    const jint elapsed = match::frame::timeOf(clock);
    const jint minutes = elapsed / kSecondsPerMinute;
    const jint seconds = elapsed - kSecondsPerMinute * minutes;
    const jint period = match::frame::periodOf(clock);
    const jint limit = period == kFirstPeriod ? kHalfLimit : kMatchLimit;
    if (profile::Graphics* const g = s->clockImageGraphics; g != nullptr) {
        g->setClip(0, 0, kClockImageWidth, kClockImageHeight);
        g->setColor(kBlack);
        g->fillRect(0, 0, kClockImageWidth, kHalfImage);
        g->setColor(kWhite);
        g->drawRect(0, 0, kClockImageWidth - 1, kHalfImage - 1);
        if (minutes >= limit && s->topState == core::kTopStateMatch) {
            paintAddedTime(g, added);
        }
    }
    runtime::StringBuffer* const text = clockText();
    if (minutes >= limit) {
        appendTime(text, limit, 0);
    } else if (period == kLastExtraPeriod && s->clockPanelDrawn) {
        appendTime(text, kExtraTimeEnd, 0);
    } else {
        appendTime(text, minutes, seconds);
    }
    // A tick's call (a goal, the end of extra time) only renews the clock image: the frame painted
    // after the ticks covers the top line and draws the shown record's time there.
    if (s->inMatchTick) {
        return;
    }
    drawOn(s->currentGraphics, text->toString(), kClockTextX, kTopLineY, kAnchorCentre);
}

void paintScoreLine(profile::Graphics* const g) {
    GameStatics* const s = statics();
    if (g == nullptr) {
        return;
    }
    g->setClip(0, 0, kScreenWidth, kScreenHeight);
    const jint left = s->userAtHome ? 0 : 1;
    const runtime::ObjectArray* const names = s->matchTeamNames;
    const auto name = [names](const jint side) -> runtime::String* {
        return names != nullptr && names->inBounds(side) ? static_cast<runtime::String*>((*names)[side])
                                                         : nullptr;
    };
    runtime::String* leftName = name(left);
    runtime::String* rightName = name(1 - left);
    const auto fits = [](runtime::String* const text, const jint room) {
        return text == nullptr || sprites::getStringWidth(text, kFont) <= room;
    };
    if (!fits(leftName, kLeftNameRoom) || !fits(rightName, kRightNameRoom)) {
        const auto shortened = [](runtime::String* const text) {
            return text != nullptr && text->length() > kShortNameLength ? text->substring(0, kShortNameLength)
                                                                        : text;
        };
        leftName = shortened(leftName);
        rightName = shortened(rightName);
    }
    drawOn(g, leftName, kLeftNameX, kTopLineY, kAnchorRightAligned);
    drawOn(g, rightName, kRightNameX, kTopLineY, kAnchorTopLeft);
    jint score = 0;
    if (!recordWord(match::frame::kScoreWord, score)) {
        return;
    }
    const jint goals0 = match::frame::goals0Of(score);
    const jint goals1 = match::frame::goals1Of(score);
    // Painted every frame: one allocation.
    runtime::TextBuilder text;
    text.addInt(s->userAtHome ? goals0 : goals1).add(constantText(kScoreSeparator));
    text.addInt(s->userAtHome ? goals1 : goals0);
    drawOn(g, text.make(), kScoreX, kTopLineY, kAnchorCentre);
    // A goal starts the banner in the first frame that shows it; a replay only catches up.
    const jint sum = goals0 + goals1;
    if (sum != s->lastScoreSum && !s->matchViewLock) {
        s->goalBannerStep = 0;
    }
    s->lastScoreSum = sum;
}

void paintPopupBox(jint /*box*/) {}

} // namespace game::management
