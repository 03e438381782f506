#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them: ours beside each peer, with the
# ratio table at the end. stb_image and Magick++ are needed here only, so they are
# installed here (Debian packages) together with what the build always needs.
# Arguments go to the benchmark program, e.g. --benchmark_filter=Decode/.
# BENCH_MIN_TIME (seconds per measurement, default 1) sets how long each one runs;
# TOLVEX_BENCH_PAIRS how many interleaved pairs of ours and the peer measure a case
# (default 5). The summary table goes to docs/performance.md (TOLVEX_BENCH_TABLE).
# TOLVEX_JOBS (see scripts/setup.sh) bounds the parallel build jobs.
set -euo pipefail

TOLVEX_EXTRA_PACKAGES="${TOLVEX_EXTRA_PACKAGES:-} libstb-dev libmagick++-dev"
export TOLVEX_EXTRA_PACKAGES
# shellcheck source=../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_packages

BENCH_BUILD_DIR="${BENCH_BUILD_DIR:-$TOLVEX_ROOT/build-bench}"
cmake -S "$TOLVEX_ROOT" -B "$BENCH_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOLVEX_BUILD_BENCH=ON -DTOLVEX_WERROR=OFF >/dev/null
cmake --build "$BENCH_BUILD_DIR" --parallel "$TOLVEX_JOBS" --target tolvex_bench

# The measuring time is given here rather than on each benchmark: a MinTime of its
# own would become part of the benchmark's name, which the ratio table pairs by.
cd "$BENCH_BUILD_DIR"
TOLVEX_BENCH_TABLE="${TOLVEX_BENCH_TABLE:-$TOLVEX_ROOT/docs/performance.md}" \
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
  ./bench/tolvex_bench --benchmark_min_time="${BENCH_MIN_TIME:-1}" "$@"
