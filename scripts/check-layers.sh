#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
# The layers, lowest first, as the design draws them:
#
#   platform/  <  pack/  <  pack/visual/  <  dialogs/  <  app/
#   game/ sits on platform/ and pack/ and below app/
#   tools/ (the asset generator) stands apart: its own files and platform/
#
# Tests, benchmarks and fuzz targets may include anything.
#
#   bash scripts/check-layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The folders a layer's files may include from.
allowed_for() {
  case "$1" in
    platform)    echo "platform" ;;
    pack)        echo "platform pack" ;;
    pack/visual) echo "platform pack pack/visual" ;;
    game)        echo "platform pack game" ;;
    dialogs)     echo "platform pack pack/visual game dialogs" ;;
    app)         echo "platform pack pack/visual game dialogs app" ;;
    tools)       echo "platform tools" ;;
  esac
}

# The layer of an included path such as "pack/visual/Image.h"; nothing for
# headers outside the tree (<QWidget>, "gtest/gtest.h").
layer_of() {
  case "$1" in
    pack/visual/*) echo "pack/visual" ;;
    platform/* | pack/* | game/* | dialogs/* | app/* | tools/*) echo "${1%%/*}" ;;
  esac
}

status=0
checked=0
for layer in platform pack pack/visual game dialogs app tools; do
  [ -d "$layer" ] || continue
  allowed=" $(allowed_for "$layer") "
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    while IFS=: read -r line header; do
      target="$(layer_of "$header")"
      [ -n "$target" ] || continue
      if [[ "$allowed" != *" $target "* ]]; then
        echo "$file:$line: layer $layer includes $header from layer $target above it"
        status=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "$file" \
               | sed -E 's/^([0-9]+):[^<"]*[<"]([^>"]+)[>"].*/\1:\2/' || true)
  # One level only: pack/visual is a layer of its own inside pack/.
  done < <(find "$layer" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

echo "layering: $checked files checked"
exit $status
