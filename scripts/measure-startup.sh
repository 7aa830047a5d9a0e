#!/usr/bin/env bash
# Start-up cost of Trisk against the smallest Qt Widgets program that opens
# one window and paints one picture (bench/minimal_window.cpp): the time from
# process start to the first painted frame and the peak memory (maximum
# resident set size), each the median of several runs, under a private Xvfb
# display. Both programs print "first-paint <ms since epoch>" after their
# first frame when TRISK_EXIT_AFTER_FIRST_PAINT is set, and then leave.
#
# Usage: scripts/measure-startup.sh [runs] [picture]   (after a build into build/)
#
# The yardstick paints the build's own background unless another picture is
# named: that one follows the size the background is generated at, while a
# fixed picture (tools/trisk-assetgen --window-background 1920x1080 FILE)
# keeps the yardstick where it stood when the targets were set.
set -euo pipefail
runs="${1:-7}"
picture="$(realpath "${2:-$(dirname "$0")/../build/Assets/background.png}")"
source "$(dirname "$0")/measuring-runs.sh"
cd "$(dirname "$0")/../build"

start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT

export TRISK_EXIT_AFTER_FIRST_PAINT=1
# Settings go to a scratch folder, not the user's.
export XDG_DATA_HOME="$(mktemp -d)"

# One run: prints "<ms to first paint> <max RSS in kB>".
measure() {
    local log start paint rss
    log="$(mktemp)"
    start="$(date +%s%3N)"
    paint="$(/usr/bin/time -v -o "$log" "$@" 2>/dev/null | sed -n 's/^first-paint //p')"
    rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")"
    rm -f "$log"
    echo "$((paint - start)) $rss"
}

measure_minimal() { measure ./bench/minimal_window "$picture"; }
measure_trisk() { measure ./trisk; }

{
    read -r min_ms min_kb
    read -r trisk_ms trisk_kb
} < <(take_turns "$runs" measure_minimal measure_trisk)
printf '%-16s first paint %5d ms   peak memory %6d kB\n' minimal_window "$min_ms" "$min_kb" trisk "$trisk_ms" "$trisk_kb"
awk -v a="$trisk_ms" -v b="$min_ms" -v c="$trisk_kb" -v d="$min_kb" \
    'BEGIN { printf "ratio (trisk / minimal): time %.2f, memory %.2f\n", a / b, c / d }'
