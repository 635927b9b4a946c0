#!/usr/bin/env bash
# Fails when a layer includes what it must not: SDL outside src/platform/, and
# platform or screens headers from state or rules (state does not include rules either), any
# layer of the game from common, and a screen from the map drawing.
set -u
root="$1"
cd "$root" || exit 2
status=0
report() { echo "$1"; echo "$2" | sed 's/^/  /'; status=1; }

hits=$(grep -rnE '^\s*#\s*include\s*[<"](SDL2/)?SDL' src tools tests --include='*.h' --include='*.hpp' --include='*.cpp' \
  | grep -v '^src/platform/' | grep -v '^tests/check_includes.sh')
[ -n "$hits" ] && report "SDL is included outside src/platform/:" "$hits"

hits=$(grep -rnE '^\s*#\s*include\s*"(platform|screens)/' src/state src/rules)
[ -n "$hits" ] && report "state or rules include platform or screens:" "$hits"

hits=$(grep -rnE '^\s*#\s*include\s*"rules/' src/state)
[ -n "$hits" ] && report "state includes rules (use the state hooks instead):" "$hits"

hits=$(grep -rnE '^\s*#\s*include\s*"(state|rules|platform|screens)/' src/common)
[ -n "$hits" ] && report "common includes the game's layers (it serves them all):" "$hits"

hits=$(grep -rnE '^\s*#\s*include\s*[<"](SDL2/)?SDL|jpeglib|fontconfig|png\.h' src/platform --include='*.h')
[ -n "$hits" ] && report "a platform header shows SDL or a library header:" "$hits"

hits=$(grep -rnE '^\s*#\s*include\s*"screens/' src/screens/map | grep -vE '"screens/map/')
[ -n "$hits" ] && report "the map drawing includes a screen (screens use the map, not the other way):" "$hits"

[ $status -eq 0 ] && echo "include boundaries hold"
exit $status
