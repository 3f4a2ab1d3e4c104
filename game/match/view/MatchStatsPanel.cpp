// The match statistics panel (see MatchStatsPanel.h).
#include "game/match/view/MatchStatsPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/core/services/MatchPanelServices.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "game/sprites/TextBoxes.h"
#include "game/sprites/TextLayout.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/String.h"
#include "runtime/TextBuilder.h"

namespace game::match {

using namespace game::sprites;
using namespace game::core;

namespace {

using runtime::getConstantString;
using runtime::jchar;
using runtime::String;

constexpr jint kEmptyText = 1;
constexpr jint kScoreSeparator = 122;
constexpr jint kGoalsGap = 129;
constexpr jint kFirstLabelText = 29;
constexpr jint kPanelFont = 0;
constexpr jint kPlainPalette = 0;
constexpr jint kHighlightPalette = 1;

// Sprite-font anchors: 1 left, 2 centred, 4 right; + 8 raises the text by a font height.
constexpr jint kAnchorLeft = 1;
constexpr jint kAnchorCentre = 2;
constexpr jint kAnchorRight = 4;
constexpr jint kAnchorRaised = 8;

// The badges stand at the panel's outer edges with the names inside them: a club name of up to
// 16 characters reaches about 170 pixels, so names starting at the edges ran under badges placed
// 63 pixels in, and between a name's end and the score there is no room for a badge. When a name
// is wider than the room between its badge and the score, both names show their first word: a cut
// name beside a whole one reads as another club.
constexpr jint kBadgeWidth = 42;
constexpr jint kBadgeHeight = 28;
constexpr jint kBadgeTop = 133;
constexpr jint kLeftBadgeX = 4;
constexpr jint kRightBadgeX = 434;
constexpr jint kFrameColour = 0x000000;

constexpr jint kLeftNameX = 50;
constexpr jint kRightNameX = 430;
constexpr jint kNameRoom = 160;
constexpr jint kNameY = 162;
constexpr jint kScoreX = 240;
constexpr jint kScoreY = 160;

constexpr jint kRowCount = 11;
constexpr jint kRowTop = 160;
constexpr jint kRowStep = 28;
constexpr jint kMatchDayRowTop = 190;
constexpr jint kMatchDayRowStep = 32;
constexpr jint kRowTextDrop = 7;
constexpr jint kLeftValueX = 34;
constexpr jint kRightValueX = 446;
constexpr jint kLabelX = 240;

// Rows 0-3 count what is better larger, 4-7 what is better smaller; 8 is the possession share
// and 9, 10 the success rates of entries 9, 10 over 11, 12.
constexpr jint kFirstSmallerBetterRow = 4;
constexpr jint kPossessionRow = 8;
constexpr jint kFirstRateRow = 9;
constexpr jint kRateDivisorShift = 2;
constexpr jint kPercent = 100;
constexpr jint kEvenShare = 50;
constexpr jint kStatEntries = 13;

void drawText(String* const text, const jint x, const jint y, const jint anchor, const jint palette) {
    drawFontLine(text, 0, text->length(), x, y, anchor, kPanelFont, palette);
}

// The team's badge slice and its one-pixel black frame.
void paintBadge(profile::Graphics* const g, profile::Image* const strip, const jint x, const jint team) {
    if (strip == nullptr) {
        return;
    }
    g->setClip(x, kBadgeTop, kBadgeWidth, kBadgeHeight);
    g->drawImage(strip, x, kBadgeTop - kBadgeHeight * team, 0);
    g->setClip(x - 1, kBadgeTop - 1, kBadgeWidth + 2, kBadgeHeight + 2);
    g->setColor(kFrameColour);
    g->drawRect(x - 1, kBadgeTop - 1, kBadgeWidth + 1, kBadgeHeight + 1);
}

String* teamName(const jint team) {
    runtime::ObjectArray* const names = statics()->matchTeamNames;
    if (names == nullptr || team < 0 || team >= names->length) {
        return nullptr;
    }
    return static_cast<String*>((*names)[team]);
}

String* valueText(const jint value, const jchar suffix) {
    // Painted every frame: one allocation.
    runtime::TextBuilder text;
    text.add(getConstantString(kEmptyText)).addInt(value).add(suffix);
    return text.make();
}

using TeamStats = std::array<short, kStatEntries>;

// Copies the team's statistics into values; false when it has none. A copy, because every row of
// the panel allocates, and a compaction moves the array's storage.
bool copyTeamStats(const jint team, TeamStats& values) {
    runtime::ObjectArray* const stats = statics()->matchStats;
    if (stats == nullptr || team < 0 || team >= stats->length) {
        return false;
    }
    auto* const row = static_cast<runtime::ShortArray*>((*stats)[team]);
    if (row == nullptr || row->length < kStatEntries) {
        return false;
    }
    std::copy_n(row->data(), kStatEntries, values.begin());
    return true;
}

// The goals of the left and the right side as the header's score line reads them: from the frame
// shown, which trails the match by the playback's delay, so that a goal changes both in the same
// frame; the teams' own goals when no frame is shown.
std::pair<jint, jint> shownGoals(const bool firstOnLeft) {
    GameStatics* const s = statics();
    const runtime::ShortArray* const record = s->frameRecord;
    if (record != nullptr && record->inBounds(frame::kScoreWord)) {
        const jint word = (*record)[frame::kScoreWord];
        const jint first = frame::goals0Of(word);
        const jint second = frame::goals1Of(word);
        return firstOnLeft ? std::pair{first, second} : std::pair{second, first};
    }
    match::CTeam* const first = s->firstTeam.get();
    match::CTeam* const second = s->secondTeam.get();
    return {matchPanelServices().teamGoals(firstOnLeft ? first : second),
            matchPanelServices().teamGoals(firstOnLeft ? second : first)};
}

jint rate(const short hits, const short tries) {
    return tries == 0 ? 0 : kPercent * hits / tries;
}

} // namespace

StatRowValues statRowValues(const jint row, const short* const a, const short* const b) {
    StatRowValues values;
    if (row < kPossessionRow) {
        values.left = a[row];
        values.right = b[row];
    } else if (row == kPossessionRow) {
        const jint left = static_cast<unsigned short>(a[row]);
        const jint total = left + static_cast<unsigned short>(b[row]);
        values.left = total == 0 ? kEvenShare : kPercent * left / total;
        values.right = kPercent - values.left;
    } else {
        values.left = rate(a[row], a[row + kRateDivisorShift]);
        values.right = rate(b[row], b[row + kRateDivisorShift]);
    }
    return values;
}

void paintMatchStats() {
    GameStatics* const s = statics();
    if (s->badgeStrip == nullptr) {
        matchPanelServices().prepareFixtureHeader();
    }
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    const jint offset =
        s->panelTextOffsets != nullptr && s->panelTextOffsets->length > 0 ? (*s->panelTextOffsets)[0] : 0;
    // The home side on the left, as the score line shows it: the first team's (index A) when
    // sidesSwapped is set. Its names, badges, goals and rows stay together.
    const jint teamA = s->sidesSwapped != 0 ? s->matchTeamIndexA : s->matchTeamIndexB;
    const jint teamB = s->sidesSwapped != 0 ? s->matchTeamIndexB : s->matchTeamIndexA;

    const sprites::ClubNamePair names =
        sprites::namesAlike(teamName(teamA), teamName(teamB), kNameRoom, kPanelFont);
    String* const leftName = names.first;
    String* const rightName = names.second;
    paintBadge(g, s->badgeStrip, kLeftBadgeX, teamA);
    if (leftName != nullptr) {
        drawText(leftName, kLeftNameX, kNameY + offset, kAnchorLeft + kAnchorRaised, kHighlightPalette);
    }
    paintBadge(g, s->badgeStrip, kRightBadgeX, teamB);
    if (rightName != nullptr) {
        drawText(rightName, kRightNameX, kNameY + offset, kAnchorRight + kAnchorRaised, kHighlightPalette);
    }

    const auto [leftGoals, rightGoals] = shownGoals(s->sidesSwapped != 0);
    runtime::TextBuilder score;
    score.add(getConstantString(kEmptyText)).addInt(leftGoals);
    score.add(getConstantString(kGoalsGap)).addInt(rightGoals);
    drawText(score.make(), kScoreX, kScoreY + offset, kAnchorCentre + kAnchorRaised, kHighlightPalette);
    drawText(getConstantString(kScoreSeparator), kScoreX, kScoreY + offset, kAnchorCentre + kAnchorRaised,
             kHighlightPalette);

    TeamStats statsA{};
    TeamStats statsB{};
    if (!copyTeamStats(teamA, statsA) || !copyTeamStats(teamB, statsB)) {
        runtime::logOnce("paintMatchStats: no statistics for teams %d and %d", teamA, teamB);
        return;
    }
    for (jint row = 0; row < kRowCount; ++row) {
        const jint y =
            s->matchDayMode != 0 ? kMatchDayRowTop + kMatchDayRowStep * row : kRowTop + kRowStep * row;
        const StatRowValues values = statRowValues(row, statsA.data(), statsB.data());
        const bool smallerBetter = row >= kFirstSmallerBetterRow && row < kPossessionRow;
        const bool leftBetter = smallerBetter ? values.left < values.right : values.left > values.right;
        const bool rightBetter = smallerBetter ? values.right < values.left : values.right > values.left;
        const jchar suffix = row < kPossessionRow ? ' ' : '%';
        drawText(valueText(values.left, suffix), kLeftValueX, y + kRowTextDrop, kAnchorLeft,
                 leftBetter ? kHighlightPalette : kPlainPalette);
        drawText(valueText(values.right, suffix), kRightValueX, y + kRowTextDrop, kAnchorRight,
                 rightBetter ? kHighlightPalette : kPlainPalette);
        String* const label = getText(kFirstLabelText + row);
        if (label != nullptr) {
            drawText(label, kLabelX, y + kRowTextDrop, kAnchorCentre, kPlainPalette);
        }
    }
}

} // namespace game::match
