#!/usr/bin/env bash
# The real program as a Wayland client where there is no XWayland: on a
# headless weston of its own (no X server anywhere, DISPLAY unset), its main
# window comes up. The compositor's own scene graph shows it: a top-level
# view of the program's process, with the application title and the
# window's borderless size. Everything the scenario made goes at its end.
set -euo pipefail
program=$1
here="$(dirname "$0")"
source "$here/../../scripts/on-exit.sh"
source "$here/support/needs.sh"
needs weston weston-debug
title='MORVALEN ( Version 2.0 )'

fail() { echo "FAIL: $*" >&2; exit 1; }
stop() { kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
on_exit rm -rf "$runtime"
socket=morvalen-$$

# The environment of a Wayland desktop without XWayland; env runs each
# command in its own process, so that $! is that command's.
session=(env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime")

# --debug lets weston-debug read the scene graph.
"${session[@]}" weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
  --debug --log="$runtime/weston.log" >/dev/null 2>&1 &
weston=$!
on_exit stop "$weston"
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston" 2>/dev/null || fail "weston ended: $(cat "$runtime/weston.log")"
  sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston opened no socket"

"${session[@]}" WAYLAND_DISPLAY="$socket" LC_ALL=fr_FR.UTF-8 "$program" \
  >"$runtime/program.out" 2>"$runtime/program.err" &
morvalen=$!
on_exit stop "$morvalen"

# Weston shows a top-level surface only once it is mapped: its first buffer
# committed after the compositor configured it.
view=
for _ in $(seq 100); do
  kill -0 "$morvalen" 2>/dev/null || fail "the program ended: $(cat "$runtime/program.err")"
  scene=$("${session[@]}" WAYLAND_DISPLAY="$socket" weston-debug scene-graph 2>/dev/null || true)
  view=$(grep -A1 -F "role xdg_toplevel, PID $morvalen," <<<"$scene" || true)
  [ -n "$view" ] && break
  sleep 0.1
done
[ -n "$view" ] || fail "no window of the program in the compositor's scene: $scene"

grep -qF "top-level window '$title'" <<<"$view" || fail "window not titled '$title': $view"
read -r x1 y1 x2 y2 < <(sed -n 's/.*position: (\(-\?[0-9]*\), \(-\?[0-9]*\)) -> (\(-\?[0-9]*\), \(-\?[0-9]*\)).*/\1 \2 \3 \4/p' <<<"$view")
[ -n "${y2:-}" ] || fail "no position in the scene: $view"
[ $((x2 - x1)) -eq 639 ] && [ $((y2 - y1)) -eq 478 ] || fail "window of $((x2 - x1))x$((y2 - y1))"

# It stays up, and said nothing on the way.
sleep 0.5
kill -0 "$morvalen" 2>/dev/null || fail "the program ended: $(cat "$runtime/program.err")"
[ ! -s "$runtime/program.err" ] || fail "the program wrote: $(cat "$runtime/program.err")"
echo "PASS: the main window came up on Wayland without XWayland"
