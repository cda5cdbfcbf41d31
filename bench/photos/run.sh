#!/usr/bin/env bash
# The Photos engine's benchmarks; each prints its figures against their goals last.
#   bench/photos/run.sh [BUILD_DIR]           the album rules against plain place-name look-ups,
#                                             and the memory of the asset records
#   bench/photos/run.sh --scan [BUILD_DIR]    the library scan of a generated 100,000-asset
#                                             catalogue (in TMPDIR, removed after)
#   bench/photos/run.sh --cache [BUILD_DIR]   the analysis cache file on sample records
#                                             env: RECORDS (50000), WORK (scratch folder); the
#                                             sample (about 340 MB) is removed after
#   bench/photos/run.sh --similar [BUILD_DIR] the similar groups over 50,000 photos per pair tested,
#                                             against the folder engine's
#   bench/photos/run.sh --albums [BUILD_DIR]  the album plan of a generated 100,000-asset library
#                                             and its writing (in TMPDIR, removed after)
#   bench/photos/run.sh --auto [BUILD_DIR]    automatic filing of 1,000 photos imported into a
#                                             100,000-asset library (in TMPDIR, removed after),
#                                             against the album writer alone
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode=rules
if [ "${1:-}" = "--cache" ]; then mode=cache; shift; fi
if [ "${1:-}" = "--scan" ]; then mode=scan; shift; fi
if [ "${1:-}" = "--similar" ]; then mode=similar; shift; fi
if [ "${1:-}" = "--albums" ]; then mode=albums; shift; fi
if [ "${1:-}" = "--auto" ]; then mode=auto; shift; fi
build="${1:-$here/build}"
ours="$build/bench/photos/fova-bench-photos"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }

if [ "$mode" = "cache" ]; then
  dev="$build/tools/fova-dev"
  [ -x "$dev" ] || { echo "build $dev first" >&2; exit 1; }
  export QT_QPA_PLATFORM=offscreen
  work="$(mktemp -d "${WORK:-${TMPDIR:-/tmp}}/fova-bench-photos.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  "$dev" pcache sample "${RECORDS:-50000}" "$work/sample.plist" >/dev/null
  "$ours" --cache "$work/sample.plist"
  exit 0
fi

field() { sed -n "s/.*\"$1\":\\([-0-9.a-z]*\\).*/\\1/p"; }
if [ "$mode" = "scan" ]; then
  out=$("$ours" --scan)
  echo "$out"
  echo "scan until scanFinished / prepared SELECT of the same columns (goal <= 3): $(echo "$out" | field ratio)"
  echo "resident growth per asset in bytes (goal <= 1024): $(echo "$out" | field bytesPerAsset)"
  echo "UI-thread publish in ms (goal <= 300): $(echo "$out" | field publishMs)"
  exit 0
fi
if [ "$mode" = "auto" ]; then
  out=$("$ours" --auto)
  echo "$out"
  echo "change to end of the automatic run less the wait / album writer alone (goal <= 1.5): $(echo "$out" | field ratio)"
  echo "  of which the run itself, from the end of the wait to the report, in s: $(echo "$out" | field waitToReport), the writer alone: $(echo "$out" | field writer)"
  echo "  and from the commit to the change handled on the UI thread, in s: $(echo "$out" | field commitToHandled) (the library's details: $(echo "$out" | field detailsLongestMs) ms)"
  echo "longest UI-thread work for one change in ms (goal <= 100): $(echo "$out" | field uiLongestMs)"
  echo "resident growth over the run in MB (goal <= 64): $(echo "$out" | field rssGrowthMb)"
  exit 0
fi
if [ "$mode" = "similar" ]; then
  out=$("$ours" --similar)
  echo "$out"
  echo "ratio similar groups per pair tested, Photos / folder mode (goal <= 1.2): $(echo "$out" | field ratio)"
  exit 0
fi
if [ "$mode" = "albums" ]; then
  out=$("$ours" --albums)
  echo "$out"
  echo "album plan entries / one place name per item (goal <= 2): $(echo "$out" | grep '"albumPlan"' | field ratio)"
  echo "album writer / prepared INSERTs, one transaction per album (goal <= 2): $(echo "$out" | grep '"albumWriter"' | field ratio)"
  echo "peak resident MB (goal <= 200): $(echo "$out" | grep '"albumMemory"' | field peakMb)"
  exit 0
fi
out=$("$ours" --rules)
echo "$out"
echo "ratio 8 rules over 100,000 assets / one place name per asset (goal <= 1.5): $(echo "$out" | grep '"rules"' | field ratio)"
echo "resident bytes per asset record (goal <= 512): $(echo "$out" | grep '"itemMemory"' | field bytesPerItem)"
