#!/usr/bin/env bash
# Exact-copy search over a generated corpus (default 20,000 photos, 10 % byte copies) against
# `jdupes -r` and `rmlint`, warm cache, best of three runs each; prints the ratio of our time to the
# faster reference last.
#   bench/exact/run.sh [BUILD_DIR]     env: CORPUS (folder), PHOTOS (count)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
corpus="${CORPUS:-${TMPDIR:-/tmp}/fova-bench-exact}"
photos="${PHOTOS:-20000}"
ours="$build/bench/exact/fova-bench-exact"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }

. "$here/bench/corpus/ensure.sh"
ensure_corpus "$corpus" --photos "$photos" --size 640x480 --copies 10
echo "corpus: $corpus ($(find "$corpus" -type f -name '*.*' ! -name '.*' | wc -l) files)"

# Best wall time in seconds of three runs after one warming run.
best() {
  "$@" >/dev/null 2>&1 || true
  local b=""
  for _ in 1 2 3; do
    local s e d
    s=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    e=$(date +%s.%N)
    d=$(awk -v s="$s" -v e="$e" 'BEGIN { printf "%.6f", e - s }')
    if [ -z "$b" ] || awk -v d="$d" -v b="$b" 'BEGIN { exit !(d < b) }'; then b=$d; fi
  done
  echo "$b"
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "ours:   $("$ours" "$corpus")"
t_ours=$(best "$ours" "$corpus")
t_jdupes=$(best jdupes -r -q "$corpus")
t_rmlint=$(cd "$work" && best rmlint -T df -o fdupes:/dev/null "$corpus")
printf 'ours   %.3f s\njdupes %.3f s\nrmlint %.3f s\n' "$t_ours" "$t_jdupes" "$t_rmlint"
awk -v o="$t_ours" -v j="$t_jdupes" -v r="$t_rmlint" \
  'BEGIN { f = j < r ? j : r; printf "ratio ours / fastest reference (goal <= 1.2): %.3f\n", o / f }'
