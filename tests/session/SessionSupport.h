// The golden frames of a replayed session: each checkpoint is a screen of the run, pinned by its
// golden image `delay` frames after the first frame where its state holds.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameStatics.h"
#include "tests/game/support/BackBufferGolden.h"

namespace game::testing {

struct SessionCheckpoint {
    const char* golden;
    std::function<bool(const GameStatics*)> reached;
    int delay = 0;
};

class SessionCheckpoints {
public:
    explicit SessionCheckpoints(std::vector<SessionCheckpoint> list)
        : checkpoints(std::move(list)), waiting(checkpoints.size(), -1), taken(checkpoints.size(), false) {}

    // After a frame: compares the back buffer with the golden of each checkpoint due now.
    void afterFrame(const GameStatics* const s) {
        for (std::size_t k = 0; k < checkpoints.size(); ++k) {
            if (!taken[k] && waiting[k] < 0 && checkpoints[k].reached(s)) {
                waiting[k] = checkpoints[k].delay;
            }
            if (!taken[k] && waiting[k] >= 0 && waiting[k]-- == 0) {
                taken[k] = true;
                expectBackBufferGolden(checkpoints[k].golden);
            }
        }
    }

    // The goldens of the checkpoints never pinned.
    std::vector<std::string> missed() const {
        std::vector<std::string> names;
        for (std::size_t k = 0; k < checkpoints.size(); ++k) {
            if (!taken[k]) {
                names.emplace_back(checkpoints[k].golden);
            }
        }
        return names;
    }

private:
    std::vector<SessionCheckpoint> checkpoints;
    std::vector<int> waiting; // frames left before a reached checkpoint is pinned
    std::vector<bool> taken;
};

} // namespace game::testing
