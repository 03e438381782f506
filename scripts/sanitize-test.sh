#!/usr/bin/env bash
# Builds the whole tree once more with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer into build-asan/ (SANITIZE_BUILD_DIR), and runs every test suite
# through CTest in it. Any finding ends the program that made it, so its test fails.
# Leak reports are filtered only by scripts/lsan.supp, which names what lies outside the
# project (see the comments there).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages

SANITIZE_BUILD_DIR="${SANITIZE_BUILD_DIR:-$TOLVEX_ROOT/build-asan}"

# Set before the build too: the build lists each test executable's tests by running it.
# Allocation stacks are unwound in full (fast_unwind_on_malloc=0): the system libraries
# are built without frame pointers, so the fast unwinder stops inside them, and both the
# suppressions and a reader of a report need the frames that called them.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_odr_violation=2"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$TOLVEX_ROOT/scripts/lsan.supp:print_suppressions=0"

# Warnings stay warnings here: the first build (gcc) makes them errors, and this one is
# about what the programs do when they run.
CC=clang CXX=clang++ configure_and_build "$SANITIZE_BUILD_DIR" \
  -DTOLVEX_SANITIZE=ON -DTOLVEX_WERROR=OFF -DTOLVEX_BUILD_BENCH=OFF -DTOLVEX_BUILD_FUZZ=OFF
cd "$SANITIZE_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$TOLVEX_JOBS" --timeout 900
