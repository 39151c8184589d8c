#!/usr/bin/env bash
# A walkthrough played in the real window (velloran --script without --headless) on a virtual X
# display of its own, beside a storage server of its own that serves the build's packages: every
# frame drawn in the window, the script's pointer sent as the window's mouse events. It passes when
# every line of the script holds, a window was on the display while it played, and the window's last
# picture was written. With STRAY=yes a "player" clicks about the window all the while: only the
# script's pointer may reach the game.
#   window_walkthrough.sh GAME STORAGE_SERVER SETTINGS BUILD_ROOT SCRIPT [NAME=VALUE ...]
# Without Xvfb or xdotool the test is skipped (status 77), or fails when VELLORAN_WINDOW_TEST=required.
set -euo pipefail
GAME=$1 SERVER=$2 SETTINGS=$3 ROOT=$4 SCRIPT=$5
shift 5
say() { echo "window walkthrough $(basename "$SCRIPT"): $*"; }

# shellcheck source=tests/window/window_env.sh
. "$(dirname "$0")/window_env.sh"
need_tools Xvfb xdotool python3
start_display
start_server "$SERVER" "$ROOT" "$SETTINGS"

PARAMS=()
for kv in "$@"; do PARAMS+=(--param "$kv"); done
# No leak report in a sanitized build: the display libraries leave blocks behind at exit that no
# stack names; the game's own leaks are the headless tests' to find.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --settings "$WORK/settings.ini" --script "$SCRIPT" \
  "${PARAMS[@]}" --screenshot "$WORK/last.png" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
PIDS+=("$GAME_PID")

WID=
STRAYS=0
while kill -0 "$GAME_PID" 2>/dev/null; do
  [ -n "$WID" ] || WID=$(xdotool search --onlyvisible --pid "$GAME_PID" --name Velloran 2>/dev/null | head -1 || true)
  if [ -n "$WID" ] && [ "${STRAY:-}" = yes ]; then
    # Corners and middle of the stage, where Home, the play bar and most hot-spots sit.
    for p in "40 30" "400 240" "760 30" "400 440" "120 400"; do
      # shellcheck disable=SC2086
      xdotool mousemove --window "$WID" $p click 1 2>/dev/null || true
      STRAYS=$((STRAYS + 1))
    done
  fi
  # Looked for often until found: a short script in an optimised build may play whole in a
  # fraction of a second.
  if [ -n "$WID" ]; then sleep 0.2; else sleep 0.02; fi
done
STATUS=0
wait "$GAME_PID" || STATUS=$?
grep -q '^PASS ' "$WORK/game.log" || fail "the script did not pass (status $STATUS)"
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
[ -n "$WID" ] || fail "no window was on the display while the script played"
[ "${STRAY:-}" != yes ] || [ "$STRAYS" -gt 0 ] || fail "no stray click reached the window"
python3 - "$WORK/last.png" <<'PY' || fail "the window's last picture is not an 800 x 480 PNG with something drawn"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (800, 480), (w, h)
# Not one flat colour: the decoded rows hold more than a handful of distinct bytes.
chunks, i = b"", 8
while i < len(data):
    n, kind = struct.unpack(">I4s", data[i:i + 8])
    if kind == b"IDAT":
        chunks += data[i + 8:i + 8 + n]
    i += 12 + n
assert len(set(zlib.decompress(chunks))) > 16
PY
say "PASS in window $WID$([ "${STRAY:-}" = yes ] && echo " ($STRAYS stray clicks)")"
