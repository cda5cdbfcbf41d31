#!/usr/bin/env bash
# The photo library layer against plain SQLite in the same process, on a 100,000-asset catalogue
# (a tenth of the assets with two resources), made once and reused; prints the ratios last.
#   bench/photolib/run.sh --fetch [BUILD_DIR]     env: LIBRARY (folder of the catalogue)
#   bench/photolib/run.sh --changes [BUILD_DIR]   env: LIBRARY, CORPUS (folder of 1,000 12-MP JPEGs,
#                                                 made once by fova-corpus), WORK (scratch folder on
#                                                 the corpus's file system)
#   bench/photolib/run.sh --watch [BUILD_DIR]     env: LIBRARY, IDLE (seconds, 30)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode="${1:-}"
build="${2:-$here/build}"
ours="$build/bench/photolib/fova-bench-photolib"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
case "$mode" in
  --fetch|--changes|--watch) ;;
  *) echo "usage: bench/photolib/run.sh --fetch|--changes|--watch [BUILD_DIR]" >&2; exit 2 ;;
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

if [ "$mode" = "--changes" ]; then
  tool="$build/tools/fova-photolib"
  [ -x "$tool" ] || { echo "build $tool first" >&2; exit 1; }
  corpus="${CORPUS:-${TMPDIR:-/tmp}/fova-bench-photolib-import}"
  work="${WORK:-${TMPDIR:-/tmp}/fova-bench-photolib-work}"
  . "$here/bench/corpus/ensure.sh"
  ensure_corpus "$corpus" --photos 1000 --size 4000x3000
  export QT_QPA_PLATFORM=offscreen
  trap 'rm -rf "$work"' EXIT
  imp=$("$ours" --import "$tool" "$corpus" "$work")
  echo "$imp"
  out=$("$ours" --trash "$library")
  echo "$out"
  echo "peak RSS of the import (goal <= 150 MB): $(echo "$imp" | grep '"importPeakRss"' | field peakMb) MB"
  echo "ratio import of 1,000 12-MP JPEGs / cp -a (goal <= 1.5): $(echo "$imp" | grep '"import"' | field ratio)"
  echo "ratio trashing 40,000 of 100,000 / plain UPDATE (goal <= 2): $(echo "$out" | grep '"trash"' | field ratio)"
  exit 0
fi

if [ "$mode" = "--watch" ]; then
  out=$("$ours" --watch "$library" "${IDLE:-30}")
  echo "$out"
  echo "idle registered watcher, % of one core (goal <= 0.3): $(echo "$out" | grep '"idleWatcher"' | field percentOfOneCore)"
  echo "ratio details of one import / prepared SELECT of ids and stamps (goal <= 1.5): $(echo "$out" | grep '"importDetails"' | field ratio)"
  exit 0
fi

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
