#!/usr/bin/env bash
# Builds the benchmarks and runs them under a private X server:
#   bench/run.sh [START-UP RUNS]
# The start-up is measured against a typical small Qt form program (the
# figure with a goal) and a bare Qt window, as whole processes ended after
# their first complete paint; then, where valgrind is installed, the same
# start-ups counted in instructions by callgrind, the steady figure beside
# the times, which a busy machine blurs.
# Xvfb rather than Qt's offscreen platform: the start-up then pays for what
# it pays for on a desktop (the X connection, the window's mapping and
# activation, handing the painted pixels to the server).
# Figures with a goal are ratios against a baseline measured in the same
# run; the long-name figures are times per operation, for information.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
runs=${1:-20}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALEN_BENCH=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" --target startup_morvalen startup_typicalform startup_bare bench_startup bench_calculer bench_longname

source tests/integration/support/xsession.sh
start_xserver
# A session's own runtime directory, as a desktop gives one.
runtime=$(mktemp -d)
on_exit rm -rf "$runtime"
session() { env LC_ALL=fr_FR.UTF-8 XDG_RUNTIME_DIR="$runtime" "$@"; }

bin=$build/bench
echo "Xvfb ${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24 without a window manager, LC_ALL=fr_FR.UTF-8"
session "$bin/bench_startup" "$runs" "$bin/startup_morvalen" "$bin/startup_typicalform" "$bin/startup_bare"
if command -v valgrind >/dev/null; then
  session bench/instructions.sh "$bin/startup_morvalen" "$bin/startup_typicalform" "$bin/startup_bare"
else
  echo "valgrind is not installed: no instruction counts (apt-get install valgrind)"
fi
session "$bin/bench_calculer"
session "$bin/bench_longname"
