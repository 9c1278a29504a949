#!/usr/bin/env bash
# Takes a picture of the window with the sample blade loaded, on a virtual
# display: docs/window.png, or the file given. Needs xvfb (installed by the
# set-up) and ImageMagick's `import`. The virtual display has no window
# manager, so the picture shows the window without its title bar.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
build=${STREVO_BUILD_DIR:-build}
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" samples/blade.txt &
  pid=$!
  sleep "${STREVO_SCREENSHOT_DELAY:-3}"
  id=$(xwininfo -root -tree | awk "/\"Strevo - /{print \$1; exit}")
  geometry=$(xwininfo -id "$id" | awk "
    /Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4}
    /Width:/{w=\$2} /Height:/{h=\$2} END{print w \"x\" h \"+\" x \"+\" y}")
  import -window root -crop "$geometry" "$2"
  kill "$pid"
' bash "$build/strevo" "$out"
echo "wrote $out"
