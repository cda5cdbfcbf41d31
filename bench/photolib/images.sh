#!/usr/bin/env bash
# The photo library's image managers on 12 MP JPEG assets, each measure against its reference on the
# same files in the same run; prints the ratios last.
#   asynchronous 320 × 320 aspect-fill requests  vs  ThumbCache::load(path, photo, 320)  (6 threads each)
#   synchronous 512 × 512 aspect-fit requests     vs  imagedecode::decode(path, 512)      (all cores each)
#   the caching manager's peak against its limit, and the peak RSS of our runs
# bench/photolib/images.sh [BUILD_DIR]
#   env: FILES (assets, 2000), DISTINCT (different JPEGs the assets' originals link to, 250),
#        ROUNDS (runs of each measure, the best counts, 3), THREADS (all cores), DIR (where the
#        corpus and the library are kept, made once)
set -euo pipefail
export LC_ALL=C
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
files="${FILES:-2000}"
distinct="${DISTINCT:-250}"
rounds="${ROUNDS:-3}"
threads="${THREADS:-$(nproc)}"
dir="${DIR:-${TMPDIR:-/tmp}/fova-bench-images}"
ours="$build/bench/photolib/fova-bench-images"
[ -x "$ours" ] || { echo "build $ours first" >&2; exit 1; }
# shellcheck source=../corpus/ensure.sh
. "$here/bench/corpus/ensure.sh"

ensure_corpus "$dir/corpus" --photos "$distinct" --size 4000x3000
mapfile -t jpegs < <(find "$dir/corpus" -name '*.jpg' | sort | head -n "$distinct")
# The consent record that lets the runs read the library lives beside it.
export XDG_CONFIG_HOME="$dir/config"
library="$dir/Bench.photoslibrary"
stamp="$dir/.library-$files-$distinct"
# A corpus made anew makes the library anew.
if corpus_newer_than "$stamp" "$dir/corpus"; then
  rm -rf "$library" "$dir"/.library-* "$XDG_CONFIG_HOME"
  "$ours" --make "$library" "$files" "${jpegs[@]}" >/dev/null
  touch "$stamp"
fi
cat "${jpegs[@]}" >/dev/null  # every run starts from the page cache
echo "corpus: $files assets on ${#jpegs[@]} different 4000x3000 JPEGs in $dir; $rounds rounds; $threads threads for the all-core runs"

field() { sed -n "s/.*\"$1\":\([-0-9.e+]*\).*/\1/p"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
run() {
  local mode="$1" out
  case "$mode" in
    decode|sync) out=$("$ours" "--$mode" "$library" "$threads") ;;
    *) out=$("$ours" "--$mode" "$library") ;;
  esac
  echo "$out" >&2
  [ "$(echo "$out" | field failed)" = 0 ] || { echo "$mode: some images failed" >&2; exit 1; }
  echo "$out"
}
# Each measure beside its reference, in turn A B then B A, so a change of load on the machine
# falls on both; a round's ratio is ours over the reference's, and the median of the rounds counts.
wall_async=""; cpu_async=""; wall_sync=""; cpu_sync=""; peaks=""; cache_peaks=""; limit=""
for round in $(seq 1 "$rounds"); do
  for pair in "thumbcache async" "decode sync"; do
    set -- $pair
    if [ $((round % 2)) -eq 1 ]; then ref=$(run "$1"); own=$(run "$2"); else own=$(run "$2"); ref=$(run "$1"); fi
    w=$(awk -v a="$(echo "$own" | field ms)" -v b="$(echo "$ref" | field ms)" 'BEGIN { print a / b }')
    c=$(awk -v a="$(echo "$own" | field cpuMs)" -v b="$(echo "$ref" | field cpuMs)" 'BEGIN { print a / b }')
    if [ "$2" = async ]; then wall_async+="$w"$'\n'; cpu_async+="$c"$'\n'; else wall_sync+="$w"$'\n'; cpu_sync+="$c"$'\n'; fi
    peaks+="$(echo "$own" | field peakRssMb)"$'\n'
    cache_peaks+="$(echo "$own" | field cachePeakMb)"$'\n'
    limit="$(echo "$own" | field cacheLimitMb)"
  done
done

peak=$(echo -n "$peaks" | sort -g | tail -n 1); cache_peak=$(echo -n "$cache_peaks" | sort -g | tail -n 1)
awk -v c="$cache_peak" -v l="$limit" 'BEGIN { printf "cache peak %.1f MB of its %.0f MB limit (goal: within)\n", c, l }'
awk -v p="$peak" -v l="$limit" 'BEGIN { printf "peak RSS of our runs %.1f MB (goal <= limit + 150 = %.0f MB)\n", p, l + 150 }'
echo "ratio async 320 fill / ThumbCache 320, CPU time (median of $rounds): $(echo -n "$cpu_async" | median)"
echo "ratio sync 512 fit / decode 512 on all cores, CPU time (median of $rounds): $(echo -n "$cpu_sync" | median)"
echo "ratio async 320 fill / ThumbCache 320, to the last callback (goal <= 1.1; median of $rounds): $(echo -n "$wall_async" | median)"
echo "ratio sync 512 fit / decode 512 on all cores, wall (goal <= 1.05; median of $rounds): $(echo -n "$wall_sync" | median)"
