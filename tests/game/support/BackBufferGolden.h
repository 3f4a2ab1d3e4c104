// The game's back buffer as the last frame left it, compared pixel for pixel with a golden image
// under tests/fixtures/ (rewritten instead with TARNWICK_UPDATE_GOLDENS=1).
#pragma once

#include <string>

#include "PixelTestSupport.h"
#include "game/core/GameStatics.h"
#include "profile/Image.h"

namespace game::testing {

inline void expectBackBufferGolden(const std::string& golden) {
    const profile::Image& frame = *statics()->backBufferImage;
    profile::test::OwnedSurface shot(frame.width, frame.height);
    for (runtime::jint y = 0; y < frame.height; ++y) {
        for (runtime::jint x = 0; x < frame.width; ++x) {
            shot.at(x, y) = frame.row16(y)[x];
        }
    }
    profile::test::expectGolden(golden, shot);
}

} // namespace game::testing
