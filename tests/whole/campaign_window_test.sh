#!/usr/bin/env bash
# A campaign through the game's real window. First run: NEW CAMPAIGN at ADMIRAL, the first campaign of
# the list, the nation's text, the first stage's briefing, the scenario picture, the battle and two
# turns of it, every unit standing; out through the window's close request. The stage is a defence of
# the own major ports for fourteen turns at this level, too long for every run and not always won by
# standing, so the second run takes its last turn from a saved game (made with the game's own SAVE
# GAME at that turn's status, in a game played by clicks on the headless back end that went on to
# win): LOAD GAME, the last turn stood, the end-of-mission screen with the victory and the scores, OK
# to the message with the next mission, and the next stage's briefing with the first stage's medal.
# Out through the window's close request with status 0.
source "$(dirname "$0")/window_lib.sh"

# The result of a mission in red on the end-of-mission screen, with its OK above it.
mission_result() { [ "$(count_colour 345 27 342 141 255,0,0)" -gt 200 ] && [ "$(count_colour 30 16 863 88 255,0,0)" -gt 10 ]; }

campaign() {
  click 87 118                                  # NEW CAMPAIGN
  wait_for "difficulty" 30 difficulty
  click 765 453                                 # ADMIRAL
  sleep 0.5
  click 512 655                                 # OK
  wait_for "campaign list" 60 scenario_list
  cp "$shots/now.png" "$shots/list.png"; last="$shots/list.png"
  click 184 113                                 # the first campaign
  sleep 1
  click 810 660                                 # START GAME
  wait_for "nation text" 30 changed_from 800 600 112 84 20000
  click 512 655                                 # OK
  cp "$shots/now.png" "$shots/nation.png"; last="$shots/nation.png"
  wait_for "first stage briefing" 60 briefing_points
  crop "$shots/stage1_name.png" 300 20 386 106
  click 844 646                                 # OK
  cp "$shots/now.png" "$shots/briefing.png"; last="$shots/briefing.png"
  wait_for "scenario picture" 60 changed_from 1024 768 0 0 20000
  click 512 400
  cp "$shots/now.png" "$shots/picture.png"; last="$shots/picture.png"
  wait_for "turn status" 120 turn_status_up
  xdotool key Escape
  for turn in 2 3; do
    stand_all mission_result
    [ "$phase_end" = turn ] || fail "the first stage ended before turn $turn"
    sleep 0.5; shot; keep "turn_$turn"
  done
  kill -TERM $pid
  ended "closing the window in the first stage"
}

last_turn() {
  cp "$window_dir/../data/window/campaign_last_turn.sav" "$game/SAVE/LAST TURN.sav"
  click 87 220                                  # LOAD GAME
  wait_for "load dialog" 60 file_dialog
  xdotool type "LAST TURN.sav"
  xdotool key Return
  cp "$shots/now.png" "$shots/load_dialog_open.png"; last="$shots/load_dialog_open.png"
  wait_for "loaded game briefing" 120 briefing_points
  crop "$shots/stage1_medals.png" 130 100 145 240
  click 844 646                                 # OK
  cp "$shots/now.png" "$shots/loaded.png"; last="$shots/loaded.png"
  wait_for "battle" 60 changed_from 1024 768 0 0 20000
  stand_all mission_result
  [ "$phase_end" = other ] || fail "the first stage did not end after its last turn"
  keep end_of_mission
  # A won stage shows the mission's and the campaign's scores under the result (yellow for this nation).
  [ "$(count_colour 366 50 330 210 255,255,0)" -gt 100 ] || fail "no victory and scores on the end-of-mission screen"
  click 878 96                                  # OK
  cp "$shots/now.png" "$shots/end.png"; last="$shots/end.png"
  wait_for "next mission message" 60 changed_from 346 240 339 264 5000
  xdotool key Escape
  cp "$shots/now.png" "$shots/message.png"; last="$shots/message.png"
  wait_for "second stage briefing" 60 briefing_points
  # The briefing shows itself before the next stage is set up ("L O A D I N G"); under the sanitizers
  # on a loaded machine the set-up takes a while, and the stage's own texts follow it.
  wait_for "the second stage named in its briefing" 180 differs_from "$shots/stage1_name.png" 300 20 386 106
  differs_from "$shots/stage1_medals.png" 130 100 145 240 || fail "the first stage's medal is not in the briefing"
  echo "$run: the next stage's briefing, with the first stage's medal"
  kill -TERM $pid
  ended "closing the window in the next stage's briefing"
}

window_runs "$@" campaign last_turn
