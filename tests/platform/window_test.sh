#!/usr/bin/env bash
# The window test: the gallery in a real SDL window under Xvfb; a click on "Press me" through
# xdotool must turn the indicator square from red to green on the screenshot. It runs on a
# 1024 x 768 display and again on an 800 x 600 one, where the logical screen is scaled down to
# fit and the click must still land on the button.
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

window_tool_runs "$@" press_me press_me@800x600
