// The menu states that several screens enter or test: a family bit plus the sub-screen (menuState).
// The top-level states are in TopStates.h.
#pragma once

#include "runtime/JavaTypes.h"

namespace game::core {

using runtime::jint;

inline constexpr jint kMenuMainMenu = 0x20;        // the front end's main menu
inline constexpr jint kMenuInbox = 0x85;           // the inbox reader of the club family
inline constexpr jint kMenuHome = 0x86;            // the club's home screen
inline constexpr jint kMenuDayAdvance = 0x88;      // the day advance and its review pages
inline constexpr jint kMenuResults = 0x89;         // the day's results and the league table
inline constexpr jint kMenuTeamHub = 0x201;        // the team and staff hub (line-up, squad)
inline constexpr jint kMenuTransferInbox = 0x406;  // the inbox reader of the transfer family
inline constexpr jint kMenuTransferHub = 0x40D;    // the transfer hub
inline constexpr jint kMenuMatchPause = 0x800000;  // the match-day family's pause and interval menu

} // namespace game::core
