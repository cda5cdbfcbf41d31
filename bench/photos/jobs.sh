#!/usr/bin/env bash
# The Photos analysis jobs against the folder engine's on the same photos (default the 2,000 12-MP
# JPEGs of bench/jobs, imported with fova-photolib into a library of their own), all in one run;
# prints the ratios against their goals last.
#   bench/photos/jobs.sh [BUILD_DIR]   env: CORPUS (folder), PHOTOS (count), SIZE (WxH),
#                                      DIR (the library and its settings, made once)
set -euo pipefail
export LC_ALL=C QT_QPA_PLATFORM=offscreen
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
photos="${PHOTOS:-2000}"
size="${SIZE:-4000x3000}"
corpus="${CORPUS:-${TMPDIR:-/tmp}/fova-bench-jobs}"
dir="${DIR:-${TMPDIR:-/tmp}/fova-bench-photos-jobs}"
ours="$build/bench/photos/fova-bench-photos"
folder="$build/bench/jobs/fova-bench-jobs"
tool="$build/tools/fova-photolib"
for x in "$ours" "$folder" "$tool"; do [ -x "$x" ] || { echo "build $x first" >&2; exit 1; }; done
# shellcheck source=../corpus/ensure.sh
. "$here/bench/corpus/ensure.sh"
ensure_corpus "$corpus" --photos "$photos" --size "$size"

# The library, the consent record and the analysis cache live beside each other, apart from the user's.
export XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
library="$dir/Jobs.photoslibrary"
stamp="$dir/.library-$photos-$size"
if corpus_newer_than "$stamp" "$corpus"; then
  # Only what this script made: DIR may hold other things, the corpus among them.
  rm -rf "$library" "$dir"/.library-* "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$dir/rss"
  mkdir -p "$dir"
  "$tool" create "$library" >/dev/null
  "$tool" use "$library" >/dev/null
  "$tool" access grant >/dev/null
  find "$corpus" -name '*.jpg' -print0 | sort -z | xargs -0 "$tool" import >/dev/null
  touch "$stamp"
fi
# Every measure starts from the page cache: the folder jobs read the corpus, the Photos jobs the
# library's copies of it, so each side's files are read in just before its measures.
warm_corpus() { find "$corpus" -name '*.jpg' -print0 | xargs -0 cat >/dev/null; }
warm_library() { find "$library/ozgunler" -type f -print0 | xargs -0 cat >/dev/null; }

field() { sed -n "s/.*\"$1\":\\([-0-9.]*\\).*/\\1/p"; }
# Runs a measure; its JSON line on stdout, its peak RSS in kB in $dir/rss, its complaints on stderr.
measure() { /usr/bin/time -f '%M' -o "$dir/rss" "$@"; }
cores=$(nproc)

warm_corpus
fs=$(measure "$folder" "$corpus" --similar); fs_rss=$(cat "$dir/rss"); echo "folder similar job, $cores cores: $fs"
warm_library
ps=$(measure "$ours" --job similar); ps_rss=$(cat "$dir/rss"); echo "Photos similar job, $cores cores: $ps"
pq=$(measure "$ours" --job quality); echo "Photos quality job, $cores cores: $pq"
warm_corpus
fq=$(measure "$folder" "$corpus" --quality); echo "folder quality job, $cores cores: $fq"
warm_library
one=$(taskset -c 0 "$ours" --job similar); echo "Photos similar job, 1 core: $one"
eight=""
if [ "$cores" -ge 8 ]; then
  eight=$(taskset -c 0-7 "$ours" --job similar); echo "Photos similar job, 8 cores: $eight"
fi

awk -v a="$(echo "$ps" | field seconds)" -v b="$(echo "$fs" | field seconds)" \
  'BEGIN { printf "ratio Photos similar job / folder similar job (goal <= 1.1): %.3f\n", a / b }'
awk -v a="$(echo "$pq" | field seconds)" -v b="$(echo "$fq" | field seconds)" \
  'BEGIN { printf "ratio Photos quality job / folder quality job (goal <= 1.3): %.3f\n", a / b }'
awk -v a="$ps_rss" -v b="$fs_rss" \
  'BEGIN { printf "peak RSS Photos similar job - folder similar job in MB (goal <= 300): %.0f\n", (a - b) / 1024 }'
if [ -n "$eight" ]; then
  awk -v o="$(echo "$one" | field seconds)" -v e="$(echo "$eight" | field seconds)" \
    'BEGIN { printf "scaling 1 core / 8 cores (goal >= 5): %.2f\n", o / e }'
fi
