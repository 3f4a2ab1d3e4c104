// The animated front-end backdrop (see MenuBackdrop.h).
#include "game/screens/management/frame/MenuBackdrop.h"

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/PitchCondition.h"
#include "game/match/FrameRecordFormat.h"
#include "game/screens/management/frame/ScreenDrawing.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "profile/Graphics.h"

namespace game::management {

namespace {

using runtime::jint;

constexpr jint kBlack = 0x000000;
constexpr jint kNoAnimation = -1;
constexpr jint kAltFigureKind = 2;
// A marker is drawn for each of the first nine progress flags that has bit 2 or bit 4 set, at that
// flag's pointer position moved 3 right and 1 up.
constexpr jint kMarkers = 9;
constexpr jint kMarkerFlags = 2 | 4;
constexpr jint kMarkerDx = 3;
constexpr jint kMarkerDy = -1;
constexpr jint kHomeState = core::kMenuHome;
// In the home state the markers blink: they show while frameCount % 10 is 0 to 4 and are left out
// for 5 to 9.
constexpr jint kBlinkPeriod = 10;
constexpr jint kBlinkOn = 5;
constexpr jint kRainFrames = 4;

// The figure's chain: an animation that ends goes on to the next one.
struct Chain {
    jint from;
    jint to;
    bool held; // started as the ended one was (held at its end), else playing on
};
// For example, an ended animation 7 is set to 12 with the figure's loops, while an ended 6 is set
// to 10 with -1.
constexpr Chain kChains[] = {{7, 12, true}, {2, 13, true}, {6, 10, false}, {3, 9, false}};

constexpr jint kRainColour = 0xDBDBDB;
constexpr jint kRainDx = -9;
constexpr jint kRainDy = 15;
constexpr jint kRainTailDx = -3;
constexpr jint kRainTailDy = 8;
constexpr jint kSnowColour = 0xFFFFFF;
// The drift timer counts down to 2; below that a new timer of 200 plus a random share of 80 is
// drawn, so a randomIndex of 50 gives 240.
constexpr jint kWindRedraw = 2;
constexpr jint kWindTimerBase = 200;
constexpr jint kWindTimerSpread = 80;
constexpr jint kPercent = 100;
constexpr jint kWindSteps = 10;

GameStatics* s() {
    return statics();
}

// With no frame record the camera reads 0, so the particles wrap into a window at the screen's
// origin.
jint cameraWord(const jint word) {
    const runtime::ShortArray* const record = s()->frameRecord;
    return record != nullptr && record->inBounds(word) ? (*record)[word] : 0;
}

// Wraps a coordinate into [camera, camera + span] as the particles wrap.
jint wrapInto(jint value, const jint camera, const jint span, const bool upperInclusive) {
    while (value < camera) {
        value += span;
    }
    while (upperInclusive ? value > camera + span : value >= camera + span) {
        value -= span;
    }
    return value;
}

// Moves every particle by (dx, dy) unless halted, wraps it into the window at the camera and hands
// it to draw with its position on the screen.
template <typename Draw> void moveParticles(const jint dx, const jint dy, Draw draw) {
    GameStatics* const block = s();
    runtime::ShortArray* const xs = block->particleX;
    runtime::ShortArray* const ys = block->particleY;
    if (xs == nullptr || ys == nullptr) {
        return;
    }
    const jint cameraX = cameraWord(match::frame::kCameraXWord);
    const jint cameraY = cameraWord(match::frame::kCameraYWord);
    const bool halted = block->matchHalted != 0;
    // Only indices held by both arrays are moved.
    const jint count = xs->length < ys->length ? xs->length : ys->length;
    for (jint i = 0; i < count; ++i) {
        // A halted match still wraps and draws each particle, but it does not move it.
        jint x = (*xs)[i] + (halted ? 0 : dx);
        jint y = (*ys)[i] + (halted ? 0 : dy);
        // The wrapped position is stored back, so the next frame goes on from where this one left
        // off.
        y = wrapInto(y, cameraY, kScreenHeight, true);
        x = wrapInto(x, cameraX, kScreenWidth, true);
        (*xs)[i] = static_cast<runtime::jshort>(x);
        (*ys)[i] = static_cast<runtime::jshort>(y);
        draw(i, x - cameraX, y - cameraY);
    }
}

void paintFigure() {
    GameStatics* const block = s();
    const jint kind = block->menuAnimationKind;
    if (kind == kNoAnimation || block->menuAnimHidden != 0) {
        return;
    }
    profile::Graphics* const g = block->currentGraphics;
    // Kind 2 paints the alt instance, or the menu instance when there is none, and updates it
    // directly, so no chain applies to it.
    if (kind == kAltFigureKind) {
        sprites::ASpriteInstance* const alt = block->menuAnimAltInstance != nullptr
                                                  ? block->menuAnimAltInstance.get()
                                                  : block->menuSpriteInstance.get();
        if (alt != nullptr && alt->sprite != nullptr) {
            alt->paintAt(g);
            alt->update();
        }
        return;
    }
    sprites::ASpriteInstance* const figure = block->menuSpriteInstance;
    if (figure == nullptr || figure->sprite == nullptr) {
        return;
    }
    figure->paintAt(g);
    // Other kinds advance through the chain table, so an ended animation goes on to its next one.
    advanceBackdropAnimation();
}

void paintMarkers() {
    GameStatics* const block = s();
    const runtime::ByteArray* const flags = block->progressFlags;
    const runtime::ShortArray* const positions = block->menuPointerPositions;
    if (flags == nullptr || positions == nullptr) {
        return;
    }
    if (block->menuState == kHomeState && block->frameCount % kBlinkPeriod >= kBlinkOn) {
        return;
    }
    // The loop stops at the first flag or position pair that is out of bounds.
    for (jint i = 0; i < kMarkers && flags->inBounds(i) && positions->inBounds(2 * i + 1); ++i) {
        if (((*flags)[i] & kMarkerFlags) != 0) {
            paintModuleAt(block->markerSprite, 0, (*positions)[2 * i] + kMarkerDx,
                          (*positions)[2 * i + 1] + kMarkerDy);
        }
    }
}

} // namespace

void advanceBackdropAnimation() {
    sprites::ASpriteInstance* const figure = s()->menuSpriteInstance;
    if (figure == nullptr) {
        return;
    }
    figure->update();
    // Only an animation that has ended is chained on; a playing one is left as update set it.
    if (figure->ended == 0) {
        return;
    }
    for (const Chain& chain : kChains) {
        if (figure->anim == chain.from) {
            figure->setAnim(chain.to, chain.held ? figure->loops : -1);
            return;
        }
    }
    // An ended animation with no chain stays on its last frame.
    figure->holdLastFrame();
}

void paintRain() {
    profile::Graphics* const g = s()->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(kRainColour);
    moveParticles(kRainDx, kRainDy, [g](jint /*i*/, const jint x, const jint y) {
        g->drawLine(x, y, x + kRainTailDx, y + kRainTailDy);
    });
}

void stepSnowWind() {
    GameStatics* const block = s();
    // Without the shared generator (not yet made) the drift stays as it is.
    if (block->snowWindTimer < kWindRedraw && block->gameRandom != nullptr) {
        block->snowWindTimer = kWindTimerBase + core::randomIndex(kPercent) * kWindTimerSpread / kPercent;
        // randomIndex(100) / 10 gives a wind of 0 to 9 for values 0 to 99; 73 gives 7, which
        // paintSnow halves to a drift of 3 pixels a frame.
        block->snowWind = core::randomIndex(kPercent) / kWindSteps;
    } else if (block->snowWindTimer >= kWindRedraw) {
        --block->snowWindTimer;
    }
}

void paintSnow() {
    stepSnowWind();
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    if (g == nullptr) {
        return;
    }
    g->setColor(kSnowColour);
    const runtime::ByteArray* const sizes = block->particleSize;
    // Flakes fall 1 pixel a frame and drift by half the wind.
    moveParticles(block->snowWind / 2, 1, [g, sizes](const jint i, const jint x, const jint y) {
        // A flake without a size entry is drawn 1 pixel square.
        const jint size = sizes != nullptr && sizes->inBounds(i) ? (*sizes)[i] : 1;
        g->fillRect(x, y, size, size);
    });
}

void paintMenuBackdrop() {
    GameStatics* const block = s();
    profile::Graphics* const g = block->currentGraphics;
    if (g == nullptr) {
        return;
    }
    // The clip is reset first so that the black fill covers the whole screen whatever the last
    // screen clipped.
    resetClip();
    g->setColor(kBlack);
    g->fillRect(0, 0, kScreenWidth, kScreenHeight);
    if (block->weatherSprite != nullptr) {
        block->weatherSprite->setPalette(0);
    }
    paintFrameAt(block->backdropSprite, 0, 0, 0);
    paintFigure();
    paintMarkers();
    // The weather goes on last, over the backdrop, the figure and the markers.
    if (block->pitchCondition == core::kRainPitch) {
        paintRain();
        // The rain overlay steps through frames 0 to 3 as framesInState counts up.
        paintFrameAt(block->weatherSprite, block->framesInState % kRainFrames, 0, 0);
    } else if (block->pitchCondition == core::kSnowPitch) {
        paintSnow();
    }
}

} // namespace game::management
