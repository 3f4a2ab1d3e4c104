// The pass-lane test of one kind in several directions at once (see CPlayer::passLaneOpen).
#pragma once

#include <cstdint>

#include "runtime/JavaTypes.h"

namespace game::match {

class CPlayer;

// The short (kind 0) or medium (kind 10) pass lanes of a passer weighing his passes while nobody
// moves: the team-mates are gone through once for every direction asked for (bit d of
// `directions`), not once a direction. open(d) answers as passer->passLaneOpen(d, kind) would at
// that moment and leaves the same point (and vector) in the statics; a direction not asked for,
// or another kind, is handed to passLaneOpen itself.
class PassLanes {
public:
    PassLanes(CPlayer* passer, runtime::jint kind, std::uint32_t directions);
    bool open(runtime::jint d) const;

private:
    struct Found {
        runtime::jint best = 0; // the distance of the point taken, 0 none
        runtime::jint x = 0;
        runtime::jint y = 0;
        runtime::jint slot = -1;
        runtime::jint defaultLength = 0;
    };
    CPlayer* passer_;
    runtime::jint kind_;
    std::uint32_t directions_;
    bool searched_ = false;
    Found found_[8];
};

} // namespace game::match
