#!/usr/bin/env bash
# The canvas of this tree against the canvas of an earlier revision, in one run: the
# earlier revision is checked out beside the tree, given this tree's canvas benchmarks
# (the canvas's interface has kept its shape), built in Release mode, and both programs
# run the canvas cases in turn, ROUNDS times (default 7). For each case the table gives
# both medians and the median and spread of the rounds' time ratios, this tree / before.
# Usage: bench/canvas_before_after.sh REVISION [ROUNDS]
set -euo pipefail

revision="${1:?usage: bench/canvas_before_after.sh REVISION [ROUNDS]}"
rounds="${2:-7}"
# shellcheck source=../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
install_packages

work="$(mktemp -d)"
trap 'git -C "$TOLVEX_ROOT" worktree remove --force "$work/before" 2>/dev/null || true; rm -rf "$work"' EXIT
git -C "$TOLVEX_ROOT" worktree add --detach "$work/before" "$revision" >/dev/null

# The earlier tree keeps its own benchmark main and reporter, with only the canvas cases.
find "$work/before/bench" -name '*_bench.cpp' -delete
find "$work/before/bench/peers" -name '*.cpp' ! -name memory.cpp -delete
cp "$TOLVEX_ROOT/bench/canvas_bench.cpp" "$TOLVEX_ROOT/bench/CanvasWork.h" "$work/before/bench/"
cp "$TOLVEX_ROOT/bench/peers/qpainter_canvas.cpp" "$work/before/bench/peers/"

build() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVEX_BUILD_BENCH=ON \
    -DTOLVEX_WERROR=OFF >/dev/null
  cmake --build "$2" --parallel "$TOLVEX_JOBS" --target tolvex_bench >/dev/null
}
build "$work/before" "$work/build-before"
BENCH_BUILD_DIR="${BENCH_BUILD_DIR:-$TOLVEX_ROOT/build-bench}"
build "$TOLVEX_ROOT" "$BENCH_BUILD_DIR"

QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" TOLVEX_BENCH_PAIRS=1 \
TOLVEX_BENCH_TABLE="$work/table.md" \
  python3 "$TOLVEX_ROOT/bench/compare/interleave.py" "$rounds" \
    "$work/build-before/bench/tolvex_bench" "$BENCH_BUILD_DIR/bench/tolvex_bench"
