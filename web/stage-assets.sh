#!/usr/bin/env bash
# The content as the page carries it: every file of a content folder the game reads, and nothing
# else, made small for a phone's connection. Used for assets/ and for the page's own pictures.
#   web/stage-assets.sh SOURCE_DIR OUT_DIR
# - The levels' replays (levels/*.replay.json) are staged as they are: the page fetches them
#   only when a demonstration is asked for (web/pack.mjs puts them in a set of their own).
# - Pictures are cut to a palette of at most 256 colours with alpha (pngquant, at a quality of
#   80 or better on its 0-100 scale, dithered): a third of their size, and at a phone's size the
#   flat colours and outlines of the art look the same. The skies are smooth gradients stretched
#   over the whole screen, where the dither would show as grain: they stay lossless (optipng),
#   as does any picture the palette cannot carry at that quality.
# - Sound effects are carried as Ogg Vorbis under their own .wav names: the game's sound loader
#   tells the formats apart by their first bytes, and Vorbis is a seventh of the size of PCM.
# - Music is encoded again at Vorbis quality 0 (about 55 kbit/s for stereo, against 150 for the
#   desktop's quality 5): still stereo at 44.1 kHz, cut above 15 kHz, which no phone speaker
#   plays; a third of the size. Vorbis keeps the stream's exact length, so a loop still joins.
# Only files whose source (or this script) changed are made again; files gone from the source are
# removed.
set -euo pipefail
usage="usage: stage-assets.sh SOURCE_DIR OUT_DIR"
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
src=$(cd "${1:?$usage}" && pwd)
out=${2:?$usage}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# stage_file SOURCE OUT RELATIVE_PATH: one file as the page carries it. A file that fails is
# removed, so that the next build makes it again.
stage_file() {
  local from="$1/$3" to="$2/$3"
  mkdir -p "$(dirname "$to")"
  rm -f "$to"  # optipng would keep the old one beside it
  encode_file "$from" "$to" "$3" && return 0
  rm -f "$to"
  echo "stage-assets.sh: cannot stage $from" >&2
  return 1
}

encode_file() {
  local from=$1 to=$2
  case "$3" in
    # Quality 4 (about 128 kbit/s for stereo) keeps the effects' attacks clean; the serial
    # number is fixed so the same sound gives the same bytes.
    ./sounds/*.wav) oggenc --quiet -q 4 --serial 1 -o "$to" "$from" ;;
    ./music/*.ogg) oggdec --quiet -o - "$from" | oggenc --quiet -q 0 --serial 1 -o "$to" - ;;
    */sky_*.png) optipng -quiet -o2 -strip all -clobber -out "$to" "$from" ;;
    *.png)
      pngquant --quality 80-98 --speed 1 --strip --skip-if-larger --force --output "$to" "$from" ||
        optipng -quiet -o2 -strip all -clobber -out "$to" "$from" ;;
    *) cp -p "$from" "$to" ;;
  esac
}
export -f stage_file encode_file
# The files are made side by side: each pngquant on one thread.
export OMP_NUM_THREADS=1

wanted=$(cd "$src" && find . -type f | sort)
(cd "$out" && find . -type f | sort) | comm -13 <(echo "$wanted") - |
  while read -r gone; do rm -f "$out/$gone"; done

while read -r rel; do
  [ -n "$rel" ] || continue
  to="$out/$rel"
  [ -f "$to" ] && [ ! "$src/$rel" -nt "$to" ] && [ ! "$script" -nt "$to" ] && continue
  printf '%s\0' "$rel"
done <<<"$wanted" |
  xargs -0 -r -P "${WEB_JOBS:-4}" -I{} bash -o pipefail -c 'stage_file "$@"' _ "$src" "$out" {}
find "$out" -type d -empty -delete
