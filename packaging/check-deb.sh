#!/usr/bin/env bash
# Checks the two built packages, tirachinas and tirachinas-data: lintian finds no error and no
# warning in either, each changelog's newest entry is the package's version, the program depends
# on the data at exactly its version and the data is for every architecture, and the AppStream
# metadata passes appstreamcli's pedantic validation. Then both are installed on this machine,
# the installed game starts headless from an empty folder for a few frames as an ordinary user,
# its help points at the installed documents and its manual page is found; then both are purged
# and nothing of them may be left. Needs root (or sudo), lintian and appstreamcli (installed
# when missing).
# Usage: packaging/check-deb.sh path/to/tirachinas_VERSION_ARCH.deb path/to/tirachinas-data_VERSION_all.deb
#        (the packages that packaging/build-deb.sh prints, in any order)
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
fail() { echo "check-deb.sh: $*" >&2; exit 1; }
[ $# -eq 2 ] || fail "usage: check-deb.sh TIRACHINAS_DEB TIRACHINAS_DATA_DEB"
program="" data=""
for deb in "$@"; do
  case "$(dpkg-deb -f "$deb" Package)" in
    tirachinas) program=$(realpath "$deb") ;;
    tirachinas-data) data=$(realpath "$deb") ;;
    *) fail "$deb is neither tirachinas nor tirachinas-data" ;;
  esac
done
[ -n "$program" ] && [ -n "$data" ] || fail "give both packages, tirachinas and tirachinas-data"
METAINFO=usr/share/metainfo/org.example.tirachinas.metainfo.xml

missing=()
command -v lintian >/dev/null || missing+=(lintian)
command -v appstreamcli >/dev/null || missing+=(appstream)
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# Errors and warnings fail; information and pedantic notes do not.
for deb in "$program" "$data"; do
  findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null) ||
    fail "lintian reports on $(basename "$deb"):"$'\n'"$findings"
  package=$(dpkg-deb -f "$deb" Package)
  version=$(dpkg-deb -f "$deb" Version)
  changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$package/changelog.Debian.gz" | gzip -dc | head -n 1)
  [[ $changelog == "tirachinas ($version) "* ]] ||
    fail "the changelog's newest entry ($changelog) is not version $version: add an entry to packaging/changelog.Debian"
done
version=$(dpkg-deb -f "$program" Version)
[[ ", $(dpkg-deb -f "$program" Depends), " == *", tirachinas-data (= $version), "* ]] ||
  fail "tirachinas does not depend on tirachinas-data (= $version): $(dpkg-deb -f "$program" Depends)"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "tirachinas-data is not for every architecture"
[ "$(dpkg-deb -f "$data" Version)" = "$version" ] || fail "the two packages have different versions"
if dpkg-deb -c "$program" | grep -q "/usr/share/tirachinas/assets/."; then
  fail "the content is in tirachinas, not only in tirachinas-data"
fi
scratch=$(mktemp -d)
chmod 777 "$scratch"
dpkg-deb --fsys-tarfile "$program" | tar -xO "./$METAINFO" >"$scratch/metainfo.xml" ||
  fail "tirachinas has no $METAINFO"
appstreamcli validate --pedantic --no-net "$scratch/metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli finds fault with the AppStream metadata:"$'\n'"$(cat "$scratch/appstream.log")"

# The game runs as a player would start it: an ordinary account (nobody, when this runs as root)
# with the PATH a login gives, which holds /usr/games.
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs 2>/dev/null)
user_path=${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
as_player() {
  local run=(env -i HOME="$scratch" PATH="$user_path" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  if [ "$(id -u)" -eq 0 ]; then run=(runuser -u nobody -- "${run[@]}"); fi
  (cd "$scratch" && "${run[@]}" "$@")
}

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$program" "$data" >/dev/null
status=0
as_player tirachinas --headless --frames 5 --data-dir "$scratch/data" || status=$?
help=$(as_player tirachinas --help) || status=$?
manual=$(as_player man -w tirachinas 2>/dev/null || true)
where=$(as_player sh -c 'command -v tirachinas' || true)
installed=$(appstreamcli validate --pedantic --no-net "/$METAINFO" 2>&1) || status=$?
rm -rf "$scratch"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y tirachinas tirachinas-data >/dev/null
[ "$status" -eq 0 ] || fail "the installed game (or its installed metadata) failed with $status: $installed"
[ "$where" = /usr/games/tirachinas ] || fail "the game is at '$where', not /usr/games/tirachinas"
grep -q "see /usr/share/doc/tirachinas/script-format.md" <<<"$help" ||
  fail "the installed help does not point at /usr/share/doc/tirachinas"
[ "$manual" = /usr/share/man/man6/tirachinas.6.gz ] || fail "man finds '$manual' for tirachinas"
for left in /usr/games/tirachinas /usr/share/tirachinas "/$METAINFO" /usr/share/doc/tirachinas \
    /usr/share/doc/tirachinas-data /usr/share/applications/tirachinas.desktop; do
  [ ! -e "$left" ] || fail "purging the packages left $left behind"
done
dpkg-query -W -f='${Status}\n' tirachinas tirachinas-data 2>/dev/null | grep -q "installed" &&
  fail "a package is still known to dpkg after the purge"
echo "check-deb.sh: $(basename "$program") and $(basename "$data") are lintian-clean, valid" \
  "AppStream, install, run headless and purge cleanly"
