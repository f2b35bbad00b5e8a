#!/bin/sh
# Regenerates every picture, sound and music loop of the game from the programs in tools/art.
# Needs Debian packages: cmake, g++, libsdl2-dev, libsdl2-image-dev, vorbis-tools (oggenc), and for
# the music and stings FluidSynth with a General MIDI SoundFont of recorded instruments
# (libfluidsynth-dev, fluid-soundfont-gm); it installs what is missing. The game itself needs none
# of these to run.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-art"
missing=""
for p in cmake g++ libsdl2-dev libsdl2-image-dev vorbis-tools libfluidsynth-dev fluid-soundfont-gm; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing missing packages:$missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi
cmake -S "$root/tools/art" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${JOBS:-6}" >/dev/null
"$build/art_generator" "$root"
mkdir -p "$build/music" "$root/assets/music"
"$build/sound_generator" "$root" "$build/music"
for song in menu meadow winter; do
  oggenc --quiet -q 5 --serial 1 -o "$root/assets/music/$song.ogg" "$build/music/$song.wav"
done
echo "done: assets/sprites, assets/sounds, assets/music, docs/art-contact-sheet.png"
