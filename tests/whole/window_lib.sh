# The harness of the window tests, sourced by each test script: a program in a real SDL window under
# Xvfb, played with xdotool at logical coordinates, and the helpers that wait for a screen by its
# pixels. A script defines one function per run of the program and ends with one of
#   window_runs PROGRAM GAME SHOTS run1 run2...   the game, started in a copy of the game folder GAME
#                                                 (the runs share it, so a later run finds what an
#                                                 earlier one saved); each run begins once the check
#                                                 of `window_first` (the main menu) holds
#   window_tool_runs PROGRAM SHOTS run1[@WxH]...  another program, which each run starts itself with
#                                                 `window_start ARGS...`, on a display of 1024 x 768
#                                                 or the size after the @ (`display_width` has it)
# Each run gets a fresh X server; the screenshots of every step stay in SHOTS.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
window_dir=$(cd "$(dirname "$0")" && pwd)
# What the game shows before a run begins: a name for the log, the seconds to wait, the check.
window_first=("main menu" 120 menu)

# Inside a run's X server: the sanitizers' and the sound's settings, the run's name.
window_enter_run() {
  run_function="${WINDOW_RUN%%@*}"
  run="${WINDOW_RUN/@/_}"  # names the run's log and screenshots
  display_width="${WINDOW_WIDTH:-1024}"
  n=0
  # The system's graphics libraries keep memory to the end; only our code is checked for leaks.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
  export SDL_AUDIODRIVER=dummy
}

window_check_tools() {
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
  for tool in xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
  done
  rm -rf "$shots"; mkdir -p "$shots"
}

# Starts the program of a tool run with its arguments; its output goes to the run's log.
window_start() {
  "$program" "$@" >"$shots/program_$run.log" 2>&1 &
  pid=$!
}

window_runs() {
  program="$1"; game="$2"; shots="$3"; shift 3
  if [ -n "${WINDOW_RUN:-}" ]; then
    window_enter_run
    cd "$game" || exit 1
    window_start
    wait_for "${window_first[@]}"
    "$run_function"
    return
  fi
  window_check_tools
  # The game keeps its folder's path short: a copy in /tmp, so that the saved game goes to its SAVE/.
  local status=0
  window_copy=$(mktemp -d /tmp/gwXXXXXX)
  trap 'rm -rf "$window_copy"' EXIT
  cp -r "$game"/. "$window_copy"/
  rm -f "$window_copy"/SAVE/*
  for r in "$@"; do
    WINDOW_RUN="$r" xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$program" "$window_copy" "$shots" ||
      { status=1; break; }
  done
  exit $status
}

window_tool_runs() {
  program="$1"; shots="$2"; shift 2
  if [ -n "${WINDOW_RUN:-}" ]; then
    window_enter_run
    "$run_function"
    return
  fi
  window_check_tools
  local status=0 size
  for r in "$@"; do
    size=1024x768
    [ "$r" != "${r#*@}" ] && size="${r#*@}"
    WINDOW_RUN="$r" WINDOW_WIDTH="${size%x*}" xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$program" "$shots" ||
      { status=1; break; }
  done
  exit $status
}

# Logical coordinates to the display's: the window fills the display, scaled by its width / 1024.
at() { awk -v w="$display_width" -v v="$1" 'BEGIN { printf "%d", v * w / 1024 }'; }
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

# The units in the roster at the foot of the map that have not acted yet (their boxes are navy).
unacted() {
  convert "$shots/now.png" -crop 763x1+0+763 +repage txt:- |
    awk -F'[,: ]+' '/^[0-9]/ { if ($1 % 12 == 1 && index($0, "#000080")) n++ } END { print n + 0 }'
}
# The banner between the phases stands under the button panel in one of its colours.
banner() {
  convert "$shots/now.png" -crop 190x8+764+583 +repage -format %c histogram:info: |
    awk '$2 ~ /^\((0,0,128|0,255,255|255,0,0|0,0,0|255,255,0)\)$/ && $1 > 800 { found = 1 } END { exit !found }'
}
# The turn's status message, with its SAVE GAME button.
turn_status_up() { [ "$(pixel 345 488)" = "212,208,200" ]; }
# Fire mode: the unit that stood or moved has a seen enemy in range and waits for the shot. A seen
# enemy carries its strength marks in red above it: a right click on each such cell in turn until the
# unit's panel shows a shot spent (its FIRE row); again while fire mode lasts (a unit may have more
# shots). What the shot did shows on the target's cell: its marks shrink after a hit.
fire_at_contacts() {
  local cells c x y fired
  keep fire_mode
  echo "$run: fire mode"
  for _ in 1 2 3 4 5 6; do
    hq_enabled && break
    crop "$shots/fire_row.png" 150 14 800 270
    cells=$(convert "$shots/now.png" -crop 756x756+0+0 +repage txt:- |
      awk -F'[,: ]+' '/#FF0000/ { k = int(($1 - 1) / 42) "," int(($2 - 1) / 42); if (!(k in s)) { s[k] = 1; print k } }' | head -12)
    [ -n "$cells" ] || fail "fire mode with no seen enemy on the map"
    fired=0
    for c in $cells; do
      x=$((1 + ${c%,*} * 42)); y=$((1 + ${c#*,} * 42))
      crop "$shots/target.png" 42 42 "$x" "$y"
      xdotool mousemove $((x + 21)) $((y + 21)); sleep 0.2; xdotool click 3
      for _ in $(seq 1 15); do
        sleep 0.2; shot
        if differs_from "$shots/fire_row.png" 150 14 800 270 || hq_enabled; then fired=1; break; fi
      done
      [ $fired = 1 ] && break
    done
    [ $fired = 1 ] || fail "no click on a seen enemy made the shot"
    keep shot_made
    shots_made=$((shots_made + 1))
    if differs_from "$shots/target.png" 42 42 "$x" "$y"; then
      echo "$run: shot made at the cell $c, which shows it"
    else
      echo "$run: shot made at the cell $c, which looks the same (a miss)"
    fi
    sleep 0.5; shot
  done
  hq_enabled || fail "fire mode did not end after the shots"
}
shots_made=0
# Stands every unit that has not acted, one click at a time, each after the last has been seen to
# act (a click queued while the phase changes hands would land on whatever screen follows). Then waits
# for the next turn's status, which a key closes (phase_end=turn), or for the screen that the given
# check sees (phase_end=other). A message that waits for the player on the way gets a key.
stand_all() {
  local deadline=$((SECONDS + 240)) clicked=0 still=0 before
  phase_end=
  cp "$shots/now.png" "$shots/stand_prev.png" 2>/dev/null
  while [ $SECONDS -lt $deadline ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended while the units stood"
    shot
    if [ $# -gt 0 ] && "$@"; then phase_end=other; return 0; fi
    if turn_status_up; then
      xdotool key Escape
      if [ $clicked = 1 ]; then phase_end=turn; return 0; fi
      sleep 0.5; continue
    fi
    # Fire mode can come with the last unit's scan, too.
    if ! hq_enabled && ! banner; then fire_at_contacts; continue; fi
    before=$(unacted)
    if [ "$before" -gt 0 ] && ! banner; then
      xdotool mousemove 781 478 click 1            # STAND
      clicked=1
      for _ in $(seq 1 30); do
        sleep 0.15; shot
        [ "$(unacted)" -lt "$before" ] || ! hq_enabled && break
      done
      continue
    fi
    # Nothing to click: the computer's phase, or a message that waits for a key.
    if [ "$(compare -metric AE "$shots/now.png" "$shots/stand_prev.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]; then
      still=$((still + 1))
      [ $still -ge 12 ] && { xdotool key Escape; still=0; }
    else
      still=0; cp "$shots/now.png" "$shots/stand_prev.png"
    fi
    sleep 0.3
  done
  fail "the units stood but the phase never ended"
}
