#!/usr/bin/env bash
# Resident memory of Trisk against the smallest Qt Widgets program that opens
# one window and paints one picture (bench/minimal_window.cpp), in the same
# run, under a private Xvfb display, each the median of several runs:
#
#   at rest  VmRSS 3 s after the program was started;
#   peak     VmHWM once a two-player game, played with real pointer clicks,
#            has ended in the end-of-game dialog (the yardstick: VmHWM after
#            it has been up as long).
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
cd "$(dirname "$0")/../build"

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

display=":$((90 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime"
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

# Runs a check every 50 ms until it holds; fails after the seconds given.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 20))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || { echo "timed out waiting for $what" >&2; return 1; }
    sleep 0.05
  done
}

# Sleeps until the given number of seconds after the moment (from date +%s%N).
sleep_until() {
  local left=$(($1 * 1000000000 - ($(date +%s%N) - $2)))
  ((left <= 0)) || sleep "$(awk -v n="$left" 'BEGIN { printf "%.3f", n / 1e9 }')"
}

window=""
find_window() { window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)"; [ -n "$window" ]; }

# Where the window's parts lie at the design size of 1019 x 738 (see
# tests/e2e/PlaySaveClose.sh for the board's arithmetic): the board square
# of side 506 from x = 266, y = 80; the bar's 42-pixel buttons along
# y = 712, the menu button at x = 46 and button n at 118 + 52 (n - 1).
cell_x() { echo $((266 + 84 + (2 * 506 * ($1 % 3) + 3) / 6)); }
cell_y() { echo $((80 + 84 + (2 * 506 * ($1 / 3) + 3) / 6)); }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# One run of Trisk: prints "<VmRSS at rest> <VmHWM at the end-of-game dialog>".
measure_trisk() {
  local data start pid
  data="$(mktemp -d -p "$scratch")"
  start="$(date +%s%N)"
  XDG_DATA_HOME="$data" ./trisk >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for 20 "the window" find_window '^Velka$'
  sleep_until 3 "$start"
  local rest
  rest="$(status_kb "$pid" VmRSS)"
  # The menu, then the opponent button: two players. X wins along the top row.
  click_at 46 712
  sleep 0.7
  click_at 274 712
  for cell in 0 3 1 4 2; do click_at "$(cell_x $cell)" "$(cell_y $cell)"; done
  wait_for 10 "the end-of-game dialog" find_window '^Player has won$'
  sleep 1 # its first paints and the sound
  echo "$rest $(status_kb "$pid" VmHWM)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# One run of the yardstick, sampled at the same moments: at 3 s, and its peak
# after as long as a game takes.
measure_minimal() {
  local start pid rest
  start="$(date +%s%N)"
  ./bench/minimal_window "$picture" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep_until 3 "$start"
  rest="$(status_kb "$pid" VmRSS)"
  sleep_until 7 "$start"
  echo "$rest $(status_kb "$pid" VmHWM)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A warm-up run of each, so both start from the same file cache; then the
# two take turns, so that whatever else the machine does weighs on both.
measure_minimal >/dev/null
measure_trisk >/dev/null
minimal_runs="" trisk_runs=""
for _ in $(seq "$runs"); do
  minimal_runs+="$(measure_minimal)"$'\n'
  trisk_runs+="$(measure_trisk)"$'\n'
done

medians() {
  local results="${1%$'\n'}"
  echo "$(cut -d' ' -f1 <<<"$results" | median) $(cut -d' ' -f2 <<<"$results" | median)"
}
read -r min_rest min_peak < <(medians "$minimal_runs")
read -r trisk_rest trisk_peak < <(medians "$trisk_runs")
echo "sounds: $sound; median of $runs runs"
printf '%-16s at rest %6d kB   peak %6d kB\n' minimal_window "$min_rest" "$min_peak" trisk "$trisk_rest" "$trisk_peak"
awk -v a="$trisk_rest" -v b="$min_rest" -v c="$trisk_peak" -v d="$min_peak" \
  'BEGIN { printf "ratio (trisk / minimal): at rest %.2f, peak %.2f\n", a / b, c / d }'
