#!/usr/bin/env bash
# Prints the preset person's sheet through a PDF queue on a CUPS scheduler of
# the script's own (scripts/pdf-queues.sh), by the program's own print path,
# and turns the page into a PNG to look at. The machine's print server is
# left alone; no root needed.
# Usage: tools/print_preview.sh [OUTPUT.png [DOTS_PER_INCH]]
# (build first: cmake --build --preset default)
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output=$(realpath -m "${1:-print-preview.png}")
resolution=${2:-100}
driver=$top/build/default/src/morvalen_print_driver
# shellcheck source=../scripts/pdf-queues.sh
source "$top/scripts/pdf-queues.sh"

work=$(mktemp -d)
on_exit rm -rf "$work"

pdf_queues_start
pdf_queues_add preview "$work/sheet.pdf"
pdf_queues_make_default preview
reply=$(echo "print $work/sheet.pdf" \
  | HOME=$work env -u PRINTER -u LPDEST QT_QPA_PLATFORM=offscreen LC_ALL=fr_FR.UTF-8 "$driver" 2>/dev/null)
grep -qx written <<<"$reply" || { echo "The queue printed nothing: $reply" >&2; exit 1; }
pdftoppm -r "$resolution" -png -singlefile "$work/sheet.pdf" "${output%.png}"
echo "$output"
