#!/usr/bin/env bash
# Builds one fuzz target with clang and runs it for a while:
#   fuzz/run.sh NAME [SECONDS] [extra libFuzzer options]
# NAME is a fuzz/NAME_fuzz.cpp (pcx, tga ...). The run grows a working corpus in the
# build directory, seeded from fuzz/corpus/NAME; crashes land in its artifacts folder.
# FUZZ_BUILD_DIR picks the build directory (build-fuzz), FUZZ_JOBS the parallel workers.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NAME="${1:?usage: fuzz/run.sh NAME [SECONDS] [libFuzzer options]}"
SECONDS_TO_RUN="${2:-60}"
shift $(( $# >= 2 ? 2 : 1 ))
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"

if [ ! -f "$ROOT/fuzz/${NAME}_fuzz.cpp" ]; then
  echo "No fuzz target fuzz/${NAME}_fuzz.cpp" >&2
  exit 2
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVEX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" --target "${NAME}_fuzz"

CORPUS="$BUILD/fuzz-corpus/$NAME"
ARTIFACTS="$BUILD/fuzz-artifacts/$NAME"
mkdir -p "$CORPUS" "$ARTIFACTS"
SEEDS=()
[ -d "$ROOT/fuzz/corpus/$NAME" ] && SEEDS+=("$ROOT/fuzz/corpus/$NAME")
[ -d "$ROOT/fuzz/regressions/$NAME" ] && SEEDS+=("$ROOT/fuzz/regressions/$NAME")

# Font set-up of the system libraries keeps memory to the end of the process.
SUPPRESSIONS="$BUILD/fuzz-lsan.supp"
printf 'leak:libfontconfig\nleak:libfreetype\n' >"$SUPPRESSIONS"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$SUPPRESSIONS}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$BUILD/fuzz/${NAME}_fuzz" "$CORPUS" "${SEEDS[@]}" \
  -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=20 \
  -artifact_prefix="$ARTIFACTS/" -print_final_stats=1 "$@"
