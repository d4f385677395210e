#!/usr/bin/env bash
# Instructions to the first complete paint, counted by callgrind (its "Ir"
# total), of the program against each baseline:
#   bench/instructions.sh PROGRAM BASELINE...
# Unlike the times, the count hardly moves from run to run or machine to
# machine; run it under the same X server and locale as the timed start-ups.
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

instructions() {
  local file
  file="$out/$(basename "$1").callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$file" "$1" >/dev/null 2>&1 \
    || { echo "bench/instructions.sh: $1 did not end normally under callgrind" >&2; exit 2; }
  awk '/^totals:/ {print $2}' "$file"
}

program=$1
shift
measured=$(instructions "$program")
echo "Instructions to the first complete paint (callgrind, Ir):"
for baseline in "$@"; do
  counted=$(instructions "$baseline")
  awk -v a="$measured" -v b="$counted" -v name="$(basename "$baseline")" \
    'BEGIN { printf "  against %-22s %7.1f M against %7.1f M   ratio %6.3f\n", name, a / 1e6, b / 1e6, a / b }'
done
