#!/usr/bin/env bash
# The real program, end to end: started under an X server of its own with a
# fresh data folder, played with real pointer clicks and a real key press,
# then closed with the title strip's close button. Checks the saved game and
# the settings file (with where the window stood) byte for byte.
#
# Usage: PlaySaveClose.sh TRISK WORKING-DIR
#   TRISK          the program
#   WORKING-DIR    where the program runs: it holds the textures folder "Assets"
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 TRISK WORKING-DIR" >&2; exit 2; }
trisk=$(realpath "$1")
workdir=$(realpath "$2")

source "$(dirname "$(realpath "$0")")/Common.sh"

for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x "$trisk" ] || fail "no program at $trisk"
[ -d "$workdir/Assets" ] || fail "no textures folder in $workdir"

begin_run

# --- an X server on a free display; it writes the display's number when ready
start_xvfb "$scratch"

# --- the program, in a fresh data folder, from the build folder
data="$scratch/data"
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
(
  cd "$workdir"
  unset QT_QPA_PLATFORM
  HOME="$scratch" XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$runtime" exec "$trisk"
) >"$scratch/trisk.log" 2>&1 &
trisk_pid=$!
pids+=("$trisk_pid")

window=""
find_window() {
  kill -0 "$trisk_pid" 2>/dev/null ||
    fail "the program ended early: $(cat "$scratch/trisk.log") (display $DISPLAY; X server: $(cat "$scratch/xvfb.log"))"
  window=$(xdotool search --onlyvisible --name '^Velka$' 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
wait_for 20 "the window \"Velka\"" find_window

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 1019 ] && [ "$HEIGHT" -eq 738 ] || fail "window is ${WIDTH}x${HEIGHT}, not the designed 1019x738"

# --- where the cells lie, from the window's client size: the board view
# starts 80 pixels down and ends at the button bar (height div 14); the board
# square keeps 100 pixels free below it and 20 at each side, and sits
# (width - right edge) div 2 further right. A cell's centre is one sixth of
# the side in, plus a third of the side per column or row, rounded. A third
# of an integer never ends in exactly one half, so plain rounding to nearest
# is the program's rounding here.
view_top=80
view_width=$WIDTH
view_height=$((HEIGHT - view_top - HEIGHT / 14))
if [ $((view_height - 100 + 20)) -gt "$view_width" ]; then
  side=$((view_width - 40))
else
  side=$((view_height - 100))
fi
board_left=$((20 + (view_width - (20 + side)) / 2))
third() { echo $(((2 * side * $1 + 3) / 6)); } # round(side * n / 3)
cell_x() { echo $((board_left + side / 6 + $(third $(($1 % 3))))); }
cell_y() { echo $((view_top + side / 6 + $(third $(($1 / 3))))); }

click_cell() {
  xdotool mousemove --window "$window" "$(cell_x "$1")" "$(cell_y "$1")" click 1
}

# --- a short game against the computer at the hard level (the defaults).
# Its answers are forced: the centre against a corner opening, then a block
# each time: X 0 -> O 4, X 1 -> O 2, X 6 -> O 3. X is to move.
click_cell 0
click_cell 1
click_cell 6

timeout 10 xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
xdotool key s

game="$data/FerrowSoftware/Trisk/game.dat"
printf '1\r\n1\r\n2\r\n2\r\n2\r\n0\r\n1\r\n0\r\n0\r\n1\r\n' >"$scratch/expected-game"
game_saved() { [ -f "$game" ] && cmp -s "$game" "$scratch/expected-game"; }
if ! (wait_for 10 "game.dat" game_saved); then
  [ -f "$game" ] && od -c "$game" >&2
  fail "game.dat does not hold the position played"
fi

# --- the close button, the rightmost 57 x 31 of the title strip (its top few
# pixels belong to the resize border): the settings are written and the
# program ends by itself
xdotool mousemove --window "$window" $((WIDTH - 28)) 18 click 1
closed() { ! kill -0 "$trisk_pid" 2>/dev/null; }
wait_for 10 "the program to end after the close request" closed
status=0
wait "$trisk_pid" || status=$?
unset 'pids[-1]' # the program, started last, has ended
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$scratch/trisk.log")"

# The first-run file, with where the window stood beside "Fullscreen".
printf '%s\r\n' '[Application]' 'Fullscreen=0' "Window Left=$X" "Window Top=$Y" "Window Width=$WIDTH" \
  "Window Height=$HEIGHT" '[Options]' 'Enable Animations=1' 'Enable Sound Effects=1' \
  'Textures Folder=.\Assets' 'Play with PC=1' 'Enable hints=1' 'Show calculations=0' 'Difficulty=3' \
  >"$scratch/expected-settings"
settings="$data/FerrowSoftware/Trisk/settings.ini"
[ -f "$settings" ] || fail "no settings.ini after closing"
if ! cmp -s "$settings" "$scratch/expected-settings"; then
  od -c "$settings" >&2
  fail "settings.ini differs from the first-run file"
fi

# Nothing else is left in the data folder (no temporary files).
leftover=$(ls -A "$data/FerrowSoftware/Trisk" | sort | tr '\n' ' ')
[ "$leftover" = "game.dat settings.ini " ] || fail "data folder holds: $leftover"

echo "PASS: played, saved and closed; game.dat and settings.ini as expected"
