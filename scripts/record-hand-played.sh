#!/usr/bin/env bash
# Records tests/fixtures/session/hand_played.txt: the optimised program, in a real window on a
# virtual display, played from outside with key presses and mouse clicks (xdotool), recording
# its own input (TARNWICK_RECORD_INPUT). The run goes from the first-run sound question (a click)
# through the title, the main menu and a new career (the career pop-up, the new-career menu, the
# manager profile, the club chooser's league and club grids) to the career's loading and season
# report, the home screen with the guide's four entries opened and left, the days advanced to the
# first match day's news, and the game's own quit (the home screen's exit question, then the main
# menu's quit question). tests/session/HandPlayedTest.cpp replays the recording: a new one changes
# that tracked fixture, and the test fails until its goldens are rewritten (see there) and looked at.
#
#   scripts/record-hand-played.sh [output]   (default: tests/fixtures/session/hand_played.txt)
#
# SHOTS=<folder> also writes a picture of the window before each step (for mending the script).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/options.sh"
script_options record-hand-played.sh "usage: scripts/record-hand-played.sh [OUTPUT]
Plays the optimised program in a window on a virtual display from outside and records its input
into OUTPUT (default tests/fixtures/session/hand_played.txt). SHOTS=<folder> also keeps a picture
of each step. A new recording fails session_tests' HandPlayedTest until its goldens are rewritten:
TARNWICK_UPDATE_GOLDENS=1 build/release/tests/session_tests --gtest_filter='HandPlayedTest.*'
Exit status: 0 when the recording was written; 1 when it was not (SDL_VIDEODRIVER set to a driver
that opens no window, no window within a minute, no recording); 2 for a command line that is not
one." "" "$@"
[ $# -le 1 ] || script_refuse record-hand-played.sh "unexpected argument '$2'"
output=${1:-$root/tests/fixtures/session/hand_played.txt}
# The game must open a real window on the script's own virtual display: a driver that opens none
# (the dummy one the README advises without a display) would leave nothing to play.
if [ -n "${SDL_VIDEODRIVER:-}" ] && [ "$SDL_VIDEODRIVER" != x11 ]; then
    echo "record-hand-played.sh: SDL_VIDEODRIVER=$SDL_VIDEODRIVER opens no window to play in; the script runs its own virtual display: run it without SDL_VIDEODRIVER" >&2
    exit 1
fi

# The virtual display and the player's hands, installed when missing (as scripts/install-deps.sh).
packages=(xvfb xdotool)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target play build/release -DCMAKE_BUILD_TYPE=Release
program="$root/build/release/app/Tarnwick"
archive="$root/build/release/sample-data/Brenvale/Tarnwick/data.bar"

# A free display number.
display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
export DISPLAY=":$display"

work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Room for the whole 480x800 window: the host scales it down on a smaller desktop.
Xvfb "$DISPLAY" -screen 0 1024x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

# A fresh programs folder with the generated sample data.
mkdir -p "$work/programs/Brenvale/Tarnwick"
cp "$archive" "$work/programs/Brenvale/Tarnwick/data.bar"
TARNWICK_ROOT="$work/programs" SDL_AUDIODRIVER=dummy TARNWICK_RECORD_INPUT="$work/recording.txt" \
    "$program" >"$work/game.log" 2>&1 &
game_pid=$!
# The window within a minute, or the game's log and an end.
window=$(timeout 60 xdotool search --sync --name "Brenvale - Tarnwick" | head -n 1) || true
if [ -z "$window" ]; then
    cat "$work/game.log" >&2
    echo "record-hand-played.sh: the game opened no window within a minute" >&2
    exit 1
fi

step=0
shot() {
    step=$((step + 1))
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS"
        import -display "$DISPLAY" -window "$window" "$SHOTS/$(printf %02d $step)-$1.png" 2>/dev/null || true
    fi
}
# A click at a point of the 480x800 window, then a wait for the game to answer it.
click() {
    shot "$4"
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep "$3"
}
# A key pressed and released, then a wait.
key() {
    shot "$3"
    xdotool key "$1"
    sleep "$2"
}

# The loading, then the first-run question: no sound.
sleep 3.5
timeout 10 xdotool mousemove --window "$window" --sync 240 700
click 333 338 1.5 sound-question-no
key Return 1.5 title
# The main menu's first row: the career pop-up, whose first button starts a new career.
click 240 285 1.5 main-menu-career
click 150 378 3 career-popup-new
key Return 1.5 new-career-menu
# The manager profile as it comes; its left soft key, and the career question's first button.
click 50 765 1.5 profile-done
click 150 381 1.5 career-question-yes
# The club chooser: a league, a club (touched, then touched again to choose it), confirmed.
click 68 191 1.5 league-grid
click 246 139 1.5 club-grid
click 246 139 1.5 club-grid-again
click 150 341 4 club-confirmed
# The career's loading and the season report.
key Return 3 season-report
key Return 1.5 season-report-next
key Return 4 season-report-last
# The home screen: the guide's entries, each with its notice, open their screens, which are left.
click 278 339 1.5 home-entry-squad
key Return 1.5 squad-notice
key F2 1.5 squad-leave
click 146 486 1.5 home-entry-3
key Return 1.5 entry-3-notice
key F2 1.5 entry-3-leave
click 317 486 1.5 home-entry-9
key Return 1.5 entry-9-notice
key F2 1.5 entry-9-leave
# The guide's last entry goes on with the days.
click 162 131 1.5 home-entry-1
key Return 5 entry-1-notice
# The days' news (the calendar of the inbox) is read and left.
key F2 1.5 days-news
# Quitting: the home screen's list, its exit entry and the exit question's quit without saving,
# which leaves for the main menu with its quit question open, answered yes.
key F2 1.5 home-list
key Up 1 exit-entry
key Return 1.5 exit-question
key Left 1 exit-quit
key Return 3 main-menu
click 150 378 3 quit-question-yes

if kill -0 "$game_pid" 2>/dev/null; then
    echo "the game did not quit by its own question; it is closed" >&2
    kill -TERM "$game_pid"
fi
wait "$game_pid" || true
game_pid=
if [ ! -s "$work/recording.txt" ]; then
    cat "$work/game.log" >&2
    echo "the game wrote no recording" >&2
    exit 1
fi
if grep -q "input recording: an event taken while" "$work/game.log"; then
    grep "input recording:" "$work/game.log" >&2
    echo "warning: input came while a frame was painted; the replay may part from the run there" >&2
fi
cp "$work/recording.txt" "$output"
tail -n 3 "$work/game.log"
echo "recorded $(grep -c . "$output") lines into $output"
