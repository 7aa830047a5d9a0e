#!/usr/bin/env bash
# The program as a player installs it: `cmake --install` into a scratch
# prefix lays out the program, its sound module, textures and sounds, the
# launcher entry, the icon in every size and the software-centre metadata;
# the high-contrast set's pictures beside the textures;
# the desktop's validators accept the entry and the metadata; and the
# installed program, started from a folder that holds no textures, finds its
# own and paints its window.
#
# Usage: InstallAndStart.sh BUILD-DIR APP-ID
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 BUILD-DIR APP-ID" >&2; exit 2; }
build=$(realpath "$1")
id=$2

source "$(dirname "$(realpath "$0")")/Common.sh"

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

begin_run
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "cmake --install: $(cat "$scratch/install.log")"

# --- the layout
expected=(
  bin/trisk
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
)
for side in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${side}x${side}/apps/$id.png")
done
for file in game_board.png holo_sphere.png holo_sphere_active.png block_X.png block_O.png \
  button_more.png button_less.png button_about.png button_settings.png button_reload.png \
  button_human.png button_robot.png button_hint.png button_auto.png \
  button_ai0.png button_ai1.png button_ai2.png button_ai3.png background.png \
  click.wav interact.wav notif.wav close_menu.wav win.wav; do
  expected+=("share/trisk/Assets/$file")
  # the high-contrast set: the same pictures, no sounds
  if [[ $file == *.png ]]; then expected+=("share/trisk/Assets/HighContrast/$file"); fi
done
for path in "${expected[@]}"; do
  [ -f "$prefix/$path" ] || fail "not installed: $path"
done
[ -x "$prefix/bin/trisk" ] || fail "bin/trisk is not executable"
module=$(find "$prefix/lib" -name libtrisk_sound_output.so -path '*/trisk/*' 2>/dev/null | head -n 1)
[ -n "$module" ] || fail "the sound module is not in the program's library folder"

# --- the entry and the metadata are what the desktop accepts, and agree
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "appstreamcli rejects $id.metainfo.xml"
grep -qx "Icon=$id" "$desktop" || fail "the entry names another icon"
grep -qx "Exec=trisk" "$desktop" || fail "the entry starts another program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the metadata names another launcher entry"

# --- started from a folder without textures, as a launcher or a terminal in
# the home folder does. A program that found no textures would stop at its
# error dialog instead of painting.
elsewhere="$scratch/home"
mkdir -p "$elsewhere" "$scratch/runtime"
chmod 700 "$scratch/runtime"
status=0
(
  cd "$elsewhere"
  HOME="$elsewhere" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen TRISK_EXIT_AFTER_FIRST_PAINT=1 \
    exec timeout 30 "$prefix/bin/trisk"
) >"$scratch/trisk.log" 2>&1 || status=$?
[ "$status" -ne 124 ] || fail "the installed program never painted (a texture error?): $(cat "$scratch/trisk.log")"
[ "$status" -eq 0 ] || fail "the installed program ended with status $status: $(cat "$scratch/trisk.log")"
grep -q '^first-paint ' "$scratch/trisk.log" || fail "no first paint: $(cat "$scratch/trisk.log")"
[ -z "$(ls -A "$elsewhere")" ] || fail "the program left files in its working folder: $(ls -A "$elsewhere")"

echo "PASS: installed, validated, and started from another folder with its own textures"
