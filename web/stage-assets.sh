#!/usr/bin/env bash
# The content as the page carries it: every file of assets/ the game reads, and nothing else.
#   web/stage-assets.sh ASSET_DIR OUT_DIR
# - The solver's replays (levels/*.replay.json) are for the level tools and tests: left out.
# - Pictures are recompressed without loss (optipng): about a tenth smaller.
# - Sound effects are carried as Ogg Vorbis under their own .wav names: the game's sound loader
#   tells the formats apart by their first bytes, and Vorbis is a seventh of the size of PCM
#   on a phone's connection. Music is Vorbis already.
# Only files whose source changed are made again; files gone from the source are removed.
set -euo pipefail
src=$(cd "${1:?usage: stage-assets.sh ASSET_DIR OUT_DIR}" && pwd)
out=${2:?usage: stage-assets.sh ASSET_DIR OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)

wanted=$(cd "$src" && find . -type f ! -name '*.replay.json' | sort)
(cd "$out" && find . -type f | sort) | comm -13 <(echo "$wanted") - |
  while read -r gone; do rm -f "$out/$gone"; done

encode=()
pictures=()
while read -r rel; do
  [ -n "$rel" ] || continue
  from="$src/$rel" to="$out/$rel"
  [ -f "$to" ] && [ ! "$from" -nt "$to" ] && continue
  mkdir -p "$(dirname "$to")"
  case "$rel" in
    ./sounds/*.wav) encode+=("$rel") ;;
    *.png) pictures+=("$rel") ;;
    *) cp -p "$from" "$to" ;;
  esac
done <<<"$wanted"
# Quality 4 (about 128 kbit/s for stereo) keeps the effects clean; the serial number is fixed so
# the same sound gives the same bytes.
if [ ${#encode[@]} -gt 0 ]; then
  printf '%s\n' "${encode[@]}" | xargs -P "${WEB_JOBS:-4}" -I{} \
    oggenc --quiet -q 4 --serial 1 -o "$out/{}" "$src/{}"
fi
if [ ${#pictures[@]} -gt 0 ]; then
  printf '%s\n' "${pictures[@]}" | xargs -P "${WEB_JOBS:-4}" -I{} \
    optipng -quiet -o2 -strip all -clobber -out "$out/{}" "$src/{}"
fi
find "$out" -type d -empty -delete
