#!/usr/bin/env bash
# Builds the match command and plays one match headless on the generated sample data; the arguments go
# to tarnwick_match (tools/README.md), e.g. scripts/match.sh --seed=7 --home=2 --away=3 --trace.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options match.sh "usage: scripts/match.sh [tarnwick_match options]
Builds tarnwick_match in the optimised tree, then plays one match headless on the generated sample data with
tarnwick_match, which takes the options (tools/README.md; tarnwick_match --help).
Exit status: tarnwick_match's." "*" "$@"
bash "$root/scripts/build.sh" --target tarnwick_match build/release -DCMAKE_BUILD_TYPE=Release >&2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$root/build/release/tools/tarnwick_match" "$@"
