#!/usr/bin/env bash
# The whole game through its real window. First run: main menu, DEATH MATCH, the difficulty, a shipped
# death match in the side selection, the briefing, a unit bought in the purchase screen (the points go
# down, the unit stands in the battle's roster), the scenario picture, the turn status with SAVE GAME
# into SAVE/, the battle (a unit selected and moved, two more turns played by standing every unit), HQ
# and EXIT TO MENU to the end of the mission, the menu again, and EXIT GAME with status 0. Second run:
# LOAD GAME of that file back at the same turn, and out through the window's close request. Every step
# checks the screenshot where it must change, and the program's exit status.
source "$(dirname "$0")/window_lib.sh"


first() {
  click 86 170                                  # DEATH MATCH
  wait_for "difficulty" 30 difficulty
  click 512 655                                 # OK
  wait_for "side selection" 60 scenario_list
  cp "$shots/now.png" "$shots/side.png"; last="$shots/side.png"
  click 184 133                          # a shipped death match in the list
  wait_for "death match chosen" 30 changed_from 800 600 112 84 2000
  click 810 660                      # START GAME
  wait_for "briefing" 60 briefing_points
  crop "$shots/pp_before.png" 130 24 558 256
  click 844 539                      # Production
  cp "$shots/now.png" "$shots/briefing.png"; last="$shots/briefing.png"
  wait_for "purchase screen" 60 changed_from 800 600 112 84 20000
  crop "$shots/points_before.png" 90 20 286 468
  click 176 167                      # the first row of the list
  sleep 0.5
  click 419 507                      # BUY UNIT
  wait_for "unit bought" 30 differs_from "$shots/points_before.png" 90 20 286 468
  click 826 659                      # FINISH
  cp "$shots/now.png" "$shots/purchase.png"; last="$shots/purchase.png"
  wait_for "briefing after the purchase" 60 changed_from 800 600 112 84 20000
  wait_for "points spent" 30 differs_from "$shots/pp_before.png" 130 24 558 256
  click 844 646                      # OK
  cp "$shots/now.png" "$shots/briefing.png"; last="$shots/briefing.png"
  wait_for "scenario picture" 60 changed_from 1024 768 0 0 20000
  click 512 400                                 # the picture starts the battle
  cp "$shots/now.png" "$shots/picture.png"; last="$shots/picture.png"
  wait_for "turn status" 120 changed_from 1024 768 0 0 20000
  click 380 493                        # SAVE GAME
  wait_for "save dialog" 60 file_dialog
  xdotool key Return                            # the proposed name
  for _ in $(seq 1 50); do ls "$game"/SAVE/*.sav >/dev/null 2>&1 && break; sleep 0.2; done
  ls "$game"/SAVE/*.sav >/dev/null 2>&1 || fail "SAVE GAME wrote no file into SAVE/"
  echo "$run: saved $(ls "$game"/SAVE)"
  # Saving closes the turn status: the battle follows.
  last="$shots/$(ls "$shots" | grep '^first_.*turn_status' | tail -1)"
  wait_for "battle" 60 changed_from 1024 768 0 0 5000
  cp "$shots/now.png" "$shots/battle.png"; last="$shots/battle.png"
  crop "$shots/turn_label.png" 48 14 761 562
  cp "$shots/turn_label.png" "$shots/turn_1.png"
  # The unit bought stands in the roster at the foot of the map: one box more than the match gives.
  [ "$(pixel 97 763)" != "128,128,128" ] && [ "$(pixel 109 763)" = "128,128,128" ] ||
    fail "the unit bought is not in the roster"
  echo "$run: the unit bought is in the roster"
  click 22 358                        # an own unit
  sleep 1
  click 106 274 3                      # moved with a right click
  wait_for "unit moved" 60 changed_from 756 760 0 0 200
  # Every unit stands in turn; when none is left the phase ends, the computer plays, and the next
  # turn's status comes up. The turn label follows the mouse over the map.
  for turn in 2 3; do
    stand_all
    [ "$phase_end" = turn ] || fail "standing every unit did not lead to the next turn"
    xdotool mousemove 380 380 mousemove 381 381
    wait_for "turn $turn" 30 differs_from "$shots/turn_$((turn - 1)).png" 48 14 761 562
    crop "$shots/turn_$turn.png" 48 14 761 562
  done
  click 938 478                        # HQ
  cp "$shots/now.png" "$shots/battle_last.png"; last="$shots/battle_last.png"
  wait_for "headquarters" 60 changed_from 800 600 112 84 20000
  click 780 441                        # EXIT TO MENU
  cp "$shots/now.png" "$shots/hq.png"; last="$shots/hq.png"
  wait_for "quit question" 30 changed_from 800 600 112 84 500
  xdotool key Return                   # Yes
  cp "$shots/now.png" "$shots/question.png"; last="$shots/question.png"
  wait_for "end of mission" 60 aborted
  click 878 96                         # OK
  wait_for "menu after the mission" 60 menu
  click 89 557                         # EXIT GAME
  ended "EXIT GAME"
}

# The battle's turn label reads as it did when the game was saved.
saved_turn() { ! differs_from "$shots/turn_label.png" 48 14 761 562; }

second() {
  click 87 220                        # LOAD GAME
  wait_for "load dialog" 60 file_dialog
  xdotool type "$(ls "$game"/SAVE | head -1)"
  xdotool key Return
  cp "$shots/now.png" "$shots/load_dialog_open.png"; last="$shots/load_dialog_open.png"
  wait_for "loaded game briefing" 120 changed_from 1024 768 0 0 20000
  click 844 646                                 # OK
  cp "$shots/now.png" "$shots/loaded_briefing.png"; last="$shots/loaded_briefing.png"
  wait_for "scenario picture after the load" 60 changed_from 1024 768 0 0 20000
  click 512 400                                 # the picture goes on to the battle
  # The battle's panel shows the turn under the turn's status too.
  wait_for "the saved turn" 120 saved_turn
  echo "$run: the loaded game shows the saved turn"
  kill -TERM $pid
  ended "closing the window after LOAD GAME"
}

window_runs "$@" first second
