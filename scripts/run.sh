#!/usr/bin/env bash
# Builds the game, its sample data and the headless commands (the target play; scripts/test.sh
# builds the rest) and runs the game on the generated sample data.
#
# The sample set is installed into a programs folder of its own (out/sample-root), which the game
# finds through TARNWICK_ROOT. Saved games written there survive rebuilds; data.bar is replaced by
# the freshly generated one on every run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options run.sh "usage: scripts/run.sh
Installs what is missing, builds the game, its sample data and the headless commands in the
optimised tree (the target play; scripts/test.sh builds the tests, benchmarks and fuzz replays)
and runs the game on the sample data set, installed into out/sample-root (TARNWICK_ROOT points
there). The game's environment variables (README.md) apply. Exit status: the game's." "" "$@"
[ $# -eq 0 ] || script_refuse run.sh "unexpected argument '$1'"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target play build/release -DCMAKE_BUILD_TYPE=Release

programs="$root/out/sample-root"
game="$programs/Brenvale/Tarnwick"
mkdir -p "$game"
cp "$root/build/release/sample-data/Brenvale/Tarnwick/data.bar" "$game/data.bar"
export TARNWICK_ROOT="$programs"
exec "$root/build/release/app/Tarnwick"
