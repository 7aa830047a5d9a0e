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
cd "$(dirname "$0")/../build"

display=":$((90 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY="$display" TRISK_EXIT_AFTER_FIRST_PAINT=1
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

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A warm-up run of each, so both start from the same file cache.
measure ./bench/minimal_window "$picture" >/dev/null
measure ./trisk >/dev/null

# The two programs take turns, so that whatever else the machine is doing
# weighs on both alike.
minimal_runs="" trisk_runs=""
for _ in $(seq "$runs"); do
    minimal_runs+="$(measure ./bench/minimal_window "$picture")"$'\n'
    trisk_runs+="$(measure ./trisk)"$'\n'
done

# Prints "<median ms> <median kB>" of one program's runs.
medians() {
    local results="${1%$'\n'}"
    echo "$(cut -d' ' -f1 <<<"$results" | median) $(cut -d' ' -f2 <<<"$results" | median)"
}
read -r min_ms min_kb < <(medians "$minimal_runs")
read -r trisk_ms trisk_kb < <(medians "$trisk_runs")
printf '%-16s first paint %5d ms   peak memory %6d kB\n' minimal_window "$min_ms" "$min_kb" trisk "$trisk_ms" "$trisk_kb"
awk -v a="$trisk_ms" -v b="$min_ms" -v c="$trisk_kb" -v d="$min_kb" \
    'BEGIN { printf "ratio (trisk / minimal): time %.2f, memory %.2f\n", a / b, c / d }'
