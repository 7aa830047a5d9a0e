#!/usr/bin/env bash
# Builds what the game needs and starts it with build/ as the current
# directory, where the build has put the default textures folder "Assets".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --game
cd build
exec ./trisk "$@"
