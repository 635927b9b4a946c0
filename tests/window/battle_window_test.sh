#!/usr/bin/env bash
# The window test of the battle screen: a shipped death match in a real SDL window under Xvfb. A left
# click on the first own unit and a right click on a cell it can reach (xdotool) must move it: the
# screenshot changes at the old and at the new cell. Then Alt+F4 and the GAME OVER box end the program
# cleanly, the keys taken as they were pressed while the move was still going on.
[ -n "${BATTLE_WINDOW_TRACE:-}" ] && set -x
source "$(dirname "$0")/../whole/window_lib.sh"

# The program writes where the unit stands and the cell it can reach once the battle is up.
battle_shown() { [ -s "$shots/places.txt" ] && [ "$(pixel 963 300)" = "0,0,0" ]; }
# The message box of Alt+F4 in the middle of the screen: its navy title bar over its grey form.
game_over_box() { [ "$(pixel 400 420)" = "212,208,200" ] && [ "$(count_colour 250 12 380 336 0,0,128)" -gt 2000 ]; }
# The cell's middle row of pixels, as one string: a moving ship changes it.
cellrow() { convert "$shots/now.png" -crop "30x1+$(($1 - 15))+$2" -depth 8 txt:- | tail -n +2 | awk '{print $3}' | tr '\n' ' '; }

move_and_quit() {
  rm -f "$shots/places.txt"
  window_start "$shots/places.txt"
  wait_for "battle" 120 battle_shown
  local ux uy tx ty old_before new_before changed="" rc
  read -r ux uy tx ty <"$shots/places.txt"
  [ "$tx" != 0 ] || fail "no reachable cell in view"
  sleep 1
  shot
  old_before=$(cellrow "$ux" "$uy")
  new_before=$(cellrow "$tx" "$ty")
  xdotool mousemove "$ux" "$uy" click 1
  sleep 0.5
  xdotool mousemove "$tx" "$ty" click 3
  for _ in $(seq 1 60); do
    sleep 0.25
    shot || continue
    if [ "$(cellrow "$ux" "$uy")" != "$old_before" ] && [ "$(cellrow "$tx" "$ty")" != "$new_before" ]; then
      changed=yes; keep moved; break
    fi
  done
  # Alt+F4 at once, while the move may still be finishing (its scan and its pauses, which keep the
  # window's events flowing but take them later): the game takes the keys as they were pressed. Without
  # a window manager the keys reach the game, which takes Alt+F4 as it takes the close button. Return
  # closes the GAME OVER box once it shows.
  xdotool key alt+F4
  wait_for "GAME OVER box" 120 game_over_box
  xdotool key Return
  for _ in $(seq 1 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "the program did not end after the GAME OVER box"
  wait $pid
  rc=$?
  echo "unit at $ux,$uy, target $tx,$ty; screenshot changed at both cells: ${changed:-no}; exit code $rc"
  cat "$shots/program_$run.log"
  [ -n "$changed" ] || fail "the screenshot did not change at both cells"
  [ "$rc" = 0 ] || fail "exit status $rc"
  grep -q "game over 1" "$shots/program_$run.log" || fail "the game did not end"
}

window_tool_runs "$@" move_and_quit
