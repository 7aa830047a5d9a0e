#!/usr/bin/env bash
# The real program on a full disk: its data folder on a small file system
# filled to the last byte, under a window manager. Three times: "s" shows
# "Save error", answered by a Return sent to its window (xdotool sends the
# press to the server and the release to the window only, so the server
# keeps repeating Return as if held); then the window manager closes the
# window. "Settings error" must stay up while the key repeats, the program
# must end only once a fresh Return answers it, and the data folder must be
# as it was.
#
# A file system of its own needs root: run by anyone else, the test is
# skipped (status 77).
#
# Usage: FullDisk.sh TRISK WORKING-DIR
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 TRISK WORKING-DIR" >&2; exit 2; }
trisk=$(realpath "$1")
workdir=$(realpath "$2")

source "$(dirname "$(realpath "$0")")/Common.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: mounting a file system of its own needs root"
  exit 77
fi
for tool in Xvfb xdpyinfo xdotool openbox wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

begin_run
disk=$(mktemp -d)
mount -t tmpfs -o size=64k tmpfs "$disk"
# The programs go first, then the file system they used.
cleanup_disk() {
  end_run
  umount "$disk" 2>/dev/null || true
  rmdir "$disk"
}
trap cleanup_disk EXIT
data="$disk/data"
mkdir -p "$data/FerrowSoftware/Trisk"
dd if=/dev/zero of="$disk/filler" bs=1k count=128 2>/dev/null || true
[ "$(df --output=avail "$disk" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the file system is not full"
before=$(ls -A "$data/FerrowSoftware/Trisk")

start_xvfb "$scratch"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=("$!")
# The window manager is up once it owns the screen.
wm_ready() { wmctrl -m >/dev/null 2>&1; }
wait_for 10 "the window manager" wm_ready

shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" ]; }

for round in 1 2 3; do
  (
    cd "$workdir"
    unset QT_QPA_PLATFORM
    HOME="$scratch" XDG_DATA_HOME="$data" exec "$trisk"
  ) >"$scratch/trisk.log" 2>&1 &
  trisk_pid=$!
  pids+=("$trisk_pid")
  wait_for 20 "the window \"Velka\"" shown Velka
  window=$(xdotool search --onlyvisible --name '^Velka$' | head -n 1)
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true

  xdotool key s
  wait_for 10 "\"Save error\" (round $round)" shown 'Save error'
  dialog=$(xdotool search --onlyvisible --name '^Save error$' | head -n 1)
  answered() { ! shown 'Save error'; }
  until answered; do
    xdotool key --window "$dialog" Return 2>/dev/null || true
    sleep 0.3
  done

  wmctrl -c Velka
  wait_for 10 "\"Settings error\" (round $round)" shown 'Settings error'
  sleep 1.5
  shown 'Settings error' || fail "round $round: \"Settings error\" went by itself"
  kill -0 "$trisk_pid" 2>/dev/null || fail "round $round: the program ended before the error was answered"

  # The player lets go of the key, reads and presses Return.
  xdotool keyup Return
  xdotool key Return
  ended() { ! kill -0 "$trisk_pid" 2>/dev/null; }
  wait_for 10 "the program to end once answered (round $round)" ended
  wait "$trisk_pid" || fail "round $round: the program ended with an error: $(cat "$scratch/trisk.log")"
  unset 'pids[-1]'

  [ "$(ls -A "$data/FerrowSoftware/Trisk")" = "$before" ] || fail "round $round: the data folder changed"
done

echo "PASS: three times the settings error stayed until answered; nothing was written"
