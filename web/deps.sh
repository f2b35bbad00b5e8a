#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType, Box2D)
# for WebAssembly from Debian 12's source packages, offline once the sources are fetched.
#   web/deps.sh DEPS_DIR     sources in DEPS_DIR/src, install prefix DEPS_DIR/prefix
# Each library is built once: a stamp file in the prefix marks it done, so later runs are quick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deps=${1:?usage: deps.sh DEPS_DIR}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)
prefix="$deps/prefix"
jobs=${WEB_JOBS:-4}
source "$here/apt-sources.sh"

# Several checkouts may share one DEPS_DIR: one build at a time, the others wait and reuse it.
exec 9>"$deps/.lock"
flock 9

web_apt_source "$deps" libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d

source_of() { ls -d "$deps/src/$1"-[0-9]*/ | head -n 1; }

# build NAME SOURCE_PACKAGE [cmake options...]
build() {
  local name=$1 package=$2; shift 2
  local stamp="$prefix/.built-$name"
  [ -f "$stamp" ] && return 0
  local src; src=$(source_of "$package")
  local dir="$deps/build/$name"
  local log="$deps/build/$name.log"
  mkdir -p "$deps/build"
  echo "web deps: building $name (log in $log)"
  local start=$SECONDS
  rm -rf "$dir"
  {
    emcmake cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$dir" -j "$jobs" &&
    cmake --install "$dir"
  } >"$log" 2>&1 || { echo "web deps: $name failed; the end of $log:"; tail -n 30 "$log"; return 1; }
  echo "web deps: $name built in $((SECONDS - start)) s"
  touch "$stamp"
}

# The JSON library is header-only: Debian's own copy is laid into the prefix, so the game's build
# finds it there and not the host's /usr/include.
json_headers() {
  [ -f "$prefix/.built-json" ] && return 0
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  touch "$prefix/.built-json"
}

json_headers
# SDL's configure is slow (each check runs the compiler); FreeType and Box2D build beside it.
build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF &
sdl=$!
{
  build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
  build box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
} &
others=$!
failed=0
wait "$sdl" || failed=1
wait "$others" || failed=1
[ "$failed" -eq 0 ] || exit 1
# PNG through the vendored stb_image ("vendored" also keeps its package file from asking for
# libpng); the other formats the game never ships are left out.
build sdl2_image libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# WAV sounds and Ogg music through the vendored stb_vorbis.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "web deps: ready in $prefix"
