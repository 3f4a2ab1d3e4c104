#!/usr/bin/env bash
# Builds and runs all tests: an optimised build, then a Debug build under AddressSanitizer (leak
# checking included) and UndefinedBehaviorSanitizer, where each test program runs once: as it is,
# or collecting at every allocation (the run tests/CMakeLists.txt labels it for). At the end (also
# after a failure) it prints the wall and processor time of every phase and the slowest test cases
# of every run, so that growth shows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options test.sh "usage: scripts/test.sh
Installs what is missing, builds and runs all tests: every test in the optimised tree, then the
sanitizer tree's, each test program once, as it is or collecting at every allocation (as
tests/CMakeLists.txt says); ends with the wall and processor time of each phase.
Exit status: 0 when every test passed; non-zero when a build or a test failed." "" "$@"
[ $# -eq 0 ] || script_refuse test.sh "unexpected argument '$1'"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The cases make their programs folders under TMPDIR. A memory file system, when there is room on
# one, spares the runs the record stores' syncs to disk (a season saves every day); the folder goes
# at the end.
scratch=
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
    [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')" -gt 524288 ] 2>/dev/null; then
    scratch=$(mktemp -d /dev/shm/tarnwick-tests.XXXXXX) && export TMPDIR=$scratch
fi
jobs=$(nproc)
phases=()
runs=()
started=$SECONDS

# The processor time (user and system, in clock ticks) that the script's finished child processes
# have used so far, read without starting a process. On a shared machine the wall time of a phase
# grows with the others' load, its processor time much less: both are shown.
ticks=$(getconf CLK_TCK 2>/dev/null || echo 100)
children_ticks() {
    local stat fields
    read -r stat </proc/$$/stat || { echo 0; return; }
    read -r -a fields <<<"${stat##*) }" # the fields after the program's name
    echo $((fields[13] + fields[14]))   # cutime and cstime
}

summary() {
    local status=$?
    set +e
    [ -z "$scratch" ] || rm -rf "$scratch"
    echo "== wall and processor time per phase ($jobs cores)"
    for line in "${phases[@]}"; do
        echo "  $line"
    done
    printf '  %-44s %6ds %6ds cpu\n' "total" $((SECONDS - started)) $(($(children_ticks) / ticks))
    for run in "${runs[@]}"; do
        [ -d "${run#*:}" ] || continue # a run that wrote no report
        echo "== ten slowest cases: ${run%%:*}"
        bash "$root/scripts/slowest-cases.sh" "${run#*:}" 10
        local failed
        failed=$(bash "$root/scripts/slowest-cases.sh" --failed "${run#*:}")
        if [ -n "$failed" ]; then
            echo "== failed cases: ${run%%:*}"
            echo "$failed"
        fi
    done
    exit $status
}
trap summary EXIT

# phase <name> <command...>: runs the command and notes its wall and processor time, also when it
# fails.
phase() {
    local name=$1 start=$SECONDS cpu status=0
    cpu=$(children_ticks)
    shift
    echo "== $name"
    "$@" || status=$?
    cpu=$((($(children_ticks) - cpu) / ticks))
    phases+=("$(printf '%-44s %6ds %6ds cpu%s' "$name" $((SECONDS - start)) $cpu "$([ $status -eq 0 ] || echo '  (failed)')")")
    return $status
}

# run_tests <name> <build tree> [ctest options]: one ctest run; its reports are kept in
# test-results-<name>/.
run_tests() {
    local name=$1 tree=$root/$2 status=0
    shift 2
    rm -rf "$tree/test-results" "$tree/test-results-$name"
    runs+=("$name:$tree/test-results-$name")
    ctest --test-dir "$tree" --output-on-failure -j "$jobs" "$@" || status=$?
    mv "$tree/test-results" "$tree/test-results-$name" 2>/dev/null || true
    return $status
}

# CI keeps the build free of warnings: there a warning fails the build.
werror=-DTARNWICK_WERROR=OFF
[ "${CI:-}" = true ] && werror=-DTARNWICK_WERROR=ON

phase "dependencies" bash "$root/scripts/install-deps.sh"
phase "optimised build" bash "$root/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=Release "$werror"
phase "optimised tests" run_tests optimised build/release

phase "sanitizer build" bash "$root/scripts/build.sh" build/asan -DCMAKE_BUILD_TYPE=Debug \
    -DTARNWICK_SANITIZE=ON -DTARNWICK_BENCH=OFF "$werror"
# Fake stacks would hide the collector's roots from its stack scan. Leaks are errors: every test
# releases what it made, so pixels or sound buffers that nothing frees show up here. The allocator
# keeps the memory of what it freed instead of giving it back to the system every few seconds:
# each give-back (and the page faults after it) flushed every core's address cache, a sixth to a
# quarter of a stressed program's processor time, and the checks are the same.
export ASAN_OPTIONS=detect_stack_use_after_return=0:detect_leaks=1:allocator_release_to_os_interval_ms=-1
# UndefinedBehaviorSanitizer aborts after its report: the test program's abort handler then names
# the case that was running.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:abort_on_error=1
# Each program runs in one of the two: those whose code keeps no reference of the game's as they
# are (label no-stress), all others collecting at every allocation (label stress-only), where the
# cases too long for it run a part stressed and the rest with the mode paused; tests/CMakeLists.txt
# says which.
phase "sanitizer tests" run_tests sanitizers build/asan -LE '^stress-only$'
TARNWICK_GC_STRESS=1 phase "stress tests (collect at every allocation)" run_tests stress build/asan \
    -LE '^no-stress$'
echo "== all tests passed"
