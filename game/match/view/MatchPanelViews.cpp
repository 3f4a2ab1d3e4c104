// The match screen's panel views (see MatchPanelViews.h).
#include "game/match/view/MatchPanelViews.h"

#include <algorithm>
#include <iterator>

#include "game/core/GameStatics.h"
#include "game/core/MatchButtons.h"
#include "game/core/services/ManagementServices.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/view/MatchFramePainter.h"
#include "game/sprites/ASprite.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/Arrays.h"
#include "runtime/Exceptions.h"

namespace game::match {

using namespace game::match::frame;

namespace {

// The matchViewMode value that shows the live match frame under the event header instead of the
// radar.
constexpr jint kEventPanelMode = 2;
constexpr jint kEventHeader = 2;
constexpr jint kRadarHeader = 0;
constexpr jint kTopLeft = 0;
// The radar frame's pieces (images 2..7) and where they go.
constexpr jint kFirstFrameImage = 2;
constexpr jint kFramePieces[][2] = {{4, 380}, {44, 448}, {44, 476}, {4, 228}, {4, 256}, {46, 170}};
// Radar image 0 marks the first team's players and image 1 the second team's.
constexpr jint kDotImage[] = {0, 1};
// Half a player dot's size: a dot is drawn from its centre minus this, and its centre is clamped
// this far inside the radar area so the whole dot stays within it.
constexpr jint kDotHalf = 3;
constexpr jint kBallHalf = 2;
// Ball heights below kBallLow, and below kBallMiddle, pick the ball's radar frame in
// radarBallFrame.
constexpr jint kBallLow = 15;
constexpr jint kBallMiddle = 30;
// The first 11 coordinate pairs of the record are team 0's players; the later pairs before the
// ball are team 1's.
constexpr jint kPlayersPerTeam = 11;
// The radar's own area, between the header's bar and the touch buttons under it: a player far
// behind a goal line or a touchline is drawn at its edge, never over the buttons.
constexpr jint kRadarLeft = 4;
constexpr jint kRadarRight = 476;
constexpr jint kRadarTop = 40;
// Eight pixels above the row of touch buttons.
constexpr jint kRadarBottom = core::kMatchButtonY - 8;
// The pause bars.
constexpr jint kPauseBarXs[] = {26, 42};
constexpr jint kPauseBarY = 74;
constexpr jint kPauseBarWidth = 10;
constexpr jint kPauseBarHeight = 30;

// Gives null when no radar images are loaded or the index is out of range, so callers simply draw
// nothing.
profile::Image* radarImage(const GameStatics* s, const jint index) {
    const runtime::ObjectArray* const images = s->radarImages;
    return images != nullptr && images->inBounds(index) ? static_cast<profile::Image*>((*images)[index])
                                                        : nullptr;
}

void drawImageIfLoaded(profile::Graphics* g, profile::Image* image, const jint x, const jint y) {
    if (image != nullptr) {
        g->drawImage(image, x, y, kTopLeft);
    }
}

// The record's y feeds the screen x and its x the screen y, so the pitch lies across the radar.
void paintRadar(const GameStatics* s, profile::Graphics* g) {
    core::managementServices().paintScreenHeader(kRadarHeader);
    if (runtime::exceptionPending()) {
        return;
    }
    for (jint i = 0; i < static_cast<jint>(std::size(kFramePieces)); ++i) {
        drawImageIfLoaded(g, radarImage(s, kFirstFrameImage + i), kFramePieces[i][0], kFramePieces[i][1]);
    }
    const runtime::ShortArray* const record = s->frameRecord;
    // A record that does not reach the flags word has no complete list of marker pairs to draw.
    if (record == nullptr || record->length <= kMarkerFlagsWord) {
        return;
    }
    for (jint i = kFirstPlayerWord; i < kMarkerFlagsWord - 1; i += 2) {
        const jint x = (*record)[i];
        const jint y = (*record)[i + 1];
        // A pair with both words kAbsent has no marker on the radar.
        if (x == kAbsent && y == kAbsent) {
            continue;
        }
        const jint sx = std::clamp(radarX(y), kRadarLeft + kDotHalf, kRadarRight - kDotHalf);
        const jint sy = std::clamp(radarY(x), kRadarTop + kDotHalf, kRadarBottom - kDotHalf);
        if (i < kBallWord) {
            // For example, the pair at kFirstPlayerWord + 22 is pair 11, so it is drawn with team
            // 1's dot.
            const jint team = (i - kFirstPlayerWord) / 2 < kPlayersPerTeam ? 0 : 1;
            drawImageIfLoaded(g, radarImage(s, kDotImage[team]), sx - kDotHalf, sy - kDotHalf);
        } else if (s->radarBallSprite != nullptr) {
            // The word two past the ball pair's start is passed as the ball's height to pick its
            // frame.
            s->radarBallSprite->paintFrame(g, radarBallFrame((*record)[kBallWord + 2]), sx - kBallHalf,
                                           sy - kBallHalf, 0, 0, 0);
        }
    }
}

} // namespace

// Heights below 15 give frame 11, 15 to 29 give frame 10, and 30 or more give frame 9. For
// example, a height of 20 gives frame 10.
jint radarBallFrame(const jint height) {
    if (height < kBallLow) {
        return 11;
    }
    return height < kBallMiddle ? 10 : 9;
}

// Paints nothing without a current Graphics, and stops as soon as a painting step leaves an
// exception pending, so the pause symbol is skipped then.
void updateMatchExit() {
    GameStatics* const s = statics();
    profile::Graphics* const g = s->currentGraphics;
    if (g == nullptr) {
        return;
    }
    if (s->matchViewLock != 0 || s->matchViewMode == kEventPanelMode) {
        paintLiveMatchFrame();
        if (runtime::exceptionPending()) {
            return;
        }
        core::managementServices().paintScreenHeader(kEventHeader);
    } else {
        paintRadar(s, g);
    }
    if (runtime::exceptionPending()) {
        return;
    }
    if (s->matchHalted != 0) {
        paintPauseSymbol();
    }
}

// Draws two bars 16 pixels apart, each a black outline with a white fill inset by one pixel.
void paintPauseSymbol() {
    profile::Graphics* const g = statics()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    for (const jint x : kPauseBarXs) {
        g->setColor(0x000000);
        g->drawRect(x, kPauseBarY, kPauseBarWidth, kPauseBarHeight);
        g->setColor(0xFFFFFF);
        g->fillRect(x + 1, kPauseBarY + 1, kPauseBarWidth - 1, kPauseBarHeight - 1);
    }
}

} // namespace game::match
