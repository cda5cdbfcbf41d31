#!/usr/bin/env bash
# The Photos engine's album rules against plain place-name look-ups, and the memory of its asset
# records; prints the figures against their goals last.
#   bench/photos/run.sh [BUILD_DIR]
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
ours="$build/bench/photos/fova-bench-photos"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
field() { sed -n "s/.*\"$1\":\\([-0-9.a-z]*\\).*/\\1/p"; }
out=$("$ours" --rules)
echo "$out"
echo "ratio 8 rules over 100,000 assets / one place name per asset (goal <= 1.5): $(echo "$out" | grep '"rules"' | field ratio)"
echo "resident bytes per asset record (goal <= 512): $(echo "$out" | grep '"itemMemory"' | field bytesPerItem)"
