#!/usr/bin/env bash
# Builds everything and plays one match headless on the generated sample data; the arguments go
# to tarnwick_match (tools/README.md), e.g. scripts/match.sh --seed=7 --home=2 --away=3 --trace.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_BENCH=OFF >&2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$root/build/release/tools/tarnwick_match" "$@"
