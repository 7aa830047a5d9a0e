#!/usr/bin/env bash
# Builds Trisk and starts it with build/ as the current directory, where the
# build has put the default textures folder "Assets".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
exec ./trisk "$@"
