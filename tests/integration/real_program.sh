#!/usr/bin/env bash
# The real program under an X server without a window manager, driven from
# outside as a person would: its window, its first results, the quit question.
set -euo pipefail
program=$1
source "$(dirname "$0")/support/xsession.sh"
needs xprop
start_xserver
shot=$(mktemp --suffix=.png)
on_exit rm -f "$shot"

start_program "$program" LC_ALL=fr_FR.UTF-8
main=$(wait_window "$MAIN_TITLE")

# Centred on the screen, at its borderless size.
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -eq 639 ] && [ "$HEIGHT" -eq 478 ] || fail "size ${WIDTH}x${HEIGHT}"
[ "$X" -eq $(((SCREEN_WIDTH - WIDTH) / 2)) ] && [ "$Y" -eq $(((SCREEN_HEIGHT - HEIGHT) / 2)) ] \
  || fail "placed at $X,$Y"

# Clipped at its corners: the bare screen shows there, the window inside.
screenshot "$shot"
[ "$(pixel_at "$shot" $((X + 2)) $((Y + 2)))" = "srgb(0,0,0)" ] || fail "upper-left corner not cut"
[ "$(pixel_at "$shot" $((X + WIDTH - 3)) $((Y + HEIGHT - 3)))" = "srgb(0,0,0)" ] || fail "lower-right corner not cut"
[ "$(pixel_at "$shot" $((X + 320)) $((Y + 3)))" != "srgb(0,0,0)" ] || fail "the top edge is cut"

# The first activation computed the preset person: "Copier" shows it.
click_at "$main" 414 108
answer_confirmation Return
summary=$(timeout 10 xclip -o -selection clipboard)
grep -q "^Poids idéal : 65,84375 kg" <<<"$summary" || fail "summary at start-up: $summary"

# "A propos" shows the about box centred; a right click closes it and the
# main window has the focus again.
click_at "$main" 525 108
box=$(wait_window '^ A propos$')
# Transient for the main window, so that a task bar lists the program once.
transient=$(xprop -id "$box" WM_TRANSIENT_FOR)
[ "$transient" = "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")" ] \
  || fail "about box: $transient"
eval "$(xdotool getwindowgeometry --shell --prefix BOX_ "$box")"
[ "$BOX_X" -eq $(((SCREEN_WIDTH - 402) / 2)) ] && [ "$BOX_Y" -eq $(((SCREEN_HEIGHT - 236) / 2)) ] \
  || fail "about box placed at $BOX_X,$BOX_Y"
click_at "$box" 200 120 3
wait_window_gone '^ A propos$'
expect_running
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the focus did not come back to the main window"

# A right click anywhere asks the quit question; Escape keeps the program.
click_at "$main" 40 160 3
answer_confirmation Escape
expect_running

# A right click on a field leaves the keyboard focus on the chart: what is
# typed after the question goes into no field.
click_at "$main" 200 185 3
answer_confirmation Escape
xdotool type z
click_at "$main" 359 108                        # "Calculer"
click_at "$main" 414 108                        # "Copier"
answer_confirmation Return
summary=$(timeout 10 xclip -o -selection clipboard)
grep -q $'^Prénom : Claire\r$' <<<"$summary" || fail "typed into the field after a right click: $summary"

# "&Oui" ends it with exit code 0.
click_at "$main" 450 300 3
answer_confirmation Return
expect_exit 0

# The "Quitter" picture asks the same question.
start_program "$program" LC_ALL=fr_FR.UTF-8
main=$(wait_window "$MAIN_TITLE")
click_at "$main" 580 108
answer_confirmation Return
expect_exit 0
echo "real program: passed"
