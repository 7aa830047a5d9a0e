#!/usr/bin/env bash
# How long a step of a drag of the window's corner takes to reach the screen,
# for Trisk's window against a plain Qt window showing the same two pictures
# (the background and the board, each decoded once and scaled smoothly once
# per size), in the same run, under a private Xvfb display. Each run of
# bench/resize_drag takes one window through 40 sizes a few pixels apart and
# prints the mean and the median time of a step; the two windows take turns,
# run by run, and the medians of the runs are compared.
#
# Usage: scripts/measure-resize.sh [runs] [picture]   (after a build into build/)
#
# Both show the build's own textures ("Assets"), with the named picture as the
# background if one is given (tools/trisk-assetgen --window-background
# 1920x1080 FILE makes the one the start-up targets were set with).
set -euo pipefail
runs="${1:-7}"
picture="${2:+$(realpath "$2")}"
source "$(dirname "$0")/measuring-runs.sh"
build="$(realpath "$(dirname "$0")/../build")"

scratch="$(mktemp -d)"
start_xvfb
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The textures folder both windows read, as ".\Assets" of the folder they run
# in; settings go to a scratch folder, not the user's.
mkdir "$scratch/Assets"
cp "$build"/Assets/*.png "$scratch/Assets/"
[ -z "$picture" ] || cp "$picture" "$scratch/Assets/background.png"
cd "$scratch"
export XDG_DATA_HOME="$scratch/data"
unset QT_QPA_PLATFORM

measure_plain() { "$build/bench/resize_drag" plain 2>/dev/null; }
measure_trisk() { "$build/bench/resize_drag" trisk 2>/dev/null; }

{
  read -r plain_mean plain_median
  read -r trisk_mean trisk_median
} < <(take_turns "$runs" measure_plain measure_trisk)
echo "background: ${picture:-build/Assets/background.png}; median of $runs runs"
printf '%-14s a step: mean %6.2f ms   median %6.2f ms\n' plain "$plain_mean" "$plain_median" trisk "$trisk_mean" "$trisk_median"
awk -v a="$trisk_mean" -v b="$plain_mean" -v c="$trisk_median" -v d="$plain_median" \
  'BEGIN { printf "ratio (trisk / plain): mean %.2f, median %.2f\n", a / b, c / d }'
