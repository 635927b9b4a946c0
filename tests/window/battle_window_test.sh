#!/usr/bin/env bash
# The window test of the battle screen: a shipped death match in a real SDL window under Xvfb. A left
# click on the first own unit and a right click on a cell it can reach (xdotool) must move it: the
# screenshot changes at the old and at the new cell. Then Alt+F4 and the GAME OVER box end the program
# cleanly.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
[ -n "${BATTLE_WINDOW_TRACE:-}" ] && set -x
program="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
[ -n "${BATTLE_WINDOW_TRACE:-}" ] && set -x
program="$1"; work="$2"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
"$program" "$work/places.txt" >"$work/battle.log" 2>&1 &
pid=$!
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# The cell's middle row of pixels, as one string: a moving ship changes it.
cellrow() { convert "$1" -crop "30x1+$(($2 - 15))+$3" -depth 8 txt:- | tail -n +2 | awk '{print $3}' | tr '\n' ' '; }
shown=""
deadline=$((SECONDS + 120))
while [ $SECONDS -lt $deadline ]; do
  if [ -s "$work/places.txt" ] && import -window root "$work/before.png" 2>/dev/null &&
     [ "$(pixel "$work/before.png" 963 300)" = "0,0,0" ]; then
    shown=yes; break
  fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
[ -n "$shown" ] || { echo "the battle window never showed"; cat "$work/battle.log"; kill $pid 2>/dev/null; exit 1; }
read -r ux uy tx ty <"$work/places.txt"
[ "$tx" != 0 ] || { echo "no reachable cell in view"; kill $pid; exit 1; }
sleep 1
import -window root "$work/before.png"
old_before=$(cellrow "$work/before.png" "$ux" "$uy")
new_before=$(cellrow "$work/before.png" "$tx" "$ty")
xdotool mousemove "$ux" "$uy" click 1
sleep 0.5
xdotool mousemove "$tx" "$ty" click 3
changed=""
for _ in $(seq 1 60); do
  sleep 0.25
  import -window root "$work/after.png" 2>/dev/null || continue
  if [ "$(cellrow "$work/after.png" "$ux" "$uy")" != "$old_before" ] &&
     [ "$(cellrow "$work/after.png" "$tx" "$ty")" != "$new_before" ]; then
    changed=yes; break
  fi
done
# Alt+F4 (without a window manager the key reaches the game, which takes it the way it takes the
# close button), then Return on the GAME OVER box.
# The move may still be finishing (its scan, its pauses): keys wait in their order, and Return is
# pressed again until the box has taken it.
sleep 2
xdotool key alt+F4
# A loaded machine under the sanitizers can take long over the last move and the box: up to two minutes.
for i in $(seq 1 120); do
  sleep 1
  kill -0 $pid 2>/dev/null || break
  xdotool key Return
  # A key can be lost while a loaded machine starts the window's work; ask again now and then.
  [ $((i % 10)) = 0 ] && xdotool mousemove 400 400 key alt+F4
done
if kill -0 $pid 2>/dev/null; then
  echo "the program did not end; its screen is in ${BATTLE_WINDOW_SHOTS:-the work folder}"
  import -window root "$work/stuck.png" 2>/dev/null
  [ -n "${BATTLE_WINDOW_SHOTS:-}" ] && cp "$work"/*.png "$BATTLE_WINDOW_SHOTS/" 2>/dev/null
  kill -9 $pid 2>/dev/null
fi
wait $pid
rc=$?
echo "unit at $ux,$uy, target $tx,$ty; screenshot changed at both cells: ${changed:-no}; exit code $rc"
cat "$work/battle.log"
[ -n "$changed" ] && [ "$rc" = 0 ] && grep -q "game over 1" "$work/battle.log"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$program" "$work"
