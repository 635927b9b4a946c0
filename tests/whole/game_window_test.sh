#!/usr/bin/env bash
# The whole game through its real window: the release-like program started in a copy of the game
# folder under Xvfb with the real SDL back end, played with xdotool at logical coordinates as a player
# plays it. First run: main menu, DEATH MATCH, the difficulty, a shipped death match in the side
# selection, the briefing, the scenario picture, the turn status with SAVE GAME into SAVE/, the battle
# (a unit selected and moved), and out through the window's close request. Second run: LOAD GAME of
# that file back at the same turn, and out the same way. Every step checks the screenshot where it must change, and the program's
# exit status. The screenshots stay in the build folder given as the third argument.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
program="$1"; game="$2"; shots="$3"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
for tool in xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
done
rm -rf "$shots"; mkdir -p "$shots"
# The game keeps its folder's path short: a copy in /tmp, so that the saved game goes to its SAVE/.
copy=$(mktemp -d /tmp/gwXXXXXX)
trap 'rm -rf "$copy"' EXIT
cp -r "$game"/. "$copy"/
rm -f "$copy"/SAVE/*

cat >"$copy.inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
program="$1"; game="$2"; shots="$3"; run="$4"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
cd "$game" || exit 1
"$program" >"$shots/program_$run.log" 2>&1 &
pid=$!
n=0
shot() { import -window root "$shots/now.png" 2>/dev/null; }
keep() { n=$((n + 1)); cp "$shots/now.png" "$shots/${run}_$(printf %02d $n)_$1.png"; }
pixel() { convert "$shots/now.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# How many pixels differ between the screenshot and a kept one inside a rectangle (w h x y).
differ() {
  compare -metric AE -crop "$1x$2+$3+$4" "$shots/now.png" "$5" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1
}
fail() { echo "FAILED: $1"; cp "$shots/now.png" "$shots/${run}_failure.png" 2>/dev/null; cat "$shots/program_$run.log"; kill $pid 2>/dev/null; exit 1; }
wait_for() {
  local what="$1" deadline=$((SECONDS + $2)); shift 2
  while [ $SECONDS -lt $deadline ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended while waiting for $what"
    if shot && "$@"; then keep "$(echo "$what" | tr ' ' _)"; echo "$run: $what"; return 0; fi
    sleep 0.3
  done
  fail "never saw $what"
}
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click "${3:-1}"; }
# A screen has changed from the last kept screenshot (more than a few pixels in the rectangle).
changed_from() { local d; d=$(differ "$1" "$2" "$3" "$4" "$last"); [ "${d:-0}" -gt "$5" ]; }
crop() { convert "$shots/now.png" -crop "$2x$3+$4+$5" +repage "$1"; }
# The pixels of one colour inside a rectangle (w h x y colour).
count_colour() {
  convert "$shots/now.png" -crop "$1x$2+$3+$4" +repage -format %c histogram:info: |
    awk -v c="($5)" '$2 == c { n += $1 } END { print n + 0 }'
}
# The rectangle (w h x y) of the screenshot differs from a kept crop.
differs_from() {
  local kept="$1" d; convert "$shots/now.png" -crop "$2x$3+$4+$5" +repage "$shots/crop_now.png"
  d=$(compare -metric AE "$shots/crop_now.png" "$kept" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1)
  [ "${d:-0}" -gt 0 ]
}
# The briefing's production points are written (yellow), not only its picture.
briefing_points() { [ "$(count_colour 130 24 558 256 255,255,0)" -gt 30 ]; }
# The HQ caption is black while orders are taken, grey in fire mode.
hq_enabled() { [ "$(count_colour 30 12 923 472 0,0,0)" -gt 10 ]; }
# The end-of-mission screen of a mission left through HQ: "MISSION ABORTED" in red.
aborted() { [ "$(count_colour 345 27 342 141 255,0,0)" -gt 200 ]; }
menu() { [ "$(pixel 28 12)" = "255,255,0" ] && [ "$(pixel 12 18)" != "255,255,0" ]; }
difficulty() { [ "$(pixel 450 660)" = "212,208,200" ]; }
ended() {
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "$1 did not end the program"
  wait $pid; local rc=$?
  echo "$run: program exit code $rc"
  [ "$rc" = 0 ] || fail "exit status $rc after $1"
}
wait_for "main menu" 120 menu

if [ "$run" = first ]; then
  click 86 170                                  # DEATH MATCH
  wait_for "difficulty" 30 difficulty
  click 512 655                                 # OK
  sleep 1; shot; keep side_selection; cp "$shots/now.png" "$shots/side.png"; last="$shots/side.png"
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
  sleep 2; shot; keep save_dialog
  xdotool key Return                            # the proposed name
  for _ in $(seq 1 50); do ls "$game"/SAVE/*.sav >/dev/null 2>&1 && break; sleep 0.2; done
  ls "$game"/SAVE/*.sav >/dev/null 2>&1 || fail "SAVE GAME wrote no file into SAVE/"
  echo "$run: saved $(ls "$game"/SAVE)"
  # Saving closes the turn status: the battle follows.
  last="$shots/$(ls "$shots" | grep '^first_.*turn_status' | tail -1)"
  wait_for "battle" 60 changed_from 1024 768 0 0 5000
  cp "$shots/now.png" "$shots/battle.png"; last="$shots/battle.png"
  crop "$shots/turn_label.png" 48 14 761 562
  # The unit bought stands in the roster at the foot of the map: one box more than the match gives.
  [ "$(pixel 97 763)" != "128,128,128" ] && [ "$(pixel 109 763)" = "128,128,128" ] ||
    fail "the unit bought is not in the roster"
  echo "$run: the unit bought is in the roster"
  click 22 358                        # an own unit
  sleep 1
  click 106 274 3                      # moved with a right click
  wait_for "unit moved" 60 changed_from 756 760 0 0 200
  # Every unit stands in turn; when none is left the phase ends, the computer plays, and the next
  # turn's status comes up (any key closes it).
  xdotool mousemove 380 380 mousemove 381 381; sleep 0.3
  for turn in 2 3; do
    crop "$shots/turn_before.png" 48 14 761 562
    for _ in $(seq 1 60); do
      shot
      differs_from "$shots/turn_before.png" 48 14 761 562 && break
      hq_enabled || fail "fire mode while standing"
      click 781 478                    # STAND
      sleep 0.3
      xdotool key Escape
      # The turn label follows the mouse over the map.
      xdotool mousemove 380 380 mousemove 381 381
      sleep 0.2
    done
    wait_for "turn $turn" 60 differs_from "$shots/turn_before.png" 48 14 761 562
    sleep 1; xdotool key Escape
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
else
  click 87 220                        # LOAD GAME
  sleep 2; shot; keep load_dialog
  xdotool type "$(ls "$game"/SAVE | head -1)"
  xdotool key Return
  cp "$shots/now.png" "$shots/load_dialog_open.png"; last="$shots/load_dialog_open.png"
  wait_for "loaded game briefing" 120 changed_from 1024 768 0 0 20000
  click 844 646                                 # the briefing's OK goes on to the battle
  sleep 2
  for _ in $(seq 1 10); do
    shot
    convert "$shots/now.png" -crop 48x14+761+562 +repage "$shots/turn_now.png"
    d=$(compare -metric AE "$shots/turn_now.png" "$shots/turn_label.png" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1)
    [ "${d:-1}" = 0 ] && break
    xdotool key Return; sleep 1
  done
  keep battle_after_load
  [ "${d:-1}" = 0 ] || fail "the loaded game is not at the saved turn"
  echo "$run: the loaded game shows the saved turn"
  kill -TERM $pid
  ended "closing the window after LOAD GAME"
fi
INNER
chmod +x "$copy.inner.sh"
status=0
for run in first second; do
  xvfb-run -a -s "-screen 0 1024x768x24" "$copy.inner.sh" "$program" "$copy" "$shots" "$run" || { status=1; break; }
done
rm -f "$copy.inner.sh"
exit $status
