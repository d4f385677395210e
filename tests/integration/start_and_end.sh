#!/usr/bin/env bash
# The way into the real program and out of it, from outside: Qt's own
# command-line options change nothing, a missing display is said in one
# line, and the window system's close request to the main window (what a
# task bar's "Close" sends) or the end of the session (SIGTERM, SIGHUP) ends
# an open question as a no, closes an open about box or error box, and ends
# the program with exit code 0.
set -euo pipefail
program=$1
close_request="$(dirname "$program")/morvalen_close_request"
source "$(dirname "$0")/support/xsession.sh"
start_xserver
log=$(mktemp)
on_exit rm -f "$log"
PROGRAM_LOG=$log

QUIT_QUESTION='^Confirmation$'
ABOUT_BOX='^ A propos$'

# The error box has the application's title, as the main window has: the
# visible window of that name that is not the main one.
wait_error_box() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$MAIN_TITLE" 2>/dev/null); do
      [ "$id" != "$main" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no error box"
}

# Each way of opening a dialog; each waits until the dialog is up.
open_quit_question() { click_at "$main" 450 300 3; wait_window "$QUIT_QUESTION" >/dev/null; }
open_copy_question() { click_at "$main" 414 108; wait_window "$QUIT_QUESTION" >/dev/null; }
open_about_box() { click_at "$main" 525 108; wait_window "$ABOUT_BOX" >/dev/null; }
open_date_error_box() {
  click_at "$main" 200 160                      # "Nom", then Tab Tab to the date of birth
  xdotool key Tab Tab 1 Tab                     # "1_/__/____" fails the check
  wait_error_box >/dev/null
}

# A text on the clipboard that the program must leave there: had it copied
# its summary, the clipboard would be gone with the program.
keep_on_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
}
expect_clipboard() {
  local now
  now=$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$now" = "$1" ] || fail "clipboard holds '$now'"
}

start() {
  start_program "$program" LC_ALL=fr_FR.UTF-8
  main=$(wait_window "$MAIN_TITLE")
}

# The close request to the main window while each dialog is open.
for dialog in quit_question copy_question about_box date_error_box; do
  keep_on_clipboard "avant $dialog"
  start
  "open_$dialog"
  "$close_request" "$main"
  expect_exit 0
  expect_clipboard "avant $dialog"
done

# The end of the session, with a question open and with none.
for signal in TERM HUP; do
  keep_on_clipboard "avant $signal"
  start
  open_copy_question
  kill -s "$signal" "$PROGRAM_PID"
  expect_exit 0
  expect_clipboard "avant $signal"
  start
  kill -s "$signal" "$PROGRAM_PID"
  expect_exit 0
done

# Qt's options are no options of the program's: the title, the size, the
# look and the platform stay.
sheet=$(mktemp --suffix=.qss)
on_exit rm -f "$sheet"
echo '* { background-color: rgb(255, 0, 0); }' >"$sheet"
"$program" -qwindowtitle Autre -qwindowgeometry 200x100+0+0 -stylesheet "$sheet" -platform offscreen \
  >"$log" 2>&1 &
PROGRAM_PID=$!
main=$(wait_window "$MAIN_TITLE")
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -eq 639 ] && [ "$HEIGHT" -eq 478 ] || fail "size ${WIDTH}x${HEIGHT} with -qwindowgeometry"
[ "$X" -eq $(((SCREEN_WIDTH - WIDTH) / 2)) ] || fail "placed at $X,$Y with -qwindowgeometry"
shot=$(mktemp --suffix=.png)
on_exit rm -f "$shot"
screenshot "$shot"
[ "$(pixel_at "$shot" $((X + 636)) $((Y + 240)))" = "srgb(255,255,255)" ] || fail "-stylesheet changed the look"
"$close_request" "$main"
expect_exit 0

# No display to open: one line that says so, and exit code 1. For Wayland
# the X server stays named: the platform that the environment chooses is
# the one tried. The session's runtime folder is there, as in any session,
# but holds no Wayland display.
runtime=$(mktemp -d)
on_exit rm -rf "$runtime"
no_display() {
  local code=0
  env "$@" WAYLAND_DISPLAY=wayland-morvalen XDG_RUNTIME_DIR="$runtime" "$program" >"$log" 2>&1 || code=$?
  [ "$code" -eq 1 ] || fail "exit code $code without a display ($*)"
  [ "$(cat "$log")" = "morvalen : aucun affichage n'a pu être ouvert." ] \
    || fail "without a display ($*): $(cat "$log")"
}
no_display -u DISPLAY QT_QPA_PLATFORM=xcb
no_display QT_QPA_PLATFORM=wayland
echo "start and end: passed"
