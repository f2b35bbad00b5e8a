#!/usr/bin/env bash
# Builds the browser version of the game with Debian's emscripten, offline once the library
# sources are cached:
#   web/build.sh [BUILD_DIR [TARGET...]]   (default build-web/ in the source tree, web_page)
# BUILD_DIR/deps holds the libraries built for the web (made once, see web/deps.sh; set
# TIRACHINAS_WEB_DEPS to keep them elsewhere, for example across fresh clones);
# BUILD_DIR/game/page/ is the page: tirachinas.html, its script, wasm and content sets named by
# their content, its pictures, manifest and service worker, each with .br and .gz beside it where
# they are smaller. The target web_test_page makes the browser test's page (the same with the
# test's probes) in BUILD_DIR/game/test-page/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
shift || true
targets=("${@:-web_page}")
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${WEB_JOBS:-4}
# Emscripten's own JavaScript tools look for their node modules where Debian puts them.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"
export WEB_JOBS=$jobs

start=$SECONDS
deps=${TIRACHINAS_WEB_DEPS:-$out/deps}
"$root/web/deps.sh" "$deps"
prefix="$(cd "$deps" && pwd)/prefix"
game="$out/game"
if [ ! -f "$game/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DTIRACHINAS_TESTS=OFF -DTIRACHINAS_BENCH=OFF -DTIRACHINAS_TOOLS=OFF >"$out/configure.log" 2>&1 ||
    { tail -n 40 "$out/configure.log"; exit 1; }
else
  # Targets added since the folder was made must exist before they are asked for.
  cmake "$game" >"$out/configure.log" 2>&1 || { tail -n 40 "$out/configure.log"; exit 1; }
fi
cmake --build "$game" --target "${targets[@]}" -j "$jobs"
page="$game/page"
echo "web build: done in $((SECONDS - start)) s; the page is $page/tirachinas.html"
for f in "$page"/tirachinas.html "$page"/tirachinas.*.js "$page"/tirachinas.*.wasm "$page"/content-*.data; do
  sent="sent as it is"
  [ -f "$f.br" ] && sent="$(stat -c %s "$f.br") sent as brotli"
  printf '  %-36s %8s bytes (%s)\n' "$(basename "$f")" "$(stat -c %s "$f")" "$sent"
done
