# shellcheck shell=bash
# Sourced by the window tests: what they need, a virtual X display of their own, a storage server of
# their own and the settings pointing at it, all stopped on exit. The caller defines say().
# need_tools TOOL...: skip (77) without them, or fail when VELLORAN_WINDOW_TEST=required.
need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      say "$tool is not installed (Debian packages xvfb, xdotool and python3)"
      [ "${VELLORAN_WINDOW_TEST:-}" = required ] && exit 1
      exit 77
    fi
  done
}

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail WHY: the reason and the end of the game's log.
fail() {
  say "FAIL: $*"
  echo "--- game log (last lines)"
  tail -60 "$WORK/game.log" 2>/dev/null || true
  exit 1
}

# start_display: a display of its own, never the desktop's, and free whatever else runs.
start_display() {
  exec 3>"$WORK/display"
  # -noreset: a server resets when its last client leaves, and refuses connections meanwhile; the
  # window looked for (each look a client that leaves) must not turn the game's own away.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  PIDS+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || { cat "$WORK/xvfb.log"; fail "Xvfb did not start"; }
  DISPLAY=":$(head -1 "$WORK/display")"
  export DISPLAY
  # The number comes once the server listens: wait until it takes a connection all the same.
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  cat "$WORK/xvfb.log"
  fail "Xvfb on $DISPLAY took no connection"
}

# start_server SERVER ROOT SETTINGS: the storage server on a free port serving ROOT; SETTINGS copied
# to $WORK/settings.ini pointing at it.
start_server() {
  "$1" --port 0 --root "$2" --log "$WORK/storage.log" >"$WORK/server.out" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 100); do grep -q '^port ' "$WORK/server.out" && break; sleep 0.1; done
  local port
  port=$(sed -n 's/^port //p' "$WORK/server.out")
  [ -n "$port" ] || { cat "$WORK/server.out"; fail "the storage server did not start"; }
  sed "s/127\.0\.0\.1:8765/127.0.0.1:$port/g" "$3" >"$WORK/settings.ini"
}
