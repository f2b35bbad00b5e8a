#!/usr/bin/env bash
# Installs a built .deb on this machine, starts the installed game headless from an empty
# folder for a few frames, then removes the package again. Needs root (or sudo).
# Usage: packaging/check-deb.sh path/to/tirachinas_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb" >/dev/null
status=0
scratch=$(mktemp -d)
(cd "$scratch" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  tirachinas --headless --frames 5 --data-dir "$scratch/data") || status=$?
rm -rf "$scratch"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y tirachinas >/dev/null
if [ "$status" -ne 0 ]; then
  echo "check-deb.sh: the installed game exited with $status" >&2
  exit "$status"
fi
echo "check-deb.sh: $(basename "$deb") installs, runs headless and uninstalls"
