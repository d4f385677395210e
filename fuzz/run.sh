#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
#   fuzz/run.sh [SECONDS PER TARGET]   (60 by default)
# First the reproducers kept under fuzz/crashes/<target>/ are replayed, then
# every target fuzzes from its seeds in fuzz/corpus/<target>/ (the corpus it
# grows stays in build/fuzz). A crash, a hang (an input running over 5 s), a
# leak or a sanitizer report fails the script; the input that caused it is
# left in build/fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz
targets=(texttointeger texttonumber numberroundtrip datemask)

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build"

failed=()
for target in "${targets[@]}"; do
  reproducers=(fuzz/crashes/"$target"/*)
  [ -e "${reproducers[0]}" ] || continue
  if ! "$build/fuzz_$target" "${reproducers[@]}" >"$build/replay_$target.log" 2>&1; then
    echo "$target: a kept reproducer still fails (see $build/replay_$target.log)"
    failed+=("$target")
  fi
done

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=5 -max_len=4096 \
    -artifact_prefix="$build/artifacts/$target/" \
    "$build/corpus/$target" "fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -E '^Done [0-9]+ runs' "$build/$target.log" || echo done)"
  else
    echo "$target: FAILED"
    sed -n '/check failed\|runtime error\|ERROR: /,+2p' "$build/$target.log" | grep -v '^ *#' |
      head -6 | sed 's/^/    /'
    echo "    input kept in $build/artifacts/$target/, log in $build/$target.log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: $(printf '%s\n' "${failed[@]}" | sort -u | tr '\n' ' ')"
  exit 1
fi
echo "fuzzing passed"
