#!/usr/bin/env bash
# The peak resident memory of the real program in its window while a player plays the largest shipped
# battle (LUFTWAFFE PACIFIC, 96 x 72 cells): the program under Xvfb, played by clicks as the window
# tests play it (NEW MISSION, the difficulty, the 44th mission of the side selection, the briefing, the
# scenario picture, the battle, two turns of standing every unit). Prints the program's VmHWM and VmRSS
# at the main menu, in the battle and after the turns, in MB. A measurement, not a test: build in
# Release (sanitizers multiply the figure) and run it by hand:
#   tests/whole/largest_battle_window_memory.sh build/release/navalwar build/release/game /tmp/memshots
# SDL_RENDER_DRIVER=software (or opengl) in the environment picks SDL's renderer; MEMORY_SMAPS=1 keeps
# the program's /proc smaps of each figure with the screenshots. The program may be a wrapper script
# that starts the game's program (named as the wrapper) as its child, such as a heap profiler.
source "$(dirname "$0")/window_lib.sh"

# The program's own process: $pid, or its child when a wrapper (a heap profiler) started it.
program_pid() { pgrep -P "$pid" -x "$(basename "$program")" || echo "$pid"; }

memory() {
  local hwm rss p
  p=$(program_pid)
  hwm=$(awk '/^VmHWM/ { print int($2 / 1024) }' /proc/$p/status)
  rss=$(awk '/^VmRSS/ { print int($2 / 1024) }' /proc/$p/status)
  echo "$run: $1: peak ${hwm} MB, now ${rss} MB (SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-default})"
  [ -n "${MEMORY_SMAPS:-}" ] && cp /proc/$p/smaps "$shots/smaps_$1.txt"
  return 0
}

largest() {
  sleep 1; memory menu
  click 87 65                                   # NEW MISSION
  wait_for "difficulty" 30 difficulty
  click 512 655                                 # OK
  wait_for "mission list" 60 scenario_list
  cp "$shots/now.png" "$shots/side.png"; last="$shots/side.png"
  click 184 113                                 # the first mission of the list
  wait_for "mission chosen" 30 changed_from 800 600 112 84 2000
  for _ in $(seq 1 43); do xdotool key Down; sleep 0.05; done
  sleep 1; shot; keep largest_chosen
  click 810 660                                 # START GAME
  wait_for "briefing" 60 briefing_points
  click 844 646                                 # OK
  cp "$shots/now.png" "$shots/briefing.png"; last="$shots/briefing.png"
  wait_for "scenario picture" 60 changed_from 1024 768 0 0 20000
  click 512 400                                 # the picture starts the battle
  cp "$shots/now.png" "$shots/picture.png"; last="$shots/picture.png"
  wait_for "turn status" 120 changed_from 1024 768 0 0 20000
  xdotool key Escape
  sleep 2; shot; keep battle
  memory battle
  click 894 478                                 # the view switch: the strategic view and back
  sleep 1; click 894 478; sleep 1
  for turn in 2 3; do
    stand_all
    [ "$phase_end" = turn ] || fail "standing every unit did not lead to the next turn"
    sleep 1
  done
  shot; keep after_turns
  memory after_turns
  local p; p=$(program_pid)
  kill -TERM "$p"
  for _ in $(seq 1 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$p" 2>/dev/null && { echo "$run: the program did not end on SIGTERM"; kill -KILL "$p"; }
  wait $pid 2>/dev/null
}

window_runs "$@" largest
