#!/usr/bin/env bash
# The Debian package as a player meets it, on this machine (it needs root,
# as CI has): lintian finds no error or warning in it; apt-get installs it;
# the launcher's command starts the game from /tmp with a player's PATH and
# its window shows; F1 brings up the keys card and Escape puts it away; the
# window moved and resized reopens there; and `apt-get remove` leaves none
# of the package's files or folders behind.
#
# Usage: InstallPackage.sh PACKAGE.deb APP-ID
# CI runs it from scripts/ci-checks.sh (stage package); it refuses to touch
# a trisk that was installed before it.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 PACKAGE.deb APP-ID" >&2; exit 2; }
deb=$(realpath "$1")
id=$2

source "$(dirname "$(realpath "$0")")/Common.sh"

[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
for tool in lintian apt-get Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
if dpkg-query -W -f='${Status}' trisk 2>/dev/null | grep -q 'installed'; then
  fail "a trisk package is installed already; remove it first"
fi

# --- lintian: its errors and warnings fail the run; what it only notes is shown
echo "lintian:"
lintian --allow-root --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

begin_run
installed=0
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"; }
# Whatever happens, the machine is left without the package.
remove_package() {
  if ((installed)); then apt remove trisk >"$scratch/remove.log" 2>&1 || true; fi
  end_run
}
trap remove_package EXIT

apt install "$deb" >"$scratch/install.log" 2>&1 || fail "apt-get install: $(cat "$scratch/install.log")"
installed=1
dpkg-query -L trisk >"$scratch/files"

# --- where the parts went
for path in /usr/games/trisk /usr/share/trisk/Assets/background.png /usr/share/trisk/Assets/win.wav \
  /usr/share/trisk/Assets/HighContrast/game_board.png \
  "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/256x256/apps/$id.png" /usr/share/doc/trisk/copyright \
  /usr/share/man/man6/trisk.6.gz; do
  [ -f "$path" ] || fail "not installed: $path"
done
grep -q '/trisk/libtrisk_sound_output.so$' "$scratch/files" || fail "the sound module is not installed"

# --- the launcher's command, from /tmp, with the PATH a player's session has
command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
[ -n "$command" ] || fail "the launcher entry has no command"
start_xvfb "$scratch"
data="$scratch/data"
mkdir -m 700 "$scratch/runtime"
trisk_pid=""
start_game() {
  (
    cd /tmp
    unset QT_QPA_PLATFORM
    HOME="$scratch" XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$scratch/runtime" \
      PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games exec $command
  ) >>"$scratch/trisk.log" 2>&1 &
  trisk_pid=$!
  pids+=("$trisk_pid")
}
window=""
find_window() { # name
  kill -0 "$trisk_pid" 2>/dev/null || fail "the game ended early: $(cat "$scratch/trisk.log")"
  window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
no_window() { # name
  [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]
}
close_game() { # the title strip's close button, then the game ends by itself
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH - 28)) 18 click 1
  ended() { ! kill -0 "$trisk_pid" 2>/dev/null; }
  wait_for 10 "the game to end after the close request" ended
  wait "$trisk_pid" || fail "the game ended with an error: $(cat "$scratch/trisk.log")"
  unset 'pids[-1]'
}

start_game
wait_for 20 "the game's window" find_window Velka
echo "the installed game shows its window (started as \"$command\" from /tmp)"

# --- F1 and Escape
timeout 10 xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
xdotool key F1
wait_for 10 "the keys card" find_window Keys
xdotool key Escape
wait_for 10 "the keys card to close" no_window Keys
find_window Velka || fail "the game's window went with the card"

# --- moved and resized, closed, started again: where it was left
xdotool windowsize --sync "$window" 800 600
xdotool windowmove --sync "$window" 200 150
close_game
start_game
wait_for 20 "the game's window again" find_window Velka
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "200,150,800,600" ] || fail "the window reopened at $X,$Y ${WIDTH}x$HEIGHT, not 200,150 800x600"
close_game

# --- removed, nothing of it is left
apt remove trisk >"$scratch/remove.log" 2>&1 || fail "apt-get remove: $(cat "$scratch/remove.log")"
installed=0
if dpkg-query -W -f='${Status}' trisk 2>/dev/null | grep -qv 'not-installed'; then
  fail "dpkg still knows the package: $(dpkg-query -W -f='${Status}' trisk)"
fi
left=()
while IFS= read -r path; do
  # Folders other packages share (/usr/share/icons/...) stay; the package's
  # own files, and folders only it had, go.
  if [ -f "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
done <"$scratch/files"
for folder in /usr/share/trisk /usr/share/doc/trisk "$(dirname "$(grep '/libtrisk_sound_output.so$' "$scratch/files")")"; do
  [ ! -e "$folder" ] || left+=("$folder")
done
((${#left[@]} == 0)) || fail "left after removal: ${left[*]}"

echo "PASS: lintian clean, installed, started from /tmp, F1 and Escape, reopened where it was left, removed without a trace"
