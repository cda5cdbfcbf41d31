#!/usr/bin/env bash
# The similar job against plain decoding to 768 px over the same photos (default 2,000 12-MP JPEGs),
# both on all cores, and the job's scaling from one core to eight; prints the ratios last.
#   bench/jobs/run.sh [BUILD_DIR]     env: CORPUS (folder), PHOTOS (count), SIZE (WxH)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
photos="${PHOTOS:-2000}"
size="${SIZE:-4000x3000}"
corpus="${CORPUS:-${TMPDIR:-/tmp}/fova-bench-jobs}"
ours="$build/bench/jobs/fova-bench-jobs"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }

. "$here/bench/corpus/ensure.sh"
ensure_corpus "$corpus" --photos "$photos" --size "$size"

seconds() { sed -n 's/.*"seconds":\([0-9.]*\).*/\1/p'; }
cores=$(nproc)
"$ours" "$corpus" --decode >/dev/null 2>&1 || true   # warm the cache
dec=$("$ours" "$corpus" --decode 2>/dev/null); echo "decode, all $cores cores: $dec"
job=$("$ours" "$corpus" --similar 2>/dev/null); echo "similar job, all $cores cores: $job"
one=$(taskset -c 0 "$ours" "$corpus" --similar 2>/dev/null); echo "similar job, 1 core: $one"
eight=""
if [ "$cores" -ge 8 ]; then
  eight=$(taskset -c 0-7 "$ours" "$corpus" --similar 2>/dev/null); echo "similar job, 8 cores: $eight"
fi
t_dec=$(echo "$dec" | seconds); t_job=$(echo "$job" | seconds); t_one=$(echo "$one" | seconds)
if [ -n "$eight" ]; then
  t_eight=$(echo "$eight" | seconds)
  awk -v o="$t_one" -v e="$t_eight" 'BEGIN { printf "scaling 1 core / 8 cores (goal >= 5): %.2f\n", o / e }'
fi
awk -v d="$t_dec" -v j="$t_job" 'BEGIN { printf "ratio job rate / decode rate, all cores (goal >= 0.40): %.3f\n", d / j }'
