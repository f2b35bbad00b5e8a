#!/usr/bin/env bash
# Makes the desktop icons (packaging/icons/NxN/tirachinas.png) from the game's 256 px app icon.
# Run it again whenever the app icon changes, then commit the PNGs.
# Usage: packaging/make-icons.sh [SOURCE_PNG]   (default: assets/sprites/ui/app_icon.png)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_png=${1:-"$here/../assets/sprites/ui/app_icon.png"}
if [ ! -f "$source_png" ]; then
  echo "make-icons.sh: no app icon at $source_png" >&2
  exit 1
fi
for size in 16 32 48 64 128 256; do
  out="$here/icons/${size}x${size}/tirachinas.png"
  mkdir -p "$(dirname "$out")"
  # -strip leaves out the time stamps, so an unchanged icon gives byte-identical files.
  convert "$source_png" -resize "${size}x${size}" -strip "$out"
  echo "$out"
done
