// Where actors stand on the screen and what they leave on the pitch: the screen placement of an
// actor, a player's trail and slide marks (CPlayer.h), and the two tests that put the ball before
// or behind the goal frame in the depth order.
#pragma once

#include <cstdlib>

#include "game/core/GameStatics.h"
#include "game/core/PitchCondition.h"
#include "game/match/CPlayer.h"
#include "profile/ScreenTrace.h"
#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/Log.h"

namespace game::match {

using runtime::jint;

// Trail marks: four of eight bytes in a player's trail (sprite number, 255 off; animation in
// bits 0-5 and flips in 6-7; frame count; frame shown; screen x and y, 16 bits each, low byte
// first). Marks are animations of the effects sprite.
inline constexpr jint kTrailMarks = CPlayer::kTrailMarks;
inline constexpr jint kTrailMarkBytes = CPlayer::kTrailMarkBytes;
inline constexpr jint kTrailMarkOff = CPlayer::kTrailMarkOff;
inline constexpr jint kMarkSprite = 0;
inline constexpr jint kMarkFrames = 2;
inline constexpr jint kMarkFrame = 3;
inline constexpr jint kEffectsSprite = 7;
inline constexpr jint kSlidingState = CPlayer::kSlidingState;
inline constexpr jint kDivingState = CPlayer::kDivingState;

// Whether any of the player's trail marks still has frames to show, which paintPlayerEffects
// paints (a short trail is left to its own checks). Marks run only in the snow and the rain, and
// seldom then: the match view asks before it calls the paint for each player it records.
inline bool hasRunningMark(const CPlayer* const player) {
    const runtime::ByteArray* const trail = player->trail;
    if (trail == nullptr) {
        return false;
    }
    if (trail->length < kTrailMarks * kTrailMarkBytes) {
        return true;
    }
    constexpr jint kByte = 0xFF;
    const runtime::jbyte* const bytes = trail->data();
    for (jint m = 0; m < kTrailMarks; ++m) {
        const runtime::jbyte* const mark = bytes + m * kTrailMarkBytes;
        if ((mark[kMarkSprite] & kByte) != kTrailMarkOff &&
            (mark[kMarkFrame] & kByte) < (mark[kMarkFrames] & kByte)) {
            return true;
        }
    }
    return false;
}

// Whether a pitch of this condition takes every player's marks: the snow and the rain.
inline bool pitchTakesMarks(const jint condition) {
    return condition == core::kSnowPitch || condition == core::kRainPitch;
}

// Whether a trail mark made now may ever be seen. A match played unseen stays unseen to its end
// (a watched one may turn unseen, not back), its marks are painted with no Graphics, and the
// next match makes its players and their trails afresh: there no mark is made, unless the screen
// trace records the paints. Marks already running still run out.
inline bool marksSeen(const GameStatics* const s) {
    return !(s->matchDayMode != 0 && s->matchStartChoice == 1) || profile::screenTraceOn;
}

// pitchTakesMarks of the match's pitch where marksSeen holds, which a pass over the players
// reads once.
inline bool pitchTakesSeenMarks(const GameStatics* const s) {
    return pitchTakesMarks(s->pitchCondition) && marksSeen(s);
}

// Whether the trail's frame may make or follow a mark: on a pitch that takes marks, or while a
// slide starts or runs (a dive's too).
inline bool trailMakesMarks(const CPlayer* const player, const bool marksPitch) {
    return marksPitch || player->startSlide != 0 || player->state == kSlidingState ||
           player->state == kDivingState;
}

// In a checked build: a player whose marksOff is set has every mark off.
inline void checkMarksOff([[maybe_unused]] const CPlayer* const player) {
#ifndef NDEBUG
    const runtime::ByteArray* const trail = player->trail;
    for (jint m = 0; trail != nullptr && m < kTrailMarks && trail->inBounds(m * kTrailMarkBytes); ++m) {
        if (((*trail)[m * kTrailMarkBytes + kMarkSprite] & 0xFF) != kTrailMarkOff) {
            runtime::log("clearMarksUnseen: player %d's mark %d is on, but marksOff is set", player->actorIndex, m);
            std::abort();
        }
    }
#endif
}

// While a player is not visible his marks are off. The trail itself, on a cache line of its
// own, is read only when a mark may still be on.
inline void clearMarksUnseen(CPlayer* const player) {
    if (player->visible != 0) {
        return;
    }
    if (player->marksOff != 0) {
        checkMarksOff(player);
        return;
    }
    player->putMarksOff();
}

// The trail's frame where trailMakesMarks holds: marks made and followed, then clearMarksUnseen.
// Out of line: marks are rare.
void updateTrailMarks(CPlayer* player);

// CPlayer::updateTrail, inline: every player runs it every tick, and on a dry pitch without a
// slide or a dive it only puts out the marks of a player out of view. marksPitch is
// pitchTakesSeenMarks.
inline void updatePlayerTrail(CPlayer* const player, const bool marksPitch) {
    if (trailMakesMarks(player, marksPitch)) [[unlikely]] {
        updateTrailMarks(player);
        return;
    }
    clearMarksUnseen(player);
}
inline void updatePlayerTrail(CPlayer* const player) {
    updatePlayerTrail(player, pitchTakesSeenMarks(statics()));
}

// True when the ball, projected onto the pitch image, lies inside the net at the +x end (its box
// and, at the front, the slanted side).
bool isBallInGoalNet();
// The match view's depth test of the ball against the goal frame.
bool ballGoalDepthTest();

} // namespace game::match
