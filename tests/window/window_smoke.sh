#!/usr/bin/env bash
# The real windowed game (not --headless) on a virtual X display of its own, beside a storage server
# of its own: it reaches the title, stays open while idle, lives through being hidden and shown and
# through losing and regaining the focus, and quits with status 0 from the back key's exit panel.
#   window_smoke.sh GAME STORAGE_SERVER SETTINGS [RENDER_DRIVER]
# RENDER_DRIVER picks SDL's renderer (empty: SDL's own choice). Without Xvfb or xdotool the test is
# skipped (status 77), or fails when VELLORAN_WINDOW_TEST=required (as ./run test sets it): it never
# passes without having opened a window.
set -euo pipefail
GAME=$1 SERVER=$2 SETTINGS=$3 RENDER=${4:-}
say() { echo "window smoke${RENDER:+ ($RENDER)}: $*"; }

# shellcheck source=tests/window/window_env.sh
. "$(dirname "$0")/window_env.sh"
need_tools Xvfb xdotool
start_display
mkdir -p "$WORK/server"
start_server "$SERVER" "$WORK/server" "$SETTINGS"

# In a sanitized build, no leak report: the display libraries SDL loads and unloads leave a few blocks
# behind at exit that no stack can name; the game's own leaks are the headless tests' to find.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=$RENDER "$GAME" --data "$WORK/data" --settings "$WORK/settings.ini" \
  >"$WORK/game.log" 2>&1 &
GAME_PID=$!
PIDS+=("$GAME_PID")

alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended $1"; }
# wait_log PATTERN SECONDS: the game's log shows PATTERN while the game runs.
wait_log() {
  for _ in $(seq $(($2 * 10))); do
    grep -q "$1" "$WORK/game.log" && return 0
    alive "before its log said \"$1\""
    sleep 0.1
  done
  fail "no \"$1\" in the log after $2 s"
}

# The start-up chain takes 12.6 s of play to the title.
wait_log 'shell: title' 60
WID=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" --name Velloran | head -1)
[ -n "$WID" ] || fail "no window on the display"
say "title reached in window $WID"

sleep 10
alive "while idle on the title"

xdotool windowunmap --sync "$WID"
sleep 1
alive "when its window was hidden"
xdotool windowmap --sync "$WID"
sleep 1
alive "when its window was shown again"

ROOT_WINDOW=$(xdotool search --maxdepth 0 --name '' | head -1)
xdotool windowfocus --sync "$WID"
sleep 0.5
xdotool windowfocus "$ROOT_WINDOW"
sleep 1
alive "when its window lost the focus"
xdotool windowfocus --sync "$WID"
sleep 1
alive "when its window got the focus back"

# The back key opens the exit panel; its exit button (stage 325, 275 at scale 1) quits.
xdotool key Escape
sleep 1
alive "on the back key, which only opens the exit panel"
xdotool mousemove --window "$WID" 325 275 click 1
STATUS=
for _ in $(seq 100); do
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    wait "$GAME_PID" && STATUS=0 || STATUS=$?
    break
  fi
  sleep 0.1
done
[ -n "$STATUS" ] || fail "the exit panel's exit button did not end the game"
[ "$STATUS" = 0 ] || fail "the game ended with status $STATUS"
grep -q 'shell: quit' "$WORK/game.log" || fail "the game ended without quitting through the shell"
say "PASS"
