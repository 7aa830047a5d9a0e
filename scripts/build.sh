#!/usr/bin/env bash
# Configures and builds Trisk into build/ (installing missing Debian packages
# first).
#   scripts/build.sh [CMAKE-OPTION...]          everything: the game, every test and benchmark
#   scripts/build.sh --game [CMAKE-OPTION...]   what playing needs: the program, its sound
#                                               module and its textures
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--game" ]; then
  shift
  bash scripts/install-deps.sh --game
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build -j"$(nproc)" --target trisk
else
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRISK_BUILD_TESTS=ON -DTRISK_BUILD_BENCHMARKS=ON "$@"
  cmake --build build -j"$(nproc)"
fi
