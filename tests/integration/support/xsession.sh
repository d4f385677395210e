# Helpers for driving the real program under a private X server with xdotool.
# Sourced by the integration scenarios and by tools/screenshot.sh.

here_xsession="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=../../../scripts/on-exit.sh
source "$here_xsession/../../../scripts/on-exit.sh"
# shellcheck source=needs.sh
source "$here_xsession/needs.sh"

SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
MAIN_TITLE='^MORVALEN \( Version 2\.0 \)$'

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY; it and the program are
# stopped at exit.
start_xserver() {
  needs Xvfb xdotool xclip import convert
  local fd_file
  fd_file=$(mktemp)
  on_exit rm -f "$fd_file"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  on_exit stop_session
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
}

# The program, then the X server, which takes its socket and lock file away
# as it ends.
stop_session() {
  local pid
  for pid in "${PROGRAM_PID:-}" "${XVFB_PID:-}"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  return 0
}

# start_program BINARY [ENV=VALUE...]: starts the program in the background.
start_program() {
  local binary=$1
  shift
  env "$@" "$binary" >"${PROGRAM_LOG:-/dev/null}" 2>&1 &
  PROGRAM_PID=$!
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  local expected=$1 code=0
  for _ in $(seq 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program is still running"
  wait "$PROGRAM_PID" || code=$?
  PROGRAM_PID=
  [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
}

expect_running() {
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program has ended"
}

# wait_window REGEX: prints the id of the visible window whose name matches.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named $1"
}

wait_window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window named $1 stays open"
}

# Window position as "X Y".
window_origin() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# click_at WINDOW X Y [BUTTON]: a click at client coordinates of the window.
click_at() {
  local origin
  read -r -a origin <<<"$(window_origin "$1")"
  xdotool mousemove "$((origin[0] + $2))" "$((origin[1] + $3))" click "${4:-1}"
}

# pixel_at FILE X Y: the colour of a screenshot's pixel as "srgb(r,g,b)".
pixel_at() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

screenshot() {
  import -window root "$1"
}

# answer_confirmation KEY: waits for the question and answers it with a key.
answer_confirmation() {
  wait_window '^Confirmation$' >/dev/null
  xdotool key "$1"
  wait_window_gone '^Confirmation$'
}

# type_into WINDOW X Y TEXT: clicks into a field, empties it with Backspace
# (which every key filter lets through) and types the text.
type_into() {
  click_at "$1" "$2" "$3"
  xdotool key End
  for _ in $(seq 12); do xdotool key BackSpace; done
  xdotool type --delay 20 "$4"
}
