#!/usr/bin/env bash
# Without a display the program says so and ends with an error status within a few seconds, whatever
# SDL would fall back on: with DISPLAY unset SDL would pick its offscreen driver and the game would run
# where nobody sees it. A driver that shows nothing is taken only when asked for by name, as a test
# may do: then the program runs on until it is stopped.
set -u
. "$(dirname "$0")/window_lib.sh"
program="$1"; game="$2"; shots="$3"
rm -rf "$shots"; mkdir -p "$shots"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
cd "$game" || exit 1

start() {
  run="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program" >"$shots/program_$run.log" 2>&1 &
  pid=$!
}
# The program has ended by itself within 10 seconds, with a non-zero status and its message.
refuses() {
  start "$@"
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "still running 10 s after it started without a display"
  wait $pid; local rc=$?
  [ "$rc" != 0 ] || fail "ended with status 0 without a display"
  grep -q 'needs a graphical display' "$shots/program_$run.log" || fail "ended without saying why"
  echo "$run: ended with status $rc and its message"
}

refuses sdl_chooses -u SDL_VIDEODRIVER
refuses x11 SDL_VIDEODRIVER=x11

start offscreen_asked_for SDL_VIDEODRIVER=offscreen
sleep 3
kill -0 $pid 2>/dev/null || fail "the offscreen driver asked for by name was refused"
kill $pid; wait $pid 2>/dev/null
grep -q 'needs a graphical display' "$shots/program_$run.log" && fail "refused the offscreen driver asked for"
echo "$run: runs with the driver asked for"
exit 0
