// The three touch buttons under the pitch of a watched match (slower, halt/resume, faster): their
// areas, which the match frame tests and the match screen's header draws, and the commands
// (`matchCommand`) that name a pressed one; each command is also the frame of its button's
// picture in the icon sprite.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::core {

struct MatchButton {
    runtime::jint x;
    runtime::jint width;
};

inline constexpr runtime::jint kMatchButtonY = 598;
inline constexpr runtime::jint kMatchButtonHeight = 50;
inline constexpr MatchButton kSlowerButton = {14, 49};
inline constexpr MatchButton kHaltButton = {63, 52};
inline constexpr MatchButton kFasterButton = {115, 53};

inline constexpr runtime::jint kCommandFaster = 158;
inline constexpr runtime::jint kCommandHalt = 159;
inline constexpr runtime::jint kCommandSlower = 160;
inline constexpr runtime::jint kCommandResume = 162;
inline constexpr runtime::jint kNoMatchCommand = -1;

inline constexpr runtime::jint kTopMatchSpeedLevel = 3;

// The first team's mentality buttons beside them (taken on a released touch): the left one raises
// the mentality, the right one lowers it; the id a touch on each gives is its picture's frame.
inline constexpr MatchButton kMentalityUpButton = {168, 49};
inline constexpr MatchButton kMentalityDownButton = {217, 49};
inline constexpr runtime::jint kCommandMentalityUp = 157;
inline constexpr runtime::jint kCommandMentalityDown = 156;

} // namespace game::core
