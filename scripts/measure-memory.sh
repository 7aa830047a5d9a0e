#!/usr/bin/env bash
# Resident memory of Trisk against the smallest Qt Widgets program that opens
# one window and paints one picture (bench/minimal_window.cpp), in the same
# run, under a private Xvfb display, each the median of several runs:
#
#   at rest  VmRSS 3 s after the program was started;
#   peak     VmHWM once a two-player game, played with real pointer clicks,
#            has ended in the end-of-game dialog (the yardstick: VmHWM after
#            it has been up as long);
#   drag     VmHWM, in a run of its own, once the window's corner has been
#            dragged through 40 sizes and the size has settled (the same
#            drag for the yardstick).
#
# Usage: scripts/measure-memory.sh [runs] [picture]   (after a build into build/)
#
# Sounds are on, as a new player has them. With PulseAudio installed
# (scripts/install-deps.sh pulseaudio) the script starts a daemon of its own
# with a null sink, so the program plays to a real output; without it Qt
# finds no output and the sound module stays silent. The script says which.
# The yardstick paints the build's own background unless another picture is
# named, as in scripts/measure-startup.sh.
set -euo pipefail
runs="${1:-3}"
picture="$(realpath "${2:-$(dirname "$0")/../build/Assets/background.png}")"
source "$(dirname "$0")/measuring-runs.sh"
cd "$(dirname "$0")/../build"

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

scratch="$(mktemp -d)"
# The X server and the sound daemon; a program left running by a failed run
# ends with its X server.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb
pids+=("$XVFB_PID")
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM TRISK_EXIT_AFTER_FIRST_PAINT

sound="silent (no audio output: PulseAudio is not installed)"
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --exit-idle-time=-1 --daemonize=no --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
  sound="played to PulseAudio's null sink"
fi

# What /proc says of a process, in kB: status_kb PID VmRSS
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# Sleeps until the given number of seconds after the moment (from date +%s%N).
sleep_until() {
  local left=$(($1 * 1000000000 - ($(date +%s%N) - $2)))
  ((left <= 0)) || sleep "$(awk -v n="$left" 'BEGIN { printf "%.3f", n / 1e9 }')"
}

# Waits up to the seconds given for a shown window of that name (or of what
# the xdotool search option given third says, such as --class); prints its id.
find_window() {
  timeout "$1" xdotool search --sync --onlyvisible "${3:---name}" "$2" 2>/dev/null | head -n 1 | grep . ||
    { echo "no window \"$2\" within $1 s" >&2; return 1; }
}

# Where the window's parts lie at the design size of 1019 x 738 (see
# tests/e2e/PlaySaveClose.sh for the board's arithmetic): the board square
# of side 506 from x = 266, y = 80; the bar's 42-pixel buttons along
# y = 712, the menu button at x = 46 and button n at 118 + 52 (n - 1).
cell_x() { echo $((266 + 84 + (2 * 506 * ($1 % 3) + 3) / 6)); }
cell_y() { echo $((80 + 84 + (2 * 506 * ($1 / 3) + 3) / 6)); }
# A click at X Y of the window the caller found ($window).
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# One run of Trisk: prints "<VmRSS at rest> <VmHWM at the end-of-game dialog>".
measure_trisk() {
  local data start pid window rest
  data="$(mktemp -d -p "$scratch")"
  start="$(date +%s%N)"
  XDG_DATA_HOME="$data" ./trisk >/dev/null 2>&1 &
  pid=$!
  window="$(find_window 20 '^Velka$')"
  sleep_until 3 "$start"
  rest="$(status_kb "$pid" VmRSS)"
  # The menu, then the opponent button: two players. X wins along the top row.
  click_at 46 712
  sleep 0.7
  click_at 274 712
  for cell in 0 3 1 4 2; do click_at "$(cell_x $cell)" "$(cell_y $cell)"; done
  find_window 10 '^X has won!$' >/dev/null
  sleep 1 # its first paints and the sound
  echo "$rest $(status_kb "$pid" VmHWM)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The 40 sizes of a drag of the window's corner, out and back in, as
# bench/ResizeDrag.cpp takes them.
drag_sizes() {
  local w=1019 h=738
  for _ in $(seq 20); do echo "$((w += 9)) $((h += 6))"; done
  for _ in $(seq 20); do echo "$((w -= 12)) $((h -= 8))"; done
}

# Drags the window with the given id through them, a step every few
# hundredths of a second, and gives it a second to settle.
drag() {
  local w h
  while read -r w h; do
    xdotool windowsize "$1" "$w" "$h"
    sleep 0.02
  done < <(drag_sizes)
  sleep 1
}

# One drag run of a program started with the given command, its window found
# by the search option and pattern given first: prints "<VmRSS once settled>
# <VmHWM>".
measure_drag() {
  local search=$1 pattern=$2 start pid window
  shift 2
  start="$(date +%s%N)"
  XDG_DATA_HOME="$(mktemp -d -p "$scratch")" "$@" >/dev/null 2>&1 &
  pid=$!
  window="$(find_window 20 "$pattern" "$search")"
  sleep_until 3 "$start"
  drag "$window"
  echo "$(status_kb "$pid" VmRSS) $(status_kb "$pid" VmHWM)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
measure_trisk_drag() { measure_drag --name '^Velka$' ./trisk; }
measure_minimal_drag() { measure_drag --class '^minimal_window$' ./bench/minimal_window "$picture"; }

# One run of the yardstick, sampled at the same moments: at 3 s, and its peak
# after as long as a game takes.
measure_minimal() {
  local start pid rest
  start="$(date +%s%N)"
  ./bench/minimal_window "$picture" >/dev/null 2>&1 &
  pid=$!
  sleep_until 3 "$start"
  rest="$(status_kb "$pid" VmRSS)"
  sleep_until 7 "$start"
  echo "$rest $(status_kb "$pid" VmHWM)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

{
  read -r min_rest min_peak
  read -r trisk_rest trisk_peak
} < <(take_turns "$runs" measure_minimal measure_trisk)
{
  read -r min_dragged min_drag_peak
  read -r trisk_dragged trisk_drag_peak
} < <(take_turns "$runs" measure_minimal_drag measure_trisk_drag)
echo "sounds: $sound; median of $runs runs"
printf '%-16s at rest %6d kB   peak %6d kB   drag: settled %6d kB, peak %6d kB\n' \
  minimal_window "$min_rest" "$min_peak" "$min_dragged" "$min_drag_peak" \
  trisk "$trisk_rest" "$trisk_peak" "$trisk_dragged" "$trisk_drag_peak"
awk -v a="$trisk_rest" -v b="$min_rest" -v c="$trisk_peak" -v d="$min_peak" -v e="$trisk_drag_peak" \
  -v f="$min_drag_peak" \
  'BEGIN { printf "ratio (trisk / minimal): at rest %.2f, peak %.2f, drag peak %.2f\n", a / b, c / d, e / f }'
