#!/usr/bin/env bash
# Exact-copy search against `jdupes -r` and `rmlint` on two generated corpora, warm cache: many
# small photos (default 20,000 of 640 × 480 and 10 % byte copies, where opening files dominates) and
# 600 photos of 12 MP (10 % byte copies and 10 % same-size files that differ only after their first
# 64 KiB, where reading dominates). The three programs run in turn, round after round, and each keeps
# its best time, so a change in the machine's load hits all three alike. Prints the large-file
# ratio second to last and the small-file ratio last.
#   bench/exact/run.sh [BUILD_DIR]
#   env: CORPUS, PHOTOS (the small corpus), LARGE_CORPUS, LARGE_PHOTOS, ROUNDS (default 5)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
small="${CORPUS:-${TMPDIR:-/tmp}/fova-bench-exact}"
photos="${PHOTOS:-20000}"
large="${LARGE_CORPUS:-${TMPDIR:-/tmp}/fova-bench-exact-12mp}"
largePhotos="${LARGE_PHOTOS:-600}"
rounds="${ROUNDS:-5}"
ours="$build/bench/exact/fova-bench-exact"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
command -v jdupes >/dev/null && command -v rmlint >/dev/null || { echo "jdupes and rmlint are needed (scripts/setup)" >&2; exit 1; }

. "$here/bench/corpus/ensure.sh"
ensure_corpus "$small" --photos "$photos" --size 640x480 --copies 10
ensure_corpus "$large" --photos "$largePhotos" --size 4000x3000 --quality 95 --copies 10 --late-twins 10

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Wall time of one run in seconds.
timed() {
  local s e
  s=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  e=$(date +%s.%N)
  awk -v s="$s" -v e="$e" 'BEGIN { printf "%.6f", e - s }'
}
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }

# Sets of copies jdupes reports (blank-line separated).
jdupesSets() { jdupes -r -q "$1" | awk 'NF == 0 { if (n) s++; n = 0; next } { n++ } END { if (n) s++; print s + 0 }'; }

# measure NAME DIR: the split of one run of ours, then the best times of all three over the rounds;
# sets ratio_NAME.
measure() {
  local name="$1" dir="$2" o="" j="" r="" i
  echo "$name: $dir ($(find "$dir" -type f -name '*.*' ! -name '.*' | wc -l) files)"
  echo "  ours:   $("$ours" "$dir" 2>"$work/split")"
  echo "  split:  $(cat "$work/split")"
  echo "  jdupes: $(jdupesSets "$dir") sets of copies"
  # One warming run each, then the rounds.
  timed "$ours" "$dir" >/dev/null
  timed jdupes -r -q "$dir" >/dev/null
  (cd "$work" && timed rmlint -T df -o fdupes:/dev/null "$dir") >/dev/null
  for ((i = 0; i < rounds; i++)); do
    o=$(smaller "$(timed "$ours" "$dir")" "$o")
    j=$(smaller "$(timed jdupes -r -q "$dir")" "$j")
    r=$(smaller "$(cd "$work" && timed rmlint -T df -o fdupes:/dev/null "$dir")" "$r")
  done
  printf '  best of %d: ours %.3f s, jdupes %.3f s, rmlint %.3f s\n' "$rounds" "$o" "$j" "$r"
  printf -v "ratio_$name" '%s' "$(awk -v o="$o" -v j="$j" -v r="$r" 'BEGIN { f = j < r ? j : r; printf "%.3f", o / f }')"
}

measure small "$small"
measure large "$large"
echo "ratio on $largePhotos photos of 12 MP, ours / fastest reference (goal <= 0.8): $ratio_large"
echo "ratio on $photos small photos and their copies, ours / fastest reference (goal <= 0.6): $ratio_small"
