#!/bin/sh
# Regenerates every picture, sound and music loop of the game from the programs in tools/art.
# Needs: cmake, g++, libsdl2-dev, libsdl2-image-dev, vorbis-tools (oggenc).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-art"
cmake -S "$root/tools/art" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${JOBS:-6}" >/dev/null
"$build/art_generator" "$root"
mkdir -p "$build/music" "$root/assets/music"
"$build/sound_generator" "$root" "$build/music"
for song in menu meadow winter; do
  oggenc --quiet -q 5 --serial 1 -o "$root/assets/music/$song.ogg" "$build/music/$song.wav"
done
echo "done: assets/sprites, assets/sounds, assets/music, docs/art-contact-sheet.png"
