#!/usr/bin/env bash
# Builds the Debian package from a clean Release build without tests, benchmarks or tools.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build-deb). Prints the .deb's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-deb"}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIRACHINAS_TESTS=OFF \
  -DTIRACHINAS_BENCH=OFF -DTIRACHINAS_TOOLS=OFF >/dev/null
cmake --build "$build" --target tirachinas -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/packages/tirachinas_*.deb
