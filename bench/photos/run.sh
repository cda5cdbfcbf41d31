#!/usr/bin/env bash
# The Photos engine's benchmarks; prints the figures against their goals last.
#   bench/photos/run.sh --cache [BUILD_DIR]   env: RECORDS (50000), WORK (scratch folder)
# The sample file (hundreds of megabytes at 50,000 records) is made by fova-dev and removed after.
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode="${1:-}"
build="${2:-$here/build}"
ours="$build/bench/photos/fova-bench-photos"
dev="$build/tools/fova-dev"
for t in "$ours" "$dev"; do
  [ -x "$t" ] || { echo "build $t first" >&2; exit 1; }
done
case "$mode" in
  --cache) ;;
  *) echo "usage: bench/photos/run.sh --cache [BUILD_DIR]" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d "${WORK:-${TMPDIR:-/tmp}}/fova-bench-photos.XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$dev" pcache sample "${RECORDS:-50000}" "$work/sample.plist" >/dev/null
"$ours" --cache "$work/sample.plist"
