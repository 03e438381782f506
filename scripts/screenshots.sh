#!/usr/bin/env bash
# Renders the showcase's start state and every page into docs/screens/ (the pictures the
# README shows), through `tolvex --screenshots`, which needs no display. Builds first
# when the program is missing. Pictures of pages that no longer exist are removed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/docs/screens"

if [ ! -x "$BUILD/app/tolvex" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target tolvex
fi
rm -rf "$OUT"
QT_QPA_PLATFORM=offscreen "$BUILD/app/tolvex" --screenshots "$OUT"
