#!/bin/sh
# Puts two sets of tools/art/screens.py screens side by side, before on the left and after on
# the right, as the JPEG pictures that docs/art.md shows.
#   tools/art/pairs.sh BEFORE AFTER OUT
# Needs ImageMagick (montage), Debian package imagemagick.
set -eu
before=$1 after=$2 out=$3
mkdir -p "$out"
for b in "$before"/*.png; do
  name=$(basename "$b" .png)
  a="$after/$name.png"
  [ -f "$a" ] || { echo "no $a" >&2; exit 1; }
  case $name in
    *-2340x1080) half=780x360 ;;
    *) half=640x360 ;;
  esac
  montage "$b" "$a" -tile 2x1 -geometry "$half+4+0" -background white -quality 82 "$out/$name.jpg"
done
echo "pairs in $out"
