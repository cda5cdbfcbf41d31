# Sourced by the benchmark scripts: ensure_corpus DIR ARGS… makes the corpus once with fova-corpus
# (ARGS are its options) and reuses it while the same options made it. Needs $build.
# corpus_newer_than STAMP DIR is true when STAMP is missing or the corpus in DIR was made after it.
ensure_corpus() {
  local dir="$1"; shift
  local gen="$build/bench/corpus/fova-corpus"
  local stamp="$dir/.fova-done-$(printf '%s_' "$@" | tr -c 'A-Za-z0-9_.-' '_')"
  [ -x "$gen" ] || { echo "the corpus generator $gen is not built" >&2; exit 1; }
  if [ ! -f "$stamp" ]; then
    rm -rf "$dir"
    "$gen" "$dir" "$@" >/dev/null
    touch "$stamp"
  fi
}

corpus_newer_than() {
  local stamp="$1" dir="$2"
  [ ! -f "$stamp" ] || [ -n "$(find "$dir" -maxdepth 1 -name '.fova-done-*' -newer "$stamp")" ]
}
