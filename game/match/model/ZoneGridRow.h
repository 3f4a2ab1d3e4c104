// How many times a zone-grid claim has filled the shared row buffer: the orders' refresh tells
// from it whether a run it replays left the buffer as that run's last claim wrote it.
#pragma once

#include <cstdint>

namespace game::match {

extern std::uint32_t zoneGridRowWrites;

} // namespace game::match
