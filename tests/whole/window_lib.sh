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
# Each run gets a fresh X server of its own (`window_xvfb`); the screenshots of every step stay in SHOTS.
# Exit 77 (skipped) only when Xvfb is not installed.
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
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  for tool in xauth mcookie xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
  done
  rm -rf "$shots"; mkdir -p "$shots"
}

# Runs a command on an X server of its own of W x H pixels (the first argument, WxH), then stops the
# server and waits for its end. The server takes a free display number itself (-displayfd) and names
# it once it takes connections, so tests that run at once on a shared machine never pick the same
# number (xvfb-run -a picks one that looks free and, beaten to it ten times, runs its command on a
# display that is not its own); it admits only clients with its cookie, so no one else's program
# draws on it. The command finds the server's process id in WINDOW_XVFB_PID.
window_xvfb() {
  local size="$1" dir display rc
  shift
  dir=$(mktemp -d /tmp/wxXXXXXX)
  : >"$dir/auth"
  # The cookie stands for any display (family "wild", no number): the number is known only later.
  echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
    xauth -q -f "$dir/auth" nmerge - || { echo "FAILED: no X cookie"; rm -rf "$dir"; return 1; }
  mkfifo "$dir/ready"
  # -noreset: by default the server starts itself anew whenever its last client leaves (a screenshot
  # taken before the program has connected, or between two runs of xdotool), and a client that
  # connects just then can be turned away.
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp -auth "$dir/auth" 3>"$dir/ready" >"$dir/log" 2>&1 &
  window_xvfb_pid=$!
  display=
  read -r -t 120 display <"$dir/ready"
  if [ -z "$display" ]; then
    echo "FAILED: Xvfb did not start:"; cat "$dir/log"
    kill "$window_xvfb_pid" 2>/dev/null; wait "$window_xvfb_pid" 2>/dev/null
    window_xvfb_pid=; rm -rf "$dir"; return 1
  fi
  DISPLAY=":$display" XAUTHORITY="$dir/auth" WINDOW_XVFB_PID="$window_xvfb_pid" "$@"
  rc=$?
  kill "$window_xvfb_pid" 2>/dev/null; wait "$window_xvfb_pid" 2>/dev/null
  window_xvfb_pid=; rm -rf "$dir"
  return $rc
}
# What a run leaves behind when the script ends early: its X server, the game folder's copy.
window_xvfb_pid=
window_copy=
window_cleanup() {
  [ -n "$window_xvfb_pid" ] && kill "$window_xvfb_pid" 2>/dev/null
  [ -n "$window_copy" ] && rm -rf "$window_copy"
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
  trap window_cleanup EXIT
  cp -r "$game"/. "$window_copy"/
  rm -f "$window_copy"/SAVE/*
  for r in "$@"; do
    WINDOW_RUN="$r" window_xvfb 1024x768 bash "$0" "$program" "$window_copy" "$shots" ||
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
  trap window_cleanup EXIT
  local status=0 size
  for r in "$@"; do
    size=1024x768
    [ "$r" != "${r#*@}" ] && size="${r#*@}"
    WINDOW_RUN="$r" WINDOW_WIDTH="${size%x*}" window_xvfb "$size" bash "$0" "$program" "$shots" ||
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
# A failed run ends its program (at last by force: one stopped or stuck takes no request) and no
# program of a failed run outlives its X server.
fail() {
  echo "FAILED: $1"; cp "$shots/now.png" "$shots/${run}_failure.png" 2>/dev/null; cat "$shots/program_$run.log"
  if kill -TERM $pid 2>/dev/null; then
    kill -CONT $pid 2>/dev/null
    for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -KILL $pid 2>/dev/null
  fi
  exit 1
}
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
# The list of the side selection (missions, campaigns or death matches): yellow names on black.
scenario_list() { [ "$(count_colour 255 150 140 103 0,0,0)" -gt 20000 ] && [ "$(count_colour 255 150 140 103 255,255,0)" -gt 1000 ]; }
# The load or save dialog: its navy title bar, the white list of files, the grey form under them.
file_dialog() { [ "$(pixel 650 214)" = "0,0,128" ] && [ "$(pixel 500 400)" = "255,255,255" ] && [ "$(pixel 305 500)" = "212,208,200" ]; }
# The program has ended (within a minute: a loaded machine under the sanitizers is slow to close down)
# with status 0.
ended() {
  for _ in $(seq 1 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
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
# The cells of the view (column,row from 0) that carry red pixels, as a seen enemy's strength marks do:
# everything else blacked out, the view shrunk to one pixel a cell, the cells that are not black.
red_cells() {
  convert "$shots/now.png" -crop 756x756+1+1 +repage -fill black +opaque "#FF0000" -scale 18x18! txt:- |
    awk -F'[,: ]+' '/^[0-9]/ && !/#000000/ { print $1 "," $2 }' | head -12
}
# The minimap as the screenshot shows it: where the map lies (left top width height, screen pixels; the
# box around it is navy) and where the frame of the view stands on it (left top width), drawn in
# not-xor red: lime over the sea, azure over land, spring green over the own units, magenta over a
# yellow object, a dark red over a silver ring. The rows under 200 belong to the unit's panel.
minimap_layout() {
  convert "$shots/now.png" -crop 200x197+760+3 +repage txt:- | awk -F'[,: ]+' '
    /^[0-9]/ {
      x = $1 + 760; y = $2 + 3; c = substr($0, index($0, "#") + 1, 6)
      if (c != "000080") {
        if (!n++) { l = r = x; t = b = y }
        if (x < l) l = x; if (x > r) r = x; if (y < t) t = y; if (y > b) b = y
      }
      if (c ~ /^(00FF00|007FFF|00FF7F|FF00FF|C03F3F)$/) {
        if (!f++) { fl = fr = x; ft = y }
        if (x < fl) fl = x; if (x > fr) fr = x; if (y < ft) ft = y
      }
    }
    END { if (n && f) print l, t, r - l + 1, b - t + 1, fl, ft, fr - fl + 1 }'
}
# The view's frame on the minimap stands at the origin (columns and rows left of and above the view).
frame_at() {
  local m; m=($(minimap_layout))
  [ ${#m[@]} = 7 ] && [ $(((m[4] - m[0]) / mini_scale)) = "$1" ] && [ $(((m[5] - m[1]) / mini_scale)) = "$2" ]
}
# A right click on each cell of the view with a seen enemy's marks in turn, until the unit's panel
# shows a shot spent (its FIRE row) or fire mode ends: true when one made the shot (its cell in c).
shoot_in_view() {
  local cells
  cells=$(red_cells)
  for c in $cells; do
    x=$((1 + ${c%,*} * 42)); y=$((1 + ${c#*,} * 42))
    crop "$shots/target.png" 42 42 "$x" "$y"
    xdotool mousemove $((x + 21)) $((y + 21)); sleep 0.2; xdotool click 3
    # The shot's pauses and pictures come before the panel shows it: a loaded machine takes a while.
    for _ in $(seq 1 40); do
      sleep 0.2; shot
      { differs_from "$shots/fire_row.png" 150 14 800 270 || hq_enabled; } && return 0
    done
  done
  return 1
}
# Fire mode with no seen enemy in the view that takes the shot: the enemy lies beyond it (the unit
# sees farther than half a view). The view is taken over the map through the minimap, as a player looks
# for it: a click on the minimap puts the view's middle there. The frame's width is 18 cells of the
# minimap's scale, and the map's size follows; the views that tile the map are visited from the nearest,
# each once its frame stands where the click put it, until a shot is made in one (true) or none is left.
look_for_contact() {
  local m left top width height columns rows ox oy origins o
  m=($(minimap_layout))
  [ ${#m[@]} = 7 ] || fail "fire mode: no seen enemy in the view, and no view frame on the minimap"
  left=${m[0]}; top=${m[1]}; width=${m[2]}; height=${m[3]}
  mini_scale=$(((m[6] + 9) / 18))
  columns=$((width / mini_scale)); rows=$((height / mini_scale))
  # The rows cut off under the minimap: the map stands in the middle of its 200 pixels.
  [ $((top + height)) -ge 200 ] && rows=$(((200 - 2 * (top - 3)) / mini_scale))
  ox=$(((m[4] - left) / mini_scale)); oy=$(((m[5] - top) / mini_scale))
  echo "$run: fire mode, no seen enemy in the view takes the shot; the map is $columns x $rows cells, the view at $ox,$oy"
  origins=$(awk -v w="$columns" -v h="$rows" -v ox="$ox" -v oy="$oy" 'BEGIN {
      for (x = 0; ; x += 18) { if (x > w - 18) x = w - 18; if (x < 0) x = 0; xs[nx++] = x; if (x >= w - 18) break }
      for (y = 0; ; y += 18) { if (y > h - 18) y = h - 18; if (y < 0) y = 0; ys[ny++] = y; if (y >= h - 18) break }
      for (i = 0; i < nx; i++) for (j = 0; j < ny; j++)
        if (xs[i] != ox || ys[j] != oy) print (xs[i] - ox) ^ 2 + (ys[j] - oy) ^ 2, xs[i] "," ys[j]
    }' | sort -n | cut -d' ' -f2)
  for o in $origins; do
    click $((left + mini_scale * (${o%,*} + 9) + mini_scale / 2)) $((top + mini_scale * (${o#*,} + 9) + mini_scale / 2))
    wait_for "view at $o" 30 frame_at "${o%,*}" "${o#*,}"
    shoot_in_view && return 0
  done
  return 1
}
# Fire mode: the unit that stood or moved has a seen enemy in range and waits for the shot. A seen
# enemy carries its strength marks in red above it: a click on it makes the shot, in the view or where
# the view finds it (`look_for_contact`); again while fire mode lasts (a unit may have more shots).
# What the shot did shows on the target's cell: its marks shrink after a hit.
fire_at_contacts() {
  keep fire_mode
  echo "$run: fire mode"
  for _ in 1 2 3 4 5 6; do
    hq_enabled && break
    crop "$shots/fire_row.png" 150 14 800 270
    shoot_in_view || look_for_contact || fail "fire mode, but no seen enemy anywhere on the map took the shot"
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
  local deadline=$((SECONDS + 240)) clicked=0 still=0 before until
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
    # The time the script takes over fire mode does not count against the phase.
    if ! hq_enabled && ! banner; then
      until=$SECONDS; fire_at_contacts; deadline=$((deadline + SECONDS - until)); continue
    fi
    before=$(unacted)
    if [ "$before" -gt 0 ] && ! banner; then
      xdotool mousemove 781 478 click 1            # STAND
      clicked=1
      # The unit acts (its scan, its pauses) before the next click: up to half a minute on a loaded machine.
      until=$((SECONDS + 30))
      while [ $SECONDS -lt $until ]; do
        sleep 0.15; shot
        { [ "$(unacted)" -lt "$before" ] || ! hq_enabled; } && break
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
