#!/usr/bin/env bash
# Every text the program shows has a translation in every catalogue, and no
# catalogue keeps a text the program no longer shows. lupdate reads the
# sources into a copy of each catalogue, as updating it would: a new text
# comes in unfinished, a text that is gone is marked vanished or obsolete,
# and an emptied translation shows as empty. Any of these fails, naming it.
#
# Usage: CheckCatalogues.sh LUPDATE SOURCE-LIST CATALOGUE... -- LUPDATE-OPTION...
set -euo pipefail

lupdate=$1
sources=$2
shift 2
catalogues=()
while (($#)) && [ "$1" != "--" ]; do
  catalogues+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for catalogue in "${catalogues[@]}"; do
  copy="$scratch/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" "$@" "@$sources" -ts "$copy" >"$scratch/lupdate.log" 2>&1 || {
    cat "$scratch/lupdate.log"
    exit 1
  }
  # Each message on one line, so that a text and its state are seen together.
  flat=$(tr '\n' ' ' <"$copy" | sed 's|</message>|</message>\n|g')
  bad=$(grep -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<numerusform></numerusform>' <<<"$flat" |
    sed -E 's|.*<source>([^<]*)</source>.*type="([a-z]+)".*|  \2: \1|; s|.*<source>([^<]*)</source>.*|  empty: \1|' || true)
  if [ -n "$bad" ]; then
    echo "$(basename "$catalogue"): texts without a translation, or no longer in the program:"
    echo "$bad"
    status=1
  else
    echo "$(basename "$catalogue"): $(grep -c '<message' "$copy") texts, all translated"
  fi
done
if ((status)); then
  echo "Translate the new texts (docs/translations.md): cmake --build build --target update_translations, then"
  echo "fill in the translations in Qt Linguist or an editor."
fi
exit $status
