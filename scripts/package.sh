#!/usr/bin/env bash
# Builds the Debian package of the game into build-deb/: the program alone
# (no tests, no benchmarks), configured for /usr with the program in
# /usr/games as Debian keeps its games, compiled with Debian's hardening
# flags, and packed by CPack (cmake/DebianPackage.cmake). Prints the
# package's path last.
#
#   bash scripts/package.sh            # then: apt-get install ./build-deb/trisk_*.deb
#
# JOBS sets the build's parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"

# Debian's compiler and linker flags, every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

mkdir -p build-deb
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DTRISK_BUILD_TESTS=OFF -DTRISK_BUILD_BENCHMARKS=OFF >build-deb/configure.log 2>&1 \
  || { cat build-deb/configure.log; exit 1; }
cmake --build build-deb -j"$jobs"
(cd build-deb && cpack -G DEB >cpack.log 2>&1) || { cat build-deb/cpack.log; exit 1; }
ls build-deb/trisk_*.deb
