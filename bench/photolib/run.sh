#!/usr/bin/env bash
# The photo library layer against plain SQLite in the same process, on a 100,000-asset catalogue
# (a tenth of the assets with two resources), made once and reused; prints the ratios last.
#   bench/photolib/run.sh --fetch [BUILD_DIR]     env: LIBRARY (folder of the catalogue)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode="${1:-}"
build="${2:-$here/build}"
ours="$build/bench/photolib/fova-bench-photolib"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
case "$mode" in
  --fetch) ;;
  *) echo "usage: bench/photolib/run.sh --fetch [BUILD_DIR]" >&2; exit 2 ;;
esac

library="${LIBRARY:-${TMPDIR:-/tmp}/fova-bench-photolib/Bench.photoslibrary}"
stamp="$library/.fova-bench-v1"
if [ ! -f "$stamp" ]; then
  rm -rf "$library"
  mkdir -p "$(dirname "$library")"
  "$ours" --make "$library"
  touch "$stamp"
fi

field() { sed -n "s/.*\"$1\":\\([-0-9.a-z]*\\).*/\\1/p"; }
out=$("$ours" --fetch "$library")
echo "$out"
fetch=$(echo "$out" | grep '"creationDateFetch"' | field ratio)
ids=$(echo "$out" | grep '"idsFetch"' | field ratio)
peak=$(echo "$out" | grep '"peakRss"' | field aboveOpenMb)
status=$(echo "$out" | grep '"authorizationStatus"' | field ratio)
echo "peak RSS above the opened library (goal <= 64 MB): $peak MB"
echo "ratio creation-date fetch / prepared SELECT (goal <= 2.5): $fetch"
echo "ratio 40,000-id fetch / json_each SELECT (goal <= 2.5): $ids"
echo "ratio authorizationStatus / record read + one SELECT (goal <= 3): $status"
