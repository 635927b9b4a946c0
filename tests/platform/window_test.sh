#!/usr/bin/env bash
# The window test: the gallery in a real SDL window under Xvfb; a click on "Press me" through
# xdotool must turn the indicator square from red to green on the screenshot. It runs on a
# 1024 x 768 display and again on an 800 x 600 one, where the logical screen is scaled down to
# fit and the click must still land on the button.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
gallery="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps --check installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
gallery="$1"; work="$2"; width="$3"
# Logical coordinates to the display's: the window fills the display, scaled by width / 1024.
at() { awk -v w="$width" -v v="$1" 'BEGIN { printf "%d", v * w / 1024 }'; }
# The system's graphics libraries keep memory to the end; only our code is checked for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=dummy
"$gallery" >"$work/gallery.log" 2>&1 &
pid=$!
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Wait for the window to show the form (the silver ground at a corner of the screen). A sanitizer
# build on a busy machine can take a while to open its window, so the wait is by time, not by tries.
shown=""
deadline=$((SECONDS + 90))
while [ $SECONDS -lt $deadline ]; do
  if import -window root "$work/before.png" 2>/dev/null && [ "$(pixel "$work/before.png" "$(at 1000)" "$(at 700)")" = "192,192,192" ]; then
    shown=yes; break
  fi
  sleep 0.1
done
[ -n "$shown" ] || { echo "the gallery window never showed"; cat "$work/gallery.log"; kill $pid 2>/dev/null; exit 1; }
before=$(pixel "$work/before.png" "$(at 190)" "$(at 90)")
xdotool mousemove "$(at 80)" "$(at 75)" click 1
after=""
for _ in $(seq 1 50); do
  sleep 0.1
  import -window root "$work/after.png" 2>/dev/null || continue
  after=$(pixel "$work/after.png" "$(at 190)" "$(at 90)")
  [ "$after" = "0,255,0" ] && break
done
xdotool key Escape
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null
wait $pid
rc=$?
echo "display width $width: indicator before the click: $before, after: $after; gallery exit code $rc"
cat "$work/gallery.log"
[ "$before" = "255,0,0" ] && [ "$after" = "0,255,0" ] && [ "$rc" = 0 ] && grep -q "presses: 1" "$work/gallery.log"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$gallery" "$work" 1024 || exit 1
xvfb-run -a -s "-screen 0 800x600x24" "$work/inner.sh" "$gallery" "$work" 800
