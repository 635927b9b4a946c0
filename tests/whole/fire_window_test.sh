#!/usr/bin/env bash
# Fire through the game's real window: LOAD GAME of a saved game (made with the game's own SAVE GAME at
# a turn's status in the first campaign's first stage) in which an enemy comes into the range of an
# own unit as the units stand. Fire mode comes, a right click on the seen enemy makes the shot, the
# unit's panel shows the shot spent; out through the window's close request with status 0.
source "$(dirname "$0")/window_lib.sh"

fire() {
  cp "$window_dir/../data/window/contact_in_range.sav" "$game/SAVE/CONTACT IN RANGE.sav"
  click 87 220                        # LOAD GAME
  wait_for "load dialog" 60 file_dialog
  xdotool type "CONTACT IN RANGE.sav"
  xdotool key Return
  cp "$shots/now.png" "$shots/load_dialog_open.png"; last="$shots/load_dialog_open.png"
  wait_for "loaded game briefing" 120 changed_from 1024 768 0 0 20000
  click 844 646                       # OK
  cp "$shots/now.png" "$shots/fire_briefing.png"; last="$shots/fire_briefing.png"
  wait_for "battle" 60 changed_from 1024 768 0 0 20000
  stand_all fired
  [ "$shots_made" -gt 0 ] || fail "no fire mode while the units stood"
  kill -TERM $pid
  ended "closing the window after the shot"
}
fired() { [ "$shots_made" -gt 0 ]; }

window_runs "$@" fire
