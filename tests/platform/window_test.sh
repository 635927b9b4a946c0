#!/usr/bin/env bash
# The window test: the gallery in a real SDL window under Xvfb; a click on "Press me" through
# xdotool must turn the indicator square from red to green on the screenshot. It runs on a
# 1024 x 768 display and again on an 800 x 600 one, where the logical screen is scaled down to
# fit and the click must still land on the button. A third run ends the gallery with an Alt+F4 pressed
# and released while the program is busy (stopped, as a loaded machine or a long pause keeps it), so
# that it reads all four key events in one go: the form must see F4 with Alt held, as the keys were
# pressed, not as they are once the events are read.
source "$(dirname "$0")/../whole/window_lib.sh"

# The form's silver ground at a corner of the screen. A sanitizer build on a busy machine can take a
# while to open its window, so the wait is by time, not by tries.
gallery_shown() { [ "$(pixel "$(at 1000)" "$(at 700)")" = "192,192,192" ]; }
indicator() { pixel "$(at 190)" "$(at 90)"; }
pressed() { [ "$(indicator)" = "0,255,0" ]; }

press_me() {
  window_start
  wait_for "gallery" 90 gallery_shown
  local before after
  before=$(indicator)
  xdotool mousemove "$(at 80)" "$(at 75)" click 1
  for _ in $(seq 1 50); do
    sleep 0.1
    shot && pressed && break
  done
  after=$(indicator)
  echo "display width $display_width: indicator before the click: $before, after: $after"
  xdotool key Escape
  ended "Escape"
  cat "$shots/program_$run.log"
  [ "$before" = "255,0,0" ] || fail "the indicator was not red before the click"
  [ "$after" = "0,255,0" ] || fail "the click did not turn the indicator green"
  grep -q "presses: 1" "$shots/program_$run.log" || fail "the gallery did not count one press"
}

busy_alt_f4() {
  window_start
  wait_for "gallery" 90 gallery_shown
  kill -STOP $pid
  xdotool key alt+F4
  kill -CONT $pid
  ended "an Alt+F4 pressed while the program was busy"
}

window_tool_runs "$@" press_me press_me@800x600 busy_alt_f4
