#!/usr/bin/env bash
# The print sheet through a real CUPS scheduler of the scenario's own (see
# scripts/pdf-queues.sh) and file-backed PDF queues, by the program's own
# print path (morvalen_print_driver, built beside the program): with no
# printer nothing is printed and nothing shown; with a printer but no default
# the printer error reaches the error box and nothing is printed; on the
# default printer one A4 portrait page comes out, named " Aperçu avant
# impression", with the ten rows at their places; after the default printer
# changes, the next print goes to the new one; a queue that prints two copies
# or turns pages to landscape of its own accord gives the same one upright
# page; a printer without A4 prints on its own paper, the sheet laid out from
# the paper's top-left corner.
# Usage: print_cups.sh PATH_OF_MORVALEN
set -euo pipefail

program=$1
driver="$(dirname "$program")/morvalen_print_driver"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=support/needs.sh
source "$here/support/needs.sh"
# shellcheck source=../../scripts/pdf-queues.sh
source "$here/../../scripts/pdf-queues.sh"
needs cupsd lpadmin lpstat pdfinfo pdftotext

work=$(mktemp -d)
on_exit rm -rf "$work"
# The user's own default printer (lpoptions, environment) would hide the
# server's: the scenarios look at the server's alone.
export HOME=$work
unset PRINTER LPDEST

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

pdf_queues_start

# The program shows the date of the day it started on; a run that crosses
# midnight sees it dated either side.
day_before=$(date +%d/%m/%Y)
coproc DRIVER {
  exec env QT_QPA_PLATFORM=offscreen LC_ALL=fr_FR.UTF-8 "$driver" 2>"$work/driver.log"
}
driver_pid=$DRIVER_PID
stop_driver() { kill "$driver_pid" 2>/dev/null || true; }
on_exit stop_driver
exec {to_driver}>&"${DRIVER[1]}" {from_driver}<&"${DRIVER[0]}"

# request LINE: sends one request and gathers the answer lines before "done".
request() {
  echo "$1" >&"$to_driver"
  reply=()
  local line
  while read -r line <&"$from_driver"; do
    if [ "$line" = done ]; then
      return 0
    fi
    reply+=("$line")
  done
  echo "FAIL: the driver ended: $(cat "$work/driver.log")" >&2
  exit 1
}

# expect_text TEXT LEFT TOP WIDTH (millimetres): the words on the line at TOP
# within the column from LEFT to LEFT + WIDTH read TEXT, begin at LEFT and end
# inside the column, all within half a millimetre.
expect_text() {
  local seen
  seen=$(awk -v left="$2" -v top="$3" -v width="$4" '
    BEGIN { pt = 72 / 25.4; tol = 0.5 * pt; n = 0 }
    $2 >= top * pt - tol && $2 <= top * pt + tol && $1 >= left * pt - tol && $1 < (left + width) * pt {
      x[n] = $1; right[n] = $3; word[n] = $5; n++
    }
    END {
      for (i = 1; i < n; i++)
        for (j = i; j > 0 && x[j - 1] > x[j]; j--) {
          t = x[j]; x[j] = x[j - 1]; x[j - 1] = t
          t = right[j]; right[j] = right[j - 1]; right[j - 1] = t
          t = word[j]; word[j] = word[j - 1]; word[j - 1] = t
        }
      text = ""
      for (i = 0; i < n; i++) text = text (i ? " " : "") word[i]
      place = (n > 0 && x[0] <= left * pt + tol) ? "at-left" : "elsewhere"
      inside = (n > 0 && right[n - 1] <= (left + width) * pt + tol) ? "inside" : "outside"
      printf "%s|%s|%s", place, inside, text
    }' <<<"$words")
  if [ "$seen" != "at-left|inside|$1" ]; then
    fail "expected \"$1\" at ($2, $3) mm in a column $4 mm wide, found: $seen"
  fi
}

# check_sheet PDF PAPER: one page of PAPER as pdfinfo names it ("595 x 842
# pts (A4)"), upright, with the sheet laid out from its top-left corner.
check_sheet() {
  local pdf=$1 paper=$2 info title
  info=$(pdfinfo "$pdf")
  grep -Eq '^Pages: +1$' <<<"$info" || fail "not one page: $(grep Pages <<<"$info")"
  grep -Eq "^Page size: +$paper\$" <<<"$info" \
    || fail "not on $paper: $(grep 'Page size' <<<"$info")"
  grep -Eq '^Page rot: +0$' <<<"$info" || fail "the page is turned: $(grep 'Page rot' <<<"$info")"
  title=$(pdftotext -bbox "$pdf" - | sed -n 's:.*<title>\(.*\)</title>.*:\1:p')
  [ "$title" = " Aperçu avant impression" ] || fail "document name \"$title\""

  words=$(pdf_words "$pdf")
  local today=$day_before day_after
  day_after=$(date +%d/%m/%Y)
  if [ "$day_after" != "$day_before" ] && grep -q " $day_after\$" <<<"$words"; then
    today=$day_after
  fi
  local caption_left=62.92 caption_width=53.18 value_left=134.88 unit_left=156.05
  local person_width=53.18 measure_width=17.20 unit_width=19.31
  # top, caption, value, unit
  local rows=(
    "41.49|Nom|MARTIN|"
    "47.84|Prénom|Claire|"
    "54.19|Date de naissance|12/09/1974|"
    "60.54|Date de l' examen|$today|"
    "162.14|Taille|175|cm"
    "168.49|Poids idéal|65,84375|kg"
    "174.84|Poids actuel|63,55|kg"
    "181.19|Poids minimal|55,125|kg"
    "187.54|Poids maximal|76,5625|kg"
    "193.89|Poids différentiel|-2,29375|kg"
  )
  local row top caption value unit
  for row in "${rows[@]}"; do
    IFS='|' read -r top caption value unit <<<"$row"
    expect_text "$caption" "$caption_left" "$top" "$caption_width"
    if [ -n "$unit" ]; then
      expect_text "$value" "$value_left" "$top" "$measure_width"
      expect_text "$unit" "$unit_left" "$top" "$unit_width"
    else
      expect_text "$value" "$value_left" "$top" "$person_width"
    fi
  done
  local ideal current
  ideal=$(awk '$5 == "65,84375" { print $2 }' <<<"$words")
  current=$(awk '$5 == "63,55" { print $2 }' <<<"$words")
  awk -v a="$ideal" -v b="$current" 'BEGIN { exit !(a != "" && b != "" && a < b) }' \
    || fail "the ideal weight ($ideal pt) is not above the current weight ($current pt)"
}

# No printer installed: nothing printed, nothing shown.
request "print"
[ ${#reply[@]} -eq 0 ] || fail "with no printer the program showed: ${reply[*]}"

# A printer, but none is the default: the printer error in the error box.
pdf_queues_add first "$work/first.pdf"
request "print"
[ "${reply[*]}" = "shown MORVALEN ( Version 2.0 )|Aucune imprimante par défaut sélectionnée." ] \
  || fail "with no default printer the program showed: ${reply[*]:-nothing}"
[ -z "$(lpstat -W all -o first)" ] || fail "a job reached the queue with no default printer"
[ ! -e "$work/first.pdf" ] || fail "the queue wrote a file with no default printer"

a4='595(\.[0-9]+)? x 842(\.[0-9]+)? pts \(A4\)'

# print_on QUEUE PAPER: the next print, with QUEUE made the default, comes
# out of that queue on PAPER.
print_on() {
  local pdf=$work/$1.pdf
  pdf_queues_make_default "$1"
  request "print $pdf"
  [ "${reply[*]}" = written ] || fail "printing on $1: ${reply[*]:-nothing}"
  if [ -s "$pdf" ]; then
    check_sheet "$pdf" "$2"
  else
    fail "$1 wrote no page"
  fi
}

print_on first "$a4"

# A new default printer takes the next print. This one prints two copies of
# its own accord: the sheet still comes out once.
pdf_queues_add second "$work/second.pdf" -o copies-default=2
cp "$work/first.pdf" "$work/first-kept.pdf"
print_on second "$a4"
cmp -s "$work/first.pdf" "$work/first-kept.pdf" || fail "the former default printer printed again"

# A queue that turns pages to landscape by default: the sheet stays upright.
pdf_queues_add landscape "$work/landscape.pdf" -o orientation-requested-default=4
print_on landscape "$a4"

# A printer without A4 keeps its own paper, Letter, and the sheet starts at
# its top-left corner all the same.
sed -E '/^\*[A-Za-z]+ A4[./]/d' "$pdf_queues_model_file" >"$work/letter.ppd"
pdf_queues_add_ppd letter "$work/letter.pdf" "$work/letter.ppd"
print_on letter '612 x 792 pts \(letter\)'

[ "$failures" -eq 0 ] || exit 1
echo "print through CUPS: all checks passed"
