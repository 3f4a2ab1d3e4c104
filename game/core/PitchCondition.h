// The weather a match is played in (pitchCondition) and the day's weather it comes from
// (matchWeather, drawn by the day advance).
#pragma once

#include "runtime/JavaTypes.h"

namespace game::core {

// pitchCondition. Snow: footprints, the falling flakes, a ball that brakes less. Rain: mud prints,
// slide and ball marks, the rain's drops, a ball that brakes less still. Either flattens the
// ball's bounces, wears the pitch picture and picks the nets' animations.
inline constexpr runtime::jint kDryPitch = 0;
inline constexpr runtime::jint kSnowPitch = 1;
inline constexpr runtime::jint kRainPitch = 2;

// matchWeather: a clear day, snow (some winter days), rain (about a third of the other days).
inline constexpr runtime::jint kClearDay = 0;
inline constexpr runtime::jint kSnowDay = 1;
inline constexpr runtime::jint kRainDay = 3;

// The pitch a match of a day with that weather is played on; a value the day advance does not
// draw leaves the pitch dry.
inline runtime::jint pitchConditionOfWeather(const runtime::jint weather) {
    switch (weather) {
    case kSnowDay:
        return kSnowPitch;
    case kRainDay:
        return kRainPitch;
    default:
        return kDryPitch;
    }
}

} // namespace game::core
