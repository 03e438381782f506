#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds.
# (clang, its sanitizer runtimes and llvm-symbolizer serve the sanitizer build and fuzzing.)
# Sourced by ./run, ./test and scripts/sanitize-test.sh; BUILD_DIR, TOLVEX_JOBS (parallel
# jobs, all cores by default) and TOLVEX_EXTRA_PACKAGES may be set.
set -euo pipefail

TOLVEX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$TOLVEX_ROOT/build}"
TOLVEX_JOBS="${TOLVEX_JOBS:-$(nproc)}"

TOLVEX_PACKAGES=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation fonts-comic-neue fonts-blankenburg
  xvfb xdotool imagemagick libx11-dev libxfixes-dev
  clang libclang-rt-14-dev llvm-14
)

missing_packages() {
  local p
  for p in "${TOLVEX_PACKAGES[@]}" ${TOLVEX_EXTRA_PACKAGES:-}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# configure_and_build DIR [CMAKE OPTION ...]: configures the tree into DIR and builds it.
configure_and_build() {
  local dir=$1
  shift
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S "$TOLVEX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVEX_WERROR="$werror" "$@" >/dev/null
  cmake --build "$dir" --parallel "$TOLVEX_JOBS"
}

build_tolvex() {
  configure_and_build "$BUILD_DIR"
}
