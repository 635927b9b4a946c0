#!/usr/bin/env bash
# A mission won through the game's real window and its score entered in the hall of fame: NEW MISSION
# at ADMIRAL, a defence of the own major ports for a number of turns, every unit standing each turn until
# the mission ends; the end-of-mission screen with the victory, the name typed into its name entry, the
# hall of fame with the name (in its pixels and in the mission score table's file), OK back to the menu
# and EXIT GAME with status 0.
source "$(dirname "$0")/window_lib.sh"

# The result of a mission in red on the end-of-mission screen, with its OK above it.
mission_result() { [ "$(count_colour 345 27 342 141 255,0,0)" -gt 200 ] && [ "$(count_colour 30 16 863 88 255,0,0)" -gt 10 ]; }
# The name entry's navy field under its prompt.
name_entry() { [ "$(count_colour 160 20 427 401 0,0,128)" -gt 2000 ]; }

# One go at the mission from the menu to its end-of-mission screen; true for a victory (its rank and
# score in yellow for this nation), false for a defeat, which the OK takes back to the menu.
play_mission() {
  click 87 65                                   # NEW MISSION
  wait_for "difficulty" 30 difficulty
  click 765 453                                 # ADMIRAL
  sleep 0.5
  click 512 655                                 # OK
  wait_for "mission list" 60 scenario_list
  cp "$shots/now.png" "$shots/list.png"; last="$shots/list.png"
  click 184 133                                 # the second mission: a defence of the own ports
  wait_for "mission chosen" 30 changed_from 800 600 112 84 2000
  click 810 660                                 # START GAME
  wait_for "briefing" 60 briefing_points
  click 844 646                                 # OK
  cp "$shots/now.png" "$shots/briefing.png"; last="$shots/briefing.png"
  wait_for "scenario picture" 60 changed_from 1024 768 0 0 20000
  click 512 400
  wait_for "turn status" 120 turn_status_up
  xdotool key Escape
  local turns=0
  while [ $turns -lt 20 ]; do
    stand_all mission_result
    [ "$phase_end" = other ] && break
    turns=$((turns + 1))
  done
  [ "$phase_end" = other ] || fail "the mission did not end after $turns turns"
  keep end_of_mission
  echo "$run: the mission ended after $turns more turns"
  [ "$(count_colour 366 50 330 210 255,255,0)" -gt 100 ] && return 0
  # The computer took the ports: a defeat offers no name entry.
  echo "$run: the mission was lost"
  click 878 96                                  # OK
  wait_for "menu after a defeat" 60 menu
  return 1
}

mission() {
  local name="Whole Tester"
  # Standing still is a fair defence but not a sure one: a lost game is played once more.
  play_mission || play_mission || fail "the mission was lost twice"
  click 878 96                                  # OK
  wait_for "name entry" 30 name_entry
  xdotool type "$name"
  sleep 0.5; shot; keep name_typed
  xdotool key Return
  cp "$shots/now.png" "$shots/name.png"; last="$shots/name.png"
  wait_for "hall of fame" 30 changed_from 800 600 112 84 20000
  grep -aq "$name" "$game/BAZE/SK2.OBJ" || fail "the name is not in the mission score table's file"
  echo "$run: the name is in the score table"
  click 856 100                                 # OK
  cp "$shots/now.png" "$shots/hall.png"; last="$shots/hall.png"
  wait_for "end of mission after the hall of fame" 30 changed_from 800 600 112 84 20000
  click 878 96                                  # the second OK
  wait_for "menu after the mission" 60 menu
  click 89 557                                  # EXIT GAME
  ended "EXIT GAME"
}

window_runs "$@" mission
