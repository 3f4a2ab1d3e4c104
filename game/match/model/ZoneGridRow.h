// Which bytes of the shared row buffer zone-grid claims have filled (bit k: byte k) since the
// orders' refresh last cleared the record: a refresh it replays writes back just those bytes, as
// the placing it stands for would.
#pragma once

#include <cstdint>

namespace game::match {

extern std::uint32_t zoneGridRowWritten;

} // namespace game::match
