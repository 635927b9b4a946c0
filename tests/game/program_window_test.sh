#!/usr/bin/env bash
# The program's window test: the real program, started in the game folder as ./play starts it, in a
# real SDL window under Xvfb. It must come up on the start screen and then the main menu (pixels of
# the menu's buttons and of its title block on a screenshot), reach the difficulty screen with a click
# on DEATH MATCH, come back to the menu through the side selection's BACK TO MENU, and end with
# status 0 on EXIT GAME.
source "$(dirname "$0")/../whole/window_lib.sh"

# The start screen's yellow square beside its version, at (8, 10); the menu's stands at (19, 9).
start_screen() { [ "$(pixel 12 18)" = "255,255,0" ] && [ "$(pixel 28 12)" != "255,255,0" ]; }
window_first=("start screen" 90 start_screen)

start_to_exit() {
  wait_for "main menu" 90 menu
  # The title block's maroon line and the captions of the menu's buttons.
  local line blue red yellow
  line=$(pixel 900 53)
  blue=$(count_colour 170 33 1 154 0,0,255)
  red=$(count_colour 170 33 4 541 255,0,0)
  yellow=$(count_colour 250 110 700 0 255,255,0)
  echo "title line $line, DEATH MATCH blue pixels $blue, EXIT GAME red pixels $red, yellow title pixels $yellow"
  [ "$line" = "128,0,0" ] && [ "$blue" -gt 50 ] && [ "$red" -gt 50 ] && [ "$yellow" -gt 200 ] ||
    fail "the menu does not look right"
  xdotool mousemove 86 170 click 1
  wait_for "difficulty screen" 30 difficulty
  xdotool mousemove 512 655 click 1
  sleep 1
  # BACK TO MENU of the side selection, in the 800 x 600 window in the middle of the screen.
  xdotool mousemove 616 660 click 1
  wait_for "menu again" 30 menu
  xdotool mousemove 88 557 click 1
  ended "EXIT GAME"
}

window_runs "$@" start_to_exit
