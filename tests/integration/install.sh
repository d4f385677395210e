#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icon where the
# freedesktop conventions expect them.
set -euo pipefail
program=$1
here="$(dirname "$0")"
source "$here/../../scripts/on-exit.sh"
source "$here/support/needs.sh"
needs desktop-file-validate identify
build=$(dirname "$(dirname "$program")")
prefix=$(mktemp -d)
on_exit rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/morvalen" ] || fail "no program in bin/"
entry="$prefix/share/applications/morvalen.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -q '^Exec=morvalen$' "$entry" || fail "the entry does not start the program"
grep -q '^Comment\[fr\]=' "$entry" || fail "no French comment"
icon="$prefix/share/icons/hicolor/32x32/apps/morvalen.png"
[ "$(identify -format '%wx%h' "$icon")" = "32x32" ] || fail "no 32x32 icon"
echo "install: passed"
