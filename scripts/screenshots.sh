#!/usr/bin/env bash
# Renders the showcase's start state and every page into docs/screens/ (the pictures the
# README shows), through `tolvex --screenshots`, which needs no display. Builds first
# when the program is missing. Pictures of pages that no longer exist are removed.
# The program runs with a home folder of its own holding a folder of sample pictures, so
# that the image browser page shows neither the machine's home folder nor depends on it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/docs/screens"

if [ ! -x "$BUILD/app/tolvex" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target tolvex
fi
SAMPLES="$ROOT/../shared/testdata/pillow"
TEMP_DIR="$(mktemp -d)"
HOME_DIR="$TEMP_DIR/home/gast"
trap 'rm -rf "$TEMP_DIR"' EXIT
mkdir -p "$HOME_DIR/Bilder"
for sample in hopper.jpg hopper.png hopper.gif pil184.pcx rgb32rle.tga; do
  [ -f "$SAMPLES/$sample" ] && cp "$SAMPLES/$sample" "$HOME_DIR/Bilder/"
done

rm -rf "$OUT"
HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen "$BUILD/app/tolvex" --screenshots "$OUT"
# The image browser page once more with a picture chosen, as a user would see it; the
# other pages of that run show the same path in the status line and are left out.
if [ -f "$HOME_DIR/Bilder/hopper.jpg" ]; then
  HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen "$BUILD/app/tolvex" \
    --screenshots "$TEMP_DIR/chosen" "$HOME_DIR/Bilder/hopper.jpg" >/dev/null
  cp "$TEMP_DIR"/chosen/*-P_PanelImg.png "$OUT/"
fi
