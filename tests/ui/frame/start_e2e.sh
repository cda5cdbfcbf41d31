#!/usr/bin/env bash
# The built program on a private X server and session bus, with empty XDG folders and one saved
# source of a few thousand files (so its launch scan is running): its main window must come up
# titled "Fova" at 1180 x 780, and SIGTERM must end it with status 0 within 5 s.
#   tests/ui/frame/start_e2e.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
if [ -z "${FOVA_E2E_INSIDE:-}" ]; then
  export FOVA_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96 -nolisten tcp" dbus-run-session -- "$0" "$@"
fi
build="${1:-$here/build}"
fova="$build/src/app/fova"
[ -x "$fova" ] || { echo "start_e2e: $fova is missing" >&2; exit 2; }
fail() { echo "start_e2e: $*" >&2; exit 1; }

root="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$root"' EXIT
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/run" TMPDIR="$root/tmp" HOME="$root/home"
mkdir -p "$XDG_CONFIG_HOME/Fova" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" "$HOME" "$root/photos"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96
python3 - "$root/photos" "$XDG_CONFIG_HOME/Fova/ayarlar.json" <<'PY'
import json, os, sys
photos, settings = sys.argv[1], sys.argv[2]
for i in range(3000):
    with open(os.path.join(photos, "IMG_%04d.JPG" % i), "wb") as f:
        f.write(b"x" * (i + 1))
json.dump({"kaynaklar": [photos]}, open(settings, "w"))
PY

"$fova" 2>"$root/stderr" &
pid=$!
wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Fova$' | head -n 1)" ||
  fail "no visible window titled Fova within 20 s"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 1180 ] && [ "$HEIGHT" = 780 ] || fail "main window is ${WIDTH}x${HEIGHT}, not 1180x780"

kill -TERM "$pid"
timeout 5 tail --pid="$pid" -f /dev/null || fail "still running 5 s after SIGTERM"
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || { cat "$root/stderr" >&2; fail "exit status $rc after SIGTERM"; }
echo "start_e2e: window 1180x780, exit 0 after SIGTERM"
