#!/usr/bin/env bash
# The window's X server goes away under the running game (killed, or ended): the game notices and ends
# by itself within seconds, with a non-zero status and a message saying why, instead of running on at
# full speed with nobody to see it. Once while the start screen loads and holds (frames presented,
# timers running), the server killed outright; once at the main menu, asleep until input, the server
# ended politely. Each run has an X server of its own, as every window test does, which the run ends.
source "$(dirname "$0")/window_lib.sh"
program="$1"; game="$2"; shots="$3"
window_check_tools
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
display_width=1024
n=0
# The game runs in a copy of its folder; the harness ends what a failed run leaves.
window_copy=$(mktemp -d /tmp/gwXXXXXX)
trap window_cleanup EXIT
cp -r "$game"/. "$window_copy"/

# The start screen: its yellow version mark at the top left, without the menu's yellow caption.
start_screen() { [ "$(pixel 12 18)" = "255,255,0" ] && [ "$(pixel 28 12)" != "255,255,0" ]; }

# lose_display RUN SIGNAL WHAT CHECK, on an X server of its own (window_xvfb): the game started there;
# once CHECK sees WHAT on the screen the server gets SIGNAL, and the game must end by itself.
lose_display() {
  run="$1"
  local signal="$2" what="$3" started rc; shift 3
  cd "$window_copy" || exit 1
  window_start
  wait_for "$what" 120 "$@"
  started=$(date +%s%N)
  kill "-$signal" "$WINDOW_XVFB_PID"
  wait "$WINDOW_XVFB_PID" 2>/dev/null
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { kill -KILL $pid; fail "still running 5 s after its X server went away"; }
  wait $pid; rc=$?
  echo "$run: ended $(( ($(date +%s%N) - started) / 1000000 )) ms after its X server was sent SIG$signal, with status $rc"
  cat "$shots/program_$run.log"
  [ "$rc" != 0 ] || fail "ended with status 0 after losing its display"
  grep -q 'the display .* went away' "$shots/program_$run.log" || fail "ended without saying why"
}

window_xvfb 1024x768 lose_display at_the_start_screen KILL "start screen" start_screen || exit 1
window_xvfb 1024x768 lose_display at_the_main_menu TERM "main menu" menu || exit 1
exit 0
