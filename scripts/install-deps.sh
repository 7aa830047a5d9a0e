#!/usr/bin/env bash
# Installs the Debian 12 packages Trisk needs, or a part of them:
#   scripts/install-deps.sh           building, running and testing (everything)
#   scripts/install-deps.sh --game    building and playing only
#   scripts/install-deps.sh NAME...   just those (scripts/fuzz.sh asks for its compiler)
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

GAME_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
  qt6-qpa-plugins
  # GIO, to read GNOME's settings (the desktop's wishes: docs/desktop-wishes.md)
  libglib2.0-dev
  # the catalogues: lupdate and lrelease, and their CMake support
  qt6-l10n-tools qt6-tools-dev
  fonts-noto-core fonts-noto-color-emoji fonts-material-design-icons-iconfont fontconfig
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils xcompmgr
  # the validators of the installed launcher entry and software-centre metadata
  desktop-file-utils appstream
  # the screen-reader test: a session bus, the accessibility bus and registry,
  # the bus's Python client, a window manager
  dbus at-spi2-core python3-pyatspi openbox
  # closing the window as a window manager does (the full-disk test)
  wmctrl
  # the desktop's wishes: GNOME's schemas to read, glib-compile-schemas for
  # odd ones of the tests' own (the settings portal's tests use the bus above)
  gsettings-desktop-schemas libglib2.0-bin
  # the Debian package: CPack's dependency lookup (dpkg-shlibdeps, which
  # wants file), the hardening flags (dpkg-buildflags), and its checker
  dpkg-dev file lintian
)

if (($# == 0)); then
  PACKAGES=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
elif [ "$1" = "--game" ]; then
  PACKAGES=("${GAME_PACKAGES[@]}")
else
  PACKAGES=("$@")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -o DPkg::Lock::Timeout=600
  $SUDO apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
