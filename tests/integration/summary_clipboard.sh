#!/usr/bin/env bash
# The real program computes typed people and "Copier" puts the ten-line
# summary on the clipboard exactly, under a comma and a point as decimal
# separator.
set -euo pipefail
program=$1
source "$(dirname "$0")/support/xsession.sh"
start_xserver
actual=$(mktemp) expected=$(mktemp)
on_exit rm -f "$actual" "$expected"

# height weight ideal minimal maximal difference, with a comma.
examples=(
  "175 63,55 65,84375 55,125 76,5625 -2,29375"
  "180 72,9 69,66 58,32 81 3,24000000000001"
  "160 50 55,04 46,08 64 -5,04"
  "1 0,0021 0,00215 0,0018 0,0025 -5,00000000000001E-5"
)

# write_expected DATE: the summary of the example at hand, examined on DATE.
write_expected() {
  printf '%s\r\n' "Nom : MARTIN" "Prénom : Claire" "Date de naissance : 12/09/1974" \
    "Date de l' examen : $1" "Taille : $height cm" "Poids actuel : $weight kg" \
    "Poids idéal : $ideal kg" "Poids minimal : $minimal kg" "Poids maximal : $maximal kg" >"$expected"
  printf '%s' "Poids différentiel : $difference kg" >>"$expected"
}

check_locale() {
  local locale=$1 separator=$2
  # The program dates the examination on the day it starts: a run that
  # crosses midnight sees it dated either side.
  local day_before
  day_before=$(date +%d/%m/%Y)
  start_program "$program" LC_ALL="$locale"
  local main
  main=$(wait_window "$MAIN_TITLE")
  for example in "${examples[@]}"; do
    read -r height weight ideal minimal maximal difference <<<"${example//,/$separator}"
    type_into "$main" 200 260 "$height"
    type_into "$main" 200 284 "$weight"
    click_at "$main" 359 108                    # "Calculer"
    click_at "$main" 414 108                    # "Copier"
    answer_confirmation Return
    timeout 10 xclip -o -selection clipboard >"$actual"
    write_expected "$day_before"
    if ! cmp -s "$actual" "$expected"; then
      write_expected "$(date +%d/%m/%Y)"
    fi
    cmp -s "$actual" "$expected" || {
      diff <(cat -A "$expected") <(cat -A "$actual") >&2 || true
      fail "summary for $height cm and $weight kg under $locale"
    }
  done
  click_at "$main" 580 108                      # "Quitter"
  answer_confirmation Return
  expect_exit 0
}

check_locale fr_FR.UTF-8 ,
check_locale en_GB.UTF-8 .
echo "summary and clipboard: passed"
