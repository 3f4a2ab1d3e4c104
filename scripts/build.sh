#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [--target T]... DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options build.sh "usage: scripts/build.sh [--target TARGET]... DIR [cmake options]
Configures the build tree DIR (below the source folder) with the cmake options and builds it: every
target, or only the TARGETs named (play: the game, its sample data and the headless commands).
Exit status: 0 when it built; cmake's status when it did not; 2 for a command line that is not one." "*" "$@"
targets=()
while [ "${1:-}" = --target ]; do
    [ $# -ge 2 ] && [ -n "$2" ] || script_refuse build.sh "the option --target needs a value"
    targets+=(--target "$2")
    shift 2
done
[ $# -ge 1 ] || script_refuse build.sh "the build tree DIR is missing"
dir=$1
shift
# An option in DIR's place would name a build tree inside the source folder after it.
case $dir in
-*) script_refuse build.sh "the build tree DIR is missing: '$dir' is an option" ;;
"" | /* | *..*) script_refuse build.sh "bad build tree '$dir' (a folder below the source folder)" ;;
esac
cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
cmake --build "$root/$dir" -j "$(nproc)" "${targets[@]}"
