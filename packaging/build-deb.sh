#!/usr/bin/env bash
# Builds the Debian package from a clean Release build without tests, benchmarks or tools, with
# the program in /usr/games as Debian wants for games.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build-deb). Prints the paths of the two
# packages: tirachinas (the program) and tirachinas-data (its content, for every architecture).
# JOBS=N sets the number of compile jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-deb"}
# Debian's hardening: checked buffer functions, a stack guard, and relocations made read-only
# before the program starts.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTIRACHINAS_TESTS=OFF \
  -DTIRACHINAS_BENCH=OFF -DTIRACHINAS_TOOLS=OFF -DTIRACHINAS_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" >/dev/null
cmake --build "$build" --target tirachinas -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" >/dev/null
rm -f "$build"/packages/tirachinas_*.deb "$build"/packages/tirachinas-data_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/packages/tirachinas_*.deb "$build"/packages/tirachinas-data_*.deb
