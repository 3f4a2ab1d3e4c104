#!/usr/bin/env bash
# The long kill test: 200 rounds (or $1) of a whole season played by the headless season command
# with daily saves, each killed with SIGKILL at a random moment; every folder must then hold one
# whole save of the uninterrupted run (tests/season/KillTest.cpp; CI runs 20 rounds of 10 days).
# Builds the optimised tree first. Second argument: days per round (0, the default: a whole season).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options kill-test.sh "usage: scripts/kill-test.sh [ROUNDS [DAYS]]
Plays ROUNDS (1 to 100000, default 200) seasons of a new career headless, each killed at a random
moment, and checks that each folder then holds one whole save of the uninterrupted run; DAYS
(0 to 100000, default 0: the whole season) limits each round. Ends with the count of rounds run. Builds the optimised tree first.
Exit status: 0 when every round passed; 1 when one did not; 2 for a command line that is not one." "" "$@"
[ $# -le 2 ] || script_refuse kill-test.sh "unexpected argument '$3'"
rounds=${1:-200}
days=${2:-0}
script_whole_number kill-test.sh ROUNDS "$rounds" 1 100000
script_whole_number kill-test.sh DAYS "$days" 0 100000

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j3 --target season_tests tarnwick_season
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARNWICK_KILL_ROUNDS=$rounds TARNWICK_KILL_DAYS=$days \
    "$root/build/release/tests/season_tests" --gtest_filter='KillTest.*'
