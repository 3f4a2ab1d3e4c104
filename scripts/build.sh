#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh <dir> [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options build.sh "usage: scripts/build.sh DIR [cmake options]
Configures the build tree DIR (below the source folder) with the cmake options and builds it.
Exit status: 0 when it built; cmake's status when it did not; 2 for a command line that is not one." "*" "$@"
[ $# -ge 1 ] || script_refuse build.sh "the build tree DIR is missing"
dir=$1
shift
cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
cmake --build "$root/$dir" -j "$(nproc)"
