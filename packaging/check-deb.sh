#!/usr/bin/env bash
# Checks a built .deb: lintian finds no error and no warning in it; then it is installed on this
# machine, the installed game starts headless from an empty folder for a few frames, its help
# points at the installed documents and its manual page is found; then the package is removed
# again. Needs root (or sudo) and lintian (installed when missing).
# Usage: packaging/check-deb.sh path/to/tirachinas_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
fail() { echo "check-deb.sh: $*" >&2; exit 1; }

if ! command -v lintian >/dev/null; then
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq lintian >/dev/null
fi
# Errors and warnings fail; information and pedantic notes do not.
findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null) ||
  fail "lintian reports:"$'\n'"$findings"
# The changelog's newest entry is this package's version.
version=$(dpkg-deb -f "$deb" Version)
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tirachinas/changelog.Debian.gz | gzip -dc | head -n 1)
[[ $changelog == "tirachinas ($version) "* ]] ||
  fail "the changelog's newest entry ($changelog) is not version $version: add an entry to packaging/changelog.Debian"

# The game runs as a player would start it: an ordinary account (nobody, when this runs as root)
# with the PATH a login gives, which holds /usr/games.
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs 2>/dev/null)
user_path=${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
scratch=$(mktemp -d)
chmod 777 "$scratch"
as_player() {
  local run=(env -i HOME="$scratch" PATH="$user_path" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  if [ "$(id -u)" -eq 0 ]; then run=(runuser -u nobody -- "${run[@]}"); fi
  (cd "$scratch" && "${run[@]}" "$@")
}

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb" >/dev/null
status=0
as_player tirachinas --headless --frames 5 --data-dir "$scratch/data" || status=$?
help=$(as_player tirachinas --help) || status=$?
manual=$(as_player man -w tirachinas 2>/dev/null || true)
where=$(as_player sh -c 'command -v tirachinas' || true)
rm -rf "$scratch"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y tirachinas >/dev/null
[ "$status" -eq 0 ] || fail "the installed game exited with $status"
[ "$where" = /usr/games/tirachinas ] || fail "the game is at '$where', not /usr/games/tirachinas"
grep -q "see /usr/share/doc/tirachinas/script-format.md" <<<"$help" ||
  fail "the installed help does not point at /usr/share/doc/tirachinas"
[ "$manual" = /usr/share/man/man6/tirachinas.6.gz ] || fail "man finds '$manual' for tirachinas"
[ ! -e /usr/games/tirachinas ] || fail "removing the package left /usr/games/tirachinas behind"
echo "check-deb.sh: $(basename "$deb") is lintian-clean, installs, runs headless and uninstalls"
