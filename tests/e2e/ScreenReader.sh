#!/usr/bin/env bash
# The real program as a screen reader meets it: under an X server of its own
# with a window manager (so the window gets the keyboard), on a private
# session bus with the accessibility bus and its registry, and with the
# screen reader's switch on, as a screen reader sets it. ScreenReader.py
# then plays with the keyboard alone and checks what arrives on the bus.
#
# Usage: ScreenReader.sh TRISK WORKING-DIR
#   TRISK          the program
#   WORKING-DIR    where the program runs: it holds the textures folder "Assets"
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 TRISK WORKING-DIR" >&2; exit 2; }
trisk=$(realpath "$1")
workdir=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

source "$here/Common.sh"

for tool in Xvfb xdpyinfo xdotool dbus-daemon dbus-send openbox; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
[ -x "$launcher" ] && [ -x "$registry" ] || fail "at-spi2-core is missing (scripts/install-deps.sh installs it)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh installs it)"

begin_run

# --- an X server and a window manager
start_xvfb "$scratch"

export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# --- a private session bus, the accessibility bus and its registry
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>"$scratch/dbus.log" &
pids+=($!)
bus_ready() { grep -q . "$scratch/bus" 2>/dev/null; }
wait_for 10 "the session bus" bus_ready
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
pids+=($!)
a11y_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for 10 "the accessibility bus" a11y_bus_ready
"$registry" >"$scratch/registry.log" 2>&1 &
pids+=($!)
# The switch a screen reader turns on; the toolkit then speaks on the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)

# --- two people at the board, as the settings file says
mkdir -p "$XDG_DATA_HOME/FerrowSoftware/Trisk"
printf '[Options]\r\nPlay with PC=0\r\n' >"$XDG_DATA_HOME/FerrowSoftware/Trisk/settings.ini"

cd "$workdir"
timeout 60 /usr/bin/python3 "$here/ScreenReader.py" "$trisk"
