#!/usr/bin/env bash
# Takes a picture of the window with the sample blade loaded, on a virtual
# display: docs/window.png (or the file given). Needs xvfb and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
build=${STREVO_BUILD_DIR:-build}
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" samples/blade.txt &
  pid=$!
  sleep "${STREVO_SCREENSHOT_DELAY:-3}"
  import -window root -crop 975x608+197+113 "$2"
  kill "$pid"
' bash "$build/strevo" "$out"
echo "wrote $out"
