#!/usr/bin/env bash
# The program's window test: the real program, started in the game folder as ./play starts it, in a
# real SDL window under Xvfb. It must come up on the start screen and then the main menu (pixels of
# the menu's buttons and of its title block on a screenshot), reach the difficulty screen with a click
# on DEATH MATCH, come back to the menu through the side selection's BACK TO MENU, and end with
# status 0 on EXIT GAME.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
program="$1"; game="$2"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
program="$1"; game="$2"; work="$3"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
cd "$game" || exit 1
"$program" >"$work/program.log" 2>&1 &
pid=$!
shot() { import -window root "$work/shot.png" 2>/dev/null; }
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# How many pixels of a colour a rectangle of the screenshot holds.
count() { convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque "$5" -fill white -opaque "$5" -format "%[fx:int(mean*w*h+0.5)]" info:; }
fail() { echo "$1"; cp "$work/shot.png" "$work/../program_window_failure.png" 2>/dev/null; cat "$work/program.log"; kill $pid 2>/dev/null; exit 1; }
# Waits (by time: a sanitizer build on a busy machine is slow) until a test on the screenshot holds.
wait_for() {
  local what="$1" deadline=$((SECONDS + $2)); shift 2
  while [ $SECONDS -lt $deadline ]; do
    kill -0 $pid 2>/dev/null || fail "the program ended while waiting for $what"
    if shot && "$@"; then return 0; fi
    sleep 0.2
  done
  fail "never saw $what"
}
# The start screen's yellow square beside its version, at (8, 10); the menu's stands at (19, 9).
start_screen() { [ "$(pixel 12 18)" = "255,255,0" ] && [ "$(pixel 28 12)" != "255,255,0" ]; }
menu() { [ "$(pixel 28 12)" = "255,255,0" ] && [ "$(pixel 12 18)" != "255,255,0" ]; }
# The difficulty screen's OK button face in the middle of the backdrop.
difficulty() { [ "$(pixel 450 660)" = "212,208,200" ]; }
wait_for "the start screen" 90 start_screen
echo "start screen up"
wait_for "the main menu" 90 menu
echo "main menu up"
# The title block's maroon line and the captions of the menu's buttons.
line=$(pixel 900 53)
blue=$(count 1 154 170 33 "rgb(0,0,255)")
red=$(count 4 541 170 33 "rgb(255,0,0)")
yellow=$(count 700 0 250 110 "rgb(255,255,0)")
echo "title line $line, DEATH MATCH blue pixels $blue, EXIT GAME red pixels $red, yellow title pixels $yellow"
[ "$line" = "128,0,0" ] && [ "$blue" -gt 50 ] && [ "$red" -gt 50 ] && [ "$yellow" -gt 200 ] || fail "the menu does not look right"
xdotool mousemove 86 170 click 1
wait_for "the difficulty screen" 30 difficulty
echo "difficulty screen up"
xdotool mousemove 512 655 click 1
sleep 1
# BACK TO MENU of the side selection, in the 800 x 600 window in the middle of the screen.
xdotool mousemove 616 660 click 1
wait_for "the menu again" 30 menu
echo "back in the menu"
xdotool mousemove 88 557 click 1
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "EXIT GAME did not end the program"
wait $pid
rc=$?
echo "program exit code $rc"
[ "$rc" = 0 ]
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$program" "$game" "$work"
