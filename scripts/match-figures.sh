#!/usr/bin/env bash
# Plays many fixtures of the sample data with tarnwick_match --tally, in parallel, and prints the
# football figures the match engine is tuned to: means a match, shares of matches and the stronger
# side's wins, for the played-through and the watched mode apart and together.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options match-figures.sh "usage: scripts/match-figures.sh [FIRST [COUNT [MODES [JOBS]]]]
Plays fixtures FIRST .. FIRST + COUNT - 1 (default 6000 and 600) of the sample data with the optimised
build's tarnwick_match --tally, each in every mode of MODES (default \"skip watched\"), JOBS at a time
(default 4; watched at the top speed, as the believability check watches), and prints the figures: goals, goalless draws, draws, seven goals or more, shots, shots
on target, keeper saves, goals per shot on target, the stronger side's wins (team ratings 3 or more
apart), players replaced after a foul, corners, goal kicks, throw-ins and the own goals' share of goals. Fixture n pairs two clubs
of one league (n % 3 = 0), a country's first and second division (n % 3 = 1, the first at home
and away in turn) or any two clubs (n % 3 = 2), by n alone.
Exit status: 0, or 1 when a match could not be played." "" "$@"
first=${1:-6000}
count=${2:-600}
modes=${3:-skip watched}
jobs=${4:-4}
script_whole_number match-figures.sh FIRST "$first" 0
script_whole_number match-figures.sh COUNT "$count" 1
script_whole_number match-figures.sh JOBS "$jobs" 1
for mode in $modes; do
    [[ $mode == skip || $mode == watched ]] || script_refuse match-figures.sh "unknown mode '$mode' (skip or watched)"
done
# TARNWICK_MATCH names another build's tarnwick_match; TARNWICK_MATCH_ROOT the data set it plays on.
match=${TARNWICK_MATCH:-$root/build/release/tools/tarnwick_match}
data=${TARNWICK_MATCH_ROOT:+--root=$TARNWICK_MATCH_ROOT}
[[ -x $match ]] || { echo "match-figures.sh: build tarnwick_match first (scripts/match.sh --help)" >&2; exit 1; }

# The sample leagues' first club and size; leagues 2k and 2k + 1 (k < 5) are a country's two divisions.
league_first=(0 20 44 64 86 106 128 148 168 186 204 220 240)
league_clubs=(20 24 20 22 20 22 20 20 18 18 16 20 20)
clubs=260
fixture() {
    local n=$1 home away
    case $((n % 3)) in
        0)
            local l=$(((n / 3) % 13)) c
            c=${league_clubs[l]}
            home=$(((n * 5) % c))
            away=$(((home + 1 + (n * 3) % (c - 1)) % c))
            home=$((league_first[l] + home))
            away=$((league_first[l] + away))
            ;;
        1)
            local k=$(((n / 3) % 5)) higher lower
            higher=$((league_first[2 * k] + (n * 7) % league_clubs[2 * k]))
            lower=$((league_first[2 * k + 1] + (n * 11) % league_clubs[2 * k + 1]))
            if (((n / 15) % 2 == 0)); then home=$higher away=$lower; else home=$lower away=$higher; fi
            ;;
        *)
            home=$(((n * 37) % clubs))
            away=$(((n * 101 + 7) % clubs))
            ((away != home)) || away=$(((home + 1) % clubs))
            ;;
    esac
    echo "$home $away"
}

lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
for mode in $modes; do
    for ((n = first; n < first + count; n++)); do
        echo "$mode $n $(fixture "$n")"
    done
done | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy xargs -P "$jobs" -L 1 bash -c '
    flag=""; [[ $0 == watched ]] && flag="--watched --speed=3"
    out=$("'"$match"'" --seed="$1" --home="$2" --away="$3" --tally '"$data"' $flag 2>/dev/null) || { echo "failed $0 $1"; exit 0; }
    score=$(head -n 1 <<<"$out" | sed -E "s/.* ([0-9]+) - ([0-9]+) .*/\1 \2/")
    shots=$(grep -E "^.*: possession" <<<"$out" | sed -E "s/.*, shots ([0-9]+),.*/\1/" | tr "\n" " ")
    echo "$0 $1 $score $shots $(grep "^tally:" <<<"$out" | cut -d" " -f2-)"
' >"$lines"
if grep -q '^failed' "$lines"; then
    grep '^failed' "$lines" >&2
    exit 1
fi

# A line: mode seed goals goals shots shots ratings R R on-target N N goals-on-target N N replaced N
# corners N goal-kicks N throw-ins N own-goals N.
awk -v modes="$modes all" '
function add(m) {
    n[m]++; g[m] += goals; z[m] += goals == 0; d[m] += $3 == $4; seven[m] += goals >= 7
    sh[m] += $5 + $6; ot[m] += $11 + $12; got[m] += $14 + $15; rep[m] += $17
    co[m] += $19; gk[m] += $21; ti[m] += $23; og[m] += $25
    if (gap >= 3) { wide[m]++; won[m] += stronger > weaker }
}
{
    goals = $3 + $4
    gap = $8 - $9; stronger = $3; weaker = $4
    if (gap < 0) { gap = -gap; stronger = $4; weaker = $3 }
    add($1); add("all")
}
END {
    split(modes, order, " ")
    printf "%-8s %5s %6s %7s %6s %5s %6s %8s %6s %8s %9s %8s %7s %7s %7s %6s\n", "mode", "n", "goals", "goalless", "draws",
        "7+", "shots", "on-tgt", "saves", "goal/ot", "stronger", "replaced", "corners", "g-kicks", "throws", "own"
    for (i = 1; i in order; i++) {
        m = order[i]
        if (!(m in n)) continue
        printf "%-8s %5d %6.2f %6.1f%% %5.1f%% %4.1f%% %6.1f %7.1f%% %6.2f %7.1f%% %8.1f%% %8.2f %7.2f %7.2f %7.2f %5.2f%%\n", m, n[m],
            g[m] / n[m], 100 * z[m] / n[m], 100 * d[m] / n[m], 100 * seven[m] / n[m], sh[m] / n[m],
            (sh[m] > 0 ? 100 * ot[m] / sh[m] : 0), (ot[m] - got[m]) / n[m], (ot[m] > 0 ? 100 * got[m] / ot[m] : 0),
            (wide[m] > 0 ? 100 * won[m] / wide[m] : 0), rep[m] / n[m], co[m] / n[m], gk[m] / n[m], ti[m] / n[m],
            (g[m] > 0 ? 100 * og[m] / g[m] : 0)
    }
    printf "(stronger: the side 3 or more team-rating points ahead wins, of %d fixtures in all)\n", wide["all"]
}' "$lines"
