#!/usr/bin/env bash
# Takes a screenshot of the real program's main window under a private X
# server: tools/screenshot.sh BINARY OUTPUT.png [LC_ALL value]
set -euo pipefail
program=$1 output=$2 locale=${3:-fr_FR.UTF-8}
source "$(dirname "$0")/../tests/integration/support/xsession.sh"
start_xserver
start_program "$program" LC_ALL="$locale"
main=$(wait_window "$MAIN_TITLE")
sleep 1   # let the first paint settle; this is a picture, not a test
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "$output"
