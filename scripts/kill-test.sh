#!/usr/bin/env bash
# The long kill test: 200 rounds (or $1) of a whole season played by the headless season command
# with daily saves, each killed with SIGKILL at a random moment; every folder must then hold one
# whole save of the uninterrupted run (tests/season/KillTest.cpp; CI runs 20 rounds of 10 days).
# Builds the optimised tree first. Second argument: days per round (0, the default: a whole season).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-200}
days=${2:-0}

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j3 --target season_tests tarnwick_season
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARNWICK_KILL_ROUNDS=$rounds TARNWICK_KILL_DAYS=$days \
    "$root/build/release/tests/season_tests" --gtest_filter='KillTest.*'
